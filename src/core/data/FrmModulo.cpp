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
    sqlite3_result_double(ctx, QRandomGenerator::global()->generateDouble());
}

// A prepared statement released whatever happens.
struct Stmt {
    sqlite3_stmt *p = nullptr;
    ~Stmt() { sqlite3_finalize(p); }
};

QString erroDe(sqlite3 *db)
{
    return db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("banco de dados local indisponível");
}

bool soBrancos(const char *p)
{
    if (!p)
        return true;
    for (; *p; ++p)
        if (!(*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n' || *p == ';'))
            return false;
    return true;
}

// Compiles exactly one statement: a second one after it is refused.
int prepara(sqlite3 *db, const QString &sql, Stmt &st, QString &erro)
{
    const QByteArray u = sql.toUtf8();
    const char *resto = nullptr;
    int rc = sqlite3_prepare_v2(db, u.constData(), int(u.size()), &st.p, &resto);
    if (rc != SQLITE_OK) {
        erro = erroDe(db);
        return rc;
    }
    if (!st.p) {
        erro = QStringLiteral("comando vazio");
        return SQLITE_MISUSE;
    }
    // What follows may only be blanks, semicolons or comments: nothing that runs.
    while (!soBrancos(resto)) {
        sqlite3_stmt *outro = nullptr;
        const char *depois = nullptr;
        const int rcResto = sqlite3_prepare_v2(db, resto, -1, &outro, &depois);
        // Text that does not even compile is no comment either.
        const bool vazio = rcResto == SQLITE_OK && !outro && depois != resto;
        sqlite3_finalize(outro);
        if (!vazio) {
            erro = QStringLiteral("mais de um comando no mesmo texto");
            return SQLITE_MISUSE;
        }
        resto = depois;
    }
    return SQLITE_OK;
}

// An id from outside, bound as a whole number; "" reads as 0 like "ID = 0" + "" did.
void ligaId(sqlite3_stmt *st, int i, const QString &id)
{
    const QString t = id.trimmed();
    if (t.isEmpty()) {
        sqlite3_bind_int64(st, i, 0);
        return;
    }
    bool ok = false;
    const qlonglong n = t.toLongLong(&ok);
    if (ok)
        sqlite3_bind_int64(st, i, n);
    else
        sqlite3_bind_text(st, i, t.toUtf8().constData(), -1, SQLITE_TRANSIENT);
}

}

TFrmModulo::TFrmModulo(QObject *parent)
    : QObject(parent)
    , m_conexao(new TConexao(this))
{
    // The channel's pollers reach the server through this module's proxy.
    Uteis::InstalaCanal();
}

TFrmModulo::~TFrmModulo()
{
    FMetodosClient.reset();
    FechaDados();
    if (FrmModulo == this)
        FrmModulo = nullptr;
}

QString &TFrmModulo::PastaBanco()
{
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
    if (!FMetodosClient) {
        configuraDados();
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
    Ligacao();
    return FMetodosClient.get();
}

bool TFrmModulo::configuraDados()
{
    if (m_dados)
        return true;
    const QString caminho = CaminhoBanco();
    sqlite3 *db = nullptr;
    int rc = sqlite3_open_v2(caminho.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_PRIVATECACHE,
                             nullptr);
    if (rc != SQLITE_OK) {
        const QString msg = erroDe(db);
        sqlite3_close(db);
        falha(QStringLiteral("Dados: "), msg, caminho);
        return false;
    }
    sqlite3_busy_timeout(db, 10000);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA locking_mode=NORMAL; "
                     "PRAGMA foreign_keys=ON;",
                 nullptr, nullptr, nullptr);
    sqlite3_create_function(db, "RAND", 0, SQLITE_UTF8, nullptr, rand, nullptr, nullptr);
    m_dados = db;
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
        sqlite3_close_v2(m_dados);
        m_dados = nullptr;
    }
}

void TFrmModulo::falha(const QString &prefixo, const QString &mensagem, const QString &sql)
{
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
    const RecordText::Limite lim = RecordText::ParseLimite(limite);
    QString sql = QStringLiteral("Select ") + campos + QStringLiteral(" From ") + tabela;
    if (!condicao.isEmpty())
        sql += QStringLiteral(" Where ") + condicao;
    sqlite3 *db = Dados();
    if (!db) {
        falha(QStringLiteral("Select: "), erroDe(nullptr), sql);
        return QString();
    }
    Stmt st;
    QString erro;
    if (prepara(db, sql, st, erro) != SQLITE_OK) {
        falha(QStringLiteral("Select: "), erro, sql);
        return QString();
    }
    if (lim.count > 0) {
        // The limit applies only when the statement yields more rows than the count.
        qsizetype total = 0;
        int rc;
        while ((rc = sqlite3_step(st.p)) == SQLITE_ROW)
            ++total;
        if (rc != SQLITE_DONE) {
            falha(QStringLiteral("Select: "), erroDe(db), sql);
            return QString();
        }
        sqlite3_reset(st.p);
        if (lim.count < total) {
            // Rebuilt from the numbers read, so the limit text cannot add to the statement.
            const QString limitado = sql + QStringLiteral(" Limit %1,%2").arg(lim.offset).arg(lim.count);
            Stmt st2;
            if (prepara(db, limitado, st2, erro) != SQLITE_OK) {
                falha(QStringLiteral("Select: "), erro, limitado);
                return QString();
            }
            std::swap(st.p, st2.p);
            sql = limitado;
        }
    }
    RecordText::Writer out;
    const int rc = RecordText::WriteRows(st.p, out);
    if (rc != SQLITE_DONE)
        falha(QStringLiteral("Select: "), erroDe(db), sql);
    return out.take();
}

int TFrmModulo::GetID(const QString &tabela, const QString &campo, const QString &valor)
{
    const QString sql = QStringLiteral("Select ID From ") + tabela + QStringLiteral(" Where ") + campo +
                        QStringLiteral(" = ?");
    sqlite3 *db = Dados();
    Stmt st;
    QString erro;
    if (!db || prepara(db, sql, st, erro) != SQLITE_OK) {
        falha(QStringLiteral("GetID: "), db ? erro : erroDe(nullptr), sql);
        return 0;
    }
    sqlite3_bind_text(st.p, 1, valor.toUtf8().constData(), -1, SQLITE_TRANSIENT);
    const int rc = sqlite3_step(st.p);
    if (rc == SQLITE_ROW)
        return int(sqlite3_column_int64(st.p, 0));
    if (rc != SQLITE_DONE)
        falha(QStringLiteral("GetID: "), erroDe(db), sql);
    return 0;
}

QString TFrmModulo::GetNome(const QString &tabela, const QString &campo, const QString &id)
{
    const QString sql = QStringLiteral("Select ") + campo + QStringLiteral(" From ") + tabela +
                        QStringLiteral(" Where ID = ?");
    sqlite3 *db = Dados();
    Stmt st;
    QString erro;
    if (!db || prepara(db, sql, st, erro) != SQLITE_OK) {
        falha(QStringLiteral("GetNome: "), db ? erro : erroDe(nullptr), sql);
        return QString();
    }
    ligaId(st.p, 1, id);
    const int rc = sqlite3_step(st.p);
    if (rc == SQLITE_ROW)
        return RecordText::SqliteValue(st.p, 0);
    if (rc != SQLITE_DONE)
        falha(QStringLiteral("GetNome: "), erroDe(db), sql);
    return QString();
}

QString TFrmModulo::Listar(const QString &tabela, const QString &campo, const QString &criterio)
{
    const qsizetype virgula = campo.indexOf(',');
    const QString primeiro = virgula < 0 ? campo : campo.left(virgula);
    const QString segundo = virgula < 0 ? QString() : campo.mid(virgula + 1);
    const bool temSegundo = !segundo.trimmed().isEmpty();
    QString sql = QStringLiteral("SELECT ID,") + primeiro;
    if (temSegundo)
        sql += ',' + segundo;
    sql += QStringLiteral(" FROM ") + tabela + QStringLiteral(" where coalesce(") + primeiro +
           QStringLiteral(",'') <> ''");
    if (!criterio.trimmed().isEmpty())
        sql += QStringLiteral(" and ") + criterio;
    sql += QStringLiteral(" order by ") + primeiro;

    sqlite3 *db = Dados();
    Stmt st;
    QString erro;
    if (!db || prepara(db, sql, st, erro) != SQLITE_OK) {
        falha(QStringLiteral("Listar: "), db ? erro : erroDe(nullptr), sql);
        return QString();
    }
    RecordText::ListWriter out;
    int rc;
    while ((rc = sqlite3_step(st.p)) == SQLITE_ROW) {
        const QString s2 = temSegundo ? RecordText::SqliteValue(st.p, 2) : QString();
        out.row(RecordText::SqliteValue(st.p, 0), RecordText::SqliteValue(st.p, 1), temSegundo ? &s2 : nullptr);
    }
    if (rc != SQLITE_DONE)
        falha(QStringLiteral("Listar: "), erroDe(db), sql);
    return out.text();
}

bool TFrmModulo::ExecDD(const QString &sql)
{
    sqlite3 *db = Dados();
    Stmt st;
    QString erro;
    if (!db || prepara(db, sql, st, erro) != SQLITE_OK) {
        falha(QStringLiteral("ExecDD: "), db ? erro : erroDe(nullptr), sql);
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(st.p)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) {
        falha(QStringLiteral("ExecDD: "), erroDe(db), sql);
        return false;
    }
    return true;
}

void TFrmModulo::UPDMemo(const QString &tabela, const QString &id, const QString &descricao)
{
    const QString sql =
        QStringLiteral("Update ") + tabela + QStringLiteral(" Set DESCRICAO = ? Where ID = ?");
    sqlite3 *db = Dados();
    Stmt st;
    QString erro;
    if (!db || prepara(db, sql, st, erro) != SQLITE_OK) {
        falha(QStringLiteral("UPDMemo: "), db ? erro : erroDe(nullptr), sql);
        return;
    }
    sqlite3_bind_text(st.p, 1, descricao.toUtf8().constData(), -1, SQLITE_TRANSIENT);
    ligaId(st.p, 2, id);
    if (sqlite3_step(st.p) != SQLITE_DONE)
        falha(QStringLiteral("UPDMemo: "), erroDe(db), sql);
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
