#include "AlvoJogador.h"

#include <gtest/gtest.h>

#include <QMap>

using namespace Recepcao;

namespace {

QString S(const char *t) { return QString::fromUtf8(t); }

// The sheet's printed armour-class parts of a fighter in a breastplate +1 with a shield
// and an amulet of natural armour.
std::function<QString(const QString &)> Impresso()
{
    return [](const QString &chave) {
        static const QMap<QString, QString> f{{S("CA_NAT"), S("1")}, {S("CA_NTM"), S("1")}, {S("CA_ARD"), S("5")},
                                              {S("CA_MEL"), S("1")}, {S("CA_ESC"), S("2")}, {S("CA_DES"), S("2")}};
        return f.value(chave, S("0"));
    };
}

}

TEST(AlvoJogador, TheWornArmourAndShieldDecideTheMissAndItsWear)
{
    TRegrasDano regras;
    regras.itensQuebram = true;
    TAlvoDano alvo;
    alvo.caTexto = S("22 T:12 S:20");
    ProtecaoDaFicha(alvo, Impresso(), {S("31"), S("31"), 10}, {S("32"), S("32"), 5});
    EXPECT_EQ(alvo.natural, 2);
    EXPECT_EQ(alvo.armadura, 6);
    EXPECT_EQ(alvo.escudo, 2);

    // A piercing weapon of hardness 5, owned (row 77) and breakable.
    const auto monta = [&](int ac) {
        return MontaDano(LerAtaque(S("|MST|ATQ|<ALV>Lia</ALV><ATC>Orc</ATC><AC>") + QString::number(ac) +
                                   S("</AC><DN>6</DN><QB>1|5|10|P|77</QB>")),
                         alvo, regras, TEstadoDano{}, {});
    };
    struct Caso {
        int ac;
        const char *linha;
        QStringList desgaste;
    } casos[] = {
        {21, "Orc quase conseguiu ferir Lia mas sua espessa pele conteve o ataque.", {}},
        // 2 × 5 reaches the armour's 10; the weapon (5) is not harder than the armour.
        {16, "Orc desferiu seu ataque certeiro a Lia, sendo parado por sua armadura.", {S("31"), S("77")}},
        {13, "Orc desferiu seu ataque, mas Lia o bloqueou com seu escudo.", {S("32"), S("77")}},
        {11, "Orc até tentou, mas Lia se esquivou de mais um ataque.", {}},
    };
    for (const Caso &c : casos) {
        const TMontagemDano m = monta(c.ac);
        EXPECT_TRUE(m.falha.startsWith(S(c.linha))) << c.ac << " " << m.falha.toStdString();
        EXPECT_EQ(m.desgaste, c.desgaste) << c.ac;
    }

    // Hardness the item assembly computed for an armour taken off since: the worn one is
    // unknown, so neither it nor the weapon (whose wear is weighed against it) wears; without
    // a worn shield there is none to wear.
    TAlvoDano outra;
    outra.caTexto = alvo.caTexto;
    ProtecaoDaFicha(outra, Impresso(), {S("31"), S("30"), 10}, {});
    EXPECT_EQ(outra.idArmadura, S("31"));
    EXPECT_EQ(outra.durezaArmadura, 0);
    EXPECT_TRUE(outra.idEscudo.isEmpty());
    alvo = outra;
    EXPECT_TRUE(monta(16).desgaste.isEmpty());
    EXPECT_TRUE(monta(13).desgaste.isEmpty());
}

TEST(AlvoJogador, DodgeCountsOnlyAgainstANamedOpponent)
{
    const QList<QPair<QString, int>> classes = ClassesDoResumo(
        {{S("ID"), S("NV")}, {S("17"), S("10")}, {S("265"), S("4")}, {S(""), S("3")}, {S("5"), S("2")}});
    EXPECT_EQ(classes, (QList<QPair<QString, int>>{{S("17"), 10}, {S("265"), 4}, {S("5"), 2}}));
    struct Caso {
        const char *oponentes, *atacante;
        QStringList talentos;
        int bonus;
    } casos[] = {
        {"Goblin,Orc Chefe", "Orc Chefe", {S("184")}, 1},
        {"Goblin,Orc Chefe", "Orc Chefe", {S("184"), S("2371")}, 5},  // 10/5 + 1, then 2
        {"Goblin,Orc Chefe", "Orc", {S("184")}, 0},                    // whole names only
        {"", "Orc", {S("184")}, 0},
        {"Orc", "", {S("184")}, 0},
        {"Orc", "Orc", {}, 0},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(EsquivaContra(S(c.oponentes), S(c.atacante), c.talentos, classes), c.bonus)
            << c.oponentes << " / " << c.atacante;
}

TEST(AlvoJogador, AnAllyIsWeighedByItsOwnSummary)
{
    const QString resumo = S("<NM>Lobo</NM><INI>2</INI><CA>14 T:12 S:12</CA><TAM>Grande</TAM>"
                             "<FRT>5</FRT><REF>5</REF><VON>1</VON><RD>5/prata</RD><RM>11</RM>");
    const TAlvoDano alvo = AlvoAliado(resumo, 3.5);
    EXPECT_EQ(CAAlvo(alvo.caTexto, false, false), 14);
    EXPECT_EQ(CAAlvo(alvo.caTexto, true, false), 12);
    EXPECT_EQ(alvo.limiarTamanho, 60);
    EXPECT_EQ(alvo.rm, 11);
    EXPECT_EQ(alvo.bba, 3);

    TRegrasDano regras;
    const TMontagemDano erro = MontaDano(LerAtaque(S("|MST|ATQ|<ALV>Lobo</ALV><AC>13</AC><DN>6</DN>")), alvo, regras, {}, {});
    EXPECT_FALSE(erro.acerto);

    const QList<TEntradaMitigacao> g = Mitigar(FontesAliado(resumo));
    ASSERT_EQ(g.size(), 2);
    EXPECT_EQ(g[0].descricao, S("RD: 5/prata"));
    EXPECT_EQ(g[1].descricao, S("RM: 11"));

    // A summary without them lists nothing and weighs against the default class.
    EXPECT_TRUE(Mitigar(FontesAliado(S("<NM>Lobo</NM>"))).isEmpty());
    EXPECT_EQ(CAAlvo(AlvoAliado(S("<NM>Lobo</NM>"), 0).caTexto, false, false), 10);
    EXPECT_FALSE(AlvoAliado(S("<NM>Lobo</NM>"), 0).limiarTamanho.has_value());
}
