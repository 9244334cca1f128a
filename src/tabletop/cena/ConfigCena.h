#pragma once
// The scene configuration panel's arithmetic and checks, without widgets: the proportional
// resize of the size fields, the alignment frame turned into a grid, the size suggestion,
// the checks of applying and saving, and the slot's settings as the panel's fields give them.
//
//   const auto p = ConfigCena::Proporcao(true, "700", 1400, "1750", 1750);   // outro 875
//   const auto a = ConfigCena::Ajuste(130, 40, 700);                        // 70, -10, ...

#include "Documento.h"

#include <QSize>
#include <QString>
#include <optional>

namespace ConfigCena {

// The panel's text fields as typed, and the grid choice.
struct TCampos {
    QString link, largura, altura, esquerda, topo, grade;
    bool livre = false;
};

// A whole number typed in a field (spaces around it allowed), or padrao.
int Inteiro(const QString &texto, int padrao);
// Half to even, as everywhere on the panel.
int Arredonda(double valor);

// The background must be a web address the players' boards can fetch: http or https with
// a host.
bool LinkValido(const QString &link);

// Apply's checks in order: the refusal's text, or "" when the fields may be applied.
QString ChecaAplicar(const TCampos &c);
// Save's checks (the open scene is the caller's): an empty link fails as an invalid one.
QString ChecaSalvar(const TCampos &c);

// One size field changed (alvo) with its previous whole value in its tag; with the
// proportion kept the other field follows it. A previous value of 0 has no ratio: the
// other field stays. The tags take the fields' whole values (unchanged where a field holds
// none).
struct TProporcao {
    std::optional<int> outro; // the other field's new value, when it changes
    int tagAlvo = 0, tagOutro = 0;
};
TProporcao Proporcao(bool manter, const QString &alvo, int tagAlvo, const QString &outro, int tagOutro);

// The alignment frame (board pixels), ten squares wide: the square, and the grid's offset
// from the nearest square line (between -square/2 and square/2). Nothing for a frame
// without width.
struct TAjuste {
    int grade = 0, esquerda = 0, topo = 0;
};
std::optional<TAjuste> Ajuste(double x, double y, double largura);

// The picture size the grid fits, when width or height miss it by more than 10 pixels.
std::optional<QSize> Sugestao(int largura, int altura, int grade);
QString TextoSugestao(const QSize &s);

// The slot's settings from the fields (whole values, 0 where none), the line colour
// (alpha in the high byte, then red, green, blue) and the three boxes; the lights as the
// slot had them.
Cena::Cenario Cenario(const TCampos &c, quint32 cor, bool trava, bool exede, bool verLog, bool comLuz);
quint32 Cor(const Cena::Cenario &c);

}
