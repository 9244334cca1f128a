#pragma once
// The weapon base set-up's rules, without widgets: the iterative and secondary penalties,
// a tracker creature's attack line, the move of a weapon into a shape, touch attacks, the
// opposed check of a disarm or sunder and the damage rows.

#include "MontaTipo.h"

#include <QString>
#include <array>

namespace Rolagem {

// Penalty of the base chosen (0 "Base de Ataque 1" / "Ataque Primário" .. 3). A secondary
// natural weapon loses 2 with feat 81 and nothing with feat 648; a supplied weapon always 5.
int PenalidadeBase(int indice, bool natural, const QString &talentos, bool fornecida);

// One attack line of a tracker creature, with the record it resolved to.
struct TLinhaCriatura {
    QString tipo;          // "BA" (older summaries "BZ"), "1", "2"
    QString habilidade;    // "DS", "DF", "D", "F" or anything else
    int bonus = 0;         // the line's attack bonus
    int bonusDano = 0;
    QString multForca;     // decimal point or comma; XFOR of the record replaces it when it has digits
    QString xfor;
};
// The line's attack before the base penalty: bonus (+5 for kind "2"), the ability of its
// code, the base attack bonus and the "<AC>" benefits. An unknown code adds nothing after
// the bonus.
int AtaqueLinhaCriatura(const TLinhaCriatura &l, const std::array<int, 6> &atributos, int bba, int beneficiosAC);
// The multiplier the line uses (XFOR first).
double MultiplicadorForca(const TLinhaCriatura &l);
// The damage bonus, signed text: Strength × multiplier + the line's bonus (kind "1" at
// index 0 takes Strength once); "0" with a multiplier of 0 or less.
QString DanoLinhaCriatura(const TLinhaCriatura &l, int modForca, int indice);
// Critical damage of a tracker creature: count × multiplier (rounded), the die, " +", the
// bonus × multiplier.
QString CriticoCriatura(int qtd, int decisivo, const QString &dado, int bonusDano);
// Which record gives the dice: the item when it has DANO; else the creature's own attack
// row when it has DANO or DADO; else the template's row; else the creature's row, then the item.
QString RegistroDanoCriatura(const QString &item, const QString &monstro, const QString &modelo);

// Scores as the shape move reads them.
struct TModificadores {
    int forca = 0, destreza = 0, sabedoria = 0;
};
// The attack of a weapon used in a shape, moved from the character's scores to the shape's.
int AtaqueEmForma(int ataque, const QString &registroItem, const QString &talentos, const TModificadores &forma,
                  const TModificadores &personagem);
// The damage bonus moved the same way (×1.5 with two hands, the fraction dropped).
int DanoEmForma(int dano, bool duasMaos, int forcaForma, int forcaPersonagem);
// Items 455 and 456 hit for 1d4, 459 for 1d6, for a character whose class 90 is above
// level 1. False when the item is none of them or the class does not apply.
bool DanoMonge(const QString &idItem, int nivelClasse90, QString &qtd, QString &dado);

// Touch attacks. tipo "Ataque de Toque" (melee) or "Ataque de Toque a Distância".
enum class OrigemToque { Ficha, Forma, Outra };
int AtaqueToque(bool distancia, OrigemToque origem, int toqueFicha, const TModificadores &personagem,
                const TModificadores &atual, int bba);

// The opposed check of a disarm or sunder.
struct TOposto {
    QString valor;  // EdtSD22
    QString erro;   // "" when none
};
TOposto BonusOposto(int ataque, int bonusAcao, const QString &categoria, bool duasMaos, int modAgarrar,
                    bool respondendoDesarme, const QString &itensPersonagem, const QString &idItemCriatura);

// Empties the damage rows d12 .. d2 and, unless `semDano`, fills the row of `dado` with
// count × multiplier and bonus × multiplier + extra. A die outside d12 .. d2 fills none.
void PreencheDano(TCamposTipo &c, const QString &qtd, const QString &dado, const QString &dano, int multiDn,
                  const QString &dna, bool semDano);
// Special attacks and touch attacks that roll no damage.
bool SemDano(const QString &ataqueEspecial, bool toque);

}
