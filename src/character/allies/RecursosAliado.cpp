#include "RecursosAliado.h"

#include "Listas.h"

#include <QSet>

namespace {

QSet<QString> IdsTalentosAliado(const QVector<QStringList> &t)
{
    QSet<QString> ids;
    for (const QStringList &l : t)
        if (!l.value(0).trimmed().isEmpty())
            ids.insert(l.value(0).trimmed());
    return ids;
}

}

bool AcrescentaTalentoAliado(QVector<QStringList> &tabela, const QString &id, const QString &nome,
                             const QString &detalhe)
{
    const QString chave = id.trimmed();
    if (chave.isEmpty() || IdsTalentosAliado(tabela).contains(chave))
        return false;
    for (QStringList &l : tabela)
        if (l.value(0).trimmed().isEmpty()) {
            l = QStringList{chave, nome, detalhe};
            return true;
        }
    tabela.append({chave, nome, detalhe});
    return true;
}

void TEtapasAliado::Invocacao(TMontaAliado &, const TMestreAliado &) {}
void TEtapasAliado::RecursosTipo(TMontaAliado &, const TMestreAliado &) {}
void TEtapasAliado::Finais(TMontaAliado &, const TMestreAliado &) {}
