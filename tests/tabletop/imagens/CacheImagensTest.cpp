// The picture cache and the program's loader against a small HTTP server on loopback:
// keys and files, freshness against "Last-Modified", refused addresses and answers, and
// an interface that keeps running while a server is slow.

#include "CacheImagens.h"
#include "CarregaImagens.h"
#include "Espera.h"
#include "Sessao.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QLocale>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

// Path -> answer; each answer may wait (or never come) and closes its connection.
class ServidorCacheImagens : public QTcpServer {
public:
    // The tests fill this by position, so the field order matters. Trailing fields left out keep
    // their defaults: {200, bytes} is an immediate image/png answer with no extra header lines.
    struct Resposta {
        int status = 200;
        QByteArray corpo;
        QByteArray tipo = "image/png";
        QByteArray cabecalhos; // extra lines, each ending in "\r\n"
        int atrasoMs = 0;      // -1: never answers
    };
    // Looked up when a request arrives, so a test can add or change a route at any time before it
    // asks. A path with no entry gets a 404 in plain text.
    QMap<QString, Resposta> rotas;
    // In order of arrival. A request is noted before its answer is built, so one that is never
    // answered counts too.
    QList<QByteArray> pedidos; // "GET /a.png", "HEAD /a.png"

    // Port 0 lets the system pick a free port, which is why url() has to ask serverPort() for the
    // number.
    ServidorCacheImagens()
    {
        listen(QHostAddress::LocalHost, 0);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = nextPendingConnection()) {
                // A request may arrive in several pieces. This buffer belongs to one connection
                // and lives as long as the readyRead handler that holds it.
                auto lido = std::make_shared<QByteArray>();
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
                connect(s, &QTcpSocket::readyRead, s, [this, s, lido] {
                    *lido += s->readAll();
                    if (!lido->contains("\r\n\r\n"))
                        return;
                    // "GET /a.png HTTP/1.1" splits into the method, the path and the version.
                    // value() gives an empty array for a part that is absent, where an index would
                    // be out of range.
                    const QList<QByteArray> linha = lido->left(lido->indexOf("\r\n")).split(' ');
                    // Emptied so that later bytes on this socket are not taken for the same
                    // request again and counted twice in pedidos.
                    lido->clear();
                    pedidos << linha.value(0) + ' ' + linha.value(1);
                    // A copy, so a change to the routes while an answer is waiting does not alter
                    // that answer.
                    const Resposta r = rotas.value(QString::fromLatin1(linha.value(1)), Resposta{404, "nada", "text/plain"});
                    const bool cabeca = linha.value(0) == "HEAD";
                    // A HEAD answer announces the length the body would have but carries no body,
                    // as HTTP expects.
                    const QByteArray resp = "HTTP/1.1 " + QByteArray::number(r.status) + " X\r\nContent-Length: "
                        + QByteArray::number(r.corpo.size()) + "\r\nContent-Type: " + r.tipo + "\r\n" + r.cabecalhos
                        + "Connection: close\r\n\r\n" + (cabeca ? QByteArray() : r.corpo);
                    // The socket stays open and silent, so only the client's own time-out can end
                    // the exchange.
                    if (r.atrasoMs < 0)
                        return;
                    // The timer belongs to the server, not to the socket. If the client gives up
                    // during the delay, deleteLater destroys the socket and this pointer turns
                    // null instead of dangling.
                    QPointer<QTcpSocket> ps(s);
                    QTimer::singleShot(r.atrasoMs, this, [ps, resp] {
                        if (ps) {
                            ps->write(resp);
                            // Closes only after the bytes still queued by write() have gone out.
                            ps->disconnectFromHost();
                        }
                    });
                });
            }
        });
    }
    QString url(const QString &caminho) const
    {
        return QStringLiteral("http://127.0.0.1:%1").arg(serverPort()) + caminho;
    }
};

// Gives a square of one colour as PNG bytes. PNG is lossless, so a test can tell whose picture it
// received by comparing one pixel exactly.
QByteArray PngCacheImagens(int lado, QColor cor)
{
    QImage img(lado, lado, QImage::Format_RGB32);
    img.fill(cor);
    QByteArray png;
    QBuffer b(&png);
    b.open(QIODevice::WriteOnly);
    // The format has to be named, since a buffer has no file suffix to take it from.
    img.save(&b, "PNG");
    return png;
}

// What Obtem answered, in order.
struct RespostasCacheImagens {
    // Both lists grow together, so the same index in imagens and erros belongs to the same answer.
    QList<QImage> imagens;
    QList<QString> erros;
    // The callback keeps a pointer to this object, so the object must stay in place until its last
    // answer has come. The tests wait for that before it goes out of scope.
    Imagens::TPronta pronta()
    {
        return [this](const QImage &img, const QString &erro) {
            imagens << img;
            erros << erro;
        };
    }
};

// Each test gets its own folder, cache and server, while the limits are shared by the program and
// have to be put back.
class CacheImagensTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        limites = Imagens::Limites();
    }
    void TearDown() override
    {
        // Waits for pending saves and requests before the members are destroyed, so that none of
        // them runs on into the next test or meets the restored limits halfway.
        ESPERA_QUE(cache.Gravando() == 0 && Imagens::Carregador().EmCurso() == 0, 10000);
        Imagens::Limites() = limites;
    }
    // A copy of the address in the cache, written at the given time.
    void copia(const QString &url, QColor cor, const QDateTime &quando)
    {
        QImage img(4, 4, QImage::Format_RGB32);
        img.fill(cor);
        ASSERT_TRUE(cache.SalvaImg(img, url));
        // The date is set after the save, because writing the file would set it to the present.
        // setFileTime needs an open file, and ReadWrite opens it without cutting its contents.
        QFile f(cache.Arquivo(url));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(quando, QFileDevice::FileModificationTime));
    }
    QTemporaryDir pasta;
    // Declared after pasta because its path comes from there. Members are destroyed in reverse, so
    // the folder is removed after the cache is gone.
    TCacheImagens cache{pasta.path() + QStringLiteral("/Imagens")};
    ServidorCacheImagens servidor;
    Imagens::TLimites limites;
    QObject ctx;
};

TEST_F(CacheImagensTest, KeysAreTheWholeAddressInTheUsersCacheFolder)
{
    // Spaces around an address do not count, so both forms share one file.
    EXPECT_EQ(cache.Arquivo(QStringLiteral("http://h/ab.c/d")), cache.Arquivo(QStringLiteral(" http://h/ab.c/d ")));
    // The same characters with the dot moved: a key that dropped the dots would make these two
    // collide.
    EXPECT_NE(cache.Arquivo(QStringLiteral("http://h/ab.c/d")), cache.Arquivo(QStringLiteral("http://h/a.bc/d")));
    EXPECT_NE(cache.Arquivo(QStringLiteral("http://h/x.png")), cache.Arquivo(QStringLiteral("https://h/x.png")));
    // The key is the MD5 of the whole address, scheme included, in lower-case hex.
    EXPECT_EQ(TCacheImagens::Chave(QStringLiteral("https://a/b/c.png")),
              QStringLiteral("%1").arg(QString::fromLatin1(
                  QCryptographicHash::hash("https://a/b/c.png", QCryptographicHash::Md5).toHex())));
    EXPECT_TRUE(cache.Arquivo(QStringLiteral("http://h/x")).endsWith(QStringLiteral(".png")));
    EXPECT_TRUE(TCacheImagens::PastaPadrao().startsWith(
        QStandardPaths::writableLocation(QStandardPaths::CacheLocation)));
    EXPECT_FALSE(TCacheImagens::ImgLocal(pasta.path() + QStringLiteral("/nada.png")).isValid());
}

TEST_F(CacheImagensTest, AMissingCopyIsFetchedOnceSavedAndThenServedWithoutARequest)
{
    const QString url = servidor.url(QStringLiteral("/mapa.png"));
    QImage img;
    // Asking for a copy that does not exist just fails; it starts no download, as the empty
    // request list shows.
    EXPECT_FALSE(cache.GetImg(img, url));
    EXPECT_TRUE(servidor.pedidos.isEmpty());

    servidor.rotas[QStringLiteral("/mapa.png")].corpo = PngCacheImagens(8, Qt::red);
    RespostasCacheImagens r;
    cache.Obtem(url, &ctx, r.pronta());
    ESPERA_IGUAL(r.imagens.size(), 1, 10000);
    EXPECT_EQ(r.imagens[0].size(), QSize(8, 8));
    ESPERA_QUE(QFile::exists(cache.Arquivo(url)) && cache.Gravando() == 0, 10000);
    // A miss costs two requests: the headers are asked for first and the body after them.
    EXPECT_EQ(servidor.pedidos, (QList<QByteArray>{"HEAD /mapa.png", "GET /mapa.png"}));

    // The copy, flag clear: no request at all, however old it is.
    copia(url, Qt::blue, QDateTime::currentDateTime().addYears(-3));
    RespostasCacheImagens r2;
    cache.Obtem(url, &ctx, r2.pronta());
    ESPERA_IGUAL(r2.imagens.size(), 1, 10000);
    // The server still has a red picture at this address, so blue proves that the answer came from
    // the file.
    EXPECT_EQ(r2.imagens[0].pixelColor(0, 0), QColor(Qt::blue));
    // A check of the copy would be under way by now (it starts as the copy is handed over).
    ESPERA_QUE(Imagens::Carregador().EmCurso() == 0, 10000);
    // These are the two requests of the first fetch; the second Obtem added none.
    EXPECT_EQ(servidor.pedidos.size(), 2);
    EXPECT_TRUE(cache.GetImg(img, url));
}

TEST_F(CacheImagensTest, AStaleCopyShowsAtOnceAndIsReplacedAFreshOneStays)
{
    // The cases place "Last-Modified" a day after, a day before or exactly at this moment. An
    // equal date keeps the copy: only a strictly later one replaces it.
    const QDateTime copiaEm = QDateTime(QDate(2024, 5, 1), QTime(12, 0), Qt::UTC);
    struct Caso {
        const char *nome;
        ServidorCacheImagens::Resposta resposta;
        // True when the copy is expected to be replaced, which also means a second answer to the
        // caller.
        bool velha;
    };
    const QByteArray png = PngCacheImagens(6, Qt::green);
    const QList<Caso> casos{
        {"newer", {200, png, "image/png", "Last-Modified: Thu, 02 May 2024 12:00:00 GMT\r\n"}, true},
        {"older", {200, png, "image/png", "Last-Modified: Tue, 30 Apr 2024 12:00:00 GMT\r\n"}, false},
        {"same", {200, png, "image/png", "Last-Modified: Wed, 01 May 2024 12:00:00 GMT\r\n"}, false},
        {"no-header", {200, png, "image/png", ""}, false},
        {"unreadable", {200, png, "image/png", "Last-Modified: ontem\r\n"}, false},
        {"refused", {404, "nada", "text/plain", "Last-Modified: Thu, 02 May 2030 12:00:00 GMT\r\n"}, false},
        {"timeout", {200, png, "image/png", "Last-Modified: Thu, 02 May 2030 12:00:00 GMT\r\n", -1}, false},
        // Newer by its date, but the download is no picture: the copy stays, no second answer.
        {"newer-broken", {200, "<html>", "text/html", "Last-Modified: Thu, 02 May 2030 12:00:00 GMT\r\n"}, false},
    };
    // Short, so that the "timeout" case, whose server never answers, ends quickly.
    Imagens::Limites().tempoMs = 300;
    // Turns on the date check; with the flag clear, a copy is served without asking the server.
    cache.testa = true;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const QString caminho = QStringLiteral("/") + QLatin1String(c.nome) + QStringLiteral(".png");
        servidor.rotas[caminho] = c.resposta;
        const QString url = servidor.url(caminho);
        copia(url, Qt::blue, copiaEm);
        servidor.pedidos.clear();
        RespostasCacheImagens r;
        cache.Obtem(url, &ctx, r.pronta());
        ESPERA_QUE(!r.imagens.isEmpty(), 10000);
        EXPECT_EQ(r.imagens[0].pixelColor(0, 0), QColor(Qt::blue));
        // Having no request running is not enough by itself, since that also holds before the
        // check starts. The server must have seen the check as well.
        ESPERA_QUE(Imagens::Carregador().EmCurso() == 0 && !servidor.pedidos.isEmpty(), 10000);
        ESPERA_QUE(cache.Gravando() == 0, 10000);
        ASSERT_EQ(servidor.pedidos.value(0), "HEAD " + caminho.toLatin1());
        if (c.velha) {
            // The caller is answered twice, first with the old blue copy and then with the green
            // download.
            ESPERA_IGUAL(r.imagens.size(), 2, 10000);
            EXPECT_EQ(r.imagens[1].pixelColor(0, 0), QColor(Qt::green));
            // Three requests in all: the date check, skipped here by mid(1), then the download's
            // own HEAD and GET.
            EXPECT_EQ(servidor.pedidos.mid(1),
                      (QList<QByteArray>{"HEAD " + caminho.toLatin1(), "GET " + caminho.toLatin1()}));
            ESPERA_QUE(cache.Gravando() == 0, 10000);
            QImage salva;
            ASSERT_TRUE(cache.GetImg(salva, url));
            EXPECT_EQ(salva.pixelColor(0, 0), QColor(Qt::green));
        } else {
            // A download would start as the date check ends, before the count of running requests falls.
            ESPERA_QUE(Imagens::Carregador().EmCurso() == 0, 10000);
            EXPECT_EQ(r.imagens.size(), 1);
            // For "newer-broken" the second request is the download's HEAD. Its answer says
            // text/html, so the body is never asked for. The other cases stop after the date
            // check.
            EXPECT_EQ(servidor.pedidos.size(), QString::fromLatin1(c.nome).contains(QLatin1String("broken")) ? 2 : 1);
            QImage mantida;
            ASSERT_TRUE(cache.GetImg(mantida, url));
            EXPECT_EQ(mantida.pixelColor(0, 0), QColor(Qt::blue));
        }
    }
}

TEST_F(CacheImagensTest, OnlyHttpAddressesAndAnswersWithinTheLimitsAreTaken)
{
    servidor.rotas[QStringLiteral("/fora")] = {302, "", "text/plain", "Location: file:///etc/hosts\r\n"};
    servidor.rotas[QStringLiteral("/ftp")] = {302, "", "text/plain", "Location: ftp://127.0.0.1/x.png\r\n"};
    // Keeps the default image/png type, so the 5000 bytes against a cap of 1000 are the reason for
    // the refusal.
    servidor.rotas[QStringLiteral("/grande.png")] = {200, QByteArray(5000, 'x')};
    // One flat colour compresses to far less than 1000 bytes, so this passes the byte cap and is
    // refused for its side, 16 against 8.
    servidor.rotas[QStringLiteral("/lado.png")] = {200, PngCacheImagens(16, Qt::red)};
    servidor.rotas[QStringLiteral("/pagina")] = {200, "<html>", "text/html"};
    Imagens::Limites().bytes = 1000;
    Imagens::Limites().lado = 8;
    struct Caso {
        QString url;
        QString erro; // "" any refusal
        // Whether the server should see a request. The redirects do reach it once, and it is their
        // target that is refused.
        bool pede;
    };
    const QList<Caso> casos{
        {QStringLiteral("file:///tmp/x.png"), {}, false},
        {QStringLiteral("ftp://127.0.0.1/x.png"), {}, false},
        {QStringLiteral("file:///http/x"), {}, false},
        {QStringLiteral("http:///sem-host.png"), {}, false},
        {servidor.url(QStringLiteral("/fora")), {}, true},
        {servidor.url(QStringLiteral("/ftp")), {}, true},
        {servidor.url(QStringLiteral("/grande.png")), Imagens::ErroTamanho(1000), true},
        {servidor.url(QStringLiteral("/lado.png")), Imagens::ErroLado(8), true},
        {servidor.url(QStringLiteral("/pagina")), {}, true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.url.toStdString());
        servidor.pedidos.clear();
        RespostasCacheImagens r;
        cache.Obtem(c.url, &ctx, r.pronta());
        // A refusal is still answered, with a null picture and a message, so a caller is not left
        // waiting.
        ESPERA_IGUAL(r.imagens.size(), 1, 10000);
        EXPECT_TRUE(r.imagens[0].isNull());
        EXPECT_FALSE(r.erros[0].isEmpty());
        if (!c.erro.isEmpty())
            EXPECT_EQ(r.erros[0], c.erro);
        EXPECT_EQ(!servidor.pedidos.isEmpty(), c.pede);
        // A refused answer must leave no file behind, or a later request would find it as a copy.
        EXPECT_FALSE(QFile::exists(cache.Arquivo(c.url)));
    }
    EXPECT_FALSE(Imagens::EnderecoAceito(QStringLiteral("file:///http/x")));
    EXPECT_TRUE(Imagens::EnderecoAceito(QStringLiteral(" https://exemplo.com/a.png ")));
}

TEST_F(CacheImagensTest, ASlowServerLeavesTheEventLoopRunning)
{
    servidor.rotas[QStringLiteral("/lento.png")] = {200, PngCacheImagens(4, Qt::red), "image/png", "", 600};
    int batidas = 0;
    QTimer relogio;
    QObject::connect(&relogio, &QTimer::timeout, [&] { ++batidas; });
    // At 10 ms a beat, the 600 ms delay has room for about 60 beats. Asking for more than 10
    // allows for a slow machine, yet fails if the fetch blocks the loop.
    relogio.start(10);
    RespostasCacheImagens r;
    cache.Obtem(servidor.url(QStringLiteral("/lento.png")), &ctx, r.pronta());
    // Obtem has returned before the server's answer, and the callback has not run yet.
    EXPECT_TRUE(r.imagens.isEmpty());
    ESPERA_IGUAL(r.imagens.size(), 1, 10000);
    EXPECT_FALSE(r.imagens[0].isNull());
    EXPECT_GT(batidas, 10);

    // A server that never answers ends in the time-out, with a message.
    Imagens::Limites().tempoMs = 200;
    // The 200 ms limit is set only after the slow fetch is over; earlier, it would have cut off
    // the 600 ms answer too.
    servidor.rotas[QStringLiteral("/mudo.png")] = {200, {}, "image/png", "", -1};
    RespostasCacheImagens r2;
    cache.Obtem(servidor.url(QStringLiteral("/mudo.png")), &ctx, r2.pronta());
    ESPERA_IGUAL(r2.imagens.size(), 1, 10000);
    EXPECT_EQ(r2.erros[0], QStringLiteral("O servidor da imagem não respondeu a tempo"));
}

// A caller's own limits: its byte cap, and a whole time-out that ends a fetch the
// per-stage time-out would let wait; the program-wide limits stay as they are.
TEST_F(CacheImagensTest, ACallersOwnLimitsBoundItsFetchOnly)
{
    servidor.rotas[QStringLiteral("/grande.png")] = {200, QByteArray(5000, 'x')};
    servidor.rotas[QStringLiteral("/mudo.png")] = {200, {}, "image/png", "", -1};
    servidor.rotas[QStringLiteral("/a.png")] = {200, PngCacheImagens(4, Qt::red)};
    // A copy, so the changes below do not reach the program-wide limits checked at the end.
    Imagens::TLimites meus = Imagens::Limites();
    meus.bytes = 1000;
    // Longer than the 10 seconds this test waits, so only the 300 ms of totalMs can end the silent
    // fetch in time.
    meus.tempoMs = 60000;
    meus.totalMs = 300;
    RespostasCacheImagens r;
    // The three fetches run together and share one list. Their answers may come in any order, so
    // the checks look for a message anywhere in the list and not at an index.
    Imagens::Carregador().Carrega(servidor.url(QStringLiteral("/grande.png")), &ctx, r.pronta(), meus);
    Imagens::Carregador().Carrega(servidor.url(QStringLiteral("/mudo.png")), &ctx, r.pronta(), meus);
    Imagens::Carregador().Carrega(servidor.url(QStringLiteral("/a.png")), &ctx, r.pronta(), meus);
    ESPERA_IGUAL(r.imagens.size(), 3, 10000);
    EXPECT_TRUE(r.erros.contains(Imagens::ErroTamanho(1000)));
    EXPECT_TRUE(r.erros.contains(QStringLiteral("O servidor da imagem não respondeu a tempo")));
    // Three answers less the null ones leaves one picture, that of /a.png.
    EXPECT_EQ(r.imagens.size() - std::count_if(r.imagens.cbegin(), r.imagens.cend(), [](const QImage &i) { return i.isNull(); }), 1);
    EXPECT_EQ(Imagens::Limites().bytes, limites.bytes);
    EXPECT_EQ(Imagens::Limites().totalMs, 0);
}

TEST(CacheImagensData, LastModifiedIsReadAsAnHttpDateWhateverTheLocale)
{
    const QLocale antes;
    // With a Brazilian default, a parser that used local names would fail on "Sun" or accept
    // "dom".
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    const QDateTime esperado(QDate(1994, 11, 6), QTime(8, 49, 37), Qt::UTC);
    EXPECT_EQ(Imagens::DataHttp("Sun, 06 Nov 1994 08:49:37 GMT"), esperado);
    // The older forms must give the same moment: this one has a two-digit year, 94 for 1994, and
    // the next has a padded day and no zone, and is read as UTC.
    EXPECT_EQ(Imagens::DataHttp("Sunday, 06-Nov-94 08:49:37 GMT"), esperado);
    EXPECT_EQ(Imagens::DataHttp("Sun Nov  6 08:49:37 1994"), esperado);
    EXPECT_FALSE(Imagens::DataHttp("dom, 06 nov 1994 08:49:37 GMT").isValid());
    EXPECT_FALSE(Imagens::DataHttp("").isValid());
    QLocale::setDefault(antes);
}

}

// An address another copy hands out is fetched only when its host, once resolved, is on
// the public internet, or is the copy's own server: a loopback or link-local target from
// a copy whose server is elsewhere is refused before any request.
TEST_F(CacheImagensTest, ALocalTargetIsFetchedOnlyWhenItIsTheCopysOwnServer)
{
    servidor.rotas[QStringLiteral("/a.png")] = {200, PngCacheImagens(4, Qt::red)};
    // The session is shared by the whole program, so its server address is put back after the
    // cases.
    const QString antes = Sessao().vServidor;
    const QString porta = QString::number(servidor.serverPort());
    struct Caso {
        const char *servidorDaCopia;
        QString url;
        bool busca;
    };
    const QList<Caso> casos{
        {"https://tavro.invalid", servidor.url(QStringLiteral("/a.png")), false},
        {"https://tavro.invalid", QStringLiteral("http://localhost:") + porta + QStringLiteral("/a.png"), false},
        {"https://tavro.invalid", QStringLiteral("http://169.254.169.254/latest/a.png"), false},
        {"https://tavro.invalid", QStringLiteral("http://[::ffff:127.0.0.1]:") + porta + QStringLiteral("/a.png"), false},
        // The copy's own server, by its address or its name, on any port.
        {"http://127.0.0.1:6600", servidor.url(QStringLiteral("/a.png")), true},
        {"http://localhost:6600", servidor.url(QStringLiteral("/a.png")), true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.servidorDaCopia + std::string(" ") + c.url.toStdString());
        Sessao().vServidor = QString::fromLatin1(c.servidorDaCopia);
        servidor.pedidos.clear();
        RespostasCacheImagens r;
        Imagens::Carregador().Carrega(c.url, &ctx, r.pronta());
        ESPERA_IGUAL(r.imagens.size(), 1, 10000);
        EXPECT_EQ(!r.imagens[0].isNull(), c.busca) << r.erros[0].toStdString();
        // Checks that the refusal comes before the connection is used, not after an answer has
        // been thrown away.
        EXPECT_EQ(!servidor.pedidos.isEmpty(), c.busca);
        if (!c.busca)
            EXPECT_EQ(r.erros[0], Imagens::ErroRedeLocal());
    }
    Sessao().vServidor = antes;

    const struct {
        const char *endereco;
        bool publico;
    } enderecos[] = {{"8.8.8.8", true},     {"2001:4860:4860::8888", true}, {"127.0.0.1", false},
                     {"10.0.0.1", false},   {"172.31.0.1", false},          {"192.168.1.1", false},
                     {"100.64.0.1", false}, {"0.0.0.0", false},             {"::1", false},
                     {"fe80::1", false},    {"fd00::1", false},             {"::ffff:192.168.0.1", false}};
    for (const auto &e : enderecos)
        EXPECT_EQ(Imagens::EnderecoPublico(QHostAddress(QLatin1String(e.endereco))), e.publico) << e.endereco;
}
