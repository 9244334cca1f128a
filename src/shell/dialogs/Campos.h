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
// On completing a page: the first of `campos` that is marked gets the caret and its
// reason is shown as an alert; false then. True when none is marked.
bool Conferir(const QList<QWidget *> &campos);

}
