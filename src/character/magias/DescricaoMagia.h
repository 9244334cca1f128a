#pragma once
// A spell worked out for its caster: the description lines of the spell view, the caster
// level and save DC casting uses, the power-point steps, the targets-panel rule and the
// components grid. Plain functions of the spell record and the caster, shared by the
// spells page, the bought spell page and the spellbook print.
//
//   Magias::TConjurador c = ...;            // from the character state
//   const auto d = Magias::Descreve(*Magias::LeMagia(45), c, ops);
//   memo->setPlainText(d.linhas.join(u'\n'));

#include "TabelasMagia.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

namespace Magias {

// Feats with a fixed meaning in the description.
namespace TalentoMeta {
inline constexpr int AlcanceToque = 274;
inline constexpr int Duracao24h = 281;
inline constexpr int DuracaoDobro2 = 1864;
inline constexpr int DuracaoSoAtivo = 2766; // doubles only from the caster's own active list
inline constexpr int Formulacao = 751;
inline constexpr int NCMais4 = 132;
inline constexpr int CuraMais = 145;
inline constexpr int CDMelhorMental = 2302;
inline constexpr int CDPorSelecao = 715;
}

// The metamagic in force: the caster's active list and the spell's own list (prepared).
struct TMetamagia {
    QList<qint64> ativos;
    QList<qint64> daMagia;
    int aumento = 0; // circles the metamagic adds to the slot
    bool Ativo(qint64 talento) const { return ativos.contains(talento) || daMagia.contains(talento); }
};
// Whole-number ids of a comma or semicolon list; anything else is left out.
QList<qint64> IdsMeta(const QString &lista);
// The spell's entry of a "<MET>" value: "[45;168;211][46;64]" for spell 45 → 168, 211.
QList<qint64> MetaDaMagia(const QString &valorMet, qint64 idMagia);

int CirculoEfetivo(int circulo, const TMetamagia &meta); // raised by 168, 451 (1) and 2590 (2), at most 9
int MultiplicadorAlcance(const TMetamagia &meta);        // 2 with a range-doubling feat
bool DobraArea(const TMetamagia &meta);
// Duration doublings: 0, 1 or 2 (feat 1864 doubles again).
int DobrasDuracao(const TMetamagia &meta);
bool LimiteDuracaoDobrado(const TMetamagia &meta); // the cap becomes twice DUR_MAX

// A caster-bonus row: its condition (an element or school name), "BC" rows always count.
struct TBonusConjurador {
    int nc = 0, cd = 0;
    QString condicao;
    bool sempre = false;
};
// A selection of a feat naming a class.
struct TSelecaoTalento {
    qint64 talento = 0;
    QString classe;
};
// A class row of the character's class summary.
struct TClasseConjurador {
    qint64 id = 0;
    QString nome, tipo; // tipo "A", "D", "P" cast
    int nivelConjurador = 0;
};

// Who casts: what the description needs of the character.
struct TConjurador {
    QList<qint64> talentos;
    int nivelPersonagem = 1;
    int modInt = 0, modSab = 0, modCar = 0, mac = 0;
    QList<TClasseConjurador> classes;
    QList<TSelecaoTalento> selecoes;
    QVector<TBonusConjurador> bonus;
    int nivelPsionico = 0;
    bool loja = false; // a bought spell: the shop's caster, none of the buyer's feats
};

// The caster from the character state: the feat list ("12,132"), the feat table (row 0
// the titles; a selection's class is its option text), the class summary table, the
// element spell modifiers (NC, CD, element, origin, "BF"/"BC").
TConjurador MontaConjurador(const QString &listaTalentos, const QVector<QStringList> &tabelaTalentos,
                            const QVector<QStringList> &resumoClasses, const QVector<QStringList> &modificadoresElemento,
                            int nivelPersonagem);

// Caster level: base (the class row's, the tracker's level or the spell-like entry's),
// feat 132 per selection naming the current class (+4, at most the character level),
// then every caster bonus row that applies to the element or the school.
int NivelConjurador(int base, qint64 idClasse, const TMagia &m, const QString &escola, const TConjurador &c);
// Save DC: 10 + circle + the class's key modifier (the larger of Car and "Mac" for
// classes 276 and 327; the best mental one with feat 2302; plain 10 + circle for a key
// that is none of "Int", "Sab", "Car"), the bonus rows (twice when both element and
// school match), feat 715 per selection of this class, and the "<CD>" of the benefits.
int CDMagia(int circulo, qint64 idClasse, const TClasseMagia &classe, const TMagia &m, const QString &escola,
            const QString &beneficios, const TConjurador &c);
// The bought spell's DC: 10 + c + trunc(c / 2), the lowest score that casts circle c.
int CDComprada(int circulo);

// Numbers in the shortest decimal form with a comma (7,5; 9; 10,5).
QString NumeroCurto(double valor);

// The power's augmentation for the points chosen: steps of pontosPorPasso beyond the
// base cost, each amount multiplied by the steps; nothing chosen → amounts 0.
struct TAumentoAplicado {
    bool poder = false;
    int primeira = 0, segunda = 0;
};
TAumentoAplicado AplicaPontos(const TAumento &a, int pontosEscolhidos, int custoBase);
// The base cost of a power: 2 × (circle + increase) − 1; 0 outside circles 1 to 9.
int CustoBasePP(int circulo, int aumento);
// The power-point combo: base cost and every number after it up to the psionic level.
QStringList OpcoesPP(int custoBase, int nivelPsionico);
// "[PP*3]" and "[PP2+1]" in a power's text evaluated with the amounts.
QString SubstituiPP(const QString &texto, const TAumentoAplicado &a);

// The range line ("Alcance: Curto (7,5m)").
QString LinhaAlcance(const TMagia &m, int nc, const TMetamagia &meta, const TAumentoAplicado &a);
// A scaled amount evaluated: "" without one. NIV "0" or blank is never divided by.
using TAvaliador = std::function<QString(const QString &formula)>;
QString ValorQuantia(const QString &fixo, const QString &num, const QString &niv, int nc, bool dano, int dobras,
                     const TAvaliador &avalia);
QString ComValor(const QString &desc, const QString &valor); // first "$" or after a blank
QString LinhaArea(const TMagia &m, int nc, const TMetamagia &meta, const TAvaliador &avalia);
QString LinhaDuracao(const TMagia &m, int nc, const TMetamagia &meta, const TAumentoAplicado &a,
                     const TAvaliador &avalia, const std::function<QString(const QString &)> &expandeTempo);
QString LinhaDano(const TMagia &m, int nc, int circulo, const TConjurador &c, const TAumentoAplicado &a,
                  const TAvaliador &avalia);
QString NotaAutomacao(const QString &automacao);
// The targets panel shows for spells aimed at someone; the bought spell skips the range tests.
bool MostraAlvos(const TMagia &m, bool comAlcance = true);

// The components grid: one row per "id[spent]" of MATERIAL and FOCO ("ou" alternatives
// each a row); height 24 per row plus the header.
struct TComponente {
    QString id, nome, valor, peso, cargas, gasta;
};
QList<TComponente> LinhasComponentes(const TMagia &m, const std::function<QString(const QString &id, const QString &coluna)> &item);
inline int AlturaComponentes(int linhas) { return 24 * linhas + 24; }
bool MostraComponentes(const TMagia &m);

// What a description reads beside the record and the caster.
struct TOpcoesDescricao {
    TMetamagia meta;
    QStringList nomesMeta;         // the active feats' names, sorted
    int circulo = 0;               // the row's circle (before metamagic)
    int nivelBase = 1;             // caster level before feats and bonuses
    qint64 idClasse = 0;
    TClasseMagia classe;
    QString escola;                // the school's name
    QString livro;                 // the source book's name
    int pontosPP = 0, custoBasePP = 0;
    bool comprada = false;         // the bought spell page: reduced lines
    TAvaliador avalia;
    std::function<QString(const QString &)> expandeTempo;
};
struct TDescricao {
    QStringList linhas;
    int circulo = 0, nivelConjurador = 0, cd = 0;
    QString beneficios; // "<PP>" item removed for powers
    TAumentoAplicado aumento;
    bool alvos = false;
};

// The look-ups of the user's own note on a spell, in order: this character's, then his
// note for the spell in this campaign. Ids below 1 leave their step out.
QStringList CondicoesNota(qint64 idPersonagem, qint64 idCampanha, qint64 idMagia);
// The first note found by select(condition) ("" when none).
QString PrimeiraNota(const QStringList &condicoes, const std::function<QString(const QString &condicao)> &select);

// The spell view's checkbox bar from the row's marks: known ("X" and not a spellbook
// addition), favourite, prepared count, and the wizard's spellbook addition.
struct TMarcasMagia {
    bool conhecida = false, favorita = false;
    QString preparadas;
    bool adicional = false, adicionalVisivel = false, adicionalHabilitado = true, conhecidaHabilitada = true;
    QString legendaAdicional;
};
TMarcasMagia MarcasMagia(const QString &conhecida, const QString &preparadas, const QString &favorita, qint64 idMagia,
                         const QList<qint64> &adicionadas, qint64 idClasse);

// What opening a spell leaves for casting and for the targets step.
struct TMagiaAberta {
    std::optional<TMagia> registro;
    QString beneficios;
    int nivelConjurador = 0, cd = 0, circulo = 0;
    QList<qint64> metaMagia;
    qint64 idClasse = 0;
    bool alvos = false;
};
TDescricao Descreve(const TMagia &m, const TConjurador &c, const TOpcoesDescricao &o);

}
