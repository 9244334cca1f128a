#pragma once
// Pricing a customised spellbook: its cover, its pages, its abilities and the magical
// traps laid on it.
//
//   Preco::TEscolhaGrimorio e;   // "Couro", "Pergaminho"
//   Preco::CalculaGRM(dados, e).preco;   // 15

#include "PrecoArma.h"

namespace Preco {

struct TEscolhaGrimorio {
    int idItem = 0;
    int capa = 0;   // 0..5; any other value prices as "Couro"
    int pagina = 4; // 0..4; -1 no pages
    QList<TLinhaGrade> linhas; // abilities and traps (names containing "Armadilha -")
};

TResultadoPreco CalculaGRM(IDadosPreco &d, const TEscolhaGrimorio &e);
// Whether a grid row of the spellbook tab is a trap.
bool LinhaArmadilha(const QString &nome);

}
