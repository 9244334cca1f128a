#pragma once
// Saving the advancement page: the page's edits and grids go back into the sheet in one
// pass, the status line to the server, a change log of what a player changed to the
// campaign log. The form gathers what it shows into TPaginaSalvar, the session into
// TContextoSalvar, and reacts to the result (messages, the save button, reassembly).
//
//   TResultadoSalvar r = Salvamento::Salvar(pagina, contexto, servicos);
//   if (r.estado == TResultadoSalvar::Salvo && !r.remontar) Montar(); ...
//
// Nothing here processes window events: the reassembly starts after Salvar returns. A save
// that fails (the status line refused, the sheet not stored) leaves the sheet store as it
// was, sends no change log and asks for no reassembly.

#include "IniStore.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

using Tabela = QVector<QStringList>;

// What the page holds at the moment of saving.
struct TPaginaSalvar {
    QString xp, nv, nep, ajuste;              // EdtXP, EdtNV, EdtNEP, EdtAjuste
    QStringList iniciais = QStringList(6);    // EdtFor1 .. EdtCar1
    QStringList permanentes = QStringList(6); // EdtForOut .. EdtCarOut
    QStringList permNivel = QStringList(6);   // EdtForNiv .. EdtCarNiv
    Tabela niveis;    // GridCLA: ColNivel, row 0 the heading
    Tabela pericias;  // skill table: ColPericia, row 0 empty
    Tabela talentos;  // GridTAL: ColTalento, row 0 the heading
    bool resetTalentos = false; // the feat reset is running: [Talentos] is left alone
    // Level rows the engine built the tables for (racial hit dice or a higher stored
    // maximum can make them more than the level from experience).
    int linhasNivel = 0;
    // The point buy: points spent and allowed (only checked when compraPontos).
    bool compraPontos = false;
    int pontosGastos = 0;
    int pontosPermitidos = 0;
};

// The session and the character as loaded.
struct TContextoSalvar {
    bool mestre = false;
    QString idCmp, idPer, usuario, personagem;
    QString resumo;    // RESUMO of the record as loaded
    QString nomeRaca;
    Tabela classes;    // class summary (ColResumoClasse), row 0 the heading
    int ajusteAtual = 0;
    bool simulacaoAtiva = false;
    int nivelSimulado = 1; // the simulated level ([Niveis] Simulado) while one is active
    bool remontagemPendente = false;
    QString logConfirmado; // lines queued for this change log
};

struct TServicosSalvar {
    IniStore *ficha = nullptr; // the character sheet
    // Writes one column of one server row; a refusal throws.
    std::function<void(const QString &tabela, const QString &id, const QString &campo, const QString &valor)>
        ServerSave;
    // Switches an action on for the open character (tipo "A", id, benefit).
    std::function<void(const QString &tipo, const QString &id, const QString &texto)> SetaAcao;
    // Marks the sheet's detail page to be rebuilt at its next show.
    std::function<void()> LimpaDetalhe;
    // The sheet stored on the server; false when the write failed.
    std::function<bool()> GravaFicha;
    std::function<void(const QString &idCmp, const QString &usuario, const QString &personagem,
                       const QString &texto)>
        LogCampaign;
    // Whether a skill row is a class skill at a level; by default its marker of that level
    // says "S".
    std::function<bool(const QStringList &linha, int nivel)> PericiaDeClasse;
    // The character assembled again from the stored sheet (TFrmCamPer.Montar).
    std::function<void()> Montar;
};

struct TResultadoSalvar {
    enum Estado { Salvo, Simulacao, Falhou };
    Estado estado = Salvo;
    QString erro;       // shown as an error: the simulation refusal or the failure
    QString aviso;      // the missing-type error; the save went on
    QString xp, nv, nep; // the edits after the level was worked out from experience
    QString log;        // the change log (sent only for a player, only after the sheet)
    bool remontar = false; // ReassemblyPending: the engine's form takes the screen
};

namespace Salvamento {

inline constexpr const char *Temporarios = "Não é possível salvar o personagem enquanto há Níveis Temporários";
inline constexpr const char *Negativos = "Não é possível salvar o personagem enquanto há Níveis Negativos";
inline constexpr const char *Falha = "Falha ao salvar. Tente novamente.";
inline constexpr const char *AcaoMorto = "185";

// "NEP: 5 - Humano - Guerreiro 3 - Mago 2", or "Morto: ..." when the loaded status line
// says the character is dead; not cut.
QString LinhaStatus(bool morto, const QString &nep, const QString &raca, const Tabela &classes);

// Names of the feat rows whose type is still to be chosen, joined by ", ".
QString TiposFaltando(const Tabela &talentos);

// Rank report: one entry per skill row holding more ranks than its level allows.
QString RelatorioGraduacoes(const Tabela &pericias, int nivel,
                            const std::function<bool(const QStringList &, int)> &deClasse);

// The permanent ability changes into [Niveis]; a player's change of an existing value is
// logged. With salva the sheet is stored and the character assembled again.
void AtrPerm(const QStringList &permanentes, const QStringList &permNivel, const TContextoSalvar &c,
             const TServicosSalvar &s, bool salva);

TResultadoSalvar Salvar(const TPaginaSalvar &p, const TContextoSalvar &c, const TServicosSalvar &s);

}
