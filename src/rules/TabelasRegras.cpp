/*
 * Answers rules questions from the local database and keeps the repeated ones in function-local
 * statics until LimpaCachesRegras empties them. Bonus types and source books are loaded whole at
 * the first question; feats and items fill a sparse grid, cell by cell through consultaGrade or in
 * bulk through preparaGrade. Both writers share one convention: an empty cell has not been asked
 * yet, while "#" was asked and nothing was found. Calling PreparaTalentos or PreparaItens before a
 * run of look-ups only saves statements. A Sql::Erro from a statement prepared here is caught, so
 * the caller sees an empty or "0" answer instead of an exception.
 */
#include "TabelasRegras.h"

#include "EstadoRegras.h"
#include "Prerequisitos.h"
#include "LeituraRegras.h"
#include "Listas.h"
#include "RecordText.h"
#include "Sessao.h"
#include "Tags.h"
#include "Texto.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QVector>
#include <algorithm>
#include <array>
#include <functional>

namespace Uteis {

namespace {

// The whole text must parse after trimming: " 12 " gives 12, while "12,5" and "" give 0. Only `ok`
// tells such a 0 from a written "0".
int inteiroTab(const QString &t, bool *ok = nullptr)
{
    bool e = false;
    const int n = t.trimmed().toInt(&e);
    if (ok)
        *ok = e;
    return e ? n : 0;
}

// Whole number written again, or "" : for ids spliced into local conditions.
QString numero(const QString &t)
{
    // "007" comes back as "7" and "7a" as "", so the result holds nothing but digits and perhaps a
    // minus sign.
    bool ok = false;
    const qlonglong n = t.trimmed().toLongLong(&ok);
    return ok ? QString::number(n) : QString();
}

using LinhaBonus = std::array<QString, 6>;

// Indexed by the bonus ID itself; an empty vector means the table has not been loaded yet.
QVector<LinhaBonus> &cacheBonus()
{
    static QVector<LinhaBonus> c;
    return c;
}

// Indexed by the book ID, with the same "empty means not loaded" rule as the bonus cache.
QStringList &cacheFontes()
{
    static QStringList c;
    return c;
}

// Row 0 is the header: "ID" and then every column asked for so far.
using Grade = QVector<QStringList>;

// Cell 0 of a row is the id as text, the others follow the header's order. Rows for values that
// were not found carry "#" as their id, so several of those can stand side by side.
Grade &cacheTalentos()
{
    static Grade g;
    return g;
}

Grade &cacheItens()
{
    static Grade g;
    return g;
}

// The answer of a statement as record text; "" (and the failure reported) when it fails.
QString registrosTab(const QString &sql, const std::function<void(Sql::Comando &)> &liga = {})
{
    try {
        Sql::Comando q = Regras::Banco().Prepara(sql);
        if (liga)
            liga(q);
        return Regras::Registros(q);
    } catch (const Sql::Erro &e) {
        Regras::RegistraFalha(QStringLiteral("Select: "), e);
        return QString();
    }
}

// Rows grow only as far as their last filled cell and can be shorter than the header. Reading past
// the end gives "", which the look-ups take as not asked yet.
QString celulaTab(const QStringList &linha, qsizetype col)
{
    return col < linha.size() ? linha[col] : QString();
}

// The padding cells stay empty on purpose: they mark columns between the old end and `col` as
// still to be asked.
void poeTab(QStringList &linha, qsizetype col, const QString &v)
{
    while (linha.size() <= col)
        linha << QString();
    linha[col] = v;
}

// With an id, the scan finds the id's row and reads the column's cell; without one, it finds the
// value in the column and reads the row's id. A filled cell answers at once, otherwise a statement
// runs and its answer is stored. `tabela` and `coluna` become part of the statement text, since a
// parameter cannot stand for an identifier, so callers must pass real table and column names.
QString consultaGrade(Grade &g, const QString &tabela, const QString &id, const QString &coluna,
                      const QString &valor)
{
    bool temDigito = false;
    for (QChar c : id)
        temDigito |= c.isDigit();
    // Neither a digit in the id nor a value leaves nothing to search by. The answer is then "",
    // not the "0" of a value that was searched and not found.
    if (!temDigito && valor.trimmed().isEmpty())
        return QString();
    if (g.isEmpty())
        g.append(QStringList{QStringLiteral("ID")});

    const bool comId = !id.isEmpty();
    qsizetype col = g[0].indexOf(coluna);
    qsizetype linha = -1;
    QString cache;
    if (col >= 0) {
        for (qsizetype r = 1; r < g.size(); ++r) {
            // Ids are compared as text, so "7" and "07" are different rows. The test against "#"
            // keeps a question for that id from landing on the row of a value that was not found.
            if (comId ? celulaTab(g[r], 0) == id && id != QLatin1String("#") : celulaTab(g[r], col) == valor) {
                linha = r;
                cache = comId ? celulaTab(g[r], col) : celulaTab(g[r], 0);
                break;
            }
        }
    } else {
        // A new column needs no change to the rows: their missing cells already read as not asked.
        g[0] << coluna;
        col = g[0].size() - 1;
        // An id asked before for other columns keeps its one row, where later questions look.
        for (qsizetype r = 1; comId && r < g.size(); ++r) {
            if (celulaTab(g[r], 0) == id) {
                linha = r;
                break;
            }
        }
    }

    QString resposta = cache;
    // Empty covers two cases: no row matched, or the id's row is known from another column and
    // `linha` points to it. An earlier miss holds "#" and so skips the statement.
    if (resposta.isEmpty()) {
        try {
            if (comId) {
                Sql::Comando q = Regras::Banco().Prepara(QStringLiteral("Select ") + coluna + QStringLiteral(" From ") +
                                                         tabela + QStringLiteral(" Where ID = ?"));
                q.bindId(1, id);
                resposta = q.step() ? RecordText::SqliteValue(q.handle(), 0) : QString();
            } else {
                Sql::Comando q = Regras::Banco().Prepara(QStringLiteral("Select ID From ") + tabela +
                                                         QStringLiteral(" Where ") + coluna + QStringLiteral(" = ?"));
                q.bind(1, valor);
                // No row gives "0" here, which becomes "#" in the grid and "0" again on the way
                // out.
                resposta = QString::number(q.step() ? int(q.inteiro(0)) : 0);
            }
        } catch (const Sql::Erro &e) {
            // A statement that failed found nothing out: nothing is kept, so it is asked again.
            Regras::RegistraFalha(comId ? QStringLiteral("GetNome: ") : QStringLiteral("GetID: "), e);
            return comId ? QString() : QStringLiteral("0");
        }
        // A value no row has is kept under "#", not under id 0: that row would answer a
        // later look-up of id 0 with the name that was not found.
        if (resposta.isEmpty() || (!comId && resposta == QLatin1String("0")))
            resposta = QStringLiteral("#");
        // The id found may already have a row from a look-up by id. The value goes into that row
        // instead of a second one: if a name leads to id 12 and row "12" exists, only its name
        // cell is filled.
        if (!comId && resposta != QLatin1String("#")) {
            for (qsizetype r = 1; r < g.size(); ++r) {
                if (celulaTab(g[r], 0) == resposta) {
                    poeTab(g[r], col, valor);
                    return resposta;
                }
            }
        }
        if (linha >= 0) {
            poeTab(g[linha], col, comId ? resposta : valor);
            if (!comId)
                poeTab(g[linha], 0, resposta);
        } else {
            QStringList nova;
            poeTab(nova, 0, comId ? id : resposta);
            poeTab(nova, col, comId ? resposta : valor);
            g.append(nova);
        }
    }
    // The mark stays inside the grid; callers get "" for a missing value and "0" for a missing id.
    if (resposta == QLatin1String("#"))
        return comId ? QString() : QStringLiteral("0");
    return resposta;
}

// Fills the cells of `colunas` for `ids` that the grade does not hold yet, with one
// statement for all of them. A failure leaves the grade as it was: the look-ups then ask
// one by one and report it themselves.
void preparaGrade(Grade &g, const QString &tabela, const QStringList &ids, const QStringList &colunas)
{
    if (ids.isEmpty() || colunas.isEmpty())
        return;
    if (g.isEmpty())
        g.append(QStringList{QStringLiteral("ID")});
    QVector<qsizetype> cols;
    for (const QString &c : colunas) {
        qsizetype col = g[0].indexOf(c);
        if (col < 0) {
            // The header may grow even if the read below fails, because cells under a new column
            // simply read as not asked.
            g[0] << c;
            col = g[0].size() - 1;
        }
        cols << col;
    }
    // The first row of an id is the one the look-ups read.
    QHash<QString, qsizetype> linhas;
    // Going backwards lets the lowest row overwrite the later ones: with id "7" in rows 2 and 5,
    // the map ends with 2.
    for (qsizetype r = g.size() - 1; r >= 1; --r)
        linhas.insert(celulaTab(g[r], 0), r);
    QJsonArray faltam;
    QSet<QString> pedidos;
    for (const QString &id : ids) {
        bool ok = false;
        const qlonglong n = id.toLongLong(&ok);
        // Only ids in canonical form are taken, as answers are matched by the text of ID: "07"
        // would be read as 7, come back as "7" and never match its request. Repeated ids are asked
        // once.
        if (!ok || QString::number(n) != id || pedidos.contains(id))
            continue;
        const auto r = linhas.constFind(id);
        bool completa = r != linhas.constEnd();
        // A cell holding "#" counts as filled, so values known to be missing are not asked again.
        // One empty cell is enough to request the id.
        for (qsizetype k = 0; completa && k < cols.size(); ++k)
            completa = !celulaTab(g[*r], cols[k]).isEmpty();
        if (!completa) {
            pedidos.insert(id);
            faltam.append(n);
        }
    }
    if (faltam.isEmpty())
        return;

    // Rows are gathered here first and written to the grid only after the last step, so an error
    // halfway through leaves no id half answered.
    QVector<QStringList> lidas;
    try {
        // json_each turns one bound JSON array into rows, so the statement has a single parameter
        // however many ids are missing.
        Sql::Comando q = Regras::Banco().Prepara(QStringLiteral("Select ID, ") + colunas.join(QStringLiteral(", ")) +
                                                 QStringLiteral(" From ") + tabela +
                                                 QStringLiteral(" Where ID In (Select value From json_each(?))"));
        q.bind(1, QString::fromUtf8(QJsonDocument(faltam).toJson(QJsonDocument::Compact)));
        while (q.step()) {
            QStringList l;
            // Runs to colunas.size() inclusive because cell 0 is the ID; value k + 1 below
            // therefore belongs to cols[k].
            for (int k = 0; k <= colunas.size(); ++k)
                l << RecordText::SqliteValue(q.handle(), k);
            lidas << l;
        }
    } catch (const Sql::Erro &) {
        return;
    }
    // What no row holds is kept as "#", as a look-up keeps it.
    const auto poe = [&](const QString &id, const QStringList *valores) {
        auto r = linhas.constFind(id);
        qsizetype linha;
        if (r != linhas.constEnd()) {
            linha = *r;
        } else {
            g.append(QStringList{id});
            linha = g.size() - 1;
            linhas.insert(id, linha);
        }
        // Cells already filled are kept, so a batch adds to what earlier look-ups stored and does
        // not replace it.
        for (qsizetype k = 0; k < cols.size(); ++k) {
            if (!celulaTab(g[linha], cols[k]).isEmpty())
                continue;
            const QString v = valores ? valores->value(k + 1) : QString();
            poeTab(g[linha], cols[k], v.isEmpty() ? QStringLiteral("#") : v);
        }
    };
    for (const QStringList &l : std::as_const(lidas)) {
        // Removing the id as it is answered leaves in `pedidos` just the ids no row came back for,
        // which the next loop marks with "#".
        if (pedidos.remove(l[0]))
            poe(l[0], &l);
    }
    for (const QString &id : std::as_const(pedidos))
        poe(id, nullptr);
}

// One size as text, its fields in the order of colunasTamanho. Row i holds the size numbered i +
// 1, a match SizeRecord relies on when it indexes by number.
struct Tamanho {
    const char *campos[16];
};

// ID, ANTERIOR, ATUAL, FORCA, DESTREZA, CONSTITUICAO, CA_NATURAL, AC_CA, MOD_TAM, CARGA,
// QUADRUPEDES, ESPACO, ALCANCE, AGARRAR, ESCONDER, ATROPELAR
const Tamanho tamanhos[10] = {
    {{"1", "", "Minúsculo", "", "", "", "", "8", "-8", "0,125", "0,25", "0", "0", "-16", "16", "-16"}},
    {{"2", "Minúsculo", "Diminuto", "", "-2", "", "", "4", "-4", "0,25", "0,5", "0", "0", "-12", "12", "-12"}},
    {{"3", "Diminuto", "Miúdo", "2", "-2", "", "", "2", "-2", "0,5", "0,75", "0,75", "0", "-8", "8", "-8"}},
    {{"4", "Miúdo", "Pequeno", "4", "-2", "", "", "1", "-1", "0,75", "1", "1,5", "1,5", "-4", "4", "-4"}},
    {{"5", "Pequeno", "Médio", "4", "-2", "2", "", "0", "0", "1", "1,5", "1,5", "1,5", "0", "0", "0"}},
    {{"6", "Médio", "Grande", "8", "-2", "4", "2", "-1", "1", "2", "3", "3", "1,5", "4", "-4", "4"}},
    {{"7", "Grande", "Enorme", "8", "-2", "4", "3", "-2", "2", "4", "6", "4,5", "3", "8", "-8", "8"}},
    {{"8", "Enorme", "Imenso", "8", "-2", "4", "4", "-4", "4", "8", "12", "6", "4,5", "12", "-12", "12"}},
    {{"9", "Imenso", "Colossal", "8", "-2", "4", "5", "-8", "8", "16", "24", "9", "6", "16", "-16", "16"}},
    {{"10", "Colossal", "Colossal+", "8", "", "4", "6", "-16", "16", "32", "48", "12", "6", "32", "-32", "20"}},
};
// Paired with Tamanho::campos by position: a column moved or added here must be moved or added in
// each row of the table too.
const char *const colunasTamanho[16] = {"ID",       "ANTERIOR", "ATUAL",       "FORCA",   "DESTREZA", "CONSTITUICAO",
                                        "CA_NATURAL", "AC_CA",  "MOD_TAM",     "CARGA",   "QUADRUPEDES", "ESPACO",
                                        "ALCANCE",  "AGARRAR",  "ESCONDER",    "ATROPELAR"};

// Exact comparison, accents and capitals included. DamageBySize depends on it before a name enters
// a statement.
bool nomeDeTamanho(const QString &nome)
{
    for (const Tamanho &t : tamanhos)
        if (nome == QString::fromUtf8(t.campos[2]))
            return true;
    return false;
}

}

// Ids 1 to 49 index the cache directly; an id of 0, blank or unreadable falls through to the
// abbreviation, and a negative or larger one gives "".
QString BonusTypeField(const QString &id, const QString &abrev, const QString &coluna)
{
    QVector<LinhaBonus> &c = cacheBonus();
    if (c.isEmpty()) {
        // Sized before the read, so the cache counts as loaded from here on and any index from 0
        // to 49 is valid.
        c.resize(50);
        RecordReader r(registrosTab(QStringLiteral("Select ID, BONUS, ABREV, SURPRESA, TOQUE, ACUMULA From bonus")));
        while (r.next()) {
            const int n = inteiroTab(r.value(u"ID"));
            if (n < 0 || n >= 50)
                continue;
            c[n] = {r.value(u"ID"), r.value(u"BONUS"), r.value(u"ABREV"), r.value(u"SURPRESA"), r.value(u"TOQUE"),
                    r.value(u"ACUMULA")};
        }
    }
    // Two letters decide, in any case: "Bonus" and "BO" both read BONUS. An unknown prefix falls
    // back to the ID column.
    const QString p = coluna.left(2).toUpper();
    int col = 0;
    if (p == QLatin1String("BO"))
        col = 1;
    else if (p == QLatin1String("AB"))
        col = 2;
    else if (p == QLatin1String("SU"))
        col = 3;
    else if (p == QLatin1String("TO"))
        col = 4;
    else if (p == QLatin1String("AC"))
        col = 5;

    const int n = inteiroTab(id);
    if (n != 0)
        return n > 0 && n < 50 ? c[n][col] : QString();
    const QString a = abrev.toUpper();
    // Only the asked abbreviation is upper-cased, so the stored one must already be in capitals to
    // match. Unfilled slots have no ID and are skipped, otherwise an empty abbreviation would stop
    // at one of them.
    for (const LinhaBonus &l : c)
        if (!l[0].isEmpty() && l[2] == a)
            return l[col];
    return QString();
}

QString SourceBooks(const QString &id)
{
    QStringList &c = cacheFontes();
    if (c.isEmpty()) {
        c.resize(102);
        RecordReader r(registrosTab(QStringLiteral("Select ID, LIVRO From fonte")));
        while (r.next()) {
            const int n = inteiroTab(r.value(u"ID"));
            if (n < 0)
                continue;
            // The first size is only a starting point: an id of 150 grows the list to 151 entries,
            // and the gaps read as "".
            if (n >= c.size())
                c.resize(n + 1);
            c[n] = r.value(u"LIVRO");
        }
    }
    const int n = inteiroTab(id);
    return n >= 0 && n < c.size() ? c[n] : QString();
}

QString FeatLookup(const QString &id, const QString &coluna, const QString &valor)
{
    return consultaGrade(cacheTalentos(), QStringLiteral("talento"), id, coluna, valor);
}

QString ItemLookup(const QString &id, const QString &coluna, const QString &valor)
{
    return consultaGrade(cacheItens(), QStringLiteral("item"), id, coluna, valor);
}

// Columns must be spelled as the later look-ups spell them, since the header is matched by exact
// text; another spelling opens a second column and the look-up asks again.
void PreparaTalentos(const QStringList &ids, const QStringList &colunas)
{
    preparaGrade(cacheTalentos(), QStringLiteral("talento"), ids, colunas);
}

void PreparaItens(const QStringList &ids, const QStringList &colunas)
{
    preparaGrade(cacheItens(), QStringLiteral("item"), ids, colunas);
}

QString SizeRecord(const QString &tamanho)
{
    bool ok = false;
    const int n = inteiroTab(tamanho, &ok);
    const Tamanho *t = nullptr;
    // "5" takes tamanhos[4], "Médio", and "11" finds nothing. "0" goes to the name search with the
    // other texts and matches no name there.
    if (ok && n != 0) {
        if (n >= 1 && n <= 10)
            t = &tamanhos[n - 1];
    } else {
        for (const Tamanho &x : tamanhos)
            if (tamanho == QString::fromUtf8(x.campos[2]))
                t = &x;
    }
    if (!t)
        return QString();
    RecordText::Writer w;
    w.beginRow();
    for (int i = 0; i < 16; ++i)
        w.column(QString::fromLatin1(colunasTamanho[i]), QString::fromUtf8(t->campos[i]));
    w.endRow();
    return w.take();
}

// Keeps the digits of the DV text in their order, so "d10" gives "10"; any other `tipo` gives "".
QString HitDie(const QString &tipo, const QString &id)
{
    QString tabela;
    if (tipo == QLatin1String("C"))
        tabela = QStringLiteral("classe");
    else if (tipo == QLatin1String("M"))
        tabela = QStringLiteral("monstro");
    else
        return QString();
    QString r;
    for (QChar c : Regras::Nome(tabela, QStringLiteral("DV"), id))
        if (c.isDigit())
            r += c;
    return r;
}

QString MaxSpellCircle(const QString &idClasse, const QString &nivel)
{
    // Text that is no whole number reads as 0, as it always has.
    const QString resposta = registrosTab(
        QStringLiteral("Select MD0, MD1, MD2, MD3, MD4, MD5, MD6, MD7, MD8, MD9 From classe_niv "
                       "Where ID_CLA = ? and NIVEL = ?"),
        [&](Sql::Comando &q) { q.bind(1, numero(idClasse).toLongLong()).bind(2, numero(nivel).toLongLong()); });
    if (resposta.isEmpty())
        return QString();
    // Searches from the ninth circle down and stops at the first cell with a whole number of 0 or
    // more. With MD0 = 4, MD1 = 2, MD2 = 0 and MD3 to MD9 blank the answer is "2": a zero still
    // counts as a circle, a blank or negative cell does not.
    for (int md = 9; md >= 0; --md) {
        bool ok = false;
        const int v = GetTag(resposta, QStringLiteral("MD%1").arg(md)).trimmed().toInt(&ok);
        if (ok && v >= 0)
            return QString::number(md);
    }
    return QString();
}

// Narrows by book in the statement, then drops banned ids and tests prerequisites row by row.
// Unset hooks read as empty lists, but without checaPrereqs only rows that have no prerequisites
// qualify.
QString PrereqsBySource(const QString &tabela, const QString &alvo)
{
    const TLigacoesRegras &l = LigacoesRegras();
    const bool classe = tabela.compare(QLatin1String("classe"), Qt::CaseInsensitive) == 0;
    const bool talento = tabela.compare(QLatin1String("talento"), Qt::CaseInsensitive) == 0;
    if (!classe && !talento)
        return QString();
    // The lists come from the campaign document: only their whole numbers are used.
    const QString fontesDoc = l.fontes ? l.fontes() : QString();
    const QString fontes = ListaInteiros(fontesDoc);
    const QString banDoc = classe ? (l.banClasses ? l.banClasses() : QString())
                                  : (l.banTalentos ? l.banTalentos() : QString());
    // The commas at both ends make the search match whole ids: ",12," is not found in ",112,".
    const QString banidos = ',' + ListaInteiros(banDoc) + ',';

    // Only whole numbers are spliced in; a list with none allows no book.
    QString sql = classe ? QStringLiteral("Select ID, PRE_REQUISITOS From classe")
                         : QStringLiteral("Select ID, PRE_REQUISITOS, TIPO From talento");
    // The raw text is tested, not the filtered list, to tell "no restriction" from "a restriction
    // with no usable number".
    if (!fontesDoc.trimmed().isEmpty()) {
        if (fontes.isEmpty())
            return QString();
        sql += QStringLiteral(" Where ID_FON in (") + fontes + ')';
    } else if (talento) {
        sql += QStringLiteral(" Where ID_FON > 0");
    }

    QStringList ok;
    RecordReader r(registrosTab(sql));
    while (r.next()) {
        const QString id = r.value(u"ID");
        if (banidos.contains(',' + id + ','))
            continue;
        QString pre = r.value(u"PRE_REQUISITOS");
        if (talento)
            pre = FeatPrereqs(r.value(u"TIPO"), pre);
        bool qualifica = pre.trimmed().isEmpty();
        if (!qualifica) {
            // Skill prerequisites are added only to a class that already has others; one with a
            // blank field has qualified before this point.
            if (classe && l.prereqsPericias)
                pre += l.prereqsPericias(id);
            qualifica = l.checaPrereqs && l.checaPrereqs(pre, alvo);
        }
        if (qualifica)
            ok << id;
    }
    return ok.join(',');
}

QString DamageBySize(const QString &qtd, const QString &dado, const QString &de, const QString &para)
{
    static const QString natural = QStringLiteral("Natural");
    QString origem = de;
    // The sheet's size counts from 0 and the table's ids from 1, so size 4 asks for id 5. Without
    // vPDJ the origin stays "Natural" and the damage is returned unchanged.
    if (origem == natural && Sessao().vPDJ)
        origem = Regras::Nome(QStringLiteral("tamanho"), QStringLiteral("ATUAL"),
                              QString::number(PersonagemRegras().tamanho + 1));
    if (origem != para && origem != natural && para != natural) {
        // Size names become column names: only the ten known ones are spliced in.
        if (!nomeDeTamanho(origem) || !nomeDeTamanho(para))
            return QString();
        // Each size is a column of `dano`: the row is found by the damage at the origin size, such
        // as "1" + "d8" = "1d8", and the target size's column is read from that row.
        const QString resposta =
            registrosTab(QStringLiteral("Select \"%1\" From dano Where \"%2\" = ?").arg(para, origem),
                      [&](Sql::Comando &q) { q.bind(1, qtd + dado); });
        return GetTag(resposta, para.toUpper());
    }
    return qtd + dado;
}

// Expects the bare id: an origin such as "TAL_63" does not parse as a number and gives false.
bool TalentoAcumula(const QString &idTalento)
{
    // Armor Skin, Epic Prowess, Epic Toughness, epic Fast Healing, Great Charisma,
    // Constitution, Dexterity, Intelligence, Strength and Wisdom, Toughness, Improved
    // Natural Armor: the feats whose own text says each time adds to the last.
    static const QSet<qlonglong> ids = {28, 63, 73, 84, 86, 87, 88, 89, 91, 92, 314, 328};
    bool ok = false;
    const qlonglong id = idTalento.trimmed().toLongLong(&ok);
    return ok && ids.contains(id);
}

QString OrigemTalento(qlonglong id, int vez)
{
    // The lower bound of 0 makes a `vez` of 0 or less read like the first time, with no mark.
    return QStringLiteral("TAL_") + QString::number(id) + QString(std::max(vez - 1, 0), QLatin1Char('+'));
}

// The grids lose their headers too, and the next look-up builds them again. The names kept by
// Regras go as well, because HitDie and DamageBySize read through them.
void LimpaCachesRegras()
{
    cacheBonus().clear();
    cacheFontes().clear();
    cacheTalentos().clear();
    cacheItens().clear();
    Regras::LimpaNomes();
}

}
