#pragma once
// ANOTACOES of a campaign row: the house-rules text and the master's notes as two
// tagged blocks, "<REGRAS>…</REGRAS><NOTAS>…</NOTAS>". "&" and "<" inside the texts
// are written as "&amp;" and "&lt;", so a typed "</REGRAS>" cannot end its block; a
// text holding neither is stored as typed.

#include <QString>

namespace Uteis {

// The one writer of ANOTACOES.
QString MontaAnotacoes(const QString &regras, const QString &notas);

struct TAnotacoes {
    QString regras;
    QString notas;
};
// The block reader: each block is the text between its first opening tag and the
// closing tag after it, with the escapes restored; a missing block reads as empty.
TAnotacoes LerAnotacoes(const QString &anotacoes);

}
