/*
 * Keeps the name of the running step and the one before it, and builds the in-memory trace, the
 * error buffer and the log file from them. Trace sets the current name and then calls TraceProc,
 * which writes a line if tracing is on and shifts the current name to the previous one. All of
 * this is process-wide state without locking.
 */
#include "Trace.h"
#include "Sessao.h"

#include <QDateTime>
#include <QFile>

namespace Uteis {

namespace {
std::function<QTime()> g_clock;
int g_lastMs = 0; // last trace time, milliseconds since midnight

QTime now() { return g_clock ? g_clock() : QTime::currentTime(); }
}

QString &ProcAtual() { static QString s; return s; }
QString &ProcAnterior() { static QString s; return s; }
QString &TraceBuffer() { static QString s; return s; }
QString &ErrorBuffer() { static QString s; return s; }

void SetTraceClock(std::function<QTime()> clock)
{
    // An empty function makes now() fall back to the system time. The last time is cleared too, so
    // the next gap counts from midnight and not from a reading of the former clock.
    g_clock = std::move(clock);
    g_lastMs = 0;
}

void TraceProc()
{
    if (Sessao().vTrace) {
        const QTime t = now();
        const int ms = t.msecsSinceStartOfDay();
        int gap = ms - g_lastMs;
        // A negative gap means midnight passed: from 23:59:59.500 to 00:00:00.250 gives -86399250,
        // plus 86400000 is 750 ms, shown as "00:00:750".
        if (gap < 0)
            gap += 24 * 3600 * 1000;
        gap %= 3600 * 1000; // hours are not shown
        const QString elapsed = QStringLiteral("%1:%2:%3")
                                    .arg(gap / 60000, 2, 10, QChar('0'))
                                    .arg((gap / 1000) % 60, 2, 10, QChar('0'))
                                    .arg(gap % 1000, 3, 10, QChar('0'));
        // Kept in memory only: the problem-report form copies or uploads it on request.
        TraceBuffer() += t.toString(QStringLiteral("hh:mm:ss:zzz")) + ';' + ProcAnterior() + ';' + elapsed
                         + ';' + ProcAtual() + ";\r";
        g_lastMs = ms;
    }
    // Done with tracing off as well, so the first line after it is switched on names the right
    // previous step.
    ProcAnterior() = ProcAtual();
}

void Trace(const QString &procedimento)
{
    ProcAtual() = procedimento;
    TraceProc();
}

void AppendError(const QString &texto)
{
    QString &buf = ErrorBuffer();
    if (buf.isEmpty())
        buf = texto;
    else
        buf += '\r' + texto;
}

bool WriteProgLog(const QString &texto)
{
    // On other platforms there is nothing to write, and true keeps the caller from treating that
    // as a failure.
    if (Sessao().vPlataforma != QLatin1String("Windows"))
        return true;
    // Opened, written and closed per line: several copies of the program may share it.
    QFile f(Sessao().vPasta + QStringLiteral("LogProg.txt"));
    if (!f.open(QIODevice::Append))
        return false;
    const QString linha = QDateTime::currentDateTime().toString(QStringLiteral("dd/MM hh:mm:ss")) + QStringLiteral(" - ")
                          + ProcAtual() + QStringLiteral(" - ") + texto + QStringLiteral("\r\n");
    const QByteArray bytes = linha.toUtf8();
    // The comparison is in bytes, since an accented letter takes more than one in UTF-8.
    const bool ok = f.write(bytes) == bytes.size();
    f.close();
    return ok && f.error() == QFileDevice::NoError;
}

}
