#include "ZoomVTT.h"

#include "Aparencia.h"
#include "FrmVTT.h"
#include "ConfigVTT.h"
#include "ItemToken.h"
#include "MapaVTT.h"
#include "Numeros.h"
#include "Sessao.h"
#include "Temas.h"
#include "Trace.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGraphicsRectItem>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QLayout>

namespace ZoomVTT {

namespace {

QVector<QRect> &telasDeTeste()
{
    static QVector<QRect> t;
    return t;
}

QWidget *janelaAbridor(Zoom::TAbridor a)
{
    const TFontesVTT &f = TabuleiroUi::Fontes();
    return a != Zoom::TAbridor::Nenhum && f.JanelaAbridor ? f.JanelaAbridor(a) : nullptr;
}

void barraAbridor(Zoom::TAbridor a, bool expandida)
{
    const TFontesVTT &f = TabuleiroUi::Fontes();
    if (f.BarraAbridor)
        f.BarraAbridor(a, expandida);
}

QRect telaZoom(const QVector<QRect> &telas, int i)
{
    return telas.value(i, telas.isEmpty() ? QRect(0, 0, 1366, 768) : telas.first());
}

// The names of the bar's parts of one kind ("BoxTop", "LbTop", "GTop", "BtnTop").
QList<QWidget *> partesBarra(const TFrmVTT &f, const QString &tipo)
{
    QList<QWidget *> l;
    for (const QString &n : f.ItensBarra())
        if (n.startsWith(tipo))
            if (QWidget *w = f.ItemBarra(n))
                l << w;
    return l;
}

bool medieval()
{
    return Sessao().vTema == 1;
}

// The common placement: the bar's height, the view below it, the log panels at its right.
void posicionamento(TFrmVTT &f, int altura)
{
    f.DefineAlturaBarra(altura);
    f.posicionaPaineis();
}

}

QVector<QRect> Telas()
{
    if (!telasDeTeste().isEmpty())
        return telasDeTeste();
    QVector<QRect> t;
    const QScreen *primaria = QGuiApplication::primaryScreen();
    // A usable area the program was told to pretend (tests) stands for the primary display.
    const QRect area = Aparencia::AreaUtil();
    for (const QScreen *s : QGuiApplication::screens())
        t << (s == primaria && area != s->availableGeometry() ? area : s->geometry());
    return t;
}

void DefinirTelas(const QVector<QRect> &telas)
{
    telasDeTeste() = telas;
}

void Redimensionar(TFrmVTT &f, float grade, int modo)
{
    Uteis::Trace(QStringLiteral("TFrmVTT.Redimensionar"));
    TEstadoQuadro &q = f.Estado();
    const int base = q.vMapa[0][4];
    // Without a base square size there is nothing to scale from: the board stays as it is
    // and the zoom list waits for a valid Grade.
    if (base <= 0 || !(grade > 0)) {
        if (f.CmbZoom)
            f.CmbZoom->setEnabled(false);
        return;
    }
    TSessao &s = Sessao();
    const bool montando = s.vMontando;
    s.vMontando = true;
    MapaVTT::TMapaAtual &a = MapaVTT::Atual();
    if (modo == 1) {
        const Zoom::TCamposConfig c = Zoom::Campos(q.vMapa[0], grade);
        a.config.largura = QString::number(c.largura);
        a.config.altura = QString::number(c.altura);
        a.config.esquerda = QString::number(c.esquerda);
        a.config.topo = QString::number(c.topo);
        a.config.grade = QString::number(c.grade);
        // EdtGrade's change handler runs whatever vMontando says.
        q.SetGrade(a.config.grade);
        if (f.Config)
            f.Config->Preenche();
    }
    // Scene units stay pixels at 100 %: the transform carries the zoom, so fog, events,
    // walls, images, texts and the area template keep their squares untouched.
    const double fator = q.Fator();
    f.Vista()->setTransform(QTransform::fromScale(fator, fator));
    if (modo == 1 && q.vLimite) {
        f.Vista()->horizontalScrollBar()->setValue(f.Vista()->horizontalScrollBar()->minimum());
        f.Vista()->verticalScrollBar()->setValue(f.Vista()->verticalScrollBar()->minimum());
    }
    if (a.config.livre) {
        if (QGraphicsItem *g = f.Itens().Acha(QStringLiteral("Grid")))
            g->hide();
    } else if (q.vMapa[0][0] > 0 && q.vMapa[0][1] > 0) {
        MapaVTT::MontaGrid(f);
    }
    const int esquerda = Uteis::InteiroOu(a.config.esquerda, 0);
    const int topo = Uteis::InteiroOu(a.config.topo, 0);
    for (int t = 0; t < q.tokens.Tamanho(); ++t)
        TokensVisuais::Redimensiona(f, t, !a.config.livre, esquerda, topo);
    Zoom::RecalculaNevoas(q, q.vGrade);
    OrdenarObjetos(f);
    s.vMontando = montando;
    Uteis::Trace(QStringLiteral("TFrmVTT.Redimensionar (fim)"));
}

Zoom::TCenaOrdem CenaOrdem(TFrmVTT &f)
{
    const TEstadoQuadro &q = f.Estado();
    Zoom::TCenaOrdem c;
    c.mestre = Sessao().vMestre;
    c.pdj = Sessao().vPDJ;
    for (int i = 1; i < q.vTextos.size(); ++i)
        if (q.vTextos.at(i)[0] > 0)
            c.textos << int(q.vTextos.at(i)[0]);
    for (int t = 0; t < q.tokens.Tamanho(); ++t) {
        if (!f.Itens().Acha(NomeQuadro::Token(t)))
            continue;
        c.tokens << t;
        if (TokensVisuais::Controlador(t))
            c.controlados.insert(t);
    }
    c.nevoas = q.GridNevoas.Linhas();
    c.paredes = q.GridParedes.Linhas();
    c.eventos = q.GridEventos.Linhas();
    c.areasVisivel = f.PAreas && f.PAreas->isVisible();
    return c;
}

void OrdenarObjetos(TFrmVTT &f)
{
    // The map's picture under everything, then each layer above the last.
    if (QGraphicsItem *fundo = f.Itens().Acha(QStringLiteral("ImgFundoLadrilhos")))
        fundo->setZValue(-1);
    // The same board orders the same way: a zoom step keeps the last order's names.
    static Zoom::TCenaOrdem ultimaCena;
    static QStringList ordem;
    const Zoom::TCenaOrdem cena = CenaOrdem(f);
    if (ordem.isEmpty() || !(cena == ultimaCena)) {
        ordem = Zoom::Ordem(cena);
        ultimaCena = cena;
    }
    int z = 0;
    for (const QString &n : ordem)
        if (QGraphicsItem *i = f.Itens().Acha(n))
            i->setZValue(z++);
    f.Fundo()->show();
    for (QWidget *w : {static_cast<QWidget *>(f.BarraRolagem), static_cast<QWidget *>(f.PLog),
                       static_cast<QWidget *>(f.PCtrl)})
        if (w)
            w->raise();
    TokensVisuais::PreparaCena(f);
}

void CmbZoomChange(TFrmVTT &f)
{
    const TSessao &s = Sessao();
    const int indice = f.CmbZoom->currentIndex();
    if (s.Crinado || !s.FormReady || s.vMontando || indice < 0)
        return;
    TEstadoQuadro &q = f.Estado();
    const int grade = Zoom::TamanhoQuadrado(indice, q.vMapa[0][4]);
    if (grade <= 0) {
        f.CmbZoom->setEnabled(false);
        return;
    }
    Uteis::Trace(QStringLiteral("TFrmVTT.CmbZoomChange"));
    f.Fundo()->hide();
    q.vMapa[0][5] = indice;
    Redimensionar(f, float(grade), 1);
    posicionamento(f, f.AlturaBarra());
    OrdenarObjetos(f);
    // The rescaled board paints before the lights are laid again.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (q.vLuzes)
        f.Pecas().GetLuzes(f);
    f.TPosiciona->start();
}

void MaxMonitor(TFrmVTT &f)
{
    QWidget *ref = janelaAbridor(Zoom::Abridor(Sessao().CallingFormName));
    if (!ref)
        ref = &f;
    const QVector<QRect> telas = Telas();
    const QRect tela = telaZoom(telas, Zoom::GetMonitor(ref->x(), telas));
    Aparencia::Colocar(&f, Zoom::MaxMonitor(tela));
}

void BtnResizeClick(TFrmVTT &f)
{
    Uteis::Trace(QStringLiteral("TFrmVTT.BtnResizeClick"));
    const QVector<QRect> telas = Telas();
    const int d = Zoom::GetMonitor(f.x(), telas);
    Zoom::TAbridor abridor = Zoom::Abridor(Sessao().CallingFormName);
    QWidget *janela = janelaAbridor(abridor);
    if (!janela)
        abridor = Zoom::TAbridor::Nenhum;
    const int e = janela ? Zoom::GetMonitor(janela->x(), telas) : d;
    const Zoom::TArranjo a = Zoom::BtnResize(f.x(), telaZoom(telas, d), telaZoom(telas, e), abridor,
                                             Aparencia::Geometria().largura, f.PConfig->isVisible(),
                                             f.CmbZoom->currentIndex());
    if (a.sozinho && a.zoom >= 0)
        f.CmbZoom->setCurrentIndex(a.zoom);
    if (janela) {
        Aparencia::Colocar(janela, a.abridor);
        barraAbridor(abridor, a.abridorExpandido);
    }
    Aparencia::Colocar(&f, a.quadro);
    if (a.sozinho) {
        f.raise();
    } else {
        f.Pecas().BtnRedzClick(f);
        if (a.zoom >= 0)
            f.CmbZoom->setCurrentIndex(a.zoom);
    }
    f.BtnResize->setProperty("Imagem", a.imagem);
    f.BtnResize->setIcon(QIcon(Temas::Imagem(Temas::ListaDoTema(QStringLiteral("ImgIComuns"), Sessao().vTema), a.imagem)));
}

bool BarraExpandida(const TFrmVTT &f)
{
    return f.BtnRedz && !f.BtnRedz->isHidden() && f.BtnExp && f.BtnExp->isHidden();
}

void BtnExpClick(TFrmVTT &f)
{
    f.BtnExp->hide();
    f.BtnRedz->show();
    for (QWidget *l : partesBarra(f, QStringLiteral("LbTop")))
        l->show();
    // The button and its label side by side in a box 100 wide.
    for (QWidget *b : partesBarra(f, QStringLiteral("BtnTop"))) {
        b->setFixedSize(20, 20);
        b->setStyleSheet(QString());
    }
    for (QWidget *g : partesBarra(f, QStringLiteral("GTop")))
        g->setGeometry(2, 2, 16, 16);
    // At least 100 wide, wider when the label needs it: a label is never cut.
    for (QWidget *c : partesBarra(f, QStringLiteral("BoxTop"))) {
        c->setMinimumWidth(0);
        c->setMaximumWidth(QWIDGETSIZE_MAX);
        c->setFixedWidth(std::max(100, c->layout() ? c->layout()->sizeHint().width() : 0));
        c->setFixedHeight(22);
    }
    const int rolagem = f.BarraRolagem->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int altura = f.XFimBarra() + f.ListBFim->sizeHint().width() + 22 > f.width() ? std::max(40, 26 + rolagem) : 32;
    posicionamento(f, altura);
}

void BtnRedzClick(TFrmVTT &f)
{
    f.BtnExp->show();
    f.BtnRedz->hide();
    const bool mestre = Sessao().vMestre;
    // Never so small that a glyph vanishes on a narrow window.
    const double e = std::max(16.0, Zoom::LarguraCompacta(f.width(), mestre));
    const int lado = int(e);
    for (QWidget *l : partesBarra(f, QStringLiteral("LbTop")))
        l->hide();
    // An item e wide in a bar e high (the bar's own margins taken off its height).
    for (QWidget *c : partesBarra(f, QStringLiteral("BoxTop"))) {
        c->setFixedWidth(lado);
        c->setFixedHeight(lado - 2);
    }
    const bool med = medieval();
    const double raio = Zoom::RaioBotao(lado - 4, med);
    for (QWidget *b : partesBarra(f, QStringLiteral("BtnTop"))) {
        b->setFixedSize(lado - 4, lado - 4);
        b->setStyleSheet(QStringLiteral("QToolButton { border-radius: %1px; }").arg(raio, 0, 'f', 1));
    }
    const Zoom::TGlifo g = Zoom::Glifo(e, med);
    for (QWidget *gl : partesBarra(f, QStringLiteral("GTop"))) {
        const int m = int(g.margem);
        gl->setGeometry(m, m, std::min(int(g.largura), lado - 4 - m), std::max(1, lado - 4 - 2 * m));
    }
    // The 8 extra pixels stand for the sideways scroll bar: it takes the style's own height.
    // The bar scrolls once its last item passes the form, not only its start: the items
    // would be cut to the room the scroll bar leaves.
    const int barra = int(Zoom::AlturaCompacta(e, f.XFimBarra() + f.ListBFim->sizeHint().width(), f.width()));
    const int rolagem = f.BarraRolagem->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // The bar scrolls as soon as its end item passes the edge: its scroll bar takes room
    // under the buttons then, never their place.
    const QMargins m = f.PBotoes->layout()->contentsMargins();
    const bool rola = f.XFimBarra() + f.ListBFim->sizeHint().width() + m.right() > f.width();
    posicionamento(f, barra > lado || rola ? lado + rolagem : barra);
}

void FormResize(TFrmVTT &f)
{
    if (Sessao().FormReady && f.TResize)
        f.TResize->start();
}

void TResizeTimer(TFrmVTT &f)
{
    f.TResize->stop();
    if (BarraExpandida(f))
        BtnExpClick(f);
    else
        f.Pecas().BtnRedzClick(f);
    if (f.Estado().vLuzes)
        f.Pecas().GetLuzes(f);
}

void BtnConfigClick(TFrmVTT &f)
{
    Uteis::Trace(QStringLiteral("TFrmVTT.BtnConfigClick"));
    f.PVisivel(f.PConfig);
    TEstadoQuadro &q = f.Estado();
    MapaVTT::Atual().config.grade = QString::number(q.vMapa[0][4]);
    q.SetGrade(MapaVTT::Atual().config.grade);
    const int guardado = f.CmbZoom->currentIndex();
    // The configuration works at 100 %: the list's handler scales the board back.
    f.CmbZoom->setCurrentIndex(Zoom::Indice100);
    if (!qFuzzyCompare(f.Vista()->transform().m11(), 1.0) && q.vMapa[0][4] > 0)
        Redimensionar(f, float(q.vMapa[0][4]), 1);
    q.vMapa[0][5] = guardado;
    f.CmbZoom->setEnabled(false);
    if (f.LayCenas)
        f.LayCenas->setEnabled(!Sessao().vVTTAberto);
}

void FechaConfig(TFrmVTT &f)
{
    f.PConfig->hide();
    TEstadoQuadro &q = f.Estado();
    f.CmbZoom->setEnabled(q.vMapa[0][4] > 0);
    f.CmbZoom->setCurrentIndex(q.vMapa[0][5]);
}

}
