// The weapon base set-up's rules: penalties by base, a tracker creature's attack line and
// its records, a weapon moved into a shape, touch attacks, disarm and sunder, damage rows.
#include "BaseAtaque.h"
#include "TextoUtf8.h"

#include <gtest/gtest.h>

namespace {

// The steps are 0, -5, -10 and -15 for indexes 0 to 3. Just index 1 of a natural weapon is
// softened: feat 81 makes it -2 and feat 648 makes it 0, with or without 81. The list "181,6480"
// still gives -5, so ids are compared whole and not as substrings.
TEST(PenalidadeBase, ByIndexWeaponAndFeat)
{
    struct {
        int indice;
        bool natural;
        const char *talentos;
        // When set, feat 648 no longer lifts the -5.
        bool fornecida;
        int esperado;
    } casos[] = {
        {0, true, "", false, 0},        {1, true, "", false, -5},       {1, true, "81", false, -2},
        {1, true, "81,648", false, 0},  {1, true, "648", false, 0},     {1, true, "181,6480", false, -5},
        {1, false, "81,648", false, -5}, {1, true, "648", true, -5},    {2, false, "", false, -10},
        {3, false, "", false, -15},     {3, true, "648", false, -15},
    };
    for (const auto &k : casos)
        EXPECT_EQ(Rolagem::PenalidadeBase(k.indice, k.natural, k.talentos, k.fornecida), k.esperado)
            << k.indice << " " << k.natural << " " << k.talentos << " " << k.fornecida;
}

TEST(LinhaCriatura, AbilityCodes)
{
    // FOR 9 (-1), DES 14 (+2), SAB 17 (+3); base attack 4, "<AC>" benefits 1.
    const std::array<int, 6> at{9, 14, 10, 10, 17, 10};
    // The full sum is the line's bonus, the ability modifier, the base attack and the benefits, so
    // "F" gives 3-1+4+1 = 7. A two-letter code takes the better ability: "DS" uses SAB +3 over DES
    // +2, while "DF" uses DES +2 over FOR -1. Kind 2 adds 5 more. An unknown code or kind leaves
    // the bare bonus of 3, without base attack or benefits.
    struct {
        const char *tipo, *codigo;
        int esperado;
    } casos[] = {
        {"1", "F", 3 - 1 + 4 + 1},  {"1", "D", 3 + 2 + 4 + 1},  {"1", "DS", 3 + 3 + 4 + 1},
        {"1", "DF", 3 + 2 + 4 + 1}, {"2", "F", 3 + 5 - 1 + 4 + 1}, {"1", "X", 3},
        {"BZ", "", 3},
    };
    for (const auto &k : casos) {
        Rolagem::TLinhaCriatura l;
        l.tipo = k.tipo;
        l.habilidade = k.codigo;
        l.bonus = 3;
        EXPECT_EQ(Rolagem::AtaqueLinhaCriatura(l, at, 4, 1), k.esperado) << k.tipo << "/" << k.codigo;
    }
}

// The Strength modifier times the multiplier, cut to a whole number, is added to the line's bonus.
// At index 1, 3 × 1.5 = 4.5 becomes 4, and with the bonus of 2 the text is "+6".
TEST(LinhaCriatura, DamageBonusWithStrengthMultiplier)
{
    struct {
        // Both multipliers arrive as text and may use a comma or a point as the decimal mark.
        const char *tipo, *mult, *xfor;
        // forca is the modifier and not the ability score, so a Strength of 9 is passed as -1.
        int bonusDano, forca, indice;
        const char *esperado;
    } casos[] = {
        {"1", "1", "", 2, 3, 0, "+5"},     // kind 1 at index 0: Strength once
        {"1", "1.5", "", 2, 3, 0, "+5"},
        {"1", "1.5", "", 2, 3, 1, "+6"},   // 4.5 cut to 4
        {"2", "0,5", "", 0, 3, 0, "+1"},
        {"2", "0,5", "", 0, -3, 0, "-1"},  // cut toward zero
        {"2", "1", "1,5", 0, 4, 0, "+6"},  // XFOR of the record wins
        {"2", "1", "x", 0, 4, 0, "+4"},    // unless it holds no digit
        {"2", "0", "", 7, 4, 0, "0"},      // no multiplier drops the line's bonus too
        {"2", "-1", "", 7, 4, 0, "0"},
        {"BZ", "1", "", 0, -1, 1, "-1"},   // Strength 9
    };
    for (const auto &k : casos) {
        Rolagem::TLinhaCriatura l;
        l.tipo = k.tipo;
        l.multForca = k.mult;
        l.xfor = k.xfor;
        l.bonusDano = k.bonusDano;
        EXPECT_EQ(Rolagem::DanoLinhaCriatura(l, k.forca, k.indice), k.esperado) << k.tipo << " " << k.mult << " " << k.xfor;
    }
}

// Both the number of dice and the bonus are multiplied: 2d6 +4 at ×3 gives 6d6 +12. The plus sign
// is fixed text, so a negative bonus reads "+-2".
TEST(LinhaCriatura, CriticalTextUsesTheWeaponsMultiplier)
{
    EXPECT_EQ(Rolagem::CriticoCriatura(2, 3, "d6", 4), "6d6 +12");
    EXPECT_EQ(Rolagem::CriticoCriatura(1, 2, "d8", -1), "2d8 +-2");
    EXPECT_EQ(Rolagem::CriticoCriatura(1, 1, "d4", 0), "1d4 +0");
}

// The item's record is used while its DANO is filled, then the monster's if it holds dice, then
// the model's.
TEST(LinhaCriatura, RecordFallbacks)
{
    const QString item = "<ID>5</ID><DANO>d8</DANO><QTDD>1</QTDD>";
    const QString semDano = "<ID>5</ID><DANO></DANO>";
    const QString monstro = "<QTD_DADO>2</QTD_DADO><DADO>d6</DADO><XFOR>1,5</XFOR>";
    const QString monstroVazio = "<XFOR>1</XFOR>";
    // The die "dx" is not a real one, yet the model is still taken: its die is not checked.
    const QString modelo = "<QTD_DADO>1</QTD_DADO><DADO>dx</DADO>";
    EXPECT_EQ(Rolagem::RegistroDanoCriatura(item, monstro, modelo), item);
    EXPECT_EQ(Rolagem::RegistroDanoCriatura(semDano, monstro, modelo), monstro);
    EXPECT_EQ(Rolagem::RegistroDanoCriatura(semDano, monstroVazio, modelo), modelo);
    // With no model to fall back on, the monster's record is returned even without dice.
    EXPECT_EQ(Rolagem::RegistroDanoCriatura(semDano, monstroVazio, ""), monstroVazio);
    // When the other two are empty, the item's own record comes back, damage or not.
    EXPECT_EQ(Rolagem::RegistroDanoCriatura(semDano, "", ""), semDano);
}

// The modifier already inside the total is taken out and the shape's put in. Each side picks its
// own best ability: with feat 60 the shape uses FOR +5 and the character DES +3, so 10 becomes 12.
TEST(Forma, AttackMovedByBaseAndFeat)
{
    // Character: FOR +1, DES +3, SAB +0. Shape: FOR +5, DES +1, SAB +4.
    const Rolagem::TModificadores per{1, 3, 0}, forma{5, 1, 4};
    // Feat 207 lets a "CC" weapon use the better of FOR and DES when it is light, natural, or
    // similar to a whip or a rapier. Category "Media" without such a likeness stays on Strength.
    // An unknown or missing base leaves the 10 untouched, whatever the feats.
    struct {
        const char *registro, *talentos;
        int esperado;
    } casos[] = {
        {"<BASE>AD</BASE>", "56", 10 + 4 - 3},              // better of DES/SAB
        {"<BASE>AD</BASE>", "", 10 + 1 - 3},                // DES only
        {"<BASE>AA</BASE>", "60", 10 + 5 - 3},              // better of FOR/DES
        {"<BASE>TD</BASE>", "756", 10 + 5 - 3},
        {"<BASE>CC</BASE>", "", 10 + 5 - 1},                // Strength
        {"<BASE>TQ</BASE>", "", 10 + 5 - 1},
        {"<BASE>CC</BASE><CATEGORIA>Leve</CATEGORIA>", "207", 10 + 5 - 3},
        {"<BASE>CC</BASE><SIMILAR>Chicote</SIMILAR>", "207", 10 + 5 - 3},
        {"<BASE>CC</BASE><CATEGORIA>Uma Mão</CATEGORIA><SIMILAR>Florete</SIMILAR>", "207", 10 + 5 - 3},
        {"<BASE>CC</BASE><TAMANHO>Natural</TAMANHO>", "207", 10 + 5 - 3},
        {"<BASE>CC</BASE><CATEGORIA>Leve</CATEGORIA>", "", 10 + 5 - 1},
        {"<BASE>CC</BASE><CATEGORIA>Media</CATEGORIA>", "207", 10 + 5 - 1},
        {"<BASE>XX</BASE>", "", 10},
        {"", "756", 10},
    };
    for (const auto &k : casos)
        EXPECT_EQ(Rolagem::AtaqueEmForma(10, k.registro, k.talentos, forma, per), k.esperado) << k.registro << " " << k.talentos;
}

TEST(Forma, DamageMovedWithTwoHandsDropsTheFraction)
{
    // Shape +5 and character +1: one hand +4; two hands trunc(7.5) - trunc(1.5) = 6.
    EXPECT_EQ(Rolagem::DanoEmForma(3, false, 5, 1), 7);
    EXPECT_EQ(Rolagem::DanoEmForma(3, true, 5, 1), 9);
    // +3 → trunc(4.5) = 4 (half to even would give 4 too), +5 → 7 (half to even gives 8).
    EXPECT_EQ(Rolagem::DanoEmForma(0, true, 5, 3), 7 - 4);
    // Each side is cut before the subtraction: -1.5 becomes -1 and 1.5 becomes 1, giving -2.
    // Cutting the difference at the end, or rounding down, would give -3.
    EXPECT_EQ(Rolagem::DanoEmForma(0, true, -1, 1), -1 - 1);
}

// Quantity and die are passed in and overwritten when the call returns true; on false they must
// keep the "2" and "d8" they came with. Item 459 changes at level 2 but not at level 1, and 4550
// shows that the id must match whole.
TEST(Forma, ClassNinetyItems)
{
    struct {
        const char *item;
        int nivel;
        bool muda;
        const char *qtd, *dado;
    } casos[] = {{"455", 2, true, "1", "d4"}, {"456", 5, true, "1", "d4"}, {"459", 2, true, "1", "d6"},
                 {"459", 1, false, "2", "d8"}, {"455", 0, false, "2", "d8"}, {"4550", 5, false, "2", "d8"}};
    for (const auto &k : casos) {
        QString qtd = "2", dado = "d8";
        EXPECT_EQ(Rolagem::DanoMonge(k.item, k.nivel, qtd, dado), k.muda) << k.item << " " << k.nivel;
        EXPECT_EQ(qtd, k.qtd);
        EXPECT_EQ(dado, k.dado);
    }
}

// The first argument swaps Strength for Dexterity. From the sheet, 7 already contains Strength +1,
// so the swap gives 7-1+3 = 9. In a shape, the character's +1 is replaced by the shape's +5 or +2.
// For another origin the 7 is ignored and the base 4 takes the current modifier.
TEST(Toque, ByOrigin)
{
    const Rolagem::TModificadores per{1, 3, 0}, atual{5, 2, 0};
    EXPECT_EQ(Rolagem::AtaqueToque(false, Rolagem::OrigemToque::Ficha, 7, per, atual, 4), 7);
    EXPECT_EQ(Rolagem::AtaqueToque(true, Rolagem::OrigemToque::Ficha, 7, per, atual, 4), 7 - 1 + 3);
    EXPECT_EQ(Rolagem::AtaqueToque(false, Rolagem::OrigemToque::Forma, 7, per, atual, 4), 7 - 1 + 5);
    EXPECT_EQ(Rolagem::AtaqueToque(true, Rolagem::OrigemToque::Forma, 7, per, atual, 4), 7 - 1 + 2);
    EXPECT_EQ(Rolagem::AtaqueToque(false, Rolagem::OrigemToque::Outra, 7, per, atual, 4), 4 + 5);
    EXPECT_EQ(Rolagem::AtaqueToque(true, Rolagem::OrigemToque::Outra, 7, per, atual, 4), 4 + 2);
}

TEST(Oposto, DisarmAndSunder)
{
    // The plain sum is 8+3+4 = 15. A two-handed or double weapon, or the two-handed flag, adds 4,
    // and a light one takes 4 off. Item 2484 adds 10 for the side that answers, found here as the
    // second id of a list.
    struct {
        const char *categoria;
        bool duasMaos, respondendo;
        // idItem 648 and 519 are refused: the value becomes "99" and erro carries the message. In
        // the other rows erro stays empty.
        const char *itens, *idItem, *valor, *erro;
    } casos[] = {
        {"Duas Mãos", false, true, "", "5", "19", ""},           // 8 + 3 + 4 + 4
        {"Duas Mãos", false, true, "12,2484", "5", "29", ""},   // + 10 while answering
        {"Duas Mãos", false, false, "2484", "5", "19", ""},     // only when answering
        {"Dupla", false, false, "", "5", "19", ""},
        {"Media", true, false, "", "5", "19", ""},              // the two-handed flag
        {"Leve", false, false, "", "5", "11", ""},
        {"Media", false, false, "", "5", "15", ""},
        {"Media", false, false, "", "648", "99", "Não é possível desarmar alguém usando manopla com cravos"},
        {"Media", false, false, "", "519", "99", "Não é possível Desarma uma Nekode"},
    };
    for (const auto &k : casos) {
        const Rolagem::TOposto r = Rolagem::BonusOposto(8, 3, u8(k.categoria), k.duasMaos, 4, k.respondendo, k.itens, k.idItem);
        EXPECT_EQ(r.valor, k.valor) << k.categoria << " " << k.itens << " " << k.idItem;
        EXPECT_EQ(r.erro, u8(k.erro));
    }
}

TEST(LinhasDano, FilledEmptiedOrLeft)
{
    Rolagem::TCamposTipo c;
    // The "9" in each damage row makes a row that was not emptied show up. The same c serves the
    // later calls too, so each one must also clear what the call before it filled.
    for (int i = Rolagem::Dado::D12; i <= Rolagem::Dado::D2; ++i) {
        c.qd[i] = "9";
        c.sd[i] = "9";
    }
    c.qd[Rolagem::Dado::D20] = "1";
    c.sd[Rolagem::Dado::D20] = "7";
    // 2 dice × 2 = 4, and 3 × 2 + 1 = 7: the extra is added after the multiplication.
    Rolagem::PreencheDano(c, "2", "d6", "3", 2, "1", false);
    EXPECT_EQ(c.qd[Rolagem::Dado::D6], "4");
    EXPECT_EQ(c.sd[Rolagem::Dado::D6], "7") << "bonus × multiplier + the fixed extra once";
    for (int i : {Rolagem::Dado::D12, Rolagem::Dado::D10, Rolagem::Dado::D8, Rolagem::Dado::D4, Rolagem::Dado::D3, Rolagem::Dado::D2})
        EXPECT_EQ(c.qd[i] + c.sd[i], "") << i;
    EXPECT_EQ(c.sd[Rolagem::Dado::D20], "7") << "the attack row is not a damage row";

    Rolagem::PreencheDano(c, "1", "d8", "2", 0, "0", false);
    EXPECT_EQ(c.qd[Rolagem::Dado::D8], "1") << "a multiplier below 1 counts as 1";
    EXPECT_EQ(c.qd[Rolagem::Dado::D6], "");

    Rolagem::PreencheDano(c, "1", "d20", "2", 1, "0", false);
    for (int i = Rolagem::Dado::D12; i <= Rolagem::Dado::D2; ++i)
        EXPECT_EQ(c.qd[i] + c.sd[i], "") << "a d20 weapon fills none";

    Rolagem::PreencheDano(c, "1", "d8", "2", 1, "0", Rolagem::SemDano("", true));
    for (int i = Rolagem::Dado::D12; i <= Rolagem::Dado::D2; ++i)
        EXPECT_EQ(c.qd[i] + c.sd[i], "") << "a touch attack fills none";
    EXPECT_TRUE(Rolagem::SemDano("Desarme", false));
    EXPECT_TRUE(Rolagem::SemDano(u8("Encontrão"), false));
    // "Separar" still rolls damage, unlike the two attacks above.
    EXPECT_FALSE(Rolagem::SemDano("Separar", false));
}

}
