#pragma once
// The potions, scrolls and paid castings a shop offers, without a window: the caster levels
// of a class's circle, the spells the campaign allows with their three prices, the custom
// item code of an offer, the stock rows the orders make and the summary of an add. Rules
// rows are read through the rules-data interface with bound values.
//
//   const auto l = OfertasMagia::Lista(Regras::Banco(), 5, 3, 5, Campanha().vFontes, Campanha().vBanMAG);

#include <QList>
#include <QString>
#include <QStringList>

class IBancoRegras;

namespace OfertasMagia {

// Circle 0 prices as half a circle.
double Circulo(int nv);

struct TPrecos {
    QString pocao;  // "*" when the spell cannot be a potion
    QString pergaminho, conjuracao;
    bool operator==(const TPrecos &) const = default;
};
TPrecos Precos(int nv, int nc, double custoPO, double custoXP, const QString &alcance, const QString &filtro);

// The class's first level with spells of the circle (1 when none), and the caster level list
// from it to 20.
int NivelMinimo(IBancoRegras &banco, qint64 idClasse, int nv);
QStringList Niveis(int minimo);

// The casting classes of the catalogue (a class with a spell list), by name.
QStringList Classes(IBancoRegras &banco);
qint64 IdClasse(IBancoRegras &banco, const QString &classe);

struct TOferta {
    QString id, nome;
    TPrecos precos;
    bool operator==(const TOferta &) const = default;
};
// The class's spells of the circle without the banned ones, from the allowed sources (an
// empty list: every source), by name. Class 8 casts from the list of class 5.
QList<TOferta> Lista(IBancoRegras &banco, qint64 idClasse, int nv, int nc, const QString &fontes, const QString &banidas);

// "<BC><HSM>" + id + "[1][" + nc + "][" + class + "]|".
QString Codigo(const QString &idMagia, int nc, qint64 idClasse);

struct TPedido {
    TOferta oferta;
    int pocoes = 0, pergaminhos = 0, conjuracoes = 0;
};
struct TLinha {
    QString nome, idItem;
    double valor = 0;
    QString classe, codigo;
    int qtde = 0;
    bool operator==(const TLinha &) const = default;
};
// The stock rows of the orders, row by row: potion, scroll, casting.
QList<TLinha> Linhas(const QList<TPedido> &pedidos, int nc, qint64 idClasse);
// "1 Poções, 1 Pergaminhos e 1 Conjurações"; empty when nothing was added.
QString Resumo(const QList<TLinha> &linhas);

}
