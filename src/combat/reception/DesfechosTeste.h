#pragma once
// What a test's result does for whoever asked it, in the order the roll runs the steps,
// and what closing the test form does. Each step acts only on a test that is its own
// (its opener, title or awaited kind) and leaves every other test alone; the pieces that
// own a step install it here, tests install fakes.

#include "AbreTeste.h"

#include <functional>

namespace Recepcao {

struct TPassosDesfecho {
    // After the roll. r.sucesso is the rolled result; from the actions step on, a secret
    // test counts as a success (the master's copy keeps the true total).
    std::function<void(const TResultadoTeste &r)> estabilizar;
    // true: the warband's next unit rolls at once and the later steps wait for it.
    std::function<bool(const TResultadoTeste &r)> bando;
    std::function<void(const TResultadoTeste &r)> magias;
    std::function<void(const TResultadoTeste &r)> acoes;
    std::function<void(const TResultadoTeste &r)> dano;
    std::function<void(const TResultadoTeste &r)> aliados;
    std::function<void(const TResultadoTeste &r)> macula;
    std::function<void(const TResultadoTeste &r)> resistido;

    // Closing. true from the allies' step keeps the form open for the next ally.
    std::function<bool(const TResultadoTeste &r)> fechandoAliados;
    std::function<void(const TResultadoTeste &r)> fechandoDano;
    std::function<void(const TResultadoTeste &r)> fechandoBando;
};
TPassosDesfecho &PassosDesfecho();

// Runs the steps after a roll, in order.
void AposRolagem(const TResultadoTeste &r);
// Runs the closing steps; true keeps the form open.
bool Fechando(const TResultadoTeste &r);

}
