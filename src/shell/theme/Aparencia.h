#pragma once
// What every form shares for its looks: one window geometry that each form records on
// leaving and the next one takes, the chosen theme painted onto a form's components,
// and the pictures of that theme.

#include <QPixmap>

class QWidget;

struct TGeometria {
    int estado = 0; // 0 normal, 1 maximised
    int esquerda = 0;
    int topo = 0;
    int altura = 0;
    int largura = 0;
};

namespace Aparencia {

TGeometria &Geometria();
// Background and "please wait" pictures of the chosen theme; the sign-in form sets them
// whenever the theme changes, and every other form shows them.
QPixmap &Fundo();
QPixmap &Aguarde();
// Forgets the geometry and the pictures (the resident forms are created anew).
void Reiniciar();

// Records a form's position, size and state in the one shared record.
void GetSize(QWidget *Form);
// Gives a form the recorded position, size and state.
void SetSize(QWidget *Form);
// Restyles a form for the theme in Sessao().vTema.
void Tema(QWidget *Form);

}
