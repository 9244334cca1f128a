#pragma once
// A token row's texts as they are saved and as a load puts them in the slot, a free
// token's size and key, and the loader's status text: plain functions over the 25
// texts of TTokensVTT, in the column order of campanha.tokens.

#include <QList>
#include <QString>
#include <QStringList>

// The columns of a token row.
namespace ColToken {
inline constexpr int NOME = 0, ABREVIADO = 1, ALI = 2, TPINI = 3, ID_PER = 4, ID_MON = 5, ID_MOD = 6, ESPACO = 7,
                     ALCANCE = 8, PV = 9, GRID = 10, PX = 11, PY = 12, TERRA = 13, ESCALA = 14, VOO = 15,
                     DESLOCA = 16, STATUS = 17, ARMA = 18, VISIVEL = 19, ANGULO = 20, CONTROLE = 21, URL = 22,
                     UNIR = 23, PROPORCAO = 24, Total = 25;
}

namespace TokenLinha {
// NOME of a deleted token's slot: no item is drawn for it and no look-up finds it.
inline const QString Lapide = QStringLiteral("4p494d0");
bool EhLapide(const QStringList &linha);
// The key a tombstone's row takes, freeing the token's own: "4p494d0_" + row id.
QString ChaveLapide(qint64 idLinha);

// Whether field `coluna` is one of the numbers (ESPACO, ALCANCE, PX, PY, TERRA, ESCALA,
// VOO, ANGULO, PROPORCAO).
bool Numerica(int coluna);
// One field as it is saved: numbers cut to four decimals with a point (ESPACO "1.5"
// when zero or not a number), every other text as it is.
QString ValorGravacao(int coluna, const QString &valor);
QStringList ValoresGravacao(const QStringList &linha);
// One field as a load puts it in the slot: ESPACO, ALCANCE, PX, PY, TERRA, ESCALA, VOO
// and ANGULO with a decimal comma and three decimals ("1.5" -> "1,500", "" -> "0,000").
QString ValorCarga(int coluna, const QString &valor);
QStringList ValoresCarga(const QStringList &linha);

// The columns a player saves of a token he controls: only STATUS, URL and PROPORCAO,
// only those that changed since the copy loaded it.
QList<int> ColunasJogador(const QStringList &antes, const QStringList &depois);

// A free token's space and reach by the size list's item (0 Minúsculo .. 9 Colossal+);
// both empty with no item selected.
struct TTamanhoAvulso {
    QString espaco, alcance;
};
TTamanhoAvulso TamanhoAvulso(int item);
// A free token's key: "Avulso_" + its own index.
QString ChaveAvulso(int indice);

// The loader's status text after n tokens: the master's count, the player's spinner.
QString TextoCarga(bool mestre, int n);
}
