#pragma once
// The one way into the damage form: the sheet's and the tracker's dispatchers, and the
// dice form for the master's own combatants, hand it the attack record they read and
// the sender of the command. What the form reaches of its neighbours (the target's
// defences, the test form, the wear of items, the campaign log) sits in one table of
// functions, wired by each neighbour when it exists; tests put fakes there.

#include "DanoRecebido.h"
#include "DecisoesDano.h"
#include "RegistroAtaque.h"
#include "Sessao.h"

#include <functional>

namespace Recepcao {

struct TVizinhosDano {
    // Shows the damage form (modal on Windows).
    std::function<void()> mostrar;
    // The target as this copy sees it, for the record and OrgRET ("Ficha", "Aliados" or a
    // tracker combatant).
    std::function<TAlvoDano(const TAtaqueRecebido &ataque, const QString &orgRET)> alvo;
    // The target's ways to weather it (the saves come from the record).
    std::function<TFontesMitigacao(const TAtaqueRecebido &ataque, const QString &orgRET)> fontes;
    // Dodge bonus against this attacker.
    std::function<int(const QString &atacante)> esquiva;
    // The test form, with a defensive roll or a save of the damage form.
    std::function<void(const TPedidoDano &pedido)> teste;
    // One more hit on an item of campanha.itens (a whole-number id); false when refused.
    std::function<bool(qint64 id)> desgaste;
    // The campaign's event log, for a typed armour class.
    std::function<void(const QString &texto)> log;
    // Details and notices.
    std::function<void(const QString &texto)> ok;
    // The hit-point field of the sheet ("Ficha") or of the assumed shape ("Forma"), for
    // the reply on closing.
    std::function<QString(const QString &orgRET)> pvTexto;
    // What the decisions reach: grid, sheet, ally, server, channel, log, test form.
    TVizinhosDecisao decisao;
};
TVizinhosDano &VizinhosDano();

// The attack being handled and its sender, beside vCallDano.
struct TDanoRecebido {
    Registro::TRegistro registro;
    TRemetente remetente;
    // A warband target on the master's copy: the units attacked (the record's BAN) and
    // the per-unit saves ([0] rolled, [i] unit i succeeded), filled by the test form.
    bool bando = false;
    QList<bool> salvouBando;
};
TDanoRecebido &Recebido();

// Opens the damage form on an attack record: the record goes into vCallDano, the roll
// state keeps it with its sender, OrgRET says whose hit points it works on. A record
// that is no attack opens nothing. Answers whether the form was shown.
bool AbrirDano(const Registro::TRegistro &registro, const TRemetente &remetente, const QString &orgRET);

// vTestar at each showing: always under the massive-damage rule, else only when the
// record asks a save.
bool Testar(bool danoMacico, const TAtaqueRecebido &a);

}
