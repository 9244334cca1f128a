#pragma once
// The arithmetic of a creature's stat block, apart from any database: how templates
// combine with the creature's values, base attack and saves by progression, the
// challenge of advanced hit dice, speeds. Speeds and other real numbers are texts with
// the decimal comma, read as 0 when they are not numbers.

#include <QString>
#include <QStringList>
#include <QVector>
#include <array>

namespace Criaturas {

// A template's text replaces the value unless it is blank.
QString RegraTexto(const QString &atual, const QString &modelo);
// A number replaces the value unless it is zero.
double RegraNumero(double atual, double novo);
// A template's ability: "S" adds, "N" takes the ability away, "M" caps, "A" sets; any
// other letter keeps the score.
int RegraAtributo(int valor, int numero, const QString &modo);
// 0 for a score of 0 (the creature lacks the ability), else the d20 modifier.
int Modificador(int valor);

// Template 51 caps the scores at 18 and makes the creature 2 hit dice: 2 class levels at
// most, the rest racial.
void AplicaModelo51(std::array<int, 6> &atributos, QString &textoDv, int &niveisClasse, int &dvRaciais);
// Template 61 (and 51): no score above 18.
void LimitaAtributos(std::array<int, 6> &atributos);

// The type under a template: its TIPO by the text rule; "<Variável>" keeps the creature's
// type, an insect or an animal becoming a magical beast.
QString TipoModelo(const QString &tipo, const QString &doModelo);
// The subtypes with the template's added, its first "<TPO>" the type.
QString SubtiposModelo(const QString &subtipos, const QString &doModelo, const QString &tipo);

// "++" steps a die up once ("d6" → "d8" → "d10" → "d12"); others stay.
QString SobeDado(const QString &dado);

// trunc(BBA / 20 × n); a progression that is not a number counts as 15.
int BaseAtaque(const QString &bba, int n);
inline int SalvaBoa(int n) { return n / 2 + 2; }
inline int SalvaRuim(int n) { return n / 3; }

// Challenge gained by hit dice above the catalogue's: with a class, one per die beyond
// the racial and class levels; else by steps of ND_DV dice (a step of 0 or less, or not
// a number, counts as 1).
double NdAvancado(const QString &dv, const QString &qtdDv, const QString &nivClasse, bool comClasse,
                  const QString &ndDv);

// Land speed a class adds: class 1 always 3; class 9 by the position of the chosen
// level (0 for level 1).
double DeslocamentoClasse(const QString &idClasse, int posicaoNivel);

// A whole number of a text, a real one's fraction dropped; the default when it is neither.
int NumeroCriatura(const QString &texto, int padrao = 0);
// Reads a real number with a decimal comma (or point); 0 when it is not a number.
double Real(const QString &texto);
// Writes a real number with the decimal comma and no needless decimals ("13,5", "9").
QString TextoReal(double valor);
// Rounds to the nearest whole number, halves to the even neighbour.
double ArredondaPar(double valor);

// The movement table's template row (row 1) after a template's speeds; row 0 may lose
// its land speed ("MOV*1.5"). Columns: land, swim, climb, fly, manoeuvrability, burrow.
void MovimentoModelo(QVector<QStringList> &movimento, const QString &terra, const QString &nado,
                     const QString &voo, const QString &tipoVoo);

// A creature's subtypes as (type names to look up, advanced flag): each part of the
// comma list; "… Avançado" cuts the word and its blank off and asks for type 21.
struct TSubtipos {
    QStringList nomes;
    bool avancado = false;
};
TSubtipos PartesSubtipo(const QString &subtipos);

}
