/*
 * Grants or refuses a sender by testing, in order, the master flag, the character named by the
 * token's key, then each id in its control list; the first match ends the test. A sender that is
 * not valid is refused at each step.
 */
#include "ControleToken.h"

#include <QRegularExpression>

namespace {

bool donoDoPersonagem(const TRemetente &r, qint64 idPer, const TDonosToken &d)
{
    // Usuario gives an empty id for an unknown owner, so a sender with an empty id would otherwise
    // match it.
    if (!r.valido || r.idUsuario.isEmpty() || idPer <= 0)
        return false;
    if (d.Usuario && d.Usuario(idPer) == r.idUsuario)
        return true;
    return d.Concessao && d.Concessao(r.idUsuario, idPer);
}

}

QList<qint64> IdsControle(const QString &controle)
{
    static const QRegularExpression separador(QStringLiteral("[,.;\\s]+"));
    QList<qint64> ids;
    for (const QString &p : controle.split(separador, Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 v = p.toLongLong(&ok);
        // Zero, negative and overflowing ids fail here, so "12,0,x" yields only 12.
        if (ok && v > 0)
            ids << v;
    }
    return ids;
}

std::optional<qint64> PersonagemDaChaveToken(const QString &chave)
{
    const QStringList partes = chave.split(QLatin1Char('_'));
    // Exactly two parts are wanted: "PDJ_7" goes on to give 7, while "PDJ_7_2" gives nothing.
    if (partes.size() != 2 || partes[0] != QLatin1String("PDJ"))
        return std::nullopt;
    bool ok = false;
    const qint64 v = partes[1].toLongLong(&ok);
    if (!ok || v <= 0)
        return std::nullopt;
    return v;
}

bool DonoDaChave(const TRemetente &remetente, const QString &chave, const TDonosToken &donos)
{
    if (remetente.valido && remetente.mestre)
        return true;
    const auto id = PersonagemDaChaveToken(chave);
    return id && donoDoPersonagem(remetente, *id, donos);
}

bool ControlaToken(const TRemetente &remetente, const std::optional<TTokenControle> &token, const TDonosToken &donos)
{
    if (remetente.valido && remetente.mestre)
        return true;
    if (!token)
        return false;
    if (DonoDaChave(remetente, token->tpini, donos))
        return true;
    for (const qint64 id : IdsControle(token->controle))
        if (donoDoPersonagem(remetente, id, donos))
            return true;
    return false;
}
