#pragma once
// The end of a special-ability roll ("AE_" kinds) and of the free dice ("Outras Rolagens"):
// the summary lines, and for a special ability the roll part with its save. Damage to an
// ability or to hit dice travels as effect 1666, whose benefit strings name the ability and
// the amount. Plain functions.
//
//   TSaidaHabilidade r = FinalizaHabilidade(entrada, dados);   // dados from RolaDadosLivres

#include "DadosLivres.h"
#include "RegistroAtaque.h"

#include <QString>
#include <QStringList>

namespace Rolagem {

// "Causar Dano:" choices: 0 "Normal", 1 .. 6 the abilities, 7 the hit dice; -1 none chosen.
// The benefit tag each one lowers ("" for normal damage).
QString TagDanoAtributo(int tipoDano);

// The effect a success has when none was chosen: "Anula" for FORT and VON, "Reduz" for REF.
QString EfeitoPadrao(const QString &salvamento);

// The benefit strings of an ability-damage effect: an "<XXX>" placeholder takes the
// ability's tag; a string that does not lower that ability gets an entry for it (the amount
// as a penalty, halved for the success string) lasting until healed.
struct TBeneficiosAtributo {
    QString beneficios, fracasso;
};
TBeneficiosAtributo BeneficiosAtributo(const QString &tag, int quantia, const QString &beneficios,
                                       const QString &fracasso);

struct TEntradaHabilidade {
    QString tipo;                 // the roll kind
    QString titulo;               // the roll's title
    QString qtdD20;               // EdtQD20
    int tipoDano = -1;            // CmbTpDano
    QString descricao;            // EdtDesc
    bool testa = false;           // RbSim
    QString cd;                   // EdtCD as typed
    QString salvamento;           // CmbTST text ("" none chosen)
    QString efeito;               // CmbEFT text ("" none chosen)
    QString alvos;                // the marked targets, comma list
    QString beneficios, fracasso; // vBENEFICIOS, vFRACASSO after the die swap
};

struct TSaidaHabilidade {
    QStringList linhas;
    QString alerta;               // shown when nothing goes
    bool enviar = false;
    Registro::TParte parte;
    QString efeito;               // what CmbEFT shows now ("" unchanged)
    Registro::TSalvamento salvamento;
    QString beneficios, fracasso; // what the record carries
};
TSaidaHabilidade FinalizaHabilidade(const TEntradaHabilidade &e, const TSaidaLivres &dados);

}
