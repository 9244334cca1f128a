/*
 * Tests how the master's side of a received attack finds its target in the initiative grid. A test
 * fills an in-memory grid, parses a message with LerAtaque and hands both to AlvoDaGrade,
 * FontesDaGrade or AlvoBando; the message's ALV is matched against the names in the grid. The
 * first test goes furthest, passing the collected sources on to Mitigar, so the text of a cell can
 * be followed to the entry it ends up as.
 */
#include "FontesAlvo.h"
#include "GradeFalsa.h"

#include <gtest/gtest.h>

using namespace Recepcao;
namespace C = ColunaGrade;

namespace {
QString SFontes(const char *t) { return QString::fromUtf8(t); }
}

TEST(FontesAlvo, TheMastersTargetComesFromItsOwnRow)
{
    TGradeFalsa g;
    g.Acrescenta({{C::Nome, "Orc"}, {C::IniRow, "3"}, {C::CA, "13 T:10 S:12"}, {C::NV, "Médio"}, {C::RD, "5/mágica"}});
    // Both rows are named Orc, so the name alone cannot choose. The message's POS 4 equals this
    // row's IniRow, and the other row differs in CA and RD, so reading the wrong one would show in
    // the checks below.
    const int chefe = g.Acrescenta({{C::Nome, "Orc"},
                                    {C::IniRow, "4"},
                                    {C::CA, "18 T:11 S:16"},
                                    {C::NV, "ND 4 Grande"},
                                    {C::BBA, "6"},
                                    {C::RM, "12"},
                                    {C::RD, "10/prata"},
                                    {C::IdMon, "77"},
                                    {C::IdMod, "3"},
                                    {C::QrMonstro, "<Reg_1><RD>5</RD><RD_TIPO>/adamante</RD_TIPO></Reg_1>"},
                                    {C::QrModelo, "<Reg_1><RD>2</RD><RD_TIPO>/-</RD_TIPO></Reg_1>"}});
    const TAtaqueRecebido a = LerAtaque(SFontes("|MST|ATQ|<ALV>Orc</ALV><ATC>Lia</ATC><POS>4</POS><AC>20</AC><DN>9</DN>"));
    EXPECT_EQ(LinhasDaGrade(g, a), QList<int>{chefe});

    const TAlvoDano alvo = AlvoDaGrade(g, a);
    EXPECT_EQ(alvo.caTexto, SFontes("18 T:11 S:16"));
    EXPECT_EQ(alvo.limiarTamanho, 60);
    EXPECT_EQ(alvo.bba, 6);
    EXPECT_EQ(alvo.rm, 12);

    // The reader lambda records each pair of ids it is asked for. The check further down expects
    // exactly one call, with IdMon 77 and IdMod 3 converted to integers.
    QList<QPair<qint64, qint64>> lidos;
    const TFontesMitigacao f = FontesDaGrade(g, a, [&](qint64 mon, qint64 mod) {
        lidos << qMakePair(mon, mod);
        return QList<QPair<QString, QString>>{{SFontes("Resistência a fogo"), SFontes("10")}};
    });
    EXPECT_FALSE(f.jogador);
    EXPECT_EQ(f.rm, 12);
    ASSERT_EQ(f.criaturas.size(), 1);
    // The grid's own RD cell stays one text, while the monster's and the model's reductions arrive
    // as a value and a type. Mitigar joins them later: "5" and "/adamante" become "RD:
    // 5/adamante".
    EXPECT_EQ(f.criaturas[0].rdRastreador, SFontes("10/prata"));
    EXPECT_EQ(f.criaturas[0].rdMonstro, SFontes("5"));
    EXPECT_EQ(f.criaturas[0].rdTipoMonstro, SFontes("/adamante"));
    EXPECT_EQ(f.criaturas[0].rdModelo, SFontes("2"));
    EXPECT_EQ(lidos, (QList<QPair<qint64, qint64>>{{77, 3}}));

    QStringList descricoes;
    for (const TEntradaMitigacao &e : Mitigar(f))
        descricoes << e.descricao;
    EXPECT_EQ(descricoes, (QStringList{SFontes("RD: 10/prata"), SFontes("RD: 5/adamante"), SFontes("RD: 2/-"), SFontes("RM: 12"),
                                       SFontes("Resistência a fogo")}));
}

// A spell's save against a tracker creature starts from that creature's own saves, read
// from its row: the hobgoblin (warrior 1, Con 14, Dex 13, Wis 9) has Fort +4, Ref +1, Will -1.
TEST(FontesAlvo, TheTargetsSavesComeFromItsOwnRow)
{
    TGradeFalsa g;
    g.Acrescenta({{C::Nome, "Lia"}, {C::TP, "PDJ"}, {C::Fort, "6"}, {C::CON, "12"}});
    g.Acrescenta({{C::Nome, "Hobgoblin"}, {C::TP, "CRI"}, {C::Fort, "2"}, {C::Ref, "0"}, {C::Von, "0"},
                  {C::CON, "14"}, {C::DES, "13"}, {C::SAB, "9"}});
    const TAlvoDano h = AlvoDaGrade(g, LerAtaque(SFontes("|MST|ATQ|<ALV>Hobgoblin</ALV><AC>999</AC><DN>5</DN><FORT>12</FORT>")));
    // Base save plus ability modifier: Fort 2 + 2 = 4, Ref 0 + 1 = 1, Will 0 - 1 = -1. Wisdom 9
    // must round down to -1; plain integer division of (9 - 10) by 2 would give 0.
    EXPECT_EQ(h.fort, 4);
    EXPECT_EQ(h.ref, 1);
    EXPECT_EQ(h.von, -1);
    // A player's row is tested on the player's copy: no save is guessed here.
    EXPECT_FALSE(AlvoDaGrade(g, LerAtaque(SFontes("|MST|ATQ|<ALV>Lia</ALV><AC>999</AC><DN>5</DN>"))).fort);

    // The damage form hands the save test that bonus.
    TAlvoDano alvo;
    alvo.caTexto = SFontes("15");
    alvo.fort = 4;
    TEstadoDano e;
    e.testar = true;
    const TMontagemDano m = MontaDano(LerAtaque(SFontes("|MST|ATQ|<ALV>Hobgoblin</ALV><AC>999</AC><DN>5</DN><FORT>12</FORT>")),
                                      alvo, TRegrasDano{}, e, {});
    ASSERT_TRUE(m.teste);
    // The message's FORT is the difficulty, 12, and the bonus is the target's own 4. The two must
    // not be swapped.
    EXPECT_EQ(m.teste->cd, 12);
    EXPECT_EQ(m.teste->bonus, 4);
}

TEST(FontesAlvo, NoRowGivesTheDefaults)
{
    TGradeFalsa g;
    // The only row is an Ogro and the message asks for an Orc, so the target keeps an empty CA and
    // no creature is listed. With no row matched, a null reader can be passed.
    g.Acrescenta({{C::Nome, "Ogro"}, {C::CA, "15"}, {C::IdMon, "x"}});
    const TAtaqueRecebido a = LerAtaque(SFontes("|MST|ATQ|<ALV>Orc</ALV><AC>20</AC><DN>9</DN>"));
    EXPECT_TRUE(AlvoDaGrade(g, a).caTexto.isEmpty());
    EXPECT_TRUE(FontesDaGrade(g, a, nullptr).criaturas.isEmpty());
    // Ids that are no whole numbers read no qualities.
    TGradeFalsa h;
    h.Acrescenta({{C::Nome, "Orc"}, {C::IdMon, "1 or 1=1"}});
    bool lido = false;
    FontesDaGrade(h, a, [&](qint64, qint64) {
        lido = true;
        return QList<QPair<QString, QString>>{};
    });
    EXPECT_FALSE(lido);
}

TEST(FontesAlvo, AWarbandIsARowWithItsUnitCount)
{
    TGradeFalsa g;
    // The count is also part of the name, but the row carries it in the Bando cell as well. The
    // Ogro below has that cell empty and is not a warband.
    g.Acrescenta({{C::Nome, "10~Orcs"}, {C::Bando, "10"}});
    g.Acrescenta({{C::Nome, "Ogro"}});
    EXPECT_TRUE(AlvoBando(g, LerAtaque(SFontes("|MST|ATQ|<ALV>10~Orcs</ALV><AC>20</AC><BAN>3</BAN>"))));
    EXPECT_FALSE(AlvoBando(g, LerAtaque(SFontes("|MST|ATQ|<ALV>Ogro</ALV><AC>20</AC>"))));
}
