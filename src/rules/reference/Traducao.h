#pragma once
// The outside translation page the reading page's listen button opens.

#include <QString>
#include <QUrl>

namespace Descricoes {

// Longest description sent, in characters; the rest is left out.
constexpr int kMaxTraducao = 1000;

// The translation page for a Portuguese text rendered in English: the configured
// address (https with a host, else no address at all) with the text percent-encoded
// and cut to kMaxTraducao characters. An invalid address when the setting is unusable.
QUrl EnderecoTraducao(const QString &base, const QString &texto);

}
