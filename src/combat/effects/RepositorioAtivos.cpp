/*
 * Turns the requests of IRepositorioAtivos into SQL conditions on campanha.Ativos and into reads
 * and writes of a character's RESUMO and PV. Reads of effect rows go through Le, which runs the
 * select and unpacks the answer into TLinhaAtivo values. Dono, Acao and Campanha supply the
 * condition pieces that reads, inserts and deletes share, so a row is stored, found and deleted by
 * the same owner, action and campaign test. No state is kept between calls.
 */
#include "RepositorioAtivos.h"

#include "Consulta.h"
#include "Tags.h"
#include "Texto.h"

namespace {

const QString kCampos = QStringLiteral("ID,ID_PER,ID_CMP,TIPO,ID_AÇA,ACAO,BENEFICIOS,RODADA,RODS,ORG");

// Fields are fetched by column name, so a column read here must also be in kCampos. The ids go
// through toLongLong, which gives 0 for an empty or non-numeric text.
QList<TLinhaAtivo> Le(const QString &condicao)
{
    const QString texto = Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("Ativos"), kCampos, condicao,
                                            QString());
    QList<TLinhaAtivo> linhas;
    Uteis::RecordReader r(texto);
    while (r.next()) {
        TLinhaAtivo l;
        l.id = r.value(u"ID").toLongLong();
        l.idPer = r.value(u"ID_PER").toLongLong();
        l.idCmp = r.value(u"ID_CMP").toLongLong();
        l.tipo = r.value(u"TIPO");
        l.idAcao = r.value(u"ID_AÇA");
        l.acao = r.value(u"ACAO");
        l.beneficios = r.value(u"BENEFICIOS");
        l.rodada = r.value(u"RODADA");
        l.rods = r.value(u"RODS");
        l.org = r.value(u"ORG");
        linhas << l;
    }
    return linhas;
}

// Numbers are written by the service itself; texts go quoted, so the gate binds them.
QString Dono(const QString &tipo) { return QStringLiteral("TIPO = ") + Uteis::QuotedStr(tipo); }
// Like Campanha, starts with " and ", so it can only follow another condition; callers put Dono
// first.
QString Acao(int id) { return QStringLiteral(" and ID_AÇA = ") + QString::number(id); }
QString Campanha(qint64 id) { return QStringLiteral(" and ID_CMP = ") + QString::number(id); }

}

QList<TLinhaAtivo> TRepositorioServidor::DaAcao(const QString &tipo, int idAcao, qint64 idCmp)
{
    return Le(Dono(tipo) + Acao(idAcao) + Campanha(idCmp) + QStringLiteral(" order by ID"));
}

// The condition is the same owner, action and campaign test DaAcao uses. Names and values pair up
// by position, so a new column needs its value at the same place in the list. ID is left out
// because the server gives it.
bool TRepositorioServidor::InsereSeAusente(const TLinhaAtivo &l)
{
    // Values as a list: a benefit text with commas is stored as it is.
    return Uteis::ServerSaveIfAbsent(QStringLiteral("campanha"), QStringLiteral("ativos"),
                                     Dono(l.tipo) + Acao(l.idAcao.toInt()) + Campanha(l.idCmp),
                                     QStringLiteral("ID_PER,ID_CMP,TIPO,ID_AÇA,ACAO,BENEFICIOS,RODADA,RODS,ORG"),
                                     QStringList{QString::number(l.idPer), QString::number(l.idCmp), l.tipo, l.idAcao,
                                                 l.acao, l.beneficios, l.rodada, l.rods, l.org}) > 0;
}

void TRepositorioServidor::ApagaAcao(const QString &tipo, int idAcao, qint64 idCmp)
{
    Uteis::ServerExec(QStringLiteral("Delete From campanha.Ativos where ") + Dono(tipo) + Acao(idAcao) +
                      Campanha(idCmp));
}

void TRepositorioServidor::ApagaLinhas(const QList<qint64> &ids, const QString &tipo, qint64 idCmp)
{
    // An empty list would produce "ID in ()", which is not valid SQL.
    if (ids.isEmpty())
        return;
    QStringList lista;
    for (qint64 id : ids)
        lista << QString::number(id);
    Uteis::ServerExec(QStringLiteral("Delete From campanha.Ativos where ID in (") + lista.join(QLatin1Char(',')) +
                      QStringLiteral(") and ") + Dono(tipo) + Campanha(idCmp));
}

QList<TLinhaAtivo> TRepositorioServidor::DoDono(const QString &tipo, qint64 idCmp, bool semPersonagem)
{
    // Coalesce makes a null ID_PER count as 0; a plain "= 0" would miss those rows.
    const QString sem = semPersonagem ? QStringLiteral("Coalesce(ID_PER,0) = 0 and ") : QString();
    return Le(sem + Dono(tipo) + Campanha(idCmp) + QStringLiteral(" order by ID"));
}

QList<TLinhaAtivo> TRepositorioServidor::Todas(const QString &tipo)
{
    return Le(Dono(tipo) + QStringLiteral(" order by ID"));
}

QList<TLinhaAtivo> TRepositorioServidor::DaAcaoOuOrigem(const QString &tipo, int idAcao, const QString &org)
{
    // Since "and" binds tighter than "or", the alternatives are wrapped in parentheses below;
    // without them the second one would match other owners' rows.
    QString ou = QStringLiteral("ORG = ") + Uteis::QuotedStr(org);
    if (idAcao >= 0)
        ou = QStringLiteral("ID_AÇA = ") + QString::number(idAcao) + QStringLiteral(" or ") + ou;
    return Le(Dono(tipo) + QStringLiteral(" and (") + ou + QStringLiteral(") order by ID"));
}

QString TRepositorioServidor::Resumo(qint64 idPer)
{
    return Uteis::GetTag(Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("personagem"),
                                           QStringLiteral("RESUMO"),
                                           QStringLiteral("ID = ") + QString::number(idPer), QString()),
                         QStringLiteral("RESUMO"));
}

void TRepositorioServidor::GravaResumoPV(qint64 idPer, const QString &resumo, int pv)
{
    Uteis::ServerSave(QStringLiteral("campanha"), QStringLiteral("personagem"), QString::number(idPer),
                      QStringLiteral("RESUMO,PV"), QStringList{resumo, QString::number(pv)});
}
