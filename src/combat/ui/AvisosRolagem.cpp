/*
 * Passes each dialog to the first receiver that exists at the moment of the call, so either may be
 * set or removed between calls. With neither present the message is dropped silently.
 */
#include "AvisosRolagem.h"

#include "Mensagem.h"
#include "Trace.h"
#include "VizinhosRolagem.h"

namespace DadosUi {

void Alerta(const QString &texto)
{
    if (IPerguntasRolagem *p = VizinhosRolagem().perguntas)
        p->Alerta(texto);
    else if (Mensagem)
        Mensagem->Alerta(texto);
}

void OK(const QString &texto)
{
    if (IPerguntasRolagem *p = VizinhosRolagem().perguntas)
        p->OK(texto);
    else if (Mensagem)
        Mensagem->OK(texto);
}

void Pergunta(const QString &texto, const QString &b1, const QString &b2, const QString &b3, int numero)
{
    if (IPerguntasRolagem *p = VizinhosRolagem().perguntas)
        p->Pergunta(texto, b1, b2, b3, numero);
    else if (Mensagem)
        Mensagem->Pergunta(texto, b1, b2, b3, numero);
}

// The name is stored first because TraceProc receives no argument.
void TraceOp(const QString &nome)
{
    Uteis::ProcAtual() = nome;
    Uteis::TraceProc();
}

}
