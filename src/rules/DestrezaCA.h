#pragma once
// Conditions that take the Dexterity bonus off the armour class, marked "<SDC>" in their
// benefits: "<SDC>|" lost (stunned, blinded, cowering), "<SDC>SUR|" lost as when caught
// unaware (flat-footed; uncanny dodge keeps it), "<SDC>-5|" that Dexterity modifier in its
// place (helpless, paralysed: Dexterity 0). A Dexterity penalty always stays.
//
//   TDestrezaCA d;
//   for (each active effect) d.Le(beneficios);
//   ca = ca - des + d.NaCA(des, esquivaSobrenatural);

#include <QString>
#include <optional>

struct TDestrezaCA {
    bool perde = false;
    bool perdeSurpresa = false;
    std::optional<int> fixa; // the lowest modifier any effect sets

    // Adds what one effect's benefits mark.
    void Le(const QString &beneficios);
    // Whether the Dexterity bonus leaves armour class and touch.
    bool Perdida(bool esquivaSobrenatural) const;
    // The Dexterity modifier that counts in armour class and touch.
    int NaCA(int des, bool esquivaSobrenatural) const;
    // The Dexterity modifier that counts when flat-footed (only a penalty ever does).
    int NaSurpresa(int des) const;
};
