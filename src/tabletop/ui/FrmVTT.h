#pragma once
// The virtual tabletop: one scene on one QGraphicsScene in one QGraphicsView under the
// top bar, the side panels (one at a time), and the wait panel over everything while the
// staged loader builds the board, one stage per tick of TShow.
//
//   TFrmVTT f(std::make_unique<TPecasPendentes>());
//   Sessao().CallingFormName = "FrmINI";
//   f.show();                        // FormShow: stage 0 on the next tick ... 13
//
// The board's state is EstadoQuadro(); scene units are pixels at zoom 100 %, and the
// view's transform is the zoom. Items are found by their element names in Itens().

#include "Elenco.h"
#include "EntradaQuadro.h"
#include "EstadoQuadro.h"
#include "PecasQuadro.h"

#include <QWidget>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QFrame;
class QGraphicsItem;
class QGraphicsRectItem;
class QGraphicsScene;
class QGraphicsView;
class QLabel;
class QPushButton;
class QScrollArea;
class QTableWidget;
class QTimer;
class QToolButton;
class TPainelConfig;

class TFrmVTT : public QWidget, public IQuadroVTT {
public:
    explicit TFrmVTT(std::unique_ptr<IPecasQuadro> pecas, QWidget *parent = nullptr);
    ~TFrmVTT() override;

    // IQuadroVTT: the tracker's reach.
    bool Carregado() const override;
    TTokensVTT &Tokens() override;
    void EnviaCallBack(const QString &para, const QString &comando) override;
    void Posiciona(const QString &chave, const QString &linha, int t) override;
    QString Movimento() const override;

    IPecasQuadro &Pecas() { return *m_pecas; }
    // The board's pointer input: the tool modes the buttons arm, the drags, the zoom steps.
    TEntradaQuadro &Entrada() { return *m_entrada; }
    IQuadroEntrada &LadoEntrada() { return *m_ladoEntrada; }
    // An event's sound: a web address played `repeticoes` times (the player made on the
    // first sound); tests give their own player.
    void TocaSom(const QString &endereco, int repeticoes);
    // The preview's stop: no repeat left, the player silent.
    void ParaSom();
    // The events editor's kind layouts (-1: none): trap, portal or door rows and the DC labels.
    void MostraTipoEvento(int tipo);
    void DefineSom(std::unique_ptr<ISomQuadro> som);
    // A sound the server does not have: traced, and said on the master's log panel.
    void SomFaltando(const QString &endereco);
    TEstadoQuadro &Estado() { return EstadoQuadro(); }
    TIndiceNomes<QGraphicsItem> &Itens() { return m_itens; }
    QGraphicsScene *Cena() const { return m_cena; }
    QGraphicsView *Vista() const { return m_vista; }
    // The map's root item (ImgFundo): every board item is its child.
    QGraphicsRectItem *Fundo() const { return m_fundo; }

    // The loader: the stage TShow runs next (14 once ready), one tick, and the token
    // timer's hand-over to stage 4.
    int Estagio() const { return m_estagio; }
    void TShowTimer();
    void TokensCriados();
    // The loader again from stage 0 on the scene document in memory (another slot chosen),
    // and the whole showing again (the document read anew, then the loader).
    void ReiniciaCarga();
    void Recarrega() { FormShow(); }
    // "Continuar" under manual assembly.
    void BtnContinuaClick();
    // "Fechar o VTT".
    void BtnCloseClick();
    // The loading stopped at a stage that failed: its text on the wait panel.
    bool Falhou() const { return !m_falha.isEmpty(); }

    // Token routines the loader and the dispatchers share; T -1: found by TPINI or GRD.
    int CriaToken(const TNovoToken &n, int T = -1) override;
    void SetTAM(const QString &espaco, const QString &alcance, const QString &tpini, const QString &grd, int t);
    void SetDES(const QString &ter, const QString &esc, const QString &voo, const QString &tp, const QString &tpini,
                const QString &grd, int t);
    void SetStatus(const QString &status, const QString &tpini, const QString &grd, int t);
    void SetPV(const QString &pv, const QString &tpini, const QString &grd, int t);
    // A player's presence on the master's board (status 1 in the program, 2 on the board).
    void SetPLAY(const QString &idPer, const QString &nome, const QString &status);

    // Side panels and tools.
    void PVisivel(QWidget *painel);
    void SetBoardCursor(CarregaCena::TCursorQuadro cursor);
    void GetPlays(const QString &lista);
    void REventosDblClick();
    // The selected token (vTokenSel) and the board's selection list.
    int TokenSelecionado = -1;
    QString Selecao;

    // Parts of the form, named as the design names them.
    QWidget *PBotoes = nullptr;
    QScrollArea *BarraRolagem = nullptr;
    QWidget *PAguarde = nullptr;
    QLabel *lblStatus = nullptr;
    QWidget *LayContinuar = nullptr;
    QPushButton *BtnContinua = nullptr;
    QPushButton *BtnFechaAguarde = nullptr;
    QToolButton *BtnClose = nullptr;
    QWidget *BoxResize = nullptr;
    // The window arrangement (alone on a display, or beside the opener) and the expanded
    // and compact bar; which of BtnExp and BtnRedz shows tells the bar's state.
    QToolButton *BtnResize = nullptr, *BtnExp = nullptr, *BtnRedz = nullptr;
    // The scene choice of the configuration panel, and its closing.
    QWidget *LayCenas = nullptr;
    TPainelConfig *Config = nullptr;
    QPushButton *BtnCancela = nullptr;
    QComboBox *CmbZoom = nullptr;
    QWidget *ListBFim = nullptr;
    QLabel *EdtMov = nullptr;
    QLabel *EdtMov2 = nullptr;
    QLabel *LbTop06 = nullptr;
    // The side panels (each a scroll area), by name.
    QScrollArea *PConfig = nullptr, *PENP = nullptr, *Pluz = nullptr, *PStatus = nullptr, *PAreas = nullptr,
                *PAlcance = nullptr, *PTextos = nullptr, *PPlays = nullptr, *Popup = nullptr, *PToken = nullptr,
                *PGrupo = nullptr, *PCompartilha = nullptr, *PPergunta = nullptr, *PLog = nullptr, *PCtrl = nullptr,
                *PLogFnt = nullptr, *PlogSet = nullptr, *PImput = nullptr;
    QList<QScrollArea *> Paineis() const;
    // The scene editor's layer (PENP's Tag: 0 fog, 1 events, 2 walls, 3 images) and its pieces.
    int CamadaEditor = 0;
    QComboBox *CmbEvenTp = nullptr;
    QTableWidget *GridPlays = nullptr;
    QCheckBox *ChkAllPlay = nullptr;
    QPushButton *BtnPlays = nullptr;
    // A top bar item by its name ("BoxTop01", "BoxClose", ...), its button ("BtnTop01"),
    // glyph ("GTop01") and label ("LbTop01").
    QWidget *ItemBarra(const QString &nome) const;
    QStringList ItensBarra() const;
    // Joins a bar button ("BtnTop18") to `acao` while `dono` (the form when null) lives; a press
    // while another form opens does nothing.
    void LigaBarra(const QString &botao, std::function<void()> acao, const QString &dica = QString(),
                   QObject *dono = nullptr);
    // The top bar's height now: set by the expanded and the compact bar; before either, 32,
    // or 40 when its items pass the form's width.
    int AlturaBarra() const;
    void DefineAlturaBarra(int altura) { m_alturaBarra = altura; }
    // The X of the bar's last item (ListBFim) and its width, as the bar's layout puts them.
    int XFimBarra() const;
    // The common placement below the bar: the bar, the view, the wait panel, the log panels.
    void posicionaPaineis();

    // Timers, named as in the design.
    QTimer *TShow = nullptr;
    QTimer *TResize = nullptr, *TBorda = nullptr, *TPosiciona = nullptr, *TRotaciona = nullptr, *TPlay = nullptr,
           *TTokens = nullptr, *TAjusta = nullptr, *TClick = nullptr;

    // The view draws through OpenGL (Config.ini [Config] VTTOpenGL = "True") when this
    // build and the machine have it; raster otherwise. Answers whether OpenGL is in use.
    bool UsaOpenGL(bool usar);
    bool OpenGL() const { return m_openGL; }

    // Tests: what the alert said last (the message dialog when installed).
    std::function<void(const QString &)> alerta;
    enum class TAviso { Alerta, OK, Erro };
    // A notice over the board, through `alerta` when a test set it.
    void Avisa(const QString &texto, TAviso tipo = TAviso::Alerta);

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;

private:
    void FormCreate();
    void FormShow();
    void FormClose();
    void montaBarra();
    void montaPaineis();
    void montaAguarde();
    QScrollArea *painel(const char *nome, const QString &titulo, QWidget *conteudo = nullptr);
    void fimEstagio(int estagio);
    void falha(int estagio, const QString &motivo);
    void barraSoFechar(bool so);
    bool estagio0();
    bool estagio1();
    bool estagio5();
    bool estagio6();
    bool estagio12();
    bool estagio13();
    int achaToken(const QString &tpini, const QString &grd, int t) const;

    std::unique_ptr<IPecasQuadro> m_pecas;
    std::unique_ptr<IQuadroEntrada> m_ladoEntrada;
    std::unique_ptr<TEntradaQuadro> m_entrada;
    std::unique_ptr<ISomQuadro> m_som;
    QGraphicsScene *m_cena = nullptr;
    QGraphicsView *m_vista = nullptr;
    QGraphicsRectItem *m_fundo = nullptr;
    TIndiceNomes<QGraphicsItem> m_itens;
    QHash<QString, QWidget *> m_barra;
    QHash<QString, QWidget *> m_pecasPainel;
    int m_estagio = 0;
    int m_alturaBarra = 0;
    QString m_falha;
    bool m_vttLido = false;
    bool m_openGL = false;
};

// The one tabletop form of the program, while it exists.
extern TFrmVTT *FrmVTT;
