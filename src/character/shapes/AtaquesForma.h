#pragma once
// The shape's attack lines without widgets: the special manoeuvres, the character's own
// weapons kept in the body and the natural attacks' bonuses, plus the difficulty of a
// special ability. The builder reads the rows; these rules only count.

#include <QString>
#include <QStringList>

#include <array>

namespace Formas {

// Whether the character's feat list (PerAllTal, "1,56,648") holds this feat as a whole item.
bool TemTalentoForma(const QString &perAllTal, int idTalento);

// Stability against trip and bull rush: a dwarf or a four-legged body stands firmer.
int Estabilidade(const QString &racial, const QString &bipede);

// The kept "<AÇA>" sums of each manoeuvre.
struct TSomasManobras {
    int agarrar = 0, atropelado = 0, desarme = 0, encontrao = 0, imobilizado = 0, separar = 0;
};

// "Agarrar/Agarrado: +7, Atropelado: +4, Desarme: +0, ..." with the size row's AGARRAR and
// ATROPELAR.
QString TextoManobras(int bba, int modForca, int agarrarTamanho, int atropelarTamanho, int estabilidade,
                      const TSomasManobras &s);

// A kept weapon's attack bonus with the character's ability term swapped for the form's
// (modifiers in the order Str, Dex, Con, Int, Wis, Cha).
struct TArmaMantida {
    QString base, categoria, similar, tamanho;
};
int AtaqueArmaMantida(int ataqueTotal, const TArmaMantida &arma, const QString &perAllTal,
                      const std::array<int, 6> &personagem, const std::array<int, 6> &forma);
// Its damage bonus: the character's Strength part out, the form's in; ×1.5 for a two-handed
// grip on a Strength bonus (never on a penalty), each product without its fraction.
int DanoArmaMantida(int bonusDano, int forcaPersonagem, int forcaForma, bool duasMaos);
// Its attack text: one signed bonus for a natural weapon under the multiattack feats, else
// the iterative series of the character's base attack.
QString TextoAtaquesArmaMantida(int ataque, int bbaPersonagem, const TArmaMantida &arma, const QString &perAllTal);

// What a natural attack's rank takes: a secondary one −5, −2 with Multiattack (81), none
// with the improved feat (648); a primary one nothing.
int PenalidadeNatural(bool secundario, const QString &perAllTal);
// A natural attack's magic bonus by its MAGICO ("OP" 1, a number itself).
int MagicoNatural(const QString &magico);
// "+14/9/4": a natural attack using the base attack, the extra values unsigned.
QString TextoAtaqueNaturalBBA(int ataque, int bbaForma);

// A special ability's difficulty: 10 + the ability modifier + half the hit dice, its
// fraction dropped.
int DificuldadeEspecial(int modificador, int dadosVida);
// The Strength part of a special's damage (XFOR × modifier), its fraction dropped.
int ForcaEspecial(double xfor, int modForca);

}
