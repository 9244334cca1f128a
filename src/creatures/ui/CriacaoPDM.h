#pragma once
// The bestiary's non-player character tools over its pane: the tools bar that BtnAdds opens
// (BtnPDM "Ficha Completa de PDM", BtnTropa "Tropas" and the organisation box CmbOrg) and
// the criteria panel "Criação de PDM" (LayNovo) whose "Criar" writes the character and
// opens it in the character engine.

#include "CriacaoRapida.h"
#include "GravaPDM.h"

#include <QObject>
#include <functional>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QWidget;
class TFrmMonstros;

class TCriacaoPDM : public QObject {
    Q_OBJECT
public:
    explicit TCriacaoPDM(TFrmMonstros *form);

    // The tools of the bestiary form, made on first use.
    static TCriacaoPDM &De(TFrmMonstros *form);
    // Opens the character once written; unset: the hub's character engine.
    static std::function<void()> &AbrirPersonagem();
    // The picture check; unset: the program's asynchronous picture loader.
    static GravaPDM::TVerificaImagem &VerificaImagem();

    void BtnAddsClick();
    void CmbOrgChange(int indice);
    void BtnPDMClick();
    void CmbAddTpChange();
    void BuscaAdd();
    void BtnAddClick();
    void BtnDelCriClick();
    void GridPDJCellClick(int linha);
    void BtnCancClick();
    void BtnCriarClick();

    const TListaCriacao &Lista() const { return m_lista; }

    QWidget *Barra = nullptr, *LayOrg = nullptr;
    QPushButton *BtnPDM = nullptr, *BtnTropa = nullptr;
    QComboBox *CmbOrg = nullptr;
    QFrame *LayNovo = nullptr;
    QComboBox *CmbAddTp = nullptr, *CmbAdd = nullptr, *CmbAddNv = nullptr, *ComMax = nullptr;
    QLabel *LbAdd = nullptr, *LbAddNv = nullptr, *LbErro = nullptr;
    QLineEdit *EdtAdd = nullptr;
    // The character's name, on the panel: the pane's name box is locked while it is open.
    QLineEdit *EdtNomePDM = nullptr;
    QPushButton *BtnAdd = nullptr, *BtnDelCri = nullptr, *BtnCriar = nullptr, *BtnCanc = nullptr;
    QTableWidget *GridPDJ = nullptr;
    QWidget *LayKit = nullptr;
    QCheckBox *ChkKit = nullptr;
    QRadioButton *RbSort = nullptr, *RadioButton2 = nullptr;

private:
    void MostraLista();
    void Posiciona();
    void Fecha();
    TEntradaPDM Entrada() const;

    TFrmMonstros *m_form;
    TListaCriacao m_lista;
    int m_carregada = -1;
    bool m_criando = false;
};
