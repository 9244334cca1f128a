#pragma once
// Hit points of a level: which die it takes, what the campaign's method makes of it,
// the messages and change-log lines of a roll, and the maximum after a Constitution
// change. Dice come from the caller (Uteis::RollDie in the program, a seeded die in tests).
//
//   const QString dado = PontosVida::Dado(idModelo, dvModelo, dvClasse);
//   TRolagemPV r = PontosVida::Rolar({PontosVida::Metodo(vDadosdeVida, idModelo), dado, nivel,
//                                     "Guerreiro", "02"}, Uteis::RollDie);
//   if (r.valor) EdtDV = *r.valor;

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// A whole number from 1 to faces.
using TDado = std::function<int(int faces)>;

struct TPedidoPV {
    int metodo = -1;   // 0 Padrão .. 5 Máximo; any other: nothing is set
    QString dado;      // the die as chosen (digits, or "d" + digits)
    int nivel = 1;     // the character level being rolled, 1 for the first
    QString classe;    // for the change-log line
    QString nivelTexto; // the combo's text ("02")
};

struct TRolagemPV {
    std::optional<int> valor; // nothing: the value in the edit stays as it is
    QString mensagem;         // information shown to the player; "" for none
    QString linhaLog;         // "Sorteio do DV ...\r" for the rolling methods; "" otherwise
};

namespace PontosVida {

// The die of a level: for templates 92, 101 and 125 the template's die when it is larger
// than the class's; for any other template its die when it has one; "++" means the
// class's die.
QString Dado(int idModelo, const QString &dvModelo, const QString &dvClasse);
// Faces of a die text: a whole number above 0, with or without a leading "d". Anything
// else ("d", "1d8", "x") cannot be rolled.
std::optional<int> Faces(const QString &dado);
// The campaign's method, or Máximo (5) under templates 46 and 56.
int Metodo(int dadosDeVida, int idModelo);

// Level 1 takes the maximum with no message; other levels follow the method.
TRolagemPV Rolar(const TPedidoPV &p, const TDado &dado);

// What a level adds to the maximum for a Constitution modifier when a class is applied:
// a modifier below −2 adds nothing.
int TermoConstituicao(int modificador);
// The hit points of a level cell; 1 when it is not a whole number.
int PVDaCelula(const QString &celula);
// The maximum from all level rows' hit points, each with the full modifier.
int Maximo(const QStringList &pvs, int modificador);

}
