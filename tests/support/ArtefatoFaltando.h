#pragma once
// Tests that need something the build makes (the rules database dd.dll, tavro-server)
// skip on a developer's partial build. CI always builds both, so there a missing one is
// a fault: this records a failure first, and the caller's skip then reports a failed test.

#include <QtGlobal>
#include <gtest/gtest.h>

inline void ArtefatoFaltando(const char *oQue)
{
    if (qEnvironmentVariableIsSet("CI"))
        ADD_FAILURE() << oQue << " is missing, and CI always builds it";
}
