/*
 * Holds the hooks through which the shell reads and writes settings, tests the connection and
 * reports errors; each call copes with a hook that was not installed.
 */
#include "Ligacoes.h"

#include "Trace.h"

namespace Shell {

TLigacoes &Ligacoes()
{
    static TLigacoes l;
    return l;
}

QString LerConfig(const QString &secao, const QString &chave, const QString &padrao)
{
    const auto &ler = Ligacoes().LerConfig;
    return ler ? ler(secao, chave, padrao) : padrao;
}

void GravarConfig(const QString &secao, const QString &chave, const QString &valor)
{
    if (const auto &gravar = Ligacoes().GravarConfig)
        gravar(secao, chave, valor);
}

// With no probe installed the program counts as online.
bool IsOnline()
{
    const auto &probe = Ligacoes().IsOnline;
    return probe ? probe() : true;
}

static TManipulador &Manipulador()
{
    static TManipulador m;
    return m;
}

void InstalarManipulador(TManipulador manipulador)
{
    Manipulador() = std::move(manipulador);
}

// With no handler the message goes to the log.
void TratarExcecao(const QString &mensagem)
{
    if (Manipulador())
        Manipulador()(mensagem);
    else
        Uteis::AppendError(mensagem);
}

}
