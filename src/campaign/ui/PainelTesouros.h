#pragma once
// The treasure stage of the end-of-combat form: the value and the encounter level, how
// the treasure is paid, the identification option and the loot list. The decisions are
// Espolios' (src/campaign/fim); this panel shows them and passes the changes on.
//
//   TFrmXP_PO::Espolios() = PainelTesouros::Mostra;   // the program's start-up

#include "AberturaDescricao.h"
#include "Espolios.h"

#include <QWidget>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTimer;
class TFrmXP_PO;

class TPainelTesouros : public QWidget, public Descricoes::IReceptorSaque {
    Q_OBJECT
public:
    explicit TPainelTesouros(TFrmXP_PO &form);

    // The pricing form for a customisable template, whose "Concluir" runs `confirmado`;
    // the program's start-up sets it.
    static std::function<void(std::function<void()> confirmado)> &AbreCustom();
    // A category button: its caption, the browser's kind and the item filter it sets.
    struct TCategoria {
        const char *botao;
        QString legenda, tipo;
        Descricoes::TFiltroItem filtro;
    };
    static QList<TCategoria> Categorias();

    Espolios::TFontesEspolios fontes;

    void Espolios();
    void CmbFormaChange(bool formatoMudou = false);
    void RbIdenChange();
    void BtnSortClick();
    // The identification option of the campaign's config.
    void LeIdentificacao();

    // The edit panel of a loot row, and the hand-out.
    void GridItensCellClick(int linha);
    void BtnItmOKClick();
    void BtnItmDelClick();
    void RemoverItem();
    void BtnItmCloseClick();
    void BtnConcluirClick();
    void Distribuir();
    // Picking: the category panel, the browser's picks, the campaign's customised items.
    void BtnAddITMClick();
    void AbreCategoria(const TCategoria &c);
    void AddItem() override;
    void IniciarCustom() override;
    void TCustomTimer();
    void NewCst();
    void BtnITMCSTClick();
    void BtnNewCstClick();
    void BtnAddCstClick();
    void BtnFechaClick();
    void BtnInfITMClick();
    // Rows already handed out: locked, and never written again.
    const QList<int> &Entregues() const { return m_entregues; }

    const Espolios::TGridItens &Itens() const { return m_itens; }
    Espolios::TGridItens &Itens() { return m_itens; }
    // The list shown again after a change made outside it.
    void Mostrar() { mostra(); }
    const Espolios::TEstadoTesouro &Estado() const { return m_estado; }

    QLineEdit *EdtVal = nullptr, *EdtPer = nullptr;
    QComboBox *CmbForma = nullptr;
    QLabel *LbConf = nullptr;
    QWidget *LaySort = nullptr;
    QPushButton *BtnSort = nullptr;
    QRadioButton *RbIden = nullptr, *RbNIF = nullptr, *RbNINF = nullptr;
    QTableWidget *GridItens = nullptr;
    QWidget *LayAltera = nullptr, *LayItem = nullptr, *LayPO = nullptr;
    QLabel *LbItem = nullptr;
    QLineEdit *EdtQTD = nullptr, *EdtSemIdent = nullptr, *EdPO = nullptr;
    QComboBox *CmbID = nullptr, *CmbPer = nullptr;
    QPushButton *BtnItmOK = nullptr, *BtnItmDel = nullptr, *BtnItmClose = nullptr, *BtnConcluir = nullptr;
    QPushButton *BtnAddITM = nullptr, *BtnITMCST = nullptr, *BtnAddCst = nullptr, *BtnNewCst = nullptr, *BtnFecha = nullptr,
                *BtnInfITM = nullptr;
    QWidget *PAddITM = nullptr, *PCustom = nullptr;
    QTableWidget *GridCustom = nullptr;
    QTimer *TCustom = nullptr;

private:
    void mostra();
    void leControles();
    void abreEdicao(int linha);
    void sorteia();

    TFrmXP_PO &m_form;
    Espolios::TGridItens m_itens;
    Espolios::TEstadoTesouro m_estado;
    bool m_ocupado = false;
    int m_linhaEditada = -1;
    QList<int> m_entregues;
};

namespace PainelTesouros {
// The form's treasure stage: the panel made on first use, then the loot list set up.
void Mostra(TFrmXP_PO &form);
// The panel of a form (nullptr before the treasure stage).
TPainelTesouros *De(TFrmXP_PO &form);
}
