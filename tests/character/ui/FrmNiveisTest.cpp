// The advancement page offscreen with recording links: opening and layout, the strip's
// rule and lock, the experience panel, saving, cancelling and leaving, and its looks in
// both themes on a 1366×768 screen.
#include "AberturaDescricao.h"
#include "Aparencia.h"
#include "BancoMemoria.h"
#include "Campanha.h"
#include "EstadoPersonagem.h"
#include "EstadoRegras.h"
#include "FrmNiveis.h"
#include "GuiaPersonagem.h"
#include "PaginaEstreita.h"
#include "Sessao.h"
#include "Stores.h"
#include "TabelasRegras.h"
#include "Temas.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Records what the page asks to read or browse and opens nothing. Requests to choose are ignored,
// as these tests do not look at them.
struct AbridorLeitorNiveis : Descricoes::IAbridorDescricao {
    QStringList lidos, navegados;
    void Ler(QObject *, const QString &id, const QString &nome, int tipo, bool) override
    {
        lidos << QStringLiteral("%1|%2|%3").arg(id, nome).arg(tipo);
    }
    // Keeps the caller's name as the session holds it at the moment of the call, so a test can
    // tell whether the page had set it beforehand.
    void Navegar(QObject *) override { navegados << Sessao().CallingFormName; }
    void Escolher(QObject *, const Descricoes::TPedidoEscolha &) override {}
};

// Unlike a fixture that opens its page in SetUp, this one leaves that to aberto, because tests
// change the campaign, role, theme or character first. The links read the fixture's fields when
// called, so a test can change an outcome halfway through.
class Niveis : public ::testing::Test {
protected:
    QTemporaryDir pasta;
    BancoMemoria banco;
    AbridorLeitorNiveis abridor;
    QStringList alertas, erros, logs, passos;
    QList<QPair<int, QWidget *>> navegados;
    QList<QStringList> servidor;
    bool gravaFicha = true;
    // Left null, LerConf brings nothing and the local copy stays as it is; given a text, that text
    // is loaded into the store in its place.
    QString confDoServidor; // what LerConf brings back
    QString campoAdm;
    bool formsProntos = true;
    TFrmNiveis *f = nullptr;

    void SetUp() override
    {
        Sessao() = TSessao{};
        TSessao &s = Sessao();
        s.vPasta = pasta.path() + '/';
        s.vTema = Temas::Outline;
        s.vID_PER = "7";
        s.vID_CMP = "3";
        s.vUsuario = "ana";
        Uteis::CreateStores();
        Campanha() = TCampanha{};
        Campanha().vInicio = "01/02/2024";
        // A small table of thresholds that the expected levels rest on: 1000 XP reaches level 2,
        // 3000 level 3 and 6000 level 4. So 2500 is level 2, and 7000 lies beyond the last row.
        banco.ExecDD("create table xppo (ID integer primary key, NIVEL integer, XP integer, PO real, ID_SIS integer);"
                     "insert into xppo (ID, NIVEL, XP) values (1, 1, 0), (2, 2, 1000), (3, 3, 3000), (4, 4, 6000);");
        Uteis::LimpaCachesRegras();
        Descricoes::DefinirAbridor(&abridor);
        personagem(true, true);

        TLigacoesNiveis &l = TFrmNiveis::Ligacoes();
        // Every link starts empty, and those below only record. Most write to the one list passos,
        // so a test can check the order of calls as well as their presence.
        l = TLigacoesNiveis{};
        l.Montar = [this] { passos << "Montar"; };
        l.MostraCamPer = [this] { passos << "CamPer"; };
        l.Navega = [this](int e, QWidget *o) { navegados << qMakePair(e, o); };
        l.Alerta = [this](const QString &t) { alertas << t; };
        l.Erro = [this](const QString &t) { erros << t; };
        l.GravaFicha = [this] {
            passos << "GravaFicha";
            // Read at the time of the call, so a test can make one save fail and the next succeed
            // on the same page.
            return gravaFicha;
        };
        l.LerConf = [this] {
            passos << "LerConf";
            if (!confDoServidor.isNull())
                Uteis::Store(Uteis::Doc::Conf).carrega("campanha", "CONFIGS", 3, confDoServidor);
        };
        l.GravaConf = [this] {
            passos << "GravaConf";
            return true;
        };
        l.LogCampaign = [this](const QString &c, const QString &u, const QString &p, const QString &t) {
            // Campaign, user, character and text joined by slashes, such as "3/ana/Aria/...", so
            // that one comparison checks all four.
            logs << QStringList{c, u, p, t}.join('/');
        };
        l.ServerSave = [this](const QString &t, const QString &id, const QString &c, const QString &v) {
            servidor << QStringList{t, id, c, v};
        };
        l.SetaAcao = [this](const QString &t, const QString &id, const QString &) { passos << "Acao" + t + id; };
        l.Hoje = [] { return QStringLiteral("05/03/2024"); };
        l.MostraHub = [this] { passos << "Hub"; };
        l.MostraFicha = [this] { passos << "Ficha"; };
        l.CampoAdm = [this] { return campoAdm; };
        l.FormsProntos = [this] { return formsProntos; };
        l.CalculoMostrado = [] { return true; };
        l.CalculoAtivos = [this] { passos << "Ativos"; };
        l.FechaVTT = [this] { passos << "FechaVTT"; };
        l.ParaRetorno = [this] { passos << "ParaRetorno"; };
    }
    void TearDown() override
    {
        // Tests that delete the page themselves set f to null, which makes this harmless for them.
        // It comes before the links and state are reset because the page still uses them.
        delete f;
        TFrmNiveis::Ligacoes() = TFrmNiveis::LigacoesPadrao();
        Descricoes::DefinirAbridor(nullptr);
        Aparencia::DefinirAreaUtil(QRect());
        Uteis::Store(Uteis::Doc::Ficha).limpa();
        Uteis::Store(Uteis::Doc::Conf).limpa();
        EstadoPersonagem() = TEstadoPersonagem{};
        PersonagemRegras() = TPersonagemRegras{};
        Campanha() = TCampanha{};
        Sessao() = TSessao{};
        Uteis::LimpaCachesRegras();
    }

    // Identity complete or not, level 1 with a class or not; three levels when it has one.
    static void personagem(bool identidade, bool classe)
    {
        TEstadoPersonagem &e = EstadoPersonagem();
        // Starts from an empty state so that a test looping over cases or themes carries no edit
        // from one pass to the next.
        e = TEstadoPersonagem{};
        // The race is the one thing that separates a complete identity from an incomplete one
        // here; the personal details stored below are the same in both cases.
        e.idRaca = identidade ? "3" : "";
        e.PerNome = "Aria";
        e.nomeRaca = "Humano";
        e.niveis = {{"", "DV", "NV", "Classe", "PV"}};
        if (classe)
            e.niveis << QStringList{"12", "1", "1", "Guerreiro", "10"} << QStringList{"12", "2", "2", "Guerreiro", "6"}
                     << QStringList{"5", "3", "1", "Mago", "3"};
        else
            e.niveis << QStringList{"", "1", "", "", ""};
        e.pericias = {QStringList(), {"12", "Escalar", "", "2", "S", "2", "S", "", "S", ""}};
        e.talentos = {{"ID_TAL", "Origem", "Talentos ou Habilidades", "Tipo", "Edita", "ID_TB", "DV", "", "", ""},
                      {"53", "Guerreiro", "Foco em Arma", "Espada Longa", "S", "", "1", "", "", ""}};
        e.recarregarNiveis = true;
        PersonagemRegras().nivel = 3;
        // The sheet's XP agrees with the 3000 that aberto sets and with the three levels above, so
        // a page opens without a mismatch of its own.
        Uteis::Store(Uteis::Doc::Ficha).carrega("personagem", "FICHA", 7, "[Niveis]\nXP=3000\nSimulado=3\n");
        for (const auto &[k, v] : QList<QPair<QString, QString>>{
                 {"Idade", "20"}, {"Tendencia1", "0"}, {"Peso", "60"}, {"Tendencia2", "1"}, {"Altura", "1,7"}})
            Uteis::MemIniOp(Uteis::Doc::Ficha, "G", "Persona", k, v);
    }

    // Shown, refilled and laid out: FormReady set, as after the two timers.
    TFrmNiveis *aberto(QSize tamanho = QSize(1200, 700))
    {
        // The page is kept in the fixture's f as well as returned, so TearDown deletes it even
        // when the test stops early.
        f = new TFrmNiveis;
        FrmNiveis = f;
        f->SetAjuste("0");
        f->SetXP("3000");
        f->resize(tamanho);
        f->show();
        // Filling must come before layout: the first routine leaves FormReady down and the second
        // raises it. Calling both here avoids waiting for the timers.
        f->TShowTimer();
        f->TResizeTimer();
        // A fatal assertion cannot be used in a function that returns a value, hence the non-fatal
        // one.
        EXPECT_TRUE(Sessao().FormReady);
        return f;
    }
    // True when every strip entry but this page's is disabled and the save button is enabled. Its
    // negation is weaker: one enabled entry, or a disabled save button, is enough to make it
    // false.
    bool travada() const
    {
        for (int i = 0; i < 13; ++i)
            if (i != Guia::TNIV && f->LayGuia->BtnTop[i]->isEnabled())
                return false;
        return f->BtnSalvar->isEnabled();
    }
};

}

TEST_F(Niveis, OpeningFillsTheGridsAndLaysThePageOutOnce)
{
    // Opened step by step and not through aberto, because the state between the steps is what is
    // being checked.
    f = new TFrmNiveis;
    FrmNiveis = f;
    f->SetAjuste("0");
    f->SetXP("3000");
    f->show();
    EXPECT_TRUE(f->TShow->isActive());
    // The test runs the opening itself: on a loaded machine the timer could beat it.
    f->TShow->stop();
    // A resize during the opening does not lay the page out.
    f->resize(1100, 650);
    // Delivers the pending resize event; without it the next check would pass merely because the
    // page had not heard of the new size.
    QApplication::processEvents();
    EXPECT_FALSE(f->TResize->isActive());
    f->TShowTimer();
    EXPECT_FALSE(EstadoPersonagem().recarregarNiveis);
    // One heading row and three levels; the last level is the one selected.
    EXPECT_EQ(f->GridCLA->rowCount(), 4);
    EXPECT_EQ(f->GridCLA->item(3, 3)->text(), "Mago");
    EXPECT_EQ(f->GridCLA->currentRow(), 3);
    EXPECT_EQ(f->GridTAL->item(1, ColTalento::Texto)->text(), "Foco em Arma");
    EXPECT_EQ(f->GridCLA->item(0, 1)->background().color(), QColor::fromRgba(0xFFDAD6CC));
    QStringList itens;
    for (int i = 0; i < f->CmbNiveis->count(); ++i)
        itens << f->CmbNiveis->itemText(i);
    EXPECT_EQ(itens, (QStringList{"01", "02", "03"}));
    EXPECT_EQ(f->CmbNiveis->currentText(), "03");
    EXPECT_FALSE(f->LayAtribs->isEnabled());
    EXPECT_TRUE(f->LbAviso->isVisibleTo(f));
    // 3000 XP is exactly the threshold of level 3, so the next goal is the 6000 of level 4.
    EXPECT_EQ(f->EdtProx->text(), "/ 6000");
    EXPECT_FALSE(f->BtnSalvar->isEnabled());
    // Filling alone does not make the page ready; that waits for the layout step below.
    EXPECT_FALSE(Sessao().FormReady);
    f->TResizeTimer();
    EXPECT_TRUE(Sessao().FormReady);
    // Heights follow the number of rows at 24 pixels each, plus a fixed allowance: 4 rows give 112
    // here, and 2 rows give 66 in the grid below.
    EXPECT_EQ(f->GridCLA->height(), 4 * 24 + 16);
    EXPECT_EQ(f->GridTAL->height(), 2 * 24 + 18);
    EXPECT_EQ(f->EdtNV->text(), "3");
    EXPECT_EQ(f->EdtNEP->text(), "3");
}

TEST_F(Niveis, TheStripFollowsTheOneRuleAndLocksOnAnEdit)
{
    // Each case gives the state to open with and then what to expect: the levels entry enabled,
    // the other pages enabled, and the campaign entries visible. A missing class closes the others
    // but keeps levels open, since that is where a class is chosen.
    struct Caso {
        const char *nome;
        bool identidade, classe;
        const char *campanha;
        bool niveis, outros, campanhaVisivel;
    } casos[] = {
        {"completo", true, true, "3", true, true, true},
        {"sem classe", true, false, "3", true, false, true},
        {"identidade incompleta", false, true, "3", false, false, true},
        {"fora de campanha", true, true, "0", true, true, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        personagem(c.identidade, c.classe);
        // Set before the page opens, because the strip is arranged during the opening.
        Sessao().vID_CMP = c.campanha;
        aberto();
        TGuiaPersonagem *g = f->LayGuia;
        EXPECT_EQ(g->BtnTop[Guia::TNIV]->isEnabled(), c.niveis);
        for (int e : {Guia::TITM, Guia::TESP, Guia::TATQ, Guia::TFIC, Guia::TFRM, Guia::TPET, Guia::TACT, Guia::TMAG})
            EXPECT_EQ(g->BtnTop[e]->isEnabled(), c.outros) << e;
        // The identity entry is reachable in every case, outside a campaign too.
        EXPECT_TRUE(g->BoxTop[Guia::TPER]->isVisibleTo(f));
        EXPECT_TRUE(g->BtnTop[Guia::TPER]->isEnabled());
        EXPECT_EQ(g->BoxTop[Guia::VTT]->isVisibleTo(f), c.campanhaVisivel);
        EXPECT_EQ(g->BoxTop[Guia::TCMP]->isVisibleTo(f), c.campanhaVisivel);

        // An edit locks every entry but this page's; the close item stays.
        f->EdtAjuste->setText("1");
        // setText does not emit textEdited, which Qt keeps for typing, so the signal is sent by
        // hand to imitate the user.
        emit f->EdtAjuste->textEdited("1");
        EXPECT_TRUE(travada());
        EXPECT_TRUE(g->BtnClose->isEnabled());
        EXPECT_EQ(alertas.takeLast(), "Salve e Reabra o Personagem!");
        // Saving unlocks by the rule again.
        f->BtnSalvar->click();
        // After the save the entries go back to what the case allows, not simply to enabled:
        // without a class the sheet entry stays closed.
        EXPECT_FALSE(f->BtnSalvar->isEnabled());
        EXPECT_EQ(g->BtnTop[Guia::TFIC]->isEnabled(), c.outros);
        EXPECT_TRUE(g->BtnTop[Guia::TPER]->isEnabled());
        delete f;
        // Cleared so that the next pass opens a new page and TearDown does not delete this one
        // twice.
        f = nullptr;
    }
}

TEST_F(Niveis, ShownAgainItTakesNoInputUntilThePageIsFilledAndLaidOut)
{
    aberto();
    f->hide();
    // Lowered by hand to put the session in the state of a new opening before the page is shown
    // again.
    Sessao().FormReady = false;
    f->show();
    EXPECT_FALSE(f->EdtIni[0]->isEnabled());
    EXPECT_FALSE(f->CmbNiveis->isEnabled());
    EXPECT_FALSE(f->LayGuia->BtnTop[Guia::TPER]->isEnabled());
    f->TShowTimer();
    // Filled but not yet laid out: input stays off until the second step.
    EXPECT_FALSE(f->CmbNiveis->isEnabled());
    f->TResizeTimer();
    EXPECT_TRUE(f->CmbNiveis->isEnabled());
    EXPECT_TRUE(f->LayGuia->BtnTop[Guia::TPER]->isEnabled());
}

TEST_F(Niveis, EditsWhileOpeningDoNotLockAndTheEntriesRouteThroughTheWindow)
{
    aberto();
    Sessao().FormReady = false;
    // Filling the fields may look like editing; while FormReady is down, Desabilita must neither
    // enable save nor lock the strip.
    f->Desabilita();
    EXPECT_FALSE(f->BtnSalvar->isEnabled());
    f->LayGuia->BtnTop[Guia::TFIC]->click();
    // The same flag holds back navigation, so a click during the opening is dropped and not kept
    // for later.
    EXPECT_TRUE(navegados.isEmpty());
    Sessao().FormReady = true;
    f->LayGuia->BtnTop[Guia::TNIV]->click(); // this page: nothing
    f->LayGuia->BtnTop[Guia::TFIC]->click();
    ASSERT_EQ(navegados.size(), 1);
    EXPECT_EQ(navegados[0].first, int(Guia::TFIC));
    EXPECT_EQ(navegados[0].second, f);
    f->LayGuia->BtnTop[Guia::Desc]->click();
    // The description entry goes to the opener and not through Navega, which is why the single
    // recorded navigation above is unaffected. The caller's name is that of the character window.
    EXPECT_EQ(abridor.navegados, QStringList{"FrmFichas"});
}

TEST_F(Niveis, AddingExperienceInACampaign)
{
    // The master changed a house rule on the server after this copy was loaded.
    Uteis::Store(Uteis::Doc::Conf).carrega("campanha", "CONFIGS", 3, "[Config]\nRegras=antigas\n");
    // What the server holds by now: the changed rule and another character's experience. Writing
    // back the older local copy would undo both.
    confDoServidor = "[Config]\nRegras=novas\n[XPs]\n9=100<S>01/01/2024|\n";
    aberto();
    f->EdtXPClick();
    ASSERT_TRUE(f->PXP->isVisible());
    ASSERT_EQ(f->GridXP->rowCount(), 2); // heading and the seeded start
    // With no history yet, the list begins with the sheet's 3000 XP dated with the campaign's
    // start, so that its entries add up to the total.
    EXPECT_EQ(f->GridXP->item(1, 0)->text(), "3000");
    EXPECT_EQ(f->GridXP->item(1, 1)->text(), "01/02/2024");
    EXPECT_EQ(f->GridXP->item(1, 2)->text(), "Inicial");

    // Zero, text that is not a number and an empty field all add no row and no log line.
    for (const char *nada : {"0", "abc", ""}) {
        f->EdtXPAdd->setText(nada);
        f->BtnAddXP->click();
    }
    EXPECT_EQ(f->GridXP->rowCount(), 2);
    EXPECT_TRUE(logs.isEmpty());

    f->EdtXPAdd->setText("-500");
    // Return in the field does the same as the add button.
    QTest::keyClick(f->EdtXPAdd, Qt::Key_Return);
    // Each entry is amount, a letter in angle brackets, date and a closing bar. The seeded start
    // is written together with the first addition, and 3000 - 500 gives the total of 2500 checked
    // below.
    const QString log = "3000<I>01/02/2024|-500<A>05/03/2024|";
    EXPECT_EQ(logs, QStringList{"3/ana/Aria/Adicionou como Ajuste -500 de XP"});
    // The settings must be read again before they are written; in the opposite order the changes
    // made on the server would be lost.
    EXPECT_EQ(passos.mid(0, 2), (QStringList{"LerConf", "GravaConf"}));
    IniStore &conf = Uteis::Store(Uteis::Doc::Conf);
    EXPECT_EQ(conf.doc.value("XPs", "7"), log);
    EXPECT_EQ(conf.doc.value("XPTotal", "7"), "2500");
    EXPECT_EQ(conf.doc.value("Config", "Regras"), "novas");
    EXPECT_EQ(conf.doc.value("XPs", "9"), "100<S>01/01/2024|");
    // Only this character's two keys go to the server.
    QStringList mudadas;
    // Lists the changes pending in the store. Any further key here would overwrite something that
    // does not belong to this character.
    for (const IniOperacao &o : conf.alteracoes())
        mudadas << o.secao + "/" + o.chave;
    EXPECT_EQ(mudadas, (QStringList{"XPs/7", "XPTotal/7"}));
    // The history and the total are kept twice, in the campaign's settings and in the sheet, and
    // must agree.
    EXPECT_EQ(Uteis::MemIniOp(Uteis::Doc::Ficha, "L", "Niveis", "XPs"), log);
    EXPECT_EQ(Uteis::MemIniOp(Uteis::Doc::Ficha, "L", "Niveis", "XP"), "2500");
    EXPECT_EQ(f->EdtXP->text(), "2500");
    // 2500 lies between 1000 and 3000, so the loss takes the character from level 3 back to 2. The
    // panel counts as an edit and locks the strip.
    EXPECT_EQ(f->EdtNV->text(), "2");
    EXPECT_TRUE(f->EdtXPAdd->text().isEmpty());
    EXPECT_TRUE(travada());

    // The master adds without a log line.
    Sessao().vMestre = true;
    f->EdtXPAdd->setText("100");
    f->BtnAddXP->click();
    // Still the player's one line, while the total moves from 2500 to 2600.
    EXPECT_EQ(logs.size(), 1);
    EXPECT_EQ(f->EdtXP->text(), "2600");
    f->BtnFxXP->click();
    EXPECT_FALSE(f->PXP->isVisible());
}

TEST_F(Niveis, AdjustmentTwoWithOneThousandShowsLevelZeroAndNepTwo)
{
    aberto();
    f->EdtAjuste->setText("2");
    f->EdtXP->setText("1000");
    // 1000 XP is worth level 2 in the table. The adjustment of 2 is taken off the level shown, 2 -
    // 2 = 0, while NEP keeps the full 2.
    EXPECT_EQ(f->EdtNV->text(), "0");
    EXPECT_EQ(f->EdtNEP->text(), "2");
    f->EdtXP->setText("7000");
    f->Progresso();
    // Past the last threshold of 6000 there is no next goal: the number is left blank and the bar
    // fills its whole track.
    EXPECT_EQ(f->EdtProx->text(), "/ ");
    EXPECT_EQ(f->RndProg->width(), f->RndTotal->width());
}

TEST_F(Niveis, PenaltyNoticeThenTheMulticlassPage)
{
    aberto();
    Uteis::MemIniOp(Uteis::Doc::Ficha, "G", "Niveis", "Penalidade", "20");
    // The percentage comes from the stored Penalidade. The notice is given first, then the rules
    // page opens as "109|Multiclasse|3", and FormReady goes down with it.
    f->BtnInfPen->click();
    EXPECT_EQ(alertas, QStringList{"A critério do Mestre seu personagem pode ser penalizado em20% do XP"});
    EXPECT_EQ(abridor.lidos, QStringList{"109|Multiclasse|3"});
    EXPECT_FALSE(Sessao().FormReady);
}

TEST_F(Niveis, SimulatedLevelsSaveTheSheetAtOnceAndReassemble)
{
    aberto();
    Uteis::MemIniOp(Uteis::Doc::Ficha, "G", "Niveis", QString::fromUtf8("Nível"), "3");
    f->CmbDvTmp->setCurrentText("2");
    // Selecting from code does not emit activated, which Qt sends for a user's choice, so it is
    // sent here.
    emit f->CmbDvTmp->activated(f->CmbDvTmp->currentIndex());
    // The stored value is the total and not the extra alone: the stored level 3 plus 2 temporary
    // ones gives 5.
    EXPECT_EQ(Uteis::MemIniOp(Uteis::Doc::Ficha, "L", "Niveis", "Simulado"), "5");
    EXPECT_EQ(Uteis::MemIniOp(Uteis::Doc::Ficha, "L", "Niveis", "TemSimulado"), "True");
    // No click on save is needed, and the page is rebuilt through MostraCamPer, not through Montar
    // as after an ordinary save.
    EXPECT_EQ(passos, (QStringList{"GravaFicha", "CamPer"}));
    EXPECT_FALSE(Sessao().FormReady);
}

TEST_F(Niveis, SavingWritesTheSheetThenReassembles)
{
    aberto();
    f->EdtOut[2]->setText("2");
    emit f->EdtOut[2]->textEdited("2");
    ASSERT_TRUE(travada());
    f->BtnSalvar->click();
    EXPECT_EQ(passos, (QStringList{"GravaFicha", "Montar"}));
    // The six attribute fields joined by bars, empty ones included, so the position tells the
    // attribute: index 2 is the third place.
    EXPECT_EQ(Uteis::MemIniOp(Uteis::Doc::Ficha, "L", "Niveis", "Atributos_Permantes"), "||2|||");
    // Row "5", "3", "1", "Mago", "3" is stored without its character level, which is already in
    // the key Nv3.
    EXPECT_EQ(Uteis::MemIniOp(Uteis::Doc::Ficha, "L", "Niveis", "Nv3"), "5|1|Mago|3");
    EXPECT_EQ(servidor.value(0), (QStringList{"personagem", "7", "RESUMO", "NEP: 3 - Humano"}));
    EXPECT_TRUE(EstadoPersonagem().fichaAlterada);
    EXPECT_FALSE(f->BtnSalvar->isEnabled());
    EXPECT_FALSE(travada());
    EXPECT_TRUE(erros.isEmpty());
}

TEST_F(Niveis, WhileTheSaveWaitsOnTheServerTheLayoutTimerUnlocksNothingAndNoOtherPageOpens)
{
    aberto();
    f->EdtOut[2]->setText("2");
    emit f->EdtOut[2]->textEdited("2");
    ASSERT_TRUE(travada());
    // The sheet write waits for the server in a loop of its own: the layout timer fires and
    // the user clicks another page meanwhile. That page would be hidden again by the
    // reassembly the save ends with, leaving the character window blank.
    bool travadaDurante = true;
    // Replaced after opening, which works because the page looks the link up when it saves. The
    // lambda refers to a local variable, so it must not be called once this test has ended;
    // TearDown restores the links.
    TFrmNiveis::Ligacoes().GravaFicha = [&] {
        passos << "GravaFicha";
        f->TResizeTimer();
        for (int i = 0; i < 13; ++i)
            travadaDurante = travadaDurante && (i == Guia::TNIV || !f->LayGuia->BtnTop[i]->isEnabled());
        f->LayGuia->BtnTop[Guia::TPER]->click();
        // A click on a disabled button does nothing, so the entry routine is also called directly:
        // the page itself has to refuse while it is saving, not just its buttons.
        f->Entrada(Guia::TFIC);
        return true;
    };
    f->BtnSalvar->click();
    EXPECT_TRUE(travadaDurante);
    EXPECT_TRUE(navegados.isEmpty());
    EXPECT_EQ(passos, (QStringList{"GravaFicha", "Montar"}));
    // Once saved, the layout unlocks the strip again.
    f->TResizeTimer();
    EXPECT_FALSE(travada());
}

TEST_F(Niveis, AFailedSheetWriteKeepsSaveEnabledAndTheStripLocked)
{
    aberto();
    // Pending text that must survive the failed attempt, since it has to go out with the one that
    // succeeds.
    EstadoPersonagem().logPendente = "Sorteio do DV 3: 2";
    f->EdtIni[0]->setText("16");
    emit f->EdtIni[0]->textEdited("16");
    gravaFicha = false;
    f->BtnSalvar->click();
    EXPECT_EQ(erros, QStringList{"Falha ao salvar. Tente novamente."});
    EXPECT_EQ(passos, QStringList{"GravaFicha"}); // no reassembly
    EXPECT_TRUE(logs.isEmpty());
    // The edit is still unsaved, so the page must allow a retry and keep the user from leaving
    // through the strip.
    EXPECT_TRUE(travada());
    // The retry goes through and sends the change log once.
    gravaFicha = true;
    erros.clear();
    f->BtnSalvar->click();
    EXPECT_TRUE(erros.isEmpty());
    // Exactly one line over both attempts: nothing was sent on the failure, and the retry did not
    // send it twice.
    EXPECT_EQ(logs.size(), 1);
    // The former value was empty, hence the two spaces before "para"; the new one is six fields
    // with only the first filled.
    EXPECT_TRUE(logs.value(0).contains("Alterados Atributos iniciais de  para 16|||||\r"));
}

TEST_F(Niveis, TemporaryLevelsRefuseTheSave)
{
    aberto();
    EstadoPersonagem().simulacaoAtiva = true;
    // Set directly in the state, so the refusal is tested without going through the temporary
    // level chooser.
    EstadoPersonagem().nivelSimulado = 5;
    f->Desabilita();
    f->BtnSalvar->click();
    EXPECT_EQ(erros, QStringList{QString::fromUtf8("Não é possível salvar o personagem enquanto há Níveis Temporários")});
    // Refused before anything happens: no sheet write, no reassembly and nothing sent to the
    // server, with save left enabled for later.
    EXPECT_TRUE(passos.isEmpty());
    EXPECT_TRUE(servidor.isEmpty());
    EXPECT_TRUE(f->BtnSalvar->isEnabled());
}

TEST_F(Niveis, CancelReassemblesFromTheStoredSheet)
{
    aberto();
    f->Desabilita();
    f->BtnCancel->click();
    // Reassembly without a GravaFicha before it: the edit is dropped by building the page again,
    // not by undoing fields one at a time.
    EXPECT_EQ(passos, QStringList{"Montar"});
    EXPECT_FALSE(travada());
    EXPECT_FALSE(f->BtnSalvar->isEnabled());
}

TEST_F(Niveis, ClosingRoutesByRoleAndLogsAbandonedRolls)
{
    // A player with every sheet form: the visit ends at the hub, rolls reported.
    aberto();
    EstadoPersonagem().logPendente = "Sorteio do DV 3: 2";
    f->LayGuia->BtnClose->click();
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(passos, (QStringList{"FechaVTT", "ParaRetorno", "Hub"}));
    // The rolls were never saved, so the log reports them, values included; a player cannot roll,
    // dislike the result and leave unnoticed.
    EXPECT_EQ(logs, QStringList{"3/ana/Aria/Rolou os Dados e Abandonou a edição da Ficha \rValores: Sorteio do DV 3: 2"});
    EXPECT_TRUE(Sessao().vID_PER.isEmpty()); // LimpaPer
    delete f;
    f = nullptr;

    // A player whose sheet form does not exist yet goes to it.
    passos.clear();
    logs.clear();
    // The first close cleared the character's identity, so the ids are set again before the next
    // opening.
    Sessao().vID_PER = "7";
    Sessao().vID_CMP = "3";
    formsProntos = false;
    aberto();
    f->LayGuia->BtnClose->click();
    // The sheet is the one step here: the visit goes on, so there is no return to the hub.
    EXPECT_EQ(passos, QStringList{"Ficha"});
    EXPECT_FALSE(Sessao().FormReady);
    delete f;
    f = nullptr;

    // The master: recalculation, and no log line for his rolls.
    passos.clear();
    formsProntos = true;
    Sessao().vMestre = true;
    Sessao().vID_PER = "7";
    // Matches the character's id set just above. This visit records a recalculation where the
    // player's recorded the closing of the table.
    campoAdm = "7";
    aberto();
    EstadoPersonagem().logPendente = "Sorteio do DV 3: 2";
    f->LayGuia->BtnClose->click();
    EXPECT_EQ(passos, (QStringList{"Ativos", "ParaRetorno", "Hub"}));
    EXPECT_TRUE(logs.isEmpty());
}

TEST_F(Niveis, CopulaComboFillsFromACommaList)
{
    QComboBox c;
    c.addItem("velho");
    PersonagemUi::CopulaCombo(&c, false, "a,,b, ,c");
    // Without clearing, the old item stays and the empty and blank pieces are skipped: "velho",
    // "a", "b" and "c" make 4.
    EXPECT_EQ(c.count(), 4);
    PersonagemUi::CopulaCombo(&c, true, ",");
    // Clearing happens even when the list holds nothing but separators, so the combo ends empty.
    EXPECT_EQ(c.count(), 0);
}

namespace {

// Relative luminance as WCAG defines it: each sRGB channel is made linear, then weighted, with
// green counting most. Black gives 0 and white 1.
double Luminancia(const QColor &c)
{
    auto canal = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * canal(c.redF()) + 0.7152 * canal(c.greenF()) + 0.0722 * canal(c.blueF());
}

}

// The width a page opens with is whichever form last recorded one, the hub's 500 px among them.
TEST_F(Niveis, OpenedNarrowerThanItsContentItWidensOnceInsteadOfScrollingSideways)
{
    // Pins the usable screen area, so the result does not depend on the machine running the test;
    // TearDown removes it again.
    Aparencia::DefinirAreaUtil(QRect(0, 0, 1366, 768));
    for (int tema : {Temas::Medieval, Temas::Outline}) {
        SCOPED_TRACE(tema);
        Sessao().vTema = tema;
        personagem(true, true);
        // The helper receives a way to open the page and the member that scrolls. The page ends up
        // in f, so it is deleted here before the next theme.
        test::ConferePaginaEstreita<TFrmNiveis>([this] { return aberto(); }, &TFrmNiveis::ScrNiv);
        delete f;
        f = nullptr;
    }
}

TEST_F(Niveis, FitsA1366By768ScreenInBothThemesWithinThePalette)
{
    Aparencia::DefinirAreaUtil(QRect(0, 0, 1366, 768));
    for (int tema : {Temas::Medieval, Temas::Outline}) {
        SCOPED_TRACE(tema);
        Sessao().vTema = tema;
        personagem(true, true);
        // Grows the list to 40 rows so that the page is certainly taller than the screen; a short
        // page would fit without scrolling and prove nothing about the buttons.
        EstadoPersonagem().pericias.resize(40, {"1", "Perícia", "", "0"});
        aberto(QSize(1366, 768));
        f->resize(1366, 768);
        QApplication::processEvents();
        // Run by hand after the resize event has been delivered, so that the measurements below
        // see the final layout.
        f->TResizeTimer();
        QApplication::processEvents();
        const QRect tela = f->rect();
        // Save and cancel stay on the screen while the long page scrolls.
        for (QWidget *b : {static_cast<QWidget *>(f->BtnSalvar), static_cast<QWidget *>(f->BtnCancel)}) {
            const QRect r(b->mapTo(f, QPoint(0, 0)), b->size());
            EXPECT_TRUE(tela.contains(r)) << b->objectName().toStdString();
        }
        // Confirms that there is something to scroll, without which the button check above would
        // say little.
        EXPECT_GT(f->ScrNiv->verticalScrollBar()->maximum(), 0);
        EXPECT_LE(f->height(), 768);

        const QList<QColor> paleta = Temas::Paleta(tema);
        const auto naPaleta = [&](const QColor &c) {
            // Compares the full rgb value, so a palette colour used with another opacity does not
            // match.
            return std::any_of(paleta.begin(), paleta.end(), [&](const QColor &p) { return p.rgb() == c.rgb(); });
        };
        const QImage imagem = f->grab().toImage();
        // Optional: with the variable set to a folder, each theme's picture is saved there for
        // viewing. No check depends on it.
        if (const QString pasta = qEnvironmentVariable("TAVRO_CAPTURAS"); !pasta.isEmpty())
            imagem.save(QStringLiteral("%1/niveis-%2.png").arg(pasta, Temas::Nome(tema)));
        for (QWidget *w : f->findChildren<QWidget *>()) {
            if (!w->isVisibleTo(f))
                continue;
            // Finds colours written with exactly six hex digits. The word boundary keeps it from
            // taking the first six of an eight-digit one, and shorter forms or colour names are
            // not looked at.
            QRegularExpression cor("#[0-9A-Fa-f]{6}\\b");
            for (auto it = cor.globalMatch(w->styleSheet()); it.hasNext();) {
                const QString c = it.next().captured(0);
                EXPECT_TRUE(naPaleta(QColor::fromString(c))) << w->objectName().toStdString() << " " << c.toStdString();
            }
            auto *l = qobject_cast<QLabel *>(w);
            // Labels without text, or showing a picture, have no text colour to judge.
            if (!l || l->text().trimmed().isEmpty() || !l->pixmap().isNull())
                continue;
            const QColor frente = w->palette().color(w->foregroundRole());
            EXPECT_TRUE(naPaleta(frente)) << w->objectName().toStdString() << " " << frente.name().toStdString();
            // Text against the background most of the label shows.
            const QRect r = QRect(w->mapTo(f, QPoint(0, 0)), w->size()).adjusted(2, 2, -2, -2) & imagem.rect();
            std::vector<double> fundo;
            for (int y = r.top(); y <= r.bottom(); y += 2)
                for (int x = r.left(); x <= r.right(); x += 2)
                    fundo.push_back(Luminancia(QColor(imagem.pixel(x, y))));
            if (fundo.empty())
                continue;
            // Puts the median luminance in the middle without sorting the rest. Letters cover less
            // than half of an ordinary label, so the median falls on the background and not on the
            // text.
            std::nth_element(fundo.begin(), fundo.begin() + fundo.size() / 2, fundo.end());
            const double a = Luminancia(frente), b = fundo[fundo.size() / 2];
            // The WCAG contrast ratio, from 1 for equal colours up to 21 for black on white: (1 +
            // 0.05) / (0 + 0.05). The 4.5 required below is the standard's AA minimum for normal
            // text.
            const double contraste = (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
            EXPECT_GE(contraste, 4.5) << l->text().toStdString();
        }
        delete f;
        f = nullptr;
    }
}
