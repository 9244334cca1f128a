/*
 * Writes the SQL fragments that item filters and picking requests carry, and forwards opening
 * requests to whichever opener is installed. A TComparacao renders one comparison, TFiltroItem
 * joins comparisons into groups ready to be appended after an existing condition, and
 * TPedidoEscolha renders its lists of ids. Column names are checked when a comparison is created,
 * so rendering can insert them as they are. Ler, Navegar and Escolher look the opener up on each
 * call through one shared pointer, so DefinirAbridor takes effect from the next call on.
 */
#include "AberturaDescricao.h"

#include "Texto.h"

#include <QRegularExpression>
#include <cmath>
#include <stdexcept>

namespace Descricoes {

namespace {

// Column names come from the program, but a slip must not become SQL.
QString ColunaValida(const QString &coluna)
{
    // One letter or underscore, then letters, digits or underscores: "VALOR" passes, while an
    // empty name, "A B" or a qualified "item.ID" throws std::invalid_argument.
    static const QRegularExpression nome(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!nome.match(coluna).hasMatch())
        throw std::invalid_argument("coluna inválida no filtro de itens");
    return coluna;
}

QString TextoOperador(TComparacao::Operador op)
{
    switch (op) {
    case TComparacao::Igual: return QStringLiteral("=");
    case TComparacao::Diferente: return QStringLiteral("<>");
    case TComparacao::Como: return QStringLiteral("like");
    case TComparacao::NaoComo: return QStringLiteral("not like");
    case TComparacao::Maior: return QStringLiteral(">");
    case TComparacao::Menor: return QStringLiteral("<");
    case TComparacao::MaiorIgual: return QStringLiteral(">=");
    case TComparacao::MenorIgual: return QStringLiteral("<=");
    }
    // Reached only by a value outside the enumeration, since each operator returns inside the
    // switch.
    return QStringLiteral("=");
}

QString Numeros(const QList<qint64> &ids)
{
    QStringList l;
    for (qint64 id : ids)
        l << QString::number(id);
    return l.join(QLatin1Char(','));
}

// Returns a reference to the pointer itself, so DefinirAbridor can assign through it. The opener
// is not owned here: whoever installs it must keep it alive until another one or nullptr takes its
// place.
IAbridorDescricao *&instalado()
{
    static IAbridorDescricao *a = nullptr;
    return a;
}

}

TComparacao TComparacao::Texto(const QString &coluna, Operador op, const QString &valor)
{
    TComparacao c;
    c.m_coluna = ColunaValida(coluna);
    c.m_op = op;
    c.m_texto = valor;
    return c;
}

TComparacao TComparacao::Inteiro(const QString &coluna, Operador op, qint64 valor)
{
    TComparacao c;
    c.m_coluna = ColunaValida(coluna);
    c.m_op = op;
    c.m_inteiro = true;
    c.m_numero = valor;
    return c;
}

TComparacao TComparacao::Decimal(const QString &coluna, Operador op, double valor)
{
    TComparacao c;
    c.m_coluna = ColunaValida(coluna);
    c.m_op = op;
    // Set although the value has decimals: the flag makes ValorTexto() empty, so a price is not
    // taken for an item class.
    c.m_inteiro = true;
    // The text starts with the column name because Sql() relies on that to put Coalesce in front.
    // 799.999 is rounded to "800.00", and an infinity or NaN would otherwise be written as a word.
    c.m_sql = c.m_coluna + QLatin1Char(' ') + TextoOperador(op) + QLatin1Char(' ') +
              QString::number(std::isfinite(valor) ? valor : 0.0, 'f', 2);
    return c;
}

TComparacao TComparacao::Lista(const QString &coluna, const QList<qint64> &valores)
{
    TComparacao c;
    c.m_coluna = ColunaValida(coluna);
    c.m_inteiro = true;
    // "in ()" is not valid SQL, hence the false condition for an empty list.
    c.m_sql = valores.isEmpty() ? QStringLiteral("0 = 1") : c.m_coluna + QStringLiteral(" in (") + Numeros(valores) + ')';
    return c;
}

TComparacao TComparacao::Todos(const QList<TComparacao> &partes)
{
    TComparacao c;
    // Starts as "no text found"; the first part with a text value clears it, and later parts no
    // longer change m_texto.
    c.m_inteiro = true;
    QStringList sql;
    for (const TComparacao &p : partes) {
        sql << p.Sql();
        // The first text compared names the class, as in a plain comparison.
        if (c.m_inteiro && !p.ValorTexto().isEmpty()) {
            c.m_inteiro = false;
            c.m_texto = p.ValorTexto();
        }
    }
    // With no parts the result is a true condition, which leaves the surrounding "and" unchanged.
    // The parentheses keep the parts together when the compound stands in an "or" group.
    c.m_sql = sql.isEmpty() ? QStringLiteral("1 = 1") : QLatin1Char('(') + sql.join(QStringLiteral(" and ")) + ')';
    return c;
}

TComparacao TComparacao::Coalescido(const QString &padrao) const
{
    TComparacao c = *this;
    // Works on a copy, so the comparison it is called on keeps its plain column.
    c.m_padrao = Uteis::QuotedStr(padrao);
    return c;
}

TComparacao TComparacao::Coalescido(qint64 padrao) const
{
    TComparacao c = *this;
    c.m_padrao = QString::number(padrao);
    return c;
}

QString TComparacao::Sql() const
{
    // Decimal "VALOR < 800.00" with default 0 becomes "Coalesce(VALOR,0) < 800.00", and a list is
    // treated alike. "0 = 1" does not start with a column name and a compound has no column, so
    // both come out unchanged.
    if (m_sql && m_padrao && !m_coluna.isEmpty() && m_sql->startsWith(m_coluna))
        // Coalesce in front of a decimal comparison's column.
        return QStringLiteral("Coalesce(%1,%2)").arg(m_coluna, *m_padrao) + m_sql->mid(m_coluna.size());
    if (m_sql)
        return *m_sql;
    const QString lado = m_padrao ? QStringLiteral("Coalesce(%1,%2)").arg(m_coluna, *m_padrao) : m_coluna;
    const QString valor = m_inteiro ? QString::number(m_numero) : Uteis::QuotedStr(m_texto);
    return lado + QLatin1Char(' ') + TextoOperador(m_op) + QLatin1Char(' ') + valor;
}

TFiltroItem &TFiltroItem::Ou(const QList<TComparacao> &grupo)
{
    // Empty groups are dropped here, which is what lets Sql() take partes.first() and never write
    // "()".
    if (!grupo.isEmpty())
        m_grupos << grupo;
    return *this;
}

QString TFiltroItem::Sql() const
{
    QString r;
    for (const QList<TComparacao> &g : m_grupos) {
        QStringList partes;
        for (const TComparacao &c : g)
            partes << c.Sql();
        // A group of several needs its parentheses because "and" binds tighter than "or" in SQL.
        r += g.size() == 1 ? QStringLiteral(" and ") + partes.first()
                           : QStringLiteral(" and (") + partes.join(QStringLiteral(" or ")) + QLatin1Char(')');
    }
    if (m_ids.size() == 1)
        r += QStringLiteral(" or ID = ") + QString::number(m_ids.first());
    else if (!m_ids.isEmpty())
        r += QStringLiteral(" or ID in (") + Numeros(m_ids) + QLatin1Char(')');
    return r;
}

TFiltroItem &TFiltroItem::OuIds(const QList<qint64> &ids)
{
    // Repeated calls accumulate; the ids keep their order and duplicates.
    m_ids << ids;
    return *this;
}

QString TFiltroItem::ClasseCitada() const
{
    if (m_semClasse)
        return QString();
    // Groups are scanned in the order they were added; numbers, decimals and lists give an empty
    // ValorTexto() and are passed over.
    for (const QList<TComparacao> &g : m_grupos)
        for (const TComparacao &c : g)
            if (!c.ValorTexto().isEmpty())
                return c.ValorTexto();
    return QString();
}

QString TPedidoEscolha::CondicaoTalentos() const
{
    if (!LevelFeatFilter)
        return QString();
    // An allowed list that is present but empty must hide every feat, unlike an absent one, which
    // adds no condition.
    if (LevelFeatFilter->isEmpty())
        return QStringLiteral(" and 0 = 1");
    return QStringLiteral(" and ID in (") + Numeros(*LevelFeatFilter) + QLatin1Char(')');
}

QString TPedidoEscolha::ListaClasses() const
{
    return Numeros(LevelClassList);
}

IAbridorDescricao *Abridor()
{
    return instalado();
}

void DefinirAbridor(IAbridorDescricao *abridor)
{
    instalado() = abridor;
}

void Ler(QObject *chamador, const QString &id, const QString &nome, int tipo, bool soLeitura)
{
    if (IAbridorDescricao *a = Abridor())
        a->Ler(chamador, id, nome, tipo, soLeitura);
}

void Navegar(QObject *chamador)
{
    if (IAbridorDescricao *a = Abridor())
        a->Navegar(chamador);
}

void Escolher(QObject *chamador, const TPedidoEscolha &pedido)
{
    if (IAbridorDescricao *a = Abridor())
        a->Escolher(chamador, pedido);
}

}
