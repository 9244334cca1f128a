/*
 * Fills the deity, domain and organisation lists from database columns read through the callbacks
 * of TLeitorListas. Cenarios finds the settings that the allowed sources cover, and the deity and
 * organisation lists walk them, adding a title line and then the names of each. Domains come from
 * the chosen deity, or from the full list when it gives none. An unset callback yields empty
 * results instead of a call, and nothing is kept between calls.
 */
#include "DivindadePersona.h"

#include "Listas.h"
#include "Texto.h"

namespace Divindade {

namespace {

const QString kSemMecanica = QStringLiteral("LISTA <> 'Mecânica de Jogo'");

// Rewrites a positive whole number in plain digits, so " 007 " becomes "7". Zero, negative,
// overflowing or other text gives "", which callers take as no id.
QString IdTexto(const QString &texto)
{
    bool ok = false;
    const qlonglong n = texto.trimmed().toLongLong(&ok);
    return ok && n > 0 ? QString::number(n) : QString();
}

QStringList Le(const TLeitorListas &l, const QString &esquema, const QString &tabela, const QString &campo,
               const QString &condicao)
{
    return l.coluna ? l.coluna(esquema, tabela, campo, condicao) : QStringList{};
}

QString Titulo(const TLeitorListas &l, const QString &cenario)
{
    const QString nome = l.nome ? l.nome(QStringLiteral("cenario"), QStringLiteral("CENARIO"), cenario) : QString();
    return QStringLiteral("--- ") + nome + QStringLiteral(" ---");
}

}

QString Fontes(const QString &vFontes)
{
    // To the functions below, an empty result means no limit on sources, not that no source is
    // allowed.
    return Uteis::ListaInteiros(vFontes);
}

QStringList Cenarios(const TLeitorListas &l, const QString &vFontes)
{
    const QString f = Fontes(vFontes);
    const QString cond = f.isEmpty() ? kSemMecanica + QStringLiteral(" order by NOME")
                                     : kSemMecanica + QStringLiteral(" and ID_FON in (") + f + QStringLiteral(") order by NOME");
    // The ids end up in the order ListInsertSorted keeps, not in the NOME order of the query.
    QString lista;
    for (const QString &c : Le(l, QStringLiteral("dados"), QStringLiteral("listas"), QStringLiteral("distinct(ID_CEN) ID_CEN"),
                               cond)) {
        const QString id = IdTexto(c);
        if (!id.isEmpty())
            lista = Uteis::ListInsertSorted(id, lista);
    }
    // Without SkipEmptyParts, an empty list would split into one empty id and the callers would
    // query a setting that doesn't exist.
    return lista.split(QLatin1Char(','), Qt::SkipEmptyParts);
}

QStringList ListaDivindades(const TLeitorListas &l, const QString &vFontes)
{
    const QString f = Fontes(vFontes);
    // The leading empty entry lets the user choose no deity.
    QStringList r{QString()};
    for (const QString &c : Cenarios(l, vFontes)) {
        r << Titulo(l, c);
        // The 0 runs into the digits of the id: setting 12 gives "ID_CEN = 012", which SQL reads
        // as 12.
        const QString cond = f.isEmpty() ? kSemMecanica + QStringLiteral(" and ID_CEN = 0") + c + QStringLiteral(" order by NOME")
                                         : QStringLiteral("ID_FON in (") + f + QStringLiteral(") and ID_CEN = 0") + c +
                                               QStringLiteral(" order by NOME");
        r << Le(l, QStringLiteral("dados"), QStringLiteral("divindade"), QStringLiteral("NOME"), cond);
    }
    return r;
}

QStringList TodosDominios(const TLeitorListas &l, const QString &vFontes)
{
    const QString f = Fontes(vFontes);
    QStringList r = Le(l, QStringLiteral("dados"), QStringLiteral("dominio"), QStringLiteral("DOMINIO"),
                       f.isEmpty() ? QString() : QStringLiteral("ID_FON in (") + f + QStringLiteral(")"));
    // This sort compares character codes, so a name starting with "Á" lands after those starting
    // with plain letters.
    r.sort();
    return r;
}

QStringList DominiosDaDivindade(const TLeitorListas &l, const QString &divindade, const QString &vFontes)
{
    // A blank name or an unset lookup gives 0, which skips the query and leads to the full list.
    const int id = divindade.trimmed().isEmpty() || !l.id ? 0 : l.id(QStringLiteral("divindade"), QStringLiteral("NOME"), divindade);
    QStringList r;
    if (id > 0)
        r = Le(l, QStringLiteral("dados"), QStringLiteral("divdom"), QStringLiteral("DOMINIO"),
               QStringLiteral("ID_DIV = 0") + QString::number(id));
    r.removeAll(QString());
    r.removeDuplicates();
    r.sort();
    // A deity that isn't found or has no domains on record offers every domain of the allowed
    // sources, so the choice isn't left empty.
    return r.isEmpty() ? TodosDominios(l, vFontes) : r;
}

QStringList ListaOrganizacoes(const TLeitorListas &l, const QString &vFontes, const QString &idCampanha)
{
    const QString f = Fontes(vFontes);
    QStringList r{QString()};
    for (const QString &c : Cenarios(l, vFontes)) {
        r << Titulo(l, c);
        const QString cond = kSemMecanica + (f.isEmpty() ? QString() : QStringLiteral(" and ID_FON in (") + f + QStringLiteral(")")) +
                             QStringLiteral(" and ID_CEN = 0") + c + QStringLiteral(" order by NOME");
        r << Le(l, QStringLiteral("dados"), QStringLiteral("listas"), QStringLiteral("NOME"), cond);
    }
    const QString cmp = IdTexto(idCampanha);
    // Only a valid campaign id adds the campaign's own organisations; otherwise the list ends with
    // those of the settings.
    if (cmp.isEmpty())
        return r;
    QString ids;
    for (const QString &o : Le(l, QStringLiteral("comum"), QStringLiteral("orgs"), QStringLiteral("ID_ORG"),
                               QStringLiteral("ID_CMP = 0") + cmp)) {
        const QString id = IdTexto(o);
        if (!id.isEmpty())
            ids = Uteis::ListInsertSorted(id, ids);
    }
    // Stopping here avoids an empty "in ()", which is invalid SQL, and a heading with nothing
    // under it.
    if (ids.isEmpty())
        return r;
    r << QString::fromUtf8(Personalizados);
    r << Le(l, QStringLiteral("comum"), QStringLiteral("listas"), QStringLiteral("NOME"),
            QStringLiteral("ID in (") + ids + QStringLiteral(") order by NOME"));
    return r;
}

QString ListaIds(const QStringList &ids)
{
    QString lista;
    for (const QString &i : ids) {
        bool ok = false;
        const qlonglong n = i.trimmed().toLongLong(&ok);
        // Unlike IdTexto, an unusable id is entered as 0 rather than dropped, so "x" still puts an
        // entry in the list.
        lista = Uteis::ListInsertSorted(QString::number(ok && n > 0 ? n : 0), lista);
    }
    return lista;
}

QString IdsOrganizacoes(const TLeitorListas &l, const QStringList &nomes)
{
    QStringList ids;
    // Without a lookup each name counts as 0, and ListaIds also turns any negative result into 0.
    for (const QString &n : nomes)
        ids << QString::number(l.id ? l.id(QStringLiteral("listas"), QStringLiteral("NOME"), n) : 0);
    return ListaIds(ids);
}

}
