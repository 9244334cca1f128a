/*
 * Searches the rules database for spells by the start of their name and turns a chosen spell into
 * class entries and caster levels. Banidos and Procura give the rows, Escolhe picks one, and
 * Classes reads the lists for its id. Entradas makes texts such as "Clr_3º Niv" from them, which
 * Circulo and Abreviatura take apart again, so both sides must keep the same format. IdClasse and
 * NivelMinimo then lead to the level where Niveis starts.
 */
#include "BuscaHSM.h"

#include "BeneficioTexto.h"
#include "IBancoRegras.h"

namespace BuscaHSM {

QList<qint64> Banidos(const QString &lista)
{
    QList<qint64> ids;
    for (const QString &e : lista.split(QLatin1Char(','))) {
        const QString t = e.trimmed();
        qsizetype n = 0;
        // Reading stops at 18 digits because any number of that length fits a qint64.
        while (n < t.size() && n < 18 && t[n].isDigit())
            ++n;
        if (n > 0)
            ids << t.left(n).toLongLong();
    }
    return ids;
}

QString Padrao(const QString &texto)
{
    QString r;
    // "50%_a" becomes "50\%\_a%"; an empty text gives "%", which matches any name.
    for (QChar c : texto) {
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\'))
            r += QLatin1Char('\\');
        r += c;
    }
    return r + QLatin1Char('%');
}

QList<TMagia> Procura(const QString &texto, const QList<qint64> &banidos)
{
    // The ESCAPE character has to stay the backslash that Padrao writes.
    QString sql = QStringLiteral("SELECT ID, MAGIA FROM magias WHERE MAGIA LIKE ? ESCAPE '\\'");
    if (!banidos.isEmpty()) {
        QStringList marcas;
        for (qsizetype i = 0; i < banidos.size(); ++i)
            marcas << QStringLiteral("?");
        sql += QStringLiteral(" AND ID NOT IN (") + marcas.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    Sql::Comando q = Regras::Banco().Prepara(sql);
    q.bind(1, Padrao(texto));
    // Parameter 1 is the pattern, so the ids start at 2, one for each "?" joined above.
    for (qsizetype i = 0; i < banidos.size(); ++i)
        q.bind(int(i) + 2, banidos[i]);
    QList<TMagia> r;
    while (q.step())
        r << TMagia{q.texto(0), q.texto(1)};
    return r;
}

TEscolha Escolhe(const QString &texto, const QList<TMagia> &linhas)
{
    // Exact matches are tried over all rows first, so "luz" wins over an earlier "Luz" and the
    // edit is left alone.
    for (qsizetype i = 0; i < linhas.size(); ++i)
        if (linhas[i].nome == texto)
            return {int(i), false};
    for (qsizetype i = 0; i < linhas.size(); ++i)
        if (linhas[i].nome.compare(texto, Qt::CaseInsensitive) == 0)
            return {int(i), true};
    if (linhas.size() == 1)
        return {0, true};
    return {};
}

QList<TClasse> Classes(const QString &idMagia)
{
    const int id = Uteis::WholeId(idMagia);
    QList<TClasse> r;
    if (id <= 0)
        return r;
    // The left join keeps a list whose class row is missing, and the sort decides which entry
    // comes first in Entradas.
    Sql::Comando q = Regras::Banco().Prepara(
        QStringLiteral("SELECT m.ID_CLA, m.NIVEL, c.ABREV FROM magias_cla m LEFT JOIN classe c ON c.ID = m.ID_CLA "
                       "WHERE m.ID_CLA > 0 AND m.ID_MAG = ? ORDER BY m.NIVEL, m.ID_CLA"));
    q.bind(1, id);
    while (q.step())
        r << TClasse{q.texto(0), q.texto(1), q.texto(2)};
    return r;
}

TEntradas Entradas(const QList<TClasse> &classes, const QString &idClasseLembrada)
{
    TEntradas r;
    QString preferida, daClasse;
    for (const TClasse &c : classes) {
        const QString nivel = c.nivel + QStringLiteral("º Niv");
        const QString e = c.abrev + QLatin1Char('_') + nivel;
        r.entradas << e;
        // Class 5 adds a second entry, "Mag_", which replaces a preference class 3 set earlier;
        // class 3 never replaces one already set.
        if (c.idCla == QLatin1String("5")) {
            r.entradas << QStringLiteral("Mag_") + nivel;
            preferida = r.entradas.last();
        }
        if (c.idCla == QLatin1String("3") && preferida.isEmpty())
            preferida = QStringLiteral("Clr_") + nivel;
        if (!idClasseLembrada.isEmpty() && c.idCla == idClasseLembrada)
            daClasse = e;
    }
    const QString escolhida = !daClasse.isEmpty() ? daClasse : preferida;
    r.padrao = escolhida.isEmpty() ? (r.entradas.isEmpty() ? -1 : 0) : int(r.entradas.indexOf(escolhida));
    return r;
}

int Circulo(const QString &entrada)
{
    QString d;
    // "Clr_3º Niv" yields "3" and so 3, while "Clr_12" yields 12 and is answered with -1.
    for (QChar c : entrada)
        if (c.isDigit())
            d += c;
    bool ok = false;
    const int n = d.left(3).toInt(&ok);
    return ok && n >= 0 && n <= 9 ? n : -1;
}

QString Abreviatura(const QString &entrada)
{
    const qsizetype b = entrada.indexOf(QLatin1Char('_'));
    return b >= 0 ? entrada.left(b) : entrada;
}

QString IdClasse(const QString &abrev)
{
    if (abrev.trimmed().isEmpty())
        return QString();
    // Among classes sharing an abbreviation the lowest id wins.
    Sql::Comando q = Regras::Banco().Prepara(QStringLiteral("SELECT ID FROM classe WHERE ABREV = ? ORDER BY ID LIMIT 1"));
    q.bind(1, abrev);
    return q.step() ? q.texto(0) : QString();
}

int NivelMinimo(const QString &idClasse, int circulo)
{
    // The column comes from this fixed list, never from the entry's text.
    static const char *const colunas[] = {"MD0", "MD1", "MD2", "MD3", "MD4", "MD5", "MD6", "MD7", "MD8", "MD9"};
    if (circulo < 0 || circulo > 9)
        return 0;
    // A column name cannot be bound, so it is inserted as text; level 3 looks for the first row
    // where MD3 is neither null nor empty.
    Sql::Comando q = Regras::Banco().Prepara(QStringLiteral("SELECT NIVEL FROM classe_niv WHERE coalesce(%1,'') <> '' "
                                                            "AND ID_CLA = ? ORDER BY NIVEL LIMIT 1")
                                                 .arg(QLatin1String(colunas[circulo])));
    q.bind(1, Uteis::WholeId(idClasse));
    return q.step() ? int(q.inteiro(0)) : 0;
}

QStringList Niveis(int n)
{
    QStringList r;
    // A negative n starts at 0, and one above 20 gives an empty list.
    for (int i = std::max(n, 0); i <= 20; ++i)
        r << QString::number(i);
    return r;
}

// Callers read and assign the id through this reference; it starts empty, which Entradas takes as
// no remembered class.
QString &ClasseEscolhida()
{
    static QString id;
    return id;
}

}
