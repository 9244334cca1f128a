/*
 * Runs the window for one open character: a strip of page buttons, a wait panel that covers it
 * during assembly, and a footer to reset, delete, clear or transfer. Showing it starts a timer
 * whose tick hands control to the assembly stages, which report back through methods such as
 * Status and Falha. Most page buttons pass through Entrada, which needs Sessao().FormReady to be
 * true and then lowers it, so a second click opens nothing. Hub, messages, page factory and
 * recalculation are reached through the replaceable Ligacoes() table. Leaving goes through
 * BtnCloseClick or straight to closeEvent, and both stop the stages.
 */
#include "FrmCamPer.h"

#include "AberturaDescricao.h"
#include "AcoesPersonagem.h"
#include "CalculoAtivos.h"
#include "Aparencia.h"
#include "Campanha.h"
#include "Comando.h"
#include "Conexao.h"
#include "Consulta.h"
#include "EstadoPersonagem.h"
#include "FabricaPersonagem.h"
#include "FrmInter.h"
#include "HubListas.h"
#include "Guia.h"
#include "Janelas.h"
#include "Mensagem.h"
#include "MortePersonagem.h"
#include "RespostasPersonagem.h"
#include "ServicoAcoes.h"
#include "Sessao.h"
#include "Stores.h"
#include "Temas.h"
#include "Tags.h"
#include "Trace.h"
#include "Vizinhos.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

// The current character window, or null. AbrirPersonagem replaces it, and the destructor clears it
// when it still points to the window being destroyed.
TFrmCamPer *FrmCamPer = nullptr;

namespace PersonagemUi {

const std::array<TEntradaGuia, 13> &EntradasGuia()
{
    // The row order is shared with the Entrada enum and with the two tables of click handlers, in
    // the constructor and in Navega. Row 5 is BtnTFIC, TFIC is 5 and slot 5 holds BtnTFICClick, so
    // a row moved or added here has to be moved or added in all of them.
    static const std::array<TEntradaGuia, 13> e{{
        {"BtnTPER", "Características do Personagem", "Características do Personagem", 25},
        {"BtnTNIV", "Experiência     e Níveis", "Experiência e Níveis", 24},
        {"BtnTITM", "Itens e Recursos", "Itens e Recursos", 28},
        {"BtnTESP", "Espaços no Corpo", "Espaços no Corpo", 13},
        {"BtnTATQ", "Ataques do Personagem", "Ataques do Personagem", 4},
        {"BtnTFIC", "Ficha do Personagem", "Ficha do Personagem", 17},
        {"BtnTFRM", "Alterações e Formas", "Alterações e Formas", 18},
        {"BtnTPET", "Animais e Companheiro", "Animais e Companheiros", 16},
        {"BtnTACT", "Ações Especiais", "Ações Especiais", 0},
        {"BtnTMAG", "Magias e Similares", "Magias e Similares", 19},
        {"BtnVTT", "Tabuleiro Virtual", "Tabuleiro Virtual", 33},
        {"BtnTCMP", "Regras da Campanha", "Regras de Campanha", 5},
        {"BtnDesc", "Informações    e Descrições", "Informações    e Descrições", 20},
    }};
    return e;
}

QString NomePagina(PaginaPer pagina)
{
    // There is no default label, so a compiler can warn about an enumerator left out. A value
    // outside the list falls through to the empty string.
    switch (pagina) {
    case PaginaPer::Acoes: return QStringLiteral("A página de ações especiais");
    case PaginaPer::Magias: return QStringLiteral("A página de magias");
    case PaginaPer::Niveis: return QStringLiteral("A página de experiência e níveis");
    case PaginaPer::Itens: return QStringLiteral("A página de itens");
    case PaginaPer::Aliados: return QStringLiteral("A página de animais e companheiros");
    case PaginaPer::Ficha: return QStringLiteral("A ficha do personagem");
    case PaginaPer::Formas: return QStringLiteral("A página de alterações e formas");
    case PaginaPer::Persona: return QStringLiteral("A página de características do personagem");
    case PaginaPer::VTT: return QStringLiteral("O tabuleiro virtual");
    case PaginaPer::Descricao: return QStringLiteral("O livro de descrições");
    }
    return QString();
}

namespace {

// Dims a widget while a mouse button is held on it and restores it on release, working as an event
// filter so that the button class itself needs no change.
class TToque : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *alvo, QEvent *ev) override
    {
        auto *w = qobject_cast<QWidget *>(alvo);
        if (w && (ev->type() == QEvent::MouseButtonPress || ev->type() == QEvent::MouseButtonRelease)) {
            const bool pressionado = ev->type() == QEvent::MouseButtonPress;
            // The effect made on the first press is found again here and reused. Setting a new one
            // each time would make Qt delete the previous effect, since a widget owns exactly one.
            auto *efeito = qobject_cast<QGraphicsOpacityEffect *>(w->graphicsEffect());
            if (!efeito) {
                efeito = new QGraphicsOpacityEffect(w);
                w->setGraphicsEffect(efeito);
            }
            efeito->setOpacity(pressionado ? 0.5 : 1.0);
            // The leather fills belong to Medieval; Outline keeps to its own colours.
            if (Sessao().vTema == Temas::Medieval)
                w->setStyleSheet(QStringLiteral("background: %1;")
                                     .arg(pressionado ? QStringLiteral("#D99C40") : QStringLiteral("#D99C6F")));
        }
        // Returning false lets the event go on to the button; swallowing it here would stop the
        // click from happening.
        return false;
    }
};

}

void RetornoToque(QWidget *botao)
{
    // The filter is a child of the button, so the two are destroyed together and nobody has to
    // keep the pointer.
    botao->installEventFilter(new TToque(botao));
}

// Retires the current window, hides the character's pages and opens a fresh window. The virtual
// board and the description book are not in the list of pages hidden here.
void AbrirPersonagem()
{
    if (FrmCamPer) {
        TFrmCamPer *antigo = FrmCamPer;
        // Cleared before the old window is dismantled, so that code looking at the global
        // meanwhile finds no window rather than one on its way out.
        FrmCamPer = nullptr;
        // A hidden window's assembly would go on ticking beside the new one.
        antigo->TShow->stop();
        // The window is hidden, not closed, so closeEvent does not run and the hub is not brought
        // up between the two characters. The stages therefore have to be stopped by hand here.
        antigo->Etapas().Para();
        antigo->hide();
        // Deletion waits for the event loop, so a handler of the old window that is still on the
        // call stack can finish first.
        antigo->deleteLater();
    }
    // The pages live on from one character to the next: any left on screen still shows the
    // character before, under the next one's name, until its own page is opened again.
    if (IFabricaFichas *f = TFrmCamPer::Ligacoes().fabrica)
        for (PaginaPer p : {PaginaPer::Acoes, PaginaPer::Magias, PaginaPer::Niveis, PaginaPer::Itens,
                            PaginaPer::Aliados, PaginaPer::Ficha, PaginaPer::Formas, PaginaPer::Persona})
            if (f->Existe(p))
                if (QWidget *w = f->Formulario(p))
                    w->hide();
    FrmCamPer = new TFrmCamPer;
    // Keeps the page buttons from acting until the new character's assembly has run.
    Sessao().FormReady = false;
    Shell::MostrarFormulario(FrmCamPer);
}

}

namespace {

// Positions in BtnTop. The enum is unscoped so that its names can be used directly as array
// indexes, as in BtnTop[TFIC].
enum Entrada { TPER, TNIV, TITM, TESP, TATQ, TFIC, TFRM, TPET, TACT, TMAG, VTT, TCMP, Desc };

const QString kVTTFechado =
    QStringLiteral("O VTT não está Liberado pelo Mestre!\nO Mestre deverá convidar quando estiver pronto.");

}

TLigacoesCamPer &TFrmCamPer::Ligacoes()
{
    // Built on the first call and returned by reference, so a replaced entry takes effect the next
    // time it is used. The factory and Servicos are the exceptions: a window takes them in its
    // constructor, so changing them later does not reach a window already built.
    static TLigacoesCamPer l = LigacoesPadrao();
    return l;
}

namespace {

// The engine's whole recalculation, with the levels form when the factory has one.
class TCalculoPadrao : public ICalculoAtivos {
public:
    void CalculoAtivos() override
    {
        TServicosAtivos s = ::CalculoAtivos::ServicosPadrao();
        // The factory is looked up on each run instead of being stored, so a factory put into the
        // table later is used too. Without one, the levels service keeps what ServicosPadrao gave
        // it.
        if (IFabricaFichas *f = TFrmCamPer::Ligacoes().fabrica)
            s.niveis = f->Niveis();
        ::CalculoAtivos::Calcular(s);
    }
};

}

// The defaults that join this window to the rest of the program. The lambdas test FrmInter and
// Mensagem when they are called, not when the table is built, so the table may be made before
// those forms exist; a call that finds no form does nothing.
TLigacoesCamPer TFrmCamPer::LigacoesPadrao()
{
    TLigacoesCamPer d;
    // Static because the table holds a bare pointer to it, which has to stay valid after this
    // function returns.
    static TCalculoPadrao calculo;
    d.calculo = &calculo;
    d.fabrica = &FabricaPersonagem();
    d.MostrarHub = [] {
        if (FrmInter)
            FrmInter->Reaparece();
    };
    d.FecharHub = [] {
        if (FrmInter)
            FrmInter->BtnCloseClick();
    };
    // Gives an empty string when the hub or its field is missing, which HubNoAdm then counts as no
    // match.
    d.CampoAdm = [] { return FrmInter && FrmInter->EdtID_Per ? FrmInter->EdtID_Per->text() : QString(); };
    d.Alerta = [](const QString &t) {
        if (Mensagem)
            Mensagem->Alerta(t);
    };
    d.Erro = [](const QString &t) {
        if (Mensagem)
            Mensagem->Erro(t);
    };
    d.EnviaCallBack = [](const QString &tp, const QString &dest, const QString &grp, const QString &idDest,
                         const QString &texto) { Uteis::SendCallBack(tp, dest, grp, idDest, texto); };
    d.VTTAberto = [] {
        // LerVTT runs before the key is read, so the answer comes from the document as it stands
        // after that call and not from an earlier click. BtnVTTClick accepts only the text "True".
        Uteis::LerVTT();
        return Uteis::MemIniOp(Uteis::Doc::Vtt, QStringLiteral("L"), QStringLiteral("Geral"),
                               QStringLiteral("Open"));
    };
    d.Servicos = [](IFormMontagem *form, IFormulariosMontagem *f) {
        return EtapasMontagem::ServicosPadrao(form, f);
    };
    d.OK = [](const QString &t) {
        if (Mensagem)
            Mensagem->OK(t);
    };
    d.Pergunta = [](const QString &t, int numero, int tag) {
        if (Mensagem) {
            // The tag is set before the question goes up, so it is already in place whenever the
            // answer arrives.
            Mensagem->Tag = tag;
            Mensagem->Pergunta(t, QStringLiteral("Sim"), QString(), QStringLiteral("Não"), numero);
        }
    };
    d.AposApagar = [](const QString &id) {
        AcoesPersonagem::LimpaBeneficiosLocais(id, false);
        // Runs after the local benefits are cleared, and LerINI is called only when the session
        // has a campaign with an id above zero.
        const auto cmp = Uteis::IdValido(Sessao().vID_CMP);
        if (cmp && *cmp > 0)
            Uteis::LerINI();
    };
    d.ListaCP = [] {
        if (FrmInter && FrmInter->Listas)
            FrmInter->Listas->ListaCP();
    };
    return d;
}

TFrmCamPer::TFrmCamPer(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmCamPer"));
    setAttribute(Qt::WA_StyledBackground, true);
    TLigacoesCamPer &l = Ligacoes();
    // With no factory in the table, the form falls back on its own empty one, so m_fabrica is
    // never null after this and the page handlers can call it without a test.
    m_fabrica = l.fabrica ? l.fabrica : &m_vazia;
    // Needs m_fabrica to be settled first, because both the stages and their services receive it.
    m_etapas = std::make_unique<TEtapasMontagem>(*this, *m_fabrica, l.Servicos(this, m_fabrica), this);

    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->setSpacing(0);

    m_guia = new TGuiaPersonagem(this);
    // These members are second names for widgets that belong to the strip. They give the rest of
    // the form, and code outside it, direct access without going through m_guia.
    LayGuia = m_guia;
    ListBox1 = m_guia->ListBox1;
    ListBFim = m_guia->ListBFim;
    BtnClose = m_guia->BtnClose;
    BtnExp = m_guia->BtnExp;
    BtnRedz = m_guia->BtnRedz;
    BoxTop = m_guia->BoxTop;
    BtnTop = m_guia->BtnTop;
    LbTop = m_guia->LbTop;
    GTop = m_guia->GTop;
    raiz->addWidget(LayGuia);

    LbTopo = new QLabel(QStringLiteral("Campanha"), this);
    LbTopo->setObjectName(QStringLiteral("LbTopo"));
    LbTopo->setAlignment(Qt::AlignCenter);
    QFont f = LbTopo->font();
    f.setPointSize(16);
    f.setBold(true);
    LbTopo->setFont(f);
    raiz->addWidget(LbTopo);
    // A character reopened lands here with nothing but its name: the sheet is one click away.
    LayInicio = new QWidget(this);
    LayInicio->setObjectName(QStringLiteral("LayInicio"));
    auto *ini = new QVBoxLayout(LayInicio);
    LbInicio = new QLabel(QStringLiteral("Escolha uma página na barra acima, ou abra a ficha do personagem."), LayInicio);
    LbInicio->setObjectName(QStringLiteral("LbInicio"));
    LbInicio->setAlignment(Qt::AlignCenter);
    LbInicio->setWordWrap(true);
    ini->addWidget(LbInicio);
    BtnAbreFicha = new QPushButton(QStringLiteral("Abrir a Ficha"), LayInicio);
    BtnAbreFicha->setObjectName(QStringLiteral("BtnAbreFicha"));
    BtnAbreFicha->setMinimumSize(160, 40);
    ini->addWidget(BtnAbreFicha, 0, Qt::AlignHCenter);
    LayInicio->hide();
    raiz->addWidget(LayInicio);
    raiz->addStretch(1);

    // The wait panel covers the whole form.
    PAguarde = new QFrame(this);
    // Not added to the layout: it has to lie over the other widgets, so Cobrir and resizeEvent set
    // its geometry to the whole form themselves.
    PAguarde->setObjectName(QStringLiteral("PAguarde"));
    PAguarde->setAttribute(Qt::WA_StyledBackground, true);
    auto *ag = new QVBoxLayout(PAguarde);
    ag->addStretch(1);
    ImgAguarde = new QLabel(PAguarde);
    ImgAguarde->setObjectName(QStringLiteral("ImgAguarde"));
    ImgAguarde->setAlignment(Qt::AlignCenter);
    ag->addWidget(ImgAguarde, 0, Qt::AlignHCenter);
    pLbStatus = new QFrame(PAguarde);
    pLbStatus->setObjectName(QStringLiteral("pLbStatus"));
    pLbStatus->setMinimumWidth(320);
    auto *st = new QVBoxLayout(pLbStatus);
    lblStatus = new QLabel(QStringLiteral("Montando"), pLbStatus);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setAlignment(Qt::AlignCenter);
    QFont fs = lblStatus->font();
    fs.setPointSize(14);
    lblStatus->setFont(fs);
    st->addWidget(lblStatus);
    LayContinuar = new QWidget(pLbStatus);
    LayContinuar->setObjectName(QStringLiteral("LayContinuar"));
    auto *lc = new QHBoxLayout(LayContinuar);
    lc->setContentsMargins(0, 0, 0, 0);
    BtnContinua = new QToolButton(LayContinuar);
    BtnContinua->setObjectName(QStringLiteral("BtnContinua"));
    BtnContinua->setText(QStringLiteral("Continuar"));
    BtnContinua->setMinimumSize(160, 40);
    lc->addWidget(BtnContinua, 0, Qt::AlignHCenter);
    PersonagemUi::RetornoToque(BtnContinua);
    st->addWidget(LayContinuar);
    ag->addWidget(pLbStatus, 0, Qt::AlignHCenter);
    ag->addStretch(2);
    LayContinuar->hide();
    // Comes after the main layout has been filled, since it appends the footer to that layout.
    // Placed below the stretch, the footer stays at the bottom edge.
    CriaRodape();

    // A session interval of zero or less is replaced by 50 ms. FormShow later sets TShow to zero,
    // so in practice this base governs TResize.
    const int base = Sessao().vTimer > 0 ? Sessao().vTimer : 50;
    TShow = Shell::Temporizador(this, "TShow", base);
    TResize = Shell::Temporizador(this, "TResize", base);
    connect(TShow, &QTimer::timeout, this, &TFrmCamPer::TShowTimer);
    connect(TResize, &QTimer::timeout, this, &TFrmCamPer::TResizeTimer);

    connect(BtnClose, &QToolButton::clicked, this, &TFrmCamPer::BtnCloseClick);
    connect(BtnExp, &QToolButton::clicked, this, &TFrmCamPer::BtnExpClick);
    connect(BtnRedz, &QToolButton::clicked, this, &TFrmCamPer::BtnRedzClick);
    connect(BtnContinua, &QToolButton::clicked, this, &TFrmCamPer::BtnContinuaClick);
    connect(BtnAbreFicha, &QPushButton::clicked, this, &TFrmCamPer::BtnTFICClick);
    // Same order as the strip: the loop joins button i to handler i, so swapping two entries would
    // make two buttons open each other's pages.
    const std::array<void (TFrmCamPer::*)(), 13> acoes{
        &TFrmCamPer::BtnTPERClick, &TFrmCamPer::BtnTNIVClick, &TFrmCamPer::BtnTITMClick, &TFrmCamPer::BtnTESPClick,
        &TFrmCamPer::BtnTATQClick, &TFrmCamPer::BtnTFICClick, &TFrmCamPer::BtnTFRMClick, &TFrmCamPer::BtnTPETClick,
        &TFrmCamPer::BtnTACTClick, &TFrmCamPer::BtnTMAGClick, &TFrmCamPer::BtnVTTClick, &TFrmCamPer::BtnTCMPClick,
        &TFrmCamPer::BtnDescClick};
    for (int i = 0; i < 13; ++i)
        connect(BtnTop[i], &QToolButton::clicked, this, acoes[i]);
    // An action that kills the open character runs this form's death routine.
    ServicoAcoes().vizinhos.Morte = [] {
        // The handler reads the global and does not capture this window, so it stays usable after
        // this window is destroyed and acts on whichever character is open by then. With none open
        // it does nothing.
        if (!FrmCamPer)
            return;
        // A server that fails mid-way must not tear through the action being applied.
        try {
            FrmCamPer->Morte();
        } catch (const std::exception &e) {
            const QString m = QStringLiteral("Morte do personagem: ") + QString::fromUtf8(e.what());
            Uteis::AppendError(QStringLiteral("TFrmCamPer.Morte - ") + QString::fromUtf8(e.what()));
            if (Ligacoes().Erro)
                Ligacoes().Erro(m);
        }
    };

    // A new window starts with the strip collapsed.
    Layout(false);
}

TFrmCamPer::~TFrmCamPer()
{
    // AbrirPersonagem deletes the old window only after the global already points to the new one.
    // Without this comparison, that late destruction would wipe out the new window's pointer.
    if (FrmCamPer == this)
        FrmCamPer = nullptr;
}

// --- Showing and the assembly.

void TFrmCamPer::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. Starting the assembly on those would rebuild a character that is already complete.
    if (!event->spontaneous())
        FormShow();
}

// Prepares one opening: session fields, theme, wait panel and timer. It starts no stage itself;
// the work begins at the TShow tick, after control has gone back to the event loop. Each
// non-spontaneous show therefore assembles the character again, which Remontar relies on.
void TFrmCamPer::FormShow()
{
    Uteis::ProcAtual() = QStringLiteral("TFrmCamPer.FormShow");
    Uteis::TraceProc();
    TSessao &s = Sessao();
    m_fechando = false;
    setWindowTitle(QStringLiteral("Tavro       (") + s.vVersao + QLatin1Char(')'));
    Aparencia::SetSize(this);
    Aparencia::Tema(this);
    s.vVisaoFicha = QStringLiteral("Detalhe");
    EstadoPersonagem().fichaAlterada = true;
    s.CallingFormName = QStringLiteral("FrmFichas");
    s.OrgPDJ = QStringLiteral("Ficha");
    // In manual assembly the button is visible from the start but disabled. MostraContinuar
    // enables it when a stage stops to wait.
    LayContinuar->setVisible(s.vMontagemManual);
    LayContinuar->setEnabled(false);
    const int base = s.vTimer > 0 ? s.vTimer : 50;
    // The wait picture is painted before the first stage and between stages on a zero
    // timer: any longer wait there only adds to the opening.
    TShow->setInterval(0);
    TResize->setInterval(base);
    ImgAguarde->setPixmap(Temas::Aguarde(s.vTema));
    lblStatus->setText(QStringLiteral("Montando Formulário"));
    Cobrir();
    TShow->start();
    Uteis::Trace(QStringLiteral("TFrmCamPer.FormShow_End"));
}

void TFrmCamPer::Cobrir()
{
    // Nothing acts on a character half assembled.
    if (LayRodape)
        LayRodape->hide();
    LayInicio->hide();
    PAguarde->setGeometry(rect());
    // The confirmation and transfer panels are created after this one and so would be stacked
    // above it; raising it puts it over them.
    PAguarde->raise();
    PAguarde->show();
}

void TFrmCamPer::TShowTimer()
{
    // Stopped on the first tick, so one show starts the stages once.
    TShow->stop();
    Uteis::Trace(QStringLiteral("TFrmCamPer.TShowTimer"));
    Cobrir();
    m_etapas->Inicia();
}

void TFrmCamPer::BtnContinuaClick()
{
    // Disabled before the stages move on, so a double click cannot skip past the next stop.
    // MostraContinuar turns it on again.
    LayContinuar->setEnabled(false);
    m_etapas->Continua();
}

void TFrmCamPer::Status(const QString &texto)
{
    lblStatus->setText(texto);
}

void TFrmCamPer::MostraContinuar(bool mostra)
{
    LayContinuar->setVisible(mostra);
    LayContinuar->setEnabled(mostra);
}

void TFrmCamPer::Falha(const QString &mensagem)
{
    // A character that could not be assembled is not left half built on screen.
    if (Ligacoes().Erro)
        Ligacoes().Erro(mensagem);
    // Closing also stops the stages, so none runs after the failure has been reported.
    BtnCloseClick();
}

void TFrmCamPer::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    PAguarde->setGeometry(rect());
    Centraliza(LayExclui);
    Centraliza(PTransferir);
    // Starting a timer that is already running restarts it, so dragging the window edge leads to
    // one new layout after the last movement instead of one per event. While FormReady is false no
    // layout is scheduled.
    if (Sessao().FormReady)
        TResize->start();
}

void TFrmCamPer::TResizeTimer()
{
    TResize->stop();
    Aparencia::GetSize(this);
    // The visible state of the shrink button records how the strip stands: hidden means collapsed,
    // shown means expanded. The new layout thus keeps the state the user had chosen.
    Layout(BtnRedz->isHidden() ? false : true);
}

// --- IFormMontagem.

void TFrmCamPer::SetTitulo(const QString &texto)
{
    setWindowTitle(texto);
}

void TFrmCamPer::SetTopo(const QString &texto)
{
    LbTopo->setText(texto);
}

void TFrmCamPer::RecarregarIdentidade()
{
    // Just raises a flag in the shared character state; nothing is reloaded at this point.
    EstadoPersonagem().recarregarIdentidade = true;
}

void TFrmCamPer::LimpaMagias()
{
    m_fabrica->LimpaMagias();
}

void TFrmCamPer::Pergunta(int numero, const QString &texto, qint64 idConvite, const QString &idCmp)
{
    // Without the message form the question is not put and the invitation gets no answer from
    // here.
    if (Mensagem)
        PersonagemUi::PerguntaConvite(*Mensagem, numero, texto, idConvite, idCmp);
}

// --- The strip.

bool TFrmCamPer::NiveisHabilitado() const
{
    return BtnTop[TNIV]->isEnabled();
}

// Uncovers the form: the strip is enabled first, and the wait panel goes away after that, so the
// user does not see buttons in their earlier state.
void TFrmCamPer::Habilita()
{
    Uteis::ProcAtual() = QStringLiteral("TFrmCamPer.Habilita");
    Uteis::TraceProc();
    m_guia->Habilita();
    // Only the master hands a character over, and only inside his campaign.
    BtnTransferir->setVisible(Guia::NaCampanha(Sessao().vID_CMP) && Sessao().vMestre);
    PAguarde->hide();
    LayRodape->show();
    // The start panel's button runs the same handler as the sheet button on the strip, so it is
    // offered only when that one is enabled.
    LayInicio->setVisible(BtnTop[TFIC]->isEnabled());
    Uteis::Trace(QStringLiteral("TFrmCamPer.Habilita_End"));
}

void TFrmCamPer::BtnExpClick()
{
    Layout(true);
}

void TFrmCamPer::BtnRedzClick()
{
    Layout(false);
}

void TFrmCamPer::Layout(bool expandido)
{
    m_guia->Layout(expandido, width());
}

void TFrmCamPer::Glifos()
{
    m_guia->Glifos();
}

// The common entrance to a page. It returns null in two cases: silently when the form is not ready
// and testaPronto asks for the check, or after a message when the factory has no such page. A
// returned page comes with FormReady already lowered, so the caller is expected to go on and show
// it.
QWidget *TFrmCamPer::Entrada(PaginaPer pagina, bool testaPronto)
{
    TSessao &s = Sessao();
    if (testaPronto && !s.FormReady)
        return nullptr;
    // Cria comes before Formulario, so that a page not yet made has its chance to exist before it
    // is looked up.
    m_fabrica->Cria(pagina);
    QWidget *alvo = m_fabrica->Formulario(pagina);
    if (!alvo) {
        Indisponivel(pagina);
        return nullptr;
    }
    m_fabrica->Retornos(EtapasMontagem::RetornoLento);
    // Lowered only once the page is known to exist. A missing page leaves the gate open, and the
    // other buttons go on working.
    s.FormReady = false;
    return alvo;
}

// Last step of most page handlers. Origem() is the window being left, which Navega can set to
// another page, so that page is hidden and not this form. It is hidden before the new one is
// shown, for the reason given in AbreNiveis.
void TFrmCamPer::Mostrar(QWidget *alvo)
{
    Aparencia::GetSize(Origem());
    Origem()->hide();
    Sessao().FormReady = false;
    Shell::MostrarFormulario(alvo);
}

void TFrmCamPer::Indisponivel(PaginaPer pagina)
{
    // The program's start-up always makes every page: only a window built alone lacks one.
    Vizinhos::SemLigacao(PersonagemUi::NomePagina(pagina));
}

void TFrmCamPer::BtnTPERClick()
{
    if (QWidget *alvo = Entrada(PaginaPer::Persona)) {
        // The page is switched to identity editing before it appears. BtnTCMPClick opens the same
        // page with the campaign members instead.
        m_fabrica->EditaIdentidade();
        Mostrar(alvo);
    }
}

void TFrmCamPer::BtnTNIVClick()
{
    if (QWidget *alvo = Entrada(PaginaPer::Niveis))
        Mostrar(alvo);
}

void TFrmCamPer::BtnTITMClick()
{
    if (QWidget *alvo = Entrada(PaginaPer::Itens)) {
        // Items, body slots and attacks are three tabs of a single page; the three handlers differ
        // in the tab they choose.
        m_fabrica->AbaItens(QStringLiteral("TabITM"));
        Mostrar(alvo);
    }
}

void TFrmCamPer::BtnTESPClick()
{
    if (QWidget *alvo = Entrada(PaginaPer::Itens)) {
        m_fabrica->AbaItens(QStringLiteral("TabESP"));
        Mostrar(alvo);
    }
}

void TFrmCamPer::BtnTATQClick()
{
    if (QWidget *alvo = Entrada(PaginaPer::Itens)) {
        // The recalculation runs before the tab is chosen and shown, so the attacks page opens
        // after the new figures are in place.
        if (Ligacoes().calculo)
            Ligacoes().calculo->CalculoAtivos();
        m_fabrica->AbaItens(QStringLiteral("TabATQ"));
        Mostrar(alvo);
    }
}

// Also run by the start panel's button and by PaginaPendente. It does not use Mostrar because the
// sheet is rendered between hiding the old window and showing the new one.
void TFrmCamPer::BtnTFICClick()
{
    if (QWidget *alvo = Entrada(PaginaPer::Ficha)) {
        Aparencia::GetSize(Origem());
        Origem()->hide();
        m_fabrica->RenderizaFicha();
        Sessao().FormReady = false;
        Shell::MostrarFormulario(alvo);
    }
}

void TFrmCamPer::BtnTFRMClick()
{
    if (QWidget *alvo = Entrada(PaginaPer::Formas))
        Mostrar(alvo);
}

void TFrmCamPer::BtnTPETClick()
{
    if (QWidget *alvo = Entrada(PaginaPer::Aliados))
        Mostrar(alvo);
}

// Used while the sheet is still pending: the page asked for is noted together with its character,
// and the sheet opens in its place. A click on magic, for example, stores "MAGIAS" and the current
// character's id, then runs BtnTFICClick. BtnCloseClick clears both fields, so a note does not
// outlast the window.
void TFrmCamPer::PaginaPendente(const char *pagina)
{
    TSessao &s = Sessao();
    s.vPaginaPer = s.vID_PER;
    s.vPaginaFicha = QLatin1String(pagina);
    BtnTFICClick();
}

void TFrmCamPer::BtnTACTClick()
{
    // The pending case is settled before the page is created or anything is recalculated.
    if (Sessao().vFichaPendente)
        return PaginaPendente("ACOES");
    if (QWidget *alvo = Entrada(PaginaPer::Acoes)) {
        if (Ligacoes().calculo)
            Ligacoes().calculo->CalculoAtivos();
        Sessao().CallingFormName = QStringLiteral("FrmFichas");
        Sessao().OrgPDJ = QStringLiteral("Ficha");
        Mostrar(alvo);
    }
}

void TFrmCamPer::BtnTMAGClick()
{
    if (Sessao().vFichaPendente)
        return PaginaPendente("MAGIAS");
    if (QWidget *alvo = Entrada(PaginaPer::Magias)) {
        if (Ligacoes().calculo)
            Ligacoes().calculo->CalculoAtivos();
        Sessao().CallingFormName = QStringLiteral("FrmFichas");
        Sessao().OrgPDJ = QStringLiteral("Ficha");
        Mostrar(alvo);
    }
}

// Unlike the other pages, the board opens beside this form: the form is not hidden and FormReady
// is not lowered, so the strip stays usable.
void TFrmCamPer::BtnVTTClick()
{
    TSessao &s = Sessao();
    if (s.vFichaPendente)
        return PaginaPendente("VTT");
    if (!s.FormReady)
        return;
    // Tested before the master's permission is read, so a board already on screen can be brought
    // forward whatever that setting says now.
    if (QWidget *vtt = m_fabrica->Formulario(PaginaPer::VTT); vtt && vtt->isVisible()) {
        vtt->raise();
        vtt->activateWindow();
        return;
    }
    // With no VTTAberto in the table the text is empty, which counts as closed.
    const QString aberto = Ligacoes().VTTAberto ? Ligacoes().VTTAberto() : QString();
    if (aberto != QLatin1String("True")) {
        if (Ligacoes().Erro)
            Ligacoes().Erro(kVTTFechado);
        return;
    }
    // A board that exists but is hidden is not shown again; the factory is asked for a new one.
    QWidget *vtt = m_fabrica->NovoVTT();
    if (!vtt)
        return Indisponivel(PaginaPer::VTT);
    m_fabrica->Retornos(EtapasMontagem::RetornoLento);
    s.CallingFormName = QStringLiteral("FrmFichas");
    s.OrgPDJ = QStringLiteral("Ficha");
    Shell::MostrarFormulario(vtt);
}

// Opens the same page as BtnTPERClick, filled with the campaign members. It repeats the gate by
// hand and lowers FormReady only after MembrosCampanha has run and the old window is hidden.
void TFrmCamPer::BtnTCMPClick()
{
    if (!Sessao().FormReady)
        return;
    m_fabrica->Cria(PaginaPer::Persona);
    QWidget *alvo = m_fabrica->Formulario(PaginaPer::Persona);
    if (!alvo)
        return Indisponivel(PaginaPer::Persona);
    Aparencia::GetSize(Origem());
    m_fabrica->MembrosCampanha();
    Origem()->hide();
    Sessao().FormReady = false;
    Shell::MostrarFormulario(alvo);
}

void TFrmCamPer::BtnDescClick()
{
    TSessao &s = Sessao();
    if (!s.FormReady)
        return;
    if (!Descricoes::Abridor())
        return Indisponivel(PaginaPer::Descricao);
    // The browser takes this form's geometry and clears FormReady itself; this form stays.
    s.CallingFormName = QStringLiteral("FrmFichas");
    Descricoes::Navegar(Origem());
}

// Lets another page use this strip as if its buttons had been clicked here. The number is a
// position in the strip: 5 opens the sheet, while -1 or 13 is ignored.
void TFrmCamPer::Navega(int entrada, QWidget *origem)
{
    if (entrada < 0 || entrada >= 13)
        return;
    const std::array<void (TFrmCamPer::*)(), 13> acoes{
        &TFrmCamPer::BtnTPERClick, &TFrmCamPer::BtnTNIVClick, &TFrmCamPer::BtnTITMClick, &TFrmCamPer::BtnTESPClick,
        &TFrmCamPer::BtnTATQClick, &TFrmCamPer::BtnTFICClick, &TFrmCamPer::BtnTFRMClick, &TFrmCamPer::BtnTPETClick,
        &TFrmCamPer::BtnTACTClick, &TFrmCamPer::BtnTMAGClick, &TFrmCamPer::BtnVTTClick, &TFrmCamPer::BtnTCMPClick,
        &TFrmCamPer::BtnDescClick};
    // Set just for the length of the call, so the handler hides the page the user came from. It is
    // cleared afterwards, or later clicks on this form would go on treating that page as the one
    // to leave.
    m_origem = origem;
    (this->*acoes[entrada])();
    m_origem = nullptr;
}

// Opens the levels page without looking at FormReady, so it also works at moments when the strip
// buttons are shut off.
void TFrmCamPer::AbreNiveis()
{
    m_fabrica->Cria(PaginaPer::Niveis);
    QWidget *alvo = m_fabrica->Formulario(PaginaPer::Niveis);
    if (!alvo)
        return Indisponivel(PaginaPer::Niveis);
    Aparencia::GetSize(this);
    // Off the screen first, as for every other page: the page shows modally, and this
    // window left under it would still be visible when the level save reassembles, so that
    // show would start nothing.
    hide();
    Shell::MostrarFormulario(alvo);
}

// --- Closing.

bool TFrmCamPer::HubNoAdm() const
{
    const QString id = Sessao().vID_PER.trimmed();
    const QString campo = Ligacoes().CampoAdm ? Ligacoes().CampoAdm().trimmed() : QString();
    // The check for an empty id matters: with no character and a blank hub field, the two strings
    // would be equal and give a false match.
    return !id.isEmpty() && id == campo;
}

// Chooses where to return and then closes. A copy started on one character closes the hub as well;
// a player, or a master whose hub field holds this character, gets the hub back; any other master
// simply loses the character and keeps the campaign loaded.
void TFrmCamPer::BtnCloseClick()
{
    if (m_fechando)
        return;
    // Blocks a second entry, and also tells closeEvent that the destination has already been
    // chosen.
    m_fechando = true;
    Uteis::Trace(QStringLiteral("TFrmCamPer.BtnCloseClick"));
    TSessao &s = Sessao();
    TLigacoesCamPer &l = Ligacoes();
    TShow->stop();
    m_etapas->Para();
    m_fabrica->ReconstroiMagias();
    s.vPDJ = false;
    Aparencia::GetSize(this);
    // The ID and STS keys are written blank, so the configuration no longer names a character as
    // open.
    Uteis::IniFileOp(QStringLiteral("Config"), QStringLiteral("G"), QStringLiteral("Per"), QStringLiteral("ID"),
                     QString());
    Uteis::IniFileOp(QStringLiteral("Config"), QStringLiteral("G"), QStringLiteral("Per"), QStringLiteral("STS"),
                     QString());
    s.vPaginaFicha.clear();
    s.vPaginaPer.clear();
    if (!s.vParamPer.isEmpty()) {
        // A copy started on this character: the master's copy drops it from his tracker.
        if (l.EnviaCallBack)
            l.EnviaCallBack(QStringLiteral("E"), QStringLiteral("MST"), s.vID_CMP, QStringLiteral("0"),
                            Canal::TComando({QStringLiteral("RMV")}).AddTag(QStringLiteral("RED"), s.vID_PER).Texto());
        close();
        if (l.FecharHub)
            l.FecharHub();
        return;
    }
    if (s.vMestre) {
        // The comparison reads vID_PER, so it has to be made before LimpaPer is called.
        if (HubNoAdm()) {
            s.FormReady = false;
            if (l.MostrarHub)
                l.MostrarHub();
            Uteis::LimpaPer();
            Uteis::LimpaCamp();
        } else {
            Uteis::LimpaPer();
        }
    } else {
        s.FormReady = false;
        if (l.MostrarHub)
            l.MostrarHub();
        Uteis::LimpaPer();
        Uteis::LimpaCamp();
    }
    // Leads into closeEvent with m_fechando still true; closeEvent then leaves the hub alone and
    // resets the flag.
    close();
}

// Runs for both ways out. When the window is closed directly it does the minimum itself: lowers
// the session flags, stops the work and brings back the hub for a player or for a master whose hub
// field holds this character. A copy started on one character gets no hub.
void TFrmCamPer::closeEvent(QCloseEvent *event)
{
    TSessao &s = Sessao();
    s.FormReady = false;
    s.vPDJ = false;
    TShow->stop();
    // Closed halfway through: the pollers must not stay paused.
    m_etapas->Para();
    // The close button has already chosen where to return.
    if (!m_fechando && s.vParamPer.isEmpty() && (!s.vMestre || HubNoAdm()) && Ligacoes().MostrarHub)
        Ligacoes().MostrarHub();
    // Reset here so that the same window, if shown again, can be closed again.
    m_fechando = false;
    QWidget::closeEvent(event);
}

// --- Reset, deletion, clearing and transfer.

namespace {

QPushButton *BotaoRodape(QWidget *pai, const char *nome, const QString &texto)
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    b->setCursor(Qt::PointingHandCursor);
    b->setMinimumHeight(32);
    return b;
}

// Enter in the confirmation edit confirms like the button.
class TEnter : public QObject {
public:
    TEnter(QObject *pai, std::function<void()> confirma) : QObject(pai), m_confirma(std::move(confirma)) {}
    bool eventFilter(QObject *, QEvent *ev) override
    {
        if (ev->type() == QEvent::KeyPress) {
            const int tecla = static_cast<QKeyEvent *>(ev)->key();
            // Key_Return is the main key and Key_Enter the one on the numeric keypad; both
            // confirm.
            if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
                m_confirma();
                // The key is consumed, so the line edit does not handle it as well.
                return true;
            }
        }
        return false;
    }

private:
    std::function<void()> m_confirma;
};

}

// Builds the footer and the two panels that float over the form. The panels stay out of the
// layout: they have a fixed size, and Centraliza places them when they open and when the form is
// resized.
void TFrmCamPer::CriaRodape()
{
    LayRodape = new QWidget(this);
    LayRodape->setObjectName(QStringLiteral("LayRodape"));
    auto *r = new QHBoxLayout(LayRodape);
    r->setContentsMargins(8, 4, 8, 8);
    BtnZerar = BotaoRodape(LayRodape, "BtnZerar", QStringLiteral("Zerar e Reiniciar o Personagem"));
    BtnApagar = BotaoRodape(LayRodape, "BtnApagar", QStringLiteral("Deletar o Personagem"));
    BtnTransferir = BotaoRodape(LayRodape, "BtnTransferir", QStringLiteral("Transferir o Personagem"));
    Btnlimpa = BotaoRodape(LayRodape, "Btnlimpa", QStringLiteral("Limpar Ativos"));
    for (QPushButton *b : {BtnZerar, BtnApagar, BtnTransferir, Btnlimpa})
        r->addWidget(b);
    // Hidden until Habilita has checked the campaign and the master's role.
    BtnTransferir->hide();
    // The cast relies on the constructor having installed a vertical layout; with another kind of
    // layout it would be invalid.
    static_cast<QVBoxLayout *>(layout())->addWidget(LayRodape);

    LayExclui = new QFrame(this);
    LayExclui->setObjectName(QStringLiteral("LayExclui"));
    LayExclui->setFrameShape(QFrame::StyledPanel);
    LayExclui->setAutoFillBackground(true);
    LayExclui->setFixedSize(480, 300);
    auto *e = new QVBoxLayout(LayExclui);
    Memo = new QPlainTextEdit(LayExclui);
    Memo->setObjectName(QStringLiteral("Memo"));
    Memo->setReadOnly(true);
    e->addWidget(Memo, 1);
    Label107 = new QLabel(QStringLiteral("Digite \"confirmo\" para Concluir"), LayExclui);
    Label107->setObjectName(QStringLiteral("Label107"));
    e->addWidget(Label107);
    EdtConfirma = new QLineEdit(LayExclui);
    EdtConfirma->setObjectName(QStringLiteral("EdtConfirma"));
    // The filter is a child of the edit, so it lives as long as the edit does.
    EdtConfirma->installEventFilter(new TEnter(EdtConfirma, [this] { BtnConfirmaClick(); }));
    // Typed capitals show in lower case, as the word is checked.
    connect(EdtConfirma, &QLineEdit::textEdited, this, [this](const QString &t) {
        // setText moves the cursor to the end, so its position is kept and put back; otherwise
        // typing in the middle of the word would jump. textEdited is not emitted for setText, so
        // the handler does not call itself.
        const int cursor = EdtConfirma->cursorPosition();
        EdtConfirma->setText(t.toLower());
        EdtConfirma->setCursorPosition(cursor);
    });
    e->addWidget(EdtConfirma);
    auto *be = new QHBoxLayout;
    BtnConfirma = BotaoRodape(LayExclui, "BtnConfirma", QStringLiteral("Concluir"));
    BtnCancela = BotaoRodape(LayExclui, "BtnCancela", QStringLiteral("Cancelar"));
    be->addWidget(BtnConfirma);
    be->addWidget(BtnCancela);
    e->addLayout(be);
    LayExclui->hide();

    PTransferir = new QFrame(this);
    PTransferir->setObjectName(QStringLiteral("PTransferir"));
    PTransferir->setFrameShape(QFrame::StyledPanel);
    PTransferir->setAutoFillBackground(true);
    PTransferir->setFixedSize(420, 380);
    auto *t = new QVBoxLayout(PTransferir);
    auto *topo = new QHBoxLayout;
    auto *titulo = new QLabel(QStringLiteral("Transferir Para"), PTransferir);
    titulo->setObjectName(QStringLiteral("LbTransferir"));
    QFont ft = titulo->font();
    ft.setBold(true);
    titulo->setFont(ft);
    topo->addWidget(titulo, 1);
    BtnTransfClose = new QToolButton(PTransferir);
    BtnTransfClose->setObjectName(QStringLiteral("BtnTransfClose"));
    BtnTransfClose->setText(QStringLiteral("X"));
    topo->addWidget(BtnTransfClose);
    t->addLayout(topo);
    GridPlays = new QTableWidget(0, 2, PTransferir);
    GridPlays->setObjectName(QStringLiteral("GridPlays"));
    GridPlays->setHorizontalHeaderLabels({QStringLiteral("ID_USU"), QStringLiteral("Usuário")});
    // The hidden column holds the user id that BtnTransfConcluiClick reads; the user sees just the
    // name.
    GridPlays->setColumnHidden(0, true);
    GridPlays->horizontalHeader()->setStretchLastSection(true);
    GridPlays->verticalHeader()->hide();
    GridPlays->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridPlays->setSelectionMode(QAbstractItemView::SingleSelection);
    GridPlays->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->addWidget(GridPlays, 1);
    BtnTransfConclui = BotaoRodape(PTransferir, "BtnTransfConclui", QStringLiteral("Transferir"));
    t->addWidget(BtnTransfConclui);
    PTransferir->hide();

    connect(BtnZerar, &QPushButton::clicked, this, &TFrmCamPer::BtnZerarClick);
    connect(BtnApagar, &QPushButton::clicked, this, &TFrmCamPer::BtnApagarClick);
    connect(BtnTransferir, &QPushButton::clicked, this, &TFrmCamPer::BtnTransferirClick);
    connect(Btnlimpa, &QPushButton::clicked, this, &TFrmCamPer::BtnlimpaClick);
    connect(BtnConfirma, &QPushButton::clicked, this, &TFrmCamPer::BtnConfirmaClick);
    connect(BtnCancela, &QPushButton::clicked, this, &TFrmCamPer::BtnCancelaClick);
    connect(BtnTransfClose, &QToolButton::clicked, this, &TFrmCamPer::BtnTransfCloseClick);
    connect(BtnTransfConclui, &QPushButton::clicked, this, &TFrmCamPer::BtnTransfConcluiClick);
}

void TFrmCamPer::Centraliza(QWidget *painel)
{
    if (!painel)
        return;
    // When the form is smaller than the panel the result is held at zero, so the panel's top left
    // corner stays visible. With a form 400 wide and a panel of 480, the half difference is -40
    // and the panel goes to 0.
    painel->move(std::max(0, (width() - painel->width()) / 2), std::max(0, (height() - painel->height()) / 2));
}

// One panel serves two actions: modo 0 resets the character and 1 deletes it. Opening it changes
// nothing on the server; BtnConfirmaClick acts after the word has been typed.
void TFrmCamPer::AbreConfirmacao(int modo, const QStringList &aviso)
{
    Centraliza(LayExclui);
    LayExclui->show();
    LayExclui->raise();
    // Both buttons go away while the panel is open, so the action cannot be switched under a
    // warning written for the other one. BtnCancelaClick brings them back.
    BtnZerar->hide();
    BtnApagar->hide();
    // Emptied on each opening, so a word typed for an earlier request does not confirm this one.
    EdtConfirma->clear();
    Memo->setPlainText(aviso.join(QLatin1Char('\n')));
    ModoConfirma = modo;
    EdtConfirma->setFocus();
}

void TFrmCamPer::BtnZerarClick()
{
    AbreConfirmacao(0, {QStringLiteral("*** ATENÇÃO ***"), QStringLiteral("* Leia com Atenção *"),
                        QStringLiteral("Esta opção serve para limpar definitivamente toda a ficha do personagem, sem "
                                       "tirá-lo de sua Campanha."),
                        QStringLiteral("Todas as informações de classe, talentos, itens e todo o demais serão apagados "
                                       "permanentemente.")});
}

void TFrmCamPer::BtnApagarClick()
{
    AbreConfirmacao(1, {QStringLiteral("*** ATENÇÃO ***"), QStringLiteral("* Leia com Atenção *"),
                        QStringLiteral("O Personagem será totalmente apagado!"),
                        QStringLiteral("Caso esteja em alguma campanha, será removido!")});
}

void TFrmCamPer::BtnCancelaClick()
{
    LayExclui->hide();
    BtnZerar->show();
    BtnApagar->show();
}

namespace {

// Runs a server step; its refusal or failure is shown and stops the handler.
template <class Fn>
bool Tenta(Fn &&fn)
{
    // Catches what derives from std::exception and turns it into false, on which a caller can
    // return early; anything else thrown passes through.
    try {
        fn();
        return true;
    } catch (const std::exception &e) {
        const QString msg = MotivoErro(e);
        if (TFrmCamPer::Ligacoes().Erro)
            TFrmCamPer::Ligacoes().Erro(msg);
        return false;
    }
}

}

// The server step comes first and the rest depends on it. If it fails, the handler stops with the
// panel still open, so the user can try again or cancel. After success the local clean-up, the
// message and the list follow, and the window closes after a reset as well as after a deletion.
void TFrmCamPer::BtnConfirmaClick()
{
    TLigacoesCamPer &l = Ligacoes();
    // Spaces around the word and capital letters are accepted, so " Confirmo " passes. An empty
    // field gets the alert.
    if (EdtConfirma->text().trimmed().toLower() != QLatin1String("confirmo")) {
        if (l.Alerta)
            l.Alerta(QStringLiteral("Digite Confirmo na caixa acima"));
        return;
    }
    Uteis::ProcAtual() = QStringLiteral("TFrmCamPer.BtnConfirmaClick");
    Uteis::TraceProc();
    // A copy, so the later steps go on naming the same character even if the session changes in
    // between.
    const QString id = Sessao().vID_PER;
    const bool apagar = ModoConfirma == 1;
    // The server takes the rows, the roster keys and (deleting) the experience keys in one go.
    if (!Tenta([&] {
            if (apagar)
                AcoesPersonagem::Excluir(id);
            else
                AcoesPersonagem::Zerar(id);
        }))
        return;
    if (l.AposApagar)
        Tenta([&] { l.AposApagar(id); });
    LayExclui->hide();
    if (l.OK)
        l.OK(apagar ? QStringLiteral("O Personagem foi Apagado")
                    : QStringLiteral("As Informações do Personagem foram Apagadas"));
    if (l.ListaCP)
        l.ListaCP();
    Uteis::Trace(QStringLiteral("TFrmCamPer.BtnConfirmaClick_End"));
    BtnCloseClick();
}

void TFrmCamPer::BtnlimpaClick()
{
    Uteis::Trace(QStringLiteral("TFrmCamPer.BtnlimpaClick"));
    // The question carries the character it was asked about.
    const auto id = Uteis::IdValido(Sessao().vID_PER);
    // Nothing is cleared here; this only asks. The id travels as the question's tag, and an id
    // that is invalid, zero or negative raises no question at all.
    if (id && *id > 0 && Ligacoes().Pergunta)
        Ligacoes().Pergunta(QStringLiteral("Confirma Limpar Todos os Buffs e Debuffs Ativos?"), 90, int(*id));
    Uteis::Trace(QStringLiteral("TFrmCamPer.BtnlimpaClick_End"));
}

void TFrmCamPer::Remontar()
{
    // Raised so that closeEvent does not bring up the hub in the middle of a rebuild. The window
    // has to leave the screen because a show on a window already visible would not trigger
    // FormShow, and no assembly would start.
    m_fechando = true;
    close();
    m_fechando = false;
    Sessao().FormReady = false;
    Shell::MostrarFormulario(this);
}

void TFrmCamPer::BtnTransferirClick()
{
    Uteis::Trace(QStringLiteral("TFrmCamPer.BtnTransferirClick"));
    const TSessao &s = Sessao();
    // The owner is taken from the ID_USU tag of the loaded character record, not from the session,
    // whose user may be the master.
    const QString dono = Uteis::GetTag(EstadoPersonagem().registroPersonagem, QStringLiteral("ID_USU"));
    QList<AcoesPersonagem::TDestino> lista;
    // The list is fetched before the grid is touched, so a failed call leaves the panel as it was
    // and does not open it.
    if (!Tenta([&] { lista = AcoesPersonagem::ListaTransferencia(s.vID_CMP, s.vID_USU, dono); }))
        return;
    // Emptied first, or opening the panel a second time would repeat the users.
    GridPlays->setRowCount(0);
    for (const auto &d : lista) {
        const int r = GridPlays->rowCount();
        GridPlays->insertRow(r);
        GridPlays->setItem(r, 0, new QTableWidgetItem(d.idUsu));
        GridPlays->setItem(r, 1, new QTableWidgetItem(d.nome));
    }
    GridPlays->clearSelection();
    // Together with clearSelection this leaves no row chosen, so a user from an earlier opening is
    // not carried over. Concluding without a choice sends an empty user.
    GridPlays->setCurrentCell(-1, -1);
    Centraliza(PTransferir);
    PTransferir->show();
    PTransferir->raise();
    Uteis::Trace(QStringLiteral("TFrmCamPer.BtnTransferirClick_End"));
}

void TFrmCamPer::BtnTransfConcluiClick()
{
    Uteis::Trace(QStringLiteral("TFrmCamPer.BtnTransfConcluiClick"));
    const QList<QTableWidgetItem *> sel = GridPlays->selectedItems();
    // With selection by rows, the first selected item is enough to find the row; -1 stands for no
    // selection.
    const int linha = sel.isEmpty() ? -1 : sel.first()->row();
    // Row 0 or none: the master keeps it as his non-player character.
    const QString usu = linha > 0 && GridPlays->item(linha, 0) ? GridPlays->item(linha, 0)->text() : QString();
    // On failure the panel stays open with the same selection, so the transfer can be tried again.
    if (!Tenta([&] { AcoesPersonagem::Transferir(Sessao().vID_PER, usu); }))
        return;
    PTransferir->hide();
    if (Ligacoes().OK)
        Ligacoes().OK(QStringLiteral("Ficha Transferida"));
    Uteis::Trace(QStringLiteral("TFrmCamPer.BtnTransfConcluiClick_End"));
    // The window closes after a successful transfer, including one that leaves the character with
    // the master.
    BtnCloseClick();
}

void TFrmCamPer::BtnTransfCloseClick()
{
    PTransferir->hide();
}

// Exceptions are not caught here. The handler installed in the constructor does that for deaths
// that come from an action; a direct caller has to deal with them itself.
bool TFrmCamPer::Morte()
{
    TServicosMorte s = MortePersonagem::ServicosPadrao(m_fabrica ? m_fabrica->Niveis() : nullptr);
    // Replaces the default error output, so the death routine reports through the same table as
    // the rest of the form.
    s.Erro = Ligacoes().Erro;
    return MortePersonagem::Aplicar(s);
}
