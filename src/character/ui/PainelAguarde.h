#pragma once
// The character pages' wait panel: a framed, centred status line ("Montando"), hidden until a
// page's assembly shows it.

class QFrame;
class QLabel;
class QWidget;

QFrame *PainelAguardePagina(QWidget *pagina, QLabel **status);
