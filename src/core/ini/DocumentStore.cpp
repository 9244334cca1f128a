#include "DocumentStore.h"

namespace Uteis {

namespace {
std::shared_ptr<IDocumentStore> &storeSlot()
{
    static std::shared_ptr<IDocumentStore> s;
    return s;
}
}

IDocumentStore *DocumentStore() { return storeSlot().get(); }
void SetDocumentStore(std::shared_ptr<IDocumentStore> store) { storeSlot() = std::move(store); }

}

FacadeDocumentStore::FacadeDocumentStore(Select select, Exec exec)
    : m_select(std::move(select)), m_exec(std::move(exec))
{
}

QString FacadeDocumentStore::quoted(const QString &texto)
{
    QString q = texto;
    q.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + q + QLatin1Char('\'');
}

QString FacadeDocumentStore::tagValue(const QString &text, const QString &tag)
{
    const QString open = QLatin1Char('<') + tag + QLatin1Char('>');
    const QString close = QStringLiteral("</") + tag + QLatin1Char('>');
    const qsizetype a = text.indexOf(open);
    const qsizetype b = text.indexOf(close);
    if (a < 0 || b < 0 || b < a + open.size())
        return QString();
    return text.mid(a + open.size(), b - a - open.size());
}

std::optional<QHash<QString, QString>> FacadeDocumentStore::lerLinha(const QString &tabela,
                                                                     const QStringList &colunas, qint64 id)
{
    const QString rec = m_select(QStringLiteral("campanha"), tabela, colunas.join(QLatin1Char(',')),
                                 QStringLiteral("ID = 0") + QString::number(id), QStringLiteral("1"));
    if (!rec.contains(QLatin1String("<Reg_")))
        return std::nullopt;
    QHash<QString, QString> row;
    for (const QString &c : colunas)
        row.insert(c.toUpper(), tagValue(rec, c.toUpper()));
    return row;
}

bool FacadeDocumentStore::gravar(const QString &tabela, const QString &coluna, qint64 id, const QString &texto)
{
    // The id is a whole number by type; the text is the only outside value and goes quoted.
    return m_exec(QStringLiteral("update campanha.") + tabela + QStringLiteral(" Set ") + coluna
                  + QStringLiteral(" = ") + quoted(texto) + QStringLiteral(" where ID = 0") + QString::number(id));
}

QStringList FacadeDocumentStore::livros(const QList<qint64> &ids)
{
    QStringList out;
    if (ids.isEmpty())
        return out;
    QStringList nums;
    for (qint64 i : ids)
        nums.append(QString::number(i));
    QString rec = m_select(QStringLiteral("dados"), QStringLiteral("fonte"), QStringLiteral("LIVRO"),
                           QStringLiteral("ID in (") + nums.join(QLatin1Char(',')) + QLatin1Char(')'), QString());
    // Rows in answer order: each row holds one LIVRO element.
    static const QString open = QStringLiteral("<LIVRO>"), close = QStringLiteral("</LIVRO>");
    qsizetype pos = 0;
    for (;;) {
        const qsizetype a = rec.indexOf(open, pos);
        if (a < 0)
            break;
        const qsizetype b = rec.indexOf(close, a + open.size());
        if (b < 0)
            break;
        out.append(rec.mid(a + open.size(), b - a - open.size()));
        pos = b + close.size();
    }
    return out;
}
