// The token menu offscreen against a real tavro-server: the entries each viewer gets,
// targets for the dice form and their unmarking, the movement modes, joining and
// splitting groups with what they save and send.
#include "CopiaBancoRegras.h"
#include "Espera.h"
#include "JogoServidor.h"

#include "CarregaImagens.h"
#include "EntradaQuadro.h"
#include "EstadoQuadro.h"
#include "EstadoRolagem.h"
#include "FrmVTT.h"
#include "ItemToken.h"
#include "MapaVTT.h"
#include "MenuTokenVTT.h"
#include "Sessao.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <algorithm>
#include <QMenu>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class MenuTokenVTTTest : public test::WorldSuite<MenuTokenVTTTest> {
public:
    static inline const std::string kSettings;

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
