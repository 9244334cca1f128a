#pragma once
// The dice form's dialogs, one way for every roll step: the test's questions when a test
// set them, else the program's message dialog.

#include <QString>

namespace DadosUi {
void Alerta(const QString &texto);
void OK(const QString &texto);
void Pergunta(const QString &texto, const QString &b1, const QString &b2, const QString &b3, int numero);
// The current procedure, traced.
void TraceOp(const QString &nome);
}
