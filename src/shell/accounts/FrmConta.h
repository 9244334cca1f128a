#pragma once
// The hub's account page ("Meus Dados"): display name, phone, invitations, partner and
// the remember-me choices; the password (with the current one), the e-mail (confirmed by
// a key sent to the new address) and the deletion of the whole account. Every change is
// made by a server method on the caller's own row.

#include <QWidget>
#include <functional>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

class TFrmConta : public QWidget {
    Q_OBJECT
public:
    explicit TFrmConta(QWidget *parent = nullptr);

    // Shows the page with the account's data read again from the server.
    void BtnCadastroClick();
    void EdtNomeCExit();
    void EdtEmailCExit();
    void EdtSenhaCExit();
    void EdtSenhaCCExit();
    void EdtFoneCExit();
    void BtnPassMouseDown();
    void BtnPassMouseUp();
    bool ValidaDados();
    void BtnConcluirClick();
    void BtnChaveEmailClick();
    void BtnConfirmaEmailClick();
    void BtnApagaClick();
    void BtnCancelaClick();
    void BtnConfirmaClick();

    QLabel *LbDados = nullptr;
    QLineEdit *EdtNomeC = nullptr;
    QLineEdit *EdtEmailC = nullptr;
    QPushButton *BtnChaveEmail = nullptr;
    QLineEdit *EdtChaveEmail = nullptr;
    QPushButton *BtnConfirmaEmail = nullptr;
    QLineEdit *EdtSenhaAtual = nullptr;
    QLineEdit *EdtSenhaC = nullptr;
    QToolButton *BtnPass = nullptr;
    QLineEdit *EdtSenhaCC = nullptr;
    QToolButton *SpeedButton2 = nullptr;
    QLineEdit *EdtFoneC = nullptr;
    QCheckBox *ChkFone = nullptr;
    QComboBox *CmbParceiro = nullptr;
    QRadioButton *RbNeg = nullptr;
    QRadioButton *RbID = nullptr;
    QRadioButton *RbPub = nullptr;
    QCheckBox *ChkLembrar = nullptr;
    QCheckBox *ChkSenha = nullptr;
    QPushButton *BtnConcluir = nullptr;
    QPushButton *BtnApaga = nullptr;
    QPushButton *BtnReturn = nullptr;

    QFrame *PExcluir = nullptr;
    QPlainTextEdit *MemoExcluir = nullptr;
    QLineEdit *EdtConfirma = nullptr;
    QLineEdit *EdtSenhaExcluir = nullptr;
    QPushButton *BtnConfirma = nullptr;
    QPushButton *BtnCancela = nullptr;

    // The account's e-mail as the server holds it.
    QString vEmailAtual;
    // The last digits of the stored phone, as the server shows them; with them a
    // blank phone field keeps the number.
    QString vFoneFinal;

    // After a completed deletion: clean the local rules database of the removed
    // campaigns and characters, then end the program (the hub that hosts the page closes
    // itself). Tests replace them.
    std::function<void(const QList<qint64> &campanhas, const QList<qint64> &personagens)> LimpezaLocal;
    std::function<void()> Encerrar;

signals:
    void ActCadastro();
    // Back to the hub's main page.
    void ActInter();

protected:
    bool eventFilter(QObject *obj, QEvent *ev) override;
    void keyPressEvent(QKeyEvent *ev) override;

private:
    void GravarLembrar();
};
