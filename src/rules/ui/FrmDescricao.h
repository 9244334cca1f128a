#pragma once
// The rules browser: the reading page of one entry or help topic, the extra page of a
// class level, and (later) the list page. Each opening creates a fresh form with its
// own request (AberturaDescricao.h).

#include "AberturaDescricao.h"
#include "CondicoesLista.h"
#include "TabelasClasse.h"

#include <QPointer>
#include <QSet>
#include <QUrl>
#include <QWidget>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QTableWidget;
class QTimer;
class QVBoxLayout;
class TPaginaLeitura;

class TFrmDescricao : public QWidget {
    Q_OBJECT
public:
    explicit TFrmDescricao(QWidget *parent = nullptr);

    // Opened on one entry's page: back closes the form.
    bool ReadingOnly = false;
    // What this opening picks, and for whom; empty when reading or browsing.
    Descricoes::TPedidoEscolha vPedido;
    // The description of the entry shown last (the listen button sends it).
    QString vTextoLeitura;
    // The class whose page is shown (the level features view reads it).
    QString vIdClasse;

    void FormCreate();
    void FormShow();
    void TShowTimer();
    void MontaLeitura(const QString &id, const QString &nome, int tipo, int origem);
    void BtnVoltaClick();
    void BtnVolta2Click();
    void BtnCloseClick();
    void FormClose();
    void BtnOuvirClick();
    // A click on a level row of the class table: that level's features on the extra page.
    void GridCLACellClick(int row);
    // Paints the title row of a class table by the theme.
    static void GridDiaDrawColumnCell(QTableWidget *grid);

    // How the desktop opens an address; tests replace it.
    static std::function<bool(const QUrl &)> &AbreEndereco();
    // [Leitura] Traducao of Config.ini: the https address of the translation page.
    static QString EnderecoTraducaoConfig();

    QLabel *LbTopo = nullptr;
    QLabel *LbCount = nullptr;
    QPushButton *BtnClose = nullptr;
    QStackedWidget *TabControl1 = nullptr;
    // Reading page.
    QWidget *TabLeitura = nullptr;
    QLabel *LbListar = nullptr;
    QPushButton *BtnVolta = nullptr;
    QPushButton *BtnOuvir = nullptr;
    QScrollArea *ScrollBox1 = nullptr;
    QWidget *LayLeitura = nullptr;
    TPaginaLeitura *Leitor = nullptr;
    QWidget *LayLeitGrd = nullptr;
    QTableWidget *GridCLA = nullptr;
    QTableWidget *GridDia = nullptr;
    QTableWidget *GridCon = nullptr;
    QLabel *LbDia = nullptr;
    QLabel *LbCon = nullptr;
    // List page (built by the listing).
    QWidget *TabDescricoes = nullptr;
    // Extra page.
    QWidget *TabExtra = nullptr;
    QLabel *LbExtra = nullptr;
    QPushButton *BtnVolta2 = nullptr;
    TPaginaLeitura *WBTal = nullptr;
    QTimer *TShow = nullptr;

    // List page (FrmDescricaoLista.cpp).
    QWidget *Lay02TPDesc = nullptr;
    QComboBox *CmbTpDesc = nullptr;
    QWidget *Lay03Fonte = nullptr;
    QComboBox *CmbFnt = nullptr, *CmbCEN = nullptr;
    QWidget *Lay04Acoes = nullptr, *Lay05ARM = nullptr, *Lay06CLA = nullptr, *Lay07DIV = nullptr,
            *Lay08HAB = nullptr, *Lay09ITEM = nullptr, *LayArmadura = nullptr, *Lay10MAG = nullptr,
            *Lay11MAN = nullptr, *Lay12PLN = nullptr, *Lay13RAC = nullptr, *Lay14TAL = nullptr,
            *Lay02CarDef = nullptr;
    QComboBox *CmbACOSub = nullptr;
    QComboBox *CmbARMBase = nullptr, *CmbARMCla = nullptr, *CmbARMTipo = nullptr, *CmbARMMrg = nullptr,
              *CmbARMDec = nullptr, *ComARMDano = nullptr, *CmbARMCat = nullptr;
    QRadioButton *RbCar = nullptr, *RbDef = nullptr, *BbOfc = nullptr, *RbFam = nullptr;
    QComboBox *ComCLAEX = nullptr, *ComCLATp = nullptr, *ComCLAConj = nullptr, *ComCLAAtrib = nullptr,
              *ComCLATal = nullptr, *ComCLAFort = nullptr, *ComCLARef = nullptr, *ComCLAVon = nullptr,
              *ComCLABBA = nullptr, *ComCLAPrc = nullptr, *ComCLADV = nullptr;
    QComboBox *CmbDIVTen1 = nullptr, *CmbDIVTen2 = nullptr, *CmbDIVTenC = nullptr, *CmbDIVArm = nullptr,
              *CmbDIVPlan = nullptr, *CmbDIVRac = nullptr, *CmbDIVCla = nullptr, *CmbDIVDom = nullptr;
    QComboBox *CmbHABTipo = nullptr;
    QComboBox *CmbItemCla = nullptr, *CmbItemEsp = nullptr, *CmbARDMax = nullptr, *CmbARDBON = nullptr;
    QRadioButton *RdItemMAG = nullptr, *RdItemNAT = nullptr;
    QComboBox *CmbMAGFil = nullptr, *CmbMAGEsc = nullptr, *CmbMAGEle = nullptr, *CmbMAGCla = nullptr,
              *CmbMAGNV = nullptr, *CmbMAGTst = nullptr, *CmbMAGRM = nullptr, *CmbMAGAlcance = nullptr;
    QRadioButton *RbCompMagT = nullptr, *RbCompMagNT = nullptr;
    QCheckBox *Chk_V = nullptr, *Chk_G = nullptr, *Chk_M = nullptr, *Chk_F = nullptr, *Chk_FD = nullptr,
              *Chk_XP = nullptr;
    QComboBox *CmbMANTipo = nullptr, *CmbMANEsc = nullptr, *CmbMANFor = nullptr, *CmbMANAlcance = nullptr;
    QComboBox *CmbRACTP = nullptr, *CmbRACNep = nullptr, *CmbRACNepVal = nullptr, *ComRacTend1 = nullptr,
              *ComRacTend2 = nullptr, *ComRacTendF = nullptr, *CmbRacHAB = nullptr;
    QRadioButton *RbRacT = nullptr, *RbRacNT = nullptr;
    QCheckBox *ChkRacRD = nullptr, *ChkRacRM = nullptr, *ChkRacVoo = nullptr, *ChkRacEsl = nullptr,
              *ChkRacNat = nullptr, *ChkRacCA_NAT = nullptr, *ChkRacCla = nullptr;
    QComboBox *CmbPLNTP = nullptr, *CmbPLNTen = nullptr, *CmbPLNGra = nullptr, *CmbPLNTmp = nullptr;
    QComboBox *CmbTALTp = nullptr;
    QWidget *Lay15GER = nullptr, *LayLst = nullptr, *LayComp = nullptr;
    QLineEdit *EdtContendo = nullptr;
    QPushButton *BtnListar = nullptr, *BtnCompara = nullptr;
    QTableWidget *Grid = nullptr;
    QWidget *Lay17Escolher = nullptr, *LayRequisitos = nullptr;
    QPushButton *BtnEscolher = nullptr;
    QLabel *LbEscolher = nullptr;
    QCheckBox *ChkPre = nullptr, *ChkCustom = nullptr, *ChkUsar = nullptr;
    QLabel *PAguarde = nullptr;
    QTimer *TResize = nullptr, *TDesc = nullptr, *Tlistar = nullptr;
    // The list follows the search box as it is typed, a moment after the last key.
    QTimer *TContendo = nullptr;
    // Set while the program fills the list page's controls: their change handlers wait.
    bool vMontando = false;
    // The id of the result row clicked last.
    QString vUltimoId;

    // The kind chosen in CmbTpDesc (-1 none).
    int TipoEscolhido() const;
    // The panels as the listing reads them.
    Descricoes::TPainelLista Painel() const;
    void CmbTpDescChange();
    void CmbItemClaChange();
    void BtnListarClick();
    void BtnComparaClick();
    // Paints the title row of a comparison table by the theme.
    void GridDrawColumnCell();
    // Hands the current row (the marked rows for the places form) to the form that asked.
    void BtnEscolherClick();
    void TlistarTimer();
    void TResizeTimer();
    void TDescTimer();
    void GridCellClick(int row, int col);
    void EdtContendoKeyDown(int key);
    void ChkCustomChange();
    // Sorts the result rows by name (no title row) or by one column (title row "Nome").
    void OrdenaNome();
    void OrdenaColuna(int coluna);
    // Clears Combo when asked, then adds each piece of a comma list.
    static void CopulaCombo(QComboBox *combo, bool limpar, const QString &lista);
    static void BtnEscolherMouseDown(QPushButton *btn);
    static void BtnEscolherMouseUp(QPushButton *btn);

protected:
    bool eventFilter(QObject *obj, QEvent *ev) override;
    void showEvent(QShowEvent *ev) override;
    void closeEvent(QCloseEvent *ev) override;

private:
    void MostraTabelasClasse(const Descricoes::TTabelasClasse &t);
    // The page's height over the scroll box and the spell columns' widths.
    void AjustaLeitura();
    // List page: its widgets, its reset on show, and the steps of TShowTimer.
    void CriaPaginaLista();
    void PreparaLista();
    void MostraLista();
    // TShowTimer's picker set-up: the kind, captions and bars of the request.
    void PreparaEscolha();
    // Widens the window to the chosen kind's filters (up to the screen).
    void CabeOsFiltros();
    void PreencheCombosDoTipo(int tipo);
    void EsvaziaGrid();
    bool m_listasDivindade = true;
    QSet<int> m_combosCheios;
    void resizeEvent(QResizeEvent *ev) override;
};

// The browser of the moment: each opening replaces it.
extern QPointer<TFrmDescricao> FrmDescricao;

namespace DescricaoUi {
// Installs the browser as the opener of Descricoes::Abridor().
void LigarAbridores();
// A fresh browser in FrmDescricao; the earlier one is closed and released.
TFrmDescricao *NovaInstancia();
}
