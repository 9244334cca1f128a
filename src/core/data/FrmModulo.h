#pragma once
// The data module: the connection to the application server (Conexao, through the
// proxy MetodosClient) and the local rules database "dd.dll" (Dados), with the local
// statement routines that answer in record text and list text.

#include "Conexao.h"
#include "IBancoRegras.h"
#include "MetodosClient.h"
#include "SqlComando.h"

#include <QObject>
#include <QString>
#include <memory>

struct sqlite3;

class TFrmModulo : public QObject, public IBancoRegras {
    Q_OBJECT
public:
    explicit TFrmModulo(QObject *parent = nullptr);
    ~TFrmModulo() override;

    // Folder of "dd.dll"; empty means the program's data folder.
    static QString &PastaBanco();
    static QString CaminhoBanco();

    bool InstanceOwner() const { return FInstanceOwner; }
    // The server link, configured and opened (with the local connection) on first use,
    // carrying the session's current token. The typed proxy and Uteis::ServerCall both
    // go over it.
    TConexao *Ligacao();
    // The typed proxy for the contract's methods, over Ligacao().
    TMetodosClient *MetodosClient();
    TConexao *Conexao() { return m_conexao; }
    bool TemProxy() const { return bool(FMetodosClient); }

    // The local connection, configured and opened on first use by any routine, so a
    // module re-created after a connection failure works before any server call.
    sqlite3 *Dados();
    void FechaDados();
    // The rules engines' statements, kept per text on the local connection.
    Sql::Comando Prepara(const QString &sql) override;

    QString Select(const QString &tabela, const QString &campos, const QString &condicao, const QString &limite);
    int GetID(const QString &tabela, const QString &campo, const QString &valor);
    QString GetNome(const QString &tabela, const QString &campo, const QString &id);
    QString Listar(const QString &tabela, const QString &campo, const QString &criterio);
    bool ExecDD(const QString &sql);
    void UPDMemo(const QString &tabela, const QString &id, const QString &descricao);
    void ReconectarDataSnap() {}
    // How many local statements have failed so far: a caller compares it before and
    // after a call to tell a failure from an empty answer.
    int Falhas() const { return m_falhas; }

private:
    void falha(const QString &prefixo, const QString &mensagem, const QString &sql);
    bool configuraDados();

    bool FInstanceOwner = true;
    TConexao *m_conexao;
    std::unique_ptr<TMetodosClient> FMetodosClient;
    sqlite3 *m_dados = nullptr;
    Sql::Cache m_comandos;
    int m_falhas = 0;
};

// The one data module of the program.
extern TFrmModulo *FrmModulo;

namespace Uteis {
// The data module of the moment, created when there is none.
TFrmModulo *Modulo();
// Releases the module and creates a new one: the next call reconnects.
void RecriaModulo();
}
