/*
 * Rewrites two kinds of old rows in place, on either database engine, through the one connection
 * the caller passes in. Both moves follow the same path: look in the catalogue for the old column
 * or table, read the rows into memory, write their new form, then drop the old source. That drop
 * comes last because the source is the only copy until then, and its absence tells a later run
 * there is nothing left to carry. The small helpers build and read the tagged text that polls are
 * stored in.
 */
#include "MigracoesAntigas.h"

#include <QDateTime>
#include <QRegularExpression>

#include <string>
#include <vector>

namespace srv {

namespace {

// Expects a statement that yields one count; no row at all reads as false, like a count of zero.
bool temLinha(Connection &c, const std::string &sql, const Params &p)
{
    const auto v = c.scalar(sql, p);
    return v && valueInt(*v) > 0;
}

// The schema name is joined into the SQLite text because an identifier cannot be bound as a
// parameter, so it must come from constants in the code. The table name is compared exactly, so
// pass it in lower case, as PostgreSQL stores unquoted names.
bool temTabela(Connection &c, const std::string &schema, const std::string &tabela)
{
    if (c.sqliteHandle())
        return temLinha(c, "SELECT count(*) FROM " + schema + ".sqlite_master WHERE type = 'table' AND name = ?",
                        {Value(tabela)});
    return temLinha(c, "SELECT count(*) FROM information_schema.tables WHERE table_schema = ? AND table_name = ?",
                    {Value(schema), Value(tabela)});
}

// Both sides go through upper() because PostgreSQL keeps unquoted column names in lower case while
// callers write OPCOES.
bool temColuna(Connection &c, const std::string &schema, const std::string &tabela, const std::string &coluna)
{
    if (c.sqliteHandle())
        return temLinha(c, "SELECT count(*) FROM pragma_table_info(?, ?) WHERE upper(name) = upper(?)",
                        {Value(tabela), Value(schema), Value(coluna)});
    return temLinha(c,
                    "SELECT count(*) FROM information_schema.columns WHERE table_schema = ? AND table_name = ?"
                    " AND upper(column_name) = upper(?)",
                    {Value(schema), Value(tabela), Value(coluna)});
}

QString texto(const Value &v) { return QString::fromStdString(valueText(v)); }

// Poll texts are read by their tags and stored without quotes.
QString limpa(QString t)
{
    static const QRegularExpression fora(QStringLiteral("['\"<>]"));
    return t.remove(fora).trimmed();
}

QString tag(const QString &nome, const QString &valor)
{
    return u'<' + nome + u'>' + valor + QStringLiteral("</") + nome + u'>';
}

// A missing opening tag gives a null string; a missing closing one gives the rest of the text, so
// R1 in "<R0>Sim</R0><R1>Nao" reads "Nao".
QString valorTag(const QString &t, const QString &nome)
{
    const QString abre = u'<' + nome + u'>', fecha = QStringLiteral("</") + nome + u'>';
    const qsizetype i = t.indexOf(abre);
    if (i < 0)
        return {};
    const qsizetype j = t.indexOf(fecha, i + abre.size());
    return t.mid(i + abre.size(), j < 0 ? -1 : j - i - abre.size());
}

}

// The first separator found in this order decides alone: "A;B" and "C" on two lines are two
// options, the first keeping its semicolon.
QStringList opcoesAntigas(const QString &opcoes)
{
    QStringList partes;
    if (opcoes.contains(QStringLiteral("<R0>"))) {
        for (int i = 0; opcoes.contains(QStringLiteral("<R%1>").arg(i)); ++i)
            partes << valorTag(opcoes, QStringLiteral("R%1").arg(i));
    } else if (opcoes.contains(u'\n') || opcoes.contains(u'\r')) {
        // "\r\n" stands first in the pattern so that a line ending counts once; split in two it
        // would add a blank option and shift the later positions.
        partes = opcoes.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    } else if (opcoes.contains(u'|')) {
        partes = opcoes.split(u'|');
    } else {
        partes = opcoes.split(u';');
    }
    // Answers point at options by their position: a blank one inside the list keeps its
    // place, blanks left by a closing separator go.
    QStringList r;
    for (const QString &p : partes)
        r << limpa(p);
    // "Sim;;Nao;" splits into four parts and keeps three, with "Nao" still at position 2. Empty
    // text splits into one blank part and ends as an empty list.
    while (!r.isEmpty() && r.last().isEmpty())
        r.removeLast();
    return r;
}

void moveEnquetesAntigas(Connection &c)
{
    const bool comOpcoes = temColuna(c, "campanha", "quiz", "OPCOES");
    struct Antiga {
        Value id;
        QString nome, criador, opcoes;
    };
    // Rows are gathered before any update: on PostgreSQL the query is still streaming over this
    // same connection while its callback runs.
    std::vector<Antiga> antigas;
    // Selecting NULL in place of a missing column keeps r[3] present.
    c.query(std::string("SELECT ID, NOME, ID_USU, ") + (comOpcoes ? "OPCOES" : "NULL") +
                " FROM campanha.quiz WHERE QUIZ IS NULL ORDER BY ID",
            {}, [&](const Row &r) {
                antigas.push_back({r[0], texto(r[1]), texto(r[2]), texto(r[3])});
                return true;
            });
    for (const Antiga &a : antigas) {
        const QStringList opcoes = opcoesAntigas(a.opcoes);
        // The settings a new poll starts with; the answers given keep their option numbers.
        QString quiz = tag(QStringLiteral("ID_USU"), a.criador) + tag(QStringLiteral("RSP"), QStringLiteral("Uma")) +
                       tag(QStringLiteral("PRC"), QStringLiteral("Antes")) +
                       tag(QStringLiteral("VAL"), QStringLiteral("Hoje")) + tag(QStringLiteral("EU"), QStringLiteral("Nao")) +
                       tag(QStringLiteral("QTD"), QString::number(opcoes.size())) + tag(QStringLiteral("EQT"), limpa(a.nome));
        // Numbering starts at R0, so "Azul;Verde" gives QTD 2 with tags R0 and R1.
        for (int i = 0; i < opcoes.size(); ++i)
            quiz += tag(QStringLiteral("R%1").arg(i), opcoes.at(i));
        c.exec("UPDATE campanha.quiz SET QUIZ = ? WHERE ID = ?", {Value(quiz.toStdString()), a.id});
    }
    if (comOpcoes)
        c.exec("ALTER TABLE campanha.quiz DROP COLUMN OPCOES");
}

void moveAgendaAntiga(Connection &c)
{
    if (!temTabela(c, "logins", "agenda_antiga"))
        return;
    struct Antiga {
        Value usuario, campanha;
        QString data, descricao;
    };
    std::vector<Antiga> antigas;
    c.query("SELECT ID_USU, ID_CMP, DATA, DESCRICAO FROM logins.agenda_antiga ORDER BY ID", {}, [&](const Row &r) {
        antigas.push_back({r[0], r[1], texto(r[2]).trimmed(), texto(r[3])});
        return true;
    });
    for (const Antiga &a : antigas) {
        QDateTime quando;
        // Formats with a time come before the bare dates, which would otherwise match the first
        // ten characters and lose the hour.
        for (const char *formato : {"yyyy-MM-dd HH:mm:ss", "yyyy/MM/dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss",
                                    "yyyy-MM-dd HH:mm", "yyyy/MM/dd HH:mm", "yyyy-MM-dd", "yyyy/MM/dd"}) {
            // Cutting the text to the format's length lets trailing characters, such as fractions
            // of a second, be ignored.
            quando = QDateTime::fromString(a.data.left(QString::fromLatin1(formato).size()), QString::fromLatin1(formato));
            if (quando.isValid())
                break;
        }
        // An appointment of that day on its week's column; a date without a time takes the
        // whole day, a time the hour from it. A date no format reads is kept as it was.
        Value dia(a.data.toStdString()), semana, inicio, fim;
        if (quando.isValid()) {
            dia = Value(quando.date().toString(QStringLiteral("yyyy/MM/dd 00:00:00")).toStdString());
            // Qt counts Monday as 1 to Sunday as 7; the remainder makes Sunday 0 and leaves
            // Saturday 6.
            semana = Value(int64_t(quando.date().dayOfWeek() % 7));
            const QTime h = quando.time();
            // Slots are half hours counted from midnight: 14:45 is slot 29 and ends at 31.
            const int slot = h.hour() * 2 + (h.minute() >= 30 ? 1 : 0);
            // A date read without a time comes out as midnight, so an entry written at exactly
            // 00:00 also takes the whole day.
            const bool diaTodo = h == QTime(0, 0);
            inicio = Value(int64_t(diaTodo ? 0 : slot));
            // The cap keeps the end within the day: 23:30 is slot 47 and ends at 48, not 49.
            fim = Value(int64_t(diaTodo ? 48 : qMin(slot + 2, 48)));
        }
        c.exec("INSERT INTO logins.agenda (ID_USU, TP, TIPO, DIA, SEM, INI, FIM, COMPROMISSO, REP, ID_CMP)"
               " VALUES (?, 3, ?, ?, ?, ?, ?, ?, 0, ?)",
               {a.usuario, Value(std::string("Adiável")), dia, semana, inicio, fim,
                Value(a.descricao.toStdString()), a.campanha});
    }
    c.exec("DROP TABLE logins.agenda_antiga");
}

}
