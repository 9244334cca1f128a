#pragma once
// What a test's result does for the damage side of play: a dying combatant stabilises or
// not, a warband rolls once per unit and its results are summed up, a save asked by the
// damage form negates or halves the damage, and a failed massive-damage save kills by the
// campaign's dying rule. Plain functions and one installer of the test form's steps;
// everything outside (conditions, sheet, tracker grid, form, log) goes through
// TVizinhosDesfechoDano, which tests fake.
//
//   InstalaDesfechosDano(PassosDesfecho(), vizinhos);

#include "AbreTeste.h"
#include "Beneficios.h"
#include "DesfechosTeste.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace Recepcao {

inline constexpr const char *kEstabilizar = "10% Chance de Estabilizar";
inline constexpr const char *kMacico = "Teste de Fortitude Dano Maciço";
inline constexpr const char *kDefesa = "Jogada Defensiva (CA)";

// ---- A save asked by the damage form ----------------------------------------------------

struct TEntradaSalvamento {
    QString eft;        // the record's effect on a successful save
    bool sucesso = false;
    bool temRef = false;  // the record carries a Reflex save
    QString talentos;     // the target's feat ids, comma list
    int normal = 0;       // the damage form's normal total
};
struct TEfeitoSalvamento {
    bool nega = false;             // the damage is negated (vNega)
    std::optional<int> reducao;    // the reduction field's new value
};
// The one reckoning of what a save does to the damage: "Anula"/"Desacredita" negate on a
// success; "Reduz"/"Parcial" halve the normal total (truncated) on a success, negate it with
// evasion (feat 72 or 1187) on a Reflex save, and still halve it on a failure with improved
// evasion (1187) on a Reflex save. Anything else changes nothing.
TEfeitoSalvamento EfeitoSalvamento(const TEntradaSalvamento &e);

// ---- Death by the campaign's dying rule --------------------------------------------------

// The positive dead value T of the rule ("-T/maximum" is the dead combatant's hit points).
int LimiarMorte(int regra, int dadosVida, int constituicao);

// A tracker creature dies in row `linha`: condition 185 (once: not when its name already
// says "Morto"), its name marked "Morto", its hit points "-T/maximum", and, while its
// initiative is above 0, moved 50 down (reordena: the grid needs sorting).
struct TMorteCriatura {
    bool condicao = false;
    bool reordena = false;
};
TMorteCriatura MorteCriatura(IGradeIniciativa &grade, int linha, int limiar);

// The hit-point text of a dead ally from its "current/maximum" ("-T" when no maximum is known).
QString PVMorto(const QString &pvAtual, int limiar);

// ---- Warbands ---------------------------------------------------------------------------

// The master's copy state for a test on a warband: units attacked, units still to test and
// each unit's result ("True"/"False") at positions 1..ataques; position 0 set once any was.
struct TBandoTeste {
    bool bando = false;
    int ataques = 1;
    int restantes = 1;
    QStringList resultados;
};
// One unit's roll is stored at the position of the units still to test (the first roll at
// `ataques`, the last at 1). Answers true when another unit is still to roll.
bool GuardaUnidade(TBandoTeste &b, bool sucesso);

struct TResumoBando {
    int sucessos = 0, falhas = 0;
    QString texto;  // lines joined by "\r"
};
TResumoBando ResumoBando(const TBandoTeste &b, const QString &titulo);

// ---- The steps of the test form ----------------------------------------------------------

struct TContextoDesfecho {
    QString orgRET;            // "Ficha", "Forma", "Aliados", or a tracker combatant
    QString idPer, tpIni, perNome;
    QString callingFormName;   // comma list
    QString chaveLinha;        // the tested tracker row's key (column 25), on the master's copy
    bool mestre = false;
    int regraMorte = 0;        // [Config] Morrendo
};

struct TAliadoMorte {
    QString pv;  // "current/maximum"
    int dadosVida = 1;
    int constituicao = 10;
};

struct TVizinhosDesfechoDano {
    std::function<TContextoDesfecho()> contexto;
    // A condition switched on for an owner key ("PDJ_" + id, an ally's or a creature's key).
    std::function<void(const QString &dono, int idAcao)> condicao;
    std::function<void(const QString &personagem, const QString &texto)> logTurn;
    std::function<void(const QString &texto)> alerta;

    // Stabilising: the sheet's setter after a failure; the tracker's own step for a row key.
    std::function<void()> fichaNaoEstabilizou;
    std::function<void(bool sucesso, const QString &chaveLinha)> rastreadorEstabilizou;

    // Warbands: the state, the closing countdown stopped, the next roll, the countdown again.
    std::function<TBandoTeste()> leBando;
    std::function<void(const TBandoTeste &b)> gravaBando;
    std::function<void()> paraFecho;
    std::function<void()> rolaDeNovo;
    std::function<void(int segundos)> reiniciaFecho;

    // Death: the character's death routine (false: it could not run); the ally's values and
    // its new hit points stored (false: not stored); the tracker grid, a row's hit dice and
    // owner key, the grid sorted and stored.
    std::function<bool()> morrePersonagem;
    std::function<TAliadoMorte()> aliado;
    std::function<bool(const QString &pv)> gravaAliado;
    std::function<IGradeIniciativa *()> grade;
    std::function<int(int linha)> dadosVida;
    std::function<QString(int linha)> donoLinha;
    std::function<void()> ordena;
    std::function<void()> gravaGrade;
    // A character's or ally's row: its new hit points told to the owner's sheet.
    std::function<void(int linha)> informa;

    // The damage form resumes with the test's result.
    std::function<void(const TResultadoTeste &r)> retornoDano;
};

// The tracker row (column 25) the open test is about, on the master's copy; set by the
// openers that test one row (the stabilisation and the massive-damage save).
QString &LinhaTestada();

// Whether the damage form asked this test.
bool DoDano(const QString &callingFormName);

// Installs the stabilising, warband, damage-form and death steps and their closing steps.
void InstalaDesfechosDano(TPassosDesfecho &p, std::shared_ptr<const TVizinhosDesfechoDano> v);

}
