// Work asked for while a server call waits for its answer: it runs once no call waits,
// after the handler that made the call, in the order asked.

#include "EsperaChamada.h"
#include "QtPrint.h"

#include <QCoreApplication>
#include <QObject>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

namespace {

TEST(EsperaChamada, WorkAskedForDuringAWaitRunsInOrderOnceNoCallWaits)
{
    QObject dono;
    QStringList feito;
    Uteis::ForaDaEspera(&dono, [&] { feito << "agora"; });
    EXPECT_FALSE(Uteis::EmEspera());

    auto espera = std::make_unique<Uteis::TEsperaChamada>();
    EXPECT_TRUE(Uteis::EmEspera());
    Uteis::ForaDaEspera(&dono, [&] { feito << "a"; });
    {
        QObject passageiro;
        Uteis::ForaDaEspera(&passageiro, [&] { feito << "sem dono"; });
    }
    {
        // A call made inside the wait (a nested one) ends: the outer one still waits.
        const Uteis::TEsperaChamada aninhada;
        Uteis::ForaDaEspera(&dono, [&] { feito << "b"; });
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(feito.join(QLatin1Char(',')), QStringLiteral("agora"));

    // The last wait ends: the handler that made the call finishes first.
    espera.reset();
    EXPECT_FALSE(Uteis::EmEspera());
    EXPECT_EQ(feito.join(QLatin1Char(',')), QStringLiteral("agora"));
    {
        // A call that begins before the queued work runs holds it again.
        const Uteis::TEsperaChamada outra;
        QCoreApplication::processEvents();
        EXPECT_EQ(feito.join(QLatin1Char(',')), QStringLiteral("agora"));
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(feito.join(QLatin1Char(',')), QStringLiteral("agora,a,b"));
}

}
