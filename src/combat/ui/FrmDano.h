#pragma once
// The damage form: a resident window, created at start-up and only hidden when closed.
// It shows an incoming attack weighed against the target (armour class, hit or miss,
// totals, mitigation entries); the decisions themselves live in the reception logic and
// its neighbours.

#include "DanoRecebido.h"

#include <QWidget>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTimer;

class TFrmDano : public QWidget {
    Q_OBJECT
public:
    explicit TFrmDano(QWidget *parent = nullptr);

    void FormShow();
    void TShowTimer();
    void Mitigar();
    void MontaDano(int tp);
    void EdtCAChange();
    void EdtRedChange();
    void GridCellClick(int linha, int coluna);
    void BtnDetalheClick();
    void BtnDefTerClick();
    // A defensive roll came back from the test form with its result.
    void RetornoDefesa(int resultado);
    void BtnConfirmaClick();

    QLabel *LbTopo = nullptr;
    QPushButton *BtnDetalhe = nullptr;
    QLabel *Label2 = nullptr;
    QLineEdit *EdtCA = nullptr;
    QFrame *LayCritico = nullptr;
    QRadioButton *RbCritico = nullptr, *RbNormal = nullptr;
    QPushButton *BtnDefTer = nullptr;
    QLabel *LbTotal = nullptr;
    QFrame *LayNormal = nullptr;
    QPushButton *BtnTotal = nullptr;
    QLabel *Label1 = nullptr;
    QTableWidget *Grid = nullptr;
    QLabel *LbRedAtq = nullptr;
    QFrame *LayReduz = nullptr;
    QLineEdit *EdtRed = nullptr;
    QPushButton *BtnRedAtq = nullptr;
    QLabel *LbNega = nullptr;
    QFrame *LayNega = nullptr;
    QCheckBox *ChkErroN = nullptr;
    QPushButton *BtnNega = nullptr;
    QFrame *LayConfirma = nullptr;
    QCheckBox *ChkErro = nullptr;
    QPushButton *BtnNegaErro = nullptr, *BtnConfirma = nullptr;
    QTimer *TConfirma = nullptr, *TShow = nullptr;

    // What the last build gave, and the countdown it set.
    Recepcao::TMontagemDano montagem;
    QList<Recepcao::TEntradaMitigacao> entradas;
    int contagem = 0;
    bool nega = false;

protected:
    void showEvent(QShowEvent *e) override;

private:
    void mostraGrade();
    void decidir(const QString &botao);
    Recepcao::TEstadoDano m_estado;
    bool m_montando = false;
};

extern TFrmDano *FrmDano;

// Shows this form when the reception logic opens it.
void LigarDano();
