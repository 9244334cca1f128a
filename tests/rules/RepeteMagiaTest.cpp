// Repeating spells: the dice text read into the dice edits, and the repetition itself over
// a fake dice form: once per round, only the caster's, counting its rounds down.
#include "RepeteMagia.h"

#include "EstadoRegras.h"
#include "Sessao.h"

#include <gtest/gtest.h>

using namespace Uteis;

namespace {

// Turns Qt text into a standard string, which the test library prints as readable text when a
// comparison fails.
std::string sRepete(const QString &t)
{
    return t.toStdString();
}

// Stands in for the dice form by keeping the last value written to each field. The maps qtd and
// mod are keyed by die number, and mostrado and alvos count calls, so a test can tell a form
// opened once from one opened twice.
struct FormFalso : IFormRolagens {
    QMap<int, QString> qtd, mod;
    QString resultado, teste, cd, efeito, rotulo22;
    bool resiste = false;
    int mostrado = 0, alvos = 0;
    void Mostra() override { ++mostrado; }
    void SetResultado(const QString &t) override { resultado = t; }
    void SetResiste(bool sim) override { resiste = sim; }
    void SetTeste(const QString &t) override { teste = t; }
    void SetCD(const QString &t) override { cd = t; }
    void SetEfeitoTeste(const QString &t) override { efeito = t; }
    // A die that was not set reads as empty text, and reading it adds no entry to the map.
    QString Quantidade(int d) const override { return qtd.value(d); }
    void SetQuantidade(int d, const QString &t) override { qtd[d] = t; }
    QString Modificador(int d) const override { return mod.value(d); }
    void SetModificador(int d, const QString &t) override { mod[d] = t; }
    void SetRotuloD22(const QString &t) override { rotulo22 = t; }
    void MostraAlvos() override { ++alvos; }
};

class RepeteMagia_ : public ::testing::Test {
protected:
    FormFalso form;

    void SetUp() override
    {
        // Session, character and list are global, so each test starts from defaults. Round 4 is
        // one past the round 3 that entrada writes, which makes a fresh entry due at once.
        Sessao() = TSessao{};
        Sessao().vID_PER = QStringLiteral("7");
        Sessao().vTPINI = QStringLiteral("PDJ_7");
        Sessao().vRodada = 4;
        PersonagemRegras() = TPersonagemRegras{};
        ListaRepeticao() = TListaRepeticao{};
        // Must follow the reset of the list, because that assignment replaces the form pointer
        // too.
        ListaRepeticao().form = &form;
    }
    void TearDown() override
    {
        // Drops the pointer to form before the fixture that owns it is destroyed.
        ListaRepeticao() = TListaRepeticao{};
        Sessao() = TSessao{};
    }
    // A spell rolled in round 3 that repeats for `rodadas` rounds.
    TRepeticaoMagia &entrada(const QString &magia = QStringLiteral("<RESUMO>Bola</RESUMO><RM>Sim</RM>"),
                             int rodadas = 3, const QString &dono = QStringLiteral("PDJ_7"))
    {
        // The 3 after "12" is the round the entry last ran in (rodada). The "12" comes back as the
        // modifier of die 22 in the spell resistance test.
        ListaRepeticao().entradas.append({dono, magia, QString(), rodadas, QStringLiteral("12"), 3,
                                          QStringLiteral("Queima por 2d6+3 de fogo"), QString(), QString()});
        // The reference points into the list, and a later append may move the entries, so use it
        // before adding another one.
        return ListaRepeticao().entradas.last();
    }
};

}

TEST(LeDadosRepeticao, ReadsEachExpressionIntoItsDie)
{
    // In the second row both expressions use a d6: the later count replaces the earlier one (2,
    // then 1), while the modifiers add up, 3 + 2 = 5. An expression without a modifier writes "0",
    // which is not the same as a die missing from the maps.
    const struct {
        const char *texto;
        QMap<int, QString> qtd, mod;
    } casos[] = {
        {"Queima por 2d6+3 de fogo", {{6, "2"}}, {{6, "3"}}},
        {"2d6+3 de fogo, depois 1d6+2 de ácido", {{6, "1"}}, {{6, "5"}}},
        {"Perde 1d8-1 pontos", {{8, "1"}}, {{8, "-1"}}},
        {"<DAN>3d4</DAN> e 1d12+10", {{4, "3"}, {12, "1"}}, {{4, "0"}, {12, "10"}}},
        // Only the digits next to the expression count, not a number further on.
        {"2d6+3 e 1", {{6, "2"}}, {{6, "3"}}},
        {"a 1, 2d8 - 2", {{8, "2"}}, {{8, "-2"}}},
        {"<EFT>x</EFT>1d4|5", {{4, "1"}}, {{4, "0"}}},
        {"1d10 frio e 2d3", {{10, "1"}, {3, "2"}}, {{10, "0"}, {3, "0"}}},
        // A d20, a d2 and a d100 set nothing; words holding a "d" read no dice.
        {"rola 1d20+5, 1d2 e 1d100", {}, {}},
        {"sem dados aqui", {}, {}},
        {"", {}, {}},
    };
    for (const auto &c : casos) {
        const TDadosForm d = LeDadosRepeticao(QString::fromUtf8(c.texto), {});
        EXPECT_EQ(d.quantidade, c.qtd) << c.texto;
        EXPECT_EQ(d.modificador, c.mod) << c.texto;
    }
    // What the edits held counts: a modifier adds to a number, a non-number counts 0.
    TDadosForm antes;
    antes.modificador[6] = QStringLiteral("2");
    antes.modificador[8] = QStringLiteral("x");
    const TDadosForm d = LeDadosRepeticao(QStringLiteral("2d6+3 e 1d8-1"), antes);
    // The d6 held 2 and the text adds 3, giving 5. The d8 held "x", which counts as 0, so 0 - 1
    // leaves -1.
    EXPECT_EQ(sRepete(d.modificador.value(6)), "5");
    EXPECT_EQ(sRepete(d.modificador.value(8)), "-1");
}

TEST_F(RepeteMagia_, OncePerRoundForTheRoundsAnnounced)
{
    entrada();
    RepeteMagia(0);
    EXPECT_EQ(form.mostrado, 1);
    // Running the entry stamps it with the current round and takes one from its count, 3 - 1 = 2.
    // The stamp is what stops the second call in round 4.
    EXPECT_EQ(ListaRepeticao().entradas[0].rodada, 4);
    EXPECT_EQ(ListaRepeticao().entradas[0].rodadas, 2);
    EXPECT_TRUE(ListaRepeticao().repetindo);
    EXPECT_EQ(sRepete(Sessao().CallingFormName), "FrmMagias");
    EXPECT_FALSE(Sessao().FormReady);
    EXPECT_EQ(sRepete(form.resultado), "Queima por 2d6+3 de fogo");
    EXPECT_EQ(sRepete(form.qtd.value(6)), "2");
    EXPECT_EQ(sRepete(form.mod.value(6)), "3");
    EXPECT_EQ(form.alvos, 1);

    // A second turn command of round 4 does not reopen it; round 5 does.
    RepeteMagia(0);
    EXPECT_EQ(form.mostrado, 1);
    Sessao().vRodada = 5;
    RepeteMagia(0);
    EXPECT_EQ(form.mostrado, 2);
    EXPECT_EQ(ListaRepeticao().entradas[0].rodada, 5);

    // Three rounds announced: three repetitions, then none; the entry stays in the list.
    Sessao().vRodada = 6;
    // The count goes 2, 1, 0 over rounds 4, 5 and 6, so round 7 finds nothing left and the form
    // stays at three openings.
    RepeteMagia(0);
    Sessao().vRodada = 7;
    RepeteMagia(0);
    EXPECT_EQ(form.mostrado, 3);
    EXPECT_EQ(ListaRepeticao().entradas[0].rodadas, 0);
    EXPECT_EQ(ListaRepeticao().entradas.size(), 1);
}

TEST_F(RepeteMagia_, EntriesThatAreNotToBeRepeatedChangeNothing)
{
    entrada(QStringLiteral("<RESUMO>x</RESUMO>"), 3, QStringLiteral("PDJ_9"));  // another character's
    entrada(QStringLiteral("<RESUMO>x</RESUMO>"), 0);                            // no rounds left
    const QList<TRepeticaoMagia> antes = ListaRepeticao().entradas;
    // The list holds two entries, so 2 and -1 are out of range and must be ignored like the two
    // entries that are not due.
    for (int i : {0, 1, 2, -1})
        RepeteMagia(i);
    EXPECT_EQ(form.mostrado, 0);
    EXPECT_FALSE(ListaRepeticao().repetindo);
    EXPECT_EQ(ListaRepeticao().entradas[0].rodada, antes[0].rodada);
    EXPECT_EQ(ListaRepeticao().entradas[1].rodadas, 0);
    EXPECT_TRUE(Sessao().CallingFormName.isEmpty());

    // An ally acting now repeats its own entry, and the open character's entry still repeats.
    Sessao().vTPINI = QStringLiteral("PDJ_9");
    RepeteMagia(0);
    EXPECT_EQ(form.mostrado, 1);
}

TEST_F(RepeteMagia_, SaveTouchAttackAndSpellResistance)
{
    // The base attack 6.5 counts as 7. The ranged touch adds the second modifier, 7 + 2 = 9, and
    // the plain touch adds the first, 7 + 3 = 10.
    PersonagemRegras().bba = 6.5;
    PersonagemRegras().modificadores = {3, 2, 0, 0, 0, 0};
    const struct {
        const char *magia;
        const char *teste;
        bool resiste;
        const char *tipo, *cd, *efeito, *qd20, *sd20, *qd22;
    } casos[] = {
        {"<RESUMO>Raio: Toque à distância</RESUMO><RM>Sim</RM>", "<EFT>Reduz</EFT><REF>15</REF>", true, "REF", "15",
         "Reduz", "1", "9", "1"},
        {"<RESUMO>Mão ardente</RESUMO><ALCANCE>Toque</ALCANCE><RM>Sim</RM>", "<EFT>Anula</EFT><FORT>14</FORT>", true,
         "FORT", "14", "Anula", "1", "10", "1"},
        {"<RESUMO>Nuvem</RESUMO><RM>Não</RM>", "<VON>12</VON>", false, "", "", "", "", "", ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.magia);
        // Assigning in place keeps the address the list already holds, so the form pointer stays
        // valid from case to case.
        form = FormFalso{};
        // Leftovers from an earlier roll: the repetition has to replace or empty the d20 and empty
        // the d100, even when the spell needs no attack roll.
        form.qtd[20] = QStringLiteral("3");
        form.qtd[100] = QStringLiteral("1");
        ListaRepeticao().entradas.clear();
        entrada(QString::fromUtf8(c.magia)).teste = QString::fromUtf8(c.teste);
        RepeteMagia(0);
        EXPECT_EQ(form.resiste, c.resiste);
        EXPECT_EQ(sRepete(form.teste), c.tipo);
        EXPECT_EQ(sRepete(form.cd), c.cd);
        EXPECT_EQ(sRepete(form.efeito), c.efeito);
        EXPECT_EQ(sRepete(form.qtd.value(20)), c.qd20);
        EXPECT_EQ(sRepete(form.mod.value(20)), c.sd20);
        EXPECT_EQ(sRepete(form.qtd.value(100)), "");
        EXPECT_EQ(sRepete(form.qtd.value(22)), c.qd22);
        // The star reads the first character of the expected text, so an empty expectation for die
        // 22 also means an empty label and modifier.
        EXPECT_EQ(sRepete(form.rotulo22), *c.qd22 ? "Vencer RM" : "");
        EXPECT_EQ(sRepete(form.mod.value(22)), *c.qd22 ? "12" : "");
    }
}
