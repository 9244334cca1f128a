#pragma once
// Windows whose content changes after they opened (the rest of the window rule is in
// Aparencia.h).

class QWidget;

namespace Aparencia {

// A window whose content grew (a panel opened) widens and lengthens to hold it, as far
// as the usable area allows, and stays on the screen. A strip whose vertical bar is off
// scrolls sideways by design and is left out.
void AmpliarAoConteudo(QWidget *janela);

}
