/*
 * Reads the local rules database for the campaign form through two file-local functions that
 * RegrasCampanha() puts into one shared table. That table is built on the first call and returned
 * by reference, so a function replaced in it stays replaced for later callers.
 */
#include "RegrasCampanha.h"

#include "Consulta.h"
#include "Tags.h"

namespace {

QList<TCenarioFonte> cenarios()
{
    const QString dados = QStringLiteral("dados");
    QList<TCenarioFonte> lista;
    Uteis::RecordReader cen(Uteis::SelectRows(dados, QStringLiteral("cenario"), QStringLiteral("ID,CENARIO"),
                                              QString(), QString()));
    while (cen.next()) {
        TCenarioFonte c;
        c.id = cen.value(u"ID").toInt();
        c.texto = cen.value(u"CENARIO");
        if (c.texto.isEmpty())
            continue;
        // One query per setting, keyed by its id. The ordering travels inside the condition text,
        // and column 2 is LIVRO.
        Uteis::RecordReader liv(Uteis::SelectRows(dados, QStringLiteral("fonte"), QStringLiteral("ID,LIVRO"),
                                                  QStringLiteral("ID_CEN = ") + QString::number(c.id)
                                                      + QStringLiteral(" order by 2"),
                                                  QString()));
        while (liv.next()) {
            const QString titulo = liv.value(u"LIVRO");
            if (!titulo.isEmpty())
                c.livros.append({liv.value(u"ID").toInt(), titulo, false});
        }
        // A setting without books is still listed; only one with an empty name is skipped.
        lista.append(c);
    }
    return lista;
}

QString poDoNivel(int nivel)
{
    Uteis::RecordReader r(Uteis::SelectRows(QStringLiteral("dados"), QStringLiteral("xppo"), QStringLiteral("PO"),
                                            QStringLiteral("NIVEL = ") + QString::number(nivel), QString()));
    return r.next() ? r.value(u"PO") : QString();
}

}

TRegrasCampanha &RegrasCampanha()
{
    static TRegrasCampanha r{cenarios, poDoNivel};
    return r;
}
