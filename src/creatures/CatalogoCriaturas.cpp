/*
 * Turns the catalogue filters into one SELECT and runs it. ConsultaCatalogo adds a condition with
 * "?" marks for each filter in use and appends the values in the same order, so filter text stays
 * out of the SQL itself. Lists of ids that live in other tables come through the functions in
 * TOrigensCatalogo, which OrigensDoBanco fills with database queries. ListaCatalogo then binds the
 * values by position and reads the rows. A new condition must add its marks and its values
 * together.
 */
#include "CatalogoCriaturas.h"

#include "IBancoRegras.h"
#include "Texto.h"

#include <QSet>
#include <algorithm>
#include <optional>

namespace Bestiario {

namespace {

// The entry's whole number; nothing for a text that is not one.
std::optional<qint64> numero(const QString &texto)
{
    bool ok = false;
    const qint64 n = texto.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

// For 3 this gives "?,?,?". Callers rule out 0 beforehand, so no empty IN list is written.
QString marcas(qsizetype n)
{
    QStringList m;
    for (qsizetype i = 0; i < n; ++i)
        m << QStringLiteral("?");
    return m.join(QLatin1Char(','));
}

}

TConsultaCatalogo ConsultaCatalogo(const TFiltrosCatalogo &f, const TOrigensCatalogo &origens)
{
    TConsultaCatalogo c;
    // A condition that is always present lets each filter start with " and " without checking
    // whether it is the first.
    QString w = QStringLiteral("ID > 0");
    auto igual = [&](const char *coluna, const QString &valor) {
        if (valor.isEmpty())
            return;
        w += QStringLiteral(" and ") + QLatin1String(coluna) + QStringLiteral(" = ?");
        c.valores << valor;
    };
    auto contem = [&](const char *coluna, const QString &padrao) {
        w += QStringLiteral(" and ") + QLatin1String(coluna) + QStringLiteral(" Like (?)");
        c.valores << padrao;
    };
    // Taken by value because the list is sorted and stripped of repeats here: 7, 3, 7 becomes "ID
    // in (?,?)" with 3 and 7. An empty list means no creature can match, so the query is marked as
    // having no rows.
    auto lista = [&](QList<qint64> ids) {
        std::sort(ids.begin(), ids.end());
        ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
        if (ids.isEmpty()) {
            c.semLinhas = true;
            return;
        }
        w += QStringLiteral(" and ID in (") + marcas(ids.size()) + QLatin1Char(')');
        for (qint64 id : ids)
            c.valores << id;
    };
    // A lower bound from its second entry on (nothing is below 1), "51+" counting 51; an
    // upper bound from its first entry, "51+" meaning no bound.
    auto minimo = [&](const char *coluna, const QString &entrada) {
        const QString t = entrada == QLatin1String("51+") ? QStringLiteral("51") : entrada;
        const auto n = numero(t);
        if (!n || *n < 2)
            return;
        // A missing value counts as 0 and so fails any lower bound, which is at least 2.
        w += QStringLiteral(" and Coalesce(") + QLatin1String(coluna) + QStringLiteral(",0) >= ?");
        c.valores << *n;
    };
    auto maximo = [&](const char *coluna, const QString &entrada) {
        const auto n = numero(entrada);
        if (!n)
            return;
        // Without Coalesce, a NULL column would make the comparison NULL and drop the row; as 0 it
        // passes a bound of 0 or more.
        w += QStringLiteral(" and Coalesce(") + QLatin1String(coluna) + QStringLiteral(",0) <= ?");
        c.valores << *n;
    };

    igual("TIPO", f.tipo);
    // This subtype is cut before its typographic apostrophe, so the match does not depend on how a
    // row writes that character.
    if (!f.subtipo.isEmpty())
        contem("SUBTIPO", f.subtipo == QStringLiteral("Tanar’ri") ? QStringLiteral("%Tanar%")
                                                                  : QLatin1Char('%') + f.subtipo + QLatin1Char('%'));
    igual("RACIAL", f.grupo);
    igual("TAMANHO", f.tamanho);
    minimo("QTD_DV", f.dvDe);
    maximo("QTD_DV", f.dvAte);
    minimo("ND", f.ndDe);
    maximo("ND", f.ndAte);
    igual("TENDENCIA1", f.tendencia1);
    igual("TENDENCIA2", f.tendencia2);
    // A source function that was not set counts as an empty list, which leaves the query without
    // rows.
    if (!f.plano.isEmpty())
        lista(origens.criaturasDoPlano ? origens.criaturasDoPlano(f.plano) : QList<qint64>());
    if (!f.ambiente.isEmpty())
        contem("AMBIENTE", QLatin1Char('%') + f.ambiente + QLatin1Char('%'));
    if (!f.clima.isEmpty())
        contem("CLIMA", QLatin1Char('%') + f.clima + QLatin1Char('%'));
    // The order is the numbering of f.movimento, starting at 1: 5 picks "DESL_ESCALA > 0".
    // Reordering the entries changes what a choice means.
    static const char *const movimentos[] = {"BIPEDE = 'I'",    "BIPEDE = 'B'",      "BIPEDE = 'Q'",    "BIPEDE = 'R'",
                                             "DESL_ESCALA > 0", "DESL_ESCAVA > 0", "DESL_NADO > 0", "DESL_VOO > 0"};
    if (f.movimento >= 1 && f.movimento <= 8)
        w += QStringLiteral(" and ") + QLatin1String(movimentos[f.movimento - 1]);
    if (!f.rdTipo.isEmpty()) {
        // The catalogue keeps the type in lower case, some after a blank, and writes the
        // dash of "/-" as "–".
        const QString v = f.rdTipo.trimmed().toLower();
        QString traco = v;
        traco.replace(QLatin1Char('-'), QChar(0x2013));
        // Both spellings are bound: "-" looks for "-" and "–". A type without a dash is bound
        // twice, which changes nothing.
        w += QStringLiteral(" and trim(RD_TIPO) in (?,?)");
        c.valores << v << traco;
    }
    if (f.rm)
        w += QStringLiteral(" and RM > 0");
    if (f.hsm)
        lista(origens.criaturasComHsm ? origens.criaturasComHsm() : QList<qint64>());
    if (f.classePersonagem)
        w += QStringLiteral(" and PROG_CLAS = 1");
    if (f.fontesSelecionadas) {
        // The list comes from the campaign document: only its whole numbers count.
        const QString fontes = Uteis::ListaInteiros(origens.fontesCampanha);
        // With no usable source id the filter is left out and the whole catalogue stays, unlike
        // the id lists above, where empty means no rows.
        if (!fontes.isEmpty()) {
            const QStringList ids = fontes.split(QLatin1Char(','));
            w += QStringLiteral(" and ID_FON in (") + marcas(ids.size()) + QLatin1Char(')');
            // The conversion cannot fail, as ListaInteiros wrote these numbers itself. Storing
            // them as numbers makes ListaCatalogo bind them as integers.
            for (const QString &id : ids)
                c.valores << id.toLongLong();
        }
    }
    if (!f.contendo.trimmed().isEmpty()) {
        // Three forms are searched: "DRAGÃO" gives "%DRAGÃO%", "%dragao%" and "%Dragão%".
        const QString t = QLatin1Char('%') + f.contendo + QLatin1Char('%');
        const QString s = QLatin1Char('%') + Uteis::StripAccents(f.contendo.toLower()) + QLatin1Char('%');
        const QString p = QLatin1Char('%') + Uteis::ProperCase(f.contendo) + QLatin1Char('%');
        w += QStringLiteral(" and (DESCRICAO Like (?) or BUSCA Like (?) or RACIAL Like (?) or DESCRICAO Like (?)"
                            " or BUSCA Like (?) or RACIAL Like (?))");
        // Six values for the six marks above, in column order: the unaccented form goes to the
        // first BUSCA, the typed form to its two neighbours, and the capitalised form to the last
        // three.
        c.valores << t << s << t << p << p << p;
    }
    c.sql = QStringLiteral("SELECT ID, MONSTRO FROM monstro WHERE ") + w + QStringLiteral(" order by BUSCA");
    return c;
}

QList<TLinhaCatalogo> ListaCatalogo(const TConsultaCatalogo &consulta)
{
    QList<TLinhaCatalogo> linhas;
    // Returns before touching the database, since an id filter has already ruled out every
    // creature.
    if (consulta.semLinhas)
        return linhas;
    Sql::Comando q = Regras::Banco().Prepara(consulta.sql);
    // Parameters are numbered from 1. The stored type decides the binding, so ids and bounds reach
    // the database as integers and the rest as text.
    int i = 1;
    for (const QVariant &v : consulta.valores) {
        if (v.typeId() == QMetaType::QString)
            q.bind(i++, v.toString());
        else
            q.bind(i++, v.toLongLong());
    }
    while (q.step())
        linhas.append({q.texto(0).toLongLong(), q.texto(1)});
    return linhas;
}

TOrigensCatalogo OrigensDoBanco(const QString &fontesCampanha)
{
    TOrigensCatalogo o;
    o.fontesCampanha = fontesCampanha;
    auto ids = [](const QString &sql, const QString &valor) {
        QList<qint64> r;
        Sql::Comando q = Regras::Banco().Prepara(sql);
        // A null text means the statement has no "?" to fill; an empty but non-null one would
        // still be bound.
        if (!valor.isNull())
            q.bind(1, valor);
        while (q.step())
            r << q.texto(0).toLongLong();
        return r;
    };
    // The helper is captured by copy because these functions outlive this call. The query runs
    // when the filter asks for it, and a plane name that is not found yields no ids.
    o.criaturasDoPlano = [ids](const QString &plano) {
        return ids(QStringLiteral("SELECT ID_MON FROM monstro_pln WHERE ID_PLN = (SELECT ID FROM planos WHERE PLANO = ?)"),
                   plano);
    };
    o.criaturasComHsm = [ids]() {
        return ids(QStringLiteral("SELECT distinct(ID_MON) ID_MON FROM hsm WHERE ID_MON > 0"), QString());
    };
    return o;
}

}
