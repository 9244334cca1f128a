#pragma once
// The traits and flaws catalogue: a list of the entries the user may change, an edit page
// for one entry, and the benefit editor for one statement of its benefit text. Nothing
// reaches the server before "Salvar"; the server decides who may change an entry.

#include "CatalogoCarDef.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTableWidget;
class QToolButton;
class TPainelBeneficio;

class TFrmCarDef : public QWidget {
    Q_OBJECT
public:
    explicit TFrmCarDef(QWidget *parent = nullptr);

    void FormShow();
    void FormResize();
    void Listar();
    void GridCellClick(int row);
    void BtnAdicionarClick();
    void EdtNomeChange();
    void EdtEdiChange();
    void CmbFonteChange();
    void EdtBenefChange();
    void BtnBonPenClick();
    void BtnConfirmaClick();
    // "Limpar" of the page shown: the benefit text on the edit page, the statement as it
    // was opened on the benefit page.
    void BtnLmpClick();
    void BtnSalvarClick();
    void BtnVoltaClick();
    void BtnCloseClick();

    QStackedWidget *TabControl1;
    QWidget *TabLista, *TabEdita, *TabBeneficio;
    // List page.
    QToolButton *BtnClose;
    QPushButton *BtnAdicionar;
    QRadioButton *RbAll, *RbCar, *RbDef;
    QLineEdit *EdtContendo;
    QTableWidget *Grid;
    // Edit page.
    QToolButton *BtnVolta;
    QLineEdit *EdtNome, *EdtEdi, *EdtPag, *EdtBenef;
    QLabel *LbNomeAviso, *LbEdi, *LbSalvar;
    QRadioButton *RbEdtCarac, *RbEdtDef;
    QComboBox *CmbFonte, *CmbBen, *CmbComum;
    QPlainTextEdit *MemDesc;
    QPushButton *BtnBonPen, *BtnLmpBen, *BtnSalvar;
    // Benefit page.
    TPainelBeneficio *Painel;
    QRadioButton *RbTot, *RbParc, *RbNao;
    QPushButton *BtnConfirma;
    QToolButton *SpeedButton1;

    // The entry being edited and the statement split of the benefit page.
    CarDef::TEntrada entrada;
    CarDef::TDivisao divisao;
    int declaracao = 1;

protected:
    void showEvent(QShowEvent *ev) override;
    void resizeEvent(QResizeEvent *ev) override;
    bool eventFilter(QObject *obj, QEvent *ev) override;

private:
    int tipoEditado() const;
    // The duplicate warning beside the name; true when the name is free.
    bool confereNome();
    void erro(const QString &texto);

    bool m_listasProntas = false;
    bool m_lendo = false;
};

extern TFrmCarDef *FrmCarDef;

namespace CarDefUi {
// A fresh catalogue each time, shown the usual way.
void Abrir();
// The campaign form's button opens it.
void LigarAbridores();
void Destruir();
}
