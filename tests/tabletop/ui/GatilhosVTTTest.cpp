// A player's token dragged through the board's real input against a real tavro-server:
// a quick drag stops at a thin wall, opens the fog it crosses with its group (each
// player's key saved alone, so two players and the master's edit all survive), triggers a
// trap it jumps once, and a fog hides or shows the creatures under it.
#include "CopiaBancoRegras.h"
#include "JogoServidor.h"

#include "Aparencia.h"
#include "CacheImagens.h"
#include "ComandosQuadro.h"
#include "Documento.h"
#include "EditorEventosVTT.h"
#include "EditorVTT.h"
#include "EventosVTT.h"
#include "LinhaEventosVTT.h"
#include "VizinhosRolagem.h"
#include "CarregaImagens.h"
#include "Espera.h"
#include "FrmVTT.h"
#include "GatilhosVTT.h"
#include "ItemToken.h"
#include "LogVTT.h"
#include "MapaVTT.h"
#include "AreasVTT.h"
#include "MarcasVTT.h"
#include "MenuTokenVTT.h"
#include "Sessao.h"
#include "Stores.h"

#include <QGraphicsRectItem>
#include <QCheckBox>
#include <QDir>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace {

class GatilhosVTTTest : public test::WorldSuite<GatilhosVTTTest> {
public:
    static inline const std::string kSettings;

protected:
    QTemporaryDir pasta;
    std::unique_ptr<TFrmVTT> form;
    QStringList alertas, listados;
    std::string cmp;

    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        ASSERT_FALSE(CopiaBancoRegras(pasta).isEmpty());
        test::JogoNoServidor(pasta, *world);
        cmp = std::to_string(world->cmp);
        // As the start-up sets it: picking an event's row fills the editor's inputs.
        LinhaEventosVTT::Vizinhos().PreencheCaixas = &EventosVTT::PreencheCaixas;
        for (const char *t : {"tokens", "callback"})
            world->server.sql(std::string("DELETE FROM campanha.") + t);
        // Long enough for the save guard's 200 characters.
        const std::string doc = "[Geral]\r\nCena=Cena1\r\nOpen=True\r\nSeguranca=Marcador de Segurança\r\n\r\n"
                                "[Cena1]\r\nlink=/mapa.png\r\nWidth=1000\r\nHeigth=1000\r\nGrade=30\r\nNota=" +
                                std::string(200, 'x') + "\r\n\r\n[FogCena1]\r\nQTD=0\r\n\r\n";
        world->server.sql("UPDATE campanha.campanha SET VTT = '" + doc + "' WHERE ID = " + cmp);
        EstadoQuadro() = TEstadoQuadro{};
        EstadoQuadro().vMapa[0][4] = 30;
        EstadoQuadro().vGrade = 30;
        TokensVisuais::Especies().clear();
        GatilhosVTT::Abertas().clear();
        GatilhosVTT::ParedesMudaram();
        form = std::make_unique<TFrmVTT>(std::make_unique<TPecasMapa>());
        form->alerta = [this](const QString &t) { alertas << t; };
        form->Fundo()->setRect(0, 0, 1000, 1000);
        MarcasVTT::Vizinhos().ListarINI = [this](const QString &grid, const QString &ver) { listados << grid + "=" + ver; };
        TSessao &s = Sessao();
        // Config.ini of a loading board goes to the test's folder.
        s.vPasta = pasta.path() + QLatin1Char('/');
        s.vID_CMP = QString::fromStdString(cmp);
        s.FormReady = true;
        s.vMontando = false;
        s.vVTTAberto = true;
        como(world->tMestre, world->mestre, 0);
    }
    void TearDown() override
    {
        ESPERA_QUE(TokensVisuais::Pendentes() == 0 && Imagens::Carregador().EmCurso() == 0 &&
                       CacheImagens().Gravando() == 0,
                   10000);
        LinhaEventosVTT::Vizinhos() = {};
        MarcasVTT::Vizinhos() = {};
        TokensVisuais::Pixmaps().clear();
        form.reset();
        EstadoQuadro() = TEstadoQuadro{};
        Sessao() = TSessao{};
        test::DesfazJogoNoServidor();
    }
    // The master (per 0) or a player signed in; the board's document read as he reads it.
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
    int novo(const QString &nome, const QString &tpini, const QString &ali, const QString &controle, QPointF em)
    {
        TNovoToken n;
        n.Nome = nome;
        n.TPINI = tpini;
        n.ALI = ali;
        n.ID_PER = ali == QLatin1String("PDJ") ? tpini.mid(4) : QString();
        n.ID_MON = QStringLiteral("40");
        n.ESPACO = QStringLiteral("1,5");
        n.PV = QStringLiteral("10/10");
        n.GRD = QStringLiteral("G") + nome;
        n.CNT = controle;
        n.Ver = QStringLiteral("S");
        const int t = form->CriaToken(n);
        EstadoQuadro().tokens.SetCampo(t, ColToken::CONTROLE, controle);
        EstadoQuadro().tokens.GravaToken(t);
        form->LadoEntrada().MoveToken(t, em);
        return t;
    }
    static void nevoa(int id, float l, float r, float t, float b, float grupo, float autoVer = 0)
    {
        EstadoQuadro().vNevoas.append({float(id), l, r, t, b, grupo, 0, autoVer});
    }
    // A drag of token t pressed at its centre, through the pointer points given.
    void arrasta(int t, const QList<QPointF> &pontos)
    {
        const QRectF r = form->LadoEntrada().Token(t);
        form->Entrada().Move(r.x(), r.y(), t, 2);
        form->Entrada().Tok00MouseDown(t, QPointF(r.width() / 2, r.height() / 2), Qt::LeftButton);
        for (const QPointF &p : pontos)
            form->Entrada().ImgFundoMouseMove(p, Qt::LeftButton);
    }
    std::string vtt() const { return world->server.scalar("SELECT VTT FROM campanha.campanha WHERE ID = " + cmp); }
};

}

TEST_F(GatilhosVTTTest, AQuickDragStopsAtAThinWallAndItsTokenGoesBack)
{
    como(world->tJog1, world->jog1, world->per1);
    const int t = novo(QStringLiteral("Aria"), QStringLiteral("PDJ_") + QString::number(world->per1), QStringLiteral("PDJ"),
                       QString::number(world->per1), QPointF(60, 30));
    TGradeCamada &paredes = EstadoQuadro().GridParedes;
    const int l = paredes.Adiciona();
    for (const auto &[c, v] : {std::pair{ColParede::Largura, "0,0333"}, std::pair{ColParede::Altura, "10"},
                               std::pair{ColParede::X, "8"}, std::pair{ColParede::Y, "0"}, std::pair{ColParede::Rotacao, "0"}})
        paredes.SetCelula(l, c, QString::fromLatin1(v));
    GatilhosVTT::ParedesMudaram();
    // One sample before the wall (x 240 px), the next far past it.
    arrasta(t, {QPointF(100, 45), QPointF(400, 45)});
    EXPECT_FALSE(EstadoQuadro().vMoveToken);
    EXPECT_EQ(form->LadoEntrada().Token(t).topLeft(), QPointF(60, 30));
    // The wall stops no light: the light list is not its business, and nothing was sent.
    EXPECT_EQ(world->server.scalar("SELECT count(*) FROM campanha.callback WHERE COMANDO LIKE '|VTT|EVEN|%'"), "0");
}

// After a wall, the token sits snapped where it last stood, its place stored and sent to
// the master; the release gives every token the pointer back, so the next press drags.
TEST_F(GatilhosVTTTest, AfterAWallTheTokenIsSnappedSharedAndEveryTokenCanBePressedAgain)
{
    const QString p1 = QString::number(world->per1);
    como(world->tJog1, world->jog1, world->per1);
    const int t = novo(QStringLiteral("Aria"), "PDJ_" + p1, QStringLiteral("PDJ"), p1, QPointF(60, 30));
    const int orc = novo(QStringLiteral("Orc"), QStringLiteral("CRI_40_1"), QStringLiteral("CRI"), QString(), QPointF(600, 600));
    TGradeCamada &paredes = EstadoQuadro().GridParedes;
    const int l = paredes.Adiciona();
    for (const auto &[c, v] : {std::pair{ColParede::Largura, "0,0333"}, std::pair{ColParede::Altura, "10"},
                               std::pair{ColParede::X, "8"}, std::pair{ColParede::Y, "0"}, std::pair{ColParede::Rotacao, "0"}})
        paredes.SetCelula(l, c, QString::fromLatin1(v));
    GatilhosVTT::ParedesMudaram();
    world->server.sql("DELETE FROM campanha.callback");
    // The second sample is the trail's last point, off the grid (x 115 px); the third
    // crosses the wall at x 240.
    arrasta(t, {QPointF(100, 45), QPointF(130, 45), QPointF(400, 45)});
    EXPECT_FALSE(EstadoQuadro().vMoveToken);
    EXPECT_EQ(form->LadoEntrada().Token(t).topLeft(), QPointF(120, 30));
    EXPECT_EQ(EstadoQuadro().tokens.Linha(t).value(ColToken::PX), QStringLiteral("4,00"));
    EXPECT_EQ(EstadoQuadro().tokens.Linha(t).value(ColToken::PY), QStringLiteral("1,00"));
    EXPECT_EQ(world->server.scalar("SELECT count(*) FROM campanha.callback WHERE DEST = 'MST' AND COMANDO LIKE '|VTT|POS|" +
                                   std::to_string(t) + "|4,00|1,00|%'"),
              "1");
    form->Entrada().ImgFundoMouseUp(QPointF(400, 45));
    for (const int i : {t, orc})
        EXPECT_TRUE(TokensVisuais::Item(*form, i)->isEnabled()) << i;
    // Nothing moves it after the release; the next drag does.
    EXPECT_EQ(form->LadoEntrada().Token(t).topLeft(), QPointF(120, 30));
    arrasta(t, {QPointF(150, 75)});
    EXPECT_TRUE(EstadoQuadro().vMoveToken);
    EXPECT_EQ(form->LadoEntrada().Token(t).topLeft(), QPointF(135, 60));
}

// Every way an event ends a drag leaves the token snapped, its PX/PY stored and its place
// sent to the master: a message where it stood, a portal at its landing (which counts no
// movement for the jump), a trap before the trap.
TEST_F(GatilhosVTTTest, EveryEventEndsTheDragWithTheTokenSnappedStoredAndShared)
{
    const QString p1 = QString::number(world->per1);
    struct Caso {
        const char *tipo, *dados;
        QPointF fim;
        const char *px, *py, *mov;
    };
    const Caso casos[] = {
        {"0", "", QPointF(120, 30), "4,00", "1,00", "Mov.(N)   3,00 m"},
        {"2", "10;4;", QPointF(300, 120), "10,00", "4,00", "Mov.(A)   0,00 m"},
        {"1", "", QPointF(120, 30), "4,00", "1,00", "Mov.(N)   3,00 m"},
    };
    como(world->tJog1, world->jog1, world->per1);
    const int t = novo(QStringLiteral("Aria"), "PDJ_" + p1, QStringLiteral("PDJ"), p1, QPointF(60, 30));
    EstadoQuadro().tokens.SetCampo(t, ColToken::DESLOCA, QStringLiteral("T"));
    EstadoQuadro().tokens.SetCampo(t, ColToken::TERRA, QStringLiteral("9"));
    for (const Caso &k : casos) {
        EstadoQuadro().GridEventos.Limpa();
        EstadoQuadro().vEventos.clear();
        EstadoQuadro().vTrilha.Limpa();
        EstadoQuadro().tokens.SetCampo(t, ColToken::CONTROLE, p1);
        form->LadoEntrada().MoveToken(t, QPointF(60, 30));
        TGradeCamada &eventos = EstadoQuadro().GridEventos;
        const int e = eventos.Adiciona();
        eventos.SetCelula(e, ColEvento::Estado, QStringLiteral("Ativo"));
        eventos.SetCelula(e, ColEvento::Tipo, QString::fromLatin1(k.tipo));
        eventos.SetCelula(e, ColEvento::Desativa, QStringLiteral("0"));
        eventos.SetCelula(e, ColEvento::Alerta, QStringLiteral("2"));
        eventos.SetCelula(e, ColEvento::Mensagem, QStringLiteral("Algo acontece"));
        eventos.SetCelula(e, ColEvento::Som, QStringLiteral("Nenhum"));
        eventos.SetCelula(e, ColEvento::Dados1, QString::fromLatin1(k.dados));
        EstadoQuadro().vEventos.append({5, 5.5f, 0, 3});
        world->server.sql("DELETE FROM campanha.callback");
        arrasta(t, {QPointF(100, 45), QPointF(130, 45), QPointF(300, 45)});
        form->Entrada().ImgFundoMouseUp(QPointF(300, 45));
        EXPECT_FALSE(form->TAjusta->isActive()) << k.tipo << ": the release snaps nothing more";
        EXPECT_EQ(form->LadoEntrada().Token(t).topLeft(), k.fim) << k.tipo;
        const QStringList l = EstadoQuadro().tokens.Linha(t);
        EXPECT_EQ(l.value(ColToken::PX), QString::fromLatin1(k.px)) << k.tipo;
        EXPECT_EQ(l.value(ColToken::PY), QString::fromLatin1(k.py)) << k.tipo;
        EXPECT_EQ(form->EdtMov->text(), QString::fromLatin1(k.mov)) << k.tipo;
        EXPECT_EQ(world->server.scalar("SELECT count(*) FROM campanha.callback WHERE DEST = 'MST' AND COMANDO LIKE '|VTT|POS|" +
                                       std::to_string(t) + "|" + k.px + "|" + k.py + "|%'"),
                  "1")
            << k.tipo;
        EXPECT_TRUE(TokensVisuais::Item(*form, t)->isEnabled()) << k.tipo;
    }
}

// A player's board closed and opened again: the counts start from zero with one anchor per
// token (the load's own placing is no movement), a four-square drag reads 6 m, and none of
// the last showing's overlays (movement circle, ruler, area template, turning handle) is
// left on the board.
TEST_F(GatilhosVTTTest, AReopenedBoardCountsFromZeroAndShowsNoOverlayOfTheLastShowing)
{
    const QString p1 = QString::number(world->per1), chave = "PDJ_" + p1;
    const int t0 = novo(QStringLiteral("Aria"), chave, QStringLiteral("PDJ"), p1, QPointF(60, 30));
    TTokensVTT &tk = EstadoQuadro().tokens;
    for (const auto &[c, v] : {std::pair{ColToken::PX, "2,00"}, std::pair{ColToken::PY, "1,00"},
                               std::pair{ColToken::DESLOCA, "T"}, std::pair{ColToken::TERRA, "9"}})
        tk.SetCampo(t0, c, QString::fromLatin1(v));
    tk.GravaToken(t0);
    como(world->tJog1, world->jog1, world->per1);
    form->resize(1366, 768);
    const auto abre = [&] {
        form->show();
        ESPERA_QUE(form->Estagio() > CarregaCena::UltimoEstagio || form->Falhou(), 10000);
        ASSERT_FALSE(form->Falhou()) << form->lblStatus->text().toStdString();
    };
    const auto pontos = [&](int t) {
        int n = 0;
        for (const Movimento::TPonto &p : EstadoQuadro().vTrilha.Pontos())
            n += std::lround(p.token) == t;
        return n;
    };
    const auto quatroQuadros = [&](int t) {
        const QRectF r = form->LadoEntrada().Token(t);
        form->Entrada().Tok00MouseDown(t, QPointF(15, 15), Qt::LeftButton);
        for (int i = 1; i <= 4; ++i)
            form->Entrada().ImgFundoMouseMove(r.topLeft() + QPointF(15 + 30 * i, 15), Qt::LeftButton);
        form->Entrada().ImgFundoMouseUp(r.topLeft() + QPointF(135, 15));
        ASSERT_TRUE(form->TAjusta->isActive());
        form->Entrada().TAjustaTimer();
    };
    for (int vez = 0; vez < 2; ++vez) {
        abre();
        const int t = tk.GetToken(chave, QString());
        ASSERT_GE(t, 0) << vez;
        for (const char *n : {"Desloca", "Regua", "ImgArea", "LayRot", "BtnRota"})
            if (QGraphicsItem *i = form->Itens().Acha(QString::fromLatin1(n)))
                EXPECT_FALSE(i->isVisible()) << n << " at showing " << vez;
        EXPECT_EQ(pontos(t), 1) << vez;
        // The character's own speed came with the load; this one walks 9 m.
        tk.SetCampo(t, ColToken::TERRA, QStringLiteral("9"));
        tk.SetCampo(t, ColToken::DESLOCA, QStringLiteral("T"));
        EXPECT_TRUE(form->Entrada().ContaMov(t));
        EXPECT_EQ(form->EdtMov->text(), QStringLiteral("Mov.(A)   0,00 m")) << vez;
        quatroQuadros(t);
        EXPECT_EQ(form->EdtMov->text(), QStringLiteral("Mov.(N)   6,00 m")) << vez;
        // Overlays left standing when the board closes: the movement circle of a press, the
        // area template, the turning handle, the ruler started on the token.
        form->Entrada().Tok00MouseDown(t, QPointF(15, 15), Qt::LeftButton);
        form->Entrada().ImgFundoMouseUp(form->LadoEntrada().Token(t).center());
        form->TAjusta->stop();
        AreasVTT::BtnAreaClick(*form);
        AreasVTT::BtnAreaAplicaClick(*form);
        MenuTokenVTT::BtnRotacinaClick(*form, t);
        EXPECT_TRUE(MenuTokenVTT::GiroVisivel(*form));
        AreasVTT::BtnMedirClick(*form);
        form->Entrada().Tok00MouseDown(t, QPointF(15, 15), Qt::LeftButton);
        form->Entrada().ImgFundoMouseMove(form->LadoEntrada().Token(t).center() + QPointF(0, 90), Qt::LeftButton);
        for (const char *n : {"Desloca", "Regua", "ImgArea"})
            EXPECT_TRUE(form->Itens().Acha(QString::fromLatin1(n)) && form->Itens().Acha(QString::fromLatin1(n))->isVisible())
                << n;
        form->BtnCloseClick();
    }
}

TEST_F(GatilhosVTTTest, OpeningFogSavesOnlyEachPlayersOwnKeySoNothingIsLost)
{
    const QString p1 = QString::number(world->per1), p2 = QString::number(world->per2);
    como(world->tJog1, world->jog1, world->per1);
    ASSERT_TRUE(Uteis::LerVTT());
    nevoa(0, 200, 250, 0, 100, 3);
    nevoa(1, 600, 650, 0, 100, 5);
    nevoa(2, 700, 750, 0, 100, 3);
    const int aria = novo(QStringLiteral("Aria"), "PDJ_" + p1, QStringLiteral("PDJ"), p1, QPointF(60, 30));
    const int bran = novo(QStringLiteral("Bran"), "PDJ_" + p2, QStringLiteral("PDJ"), p2, QPointF(60, 300));

    // A token the player does not control opens nothing.
    arrasta(bran, {QPointF(100, 315), QPointF(300, 50)});
    form->Entrada().ImgFundoMouseUp(QPointF(300, 50));
    EXPECT_EQ(EstadoQuadro().vNevoas[0][6], 0);

    // Jumping over fog 0 opens it and fog 2 of its group, in ascending order.
    arrasta(aria, {QPointF(100, 45), QPointF(300, 45)});
    form->Entrada().ImgFundoMouseUp(QPointF(300, 45));
    EXPECT_EQ(EstadoQuadro().vNevoas[0][6], 1);
    EXPECT_EQ(EstadoQuadro().vNevoas[2][6], 1);
    EXPECT_EQ(EstadoQuadro().vNevoas[1][6], 0);
    EXPECT_EQ(GatilhosVTT::Abertas(), QStringLiteral("0,2"));
    EXPECT_NE(vtt().find("[FOpenCena1]"), std::string::npos) << vtt();
    EXPECT_NE(vtt().find(p1.toStdString() + "=0,2"), std::string::npos) << vtt();

    // Meanwhile the master edits the fog; then the second player, whose copy read the
    // document before, opens fog 1: all three survive.
    world->as(world->tMestre)->ok("AlterarDocumento", {"VTT", cmp, {"G", "FogCena1", "QTD", "3"}});
    como(world->tJog2, world->jog2, world->per2);
    EstadoQuadro().tokens.SetCampo(bran, ColToken::CONTROLE, p2);
    arrasta(bran, {QPointF(500, 315), QPointF(620, 50)});
    const std::string depois = vtt();
    EXPECT_NE(depois.find(p1.toStdString() + "=0,2"), std::string::npos) << depois;
    EXPECT_NE(depois.find(p2.toStdString() + "=1"), std::string::npos) << depois;
    EXPECT_NE(depois.find("QTD=3"), std::string::npos) << depois;
    EXPECT_TRUE(alertas.isEmpty()) << alertas.join('\n').toStdString();
}

// A move undone: the fogs the turn opened cover the map again for that player, his own
// key loses them (an earlier opening of the same turn too) and the master's edit made
// meanwhile survives the save.
TEST_F(GatilhosVTTTest, UndoingAMoveClosesItsFogsAndWritesOnlyThePlayersKey)
{
    const QString p1 = QString::number(world->per1);
    como(world->tJog1, world->jog1, world->per1);
    ASSERT_TRUE(Uteis::LerVTT());
    nevoa(0, 200, 250, 0, 100, 3);
    nevoa(1, 600, 650, 0, 100, 5);
    nevoa(2, 700, 750, 0, 100, 3);
    const int aria = novo(QStringLiteral("Aria"), "PDJ_" + p1, QStringLiteral("PDJ"), p1, QPointF(60, 30));
    arrasta(aria, {QPointF(100, 45), QPointF(300, 45)});
    form->Entrada().ImgFundoMouseUp(QPointF(300, 45));
    ASSERT_EQ(GatilhosVTT::Abertas(), QStringLiteral("0,2"));
    ASSERT_NE(vtt().find(p1.toStdString() + "=0,2"), std::string::npos) << vtt();
    world->as(world->tMestre)->ok("AlterarDocumento", {"VTT", cmp, {"G", "FogCena1", "QTD", "3"}});

    GatilhosVTT::FechaAbertas(*form);
    EXPECT_EQ(EstadoQuadro().vNevoas[0][6], 0);
    EXPECT_EQ(EstadoQuadro().vNevoas[2][6], 0);
    EXPECT_TRUE(GatilhosVTT::Abertas().isEmpty());
    for (int j : {0, 2})
        if (QGraphicsItem *n = form->Itens().Acha(NomeQuadro::Nevoa(j)))
            EXPECT_TRUE(n->isVisible()) << j;
    const std::string depois = vtt();
    EXPECT_EQ(depois.find(p1.toStdString() + "=0,2"), std::string::npos) << depois;
    EXPECT_NE(depois.find("QTD=3"), std::string::npos) << depois;
    EXPECT_TRUE(alertas.isEmpty()) << alertas.join('\n').toStdString();
    // Nothing opened: nothing written.
    const std::string antes = vtt();
    GatilhosVTT::FechaAbertas(*form);
    EXPECT_EQ(vtt(), antes);
}

TEST_F(GatilhosVTTTest, ATrapJumpedBetweenTwoSamplesTriggersOnce)
{
    const QString p1 = QString::number(world->per1);
    como(world->tJog1, world->jog1, world->per1);
    const int aria = novo(QStringLiteral("Aria"), "PDJ_" + p1, QStringLiteral("PDJ"), p1, QPointF(60, 30));
    novo(QStringLiteral("Orc"), QStringLiteral("CRI_40_1"), QStringLiteral("CRI"), QString(), QPointF(900, 900));
    TGradeCamada &eventos = EstadoQuadro().GridEventos;
    const int e = eventos.Adiciona();
    eventos.SetCelula(e, ColEvento::Estado, QStringLiteral("Ativo"));
    eventos.SetCelula(e, ColEvento::Tipo, QStringLiteral("1"));
    eventos.SetCelula(e, ColEvento::Desativa, QStringLiteral("2"));
    eventos.SetCelula(e, ColEvento::Alerta, QStringLiteral("2"));
    eventos.SetCelula(e, ColEvento::Mensagem, QStringLiteral("Um alçapão!"));
    eventos.SetCelula(e, ColEvento::Som, QStringLiteral("Nenhum"));
    // Half a square wide at x 5 squares.
    EstadoQuadro().vEventos.append({5, 5.5f, 0, 3});
    arrasta(aria, {QPointF(100, 45), QPointF(300, 45), QPointF(320, 45)});
    EXPECT_FALSE(EstadoQuadro().vMoveToken);
    EXPECT_EQ(EstadoQuadro().tokens.Linha(aria).value(ColToken::CONTROLE), QString());
    EXPECT_EQ(eventos.Celula(e, ColEvento::Dados2), p1);
    EXPECT_EQ(alertas, QStringList{QStringLiteral("Um alçapão!")});
    EXPECT_EQ(world->server.scalar("SELECT count(*) FROM campanha.callback WHERE DEST = 'MST' AND COMANDO = '|VTT|EVEN|EOP|0|" +
                                   p1.toStdString() + "|'"),
              "1");
    EXPECT_EQ(world->server.scalar("SELECT count(*) FROM campanha.callback WHERE COMANDO LIKE '|VTT|EVEN|MSG|0|PDJ_%'"), "1");
    // Passing again: this player met it already; nothing more.
    EstadoQuadro().tokens.SetCampo(aria, ColToken::CONTROLE, p1);
    arrasta(aria, {QPointF(100, 45), QPointF(300, 45)});
    EXPECT_EQ(world->server.scalar("SELECT count(*) FROM campanha.callback WHERE COMANDO LIKE '|VTT|EVEN|EOP|%'"), "1");
}

TEST_F(GatilhosVTTTest, AFogHidesOrDimsTheCreaturesWhoseCentreIsStrictlyInside)
{
    const int dentro = novo(QStringLiteral("Orc"), QStringLiteral("CRI_40_1"), QStringLiteral("CRI"), QString(), QPointF(110, 110));
    const int metade = novo(QStringLiteral("Lobo"), QStringLiteral("CRI_40_2"), QStringLiteral("CRI"), QString(), QPointF(185, 110));
    const int aria = novo(QStringLiteral("Aria"), "PDJ_" + QString::number(world->per1), QStringLiteral("PDJ"),
                          QString::number(world->per1), QPointF(120, 120));
    nevoa(0, 100, 200, 100, 200, 0, 1);
    nevoa(1, 100, 200, 100, 200, 1, 0);
    const auto item = [&](int t) { return TokensVisuais::Item(*form, t); };

    // A fog that hides nothing automatically changes nothing.
    como(world->tJog1, world->jog1, world->per1);
    GatilhosVTT::AutoVer(*form, 1, false);
    EXPECT_TRUE(item(dentro)->isVisible());

    // A player's copy: the creature inside hides, the one half out and the character stay.
    GatilhosVTT::AutoVer(*form, 0, false);
    EXPECT_FALSE(item(dentro)->isVisible());
    EXPECT_TRUE(item(metade)->isVisible());
    EXPECT_TRUE(item(aria)->isVisible());
    GatilhosVTT::AutoVer(*form, 0, true);
    EXPECT_TRUE(item(dentro)->isVisible());

    // From the tracker: dimmed, "N" for the players, the tracker's column 37, saved.
    como(world->tMestre, world->mestre, 0);
    GatilhosVTT::AutoVer(*form, 0, false);
    EXPECT_TRUE(item(dentro)->isVisible());
    EXPECT_DOUBLE_EQ(item(dentro)->opacity(), 0.4);
    EXPECT_EQ(EstadoQuadro().tokens.Linha(dentro).value(ColToken::VISIVEL), QStringLiteral("N"));
    EXPECT_EQ(listados, QStringList{QStringLiteral("GOrc=N")});
    EXPECT_EQ(world->server.scalar("SELECT VISIVEL FROM campanha.tokens WHERE TPINI = 'CRI_40_1'"), "N");
    EXPECT_EQ(EstadoQuadro().tokens.Linha(metade).value(ColToken::VISIVEL), QStringLiteral("S"));
}

namespace {

// One event row of the board's grid, active, of this kind and switch-off rule.
int EventoGatilhosVTT(const char *tipo, const char *regra, const char *dados)
{
    TGradeCamada &g = EstadoQuadro().GridEventos;
    const int e = g.Adiciona();
    g.SetCelula(e, ColEvento::Estado, QStringLiteral("Ativo"));
    g.SetCelula(e, ColEvento::Nome, QStringLiteral("Porta (1) "));
    g.SetCelula(e, ColEvento::Tipo, QString::fromLatin1(tipo));
    g.SetCelula(e, ColEvento::Desativa, QString::fromLatin1(regra));
    g.SetCelula(e, ColEvento::Som, QStringLiteral("Nenhum"));
    g.SetCelula(e, ColEvento::Dados1, QString::fromLatin1(dados));
    return e;
}

Canal::TComando EopGatilhosVTT(const QString &linha, qint64 per)
{
    return ComandosQuadro::Monta({QStringLiteral("EVEN"), QStringLiteral("EOP")}, {linha, QString::number(per)});
}

}

// The master's board: a player's meeting marks the row and saves it, a door starts its
// questions, rule "2" waits for every player and then tells every board; a meeting for a
// row or a character without a token on the board changes nothing.
TEST_F(GatilhosVTTTest, TheMastersBoardMarksAMeetingAndSwitchesRuleTwoOffOnceEveryPlayerMetIt)
{
    const QString p1 = QString::number(world->per1), p2 = QString::number(world->per2);
    VizinhosRolagem().estadoMesa = 0;
    EventosVTT::Fluxo().Inicia(-1, -1, 0);
    const int aria = novo(QStringLiteral("Aria"), "PDJ_" + p1, QStringLiteral("PDJ"), p1, QPointF(60, 30));
    const int e = EventoGatilhosVTT("3", "2", "18;22;");
    form->Pecas().SetEventos(*form, EopGatilhosVTT(QStringLiteral("0"), world->per2));
    form->Pecas().SetEventos(*form, EopGatilhosVTT(QStringLiteral("4"), world->per1));
    EXPECT_EQ(EstadoQuadro().GridEventos.Celula(e, ColEvento::Dados2), QString());
    EXPECT_EQ(VizinhosRolagem().estadoMesa, 0);

    form->Pecas().SetEventos(*form, EopGatilhosVTT(QStringLiteral("0"), world->per1));
    EXPECT_EQ(EstadoQuadro().GridEventos.Celula(e, ColEvento::Dados2), p1);
    EXPECT_EQ(form->TokenSelecionado, aria);
    EXPECT_EQ(VizinhosRolagem().estadoMesa, 11);
    auto *pergunta = form->PPergunta->findChild<QLabel *>(QStringLiteral("LbPergunta"));
    ASSERT_TRUE(pergunta);
    EXPECT_EQ(pergunta->text(), QStringLiteral("Aria ou algum Personagem próximo Fará um teste de Abrir Fechadura?"));
    EXPECT_NE(vtt().find("18;22;|" + p1.toStdString() + "|"), std::string::npos) << vtt();
    EXPECT_EQ(EventosVTT::Valor(QStringLiteral("EdtCD02")), QStringLiteral("22"));

    novo(QStringLiteral("Bran"), "PDJ_" + p2, QStringLiteral("PDJ"), p2, QPointF(600, 30));
    form->Pecas().SetEventos(*form, EopGatilhosVTT(QStringLiteral("0"), world->per2));
    EXPECT_EQ(EstadoQuadro().GridEventos.Celula(e, ColEvento::Estado), QStringLiteral("Inativo"));
    // One for each player's board.
    EXPECT_EQ(world->server.scalar("SELECT count(*) FROM campanha.callback WHERE DEST = 'PDJ' AND COMANDO = '|VTT|EVEN|OFF|0|'"),
              "2");
    EXPECT_NE(vtt().find("Inativo|Porta (1) |"), std::string::npos) << vtt();
}

// A player's board: an event switched off leaves it inactive and takes its area away.
TEST_F(GatilhosVTTTest, APlayersBoardSwitchesAnEventOffAndTakesItsArea)
{
    como(world->tJog1, world->jog1, world->per1);
    EventoGatilhosVTT("0", "1", "");
    auto *area = new QGraphicsRectItem(0, 0, 30, 30, form->Fundo());
    form->Itens().Registra(NomeQuadro::Evento(0), area);
    form->Pecas().SetEventos(*form, ComandosQuadro::Monta({QStringLiteral("EVEN"), QStringLiteral("OFF")}, {QStringLiteral("0")}));
    EXPECT_EQ(EstadoQuadro().GridEventos.Celula(0, ColEvento::Estado), QStringLiteral("Inativo"));
    EXPECT_EQ(form->Itens().Acha(NomeQuadro::Evento(0)), nullptr);
    form->Pecas().SetEventos(*form, ComandosQuadro::Monta({QStringLiteral("EVEN"), QStringLiteral("OFF")}, {QStringLiteral("7")}));
}

// Sounds come only from the list, from the store's effects folder, as many times as asked
// (at most 99); anything else plays nothing.
TEST_F(GatilhosVTTTest, EventSoundsPlayOnlyListedNamesFromTheStoresEffectsFolder)
{
    struct TSomGatilhosFalso : ISomQuadro {
        QStringList *carregados;
        int *tocadas;
        void Carrega(const QString &e) override { *carregados << e; }
        void Toca() override { ++*tocadas; }
        bool Tocando() const override { return false; }
        void Volume(double) override {}
    };
    QStringList carregados;
    int tocadas = 0;
    auto som = std::make_unique<TSomGatilhosFalso>();
    som->carregados = &carregados;
    som->tocadas = &tocadas;
    form->DefineSom(std::move(som));
    Sessao().vServidor = QStringLiteral("https://tavro.exemplo");
    const auto toca = [&](const char *nmRep) {
        carregados.clear();
        tocadas = 0;
        form->Pecas().Som(*form, QString::fromUtf8(nmRep));
        for (int i = 0; i < 120 && form->Entrada().TocandoTimer(); ++i)
            form->Entrada().TPlayTimer();
        form->TPlay->stop();
    };
    toca("Chuva Forte|3x|");
    EXPECT_EQ(carregados, QStringList{QStringLiteral("https://tavro.exemplo/arquivos/Efeitos/chuvaforte.mp3")});
    EXPECT_EQ(tocadas, 3);
    toca("Chuva|5000|");
    EXPECT_EQ(tocadas, 99);
    for (const char *fora : {"../x|2|", "Trovoada|2|", "https://outro.exemplo/x.mp3|1|"}) {
        toca(fora);
        EXPECT_TRUE(carregados.isEmpty()) << fora;
        EXPECT_EQ(tocadas, 0) << fora;
    }
}

// A sound the server does not have is no silence on the master's board: his log panel
// names the file once; a player's board only traces it.
TEST_F(GatilhosVTTTest, ASoundTheServerLacksIsNamedOnTheMastersLog)
{
    struct TSomAusente : ISomQuadro {
        void Carrega(const QString &e) override
        {
            if (falhou)
                falhou(e);
        }
        void Toca() override {}
        bool Tocando() const override { return false; }
        void Volume(double) override {}
    };
    form->DefineSom(std::make_unique<TSomAusente>());
    Sessao().vServidor = QStringLiteral("https://tavro.exemplo");
    QPlainTextEdit *log = LogVTT::Memo(*form);
    ASSERT_TRUE(log);
    const auto toca = [&] {
        log->clear();
        form->Pecas().Som(*form, QStringLiteral("Chuva Forte|3x|"));
        for (int i = 0; i < 20 && form->Entrada().TocandoTimer(); ++i)
            form->Entrada().TPlayTimer();
        form->TPlay->stop();
        return log->toPlainText();
    };
    const QString mestre = toca();
    EXPECT_EQ(mestre.count(QStringLiteral("Som não encontrado no servidor: chuvaforte.mp3")), 1) << mestre.toStdString();
    como(world->tJog1, world->jog1, world->per1);
    EXPECT_EQ(toca(), QString());
}

// The layer read from the scene: the master's areas with a portal's labels and arrival
// mark, the players' bounds table; saved from the editor, unnamed events get their names
// and the players are told.
TEST_F(GatilhosVTTTest, TheEventsLayerIsReadIntoAreasAndSavedWithTheNamesOfUnnamedEvents)
{
    ASSERT_TRUE(Uteis::LerVTT());
    Cena::Evento mensagem, portal;
    mensagem.largura = 2;
    mensagem.x = 1.5;
    mensagem.y = 3;
    portal.tipo = Cena::Evento::PortalTipo;
    portal.dados = QStringLiteral("10;4;<VER>;");
    portal.x = 6;
    Cena::GravaEventos(Uteis::Store(Uteis::Doc::Vtt), QStringLiteral("Cena1"), {mensagem, portal});
    ASSERT_TRUE(Uteis::GravaVTT());
    form->Pecas().GetEventos(*form);
    ASSERT_EQ(EstadoQuadro().GridEventos.Linhas(), 2);
    for (const char *nome : {"Evn0", "Evn1", "Fim1", "LabEvn1", "LabFim1"})
        EXPECT_NE(form->Itens().Acha(QString::fromLatin1(nome)), nullptr) << nome;
    EXPECT_EQ(form->Itens().Acha(QStringLiteral("Fim0")), nullptr);
    EXPECT_EQ(form->Itens().Acha(QStringLiteral("Fim1"))->pos(), QPointF(300, 120));
    EXPECT_TRUE(EstadoQuadro().vEventos.isEmpty());

    form->resize(1366, 768);
    form->show();
    TEditorVTT *editor = EditorVTT::Editor(*form);
    editor->BtnEventosClick();
    EXPECT_TRUE(form->PENP->isVisible());
    EXPECT_EQ(editor->LbTit->text(), QStringLiteral("Eventos"));
    auto *grade = form->PENP->findChild<QTableWidget *>(QStringLiteral("GridEventos"));
    ASSERT_TRUE(grade);
    EXPECT_EQ(grade->rowCount(), 2);
    EXPECT_FALSE(grade->isColumnHidden(5));
    EXPECT_TRUE(grade->isColumnHidden(6));
    EstadoQuadro().GridEventos.SetCelula(1, ColEvento::Dados2, QString::number(world->per1));
    form->Pecas().SetEventos(*form, ComandosQuadro::Monta({QStringLiteral("EVEN"), QStringLiteral("OFF")}, {QStringLiteral("9")}));
    editor->BtnSalvarClick();
    EXPECT_EQ(EstadoQuadro().GridEventos.Celula(0, ColEvento::Nome), QStringLiteral("Mensagem (1) "));
    EXPECT_EQ(EstadoQuadro().GridEventos.Celula(1, ColEvento::Nome), QStringLiteral("Portal (1) "));
    EXPECT_EQ(grade->item(1, ColEvento::Nome)->text(), QStringLiteral("Portal (1) ")) << "the grid shows the names";
    EXPECT_EQ(EstadoQuadro().GridEventos.Celula(1, ColEvento::Dados2), QString());
    EXPECT_NE(vtt().find("Portal (1) |"), std::string::npos) << vtt();
    // The board's own loading may have told of the scene's missing link first.
    EXPECT_TRUE(alertas.contains(QStringLiteral("Os eventos foram enviados para os jogadores")))
        << alertas.join(QStringLiteral(" | ")).toStdString();

    // Removing the first: the portal moves up with its area and marks, saved at once.
    EstadoQuadro().vLinha = 0;
    editor->BtnDelClick();
    ASSERT_EQ(EstadoQuadro().GridEventos.Linhas(), 1);
    EXPECT_EQ(EstadoQuadro().GridEventos.Celula(0, ColEvento::Nome), QStringLiteral("Portal (1) "));
    EXPECT_EQ(grade->rowCount(), 1);
    for (const char *nome : {"Evn0", "Fim0", "LabEvn0"})
        EXPECT_NE(form->Itens().Acha(QString::fromLatin1(nome)), nullptr) << nome;
    for (const char *nome : {"Evn1", "Fim1", "LabEvn1"})
        EXPECT_EQ(form->Itens().Acha(QString::fromLatin1(nome)), nullptr) << nome;
    EXPECT_EQ(vtt().find("Mensagem (1) |"), std::string::npos) << vtt();

    // A player's board keeps the bounds its trigger reads: X, X + width, Y, Y + height.
    Sessao().vMestre = false;
    form->Pecas().GetEventos(*form);
    ASSERT_EQ(EstadoQuadro().vEventos.size(), 1);
    EXPECT_EQ(EstadoQuadro().vEventos[0], (std::array<float, 4>{6, 7, 0, 1}));
    EXPECT_EQ(form->Itens().Acha(QStringLiteral("Fim0")), nullptr);
}

// The events editor: a row chosen fills the inputs, an edit writes them back (a trap's
// kind data, quotes and commas stripped, a never-edited row's rule "3" kept), "Ativo"
// changed tells the players once each way, a door shows its own DC labels, and a portal's
// arrival comes from the next press on the board.
TEST_F(GatilhosVTTTest, TheEventsEditorWritesTheChosenRowFromItsInputs)
{
    ASSERT_TRUE(Uteis::LerVTT());
    Cena::Evento mensagem, porta;
    mensagem.largura = 2;
    mensagem.x = 1;
    porta.tipo = Cena::Evento::PortaTipo;
    porta.dados = QStringLiteral("18;22;");
    porta.desativa = 1;
    Cena::GravaEventos(Uteis::Store(Uteis::Doc::Vtt), QStringLiteral("Cena1"), {mensagem, porta});
    ASSERT_TRUE(Uteis::GravaVTT());
    form->resize(1366, 768);
    form->show();
    // The board's own loading first: it starts over the board's state.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->Estagio() > CarregaCena::UltimoEstagio || form->Falhou(); }, 5000));
    form->PAguarde->hide();
    Sessao().FormReady = true;
    Sessao().vVTTAberto = true;
    TEditorVTT *editor = EditorVTT::Editor(*form);
    editor->BtnEventosClick();
    EventosVTT::TEditorEventos *e = EventosVTT::EditorEventos(*form);
    const auto enviados = [](const char *comando) {
        return world->server.scalar(std::string("SELECT count(*) FROM campanha.callback WHERE DEST = 'PDJ' AND COMANDO = '") +
                                    comando + "'");
    };

    // A row added from the board is chosen at once, with nothing to ask.
    alertas.clear();
    editor->BtnAddClick();
    form->Entrada().ImgFundoMouseDown(QPointF(450, 450), Qt::LeftButton);
    ASSERT_EQ(EstadoQuadro().GridEventos.Linhas(), 3);
    // What the start-up's layer-objects hook does with it, before the panel shows again.
    form->PENP->hide();
    editor->Adicionado(1, 2);
    form->PENP->show();
    EXPECT_EQ(EstadoQuadro().vLinha, 2);
    EXPECT_EQ(editor->EdtWdt->text(), QString::number(qRound(EstadoQuadro().vGrade)));
    EXPECT_TRUE(alertas.isEmpty()) << alertas.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(form->PENP->isVisible());
    EstadoQuadro().vLinha = -1;
    EventosVTT::EdtWdtChange(*form);
    EventosVTT::GridEventosCellClick(*form, -1);
    EXPECT_EQ(alertas, (QStringList{"Adicione um Evento", "Adicione um Evento"}));

    EventosVTT::GridEventosCellClick(*form, 0);
    EXPECT_EQ(editor->EdtWdt->text(), QStringLiteral("60"));
    EXPECT_EQ(editor->EdtX->text(), QStringLiteral("30"));
    EXPECT_EQ(e->CbmEvenDes->currentIndex(), -1);
    EXPECT_EQ(e->CmbSons->currentText(), QStringLiteral("Nenhum"));
    EXPECT_TRUE(form->PPlays->isVisible()) << "the players who met it";
    form->CmbEvenTp->setCurrentIndex(1);
    e->EdtEvenNm->setText(QStringLiteral("O \"fosso\", fundo"));
    e->EdtCD01->setText(QStringLiteral("15"));
    e->EdtCD02->setText(QStringLiteral("20"));
    e->EdtDnQ->setText(QStringLiteral("2"));
    e->EdtDnS->setText(QStringLiteral("0"));
    e->CmbTst->setCurrentText(QStringLiteral("REF"));
    e->EdtCD->setText(QStringLiteral("14"));
    e->CmbEFT->setCurrentText(QStringLiteral("Reduz"));
    e->CmbSons->setCurrentText(QStringLiteral("Chuva"));
    EventosVTT::EdtWdtChange(*form);
    const TGradeCamada &g = EstadoQuadro().GridEventos;
    EXPECT_EQ(g.Celula(0, ColEvento::Dados1), QStringLiteral("15;20;2;D6;0;REF;14;Reduz;"));
    EXPECT_EQ(g.Celula(0, ColEvento::Nome), QStringLiteral("O fosso fundo"));
    EXPECT_EQ(e->EdtEvenNm->text(), QStringLiteral("O fosso fundo"));
    EXPECT_EQ(g.Celula(0, ColEvento::Desativa), QStringLiteral("3"));
    EXPECT_EQ(g.Celula(0, ColEvento::Som), QStringLiteral("Chuva"));
    EXPECT_TRUE(form->PENP->findChild<QWidget *>(QStringLiteral("LayDano"))->isVisible());
    EXPECT_EQ(form->PENP->findChild<QLabel *>(QStringLiteral("LbCD1"))->text(), QStringLiteral("CD Procurar:"));
    ASSERT_NE(form->Itens().Acha(QStringLiteral("Evn0")), nullptr);
    EXPECT_TRUE(form->Itens().Acha(QStringLiteral("Evn0"))->isEnabled());

    // "Ativo" switched while the scene is open: once off, once on, nothing for an edit that
    // keeps it.
    for (const int64_t per : {world->per1, world->per2})
        novo(QStringLiteral("P") + QString::number(per), "PDJ_" + QString::number(per), QStringLiteral("PDJ"),
             QString::number(per), QPointF(600, 600));
    e->ChkEven->setChecked(false);
    EventosVTT::EdtWdtChange(*form);
    EventosVTT::EdtWdtChange(*form);
    EXPECT_EQ(g.Celula(0, ColEvento::Estado), QStringLiteral("Inativo"));
    e->ChkEven->setChecked(true);
    EventosVTT::EdtWdtChange(*form);
    // One for each player's board.
    EXPECT_EQ(enviados("|VTT|EVEN|OFF|0|"), "2");
    EXPECT_EQ(enviados("|VTT|EVEN|ON|0|"), "2");

    // The door: its two DCs and labels, no damage or save rows.
    EventosVTT::GridEventosCellClick(*form, 1);
    EXPECT_EQ(e->EdtCD01->text(), QStringLiteral("18"));
    EXPECT_EQ(e->EdtCD02->text(), QStringLiteral("22"));
    EXPECT_EQ(e->CbmEvenDes->currentIndex(), 1);
    EXPECT_EQ(form->PENP->findChild<QLabel *>(QStringLiteral("LbCD1"))->text(), QStringLiteral("CD Abrir Fechadura:"));
    EXPECT_FALSE(form->PENP->findChild<QWidget *>(QStringLiteral("LayDano"))->isVisible());

    // Made a portal: "Ponto de Chegada" hides the panel, the next press is the arrival.
    form->CmbEvenTp->setCurrentIndex(2);
    e->ChkPortalVer->setChecked(true);
    EventosVTT::EdtWdtChange(*form);
    EXPECT_TRUE(e->ChkPortalVer->isVisible());
    e->BtnChegada->click();
    EXPECT_FALSE(form->PENP->isVisible());
    EXPECT_EQ(EstadoQuadro().vModo, 10);
    form->Entrada().ImgFundoMouseDown(QPointF(300, 120), Qt::LeftButton);
    EXPECT_TRUE(form->PENP->isVisible());
    EXPECT_EQ(EstadoQuadro().vModo, 0);
    EXPECT_EQ(e->EdtXFim->text(), QStringLiteral("300"));
    EXPECT_EQ(g.Celula(1, ColEvento::Dados1), QStringLiteral("10,00;4,00;<VER>"));
    ASSERT_NE(form->Itens().Acha(QStringLiteral("Fim1")), nullptr);
    EXPECT_EQ(form->Itens().Acha(QStringLiteral("Fim1"))->pos(), QPointF(300, 120));

    editor->BtnSalvarClick();
    EXPECT_NE(vtt().find("Ativo|O fosso fundo|2,00|1,00|1,00|0,00|1|3|1||0|Chuva|1|0|15;20;2;D6;0;REF;14;Reduz;|"),
              std::string::npos)
        << vtt();
    EXPECT_NE(vtt().find("10,00;4,00;<VER>|"), std::string::npos) << vtt();
}

// The preview plays the chosen sound as many times as its repetition says ("3x" three
// times), swapping its buttons while it plays; "Parar" stops it at once.
TEST_F(GatilhosVTTTest, TheSoundPreviewPlaysTheChosenRepeatsAndStops)
{
    struct TSomPreviaFalso : ISomQuadro {
        int *tocadas, *paradas;
        void Carrega(const QString &) override {}
        void Toca() override { ++*tocadas; }
        bool Tocando() const override { return false; }
        void Volume(double) override {}
        void Para() override { ++*paradas; }
    };
    int tocadas = 0, paradas = 0;
    auto som = std::make_unique<TSomPreviaFalso>();
    som->tocadas = &tocadas;
    som->paradas = &paradas;
    form->DefineSom(std::move(som));
    Sessao().vServidor = QStringLiteral("https://tavro.exemplo");
    form->resize(1366, 768);
    form->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->Estagio() > CarregaCena::UltimoEstagio || form->Falhou(); }, 5000));
    Sessao().FormReady = true;
    EditorVTT::Editor(*form)->BtnEventosClick();
    EventosVTT::TEditorEventos *e = EventosVTT::EditorEventos(*form);
    // "Nenhum" plays nothing.
    e->BtnPlay->click();
    EXPECT_FALSE(form->Entrada().TocandoTimer());
    e->CmbSons->setCurrentText(QStringLiteral("Chuva Forte"));
    e->CmbRepete->setCurrentText(QStringLiteral("3x"));
    e->BtnPlay->click();
    EXPECT_TRUE(e->BtnStop->isVisible());
    EXPECT_FALSE(e->BtnPlay->isVisible());
    for (int i = 0; i < 20 && form->Entrada().TocandoTimer(); ++i)
        QMetaObject::invokeMethod(form->TPlay, "timeout", Qt::DirectConnection);
    EXPECT_EQ(tocadas, 3);
    EXPECT_TRUE(e->BtnPlay->isVisible()) << "the buttons swap back when it ends";
    EXPECT_FALSE(e->BtnStop->isVisible());

    tocadas = 0;
    e->CmbRepete->setCurrentText(QStringLiteral("99x"));
    e->BtnPlay->click();
    QMetaObject::invokeMethod(form->TPlay, "timeout", Qt::DirectConnection);
    QMetaObject::invokeMethod(form->TPlay, "timeout", Qt::DirectConnection);
    e->BtnStop->click();
    EXPECT_FALSE(form->Entrada().TocandoTimer());
    EXPECT_FALSE(form->TPlay->isActive());
    EXPECT_EQ(paradas, 1);
    EXPECT_EQ(tocadas, 1);
    EXPECT_TRUE(e->BtnPlay->isVisible());
}

// Pictures to look at (not a test): the events editor with a trap selected, and the trap's
// first question over the board, in both themes.
//   TAVRO_CAPTURA=<folder> tavro_tabletop_ui_tests --gtest_also_run_disabled_tests --gtest_filter='GatilhosVTTTest.*Captura*'
TEST_F(GatilhosVTTTest, DISABLED_Captura)
{
    const QString destino = qEnvironmentVariable("TAVRO_CAPTURA");
    if (destino.isEmpty())
        GTEST_SKIP() << "TAVRO_CAPTURA not set";
    QDir().mkpath(destino);
    ASSERT_TRUE(Uteis::LerVTT());
    Cena::Evento armadilha, porta;
    armadilha.tipo = Cena::Evento::ArmadilhaTipo;
    armadilha.nome = QStringLiteral("Fosso com estacas");
    armadilha.mensagem = QStringLiteral("O chão cede sob seus pés");
    armadilha.dados = QStringLiteral("15;20;2;D6;0;REF;14;Reduz;");
    armadilha.largura = 3;
    armadilha.x = 4;
    armadilha.y = 3;
    armadilha.som = QStringLiteral("Suspense - Piso de tabuas e portas sendo abertas");
    porta.tipo = Cena::Evento::PortaTipo;
    porta.dados = QStringLiteral("18;22;");
    porta.x = 9;
    Cena::GravaEventos(Uteis::Store(Uteis::Doc::Vtt), QStringLiteral("Cena1"), {armadilha, porta});
    ASSERT_TRUE(Uteis::GravaVTT());
    const QString p1 = QString::number(world->per1);
    form->Fundo()->setBrush(QColor(120, 150, 110));
    for (int tema : {0, 1}) {
        Sessao().vTema = tema;
        Aparencia::Tema(form.get());
        form->resize(1366, 768);
        form->show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return form->Estagio() > CarregaCena::UltimoEstagio || form->Falhou(); }, 5000));
        form->PAguarde->hide();
        Sessao().FormReady = true;
        TEditorVTT *editor = EditorVTT::Editor(*form);
        editor->BtnEventosClick();
        EventosVTT::GridEventosCellClick(*form, 0);
        QTest::qWait(200);
        EXPECT_TRUE(form->grab().save(destino + QStringLiteral("/eventos-armadilha-tema%1.png").arg(tema)));

        editor->BtnFechaClick();
        const int t = novo(QStringLiteral("Aria"), "PDJ_" + p1, QStringLiteral("PDJ"), p1, QPointF(150, 100));
        EventosVTT::Fluxo().Inicia(0, t, 1);
        EventosVTT::Armadilha(*form, 0, t);
        QTest::qWait(200);
        EXPECT_TRUE(form->PPergunta->isVisible());
        EXPECT_TRUE(form->grab().save(destino + QStringLiteral("/eventos-pergunta-tema%1.png").arg(tema)));
        form->PPergunta->hide();
        form->hide();
    }
}
