#pragma once
// The game master's combat tracker: the initiative grid in the middle, three toolbar
// rows above it, the roster lists that feed the grid and the removal of combatants. One
// per program (FrmINI); the campaign form shows it and it shows the campaign form again
// when it closes, with the combat kept on the server.

#include "CanalMestre.h"
#include "Elenco.h"
#include "EnvioJogadores.h"
#include "GradeIniciativa.h"
#include "JogoMestre.h"
#include "NotasMestre.h"
#include "PVCombatente.h"
#include "SelecaoGrade.h"
#include "Turnos.h"

#include <QWidget>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class TPaginaLeitura;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QTableView;
class QTableWidget;
class QTimer;
class QToolButton;

class TFrmINI : public QWidget {
    Q_OBJECT
public:
    explicit TFrmINI(QWidget *parent = nullptr);
    ~TFrmINI() override;

    TGradeIniciativa grade;
    // The roster builders over the grid.
    TElenco elenco;
    // The turn engine over the grid.
    TTurnos turnos;
    // The master's live-channel dispatcher over the grid.
    std::unique_ptr<TCanalMestre> canal;
    // The combatants' hit points and the game commands on them.
    TPVCombatente pv{grade};
    TJogoMestre jogo{grade, pv};

    void FormCreate();
    void FormShow();
    void TShowTimer();
    void TResizeTimer();
    void TRetornoTimer();
    // One poll of the master's live channel and the handling of what it brings.
    void Retorno();
    // The players' messages window: a list beside the tracker, never modal, that the
    // master marks read; it shows itself when a message comes.
    void MostraMensagensJogadores();
    void BtnMensagensLidasClick();
    QWidget *FrmMensagens = nullptr;
    QPlainTextEdit *MemoMensagens = nullptr;
    QPushButton *BtnMensagensLidas = nullptr;
    void FormClose();

    void BtnExpClick();
    void BtnRedzClick();
    void BtnPDJClick();
    void BtnAliadosClick();
    void BtnPDMClick();
    void RbALLChange();
    void GridPDMCellClick();
    // The builders of the roster list's current row.
    void AddPDJ();
    void AddAliado();
    void AddCria();
    // The warband panel.
    void BtnSalvaBanClick();
    void BtnCancBanClick();
    void BtnInfBanClick();
    void BtnDelAliClick();
    // Answer 51: the ally key the question was about.
    void ExcluiAliado(const QString &chave);
    void BtnDelClick();
    // Answer 190: the owner key of the combatant the question was about.
    void RemoverCriatura(const QString &chave);
    void BtnCloseClick();

    void BtnCRIClick();
    void BtnFimClick();
    void BtnFinalClick();
    void BtnVTTClick();
    void BtnAcoesClick();
    void BtnMagiaClick();
    void BtnBonusClick();
    void BtnRolaClick();
    void BtnINIClick();
    // The turn engine's other buttons and the round typed into the title line.
    void BtnFrcTurClick();
    void BtnLimpaClick();
    void BtnDiaClick();
    void LabTopoClick();
    void EdtTurnoExit();
    void EdtTurnoKeyUp(int tecla);
    void EdtTurnoValidate();

    // The selected combatant: its stat block (ver: also the stat-block layout), a click on
    // a grid cell, answer 206 (the row key the side question was about) and the people
    // of the campaign for the notes panel's list and the players' boxes.
    void GridClick(bool ver);
    void GridCellClick(int coluna, int linha);
    void MudaLado(const QString &chave);
    void ListarNPCs();

    // One hit-point step of a row (TP 1 turn start, 2 and 3 the answers to question 203,
    // 4 the dying step); the master's edit of a grid cell.
    void SetaPV(int tp, int linha);
    void GridEditingDone(int coluna, int linha);
    // The notes and logs panel: the master's notes, the turn log as he sees it and the
    // sheet log; question 208 (closing unsaved notes: FechaLog) and 209 (clearing a log:
    // DeletarLog with the column asked about).
    void BtnNotasClick();
    void BtnLogsClick();
    void BtnLogPerClick();
    void MemoLogsChange();
    void MemoLogsClick();
    void MemoLogsExit();
    void BtnSalvaNotasClick();
    void BtnFechaLogClick();
    void FechaLog(bool salvar);
    void BtnDelLogClick();
    void DeletarLog(const QString &coluna);
    void BtnVozClick();
    // What the master sends to the players: the memo's selection as a message or a note,
    // the shown combatant's picture and appearance; the picture switch and the naming of
    // enemies.
    void BtnSendToClick();
    void BtnNotaClick();
    void BtnSendApClick();
    void BtnSendImgClick();
    void ChkImgsChange();
    void RbLstNmChange();

    // The names panel over the notes: draws a name and a nickname, writes the person into
    // the notes at the remembered caret and records it in the master document.
    void BtnNmNPCClick();
    void BtnCloseNmClick();
    void CmbCargoChange();
    void BtnNmSortClick();
    void BtnApelidoClick();
    void BtnNmAnotaClick();
    void BtnNpcAnotaClick();
    // The master's openers, the communication refresh, the moon panel's close, the shown
    // combatant's sheet, the turn countdown and the hand-over of a character.
    void BtnLocaisClick();
    void BtnQuestClick();
    void BtnLinkClick();
    void BtnDescClick();
    void BtnQuizClick();
    void BtnRefreshClick();
    void BtnLuaClick();
    void BtnFichaClick();
    void BtnTrurosClick();
    void EdtTurKeyDown(int tecla);
    void CmbControlClick();
    void BtnControlClick();

    // The roll-mode word BtnRola hands to the dice form.
    QString ModoRolagem() const;
    // Layout arithmetic: the name column for a grid width, a toolbar button for the first
    // row's width.
    static int LarguraNome(int larguraGrade);
    static int LarguraBotao(int larguraLista);

    // Components, named as in the form's design.
    QWidget *Lay01Topo = nullptr;
    QLabel *LabTopo = nullptr, *LbEditavel = nullptr, *LbTurno = nullptr;
    QLabel *LbTurNota = nullptr;
    QLineEdit *EdtTurno = nullptr;
    QWidget *Layout1 = nullptr, *LayGuia = nullptr, *LayGuia2 = nullptr, *LayGuia3 = nullptr;
    QWidget *ListBox1 = nullptr, *ListBox2 = nullptr, *ListBox3 = nullptr;
    QWidget *ListBFim = nullptr, *BoxEspaco = nullptr;
    QToolButton *BtnClose = nullptr, *BtnPDJ = nullptr, *BtnAliados = nullptr, *BtnDelAli = nullptr,
                *BtnPDM = nullptr, *BtnCRI = nullptr, *BtnDel = nullptr, *BtnLimpa = nullptr, *BtnFim = nullptr,
                *BtnFinal = nullptr, *BtnVTT = nullptr, *BtnExp = nullptr, *BtnRedz = nullptr, *BtnINI = nullptr,
                *BtnFrcTur = nullptr, *BtnAcoes = nullptr, *BtnMagia = nullptr, *BtnBonus = nullptr,
                *BtnRola = nullptr, *BtnDia = nullptr, *BtnRefresh = nullptr, *BtnNotas = nullptr,
                *BtnLogs = nullptr, *BtnLogPer = nullptr, *BtnLocais = nullptr, *BtnQuest = nullptr,
                *BtnLink = nullptr, *BtnDesc = nullptr, *BtnQuiz = nullptr, *BtnTruros = nullptr;
    QLabel *LbTop10 = nullptr;
    QRadioButton *RbLstNm = nullptr, *RbLstPDM = nullptr;
    QLineEdit *EdtTur = nullptr;
    QScrollArea *ScrollBox2 = nullptr;
    QWidget *LayGeral = nullptr, *LayGridPDM = nullptr, *LayOpcCri = nullptr, *LayLogs = nullptr,
            *LayResumo = nullptr, *LayNotas = nullptr, *PNome = nullptr, *pBando = nullptr, *LayBtnLogs = nullptr;
    QRadioButton *RbALL = nullptr, *RbPDM = nullptr, *RbCRI = nullptr, *RbTRP = nullptr;
    QCheckBox *ChkBando = nullptr, *ChkNewInst = nullptr;
    QLineEdit *EdtQTD = nullptr;
    QToolButton *BtnInfBando = nullptr, *BtnInfBan = nullptr;
    // Warband panel fields.
    QLabel *LbGrupo = nullptr;
    QLineEdit *BanCA = nullptr, *BanFort = nullptr, *BanRef = nullptr, *BanVon = nullptr, *BanPV = nullptr,
              *BanRD = nullptr, *BanRM = nullptr;
    QCheckBox *BanSupRD = nullptr;
    QPushButton *BtnSalvaBan = nullptr, *BtnCancBan = nullptr;
    QTableWidget *GridPDM = nullptr;
    QTableView *Grid = nullptr;
    QTimer *TShow = nullptr, *TRetorno = nullptr, *TResize = nullptr;
    // Rebuilds the stat block shown after its combatant's row changed.
    QTimer *TBloco = nullptr;
    void AtualizaBloco();
    // An effect of a combatant switched on or off: its target-list row (and its page, when
    // shown) follow once the service's call is over, an expiry's deletions included.
    void EfeitoMudou(const QString &dono);
    QTimer *TEfeitos = nullptr;
    QStringList vDonosEfeito;
    void AtualizaEfeitos();
    // The stat block and its picture switch.
    TPaginaLeitura *WBMonstro = nullptr;
    // The moon row above the page, shown with a weather page: the phase picture and line.
    QWidget *LayLua = nullptr;
    QLabel *ImgLuas = nullptr, *LbLua = nullptr;
    // A weather page in the stat block's place, with the moon of its day (phase day 0-29).
    void MostraClima(const QString &html, int faseLua, const QString &linhaLua);
    QCheckBox *ChkImgs = nullptr;
    // The people of the campaign and the players' boxes, placed by the notes panel.
    QTableWidget *GridNPCs = nullptr;
    QComboBox *CmbSendTo = nullptr, *CmbImgs = nullptr, *CmbControl = nullptr;

    // The notes and logs panel.
    QWidget *Layout9 = nullptr, *LaybtnNotas = nullptr, *LayVoz = nullptr, *LayImgs = nullptr;
    QToolButton *BtnFechaLog = nullptr, *BtnDelLog = nullptr;
    QLabel *LbTitulo = nullptr, *LayNCar = nullptr;
    QPlainTextEdit *MemoLogs = nullptr;
    QPushButton *BtnSalvaNotas = nullptr, *BtnVoz = nullptr, *BtnNmNPC = nullptr, *BtnSendTo = nullptr,
                *BtnNota = nullptr, *BtnSendImg = nullptr, *BtnSendAp = nullptr;
    // MemoLogs' caret at its last click and when it last lost the focus (names go there).
    int MemoLogsTag = 0;

    // The names panel (PNome).
    QComboBox *CmbNmRac = nullptr, *CmbNmNac = nullptr, *CmbCargo = nullptr;
    QRadioButton *RbNmFem = nullptr, *RbNmMas = nullptr;
    QCheckBox *ChkSobNm = nullptr, *ChkSig = nullptr;
    QLineEdit *EdtNmSig = nullptr, *EdtCargo = nullptr, *EdtNome = nullptr, *EdtApelido = nullptr;
    QLabel *LbSig = nullptr;
    QToolButton *BtnCloseNm = nullptr, *BtnNmSort = nullptr, *BtnApelido = nullptr;
    QPushButton *BtnNmAnota = nullptr, *BtnNpcAnota = nullptr;
    // The stat block's sheet and hand-over buttons, and the moon panel's close.
    QPushButton *BtnFicha = nullptr, *BtnControl = nullptr;
    QToolButton *BtnLua = nullptr;

    // The toolbar items ("BoxTop" + n) and their caption labels ("LbTop" + n).
    QList<QFrame *> Caixas;
    QList<QLabel *> Rotulos;

protected:
    void showEvent(QShowEvent *ev) override;
    void closeEvent(QCloseEvent *ev) override;
    void resizeEvent(QResizeEvent *ev) override;
    bool eventFilter(QObject *obj, QEvent *ev) override;

private:
    QToolButton *botao(QWidget *lista, const char *nome, int numero, const QString &titulo, const QString &dica,
                       int icone);
    void posiciona();
    void alturasGuia();
    // The countdown field sized for its hint and three digits in the theme's font.
    void larguraTurnos();
    void preparaLista();
    void linhaLista(const QStringList &celulas);
    void adiaRetorno();
    bool abre(const std::function<void()> &abrir, const QString &oQue);
    void mostraCombate(bool emCurso);
    void aplicaColunas();
    void alerta(const QString &texto);
    void criaPainelBando();
    void mostraBando(bool mostrar);
    QStringList linhaRoster() const;
    bool emCurso() const;
    void erro(const QString &texto);
    void ligaTurnos();
    void ligaCanal();
    void ligaPV();
    void criaPainelNome();
    void criaFerramentas();
    void insereNasNotas(const QString &linha);

    bool vExpandido = true;
    // The widget the open warband panel took its height from, and that height.
    QPair<QWidget *, int> vAlturaCedida;
    // A close whose save failed keeps the grid: the next opening shows it as it was
    // instead of the stored combat, and the next close saves it again.
    bool vNaoGravado = false;
    // The key of the combatant whose stat block is shown (a re-sort does not change it).
    QString vChaveBloco;
    // A selection is reading its combatant: the timed rebuilds wait for it to end.
    bool vSelecionando = false;
    void criaBloco();
    void layoutBloco();
    // The notes and logs panel.
    void criaPainelLogs();
    void layoutLogs();
    void abrePainel(const QString &titulo);
    void abreLog(NotasMestre::TVista vista);
    void mostraTexto(const QString &texto, bool editavel);
    bool salvaNotas();
    QString selecaoLogs() const;
    void preencheJogadores(const TPessoas &p);
    bool listaImagens();
    std::optional<TDestino> destino(QComboBox *cmb) const;
    void semDestino(QComboBox *cmb);
    int linhaBloco() const;
    // The people list is built at the first opening of the notes after each showing.
    bool vPessoasListadas = false;
};

extern TFrmINI *FrmINI;

namespace CombateUi {
// Wires the campaign form's tracker button and its poll stop to the one FrmINI, and the
// tracker's way back to the campaign form.
void LigarAbridores(std::function<void()> mostrarCampanha);
// Deletes the one FrmINI (the end of the program and tests).
void Destruir();
}
