#pragma once
// "Bônus e Penalidades do Mestre": the master gives a player character of the campaign a
// bonus or penalty composed on the benefit editor, permanent (in the sheet) or temporary
// (an active effect with a name and a duration that reaches the player at once), and
// switches off, deletes or grants again what his library keeps. The steps are
// BonusMestre::TBonusMestre's; the form only shows them.

#include "BonusMestre.h"

#include <QWidget>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTimer;
class TPainelBeneficio;

class TFrmBonus : public QWidget {
public:
    // dados: the server door; none takes the facade's.
    explicit TFrmBonus(BonusMestre::IDadosBonus *dados = nullptr, QWidget *pai = nullptr);
    ~TFrmBonus() override;

    // The tracker's channel poller set to this interval and started again (none: no tracker).
    std::function<void(int ms)> Poller;
    // The campaign's player characters by name (none: read from the server).
    std::function<QStringList()> Personagens;
    // What a step tells the user (none: the message dialog).
    std::function<void(const BonusMestre::TAviso &aviso)> Avisa;

    void FormShow();
    void TShowTimer();
    void CmbPerChange();
    void RbPermanenteChange();
    void GetBon();
    void GridBonCellClick(int linha);
    void BtnAddClick();
    void TListaTimer();
    void BtnInfBonClick();
    void BtnEnviaClick();
    void BtnDesativaClick();
    void BtnDelBonClick();
    void BtnCloseClick();

    BonusMestre::TBonusMestre &Bonus() { return m_bonus; }

    TPainelBeneficio *Painel = nullptr;
    QComboBox *CmbPer = nullptr;
    QTableWidget *GridBon = nullptr;
    QLineEdit *EdtNome = nullptr;
    QPushButton *BtnAdd = nullptr, *BtnDelBon = nullptr, *BtnEnvia = nullptr, *BtnDesativa = nullptr,
                *BtnClose = nullptr, *BtnInfBon = nullptr;
    QWidget *LayBon = nullptr;
    QLabel *LbErrPer = nullptr, *LbErrNome = nullptr, *LbStatus = nullptr;
    QTimer *TShow = nullptr, *TLista = nullptr;

protected:
    void showEvent(QShowEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    void mostraLista();
    void aviso(const BonusMestre::TAviso &a);
    void limpaErros();

    std::unique_ptr<BonusMestre::IDadosBonus> m_proprio;
    BonusMestre::TBonusMestre m_bonus;
};

extern TFrmBonus *FrmBonus;

namespace BonusUi {
// The tracker's "Bônus" button opens this form.
void LigarAbridores();
}
