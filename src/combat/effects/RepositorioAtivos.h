#pragma once
// Where active effects live: rows of campanha.ativos on the server. The service asks in
// its own words; the server's copy (TRepositorioServidor) writes them through the facade
// and the query gate, tests keep them in memory.

#include <QList>
#include <QString>
#include <memory>

struct TLinhaAtivo {
    qint64 id = 0;       // ID, given by the server
    qint64 idPer = 0;    // ID_PER: the character that wrote it, 0 for the master's combatants
    qint64 idCmp = 0;    // ID_CMP: 0 outside any campaign
    QString tipo;        // TIPO: owner key
    QString idAcao;      // ID_AÇA, as stored
    QString acao;        // ACAO
    QString beneficios;  // BENEFICIOS
    QString rodada;      // RODADA: round it started in
    QString rods;        // RODS: round it ends at
    QString org;         // ORG: origin key
};

class IRepositorioAtivos {
public:
    virtual ~IRepositorioAtivos() = default;
    // One owner's rows of one action in one campaign.
    virtual QList<TLinhaAtivo> DaAcao(const QString &tipo, int idAcao, qint64 idCmp) = 0;
    // Stores the row unless the owner already has one of that action in that campaign,
    // as one step: two copies switching the same effect on store it once. True when stored.
    virtual bool InsereSeAusente(const TLinhaAtivo &linha) = 0;
    // Deletes one owner's rows of one action in one campaign.
    virtual void ApagaAcao(const QString &tipo, int idAcao, qint64 idCmp) = 0;
    // Deletes exactly these rows (still only those of that owner, in that campaign).
    virtual void ApagaLinhas(const QList<qint64> &ids, const QString &tipo, qint64 idCmp) = 0;
    // The owner's rows of one campaign, in id order; semPersonagem keeps those written
    // with no character (the master's tracker).
    virtual QList<TLinhaAtivo> DoDono(const QString &tipo, qint64 idCmp, bool semPersonagem) = 0;
    // The owner's rows in every campaign (the action list's durations).
    virtual QList<TLinhaAtivo> Todas(const QString &tipo) = 0;
    // The owner's first row of an action id (when idAcao >= 0) or with that origin key.
    virtual QList<TLinhaAtivo> DaAcaoOuOrigem(const QString &tipo, int idAcao, const QString &org) = 0;

    // The character's status line (RESUMO), and RESUMO and hit points written together.
    virtual QString Resumo(qint64 idPer) = 0;
    virtual void GravaResumoPV(qint64 idPer, const QString &resumo, int pv) = 0;
};

// The server's table through Uteis::SelectRows, ServerSave and ServerExec.
class TRepositorioServidor : public IRepositorioAtivos {
public:
    QList<TLinhaAtivo> DaAcao(const QString &tipo, int idAcao, qint64 idCmp) override;
    bool InsereSeAusente(const TLinhaAtivo &linha) override;
    void ApagaAcao(const QString &tipo, int idAcao, qint64 idCmp) override;
    void ApagaLinhas(const QList<qint64> &ids, const QString &tipo, qint64 idCmp) override;
    QList<TLinhaAtivo> DoDono(const QString &tipo, qint64 idCmp, bool semPersonagem) override;
    QList<TLinhaAtivo> Todas(const QString &tipo) override;
    QList<TLinhaAtivo> DaAcaoOuOrigem(const QString &tipo, int idAcao, const QString &org) override;
    QString Resumo(qint64 idPer) override;
    void GravaResumoPV(qint64 idPer, const QString &resumo, int pv) override;
};
