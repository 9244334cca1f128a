#pragma once
// The spell view's target grid without widgets: who may be marked by the side filter (the
// campaign's player characters, the combat target list, the closing row), the marks kept
// by exact name, and the war band a click asks about.
//
//   auto linhas = Magias::MontaAlvos(Magias::TLadoAlvos::Todos, personagens, vAlvos(), selecionados);

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

namespace Magias {

enum class TLadoAlvos { Aliados, Inimigos, Todos };

// A campanha.personagem row of kind "PDJ".
struct TPersonagemAlvo {
    QString id, tp, nome;
};

// One grid row: the mark "»", name, kind, owner text ("0" a master's creature, "" the
// closing row) and the target list's row key ("" outside the list).
struct TLinhaAlvoMagia {
    QString marca, nome, tipo, dono, pos;
    bool operator==(const TLinhaAlvoMagia &) const = default;
};

inline QString MarcaAlvo() { return QStringLiteral("»"); }
inline QString LinhaOutros() { return QStringLiteral("Outros/Objetos"); }

// The rows for a side: "Todos" every player character, then the list's other rows;
// "Aliados" the list's "A" rows (every player character first while the list is empty);
// "Inimigos" the list's "I" rows; then "Outros/Objetos". Rows whose name is in
// `selecionados` (exactly) are marked.
QList<TLinhaAlvoMagia> MontaAlvos(TLadoAlvos lado, const QList<TPersonagemAlvo> &personagens,
                                  const QVector<QStringList> &alvos, const QStringList &selecionados);

// A war band's units from its name ("12~Orcs" -> "12"; "" without "~").
QString UnidadesBando(const QString &nome);

}
