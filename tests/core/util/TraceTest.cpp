/*
 * Checks the trace lines, the error buffer and the program log. A trace line is made from the
 * clock, the procedure traced before, the time since then and the current procedure, and tracing
 * then makes the current one the previous. These values live in shared buffers and in the session,
 * so the fixture empties them and installs a clock that the tests move by hand. The program log
 * goes to a real file in a temporary folder and depends on the session's platform.
 */
#include "Sessao.h"
#include "Trace.h"
#include "QtPrint.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Uteis;

namespace {
struct TraceFixture : ::testing::Test {
    QTime agora;
    void SetUp() override
    {
        TraceBuffer().clear();
        ErrorBuffer().clear();
        ProcAtual().clear();
        ProcAnterior().clear();
        Sessao().vTrace = true;
        agora = QTime(14, 3, 6, 913);
        // The clock reads the fixture's own member through this, so TearDown has to remove it
        // before the fixture is gone.
        SetTraceClock([this] { return agora; });
    }
    void TearDown() override
    {
        SetTraceClock(nullptr);
        Sessao().vTrace = false;
        Sessao().vPlataforma.clear();
        Sessao().vPasta.clear();
    }
};
}

TEST_F(TraceFixture, LinesCarryTimePreviousElapsedAndCurrent)
{
    Trace("TFrmInter.FormShow");
    agora = agora.addMSecs(112);
    Trace("TFrmInter.TShowTimer");
    const QStringList linhas = TraceBuffer().split('\r', Qt::SkipEmptyParts);
    ASSERT_EQ(linhas.size(), 2);
    // The first line of a run measures from midnight; hours are not shown.
    EXPECT_EQ(linhas[0], "14:03:06:913;;03:06:913;TFrmInter.FormShow;");
    // 112 ms after 06:913 is 07:025; the second field now names the procedure of the first line.
    EXPECT_EQ(linhas[1], "14:03:07:025;TFrmInter.FormShow;00:00:112;TFrmInter.TShowTimer;");
    EXPECT_TRUE(TraceBuffer().endsWith(";\r"));
}

TEST_F(TraceFixture, ElapsedFieldDropsHours)
{
    // 65 minutes show as 05:00:000, because the hour is left out of the elapsed field.
    const struct { int ms; const char *campo; } casos[] = {
        {1500, "00:01:500"}, {65 * 60000, "05:00:000"}, {0, "00:00:000"},
    };
    for (const auto &c : casos) {
        // The first call just sets the starting time and its line is thrown away, so section 2
        // below belongs to the second call.
        Trace("A");
        TraceBuffer().clear();
        agora = agora.addMSecs(c.ms);
        Trace("B");
        EXPECT_EQ(TraceBuffer().section(';', 2, 2), c.campo) << c.ms;
    }
}

TEST_F(TraceFixture, TracingOffWritesNothingButMovesPrevious)
{
    Sessao().vTrace = false;
    // TraceProc takes its name from ProcAtual. The previous name must move on even with tracing
    // off, or the next line written would name the wrong procedure.
    ProcAtual() = "Uteis.LerINI";
    TraceProc();
    EXPECT_TRUE(TraceBuffer().isEmpty());
    EXPECT_EQ(ProcAnterior(), "Uteis.LerINI");
}

TEST_F(TraceFixture, ErrorBufferSeparatesLinesWithoutTrailingBreak)
{
    AppendError("a");
    AppendError("b");
    AppendError("c");
    EXPECT_EQ(ErrorBuffer(), "a\rb\rc");
}

TEST_F(TraceFixture, ProgramLogAppendsOnWindowsOnly)
{
    QTemporaryDir dir;
    Sessao().vPasta = dir.path() + '/';
    const QString arquivo = dir.filePath("LogProg.txt");
    ProcAtual() = "TFrmModulo.ExecDD";

    Sessao().vPlataforma = "Linux";
    // Off Windows the call reports success without creating a file.
    EXPECT_TRUE(WriteProgLog("ignorado"));
    EXPECT_FALSE(QFile::exists(arquivo));

    Sessao().vPlataforma = "Windows";
    {
        // The inner block closes the file, so the old line is on disk before the log is appended
        // to it.
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("linha antiga\r\n");
    }
    EXPECT_TRUE(WriteProgLog("no such table: x"));
    EXPECT_TRUE(WriteProgLog("segunda"));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(f.readAll());
    const QStringList linhas = texto.split("\r\n");
    ASSERT_EQ(linhas.size(), 4); // three lines and the empty rest after the last break
    EXPECT_EQ(linhas[0], "linha antiga");
    EXPECT_TRUE(QRegularExpression(R"(^\d\d/\d\d \d\d:\d\d:\d\d - TFrmModulo\.ExecDD - no such table: x$)")
                    .match(linhas[1]).hasMatch())
        << linhas[1].toStdString();
    EXPECT_TRUE(linhas[3].isEmpty());
}

TEST_F(TraceFixture, ProgramLogReportsAFolderItCannotWrite)
{
    Sessao().vPlataforma = "Windows";
    // A folder that cannot be written gives false and no exception.
    Sessao().vPasta = "/nonexistent-folder/";
    EXPECT_FALSE(WriteProgLog("x"));
}
