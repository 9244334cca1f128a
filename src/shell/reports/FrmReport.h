#pragma once
// The support form: a user's questions, error reports and suggestions with the answer to
// each, the administrator's view of every report with the answers he writes, the base
// timer interval, and the trace upload the user switches on when a problem needs it.
// The server decides who sees and answers which report.

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QToolButton;

class TFrmReport : public QWidget {
    Q_OBJECT
public:
    explicit TFrmReport(QWidget *parent = nullptr);

    void MontaGrid();
    void GridReportCellClick(int Column, int Row);
    void BtnAddITMClick();
    void BtnErroClick();
    void BtnEnviaClick();
    void MemRetEnter();
    void BtnRetornoClick();
    void EdtTimerChange();
    void BtnLogClick();
    void BtnCloseClick();

    // The trace text as it is sent: at most 65,500 characters, keeping the header up to the
    // first "|X|" and the newest 60,001 characters.
    // The answer as shown: each date on its own line and the answer under it; Juntar gives
    // back the stored form (the date and the answer on one line).
    static QString SepararRetorno(const QString &retorno);
    static QString JuntarRetorno(const QString &texto);
    static QString CortaLog(const QString &texto);

    static const QStringList &Telas();
    static const QStringList &Tipos();

    QString Modo() const { return vModo; }
    QString IdAtual() const { return vID; }

    QLineEdit *EdtData = nullptr;
    QLineEdit *EdtResumo = nullptr;
    QComboBox *CmbTipo = nullptr;
    QComboBox *CmbTela = nullptr;
    QTableWidget *GridReport = nullptr;
    QLabel *LbRetorno = nullptr;
    QPlainTextEdit *MemRet = nullptr;
    QPlainTextEdit *MemDesc = nullptr;
    QLabel *LbRelato = nullptr;
    QPushButton *BtnErro = nullptr;
    QPushButton *BtnAddITM = nullptr;
    QPushButton *BtnEnvia = nullptr;
    QWidget *LayRetorno = nullptr;
    QCheckBox *ChpPend = nullptr;
    QPushButton *BtnRetorno = nullptr;
    QPushButton *BtnLog = nullptr;
    QLineEdit *EdtTimer = nullptr;
    QToolButton *BtnClose = nullptr;

signals:
    // "Fechar" hid the form; whoever opened it shows itself again.
    void Fechado();

protected:
    void showEvent(QShowEvent *ev) override;
    bool eventFilter(QObject *obj, QEvent *ev) override;

private:
    void FormShow();

    QString vModo;
    QString vID;
    bool vMostrando = false;
};

extern TFrmReport *FrmReport;
