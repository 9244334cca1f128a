#pragma once
// Confirming the action panel: the picked action carried out for its owner, switched on
// (paid for, counted, evaluated, stored, applied, told, followed by the roll it calls for)
// or off (withdrawn, deleted, an item charge spent). The panel's values come in as plain
// data and the forms around are hooks, so the whole run is tested without a window.
//
//   Confirma::TPainel p = ...;                // what the panel shows
//   Confirma::TConfirmacao(ServicoAcoes(), vizinhos).Executa(p);

#include "PresetsAcao.h"
#include "ServicoAcoes.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <optional>

class IniStore;

namespace Confirma {

// ---- Steps without state -------------------------------------------------------------

// Usage counters: [FavACA] Favoritos and the action's count for a rules action (id below
// 430), and the origin into [FavTAL], [FavITM] or [FavHAB] Favoritos. True when it wrote.
bool ContaUso(IniStore &store, const QString &id, const QString &org);
// The number after "]2:" in a tracker row's skill text ("]2: 7]" → 7); 0 without one.
int Pericia2DaGrade(const QString &texto);
// The defence actions 56 and 92 above 4 in skill 2 take a fixed benefit text.
QString BeneficioDefesa(const QString &id, int pericia2, const QString &beneficios);
// "|" appended, "||" made "|", every "VAL" (case kept) the chosen value or "0".
QString Normaliza(const QString &beneficios, const QString &valor);
// Each item's formula evaluated; an item holding "<DAN>" and "DNA", or a die, is copied;
// what follows a "[" is kept as it was. `avalia` answers the formula unchanged on failure.
QString AvaliaItens(const QString &beneficios, const std::function<QString(const QString &)> &avalia);
// Rage with the stronger-rage item: the first "<FOR>" and "<CON>" +2, "<VON>" +1.
QString FuriaMaior(const QString &beneficios);
// The effect's rounds: "999" without "<ROD>", else its formula evaluated.
QString Duracao(const QString &beneficios, const std::function<QString(const QString &)> &avalia);
// The rounds the user gave an action whose rules set none, else Duracao.
QString Duracao(const QString &beneficios, int rodadas, const std::function<QString(const QString &)> &avalia);
// Where a "<CDA>" or "Resistido" action goes.
enum class TRota {
    Segue,         // nothing special
    TesteProprio,  // the owner tests: the test form opens, no row
    Dificuldade,   // the difficulty fixed, the row stored, the targets get it; the run ends
    Alvos,         // the targets get it, and the run goes on
};
TRota Rota(const QString &beneficios);
// The feat a "<TAL>" value spends a daily use of (before its "["); "" without one.
QString TalentoDiario(const QString &beneficios);
// A rules attack (melee, ranged, touch, full, surprise, of opportunity, coup de grâce)
// with nothing of its own to keep: it is rolled on the dice form, never stored as an effect.
bool AtaqueRolado(const QString &id, const QString &beneficios);
// The mounted follow-up of a mounted combat action.
bool SeguimentoMontado(const QString &chamador, const QString &vTPINI, const QString &perAllTal, const QString &id,
                       const QString &org);
// The status line of a living character again: everything before the first ":" "NEP".
QString ResumoVivo(const QString &resumo);
// Who hears a speech: the player characters' ids, and whether the master does.
struct TOuvintes {
    QStringList personagens;
    bool mestre = false;
};
TOuvintes Ouvintes(const QList<TAlvoAcao> &alvos);

// ---- The run ---------------------------------------------------------------------------

// What the panel shows when the button is pressed.
struct TPainel {
    bool condicaoVisivel = false; // LayCond
    QString rotuloCondicao;       // LbCond
    QString valor;                // CmbVal's chosen text; "" when none is chosen
    bool alvosVisiveis = false;   // LayAlvos
    QList<TAlvoAcao> alvos;       // GridPlays
    bool dadosVisivel = false;    // BtnSort
    QString rotuloAtivar;         // LbAtivar
    QString rotuloAcao;           // LbAcao
    QString titulo;               // LbTitulo
    QString fala;                 // Fala
    qint64 idLinha = 0;           // the row the picked grant (50) carries
    int rodadas = 0;              // EdtRodadas: rounds typed for an action without its own; 0 none
};

// The dice form's controls and the test request as the presets answer them.
struct TFormRolagens {
    // Special attack and secondary damage: the dice form closed if open, opened on the
    // special attacks, then the preset's values written.
    std::function<void(const Presets::TDados &)> AtaqueEspecial;
    // The test form shown with this request.
    std::function<void(const Presets::TTeste &)> Teste;
    // The dice form on turning or rebuking undead.
    std::function<void()> Expulsar;
};

// What the run reads and asks besides the actions service's own neighbours.
struct TVizinhosConfirma {
    std::function<void(const QString &)> Alerta;
    std::function<void()> FocoValor;     // CmbVal focused and dropped down
    std::function<void()> RolaDados;     // the panel's dice button (BtnSortClick)
    // The owner's store of counters (the sheet's when vPDJ, else the combat document) and its save.
    std::function<IniStore *(bool ficha)> Contadores;
    std::function<bool(bool ficha)> GravaContadores;
    // Skill 2 ranks of the character and of the ally or shape.
    std::function<int()> Pericia2Ficha;
    std::function<int()> Pericia2Criatura;
    // The tracker's current row.
    std::function<QString(int coluna)> CelulaINI;
    // The character's name, feat ids, the ally's name, the stronger-rage item.
    std::function<QString()> NomePersonagem;
    std::function<QString()> TalentosPersonagem;
    std::function<QString()> NomeAliado;
    std::function<bool()> FuriaItem;
    // What the presets read of the owners.
    std::function<Presets::TContexto()> Contexto;
    TFormRolagens rolagens;
    // An item's CONSUMO (-1 when the character has no charge of it) and one charge spent
    // on the server (the pieces left, -1 when none was left).
    std::function<int(qint64 idPer, qint64 idItem)> ConsumoItem;
    std::function<int(qint64 idPer, qint64 idItem)> GastaCarga;
    // The dice form opened on the owner's attacks.
    std::function<void()> Ataque;
};

// The program's own readers: the stores, the character engine's values, the item rows.
// The forms add their widgets, the tracker's row, the dice and test forms and the charge.
TVizinhosConfirma VizinhosPrograma();
// Skill 2 ranks in the open character's skill table (the last record of that id).
int Pericia2(const QVector<QStringList> &pericias);

// How a run ended, for the form and the tests.
enum class TFim { Condicao, Alvo, Ocupado, TesteProprio, Dificuldade, Ligou, Desligou, Ataque };

class TConfirmacao {
public:
    TConfirmacao(TServicoAcoes &servico, TVizinhosConfirma &vizinhos) : m_s(servico), m_v(vizinhos) {}
    // The confirm button: `ocupado` guards the run (the button disabled meanwhile).
    TFim Executa(const TPainel &painel);
    static bool &Ocupado();

private:
    TFim Liga(const TPainel &p);
    TFim Desliga(const TPainel &p);
    void Avisa(const QString &texto);
    void AtivaOrigem();
    void Status();
    void AvisaRastreador();
    QString Avalia(const QString &formula);
    int Modo() const;
    TServicoAcoes &m_s;
    TVizinhosConfirma &m_v;
    bool m_origem = false;
};

}
