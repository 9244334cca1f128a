/*
 * Turns presses on the board's pieces into drags, places the alignment frame, opens the text
 * editor and passes on the log switch. A press handler writes the kind of drag, the row and the
 * pointer's offset inside the piece into the shared board state, disables the piece and calls
 * EntradaVTT::SeguraArrasto; the moves and the release then belong to the board. Habilita is the
 * other half and enables what the press disabled. The alignment frame instead handles its own
 * moves and release. Graphics items use scene units and the drag state board pixels, with Fator,
 * ParaQuadro and ParaCena converting between them.
 */
#include "AlcasVTT.h"

#include "TextosVTT.h"

#include "AlcasQuadro.h"
#include "ComandosQuadro.h"
#include "EntradaVTT.h"
#include "FrmVTT.h"
#include "GatilhosVTT.h"
#include "LogVTT.h"
#include "Listas.h"
#include "MarcasVTT.h"
#include "Mensagem.h"
#include "Sessao.h"
#include "Stores.h"
#include "Trace.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>
#include <QLineEdit>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace AlcasVTT {

namespace {

const QString NomeAjusteAlcas = QStringLiteral("ImgAjuste");

bool doTrackerAlcas()
{
    return Uteis::ListContains(QStringLiteral("FrmINI"), Sessao().CallingFormName, true, true, true);
}

void avisoAlcas(TFrmVTT &f, const QString &texto, bool erro)
{
    Uteis::Trace(QStringLiteral("TFrmVTT.Alerta (") + texto + QLatin1Char(')'));
    f.Avisa(texto, erro ? TFrmVTT::TAviso::Erro : TFrmVTT::TAviso::Alerta);
}

// The alignment frame: a 10 x 10 squares rectangle the master moves by its inside and
// resizes by its bottom, its right edge or their corner.
class TAjusteVTT : public QGraphicsRectItem {
public:
    // As a child of the background, the frame has its place and rectangle in the background's
    // units; Tamanho and ParaQuadro turn them into board pixels.
    explicit TAjusteVTT(TFrmVTT &f) : QGraphicsRectItem(f.Fundo()), m_f(f)
    {
        setData(0, NomeAjusteAlcas);
        QPen caneta(QColor(255, 0, 0), 2, Qt::DashLine);
        // A cosmetic pen stays 2 pixels wide on the screen whatever the view's scale.
        caneta.setCosmetic(true);
        setPen(caneta);
        setBrush(QColor(255, 0, 0, 30));
        // Without hover events hoverMoveEvent would not run, and the cursor would not show which
        // zone a press would take.
        setAcceptHoverEvents(true);
        // Above the area template (1e6 - 2) and below the ruler (1e6 + 2), which are children of
        // the same background.
        setZValue(1e6 + 1);
    }
    // Board pixels.
    QSizeF Tamanho() const { return rect().size() * m_f.Estado().Fator(); }
    // The zone being resized, "B", "R" or "BR"; empty while the frame is moved as a whole or left
    // alone.
    QString lado;
    // Size at the press, in board pixels. Moves resize from this fixed size and from pressao, not
    // from the previous move, so rounding does not build up.
    QSizeF inicio;
    QPointF pressao;

protected:
    void hoverMoveEvent(QGraphicsSceneHoverEvent *e) override { setCursor(cursorAlcas(e->pos())); }
    void mousePressEvent(QGraphicsSceneMouseEvent *e) override
    {
        const TSessao &s = Sessao();
        if (s.Crinado || !s.FormReady) {
            e->ignore();
            return;
        }
        Uteis::Trace(QStringLiteral("TFrmVTT.ImgAjusteMouseDown"));
        TEstadoQuadro &q = m_f.Estado();
        m_f.LadoEntrada().EscondeAvisos();
        q.vModo = 0;
        // The event's point is in the frame's own units, while Zona is given board pixels: at a
        // factor of 2 a press at x = 290 is tested as 580 against a frame 300 units, or 600
        // pixels, wide.
        const QPointF local = e->pos() * q.Fator();
        lado = Alcas::Zona(Tamanho(), local);
        setCursor(cursorAlcas(e->pos()));
        if (!lado.isEmpty()) {
            inicio = Tamanho();
            pressao = q.ParaQuadro(pos()) + local;
        } else {
            // Drag kind 6 is the frame moved whole; the offset from its corner is kept so that it
            // does not jump to the pointer.
            q.vArrasto = 6;
            m_f.Entrada().vPressX = float(local.x());
            m_f.Entrada().vPressY = float(local.y());
        }
        e->accept();
    }
    void mouseMoveEvent(QGraphicsSceneMouseEvent *e) override
    {
        TEstadoQuadro &q = m_f.Estado();
        // Mapped to the parent because the frame moves under the pointer: a point in its own units
        // would shift with each setPos.
        const QPointF ponto = q.ParaQuadro(mapToParent(e->pos()));
        if (q.vArrasto == 6) {
            // Grabbed at (40, 30), with the pointer now at (240, 130), the corner goes to (200,
            // 100).
            setPos(q.ParaCena(ponto - QPointF(m_f.Entrada().vPressX, m_f.Entrada().vPressY)));
        } else if (!lado.isEmpty()) {
            const QSizeF s = Alcas::Redimensiona(lado, inicio, pressao, ponto);
            // The rectangle starts at (0, 0) and the position is not touched, so the top-left
            // corner stays fixed while the right and bottom edges follow.
            setRect(QRectF(QPointF(0, 0), s / q.Fator()));
        }
    }
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *) override
    {
        Uteis::Trace(QStringLiteral("TFrmVTT.ImgAjusteMouseUp"));
        TEstadoQuadro &q = m_f.Estado();
        m_f.LadoEntrada().EscondeAlcance();
        m_f.LadoEntrada().EscondeMenu();
        q.vMoveToken = false;
        q.vMoveMapa = false;
        // With the zone empty and the drag kind 0, neither branch of mouseMoveEvent applies until
        // the next press.
        lado.clear();
        q.vArrasto = 0;
    }

private:
    Qt::CursorShape cursorAlcas(const QPointF &cena) const
    {
        const QString z = Alcas::Zona(Tamanho(), cena * m_f.Estado().Fator());
        return z == QLatin1String("BR") ? Qt::SizeFDiagCursor
             : z == QLatin1String("B")  ? Qt::SizeVerCursor
             : z == QLatin1String("R")  ? Qt::SizeHorCursor
                                        : Qt::SizeAllCursor;
    }
    TFrmVTT &m_f;
};

// The text editor's fields in PTextos, made once.
template <class W>
W *campoAlcas(TFrmVTT &f, const char *nome)
{
    QWidget *corpo = f.PTextos->widget();
    if (auto *w = corpo->findChild<W *>(QLatin1String(nome)))
        return w;
    auto *w = new W;
    w->setObjectName(QLatin1String(nome));
    if (auto *col = qobject_cast<QVBoxLayout *>(corpo->layout()))
        col->insertWidget(std::max(0, col->count() - 1), w);
    w->show();
    return w;
}

// The pieces the last press disabled until its release.
QStringList &presosAlcas()
{
    // Names rather than pointers, since a piece can be built again or removed between the press
    // and the release; Habilita looks each one up anew.
    static QStringList p;
    return p;
}

// A disabled graphics item loses the mouse grab and gets no more mouse events, which leaves the
// rest of the drag to the board.
void prendeAlcas(TFrmVTT &f, const QString &nome)
{
    if (QGraphicsItem *i = f.Itens().Acha(nome)) {
        i->setEnabled(false);
        if (!presosAlcas().contains(nome))
            presosAlcas() << nome;
    }
}

}

TVizinhosAlcas &Vizinhos()
{
    // One instance for the whole program. Its function starts out empty, so ObjetoMouseDown tests
    // it before calling.
    static TVizinhosAlcas v;
    return v;
}

// No pointer position comes with this press, so the piece's own place stands for it: a drag then
// starts with an offset of (0, 0). A piece that is not found counts as lying at (0, 0).
void TObjetosVTT::ObjetoMouseDown(TFrmVTT &f, const QString &nome, int tag)
{
    QGraphicsItem *i = f.Itens().Acha(nome);
    const QPointF peca = i ? f.Estado().ParaQuadro(i->pos()) : QPointF();
    AlcasVTT::ObjetoMouseDown(f, nome, tag, peca, peca);
}
void TObjetosVTT::ObjetoMouseDownEm(TFrmVTT &f, const QString &nome, int tag, const QPointF &ponto, const QPointF &peca)
{
    if (nome != NomeQuadro::Imagem(tag))
        return AlcasVTT::ObjetoMouseDown(f, nome, tag, ponto, peca);
    // A scene image the editor is not moving is part of the map: the press is the
    // board's (a pan, a new object, a tool's point).
    if (!ImgMouseDown(f, tag, ponto, peca)) {
        f.Entrada().ImgFundoMouseDown(ponto, Qt::LeftButton);
        EntradaVTT::SeguraArrasto();
    }
}
void TObjetosVTT::OpenNevoa(TFrmVTT &f, int tag) { GatilhosVTT::OpenNevoa(f, tag); }
// The wall's own tag is ignored; the handler is given the selected token instead.
void TObjetosVTT::Parede(TFrmVTT &f, int) { GatilhosVTT::Parede(f, f.Entrada().vTokenSel); }
// Mode 1 becomes true and other modes become false.
void TObjetosVTT::AutoVer(TFrmVTT &f, int linha, int modo) { GatilhosVTT::AutoVer(f, linha, modo == 1); }
void TObjetosVTT::Editar(TFrmVTT &f, int n) { AlcasVTT::Editar(f, n); }

void ObjetoMouseDown(TFrmVTT &f, QString nome, int tag, QPointF ponto, QPointF peca)
{
    Uteis::Trace(QStringLiteral("TFrmVTT.ObjetoMouseDown"));
    TEstadoQuadro &q = f.Estado();
    TEntradaQuadro &e = f.Entrada();
    q.vMoveToken = false;
    if (Sessao().vMestre && (!f.PENP->isHidden() || q.vModo == 1)) {
        // Kind 2 needs both a name containing "Fim" and layer 1; other presses are kind 1.
        q.vArrasto = nome.contains(QLatin1String("Fim")) && f.CamadaEditor == 1 ? 2 : 1;
        q.vModo = 0;
        q.vLinha = tag;
        // Offset of the pointer inside the piece: a press at (130, 90) on a piece at (120, 80)
        // stores (10, 10). vOrigemX and vOrigemY keep the place it started from.
        e.vPressX = float(ponto.x() - peca.x());
        e.vPressY = float(ponto.y() - peca.y());
        e.vOrigemX = float(peca.x());
        e.vOrigemY = float(peca.y());
        e.vObjetoSel = tag;
        if (f.CamadaEditor >= 0 && f.CamadaEditor <= 2 && Vizinhos().SelecionaLinha)
            Vizinhos().SelecionaLinha(f.CamadaEditor, tag);
        // Comes after the row is selected, since that may build the piece again; the lookup by
        // name then disables the piece now on the board.
        prendeAlcas(f, nome);
        if (auto *sw = f.findChild<QAbstractButton *>(QStringLiteral("SwMen")))
            sw->setChecked(false);
        f.LadoEntrada().MostraEditor();
    } else if (!e.Trava()) {
        // As a press on the background: the pressed point stays under the pointer.
        e.vPressX = float(ponto.x());
        e.vPressY = float(ponto.y());
        q.vMoveMapa = true;
        f.LadoEntrada().Panoramica(true);
    } else {
        // A locked board starts no drag, so this leaves before SeguraArrasto.
        return;
    }
    // The moves and the release that follow are the board's.
    EntradaVTT::SeguraArrasto();
}

// The refusals come before the first write to the board's state, so after a false the caller can
// hand the same press to the background.
bool ImgMouseDown(TFrmVTT &f, int tag, const QPointF &ponto, const QPointF &peca)
{
    const TSessao &s = Sessao();
    // The drag moves the row of the editor's layer: on another layer it would move that
    // layer's object of the same number.
    if (s.Crinado || !s.FormReady || f.PENP->isHidden() || f.CamadaEditor != 3)
        return false;
    Uteis::Trace(QStringLiteral("TFrmVTT.ImgMouseDown"));
    TEstadoQuadro &q = f.Estado();
    TEntradaQuadro &e = f.Entrada();
    q.vModo = 0;
    q.vArrasto = 1;
    q.vLinha = tag;
    e.vPressX = float(ponto.x() - peca.x());
    e.vPressY = float(ponto.y() - peca.y());
    prendeAlcas(f, NomeQuadro::Imagem(tag));
    EntradaVTT::SeguraArrasto();
    return true;
}

bool ImgLuzMouseDown(TFrmVTT &f, const QPointF &ponto, const QPointF &peca)
{
    const TSessao &s = Sessao();
    // As in ImgMouseDown, nothing is changed before this test, and a false leaves the press
    // unused.
    if (s.Crinado || !s.FormReady || !s.vMestre || !f.Pluz || f.Pluz->isHidden())
        return false;
    Uteis::Trace(QStringLiteral("TFrmVTT.ImgLuzMouseDown"));
    TEstadoQuadro &q = f.Estado();
    TEntradaQuadro &e = f.Entrada();
    f.LadoEntrada().EscondeAvisos();
    q.vModo = 0;
    // Kind 4 tells the light's drag apart from that of the layer objects and images, which is 1 or
    // 2.
    q.vArrasto = 4;
    e.vPressX = float(ponto.x() - peca.x());
    e.vPressY = float(ponto.y() - peca.y());
    prendeAlcas(f, QStringLiteral("ImgLuz"));
    EntradaVTT::SeguraArrasto();
    return true;
}

void Habilita(TFrmVTT &f)
{
    // The list is emptied before the loop runs, so a second call finds nothing to do; names whose
    // piece is gone are skipped.
    for (const QString &nome : std::exchange(presosAlcas(), {}))
        if (QGraphicsItem *i = f.Itens().Acha(nome))
            i->setEnabled(true);
}

void PosicionaAjust(TFrmVTT &f, double x, double y)
{
    Uteis::Trace(QStringLiteral("TFrmVTT.PosicionaAjust"));
    auto *a = dynamic_cast<TAjusteVTT *>(f.Itens().Acha(NomeAjusteAlcas));
    if (!a) {
        a = new TAjusteVTT(f);
        f.Itens().Registra(NomeAjusteAlcas, a);
    }
    f.PConfig->hide();
    const double lado = Alcas::LadoAjuste(MapaVTT::Atual().config.grade);
    TEstadoQuadro &q = f.Estado();
    // A frame already made is used again, and this drops any earlier resizing. The side is in
    // board pixels: 600 at a factor of 2 gives a rectangle of 300 units.
    a->setRect(QRectF(QPointF(0, 0), QSizeF(lado, lado) / q.Fator()));
    a->setPos(q.ParaCena(QPointF(x, y)));
    a->show();
    if (QGraphicsItem *g = f.Itens().Acha(QStringLiteral("Grid")))
        g->hide();
    avisoAlcas(f,
               QStringLiteral("Ajuste a imagem ao grid do Cenário\rProporção de 10 x 10 quadros\rApós ajustar clique no "
                              "botão\rConfirmar o Ajuste do Grid"),
               false);
}

void Editar(TFrmVTT &f, int n)
{
    Uteis::Trace(QStringLiteral("TFrmVTT.Editar"));
    TEstadoQuadro &q = f.Estado();
    f.SetBoardCursor(CarregaCena::TCursorQuadro::Padrao);
    // Cleared before the early returns, so a call that is refused still leaves the default cursor
    // and no current text.
    q.vTexto = -1;
    QGraphicsItem *texto = f.Itens().Acha(NomeQuadro::Texto(n));
    if (!texto)
        return;
    if (f.CmbZoom->currentText() != QLatin1String("100%")) {
        avisoAlcas(f, QStringLiteral("Não é possível Editar textos com o Zoom diferente de 100%"), true);
        return;
    }
    // The mapped rectangle encloses the text even when it is rotated or scaled, so the editor is
    // placed by what is seen on the board.
    const QRectF r = f.Fundo()->mapRectFromItem(texto, texto->boundingRect());
    const QRectF quadro(q.ParaQuadro(r.topLeft()), r.size() * q.Fator());
    const QPointF p = Alcas::PosicaoEditor(quadro, f.LadoEntrada().TamanhoMapa().width());
    // Board to window, kept inside the form.
    const QPointF janela = p + f.LadoEntrada().PosicaoMapa();
    // std::clamp needs a lower bound no greater than the upper one, which the inner max ensures: a
    // panel 500 wide in a form 400 wide gives max(0, -100) = 0, so x becomes 0.
    f.PTextos->move(int(std::clamp(janela.x(), 0.0, double(std::max(0, f.width() - f.PTextos->width())))),
                    int(std::clamp(janela.y(), double(f.AlturaBarra()),
                                   double(std::max(f.AlturaBarra(), f.height() - f.PTextos->height())))));
    // An existing text's saved row: size, colour, rotation and words. A new one keeps the
    // fields, though a row left under its number (a text deleted on another board) exists.
    if (TextosVTT::Edicao().Tipo() == Textos::TTipoEdicao::Existente)
        TextosVTT::CarregaEditor(f, n);
    f.PTextos->show();
    f.PTextos->raise();
    if (auto *edt = f.PTextos->findChild<QLineEdit *>(QStringLiteral("EdtTexto")))
        edt->setFocus();
}

void ChkLogsChange(TFrmVTT &f, bool marcado)
{
    const TSessao &s = Sessao();
    // Setting the box from code while the form is being built also lands here and must neither
    // send nor store anything.
    if (s.Crinado || !s.FormReady || s.vMontando)
        return;
    if (!s.vVTTAberto || !doTrackerAlcas())
        return;
    Uteis::Trace(QStringLiteral("TFrmVTT.ChkLogsChange"));
    f.EnviaCallBack(QStringLiteral("PDJ"), ComandosQuadro::Monta({QStringLiteral("VERLOG"), marcado ? QStringLiteral("TRUE")
                                                                                                   : QStringLiteral("FALSE")},
                                                                 {})
                                               .Texto());
    // The stored value is spelled True or False, while the message above carries TRUE or FALSE.
    Uteis::MemIniOp(Uteis::Doc::Vtt, QStringLiteral("G"), Uteis::CenaVTT(), QStringLiteral("VerLog"),
                    marcado ? QStringLiteral("True") : QStringLiteral("False"));
    Uteis::GravaVTT();
}

void BtnLogsClick(TFrmVTT &f)
{
    LogVTT::BtnLogsClick(f);
}

}

void TPecasMapa::BtnLogsClick(TFrmVTT &f) { AlcasVTT::BtnLogsClick(f); }
