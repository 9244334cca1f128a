// The decisions both hubs take on what is aimed at their combatants: the save marks of a
// spell's benefit strings, the touch figure of an armour-class text, spell resistance
// and the test an action asks.
#include "ComandosAlvo.h"

#include "PrintQt.h"

#include <gtest/gtest.h>

namespace {

QString U(const char *t) { return QString::fromUtf8(t); }

TEST(ComandosAlvo, SpellSaveMarks)
{
    struct Caso {
        bool teste;
        QString ben, frc, benSai, frcSai;
    } casos[] = {
        // No save: the failure marks become success marks; an empty benefit takes the failure's.
        {false, "<FOR>2|<F>A#", "", "<FOR>2|<S>", ""},
        {false, " . ", "<f>lento|", "<S>lento|", "<S>lento|"},
        {false, "<FOR>2|", "", "<FOR>2|<S>|", ""},
        // A save with a failure text: success on the benefit, failure on the other.
        {true, "<F>bom|", "<S>mau|", "<S>bom|", "<F>mau|"},
        {true, "", "mau|A#", "", "mau|<F>|"},
        // A save without one: the benefit applies on a failure.
        {true, "<S>lento|A#", ".", "<F>lento|", ""},
        {true, "lento|", "", "lento|<F>|", ""},
    };
    for (const Caso &c : casos) {
        const Regras::TBeneficiosMagia b =
            c.teste ? Regras::MagiaComTeste(c.ben, c.frc) : Regras::MagiaSemTeste(c.ben, c.frc);
        EXPECT_EQ(b.beneficio, c.benSai) << c.ben.toStdString();
        EXPECT_EQ(b.fracasso, c.frcSai) << c.frc.toStdString();
    }
    EXPECT_EQ(Regras::NoPortador("<ALV>1|<alv>2|<ALV>0"), "<ALV>0|<ALV>0|<ALV>0");
}

TEST(ComandosAlvo, TouchResistanceAndTests)
{
    EXPECT_EQ(Regras::CAToque("17 T:12 S:14"), 12);
    EXPECT_EQ(Regras::CAToque("17"), std::nullopt);
    EXPECT_TRUE(Regras::Acerta(12, 12));
    EXPECT_FALSE(Regras::Acerta(11, 12));

    EXPECT_TRUE(Regras::SuperaRM("", 30, 0));
    EXPECT_TRUE(Regras::SuperaRM("20", 20, 0));
    EXPECT_FALSE(Regras::SuperaRM("18", 20, 0));
    EXPECT_TRUE(Regras::SuperaRM("x", 20, 99));

    EXPECT_EQ(Regras::TesteMagia("", "14", "15").nome, "Teste de Vontade");
    EXPECT_EQ(Regras::TesteMagia("13", "14", "15").valor, "13");
    EXPECT_EQ(Regras::DuracaoMagia("<ROD>3 rodadas|", "9"), "3");
    EXPECT_EQ(Regras::DuracaoMagia("<FOR>2|", "9"), "9");
    const auto nome = [](int id) { return id == 7 ? U("Equilíbrio") : QString(); };
    EXPECT_EQ(Regras::TesteAcao("<CDA>15|<REF>A#", nome), "Teste de Reflexos");
    EXPECT_EQ(Regras::TesteAcao("<CDA>15|<PRC>A#07>[A#x|", nome), U("Teste de Equilíbrio"));
    EXPECT_EQ(Regras::TesteAcao("<CDA>15|<PRC>A#99>[A#x|", nome), "");
    // The reference may follow the skill id at the start of the value.
    EXPECT_EQ(Regras::TesteAcao("<CDA>15|<PRC>07[A#2]|", nome), U("Teste de Equilíbrio"));
    EXPECT_EQ(Regras::TesteAcao("<CDA>15|<PRC>7[A#2]|", nome), U("Teste de Equilíbrio"));
    EXPECT_EQ(Regras::TesteAcao("<CDA>15|<PRC>[A#2]|", nome), "");
}

TEST(ComandosAlvo, ActionOriginAndSpellNames)
{
    struct Caso {
        QString ben, org;
    } casos[] = {
        {"<FOR>2|", U("AÇA_7")},
        {"<TAL>Ataque Poderoso[2]|", "TAL_Ataque Poderoso"},
        {"<TAL>Esquiva (Aprimorada)|", "TAL_Esquiva"},
        {"<TAL>Golpe-Atordoante|", "TAL_Golpe"},
        // A bracket wins over an earlier parenthesis; a leading hyphen stays.
        {"<TAL>Fúria (2)[3]|", U("TAL_Fúria (2)")},
        {"<TAL>-5 Sorte|", "TAL_-5 Sorte"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(Regras::OrigemAcao(c.ben, "7"), c.org) << c.ben.toStdString();

    EXPECT_EQ(Regras::NomeMagia("Bola de Fogo", 5003), "Bola de Fogo (Magia)");
    EXPECT_EQ(Regras::NomeMagia("Sopro", 6666), "Sopro (Ataque Especial)");
    const QString d = Regras::DescricaoMagiaFicha("Aria", "Bênção", "Buff", "Bran", "anula");
    EXPECT_TRUE(d.startsWith(U("Aria foi alvo da Magia Bênção (Benéfica) conjurada por Bran, e tem direito ao Teste que "
                               "anula o Efeito.\rCaso Deseje aceitar o efeito Voluntariamente clique em Aceitar.")))
        << d.toStdString();
    EXPECT_TRUE(d.endsWith(U("recusar o Benefício!")));
}

TEST(ComandosAlvo, CureArithmeticAndConditions)
{
    struct Caso {
        int atual, maximo, quantidade, novo, dano;
    } casos[] = {
        {5, 20, 10, 15, 5},
        {-3, 20, 3, 0, 20},
        {24, 24, 5, 24, 0},  // a maximum with 4 temporary points keeps them
        {18, 24, 5, 23, 1},
        {30, 24, 5, 30, 0},  // above the maximum: never lowered
        {10, 20, -4, 10, 10},
    };
    for (const Caso &c : casos) {
        const Regras::TCura r = Regras::Cura(c.atual, c.maximo, c.quantidade);
        EXPECT_EQ(r.atual, c.novo) << c.atual << "+" << c.quantidade;
        EXPECT_EQ(r.dano, c.dano) << c.atual << "+" << c.quantidade;
    }
    using L = QList<QPair<QString, QString>>;
    EXPECT_EQ(Regras::CondicoesCura(1),
              (L{{"D", "145"}, {"D", "146"}, {"D", "175"}, {"D", "181"}, {"D", "185"}, {"D", "300"}}));
    EXPECT_EQ(Regras::CondicoesCura(0), (L{{"A", "145"}, {"D", "146"}, {"D", "175"}, {"D", "181"}, {"D", "185"}}));
    EXPECT_EQ(Regras::CondicoesCura(-2), (L{{"D", "145"}, {"D", "146"}, {"A", "175"}, {"A", "181"}}));
}


// Who may make a record act: its "<RET>" must be the sender's own character, or the
// master (or the master's relay) sent it. Ids are whole numbers above 0, nothing else.
TEST(ComandosAlvo, ReturnAddressMustBelongToItsSender)
{
    const TRemetente jogador{U("20"), false, true};
    const TRemetente mestre{U("1"), true, true};
    const TRemetente desconhecido{U("20"), false, false};
    const TRemetente mestreInvalido{U("1"), true, false};
    // Player 20 owns character 8 only.
    const auto possui = [](qint64 id) { return id == 8; };
    struct Caso {
        const char *ret;
        TRemetente de;
        bool aceito;
    } casos[] = {
        {"8", jogador, true},
        {" 8 ", jogador, true},
        {"7", jogador, false},
        {"MST", jogador, false},
        {"mst", jogador, false},
        {"", jogador, false},
        {"0", jogador, false},
        {"-8", jogador, false},
        {"8 or 1=1", jogador, false},
        {"8x", jogador, false},
        {"99999999999999999999", jogador, false},
        {"", mestre, true},
        {"7", mestre, true},
        {"MST", mestre, true},
        // A sender the server did not vouch for counts for nothing, the master's seat included.
        {"8", desconhecido, false},
        {"", mestreInvalido, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.ret) + (c.de.mestre ? " mestre" : " jogador") + (c.de.valido ? "" : " inválido"));
        EXPECT_EQ(Regras::RetornoAceito(U(c.ret), c.de, possui), c.aceito);
    }
    // Without a way to tell ownership, no player's address counts.
    EXPECT_FALSE(Regras::RetornoAceito(U("8"), jogador, {}));
}

}
