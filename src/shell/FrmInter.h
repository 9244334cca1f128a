#pragma once
// The hub. For now it holds what every other form shares: the theme (Tema), the window
// geometry (GetSize/SetSize), the pictures of the chosen theme, the program-wide exception
// handler and the shutdown sequence. Its lists and pages come with later work.

#include <QPixmap>
#include <QTimer>
#include <QWidget>

class QLabel;

struct TGeometria {
    int estado = 0; // 0 normal, 1 maximised
    int esquerda = 0;
    int topo = 0;
    int altura = 0;
    int largura = 0;
};

class TFrmInter : public QWidget {
    Q_OBJECT
public:
    explicit TFrmInter(QWidget *parent = nullptr);

    // Records a form's position, size and state in the one shared record.
    void GetSize(QWidget *Form);
    // Gives a form the recorded position, size and state.
    void SetSize(QWidget *Form);
    // Restyles a form for the theme in Sessao().vTema.
    void Tema(QWidget *Form);

    TGeometria &Geometria() { return vGeometria; }

    // Program-wide exception handler: records the failure, rebuilds the data module after a
    // connection failure (saying so only when the internet does not answer) and shows any
    // other message with the error dialog. `nome` prefixes a failure while rebuilding.
    static void ManipulaExcecoes(const QString &mensagem,
                                 const QString &nome = QStringLiteral("ManipulaExcecoes"));
    // "onnection" exactly as written, or "timeout error" / "read error" in any case.
    static bool MensagemDeConexao(const QString &mensagem);

    // Pictures of the chosen theme, taken from the sign-in form when the hub is shown.
    QPixmap ImgBack;
    QPixmap ImgAgrd;

    // Pending poll check of the start-up chain; the message dialog re-arms it.
    QTimer *TQuiz = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void TQuizTimer();

    TGeometria vGeometria;
    QLabel *lblStatus = nullptr;
};

extern TFrmInter *FrmInter;
