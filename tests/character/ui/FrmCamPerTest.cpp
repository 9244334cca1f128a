// The character window offscreen with fake sheet forms and fake engine routines: the
// assembly behind the wait panel, the strip's gating and layouts, the entries and the
// ways out.
#include "Trace.h"
#include "AberturaDescricao.h"
#include "Beneficios.h"
#include "Consulta.h"
#include "DocumentStore.h"
#include "Campanha.h"
#include "EstadoPersonagem.h"
#include "EstadoRegras.h"
#include "FakeServer.h"
#include "FrmModulo.h"
#include "ServerCall.h"
#include "FrmCamPer.h"
#include "Guia.h"
#include "ServicoAcoes.h"
#include "Sessao.h"
#include "Stores.h"
#include "Temas.h"
#include "Espera.h"

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Runs the character window through the event loop with fake pages, a fake calculation and fake
// engine routines. The CamPer fixture plugs these into TFrmCamPer::Ligacoes(), then
// AbrirPersonagem puts the window in the global FrmCamPer and its timers carry the assembly
// through its stages. Tests wait for the end with montado(), press entries of the strip and read
// what the fakes noted. This factory makes just the pages listed in disponiveis and keeps them for
// its whole life, so a page can outlast the window that asked for it. Session, character state and
// the Ficha document are global, which is why they are reset around each test.
struct FabricaFalsa : IFabricaFichas {
    QMap<PaginaPer, QWidget *> formularios;
    QSet<PaginaPer> disponiveis;
    QStringList log;
    QList<int> retornos;
    // The pages are created without a parent, so the factory has to delete them.
    ~FabricaFalsa() override { qDeleteAll(formularios); }
    // Logs "cria n" only when a page is really made, so the log tells creation from reuse. A page
    // that a test put in formularios beforehand is accepted without a log entry.
    bool Cria(PaginaPer p) override
    {
        if (!disponiveis.contains(p))
            return false;
        if (!formularios.contains(p)) {
            formularios[p] = new QWidget;
            log << QStringLiteral("cria %1").arg(int(p));
        }
        return true;
    }
    bool Existe(PaginaPer p) const override { return formularios.contains(p); }
    void PrimeiraExibicao() override {}
    bool IniciaItens() override { return false; }
    void MontaATQ() override {}
    void PericiasGastas() override {}
    void Retornos(int ms) override { retornos << ms; }
    // Returns null for a page that was never made, so tests check the pointer before using it.
    QWidget *Formulario(PaginaPer p) override { return formularios.value(p); }
    void EditaIdentidade() override { log << "ActEdita"; }
    void MembrosCampanha() override { log << "ActCMP"; }
    void AbaItens(const QString &aba) override { log << aba; }
    void RenderizaFicha() override { log << "TPrint"; }
    void ReconstroiMagias() override { log << "ReconstroiMagias"; }
};

// A page that notes whether the character window was still on screen when it showed.
struct PaginaEspia : QWidget {
    bool janelaVisivel = false;
    // Runs inside the page's own show, so it samples the window at that very moment. A check made
    // after the event loop has turned could not tell which of the two changed first.
    void showEvent(QShowEvent *) override { janelaVisivel = FrmCamPer && FrmCamPer->isVisible(); }
};

struct CalculoFalso : ICalculoAtivos {
    int vezes = 0;
    void CalculoAtivos() override { ++vezes; }
};

struct AbridorFalso : Descricoes::IAbridorDescricao {
    QStringList chamadas;
    void Ler(QObject *, const QString &, const QString &, int, bool) override {}
    // Notes the calling form's name at the time of the call, which shows whether the window had
    // already set it.
    void Navegar(QObject *) override { chamadas << Sessao().CallingFormName; }
    void Escolher(QObject *, const Descricoes::TPedidoEscolha &) override {}
};

class CamPer : public ::testing::Test {
protected:
    QTemporaryDir pasta;
    FabricaFalsa fabrica;
    CalculoFalso calculo;
    QStringList alertas, erros, hub;
    QList<QStringList> enviados;
    QString campoAdm, vttAberto;
    // The stage that the fake Montar reports as reached.
    int estagioMontar = 2;
    // When not empty, Montar hands it back as the error of a failed assembly.
    QString erroMontar;
    // Runs inside Montar, the one point where a test can look at the window in the middle of its
    // assembly.
    std::function<void()> antesDeMontar;

    void SetUp() override
    {
        Sessao() = TSessao{};
        TSessao &s = Sessao();
        s.vPasta = pasta.path() + '/';
        s.vTimer = 1;
        s.vTema = Temas::Outline;
        s.vID_PER = "7";
        s.vID_CMP = "3";
        Uteis::CreateStores();
        // Comes after CreateStores because it writes to the Ficha document.
        completa();
        TLigacoesCamPer &l = TFrmCamPer::Ligacoes();
        l.fabrica = &fabrica;
        l.calculo = &calculo;
        l.Alerta = [this](const QString &t) { alertas << t; };
        l.Erro = [this](const QString &t) { erros << t; };
        l.MostrarHub = [this] { hub << "mostra"; };
        l.FecharHub = [this] { hub << "fecha"; };
        l.CampoAdm = [this] { return campoAdm; };
        l.EnviaCallBack = [this](const QString &a, const QString &b, const QString &c, const QString &d,
                                 const QString &e) { enviados << QStringList{a, b, c, d, e}; };
        l.VTTAberto = [this] { return vttAberto; };
        // The fake engine does no work: Montar runs the hook and returns the error and stage set
        // by the test, and the other steps are empty or return a constant.
        l.Servicos = [this](IFormMontagem *, IFormulariosMontagem *) {
            TServicosEtapas e;
            e.Montar = [this] {
                if (antesDeMontar)
                    antesDeMontar();
                return TResultadoMontagem{erroMontar, estagioMontar};
            };
            e.SetaTalentos = e.MontaTalentos = e.MontaIdiomas = e.CalculoBase = [] {};
            e.GetAtrib = [](const QString &) { return 10; };
            // Settings are really written to the Config file, so config() can read back the ID and
            // STS left by the window.
            e.GravaConfig = [](const QString &secao, const QString &chave, const QString &valor) {
                Uteis::IniFileOp("Config", "G", secao, chave, valor);
            };
            return e;
        };
    }
    void TearDown() override
    {
        // The window is destroyed before the links and stores it uses are reset, and the global is
        // cleared so that the next test does not find a dead pointer.
        delete FrmCamPer;
        FrmCamPer = nullptr;
        // The current links capture this fixture and point at its members, so they must not
        // outlive it.
        TFrmCamPer::Ligacoes() = TFrmCamPer::LigacoesPadrao();
        Descricoes::DefinirAbridor(nullptr);
        Uteis::Store(Uteis::Doc::Ficha).limpa();
        EstadoPersonagem() = TEstadoPersonagem{};
        PersonagemRegras() = TPersonagemRegras{};
        Sessao() = TSessao{};
    }

    // A complete identity with a class level.
    static void completa()
    {
        TEstadoPersonagem &e = EstadoPersonagem();
        // Starts from an empty state, so that a gap made by an earlier case does not survive.
        e = TEstadoPersonagem{};
        e.idRaca = "3";
        e.PerNome = "Aria";
        // Row 0 holds the headings, so one class level takes two rows and a table of one row means
        // no level at all.
        e.niveis = {{"", "DV", "NV", "Classe", "PV"}, {"12", "1", "1", "Guerreiro", "10"}};
        Uteis::Store(Uteis::Doc::Ficha).limpa();
        for (const auto &[k, v] : QList<QPair<QString, QString>>{
                 {"Idade", "20"}, {"Tendencia1", "0"}, {"Peso", "60"}, {"Tendencia2", "1"}, {"Altura", "1,7"}})
            Uteis::MemIniOp(Uteis::Doc::Ficha, "G", "Persona", k, v);
    }

    static QString config(const char *chave) { return Uteis::IniFileOp("Config", "L", "Per", chave); }

    TFrmCamPer *abre()
    {
        PersonagemUi::AbrirPersonagem();
        EXPECT_TRUE(FrmCamPer->isVisible());
        return FrmCamPer;
    }
    // Until the assembly ends, as the event loop runs it.
    static void montado(TFrmCamPer *f)
    {
        // All three conditions are needed: the show timer is also idle before anything has
        // started, and the stage above 0 excludes that moment.
        ESPERA_QUE(!f->TShow->isActive() && !f->Etapas().EmAndamento() && f->Etapas().Estagio() > 0, 10000);
    }
    TFrmCamPer *pronto()
    {
        TFrmCamPer *f = abre();
        montado(f);
        return f;
    }
};

}

TEST_F(CamPer, OpeningAssemblesBehindTheWaitPanelAndLandsOnTheStrip)
{
    bool painelDuranteMontagem = false;
    antesDeMontar = [&] {
        painelDuranteMontagem = FrmCamPer->PAguarde->isVisible() && Sessao().vMontando;
        EXPECT_EQ(config("ID"), "7");
        // STS reads "Montar" while the assembly runs and "Open" once it has ended, as checked
        // below.
        EXPECT_EQ(config("STS"), "Montar");
    };
    TFrmCamPer *f = pronto();
    EXPECT_TRUE(painelDuranteMontagem);
    EXPECT_FALSE(f->PAguarde->isVisible());
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(Sessao().FormReady);
    EXPECT_FALSE(Sessao().vMontando);
    EXPECT_EQ(config("STS"), "Open");
    EXPECT_EQ(Sessao().OrgPDJ, "Ficha");
    EXPECT_EQ(Sessao().CallingFormName, "FrmFichas");
    EXPECT_EQ(Sessao().vVisaoFicha, "Detalhe");
    // Stage 8 and 9 leave the strip reduced.
    EXPECT_TRUE(f->BtnExp->isVisibleTo(f));
    EXPECT_FALSE(f->BtnRedz->isVisibleTo(f));
}

TEST_F(CamPer, HabilitaGatesTheEntries)
{
    struct Caso {
        const char *nome;
        std::function<void()> muda;
        // niveis is the expected state of entry 1, which needs a complete identity. outros is that
        // of entries 2 to 9, which also need a class level.
        bool niveis, outros;
    };
    const QList<Caso> casos{
        {"complete", [] {}, true, true},
        {"no class level", [] { EstadoPersonagem().niveis.resize(1); }, true, false},
        {"no race", [] { EstadoPersonagem().idRaca.clear(); }, false, false},
        {"no name", [] { EstadoPersonagem().PerNome.clear(); }, false, false},
        {"no age", [] { Uteis::MemIniOp(Uteis::Doc::Ficha, "G", "Persona", "Idade", ""); }, false, false},
        {"alignment -1", [] { Uteis::MemIniOp(Uteis::Doc::Ficha, "G", "Persona", "Tendencia1", "-1"); }, false, false},
    };
    TFrmCamPer *f = pronto();
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Repairs what the previous case removed, so that each case has exactly one gap.
        completa();
        c.muda();
        f->Habilita();
        EXPECT_EQ(f->BtnTop[1]->isEnabled(), c.niveis);
        for (int e : {2, 3, 4, 5, 6, 7, 8, 9})
            EXPECT_EQ(f->BtnTop[e]->isEnabled(), c.outros) << f->BtnTop[e]->objectName().toStdString();
        // These entries do not depend on the character's data. Entry 0 leads to the identity page,
        // so an incomplete identity can still be filled in.
        for (int e : {0, 10, 11, 12})
            EXPECT_TRUE(f->BtnTop[e]->isEnabled()) << f->BtnTop[e]->objectName().toStdString();
        // The way to the sheet under the name is there only when the sheet can open.
        EXPECT_EQ(f->LayInicio->isVisibleTo(f), c.outros);
    }
}

// A complete character reopened with no page asked for lands on its window: not a blank
// page with only the reset buttons, but its name and the way to its sheet, one click away.
TEST_F(CamPer, AReopenedCompleteCharacterOffersItsSheet)
{
    fabrica.disponiveis = {PaginaPer::Ficha};
    TFrmCamPer *f = pronto();
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->LbTopo->isVisible());
    EXPECT_TRUE(f->LbInicio->isVisible());
    EXPECT_TRUE(f->BtnAbreFicha->isVisible());
    EXPECT_FALSE(f->PAguarde->isVisible());
    QTest::mouseClick(f->BtnAbreFicha, Qt::LeftButton);
    QWidget *ficha = fabrica.Formulario(PaginaPer::Ficha);
    ASSERT_TRUE(ficha);
    EXPECT_TRUE(ficha->isVisible());
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(fabrica.log.contains("TPrint"));
    // A reassembly covers it until the strip is enabled again.
    ficha->hide();
    f->show();
    // Read straight after show(), before the assembly has ended, so the way to the sheet must be
    // hidden at once and not at a later stage.
    EXPECT_FALSE(f->LayInicio->isVisibleTo(f));
    montado(f);
    EXPECT_TRUE(f->BtnAbreFicha->isVisible());
}

TEST_F(CamPer, CampaignEntriesAreHiddenOutsideACampaign)
{
    TFrmCamPer *f = pronto();
    EXPECT_TRUE(f->BoxTop[10]->isVisibleTo(f));
    EXPECT_TRUE(f->BoxTop[11]->isVisibleTo(f));
    // An empty id and "0" both mean that the character is in no campaign. The whole box is hidden,
    // so no gap with a dead button is left in the strip.
    for (const char *id : {"", "0"}) {
        Sessao().vID_CMP = id;
        f->Habilita();
        EXPECT_FALSE(f->BoxTop[10]->isVisibleTo(f));
        EXPECT_FALSE(f->BoxTop[11]->isVisibleTo(f));
    }
}

TEST_F(CamPer, AnIncompleteIdentityOpensTheIdentityPage)
{
    fabrica.disponiveis = {PaginaPer::Persona};
    // Removed before the window opens, so the assembly itself meets the gap and has to choose the
    // identity page at its end.
    EstadoPersonagem().idRaca.clear();
    TFrmCamPer *f = pronto();
    QWidget *persona = fabrica.Formulario(PaginaPer::Persona);
    ASSERT_TRUE(persona);
    EXPECT_TRUE(persona->isVisible());
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(fabrica.log.contains("ActEdita"));
    // The pollers are slowed first and go back to their normal interval last.
    EXPECT_EQ(fabrica.retornos.mid(0, 1), QList<int>{EtapasMontagem::RetornoLento});
    EXPECT_EQ(fabrica.retornos.last(), EtapasMontagem::RetornoNormal);
}

TEST_F(CamPer, AReassemblyForTheLevelsPageLeavesTheScreenBeforeThePageShows)
{
    // Pages show modally: a window left on screen under the levels page stays there, and the
    // next reassembly's show finds it visible and assembles nothing.
    auto *niveis = new PaginaEspia;
    // Placed in the factory by hand so that the assembly shows this page and not a plain QWidget.
    // The factory owns it from here on.
    fabrica.formularios[PaginaPer::Niveis] = niveis;
    fabrica.disponiveis = {PaginaPer::Niveis};
    Sessao().vAbrirNiveis = true;
    TFrmCamPer *f = pronto();
    EXPECT_TRUE(niveis->isVisible());
    // Both widgets end in the right state whichever changed first, so only the value sampled in
    // showEvent proves the order.
    EXPECT_FALSE(niveis->janelaVisivel);
    EXPECT_FALSE(f->isVisible());
}

TEST_F(CamPer, StripLayoutsFollowTheFormWidth)
{
    TFrmCamPer *f = pronto();
    struct Caso {
        int largura;
        // Expected cell widths in the two layouts, without the 100 that the label adds when
        // expanded. At a form width of 1366 both stand at 70.
        int reduzida, expandida;
    };
    // The narrowest case is just above the form's own minimum width (its status box and footer).
    ASSERT_LE(f->minimumSizeHint().width(), 600);
    for (const Caso c : {Caso{600, 38, 41}, Caso{1000, 65, 70}, Caso{1366, 70, 70}}) {
        SCOPED_TRACE(c.largura);
        f->resize(c.largura, 600);
        // Waits for the new width, because both layouts are worked out from it.
        ESPERA_IGUAL(f->width(), c.largura, 5000);
        f->BtnRedzClick();
        EXPECT_EQ(f->BoxTop[0]->width(), c.reduzida);
        EXPECT_FALSE(f->LbTop[0]->isVisibleTo(f));
        // Reduced, the two buttons and thirteen entries fit: the last icon is whole on
        // screen and nothing scrolls.
        EXPECT_EQ(f->LayGuia->height(), c.reduzida);
        // Lets pending layout requests run, otherwise the positions read below could still be the
        // old ones.
        QApplication::processEvents();
        const QWidget *ultimo = f->BoxTop[12];
        // Takes the right edge of the last cell in the form's coordinates. Thirteen reduced cells
        // need 494 of 600, 845 of 1000 and 910 of 1366, which leaves room for the two buttons.
        EXPECT_LE(ultimo->mapTo(f, QPoint(ultimo->width(), 0)).x(), f->width());
        EXPECT_FALSE(f->ListBox1->horizontalScrollBar()->isVisible());
        f->BtnExpClick();
        // The label takes a fixed 100, so a cell measures 141 in the form of 600 and 170 in the
        // two wider ones.
        EXPECT_EQ(f->BoxTop[0]->width(), c.expandida + 100);
        EXPECT_TRUE(f->LbTop[0]->isVisibleTo(f));
        EXPECT_TRUE(f->BtnRedz->isVisibleTo(f));
        // Thirteen expanded cells need 1833 at a form width of 600 and 2210 at 1366, far more than
        // the form has, so the strip is 5 taller than its cells.
        EXPECT_EQ(f->LayGuia->height(), c.expandida + 5); // expanded always scrolls here
    }
    // Outline: round buttons; Medieval: corners of a sixth of the width (68).
    EXPECT_TRUE(f->BtnTop[0]->styleSheet().contains("border-radius: 34px"));
    Sessao().vTema = Temas::Medieval;
    f->BtnRedzClick();
    // 68 / 6 is 11 in whole numbers, where the Outline theme used half of 68, which is 34.
    EXPECT_TRUE(f->BtnTop[0]->styleSheet().contains("border-radius: 11px"));
    // A fifth of 70 is 14, so the width is 56. The x of 7 checked next is half of that 14, which
    // centres it in the cell.
    EXPECT_EQ(f->GTop[0]->width(), 70 - 70 / 5);
    EXPECT_EQ(f->GTop[0]->x(), 7);
}

TEST_F(CamPer, EntriesSlowThePollersAndShowTheirPage)
{
    struct Caso {
        int entrada;
        PaginaPer pagina;
        // What the factory must be asked to do before the page shows, such as choosing a tab.
        // Empty when the page needs nothing.
        QString preparo;
        int calculos;
    };
    const QList<Caso> casos{
        {0, PaginaPer::Persona, "ActEdita", 0}, {1, PaginaPer::Niveis, "", 0},
        {2, PaginaPer::Itens, "TabITM", 0},     {3, PaginaPer::Itens, "TabESP", 0},
        {4, PaginaPer::Itens, "TabATQ", 1},     {5, PaginaPer::Ficha, "TPrint", 0},
        {6, PaginaPer::Formas, "", 0},          {7, PaginaPer::Aliados, "", 0},
        {8, PaginaPer::Acoes, "", 1},           {9, PaginaPer::Magias, "", 1},
        {11, PaginaPer::Persona, "ActCMP", 0},
    };
    fabrica.disponiveis = {PaginaPer::Persona, PaginaPer::Niveis, PaginaPer::Itens, PaginaPer::Ficha,
                           PaginaPer::Formas,  PaginaPer::Aliados, PaginaPer::Acoes, PaginaPer::Magias};
    TFrmCamPer *f = pronto();
    for (const Caso &c : casos) {
        SCOPED_TRACE(f->BtnTop[c.entrada]->objectName().toStdString());
        // The previous entry hid the window, and showing it starts a new assembly that must end
        // before the next press.
        f->show();
        // A fatal failure inside a helper only leaves that helper. This wrapper makes it end the
        // test as well.
        ASSERT_NO_FATAL_FAILURE(montado(f));
        Sessao().vFichaPendente = false; // the sheet form showed once
        fabrica.log.clear();
        fabrica.retornos.clear();
        calculo.vezes = 0;
        // Cleared so that the "Ficha" found after the click can only come from the click.
        Sessao().OrgPDJ.clear();
        f->BtnTop[c.entrada]->click();
        QWidget *alvo = fabrica.Formulario(c.pagina);
        EXPECT_TRUE(alvo->isVisible());
        EXPECT_FALSE(f->isVisible());
        EXPECT_FALSE(Sessao().FormReady);
        // Drops the "cria n" lines with a negative lookahead and keeps the preparation calls
        // alone.
        const QStringList preparos = fabrica.log.filter(QRegularExpression("^(?!cria )"));
        EXPECT_EQ(preparos, c.preparo.isEmpty() ? QStringList() : QStringList{c.preparo});
        EXPECT_EQ(calculo.vezes, c.calculos);
        if (c.entrada != 11)
            EXPECT_EQ(fabrica.retornos, QList<int>{EtapasMontagem::RetornoLento});
        // Holds for entries 8 and 9. Entry 4 also runs the calculation but is not held to this
        // value.
        if (c.calculos && c.entrada != 4)
            EXPECT_EQ(Sessao().OrgPDJ, "Ficha");
        alvo->hide();
    }
}

// The program's start-up makes every page: only a window built alone meets a missing one,
// and the error log names it while the user is told nothing.
TEST_F(CamPer, EntriesOfMissingFormsNameThemInTheLog)
{
    TFrmCamPer *f = pronto(); // the factory has no form at all
    alertas.clear();
    // Empties the log so that the messages found below come from these two presses.
    Uteis::ErrorBuffer().clear();
    f->BtnTop[1]->click();
    // Entry 12 does not go through the factory: it needs the description opener, which this test
    // does not set.
    f->BtnTop[12]->click();
    EXPECT_TRUE(alertas.isEmpty()) << alertas.join('\n').toStdString();
    EXPECT_TRUE(Uteis::ErrorBuffer().contains(QStringLiteral("Ligação ausente: A página de experiência e níveis")));
    EXPECT_TRUE(Uteis::ErrorBuffer().contains(QStringLiteral("Ligação ausente: O livro de descrições")));
    EXPECT_TRUE(f->isVisible());
    // A press that finds no page must leave the window usable, whereas one that opens a page sets
    // FormReady to false.
    EXPECT_TRUE(Sessao().FormReady);
}

TEST_F(CamPer, TheRulesEntryBrowsesFromTheSheet)
{
    AbridorFalso abridor;
    Descricoes::DefinirAbridor(&abridor);
    TFrmCamPer *f = pronto();
    // Starts from another name, so "FrmFichas" in the result proves that the entry sets it before
    // it calls the opener.
    Sessao().CallingFormName = "FrmInter";
    f->BtnTop[12]->click();
    EXPECT_EQ(abridor.chamadas, QStringList{"FrmFichas"});
}

TEST_F(CamPer, TheTabletopEntryRefusesUntilTheMasterOpensIt)
{
    TFrmCamPer *f = pronto();
    vttAberto = "False";
    f->BtnTop[10]->click();
    EXPECT_EQ(erros, QStringList{"O VTT não está Liberado pelo Mestre!\nO Mestre deverá convidar quando estiver pronto."});
    // The link reads this field when the entry is pressed, so the same window now gets past the
    // refusal. It then meets the board, which is not connected here, and that goes to the log and
    // not to the user.
    vttAberto = "True";
    Uteis::ErrorBuffer().clear();
    f->BtnTop[10]->click();
    EXPECT_TRUE(alertas.isEmpty()) << alertas.join('\n').toStdString();
    EXPECT_TRUE(Uteis::ErrorBuffer().contains(QStringLiteral("Ligação ausente: O tabuleiro virtual")));
    EXPECT_TRUE(f->isVisible());
}

TEST_F(CamPer, AnEntryPressedDuringTheAssemblyIsKeptForTheFinish)
{
    fabrica.disponiveis = {PaginaPer::Ficha};
    // Before stage 1 the sheet is not pending: nothing is recorded.
    Sessao().vMontagemManual = true;
    TFrmCamPer *f = abre();
    ESPERA_QUE(f->Etapas().Estagio() == 1, 5000);
    f->BtnTop[8]->click();
    EXPECT_TRUE(Sessao().vPaginaPer.isEmpty());
    // After stage 1: actions are kept, and the sheet does not open yet.
    f->BtnContinua->click();
    ESPERA_QUE(f->Etapas().Estagio() == 2, 5000);
    f->BtnTop[8]->click();
    // The request is kept as a pair: the character's id and the name of the part of the sheet to
    // open.
    EXPECT_EQ(Sessao().vPaginaPer, "7");
    EXPECT_EQ(Sessao().vPaginaFicha, "ACOES");
    // The page already exists at stage 2, so the pointer is valid and only its visibility is in
    // question.
    EXPECT_FALSE(fabrica.Formulario(PaginaPer::Ficha)->isVisible());
    EXPECT_TRUE(f->isVisible());

    while (f->Etapas().EmAndamento()) {
        // Stops the loop if a stage does not offer the button, which would otherwise repeat
        // without end.
        ASSERT_TRUE(f->LayContinuar->isVisible());
        f->BtnContinua->click();
        ESPERA_QUE(!f->Etapas().TMonta()->isActive(), 5000);
    }
    EXPECT_FALSE(f->LayContinuar->isVisible());
    // The kept request is served at the finish by the sheet form, though the entry pressed was the
    // one for actions.
    EXPECT_TRUE(fabrica.Formulario(PaginaPer::Ficha)->isVisible());
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(Sessao().vVisaoFicha, "Detalhe");
}

TEST_F(CamPer, ASecondShowAssemblesAgainWithTheSameForms)
{
    fabrica.disponiveis = {PaginaPer::Acoes, PaginaPer::Magias, PaginaPer::Niveis, PaginaPer::Ficha};
    TFrmCamPer *f = pronto();
    // Holds one "cria" line for each of the four pages. Comparing the whole list after the second
    // assembly shows that no page was made twice.
    const QStringList criados = fabrica.log;
    EXPECT_EQ(criados.size(), 4);
    f->hide();
    f->show();
    EXPECT_TRUE(f->PAguarde->isVisible());
    ASSERT_NO_FATAL_FAILURE(montado(f));
    EXPECT_FALSE(f->PAguarde->isVisible());
    EXPECT_EQ(fabrica.log, criados);
}

TEST_F(CamPer, OpeningAnotherCharacterTakesThePagesOfTheFirstOffTheScreen)
{
    fabrica.disponiveis = {PaginaPer::Ficha, PaginaPer::Itens, PaginaPer::Magias};
    TFrmCamPer *f = pronto();
    f->BtnTop[5]->click();
    QWidget *ficha = fabrica.Formulario(PaginaPer::Ficha);
    ASSERT_TRUE(ficha && ficha->isVisible());
    // A new id in the session makes the next opening build another window. From here on f is only
    // compared and not dereferenced, since the window it points to may be gone.
    Sessao().vID_PER = "8";
    TFrmCamPer *outro = pronto();
    EXPECT_NE(outro, f);
    EXPECT_FALSE(ficha->isVisible());
    // The same form serves the next character once its own entry opens it.
    outro->BtnTop[5]->click();
    EXPECT_EQ(fabrica.Formulario(PaginaPer::Ficha), ficha);
    EXPECT_TRUE(ficha->isVisible());
}

TEST_F(CamPer, ClosingReturnsToWhereTheCharacterWasOpenedFrom)
{
    struct Caso {
        const char *nome;
        // Not empty when the program was started directly on a character. Closing then keeps the
        // character's id and closes the hub instead of showing it.
        QString paramPer;
        bool mestre;
        // What the administrator's field holds. For a master it decides between going back to the
        // hub and staying with the campaign.
        QString adm;
        QStringList hub;
        // Whether closing also clears the campaign id. The master who came from the campaign keeps
        // it, as does a copy started on the character.
        bool limpaCamp;
    };
    const QList<Caso> casos{
        {"copy started on the character", "7", true, "", {"fecha"}, false},
        {"master through the administrator's field", "", true, "7", {"mostra"}, true},
        {"master from the campaign", "", true, "", {}, false},
        {"player", "", false, "", {"mostra"}, true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Run again for each case because closing clears the session and the saved settings that
        // the next opening needs.
        SetUp();
        Sessao().vParamPer = c.paramPer;
        Sessao().vMestre = c.mestre;
        Sessao().vPDJ = true;
        Sessao().vPaginaFicha = "MAGIAS";
        Sessao().vPaginaPer = "7";
        campoAdm = c.adm;
        hub.clear();
        enviados.clear();
        TFrmCamPer *f = pronto();
        EXPECT_EQ(config("ID"), "7");
        f->BtnClose->click();
        EXPECT_FALSE(f->isVisible());
        EXPECT_EQ(hub, c.hub);
        EXPECT_EQ(config("ID"), "");
        EXPECT_EQ(config("STS"), "");
        EXPECT_TRUE(Sessao().vPaginaFicha.isEmpty());
        EXPECT_TRUE(Sessao().vPaginaPer.isEmpty());
        EXPECT_FALSE(Sessao().vPDJ);
        EXPECT_FALSE(Sessao().FormReady);
        EXPECT_EQ(Sessao().vID_PER.isEmpty(), c.paramPer.isEmpty());
        EXPECT_EQ(Sessao().vID_CMP.isEmpty(), c.limpaCamp);
        // Only a copy started on the character sends a notice on closing. It goes to campaign 3
        // and carries the character's id, 7.
        if (c.paramPer.isEmpty())
            EXPECT_TRUE(enviados.isEmpty());
        else
            EXPECT_EQ(enviados, (QList<QStringList>{{"E", "MST", "3", "0", "|RMV|<RED>7</RED>"}}));
        // Deleted by hand so that the next case opens a new window and does not reuse this one.
        delete FrmCamPer;
        FrmCamPer = nullptr;
    }
}

TEST_F(CamPer, AFailedAssemblyShowsOneErrorAndReturnsToTheHub)
{
    erroMontar = "Você não tem acesso a esta ficha.";
    // Uses abre() and not pronto(), since a failed assembly hides the window and the test has to
    // wait for that instead.
    TFrmCamPer *f = abre();
    ESPERA_QUE(!f->isVisible(), 5000);
    EXPECT_EQ(erros, QStringList{erroMontar});
    EXPECT_EQ(hub.mid(0, 1), QStringList{"mostra"});
    EXPECT_FALSE(Sessao().vMontando);
    EXPECT_TRUE(Sessao().vID_PER.isEmpty());
    EXPECT_EQ(config("ID"), "");
}

// An action that kills the character reaches this form's death routine: the open
// character's hit points go to the death value, its status line reads "Morto" and the
// campaign's master is told. A server that fails is said, and the action goes on.
TEST_F(CamPer, TheEffectsServiceDiesThroughThisForm)
{
    pronto();
    // Opening the window must have filled this hook. Calling an empty std::function would throw,
    // so the test stops here if it is missing.
    ASSERT_TRUE(ServicoAcoes().vizinhos.Morte);
    FakeServer srv;
    srv.handler = [](const Pedido &p) {
        if (p.nomeMetodo() == "GetNome")
            return Resposta::resultado("Ferido: 3 PV");
        if (p.nomeMetodo() == "Gravar")
            return Resposta::resultado(1);
        return Resposta::resultado("");
    };
    // Only the server link is fake: the module, the documents and the calls are the program's.
    struct Devolve {
        // Copied when the struct is built, before the test changes anything. The destructor also
        // runs when an ASSERT leaves the test early, so the globals are put back in that case too.
        TPontosVida pv = EstadoBeneficios().pv;
        QString pastaBanco = TFrmModulo::PastaBanco();
        ~Devolve()
        {
            EstadoBeneficios().pv = pv;
            TFrmModulo::PastaBanco() = pastaBanco;
            Uteis::SetDocumentStore(nullptr);
            Uteis::RecriaModulo();
        }
    } devolve;
    TFrmModulo::PastaBanco() = pasta.path();
    Sessao().vServidor = srv.endereco();
    Sessao().vToken = "tok";
    // The module is built again after the folder, address and token are set, so that it works with
    // the fake server's values.
    Uteis::RecriaModulo();
    Uteis::SetDocumentStore(std::make_shared<FacadeDocumentStore>(
        [](const QString &b, const QString &t, const QString &c, const QString &wh, const QString &l) {
            return Uteis::SelectRows(b, t, c, wh, l);
        },
        [](const QString &m, const QJsonArray &p) { return Uteis::ServerCall(m, p); }));
    Campanha().vMorrendo = 0; // dead at -10
    EstadoBeneficios().pv.PV_MAX = 12;

    EXPECT_NO_THROW(ServicoAcoes().vizinhos.Morte());
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
    // What the routine wrote for the open character, field by field.
    QMap<QString, QString> gravados;
    QStringList avisos, fichas;
    for (const Pedido &p : srv.pedidos) {
        const QJsonArray a = p.parametros();
        // Arguments 1 to 4 are the table, the id, the field and the value. The filter on "7"
        // leaves out writes for anyone but the open character.
        if (p.nomeMetodo() == "Gravar" && a[1].toString() == "personagem" && a[2].toString() == "7") {
            const QJsonValue v = a[4];
            // The value may arrive wrapped in an array, in which case its first element is taken.
            // If a field is written twice, the map keeps the last value.
            gravados[a[3].toString()] = v.isArray() ? v.toArray().first().toString() : v.toString();
        } else if (p.nomeMetodo() == "CallBack" && a[0].toString() == "E" && a[1].toString() == "MST") {
            avisos << a[2].toString() + "|" + a[4].toString();
        } else if (p.nomeMetodo() == "AlterarDocumento" && a[0].toString() == "FICHA") {
            fichas << a[1].toString() + "|" + QString::fromUtf8(QJsonDocument(a[2].toArray()).toJson(QJsonDocument::Compact));
        }
    }
    EXPECT_EQ(gravados.value("PV"), "-10");
    EXPECT_EQ(gravados.value("RESUMO"), "Morto: 3 PV");
    ASSERT_FALSE(fichas.isEmpty());
    EXPECT_TRUE(fichas.first().startsWith("7|")) << fichas.first().toStdString();
    EXPECT_TRUE(fichas.first().contains("PV_DN=22")) << fichas.first().toStdString(); // damage taken: 12 - -10
    // The master must be told exactly once.
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_TRUE(avisos[0].startsWith("3|")) << avisos[0].toStdString();
    EXPECT_TRUE(avisos[0].contains("<PER>7</PER>")) << avisos[0].toStdString();
    // Current hit points over the maximum: the death value of -10 and the PV_MAX of 12 set above.
    EXPECT_TRUE(avisos[0].contains("<PV>-10/12</PV>")) << avisos[0].toStdString();

    // Replaces the handler on the running server, so the same window and module now get an error
    // for each call.
    srv.handler = [](const Pedido &) { return Resposta::erro(500, "fora do ar"); };
    EXPECT_NO_THROW(ServicoAcoes().vizinhos.Morte());
    // The failure ends in one message, whatever the number of calls the routine would have made.
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros.first().startsWith("Morte do personagem: ")) << erros.first().toStdString();
}

TEST(RetornoToque, PressedButtonsDimAndDarken)
{
    QToolButton b;
    PersonagemUi::RetornoToque(&b);
    b.show();
    // Pressed without a release, so that the dimmed state can be read before it is undone.
    QTest::mousePress(&b, Qt::LeftButton);
    // The pointer is used again after the release, so the button must keep the same effect object
    // and change only its opacity.
    auto *efeito = qobject_cast<QGraphicsOpacityEffect *>(b.graphicsEffect());
    ASSERT_TRUE(efeito);
    EXPECT_DOUBLE_EQ(efeito->opacity(), 0.5);
    EXPECT_TRUE(b.styleSheet().contains("#D99C40"));
    QTest::mouseRelease(&b, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(efeito->opacity(), 1.0);
    EXPECT_TRUE(b.styleSheet().contains("#D99C6F"));
}
