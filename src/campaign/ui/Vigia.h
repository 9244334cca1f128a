#pragma once
// Windows that show what other users change (invitations answered, votes, calendar
// answers, the party's items and money) look again by themselves while they are shown:
// a cheap read every few seconds, and the window is rebuilt when it reads something new.
// Nothing is read while the window is hidden, while a call waits, while the server is
// away or while the program assembles something.

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QTimer;
class QWidget;

class TVigia : public QObject {
    Q_OBJECT
public:
    // `assinatura` reads what the window shows from the server, in a text that changes
    // when any of it changes; `atualiza` rebuilds the window.
    TVigia(QWidget *janela, std::function<QString()> assinatura, std::function<void()> atualiza);

    // Milliseconds between looks, for every watcher made afterwards (tests shorten it).
    static int &Intervalo();

    // What the server holds now is what the window shows (after the window rebuilt itself).
    void Marca();
    // One look now: true when the window was rebuilt.
    bool Confere();

protected:
    bool eventFilter(QObject *obj, QEvent *ev) override;

private:
    QString le(bool &ok) const;

    QPointer<QWidget> m_janela;
    std::function<QString()> m_assinatura;
    std::function<void()> m_atualiza;
    QTimer *m_timer = nullptr;
    QString m_vista;
    bool m_marcada = false;
    bool m_adiada = false;
};
