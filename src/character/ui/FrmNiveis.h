#pragma once
// The advancement page "Experiência e Níveis" of the open character: experience and its
// log, level and effective level, simulated levels, the class per level, the initial and
// permanent abilities, skills and feats, and the save that writes them back. Created once
// through the sheet-form factory and only hidden afterwards; the character window shows
// it after an assembly that asked for it.
//
// The rules live in tavro_character_advancement; this form shows, locks and routes.
// What it reaches outside itself goes through TLigacoesNiveis, which tests replace.

#include "PaginaPersonagem.h"
#include "AberturaDescricao.h"
#include "CalculoBase.h"
#include "IFormNiveis.h"
#include "SalvamentoNiveis.h"

#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QRadioButton;
class QScrollArea;
class QTableWidget;
class QTimer;
class QToolButton;
class TGuiaPersonagem;

struct TLigacoesNiveis {
    // The whole staged assembly from the stored sheet (TFrmCamPer.Montar): the character
    // window takes the screen and brings this page back at its end.
    std::function<void()> Montar;
    // The character window shown without asking for this page (the simulation combo).
    std::function<void()> MostraCamPer;
    // A strip entry pressed here, carried out by the character window's own handler.
    std::function<void(int entrada, QWidget *origem)> Navega;
    std::function<void(const QString &)> Alerta;
    std::function<void(const QString &)> Erro;
    std::function<void(const QString &)> OK; // an information message
    // The question with its Tag and TagString set right before asking ("Sim", none, "Não").
    std::function<void(const QString &texto, int numero, int tag, const QString &tagString)> Pergunta;
    // A whole number from 1 to faces (Uteis::RollDie).
    std::function<int(int faces)> Dado;
    // The engine's base values computed again (TFrmCamPer.CalculoBase) before a class pick.
    std::function<void()> CalculoBase;
    std::function<bool()> GravaFicha;   // Uteis::GravaFicha(vID_PER)
    std::function<void()> LerConf;      // the campaign config loaded again
    std::function<bool()> GravaConf;
    std::function<void(const QString &idCmp, const QString &usuario, const QString &personagem,
                       const QString &texto)>
        LogCampaign;
    std::function<void(const QString &tabela, const QString &id, const QString &campo, const QString &valor)>
        ServerSave;
    // Switches an action on for the open character.
    std::function<void(const QString &tipo, const QString &id, const QString &texto)> SetaAcao;
    std::function<QString()> Hoje;      // "dd/mm/yyyy"
    // The sheet form's detail page rebuilt at its next show.
    std::function<void()> LimpaDetalhe;
    // Closing: the recalculation, the tabletop, the sheet's poller, the hub, the sheet form.
    std::function<void()> CalculoAtivos;
    std::function<void()> FechaVTT;
    std::function<void()> ParaRetorno;
    std::function<void()> MostraHub;    // shown, with its list of campaigns or characters refilled
    std::function<void()> MostraFicha;
    std::function<QString()> CampoAdm;  // the hub's EdtID_Per
    // The visit ends: the character window put away and the open character forgotten locally.
    std::function<void()> FechaJanela;
    // All sheet forms exist / the engine's form has been shown.
    std::function<bool()> FormsProntos;
    std::function<bool()> CalculoMostrado;
    // The weapon kinds of the carried items (the equipment page's list), comma separated.
    std::function<QString()> TiposArmas;
    // The turn log under the open character's name (Uteis::LogTurn), and a command to the
    // campaign's master (Uteis::SendCallBack "E", "MST", campaign, "0").
    std::function<void(const QString &texto)> LogTurn;
    std::function<void(const QString &campanha, const QString &texto)> AvisaMestre;
};

class TFrmNiveis : public TPaginaPersonagem, public IFormNiveis, public Descricoes::IReceptorNiveis {
public:
    explicit TFrmNiveis(QWidget *parent = nullptr);
    ~TFrmNiveis() override;

    static TLigacoesNiveis &Ligacoes();
    static TLigacoesNiveis LigacoesPadrao();

    // Opening and layout.
    void FormShow();
    void TShowTimer() override;
    void TResizeTimer() override;
    // The strip.
    void Habilita();
    void Desabilita();
    void Entrada(int entrada) override; // BtnTPERClick .. BtnTCMPClick
    void BtnDescClick();
    // Experience and level.
    void EdtXPChange();
    void EdtXPClick();
    void BtnAddXPClick();
    void BtnFxXPClick();
    void Progresso();
    void BtnInfPenClick();
    void EdtAjusteChange();
    void CmbDvTmpChange();
    // Class per level.
    void CmbNiveisChange();
    void GridCLACellClick(int linha);
    void EdtCLassesKeyUp();
    void EdtCLassesChange();
    void EdtCLassesExit();
    void BtnInfClaClick();
    void BtnLocCLAClick();
    void BtnSetClaClick();
    void BtnDelClaClick();
    // Answer 224: the class change confirmed for the level and class it was asked about.
    void MudaClasse(int nivel, const QString &classe);
    // Every chosen feat erased, the page saved and the character assembled again.
    void RessetarTalento();
    // Feats.
    void GridTALCellClick(int linha);
    void EdtTalentoChange();
    void CmbTalTpChange();
    void BtnLocTALClick();
    void BtnInfTalClick();
    void BtnTALClick();
    // Answer 229: the feat asked about taken without its prerequisites.
    void ForcaTalento(int linha);
    void BtnResetTalClick();
    // One daily use of a feat spent (answer 233 runs it again with continua).
    static void BaixaTalDia(const QString &idTalento, bool continua);
    // The blocking panels until the page is saved: PBlockT over the page above the
    // classes; PBlockB from under the classes (abaixo 0) or under the initial scores
    // (abaixo > 0) down to the page's end. The sections under them are switched off too.
    void MostraBloqueio(int abaixo);
    // Skills.
    void RgPrcAllChange();
    void GridPericiasCellClick(int coluna, int linha);
    void GridPericiasEditingDone(int coluna, int linha);
    void BtnPRCClick();
    void BtnPRCMaxClick();
    // Answer 228: the maximum ranks of every level into the table row asked about.
    void GraduacaoMaxima(int linhaTabela);
    void PericiasGastas(int nivel);
    // Shows the ability increase of the level when it grants one; a choice writes its row.
    void MostraAumento(int nivel);
    void CmbAumentoChange();
    // Hit points.
    void BtnPVClaClick();
    void EdtDVChange();
    void PVConstituicao();
    // Abilities.
    void EdtFor1Change();
    void EdtForOutChange(int atributo);
    void BtnAtrSortClick();
    // Saving and leaving.
    void BtnSalvarClick();
    TResultadoSalvar Salvar();
    void BtnCancelClick();
    void BtnCloseClick() override;
    void FormClose();

    // IFormNiveis
    QString AjustePermanente(int atributo) const override;
    void SetAjustePermanente(int atributo, const QString &texto) override;
    QString AtributoInicial(int atributo) const override;
    void AtrPerm(bool salva) override;
    void LimpaLog() override;
    void SetAjuste(const QString &t) override;
    void SetNV(const QString &t) override;
    void SetXP(const QString &t) override;
    QString XP() const override;
    void SetNEP(const QString &t) override;
    QString NEP() const override;
    void MostraInfPen(bool mostra) override;
    void SetDvTmp(const QString &texto) override;
    void SetIniciais(const QStringList &v) override;
    void SetPermanentes(const QStringList &v) override;
    void SetPermNivel(const QStringList &v) override;
    void MostraSorteio() override;
    void RecontaPontos() override;
    int LinhaTalentoSelecionada() const override;
    QString CelulaTalento(int coluna, int linha) const override;

    // IReceptorNiveis
    void ClasseEscolhida(const QString &nome) override;
    void TalentoEscolhido(const QString &nome) override;
    void ClassesElegiveis(const QList<qint64> &ids) override;

    // Components.
    QScrollArea *ScrNiv = nullptr;
    QWidget *LayNiveis = nullptr;
    QWidget *Lay01XP = nullptr;
    QLineEdit *EdtXP = nullptr;
    QLineEdit *EdtProx = nullptr;
    QFrame *RndTotal = nullptr;
    QFrame *RndProg = nullptr;
    QToolButton *BtnInfPen = nullptr;
    QLineEdit *EdtNV = nullptr;
    QLineEdit *EdtNEP = nullptr;
    QLineEdit *EdtAjuste = nullptr;
    QWidget *Layout37 = nullptr;
    QComboBox *CmbDvTmp = nullptr;
    QWidget *Lay03Classes = nullptr;
    QLineEdit *EdtCLasses = nullptr;
    QToolButton *BtnLocCLA = nullptr;
    QComboBox *CmbNiveis = nullptr;
    QLineEdit *EdtDV = nullptr;
    QToolButton *BtnInfCla = nullptr;
    QToolButton *BtnPVCla = nullptr;
    QToolButton *BtnSetCla = nullptr;
    QToolButton *SpeedButton5 = nullptr; // deletes the selected level
    QTableWidget *GridCLA = nullptr;
    QWidget *Lay02Atributos = nullptr;
    QWidget *LayAtribs = nullptr;
    QWidget *LaySoAtrib = nullptr;
    std::array<QLineEdit *, 6> EdtIni{};  // EdtFor1 .. EdtCar1
    std::array<QLineEdit *, 6> EdtOut{};  // EdtForOut .. EdtCarOut
    std::array<QLineEdit *, 6> EdtNiv{};  // EdtForNiv .. EdtCarNiv
    QToolButton *BtnAtrSort = nullptr;
    QLineEdit *EdtSunAtr = nullptr;
    QLabel *LbAviso = nullptr;
    // The ability increase of the selected level (4th, 8th ...), written into its feat row.
    QWidget *LayAumento = nullptr;
    QLabel *LbAumento = nullptr;
    QComboBox *CmbAumento = nullptr;
    int m_linhaAumento = -1;
    QLabel *LbAtrNota = nullptr;
    QWidget *Lay04Pericias = nullptr;
    QComboBox *CmbPericia = nullptr;
    QRadioButton *RgPrcAll = nullptr;
    QRadioButton *RgPrcBoa = nullptr;
    QRadioButton *RgPrcCla = nullptr;
    QLineEdit *EdtPerica = nullptr;
    QWidget *LayPrcTp = nullptr;
    QLineEdit *EdtPRCTP = nullptr;
    QLineEdit *EdtGrdPRC = nullptr;
    QToolButton *BtnPRC = nullptr;
    QToolButton *BtnPRCMax = nullptr;
    QLabel *LbTotPer = nullptr;
    QLabel *LbPerNiv = nullptr;
    QLabel *LbPrcNota = nullptr; // why the ranks typed were refused
    QTableWidget *GridPericias = nullptr;
    QLabel *LbInfPRC = nullptr;
    QWidget *Lay05Talentos = nullptr;
    QLineEdit *EdtTalento = nullptr;
    QComboBox *CmbTalTp = nullptr; // the feat's parameter, when its benefit names a list
    QLineEdit *EdtTalTp = nullptr; // the parameter typed freely otherwise
    QToolButton *BtnLocTAL = nullptr;
    QToolButton *BtnInfTal = nullptr;
    QToolButton *BtnTAL = nullptr;
    QToolButton *BtnResetTal = nullptr;
    QTableWidget *GridTAL = nullptr;
    QWidget *Layout34 = nullptr;
    QToolButton *BtnCancel = nullptr;
    QToolButton *BtnSalvar = nullptr;
    QFrame *PBlockT = nullptr;
    QFrame *PBlockB = nullptr;
    QLabel *LbBloqueio = nullptr; // on PBlockB: why the page waits and what to do
    QFrame *PXP = nullptr;
    QTableWidget *GridXP = nullptr;
    QLineEdit *EdtXPAdd = nullptr;
    QToolButton *BtnAddXP = nullptr;
    QToolButton *BtnFxXP = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *alvo, QEvent *ev) override;

private:
    // The current hit points to the server; a refusal is said.
    void GravaPV(int atual);
    void Refaz(); // the grids from the engine's tables
    void Niveis(int total);
    TContextoSalvar Contexto() const;
    TServicosSalvar Servicos();
    bool Pronto() const;
    void AbandonoDeRolagens();
    // Applies a class to a level; forcado skips the prerequisite check (answer 225) and
    // reseta erases the feats once the class is in (a class change).
    void AplicaClasse(int nivel, const QString &nome, const QString &pv, bool forcado, bool reseta);
    void SelecionaNivel(int nivel); // the combo moved without running its handler
    QString Celula(int linha, int coluna) const;
    int LinhasNivel() const;
    void ContaPontos();
    // Skills: the grid of the chosen view, the level rows the skill table spans, the
    // character's level, and the table row behind a grid row (-1 for the "add" row).
    void MostraPericias();
    int LinhasPericia() const;
    int NivelPersonagem() const;
    int LinhaTabela(int linhaGrade) const;
    void SelecionaPericia(int linhaGrade, bool adicionando);

    bool m_fechando = false;
    bool m_salvando = false;        // a save is waiting on the server
    bool m_ampliar = false;         // the first layout since showing is still to come
    bool m_classePendente = false;  // ClassPending
    int m_bloqueioAbaixo = -1;      // the lower panel's offset while the panels show
    bool m_definindoPV = false;     // SettingHitPoints
    QString m_dvVisto;              // EdtDV as last logged
    QString m_classeDigitada;       // EdtCLasses as the user last typed it
    QList<qint64> m_elegiveis;
    QString m_pericia;         // the current skill's id
    int m_linhaPericia = -1;   // its table row; -1 while adding
    bool m_adicionando = false; // the "add" row is current: CmbPerícia in use
    // Feats: the browser's filter of the selected slot, and the choice question 228 waits on.
    void MostraEscolhas(const QStringList &itens, const QString &atual);
    QString TipoTalento() const;
    void EscolheTalento(int linha, const QString &id, const QString &nome, const QString &tipo);
    std::optional<QList<qint64>> m_filtroTalentos;
    struct TTalentoPendente {
        int linha = -1;
        QString id, nome, tipo;
    } m_talentoPendente;
};

extern TFrmNiveis *FrmNiveis;

namespace PersonagemUi {

// Fills a combo from a comma list (see PaginaNiveis::ItensCombo); Limpar empties it first.
void CopulaCombo(QComboBox *combo, bool limpar, const QString &lista);

// Row 0 of a page grid drawn as the heading band (ARGB FFDAD6CC, dark text).
void CabecalhoGrade(QTableWidget *grade);

}
