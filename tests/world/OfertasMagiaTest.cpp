// The spell offers without a window: prices by circle and caster level, the caster level
// list, the class's allowed spells, the offer code, the rows orders make and the summary.

#include "OfertasMagia.h"

#include "BancoMemoria.h"

#include <gtest/gtest.h>

// Inside the namespace: a unity build puts the other engines' tests in the same unit.
namespace OfertasMagia {

namespace {

// Takes the const char pointers of the case tables as well as literals, which QStringLiteral
// cannot do.
QString Om(const char *t) { return QString::fromUtf8(t); }

// The rows carry the edge cases. Class 5 has spell 13 listed twice at circle 3, and that spell's
// costs are 'x' and NULL. Classes 8 and 3 have no rows in magias_cla, and the MD columns left out
// of the insert are NULL.
void Magias(BancoMemoria &b)
{
    b.ExecDD(QStringLiteral(R"(
CREATE TABLE classe (ID INTEGER PRIMARY KEY, CLASSE TEXT);
INSERT INTO classe VALUES (5,'Mago'),(8,'Feiticeiro'),(3,'Guerreiro'),(2,'Clérigo');
CREATE TABLE classe_niv (ID INTEGER PRIMARY KEY, ID_CLA INTEGER, NIVEL INTEGER, MD0 INTEGER, MD1 INTEGER, MD2 INTEGER,
  MD3 INTEGER, MD4 INTEGER, MD5 INTEGER, MD6 INTEGER, MD7 INTEGER, MD8 INTEGER, MD9 INTEGER);
INSERT INTO classe_niv (ID_CLA, NIVEL, MD0, MD1, MD3) VALUES (5,1,3,1,NULL),(5,4,4,2,NULL),(5,5,4,3,1),(5,6,4,3,2);
CREATE TABLE magias (ID INTEGER PRIMARY KEY, MAGIA TEXT, CUSTO_PO TEXT, COMP_XP INTEGER, ALCANCE TEXT, FILTRO TEXT,
  ID_FON INTEGER);
INSERT INTO magias VALUES (10,'Luz','',0,'Toque','Buff',1),(11,'Curar','0',0,'Toque','Cura',1),
  (12,'Escudo Arcano','',0,'Pessoal','Buff',1),(13,'Bola de Fogo','x',NULL,'Longo','Dano',2),
  (14,'Pedra em Carne','100',50,'Médio','Cura',1),(15,'Proibida','',0,'Toque','Buff',1);
CREATE TABLE magias_cla (ID INTEGER PRIMARY KEY, ID_MAG INTEGER, ID_CLA INTEGER, NIVEL INTEGER);
INSERT INTO magias_cla (ID_MAG, ID_CLA, NIVEL) VALUES (10,5,0),(11,5,3),(12,5,3),(13,5,3),(15,5,3),(13,5,3),
  (14,5,5),(10,2,0);
)"));
}

}

// The base is circle times caster level, with circle 0 counted as one half, times 50 for a potion,
// 25 for a scroll and 10 for a casting. Circle 3 at level 5 gives 15, so 750, 375 and 150. Costs
// are added afterwards: circle 5 at level 9 with 100 gold and 50 experience gives a scroll of 1125
// + 100 + 250 = 1475.
TEST(OfertasMagia, PricesByCircleAndCasterLevel)
{
    const struct {
        int nv, nc;
        double po, xp;
        const char *alcance, *filtro, *pocao, *pergaminho, *conjuracao;
    } casos[] = {
        {0, 1, 0, 0, "Toque", "Buff", "25,00", "12,50", "5,00"},
        {3, 5, 0, 0, "Toque", "Cura", "750,00", "375,00", "150,00"},
        {3, 5, 0, 0, "Pessoal", "Buff", "*", "375,00", "150,00"},
        {3, 5, 0, 0, "Toque", "Dano", "*", "375,00", "150,00"},
        // No potion above the 3rd circle; each point of experience costs 5 gp.
        {4, 7, 0, 0, "Toque", "Cura", "*", "700,00", "280,00"},
        {3, 5, 0, 20, "Toque", "Cura", "850,00", "475,00", "250,00"},
        {5, 9, 100, 50, "Toque", "Cura", "*", "1475,00", "800,00"},
    };
    // A potion is "*" for a personal range, for the Dano filter or above circle 3, while the
    // scroll and the casting keep their prices in those cases.
    for (const auto &c : casos) {
        const TPrecos p = Precos(c.nv, c.nc, c.po, c.xp, Om(c.alcance), Om(c.filtro));
        EXPECT_EQ(p.pocao, Om(c.pocao)) << c.nv << " " << c.nc << " " << c.filtro;
        EXPECT_EQ(p.pergaminho, Om(c.pergaminho)) << c.nv << " " << c.nc;
        EXPECT_EQ(p.conjuracao, Om(c.conjuracao)) << c.nv << " " << c.nc;
    }
}

TEST(OfertasMagia, ClassesLevelsAndTheAllowedSpells)
{
    BancoMemoria banco;
    Magias(banco);
    // "Todas" comes first and is no row of classe; the others follow by name, not by id.
    EXPECT_EQ(Classes(banco), (QStringList{"Todas", Om("Clérigo"), "Mago"})) << "only classes with a spell list";
    EXPECT_EQ(IdClasse(banco, "Mago"), 5);
    EXPECT_EQ(IdClasse(banco, "Nenhuma"), 0);
    // MD3 is NULL at levels 1 and 4 and first holds a number at level 5, so circle 3 starts there.
    EXPECT_EQ(NivelMinimo(banco, 5, 3), 5);
    EXPECT_EQ(NivelMinimo(banco, 5, 0), 1);
    // The fallback equals a real answer, so a result of 1 alone does not show that the class has
    // the circle.
    EXPECT_EQ(NivelMinimo(banco, 5, 9), 1) << "no level with the circle";
    // The list runs from the given level to 20 with both ends included: 20 - 5 + 1 = 16 entries.
    const QStringList niveis = Niveis(5);
    EXPECT_EQ(niveis.first(), "5");
    EXPECT_EQ(niveis.last(), "20");
    EXPECT_EQ(niveis.size(), 16);

    // Banned spells never offered, repeats once, by name; an empty source list is every source.
    QList<TOferta> l = Lista(banco, 5, 3, 5, QString(), QStringLiteral("15"));
    QStringList nomes;
    for (const TOferta &o : l)
        nomes << o.nome;
    // Class 5 has five rows at circle 3: 11, 12, 13, 15 and 13 again. Dropping the banned 15 and
    // the repeat leaves three, and the index checks below rely on this name order.
    EXPECT_EQ(nomes, (QStringList{"Bola de Fogo", "Curar", "Escudo Arcano"}));
    EXPECT_EQ(l.at(1), (TOferta{"11", "Curar", {"750,00", "375,00", "150,00"}}));
    EXPECT_EQ(l.at(2).precos.pocao, "*") << "a personal range";
    EXPECT_EQ(l.at(0).precos.pergaminho, "375,00") << "costs that are no numbers count as 0";
    EXPECT_EQ(Lista(banco, 5, 3, 5, QStringLiteral("1"), QStringLiteral("15")).size(), 2) << "the second book's left out";
    // With no ban list Proibida is offered too, which makes four.
    EXPECT_EQ(Lista(banco, 8, 3, 5, QString(), QString()).size(), 4) << "class 8 casts from class 5's list";
    EXPECT_TRUE(Lista(banco, 3, 3, 5, QString(), QString()).isEmpty());
    // Source 1 leaves out spell 13 and the bans remove the other three. The "x" in the list is no
    // id and does not stop the remaining bans from applying.
    EXPECT_TRUE(Lista(banco, 5, 3, 5, QStringLiteral("1"), QStringLiteral("11,12,15,x")).isEmpty());
}

TEST(OfertasMagia, OrdersMakeRowsWithTheOfferCodeAndASummary)
{
    EXPECT_EQ(Codigo("11", 5, 5), "<BC><HSM>11[1][5][5]|");
    const TOferta curar{"11", "Curar", {"750,00", "375,00", "150,00"}};
    const TOferta escudo{"12", "Escudo Arcano", {"*", "375,00", "150,00"}};
    // The three numbers of an order are potions, scrolls and castings. Curar with 2, 1, 0 makes
    // two rows; Escudo Arcano with 3, 0, 1 makes one, because its potion price is "*".
    const QList<TLinha> l = Linhas({{curar, 2, 1, 0}, {escudo, 3, 0, 1}}, 5, 5);
    ASSERT_EQ(l.size(), 3) << "no potion of a \"*\"";
    // The price stays that of one unit, 750, even though two were ordered; the quantity is the
    // last field.
    EXPECT_EQ(l.at(0), (TLinha{Om("Poção de Curar"), "74", 750, Om("Poção Mágica"), "<BC><HSM>11[1][5][5]|", 2}));
    EXPECT_EQ(l.at(1), (TLinha{"Pergaminho de Curar", "2796", 375, Om("Mágico"), "<BC><HSM>11[1][5][5]|", 1}));
    EXPECT_EQ(l.at(2), (TLinha{Om("Conjuração de Escudo Arcano"), "1908", 150, Om("Serviço"), "<BC><HSM>12[1][5][5]|", 1}));
    // The summary counts rows, not units: the single potion row has quantity 2 and still reads as
    // 1.
    EXPECT_EQ(Resumo(l), Om("1 Poções, 1 Pergaminhos e 1 Conjurações"));
    // Kinds without rows are left out of the text. Quantities 1 and 2 are two rows, hence 2 and
    // not 3.
    EXPECT_EQ(Resumo(Linhas({{curar, 0, 0, 1}, {escudo, 0, 0, 2}}, 5, 5)), Om("2 Conjurações"));
    EXPECT_EQ(Resumo({}), "");
}

}
