#pragma once
// Pricing the items that carry spells by the item-creation rules: a rod (its own value,
// then one spell per day or from charges), a staff (its quality, then every spell at the
// highest caster level, the costliest in full, the next at three quarters, the rest at
// half) and the single-spell items and services (potion, wand, scroll, a paid casting).
// Plain functions over what the tabs show.
//
//   Preco::TEscolhaUmaMagia e;
//   e.tipo = Preco::TipoUmaMagia::Pocao;
//   e.magia.nome = "Curar Ferimentos Leves";
//   e.magia.classe = "Clr_1º Niv";
//   e.magia.nivel = "1";
//   Preco::CalculaUmaMagia(dados, e).preco;   // 50

#include "PrecoArma.h"

namespace Preco {

// ---- Rods
struct TEscolhaBastao {
    QString nomeItem; // as handed over; every "*" is dropped
    int idItem = 0;
    enum Valor { Simples, Joia, Arma };
    Valor valor = Simples;
    QString valorJoia;  // the rod's own value, as typed
    int qualidade = 0;  // as a weapon: 0 none, 1 "OP", 2..11 the bonuses 1..10
    TMagiaEditada magia;
    enum Uso { Nenhum, PorDia, Cargas };
    Uso uso = Cargas;
    QString dia = QStringLiteral("3");
    QString cargas = QStringLiteral("50");
    QString codigoAnterior; // kept while no spell is set
};
TResultadoPreco CalculaBAS(IDadosPreco &d, const TEscolhaBastao &e);

// ---- Staffs
// Grid rows: spell name, class entry, caster level, charges per casting, feat ids.
struct TEscolhaCajado {
    QString nomeItem;
    QString valor;     // the staff's own value, as typed
    int qualidade = 0; // 0 masterwork, 1..10 the enhancement bonus
    QList<TLinhaGrade> linhas;
    TMagiaEditada magia;
    QString cargasEditadas; // the charges the controls give the edited spell; "" none chosen
};
struct TResultadoCajado : TResultadoPreco {
    // Every spell uses one charge: the one-charge box and the charges list stay enabled;
    // otherwise the box is cleared and disabled.
    bool umaCarga = true;
    // The edited spell had no charges chosen: the list selects "1".
    bool selecionaUmaCarga = false;
};
// The rows come back reordered (costliest first, equal keys later row first), each with
// the common caster level and its own feats.
TResultadoCajado CalculaCAJ(IDadosPreco &d, const TEscolhaCajado &e);

// ---- Potions, wands, scrolls and paid castings
enum class TipoUmaMagia { Pocao, Varinha, Pergaminho, Conjuracao };
struct TEscolhaUmaMagia {
    TipoUmaMagia tipo = TipoUmaMagia::Pocao;
    QString nomeItem;
    TMagiaEditada magia; // name, class entry, caster level, feats
    QString material;    // wands; "" none
    QString codigoAnterior;
};
struct TResultadoUmaMagia : TResultadoPreco {
    // A refusal (price 0, nothing priced) or the potion's warning, lines joined by "\r".
    QString alerta;
    bool parada = false;
    // No spell named yet: the tab keeps what it shows.
    bool semMagia = false;
};
TResultadoUmaMagia CalculaUmaMagia(IDadosPreco &d, const TEscolhaUmaMagia &e);

// Whether a potion can hold a spell by its range and its target text: one that targets one
// or more creatures (or, as an oil, an object), the caster alone, or no creature (an area
// or a conjured effect).
enum class AlvoPocao { Criaturas, Pessoal, SemCriatura };
AlvoPocao AlvoDePocao(const QString &alcance, const QString &alvo);

}
