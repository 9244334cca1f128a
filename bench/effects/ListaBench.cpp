// Lists one category of the actions form for a character: 300 rules actions in it, 200
// switchable benefits of his feats and items, 50 effects on, against a tavro-server started
// on loopback with a fresh data folder (one read of his effects per listing) and a rules
// database in memory.
//
//   tavro_bench_lista [runs]      (default 20; prints the median)

#include "ServidorBench.h"

#include "ClassesBeneficio.h"
#include "FrmModulo.h"
#include "IBancoRegras.h"
#include "ListaAcoes.h"
#include "ServerCall.h"
#include "ServicoAcoes.h"
#include "Sessao.h"
#include "Tags.h"

#include <Auth.h>
#include <Settings.h>
#include <SqliteStorage.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QProcess>
#include <QTemporaryDir>
#include <QVector>

#include <algorithm>
#include <cstdio>
#include <signal.h>
#include <sqlite3.h>

namespace {

// The vector comes by value, so sorting leaves the caller's order alone and main can still print
// tempos.first() as the first run. An even count takes the upper of the two middle values: 20 runs
// give index 10, the eleventh smallest. An empty vector gives 0.
double mediana(QVector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v[v.size() / 2];
}

// Owns the in-memory connection and the statement cache bound to it. Prepara goes through the
// cache, so db and cache have to change together.
struct TBanco : IBancoRegras {
    sqlite3 *db = nullptr;
    Sql::Cache cache;
    TBanco()
    {
        sqlite3_open(":memory:", &db);
        cache.reabre(db);
    }
    ~TBanco() override
    {
        // The cache lets go of the connection first, because as a member it is destroyed only
        // after this body has run, when db is already closed.
        cache.reabre(nullptr);
        sqlite3_close_v2(db);
    }
    Sql::Comando Prepara(const QString &sql) override { return cache.prepara(sql); }
};

// Listar wants a channel to call back on; this one ignores the call, so the benchmark adds no work
// of its own there.
struct TSemRetornos : Acoes::IRetornosCanal {
    void Intervalo(int) override {}
};

}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Text that is not a number converts to 0 and is raised to 1, so the loop runs at least once.
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 20;

    TBanco banco;
    Sql::Executa(banco.db, "create table acoes (ID INTEGER PRIMARY KEY, ACAO TEXT, RAIZ INTEGER, ID_ACAO_RAIZ "
                           "INTEGER, TEMPO TEXT, OPORTUNIDADE TEXT, DESCRICAO TEXT, ID_FON INTEGER);"
                           "create index acoes_raiz on acoes(ID_ACAO_RAIZ);");
    {
        // Every row gets 7 as ID_ACAO_RAIZ, the category Listar is asked for below. The block ends
        // the statement before any listing starts.
        Sql::Comando q(banco.db, "insert into acoes values (?, ?, 0, 7, 'Padrão', ?, '', 1)");
        // Ids 12 to 311 make the 300 actions; odd ids get OPORTUNIDADE 1, even ones 0.
        for (int id = 12; id < 312; ++id) {
            q.bind(1, id).bind(2, QStringLiteral("Ação de teste %1").arg(id)).bind(3, id % 2 ? "1" : "0");
            q.run();
            // SQLite refuses new bindings on a statement that has been stepped and not reset.
            q.reset();
        }
    }
    // i = 0, 3, ... 198 gives 67 benefits with the <BC> text and leaves 133 with plain <CA>. Even
    // i come from ITM_ sources, odd i from TAL_ ones.
    for (int i = 0; i < 200; ++i)
        Uteis::BenefitRegistry(QStringLiteral("7"), QStringLiteral("Benefício %1").arg(i),
                               i % 3 ? QStringLiteral("<CA>1|") : QStringLiteral("<BC>Em combate|<AC>1|"), QString(),
                               QStringLiteral("Livre"), QStringLiteral("0"), QStringLiteral("0"),
                               (i % 2 ? QStringLiteral("TAL_") : QStringLiteral("ITM_")) + QString::number(i));

    QTemporaryDir dados;
    {
        // Storage, account service and connection all live in this block, so they are gone before
        // the server process starts on the same folder.
        const srv::Settings s = bench::ConfServidor(dados.path());
        srv::SqliteStorage storage(s.dataDir);
        srv::Auth auth(storage, s);
        const int64_t usuario = auth.addAccount("ana@example.com", "Ana", "senha-da-ana", 0);
        auto c = storage.acquire();
        c->exec("INSERT INTO campanha.campanha (ID, ID_USU, NOME) VALUES (1, ?, 'Vale')", {srv::Value(usuario)});
        c->exec("INSERT INTO campanha.personagem (ID, ID_USU, ID_CMP, TP, NOME) VALUES (1, ?, 1, 'PDJ', 'Aria')",
                {srv::Value(usuario)});
        for (int i = 0; i < 50; ++i) {
            // The first 25 effects take the even action ids 12 to 60; the other 25 take 8000 to
            // 8048, outside the range of the acoes table. ORG repeats the same id behind its
            // prefix.
            const int64_t id = i < 25 ? 12 + 2 * i : 8000 + 2 * (i - 25);
            c->exec("INSERT INTO campanha.ativos (ID_PER, ID_CMP, TIPO, ID_AÇA, ACAO, BENEFICIOS, RODADA, RODS, ORG) "
                    "VALUES (1, 1, 'PDJ_1', ?, 'Efeito', '<CA>1|', 1, 4, ?)",
                    {srv::Value(id), srv::Value(std::string(i < 25 ? "AÇA_" : "ITM_") + std::to_string(id))});
        }
    }
    QProcess processo;
    // Port 0 means the server did not start.
    const int porta = bench::IniciaServidor(processo, QStringLiteral(TAVRO_SERVER_BIN), dados.path());
    if (porta == 0)
        return 1;

    TSessao &s = Sessao();
    // The address must be in the session before the Entrar call, whose answer supplies the token.
    s.vServidor = QStringLiteral("http://127.0.0.1:") + QString::number(porta);
    s.vPlataforma = QStringLiteral("Linux");
    TFrmModulo::PastaBanco() = dados.path();
    Uteis::RecriaModulo();
    // The rules database in memory, not the data module's file.
    Regras::UsaBanco([&banco]() -> IBancoRegras * { return &banco; });
    const QString entrada = Uteis::ServerCall(QStringLiteral("Entrar"),
                                              QJsonArray{QStringLiteral("ana@example.com"), QStringLiteral("senha-da-ana")})
                                .toString();
    s.vToken = Uteis::GetTag(entrada, QStringLiteral("TOKEN"));
    s.vID_PER = QStringLiteral("1");
    s.vID_CMP = QStringLiteral("1");
    s.vPDJ = true;
    s.OrgPDJ = QStringLiteral("Ficha");
    s.CallingFormName = QStringLiteral("FrmFichas");

    TServicoAcoes servico;
    TSemRetornos retornos;
    QVector<double> tempos;
    int itens = 0, ativos = 0;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer t;
        t.start();
        // One service object serves all the runs, and only this call is timed: the counting below
        // comes after the clock is read.
        const Acoes::TModeloLista m = Acoes::Listar(QStringLiteral("7"), QString(), servico, retornos);
        tempos << t.nsecsElapsed() / 1e6;
        itens = int(m.itens.size());
        // An item counts as on when its second line starts with "Restam".
        ativos = int(std::count_if(m.itens.begin(), m.itens.end(),
                                   [](const Acoes::TItemLista &i) { return i.linha2.startsWith("Restam"); }));
        // The counts are taken before this test, so after a break the check below judges the
        // listing that failed.
        if (!m.erro.isEmpty()) {
            std::fprintf(stderr, "listing failed: %s\n", qPrintable(m.erro));
            break;
        }
    }
    ::kill(pid_t(processo.processId()), SIGTERM);
    // Waiting here, ahead of both exits, lets the server finish before the temporary folder is
    // removed.
    processo.waitForFinished(10000);
    // 300 actions plus 200 benefits make 500, and 25 plus 25 effects make 50. Only the last
    // listing is checked; a wrong count means the times describe some other work, so none are
    // printed.
    if (itens != 500 || ativos != 50) {
        std::fprintf(stderr, "expected 500 items, 50 of them on; got %d and %d\n", itens, ativos);
        return 1;
    }
    std::printf("category of 300 actions and 200 switchable benefits, 50 on, %d runs: median %.1f ms, first %.1f ms\n",
                runs, mediana(tempos), tempos.first());
    return 0;
}
