/*
 * Draws the stock of a shop from the rules database, with dice supplied by the caller. Sorteia
 * takes one of two paths: inns and taverns get a fixed table of services, while a type with a
 * filter runs the query built by Consulta, and a returned row must pass a chance roll before it
 * gets a quantity. Taverns then receive ready meals and drinks on top. The filters and the
 * quantity caps come from one static table, looked up by the exact shop name. A database failure
 * ends the step it struck, and the rows gathered so far are kept.
 */
#include "SorteioEstoque.h"

#include "IBancoRegras.h"
#include "Numeros.h"
#include "Texto.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <exception>

namespace SorteioEstoque {

namespace {

QString U(const char *t) { return QString::fromUtf8(t); }

// Callers may pass a computed number of faces without checking it: zero or less, or an empty die
// function, adds 0 instead of calling the die.
int Rola(const TDado &dado, int faces) { return faces < 1 || !dado ? 0 : dado(faces); }

// A bare chain of "or" terms. Wherever it is joined to another condition it must stand in
// parentheses, since "and" binds tighter in SQL and would otherwise apply to the first term alone.
const char *const kArmas =
    "CLASSIFICACAO = 'Munição' or CLASSIFICACAO = 'Arma' or CLASSIFICACAO Like '%Armadura%' or CLASSIFICACAO = 'Escudo'";

struct TTipo {
    const char *nome;
    QString filtro;
    // The largest count Quantidade starts from before its final roll; the ids it multiplies by ten
    // go past it.
    int teto;  // 0: the magic shop's rule
};

const QList<TTipo> &Tipos()
{
    // Built once and kept for the life of the program, so the pointers Tipo hands out into this
    // list stay valid.
    static const QList<TTipo> t{
        {"Alfaiataria",
         U("coalesce(MUNDANO,0) = 1 and (SIMILAR = 'Roupa' or CLASSIFICACAO = 'Roupa' or SIMILAR = 'Calçado')"), 3},
        {"Armoaria (Mágicos e Mundanos)", U(kArmas), 50},
        {"Armoaria (Mágicos)", U("coalesce(MUNDANO,0) = 0 and (") + U(kArmas) + U(")"), 5},
        {"Armoaria (Mundanos)", U("coalesce(MUNDANO,0) = 1 and (") + U(kArmas) + U(")"), 150},
        {"Casa de Câmbio", U("CLASSIFICACAO = 'Bens de Troca' and (SIMILAR = 'Joia' or SIMILAR = 'Bens de Troca')"), 5},
        {"Empório",
         U("coalesce(MUNDANO,0) = 1 and (CLASSIFICACAO = 'Recipiente' or CLASSIFICACAO = 'Equipamento' or "
           "(CLASSIFICACAO = 'Montaria' and SIMILAR <> 'Animal'))"),
         50},
        {"Estábulo",
         U("coalesce(MUNDANO,0) = 1 and (CLASSIFICACAO = 'Animal' or CLASSIFICACAO = 'Montaria' or "
           "(CLASSIFICACAO = 'Transporte' and SIMILAR = 'Terra') or SIMILAR = 'Animal' or "
           "ID in (2020,2026,2104,3151,3152,3153,3154,3155,3156,3157))"),
         5},
        {"Imobiliária", U("coalesce(MUNDANO,0) = 1 and CLASSIFICACAO = 'Imóvel'"), 3},
        {"Joalheria", U("coalesce(MUNDANO,0) = 1 and (CLASSIFICACAO = 'Joia' or SIMILAR = 'Joia')"), 5},
        {"Loja de Componentes",
         U("CLASSIFICACAO = 'Componente' or CLASSIFICACAO = 'Recipiente' or CLASSIFICACAO = 'Foco Divino' or "
           "CLASSIFICACAO = 'Brinquedo'"),
         20},
        {"Loja de Itens Mágicos",
         U("coalesce(MUNDANO,0) = 0 and not Coalesce(DESCRICAO,'') like '%ARTEFATO%' and CLASSIFICACAO <> 'Alquímico'"),
         0},
        {"Loja de Alquimicos",
         U("coalesce(MUNDANO,0) = 0 and (CLASSIFICACAO = 'Alquímico' or CLASSIFICACAO = 'Veneno' or "
           "CLASSIFICACAO = 'Substância' or CLASSIFICACAO = 'Recipiente' or CLASSIFICACAO = 'Minério')"),
         20},
        {"Mercearia", U("coalesce(MUNDANO,0) = 1 and CLASSIFICACAO = 'Comida' or SIMILAR = 'Comida'"), 50},
        // Alchemical items are mundane goods too; the catalogue marks them MUNDANO 0 for the
        // alchemist's sake, so the general store names their class.
        {"Qualquer Item Mundano", U("coalesce(MUNDANO,0) = 1 or CLASSIFICACAO = 'Alquímico'"), 50},
    };
    return t;
}

// Compares the whole name, accents and capitals included. Inns and taverns are not in the table,
// so they give nullptr, as an unknown name does.
const TTipo *Tipo(const QString &nome)
{
    for (const TTipo &t : Tipos())
        if (nome == U(t.nome))
            return &t;
    return nullptr;
}

// Whole numbers of a comma list, as "?" markers with their values.
QString Marcas(const QString &lista, QVariantList &valores)
{
    // A marker and its value are added together or not at all, which keeps the "?" count equal to
    // the number of values. The ids 12 and 15 give "?,?" and append 12 and 15 to valores, behind
    // whatever it already holds.
    QStringList m;
    const QString limpa = Uteis::ListaInteiros(lista);
    for (const QString &id : limpa.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 v = id.toLongLong(&ok);
        if (!ok)
            continue;
        m << QStringLiteral("?");
        valores << QVariant::fromValue(v);
    }
    return m.join(QLatin1Char(','));
}

double Numero(const QString &texto, double padrao)
{
    bool ok = false;
    const double v = QString(texto).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok && std::isfinite(v) ? v : padrao;
}

void Liga(Sql::Comando &q, const QVariantList &valores)
{
    // Markers are numbered from 1, in list order. A double is bound as a double so that a limit
    // such as 2.5 keeps its fraction; the other values are whole numbers.
    int i = 1;
    for (const QVariant &v : valores) {
        if (v.typeId() == QMetaType::Double)
            q.bind(i++, v.toDouble());
        else
            q.bind(i++, v.toLongLong());
    }
}

}

int Quantos(const QString &de, const QString &ate, const TDado &dado)
{
    const int a = Uteis::InteiroOu(de, 1), b = Uteis::InteiroOu(ate, 1);
    // With "2" and "5" a die of three faces is added to 2. When the second field is not above the
    // first, nothing is rolled and the first stands, even if negative; Consulta and Sorteia later
    // raise such a count to 0.
    return b > a ? a + Rola(dado, b - a) : a;
}

// The empty answer is also a signal: Sorteia skips the catalogue query when it gets one.
QString FiltroTipo(const QString &tipoLoja)
{
    const TTipo *t = Tipo(tipoLoja);
    return t ? t->filtro : QString();
}

bool Hospedagem(const QString &tipoLoja)
{
    return tipoLoja == U("Taverna com Estalagem") || tipoLoja == U("Estalagem") || tipoLoja == U("Taverna");
}

// Needs a type that has a filter, for an empty one would leave "WHERE ()", which is not valid SQL.
// Values are bound by position, so a clause and its values must be added in the same order: limit,
// banned ids, sources, row count. The filter stands in parentheses because several of them are
// "or" chains.
TConsulta Consulta(const TPedido &p)
{
    TConsulta c;
    c.sql = QStringLiteral("SELECT ID,ITEM,VALOR,CLASSIFICACAO,CLASSE,ID_FON FROM item WHERE (") + FiltroTipo(p.tipoLoja)
            + QStringLiteral(") and not Coalesce(DESCRICAO,'') Like '%ARTEFATO%' and coalesce(SIMILAR,'') <> 'Futurista'"
                             // A customisable blank ("Varinha*") is priced when made, never stock.
                             " and not ITEM Like '%*%'");
    const double limite = Comercio::Valor(p.limite);
    if (limite > 0) {
        c.sql += QStringLiteral(" and VALOR < ?");
        c.valores << limite;
    }
    if (!p.amaldicoados)
        c.sql += QStringLiteral(" and CLASSIFICACAO <> 'Amaldiçoado'");
    // The comma between the two lists keeps the last weapon id from merging with the first item
    // id.
    const QString banidos = Marcas(p.banArmas + QLatin1Char(',') + p.banItens, c.valores);
    if (!banidos.isEmpty())
        c.sql += QStringLiteral(" and not ID in (") + banidos + QLatin1Char(')');
    // A campaign that allows every source keeps its list empty: no source clause then.
    const QString fontes = Marcas(p.fontes, c.valores);
    if (!fontes.isEmpty())
        c.sql += QStringLiteral(" and ID_FON in (") + fontes + QLatin1Char(')');
    c.sql += QStringLiteral(" order by RANDOM() limit ?");
    // Three rows are asked for per wanted item because the chance roll turns many away. The
    // product is made in 64 bits so that a large count does not overflow.
    c.valores << QVariant::fromValue(qint64(3) * std::max(0, p.n));
    return c;
}

// The comparisons are strict, so a price of exactly 50 falls in the band above 10. A "Comum"
// weapon at 60 with BASICO 1 gives 264 + 33 + 330 = 627 tenths, or 62.7; an item that is no weapon
// gets the BASICO share twice, 264 + 33 + 33 = 330, or 33.
double Chance(double preco, int basico, const QString &classificacao, const QString &classe)
{
    // In tenths, so a chance of 66 is 66 and never 65.999.
    int d = preco > 1000000 ? 33
            : preco > 100000 ? 66
            : preco > 50000  ? 99
            : preco > 10000  ? 132
            : preco > 1000   ? 165
            : preco > 500    ? 198
            : preco > 100    ? 231
            : preco > 50     ? 264
            : preco > 10     ? 297
                             : 330;
    d += 33 * basico;
    if (classificacao != QLatin1String("Arma"))
        d += 33 * basico;
    else if (classe == QLatin1String("Comum"))
        d += 330;
    else if (classe == QLatin1String("Simples"))
        d += 264;
    return d / 10.0;
}

int Quantidade(const QString &tipoLoja, double limite, double preco, qint64 id, const TDado &dado)
{
    // True for zero and for NaN. A negative limit is left as it is, and its negative ratio is
    // raised to 1 by the clamps below.
    if (!(limite > 0) && !(limite < 0))
        limite = 1000;
    // A free item counts as 1, so the limit is never divided by zero.
    const double p = preco > 0 ? preco : 1;
    const double razao = std::floor(limite / p);
    // The ratio is bounded while still a double, because converting one outside the integer's
    // range is undefined. It also leaves room for the doubling and the tenfold step below.
    qint64 v = razao > 1e9 ? qint64(1e9) : razao < -1e9 ? qint64(-1e9) : qint64(razao);
    const TTipo *t = Tipo(tipoLoja);
    if (t && t->teto == 0) {
        // Under 1000 the magic shop doubles the ratio and holds it between 1 and 3: a limit of
        // 1000 and a price of 600 give 1, doubled to 2. Dearer items ignore the limit, with 2
        // below 10000 and 1 from there on.
        if (p < 1000)
            v = std::clamp<qint64>(2 * v, 1, 3);
        else
            v = p < 10000 ? 2 : 1;
    } else {
        // A "Mercearia" with a limit of 1000 and a price of 5 gets a ratio of 200, cut to its cap
        // of 50. A type outside the table uses 50 too.
        v = std::clamp<qint64>(v, 1, t ? t->teto : 50);
    }
    // Applied after the cap, so 50 becomes 500 for these ids.
    if (id >= 3395 && id <= 3401)
        v *= 10;
    const int vi = int(v);
    // A tenth is certain and the die spreads the rest: 50 gives 5 plus a die of 45 faces.
    return std::max(1, vi / 10) + Rola(dado, vi - vi / 10);
}

QList<TItem> Servicos(const QString &tipoLoja, Comercio::TQualidade qualidade, bool cidadeGrande, const TDado &dado)
{
    using Q = Comercio::TQualidade;
    const bool quarto = tipoLoja == U("Taverna com Estalagem") || tipoLoja == U("Estalagem");
    const bool refeicao = tipoLoja == U("Taverna com Estalagem") || tipoLoja == U("Taverna");
    QList<TItem> r;
    if (!quarto && !refeicao)
        return r;
    const auto farto = [&dado] { return 30 + Rola(dado, 70); };
    const QString servico = QStringLiteral("Serviço"), comida = QStringLiteral("Comida");
    switch (qualidade) {
    case Q::Pobre:
        // The poor room has a rolled number of places only in a house without meals; one that also
        // serves meals gets the fixed 9999.
        if (quarto)
            r << TItem{U("Acomodação em Alojamento Pobre"), refeicao ? 9999 : farto(), QStringLiteral("1009"), 0.2,
                       servico};
        if (refeicao)
            r << TItem{U("Refeição Pobre"), farto(), QStringLiteral("2948"), 0.1, comida};
        if (cidadeGrande)
            r << TItem{U("Meretriz Vulgar"), 999, QStringLiteral("3336"), 1, servico};
        break;
    case Q::Padrao:
        if (quarto)
            r << TItem{U("Acomodação em Alojamento Padrão"), 9999, QStringLiteral("1008"), 0.5, servico};
        if (refeicao)
            r << TItem{U("Refeição Padrão"), 9999, QStringLiteral("2947"), 0.3, comida};
        if (cidadeGrande)
            r << TItem{U("Meretriz Comum"), 999, QStringLiteral("3335"), 2, servico};
        break;
    case Q::Boa:
        if (quarto)
            r << TItem{U("Acomodação em Alojamento Boa"), 9999, QStringLiteral("1007"), 2, servico};
        if (refeicao)
            r << TItem{U("Refeição Boa"), 9999, QStringLiteral("2946"), 0.5, comida};
        // Needs both rooms and meals, so of the three house types only "Taverna com Estalagem"
        // offers it.
        if (quarto && refeicao)
            r << TItem{U("Execução Artistica de Música ou Dança Boa"), 9999, QStringLiteral("3384"), 1, servico};
        if (cidadeGrande) {
            r << TItem{U("Meretriz de Luxo"), 999, QStringLiteral("3333"), 20, servico};
            r << TItem{U("Meretriz Bonita"), 999, QStringLiteral("3334"), 5, servico};
        }
        break;
    case Q::Nenhuma:
        break;
    }
    return r;
}

QList<TItem> Sorteia(const TPedido &p, IBancoRegras &banco, const TDado &dado)
{
    QList<TItem> r;
    int n = std::max(0, p.n);
    // n counts down as rows are taken, so the requested number is kept here for the tavern's meals
    // and drinks.
    const int cheio = n;
    if (Hospedagem(p.tipoLoja)) {
        r << Servicos(p.tipoLoja, p.qualidade, p.cidadeGrande, dado);
    } else if (!FiltroTipo(p.tipoLoja).isEmpty() && n > 0) {
        try {
            const TConsulta c = Consulta(p);
            Sql::Comando q = banco.Prepara(c.sql);
            Liga(q, c.valores);
            // BASICO by source id, so that a source shared by many rows is read once. A source
            // that cannot be read is stored as 0 and is not asked for again during this draw.
            QHash<qint64, int> basicos;
            const double limite = Numero(p.limite, 1000);
            while (q.step()) {
                const double preco = Numero(q.texto(2), 1);
                const qint64 fonte = q.inteiro(5);
                if (!basicos.contains(fonte)) {
                    int b = 0;
                    try {
                        Sql::Comando f = banco.Prepara(QStringLiteral("SELECT BASICO FROM fonte WHERE ID = ?"));
                        f.bind(1, fonte);
                        if (f.step())
                            b = Uteis::InteiroOu(f.texto(0), 0);
                    } catch (const std::exception &) {
                    }
                    basicos.insert(fonte, b);
                }
                const QString classificacao = q.texto(3);
                const double chance = Chance(preco, basicos.value(fonte), classificacao, q.texto(4));
                // The roll comes first in the condition, so a die is thrown for each row even
                // after the wanted number is reached; swapping the two tests would change the
                // sequence of dice. The comparison is strict: a chance of 33 accepts a roll of 32
                // and refuses 33.
                if (!(chance > Rola(dado, 100) && n > 0))
                    continue;
                --n;
                const qint64 id = q.inteiro(0);
                r << TItem{q.texto(1), Quantidade(p.tipoLoja, limite, preco, id, dado), QString::number(id), preco,
                           classificacao};
            }
        } catch (const std::exception &) {
            // No catalogue: the shop stays as far as it got.
        }
    }
    // Tests for part of the name, so it covers "Taverna com Estalagem" as well as "Taverna".
    if (p.tipoLoja.contains(QLatin1String("Taverna")) && cheio > 0) {
        // The two kinds are separate queries with their own guard, so a failure in one leaves the
        // other. Each may bring the full number: a count of 4 adds up to 8 rows.
        for (const char *similar : {"Pronto", "Bebida"}) {
            try {
                Sql::Comando q = banco.Prepara(
                    QStringLiteral("SELECT ID,ITEM,VALOR,CLASSIFICACAO FROM item WHERE SIMILAR = ? order by RANDOM() limit ?"));
                q.bind(1, U(similar));
                q.bind(2, cheio);
                while (q.step())
                    r << TItem{q.texto(1), 5 + Rola(dado, 95), QString::number(q.inteiro(0)), Numero(q.texto(2), 0),
                               q.texto(3)};
            } catch (const std::exception &) {
            }
        }
    }
    return r;
}

}
