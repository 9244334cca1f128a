/*
 * Lists, loads, checks and saves the entries of one table, where TIPO 0 is a "Característica" and
 * 1 a "Defeito", and edits their benefit text. CondicaoLista builds the filter that Listar runs,
 * Ler fills a TEntrada, and Salvar writes it back through Colunas and Valores. Salvar does not
 * look for a name already taken, so Duplicado has to be asked beforehand. In the benefit text,
 * "@2", "@3" and so on open the later parts: ListaBen offers their numbers, Divide cuts one part
 * out and Junta puts it back.
 */
#include "CatalogoCarDef.h"

#include "Consulta.h"
#include "Tags.h"
#include "Texto.h"

namespace CarDef {

namespace {

const QString kBanco = QStringLiteral("comum");
const QString kTabela = QStringLiteral("caracteristicas");

// Accepts digits only, apart from outer spaces: " 12 " gives 12, while "-1", an empty text or a
// number too large for qint64 gives nothing. Callers join the result into conditions, so other
// text must not get through.
std::optional<qint64> Inteiro(const QString &texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty() || Uteis::DigitsOnly(t) != t)
        return std::nullopt;
    bool ok = false;
    const qint64 v = t.toLongLong(&ok);
    return ok ? std::optional<qint64>(v) : std::nullopt;
}

// Where "@" + k starts, not mistaking "@12" for "@1"; -1 when absent.
qsizetype Marcador(const QString &texto, int k)
{
    const QString m = QLatin1Char('@') + QString::number(k);
    for (qsizetype p = texto.indexOf(m); p >= 0; p = texto.indexOf(m, p + 1)) {
        // The character after the marker decides: looking for 1 in "@12<A>@1<B>" passes over
        // position 0 and answers 6.
        const qsizetype fim = p + m.size();
        if (fim >= texto.size() || !texto.at(fim).isDigit())
            return p;
    }
    return -1;
}

}

QString PadraoBusca(const QString &texto)
{
    QString t = texto;
    // The backslash has to be doubled first, or the ones added for "%" and "_" would be doubled
    // too. "50%" ends up as "%50\%%", which matches anywhere in the column.
    t.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    t.replace(QLatin1Char('%'), QStringLiteral("\\%"));
    t.replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return QLatin1Char('%') + t + QLatin1Char('%');
}

QString CondicaoLista(const QString &idUsu, int acesso, Filtro filtro, const QString &busca)
{
    // Without a numeric user id the condition is empty, and Listar answers that with no rows
    // instead of querying the whole table.
    const auto id = Inteiro(idUsu);
    if (!id)
        return QString();
    const QString usu = QString::number(*id);
    QString c;
    // Access 4 and up adds other users' rows with COMUM above 1, access 3 only those with exactly
    // 2, and lower access sees its own rows alone. The parentheses keep the "or" together; without
    // them the conditions appended below would bind to its second half only.
    if (acesso >= 4)
        c = QStringLiteral("(ID_USU = ") + usu + QStringLiteral(" or COMUM > 1)");
    else if (acesso == 3)
        c = QStringLiteral("(ID_USU = ") + usu + QStringLiteral(" or COMUM = 2)");
    else
        c = QStringLiteral("ID_USU = ") + usu;
    if (filtro == Filtro::Caracteristicas)
        c += QStringLiteral(" and TIPO = 0");
    else if (filtro == Filtro::Defeitos)
        c += QStringLiteral(" and TIPO = 1");
    const QString t = busca.trimmed();
    if (!t.isEmpty()) {
        // The wildcards are escaped before quoting, and the ESCAPE clause is part of p so that
        // both "like" tests carry it.
        const QString p = Uteis::QuotedStr(PadraoBusca(t)) + QStringLiteral(" ESCAPE '\\'");
        c += QStringLiteral(" and (CARACTERISTICA like ") + p + QStringLiteral(" or DESCRICAO like ") + p +
             QLatin1Char(')');
    }
    return c;
}

QString CondicaoDuplicado(int tipo, const QString &nome)
{
    // Any type other than 0 counts as 1, as in Valores, so the check looks among the same type the
    // row is stored with.
    return QStringLiteral("TIPO = ") + QString::number(tipo == 0 ? 0 : 1) + QStringLiteral(" and CARACTERISTICA = ") +
           Uteis::QuotedStr(nome);
}

QString MensagemDuplicado(int tipo)
{
    return tipo == 0 ? QStringLiteral("Já existe uma Característica com esse nome")
                     : QStringLiteral("Já existe um Defeito com esse nome");
}

// Splits the text into what precedes part k, its declaration and what follows. With k 2,
// "<FOR>2@2<FOR>4@3<FOR>6" gives "<FOR>2", "<FOR>4" and "@3<FOR>6". Part 1 has no marker and runs
// to the first "@".
TDivisao Divide(const QString &texto, int k)
{
    if (k <= 1) {
        const qsizetype at = texto.indexOf(QLatin1Char('@'));
        if (at < 0)
            return {QString(), texto, QString()};
        return {QString(), texto.left(at), texto.mid(at)};
    }
    const qsizetype p = Marcador(texto, k);
    // When the part does not exist yet, the whole text goes in front, so Junta appends the new
    // marker and declaration at the end.
    if (p < 0)
        return {texto, QString(), QString()};
    const qsizetype corpo = p + 1 + QString::number(k).size();
    const qsizetype prox = texto.indexOf(QLatin1Char('@'), corpo);
    // The declaration starts at its first "<", leaving out anything between it and the number. If
    // the next "@" comes sooner, or there is no "<", it starts right after the number, so it never
    // reaches into the following part.
    qsizetype inicio = texto.indexOf(QLatin1Char('<'), corpo);
    if (inicio < 0 || (prox >= 0 && inicio > prox))
        inicio = corpo;
    const QString decl = prox < 0 ? texto.mid(inicio) : texto.mid(inicio, prox - inicio);
    return {texto.left(p), decl, prox < 0 ? QString() : texto.mid(prox)};
}

QString Junta(const TDivisao &d, int k, const QString &declaracao)
{
    // Divide leaves the marker out of its pieces, so it is written again here; k must be the one
    // given to Divide.
    const QString marca = k >= 2 ? QLatin1Char('@') + QString::number(k) : QString();
    return d.antes + marca + declaracao + d.depois;
}

// Offers the existing part numbers plus one more for a new part: a text whose last marker is "@3"
// lists 1 to 4. Only the last "@" is read, so the numbers are expected to rise through the text.
TListaBen ListaBen(const QString &texto, const QString &anterior)
{
    TListaBen r;
    r.entradas << QStringLiteral("1");
    const qsizetype ult = texto.lastIndexOf(QLatin1Char('@'));
    if (ult < 0) {
        r.entradas << QStringLiteral("2");
        r.selecionada = 0;
        return r;
    }
    const qsizetype lt = texto.indexOf(QLatin1Char('<'), ult);
    bool ok = false;
    int n = texto.mid(ult + 1, lt < 0 ? -1 : lt - ult - 1).trimmed().toInt(&ok);
    // An unreadable number counts as 1, which lists "1" and "2".
    if (!ok || n < 1)
        n = 1;
    // A damaged number must not flood the list.
    n = qMin(n, 99);
    for (int i = 2; i <= n + 1; ++i)
        r.entradas << QString::number(i);
    // A previous choice no longer in the list gives -1 here, which becomes the first entry.
    r.selecionada = qMax(0, int(r.entradas.indexOf(anterior)));
    return r;
}

const QStringList &Fontes()
{
    static const QStringList l{QStringLiteral("Arcana Revelada"), QStringLiteral("Dragão Magazine"),
                               QStringLiteral("Personalizado")};
    return l;
}

// The positions follow the order of Fontes and must change together with IdFonte. Any id other
// than 65 or 98 shows as the third source, which IdFonte turns into 99.
int PosicaoFonte(const QString &idFon)
{
    const QString t = idFon.trimmed();
    if (t == QLatin1String("65"))
        return 0;
    if (t == QLatin1String("98"))
        return 1;
    return 2;
}

QString IdFonte(int posicao)
{
    return posicao == 0 ? QStringLiteral("65") : posicao == 1 ? QStringLiteral("98") : QStringLiteral("99");
}

// Has four entries, positions 0 to 3, the same range Valores allows for COMUM.
const QStringList &Compartilhar()
{
    static const QStringList l{QStringLiteral("Não - Somente na Minha Campanha"),
                               QStringLiteral("Sim - Mas só Eu posso Alterar"),
                               QStringLiteral("Sim - E Administradores podem Alterar"),
                               QStringLiteral("Sim - E Colaboradores  podem Alterar")};
    return l;
}

int Numero(const QString &texto, int padrao)
{
    bool ok = false;
    const int v = texto.trimmed().toInt(&ok);
    return ok ? v : padrao;
}

// The order must match Valores value by value, fourteen in each.
QString Colunas()
{
    return QStringLiteral("ID_USU,ID_FON,ID_CEN,EDICAO,PAGINA,CARACTERISTICA,BENEFICIOS,COMUM,TIPO,ID_ACAO,MAX,"
                          "AUTOMACAO,ID_ALT,DESCRICAO");
}

QStringList Valores(const TEntrada &e, const QString &idAlt)
{
    // An empty maximum is sent as the word null instead of an empty value. The numeric choices are
    // clamped on the way out, so a comum of 7 is stored as 3.
    const QString max = Uteis::DigitsOnly(e.max);
    return {Uteis::DigitsOnly(e.idUsu),
            e.idFon,
            QStringLiteral("1"),
            Uteis::DigitsOnly(e.edicao),
            Uteis::DigitsOnly(e.pagina),
            Uteis::StripQuotesCommas(e.nome),
            e.beneficios,
            QString::number(qBound(0, e.comum, 3)),
            QString::number(e.tipo == 0 ? 0 : 1),
            QString::number(qMax(0, e.idAcao)),
            max.isEmpty() ? QStringLiteral("null") : max,
            QString::number(qBound(0, e.automacao, 2)),
            Uteis::DigitsOnly(idAlt),
            e.descricao};
}

QList<TLinha> Listar(const QString &condicao)
{
    QList<TLinha> r;
    if (condicao.isEmpty())
        return r;
    const QString texto = Uteis::SelectRows(kBanco, kTabela, QStringLiteral("ID,TIPO,CARACTERISTICA"),
                                            condicao + QStringLiteral(" Order by CARACTERISTICA"), QString());
    Uteis::RecordReader l(texto);
    // Any TIPO but "0" is shown as "Defeito", just as Ler reads an unreadable type as 1.
    while (l.next())
        r << TLinha{l.value(u"ID"),
                    l.value(u"TIPO").trimmed() == QLatin1String("0") ? QStringLiteral("Característica")
                                                                     : QStringLiteral("Defeito"),
                    l.value(u"CARACTERISTICA")};
    return r;
}

std::optional<TEntrada> Ler(const QString &id)
{
    const auto n = Inteiro(id);
    if (!n || *n <= 0)
        return std::nullopt;
    const QString texto = Uteis::SelectRows(
        kBanco, kTabela,
        QStringLiteral("ID,ID_USU,ID_FON,EDICAO,PAGINA,DESCRICAO,BENEFICIOS,COMUM,TIPO,ID_ACAO,MAX,AUTOMACAO,"
                       "CARACTERISTICA"),
        QStringLiteral("ID = ") + QString::number(*n), QString());
    Uteis::RecordReader l(texto);
    if (!l.next())
        return std::nullopt;
    TEntrada e;
    e.id = QString::number(*n);
    e.idUsu = l.value(u"ID_USU");
    e.idFon = l.value(u"ID_FON");
    e.edicao = l.value(u"EDICAO");
    e.pagina = l.value(u"PAGINA");
    e.descricao = l.value(u"DESCRICAO");
    e.beneficios = l.value(u"BENEFICIOS");
    // The second argument stands in when the column holds no whole number, so an empty COMUM loads
    // as 2.
    e.comum = Numero(l.value(u"COMUM"), 2);
    e.tipo = Numero(l.value(u"TIPO"), 1) == 0 ? 0 : 1;
    e.idAcao = Numero(l.value(u"ID_ACAO"), 0);
    e.max = l.value(u"MAX");
    e.automacao = Numero(l.value(u"AUTOMACAO"), 2);
    e.nome = l.value(u"CARACTERISTICA");
    return e;
}

bool Duplicado(int tipo, const QString &nome, const QString &idAtual)
{
    if (nome.trimmed().isEmpty())
        return false;
    const QString texto = Uteis::SelectRows(kBanco, kTabela, QStringLiteral("ID"), CondicaoDuplicado(tipo, nome),
                                            QString());
    Uteis::RecordReader l(texto);
    // The entry's own row is passed over, so saving it again under the same name is no duplicate.
    while (l.next())
        if (l.value(u"ID").trimmed() != idAtual.trimmed())
            return true;
    return false;
}

int Salvar(const TEntrada &e, const QString &idAlt)
{
    // An id that is not a plain number, such as an empty one, is sent as "0".
    const auto n = Inteiro(e.id);
    const QString id = n ? QString::number(*n) : QStringLiteral("0");
    return Uteis::ServerSave(kBanco, kTabela, id, Colunas(), Valores(e, idAlt));
}

}
