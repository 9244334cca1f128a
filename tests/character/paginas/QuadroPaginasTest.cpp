// The page frame headless: the starters and their stages, TPrint's Tags, manual assembly,
// a page asked for while another is built, a stage that fails, the copy and the word the
// character window left.
#include "QuadroPaginas.h"
#include "Sessao.h"
#include "Trace.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Drives a TQuadroPaginas by hand, with no event loop: a test calls a starter or Imprime, then
// Tick or TickPrint, so a stage runs only when the test asks for it. The fakes record what the
// frame does: Janela the window calls, Poller the stops and starts of polling, PaginaFalsa the
// stages, and the service callbacks append to lists in the fixture. The frame also reads and
// writes the global Sessao() and the error buffer, which SetUp resets before it builds the frame.
// Pages belong to the frame, so TearDown destroys it before counting the pages still alive.
struct Janela : IJanelaPaginas {
    QStringList log, status, mostradas, erros;
    void Status(const QString &t) override { status << t; }
    void Cobre() override { log << "Cobre"; }
    void Alarga() override { log << "Alarga"; }
    void Mostra(const QString &html, const QList<QUrl> &) override { mostradas << html; }
    void Descobre() override { log << "Descobre"; }
    void Continuar(int tag) override { log << QStringLiteral("Continuar %1").arg(tag); }
    void EscondeContinuar() override { log << "EscondeContinuar"; }
    void Erro(const QString &m) override { erros << m; }
};

struct Poller : IRetornoFicha {
    QStringList log;
    void Inicia(int i) override { log << QStringLiteral("Inicia %1").arg(i); }
    void Para() override { log << "Para"; }
    void Zera() override {}
    void Retorno() override {}
};

// A page that logs its stages; a stage may throw or run something first.
struct PaginaFalsa : TPaginaFicha {
    // The base gets the name plus a colon as the starting text, so a finished page tells which
    // page it is and which stages ran: the front page after stages 1 to 3 reads "Frente:123".
    PaginaFalsa(const QString &nome, QStringList &log, int &vivas) : TPaginaFicha(nome, nome + ":"), log(log), vivas(vivas)
    {
        ++vivas;
    }
    ~PaginaFalsa() override { --vivas; }
    void Etapa(int n) override
    {
        // The hook runs while the stage is still open. If it starts another page, this object must
        // outlive the call, because the lines below still touch its members.
        if (antes.contains(n))
            antes[n]();
        // Stages count from 1, so the default of 0 never throws. The throw comes before the text
        // and the log are touched, so a failed stage leaves no trace in either.
        if (n == falha)
            throw std::runtime_error("tabela ilegível");
        Texto() += QString::number(n);
        log << Nome() + QString::number(n);
    }
    // Both references point into the fixture, so a page must not outlive it.
    QStringList &log;
    int &vivas;
    int falha = 0;
    QHash<int, std::function<void()>> antes;
};

class QuadroPaginas : public ::testing::Test {
protected:
    QTemporaryDir pasta;
    Janela janela;
    Poller retorno;
    QStringList etapas, calculos, config, abertas;
    int vivas = 0;
    // Runs on every page the frame creates, until a test replaces it. A test that wants to alter
    // one page only has to check the name itself.
    std::function<void(PaginaFalsa &)> ajusta;
    std::unique_ptr<TQuadroPaginas> q;

    void SetUp() override
    {
        Sessao() = TSessao{};
        Sessao().vTimer = 1;
        Sessao().vPasta = pasta.path() + '/';
        // A campaign id other than "0" lets the poller restart when a build ends; the failure test
        // covers the "0" case.
        Sessao().vID_CMP = "3";
        Uteis::ErrorBuffer().clear();
        TServicosPaginas s;
        s.CalculoBase = [this] { calculos << "Base"; };
        s.CalculoAtivos = [this] { calculos << "Ativos"; };
        s.Cria = [this](const QString &nome) {
            auto p = std::make_unique<PaginaFalsa>(nome, etapas, vivas);
            // The page is adjusted before it is handed over, so even its first stage sees the hook
            // or the failure.
            if (ajusta)
                ajusta(*p);
            return p;
        };
        s.GravaConfig = [this](const QString &a, const QString &b, const QString &c) { config << a + " " + b + " " + c; };
        s.Abre = [this](const QString &p) { abertas << p; };
        q = std::make_unique<TQuadroPaginas>(janela, retorno, s);
    }
    void TearDown() override
    {
        // Destroying the frame must destroy any page it still holds; a count above 0 here means
        // one leaked.
        q.reset();
        EXPECT_EQ(vivas, 0);
        Sessao() = TSessao{};
    }
    // Ticks the page timer while it runs; the number of ticks.
    int Corre()
    {
        int n = 0;
        // The cap of 50 ends the loop when a frame never stops its timer; the caller's check on
        // the tick count then fails instead of the test hanging.
        while (q->TPagina()->isActive() && n < 50) {
            q->Tick();
            ++n;
        }
        return n;
    }
};

}

TEST_F(QuadroPaginas, EachPageRunsItsStagesAndShowsItself)
{
    const struct {
        void (TQuadroPaginas::*starter)();
        const char *nome;
        // The tick that closes the build, one past the last page stage: the front page has 3
        // stages and closes on tick 4. Each tick, the closing one included, sets one status text.
        int ultima;
        QStringList status;
        int intervalo;
    } casos[] = {
        {&TQuadroPaginas::PrintFrente, "Frente", 4,
         {"Iniciando HTNL", "Concluindo HTML", "Concluindo HTML", "Concluindo HTML"}, 200},
        {&TQuadroPaginas::PrintVerso, "Verso", 6,
         {"Listando Itens", "Listando Talentos", "Listando as Magias", "Verificando Valores e Carga",
          "Montando a Ficha dos Aliados", "Concluindo HTML"},
         200},
        {&TQuadroPaginas::PrintDetalhe, "Detalhe", 7,
         {"Iniciando HTML", "Listando Habilidades", "Listando Talentos", "Listando Qualidades Especiais",
          "Descrevendo Talentos", "Descrições dos Modelos", "Concluindo HTML"},
         1},
    };
    for (const auto &c : casos) {
        const QString nome = QLatin1String(c.nome);
        janela = Janela{};
        retorno.log.clear();
        etapas.clear();
        config.clear();
        (q.get()->*c.starter)();
        EXPECT_EQ(Sessao().vVisaoFicha, nome);
        EXPECT_EQ(retorno.log, QStringList{"Para"}) << c.nome;
        EXPECT_EQ(q->TPagina()->interval(), c.intervalo) << c.nome;
        EXPECT_EQ(q->Estagio(), 1);
        EXPECT_EQ(Corre(), c.ultima) << c.nome;
        EXPECT_EQ(janela.status, c.status) << c.nome;
        // The stage counter moves on after the closing tick too, so the front page ends at 5.
        EXPECT_EQ(q->Estagio(), c.ultima + 1) << c.nome;
        // The closing tick never reaches Etapa: 4 ticks log 3 stages.
        EXPECT_EQ(etapas.size(), c.ultima - 1);
        QString esperada = nome + ":";
        for (int n = 1; n < c.ultima; ++n)
            esperada += QString::number(n);
        EXPECT_EQ(janela.mostradas, QStringList{esperada});
        // Stage 1 of the front and back pages widens the form; the detailed page keeps it.
        EXPECT_EQ(janela.log.contains("Alarga"), nome != "Detalhe") << c.nome;
        EXPECT_EQ(config, QStringList{"Per STS " + nome});
        // Polling stops when the page starts and resumes, with 500, once the build is over. "Para"
        // alone was checked before the first tick.
        EXPECT_EQ(retorno.log, (QStringList{"Para", "Inicia 500"})) << c.nome;
        QFile copia(pasta.filePath(nome + ".html"));
        ASSERT_TRUE(copia.open(QIODevice::ReadOnly)) << c.nome;
        EXPECT_EQ(QString::fromUtf8(copia.readAll()), janela.mostradas.value(0));
        EXPECT_FALSE(q->Montando());
    }
}

TEST_F(QuadroPaginas, TPrintRecomputesThenDrawsThePageShownLast)
{
    Sessao().vVisaoFicha = "Verso";
    q->Imprime(-1);
    ASSERT_TRUE(q->TPrint()->isActive());
    // From Tag -1 it takes three ticks: the first computes the base and moves to 0, the second
    // computes the actives and moves to 1, the third returns to 0, stops TPrint and starts the
    // page named in vVisaoFicha.
    q->TickPrint();
    EXPECT_EQ(calculos, QStringList{"Base"});
    EXPECT_EQ(q->TagPrint(), 0);
    EXPECT_TRUE(q->TPrint()->isActive());
    q->TickPrint();
    EXPECT_EQ(calculos, (QStringList{"Base", "Ativos"}));
    EXPECT_EQ(q->TagPrint(), 1);
    q->TickPrint();
    EXPECT_EQ(q->TagPrint(), 0);
    EXPECT_FALSE(q->TPrint()->isActive());
    EXPECT_EQ(q->Pagina(), "Verso");
    EXPECT_TRUE(q->TPagina()->isActive());

    // Tag 0 (a live-channel redraw) skips the base; an unknown page draws nothing.
    Corre();
    calculos.clear();
    Sessao().vVisaoFicha = "FShow";
    q->Imprime();
    q->TickPrint();
    q->TickPrint();
    EXPECT_EQ(calculos, QStringList{"Ativos"});
    EXPECT_FALSE(q->TPagina()->isActive());
    // The one page counted here is the back page from the first half of the test.
    EXPECT_EQ(janela.mostradas.size(), 1);
}

TEST_F(QuadroPaginas, ARedrawAskedAfterABaseRecalculationKeepsTheBase)
{
    // Armour put on asks for the base values again; opening the attacks asks for a redraw.
    Sessao().vVisaoFicha = "FShow";
    q->SetTagPrint(-1);
    // The 0 must not overwrite the pending -1, nor may the Imprime call without an argument. If
    // either did, only "Ativos" would be computed.
    q->SetTagPrint(0);
    q->Imprime();
    q->TickPrint();
    q->TickPrint();
    EXPECT_EQ(calculos, (QStringList{"Base", "Ativos"}));
}

TEST_F(QuadroPaginas, ManualAssemblyNeedsThreePressesAfterTheFirstStage)
{
    Sessao().vMontagemManual = true;
    q->PrintFrente();
    // This first stage needs no press. Ticks 2, 3 and 4 each need one, and tick 4 shows the page,
    // which gives the 3 presses.
    q->Tick();
    int presses = 0;
    while (janela.mostradas.isEmpty() && presses < 10) {
        // In manual mode the timer stops after each stage and stays stopped until Retoma gets the
        // Tag of the page being built, 4 for the front page.
        ASSERT_FALSE(q->TPagina()->isActive());
        EXPECT_EQ(janela.log.last(), "Continuar 4");
        q->Retoma(5); // the back page's Tag resumes nothing here
        EXPECT_FALSE(q->TPagina()->isActive());
        q->Retoma(4);
        ++presses;
        q->Tick();
    }
    EXPECT_EQ(presses, 3);
    EXPECT_EQ(janela.log.last(), "EscondeContinuar");
    EXPECT_FALSE(q->TPagina()->isActive());
}

TEST_F(QuadroPaginas, APageAskedForDuringABuildReplacesIt)
{
    q->PrintFrente();
    q->Tick();
    EXPECT_EQ(vivas, 1);
    q->PrintVerso();
    EXPECT_EQ(vivas, 1); // the front page's build is gone
    Corre();
    EXPECT_EQ(janela.mostradas, QStringList{"Verso:12345"});

    // Asked for from inside a stage: the stage finishes on its own object, which goes
    // afterwards; only the new page is shown.
    janela.mostradas.clear();
    ajusta = [this](PaginaFalsa &p) {
        // Without the name check the detailed page would get the hook too and restart itself at
        // its own stage 2.
        if (p.Nome() == "Frente")
            p.antes[2] = [this] { q->PrintDetalhe(); };
    };
    q->PrintFrente();
    Corre();
    EXPECT_EQ(janela.mostradas, QStringList{"Detalhe:123456"});
    // Stage 2 of the front page still completes after the hook, but no later tick may reach its
    // stage 3.
    EXPECT_FALSE(etapas.contains("Frente3"));
}

TEST_F(QuadroPaginas, AStageThatFailsEndsTheBuildOnce)
{
    for (const char *cmp : {"3", "0"}) {
        janela = Janela{};
        retorno.log.clear();
        Uteis::ErrorBuffer().clear();
        Sessao().vID_CMP = cmp;
        ajusta = [](PaginaFalsa &p) { p.falha = 2; };
        q->PrintFrente();
        // Stage 1 passes and stage 2 throws. The frame has to catch the exception inside Tick,
        // since Corre has no handler, and stop the timer so the error is reported once.
        Corre();
        EXPECT_EQ(janela.erros, QStringList{"tabela ilegível"});
        EXPECT_TRUE(janela.log.contains("Descobre"));
        EXPECT_TRUE(janela.mostradas.isEmpty());
        EXPECT_FALSE(q->TPagina()->isActive());
        EXPECT_FALSE(q->Montando());
        // The logged entry carries the timer's name and, in brackets, the stage that failed.
        EXPECT_TRUE(Uteis::ErrorBuffer().contains("TFrmFichas.TFrenteTimer (2): tabela ilegível"));
        // The poller comes back only for a character in a campaign.
        EXPECT_EQ(retorno.log.contains("Inicia 500"), QLatin1String(cmp) == "3") << cmp;
    }
    // A recalculation that fails ends TPrint the same way.
    janela = Janela{};
    TServicosPaginas s;
    // Only this callback is set. Imprime(0) skips the base step, so the empty CalculoBase is never
    // needed.
    s.CalculoAtivos = [] { throw std::runtime_error("sem regras"); };
    TQuadroPaginas outro(janela, retorno, s);
    outro.Imprime(0);
    outro.TickPrint();
    EXPECT_EQ(janela.erros, QStringList{"sem regras"});
    EXPECT_FALSE(outro.TPrint()->isActive());
}

TEST_F(QuadroPaginas, ACopyThatCannotBeWrittenStillShowsThePage)
{
    // The folder does not exist, so the copy cannot be opened for writing. That failure goes to
    // the error buffer only and not to the window, and the page is shown all the same.
    Sessao().vPasta = pasta.filePath("nao/existe/");
    q->PrintVerso();
    Corre();
    EXPECT_EQ(janela.mostradas.size(), 1);
    EXPECT_TRUE(Uteis::ErrorBuffer().contains("Verso.html"));
    EXPECT_TRUE(janela.erros.isEmpty());
}

TEST_F(QuadroPaginas, TheWordLeftByTheCharacterWindowOpensItsPageOnce)
{
    Sessao().vPaginaFicha = "VTT";
    // Both fields hold the same word, yet the page must open once and both must end up empty;
    // otherwise the next build would open it again.
    Sessao().vSTS = "VTT";
    q->PrintDetalhe();
    Corre();
    EXPECT_EQ(abertas, QStringList{"VTT"});
    EXPECT_TRUE(Sessao().vPaginaFicha.isEmpty());
    EXPECT_TRUE(Sessao().vSTS.isEmpty());
    q->PrintFrente();
    Corre();
    EXPECT_EQ(abertas, QStringList{"VTT"});

    for (const char *palavra : {"ACOES", "MAGIAS", "Frente"}) {
        abertas.clear();
        // vSTS alone is enough here, as vPaginaFicha was emptied above. "Frente" is the name of a
        // page of this frame and opens nothing.
        Sessao().vSTS = palavra;
        q->PrintFrente();
        Corre();
        EXPECT_EQ(abertas, QLatin1String(palavra) == "Frente" ? QStringList{} : QStringList{palavra});
    }
}
