#pragma once
// The bestiary's computation without its window: a catalogue creature opened as the pane
// opens it, with a class, its level and a template chosen, built, and read back as the
// prepared record, summary, title and challenge the pane would save. Each call works on a
// pane of its own and puts back the program-wide creature state and the builder's rows, so
// the creature the bestiary shows and the next call see nothing of it.

#include <QString>

namespace Bestiario {

struct TPedidoCalculo {
    qint64 criatura = 0;  // dados.monstro ID
    qint64 classe = 0;    // dados.classe ID, 0: the creature's own
    int nivel = 0;        // class level, 0: the pane's default
    qint64 modelo = 0;    // dados.modelo ID, 0: none
};

struct TCalculoCriatura {
    QString registro;  // MON_n
    QString resumo;    // RSM_n
    QString titulo;
    QString nd;
    QString pericias;  // PRC_n
    QString talentos;  // TAL_n
    QString pagina;
};

// Throws std::runtime_error with the reason when the creature cannot be computed.
TCalculoCriatura CalculaCriatura(const TPedidoCalculo &pedido);

}
