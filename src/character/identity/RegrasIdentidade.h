#pragma once
// The identity page's small rules: the age category from the race's ages, the birth date,
// the mandatory band's height and its combos' width, the alignment letters, the bonus
// language keys, whether the character chooses schools, and the mandatory fields.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

using Tabela = QVector<QStringList>;

// dados.raca ADULTO, MADURO, VELHO, VENERAVEL as stored.
struct TIdadesRaca {
    QString adulto, maduro, velho, veneravel;
};

// The fields a save needs before the character may go on to its levels.
struct TObrigatorios {
    QString idRaca, nome;
    int tamanho = -1;
    QString idade, altura, peso;
    bool tendencia1 = false, sexo = false, tendencia2 = false; // a combo item chosen
};

namespace Identidade {

inline constexpr const char *SemMundo = "Não há um Mundo Definido";
inline constexpr const char *FaltaObrigatorios = "Defina a os campos Obrigatórios na faixa amarela";
inline constexpr const char *FaltaRaca = "Defina a raça e os campos Obrigatórios na faixa amarela";
// The date scale's day 1: what an unreadable birth date shows.
inline const QDate DiaZero = QDate(1899, 12, 31);

// -1 younger than adult, 0 adult, 1 middle-aged, 2 old, 3 venerable. An empty or
// non-numeric VENERAVEL counts 100000, any other empty threshold 10000.
int CategoriaIdade(int idade, const TIdadesRaca &idades);
// "A Idade mínima para um Elfo é 110 anos".
QString AlertaIdade(const QString &raca, const QString &adulto);

// Birth date shown when the page loads: the stored one (or outside a campaign, the
// unreadable one as the scale's day 1); inside a campaign without one, the campaign date
// less 365 days a year of age.
QDate NascimentoCarregado(const QString &aniversario, bool campanha, const QDate &dataCamp, const QString &idade);
// The campaign date less 365 days a year of the age; an unreadable age counts as 1.
QDate NascimentoPelaIdade(const QDate &dataCamp, const QString &idade);

// Why a typed age is refused: no whole number above 0, or younger than the race's adult
// age (the minimum a character starts at; a race without one bounds nothing); empty when
// it is fine.
QString MotivoIdade(const QString &texto, const TIdadesRaca &idades, const QString &raca);

// Height of the mandatory band: 160 with traits and defects, 127 with one of them, 94
// with neither.
int AlturaFaixa(int caracteristicas, int defeitos);
// Width of each of `quantos` combo layouts in a row this wide.
int LarguraCombo(int larguraLinha, int quantos);

// "LB", "CM": the first letters of the two alignment words, "N" for an empty one.
QString LetrasTendencia(const QString &lei, const QString &moral);

// A language row the user fills: a bonus language for Intelligence, for Speak Language
// ranks or for the extra-language feat.
bool OrigemEscolhivel(const QString &origem);

// [Idioma] values, IDM_01 onwards: the rows after the heading whose origin is a bonus
// language (Intelligence, Speak Language ranks, the extra-language feat), "id|name|origin".
QStringList IdiomasBonus(const Tabela &idiomas);
inline QString ChaveIdioma(int n)
{
    return QStringLiteral("IDM_") + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// A class of the class summary is the one whose casters choose schools (class id 8).
bool UsaEscolas(const Tabela &classes);

bool Completo(const TObrigatorios &o);

// A whole number above 0 ("12", not "0", "x" or "").
bool IdPositivo(const QString &id);

}
