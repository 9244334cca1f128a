#pragma once
// The rules of trading with a shop, without storage: what a purchase writes into the
// ledger row, what a shop pays for what it buys, and how its stock ([Itens] of the
// commerce store) grows and shrinks. The two trading methods apply them in one transaction.

#include "Storage.h"

#include <IniDocument.h>

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace srv::lojas {

// The campaign's trading rules, as its settings' [Config] hold them.
struct Regras {
    QString compra;            // "Normal", "Loja" or "LojaSOP"
    bool montariaBenDeTroca = false;
    QString percentualVenda;   // a number in text
    static Regras De(const IniDocument &configs);
};

// The whole number the digits of a text make; nullopt when it has none.
std::optional<int> Digitos(const QString &texto);
// A price typed with a comma or a point; 0 when it is none.
double Numero(const QString &texto);
// Two decimals and a point.
QString Dinheiro(double valor);

// A trade good, or an animal mount while mounts count as trade goods.
bool BemDeTroca(const QString &classificacao, const QString &similar, const Regras &r);

// ATUAL of a bought row: nothing for a tavern's or inn's meal or a service, the charges
// times the quantity for an item with charges, else the quantity.
QString AtualCompra(const QString &tipoLoja, const QString &classificacao, const QString &cargas, int qtde);
// PERCENTUAL of a bought row: 100 for trade goods and under "LojaSOP", else the shop's price digits.
int PercentualCompra(const QString &classificacao, const QString &similar, const Regras &r, const QString &precoLoja);
// CUSTOM of a bought row: the stock row's code, else the item's benefits, each closed by
// "|"; empty when neither ("." is none).
QString CustomCompra(const QString &codigoEstoque, const QString &beneficios);

// What a shop pays, in percent, for what a character sells it.
int PercentualVendaLoja(const QString &classificacao, const QString &similar, const Regras &r, const QString &precoLoja);
// The factor of the shop's price list for a sold item listed anew.
double FatorVendaLoja(const QString &classificacao, const QString &similar, const Regras &r, const QString &precoLoja);

// A stock row's seven cells: name, quantity, item id, shown price, base price,
// classification and custom code (which may hold "|" itself).
QStringList Celulas(const QString &linha);
QString Linha(const QStringList &celulas);
int QtdeEstoque(const IniDocument &store);

// The bounds of a stock: a price (shown or base) from 0 to kPrecoMaximo, a quantity from 0
// to kQtdeMaxima. Why a stock is refused ("" when it is within them).
inline constexpr double kPrecoMaximo = 10000000;
inline constexpr int kQtdeMaxima = 1000000;
QString RecusaEstoque(const IniDocument &store);

// A sold item into the stock: every row of that item id and custom code grows by qtde,
// else one row is appended. Answers whether a row grew.
bool EntraNoEstoque(IniDocument &store, const QString &nome, int qtde, const QString &idItem, const QString &custom,
                    double preco, double fator, const QString &classificacao);
// qtde out of row `chave`: what is left, the row gone (keys renumbered) when nothing is.
int SaiDoEstoque(IniDocument &store, int chave, int qtde);

}

namespace srv {
// The character's side of a sale (the row closes or shrinks, the money row comes in), as
// the items form's sale writes it.
void venderLinhaParaLoja(Connection &conn, int64_t idLinha, double qtde, double unitario, double percentual);
}
