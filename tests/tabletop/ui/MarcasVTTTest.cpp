// The board's marks on the real form against a real tavro-server: the presence rows, who
// sees a token (and what the master's board sends, saves and tells the tracker), the area
// template, the alert's border and its passing on, the roll log for each viewer, clearing
// a scene and closing the board on the master's and a player's copy.
#include "CopiaBancoRegras.h"
#include "JogoServidor.h"

#include "CacheImagens.h"
#include "CarregaImagens.h"
#include "Conexao.h"
#include "EntradaVTT.h"
#include "Espera.h"
#include "FrmVTT.h"
#include "GatilhosVTT.h"
#include "ItemToken.h"
#include "MapaVTT.h"
#include "MarcasVTT.h"
#include "LogVTT.h"
#include "ServerCall.h"
#include "Sessao.h"
#include "Stores.h"

#include <QApplication>
#include <QDir>
#include <QGraphicsPixmapItem>
#include <QImage>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QTimer>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Runs the mark functions on one real form and checks each effect in three places: the item drawn
// on the board, the state in EstadoQuadro(), and the rows in campanha.tokens and
// campanha.callback. One process plays every viewer: comoMestre and comoJogador rewrite the global
// session while form and tokens stay, so a test can act as the master and then see the same board
// as a player. Session, board state and hooks are process-wide, so SetUp and TearDown both reset
// them. Tokens are made with novo, whose returned index is what the mark functions take.
class MarcasVTTTest : public test::WorldSuite<MarcasVTTTest> {
public:
    static inline const std::string kSettings;

protected:
    QTemporaryDir pasta;
    std::unique_ptr<TFrmVTT> form;
    QStringList alertas;
    // What the tracker's grid was told, one "grid=visibility" entry per call, in call order; it is
    // not emptied within a test.
    QStringList listados;
    int alvos = 0;

    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        ASSERT_FALSE(CopiaBancoRegras(pasta).isEmpty());
        test::JogoNoServidor(pasta, *world);
        // The server outlives a single test, and the tests compare whole-table counts, so rows
        // left by an earlier test would break them.
        for (const char *t : {"tokens", "callback"})
            world->server.sql(std::string("DELETE FROM campanha.") + t);
        // Reset before the form is built, so its constructor does not meet the previous test's
        // board.
        EstadoQuadro() = TEstadoQuadro{};
        TokensVisuais::Especies().clear();
        form = std::make_unique<TFrmVTT>(std::make_unique<TPecasMapa>());
        form->alerta = [this](const QString &t) { alertas << t; };
        comoMestre();
        // Neither comoMestre nor comoJogador touches this flag, so a test that closes the board
        // has to reopen it itself.
        Sessao().vVTTAberto = true;
        MarcasVTT::VerGrupo() = false;
        // These hooks capture the fixture; TearDown replaces them so that no later call reaches a
        // destroyed test.
        MarcasVTT::Vizinhos().ListarINI = [this](const QString &grid, const QString &ver) { listados << grid + "=" + ver; };
        MarcasVTT::Vizinhos().ListaAlvos = [this] { ++alvos; };
    }
    void TearDown() override
    {
        // Picture loads and cache writes still under way are waited for first, while the form and
        // the temporary folder they may use still exist.
        ESPERA_QUE(TokensVisuais::Pendentes() == 0 && Imagens::Carregador().EmCurso() == 0 &&
                       CacheImagens().Gravando() == 0,
                   10000);
        MarcasVTT::Vizinhos() = {};
        MarcasVTT::VerGrupo() = false;
        // Repeated here because a failed ASSERT leaves a test early, and a fake installed there
        // would otherwise answer the next test's calls.
        Uteis::SetServerCallFake({});
        TokensVisuais::Pixmaps().clear();
        // The form goes before the board state and the session are reset, so its destruction still
        // finds the values it ran with.
        form.reset();
        EstadoQuadro() = TEstadoQuadro{};
        Sessao() = TSessao{};
        test::DesfazJogoNoServidor();
    }
    void comoMestre()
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
        s.CallingFormName = QStringLiteral("FrmINI");
        Uteis::RecriaModulo();
    }
    // Changes only what differs from the master's session. The campaign id, FormReady and
    // vMontando keep the values comoMestre gave them, so this needs comoMestre to have run before,
    // as SetUp does.
    void comoJogador(const std::string &token, int64_t usuario, int64_t per)
    {
        TSessao &s = Sessao();
        s.vToken = QString::fromStdString(token);
        s.vID_USU = QString::number(usuario);
        s.vID_PER = QString::number(per);
        s.vMestre = false;
        s.vPDJ = true;
        s.CallingFormName = QStringLiteral("FrmFichas");
        Uteis::RecriaModulo();
    }
    // Creates the token on the board and writes its row at once, so queries on campanha.tokens
    // find it. Returns the token's index, which starts at 0 on an empty board.
    int novo(const QString &nome, const QString &tpini, const QString &ali, const QString &controle = {},
             const QString &ver = QStringLiteral("S"))
    {
        TNovoToken n;
        n.Nome = nome;
        n.TPINI = tpini;
        n.ALI = ali;
        // The character's id is the key without its four-character prefix: "PDJ_12" gives "12".
        // Other tokens get no character.
        n.ID_PER = ali == QLatin1String("PDJ") ? tpini.mid(4) : QString();
        n.ID_MON = QStringLiteral("40");
        n.ESPACO = QStringLiteral("1,5");
        n.PV = QStringLiteral("10/10");
        // The tracker grid follows from the name, so "Orc" is "GOrc"; the alert test finds the
        // token by it and the visibility tests expect it in listados.
        n.GRD = QStringLiteral("G") + nome;
        n.CNT = controle;
        n.Ver = ver;
        const int t = form->CriaToken(n);
        EstadoQuadro().tokens.GravaToken(t);
        return t;
    }
    QString pdj(int64_t per) const { return QStringLiteral("PDJ_") + QString::number(per); }
    TItemToken *item(int t) { return TokensVisuais::Item(*form, t); }
    static std::string q(const std::string &sql) { return world->server.scalar(sql); }
    // Counts queued rows whose command starts with the given text, over all recipients: one
    // command sent to two players counts as "2". The underscore in keys such as CRI_40_1 is a LIKE
    // wildcard, which also matches itself.
    static std::string fila(const std::string &comando)
    {
        return q("SELECT count(*) FROM campanha.callback WHERE COMANDO LIKE '" + comando + "%'");
    }
    QLabel *rotulo(const QString &nome) const { return form->PStatus->findChild<QLabel *>(nome); }
};

}

TEST_F(MarcasVTTTest, PresenceRowsShowTheNameAsTextAndSwitchOnlyTheirLights)
{
    const QString id = QString::number(world->per1);
    form->SetPLAY(id, QStringLiteral("<b>Aria</b>"), QStringLiteral("1"));
    ASSERT_TRUE(rotulo("LbPer" + id));
    EXPECT_EQ(rotulo("LbPer" + id)->text(), QStringLiteral("<b>Aria</b>"));
    EXPECT_EQ(rotulo("LbPer" + id)->textFormat(), Qt::PlainText);
    const auto luzes = [&] {
        return std::make_pair(rotulo("ImgApp" + id)->property("ligada").toBool(),
                              rotulo("ImgVTT" + id)->property("ligada").toBool());
    };
    EXPECT_EQ(luzes(), std::make_pair(true, false));

    // Starting from "1", the cases turn the second light on, then both off, then try a status that
    // is no number, which reads as off, and finally bring the first light back. Each call also
    // passes another name, which the label check below shows is ignored.
    const struct {
        const char *status;
        bool app, vtt;
    } casos[] = {{"2", true, true}, {"0", false, false}, {"x", false, false}, {"1", true, false}};
    for (const auto &c : casos) {
        form->SetPLAY(id, QStringLiteral("Outro nome"), QString::fromLatin1(c.status));
        EXPECT_EQ(luzes(), std::make_pair(c.app, c.vtt)) << c.status;
    }
    // One row per character, keeping the name it was made with.
    EXPECT_EQ(form->PStatus->findChildren<QWidget *>(QStringLiteral("LayPer") + id).size(), 1);
    EXPECT_EQ(rotulo("LbPer" + id)->text(), QStringLiteral("<b>Aria</b>"));

    // A second player lands below the first; an id that is no number makes no row.
    form->SetPLAY(QString::number(world->per2), QStringLiteral("Bran"), QStringLiteral("2"));
    // The id begins with a digit, so reading only its leading number would make a third row and
    // fail the count below.
    form->SetPLAY(QStringLiteral("1 or 1"), QStringLiteral("X"), QStringLiteral("2"));
    const QList<QWidget *> linhas = form->PStatus->findChildren<QWidget *>(QRegularExpression(QStringLiteral("^LayPer")));
    ASSERT_EQ(linhas.size(), 2);
    auto *col = qobject_cast<QVBoxLayout *>(form->PStatus->widget()->layout());
    ASSERT_TRUE(col);
    // Order is read from the layout's indexes, since the form is never shown here and widget
    // positions may not be worked out yet.
    EXPECT_LT(col->indexOf(form->PStatus->findChild<QWidget *>("LayPer" + id)),
              col->indexOf(form->PStatus->findChild<QWidget *>("LayPer" + QString::number(world->per2))));
}

TEST_F(MarcasVTTTest, TheVisibilityMatrix)
{
    const int aria = novo(QStringLiteral("Aria"), pdj(world->per1), QStringLiteral("PDJ"), QString::number(world->per1));
    const int bran = novo(QStringLiteral("Bran"), pdj(world->per2), QStringLiteral("PDJ"), QString::number(world->per2));
    const int orc = novo(QStringLiteral("Orc"), QStringLiteral("CRI_40_1"), QStringLiteral("CRI"));
    ASSERT_TRUE(item(aria) && item(bran) && item(orc));
    // The second id is there to catch a substring search. With per2 = 2 the list ends in 1002,
    // which contains "2" but does not name him, so only a comparison of whole ids keeps the token
    // hidden from him.
    const QString lista = QString::number(world->per1) + "," + QString::number(world->per2 + 1000);

    // The master's board from the tracker: faded, sent to every player, saved, in the grid.
    MarcasVTT::SetVer(*form, lista, orc);
    EXPECT_TRUE(item(orc)->isVisible());
    EXPECT_DOUBLE_EQ(item(orc)->opacity(), 0.4);
    const std::string ver = "|VTT|VER|" + std::to_string(orc) + "|" + lista.toStdString() + "|CRI_40_1|";
    // One row for each of the two players, who each have a token on the board.
    EXPECT_EQ(fila(ver), "2");
    EXPECT_EQ(q("SELECT VISIVEL FROM campanha.tokens WHERE TPINI = 'CRI_40_1'"), lista.toStdString());
    EXPECT_EQ(listados, QStringList{QStringLiteral("GOrc=") + lista});
    EXPECT_EQ(alvos, 1);

    // Closed to the players: saved and listed, nothing sent.
    Sessao().vVTTAberto = false;
    MarcasVTT::SetVer(*form, QStringLiteral("S"), orc);
    EXPECT_EQ(fila("|VTT|VER|" + std::to_string(orc) + "|S|"), "0");
    EXPECT_DOUBLE_EQ(item(orc)->opacity(), 1);
    EXPECT_EQ(q("SELECT VISIVEL FROM campanha.tokens WHERE TPINI = 'CRI_40_1'"), "S");
    EXPECT_EQ(alvos, 2);
    Sessao().vVTTAberto = true;

    // The players' copies: each reads the list as it names him or not.
    const auto noJogador = [&](const std::string &token, int64_t usuario, int64_t per, const QString &v, int t) {
        comoJogador(token, usuario, per);
        MarcasVTT::SetVer(*form, v, t);
        return std::make_pair(item(t)->isVisible(), item(t)->opacity());
    };
    // Taken after the master's own sends, so any growth comes from the players' copies.
    const std::string antes = q("SELECT count(*) FROM campanha.callback");
    // The two results are independent. Opacity follows the value alone: 1 for "S", 0.4 for a list
    // or "N", even where the token is hidden. Visibility depends on the viewer: he sees the token
    // if the value is "S", if the list names him, or if he controls it.
    const struct {
        const char *caso;
        int64_t per;
        const std::string *token;
        int64_t usuario;
        QString ver;
        int t;
        bool visivel;
        double opacidade;
    } casos[] = {
        {"listed", world->per1, &world->tJog1, world->jog1, lista, orc, true, 0.4},
        {"not listed", world->per2, &world->tJog2, world->jog2, lista, orc, false, 0.4},
        {"his own token, not listed", world->per2, &world->tJog2, world->jog2, lista, bran, true, 0.4},
        {"everybody", world->per2, &world->tJog2, world->jog2, QStringLiteral("S"), orc, true, 1},
        {"nobody", world->per1, &world->tJog1, world->jog1, QStringLiteral("N"), orc, false, 0.4},
        {"nobody but its owner", world->per1, &world->tJog1, world->jog1, QStringLiteral("N"), aria, true, 0.4},
    };
    for (const auto &c : casos)
        EXPECT_EQ(noJogador(*c.token, c.usuario, c.per, c.ver, c.t), std::make_pair(c.visivel, c.opacidade)) << c.caso;
    // A player's copy sends nothing and tells no tracker.
    EXPECT_EQ(q("SELECT count(*) FROM campanha.callback"), antes);
    EXPECT_EQ(alvos, 2);
}

TEST_F(MarcasVTTTest, AGroupVisibilityReachesEveryListedTokenAndSendsNothing)
{
    const int a = novo(QStringLiteral("A"), QStringLiteral("CRI_40_1"), QStringLiteral("CRI"));
    const int b = novo(QStringLiteral("B"), QStringLiteral("CRI_40_2"), QStringLiteral("CRI"));
    const int c = novo(QStringLiteral("C"), QStringLiteral("CRI_40_3"), QStringLiteral("CRI"));
    // With a player's token on the board there is someone a command could go to, so the empty
    // queue below means that nothing was sent.
    novo(QStringLiteral("Aria"), pdj(world->per1), QStringLiteral("PDJ"), QString::number(world->per1));
    // Gives "0,x,99,2" on this board. The entry that is no number and the index without a token
    // are skipped, and C, which comes after them, must still change.
    MarcasVTT::SetVerGrp(*form, QString::number(a) + ",x,99," + QString::number(c), QStringLiteral("N"));
    for (const int t : {a, c})
        EXPECT_EQ(EstadoQuadro().tokens.Linha(t).value(ColToken::VISIVEL), QStringLiteral("N")) << t;
    EXPECT_EQ(EstadoQuadro().tokens.Linha(b).value(ColToken::VISIVEL), QStringLiteral("S"));
    EXPECT_DOUBLE_EQ(item(c)->opacity(), 0.4);
    EXPECT_EQ(q("SELECT count(*) FROM campanha.callback"), "0");
    EXPECT_EQ(alvos, 0);

    // The players panel's loop: each token saved and listed, none sent, the targets left alone.
    MarcasVTT::VerGrupo() = true;
    MarcasVTT::SetVer(*form, QStringLiteral("S"), b);
    EXPECT_EQ(q("SELECT count(*) FROM campanha.callback"), "0");
    EXPECT_EQ(q("SELECT VISIVEL FROM campanha.tokens WHERE TPINI = 'CRI_40_2'"), "S");
    // The list covers the whole test, so this also shows that the group call above told the
    // tracker's grid nothing.
    EXPECT_EQ(listados, QStringList{QStringLiteral("GB=S")});
    EXPECT_EQ(alvos, 0);
}

TEST_F(MarcasVTTTest, TheAreaTemplate)
{
    const double g = EstadoQuadro().GradeBase();
    // The first two fields choose the picture, the third is the size in metres, the fourth the
    // angle in degrees, and the last two the column and row in squares, as the checks below read
    // them back.
    MarcasVTT::SetArea(*form, QStringLiteral("1|0|9|45|2|3|"));
    auto *area = dynamic_cast<QGraphicsPixmapItem *>(form->Itens().Acha(QStringLiteral("ImgArea")));
    ASSERT_TRUE(area);
    EXPECT_TRUE(area->isVisible());
    EXPECT_FALSE(area->isEnabled());
    EXPECT_EQ(area->data(2).toString(), QStringLiteral("ImgCiFo"));
    EXPECT_EQ(area->pos(), QPointF(2 * g, 3 * g));
    EXPECT_DOUBLE_EQ(area->rotation(), 45);
    // A burst of 9 m: 6 squares each way from its intersection.
    const QRectF r = area->transform().mapRect(area->boundingRect());
    EXPECT_NEAR(r.width(), 12 * g, 0.01);
    EXPECT_NEAR(r.height(), 12 * g, 0.01);

    // A line: one square high; a second template replaces the first.
    MarcasVTT::SetArea(*form, QStringLiteral("3|4|6|0|1|1|"));
    EXPECT_EQ(area->data(2).toString(), QStringLiteral("ImgQdVz"));
    const QRectF l = area->transform().mapRect(area->boundingRect());
    // 6 m at 1.5 m a square is 4 squares. The picture keeps the caster's square in its middle and
    // as much room on the empty side, so 4 + 1 + 4 = 9 squares wide.
    EXPECT_NEAR(l.width(), 9 * g, 0.01);
    EXPECT_NEAR(l.height(), g, 0.01);
    EXPECT_EQ(form->Itens().Nomes(QStringLiteral("ImgArea")).size(), 1);
    // Its bar runs from the edge of the caster's square (the middle one) out to one side
    // only, 4 squares for 6 m, and a quarter turn stands it upright: one square wide, as
    // long as before.
    const QImage barra = area->pixmap().toImage();
    // Pixels per square inside the picture. Squares count from 0, so the caster's is square 4 and
    // the bar covers squares 5 to 8; each sample is taken at a square's centre.
    const int quadro = barra.width() / 9;
    EXPECT_EQ(qAlpha(barra.pixel(barra.width() / 4, barra.height() / 2)), 0);
    EXPECT_EQ(qAlpha(barra.pixel(4 * quadro + quadro / 2, barra.height() / 2)), 0) << "the caster's square";
    for (int q = 5; q < 9; ++q)
        EXPECT_GT(qAlpha(barra.pixel(q * quadro + quadro / 2, barra.height() / 2)), 0) << q;
    MarcasVTT::SetArea(*form, QStringLiteral("3|4|6|90|1|1|"));
    // Unlike the measurements above, mapRectToParent includes the rotation, so at 90 degrees width
    // and height change places.
    const QRectF em = area->mapRectToParent(area->boundingRect());
    EXPECT_NEAR(em.width(), g, 0.01);
    EXPECT_NEAR(em.height(), 9 * g, 0.01);

    // Fields that do not read keep the picture.
    MarcasVTT::SetArea(*form, QStringLiteral("-1|x|3|0|1|1|"));
    EXPECT_EQ(area->data(2).toString(), QStringLiteral("ImgQdVz"));

    MarcasVTT::SetArea(*form, QStringLiteral("OFF|"));
    EXPECT_FALSE(area->isVisible());
}

TEST_F(MarcasVTTTest, AlertsBlinkPassOnAndGiveTheBorderBack)
{
    const QString per1 = QString::number(world->per1), per2 = QString::number(world->per2);
    const int orc = novo(QStringLiteral("Orc"), QStringLiteral("CRI_40_1"), QStringLiteral("CRI"));
    const int aria = novo(QStringLiteral("Aria"), pdj(world->per1), QStringLiteral("PDJ"), per1 + "," + per2);
    ASSERT_TRUE(item(orc) && item(aria));
    const QColor corOrc = item(orc)->Visual().corBorda, corAria = item(aria)->Visual().corBorda;
    // If the creature's border were white to begin with, the checks for white below would prove
    // nothing.
    ASSERT_NE(corOrc.rgba(), 0xFFFFFFFFu);

    // A creature blinks on the master's board and nothing is sent; its movement starts again.
    GatilhosVTT::Abertas() = QStringLiteral("1,4");
    // A token can be named by its key, by its tracker grid or by its index; the two ways not used
    // are passed empty or as -1.
    MarcasVTT::Alerta(*form, QString(), QStringLiteral("GOrc"), -1);
    EXPECT_TRUE(GatilhosVTT::Abertas().isEmpty());
    EXPECT_EQ(item(orc)->Visual().corBorda.rgba(), 0xFFFFFFFFu);
    EXPECT_TRUE(form->TBorda->isActive());
    EXPECT_EQ(form->EdtMov->text(), QStringLiteral("Mov.   0m"));
    EXPECT_EQ(q("SELECT count(*) FROM campanha.callback"), "0");

    // Alerted again while white: the saved colour is not overwritten with white.
    MarcasVTT::Alerta(*form, QString(), QString(), orc);
    // A character's alert: each controller hears it; the creature gets its border back.
    MarcasVTT::Alerta(*form, pdj(world->per1), QString(), -1);
    EXPECT_EQ(item(orc)->Visual().corBorda, corOrc);
    EXPECT_EQ(item(aria)->Visual().corBorda.rgba(), 0xFFFFFFFFu);
    for (const QString &id : {per1, per2})
        EXPECT_EQ(q("SELECT count(*) FROM campanha.callback WHERE COMANDO = '|VTT|ALERT|" + pdj(world->per1).toStdString() +
                    "|' AND ID_DEST = " + id.toStdString()),
                  "1")
            << id.toStdString();

    // On the controller's copy the received alert blinks the token and sends nothing on.
    comoJogador(world->tJog1, world->jog1, world->per1);
    world->server.sql("DELETE FROM campanha.callback");
    // Moving the alert to the creature first gives Aria her own colour back; otherwise the white
    // checked next could be left over from the master's alert.
    MarcasVTT::Alerta(*form, QString(), QString(), orc);
    EXPECT_EQ(item(aria)->Visual().corBorda, corAria);
    MarcasVTT::Alerta(*form, pdj(world->per1), QString(), -1);
    EXPECT_EQ(item(aria)->Visual().corBorda.rgba(), 0xFFFFFFFFu);
    EXPECT_EQ(q("SELECT count(*) FROM campanha.callback"), "0");

    // Unknown keys and indexes change nothing.
    MarcasVTT::Alerta(*form, QStringLiteral("PDJ_999999"), QString(), -1);
    MarcasVTT::Alerta(*form, QString(), QString(), 57);
    // Aria is still white, so an alert that finds no token does not give back the border of the
    // one that is blinking either.
    EXPECT_EQ(item(aria)->Visual().corBorda.rgba(), 0xFFFFFFFFu);
}

TEST_F(MarcasVTTTest, EachViewerReadsHisPartsOfTheLog)
{
    world->server.sql("UPDATE campanha.campanha SET TURNOS = 'comum 1\n<MST>do mestre</MST>\ncomum 2\n"
                      "<PDJ>dos jogadores</PDJ>' WHERE ID = " + std::to_string(world->cmp));
    // The master's part is removed together with its tags, but the line break after it stays,
    // which leaves the empty line. The players' part loses only its tags.
    const QString jogador = QStringLiteral("comum 1\n\ncomum 2\ndos jogadores");
    MarcasVTT::VTTLog(*form);
    // The text ends in a line break because the players' part that followed it is dropped.
    EXPECT_EQ(MarcasVTT::TextoLog(*form), QStringLiteral("comum 1\ndo mestre\ncomum 2\n"));
    // In broadcast mode the master's board shows what the players see.
    EstadoQuadro().vTransmitir = true;
    MarcasVTT::VTTLog(*form);
    EXPECT_EQ(MarcasVTT::TextoLog(*form), jogador);
    EstadoQuadro().vTransmitir = false;
    comoJogador(world->tJog2, world->jog2, world->per2);
    MarcasVTT::VTTLog(*form);
    EXPECT_EQ(MarcasVTT::TextoLog(*form), jogador);
}

// Other users' texts in the log reach the docked panel's one memo as typed.
TEST_F(MarcasVTTTest, TheDockedLogShowsMarkupAsItsCharacters)
{
    world->server.sql("UPDATE campanha.campanha SET TURNOS = 'Aria rolou <b>x</b><img src=y>' WHERE ID = " +
                      std::to_string(world->cmp));
    MarcasVTT::VTTLog(*form);
    ASSERT_NE(LogVTT::Memo(*form), nullptr);
    // Text inserted as HTML would lose its tags here, so equality shows that it went in as plain
    // characters.
    EXPECT_EQ(LogVTT::Memo(*form)->toPlainText(), QStringLiteral("Aria rolou <b>x</b><img src=y>"));
    EXPECT_EQ(form->PLog->findChildren<QPlainTextEdit *>().size(), 1);
}

TEST_F(MarcasVTTTest, ClearingASceneEmptiesItsLayersAndTellsThePlayersOnlyWhileOpen)
{
    const std::string cmp = std::to_string(world->cmp);
    std::string doc = "[Geral]\r\nCena=Cena1\r\nOpen=True\r\nSeguranca=Marcador de Segurança\r\n\r\n"
                      "[Cena1]\r\nlink=/mapa.png\r\nLuz=ComLuz\r\n\r\n[LuzesCena1]\r\nLUAR=True\r\nTOKENS=<PDJ_1>3|1|0|0|</PDJ_1>\r\n\r\n";
    for (const char *s : {"Textos", "Fog", "FOpen", "Even", "Paredes", "Imagens"})
        doc += std::string("[") + s + "Cena1]\r\nQTD=1\r\n0=1|2|3|\r\n\r\n";
    // Another scene's fog, which must survive: the sections removed are those named for the scene
    // being cleared.
    doc += "[FogCena2]\r\nQTD=1\r\n0=9|9|9|\r\n\r\n";
    for (const bool aberta : {true, false}) {
        SCOPED_TRACE(aberta ? "open" : "closed");
        world->server.sql("DELETE FROM campanha.callback");
        world->server.sql("DELETE FROM campanha.tokens");
        world->server.sql("UPDATE campanha.campanha SET VTT = '" + doc + "' WHERE ID = " + cmp);
        // The document was written straight into the database, so the program has to read it again
        // before it can work on it.
        ASSERT_TRUE(Uteis::LerVTT());
        novo(QStringLiteral("Aria"), pdj(world->per1), QStringLiteral("PDJ"), QString::number(world->per1));
        novo(QStringLiteral("Orc"), QStringLiteral("CRI_40_1"), QStringLiteral("CRI"));
        novo(QStringLiteral("Lobo"), QStringLiteral("Avulso_7"), QStringLiteral("CRI"));
        // Has "Avulso" in the middle of its key, not at the start, so it must be kept. The three
        // rows counted below are Aria, Orc and this one; only Avulso_7 goes.
        novo(QStringLiteral("Outro"), QStringLiteral("NaoAvulsoX"), QStringLiteral("CRI"));
        // One row in each grid, so that finding both empty afterwards shows they were cleared.
        EstadoQuadro().GridNevoas.Adiciona();
        EstadoQuadro().GridParedes.Adiciona();
        Sessao().vVTTAberto = aberta;
        // Emptied again after the set-up, so the counts below cover LimpaCena alone.
        world->server.sql("DELETE FROM campanha.callback");

        MarcasVTT::LimpaCena(*form, QStringLiteral("Cena1"));
        const std::string vtt = q("SELECT VTT FROM campanha.campanha WHERE ID = " + cmp);
        for (const char *s : {"[TextosCena1]", "[FogCena1]", "[FOpenCena1]", "[EvenCena1]", "[ParedesCena1]", "[ImagensCena1]"})
            EXPECT_EQ(vtt.find(s), std::string::npos) << s;
        for (const char *s : {"Luz=SemLuz", "LUAR=False", "[FogCena2]", "link=/mapa.png"})
            EXPECT_NE(vtt.find(s), std::string::npos) << s;
        EXPECT_EQ(vtt.find("TOKENS=<PDJ_1>"), std::string::npos);
        EXPECT_EQ(EstadoQuadro().GridNevoas.Linhas() + EstadoQuadro().GridParedes.Linhas(), 0);
        EXPECT_EQ(q("SELECT count(*) FROM campanha.tokens WHERE ID_CMP = " + cmp), "3");
        EXPECT_EQ(q("SELECT count(*) FROM campanha.tokens WHERE TPINI = 'Avulso_7'"), "0");
        // Each refresh once for each player with a token, and only while the scene is open.
        for (const char *c : {"TXT", "NEVOAS", "EVENTOS", "PAREDES", "ASSETS|0", "LUZ", "TOKEN"})
            EXPECT_EQ(fila(std::string("|VTT|") + c + "|"), aberta ? "1" : "0") << c;
        // The next pass rewrites the campaign and its tokens, so the board must have finished
        // rebuilding first.
        ESPERA_QUE(!Sessao().vMontando, 10000);
    }
    EXPECT_TRUE(alertas.isEmpty()) << alertas.join('\n').toStdString();
}

TEST_F(MarcasVTTTest, ClosingTheBoardOnTheMastersCopyIsAllOrNothing)
{
    const std::string cmp = std::to_string(world->cmp);
    world->server.sql("UPDATE campanha.campanha SET VTT = '[Geral]\r\nOpen=True\r\n\r\n[Tokens]\r\nQTD=2\r\n\r\n' WHERE ID = " + cmp);
    novo(QStringLiteral("Aria"), pdj(world->per1), QStringLiteral("PDJ"), QString::number(world->per1));
    novo(QStringLiteral("Orc"), QStringLiteral("CRI_40_1"), QStringLiteral("CRI"));

    // The server refuses: the board stays as it was and the master reads why.
    Uteis::SetServerCallFake([](const QString &m, const QJsonArray &) -> QJsonValue {
        if (m == QLatin1String("FecharVTT"))
            throw EServidor(QStringLiteral("disco cheio"), 500);
        return {};
    });
    EXPECT_FALSE(MarcasVTT::VTTOFF(*form));
    EXPECT_TRUE(Sessao().vVTTAberto);
    EXPECT_EQ(EstadoQuadro().tokens.Tamanho(), 2);
    EXPECT_TRUE(item(1));
    ASSERT_EQ(alertas.size(), 1);
    EXPECT_TRUE(alertas[0].contains(QStringLiteral("disco cheio"))) << alertas[0].toStdString();
    EXPECT_EQ(q("SELECT count(*) FROM campanha.callback"), "0");
    EXPECT_EQ(q("SELECT count(*) FROM campanha.tokens"), "2");

    // An empty function puts the real server call back, so the same closing is tried again and now
    // goes through.
    Uteis::SetServerCallFake({});
    EXPECT_TRUE(MarcasVTT::VTTOFF(*form));
    EXPECT_FALSE(Sessao().vVTTAberto);
    EXPECT_EQ(EstadoQuadro().tokens.Tamanho(), 0);
    EXPECT_TRUE(form->Itens().Nomes(QStringLiteral("Tok")).isEmpty());
    EXPECT_EQ(q("SELECT count(*) FROM campanha.tokens"), "0");
    EXPECT_NE(q("SELECT VTT FROM campanha.campanha WHERE ID = " + cmp).find("Open=False"), std::string::npos);
    EXPECT_EQ(q("SELECT count(*) FROM campanha.callback WHERE COMANDO = '|VTT|OFF|' AND ID_DEST = " +
                std::to_string(world->per1)),
              "1");
    EXPECT_FALSE(form->isVisible());
}

TEST_F(MarcasVTTTest, ClosingTheBoardOnAPlayersCopyTouchesNothingOnTheServer)
{
    novo(QStringLiteral("Aria"), pdj(world->per1), QStringLiteral("PDJ"), QString::number(world->per1));
    novo(QStringLiteral("Orc"), QStringLiteral("CRI_40_1"), QStringLiteral("CRI"));
    // A snapshot to compare after closing; ifnull turns a NULL document into an empty string, so
    // both reads compare as text.
    const std::string vtt = q("SELECT ifnull(VTT, '') FROM campanha.campanha WHERE ID = " + std::to_string(world->cmp));
    comoJogador(world->tJog1, world->jog1, world->per1);
    EXPECT_TRUE(MarcasVTT::VTTOFF(*form));
    EXPECT_FALSE(Sessao().vVTTAberto);
    EXPECT_EQ(EstadoQuadro().tokens.Tamanho(), 0);
    EXPECT_TRUE(form->Itens().Nomes(QStringLiteral("Tok")).isEmpty());
    EXPECT_EQ(q("SELECT count(*) FROM campanha.tokens"), "2");
    EXPECT_EQ(q("SELECT count(*) FROM campanha.callback"), "0");
    EXPECT_EQ(q("SELECT ifnull(VTT, '') FROM campanha.campanha WHERE ID = " + std::to_string(world->cmp)), vtt);
}

// A picture of the marks (not a test): the status panel with three players, the click
// marker and an area template over a few tokens, in both themes. TAVRO_CAPTURA names the
// folder.
TEST_F(MarcasVTTTest, DISABLED_Captura)
{
    const QString destino = qEnvironmentVariable("TAVRO_CAPTURA");
    if (destino.isEmpty())
        GTEST_SKIP() << "TAVRO_CAPTURA not set";
    QDir().mkpath(destino);
    for (int tema : {1, 2}) {
        Sessao().vTema = tema;
        // Built again for each theme, after vTema is set; the new form does not carry the
        // fixture's alerta hook.
        form = std::make_unique<TFrmVTT>(std::make_unique<TPecasMapa>());
        EstadoQuadro() = TEstadoQuadro{};
        EstadoQuadro().vMapa[0][4] = 60;
        form->resize(1366, 728);
        form->show();
        form->TShow->stop();
        form->PAguarde->hide();
        form->Fundo()->setRect(0, 0, 1300, 700);
        form->Fundo()->setBrush(QColor(96, 120, 70));
        form->Fundo()->show();
        Sessao().vVTTAberto = true;
        novo(QStringLiteral("Aria"), pdj(world->per1), QStringLiteral("PDJ"), QString::number(world->per1));
        novo(QStringLiteral("Orc"), QStringLiteral("CRI_40_1"), QStringLiteral("CRI"));
        form->PVisivel(form->PStatus);
        form->SetPLAY(QString::number(world->per1), QStringLiteral("Aria da Floresta Antiga"), QStringLiteral("2"));
        form->SetPLAY(QString::number(world->per2), QStringLiteral("Bran"), QStringLiteral("1"));
        // The third row has both lights off and a name with tags, so the picture covers each state
        // of the lights and a name shown as typed.
        form->SetPLAY(QStringLiteral("903"), QStringLiteral("<b>Cyr</b>"), QStringLiteral("0"));
        MarcasVTT::SetArea(*form, QStringLiteral("0|0|9|30|4|3|"));
        EntradaVTT::SetClick(*form, 12, 6);
        // Steps the click marker's animation by hand, so the picture shows it part-way without
        // waiting for the real timer.
        for (int i = 0; i < 20; ++i)
            form->Entrada().TClickTimer();
        QApplication::processEvents();
        EXPECT_TRUE(form->grab().save(QStringLiteral("%1/marcas-tema%2.png").arg(destino).arg(tema)));
    }
}
