// A route on the world map without a window: its length, the kilometres by the world's
// scale at any zoom, the travel times of the 28 modes, the travel page (a golden text for
// 100 km) and where the map puts it.
#include "MapaMundo.h"
#include "Pagina.h"
#include "RotaViagem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Rota;

namespace {

const TModo &Modo(const QString &rotulo)
{
    for (const TModo &m : Modos())
        if (m.rotulo == rotulo)
            return m;
    ADD_FAILURE() << "no mode " << rotulo.toStdString();
    return Modos().first();
}

}

TEST(RotaViagem, TheLengthSumsTheSegmentsAndNeedsTwoPoints)
{
    EXPECT_EQ(Comprimento({}), 0);
    EXPECT_EQ(Comprimento({{40, 40}}), 0);
    EXPECT_FLOAT_EQ(float(Comprimento({{0, 0}, {3, 4}, {3, 10}, {3, 10}})), 11.0f);
    // Going back counts too: the route is walked, not the straight line.
    EXPECT_FLOAT_EQ(float(Comprimento({{0, 0}, {10, 0}, {0, 0}})), 20.0f);
}

// The whole width of the displayed picture is longitudes x kilometres per division, at any
// zoom; edits without a number count 360 longitudes, the map's own default, and 30 km.
TEST(RotaViagem, ARouteAcrossTheWholePictureSpansTheWorldsWidthAtAnyZoom)
{
    const struct {
        const char *km, *longitudes;
        double largura;
    } escalas[] = {
        {"40", "360", 14400},
        {"25", "100", 2500},
        {"", "100", 3000},       // no scale: 30 a division
        {"abc", "", 10800},      // neither: 30 x 360
        {"40", "0", 14400},      // no division count of 0
    };
    for (const auto &e : escalas)
        for (int zoom : {50, 100, 250}) {
            SCOPED_TRACE(std::string(e.km) + " / " + e.longitudes + " at " + std::to_string(zoom));
            const double largura = 1800.0 * zoom / 100;
            const double comprimento = Comprimento({{0, 77}, {largura / 3, 77}, {largura, 77}});
            EXPECT_NEAR(Quilometros(comprimento, QString::fromUtf8(e.km), QString::fromUtf8(e.longitudes), largura),
                        e.largura, e.largura * 1e-6);
            // Half the picture is half the world, a zoom later or not.
            EXPECT_NEAR(Quilometros(largura / 2, QString::fromUtf8(e.km), QString::fromUtf8(e.longitudes), largura),
                        e.largura / 2, e.largura * 1e-6);
        }
    // A picture of no width measures nothing rather than dividing by zero.
    EXPECT_EQ(Quilometros(100, QStringLiteral("30"), QStringLiteral("360"), 0), 0);
    EXPECT_EQ(Quilometros(0, QStringLiteral("30"), QStringLiteral("360"), 800), 0);
}

TEST(RotaViagem, TravelTimesByModeWithHoursAndDaysOfTwoDecimals)
{
    const struct {
        const char *rotulo;
        double km;
        const char *tempo;
    } casos[] = {
        {"A Pé (6m/Rod) (3,6 km/h): ", 100, "27,78 h 3,47 dias "},
        {"Navio (a vela) (3 km/h): ", 100, "33,33 h 1,39 dias "},
        {"Barco (a remo) (2,8 km/h): ", 100, "35,71 h 3,57 dias "},
        {"Jangada (com vara ou rebocada) (0,75 km/h): ", 100, "133,33 h 13,33 dias "},
        {"Voo 72m/Rod (86,4 km/h): ", 100, "1,16 h 0,14 dias "},
        {"Voo 9m/Rod (10.4 km/h): ", 1000, "96,15 h 12,02 dias "},
        {"Vagão ou carroça (3 km/h): ", 0, "0,00 h 0,00 dias "},
        {"Navio (a vela) (3 km/h): ", 4725, "1575,00 h 65,62 dias "},  // 65,625 days: the half goes to even
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.rotulo);
        EXPECT_EQ(Tempo(c.km, Modo(QString::fromUtf8(c.rotulo))), QString::fromUtf8(c.tempo));
    }
}

TEST(RotaViagem, TwentyEightModesTenByLandSevenByWaterElevenByAir)
{
    ASSERT_EQ(Modos().size(), 28);
    int meios[3] = {};
    for (const TModo &m : Modos()) {
        ++meios[int(m.meio)];
        EXPECT_TRUE(m.rotulo.endsWith(QStringLiteral("): "))) << m.rotulo.toStdString();
        EXPECT_GT(m.velocidade, 0);
        // A day is 8 hours of travel, 10 for boats that row and drift, 24 under sail.
        const bool vela = m.rotulo.contains(QStringLiteral("vela"));
        EXPECT_EQ(m.horasDia, vela ? 24 : m.meio == TMeio::Aquatico ? 10 : 8) << m.rotulo.toStdString();
    }
    EXPECT_EQ(meios[0], 10);
    EXPECT_EQ(meios[1], 7);
    EXPECT_EQ(meios[2], 11);
    // The list's order: walking first, the galleon last of the water, the fastest flight last.
    EXPECT_EQ(Modos().first().velocidade, 3.6);
    EXPECT_EQ(Modos().at(16).rotulo, QStringLiteral("Galeão (a vela e a remo) (6 km/h): "));
    EXPECT_EQ(Modos().last().velocidade, 86.4);
    EXPECT_EQ(LinhasTerreno().size(), 9);
}

// The page for 100 km from its body on, text for text (TAVRO_GABARITOS=1 writes it again);
// the head is the page builder's.
TEST(RotaViagem, ThePageFor100KmIsTheGoldenText)
{
    const QString pagina = Pagina(100);
    EXPECT_FALSE(Uteis::PaginaEmConstrucao()) << "the page list is released";
    ASSERT_TRUE(pagina.startsWith(QStringLiteral("<html>")));
    const QString texto = pagina.mid(pagina.indexOf(QStringLiteral("<body")));
    const QString caminho = QStringLiteral(TAVRO_SOURCE_DIR "/tests/world/gabaritos/rota-100km.htm");
    if (qEnvironmentVariableIsSet("TAVRO_GABARITOS")) {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto.toUtf8());
        return;
    }
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << caminho.toStdString();
    EXPECT_EQ(texto.toStdString(), QString::fromUtf8(f.readAll()).toStdString());
}

TEST(RotaViagem, ARouteOfNoLengthGivesAPageOfZeros)
{
    const QString texto = Pagina(Quilometros(Comprimento({{10, 10}}), QStringLiteral("30"), QStringLiteral("360"), 800));
    EXPECT_TRUE(texto.contains(QStringLiteral("0,00 Km"))) << texto.toStdString();
    EXPECT_EQ(texto.count(QStringLiteral("0,00 h 0,00 dias ")), 28);
    EXPECT_TRUE(texto.endsWith(QStringLiteral("</html>\r\n")));
}

TEST(RotaViagem, ThePageSitsUnderTheToolBarsOrAboveALowPointer)
{
    const QRect antes(-1000, 40, 420, 500);
    const struct {
        const char *nome;
        QSize form;
        int y;
        QRect r;
    } casos[] = {
        {"wide", {1366, 728}, 600, {0, 40, 420, 688}},
        {"wide, pointer high", {800, 600}, 50, {0, 40, 420, 560}},
        {"narrow, pointer low", {799, 700}, 600, {0, 0, 799, 450}},
        {"narrow, pointer just below the middle", {600, 500}, 251, {0, 0, 600, 241}},
        {"narrow, pointer high", {600, 500}, 100, {0, 40, 600, 500}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(Posicao(c.form, c.y, antes), c.r);
    }
}
