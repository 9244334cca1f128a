#pragma once
// The six initial ability scores: the point-buy cost and its limits, the campaign's dice
// methods with their report, and the placement by the first class's suggested order.
// Dice come from the caller (Uteis::RollDie in the program, a seeded die in tests).
//
//   TSorteioAtributos s = AtributosIniciais::Sortear(Campanha().vAtrPDJ, Uteis::RollDie);
//   std::array<int, 6> v = AtributosIniciais::Posiciona(s.valores, s.sugerida, classe.atributos);

#include "PontosVida.h"

#include <QString>
#include <QStringList>
#include <array>

struct TSorteioAtributos {
    std::array<int, 6> valores{}; // in the order rolled (all 0 when the method rolls none)
    bool sugerida = false;        // placed by the class's suggested order
    bool compraPontos = false;    // the point buy: the player spends the budget by hand
    QString relatorio;            // heading, description and one line per rolled value
};

namespace AtributosIniciais {

inline constexpr const char *PadraoLdJ = "Padrão (LdJ)";
inline constexpr const char *Organicos = "Orgânicos";
inline constexpr const char *Flutuante = "Jogada Flutuante";
inline constexpr const char *Aleatorio = "Padrão Aleatório";
inline constexpr const char *Personalizados = "Padrão Personalizados";
inline constexpr const char *Poderosos = "Poderosos";
inline constexpr const char *Elite = "Valores de Elite";
inline constexpr const char *CompraPontos = "Compra de Pontos Padrão (LdM)";

// Point-buy cost of one score: 8 or less 0, 9 1 ... 15 8, 16 10, 17 13, 18 16.
int Custo(int valor);
// A typed score under the point buy: not a number counts 0; then kept to 8..18.
int Limita(const QString &texto);
int Gastos(const std::array<int, 6> &valores);
// The look of the spent/budget edit: "EditWinVerde" below the budget, "EditWinVermelho"
// above it, "EditWin" on it.
QString Estilo(int gastos, int orcamento);

// `qtd` dice (3 to 5) of `baixo` to `alto`, highest first; the value is the sum of the
// three highest.
struct TJogada {
    QList<int> dados;
    int valor = 0;
};
TJogada Jogada(int baixo, int alto, int qtd, const TDado &dado);

// The six values by the method and its report (without the placement line).
TSorteioAtributos Sortear(const QString &metodo, const TDado &dado, int orcamento = 32);

// The k-th digit of `atributos` is the rank (1 highest .. 6) of the value score k gets;
// equal values keep their rolling order. A text that is not a permutation of 1..6 places
// the values in rolling order, as does `sugerida` false.
std::array<int, 6> Posiciona(const std::array<int, 6> &valores, bool sugerida, const QString &atributos);
bool OrdemValida(const QString &atributos);

}
