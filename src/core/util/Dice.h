#pragma once
// Dice: every die the program rolls and every random choice it makes comes from RollDie.

#include <functional>

namespace Uteis {

// A whole number from 1 to faces (0 when faces is 0 or below). Pauses 2 ms first so
// that rolls in a row read different milliseconds of the clock.
int RollDie(int faces);
// Maps the total of `dados` dice of `faces` faces onto the scale of one die through the
// distribution of the sum: a total beaten by p of all throws gives about p * faces + 1.
int SorteReal(int faces, int dados, double total);

// For tests: the millisecond the dice read (0-999), the pause, and the digit sequence
// back to its state at start. An empty function restores the real clock or pause.
void SetDiceClock(std::function<int()> milissegundo);
void SetDicePause(std::function<void(int ms)> pausa);
void ResetDiceSequence();
// For tests: a scripted source that answers every RollDie in place of the clock and the
// sequence (called with the faces; its answer is taken as it is). An empty function
// restores the real roll.
void SetDiceSource(std::function<int(int faces)> fonte);

}
