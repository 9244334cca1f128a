#pragma once
// The dice rows rolled as they stand: the hit dice of actions, spells and special abilities,
// then the free dice of every type with their count and modifier, the caster's metamagic,
// the rolled values written into the spell's benefit strings, and a typed damage value.
// What follows depends on the kind (RolaMagia, HabilidadeEspecial, RolaExpulsar). Plain
// functions; the dice come from Uteis::RollDie.
//
//   TSaidaLivres d = RolaDadosLivres(entrada);   // d.texto "2d6 +3(4,5) ", d.total 12

#include "RegraD20.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace Rolagem {

// The metamagic ids as the caster switched them on (MetaAtivos) and as the prepared spell
// stores them.
struct TMetamagia {
    QString ativos;
    QString preparada;
    QString talentos;      // PerAllTal
    QString filtro;        // FILTRO of the spell ("Cura" ...)
    bool Maximiza() const;     // every die shows its faces
    bool Intensifica() const;  // 606: the total doubled
    bool Potencializa() const; // the total by half again
};
// Half again, the fraction dropped (7 gives 10, 9 gives 13).
int Potencializado(int total);

// One dice row: faces and the two boxes as typed.
struct TLinhaLivre {
    int faces = 0;
    QString qtd, mod;
};

struct TEntradaLivres {
    QString tipo;                 // the roll kind
    bool magias = false;          // the spells form opened the dice form
    bool acoes = false;           // the actions form did
    QString qtdD20, modD20;       // EdtQD20, EdtSD20
    // The check is read even with the d20 count box emptied or zero (one pair rolled):
    // turning undead always has a check for its table.
    bool acertoSempre = false;
    QList<TLinhaLivre> linhas;    // d12 .. d2, in that order (d20 taken from above)
    Escolha escolha = Escolha::Normal;
    int infAc = 0;
    int infDn = 0;
    TMetamagia meta;
    bool reduz = false;           // CmbEFT "Reduz": the benefit string gets half
    QString beneficios, fracasso; // vBENEFICIOS, vFRACASSO
};

struct TSaidaLivres {
    int modificador = 0;          // m, the hit modifier
    bool temAcerto = false;       // the d20 count was 1 or more
    int acerto = 0;               // sum of the kept hit dice + m
    int mantido = 0;              // the kept die of the last pair
    int segundoD20 = 0;           // the second die of the last pair
    QStringList linhas;           // "Acerto:" when it applies
    QString texto;                // the dice text
    int total = 0;
    QString beneficios, fracasso; // after the die swap
};

// The whole number a box holds, 0 when it holds none.
int ValorCaixa(const QString &texto);
// The count a box holds: its digits only; -1 when it holds no digit.
int ContagemCaixa(const QString &texto);

TSaidaLivres RolaDadosLivres(const TEntradaLivres &e);

}
