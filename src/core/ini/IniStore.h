#pragma once
// An in-memory INI store: the document the forms read and write key by key, plus
// what the savers need to write it back safely.

#include "IniDocument.h"

class IniStore {
public:
    enum class Estado {
        Novo,         // created or cleared: a new document, saved whole into any row
        Carregado,    // holds the document of one row
        NaoCarregado, // the last load failed: empty, and savers refuse it
    };

    // Read freely. Write through grava, apaga and apagaSecao, so the change reaches the
    // next save as an operation; a direct write is sent as the keys it changed.
    IniDocument doc;

    void grava(const QString &secao, const QString &chave, const QString &valor);
    void apaga(const QString &secao, const QString &chave);
    void apagaSecao(const QString &secao);
    // One item into the key's sorted comma list, or out of it; recorded as that item's
    // change, never as the whole list.
    void insereLista(const QString &secao, const QString &chave, const QString &item);
    void removeLista(const QString &secao, const QString &chave, const QString &item);
    // The changes since the load or the last save, in the order made: a key written
    // again keeps one "G" with the last value; a delete or an erase drops the earlier
    // operations it undoes.
    QList<IniOperacao> alteracoes() const;

    Estado estado() const { return m_estado; }
    // Document as stored in the origin row when this copy loaded or last saved it.
    const IniDocument &base() const { return m_base; }
    bool vemDe(const QString &tabela, const QString &coluna, qint64 id) const;

    // Holds text now; stored is what the row held at that moment (the same text,
    // except when a document is taken from elsewhere as a starting point).
    void carrega(const QString &tabela, const QString &coluna, qint64 id, const QString &text, const QString &stored);
    void carrega(const QString &tabela, const QString &coluna, qint64 id, const QString &text)
    {
        carrega(tabela, coluna, id, text, text);
    }
    // After a successful save: the store holds what was written.
    void salvo(const QString &tabela, const QString &coluna, qint64 id, const IniDocument &written);
    void falhou();
    void limpa();

private:
    Estado m_estado = Estado::Novo;
    IniDocument m_base;
    // The operations in order; one undone by a later one stays in place, dead, so that
    // positions never move. Each write finds what last touched its key in constant time.
    struct Op {
        IniOperacao o;
        bool viva = true;
    };
    QList<Op> m_ops;
    QHash<QString, qsizetype> m_ultimaChave;       // folded section \n folded key -> last "G" or "D"
    QHash<QString, qsizetype> m_ultimoApaga;       // folded section -> last "E"
    QHash<QString, QList<qsizetype>> m_porSecao;   // folded section -> its operations
    qsizetype ultima(const QString &secao, const QString &chave) const;
    void acrescenta(const IniOperacao &o);
    void esquece();
    QString m_tabela, m_coluna;
    qint64 m_id = 0;
};
