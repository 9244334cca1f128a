// The slot grid's rows: known, per day and cast today by class and circle.
#include "SlotsMagias.h"

#include "BancoMemoria.h"
#include "EstadoPersonagem.h"
#include "LeituraRegras.h"

#include <QFile>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Ten cells joined by "|", an empty one as "-".
QString linhaSlots(const std::array<QString, 10> &a)
{
    // An empty cell means the circle is not offered and "0" means it is offered with nothing in
    // it. The "-" keeps the two apart in the joined text.
    QStringList l;
    for (const QString &c : a)
        l << (c.isEmpty() ? QStringLiteral("-") : c);
    return l.join(u'|');
}

// Builds a level row whose list positions are the circles, so an empty first text skips circle 0.
// Cells past the end of a list stay empty. The index is not checked, so a list must not be longer
// than the ten circles.
Magias::TLinhaNivel nivelSlots(std::initializer_list<const char *> md, std::initializer_list<const char *> mc)
{
    Magias::TLinhaNivel n;
    n.existe = true;
    int i = 0;
    for (const char *v : md)
        n.md[i++] = v;
    i = 0;
    for (const char *v : mc)
        n.mc[i++] = v;
    return n;
}

// The same nc goes into both the class level and the casting level, so these tests do not tell the
// two columns apart.
QStringList classeSlots(const char *id, const char *tipo, const char *nc, const char *nome)
{
    QStringList l(ColResumoClasse::Colunas, QString());
    l[ColResumoClasse::ID] = id;
    l[ColResumoClasse::NV] = nc;
    l[ColResumoClasse::TipoConj] = tipo;
    l[ColResumoClasse::NivelConj] = nc;
    l[ColResumoClasse::Nome] = QString::fromUtf8(nome);
    return l;
}

QStringList talentoSlots(const char *id, const char *texto)
{
    QStringList l(ColTalento::Colunas, QString());
    l[ColTalento::Id] = id;
    l[ColTalento::Texto] = QString::fromUtf8(texto);
    return l;
}

TEST(SlotsMagias, KnownAndPerDayWithTheSheetsBonusSpells)
{
    // The bonus is applied to the known counts here, and a cell holding 3 is treated differently
    // from one holding 0 or -1.
    Magias::TEntradaSlots e;
    e.classe = 5;
    e.tipo = "A";
    e.nivel = 9;
    e.modificador = 3;
    // MC1 3 with +3 → 3; MC1 0 with +3 → 1; MC2 -1 → bonus + 1.
    EXPECT_EQ(linhaSlots(Magias::CalculaSlots(e, nivelSlots({}, {"", "3"})).conhecidas), "-|3|-|-|-|-|-|-|-|-");
    EXPECT_EQ(linhaSlots(Magias::CalculaSlots(e, nivelSlots({}, {"", "0", "-1"})).conhecidas), "-|1|2|-|-|-|-|-|-|-");
    // Doubling applies to the table's number and not to the bonus: 3 becomes 6, while 0 stays 0
    // and then gains its one bonus spell.
    e.dobraConhecidas = true;
    EXPECT_EQ(linhaSlots(Magias::CalculaSlots(e, nivelSlots({}, {"", "3", "0"})).conhecidas), "-|6|1|-|-|-|-|-|-|-");

    // MD1..MD6 = 1 with +1: 2, 1, 1, 1, 1, 1 (never below the table); MD0 never raised.
    e = {};
    e.classe = 5;
    e.modificador = 1;
    // Circles 0 to 6 have a table entry and are therefore listed; the cells after them stay empty
    // and set the highest circle at 6.
    const Magias::TSlots s = Magias::CalculaSlots(e, nivelSlots({"3", "1", "1", "1", "1", "1", "1"}, {}));
    EXPECT_EQ(linhaSlots(s.diarias), "3|2|1|1|1|1|1|-|-|-");
    EXPECT_EQ(s.circulos, (QStringList{"0", "1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(s.circuloMax, 6);
    // Even a modifier of +20 leaves circle 0 at the table's 3.
    e.modificador = 20;
    EXPECT_EQ(Magias::CalculaSlots(e, nivelSlots({"3"}, {})).diarias[0], "3");
    // Feat 715 adds one to the modifier of the class it names.
    e.modificador = 0;
    // +0 becomes +1, so circle 1 rises from 1 to 2 and circle 2 stays at 1. In the next case +3
    // becomes +4, and circles 1 and 2 gain one each.
    e.talentoClasse = true;
    EXPECT_EQ(linhaSlots(Magias::CalculaSlots(e, nivelSlots({"3", "1", "1"}, {})).diarias), "3|2|1|-|-|-|-|-|-|-");
    e.modificador = 3;
    EXPECT_EQ(linhaSlots(Magias::CalculaSlots(e, nivelSlots({"3", "1", "1"}, {})).diarias), "3|2|2|-|-|-|-|-|-|-");
}

TEST(SlotsMagias, ScoresReachCirclesAndCountBelowTen)
{
    Magias::TPersonagemSlots p;
    p.classes = {QStringList(), classeSlots("5", "A", "9", "Feiticeiro")};
    // Index 5 holds the score that a class with "Car" reads; the wizard test below uses index 3
    // for "Int".
    p.atributos[5] = 9;
    const Magias::TClasseMagia fei{5, "Feiticeiro", "Fei", "Arcanas", "5", "Car", "Car"};
    Magias::TEntradaSlots e = Magias::EntradaSlots(p, 5, fei, std::nullopt);
    EXPECT_EQ(e.modificador, -1); // floor, not toward zero
    EXPECT_EQ(e.nivel, 9);
    // Score 9 reaches no circle; 12 reaches circles 0 to 2.
    const Magias::TLinhaNivel n = nivelSlots({"6", "6", "4", "3"}, {"9", "5", "3", "0"});
    EXPECT_EQ(linhaSlots(Magias::CalculaSlots(e, n).diarias), "0|0|0|0|-|-|-|-|-|-");
    EXPECT_EQ(linhaSlots(Magias::CalculaSlots(e, n).conhecidas), "0|0|0|0|-|-|-|-|-|-");
    p.atributos[5] = 12;
    // The entry holds values worked out from the character, so it has to be built again after the
    // score changes.
    e = Magias::EntradaSlots(p, 5, fei, std::nullopt);
    EXPECT_EQ(linhaSlots(Magias::CalculaSlots(e, n).diarias), "6|7|4|0|-|-|-|-|-|-");
    // The tracker's scores replace the character's.
    p.rastreador = std::array<int, 3>{18, 18, 16};
    EXPECT_EQ(Magias::EntradaSlots(p, 5, fei, 4).modificador, 3);
}

TEST(SlotsMagias, DivineKnowsAllToItsLevelAndDomainsToItsHighestCircle)
{
    Magias::TEntradaSlots e;
    e.classe = 3;
    e.tipo = "D";
    e.nivel = 3;
    // Level 3 casts circles 0 to 2: circle 3 is not known yet (the sheet's row agrees).
    EXPECT_EQ(linhaSlots(Magias::CalculaSlots(e, nivelSlots({"4", "2", "1"}, {})).conhecidas), "T|T|T|-|-|-|-|-|-|-");
    // The highest domain circle equals half the level rounded up: level 12 reaches circle 6, level
    // 3 circle 2 and level 0 none. Circle 0 has no domain slot at any of these levels.
    const Magias::TSlots d12 = Magias::SlotsDominio(12);
    EXPECT_EQ(linhaSlots(d12.conhecidas), "-|T|T|T|T|T|T|-|-|-");
    EXPECT_EQ(linhaSlots(d12.diarias), "-|1|1|1|1|1|1|-|-|-");
    EXPECT_EQ(linhaSlots(Magias::SlotsDominio(3).diarias), "-|1|1|-|-|-|-|-|-|-");
    EXPECT_EQ(linhaSlots(Magias::SlotsDominio(0).diarias), "-|-|-|-|-|-|-|-|-|-");
}

TEST(SlotsMagias, WizardSpecialistFeat447AndCastToday)
{
    Magias::TPersonagemSlots p;
    p.classes = {QStringList(), classeSlots("8", "A", "5", "Mago")};
    p.atributos[3] = 16;
    // The starting score differs from the current 16 on purpose, so the known count below shows
    // which of the two was used.
    p.inteligenciaInicial = 15;
    p.escolaEspecial = "Evocação";
    p.listaTalentos = "12,447";
    // The feat rows carry the circle in brackets. "(3)" and "(3º)" both read 3, while "(x)" reads
    // 10, which lies beyond circles 0 to 9 and so adds no slot.
    p.talentos = {QStringList(), talentoSlots("447", "Magia Extra (3)"), talentoSlots("447", "Magia Extra (3º)"),
                  talentoSlots("447", "Magia Extra (x)"), talentoSlots("715", "Conjurador Prático (Mago)")};
    p.conjuradas = {1, 2, 0, 1, 0, 0, 0, 0, 0, 0};
    const Magias::TClasseMagia mago{8, "Mago", "Mag", "Arcanas", "8", "Int", "Int"};
    const Magias::TEntradaSlots e = Magias::EntradaSlots(p, 8, mago, std::nullopt);
    EXPECT_FALSE(e.talentoClasse); // 715 is not in the feat list
    EXPECT_EQ(e.circulosExtra, (QList<int>{3, 3, 10}));
    // Table value, bonus spell, specialist slot and feat 447 add up as follows: circle 0 is 4+1,
    // circle 1 is 3+1+1, circle 2 is 2+1+1 and circle 3 is 1+1+1+2. That gives 5, 5, 4, 5.
    const Magias::TSlots s = Magias::CalculaSlots(e, nivelSlots({"4", "3", "2", "1", "0"}, {}));
    // +3: 1, 1, 1, 0 bonus spells; the specialist's slot only where the value is above 0
    // (circle 4: 0 + 0); feat 447 twice on circle 3.
    EXPECT_EQ(linhaSlots(s.diarias), "5|5|4|5|0|-|-|-|-|-");
    EXPECT_EQ(linhaSlots(s.conjuradas), "1|2|0|1|0|0|0|0|0|0");
    // Circle 0 all, circle 1 the starting Int's modifier + 3, + 2 above level 1.
    EXPECT_EQ(s.conhecidas[0], "T");
    // The starting 15 gives +2, so the sum is 2 + 3 + 2 = 7. The current 16 would have given 8.
    EXPECT_EQ(s.conhecidas[1], "7");
    EXPECT_TRUE(s.notaMago);
}

TEST(SlotsMagias, WarlockAndPsionicClasses)
{
    Magias::TEntradaSlots e;
    e.classe = 400;
    e.tipo = "A";
    e.bruxo = true;
    // The flag overrides the table: all ten circles show 999 although the row fills circle 0
    // alone. Headings are set at circles 2, 4, 6 and 9.
    const Magias::TSlots b = Magias::CalculaSlots(e, nivelSlots({"1"}, {}));
    EXPECT_EQ(linhaSlots(b.diarias), "999|999|999|999|999|999|999|999|999|999");
    EXPECT_EQ(linhaSlots(b.cabecalhos), "-|-|Mí|-|Me|-|Ma|-|-|So");
    e = {};
    // The entry was reset just above so that the warlock flag does not carry over into the psionic
    // case.
    e.tipo = "P";
    e.modificador = 4;
    const Magias::TSlots ps = Magias::CalculaSlots(e, nivelSlots({"", "1", "1", "1"}, {"", "3"}));
    // The circles still come from the table, without 0 because its cell is empty. The daily and
    // known cells stay blank, though the row has numbers and the modifier is +4.
    EXPECT_EQ(ps.circulos, (QStringList{"1", "2", "3"}));
    EXPECT_EQ(ps.circuloMax, 3);
    // The two rows are joined without a bar, which is why "--" stands in the middle.
    EXPECT_EQ(linhaSlots(ps.diarias) + linhaSlots(ps.conhecidas), "-|-|-|-|-|-|-|-|-|--|-|-|-|-|-|-|-|-|-");
    EXPECT_EQ(Magias::NivelRastreador(""), 1);
    EXPECT_EQ(Magias::NivelRastreador("7"), 7);
}

// LeClasseNiv is not handed a database, so the scratch one must stay alive as a member for as long
// as the test reads from it.
class SlotsMagiasBanco : public ::testing::Test {
protected:
    std::unique_ptr<BancoMemoria> banco = std::make_unique<BancoMemoria>();
    void SetUp() override
    {
        QFile schema(QStringLiteral(TAVRO_SOURCE_DIR "/data/schema.sql"));
        // A failed ASSERT in SetUp makes gtest skip the test body, so no test runs against a
        // database without its tables.
        ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
        ASSERT_TRUE(banco->ExecDD(QString::fromUtf8(schema.readAll())));
        ASSERT_TRUE(banco->ExecDD(QStringLiteral(R"(
insert into classe_niv (ID_CLA, NIVEL, MD0, MD1, MD2, MC0, MC1) values (8, 20, 4, 4, 4, NULL, 0), (8, 1, 3, 1, NULL, NULL, NULL);
)")));
    }
};

TEST_F(SlotsMagiasBanco, LevelAbove20ReadsRow20)
{
    // There is no row for level 25, so the level is held at 20.
    const Magias::TLinhaNivel n = Magias::LeClasseNiv(8, 25);
    ASSERT_TRUE(n.existe);
    EXPECT_EQ(n.md[2], "4");
    // NULL must read as an empty text and a stored 0 as "0", because the slot calculation gives a
    // 0 cell its bonus spells and leaves an empty one blank.
    EXPECT_EQ(n.mc[0], "");
    EXPECT_EQ(n.mc[1], "0");
    // The limit works at the lower end too: level 0 reads the row of level 1.
    EXPECT_EQ(Magias::LeClasseNiv(8, 0).md[0], "3");
    EXPECT_FALSE(Magias::LeClasseNiv(9, 5).existe);
    Magias::TPersonagemSlots p;
    p.classes = {QStringList(), classeSlots("8", "A", "25", "Mago")};
    // The entry applies the same upper limit to the class level taken from the sheet, so 25
    // becomes 20.
    EXPECT_EQ(Magias::EntradaSlots(p, 8, {8, "Mago", "Mag", "Arcanas", "8", "Int", "Int"}, std::nullopt).nivel, 20);
}

}
