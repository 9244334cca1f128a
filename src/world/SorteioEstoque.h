#pragma once
// The random stock of a shop, without a window: how many items, the rules query of the
// shop type (every value bound, id lists kept to whole numbers), each row's chance and
// quantity, the inn and tavern services by quality, and the ready meals and drinks of a
// tavern. Every die comes from the caller; the form adds the rows one by one.
//
//   SorteioEstoque::TPedido p; p.tipoLoja = "Mercearia"; p.n = SorteioEstoque::Quantos("2", "5", Uteis::RollDie);
//   for (const auto &i : SorteioEstoque::Sorteia(p, Regras::Banco(), Uteis::RollDie)) ...

#include "Comercio.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <functional>

class IBancoRegras;

namespace SorteioEstoque {

using TDado = std::function<int(int faces)>;

// N = A + die(B - A) from the two count fields; a field that is no whole number counts as 1.
int Quantos(const QString &de, const QString &ate, const TDado &dado);

// The shop type's condition on dados.item, the program's own text; empty for inns,
// taverns and unknown types.
QString FiltroTipo(const QString &tipoLoja);
bool Hospedagem(const QString &tipoLoja);

struct TPedido {
    QString tipoLoja;
    QString limite;             // the value limit field's text
    bool amaldicoados = false;  // cursed items allowed
    QString fontes;             // allowed sources; empty: every source
    QString banArmas, banItens; // banned ids
    Comercio::TQualidade qualidade = Comercio::TQualidade::Padrao;
    bool cidadeGrande = false;  // "Cidade Grande" or "Megalópole"
    int n = 0;
};

struct TConsulta {
    QString sql;
    QVariantList valores;  // bound in order: doubles and whole numbers
};
// The item query of a type that draws from the catalogue: 3N rows in random order.
TConsulta Consulta(const TPedido &p);

// The chance (in percent, one decimal) a row is taken, by its price, its source's BASICO
// and, for weapons, its class.
double Chance(double preco, int basico, const QString &classificacao, const QString &classe);

// The quantity of a taken row under the value limit `limite` (1000 when unreadable).
int Quantidade(const QString &tipoLoja, double limite, double preco, qint64 id, const TDado &dado);

struct TItem {
    QString nome;
    int qtde = 0;
    QString id;
    double valor = 0;
    QString classe;
    bool operator==(const TItem &) const = default;
};

// Lodging, meals and services of an inn or a tavern, in the table's order.
QList<TItem> Servicos(const QString &tipoLoja, Comercio::TQualidade qualidade, bool cidadeGrande, const TDado &dado);

// The whole draw, in the order the rows are added (the form sorts them by name after).
QList<TItem> Sorteia(const TPedido &p, IBancoRegras &banco, const TDado &dado);

}
