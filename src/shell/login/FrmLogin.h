#pragma once
// The sign-in form: the first resident form and the main window until sign-in. It reads
// the local settings, restores the remembered login and the theme, checks that the server
// answers, runs the start-up update chain (or, in a copy started for one character, the
// automatic sign-in) and signs the user in on the server. Its registration and recovery
// pages live in TabCadastro and TabEsqueci.

#include "BotaoRet.h"

#include <QFrame>
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTimer;
class QToolButton;

class TFrmLogin : public QWidget {
    Q_OBJECT
public:
    // `argumento`: the first command-line argument (a character id), empty when none.
    explicit TFrmLogin(const QString &argumento = QString(), QWidget *parent = nullptr);

    // Applies the theme chosen with the two radio buttons; quiet while the form is created.
    void RbMedievalChange();

    void ActLogin();
    void ActCadastro();
    void ActEsqueci();

    void BtnEntrarClick();
    void EdtEmailExit();
    void EdtSenhaChange();
    void BtnVersaoClick();
    void BtnPassMouseDown();
    void BtnPassMouseUp();
    void ImgAguardeDblClick();

    // Whether a remembered sign-in (a device key, never the password) is held.
    bool TemChave() const { return !vChave.isEmpty(); }

    static constexpr const char *Versao = "26.06.11";

    QLabel *ImgBack01 = nullptr;
    QLabel *ImgLogo01 = nullptr;
    QStackedWidget *TabControl = nullptr;
    QWidget *TabLogin = nullptr;
    QWidget *TabCadastro = nullptr;
    QWidget *TabEsqueci = nullptr;
    QFrame *PEntrada = nullptr;
    QLineEdit *EdtEmail = nullptr;
    QLineEdit *EdtSenha = nullptr;
    QToolButton *BtnPass = nullptr;
    QCheckBox *ChkLembrar = nullptr;
    QCheckBox *ChkSenha = nullptr;
    TBotaoRet *BtnEntrar = nullptr;
    QPushButton *BtnEsqueci = nullptr;
    QPushButton *BtnCadastro = nullptr;
    QFrame *TemMed = nullptr;
    QFrame *TemOut = nullptr;
    QRadioButton *RbMedieval = nullptr;
    QRadioButton *RbOutLine = nullptr;
    TBotaoRet *BtnVersao = nullptr;
    QLabel *EdtVersao = nullptr;
    QPlainTextEdit *MemoInfos = nullptr;
    QToolButton *BtnClose = nullptr;
    QFrame *PAguarde = nullptr;
    QLabel *ImgAguarde = nullptr;
    QLabel *lblStatus = nullptr;
    QProgressBar *Progresso = nullptr;

    QTimer *TPreAtu = nullptr;
    QTimer *TAtualiza = nullptr;
    QTimer *TAtuBD = nullptr;
    QTimer *TOpen = nullptr;
    QTimer *TResize = nullptr;

protected:
    void showEvent(QShowEvent *ev) override;
    void resizeEvent(QResizeEvent *ev) override;
    bool eventFilter(QObject *obj, QEvent *ev) override;

private:
    void FormCreate();
    void FormShow();
    int AlturaInicial() const;
    void TPreAtuTimer();
    void TAtualizaTimer();
    void TAtuBDTimer();
    // End of the start-up chain: the wait panel goes and the form is ready.
    void FimAtualizacao();
    // The remember-me keys after a successful sign-in.
    void Lembrar(const QString &email, bool porChave);
    void EstiloEmail(bool valido, const QString &dica);

    QString vArgumento;
    bool vMostrado = false;
    // The newest version the server publishes.
    QString vVersaoNova;
    // The device key read from [Login] Senha, and the e-mail it was issued for.
    QString vChave;
    QString vEmailLembrado;
};

extern TFrmLogin *FrmLogin;

namespace Shell {
// The program's folder with a trailing "/": where Config.ini, the log and the rules
// database live. TAVRO_PASTA overrides the folder of the executable.
QString PastaDoPrograma();
}
