// Tavro: the program's entry point.

#include "Formularios.h"
#include "FrmLogin.h"
#include "Programa.h"
#include "Sessao.h"

int main(int argc, char **argv)
{
    TAplicacao app(argc, argv);
    TAplicacao::setApplicationName(QStringLiteral("Tavro"));

    // Where the application server is (./run points it at the one it started).
    if (qEnvironmentVariableIsSet("TAVRO_SERVIDOR"))
        Sessao().vServidor = qEnvironmentVariable("TAVRO_SERVIDOR");

    Programa::Ligar();
    // The one optional argument: a character id for a copy that opens that character.
    const QStringList args = TAplicacao::arguments();
    // The sign-in form shows first; the forms it does not show are made once it has painted.
    Programa::CriarPrimeiraJanela(args.size() > 1 ? args.at(1) : QString());

    FrmLogin->show();
    const int fim = app.exec();
    Programa::Destruir();
    return fim;
}
