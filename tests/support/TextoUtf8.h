#pragma once
// One copy for the tests: in a unity batch a copy in each file clashes with its neighbours'.
#include <QString>

inline QString u8(const char *t) { return QString::fromUtf8(t); }
