#pragma once
// Dice that answer from a script: each roll takes the next value (1 once the script runs
// out) and the faces asked for are remembered. The program's own dice come back when it goes.
#include "Dice.h"

#include <QList>
#include <deque>
#include <initializer_list>

namespace test {

class DadosRoteiro {
public:
    DadosRoteiro()
    {
        Uteis::SetDiceSource([this](int f) {
            faces << f;
            if (dados.empty())
                return 1;
            const int v = dados.front();
            dados.pop_front();
            return v;
        });
    }
    explicit DadosRoteiro(std::initializer_list<int> valores) : DadosRoteiro() { dados.assign(valores); }
    ~DadosRoteiro() { Uteis::SetDiceSource({}); }
    DadosRoteiro(const DadosRoteiro &) = delete;
    DadosRoteiro &operator=(const DadosRoteiro &) = delete;

    std::deque<int> dados;
    QList<int> faces;
};

}
