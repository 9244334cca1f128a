// The random stock without a window: the count, the rules query per type, the chance and
// quantity of each row, the inn and tavern services, and whole draws over a small catalogue
// with dice that always roll their lowest or highest face.

#include "SorteioEstoque.h"

#include "BancoMemoria.h"

#include <gtest/gtest.h>

using namespace SorteioEstoque;
using Q = Comercio::TQualidade;

namespace {

// The two ends of a random range: a result checked with both has its bounds fixed without repeated
// draws. Against a percentage chance, 1 accepts a row and 100 rejects it.
const TDado kMinimo = [](int) { return 1; };
const TDado kMaximo = [](int faces) { return faces; };

QString U(const char *t) { return QString::fromUtf8(t); }

// Most rows exist to be caught by one clause of the query, so a changed row can leave a clause
// untested without any test failing.
void Catalogo(BancoMemoria &b)
{
    // For a Mercearia, 12 is over the price limit, 14 is futuristic, 15 cursed, 16 an artefact by
    // its description and 24 has the asterisk. 11 comes from another source, and 13 qualifies
    // through SIMILAR although it is not mundane. Vinho's price is text, which compares above any
    // number and so fails VALOR < ?.
    b.ExecDD(QStringLiteral(R"(
CREATE TABLE fonte (ID INTEGER PRIMARY KEY, LIVRO TEXT, ID_CEN INTEGER, BASICO INTEGER);
INSERT INTO fonte VALUES (1,'Livro Básico',0,1),(2,'Suplemento',0,0),(3,'Regras Adicionais',0,0);
CREATE TABLE item (ID INTEGER PRIMARY KEY, ITEM TEXT, CLASSIFICACAO TEXT, VALOR REAL, MUNDANO INTEGER,
  SIMILAR TEXT, CLASSE TEXT, ID_FON INTEGER, DESCRICAO TEXT);
INSERT INTO item VALUES
  (10,'Pão','Comida',0.2,1,'',NULL,1,''),
  (11,'Queijo','Comida',0.5,1,'',NULL,2,''),
  (12,'Presunto Raro','Outro',2000,0,'Comida',NULL,1,''),
  (13,'Maçã','Outro',0.1,0,'Comida',NULL,1,''),
  (14,'Peixe Futurista','Comida',1,1,'Futurista',NULL,1,''),
  (15,'Bolo Maldito','Amaldiçoado',1,1,'Comida',NULL,1,''),
  (16,'Relíquia','Comida',1,1,'',NULL,1,'Um ARTEFATO antigo'),
  (20,'Ensopado','Comida',0.3,1,'Pronto',NULL,1,''),
  (21,'Torta','Comida',0.4,1,'Pronto',NULL,1,''),
  (22,'Cerveja','Comida',0.1,1,'Bebida',NULL,1,''),
  (23,'Vinho','Comida','x',1,'Bebida',NULL,1,''),
  (3398,'Flechas','Munição',1,1,'',NULL,1,''),
  (24,'Marmita*','Comida',0,1,'',NULL,1,'');
)"));
}

// Keeps the order of the list. Rows from the catalogue come in random order, so tests sort the
// names before comparing them.
QStringList Nomes(const QList<TItem> &l)
{
    QStringList r;
    for (const TItem &i : l)
        r << i.nome;
    return r;
}

}

TEST(SorteioEstoque, CountRangeGivesNAndUnreadableFieldsCountAsOne)
{
    // The results fit de plus a roll of ate - de faces: 2 to 5 gives 2 + 1 = 3 up to 2 + 3 = 5, so
    // 2 itself is not drawn. An inverted range gives de, as 7 to 3 gives 7. An unreadable de
    // counts as 1, so x to 3 reaches 1 + 2 = 3.
    const struct {
        const char *de, *ate;
        const TDado &dado;
        int n;
    } casos[] = {{"2", "5", kMinimo, 3}, {"2", "5", kMaximo, 5}, {"5", "5", kMaximo, 5}, {"0", "0", kMaximo, 0},
                 {"7", "3", kMaximo, 7}, {"x", "3", kMaximo, 3},  {"x", "", kMaximo, 1}};
    for (const auto &c : casos)
        EXPECT_EQ(Quantos(c.de, c.ate, c.dado), c.n) << c.de << ".." << c.ate;
}

TEST(SorteioEstoque, QueryKeepsItsClausesInOrderAndBindsEveryValue)
{
    // The lists carry bad entries on purpose. Split at the commas, "4, x;5,7" leaves only 4 and 7
    // as whole numbers, and "9,1) or 1=1 --" leaves only 9.
    TPedido p;
    p.tipoLoja = U("Mercearia");
    p.limite = QStringLiteral("300,50");
    p.banArmas = QStringLiteral("4, x;5,7");
    p.banItens = QStringLiteral("9,1) or 1=1 --");
    p.fontes = QStringLiteral("1,3");
    p.n = 4;
    TConsulta c = Consulta(p);
    // Placeholders are matched by position, so a clause that moves must take its value along. The
    // first "or" has no parentheses of its own: "and" binds tighter, so MUNDANO is required only
    // of items classified as Comida, not of those that are SIMILAR to it.
    EXPECT_EQ(c.sql.toStdString(), std::string("SELECT ID,ITEM,VALOR,CLASSIFICACAO,CLASSE,ID_FON FROM item WHERE (coalesce(MUNDANO,0) = 1 and "
                       "CLASSIFICACAO = 'Comida' or SIMILAR = 'Comida') and not Coalesce(DESCRICAO,'') Like "
                       "'%ARTEFATO%' and coalesce(SIMILAR,'') <> 'Futurista' and not ITEM Like '%*%' and VALOR < ? and CLASSIFICACAO <> "
                       "'Amaldiçoado' and not ID in (?,?,?) and ID_FON in (?,?) order by RANDOM() limit ?"));
    // In order: the limit with its decimal comma read, three banned ids from both lists in one
    // clause, two sources, and the row limit, which is 12 for N = 4.
    const QVariantList esperado{300.5, qint64(4), qint64(7), qint64(9), qint64(1), qint64(3), qint64(12)};
    EXPECT_EQ(c.valores, esperado) << "only whole numbers of the lists reach the statement";

    // Cursed items allowed, no limit, no bans, every source.
    p.limite = QStringLiteral("sem");
    // A limit of "sem" is not a number, so the price clause goes, and its value with it. A value
    // left behind would shift every later placeholder.
    p.amaldicoados = true;
    p.banArmas.clear();
    p.banItens.clear();
    p.fontes.clear();
    c = Consulta(p);
    for (const char *ausente : {"VALOR <", "Amaldiçoado", "not ID in", "ID_FON in"})
        EXPECT_FALSE(c.sql.contains(U(ausente))) << ausente;
    EXPECT_EQ(c.valores, QVariantList{qint64(12)});
    // Both ban lists feed the same clause, so an empty one must not leave a stray comma or
    // placeholder.
    p.banItens = QStringLiteral("5");
    EXPECT_TRUE(Consulta(p).sql.contains(QStringLiteral("not ID in (?)"))) << "one list alone";

    // Every type that draws from the catalogue renders a statement the rules database takes.
    BancoMemoria banco;
    Catalogo(banco);
    p.fontes = QStringLiteral("1");
    // Lodging types are exactly those with an empty filter, and they are skipped because they do
    // not query by type. For the others, preparing the statement is enough to check its syntax and
    // column names against the tables, with no values bound.
    for (const QString &tipo : Comercio::NomesLoja()) {
        p.tipoLoja = tipo;
        EXPECT_EQ(FiltroTipo(tipo).isEmpty(), Hospedagem(tipo)) << tipo.toStdString();
        if (Hospedagem(tipo))
            continue;
        EXPECT_NO_THROW(banco.Prepara(Consulta(p).sql)) << tipo.toStdString();
    }
    EXPECT_TRUE(FiltroTipo(U("Casa de Câmbio")).contains(QStringLiteral("SIMILAR = 'Bens de Troca'")));
}

TEST(SorteioEstoque, ChanceByPriceSourceAndWeaponClass)
{
    // The rows vary one factor at a time. At price 15 basico 1 adds 3.3 points (62.7 to 66), and
    // weapons go from 66 for Comum to 59.4 for Simples and 33 for Exótica. With basico 0 and no
    // class the chance falls as the price rises: 33 at 10, 29.7 at 50, 19.8 at 1000, 6.6 at 100001
    // and 3.3 at 2000000.
    const struct {
        double preco;
        int basico;
        const char *classificacao, *classe;
        double chance;
    } casos[] = {
        {15, 1, "Arma", "Comum", 66},      {15, 0, "Arma", "Comum", 62.7},  {15, 1, "Equipamento", "", 36.3},
        {15, 1, "Arma", "Simples", 59.4},  {15, 1, "Arma", "Exótica", 33},  {10, 0, "Roupa", "", 33},
        {2000000, 0, "Anel", "", 3.3},     {100001, 0, "Anel", "", 6.6},    {1000, 0, "Anel", "", 19.8},
        {50, 0, "Anel", "", 29.7},
    };
    // Values such as 62.7 have no exact binary form, so the comparison allows the last few bits to
    // differ.
    for (const auto &c : casos)
        EXPECT_DOUBLE_EQ(Chance(c.preco, c.basico, U(c.classificacao), U(c.classe)), c.chance)
            << c.preco << " " << c.classificacao << " " << c.classe;
}

TEST(SorteioEstoque, QuantityByLimitCapAndTenfoldIds)
{
    // Small values V fit 1 + a roll of V, larger ones a tenth of V plus a roll of the rest. Item
    // 3398 turns 5 / 1 into 50, and 5 + 1..45 gives 6 to 50. Ids 339 and 98 are pieces of 3398 and
    // stay at 1 + 1..5, so the id has to match whole.
    const struct {
        const char *tipo;
        double limite, preco;
        qint64 id;
        int menor, maior;
    } casos[] = {
        {"Alfaiataria", 1000, 300, 1, 2, 4},
        {"Armoaria (Mundanos)", 1000, 300, 1, 2, 4},
        {"Alfaiataria", 1000, 1, 1, 2, 4},                 // capped at 3
        {"Armoaria (Mundanos)", 1000, 1, 1, 16, 150},      // V 1000 capped at 150: 15 + 1..135
        {"Loja de Itens Mágicos", 40000, 4000, 1, 2, 3},
        {"Loja de Itens Mágicos", 40000, 20000, 1, 2, 2},
        {"Loja de Itens Mágicos", 1000, 300, 1, 2, 4},     // 2 x 3 capped at 3
        {"Empório", 5, 1, 3398, 6, 50},
        {"Empório", 5, 1, 339, 2, 6},
        {"Empório", 5, 1, 98, 2, 6},
        {"Empório", 1000, 0, 1, 6, 50},                    // a free item counts as priced 1
        {"Empório", 0, 1, 1, 6, 50},                       // no limit reads as 1000
    };
    for (const auto &c : casos) {
        EXPECT_EQ(Quantidade(U(c.tipo), c.limite, c.preco, c.id, kMinimo), c.menor) << c.tipo << " " << c.preco;
        EXPECT_EQ(Quantidade(U(c.tipo), c.limite, c.preco, c.id, kMaximo), c.maior) << c.tipo << " " << c.preco;
    }
}

TEST(SorteioEstoque, InnAndTavernServicesByQualityAndCity)
{
    // The third argument is the large city: with true this tavern has five services, with false
    // three, the last two rows being the ones that go.
    const QList<TItem> grande = Servicos(U("Taverna com Estalagem"), Q::Boa, true, kMaximo);
    EXPECT_EQ(Nomes(grande), (QStringList{U("Acomodação em Alojamento Boa"), U("Refeição Boa"),
                                          U("Execução Artistica de Música ou Dança Boa"), U("Meretriz de Luxo"),
                                          U("Meretriz Bonita")}));
    EXPECT_EQ(grande.first(), (TItem{U("Acomodação em Alojamento Boa"), 9999, QStringLiteral("1007"), 2, U("Serviço")}));
    EXPECT_EQ(grande.at(1).classe, QStringLiteral("Comida"));
    EXPECT_EQ(Servicos(U("Taverna com Estalagem"), Q::Boa, false, kMaximo).size(), 3);

    // An inn offers lodging but no meal, hence the single row. Its poor quantity is 30 plus a roll
    // of 70, while the tavern with an inn keeps 9999 even with the lowest roll.
    const QList<TItem> pobre = Servicos(U("Estalagem"), Q::Pobre, false, kMinimo);
    ASSERT_EQ(pobre.size(), 1);
    EXPECT_EQ(pobre.first().qtde, 31) << "an inn's poor lodging is 31 to 100";
    EXPECT_EQ(Servicos(U("Estalagem"), Q::Pobre, false, kMaximo).first().qtde, 100);
    EXPECT_EQ(Servicos(U("Taverna com Estalagem"), Q::Pobre, false, kMinimo).first().qtde, 9999);
    EXPECT_EQ(Nomes(Servicos(U("Taverna"), Q::Padrao, true, kMinimo)),
              (QStringList{U("Refeição Padrão"), U("Meretriz Comum")}));
    // A type without services gives an empty list rather than an error.
    EXPECT_TRUE(Servicos(U("Mercearia"), Q::Boa, true, kMinimo).isEmpty());
}

TEST(SorteioEstoque, WholeDrawsOverACatalogue)
{
    BancoMemoria banco;
    Catalogo(banco);
    TPedido p;
    p.tipoLoja = U("Mercearia");
    p.limite = QStringLiteral("1000,00");
    p.fontes = QStringLiteral("1");
    p.banItens = QStringLiteral("13");
    p.n = 10;
    // Every roll of 1: each row the query returns is taken. Above the limit, cursed,
    // futuristic, artefact, banned, other-source and customisable ("*") rows never come.
    QList<TItem> l = Sorteia(p, banco, kMinimo);
    // The query orders by RANDOM(), so only the sorted names are stable.
    QStringList nomes = Nomes(l);
    nomes.sort();
    EXPECT_EQ(nomes, (QStringList{U("Cerveja"), U("Ensopado"), U("Pão"), U("Torta")}))
        << nomes.join(QLatin1Char(',')).toStdString();

    // Every source allowed: the second book's cheese too; N bounds the rows taken.
    p.fontes.clear();
    // Queijo is the one added. Vinho stays out here too, since its text price fails the limit
    // whatever the source.
    EXPECT_EQ(Sorteia(p, banco, kMinimo).size(), 5);
    p.n = 2;
    EXPECT_EQ(Sorteia(p, banco, kMinimo).size(), 2);
    // Rolls of 100 beat every chance of this catalogue.
    EXPECT_TRUE(Sorteia(p, banco, kMaximo).isEmpty());

    // A tavern: its services, then up to N ready meals and N drinks, whatever the sources.
    p.tipoLoja = U("Taverna");
    // Source 2 holds neither ready meals nor drinks, so finding them shows that the source list is
    // not applied here. N is 5, but the catalogue has two of each: 1 service + 2 meals + 2 drinks
    // = 5 rows.
    p.qualidade = Q::Pobre;
    p.fontes = QStringLiteral("2");
    p.n = 5;
    l = Sorteia(p, banco, kMinimo);
    ASSERT_EQ(l.size(), 5);
    EXPECT_EQ(l.first().nome, U("Refeição Pobre"));
    EXPECT_EQ(l.at(1).qtde, 6) << "5 + a d95";
    nomes = Nomes(l.mid(1, 2));
    nomes.sort();
    // Meals come before drinks, but the order within each pair is random, so the slice is sorted
    // here and Vinho is looked for in both of the last two places.
    EXPECT_EQ(nomes, (QStringList{U("Ensopado"), U("Torta")}));
    const TItem vinho = l.at(3).nome == U("Vinho") ? l.at(3) : l.at(4);
    EXPECT_EQ(vinho.valor, 0) << "a drink without a price";
    p.n = 0;
    EXPECT_EQ(Nomes(Sorteia(p, banco, kMinimo)), QStringList{U("Refeição Pobre")}) << "N 0: services only";
    p.tipoLoja = U("Estalagem");
    // N is raised again so that the single row comes from the shop's type and not from N being 0.
    p.n = 5;
    EXPECT_EQ(Sorteia(p, banco, kMinimo).size(), 1) << "an inn serves no meals or drinks";
}
