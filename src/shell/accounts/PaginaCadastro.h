#pragma once
// The registration page of the sign-in form (TabCadastro). The server draws the
// confirmation key, mails it and checks it; this page only helps the user fill the
// fields and then asks the server to create the account.

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class TPaginaCadastro : public QWidget {
    Q_OBJECT
public:
    explicit TPaginaCadastro(QWidget *parent = nullptr);

    // "Cadastrar" on the sign-in and recovery pages: fills the partner list and shows the page.
    void BtnCadastroClick();
    void EdtNomeCExit();
    void EdtEmailCExit();
    void EdtSenhaCExit();
    void EdtSenhaCCExit();
    void EdtFoneCExit();
    // Whether the key may be sent; enables BtnChaveC accordingly.
    bool PodeCadasrar();
    void BtnChaveCClick();
    void BtnConcluirClick();
    // Runs every field check (marks only; the completing buttons show the first reason).
    void Checar();

    QLineEdit *EdtNomeC = nullptr;
    QLineEdit *EdtEmailC = nullptr;
    QLineEdit *EdtSenhaC = nullptr;
    QToolButton *BtnPassC = nullptr;
    QLineEdit *EdtSenhaCC = nullptr;
    QToolButton *BtnPassCC = nullptr;
    QLineEdit *EdtFoneC = nullptr;
    QCheckBox *ChkFone = nullptr;
    QComboBox *CmbParceiro = nullptr;
    QPushButton *BtnChaveC = nullptr;
    QLineEdit *EdtChave = nullptr;
    QPushButton *BtnConcluir = nullptr;
    QPushButton *Button1 = nullptr;

    // The address the last key of this run was sent to; empty before the first.
    QString vEmailChave;

signals:
    void ActCadastro();
    void ActLogin();
    // The address already has an account: the recovery page takes over.
    void ActEsqueci();
    // The account exists and its session is open; the sign-in form signs in with these.
    void Cadastrado(const QString &email, const QString &senha);

protected:
    bool eventFilter(QObject *obj, QEvent *ev) override;
    void keyPressEvent(QKeyEvent *ev) override;

private:
    void MostrarSenha(bool mostrar);
    void EmailJaCadastrado(const QString &mensagem);
};
