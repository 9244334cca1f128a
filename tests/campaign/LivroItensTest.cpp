// The ledger's rules without a window: money, sends, damage and repair costs.

#include "PrintQt.h"
#include "LivroItens.h"

#include <gtest/gtest.h>

using namespace LivroItens;

namespace {
}

TEST(LivroItens, AmountsTypedWithCommaOrPointAndNothingElse)
{
    // Either decimal mark is read, but two commas make the text no number. "inf" and "nan" are
    // refused although general number parsers often take them, since one such amount would spoil
    // every later sum.
    const struct {
        const char *texto;
        std::optional<double> valor;
    } casos[] = {
        {"12,5", 12.5}, {"12.5", 12.5}, {" 0,10 ", 0.1}, {"1999,99", 1999.99}, {"-3", -3.0},
        {"", std::nullopt}, {"doze", std::nullopt}, {"1,2,3", std::nullopt}, {"inf", std::nullopt}, {"nan", std::nullopt},
    };
    for (const auto &c : casos)
        EXPECT_EQ(LerValor(QString::fromUtf8(c.texto)), c.valor) << c.texto;
    EXPECT_EQ(Virgula(1999.99), QStringLiteral("1999,99"));
    // Rounding to two places leaves zero, and the minus sign must go with it, or a balance would
    // show as "-0,00".
    EXPECT_EQ(Virgula(-0.001), QStringLiteral("0,00"));
}

TEST(LivroItens, MoneyIsInMinusOutAndGainsCountHalfOfFreeIdentifiedItems)
{
    EXPECT_EQ(Resumo({}, QStringLiteral("9000"), QString(), QStringLiteral("Leve"))[0],
              QStringLiteral("Ganho do Mestre: 0,00 PO   Dinheiro Atual: 0,00 PO"));
    // Each row holds id, value, origin and direction. E brings money in, S takes it out, and a row
    // with no direction leaves the balance alone whatever its value.
    const QList<TLinha> linhas = {
        {1, 100, QStringLiteral("D"), QStringLiteral("E")},     // starting wealth
        {kGanhos, 50, QStringLiteral("D"), QStringLiteral("E")},
        {kSaidas, 20, QStringLiteral("D"), QStringLiteral("S")},
        {700, 15.5, QStringLiteral("C"), QStringLiteral("S")},  // bought
        {701, 40, QStringLiteral("A"), QString()},              // given free: costs nothing
        {702, 8, QStringLiteral("I"), QString()},
        {kPegoMestre, 12.5, QStringLiteral("D"), QStringLiteral("S")},
    };
    EXPECT_DOUBLE_EQ(Dinheiro(linhas), 100 + 50 - 20 - 15.5 - 12.5);
    // The two E rows give 150 and the free identified item of 40 adds half, 20, making 170. The
    // "I" row of 8 adds nothing, and no S row lowers the gains, not even the one the master took.
    EXPECT_DOUBLE_EQ(Ganhos(linhas), 100 + 50 + 20);
    const QStringList r = Resumo(linhas, QStringLiteral("9000"), QStringLiteral("13000"), QStringLiteral("Carga: Leve"));
    EXPECT_EQ(r, (QStringList{QStringLiteral("Ganho do Mestre: 170,00 PO   Dinheiro Atual: 102,00 PO"),
                              QStringLiteral("PO ideal para seu NEP: 9000 PO Próximo Nível: 13000 PO"),
                              QStringLiteral("Carga: Leve")}));
}

TEST(LivroItens, SendTableOfKindsIdentificationAndPercentages)
{
    // The letter is the origin expected when the item is given free. When it is charged, the
    // origin is "C" for all three identification choices.
    const struct {
        Identificacao id;
        const char *livre;   // ORIGEM when free
    } ids[] = {{Identificacao::Identificado, "A"},
               {Identificacao::NaoIdentificadoUsa, "I"},
               {Identificacao::NaoIdentificadoNaoUsa, "X"}};
    for (bool cobrando : {false, true})
        for (const auto &i : ids)
            for (int pct : {0, 50, 100, 200}) {
                SCOPED_TRACE(std::string(cobrando ? "cobrando " : "grátis ") + i.livre + " " + std::to_string(pct));
                TPedidoEnvio p;
                p.cobrando = cobrando;
                p.identificacao = i.id;
                p.percentual = pct;
                p.nome = QStringLiteral("Espada, \"longa\" +1");
                p.descricao = QStringLiteral("Espada estranha, 'rúnica'");
                p.quantidade = QStringLiteral("3");
                p.valor = 10;
                const TEnvio e = Envio(p);
                ASSERT_TRUE(e.erro.isEmpty());
                EXPECT_EQ(e.origem, cobrando ? QStringLiteral("C") : QString::fromLatin1(i.livre));
                EXPECT_EQ(e.soma, cobrando ? QStringLiteral("S") : QString());
                // A free item reports 100 whatever was asked, although its value is still scaled:
                // at 50 percent the value is 5 and the reported percentage is 100.
                EXPECT_EQ(e.percentual, cobrando ? pct : 100);
                // The value follows the percentage for both kinds.
                EXPECT_DOUBLE_EQ(e.valor, 10.0 * pct / 100);
                EXPECT_EQ(e.quantidade, 3);
                // Only a free, unidentified item swaps its texts. The player then sees the
                // description as the item, and the real name travels in the field kept for
                // identification. A charged item keeps its own name even when marked unidentified.
                const bool troca = !cobrando && i.id != Identificacao::Identificado;
                // Commas and quotes travel as typed.
                EXPECT_EQ(e.item, troca ? p.descricao : p.nome);
                EXPECT_EQ(e.identificar, troca ? p.nome : p.descricao);
            }
}

TEST(LivroItens, NotIdentifiedNeedsADescriptionFromTheBoxOrTheRules)
{
    TPedidoEnvio p;
    p.cobrando = false;
    p.identificacao = Identificacao::NaoIdentificadoUsa;
    p.nome = QStringLiteral("Anel");
    // Blanks alone count as no description, so the send is refused until the rules supply one.
    p.descricao = QStringLiteral("  ");
    EXPECT_EQ(Envio(p).erro, QStringLiteral("Defina a Descrição do item não identificado"));
    p.descricaoRegras = QStringLiteral("Anel de metal");
    EXPECT_EQ(Envio(p).item, QStringLiteral("Anel de metal"));
    EXPECT_EQ(Envio(p).identificar, QStringLiteral("Anel"));
    // Identified or charged: a blank description stays blank (Null).
    p.identificacao = Identificacao::Identificado;
    EXPECT_TRUE(Envio(p).identificar.isEmpty());
}

TEST(LivroItens, QuantityIsAWholeNumberAboveZeroElseOne)
{
    // Fractions are not rounded: "2,5" gives 1, not 2 or 3. Zero, negatives and words fall back to
    // 1 too, so a send never carries fewer than one item.
    for (const char *t : {"0", "2,5", "2.5", "dois", "", "-4"})
        EXPECT_EQ(Quantidade(QString::fromLatin1(t)), 1) << t;
    EXPECT_EQ(Quantidade(QStringLiteral(" 20 ")), 20);
}

TEST(LivroItens, MoneyRowsPayInOrTakeOut)
{
    const struct {
        qint64 id;
        const char *soma;
    } casos[] = {{kGanhos, "E"}, {kEntradas, "E"}, {kGastos, "S"}, {kSaidas, "S"}};
    for (const auto &c : casos) {
        const TEnvioDinheiro e = EnvioDinheiro(c.id, QStringLiteral("12,5"));
        EXPECT_TRUE(e.erro.isEmpty());
        EXPECT_EQ(e.soma, QString::fromLatin1(c.soma));
        EXPECT_DOUBLE_EQ(e.valor, 12.5);
    }
    EXPECT_FALSE(EnvioDinheiro(kGanhos, QStringLiteral("muito")).erro.isEmpty());
    // 700 is an ordinary item id, not one of the four money rows, so a valid amount does not make
    // it acceptable.
    EXPECT_FALSE(EnvioDinheiro(700, QStringLiteral("1")).erro.isEmpty());
}

TEST(LivroItens, DamageTotalsGlyphsAndProposedCost)
{
    // The total is the third field between bars. A missing, zero, negative, fractional or
    // unreadable field gives the default of 30.
    for (const char *q : {"", "a|b", "a|b|", "a|b|0|", "a|b|x|", "a|b|-5|", "a|b|2,5|"})
        EXPECT_EQ(PvTotal(QString::fromLatin1(q)), 30) << q;
    EXPECT_EQ(PvTotal(QStringLiteral("Madeira|5|20|")), 20);
    EXPECT_EQ(RotuloReparo(15, 30, PercentualDano(15, 30)), QStringLiteral("Reparar (15/30 PVs | 50,00%)"));

    // Three glyphs run from worst to best for each kind. Full condition has its own glyph, and the
    // middle one starts at 70 for armour, 80 for shields and 70 for weapons, which have a fourth
    // step at 90. "Armadura Leve" counts as armour, but "Escudo Grande" does not count as a
    // shield, and -1 means no glyph.
    const struct {
        const char *classificacao;
        double p;
        int glifo;
    } glifos[] = {
        {"Armadura Leve", 100, 2}, {"Armadura Leve", 99, 1}, {"Armadura", 70, 1}, {"Armadura", 69, 0},
        {"Escudo", 100, 5},        {"Escudo", 80, 4},        {"Escudo", 79, 3},
        {"Arma", 100, 9},          {"Arma", 90, 8},          {"Arma", 89, 7},      {"Arma", 70, 7}, {"Arma", 69, 6},
        {"Anel", 100, -1},         {"Escudo Grande", 100, -1},
    };
    for (const auto &g : glifos)
        EXPECT_EQ(Glifo(QString::fromUtf8(g.classificacao), g.p), g.glifo) << g.classificacao << " " << g.p;

    EXPECT_DOUBLE_EQ(Quinto(150), 30);
    // Only positive values are divided by five; a negative one comes back unchanged.
    EXPECT_DOUBLE_EQ(Quinto(-4), -4);
    EXPECT_DOUBLE_EQ(CustoProposto(Quinto(150), 50), 15);
    // 33.333 percent of 10 is 3.3333, and the proposal is rounded to cents.
    EXPECT_DOUBLE_EQ(CustoProposto(10, 33.333), 3.33);
    EXPECT_EQ(Digitos(QStringLiteral("4 PV")), 4);
    EXPECT_EQ(Digitos(QStringLiteral("")), 0);
}
