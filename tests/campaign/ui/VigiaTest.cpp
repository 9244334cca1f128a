#include "EsperaChamada.h"
#include "Vigia.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

// A look that falls while another call of the copy waits is not lost: it is tried again
// shortly, not at the next tick (a copy that polls often could skip tick after tick and
// leave a window showing old numbers).
TEST(Vigia, ALookThatFallsDuringACallIsTriedAgainShortly)
{
    const int antes = TVigia::Intervalo();
    TVigia::Intervalo() = 5000;
    QWidget janela;
    janela.show();
    int versao = 1, refeitas = 0;
    TVigia vigia(&janela, [&] { return QString::number(versao); }, [&] { ++refeitas; });
    vigia.Marca();
    versao = 2;
    {
        const Uteis::TEsperaChamada espera;
        EXPECT_FALSE(vigia.Confere());
        EXPECT_FALSE(vigia.Confere());  // asked twice: still one look waiting
        EXPECT_EQ(refeitas, 0);
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return refeitas > 0; }, 2000));
    QTest::qWait(50);
    EXPECT_EQ(refeitas, 1);
    TVigia::Intervalo() = antes;
}
