/*
 * Runs GoogleTest suites under a QApplication, with the platform set before its construction,
 * since that is when Qt loads the platform plugin.
 */
#include <QApplication>
#include <gtest/gtest.h>

#include "ShardBySuite.h"

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const test::SuiteShard shard = test::takeShardFromEnvironment();
    ::testing::InitGoogleTest(&argc, argv);
    test::keepShardsSuites(shard);
    return RUN_ALL_TESTS();
}
