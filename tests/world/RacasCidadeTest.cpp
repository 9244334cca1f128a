// The percentages a race may still take in a city.

#include "RacasCidade.h"

#include <gtest/gtest.h>

TEST(RacasCidadeTest, TheChoicesFollowWhatTheOtherRacesHold)
{
    // No race yet: 100% down to 1%, then the tenths.
    const QStringList todas = RacasCidade::Percentuais({}, QStringLiteral("Humano"));
    ASSERT_EQ(todas.size(), 109);
    EXPECT_EQ(todas.first(), "100%");
    EXPECT_EQ(todas.at(99), "1%");
    EXPECT_EQ(todas.at(100), "0,9%");
    EXPECT_EQ(todas.last(), "0,1%");
    // 99,5% taken: only the tenths that fit.
    const QList<QPair<QString, QString>> cheia{{QStringLiteral("Humano"), QStringLiteral("79,5%")},
                                               {QStringLiteral("Anão"), QStringLiteral("20%")}};
    EXPECT_EQ(RacasCidade::Percentuais(cheia, QStringLiteral("Elfo")),
              (QStringList{"0,5%", "0,4%", "0,3%", "0,2%", "0,1%"}));
    // The dwarves chosen again get their own 20% back.
    const QStringList anao = RacasCidade::Percentuais(cheia, QStringLiteral("Anão"));
    EXPECT_EQ(anao.first(), "20%");
    EXPECT_EQ(anao.at(19), "1%");
    EXPECT_EQ(anao.at(20), "0,5%");
    // At 99,1% the first tenth no longer fits; an unreadable share counts as nothing.
    EXPECT_EQ(RacasCidade::Percentuais({{QStringLiteral("Humano"), QStringLiteral("99,1%")},
                                        {QStringLiteral("Orc"), QStringLiteral("muitos")}},
                                       QStringLiteral("Elfo")),
              (QStringList{"0,8%", "0,7%", "0,6%", "0,5%", "0,4%", "0,3%", "0,2%", "0,1%"}));
}
