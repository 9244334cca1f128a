// The sheet's staged showing, headless: the stage table of a first and a later showing,
// manual steps, the turn read at stage 2, a stage that raises, the refresh report and
// the strip arithmetic.
#include "EtapasFicha.h"
#include "Sessao.h"
#include "Trace.h"

#include <QTimer>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Every call the driver makes, in order, in one log.
struct Falsos : IJanelaFicha, IPaginasFicha, IRetornoFicha {
    QStringList log;
    QStringList status;
    // Compared with the whole logged text, so a call with an argument needs it too, as in
    // HabilitaRegras 1. Left empty it matches no call and nothing raises.
    QString lanca; // the call that raises
    void operator()(const QString &c)
    {
        // Logging comes before the throw, so the call that fails is still seen in the log.
        log << c;
        if (c == lanca)
            throw std::runtime_error(("falhou " + c).toStdString());
    }
    void Status(const QString &t) override { status << t; }
    void Cobre() override { (*this)("Cobre"); }
    void Exibe() override { (*this)("Exibe"); }
    void MontaTransformacoes() override { (*this)("MontaTransformacoes"); }
    void MostraFinaliza(bool m) override { (*this)(QStringLiteral("MostraFinaliza %1").arg(m)); }
    void HabilitaRegras(bool h) override { (*this)(QStringLiteral("HabilitaRegras %1").arg(h)); }
    void DimensionaQuebra() override { (*this)("DimensionaQuebra"); }
    void Reduzido() override { (*this)("Reduzido"); }
    void IniciaResize() override { (*this)("IniciaResize"); }
    void Continuar(int tag) override { (*this)(QStringLiteral("Continuar %1").arg(tag)); }
    void Erro(const QString &m) override { (*this)("Erro " + m); }
    // The tag is optional, and the log keeps the two forms apart: no tag gives Imprime, while a
    // tag of -1 gives Imprime -1.
    void Imprime(std::optional<int> tag) override
    {
        (*this)(tag ? QStringLiteral("Imprime %1").arg(*tag) : QStringLiteral("Imprime"));
    }
    void ParaImprime() override { (*this)("ParaImprime"); }
    void Retoma(int tag) override { (*this)(QStringLiteral("Retoma %1").arg(tag)); }
    void Detalhe() override { (*this)("Detalhe"); }
    void Inicia(int i) override { (*this)(QStringLiteral("Retorno.Inicia %1").arg(i)); }
    void Para() override { (*this)("Retorno.Para"); }
    void Zera() override { (*this)("Retorno.Zera"); }
    void Retorno() override { (*this)("Retorno.Retorno"); }
};

class EtapasFicha : public ::testing::Test {
protected:
    Falsos f;
    // Matches vID_PER 7 set in SetUp, so unless a test changes it the turn belongs to this
    // character.
    QString turno = QStringLiteral("PDJ_7");
    bool turnoFalha = false;
    int leiturasTurno = 0;
    QStringList enviados;
    QStringList config;
    // Declared after f and the fields the services capture, so it is destroyed before them and
    // cannot call into a dead object.
    std::unique_ptr<TEtapasFicha> etapas;

    void SetUp() override
    {
        Sessao() = TSessao{};
        TSessao &s = Sessao();
        s.vID_PER = "7";
        s.vID_CMP = "3";
        s.vPDJ = true;
        s.vTimer = 1;
        Uteis::ErrorBuffer().clear();
        TServicosFicha sv;
        sv.Turno = [this](qint64 cmp) {
            // Counted before the possible throw, so a failed read also counts as one.
            ++leiturasTurno;
            EXPECT_EQ(cmp, 3);
            if (turnoFalha)
                throw std::runtime_error("sem servidor");
            return turno;
        };
        sv.GravaConfig = [this](const QString &sec, const QString &k, const QString &v) { config << sec + "." + k + "=" + v; };
        sv.EnviaMestre = [this](const QString &t) { enviados << t; };
        etapas = std::make_unique<TEtapasFicha>(f, f, f, sv);
    }
    void TearDown() override { Sessao() = TSessao{}; }

    // Ticks until TShow stops on its own; the stages that ran, in order.
    QList<int> Mostra(bool primeira)
    {
        QList<int> rodados;
        etapas->Inicia(primeira);
        // Tick is called directly, with no event loop; an active TShow just means another stage is
        // due. The limit of ten keeps a timer that never stops from hanging the test.
        for (int i = 0; i < 10 && etapas->TShow()->isActive(); ++i) {
            // Read before Tick, which moves the stage on: after the third tick of a first showing
            // Estagio is already 4.
            rodados << etapas->Estagio();
            etapas->Tick();
        }
        return rodados;
    }
};

TEST_F(EtapasFicha, FirstShowingRunsOneTwoThreeAndHandsOverToThePageFrame)
{
    Sessao().vFichaPendente = true;
    EXPECT_EQ(Mostra(true), (QList<int>{1, 2, 3}));
    // HabilitaRegras gets 1 because the session has campaign 3, and MostraFinaliza gets 1 because
    // the turn read is PDJ_7. Stage 1 logs MontaTransformacoes, stage 2 the next three.
    EXPECT_EQ(f.log, (QStringList{"MontaTransformacoes", "HabilitaRegras 1", "MostraFinaliza 1", "DimensionaQuebra",
                                  "Imprime", "Reduzido"}));
    EXPECT_EQ(f.status, (QStringList{"Gerando Listas", "Ajustando Tamanhos", "Concluindo", "Exibindo a Ficha"}));
    EXPECT_EQ(config, QStringList{"Per.STS=FShow"});
    EXPECT_FALSE(Sessao().vFichaPendente);
    EXPECT_TRUE(Sessao().FormReady);
    EXPECT_EQ(etapas->Estagio(), 4);
    // Not a copy started for a character: nothing announced.
    EXPECT_TRUE(enviados.isEmpty());
}

TEST_F(EtapasFicha, LaterShowingRunsStageFourAlone)
{
    // The turn makes no difference to the calls, only to the status: with PDJ_8, another
    // character's turn, a second text follows the first.
    for (const auto &[vez, status] : {std::pair{QString("PDJ_7"), QStringList{"Procurando Bônus e Penalidades"}},
                                      std::pair{QString("PDJ_8"), QStringList{"Procurando Bônus e Penalidades",
                                                                               "Remontando a Ficha"}}}) {
        SCOPED_TRACE(vez.toStdString());
        f.log.clear();
        f.status.clear();
        config.clear();
        turno = vez;
        // Cleared on each pass, otherwise the second one would find the true left by the first.
        Sessao().FormReady = false;
        EXPECT_EQ(Mostra(false), QList<int>{4});
        EXPECT_EQ(f.status, status);
        EXPECT_EQ(f.log, (QStringList{"DimensionaQuebra", "Exibe", "IniciaResize", "Imprime"}));
        EXPECT_EQ(config, QStringList{"Per.STS=Print"});
        EXPECT_TRUE(Sessao().FormReady);
        EXPECT_EQ(Sessao().CallingFormName, "FrmFichas");
    }
}

TEST_F(EtapasFicha, ManualModeWaitsForContinuarAfterEveryStage)
{
    Sessao().vMontagemManual = true;
    etapas->Inicia(true);
    QStringList continuar;
    for (int i = 0; i < 3; ++i) {
        etapas->Tick();
        // In manual mode each tick runs one stage and stops TShow; it ends with ParaImprime and
        // then Continuar, whose tag says which press is awaited.
        EXPECT_FALSE(etapas->TShow()->isActive());
        continuar << f.log.last();
        EXPECT_EQ(f.log.at(f.log.size() - 2), "ParaImprime");
        if (i < 2) {
            etapas->Continua(1);
            EXPECT_TRUE(etapas->TShow()->isActive());
        }
    }
    EXPECT_EQ(continuar, (QStringList{"Continuar 1", "Continuar 1", "Continuar 2"}));
    f.log.clear();
    // Tag 1 starts TShow again for the next stage, whereas tag 2 closes the showing and calls
    // Imprime at once.
    etapas->Continua(2);
    EXPECT_EQ(f.log, QStringList{"Imprime"});
    // A later showing: one press after stage 4.
    f.log.clear();
    etapas->Inicia(false);
    etapas->Tick();
    EXPECT_EQ(f.log.last(), "Continuar 2");
    // The pages' own timers, and nothing for an unknown Tag.
    f.log.clear();
    for (int tag : {3, 4, 5, 0, 6})
        etapas->Continua(tag);
    EXPECT_EQ(f.log, (QStringList{"Retoma 3", "Retoma 4", "Retoma 5"}));
}

TEST_F(EtapasFicha, StageTwoShowsTheEndOfTurnOnlyOnTheCharactersTurn)
{
    struct Caso {
        const char *cmp;
        const char *turno;
        bool falha;
        QStringList esperado;
        int leituras;
        bool erro;
    };
    // PDJ_70 begins with PDJ_7, so a comparison by prefix would wrongly show the button; the whole
    // text has to match.
    const QList<Caso> casos{
        {"3", "PDJ_7", false, {"HabilitaRegras 1", "MostraFinaliza 1", "DimensionaQuebra"}, 1, false},
        {"3", "PDJ_70", false, {"HabilitaRegras 1", "MostraFinaliza 0", "DimensionaQuebra"}, 1, false},
        // A failed read hides the button, leaves one error line and the showing goes on.
        {"3", "PDJ_7", true, {"HabilitaRegras 1", "MostraFinaliza 0", "DimensionaQuebra"}, 1, true},
        // Outside a campaign TURNO is not read and the button stays as it was.
        {"0", "PDJ_7", false, {"HabilitaRegras 0", "DimensionaQuebra"}, 0, false},
        {"", "PDJ_7", false, {"HabilitaRegras 0", "DimensionaQuebra"}, 0, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.cmp) + " " + c.turno);
        Sessao().vID_CMP = c.cmp;
        turno = c.turno;
        turnoFalha = c.falha;
        leiturasTurno = 0;
        Uteis::ErrorBuffer().clear();
        // Inicia starts again from stage 1 even though the previous case left the driver at stage
        // 3 with TShow active.
        etapas->Inicia(true);
        etapas->Tick(); // 1
        f.log.clear();
        etapas->Tick(); // 2
        EXPECT_EQ(f.log, c.esperado);
        EXPECT_EQ(leiturasTurno, c.leituras);
        EXPECT_EQ(Uteis::ErrorBuffer().count("TURNO"), c.erro ? 1 : 0) << Uteis::ErrorBuffer().toStdString();
        EXPECT_EQ(etapas->Estagio(), 3);
        EXPECT_TRUE(etapas->TShow()->isActive());
    }
}

TEST_F(EtapasFicha, AStageThatRaisesEndsTheShowingWithOneError)
{
    f.lanca = "MontaTransformacoes";
    Sessao().FormReady = false;
    etapas->Inicia(true);
    etapas->Tick();
    EXPECT_FALSE(etapas->TShow()->isActive());
    // After the failure the window is still shown and the poll started with 500, and the error
    // comes last, so the user is not left with a hidden sheet.
    EXPECT_EQ(f.log, (QStringList{"MontaTransformacoes", "Exibe", "Retorno.Inicia 500", "Erro falhou MontaTransformacoes"}));
    EXPECT_TRUE(Sessao().FormReady);
    EXPECT_TRUE(Uteis::ErrorBuffer().contains("TFrmFichas.TShowTimer (1): falhou MontaTransformacoes"));
}

TEST_F(EtapasFicha, ACopyStartedForTheCharacterAnnouncesItOnceAtStageOne)
{
    Sessao().vParamPer = "7";
    Mostra(true);
    EXPECT_EQ(enviados, QStringList{"|ADD|<RED>7</RED>"});
    // A later showing goes straight to stage 4, so the announcement of stage 1 is not repeated.
    Mostra(false);
    EXPECT_EQ(enviados.size(), 1);
}

TEST_F(EtapasFicha, RefreshReportsClearsAndRestarts)
{
    TSessao &s = Sessao();
    // Five values that the report lists: vPDJ counts when it is false, the other flags when true,
    // vCallDano when it holds text.
    s.Crinado = true;
    s.vMontando = true;
    s.vCallDano = "|PV|";
    s.vPDJ = false;
    s.vMestre = true;
    s.vParamPer = "7";
    etapas->Refresh();
    // The report is made before the reset, since Refresh then clears Crinado, vMontando and
    // vCallDano and their old values would be lost.
    EXPECT_EQ(f.log, (QStringList{"Erro Erro detectado:\rCrinado =  True\rvMontando = True\rvCallDano = |PV|"
                                  "\rvPDJ = False\rvMestre = True",
                                  "Retorno.Para", "Retorno.Zera", "Retorno.Retorno", "Imprime -1", "MostraFinaliza 1"}));
    EXPECT_FALSE(s.Crinado);
    EXPECT_FALSE(s.vMontando);
    EXPECT_TRUE(s.vCallDano.isEmpty());
    EXPECT_TRUE(s.FormReady);
    EXPECT_EQ(enviados, QStringList{"|ADD|<RED>7</RED>"});

    // No flag set: no error, but the poll and the page start again all the same.
    s = TSessao{};
    s.vID_PER = "7";
    s.vPDJ = true;
    f.log.clear();
    etapas->Refresh();
    EXPECT_EQ(f.log, (QStringList{"Retorno.Para", "Retorno.Zera", "Retorno.Retorno", "Imprime -1", "MostraFinaliza 0"}));
}

TEST(RelatorioRefresh, ListsTheFlagsInOrder)
{
    TSessao s;
    s.vPDJ = true;
    EXPECT_EQ(Ficha::RelatorioRefresh(s), "");
    s.Crinado = true;
    s.vPDJ = false;
    s.vMestre = true;
    // Each listed item starts with a carriage return, so the list can follow a heading directly,
    // as it does in Refresh after Erro detectado. The two spaces before the first True are part of
    // the text.
    EXPECT_EQ(Ficha::RelatorioRefresh(s), "\rCrinado =  True\rvPDJ = False\rvMestre = True");
}

TEST(FaixasFicha, UnitsAndHeights)
{
    EXPECT_EQ(Ficha::UnidadeFaixa(1000, false), 62); // 930 / 15
    EXPECT_EQ(Ficha::UnidadeFaixa(1000, true), 70);  // 71 capped
    EXPECT_EQ(Ficha::UnidadeFaixa(800, true), 56);
    // Five more when the last item ends past the form.
    EXPECT_EQ(Ficha::AlturaFaixa(62, 976, 1000), 67);
    // One less than the 976 above, and nothing is added: with a width of 1000 the limit lies
    // between the two.
    EXPECT_EQ(Ficha::AlturaFaixa(62, 975, 1000), 62);
    EXPECT_EQ(Ficha::Raio(60, true), 10);
    EXPECT_EQ(Ficha::Raio(60, false), 30);
}

}
