#pragma once
// Rules every price calculator of the pricing form shares, as plain functions: the spell
// search and its class and caster-level lists, the lists the form loads when first shown,
// the material price and weight rules, the size factors, the bonus type of a wondrous
// item, creation days, the epic rate and the breakdown's number forms.

#include "DadosPreco.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace Preco {

// ---- Spells
// The outcome of a spell search on a typed text: the spell found (id above 0) and the
// name the edit should show (the stored name). Texts of two characters or fewer find
// nothing; an exact name wins, then a name equal but for case, then a single match.
struct TBuscaMagia {
    int idMagia = 0;
    QString texto;
    bool Achou() const { return idMagia > 0; }
};
TBuscaMagia BuscaMagia(IDadosPreco &d, const QString &texto, const TFiltroCampanha &f);

// The class entries of a spell ("Clr_1º Niv"), class 5's rows each followed by the "Mag_"
// entry of the same level, and the entry to select ("" when the first real one is).
struct TEntradasClasse {
    QStringList entradas;
    QString padrao;
    // The entry to select: the default, else the first; "" when there is none.
    QString Escolhida() const;
};
TEntradasClasse EntradasClasse(IDadosPreco &d, int idMagia);

// Spell levels a metamagic feat adds: the "<ENM>" value of its benefit text.
int ValorENM(const QString &beneficios);
// The sum for the chosen feats (names; empty ones ignored).
int AumentoMetamagia(IDadosPreco &d, const QString &talento1, const QString &talento2);

// The caster levels offered for a class entry: from the first class level with spells of
// the entry's circle raised by metamagic (never below 1; staffs never below 8) to 20.
struct TNiveisConjurador {
    int idClasse = 0;
    int minimo = 0;
    QStringList niveis;
};
TNiveisConjurador NiveisConjurador(IDadosPreco &d, const QString &entradaClasse, int aumentoMeta, bool cajado);
// The class abbreviation of an entry ("Clr" of "Clr_1º Niv") and its circle (1).
QString AbrevEntrada(const QString &entradaClasse);
int CirculoEntrada(const QString &entradaClasse);

// ---- Lists of the first showing
struct TListasIniciais {
    QStringList materiaisArma, materiaisArmadura, materiaisEscudo, materiaisMunicao, materiaisVarinha;
    QStringList habilidadesArmadura, habilidadesEscudo, habilidadesGrimorio, habilidadesMunicao;
    QStringList armadilhas;
    // Metamagic lists: A every feat, B those adding fewer than 5 levels, C fewer than 4,
    // D list A with "Metamagia Aprimorada".
    QStringList metaA, metaB, metaC, metaD;
};
// nomeItem matters for bows: only wooden materials for a weapon named "Arco".
TListasIniciais ListasIniciais(IDadosPreco &d, const TFiltroCampanha &f, const QString &nomeItem);
// The weapon tab's abilities by the base item's BASE: "CC" melee, "AA" or "AD" ranged;
// nothing for any other BASE (the form does not price such a weapon).
std::optional<QStringList> HabilidadesArma(IDadosPreco &d, const TFiltroCampanha &f, const QString &base);

// ---- Materials
// The rule of the first section of PRECO that occurs ("ARM>" ...), up to its "|".
QString RegraSecao(const QString &preco, const QStringList &secoes);
// Sections a weapon of this CATEGORIA reads: "ARM", its own, "ALL".
QString RegraMaterialArma(const QString &preco, const QString &categoria);
// Armour: "ARD", the weight class's ("Armadura Leve" "ARDL" ...), "ALL"; shields "ESC", "ALL".
QString RegraMaterialArmadura(const QString &preco, const QString &classificacao);
QString RegraMaterialEscudo(const QString &preco);
// The damage category ("D3", "D6-", "D8+") a rule prices for a damage text ("1d6", "d3").
QString CategoriaDano(const QString &regra, const QString &dano);
// What a material rule adds. A rule whose amount has no digits counts 0 and says so
// (semValor), where it used to stop the calculation half-written.
struct TRegraMaterial {
    enum Tipo { Nenhuma, Categoria, FX, KG, X2 };
    Tipo tipo = Nenhuma;
    double montante = 0;
    bool semValor = false;
};
// categoria: the weapon's damage category; "" for armour and shields.
TRegraMaterial LeRegraMaterial(const QString &regra, const QString &categoria = QString());
// The breakdown note of a rule without an amount.
QString NotaRegraSemValor(const QString &material);
// The weight after the material's weight rule ("/2"), to 3 decimals.
double PesoMaterial(double peso, const QString &regraPeso);

// ---- Sizes (index 0 "Minúsculo" .. 9 "Colossal+"; -1 none)
struct TFatorTamanho {
    double preco = 1;
    double peso = 1;
};
// Weapons: factors for base items of size "Médio" and "Pequeno"; other sizes none.
TFatorTamanho FatorTamanhoArma(const QString &tamanhoBase, int indice);
// Armour and shields (shields never non-humanoid).
TFatorTamanho FatorTamanhoArmadura(int indice, bool naoHumanoide);
// The "FX" amount's size factor: ½ up to "Miúdo", 1 for "Pequeno" and "Médio", then doubling.
double FatorFX(int indice);
const QStringList &Tamanhos();

// ---- Wondrous items
// The type words of the bonus list, in its order.
const QStringList &TiposBonusMaravilhoso();
// The dados.bonus id of a type word; "Natural" is "Natural Melhoria", as the catalogue's
// amulets write it, so an amulet does not stack with barkskin. -1 when none.
int IdTipoBonus(IDadosPreco &d, const QString &palavra);

// ---- Prices
// Days to create: the magic part of the price in thousands, halves to even, and never
// below one day for anything magic (a 375 gp scroll takes a day, not none).
double DiasCriacao(double diferenca);
// "1 dia", "11 dias".
QString TextoDias(double dias);
// bonus² × taxa, ten times over when epic: an effective bonus above +10, or an
// enhancement (melhoria) above +5 (a +6 weapon is 720,000 gp, not 72,000).
double PrecoMelhoria(int bonus, double taxa, int melhoria = 0);
// Whether an enhancement and effective bonus price at the epic rate.
bool MelhoriaEpica(int bonus, int melhoria);
// ×10 when epic.
double Epico(double preco, bool epico);
// "##0.00" with a decimal comma.
QString Valor2(double valor);

}
