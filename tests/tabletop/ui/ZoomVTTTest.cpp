// The board's zoom offscreen on a fixture scene (Grade 70, Left 35): the zoom list's
// steps and Redimensionar, the tokens' places and looks at each size, the layers keeping
// their squares, the stacking order of a master's and a player's board, the configuration
// entered at 300 %, a scene without a Grade, the two bars and the two window arrangements
// at 1366x768 in both themes.
#include "Aparencia.h"
#include "ItemToken.h"
#include "LuzVTT.h"
#include "MapaVTT.h"
#include "Sessao.h"
#include "Stores.h"
#include "ZoomVTT.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QThread>
#include <QGraphicsEllipseItem>
#include <QGraphicsPathItem>
#include <QGraphicsRectItem>
#include <QGraphicsView>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>
#include <QPainter>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>
#include "MenuTokenVTT.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>
#include <algorithm>
#include <dlfcn.h>

// The glyphs the font library draws: Qt asks it for each glyph it has not kept at that font
// and scale. This program's definition stands in for the library's and counts them.
namespace {
int g_glifosCarregados = 0;
}
extern "C" int FT_Load_Glyph(void *face, unsigned int glyph, int flags)
{
    using TCarrega = int (*)(void *, unsigned int, int);
    static const auto biblioteca = reinterpret_cast<TCarrega>(dlsym(RTLD_NEXT, "FT_Load_Glyph"));
    ++g_glifosCarregados;
    return biblioteca(face, glyph, flags);
}

namespace {

class ZoomVTTTest : public ::testing::Test {
protected:
    TSessao sessao;
    std::unique_ptr<TFrmVTT> form;

    void SetUp() override
    {
        sessao = Sessao();
        Uteis::CreateStores();
        Uteis::Store(Uteis::Doc::Vtt).doc.setText(QString());
        EstadoQuadro() = TEstadoQuadro{};
        // Kinds met by earlier tests would change the tokens' colours and label styles.
        TokensVisuais::Especies().clear();
        // The rows are never saved.
        EstadoQuadro().tokens = TTokensVTT([](qint64, const QString &, const QStringList &) { return qint64(1); });
        MapaVTT::Atual() = MapaVTT::TMapaAtual{};
        Aparencia::DefinirAreaUtil(QRect(0, 0, 1366, 768));
        ZoomVTT::DefinirTelas({QRect(0, 0, 1366, 768)});
    }
    void TearDown() override
    {
        form.reset();
        TokensVisuais::Limpa();
        EstadoQuadro() = TEstadoQuadro{};
        MapaVTT::Atual() = MapaVTT::TMapaAtual{};
        ZoomVTT::DefinirTelas({});
        Aparencia::DefinirAreaUtil(QRect());
        TabuleiroUi::Fontes() = TFontesVTT{};
        Sessao() = sessao;
    }
    static void comoMestre()
    {
        TSessao &s = Sessao();
        s.vMestre = true;
        s.vPDJ = false;
        s.vID_PER = QString();
        s.CallingFormName = QStringLiteral("FrmINI");
    }
    static void comoJogador()
    {
        TSessao &s = Sessao();
        s.vMestre = false;
        s.vPDJ = true;
        s.vID_PER = QStringLiteral("7");
        s.CallingFormName = QStringLiteral("FrmFichas");
    }
    // A loaded board: the map 1400x1050, Grade 70 with Left 35, on a grid.
    void monta(int grade = 70)
    {
        form = std::make_unique<TFrmVTT>(std::make_unique<TPecasMapa>());
        form->resize(1366, 768);
        form->show();
        form->TShow->stop();
        form->PAguarde->hide();
        TEstadoQuadro &q = EstadoQuadro();
        q.vMapa[0] = {1400, 1050, grade > 0 ? 50 : 0, 0, grade, 3, 0};
        Mapa::TConfigMapa &c = MapaVTT::Atual().config;
        c.largura = QStringLiteral("1400");
        c.altura = QStringLiteral("1050");
        c.esquerda = QStringLiteral("35");
        c.topo = QStringLiteral("0");
        c.grade = QString::number(grade);
        c.cor = 0xFF00FF00u;
        q.SetGrade(c.grade);
        form->Fundo()->setRect(0, 0, 1400, 1050);
        if (grade > 0)
            MapaVTT::MontaGrid(*form);
        form->CmbZoom->setEnabled(grade > 0);
        // As the loader's last stage leaves it.
        form->PBotoes->setEnabled(true);
        form->BarraRolagem->setEnabled(true);
        Sessao().FormReady = true;
    }
    int token(const QString &nome, const QString &espaco, const QString &px, const QString &py,
              const QString &controle = QString(), const QString &pv = QStringLiteral("10/10"))
    {
        TNovoToken n;
        n.Nome = nome;
        n.ALI = QStringLiteral("CRI");
        n.TPINI = QStringLiteral("CRI_") + nome;
        n.ID_MON = QStringLiteral("0");
        n.ESPACO = espaco;
        n.PV = pv;
        n.Ver = QStringLiteral("S");
        n.CNT = controle;
        TTokensVTT &tk = EstadoQuadro().tokens;
        const int t = tk.CriaToken(n);
        tk.SetCampo(t, ColToken::PX, px);
        tk.SetCampo(t, ColToken::PY, py);
        tk.SetCampo(t, ColToken::CONTROLE, controle);
        tk.SetCampo(t, ColToken::PROPORCAO, QStringLiteral("100"));
        form->Pecas().CriaItemToken(*form, t);
        return t;
    }
    // A stand-in for an element another part builds, in scene units.
    QGraphicsRectItem *peca(const QString &nome, const QRectF &r = QRectF(0, 0, 70, 70))
    {
        auto *i = new QGraphicsRectItem(QRectF(QPointF(0, 0), r.size()), form->Fundo());
        i->setPos(r.topLeft());
        i->setData(0, nome);
        form->Itens().Registra(nome, i);
        return i;
    }
    // Fog, a wall, an event, two texts and the other parts' elements.
    void camadas()
    {
        TEstadoQuadro &q = EstadoQuadro();
        for (int r = 0; r < 2; ++r) {
            const int l = q.GridNevoas.Adiciona();
            const QStringList cel = {QString::number(r), QStringLiteral("2"), QStringLiteral("1"),
                                     QString::number(3 * r), QStringLiteral("4"), QStringLiteral("0"),
                                     QString::number(r), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("0")};
            for (int c = 0; c < cel.size(); ++c)
                q.GridNevoas.SetCelula(l, c, cel[c]);
            q.vNevoas.append({float(r), 0, 0, 0, 0, float(r), 0, 1});
            MapaVTT::MontaNevoa(*form, l);
        }
        const int p = q.GridParedes.Adiciona();
        for (const auto &[c, v] : {std::pair{1, "1"}, {2, "3"}, {3, "8"}, {4, "1"}, {5, "0"}, {6, "1"}})
            q.GridParedes.SetCelula(p, c, QString::fromLatin1(v));
        MapaVTT::MontaParede(*form, p);
        form->CamadaEditor = 1;
        MapaVTT::AddObj(*form, 5 * 70, 2 * 70);
        q.vTextos = {{0, 0, 0, 0}, {2, 10, 10, 20}, {5, 100, 100, 20}};
        MapaVTT::Texto(*form, 10, 10);
        for (const char *n : {"ImgArea", "REventos", "Alcance", "Desloca", "RLuz", "Fim0", "ImgLuz", "BalaoL", "BalaoR"})
            peca(QString::fromLatin1(n));
        q.vTextos = {{0, 0, 0, 0}, {float(q.vTextoSel), 10, 10, 20}};
    }
    // The map's named children bottom to top.
    QStringList ordem() const
    {
        QList<QGraphicsItem *> filhos = form->Fundo()->childItems();
        std::stable_sort(filhos.begin(), filhos.end(),
                         [](QGraphicsItem *a, QGraphicsItem *b) { return a->zValue() < b->zValue(); });
        QStringList n;
        for (QGraphicsItem *i : filhos)
            if (!i->data(0).toString().isEmpty())
                n << i->data(0).toString();
        return n;
    }
    // An element's rectangle in board pixels (the view's transform applied).
    QRectF noQuadro(const QString &nome) const
    {
        // The shapes' own outlines, without their cosmetic pens.
        if (auto *r = dynamic_cast<QGraphicsRectItem *>(form->Itens().Acha(nome)))
            return form->Vista()->transform().mapRect(r->mapRectToScene(r->rect()));
        if (auto *c = dynamic_cast<QGraphicsPathItem *>(form->Itens().Acha(nome)))
            return form->Vista()->transform().mapRect(c->mapRectToScene(c->path().boundingRect()));
        QGraphicsItem *i = form->Itens().Acha(nome);
        return i ? form->Vista()->transform().mapRect(i->sceneBoundingRect()) : QRectF();
    }
    TItemToken *item(int t) const { return TokensVisuais::Item(*form, t); }
    QPointF posQuadro(int t) const { return form->Vista()->transform().map(item(t)->pos()); }
};

TEST_F(ZoomVTTTest, TheZoomListScalesTheBoardAndTheTokensTakeTheirPlacesAndLooksAtTheNewSize)
{
    comoMestre();
    monta();
    const int grande = token(QStringLiteral("Ogro"), QStringLiteral("3"), QStringLiteral("2,51"), QStringLiteral("1"));
    const int minimo = token(QStringLiteral("Rato"), QStringLiteral("0,1"), QStringLiteral("1"), QStringLiteral("1"));
    const int metade = token(QStringLiteral("Anao"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("0"));
    EstadoQuadro().tokens.SetCampo(metade, ColToken::PROPORCAO, QStringLiteral("50"));
    const int ferido = token(QStringLiteral("Orc"), QStringLiteral("1,5"), QStringLiteral("6"), QStringLiteral("2"),
                             QString(), QStringLiteral("3/12"));

    form->CmbZoom->setCurrentIndex(5);  // "200%"
    TEstadoQuadro &q = EstadoQuadro();
    EXPECT_FLOAT_EQ(q.vGrade, 140);
    EXPECT_DOUBLE_EQ(form->Vista()->transform().m11(), 2);
    EXPECT_EQ(q.vMapa[0][5], 5);
    // The configuration fields follow; the grid offset is in pixels of the new size.
    const Mapa::TConfigMapa &c = MapaVTT::Atual().config;
    EXPECT_EQ(c.largura, QStringLiteral("2800"));
    EXPECT_EQ(c.esquerda, QStringLiteral("70"));
    EXPECT_EQ(c.grade, QStringLiteral("140"));

    EXPECT_DOUBLE_EQ(item(grande)->Visual().diametro, 280);
    EXPECT_EQ(item(grande)->Visual().borda, 28);
    EXPECT_EQ(item(grande)->Visual().estilo, QStringLiteral("LbTk40B"));
    EXPECT_DOUBLE_EQ(item(grande)->Visual().alturaBarra, 12);
    EXPECT_DOUBLE_EQ(item(minimo)->Visual().diametro, 35);
    EXPECT_DOUBLE_EQ(item(metade)->Visual().diametro, 140);
    // Drawn at board pixels: 280 on the screen, 140 in scene units.
    EXPECT_DOUBLE_EQ(noQuadro(NomeQuadro::Token(grande)).width() > 279, true);
    EXPECT_DOUBLE_EQ(item(grande)->scale(), 0.5);
    // Snapped to multiples of 140 plus 70.
    EXPECT_EQ(posQuadro(grande), QPointF(490, 140));
    EXPECT_EQ(posQuadro(minimo), QPointF(210, 140));
    EXPECT_EQ(posQuadro(metade), QPointF(630, 0));
    EXPECT_EQ(item(ferido)->Visual().barra.percentual, 25);
    EXPECT_DOUBLE_EQ(item(ferido)->Visual().barra.largura, 35);
    EXPECT_EQ(item(ferido)->Visual().barra.cor.rgba(), 0xFFFF4500u);

    // At 25 % the smallest bar and label; back at 100 % everything as loaded.
    form->CmbZoom->setCurrentIndex(0);
    EXPECT_FLOAT_EQ(q.vGrade, 18);
    EXPECT_DOUBLE_EQ(item(ferido)->Visual().diametro, 18);
    EXPECT_DOUBLE_EQ(item(ferido)->Visual().alturaBarra, 6);
    EXPECT_EQ(item(ferido)->Visual().estilo, QStringLiteral("LbTk15B"));
    form->CmbZoom->setCurrentIndex(3);
    EXPECT_DOUBLE_EQ(form->Vista()->transform().m11(), 1);
    EXPECT_DOUBLE_EQ(item(ferido)->Visual().diametro, 70);
    EXPECT_DOUBLE_EQ(item(ferido)->scale(), 1);
    EXPECT_EQ(posQuadro(ferido), QPointF(6 * 70 + 35, 140));
}

TEST_F(ZoomVTTTest, LayersKeepTheirSquaresAcrossZoomsAndTheAreaTemplateNeverCompounds)
{
    comoMestre();
    monta();
    camadas();
    const QRectF area(2 * 70, 3 * 70, 3 * 70, 3 * 70);
    peca(QStringLiteral("ImgArea"))->setRect(0, 0, 1, 1);
    auto *modelo = static_cast<QGraphicsRectItem *>(form->Itens().Acha(QStringLiteral("ImgArea")));
    modelo->setRect(QRectF(QPointF(0, 0), area.size()));
    modelo->setPos(area.topLeft());
    for (const int indice : {1, 7, 13, 0, 3}) {
        form->CmbZoom->setCurrentIndex(indice);
        const double g = EstadoQuadro().vGrade;
        // The master's event from its grid row: pressed at X 5, Y 2, it covers the square
        // of the grid (offset 35 pixels: X 4,5), one square.
        EXPECT_EQ(noQuadro(NomeQuadro::Evento(0)), QRectF(4.5 * g, 2 * g, g, g)) << indice;
        EXPECT_EQ(noQuadro(NomeQuadro::Parede(0)), QRectF(8 * g, 1 * g, g, 3 * g)) << indice;
        EXPECT_EQ(noQuadro(NomeQuadro::Nevoa(1)), QRectF(3 * g, 4 * g, 2 * g, g)) << indice;
        EXPECT_EQ(noQuadro(QStringLiteral("ImgArea")), QRectF(2 * g, 3 * g, 3 * g, 3 * g)) << indice;
        // The fog table other parts read is in board pixels of the new size.
        EXPECT_FLOAT_EQ(EstadoQuadro().vNevoas[1][1], float(3 * g)) << indice;
        EXPECT_FLOAT_EQ(EstadoQuadro().vNevoas[1][4], float(5 * g)) << indice;
    }
}

TEST_F(ZoomVTTTest, GoldenStackingOfAMastersAndAPlayersBoard)
{
    comoMestre();
    monta();
    token(QStringLiteral("A"), QStringLiteral("1,5"), QStringLiteral("1"), QStringLiteral("1"));
    token(QStringLiteral("B"), QStringLiteral("1,5"), QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("7"));
    camadas();
    ZoomVTT::OrdenarObjetos(*form);
    const QString n = QString::number(EstadoQuadro().vTextoSel);
    EXPECT_EQ(ordem().join(QLatin1Char(' ')),
              QStringLiteral("Grid ImgArea REventos Alcance Desloca LayTxt%1 RLuz Tok0 Tok1 Nev0 Nev1 Prd0 Evn0 Fim0 "
                             "ImgLuz BalaoL BalaoR")
                  .arg(n));

    form.reset();
    EstadoQuadro() = TEstadoQuadro{};
    EstadoQuadro().tokens = TTokensVTT([](qint64, const QString &, const QStringList &) { return qint64(1); });
    comoJogador();
    monta();
    const int alheio = token(QStringLiteral("A"), QStringLiteral("1,5"), QStringLiteral("1"), QStringLiteral("1"));
    const int proprio = token(QStringLiteral("B"), QStringLiteral("1,5"), QStringLiteral("2"), QStringLiteral("1"),
                              QStringLiteral("3,7"));
    camadas();
    form->PAreas->show();
    form->CmbZoom->setCurrentIndex(5);
    const QString m = QString::number(EstadoQuadro().vTextoSel);
    // His own token over the darkness, the other under it; the template above the board
    // while its panel is open.
    EXPECT_EQ(ordem().join(QLatin1Char(' ')),
              QStringLiteral("Grid LayTxt%1 REventos Alcance Desloca Tok0 RLuz Tok1 Nev0 Nev1 Prd0 Evn0 Fim0 ImgLuz "
                             "ImgArea BalaoL BalaoR")
                  .arg(m));
    // Only the controller sees a life bar, at every size.
    EXPECT_FALSE(item(alheio)->Visual().barraVisivel);
    EXPECT_TRUE(item(proprio)->Visual().barraVisivel);
    EXPECT_DOUBLE_EQ(item(alheio)->Visual().diametro, 140);
}

TEST_F(ZoomVTTTest, TheConfigurationOpensAt100AndGivesTheZoomBack)
{
    comoMestre();
    monta();
    token(QStringLiteral("A"), QStringLiteral("1,5"), QStringLiteral("1"), QStringLiteral("1"));
    Sessao().vVTTAberto = true;
    form->CmbZoom->setCurrentIndex(7);  // "300%"
    EXPECT_DOUBLE_EQ(form->Vista()->transform().m11(), 3);
    ZoomVTT::BtnConfigClick(*form);
    EXPECT_TRUE(form->PConfig->isVisible());
    EXPECT_EQ(form->CmbZoom->currentText(), QStringLiteral("100%"));
    EXPECT_FALSE(form->CmbZoom->isEnabled());
    EXPECT_FLOAT_EQ(EstadoQuadro().vGrade, 70);
    EXPECT_DOUBLE_EQ(form->Vista()->transform().m11(), 1);
    EXPECT_DOUBLE_EQ(item(0)->Visual().diametro, 70);
    EXPECT_EQ(EstadoQuadro().vMapa[0][5], 7);
    // The scene in use cannot be swapped.
    EXPECT_FALSE(form->LayCenas->isEnabled());
    form->BtnCancela->click();
    EXPECT_FALSE(form->PConfig->isVisible());
    EXPECT_TRUE(form->CmbZoom->isEnabled());
    EXPECT_EQ(form->CmbZoom->currentText(), QStringLiteral("300%"));
    EXPECT_DOUBLE_EQ(form->Vista()->transform().m11(), 3);
    EXPECT_DOUBLE_EQ(item(0)->Visual().diametro, 210);
    Sessao().vVTTAberto = false;
    ZoomVTT::BtnConfigClick(*form);
    EXPECT_TRUE(form->LayCenas->isEnabled());
    // Another panel closes the configuration the same way.
    form->PVisivel(form->PStatus);
    EXPECT_FALSE(form->PConfig->isVisible());
    EXPECT_EQ(form->CmbZoom->currentText(), QStringLiteral("300%"));
    EXPECT_TRUE(form->CmbZoom->isEnabled());
}

TEST_F(ZoomVTTTest, ASceneWithoutAGradeIsNeverRescaled)
{
    comoMestre();
    monta(0);
    const int t = token(QStringLiteral("A"), QStringLiteral("1,5"), QStringLiteral("1"), QStringLiteral("1"));
    const QPointF antes = item(t)->pos();
    EXPECT_FALSE(form->CmbZoom->isEnabled());
    ZoomVTT::Redimensionar(*form, 140, 1);
    form->CmbZoom->setCurrentIndex(5);
    EXPECT_DOUBLE_EQ(form->Vista()->transform().m11(), 1);
    EXPECT_EQ(item(t)->pos(), antes);
    EXPECT_FALSE(form->CmbZoom->isEnabled());
    EXPECT_EQ(MapaVTT::Atual().config.largura, QStringLiteral("1400"));
}

// Every bar button on the screen (scrolled into view where the bar scrolls sideways).
void botoesNaTelaZoom(TFrmVTT &f, const char *quando)
{
    QCoreApplication::processEvents();
    const QRect tela(0, 0, 1366, 768);
    int vistos = 0;
    for (const QString &n : f.ItensBarra()) {
        if (!n.startsWith(QLatin1String("BtnTop")))
            continue;
        QWidget *b = f.ItemBarra(n);
        if (!b->isVisibleTo(&f))
            continue;
        // A few pixels of room: the test's window starts 2 pixels in, so a button scrolled
        // flush to the bar's right edge would sit past the display's.
        f.BarraRolagem->ensureWidgetVisible(b, 4, 0);
        const QRect r(b->mapToGlobal(QPoint(0, 0)), b->size());
        EXPECT_TRUE(tela.contains(r)) << quando << " " << n.toStdString() << " at " << r.x() << "," << r.y();
        const QRect vista(f.BarraRolagem->viewport()->mapToGlobal(QPoint(0, 0)), f.BarraRolagem->viewport()->size());
        EXPECT_TRUE(vista.contains(r)) << quando << " " << n.toStdString() << " " << r.y() << "+" << r.height()
                                       << " in " << vista.y() << "+" << vista.height();
        ++vistos;
    }
    EXPECT_GE(vistos, 10) << quando;
}

TEST_F(ZoomVTTTest, BothBarsAndBothArrangementsKeepEveryButtonOnA1366Screen)
{
    comoMestre();
    for (const int tema : {1, 2}) {
        Sessao().vTema = tema;
        monta();
        for (const char *n : {"BoxTop01", "BoxTop02", "BoxTop03", "BoxTop11", "BoxTop12", "BoxTop14", "BoxTop16",
                              "BoxTop17", "BoxTop18", "BoxTop19"})
            form->ItemBarra(QString::fromLatin1(n))->show();
        form->move(0, 0);
        form->resize(1366, 768);
        // The whole window on the screen, its frame's pixels included.
        form->resize(form->size() - (form->frameGeometry().size() - form->size()));
        ZoomVTT::BtnExpClick(*form);
        EXPECT_TRUE(ZoomVTT::BarraExpandida(*form));
        EXPECT_EQ(form->ItemBarra(QStringLiteral("BoxTop02"))->width(), 100);
        EXPECT_TRUE(form->ItemBarra(QStringLiteral("LbTop02"))->isVisibleTo(form.get()));
        botoesNaTelaZoom(*form, "expanded");
        ZoomVTT::BtnRedzClick(*form);
        EXPECT_FALSE(ZoomVTT::BarraExpandida(*form));
        EXPECT_EQ(form->ItemBarra(QStringLiteral("BoxTop02"))->width(), 48);
        EXPECT_FALSE(form->ItemBarra(QStringLiteral("LbTop02"))->isVisibleTo(form.get()));
        EXPECT_EQ(form->Vista()->y(), form->AlturaBarra());
        botoesNaTelaZoom(*form, "compact");
        // Beside the opener, then alone again.
        form->CmbZoom->setCurrentIndex(5);
        ZoomVTT::BtnResizeClick(*form);
        // 485 from the display's left, moved back onto the screen by its overhang.
        EXPECT_GT(form->x(), 470);
        EXPECT_LE(form->frameGeometry().right(), 1365);
        EXPECT_EQ(form->CmbZoom->currentIndex(), 4);
        EXPECT_EQ(form->BtnResize->property("Imagem").toInt(), 13);
        botoesNaTelaZoom(*form, "beside");
        ZoomVTT::BtnExpClick(*form);
        botoesNaTelaZoom(*form, "beside, expanded");
        ZoomVTT::BtnResizeClick(*form);
        EXPECT_EQ(form->frameGeometry(), QRect(0, 0, 1366, 768));
        EXPECT_EQ(form->BtnResize->property("Imagem").toInt(), 12);
        botoesNaTelaZoom(*form, "alone");
        form.reset();
    }
}

// The master's tools can be found in both bars: every item shows its glyph, the expanded
// bar shows each label whole, and a click on a label does what its button does.
TEST_F(ZoomVTTTest, EveryBarItemHasItsGlyphAndAnExpandedLabelIsWholeAndClickable)
{
    comoMestre();
    for (const int tema : {1, 2}) {
        Sessao().vTema = tema;
        monta();
        for (const char *n : {"BoxTop01", "BoxTop02", "BoxTop03", "BoxTop11", "BoxTop12", "BoxTop14", "BoxTop16",
                              "BoxTop17", "BoxTop18", "BoxTop19"})
            form->ItemBarra(QString::fromLatin1(n))->show();
        int itens = 0;
        for (const QString &n : form->ItensBarra()) {
            if (!n.startsWith(QLatin1String("GTop")))
                continue;
            auto *glifo = qobject_cast<QLabel *>(form->ItemBarra(n));
            ASSERT_TRUE(glifo) << n.toStdString();
            EXPECT_FALSE(glifo->pixmap().isNull()) << tema << " " << n.toStdString();
            ++itens;
        }
        EXPECT_GE(itens, 20);
        ZoomVTT::BtnExpClick(*form);
        QCoreApplication::processEvents();
        for (const QString &n : form->ItensBarra()) {
            auto *rotulo = qobject_cast<QLabel *>(form->ItemBarra(n));
            if (!n.startsWith(QLatin1String("LbTop")) || !rotulo || !rotulo->isVisibleTo(form.get()))
                continue;
            EXPECT_GE(rotulo->width(), rotulo->fontMetrics().horizontalAdvance(rotulo->text()))
                << tema << " " << rotulo->text().toStdString();
            EXPECT_FALSE(rotulo->wordWrap()) << rotulo->text().toStdString();
        }
        const auto clica = [&](const char *rotulo) {
            QWidget *l = form->ItemBarra(QString::fromLatin1(rotulo));
            form->BarraRolagem->ensureWidgetVisible(l);
            QTest::mouseClick(l, Qt::LeftButton, {}, QPoint(5, l->height() / 2));
        };
        clica("LbTop02");
        EXPECT_TRUE(form->PENP->isVisible()) << tema;
        EXPECT_EQ(form->CamadaEditor, 0);
        clica("LbTop03");
        EXPECT_TRUE(form->PENP->isVisible()) << tema;
        EXPECT_EQ(form->CamadaEditor, 1);
        clica("LbTop01");
        EXPECT_TRUE(form->PConfig->isVisible()) << tema;
        form.reset();
    }
}

// Counts the resize events the form has handled (the filter runs just before the form's own
// handler, in the same dispatch).
struct TContaResize : QObject {
    int vezes = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Resize)
            ++vezes;
        return false;
    }
};

TEST_F(ZoomVTTTest, AResizeLaysTheBarAgainOnTheNextTick)
{
    comoMestre();
    monta();
    ZoomVTT::BtnRedzClick(*form);
    // The tick is the test's to give: a busy machine must not give it first. The new size
    // reaches the form through the window system, when it will: the test waits for it.
    form->TResize->setInterval(std::chrono::hours(1));
    TContaResize conta;
    form->installEventFilter(&conta);
    form->resize(1000, 700);
    ASSERT_TRUE(QTest::qWaitFor([&] { return conta.vezes > 0; }, 10000));
    EXPECT_TRUE(form->TResize->isActive());
    ZoomVTT::TResizeTimer(*form);
    EXPECT_FALSE(form->TResize->isActive());
    EXPECT_EQ(form->ItemBarra(QStringLiteral("BoxTop02"))->width(), 37);
    // Before the form is ready a new size arms nothing.
    Sessao().FormReady = false;
    form->resize(1100, 700);
    ASSERT_TRUE(QTest::qWaitFor([&] { return conta.vezes > 1; }, 10000));
    EXPECT_FALSE(form->TResize->isActive());
}

// The view's pointer events reach the board's input in board pixels: a block layout
// pressed at the same spot of the scene lands the same at 50 % and at 200 %, a drag on
// the background pans, the wheel steps the zoom list.
void mouseZoomVTT(QWidget *w, QEvent::Type tipo, const QPoint &p, Qt::MouseButtons botoes)
{
    QMouseEvent e(tipo, QPointF(p), w->mapToGlobal(QPointF(p)),
                  tipo == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, botoes, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

TEST_F(ZoomVTTTest, PointerEventsReachTheBoardInBoardPixelsAtEveryZoom)
{
    comoMestre();
    Sessao().vVTTAberto = false;
    monta();
    MapaVTT::Atual().config.livre = true;
    QStringList nomes;
    for (int i = 0; i < 4; ++i) {
        const int t = token(QStringLiteral("P%1").arg(i), QStringLiteral("1,5"), QStringLiteral("10"), QStringLiteral("10"));
        EstadoQuadro().tokens.SetCampo(t, ColToken::ALI, i % 2 ? QStringLiteral("ALI") : QStringLiteral("PDJ"));
    }
    token(QStringLiteral("Orc"), QStringLiteral("1,5"), QStringLiteral("12"), QStringLiteral("12"));
    QWidget *vp = form->Vista()->viewport();
    for (const int indice : {1, 5}) {
        form->CmbZoom->setCurrentIndex(indice);
        QCoreApplication::processEvents();
        form->Entrada().vModo = 5;
        // The scene's point (210, 140): square (3, 2) at every zoom.
        const QPoint p = form->Vista()->mapFromScene(QPointF(210, 140));
        mouseZoomVTT(vp, QEvent::MouseButtonPress, p, Qt::LeftButton);
        mouseZoomVTT(vp, QEvent::MouseButtonRelease, p, Qt::NoButton);
        EXPECT_EQ(form->Entrada().vModo, 0);
        const TTokensVTT &tk = EstadoQuadro().tokens;
        EXPECT_EQ(tk.Linha(0).value(ColToken::PX), QStringLiteral("3,00")) << indice;
        EXPECT_EQ(tk.Linha(3).value(ColToken::PX), QStringLiteral("4,00")) << indice;
        EXPECT_EQ(tk.Linha(3).value(ColToken::PY), QStringLiteral("3,00")) << indice;
        EXPECT_EQ(tk.Linha(4).value(ColToken::PX), QStringLiteral("12")) << indice;
        EXPECT_EQ(form->Vista()->transform().map(item(3)->pos()),
                  QPointF(4 * EstadoQuadro().vGrade, 3 * EstadoQuadro().vGrade)) << indice;
        for (int t = 0; t < 4; ++t)
            EstadoQuadro().tokens.SetCampo(t, ColToken::PX, QStringLiteral("10"));
    }
    // A drag on the background pans the board under the pointer.
    form->Vista()->horizontalScrollBar()->setValue(0);
    form->Vista()->verticalScrollBar()->setValue(0);
    mouseZoomVTT(vp, QEvent::MouseButtonPress, QPoint(400, 300), Qt::LeftButton);
    EXPECT_TRUE(form->Entrada().vMoveMapa);
    mouseZoomVTT(vp, QEvent::MouseMove, QPoint(300, 250), Qt::LeftButton);
    EXPECT_EQ(form->Vista()->horizontalScrollBar()->value(), 100);
    EXPECT_EQ(form->Vista()->verticalScrollBar()->value(), 50);
    mouseZoomVTT(vp, QEvent::MouseButtonRelease, QPoint(300, 250), Qt::NoButton);
    EXPECT_FALSE(form->Entrada().vMoveMapa);
    EXPECT_TRUE(form->BarraRolagem->isVisible());
    // A pan that reaches a window edge ends there as a release would (the edge strips):
    // the bar comes back and the moves after it scroll nothing, at each of the four edges.
    const QPoint vista = form->Vista()->pos();
    for (const QPoint borda : {QPoint(form->width() - 10, 300), QPoint(10, 300), QPoint(400, form->height() - 10),
                               QPoint(400, form->AlturaBarra() - 5)}) {
        form->Vista()->horizontalScrollBar()->setValue(200);
        form->Vista()->verticalScrollBar()->setValue(100);
        // Off the tokens laid above.
        mouseZoomVTT(vp, QEvent::MouseButtonPress, QPoint(600, 500), Qt::LeftButton);
        ASSERT_TRUE(form->Entrada().vMoveMapa);
        mouseZoomVTT(vp, QEvent::MouseMove, QPoint(590, 495), Qt::LeftButton);
        const int h = form->Vista()->horizontalScrollBar()->value(), v = form->Vista()->verticalScrollBar()->value();
        mouseZoomVTT(vp, QEvent::MouseMove, borda - vista, Qt::LeftButton);
        EXPECT_FALSE(form->Entrada().vMoveMapa) << borda.x() << "," << borda.y();
        EXPECT_TRUE(form->BarraRolagem->isVisible());
        EXPECT_EQ(form->Vista()->horizontalScrollBar()->value(), h) << borda.x() << "," << borda.y();
        EXPECT_EQ(form->Vista()->verticalScrollBar()->value(), v) << borda.x() << "," << borda.y();
        mouseZoomVTT(vp, QEvent::MouseMove, QPoint(300, 250), Qt::LeftButton);
        EXPECT_EQ(form->Vista()->horizontalScrollBar()->value(), h);
        mouseZoomVTT(vp, QEvent::MouseButtonRelease, QPoint(300, 250), Qt::NoButton);
    }
    // Past the picture's bounds ("Exceder Limites da Imagem"): at 25 % the whole map fits,
    // and still it follows the pointer.
    EstadoQuadro().vLimite = false;
    form->CmbZoom->setCurrentIndex(0);
    QCoreApplication::processEvents();
    const QPoint origem = form->Vista()->mapFromScene(QPointF(0, 0));
    mouseZoomVTT(vp, QEvent::MouseButtonPress, origem + QPoint(100, 100), Qt::LeftButton);
    mouseZoomVTT(vp, QEvent::MouseMove, origem + QPoint(160, 130), Qt::LeftButton);
    EXPECT_EQ(form->Vista()->mapFromScene(QPointF(0, 0)), origem + QPoint(60, 30));
    mouseZoomVTT(vp, QEvent::MouseButtonRelease, origem + QPoint(160, 130), Qt::NoButton);
    EstadoQuadro().vLimite = true;
    form->CmbZoom->setCurrentIndex(3);
    // The wheel: one entry up, never past "400%".
    for (int i = 0; i < 6; ++i) {
        QWheelEvent w(QPointF(100, 100), vp->mapToGlobal(QPointF(100, 100)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(vp, &w);
    }
    EXPECT_EQ(form->CmbZoom->currentText(), QStringLiteral("400%"));
    EXPECT_FLOAT_EQ(EstadoQuadro().vGrade, 280);
}

// A token dragged through the view's own events: the press on it starts the drag, the
// moves carry it, the release snaps it to its square after the snap timer, its place and
// counts land on the row, the labels and the boxes; a player without control moves
// nothing; a right press on the last pressed token opens its menu inside the window.
void mouseTokenVTT(QWidget *w, QEvent::Type tipo, const QPoint &p, Qt::MouseButton botao, Qt::MouseButtons botoes)
{
    QMouseEvent e(tipo, QPointF(p), w->mapToGlobal(QPointF(p)), botao, botoes, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

TEST_F(ZoomVTTTest, ATokenDraggedThroughTheViewSnapsCountsAndOpensItsMenu)
{
    comoMestre();
    Sessao().vVTTAberto = false;
    QStringList gravados;
    EstadoQuadro().tokens = TTokensVTT([&gravados](qint64, const QString &campos, const QStringList &v) {
        const QStringList c = campos.split(QLatin1Char(','));
        gravados << v.value(c.indexOf(QStringLiteral("PX"))) + QLatin1Char('/') + v.value(c.indexOf(QStringLiteral("PY")));
        return qint64(1);
    });
    monta();
    MapaVTT::Atual().config.esquerda = QStringLiteral("0");
    const int t = token(QStringLiteral("Orc"), QStringLiteral("1,5"), QStringLiteral("2"), QStringLiteral("2"));
    EstadoQuadro().tokens.SetCampo(t, ColToken::DESLOCA, QStringLiteral("T"));
    EstadoQuadro().tokens.SetCampo(t, ColToken::TERRA, QStringLiteral("9"));
    item(t)->setPos(140, 140);
    // The loader's anchor, through the board's own route.
    form->Pecas().Move(*form, 140, 140, t, 2);
    QWidget *vp = form->Vista()->viewport();
    const auto arrasta = [&](const QPointF &de, const QPointF &delta) {
        const QPoint p = form->Vista()->mapFromScene(de);
        mouseTokenVTT(vp, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
        for (int i = 1; i <= 12; ++i)
            mouseTokenVTT(vp, QEvent::MouseMove, p + (delta * i / 12).toPoint(), Qt::NoButton, Qt::LeftButton);
        mouseTokenVTT(vp, QEvent::MouseButtonRelease, p + delta.toPoint(), Qt::LeftButton, Qt::NoButton);
    };
    const auto esperaAjuste = [&] {
        QElapsedTimer r;
        r.start();
        while (form->TAjusta->isActive() && r.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    };
    arrasta(QPointF(150, 150), QPointF(220, 75));
    EXPECT_TRUE(form->TAjusta->isActive());
    esperaAjuste();
    EXPECT_EQ(item(t)->pos(), QPointF(350, 210));
    const QStringList l = EstadoQuadro().tokens.Linha(t);
    EXPECT_EQ(l.value(ColToken::PX).toStdString(), "5,00");
    EXPECT_EQ(l.value(ColToken::PY).toStdString(), "3,00");
    EXPECT_EQ(form->EdtMov->text().toStdString(), "Mov.(N)   4,50 m");
    EXPECT_EQ(form->findChild<QLabel *>(QStringLiteral("BoxX"))->text().toStdString(), "X 5");
    EXPECT_TRUE(gravados.contains(QStringLiteral("5.00/3.00"))) << gravados.join(QLatin1Char(' ')).toStdString();
    // The tracker's and the sheet's turn ends read this board.
    EXPECT_EQ(form->Movimento().toStdString(), "Mov.(N)   4,50 m");

    // The token menu: a left press without a move, then a right press, opens it in the window.
    const QPoint sobre = form->Vista()->mapFromScene(QPointF(360, 220));
    mouseTokenVTT(vp, QEvent::MouseButtonPress, sobre, Qt::LeftButton, Qt::LeftButton);
    mouseTokenVTT(vp, QEvent::MouseButtonRelease, sobre, Qt::LeftButton, Qt::NoButton);
    esperaAjuste();
    mouseTokenVTT(vp, QEvent::MouseButtonPress, sobre, Qt::RightButton, Qt::RightButton);
    QMenu *menu = MenuTokenVTT::Aberto();
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(form->Popup->isVisible());
    EXPECT_TRUE(QRect(form->mapToGlobal(QPoint(0, 0)), form->size()).contains(menu->geometry()));
    int entradas = 0;
    for (QAction *a : menu->actions())
        entradas += a->isVisible();
    EXPECT_TRUE(menu->findChild<QAction *>(QStringLiteral("MenuVer"))->isVisible());
    EXPECT_EQ(entradas, 6 + 6);  // the six always there with the picture's; undo x2, land, visibility, join, control
    menu->close();
    mouseTokenVTT(vp, QEvent::MouseButtonRelease, sobre, Qt::RightButton, Qt::NoButton);

    // A player without control: the token stays, nothing is snapped or saved.
    comoJogador();
    gravados.clear();
    arrasta(QPointF(360, 220), QPointF(140, 140));
    EXPECT_FALSE(form->TAjusta->isActive());
    EXPECT_EQ(item(t)->pos(), QPointF(350, 210));
    EXPECT_TRUE(gravados.isEmpty());
}

// The scene's lights on the board: the mask covers the whole map whatever the pan (its
// far corner dark), a fixed light and a token's light cut their holes, moonlight lightens
// the dark, and a player without the token sees its light but not its darkvision.
TEST_F(ZoomVTTTest, TheSceneLightsCutHolesInAMaskOverTheWholeMap)
{
    comoMestre();
    monta();
    MapaVTT::Atual().cena = QStringLiteral("Cena1");
    const int orc = token(QStringLiteral("Orc"), QStringLiteral("1,5"), QStringLiteral("10"), QStringLiteral("10"));
    const int elfo = token(QStringLiteral("Elfo"), QStringLiteral("1,5"), QStringLiteral("16"), QStringLiteral("2"));
    EstadoQuadro().tokens.SetCampo(elfo, ColToken::VISIVEL, QStringLiteral("S"));
    item(orc)->setPos(700, 700);
    item(elfo)->setPos(1120, 140);
    const auto cena = [](const char *luar) {
        Uteis::Store(Uteis::Doc::Vtt).doc.setText(
            QStringLiteral("[LuzesCena1]\nLUAR=%1\nTOKENS=<CRI_Orc>6|0|0|0|</CRI_Orc><CRI_Elfo>0|0|18|0|</CRI_Elfo>\n"
                           "FIXOS=1<LUZ_2>6|1|4|7|</LUZ_2>\n")
                .arg(QString::fromLatin1(luar)));
    };
    cena("False");
    EstadoQuadro().vLuzes = true;
    form->Pecas().GetLuzes(*form);
    TItemLuz *luz = LuzVTT::Item(*form);
    ASSERT_TRUE(luz->isVisible());
    EXPECT_EQ(luz->boundingRect(), QRectF(0, 0, 1400, 1050));
    TLightMask &m = luz->Mascara();
    ASSERT_EQ(m.LightsCount(), 3);  // the fixed light, the orc's light, the elf's darkvision
    ASSERT_TRUE(m.Rebuild(luz->Raster()));
    const QImage &img = m.Mask();
    EXPECT_EQ(qAlpha(img.pixel(280, 490)), 0);      // the fixed light at square (4, 7)
    EXPECT_EQ(qAlpha(img.pixel(735, 735)), 0);      // the orc's light on its centre
    EXPECT_EQ(qAlpha(img.pixel(1399, 1049)), 255);  // the map's far corner
    EXPECT_EQ(qAlpha(img.pixel(0, 1049)), 255);
    EXPECT_EQ(LuzVTT::LuzesDoToken(QStringLiteral("CRI_Orc")), QVector<int>{1});
    // A drag moves the orc's hole through the board's input (window coordinates).
    const QPointF janela = QPointF(form->Vista()->mapFromScene(QPointF(900, 300))) + QPointF(form->Vista()->pos());
    form->LadoEntrada().SetLightCenter(1, janela);
    EXPECT_NEAR(m.Lights()[1].Center.x(), 900, 1.0);
    EXPECT_NEAR(m.Lights()[1].Center.y(), 300, 1.0);
    // Moonlight: the dark at 191.
    cena("True");
    form->Pecas().GetLuzes(*form);
    ASSERT_TRUE(m.Rebuild(luz->Raster()));
    EXPECT_EQ(qAlpha(m.Mask().pixel(1399, 1049)), 191);
    // A player who has not the elf: its darkvision cuts nothing.
    comoJogador();
    form->Pecas().GetLuzes(*form);
    EXPECT_EQ(m.LightsCount(), 2);
    EstadoQuadro().tokens.SetCampo(elfo, ColToken::CONTROLE, QStringLiteral("3,7"));
    form->Pecas().GetLuzes(*form);
    EXPECT_EQ(m.LightsCount(), 3);
}

// An event's sound plays its repeats on the board's sound timer; a file address never
// reaches the player.
TEST_F(ZoomVTTTest, AnEventSoundPlaysItsRepeatsFromAWebAddressOnly)
{
    struct TSomZoomFalso : ISomQuadro {
        QStringList *carregados;
        int *tocadas;
        void Carrega(const QString &e) override { *carregados << e; }
        void Toca() override { ++*tocadas; }
        bool Tocando() const override { return false; }
        void Volume(double) override {}
    };
    QStringList carregados;
    int tocadas = 0;
    comoMestre();
    monta();
    auto som = std::make_unique<TSomZoomFalso>();
    som->carregados = &carregados;
    som->tocadas = &tocadas;
    form->DefineSom(std::move(som));
    form->TocaSom(QStringLiteral("file:///home/x/som.wav"), 3);
    EXPECT_FALSE(form->TPlay->isActive());
    form->TocaSom(QStringLiteral("https://sons.example/porta.ogg"), 3);
    EXPECT_TRUE(form->TPlay->isActive());
    QElapsedTimer espera;
    espera.start();
    while (form->TPlay->isActive() && espera.elapsed() < 5000) {
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
    EXPECT_FALSE(form->TPlay->isActive());
    EXPECT_EQ(carregados, QStringList{QStringLiteral("https://sons.example/porta.ogg")});
    EXPECT_EQ(tocadas, 3);
}

// A click marker (here one another copy sent) ripples around its grid point for 36 ticks
// and goes; on a scene not open for the players nothing shows.
TEST_F(ZoomVTTTest, TheClickMarkerRipplesAroundItsPointAndGoes)
{
    comoJogador();
    monta();
    Sessao().vVTTAberto = false;
    form->Pecas().SetClick(*form, 12.5, 7);
    EXPECT_EQ(form->Itens().Acha(QStringLiteral("RMouse")), nullptr);
    EXPECT_FALSE(form->TClick->isActive());
    Sessao().vVTTAberto = true;
    form->CmbZoom->setCurrentIndex(5);
    form->Pecas().SetClick(*form, 12.5, 7);
    auto *marca = dynamic_cast<QGraphicsEllipseItem *>(form->Itens().Acha(QStringLiteral("RMouse")));
    ASSERT_NE(marca, nullptr);
    EXPECT_TRUE(form->TClick->isActive());
    for (int n = 1; n <= 7; ++n)
        form->Entrada().TClickTimer();
    // Tick 7: 30 screen pixels across at any zoom, centred on (12.5, 7) squares.
    EXPECT_TRUE(marca->isVisible());
    const QRectF r = form->Vista()->transform().mapRect(marca->mapRectToScene(marca->rect()));
    EXPECT_NEAR(r.width(), 30, 1e-6);
    EXPECT_NEAR(r.center().x(), 12.5 * 140, 1e-6);
    EXPECT_NEAR(r.center().y(), 7 * 140, 1e-6);
    for (int n = 8; n <= 37; ++n)
        form->Entrada().TClickTimer();
    EXPECT_FALSE(marca->isVisible());
    EXPECT_FALSE(form->TClick->isActive());
}

// The tokens' pictures for the entries up to 200 % are made at idle after every change of
// their looks: a step there draws its first frame from pictures already made, and that
// frame looks as the board drawn with every picture made afresh. Past 200 % only the entries
// next to the view's are made, for what a step there could show: a step from farther away
// still makes its own.
TEST_F(ZoomVTTTest, AStepUpTo200FindsItsTokensPicturesMadeAtIdle)
{
    comoMestre();
    monta();
    form->Fundo()->setBrush(QColor(96, 120, 70));
    token(QStringLiteral("Aria"), QStringLiteral("1,5"), QStringLiteral("1"), QStringLiteral("1"));
    token(QStringLiteral("Gigante"), QStringLiteral("3"), QStringLiteral("3"), QStringLiteral("1"), QString(),
          QStringLiteral("4/12"));
    const int ferido =
        token(QStringLiteral("Orc"), QStringLiteral("1,5"), QStringLiteral("6"), QStringLiteral("2"));
    EstadoQuadro().tokens.SetCampo(ferido, ColToken::DESLOCA, QStringLiteral("V"));
    QWidget *vp = form->Vista()->viewport();
    const auto ocioso = [] {
        for (int i = 0; i < 1000 && TokensVisuais::Preparando(); ++i)
            QCoreApplication::processEvents();
        return !TokensVisuais::Preparando();
    };
    vp->grab();
    ASSERT_TRUE(ocioso());
    // A change of hit points after the load: its new bar too, at every such entry.
    EstadoQuadro().tokens.SetCampo(ferido, ColToken::PV, QStringLiteral("7/10"));
    TokensVisuais::Atualiza(*form, ferido);
    vp->grab();
    ASSERT_TRUE(ocioso());
    // Up to "300%" and back; drawn afresh last: forgetting the pictures leaves none made ahead.
    for (const int indice : {1, 2, 4, 5, 6, 7, 6, 3, 0}) {
        SCOPED_TRACE(Zoom::Percentual(indice));
        const int feitas = TokensVisuais::PinturasFeitas();
        form->CmbZoom->setCurrentIndex(indice);
        const QImage primeiro = vp->grab().toImage();
        EXPECT_EQ(TokensVisuais::PinturasFeitas(), feitas);
        ASSERT_TRUE(ocioso());
        if (indice == 0) {
            TokensVisuais::EsquecePinturas();
            EXPECT_EQ(vp->grab().toImage(), primeiro);
            EXPECT_GT(TokensVisuais::PinturasFeitas(), feitas);
            ASSERT_TRUE(ocioso());
        }
    }
    const int feitas = TokensVisuais::PinturasFeitas();
    form->CmbZoom->setCurrentIndex(9);  // "400%"
    vp->grab();
    EXPECT_GT(TokensVisuais::PinturasFeitas(), feitas);
}

// After a load the board paints itself once at idle, so a token the window never showed
// has had its first paint before a zoom out shows it; a board closed mid-way stops it.
TEST_F(ZoomVTTTest, TheBoardOutOfSightIsPaintedOnceAtIdleAfterTheLoad)
{
    comoMestre();
    monta();
    const int longe = token(QStringLiteral("Orc"), QStringLiteral("1,5"), QStringLiteral("18"), QStringLiteral("13"));
    ZoomVTT::OrdenarObjetos(*form);
    const auto ocioso = [] {
        for (int i = 0; i < 1000 && TokensVisuais::Preparando(); ++i)
            QCoreApplication::processEvents();
        return !TokensVisuais::Preparando();
    };
    form->Vista()->viewport()->grab();
    ASSERT_EQ(item(longe)->Pinturas(), 0);
    ASSERT_TRUE(ocioso());
    EXPECT_GT(item(longe)->Pinturas(), 0);

    // Many items added at once paint again; the form gone with tiles still to paint, the
    // idle work ends with it.
    for (int i = 0; i < 60; ++i)
        peca(QStringLiteral("Nev%1").arg(i), QRectF(70 * (i % 20), 70 * (i / 20), 70, 70));
    ZoomVTT::OrdenarObjetos(*form);
    ASSERT_TRUE(TokensVisuais::Preparando());
    form.reset();
    EXPECT_FALSE(TokensVisuais::Preparando());
    EXPECT_TRUE(ocioso());
}

// After the load the fog labels' glyphs are drawn at idle at each entry up to 200 %, so a
// step's first frame there finds them drawn. On Grade 66: its 25 % and 75 % are scales no
// other test draws at.
TEST_F(ZoomVTTTest, AStepUpTo200FindsTheFogLabelsGlyphsDrawnAtIdle)
{
    comoMestre();
    monta(66);
    camadas();
    ZoomVTT::OrdenarObjetos(*form);
    QWidget *vp = form->Vista()->viewport();
    vp->grab();
    const int carga = g_glifosCarregados;
    for (int i = 0; i < 1000 && TokensVisuais::Preparando(); ++i)
        QCoreApplication::processEvents();
    ASSERT_FALSE(TokensVisuais::Preparando());
    // The idle work drew them (and the count sees them).
    EXPECT_GT(g_glifosCarregados, carga);
    for (const int indice : {0, 1, 2, 4, 5}) {
        SCOPED_TRACE(Zoom::Percentual(indice));
        ZoomVTT::Redimensionar(*form, float(Zoom::TamanhoQuadrado(indice, 66)), 1);
        const int antes = g_glifosCarregados;
        vp->grab();
        // Without the idle drawing a frame here makes 20-26 of them; one is left at 25 % and
        // 50 % in this fixture.
        EXPECT_LE(g_glifosCarregados - antes, 1);
    }
}

// Pictures of the fixture board at 50 % and 200 % (a tool, not a test): build/zoom-50.png
// and build/zoom-200.png.
TEST_F(ZoomVTTTest, DISABLED_Captura)
{
    comoMestre();
    monta();
    form->Fundo()->setBrush(QColor(96, 120, 70));
    const char *pvs[] = {"20/20", "17/20", "12/20", "8/20", "4/20", "1/20", "0/20", "20"};
    for (int i = 0; i < 8; ++i)
        token(QStringLiteral("Criatura %1").arg(i), i % 3 == 2 ? QStringLiteral("3") : QStringLiteral("1,5"),
              QString::number(1 + 2 * (i % 4)), QString::number(1 + 3 * (i / 4)), QString(), QString::fromLatin1(pvs[i]));
    camadas();
    for (const int indice : {1, 5}) {
        form->CmbZoom->setCurrentIndex(indice);
        QImage img(form->size(), QImage::Format_ARGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        form->render(&p);
        p.end();
        img.save(QStringLiteral("build/zoom-%1.png").arg(Zoom::Percentual(indice)));
    }
}


// Pictures to look at (not a test): a token mid-turn with its reach and band circles and
// its menu, in both themes at 1366x768; then a darkened scene with a fixed light and a
// token's light, with and without moonlight.
TEST_F(ZoomVTTTest, DISABLED_CapturaMovimentoELuzes)
{
    comoMestre();
    Sessao().vVTTAberto = true;
    for (const int tema : {1, 2}) {
        Sessao().vTema = tema;
        monta();
        Aparencia::Tema(form.get());
        form->Fundo()->setBrush(QColor(96, 120, 70));
        MapaVTT::Atual().config.esquerda = QStringLiteral("0");
        const int t = token(QStringLiteral("Ayla"), QStringLiteral("1,5"), QStringLiteral("6"), QStringLiteral("4"));
        token(QStringLiteral("Orc"), QStringLiteral("1,5"), QStringLiteral("9"), QStringLiteral("5"));
        EstadoQuadro().tokens.SetCampo(t, ColToken::DESLOCA, QStringLiteral("T"));
        EstadoQuadro().tokens.SetCampo(t, ColToken::TERRA, QStringLiteral("9"));
        EstadoQuadro().tokens.SetCampo(t, ColToken::ARMA, QStringLiteral("3"));
        item(t)->setPos(140, 140);
        form->Pecas().Move(*form, 140, 140, t, 2);
        form->Pecas().Move(*form, 420, 280, t, 2);
        item(t)->setPos(420, 280);
        QWidget *vp = form->Vista()->viewport();
        const QPoint sobre = form->Vista()->mapFromScene(QPointF(455, 315));
        mouseTokenVTT(vp, QEvent::MouseButtonPress, sobre, Qt::LeftButton, Qt::LeftButton);
        QImage img(form->size(), QImage::Format_ARGB32);
        img.fill(Qt::white);
        {
            QPainter p(&img);
            form->Entrada().ContaMov(t);
            form->Popup->show();
            form->LadoEntrada().MostraMenu(t, Movimento::Menu(true, false, true, EstadoQuadro().tokens.Linha(t)),
                                           QPointF(form->Vista()->mapFromScene(QPointF(490, 280))) + QPointF(form->Vista()->pos()));
            form->render(&p);
        }
        img.save(QStringLiteral("build/movimento-tema%1.png").arg(tema));
        mouseTokenVTT(vp, QEvent::MouseButtonRelease, sobre, Qt::LeftButton, Qt::NoButton);
        form.reset();
        EstadoQuadro() = TEstadoQuadro{};
        EstadoQuadro().tokens = TTokensVTT([](qint64, const QString &, const QStringList &) { return qint64(1); });
    }
    monta();
    form->Fundo()->setBrush(QColor(96, 120, 70));
    MapaVTT::Atual().cena = QStringLiteral("Cena1");
    const int orc = token(QStringLiteral("Orc"), QStringLiteral("1,5"), QStringLiteral("10"), QStringLiteral("5"));
    item(orc)->setPos(700, 350);
    EstadoQuadro().vLuzes = true;
    for (const char *luar : {"False", "True"}) {
        Uteis::Store(Uteis::Doc::Vtt).doc.setText(
            QStringLiteral("[LuzesCena1]\nLUAR=%1\nTOKENS=<CRI_Orc>6|1|18|0|</CRI_Orc>\nFIXOS=1<LUZ_1>9|1|4|4|</LUZ_1>\n")
                .arg(QString::fromLatin1(luar)));
        form->Pecas().GetLuzes(*form);
        QImage img(form->size(), QImage::Format_ARGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        form->render(&p);
        p.end();
        img.save(QStringLiteral("build/luzes-luar%1.png").arg(QString::fromLatin1(luar)));
    }
}
}
