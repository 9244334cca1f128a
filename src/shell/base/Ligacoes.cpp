/*
 * Keeps one table of service hooks and one exception handler, both empty at first, and wraps them
 * in functions that work before anything is wired. Failed settings writes reach TratarExcecao,
 * which logs the text while no handler is installed.
 */
#include "Ligacoes.h"

#include "Trace.h"

#include <exception>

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
    // A settings file that cannot be written must not stop the program.
    try {
        if (const auto &gravar = Ligacoes().GravarConfig)
            gravar(secao, chave, valor);
    } catch (const std::exception &e) {
        TratarExcecao(e);
    }
}

bool IsOnline()
{
    const auto &probe = Ligacoes().IsOnline;
    // With no probe wired the server counts as online.
    return probe ? probe() : true;
}

static TManipulador &Manipulador()
{
    static TManipulador m;
    return m;
}

void InstalarManipulador(TManipulador manipulador)
{
    // Replaces the former handler; an empty one brings back the log.
    Manipulador() = std::move(manipulador);
}

void TratarExcecao(const QString &mensagem)
{
    if (Manipulador())
        Manipulador()(mensagem);
    else
        Uteis::AppendError(mensagem);
}

void TratarExcecao(const std::exception &e)
{
    TratarExcecao(QString::fromUtf8(e.what()));
}

}
