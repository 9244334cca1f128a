#pragma once
// Drives one copy of the program from the end-to-end suite: reads one step a line (JSON)
// from stdin and answers each on stdout with a line that starts with "@@E2E ". Steps act
// through the forms' own widgets, as a user's mouse and keyboard would, and answer with
// what the screen shows.
//
// No step blocks: a click runs from the event loop after the answer (a form may start its
// own modal loop there), and a wait is checked on a timer from whatever loop is running.

#include <QByteArray>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

class QSocketNotifier;
class QTimer;
class QWidget;

class TPiloto : public QObject {
public:
    explicit TPiloto(QObject *pai = nullptr);

    // Runs one step and answers it (a wait answers later). Public for the driver's own test.
    void Executar(const QJsonObject &passo);

protected:
    bool eventFilter(QObject *alvo, QEvent *evento) override;

private:
    void Ler();
    void Responder(const QJsonObject &resposta);
    void Conferir();

    QSocketNotifier *m_leitor = nullptr;
    QTimer *m_relogio = nullptr;
    QByteArray m_buffer;

    // The wait in progress.
    struct TEspera {
        bool ativa = false;
        QJsonObject passo;
        QElapsedTimer desde;
        int limite = 0;
        bool achou = false;  // "oculto": its target was found at some check
    } m_espera, m_repete;  // a wait; an action waiting for its widget
    // The targets some step found: "oculto" on one of these holds once it is gone.
    QSet<QString> m_vistos;
    // A target found, and the windows and widgets on its path ("FrmXP_PO/@Fechar" saw FrmXP_PO).
    void Visto(const QString &alvo);
};
