/*
 * Keeps one program-wide table of openers for the player screens and uses it to open the rating
 * form. AvaliaUsuario puts the user and the mode in the session before calling the opener, since
 * the opener takes no arguments.
 */
#include "AbridoresJogadores.h"

#include "Aparencia.h"
#include "FrmAvalia.h"
#include "Janelas.h"
#include "Mensagem.h"
#include "Sessao.h"
#include "Texto.h"
#include "Vizinhos.h"

TAbridoresJogadores &AbridoresJogadores()
{
    // CamPer and DelAliados start empty, so a caller has to test them before calling.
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

void AvaliaUsuario(const QString &idUsu, bool soLeitura, QWidget *medida)
{
    const QString id = Uteis::DigitsOnly(idUsu);
    if (id.isEmpty())
        return;
    TSessao &s = Sessao();
    s.vAvaliado = id;
    s.vSoLeitura = soLeitura;
    const auto &abrir = AbridoresJogadores().Avalia;
    if (!abrir)
        return Vizinhos::SemLigacao(QStringLiteral("A avaliação"));
    s.FormReady = false;
    if (medida)
        Aparencia::GetSize(medida);
    abrir();
}

}
