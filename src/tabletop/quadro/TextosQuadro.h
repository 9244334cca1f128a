#pragma once
// The board texts as numbers: the row a text is saved as, the text table and the edit
// state the texts panel walks through, and what a rebuild of a scene's texts shows and
// keeps (the texts present numbered 1 .. i in key order, the master's section tidied).
// The form (TextosVTT in ui/) draws them.
//
//   Textos::TEdicao e(EstadoQuadro());
//   if (const QString aviso = e.Arma(zoom100); !aviso.isEmpty()) alerta(aviso);
//   const Textos::TReconstrucao r = Textos::Reconstroi(qtd, [&](int j) { return linha(j); });

#include "EstadoQuadro.h"
#include "Linhas.h"

#include <QColor>
#include <QMap>
#include <QString>
#include <QVector>
#include <array>
#include <functional>

namespace Textos {

// The refusals of the texts panel. The save refusal has no "%": its words as the users
// know them.
inline const QString AvisoAnterior = QStringLiteral("Salve ou exclua o Texto anterior");
inline const QString AvisoEditar = QStringLiteral("Não é possível Editar textos com o Zoom diferente de 100%");
inline const QString AvisoSalvar = QStringLiteral("Não é possível Salvar textos com o Zoom diferente de 100");

// The panel's size list ("20" .. "80" by tens) and the size a field holds (20 when none).
QStringList TamanhosFonte();
int TamanhoFonte(const QString &tamanho);
// The placeholder a blank text shows while it is being written.
inline const QString TextoVazio = QStringLiteral("Digite Algo");

// The row of a text: its place at zoom 100 % (pixels), font size, colour, rotation as
// typed and the words (a "|" or a line break made fit by the row codec).
QString Linha(double x, double y, int tamanho, const QColor &cor, const QString &rotacao, const QString &texto);
QColor Cor(const Cena::Texto &t);

// What a text takes on a board of square size `vGrade` whose scene was made at `grade`
// (0: no scaling): the factor for X, Y and size.
double Escala(int grade, double vGrade);

// Edit kinds (BtnTextos' tag).
enum class TTipoEdicao { Nenhuma = 0, Nova = 1, Existente = 2 };

// The text-under-edit state over the board's numbers (vTexto the pointer number: -1 idle,
// 0 armed, n pressed; vTextoSel the text the panel edits) and its text table (vTextos:
// number, X, Y, size per entry, number 0 for a deleted text).
class TEdicao {
public:
    explicit TEdicao(TEstadoQuadro &q) : m_q(q) {}
    TTipoEdicao Tipo() const { return m_tipo; }
    int Atual() const { return m_q.vTextoSel; }

    // Arming a new text: the refusal ("" when armed).
    QString Arma(bool zoom100);
    // A press on text n's handle: true when it starts moving it (zoom 100 % only).
    bool Pressiona(int n, bool zoom100);
    // Text n saved at (x, y) with `tamanho`: the table grows to n + 1 entries when n was
    // not in it (answers true: QTD becomes n), and entry n takes the values.
    bool Salvo(int n, float x, float y, float tamanho);
    // Text n deleted: false when it was never saved (the table stays as it was).
    bool Apagado(int n);
    // Leaving the panel over text n: what the box does.
    struct TSaida {
        bool destroi = false;   // a new text: its box goes
        bool restaura = false;  // an existing one: back to its table place and size
        std::array<float, 4> entrada{};
    };
    TSaida Sai(int n) const;
    // Back to idle (both numbers -1, no edit).
    void Reinicia();

private:
    TEstadoQuadro &m_q;
    TTipoEdicao m_tipo = TTipoEdicao::Nenhuma;
};

// One text a rebuild shows: its key in the section, the number it takes (1 .. i in key
// order), its row as stored and read.
struct TTextoLido {
    int chave = 0, numero = 0;
    QString linha;
    Cena::Texto texto;
};
struct TReconstrucao {
    int qtd = 0;                      // the section's QTD (0 when none)
    QVector<TTextoLido> textos;       // the texts present, in key order
    QVector<std::array<float, 4>> tabela;  // entries 0 .. i (none when i is 0)
    // Keys were missing: the master's section is written again as `secao` (QTD := i, rows
    // 1 .. i in their former order; empty: the section erased).
    bool arruma = false;
    QVector<QPair<QString, QString>> secao;
};
// `linha(j)`: the row under key j ("" for a deleted text).
TReconstrucao Reconstroi(int qtd, const std::function<QString(int)> &linha);
// QTD as stored (0 when it is no whole number above 0).
int Quantidade(const QString &qtd);

}
