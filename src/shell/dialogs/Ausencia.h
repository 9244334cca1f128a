#pragma once
// When the server stops answering. A failed call whose server does not answer the probe
// either starts it: from then on a
// single notice on the window the user is working in says so (no dialog per failed
// poll), a probe asks the server again after 1, 2, 4 ... up to 30 seconds, and once it
// answers the data module is rebuilt and the notice goes. A failure that ends something
// the user asked for (a save) is said once with a message, and the form keeps what was
// typed, so the same button can be pressed again later. A change that can wait (a
// character's hit points) is kept and sent by itself once the server answers.

#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QTimer;
class QWidget;

namespace Shell {

class TAusencia : public QObject {
    Q_OBJECT
public:
    TAusencia();

    // A call failed because the server did not answer. `doUsuario`: it ended an action
    // of the user's (see TAcaoUsuario).
    void Falhou(bool doUsuario);
    bool Ausente() const { return vAusente; }
    // Milliseconds between this probe and the next.
    int Espera() const;
    // Whole seconds until the next probe, as the notice shows them.
    int Restante() const;
    // Asks the server now; runs by itself on the probe timer.
    void Sondar();
    // The notice on screen, or null.
    QLabel *Aviso() const { return vAviso; }
    // Back to "present" without probing (tests and a new sign-in); pending changes go.
    void Reiniciar();

    // A change the server did not take because it did not answer: `enviar` runs once it
    // answers again and says whether the change went through. A later change under the
    // same key replaces the earlier one; a change whose owner is gone is dropped.
    void Pendente(const QString &chave, QObject *dono, std::function<bool()> enviar);
    int Pendentes() const { return int(vPendentes.size()); }

    // Waits between probes, in milliseconds.
    static constexpr int kPrimeira = 1000;
    static constexpr int kMaxima = 30000;

    // The server's name as the user knows it (its host).
    static QString NomeServidor();
    static QString TextoAviso(int segundos);
    static QString TextoFalhaAcao();
    // The same when what was changed waits to be sent by itself.
    static QString TextoFalhaGuardada();

signals:
    // The server answers again.
    void Voltou();

protected:
    bool eventFilter(QObject *obj, QEvent *ev) override;

private:
    void Recriar();
    void MostrarAviso();
    void PosicionarAviso();
    void EsconderAviso();
    void AtualizarAviso();
    void EnviarPendentes();

    struct TPendente {
        QString chave;
        QPointer<QObject> dono;
        std::function<bool()> enviar;
    };
    QList<TPendente> vPendentes;
    // A change was kept since the last failure was told.
    bool vGuardouNova = false;
    bool vAusente = false;
    QTimer *vSonda = nullptr;
    QTimer *vContagem = nullptr;
    QPointer<QLabel> vAviso;
    QPointer<QWidget> vJanela;
};

TAusencia &Ausencia();

// Held while the program delivers a click or a key to a form (the application object
// holds it): a server failure under it ended something the user asked for.
class TAcaoUsuario {
public:
    TAcaoUsuario() { ++Contagem(); }
    ~TAcaoUsuario() { --Contagem(); }
    TAcaoUsuario(const TAcaoUsuario &) = delete;
    static bool Ativa() { return Contagem() > 0; }

    // A timer or a queued call that runs inside a click's nested loop (a modal form the
    // click opened) is no action of the user's.
    class TPausa {
    public:
        TPausa() : salvo(Contagem()) { Contagem() = 0; }
        ~TPausa() { Contagem() = salvo; }
        TPausa(const TPausa &) = delete;

    private:
        int salvo;
    };

private:
    static int &Contagem()
    {
        static int n = 0;
        return n;
    }
};

}
