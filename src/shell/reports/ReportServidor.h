#pragma once
// The report methods of the server, over Uteis::ServerCall; failures throw EServidor.

#include <QString>

namespace ReportServidor {

// Record text of the reports the server lets this user see (only pending ones when asked).
QString Listar(bool soPendentes);
// Record text of one report.
QString Ler(const QString &id);
// Saves a report ("0" for a new one) and answers its id, <= 0 when not confirmed.
int Gravar(const QString &id, const QString &resumo, const QString &tipo, const QString &tela,
           const QString &descricao);
void Responder(const QString &id, const QString &retorno);
// Uploads a trace; answers its id, <= 0 when not confirmed.
int EnviarLog(const QString &texto);

}
