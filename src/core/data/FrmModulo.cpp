/*
 * Opens the server link and the local SQLite rules database on first use and runs the local
 * statements. The statement routines get their handle from Dados(), and a missing handle becomes
 * the same Sql::Erro as a bad statement. Select, GetID, GetNome, Listar, ExecDD and UPDMemo catch
 * it, pass it to falha(), which counts and logs it, and return a neutral value; Prepara() lets it
 * through. Server calls pass through Ligacao(), which refreshes the session token.
 */
#include "FrmModulo.h"

#include "CanalServidor.h"
#include "RecordText.h"
#include "Sessao.h"
#include "Trace.h"

#include <QDir>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <sqlite3.h>

TFrmModulo *FrmModulo = nullptr;

namespace {

void rand(sqlite3_context *ctx, int, sqlite3_value **)
{
    // Gives SQL a RAND() that returns a fraction from 0 up to but not including 1, where SQLite's
    // own random() returns a 64-bit integer.
    sqlite3_result_double(ctx, QRandomGenerator::global()->generateDouble());
}

QString erroDe(sqlite3 *db)
{
    // The text is copied at once, because SQLite owns the message and may overwrite it on the next
    // call on this connection.
    return db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("banco de dados local indisponível");
}

Sql::Comando abre(sqlite3 *db, const QString &sql)
{
    if (!db)
        throw Sql::Erro(erroDe(nullptr), sql);
    return Sql::Comando(db, sql);
}

}

TFrmModulo::TFrmModulo(QObject *parent)
    : QObject(parent)
    , m_conexao(new TConexao(this))
{
    // The channel's pollers reach the server through this module's proxy.
    Uteis::InstalaCanal();
    // The rules engines read the rules database of the module of the moment.
    Regras::UsaBanco([]() -> IBancoRegras * { return Uteis::Modulo(); });
}

TFrmModulo::~TFrmModulo()
{
    // The proxy keeps a plain pointer to the connection, so it goes before the connection does.
    FMetodosClient.reset();
    FechaDados();
    // RecriaModulo() may already have put a newer module in the global while this one waited for
    // its calls to return; that one must not be cleared.
    if (FrmModulo == this)
        FrmModulo = nullptr;
}

QString &TFrmModulo::PastaBanco()
{
    // Callers set the folder through the returned reference. It is read when the database is
    // opened, so a change made later takes effect only after FechaDados().
    static QString pasta;
    return pasta;
}

QString TFrmModulo::CaminhoBanco()
{
    QString pasta = PastaBanco();
    if (pasta.isEmpty())
        pasta = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    return QDir(pasta).filePath(QStringLiteral("dd.dll"));
}

TConexao *TFrmModulo::Ligacao()
{
    // The proxy doubles as the mark that the link is up. It is created after Open(), so if Open()
    // throws, the next call goes through the whole setup again.
    if (!FMetodosClient) {
        // The result is ignored on purpose of order only: a local database that does not open is
        // reported by falha() and the server link is still set up.
        configuraDados();
        // Timeouts already set to a positive value are kept; zero or negative ones become 30000
        // here and 120000 below.
        m_conexao->ConnectTimeout = m_conexao->ConnectTimeout > 0 ? m_conexao->ConnectTimeout : 30000;
        m_conexao->CommunicationTimeout =
            m_conexao->CommunicationTimeout > 0 ? m_conexao->CommunicationTimeout : 120000;
        m_conexao->HostName = Sessao().vServidor;
        m_conexao->Open();
        FMetodosClient = std::make_unique<TMetodosClient>(m_conexao, FInstanceOwner);
    }
    // The token changes at sign-in and sign-out; every call carries the current one.
    m_conexao->Token = Sessao().vToken;
    return m_conexao;
}

TMetodosClient *TFrmModulo::MetodosClient()
{
    // Called for its effects: it creates the proxy when there is none and renews the token.
    Ligacao();
    return FMetodosClient.get();
}

bool TFrmModulo::configuraDados()
{
    // A failed open leaves m_dados null, so each later request tries again and adds another
    // failure to the count.
    if (m_dados)
        return true;
    const QString caminho = CaminhoBanco();
    sqlite3 *db = nullptr;
    // Without the create flag a missing file is an error; with it SQLite would make an empty
    // database and the failure would only show later as missing tables.
    int rc = sqlite3_open_v2(caminho.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_PRIVATECACHE,
                             nullptr);
    if (rc != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails. The message is read from it
        // first, and then it still has to be closed.
        const QString msg = erroDe(db);
        sqlite3_close(db);
        falha(QStringLiteral("Dados: "), msg, caminho);
        return false;
    }
    sqlite3_busy_timeout(db, 10000);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA locking_mode=NORMAL; "
                     "PRAGMA foreign_keys=ON;",
                 nullptr, nullptr, nullptr);
    // SQL functions belong to one connection, so RAND is registered again at every open.
    sqlite3_create_function(db, "RAND", 0, SQLITE_UTF8, nullptr, rand, nullptr, nullptr);
    m_dados = db;
    m_comandos.reabre(db);
    return true;
}

sqlite3 *TFrmModulo::Dados()
{
    configuraDados();
    return m_dados;
}

void TFrmModulo::FechaDados()
{
    if (m_dados) {
        // The statement cache lets go of the connection before it is closed. sqlite3_close_v2 also
        // tolerates statements still alive elsewhere and frees the connection once the last one is
        // finalized.
        m_comandos.reabre(nullptr);
        sqlite3_close_v2(m_dados);
        m_dados = nullptr;
    }
}

Sql::Comando TFrmModulo::Prepara(const QString &sql)
{
    // Callers of Prepara() must be ready for Sql::Erro, as it is not caught here.
    if (!Dados())
        throw Sql::Erro(erroDe(nullptr), sql);
    return m_comandos.prepara(sql);
}

void TFrmModulo::falha(const QString &prefixo, const QString &mensagem, const QString &sql)
{
    // Raised on every failure, which is what lets a caller compare Falhas() before and after. The
    // program log gets the statement too, while AppendError gets only the message.
    ++m_falhas;
    const QString linha = prefixo + mensagem + QStringLiteral(" SQL: ") + sql;
    Uteis::WriteProgLog(linha);
    Uteis::AppendError(prefixo + mensagem);
    Uteis::ProcAtual() = linha;
    Uteis::TraceProc();
}

QString TFrmModulo::Select(const QString &tabela, const QString &campos, const QString &condicao,
                           const QString &limite)
{
    // The rows are counted with a first run, then the limit is added only if it would cut
    // something. With offset 0 and count 10, 25 rows give " Limit 0,10"; with offset 3, count 10
    // and 8 rows the statement stays unlimited, so the offset is ignored and all 8 come back.
    const RecordText::Limite lim = RecordText::ParseLimite(limite);
    QString sql = QStringLiteral("Select ") + campos + QStringLiteral(" From ") + tabela;
    if (!condicao.isEmpty())
        sql += QStringLiteral(" Where ") + condicao;
    try {
        Sql::Comando q = abre(Dados(), sql);
        if (lim.count > 0) {
            // The limit applies only when the statement yields more rows than the count.
            qsizetype total = 0;
            while (q.step())
                ++total;
            q.reset();
            if (lim.count < total) {
                // Rebuilt from the numbers read, so the limit text cannot add to the statement.
                sql += QStringLiteral(" Limit %1,%2").arg(lim.offset).arg(lim.count);
                q = abre(Dados(), sql);
            }
        }
        RecordText::Writer out;
        // An error in the middle of the rows is counted, but the rows written so far are still
        // returned.
        if (RecordText::WriteRows(q.handle(), out) != SQLITE_DONE)
            falha(QStringLiteral("Select: "), erroDe(Dados()), sql);
        return out.take();
    } catch (const Sql::Erro &e) {
        falha(QStringLiteral("Select: "), e.mensagem, e.sql);
        return QString();
    }
}

int TFrmModulo::GetID(const QString &tabela, const QString &campo, const QString &valor)
{
    const QString sql = QStringLiteral("Select ID From ") + tabela + QStringLiteral(" Where ") + campo +
                        QStringLiteral(" = ?");
    try {
        Sql::Comando q = abre(Dados(), sql);
        q.bind(1, valor);
        // Takes the first row found. 0 stands for both no match and a failed statement; only
        // Falhas() tells them apart.
        return q.step() ? int(q.inteiro(0)) : 0;
    } catch (const Sql::Erro &e) {
        falha(QStringLiteral("GetID: "), e.mensagem, e.sql);
        return 0;
    }
}

QString TFrmModulo::GetNome(const QString &tabela, const QString &campo, const QString &id)
{
    const QString sql = QStringLiteral("Select ") + campo + QStringLiteral(" From ") + tabela +
                        QStringLiteral(" Where ID = ?");
    try {
        Sql::Comando q = abre(Dados(), sql);
        q.bindId(1, id);
        return q.step() ? RecordText::SqliteValue(q.handle(), 0) : QString();
    } catch (const Sql::Erro &e) {
        falha(QStringLiteral("GetNome: "), e.mensagem, e.sql);
        return QString();
    }
}

QString TFrmModulo::Listar(const QString &tabela, const QString &campo, const QString &criterio)
{
    // Split at the first comma: "NOME,TIPO" selects ID, NOME and TIPO and reads them as columns 0,
    // 1 and 2, while "NOME," counts as a single field.
    const qsizetype virgula = campo.indexOf(',');
    const QString primeiro = virgula < 0 ? campo : campo.left(virgula);
    const QString segundo = virgula < 0 ? QString() : campo.mid(virgula + 1);
    const bool temSegundo = !segundo.trimmed().isEmpty();
    QString sql = QStringLiteral("SELECT ID,") + primeiro;
    if (temSegundo)
        sql += ',' + segundo;
    // coalesce turns NULL into '', so one test drops rows whose first field is NULL or empty.
    sql += QStringLiteral(" FROM ") + tabela + QStringLiteral(" where coalesce(") + primeiro +
           QStringLiteral(",'') <> ''");
    if (!criterio.trimmed().isEmpty())
        sql += QStringLiteral(" and ") + criterio;
    sql += QStringLiteral(" order by ") + primeiro;

    RecordText::ListWriter out;
    try {
        Sql::Comando q = abre(Dados(), sql);
        while (q.step()) {
            const QString s2 = temSegundo ? RecordText::SqliteValue(q.handle(), 2) : QString();
            out.row(RecordText::SqliteValue(q.handle(), 0), RecordText::SqliteValue(q.handle(), 1),
                    temSegundo ? &s2 : nullptr);
        }
    } catch (const Sql::Erro &e) {
        // Rows collected before the failure stay in the answer.
        falha(QStringLiteral("Listar: "), e.mensagem, e.sql);
    }
    return out.text();
}

bool TFrmModulo::ExecDD(const QString &sql)
{
    try {
        // True means the statement ran without error, even if it changed no row.
        abre(Dados(), sql).run();
        return true;
    } catch (const Sql::Erro &e) {
        falha(QStringLiteral("ExecDD: "), e.mensagem, e.sql);
        return false;
    }
}

void TFrmModulo::UPDMemo(const QString &tabela, const QString &id, const QString &descricao)
{
    const QString sql =
        QStringLiteral("Update ") + tabela + QStringLiteral(" Set DESCRICAO = ? Where ID = ?");
    try {
        Sql::Comando q = abre(Dados(), sql);
        q.bind(1, descricao);
        q.bindId(2, id);
        q.run();
    } catch (const Sql::Erro &e) {
        // There is no result to test, so a failed update is visible to the caller only through
        // Falhas().
        falha(QStringLiteral("UPDMemo: "), e.mensagem, e.sql);
    }
}

namespace Uteis {

TFrmModulo *Modulo()
{
    if (!FrmModulo)
        FrmModulo = new TFrmModulo();
    return FrmModulo;
}

void RecriaModulo()
{
    if (FrmModulo) {
        TConexao *c = FrmModulo->Conexao();
        // Deleting the module during a call would destroy the connection under the code still
        // waiting on it, so in that case it is only discarded and the global moves on to a new
        // module.
        if (c->EmChamada()) {
            c->Descartar(); // the waiting calls fail and the old module goes once they return
        } else {
            c->Close();
            delete FrmModulo;
        }
    }
    FrmModulo = new TFrmModulo();
}

}
