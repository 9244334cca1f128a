#pragma once
// Services of other subsystems that the shell calls. The program's entry point wires
// them; until then each falls back to a harmless default, so the forms and their tests
// run without a server, a settings file or a data module.

#include <QString>
#include <exception>
#include <functional>

namespace Shell {

struct TLigacoes {
    // [Secao] Chave of "Config.ini"; a missing file or key reads as the default.
    std::function<QString(const QString &secao, const QString &chave, const QString &padrao)> LerConfig;
    std::function<void(const QString &secao, const QString &chave, const QString &valor)> GravarConfig;
    // Whether the application server answers.
    std::function<bool()> IsOnline;
    // Frees the data module and creates a new one; the next data call connects again.
    std::function<void()> RecriarModulo;
    // Closes the server connection and frees the data module at shutdown.
    std::function<void()> FecharModulo;
    // Writes the end time into the session row idLogin of logins.logins.
    std::function<void(int idLogin, const QString &quando)> GravarDesconexao;
    // Makes the resident forms the start left for after the first window (the hub, the
    // dice forms), if they are not made yet.
    std::function<void()> CompletarFormularios;
};

TLigacoes &Ligacoes();

QString LerConfig(const QString &secao, const QString &chave, const QString &padrao = QString());
void GravarConfig(const QString &secao, const QString &chave, const QString &valor);
bool IsOnline();

// The program-wide exception handler: the sign-in form installs its own at creation and
// the hub replaces it. Handlers that catch a failure they cannot handle pass it here.
using TManipulador = std::function<void(const QString &mensagem)>;
void InstalarManipulador(TManipulador manipulador);
void TratarExcecao(const QString &mensagem);
// The same for a caught exception: its text goes to the handler.
void TratarExcecao(const std::exception &e);

}
