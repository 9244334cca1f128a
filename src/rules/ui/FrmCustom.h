#pragma once
// The item pricing form: an item handed over in Sessao().vItem opens on the tab of its
// classification with its earlier customisation restored; the user picks spells,
// abilities and materials, reads the price breakdown, and confirms (name, price and
// code go back to the form that asked) or cancels (the hand-over is as it was).
// Each tab's price calculator registers itself in Calculadoras(); a tab without one
// keeps the incoming price and code and says so.

#include "AberturaDescricao.h"
#include "DadosPreco.h"
#include "RestauraCodigo.h"
#include "Sessao.h"

#include <QWidget>
#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QListWidget;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTimer;
class QToolButton;
class TPilhaAtual;

class TFrmCustom : public QWidget, public Descricoes::IReceptorCustom {
    Q_OBJECT
public:
    // The spell controls of a tab (those it has; the others stay null).
    struct TBlocoMagia {
        QLineEdit *Mag = nullptr;
        QToolButton *BtnLoc = nullptr;
        QComboBox *Cla = nullptr, *Nv = nullptr, *Dia = nullptr, *Crg = nullptr, *Met1 = nullptr, *Met2 = nullptr;
        QRadioButton *RbDia = nullptr, *RbIlm = nullptr, *RbCrg = nullptr;
        QLabel *LbDia = nullptr; // "/Dia" after the per-day count
        QPushButton *BtnAdd = nullptr, *BtnDel = nullptr;
        QTableWidget *Grid = nullptr;
    };
    using Calculadora = std::function<void(TFrmCustom &form)>;
    // One calculator per tab index; each tab's calculator registers itself here.
    static std::array<Calculadora, 13> &Calculadoras();

    explicit TFrmCustom(QWidget *parent = nullptr);
    ~TFrmCustom() override;

    // Rules data and the campaign's lists; the rules database's unless a test sets its own.
    std::shared_ptr<Preco::IDadosPreco> dados;
    std::function<Preco::TFiltroCampanha()> filtro;
    // The form that asked, on "Concluir".
    std::function<void()> confirmado;
    // A line of the campaign log (Uteis::LogCampaign unless set).
    std::function<void(const QString &texto)> registraLog;

    void FormShow();
    void FormResize();
    void TResizeTimer();
    void Calcula();
    int Aba() const;
    TBlocoMagia &Atual() { return m_blocos[m_aba]; }
    bool AddGrid(const QString &valor, QTableWidget *grid);
    bool DelGrid();
    void EdtArmMagChange();
    void EdtArmMagKeyUp();
    void CmbArmClaChange();
    void BtnMagAddClick();
    void GridCellClick(int linha);
    void BtnHabAddClick(QComboBox *lista);
    void BtnHabDelClick();
    // A double weapon's second head: add the ability chosen in its own list, remove the
    // selected one (the last when none is selected).
    void BtnArmHab2AddClick();
    void BtnArmHab2DelClick();
    void BtnLocArmMagClick();
    void BtnInfAppClick();
    void BtnInfCstClick();
    void BtnInfPrcClick();
    void BtnInfMatClick();
    void BtnInfHabClick();
    void BtnConfirmaClick();
    void BtnCancelClick();
    void BtnBackClick();
    void EdtNmChange();
    void MagiaEscolhida(const QString &nome) override;

    // Weapons and ammunition: the guards correct the controls without change events and
    // say why, then the tab is priced once.
    void CalculaARM();
    void CalculaMUN();
    void CmbArmMatChange() { CalculaARM(); }
    void CmbMunMagChange() { CalculaMUN(); }
    void BtnArmHabAddClick() { BtnHabAddClick(CmbArmHab); }
    void BtnMunHabAddClick() { BtnHabAddClick(CmbMunHab); }
    // Deletes the current tab's selected row and recalculates the current tab.
    void BtnArmHabDelClick() { BtnHabDelClick(); }
    void BtnMunHabDelClick() { BtnHabDelClick(); }
    void GridARMCellClick(int linha) { GridCellClick(linha); }
    void GridMUNCellClick(int linha) { GridCellClick(linha); }
    // Armour and shields, one calculation with the shield's differences.
    void CalculaARD();
    void CalculaESC();
    void CmbArdMagChange() { CalculaARD(); }
    void CmbEscMagChange() { CalculaESC(); }
    void GridARDCellClick(int linha) { GridCellClick(linha); }
    void GridESCCellClick(int linha) { GridCellClick(linha); }
    // Spellbooks.
    void CalculaGRM();
    void CmbGrmCapChange() { CalculaGRM(); }
    void CmbGrmHabChange();
    void BtnGrmHabAddClick() { BtnHabAddClick(CmbGrmHab); }
    void BtnGriHabDelClick() { BtnHabDelClick(); }
    void GridGRMCellClick(int linha) { GridCellClick(linha); }
    void BtnGrmInfAdlClick();
    // Wondrous items and rings: the bonus fields by type, then the calculation.
    void CalculaITM();
    void CmbItmBonChange();
    void BtnInfEspClick();
    void BtnInfUsoClick();
    // Rods, staffs and the single-spell kinds; a refusal or a warning is said first.
    void CalculaBAS();
    void CalculaCAJ();
    void CalculaPOT();
    void CalculaVAR();
    void CalculaPER();
    void CalculaCNJ();
    void RbBasSimChange() { CalculaBAS(); }
    void EdtCajValChange() { CalculaCAJ(); }
    // Deletes the selected spell; the one-charge box stays only while no spell uses more.
    void BtnCajMagDelClick();
    // Checked: every spell uses one charge, the charges list shows "1" and rests.
    void ChkCajCrgChange();
    void GridCAJCellClick(int linha) { GridCellClick(linha); }
    void CmbPotNvChange() { CalculaPOT(); }
    void CmbVarMatChange() { CalculaVAR(); }
    void CmbPerNvChange() { CalculaPER(); }
    void CmbCnjNvChange() { CalculaCNJ(); }

    // The price breakdown the calculators build.
    QString vDetalhe;

    QToolButton *BtnClose = nullptr, *BtnInfApp = nullptr, *BtnInfPrc = nullptr, *BtnInfCst = nullptr, *BtnBack = nullptr;
    QLabel *LbTitulo = nullptr, *LbTipo = nullptr;
    QLineEdit *EdtValor = nullptr, *EdtNm = nullptr;
    QPushButton *BtnConfirma = nullptr, *BtnCancel = nullptr;
    TPilhaAtual *TabCustom = nullptr;
    QPlainTextEdit *Memo = nullptr;
    std::array<TBlocoMagia, 13> m_blocos;

    // Weapons.
    QComboBox *CmbArmMat = nullptr, *CmbArmMag = nullptr, *CmbArmRef = nullptr, *CmbArmHab = nullptr, *CmbArmTam = nullptr;
    QWidget *LayArmRef = nullptr;
    // A double weapon's second head: "Igual à primeira" or an enhancement of its own.
    QComboBox *CmbArmMag2 = nullptr;
    QWidget *LayArmMag2 = nullptr;
    // ... and its own special abilities.
    QComboBox *CmbArmHab2 = nullptr;
    QPushButton *BtnArmHab2Add = nullptr, *BtnArmHab2Del = nullptr;
    QListWidget *LstArmHab2 = nullptr;
    QWidget *LayArmHab2 = nullptr;
    QLineEdit *EdtArmVlr = nullptr;
    QToolButton *BtnInfMat = nullptr, *BtnInfHab = nullptr;
    QPushButton *BtnArmHabAdd = nullptr, *BtnArmHabDel = nullptr;
    // Ammunition.
    QComboBox *CmbMunMat = nullptr, *CmbMunMag = nullptr, *CmbMunHab = nullptr;
    // Armour and shields.
    QComboBox *CmbArdTam = nullptr, *CmbArdMat = nullptr, *CmbArdMag = nullptr, *CmbArdHab = nullptr;
    QCheckBox *ChkArdNHm = nullptr, *ChkArdCrv = nullptr, *ChkManopla = nullptr;
    QLineEdit *EdtArdVlr = nullptr;
    QComboBox *CmbEscTam = nullptr, *CmbEscMat = nullptr, *CmbEscMag = nullptr, *CmbEscHab = nullptr;
    QCheckBox *ChkEscCrv = nullptr;
    QLineEdit *EdtEscVlr = nullptr;
    // Spellbooks.
    QComboBox *CmbGrmCap = nullptr, *CmbGrmPag = nullptr, *CmbGrmHab = nullptr, *CmbGrmAdl = nullptr;
    QWidget *LayADL = nullptr;
    QToolButton *BtnGrmInfAdl = nullptr, *BtnInfEsp = nullptr, *BtnInfUso = nullptr;
    // Wondrous items and rings.
    QComboBox *CmbItmBon = nullptr, *CmbPer = nullptr;
    QLineEdit *EdtFor = nullptr, *EdtDes = nullptr, *EdtCon = nullptr, *EdtInt = nullptr, *EdtSab = nullptr, *EdtCar = nullptr,
              *EdtRM = nullptr, *EdtCA = nullptr, *EdtRes = nullptr, *EdtPer = nullptr, *EdtItmVlr = nullptr,
              *EdHabAviso = nullptr, *EdtPerAviso = nullptr;
    QWidget *LayAtributos = nullptr, *LayRM = nullptr, *LayCA = nullptr, *LayResist = nullptr, *LayPers = nullptr,
            *LayEspacos = nullptr, *LayContinuo = nullptr, *LayCargas = nullptr;
    QRadioButton *RbIncomum = nullptr, *RbProprio = nullptr, *RbOff = nullptr, *RbContinuo = nullptr, *RbComando = nullptr;
    QCheckBox *ChkReqPer = nullptr, *ChkReqEsp = nullptr, *ChkCstMat = nullptr;
    // Rods.
    QRadioButton *RbBasSimples = nullptr, *RbBasJoia = nullptr, *RbBasArma = nullptr;
    QLineEdit *EdtBasVal = nullptr;
    QComboBox *CmbBasMag = nullptr;
    // Staffs.
    QComboBox *CmbCajMag = nullptr, *CmbCajCrg = nullptr;
    QLineEdit *EdtCajVal = nullptr;
    QCheckBox *ChkCajCrg = nullptr;
    // Wands.
    QComboBox *CmbVarMat = nullptr;

    QTimer *TResize = nullptr;

protected:
    void resizeEvent(QResizeEvent *ev) override;
    void closeEvent(QCloseEvent *ev) override;

private:
    void montaAbas();
    void listasIniciais();
    void limpaControles();
    void padroes();
    void aplicaRestauracao(const Preco::TRestauracao &r);
    void mostraAba(int aba);
    void fecha();
    Preco::TFiltroCampanha filtroAtual() const;
    QComboBox *materialDaAba() const;
    QComboBox *habilidadeDaAba() const;
    QList<std::array<QString, 6>> linhasGrade(int aba) const;
    void calculaDefesa(bool escudo);
    void calculaUmaMagia(int aba);
    bool precoGuardado() const;
    void escreveResultado(int aba, const QString &nome, double preco, const QString &codigo, const QString &detalhe,
                          const QList<std::array<QString, 6>> &linhas);

    int m_aba = 0;
    bool m_primeiraVez = true;
    bool m_abrindo = false; // the one calculation of the opening
    bool m_confirmou = false;
    TItemEntregue m_entrada; // the hand-over as it came: what a cancel leaves
};

extern TFrmCustom *FrmCustom;

namespace CustomUi {
// Creates the form on Sessao().vItem and shows it; `confirmado` runs on "Concluir".
void Abrir(QWidget *chamador, std::function<void()> confirmado);
// Sets the campaign form's "Customizar" to this form, and registers the tabs' calculators.
void LigarAbridores();
// The calculators of the tabs that have one.
void RegistrarCalculadoras();
}
