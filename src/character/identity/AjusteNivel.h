#pragma once
// The character's total level adjustment: the one sum every apply uses (race, permanent
// form, templates), so the order in which they are applied never changes the result.
//
//   TFontesAjuste f{registroRacaAjuste, formaAtiva, EdtFrmAjst, EdtModAjst, EdtModAjst2};
//   const int total = AjusteNivel::Total(f);
//   const TNiveisAjuste n = AjusteNivel::Niveis(xp, total); // EdtAjuste, EdtNV, EdtNEP

#include <QString>

struct TFontesAjuste {
    QString raca;            // the race record's AJUSTENIVEL
    bool formaAtiva = false; // a permanent form is in force: its adjustment replaces the race's
    QString forma;           // the form's "Ajuste"
    QString modelo1, modelo2; // the templates' "Ajuste"
};

struct TNiveisAjuste {
    int ajuste = 0;
    int nivel = 1; // class level, never below 1
    int nep = 1;   // effective level: class level + adjustment
    bool operator==(const TNiveisAjuste &) const = default;
};

namespace AjusteNivel {

// Body (form or race) + template 1 + template 2; a text that is no whole number counts 0.
int Total(const TFontesAjuste &f);
// The class level the experience gives less the total, at least 1, and the effective level.
TNiveisAjuste Niveis(int experiencia, int total);

}
