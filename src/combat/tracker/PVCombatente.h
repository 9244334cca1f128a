#pragma once
// The tracker's hit points: one step of a combatant's row (the turn start with its
// fast-healing question or stabilisation test, the fast healing, the dying step, death
// and recovery), the master's typed initiative and hit points, and the colour of the
// caption row. No widget: the conditions, the questions, the board, the channel and the
// server go through TVizinhosPV, which tests fake.
//
//   TPVCombatente pv(grade);
//   pv.SetaPV(PVCombatente::Turno, linha);     // the turn engine, at the row's turn
//   pv.SetaPV(PVCombatente::Dano, linha);      // the damage form, after the blow
//   pv.EditingDone(ColunaGrade::PV, linha, emCombate);
//
// The house rules are Campanha().vMorrendo and vPerdaDVMin.

#include "GradeIniciativa.h"

#include <QString>
#include <functional>

namespace PVCombatente {
// The four call kinds of SetaPV.
inline constexpr int Turno = 1;    // the combatant's turn begins
inline constexpr int CuraSim = 2;  // "Sim" to question 203: the fast healing is added
inline constexpr int CuraNao = 3;  // "Não" to question 203: the turn start without it
inline constexpr int Dano = 4;     // the dying step, after damage or a failed stabilisation
// The fast-healing question.
inline constexpr int Pergunta = 203;
QString TextoPergunta();
// The conditions the states switch.
inline constexpr int Incapaz = 145, Morrendo = 146, Estavel = 175, Inconsciente = 181, Morto = 185,
                     Recupera = 300;
// The tag of column 21 that counts a dying combatant's rounds under the per-minute rule.
QString TagMinuto();

// The name with its state word in front ("Morto", "Morrendo", "Estável"), replacing the
// one it had; an empty state takes it off.
QString ComEstado(const QString &nome, const QString &estado);
// The state word in front of a name ("" for none).
QString Estado(const QString &nome);

// The caption row's colour by theme ("" for the other rows: the grid draws them).
QString CorLinha(int tema, int linha);
}

struct TVizinhosPV {
    // A condition on ("A") or off ("D") for an owner key.
    std::function<void(const QString &ad, int idAcao, const QString &dono)> SetaAcao;
    // The campaign's target list rebuilt from the grid, without warnings.
    std::function<void()> ListaAlvos;
    // The grid re-sorted into turn order.
    std::function<void()> OrdenaGrid;
    // Question 203, with the row key of the combatant it is about.
    std::function<void(const QString &chaveLinha)> Pergunta;
    // The test form on "10% Chance de Estabilizar" for the combatant of that row key.
    std::function<void(const QString &chaveLinha)> Estabilizar;
    // Whether the target list holds a warband (the dying step then waits).
    std::function<bool()> BandoAlvos;
    // The token's hit-point bars, while the tabletop is open on this copy.
    std::function<void(const QString &pv, const QString &dono, const QString &chaveLinha)> Tabuleiro;
    // campanha.personagem PV of a character ("" when it cannot be read).
    std::function<QString(qint64 idPer)> PVGuardado;
    // campanha.personagem PV of a non-player character written; false when refused.
    std::function<bool(qint64 idPer, int pv)> GravaPV;
    // One command to a character's sheet ("E", "PDJ").
    std::function<void(const QString &idPer, const QString &texto)> EnviaPDJ;
    // The grid rows into the combat document and the document saved; false when not.
    std::function<bool()> GravaINI;
    // A save that did not happen, said to the master.
    std::function<void(const QString &texto)> Erro;
};

class TPVCombatente {
public:
    explicit TPVCombatente(TGradeIniciativa &grade);

    TVizinhosPV vizinhos;

    // One hit-point step of the combatant in row `linha`.
    void SetaPV(int tp, int linha);
    // The answer to question 203 for the combatant of that row key (the row it holds now).
    void Responde(bool sim, const QString &chaveLinha);
    // The stabilisation test's result for the combatant of that row key.
    void Estabilizou(bool sucesso, const QString &chaveLinha);
    // The master typed into column `coluna` of row `linha`; emCombate: a combat runs.
    void EditingDone(int coluna, int linha, bool emCombate);

    // Row of a row key (column 25); 0 when none holds it.
    int Linha(const QString &chaveLinha) const;
    // Whether `pv` is dead for that row by the campaign's death rule.
    bool Morto(int pv, int linha) const;
    // The hit points healed into a row, with its states, as a cure does; the new value.
    int Cura(int linha, int quantidade);
    // A character row's new hit points told to its sheet (and, for the master's own
    // non-player characters, stored).
    void Informa(int linha);

private:
    void estados(int h, const QString &dono, int linha, bool curado);
    void morre(int linha, const QString &dono);
    void sinal(const QString &ad, int id, const QString &dono);

    TGradeIniciativa &m_grade;
};
