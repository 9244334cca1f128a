/*
 * Turns actions on a whole character into named server calls, and builds the list of users it can
 * be handed to. The character's id goes through Id() before it enters a call or a local SQL
 * statement, so text that holds no positive whole number throws before anything is sent. Where the
 * initiative store is loaded again, that happens after the server call, so a call that throws
 * leaves the store as it was.
 */
#include "AcoesPersonagem.h"

#include "FrmModulo.h"
#include "ServerCall.h"
#include "Sessao.h"
#include "Stores.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <stdexcept>

namespace AcoesPersonagem {

QString Id(const QString &texto)
{
    const auto id = Uteis::IdValido(texto);
    if (!id || *id <= 0)
        throw std::invalid_argument("Personagem inválido.");
    return QString::number(*id);
}

namespace {

// A JSON number is cut to a whole number, so 12.0 reads "12"; a value that is neither number nor
// string gives an empty text, which the caller's id check then drops.
QString Texto(const QJsonValue &v)
{
    return v.isDouble() ? QString::number(qint64(v.toDouble())) : v.toString();
}

}

QList<TDestino> ListaTransferencia(const QString &idCmp, const QString &idMestre, const QString &idDono)
{
    QList<TDestino> lista{{idMestre, QStringLiteral("Mestre - PDM")}};
    const QJsonArray membros = Uteis::ServerCall(QStringLiteral("ListarMembros"), {Id(idCmp)}).toArray();
    // Seeding the set with master and owner keeps both out of the member rows; a user listed twice
    // keeps the first row's name.
    QSet<QString> vistos{idMestre, idDono};
    // The server lists players first, then invitees.
    for (const QJsonValue &v : membros) {
        const QJsonObject o = v.toObject();
        const QString usu = Texto(o.value(QStringLiteral("ID_USU")));
        const auto n = Uteis::IdValido(usu);
        if (!n || *n <= 0 || vistos.contains(usu))
            continue;
        vistos.insert(usu);
        lista.append({usu, o.value(QStringLiteral("USUARIO")).toString()});
    }
    return lista;
}

void Excluir(const QString &idPer)
{
    Uteis::ServerCall(QStringLiteral("ExcluirPersonagem"), {Id(idPer)});
}

void Zerar(const QString &idPer)
{
    Uteis::ServerCall(QStringLiteral("ZerarPersonagem"), {Id(idPer)});
}

void LimparAtivos(const QString &idPer)
{
    Uteis::ServerCall(QStringLiteral("LimparAtivos"), {Id(idPer)});
}

void Transferir(const QString &idPer, const QString &idUsu)
{
    // Blank, malformed and non-positive ids all go out as "0".
    const auto u = Uteis::IdValido(idUsu);
    Uteis::ServerCall(QStringLiteral("TransferirPersonagem"),
                      {Id(idPer), u && *u > 0 ? QString::number(*u) : QStringLiteral("0")});
}

void DelAliados(const QString &idPer)
{
    Uteis::ServerCall(QStringLiteral("RemoverAliados"), {Id(idPer)});
    const auto cmp = Uteis::IdValido(Sessao().vID_CMP);
    if (cmp && *cmp > 0)
        Uteis::LerINI();
}

void SairCampanha(const QString &idPer, const QString &idCmp)
{
    const auto cmp = Uteis::IdValido(idCmp);
    if (!cmp || *cmp <= 0)
        throw std::invalid_argument("Campanha inválida.");
    Uteis::ServerCall(QStringLiteral("SairCampanha"), {Id(idPer), QString::number(*cmp)});
    Uteis::LerINI();
}

void LimpaBeneficiosLocais(const QString &idPer, bool forma)
{
    // The statement is built by text substitution, so the key is made from the parsed number, not
    // from the caller's text.
    const QString id = Id(idPer);
    QStringList donos{QStringLiteral("PDJ_") + id};
    if (forma)
        donos << QStringLiteral("FRM_") + id;
    for (const QString &dono : donos)
        Uteis::Modulo()->ExecDD(QStringLiteral("Delete from beneficios Where ID_PM = '%1'").arg(dono));
}

}
