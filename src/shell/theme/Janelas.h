#pragma once
// How a form is shown and timed, the same for every form.

class QObject;
class QTimer;
class QWidget;

namespace Shell {

// Shows a form the way every opener does: modally when vPlataforma is "Windows" (returns
// when the form is hidden again), otherwise without blocking. A blocking form waits until
// the message dialog's pending question or notice is answered: opened over it, it would
// leave the question unanswerable. Asked while a server call waits for its answer (from a
// timer), it returns at once and the form opens, blocking, once the call has returned.
void MostrarFormulario(QWidget *form);

// A window with this property set true is a question the user still has to answer while
// it is visible (the message dialog sets it).
inline constexpr const char *kPropriedadePendente = "tavroPendente";
// Returns once no such question is on screen (other than `form` itself).
void EsperarPerguntas(const QWidget *form = nullptr);

// Dialog rule: every dialog but the message dialog (which places itself the same way)
// takes the chosen theme and sits centred over the window that opened it (its parent's
// window), its size fitted into the usable screen area. Call it before showing.
void AbrirDialogo(QWidget *dialogo);

// A form's single-shot timer, named so that tests can find it.
QTimer *Temporizador(QObject *dono, const char *nome, int intervalo);

}
