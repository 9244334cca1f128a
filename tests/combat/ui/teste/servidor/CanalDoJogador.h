#pragma once
// The player's dispatcher on player one's copy, kept apart from the test form's headers.

#include <QString>
#include <functional>
#include <memory>

struct TCanalDoJogador;
// Each call polls the channel once and dispatches what came; `teste` opens the test form.
std::shared_ptr<TCanalDoJogador> CriaCanalDoJogador(const QString &idCmp, const QString &idPer,
                                                    std::function<void(const QString &titulo, const QString &memo,
                                                                       int bonus, int cd)> teste);
void Retorno(TCanalDoJogador &c);

// The same dispatcher with the game commands aimed at the character: a resisted manoeuvre's
// test goes to `resistido` (title, the attacker's total, whether the sender owns an id).
std::shared_ptr<TCanalDoJogador> CriaCanalComJogo(
    const QString &idCmp, const QString &idPer,
    std::function<bool(const QString &titulo, int valor, const std::function<bool(qint64)> &possui)> resistido);
