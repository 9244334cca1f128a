#pragma once
// One copy for the folder's tests: compiled in one unity batch, a copy in each file clashes.
#include <QString>

inline QString u8(const char *t) { return QString::fromUtf8(t); }
