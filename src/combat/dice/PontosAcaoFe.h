#pragma once
// Spending an action or faith point after a roll: the roll held back while question 249 is
// open, and what the answer does to it (a d6 on the attack or the test, 1d6 to 3d6 on the
// damage by the level sum). Plain functions; the dice come from Uteis::RollDie.

#include "FimRolagem.h"
#include "RegistroAtaque.h"

#include <QString>
#include <QStringList>

namespace Rolagem {

// The roll held while question 249 is open: a record's targets, d20 text and roll part, or
// a test's result message. Held as values, so no name or text can shift them apart.
struct TRolagemPendente {
    bool ativa = false;
    bool teste = false;
    QString alvos;
    QString d20;
    Registro::TParte parte;
    QString mensagem; // the test's "|MSG|#Rolagem de ..#" as it would go unchanged
    bool secreto = false; // the hidden-roll option (RbTstSec) of the test
    QString notas;        // the test's failure report, after the result in the log
};
TRolagemPendente &RolagemPendente();
inline constexpr int PerguntaPontosNumero = 249;

enum class TAlvoPonto { Acerto, Dano };

struct TEntradaPonto {
    TRolagemPendente pendente;
    TAlvoPonto alvo = TAlvoPonto::Acerto;
    int pontosAcao = 0;
    int pontosFe = 0;
    int somaNiveis = 0;
    QStringList memo; // the result box's lines
};

struct TGastoPonto {
    bool acao = true;          // an action point was spent, else a faith point
    QString chave;             // "PDA" or "PFE" of [Persona]
    int restantes = 0;         // the counter after spending
    QList<int> dados;          // the d6 rolled
    QStringList memo;          // the result box after spending
    Registro::TParte parte;    // the amended roll part (records)
    QString mensagem;          // tests: the result message for the master
    int soma = 0;              // what the record's field gained (0: unchanged)
};
// A record's "<AC>" or "<DN>" gains the dice when it holds a number of at least -98; a
// test's last "Resultado:" line gains the d6.
TGastoPonto GastaPonto(const TEntradaPonto &e, const QString &perNome);
// The part with "<AC>" (Acerto) or "<DN>" (Dano) raised by soma, when it holds a number of at
// least -98; every target's copy of a record gets the same dice.
Registro::TParte SomaPonto(const Registro::TParte &parte, TAlvoPonto alvo, int soma);

// The turn log of a held test once the question is answered: a hidden roll goes under no
// name, the character's name and memo inside "<MST>" (only the master reads it).
TLinhaTurno LinhaTurnoTeste(const TRolagemPendente &p, const QString &perNome, const QString &memo);

// Question 249 as asked before an attack record is delivered: a faith point alone has no
// damage button; an attack offers "Acerto", "Dano" and "Não".
struct TPerguntaPonto {
    QString texto, botao1, botao2, botao3;
};
TPerguntaPonto PerguntaPonto(int categoria, int pontosAcao, int somaNiveis, const Registro::TParte &parte,
                             const QString &resultado);

}
