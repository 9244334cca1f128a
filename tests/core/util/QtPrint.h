#pragma once
// Readable QString values in test failure messages.

#include <QString>
#include <ostream>

#include "PrintQt.h"
