#pragma once
// Pricing a wondrous item or a ring by the item-creation rules: ability, spell resistance,
// armour class, resistance and skill bonuses of the chosen bonus type, spells by their
// uses, several different powers, the body slot, the master's discounts and an extra
// amount. A plain function over what the tab shows.
//
//   Preco::TEscolhaMaravilhoso e;
//   e.nomeItem = "Anel *";
//   e.tipo = "Deflexão";
//   e.ca = "2";
//   Preco::CalculaITM(dados, e).preco;   // 8000

#include "PrecoArma.h"

namespace Preco {

struct TEscolhaMaravilhoso {
    QString nomeItem;  // as handed over; every "*" is dropped
    QString tipo;      // the bonus type word; "" none
    enum Espaco { Proprio, Incomum, SemLimite };
    Espaco espaco = Proprio;
    bool continuo = true;  // "Uso Continuo"; else command word
    bool ilimitado = false; // command word, unlimited uses
    bool reqPericia = false, reqEspecifico = false, semCustoMaterial = false;
    QString atributos[6]; // Strength .. Charisma, as typed
    QString rm, ca, resistencia;
    QString valorDiferenciado;
    QList<TLinhaGrade> linhas; // skill rows and spell rows
    TMagiaEditada magia;
    QString usoEditado;        // the uses the controls give the spell being edited
    QString pericia, periciaBonus; // the skill selected and its bonus edit
};

struct TResultadoMaravilhoso : TResultadoPreco {
    QString parada; // an alert that stopped the calculation; nothing else changed
};

TResultadoMaravilhoso CalculaITM(IDadosPreco &d, const TEscolhaMaravilhoso &e);
// The skills the tab offers, in its order, and the rules database's name of each (a few
// are worded differently there).
const QStringList &PericiasMaravilhoso();
QString NomePericiaBanco(const QString &nome);
// A bonus edit's value: a whole number only; nothing for any other text.
std::optional<int> BonusInteiro(const QString &texto);

}
