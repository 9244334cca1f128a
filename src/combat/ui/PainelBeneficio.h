#pragma once
// The benefit editor: one panel of controls that composes a benefit string without typing
// tags. Every edit rebuilds the string (SetBon); a stored string spreads back over the
// controls (GetBon). The master's bonus form, the traits catalogue and the actions form
// host it; the variant picks the kind radios, the extra feats, the spell-like abilities
// and the catalogue's own rows.

#include "AberturaDescricao.h"
#include "EditorBeneficio.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

class TPainelBeneficio : public QWidget, public Descricoes::IReceptorBonus {
    Q_OBJECT
public:
    explicit TPainelBeneficio(EditorBeneficio::Variante variante = EditorBeneficio::Variante::Bonus,
                              QWidget *parent = nullptr);

    EditorBeneficio::Variante VarianteAtual() const { return m_variante; }
    void SetVariante(EditorBeneficio::Variante v);
    // The look-ups behind the string (the rules database unless a test gives its own).
    void SetConsultas(EditorBeneficio::IConsultas *c) { m_consultas = c; }
    // The host's name edit, carried by "Ataque Especial"; none leaves the name empty.
    void SetEdtNome(QLineEdit *e) { EdtNome = e; }

    // Rebuilds the string from the controls into EdtBen.
    void SetBon();
    // Spreads the string over the controls (after clearing them) and shows it.
    void GetBon(const QString &texto);
    // Clears every control.
    void BtnLmpClick();
    // Fills the lists from the rules database and shows the rows of the chosen kind.
    void SetPerms();
    // Empties Combo when asked, adds a blank entry, then one entry per item of the list.
    static void CopulaCombo(QComboBox *combo, bool limpar, const QString &lista);

    // The string as built or read last.
    QString Texto() const;
    // What the controls hold, and the controls set from values (no rebuild).
    EditorBeneficio::TPainel Valores() const;
    void Aplica(const EditorBeneficio::TPainel &p);
    // "Temporário" / "Bônus Condicional".
    bool Temporario() const;
    void SetTemporario(bool t);

    // Spell-like abilities.
    void EdtHsmChange();
    void CmbClaChange();
    void BtnMagAddClick();
    void BtnDelHSMClick();
    void GridHSMCellClick(int row);
    void BtnLocHSMClick();
    void MagiaEscolhida(const QString &nome) override;

    void BtnInfTpClick();
    void BtnInfExtClick();
    void BonAESChange();

    QLineEdit *BonFor, *BonDes, *BonCon, *BonInt, *BonSab, *BonCar, *BonFORT, *BonREF, *BonVON, *BonCA, *BonPV,
        *BonTT, *BonINI, *BonRM, *BonRD, *BonRDTP, *BonRCA, *BonAC, *BonDN, *BonMOV, *BonTALBon, *BonAcaoBon1,
        *BonAcaoBon2, *BonESPBon1, *BonESPBon2, *EdtDur, *BonDNn, *BonCD, *EdtBen, *EdtMax;
    QComboBox *BonTpAtq, *BonMOVTP, *BonVTP, *BonTAL, *BonAcao1, *BonAcao2, *BonESP1, *BonESP2, *BonTipo, *DN_CUR,
        *BonDNd, *BonDNm, *BonTst, *BonEfe, *CmbNTA, *CmbNTANv, *CmbAcao;
    QCheckBox *BonDNa, *BonAES;
    QRadioButton *RgTamanhoD, *RgTamanhoA, *RgTamanhoN, *RbTemporario, *RbPermanente;
    QTableWidget *GridPRC, *GridHSM;
    QPushButton *BtnLmp, *BtnInfTp, *BtnInfExt;
    QLineEdit *EdtNome = nullptr;
    // Spell-like ability area.
    QWidget *LayHSM, *LayNTA, *LayDur, *LayCatalogo;
    QLineEdit *EdtHsm;
    QPushButton *BtnLocHSM, *BtnMagAdd, *BtnDelHSM;
    QComboBox *CmbTpHSM, *CmbDia, *CmbCla, *CmbNv;

signals:
    // The string was rebuilt.
    void Mudou(const QString &texto);

private:
    void Monta();
    void MostraLinhas();
    // Whether change handlers may act (no fill under way, the form ready).
    static bool Livre();
    EditorBeneficio::IConsultas &consultas();

    EditorBeneficio::Variante m_variante;
    EditorBeneficio::IConsultas *m_consultas = nullptr;
    QLabel *m_lbTemp = nullptr;
};
