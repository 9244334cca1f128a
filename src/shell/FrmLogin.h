#pragma once
// The sign-in form: the first resident form and the main window until sign-in. It reads
// the local settings, applies the theme choice and checks that the server answers. The
// sign-in page itself arrives with the account work.

#include <QWidget>

class QFrame;
class QLabel;
class QRadioButton;
class QTimer;
class QToolButton;

class TFrmLogin : public QWidget {
    Q_OBJECT
public:
    // `argumento`: the first command-line argument (a character id), empty when none.
    explicit TFrmLogin(const QString &argumento = QString(), QWidget *parent = nullptr);

    // Applies the theme chosen with the two radio buttons; quiet while the form is created.
    void RbMedievalChange();

    static constexpr const char *Versao = "26.06.11";

    QLabel *ImgBack01 = nullptr;
    QLabel *ImgLogo01 = nullptr;
    QFrame *PEntrada = nullptr;
    QFrame *TemMed = nullptr;
    QFrame *TemOut = nullptr;
    QRadioButton *RbMedieval = nullptr;
    QRadioButton *RbOutLine = nullptr;
    QFrame *BtnVersao = nullptr;
    QLabel *EdtVersao = nullptr;
    QToolButton *BtnClose = nullptr;
    QFrame *PAguarde = nullptr;
    QLabel *ImgAguarde = nullptr;
    QLabel *lblStatus = nullptr;

protected:
    void showEvent(QShowEvent *ev) override;
    void resizeEvent(QResizeEvent *ev) override;

private:
    void FormCreate();
    void FormShow();
    int AlturaInicial() const;

    QString vArgumento;
    bool vMostrado = false;
    QTimer *TResize = nullptr;
};

extern TFrmLogin *FrmLogin;

namespace Shell {
// The program's folder with a trailing "/": where Config.ini, the log and the rules
// database live. TAVRO_PASTA overrides the folder of the executable.
QString PastaDoPrograma();
}
