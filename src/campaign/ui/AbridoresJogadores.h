#pragma once
// The forms the players-and-invitations screens open. The rating form and the message
// composer live here; the character sheet of another player (with its allies) belongs
// to the character engine, which wires it when it exists. Tests put recording fakes here.

#include <QString>
#include <functional>

class QWidget;

struct TAbridoresJogadores {
    // The rating form for Sessao().vAvaliado in the mode of Sessao().vSoLeitura.
    std::function<void()> Avalia;
    // The sheet of Sessao().vID_PER, opened by its master.
    std::function<void()> CamPer;
    // Takes character idPer's allies out of the combat document and saves the sheet.
    std::function<void(const QString &idPer)> DelAliados;
    // Shows a form created by these screens (the composer, the rating form).
    std::function<void(QWidget *form)> Mostrar;
};

TAbridoresJogadores &AbridoresJogadores();

namespace CampanhaUi {
// A new rating form, shown the usual way.
void AbrirAvalia();
}
