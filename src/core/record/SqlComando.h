#pragma once
// The one SQLite statement wrapper of the program, client and server alike.
//
//   Sql::Comando q(db, "SELECT NOME FROM classe WHERE ID = ?");
//   q.bind(1, 5);
//   while (q.step())
//       nomes << q.texto(0);
//
//   Sql::Cache cache(db);                       // compiled once per text, kept
//   Sql::Comando up = cache.prepara(QStringLiteral("UPDATE t SET V = ? WHERE ID = ?"));
//   up.bind(1, 3).bind(2, 7).run();             // back to the cache, reset, when it goes
//
// Failures throw Sql::Erro with SQLite's message and the statement's text.

#include <QHash>
#include <QString>
#include <QVector>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

struct sqlite3;
struct sqlite3_stmt;

namespace Sql {

struct Erro : std::runtime_error {
    Erro(const QString &mensagem, const QString &sql);
    QString mensagem;
    QString sql;
};

class Cache;
struct Livres;

class Comando {
public:
    Comando() = default;
    // Compiles exactly one statement: text after it may only be blanks, semicolons or
    // comments, so nothing runs that the caller did not mean.
    Comando(sqlite3 *db, const QString &sql);
    Comando(sqlite3 *db, std::string_view sql);
    Comando(sqlite3 *db, const char *sql)
        : Comando(db, std::string_view(sql))
    {
    }
    ~Comando();
    Comando(Comando &&outro) noexcept;
    Comando &operator=(Comando &&outro) noexcept;
    Comando(const Comando &) = delete;
    Comando &operator=(const Comando &) = delete;

    template <typename T>
        requires std::is_integral_v<T>
    Comando &bind(int i, T v)
    {
        return bindInteiro(i, static_cast<long long>(v));
    }
    Comando &bind(int i, double v);
    Comando &bind(int i, const QString &v);
    Comando &bind(int i, std::string_view v);
    Comando &bind(int i, const char *v) { return bind(i, std::string_view(v)); }
    Comando &bindNulo(int i);
    // An id from outside: a whole number binds as one, "" as 0, any other text as text.
    Comando &bindId(int i, const QString &id);

    // True with a row to read, false at the end.
    bool step();
    // Steps to the end, rows ignored.
    void run();
    // Ready to run again with nothing bound.
    void reset();

    int colunas() const;
    // SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_BLOB or SQLITE_NULL.
    int tipo(int col) const;
    bool nulo(int col) const;
    long long inteiro(int col) const;
    double real(int col) const;
    QString texto(int col) const;
    std::string bytes(int col) const;
    QString nome(int col) const;

    // The rowid of the last insert on this statement's connection.
    long long ultimoId() const;
    const QString &sql() const { return m_sql; }
    sqlite3_stmt *handle() const { return m_st; }
    explicit operator bool() const { return m_st != nullptr; }

private:
    friend class Cache;
    Comando(sqlite3_stmt *st, QString sql, std::shared_ptr<Livres> dono);
    Comando &bindInteiro(int i, long long v);
    [[noreturn]] void falha() const;
    void solta();

    sqlite3_stmt *m_st = nullptr;
    QString m_sql;
    // The cache the statement goes back to; none for a statement of its own.
    std::shared_ptr<Livres> m_dono;
};

// Statements kept per text on one connection. A statement handed out goes back when its
// holder lets it go; asked for again while still held (a caller reading rows while it
// calls something that runs the same text), a second one is compiled.
class Cache {
public:
    explicit Cache(sqlite3 *db = nullptr);
    ~Cache();
    Cache(const Cache &) = delete;
    Cache &operator=(const Cache &) = delete;

    Comando prepara(const QString &sql);
    // Finalizes every kept statement; held ones are finalized when let go. For a new
    // connection (or before closing the old one).
    void reabre(sqlite3 *db);
    sqlite3 *db() const;

private:
    std::shared_ptr<Livres> m_livres;
};

// Runs a script of statements (schema, pragmas), none of them returning rows of interest.
void Executa(sqlite3 *db, const char *script);

// A savepoint: what runs while it lives lands together with confirma(), or not at all.
// Inside a transaction it costs no write to disk, so it nests freely.
class Savepoint {
public:
    using Prepara = std::function<Comando(const QString &sql)>;
    Savepoint(Prepara prepara, const QString &nome);
    Savepoint(Cache &cache, const QString &nome);
    ~Savepoint();
    Savepoint(const Savepoint &) = delete;
    Savepoint &operator=(const Savepoint &) = delete;
    void confirma();

private:
    Prepara m_prepara;
    QString m_nome;
    bool m_aberto = true;
};

}
