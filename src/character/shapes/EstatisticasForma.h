#pragma once
// The merged statistics of a character in a shape, as plain functions: the body's size
// growth, the physical scores by shape method, the challenge rating, the hit points of a
// lycanthrope, the hit-dice line, the speeds and movement text and the armour class with
// its parts. The stat block is built from them.

#include "Formas.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

namespace Formas {

// A stored decimal with a point or a comma (0 when unreadable), and one written with a
// comma and without trailing zeros ("1,5", "3").
double LeReal(const QString &texto);
QString TextoDecimal(double valor);

// A shape's body: its physical scores, size, space, reach and rating.
struct TCorpo {
    Atributos atributos{};
    QString tamanho;
    double espaco = 0, alcance = 0, nd = 0;
};

// The physical scores by shape method (mental scores are always the character's); a
// chosen lycanthrope template 61 caps every score at 18 before the benefits.
struct TMetodoForma {
    QString metodo, habilidade;
    qint64 idMonstro = 0;
    std::array<QString, 3> colunas, flags; // FORCA.., FOR_MOD.. of the creature
    bool teto18 = false;
};
Atributos AtributosPorMetodo(const TMetodoForma &m, const Atributos &propostos, const Atributos &personagem);

// Base attack of a creature type's progression (twentieths per hit die, 15 when blank).
int BaseAtaqueTipo(const QString &bba, int dadosVida);
// The rating: the creature's, raised by the hit dice the shape has above the catalogue's
// (by class levels when the creature has a class, else per ND_DV hit dice).
double NivelDesafio(double nd, int qtdDvCriatura, int dadosVida, const QString &idClasse, int nivelClasse,
                    const QString &ndDv);

// Lycanthropy: the character's hit points counted with the form's Constitution.
struct TPVLicantropo {
    int pvCon = 0, pvMax = 0, atual = 0;
};
TPVLicantropo PVLicantropo(int pvAtu, int pvBf, int pvDd, int pvTmp, int nivel, int deficit, int modConPersonagem,
                           int modConForma);
// "3d8, 2d10 +5 (40 PV)": each class's level count and die, the Constitution bonus, the maximum.
QString LinhaDadosVida(const QList<std::pair<int, QString>> &classes, int bonusCon, int pvMax);

// Speeds: land, swim, climb, fly, manoeuvrability, burrow.
using Deslocamentos = std::array<QString, 6>;
// The speed in force of each kind: the larger of the two rows; the manoeuvrability of both.
Deslocamentos EmVigor(const Deslocamentos &criatura, const Deslocamentos &segunda);
// "9 m (6 quadrados), natação 6 m, Voo 12 m (Bom)": a kind shows when in force or
// conditionally above 0, with both added; never a leading comma.
QString TextoMovimento(const Deslocamentos &emVigor, const Deslocamentos &condicional, const QString &tipoVoo);
// A kept armour that slows its wearer: land, swim, climb and fly in force lowered.
Deslocamentos ComArmadura(const Deslocamentos &emVigor);
// " (usando Armadura, deslocamento base 6m)" of the land speed in force.
QString NotaArmadura(const Deslocamentos &emVigor);

// Armour class: size, Dexterity (a kept armour's maximum caps it here only), kept armour
// and shield and one part per bonus type with its touch and flat-footed rules.
struct TBonusCA {
    QString nome;
    int valor = 0;
    bool toque = false, surpresa = false;
};
struct TClasseArmadura {
    int ca = 0, toque = 0, surpresa = 0, modDestreza = 0;
    QString texto;
};
struct TEntradaCA {
    int acCa = 0, modDestreza = 0;
    bool armadura = false, escudo = false;
    int caArmadura = 0, caEscudo = 0, destrezaMaxima = 99;
    QList<TBonusCA> bonus;
};
TClasseArmadura ClasseArmadura(const TEntradaCA &e);
// The active origins with the markers of armour and shield not worn in the shape.
QString AtivosComMarcas(const QString &ativos, bool armadura, bool escudo);

}
