/*
 * Prices the spells of a class and circle as potions, scrolls and castings, and turns what was
 * ordered into item lines. Lista reads the class's spells, drops the banned ones, filters by
 * source and attaches the result of Precos to each. Linhas takes those offers back with their
 * quantities and adds the item id, kind and code, and Resumo counts the lines. Database failures
 * give defaults or empty lists instead of exceptions.
 */
#include "OfertasMagia.h"

#include "EscritaCodigo.h"
#include "IBancoRegras.h"
#include "Numeros.h"
#include "Texto.h"

#include <QSet>
#include <algorithm>
#include <cmath>
#include <exception>

namespace OfertasMagia {

namespace {

// Accepts a decimal comma or point; text that is no finite number counts as 0, so an empty cost
// column adds nothing to a price.
double Numero(const QString &texto)
{
    bool ok = false;
    const double v = QString(texto).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0;
}

QString Preco(double v) { return Uteis::FormatDecimal(QString(), QStringLiteral("V"), v); }

QList<qint64> Inteiros(const QString &lista)
{
    QList<qint64> r;
    for (const QString &p : Uteis::ListaInteiros(lista).split(QLatin1Char(','), Qt::SkipEmptyParts))
        r << p.toLongLong();
    return r;
}

// Placeholders for an IN list: 3 gives "?,?,?".
QString Marcas(qsizetype n)
{
    QStringList m;
    for (qsizetype i = 0; i < n; ++i)
        m << QStringLiteral("?");
    return m.join(QLatin1Char(','));
}

}

// Circle 0 counts as half a circle, since a factor of 0 would leave only the extra costs in the
// price.
double Circulo(int nv) { return nv == 0 ? 0.5 : nv; }

TPrecos Precos(int nv, int nc, double custoPO, double custoXP, const QString &alcance, const QString &filtro)
{
    // An experience cost adds 5 gp a point to the market price, and no potion holds a spell
    // above the 3rd circle.
    const double c = Circulo(nv), extra = custoXP * 5 + custoPO;
    TPrecos p;
    const bool pocao = nv <= 3 && alcance != QLatin1String("Pessoal") &&
                       (filtro == QLatin1String("Buff") || filtro == QLatin1String("Cura"));
    // The extra cost is added once, after the multiplication. Circle 3 with nc 5 and no extra
    // gives 750 for the potion, 375 for the scroll and 150 for the casting; 100 experience points
    // add 500 to each.
    p.pocao = pocao ? Preco(c * nc * 50 + extra) : QStringLiteral("*");
    p.pergaminho = Preco(c * nc * 25 + extra);
    p.conjuracao = Preco(c * nc * 10 + extra);
    return p;
}

int NivelMinimo(IBancoRegras &banco, qint64 idClasse, int nv)
{
    // The circle becomes part of a column name, which cannot be bound, so only 0 to 9 go further.
    if (nv < 0 || nv > 9)
        return 1;
    try {
        // The column of the circle's spells per day; the circle is a digit the program checked.
        Sql::Comando q = banco.Prepara(QStringLiteral("SELECT NIVEL FROM classe_niv WHERE coalesce(MD%1,'') <> '' and "
                                                      "ID_CLA = ? ORDER BY NIVEL")
                                           .arg(nv));
        // Rows come by rising NIVEL, so the first one is the lowest level with a filled column.
        // Without such a row the answer is 1.
        q.bind(1, idClasse);
        if (q.step())
            return std::max(1, int(q.inteiro(0)));
    } catch (const std::exception &) {
    }
    return 1;
}

QStringList Niveis(int minimo)
{
    QStringList l;
    // Clamping keeps the list from ever being empty: 5 gives "5" to "20", and 25 gives just "20".
    for (int n = std::clamp(minimo, 1, 20); n <= 20; ++n)
        l << QString::number(n);
    return l;
}

QStringList Classes(IBancoRegras &banco)
{
    // Added before the query, so this choice is there even when the database fails.
    QStringList r{QStringLiteral("Todas")};
    try {
        Sql::Comando q = banco.Prepara(QStringLiteral(
            "SELECT CLASSE FROM classe c WHERE EXISTS (SELECT 1 FROM magias_cla m WHERE m.ID_CLA = c.ID) ORDER BY CLASSE"));
        while (q.step())
            r << q.texto(0);
    } catch (const std::exception &) {
    }
    return r;
}

qint64 IdClasse(IBancoRegras &banco, const QString &classe)
{
    try {
        Sql::Comando q = banco.Prepara(QStringLiteral("SELECT ID FROM classe WHERE CLASSE = ?"));
        q.bind(1, classe);
        if (q.step())
            return q.inteiro(0);
    } catch (const std::exception &) {
    }
    return 0;
}

// Works in two queries: the first collects the ids of the class and circle, the second reads those
// spells by name. nc only enters the prices and filters nothing.
QList<TOferta> Lista(IBancoRegras &banco, qint64 idClasse, int nv, int nc, const QString &fontes, const QString &banidas)
{
    QList<TOferta> r;
    try {
        Sql::Comando q = banco.Prepara(QStringLiteral("SELECT ID_MAG FROM magias_cla WHERE ID_CLA = ? and NIVEL = ?"));
        // Class 8 has no lookup of its own here: it gets the spells listed for class 5.
        q.bind(1, idClasse == 8 ? qint64(5) : idClasse);
        q.bind(2, nv);
        const QList<qint64> ban = Inteiros(banidas);
        QList<qint64> ids;
        while (q.step()) {
            const qint64 id = q.inteiro(0);
            // A spell listed twice for the class is offered once.
            if (!ban.contains(id) && !ids.contains(id))
                ids << id;
        }
        std::sort(ids.begin(), ids.end());
        // Without ids the IN list would have no placeholders, so the second query is not run.
        if (ids.isEmpty())
            return r;
        const QList<qint64> fon = Inteiros(fontes);
        // A campaign that allows every source keeps its list empty.
        QString sql = QStringLiteral("SELECT ID,MAGIA,CUSTO_PO,COMP_XP,ALCANCE,FILTRO FROM magias WHERE ID in (") +
                      Marcas(ids.size()) + QLatin1Char(')');
        if (!fon.isEmpty())
            sql += QStringLiteral(" and ID_FON in (") + Marcas(fon.size()) + QLatin1Char(')');
        sql += QStringLiteral(" order by MAGIA");
        Sql::Comando m = banco.Prepara(sql);
        // Parameters are numbered as the placeholders appear, ids first and sources after: 3 ids
        // and 2 sources take 1 to 3 and 4 to 5. An empty source list adds neither placeholders nor
        // values.
        int i = 1;
        for (qint64 id : ids + fon)
            m.bind(i++, id);
        while (m.step())
            r << TOferta{QString::number(m.inteiro(0)), m.texto(1),
                         Precos(nv, nc, Numero(m.texto(2)), Numero(m.texto(3)), m.texto(4), m.texto(5))};
    } catch (const std::exception &) {
        // A failure midway drops the offers already read, so the caller gets the whole list or
        // nothing.
        r.clear();
    }
    return r;
}

QString Codigo(const QString &idMagia, int nc, qint64 idClasse)
{
    Preco::TCodigoUmaMagia c;
    c.magia.idMagia = int(idMagia.toLongLong());
    // The level in the code is nc, the same one that multiplies the price, not the circle of the
    // spell.
    c.magia.nivel = nc;
    c.magia.idClasse = int(idClasse);
    return Preco::EscrevePergaminho(c);
}

// Each order yields up to three lines, in the order potion, scroll, casting, and a quantity of 0
// or less yields none. The lines of one spell share the same code and differ in item id, kind and
// price.
QList<TLinha> Linhas(const QList<TPedido> &pedidos, int nc, qint64 idClasse)
{
    QList<TLinha> r;
    for (const TPedido &p : pedidos) {
        const QString codigo = Codigo(p.oferta.id, nc, idClasse);
        const TPrecos &pr = p.oferta.precos;
        // A "*" potion has no price: no potion, whatever was ordered.
        if (p.pocoes > 0 && Numero(Uteis::DigitsOnly(pr.pocao)) > 0)
            r << TLinha{QStringLiteral("Poção de ") + p.oferta.nome, QStringLiteral("74"), Numero(pr.pocao),
                        QStringLiteral("Poção Mágica"), codigo, p.pocoes};
        if (p.pergaminhos > 0)
            r << TLinha{QStringLiteral("Pergaminho de ") + p.oferta.nome, QStringLiteral("2796"), Numero(pr.pergaminho),
                        QStringLiteral("Mágico"), codigo, p.pergaminhos};
        if (p.conjuracoes > 0)
            r << TLinha{QStringLiteral("Conjuração de ") + p.oferta.nome, QStringLiteral("1908"), Numero(pr.conjuracao),
                        QStringLiteral("Serviço"), codigo, p.conjuracoes};
    }
    return r;
}

QString Resumo(const QList<TLinha> &linhas)
{
    int p = 0, g = 0, c = 0;
    // Counts lines, not quantities: five potions of one spell add 1. An id other than the potion's
    // or the scroll's counts as a casting.
    for (const TLinha &l : linhas)
        (l.idItem == QLatin1String("74") ? p : l.idItem == QLatin1String("2796") ? g : c)++;
    QString r;
    if (p > 0)
        r = QString::number(p) + QStringLiteral(" Poções");
    // The separator depends on what is already written, so a missing kind leaves no stray comma:
    // "2 Poções, 1 Pergaminhos e 3 Conjurações", or just "3 Conjurações".
    if (g > 0)
        r += (r.isEmpty() ? QString() : QStringLiteral(", ")) + QString::number(g) + QStringLiteral(" Pergaminhos");
    if (c > 0)
        r += (r.isEmpty() ? QString() : QStringLiteral(" e ")) + QString::number(c) + QStringLiteral(" Conjurações");
    return r;
}

}
