#include "AbridoresJogadores.h"

#include "Aparencia.h"
#include "FrmAvalia.h"
#include "Janelas.h"
#include "Sessao.h"

TAbridoresJogadores &AbridoresJogadores()
{
    static TAbridoresJogadores a{CampanhaUi::AbrirAvalia, {}, {}, [](QWidget *f) { Shell::MostrarFormulario(f); }};
    return a;
}

namespace CampanhaUi {

void AbrirAvalia()
{
    // Each opening gets a fresh form; an open one goes.
    delete FrmAvalia;
    FrmAvalia = new TFrmAvalia;
    FrmAvalia->setAttribute(Qt::WA_DeleteOnClose, false);
    Sessao().FormReady = false;
    const auto &mostrar = AbridoresJogadores().Mostrar;
    if (mostrar)
        mostrar(FrmAvalia);
}

}
