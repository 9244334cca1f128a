// The token menu offscreen against a real tavro-server: the entries each viewer gets,
// targets for the dice form and their unmarking, the movement modes, joining and
// splitting groups with what they save and send.
#include "CopiaBancoRegras.h"
#include "Espera.h"
#include "JogoServidor.h"

#include "Aparencia.h"
#include "CanalJogador.h"
#include "CarregaImagens.h"
#include "ICallbackSink.h"
#include "QuadroCanais.h"
#include "EntradaQuadro.h"
#include "EstadoQuadro.h"
#include "EstadoRolagem.h"
#include "FrmVTT.h"
#include "ItemToken.h"
#include "MapaVTT.h"
#include "MarcasVTT.h"
#include "MenuTokenVTT.h"
#include "PaineisQuadro.h"
#include "PaineisTokensVTT.h"
#include "Consulta.h"
#include "TokensQuadro.h"
#include "Sessao.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QLabel>
#include <QLineEdit>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QSlider>
#include <QTableWidget>
#include <algorithm>
#include <QMenu>
#include <QGraphicsView>
#include <QPainter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <QTimer>
#include <QTest>

namespace {

class MenuTokenVTTTest : public test::WorldSuite<MenuTokenVTTTest> {
public:
    // The pictures are served on loopback, as a group's own network would serve them.
    static inline const std::string kSettings = "local_addresses = on\n";

protected:
    QTemporaryDir pasta;
    std::unique_ptr<TFrmVTT> form;
    QStringList alertas;
    int rolagens = 0;

    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        ASSERT_FALSE(CopiaBancoRegras(pasta).isEmpty());
        test::JogoNoServidor(pasta, *world);
        world->server.sql("DELETE FROM campanha.tokens");
        world->server.sql("DELETE FROM campanha.callback");
        world->server.sql("DELETE FROM campanha.alvos");
        EstadoQuadro() = TEstadoQuadro{};
        EstadoRolagem().alvosPreSelecionados.clear();
        TokensVisuais::Especies().clear();
        form = std::make_unique<TFrmVTT>(std::make_unique<TPecasMapa>());
        form->alerta = [this](const QString &t) { alertas << t; };
        comoMestre();
        MenuTokenVTT::Vizinhos().Rolar = [this] { ++rolagens; };
    }
    void TearDown() override
    {
        MenuTokenVTT::Vizinhos() = MenuTokenVTT::TVizinhosMenu{};
        form.reset();
        EstadoQuadro() = TEstadoQuadro{};
        EstadoRolagem().alvosPreSelecionados.clear();
        TokensVisuais::Especies().clear();
        Sessao() = TSessao{};
        test::DesfazJogoNoServidor();
    }
    static void comoMestre()
    {
        TSessao &s = Sessao();
        s.vToken = QString::fromStdString(world->tMestre);
        s.vID_USU = QString::number(world->mestre);
        s.vID_CMP = QString::number(world->cmp);
        s.vID_PER.clear();
        s.vMestre = true;
        s.vPDJ = false;
        s.FormReady = true;
        s.vMontando = false;
        s.vVTTAberto = true;
        s.CallingFormName = QStringLiteral("FrmINI");
    }
    static void comoJogador()
    {
        TSessao &s = Sessao();
        s.vToken = QString::fromStdString(world->tJog1);
        s.vID_USU = QString::number(world->jog1);
        s.vID_PER = QString::number(world->per1);
        s.vMestre = false;
        s.vPDJ = true;
        s.CallingFormName = QStringLiteral("FrmFichas");
    }
    int novo(const QString &nome, const QString &tpini, const QString &grid, const QString &ali = QStringLiteral("CRI"),
             const QString &idPer = {})
    {
        TNovoToken n;
        n.Nome = nome;
        n.TPINI = tpini;
        n.ALI = ali;
        n.ID_PER = idPer;
        n.ID_MON = QStringLiteral("40");
        n.ESPACO = QStringLiteral("1,5");
        n.PV = QStringLiteral("10/10");
        n.Ver = QStringLiteral("S");
        n.GRD = grid;
        const int t = form->CriaToken(n);
        EstadoQuadro().tokens.SetCampo(t, ColToken::GRID, grid);
        return t;
    }
    int aria() { return novo(QStringLiteral("Aria"), QStringLiteral("PDJ_") + QString::number(world->per1), QStringLiteral("90"),
                             QStringLiteral("PDJ"), QString::number(world->per1)); }
    static void campo(int t, int c, const QString &v) { EstadoQuadro().tokens.SetCampo(t, c, v); }
    static QString campo(int t, int c) { return EstadoQuadro().tokens.Linha(t).value(c); }
    static std::string q(const std::string &sql) { return world->server.scalar(sql); }
    static std::string comandos(const std::string &parte)
    {
        return q("SELECT count(*) FROM campanha.callback WHERE COMANDO LIKE '|VTT|" + parte + "%'");
    }
    // The names of the menu's visible entries, in order.
    QStringList visiveis(int t)
    {
        std::unique_ptr<QMenu> m(MenuTokenVTT::MenuPopup(*form, t));
        QStringList l;
        if (!m)
            return l;
        for (QAction *a : m->actions())
            if (a->isVisible())
                l << a->text();
        return l;
    }
    QColor borda(int t) { return TokensVisuais::Item(*form, t)->Visual().corBorda; }
};

}

TEST_F(MenuTokenVTTTest, EachViewerSeesTheEntriesHisRightsGive)
{
    const int t = novo(QStringLiteral("Orc"), QStringLiteral("CRI_40_1"), QStringLiteral("1"));
    campo(t, ColToken::TERRA, QStringLiteral("9"));
    campo(t, ColToken::VOO, QStringLiteral("0"));
    campo(t, ColToken::ESCALA, QString());
    const QStringList sempre = {QStringLiteral("Atacar"), QStringLiteral("Selecionar"), QStringLiteral("Imagem"),
                                QStringLiteral("Rotacionar"), QStringLiteral("Proporção")};
    // The master: every right, one movement mode, no trail yet.
    EXPECT_EQ(visiveis(t), (QStringList{QStringLiteral("Atacar"), QStringLiteral("Selecionar"), QStringLiteral("Imagem"),
                                        QStringLiteral("Mudar o Token"), QStringLiteral("Rotacionar"),
                                        QStringLiteral("Proporção"), QStringLiteral("Setar Movimento Terra"),
                                        QStringLiteral("Visível Para"), QStringLiteral("Permitir Controle para"),
                                        QStringLiteral("Unir-se a")}));
    comoJogador();
    EXPECT_EQ(visiveis(t), sempre);
    // His character in CONTROLE (blanks ignored): the picture and join, not the master's two.
    campo(t, ColToken::CONTROLE, QStringLiteral("3, ") + QString::number(world->per1));
    const QStringList controlador = visiveis(t);
    EXPECT_TRUE(controlador.contains(QStringLiteral("Mudar o Token")));
    EXPECT_TRUE(controlador.contains(QStringLiteral("Unir-se a")));
    EXPECT_FALSE(controlador.contains(QStringLiteral("Visível Para")));
    EXPECT_FALSE(controlador.contains(QStringLiteral("Permitir Controle para")));
    // The join entry's label by UNIR.
    const std::pair<const char *, const char *> rotulos[] = {{"", "Unir-se a"}, {"x", "Unir-se a"}, {"0", "Separar"}};
    for (const auto &[unir, rotulo] : rotulos) {
        campo(t, ColToken::UNIR, QString::fromLatin1(unir));
        EXPECT_TRUE(visiveis(t).contains(QString::fromLatin1(rotulo))) << unir;
    }
    // No token: no menu, and an action says why.
    EXPECT_EQ(MenuTokenVTT::MenuPopup(*form, -1), nullptr);
    MenuTokenVTT::BtnAtqClick(*form, -1);
    EXPECT_EQ(alertas, QStringList{QStringLiteral("Clique primeiro com o botão Esquerdo para selecionar o Token")});
    EXPECT_EQ(rolagens, 0);
}

TEST_F(MenuTokenVTTTest, AttacksGatherEveryTargetForTheDiceFormAndUnmarkingRestoresTheColours)
{
    const std::string cmp = world->s(world->cmp);
    world->server.sql("INSERT INTO campanha.alvos (ID_CMP, ID_PER, NOME, POS) VALUES (" + cmp + ", 0, 'Goblin 1', '11'), (" +
                      cmp + ", 0, 'Orc', '3')");
    const int um = novo(QStringLiteral("Lobo"), QStringLiteral("CRI_40_1"), QStringLiteral("1"));
    const int goblin = novo(QStringLiteral("Goblin"), QStringLiteral("CRI_40_2"), QStringLiteral("11"));
    const int orc = novo(QStringLiteral("Orc"), QStringLiteral("CRI_40_3"), QStringLiteral("3"));
    const int semAlvo = novo(QStringLiteral("Rato"), QStringLiteral("CRI_40_4"), QStringLiteral("7"));
    const int injecao = novo(QStringLiteral("X"), QStringLiteral("CRI_40_5"), QStringLiteral("1 or 1=1"));
    const QColor antesGoblin = borda(goblin), antesUm = borda(um);
    MenuTokenVTT::BtnAtqClick(*form, goblin);
    MenuTokenVTT::BtnAtqClick(*form, orc);
    EXPECT_EQ(rolagens, 2);
    EXPECT_EQ(EstadoRolagem().alvosPreSelecionados, QStringLiteral("3,11,Goblin 1,Orc"));
    // A token without a target row adds its GRID alone; a GRID that is no number reads no row.
    MenuTokenVTT::BtnSelectClick(*form, semAlvo);
    MenuTokenVTT::BtnSelectClick(*form, injecao);
    EXPECT_EQ(EstadoRolagem().alvosPreSelecionados, QStringLiteral("1 or 1=1,3,7,11,Goblin 1,Orc"));
    MenuTokenVTT::BtnSelectClick(*form, goblin);
    MenuTokenVTT::BtnSelectClick(*form, goblin);
    EXPECT_EQ(borda(goblin), MenuTokenVTT::kCorSelecao);
    EXPECT_EQ(MenuTokenVTT::CorGuardada(goblin), antesGoblin);
    // The dice form's unmarking, through the start-up's hook when it is set, else directly.
    MenuTokenVTT::Desmarcar(*form);
    EXPECT_EQ(borda(goblin), antesGoblin);
    EXPECT_TRUE(EstadoRolagem().alvosPreSelecionados.isEmpty());
    // GRID 1 was never marked: neither GRID 11 nor "Goblin 1" is it.
    EXPECT_EQ(borda(um), antesUm);

    // A player's view of a token he does not control draws no life bar: black comes back.
    comoJogador();
    TokensVisuais::Atualiza(*form, orc);
    MenuTokenVTT::BtnSelectClick(*form, orc);
    EXPECT_EQ(borda(orc), MenuTokenVTT::kCorSelecao);
    MenuTokenVTT::Desmarcar(*form);
    EXPECT_EQ(borda(orc), QColor(Qt::black));
}

TEST_F(MenuTokenVTTTest, AMovementModeIsSetAndSharedOnlyWithRights)
{
    aria();
    const int t = novo(QStringLiteral("Grifo"), QStringLiteral("CRI_40_1"), QStringLiteral("1"));
    campo(t, ColToken::VOO, QStringLiteral("24"));
    MenuTokenVTT::BtnMovClick(*form, t, QLatin1Char('V'));
    EXPECT_EQ(campo(t, ColToken::DESLOCA), QStringLiteral("V"));
    EXPECT_EQ(comandos("DES|V|" + std::to_string(t) + "|"), "1");
    // A player without rights changes nothing and sends nothing.
    comoJogador();
    MenuTokenVTT::BtnMovClick(*form, t, QLatin1Char('T'));
    EXPECT_EQ(campo(t, ColToken::DESLOCA), QStringLiteral("V"));
    EXPECT_EQ(comandos("DES|"), "1");
    // His own token: to everyone but him.
    campo(t, ColToken::CONTROLE, QString::number(world->per1));
    MenuTokenVTT::BtnMovClick(*form, t, QLatin1Char('T'));
    EXPECT_EQ(campo(t, ColToken::DESLOCA), QStringLiteral("T"));
    EXPECT_EQ(comandos("DES|T|"), "1");
}

TEST_F(MenuTokenVTTTest, JoiningPicksAGroupMovesOntoTheOtherAndSplittingDissolvesALoneMember)
{
    aria();
    const int a = novo(QStringLiteral("Cavaleiro"), QStringLiteral("CRI_40_1"), QStringLiteral("1"));
    const int b = novo(QStringLiteral("Cavalo"), QStringLiteral("CRI_40_2"), QStringLiteral("2"));
    const int c = novo(QStringLiteral("Pajem"), QStringLiteral("CRI_40_3"), QStringLiteral("3"));
    const int d = novo(QStringLiteral("Mula"), QStringLiteral("CRI_40_4"), QStringLiteral("4"));
    campo(c, ColToken::UNIR, QStringLiteral("0"));
    campo(d, ColToken::UNIR, QStringLiteral("0"));
    // "Unir-se a" waits for the token pressed next.
    MenuTokenVTT::BtnUnirClick(*form, a);
    EXPECT_EQ(form->Estado().vModo, 13);
    form->LadoEntrada().UneA(b);
    EXPECT_EQ(campo(a, ColToken::UNIR), QStringLiteral("1"));
    EXPECT_EQ(campo(b, ColToken::UNIR), QStringLiteral("1"));
    EXPECT_EQ(q("SELECT count(*) FROM campanha.tokens WHERE TPINI IN ('CRI_40_1', 'CRI_40_2') AND UNIR = '1'"), "2");
    EXPECT_EQ(comandos("UNIR|" + std::to_string(a) + "|" + std::to_string(b) + "|1|"), "1");
    // A (group 1) joining C (group 0): A's group for both.
    MenuTokenVTT::Unir(*form, a, c, QString(), true);
    EXPECT_EQ(campo(c, ColToken::UNIR), QStringLiteral("1"));
    EXPECT_EQ(campo(d, ColToken::UNIR), QStringLiteral("0"));
    // Group 0 is left with D alone, group 1 with A, B and C: splitting A keeps B and C grouped.
    MenuTokenVTT::Separar(*form, a, true);
    EXPECT_EQ(campo(a, ColToken::UNIR), QString());
    EXPECT_EQ(campo(b, ColToken::UNIR), QStringLiteral("1"));
    EXPECT_EQ(comandos("Separa|"), "1");
    // Splitting B from a pair of two dissolves it: two commands.
    MenuTokenVTT::BtnUnirClick(*form, b);
    EXPECT_EQ(campo(b, ColToken::UNIR), QString());
    EXPECT_EQ(campo(c, ColToken::UNIR), QString());
    EXPECT_EQ(comandos("Separa|"), "3");
    EXPECT_EQ(q("SELECT count(*) FROM campanha.tokens WHERE UNIR = '1'"), "0");
}

TEST_F(MenuTokenVTTTest, AJoinReceivedOnTheMastersBoardIsSavedAndNotSentAgain)
{
    aria();
    const int a = novo(QStringLiteral("Cavaleiro"), QStringLiteral("CRI_40_1"), QStringLiteral("1"));
    const int b = novo(QStringLiteral("Cavalo"), QStringLiteral("CRI_40_2"), QStringLiteral("2"));
    form->Pecas().Unir(*form, a, b, QStringLiteral("7"));
    EXPECT_EQ(campo(a, ColToken::UNIR), QStringLiteral("7"));
    EXPECT_EQ(q("SELECT count(*) FROM campanha.tokens WHERE UNIR = '7'"), "2");
    EXPECT_EQ(comandos("UNIR|"), "0");
    form->Pecas().Separar(*form, a);
    EXPECT_EQ(campo(b, ColToken::UNIR), QString());
    EXPECT_EQ(comandos("Separa|"), "0");
}

TEST_F(MenuTokenVTTTest, ThePlayersPanelSetsControlWithTheRowAndVisibilityThroughTheBoard)
{
    const std::string cmp = world->s(world->cmp);
    aria();
    const int t = novo(QStringLiteral("Cavalo"), QStringLiteral("CRI_40_1"), QStringLiteral("1"));
    // No side panel open: the panel acts on the token.
    form->PENP->hide();
    form->PGrupo->hide();
    MenuTokenVTT::BtnControleClick(*form, t);
    ASSERT_FALSE(form->PPlays->isHidden());
    const int linhas = form->GridPlays->rowCount();
    ASSERT_GE(linhas, 1);
    QStringList ids;
    for (int i = 0; i < linhas; ++i)
        ids << form->GridPlays->item(i, 0)->text();
    std::sort(ids.begin(), ids.end(), [](const QString &a, const QString &b) { return a.toLongLong() < b.toLongLong(); });
    // Every player marked: the ids themselves, since "S" would give control to no one.
    form->ChkAllPlay->setChecked(true);
    MenuTokenVTT::ChkAllPlayChange(*form);
    MenuTokenVTT::BtnPlaysClick(*form);
    EXPECT_TRUE(form->PPlays->isHidden());
    EXPECT_EQ(campo(t, ColToken::CONTROLE), ids.join(QLatin1Char(',')));
    // Saved with the token, so a reload keeps it, and sent to the players.
    EXPECT_EQ(q("SELECT CONTROLE FROM campanha.tokens WHERE TPINI = 'CRI_40_1'"), ids.join(QLatin1Char(',')).toStdString());
    EXPECT_EQ(comandos("CTRL|" + std::to_string(t) + "|" + ids.join(QLatin1Char(',')).toStdString() + "|"), "1");
    // A row click toggles its mark; none marked is "N".
    MenuTokenVTT::BtnControleClick(*form, t);
    for (int i = 0; i < linhas; ++i)
        MenuTokenVTT::GridPlaysCellClick(*form, i);
    MenuTokenVTT::BtnPlaysClick(*form);
    EXPECT_EQ(campo(t, ColToken::CONTROLE), QStringLiteral("N"));

    // Visibility goes through the board's own visibility; every player marked is "S".
    QStringList vistos;
    MenuTokenVTT::Vizinhos().SetVer = [&vistos](const QString &lista, int tok) { vistos << lista + '@' + QString::number(tok); };
    MenuTokenVTT::BtnVisivelClick(*form, t);
    form->ChkAllPlay->setChecked(true);
    MenuTokenVTT::ChkAllPlayChange(*form);
    MenuTokenVTT::BtnPlaysClick(*form);
    EXPECT_EQ(vistos, QStringList{QStringLiteral("S@") + QString::number(t)});
    EXPECT_EQ(campo(t, ColToken::VISIVEL), QStringLiteral("S"));

    // With the scene editor open "Definir" writes the event's excluded players, no token.
    const int evento = EstadoQuadro().GridEventos.Adiciona();
    EstadoQuadro().vLinha = evento;
    MenuTokenVTT::BtnVisivelClick(*form, t);
    form->PENP->show();
    for (int i = 0; i < linhas; ++i)
        if (form->GridPlays->item(i, 1)->text().isEmpty())
            MenuTokenVTT::GridPlaysCellClick(*form, i);
    MenuTokenVTT::GridPlaysCellClick(*form, 0);
    MenuTokenVTT::BtnPlaysClick(*form);
    EXPECT_EQ(EstadoQuadro().GridEventos.Celula(evento, ColEvento::Dados2), form->GridPlays->item(0, 0)->text());
    EXPECT_EQ(vistos.size(), 1);
    form->PENP->hide();

    // A player's clicks change no mark.
    comoJogador();
    const QString antes = form->GridPlays->item(0, 1)->text();
    MenuTokenVTT::GridPlaysCellClick(*form, 0);
    EXPECT_EQ(form->GridPlays->item(0, 1)->text(), antes);
}

TEST_F(MenuTokenVTTTest, UndoingMovesTheTokenBackSavesOnlyTheMastersAndClosesTheOpenedFogs)
{
    aria();
    const int t = novo(QStringLiteral("Lobo"), QStringLiteral("CRI_40_1"), QStringLiteral("1"));
    int fechadas = 0;
    MenuTokenVTT::Vizinhos().FechaNevoas = [&fechadas] { ++fechadas; };
    EstadoQuadro().vGrade = 30;
    TEntradaQuadro &e = form->Entrada();
    e.vTrilha.ZeraMov(t);
    e.Move(0, 0, t, 2);
    e.Move(60, 0, t, 1);
    e.Move(90, 0, t, 0);
    e.Move(120, 0, t, 2);
    MenuTokenVTT::BtnUmMovClick(*form, t);
    EXPECT_EQ(campo(t, ColToken::PX), QStringLiteral("2,00"));
    EXPECT_EQ(q("SELECT PX FROM campanha.tokens WHERE TPINI = 'CRI_40_1'"), "2.00");
    EXPECT_EQ(fechadas, 1);
    MenuTokenVTT::BtnAllMovClick(*form, t);
    EXPECT_EQ(campo(t, ColToken::PX), QStringLiteral("0,00"));
    EXPECT_EQ(form->EdtMov->text().left(4), QStringLiteral("Mov."));
    EXPECT_EQ(fechadas, 2);
    // The turn starts again where it began: one point, the start.
    ASSERT_EQ(e.vTrilha.Pontos().size(), 1);
    EXPECT_EQ(e.vTrilha.Pontos().first().tipo, 2);

    // A player's undo of his own token is not saved; one without rights does nothing.
    comoJogador();
    e.Move(90, 30, t, 2);
    MenuTokenVTT::BtnUmMovClick(*form, t);
    EXPECT_EQ(fechadas, 2);
    EXPECT_EQ(e.vTrilha.Pontos().size(), 2);
    campo(t, ColToken::CONTROLE, QString::number(world->per1));
    MenuTokenVTT::BtnUmMovClick(*form, t);
    EXPECT_EQ(fechadas, 3);
    EXPECT_EQ(campo(t, ColToken::PX), QStringLiteral("0,00"));
    EXPECT_EQ(q("SELECT CONTROLE FROM campanha.tokens WHERE TPINI = 'CRI_40_1'"), "");
}

TEST_F(MenuTokenVTTTest, BackToTheDefaultPictureIsSavedAndSharedOnlyWithRights)
{
    aria();
    const int t = novo(QStringLiteral("Lobo"), QStringLiteral("CRI_40_1"), QStringLiteral("1"));
    campo(t, ColToken::URL, QStringLiteral("https://exemplo.org/lobo.png"));
    EstadoQuadro().tokens.GravaToken(t);
    comoJogador();
    MenuTokenVTT::BtnTokDefClick(*form, t);
    EXPECT_EQ(campo(t, ColToken::URL), QStringLiteral("https://exemplo.org/lobo.png"));
    comoMestre();
    MenuTokenVTT::BtnTokDefClick(*form, t);
    EXPECT_NE(campo(t, ColToken::URL), QStringLiteral("https://exemplo.org/lobo.png"));
    EXPECT_EQ(q("SELECT URL FROM campanha.tokens WHERE TPINI = 'CRI_40_1'"), campo(t, ColToken::URL).toStdString());
    EXPECT_EQ(comandos("IMG|" + std::to_string(t) + "|"), "1");
}

TEST_F(MenuTokenVTTTest, ATypedAddressMustBeAWebPictureAndIsRememberedOnce)
{
    aria();
    const int t = novo(QStringLiteral("Lobo"), QStringLiteral("CRI_40_1"), QStringLiteral("1"));
    const QString antes = campo(t, ColToken::URL);
    MenuTokenVTT::BtnWebClick(*form, t);
    QWidget *p = MenuTokenVTT::PImput(*form);
    ASSERT_FALSE(p->isHidden());
    auto *edt = p->findChild<QLineEdit *>(QStringLiteral("EdtLink"));
    auto *erro = p->findChild<QLabel *>(QStringLiteral("LbErroLink"));
    for (const char *fora : {"file:///etc/passwd", "javascript:alert(1)", "ftp://x/y.png"}) {
        edt->setText(QString::fromLatin1(fora));
        MenuTokenVTT::BtnURLOKClick(*form);
        EXPECT_FALSE(p->isHidden()) << fora;
        EXPECT_FALSE(erro->isHidden()) << fora;
        EXPECT_EQ(campo(t, ColToken::URL), antes) << fora;
    }
    // A picture the server's folder serves, its address with a comma kept whole.
    const QString url = Sessao().vServidor + QStringLiteral("/arquivos/Tokens/Dragoes/dragao-vermelho.png?a=1,2");
    edt->setText(url);
    MenuTokenVTT::BtnURLOKClick(*form);
    EXPECT_TRUE(p->isHidden());
    EXPECT_EQ(campo(t, ColToken::URL), url);
    EXPECT_EQ(q("SELECT URL FROM campanha.tokens WHERE TPINI = 'CRI_40_1'"), url.toStdString());
    EXPECT_EQ(comandos("IMG|" + std::to_string(t) + "|"), "1");
    const std::string lembrados = "SELECT count(*) FROM imagens.token WHERE ID_MON = 40 AND ID_CMP = " + world->s(world->cmp);
    ESPERA_QUE(q(lembrados) == "1", 10000);
    EXPECT_EQ(q("SELECT IMAGEM FROM imagens.token WHERE ID_MON = 40"), url.toStdString());
    // Typed again: no second row.
    MenuTokenVTT::BtnWebClick(*form, t);
    MenuTokenVTT::BtnURLOKClick(*form);
    ESPERA_QUE(Imagens::Carregador().EmCurso() == 0, 10000);
    EXPECT_EQ(q(lembrados), "1");
}

// Player two's board and channel against the real server: what player one forges in the
// master's name (control, a group's visibility) or on a token he does not control
// (joining it, resizing it) changes nothing there; the master's control reaches him.
TEST_F(MenuTokenVTTTest, APlayersForgedCommandsChangeNothingOnAnotherPlayersBoard)
{
    const QString p2 = QString::number(world->per2);
    const int a = novo(QStringLiteral("Lobo"), QStringLiteral("CRI_40_1"), QStringLiteral("1"));
    const int b = novo(QStringLiteral("Urso"), QStringLiteral("CRI_40_2"), QStringLiteral("2"));
    campo(a, ColToken::VISIVEL, QStringLiteral("N"));
    // Player two's copy.
    TSessao &s = Sessao();
    s.vToken = QString::fromStdString(world->tJog2);
    s.vID_USU = QString::number(world->jog2);
    s.vID_PER = p2;
    s.vMestre = false;
    s.vPDJ = true;
    s.CallingFormName = QStringLiteral("FrmFichas");
    TQuadroJogadorVTT quadro(*form);
    QStringList mensagens;
    Canal::TEntrega entrega;
    TVizinhosCanalJogador v;
    v.Buscar = [&entrega, p2] {
        return entrega.Buscar(*Canal::Sink(), QStringLiteral("PDJ"), Sessao().vID_CMP, p2);
    };
    v.Mensagem = [&mensagens](const QString &t) { mensagens << t; };
    v.Donos = [] { return CanalJogador::Donos(); };
    v.Quadro = [&quadro]() -> IQuadroJogador * { return &quadro; };
    v.VTTAberto = [] { return true; };
    TCanalJogador canal(std::move(v));
    const auto envia = [&](const std::string &quem, const QString &texto) {
        world->as(quem)->ok("CallBack", {"E", "PDJ", world->s(world->cmp), p2.toStdString(), texto.toStdString()});
        canal.Retorno();
    };
    const QString ta = QString::number(a), tb = QString::number(b);
    const QStringList antes[] = {EstadoQuadro().tokens.Linha(a), EstadoQuadro().tokens.Linha(b)};
    for (const QString &forjado : {QStringLiteral("|VTT|CTRL|") + ta + '|' + p2 + '|',
                                   QStringLiteral("|VTT|VER|GRP|S|") + ta + ',' + tb + '|',
                                   QStringLiteral("|VTT|UNIR|") + ta + '|' + tb + QStringLiteral("|7|"),
                                   QStringLiteral("|VTT|PROP|") + ta + QStringLiteral("|150|")}) {
        envia(world->tJog1, forjado);
        EXPECT_EQ(EstadoQuadro().tokens.Linha(a), antes[0]) << forjado.toStdString();
        EXPECT_EQ(EstadoQuadro().tokens.Linha(b), antes[1]) << forjado.toStdString();
    }
    EXPECT_TRUE(mensagens.isEmpty());
    // The same control from the master: his token now, and he is told.
    envia(world->tMestre, QStringLiteral("|VTT|CTRL|") + ta + '|' + p2 + '|');
    EXPECT_EQ(campo(a, ColToken::CONTROLE), p2);
    ASSERT_EQ(mensagens.size(), 1);
    EXPECT_TRUE(mensagens[0].startsWith(QStringLiteral("Você agora pode controlar o Token")));
}

// "Imagem": the illustration found through the server (the creature's template picture
// of the campaign first) in the balloon on the side the board leaves room for.
TEST_F(MenuTokenVTTTest, TheIllustrationShowsInABalloonOnTheSideWithRoom)
{
    const std::string cmp = world->s(world->cmp);
    const QString dragao = Sessao().vServidor + QStringLiteral("/arquivos/Tokens/Dragoes/dragao-vermelho.png");
    world->server.sql("INSERT INTO imagens.mon_cmp (ID_CMP, TIPO, ID_MON, ID_MOD, ID_CLA, SEXO, IMAGEM) VALUES (" + cmp +
                      ", 'I', 40, 7, 0, '', '" + dragao.toStdString() + "'), (" + cmp + ", 'I', 40, 0, 0, '', 'plano.png')");
    const int t = novo(QStringLiteral("Dragão"), QStringLiteral("CRI_40_1"), QStringLiteral("1"));
    campo(t, ColToken::ID_MOD, QStringLiteral("7"));
    const int semImagem = aria();
    EXPECT_EQ(MenuTokenVTT::Ilustracao(t), dragao);
    // A template id that is no number reads as 0: the plain creature's.
    campo(t, ColToken::ID_MOD, QStringLiteral("7 or 1=1"));
    EXPECT_EQ(MenuTokenVTT::Ilustracao(t), QStringLiteral("plano.png"));
    campo(t, ColToken::ID_MOD, QStringLiteral("7"));

    form->Fundo()->setRect(0, 0, 1000, 800);
    MenuTokenVTT::BtnImgClick(*form, semImagem);
    for (const char *n : {"BalaoL", "BalaoR"})
        if (QGraphicsItem *b = form->Itens().Acha(QString::fromLatin1(n)))
            EXPECT_FALSE(b->isVisible()) << n;
    const struct {
        double x;
        const char *mostra, *esconde;
    } lados[] = {{100, "BalaoR", "BalaoL"}, {750, "BalaoL", "BalaoR"}};
    for (const auto &l : lados) {
        TokensVisuais::Item(*form, t)->setPos(form->Fundo()->mapToScene(QPointF(l.x, 200)));
        MenuTokenVTT::BtnImgClick(*form, t);
        QGraphicsItem *b = form->Itens().Acha(QString::fromLatin1(l.mostra));
        ASSERT_NE(b, nullptr) << l.mostra;
        EXPECT_TRUE(b->isVisible()) << l.mostra;
        if (QGraphicsItem *o = form->Itens().Acha(QString::fromLatin1(l.esconde)))
            EXPECT_FALSE(o->isVisible()) << l.esconde;
        auto *img = static_cast<QGraphicsPixmapItem *>(b->childItems().value(0));
        ASSERT_NE(img, nullptr);
        ESPERA_QUE(!img->pixmap().isNull(), 10000);
    }
    // A press on the board hides it again.
    form->Entrada().ImgFundoMouseDown(QPointF(5, 5), Qt::LeftButton);
    EXPECT_FALSE(form->Itens().Acha(QStringLiteral("BalaoL"))->isVisible());
}

// "Proporção": the slider's size is local until committed; opening it on another token
// commits the first (to everybody, saved) only with rights on it. "Rotacionar": the
// handle one square high beside the token.
TEST_F(MenuTokenVTTTest, AProportionIsCommittedWithRightsAndTheHandleIsOneSquare)
{
    aria();
    const int a = novo(QStringLiteral("Lobo"), QStringLiteral("CRI_40_1"), QStringLiteral("1"));
    const int b = novo(QStringLiteral("Urso"), QStringLiteral("CRI_40_2"), QStringLiteral("2"));
    campo(b, ColToken::PROPORCAO, QStringLiteral("80"));
    const auto trc = [this] {
        return form->findChild<QSlider *>(QStringLiteral("TrcProp"));
    };
    MenuTokenVTT::BtnProporcaoClick(*form, a);
    ASSERT_NE(trc(), nullptr);
    EXPECT_EQ(trc()->value(), 100);
    trc()->setValue(150);
    EXPECT_EQ(campo(a, ColToken::PROPORCAO), QStringLiteral("150"));
    EXPECT_EQ(comandos("PROP|"), "0");
    MenuTokenVTT::BtnProporcaoClick(*form, b);
    EXPECT_EQ(trc()->value(), 80);
    // To everybody: each participant's queue holds it.
    const std::string enviados = comandos("PROP|" + std::to_string(a) + "|150|");
    EXPECT_NE(enviados, "0");
    EXPECT_EQ(comandos("PROP|"), enviados);
    EXPECT_EQ(q("SELECT PROPORCAO FROM campanha.tokens WHERE TPINI = 'CRI_40_1'"), "150");

    // A player without rights tries a size on his board: nothing sent, nothing saved.
    comoJogador();
    MenuTokenVTT::BtnProporcaoClick(*form, a);
    trc()->setValue(40);
    MenuTokenVTT::BtnProporcaoClick(*form, b);
    form->Entrada().ImgFundoMouseDown(QPointF(5, 5), Qt::LeftButton);
    EXPECT_EQ(comandos("PROP|"), enviados);
    EXPECT_EQ(q("SELECT PROPORCAO FROM campanha.tokens WHERE TPINI = 'CRI_40_1'"), "150");
    comoMestre();

    // 1.5 m at 200 % on a 50-pixel square: 100 pixels, the largest label.
    EstadoQuadro().vGrade = 50;
    MenuTokenVTT::Proporcional(*form, a, 200);
    EXPECT_DOUBLE_EQ(TokensVisuais::Item(*form, a)->Visual().diametro, 100);
    EXPECT_TRUE(TokensVisuais::Item(*form, a)->Visual().estilo.startsWith(QStringLiteral("LbTk40"))) << TokensVisuais::Item(*form, a)->Visual().estilo.toStdString();

    MenuTokenVTT::BtnRotacinaClick(*form, a);
    ASSERT_TRUE(MenuTokenVTT::GiroVisivel(*form));
    auto *alca = dynamic_cast<QGraphicsRectItem *>(form->Itens().Acha(QStringLiteral("LayRot")));
    ASSERT_NE(alca, nullptr);
    EXPECT_DOUBLE_EQ(alca->rect().height(), EstadoQuadro().GradeBase());
    MenuTokenVTT::EscondeGiro(*form);
    EXPECT_FALSE(MenuTokenVTT::GiroVisivel(*form));
}

// The group panel: players first, marks by kind and by row (the master's only), and the
// marked tokens' visibility (one "|VTT|VER|GRP|", each saved), control and picture; with
// no mark each action says so and does nothing.
TEST_F(MenuTokenVTTTest, TheGroupPanelActsOnTheMarkedTokensOnly)
{
    const int lobo = novo(QStringLiteral("Lobo"), QStringLiteral("CRI_40_1"), QStringLiteral("1"));
    const int a = aria();
    const int urso = novo(QStringLiteral("Urso"), QStringLiteral("CRI_40_2"), QStringLiteral("2"));
    PaineisTokensVTT::BtnGrupoClick(*form);
    QTableWidget *g = PaineisTokensVTT::GridGrupo(*form);
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->rowCount(), 3);
    EXPECT_EQ(g->item(0, 2)->text(), QStringLiteral("Aria"));
    EXPECT_EQ(g->item(1, 2)->text(), QStringLiteral("Lobo"));

    const QStringList erro = {QStringLiteral("Marque pelo menos 1 Token no grid para continuar.")};
    for (auto *acao : {&PaineisTokensVTT::BtnGrpTokClick, &PaineisTokensVTT::BtnGrpVerClick,
                       &PaineisTokensVTT::BtnGrpCtrClick, &PaineisTokensVTT::BtnGrpMovClick}) {
        alertas.clear();
        acao(*form);
        EXPECT_EQ(alertas, erro);
    }
    EXPECT_EQ(form->Estado().vModo, 0);

    PaineisTokensVTT::RBGrpChange(*form, 1);
    EXPECT_EQ(PaineisTokensVTT::Marcados(*form), (QList<int>{lobo, urso}));
    // A row click clears the kind choice and toggles its own mark.
    auto *pdms = form->PGrupo->findChild<QRadioButton *>(QStringLiteral("RBGrpM"));
    pdms->setChecked(true);
    PaineisTokensVTT::GridGrupoCellClick(*form, 2);
    EXPECT_FALSE(pdms->isChecked());
    EXPECT_EQ(PaineisTokensVTT::Marcados(*form), QList<int>{lobo});
    comoJogador();
    PaineisTokensVTT::GridGrupoCellClick(*form, 0);
    EXPECT_EQ(PaineisTokensVTT::Marcados(*form), QList<int>{lobo});
    comoMestre();
    PaineisTokensVTT::GridGrupoCellClick(*form, 2);

    // Visibility for the marked two: "N" (nobody marked in the players panel).
    PaineisTokensVTT::BtnGrpVerClick(*form);
    ASSERT_FALSE(form->PPlays->isHidden());
    for (int i = 0; i < form->GridPlays->rowCount(); ++i)
        if (form->GridPlays->item(i, 1)->text() == QStringLiteral("»"))
            MenuTokenVTT::GridPlaysCellClick(*form, i);
    MenuTokenVTT::BtnPlaysClick(*form);
    EXPECT_EQ(campo(lobo, ColToken::VISIVEL), QStringLiteral("N"));
    EXPECT_EQ(campo(urso, ColToken::VISIVEL), QStringLiteral("N"));
    EXPECT_EQ(campo(a, ColToken::VISIVEL), QStringLiteral("S"));
    EXPECT_EQ(comandos("VER|GRP|N|" + std::to_string(lobo) + "," + std::to_string(urso) + "|"), "1");
    EXPECT_EQ(q("SELECT count(*) FROM campanha.tokens WHERE VISIVEL = 'N'"), "2");
    // Control: one list each, saved and sent per token.
    PaineisTokensVTT::BtnGrpCtrClick(*form);
    form->ChkAllPlay->setChecked(true);
    MenuTokenVTT::ChkAllPlayChange(*form);
    MenuTokenVTT::BtnPlaysClick(*form);
    EXPECT_FALSE(campo(urso, ColToken::CONTROLE).isEmpty());
    EXPECT_EQ(campo(urso, ColToken::CONTROLE), campo(lobo, ColToken::CONTROLE));
    EXPECT_EQ(comandos("CTRL|"), "2");
    // Closed without "Definir": nothing changes.
    PaineisTokensVTT::BtnGrpVerClick(*form);
    form->ChkAllPlay->setChecked(true);
    MenuTokenVTT::ChkAllPlayChange(*form);
    form->PPlays->findChild<QPushButton *>(QStringLiteral("BtnClosePlay"))->click();
    EXPECT_TRUE(form->PPlays->isHidden());
    EXPECT_EQ(campo(lobo, ColToken::VISIVEL), QStringLiteral("N"));
    // A picture for the group: every marked token, none other.
    const QString url = QStringLiteral("https://exemplo.org/grupo.png");
    const QString antesAria = campo(a, ColToken::URL);
    PaineisTokensVTT::ImagemGrupo(*form, url);
    EXPECT_EQ(campo(lobo, ColToken::URL), url);
    EXPECT_EQ(campo(urso, ColToken::URL), url);
    EXPECT_EQ(campo(a, ColToken::URL), antesAria);
    EXPECT_EQ(q("SELECT count(*) FROM campanha.tokens WHERE URL = '" + url.toStdString() + "'"), "2");
    // The group move waits for the board's press.
    PaineisTokensVTT::BtnGrpMovClick(*form);
    EXPECT_EQ(form->Estado().vModo, 12);
}

// A creature hidden from every player comes back through the same panels, clicked as
// the master clicks them: its row, "Visível Para", "Todos", "Definir". The board
// stores it for every player and tells them so.
TEST_F(MenuTokenVTTTest, AHiddenCreatureIsShownAgainWithTodosAndDefinir)
{
    form->resize(1366, 768);
    form->show();
    form->TShow->stop();
    form->PAguarde->hide();
    Sessao().FormReady = true;
    const int lobo = novo(QStringLiteral("Lobo"), QStringLiteral("CRI_40_1"), QStringLiteral("1"));
    aria();
    MenuTokenVTT::Vizinhos().SetVer = [this](const QString &l, int t) { MarcasVTT::SetVer(*form, l, t); };
    const auto clica = [](QWidget *w) {
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisible()) << w->objectName().toStdString();
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    };
    PaineisTokensVTT::BtnGrupoClick(*form);
    QTableWidget *g = PaineisTokensVTT::GridGrupo(*form);
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->item(1, 2)->text(), QStringLiteral("Lobo"));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(1, 2)).center());
    ASSERT_EQ(PaineisTokensVTT::Marcados(*form), QList<int>{lobo});
    auto *ver = form->PGrupo->findChild<QPushButton *>(QStringLiteral("BtnGrpVer"));
    clica(ver);
    ASSERT_TRUE(form->PPlays->isVisible());
    clica(form->BtnPlays);
    ASSERT_EQ(q("SELECT VISIVEL FROM campanha.tokens WHERE TPINI = 'CRI_40_1'"), "N");
    ASSERT_EQ(comandos("VER|GRP|N|" + std::to_string(lobo) + "|"), "1");

    clica(ver);
    ASSERT_TRUE(form->PPlays->isVisible());
    EXPECT_FALSE(form->ChkAllPlay->isChecked());
    // The middle of the box, where a click lands that is not aimed at its label.
    clica(form->ChkAllPlay);
    EXPECT_TRUE(form->ChkAllPlay->isChecked());
    ASSERT_GT(form->GridPlays->rowCount(), 0);
    for (int i = 0; i < form->GridPlays->rowCount(); ++i)
        EXPECT_EQ(form->GridPlays->item(i, 1)->text(), QStringLiteral("»")) << i;
    clica(form->BtnPlays);
    EXPECT_EQ(campo(lobo, ColToken::VISIVEL), QStringLiteral("S"));
    EXPECT_EQ(q("SELECT VISIVEL FROM campanha.tokens WHERE TPINI = 'CRI_40_1'"), "S");
    EXPECT_EQ(comandos("VER|GRP|S|" + std::to_string(lobo) + "|"), "1");
}

// The free-token panel: the next number, a clone's fields with its size, a token placed
// by the board's press, deleting a middle row (its tombstone keeps the later indexes on a
// reload) and "Limpar" only with its box; clearing every token leaves no row.
TEST_F(MenuTokenVTTTest, FreeTokensAreAddedClonedAndDeletedKeepingEveryIndex)
{
    PaineisTokensVTT::BtnAddTokClick(*form);
    auto *num = form->PToken->findChild<QLineEdit *>(QStringLiteral("EdtNumTk"));
    EXPECT_EQ(num->text(), QStringLiteral("1"));
    const int lobo = novo(QStringLiteral("Lobo"), QStringLiteral("CRI_40_1"), QStringLiteral("1"));
    PaineisTokensVTT::BtnAddTokClick(*form);
    auto *clona = form->PToken->findChild<QComboBox *>(QStringLiteral("CmbCloTk"));
    auto *tam = form->PToken->findChild<QComboBox *>(QStringLiteral("CmbTmTk"));
    ASSERT_EQ(clona->count(), 1);
    clona->setCurrentIndex(0);
    EXPECT_EQ(form->PToken->findChild<QLineEdit *>(QStringLiteral("EdtNmTk"))->text(), QStringLiteral("Clone de Lobo"));
    const QString tamanho = Uteis::LookupName(QStringLiteral("dados"), QStringLiteral("monstro"), QStringLiteral("TAMANHO"),
                                              QStringLiteral("40"));
    EXPECT_EQ(tam->currentIndex(), PaineisQuadro::ItemTamanho(tamanho)) << tamanho.toStdString();

    // Three free tokens through the board's mode 11.
    form->PToken->findChild<QCheckBox *>(QStringLiteral("ChkClona"))->setChecked(false);
    for (const char *nome : {"Barril", "Mesa", "Porta"}) {
        PaineisTokensVTT::BtnAddTokClick(*form);
        form->PToken->findChild<QLineEdit *>(QStringLiteral("EdtNmTk"))->setText(QString::fromLatin1(nome));
        PaineisTokensVTT::BtnAddTkClick(*form);
        EXPECT_EQ(form->Estado().vModo, 11);
        form->Entrada().ImgFundoMouseDown(QPointF(90, 90), Qt::LeftButton);
    }
    ASSERT_EQ(EstadoQuadro().tokens.Tamanho(), 4);
    PaineisTokensVTT::BtnAddTokClick(*form);
    QTableWidget *g = PaineisTokensVTT::GridTks(*form);
    ASSERT_EQ(g->rowCount(), 3);
    // "Limpar" without its box: nothing.
    PaineisTokensVTT::BtnDelTksClick(*form);
    EXPECT_EQ(g->rowCount(), 3);
    // The first free token goes: its row stays a tombstone, the later rows move up.
    g->setCurrentCell(0, 0);
    PaineisTokensVTT::GridTksCellClick(*form, 0);
    PaineisTokensVTT::BtnDelTkClick(*form);
    ASSERT_EQ(g->rowCount(), 2);
    EXPECT_EQ(g->item(0, 0)->text(), QStringLiteral("Mesa"));
    EXPECT_EQ(g->item(0, 3)->text(), QStringLiteral("2"));
    EXPECT_EQ(q("SELECT count(*) FROM campanha.tokens"), "4");
    EXPECT_EQ(q("SELECT count(*) FROM campanha.tokens WHERE NOME = '4p494d0'"), "1");
    // A player's reload keeps Mesa and Porta at their indexes.
    comoJogador();
    EstadoQuadro().tokens.Limpa();
    TokensQuadro::GetTokens(*form);
    ESPERA_QUE(!TokensQuadro::Carregando(), 10000);
    EXPECT_EQ(campo(2, ColToken::NOME), QStringLiteral("Mesa"));
    EXPECT_EQ(campo(3, ColToken::NOME), QStringLiteral("Porta"));
    // His copy deletes nothing, and says so.
    PaineisTokensVTT::BtnAddTokClick(*form);
    g->setCurrentCell(0, 0);
    alertas.clear();
    PaineisTokensVTT::BtnDelTkClick(*form);
    EXPECT_EQ(alertas, QStringList{QStringLiteral("O token não foi apagado.")});
    EXPECT_EQ(g->rowCount(), 2);
    comoMestre();
    // "Limpar" with its box: every free token listed goes.
    form->PToken->findChild<QCheckBox *>(QStringLiteral("ChkDelTk"))->setChecked(true);
    PaineisTokensVTT::BtnDelTksClick(*form);
    EXPECT_EQ(g->rowCount(), 0);
    EXPECT_EQ(q("SELECT count(*) FROM campanha.tokens WHERE TPINI LIKE 'Avulso%'"), "0");

    // Clearing every token.
    ASSERT_TRUE(PaineisTokensVTT::LimparTokens(*form));
    EXPECT_EQ(alertas.last(), QStringLiteral("Os jogadores foram Expulsos e os tokens foram apagados!"));
    EXPECT_EQ(EstadoQuadro().tokens.Tamanho(), 0);
    EXPECT_EQ(form->Itens().Acha(NomeQuadro::Token(lobo)), nullptr);
    EXPECT_EQ(q("SELECT count(*) FROM campanha.tokens"), "0");
}

// At 1366x768 in both themes: the menu and the players panel open inside the window for a
// token at each corner; the group and free-token panels and the link panel lie inside it,
// a long list scrolling.
TEST_F(MenuTokenVTTTest, MenusAndPanelsStayInsideTheWindowInBothThemes)
{
    form->resize(1366, 768);
    form->show();
    form->TShow->stop();
    form->PAguarde->hide();
    form->Fundo()->setRect(0, 0, 3000, 2000);
    QStringList nomes;
    for (int i = 0; i < 40; ++i)
        nomes << QStringLiteral("Goblin %1").arg(i);
    QList<int> tokens;
    for (const QString &n : nomes)
        tokens << novo(n, QStringLiteral("CRI_40_") + n.mid(7), n.mid(7));
    QGraphicsView *v = form->Vista();
    const QRect janela(form->mapToGlobal(QPoint(0, 0)), form->size());
    const QRect dentro(QPoint(0, 0), form->size());
    for (const int tema : {1, 2}) {
        Sessao().vTema = tema;
        Aparencia::Tema(form.get());
        const QPoint cantos[] = {{5, 5}, {v->viewport()->width() - 40, 5}, {5, v->viewport()->height() - 40},
                                 {v->viewport()->width() - 40, v->viewport()->height() - 40}};
        for (const QPoint &c : cantos) {
            const int t = tokens.first();
            TokensVisuais::Item(*form, t)->setPos(v->mapToScene(c));
            const QRect r = v->mapFromScene(TokensVisuais::Item(*form, t)->sceneBoundingRect()).boundingRect();
            MenuTokenVTT::Abre(*form, t, v->mapTo(form.get(), r.bottomRight()));
            QMenu *m = MenuTokenVTT::Aberto();
            ASSERT_NE(m, nullptr);
            EXPECT_TRUE(janela.contains(m->geometry())) << tema << " " << c.x() << "," << c.y();
            m->close();
            MenuTokenVTT::BtnVisivelClick(*form, t);
            EXPECT_TRUE(dentro.contains(form->PPlays->geometry())) << tema << " " << c.x() << "," << c.y();
            form->PPlays->hide();
        }
        PaineisTokensVTT::BtnGrupoClick(*form);
        EXPECT_TRUE(dentro.contains(form->PGrupo->geometry()));
        EXPECT_GT(PaineisTokensVTT::GridGrupo(*form)->verticalScrollBar()->maximum(), 0);
        PaineisTokensVTT::RBGrpChange(*form, 2);
        PaineisTokensVTT::BtnGrpWebClick(*form);
        EXPECT_TRUE(dentro.contains(form->PImput->geometry()));
        form->PImput->hide();
        PaineisTokensVTT::BtnAddTokClick(*form);
        EXPECT_TRUE(dentro.contains(form->PToken->geometry()));
        form->PToken->hide();
    }
    // The program's theme back as the other suites expect it.
    Sessao().vTema = TSessao{}.vTema;
    Aparencia::Tema(form.get());
}

// Pictures to look at (not a test): the master's token menu, the players panel, the group
// and free-token panels and an illustration balloon, in both themes at 1366x768.
TEST_F(MenuTokenVTTTest, DISABLED_Captura)
{
    form->resize(1366, 768);
    form->show();
    form->TShow->stop();
    form->PAguarde->hide();
    form->Fundo()->setRect(0, 0, 1400, 1000);
    form->Fundo()->setBrush(QColor(96, 120, 70));
    const int a = aria();
    const int t = novo(QStringLiteral("Dragão"), QStringLiteral("Avulso_1"), QStringLiteral("1"));
    campo(t, ColToken::ID_MON, QStringLiteral("0"));
    campo(t, ColToken::URL, Sessao().vServidor + QStringLiteral("/arquivos/Tokens/Dragoes/dragao-vermelho.png"));
    TokensVisuais::Item(*form, a)->setPos(200, 200);
    TokensVisuais::Item(*form, t)->setPos(400, 300);
    const auto foto = [this](const QString &nome, QWidget *extra = nullptr) {
        QImage img(form->size(), QImage::Format_ARGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        form->render(&p);
        if (extra)
            extra->render(&p, form->mapFromGlobal(extra->pos()));
        p.end();
        img.save(QStringLiteral("build/%1.png").arg(nome));
    };
    for (const int tema : {1, 2}) {
        Sessao().vTema = tema;
        Aparencia::Tema(form.get());
        MenuTokenVTT::Abre(*form, t, QPoint(450, 350));
        foto(QStringLiteral("menu-token-tema%1").arg(tema), MenuTokenVTT::Aberto());
        MenuTokenVTT::Aberto()->close();
        MenuTokenVTT::BtnVisivelClick(*form, t);
        foto(QStringLiteral("jogadores-tema%1").arg(tema));
        form->PPlays->hide();
        PaineisTokensVTT::BtnGrupoClick(*form);
        foto(QStringLiteral("grupo-tema%1").arg(tema));
        PaineisTokensVTT::BtnAddTokClick(*form);
        foto(QStringLiteral("avulsos-tema%1").arg(tema));
        form->PToken->hide();
        MenuTokenVTT::BtnImgClick(*form, t);
        ESPERA_QUE(Imagens::Carregador().EmCurso() == 0, 10000);
        foto(QStringLiteral("balao-tema%1").arg(tema));
    }
}
