#pragma once
// Where the damage form finds its target on a player's copy: the open character's worn
// armour and shield as the sheet and the item assembly keep them, its dodge against the
// opponents it named, and an ally's tagged summary. Plain functions over those values.

#include "DanoRecebido.h"
#include "Mitigacao.h"

#include <QVector>
#include <functional>

namespace Recepcao {

// One worn armour or shield: the ledger row the recalculation found worn, and the row
// whose hardness the item assembly last computed.
struct TItemVestido {
    QString idUsado;
    QString idCalculado;
    int dureza = 0;
};

// Natural, armour and shield bonuses from the sheet's printed armour-class parts (keys
// "CA_" + bonus type: NAT and NTM, ARD and MEL, ESC and ESM), and the ids and hardness of
// the worn armour and shield. A hardness computed for another row than the worn one is
// unknown: that item wears nothing.
void ProtecaoDaFicha(TAlvoDano &alvo, const std::function<QString(const QString &chave)> &impresso,
                     const TItemVestido &armadura, const TItemVestido &escudo);

// (class id, level) of the class summary table (row 0 holds the headings).
QList<QPair<QString, int>> ClassesDoResumo(const QVector<QStringList> &resumo);

// Dodge bonus against an attacker; only when the dodge-opponent list (names, comma
// list) holds it.
int EsquivaContra(const QString &oponentes, const QString &atacante, const QStringList &talentos,
                  const QList<QPair<QString, int>> &classes);

// An ally target from its tagged summary (vIniciAlvo): armour class text CA, size TAM,
// spell resistance RM; its base attack is the ally's own.
TAlvoDano AlvoAliado(const QString &resumo, double bba);
// An ally's own damage reduction (RD) and spell resistance (RM) from its summary; the
// saves come from the record. Never the character's.
TFontesMitigacao FontesAliado(const QString &resumo);

}
