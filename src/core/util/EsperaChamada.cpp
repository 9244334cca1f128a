#include "EsperaChamada.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

namespace Uteis {

namespace {

struct TAdiado {
    QPointer<QObject> dono;
    std::function<void()> f;
};

int &Esperas()
{
    static int n = 0;
    return n;
}

QList<TAdiado> &Adiados()
{
    static QList<TAdiado> l;
    return l;
}

// From the event loop: the handler whose call just returned finishes first. A call that
// began in between sends the rest back to wait for it.
void Solta()
{
    QTimer::singleShot(0, [] {
        while (!Adiados().isEmpty() && !EmEspera()) {
            const TAdiado a = Adiados().takeFirst();
            if (a.dono)
                a.f();
        }
    });
}

}

TEsperaChamada::TEsperaChamada()
{
    ++Esperas();
}

TEsperaChamada::~TEsperaChamada()
{
    if (--Esperas() == 0 && !Adiados().isEmpty())
        Solta();
}

bool EmEspera()
{
    return Esperas() > 0;
}

void ForaDaEspera(QObject *dono, std::function<void()> f)
{
    if (!f)
        return;
    if (!EmEspera()) {
        f();
        return;
    }
    Adiados().append({QPointer<QObject>(dono), std::move(f)});
}

}
