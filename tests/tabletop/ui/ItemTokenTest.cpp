// The token receivers on the board's real token items against a real tavro-server: the
// life bar and what is sent of it, the conditions with their precedence and masking, the
// size, the movement mode and the position.
#include "CopiaBancoRegras.h"
#include "JogoServidor.h"

#include "CacheImagens.h"
#include "CarregaImagens.h"
#include "Espera.h"
#include "ComandosQuadro.h"
#include "Consulta.h"
#include "FrmVTT.h"
#include "ItemToken.h"
#include "MapaVTT.h"
#include "QuadroCanais.h"
#include "Sessao.h"
#include "Stores.h"
#include "TokensQuadro.h"

#include <QBuffer>
#include <QDir>
#include <QGraphicsView>
#include <QPainter>
#include <QScrollBar>
#include <QPointer>
#include <QStyleOptionGraphicsItem>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Path -> answer on loopback; each answer closes its connection.
class ServidorImagensToken : public QTcpServer {
public:
    // A route that sets nothing but a body is answered as a PNG with status 200.
    struct Resposta {
        int status = 200;
        QByteArray corpo;
        QByteArray tipo = "image/png";
    };
    // Looked up when a request arrives, so a route must be inserted before the picture is asked
    // for.
    QMap<QString, Resposta> rotas;
    // Method and path of the requests answered, such as "GET /orc.png", in order of arrival.
    QList<QByteArray> pedidos;

    ServidorImagensToken()
    {
        // Port 0 lets the system pick a free port, which url() reads back, so runs side by side do
        // not collide.
        listen(QHostAddress::LocalHost, 0);
        connect(this, &QTcpServer::newConnection, this, [this] {
            // One signal may stand for several waiting connections, so the queue is drained.
            while (QTcpSocket *s = nextPendingConnection()) {
                // Each connection gathers its bytes in its own buffer, kept alive by the lambda
                // that captures it.
                auto lido = std::make_shared<QByteArray>();
                // The socket is freed by the event loop once closed, after the slots running on it
                // have returned.
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
                connect(s, &QTcpSocket::readyRead, s, [this, s, lido] {
                    *lido += s->readAll();
                    // The head may come in pieces; nothing is answered until the blank line that
                    // ends it has been read.
                    if (!lido->contains("\r\n\r\n"))
                        return;
                    const QList<QByteArray> linha = lido->left(lido->indexOf("\r\n")).split(' ');
                    // Emptied so that further bytes on the same connection do not find the old
                    // head and answer it twice.
                    lido->clear();
                    pedidos << linha.value(0) + ' ' + linha.value(1);
                    // A path without a route gets a 404 with an HTML type; the tests use that as
                    // an address that answers with a page instead of a picture.
                    const Resposta r =
                        rotas.value(QString::fromLatin1(linha.value(1)), Resposta{404, "nada", "text/html"});
                    // HEAD gets the same headers, the length of the body included, but no body, as
                    // HTTP requires.
                    const bool cabeca = linha.value(0) == "HEAD";
                    s->write("HTTP/1.1 " + QByteArray::number(r.status) + " X\r\nContent-Length: " +
                             QByteArray::number(r.corpo.size()) + "\r\nContent-Type: " + r.tipo +
                             "\r\nConnection: close\r\n\r\n" + (cabeca ? QByteArray() : r.corpo));
                    // Closes after the bytes already written have gone out, so the answer is not
                    // cut short.
                    s->disconnectFromHost();
                });
            }
        });
    }
    QString url(const QString &caminho) const
    {
        return QStringLiteral("http://127.0.0.1:%1").arg(serverPort()) + caminho;
    }
    // Counts exact matches of method and path, so a HEAD for the same picture is not taken for a
    // fetch.
    int gets(const QString &caminho) const { return int(pedidos.count("GET " + caminho.toLatin1())); }
};

// A flat 16 by 16 square encoded in memory, so no picture file is needed on disk.
QByteArray PngItemToken(QColor cor)
{
    QImage img(16, 16, QImage::Format_RGB32);
    img.fill(cor);
    QByteArray png;
    QBuffer b(&png);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "PNG");
    return png;
}

class ItemTokenTest : public test::WorldSuite<ItemTokenTest> {
public:
    // The pictures are served on loopback, as a group's own network would serve them.
    static inline const std::string kSettings = "local_addresses = on\n";

protected:
    // GoogleTest builds a new fixture for each test, so each one gets its own folder.
    QTemporaryDir pasta;
    std::unique_ptr<TFrmVTT> form;

    // Leaves a master's session on an empty board. The server world is shared by the suite, so
    // what an earlier test left in it and in the process-wide state has to be cleared here.
    void SetUp() override
    {
        // A failed assertion here skips the test body, but TearDown still runs, with form still
        // null.
        ASSERT_TRUE(pasta.isValid());
        ASSERT_FALSE(CopiaBancoRegras(pasta).isEmpty());
        test::JogoNoServidor(pasta, *world);
        // Tests compare exact row counts and look rows up by TPINI, and they reuse values such as
        // CRI_40_1, so old tokens and queued commands must go.
        world->server.sql("DELETE FROM campanha.tokens");
        world->server.sql("DELETE FROM campanha.callback");
        // Reset before the form is built, so that the board does not start from another test's
        // tokens or modes.
        EstadoQuadro() = TEstadoQuadro{};
        TokensVisuais::Especies().clear();
        form = std::make_unique<TFrmVTT>(std::make_unique<TPecasMapa>());
        TSessao &s = Sessao();
        // The identity comes from the world's own master, whose token the server knows; the later
        // changes of user replace these same fields.
        s.vToken = QString::fromStdString(world->tMestre);
        s.vID_USU = QString::number(world->mestre);
        s.vID_CMP = QString::number(world->cmp);
        s.vID_PER.clear();
        s.vMestre = true;
        s.vPDJ = false;
        s.FormReady = true;
        s.vMontando = false;
        // The calling form matters: with FrmFichas here the master's board would send nothing.
        s.CallingFormName = QStringLiteral("FrmINI");
    }
    // Order matters: first let the work in flight end, then drop the shared pixmaps and the form,
    // and only then reset the state the form was working on.
    void TearDown() override
    {
        // Pictures still being fetched, loaded or written to the cache would otherwise finish
        // after the board is gone or within the next test.
        ESPERA_QUE(TokensVisuais::Pendentes() == 0 && Imagens::Carregador().EmCurso() == 0 &&
                       CacheImagens().Gravando() == 0,
                   10000);
        // The pixmaps are shared outside the form, so destroying it would not empty them and the
        // next test could find a picture it never asked for.
        TokensVisuais::Pixmaps().clear();
        form.reset();
        EstadoQuadro() = TEstadoQuadro{};
        Sessao() = TSessao{};
        test::DesfazJogoNoServidor();
    }
    // Turns the session into a player's while the board and its tokens stay as they are, so one
    // test can compare what both see of the same token.
    void comoJogador(const std::string &token, int64_t usuario, int64_t per)
    {
        TSessao &s = Sessao();
        s.vToken = QString::fromStdString(token);
        s.vID_USU = QString::number(usuario);
        s.vID_PER = QString::number(per);
        s.vMestre = false;
        s.vPDJ = true;
        s.CallingFormName = QStringLiteral("FrmFichas");
    }
    // Creates a token through the form and returns its row, the index that item(), campo() and the
    // receivers take. The tokens share ID_MON 40, which makes them one creature to the picture
    // code; numbers use a decimal comma.
    int novo(const QString &nome, const QString &tpini, const QString &ali, const QString &idPer = {})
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
        return form->CriaToken(n);
    }
    // Looked up afresh on each call instead of being held, since loading the board again may
    // replace the items. Tests assert it is not null before using it.
    TItemToken *item(int t) { return TokensVisuais::Item(*form, t); }
    // Reads the board's own table in memory; q() reads the server's database. Comparing both shows
    // whether a change was kept locally, saved, or neither.
    static QString campo(int t, int c) { return EstadoQuadro().tokens.Linha(t).value(c); }
    static std::string q(const std::string &sql) { return world->server.scalar(sql); }
    // Counts the queued commands of one kind. They read |VTT|kind|token|value|, and the count
    // comes back as text, as the database gives it.
    static std::string comandos(const std::string &cabeca)
    {
        return q("SELECT count(*) FROM campanha.callback WHERE COMANDO LIKE '|VTT|" + cabeca + "|%'");
    }
};

}

// The last argument of SetPV is the token's row; with -1 the token is found by its TPINI instead.
TEST_F(ItemTokenTest, HitPointsDrawTheBarAndOnlyCharactersAndAlliesAreSent)
{
    const QString per = QString::number(world->per1);
    const int aria = novo(QStringLiteral("Aria"), QStringLiteral("PDJ_") + per, QStringLiteral("PDJ"), per);
    const int orc = novo(QStringLiteral("Orc"), QStringLiteral("CRI_40_1"), QStringLiteral("CRI"));
    ASSERT_TRUE(item(aria) && item(orc));
    // Share and colour (alpha, red, green, blue) expected for each text. 25/20 would be 125 and is
    // held at 100, 5/20 gives 25, and a negative value or a zero maximum gives 0 without dividing
    // by it.
    const struct {
        const char *pv;
        int p;
        QRgb cor;
    } casos[] = {{"25/20", 100, 0xFF00FF00}, {"5/20", 25, 0xFFFF4500}, {"-3/20", 0, 0xFFFF0000},
                 {"12", 0, 0xFFFF0000} /* a maximum, nothing current */, {"0/0", 0, 0xFFFF0000}};
    for (const auto &c : casos) {
        form->SetPV(QString::fromLatin1(c.pv), QString(), QString(), aria);
        // The row keeps the text as it was given, even where the bar had to clamp it or found no
        // current value.
        EXPECT_EQ(campo(aria, ColToken::PV), QString::fromLatin1(c.pv));
        EXPECT_TRUE(item(aria)->Visual().barraVisivel);
        EXPECT_EQ(item(aria)->Visual().barra.percentual, c.p) << c.pv;
        EXPECT_EQ(item(aria)->Visual().barra.cor.rgba(), c.cor) << c.pv;
        // Checked inside the loop because the next value replaces this command in the queue. The
        // row holds "12" but "12/" is what is sent.
        if (QLatin1String(c.pv) == QLatin1String("12"))
            EXPECT_EQ(q("SELECT count(*) FROM campanha.callback WHERE COMANDO LIKE '|VTT|PV|" + std::to_string(aria) +
                        "|12/|%'"),
                      "1");
    }
    // One queued per token (the newer supersedes), always with its "/".
    EXPECT_EQ(comandos("PV"), "1");
    // Of the five values set, the one left in the queue is the last, and the saved row below
    // agrees with it.
    EXPECT_EQ(q("SELECT count(*) FROM campanha.callback WHERE COMANDO LIKE '|VTT|PV|" + std::to_string(aria) +
                "|0/0|%'"),
              "1");
    EXPECT_EQ(q("SELECT PV FROM campanha.tokens WHERE TPINI = 'PDJ_" + per.toStdString() + "'"), "0/0");

    // A creature's hit points stay on the master's board and its row.
    form->SetPV(QStringLiteral("3/9"), QStringLiteral("CRI_40_1"), QString(), -1);
    // 3 of 9 is 33.3, shown as 33.
    EXPECT_EQ(item(orc)->Visual().barra.percentual, 33);
    EXPECT_EQ(q("SELECT PV FROM campanha.tokens WHERE TPINI = 'CRI_40_1'"), "3/9");
    // Still the one command queued for Aria: the orc's change was saved but not sent.
    EXPECT_EQ(comandos("PV"), "1");

    // Opened from a sheet, the master's board sends nothing.
    Sessao().CallingFormName = QStringLiteral("FrmFichas");
    form->SetPV(QStringLiteral("8/20"), QString(), QString(), aria);
    EXPECT_EQ(comandos("PV"), "1");

    // In broadcast mode the master's board hides bars of tokens no one listed controls.
    EstadoQuadro().vTransmitir = true;
    // The refused value is not stored either: the row keeps 3/9 from before.
    form->SetPV(QStringLiteral("1/9"), QString(), QString(), orc);
    EXPECT_FALSE(item(orc)->Visual().barraVisivel);
    EXPECT_EQ(campo(orc, ColToken::PV), QStringLiteral("3/9"));
    // Switched off again so that the player's checks below depend on who controls the token and
    // not on this mode.
    EstadoQuadro().vTransmitir = false;

    // A player sees the bar of the token he controls only.
    comoJogador(world->tJog1, world->jog1, world->per1);
    // This player's character is per1, the one Aria was created with, so her bar stays in view.
    form->SetPV(QStringLiteral("7/20"), QString(), QString(), aria);
    EXPECT_TRUE(item(aria)->Visual().barraVisivel);
    // The orc belongs to no character of his: its bar is hidden and 9/9 is dropped, leaving 3/9 in
    // the row.
    form->SetPV(QStringLiteral("9/9"), QString(), QString(), orc);
    EXPECT_FALSE(item(orc)->Visual().barraVisivel);
    EXPECT_EQ(campo(orc, ColToken::PV), QStringLiteral("3/9"));
}

// Follows one status through its forms: the word stored in the row, the text drawn on the token
// and the word queued for the others.
TEST_F(ItemTokenTest, ConditionsTakeTheGraveStateMaskItAndAreSentOnce)
{
    const QString per1 = QString::number(world->per1), per2 = QString::number(world->per2);
    const int aria = novo(QStringLiteral("Aria"), QStringLiteral("PDJ_") + per1, QStringLiteral("PDJ"), per1);
    const int bram = novo(QStringLiteral("Bram"), QStringLiteral("PDJ_") + per2, QStringLiteral("PDJ"), per2);
    ASSERT_TRUE(item(aria) && item(bram));

    // Of the two conditions the grave one wins, and it alone is stored.
    form->SetStatus(QStringLiteral("Cego, Morto"), QString(), QString(), aria);
    EXPECT_EQ(campo(aria, ColToken::STATUS), QStringLiteral("Morto"));
    EXPECT_EQ(item(aria)->Visual().status, QStringLiteral("Morto"));
    // A grave state is drawn over the token, which also fades to half opacity.
    EXPECT_TRUE(item(aria)->Visual().statusSobre);
    EXPECT_DOUBLE_EQ(item(aria)->opacity(), 0.5);
    // The others hear "Incapaz".
    EXPECT_EQ(q("SELECT count(*) FROM campanha.callback WHERE COMANDO LIKE '|VTT|STS|" + std::to_string(aria) +
                "|%Incapaz|%'"),
              q("SELECT count(*) FROM campanha.callback"));
    // Kept as a baseline: the steps below that must send nothing compare against it, so the number
    // itself need not be known.
    const std::string enviados = comandos("STS");
    EXPECT_NE(enviados, "0");

    // The same status again: redrawn, nothing sent.
    form->SetStatus(QStringLiteral("Morto"), QString(), QString(), aria);
    EXPECT_EQ(comandos("STS"), enviados);

    // Received: shown without its ">", never stored nor sent back.
    form->SetStatus(QStringLiteral(">Abalado, Cego"), QString(), QString(), bram);
    // Two conditions of equal weight are both kept, and with no grave one among them the token
    // stays opaque with its text off the centre.
    EXPECT_EQ(item(bram)->Visual().status, QStringLiteral("Abalado, Cego"));
    EXPECT_FALSE(item(bram)->Visual().statusSobre);
    EXPECT_DOUBLE_EQ(item(bram)->opacity(), 1);
    // The row is still empty because the leading ">" marks a status that came from elsewhere; it
    // is drawn and goes no further.
    EXPECT_EQ(campo(bram, ColToken::STATUS), QString());
    EXPECT_EQ(comandos("STS"), enviados);

    // Markup in a condition is drawn as its text.
    form->SetStatus(QStringLiteral("<b>Enfeitiçado</b>"), QString(), QString(), bram);
    EXPECT_EQ(item(bram)->Visual().status, QStringLiteral("<b>Enfeitiçado</b>"));

    // A player's copy: another's grave state reads "Incapaz", his own keeps its word and
    // his shape's name.
    comoJogador(world->tJog1, world->jog1, world->per1);
    // Bram is per2's character, so this player is not told whether he is dying or dead; the fading
    // still shows that the state is grave.
    form->SetStatus(QStringLiteral(">Morrendo"), QString(), QString(), bram);
    EXPECT_EQ(item(bram)->Visual().status, QStringLiteral("Incapaz"));
    EXPECT_DOUBLE_EQ(item(bram)->opacity(), 0.5);
    // The player's sheet now says that a shape is active and that it is Lobo; the name is added to
    // the status of his own token.
    Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("G"), QStringLiteral("Forma"), QStringLiteral("Ativa"),
                    QStringLiteral("True"));
    Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("G"), QStringLiteral("Forma"), QStringLiteral("Forma"),
                    QStringLiteral("Lobo"));
    // Aria is his own, so the word is not masked, and the shape follows it after a comma.
    form->SetStatus(QStringLiteral(">Estável"), QString(), QString(), aria);
    EXPECT_EQ(item(aria)->Visual().status, QStringLiteral("Estável, Forma Lobo"));
    // The shape entries are taken out again, and after the reload below Aria's status is expected
    // without a shape name.
    Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("E"), QStringLiteral("Forma"), QString());

    // The board opened again draws the stored conditions, as this player hears them, and
    // sends nothing.
    world->server.sql("UPDATE campanha.tokens SET STATUS = 'Morrendo' WHERE TPINI = 'PDJ_" + per2.toStdString() + "'");
    // Starts reading the tokens back from the server, as opening the board does.
    TokensQuadro::GetTokens(*form);
    // Runs the loading steps by hand instead of waiting for the timer. The limit turns a load that
    // never ends into a failure below, not a hang.
    for (int guarda = 0; guarda < 10000 && TokensQuadro::Carregando(); ++guarda)
        TokensQuadro::TTokensTimer(*form);
    ASSERT_TRUE(item(aria) && item(bram));
    // The received ">Estável" was never stored, so the "Morto" set by the master comes back,
    // unmasked on the player's own token.
    EXPECT_EQ(item(aria)->Visual().status, QStringLiteral("Morto"));
    // The row holds "Morrendo", written directly to the database; the masking is applied while
    // loading too.
    EXPECT_EQ(item(bram)->Visual().status, QStringLiteral("Incapaz"));
    EXPECT_DOUBLE_EQ(item(bram)->opacity(), 0.5);
    EXPECT_EQ(comandos("STS"), enviados);
}

// One creature passes through the three receivers in turn, each checked on the drawn item and on
// the stored row.
TEST_F(ItemTokenTest, SizeMovementModeAndPosition)
{
    const int t = novo(QStringLiteral("Goblin"), QStringLiteral("CRI_40_1"), QStringLiteral("CRI"));
    ASSERT_TRUE(item(t));
    // The side of one square in the drawing, the unit for the diameters expected below.
    const double j = EstadoQuadro().GradeBase();
    EXPECT_EQ(item(t)->Visual().rotulo, QStringLiteral("Gb"));
    // A space of 3 covers two squares of 1,5, hence a diameter of 2 * j; the token was created
    // with 1,5.
    form->SetTAM(QStringLiteral("3"), QStringLiteral("3"), QString(), QString(), t);
    EXPECT_DOUBLE_EQ(item(t)->Visual().diametro, 2 * j);
    EXPECT_EQ(q("SELECT ESPACO FROM campanha.tokens WHERE TPINI = 'CRI_40_1'"), "3");
    // The stored space again: only the reach follows; the drawn size stays.
    EstadoQuadro().tokens.SetCampo(t, ColToken::PROPORCAO, QStringLiteral("50"));
    // PROPORCAO was changed behind the item's back just above. Had the size been worked out again
    // the diameter would differ, so an unchanged one shows that the equal space was skipped.
    form->SetTAM(QStringLiteral("3"), QStringLiteral("4,5"), QString(), QString(), t);
    EXPECT_EQ(campo(t, ColToken::ALCANCE), QStringLiteral("4,5"));
    EXPECT_DOUBLE_EQ(item(t)->Visual().diametro, 2 * j);

    // Land speed 9, flying speed 18 and the mode V, which the item shows as its badge.
    form->SetDES(QStringLiteral("9"), QString(), QStringLiteral("18"), QStringLiteral("V"), QString(), QString(), t);
    EXPECT_EQ(item(t)->Visual().deslocamento, QStringLiteral("V"));
    // A blank leaves what is stored: both speeds and the mode must survive this call.
    form->SetDES(QStringLiteral(" "), QString(), QString(), QString(), QString(), QString(), t);
    EXPECT_EQ(campo(t, ColToken::TERRA), QStringLiteral("9"));
    EXPECT_EQ(campo(t, ColToken::VOO), QStringLiteral("18"));
    EXPECT_EQ(item(t)->Visual().deslocamento, QStringLiteral("V"));

    // With the grid a token sits on whole pixels; without it, where it was put.
    EstadoQuadro().vGrade = 30;
    MapaVTT::Atual().config.livre = false;
    // 1.01 squares of 30 are 30.3 pixels. With the grid the item is drawn at 30, while the row and
    // the database keep the exact 1.01, so rounding never reaches the stored position.
    QuadroCanais::SetPos(*form, 1.01, 2, t);
    EXPECT_EQ(campo(t, ColToken::PX), QStringLiteral("1,01"));
    EXPECT_DOUBLE_EQ(EstadoQuadro().ParaQuadro(item(t)->pos()).x(), 30);
    EXPECT_EQ(q("SELECT PX FROM campanha.tokens WHERE TPINI = 'CRI_40_1'"), "1.01");
    MapaVTT::Atual().config.livre = true;
    QuadroCanais::SetPos(*form, 1.01, 2, t);
    // The same position without the grid is drawn at 30.3; the tolerance covers the conversion
    // between scene and board.
    EXPECT_NEAR(EstadoQuadro().ParaQuadro(item(t)->pos()).x(), 30.3, 1e-4);
    MapaVTT::Atual().config.livre = false;
}

TEST_F(ItemTokenTest, NewTokensParkBesideThePanelAndKindsTakeTheirColours)
{
    // The panel is made ten squares wide, so the tokens parked at its edge must be at column 10.
    form->PConfig->resize(10 * EstadoQuadro().GradeBase(), 100);
    for (int i = 0; i < 6; ++i)
        novo(QStringLiteral("Orc %1").arg(i), QStringLiteral("CRI_%1").arg(i), QStringLiteral("CRI"));
    // The sixth token is checked because earlier ones already stand beside the panel when it is
    // placed.
    EXPECT_EQ(campo(5, ColToken::PX), QStringLiteral("10,00"));
    EXPECT_EQ(campo(5, ColToken::PY), QStringLiteral("3,00"));
    // A new token moves by T until SetDES says otherwise, and a creature is filled with orange.
    EXPECT_EQ(campo(5, ColToken::DESLOCA), QStringLiteral("T"));
    EXPECT_EQ(item(5)->Visual().preenchimento, QColor(0xFF, 0xA5, 0x00));
    EXPECT_EQ(item(0)->Visual().rotulo, QStringLiteral("O0"));
}

// The server is a local of the test, so the pictures must all have arrived before the test ends
// and takes it away.
TEST_F(ItemTokenTest, PicturesArriveAfterTheLabelAndTokensOfOneCreatureShareOnePixmap)
{
    ServidorImagensToken http;
    http.rotas.insert(QStringLiteral("/orc.png"), {200, PngItemToken(Qt::darkGreen)});
    http.rotas.insert(QStringLiteral("/aria.png"), {200, PngItemToken(Qt::blue)});
    const QString per = QString::number(world->per1);
    const int aria = novo(QStringLiteral("Aria"), QStringLiteral("PDJ_") + per, QStringLiteral("PDJ"), per);
    // Returns before the picture is there: the request needs the event loop, which has not run
    // when the next two checks are made.
    TokensVisuais::ImagemToken(*form, aria, http.url(QStringLiteral("/aria.png")), false, false);
    // The label shows until the picture comes.
    EXPECT_TRUE(item(aria)->Visual().imagem.isNull());
    EXPECT_TRUE(item(aria)->Visual().rotuloVisivel);
    // The same picture with both flags set; the saved URL and the one IMG command checked at the
    // end come from this call.
    TokensVisuais::ImagemToken(*form, aria, http.url(QStringLiteral("/aria.png")), true, true);
    QList<int> orcs;
    for (int i = 0; i < 20; ++i) {
        const int t = novo(QStringLiteral("Orc %1").arg(i), QStringLiteral("CRI_40_%1").arg(i), QStringLiteral("CRI"));
        TokensVisuais::ImagemToken(*form, t, http.url(QStringLiteral("/orc.png")), false, false);
        orcs << t;
    }
    // Runs the event loop until the fetches are done; the server above answers in this same loop.
    ESPERA_QUE(TokensVisuais::Pendentes() == 0, 10000);
    EXPECT_FALSE(item(aria)->Visual().imagem.isNull());
    EXPECT_FALSE(item(aria)->Visual().rotuloVisivel);
    // Twenty tokens asked for this address and it was fetched once.
    EXPECT_EQ(http.gets(QStringLiteral("/orc.png")), 1);
    // Equal cache keys mean that the pixmaps share the same data, so twenty tokens cost the memory
    // of one picture.
    const qint64 chave = item(orcs.first())->Visual().imagem.cacheKey();
    for (const int t : orcs) {
        EXPECT_EQ(item(t)->Visual().imagem.cacheKey(), chave) << t;
        // A creature keeps its label over the picture, unlike Aria, whose label is hidden once
        // hers arrives.
        EXPECT_TRUE(item(t)->Visual().rotuloVisivel);
    }
    // Saved and shared from the master's copy.
    EXPECT_EQ(q("SELECT URL FROM campanha.tokens WHERE TPINI = 'PDJ_" + per.toStdString() + "'"),
              http.url(QStringLiteral("/aria.png")).toStdString());
    EXPECT_EQ(comandos("IMG"), "1");
    // A fetched (not cached) picture stores no choice.
    EXPECT_EQ(q("SELECT count(*) FROM imagens.token"), "0");
}

// The picture is put in the cache under its address beforehand, so the server has no route for it
// and must see no request.
TEST_F(ItemTokenTest, ACachedPictureBecomesTheCampaignsChoiceOnceAndAnAnswerWithoutOneForgetsIt)
{
    ServidorImagensToken http;
    const QString url = http.url(QStringLiteral("/lobo.png"));
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(Qt::gray);
    ASSERT_TRUE(CacheImagens().SalvaImg(img, url));
    // The same creature asks three times. Clearing the pixmaps each round sends the lookup back to
    // the cache, and the choice must still be stored as one row.
    for (int i = 0; i < 3; ++i) {
        const int t = novo(QStringLiteral("Lobo"), QStringLiteral("CRI_40_%1").arg(i), QStringLiteral("CRI"));
        TokensVisuais::ImagemToken(*form, t, url, false, false);
        ESPERA_QUE(TokensVisuais::Pendentes() == 0, 10000);
        TokensVisuais::Pixmaps().clear();
    }
    EXPECT_EQ(q("SELECT count(*) FROM imagens.token WHERE ID_MON = 40 AND ID_CMP = " + world->s(world->cmp)), "1");
    EXPECT_EQ(q("SELECT IMAGEM FROM imagens.token WHERE ID_MON = 40"), url.toStdString());
    EXPECT_EQ(http.pedidos.size(), 0);

    // A token of that creature with no address takes the stored choice.
    const int sem = novo(QStringLiteral("Lobo"), QStringLiteral("CRI_40_9"), QStringLiteral("CRI"));
    ESPERA_QUE(TokensVisuais::Pendentes() == 0, 10000);
    // The token was created without an address; the one it has now was read from the stored choice
    // for creature 40.
    EXPECT_EQ(campo(sem, ColToken::URL), url);

    // Never fetched: other schemes.
    for (const char *fora : {"file:///etc/passwd", "ftp://127.0.0.1/x.png"}) {
        // Refused within the call itself, so nothing is pending even without waiting, and the
        // token falls back to its label.
        TokensVisuais::ImagemToken(*form, sem, QString::fromLatin1(fora), false, false);
        EXPECT_EQ(TokensVisuais::Pendentes(), 0) << fora;
        EXPECT_TRUE(item(sem)->Visual().imagem.isNull());
        EXPECT_TRUE(item(sem)->Visual().rotuloVisivel);
    }
    EXPECT_EQ(http.pedidos.size(), 0);
    EXPECT_EQ(q("SELECT count(*) FROM imagens.token WHERE ID_MON = 40"), "1");

    // A player's copy keeps the choice when the address answers with a page.
    comoJogador(world->tJog1, world->jog1, world->per1);
    // This path has no route and gets the HTML 404. The label returns, but the campaign's choice
    // stays because the session is a player's.
    TokensVisuais::ImagemToken(*form, sem, http.url(QStringLiteral("/pagina")), false, false);
    ESPERA_QUE(TokensVisuais::Pendentes() == 0, 10000);
    EXPECT_TRUE(item(sem)->Visual().rotuloVisivel);
    EXPECT_EQ(q("SELECT count(*) FROM imagens.token WHERE ID_MON = 40"), "1");
    // Nor may a player's copy write a choice itself.
    int escrita = 0;
    // The server may refuse by returning 0 or through an exception; escrita is 0 in both cases,
    // and the row count confirms that nothing was written.
    try {
        escrita = Uteis::ServerSave(QStringLiteral("imagens"), QStringLiteral("token"), QStringLiteral("0"),
                                    QStringLiteral("ID_CMP,ID_MON,ID_MOD,TIPO,IMAGEM"),
                                    QStringList{QString::number(world->cmp), QStringLiteral("41"), QStringLiteral("0"),
                                                QStringLiteral("T"), url});
    } catch (const std::exception &) {
    }
    EXPECT_EQ(escrita, 0);
    EXPECT_EQ(q("SELECT count(*) FROM imagens.token"), "1");

    // The master's copy forgets it.
    TSessao &s = Sessao();
    // Back to the master's identity by hand; CallingFormName keeps the FrmFichas that comoJogador
    // gave it.
    s.vToken = QString::fromStdString(world->tMestre);
    s.vID_USU = QString::number(world->mestre);
    s.vID_PER.clear();
    s.vMestre = true;
    s.vPDJ = false;
    // The same address and the same answer as for the player; the session alone makes the choice
    // go.
    TokensVisuais::ImagemToken(*form, sem, http.url(QStringLiteral("/pagina")), false, false);
    ESPERA_QUE(TokensVisuais::Pendentes() == 0, 10000);
    EXPECT_EQ(q("SELECT count(*) FROM imagens.token WHERE ID_MON = 40"), "0");
}

TEST_F(ItemTokenTest, TurningAPicture)
{
    const int t = novo(QStringLiteral("Orc"), QStringLiteral("CRI_40_1"), QStringLiteral("CRI"));
    // The angle comes with a decimal comma and is stored with two decimals, "45,50".
    TokensVisuais::RotToken(*form, t, QStringLiteral("45,5"));
    EXPECT_EQ(campo(t, ColToken::ANGULO), QStringLiteral("45,50"));
    EXPECT_DOUBLE_EQ(item(t)->Visual().angulo, 45.5);
    // A negative angle, a row of -1 and a text that is no number are ignored, leaving the earlier
    // angle in place.
    for (const auto &[indice, angulo] : {std::pair{t, "-1"}, std::pair{-1, "30"}, std::pair{t, "x"}}) {
        TokensVisuais::RotToken(*form, indice, QString::fromLatin1(angulo));
        EXPECT_EQ(campo(t, ColToken::ANGULO), QStringLiteral("45,50")) << angulo;
    }
    // A row past the end of the table must also be ignored; the check is that the call returns.
    TokensVisuais::RotToken(*form, 99, QStringLiteral("10"));
}

// The item keeps its drawing at screen resolution and repaints only what a change touches:
// after new hit points and conditions it must look as a token drawn anew with them, and a
// call that changes nothing draws nothing.
TEST_F(ItemTokenTest, AChangedTokenLooksAsOneDrawnAnewAndAnUnchangedOneIsNotRedrawn)
{
    EstadoQuadro().vMapa[0][4] = 60;
    form->resize(1000, 600);
    form->show();
    // The timer and the waiting panel could change or cover the board between two grabs that are
    // compared pixel by pixel.
    form->TShow->stop();
    form->PAguarde->hide();
    form->Fundo()->setRect(0, 0, 900, 500);
    form->Fundo()->setBrush(QColor(96, 120, 70));
    // No scaling, so one scene unit is one pixel and two tokens on whole squares are drawn alike.
    form->Vista()->setTransform(QTransform());
    // The tokens differ in TPINI alone, so a difference between two pictures comes from how they
    // were drawn.
    const auto criatura = [&](const QString &tpini) {
        TNovoToken n;
        n.Nome = QStringLiteral("Orc");
        n.ALI = QStringLiteral("CRI");
        n.TPINI = tpini;
        n.ID_MON = QStringLiteral("40");
        // Large: a grave condition fits within it.
        n.ESPACO = QStringLiteral("3");
        n.PV = QStringLiteral("20/20");
        n.Ver = QStringLiteral("S");
        return form->CriaToken(n);
    };
    // Lets pending repaints run, then takes the token's bounds plus four pixels, which also
    // catches traces left outside by an earlier, larger drawing.
    const auto quadro = [&](int t) {
        QCoreApplication::processEvents();
        const QRect r = form->Vista()->mapFromScene(item(t)->sceneBoundingRect()).boundingRect().adjusted(-4, -4, 4, 4);
        return form->Vista()->viewport()->grab(r).toImage();
    };
    const int a = criatura(QStringLiteral("CRI_40_1"));
    // Tokens a and b stand in the same row, seven squares apart, over a plain background, so
    // neither shows in the other's picture.
    QuadroCanais::SetPos(*form, 2, 3, a);
    form->SetStatus(QStringLiteral(">Abalado"), {}, {}, a);
    // Draws the token once before any change, so that the changes fall on a drawing already kept.
    quadro(a);

    // Each change in turn on the drawn token: the bar, a longer condition (new bounds), a
    // grave one (centred), another within the token's bounds, then the bar again.
    const char *mudancas[][2] = {
        {"5/20", ""}, {"", ">Cego, Caído"}, {"", ">Morto"}, {"", ">Incapaz"}, {"-3/20", ""}};
    // What the token should show so far. A step changes one of the two, but the new token needs
    // both: at the second step it gets 5/20 and ">Cego, Caído".
    QString pv = QStringLiteral("20/20"), status = QStringLiteral(">Abalado");
    for (const auto &m : mudancas) {
        // An empty text in the table leaves that value as it was.
        if (*m[0])
            form->SetPV(pv = QString::fromLatin1(m[0]), {}, {}, a);
        if (*m[1])
            form->SetStatus(status = QString::fromUtf8(m[1]), {}, {}, a);
        const QImage mudado = quadro(a);
        // The table grows by one token a round, so its size gives an unused name: CRI_40_2 first,
        // then CRI_40_3.
        const int b = criatura(QStringLiteral("CRI_40_%1").arg(EstadoQuadro().tokens.Tamanho() + 1));
        QuadroCanais::SetPos(*form, 9, 3, b);
        form->SetPV(pv, {}, {}, b);
        form->SetStatus(status, {}, {}, b);
        EXPECT_EQ(mudado, quadro(b)) << m[0] << m[1];
        // The next round's token goes to the same place and must not be drawn over this one.
        item(b)->hide();
    }

    // The same hit points and condition again: nothing to draw.
    const int antes = item(a)->Pinturas();
    // The grab paints the view again, yet the count must not move: it follows the item's own
    // drawing and not each painting of the view.
    form->SetPV(pv, {}, {}, a);
    form->SetStatus(status, {}, {}, a);
    quadro(a);
    EXPECT_EQ(item(a)->Pinturas(), antes);
}

// A token item painted alone on white, with a margin around its square.
static QImage desenhoSozinho(TItemToken &item, int d, int margem)
{
    // White all round, so a pixel that is not white was painted by the item.
    QImage img(d + 2 * margem, d + 2 * margem, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    QPainter p(&img);
    // The item's origin is the top left of its square; this puts it at (margem, margem) and leaves
    // room for what is drawn outside, such as the bar.
    p.translate(margem, margem);
    QStyleOptionGraphicsItem op;
    item.paint(&p, &op, nullptr);
    p.end();
    return img;
}

// The item drawn alone from its shared pictures, at a small and a large square: the label
// centred in the token's square, the life bar filled to its share above the token.
TEST(ItemTokenDesenho, TheLabelSitsCentredAndTheBarFillsItsShareAboveTheToken)
{
    struct Caso {
        double diametro;
        const char *estilo;
    };
    // Each diameter goes with its label style, so that the text has to fit squares from 20 to 90
    // pixels.
    for (const Caso &c : {Caso{20, "LbTk15B"}, Caso{60, "LbTk30B"}, Caso{90, "LbTk40B"}}) {
        SCOPED_TRACE(c.estilo);
        TItemToken item(0);
        TItemToken::TVisual v;
        v.diametro = c.diametro;
        v.borda = 1;
        // Fill and border are white like the background, which leaves the label as the only ink
        // inside the square.
        v.preenchimento = Qt::white;
        v.corBorda = Qt::white;
        v.rotulo = QStringLiteral("WW");
        v.estilo = QString::fromLatin1(c.estilo);
        v.barraVisivel = true;
        v.alturaBarra = 8;
        // Half the diameter, so the bar is to be filled exactly to the middle of the token.
        v.barra.largura = c.diametro / 2;
        v.barra.cor = QColor(200, 0, 0);
        item.Define(v);
        const int margem = 20, d = int(c.diametro);
        const QImage img = desenhoSozinho(item, d, margem);
        QRect tinta;
        // Rows start at the square because the bar's red has a grey value under 100 and would
        // count as ink. Columns span the whole image, so a label spilling out sideways is caught
        // by the containment check.
        for (int y = margem; y < margem + d; ++y)
            for (int x = 0; x < img.width(); ++x)
                if (qGray(img.pixel(x, y)) < 100)
                    tinta |= QRect(x, y, 1, 1);
        ASSERT_FALSE(tinta.isEmpty());
        EXPECT_TRUE(QRect(margem, margem, d, d).contains(tinta)) << tinta.x() << "," << tinta.width();
        // A pixel's middle lies half a pixel past its index, hence the 0.5; the tolerance leaves
        // room for the shapes of the letters.
        EXPECT_NEAR(tinta.center().x() + 0.5, margem + c.diametro / 2, 1.5);
        EXPECT_NEAR(tinta.center().y() + 0.5, margem + c.diametro / 2, 1.5);
        // The bar's inside, halfway up: red over its share, the frame's inside past it.
        const int y = margem - 4;
        // With a diameter of 60 the fill ends at x = 50: 22 and 48 are red and 52 is white.
        EXPECT_EQ(img.pixelColor(margem + 2, y), QColor(200, 0, 0));
        EXPECT_EQ(img.pixelColor(margem + d / 2 - 2, y), QColor(200, 0, 0));
        EXPECT_EQ(img.pixelColor(margem + d / 2 + 2, y), QColor(Qt::white));
    }
}

// A token's picture is cut round at its diameter and turned by its angle: the square's
// corners stay clear, the rim and the middle show the picture, its halves on their sides.
TEST(ItemTokenDesenho, ThePictureIsCutRoundAndTurnedWithNothingLeftOnTheRim)
{
    // Left half red and right half blue, so the colour found at a point tells how far the picture
    // was turned.
    QImage metades(64, 64, QImage::Format_RGB32);
    metades.fill(QColor(200, 0, 0));
    {
        // The painter ends with this block, before the image is turned into a pixmap.
        QPainter p(&metades);
        p.fillRect(32, 0, 32, 64, QColor(0, 0, 200));
    }
    const QPixmap imagem = QPixmap::fromImage(metades);
    struct Caso {
        double diametro, angulo;
        bool esquerdaVermelha;
    };
    // Half a turn swaps the sides; at 30 and 45 degrees the point to the left of the middle still
    // falls in the red half. 61 covers an odd diameter.
    for (const Caso &c : {Caso{20, 0, true}, Caso{60, 0, true}, Caso{150, 0, true}, Caso{60, 180, false},
                          Caso{61, 45, true}, Caso{90, 30, true}}) {
        SCOPED_TRACE(testing::Message() << c.diametro << " at " << c.angulo);
        TItemToken item(0);
        TItemToken::TVisual v;
        v.diametro = c.diametro;
        v.borda = 1;
        v.imagem = imagem;
        v.angulo = c.angulo;
        item.Define(v);
        const int margem = 10, d = int(c.diametro);
        const QImage img = desenhoSozinho(item, d, margem);
        const double r = c.diametro / 2, cx = margem + r, cy = margem + r;
        // Colour at an angle in degrees and a distance from the centre. Because y grows downwards,
        // 0 is right, 90 is down and 180 is left; floor picks the pixel that holds the point.
        const auto em = [&](double angulo, double raio) {
            const double a = qDegreesToRadians(angulo);
            return img.pixelColor(int(std::floor(cx + raio * std::cos(a))), int(std::floor(cy + raio * std::sin(a))));
        };
        // For a diameter of 20 a corner pixel is about 13.4 from the centre, well outside the
        // radius of 10, so it must keep the background.
        for (const auto &[x, y] : {std::pair{0, 0}, std::pair{d - 1, 0}, std::pair{0, d - 1}, std::pair{d - 1, d - 1}})
            EXPECT_EQ(img.pixelColor(margem + x, margem + y), QColor(Qt::white)) << x << "," << y;
        const QColor vermelho(200, 0, 0), azul(0, 0, 200);
        EXPECT_EQ(em(180, r / 2), c.esquerdaVermelha ? vermelho : azul);
        EXPECT_EQ(em(0, r / 2), c.esquerdaVermelha ? azul : vermelho);
        // Just inside the rim all round: the picture (its halves may blend where they meet),
        // neither the background nor anything darker.
        for (int k = 0; k < 16; ++k) {
            // Sixteen steps of 22.5 degrees go once round. The 5 moves the points off the axes,
            // and 2.5 pixels inwards keeps them clear of the border.
            const QColor cor = em(k * 22.5 + 5, r - 2.5);
            // White fails on green. Red and blue each add up to 200, and so does a blend of them,
            // so a sum under 190 means that something darker was mixed in.
            EXPECT_TRUE(cor.green() < 8 && cor.red() + cor.blue() > 190) << k << " " << cor.name().toStdString();
        }
    }
}

// A picture of the token items (not a test): every kind colour, pictures, bars at several
// levels, conditions and both badges, in both themes. TAVRO_CAPTURA names the folder.
TEST_F(ItemTokenTest, DISABLED_Captura)
{
    // Without the variable the test is skipped, even when disabled tests are run.
    const QString destino = qEnvironmentVariable("TAVRO_CAPTURA");
    if (destino.isEmpty())
        GTEST_SKIP() << "TAVRO_CAPTURA not set";
    QDir().mkpath(destino);
    ServidorImagensToken http;
    QImage retrato(64, 64, QImage::Format_RGB32);
    {
        QPainter p(&retrato);
        p.fillRect(retrato.rect(), QColor(120, 80, 40));
        p.setBrush(QColor(230, 190, 150));
        p.drawEllipse(16, 8, 32, 36);
        p.setBrush(QColor(60, 90, 160));
        p.drawRect(8, 44, 48, 20);
    }
    QByteArray png;
    QBuffer b(&png);
    b.open(QIODevice::WriteOnly);
    retrato.save(&b, "PNG");
    http.rotas.insert(QStringLiteral("/retrato.png"), {200, png});
    EstadoQuadro().vMapa[0][4] = 60;
    form->resize(1366, 728);
    form->show();
    form->TShow->stop();
    form->PAguarde->hide();
    form->Fundo()->setRect(0, 0, 1300, 700);
    form->Fundo()->setBrush(QColor(96, 120, 70));
    form->Fundo()->show();
    const QString per = QString::number(world->per1);
    // Used with i % 8, as are the conditions below, so sixteen tokens show each pair of hit points
    // and condition twice.
    const char *pvs[] = {"20/20", "17/20", "12/20", "8/20", "4/20", "1/20", "0/20", "-3/20"};
    const char *status[] = {"", "Abalado", "Cego, Caído", "Morto", "", "<b>Enfeitiçado</b>", "", "Incapaz"};
    for (int i = 0; i < 16; ++i) {
        TNovoToken n;
        n.Nome = i == 0 ? QStringLiteral("Aria") : i == 1 ? QStringLiteral("Lobo Aliado") : QStringLiteral("Criatura %1").arg(i);
        n.ALI = i == 0 ? QStringLiteral("PDJ") : i == 1 ? QStringLiteral("ALI") : QStringLiteral("CRI");
        n.TPINI = i == 0 ? QStringLiteral("PDJ_") + per : QStringLiteral("CRI_%1").arg(i);
        n.ID_PER = i < 2 ? per : QString();
        // Each token is a creature of its own here, so a picture given to one does not become the
        // choice of another.
        n.ID_MON = QString::number(100 + i);
        // Tokens 4, 9 and 14 are large.
        n.ESPACO = i % 5 == 4 ? QStringLiteral("3") : QStringLiteral("1,5");
        n.PV = QString::fromLatin1(pvs[i % 8]);
        n.Ver = QStringLiteral("S");
        const int t = form->CriaToken(n);
        // Two rows of eight: token 9 goes to x = 4 and y = 5.
        QuadroCanais::SetPos(*form, 1.5 + (i % 8) * 2.5, 1.5 + (i / 8) * 3.5, t);
        // Picks tokens 3, 9 and 15, all of which get V.
        if (i % 6 == 3)
            form->SetDES({}, {}, {}, i % 4 ? QStringLiteral("V") : QStringLiteral("E"), {}, {}, t);
        // The ">" makes it a received status, which is drawn without being stored or sent.
        if (*status[i % 8])
            form->SetStatus(QStringLiteral(">") + QString::fromUtf8(status[i % 8]), {}, {}, t);
        // A character, a plain creature and a large one with a badge get the portrait.
        if (i == 0 || i == 2 || i == 9)
            TokensVisuais::ImagemToken(*form, t, http.url(QStringLiteral("/retrato.png")), false, false);
    }
    // The grabs below would show labels where pictures are still on their way.
    ESPERA_QUE(TokensVisuais::Pendentes() == 0, 10000);
    form->SetDES({}, {}, {}, QStringLiteral("V"), {}, {}, 5);
    // Gives the picture its E badge; rows 5 and 6 are the sixth and seventh tokens created, as the
    // board started empty.
    form->SetDES({}, {}, {}, QStringLiteral("E"), {}, {}, 6);
    for (int tema : {1, 2}) {
        // Set before the view is painted again, so each grab shows its own theme and is saved as
        // tokens-1.png or tokens-2.png.
        Sessao().vTema = tema;
        // The whole board in view (the offscreen screen is small).
        form->Vista()->setTransform(QTransform::fromScale(0.6, 0.6));
        // Back to the top left corner, where the board begins; at 0.6 its 1300 by 700 take 780 by
        // 420 pixels.
        form->Vista()->horizontalScrollBar()->setValue(0);
        form->Vista()->verticalScrollBar()->setValue(0);
        QCoreApplication::processEvents();
        form->Vista()->grab().save(QStringLiteral("%1/tokens-%2.png").arg(destino).arg(tema));
    }
}
