#pragma once
// How a form is shown and timed, the same for every form.

class QObject;
class QTimer;
class QWidget;

namespace Shell {

// Shows a form the way every opener does: without blocking any other window (windows
// stand side by side), above the window it was opened from (its transient parent: it
// cannot be lost behind it, and is minimised and restored with it), raised and active.
// Asked while a server call waits for its answer (from a timer), it returns at once and
// the form opens once the call has returned.
void MostrarFormulario(QWidget *form);

// The user is working in this program: one of its windows has the focus, or had it an
// instant ago (the window he clicked in hid itself to open the next one).
bool ProgramaEmUso();

// Raises and activates a window only while the program has the user's focus; news from
// the channel never takes it from another program's window. True when it did.
bool Erguer(QWidget *janela);

// For a form whose answer the flow needs before it goes on: it blocks only the window it
// came from (`origem`, else the active one), stays above it, and a click on that window
// brings it to the front.
void MostrarEsperando(QWidget *form, QWidget *origem = nullptr);

// The modal window the others wait for, brought to the front (restored if minimised);
// null when none. Runs by itself when the user activates a blocked window.
QWidget *TrazerEsperada();
// Installs that on the application (once).
void InstalarBloqueios();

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
