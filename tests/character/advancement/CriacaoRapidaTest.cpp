// The quick creation without widgets: point buy, the list's rules, the literal search and
// the builder's sheet keys, hit points, ledger rows and carried choices, on a small rules
// database.
#include "BancoMemoria.h"
#include "CriacaoRapida.h"
#include "RacasCampanha.h"
#include "Campanha.h"
#include "DadoSemeado.h"
#include "TabelasRegras.h"

#include <QFile>
#include <gtest/gtest.h>
#include <memory>

using namespace CriacaoRapida;

namespace {

// Gives each test its own in-memory database with a handful of rows. Many rows exist for one edge
// case, such as a race without a creature, names holding "%", "_" or a quote, and a level missing
// from xppo, so changing one can alter the expectations of several tests.
class Criacao : public ::testing::Test {
protected:
    std::unique_ptr<BancoMemoria> banco = std::make_unique<BancoMemoria>();
    void SetUp() override
    {
        QFile schema(QStringLiteral(TAVRO_SOURCE_DIR "/data/schema.sql"));
        // A fatal failure in SetUp keeps the test body from running against a database without
        // tables.
        ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
        ASSERT_TRUE(banco->ExecDD(QString::fromUtf8(schema.readAll())));
        ASSERT_TRUE(banco->ExecDD(QString::fromUtf8(
            "insert into tamanho (ID, ATUAL) values (4, 'Pequeno'), (5, 'Médio');"
            "insert into monstro (ID, MONSTRO, TENDENCIA1, TENDENCIA2, AJUSTENIVEL, QTD_DV, DV) values "
            "(1, 'Humano', NULL, NULL, 0, 1, 'd8'), (2, 'Gnoll', 'Caótico', 'Mau', 1, 2, 'd8');"
            "insert into raca (ID, ID_MON, RACA, ID_CLA, ALTURA, ALTURAF, PESOF, ADULTO, MADURO, TAMANHO, "
            "IDADE_INICIAL) values "
            "(1, 1, 'Humano', NULL, 140, 198, 140, 15, 35, 'Médio', '1d4|1d6|2d6'),"
            "(2, 2, 'Gnoll', 20, 200, 240, 300, 10, 30, 'Médio', '1d4|1d6|2d6'),"
            "(3, NULL, 'Sem Criatura', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);"
            "insert into modelo (ID, MODELO, TIPO_APLICA, AJUSTENIVEL) values (1, 'Meio-Celestial', '10', 4),"
            "(2, 'Esqueleto', '5', 0);"
            "insert into classe (ID, CLASSE, TIPO, DV, INICIAL, IDADE_INICIAL, ATRIBUTOS) values "
            "(1, 'Guerreiro', 'Inicial', 'd10', '<POK>5|20</POK><ITM>10[10], 11,30,x,41</ITM>', 2, '132645'),"
            "(4, 'Mago', 'Inicial', 'd4', '<POK>2|8</POK>', NULL, '542163'),"
            "(7, 'Arquimago', 'Prestígio', 'd4', NULL, NULL, NULL), (20, 'Gnoll', 'Raça', 'd8', NULL, NULL, NULL);"
            "insert into classe_prc (ID, ID_CLA, ID_PRC, DE_CLASSE) values (1, 1, 1, 1), (2, 4, 2, 1), (3, 4, 1, 0);"
            "insert into pericias (ID, PERICIA, BUSCA) values (1, 'Escalar', 'escalar'),"
            "(2, 'Concentração', 'concentracao'), (3, '100 Certo', '1'), (4, '100% Certo', '2'),"
            "(5, 'AxB', '3'), (6, 'A_B', '4'), (7, 'D''Ouro', '5');"
            "insert into talento (ID, TALENTO, TIPO) values (1, 'Ataque Poderoso', 'Geral'),"
            "(2, 'Especialização', 'Classe');"
            "insert into xppo (ID, NIVEL, XP, PO) values (1, 1, 0, 100), (3, 3, 3000, 2700), (5, 5, 10000, 9000);"
            "insert into item (ID, ITEM, CLASSIFICACAO, VALOR, BENEFICIOS, ESPACO, CATEGORIA, CONSUMO, CARGAS, "
            "QUEBRA, PV, MAGICO, MUNDANO) values "
            "(10, 'Tocha', 'Aventura', 0.01, NULL, NULL, NULL, 1, NULL, 'x', 5, 0, 1),"
            "(11, 'Corda', 'Aventura', 1, '<BF>a,b|', NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1),"
            "(30, 'Espada Longa', 'Arma', 15, NULL, NULL, 'Uma Mão', NULL, NULL, NULL, NULL, NULL, 1),"
            "(31, 'Montante', 'Arma', 50, '.', NULL, 'Duas Mãos', NULL, NULL, NULL, NULL, NULL, 1),"
            "(40, 'Cota de Malha', 'Armadura Média', 150, NULL, NULL, NULL, NULL, NULL, NULL, 20, NULL, 1),"
            "(41, 'Escudo Grande', 'Escudo', 20, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1),"
            "(50, 'Anel de Proteção', 'Anel', 2000, '<BC>|<CA>1,x||', 'Dedo', NULL, NULL, NULL, NULL, NULL, 1, 0),"
            "(51, 'Anel de Natação', 'Anel', 2500, NULL, 'Dedo', NULL, NULL, NULL, NULL, NULL, NULL, 0),"
            "(52, 'Anel de Escalada', 'Anel', 2500, NULL, 'Dedo', NULL, NULL, NULL, NULL, NULL, 1, 0),"
            "(53, 'Chapéu', 'Roupa', 1, NULL, 'Cabeça', NULL, NULL, NULL, NULL, NULL, NULL, 1),"
            "(54, 'Canela (0,5 kg)', 'Comida', 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, 1),"
            "(60, 'Espada Mágica', 'Arma', 2315, '<BC>|<AC>1||', NULL, 'Uma Mão', NULL, NULL, NULL, NULL, 1, 0);")));
        // Comes after the inserts, so that the tests read these rows and not ones cached from an
        // earlier database.
        Uteis::LimpaCachesRegras();
    }
    void TearDown() override { Uteis::LimpaCachesRegras(); }

    // The common character. Most hit point sums below rest on its Constitution of 14, worth +2 a
    // level, and on rolls being off unless asked for.
    static TEntradaCriacao Entrada(const TListaCriacao &lista, bool sortear = false)
    {
        TEntradaCriacao e;
        e.nome = QStringLiteral("Ana");
        e.usuario = QStringLiteral("jogadora");
        e.atributos = QStringList{"15", "12", "14", "10", "13", "8"};
        e.maximizar = QStringLiteral("Força");
        e.sortearPV = sortear;
        e.lista = lista;
        return e;
    }
};

// Returns the first value stored under the section and key. The marker for a missing key differs
// from an empty value, so tests can tell a key that was never written from one written blank.
QString Chave(const TCriacao &c, const QString &secao, const QString &chave)
{
    for (const TChaveFicha &k : c.ficha)
        if (k.secao == secao && k.chave == chave)
            return k.valor;
    return QStringLiteral("<ausente>");
}

const TLinhaCriacao kHumano{"Raça", "Humano", ""};
const TLinhaCriacao kGuerreiro2{"Classe", "Guerreiro", "2"};
const TLinhaCriacao kMago1{"Classe", "Mago", "1"};

}

TEST(CriacaoRapidaCompra, CostsAndTheAbilityToMaximise)
{
    // The total is text because it can be empty: 19 and 10 cost 99 + 2 = 101, which is past 99,
    // while 19 alone gives exactly "99".
    struct Caso {
        std::array<int, 6> v;
        QString total;
        // The ability with the highest score. On a tie position does not decide: Inteligência wins
        // when all are equal, Sabedoria beats Força, and Constituição beats Destreza.
        QString maximo;
    } casos[] = {
        {{15, 14, 13, 12, 10, 8}, "25", "Força"},
        {{19, 10, 8, 8, 8, 8}, "", "Força"},  // 19 costs 99: past 99 the total is empty
        {{19, 8, 8, 8, 8, 8}, "99", "Força"},
        {{18, 18, 18, 18, 18, 18}, "96", "Inteligência"},
        {{16, 16, 8, 8, 8, 8}, "20", "Força"}, // Força before Destreza
        {{16, 8, 8, 8, 16, 8}, "20", "Sabedoria"},
        {{8, 12, 12, 8, 8, 8}, "8", "Constituição"},
        {{0, 0, 0, 0, 0, 0}, "0", "Inteligência"},
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(Total(c.v), c.total) << c.v[0];
        // Maximo returns an index, which must follow the same order as NomesAtributos.
        EXPECT_EQ(NomesAtributos()[Maximo(c.v)], c.maximo) << c.v[0] << c.v[1];
    }
    EXPECT_EQ(CriacaoRapida::Custo(18), 16);
    // The price of 19 uses up the whole two-digit total, so any other paid score beside it empties
    // the display.
    EXPECT_EQ(CriacaoRapida::Custo(19), 99);
    EXPECT_EQ(CriacaoRapida::Custo(3), 0);
    // A score that is no number counts 0.
    EXPECT_EQ(Valores({"14", "x", "", "9"}), (std::array<int, 6>{14, 0, 0, 9, 0, 0}));
}

TEST(CriacaoRapidaLista, ThirdValuesOfEachKind)
{
    const TListaCriacao lista{kHumano, kGuerreiro2, kMago1, {"Clas. Prestígio", "Arquimago", "3"}};
    // Ranks run from 0 to the class levels plus 3: 2 + 1 + 3 = 6. The three prestige levels are
    // not counted, or the list would end at 9.
    EXPECT_EQ(TerceirosValores("Perícia", lista).join(','), "0,1,2,3,4,5,6");
    // A class listed without a number counts one level.
    EXPECT_EQ(TerceirosValores("Perícia", {{"Classe", "Mago", ""}}).last(), "4");
    // Without a class the limit is 0 + 3.
    EXPECT_EQ(TerceirosValores("Perícia", {}).join(','), "0,1,2,3");
    // Weapons offer masterwork before the enhancement bonuses 1 to 5.
    EXPECT_EQ(TerceirosValores("Arma", {}).join(','), "OP,1,2,3,4,5");
    EXPECT_EQ(TerceirosValores("Escudo", {}).first(), "OP");
    EXPECT_EQ(TerceirosValores("Clas. Prestígio", {}).last(), "10");
    EXPECT_EQ(TerceirosValores("Talento", {}).last(), "20");
    EXPECT_EQ(TerceirosValores("Itens Mágicos", {}).size(), 99);
    // A race takes no third value, so there is nothing to offer.
    EXPECT_TRUE(TerceirosValores("Raça", {}).isEmpty());
    EXPECT_EQ(Tipos().size(), 11);
    // Each listed kind must be found again by its own name; Tipo returns an optional that is empty
    // for a name it does not know.
    for (const QString &t : Tipos())
        EXPECT_TRUE(Tipo(t).has_value()) << t.toStdString();
    // A kind without a third value has an empty label for it.
    EXPECT_EQ(Tipo("Modelo")->rotuloNv, "");
    EXPECT_EQ(Tipo("Perícia")->rotuloNv, "Graduação");
}

TEST(CriacaoRapidaLista, AddingReplacesRaceAndUpdatesOtherKindsButRepeatsClassesAndFeats)
{
    TListaCriacao l;
    Adiciona(l, kHumano);
    // Replaces the human at the same place in the list, and the "0" is dropped because a race
    // carries no third value.
    Adiciona(l, {"Raça", "Gnoll", "0"});
    Adiciona(l, kGuerreiro2);
    // The same class line twice stays as two lines, which later add up to four levels.
    Adiciona(l, kGuerreiro2);
    Adiciona(l, {"Talento", "Ataque Poderoso", "1"});
    // A feat is repeated too, even when the name is the same and the third value differs.
    Adiciona(l, {"Talento", "Ataque Poderoso", "3"});
    Adiciona(l, {"Perícia", "Escalar", "2"});
    // For a skill the name decides: the second line changes the 2 ranks to 4 instead of adding a
    // line.
    Adiciona(l, {"Perícia", "Escalar", "4"});
    Adiciona(l, {"Itens Comuns", "", "4"}); // the empty first item adds nothing
    Adiciona(l, {"Modelo", "Meio-Celestial", ""});
    // A template behaves like a race: a different name still replaces the one already listed.
    Adiciona(l, {"Modelo", "Esqueleto", ""});
    EXPECT_EQ(l, (TListaCriacao{{"Raça", "Gnoll", ""},
                                kGuerreiro2,
                                kGuerreiro2,
                                {"Talento", "Ataque Poderoso", "1"},
                                {"Talento", "Ataque Poderoso", "3"},
                                {"Perícia", "Escalar", "4"},
                                {"Modelo", "Esqueleto", ""}}));
    Remove(l, 0);
    // After the first removal six lines are left, so index 9 is outside the list and changes
    // nothing.
    Remove(l, 9);
    EXPECT_EQ(l.size(), 6);
    EXPECT_EQ(l.first(), kGuerreiro2);
}

TEST_F(Criacao, NamesAndSearchTakeTheTypedTextLiterally)
{
    // Arquimago and the racial class Gnoll are left out, because this kind lists the classes of
    // type Inicial.
    EXPECT_EQ(Nomes("Classe"), (QStringList{"Guerreiro", "Mago"}));
    EXPECT_EQ(Nomes("Modelo"), (QStringList{"Meio-Celestial"}));
    // Especialização has the type Classe and is not offered as a general feat.
    EXPECT_EQ(Nomes("Talento"), (QStringList{"Ataque Poderoso"}));
    // Anel de Natação has an empty MAGICO but MUNDANO 0, and is listed. Espada Mágica also has
    // MUNDANO 0, yet it is a weapon and stays out.
    EXPECT_EQ(Nomes("Itens Mágicos"), (QStringList{"Anel de Proteção", "Anel de Natação", "Anel de Escalada"}));
    // MAGICO 0 is as mundane as an empty one; magic items are told by MUNDANO.
    // A name holding a comma stays one name.
    EXPECT_EQ(Nomes("Itens Comuns"), (QStringList{"Tocha", "Corda", "Chapéu", "Canela (0,5 kg)"}));

    // The near misses come first by both ID and BUSCA: if "%" or "_" worked as wildcards, "100%"
    // would find 100 Certo and "A_" would find AxB. Empty text finds nothing, not the first race.
    struct Caso {
        const char *tipo, *texto, *nome;
    } casos[] = {
        {"Perícia", "100%", "100% Certo"}, // "%" is no wildcard
        {"Perícia", "A_", "A_B"},          // nor is "_"
        {"Perícia", "D'O", "D'Ouro"},      // a quote is a character
        {"Perícia", "esc", "Escalar"},
        {"Perícia", "zz", ""},
        {"Classe", "Arq", ""},             // the kind's condition still applies
        {"Clas. Prestígio", "Arq", "Arquimago"},
        {"Raça", "", ""},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(Busca(QString::fromUtf8(c.tipo), QString::fromUtf8(c.texto)), QString::fromUtf8(c.nome)) << c.texto;
}

TEST_F(Criacao, RacesFollowTheCampaignsRuleAsTheIdentityPageDoes)
{
    ASSERT_TRUE(banco->ExecDD("update raca set TP = 1, NEP = 0, ID_FON = 1 where ID in (1, 3);"
                              "update raca set TP = 3, NEP = 1, ID_FON = 1 where ID = 2;"));
    // The campaign is shared by the whole process, so the test starts from default settings
    // whatever ran before.
    Campanha() = TCampanha{};
    // The rule number, the banned race IDs, the names then offered, and what typing "Gn" finds.
    // Search and list must agree: Gnoll is found just where it is offered.
    struct Caso {
        int racTP;
        const char *ban;
        QStringList nomes;
        const char *gn;
    } casos[] = {
        {1, "", {"Humano", "Sem Criatura"}, ""}, // "Apenas Raças Básicas"
        {4, "", {"Humano", "Gnoll", "Sem Criatura"}, "Gnoll"},
        {4, "2", {"Humano", "Sem Criatura"}, ""}, // a banned race
    };
    // Rule 1 keeps the races with TP 1, which leaves out Gnoll with TP 3; rule 4 admits it until
    // its ID 2 is banned.
    for (const Caso &c : casos) {
        Campanha().vRacTP = c.racTP;
        Campanha().vBanRAC = QString::fromUtf8(c.ban);
        EXPECT_EQ(Nomes(QString::fromUtf8("Raça")), c.nomes) << c.racTP << c.ban;
        EXPECT_EQ(Busca(QString::fromUtf8("Raça"), "Gn"), QString::fromUtf8(c.gn)) << c.racTP << c.ban;
        // The identity page's list reads the very same condition.
        EXPECT_EQ(RacasCampanha::DaCampanha(),
                  RacasCampanha::Condicao(Campanha().vFontes, c.racTP, Campanha().vNEP, QString::fromUtf8(c.ban)));
    }
    // Restores the defaults, or the ban on Gnoll would carry over into later tests that list
    // races.
    Campanha() = TCampanha{};
}

TEST_F(Criacao, ARaceWithACreatureAndAClassAreRequired)
{
    // Falta returns the message for what is missing, and an empty text when the list can be built.
    EXPECT_EQ(Falta({kGuerreiro2}), "Defina a Raça");
    // This race has a row but no creature linked to it, and counts as no race, just like the
    // unknown name below.
    EXPECT_EQ(Falta({{"Raça", "Sem Criatura", ""}, kGuerreiro2}), "Defina a Raça");
    EXPECT_EQ(Falta({{"Raça", "Sumida", ""}, kGuerreiro2}), "Defina a Raça");
    // A prestige class does not satisfy the need for a class, even at level 1.
    EXPECT_EQ(Falta({kHumano, {"Clas. Prestígio", "Arquimago", "1"}}), "Defina pelo menos uma Classe");
    EXPECT_EQ(Falta({kHumano, kMago1}), "");
}

TEST_F(Criacao, LevelLinesAndHitPointsWithRollsOffAndOn)
{
    // The two tens on offer must not reach the hit points: with rolls off, levels 2 and 3 stay
    // blank.
    const TCriacao sem = Monta(Entrada({kHumano, kGuerreiro2, kMago1}), DadoFixo({10, 10}));
    // Class ID, level within that class, class name, hit points. The character's first level takes
    // the full d10.
    EXPECT_EQ(Chave(sem, "Niveis", "Nv1"), "1|1|Guerreiro|10");
    EXPECT_EQ(Chave(sem, "Niveis", "Nv2"), "1|2|Guerreiro|");
    // The level count starts again at 1 for a different class, although this is the character's
    // third level.
    EXPECT_EQ(Chave(sem, "Niveis", "Nv3"), "4|1|Mago|");
    EXPECT_EQ(Chave(sem, "Niveis", "Nv4"), "<ausente>");
    EXPECT_EQ(sem.pv, 16); // 10 + 3 levels × Con 14's +2
    EXPECT_EQ(Chave(sem, "Niveis", "Nível"), "3");
    EXPECT_EQ(Chave(sem, "Niveis", "NEP"), "3");
    EXPECT_EQ(sem.xp, 3000) << "a new character starts on his level's threshold";

    // Rolled: age and height take the first two dice, then d10 and d4.
    const TCriacao com = Monta(Entrada({kHumano, kGuerreiro2, kMago1}, true), DadoFixo({1, 1, 7, 3}));
    EXPECT_EQ(Chave(com, "Niveis", "Nv2"), "1|2|Guerreiro|7");
    EXPECT_EQ(Chave(com, "Niveis", "Nv3"), "4|1|Mago|3");
    // The full 10, the two rolls, and 3 levels × 2 from Constitution: 26.
    EXPECT_EQ(com.pv, 10 + 7 + 3 + 6);

    // A class listed twice continues its count; a low Con lowers every level.
    TEntradaCriacao e = Entrada({kHumano, {"Classe", "Mago", "1"}, kGuerreiro2, kMago1});
    e.atributos[2] = "7";
    // The fourth line is the second wizard level: the count goes on from the first line, across
    // the two fighter levels between them.
    const TCriacao dois = Monta(e, DadoFixo({}));
    EXPECT_EQ(Chave(dois, "Niveis", "Nv4"), "4|2|Mago|");
    // 4 is the full d4 of the first level, and Constitution 7 takes 2 from each of the four
    // levels.
    EXPECT_EQ(dois.pv, 4 - 2 * 4);
}

TEST_F(Criacao, RacialHitDiceComeFirst)
{
    const TListaCriacao lista{{"Raça", "Gnoll", ""}, {"Modelo", "Meio-Celestial", ""}, kGuerreiro2};
    const TCriacao sem = Monta(Entrada(lista), DadoFixo({}));
    // The racial levels come from the creature's 2 dice of d8 and use the ID of the racial class.
    // The first takes the full 8.
    EXPECT_EQ(Chave(sem, "Niveis", "Nv1"), "20|1|Gnoll|8");
    // Further racial dice count half: 8 / 2 = 4.
    EXPECT_EQ(Chave(sem, "Niveis", "Nv2"), "20|2|Gnoll|4");
    EXPECT_EQ(Chave(sem, "Niveis", "Nv3"), "1|1|Guerreiro|"); // no longer the first line of the run
    EXPECT_EQ(Chave(sem, "Niveis", "Nv4"), "1|2|Guerreiro|");
    // 8 + 4 from the racial dice and +2 on each of the four levels, racial ones included, make 20.
    EXPECT_EQ(sem.pv, 12 + 4 * 2);
    EXPECT_EQ(Chave(sem, "Niveis", "Ajuste"), "5"); // the creature's 1 and the template's 4
    EXPECT_EQ(Chave(sem, "Niveis", "NEP"), "9");    // with the two racial dice
    EXPECT_EQ(Chave(sem, "Modelo", "ID_MOD"), "1");
    // Alignments are stored as numbers: Caótico and Mau both come out as 2, each on its own axis.
    EXPECT_EQ(Chave(sem, "Persona", "Tendencia1"), "2");
    EXPECT_EQ(Chave(sem, "Persona", "Tendencia2"), "2");

    // A racial class named by creature type, as the catalogue has them, counts through ID_CLA.
    ASSERT_TRUE(banco->ExecDD("update classe set CLASSE = 'Humanoide (Raça)' where ID = 20;"));
    // The class name no longer matches the race name, so the sum 2 + 5 + 2 holds only if the
    // racial levels are recognised by ID.
    EXPECT_EQ(Chave(Monta(Entrada(lista), DadoFixo({})), "Niveis", "NEP"), "9");

    // After the two dice for age and height, the 9 and the 2 go straight to the fighter levels:
    // racial hit points use no dice even with rolls on.
    const TCriacao com = Monta(Entrada(lista, true), DadoFixo({1, 1, 9, 2}));
    EXPECT_EQ(Chave(com, "Niveis", "Nv3"), "1|1|Guerreiro|9");
    EXPECT_EQ(Chave(com, "Niveis", "Nv4"), "1|2|Guerreiro|2");
}

TEST_F(Criacao, IdentityKeysFromTheRaceInCentimetres)
{
    // These record that both ends of the height range were seen; the range checks alone would also
    // pass with one constant height.
    bool baixo = false, alto = false;
    for (unsigned semente = 0; semente < 200; ++semente) {
        const TCriacao c = Monta(Entrada({kHumano, kMago1}), DadoSemeado(semente));
        const QString altura = Chave(c, "Persona", "Altura");
        ASSERT_TRUE(altura.contains(',')) << altura.toStdString();
        // replace changes the string it is called on, so it works on a copy.
        const double m = QString(altura).replace(',', '.').toDouble();
        // The race runs from 140 to 198 cm and the die adds at least 1, which makes 1.41 the
        // lowest height.
        ASSERT_GE(m, 1.41) << altura.toStdString();
        ASSERT_LE(m, 1.98) << altura.toStdString();
        baixo |= m < 1.5;
        alto |= m > 1.9;
        // A young adult: 15 + 1d4 for a class without a column of its own.
        const int idade = Chave(c, "Persona", "Idade").toInt();
        ASSERT_GE(idade, 16);
        ASSERT_LE(idade, 19);
    }
    EXPECT_TRUE(baixo && alto);
    // The first die is the age, 15 + 3 = 18; the second is the height, 140 + 58 = 198 cm.
    const TCriacao c = Monta(Entrada({kHumano, kMago1}), DadoFixo({3, 58}),
                             [](const QString &id) { return "img" + id; });
    EXPECT_EQ(Chave(c, "Persona", "Altura"), "1,98");
    EXPECT_EQ(Chave(c, "Persona", "Peso"), "140");
    EXPECT_EQ(Chave(c, "Persona", "Idade"), "18");
    // Médio is row 5 of the size table, and the sheet holds one less.
    EXPECT_EQ(Chave(c, "Persona", "Tamanho"), "4");
    // The creature has no alignment in the table and gets 1.
    EXPECT_EQ(Chave(c, "Persona", "Tendencia1"), "1");
    // The link function receives the id as text, here "1".
    EXPECT_EQ(Chave(c, "Persona", "Link"), "img1");
    EXPECT_EQ(Chave(c, "Raça", "ID_MON"), "1");
    EXPECT_EQ(Chave(c, "Grupo", "Player"), "jogadora");
    // Typed scores are kept in ability order as they were entered; the class's suggested order
    // does not move them.
    EXPECT_EQ(Chave(c, "Niveis", "Atributos_Iniciais"), "15|12|14|10|13|8");
}

TEST_F(Criacao, AFirstLevelCharacterWithoutTypedScores)
{
    // A level-1 wizard with no score typed: level 1, its race's adjustment (none), the
    // standard scores where a wizard wants them, and a young adult's age.
    TEntradaCriacao e = Entrada({kHumano, kMago1});
    // Six empty texts: with no score typed at all, the standard set 15, 14, 13, 12, 10, 8 is used.
    e.atributos = QStringList(6);
    // The age die is 1d4, so the fixed 6 counts as 4.
    const TCriacao c = Monta(e, DadoFixo({6, 6, 1}));
    EXPECT_EQ(Chave(c, "Niveis", "Ajuste"), "0");
    EXPECT_EQ(Chave(c, "Niveis", "Nível"), "1");
    EXPECT_EQ(Chave(c, "Niveis", "NEP"), "1");
    EXPECT_EQ(c.xp, 0) << "no experience yet at the first level";
    // The wizard's order 542163 places the set by rank: Força takes the fifth value, 10, Destreza
    // the fourth, 12, and Inteligência the first, 15.
    EXPECT_EQ(Chave(c, "Niveis", "Atributos_Iniciais"), "10|12|14|15|8|13");
    EXPECT_EQ(Chave(c, "Persona", "Idade"), "19"); // 15 + 1d4 (the wizard here has no column)

    // A fighter (second column, 1d6) with two scores left empty among typed ones.
    e = Entrada({kHumano, {"Classe", "Guerreiro", "1"}});
    // One typed score is enough to turn off the standard set: the blank and the unreadable one
    // each become 10 in place.
    e.atributos = QStringList{"16", "", "14", "x", "12", "8"};
    const TCriacao g = Monta(e, DadoFixo({6}));
    EXPECT_EQ(Chave(g, "Niveis", "Atributos_Iniciais"), "16|10|14|10|12|8");
    // The class's IDADE_INICIAL of 2 picks the second part of 1d4|1d6|2d6, and 15 + 6 = 21.
    EXPECT_EQ(Chave(g, "Persona", "Idade"), "21");

    // A race with a level adjustment adds it to the level for the experience, not to the class.
    const TCriacao gnoll = Monta(Entrada({{"Raça", "Gnoll", ""}, {"Classe", "Guerreiro", "1"}}), DadoFixo({}));
    EXPECT_EQ(Chave(gnoll, "Niveis", "Ajuste"), "1");
    EXPECT_EQ(Chave(gnoll, "Niveis", "Nível"), "1");
    EXPECT_EQ(Chave(gnoll, "Niveis", "NEP"), "4"); // 1 + 1 class level + 2 racial dice
}

TEST_F(Criacao, SkillRecordsOnePerSkill)
{
    const TCriacao c = Monta(Entrada({kHumano, kGuerreiro2, kMago1, {"Perícia", "Escalar", "6"},
                                      {"Perícia", "Concentração", "3"}, {"Perícia", "AxB", "5"}}),
                             DadoFixo({}));
    // The number is one past the last record: the seven skills end at PRC7, and PRC8 must not
    // exist.
    EXPECT_EQ(Chave(c, "Perícias", "NumPRC"), "8");
    // Ordered by BUSCA: 100 Certo, 100% Certo, AxB, A_B, D'Ouro, Concentração, Escalar.
    EXPECT_EQ(Chave(c, "Perícias", "PRC1"), "3|100 Certo||0|N|0||");
    // After the total come pairs of class skill mark and ranks for each level used. The first
    // level holds at most 4, so 5 ranks split into 4 and 1; no class here has this skill, hence N.
    EXPECT_EQ(Chave(c, "Perícias", "PRC3"), "5|AxB||5|N|4|N|1||");
    // Three ranks fit in the first level. The mark is S although that level is a fighter's,
    // because the wizard has the skill.
    EXPECT_EQ(Chave(c, "Perícias", "PRC6"), "2|Concentração||3|S|3||");
    // 6 ranks fill all three levels as 4 + 1 + 1. The mark stays S on the wizard's level too,
    // although his own entry for the skill says 0.
    EXPECT_EQ(Chave(c, "Perícias", "PRC7"), "1|Escalar||6|S|4|S|1|S|1||");
    EXPECT_EQ(Chave(c, "Perícias", "PRC8"), "<ausente>");
}

TEST_F(Criacao, ItemsGoToSlotsAttacksAndTheLedger)
{
    const TListaCriacao lista{kHumano,
                              kGuerreiro2,
                              {"Armadura", "Cota de Malha", "OP"},
                              {"Escudo", "Escudo Grande", "2"},
                              {"Arma", "Montante", "1"},
                              {"Arma", "Espada Mágica", "3"},
                              {"Itens Mágicos", "Anel de Proteção", "1"},
                              {"Itens Mágicos", "Anel de Natação", "1"},
                              {"Itens Mágicos", "Anel de Escalada", "1"},
                              {"Itens Comuns", "Tocha", "10"},
                              {"Itens Comuns", "Chapéu", ""},
                              {"Talento", "Ataque Poderoso", "1"}};
    const TCriacao c = Monta(Entrada(lista), DadoFixo({}));
    // The third value "OP" becomes part of the item's name, as does "+2" on the shield below.
    EXPECT_EQ(Chave(c, "Espaco", "TorsoSobre"), "Cota de Malha Obra Prima");
    EXPECT_EQ(Chave(c, "Espaco", "Escudo"), "Escudo Grande +2");
    EXPECT_EQ(Chave(c, "Espaco", "Dedo1"), "Anel de Proteção");
    // There are three rings and two fingers: the middle ring, Anel de Natação, holds no slot but
    // still gets its ledger row.
    EXPECT_EQ(Chave(c, "Espaco", "Dedo2"), "Anel de Escalada");
    EXPECT_EQ(Chave(c, "Espaco", "Cabeça"), "Chapéu");
    // An unused slot is written as an empty value, not left out.
    EXPECT_EQ(Chave(c, "Espaco", "Pés"), "");
    EXPECT_EQ(Chave(c, "Ataques", "QTD"), "3");
    // The unarmed attack takes the first place and is counted, so two weapons make a QTD of 3.
    EXPECT_EQ(Chave(c, "Ataques", "ATQ_01"), "727|Ataque Desarmado|Hábil|BA||||");
    // The weapon's category decides the hand: Duas Mãos gives Duas, Uma Mão gives Hábil. The "."
    // in its benefits does not stop the enhancement.
    EXPECT_EQ(Chave(c, "Ataques", "ATQ_02"), "31|Montante +1|Duas|BA||||");
    // A weapon that already has benefits is not improved again.
    EXPECT_EQ(Chave(c, "Ataques", "ATQ_03"), "60|Espada Mágica|Hábil|BA||||");

    // Has to be fatal: the loop runs over the ledger and indexes the ten expected rows, so a
    // longer ledger would read past them.
    ASSERT_EQ(c.livro.size(), 10);
    // Prices add the enhancement to the table value: the +2 shield is 20 + 150 + 4000 and the +1
    // weapon 50 + 300 + 2000. Espada Mágica keeps its 2315, and ten torches at 0.01 cost 0.10.
    // Commas inside benefits turn into semicolons.
    struct Linha {
        const char *item, *valor, *qtde, *custom;
    } esperado[] = {
        {"Recursos Iniciais (Entrada)", "0.00", "", ""}, // no table row for level 2
        {"Cota de Malha Obra Prima", "300.00", "1", "<BC>|<BTP>26|<TAM>4|<CA>0||"},
        {"Escudo Grande +2", "4170.00", "1", "<BC>|<BTP>26|<TAM>4|<CA>2||"},
        {"Montante +1", "2350.00", "1", "<BC>|<BTP>26|<TAM>4|<AC>1|<DN>1||"},
        {"Espada Mágica", "2315.00", "1", "<BC>|<AC>1||"},
        {"Anel de Proteção", "2000.00", "1", "<BC>|<CA>1;x||"},
        {"Anel de Natação", "2500.00", "1", ""},
        {"Anel de Escalada", "2500.00", "1", ""},
        {"Tocha", "0.10", "10", ""},
        {"Chapéu", "1.00", "1", ""},
    };
    for (int i = 0; i < c.livro.size(); ++i) {
        const TLinhaLivro &r = c.livro[i];
        EXPECT_EQ(r.item, QString::fromUtf8(esperado[i].item));
        EXPECT_EQ(r.valor, esperado[i].valor) << r.item.toStdString();
        EXPECT_EQ(r.qtde, esperado[i].qtde) << r.item.toStdString();
        EXPECT_EQ(r.custom, QString::fromUtf8(esperado[i].custom)) << r.item.toStdString();
        // Row 0 is the starting money and has no quantity to compare.
        if (i > 0) {
            EXPECT_EQ(r.atual, r.qtde);
            // The breaking mark and hit points in the item table, such as the torch's x and 5, are
            // not copied into the ledger.
            EXPECT_EQ(r.quebrar, "");
            EXPECT_EQ(r.pv, "0");
        }
    }
    EXPECT_EQ(c.livro[0].soma, "E");
    EXPECT_EQ(c.livro[0].origem, "D");
    // A feat is not written as a finished choice; it is handed on with its level to be settled
    // later.
    EXPECT_EQ(c.pendentes, (QList<QStringList>{{"Ataque Poderoso", "1", ""}}));
    // The two arguments become the first two columns; the item's ID and name follow.
    EXPECT_EQ(c.livro[1].Valores("0", "9").mid(0, 4), (QStringList{"0", "9", "40", "Cota de Malha Obra Prima"}));
}

TEST_F(Criacao, TheFirstClassWithAKitGivesItsGearAndTheWeaponsTheListLacks)
{
    TEntradaCriacao e = Entrada({kHumano, kMago1, kGuerreiro2});
    // Turns on the starting gear. The wizard comes first in the list, but the search goes on to
    // the fighter.
    e.kit = true;
    const TCriacao c = Monta(e, DadoFixo({}));
    // Mago has no <ITM>; Guerreiro's gives its gear, and its weapon and shield since the
    // list chose none; "x" is no id.
    ASSERT_EQ(c.livro.size(), 5);
    // The kit entry 10[10] means item 10, ten times; an entry without brackets, such as 11, gives
    // one.
    EXPECT_EQ(c.livro[1].item, "Tocha");
    EXPECT_EQ(c.livro[1].qtde, "10");
    EXPECT_EQ(c.livro[1].atual, "10");
    EXPECT_EQ(c.livro[1].valor, "0.10");
    EXPECT_EQ(c.livro[2].item, "Corda");
    // The comma in the item's benefits is replaced here too, as for items chosen in the list.
    EXPECT_EQ(c.livro[2].custom, "<BF>a;b|");
    EXPECT_EQ(c.livro[3].item, "Espada Longa");
    EXPECT_EQ(c.livro[4].item, "Escudo Grande");
    EXPECT_EQ(Chave(c, "Ataques", "QTD"), "2");
    EXPECT_EQ(Chave(c, "Ataques", "ATQ_02"), "30|Espada Longa|Hábil|BA||||");
    // Gear from the kit is equipped like chosen gear: the shield fills its slot and the sword
    // above gets its attack line.
    EXPECT_EQ(Chave(c, "Espaco", "Escudo"), "Escudo Grande");

    // A weapon and a shield chosen in the list: the kit's are left out.
    e = Entrada({kHumano, kGuerreiro2, {"Arma", "Montante", ""}, {"Escudo", "Escudo Grande", ""}});
    e.kit = true;
    const TCriacao escolhido = Monta(e, DadoFixo({}));
    QStringList itens;
    for (const TLinhaLivro &r : escolhido.livro)
        itens << r.item;
    // The first row, the starting money, is skipped. Listed items come before the kit's, and of
    // the kit only the torches and the rope remain.
    EXPECT_EQ(itens.mid(1), (QStringList{"Montante", "Escudo Grande", "Tocha", "Corda"}));
    // The unarmed attack and Montante: the kit's sword must not add a third line.
    EXPECT_EQ(Chave(escolhido, "Ataques", "QTD"), "2");
    EXPECT_EQ(Chave(escolhido, "Ataques", "ATQ_02"), "31|Montante|Duas|BA||||");

    e.kit = false;
    // With neither a kit nor listed items, the ledger holds just the starting money.
    EXPECT_EQ(Monta(Entrada({kHumano, kMago1, kGuerreiro2}), DadoFixo({})).livro.size(), 1);
}

TEST_F(Criacao, OneAbilityIncreaseEveryFourthLevel)
{
    // Levels of all classes count together: fighter 5 and wizard 3 reach level 8 and earn
    // increases at 4 and 8, while three levels earn none.
    struct Caso {
        TListaCriacao lista;
        QList<QStringList> pendentes;
    } casos[] = {
        {{kHumano, {"Classe", "Guerreiro", "3"}}, {}},
        {{kHumano, {"Classe", "Guerreiro", "4"}}, {{"Atributo", "Sabedoria", "4"}}},
        {{kHumano, {"Classe", "Guerreiro", "5"}, {"Classe", "Mago", "3"}},
         {{"Atributo", "Sabedoria", "4"}, {"Atributo", "Sabedoria", "8"}}},
    };
    for (const Caso &c : casos) {
        TEntradaCriacao e = Entrada(c.lista);
        // Differs from the Força set by Entrada, so the carried choice must come from this field.
        e.maximizar = "Sabedoria";
        EXPECT_EQ(Monta(e, DadoFixo({})).pendentes, c.pendentes);
    }
}
