// Times opening a character and saving its level page as a player meets them: the whole
// program (Programa::Ligar and Criar, offscreen) against a real tavro-server on loopback,
// the hub's list, the character window's staged assembly at the program's own step
// interval, and the levels page's Salvar with the reassembly that follows it.
//
// The character is a level-20 human wizard 8 / fighter 6 / cleric 6 of a campaign, made by
// the quick creation with its feats, skills, weapons, armour, shield and common and magic
// items, then opened once on its level page and saved there, so its sheet holds what a
// played character's does.
//
//   tavro_bench_abertura [runs] [--trace | --detail]   (default 5; --trace prints where each stage's
//   time went, --detail every traced procedure and call as well)

#include "ServidorBench.h"

#include "Auth.h"
#include "Settings.h"
#include "SqliteStorage.h"

#include "Consulta.h"
#include "CriacaoRapida.h"
#include "DocumentStore.h"
#include "FrmCamPer.h"
#include "FrmInter.h"
#include "FrmModulo.h"
#include "FrmNiveis.h"
#include "GravaCriacao.h"
#include "GuiaPersonagem.h"
#include "HubListas.h"
#include "IBancoRegras.h"
#include "Mensagem.h"
#include "ObservadorChamadas.h"
#include "Personagem.h"
#include "Programa.h"
#include "ServerCall.h"
#include "Sessao.h"
#include "SqlComando.h"
#include "Stores.h"
#include "Tags.h"
#include "Trace.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QListWidget>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QVector>

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

// Takes the vector by value, so sorting leaves the caller's run order intact; main still reads
// value(0) as the first run. An even count gives the upper of the two middle values (index 2 of
// 4), and an empty vector gives 0.
double mediana(QVector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v[v.size() / 2];
}

// What happened during one timed step: each traced procedure and each server call, in order.
struct Evento {
    // Nanoseconds from the start of the step. For a call it marks when the call began, not when it
    // was reported.
    qint64 ns = 0;
    QString nome;       // the procedure, or the method called
    qint64 duracao = -1; // a call's time; -1 for a procedure
};

// The one recorder that both callbacks installed in main append to. They stay installed between
// steps, so ligado decides whether an event is kept.
struct Registro {
    QElapsedTimer relogio;
    QVector<Evento> eventos;
    bool ligado = false;
} g_registro;

// A stage is a form's handler or timer tick; the rules' own procedures run inside one.
bool Etapa(const QString &procedimento)
{
    // Anchored at both ends: "TFrmNiveis.BtnSalvarClick" and "TFrmCamPer.FormShow (3)" are stages,
    // while a form's other procedures are not. Being static, the pattern is built once, although
    // it is tested on every traced procedure.
    static const QRegularExpression re(QStringLiteral("^TFrm\\w+\\.(T\\w+Timer|\\w+Click|FormShow|Montar)( \\(\\d+\\))?$"));
    return re.match(procedimento).hasMatch();
}

// Call it right before the click that starts a step. Recording is switched on last, so no event
// lands in the list with a time from the previous step's clock; main switches it off once the step
// has ended.
void Comeca()
{
    g_registro.eventos.clear();
    g_registro.relogio.start();
    g_registro.ligado = true;
}

bool g_detalhe = false;

// Where a step's time went, stage by stage: wall time, calls and their time, and the methods.
void Imprime(const char *titulo, qint64 total)
{
    // Lines come in order of arrival. A call is appended when it ends but carries its starting
    // time, so a procedure traced during the call is listed above it with a later time.
    if (g_detalhe)
        for (const Evento &e : g_registro.eventos)
            std::printf("    %8.1f %s%s\n", e.ns / 1e6, qPrintable(e.nome),
                        e.duracao < 0 ? "" : qPrintable(QStringLiteral(" (call, %1 ms)").arg(e.duracao / 1e6, 0, 'f', 1)));
    struct Soma {
        qint64 parede = 0, chamadas = 0, tempoChamadas = 0;
        QMap<QString, int> metodos;
    };
    // A list rather than a map keyed by name: a stage that comes back after another one gets a
    // second row, and the rows stay in the order they ran.
    QVector<QPair<QString, Soma>> etapas;
    QString atual = QStringLiteral("(start)");
    qint64 inicio = 0;
    etapas.append({atual, {}});
    // Adds to the open stage the time since inicio, so it must run before inicio and the list move
    // on to the next stage. A stage entered at 12 ms and left at 30 ms gains 18 ms.
    auto fecha = [&](qint64 ate) { etapas.last().second.parede += ate - inicio; };
    for (const Evento &e : g_registro.eventos) {
        if (e.duracao < 0) {
            // Repeated ticks of the same handler stay in one row, and a procedure that is no stage
            // leaves the current one open.
            if (Etapa(e.nome) && e.nome != atual) {
                fecha(e.ns);
                atual = e.nome;
                inicio = e.ns;
                etapas.append({atual, {}});
            }
            continue;
        }
        // The reference is taken afresh for each call because append may move the rows. A call is
        // charged to the stage open when it was reported, that is, when it finished.
        Soma &s = etapas.last().second;
        ++s.chamadas;
        s.tempoChamadas += e.duracao;
        ++s.metodos[e.nome];
    }
    // The last stage runs to the end of the step. Each stage starts where the one before it
    // closed, so the wall times add up to total.
    fecha(total);
    std::printf("\n%s: %.0f ms\n  %-44s %8s %6s %9s  methods\n", titulo, total / 1e6, "stage", "wall ms", "calls",
                "calls ms");
    qint64 chamadas = 0, tempo = 0;
    for (const auto &[nome, s] : etapas) {
        // Rows under 1 ms without calls are dropped, so the printed wall times can add up to less
        // than the total row. The call sums lose nothing, since a dropped row has no calls.
        if (s.parede < 1000000 && s.chamadas == 0)
            continue;
        QStringList m;
        for (auto it = s.metodos.begin(); it != s.metodos.end(); ++it)
            m << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
        std::printf("  %-44s %8.1f %6lld %9.1f  %s\n", qPrintable(nome.left(44)), s.parede / 1e6,
                    static_cast<long long>(s.chamadas), s.tempoChamadas / 1e6, qPrintable(m.join(QStringLiteral(", "))));
        chamadas += s.chamadas;
        tempo += s.tempoChamadas;
    }
    std::printf("  %-44s %8.1f %6lld %9.1f\n", "total", total / 1e6, static_cast<long long>(chamadas), tempo / 1e6);
}

// Procedures carry -1 and are left out. The count covers the step recorded last, so it has to be
// read before the next Comeca empties the list.
int Chamadas()
{
    return int(std::count_if(g_registro.eventos.begin(), g_registro.eventos.end(),
                             [](const Evento &e) { return e.duracao >= 0; }));
}

// Returns the first column of at most quantos rows. A query that finds fewer gives a shorter list,
// possibly an empty one, so callers that want a single name use value(0), which then yields an
// empty string.
QStringList Nomes(const char *sql, int quantos)
{
    QStringList r;
    Sql::Comando q = Regras::Banco().Prepara(QString::fromUtf8(sql));
    while (r.size() < quantos && q.step())
        r << q.texto(0);
    return r;
}

// Null while the list has no card for the id; main waits on that before it clicks the card.
QListWidgetItem *Cartao(const QString &id)
{
    QListWidget *l = FrmInter->Listas->lbGrid;
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->data(THubListas::PapelID).toString() == id)
            return l->item(i);
    return nullptr;
}

// FrmCamPer is tested first because it can still be null. Ready, no waiting panel and no stage in
// progress must hold together for the opening to count as finished.
bool Aberto()
{
    return FrmCamPer && Sessao().FormReady && !FrmCamPer->PAguarde->isVisible() && !FrmCamPer->Etapas().EmAndamento();
}

// Serves both as the end of the move to the levels page and as the end of a save, so it also
// demands that the character window is hidden and its stages have finished.
bool NaPaginaDeNiveis()
{
    return FrmNiveis && FrmNiveis->isVisible() && Sessao().FormReady && !FrmNiveis->TResize->isActive() &&
           FrmCamPer && !FrmCamPer->isVisible() && !FrmCamPer->Etapas().EmAndamento();
}

// Runs the event loop until the condition holds or 60 seconds pass. The condition is tested before
// any event is processed, so the click that starts a step must already have made it false. Checks
// are polled with short sleeps between them, which can add a little to a timed step.
bool Espera(const std::function<bool()> &condicao, const char *oque)
{
    if (QTest::qWaitFor(condicao, 60000))
        return true;
    std::fprintf(stderr, "timed out waiting for %s; errors: %s\n", oque, qPrintable(Uteis::ErrorBuffer().right(1500)));
    return false;
}

// Back on the hub with the character window closed.
bool Fecha()
{
    // The levels page is tried first, since the character window is hidden while it shows. With
    // neither visible nothing is clicked and only the wait for the hub remains.
    if (FrmNiveis && FrmNiveis->isVisible())
        FrmNiveis->LayGuia->BtnClose->click();
    else if (FrmCamPer && FrmCamPer->isVisible())
        FrmCamPer->BtnClose->click();
    return Espera([] { return FrmInter->isVisible() && (!FrmCamPer || !FrmCamPer->isVisible()); }, "the hub");
}

}

int main(int argc, char **argv)
{
    // Has to precede QApplication, which picks its platform plugin when constructed. A value
    // already in the environment wins, so the run can also be watched on a real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int rodadas = 5;
    bool trace = false;
    // Any argument that is not one of the two switches is read as the run count. Text that atoi
    // cannot read gives 0, which max raises to 1, so the vectors of times are never empty.
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--trace")
            trace = true;
        else if (std::string(argv[i]) == "--detail")
            trace = g_detalhe = true;
        else
            rodadas = std::max(1, atoi(argv[i]));
    }

    QTemporaryDir banco, pasta;
    const QString origem = QStringLiteral(TAVRO_BINARY_DIR "/data/dd.dll");
    if (!banco.isValid() || !QFile::copy(origem, banco.filePath(QStringLiteral("dd.dll")))) {
        std::fprintf(stderr, "no %s to copy (build the rules_db target)\n", qPrintable(origem));
        return 1;
    }

    // The server's data: a master's campaign and a player who plays in it.
    QTemporaryDir dados;
    int64_t jogador = 0;
    std::string cmp;
    // The storage, its connection and the accounts object all end with this block, so they are
    // closed before the server starts on the same folder.
    try {
        const srv::Settings conf = bench::ConfServidor(dados.path());
        srv::SqliteStorage storage(conf.dataDir);
        srv::Auth auth(storage, conf);
        const int64_t mestre = auth.addAccount("mestre@example.com", "Mestre", "senha-mestre", 5);
        jogador = auth.addAccount("jog@example.com", "Jogador", "senha-jogador", 0);
        auto c = storage.acquire();
        c->exec("INSERT INTO campanha.campanha (ID_USU, NOME) VALUES (?, 'Bench')", {srv::Value(mestre)});
        cmp = std::to_string(c->lastInsertId());
    } catch (const std::exception &e) {
        std::fprintf(stderr, "no server data: %s\n", e.what());
        return 1;
    }

    // tavro-server on loopback, on a port of its choosing.
    QProcess servidor;
    // Port 0 means the server did not start. On every later early return the QProcess destructor
    // kills the server.
    const int porta = bench::IniciaServidor(servidor, QStringLiteral(TAVRO_SERVER_BIN), dados.path());
    if (porta == 0)
        return 1;
    // The campaign's rows as an administrator writes them, straight into the data folder.
    const auto sql = [&dados](const std::string &comando) {
        // Opens its own storage on the server's folder and closes it again when the call ends.
        // Failures are thrown to the caller, which is why the updates below sit in a try block.
        srv::Settings conf;
        conf.dataDir = dados.path().toStdString();
        srv::SqliteStorage storage(conf.dataDir);
        storage.acquire()->exec(comando);
    };

    // The program as main() starts it, signed in as the player.
    TFrmModulo::PastaBanco() = banco.path();
    Sessao().vServidor = QStringLiteral("http://127.0.0.1:%1").arg(porta);
    Sessao().vPlataforma = QStringLiteral("Linux");
    Programa::Ligar();
    Programa::Criar(QString());
    QString token;
    try {
        token = Uteis::GetTag(Uteis::ServerCall(QStringLiteral("Entrar"),
                                                {QStringLiteral("jog@example.com"), QStringLiteral("senha-jogador")})
                                  .toString(),
                              QStringLiteral("TOKEN"));
    } catch (const std::exception &e) {
        std::fprintf(stderr, "the player could not sign in: %s\n", e.what());
        return 1;
    }
    TSessao &s = Sessao();
    s.vPlataforma = QStringLiteral("Linux");
    s.vToken = token;
    s.vID_USU = QString::number(jogador);
    s.vUsuario = QStringLiteral("Jogador");
    // QTemporaryDir::path() ends without a slash, so one is added.
    s.vPasta = pasta.path() + '/';
    s.vTimer = Sessoes::BaseTimer(QString());
    FrmInter->show();
    if (!Espera([] { return FrmInter->PrimeiroShow() && !FrmInter->TShow->isActive(); }, "the hub"))
        return 1;

    // The character, made by the quick creation and put in the campaign.
    TEntradaCriacao e;
    e.nome = QStringLiteral("Aldebran");
    e.usuario = s.vUsuario;
    e.atributos = {"10", "14", "14", "18", "14", "10"};
    e.maximizar = QStringLiteral("Inteligência");
    e.kit = true;
    e.lista << TLinhaCriacao{"Raça", "Humano", {}} << TLinhaCriacao{"Classe", "Mago", "8"}
            << TLinhaCriacao{"Classe", "Guerreiro", "6"} << TLinhaCriacao{"Classe", QString::fromUtf8("Clérigo"), "6"};
    int nivel = 1;
    // The ORDER BY expression is 0 for feats that have a benefit text, so those come first.
    // Fourteen feats are taken at levels 1 to 14, one per level; the min would hold any further
    // ones at 20.
    for (const QString &t : Nomes("SELECT TALENTO FROM talento WHERE TIPO <> 'Classe' AND ifnull(PRE_REQUISITOS, '') = '' "
                                  "ORDER BY ifnull(BENEFICIOS, '') = '', ID",
                                  14)) {
        e.lista << TLinhaCriacao{QStringLiteral("Talento"), t, QString::number(nivel)};
        nivel = std::min(20, nivel + 1);
    }
    for (const QString &p : Nomes("SELECT PERICIA FROM pericias ORDER BY ID", 12))
        e.lista << TLinhaCriacao{QString::fromUtf8("Perícia"), p, QStringLiteral("10")};
    for (const QString &a : Nomes("SELECT ITEM FROM item WHERE CLASSIFICACAO = 'Arma' ORDER BY ID", 4))
        e.lista << TLinhaCriacao{QStringLiteral("Arma"), a, QStringLiteral("2")};
    e.lista << TLinhaCriacao{QStringLiteral("Armadura"),
                             Nomes("SELECT ITEM FROM item WHERE CLASSIFICACAO LIKE 'Armadura%' ORDER BY ID", 1).value(0),
                             QStringLiteral("3")};
    e.lista << TLinhaCriacao{QStringLiteral("Escudo"),
                             Nomes("SELECT ITEM FROM item WHERE CLASSIFICACAO = 'Escudo' ORDER BY ID", 1).value(0),
                             QStringLiteral("2")};
    // A null MUNDANO counts as 0 and so falls into the magic query that follows, not this one.
    // Both leave out weapons, shields and armour, which were added above.
    for (const QString &i : Nomes("SELECT ITEM FROM item WHERE Coalesce(MUNDANO,0) = 1 AND CLASSIFICACAO NOT IN "
                                  "('Arma', 'Escudo') AND CLASSIFICACAO NOT LIKE 'Armadura%' ORDER BY ID",
                                  12))
        e.lista << TLinhaCriacao{QStringLiteral("Itens Comuns"), i, QStringLiteral("1")};
    for (const QString &i : Nomes("SELECT ITEM FROM item WHERE Coalesce(MUNDANO,0) = 0 AND CLASSIFICACAO NOT IN "
                                  "('Arma', 'Escudo') AND CLASSIFICACAO NOT LIKE 'Armadura%' ORDER BY ID",
                                  12))
        e.lista << TLinhaCriacao{QString::fromUtf8("Itens Mágicos"), i, QStringLiteral("1")};
    // Every die gives a fixed result, faces / 2 + 1 (3 on a d4, 6 on a d10), so repeated runs
    // build the character from the same rolls. An empty return string means success.
    const QString erro = CriacaoRapida::Cria(e, [](int faces) { return faces / 2 + 1; });
    if (!erro.isEmpty()) {
        std::fprintf(stderr, "quick creation failed: %s\n", qPrintable(erro));
        return 1;
    }
    const QString per = s.vID_PER;
    try {
        sql("UPDATE campanha.personagem SET ID_CMP = " + cmp + " WHERE ID = " + per.toStdString());
        sql("UPDATE campanha.campanha SET CONFIGS = '[XPTotal]\r\n" + per.toStdString() + "=190000\r\n' WHERE ID = " + cmp);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "the character could not join the campaign: %s\n", e.what());
        return 1;
    }
    s.vAbrirNiveis = false;
    s.vPerNovo = false;
    s.vPendentes.clear();

    // Opened once on its level page and saved there, as its player would finish it.
    FrmInter->Listas->BtnPersonaClick();
    if (!Espera([&] { return Cartao(per) != nullptr; }, "the character on the hub's list"))
        return 1;
    FrmInter->Listas->ListBoxItem1Click(Cartao(per));
    if (!Espera(Aberto, "the first opening"))
        return 1;
    FrmCamPer->BtnTop[Guia::TNIV]->click();
    if (!Espera(NaPaginaDeNiveis, "the levels page"))
        return 1;
    FrmNiveis->BtnSalvarClick();
    if (!Espera(NaPaginaDeNiveis, "the first level save"))
        return 1;
    if (!Fecha())
        return 1;

    s.vTrace = trace;
    // The trace asks this function for the time of each entry, which makes it the hook that
    // records the current procedure. It must still return the real time for the trace itself.
    Uteis::SetTraceClock([] {
        if (g_registro.ligado)
            g_registro.eventos.append({g_registro.relogio.nsecsElapsed(), Uteis::ProcAtual(), -1});
        return QTime::currentTime();
    });
    Uteis::ObservarChamadas([](const QString &metodo, const QJsonArray &, qint64 ns) {
        // The observer is told of a call once it has ended, so its duration is subtracted to get
        // the start: a 20 ms call reported at 50 ms is stored at 30 ms.
        if (g_registro.ligado)
            g_registro.eventos.append({g_registro.relogio.nsecsElapsed() - ns, metodo, ns});
    });

    QVector<double> aberturas, salvamentos;
    // Overwritten in every round, so the summary shows the counts of the last one, not a median.
    int chamadasAbertura = 0, chamadasSalvar = 0;
    for (int r = 0; r < rodadas; ++r) {
        FrmInter->Listas->BtnPersonaClick();
        if (!Espera([&] { return Cartao(per) != nullptr; }, "the hub's list"))
            return 1;
        // Started only after the card is on the list, so filling the hub's list is not part of the
        // opening.
        Comeca();
        FrmInter->Listas->ListBoxItem1Click(Cartao(per));
        if (!Espera(Aberto, "the opening"))
            return 1;
        // The clock is read before anything else, keeping the counting and printing out of the
        // figure.
        const qint64 abertura = g_registro.relogio.nsecsElapsed();
        g_registro.ligado = false;
        aberturas << abertura / 1e6;
        chamadasAbertura = Chamadas();
        if (trace && r == 0)
            Imprime("opening", abertura);

        // The move to the levels page falls between the two timed steps; with recording off, its
        // events are dropped.
        FrmCamPer->BtnTop[Guia::TNIV]->click();
        if (!Espera(NaPaginaDeNiveis, "the levels page"))
            return 1;
        Comeca();
        FrmNiveis->BtnSalvarClick();
        if (!Espera(NaPaginaDeNiveis, "the level save"))
            return 1;
        const qint64 salvar = g_registro.relogio.nsecsElapsed();
        g_registro.ligado = false;
        salvamentos << salvar / 1e6;
        chamadasSalvar = Chamadas();
        if (trace && r == 0)
            Imprime("level save", salvar);
        // Each round has to end on the hub, because the next one begins by clicking its list.
        if (!Fecha())
            return 1;
    }
    Uteis::ObservarChamadas(nullptr);
    Uteis::SetTraceClock(nullptr);
    // Errors gathered along the way are printed, cut to 2000 characters, but do not change the
    // exit code.
    if (!Uteis::ErrorBuffer().isEmpty())
        std::fprintf(stderr, "errors: %s\n", qPrintable(Uteis::ErrorBuffer().left(2000)));
    const auto todas = [](const QVector<double> &v) {
        QStringList t;
        for (double x : v)
            t << QString::number(x, 'f', 0);
        return t.join(QStringLiteral(", "));
    };
    std::printf("\nopenings (ms): %s\nlevel saves (ms): %s\n", qPrintable(todas(aberturas)), qPrintable(todas(salvamentos)));
    std::printf("\nlevel-20 character %s, step interval %d ms, tavro-server on loopback:\n"
                "opening: first %.0f ms, median of %d %.0f ms, %d server calls\n"
                "level save with its reassembly: first %.0f ms, median of %d %.0f ms, %d server calls\n",
                qPrintable(per), s.vTimer, aberturas.value(0),
                int(aberturas.size()), mediana(aberturas), chamadasAbertura, salvamentos.value(0),
                int(salvamentos.size()), mediana(salvamentos), chamadasSalvar);
    for (QWidget *w : QApplication::topLevelWidgets())
        w->hide();
    // The program is taken down while the server is still running; only then is the server asked
    // to stop, with up to 10 seconds to do so.
    Programa::Destruir();
    servidor.terminate();
    servidor.waitForFinished(10000);
    return 0;
}
