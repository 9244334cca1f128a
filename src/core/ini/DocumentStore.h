#pragma once
// Where the stores' documents live: text columns of rows on the server. The stores
// reach them only through this interface, so that the query layer plugs in here and
// tests use a fake.

#include "IniDocument.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class IDocumentStore {
public:
    virtual ~IDocumentStore() = default;

    // Columns (upper case) of the row with this id in campanha.<tabela>; nullopt when
    // the row does not exist. Throws std::exception on failure.
    virtual std::optional<QHash<QString, QString>> lerLinha(const QString &tabela, const QStringList &colunas,
                                                            qint64 id) = 0;
    // The one way a document changes: replays the changes on the document as stored now, in one step on the server, and
    // answers the document as written. documento: CONFIGS, INICIATIVAS, MESTRE, VTT (a
    // campaign), FICHA (a character), LOCAL (a place). Throws on failure or refusal.
    virtual QString alterarDocumento(const QString &documento, qint64 id, const QList<IniOperacao> &alteracoes) = 0;
    // LIVRO of the rules table fonte for these ids, in the order the database answers.
    virtual QStringList livros(const QList<qint64> &ids) = 0;
    // A city as a member of campaign `campanha` reads it (the server hides a hidden map's
    // numbers and texts from players): its CONFIG and the row's other columns; nullopt
    // when the row does not exist. By default the plain row.
    virtual std::optional<QHash<QString, QString>> lerCidade(qint64 id, qint64 campanha)
    {
        Q_UNUSED(campanha);
        return lerLinha(QStringLiteral("local"), {QStringLiteral("CONFIG")}, id);
    }
};

namespace Uteis {
// The program's document store; nullptr until the query layer is plugged in.
IDocumentStore *DocumentStore();
void SetDocumentStore(std::shared_ptr<IDocumentStore> store);
}

// The document store over the query layer's calls: a select answering record text
// (schema, table, fields, condition, limit) and a call of a server method by name
// answering its result (throwing on failure). The server refuses a plain write of a
// document column, so there is none here. Wired at start-up with
//   Uteis::SetDocumentStore(std::make_shared<FacadeDocumentStore>(Uteis::SelectRows, call));
class FacadeDocumentStore : public IDocumentStore {
public:
    using Select = std::function<QString(const QString &banco, const QString &tabela, const QString &campos,
                                         const QString &condicao, const QString &limite)>;
    using Call = std::function<QJsonValue(const QString &metodo, const QJsonArray &parametros)>;

    FacadeDocumentStore(Select select, Call call);

    std::optional<QHash<QString, QString>> lerLinha(const QString &tabela, const QStringList &colunas,
                                                    qint64 id) override;
    QStringList livros(const QList<qint64> &ids) override;
    QString alterarDocumento(const QString &documento, qint64 id, const QList<IniOperacao> &alteracoes) override;
    std::optional<QHash<QString, QString>> lerCidade(qint64 id, qint64 campanha) override;

private:
    Select m_select;
    Call m_call;
};
