/*
 * Compiles SQL text into owned statements and reports failed compiling, binding and stepping as
 * Erro. A Comando holds one statement, and letting it go either finalizes it or returns it to the
 * Livres it shares with the Cache that handed it out; that shared ownership lets a held statement
 * outlive its cache. Savepoint runs its commands through a function that supplies such statements.
 * Connections are neither opened nor closed here.
 */
#include "SqlComando.h"

#include <sqlite3.h>

namespace Sql {

// Holds idle statements only: one that is handed out leaves its list, so finaliza never touches a
// statement in use.
struct Livres {
    sqlite3 *db = nullptr;
    QHash<QString, QVector<sqlite3_stmt *>> porTexto;

    void finaliza()
    {
        for (const QVector<sqlite3_stmt *> &l : std::as_const(porTexto))
            for (sqlite3_stmt *st : l)
                sqlite3_finalize(st);
        porTexto.clear();
    }
};

namespace {

QString mensagemDe(sqlite3 *db)
{
    return db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("sem conexão com o banco de dados");
}

bool soBrancos(const char *p, const char *fim)
{
    for (; p < fim && *p; ++p)
        if (!(*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n' || *p == ';'))
            return false;
    return true;
}

sqlite3_stmt *compila(sqlite3 *db, const char *texto, int tamanho, const QString &sql)
{
    if (!db)
        throw Erro(mensagemDe(nullptr), sql);
    sqlite3_stmt *st = nullptr;
    const char *resto = nullptr;
    if (sqlite3_prepare_v2(db, texto, tamanho, &st, &resto) != SQLITE_OK) {
        // Copied first, because a later call on the connection may replace its message.
        const QString m = mensagemDe(db);
        sqlite3_finalize(st);
        throw Erro(m, sql);
    }
    if (!st)
        throw Erro(QStringLiteral("comando vazio"), sql);
    // What follows may only be blanks, semicolons or comments: nothing that runs.
    const char *fim = texto + tamanho;
    // For SELECT 1; -- fim the rest compiles to nothing and the loop ends; for SELECT 1; SELECT 2
    // it yields a second statement, which is finalized unrun and refused.
    while (!soBrancos(resto, fim)) {
        sqlite3_stmt *outro = nullptr;
        const char *depois = nullptr;
        const int rc = sqlite3_prepare_v2(db, resto, int(fim - resto), &outro, &depois);
        // Text that does not even compile is no comment either.
        const bool vazio = rc == SQLITE_OK && !outro && depois != resto;
        sqlite3_finalize(outro);
        if (!vazio) {
            sqlite3_finalize(st);
            throw Erro(QStringLiteral("mais de um comando no mesmo texto"), sql);
        }
        resto = depois;
    }
    return st;
}

}

Erro::Erro(const QString &m, const QString &s)
    : std::runtime_error(m.toStdString())
    , mensagem(m)
    , sql(s)
{
}

Comando::Comando(sqlite3 *db, const QString &sql)
    : m_sql(sql)
{
    const QByteArray u = sql.toUtf8();
    m_st = compila(db, u.constData(), int(u.size()), sql);
}

Comando::Comando(sqlite3 *db, std::string_view sql)
    : m_sql(QString::fromUtf8(sql.data(), qsizetype(sql.size())))
{
    m_st = compila(db, sql.data(), int(sql.size()), m_sql);
}

Comando::Comando(sqlite3_stmt *st, QString sql, std::shared_ptr<Livres> dono)
    : m_st(st)
    , m_sql(std::move(sql))
    , m_dono(std::move(dono))
{
}

Comando::~Comando()
{
    solta();
}

Comando::Comando(Comando &&outro) noexcept
    : m_st(std::exchange(outro.m_st, nullptr))
    , m_sql(std::move(outro.m_sql))
    , m_dono(std::move(outro.m_dono))
{
}

Comando &Comando::operator=(Comando &&outro) noexcept
{
    if (this != &outro) {
        // The statement held so far must be let go before its pointer is overwritten, or it would
        // leak.
        solta();
        m_st = std::exchange(outro.m_st, nullptr);
        m_sql = std::move(outro.m_sql);
        m_dono = std::move(outro.m_dono);
    }
    return *this;
}

void Comando::solta()
{
    if (!m_st)
        return;
    // Back to its cache, unless the cache has moved to another connection since.
    if (m_dono && m_dono->db == sqlite3_db_handle(m_st)) {
        // Reset before it is shelved, so an idle statement keeps no read open and the next holder
        // starts with nothing bound.
        sqlite3_reset(m_st);
        sqlite3_clear_bindings(m_st);
        m_dono->porTexto[m_sql].append(m_st);
    } else {
        sqlite3_finalize(m_st);
    }
    m_st = nullptr;
    m_dono.reset();
}

void Comando::falha() const
{
    throw Erro(mensagemDe(m_st ? sqlite3_db_handle(m_st) : nullptr), m_sql);
}

// Parameters count from 1, columns from 0. SQLite refuses a bind on a statement that has been
// stepped and not reset, so reset() must come between two runs.
Comando &Comando::bindInteiro(int i, long long v)
{
    if (sqlite3_bind_int64(m_st, i, v) != SQLITE_OK)
        falha();
    return *this;
}

Comando &Comando::bind(int i, double v)
{
    if (sqlite3_bind_double(m_st, i, v) != SQLITE_OK)
        falha();
    return *this;
}

Comando &Comando::bind(int i, const QString &v)
{
    const QByteArray u = v.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, since u is gone when this returns.
    if (sqlite3_bind_text(m_st, i, u.constData(), int(u.size()), SQLITE_TRANSIENT) != SQLITE_OK)
        falha();
    return *this;
}

Comando &Comando::bind(int i, std::string_view v)
{
    if (sqlite3_bind_text(m_st, i, v.data(), int(v.size()), SQLITE_TRANSIENT) != SQLITE_OK)
        falha();
    return *this;
}

Comando &Comando::bindNulo(int i)
{
    if (sqlite3_bind_null(m_st, i) != SQLITE_OK)
        falha();
    return *this;
}

Comando &Comando::bindId(int i, const QString &id)
{
    const QString t = id.trimmed();
    // Blanks around 7 are dropped and it binds as an integer; a whole number too large for 64 bits
    // fails the conversion and binds as text.
    bool ok = t.isEmpty();
    const qlonglong n = ok ? 0 : t.toLongLong(&ok);
    return ok ? bind(i, n) : bind(i, t);
}

bool Comando::step()
{
    const int rc = sqlite3_step(m_st);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    falha();
}

void Comando::run()
{
    while (step()) {
    }
}

void Comando::reset()
{
    sqlite3_reset(m_st);
    sqlite3_clear_bindings(m_st);
}

int Comando::colunas() const
{
    return sqlite3_column_count(m_st);
}

// Ask before texto() or bytes(): reading as text may convert the value, after which SQLite leaves
// the type undefined.
int Comando::tipo(int col) const
{
    return sqlite3_column_type(m_st, col);
}

bool Comando::nulo(int col) const
{
    return tipo(col) == SQLITE_NULL;
}

long long Comando::inteiro(int col) const
{
    return sqlite3_column_int64(m_st, col);
}

double Comando::real(int col) const
{
    return sqlite3_column_double(m_st, col);
}

QString Comando::texto(int col) const
{
    const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(m_st, col));
    return p ? QString::fromUtf8(p, sqlite3_column_bytes(m_st, col)) : QString();
}

std::string Comando::bytes(int col) const
{
    const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(m_st, col));
    return p ? std::string(p, size_t(sqlite3_column_bytes(m_st, col))) : std::string();
}

QString Comando::nome(int col) const
{
    return QString::fromUtf8(sqlite3_column_name(m_st, col));
}

long long Comando::ultimoId() const
{
    return sqlite3_last_insert_rowid(sqlite3_db_handle(m_st));
}

Cache::Cache(sqlite3 *db)
    : m_livres(std::make_shared<Livres>())
{
    m_livres->db = db;
}

Cache::~Cache()
{
    m_livres->finaliza();
    // Statements still held find a null db here when let go, and are finalized instead of
    // returned.
    m_livres->db = nullptr;
}

Comando Cache::prepara(const QString &sql)
{
    auto it = m_livres->porTexto.find(sql);
    if (it != m_livres->porTexto.end() && !it->isEmpty())
        return Comando(it->takeLast(), sql, m_livres);
    Comando c(m_livres->db, sql);
    // With its owner set, a fresh statement joins the list on release: two held at once for one
    // text leave two for reuse.
    c.m_dono = m_livres;
    return c;
}

void Cache::reabre(sqlite3 *db)
{
    // An ordinary sqlite3_close refuses a connection that still has statements, so those still
    // held must be let go as well.
    m_livres->finaliza();
    m_livres->db = db;
}

sqlite3 *Cache::db() const
{
    return m_livres->db;
}

void Executa(sqlite3 *db, const char *script)
{
    char *erro = nullptr;
    // Execution stops at the first failing statement; earlier ones keep their effect unless a
    // surrounding transaction is rolled back.
    if (sqlite3_exec(db, script, nullptr, nullptr, &erro) != SQLITE_OK) {
        const QString m = erro ? QString::fromUtf8(erro) : mensagemDe(db);
        sqlite3_free(erro);
        throw Erro(m, QString::fromUtf8(script));
    }
}

Savepoint::Savepoint(Prepara prepara, const QString &nome)
    : m_prepara(std::move(prepara))
    , m_nome(nome)
{
    // The name is joined in unquoted, so it must be a plain identifier.
    m_prepara(QStringLiteral("SAVEPOINT ") + m_nome).run();
}

// The lambda keeps a reference, so the cache must outlive the savepoint.
Savepoint::Savepoint(Cache &cache, const QString &nome)
    : Savepoint([&cache](const QString &sql) { return cache.prepara(sql); }, nome)
{
}

Savepoint::~Savepoint()
{
    if (!m_aberto)
        return;
    try {
        // ROLLBACK TO undoes the work but leaves the savepoint on the stack; RELEASE then removes
        // it.
        m_prepara(QStringLiteral("ROLLBACK TO ") + m_nome).run();
        m_prepara(QStringLiteral("RELEASE ") + m_nome).run();
    } catch (const Erro &) {
        // A connection that refuses even the roll-back has already undone the work.
    }
}

void Savepoint::confirma()
{
    m_prepara(QStringLiteral("RELEASE ") + m_nome).run();
    // Reached only when RELEASE succeeded; if it throws, the destructor still tries to roll back.
    m_aberto = false;
}

}
