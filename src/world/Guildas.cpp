/*
 * Searches, reads and saves the guild and organisation rows of "listas", and ties them to
 * campaigns through "orgs". Two databases feed it: Dados holds the book entries, which are only
 * read here, and Comum the users' own, which carry an owner and a sharing level. Buscar merges
 * both into one sorted list, whose lines carry the banco and id that Ler takes to load an entry.
 * Direitos derives the editing rights from the loaded entry, Salvar writes to Comum, and
 * AdicionaCidade puts a name in a city and attaches its entry to the campaign.
 */
#include "Guildas.h"

#include "Consulta.h"
#include "Tags.h"
#include "Texto.h"

#include <QLocale>
#include <algorithm>
#include <exception>

namespace Guildas {

namespace {

// Every search condition starts with this test, so a condition is never empty unless its database
// is to be skipped.
const QString kAjuda = QStringLiteral("LISTA <> 'Mecânica de Jogo'");

// Gives nothing for blank text, for text that DigitsOnly would change, and for numbers too large
// for 64 bits. Conditions are built from the parsed number, not from the caller's text.
std::optional<qint64> Inteiro(const QString &texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty() || Uteis::DigitsOnly(t) != t)
        return std::nullopt;
    bool ok = false;
    const qint64 v = t.toLongLong(&ok);
    return ok ? std::optional<qint64>(v) : std::nullopt;
}

// " and ( NOME like '%t%' or DESCRICAO like '%t%')", or "" without a text.
QString CondicaoTexto(const QString &texto)
{
    if (texto.trimmed().isEmpty())
        return QString();
    // The parentheses matter: AND binds tighter than OR, so without them a match in DESCRICAO
    // would bypass the LISTA and owner tests joined to it.
    const QString p = Uteis::QuotedStr(QLatin1Char('%') + texto + QLatin1Char('%'));
    return QStringLiteral(" and ( NOME like ") + p + QStringLiteral(" or DESCRICAO like ") + p + QLatin1Char(')');
}

QList<TLinha> Linhas(const QString &banco, const QString &condicao, bool comUsuario)
{
    QList<TLinha> r;
    // Book rows are read without ID_USU, and their lines get the fixed owner "1" instead.
    const QString campos = comUsuario ? QStringLiteral("ID,NOME,LISTA,ID_USU") : QStringLiteral("ID,NOME,LISTA");
    Uteis::RecordReader l(Uteis::SelectRows(banco, QStringLiteral("listas"), campos, condicao, QString()));
    while (l.next())
        r << TLinha{l.value(u"ID"), l.value(u"NOME"), l.value(u"LISTA"), banco,
                    comUsuario ? l.value(u"ID_USU") : QStringLiteral("1")};
    return r;
}

}

QString CondicaoLivros(Fonte f, const QString &texto)
{
    if (f != Fonte::Todas && f != Fonte::Livros)
        return QString();
    return kAjuda + CondicaoTexto(texto);
}

QString CondicaoComum(Fonte f, const QString &idUsu, const QString &texto)
{
    // Without a usable user id Comum is not searched at all, not even for shared entries, so
    // Fonte::Todas then lists books only.
    const auto u = Inteiro(idUsu);
    if (f == Fonte::Livros || !u)
        return QString();
    const QString usu = QString::number(*u);
    // For user 7, Minhas adds "and ID_USU = 7"; the other sources also let in rows that anyone
    // shares with COMUM above 0.
    const QString quem = f == Fonte::Minhas ? QStringLiteral(" and ID_USU = ") + usu
                                            : QStringLiteral(" and (ID_USU = ") + usu + QStringLiteral(" or COMUM > 0)");
    return kAjuda + CondicaoTexto(texto) + quem;
}

void Ordena(QList<TLinha> &linhas)
{
    // The name leads the key and the other fields only break ties. Ids compare as text here, not
    // as numbers.
    auto chave = [](const TLinha &l) {
        const QChar a = QLatin1Char('@');
        return (l.nome + a + l.id + a + l.lista + a + l.banco + a + l.idUsu).toCaseFolded();
    };
    std::stable_sort(linhas.begin(), linhas.end(), [&](const TLinha &a, const TLinha &b) {
        return QString::localeAwareCompare(chave(a), chave(b)) < 0;
    });
}

QList<TLinha> Buscar(Fonte f, const QString &idUsu, const QString &texto)
{
    QList<TLinha> r;
    const QString livros = CondicaoLivros(f, texto);
    if (!livros.isEmpty())
        r << Linhas(QString::fromLatin1(Dados), livros, false);
    const QString comum = CondicaoComum(f, idUsu, texto);
    if (!comum.isEmpty())
        r << Linhas(QString::fromLatin1(Comum), comum, true);
    Ordena(r);
    return r;
}

// The positions line up with the COMUM values 0 to 3 that Ler accepts and Direitos tests, so
// reordering the items would change what a stored level means.
const QStringList &Compartilhar()
{
    static const QStringList l{QStringLiteral("Não - Somente na Minha Campanha"),
                               QStringLiteral("Sim - Mas só Eu posso Alterar"),
                               QStringLiteral("Sim - E Administradores podem Alterar"),
                               QStringLiteral("Sim - E Colaboradores  podem Alterar")};
    return l;
}

const QStringList &Tipos()
{
    static const QStringList l{QStringLiteral("Guilda"), QStringLiteral("Organização")};
    return l;
}

std::optional<TEntrada> Ler(const QString &banco, const QString &id)
{
    const auto n = Inteiro(id);
    if (!n || *n <= 0)
        return std::nullopt;
    // Any banco other than Dados is read as Comum. The id alone does not identify an entry, since
    // each database has its own "listas".
    const bool dados = banco == QLatin1String(Dados);
    const QString campos = dados ? QStringLiteral("LISTA,NOME,DESCRICAO")
                                 : QStringLiteral("ID_USU,ID_CMP,COMUM,LISTA,NOME,DESCRICAO");
    Uteis::RecordReader l(Uteis::SelectRows(dados ? QString::fromLatin1(Dados) : QString::fromLatin1(Comum),
                                            QStringLiteral("listas"), campos,
                                            QStringLiteral("ID = ") + QString::number(*n), QString()));
    if (!l.next())
        return std::nullopt;
    TEntrada e;
    e.id = QString::number(*n);
    e.banco = dados ? QString::fromLatin1(Dados) : QString::fromLatin1(Comum);
    e.lista = l.value(u"LISTA");
    e.nome = l.value(u"NOME");
    e.descricao = l.value(u"DESCRICAO");
    if (!dados) {
        e.idUsu = l.value(u"ID_USU");
        e.idCmp = l.value(u"ID_CMP");
        bool ok = false;
        const int c = l.value(u"COMUM").trimmed().toInt(&ok);
        // A level that is unreadable or outside 0 to 3, say "7", becomes 1: shared, but editable
        // by its owner only.
        e.comum = ok && c >= 0 && c <= 3 ? c : 1;
    }
    return e;
}

TDireitos Direitos(const TEntrada &e, const QString &idUsu, int acesso)
{
    TDireitos d;
    if (e.banco == QLatin1String(Dados))
        return d;
    const bool nova = e.id.trimmed() == QLatin1String("0") || e.id.trimmed().isEmpty();
    // A blank user never counts as the author, even when the entry's owner is blank too.
    const bool autor = nova || (!idUsu.trimmed().isEmpty() && e.idUsu.trimmed() == idUsu.trimmed());
    d.tipoNomeNivel = autor;
    // Others may edit the description alone: at level 2 with acesso 4 or more, at level 3 with any
    // acesso. Type, name and level stay with the author.
    d.descricao = autor || e.comum == 3 || (e.comum == 2 && acesso > 3);
    d.salvar = d.descricao;
    // A new entry has no id yet that "orgs" could point to.
    d.anexar = !nova;
    return d;
}

QString Colunas()
{
    return QStringLiteral("ID_USU,ID_CMP,COMUM,LISTA,NOME,BUSCA,DESCRICAO");
}

// The order must follow Colunas, as values and columns are paired by position. BUSCA is derived
// from the cleaned name, so it changes with NOME on each save.
QStringList Valores(const TEntrada &e, const QString &idUsu)
{
    const bool nova = !Inteiro(e.id).value_or(0);
    const QString nome = Uteis::StripQuotesCommas(e.nome);
    return {nova || e.idUsu.trimmed().isEmpty() ? idUsu : e.idUsu,
            nova || e.idCmp.trimmed().isEmpty() ? idUsu : e.idCmp,
            QString::number(qBound(0, e.comum, 3)),
            e.lista,
            nome,
            Uteis::StripAccents(nome.toLower()),
            e.descricao};
}

int Salvar(const TEntrada &e, const QString &idUsu)
{
    // An id that is blank or not a number becomes 0 and is saved as a new entry.
    const qint64 n = Inteiro(e.id).value_or(0);
    TEntrada gravar = e;
    if (n > 0) {
        // The stored owner and ID_CMP, not what the page last read.
        Uteis::RecordReader l(Uteis::SelectRows(QString::fromLatin1(Comum), QStringLiteral("listas"),
                                                QStringLiteral("ID_USU,ID_CMP"),
                                                QStringLiteral("ID = ") + QString::number(n), QString()));
        // This keeps ownership in place when somebody other than the author saves a shared entry.
        // If the row is gone, the values in `e` stand.
        if (l.next()) {
            gravar.idUsu = l.value(u"ID_USU");
            gravar.idCmp = l.value(u"ID_CMP");
        }
    }
    return Uteis::ServerSave(QString::fromLatin1(Comum), QStringLiteral("listas"), QString::number(n), Colunas(),
                             Valores(gravar, idUsu));
}

namespace {

QString CondicaoAnexo(qint64 org, qint64 cmp)
{
    return QStringLiteral("ID_ORG = ") + QString::number(org) + QStringLiteral(" and ID_CMP = ") + QString::number(cmp);
}

bool Anexada(qint64 org, qint64 cmp)
{
    Uteis::RecordReader l(Uteis::SelectRows(QString::fromLatin1(Comum), QStringLiteral("orgs"), QStringLiteral("ID"),
                                            CondicaoAnexo(org, cmp), QString()));
    return l.next();
}

}

Anexo Anexar(const QString &idOrg, const QString &idCmp)
{
    const auto org = Inteiro(idOrg);
    const auto cmp = Inteiro(idCmp);
    if (!org || !cmp || *org <= 0 || *cmp <= 0)
        return Anexo::Nada;
    try {
        const int id = Uteis::ServerSaveIfAbsent(QString::fromLatin1(Comum), QStringLiteral("orgs"),
                                                 CondicaoAnexo(*org, *cmp), QStringLiteral("ID_ORG,ID_CMP"),
                                                 {QString::number(*org), QString::number(*cmp)});
        // A positive id means the pair was inserted now; otherwise it was there already.
        return id > 0 ? Anexo::Anexada : Anexo::JaEstava;
    } catch (const std::exception &) {
        // Another copy won the race: the unique pair refused this one.
        if (Anexada(*org, *cmp))
            return Anexo::JaEstava;
        // The pair is still absent, so the failure had another cause and goes to the caller.
        throw;
    }
}

bool AdicionaCidade(ICidadeOrgs &cidade, const QString &nome, const QString &idOrg, const QString &banco,
                    const QString &idCmp)
{
    // A name already in the city ends the call here, so its entry is not attached either.
    if (nome.isEmpty() || cidade.Contem(nome))
        return false;
    cidade.Acrescenta(nome);
    // Book entries are never attached. The name is already in the city by now and stays there if
    // Anexar throws; the choices are cleared only after a new attachment.
    if (banco != QLatin1String(Dados) && Anexar(idOrg, idCmp) == Anexo::Anexada)
        cidade.LimpaEscolhas();
    return true;
}

}
