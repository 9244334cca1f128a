#pragma once
// The treasure stage of the end-of-combat form: the value and the encounter level, how
// the treasure is paid, the identification option and the loot list. The decisions are
// Espolios' (src/campaign/fim); this panel shows them and passes the changes on.
//
//   TFrmXP_PO::Espolios() = PainelTesouros::Mostra;   // the program's start-up

#include "Espolios.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class TFrmXP_PO;

class TPainelTesouros : public QWidget {
    Q_OBJECT
public:
    explicit TPainelTesouros(TFrmXP_PO &form);

    Espolios::TFontesEspolios fontes;

    void Espolios();
    void CmbFormaChange(bool formatoMudou = false);
    void RbIdenChange();
    void BtnSortClick();
    // The identification option of the campaign's config.
    void LeIdentificacao();

    const Espolios::TGridItens &Itens() const { return m_itens; }
    const Espolios::TEstadoTesouro &Estado() const { return m_estado; }

    QLineEdit *EdtVal = nullptr, *EdtPer = nullptr;
    QComboBox *CmbForma = nullptr;
    QLabel *LbConf = nullptr;
    QWidget *LaySort = nullptr;
    QPushButton *BtnSort = nullptr;
    QRadioButton *RbIden = nullptr, *RbNIF = nullptr, *RbNINF = nullptr;
    QTableWidget *GridItens = nullptr;

private:
    void mostra();
    void leControles();
    void sorteia();

    TFrmXP_PO &m_form;
    Espolios::TGridItens m_itens;
    Espolios::TEstadoTesouro m_estado;
    bool m_ocupado = false;
};

namespace PainelTesouros {
// The form's treasure stage: the panel made on first use, then the loot list set up.
void Mostra(TFrmXP_PO &form);
// The panel of a form (nullptr before the treasure stage).
TPainelTesouros *De(TFrmXP_PO &form);
}
