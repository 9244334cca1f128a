#pragma once
// The test form's outcomes for the spells and actions forms, the favourite allies, taint
// and the grapple family, the allies rolling initiative in turn at closing, and the save a
// player's spell or action asks of the master's creature: installed into the outcome steps
// and filled from the program.

#include "DesfechosJogador.h"

// The session, the roll state and the house rule as the steps read them now.
Recepcao::TSituacaoDesfecho SituacaoDesfecho();
// Installs the steps and the program's neighbours (LigarFrmTeste runs it).
void LigarDesfechosJogador();
// Question 24's "Sim" (the pinned one is also prone), registered with the form.
void RegistrarRespostasDesfecho();
// The resisted check of the grapple family a record asks of this copy: the request the
// dispatcher kept is checked against its sender and the test form opens.
bool AbrirResistidoJogador(const QString &titulo, int totalAtacante, const QString &callingFormName,
                           const QString &orgRET, const std::function<bool(qint64 idPer)> &possui);
