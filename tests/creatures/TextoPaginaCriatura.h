#pragma once
// A creature page as its reader sees it: tags out, one non-empty trimmed line per paragraph.
#include "TextoPagina.h"

inline QString TextoPaginaCriatura(const QString &html) { return TextoDaPagina(html); }
