// The tabletop through the program's own start-up against a real tavro-server: the
// tracker's, the actions form's and the sheet's openers show the one board form, and the
// board interfaces the start-up set reach that form: the tracker's board, the master's
// channel (a presence report only from the character's owner) and the player's channel.
#include "CopiaBancoRegras.h"
#include "ComandosQuadro.h"
#include "EnvioQuadro.h"
#include "JogoServidor.h"

#include "Aparencia.h"
#include "EditorVTT.h"
#include "FabricaPersonagem.h"
#include "FrmAcoes.h"
#include "FrmCamPer.h"
#include "FrmFichas.h"
#include "FrmINI.h"
#include "FrmVTT.h"
#include "Janelas.h"
#include "Ligacoes.h"
#include "Programa.h"
#include "PonteAcoes.h"
#include "Beneficios.h"
#include "ItemToken.h"
#include "ServicoAcoes.h"
#include "Sessao.h"
#include "Stores.h"
#include "TokensQuadro.h"
#include "Vizinhos.h"
#include "VizinhosCombate.h"

#include <QApplication>
#include <QLabel>
#include <QGraphicsView>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

class ProgramaTabuleiro : public test::WorldSuite<ProgramaTabuleiro> {
public:
    static inline const std::string kSettings;

protected:
    QTemporaryDir pasta;

    void SetUp() override
    {
        ASSERT_FALSE(CopiaBancoRegras(pasta).isEmpty());
        Programa::Ligar();
        Shell::Ligacoes().IsOnline = [] { return true; };
        test::JogoNoServidor(pasta, *world);
        TSessao &s = Sessao();
        s.vToken = QString::fromStdString(world->tMestre);
        s.vID_USU = QString::number(world->mestre);
        s.vUsuario = QStringLiteral("Mestre");
        s.vID_CMP = QString::number(world->cmp);
        s.vPasta = pasta.path() + QLatin1Char('/');
        s.vMestre = true;
        Aparencia::DefinirAreaUtil(QRect(0, 0, 1366, 768));
        Programa::Criar(QString());
        Sessao().vPlataforma = QStringLiteral("Linux");
        world->server.sql("UPDATE campanha.campanha SET VTT = NULL WHERE ID = " + world->s(world->cmp));
    }
    void TearDown() override
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            w->hide();
        delete FrmINI;
        FrmINI = nullptr;
        delete FrmFichas;
        FrmFichas = nullptr;
        delete FrmCamPer;
        FrmCamPer = nullptr;
        delete AcoesUi::FrmAcoes;
        AcoesUi::FrmAcoes = nullptr;
        Programa::Destruir();
        test::DesfazJogoNoServidor();
        Aparencia::DefinirAreaUtil(QRect());
        Sessao() = TSessao{};
    }
    // The tracker's row of an orc of the bestiary (id 4), second in the target list.
    static QStringList Orc()
    {
        QStringList orc(ColunaGrade::Total);
        orc[ColunaGrade::Nome] = QStringLiteral("Orc");
        orc[ColunaGrade::TP] = QStringLiteral("MON");
        orc[ColunaGrade::ID] = QStringLiteral("4");
        orc[ColunaGrade::IniRow] = QStringLiteral("2");
        return orc;
    }
    static void carregaTabuleiro()
    {
        ASSERT_TRUE(FrmVTT);
        for (int guarda = 0; guarda < 40 && FrmVTT->Estagio() <= CarregaCena::UltimoEstagio && !FrmVTT->Falhou();
             ++guarda) {
            FrmVTT->TShowTimer();
            // The token load runs on its own timer.
            for (int t = 0; t < 10000 && TokensQuadro::Carregando(); ++t)
                TokensQuadro::TTokensTimer(*FrmVTT);
        }
        ASSERT_FALSE(FrmVTT->Falhou()) << FrmVTT->lblStatus->text().toStdString();
    }
};

TEST_F(ProgramaTabuleiro, TheTrackersOpenerShowsTheBoardItsInterfacesReach)
{
    FrmINI = new TFrmINI;
    FrmINI->BtnVTTClick();
    ASSERT_TRUE(FrmVTT);
    EXPECT_TRUE(FrmVTT->isVisible());
    EXPECT_EQ(Sessao().CallingFormName, QStringLiteral("FrmINI"));
    carregaTabuleiro();
    EXPECT_EQ(FrmVTT->Estagio(), CarregaCena::Pronto);
    // The master's template scene is saved under his campaign.
    EXPECT_NE(world->server.scalar("SELECT ifnull(VTT, '') FROM campanha.campanha WHERE ID = " + world->s(world->cmp)),
              "");

    // The tracker's board is this form; asking again brings it forward.
    ASSERT_TRUE(VizinhosCombate().Quadro);
    EXPECT_EQ(VizinhosCombate().Quadro(), static_cast<IQuadroVTT *>(FrmVTT));
    EXPECT_TRUE(VizinhosCombate().VTTAberto());
    EXPECT_TRUE(VizinhosCombate().QuadroCanal());

    // A presence report: from another player naming Aria it changes nothing; from Aria's
    // owner it marks her on the board.
    ASSERT_TRUE(FrmINI->canal);
    const QString aria = QString::number(world->per1);
    const QString relato = QStringLiteral("|VTT|PDJ|<PER>") + aria + QStringLiteral("</PER><NM>Aria(Jogador Um)</NM><STS>2</STS>");
    FrmINI->canal->Despachar({relato, TRemetente{QString::number(world->jog2), false, true}});
    EXPECT_FALSE(EstadoQuadro().presencas.contains(aria));
    FrmINI->canal->Despachar({relato, TRemetente{QString::number(world->jog1), false, true}});
    ASSERT_TRUE(EstadoQuadro().presencas.contains(aria));
    EXPECT_EQ(EstadoQuadro().presencas.value(aria).status, 2);

    // The campaign form's close hides it.
    VizinhosCampanha().FecharVTT();
    EXPECT_FALSE(FrmVTT->isVisible());
    EXPECT_FALSE(VizinhosCombate().Quadro());
    EXPECT_FALSE(VizinhosCombate().VTTAberto());
}

// The board the tracker opened closes with the tracker: it is left neither on screen nor
// as the tracker's board.
TEST_F(ProgramaTabuleiro, ClosingTheTrackerClosesTheBoardItOpened)
{
    FrmINI = new TFrmINI;
    FrmINI->show();
    FrmINI->BtnVTTClick();
    carregaTabuleiro();
    ASSERT_TRUE(FrmVTT->isVisible());
    FrmINI->BtnCloseClick();
    EXPECT_FALSE(FrmINI->isVisible());
    EXPECT_FALSE(FrmVTT->isVisible());
    EXPECT_FALSE(VizinhosCombate().VTTAberto());
}

// The tracker removes a creature: through the hook the start-up set, its token leaves the
// board and the server (a tombstone keeps the later token's index), and the players are
// told to reload.
TEST_F(ProgramaTabuleiro, ACreatureTheTrackerRemovesTakesItsTokenOffTheBoard)
{
    const std::string cmp = world->s(world->cmp), aria = world->s(world->per1);
    world->server.sql("INSERT INTO campanha.tokens (ID_CMP, NOME, ALI, TPINI, GRID, ID_PER) VALUES (" + cmp +
                      ", 'Orc', 'CRI', 'MON_4', '2', 0)");
    world->server.sql("INSERT INTO campanha.tokens (ID_CMP, NOME, ALI, TPINI, GRID, ID_PER) VALUES (" + cmp +
                      ", 'Aria', 'PDJ', 'PDJ_" + aria + "', '1', " + aria + ")");
    ASSERT_TRUE(Uteis::LerINI());
    FrmINI = new TFrmINI;
    const int linha = FrmINI->grade.Acrescenta(Orc());
    FrmINI->BtnVTTClick();
    carregaTabuleiro();
    ASSERT_EQ(EstadoQuadro().tokens.GetToken(QStringLiteral("MON_4"), {}), 0);
    // The loaded rows are drawn by the board's own token items.
    ASSERT_TRUE(TokensVisuais::Item(*FrmVTT, 0));
    EXPECT_EQ(TokensVisuais::Item(*FrmVTT, 0)->Visual().rotulo, QStringLiteral("Or"));
    world->server.sql("DELETE FROM campanha.callback");

    FrmINI->RemoverCriatura(FrmINI->grade.ChaveDono(linha) + QStringLiteral("|2"));
    EXPECT_EQ(EstadoQuadro().tokens.GetToken(QString(), QStringLiteral("2")), 0) << "its slot is a tombstone";
    EXPECT_EQ(EstadoQuadro().tokens.GetToken(QStringLiteral("MON_4"), {}), -1);
    EXPECT_EQ(EstadoQuadro().tokens.GetToken(QStringLiteral("PDJ_") + QString::fromStdString(aria), {}), 1);
    EXPECT_EQ(world->server.scalar("SELECT count(*) FROM campanha.tokens WHERE TPINI = 'MON_4'"), "0");
    EXPECT_EQ(world->server.scalar("SELECT count(*) FROM campanha.tokens WHERE NOME = '4p494d0'"), "1");
    EXPECT_EQ(world->server.scalar("SELECT count(*) FROM campanha.callback WHERE COMANDO = '|VTT|TOKEN|' AND ID_DEST = " +
                                   aria),
              "1");
}

// A new campaign's first board (the template scene, no picture yet) opened from the
// tracker: the master drags a creature and lays and drags a fog area with the mouse; each
// follows the whole of the pointer's path.
TEST_F(ProgramaTabuleiro, OnANewCampaignsBoardTheMasterDragsACreatureAndAFogArea)
{
    ASSERT_TRUE(Uteis::LerINI());
    FrmINI = new TFrmINI;
    QStringList orc = Orc();
    orc[ColunaGrade::Listar] = QStringLiteral("S");
    orc[ColunaGrade::PV] = QStringLiteral("10/10");
    FrmINI->grade.Acrescenta(orc);
    FrmINI->BtnVTTClick();
    carregaTabuleiro();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(FrmVTT));
    // Past the login form, which holds the board's presses while it shows.
    Sessao().Crinado = false;
    QGraphicsView *v = FrmVTT->Vista();
    QWindow *janela = FrmVTT->windowHandle();
    const auto naJanela = [&](const QPointF &cena) { return v->viewport()->mapTo(FrmVTT, v->mapFromScene(cena)); };
    const auto arrasta = [&](const QPoint &de, const QPoint &para) {
        QTest::mousePress(janela, Qt::LeftButton, {}, de);
        for (int i = 1; i <= 12; ++i)
            QTest::mouseMove(janela, de + (para - de) * i / 12);
        QTest::mouseRelease(janela, Qt::LeftButton, {}, para);
    };
    const double g = EstadoQuadro().vGrade;

    const int t = EstadoQuadro().tokens.GetToken(QStringLiteral("MON_4"), {});
    ASSERT_GE(t, 0);
    QGraphicsItem *tok = TokensVisuais::Item(*FrmVTT, t);
    ASSERT_TRUE(tok && tok->isVisible());
    const QPointF inicio = tok->pos();
    const QPoint de = naJanela(tok->sceneBoundingRect().center());
    arrasta(de, de + QPoint(int(3 * g), int(2 * g)));
    ASSERT_TRUE(QTest::qWaitFor([] { return !FrmVTT->TAjusta->isActive(); }, 5000));
    EXPECT_EQ(tok->pos(), inicio + QPointF(3 * g, 2 * g));

    // "Névoa", "Adicionar", a press on the board: a fog area there, then dragged.
    auto *nevoa = FrmVTT->ItemBarra(QStringLiteral("BoxTop02"));
    auto *botao = qobject_cast<QToolButton *>(nevoa) ? qobject_cast<QToolButton *>(nevoa) : nevoa->findChild<QToolButton *>();
    ASSERT_TRUE(botao);
    botao->click();
    EditorVTT::Editor(*FrmVTT)->BtnAdd->click();
    QTest::mouseClick(janela, Qt::LeftButton, {}, naJanela(QPointF(10 * g, 6 * g)));
    QGraphicsItem *n = FrmVTT->Itens().Acha(QStringLiteral("Nev0"));
    ASSERT_TRUE(n);
    const QPointF antes = n->pos();
    const QPoint sobre = naJanela(n->sceneBoundingRect().center());
    arrasta(sobre, sobre + QPoint(int(4 * g), int(2 * g)));
    n = FrmVTT->Itens().Acha(QStringLiteral("Nev0"));
    ASSERT_TRUE(n);
    EXPECT_EQ(n->pos(), antes + QPointF(4 * g, 2 * g));
    EXPECT_EQ(EstadoQuadro().GridNevoas.Celula(0, ColNevoa::X), QStringLiteral("14,00"));
    EXPECT_EQ(EstadoQuadro().GridNevoas.Celula(0, ColNevoa::Y), QStringLiteral("8,00"));
}

TEST_F(ProgramaTabuleiro, TheActionsFormAndTheSheetOpenTheSameBoard)
{
    // The actions form's tabletop button.
    ASSERT_TRUE(Shell::PonteAcoes().Acoes);
    Shell::PonteAcoes().Acoes();
    ASSERT_TRUE(AcoesUi::FrmAcoes);
    Sessao().CallingFormName = QStringLiteral("FrmAcoes");
    AcoesUi::FrmAcoes->BtnVTTClick();
    ASSERT_TRUE(FrmVTT);
    EXPECT_TRUE(FrmVTT->isVisible());
    EXPECT_EQ(Sessao().CallingFormName, QStringLiteral("FrmINI"));
    TFrmVTT *quadro = FrmVTT;
    FrmVTT->BtnCloseClick();

    // A player's sheet: the character window's tabletop page is the same form, and the
    // sheet's channel drives it.
    TSessao &s = Sessao();
    s.vMestre = false;
    s.vPDJ = true;
    s.vID_PER = QString::number(world->per1);
    ASSERT_TRUE(FabricaPersonagem().Cria(PaginaPer::Ficha));
    QWidget *vtt = FabricaPersonagem().NovoVTT();
    EXPECT_EQ(vtt, quadro);
    EXPECT_EQ(FabricaPersonagem().Formulario(PaginaPer::VTT), quadro);
    IQuadroJogador *q = FrmFichas->Canal().Vizinhos().Quadro();
    ASSERT_TRUE(q);
    EstadoQuadro().vVerLog = false;
    q->SetVerLog(true);
    EXPECT_TRUE(EstadoQuadro().vVerLog);
    TNovoToken n;
    n.TPINI = QStringLiteral("PDJ_") + s.vID_PER;
    n.ALI = QStringLiteral("PDJ");
    n.ID_PER = s.vID_PER;
    const int t = FrmVTT->CriaToken(n);
    EXPECT_EQ(q->Token(n.TPINI), t);
    q->SetPV(QStringLiteral("5/12"), t);
    EXPECT_EQ(EstadoQuadro().tokens.Linha(t).value(ColToken::PV), QStringLiteral("5/12"));

    // The character window's tabletop button: refused while the master keeps the scene
    // closed, the board once it is open.
    FrmCamPer = new TFrmCamPer;
    s.FormReady = true;
    s.vFichaPendente = false;
    world->server.sql("UPDATE campanha.campanha SET VTT = '[Geral]\r\nCena=Cena1\r\nOpen=False\r\n' WHERE ID = " +
                      world->s(world->cmp));
    FrmCamPer->BtnVTTClick();
    EXPECT_FALSE(FrmVTT->isVisible());
    world->server.sql("UPDATE campanha.campanha SET VTT = '[Geral]\r\nCena=Cena1\r\nOpen=True\r\n' WHERE ID = " +
                      world->s(world->cmp));
    FrmCamPer->BtnVTTClick();
    EXPECT_TRUE(FrmVTT->isVisible());
    EXPECT_EQ(Sessao().CallingFormName, QStringLiteral("FrmFichas"));
    carregaTabuleiro();
    EXPECT_EQ(FrmVTT->Estagio(), CarregaCena::Pronto);
}

// At 1366x768 the loaded board and every side panel lie inside the screen; a panel taller
// than the room under the bar scrolls.
TEST_F(ProgramaTabuleiro, EveryPanelFitsUnderTheBarOnALaptopScreen)
{
    Sessao().CallingFormName = QStringLiteral("FrmINI");
    VizinhosCombate().VTT();
    ASSERT_TRUE(FrmVTT);
    const QRect tela(0, 0, 1366, 768);
    EXPECT_TRUE(tela.contains(FrmVTT->frameGeometry()));
    EXPECT_TRUE(FrmVTT->rect().contains(FrmVTT->PAguarde->geometry()));
    carregaTabuleiro();
    for (QScrollArea *p : FrmVTT->Paineis()) {
        SCOPED_TRACE(p->objectName().toStdString());
        FrmVTT->PVisivel(p);
        const QRect r = p->geometry();
        EXPECT_GE(r.top(), FrmVTT->AlturaBarra());
        EXPECT_TRUE(FrmVTT->rect().contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
    }
}

}

// What the start-up sets on the sheet and the actions service reaches the token on the
// board: the sheet's hit points move its bar, the transformation's size resizes it and is
// passed on, the active conditions show under it.
TEST_F(ProgramaTabuleiro, TheSheetAndTheActionsReachTheCharactersToken)
{
    world->server.sql("DELETE FROM campanha.tokens");
    FrmINI = new TFrmINI;
    FrmINI->BtnVTTClick();
    ASSERT_TRUE(FrmVTT);
    carregaTabuleiro();
    Sessao().FormReady = true;
    world->server.sql("DELETE FROM campanha.callback");
    const QString aria = QString::number(world->per1);
    const QString chave = QStringLiteral("PDJ_") + aria;
    TNovoToken n;
    n.Nome = QStringLiteral("Aria");
    n.ALI = QStringLiteral("PDJ");
    n.TPINI = chave;
    n.ID_PER = aria;
    n.ESPACO = QStringLiteral("1,5");
    n.PV = QStringLiteral("20/20");
    n.Ver = QStringLiteral("S");
    const int t = FrmVTT->CriaToken(n);
    auto *item = dynamic_cast<TItemToken *>(FrmVTT->Itens().Acha(NomeQuadro::Token(t)));
    ASSERT_TRUE(item);
    // One square of the scene's grid.
    const double j = EstadoQuadro().GradeBase();
    EXPECT_DOUBLE_EQ(item->Visual().diametro, j);
    EXPECT_EQ(item->Visual().rotulo, QStringLiteral("Ar"));

    ASSERT_TRUE(TFrmFichas::Ligacoes().TokenPV);
    TFrmFichas::Ligacoes().TokenPV(QStringLiteral("5/20"), chave);
    EXPECT_EQ(EstadoQuadro().tokens.Linha(t).value(ColToken::PV), QStringLiteral("5/20"));
    EXPECT_EQ(item->Visual().barra.percentual, 25);
    EXPECT_DOUBLE_EQ(item->Visual().barra.largura, j / 4);
    EXPECT_EQ(world->server.scalar("SELECT PV FROM campanha.tokens WHERE TPINI = '" + chave.toStdString() + "'"), "5/20");
    EXPECT_EQ(world->server.scalar("SELECT count(*) FROM campanha.callback WHERE COMANDO LIKE '|VTT|PV|" +
                                   std::to_string(t) + "|5/20|%'"),
              "1");

    TServicosTransf &transf = TFrmFichas::Ligacoes().transf;
    ASSERT_TRUE(transf.QuadroAberto && transf.SetTAM && transf.EnviaQuadro);
    EXPECT_TRUE(transf.QuadroAberto());
    transf.SetTAM(QStringLiteral("3"), QStringLiteral("3"), chave);
    EXPECT_DOUBLE_EQ(item->Visual().diametro, 2 * j);
    EXPECT_EQ(EstadoQuadro().tokens.Linha(t).value(ColToken::ALCANCE), QStringLiteral("3"));
    transf.EnviaQuadro(QStringLiteral("|VTT|ESAL|") + chave + QStringLiteral("|3|3|"), QStringLiteral("PDJ"));
    EXPECT_EQ(world->server.scalar("SELECT count(*) FROM campanha.callback WHERE COMANDO LIKE '|VTT|ESAL|%'"), "1");

    ASSERT_TRUE(ServicoAcoes().vizinhos.StatusTabuleiro);
    EstadoBeneficios().origensAtivas = QStringLiteral("AÇA_57,MAG_3,AÇA_56,");
    ServicoAcoes().vizinhos.StatusTabuleiro(chave);
    EXPECT_EQ(item->Visual().status, QStringLiteral("Defesa Total, Investida"));
    EXPECT_EQ(EstadoQuadro().tokens.Linha(t).value(ColToken::STATUS), QStringLiteral("Defesa Total, Investida"));
    EXPECT_EQ(world->server.scalar("SELECT count(*) FROM campanha.callback WHERE COMANDO LIKE '|VTT|STS|" +
                                   std::to_string(t) + "|%Defesa Total, Investida|%'"),
              "1")
        << world->server.scalar("SELECT group_concat(COMANDO) FROM campanha.callback");
    EstadoBeneficios().origensAtivas.clear();

    // Aria's player hears the master's hit points through his sheet's channel: his bar
    // (drawn full on his copy) moves to a quarter.
    TSessao &s = Sessao();
    s.vToken = QString::fromStdString(world->tJog1);
    s.vID_USU = QString::number(world->jog1);
    s.vID_PER = aria;
    s.vMestre = false;
    s.vPDJ = true;
    // Past the login form, which holds the pollers while it shows.
    s.Crinado = false;
    ASSERT_TRUE(FabricaPersonagem().Cria(PaginaPer::Ficha));
    ASSERT_TRUE(FrmFichas);
    EstadoQuadro().tokens.SetCampo(t, ColToken::PV, QStringLiteral("20/20"));
    TokensVisuais::Atualiza(*FrmVTT, t);
    ASSERT_EQ(item->Visual().barra.percentual, 100);
    // His board is open (the sheet's assembly read the campaign again).
    s.vVTTAberto = true;
    for (int i = 0; i < 10 && EstadoQuadro().tokens.Linha(t).value(ColToken::PV) != QLatin1String("5/20"); ++i)
        FrmFichas->Canal().Retorno();
    EXPECT_EQ(EstadoQuadro().tokens.Linha(t).value(ColToken::PV), QStringLiteral("5/20"));
    EXPECT_EQ(item->Visual().barra.percentual, 25);
    EXPECT_TRUE(item->Visual().barraVisivel);

    // Bran's player sends a condition for Aria's token, which he does not control: it
    // reaches Aria's copy and changes nothing there.
    const QString estado = item->Visual().status;
    s.vToken = QString::fromStdString(world->tJog2);
    s.vID_USU = QString::number(world->jog2);
    s.vID_PER = QString::number(world->per2);
    ::EnviaCallBack(QStringLiteral("-") + s.vID_PER,
                    ComandosQuadro::Monta({QStringLiteral("STS")}, {QString::number(t), QStringLiteral(">Cego")}, {chave})
                        .Texto(),
                    EstadoQuadro().tokens);
    EXPECT_EQ(world->server.scalar("SELECT count(*) FROM campanha.callback WHERE COMANDO LIKE '|VTT|STS|%Cego%' AND ID_DEST = " +
                                   world->s(world->per1)),
              "1");
    s.vToken = QString::fromStdString(world->tJog1);
    s.vID_USU = QString::number(world->jog1);
    s.vID_PER = aria;
    for (int i = 0; i < 5; ++i)
        FrmFichas->Canal().Retorno();
    EXPECT_EQ(world->server.scalar("SELECT count(*) FROM campanha.callback WHERE ID_DEST = " + world->s(world->per1)),
              "0");
    EXPECT_EQ(item->Visual().status, estado);
}
