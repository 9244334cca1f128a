#include "TracadoRota.h"

#include "FrmMapa.h"
#include "Mensagem.h"
#include "PaginaLeitura.h"
#include "RotaViagem.h"
#include "Trace.h"

#include <QComboBox>
#include <QFrame>
#include <QGraphicsPathItem>
#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QGraphicsView>
#include <QLineEdit>
#include <QPainterPath>
#include <QPen>
#include <QTableWidget>
#include <QToolButton>

namespace {

constexpr int kRotaForaX = -1000;
// Over the pins, the party's marker and the highlight.
constexpr qreal kZTampa = 10;
// Over the picture, under the pins.
constexpr qreal kZRota = 1;

// The cover over the picture while a route is drawn: it takes every press, move and
// release (the pins under it do not react) and hands them to the route in window
// coordinates. The pointer read-out comes from the picture's hover, which the cover lets by.
class TTampaRota : public QGraphicsRectItem {
public:
    TTampaRota(TFrmMapa *form, TRotaMapa *rota, QGraphicsItem *pai) : QGraphicsRectItem(pai), m_form(form), m_rota(rota)
    {
        setPen(QPen(Qt::white, 2));
        setBrush(Qt::NoBrush);
        setZValue(kZTampa);
        setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton);
        setCursor(Qt::PointingHandCursor);
        hide();
    }

protected:
    QPoint janela(const QPointF &cena) const { return m_form->Vista->mapFromScene(cena); }
    void mousePressEvent(QGraphicsSceneMouseEvent *e) override
    {
        e->accept();
        m_rota->Pressiona(janela(e->scenePos()), e->button());
    }
    void mouseMoveEvent(QGraphicsSceneMouseEvent *e) override { m_rota->Move(janela(e->scenePos()), e->buttons()); }
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *e) override { m_rota->Solta(janela(e->scenePos()), e->button()); }
    // No zoom while drawing: the route's pixels belong to the zoom it was started at.
    void wheelEvent(QGraphicsSceneWheelEvent *e) override { e->accept(); }

private:
    TFrmMapa *m_form;
    TRotaMapa *m_rota;
};

}

TRotaMapa::TRotaMapa(TFrmMapa *form, QGraphicsItem *fundo) : QObject(form), vForm(form), vFundo(fundo)
{
    pTampa = new TTampaRota(form, this, fundo);
}

void TRotaMapa::Limpa()
{
    // The route is an item of its own: the picture is never painted on, so nothing is reloaded.
    delete vTracado;
    vTracado = nullptr;
    vMedida = false;
}

void TRotaMapa::Inicia()
{
    Limpa();
    vPontos.clear();
    vKm = 0;
    vAtiva = true;
    pTampa->setRect(QRectF(QPointF(0, 0), QSizeF(vForm->TamanhoImagem())));
    pTampa->show();
}

void TRotaMapa::DesenhaRota()
{
    if (!vTracado) {
        vTracado = new QGraphicsPathItem(vFundo);
        QPen caneta(QColor::fromRgba(0xFF00FF00), 5);
        caneta.setCapStyle(Qt::RoundCap);
        caneta.setJoinStyle(Qt::RoundJoin);
        vTracado->setPen(caneta);
        vTracado->setZValue(kZRota);
        vTracado->setAcceptedMouseButtons(Qt::NoButton);
    }
    QPainterPath p;
    if (!vPontos.isEmpty())
        p.moveTo(vPontos.first());
    for (qsizetype i = 1; i < vPontos.size(); ++i)
        p.lineTo(vPontos.at(i));
    vTracado->setPath(p);
}

void TRotaMapa::Pressiona(QPoint janela, Qt::MouseButton botao)
{
    // The route starts where the button went down, so a quick stroke is measured whole.
    if (!vAtiva || botao != Qt::LeftButton)
        return;
    vPontos = {QPointF(janela - vForm->PosicaoImagem())};
    DesenhaRota();
}

void TRotaMapa::Move(QPoint janela, Qt::MouseButtons botoes)
{
    vForm->ImgFundoMouseMove(janela);
    if (!vAtiva || !(botoes & Qt::LeftButton))
        return;
    vPontos << QPointF(janela - vForm->PosicaoImagem());
    DesenhaRota();
}

void TRotaMapa::Solta(QPoint janela, Qt::MouseButton botao)
{
    if (!vAtiva || botao != Qt::LeftButton)
        return;
    // Both the points and the width are displayed pixels: the zoom cancels out.
    vKm = Rota::Quilometros(Rota::Comprimento(vPontos), vForm->EdtPara->text(), vForm->EdtLong->text(),
                            vForm->TamanhoImagem().width());
    vSoltura = janela;
    vForm->HtmlMov(float(vKm));
    vMedida = true;
    for (QWidget *w : {static_cast<QWidget *>(vForm->RndPesquisa), static_cast<QWidget *>(vForm->RndZoom),
                       static_cast<QWidget *>(vForm->BtnClose)})
        w->show();
    pTampa->hide();
    vAtiva = false;
}

// The map's two route methods live here, beside the route they drive.

void TFrmMapa::BtnDistClick()
{
    Uteis::Trace(QStringLiteral("TFrmMapa.BtnDistClick"));
    // A picture without a size leaves nothing to draw on, and the hidden bars would not come
    // back without a release on it.
    if (TamanhoImagem().isEmpty()) {
        if (Mensagem) {
            Mensagem->Sobre(this);
            Mensagem->Alerta(QStringLiteral("Este mapa ainda não tem tamanho: defina a altura e a largura nas "
                                            "configurações do mapa para medir caminhos."));
        }
        return;
    }
    RotaMapa->Inicia();
    if (Mensagem) {
        Mensagem->Sobre(this);
        Mensagem->OK(QStringLiteral("Risque o caminho no mapa"));
    }
    for (QWidget *w : {static_cast<QWidget *>(RndPesquisa), static_cast<QWidget *>(RndZoom),
                       static_cast<QWidget *>(BtnClose), static_cast<QWidget *>(pConfig),
                       static_cast<QWidget *>(GridBusca)})
        w->hide();
    pWeb->move(kRotaForaX, pWeb->y());
    Uteis::Trace(QStringLiteral("TFrmMapa.BtnDistClick_End"));
}

void TFrmMapa::HtmlMov(float distancia)
{
    Uteis::Trace(QStringLiteral("TFrmMapa.HTMLMOV"));
    WBLocais->MostrarTexto(Rota::Pagina(distancia));
    pWeb->setGeometry(Rota::Posicao(size(), RotaMapa->Soltura().y(), pWeb->geometry()));
    pWeb->show();
    pWeb->raise();
    Uteis::Trace(QStringLiteral("TFrmMapa.HTMLMOV_End"));
}
