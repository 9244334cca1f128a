#pragma once
// Users rate one another: in answer mode the signed-in user writes his rating of
// Sessao().vAvaliado (his self-evaluation when that is himself); in view mode he pages,
// read-only, through every rating that user has received.

#include <QList>
#include <QString>
#include <QWidget>
#include <functional>

class QButtonGroup;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QTimer;

class TFrmAvalia : public QWidget {
    Q_OBJECT
public:
    explicit TFrmAvalia(QWidget *parent = nullptr);
    ~TFrmAvalia() override;

    // Text added to the observations in answer mode, once ("Removido da Campanha: …").
    static QString &ObsPendente();
    // Where the help topic opens; unset, the campaign form's reading page.
    static std::function<void(const QString &topico, const QString &titulo, int tipo)> &AbreAjuda();

    void FormShow();
    void Montar();
    void Rb011Change();
    void BtnPrevClick();
    void BtnNextClick();
    void BtnSalvarClick();
    void BtnCloseClick();
    void BtnInfClick();

    bool SoLeitura() const { return vSoLeitura; }
    QString IdAtual() const { return vIdAtual; }
    QString LinhaAtual() const { return vLinha; }
    bool AutoAvaliacao() const { return vAuto; }
    // The ten digits of the choices on screen.
    QString Digitos() const;
    QRadioButton *Opcao(int q, int d) const;

    QLabel *LbTopo = nullptr, *LbAviso = nullptr, *LbObs = nullptr, *LbSalvar = nullptr;
    QPushButton *BtnClose = nullptr, *BtnInf = nullptr, *BtnPrev = nullptr, *BtnNext = nullptr, *BtnSalvar = nullptr;
    QWidget *Layfundo = nullptr, *LayAuto = nullptr, *LaySalvar = nullptr, *LayMid = nullptr;
    QScrollArea *Scroll = nullptr;
    QPlainTextEdit *OBS = nullptr;
    QTimer *TResize = nullptr;

protected:
    void showEvent(QShowEvent *ev) override;
    void resizeEvent(QResizeEvent *ev) override;
    void closeEvent(QCloseEvent *ev) override;
    bool eventFilter(QObject *obj, QEvent *ev) override;

private:
    void Limpa();
    void Aplica(const QString &digitos);
    void MostraLinha();
    void Layout(bool autoAvaliacao, bool paginando);

    QList<QButtonGroup *> vGrupos;   // questions 1 to 10
    QString vLista;                  // the rating rows read
    QString vLinha = QStringLiteral("0001");
    QString vIdAtual = QStringLiteral("0");
    QString vAvaliado;
    bool vSoLeitura = false;
    bool vAuto = false;
    bool vMontando = false;
};

extern TFrmAvalia *FrmAvalia;
