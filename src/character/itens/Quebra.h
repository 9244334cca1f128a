#pragma once
// Breakage records of ledger rows: hardness and maximum hit points of a weapon, an
// armour, a shield or any breakable item, from the catalogue, its material, a custom
// material and its enhancement. The worn armour's and shield's values are kept for the
// attack reception, replaced at every load.
//
//   TQuebra q = Quebra::Calcula({idLinha, idItem, custom, classificacao}, catalogo);
//   q.registro  // "S|14|45|C": QUEBRA text, hardness, hit points, first letter of TIPO

#include <QString>
#include <functional>

class ICatalogoItens;

struct TQuebraEntrada {
    QString idLinha;       // ledger ID
    QString idItem;        // catalogue id
    QString custom;        // custom item code, "," form
    QString classificacao; // the row's classification
};

struct TQuebra {
    int dureza = 10;
    int pv = 30;
    QString registro;
};

// The worn protection the attack reception damages.
struct TProtecaoUsada {
    QString idArmadura;
    int durezaArmadura = 0;
    int pvArmadura = 0;
    QString idEscudo;
    int durezaEscudo = 0;
    int pvEscudo = 0;
};
TProtecaoUsada &ProtecaoUsada();

namespace Quebra {

inline const QString Armadura = QStringLiteral("Armadura");
inline const QString Escudo = QStringLiteral("Escudo");

TQuebra Calcula(const TQuebraEntrada &e, const ICatalogoItens &catalogo);

// Writes one column of a ledger row (id, column, value); a refusal is thrown.
using FuncaoGravaColuna = std::function<void(const QString &id, const QString &coluna, const QString &valor)>;
// Uteis::ServerSave of campanha.itens.
FuncaoGravaColuna GravacaoPadrao();

// Computes, sets the worn state when dp is Armadura or Escudo, and stores QUEBRAR.
TQuebra Aplica(const TQuebraEntrada &e, const QString &dp, const ICatalogoItens &catalogo,
               const FuncaoGravaColuna &grava);

// The damage percentage of a row: PV × 100 / maximum (the third field of QUEBRAR; a
// missing, unreadable or non-positive maximum counts as 30).
double PercentualDano(const QString &pv, const QString &quebrar);

}
