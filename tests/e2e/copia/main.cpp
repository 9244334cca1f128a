// One copy of the program for the end-to-end suite: the program's own start-up, plus the
// driver that performs the suite's steps inside it.

#include "Formularios.h"
#include "FrmLogin.h"
#include "Piloto.h"
#include "Programa.h"
#include "Sessao.h"

#include <QTimer>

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

    FrmLogin->show();
    // Steps start once the sign-in form has shown, as the user starts once it is on screen.
    TPiloto *piloto = nullptr;
    QTimer::singleShot(0, &app, [&piloto] { piloto = new TPiloto; });
    const int fim = app.exec();
    delete piloto;
    Programa::Destruir();
    return fim;
}
