// The equipment page's re-layout arithmetic.
#include "MedidasItens.h"

#include <gtest/gtest.h>

// The name column takes the width less 370, but never under 200: 569 would give 199. Grid heights
// are 24 per row plus 17 until their cap, so three rows need 89.
TEST(MedidasItens, NameColumnAndGridHeights)
{
    EXPECT_EQ(MedidasItens::LarguraNome(569), 200);
    EXPECT_EQ(MedidasItens::LarguraNome(570), 200);
    EXPECT_EQ(MedidasItens::LarguraNome(1366), 996);
    EXPECT_EQ(MedidasItens::AlturaAliados(3), 3 * 24 + 17);
    EXPECT_EQ(MedidasItens::AlturaAliados(30), 235);
    EXPECT_EQ(MedidasItens::AlturaAtaques(3, 1000), 3 * 24 + 17);
    EXPECT_EQ(MedidasItens::AlturaAtaques(30, 600), 251);
    EXPECT_EQ(MedidasItens::AlturaAtaques(30, 100), 2 * 24 + 18) << "a tab area not laid out yet";
}
