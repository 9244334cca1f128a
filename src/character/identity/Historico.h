#pragma once
// The character's background text (campanha.personagem ANOTACOES): nine tagged texts in a
// fixed order, "<Natal>..</Natal><Tracos>..</Tracos>...<Historia>..</Historia>". "&" and
// "<" inside a text are written as "&amp;" and "&lt;", so a memo holding "</Natal>" cannot
// end its element early; a text without them is stored unchanged. Every reader of the
// background goes through Le.
//
//   const QString anotacoes = Historico::Escreve(memos);
//   const TMemos memos = Historico::Le(anotacoes);

#include <QString>
#include <array>

namespace Historico {

// Tag order of the stored text.
enum Memo { Natal, Tracos, Objetivo, Lema, Robe, Vicio, Comida, Itens, Historia, Quantos };

using TMemos = std::array<QString, Quantos>;

// The tag name of a memo ("Natal", ..., "Historia").
QString Tag(int memo);

QString Escreve(const TMemos &memos);
// An absent or unclosed element gives an empty text.
TMemos Le(const QString &anotacoes);
// All nine texts blank after trimming.
bool EmBranco(const TMemos &memos);

}
