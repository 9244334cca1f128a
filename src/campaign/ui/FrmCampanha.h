#pragma once
// The game master's campaign form: the summary with the campaign's tools, the settings
// page that edits the campaign config document, the master's notes, the campaign log,
// and the panel that deletes the campaign or hands it to another user.

#include "ArvoreFontes.h"
#include "ConfigControles.h"

#include <QDate>
#include <QWidget>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QSlider;
class QStackedWidget;
class QTableWidget;
class QTimer;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
struct TBanido;
class TTabItens;
class TPainelJogadores;
class TVigia;

class TFrmCampanha : public QWidget {
    Q_OBJECT
public:
    explicit TFrmCampanha(QWidget *parent = nullptr);
    ~TFrmCampanha() override;

    // The dates a new campaign starts on, as its opener passes them.
    void DatasNovas(const QDate &inicio, const QDate &dataCamp);

    void FormShow();
    void TShowTimer();
    void TResizeTimer();
    void Montar();
    QString GetFontes() const;
    void Banir(const QString &id, const QString &tipo, const QString &nome);
    void BtnBaneClick();
    void BtnLiberaClick();
    void Salvar();

    // Change handlers.
    void EdtNomeChange(QObject *sender);
    void ArvoreChangeCheck(QTreeWidgetItem *item);
    void ChkPermitirChange();
    void CmbCenarioChange();
    void CmbRecursoChange();
    void CmbAtrPDJChange();
    void DistibXPChange();
    void DistibXPExit();

    void BtnVoltaClick();
    void BtnConfigClick();
    void BtnTutoriaClick();
    // Shows the tutorial button while an address is configured (on every showing).
    void AtualizaTutorial();
    void BtnInfClick(const QString &topico, const QString &titulo, int tipo);

    // Notes and log.
    void BtnAnotacoesClick();
    void MemoNotasChange();
    void BtnSalvaNotasClick();
    void BtnLogsClick();
    void BtnDelLogClick();
    // Question 35, "Sim".
    void ApagaLogs();

    // Side forms.
    void BtnMonstrosClick();
    void BtnLocaisClick();
    void BtnOrgsClick();
    void BtnQuestClick();
    void BtnCarDefClick();
    void BtnAgendaClick();
    void BtnQuizClick();
    void BtnINIClick();

    // The confirmation panel: deletion, or hand-over to the user named in the warning.
    void BtnExcluirClick();
    void BtnTransfClick(qint64 idUsu, const QString &nome);
    void BtnConfirmaClick();
    void BtnCancelaClick();
    void BtnCloseClick();

    // The settings page as a plain record, and back.
    TControles Controles() const;
    void PoeControles(const TControles &t);
    QList<TBanido> LinhasBanidos() const;
    const TArvoreFontes &Arvore() const { return vArvore; }

    // Where tutorial addresses go; tests replace it.
    static std::function<bool(const QUrl &)> &AbreEndereco();
    static QString EnderecoTutorial();
    // The configured tutorial as a web address; invalid when none is configured or it is
    // no web address. The tutorial buttons show only while there is one.
    static QUrl Tutorial();
    // Opens it; false when it could not be opened.
    static bool AbreTutorial();

    // Components, named as in the form's design.
    QLabel *LbTopo = nullptr;
    QStackedWidget *TabControl1 = nullptr;
    QWidget *TabCampanha = nullptr, *TabConfig = nullptr, *TabLogs = nullptr, *TabNotas = nullptr;
    QFrame *PAguarde = nullptr;
    QLabel *lblStatus = nullptr;
    QPlainTextEdit *MemoInfos = nullptr;
    // The party's items and money, and their repair page.
    QPushButton *BtnItens = nullptr;
    TTabItens *Itens = nullptr;
    QPushButton *BtnConfig = nullptr, *BtnAnotacoes = nullptr, *BtnLogs = nullptr, *BtnMonstros = nullptr,
                *BtnLocais = nullptr, *BtnOrgs = nullptr, *BtnQuest = nullptr, *BtnCarDef = nullptr,
                *BtnAgenda = nullptr, *BtnQuiz = nullptr, *BtnINI = nullptr, *BtnClose = nullptr;
    // Deletion panel.
    QFrame *LayExclui = nullptr;
    QPlainTextEdit *Memo = nullptr;
    QLineEdit *EdtConfirma = nullptr;
    QLabel *LbErroExclui = nullptr;
    QPushButton *BtnConfirma = nullptr, *BtnCancela = nullptr;

    // Settings page.
    QScrollArea *LayScroll = nullptr;
    QWidget *LayFundo = nullptr;
    QLineEdit *EdtNome = nullptr, *EdtDesc = nullptr, *EdtPDJQDT = nullptr, *EdtURL = nullptr, *EdtAtrPDJ = nullptr,
              *EdtRecurso = nullptr;
    QLabel *LbNomeErro = nullptr;
    QComboBox *CmbSistema = nullptr, *CmbCenario = nullptr, *CmbBans = nullptr, *CmbAtrPDJ = nullptr,
              *CmbNEP = nullptr, *CmbDvs = nullptr, *CmbCA = nullptr, *CmbCD = nullptr, *CmbNegativos = nullptr,
              *CmbMorrendo = nullptr, *CmbFracao = nullptr, *CmbNvIni = nullptr, *CmbSecDe = nullptr,
              *CmbSecA = nullptr, *CmbPVenda = nullptr, *CmbRecurso = nullptr, *CmbCaract = nullptr,
              *CmbDefeito = nullptr;
    QCheckBox *ChkPermitir = nullptr, *ChkIdmRac = nullptr, *ChkReduzMargem = nullptr, *ChkInstaKill = nullptr,
              *ChkFail = nullptr, *ChkReduzMulti = nullptr, *ChkVantagem = nullptr, *ChkAturdido = nullptr,
              *ChkMccTam = nullptr, *ChkDnPntEsp = nullptr, *ChkDnMcc = nullptr, *ChkCober = nullptr,
              *ChkRaspao = nullptr, *ChkDnCons = nullptr, *ChkIni = nullptr, *ChkBlocos = nullptr,
              *ChkMundanos = nullptr, *ChkQuebra = nullptr, *ChkCmpDel = nullptr, *ChkCstAll = nullptr,
              *ChkEco = nullptr, *ChkMont = nullptr, *ChkPerdaDV = nullptr, *ChkDefTer = nullptr,
              *ChkCarDefOut = nullptr;
    QTreeWidget *ArvoreW = nullptr;
    QTableWidget *GridBanidos = nullptr;
    QPushButton *BtnBane = nullptr, *BtnLibera = nullptr;
    QPlainTextEdit *MemoRegras = nullptr;
    QWidget *LayValPdJ = nullptr;
    QSlider *DistibXP = nullptr;
    QLabel *LbComb = nullptr, *LbInter = nullptr;
    QDateEdit *DataInicio = nullptr, *DataCamp = nullptr;
    QPushButton *BtnSalvar = nullptr, *BtnExcluir = nullptr, *BtnTutoria = nullptr, *BtnVoltaC = nullptr;
    // Radio groups, ids in the order of TControles.
    QButtonGroup *GrpRacas = nullptr, *GrpNEP = nullptr, *GrpModelo = nullptr, *GrpSucesso = nullptr,
                 *GrpPD = nullptr, *GrpIni = nullptr, *GrpCompra = nullptr, *GrpMapa = nullptr,
                 *GrpLista = nullptr, *GrpRM = nullptr;
    QList<QToolButton *> BotoesInfo;
    // Players and invitations, below the house rules.
    TPainelJogadores *Jogadores = nullptr;
    // Looks again at the players and invitations while the form is open: a player's
    // answer shows without reopening.
    TVigia *VigiaJogadores = nullptr;

    // Log and notes pages.
    QPlainTextEdit *MemoLogs = nullptr, *MemoNotas = nullptr;
    QPushButton *BtnDelLog = nullptr, *BtnSalvaNotas = nullptr;
    QPushButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr;

    QTimer *TShow = nullptr;
    QTimer *TResize = nullptr;

    int TagConfirma() const { return vTagConfirma; }
    qint64 AlvoTransferencia() const { return vAlvoTransf; }

protected:
    void showEvent(QShowEvent *ev) override;
    void resizeEvent(QResizeEvent *ev) override;
    void closeEvent(QCloseEvent *ev) override;
    bool eventFilter(QObject *obj, QEvent *ev) override;

private:
    QWidget *CriaConfig();
    QWidget *CriaCampanha();
    QWidget *CriaTextoPagina(const QString &titulo, QPlainTextEdit *&memo, QPushButton *&acao, const QString &rotulo,
                             QPushButton *&volta, const char *nomeVolta);
    QToolButton *Info(const char *nome, const QString &topico, const QString &titulo, int tipo);
    void LigaMudanca(QObject *w);
    void PintaArvore();
    void RegraGrade();
    void HabilitaSalvar(bool on);
    bool Pronto() const;
    void Falha(const QString &texto);
    bool AbreVizinho(const std::function<void()> &abrir, const QString &oQue);
    void Preenche(const QString &recurso);
    void FormClose();
    void Alerta(const QString &texto);

    TArvoreFontes vArvore;
    bool vAtualizandoArvore = false;
    bool vArvoreMontada = false;
    bool vFechando = false;
    int vTagConfirma = 0;
    qint64 vAlvoTransf = 0;
    QDate vInicioNovo, vDataCampNova;
};

extern TFrmCampanha *FrmCampanha;

namespace CampanhaUi {
// Wires the hub's campaign openers to this form.
void LigarAbridores();
}
