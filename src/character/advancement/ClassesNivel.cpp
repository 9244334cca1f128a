/*
 * Rewrites the level grid when a class is applied or a level is removed, and answers which class
 * names and ids may be chosen for a level. The grid functions work on a copy and hand it back, so
 * a caller must store the result; both number the hit dice from 1 and leave the class-level count
 * of the affected class to Recontar. The name functions turn typed text into a LIKE pattern, query
 * the names and pick one to show. The query functions log a database error and return what they
 * have, so an empty list or 0 can also mean a failed query.
 */
#include "ClassesNivel.h"

#include "IBancoRegras.h"
#include "LeituraRegras.h"
#include "Texto.h"

#include <QSet>

namespace ClassesNivel {

namespace {

// A cell past the end of a short row reads as empty text, so rows can be examined before Linha has
// padded them.
QString Cel(const QStringList &l, int c)
{
    return l.value(c);
}

// Counts the rows of `id` from row 1 but writes only from row `desde` on, so earlier rows keep
// their stored level. With the class in rows 1, 2 and 4 and `desde` 4, only row 4 changes, to 3.
// It writes cell 2 by index, so the rows must already be padded; both callers do that first.
void Recontar(Tabela &t, const QString &id, int desde)
{
    int n = 0;
    for (int i = 1; i < t.size(); ++i) {
        if (Cel(t[i], 0) != id)
            continue;
        ++n;
        if (i >= desde)
            t[i][2] = QString::number(n);
    }
}

// Pads to the five columns so that cells can then be written by index; a longer row keeps its
// extra cells.
QStringList Linha(const QStringList &l)
{
    QStringList r = l;
    while (r.size() < 5)
        r << QString();
    return r;
}

}

bool TipoPrimeiroNivel(const QString &tipo)
{
    return tipo == QLatin1String("Inicial") || tipo == QString::fromUtf8("Raça");
}

bool TipoNoSeletor(const QString &tipo, bool primeiroNivel, int linhasGrade)
{
    if (primeiroNivel)
        return tipo == QLatin1String("Inicial");
    // The heading counts as a row, so 19 level rows already reach the 20 that open the wider
    // choice.
    if (linhasGrade < 20)
        return tipo == QLatin1String("Inicial") || tipo == QString::fromUtf8("Prestígio");
    return tipo != QString::fromUtf8("Raça");
}

QString RotuloRacial(const QString &tipoCriatura, const QString &raca)
{
    return tipoCriatura + QStringLiteral(" - ") + raca;
}

// `nivel` must be 1 or more, since row 0 is the heading. The input grid stays untouched.
TAplicacao Aplica(const Tabela &niveis, int nivel, const TNovaClasse &c, int termoConstituicao)
{
    TAplicacao a;
    a.niveis = niveis;
    Tabela &t = a.niveis;
    if (t.isEmpty())
        t << QStringList{QString(), QStringLiteral("DV"), QStringLiteral("NV"), QStringLiteral("Classe"),
                         QStringLiteral("PV")};
    // Rows missing up to the level are added blank: an empty grid with level 3 ends with four
    // rows, and the loop below numbers their hit dice.
    while (t.size() <= nivel)
        t << QStringList(5);
    t[0] = QStringList{QString(), QStringLiteral("DV"), QStringLiteral("NV"), QStringLiteral("Classe"),
                       QStringLiteral("PV")};
    // The class the level held before: its later levels each lose one class level.
    const QString anterior = Cel(t[nivel], 0);
    int contador = 0;
    for (int i = 1; i < t.size(); ++i) {
        t[i] = Linha(t[i]);
        t[i][1] = QString::number(i);
        // The counter runs over the new class alone, and the changed row takes its place in it:
        // with the class in rows 1, 2 and 4, applying it to row 3 gives that row 3 and moves row 4
        // to 4.
        if (i == nivel) {
            ++contador;
            t[i][0] = c.id;
            t[i][2] = QString::number(contador);
            t[i][3] = c.nome;
            t[i][4] = c.pv;
        } else if (t[i][0] == c.id) {
            ++contador;
            t[i][2] = QString::number(contador);
        }
    }
    // If A holds rows 1 to 3 and B takes row 2, row 3 drops from A 3 to A 2. Applying the same
    // class again needs no second count.
    if (!anterior.isEmpty() && anterior != c.id)
        Recontar(t, anterior, nivel);
    // Hit points that are no whole number count as 1 for the maximum, while the grid keeps the
    // text as given. "4" with a Constitution term of 2 adds 6.
    bool ok = false;
    const int pv = c.pv.trimmed().toInt(&ok);
    a.acrescimoPV = (ok ? pv : 1) + termoConstituicao;
    return a;
}

Tabela Exclui(const Tabela &niveis, int linha)
{
    Tabela t = niveis;
    // The heading and rows outside the grid cannot be removed; the grid then comes back unchanged.
    if (linha < 1 || linha >= t.size())
        return t;
    const QString id = Cel(t[linha], 0);
    t.remove(linha);
    for (int i = 1; i < t.size(); ++i) {
        t[i] = Linha(t[i]);
        t[i][1] = QString::number(i);
    }
    // After the removal the next row sits at index `linha`, so the recount starts there. This must
    // follow the padding above.
    if (!id.isEmpty())
        Recontar(t, id, linha);
    return t;
}

// "Gue_" becomes "gue\_%": the escape goes before the special character, and the last "%" is the
// only one that acts as a wildcard.
QString PadraoBusca(const QString &digitado)
{
    QString p;
    for (QChar c : Uteis::StripAccents(digitado).toLower()) {
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\'))
            p += QLatin1Char('\\');
        p += c;
    }
    return p + QLatin1Char('%');
}

QString Completa(const QString &digitado, const QStringList &resultados, const Tabela &niveis)
{
    // Starts below the heading, whose fourth cell is the word "Classe" and no class name. Blank
    // names are passed over, so a level without a class cannot match.
    for (int i = 1; i < niveis.size(); ++i) {
        const QString nome = Cel(niveis[i], 3);
        if (!nome.trimmed().isEmpty() && resultados.contains(nome))
            return nome;
    }
    if (resultados.contains(digitado))
        return digitado;
    for (const QString &r : resultados)
        if (r.compare(digitado, Qt::CaseInsensitive) == 0)
            return r;
    return resultados.size() == 1 ? resultados.first() : digitado;
}

QStringList Nomes(const QString &padrao, const QString &banidas, const QString &fontes)
{
    QStringList r;
    QString sql = QStringLiteral("SELECT CLASSE FROM classe WHERE BUSCA LIKE ? ESCAPE '\\'");
    // Only whole numbers are spliced in.
    const QString ban = Uteis::ListaInteiros(banidas);
    // An empty ban list adds no clause at all, while an empty source text means no limit.
    if (!ban.isEmpty())
        sql += QStringLiteral(" AND NOT ID IN (") + ban + QLatin1Char(')');
    if (!fontes.trimmed().isEmpty()) {
        const QString f = Uteis::ListaInteiros(fontes);
        if (f.isEmpty())
            return r; // a source list with no book allows none
        sql += QStringLiteral(" AND ID_FON IN (") + f + QLatin1Char(')');
    }
    sql += QStringLiteral(" ORDER BY CLASSE");
    try {
        Sql::Comando q = Regras::Banco().Prepara(sql);
        q.bind(1, padrao);
        while (q.step())
            r << q.texto(0);
    } catch (const Sql::Erro &e) {
        Regras::RegistraFalha(QStringLiteral("Nomes de classe: "), e);
    }
    return r;
}

// Without a whole number in `elegiveis` nothing is offered and the database is not asked.
QList<qint64> ClassesDoSeletor(bool primeiroNivel, int linhasGrade, const QString &elegiveis)
{
    QSet<qint64> permitidas;
    for (const QString &id : Uteis::ListaInteiros(elegiveis).split(QLatin1Char(','), Qt::SkipEmptyParts))
        permitidas.insert(id.toLongLong());
    QList<qint64> r;
    if (permitidas.isEmpty())
        return r;
    try {
        Sql::Comando q = Regras::Banco().Prepara(QStringLiteral("SELECT ID, TIPO FROM classe ORDER BY ID"));
        while (q.step()) {
            const qint64 id = q.inteiro(0);
            if (permitidas.contains(id) && TipoNoSeletor(q.texto(1), primeiroNivel, linhasGrade))
                r << id;
        }
    } catch (const Sql::Erro &e) {
        Regras::RegistraFalha(QStringLiteral("Classes do seletor: "), e);
    }
    return r;
}

// Among classes of the same name the lowest id wins. A blank name and a failed query also give 0.
qint64 IdDoNome(const QString &nome)
{
    if (nome.trimmed().isEmpty())
        return 0;
    try {
        Sql::Comando q = Regras::Banco().Prepara(QStringLiteral("SELECT ID FROM classe WHERE CLASSE = ? ORDER BY ID"));
        q.bind(1, nome.trimmed());
        return q.step() ? q.inteiro(0) : 0;
    } catch (const Sql::Erro &e) {
        Regras::RegistraFalha(QStringLiteral("Classe pelo nome: "), e);
        return 0;
    }
}

// Bars are taken out of the hit points so that the first two bars in the text are the separators;
// the name comes last and may hold bars of its own.
QString TextoPedido(const QString &pv, bool reseta, const QString &nome)
{
    return QString(pv).remove(QLatin1Char('|')) + QLatin1Char('|') + (reseta ? QStringLiteral("R") : QString()) +
           QLatin1Char('|') + nome;
}

// Splits at the first two bars only: "7||Mago" gives 7, no reset and "Mago". Anything but exactly
// "R" between them means no reset.
TPedidoClasse LePedido(const QString &texto)
{
    const int a = texto.indexOf(QLatin1Char('|'));
    const int b = a < 0 ? -1 : texto.indexOf(QLatin1Char('|'), a + 1);
    if (b < 0)
        return {QString(), false, texto};
    return {texto.left(a), texto.mid(a + 1, b - a - 1) == QLatin1String("R"), texto.mid(b + 1)};
}

}
