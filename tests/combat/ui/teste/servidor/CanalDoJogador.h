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
