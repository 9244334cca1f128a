// What an ally gains by its master's level and its final figures: kind features, summoning
// feats, class levels, feats, saves.
#include "AliadosFixture.h"

#include "Beneficios.h"
#include "EstadoPersonagem.h"
#include "Listas.h"
#include "PassosCriatura.h"
#include "RecursosAliado.h"
#include "Tags.h"

#include <QSet>

namespace {

// A test here sets up the master, chooses a creature with escolhe, runs MontaMON and then reads
// the shared state that the build filled in. The order matters: the master has to be complete
// before the build, and hand-made changes to the feat table go between the choice and the build.
class RecursosAliadoTest : public AliadosBase {
protected:
    // The builder holds pointers to mestre and ativos, so a value changed in mestre between two
    // builds reaches the next MontaMON without a new choice.
    TMontaAliado monta{form, &mestre, &ativos};

    // Replaces the whole class list but leaves the master's level, base attack and saves alone; a
    // test that depends on those sets them itself. The braces hold class id, class level, kind of
    // spellcasting ("A" arcane, "D" divine) and spellcasting level.
    void classes(const QVector<TClasseMestre> &c) { mestre.m.classes = c; }
    // Rows without an id are gaps and are skipped, so the result shows the order of the features
    // but not the row each one stands in. Tests that care about the row read
    // monta.entrada.talentos directly.
    QStringList ids() const
    {
        QStringList r;
        for (const QStringList &l : monta.entrada.talentos)
            if (!l.value(0).isEmpty())
                r << l.value(0);
        return r;
    }
    QStringList nomes() const
    {
        QStringList r;
        for (const QStringList &l : monta.entrada.talentos)
            if (!l.value(0).isEmpty())
                r << l.value(1);
        return r;
    }
    // Sums the armour effects held under the key of the ally built last, so it has a meaning only
    // after MontaMON. What the creature brings by itself under that key is part of the sum, which
    // is why some expectations below are written as two terms.
    int armadura() const
    {
        return Uteis::SumBenefits(QStringLiteral("<CA>"), QStringLiteral("1"), EstadoAliado().chave, QStringLiteral("M"));
    }
    // A reference into the shared state, not a snapshot: the next build changes what it shows.
    // Copy the figure first when two builds are to be compared.
    const TValoresAliado &v() const { return EstadoAliado().v; }
};

// Arcane levels of different classes add up: 3 + 2 make a familiar of level 5. The armour expected
// is (level + 1) / 2 in whole numbers, so 1, 3 and 7 at levels 1, 5 and 13, and Intelligence is 5
// more than that: 6, 8 and 12. Without an arcane level the creature keeps the Intelligence 2 it
// was given and gains nothing.
TEST_F(RecursosAliadoTest, FamiliarByTheMastersArcaneLevels)
{
    const QStringList cinco{"1187", "1790", "1638", "2469", "1635"};
    struct Caso {
        QVector<TClasseMestre> classes;
        QStringList recursos;
        int inteligencia;
        int armadura;
    } casos[] = {
        {{}, {}, 2, 0},
        {{{"2", 5, "D", 5}}, {}, 2, 0},   // divine levels do not count
        {{{"1", 3, "A", 3}, {"3", 2, "A", 2}}, cinco, 8, 3},
        {{{"1", 1, "A", 1}}, {"1187", "1790", "1638"}, 6, 1},
        {{{"1", 13, "A", 13}}, cinco + QStringList{"2470", "2471"}, 12, 7},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.recursos.join(',').toStdString());
        classes(c.classes);
        escolhe(monta, 12, QStringLiteral("Familiar"));
        // The scores go in the order Strength, Dexterity, Constitution, Intelligence, Wisdom,
        // Charisma, so atributos[3] below starts from the "2" passed here.
        monta.MontaMON(argumentos(QStringLiteral("1"), {}, {"3", "15", "10", "2", "12", "7"}));
        EXPECT_EQ(ids(), c.recursos);
        EXPECT_EQ(v().atributos[3], c.inteligencia);
        EXPECT_EQ(armadura(), c.armadura);
    }
}

// One case for each side of the comparison. At level 12 the formula gives 17, below the 20 of
// creature 14, so 20 stays; at level 16 it gives 21, which creature 12 takes. The last check makes
// sure the creature's state carries the same figure as the ally's.
TEST_F(RecursosAliadoTest, AFamiliarsSpellResistanceIsTheBetterOfItsOwnAndLevelPlusFive)
{
    classes({{"1", 12, "A", 12}});
    escolhe(monta, 14, QStringLiteral("Familiar"));
    monta.MontaMON(argumentos(QStringLiteral("1")));
    EXPECT_EQ(v().rm, 20);
    classes({{"1", 16, "A", 16}});
    escolhe(monta, 12, QStringLiteral("Familiar"));
    monta.MontaMON(argumentos(QStringLiteral("1")));
    EXPECT_EQ(v().rm, 21);
    EXPECT_EQ(EstadoCriatura().rm, 21);
}

TEST_F(RecursosAliadoTest, AFamiliarKeepsItsOwnBaseAttackAndSavesWhereItsMastersAreNotBetter)
{
    // The level, base attack and saves are set by hand because classes() touches none of them.
    // With scores of 10 no modifier enters, so the saves compared are pure base saves, each chosen
    // by itself: 2, 2, 0 against 1, 1, 4 gives 2, 2, 4. The base attack of 2.5 counts as 2.
    classes({{"1", 5, "A", 5}});
    mestre.m.nivel = 5;
    mestre.m.bba = 2.5;
    mestre.m.salvas = {1.0, 1.0, 4.0};
    escolhe(monta, 12, QStringLiteral("Familiar"));
    monta.MontaMON(argumentos(QStringLiteral("1"), {}, {"10", "10", "10", "2", "10", "10"}));
    // The cat's own die (codes 12, 12, 0) gives 2, 2, 0 and no attack; the master's Will and
    // base attack are better. The magical beast of five dice would have had 5 and 4, 4, 1.
    EXPECT_EQ(CriaturaRegras().bba, 2);
    EXPECT_EQ(v().salvas, (std::array<int, 3>{2, 2, 4}));
    // Only the master changes here. The second build has to read him again instead of keeping the
    // 2 from the first.
    mestre.m.bba = 7;
    monta.MontaMON(argumentos(QStringLiteral("1"), {}, {"10", "10", "10", "2", "10", "10"}));
    EXPECT_EQ(CriaturaRegras().bba, 7);
}

// Class 4 counts in full and class 11 by half, rounded down: 4 / 2 + 1 = 3 reaches the first step.
// That step gives 2 dice, 1 point of Strength and Dexterity and 2 of armour; a druid 9 has three
// such steps, so 2 + 6 dice and Strength 13 + 3. The source decides too: the same druid 9 gives
// nothing to the companions of the other two sources, and class 999 counts for nothing.
TEST_F(RecursosAliadoTest, AnimalCompanionByTheDruidTypeLevels)
{
    struct Caso {
        QVector<TClasseMestre> classes;
        const char *fonte;
        int dv;
        int forca;
        int ca;
        QStringList recursos;
        int truques;
    } casos[] = {
        {{{"11", 4, "", 0}, {"4", 1, "D", 1}}, "Companheiro Animal", 4, 14, 2 + 2, {"2473", "1790", "72"}, 2},
        {{{"11", 5, "", 0}}, "Companheiro Animal", 2, 13, 2, {"2473", "1790"}, 1},   // half of 5 is 2
        {{{"101", 1, "", 0}}, "Companheiro Animal", 4, 14, 2 + 2, {"2473", "1790", "72"}, 2},
        {{{"4", 9, "D", 9}}, "Companheiro Animal", 8, 16, 2 + 6, {"2473", "1790", "72", "2474", "81"}, 4},
        {{{"4", 9, "D", 9}}, "Companheiro Energon", 2, 13, 2, {}, 0},
        {{{"4", 9, "D", 9}}, "Servos Mephit", 2, 13, 2, {}, 0},
        {{{"999", 9, "", 0}}, "Companheiro Animal", 2, 13, 2, {}, 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.fonte + (" " + c.recursos.join(',')).toStdString());
        classes(c.classes);
        escolhe(monta, 11, QStringLiteral("Companheiro"), QLatin1String(c.fonte));
        monta.MontaMON(argumentos(QStringLiteral("2"), {}, {"13", "15", "15", "2", "12", "6"}));
        EXPECT_EQ(v().textoDv, QString::number(c.dv));
        EXPECT_EQ(v().atributos[0], c.forca);
        // Dexterity starts at 15 against Strength's 13 and grows by the same amount, so it stays 2
        // above in each case.
        EXPECT_EQ(v().atributos[1], c.forca + 2);
        EXPECT_EQ(armadura(), c.ca);
        EXPECT_EQ(ids(), c.recursos);
        EXPECT_EQ(v().truques, c.truques);
        // An animal companion stays an animal: its die, attack and saves for all its dice.
        EXPECT_EQ(v().tipo, QStringLiteral("Animal"));
        EXPECT_EQ(v().dado, QStringLiteral("d8"));
        // Whole-number divisions: 4 dice give attack 3, 8 dice give 6. In the save below, dice / 2
        // + 2 is the good progression and the last 2 is the modifier of Constitution 15, which the
        // growth does not raise; 8 dice give 4 + 2 + 2 = 8.
        EXPECT_EQ(CriaturaRegras().bba, c.dv * 3 / 4);
        EXPECT_EQ(v().salvas[0], c.dv / 2 + 2 + 2);
    }
    // The state is still that of the last case, class 999, so there must be no feature names at
    // all. The druid 6 built next shows that the name column is filled along with the ids.
    EXPECT_EQ(nomes(), QStringList());
    classes({{"4", 6, "D", 6}});
    escolhe(monta, 11, QStringLiteral("Companheiro"), QStringLiteral("Companheiro Animal"));
    monta.MontaMON(argumentos(QStringLiteral("2")));
    EXPECT_TRUE(nomes().contains(QStringLiteral("Devoção")));
}

// The SRD's animal companion table: bonus tricks by the effective druid level.
TEST(TruquesAliadoTest, BonusTricksByTheEffectiveDruidLevel)
{
    // From level 1 on the figure is level / 3 + 1 in whole numbers: 5 gives 2 and 6 gives 3. The
    // ends are the special cases: zero or a negative level gives no trick, and 23 stays at the 7
    // of level 20 where the formula would give 8. A negative level can arise once a list's
    // reduction is taken off.
    const std::pair<int, int> casos[] = {{-2, 0}, {0, 0}, {1, 1}, {2, 1}, {3, 2}, {5, 2}, {6, 3}, {8, 3}, {9, 4},
                                         {11, 4}, {12, 5}, {14, 5}, {15, 6}, {17, 6}, {18, 7}, {20, 7}, {23, 7}};
    for (const auto &[nivel, truques] : casos)
        EXPECT_EQ(TruquesAdicionais(nivel), truques) << nivel;
}

TEST_F(RecursosAliadoTest, ACompanionFromAnAlternativeListGrowsAsADruidOfLowerLevel)
{
    // Each list above the first counts 3 druid levels fewer; a creature on no list none.
    for (const auto &[id, reducao] : {std::pair{"490", 0}, std::pair{"18", 3}, std::pair{"15", 6}, std::pair{"16", 9},
                                      std::pair{"23", 12}, std::pair{"21", 15}, std::pair{"11", 0}, std::pair{"", 0}})
        EXPECT_EQ(ReducaoCompanheiro(QLatin1String(id)), reducao) << id;

    // Creature 15 is on the list of druid level 7: a druid 9 raises it as a druid 3 (2 more
    // dice, +1 Strength and Dexterity, evasion), not as a druid 9.
    classes({{"4", 9, "D", 9}});
    escolhe(monta, 15, QStringLiteral("Companheiro"), QStringLiteral("Companheiro Animal"));
    monta.MontaMON(argumentos(QStringLiteral("3"), {}, {"13", "15", "15", "2", "12", "6"}));
    EXPECT_EQ(v().textoDv, QStringLiteral("5"));
    EXPECT_EQ(v().atributos[0], 14);
    EXPECT_EQ(v().atributos[1], 16);
    EXPECT_EQ(ids(), (QStringList{"2473", "1790", "72"}));
    EXPECT_EQ(v().truques, 2);
    // Another source of companions counts the whole level.
    escolhe(monta, 15, QStringLiteral("Companheiro"), QStringLiteral("Companheiro Bestial"));
    monta.MontaMON(argumentos(QStringLiteral("3"), {}, {"13", "15", "15", "2", "12", "6"}));
    // Its own 3 dice and the full 6 of a druid 9; with the reduction of 6 levels it had 3 + 2.
    EXPECT_EQ(v().textoDv, QStringLiteral("9"));
}

TEST_F(RecursosAliadoTest, AFeatureAlreadyInTheTableIsNotAddedAgain)
{
    classes({{"4", 3, "D", 3}});
    escolhe(monta, 11, QStringLiteral("Companheiro"), QStringLiteral("Companheiro Animal"));
    // The row is put in after the choice and before the build, as if the creature had brought the
    // feature itself. A druid 3 would add 72 as well; the match is by id, so the row keeps its
    // place and its third column, and only 2473 and 1790 are appended.
    monta.entrada.talentos[0] = {QStringLiteral("72"), QStringLiteral("Evasão"), QStringLiteral("da criatura")};
    monta.MontaMON(argumentos(QStringLiteral("2")));
    EXPECT_EQ(ids(), (QStringList{"72", "2473", "1790"}));
    EXPECT_EQ(monta.entrada.talentos[0].value(2), QStringLiteral("da criatura"));
}

TEST_F(RecursosAliadoTest, MephitServantsGetTheFamiliarsAndTheirOwnFeaturesOnce)
{
    // Two sources of growth meet in one ally: arcane levels for the familiar and class 117 for the
    // servants. Features of both are joined without repeating an id, while armour takes the higher
    // of the two figures instead of their sum. Strength 3 becomes 5 through the servants' part.
    classes({{"1", 5, "A", 5}, {"117", 3, "", 0}});
    escolhe(monta, 12, QStringLiteral("Familiar"), QStringLiteral("Servos Mephit"));
    monta.MontaMON(argumentos(QStringLiteral("1"), {}, {"3", "15", "10", "2", "12", "7"}));
    EXPECT_EQ(ids(), (QStringList{"1187", "1790", "1638", "2469", "1635", "1633", "2475"}));
    EXPECT_EQ(v().textoDv, QStringLiteral("7"));   // the master's level, then 2 more
    EXPECT_EQ(v().atributos[0], 5);
    EXPECT_EQ(armadura(), 3);   // the familiar's 3 beats the servants' 2

    classes({{"117", 9, "", 0}});
    // As a controlled creature the ally has no familiar's part, so only the nine levels of class
    // 117 act: from 4 dice and Strength 21 to 16 and 28. The armour is the creature's 5 with 6 on
    // top.
    escolhe(monta, 10, QStringLiteral("Controle"), QStringLiteral("Servos Mephit"));
    monta.MontaMON(argumentos(QStringLiteral("4")));
    EXPECT_EQ(v().textoDv, QStringLiteral("16"));
    EXPECT_EQ(v().atributos[0], 28);
    EXPECT_EQ(armadura(), 5 + 6);
}

// The level counted is that of class 10 itself; its spellcasting level is 0 in each case. Level 4
// leaves the mount as it was given: 3 dice, Strength 18, Intelligence 2. From level 5 on each row
// of the table adds 2 dice, 1 Strength, 1 Intelligence and 2 armour to the one before. Spell
// resistance comes only in the last row, as level + 5: 15 + 5 = 20.
TEST_F(RecursosAliadoTest, SpecialMountFromTheFifthLevelOn)
{
    struct Caso {
        int nivel;
        int dv, forca, inteligencia, ca;
        int recursos;
        int rm;
    } casos[] = {
        {4, 3, 18, 2, 0, 0, 0},
        {5, 5, 19, 6, 4, 4, 0},
        {8, 7, 20, 7, 6, 5, 0},
        {11, 9, 21, 8, 8, 6, 0},
        {15, 11, 22, 9, 10, 6, 20},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nivel);
        classes({{"10", c.nivel, "D", 0}});
        escolhe(monta, 15, QStringLiteral("Montaria"), QStringLiteral("Montaria Especial"));
        monta.MontaMON(argumentos(QStringLiteral("3"), {}, {"18", "13", "17", "2", "13", "6"}));
        EXPECT_EQ(v().textoDv, QString::number(c.dv));
        EXPECT_EQ(v().atributos[0], c.forca);
        EXPECT_EQ(v().atributos[3], c.inteligencia);
        EXPECT_EQ(armadura(), c.ca);
        EXPECT_EQ(ids().size(), c.recursos);
        EXPECT_EQ(v().rm, c.rm);
    }
    // Reads the mount of level 15, the last one built; the loop above compares only how many
    // features there are.
    EXPECT_EQ(ids().mid(0, 4), (QStringList{"1638", "1187", "1790", "1633"}));
}

TEST_F(RecursosAliadoTest, SummoningFeatsOnASummonedCreature)
{
    // The blank after the first comma belongs to the test: the ids must be recognised with or
    // without it. Together the feats give 4 Strength, 4 Constitution and one die. The die shows in
    // dvRaciais, 4 + 1 = 5, while the text of the dice stays "4".
    mestre.m.talentos = QStringLiteral("12, 258,333");
    escolhe(monta, 10, QStringLiteral("Invocação"));
    monta.MontaMON(argumentos(QStringLiteral("4")));
    EXPECT_EQ(v().textoDv, QStringLiteral("4"));
    EXPECT_EQ(EstadoCriatura().dvRaciais, 5);
    EXPECT_EQ(v().atributos[0], 25);
    EXPECT_EQ(v().atributos[2], 19);
    // The key is made of the kind's prefix and the creature's id, so a summoned creature 10 is
    // under "Inv_10_7" and a controlled one under "Con_10_7". At least one effect under it must
    // name the creature, MON_10, as its origin.
    bool mon = false;
    for (const QString &l : contribuicoes(QStringLiteral("Inv_10_7")))
        mon = mon || l.contains(QStringLiteral(" MON_10 "));
    EXPECT_TRUE(mon) << contribuicoes(QStringLiteral("Inv_10_7")).join(';').toStdString();

    // Not a summon: the feats do nothing. A shadow gains four more dice from feat 1353.
    escolhe(monta, 10, QStringLiteral("Controle"));
    monta.MontaMON(argumentos(QStringLiteral("4")));
    EXPECT_EQ(v().atributos[0], 21);
    mestre.m.talentos = QStringLiteral("1353");
    escolhe(monta, 16, QStringLiteral("Invocação"));
    monta.MontaMON(argumentos(QStringLiteral("3"), {}, {"10", "14", "0", "6", "12", "15"}));
    EXPECT_EQ(EstadoCriatura().dvRaciais, 7);
}

TEST_F(RecursosAliadoTest, BaseSavesByCodesAndTheClasssOwnProgressions)
{
    // Six dice, codes 12, 0, 0, no modifiers.
    escolhe(monta, 10, QStringLiteral("Controle"));
    // Code 12 is the good progression, dice / 2 + 2, and code 0 the poor one, dice / 3: six dice
    // give 5, 2, 2.
    monta.MontaMON(argumentos(QStringLiteral("6"), {}, {"10", "10", "10", "10", "10", "10"}));
    EXPECT_EQ(v().salvas, (std::array<int, 3>{5, 2, 2}));

    // Three racial dice with codes 0, 0, 12 and four class levels.
    const QStringList pontos{"10", "10", "0", "10", "10", "10"};
    escolhe(monta, 16, QStringLiteral("Controle"), {}, 30);
    // The 7 is the total of racial dice and class levels, so 3 racial dice leave 4 levels for
    // class 30. Each part is rounded by its own progression before the two are added: Will is 3 /
    // 2 + 2 = 3 and 4 / 3 = 1, so 4, where seven dice on the good progression would give 5.
    monta.MontaMON(argumentos(QStringLiteral("7"), {}, pontos));
    EXPECT_EQ(v().salvas, (std::array<int, 3>{1 + 1, 1 + 1, 3 + 1}));
    EXPECT_TRUE(v().nome.endsWith(QStringLiteral(" Plebeu de 4º Nível")));

    // A class with a good Fortitude: the same as the bestiary gives that classed creature.
    escolhe(monta, 16, QStringLiteral("Controle"), {}, 5);
    monta.MontaMON(argumentos(QStringLiteral("7"), {}, pontos));
    const std::array<int, 3> aliado = v().salvas;
    EXPECT_EQ(aliado, (std::array<int, 3>{1 + 4, 1 + 1, 3 + 1}));

    // The same creature and class go through the bestiary's builder. Here the class level is given
    // apart, in painel.nivel, and qtdDv holds the 3 racial dice alone, unlike the total of 7
    // passed to the ally's build.
    PainelAliadosModelo painel;
    painel.nivel = QStringLiteral("4");
    PaginaAliadosModelo pagina;
    Criaturas::TPassosCriatura passos(painel);
    TMontaCriatura bestiario(painel, pagina, &passos);
    // The ally's build left its own figures in this shared state. It is emptied first and the two
    // records are loaded afterwards; in the other order the reset would wipe them.
    EstadoCriatura() = TEstadoCriatura();
    EstadoCriatura().registro = linha(QStringLiteral("SELECT * FROM monstro WHERE ID = ?"), 16);
    EstadoCriatura().registroClasse = linha(QStringLiteral("SELECT * FROM classe WHERE ID = ?"), 5);
    TArgumentosCriatura c;
    c.qtdDv = QStringLiteral("3");
    for (int i = 0; i < 6; ++i)
        c.atributos[i] = pontos[i];
    bestiario.MontaMON(c);
    const QString r = EstadoCriatura().resumo;
    EXPECT_EQ((std::array<int, 3>{Uteis::GetTag(r, QStringLiteral("FRT")).toInt(), Uteis::GetTag(r, QStringLiteral("REF")).toInt(),
                                  Uteis::GetTag(r, QStringLiteral("VON")).toInt()}),
              aliado);
}

TEST_F(RecursosAliadoTest, TheAllysOwnBenefitsCountInItsScoresAndSaves)
{
    // The effects are stored before the creature is even chosen, under the key its build will
    // have. They must survive the build and be counted by it: Strength 21 + 4 = 25, so a modifier
    // of 7, in the creature's rules as well as in the ally's figures.
    Uteis::SetBEN(QStringLiteral("<FOR>"), QStringLiteral("1"), QStringLiteral("BC"), QStringLiteral("MOR"), QStringLiteral("4"),
                  QStringLiteral("M"), QStringLiteral("AÇA_2"), QStringLiteral("Con_10_7"), 0);
    Uteis::SetBEN(QStringLiteral("<VON>"), QStringLiteral("1"), QStringLiteral("BC"), QStringLiteral("MOR"), QStringLiteral("1"),
                  QStringLiteral("M"), QStringLiteral("AÇA_2"), QStringLiteral("Con_10_7"), 0);
    escolhe(monta, 10, QStringLiteral("Controle"));
    monta.MontaMON(argumentos(QStringLiteral("4"), {}, {"21", "8", "15", "6", "10", "7"}));
    EXPECT_EQ(v().atributos[0], 25);
    EXPECT_EQ(CriaturaRegras().modificadores[0], 7);
    EXPECT_EQ(CriaturaRegras().atributos[0], 25);
    // 4 dice, codes 12, 0, 0: 4, 1, 1; Constitution +2, Dexterity -1, Will +1 from the effect.
    EXPECT_EQ(v().salvas, (std::array<int, 3>{6, 0, 2}));
}

TEST_F(RecursosAliadoTest, ASpecialMountTakesTheHigherBaseSaveAndItsOwnModifiers)
{
    // The master's Constitution modifier differs from the mount's +3 so that a mix-up would show.
    // The mount's own base is 4 / 2 + 2 = 4. A master's 5 beats it, 5 + 3 = 8; his 3 does not, 4 +
    // 3 = 7; his 5.9 counts as 5, so 8 again.
    mestre.m.modCon = 2;
    for (const auto &[base, fortitude] : {std::pair{5.0, 8}, std::pair{3.0, 7}, std::pair{5.9, 8}}) {
        SCOPED_TRACE(base);
        mestre.m.salvas = {base, 0, 0};
        escolhe(monta, 15, QStringLiteral("Montaria"), QStringLiteral("Montaria Especial"));
        monta.MontaMON(argumentos(QStringLiteral("4"), {}, {"18", "13", "17", "2", "13", "6"}));
        EXPECT_EQ(v().salvas[0], fortitude);
    }
    // Not a special mount: its own save.
    escolhe(monta, 15, QStringLiteral("Montaria"), QStringLiteral("Montaria"));
    // The master's 5.9 is still in place, yet an ordinary mount ignores it: 4 + 3 = 7.
    monta.MontaMON(argumentos(QStringLiteral("4"), {}, {"18", "13", "17", "2", "13", "6"}));
    EXPECT_EQ(v().salvas[0], 7);
}

TEST_F(RecursosAliadoTest, FeatRowsAndTheFeatIdList)
{
    escolhe(monta, 10, QStringLiteral("Controle"));
    // The rows are out of order and leave gaps, but the id list comes out ascending. The id in row
    // 4 is not wholly a number, so it stays out of the list.
    monta.entrada.talentos[0] = {QStringLiteral("101"), QStringLiteral("Prontidão"), QString()};
    monta.entrada.talentos[3] = {QStringLiteral("100"), QStringLiteral("Vitalidade"), QString()};
    monta.entrada.talentos[4] = {QStringLiteral("7 or 1=1"), QStringLiteral("?"), QString()};
    monta.MontaMON(argumentos(QStringLiteral("4")));
    EXPECT_EQ(EstadoAliado().listaTalentos, QStringLiteral("100,101"));
    EXPECT_EQ(EstadoCriatura().listaTalentos, QStringLiteral("100,101"));
    const QStringList linhas = contribuicoes(QStringLiteral("Con_10_7"));
    // The blanks around the origin make the filter match that origin whole. Feat 101 is on the
    // list and still has no row here: a feat can be listed without contributing an effect.
    EXPECT_TRUE(linhas.filter(QStringLiteral(" TAL_100 ")).size() == 1) << linhas.join(';').toStdString();
    EXPECT_TRUE(linhas.filter(QStringLiteral(" TAL_101 ")).isEmpty());
    // A feat removed from the table takes its rows with it at the next build.
    monta.entrada.talentos[3] = {QString(), QString(), QString()};
    monta.MontaMON(argumentos(QStringLiteral("4")));
    EXPECT_TRUE(contribuicoes(QStringLiteral("Con_10_7")).filter(QStringLiteral(" TAL_100 ")).isEmpty());
    EXPECT_EQ(EstadoAliado().listaTalentos, QStringLiteral("101"));
}

// Epic Prowess taken twice counts twice, each time under its own origin; feat 100 (this
// fixture's id, none of the stacking feats) twice stands once.
TEST_F(RecursosAliadoTest, AStackingFeatTakenTwiceCountsTwiceAndAnyOtherOnce)
{
    escolhe(monta, 10, QStringLiteral("Controle"));
    // The two feats are interleaved, so a repeat has to be found anywhere in the table, not just
    // in the next row. The id list holds each id once in numeric order: 63 comes before 100, which
    // a comparison as text would turn round.
    for (int i : {0, 2})
        monta.entrada.talentos[i] = {QStringLiteral("63"), QStringLiteral("Proeza Épica"), QString()};
    for (int i : {1, 3})
        monta.entrada.talentos[i] = {QStringLiteral("100"), QStringLiteral("Vitalidade"), QString()};
    monta.MontaMON(argumentos(QStringLiteral("4")));
    EXPECT_EQ(EstadoAliado().listaTalentos, QStringLiteral("63,100"));
    const QStringList linhas = contribuicoes(QStringLiteral("Con_10_7"));
    EXPECT_FALSE(linhas.filter(QStringLiteral(" TAL_63 ")).isEmpty()) << linhas.join(';').toStdString();
    // The second taking repeats the rows of the first under the origin with a "+" added, so both
    // must have the same number of rows. A "++" would mean a third taking.
    EXPECT_EQ(linhas.filter(QStringLiteral(" TAL_63+ ")).size(), linhas.filter(QStringLiteral(" TAL_63 ")).size())
        << linhas.join(';').toStdString();
    EXPECT_TRUE(linhas.filter(QStringLiteral(" TAL_63++ ")).isEmpty());
    EXPECT_EQ(linhas.filter(QStringLiteral(" TAL_100 ")).size(), 1) << linhas.join(';').toStdString();
    EXPECT_TRUE(linhas.filter(QStringLiteral(" TAL_100+ ")).isEmpty());
}

TEST_F(RecursosAliadoTest, ClassFeatsWithTheirDetails)
{
    // The ogre has 4 racial dice, so a total of 7 leaves 3 levels in class 5: the rows of levels 1
    // to 3 apply and that of level 9 does not. The insert gives only ids, so the names expected
    // below must be looked up. The third column joins description, bonus and uses per day: "1" in
    // TAL_DIA becomes "1/dia", and an empty description leaves the bonus alone.
    banco->ExecDD(QStringLiteral("insert into classe_niv_tal (ID, ID_CLA, NIVEL, ID_TAL, TAL_DIA, TAL_DESC, TAL_BONUS) values "
                                 "(1, 5, 1, 102, '1', '+$ For e +$ Con', 2), (2, 5, 2, 103, '', '', 1),"
                                 "(3, 5, 3, 72, '', 'Reflexos', NULL), (4, 5, 9, 81, '', '', NULL)"));
    escolhe(monta, 10, QStringLiteral("Controle"), {}, 5);
    monta.MontaMON(argumentos(QStringLiteral("7")));
    EXPECT_EQ(ids(), (QStringList{"102", "103", "72"}));
    ASSERT_GE(monta.entrada.talentos.size(), 3);
    EXPECT_EQ(monta.entrada.talentos[0], (QStringList{"102", "Fúria", "+2 For e +$ Con 1/dia"}));
    EXPECT_EQ(monta.entrada.talentos[1], (QStringList{"103", "Esquiva Sobrenatural", "1"}));
    EXPECT_EQ(monta.entrada.talentos[2], (QStringList{"72", "Evasão", "Reflexos"}));
    EXPECT_EQ(v().nome, QStringLiteral("Ogro Bárbaro de 3º Nível"));
    EXPECT_EQ(EstadoAliado().listaTalentos, QStringLiteral("72,102,103"));
}

TEST_F(RecursosAliadoTest, AFullTableWithGapsGrowsWithoutOverwriting)
{
    // 48 feats with two gaps, then six class feats and six companion features.
    escolhe(monta, 11, QStringLiteral("Companheiro"), QStringLiteral("Companheiro Animal"), 30);
    QVector<QStringList> t;
    // Each filler row has an id of its own, so a row that was overwritten or doubled shows in the
    // counts below.
    for (int i = 0; i < 50; ++i)
        t << (i == 10 || i == 30 ? QStringList{QString(), QString(), QString()}
                                 : QStringList{QString::number(5000 + i), QStringLiteral("T%1").arg(i), QString()});
    monta.entrada.talentos = t;
    // The six class feats are all of level 1, so a single level in class 30 brings them. With the
    // six features for a druid 18 that makes 12 new rows for 2 gaps, and the table has to grow
    // beyond its 50 rows.
    QStringList insercoes;
    for (int i = 0; i < 6; ++i)
        insercoes << QStringLiteral("(%1, 30, 1, %2, '', '', NULL)").arg(i + 1).arg(6000 + i);
    banco->ExecDD(QStringLiteral("insert into classe_niv_tal (ID, ID_CLA, NIVEL, ID_TAL, TAL_DIA, TAL_DESC, TAL_BONUS) values ") +
                  insercoes.join(','));
    classes({{"4", 18, "D", 18}});
    monta.MontaMON(argumentos(QStringLiteral("3")));
    const QStringList todos = ids();
    // 48 + 6 + 6. The count shows that nothing was lost, the set that nothing came twice, and the
    // loop that the old feats are still in their own rows.
    EXPECT_EQ(todos.size(), 60);
    EXPECT_EQ(QSet<QString>(todos.begin(), todos.end()).size(), 60);
    for (int i = 0; i < 50; ++i)
        if (i != 10 && i != 30)
            EXPECT_EQ(monta.entrada.talentos[i].value(0), QString::number(5000 + i));
    EXPECT_EQ(EstadoAliado().listaTalentos.split(',').size(), 60);
    // The form's table is what the rest of the program reads.
    EXPECT_EQ(EstadoCriatura().talentos, monta.entrada.talentos);
}

}

namespace {

// The open character as the master: its class summary (the heading row left out), feats,
// race, base saves and modifiers.
TEST(MestrePersonagemTest, TheOpenCharacterIsTheMaster)
{
    // The master is read from the program's shared state, so the test fills that state directly
    // instead of opening a character.
    Sessao().vID_PER = QStringLiteral("9");
    TPersonagemRegras &r = PersonagemRegras();
    r.nivel = 7;
    r.bba = 5;
    r.modificadores = {1, 2, 3, 0, -1, 0};
    r.niveisClasse = {{"ID", "NV", "TipoConj", "NivelConj"}, {"8", "5", "A", "5"}, {"4", "2", "D", "2"}};
    TEstadoPersonagem &p = EstadoPersonagem();
    p.PerAllTal = QStringLiteral("12,258");
    p.nomeRaca = QStringLiteral("Elfo");
    p.baseFort = 2.5;
    p.baseRef = 1;
    p.baseVon = 5.5;
    const TMestreAliado m = TMestrePersonagem().Mestre();
    EXPECT_EQ(m.idPersonagem, QStringLiteral("9"));
    EXPECT_EQ(m.nivel, 7);
    ASSERT_EQ(m.classes.size(), 2);
    EXPECT_EQ(m.classes[0].id, QStringLiteral("8"));
    EXPECT_EQ(m.classes[0].tipoConj, QStringLiteral("A"));
    EXPECT_EQ(m.classes[0].nivelConj, 5);
    EXPECT_EQ(m.classes[1].nivel, 2);
    // The arcane class 8 counts for a familiar and class 4 for a companion, each leaving the
    // other's levels out.
    EXPECT_EQ(NivelFamiliar(m), 5);
    EXPECT_EQ(NivelCompanheiro(m), 2);
    EXPECT_EQ(m.talentos, QStringLiteral("12,258"));
    EXPECT_EQ(m.raca, QStringLiteral("Elfo"));
    // The fractions stay in the master's saves; they are dropped only when an ally is built from
    // them.
    EXPECT_EQ(m.salvas, (std::array<double, 3>{2.5, 1, 5.5}));
    EXPECT_EQ(m.bba, 5);
    EXPECT_EQ(m.modCon, 3);
    EXPECT_EQ(m.modDes, 2);
    EXPECT_EQ(m.modSab, -1);
    // Its maximum hit points, whether or not the sheet has summed them yet: a page opened
    // first sums the level table's points, Constitution by effective level and the points
    // kept (a familiar's half depends on it).
    TPontosVida &pv = EstadoBeneficios().pv;
    // The first row is the heading. The last column holds the points rolled: 4 + 3 + 2 + 4 + 1 + 8
    // + 5 = 27, and Constitution +3 over 7 effective levels adds 21.
    p.niveis = {{}, {"8", "1", "1", "Mago", "4"}, {"8", "2", "2", "Mago", "3"}, {"8", "3", "3", "Mago", "2"},
                {"8", "4", "4", "Mago", "4"}, {"8", "5", "5", "Mago", "1"}, {"4", "6", "1", "Druida", "8"},
                {"4", "7", "2", "Druida", "5"}};
    p.nivelEfetivo = 7;
    // A maximum already summed, 40, is taken as it stands. At 0 the sum is made here: 27 + 21 =
    // 48, with 3 + 2 kept points 53, and a deslocamentoNegativo of -1 takes 5 off, 43.
    const struct {
        int max, bf, tmp, negativos, esperado;
    } casos[] = {{40, 0, 0, 0, 40}, {0, 0, 0, 0, 27 + 21}, {0, 3, 2, 0, 27 + 21 + 5}, {0, 0, 0, -1, 27 + 21 - 5}};
    for (const auto &c : casos) {
        pv = TPontosVida();
        pv.PV_MAX = c.max;
        pv.PV_BF = c.bf;
        pv.PV_TMP = c.tmp;
        p.deslocamentoNegativo = c.negativos;
        EXPECT_EQ(TMestrePersonagem().Mestre().pvMaximo, c.esperado) << c.max << " " << c.bf << " " << c.negativos;
    }
    pv = TPontosVida();
    // These objects outlive the test, so they are emptied for whatever runs next.
    PersonagemRegras() = TPersonagemRegras();
    EstadoPersonagem() = TEstadoPersonagem();
    Sessao().vID_PER.clear();
}

}
