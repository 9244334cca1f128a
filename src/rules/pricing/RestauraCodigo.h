#pragma once
// Restoring a pricing tab's choices from a stored custom item code: a pure function from
// the code and the tab to what the tab's controls should show. The form applies it.

#include "DadosPreco.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace Preco {

// The pricing form's tabs, by the index the form uses.
enum class Aba : int {
    Armas = 0,
    Municoes = 1,
    Armaduras = 2,
    Escudos = 3,
    Grimorios = 4,
    Maravilhosos = 5,
    Bastoes = 6,
    Cajados = 7,
    Pocoes = 8,
    Varinhas = 9,
    Pergaminhos = 10,
    Detalhes = 11,
    Conjuracao = 12,
};

// A spell row of the tab's grid.
struct TLinhaMagia {
    QString nome;
    QString classe; // class entry, "Mag_3º Niv"
    QString nivel;  // caster level
    QString usos;   // "Ilimitado", "3/dia", a bare count; empty on the ammunition tab
    QString meta1, meta2; // feat ids
};

// The spell controls of the tab after the restore: the last spell restored.
struct TMagiaAtual {
    QString nome;
    int idMagia = 0;
    QStringList classes; // without the empty first entry
    QString classe;      // selected entry; "" none
    int idClasse = 0;
    QStringList niveis;
    QString nivel; // selected; "" none
    enum Uso { Padrao, Ilimitado, PorDia };
    Uso uso = Padrao;
    QString porDia; // the per-day count to select
    QString meta1, meta2; // feat names to select; "" none
};

struct TRestauracao {
    std::optional<int> tamanho;         // absent: the form's default stays
    std::optional<QString> melhoria;    // "", "OP", "1".."10"; a text not in the list selects nothing
    std::optional<QString> melhoria2;   // a double weapon's second head of its own: "", "OP", "1".."10"
    QStringList habilidades2;           // that head's own abilities, by name
    std::optional<QString> reforco;     // "", "1".."10"
    std::optional<QString> material;    // the material's name
    bool naoHumanoide = false, cravos = false, manopla = false;
    std::optional<QString> valorDiferenciado;
    QStringList habilidades; // rows, before the spells
    QStringList armadilhas;
    std::optional<int> capa, pagina;
    QList<TLinhaMagia> magias;
    std::optional<TMagiaAtual> magiaAtual;
};

TRestauracao Restaura(const QString &codigo, Aba aba, IDadosPreco &d);

}

namespace Preco {

// The tab of an item: by its classification, with the name tests first for spellbooks,
// scrolls and spellcasting; none for a classification no tab prices.
std::optional<Aba> EscolheAba(const QString &classificacao, const QString &nome);
// The help page of a tab's kind button (id, title); empty for the breakdown and spellcasting.
struct TAjudaAba {
    QString id, titulo;
};
TAjudaAba AjudaAba(Aba aba, const QString &nome);
// The browser's spell picker kind of a tab; empty for tabs without one.
QString TipoEscolhaMagia(Aba aba);

}
