#pragma once
// Pricing a customised weapon or one piece of ammunition by the item-creation rules, as
// plain functions over what the tab shows. The form first normalises its controls
// (Normaliza*: the corrections and what to tell the user), applies them without change
// events, then calculates once (Calcula*) and writes the results back.
//
//   Preco::TEscolhaArma e;
//   e.idItem = 72;          // longsword
//   e.melhoria = 2;         // the entry "1"
//   Preco::CalculaARM(dados, e).preco;   // 2315

#include "DadosPreco.h"
#include "EscritaCodigo.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace Preco {

// A row of the tab's grid: name, class entry, caster level, uses, feat ids.
using TLinhaGrade = std::array<QString, 6>;

// The spell being edited: a grid row of the same name takes these values first.
struct TMagiaEditada {
    QString nome;
    QString classe;      // class entry, "Mag_3º Niv"
    QString nivel;       // caster level
    bool ilimitado = false;
    QString porDia = QStringLiteral("3");
    QString meta1, meta2; // feat names; "" none
};

// The entries of "Mágica ou Obra-Prima": 0 none, 1 "OP", 2.. the bonuses "1".."10".
struct TEscolhaArma {
    int idItem = 0;
    QString material;  // "" none
    int melhoria = 0;  // index of the enhancement list
    // A double weapon's second head: the index of the same list for an enhancement of its
    // own, -1 for the first head's. Its own, the grid's abilities and spells stay on the first.
    int melhoria2 = -1;
    // The second head's own special abilities, by name; they ask for a head of its own.
    QStringList habilidades2;
    int reforco = 0;   // composite bow rating
    int tamanho = 4;   // wielder size index
    QString valorDiferenciado;
    QList<TLinhaGrade> linhas;
    TMagiaEditada magia;
};
struct TEscolhaMunicao {
    int idItem = 0;
    QString material;
    int melhoria = 0;
    QList<TLinhaGrade> linhas;
    TMagiaEditada magia;
};

// What the guards change before the calculation, and what they say.
struct TCorrecao {
    std::optional<QString> material; // the entry to select
    std::optional<int> melhoria;      // the index to select
    std::optional<int> melhoria2;     // the second head's index to select
    QStringList alertas, erros;
    bool Nada() const { return !material && !melhoria && !melhoria2; }
};
TCorrecao NormalizaARM(IDadosPreco &d, const TEscolhaArma &e);
TCorrecao NormalizaMUN(IDadosPreco &d, const TEscolhaMunicao &e);

struct TResultadoPreco {
    double preco = 0;
    double mundano = 0;
    double peso = 0; // after size and material; what a per-kilogram rule multiplies
    QString nome;   // as the name edit shows it
    QString codigo;
    QString detalhe; // lines separated by "\r"
    QList<TLinhaGrade> linhas; // the grid after the calculator wrote its cells
    // The struct the code was written from, by the tab.
    TCodigoArma arma;
    TCodigoMunicao municao;
    TCodigoArmadura armadura;
    TCodigoEscudo escudo;
    TCodigoGrimorio grimorio;
    TCodigoMaravilhoso maravilhoso;
};
TResultadoPreco CalculaARM(IDadosPreco &d, const TEscolhaArma &e);
TResultadoPreco CalculaMUN(IDadosPreco &d, const TEscolhaMunicao &e);

}
