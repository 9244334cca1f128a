#pragma once
// The bestiary: the list tab (catalogue search with its filters, the campaign's
// non-player characters, prepared creatures and troops, the shared creatures) and the
// customisation pane of one creature with its stat block. The pane's decisions live in
// Bestiario::TPainelBestiario; the widgets here only mirror its boxes and forward changes.
// One instance, created by the first opening and only hidden when closed.

#include "CriaturasPreparadas.h"
#include "IniStore.h"
#include "ListasBestiario.h"
#include "MontaCriatura.h"

#include <QElapsedTimer>
#include <QPointF>
#include <QWidget>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMouseEvent;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTableWidget;
class QTimer;
class QToolButton;
class TPaginaLeitura;

namespace Bestiario {
class TPainelBestiario;
struct TFontesPainel;
}

// Forms of later work the bestiary opens; until one is wired its button says it is not
// available. Tests put fakes here.
struct TVizinhosBestiario {
    std::function<void()> Novas;                        // the creature editor ("Criar")
    std::function<void()> Busca;                        // the online token picker
    std::function<void(const QString &secao)> Tropa;    // the troop tab, on "Tropa_" n
    std::function<void()> Chance;                       // the balance report
    std::function<void()> Adds;                         // the non-player character and troop tools
    // Copies a shared creature into the local rules database (the creature editor's
    // download); false when it could not. Unset: shared creatures cannot be prepared yet.
    std::function<bool(qint64 id)> Baixar;
};
TVizinhosBestiario &VizinhosBestiario();

class TFrmMonstros : public QWidget {
    Q_OBJECT
public:
    explicit TFrmMonstros(QWidget *parent = nullptr);
    ~TFrmMonstros() override;

    // The pane's model (created with the form's first showing).
    Bestiario::TPainelBestiario *Painel() const { return m_painel.get(); }
    // The prepared creatures' store: a copy of the campaign's combat document of its own.
    IniStore &Preparadas() { return m_ini; }
    // Catalogue schema of the list on show: "dados" or "comum".
    QString Banco() const { return m_banco; }
    // The grid's rows as listed.
    const QList<Bestiario::TLinhaLista> &Linhas() const { return m_linhas; }

    void FormShow();
    // Where the pane reads what the rules database does not hold; the pane is made with it
    // as the form first shows.
    Bestiario::TFontesPainel FontesPainel();
    void BtnColoseClick();
    void BtnCondsClick();
    void CmbTipoChange();
    void EdtContendoKeyDown(int key);
    void BtnListarClick();
    void BtnSalvosClick();
    void BtnNuvemClick();
    void BtnNovasClick();
    void BtnBuscaClick();
    void BtnSalvarClick();
    void BtnDelClick();
    // Answer "Sim" to the delete question: removes prepared creature n.
    void DeletaMonstro(const QString &numero);
    void BtnImgClick();
    void BtnTokClick();
    void BtnNmSortClick();
    void BtnCloseNmClick();
    void EdtNmSigKeyDown(int key);
    void BtnAddsClick();
    void BtnMonPerClick();
    void GridCellClick(int coluna, int linha);
    void GridClick();
    void BtnExpClick();
    // The sub-option field widened over the feat field while it has the focus, and back.
    void EdtTalTpEnter();
    void EdtTalTpExit();
    // The pane's choices shown or folded to their first row.
    void MostraEscolhas(bool abrir);
    void ChkRegraChange();
    void TCustomTimer();
    void TResizeTimer();
    void BtnInfExtDblClick();
    // Clears the combo when asked, then adds each piece of a comma list.
    static void CopulaCombo(QComboBox *combo, bool limpar, const QString &lista);
    // The list tab's filters as the search reads them.
    Bestiario::TFiltrosCatalogo Filtros() const;

    QLabel *LbTopo = nullptr, *LbCount = nullptr;
    QPushButton *BtnClose = nullptr;
    QToolButton *BtnConds = nullptr;
    QStackedWidget *TCFichas = nullptr;
    QWidget *TabFicha = nullptr, *TabMonstro = nullptr;
    // List tab.
    QPushButton *BtnListar = nullptr, *BtnSalvos = nullptr, *BtnNuvem = nullptr, *BtnNovas = nullptr;
    QWidget *LayConds = nullptr;
    QComboBox *CmbTipo = nullptr, *CmbSub = nullptr, *CmbRac = nullptr, *CmbTAM = nullptr, *CmbDVi = nullptr,
              *CmbDVf = nullptr, *CmbNVi = nullptr, *CmbNVf = nullptr, *CmbTND1 = nullptr, *CmbTND2 = nullptr,
              *CmbPLN = nullptr, *CmbAMB = nullptr, *CmbCLM = nullptr, *CmbMOV = nullptr, *CmbRD = nullptr;
    QCheckBox *Chk_RM = nullptr, *Chk_HSM = nullptr, *Chk_CLI = nullptr, *Chk_FTN = nullptr;
    QLineEdit *EdtContendo = nullptr;
    QTableWidget *Grid = nullptr;
    // Pane tab.
    QWidget *LayCustom = nullptr, *LayCmbs = nullptr, *LayTamanho = nullptr, *LayCLA = nullptr, *LaySalvar = nullptr,
            *LayAdds = nullptr, *LayImagens = nullptr;
    QToolButton *BtnExp = nullptr, *BtnInfExt = nullptr;
    QComboBox *CmbCria = nullptr, *CmbMod = nullptr, *CmbMod2 = nullptr, *CmbDV = nullptr, *CmbTend1 = nullptr,
              *CmbTend2 = nullptr, *CmbTamanho = nullptr, *CmbCLA = nullptr, *CmbNV = nullptr;
    QLineEdit *EdtNome = nullptr;
    QLineEdit *EdtAtributos[6] = {};  // EdtFor, EdtDes, EdtCon, EdtInt, EdtSab, EdtCar
    QRadioButton *RbNmMas = nullptr, *RbNmFem = nullptr;
    QCheckBox *ChkRegra = nullptr, *ChkPV = nullptr;
    QLabel *LbTamanho = nullptr;
    // The weapon slots with their enhancements, and the skill points spent and available.
    QComboBox *CmbARM1 = nullptr, *CmbARM1B = nullptr, *CmbARM2 = nullptr, *CmbARM2B = nullptr;
    QLabel *LbPrc = nullptr;
    // Armour and shield with their enhancements; the skill ranks; the feat slots with their
    // feat (list or free edit) and sub-option (list or free edit).
    QWidget *LayARD = nullptr, *LayPRC = nullptr, *LayTAL = nullptr, *LayTipo = nullptr;
    QComboBox *CmbARD = nullptr, *CmbARDB = nullptr, *CmbESC = nullptr, *CmbESCB = nullptr, *CmbPRC = nullptr,
              *CmbNTal = nullptr, *CmbTAL = nullptr, *CmbTalTp = nullptr;
    QLineEdit *EdtGrd = nullptr, *EdtTal = nullptr, *EdtTalTp = nullptr;
    QLabel *LbPrcRac = nullptr;
    QPushButton *BtnSalvar = nullptr, *BtnAdds = nullptr, *BtnMonPer = nullptr, *BtnBusca = nullptr, *BtnDel = nullptr;
    // The campaign's picture and token of the creature.
    QLineEdit *EdtImg_Cmp = nullptr, *EdtToken = nullptr;
    QPushButton *BtnImg = nullptr, *BtnTok = nullptr;
    QLabel *LbLink = nullptr;
    // The name generator.
    QToolButton *BtnNmSort = nullptr;
    QLabel *LbSig = nullptr;
    QWidget *PNome = nullptr, *LayNac = nullptr;
    QComboBox *CmbNmRac = nullptr, *CmbNmNac = nullptr;
    QCheckBox *ChkSobNm = nullptr;
    QLineEdit *EdtNmSig = nullptr;
    QPushButton *BtnCloseNm = nullptr;
    TPaginaLeitura *WBMonstro = nullptr;
    QTimer *TCustom = nullptr, *TResize = nullptr;

protected:
    void showEvent(QShowEvent *ev) override;
    void resizeEvent(QResizeEvent *ev) override;
    bool eventFilter(QObject *obj, QEvent *ev) override;

private:
    class TPagina;
    void CriaLista();
    void CriaPainel();
    void Preenche(const QList<Bestiario::TLinhaLista> &linhas, bool comTipo);
    void ColunaTitulo();
    // Refreshes the pane's widgets from its model, raising no change of their own.
    void Mostra();
    // Runs a pane handler; a failure is reported and leaves the pane usable.
    void Executa(const std::function<void()> &passo);
    void LerPreparadas();
    // True for a press or release of the clicks that opened a row, when it reaches the pane.
    bool EngoleCliqueDaLinha(QObject *obj, QMouseEvent *ev);
    void ParaDeEngolir();
    void Indisponivel(const QString &oQue);
    void Imagem(bool token);
    // The prepared creatures' document as the store routines reach it.
    Bestiario::TDocumentoCriaturas Documento();

    std::unique_ptr<TPagina> m_pagina;
    std::unique_ptr<Bestiario::TPainelBestiario> m_painel;
    IniStore m_ini;
    QString m_banco = QStringLiteral("dados");
    QList<Bestiario::TLinhaLista> m_linhas;
    bool m_comTipo = false;
    // The last press on the grid, and whether the rest of its double click is being dropped.
    QElapsedTimer m_cliqueLinha;
    QPointF m_pontoLinha;
    bool m_engoleDuplo = false;
};

extern TFrmMonstros *FrmMonstros;

namespace MonstrosUi {
// Creates the bestiary when needed and shows it the usual way; the opener has set
// CallingFormName.
void Abrir();
// Points the tracker's, the campaign form's and the rules browser's bestiary buttons here.
void LigarAbridores();
// The bestiary on the campaign's first prepared creature of this name (the tracker's "Ficha").
void AbrirPreparada(const QString &nome);
void Destruir();
}
