// Tavro: the program's entry point.

#include "Formularios.h"
#include "FrmLogin.h"
#include "Sessao.h"

int main(int argc, char **argv)
{
    TAplicacao app(argc, argv);
    TAplicacao::setApplicationName(QStringLiteral("Tavro"));

    // The one optional argument: a character id for a copy that opens that character.
    const QStringList args = TAplicacao::arguments();
    if (qEnvironmentVariableIsSet("TAVRO_SERVIDOR"))
        Sessao().vServidor = qEnvironmentVariable("TAVRO_SERVIDOR");

    Shell::CriarFormulariosResidentes(args.size() > 1 ? args.at(1) : QString());
    FrmLogin->show();
    const int fim = app.exec();
    Shell::DestruirFormulariosResidentes();
    return fim;
}
