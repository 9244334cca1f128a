/*
 * Routes each query by schema: "dados" goes to the local database through Modulo(), anything else
 * to the server proxy. LookupID and LookupName put a cache in front of that for the local rules
 * tables, with schema, table and field names brought to one case first so that spelling does not
 * split entries. The rest prepares text for those calls (dates, amounts, value lists) or forwards
 * channel messages and log entries, dropping log entries that have no campaign or no text.
 */
#include "Consulta.h"

#include "FrmModulo.h"
#include "Sessao.h"

#include <QLocale>
#include <QVector>

namespace Uteis {

namespace {

// Serves both directions: LookupID searches by valor and LookupName by id, so either can use an
// entry the other stored.
struct EntradaNome {
    QString banco, tabela, campo, id, valor;
};
// Descriptions read by LookupName are kept apart, so searches for names do not walk through them;
// the field is implied.
struct EntradaDescricao {
    QString banco, tabela, id, descricao;
};

QVector<EntradaNome> &cacheNomes()
{
    static QVector<EntradaNome> c;
    return c;
}

QVector<EntradaDescricao> &cacheDescricoes()
{
    static QVector<EntradaDescricao> c;
    return c;
}

// Only the local rules tables are kept for the whole run. The program's own working
// tables change as it runs, and every server table may be written by this copy or
// another one, so a cached answer there would hide rows that exist.
bool cacheavel(const QString &banco, const QString &tabela)
{
    // The comparison is exact, so callers must pass lower-case names, as both look-ups do.
    if (banco != QLatin1String("dados"))
        return false;
    static const QStringList trabalho = {QStringLiteral("ativos"), QStringLiteral("config"),
                                         QStringLiteral("controle"), QStringLiteral("beneficios"),
                                         QStringLiteral("benmon")};
    return !trabalho.contains(tabela);
}

// Accepts a non-zero whole number with spaces around it: " 12 " and "-3" pass, while "", "0" and
// "3a" do not.
bool idValido(const QString &id)
{
    bool ok = false;
    const qlonglong n = id.trimmed().toLongLong(&ok);
    return ok && n != 0;
}

std::function<void()> &vttLog()
{
    static std::function<void()> f;
    return f;
}

}

bool EhLocal(const QString &banco)
{
    return banco.toLower() == QLatin1String("dados");
}

QString SelectRows(const QString &banco, const QString &tabela, const QString &campos, const QString &condicao,
                   const QString &limite)
{
    // Callers build IN lists from comma lists that may be empty.
    const QString c = condicao.toLower();
    // An empty list can match no row, so the empty result is returned without running the
    // statement.
    if (c.contains(QLatin1String("in ()")) || c.trimmed().contains(QLatin1String("in ( )")))
        return QString();
    if (EhLocal(banco))
        return Modulo()->Select(tabela, campos, condicao, limite);
    return Modulo()->MetodosClient()->Select(campos, tabela, banco, condicao, limite);
}

QString ListRows(const QString &banco, const QString &tabela, const QString &campo, const QString &criterio,
                 bool asValues)
{
    const QString lista = EhLocal(banco) ? Modulo()->Listar(tabela, campo, criterio)
                                         : Modulo()->MetodosClient()->Listar(banco, tabela, campo, criterio);
    if (!asValues)
        return lista;
    // Keeps what follows the first '#' of each part and ends each value with a comma:
    // "1#Elfo|2#Orc" becomes "Elfo,Orc,". A part without '#' gives an empty value.
    QString r;
    const QStringList linhas = lista.split('|', Qt::SkipEmptyParts);
    for (const QString &l : linhas) {
        const qsizetype h = l.indexOf('#');
        r += (h < 0 ? QString() : l.mid(h + 1)) + ',';
    }
    return r;
}

int LookupID(const QString &banco, const QString &tabela, const QString &campo, const QString &valor)
{
    const QString b = banco.toLower();
    const QString t = tabela.toLower();
    const QString c = campo.toUpper();
    const bool cache = cacheavel(b, t);
    if (cache) {
        for (const EntradaNome &e : cacheNomes())
            if (e.banco == b && e.tabela == t && e.campo == c && e.valor == valor)
                return e.id.toInt();
    }
    // A failed statement answers 0 like a missing row; only a real answer is kept.
    const int falhas = Modulo()->Falhas();
    const int id = b == QLatin1String("dados") ? Modulo()->GetID(t, c, valor)
                                               : Modulo()->MetodosClient()->GetID(b, t, c, valor);
    // An unchanged failure count means that the statement ran, so a 0 is kept as well and a name
    // known to be missing is not queried again.
    if (cache && Modulo()->Falhas() == falhas)
        cacheNomes().append({b, t, c, QString::number(id), valor});
    return id;
}

QString LookupName(const QString &banco, const QString &tabela, const QString &campo, const QString &id)
{
    const QString b = banco.toLower();
    const QString t = tabela.toLower();
    const QString c = campo.toUpper();
    // A blank, zero or non-numeric id names no row, so neither cache nor database is asked. This
    // also keeps the "0" entries LookupID stores for missing names from matching here.
    if (!idValido(id))
        return QString();
    const bool cache = cacheavel(b, t);
    const bool descricao = c == QLatin1String("DESCRICAO");
    if (cache) {
        if (descricao) {
            for (const EntradaDescricao &e : cacheDescricoes())
                if (e.banco == b && e.tabela == t && e.id == id)
                    return e.descricao;
        } else {
            for (const EntradaNome &e : cacheNomes())
                if (e.banco == b && e.tabela == t && e.campo == c && e.id == id)
                    return e.valor;
        }
    }
    const int falhas = Modulo()->Falhas();
    const QString valor = b == QLatin1String("dados") ? Modulo()->GetNome(t, c, id)
                                                      : Modulo()->MetodosClient()->GetNome(b, t, c, id);
    // As in LookupID: an empty name caused by a failed statement would otherwise be repeated for
    // the rest of the run.
    if (cache && Modulo()->Falhas() == falhas) {
        if (descricao)
            cacheDescricoes().append({b, t, id, valor});
        else
            cacheNomes().append({b, t, c, id, valor});
    }
    return valor;
}

QString UserDisplayName(const QString &idUsuario)
{
    return Modulo()->MetodosClient()->LerNomeUsuario(idUsuario);
}

// Nothing else removes entries, so after a change in the rules tables the old answers are returned
// until this runs.
void LimpaCacheLookup()
{
    cacheNomes().clear();
    cacheDescricoes().clear();
}

int TamanhoCacheLookup()
{
    return int(cacheNomes().size() + cacheDescricoes().size());
}

// Empty parts survive the split, so values stay aligned with their fields: "3,,5" is sent as three
// values, the middle one empty.
int ServerSave(const QString &banco, const QString &tabela, const QString &id, const QString &campos,
               const QString &valores)
{
    // Callers keep commas out of each value, so the list splits exactly.
    return ServerSave(banco, tabela, id, campos, valores.split(','));
}

int ServerSave(const QString &banco, const QString &tabela, const QString &id, const QString &campos,
               const QStringList &valores)
{
    return Modulo()->MetodosClient()->Gravar(banco, tabela, id, campos, valores);
}

int ServerSaveIfAbsent(const QString &banco, const QString &tabela, const QString &condicao, const QString &campos,
                       const QStringList &valores)
{
    return Modulo()->MetodosClient()->GravarSeAusente(banco, tabela, condicao, campos, valores);
}

bool ServerExec(const QString &sql)
{
    return Modulo()->MetodosClient()->Exec(sql);
}

QString ServerSession()
{
    return Modulo()->MetodosClient()->GetSession();
}

QString SendEmail(const QString &arquivo, const QString &email, const QString &assunto, const QString &corpo)
{
    return Modulo()->MetodosClient()->EnviarEmail(arquivo, email, assunto, corpo);
}

QString SqlDateTime(const QDateTime &dt, bool quoted)
{
    // 5 March 2024, 14:07 gives 2024/03/05 14:07:00. An invalid date-time gives an empty text, or
    // just the two quotes.
    const QString s = dt.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
    return quoted ? '\'' + s + '\'' : s;
}

namespace {

QDateTime leDiaPrimeiro(const QString &texto)
{
    // The whole text must fit one of these, tried in order. Single letters accept one or two
    // digits, so "5/3/2024" and "05/03/2024" both read as 5 March.
    static const char *formatos[] = {"d/M/yyyy H:m:s", "d/M/yyyy H:m", "d/M/yyyy", "d/M/yyyy H:m:s.z"};
    const QString t = texto.trimmed();
    for (const char *f : formatos) {
        const QDateTime dt = QDateTime::fromString(t, QString::fromLatin1(f));
        if (dt.isValid())
            return dt;
        // A date without a time counts as midnight, even if the date-time reading above did not
        // accept it.
        if (QByteArray(f) == "d/M/yyyy") {
            const QDate d = QDate::fromString(t, QString::fromLatin1(f));
            if (d.isValid())
                return QDateTime(d, QTime(0, 0));
        }
    }
    return QDateTime();
}

}

QDateTime ParseDateTime(const QString &texto)
{
    const QDateTime dt = leDiaPrimeiro(texto);
    if (dt.isValid())
        return dt;
    // The rearrangement below works by fixed positions and needs a full ten-character date.
    if (texto.size() < 10)
        return QDateTime();
    // Year-first text is turned round so that the day-first reader can take it: "2024-03-05 14:07"
    // becomes "05/03-2024 14:07", then "05/03/2024 14:07" once the separators at positions 2 and 5
    // are set.
    QString r;
    if (texto.at(2) == '/')
        r = texto.mid(6, 4) + '/' + texto.mid(3, 3) + texto.left(2) + texto.mid(10);
    else
        r = texto.mid(8, 2) + '/' + texto.mid(5, 3) + texto.left(4) + texto.mid(10);
    // A year-first text may separate its date with "-"; the reading wants "/".
    r.replace(2, 1, '/');
    if (r.size() > 5)
        r.replace(5, 1, '/');
    return leDiaPrimeiro(r);
}

QString MoneyText(double valor, double fator)
{
    if (fator == 0)
        fator = 1;
    // QString::number ignores the system's locale, so the decimal sign stays a point; a comma
    // would split the amount in two in a value list.
    return QString::number(valor * fator, 'f', 2);
}

QString EscapeQuotes(const QString &texto)
{
    QString r = texto;
    // Keeps a value in one piece when ServerSave splits its list at commas: "a, b" travels as "a¸
    // b". The change is one-way; nothing here turns it back.
    r.replace(',', QChar(0xB8));
    r.replace('\'', '"');
    return r;
}

QString &TestDebugText()
{
    static QString t;
    return t;
}

QString SendCallBack(const QString &tp, const QString &dest, const QString &idGrp, const QString &idDest,
                     const QString &call, TRemetente *remetente)
{
    QString &dbg = TestDebugText();
    if (!dbg.isEmpty())
        dbg += QStringLiteral("CallBack: TP: ") + tp + QStringLiteral(" DEST: ") + dest +
               QStringLiteral(" ID_GRP: ") + idGrp + QStringLiteral(" ID_DEST: ") + idDest + '\r' +
               QStringLiteral("CALL: ") + call;
    // The proxy fills in remetente; a caller that does not need the sender leaves it null.
    TMetodosClient *p = Modulo()->MetodosClient();
    return p->CallBack(tp, dest, idGrp, idDest, call, remetente);
}

void LogCampaign(const QString &idCmp, const QString &usuario, const QString &personagem, const QString &texto)
{
    // Without a usable campaign id there is no log to write to, so the entry is dropped silently.
    if (!idValido(idCmp) || texto.isEmpty())
        return;
    Modulo()->MetodosClient()->LogCMP(idCmp, usuario, personagem, texto);
}

void LogTurn(const QString &personagem, const QString &texto)
{
    const QString cmp = Sessao().vID_CMP;
    if (!idValido(cmp) || texto.isEmpty())
        return;
    // Written before the boards are told to reload, or they could read the log without this entry.
    Modulo()->MetodosClient()->LogTurnos(cmp, personagem, texto);
    // vttLog() returns the stored function and the second pair of parentheses runs it; the test
    // before it covers the time when none is set.
    if (Sessao().vVTTAberto && vttLog())
        vttLog()();
}

void SetVttLogSender(std::function<void()> enviar)
{
    // Replaces the earlier sender; an empty function turns the notice off.
    vttLog() = std::move(enviar);
}

}
