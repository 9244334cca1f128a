// The staged assembly, headless: the stage order and its shortcuts, the wait for the items
// form, manual mode, an error at each stage, the finish routing, a second show.
#include "EstadoRegras.h"
#include "EtapasMontagem.h"
#include "MontaItens.h"
#include "Sessao.h"
#include "Trace.h"

#include <QSet>
#include <QTimer>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Every call the driver makes, in order, in one log.
struct RegistroEtapas {
    // The fake window, the fake forms and the service lambdas share this one list, so the order of
    // calls between them can be checked too.
    QStringList log;
    QString lanca; // the call that raises
    void operator()(const QString &chamada)
    {
        // The call is logged before it may throw, so a failed attempt still counts. With lanca
        // empty, none of the named calls raises.
        log << chamada;
        if (chamada == lanca)
            throw std::runtime_error(("falhou " + chamada).toStdString());
    }
};

// Actions go to the shared log, while status texts, button changes and failures have lists of
// their own, which keeps kCompleta a plain order of work. The reference r stays valid when a test
// assigns a fresh RegistroEtapas to the fixture's log.
struct JanelaFalsa : IJanelaMontagem {
    RegistroEtapas &r;
    // True stands for a complete identity. When false, a finish with no other page to open goes to
    // the identity page.
    bool niveis = true;
    QStringList status;
    QList<bool> continuar;
    QStringList falhas;
    explicit JanelaFalsa(RegistroEtapas &reg) : r(reg) {}
    void Status(const QString &t) override { status << t; }
    void MostraContinuar(bool m) override { continuar << m; }
    void Reduzido() override { r("Reduzido"); }
    void Habilita() override { r("Habilita"); }
    bool NiveisHabilitado() const override { return niveis; }
    void AbreFicha() override { r("AbreFicha"); }
    void AbreIdentidade() override { r("AbreIdentidade"); }
    void AbreNiveis() override { r("AbreNiveis"); }
    void Falha(const QString &m) override { falhas << m; }
};

// Stands in for the real forms and remembers which exist across runs, so a second assembly can be
// checked for creating them again.
struct FormulariosFalsos : IFormulariosMontagem {
    RegistroEtapas &r;
    QSet<PaginaPer> existem;
    QList<PaginaPer> criados;
    bool temItens = false;
    bool temFicha = true;
    QList<int> retornos;
    explicit FormulariosFalsos(RegistroEtapas &reg) : r(reg) {}
    bool Cria(PaginaPer p) override
    {
        if (p == PaginaPer::Ficha && !temFicha)
            return false;
        // A form that exists already reports success but is not added to criados, which therefore
        // lists real creations only.
        if (!existem.contains(p)) {
            existem.insert(p);
            criados << p;
        }
        return true;
    }
    bool Existe(PaginaPer p) const override { return existem.contains(p); }
    void PrimeiraExibicao() override {}
    // The answer decides how the driver goes on: true makes it wait for ItensProntos, false lets
    // it continue with the next stage at once.
    bool IniciaItens() override
    {
        r("IniciaItens");
        return temItens;
    }
    void MontaATQ() override { r("MontaATQ"); }
    void PericiasGastas() override { r("PericiasGastas"); }
    void Retornos(int ms) override { retornos << ms; }
};

class Etapas : public ::testing::Test {
protected:
    // The log is declared before the window and the forms because both bind a reference to it when
    // they are constructed.
    RegistroEtapas r;
    JanelaFalsa janela{r};
    FormulariosFalsos forms{r};
    QList<QStringList> config;
    // The stage that Montar tells the driver to go to next: 2 is the normal path, 8 the shortcut
    // for a character without a race.
    int estagioMontar = 2;
    QString erroMontar;
    std::unique_ptr<TEtapasMontagem> etapas;
    QList<bool> montandoDurante;

    void SetUp() override
    {
        // Session and rules are shared by the whole process, so each test starts from default
        // ones, with just a character id set.
        Sessao() = TSessao{};
        Sessao().vID_PER = "7";
        PersonagemRegras() = TPersonagemRegras{};
        TServicosEtapas s;
        s.Montar = [this] {
            r("Montar");
            // Sampled inside the call, because the flag is down again by the time the run has
            // ended.
            montandoDurante << Sessao().vMontando;
            return TResultadoMontagem{erroMontar, estagioMontar};
        };
        s.SetaTalentos = [this] { r("SetaTalentos"); };
        s.MontaTalentos = [this] { r("MontaTalentos"); };
        s.GetAtrib = [this](const QString &a) {
            // The six abilities log the same name, so the log shows only how many were asked for.
            // Which score went where shows in the atributos array, and an unknown ability name
            // would put -100 there.
            r("GetAtrib");
            static const QMap<QString, int> v{{"FORCA", 15}, {"DESTREZA", 9}, {"CONSTITUICAO", 10},
                                              {"INTELIGENCIA", 7}, {"SABEDORIA", 3}, {"CARISMA", 18}};
            return v.value(a, -100);
        };
        s.MontaIdiomas = [this] { r("MontaIdiomas"); };
        s.CalculoBase = [this] { r("CalculoBase"); };
        s.CalculoAtivos = [this] { r("CalculoAtivos"); };
        s.GravaConfig = [this](const QString &a, const QString &b, const QString &c) { config << QStringList{a, b, c}; };
        // This becomes the interval of the wait timer. No test sits through it: they call Esgotada
        // themselves.
        s.esperaItens = 30000;
        etapas = std::make_unique<TEtapasMontagem>(janela, forms, s);
    }
    void TearDown() override
    {
        // The driver goes first, while the window and forms it was given still exist. The error
        // buffer is shared too, so it is emptied to keep messages from a failing stage out of the
        // next test.
        etapas.reset();
        Sessao() = TSessao{};
        Uteis::ErrorBuffer().clear();
    }

    // Ticks while the driver keeps its timer armed, as the event loop would.
    void corre()
    {
        // A stopped timer means the run has finished, failed, paused or is waiting for the items,
        // and each of these ends the loop. The limit of 40 is well above the 10 ticks of a full
        // run, so a driver that kept arming itself would fail a check instead of hanging.
        for (int i = 0; i < 40 && etapas->TMonta()->isActive(); ++i)
            etapas->Tick();
    }
};

// GetAtrib appears six times, once for each ability, and Reduzido twice, before and after
// PericiasGastas. The last four entries are also what remains when the run jumps to stage 8.
const QStringList kCompleta{"Montar",      "SetaTalentos", "MontaTalentos", "GetAtrib",       "GetAtrib",
                            "GetAtrib",    "GetAtrib",     "GetAtrib",      "GetAtrib",       "IniciaItens",
                            "MontaATQ",    "MontaIdiomas", "CalculoBase",   "Reduzido",       "PericiasGastas",
                            "Reduzido",    "Habilita"};

}

TEST_F(Etapas, AFullRunGoesThroughEveryStageInOrder)
{
    // Set to a value other than 0 so that the next check shows the stage timer does not take its
    // interval from the session.
    Sessao().vTimer = 35;
    etapas->Inicia();
    EXPECT_EQ(etapas->TMonta()->interval(), 0) << "the stages wait for nothing but the repaint";
    corre();

    EXPECT_EQ(r.log, kCompleta);
    EXPECT_EQ(etapas->Estagio(), EtapasMontagem::Fim);
    EXPECT_FALSE(etapas->EmAndamento());
    // A single true proves two things: Montar ran once, and the assembling flag was already up
    // when it did.
    EXPECT_EQ(montandoDurante, QList<bool>{true});
    EXPECT_FALSE(Sessao().vMontando);
    EXPECT_TRUE(Sessao().FormReady);
    EXPECT_EQ(forms.retornos, QList<int>{EtapasMontagem::RetornoNormal});
    // The order matters: "Open" is the last write, after the id and the "Montar" mark.
    EXPECT_EQ(config, (QList<QStringList>{{"Per", "ID", "7"}, {"Per", "STS", "Montar"}, {"Per", "STS", "Open"}}));
    EXPECT_EQ(janela.status,
              QStringList({"Montando Personagem", "Definindo os Talentos", "Montando Talentos",
                           "Montando Itens e Espaços", "Montando Ataques", "Montando Idiomas",
                           "Calculando Modificadores", "Calculando PV e Movimento", "Calculando Perícias",
                           "Ajustando Tamanhos"}));
    // Provisional scores: the modifier rounds down for odd scores below 10 too.
    EXPECT_EQ(PersonagemRegras().atributos, (std::array<int, 6>{15, 9, 10, 7, 3, 18}));
    // Score 9 gives -0.5, hence -1, 7 gives -1.5, hence -2, and 3 gives -3.5, hence -4. A plain
    // integer division would cut towards zero and yield 0, -1 and -3.
    EXPECT_EQ(PersonagemRegras().modificadores, (std::array<int, 6>{2, -1, 0, -2, -4, 4}));
    // The seven forms, stage 0's four first; the sheet pending its first show.
    EXPECT_EQ(forms.criados, (QList<PaginaPer>{PaginaPer::Acoes, PaginaPer::Magias, PaginaPer::Niveis, PaginaPer::Itens,
                                               PaginaPer::Aliados, PaginaPer::Ficha, PaginaPer::Formas}));
    EXPECT_TRUE(Sessao().vFichaPendente);
    // Finished: no further tick does anything.
    etapas->Tick();
    EXPECT_EQ(r.log.size(), kCompleta.size());
}

TEST_F(Etapas, ACharacterWithoutARaceSkipsToStageEightAndOpensItsIdentity)
{
    // Two settings act together: stage 8 from Montar skips talents, items, attacks, languages and
    // base calculation, and the incomplete identity decides which page opens at the end.
    estagioMontar = 8;
    janela.niveis = false;
    etapas->Inicia();
    corre();
    EXPECT_EQ(r.log, QStringList({"Montar", "Reduzido", "PericiasGastas", "Reduzido", "Habilita", "AbreIdentidade"}));
    // No status for stage 1 when it does not lead to stage 2.
    EXPECT_EQ(janela.status.mid(0, 2), QStringList({"Montando Personagem", "Calculando Perícias"}));
}

TEST_F(Etapas, StageFiveWaitsForTheItemsFormWithABound)
{
    forms.temItens = true;
    etapas->Inicia();
    corre();
    EXPECT_EQ(r.log.last(), "IniciaItens");
    EXPECT_EQ(etapas->Estagio(), 5);
    // Just one of the two timers runs at a time: the stage timer rests while the wait timer limits
    // how long the items form may take.
    EXPECT_FALSE(etapas->TMonta()->isActive());
    EXPECT_TRUE(etapas->TEsperaItens()->isActive());
    EXPECT_EQ(etapas->TEsperaItens()->interval(), 30000);
    EXPECT_TRUE(Sessao().vMontando);

    // A stray tick (a "Continuar" pressed early) does not run stage 5.
    etapas->Tick();
    EXPECT_EQ(r.log.last(), "IniciaItens");

    // ItensProntos has to arm the stage timer again, since corre ticks only while it is active.
    // The complete log afterwards shows that it did and that no stage was repeated.
    etapas->ItensProntos();
    EXPECT_FALSE(etapas->TEsperaItens()->isActive());
    corre();
    EXPECT_EQ(r.log, kCompleta);
    EXPECT_TRUE(janela.falhas.isEmpty());
}

TEST_F(Etapas, TheItemsWaitTimesOutOnce)
{
    forms.temItens = true;
    etapas->Inicia();
    corre();
    // Called directly in place of the timeout. The wait then ends as a failed assembly: one
    // message, the flag lowered and the pollers back to their normal interval.
    etapas->Esgotada();
    EXPECT_EQ(janela.falhas, QStringList{EtapasMontagem::EsperaEsgotada});
    EXPECT_FALSE(Sessao().vMontando);
    EXPECT_EQ(forms.retornos, QList<int>{EtapasMontagem::RetornoNormal});
    EXPECT_FALSE(etapas->EmAndamento());

    // The items form finishing late resumes nothing.
    etapas->ItensProntos();
    etapas->Esgotada();
    EXPECT_FALSE(etapas->TMonta()->isActive());
    EXPECT_EQ(r.log.last(), "IniciaItens");
    EXPECT_EQ(janela.falhas.size(), 1);
}

TEST_F(Etapas, ManualModePausesAfterEveryStageAndHidesContinuarAtTheEnd)
{
    Sessao().vMontagemManual = true;
    etapas->Inicia();
    int pausas = 0;
    // Each lap is one tick followed by one press of the button. The limit of 20 ends the loop if
    // the driver never finishes.
    while (etapas->EmAndamento() && pausas < 20) {
        etapas->Tick();
        EXPECT_FALSE(etapas->TMonta()->isActive()) << "stage " << etapas->Estagio();
        ++pausas;
        // Also called after the last tick, when nothing is left to run.
        etapas->Continua();
    }
    EXPECT_EQ(pausas, 10);
    // Nine pauses show the button and the tenth tick, which finishes the run, hides it.
    EXPECT_EQ(janela.continuar, (QList<bool>{true, true, true, true, true, true, true, true, true, false}));
    EXPECT_EQ(r.log, kCompleta);
}

// Runs one case for each kind of call that can raise, all on the same driver, so it also shows
// that a failed assembly can be started again.
TEST_F(Etapas, AStageThatRaisesEndsTheAssemblyOnce)
{
    struct Caso {
        QString lanca;
        int estagio;
    };
    // The number is the stage the driver still stands on after the failure. Stage 3 has two
    // entries because it both builds the talents and reads the scores. Reduzido is called in two
    // places but raises at the first, hence 8.
    const QList<Caso> casos{{"Montar", 1},       {"SetaTalentos", 2}, {"MontaTalentos", 3}, {"GetAtrib", 3},
                            {"IniciaItens", 4},  {"MontaATQ", 5},     {"MontaIdiomas", 6},  {"CalculoBase", 7},
                            {"Reduzido", 8},     {"PericiasGastas", 9}, {"Habilita", 10}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.lanca.toStdString());
        r = RegistroEtapas{};
        r.lanca = c.lanca;
        janela.falhas.clear();
        forms.retornos.clear();
        etapas->Inicia();
        corre();
        EXPECT_EQ(janela.falhas, QStringList{"falhou " + c.lanca});
        EXPECT_EQ(etapas->Estagio(), c.estagio);
        EXPECT_FALSE(Sessao().vMontando);
        EXPECT_FALSE(etapas->EmAndamento());
        EXPECT_EQ(forms.retornos, QList<int>{EtapasMontagem::RetornoNormal});
        // Not attempted again.
        const int chamadas = r.log.count(c.lanca);
        // A further tick must not repeat the failed call, so its count in the log has to stay the
        // same.
        etapas->Tick();
        EXPECT_EQ(r.log.count(c.lanca), chamadas);
        EXPECT_FALSE(etapas->TMonta()->isActive());
    }
}

TEST_F(Etapas, ARefusedLoadIsOneFailure)
{
    // Here Montar returns an error text without raising. The result still names stage 2, so this
    // also shows that the error takes precedence over the stage.
    erroMontar = "Você não tem acesso a esta ficha.";
    etapas->Inicia();
    corre();
    EXPECT_EQ(r.log, QStringList{"Montar"});
    EXPECT_EQ(janela.falhas, QStringList{erroMontar});
    EXPECT_FALSE(Sessao().vMontando);
}

// Checks the precedence at the finish: a request for the levels, then the remembered sheet page,
// then the identity if incomplete, and otherwise no page.
TEST_F(Etapas, TheFinishRoutesToTheFirstMatchingPage)
{
    struct Caso {
        bool niveisPedido;
        QString paginaPer, pagina;
        bool identidadeCompleta;
        QString rota, visao;
    };
    // The remembered page counts only when paginaPer is the open character, "7". "Frente" then
    // wins even over an incomplete identity, and "ACOES" opens the sheet in the "Detalhe" view.
    // "FShow" opens no sheet page, and "ACOES" with an empty paginaPer is ignored, so both fall
    // through to the identity.
    const QList<Caso> casos{
        {true, "7", "Frente", false, "AbreNiveis", ""},
        {false, "7", "Frente", false, "AbreFicha", "Frente"},
        {false, "7", "Verso", true, "AbreFicha", "Verso"},
        {false, "7", "ACOES", true, "AbreFicha", "Detalhe"},
        {false, "7", "FShow", false, "AbreIdentidade", ""},
        {false, "", "ACOES", false, "AbreIdentidade", ""},
        {false, "", "", true, "", ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE((c.rota + "/" + c.pagina).toStdString());
        r = RegistroEtapas{};
        TSessao &s = Sessao();
        s.vAbrirNiveis = c.niveisPedido;
        s.vPaginaPer = c.paginaPer;
        s.vPaginaFicha = c.pagina;
        // Emptied for each case, so that a view left by the case before cannot pass for this one's
        // result.
        s.vVisaoFicha.clear();
        janela.niveis = c.identidadeCompleta;
        etapas->Inicia();
        corre();
        ASSERT_EQ(r.log.mid(0, kCompleta.size()), kCompleta);
        // What follows the full sequence in the log is the routing alone: one call, or nothing in
        // the last case.
        EXPECT_EQ(r.log.mid(kCompleta.size()), c.rota.isEmpty() ? QStringList() : QStringList{c.rota});
        EXPECT_EQ(s.vVisaoFicha, c.visao);
        // The request is used up by the finish, so the next assembly does not open the levels
        // again.
        EXPECT_FALSE(s.vAbrirNiveis);
        if (c.niveisPedido)
            EXPECT_FALSE(s.FormReady);
    }
}

TEST_F(Etapas, ACharacterInACampaignLeavesItsCombatSummaryWhateverPageItOpensOn)
{
    // A quick-created character opens on its levels: the tracker still needs his summary.
    for (const char *campanha : {"5", "0"}) {
        SCOPED_TRACE(campanha);
        r = RegistroEtapas{};
        Sessao().vID_CMP = QLatin1String(campanha);
        // Set inside the loop because each finished run clears it.
        Sessao().vAbrirNiveis = true;
        etapas->Inicia();
        corre();
        ASSERT_EQ(r.log.mid(0, kCompleta.size()), kCompleta);
        // Campaign "5" adds CalculoAtivos before the page opens, while "0" counts as no campaign
        // and leaves only the page.
        EXPECT_EQ(r.log.mid(kCompleta.size()), QString::fromLatin1(campanha) == "5"
                                                   ? QStringList({"CalculoAtivos", "AbreNiveis"})
                                                   : QStringList({"AbreNiveis"}));
    }
}

TEST_F(Etapas, ASecondShowRunsEveryStageWithoutCreatingTheFormsAgain)
{
    etapas->Inicia();
    corre();
    const QList<PaginaPer> criados = forms.criados;
    r = RegistroEtapas{};
    etapas->Inicia();
    // Starting again goes back to stage 0 rather than staying at the end of the former run.
    EXPECT_EQ(etapas->Estagio(), 0);
    corre();
    EXPECT_EQ(r.log, kCompleta);
    EXPECT_EQ(forms.criados, criados);
}

TEST_F(Etapas, WithoutASheetFormNothingIsLeftPending)
{
    // The driver has to cope with a sheet form that cannot be created: the run goes on, but the
    // pending flag, which a full run leaves up, stays down.
    forms.temFicha = false;
    etapas->Inicia();
    corre();
    EXPECT_FALSE(Sessao().vFichaPendente);
}

TEST_F(Etapas, StoppingHalfwayRestoresThePollers)
{
    forms.temItens = true;
    etapas->Inicia();
    corre();
    // Stopped while waiting for the items, which is when the flag, the wait timer and the pollers
    // all have something to undo.
    etapas->Para();
    EXPECT_FALSE(Sessao().vMontando);
    EXPECT_EQ(forms.retornos, QList<int>{EtapasMontagem::RetornoNormal});
    EXPECT_FALSE(etapas->TEsperaItens()->isActive());
    // Stopping a finished assembly touches nothing.
    etapas->Para();
    EXPECT_EQ(forms.retornos.size(), 1);
}

// Joins the real items loader to the driver, where the other tests call ItensProntos or Esgotada
// by hand.
TEST_F(Etapas, TheItemsLoadResumesTheAssemblyOrFailsIt)
{
    // A ledger that reads empty, or not at all.
    struct Fonte : IFonteItens {
        bool falha = false;
        // Empty text is a valid answer, a character without items, while a failed read arrives as
        // an exception. The driver has to treat the two differently.
        QString Linhas(const QString &, const QString &, const QString &) override
        {
            if (falha)
                throw std::runtime_error("sem conexão");
            return {};
        }
        QString NomePersonagem(const QString &) override { return {}; }
        QString InicialClasse(const QString &) override { return {}; }
        QJsonValue CriarRecursosIniciais(const QString &, const QString &) override { return {}; }
        void GravaColuna(const QString &, const QString &, const QString &) override {}
        bool GravaFicha() override { return true; }
        int RollDie(int) override { return 0; }
    };
    // The empty ledger goes first because SetUp does not clear the window's list of failures: the
    // first pass expects none and the second expects exactly one.
    for (const bool falha : {false, true}) {
        SCOPED_TRACE(falha ? "failed read" : "empty ledger");
        // Called by hand to give each pass a new driver and session. The log keeps growing over
        // both passes, so only its last entry is checked.
        SetUp();
        Fonte fonte;
        fonte.falha = falha;
        TMontaItens itens(fonte);
        EtapasMontagem::LigaItens(itens, *etapas);
        forms.temItens = true;
        etapas->Inicia();
        corre();
        ASSERT_TRUE(etapas->AguardandoItens());
        // The load is asked for and then carried out by the loader's own tick. The driver must
        // have stopped waiting right after it, whichever way the read went.
        itens.MontaItem(1);
        itens.Tick();
        EXPECT_FALSE(etapas->AguardandoItens());
        corre();
        // The user sees the driver's fixed message, not the exception's "sem conexão". After it
        // the log still ends at IniciaItens, so the attacks and later stages did not run on items
        // that could not be read.
        EXPECT_EQ(janela.falhas, falha ? QStringList{EtapasMontagem::ItensNaoLidos} : QStringList());
        EXPECT_EQ(etapas->EmAndamento(), false);
        EXPECT_EQ(r.log.last(), falha ? QStringLiteral("IniciaItens") : QStringLiteral("Habilita"));
        TearDown();
    }
}
