#pragma once
// The hub: the window the user lands on after sign-in and returns to whenever a campaign
// or character closes. It holds the program-wide exception handler, opens a session row
// on each show, runs the background checks of each start (picture links,
// invitations, polls, one unread message, then a touch of the server every minute) and
// ends the program cleanly. Its lists are hosted in LayLista.

#include <QTimer>
#include <QWidget>
#include <functional>

class QFrame;
class QLabel;
class THubListas;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QSystemTrayIcon;

// Forms of other parts that the hub opens; each is wired when that part exists.
struct TGanchosHub {
    // Creates the character engine form and shows it on Sessao().vID_PER.
    std::function<void()> AbrirPersonagem;
    // Lists the open personal invitations (the inbox re-arms TQuiz when it is done).
    std::function<void()> MostrarConvites;
    // Shows the poll form for Sessao().vID_QUIZ; `pendentes` unanswered polls were found.
    std::function<void(int pendentes)> MostrarQuiz;
    // Opens the problem-report form.
    std::function<void()> AbrirReport;
    // Builds the quick-creation panel in the new-character panel's expanded area: `nome`
    // gives the typed name, `criado` runs once a character was created and the session
    // names it. The panel answers Esvaziar() when the list is to be emptied.
    std::function<QWidget *(QWidget *pai, std::function<QString()> nome, std::function<void()> criado)>
        PainelCriacao;
};

class TFrmInter : public QWidget {
    Q_OBJECT
public:
    explicit TFrmInter(QWidget *parent = nullptr);

    // Program-wide exception handler: records the failure, hands a connection failure to
    // the server-away notice (Shell::Ausencia) and shows any other message with the error
    // dialog. `nome` names the caller in the record.
    static void ManipulaExcecoes(const QString &mensagem,
                                 const QString &nome = QStringLiteral("ManipulaExcecoes"));
    // A failure of the server link (Uteis::FalhaLigacao::Eh).
    static bool MensagemDeConexao(const QString &mensagem);

    // One desktop notification through the desktop's notification service, or a tray
    // message where there is none. False when neither could show it.
    bool Notificar(const QString &nome, const QString &titulo, const QString &texto);
    // Whether an address answers HEAD with status 200 and an image content type. A
    // request that fails outright raises its error.
    static bool VerificarImagem(const QString &URL);
    // Loads a web picture into a label; false when it is refused or cannot be read.
    static bool WebImg(QLabel *Img, const QString &URL);

    void BtnReportClick();
    void BtnCloseClick();

    static TGanchosHub &Ganchos();

    // Back from a form the hub opened (a character, a campaign): shown again, with the
    // list on screen read anew, since what was opened may have been created, renamed or
    // changed meanwhile.
    void Reaparece();
    // A form opened from the hub is now the current one: the hub's own pending set-up steps
    // no longer say the session is ready (that form's do), until the hub is shown again.
    void Entrega() { vEntregue = true; }

    // Components.
    QLabel *ImgBackLbl = nullptr;
    QStackedWidget *TabControl1 = nullptr;
    QWidget *TabInter = nullptr;
    QLabel *LbBemVindo = nullptr;
    QWidget *LayImgs = nullptr;
    QLabel *ImgTop = nullptr;
    QLabel *ImgMid = nullptr;
    QLabel *ImgBot = nullptr;
    // Where the hub's lists live.
    QWidget *LayLista = nullptr;
    THubListas *Listas = nullptr;
    QWidget *LayNovo = nullptr;
    QLineEdit *EdtID_Per = nullptr;
    QFrame *PExcluir = nullptr;
    QWidget *LayReport = nullptr;
    QFrame *BtnReport = nullptr;
    QLabel *Tutorial = nullptr;
    QFrame *PAguarde = nullptr;
    QLabel *ImgAgrdLbl = nullptr;
    QLabel *lblStatus = nullptr;

    QTimer *TShow = nullptr;
    QTimer *TMontaConvite = nullptr;
    // Pending poll check of the start-up chain; the message dialog and the inbox re-arm it.
    QTimer *TQuiz = nullptr;
    QTimer *TConexao = nullptr;
    QTimer *TResize = nullptr;

    // Addresses the three pictures open.
    QString vLinkTop, vLinkMid, vLinkBot;
    bool PrimeiroShow() const { return vPrimeiroShow; }

signals:
    // Shown after sign-in: from now on closing the hub ends the program.
    void Principal();
    // Closed for good: the program is ending.
    void Encerrado();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void FormShow();
    // Hides the other windows on screen, so that what they save on hiding goes first.
    void FechaJanelasAbertas();
    void TShowTimer();
    void TMontaConviteTimer();
    void TQuizTimer();
    void TConexaoTimer();
    void TResizeTimer();
    void Status(const QString &texto);
    void MostrarImagens();

    bool vPrimeiroShow = false;
    bool vEntregue = false;
    QSystemTrayIcon *vBandeja = nullptr;
};

extern TFrmInter *FrmInter;
