#pragma once
// The player's sheet form: the character's hub once it is open. It shows in stages behind
// a wait panel (TEtapasFicha), carries the character strip with the dice and end-of-turn
// entries, the hit-point strip with the transformations, leads to every other character
// page, recovers a stuck session with "Refresh" and closes the character.
//
//   FabricaPersonagem().Cria(PaginaPer::Ficha);   // FrmFichas, created once and kept
//
// What lies outside it (the page frame, the live-channel dispatcher, the dice form, the
// board, the character window's navigation) is reached through TLigacoesFichas; tests put
// fakes there.

#include "CalculoBase.h"
#include "CanalJogador.h"
#include "EtapasFicha.h"
#include "FimTurno.h"
#include "GuiaPersonagem.h"
#include "JogoJogador.h"
#include "NotasFicha.h"
#include "PontosVidaFicha.h"
#include "Transformacoes.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QScrollArea;
class QTimer;
class TJanelaPaginasFicha;
class TPaginaLeitura;
class TQuadroPaginas;
class QToolButton;

struct TLigacoesFichas {
    // The board form while it exists, as the player's channel drives it; null otherwise.
    std::function<IQuadroJogador *()> Quadro;
    std::function<void(const QString &)> Erro;
    std::function<void(const QString &)> Alerta;
    // Uteis::SendCallBack(tp, dest, campaign, addressee, text); throws when refused.
    std::function<void(const QString &, const QString &, const QString &, const QString &, const QString &)>
        EnviaCallBack;
    // campanha.campanha TURNO of a campaign.
    std::function<QString(qint64 idCmp)> Turno;
    // dados.forma rows of GUIA "Transformação" by name (record text with NOME).
    std::function<QString()> ListaTransformacoes;
    // The transformations' and the end of the turn's neighbours; the form fills in what
    // is its own (size box, redraw, end-of-turn button, messages).
    TServicosTransf transf;
    TServicosTurno turno;
    // The dice form for the player character with this roll-mode word; null until it lands.
    std::function<void(const QString &modo)> Rolagens;
    // The master's close and initiative commands: the dice form and the test form closed
    // where they are open.
    std::function<void()> FechaRolagens;
    std::function<void()> FechaTeste;
    // Opens the poll form on poll idQuiz (a "|QST|" from the master).
    std::function<void(const QString &idQuiz)> Enquete;
    // The page frame (TPrint and the pages); null: the form's own frame.
    IPaginasFicha *paginas = nullptr;
    // TFrmCamPer.CalculoBase (TPrint's Tag -1).
    std::function<void()> CalculoBase;
    // The character's ammunition rows for the front page (ITEM, ATUAL; at most four).
    std::function<QString(qint64 idPer)> Municao;
    // The live-channel dispatcher (Retorno), run on each poll; null until it lands.
    std::function<void()> Retorno;
    // A strip entry (Guia::Entrada) pressed here: the character window's own handler with
    // this form as the page left behind.
    std::function<void(int entrada, QWidget *origem)> Navega;
    // The rules reference browser shown; false when this version has none.
    std::function<bool()> Descricao;
    // The hub's administrator character-id field (the master's own copy of a sheet).
    std::function<QString()> CampoAdm;
    // The character window's close: the relay withdrawn in a copy started for one
    // character (which ends the program), else the hub shown again and the character
    // cleared.
    std::function<void()> FechaPersonagem;
    // The board form when it exists, closed; the hub's list refilled.
    std::function<void()> FechaQuadro;
    std::function<void()> ListaCP;
    // The full recalculation (TFrmCamPer.CalculoAtivos), for the master leaving a sheet
    // with changes pending.
    std::function<void()> CalculoAtivos;
    // The spells form rebuilds its lists at its next show.
    std::function<void()> ReconstroiMagias;

    // The hit points' neighbours: the stabilisation test (null until the test form lands),
    // the token's bar on this copy's board ("atual/máximo", owner key; null until the
    // board lands), the death routine (TFrmCamPer.Morte; false when it did not run).
    std::function<void()> TesteEstabilizar;
    std::function<void(const QString &pv, const QString &chave)> TokenPV;
    std::function<bool()> Morte;
    // The spells form's daily counters ("n|...|", "" without the form) and their reset.
    std::function<QString()> ContadoresMagias;
    std::function<void()> ZeraContadoresMagias;
    // The notes: NOTAS of a character read and written (a refusal throws); the campaign's
    // player characters as record text with ID and NOME; a confirmation; the clipboard.
    std::function<QString(const QString &idPer)> LeNotas;
    std::function<void(const QString &idPer, const QString &texto)> GravaNotas;
    std::function<QString(const QString &idCmp)> Personagens;
    std::function<void(const QString &)> OK;
    std::function<void(const QString &)> Copia;
    // The live session: a link the player agreed to opened by the desktop, a second copy of
    // the program started with these arguments, logins.usuario AUTO read and written.
    std::function<void(const QString &link)> AbreLink;
    // The master's link to be opened in the program: the page viewer, full screen, its
    // first tab titled with the link's title.
    std::function<void(const QString &titulo, const QString &link)> Web;
    std::function<void(const QStringList &argumentos)> IniciaProcesso;
    std::function<QString()> LeAuto;
    std::function<void(const QString &valor)> GravaAuto;
    // The test form with the master's request kept in vCallDano: title, prompt, bonus and
    // difficulty; false when nothing opened.
    std::function<bool(const QString &titulo, const QString &memo, int bonus, int cd)> Teste;
    // The dice, test and damage forms for an attack, spell, action or cure aimed at the
    // character (null until they land).
    TFormulariosJogo jogo;
};

class TFrmFichas : public QWidget,
                   public IJanelaFicha,
                   public IPaginasFicha,
                   public IRetornoFicha,
                   public IFichaPV,
                   public IImagensFicha {
public:
    explicit TFrmFichas(QWidget *parent = nullptr);
    ~TFrmFichas() override;

    static TLigacoesFichas &Ligacoes();
    static TLigacoesFichas LigacoesPadrao();
    // The hit points' and the notes' part of the defaults (FrmFichasPV.cpp).
    static void PadraoPV(TLigacoesFichas &d);
    // The live session's part of the defaults (FrmFichasCanal.cpp).
    static void PadraoCanal(TLigacoesFichas &d);

    TEtapasFicha &Etapas() { return *m_etapas; }
    IPaginasFicha &Paginas();
    IRetornoFicha &Retornos() { return *this; }
    // The live-channel dispatcher this form's poller runs.
    TCanalJogador &Canal() { return *m_canal; }
    // The game commands the dispatcher hands on, with the neighbours they reach.
    TJogoJogador &Jogo() { return *m_jogo; }

    // Handlers.
    void BtnContinuaClick();
    void BtnExpClick();
    void BtnRedzClick();
    void BtnTPERClick() { Navega(Guia::TPER); }
    void BtnTNIVClick() { Navega(Guia::TNIV); }
    void BtnTITMClick() { Navega(Guia::TITM); }
    void BtnTESPClick() { Navega(Guia::TESP); }
    void BtnTATQClick() { Navega(Guia::TATQ); }
    void BtnTFICClick() { Navega(Guia::TFIC); }
    void BtnTFRMClick() { Navega(Guia::TFRM); }
    void BtnTPETClick() { Navega(Guia::TPET); }
    void BtnTACTClick() { Navega(Guia::TACT); }
    void BtnTMAGClick() { Navega(Guia::TMAG); }
    void BtnVTTClick() { Navega(Guia::VTT); }
    void BtnTCMPClick() { Navega(Guia::TCMP); }
    void BtnDescClick();
    void BtnFrenteClick();
    void BtnVersoClick();
    void BtnDetalheClick();
    void BtnImprimirClick();
    void BtnRolaClick();
    void BtnFinalizaClick();
    void BtnRefreshClick();
    void BtnCloseClick();
    void CmbTransfChange();

    // Hit points (FrmFichasPV.cpp).
    void SetaPV(int tp, const QString &dan, const QString &atu) override;
    void MostraPV(const QString &texto) override;
    TPontosVidaFicha &PontosVida() { return *m_pv; }
    // The master's "|PV|" order for the character itself.
    void PVMestre(const QString &comando, const QString &valor);
    void NovoDia(int dias);
    void EdtPVKeyDown(int key);
    void BtnPVClick();
    // The notes panel and its messages.
    void BtnAnotaClick();
    void MemoAnotaChange();
    void MemoAnotaValidate();
    void BtnNotasClick();
    void BtnFechaNotaClick();
    void CmbSendToClick();
    void BtnSendToClick();
    // The recipients listed, by id ("0" the master).
    const QList<TDestinatario> &Destinatarios() const { return m_destinatarios; }

    // IJanelaFicha
    void Status(const QString &texto) override;
    void Cobre() override;
    void Exibe() override;
    void MontaTransformacoes() override;
    void MostraFinaliza(bool mostra) override;
    void HabilitaRegras(bool habilita) override;
    void DimensionaQuebra() override;
    void Reduzido() override { BtnRedzClick(); }
    void IniciaResize() override;
    void Continuar(int tag) override;
    void Erro(const QString &mensagem) override;

    // IImagensFicha: the damage glyphs ImgArd, ImgEsc and ImgArm of the hit-point strip.
    void SetImagem(ImagemDano imagem, int largura, int indice) override;

    // IRetornoFicha: TRetorno, each tick one dispatch and back to 500 ms.
    void Inicia(int intervalo) override;
    void Para() override;
    void Zera() override;
    void Retorno() override;

    // IPaginasFicha: the form's page frame.
    TQuadroPaginas &Quadro() { return *m_quadro; }
    void Imprime(std::optional<int> tag = std::nullopt) override;
    void ParaImprime() override;
    void Retoma(int tag) override;
    void Detalhe() override;

    // Components.
    TGuiaPersonagem *LayGuia = nullptr;
    QScrollArea *ListBox1 = nullptr;
    QWidget *ListBFim = nullptr;
    QToolButton *BtnClose = nullptr, *BtnExp = nullptr, *BtnRedz = nullptr;
    QToolButton *BtnRola = nullptr, *BtnFinaliza = nullptr, *BtnVTT = nullptr, *BtnTCMP = nullptr;
    QWidget *BoxTop11 = nullptr, *BoxTop12 = nullptr, *BoxTop15 = nullptr;
    QWidget *LayPV = nullptr;
    QScrollArea *ListBoxFicha = nullptr;
    QWidget *ListBoxItem1 = nullptr, *LBTransf = nullptr, *LayTAM = nullptr, *LBQuebra = nullptr;
    QWidget *BoxMid03 = nullptr, *BoxMid04 = nullptr, *ListPFim = nullptr;
    QFrame *Rectangle01 = nullptr, *Rectangle02 = nullptr, *Rectangle03 = nullptr;
    QToolButton *BtnPV = nullptr, *BtnAnota = nullptr, *BtnRefresh = nullptr;
    QLineEdit *EdtPV = nullptr;
    QComboBox *CmbTransf = nullptr, *CmbTAM = nullptr;
    QLabel *ImgArd = nullptr, *ImgEsc = nullptr, *ImgArm = nullptr;
    TPaginaLeitura *WBPersona = nullptr;
    QWidget *LayBot = nullptr;
    QToolButton *BtnFrente = nullptr, *BtnVerso = nullptr, *BtnDetalhe = nullptr, *BtnImprimir = nullptr;
    QWidget *LaySalvAnota = nullptr;
    QPlainTextEdit *MemoAnota = nullptr;
    QWidget *LayNotas = nullptr;
    QToolButton *BtnNotas = nullptr, *BtnFechaNota = nullptr, *BtnSendTo = nullptr;
    QComboBox *CmbSendTo = nullptr;
    QFrame *PAguarde = nullptr;
    QLabel *ImgAguarde = nullptr, *lblStatus = nullptr;
    QWidget *LayContinuar = nullptr;
    QToolButton *BtnContinua = nullptr;
    int TagContinuar = 0;
    QTimer *TShow = nullptr, *TResize = nullptr, *TRetorno = nullptr, *TAcoes = nullptr, *TPrint = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void FormShow();
    void TResizeTimer();
    void TAcoesTimer();
    void TRetornoTimer();
    void Navega(int entrada);
    void Layout(bool expandido);
    void EscondeNotas();
    void CriaFaixaPV();
    void CriaAguarde();
    void CriaNotas();
    TServicosPV ServicosPV();
    void LigaCanal();
    // The other players' messages, in a window that never takes the focus.
    void MostraMensagensJogadores();
    QWidget *FrmMensagens = nullptr;
    QPlainTextEdit *MemoMensagens = nullptr;

    std::unique_ptr<TEtapasFicha> m_etapas;
    std::unique_ptr<TTransformacoes> m_transf;
    std::unique_ptr<TPontosVidaFicha> m_pv;
    std::unique_ptr<TCanalJogador> m_canal;
    std::unique_ptr<TJogoJogador> m_jogo;
    TVizinhosJogoJogador VizinhosJogo();
    QList<TDestinatario> m_destinatarios;
    std::unique_ptr<TJanelaPaginasFicha> m_janelaPaginas;
    TQuadroPaginas *m_quadro = nullptr;
    bool m_fechando = false;
};

extern TFrmFichas *FrmFichas;
