#pragma once
// The creature computation the tracker needs without the creature window: a catalogue
// creature advanced to a level, with a class and a template, as the prepared record,
// combat summary and challenge rating the creature form would save. The creature rules
// plug the real one into FontesElenco().Calculadora; tests put a fake there.

#include <QString>

struct TPedidoCriatura {
    qint64 criatura = 0;  // dados.monstro ID
    int classe = 0;       // dados.classe ID, 0 for none
    int nivel = 0;
    qint64 modelo = 0;    // dados.modelo ID, 0 for none
};

struct TCriaturaCalculada {
    // Closed tags as in [Criaturas] MON_n: ID, MOD, CRIA, DV, NOME, TIT, FOR..CAR, CLA, NV...
    QString registro;
    // Closed tags as in RSM_n: INI, PV, CA, ATQ, PRC, BBA, TEN, FRT, REF, VON.
    QString resumo;
    QString nd;
};

class ICalculadoraCriatura {
public:
    virtual ~ICalculadoraCriatura() = default;
    // Throws std::exception when the creature cannot be computed.
    virtual TCriaturaCalculada Calcula(const TPedidoCriatura &pedido) = 0;
};
