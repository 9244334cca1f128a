// The master's handles on the real board form against a real tavro-server: the alignment
// frame laid, moved and resized by its zones, a press on a layer object (the master moves
// it, a player pans), the text editor over a text, and the players' roll log switch.
#include "CopiaBancoRegras.h"
#include "JogoServidor.h"

#include "AlcasVTT.h"
#include "CacheImagens.h"
#include "CarregaImagens.h"
#include "EditorVTT.h"
#include "Espera.h"
#include "FrmVTT.h"
#include "ItemToken.h"
#include "LinhaEventosVTT.h"
#include "MapaVTT.h"
#include "Numeros.h"
#include "QuadroCanais.h"
#include "Sessao.h"
#include "Stores.h"
#include "TextosVTT.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSimpleTextItem>
#include <QLineEdit>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace {

class AlcasVTTTest : public test::WorldSuite<AlcasVTTTest> {
public:
    static inline const std::string kSettings;

protected:
    QTemporaryDir pasta;
    std::unique_ptr<TFrmVTT> form;
    QStringList alertas;
    std::string cmp;

    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        ASSERT_FALSE(CopiaBancoRegras(pasta).isEmpty());
        test::JogoNoServidor(pasta, *world);
        cmp = std::to_string(world->cmp);
        world->server.sql("DELETE FROM campanha.callback");
        world->server.sql("DELETE FROM campanha.tokens");
        const std::string doc = "[Geral]\r\nCena=Cena1\r\nOpen=True\r\nSeguranca=Marcador de Segurança\r\n\r\n"
                                "[Cena1]\r\nlink=/mapa.png\r\nGrade=30\r\nNota=" + std::string(200, 'x') +
                                "\r\n\r\n[TextosCena1]\r\nQTD=1\r\n1=|120|200|40|255|0|10|200|15|<b>x</b>|\r\n\r\n";
        world->server.sql("UPDATE campanha.campanha SET VTT = '" + doc + "' WHERE ID = " + cmp);
        EstadoQuadro() = TEstadoQuadro{};
        EstadoQuadro().vMapa[0][4] = 30;
        EstadoQuadro().vGrade = 30;
        form = std::make_unique<TFrmVTT>(std::make_unique<TPecasMapa>());
        form->alerta = [this](const QString &t) { alertas << t; };
        form->resize(1366, 728);
        form->Fundo()->setRect(0, 0, 2000, 1500);
        MapaVTT::SetObjetos(std::make_unique<AlcasVTT::TObjetosVTT>());
        TSessao &s = Sessao();
        s.vID_CMP = QString::fromStdString(cmp);
        s.FormReady = true;
        s.vMontando = false;
        s.vVTTAberto = true;
        como(world->tMestre, world->mestre, 0);
        ASSERT_TRUE(Uteis::LerVTT());
    }
    void TearDown() override
    {
        AlcasVTT::Habilita(*form);
        TextosVTT::Edicao().Reinicia();
        LinhaEventosVTT::Vizinhos() = {};
        MapaVTT::SetObjetos(nullptr);
        MapaVTT::Atual() = {};
        AlcasVTT::Vizinhos() = {};
        form.reset();
        EstadoQuadro() = TEstadoQuadro{};
        Sessao() = TSessao{};
        test::DesfazJogoNoServidor();
    }
    void como(const std::string &token, int64_t usuario, int64_t per)
    {
        TSessao &s = Sessao();
        s.vToken = QString::fromStdString(token);
        s.vID_USU = QString::number(usuario);
        s.vID_PER = per ? QString::number(per) : QString();
        s.vMestre = per == 0;
        s.vPDJ = per != 0;
        s.CallingFormName = per ? QStringLiteral("FrmFichas") : QStringLiteral("FrmINI");
        Uteis::RecriaModulo();
    }
    // A mouse event of the scene to an item, at a point of the item.
    void rato(QGraphicsItem *i, QEvent::Type tipo, const QPointF &local)
    {
        QGraphicsSceneMouseEvent e(tipo);
        e.setPos(local);
        e.setScenePos(i->mapToScene(local));
        e.setButton(Qt::LeftButton);
        e.setButtons(tipo == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::LeftButton);
        form->Cena()->sendEvent(i, &e);
    }
};

}

TEST_F(AlcasVTTTest, TheAlignmentFrameIsTenSquaresAndMovesOrResizesByItsZones)
{
    MapaVTT::Atual().config.grade = QStringLiteral("70");
    form->PConfig->show();
    form->Entrada().vModo = 4;
    form->Entrada().ImgFundoMouseDown(QPointF(120, 80), Qt::LeftButton);
    auto *a = dynamic_cast<QGraphicsRectItem *>(form->Itens().Acha(QStringLiteral("ImgAjuste")));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->rect().size(), QSizeF(700, 700));
    EXPECT_EQ(a->pos(), QPointF(120, 80));
    EXPECT_FALSE(form->PConfig->isVisible());
    ASSERT_EQ(alertas.size(), 1);
    EXPECT_TRUE(alertas[0].startsWith(QStringLiteral("Ajuste a imagem ao grid do Cenário\rProporção de 10 x 10 quadros")));

    const struct {
        const char *caso;
        QPointF press, move;
        QSizeF tamanho;
        QPointF pos;
    } casos[] = {
        {"the corner: both ways", {695, 695}, {725, 745}, {730, 750}, {120, 80}},
        {"the bottom edge: the height", {300, 745}, {330, 765}, {730, 770}, {120, 80}},
        {"the right edge: the width", {725, 300}, {705, 350}, {710, 770}, {120, 80}},
        {"inside: the frame moves", {300, 300}, {310, 320}, {710, 770}, {130, 100}},
    };
    for (const auto &c : casos) {
        rato(a, QEvent::GraphicsSceneMousePress, c.press);
        rato(a, QEvent::GraphicsSceneMouseMove, c.move);
        rato(a, QEvent::GraphicsSceneMouseRelease, c.move);
        EXPECT_EQ(a->rect().size(), c.tamanho) << c.caso;
        EXPECT_EQ(a->pos(), c.pos) << c.caso;
        EXPECT_EQ(EstadoQuadro().vArrasto, 0) << c.caso;
    }
    // Without a number in the grid field: ten squares of 10.
    MapaVTT::Atual().config.grade = QStringLiteral("x");
    AlcasVTT::PosicionaAjust(*form, 0, 0);
    EXPECT_EQ(a->rect().size(), QSizeF(100, 100));
}

TEST_F(AlcasVTTTest, APressOnALayerObjectMovesItForTheMasterAndPansForAPlayer)
{
    auto *n = new QGraphicsRectItem(0, 0, 60, 60, form->Fundo());
    n->setPos(300, 200);
    form->Itens().Registra(QStringLiteral("Nev3"), n);
    auto *fim = new QGraphicsRectItem(0, 0, 30, 30, form->Fundo());
    fim->setPos(500, 200);
    form->Itens().Registra(QStringLiteral("Fim3"), fim);
    TEstadoQuadro &q = EstadoQuadro();
    QStringList linhas;
    AlcasVTT::Vizinhos().SelecionaLinha = [&](int camada, int linha) { linhas << QStringLiteral("%1:%2").arg(camada).arg(linha); };

    // The master with the editor open: the fog's row, its offset kept, the piece disabled.
    form->PENP->show();
    form->CamadaEditor = 0;
    AlcasVTT::ObjetoMouseDown(*form, QStringLiteral("Nev3"), 3, QPointF(310, 215), QPointF(300, 200));
    EXPECT_EQ(q.vArrasto, 1);
    EXPECT_EQ(q.vLinha, 3);
    EXPECT_FLOAT_EQ(form->Entrada().vPressX, 10);
    EXPECT_FLOAT_EQ(form->Entrada().vPressY, 15);
    EXPECT_FALSE(n->isEnabled());
    EXPECT_FALSE(q.vMoveMapa);
    // The arrival marker of an event moves itself, the event's row selected all the same.
    form->CamadaEditor = 1;
    AlcasVTT::ObjetoMouseDown(*form, QStringLiteral("Fim3"), 3, QPointF(505, 205), QPointF(500, 200));
    EXPECT_EQ(q.vArrasto, 2);
    EXPECT_EQ(q.vLinha, 3);
    form->Entrada().ImgFundoMouseMove(QPointF(605, 305), Qt::LeftButton);
    EXPECT_EQ(fim->pos(), QPointF(600, 300));
    form->Entrada().ImgFundoMouseUp(QPointF(605, 305));
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("0:3"), QStringLiteral("1:3")}));

    // A player (or the master with the editor closed) pans from the pressed point.
    q.vArrasto = 0;
    form->PENP->hide();
    como(world->tJog1, world->jog1, world->per1);
    AlcasVTT::ObjetoMouseDown(*form, QStringLiteral("Nev3"), 3, QPointF(310, 215), QPointF(300, 200));
    EXPECT_EQ(q.vArrasto, 0);
    EXPECT_TRUE(q.vMoveMapa);
    EXPECT_FLOAT_EQ(form->Entrada().vPressX, 310);
    EXPECT_FLOAT_EQ(form->Entrada().vPressY, 215);
    form->Entrada().ImgFundoMouseUp(QPointF(310, 215));
    // Locked on his token, he does not even pan.
    q.vTrava = true;
    AlcasVTT::ObjetoMouseDown(*form, QStringLiteral("Nev3"), 3, QPointF(310, 215), QPointF(300, 200));
    EXPECT_FALSE(q.vMoveMapa);
    EXPECT_EQ(linhas.size(), 2);
    AlcasVTT::Vizinhos() = {};
}

// A piece that keeps its own name, as the map's layer shapes do.
struct TPecaNomeadaAlcas : QGraphicsRectItem {
    TPecaNomeadaAlcas(const QString &n, QGraphicsItem *pai) : QGraphicsRectItem(0, 0, 60, 60, pai), nome(n) {}
    QString nome;
};

// Picking a fog area's row builds the area again: the press goes on with the new piece,
// disabled until the release, and never reads the name of the one that went.
TEST_F(AlcasVTTTest, APressWhoseRowBuildsThePieceAgainHoldsTheNewPiece)
{
    auto *velha = new TPecaNomeadaAlcas(NomeQuadro::Nevoa(0), form->Fundo());
    form->Itens().Registra(velha->nome, velha);
    QGraphicsItem *nova = nullptr;
    AlcasVTT::Vizinhos().SelecionaLinha = [&](int, int linha) {
        const QString n = NomeQuadro::Nevoa(linha);
        delete form->Itens().Acha(n);
        nova = new TPecaNomeadaAlcas(n, form->Fundo());
        form->Itens().Registra(n, nova);
    };
    form->PENP->show();
    form->CamadaEditor = 0;
    AlcasVTT::ObjetoMouseDown(*form, velha->nome, 0, QPointF(10, 10), QPointF(0, 0));
    ASSERT_TRUE(nova);
    EXPECT_EQ(EstadoQuadro().vArrasto, 1);
    EXPECT_FALSE(nova->isEnabled());
    form->Entrada().ImgFundoMouseUp(QPointF(10, 10));
    EXPECT_TRUE(nova->isEnabled());
}

// Scene images move only while the editor shows the images; otherwise the press is the
// board's, which pans. The piece the press disabled takes presses again after the release.
TEST_F(AlcasVTTTest, AScenePictureMovesOnlyWithTheEditorOnTheImages)
{
    TEstadoQuadro &q = EstadoQuadro();
    for (int r = 0; r < 3; ++r) {
        q.GridImg.Adiciona();
        q.GridNevoas.Adiciona();
    }
    auto *img = new QGraphicsRectItem(0, 0, 60, 60, form->Fundo());
    img->setPos(300, 200);
    form->Itens().Registra(NomeQuadro::Imagem(2), img);
    auto *nev = new QGraphicsRectItem(0, 0, 60, 60, form->Fundo());
    nev->setPos(100, 100);
    form->Itens().Registra(NomeQuadro::Nevoa(2), nev);

    const struct {
        const char *caso;
        bool editor;
        int camada;
        bool move;
    } casos[] = {
        {"the editor on the images", true, 3, true},
        {"the editor on the fog", true, 0, false},
        {"the editor closed", false, 3, false},
    };
    for (const auto &c : casos) {
        img->setPos(300, 200);
        q.GridImg.SetCelula(2, ColImagem::X, QString());
        form->PENP->setVisible(c.editor);
        form->CamadaEditor = c.camada;
        MapaVTT::Objetos().ObjetoMouseDownEm(*form, NomeQuadro::Imagem(2), 2, QPointF(310, 215), QPointF(300, 200));
        EXPECT_EQ(q.vArrasto, c.move ? 1 : 0) << c.caso;
        EXPECT_EQ(q.vMoveMapa, !c.move) << c.caso;
        EXPECT_EQ(img->isEnabled(), !c.move) << c.caso;
        if (c.move) {
            EXPECT_EQ(q.vLinha, 2) << c.caso;
            form->Entrada().ImgFundoMouseMove(QPointF(400, 305), Qt::LeftButton);
            EXPECT_EQ(img->pos(), QPointF(390, 290)) << c.caso;
            EXPECT_EQ(q.GridImg.Celula(2, ColImagem::X), Uteis::FormatFloat2(390.f / 30)) << c.caso;
            // The boxes a save reads follow the drag.
            EXPECT_EQ(EditorVTT::Editor(*form)->EdtX->text(), QStringLiteral("390")) << c.caso;
            EXPECT_EQ(EditorVTT::Editor(*form)->EdtY->text(), QStringLiteral("290")) << c.caso;
            form->Entrada().ImgFundoMouseUp(QPointF(400, 305));
        } else {
            form->Entrada().FormMouseUp(QPointF(310, 215));
            EXPECT_EQ(img->pos(), QPointF(300, 200)) << c.caso;
        }
        EXPECT_EQ(nev->pos(), QPointF(100, 100)) << c.caso;
        EXPECT_TRUE(img->isEnabled()) << c.caso;
        EXPECT_EQ(q.vArrasto, 0) << c.caso;
        EXPECT_FALSE(q.vMoveMapa) << c.caso;
    }
}

// The light marker moves for the master while the lights panel shows; the release gives
// it back its presses.
TEST_F(AlcasVTTTest, TheLightMarkerMovesOnlyWhileTheLightsPanelShows)
{
    auto *luz = new QGraphicsRectItem(0, 0, 30, 30, form->Fundo());
    form->Itens().Registra(QStringLiteral("ImgLuz"), luz);
    TEstadoQuadro &q = EstadoQuadro();

    form->Pluz->hide();
    EXPECT_FALSE(AlcasVTT::ImgLuzMouseDown(*form, QPointF(15, 15), QPointF(0, 0)));
    EXPECT_EQ(q.vArrasto, 0);
    form->Pluz->show();
    como(world->tJog1, world->jog1, world->per1);
    EXPECT_FALSE(AlcasVTT::ImgLuzMouseDown(*form, QPointF(15, 15), QPointF(0, 0)));
    EXPECT_TRUE(luz->isEnabled());

    como(world->tMestre, world->mestre, 0);
    q.vModo = 9;
    ASSERT_TRUE(AlcasVTT::ImgLuzMouseDown(*form, QPointF(15, 12), QPointF(0, 0)));
    EXPECT_EQ(q.vArrasto, 4);
    EXPECT_EQ(q.vModo, 0);
    EXPECT_FALSE(luz->isEnabled());
    form->Entrada().ImgFundoMouseMove(QPointF(105, 72), Qt::LeftButton);
    EXPECT_EQ(luz->pos(), QPointF(90, 60));
    form->Entrada().ImgFundoMouseUp(QPointF(105, 72));
    EXPECT_TRUE(luz->isEnabled());
    EXPECT_EQ(q.vArrasto, 0);
}

// An event's row picked: the events editor fills its boxes while the board is busy, the
// grid shows the row, and its area and arrival marker come in front and take presses.
TEST_F(AlcasVTTTest, PickingAnEventsRowBringsItsAreaAndMarkerForward)
{
    TEstadoQuadro &q = EstadoQuadro();
    for (int r = 0; r < 2; ++r)
        q.GridEventos.Adiciona();
    q.GridEventos.SetCelula(1, ColEvento::Dados2, QStringLiteral("12"));
    auto *grade = form->PENP->findChild<QTableWidget *>(QStringLiteral("GridEventos"));
    ASSERT_TRUE(grade);
    grade->setColumnCount(6);
    grade->setRowCount(2);
    for (const QString &nome : {NomeQuadro::Evento(0), NomeQuadro::Evento(1), NomeQuadro::Chegada(0), NomeQuadro::Chegada(1)}) {
        auto *i = new QGraphicsRectItem(0, 0, 30, 30, form->Fundo());
        i->setZValue(nome.endsWith(QLatin1Char('0')) ? 5 : 1);
        i->setEnabled(false);
        form->Itens().Registra(nome, i);
    }
    form->PENP->show();
    form->CamadaEditor = 1;
    QStringList preenchidas;
    LinhaEventosVTT::Vizinhos().PreencheCaixas = [&](TFrmVTT &, int linha) {
        preenchidas << QStringLiteral("%1:%2").arg(linha).arg(Sessao().vMontando);
    };

    LinhaEventosVTT::GridEventosCellClick(*form, 1);
    EXPECT_EQ(q.vLinha, 1);
    EXPECT_EQ(preenchidas, QStringList{QStringLiteral("1:1")});
    EXPECT_FALSE(Sessao().vMontando);
    EXPECT_EQ(grade->currentRow(), 1);
    for (const QString &k : {QStringLiteral("Evn"), QStringLiteral("Fim")}) {
        QGraphicsItem *um = form->Itens().Acha(k + QLatin1Char('1')), *zero = form->Itens().Acha(k + QLatin1Char('0'));
        EXPECT_TRUE(um->isEnabled()) << k.toStdString();
        EXPECT_GT(um->zValue(), zero->zValue()) << k.toStdString();
        EXPECT_FALSE(zero->isEnabled()) << k.toStdString();
    }
    // Beside the editor, the players who met it.
    EXPECT_TRUE(form->PPlays->isVisibleTo(form.get()));

    // No row: the alert, and nothing picked; past the grid: nothing at all.
    LinhaEventosVTT::GridEventosCellClick(*form, -1);
    LinhaEventosVTT::GridEventosCellClick(*form, 2);
    EXPECT_EQ(alertas, QStringList{QStringLiteral("Adicione um Evento")});
    EXPECT_EQ(q.vLinha, 1);
    EXPECT_EQ(preenchidas.size(), 1);
    LinhaEventosVTT::Vizinhos() = {};
}

TEST_F(AlcasVTTTest, TheTextEditorOpensOverItsTextAt100PercentOnly)
{
    form->show();
    form->TShow->stop();
    form->PAguarde->hide();
    auto *t = new QGraphicsSimpleTextItem(QStringLiteral("<b>x</b>"), form->Fundo());
    t->setPos(120, 200);
    form->Itens().Registra(NomeQuadro::Texto(1), t);

    // The zoom list's entry alone: the editor reads it.
    const QSignalBlocker quieto(form->CmbZoom);
    form->CmbZoom->setCurrentText(QStringLiteral("150%"));
    AlcasVTT::Editar(*form, 1);
    EXPECT_EQ(alertas, QStringList{QStringLiteral("Não é possível Editar textos com o Zoom diferente de 100%")});
    EXPECT_FALSE(form->PTextos->isVisible());

    form->CmbZoom->setCurrentText(QStringLiteral("100%"));
    EstadoQuadro().vGrade = 30;
    // A new text under a number whose row was left behind keeps what the fields hold.
    TextosVTT::Edicao().Reinicia();
    ASSERT_TRUE(TextosVTT::Edicao().Arma(true).isEmpty());
    auto *edt = form->PTextos->findChild<QLineEdit *>(QStringLiteral("EdtTexto"));
    ASSERT_TRUE(edt);
    edt->setText(QStringLiteral("Porta"));
    AlcasVTT::Editar(*form, 1);
    ASSERT_TRUE(form->PTextos->isVisible());
    EXPECT_EQ(edt->text(), QStringLiteral("Porta"));
    // The text's handle pressed (the texts button's tag 2): its stored row fills them.
    ASSERT_TRUE(TextosVTT::Edicao().Pressiona(1, true));
    AlcasVTT::Editar(*form, 1);
    EXPECT_EQ(edt->text(), QStringLiteral("<b>x</b>"));
    EXPECT_EQ(form->PTextos->findChild<QComboBox *>(QStringLiteral("CmbTxtSz"))->currentText(), QStringLiteral("40"));
    EXPECT_EQ(form->PTextos->findChild<QLineEdit *>(QStringLiteral("EdtTxtRot"))->text(), QStringLiteral("15"));
    auto *cor = form->PTextos->findChild<QComboBox *>(QStringLiteral("CmbTxtCor"));
    ASSERT_TRUE(cor);
    EXPECT_EQ(QColor::fromRgba(cor->currentData().toUInt()), QColor(255, 0, 10, 200));
    // 56 px above the text, inside the form.
    const QPointF mapa = form->LadoEntrada().PosicaoMapa();
    EXPECT_EQ(form->PTextos->y(), int(200 - 56 + mapa.y()));
    EXPECT_TRUE(form->rect().contains(form->PTextos->geometry())) << form->PTextos->geometry().x();
}

TEST_F(AlcasVTTTest, ThePlayersRollLogSwitch)
{
    const QString p1 = QString::number(world->per1);
    TNovoToken n;
    n.Nome = QStringLiteral("Aria");
    n.TPINI = QStringLiteral("PDJ_") + p1;
    n.ALI = QStringLiteral("PDJ");
    n.ID_PER = p1;
    n.Ver = QStringLiteral("S");
    form->CriaToken(n);
    const auto verlog = [&](const char *v) {
        return world->server.scalar("SELECT count(*) FROM campanha.callback WHERE COMANDO = '|VTT|VERLOG|" + std::string(v) +
                                    "|' AND ID_DEST = " + p1.toStdString());
    };
    const auto guardado = [&] { return world->server.scalar("SELECT VTT FROM campanha.campanha WHERE ID = " + cmp); };

    // Closed to the players, or not from the tracker: nothing sent or stored.
    Sessao().vVTTAberto = false;
    AlcasVTT::ChkLogsChange(*form, true);
    Sessao().vVTTAberto = true;
    Sessao().CallingFormName = QStringLiteral("FrmCampanha");
    AlcasVTT::ChkLogsChange(*form, true);
    EXPECT_EQ(verlog("TRUE"), "0");
    EXPECT_EQ(guardado().find("VerLog"), std::string::npos);

    Sessao().CallingFormName = QStringLiteral("FrmINI");
    AlcasVTT::ChkLogsChange(*form, true);
    EXPECT_EQ(verlog("TRUE"), "1");
    EXPECT_NE(guardado().find("VerLog=True"), std::string::npos);
    AlcasVTT::ChkLogsChange(*form, false);
    EXPECT_EQ(verlog("FALSE"), "1");
    EXPECT_NE(guardado().find("VerLog=False"), std::string::npos);

    // On the player's board the command shows the log panel, and hides it again.
    como(world->tJog1, world->jog1, world->per1);
    TQuadroJogadorVTT jogador(*form);
    jogador.SetVerLog(true);
    if (!jogador.LogVisivel())
        jogador.BtnLogsClick();
    EXPECT_FALSE(form->PLog->isHidden());
    jogador.SetVerLog(false);
    if (jogador.LogVisivel() || !form->PLog->isHidden())
        jogador.BtnLogsClick();
    EXPECT_TRUE(form->PLog->isHidden());
}

// A picture of the alignment frame being resized by its corner (not a test), in both
// themes. TAVRO_CAPTURA names the folder.
TEST_F(AlcasVTTTest, DISABLED_Captura)
{
    const QString destino = qEnvironmentVariable("TAVRO_CAPTURA");
    if (destino.isEmpty())
        GTEST_SKIP() << "TAVRO_CAPTURA not set";
    QDir().mkpath(destino);
    for (int tema : {1, 2}) {
        Sessao().vTema = tema;
        form = std::make_unique<TFrmVTT>(std::make_unique<TPecasMapa>());
        form->alerta = [](const QString &) {};
        form->resize(1366, 728);
        form->show();
        form->TShow->stop();
        form->PAguarde->hide();
        form->Fundo()->setRect(0, 0, 1300, 700);
        form->Fundo()->setBrush(QColor(96, 120, 70));
        form->Fundo()->show();
        Sessao().FormReady = true;
        MapaVTT::Atual().config.grade = QStringLiteral("40");
        AlcasVTT::PosicionaAjust(*form, 100, 60);
        auto *a = dynamic_cast<QGraphicsRectItem *>(form->Itens().Acha(QStringLiteral("ImgAjuste")));
        ASSERT_TRUE(a);
        rato(a, QEvent::GraphicsSceneMousePress, QPointF(395, 395));
        rato(a, QEvent::GraphicsSceneMouseMove, QPointF(455, 425));
        QApplication::processEvents();
        EXPECT_TRUE(form->grab().save(QStringLiteral("%1/ajuste-tema%2.png").arg(destino).arg(tema)));
        rato(a, QEvent::GraphicsSceneMouseRelease, QPointF(455, 425));
    }
}
