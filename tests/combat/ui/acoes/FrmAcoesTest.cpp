// The actions form offscreen with fakes for the forms around it and for the listing:
// strip by caller, categories, Enter searching, the speech counter, targets and marks,
// closing and the turn end.
#include "Alvos.h"
#include "Trace.h"
#include "Aparencia.h"
#include "EstadoPersonagem.h"
#include "EstadoRolagem.h"
#include "FrmAcoes.h"
#include "PonteAcoes.h"
#include "ServicoAcoes.h"
#include "Sessao.h"
#include "VizinhosCombate.h"
#include "Espera.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class FrmAcoesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Sessao() = TSessao();
        EstadoPersonagem().fichaAlterada = false;
        EstadoRolagem().rAuto.clear();
        EstadoRolagem().UltimoAlvo.clear();
        Sessao().vID_PER = QStringLiteral("12");
        Sessao().vID_CMP = QStringLiteral("3");
        Sessao().vTPINI = QStringLiteral("ALI_4");
        Sessao().vTimer = 1;
        form = std::make_unique<TFrmAcoes>();
        form->resize(1366, 768);
        form->lbGrid->Listagem = [this](const QString &raiz, const QString &busca) {
            listadas << raiz + QLatin1Char('|') + busca;
            return Acoes::TModeloLista();
        };
        form->vizinhos.Mostrar = [this](const QString &f) {
            mostrados << f;
            return f == QStringLiteral("FrmFichas") || f == QStringLiteral("FrmINI");
        };
        form->vizinhos.Alerta = [this](const QString &t) { alertas << t; };
        form->vizinhos.Personagens = [] {
            return QList<FrmAcoesRegras::TPersonagemCampanha>{{QStringLiteral("12"), QStringLiteral("PDJ"), QStringLiteral("Arwen")}};
        };
        form->vizinhos.Alvos = [] {
            QStringList lobo(ColAlvo::Colunas), orc(ColAlvo::Colunas);
            lobo[ColAlvo::NOME] = QStringLiteral("Lobo");
            lobo[ColAlvo::TIPO] = QStringLiteral("ALI");
            lobo[ColAlvo::ID_PER] = QStringLiteral("40");
            lobo[ColAlvo::ALI] = QStringLiteral("A");
            orc[ColAlvo::NOME] = QStringLiteral("Orc");
            orc[ColAlvo::TIPO] = QStringLiteral("MON");
            orc[ColAlvo::ID_PER] = QStringLiteral("41");
            orc[ColAlvo::ALI] = QStringLiteral("I");
            return QVector<QStringList>{lobo, orc};
        };
        form->vizinhos.FimTurnoFicha = [] { return true; };
        form->vizinhos.RotuloCombateINI = [this] { return rotuloINI; };
    }
    void Abre(const QString &cfn)
    {
        Sessao().CallingFormName = cfn;
        form->show();
        ESPERA_QUE(Sessao().FormReady, 5000);
    }

    std::unique_ptr<TFrmAcoes> form;
    QStringList listadas, mostrados, alertas;
    QString rotuloINI = QStringLiteral("Iniciar");
};

TEST_F(FrmAcoesTest, FromTheTrackerOnlyItsBoxes)
{
    rotuloINI = QStringLiteral("Próximo");
    ASSERT_NO_FATAL_FAILURE(Abre(QStringLiteral("FrmINI")));
    for (int i = 1; i <= 12; ++i)
        EXPECT_FALSE(form->Caixa(i)->isVisible()) << i;
    EXPECT_TRUE(form->Caixa(13)->isVisible());
    EXPECT_TRUE(form->Caixa(14)->isVisible());
    EXPECT_TRUE(form->Caixa(15)->isVisible());
    EXPECT_EQ(Sessao().vID_PER, QStringLiteral("0"));
    EXPECT_EQ(listadas.value(0), QStringLiteral("0|"));
    EXPECT_EQ(form->LbTitulo->text(), QStringLiteral("Ações Ativas"));
}

TEST_F(FrmAcoesTest, FromTheSheetWithoutCampaign)
{
    Sessao().vID_CMP = QStringLiteral("0");
    ASSERT_NO_FATAL_FAILURE(Abre(QStringLiteral("FrmFichas")));
    for (int i = 1; i <= 10; ++i)
        EXPECT_TRUE(form->Caixa(i)->isVisible()) << i;
    EXPECT_FALSE(form->Caixa(11)->isVisible());
    EXPECT_FALSE(form->Caixa(12)->isVisible());
    EXPECT_FALSE(form->BtnTop[12]->isEnabled());
    EXPECT_TRUE(form->Caixa(15)->isVisible()); // copied from the sheet's box
    // Reduced after showing: no labels; expanding shows them.
    EXPECT_FALSE(form->LbTop[1]->isVisible());
    form->BtnExpClick();
    EXPECT_TRUE(form->LbTop[1]->isVisible());
    EXPECT_FALSE(form->BtnExp->isVisible());
}

TEST_F(FrmAcoesTest, CategoriesSearchAndBusyFlag)
{
    ASSERT_NO_FATAL_FAILURE(Abre(QStringLiteral("FrmFichas")));
    listadas.clear();
    form->BtnATQClick(3);
    EXPECT_EQ(form->LbTituloTag, 7);
    EXPECT_EQ(listadas.value(0), QStringLiteral("7|"));
    // Enter alone searches; other keys only type.
    form->EdtContendo->setFocus();
    QTest::keyClicks(form->EdtContendo, QStringLiteral("luz"));
    EXPECT_EQ(listadas.size(), 1);
    QTest::keyClick(form->EdtContendo, Qt::Key_Return);
    EXPECT_EQ(listadas.value(1), QStringLiteral("90|luz"));
    EXPECT_EQ(form->LbTitulo->text(), QStringLiteral("Ações Contendo luz"));
    // A failed listing is said, and the next click is not blocked by a stuck busy flag.
    form->lbGrid->Listagem = [](const QString &, const QString &) -> Acoes::TModeloLista {
        throw std::runtime_error("sem servidor");
    };
    form->BtnATQClick(1);
    ASSERT_EQ(alertas.size(), 1);
    EXPECT_TRUE(alertas.at(0).endsWith(QStringLiteral("sem servidor")));
    EXPECT_FALSE(Sessao().vMontando);
    form->lbGrid->Listagem = [this](const QString &raiz, const QString &busca) {
        listadas << raiz + QLatin1Char('|') + busca;
        return Acoes::TModeloLista();
    };
    Sessao().vMontando = true;
    form->BtnATQClick(2);
    EXPECT_EQ(listadas.size(), 2);
    EXPECT_EQ(form->LbTituloTag, 1);
}

TEST_F(FrmAcoesTest, SpeechCounterTargetsAndMarks)
{
    ASSERT_NO_FATAL_FAILURE(Abre(QStringLiteral("FrmFichas")));
    form->Fala->setPlainText(QString(150, QLatin1Char('a')));
    EXPECT_EQ(form->LbFala->text(), QStringLiteral("Mensagem Falada (150/100)"));

    ASSERT_EQ(form->GridPlays->rowCount(), 3); // "Todos": Arwen, Lobo, Orc
    form->GridPlaysCellClick(0);
    form->GridPlaysCellClick(2);
    EXPECT_EQ(form->GridPlays->item(0, 0)->text(), FrmAcoesRegras::Marca);
    EXPECT_EQ(form->GridPlays->item(2, 0)->text(), FrmAcoesRegras::Marca);
    form->RbAlvIni->setChecked(true);
    ASSERT_EQ(form->GridPlays->rowCount(), 1);
    EXPECT_EQ(form->GridPlays->item(0, 1)->text(), QStringLiteral("Orc"));
    EXPECT_TRUE(form->GridPlays->item(0, 0)->text().isEmpty());
}

TEST_F(FrmAcoesTest, StripButtonsCloseAndTurnEnd)
{
    ASSERT_NO_FATAL_FAILURE(Abre(QStringLiteral("FrmFichas")));
    Uteis::ErrorBuffer().clear();
    form->BtnTop[2]->click(); // levels form not shown: only a form built alone meets that
    EXPECT_EQ(mostrados.value(0), QStringLiteral("FrmNiveis"));
    EXPECT_TRUE(alertas.isEmpty());
    EXPECT_TRUE(Uteis::ErrorBuffer().contains(QStringLiteral("Ligação ausente: ") + form->LbTop[2]->text()));
    EXPECT_TRUE(Sessao().FormReady);
    Sessao().FormReady = false;
    form->BtnTop[6]->click(); // ignored while not ready
    EXPECT_EQ(mostrados.size(), 1);

    QList<FrmAcoesRegras::TFimTurno> fins;
    form->vizinhos.Finalizar = [&](FrmAcoesRegras::TFimTurno f) { fins << f; };
    form->vizinhos.ChaveAtuante = [] { return QStringLiteral("ALI_5"); };
    form->BtnFinalizaClick();
    EXPECT_TRUE(fins.isEmpty());
    form->vizinhos.ChaveAtuante = [] { return QStringLiteral("PDJ_12"); };
    form->BtnFinalizaClick();
    EXPECT_EQ(fins, (QList<FrmAcoesRegras::TFimTurno>{FrmAcoesRegras::TFimTurno::Ficha}));

    form->BtnCloseClick();
    EXPECT_EQ(mostrados.last(), QStringLiteral("FrmFichas"));
    EXPECT_FALSE(form->isVisible());
}

TEST_F(FrmAcoesTest, TabletopAlertForAPlayerMasterOpensAnyway)
{
    ASSERT_NO_FATAL_FAILURE(Abre(QStringLiteral("FrmFichas")));
    form->vizinhos.CenaAberta = [] { return QStringLiteral("False"); };
    form->BtnTop[11]->click();
    ASSERT_EQ(alertas.size(), 1);
    EXPECT_EQ(alertas.at(0), FrmAcoesRegras::AlertaVTT);
    EXPECT_TRUE(mostrados.isEmpty());
    Sessao().vMestre = true;
    Sessao().FormReady = false; // not needed for the tabletop
    form->BtnTop[11]->click();
    EXPECT_EQ(mostrados, QStringList{QStringLiteral("FrmVTT")});
    EXPECT_TRUE(form->isVisible());
}

TEST_F(FrmAcoesTest, TrackerOpenerShowsTheOneFormForTheCombatant)
{
    AcoesUi::LigarAbridores();
    ASSERT_TRUE(VizinhosCombate().Acoes);
    Sessao().CallingFormName = QStringLiteral("FrmINI");
    VizinhosCombate().Acoes(1);
    ASSERT_NE(AcoesUi::FrmAcoes, nullptr);
    TFrmAcoes *primeiro = AcoesUi::FrmAcoes;
    primeiro->lbGrid->Listagem = [](const QString &, const QString &) { return Acoes::TModeloLista(); };
    QStringList avisos;
    primeiro->vizinhos.Alerta = [&](const QString &t) { avisos << t; };
    ESPERA_QUE(Sessao().FormReady, 5000);
    // No server here: the form still shows and says why the characters are missing.
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_TRUE(avisos.at(0).startsWith(QStringLiteral("Não foi possível ler os personagens da campanha")));
    EXPECT_TRUE(primeiro->isVisible());
    EXPECT_FALSE(primeiro->Caixa(1)->isVisible());
    // The service reads the marked rows of this very grid.
    primeiro->vizinhos.Personagens = [] {
        return QList<FrmAcoesRegras::TPersonagemCampanha>{{QStringLiteral("12"), QStringLiteral("PDJ"), QStringLiteral("Arwen")}};
    };
    primeiro->RbAlvAll->setChecked(true);
    primeiro->MontaAlvos();
    primeiro->GridPlaysCellClick(0);
    ASSERT_TRUE(ServicoAcoes().vizinhos.Alvos);
    const QList<TAlvoAcao> alvos = ServicoAcoes().vizinhos.Alvos();
    ASSERT_EQ(alvos.size(), 1);
    EXPECT_EQ(alvos.at(0).marca, FrmAcoesRegras::Marca);
    EXPECT_EQ(alvos.at(0).id, QStringLiteral("12"));
    primeiro->BtnCloseClick();
    EXPECT_FALSE(primeiro->isVisible());
    VizinhosCombate().Acoes(1);
    EXPECT_EQ(AcoesUi::FrmAcoes, primeiro);
    // The sheet's strip reaches the very same form through the program's bridge.
    ASSERT_TRUE(Shell::PonteAcoes().Acoes);
    EXPECT_EQ(Shell::PonteAcoes().Acoes(), primeiro);
    Shell::PonteAcoes().Acoes = nullptr;
    delete AcoesUi::FrmAcoes;
    AcoesUi::FrmAcoes = nullptr;
    VizinhosCombate().Acoes = nullptr;
    ServicoAcoes().vizinhos.Alvos = nullptr;
}

// "Rolagens": the master's mode from the tracker, the player's recalculation first, the
// pollers slowed, the sheet first while it has not shown, and a missing dice form said.
TEST_F(FrmAcoesTest, DiceOpenInTheOwnersMode)
{
    QStringList log;
    form->vizinhos.Rolagens = [&](const QString &modo) {
        log << "Rolagens " + modo;
        return true;
    };
    form->vizinhos.Retornos = [&](int ms) { log << QStringLiteral("Retornos %1").arg(ms); };
    form->vizinhos.CalculoFicha = [&] { log << "CalculoFicha"; };
    form->vizinhos.AtualizaLinhaINI = [&] { log << "AtualizaLinha"; };
    form->vizinhos.Guia = [&](int e) { log << QStringLiteral("Guia %1").arg(e); };
    int linhas = 3;
    QString tipo = QStringLiteral("MON");
    form->vizinhos.LinhasINI = [&] { return linhas; };
    form->vizinhos.CelulaINI = [&](int coluna) { return coluna == 6 ? tipo : QStringLiteral("Orc"); };

    // The master: initiatives pending with combatants, then a creature row with a recompute.
    Sessao().vMestre = true;
    ASSERT_NO_FATAL_FAILURE(Abre(QStringLiteral("FrmINI")));
    EXPECT_EQ(EstadoRolagem().UltimoAlvo, QStringLiteral("Orc")); // the tracker's column 32
    Sessao().vIniPendente = true;
    form->BtnTop[14]->click();
    EXPECT_EQ(log, (QStringList{"Retornos 6000", "Rolagens Iniciativas"}));
    EXPECT_FALSE(Sessao().FormReady);
    log.clear();
    Sessao().vIniPendente = false;
    EstadoPersonagem().fichaAlterada = true;
    form->BtnRolaClick();
    EXPECT_EQ(log, (QStringList{"Retornos 6000", "AtualizaLinha", "Rolagens Ataque"}));
    EXPECT_FALSE(EstadoPersonagem().fichaAlterada);
    // A player character's row keeps the mode the dice form had.
    log.clear();
    tipo = QStringLiteral("PDJ");
    EstadoRolagem().rAuto = QStringLiteral("Clima");
    form->BtnRolaClick();
    EXPECT_EQ(log.last(), QStringLiteral("Rolagens Clima"));

    // The player from his sheet: the character recomputed first, whose values the dice use.
    form->hide();
    log.clear();
    Sessao().vMestre = false;
    Sessao().vPDJ = true;
    ASSERT_NO_FATAL_FAILURE(Abre(QStringLiteral("FrmFichas")));
    EstadoPersonagem().fichaAlterada = true;
    form->BtnRolaClick();
    EXPECT_EQ(log, (QStringList{"Retornos 6000", "CalculoFicha", "Rolagens Ataque"}));
    EXPECT_EQ(Sessao().OrgPDJ, QStringLiteral("Ficha"));
    EXPECT_FALSE(EstadoPersonagem().fichaAlterada);

    // Before the sheet has shown once, the button goes to the sheet instead.
    log.clear();
    Sessao().FormReady = true;
    Sessao().vFichaPendente = true;
    form->BtnRolaClick();
    EXPECT_EQ(log, (QStringList{"Retornos 6000", "Guia 5"}));

    // No dice form (only a form built alone): the log names it, and the form stays usable.
    Sessao().vFichaPendente = false;
    form->vizinhos.Rolagens = nullptr;
    alertas.clear();
    Uteis::ErrorBuffer().clear();
    form->BtnRolaClick();
    EXPECT_TRUE(alertas.isEmpty());
    EXPECT_TRUE(Uteis::ErrorBuffer().contains(QStringLiteral("Ligação ausente: Rolagens")));
    EXPECT_TRUE(Sessao().FormReady);
}

// The sheet's strip entries go through the character window, which hides this form and
// shows the page; the spells entry opens the sheet while the sheet has not shown.
TEST_F(FrmAcoesTest, StripEntriesGoThroughTheCharacterWindow)
{
    QList<int> entradas;
    QList<int> retornos;
    form->vizinhos.Guia = [&](int e) { entradas << e; };
    form->vizinhos.Retornos = [&](int ms) { retornos << ms; };
    ASSERT_NO_FATAL_FAILURE(Abre(QStringLiteral("FrmFichas")));
    form->BtnTop[3]->click();
    form->BtnTop[12]->click();
    form->BtnTop[10]->click();
    form->BtnTop[9]->click(); // this very form: nothing
    Sessao().vFichaPendente = true;
    form->BtnTop[10]->click();
    EXPECT_EQ(entradas, (QList<int>{2, 11, 9, 5}));
    EXPECT_EQ(retornos, (QList<int>{6000, 6000, 6000, 6000}));
    Sessao().FormReady = false;
    form->BtnTop[1]->click();
    EXPECT_EQ(entradas.size(), 4);

    // Without a character window the named form is shown in this one's place.
    form->vizinhos.Guia = nullptr;
    Sessao().FormReady = true;
    form->BtnTop[10]->click();
    EXPECT_EQ(mostrados, QStringList{QStringLiteral("FrmFichas")});
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(Sessao().FormReady);
}

// FormHide and FormClose: the caller's refresh, the pending flag kept for the tracker and
// cleared for the sheet, and a close running the steps once.
TEST_F(FrmAcoesTest, LeavingRefreshesTheCaller)
{
    QStringList log;
    form->vizinhos.AtualizaLinhaINI = [&] { log << "AtualizaLinha"; };
    form->vizinhos.ImprimeFicha = [&] { log << "ImprimeFicha"; };
    Sessao().vMestre = true;
    Sessao().vPDJ = true;
    ASSERT_NO_FATAL_FAILURE(Abre(QStringLiteral("FrmINI,FrmAcoes")));
    EstadoPersonagem().fichaAlterada = true;
    form->hide();
    EXPECT_EQ(log, QStringList{"AtualizaLinha"});
    EXPECT_TRUE(EstadoPersonagem().fichaAlterada);
    EXPECT_FALSE(Sessao().vPDJ);
    EXPECT_EQ(Sessao().CallingFormName, QStringLiteral("FrmINI"));

    log.clear();
    Sessao().vMestre = false;
    Sessao().vPDJ = true;
    ASSERT_NO_FATAL_FAILURE(Abre(QStringLiteral("FrmFichas,FrmMagias")));
    form->close();
    EXPECT_EQ(log, QStringList{"ImprimeFicha"});
    EXPECT_FALSE(EstadoPersonagem().fichaAlterada);
    EXPECT_EQ(Sessao().CallingFormName, QStringLiteral("FrmFichas"));
    EXPECT_FALSE(form->isVisible());
    // Nothing pending: leaving refreshes nothing.
    ASSERT_NO_FATAL_FAILURE(Abre(QStringLiteral("FrmFichas")));
    form->hide();
    EXPECT_EQ(log, QStringList{"ImprimeFicha"});

    // A failed ally refresh neither escapes nor leaves the busy flag set; the flag stays
    // pending for the next exit.
    form->vizinhos.MontaAliado = [] { throw std::runtime_error("sem servidor"); };
    ASSERT_NO_FATAL_FAILURE(Abre(QStringLiteral("FrmAliados")));
    EstadoPersonagem().fichaAlterada = true;
    form->hide();
    EXPECT_FALSE(Sessao().vMontando);
    EXPECT_TRUE(EstadoPersonagem().fichaAlterada);
}

// A resize once ready re-lays the strip in the mode it was in; the Outline theme rounds the
// strip's buttons fully and sets their glyphs without margins, Medieval a sixth and s / 10.
TEST_F(FrmAcoesTest, ResizeKeepsTheStripModeAndThemesShapeTheButtons)
{
    Sessao().vTema = 2;
    ASSERT_NO_FATAL_FAILURE(Abre(QStringLiteral("FrmFichas")));
    EXPECT_FALSE(form->ImgAtiva->pixmap().isNull());
    EXPECT_EQ(form->GTop[1]->x(), 0);
    const int lado = form->BtnTop[1]->height() + 2;
    EXPECT_TRUE(form->BtnTop[1]->styleSheet().contains(QStringLiteral("border-radius: %1px").arg((lado - 2) / 2)));
    form->BtnExpClick();
    form->resize(1200, 700);
    ESPERA_QUE(form->TResize->isActive(), 5000);
    ESPERA_QUE(!form->TResize->isActive(), 5000);
    EXPECT_TRUE(form->LbTop[1]->isVisible());
    EXPECT_FALSE(form->BtnExp->isVisible());

    Sessao().vTema = 1;
    form->BtnRedzClick();
    const int s = form->BtnTop[1]->height() + 2;
    EXPECT_EQ(form->GTop[1]->x(), s / 10);
    EXPECT_TRUE(form->BtnTop[1]->styleSheet().contains(QStringLiteral("border-radius: %1px").arg((s - 2) / 6)));
    EXPECT_FALSE(form->LbTop[1]->isVisible());
}

// Pictures of the form for a person to look at: written only when TAVRO_CAPTURAS names a folder.
TEST_F(FrmAcoesTest, DISABLED_Capturas)
{
    const QString pasta = qEnvironmentVariable("TAVRO_CAPTURAS");
    if (pasta.isEmpty())
        GTEST_SKIP() << "TAVRO_CAPTURAS not set";
    ASSERT_NO_FATAL_FAILURE(Abre(QStringLiteral("FrmFichas")));
    form->resize(1366, 768);
    QCoreApplication::processEvents();
    for (int tema : {1, 2}) {
        Sessao().vTema = tema;
        Aparencia::Tema(form.get());
        form->BtnRedzClick();
        QCoreApplication::processEvents();
        EXPECT_TRUE(form->grab().save(pasta + QStringLiteral("/acoes-reduzido-tema%1.png").arg(tema)));
        form->BtnExpClick();
        QCoreApplication::processEvents();
        EXPECT_TRUE(form->grab().save(pasta + QStringLiteral("/acoes-expandido-tema%1.png").arg(tema)));
    }
}

}
