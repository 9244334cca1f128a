/*
 * Checks that splitting keeps empty fields: three values, not two.
 */
#include "SqlGate.h"

#include <gtest/gtest.h>

TEST(SqlGate, SplitListKeepsEmptyValues)
{
    EXPECT_EQ(SqlGate::SplitList("a,,b"), (std::vector<std::string>{"a", "", "b"}));
}
