#pragma once
// Step 9 of the recalculation: combat manoeuvres, turning undead, critical immunity,
// special attacks, attack lines, skills with their penalties and synergies, the lore
// bonus, spell resistance, the load key and the spells known and per day.
//
//   Manobras::Servicos().itens = &formItens;    // once, by whoever owns the forms
//   Manobras::Servicos().imagens = &ficha;
//   Manobras::Instala();                        // CalculoAtivos runs it as step 9
//
// The items form and the sheet are reached only through the interfaces below, so tests
// run the step with fakes.

#include "TotaisPericia.h"

#include <QString>
#include <QStringList>

class IImagensFicha;
struct TExecucaoAtivos;

// What step 9 reads of the items form: its attack calculation (MemAtaque's lines), the
// attack grid GridATQ, the improvised-weapon controls and the load check penalty.
class IFormItensAtaque {
public:
    virtual ~IFormItensAtaque() = default;
    // TFrmItens.CalculaATQ of an attack name (or "Toque à Distância"): the lines it puts
    // into MemAtaque.
    virtual QStringList CalculaATQ(const QString &ataque) = 0;
    // GridATQ: number of rows (row 0 holds the titles), one cell, and the row selection
    // that CalculaATQ works on.
    virtual int LinhasATQ() const = 0;
    virtual QString CelulaATQ(int coluna, int linha) const = 0;
    virtual void SelecionaATQ(int linha) = 0;
    // CmbIMPTam, CmbIMPTP and CmbIMPDD select the item equal to their text (none when
    // there is no such item); EdtIMPQTD gets the quantity.
    virtual void SetImprovisada(const QString &tamanho, const QString &tipo, const QString &quantidade,
                                const QString &dano) = 0;
    // 6 under a heavy load, 3 under a medium one, 0 otherwise.
    virtual int PenalidadeCarga() const = 0;
};

// Columns of GridATQ that step 9 reads.
namespace ColAtaque {
inline constexpr int Nome = 1;
inline constexpr int Mao = 2;
inline constexpr int Improvisada = 6; // size/kind/quantity/damage
inline constexpr int Resumo = 15;     // the attack's fragment of the combat summary
inline constexpr int Nota = 16;
}

struct TServicosManobras {
    IFormItensAtaque *itens = nullptr;  // none: no attack lines, the state's load penalty
    IImagensFicha *imagens = nullptr;   // ImgArm
};

namespace Manobras {

// The services step 9 uses when CalculoAtivos runs it.
TServicosManobras &Servicos();
// Makes CalculoAtivos::GanchoPasso9() run Calcular with Servicos().
void Instala();

void Calcular(TExecucaoAtivos &run, const TServicosManobras &s);

// The lore bonus of the bard-like classes: their class levels added up.
int ConhecimentoClasses();

// Bonus spells of a circle for a casting-ability modifier: (modifier - circle + 1) / 4
// rounded up, never negative.
int MagiasAdicionais(int modificador, int circulo);

}
