// The sheet form offscreen with fakes for what lies outside it: the staged showing on the
// real form, the navigation gating, the strips, rolling, ending the turn, the deferred
// actions form and closing.
#include "Trace.h"
#include "Conexao.h"
#include "Espera.h"
#include "EsperaChamada.h"
#include "EstadoPersonagem.h"
#include "FabricaPersonagem.h"
#include "FakeServer.h"
#include "FrmFichas.h"
#include "ListaAcoes.h"
#include "PonteAcoes.h"
#include "QuadroPaginas.h"
#include "Guia.h"
#include "Janelas.h"
#include "Respostas.h"
#include "ServicoAcoes.h"
#include "Sessao.h"
#include "Stores.h"
#include "Temas.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Runs the event loop until the condition holds; false when it never did. (QTRY_* report
// to QTest, not to gtest.)
template <class F>
bool Espera(F cond, int ms = 5000)
{
    return test::EsperaAte(cond, ms);
}

struct PaginasFalsasFichas : IPaginasFicha {
    QStringList log;
    void Imprime(std::optional<int> tag) override { log << (tag ? QStringLiteral("Imprime %1").arg(*tag) : "Imprime"); }
    void ParaImprime() override { log << "ParaImprime"; }
    void Retoma(int tag) override { log << QStringLiteral("Retoma %1").arg(tag); }
    void Detalhe() override { log << "Detalhe"; }
};

class FrmFichasTest : public ::testing::Test {
protected:
    QTemporaryDir pasta;
    PaginasFalsasFichas paginas;
    QStringList log, erros, enviados;
    QString turno = QStringLiteral("PDJ_7");
    bool recusa = false;
    TFrmFichas *f = nullptr;

    void SetUp() override
    {
        Sessao() = TSessao{};
        TSessao &s = Sessao();
        s.vID_PER = "7";
        s.vID_CMP = "3";
        s.vPDJ = true;
        s.vTimer = 1;
        s.vPasta = pasta.path() + '/';
        EstadoPersonagem() = TEstadoPersonagem{};
        EstadoPersonagem().PerNome = "Aria";
        TLigacoesFichas &l = TFrmFichas::Ligacoes();
        l = TLigacoesFichas{};
        l.paginas = &paginas;
        l.Erro = [this](const QString &m) { erros << m; };
        l.Alerta = [this](const QString &m) { erros << m; };
        l.EnviaCallBack = [this](const QString &tp, const QString &d, const QString &g, const QString &i,
                                 const QString &t) {
            enviados << tp + " " + d + " " + g + " " + i + " " + t;
            if (recusa)
                throw std::runtime_error("Recusado pelo servidor");
        };
        l.Turno = [this](qint64) { return turno; };
        l.ListaTransformacoes = [] { return QString("<Reg_0001><NOME>Agigantar</NOME></Reg_0001>"); };
        l.turno.Ativos = [](const QString &) { return QList<QPair<QString, QString>>{}; };
        l.turno.Finalizar = [](int, const QString &, bool) {};
        l.turno.LogTurn = [this](const QString &, const QString &t) { log << "LogTurn " + t; };
        l.Rolagens = [this](const QString &modo) { log << "Rolagens " + modo; };
        l.Navega = [this](int e, QWidget *) { log << QStringLiteral("Navega %1").arg(e); };
        l.FechaPersonagem = [this] { log << "FechaPersonagem"; };
        l.FechaQuadro = [this] { log << "FechaQuadro"; };
        l.ListaCP = [this] { log << "ListaCP"; };
        FrmFichas = f = new TFrmFichas;
        f->resize(1000, 700);
    }
    void TearDown() override
    {
        delete f;
        TFrmFichas::Ligacoes() = TFrmFichas::LigacoesPadrao();
        Sessao() = TSessao{};
    }

    // Shows the form and lets the staged showing run to its end.
    void Mostra()
    {
        f->show();
        ASSERT_TRUE(Espera([this] { return !f->TShow->isActive() && f->Etapas().Estagio() == 4; }));
    }
};

TEST_F(FrmFichasTest, NavigationIsGatedByFormReadyAndTheFirstShowing)
{
    struct Caso {
        int entrada;
        bool pronto, pendente;
        QString esperado;
    };
    const QList<Caso> casos{
        {Guia::TPER, true, false, "Navega 0"},   {Guia::TPER, false, false, ""},
        {Guia::TITM, true, false, "Navega 2"},   {Guia::TFIC, true, false, ""},
        {Guia::TMAG, false, true, "Detalhe"},    {Guia::VTT, false, true, "Detalhe"},
        {Guia::TACT, false, true, ""},           {Guia::TACT, true, true, "Detalhe"},
        {Guia::TACT, true, false, "Navega 8"},   {Guia::VTT, true, false, "Navega 10"},
        {Guia::TCMP, false, false, ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.entrada);
        log.clear();
        paginas.log.clear();
        Sessao().FormReady = c.pronto;
        Sessao().vFichaPendente = c.pendente;
        f->LayGuia->BtnTop[c.entrada]->click();
        QStringList tudo = log + paginas.log;
        EXPECT_EQ(tudo.join(","), c.esperado);
        if (c.esperado.startsWith("Navega"))
            EXPECT_EQ(Sessao().CallingFormName, "FrmFichas");
    }
}

TEST_F(FrmFichasTest, RollingOpensTheDiceFormUnlessTheSheetIsStillShowingFirst)
{
    Sessao().vFichaPendente = true;
    Sessao().FormReady = true;
    f->BtnRola->click();
    EXPECT_EQ(paginas.log, QStringList{"Detalhe"});
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(f->TRetorno->interval(), Ficha::RetornoNormal);

    Sessao().vFichaPendente = false;
    f->BtnRola->click();
    EXPECT_EQ(log, QStringList{"Rolagens Ataque"});
    EXPECT_EQ(f->TRetorno->interval(), 60000);
    EXPECT_FALSE(Sessao().FormReady);
    EXPECT_EQ(Sessao().OrgPDJ, "Ficha");
}

TEST_F(FrmFichasTest, StripUnitsForAThousandPixels)
{
    for (int tema : {Temas::Medieval, Temas::Outline}) {
        Sessao().vTema = tema;
        f->BtnRedzClick();
        EXPECT_EQ(f->LayGuia->BoxTop[0]->width(), 62);
        EXPECT_EQ(f->BoxTop15->width(), 62);
        EXPECT_EQ(f->BoxMid03->width(), 62);
        EXPECT_FALSE(f->BtnExp->isHidden());
        // Fifteen entries of 62 and the two leading items do not fit in 1,000 pixels.
        EXPECT_EQ(f->LayGuia->height(), 67);
        f->BtnExpClick();
        EXPECT_EQ(f->LayGuia->BoxTop[0]->width(), 170);
        EXPECT_EQ(f->BoxMid04->width(), 170);
        EXPECT_TRUE(f->BtnExp->isHidden());
    }
}

TEST_F(FrmFichasTest, ShowingInAndOutsideACampaign)
{
    Sessao().vFichaPendente = true;
    Mostra();
    EXPECT_TRUE(f->BoxTop11->isVisibleTo(f));
    EXPECT_TRUE(f->BoxTop12->isVisibleTo(f));
    EXPECT_TRUE(f->BtnTCMP->isEnabled());
    EXPECT_TRUE(f->BoxTop15->isVisibleTo(f));
    EXPECT_EQ(f->CmbTransf->count(), 2);
    EXPECT_EQ(paginas.log, QStringList{"Imprime"});
    EXPECT_TRUE(Sessao().FormReady);
    EXPECT_EQ(Uteis::IniFileOp("Config", "L", "Per", "STS"), "FShow");
    f->hide();

    // Another character, outside any campaign.
    Sessao().vID_CMP = "0";
    Sessao().vFichaPendente = true;
    f->MostraFinaliza(false);
    turno = "PDJ_7";
    Mostra();
    EXPECT_FALSE(f->BoxTop11->isVisibleTo(f));
    EXPECT_FALSE(f->BoxTop12->isVisibleTo(f));
    EXPECT_FALSE(f->BtnTCMP->isEnabled());
    EXPECT_FALSE(f->BoxTop15->isVisibleTo(f));
    f->hide();

    // A later showing runs stage 4 alone and resumes the page.
    paginas.log.clear();
    Mostra();
    EXPECT_FALSE(f->PAguarde->isVisible());
    EXPECT_EQ(paginas.log, QStringList{"Imprime"});
    EXPECT_EQ(Uteis::IniFileOp("Config", "L", "Per", "STS"), "Print");
}

TEST_F(FrmFichasTest, EndingTheTurnHidesTheButtonOnlyWhenTheMasterWasTold)
{
    f->MostraFinaliza(true);
    recusa = true;
    f->BtnFinaliza->click();
    EXPECT_TRUE(f->BoxTop15->isVisibleTo(f));
    EXPECT_TRUE(f->BtnFinaliza->isEnabled());
    EXPECT_EQ(erros, QStringList{"Recusado pelo servidor"});
    EXPECT_TRUE(log.isEmpty());

    recusa = false;
    f->BtnFinaliza->click();
    EXPECT_FALSE(f->BoxTop15->isVisibleTo(f));
    EXPECT_EQ(enviados.last(), "E MST 3 0 |END|TRN|<PER>7</PER>");
    EXPECT_EQ(log, QStringList{"LogTurn Ativos: "});
    EXPECT_TRUE(f->TResize->isActive());
}

TEST_F(FrmFichasTest, AnswerTwentyOpensTheActionsPageOnTheNextTick)
{
    const TRespostas::TPasso *passo = Respostas().Passo(19, 1);
    ASSERT_TRUE(passo);
    Sessao().FormReady = true;
    Sessao().vFichaPendente = false;
    (*passo)(TContextoResposta{19, 1, 20});
    EXPECT_TRUE(f->TAcoes->isActive());
    EXPECT_TRUE(log.isEmpty());
    EXPECT_TRUE(Espera([this] { return !log.isEmpty(); }));
    EXPECT_EQ(log, QStringList{"Navega 8"});
}

TEST_F(FrmFichasTest, ClosingACopyStartedForTheCharacterLeavesThroughTheCharacterWindow)
{
    for (const bool copia : {true, false}) {
        SCOPED_TRACE(copia);
        log.clear();
        Sessao().vParamPer = copia ? "7" : "";
        Sessao().vSTS = "Frente";
        Uteis::IniFileOp("Config", "G", "Per", "ID", "7");
        f->show();
        f->BtnClose->click();
        EXPECT_FALSE(f->isVisible());
        EXPECT_EQ(log, (copia ? QStringList{"FechaPersonagem"} : QStringList{"FechaPersonagem", "FechaQuadro", "ListaCP"}));
        EXPECT_EQ(Uteis::IniFileOp("Config", "L", "Per", "ID", "x"), "");
        EXPECT_TRUE(Sessao().vSTS.isEmpty());
        EXPECT_FALSE(f->TRetorno->isActive());
    }
    // The window's close box ends the character the same way.
    log.clear();
    f->show();
    f->close();
    EXPECT_EQ(log, (QStringList{"FechaPersonagem", "FechaQuadro", "ListaCP"}));
}

TEST_F(FrmFichasTest, APageOpeningSlowsThePollerForOneTick)
{
    FabricaPersonagem().Retornos(EtapasMontagem::RetornoLento);
    EXPECT_TRUE(f->TRetorno->isActive());
    EXPECT_EQ(f->TRetorno->interval(), 6000);
    f->Retornos().Inicia(1);
    EXPECT_TRUE(Espera([this] { return f->TRetorno->interval() == Ficha::RetornoNormal; }));
}

// The poll's own call waits for its answer while a timer opens a blocking form: the poll
// goes on while that form is up.
TEST_F(FrmFichasTest, ThePollGoesOnWhileAFormOpenedDuringItsCallIsUp)
{
    Sessao().vPlataforma = QStringLiteral("Windows");
    FakeServer servidor;
    TConexao conexao;
    conexao.HostName = servidor.endereco();
    QWidget outra;
    int tiques = 0;
    TFrmFichas::Ligacoes().Retorno = [&] {
        if (++tiques == 1) {
            QTimer::singleShot(0, &outra, [&] { Shell::MostrarFormulario(&outra); });
            conexao.Chamar(QStringLiteral("Buscar"), {});
        }
    };
    // The user closes the form once the poll has ticked again under it (or gives up).
    bool continuou = false;
    QElapsedTimer desde;
    desde.start();
    QTimer usuario;
    QObject::connect(&usuario, &QTimer::timeout, [&] {
        if (!outra.isVisible())
            return;
        continuou = tiques >= 2;
        if (continuou || desde.elapsed() > 5000)
            outra.hide();
    });
    usuario.start(5);
    f->Retornos().Inicia(1);
    EXPECT_TRUE(Espera([&] { return continuou; }, 8000)) << tiques << " ticks";
    EXPECT_TRUE(f->TRetorno->isActive());
}

// A tick that falls while another call waits for its answer runs once that call has
// returned: what the poll brings would land in the middle of the call's handler.
TEST_F(FrmFichasTest, APollTickFallingInAnotherCallsWaitRunsAfterIt)
{
    FakeServer servidor;
    TConexao conexao;
    conexao.HostName = servidor.endereco();
    QList<bool> emEspera;
    TFrmFichas::Ligacoes().Retorno = [&] { emEspera << Uteis::EmEspera(); };
    int disparos = 0;
    QObject::connect(f->TRetorno, &QTimer::timeout, f, [&] { ++disparos; });
    servidor.handler = [&](const Pedido &) {
        f->Retornos().Inicia(0);
        Espera([&] { return disparos > 0; });
        return Resposta::resultado(QString());
    };
    conexao.Chamar(QStringLiteral("Salvar"), {});
    EXPECT_EQ(disparos, 1);
    EXPECT_TRUE(f->TRetorno->isActive());
    ASSERT_TRUE(Espera([&] { return !emEspera.isEmpty(); }));
    EXPECT_FALSE(emEspera.first());
}

// The actions form reaches the sheet through the program's bridge: the strip's entry
// creates it once, and it reads the sheet's turn-end box while the sheet is hidden.
TEST_F(FrmFichasTest, TheActionsBridgeReachesThisSheet)
{
    TFabricaPersonagem &fab = FabricaPersonagem();
    Shell::PonteAcoes() = Shell::TPonteAcoes{};
    EXPECT_FALSE(fab.Cria(PaginaPer::Acoes)); // no actions form in this build
    EXPECT_EQ(fab.Formulario(PaginaPer::Acoes), nullptr);
    auto acoes = std::make_unique<QWidget>();
    int criadas = 0;
    Shell::PonteAcoes().Acoes = [&] {
        ++criadas;
        return acoes.get();
    };
    EXPECT_TRUE(fab.Cria(PaginaPer::Acoes));
    EXPECT_TRUE(fab.Cria(PaginaPer::Acoes));
    EXPECT_EQ(criadas, 1);
    EXPECT_TRUE(fab.Existe(PaginaPer::Acoes));
    EXPECT_EQ(fab.Formulario(PaginaPer::Acoes), acoes.get());

    TFabricaPersonagem::LigarPonteAcoes();
    const Shell::TPonteAcoes &p = Shell::PonteAcoes();
    f->MostraFinaliza(true);
    f->hide();
    EXPECT_TRUE(p.FimTurnoFicha());
    f->MostraFinaliza(false);
    EXPECT_FALSE(p.FimTurnoFicha());
    // Leaving the actions form with changes pending: the sheet recomputes all at its next show.
    f->TPrint->start();
    p.ArmaImpressaoFicha();
    EXPECT_EQ(f->Quadro().TagPrint(), -1);
    EXPECT_EQ(f->TPrint->interval(), 1000);
    EXPECT_FALSE(f->TPrint->isActive());
    EXPECT_TRUE(p.MostraFicha());
    EXPECT_TRUE(f->isVisible());
    p.RetornoFicha(6000);
    EXPECT_EQ(f->TRetorno->interval(), 6000);

    acoes.reset(); // the factory forgets a form that went away
    EXPECT_FALSE(fab.Existe(PaginaPer::Acoes));
    Shell::PonteAcoes() = Shell::TPonteAcoes{};
}

TEST_F(FrmFichasTest, DescriptionsOpenWithoutHidingTheSheet)
{
    Sessao().FormReady = true;
    Uteis::ErrorBuffer().clear();
    f->LayGuia->BtnTop[Guia::Desc]->click();
    // Only a sheet built alone lacks the opener: the log names it, the user is told nothing.
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
    EXPECT_TRUE(Uteis::ErrorBuffer().contains(QStringLiteral("Ligação ausente: O livro de descrições")));
    EXPECT_TRUE(Sessao().FormReady);
    TFrmFichas::Ligacoes().Descricao = [this] { log << "Descricao"; return true; };
    f->LayGuia->BtnTop[Guia::Desc]->click();
    EXPECT_EQ(log, QStringList{"Descricao"});
    EXPECT_FALSE(Sessao().FormReady);
    EXPECT_EQ(Sessao().CallingFormName, "FrmFichas");
}

TEST_F(FrmFichasTest, RefreshAnnouncesACopyAgainAndRedrawsEverything)
{
    Sessao().vParamPer = "7";
    Sessao().vCallDano = "|PV|";
    f->BtnRefresh->click();
    EXPECT_EQ(erros, QStringList{"Erro detectado:\rvCallDano = |PV|"});
    EXPECT_EQ(paginas.log, QStringList{"Imprime -1"});
    EXPECT_EQ(enviados, QStringList{"E MST 3 0 |ADD|<RED>7</RED>"});
    EXPECT_TRUE(f->BoxTop15->isVisibleTo(f));
}

}

TEST_F(FrmFichasTest, TheLiveSessionOpensOnlySafeLinksAndStartsOnlyItself)
{
    QStringList abertos, processos;
    TFrmFichas::Ligacoes().AbreLink = [&](const QString &l) { abertos << l; };
    TFrmFichas::Ligacoes().IniciaProcesso = [&](const QStringList &a) { processos << a.join(','); };
    const TRemetente mestre{"1", true, true};
    // No server here: the target's active actions are read from nowhere.
    f->Canal().Vizinhos().AtivosAlvo = nullptr;
    for (const char *c : {"|CONTROL|7|", "|CONTROL|0|", "|CONTROL|abc|", "|CONTROL|7 & calc|"})
        f->Canal().Despachar({QString::fromUtf8(c), mestre});
    EXPECT_EQ(processos, QStringList{"7"});
    // "Sim" to the link question opens the link it asked about, checked again.
    const TRespostas::TPasso *sim = Respostas().Passo(CanalJogador::PerguntaLink, 1);
    ASSERT_NE(sim, nullptr);
    for (const char *l : {"https://example.com/a", "file:///etc/passwd", "javascript:alert(1)"}) {
        TContextoResposta c;
        c.pergunta = CanalJogador::PerguntaLink;
        c.botao = 1;
        c.tagString = QString::fromUtf8(l);
        (*sim)(c);
    }
    EXPECT_EQ(abertos, QStringList{"https://example.com/a"});
    // A restarted tracker asks which sheets are open: this copy was not started for one.
    enviados.clear();
    f->Canal().Despachar({"|RED|", mestre});
    EXPECT_EQ(enviados, QStringList{"E MST 3 0 |RMV|<RED>7</RED>"});
}

TEST_F(FrmFichasTest, AReceivedActionIsAppliedByTheActionsServiceForTheSheet)
{
    f->Canal().Vizinhos().AtivosAlvo = nullptr;
    Sessao().OrgPDJ = QStringLiteral("Aliados");
    // Another player's action on this character; a text without target codes writes nothing.
    TComandoAca c;
    c.id = QStringLiteral("12");
    c.nome = QStringLiteral("Bênção | <NM>");
    c.beneficios = QStringLiteral("<ROD>3|");
    // Sent from his own character's address, the one the server says he owns.
    c.ret = QStringLiteral("8");
    f->Canal().Vizinhos().Donos = [] { return QHash<qint64, QString>{{8, QStringLiteral("2")}}; };
    const TRemetente jogador{"2", false, true};
    f->Canal().Despachar({Acoes::ComandoAca(c).Texto(), jogador});
    EXPECT_EQ(ServicoAcoes().selecionada.ACAO, c.nome);
    EXPECT_EQ(ServicoAcoes().selecionada.ORG, QString::fromUtf8("AÇA_12"));
    EXPECT_TRUE(Sessao().vBENEFICIOS.isEmpty());
    // The dispatcher's target was the sheet only while the action ran.
    EXPECT_EQ(Sessao().OrgPDJ, "Aliados");
}

TEST_F(FrmFichasTest, TheActionListSlowsThePollerOnlyWhileTheSheetExists)
{
    Acoes::RetornosPrograma().Intervalo(Acoes::RetornoLento);
    EXPECT_EQ(f->TRetorno->interval(), Acoes::RetornoLento);
    Acoes::RetornosPrograma().Intervalo(Acoes::RetornoNormal);
    EXPECT_EQ(f->TRetorno->interval(), Acoes::RetornoNormal);

    delete f;
    FrmFichas = f = nullptr;
    EXPECT_FALSE(Acoes::RetornosPrograma().ficha);
}
