#pragma once
// The board's lighting without a window: the scene's [Luzes<scene>] keys to the lights
// panel's rows and back, the hole a light or a token's vision cuts, and whose vision a
// viewer may use. Light passes through walls; nothing here reads a wall.
//
//   auto linhas = Luzes::Linhas(tokens, tokensTexto, fixosTexto);   // token rows, then fixed
//   Luzes::THole h = Luzes::Hole(6, true, 18, false, 30);           // radius 360, rim 240
//   Luzes::TTextos t = Luzes::Textos(linhas);                       // TOKENS, FIXOS "1<LUZ_2>..."

#include <QString>
#include <QStringList>
#include <QVector>

namespace Luzes {

// One row of the lights panel: a token's (chave its TPINI) or a fixed light's ("LUZ_k").
struct TLinhaLuz {
    QString chave, nome;
    QString raio = QStringLiteral("0"), esmaecer = QStringLiteral("0");
    QString escuro, penumbra;   // token rows: darkvision metres, low-light "1"/"0"
    QString x, y;               // fixed rows: whole squares
    int indice = -1;            // the mask's hole, -1 none
    bool Fixa() const { return chave.contains(QLatin1String("LUZ_")); }
};

struct TTokenLuz {
    QString tpini, nome;
};

// "<KEY>a|b|c|d|</KEY>".
QString Entrada(const QString &chave, const QStringList &campos);
// The rows: one per token in order (its TOKENS entry, or empty values; none for a deleted
// token's tombstone), then every "LUZ_k" entry of FIXOS whatever k, by k, after the token
// rows.
QVector<TLinhaLuz> Linhas(const QVector<TTokenLuz> &tokens, const QString &tokensTexto, const QString &fixosTexto);
// The next unused fixed key number: above every k in use and not below the token rows.
int ProximaChave(const QVector<TLinhaLuz> &linhas);

struct TTextos {
    QString tokens, fixos;
};
// The save texts: every token entry, then FIXOS as the count followed by the entries.
TTextos Textos(const QVector<TLinhaLuz> &linhas);

// A hole in map pixels from metres at `celula` pixels a square: radius and rim (a
// negative rim means the mask's default for a new hole, none for an update); none when
// radius and darkvision are 0. Low-light vision doubles the light's radius, the doubled
// part its rim, unless darkvision reaches further.
struct THole {
    bool existe = false;
    double raio = 0, rim = 0;
};
THole Hole(double raio, bool esmaecer, double escuro, bool penumbra, double celula);
// A text of metres with the decimal comma ("1,5"); 0 when unreadable.
double Metros(const QString &texto);

// Whether the viewer sees through a token: the master always; otherwise a visible token
// ("S") of his character or whose CONTROLE lists him (comma list, the older points too).
bool UsaVisao(bool mestre, const QString &idPer, const QString &visivel, const QString &idPerToken,
              const QString &controle);

}
