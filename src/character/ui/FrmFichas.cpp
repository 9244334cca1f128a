/*
 * Builds and runs the character sheet window: the page strip, a band with hit points and
 * transformations, the sheet view, a notes editor and a wait panel over them. Showing the window
 * resets the session fields and covers the page, then hands control to m_etapas, which reports
 * back through methods such as Status, Continuar and Exibe, while m_quadro draws the pages.
 * Neighbouring windows and services are reached through the replaceable functions in Ligacoes. The
 * session's FormReady and vFichaPendente decide which presses are accepted. Leaving goes through
 * BtnCloseClick, whether by the button or by the window's own close box.
 */
#include "FrmFichas.h"

#include "Abridores.h"
#include "Aparencia.h"
#include "Beneficio.h"
#include "Campanha.h"
#include "Concessoes.h"
#include "Consulta.h"
#include "EstadoPersonagem.h"
#include "EstadoRegras.h"
#include "FabricaPersonagem.h"
#include "FrmCamPer.h"
#include "FrmNiveis.h"
#include "Frente.h"
#include "Janelas.h"
#include "ListaAcoes.h"
#include "Mensagem.h"
#include "PaginaLeitura.h"
#include "PaginasFicha.h"
#include "Respostas.h"
#include "ServicoAcoes.h"
#include "Sondagem.h"
#include "Sessao.h"
#include "Stores.h"
#include "TabelasRegras.h"
#include "Tags.h"
#include "Temas.h"
#include "Texto.h"
#include "Trace.h"
#include "Vizinhos.h"

#include <QCloseEvent>
#include <algorithm>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

// Functions registered with program-wide services reach the window through this pointer and test
// it first. The destructor nulls it, so a late answer or a new day does nothing once the window is
// gone.
TFrmFichas *FrmFichas = nullptr;

namespace {

// One constant serves as the widget's object name, the session's CallingFormName and the owner key
// in Respostas. Registration and removal must use the same key, or answers would outlive the
// window.
const QString kDono = QStringLiteral("FrmFichas");

QString Config(const QString &secao, const QString &chave, const QString &valor)
{
    return Uteis::IniFileOp(QStringLiteral("Config"), QStringLiteral("G"), secao, chave, valor);
}

}

// The set is built once, on first use, and handed out by reference, so a replaced entry is seen by
// later reads. The constructor copies transf, however: changing that group after a window exists
// does not reach that window.
TLigacoesFichas &TFrmFichas::Ligacoes()
{
    static TLigacoesFichas l = LigacoesPadrao();
    return l;
}

// The functions look up Mensagem, FrmCamPer and the other forms' links when they run, not when
// this set is built. The set can therefore be created before those objects exist, and a call made
// too early simply does nothing.
TLigacoesFichas TFrmFichas::LigacoesPadrao()
{
    TLigacoesFichas d;
    d.Erro = [](const QString &t) {
        if (Mensagem)
            Mensagem->Erro(t);
    };
    d.Alerta = [](const QString &t) {
        if (Mensagem)
            Mensagem->Alerta(t);
    };
    d.EnviaCallBack = [](const QString &tp, const QString &dest, const QString &grp, const QString &idDest,
                         const QString &texto) { Uteis::SendCallBack(tp, dest, grp, idDest, texto); };
    d.Turno = [](qint64 idCmp) {
        return Uteis::LookupName(QStringLiteral("campanha"), QStringLiteral("campanha"), QStringLiteral("TURNO"),
                                 QString::number(idCmp));
    };
    d.ListaTransformacoes = [] {
        return Uteis::SelectRows(QStringLiteral("dados"), QStringLiteral("forma"), QStringLiteral("NOME"),
                                 QStringLiteral("GUIA = 'Transformação' order by NOME"), QString());
    };
    d.transf.LeForma = [](const QString &nome) {
        return Uteis::SelectRows(QStringLiteral("dados"), QStringLiteral("forma"), QStringLiteral("ID_MAG,ID_TAL,BUSCA"),
                                 QStringLiteral("NOME = ") + Uteis::QuotedStr(nome), QStringLiteral("1"));
    };
    d.transf.Beneficio = [](const QString &b, const QString &m, const QString &c, const QString &o, int id) {
        Uteis::Beneficio_(b, m, c, o, id);
    };
    d.transf.Tamanho = [](const QString &n) { return Uteis::SizeRecord(n); };
    // The identity form's size box and the board come with their own pages.
    d.turno.Ativos = [](const QString &tipo) {
        QList<QPair<QString, QString>> l;
        Uteis::RecordReader r(Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("Ativos"),
                                                QStringLiteral("ACAO,ALVOS"),
                                                QStringLiteral("TIPO = ") + Uteis::QuotedStr(tipo) +
                                                    QStringLiteral(" order by ID"),
                                                QString()));
        while (r.next())
            l.append({r.value(u"ACAO"), r.value(u"ALVOS")});
        return l;
    };
    d.turno.Finalizar = [](int turnos, const QString &tipo, bool msg) { ServicoAcoes().Finalizar(turnos, tipo, msg); };
    d.turno.LogTurn = [](const QString &nome, const QString &texto) { Uteis::LogTurn(nome, texto); };
    d.Navega = [](int entrada, QWidget *origem) {
        if (FrmCamPer)
            FrmCamPer->Navega(entrada, origem);
    };
    // Returns false when no opener is set, which is how BtnDescClick learns that nothing opened
    // and that it must accept presses again.
    d.Descricao = [] {
        if (!Shell::Abridores().Descricao)
            return false;
        Shell::Abridores().Descricao();
        return true;
    };
    d.CampoAdm = [] {
        return TFrmCamPer::Ligacoes().CampoAdm ? TFrmCamPer::Ligacoes().CampoAdm() : QString();
    };
    d.FechaPersonagem = [] {
        if (FrmCamPer)
            FrmCamPer->BtnCloseClick();
    };
    // Formulario may give null for a page without a form, so both the window and the form are
    // tested before closing.
    d.FechaQuadro = [] {
        if (FrmCamPer)
            if (QWidget *vtt = FrmCamPer->Fabrica().Formulario(PaginaPer::VTT))
                vtt->close();
    };
    d.ListaCP = [] {
        if (TFrmCamPer::Ligacoes().ListaCP)
            TFrmCamPer::Ligacoes().ListaCP();
    };
    d.CalculoBase = [] {
        if (TFrmNiveis::Ligacoes().CalculoBase)
            TFrmNiveis::Ligacoes().CalculoBase();
    };
    d.Municao = [](qint64 idPer) { return Frente::MunicaoServidor(idPer); };
    d.CalculoAtivos = [] {
        if (TFrmCamPer::Ligacoes().calculo)
            TFrmCamPer::Ligacoes().calculo->CalculoAtivos();
    };
    d.ReconstroiMagias = [] {
        if (FrmCamPer)
            FrmCamPer->Fabrica().ReconstroiMagias();
    };
    PadraoPV(d);
    PadraoCanal(d);
    return d;
}

// The order matters here. The strip and band must exist before their signals are connected and
// before Layout measures them, and m_janelaPaginas before m_quadro, which takes a reference to it.
// The timers come before anything that can start them.
TFrmFichas::TFrmFichas(QWidget *parent) : QWidget(parent)
{
    setObjectName(kDono);
    setAttribute(Qt::WA_StyledBackground, true);
    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->setSpacing(2);

    LayGuia = new TGuiaPersonagem(this);
    LayGuia->AcrescentaTurno();
    // These members are shortcuts to widgets that belong to the strip. They keep the window's code
    // short and must not be deleted through here.
    ListBox1 = LayGuia->ListBox1;
    ListBFim = LayGuia->ListBFim;
    BtnClose = LayGuia->BtnClose;
    BtnExp = LayGuia->BtnExp;
    BtnRedz = LayGuia->BtnRedz;
    BtnRola = LayGuia->BtnTurno[0];
    BtnFinaliza = LayGuia->BtnTurno[1];
    BoxTop15 = LayGuia->BoxTurno[1];
    BtnVTT = LayGuia->BtnTop[Guia::VTT];
    BtnTCMP = LayGuia->BtnTop[Guia::TCMP];
    BoxTop11 = LayGuia->BoxTop[Guia::VTT];
    BoxTop12 = LayGuia->BoxTop[Guia::TCMP];
    raiz->addWidget(LayGuia);

    CriaFaixaPV();
    raiz->addWidget(LayPV);

    WBPersona = new TPaginaLeitura(this);
    WBPersona->setObjectName(QStringLiteral("WBPersona"));
    WBPersona->setFrameShape(QFrame::NoFrame);
    WBPersona->SetFolhaA4(true);
    raiz->addWidget(WBPersona, 1);

    CriaNotas();
    raiz->addWidget(LaySalvAnota);
    raiz->addWidget(MemoAnota, 1);
    LayBot = new QWidget(this);
    LayBot->setObjectName(QStringLiteral("LayBot"));
    auto *bot = new QHBoxLayout(LayBot);
    bot->setContentsMargins(4, 2, 4, 2);
    bot->addStretch(1);
    // Each tuple carries the address of a member pointer, so the loop creates the button and
    // stores it in the member in one step. The tuple order is the order on screen.
    for (auto [b, nome, texto] : {std::tuple{&BtnFrente, "BtnFrente", "Frente"}, std::tuple{&BtnVerso, "BtnVerso", "Verso"},
                                  std::tuple{&BtnDetalhe, "BtnDetalhe", "Detalhado"},
                                  std::tuple{&BtnImprimir, "BtnImprimir", "Imprimir"}}) {
        *b = new QToolButton(LayBot);
        (*b)->setObjectName(QLatin1String(nome));
        (*b)->setText(QString::fromUtf8(texto));
        (*b)->setMinimumSize(110, 28);
        (*b)->setCursor(Qt::PointingHandCursor);
        bot->addWidget(*b);
    }
    bot->addStretch(1);
    raiz->addWidget(LayBot);

    CriaAguarde();

    // A vTimer of 0 or below becomes 1 ms. A QTimer with interval 0 would fire on every pass of
    // the event loop.
    const int base = std::max(1, Sessao().vTimer);
    TResize = Shell::Temporizador(this, "TResize", base);
    TRetorno = Shell::Temporizador(this, "TRetorno", Ficha::RetornoNormal);
    TAcoes = Shell::Temporizador(this, "TAcoes", base);
    connect(TResize, &QTimer::timeout, this, &TFrmFichas::TResizeTimer);
    connect(TRetorno, &QTimer::timeout, this, &TFrmFichas::TRetornoTimer);
    connect(TAcoes, &QTimer::timeout, this, &TFrmFichas::TAcoesTimer);
    // The action list slows this poller while it reads the rules.
    Acoes::RetornosPrograma().ficha = [this](int ms) { Inicia(ms); };

    // The functions ask Ligacoes again at each call, so a neighbour replaced after construction is
    // still honoured, and one that is not set gives an empty turn or sends nothing.
    TServicosFicha servicos;
    servicos.Turno = [](qint64 cmp) { return Ligacoes().Turno ? Ligacoes().Turno(cmp) : QString(); };
    servicos.GravaConfig = [](const QString &s, const QString &c, const QString &v) { Config(s, c, v); };
    servicos.EnviaMestre = [](const QString &texto) {
        if (Ligacoes().EnviaCallBack)
            Ligacoes().EnviaCallBack(QStringLiteral("E"), QStringLiteral("MST"), Sessao().vID_CMP, QStringLiteral("0"),
                                     texto);
    };
    m_janelaPaginas = std::make_unique<TJanelaPaginasFicha>(*this);
    m_quadro = new TQuadroPaginas(*m_janelaPaginas, *this, PaginasFicha::Servicos(*this), this);
    TPrint = m_quadro->TPrint();
    // The page drawer given to m_etapas is settled here, once: Ligacoes().paginas if set,
    // otherwise this window. The direct calls to Paginas() elsewhere decide again each time.
    m_etapas = std::make_unique<TEtapasFicha>(*this, Paginas(), *this, servicos, this);
    TShow = m_etapas->TShow();

    TServicosTransf t = Ligacoes().transf;
    // The original function is captured by value before the member is overwritten. Reading
    // t.MostraTamanho inside the lambda instead would find the wrapper itself.
    t.MostraTamanho = [mostra = t.MostraTamanho](int indice) {
        if (mostra)
            mostra(indice);
    };
    t.Redesenha = [this] { Paginas().Imprime(); };
    m_transf = std::make_unique<TTransformacoes>(t);

    connect(BtnClose, &QToolButton::clicked, this, &TFrmFichas::BtnCloseClick);
    connect(BtnExp, &QToolButton::clicked, this, &TFrmFichas::BtnExpClick);
    connect(BtnRedz, &QToolButton::clicked, this, &TFrmFichas::BtnRedzClick);
    connect(BtnContinua, &QToolButton::clicked, this, &TFrmFichas::BtnContinuaClick);
    connect(BtnRola, &QToolButton::clicked, this, &TFrmFichas::BtnRolaClick);
    connect(BtnFinaliza, &QToolButton::clicked, this, &TFrmFichas::BtnFinalizaClick);
    connect(BtnRefresh, &QToolButton::clicked, this, &TFrmFichas::BtnRefreshClick);
    connect(BtnFrente, &QToolButton::clicked, this, &TFrmFichas::BtnFrenteClick);
    connect(BtnVerso, &QToolButton::clicked, this, &TFrmFichas::BtnVersoClick);
    connect(BtnDetalhe, &QToolButton::clicked, this, &TFrmFichas::BtnDetalheClick);
    connect(BtnImprimir, &QToolButton::clicked, this, &TFrmFichas::BtnImprimirClick);
    // The index is captured by value, so each button keeps its own entry number. The description
    // entry takes a separate path because its opener can be absent and FormReady then has to be
    // restored.
    for (int i = 0; i < 13; ++i)
        connect(LayGuia->BtnTop[i], &QToolButton::clicked, this,
                [this, i] { i == Guia::Desc ? BtnDescClick() : Navega(i); });
    // Both lists lead to the same handler, which reads both of them. The size list was filled and
    // set to no selection before this connection, so building it triggers no transformation.
    connect(CmbTransf, &QComboBox::currentIndexChanged, this, &TFrmFichas::CmbTransfChange);
    connect(CmbTAM, &QComboBox::currentIndexChanged, this, &TFrmFichas::CmbTransfChange);
    connect(BtnPV, &QToolButton::clicked, this, &TFrmFichas::BtnPVClick);
    connect(EdtPV, &QLineEdit::returnPressed, this, [this] { EdtPVKeyDown(Qt::Key_Return); });
    connect(BtnAnota, &QToolButton::clicked, this, &TFrmFichas::BtnAnotaClick);
    m_pv = std::make_unique<TPontosVidaFicha>(ServicosPV());
    // The destructor clears this only if it still points here, so a window created later keeps its
    // own registration.
    EstadoBeneficios().ficha = this;
    LigaCanal();
    // Question 145 resumes the setter with the call kind it was asked from.
    Respostas().Registrar(PontosVidaFicha::Pergunta, 1, kDono,
                          [this](const TContextoResposta &c) { SetaPV(c.tag + 10, QString(), QString()); });
    // The third answer adds 20 to the tag where the first adds 10: a question asked with tag 2
    // comes back as 22 or 12, so SetaPV can tell the answers apart and still recover the call
    // kind.
    Respostas().Registrar(PontosVidaFicha::Pergunta, 3, kDono,
                          [this](const TContextoResposta &c) { SetaPV(c.tag + 20, QString(), QString()); });

    // The answer starts a timer instead of opening the page directly, so the page opens from the
    // event loop after the answer has been handled. TAcoesTimer stops the timer and presses the
    // entry.
    Respostas().Registrar(19, 1, kDono, [](const TContextoResposta &) {
        if (FrmFichas)
            FrmFichas->TAcoes->start();
    });

    // FormCreate.
    Sessao().vFichaPendente = true;
    move(0, 0);
    LaySalvAnota->hide();
    MemoAnota->hide();
    LayTAM->hide();
    LayBot->show();
    Layout(false);
    // An action that starts a new day (rest) runs the sheet's own.
    ServicoAcoes().vizinhos.NovoDia = [](int dias) {
        if (FrmFichas)
            FrmFichas->NovoDia(dias);
    };
}

// Shared services hold functions and pointers that lead to this window, and the poller function
// captures it directly. They are withdrawn here, since a later call would otherwise reach a
// destroyed object.
TFrmFichas::~TFrmFichas()
{
    Respostas().Remover(kDono);
    Acoes::RetornosPrograma().ficha = nullptr;
    if (EstadoBeneficios().ficha == this)
        EstadoBeneficios().ficha = nullptr;
    if (FrmFichas == this)
        FrmFichas = nullptr;
}

// Lets a replacement page drawer stand in for the window. Code that wants a redraw or the detailed
// page should go through here rather than call m_quadro, or the replacement is bypassed.
IPaginasFicha &TFrmFichas::Paginas()
{
    return Ligacoes().paginas ? *Ligacoes().paginas : static_cast<IPaginasFicha &>(*this);
}

// Builds the band as one row of items inside a horizontal scroll area. Heights are not final here:
// Layout sets them from the window's width, and uses the last item, ListPFim, to find where the
// row ends.
void TFrmFichas::CriaFaixaPV()
{
    LayPV = new QWidget(this);
    LayPV->setObjectName(QStringLiteral("LayPV"));
    auto *lay = new QHBoxLayout(LayPV);
    lay->setContentsMargins(0, 0, 0, 0);
    ListBoxFicha = new QScrollArea(LayPV);
    ListBoxFicha->setObjectName(QStringLiteral("ListBoxFicha"));
    ListBoxFicha->setFrameShape(QFrame::NoFrame);
    ListBoxFicha->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBoxFicha->horizontalScrollBar()->setStyleSheet(QStringLiteral("QScrollBar:horizontal { height: 5px; }"));
    ListBoxFicha->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    auto *faixa = new QWidget;
    faixa->setObjectName(QStringLiteral("ListBoxFichaItens"));
    ListBoxFicha->setWidget(faixa);
    ListBoxFicha->viewport()->setAutoFillBackground(false);
    lay->addWidget(ListBoxFicha);
    auto *itens = new QHBoxLayout(faixa);
    itens->setContentsMargins(2, 0, 2, 0);
    itens->setSpacing(4);
    // Keeps the row at the size its items ask for. Without it the scroll area would not follow
    // items that appear, vanish or change width later.
    itens->setSizeConstraint(QLayout::SetFixedSize);

    // Appends a new box at the end of the row, so the order of the calls below is the order on
    // screen.
    const auto item = [&](const char *nome) {
        auto *w = new QWidget(faixa);
        w->setObjectName(QLatin1String(nome));
        auto *l = new QHBoxLayout(w);
        l->setContentsMargins(0, 2, 0, 2);
        itens->addWidget(w);
        return w;
    };
    // The parent must already have a layout, as the boxes made by item do, because the frame is
    // added to it without a test.
    const auto retangulo = [](QWidget *pai, const char *nome) {
        auto *r = new QFrame(pai);
        r->setObjectName(QLatin1String(nome));
        auto *l = new QHBoxLayout(r);
        l->setContentsMargins(6, 2, 6, 2);
        l->setSpacing(4);
        pai->layout()->addWidget(r);
        return r;
    };
    ListBoxItem1 = item("ListBoxItem1");
    Rectangle01 = retangulo(ListBoxItem1, "Rectangle01");
    BtnPV = new QToolButton(Rectangle01);
    BtnPV->setObjectName(QStringLiteral("BtnPV"));
    BtnPV->setText(QStringLiteral("PV Atual:"));
    BtnPV->setAutoRaise(true);
    EdtPV = new QLineEdit(Rectangle01);
    EdtPV->setObjectName(QStringLiteral("EdtPV"));
    EdtPV->setFixedWidth(70);
    EdtPV->setAlignment(Qt::AlignCenter);
    Rectangle01->layout()->addWidget(BtnPV);
    Rectangle01->layout()->addWidget(EdtPV);

    LBTransf = item("LBTransf");
    Rectangle02 = retangulo(LBTransf, "Rectangle02");
    CmbTransf = new QComboBox(Rectangle02);
    CmbTransf->setObjectName(QStringLiteral("CmbTransf"));
    CmbTransf->setToolTip(QStringLiteral("Transformações"));
    Rectangle02->layout()->addWidget(CmbTransf);
    LBTransf->setFixedWidth(210);

    LayTAM = item("LayTAM");
    Rectangle03 = retangulo(LayTAM, "Rectangle03");
    CmbTAM = new QComboBox(Rectangle03);
    CmbTAM->setObjectName(QStringLiteral("CmbTAM"));
    CmbTAM->setToolTip(QStringLiteral("Tamanho"));
    CmbTAM->addItems(Transformacoes::ItensTAM());
    // No size is selected at first, so Escolhe receives -1 as the size index until one is picked.
    CmbTAM->setCurrentIndex(-1);
    Rectangle03->layout()->addWidget(CmbTAM);
    LayTAM->setFixedWidth(110);

    LBQuebra = item("LBQuebra");
    // The three damage signs start with no width and no picture, so they take no space until
    // SetImagem gives them some.
    for (QLabel **g : {&ImgArd, &ImgEsc, &ImgArm}) {
        *g = new QLabel(LBQuebra);
        (*g)->setScaledContents(true);
        (*g)->setFixedWidth(0);
        LBQuebra->layout()->addWidget(*g);
    }
    ImgArd->setObjectName(QStringLiteral("ImgArd"));
    ImgEsc->setObjectName(QStringLiteral("ImgEsc"));
    ImgArm->setObjectName(QStringLiteral("ImgArm"));

    const auto botao = [&](const char *box, const char *nome, const QString &texto, const QString &dica) {
        QWidget *b = item(box);
        auto *t = new QToolButton(b);
        t->setObjectName(QLatin1String(nome));
        t->setText(texto);
        t->setToolTip(dica);
        t->setCursor(Qt::PointingHandCursor);
        // Lets the button fill its box, whose width and height are set by Layout.
        t->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        b->layout()->addWidget(t);
        return std::pair{b, t};
    };
    std::tie(BoxMid03, BtnAnota) = botao("BoxMid03", "BtnAnota", QStringLiteral("Anotações"),
                                         QStringLiteral("Anotações do Personagem"));
    std::tie(BoxMid04, BtnRefresh) = botao("BoxMid04", "BtnRefresh", QStringLiteral("Atualizar"),
                                           QStringLiteral("Destravar a sessão e redesenhar a ficha"));
    ListPFim = new QWidget(faixa);
    ListPFim->setObjectName(QStringLiteral("ListPFim"));
    ListPFim->setFixedWidth(5);
    itens->addWidget(ListPFim);
}

// The panel is a child of the window but is not in its layout: it must lie over everything else,
// so Cobre and resizeEvent place it by hand. The stretches of 1 above and 2 below share the spare
// height, so 300 spare pixels leave 100 above the content and 200 below.
void TFrmFichas::CriaAguarde()
{
    PAguarde = new QFrame(this);
    PAguarde->setObjectName(QStringLiteral("PAguarde"));
    PAguarde->setAttribute(Qt::WA_StyledBackground, true);
    auto *ag = new QVBoxLayout(PAguarde);
    ag->addStretch(1);
    ImgAguarde = new QLabel(PAguarde);
    ImgAguarde->setObjectName(QStringLiteral("ImgAguarde"));
    ImgAguarde->setAlignment(Qt::AlignCenter);
    ag->addWidget(ImgAguarde, 0, Qt::AlignHCenter);
    lblStatus = new QLabel(QStringLiteral("Montando"), PAguarde);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setAlignment(Qt::AlignCenter);
    lblStatus->setMinimumWidth(320);
    QFont fs = lblStatus->font();
    fs.setPointSize(14);
    lblStatus->setFont(fs);
    ag->addWidget(lblStatus, 0, Qt::AlignHCenter);
    LayContinuar = new QWidget(PAguarde);
    LayContinuar->setObjectName(QStringLiteral("LayContinuar"));
    auto *lc = new QHBoxLayout(LayContinuar);
    lc->setContentsMargins(0, 0, 0, 0);
    BtnContinua = new QToolButton(LayContinuar);
    BtnContinua->setObjectName(QStringLiteral("BtnContinua"));
    BtnContinua->setText(QStringLiteral("Continuar"));
    BtnContinua->setMinimumSize(160, 40);
    lc->addWidget(BtnContinua, 0, Qt::AlignHCenter);
    PersonagemUi::RetornoToque(BtnContinua);
    ag->addWidget(LayContinuar, 0, Qt::AlignHCenter);
    ag->addStretch(2);
    LayContinuar->hide();
    PAguarde->hide();
}

// --- Showing.

void TFrmFichas::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. Reacting to them would start the whole assembly again over a sheet already on
    // screen.
    if (!event->spontaneous())
        FormShow();
}

// Prepares one showing of the sheet. The page is covered and the timers and strip are set before
// m_etapas starts, because the stages then drive the window through its callbacks. The window may
// be shown many times, so whatever an earlier showing changed is reset here.
void TFrmFichas::FormShow()
{
    Uteis::ProcAtual() = QStringLiteral("TFrmFichas.FormShow");
    Uteis::TraceProc();
    TSessao &s = Sessao();
    m_fechando = false;
    Aparencia::Tema(this);
    Aparencia::SetSize(this);
    setWindowTitle(QStringLiteral("Tavro       (") + s.vVersao + QStringLiteral(")       ") +
                   EstadoPersonagem().PerNome);
    s.vPVOcupado = false;
    EscondeNotas();
    s.CallingFormName = kDono;
    s.OrgPDJ = QStringLiteral("Ficha");
    ImgAguarde->setPixmap(Temas::Aguarde(s.vTema));
    Cobre();
    LayGuia->Habilita();
    // The board and campaign entries make sense only inside a campaign, so both follow whether one
    // is current.
    const bool campanha = Ficha::CampanhaAtual().has_value();
    BoxTop11->setVisible(campanha);
    BoxTop12->setVisible(campanha);
    // In manual assembly the button is visible from the start but disabled. Continuar enables it
    // when a stage is ready to go on.
    LayContinuar->setVisible(s.vMontagemManual);
    LayContinuar->setEnabled(false);
    const int base = std::max(1, s.vTimer);
    // vTimer may have changed since the constructor read it, so the intervals are set again at
    // each showing.
    for (QTimer *t : {TResize, TAcoes, TPrint})
        t->setInterval(base);
    TRetorno->setInterval(Ficha::RetornoNormal);
    // Keeps the strip expanded or reduced as it was. isHidden reads the button's own flag, whereas
    // isVisible would also depend on its parents being on screen.
    Layout(!BtnRedz->isHidden());
    m_etapas->Inicia(s.vFichaPendente);
    Uteis::Trace(QStringLiteral("TFrmFichas.FormShow_End"));
}

void TFrmFichas::Status(const QString &texto)
{
    lblStatus->setText(texto);
}

// The geometry is taken afresh because the panel is outside the layout, and raise puts it above
// siblings created after it.
void TFrmFichas::Cobre()
{
    WBPersona->hide();
    PAguarde->setGeometry(rect());
    PAguarde->raise();
    PAguarde->show();
}

void TFrmFichas::Exibe()
{
    EdtPV->show();
    EscondeNotas();
    PAguarde->hide();
    WBPersona->show();
}

// Hides the editor and restores the bottom buttons but does not show the sheet view again. A
// caller that needs the view must show it, as Exibe does.
void TFrmFichas::EscondeNotas()
{
    LaySalvAnota->hide();
    MemoAnota->hide();
    LayBot->show();
}

void TFrmFichas::MontaTransformacoes()
{
    const QString registros = Ligacoes().ListaTransformacoes ? Ligacoes().ListaTransformacoes() : QString();
    // Clearing and refilling a combo box changes its current index, and the first item added is
    // selected automatically. Unblocked, those signals would reach CmbTransfChange as if the user
    // had picked a transformation.
    const QSignalBlocker b(CmbTransf);
    CmbTransf->clear();
    CmbTransf->addItems(Transformacoes::Lista(registros, EstadoPersonagem().idRaca));
    CmbTransf->setCurrentIndex(-1);
}

void TFrmFichas::MostraFinaliza(bool mostra)
{
    BoxTop15->setVisible(mostra);
}

void TFrmFichas::HabilitaRegras(bool habilita)
{
    BtnTCMP->setEnabled(habilita);
    LayGuia->Glifos();
}

// Must follow a change to any of the three signs. With widths 20, 0 and 15 the box becomes 35
// wide, and with no damage it shrinks to 0.
void TFrmFichas::DimensionaQuebra()
{
    LBQuebra->setFixedWidth(ImgArd->width() + ImgEsc->width() + ImgArm->width());
}

// Shows one damage sign at the given width, or removes it when the width is 0 or negative. The
// picture is drawn here, and its colour comes from how far indice lies above the first image of
// its kind.
void TFrmFichas::SetImagem(ImagemDano imagem, int largura, int indice)
{
    QLabel *g = imagem == ImagemDano::Armadura ? ImgArd : imagem == ImagemDano::Escudo ? ImgEsc : ImgArm;
    largura = std::max(0, largura);
    g->setFixedWidth(largura);
    if (largura == 0) {
        g->clear();
        g->setToolTip(QString());
    } else {
        // Armour images are 0 to 2, shield 3 to 5, weapon 6 to 9: the later, the worse.
        const int primeira = imagem == ImagemDano::Armadura ? 0 : imagem == ImagemDano::Escudo ? 3 : 6;
        static const QColor cores[] = {QColor(0xE0, 0xB0, 0x00), QColor(0xE0, 0x60, 0x00), QColor(0xB0, 0x00, 0x00),
                                       QColor(0x60, 0x00, 0x00)};
        // A shield index of 4 gives 4 - 3 = 1, the second colour, and a weapon index of 9 gives 9
        // - 6 = 3, the darkest. Values outside the range are clamped so the table is never read
        // beyond its four entries.
        const int grau = std::clamp(indice - primeira, 0, 3);
        QPixmap p(largura, 20);
        p.fill(Qt::transparent);
        QPainter pintor(&p);
        pintor.setRenderHint(QPainter::Antialiasing);
        pintor.setBrush(cores[grau]);
        pintor.setPen(Qt::black);
        pintor.drawRoundedRect(QRectF(1, 1, largura - 2, 18), 5, 5);
        pintor.end();
        g->setPixmap(p);
        g->setToolTip(imagem == ImagemDano::Armadura ? QStringLiteral("Armadura danificada")
                      : imagem == ImagemDano::Escudo ? QStringLiteral("Escudo danificado")
                                                     : QStringLiteral("Arma danificada"));
    }
    DimensionaQuebra();
}

void TFrmFichas::IniciaResize()
{
    TResize->start();
}

// The stage's tag is kept until the button is pressed, when BtnContinuaClick passes it back to
// m_etapas.
void TFrmFichas::Continuar(int tag)
{
    TagContinuar = tag;
    LayContinuar->show();
    LayContinuar->setEnabled(true);
}

void TFrmFichas::Erro(const QString &mensagem)
{
    if (Ligacoes().Erro)
        Ligacoes().Erro(mensagem);
}

void TFrmFichas::BtnContinuaClick()
{
    // Disabled before the stage resumes, so a second press cannot continue the same stage twice.
    // The stage may call Continuar again and enable it anew.
    LayContinuar->setEnabled(false);
    m_etapas->Continua(TagContinuar);
}

// --- The pages.

void TFrmFichas::Imprime(std::optional<int> tag)
{
    m_quadro->Imprime(tag);
}

void TFrmFichas::ParaImprime()
{
    m_quadro->ParaImprime();
}

void TFrmFichas::Retoma(int tag)
{
    m_quadro->Retoma(tag);
}

void TFrmFichas::Detalhe()
{
    m_quadro->PrintDetalhe();
}

void TFrmFichas::BtnFrenteClick()
{
    m_quadro->PrintFrente();
}

void TFrmFichas::BtnVersoClick()
{
    m_quadro->PrintVerso();
}

void TFrmFichas::BtnDetalheClick()
{
    m_quadro->PrintDetalhe();
}

void TFrmFichas::BtnImprimirClick()
{
    Uteis::Trace(QStringLiteral("TFrmFichas.BtnImprimirClick"));
    WBPersona->ImprimirComDialogo();
    Uteis::Trace(QStringLiteral("TFrmFichas.BtnImprimirClick_End"));
}

// --- The poller.

void TFrmFichas::Inicia(int intervalo)
{
    // Restarting makes the new interval count from now, even if the previous one was almost over.
    TRetorno->stop();
    TRetorno->setInterval(intervalo);
    TRetorno->start();
}

void TFrmFichas::Para()
{
    TRetorno->stop();
}

void TFrmFichas::Zera()
{
    // Returns the poller to its normal pace after Inicia changed it, but does not start a poller
    // that Para has stopped.
    TRetorno->setInterval(Ficha::RetornoNormal);
    Canal::Zera();
}


// --- Strips.

void TFrmFichas::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The wait panel follows the window at once, even during assembly. The strip and band are laid
    // out later, and only when FormReady is set.
    PAguarde->setGeometry(rect());
    if (Sessao().FormReady)
        TResize->start();
}

void TFrmFichas::TResizeTimer()
{
    // The timer serves as a single shot. Starting a running QTimer restarts it, so a drag that
    // sends many resize events ends in one layout after the last of them.
    TResize->stop();
    Aparencia::GetSize(this);
    Layout(BtnExp->isHidden());
}

void TFrmFichas::BtnExpClick()
{
    Layout(true);
}

void TFrmFichas::BtnRedzClick()
{
    Layout(false);
}

// Sizes the strip, the band's boxes, their style and finally the band's height from the window's
// width. The order counts: the height needs the row's final length, which is known only after the
// widths and captions are set.
void TFrmFichas::Layout(bool expandido)
{
    LayGuia->Layout(expandido, width());
    const bool medieval = Sessao().vTema == Temas::Medieval;
    // The lower limit of 8 keeps the radii computed below from b - 4 and b - 6 positive: 4 and 2
    // at the smallest.
    const int b = std::max(8, Ficha::UnidadeFaixa(width(), expandido));
    for (QWidget *box : {BoxMid03, BoxMid04}) {
        box->setFixedWidth(expandido ? b + 100 : b);
        box->setFixedHeight(b);
    }
    for (QWidget *w : {ListBoxItem1, LBTransf, LayTAM, LBQuebra})
        w->setFixedHeight(b);
    const QString cor = medieval ? QStringLiteral("background: #D99C6F; border: 1px solid #8B4513;")
                                 : QStringLiteral("background: #ECE9E1; border: 1px solid #000000;");
    // The selector names the frame itself, so the border and background do not spread to other
    // frames inside it.
    for (QFrame *r : {Rectangle01, Rectangle02, Rectangle03})
        r->setStyleSheet(QStringLiteral("QFrame#%1 { %2 border-radius: %3px; }")
                             .arg(r->objectName(), cor)
                             .arg(Ficha::Raio(b - 4, medieval)));
    // The notes and refresh buttons wear the strip's button faces.
    const QString face = medieval ? QStringLiteral("QToolButton { background: #753810; color: #FBF3E4; border: 2px solid "
                                                   "#3D1C05; border-radius: %1px; font-size: %2pt; font-weight: bold; }"
                                                   "QToolButton:hover { border-color: #E7B68F; }")
                                  : QStringLiteral("QToolButton { background: #ECE9E1; color: #000000; border: 2px solid "
                                                   "#000000; border-radius: %1px; font-size: %2pt; }"
                                                   "QToolButton:hover { border-color: #0000FF; }");
    // A caption wider than its box shows as a sign, never cut; the tip keeps the words.
    const struct {
        QToolButton *botao;
        QString legenda, sinal;
    } legendas[] = {{BtnAnota, QStringLiteral("Anotações"), QStringLiteral("✎")},
                    {BtnRefresh, QStringLiteral("Atualizar"), QStringLiteral("⟳")}};
    for (const auto &l : legendas) {
        // The caption is measured in the font the style sheet will use, 7 points and bold in the
        // medieval theme. With b at 60 the words must take at most 40 pixels when reduced and 140
        // when expanded.
        QFont f = l.botao->font();
        f.setPointSize(7);
        f.setBold(medieval);
        // The round face leaves less than its width to the text.
        const bool cabe = QFontMetrics(f).horizontalAdvance(l.legenda) + 20 <= (expandido ? b + 100 : b);
        l.botao->setText(cabe ? l.legenda : l.sinal);
        l.botao->setStyleSheet(face.arg(Ficha::Raio(b - 6, medieval)).arg(cabe ? 7 : 14));
    }
    // Forces the row to take its new size now. Otherwise the position of ListPFim read on the next
    // line would belong to the previous layout.
    ListBoxFicha->widget()->adjustSize();
    const int fim = ListPFim->mapTo(ListBoxFicha->widget(), QPoint(0, 0)).x();
    LayPV->setFixedHeight(Ficha::AlturaFaixa(b, fim, width()));
}

// --- Navigation.

void TFrmFichas::Navega(int entrada)
{
    TSessao &s = Sessao();
    // Before the first showing ends, these entries show the detailed page instead.
    if ((entrada == Guia::TMAG || entrada == Guia::VTT) && s.vFichaPendente)
        return Paginas().Detalhe();
    // Comes after the test for the two entries above, which therefore answer with the detailed
    // page even while the form is not ready. The remaining entries are ignored until it is.
    if (!s.FormReady)
        return;
    if (entrada == Guia::TACT && s.vFichaPendente)
        return Paginas().Detalhe();
    // This window is already the sheet, so its own entry has nothing to open.
    if (entrada == Guia::TFIC)
        return;
    Uteis::Trace(QStringLiteral("TFrmFichas.") + QLatin1String(PersonagemUi::EntradasGuia()[entrada].botao) +
                 QStringLiteral("Click"));
    s.CallingFormName = kDono;
    // The board is the one entry that leaves the notes editor as it stands.
    if (entrada != Guia::VTT)
        EscondeNotas();
    // The window passes itself as the origin, so the character window can take over its geometry
    // and hide it.
    if (Ligacoes().Navega)
        Ligacoes().Navega(entrada, this);
}

void TFrmFichas::BtnDescClick()
{
    TSessao &s = Sessao();
    if (!s.FormReady)
        return;
    s.CallingFormName = kDono;
    Aparencia::GetSize(this);
    // Lowered before the opener runs, so further presses are ignored while the description opens.
    // This method raises it again only when nothing was opened.
    s.FormReady = false;
    if (!Ligacoes().Descricao || !Ligacoes().Descricao()) {
        // The program's start-up always sets the opener: only a sheet built alone lacks it.
        s.FormReady = true;
        Vizinhos::SemLigacao(PersonagemUi::NomePagina(PaginaPer::Descricao));
    }
}

void TFrmFichas::TAcoesTimer()
{
    // Stopped first, otherwise the entry would be pressed again at every interval.
    TAcoes->stop();
    BtnTACTClick();
}

// --- The turn.

void TFrmFichas::BtnRolaClick()
{
    TSessao &s = Sessao();
    if (s.vFichaPendente)
        return Paginas().Detalhe();
    if (!Ligacoes().Rolagens) {
        // The program's start-up always sets it: only a sheet built alone lacks it.
        Vizinhos::SemLigacao(QStringLiteral("O formulário de rolagens"));
        return;
    }
    // Reached only once the roll form is known to be available, so a missing one leaves the
    // poller's pace and FormReady untouched.
    Inicia(Ficha::RetornoRolagem);
    Uteis::Trace(QStringLiteral("TFrmFichas.BtnRolaClick"));
    s.CallingFormName = kDono;
    s.OrgPDJ = QStringLiteral("Ficha");
    s.FormReady = false;
    EscondeNotas();
    Aparencia::GetSize(this);
    Ligacoes().Rolagens(QStringLiteral("Ataque"));
    Uteis::Trace(QStringLiteral("TFrmFichas.BtnRolaClick_End"));
}

void TFrmFichas::BtnFinalizaClick()
{
    Uteis::ProcAtual() = QStringLiteral("TFrmFichas.BtnFinalizaClick");
    Uteis::TraceProc();
    Sessao().CallingFormName = kDono;
    EscondeNotas();
    // Disabled while the turn is being ended, so a second press handled during that work cannot
    // end it twice.
    BtnFinaliza->setEnabled(false);
    // The program's neighbours where it set them; this form's own otherwise.
    TServicosTurno t = Ligacoes().turno;
    // Here t is a local copy. The fallbacks below, two of which capture this window, fill its gaps
    // without remaining in the shared set.
    if (!t.EnviaMestre)
        t.EnviaMestre = [](const QString &texto) {
            if (Ligacoes().EnviaCallBack)
                Ligacoes().EnviaCallBack(QStringLiteral("E"), QStringLiteral("MST"), Sessao().vID_CMP,
                                         QStringLiteral("0"), texto);
        };
    if (!t.MostraFinaliza)
        t.MostraFinaliza = [this](bool m) { MostraFinaliza(m); };
    if (!t.Erro)
        t.Erro = [this](const QString &m) { Erro(m); };
    FimTurno::Finaliza(t);
    Uteis::Trace(QStringLiteral("TFrmFichas.BtnFinalizaClick_End"));
    BtnFinaliza->setEnabled(true);
    // Ending the turn can show or hide the finish entry, so the strip is laid out again.
    TResize->start();
}

// Serves both lists. An empty result means the choice changes nothing in the band; otherwise the
// value tells whether the size box is needed.
void TFrmFichas::CmbTransfChange()
{
    const auto tam = m_transf->Escolhe(CmbTransf->currentIndex(), CmbTransf->currentText(), CmbTAM->currentIndex());
    if (!tam)
        return;
    LayTAM->setVisible(*tam);
    // The list gives up width when the size box appears: 120 plus 4 of spacing plus 110 is 234,
    // against 210 for the list alone.
    LBTransf->setFixedWidth(*tam ? 120 : 210);
}

void TFrmFichas::BtnRefreshClick()
{
    m_etapas->Refresh();
}

// --- Closing.

void TFrmFichas::BtnCloseClick()
{
    // Closing calls out to other windows and finally to close(), which can lead back here through
    // closeEvent. The flag makes such a second entry return at once.
    if (m_fechando)
        return;
    m_fechando = true;
    Uteis::Trace(QStringLiteral("TFrmFichas.BtnCloseClick"));
    TSessao &s = Sessao();
    TLigacoesFichas &l = Ligacoes();
    if (l.ReconstroiMagias)
        l.ReconstroiMagias();
    s.vPDJ = false;
    if (s.vMestre && EstadoPersonagem().fichaAlterada && l.CalculoAtivos)
        l.CalculoAtivos();
    // The stages, the poller and the printing stop before the session fields are cleared, so no
    // later tick works with a half-cleared character.
    TShow->stop();
    TRetorno->stop();
    m_quadro->Para();
    Config(QStringLiteral("Per"), QStringLiteral("ID"), QString());
    Config(QStringLiteral("Per"), QStringLiteral("STS"), QString());
    s.vSTS.clear();
    s.vPaginaFicha.clear();
    s.vPaginaPer.clear();
    // Read before the character window closes, because that step may change the session this
    // decision rests on.
    const bool copia = !s.vParamPer.isEmpty();
    // A copy started for a lent character hands it back: the player cannot reopen it.
    if (copia) {
        try {
            Concessoes::RevogaMinhas(s.vID_PER.trimmed().toLongLong());
        } catch (const std::exception &e) {
            // A failure to hand the character back is logged and closing goes on, so the user is
            // not left with a window that will not close.
            Uteis::AppendError(QStringLiteral("TFrmFichas.BtnCloseClick - RevogarControle: ") +
                               QString::fromUtf8(e.what()));
        }
    }
    // The master leaving another user's sheet keeps his own hub as it is.
    const QString adm = l.CampoAdm ? l.CampoAdm().trimmed() : QString();
    // For the master, an id of 57 against 12 in the administrator field gives true, 57 against 57
    // gives false, and an empty id gives true. For anyone else it is false. When true, the board
    // and the hub's list are left alone below.
    const bool soLimpa = s.vMestre && (s.vID_PER.trimmed().isEmpty() || s.vID_PER.trimmed() != adm);
    Aparencia::GetSize(this);
    hide();
    // The character window's close withdraws a copy's character from the master and ends
    // the program, or returns to the hub.
    if (l.FechaPersonagem)
        l.FechaPersonagem();
    if (!copia && !soLimpa) {
        if (l.FechaQuadro)
            l.FechaQuadro();
        if (l.ListaCP)
            l.ListaCP();
    }
    // The flag is still set and the window is hidden, so closeEvent does not start the closing
    // again. It is released only afterwards, for the next showing.
    close();
    m_fechando = false;
}

void TFrmFichas::closeEvent(QCloseEvent *event)
{
    Uteis::Trace(QStringLiteral("TFrmFichas.FormClose"));
    // The window's close box ends the character like the button, so a copy started for it
    // withdraws it from the master too.
    if (!m_fechando && isVisible())
        BtnCloseClick();
    // Also runs for a window closed while already hidden, which skips BtnCloseClick. Repeating
    // these two steps after that method changes nothing.
    Sessao().vPDJ = false;
    TRetorno->stop();
    QWidget::closeEvent(event);
}
