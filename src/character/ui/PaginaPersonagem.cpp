/*
 * Gives the character pages a common frame: the strip on top, its clicks sent to the page's
 * handlers, the timers and the waiting panel. The constructor makes only the strip and its
 * connections; Temporizadores and CriaAguarde are separate calls that add the timers and the
 * panel. The free functions below build small widgets or pass requests on. Those that go through
 * FrmCamPer, Mensagem or Ligacoes() test the target first and, when it is absent, do nothing or
 * return an empty string.
 */
#include "PaginaPersonagem.h"

#include "EtapasMontagem.h"
#include "FabricaFichas.h"
#include "FrmCamPer.h"
#include "GuiaPersonagem.h"
#include "Janelas.h"
#include "Mensagem.h"
#include "PainelAguarde.h"
#include "Sessao.h"
#include "Stores.h"
#include "Trace.h"

#include <QAbstractButton>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

TPaginaPersonagem::TPaginaPersonagem(const char *nome, Turno turno, QWidget *parent) : QWidget(parent)
{
    setObjectName(QLatin1String(nome));
    // A QWidget subclass paints a style sheet's background only with this attribute set.
    setAttribute(Qt::WA_StyledBackground, true);
    m_raiz = new QVBoxLayout(this);
    m_raiz->setContentsMargins(0, 0, 0, 0);
    m_raiz->setSpacing(0);
    LayGuia = new TGuiaPersonagem(this);
    if (turno == ComTurno)
        LayGuia->AcrescentaTurno();
    m_raiz->addWidget(LayGuia);
    // The handlers are the page's own: looked up when a button is pressed, never here.
    connect(LayGuia->BtnClose, &QToolButton::clicked, this, [this] { BtnCloseClick(); });
    connect(LayGuia->BtnExp, &QToolButton::clicked, this, [this] { BtnExpClick(); });
    connect(LayGuia->BtnRedz, &QToolButton::clicked, this, [this] { BtnRedzClick(); });
    // Each lambda keeps its own copy of i, so Entrada receives the 0-based index of the button
    // pressed, 0 being Guia::TPER.
    for (int i = 0; i < int(LayGuia->BtnTop.size()); ++i)
        connect(LayGuia->BtnTop[i], &QToolButton::clicked, this, [this, i] { Entrada(i); });
    if (LayGuia->Turno()) {
        connect(LayGuia->BtnTurno[0], &QToolButton::clicked, this, [this] { BtnRolaClick(); });
        connect(LayGuia->BtnTurno[1], &QToolButton::clicked, this, [this] { BtnFinalizaClick(); });
    }
}

// SemShow skips the show timer, while the resize timer is made in either case. Until this has run,
// resizeEvent finds no TResize to start.
void TPaginaPersonagem::Temporizadores(int intervaloShow, int intervaloResize)
{
    if (intervaloShow != SemShow) {
        TShow = Shell::Temporizador(this, "TShow", intervaloShow);
        connect(TShow, &QTimer::timeout, this, [this] { TShowTimer(); });
    }
    TResize = Shell::Temporizador(this, "TResize", intervaloResize);
    connect(TResize, &QTimer::timeout, this, [this] { TResizeTimer(); });
}

void TPaginaPersonagem::CriaAguarde()
{
    PAguarde = PainelAguardePagina(this, &lblStatus);
}

// A hidden panel is skipped, since MostraAguarde places it when it appears. On an 800 by 600 page
// it lands at 280, 270.
void TPaginaPersonagem::CentraAguarde()
{
    if (PAguarde && PAguarde->isVisible())
        PAguarde->setGeometry(width() / 2 - 120, height() / 2 - 30, 240, 60);
}

// CriaAguarde has to come first, as PAguarde is used here without a test.
void TPaginaPersonagem::MostraAguarde()
{
    PAguarde->setGeometry(width() / 2 - 120, height() / 2 - 30, 240, 60);
    PAguarde->raise();
    PAguarde->show();
}

// The signal toggled also fires for the option that loses its mark, so without the test a change
// within an exclusive group would run the action twice. Each connection keeps its own copy of
// acao.
void TPaginaPersonagem::AoMarcar(std::initializer_list<QAbstractButton *> opcoes, const std::function<void()> &acao)
{
    for (QAbstractButton *b : opcoes)
        connect(b, &QAbstractButton::toggled, this, [acao](bool marcado) {
            if (marcado)
                acao();
        });
}

void TPaginaPersonagem::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    CentraAguarde();
    // Starting a timer that is already running begins its interval anew, so during a drag the
    // timeout waits until the resizes pause.
    if (Sessao().FormReady && TResize)
        TResize->start();
}

void TPaginaPersonagem::BtnExpClick()
{
    LayGuia->Layout(true, width());
}

void TPaginaPersonagem::BtnRedzClick()
{
    LayGuia->Layout(false, width());
}

// Traces "page.name" on entry; the destructor traces the same name with "_End", so a handler's
// exit is recorded whichever return it takes.
TTracoPagina::TTracoPagina(const char *pagina, const char *nome)
    : m_nome(QLatin1String(pagina) + QLatin1Char('.') + QLatin1String(nome))
{
    Uteis::Trace(m_nome);
}

TTracoPagina::~TTracoPagina()
{
    Uteis::Trace(m_nome + QStringLiteral("_End"));
}

namespace PaginaPersonagem {

QLabel *Titulo(const QString &texto, QWidget *pai)
{
    auto *l = new QLabel(texto, pai);
    QFont f = l->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 2);
    l->setFont(f);
    return l;
}

QTableWidget *Grade(const char *nome, int colunas, QWidget *pai)
{
    auto *g = new QTableWidget(pai);
    g->setObjectName(QLatin1String(nome));
    g->setColumnCount(colunas);
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    g->verticalHeader()->setDefaultSectionSize(24);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return g;
}

QToolButton *Botao(const char *nome, const QString &texto, QWidget *pai, const QString &dica)
{
    auto *b = new QToolButton(pai);
    b->setObjectName(QLatin1String(nome));
    b->setText(texto);
    b->setToolTip(dica);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

QString Celula(const QTableWidget *g, int linha, int coluna)
{
    // A cell that was never given an item has a null pointer here and reads as empty text.
    const QTableWidgetItem *it = g->item(linha, coluna);
    return it ? it->text() : QString();
}

void Navega(int entrada, QWidget *origem)
{
    if (FrmCamPer)
        FrmCamPer->Navega(entrada, origem);
}

void Alerta(const QString &texto)
{
    if (Mensagem)
        Mensagem->Alerta(texto);
}

void Erro(const QString &texto)
{
    if (Mensagem)
        Mensagem->Erro(texto);
}

void OK(const QString &texto)
{
    if (Mensagem)
        Mensagem->OK(texto);
}

bool GravaFicha()
{
    return Uteis::GravaFicha(Sessao().vID_PER);
}

void Retornos(int intervalo)
{
    if (FrmCamPer)
        FrmCamPer->Fabrica().Retornos(intervalo);
}

// Nothing is stopped here: the returns are only set to the slow interval.
void ParaRetorno()
{
    Retornos(EtapasMontagem::RetornoLento);
}

void CalculoAtivos()
{
    if (TFrmCamPer::Ligacoes().calculo)
        TFrmCamPer::Ligacoes().calculo->CalculoAtivos();
}

void FechaVTT()
{
    if (FrmCamPer)
        if (QWidget *vtt = FrmCamPer->Fabrica().Formulario(PaginaPer::VTT))
            vtt->close();
}

QString VTTAberto()
{
    return TFrmCamPer::Ligacoes().VTTAberto ? TFrmCamPer::Ligacoes().VTTAberto() : QString();
}

void MostraHub()
{
    if (TFrmCamPer::Ligacoes().MostrarHub)
        TFrmCamPer::Ligacoes().MostrarHub();
}

void ListaHub()
{
    if (TFrmCamPer::Ligacoes().ListaCP)
        TFrmCamPer::Ligacoes().ListaCP();
}

QString CampoAdm()
{
    return TFrmCamPer::Ligacoes().CampoAdm ? TFrmCamPer::Ligacoes().CampoAdm() : QString();
}

// The steps are stopped before the window is hidden. The two IniFileOp calls run even when there
// is no window.
void FechaJanela()
{
    if (FrmCamPer) {
        FrmCamPer->Etapas().Para();
        FrmCamPer->hide();
    }
    Uteis::IniFileOp(QStringLiteral("Config"), QStringLiteral("G"), QStringLiteral("Per"), QStringLiteral("ID"), QString());
    Uteis::IniFileOp(QStringLiteral("Config"), QStringLiteral("G"), QStringLiteral("Per"), QStringLiteral("STS"), QString());
}

// Tells that the window object exists, not that it is on screen: FechaJanela hides the window but
// does not clear the pointer.
bool CalculoMostrado()
{
    return FrmCamPer != nullptr;
}

}
