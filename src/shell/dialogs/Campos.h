#pragma once
// Field checks, the same on every form. A check that fails as the user leaves a field
// marks the field (red outline) and writes the reason on a line under it: no dialog, no
// focus taken, so the click or the typing aimed at the next field lands there, and going
// back to a field raises nothing. The alert comes only when the user completes the page:
// Conferir shows the first marked field's reason with TMensagem.Alerta and puts the caret
// there. A field may also carry a standing hint (the password rules) that its note shows
// while nothing is wrong. Forms get this by calling Marcar/Limpar from their field exits
// and Conferir from their completing button.

#include <QList>
#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

namespace Campos {

// Marks the field with the reason; an empty reason is the same as Limpar.
void Marcar(QWidget *campo, const QString &motivo);
// The field passes: the mark goes and the note shows the hint again, if any.
void Limpar(QWidget *campo);
// The standing hint under a field, shown whenever the field is not marked.
void Dica(QWidget *campo, const QString &dica);
// The reason the field is marked with; empty when it is not.
QString Motivo(const QWidget *campo);
// The note under the field (created on first use, right below it in its layout).
QLabel *Nota(QWidget *campo);
// Fields packed too tightly for a note each (a row of scores, a title line) share one
// line placed where it covers nothing: it shows the reason of whichever of them is marked,
// and each marked field carries its own reason in its tooltip too. `linha` is hidden
// while none is marked; `nome` (if any) opens the line, for a line far from its field.
QLabel *LinhaDeNotas(QWidget *pai, const char *nome);
void NotaEm(QWidget *campo, QLabel *linha, const QString &nome = QString());
// On completing a page: the first of `campos` that is marked gets the caret and its
// reason is shown as an alert; false then. True when none is marked.
bool Conferir(const QList<QWidget *> &campos);

// A field that holds a whole number from `minimo` to `maximo`: a key that is not a digit
// (or a minus sign where negatives are allowed) is refused as it is typed, and the note
// says why at once; a number out of range is marked as the user leaves the field.
void Numerico(QLineEdit *campo, qint64 minimo, qint64 maximo);
// The same field when its list also offers a word beside the numbers (the masterwork "OP"
// beside the enhancements): the word is taken typed in any case and shown as `palavra`
// writes it; the note then names it too.
void Numerico(QLineEdit *campo, qint64 minimo, qint64 maximo, const QString &palavra);
// The field's number. False when it holds none in its range: the field is marked with
// why, so the caller only has to stop (and loses nothing the user typed).
bool Numero(QLineEdit *campo, qint64 *valor);
// Why a numeric field refuses what it holds.
QString MotivoNumero(const QLineEdit *campo);

// A field the page cannot be completed without: its label (the QLabel whose buddy it is,
// else its placeholder) ends in " *"; Legenda explains the mark once per page.
void Obrigatorio(QWidget *campo);
bool EObrigatorio(const QWidget *campo);
QLabel *Legenda(QWidget *pai);
// The label that names a field (the QLabel whose buddy it is), if any.
QLabel *Rotulo(const QWidget *campo);

}
