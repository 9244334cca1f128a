#pragma once
// Trading with a shop without a window: the quantity a buyer may ask for, the paid
// casting's code split for the spells form, and the two server calls that buy a stock row
// and sell a ledger row, the ledger and the stock changing together on the server.

#include <QJsonArray>
#include <QString>

#include <functional>
#include <optional>

namespace TrocaLoja {

// The quantity field against the selected row's stock: a whole number (0 when none)
// above the stock (1 when not a number) becomes the stock; otherwise nullopt, as typed.
std::optional<QString> LimitaQtde(const QString &digitado, const QString &estoque);
// The quantity bought: the field as a whole number, 1 when it is none or below 1.
int QtdeCompra(const QString &digitado);

// "<BC><HSM>" + spell id + "[1][" + caster level + "][" + class id + "]|", with the "|"
// the purchase adds.
struct TConjuracao {
    QString idMagia, ncj, idClasse;
};
TConjuracao DivideConjuracao(const QString &custom);
// A paid casting: its name says so and it carries a code.
bool Conjuracao(const QString &nome, const QString &custom);

// A rules item's column, as the rules database holds it.
using TCatalogo = std::function<QString(const QString &idItem, const QString &coluna)>;

// What the server wrote for a purchase, for the items form's records.
struct TCompra {
    qint64 id = 0;
    int estoque = 0;
    QString idItem, item, atual, cargas, custom, classificacao;
};

// Buys qtde of stock row `chave` (cells as the grid shows them: name, stock, item id,
// price, base, classification, custom code) for the character. Throws the server's
// refusal (EServidor) or a broken link.
TCompra Comprar(const QString &idLocal, int chave, const QStringList &linha, int qtde, const QString &idPer,
                const QString &tipoLoja, const TCatalogo &catalogo);
// Sells qtde of ledger row idLinha (rules item idItem) to the shop; answers the
// percentage the shop paid. Throws as Comprar does.
int VenderParaLoja(const QString &idLocal, qint64 idLinha, double qtde, const QString &idItem,
                   const TCatalogo &catalogo);

}
