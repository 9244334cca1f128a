// The board's tokens against a tavro-server started on loopback with a fresh data folder:
// a campaign of 1,000 tokens (six of them the players') loaded into a ready board (token
// items without pictures), tick by tick with the window repainting between ticks; then a
// move sent to the six players (the purge of the superseded move, then the fan-out).
//
//   QT_QPA_PLATFORM=offscreen tavro_bench_tabletop_tokens [moves]   (default 50)
// Prints the load's total, the rows' read and the longest tick, and the median and slowest send.

#include "ServidorBench.h"

#include "ComandosQuadro.h"
#include "EnvioQuadro.h"
#include "FrmModulo.h"
#include "FrmVTT.h"
#include "ServerCall.h"
#include "Sessao.h"
#include "Tags.h"
#include "TokensQuadro.h"

#include <Auth.h>
#include <Settings.h>
#include <SqliteStorage.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsEllipseItem>
#include <QGraphicsSimpleTextItem>
#include <QJsonArray>
#include <QProcess>
#include <QTemporaryDir>
#include <QVector>

#include <algorithm>
#include <cstdio>

namespace {

// Fills a fresh data folder with accounts, a campaign and its tokens through the storage classes,
// then starts a server process on that folder and logs in over loopback as the campaign's owner.
// The load is one GetTokens call followed by TTokensTimer ticks until Carregando turns false, and
// the moves are sent afterwards from the token table held in EstadoQuadro. The order matters: rows
// before the server, the session's address before the login, and the login's token before the
// load.
constexpr int kTokens = 1000, kJogadores = 6;

// A token item as the board draws one, without its picture.
class TPecasBench : public TPecasPendentes {
public:
    void CriaItemToken(TFrmVTT &f, int t) override
    {
        // The background owns the ellipse and the ellipse owns its label, so deleting the parent
        // deletes both, and the label moves with its token.
        auto *i = new QGraphicsEllipseItem(0, 0, 30, 30, f.Fundo());
        // 37 shares no factor with 360, so 360 consecutive tokens get different hues: token 9 has
        // 333 and token 10 has 370 % 360 = 10.
        i->setBrush(QColor::fromHsv((t * 37) % 360, 160, 200));
        // The name is read from the shared token table, so row t must already be there when the
        // item is made.
        auto *rotulo = new QGraphicsSimpleTextItem(EstadoQuadro().tokens.Linha(t).value(ColToken::NOME), i);
        rotulo->setPos(0, 30);
        f.Itens().Registra(NomeQuadro::Token(t), i);
    }
};

// Takes a copy because it sorts. An even count gives the upper of the two middle values: with 50
// sends, index 25. An empty list gives 0.
double mediana(QVector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v[v.size() / 2];
}

}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Text that is not a number converts to 0 and is raised to 1, so the send list is never empty
    // when its slowest entry is read.
    const int moves = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 50;

    QTemporaryDir dados;
    QVector<int64_t> personagens;
    {
        // This block ends before the server starts, so the connection, the accounts object and the
        // storage are destroyed before another process opens the folder.
        const srv::Settings s = bench::ConfServidor(dados.path());
        srv::SqliteStorage storage(s.dataDir);
        srv::Auth auth(storage, s);
        const int64_t mestre = auth.addAccount("mestre@example.com", "Mestre", "senha-do-mestre", 0);
        auto c = storage.acquire();
        // ID 1 is the campaign that the characters, the tokens and the session's vID_CMP below all
        // refer to.
        c->exec("INSERT INTO campanha.campanha (ID, ID_USU, NOME) VALUES (1, ?, 'Vale')", {srv::Value(mestre)});
        for (int j = 0; j < kJogadores; ++j) {
            const std::string email = "jog" + std::to_string(j) + "@example.com";
            const int64_t u = auth.addAccount(email, "Jogador " + std::to_string(j), "senha-do-jogador", 0);
            c->exec("INSERT INTO campanha.personagem (ID, ID_USU, ID_CMP, TP, NOME) VALUES (?, ?, 1, 'PDJ', 'P')",
                    {srv::Value(int64_t(100 + j)), srv::Value(u)});
            personagens << 100 + j;
        }
        for (int t = 0; t < kTokens; ++t) {
            // The step is 1000 / 6 = 166, so tokens 0, 166, 332, 498, 664 and 830 belong to
            // characters 100 to 105. Token 996 is also a multiple, but 996 / 166 = 6 fails the
            // second test, which also keeps the index into personagens in range.
            const bool pdj = t % (kTokens / kJogadores) == 0 && t / (kTokens / kJogadores) < kJogadores;
            const std::string tpini =
                pdj ? "PDJ_" + std::to_string(personagens[t / (kTokens / kJogadores)]) : "CRI_" + std::to_string(t);
            c->exec("INSERT INTO campanha.tokens (ID_CMP, NOME, ABREVIADO, ALI, TPINI, ID_PER, ESPACO, ALCANCE, PV, GRID,"
                    " PX, PY, TERRA, VISIVEL, ANGULO, CONTROLE, URL) VALUES (1, ?, ?, ?, ?, '0', '1.5', '1.5', '10/10',"
                    " ?, ?, ?, '9', 'S', '0', '', '')",
                    {srv::Value("Token " + std::to_string(t)), srv::Value(std::to_string(t)),
                     srv::Value(std::string(pdj ? "PDJ" : "CRI")), srv::Value(tpini), srv::Value(std::to_string(t)),
                     srv::Value(std::to_string(t % 40) + ".5"), srv::Value(std::to_string(t / 40))});
        }
    }
    QProcess processo;
    const int porta = bench::IniciaServidor(processo, QStringLiteral(TAVRO_SERVER_BIN), dados.path());
    if (porta == 0)
        return 1;

    TSessao &s = Sessao();
    s.vServidor = QStringLiteral("http://127.0.0.1:") + QString::number(porta);
    s.vPlataforma = QStringLiteral("Linux");
    TFrmModulo::PastaBanco() = dados.path();
    Uteis::RecriaModulo();
    const QString entrada =
        Uteis::ServerCall(QStringLiteral("Entrar"),
                          QJsonArray{QStringLiteral("mestre@example.com"), QStringLiteral("senha-do-mestre")})
            .toString();
    s.vToken = Uteis::GetTag(entrada, QStringLiteral("TOKEN"));
    s.vID_CMP = QStringLiteral("1");
    s.vMestre = true;
    s.FormReady = true;

    TFrmVTT f(std::make_unique<TPecasBench>());
    f.resize(1366, 768);
    f.Fundo()->setRect(0, 0, 2000, 2000);
    QElapsedTimer total;
    total.start();
    TokensQuadro::GetTokens(f);
    const double leitura = total.nsecsElapsed() / 1e6;
    double maisLongo = 0;
    int ticks = 0;
    while (TokensQuadro::Carregando()) {
        QElapsedTimer tick;
        tick.start();
        TokensQuadro::TTokensTimer(f);
        // Measured before processEvents, so event handling counts towards the total but not
        // towards the longest tick.
        maisLongo = std::max(maisLongo, tick.nsecsElapsed() / 1e6);
        ++ticks;
        app.processEvents();   // the repaint between ticks
    }
    const double carga = total.nsecsElapsed() / 1e6;
    std::printf("load: %d tokens in %.0f ms (the server answered in %.0f ms), %d ticks, longest tick %.1f ms"
                " (goal: under 2000 ms, ticks under 16.7 ms)\n",
                EstadoQuadro().tokens.Tamanho(), carga, leitura, ticks, maisLongo);

    QVector<double> envios;
    for (int m = 0; m < moves; ++m) {
        // CRI_1 is token 1, not a player's. The column cycles from 0,00 to 29,00, so consecutive
        // sends carry different positions. The text is built before the clock starts.
        const QString pos = ComandosQuadro::Pos(1, QString::number(m % 30) + QStringLiteral(",00"), QStringLiteral("2,00"),
                                                QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("CRI_1"))
                                .Texto();
        QElapsedTimer t;
        t.start();
        EnviaCallBack(QStringLiteral("PDJ"), pos, EstadoQuadro().tokens);
        envios << t.nsecsElapsed() / 1e6;
    }
    std::printf("move to %d players (purge and fan-out): median %.1f ms, slowest %.1f ms over %d sends (goal: under 100 ms)\n",
                kJogadores, mediana(envios), *std::max_element(envios.begin(), envios.end()), moves);
    processo.terminate();
    // Waits up to five seconds for the server to exit before the temporary folder it uses is
    // removed.
    processo.waitForFinished(5000);
    return 0;
}
