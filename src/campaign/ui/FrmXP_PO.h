#pragma once
// The end-of-combat form: the party and the defeated enemies side by side, the combat's
// experience award (or its skip), then the treasure stage and the clearing of the combat.
// The decisions are in src/campaign/fim; this form shows them and passes the clicks on.

#include "FimCombate.h"
#include "LimpezaFim.h"
#include "PremioXP.h"

#include <QColor>
#include <QWidget>
#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QTimer;
class TGradeIniciativa;
struct TContextoResposta;

class TFrmXP_PO : public QWidget {
    Q_OBJECT
public:
    enum { ScID_PER = 0, ScSobe, ScPersonagem, ScNV, ScXP, ScPO, ScTes, ScIDM, ScAtual, ScLeve, ScMedia, ScPesada,
           ScNCrg, ScGanho, ScPoNv, ScPoNew, ColunasPDJ };
    enum { ScID_MON = 0, ScDesce, ScPDM, ScND, ScMoeda, ScBens, ScItens, ScTesouros, ScTPM, SCIDJ, ColunasPDM };

    explicit TFrmXP_PO(QWidget *parent = nullptr);
    ~TFrmXP_PO() override;

    // The treasure stage, filled by the treasure tools; while empty the stage offers only
    // the clearing button.
    static std::function<void(TFrmXP_PO &form)> &Espolios();
    // The header colour of the form's grids in a theme.
    static QColor CorCabecalho(int tema);

    // The tracker grid read and changed (the open tracker's unless set).
    TGradeIniciativa *grade = nullptr;
    FimCombate::TFontesFim fontes;
    TServicosPremio servicosPremio;
    TServicosLimpeza servicosLimpeza;

    void FormShow();
    void TShowTimer();
    void ChkMortosChange();
    void MontaGrid();
    void CalculaXP_PO();
    void GridPDJCellClick(int coluna, int linha);
    void GridPDMCellClick(int coluna, int linha);
    void BtnXPClick();
    void BtnSemXPClick();
    void BtnLimpaClick();
    void LimparGrid();
    void LimparIniciativas();
    void BtnCloseClick();

    const FimCombate::TListas &Listas() const { return m_listas; }

    QLabel *LbTopo = nullptr, *Label1 = nullptr, *Label3 = nullptr, *LbGanhos = nullptr, *LbGanNiv = nullptr,
           *LbGanNew = nullptr;
    QCheckBox *ChkMortos = nullptr;
    QTableWidget *GridPDJ = nullptr, *GridPDM = nullptr;
    QWidget *LayXP = nullptr, *LayPDJ = nullptr, *LayTesouros = nullptr;
    QPushButton *BtnXP = nullptr, *BtnSemXP = nullptr, *BtnLimpa = nullptr, *BtnClose = nullptr;
    QTimer *TShow = nullptr;

protected:
    void showEvent(QShowEvent *ev) override;
    void closeEvent(QCloseEvent *ev) override;

private:
    TGradeIniciativa *tracker() const;
    void pintaCabecalhos();
    void tesouros();
    bool limpa(TLimpezaFim::Rota rota);
    void erro(const QString &texto);

    FimCombate::TListas m_listas;
    bool m_ocupado = true;
};

extern TFrmXP_PO *FrmXP_PO;

namespace FimCombateUi {
// Creates the form when there is none and shows it.
void Abrir();
}
