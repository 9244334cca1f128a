#pragma once
// The board's token array: one row of 25 texts per token, in the column order of
// campanha.tokens, and the server id of each stored row. The tracker appends tokens to
// it and stores them; the tabletop draws them.
//
//   TTokensVTT tk;
//   const int t = tk.CriaToken(valores);          // appended, t = its index
//   tk.GetToken(QStringLiteral("PDJ_7"), {});      // the last token with that key
//   tk.GravaToken(t);                              // inserted or updated on the server

#include "LinhaToken.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

// The values CriaToken takes, named as the board names them.
struct TNovoToken {
    QString Nome, ALI, TPINI, ID_PER, ID_MON, ID_MOD, ESPACO, Alcance, PV, GRD, TER, ESC, VOO;
    QString Ver = QStringLiteral("N"), ROT = QStringLiteral("0"), CNT, URL;
};

class TTokensVTT {
public:
    // The server write: (row id or 0 for a new row, the comma list of columns, the values)
    // answering the row's id, 0 when refused. Unset: the facade's ServerSave on campanha.tokens.
    using Gravador = std::function<qint64(qint64 id, const QString &campos, const QStringList &valores)>;
    explicit TTokensVTT(Gravador gravar = {});

    // "NOME,ABREVIADO,...,PROPORCAO".
    static QString Campos();

    int Tamanho() const { return int(m_linhas.size()); }
    QStringList Linha(int t) const { return m_linhas.value(t); }
    qint64 IdServidor(int t) const { return m_ids.value(t); }
    void Limpa();

    // Appends a token (T -1) or rewrites token T; answers its index.
    int CriaToken(const TNovoToken &n, int T = -1);
    // One column of token T; false (nothing written) when T or the column is out of range.
    bool SetCampo(int T, int coluna, const QString &valor);
    // The last token whose GRID is grd, else the last whose TPINI is tpini; -1 for none.
    int GetToken(const QString &tpini, const QString &grd) const;
    // Inserts or updates token T's row for the current campaign; false when T is no token,
    // a tombstone, or the server refused it. A player's copy updates only the STATUS, URL
    // and PROPORCAO it changed since the row was loaded, and inserts nothing.
    bool GravaToken(int T);

    // A load: slot T holds row `id` (the array is cut or grown to T + 1 slots); its
    // fields are the loaded ones unless the row is a tombstone, which keeps the slot's.
    void Carrega(int T, qint64 id, const QStringList &linha);
    // The same for a slot already there, the array left as it is (a row read again).
    void Substitui(int T, qint64 id, const QStringList &linha);
    // Token T becomes a tombstone (the row's new key given by the caller), or the array
    // loses its last slot.
    void Lapide(int T, const QString &chave);
    void RemoveUltimo();

private:
    Gravador m_gravar;
    QVector<QStringList> m_linhas;
    QVector<qint64> m_ids;
    // Each slot as the server holds it (what a player's save compares with).
    QVector<QStringList> m_salvas;
};
