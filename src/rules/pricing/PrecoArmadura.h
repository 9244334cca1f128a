#pragma once
// Pricing a customised suit of armour or a shield by the item-creation rules: one
// calculation, the shield's differences as data (its code head, spikes, no gauntlet, no
// non-humanoid sizes, its material sections and messages). As with weapons, the form
// normalises its controls first (NormalizaARD), then calculates once (CalculaARD).
//
//   Preco::TEscolhaArmadura e;
//   e.idItem = 119;          // chain shirt
//   e.melhoria = 2;          // the entry "1"
//   e.material = "Mitral";
//   Preco::CalculaARD(dados, e).preco;   // 2100

#include "PrecoArma.h"

namespace Preco {

struct TEscolhaArmadura {
    int idItem = 0;
    bool escudo = false;
    int tamanho = 4; // wearer size index; -1 none
    bool naoHumanoide = false;
    QString material;
    int melhoria = 0; // index of the enhancement list: 0 none, 1 "OP", 2.. "1".."10"
    bool cravos = false;
    bool manopla = false;
    QString valorDiferenciado;
    QList<TLinhaGrade> linhas;
    TMagiaEditada magia;
};

TCorrecao NormalizaARD(IDadosPreco &d, const TEscolhaArmadura &e);
TResultadoPreco CalculaARD(IDadosPreco &d, const TEscolhaArmadura &e);

}
