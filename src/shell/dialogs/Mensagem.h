#pragma once
// The one message dialog: alerts, confirmations, errors and questions. It never blocks
// its caller: every call returns at once and a question's answer resumes the asking
// form through the answer dispatcher (Concluir). Messages raised while one is on screen
// wait in a queue and are shown one after another.

#include <QList>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class TRespostas;

class TMensagem : public QWidget {
    Q_OBJECT
public:
    explicit TMensagem(QWidget *parent = nullptr);

    void Alerta(const QString &Texto);
    void OK(const QString &Texto);
    void Erro(const QString &Texto);
    // The next message raised sits over `janela` (a page's own refusal), whichever window is
    // active when it shows; a message waiting in the queue keeps it.
    void Sobre(QWidget *janela) { vSobre = janela; }
    // Buttons with an empty caption are hidden. A "<GRP>n</GRP>" tag in TxtBtn1 asks for
    // a quantity from 1 to n instead, answered by the right-hand button.
    void Pergunta(const QString &Texto, const QString &TxtBtn1, const QString &TxtBtn2, const QString &TxtBtn3,
                  int NPerg);
    // The answer dispatcher, run by the three buttons.
    void Concluir();
    // Shows the next waiting message or hides the dialog.
    void ProximaMensagem();
    // For a step that leaves its own message on screen in place of the answered question:
    // shown at once, and the queue waits for its "OK". Kind is "Alerta", "OK" or "Erro".
    void MostrarAgora(const QString &tipo, const QString &Texto);

    void Btn01Click();
    void Btn02Click();
    void Btn03Click();
    // Closes the dialog without an answer; the next waiting message follows.
    void PPerguntaDblClick();
    void LbPerguntaClick();

signals:
    // "Não foi desta vez" was answered with its second button: the poll waits for later.
    void QuizAdiado();

public:

    // Fits the dialog to a text: font 17 stepping down to 11 while too tall for the
    // screen, height between 130 and the screen height, centred.
    void Dimensionar(const QString &texto);

    // Context an asker leaves for the step its question resumes.
    int Tag = 0;
    QString TagString;

    int vNumPergunta = -10;
    int vCodResposta = -10;
    bool vExibindo = false;

    struct TEntrada {
        QString tipo; // "OK", "Alerta", "Erro" or "Pergunta"
        QString texto;
        QString txtBtn1, txtBtn2, txtBtn3;
        int numero = -10;
        int tag = 0;
        QString tagString;
        QPointer<QWidget> sobre;
    };
    QList<TEntrada> vFila;

    // Components, named as in the form's design.
    QFrame *PPergunta = nullptr;
    QLabel *Img = nullptr;
    QLabel *LbPergunta = nullptr;
    QWidget *Layout45 = nullptr;
    QPushButton *Btn01 = nullptr;
    QPushButton *Btn02 = nullptr;
    QPushButton *Btn03 = nullptr;
    QWidget *LayQTD = nullptr;
    QComboBox *CmbQtd = nullptr;
    QLabel *LbQTD = nullptr;

    // The icon on screen: its list ("ImgRaros"/"OutRaros") and index.
    QString ListaIcone;
    int IconeAtual = 0;
    int TamanhoFonte() const { return vFonte; }
    // The text of the message on screen, as it was asked.
    const QString &TextoAtual() const { return vTextoOriginal; }

    // Tests route answers to their own table and fix the screen size.
    void SetRespostas(TRespostas *tabela) { vRespostas = tabela; }
    void SetTela(const QSize &tela) { vTela = tela; }

protected:
    bool eventFilter(QObject *obj, QEvent *ev) override;
    void resizeEvent(QResizeEvent *ev) override;
    void closeEvent(QCloseEvent *ev) override;

private:
    void Enfileirar(TEntrada entrada);
    void MostrarAviso(const QString &tipo, const QString &Texto, int icone);
    void Exibir(const QString &Texto);
    // Focus goes to the first visible button of 02, 01, 03.
    void FocarBotao();
    void FormShow();
    void MostrarIcone(int indice);
    void EstilizarBotao(QPushButton *botao, int glifo);
    void Posicionar();
    QRect Tela() const;
    // The window the dialog sits over: the active form, else the last visible one.
    QRect Dono() const;
    QWidget *JanelaDono() const;
    TRespostas &Tabela() const;

    int vFonte = 17;
    // Steps running (a step's form may answer another message inside it).
    int vRespondendo = 0;
    bool vMostrouAgora = false;
    int vInsercao = 0;
    int vTagPergunta = 0;
    QString vTagStringPergunta;
    QString vTextoOriginal;
    TRespostas *vRespostas = nullptr;
    QSize vTela;
    // The window asked for by Sobre, and the one the message on screen sits over.
    QPointer<QWidget> vSobre, vDonoPedido;
};

extern TMensagem *Mensagem;
