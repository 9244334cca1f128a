/*
 * Checks that Ocupada follows the shared Sessao().vCallDano, which the test leaves empty for
 * others.
 */
#include "Recepcao.h"
#include "Sessao.h"

#include <gtest/gtest.h>

TEST(Recepcao, BusyExactlyWhileAReceivedCommandIsHeld)
{
    Sessao().vCallDano.clear();
    EXPECT_FALSE(Recepcao::Ocupada());
    Sessao().vCallDano = QStringLiteral("|ATQ|<ID>5</ID>");
    EXPECT_TRUE(Recepcao::Ocupada());
    Sessao().vCallDano.clear();
}
