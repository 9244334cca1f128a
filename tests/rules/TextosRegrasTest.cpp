/*
 * Checks the functions that turn rule values into display text, the grid bearing and the rule that
 * slows a character down. Most are compared by input and output alone. RacialSpeedRule works on
 * the shared character in PersonagemRegras, so its test resets that state at both ends, there
 * being no fixture to do it.
 */
#include "EstadoRegras.h"
#include "PrintQt.h"
#include "TextosRegras.h"

#include <gtest/gtest.h>

using namespace Uteis;

TEST(TextosRegras, ExpandTimeWords)
{
    // A unit after a number and the same word alone expand differently: "1 Rod" becomes a count of
    // rounds, "Rodada" an action. Unknown or lower-case words and blank text come back as they
    // were.
    const char *casos[][2] = {
        {"1 Ação", "1 Ação Padrão"},
        {"10 Min/Nv", "10 Minuto(s);Nv"},
        {"Inst", "Instantânea"},
        {"1 Rod; Conc, Perm", "1 Rodada(s) Completa(s); Concentração, Permanente"},
        {"24 Hrs", "24 Hora(s)"},
        {"Rodada", "Ação de Rodada Completa"},
        {"Livre", "Ação Livre"},
        {"Resistida", "Teste Resistido (Livre)"},
        {"hrs", "hrs"},
        {"  ", "  "},
        {"", ""},
    };
    for (const auto &c : casos)
        EXPECT_EQ(ExpandTimeWords(QString::fromUtf8(c[0])), QString::fromUtf8(c[1])) << c[0];
}

TEST(TextosRegras, MovementAndManeuverability)
{
    EXPECT_EQ(MovementText("9", "T"), "9 m (6 quadrados)");
    // Distances fall to whole squares of 1.5 m: 10 / 1.5 is 6.67, so 6 squares, shown as 9 m.
    EXPECT_EQ(MovementText("10", "T"), "9 m (6 quadrados)");
    EXPECT_EQ(MovementText("4,5", "N"), "natação 4,5 m");
    EXPECT_EQ(MovementText("6", "L"), "escalar 6 m");
    EXPECT_EQ(MovementText("3", "E"), "escavar 3 m");
    // A manoeuvrability name in place of a letter marks flight.
    EXPECT_EQ(MovementText("18", "Bom"), "Voo 18 m (Bom)");
    EXPECT_EQ(MovementText("x", "T"), "0 m (0 quadrados)");
    // An unknown kind drops the number too and leaves only the unit.
    EXPECT_EQ(MovementText("9", "Z"), " m");

    EXPECT_EQ(ManeuverabilityName("Bom", "ruim", 0), "Bom");
    EXPECT_EQ(ManeuverabilityName("Médio", "5", 0), "Bom");
    EXPECT_EQ(ManeuverabilityName("Desajeitado", "6", 0), "");
    EXPECT_EQ(ManeuverabilityName("Perfeito", "5", 0), "");
    EXPECT_EQ(ManeuverabilityName("qualquer", "", 0), "Médio");
    EXPECT_EQ(ManeuverabilityName("médio", "PERFEITO", -1), "Bom");
}

TEST(TextosRegras, RacialSpeedRule)
{
    TPersonagemRegras &p = PersonagemRegras();
    p = TPersonagemRegras();
    p.registroRaca = "<Reg_0001><RACIAL>Humano</RACIAL></Reg_0001>     \r";
    // Row 0 must stay as it is; the rule rewrites row 2, whose fifth entry is a manoeuvrability
    // and not a speed.
    p.movimento = {{"9", "6", "0", "18"}, {}, {"9", "6", "0", "18", "Bom"}};
    RacialSpeedRule("P"); // light load
    EXPECT_EQ(p.movimento[2], QStringList({"9", "6", "0", "18", "Bom"}));
    p.carga = "Pesada";
    // Any load is ignored for this mode; only "P" applies the rule here.
    RacialSpeedRule("X");
    EXPECT_EQ(p.movimento[2][0], "9");
    RacialSpeedRule("P");
    // 9 becomes 6 and 18 becomes 12. 6 becomes 4,5 rather than 4, which keeps it a whole number of
    // 1.5 m squares.
    EXPECT_EQ(p.movimento[2], QStringList({"6", "4,5", "0", "12", "Bom"}));
    EXPECT_EQ(p.movimento[0][0], "9");

    p.movimento[2] = {"9", "6", "0", "18"};
    p.registroCorpoAlt = "<RACIAL>Anão da Montanha</RACIAL>";
    // A non-zero ID makes the alternative body's race count instead of Humano, and this one keeps
    // its speed under a heavy load.
    p.idCorpoAlt = 3;
    RacialSpeedRule("P");
    EXPECT_EQ(p.movimento[2], QStringList({"9", "6", "0", "18"}));
    p.idCorpoAlt = 0;
    p.carga = "Leve";
    // Slows the character even with a light load; the alternative body's record is still filled in
    // but its ID is 0, so Humano counts again.
    p.deslocamentoReduzido = true;
    RacialSpeedRule("P");
    EXPECT_EQ(p.movimento[2], QStringList({"6", "4,5", "0", "12"}));
    p = TPersonagemRegras();
}

TEST(TextosRegras, SizeNameAndGridBearing)
{
    EXPECT_EQ(SizeName(0), "Minúsculo");
    EXPECT_EQ(SizeName(1), "Diminuto");
    EXPECT_EQ(SizeName(9), "Colossal+");
    EXPECT_EQ(SizeName(10), "");
    EXPECT_EQ(SizeName(-1), "");

    // Bearings are whole degrees from 0 up to 359, with positive y at 90. The last case is 2 cells
    // across and 1 along y: atan(1/2) is 26.6, rounded to 27.
    struct {
        float x2, y2;
        double graus;
    } casos[] = {{100, 0, 0}, {0, 100, 90}, {-100, 0, 180}, {0, -100, 270}, {100, 100, 45}, {-100, -100, 225},
                 {-100, 100, 135}, {100, -100, 315}, {100, 50, 27}};
    for (const auto &c : casos)
        EXPECT_EQ(GridBearing(0, c.x2, 0, c.y2, 50), c.graus) << c.x2 << "," << c.y2;
    // Same cell (25 rounds to 0 cells, halves to even) and no grid keep the current bearing.
    EXPECT_EQ(GridBearing(0, 25, 0, 20, 50, 123), 123);
    EXPECT_EQ(GridBearing(0, 100, 0, 0, 0, 77), 77);
}
