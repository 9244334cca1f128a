#pragma once
// Spells that repeat their damage round after round: the dice form keeps each such roll
// in the repeat list, and RepeteMagia prepares the form again with the spell's effect,
// save, dice, touch attack and spell-resistance roll, once per round, for as many
// rounds as were announced when the roll was made.
//
//   ListaRepeticao().entradas.append({dono, magia, teste, 3, vencerRM, rodada, efeito, t1, t2});
//   Uteis::RepeteMagia(0);   // on the next turn command of the caster

#include <QList>
#include <QMap>
#include <QString>

// One repeating roll.
struct TRepeticaoMagia {
    QString dono;       // owner key of the caster ("PDJ_" + id, an ally's or a shape's key)
    QString magia;      // the spell's record text (RESUMO, ALCANCE, RM, ...)
    QString teste;      // "<EFT>..</EFT>" and one of "<REF>", "<VON>", "<FORT>" with the difficulty
    int rodadas = 0;    // repetitions still to come; none at 0
    QString vencerRM;   // the spell-resistance roll's modifier
    int rodada = 0;     // the round it was last rolled in
    QString efeito;     // the effect text shown in the result memo, with its dice
    QString tags1;      // the dice form's two roll tag texts at the time of the cast
    QString tags2;
};

// The dice form's controls that a repetition fills.
class IFormRolagens {
public:
    virtual ~IFormRolagens() = default;
    virtual void Mostra() = 0;                            // shown, not modal
    virtual void SetResultado(const QString &texto) = 0;  // MenResult
    virtual void SetResiste(bool sim) = 0;                // RbSim: the target gets a save
    virtual void SetTeste(const QString &tipo) = 0;       // CmbTST: "FORT", "REF", "VON"
    virtual void SetCD(const QString &cd) = 0;            // EdtCD
    virtual void SetEfeitoTeste(const QString &efeito) = 0; // CmbEFT: "Anula", "Reduz", ...
    // EdtQD<dado> and EdtSD<dado> for the dice 20, 12, 10, 8, 6, 4, 3, 100 and 22.
    virtual QString Quantidade(int dado) const = 0;
    virtual void SetQuantidade(int dado, const QString &texto) = 0;
    virtual QString Modificador(int dado) const = 0;
    virtual void SetModificador(int dado, const QString &texto) = 0;
    virtual void SetRotuloD22(const QString &texto) = 0;  // LbD22
    virtual void MostraAlvos() = 0;                       // LayAlvos
};

// The repeat list and what the dice form keeps beside it; the dice form fills and empties
// the list and clears the repeat flag when it closes.
struct TListaRepeticao {
    QList<TRepeticaoMagia> entradas;
    bool repetindo = false;  // the dice form sends the prepared roll without offering the repetition again
    QString magiaAtual;      // the spell record of the prepared roll
    QString tags1, tags2;    // the prepared roll's tag texts
    IFormRolagens *form = nullptr;
};
TListaRepeticao &ListaRepeticao();

namespace Uteis {

// The dice edits as a repetition leaves them: count and modifier texts by die (12, 10, 8,
// 6, 4, 3). Pure.
struct TDadosForm {
    QMap<int, QString> quantidade;
    QMap<int, QString> modificador;
    bool operator==(const TDadosForm &) const = default;
};
// Reads the dice expressions of `texto` ("2d6+3", "1d8-1") into the edits, in order: a
// later expression of the same die replaces its count and adds to its modifier. d20, d2
// and d100 set nothing.
TDadosForm LeDadosRepeticao(const QString &texto, TDadosForm dados);

// Prepares the dice form for entry `indice` of the repeat list, when it is the acting
// owner's or the open character's, was not rolled this round and has rounds left; counts
// one round down. Anything else changes nothing.
void RepeteMagia(int indice);

}
