/*
 * Holds the process-wide document store and implements one that works through two callables:
 * m_select returns records as tagged text, and m_call runs a named server method with JSON
 * arguments. Row reads become maps keyed by upper-case column name, or nullopt when nothing was
 * found, while changes travel as one batch in a single call. DocumentStore returns null until
 * SetDocumentStore has installed a store.
 */
#include "DocumentStore.h"

#include <QJsonObject>

#include "Tags.h"
#include "Texto.h"

#include <stdexcept>

namespace Uteis {

namespace {
std::shared_ptr<IDocumentStore> &storeSlot()
{
    static std::shared_ptr<IDocumentStore> s;
    return s;
}
}

// The pointer is not owning: replacing the store may destroy the old one, so fetch it again rather
// than keep it.
IDocumentStore *DocumentStore() { return storeSlot().get(); }
void SetDocumentStore(std::shared_ptr<IDocumentStore> store) { storeSlot() = std::move(store); }

}

FacadeDocumentStore::FacadeDocumentStore(Select select, Call call)
    : m_select(std::move(select)), m_call(std::move(call))
{
}

std::optional<QHash<QString, QString>> FacadeDocumentStore::lerLinha(const QString &tabela,
                                                                     const QStringList &colunas, qint64 id)
{
    const QString rec = m_select(QStringLiteral("campanha"), tabela, colunas.join(QLatin1Char(',')),
                                 QStringLiteral("ID = 0") + QString::number(id), QStringLiteral("1"));
    // Without a record marker the row does not exist, which callers can tell apart from a row
    // whose columns are empty.
    if (!rec.contains(QLatin1String("<Reg_")))
        return std::nullopt;
    QHash<QString, QString> row;
    if (colunas.size() == 1) {
        // One column of one row: its value runs from the first opening tag to the last
        // closing one, whatever the (unescaped) document holds in between.
        const QString c = colunas.first().toUpper();
        const QString abre = QLatin1Char('<') + c + QLatin1Char('>');
        const qsizetype a = rec.indexOf(abre);
        const qsizetype f = rec.lastIndexOf(QStringLiteral("</") + c + QLatin1Char('>'));
        // For a three-letter column the opening tag takes 5 characters: found at 10, with the
        // closing tag at 40, the value is the 25 characters from 15. A missing or misplaced tag
        // gives an empty value.
        row.insert(c, a >= 0 && f >= a + abre.size() ? rec.mid(a + abre.size(), f - a - abre.size()) : QString());
        return row;
    }
    for (const QString &c : colunas)
        row.insert(c.toUpper(), Uteis::GetTag(rec, c.toUpper()));
    return row;
}

std::optional<QHash<QString, QString>> FacadeDocumentStore::lerCidade(qint64 id, qint64 campanha)
{
    const QJsonObject r = m_call(QStringLiteral("LerLocalCampanha"), {QString::number(id), QString::number(campanha)})
                              .toObject();
    // A reply that is not a JSON object also ends here, because toObject turns it into an empty
    // one.
    if (r.isEmpty())
        return std::nullopt;
    QHash<QString, QString> row;
    for (auto it = r.begin(); it != r.end(); ++it)
        row.insert(it.key().toUpper(), it.value().toString());
    return row;
}

QStringList FacadeDocumentStore::livros(const QList<qint64> &ids)
{
    QStringList out;
    // An empty list would produce "ID in ()", which is not valid SQL. Ids 3 and 8 give "ID in
    // (3,8)".
    if (ids.isEmpty())
        return out;
    QStringList nums;
    for (qint64 i : ids)
        nums.append(QString::number(i));
    Uteis::RecordReader r(m_select(QStringLiteral("dados"), QStringLiteral("fonte"), QStringLiteral("LIVRO"),
                                   QStringLiteral("ID in (") + nums.join(QLatin1Char(',')) + QLatin1Char(')'),
                                   QString()));
    while (r.next())
        out.append(r.value(u"LIVRO"));
    return out;
}

QString FacadeDocumentStore::alterarDocumento(const QString &documento, qint64 id,
                                              const QList<IniOperacao> &alteracoes)
{
    if (!m_call)
        throw std::runtime_error("sem acesso ao servidor");
    // Four values per change: letter, section, key, value.
    QJsonArray lista;
    // The list is flat, so two changes make eight elements, and their order is kept.
    for (const IniOperacao &o : alteracoes)
        lista << o.op << o.secao << o.chave << o.valor;
    const QJsonValue r = m_call(QStringLiteral("AlterarDocumento"), QJsonArray{documento, QString::number(id), lista});
    if (!r.isString())
        throw std::runtime_error("resposta inválida do servidor");
    return r.toString();
}
