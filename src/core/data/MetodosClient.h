#pragma once
// The server proxy: one method per remote method of the application server, each a
// synchronous call through the connection. Failures come back as EServidor.

#include "Conexao.h"
#include "ICallbackSink.h"
#include "Sessao.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

class TMetodosClient {
public:
    TMetodosClient(TConexao *conexao, bool instanceOwner = true);
    ~TMetodosClient();

    // Kept by the session's sign-in (not in the original method table).
    QString Entrar(const QString &email, const QString &senha);
    void Sair();

    void DSServerModuleCreate();
    QString GetSession();
    QString EnviarEmail(const QString &arquivo, const QString &email, const QString &assunto, const QString &corpo);
    // Values as a list: each one travels whole, commas and quotes included.
    int GravarSeAusente(const QString &banco, const QString &tabela, const QString &condicao, const QString &campos,
                        const QStringList &valores);
    int Gravar(const QString &banco, const QString &tabela, const QString &id, const QString &campos,
               const QStringList &valores);
    // Values as the comma list of the contract.
    int Gravar(const QString &banco, const QString &tabela, const QString &id, const QString &campos,
               const QString &valores);
    QString Codifica(const QString &banco, const QString &tabela);
    QString Select(const QString &campos, const QString &tabela, const QString &banco, const QString &condicao,
                   const QString &limite);
    bool Exec(const QString &sql);
    bool Delete(const QString &banco, const QString &tabela, const QString &campo, const QString &id);
    int GetID(const QString &banco, const QString &tabela, const QString &campo, const QString &valor);
    QString GetNome(const QString &banco, const QString &tabela, const QString &campo, const QString &id);
    int GetCanal(int idCmp);
    QString Listar(const QString &banco, const QString &tabela, const QString &campo, const QString &criterio);
    bool ImpPDF(const QString &idPer);
    QByteArray DownloadFile(const QString &arquivo, qint64 &size);
    // For "R" the sender of the fetched command comes back in `remetente` with it, so
    // nothing another call makes meanwhile can stand in for it.
    QString CallBack(const QString &tp, const QString &dest, const QString &idGrp, const QString &idDest,
                     const QString &call, TRemetente *remetente = nullptr);
    // "R" with this copy's receipt as two extra texts; the command comes back with its
    // sender and queue id, nothing kept in the proxy.
    TRespostaCanal BuscarCanal(const QString &dest, const QString &idGrp, const QString &idDest,
                               const TRecibo &recibo);
    void LogTurnos(const QString &idCmp, const QString &personagem, const QString &texto);
    void LogCMP(const QString &idCmp, const QString &usuario, const QString &personagem, const QString &texto);
    // The name other users see for an account; "" when there is none.
    QString LerNomeUsuario(const QString &idUsuario);

    bool InstanceOwner() const { return m_instanceOwner; }
    // How many distinct methods this proxy has called: the prepared commands it keeps.
    int Preparados() const { return m_preparados.size(); }

private:
    QJsonValue chamar(const QString &metodo, const QJsonArray &parametros, QJsonObject *inteira = nullptr);

    TConexao *m_conexao;
    bool m_instanceOwner;
    QHash<QString, int> m_preparados;
};
