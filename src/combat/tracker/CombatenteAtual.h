#pragma once
// The tracker's selected combatant as the program's current character: the values the
// dice, damage, test, actions and spells forms work on, filled from one grid row, the
// rules database and the combat document.
//
//   Selecionado::Reinicia(grade.Cell(ColunaGrade::TP, linha));
//   Selecionado::Preenche(grade, linha);     // name, hit points, abilities, classes, ...
//   Selecionado::Resistencias(grade, linha); // the three saves, with their benefits
//   if (Campanha().vItensQuebram) Selecionado::Armaduras(grade, linha);
//
// Ability and benefit totals also go into CriaturaRegras() (the rules formulas' creature),
// the spell-like abilities into EspeciaisCriatura() and the special attacks and qualities
// into EstadoPersonagem().qualidadesEspeciais, where their readers look for them.

#include "GradeIniciativa.h"
#include "SepararBeneficios.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>
#include <array>
#include <functional>

// One entry of the class list.
namespace ColClasseAtual {
inline constexpr int Id = 0;
inline constexpr int Nivel = 1;
inline constexpr int TipoConj = 2;  // "A" arcane, "D" divine, "" none
inline constexpr int NivelConj = 3;
inline constexpr int Circulo = 4;   // "0".."9" or ""
inline constexpr int Nome = 5;
inline constexpr int Livre = 6;
inline constexpr int DV = 7;        // "d" + hit die
inline constexpr int Colunas = 8;
}

struct TCombatenteAtual {
    QString nome;
    QString dono; // owner key of its benefit rows and active effects
    int pvAtual = 0;
    int pvAtualCopia = 0;
    int pvMax = 1;
    int pvTemp = 0;
    int dadosVida = 1; // effective hit dice
    int bba = 1;
    // Strength, Dexterity, Constitution, Intelligence, Wisdom, Charisma.
    std::array<int, 6> atributos{};
    std::array<int, 6> modificadores{};
    QString talentos;
    QString talentosCopia;
    QString registroMonstro;
    QString registroModelo;
    QString idMonstro = QStringLiteral("0");
    QString idModelo = QStringLiteral("0");
    bool imuneCritico = false;
    QVector<QStringList> classes; // ColClasseAtual
    QString idClasse;
    int nivelArcano = 0, circuloArcano = 0, nivelDivino = 0, circuloDivino = 0;
    int conhecimentoBardo = 0;
    QString dominios;
    int conTemporaria = 0;
    QString tamanho;
    QString registroTamanho;
    int rm = 0;
    QString rd;
    QString origens;
    bool criaturaMagias = false; // the spells form works on a creature
    int fort = 0, ref = 0, von = 0;
    // Armour values of the item-breakage rule.
    int armaduraNatural = 0;
    QString armadura, escudo;
    int bonusArmadura = 0, durezaArmadura = 0, pvArmadura = 0;
    int bonusEscudo = 0, durezaEscudo = 0, pvEscudo = 0;
};
TCombatenteAtual &CombatenteAtual();

// What the selection reaches outside the grid and the rules database; tests fake it.
struct TFontesSelecao {
    // The creature editor's download of a user-made creature into the rules database;
    // false when it failed or the editor is not there. Unset until the bestiary lands.
    std::function<bool(qint64 idMonstro)> Baixar;
    // Gathers the combatant's benefits into the rules database (Uteis::SepararBenMon).
    std::function<void(const TFontesCriatura &criatura)> SepararBenMon;
};
TFontesSelecao &FontesSelecao();

namespace Selecionado {

// The ability modifier of a score: 0 for a score of 0 (no such ability), otherwise the
// 3.5 rule, rounded down (9 gives -1).
int Modificador(int valor);

// Rows of a statement on the rules database, every value bound (text or whole number);
// a failure is logged and reads as no row.
QString LinhasRegras(const QString &sql, const QVariantList &valores);

// The size word of a title text ("Médio" when it names none).
QString Tamanho(const QString &titulo);

// Empties every value that a selection fills (run on every selection, a row or none).
void Reinicia();

// The effective hit dice of a row: the "DV:" of its title plus its temporary hit dice.
int DadosVida(const IGradeIniciativa &grade, int linha);

// The owner key of a row's benefit rows and active effects.
QString Dono(const IGradeIniciativa &grade, int linha);

// Fills the values from combatant row `linha` (1..n); the creature and template records
// it reads are kept in columns 41 and 42.
void Preenche(IGradeIniciativa &grade, int linha);

// The three saves: the row's bases, the ability modifiers and the save benefits.
void Resistencias(const IGradeIniciativa &grade, int linha);

// Natural armour, worn armour and shield of the combatant's stored record.
void Armaduras(const IGradeIniciativa &grade, int linha);

// The owner's benefit total of one statistic ("<CA>", "<AC>", ...).
int Beneficio(const QString &tipo);
int Beneficio(const QString &tipo, const QString &dono);

}
