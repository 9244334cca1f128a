// One copy of the program for the end-to-end suite: the program's own start-up, plus the
// driver that performs the suite's steps inside it.

#include "Formularios.h"
#include "FrmLogin.h"
#include "Piloto.h"
#include "Programa.h"
#include "Sessao.h"

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TAplicacao app(argc, argv);
    TAplicacao::setApplicationName(QStringLiteral("Tavro"));

    if (qEnvironmentVariableIsSet("TAVRO_SERVIDOR"))
        Sessao().vServidor = qEnvironmentVariable("TAVRO_SERVIDOR");

    Programa::Ligar();
    Programa::Criar(QString());
    TPiloto piloto;

    FrmLogin->show();
    const int fim = app.exec();
    Programa::Destruir();
    return fim;
}
