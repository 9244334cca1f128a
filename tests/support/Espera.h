#pragma once
// Waiting checks for GoogleTest programs: run the event loop until a condition holds, and fail
// through GoogleTest (with what was awaited and what was last seen) when it never does.
// Qt Test's own check macros report to Qt Test's logger, which a GoogleTest program
// never reads: a failing one leaves the test body and the test passes.
//
//   ESPERA_QUE(FrmInter->isVisible(), 20000);
//   ESPERA_IGUAL(FrmNiveis->GridCLA->rowCount(), 5, 20000);
//
// Both are fatal (like ASSERT_*): they leave the current function. In a helper called from a
// test, wrap the call in ASSERT_NO_FATAL_FAILURE so the test stops there too.
#include "PrintQt.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

namespace test {

// Runs the event loop until cond() holds or ms pass; the condition is tried once more at the end.
template <class F>
bool EsperaAte(F &&cond, int ms)
{
    QDeadlineTimer prazo(ms);
    while (!cond()) {
        if (prazo.hasExpired())
            return static_cast<bool>(cond());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTest::qWait(10);
    }
    return true;
}

template <class F>
::testing::AssertionResult EsperaQue(F &&cond, int ms, const char *texto)
{
    if (EsperaAte(cond, ms))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "waited " << ms << " ms for: " << texto << "\n  it never held";
}

template <class F, class T>
::testing::AssertionResult EsperaIgual(F &&valor, const T &esperado, int ms, const char *texto)
{
    if (EsperaAte([&] { return valor() == esperado; }, ms))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "waited " << ms << " ms for: " << texto
                                         << "\n  expected: " << ::testing::PrintToString(esperado)
                                         << "\n  last seen: " << ::testing::PrintToString(valor());
}

} // namespace test

#define ESPERA_QUE(cond, ms)                                                                              \
    GTEST_AMBIGUOUS_ELSE_BLOCKER_                                                                         \
    if (const ::testing::AssertionResult tavro_espera_ =                                                  \
            ::test::EsperaQue([&]() -> bool { return static_cast<bool>(cond); }, (ms), #cond))            \
        ;                                                                                                 \
    else                                                                                                  \
        FAIL() << tavro_espera_.message() << "\n  "

#define ESPERA_IGUAL(valor, esperado, ms)                                                                 \
    GTEST_AMBIGUOUS_ELSE_BLOCKER_                                                                         \
    if (const ::testing::AssertionResult tavro_espera_ =                                                  \
            ::test::EsperaIgual([&]() { return (valor); }, (esperado), (ms), #valor " == " #esperado))    \
        ;                                                                                                 \
    else                                                                                                  \
        FAIL() << tavro_espera_.message() << "\n  "
