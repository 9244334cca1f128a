#pragma once
// Which procedure is running, the trace, the error buffer and the program log.

#include <QString>
#include <QTime>
#include <functional>

namespace Uteis {

// The running step ("TFrmLogin.FormShow", "Uteis.LerINI") and the one traced before it.
QString &ProcAtual();
QString &ProcAnterior();
// Trace lines while tracing is on; error lines separated by carriage returns.
QString &TraceBuffer();
QString &ErrorBuffer();

// Records one trace step for the current procedure (only while Sessao().vTrace).
void TraceProc();
// Sets the current procedure and traces it: the first and last statement of a handler.
void Trace(const QString &procedimento);
void AppendError(const QString &texto);
// Appends one line to "LogProg.txt" in the program folder (only when vPlataforma is
// "Windows", our desktop build). False when the file could not be opened or written:
// the caller, itself on a failure path, decides what follows.
bool WriteProgLog(const QString &texto);

// Tests replace the clock; nullptr restores the real one.
void SetTraceClock(std::function<QTime()> clock);

}
