#pragma once
// The recovery page of the sign-in form (TabEsqueci). The user confirms the e-mail and
// phone of the account; the server mails a single-use key when they match an account and
// answers the same either way; the key then sets a new password. No password ever travels
// by e-mail.

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

class TPaginaRecupera : public QWidget {
    Q_OBJECT
public:
    explicit TPaginaRecupera(QWidget *parent = nullptr);

    void EdtEmailEExit();
    void EdtFoneEExit();
    void EdtSenhaEExit();
    void BtnRecuperaClick();
    // Sets the new password with the key received.
    void BtnRedefineClick();

    QLineEdit *EdtEmailE = nullptr;
    QLabel *LbFoneE = nullptr;
    QLineEdit *EdtFoneE = nullptr;
    QPushButton *BtnRecupera = nullptr;
    QLineEdit *EdtChaveE = nullptr;
    QLineEdit *EdtSenhaE = nullptr;
    QLineEdit *EdtSenhaEC = nullptr;
    QPushButton *BtnRedefine = nullptr;
    QPushButton *Button2 = nullptr;
    QPushButton *BtnVoltar = nullptr;

signals:
    void ActLogin();
    // "Cadastrar": the registration page.
    void Cadastrar();
    // The password was changed: the sign-in page takes the address.
    void SenhaRedefinida(const QString &email);

protected:
    bool eventFilter(QObject *obj, QEvent *ev) override;
    void keyPressEvent(QKeyEvent *ev) override;
};
