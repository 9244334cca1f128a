// The scene's map on the board offscreen: the background cut once into tiles and drawn
// by level and exposure, the grid item, GetMap through the cache and the loader against
// a loopback store, and the fog, wall, new objects and text items with their handlers.
#include "CacheImagens.h"
#include "Espera.h"
#include "Loja.h"
#include "MapaVTT.h"
#include "Sessao.h"
#include "Stores.h"

#include <QBuffer>
#include <QDir>
#include <QPainter>
#include <QScrollBar>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QScrollArea>
#include <QStandardPaths>
#include <QStyleOptionGraphicsItem>
#include <QTextDocument>
#include <QLabel>
#include <gtest/gtest.h>
#include <QTimer>

namespace {

// The other parts' handlers, recorded.
class TObjetosFalsosMapa : public TObjetosPendentes {
public:
    // Calls in the order made, each as the handler's name and its arguments joined by colons, such
    // as AutoVer:1:1, so a test can compare the whole list or look for one entry.
    QStringList chamadas;
    // When false, a click on apply is only recorded, and neither the background nor the grid is
    // loaded.
    bool aplicaDeVerdade = true;
    void ObjetoMouseDown(TFrmVTT &, const QString &nome, int tag) override
    {
        chamadas << QStringLiteral("ObjetoMouseDown:%1:%2").arg(nome).arg(tag);
    }
    void OpenNevoa(TFrmVTT &, int tag) override { chamadas << QStringLiteral("OpenNevoa:%1").arg(tag); }
    void Parede(TFrmVTT &, int tag) override { chamadas << QStringLiteral("Parede:%1").arg(tag); }
    void AutoVer(TFrmVTT &, int l, int m) override { chamadas << QStringLiteral("AutoVer:%1:%2").arg(l).arg(m); }
    void Editar(TFrmVTT &, int n) override { chamadas << QStringLiteral("Editar:%1").arg(n); }
    void MontaImagem(TFrmVTT &, int r) override { chamadas << QStringLiteral("MontaImagem:%1").arg(r); }
    // Loads the background through the cache and the loader, then lays the grid.
    void BtnAplicaClick(TFrmVTT &f) override
    {
        // Recorded before the base handler runs, so the entry is there even when the real work
        // refuses the scene.
        chamadas << QStringLiteral("BtnAplicaClick");
        if (aplicaDeVerdade)
            TObjetosPendentes::BtnAplicaClick(f);
    }
};

// One layer row appended with its cells.
void linhaMapaVTT(TGradeCamada &g, const QStringList &l)
{
    // Adiciona gives the index of the new row, and the cells are then filled from column 0.
    // Columns past the end of the list are left as Adiciona made them.
    const int r = g.Adiciona();
    for (int c = 0; c < l.size(); ++c)
        g.SetCelula(r, c, l[c]);
}

// The bytes of a plain one-colour PNG, l wide and a high, ready to be served by the loopback
// store.
QByteArray pngMapa(int l, int a)
{
    QImage img(l, a, QImage::Format_RGB32);
    img.fill(QColor(90, 120, 60));
    QByteArray png;
    // The buffer writes straight into png, which therefore has to be declared first and outlive
    // it.
    QBuffer b(&png);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "PNG");
    return png;
}

// Gives each test an empty image cache, fresh stores and board state, a form that is built but not
// shown, and a recorder in place of the other parts' handlers. TearDown puts the process-wide
// session back, since it outlives the test.
class MapaVTTTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A picture left in the cache by an earlier run would answer without a request and upset
        // the tests that count requests.
        QDir(TCacheImagens::PastaPadrao()).removeRecursively();
        Uteis::CreateStores();
        Uteis::Store(Uteis::Doc::Vtt).doc.setText(QString());
        EstadoQuadro() = TEstadoQuadro{};
        // Kept before a test changes the role flags, so that TearDown can restore them.
        sessao = Sessao();
        auto o = std::make_unique<TObjetosFalsosMapa>();
        // MapaVTT takes ownership on the line after, so this plain pointer is good only until
        // SetObjetos(nullptr) in TearDown.
        objetos = o.get();
        MapaVTT::SetObjetos(std::move(o));
        form = std::make_unique<TFrmVTT>(std::make_unique<TPecasMapa>());
        // Alerts are collected instead of shown, which lets a test assert that none was raised and
        // keeps a message window from blocking the run.
        form->alerta = [this](const QString &t) { alertas << t; };
        form->resize(1366, 768);
    }
    void TearDown() override
    {
        // The form goes first, while the handlers and the board state its items may use still
        // exist.
        form.reset();
        MapaVTT::SetObjetos(nullptr);
        EstadoQuadro() = TEstadoQuadro{};
        Sessao() = sessao;
    }
    // Replaces the whole text of the store with one Cena1 section; keys from an earlier call do
    // not survive.
    void cena(const QString &chaves)
    {
        Uteis::Store(Uteis::Doc::Vtt).doc.setText(QStringLiteral("[Cena1]\n") + chaves);
    }
    TSessao sessao;
    TObjetosFalsosMapa *objetos = nullptr;
    std::unique_ptr<TFrmVTT> form;
    QStringList alertas;
    // A new store for each test, so its request list starts empty and counts can be compared as
    // absolute numbers.
    test::Loja loja;
};

TEST(MapaLadrilhos, ALargePictureIsCutOnceAndAFrameDrawsTheExposedTilesOfItsLevel)
{
    // A 10,000-pixel square (one byte a pixel keeps the fixture light).
    QImage img(10000, 10000, QImage::Format_Grayscale8);
    img.fill(128);
    // The count of cuts is shared by the whole process, so only the difference from this value
    // says anything about this test.
    const int antes = TFundoLadrilhos::Cortes();
    QGraphicsScene cena;
    auto *fundo = new TFundoLadrilhos;
    cena.addItem(fundo);
    fundo->SetTamanho(QSizeF(10000, 10000));
    bool pronto = false;
    // The cut reports its end through the callback. pronto is captured by reference, so the wait
    // must finish before the test may return normally.
    fundo->SetImagem(img, [&] { pronto = true; });
    ESPERA_QUE(pronto, 120000);
    // The levels shrink from the full picture at level 0 to a quarter of its side at level 2:
    // 10000 / 4 = 2500.
    ASSERT_EQ(fundo->Niveis()->size(), 3);
    EXPECT_EQ(fundo->Niveis()->at(0).colunas, 20);
    EXPECT_EQ(fundo->Niveis()->at(2).tamanho, QSize(2500, 2500));
    QGraphicsView vista(&cena);
    vista.resize(1920, 1080);
    // Scroll bars would take room from the viewport and change which tiles are exposed.
    vista.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    vista.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    struct Caso {
        qreal zoom;
        int nivel;
    };
    // The level chosen is the smallest one that need not be enlarged. At 0.5 level 1 fits exactly;
    // at 0.75 it would have to be stretched, so level 0 is used; at 4 nothing finer than level 0
    // exists.
    for (const Caso &c : {Caso{0.25, 2}, Caso{0.5, 1}, Caso{0.75, 0}, Caso{1, 0}, Caso{4, 0}}) {
        SCOPED_TRACE(c.zoom);
        // scale multiplies the current transform, so without the reset the zooms would pile up
        // from case to case.
        vista.resetTransform();
        vista.scale(c.zoom, c.zoom);
        vista.centerOn(5000, 5000);
        // Grabbing paints the view at once, so the level and tiles read below belong to this zoom.
        vista.grab();
        EXPECT_EQ(fundo->NivelDesenhado(), c.nivel);
        const QRectF visivel = vista.mapToScene(vista.viewport()->rect()).boundingRect();
        // The tiles drawn must be exactly those the visible part of the scene touches, neither the
        // whole level nor too few.
        EXPECT_EQ(fundo->Desenhados(), fundo->Expostos(c.nivel, visivel));
        // The widest view of level 0 is at 0.75, about 2560 by 1440 scene units. That is a handful
        // of its 20 columns, so 60 is a generous bound that still fails if the whole level is
        // drawn.
        EXPECT_LT(fundo->Desenhados().size(), 60);
    }
    // Five zooms later the picture has still been cut only once; changing level reuses tiles
    // already made.
    EXPECT_EQ(TFundoLadrilhos::Cortes() - antes, 1);
}

// A 300x300 view on white, anchored at the scene's corner, without scroll bars.
static void vistaDaGrade(QGraphicsView &vista)
{
    // A view centres a scene smaller than itself; this alignment pins the scene's corner to the
    // view's so that pixels can be predicted.
    vista.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    vista.resize(300, 300);
    vista.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    vista.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    vista.setBackgroundBrush(Qt::white);
}

TEST(MapaLadrilhos, TheGridPaintsOnlyTheExposedSquaresInItsColour)
{
    QGraphicsScene cena;
    auto *grade = new TGradeVTT;
    cena.addItem(grade);
    grade->setPos(-1, -1);
    // 300 columns by 300 rows of 30 units make 90,000 squares, far more than the view can show.
    grade->Define(300, 300, 30, QColor(255, 0, 0));
    // Fixes the scene to the part under test; otherwise it would grow to the whole 9000-unit grid.
    cena.setSceneRect(0, 0, 300, 300);
    QGraphicsView vista(&cena);
    vistaDaGrade(vista);
    const QImage quadro = vista.grab().toImage();
    // A 300-pixel view holds about 10 squares each way. 13 each way allows for partial squares at
    // the edges and is still tiny beside the full grid.
    EXPECT_LE(grade->Pintados(), 13 * 13);
    EXPECT_GT(grade->Pintados(), 0);
    // A vertical edge of the grid shows red; the inside of a square stays white.
    const QPoint linha = vista.mapFromScene(QPointF(29, 45));
    const QPoint dentro = vista.mapFromScene(QPointF(45, 45));
    // The grid sits at -1, so its first inner edge falls at -1 + 30 = 29. The next pixel is
    // accepted too, as rounding may put the line there.
    const bool vermelho = quadro.pixelColor(linha) == QColor(255, 0, 0)
        || quadro.pixelColor(linha + QPoint(1, 0)) == QColor(255, 0, 0);
    EXPECT_TRUE(vermelho);
    EXPECT_EQ(quadro.pixelColor(dentro), QColor(Qt::white));
    // A transparent grid colour (a scene without CorA) paints nothing.
    grade->Define(300, 300, 30, QColor::fromRgba(0x0000FF00u));
    vista.grab();
    // Alpha alone decides: the colour still has green in it, yet no square is counted as painted.
    EXPECT_EQ(grade->Pintados(), 0);
}

// A translucent grid blends its colour once on every line pixel, where the lines cross
// too, at a zoom and off it.
TEST(MapaLadrilhos, ATranslucentGridBlendsOnceWhereItsLinesCross)
{
    for (const double zoom : {1.0, 0.5, 2.0}) {
        SCOPED_TRACE(zoom);
        QGraphicsScene cena;
        auto *grade = new TGradeVTT;
        cena.addItem(grade);
        // Half-transparent black over white gives a grey near 127 when blended once and near 63
        // when blended twice, which makes a double stroke easy to tell.
        grade->Define(20, 20, 30, QColor(0, 0, 0, 128));
        cena.setSceneRect(0, 0, 600, 600);
        QGraphicsView vista(&cena);
        vistaDaGrade(vista);
        vista.setFrameShape(QFrame::NoFrame);
        vista.setTransform(QTransform::fromScale(zoom, zoom));
        // Scrolled to the origin so that mapFromScene is a plain multiplication: (60, 90) lands on
        // (30, 45) at zoom 0.5.
        vista.horizontalScrollBar()->setValue(0);
        vista.verticalScrollBar()->setValue(0);
        const QImage quadro = vista.viewport()->grab().toImage();
        // The screen column and row of the edges at 60 and 90 scene units.
        const QPoint canto = vista.mapFromScene(QPointF(60, 90));
        const int x = canto.x(), y = canto.y();
        // Five pixels from the crossing is still well inside a square, which is 15 pixels wide at
        // the smallest zoom, so this sample lies on one line only.
        const QColor linha = quadro.pixelColor(x, y + 5), cruzamento = quadro.pixelColor(x, y);
        EXPECT_LT(linha.red(), 200);
        // Equal to the single line, so the crossing was not blended a second time.
        EXPECT_EQ(cruzamento, linha);
        EXPECT_EQ(quadro.pixelColor(x + 5, y), linha);
        EXPECT_EQ(quadro.pixelColor(x + 5, y + 5), QColor(Qt::white));
    }
}

TEST_F(MapaVTTTest, GetMapLoadsTheBackgroundThroughTheCacheAndLaysTheGrid)
{
    loja.arquivos[QStringLiteral("/mapa.png")] = {200, pngMapa(1400, 700), -1, "image/png"};
    const QString url = loja.endereco() + QStringLiteral("/mapa.png");
    cena(QStringLiteral("link=%1\nWidth=1400\nHeigth=700\nLeft=35\nTop=0\nGrade=70\nCorA=255\nTrava=True\n").arg(url));
    Sessao().vPDJ = true;
    Sessao().vMestre = false;
    form->Pecas().GetMap(*form, QStringLiteral("Cena1"));
    TEstadoQuadro &q = EstadoQuadro();
    EXPECT_FLOAT_EQ(q.vGrade, 70);
    EXPECT_EQ(q.vMapa[0][2], 50);
    EXPECT_TRUE(q.vTrava);
    // Loading the scene applies it exactly once, and no other handler is called.
    EXPECT_EQ(objetos->chamadas, QStringList{QStringLiteral("BtnAplicaClick")});
    auto *fundo = static_cast<TFundoLadrilhos *>(form->Itens().Acha(QStringLiteral("ImgFundoLadrilhos")));
    ASSERT_NE(fundo, nullptr);
    ESPERA_QUE(fundo->Pronto(), 20000);
    EXPECT_EQ(fundo->Tamanho(), QSizeF(1400, 700));
    // The first load costs two requests; this is the figure the second load is compared with.
    EXPECT_EQ(loja.pedidos.size(), 2);
    // The picture can be ready before its copy is on disk. Without this wait the second GetMap
    // could find no copy and go back to the store.
    ESPERA_QUE(QFile::exists(CacheImagens().Arquivo(url)) && CacheImagens().Gravando() == 0, 20000);
    auto *grade = static_cast<TGradeVTT *>(form->Itens().Acha(QStringLiteral("Grid")));
    ASSERT_NE(grade, nullptr);
    // The grid starts one unit up and left of the map's Left and Top: (35 - 1, 0 - 1).
    EXPECT_EQ(grade->pos(), QPointF(34, -1));
    // Whole squares across and down: 1400 / 70 = 20 and 700 / 70 = 10.
    EXPECT_EQ(grade->Colunas(), 20);
    EXPECT_EQ(grade->Linhas(), 10);
    // The scene gives CorA but no red, green or blue, and the grid then comes out green.
    EXPECT_EQ(grade->Cor(), QColor(0, 255, 0, 255));

    // A second load of the scene takes the copy: no request, the same items.
    form->Pecas().GetMap(*form, QStringLiteral("Cena1"));
    ESPERA_QUE(fundo->Pronto(), 20000);
    EXPECT_EQ(loja.pedidos.size(), 2);
    // The same pointer, so the grid item was updated in place rather than replaced.
    EXPECT_EQ(form->Itens().Acha(QStringLiteral("Grid")), grade);
    EXPECT_EQ(grade->Colunas(), 20);
}

TEST_F(MapaVTTTest, AMissingGradeOrLinkIsRefusedWithoutARequest)
{
    const QString url = loja.endereco() + QStringLiteral("/mapa.png");
    struct Caso {
        QString chaves, alerta;
    };
    // Each case breaks one requirement and expects its own message. The third has http in its path
    // but a file scheme, so looking for the text http in the link is not enough to accept it.
    for (const Caso &c : QList<Caso>{
             {QStringLiteral("link=%1\nWidth=100\nHeigth=100\n").arg(url),
              QStringLiteral("Defina um tamanho válido para a Grade, mesmo se for livre")},
             {QStringLiteral("Width=100\nHeigth=100\nGrade=30\n"), QStringLiteral("Defina um link de uma imagem")},
             {QStringLiteral("link=file:///http/x\nWidth=100\nHeigth=100\nGrade=30\n"),
              QStringLiteral("O Link não é um URL válido")},
             {QStringLiteral("link=%1\nGrade=30\n").arg(url), QStringLiteral("Defina um tamanho válido para a imagem")},
         }) {
        SCOPED_TRACE(c.alerta.toStdString());
        alertas.clear();
        cena(c.chaves);
        form->Pecas().GetMap(*form, QStringLiteral("Cena1"));
        // Said on the board, under its bar, not in a message window in front of the copy.
        EXPECT_TRUE(alertas.isEmpty()) << alertas.join(' ').toStdString();
        auto *aviso = form->findChild<QLabel *>(QStringLiteral("LbAvisoMapa"));
        ASSERT_TRUE(aviso);
        // The form is never shown here, so isVisible would be false regardless; isVisibleTo asks
        // whether the label would show along with the form.
        EXPECT_TRUE(aviso->isVisibleTo(form.get()));
        EXPECT_EQ(aviso->text(), c.alerta);
        EXPECT_GE(aviso->y(), form->AlturaBarra());
        EXPECT_LE(aviso->geometry().right(), form->width());
    }
    // A refused scene still leaves its grid size on the board: the last case has Grade=30 and no
    // picture size.
    EXPECT_FLOAT_EQ(EstadoQuadro().vGrade, 30);
    EXPECT_EQ(EstadoQuadro().vMapa[0][4], 30);
    // A sound scene loaded after them is the first the store hears of: a refused one's request
    // would have come before this one's.
    loja.arquivos[QStringLiteral("/depois.png")] = {200, pngMapa(100, 100), -1, "image/png"};
    alertas.clear();
    cena(QStringLiteral("link=%1/depois.png\nWidth=100\nHeigth=100\nGrade=30\n").arg(loja.endereco()));
    form->Pecas().GetMap(*form, QStringLiteral("Cena1"));
    EXPECT_TRUE(alertas.isEmpty()) << alertas.join(' ').toStdString();
    EXPECT_FALSE(form->findChild<QLabel *>(QStringLiteral("LbAvisoMapa"))->isVisibleTo(form.get())) << "gone once a scene applies";
    auto *fundo = static_cast<TFundoLadrilhos *>(form->Itens().Acha(QStringLiteral("ImgFundoLadrilhos")));
    ASSERT_NE(fundo, nullptr);
    ESPERA_QUE(fundo->Pronto(), 20000);
    // Guards the loop below, which would pass without checking anything on an empty list.
    ASSERT_FALSE(loja.pedidos.isEmpty());
    for (const QByteArray &pedido : loja.pedidos)
        EXPECT_TRUE(pedido.contains(" /depois.png ")) << pedido.toStdString();
}

TEST_F(MapaVTTTest, FogAndWallItemsOfMasterAndPlayerWithTheirHandlers)
{
    TEstadoQuadro &q = EstadoQuadro();
    q.vGrade = 30;
    const auto linha = linhaMapaVTT;
    // Columns 1 and 2 are width and height and columns 3 and 4 the position, all in grid squares;
    // column 6 is the group. Here 2 by 2 squares at (1, 1) with a grid of 30 give the rectangle
    // (30, 30, 60, 60) checked below.
    linha(q.GridNevoas, {"0", "2", "2", "1", "1", "0", "<b>x</b>", "1", "1", "0"});
    linha(q.GridNevoas, {"1", "2", "2", "4", "1", "0", "1", "2", "1", "0"});
    // The width is not a number, so no item may be built for this row.
    linha(q.GridNevoas, {"2", "largo", "2", "4", "1", "0", "1", "1", "1", "0"});
    linha(q.GridParedes, {"0", "1", "3", "7", "1", "0", "2"});
    Sessao().vMestre = true;
    Sessao().vPDJ = false;
    for (int i = 0; i < 3; ++i)
        MapaVTT::MontaNevoa(*form, i);
    MapaVTT::MontaParede(*form, 0);
    auto *nev0 = dynamic_cast<TFormaVTT *>(form->Itens().Acha(QStringLiteral("Nev0")));
    ASSERT_NE(nev0, nullptr);
    EXPECT_EQ(form->Itens().Acha(QStringLiteral("Nev2")), nullptr);
    EXPECT_EQ(nev0->pen().color(), QColor(0, 255, 0));
    EXPECT_EQ(nev0->brush().color(), QColor(0, 0, 0));
    // The bounding rectangle includes half the pen's width on each side; taking off 0.5 leaves the
    // fog's own shape.
    EXPECT_EQ(nev0->sceneBoundingRect().adjusted(0.5, 0.5, -0.5, -0.5), QRectF(30, 30, 60, 60));
    auto *rotulo = dynamic_cast<QGraphicsTextItem *>(form->Itens().Acha(QStringLiteral("LBFog0")));
    ASSERT_NE(rotulo, nullptr);
    EXPECT_EQ(rotulo->toPlainText(), QStringLiteral("ID: 0\nGrupo: <b>x</b>"));
    // The group is text typed into a scene. It has to stay literal characters, so its tags must be
    // escaped in the document's HTML and not become formatting.
    EXPECT_FALSE(rotulo->document()->toHtml().contains(QStringLiteral("<b>x</b>")));
    auto *prd = dynamic_cast<TFormaVTT *>(form->Itens().Acha(QStringLiteral("Prd0")));
    ASSERT_NE(prd, nullptr);
    EXPECT_EQ(prd->pen().color(), QColor(0, 255, 0));
    // Rebuilding a wall keeps its name in the index and one item on the board.
    MapaVTT::MontaParede(*form, 0);
    EXPECT_EQ(form->Itens().Nomes(QStringLiteral("Prd")).size(), 1);

    // Pressing the master's fog goes to the object handler.
    QGraphicsSceneMouseEvent e(QEvent::GraphicsSceneMousePress);
    e.setButton(Qt::LeftButton);
    QCoreApplication::sendEvent(form->Cena(), &e);
    // Delivers the press straight to the item whatever the event's position, which was never set.
    form->Cena()->sendEvent(nev0, &e);
    EXPECT_TRUE(objetos->chamadas.contains(QStringLiteral("ObjetoMouseDown:Nev0:0")));

    // The player: black fog without a label, no wall to see, an opened fog only AutoVer.
    Sessao().vMestre = false;
    Sessao().vPDJ = true;
    // One entry for each fog row is needed before the flag of fog 1 can be written.
    q.vNevoas.resize(3);
    q.vNevoas[1][6] = 1;
    objetos->chamadas.clear();
    for (int i = 0; i < 3; ++i)
        MapaVTT::MontaNevoa(*form, i);
    MapaVTT::MontaParede(*form, 0);
    // Looked up again because the rebuild may have replaced the item the old pointer named.
    nev0 = dynamic_cast<TFormaVTT *>(form->Itens().Acha(QStringLiteral("Nev0")));
    ASSERT_NE(nev0, nullptr);
    EXPECT_EQ(nev0->pen().color(), QColor(0, 0, 0));
    EXPECT_EQ(form->Itens().Acha(QStringLiteral("LBFog0")), nullptr);
    EXPECT_EQ(form->Itens().Acha(QStringLiteral("Nev1")), nullptr);
    EXPECT_EQ(objetos->chamadas, QStringList{QStringLiteral("AutoVer:1:1")});
    prd = dynamic_cast<TFormaVTT *>(form->Itens().Acha(QStringLiteral("Prd0")));
    ASSERT_NE(prd, nullptr);
    // A player's wall remains on the board as an item without an outline, and it still reacts to
    // the pointer passing over it.
    EXPECT_EQ(prd->pen().style(), Qt::NoPen);
    EXPECT_TRUE(prd->acceptHoverEvents());
}

// A fog label draws its lines as a text item with its settings does, at any scale, and
// again after its text changes.
TEST_F(MapaVTTTest, AFogLabelDrawsAsATextItem)
{
    EstadoQuadro().vGrade = 30;
    linhaMapaVTT(EstadoQuadro().GridNevoas, {"0", "3", "3", "1", "1", "0", "Cripta", "1", "1", "0"});
    Sessao().vMestre = true;
    MapaVTT::MontaNevoa(*form, 0);
    auto *rotulo = dynamic_cast<QGraphicsTextItem *>(form->Itens().Acha(QStringLiteral("LBFog0")));
    ASSERT_NE(rotulo, nullptr);
    QGraphicsTextItem igual;
    // The wrap width is set by hand, not copied from the label, so it has to match the width the
    // label wraps at.
    igual.setTextWidth(80);
    igual.document()->setDefaultTextOption(rotulo->document()->defaultTextOption());
    igual.setDefaultTextColor(rotulo->defaultTextColor());
    igual.setFont(rotulo->font());
    // Paints an item directly onto an image, with no scene or view, at a size that follows the
    // scale: 30, 120 or 360 pixels a side.
    const auto desenho = [](QGraphicsTextItem &i, double escala) {
        QImage r(QSize(120, 120) * escala, QImage::Format_RGB32);
        r.fill(QColor(40, 40, 40));
        QPainter p(&r);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(escala, escala);
        QStyleOptionGraphicsItem o;
        // A view normally fills this in; painting by hand has to state that the whole item is
        // exposed.
        o.exposedRect = i.boundingRect();
        i.paint(&p, &o, nullptr);
        return r;
    };
    // The second text is longer and breaks differently, so a label still drawing lines laid out
    // for the first one would be caught.
    for (const QString &texto : {rotulo->toPlainText(), QStringLiteral("Uma passagem estreita\nque desce")}) {
        rotulo->setPlainText(texto);
        igual.setPlainText(texto);
        for (const double escala : {0.25, 1.0, 3.0}) {
            SCOPED_TRACE(escala);
            const QImage a = desenho(*rotulo, escala);
            EXPECT_EQ(a, desenho(igual, escala));
            QImage vazio(a.size(), a.format());
            vazio.fill(QColor(40, 40, 40));
            // Two blank images would also be equal, so the label must differ from the bare
            // background.
            EXPECT_NE(a, vazio) << "nothing drawn";
        }
    }
}

TEST_F(MapaVTTTest, NewObjectsOfEachLayerAndANewText)
{
    Sessao().vMestre = true;
    Sessao().vPDJ = false;
    EstadoQuadro().vGrade = 30;
    form->Fundo()->setRect(0, 0, 600, 400);
    MapaVTT::Atual().cena = QStringLiteral("Cena1");
    // The texts count in the scene the store names, whatever an earlier suite left there.
    Uteis::CenaVTT() = QStringLiteral("Cena1");
    Uteis::Store(Uteis::Doc::Vtt).doc.setText(QStringLiteral("[TextosCena1]\nQTD=2\n"));
    // The last layer has no item to look for, hence the empty name; its new object is seen through
    // the MontaImagem call instead.
    const QStringList nomes{QStringLiteral("Nev0"), QStringLiteral("Evn0"), QStringLiteral("Prd0"), QString()};
    for (int camada = 0; camada < 4; ++camada) {
        SCOPED_TRACE(camada);
        form->CamadaEditor = camada;
        MapaVTT::AddObj(*form, 60, 90);
        // Each layer keeps its own rows and starts empty, so the new row is 0 every time.
        EXPECT_EQ(EstadoQuadro().vLinha, 0);
        if (!nomes[camada].isEmpty()) {
            QGraphicsItem *i = form->Itens().Acha(nomes[camada]);
            ASSERT_NE(i, nullptr);
            EXPECT_EQ(i->pos(), QPointF(60, 90));
        }
        EXPECT_FALSE(form->PENP->isHidden());
    }
    EXPECT_TRUE(objetos->chamadas.contains(QStringLiteral("MontaImagem:0")));
    // On a grid a new event covers the square pressed (the grid's offsets kept); free, it
    // starts where pressed.
    MapaVTT::Atual().config.livre = false;
    MapaVTT::Atual().config.esquerda = QStringLiteral("5");
    MapaVTT::Atual().config.topo = QStringLiteral("0");
    form->CamadaEditor = 1;
    MapaVTT::AddObj(*form, 345.3, 352);
    const int e = EstadoQuadro().vLinha;
    // With an offset of 5, (345.3 - 5) / 30 is 11.34, so the press is in square 11, which starts
    // at 11 * 30 + 5 = 335. The cell holds 335 / 30 rounded to two places with a decimal comma.
    EXPECT_EQ(EstadoQuadro().GridEventos.Celula(e, ColEvento::X), QStringLiteral("11,17"));
    EXPECT_EQ(EstadoQuadro().GridEventos.Celula(e, ColEvento::Y), QStringLiteral("11,00"));
    // Exactly 335, not the 335.1 that the rounded cell would give back.
    EXPECT_EQ(form->Itens().Acha(NomeQuadro::Evento(e))->pos(), QPointF(335, 330));
    MapaVTT::Atual().config.livre = true;
    MapaVTT::AddObj(*form, 345.3, 352);
    // Free placement keeps the point itself: 345.3 / 30 = 11.51.
    EXPECT_EQ(EstadoQuadro().GridEventos.Celula(EstadoQuadro().vLinha, ColEvento::X), QStringLiteral("11,51"));
    MapaVTT::Texto(*form, 15, 25);
    // The store counts two texts for the scene, so the new one takes number 3.
    EXPECT_EQ(EstadoQuadro().vTextoSel, 3);
    EXPECT_EQ(EstadoQuadro().vTexto, -1);
    QGraphicsItem *t = form->Itens().Acha(QStringLiteral("LayTxt3"));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->pos(), QPointF(15, 25));
    EXPECT_DOUBLE_EQ(t->boundingRect().width(), 700);
    EXPECT_EQ(objetos->chamadas.last(), QStringLiteral("Editar:3"));
}

}

namespace {

// A picture of a fixture scene as the master sees it (background, grid, fog with labels,
// walls) and the same scene as a player sees it. A tool, not a test: TAVRO_CAPTURA=dir.
TEST_F(MapaVTTTest, DISABLED_Captura)
{
    // Runs only when disabled tests are asked for and the variable names a folder.
    const QString destino = qEnvironmentVariable("TAVRO_CAPTURA");
    if (destino.isEmpty())
        GTEST_SKIP() << "TAVRO_CAPTURA not set";
    QDir().mkpath(destino);
    QImage chao(1400, 980, QImage::Format_RGB32);
    {
        // The inner block ends the painter before the image is saved.
        QPainter p(&chao);
        QLinearGradient g(0, 0, 1400, 980);
        g.setColorAt(0, QColor(96, 120, 70));
        g.setColorAt(1, QColor(150, 130, 90));
        p.fillRect(chao.rect(), g);
        p.setBrush(QColor(70, 70, 80));
        p.drawRect(420, 280, 560, 420);
        p.setBrush(QColor(60, 100, 160));
        p.drawEllipse(1050, 100, 250, 180);
    }
    QByteArray png;
    QBuffer b(&png);
    b.open(QIODevice::WriteOnly);
    chao.save(&b, "PNG");
    loja.arquivos[QStringLiteral("/chao.png")] = {200, png, -1, "image/png"};
    cena(QStringLiteral("link=%1/chao.png\nWidth=1400\nHeigth=980\nLeft=35\nTop=35\nGrade=70\nCorR=255\nCorG=255\n"
                        "CorB=255\nCorA=160\n")
             .arg(loja.endereco()));
    for (const bool mestre : {true, false}) {
        Sessao().vMestre = mestre;
        Sessao().vPDJ = !mestre;
        // Clears the rows of the previous pass, which would otherwise be joined by a second set.
        EstadoQuadro() = TEstadoQuadro{};
        form->resize(1366, 768);
        form->show();
        // The map alone: no loader stages, the board shown as the loader's end shows it.
        form->TShow->stop();
        form->Fundo()->show();
        form->Pecas().GetMap(*form, QStringLiteral("Cena1"));
        auto *fundo = static_cast<TFundoLadrilhos *>(form->Itens().Acha(QStringLiteral("ImgFundoLadrilhos")));
        ASSERT_NE(fundo, nullptr);
        ESPERA_QUE(fundo->Pronto(), 20000);
        TEstadoQuadro &q = EstadoQuadro();
        const auto linha = linhaMapaVTT;
        // The fog covers the room painted above: 8 by 6 squares of 70 are 560 by 420, and (6.5,
        // 4.5) is (455, 315), the room's corner (420, 280) moved by the map's offset of 35.
        linha(q.GridNevoas, {"0", "8", "6", "6,5", "4,5", "0", "1", "1", "1", "0"});
        linha(q.GridNevoas, {"1", "3", "3", "15,5", "1,5", "0", "2", "2", "1", "0"});
        linha(q.GridNevoas, {"2", "3", "2", "1,5", "10,5", "0", "<b>x</b>", "1", "1", "1"});
        // A wall 0.2 of a square thick along the room's right edge: 14.5 * 70 = 1015 = 980 + 35.
        linha(q.GridParedes, {"0", "0,2", "6", "14,5", "4,5", "0", "1"});
        linha(q.GridParedes, {"1", "5", "0,2", "6,5", "10,5", "0", "1"});
        for (int i = 0; i < 3; ++i)
            MapaVTT::MontaNevoa(*form, i);
        for (int i = 0; i < 2; ++i)
            MapaVTT::MontaParede(*form, i);
        QCoreApplication::processEvents();
        // The whole map in view (the offscreen screen is small).
        form->Vista()->setTransform(QTransform::fromScale(0.5, 0.5));
        form->Vista()->horizontalScrollBar()->setValue(0);
        form->Vista()->verticalScrollBar()->setValue(0);
        form->Vista()->grab().save(
            QStringLiteral("%1/mapa-%2.png").arg(destino, mestre ? QStringLiteral("mestre") : QStringLiteral("jogador")));
        for (const QString &n : form->Itens().Nomes(QStringLiteral("LBFog")))
            form->Itens().Remove(n);
        for (const QString &n : form->Itens().Nomes(QStringLiteral("Nev")) + form->Itens().Nomes(QStringLiteral("Prd"))) {
            // The item is found by its name, so it is deleted before the name leaves the index.
            // Deleting it also takes it off the scene, leaving the board clear for the player's
            // pass.
            delete form->Itens().Acha(n);
            form->Itens().Remove(n);
        }
    }
}

}
