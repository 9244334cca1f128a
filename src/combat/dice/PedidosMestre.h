#pragma once
// The master's initiative and test rolls for the tracker's combatants. Row by row over the
// tracker grid: the master's own combatants are rolled here and written into the grid
// (initiative into column 2, a test into column 5); the marked player characters (and,
// under the campaign's initiative option, their allies) are asked on their own copies.
// Plain: the grid is the tracker's interface and the dice come from Uteis::RollDie.
//
//   TPedidoMestre p;
//   p.tipo = "Teste de Vontade"; p.marcados = {"Orc", "Lia"}; ...
//   TResultadoMestre r = RolaPedidoMestre(grade, p, vAlvos(), idPericia);
//   if (!r.alerta.isEmpty()) alerta(r.alerta);
//   else EnviaPedidos(r.envios, Sessao().vID_CMP);

#include "Beneficios.h"
#include "Comando.h"
#include "RegraD20.h"
#include "RolaTeste.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

namespace Rolagem {

// What the master's roll reads of the dice form and the campaign.
struct TPedidoMestre {
    QString tipo;                // the roll kind: "Iniciativa" or one holding "Teste de"
    int opcoesIniciativa = 2;    // Campanha().vOpcoesIniciativa, 0 to 3
    ModoNatural modo = ModoNatural::Nenhum; // the campaign's natural rule for this category
    Escolha escolha = Escolha::Normal;
    int infAc = 0;               // a typed die; 0 when none
    QString sd20, sd100;         // the d20 and d100 modifier boxes (luck tests)
    bool comCD = false;          // the DC box is shown
    QString cd;                  // its text
    bool secreto = false;        // "Rolagens escondida no Escudo do Mestre"
    QStringList marcados;        // column 1 of the marked rows of the target grid
};

// One request to queue on the channel: DEST "PDJ" or "ALI", ID_DEST, the command.
struct TEnvioMestre {
    QString dest;
    QString idDest;
    Canal::TComando comando;
    bool operator==(const TEnvioMestre &o) const = default;
};

// A combatant asked on its player's copy: the name shown for it and, when known, the
// character's id and kind as the target list holds them (Uteis::ChaveAlvo of its row).
struct TAlvoPedido {
    QString nome;
    QString tipo;
    QString id;
    bool operator==(const TAlvoPedido &o) const = default;
};

struct TResultadoMestre {
    bool iniciativa = false;
    QString selecao;          // the marked names as a sorted comma list
    QStringList pedidos;      // the rows asked, by name or key, in grid order
    QList<TAlvoPedido> alvosPedidos; // the same rows with their ids
    QString resultados;       // one line per row rolled here (tests only)
    QString alerta;           // not empty: nothing is sent and the roll stops
    QList<TEnvioMestre> envios;
    QStringList semDestino;   // rows asked that no player-side target entry matched
    QList<int> rolados;       // grid rows written here
};

// The initiative requests for the asked targets: one per "PDJ" or "ALI" entry of the
// target array that is theirs (an ally's entry holds its owner's id, whose poller takes
// it). A target with an id is found by its id and kind, since the tracker and the stored
// list show a player's character under different names; one without, by its name. The
// names of those no such entry has go to semDestino.
QList<TEnvioMestre> PedidosIniciativa(const QList<TAlvoPedido> &pedidos, const QVector<QStringList> &alvos,
                                      QStringList *semDestino = nullptr);

// The skill modifier in a tracker skill text ("]12:+5]46:-1]"): the value after "]id:" up
// to the next "]"; 0 when the skill is not listed or its value is not a number.
int ModificadorPericia(const QString &pericias, int id);
// The modifier of a test kind for one tracker row. Saves and ability tests go through the
// d20 ability modifier; a score that is not a number adds 0. idPericia answers a skill
// name's id (0 when unknown).
int ModificadorTesteMestre(const QString &tipo, const IGradeIniciativa &grade, int linha, const QString &sd20,
                           const QString &sd100, const std::function<int(const QString &pericia)> &idPericia);

// Rolls and writes the master's combatants and gathers the requests. alvos is the target
// array (ColAlvo columns); the requests go to its "PDJ" and "ALI" entries.
TResultadoMestre RolaPedidoMestre(IGradeIniciativa &grade, const TPedidoMestre &p, const QVector<QStringList> &alvos,
                                  const std::function<int(const QString &pericia)> &idPericia);

// Queues each request ("E", its DEST, the campaign, its ID_DEST) with Uteis::SendCallBack;
// answers the reasons of those the server refused, one per request.
QStringList EnviaPedidos(const QList<TEnvioMestre> &envios, const QString &idCmp);

}
