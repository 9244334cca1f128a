/*
 * Lists who a selected piece of the notes can go to, says why it cannot be sent, and wraps it as a
 * MSG command.
 */
#include "NotasFicha.h"

#include "Comando.h"
#include "Tags.h"

namespace NotasFicha {

QList<TDestinatario> Destinatarios(const QString &registros, const QString &idProprio)
{
    QList<TDestinatario> l{{QStringLiteral("Mestre"), QStringLiteral("0")}};
    Uteis::RecordReader r(registros);
    while (r.next()) {
        const QString id = r.value(u"ID").trimmed();
        bool ok = false;
        // Text that is no number converts to 0, so such rows are dropped along with the sender's
        // own.
        if (id.toLongLong(&ok) <= 0 || !ok || id == idProprio.trimmed())
            continue;
        l.append({r.value(u"NOME"), id});
    }
    return l;
}

QString Recusa(const QString &selecao, bool temDestinatario)
{
    if (selecao.trimmed().isEmpty())
        return QStringLiteral("Selecione o trecho que deseja enviar!");
    if (!temDestinatario)
        return QStringLiteral("Defina o Destinatário");
    // Counts UTF-16 units of the untrimmed selection, so spaces count and an emoji usually takes
    // two.
    if (selecao.size() > MaxMensagem)
        return QStringLiteral("A Mensagem não pode ser maior que 490 Caracteres\rAtual: ") +
               QString::number(selecao.size());
    return QString();
}

QString Comando(const QString &texto)
{
    return Canal::TComando({QStringLiteral("MSG")}).AddCampo(texto).Texto();
}

}
