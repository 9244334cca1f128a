#pragma once
// The test form: a resident window, created at start-up and only hidden when closed. It
// shows one requested test, rolls it with advantage, points and rerolls, answers the
// master and writes the turn log. Its decisions are the reception logic's (TesteRecebido);
// its neighbours are reached through Recepcao::VizinhosTeste().

#include "TesteRecebido.h"

#include <QWidget>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;

class TFrmTeste : public QWidget {
    Q_OBJECT
public:
    explicit TFrmTeste(QWidget *parent = nullptr);

    void FormShow();
    void TShowTimer();
    void UsarArtedaFuga(int total);
    void BtnSortClick();
    // "Sim" to the question before testing against a beneficial spell.
    void ConfirmaTeste();
    void TFechaTimer();
    // Close without testing: logged, the pending action released, the form closes.
    void BtnFechaClick();
    void BrtnAceitaClick();
    void BtnTstClick(int resposta);
    void FormClose();
    // The next ally rolls its initiative on this form (title and bonus).
    void ProximoAliado(const QString &titulo, int bonus);

    QLabel *LbCNT = nullptr;
    QPushButton *BtnClose = nullptr;
    QLabel *LbTeste = nullptr;
    QLabel *Memo = nullptr;
    QFrame *LayGeral = nullptr;
    QRadioButton *RbNor = nullptr, *RbVan = nullptr, *RbDes = nullptr;
    QLabel *LbCD = nullptr;
    QFrame *Layout6 = nullptr;
    QLineEdit *EdtBon = nullptr;
    QFrame *LayManu = nullptr;
    QLabel *Label2 = nullptr;
    QLineEdit *EdtManual = nullptr;
    QLabel *LbErroManual = nullptr;
    QPushButton *BtnSort = nullptr;
    QLabel *LbResult = nullptr;
    QFrame *LayResp = nullptr;
    QPushButton *BtnTst[3] = {};
    QFrame *LayAceita = nullptr;
    QPushButton *BrtnAceita = nullptr;
    QLabel *LbMagia = nullptr;
    QFrame *LayRepete = nullptr;
    QCheckBox *ChkPDA_PFE = nullptr, *ChkRepete = nullptr;
    // "Enviar Depuração do teste": support's switch, in a layout the form keeps hidden.
    QFrame *LayDebug = nullptr;
    QCheckBox *ChKDebug = nullptr;
    QTimer *TShow = nullptr, *TFecha = nullptr;

    int vConta = 5;
    // The last roll and the set-up of this showing.
    Recepcao::TRolagemTeste rolagem;
    Recepcao::TMontagemTeste montagem;

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    // Appends the form's state to the roll debug log, when the user asked for snapshots.
    void PosicionaDebug();
    void responde(const Recepcao::TRolagemTeste &r, const QString &linhaOculta);
    Recepcao::TContextoTeste m_contexto;
    bool m_confirmado = false;  // "Sim" to the beneficial-spell question
    bool m_fechando = false;
};

extern TFrmTeste *FrmTeste;

// Shows this form when the reception logic opens it and fills its neighbours from the program.
void LigarFrmTeste();
// The answers this form resumes (questions 9 and 14), registered when it is created.
void RegistrarRespostasTeste();
