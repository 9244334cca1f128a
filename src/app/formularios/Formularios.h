#pragma once
// The resident forms and the program-wide plumbing around them.

#include "FabricaDados.h"

#include <QApplication>
#include <QObject>
#include <QString>

namespace Shell {

// Creates the resident forms in their order: FrmLogin, FrmModulo, Mensagem, FrmInter,
// FrmRolagens, FrmTeste, FrmDano (the last three through FabricaDados), and registers
// the answer steps of those that exist.
// `argumento` is the first command-line argument (a character id) or empty.
void CriarFormulariosResidentes(const QString &argumento);
// The same, in two parts: the sign-in form, the data module and the message dialog now;
// the hub (with its account page), the dice forms and the answer steps once the sign-in
// form has painted, or sooner through CompletarFormularios (signing in asks for the hub).
void CriarPrimeiraJanela(const QString &argumento);
// Makes what CriarPrimeiraJanela left for later; nothing when it is made already.
void CompletarFormularios();
// Points the shell at the real services: Config.ini, the reachability probe and the data
// module. Tests leave them unwired or put fakes in their place.
void LigarServicos();
// Frees them again (tests and the end of the program).
void DestruirFormulariosResidentes();

}

// A wheel turned over a list box or a number box the user has not clicked into scrolls the
// page around it instead of changing the box: scrolling a long form must not rewrite the
// values it passes under the pointer. The application object watches every widget with it.
class TRodaSoComFoco : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *alvo, QEvent *evento) override;
};

// The application object: an exception that escapes an event handler goes to the
// program-wide handler instead of ending the program.
class TAplicacao : public QApplication {
public:
    TAplicacao(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};
