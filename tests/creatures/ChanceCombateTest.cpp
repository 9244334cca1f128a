// The combat balance report: hit and save chances, rounds, the best attack, how attack
// entries are counted, and the page, over a small fixture of item and attack rows.
#include "ChanceCombate.h"
#include "Pagina.h"
#include "Sessao.h"

#include <QMap>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <stdexcept>

namespace Criaturas {
namespace {

struct AcertoChanceCaso {
    int acerto, ca, chance;
};

TEST(ChanceCombateTest, HitChanceAnEqualRollHitsAndNatural1And20Hold)
{
    // The roll must reach ca less acerto, and each face of the die is 5 %. 17 against 20 needs a
    // 3, which 18 faces give, so 90; 19 against 20 needs a 1 and would be 100, but stops at 95. 5
    // against 26 needs 21, which no face shows, and still gets 5.
    const AcertoChanceCaso casos[] = {
        {20, 20, 95}, {19, 20, 95}, {18, 20, 95}, {17, 20, 90}, {30, 10, 95},
        {5, 23, 15},  {5, 24, 10},  {5, 25, 5},   {5, 26, 5},   {-10, 30, 5},
    };
    for (const AcertoChanceCaso &c : casos)
        EXPECT_EQ(ChanceAcerto(c.acerto, c.ca), c.chance) << c.acerto << " against " << c.ca;
}

TEST(ChanceCombateTest, SaveChanceIsHeldBetween5And95)
{
    // The save comes first, the difficulty second. 3 against 15 needs a 12, nine faces, 45 %. 14
    // needs a 1 and is cut from 100 to 95; -5 needs a 20, one face, so 5 % comes out there without
    // the limit.
    EXPECT_EQ(ChanceResistencia(3, 15), QStringLiteral("45%"));
    EXPECT_EQ(ChanceResistencia(14, 15), QStringLiteral("95%"));
    EXPECT_EQ(ChanceResistencia(40, 15), QStringLiteral("95%"));
    EXPECT_EQ(ChanceResistencia(-5, 15), QStringLiteral("5%"));
    EXPECT_EQ(ChanceResistencia(-4, 15), QStringLiteral("10%"));
}

// dano is a fraction because damage arrives weighed by the hit chance, as 8.5 for 17 at 50 %.
// supera tells that the attacker beats the reduction, so rd is not taken off.
struct RodadasChanceCaso {
    double dano;
    int pv, rd, regeneracao;
    bool supera;
    int rodadas;
};

TEST(ChanceCombateTest, RoundsCountReductionAndRegenerationOrBeatTheReduction)
{
    // Two steps give each figure. The whole part of the damage must first be more than
    // regeneration plus the reduction that counts: 10.6 against 10 fails as 10. Then the damage
    // less both is rounded and divides the hit points, rounding up: 20 at 6 a round takes 4.
    const RodadasChanceCaso casos[] = {
        // 10 does not pass reduction 5 plus regeneration 5; beaten, 11 - 5 a round drops 20 in 4.
        {10.6, 20, 5, 5, false, kNuncaDerruba},
        {10.6, 20, 5, 5, true, 4},
        // Beaten, the damage must still pass the regeneration.
        {5.9, 20, 5, 5, true, kNuncaDerruba},
        // Halves go to the even neighbour: 7.5 takes 8 a round, 6.5 takes 6.
        {7.5, 15, 0, 0, false, 2},
        {6.5, 15, 0, 0, false, 3},
        // Reduction counted: 12.4 - 5 rounds to 7.
        {12.4, 21, 5, 0, false, 3},
        // No hit points: dropped at once by damage that passes, never by any other.
        {12, 0, 5, 5, false, 0},
        {10, 0, 5, 5, false, kNuncaDerruba},
        {6, 0, 5, 5, true, 0},
        {0, 0, 0, 0, true, kNuncaDerruba},
        {0, 30, 0, 0, false, kNuncaDerruba},
    };
    for (const RodadasChanceCaso &c : casos)
        EXPECT_EQ(Rodadas(c.dano, c.pv, c.rd, c.regeneracao, c.supera), c.rodadas)
            << c.dano << " on " << c.pv << " PV, RD " << c.rd << ", regeneration " << c.regeneracao
            << (c.supera ? " beaten" : " counted");
}

// The base attack gives one attack, and another at 6, 11 and 16, each 5 lower to hit than the one
// before. Only the number of attacks comes from it: melhor.acerto is taken as the finished total,
// and the last may fall below 0.
TEST(ChanceCombateTest, AttacksInARoundFollowTheBaseAttack)
{
    TEstimativaAtaque melhor;
    melhor.acerto = 12;
    melhor.danoMaximo = 10;
    const auto acertos = [&](int bba) {
        QList<int> r;
        for (const TEstimativaAtaque &a : AtaquesNaRodada(melhor, bba)) {
            EXPECT_EQ(a.danoMaximo, 10);
            r << a.acerto;
        }
        return r;
    };
    EXPECT_EQ(acertos(11), (QList<int>{12, 7, 2}));
    EXPECT_EQ(acertos(5), (QList<int>{12}));
    EXPECT_EQ(acertos(6), (QList<int>{12, 7}));
    EXPECT_EQ(acertos(16), (QList<int>{12, 7, 2, -3}));
}

TEstimativaAtaque estimativaChance(int acerto, int maximo, int medio)
{
    TEstimativaAtaque e;
    e.acerto = acerto;
    e.danoMaximo = maximo;
    e.danoMedio = medio;
    return e;
}

TEST(ChanceCombateTest, BestAttackWeighsHitChanceAgainstDamage)
{
    // The 44 % is d's gain in average damage measured on d's own average: 9 - 5 = 4, and 4 / 9.
    const TEstimativaAtaque h = estimativaChance(8, 8, 5), d = estimativaChance(5, 16, 9);
    // 3 points of to-hit are 15 %; d's damage is 44 % more: d.
    EXPECT_EQ(MelhorAtaque({h, d}), 1);
    // Without average damage on d nothing divides by it: the surer hit.
    EXPECT_EQ(MelhorAtaque({h, estimativaChance(5, 16, 0)}), 0);
    // A small gain of damage is not worth 3 points of to-hit.
    EXPECT_EQ(MelhorAtaque({h, estimativaChance(5, 9, 5)}), 0);
    // One estimate best at both; later equals never replace the first.
    EXPECT_EQ(MelhorAtaque({h, estimativaChance(2, 3, 1), estimativaChance(8, 8, 5)}), 0);
    // -1 stands for no attack, so a caller must test the result before using it as an index.
    EXPECT_EQ(MelhorAtaque({}), -1);
}

TEST(ChanceCombateTest, ArmourClassIsTheLeadingNumberAndReductionTheAmountBeforeTheSlash)
{
    // Only the number at the very start is read. "T:8" starts with a letter and, like an empty
    // text, gives 10.
    EXPECT_EQ(ClasseArmadura(QStringLiteral("9 T:10 S:9")), 9);
    EXPECT_EQ(ClasseArmadura(QStringLiteral("123 T:50 S:120")), 123);
    EXPECT_EQ(ClasseArmadura(QStringLiteral("16 T:8 S:16")), 16);
    EXPECT_EQ(ClasseArmadura(QString()), 10);
    EXPECT_EQ(ClasseArmadura(QStringLiteral("T:8")), 10);
    // Two reductions are not added: "10/Prata e 5/Mágica" gives 10. A number without a slash, or a
    // slash without a number, is no reduction and gives 0.
    EXPECT_EQ(ReducaoDano(QStringLiteral("5/Mágica")), 5);
    EXPECT_EQ(ReducaoDano(QStringLiteral("10/Prata e 5/Mágica")), 10);
    EXPECT_EQ(ReducaoDano(QStringLiteral("10")), 0);
    EXPECT_EQ(ReducaoDano(QStringLiteral("/Prata")), 0);
    // Count times faces, the most the dice can roll: 2 × 8 = 16. Both numbers must be there and
    // nothing else, or the result is 0.
    EXPECT_EQ(ProdutoDados(QStringLiteral("2d8")), 16);
    EXPECT_EQ(ProdutoDados(QStringLiteral("d8")), 0);
    EXPECT_EQ(ProdutoDados(QStringLiteral("2d8+1")), 0);
}

// Item rows and natural attack rows of the fixture; every size is Médio so no size table
// is read.
class ChanceCombateFonteTest : public ::testing::Test {
protected:
    QMap<qint64, TRegistroCriatura> itens;
    QMap<QPair<qint64, qint64>, TRegistroCriatura> porCriatura, porModelo;
    int beneficio = 0;
    TFontesChance fontes;

    void SetUp() override
    {
        itens[1] = {{"ITEM", "Espada Longa"}, {"QTDD", "1"}, {"DANO", "d8"}, {"TAMANHO", "Médio"}};
        itens[2] = {{"ITEM", "Clava Grande"}, {"QTDD", "1"}, {"DANO", "d10"}, {"TAMANHO", "Médio"}};
        itens[3] = {{"ITEM", "Garra"}, {"TAMANHO", "Natural"}};
        itens[4] = {{"ITEM", "Mordida"}, {"TAMANHO", "Natural"}};
        itens[5] = {{"ITEM", "Ataque Desarmado"}, {"QTDD", "1"}, {"DANO", "d3"}, {"TAMANHO", "Médio"}};
        itens[6] = {{"ITEM", "Adaga"}, {"QTDD", "1"}, {"DANO", "d4"}, {"TAMANHO", "Médio"}};
        itens[7] = {{"ITEM", "Chicote"}, {"QTDD", ""}, {"DANO", "d3"}, {"TAMANHO", "Médio"}};
        porCriatura[{3, 100}] = {{"QTD", "2"}, {"QTD_DADO", "1"}, {"DADO", "d6"}, {"XFOR", "1.0"}};
        // The template's bite: found by the template's id, never by the creature's.
        porModelo[{4, 46}] = {{"QTD", "1"}, {"QTD_DADO", "2"}, {"DADO", "d6"}, {"XFOR", "1.5"}};
        // A trap: it sits under the creature's number 100, so its 9d9 would show up if the
        // template table were searched with the creature's id.
        porModelo[{4, 100}] = {{"QTD", "1"}, {"QTD_DADO", "9"}, {"DADO", "d9"}};
        // QMap::value gives an empty record for an id that is not there, which is how the tests
        // get unknown items. The sources look into the maps at each call, so rows added later in a
        // test are found.
        fontes.item = [this](qint64 id) { return itens.value(id); };
        fontes.ataqueCriatura = [this](qint64 item, qint64 mon) { return porCriatura.value({item, mon}); };
        fontes.ataqueModelo = [this](qint64 item, qint64 mod) { return porModelo.value({item, mod}); };
        fontes.beneficioAtaque = [this](const QString &) { return beneficio; };
        Sessao().vPDJ = false;
    }

    // An ogre without templates; only the attack entries vary. Its id 100 is the one the rows in
    // porCriatura carry, and its modifiers enter the expected sums: Strength +5, Dexterity -1,
    // base attack 3.
    static TEntradaChance criatura(const QString &atq)
    {
        TEntradaChance e;
        e.nome = QStringLiteral("Ogro");
        e.tamanho = QStringLiteral("Médio");
        e.idCriatura = QStringLiteral("100");
        e.modFor = 5;
        e.modDes = -1;
        e.bba = 3;
        e.resumo = QStringLiteral("<PV>29</PV><CA>16 T:8 S:16</CA><ATQ>") + atq + QStringLiteral("</ATQ>");
        return e;
    }
    // "|id||kind|ability|attack|damage|multiplier|bonus|count|" as entry n.
    static QString entrada(int n, const QString &campos)
    {
        // In "|2||BA|F|-1|0|1.50||1|" the item is 2, the kind BA, the ability Strength, the attack
        // -1, the damage 0, the multiplier 1.50, the bonus empty and the count 1. The text goes
        // inside the tag AR1 for n = 1, followed by one more bar.
        const QString t = QStringLiteral("AR") + QString::number(n);
        return QLatin1Char('<') + t + QLatin1Char('>') + campos + QStringLiteral("</") + t + QStringLiteral(">|");
    }
    static QStringList nomes(const TCombatente &c)
    {
        QStringList r;
        for (const TEstimativaAtaque &a : c.ataques)
            r << a.nome;
        return r;
    }
};

TEST_F(ChanceCombateFonteTest, EveryCreatureEntryCountsFromTheUnarmedStrikeUp)
{
    // Only attack row 1.
    TCombatente c = CriaturaChance(criatura(entrada(1, "|2||BA|F|-1|0|1.50||1|")), fontes);
    ASSERT_EQ(nomes(c), QStringList{QStringLiteral("Clava Grande")});
    EXPECT_EQ(c.ataques[0].acerto, -1 + 5 + 3);
    // Strength +5 × 1.5 drops its half, as the stat block does.
    EXPECT_EQ(c.ataques[0].bonusDano, 7);
    EXPECT_EQ(c.ataques[0].danoMaximo, 17);
    // A d10 averages 5.5, and the half is dropped before the 7 is added.
    EXPECT_EQ(c.ataques[0].danoMedio, 5 + 7);

    // The unarmed strike, row 1 and a row above 6, each item once.
    c = CriaturaChance(criatura(entrada(0, "|5||BA|F|0|0|1.00|||") + entrada(1, "|2||BA|F|0|0|1.50||1|") +
                                entrada(5, "|2||BA|F|0|0|1.50||1|") + entrada(9, "|6||BA|D|0|0|1.00||1|")),
                       fontes);
    EXPECT_EQ(nomes(c), (QStringList{"Ataque Desarmado", "Clava Grande", "Adaga"}));
    // The ids come sorted, not in the order of the entries, which is 5, 2, 6. Entry 5 names item 2
    // again and adds nothing.
    EXPECT_EQ(c.itensContados, (QStringList{"2", "5", "6"}));
    EXPECT_EQ(c.ataques[2].acerto, -1 + 3);
}

TEST_F(ChanceCombateFonteTest, TheSummaryAlreadyHoldsTheTemplatesAttackBonus)
{
    TEntradaChance e = criatura(entrada(1, "|1||BA|F|16|0|1.00||1|"));
    // sem is read without a template and the same entry again with one. The two must be equal: the
    // 16 in the entry already includes the template's bonus, while the 2 from beneficioAtaque is
    // added once.
    beneficio = 2;
    const int sem = CriaturaChance(e, fontes).ataques.value(0).acerto;
    e.idModelo1 = QStringLiteral("46");
    EXPECT_EQ(CriaturaChance(e, fontes).ataques.value(0).acerto, sem);
    EXPECT_EQ(sem, 16 + 5 + 3 + 2);
}

TEST_F(ChanceCombateFonteTest, NaturalAttacksTakeTheCreaturesRowThenTheTemplatesRow)
{
    TEntradaChance e = criatura(entrada(2, "|3||1|F|0|0|1.00||2|") + entrada(3, "|4||2|F|0|0|0.50|||"));
    // Item 3 has a row for creature 100; item 4 has none, so it falls through to template 46,
    // given here in the second template slot.
    e.idModelo2 = QStringLiteral("46");
    const TCombatente c = CriaturaChance(e, fontes);
    ASSERT_EQ(c.ataques.size(), 2);
    // Two claws shown with their count and counted as one attack.
    EXPECT_EQ(c.ataques[0].nome, QStringLiteral("2 Garra"));
    EXPECT_EQ(c.ataques[0].dados, QStringLiteral("1d6"));
    EXPECT_EQ(c.ataques[0].bonusDano, 5);
    // The bite by the template's id, its XFOR over the entry's multiplier: 5 × 1.5.
    EXPECT_EQ(c.ataques[1].dados, QStringLiteral("2d6"));
    EXPECT_EQ(c.ataques[1].bonusDano, 7);
    EXPECT_EQ(c.ataques[1].danoMaximo, 12 + 7);
    EXPECT_EQ(c.ataques[1].danoMedio, 7 + 7);
}

QStringList linhasChance(const QString &html);

// The rules database's natural items carry generic dice (claws "1d4", a bite "1d6"); a
// creature's own row gives its dice, or a fixed figure in their place, which the summary's
// entry holds as its damage. A row with neither keeps the item's dice, as the stat block.
TEST_F(ChanceCombateFonteTest, NaturalAttacksTakeTheCreaturesOwnDiceOrFixedFigure)
{
    itens[8] = {{"ITEM", "Garras"}, {"QTDD", "1"}, {"DANO", "d4"}, {"TAMANHO", "Natural"}};
    itens[9] = {{"ITEM", "Tentáculo"}, {"QTDD", "1"}, {"DANO", "d6"}, {"TAMANHO", "Natural"}};
    itens[10] = {{"ITEM", "Mordida"}, {"QTDD", "1"}, {"DANO", "d6"}, {"TAMANHO", "Natural"}};
    itens[11] = {{"ITEM", "Toque"}, {"QTDD", "1"}, {"DANO", "d6"}, {"TAMANHO", "Natural"}};
    // Four kinds of row: own dice; the figure 0; a figure with words after it, of which 1 counts;
    // and words alone, which leave the item's d6 in force.
    porCriatura[{8, 100}] = {{"QTD", "2"}, {"QTD_DADO", "1"}, {"DADO", "d8"}, {"XFOR", "1.0"}};
    porCriatura[{9, 100}] = {{"QTD", "8"}, {"QTD_DADO", ""}, {"DADO", ""}, {"BONUS", "0"}, {"XFOR", "1.0"}};
    porCriatura[{10, 100}] = {{"QTD", "1"}, {"QTD_DADO", ""}, {"DADO", ""}, {"BONUS", "1 mais veneno"}, {"XFOR", "1.0"}};
    porCriatura[{11, 100}] = {{"QTD", "1"}, {"QTD_DADO", ""}, {"DADO", ""}, {"BONUS", "paralisia"}, {"XFOR", "0.5"}};
    // The entries as the stat block writes them: a fixed figure as the damage, no multiplier.
    const TCombatente c = CriaturaChance(criatura(entrada(1, "|8||1|F|0|0|1,0||2|") + entrada(2, "|9||1|F|0|0|0,0||8|") +
                                                  entrada(3, "|10||1|D|0|1|0,0|veneno||") +
                                                  entrada(4, "|11||2|F|0|0|0,5|paralisia||")),
                                         fontes);
    // Garras: 1d8 + 5 gives 13 at most and 4 + 5 = 9 on average, 4.5 losing its half. Tentáculo
    // and Mordida have no dice, so the fixed figure fills bonus, maximum and average alike. Toque
    // keeps 1d6 with half of Strength 5, cut to 2: 6 + 2 = 8 and 3 + 2 = 5.
    struct Caso {
        const char *nome, *dados;
        int bonus, maximo, medio;
    } casos[] = {
        {"2 Garras", "1d8", 5, 13, 9},
        {"8 Tentáculo", "", 0, 0, 0},
        {"Mordida", "", 1, 1, 1},
        {"Toque", "1d6", 2, 8, 5},
    };
    ASSERT_EQ(c.ataques.size(), 4);
    for (int i = 0; i < 4; ++i) {
        const Caso &k = casos[i];
        SCOPED_TRACE(k.nome);
        EXPECT_EQ(c.ataques[i].nome, QString::fromUtf8(k.nome));
        EXPECT_EQ(c.ataques[i].dados, QLatin1String(k.dados));
        EXPECT_EQ(c.ataques[i].bonusDano, k.bonus);
        EXPECT_EQ(c.ataques[i].danoMaximo, k.maximo);
        EXPECT_EQ(c.ataques[i].danoMedio, k.medio);
    }
    // The page writes the figure as the stat block does, not as a bonus.
    const QStringList l = linhasChance(ChanceVitoria(criatura(entrada(3, "|10||1|D|0|1|0,0|veneno||")), fontes));
    EXPECT_TRUE(l.contains(QStringLiteral("Ataque Total: Mordida +2 1"))) << l.join(QLatin1Char('\n')).toStdString();
}

TEST_F(ChanceCombateFonteTest, EntriesWithoutDiceOrItemStillCount)
{
    // Dice "d3" without a count are no dice; an unknown item has neither name nor dice.
    const TCombatente c = CriaturaChance(criatura(entrada(1, "|7||1|F|0|0|1.00|||") + entrada(2, "|999||1|F|0|0|1.00|||") +
                                                  entrada(3, "||||||||")),
                                         fontes);
    // The third entry has no item id and is left out, while the unknown item 999 stays in the list
    // with an empty name.
    ASSERT_EQ(c.ataques.size(), 2);
    EXPECT_EQ(c.ataques[0].dados, QString());
    EXPECT_EQ(c.ataques[0].danoMaximo, 5);
    EXPECT_EQ(c.ataques[0].danoMedio, 5);
    EXPECT_EQ(c.ataques[1].nome, QString());
}

TEST_F(ChanceCombateFonteTest, ACharacterCountsEachItemOnceAndAnAbsentScoreAsNoModifier)
{
    TPersonagemChance p{QStringLiteral("7"), QStringLiteral("Ayla"), QString()};
    // The summary has no Strength and no Constitution on purpose: a missing score must count as
    // modifier 0, not as a score of 0 with its penalty.
    p.resumo = QStringLiteral("<PV>30</PV><CA>18 T:12 S:16</CA><BBA>11</BBA><DES>14</DES><REF>3</REF><ATQ>") +
               entrada(1, "|1||BA|F|1|0|1.00||1|") + entrada(2, "|1||BA|D|2|0|1.00||1|") +
               entrada(3, "|2||BA|DF|0|0|1.50||1|") + QStringLiteral("</ATQ>");
    const TCombatente c = PersonagemChance(p, fontes);
    EXPECT_EQ(c.modFor, 0);
    EXPECT_EQ(c.modDes, 2);
    // Saves get their ability back: Reflex 3 with Dexterity 14; no Constitution, no change.
    EXPECT_EQ(c.reflexos, 5);
    EXPECT_EQ(c.fortitude, 0);
    EXPECT_EQ(c.bba, 11);
    ASSERT_EQ(nomes(c), (QStringList{"Espada Longa", "Clava Grande"}));
    // The first entry of an item wins. The second, by Dexterity and with attack 2, would have
    // given 2 + 2 + 11 = 15 instead of 12.
    EXPECT_EQ(c.ataques[0].acerto, 1 + 0 + 11);
    EXPECT_EQ(c.ataques[0].bonusDano, 0);
    EXPECT_EQ(c.ataques[1].acerto, 0 + 2 + 11);
    // The creature counts the same item for itself.
    const TCombatente m = CriaturaChance(criatura(entrada(1, "|1||BA|F|0|0|1.00||1|")), fontes);
    EXPECT_EQ(nomes(m), QStringList{QStringLiteral("Espada Longa")});

    // A character's natural attack never takes the creature's dice.
    p.resumo = QStringLiteral("<ATQ>") + entrada(1, "|3||1|F|0|0|1.00|||") + QStringLiteral("</ATQ>");
    EXPECT_EQ(PersonagemChance(p, fontes).ataques.value(0).dados, QString());
}

// The page as the user reads it: one line a paragraph, entities read back.
QStringList linhasChance(const QString &html)
{
    // The order of these steps matters. Line breaks become blanks first, because "." does not
    // match one and the head could not be cut otherwise, and because after that the only breaks
    // are paragraph ends. Entities are read back once the tags are gone, or a name typed with tags
    // would lose them. The ampersand comes last, so that an escaped entity is not read twice.
    QString t = html;
    t.replace(QRegularExpression(QStringLiteral("[\\r\\n]+")), QStringLiteral(" "));
    t.remove(QRegularExpression(QStringLiteral("<head>.*</head>")));
    t.replace(QRegularExpression(QStringLiteral("</p>")), QStringLiteral("\n"));
    t.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    t.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    t.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    t.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    t.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    t.replace(QStringLiteral("&#39;"), QStringLiteral("'"));
    t.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    QStringList r;
    for (QString l : t.split(QLatin1Char('\n'))) {
        l = l.simplified();
        if (!l.isEmpty())
            r << l;
    }
    return r;
}

class ChanceCombatePaginaTest : public ChanceCombateFonteTest {
protected:
    TEntradaChance ogro()
    {
        TEntradaChance e = criatura(entrada(1, "|2||BA|F|-1|0|1.50||1|"));
        e.qualidadesEspeciais = QStringLiteral("Visão no Escuro 18 m");
        return e;
    }
    static TPersonagemChance personagem(const QString &id, const QString &nome, const QString &resumo)
    {
        return {id, nome, resumo};
    }
    static QStringList comecando(const QStringList &linhas, const QString &inicio)
    {
        QStringList r;
        for (const QString &l : linhas)
            if (l.startsWith(inicio))
                r << l;
        return r;
    }
};

TEST_F(ChanceCombatePaginaTest, WithoutCharactersTheHeadingsStandAndThePartyNeverWins)
{
    // value(i) gives an empty text past the end, so a page that is too short fails the comparison
    // instead of reading outside the list.
    const QStringList l = linhasChance(ChanceVitoria(ogro(), fontes));
    EXPECT_EQ(l.value(0), QStringLiteral("Estatísticas Básicas"));
    EXPECT_EQ(l.value(1), QStringLiteral("Monstro: Ogro"));
    EXPECT_EQ(l.value(2), QStringLiteral("Defesas: PV: 29, CA: 16 T:8 S:16, Visão no Escuro 18 m"));
    EXPECT_EQ(l.value(3), QStringLiteral("Ataque Total: Clava Grande +7 1d10+7"));
    EXPECT_EQ(l.value(4), QStringLiteral("Personagens:"));
    EXPECT_EQ(l.value(5), QStringLiteral("1º Cenário: Luta Franca 1x1 de cada Jogador contra a Criatura, Sem uso de Habilidades."));
    EXPECT_EQ(l.value(6), QStringLiteral("2º Cenário: Todo Jogador contra a Criatura, Sem uso de Habilidades."));
    // 999 is what the page prints when the damage can never drop the target; with no characters
    // the party deals none.
    EXPECT_EQ(l.value(7), QStringLiteral("Jogadores: Demorariam entre 999 e 999 Rodadas para derrubar Ogro."));
    EXPECT_EQ(l.value(8), QStringLiteral("Ogro: Se Ogro focar em apenas um personagem neste tempo, ele poderia derrotar:"));
    EXPECT_TRUE(l.value(9).startsWith(QStringLiteral("Considerações: Estas Simulações"))) << l.value(9).toStdString();
    EXPECT_EQ(l.size(), 10);
    EXPECT_FALSE(Uteis::PaginaEmConstrucao());
}

TEST_F(ChanceCombatePaginaTest, OneAgainstOneThePartyAndWhoTheCreatureCouldDefeat)
{
    TEntradaChance e = ogro();
    // Base attack 11: three swords a round at +14/+9/+4 against CA 16.
    e.personagens << personagem("7", "Ayla",
                                QStringLiteral("<PV>16</PV><CA>18 T:12 S:16</CA><RM>12</RM><BBA>11</BBA><FOR>12</FOR><ATQ>") +
                                    entrada(1, "|1||BA|F|2|0|1.00||1|") + QStringLiteral("</ATQ>"))
                  << personagem("8", "Kael", QStringLiteral("<PV>60</PV><CA>25</CA>"))
                  << personagem("9", "Lina", QStringLiteral("<PV>40</PV><CA>30</CA><ATQ>") + entrada(1, "|7||1|F|0|0|1.00|||") +
                                                 QStringLiteral("</ATQ>"));
    const QStringList l = linhasChance(ChanceVitoria(e, fontes));
    EXPECT_TRUE(l.contains(QStringLiteral("Defesas: PV: 16, CA: 18 T:12 S:16, RM: 12")));
    // Ayla: 2 in the entry, Strength 12 for +1 and base attack 11 make 14, then 5 less each time.
    // Kael has no attacks and shows a dash. Lina's whip has no dice and no modifiers, so no damage
    // is written after +0.
    EXPECT_EQ(comecando(l, QStringLiteral("Melhor Ataque:")),
              (QStringList{"Melhor Ataque: Espada Longa +14/9/4 1d8+1", "Melhor Ataque: -", "Melhor Ataque: Chicote +0"}));
    // The ogre's 17 and 12 at 50 % (8.5, 8 a round; 6) against Ayla's 16 hit points.
    EXPECT_TRUE(l.contains(QStringLiteral("Ogro: Demoraria entre 2 e 3 Rodadas para derrubar Ayla.")));
    // 9 at 95 %, 70 %, 45 % (18.9) and 5 likewise (10.5, 10 a round) against the ogre's 29.
    EXPECT_TRUE(l.contains(QStringLiteral("Ayla: Demoraria entre 2 e 3 Rodadas para derrubar Ogro.")));
    EXPECT_TRUE(l.contains(QStringLiteral("Kael: Demoraria entre 999 e 999 Rodadas para derrubar Ogro.")));
    // Ayla is the only one who deals damage, so the party takes exactly as long as she does alone.
    EXPECT_TRUE(l.contains(QStringLiteral("Jogadores: Demorariam entre 2 e 3 Rodadas para derrubar Ogro.")));
    // Against CA 25 the ogre hits 15 %: 17 of it is 2.55, 3 a round, 20 rounds for Kael's 60.
    EXPECT_TRUE(l.contains(QStringLiteral("Ogro: Demoraria entre 20 e 30 Rodadas para derrubar Kael.")));
    // The party needs up to 3 rounds; Ayla falls in 2 to 3, Kael not before 20, so only she is
    // named.
    EXPECT_TRUE(l.contains(QStringLiteral("Ogro: Se Ogro focar em apenas um personagem neste tempo, ele poderia derrotar: Ayla")));
}

TEST_F(ChanceCombatePaginaTest, DamageReductionGivesFourScenariosNumbered1To4)
{
    TEntradaChance e = ogro();
    e.resumo += QStringLiteral("<RD>5/Mágica</RD>");
    e.personagens << personagem("7", "Ayla", QStringLiteral("<PV>30</PV><CA>18</CA>"));
    QStringList numeros;
    // Keeps the number and drops the first clause of each heading, which says who fights: "1º
    // Cenário: Luta Franca ..., Sem uso de Habilidades." would become "1º Cenário:Sem uso de
    // Habilidades."
    for (const QString &l : linhasChance(ChanceVitoria(e, fontes)))
        if (l.contains(QStringLiteral("º Cenário:")))
            numeros << l.section(QStringLiteral(": "), 0, 0) + QLatin1Char(':') + l.section(QStringLiteral(": "), 1).section(
                                                                                    QStringLiteral(", "), 1);
    EXPECT_EQ(numeros,
              (QStringList{"1º Cenário:Sem uso de Habilidades e NÃO Superando a Redução de Dano.",
                           "2º Cenário:Sem uso de Habilidades e Superando as Reduções de Dano.",
                           "3º Cenário:Sem uso de Habilidades e NÃO Superando a Redução de Dano.",
                           "4º Cenário:Sem uso de Habilidades e Superando a Redução de Dano."}));
}

TEST_F(ChanceCombatePaginaTest, SpecialAttacksGiveEachCharactersSaveChance)
{
    TEntradaChance e = ogro();
    e.ataquesEspeciais = QStringLiteral("Sopro de Fogo (CD 15, Reflexos reduz à metade), Veneno (Fortitude CD 14), "
                                        "Olhar (CD 9), Agarrar Aprimorado");
    // Each character has different values for the saves, so the number in brackets on the page
    // tells which save was used; a missing one counts as 0.
    e.personagens << personagem("7", "Ayla", QStringLiteral("<FRT>14</FRT><REF>3</REF><VON>-5</VON>"))
                  << personagem("8", "Kael", QStringLiteral("<REF>14</REF>"));
    const QStringList l = linhasChance(ChanceVitoria(e, fontes));
    EXPECT_TRUE(l.contains(QStringLiteral("Ataques Especiais de Ogro: Chance dos Jogadores Superarem a CD")));
    // The text is cut at its commas: the first piece holds the difficulty, not the save.
    EXPECT_TRUE(l.contains(QStringLiteral("Sopro de Fogo (CD 15: Ayla (-5): 5%, Kael (+0): 30%.")));
    // The piece names Fortitude, so Ayla rolls with 14 and is held at 95 %. Kael has none: 0
    // against 14 leaves seven faces, 35 %.
    EXPECT_TRUE(l.contains(QStringLiteral("Veneno (Fortitude CD 14): Ayla (+14): 95%, Kael (+0): 35%.")));
    // No save is named, so Will is used, -5 for Ayla: she needs a 14, seven faces.
    EXPECT_TRUE(l.contains(QStringLiteral("Olhar (CD 9): Ayla (-5): 35%, Kael (+0): 60%.")));
    EXPECT_TRUE(comecando(l, QStringLiteral("Agarrar")).isEmpty());

    // Without a comma the save stays in the same piece as the difficulty, and Reflexos, 3 and 14,
    // replaces Will.
    e.ataquesEspeciais = QStringLiteral("Sopro de Fogo CD 15 Reflexos");
    EXPECT_TRUE(linhasChance(ChanceVitoria(e, fontes))
                    .contains(QStringLiteral("Sopro de Fogo CD 15 Reflexos: Ayla (+3): 45%, Kael (+14): 95%.")));
}

TEST_F(ChanceCombatePaginaTest, NamesAndTextsFromUsersAreShownAsText)
{
    TEntradaChance e = ogro();
    e.nome = QStringLiteral("Ogro <i>Rei</i>");
    e.qualidadesEspeciais = QStringLiteral("<script>x</script>");
    e.personagens << personagem("7", "<b>Ayla</b>", QStringLiteral("<PV>30</PV><CA>18</CA><RD>5/<u>Prata</u></RD>"));
    const QString html = ChanceVitoria(e, fontes);
    EXPECT_FALSE(html.contains(QStringLiteral("<b>Ayla")));
    EXPECT_FALSE(html.contains(QStringLiteral("<i>Rei")));
    EXPECT_FALSE(html.contains(QStringLiteral("<script>")));
    EXPECT_FALSE(html.contains(QStringLiteral("<u>")));
    const QStringList l = linhasChance(html);
    EXPECT_TRUE(l.contains(QStringLiteral("<b>Ayla</b>"))) << l.join(QLatin1Char('\n')).toStdString();
    // The 5 before the slash counts as reduction: 17 at 50 % is 8.5, less 5 is 3.5, rounded to 4 a
    // round, 8 rounds for 30. On average 12 at 50 % is 6, less 5 leaves 1, so 30 rounds.
    EXPECT_TRUE(l.contains(QStringLiteral("Ogro <i>Rei</i>: Demoraria entre 8 e 30 Rodadas para derrubar <b>Ayla</b>.")));
    // The report's own labels stay bold.
    EXPECT_TRUE(html.contains(QStringLiteral("<b>PV:</b>")));
    EXPECT_TRUE(html.contains(QStringLiteral("Rodadas para derrubar <b>&lt;b&gt;Ayla&lt;/b&gt;</b>.")));
}

TEST_F(ChanceCombatePaginaTest, AFailedReadLeavesNoPageUnderConstructionAndLowersTheFlag)
{
    TEntradaChance e = ogro();
    e.personagens << personagem("7", "Ayla", QStringLiteral("<ATQ>") + entrada(1, "|1||BA|F|2|0|1.00||1|") +
                                                 QStringLiteral("</ATQ>"));
    const TFontesChance boas = fontes;
    fontes.item = [](qint64) -> TRegistroCriatura { throw std::runtime_error("rules database gone"); };
    EXPECT_THROW(ChanceVitoria(e, fontes), std::runtime_error);
    EXPECT_FALSE(Uteis::PaginaEmConstrucao());

    // Raised by hand, so that finding it down afterwards shows that ChanceVitoriaAtual lowers it
    // even when an exception passes through.
    Sessao().vMontando = true;
    Sessao().vID_CMP = QStringLiteral("0");
    EstadoCriatura().resumo = e.resumo;
    EXPECT_THROW(ChanceVitoriaAtual(fontes), std::runtime_error);
    EXPECT_FALSE(Sessao().vMontando);
    Sessao().vMontando = true;
    EXPECT_NO_THROW(ChanceVitoriaAtual(boas));
    EXPECT_FALSE(Sessao().vMontando);
    // The fixture has no TearDown, so the state is emptied here to keep the ogre out of later
    // tests.
    EstadoCriatura() = TEstadoCriatura();
}

}
}
