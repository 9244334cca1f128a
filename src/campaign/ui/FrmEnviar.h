#pragma once
// The master's message to one user of his campaign: stored for the user's next
// sign-in and/or mailed by the server, which resolves the address from the user id.

#include <QWidget>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class TFrmEnviar : public QWidget {
    Q_OBJECT
public:
    explicit TFrmEnviar(QWidget *parent = nullptr);
    ~TFrmEnviar() override;

    // The addressee's user id (the send button's TagString).
    void SetDestino(const QString &idUsu);
    QString Destino() const;

    void FormShow();
    void BtnEnviarClick();
    void BtnCloseClick();

    QLabel *LbTopo = nullptr;
    QPushButton *BtnClose = nullptr;
    QPlainTextEdit *Corpo = nullptr;
    QCheckBox *ChkMsg = nullptr, *ChkEmail = nullptr;
    QPushButton *BtnEnviar = nullptr;

protected:
    void showEvent(QShowEvent *ev) override;
    void hideEvent(QHideEvent *ev) override;
    void mousePressEvent(QMouseEvent *ev) override;
};
