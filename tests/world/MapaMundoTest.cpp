// The world map's plain rules: position and pixel at a zoom, the bands a zoom step loads,
// the picture's bounds, centring, the search's two passes, the party's marker, the cache
// file names and the staged opening.
#include "MapaMundo.h"

#include <gtest/gtest.h>

using namespace Mapa;

namespace {

// A 3600 x 1800 map of 360 longitudes by 180 latitudes: 10 pixels a division at 100 %.
const TGeometria kMapa{360, 180, 3600, 1800};

}

TEST(MapaMundo, PositionAndPixelAtAZoomGoBothWays)
{
    const struct {
        int zoom;
        double lon, lat;
        QPointF pixel;
    } casos[] = {
        {50, 100, 40, {500, 200}},
        {100, 100, 40, {1000, 400}},
        {250, 100, 40, {2500, 1000}},
        {100, 0, 0, {0, 0}},  // a city at (0, 0) sits at the top-left corner
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.zoom);
        EXPECT_EQ(Pixel(kMapa, c.lon, c.lat, c.zoom), c.pixel);
        const QPointF p = Posicao(kMapa, c.pixel, c.zoom);
        EXPECT_DOUBLE_EQ(p.x(), c.lon);
        EXPECT_DOUBLE_EQ(p.y(), c.lat);
    }
    EXPECT_EQ(Tamanho(kMapa, 250), QSize(9000, 4500));
    // Without a size no position is divided by zero.
    EXPECT_EQ(Posicao(TGeometria{}, {10, 10}, 100), QPointF());
}

TEST(MapaMundo, MissingDivisionsCountAs360By180AndTheScaleAs30)
{
    const TGeometria g = Geometria(QString(), QStringLiteral("abc"), QStringLiteral("720"), QStringLiteral("x"));
    EXPECT_EQ(g.longitudes, 360);
    EXPECT_EQ(g.latitudes, 180);
    EXPECT_EQ(g.largura, 720);
    EXPECT_EQ(g.altura, 0);
    EXPECT_EQ(Longitudes(QStringLiteral("0")), 360);
    EXPECT_EQ(Latitudes(QStringLiteral("12,5")), 12.5);
    EXPECT_EQ(KmPorDivisao(QString()), 30);
    EXPECT_EQ(KmPorDivisao(QStringLiteral("45")), 45);
}

TEST(MapaMundo, AZoomStepLoadsABandOnlyWhenItEntersAnother)
{
    const struct {
        int de, para, faixa;
    } casos[] = {
        {50, 60, 2}, {60, 70, 0}, {90, 100, 3}, {100, 50, 1}, {100, 150, 0}, {10, 50, 0},
        {500, 90, 2}, {0, 50, 0},  // the first pass after the opening keeps the low picture
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::to_string(c.de) + " -> " + std::to_string(c.para));
        EXPECT_EQ(TrocaFaixa(c.para, c.de), c.faixa);
    }
    EXPECT_EQ(Faixa(50), 1);
    EXPECT_EQ(Faixa(90), 2);
    EXPECT_EQ(Faixa(100), 3);
    EXPECT_FALSE(ComPinos(90));
    EXPECT_TRUE(ComPinos(100));
}

TEST(MapaMundo, WheelAndPinchStopAtTheEndsOfTheList)
{
    EXPECT_EQ(Zooms().at(Passo(0, -1)), 10);
    EXPECT_EQ(Zooms().at(Passo(kUltimoIndice, 1)), 500);
    EXPECT_EQ(Zooms().at(Passo(kIndice50, 1)), 60);
    TPinca p;
    EXPECT_EQ(p.Passo(100), 0);  // the first distance is only taken
    EXPECT_EQ(p.Passo(140), 0);
    EXPECT_EQ(p.Passo(151), 1);  // more than 50 past the first: the next entry
    EXPECT_EQ(p.Passo(110), 0);  // measured from 151 now
    EXPECT_EQ(p.Passo(100), -1);
    int i = kIndice50;
    for (int k = 0; k < 30; ++k)
        i = Passo(i, 1);
    EXPECT_EQ(Zooms().at(i), 500);
}

TEST(MapaMundo, ThePictureStaysInsideTheWindow)
{
    EXPECT_EQ(Limita(-50, 1366, 1000), 0);   // smaller than the window: at the left
    EXPECT_EQ(Limita(30, 1366, 3000), 0);    // never past the left edge
    EXPECT_EQ(Limita(-2000, 1366, 3000), -1634);  // no gap at the right
    EXPECT_EQ(Limita(-500, 1366, 3000), -500);
}

TEST(MapaMundo, CentringBelow100GoesTo100AndKeepsThePictureInBounds)
{
    const QSize janela(1366, 728);
    TCentro c = Centra(kMapa, 180, 90, 50, kIndice50, janela);
    EXPECT_TRUE(c.mudaZoom);
    EXPECT_EQ(c.zoom, 100);
    EXPECT_EQ(c.indice, kIndice100);
    EXPECT_EQ(c.ponto, QPointF(1800, 900));
    EXPECT_EQ(c.imagem, QPoint(683 - 1800, 364 - 900));
    // Near a corner the picture stops at the window's edges.
    c = Centra(kMapa, 1, 1, 200, 11, janela);
    EXPECT_FALSE(c.mudaZoom);
    EXPECT_EQ(c.zoom, 200);
    EXPECT_EQ(c.imagem, QPoint(0, 0));
    c = Centra(kMapa, 359, 179, 100, kIndice100, janela);
    EXPECT_EQ(c.imagem, QPoint(1366 - 3600, 728 - 1800));
}

TEST(MapaMundo, SearchTriesTheTextAsTypedThenWithoutCaseAndAccents)
{
    const QList<TLugar> cidades{{QStringLiteral("7"), QStringLiteral("São Paulo"), QStringLiteral("10"), QStringLiteral("20")},
                                {QStringLiteral("8"), QStringLiteral("Porto Paulo"), QStringLiteral("1"), QStringLiteral("2")}};
    const QList<TLugar> regioes{Regiao(QStringLiteral("Serra Paulista|Montanha|Sul|5,5|6|"))};
    bool segunda = true;
    QList<TLugar> r = Busca(cidades, regioes, QStringLiteral("sao paulo"), &segunda);
    ASSERT_EQ(r.size(), 1);
    EXPECT_TRUE(segunda);
    EXPECT_EQ(r.at(0).id, QStringLiteral("7"));
    // As typed, the case matters, so "são" finds nothing in the first pass either.
    r = Busca(cidades, regioes, QStringLiteral("São"), &segunda);
    ASSERT_EQ(r.size(), 1);
    EXPECT_FALSE(segunda);
    // Cities first, then regions; a region's id is "0" and its position its 4th and 5th fields.
    r = Busca(cidades, regioes, QStringLiteral("Paul"), &segunda);
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(r.at(2).nome, QStringLiteral("Serra Paulista"));
    EXPECT_EQ(r.at(2).id, QStringLiteral("0"));
    EXPECT_EQ(r.at(2).longitude, QStringLiteral("5,5"));
    EXPECT_EQ(r.at(2).latitude, QStringLiteral("6"));
    EXPECT_TRUE(Busca(cidades, regioes, QStringLiteral("Roma")).isEmpty());
    EXPECT_EQ(Regiao(QStringLiteral("Só")).longitude, QString());
}

TEST(MapaMundo, ThePartyIsDrawnOnlyOnItsWorldAndAwayFromZero)
{
    EXPECT_TRUE(Grupo(QStringLiteral("5"), 5, QStringLiteral("12,5"), QStringLiteral("3")).Visivel());
    EXPECT_FALSE(Grupo(QStringLiteral("5"), 5, QStringLiteral("0"), QStringLiteral("0")).Visivel());
    EXPECT_FALSE(Grupo(QStringLiteral("6"), 5, QStringLiteral("12"), QStringLiteral("3")).Visivel());
    EXPECT_FALSE(Grupo(QString(), 5, QStringLiteral("12"), QStringLiteral("3")).Visivel());
    EXPECT_FALSE(Grupo(QStringLiteral("5"), 5, QStringLiteral("x"), QStringLiteral("3")).Visivel());
}

TEST(MapaMundo, ACacheFileIsNamedOnlyByAWholeWorldIdUnderTheFolder)
{
    EXPECT_EQ(ArquivoCache(QStringLiteral("/p"), 2, QStringLiteral(" 42 ")), QStringLiteral("/p/Imagens/Mapa_2_42.png"));
    for (const char *id : {"1/../2", "../x", "0", "-3", "", "4a", "1e3", "99999999999999999999"})
        EXPECT_EQ(ArquivoCache(QStringLiteral("/p"), 1, QString::fromUtf8(id)), QString()) << id;
    EXPECT_EQ(ArquivoCache(QStringLiteral("/p"), 4, QStringLiteral("1")), QString());
}

TEST(MapaMundo, TheOpeningRunsOneStagePerTickAndWaitsForEachDownload)
{
    QStringList feito, status;
    std::function<void()> pendente;
    TAberturaPassos p;
    p.Ler = [&] { feito << QStringLiteral("ler"); };
    p.Faixa = [&](int f, std::function<void()> pronta) {
        feito << QStringLiteral("faixa%1").arg(f);
        if (f == 2) {  // the medium band downloads; the others were cached
            pendente = pronta;
            return true;
        }
        return false;
    };
    p.Exibe = [&] { feito << QStringLiteral("exibe"); };
    p.Cidades = [&] { feito << QStringLiteral("cidades"); };
    p.Regioes = [&] { feito << QStringLiteral("regioes"); };
    p.Zoom50 = [&] { feito << QStringLiteral("zoom"); };
    p.Procura = [&] { feito << QStringLiteral("procura"); };
    p.Status = [&](const QString &s) { status << s; };
    TAbertura a(p);
    a.Inicia();
    EXPECT_TRUE(a.Tique());
    EXPECT_TRUE(a.Tique());
    EXPECT_FALSE(a.Tique());  // waits for band 2
    EXPECT_TRUE(a.Esperando());
    EXPECT_FALSE(a.Tique());
    EXPECT_EQ(feito, (QStringList{"ler", "faixa1", "faixa2"}));
    pendente();
    pendente();  // a second answer changes nothing
    EXPECT_EQ(a.Etapa(), 3);
    while (a.Tique()) {
    }
    EXPECT_TRUE(a.Terminou());
    EXPECT_EQ(feito, (QStringList{"ler", "faixa1", "faixa2", "faixa3", "exibe", "cidades", "regioes", "zoom", "procura"}));
    EXPECT_EQ(status.first(), QStringLiteral("Baixando Imagem do Mundo de Baixa Resolução"));
    EXPECT_EQ(status.last(), QStringLiteral("Redimensionando"));
    // A restart drops the answer of the download it left.
    a.Inicia();
    a.Tique();
    a.Tique();
    a.Tique();
    auto velha = pendente;
    a.Inicia();
    velha();
    EXPECT_EQ(a.Etapa(), 0);
    EXPECT_FALSE(a.Esperando());
}
