/*
 * Turns catalogue records, database rows and the combat document into grid rows, then answers what
 * a row opens, which id it carries and what the opener may see. The database lists share one row
 * builder, while the prepared list reads its document through the two callbacks it is given. Row
 * columns double as signals: AberturaDaLinha relies on the "PDM" and "Tropa_" texts that the
 * builders put in cria and tipo, so both sides must change together.
 */
#include "ListasBestiario.h"

#include "Consulta.h"
#include "Tags.h"

#include <QRegularExpression>
#include <algorithm>

namespace Bestiario {

namespace {

// The whole trimmed text must be a number: " 12 " gives 12, while "12a" and blank text give
// nothing, which callers can tell apart from a real 0.
std::optional<qint64> inteiroListas(const QString &t)
{
    bool ok = false;
    const qint64 n = t.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

QList<TLinhaLista> idNome(const QString &texto, const QString &colunaNome, bool pdm)
{
    QList<TLinhaLista> r;
    Uteis::RecordReader rr(texto);
    while (rr.next()) {
        const QString nome = rr.value(colunaNome);
        // A character's cria holds the literal "PDM" instead of the name, because AberturaDaLinha
        // tests that column; the name survives in titulo.
        if (pdm)
            r.append({rr.value(u"ID"), nome, QString(), QStringLiteral("PDM"), QStringLiteral("PDM")});
        else
            r.append({rr.value(u"ID"), nome, QString(), nome, QString()});
    }
    return r;
}

}

QList<TLinhaLista> LinhasCatalogo(const QList<TLinhaCatalogo> &linhas)
{
    QList<TLinhaLista> r;
    for (const TLinhaCatalogo &l : linhas)
        r.append({QString::number(l.id), l.nome, QString(), l.nome, QString()});
    return r;
}

QList<TLinhaLista> ListaPDM(qint64 campanha)
{
    if (campanha <= 0)
        return {};
    return idNome(Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("personagem"), QStringLiteral("ID,NOME"),
                                    QStringLiteral("TP = 'PDM' and ID_CMP = ") + QString::number(campanha), QString()),
                  QStringLiteral("NOME"), true);
}

QList<TLinhaLista> ListaComuns()
{
    return idNome(Uteis::SelectRows(QStringLiteral("comum"), QStringLiteral("monstro"), QStringLiteral("ID, MONSTRO"),
                                    QStringLiteral("ID > 10000 order by MONSTRO"), QString()),
                  QStringLiteral("MONSTRO"), false);
}

TRegistroCriatura CriaturaComum(qint64 id)
{
    TRegistroCriatura r;
    if (id <= 0)
        return r;
    Uteis::RecordReader rr(Uteis::SelectRows(QStringLiteral("comum"), QStringLiteral("monstro"), QStringLiteral("*"),
                                             QStringLiteral("ID = ") + QString::number(id), QString()));
    if (!rr.next())
        return r;
    // Matches opening tags, since the slash of a closing tag is outside the character class; the
    // row itself thus supplies its column names.
    static const QRegularExpression coluna(QStringLiteral("<([A-Za-z0-9_]+)>"));
    const QString linha = rr.row().toString();
    for (auto it = coluna.globalMatch(linha); it.hasNext();) {
        const QString nome = it.next().captured(1);
        // Keys are stored in upper case, but the value is fetched with the spelling found in the
        // row. The first occurrence of a name wins.
        if (!r.contains(nome.toUpper()))
            r.insert(nome.toUpper(), rr.value(nome));
    }
    return r;
}

QList<TLinhaLista> ListaPreparadas(const TDocumentoPreparadas &doc)
{
    QList<TLinhaLista> r;
    if (!doc.ler)
        return r;
    // The keys that exist, not every number up to the counter: a forged counter costs nothing.
    const qint64 contador = inteiroListas(doc.ler(QStringLiteral("Criaturas"), QStringLiteral("Criaturas"))).value_or(0);
    QList<qint64> numeros;
    // Without a key lister the creatures are left out, yet the troops below are still read.
    if (doc.chaves)
        for (const QString &chave : doc.chaves(QStringLiteral("Criaturas"))) {
            if (!chave.startsWith(QLatin1String("MON_"), Qt::CaseInsensitive))
                continue;
            const auto n = inteiroListas(chave.mid(4));
            // Keeps the plain spelling alone: "MON_007" parses as 7 but is dropped, because the
            // record is later read back as "MON_7".
            if (n && *n >= 0 && *n <= contador && QString::number(*n) == chave.mid(4).trimmed())
                numeros << *n;
        }
    // The prefix test ignores case, so "MON_3" and "mon_3" both yield 3. std::unique removes
    // adjacent repeats, hence the sort first.
    std::sort(numeros.begin(), numeros.end());
    numeros.erase(std::unique(numeros.begin(), numeros.end()), numeros.end());
    for (qint64 n : numeros) {
        const QString mon = doc.ler(QStringLiteral("Criaturas"), QStringLiteral("MON_") + QString::number(n));
        if (mon.trimmed().isEmpty())
            continue;
        const QString cria = Uteis::GetTag(mon, QLatin1String("CRIA"));
        r.append({Uteis::GetTag(mon, QLatin1String("ID")), cria + QLatin1Char(' ') + Uteis::GetTag(mon, QLatin1String("TIT")),
                  QString::number(n), cria, QStringLiteral("Criatura")});
    }
    const QString tropas = doc.ler(QStringLiteral("Tropas"), QStringLiteral("Tropas"));
    if (!tropas.trimmed().isEmpty())
        for (const QString &parte : tropas.split(QLatin1Char(','))) {
            // Blanks around a part do not matter: "1, 2" leads to Tropa_1 and Tropa_2.
            const QString secao = QStringLiteral("Tropa_") + QString::number(inteiroListas(parte).value_or(0));
            const QString monstro = doc.ler(secao, QStringLiteral("Monstro"));
            if (monstro.trimmed().isEmpty())
                continue;
            r.append({Uteis::GetTag(monstro, QLatin1String("ID")),
                      Uteis::GetTag(doc.ler(secao, QStringLiteral("Tropa")), QLatin1String("NOME")), secao,
                      Uteis::GetTag(monstro, QLatin1String("CRIA")), QStringLiteral("Tropa")});
        }
    return r;
}

TAbertura AberturaDaLinha(const TLinhaLista &linha)
{
    if (linha.cria == QLatin1String("PDM"))
        return TAbertura::Personagem;
    if (linha.tipo.contains(QLatin1String("Tropa_")))
        return TAbertura::Tropa;
    return TAbertura::Painel;
}

std::optional<qint64> IdDaLinha(const TLinhaLista &linha)
{
    const auto n = inteiroListas(linha.id);
    if (!n || *n <= 0)
        return std::nullopt;
    return n;
}

TVisibilidade Visibilidade(const QString &chamador, bool mestre)
{
    TVisibilidade v;
    // Either condition hides everything, so even the master sees none of these parts when coming
    // from FrmDescricao.
    if (chamador == QLatin1String("FrmDescricao") || !mestre)
        v = TVisibilidade{false, false, false, false, false, false};
    return v;
}

}
