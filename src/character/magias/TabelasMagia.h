#pragma once
// The spell tables of the rules database as typed values: the spell record, the computed
// amounts (area, duration, damage), the power augmentation of "<PP>", the component
// texts, the class columns a spells form reads, and the ids that carry meaning. Every id
// reaches a statement bound as a whole number.
//
//   if (const auto m = Magias::LeMagia(45))
//       linha << m->magia << Magias::Componentes(*m);

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace Magias {

// Classes with a fixed meaning.
inline constexpr int kClasseDominios = 3;      // domain spells are listed and cast under it
inline constexpr int kClasseListaArcana = 5;   // list 8 takes its circles from this list
inline constexpr int kClasseGrimorio = 8;      // keeps a spellbook
inline constexpr int kClasseAbreDominios = 226; // 10+ levels open list 3 to arcane casters
inline constexpr int kClasseCDMac1 = 276;      // save DC from the larger of Car and "Mac"
inline constexpr int kClasseCDMac2 = 327;
inline constexpr std::array<int, 3> kClassesManobra = {426, 427, 428};
inline constexpr int kDominioCorrompida = 124; // the corrupt spells' list
inline constexpr int kTalentoCorrompida = 2735; // offers "Corrompida"

// School and discipline ranges of dados.escola.
bool EhEscola(int idEscola);             // 1 .. 10
bool EhDisciplinaMarcial(int idEscola);  // 11 .. 19
bool EhDisciplinaPsionica(int idEscola); // 20 .. 25
bool EhClasseManobra(int idClasse);

// A flag column: only "1" means yes (empty, "0" and NULL are no).
bool Flag(const QString &valor);

// One row of dados.magias, every column as the rules database holds it (NULL reads "").
struct TMagia {
    qint64 id = 0;
    QString magia, filtro, teste, rm, efeito, formulacao, alcance, resumo, descricao, beneficios;
    int idEscola = 0; // below 1: none
    bool compV = false, compG = false, compM = false, compF = false, compFD = false;
    QString compXP;   // "" = none
    int idFonte = 0;
    QString pagina, elementoTipo, material, foco, custoPO;
    QString aeaDesc, aeaFixo, aeaNum, aeaNiv;
    QString durDesc, durFixo, durNum, durNiv;
    int durMax = 0;
    bool dissipavel = false;
    QString danoDesc, danoFixo, danoNum, danoNiv;
    int danoMax = 0;
    QString idItem, automacao;
    QString fracasso; // what a target that fails its save gets
};

// The spell of this id; none for an id below 1, no row or a failed read (recorded).
std::optional<TMagia> LeMagia(qint64 id);
// An invocation of dados.invocacoes in the same shape: its name, source, page, summary,
// description and benefits (the warlock's list).
std::optional<TMagia> LeInvocacao(qint64 id);
// The school's name (dados.escola), "" for none.
QString NomeEscola(int idEscola);
// The spell's circle in a class's list (dados.magias_cla NIVEL); none without a row.
std::optional<int> CirculoNaClasse(qint64 idMagia, qint64 idClasse);
// The spell's name ("" when there is none); kept for the run.
QString NomeMagia(qint64 id);

// The computed amounts: FIXO + NUM × (NC / NIV) as a formula text for the rules formula
// evaluator, or FIXO alone, or NUM × (NC / NIV), or "" (no amount). NUM and NIV count
// when they hold a digit; for the damage columns when they are not blank.
enum class TFormaQuantia { Nenhuma, Completa, SoFixo, SemFixo };
TFormaQuantia FormaQuantia(const QString &fixo, const QString &num, const QString &niv, bool dano);
QString FormulaQuantia(const QString &fixo, const QString &num, const QString &niv, int nivelConjurador, bool dano);

// The value of "<PP>" in a benefit string: points per augmentation step, "[", first
// amount, "]", "[", second amount to the end. A part that is no plain whole number is 0.
struct TAumento {
    bool presente = false;
    int pontosPorPasso = 0;
    int primeira = 0;
    int segunda = 0;
    QString valor; // the raw value
};
TAumento LeAumento(const QString &beneficios);

// The spell grid's components: "V,G,M,F,FD,XP" without the last comma.
QString Componentes(const TMagia &m);
// The description's line after "Componentes: ": "V, G, ... XP," as built (the trailing
// separator kept).
QString ComponentesDescricao(const TMagia &m);

// The spell columns of dados.classe.
struct TClasseMagia {
    qint64 id = 0;
    QString classe, abrev, magTipo, conjList, modCD, modQtd;
    QString outros; // "Não Prepara": casts without preparing
};
std::optional<TClasseMagia> LeClasse(qint64 id);
// The names of every class with a spell list, by name.
QStringList ClassesConjuradoras();

}
