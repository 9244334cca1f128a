#pragma once
// Pieces the weapon, ammunition, armour and shield calculators share: the guards, an
// ability row, a stored spell row, the creation lines. Internal to the pricing library.

#include "DadosPreco.h"
#include "EscritaCodigo.h"
#include "PrecoArma.h"

#include <QString>
#include <functional>

namespace Preco::Comum {

// Whole number of the digits of a text; the fallback when there are none.
int DigitosArma(const QString &texto, int seNada);
// A decimal with a point or a comma; 0 when the text is no number.
double NumeroArma(const QString &texto);
// The item's name up to its first "(".
QString NomeBase(const QString &item);
// The name of an item's own material (its id in MATERIAL).
QString NomeMaterialProprio(IDadosPreco &d, const QString &proprio);

// The guards of the tabs with a material and an enhancement list, with their messages.
TCorrecao Normaliza(IDadosPreco &d, int idItem, const QString &material, int melhoria, bool temLinhas, const QString &alertaHab,
                    const QString &alertaMat);

// An ability row of the tab's TIPO: its name, id, price or bonus and its cells; false when
// the row is no ability of that TIPO.
bool LinhaHabilidade(IDadosPreco &d, const QString &tipo, TLinhaGrade &l, QString &nome, QString &detalhe, double &p, int &b,
                     QList<int> &ids);

// The grid's row of the spell being edited takes the controls' values (uses too, when the
// tab has them).
void RefrescaLinha(IDadosPreco &d, TLinhaGrade &l, const TMagiaEditada &m, bool usos);

// What a spell row adds: its price, its code entry, its metamagic group, its lines.
struct TMagiaPrecificada {
    double preco = 0;
    TEntradaMagia entrada;
    TGrupoMeta meta;
    QString nome;
    QString linhas;
};
// By its uses (unlimited, per day, charges), or one charge of fifty (ammunition).
enum class ModoMagia { Usos, UmaCarga };
TMagiaPrecificada PrecificaMagia(IDadosPreco &d, const TLinhaGrade &l, ModoMagia modo);

// The effective bonus that the abilities carry past +10, priced at the epic rate.
QString LinhaEpica(int bonus, double preco);
// A spell row priced and added: its entry, its metamagic group, its name part, its lines.
void AcrescentaMagia(IDadosPreco &d, const TLinhaGrade &l, ModoMagia modo, QList<TEntradaMagia> &magias,
                     QList<TGrupoMeta> &metamagia, QString &nome, QString &detalhe, double &p);
// The lines after the rows: the epic rate, what the abilities cost, the creation.
QString LinhasFinais(int b, int melhoria, const std::function<double(int)> &precoMelhoria, double p, double mundano,
                     const QString &tempo);
// "Criação:" and its three lines; `tempo` is the time line's start.
QString LinhasCriacao(double p, double mundano, const QString &tempo);

}
