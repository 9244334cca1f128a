#pragma once
// The creature last built: what the bestiary pane, the tracker, the dice and action
// forms and the rules routines read of it. Hit dice, base attack, scores and modifiers
// are the rules engine's own creature values (CriaturaRegras()), not a second copy.

#include "Beneficio.h"
#include "EstadoRegras.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

using TRegistroCriatura = QHash<QString, QString>;

struct TEstadoCriatura {
    // "dados" for the local catalogue, "comum" for the shared creatures.
    QString banco = QStringLiteral("dados");
    TRegistroCriatura registro;        // the creature's catalogue row
    TRegistroCriatura registroTipo;    // dados.tipo of its current type
    TRegistroCriatura registroClasse;  // dados.classe of its class levels, or empty
    // The pane's feat choice per slot: feat id, name, detail.
    QVector<QStringList> talentosEscolhidos;
    QString id;
    TRegistroCriatura registroModelo1, registroModelo2;
    QString idModelo1, idModelo2;
    QString idClasse;
    QVector<QStringList> tabelaClasse;  // one row: class id, level text
    int niveisClasse = 0;
    QString tamanho;
    // Feat id, name, detail, slot state ("SIM", "NAO", "CLA", "CLASIM").
    QVector<QStringList> talentos;
    QString listaTalentos;
    // Feat slots of the last build (the pane's CmbNTal offers "1" to this).
    int vagasTalento = 0;
    // Special attacks and qualities: id, "A"/"Q", name, text, benefit string, save
    // ("FORT", "REF", "VON"), difficulty, effect, dice count, die, strength multiplier.
    QVector<QStringList> especiais;
    // Spell-like abilities: origin ("Raça", "MOD_" + template id), spell id, uses per day,
    // caster level, ability, kind, class id.
    QVector<QStringList> magicas;
    // Racial hit dice when the special abilities are read (after the templates).
    int dvRaciais = 0;
    // Spell resistance.
    int rm = 0;
    // The special attacks and special qualities as the page lists them, for the balance report.
    QString ataquesEspeciais, qualidadesEspeciais;
    QString dono = QStringLiteral("Mon_0");
    QString resumo;
    int regeneracao = 0;
    double nd = 0;
    int pv = 0;

    TCriaturaRegras &regras() const { return CriaturaRegras(); }
    // Rows: the creature's, the template's, the result, the bonuses written by benefits.
    // Columns: land, swim, climb, fly, fly manoeuvrability, burrow. The benefit
    // interpreter's own table, which "<MOV>" benefits change.
    QVector<QStringList> &movimento() const { return EstadoInterpretador().movimentoCriatura; }
    // Damage reduction: RD followed by RD_TIPO, several joined by " e " (vRDMonstro).
    QString &rd() const { return EstadoInterpretador().reducaoDanoCriatura; }
};

TEstadoCriatura &EstadoCriatura();
