/*
 * Gives the user-facing Portuguese messages for a failed server link and recognises them again
 * inside other text. Eh builds its list by calling the message functions, so rewording one of them
 * keeps the test in step; only the opening words of the address message are repeated by hand.
 */
#include "FalhaLigacao.h"

#include <QStringList>

namespace Uteis::FalhaLigacao {

QString Conexao() { return QStringLiteral("Falha de conexão com o servidor."); }
QString Encerrada() { return QStringLiteral("O servidor encerrou a conexão."); }
QString Comunicacao() { return QStringLiteral("Falha de comunicação com o servidor."); }
QString SemResposta() { return QStringLiteral("O servidor não respondeu a tempo."); }
QString Interrompida() { return QStringLiteral("A resposta do servidor foi interrompida."); }
QString Invalida() { return QStringLiteral("A resposta do servidor é inválida."); }
// The server's own words for it, so its answer and ours read alike.
QString Encerrando() { return QStringLiteral("Servidor encerrando. Tente novamente em instantes."); }
QString Endereco(const QString &endereco)
{
    return QStringLiteral("Endereço do servidor inválido: %1").arg(endereco);
}

bool Eh(const QString &texto)
{
    // The address message is listed without its ": %1" tail so that it matches whatever address
    // was filled in.
    static const QStringList nossas = {Conexao(), Encerrada(), Comunicacao(), SemResposta(), Interrompida(),
                                       Invalida(), Encerrando(), QStringLiteral("Endereço do servidor inválido")};
    // The final full stop is dropped so a message still matches when more words follow it
    // directly.
    for (const QString &t : nossas)
        if (texto.contains(t.endsWith(QLatin1Char('.')) ? t.chopped(1) : t, Qt::CaseInsensitive))
            return true;
    // Leaving out the first letter makes both "Connection" and "connection" match.
    const QString minusculo = texto.toLower();
    return texto.contains(QLatin1String("onnection")) || minusculo.contains(QLatin1String("timeout error"))
        || minusculo.contains(QLatin1String("read error"));
}

}
