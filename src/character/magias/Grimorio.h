#pragma once
// The printed spellbook: the listed spells as A4 pages of seventeen blocks, each spell
// worked out at its row's caster level with the description's own functions, under the
// title, the character's name and the slot grid's known and daily rows. Every value is
// written into the page escaped, so names and rules texts print as written.
//
//   QString pagina = Magias::ModeloGrimorio();
//   Magias::PreencheBloco(pagina, 1, Magias::BlocoGrimorio(linha, magia, classe, quem, meta));
//   ... blocks 2 to 17 (an empty TBlocoGrimorio blanks one) ...
//   Magias::FechaPaginaGrimorio(pagina, titulo, nome, conhecidas, diarias);

#include "DescricaoMagia.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>

namespace Magias {

inline constexpr int BlocosPorPagina = 17;
// The blocks a print produces: the listed spells rounded up to whole pages.
int BlocosGrimorio(int magias);
// "Magias de <class>  <n>º Nível" for a class, domain or other source (combo index
// above 2), else "Magias " + the list's name.
QString TituloGrimorio(int indiceFonte, const QString &fonte, int indiceCirculo);

// One block as printed; an empty block blanks its place on the page.
struct TBlocoGrimorio {
    QString nvcla, magia, escola, comps, mats, tst, cd, efe, rm, form, alc, area, dur, resumo, fil, dncur;
};

// What the print reads beside the grid row and the record.
struct TImpressaoMagia {
    TConjurador quem;
    TMetamagia meta;
    TAvaliador avalia;                                       // null: the rules formula evaluator
    std::function<QString(const QString &)> expandeTempo;    // null: Uteis::ExpandTimeWords
    std::function<QString(const QString &id)> nomeItem;      // null: the rules item's ITEM
};

// The block of grid row `linha` (the spell grid's columns) with its record and class.
// A formula is evaluated for the row's class, or class 0 when the row names none.
TBlocoGrimorio BlocoGrimorio(const QStringList &linha, const TMagia &m, const TClasseMagia &classe,
                             const TImpressaoMagia &o);

// The page template: one A4 page, 794 by 1123 pixels, with the placeholders.
QString ModeloGrimorio();
// Block n (1 to 17) written into the page.
void PreencheBloco(QString &pagina, int bloco, const TBlocoGrimorio &b);
// The title, the character's name and the two slot rows ("" for an empty cell).
void FechaPaginaGrimorio(QString &pagina, const QString &titulo, const QString &personagem,
                         const std::array<QString, 10> &conhecidas, const std::array<QString, 10> &diarias);

}
