#include <QCoreApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "ShardBySuite.h"

int main(int argc, char **argv)
{
    // Discovery and ctest may run us without the environment a developer has.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication app(argc, argv);
    // A cache folder of this process's own: the same program runs on both engines at once,
    // and a picture cache shared between them had one run clear what the other was writing.
    QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", cache.path().toUtf8());
    const test::SuiteShard shard = test::takeShardFromEnvironment();
    ::testing::InitGoogleTest(&argc, argv);
    test::keepShardsSuites(shard);
    return RUN_ALL_TESTS();
}
