// Breakage records: hardness and hit points by kind, material and enhancement, and the
// worn armour and shield state.
#include "CatalogoFalso.h"
#include "Quebra.h"

#include <gtest/gtest.h>

namespace {

// Builds the catalogue both tests read. Some entries omit fields or hold text where a number
// belongs, and the expected values below depend on that, so changing one entry can shift several
// cases.
CatalogoFalso catalogo()
{
    CatalogoFalso c;
    // The category is "Uma mão" here and "Uma Mão" in item 18; both must give the one-handed base
    // of hardness 10 and 25 hit points. The DUR of 20 plays no part in that result.
    c.itens["10"] = {{"CLASSIFICACAO", "Arma"}, {"SIMILAR", "Espada"}, {"CATEGORIA", "Uma mão"}, {"DUR", "20"},
                     {"QUEBRA", "S"}, {"TIPO", "Cortante"}};
    c.itens["11"] = {{"CLASSIFICACAO", "Arma"}, {"SIMILAR", "Cajado"}, {"CATEGORIA", "Duas Mãos"}, {"DUR", "18"},
                     {"QUEBRA", "S"}, {"TIPO", "Concussão"}};
    // With no DUR of its own, this item takes its hardness from material 3: 15, plus 2 for the +1
    // in MAGICO, makes 17.
    c.itens["12"] = {{"CLASSIFICACAO", "Armadura Média"}, {"MATERIAL", "3"}, {"MAGICO", "1"}, {"QUEBRA", "S"}};
    c.itens["13"] = {{"CLASSIFICACAO", "Escudo"}, {"SIMILAR", "Escudo de Corpo"}, {"QUEBRA", "S"}};
    c.itens["14"] = {{"CLASSIFICACAO", "Arma"}, {"SIMILAR", "Machado"}, {"CATEGORIA", "Exótica"}};
    c.itens["15"] = {{"CLASSIFICACAO", "Armadura Leve"}, {"DUR", "duro"}, {"MATERIAL", "3"}};
    c.itens["16"] = {{"CLASSIFICACAO", "Equipamento"}, {"DUR", "x"}};
    c.itens["17"] = {{"CLASSIFICACAO", "Escudo"}, {"SIMILAR", "Broquel"}, {"MAGICO", "2"}};
    // A one-handed weapon as the catalogue spells its category.
    c.itens["18"] = {{"CLASSIFICACAO", "Arma"}, {"SIMILAR", "Espada Longa"}, {"CATEGORIA", "Uma Mão"}, {"QUEBRA", "S"},
                     {"TIPO", "Cortante"}};
    c.materiais["3"] = {{"DUR", "15"}};
    c.materiais["4"] = {{"DUR", "20"}};
    c.materiais["5"] = {{"DUR", "muito"}};
    // Empty and unreadable hardness behave differently. As a custom material, this one leaves the
    // item's own material in force (17 for item 12), while material 5 drops the base to 10 (12
    // with the +1).
    c.materiais["6"] = {{"DUR", ""}};
    return c;
}

}

TEST(Quebra, HardnessAndHitPoints)
{
    const CatalogoFalso c = catalogo();
    // Each point of enhancement adds 2 hardness and 10 hit points, so the sword at +2 goes from 10
    // and 25 to 14 and 45. When the attack and damage bonuses differ, the lower one counts.
    const struct {
        const char *caso;
        TQuebraEntrada e;
        int dureza;
        int pv;
        // The stored form: QUEBRA flag, hardness, hit points and type letter, split by bars.
        // Without a QUEBRA value the first field stays empty, yet the numbers are still filled in.
        const char *registro;
    } casos[] = {
        {"weapon +2/+2, one hand", {"1", "10", "<AC>2|<DN>2|", "Arma"}, 14, 45, "S|14|45|C"},
        {"quarterstaff ignores its catalogue hardness", {"1", "11", "", "Arma"}, 5, 30, "S|5|30|C"},
        {"medium armour +1 of a hardness 15 material", {"1", "12", "", "Armadura Média"}, 17, 60, "S|17|60|"},
        {"tower shield", {"1", "13", "", "Escudo"}, 10, 40, "S|10|40|"},
        {"+3 to hit, +1 damage counts as +1", {"1", "10", "<AC>3|<DN>1|", "Arma"}, 12, 35, "S|12|35|C"},
        {"custom material over the catalogue's", {"1", "12", "<CMAT>4|", "Armadura Média"}, 22, 60, "S|22|60|"},
        {"custom material without a hardness keeps the catalogue's", {"1", "12", "<CMAT>6|", "Armadura Média"}, 17, 60,
         "S|17|60|"},
        {"material hardness that is no number", {"1", "12", "<CMAT>5|", "Armadura Média"}, 12, 60, "S|12|60|"},
        {"catalogue hardness that is no number", {"1", "16", "", "Equipamento"}, 10, 30, "|10|30|"},
        {"unknown weapon category", {"1", "14", "", "Arma"}, 10, 30, "|10|30|"},
        {"one hand as the catalogue writes it", {"1", "18", "", "Arma"}, 10, 25, "S|10|25|C"},
        {"one hand +1 as the catalogue writes it", {"1", "18", "<AC>1|<DN>1|", "Arma"}, 12, 35, "S|12|35|C"},
        {"armour bonus from the custom code", {"1", "15", "<CA>2|", "Armadura Leve"}, 19, 50, "|19|50|"},
        {"buckler +2 from the catalogue", {"1", "17", "", "Escudo"}, 14, 40, "|14|40|"},
        {"unknown item", {"1", "999", "", ""}, 10, 30, "|10|30|"},
    };
    for (const auto &k : casos) {
        const TQuebra q = Quebra::Calcula(k.e, c);
        EXPECT_EQ(q.dureza, k.dureza) << k.caso;
        EXPECT_EQ(q.pv, k.pv) << k.caso;
        EXPECT_EQ(q.registro, QString::fromUtf8(k.registro)) << k.caso;
    }
}

TEST(Quebra, WornStateIsSetOnlyForArmourAndShieldAndTheRecordIsWritten)
{
    const CatalogoFalso c = catalogo();
    // The worn state is shared and reached by reference, so it is reset first; ids left by an
    // earlier test would break the empty checks below.
    ProtecaoUsada() = TProtecaoUsada{};
    QStringList gravado;
    // Keeps the writes in call order, so the final comparison checks their sequence as well as
    // their content.
    const auto grava = [&](const QString &id, const QString &coluna, const QString &valor) {
        gravado << id + QLatin1Char(':') + coluna + QLatin1Char('=') + valor;
    };
    // An empty slot still writes the record but marks nothing as worn. The write is keyed by the
    // first field, 41, not by the catalogue id 10.
    Quebra::Aplica({"41", "10", "", "Arma"}, QString(), c, grava);
    EXPECT_EQ(ProtecaoUsada().idArmadura, QString());
    EXPECT_EQ(ProtecaoUsada().idEscudo, QString());
    Quebra::Aplica({"42", "12", "", "Armadura Média"}, Quebra::Armadura, c, grava);
    Quebra::Aplica({"43", "13", "", "Escudo"}, Quebra::Escudo, c, grava);
    EXPECT_EQ(ProtecaoUsada().idArmadura, QStringLiteral("42"));
    EXPECT_EQ(ProtecaoUsada().durezaArmadura, 17);
    EXPECT_EQ(ProtecaoUsada().pvArmadura, 60);
    EXPECT_EQ(ProtecaoUsada().idEscudo, QStringLiteral("43"));
    EXPECT_EQ(ProtecaoUsada().pvEscudo, 40);
    EXPECT_EQ(gravado, (QStringList{"41:QUEBRAR=S|10|25|C", "42:QUEBRAR=S|17|60|", "43:QUEBRAR=S|10|40|"}));
    ProtecaoUsada() = TProtecaoUsada{};
}
