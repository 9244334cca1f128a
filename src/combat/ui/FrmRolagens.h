#pragma once
// The dice form: the one resident window where every roll is prepared and made. It is a
// thin view over the roll state (EstadoRolagem) and the decisions of src/combat/dice;
// the kind set-up, base set-up and the roll itself come through VizinhosRolagem().
// Created at start-up through the shell's factory hook and only hidden when closed.

#include <QList>
#include <functional>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTextEdit;
class QTimer;
class QToolButton;
class TPaginaLeitura;
namespace Rolagem {
struct TAlvosMarcados;
struct TCamposTipo;
}
namespace Depuracao {
struct TEstadoRolagens;
}
namespace Envio {
struct TEntradaEnvio;
}
namespace Registro {
class TParte;
}

class TFrmRolagens : public QWidget {
    Q_OBJECT
public:
    explicit TFrmRolagens(QWidget *parent = nullptr);
    // Height of the slot the results and a target's page share, from the height below the
    // top of the dice.
    static int AlturaResultado(int abaixoDosDados);

    // Fills the form for the category in EstadoRolagem().rAcao.
    void Acao();
    // Shows the panels a kind needs: base, advantage, attack type, selectable, other
    // options, secret (unused), targets, dice.
    void Ver(bool Bz, bool Vtg, bool TpATQ, bool Sel, bool Otr, bool Sec, bool Alv, bool DD);
    // Fills the target grid for the chosen filter and category.
    void MontaAlvos();
    void GridPlaysCellClick(int coluna, int linha);
    void ChkMultChange();
    void ChKImgChange();
    void BtnAtcClick(int categoria);
    void BtnCloseClick();
    // The roll-kind set-up of the chosen kind (run by TCMD with Tag 1).
    void CmbRolaChg();
    // The weapon base set-up of the chosen base (run by TCMD with Tag 2).
    void CmbBaseChg();
    // The answer "Sim" to the extra-damage question.
    void SomaDanoExtra();
    // An extra damage text added to the dice rows of the roll being prepared.
    void DnAdd(const QString &dna);
    // Connects the save options, the dice counts and pictures, the DC and end-turn buttons.
    void LigaOpcoes();
    // Chooses the kind with this text ("" the first); false when it is not in the list.
    bool EscolheTipo(const QString &tipo);
    // The roll button: entry checks, preparation and the attack roll; the other kinds and
    // the common ending go through PassosRolar().
    void BtnSortClick();
    // The end-of-roll routine: completa when the roll ran to its end (the pending turn log,
    // the manual values and the closing countdown), false after a stop by an alert or a
    // question; the reports, the warband repeat and the clean-up run in both cases.
    void FimRolagem(bool completa = true);
    // The typed physical dice: checked, the master told from the sheet, then rolled.
    void BtnManualClick();
    // Empties the dice rows (the resisted row stays), the result box and the kind.
    void BtnLimpSortClick();
    // The direction, hour, percentile and random-character rolls into the result box;
    // false when the kind is none of them. Kinds no other step takes end here.
    bool RolaUtilitaria(const QString &tipo);
    // The help of the chosen kind; the debug snapshot of the form into the roll debug log
    // and the form's values it is made of; the skill DC calculator.
    void BtnInfClick();
    void PosicionaDebug();
    Depuracao::TEstadoRolagens EstadoDepuracao() const;
    void AbreCalculadoraCD(const QString &teste);

    void TResizeTimer();
    void TAutoTimer();
    void TCMDTimer();
    void TSetBandoTimer();
    void TFechaTimer();

    // Dice tiles, in the order d100, d20, d12, d10, d8, d6, d4, d3, d2, d22.
    struct TDado {
        int faces = 0;
        QFrame *lay = nullptr;
        QToolButton *btn = nullptr;
        QLineEdit *qd = nullptr;
        QLineEdit *sd = nullptr;
        QLabel *lb = nullptr;
    };
    QList<TDado> Dados;
    QList<QWidget *> LinhasDados; // LayDados1 .. LayDados4
    // Tile size and rows of the last layout pass.
    int vTamanho = 0;

    QLabel *LbTopo = nullptr, *LbTipo = nullptr, *LbCritico = nullptr, *LbAcerto = nullptr, *LbDano = nullptr,
           *lblStatus = nullptr, *LbD100 = nullptr, *LbD20 = nullptr, *LbD22 = nullptr;
    QPushButton *BtnClose = nullptr, *BtnSort = nullptr, *BtnLimpSort = nullptr, *BtnFinaliza = nullptr,
                *BtnManual = nullptr, *BtnInf = nullptr, *BtnCD = nullptr;
    QList<QPushButton *> BtnCategorias; // BtnAtc, BtnAtcEsp, BtnTstRes, BtnTstHab, BtnTstPer, BtnOut
    QComboBox *CmbRola = nullptr, *CmbBase = nullptr, *CmbTST = nullptr, *CmbEFT = nullptr, *CmbTpDano = nullptr;
    QLineEdit *EdtCDT = nullptr, *EdtDesc = nullptr, *EdtCD = nullptr, *EdtAc = nullptr, *EdtCrit = nullptr,
              *EdtDn = nullptr;
    QRadioButton *RbSortNor = nullptr, *RbIniVan = nullptr, *RbIniDes = nullptr, *RbTQ = nullptr, *RbSP = nullptr,
                 *RbNR = nullptr, *RbSim = nullptr, *RbNao = nullptr, *RbTstSec = nullptr, *RbTstNrm = nullptr,
                 *RbTstVer = nullptr, *RBPerAll = nullptr, *RBPerSort = nullptr, *RBMst = nullptr,
                 *RbAlvAli = nullptr, *RbAlvIni = nullptr, *RbAlvAll = nullptr;
    QCheckBox *ChkBlocos = nullptr, *ChkMult = nullptr, *ChKImg = nullptr, *ChkArmas = nullptr,
              *ChkPDA_PFE = nullptr, *ChKDebug = nullptr;
    QTableWidget *GridPlays = nullptr;
    QTextEdit *MenResult = nullptr;
    TPaginaLeitura *WBImagem = nullptr;
    QWidget *Layout10 = nullptr, *LayRola = nullptr, *LayTstCD = nullptr, *LayBase = nullptr, *LayVtg = nullptr,
            *LayTpATQ = nullptr, *LayOutos = nullptr, *LaySec = nullptr, *LayBlocos = nullptr, *LayPer = nullptr,
            *LayAlvos = nullptr, *LayDados = nullptr, *LayFisico = nullptr, *LayBtnRol = nullptr, *LayTUR = nullptr,
            *LayBot = nullptr, *LayImg = nullptr, *LayArmas = nullptr, *LayPDA_PFE = nullptr, *pClima = nullptr,
            *LayGeral = nullptr, *LayResultado = nullptr;
    QFrame *PAguarde = nullptr;
    QTimer *TResize = nullptr, *TAuto = nullptr, *TCMD = nullptr, *TSetBando = nullptr, *TFecha = nullptr;

    // The weather panel (pClima): the day's place and date, the stored day's reopening and
    // its editing grid.
    QComboBox *CmbZona = nullptr, *CmbHemis = nullptr, *CmbAmb = nullptr, *CmbVeg = nullptr;
    QDateEdit *DataCamp = nullptr;
    QLineEdit *EdtAlt = nullptr;
    QLabel *LbAltAviso = nullptr;
    QPushButton *BtnSortear = nullptr, *BtnReabre = nullptr, *BtnManipular = nullptr, *BtnConcluir = nullptr,
                *BtnCancel = nullptr;
    QWidget *LayReabrir = nullptr, *LayConcluir = nullptr;
    QTableWidget *GridClima = nullptr;
    // The kind "Clima Tempo" chosen: the panel filled from the last stored day, and the
    // current city's climate offered (question 0).
    void PreparaClima();
    // Generates the day, shows it in the tracker, logs and stores it, and closes the form.
    void ClimaTempo();
    // Shows the stored day of the panel's key in the tracker and closes the form.
    void Reabrir();
    void BtnManipularClick();
    void BtnConcluirClick();
    void BtnCancelClick();
    void EdtAltChange();
    void CmbZonaChange();
    void DataCampExit();
    // Answer 1: the current city's climate into the panel. Answer 6: the panel's date
    // becomes the campaign's.
    void UsaCidadeAtual();
    void AceitaDataCampanha();

protected:
    void showEvent(QShowEvent *ev) override;
    void resizeEvent(QResizeEvent *ev) override;
    void closeEvent(QCloseEvent *ev) override;
    bool eventFilter(QObject *obj, QEvent *ev) override;

private:
    void FormShow();
    void FormClose();
    void Aguarde(bool visivel, const QString &texto = QString());
    void Esvazia(QWidget *painel);
    void ImagemAlvo(int linha);
    void PerguntaBando(int linha);
    void DadosDoTipo();
    void TrocaTipo();
    void ReiniciaPollers();
    void criaClima();
    bool tipoClima() const;
    QString chaveClima() const;
    void mostraClima(const QString &html, const QDate &data);
    // The campaign's target list read again (rebuilt from the tracker when empty there).
    void LerAlvos();
    QString Filtro() const;
    int CategoriaAtual() const;
    void RolaAtaqueDoForm(const QString &tipo, const QString &titulo, const Rolagem::TAlvosMarcados &alvos);
    // The master's initiative or test for the tracker's combatants; false for other kinds.
    bool PedidosDoMestre(const QString &tipo, const QStringList &marcados);
    void AvisaEscudoDuasMaos(const QString &titulo);
    void EscreveAlvosTeste(const Rolagem::TCamposTipo &c);

    bool vLayoutAtivo = false;
    bool vEventoMesa = false;
    bool vAlvosLidos = false;
};

extern TFrmRolagens *FrmRolagens;

namespace DadosUi {
// Points the shell's factory hook at the three resident dice forms; creating the dice
// form also registers the answer step of the count question 241.
void LigarFabrica();
// Wires the tracker's dice button to the dice form.
void LigarAbridores();
// The help button, the DC calculator and the debug snapshot and row of a roll.
void LigarFerramentas();

// One entry point per opener. Each sets the request into the session and the roll state
// and shows the dice form.
void AbrirDaFicha();
void AbrirDasFormas();
void AbrirDosAliados();
void AbrirDasMagias();
// The actions form's roll button; for the master, modo is the tracker's roll word.
void AbrirDasAcoes(const QString &modo);
void AbrirDoRastreador(const QString &modo);
void AbrirIniciativaPendente();
// An action asked the user for an initiative roll (vAguardando already reads "Iniciativa"):
// the master's from the tracker, a player's for whoever the actions form acts for.
void AbrirIniciativaDaAcao();
void AbrirNovoDia();
// The answer steps of the weather panel's questions 0 and 5.
void RegistrarRespostasClima();
// The answer steps of the repeat question 218.
void RegistrarRespostasRolar();
// What the kind set-up reaches: the answer step of the shield question 75, the actions
// service behind it and the character's attack list.
void LigarTipo();
// The player's test, luck and initiative roll behind the roll button.
void LigarTeste();
// Turning undead: its set-up step, its roll branch and the answers of the limit question.
void LigarExpulsar();
// The grapple family and the spells form's metamagic line behind the roll button.
void LigarEspecial();
// The answer steps of the point question 249 (spend on the attack or test, on the damage,
// or deliver unchanged).
void RegistrarRespostasPontos();
// A disarm or sunder ("Desarme", "Separar") or a grapple-family request against this
// copy's character or creature, as the live channel received it.
void AbrirResposta(const QString &aguardando, const QString &comando, bool ataqueOportunidade,
                   const QString &callingFormName);
// The actions form confirmed an action whose benefit holds "<AES>".
void AbrirAtaqueEspecial(const QString &nomeAcao);
void AbrirExpulsar();
// The spells form casts; a spell that makes a weapon attack; a recurring spell.
void AbrirConjuracao();
void AbrirAtaqueMagia();
void AbrirRepeteMagia();
// The sending of a finished roll: fills the roll button's hook and the answers of the
// repeat question 220. EnviarRolagem delivers any roll with its roll part per target.
void LigarEnvio();
void EnviarRolagem(const QString &alvos, const QString &d20,
                   const std::function<Registro::TParte(const QString &alvo)> &parte);
// The same, with the entry completed before it goes (a spell's record, its targets grid).
void EnviarRolagem(const QString &alvos, const QString &d20,
                   const std::function<Registro::TParte(const QString &alvo)> &parte,
                   const std::function<void(Envio::TEntradaEnvio &e)> &completa);
// Free dice, spells from the spells form, actions and special abilities behind the roll
// button, and the spells handover of the kind set-up.
void LigarMagia();
// The tabletop: its roll button, and an attack on a token (name and position preselected).
void AbrirDaMesa();
void AtacarToken(const QString &nome, const QString &posicao);
}
