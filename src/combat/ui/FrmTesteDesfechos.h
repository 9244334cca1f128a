#pragma once
// The test form's damage-side outcomes wired to this program: stabilising, warbands, the
// damage form's saves and death by massive damage, through the sheet, the tracker, the
// damage form, the actions service and the dialogs.

#include <QString>

namespace DesfechosUi {

// Installs the steps; also opens the tracker's stabilisation test on the test form.
void LigarDesfechosDano();

// The stabilisation test ("10% Chance de Estabilizar", 10 or less on d100) for whoever
// orgRET names; chaveLinha: the tracker row's key on the master's copy, else empty.
void AbrirEstabilizar(const QString &orgRET, const QString &chaveLinha);

}
