#pragma once
// The link to the application server: one synchronous remote-method call at a time
// over HTTP, "POST <server>/datasnap/rest/TMetodos/<Method>" with the parameters as a
// JSON array, answered by {"result": value} or an error status with {"error": text}.

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QNetworkReply>
#include <QPointer>
#include <QString>
#include <stdexcept>

class QNetworkAccessManager;

// A failed server call. Connection-like failures use the texts of Uteis::FalhaLigacao:
// the program-wide handler and the message dialog tell them from refusals by those.
class EServidor : public std::runtime_error {
public:
    EServidor(const QString &mensagem, int status = 0, bool conexao = false, const QString &detalhe = {});
    const QString &mensagem() const { return m_mensagem; }
    // The network's own words for a connection failure, for logs.
    const QString &detalhe() const { return m_detalhe; }
    // HTTP status of an answer the server gave; 0 when none came.
    int status() const { return m_status; }
    bool conexao() const { return m_conexao; }

private:
    QString m_mensagem;
    QString m_detalhe;
    int m_status;
    bool m_conexao;
};

// What to tell the user about a failed call: the server's own words, else the exception's text.
QString MotivoErro(const std::exception &e);

class TConexao : public QObject {
    Q_OBJECT
public:
    explicit TConexao(QObject *parent = nullptr);
    ~TConexao() override;

    // Server address ("http://host:port") and session token; the data module sets them
    // from the session when it opens the connection.
    QString HostName;
    QString Token;
    int ConnectTimeout = 30000;
    int CommunicationTimeout = 120000;

    void Open();
    void Close();
    bool Connected() const { return m_aberta; }

    // A call is waiting for its answer (its local event loop may run other handlers).
    bool EmChamada() const { return m_emChamada > 0; }
    // Ends the calls under way (they fail as connection errors) and deletes the owner
    // (the data module) once the last of them has returned: deleting it at once would
    // pull the connection from under the waiting call.
    void Descartar();

    // One call; the whole answer object ("result", and "sender" for the channel).
    // Throws EServidor on any failure.
    QJsonObject Chamar(const QString &metodo, const QJsonArray &parametros);

private:
    QNetworkAccessManager *m_nam = nullptr;
    bool m_aberta = false;
    int m_emChamada = 0;
    bool m_descartar = false;
    QList<QPointer<QNetworkReply>> m_pendentes;
};
