#pragma once
// How the rules code reads the rules database (Regras::Banco()): whole answers as record
// text, single names kept for the run, and failures reported where the program's other
// failures go.

#include "IBancoRegras.h"

#include <QString>
#include <QStringList>

namespace Regras {

// Steps the statement to the end and answers every row as record text.
QString Registros(Sql::Comando &q);
// One column of the row with this id ("" for an id that is no whole number, id 0, no
// row, or a failed statement). Answers are kept for the run.
QString Nome(const QString &tabela, const QString &campo, const QString &id);
// Reads that column for many ids in one statement into what Nome keeps, so the Nome
// calls for them that follow run no statement. Only plain whole numbers are read ahead;
// a failure is left for Nome to meet and report.
void PreparaNomes(const QString &tabela, const QString &campo, const QStringList &ids);
// The log line with the statement, the error buffer and the trace: "<prefixo><message>".
void RegistraFalha(const QString &prefixo, const Sql::Erro &e);
void LimpaNomes();

}
