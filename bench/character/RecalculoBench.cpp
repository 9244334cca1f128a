// Times the whole recalculation of a level-20 character (human wizard 8, fighter 6,
// cleric 6) with 40 feats (those with benefit texts first), 15 magic items carried, a
// worn armour and shield and 10 active effects, against a real tavro-server on loopback:
// the base values with the benefit gathering (CalculoBase), then the recalculation with
// the sheet-changed flag set (CalculoAtivos, steps 1 to 10: the effects, worn items and
// stored hit points read from the server, the combat summary merged into the campaign's
// combat document and the sheet saved to it). The character's benefit rows and the hit
// points they gave are emptied before each run, as a load does; the first run fills the
// cached lookups. With --after-opening the base values are computed once, untimed, before
// the first run, as the character window's assembly does in its own stage before the
// sheet shows: the first run is then the first full recalculation after an opening.
// With --level N (1 to 20) the same character at that level: its classes in the same
// shares, two feats a level, three items every four levels and an effect every two.
//
//   tavro_bench_recalculo [runs] [--level N] [--after-opening] [--calls] [--server PATH]
//   (default 20 runs; prints the first run and the median; --calls lists the server
//   calls of the first run and of the second, with their times)

#include "ServidorBench.h"

#include "PersonagemBench.h"

#include "Auth.h"
#include "Settings.h"
#include "SqliteStorage.h"

#include "Beneficios.h"
#include "CalculoAtivos.h"
#include "CalculoBase.h"
#include "Campanha.h"
#include "ClassesBeneficio.h"
#include "Consulta.h"
#include "DocumentStore.h"
#include "ObservadorChamadas.h"
#include "EstadoPersonagem.h"
#include "FrmModulo.h"
#include "IFormNiveis.h"
#include "IBancoRegras.h"
#include "Manobras.h"
#include "Personagem.h"
#include "ResumoCombate.h"
#include "SepararBeneficios.h"
#include "ServerCall.h"
#include "Sessao.h"
#include "Stores.h"
#include "Tags.h"
#include "TabelasRegras.h"
#include "Trace.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QVector>

#include <algorithm>
#include <cstdio>
#include <string>
#include <ctime>

namespace {

using Bench::linhas;
using Bench::mediana;
using Bench::SemFontes;

// CPU time of this thread (the program's own work, not its waits on the server), which a
// loaded machine disturbs far less than the wall time.
double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The levels form's ability edits: the scores bought at creation, no permanent changes.
struct Niveis : TEdicoesNiveis {
    Niveis()
    {
        iniciais = {"10", "14", "14", "18", "14", "10"};
        permanentes = QStringList(6, QStringLiteral("0"));
    }
};

// The character as a load leaves it: classes, feats and carried magic items.
void personagem(int nivel)
{
    Bench::personagem("SELECT ID, ITEM FROM item WHERE MUNDANO = 0 ORDER BY ifnull(BENEFICIOS, '') = '', ID LIMIT 15",
                      nivel);
}

}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int rodadas = 20;
    bool aposAbertura = false;
    bool chamadas = false;
    int nivel = 20;
    QString programaServidor = QStringLiteral(TAVRO_SERVER_BIN);
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--after-opening")
            aposAbertura = true;
        else if (std::string(argv[i]) == "--calls")
            chamadas = true;
        else if (std::string(argv[i]) == "--server" && i + 1 < argc)
            programaServidor = QString::fromLocal8Bit(argv[++i]);
        else if (std::string(argv[i]) == "--level" && i + 1 < argc)
            nivel = std::clamp(atoi(argv[++i]), 1, 20);
        else
            rodadas = std::max(1, atoi(argv[i]));
    }

    QTemporaryDir pasta;
    if (!Bench::copiaBanco(pasta))
        return 1;

    // The server's data: a master's campaign, a player and his character in it, with its
    // sheet, its worn armour and shield and ten active effects.
    QTemporaryDir dados;
    std::string cmp, per;
    int64_t jogador = 0;
    try {
        const srv::Settings conf = bench::ConfServidor(dados.path());
        srv::SqliteStorage storage(conf.dataDir);
        srv::Auth auth(storage, conf);
        const int64_t mestre = auth.addAccount("mestre@example.com", "Mestre", "senha-mestre", 5);
        jogador = auth.addAccount("jog@example.com", "Jogador", "senha-jogador", 0);
        auto c = storage.acquire();
        c->exec("INSERT INTO campanha.campanha (ID_USU, NOME) VALUES (?, 'Bench')", {srv::Value(mestre)});
        cmp = std::to_string(c->lastInsertId());
        c->exec("INSERT INTO campanha.personagem (ID_USU, ID_CMP, TP, NOME, FICHA) VALUES (?, ?, 'PDJ', 'Aldebran', ?)",
                {srv::Value(jogador), srv::Value(int64_t(std::stoll(cmp))),
                 srv::Value(std::string("[Persona]\r\nToken=aldebran.png\r\n[Espaco]\r\nTorsoSobre=Cota de Malha\r\n"
                                        "Escudo=Escudo de Corpo\r\n"))});
        per = std::to_string(c->lastInsertId());
        c->exec("INSERT INTO campanha.itens (ID_PER, ID_CMP, ID_ITEM, ITEM, QUEBRAR, PV, CUSTOM, CLASSIFICACAO) VALUES "
                "(" + per + ", " + cmp + ", 122, 'Cota de Malha', '||30|', '12', '<CA>', 'Armadura Média'), "
                "(" + per + ", " + cmp + ", 133, 'Escudo de Corpo', '||30|', '0', '', 'Escudo')");
        const char *const efeitos[] = {
            "<BC>|<BTP>7|<CA>2|",        "<BC>|<BTP>20|<CA>1|@<BC>|<BTP>9|<FOR>2|<VON>1|",
            "<BC>|<BTP>9|<INI>1|",       "<BC>|<BTP>8|<FORT>2|<REF>2|<VON>2|",
            "<BC>|<BTP>9|<DES>4|",       "<BC>|<BTP>9|<CON>4|",
            "<BC>|<BTP>1|<AC>1|<DAN>1|", "<BC>|<BTP>5|<PRC>36[5],40[5]|",
            "<BC>|<BTP>26|<CA>2|",       "<BC>|<BTP>9|<SAB>4|",
        };
        int n = 0;
        for (const char *b : efeitos) {
            if (n >= (nivel + 1) / 2)
                break;
            c->exec("INSERT INTO campanha.ativos (ID_CMP, ID_PER, TIPO, ORG, BENEFICIOS) VALUES (?, ?, ?, ?, ?)",
                    {srv::Value(int64_t(std::stoll(cmp))), srv::Value(int64_t(std::stoll(per))), srv::Value("PDJ_" + per),
                     srv::Value("MAG_" + std::to_string(++n)), srv::Value(std::string(b))});
        }
    } catch (const std::exception &e) {
        std::fprintf(stderr, "no server data: %s\n", e.what());
        return 1;
    }

    // tavro-server on loopback, on a port of its choosing.
    QProcess servidor;
    const int porta = bench::IniciaServidor(servidor, programaServidor, dados.path());
    if (porta == 0)
        return 1;

    // The player's copy, pointed at it.
    TFrmModulo::PastaBanco() = pasta.path();
    Sessao().vServidor = QStringLiteral("http://127.0.0.1:%1").arg(porta);
    Sessao().vPlataforma = QStringLiteral("Linux");
    Sessao().vID_USU = QString::number(jogador);
    Sessao().vUsuario = QStringLiteral("Jogador");
    Uteis::SetDocumentStore(std::make_shared<FacadeDocumentStore>(
        [](const QString &b, const QString &t, const QString &c, const QString &wh, const QString &l) {
            return Uteis::SelectRows(b, t, c, wh, l);
        },
        [](const QString &m, const QJsonArray &p) { return Uteis::ServerCall(m, p); }));
    Uteis::RecriaModulo();
    try {
        const QString r = Uteis::ServerCall(QStringLiteral("Entrar"), {QStringLiteral("jog@example.com"),
                                                                       QStringLiteral("senha-jogador")})
                              .toString();
        Sessao().vToken = Uteis::GetTag(r, QStringLiteral("TOKEN"));
    } catch (const std::exception &e) {
        std::fprintf(stderr, "the player could not sign in: %s\n", e.what());
        return 1;
    }
    Personagem::RegistraEstado();
    Uteis::CreateStores();
    Uteis::LimpaPer();
    Sessao().vID_PER = QString::fromStdString(per);
    Sessao().vID_CMP = QString::fromStdString(cmp);
    Manobras::Instala();
    ResumoCombate::Instala();
    Campanha().vItensQuebram = true;
    if (!Uteis::LerPer(Sessao().vID_PER)) {
        std::fprintf(stderr, "the sheet could not be read: %s\n", qPrintable(Uteis::ErrorBuffer()));
        return 1;
    }
    SemFontes fontes;
    Uteis::FontesSeparar() = &fontes;
    personagem(nivel);

    Niveis niveis;
    TServicosCalculo base = CalculoBase::ServicosPadrao();
    base.niveis = &niveis;
    TServicosAtivos ativos = CalculoAtivos::ServicosPadrao();
    ativos.niveis = &niveis;
    QVector<double> tempos, cpus;
    double primeiro = 0, primeiroCpu = 0;
    for (int r = 0; r <= rodadas; ++r) {
        if (r == 0)
            Uteis::LimpaCachesRegras();
        if (r == 0 && aposAbertura) {
            EstadoPersonagem().fichaAlterada = true;
            CalculoBase::Calcular(base);
        }
        Regras::Banco().Prepara(QStringLiteral("DELETE FROM beneficios_org WHERE ID_BEN IN "
                                               "(SELECT ID FROM beneficios WHERE ID_PM = ?)"))
            .bind(1, QStringLiteral("PDJ_") + Sessao().vID_PER)
            .run();
        Regras::Banco().Prepara(QStringLiteral("DELETE FROM beneficios WHERE ID_PM = ?"))
            .bind(1, QStringLiteral("PDJ_") + Sessao().vID_PER)
            .run();
        Uteis::ActivatableBenefits().resize(1);
        EstadoBeneficios().pv.PV_BF = 0;
        EstadoPersonagem().fichaAlterada = true;
        if (chamadas && r < 2)
            Uteis::ObservarChamadas([r](const QString &metodo, const QJsonArray &p, qint64 ns) {
                std::printf("run %d: %-16s %7.2f ms  %s\n", r, qPrintable(metodo), ns / 1e6,
                            qPrintable(QString::fromUtf8(QJsonDocument(p).toJson(QJsonDocument::Compact)).left(100)));
            });
        QElapsedTimer relogio;
        const double cpu0 = cpuMs();
        relogio.start();
        CalculoBase::Calcular(base);
        EstadoPersonagem().fichaAlterada = true;
        CalculoAtivos::Calcular(ativos);
        const double ms = relogio.nsecsElapsed() / 1e6;
        const double cpu = cpuMs() - cpu0;
        Uteis::ObservarChamadas(nullptr);
        if (r == 0) {
            primeiro = ms;
            primeiroCpu = cpu;
        } else {
            tempos.append(ms);
            cpus.append(cpu);
        }
    }
    if (!Uteis::ErrorBuffer().isEmpty())
        std::fprintf(stderr, "errors: %s\n", qPrintable(Uteis::ErrorBuffer().left(2000)));
    const QString documento = Uteis::GetTag(Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("campanha"),
                                                              QStringLiteral("INICIATIVAS"),
                                                              QStringLiteral("ID = ") + QString::fromStdString(cmp),
                                                              QString()),
                                           QStringLiteral("INICIATIVAS"));
    std::printf("level %d, feats: %lld, items: %lld, classes: %lld, effects: %s, hit points: %d, Constitution: %d, armour class: %s, "
                "summary in the combat document: %s\n",
                nivel, static_cast<long long>(EstadoPersonagem().talentos.size() - 1),
                static_cast<long long>(EstadoPersonagem().itens.size()),
                static_cast<long long>(PersonagemRegras().niveisClasse.size() - 1),
                qPrintable(EstadoBeneficios().origensAtivas), EstadoBeneficios().pv.PV_MAX, PersonagemRegras().atributos[2],
                qPrintable(Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("L"), QStringLiteral("Imprimir"),
                                           QStringLiteral("CA"))),
                documento.contains(QStringLiteral("PDJ_%1=<MM>").arg(QString::fromStdString(per))) ? "yes" : "no");
    std::printf("CalculoBase then CalculoAtivos (steps 1-10), tavro-server on loopback: first run%s %.2f ms, "
                "median of %d runs %.2f ms; the program's own CPU time %.2f ms and %.2f ms\n",
                aposAbertura ? " after an opening" : "", primeiro, rodadas, mediana(tempos), primeiroCpu,
                mediana(cpus));
    Uteis::FontesSeparar() = nullptr;
    Uteis::SetDocumentStore(nullptr);
    delete FrmModulo;
    FrmModulo = nullptr;
    servidor.terminate();
    servidor.waitForFinished(10000);
    return 0;
}
