// The zoom, the token looks at a square size, the stacking order, the monitor choice, the
// compact bar and the window arrangements, as numbers.
#include "AparenciaToken.h"
#include "ZoomQuadro.h"

#include <gtest/gtest.h>

namespace {

TEST(ZoomQuadro, SquareSizesOfTheListAndTheConfigurationFields)
{
    ASSERT_EQ(Zoom::Lista().size(), 14);
    EXPECT_EQ(Zoom::Lista().at(Zoom::Indice100), QStringLiteral("100%"));
    EXPECT_EQ(Zoom::Lista().last(), QStringLiteral("750%"));
    const struct {
        int indice, base, grade;
    } casos[] = {{5, 70, 140}, {0, 70, 18} /* 17.5 halves to even */, {0, 30, 8} /* 7.5 */, {3, 45, 45},
                 {13, 70, 525}, {1, 45, 22} /* 22.5 */, {2, 70, 52} /* 52.5 */, {5, 0, 0}, {14, 70, 0}, {-1, 70, 0}};
    for (const auto &c : casos)
        EXPECT_EQ(Zoom::TamanhoQuadrado(c.indice, c.base), c.grade) << c.indice << " " << c.base;
    EXPECT_DOUBLE_EQ(Zoom::Fator(140, 70), 2);
    // A scene without a base size is never divided by.
    EXPECT_DOUBLE_EQ(Zoom::Fator(140, 0), 0);

    // Left 35 and Grade 70 keep 50 hundredths of a square; at 200 % the field reads 70.
    const std::array<int, 7> linha0{1400, 1050, 50, 25, 70, 0, 0};
    const Zoom::TCamposConfig c = Zoom::Campos(linha0, 140);
    EXPECT_EQ(c.largura, 2800);
    EXPECT_EQ(c.altura, 2100);
    EXPECT_EQ(c.esquerda, 70);
    EXPECT_EQ(c.topo, 35);
    EXPECT_EQ(c.grade, 140);
}

TEST(ZoomQuadro, TokenPlacesAndSnapAtTheNewSize)
{
    // At 200 % with Left 35 the grid's columns start at 70: every snap is 140 k + 70.
    const struct {
        const char *px, *py;
        bool grade;
        double x, y;
    } casos[] = {{"2", "1", true, 350, 140},        {"3,5", "0", true, 630, 0} /* 490 / 140 = 3.5 -> 4 */,
                 {"2,49", "1", true, 350, 140},     {"2,51", "1", true, 420 + 70, 140},
                 {"x", "", true, 210, 140},         {"3,5", "0,5", false, 490, 70},
                 {"0,01", "1,3", false, 1, 182}};
    for (const auto &c : casos) {
        const QPointF p = Zoom::PosicaoToken(QString::fromLatin1(c.px), QString::fromLatin1(c.py), 140, c.grade, 70, 0);
        EXPECT_DOUBLE_EQ(p.x(), c.x) << c.px;
        EXPECT_DOUBLE_EQ(p.y(), c.y) << c.py;
        if (c.grade)
            EXPECT_EQ((int(p.x()) - 70) % 140, 0) << c.px;
    }
    EXPECT_DOUBLE_EQ(Zoom::MargemStatus(50), 30);
}

TEST(ZoomQuadro, TokenLooksAtTheZoomedSquare)
{
    // Grade 70 at 200 %: a square of 140.
    const struct {
        const char *espaco, *proporcao;
        double largura;
        int borda;
    } tamanhos[] = {{"3", "100", 280, 28}, {"0,1", "100", 35, 4} /* 3.5 halves to even */,
                    {"1,5 m", "100", 140, 14}, {"3", "50", 140, 14}, {"1,5", "x", 140, 14}, {"0,1", "10", 3.5, 1}};
    for (const auto &t : tamanhos) {
        const double s =
            AparenciaToken::Diametro(QString::fromUtf8(t.espaco), 140, QString::fromLatin1(t.proporcao));
        EXPECT_DOUBLE_EQ(s, t.largura) << t.espaco << " " << t.proporcao;
        EXPECT_EQ(AparenciaToken::Borda(s), t.borda) << t.espaco;
    }
    EXPECT_DOUBLE_EQ(AparenciaToken::AlturaBarra(20), 6);
    EXPECT_DOUBLE_EQ(AparenciaToken::AlturaBarra(50), 10);
    EXPECT_DOUBLE_EQ(AparenciaToken::AlturaBarra(100), 12);
    const struct {
        const char *pv;
        int p;
        QRgb cor;
    } barras[] = {{"3/12", 25, 0xFFFF4500}, {"15/12", 100, 0xFF00FF00}, {"12", 0, 0xFFFF0000},
                  {"0/0", 0, 0xFFFF0000}, {"-5/10", 0, 0xFFFF0000},  {"11/12", 91, 0xFF00FF00},
                  {"10/11", 90, 0xFFADFF2F}, {"4/5", 80, 0xFFADFF2F}, {"3/4", 75, 0xFFFFFF00},
                  {"51/100", 51, 0xFFFFFF00}, {"1/2", 50, 0xFFFFA500}, {"26/100", 26, 0xFFFFA500},
                  {"11/100", 11, 0xFFFF4500}, {"1/10", 10, 0xFFFF0000}};
    for (const auto &b : barras) {
        const auto v = AparenciaToken::Barra(QString::fromLatin1(b.pv), 100);
        EXPECT_EQ(v.percentual, b.p) << b.pv;
        EXPECT_DOUBLE_EQ(v.largura, b.p) << b.pv;
        EXPECT_EQ(v.cor.rgba(), b.cor) << b.pv;
    }
    const struct {
        double largura;
        const char *estilo;
    } estilos[] = {{39, "LbTk15B"}, {40, "LbTk20B"}, {49, "LbTk20B"}, {50, "LbTk25B"}, {59, "LbTk25B"},
                   {60, "LbTk30B"}, {69, "LbTk30B"}, {70, "LbTk35B"}, {79, "LbTk35B"}, {80, "LbTk40B"}};
    for (const auto &e : estilos)
        EXPECT_EQ(AparenciaToken::EstiloRotulo(e.largura, false), QString::fromLatin1(e.estilo)) << e.largura;
}

TEST(ZoomQuadro, FogEdgesFollowTheSquareAndARowWithATextCellIsSkipped)
{
    TEstadoQuadro q;
    const auto linha = [&q](const QStringList &l) {
        const int r = q.GridNevoas.Adiciona();
        for (int c = 0; c < l.size(); ++c)
            q.GridNevoas.SetCelula(r, c, l[c]);
        q.vNevoas.append({float(r), -1, -1, -1, -1, 0, 0, 0});
    };
    linha({"0", "2", "1", "3", "4,5"});
    linha({"1", "dois", "1", "3", "4"});
    linha({"2", "1", "1", "0", "0"});
    Zoom::RecalculaNevoas(q, 140);
    EXPECT_FLOAT_EQ(q.vNevoas[0][1], 420);
    EXPECT_FLOAT_EQ(q.vNevoas[0][2], 700);
    EXPECT_FLOAT_EQ(q.vNevoas[0][3], 630);
    EXPECT_FLOAT_EQ(q.vNevoas[0][4], 770);
    // Not a count of the row number nor of the square size: untouched.
    for (int c = 1; c <= 4; ++c)
        EXPECT_FLOAT_EQ(q.vNevoas[1][c], -1) << c;
    EXPECT_FLOAT_EQ(q.vNevoas[2][2], 140);
}

TEST(ZoomQuadro, MonitorBarsAndWindowArrangements)
{
    const QVector<QRect> telas = {QRect(0, 0, 1366, 768), QRect(1366, 0, 1920, 1080)};
    const struct {
        int esquerda, tela;
    } monitores[] = {{0, 0}, {1325, 0} /* 41 short of the second */,
                     {1326, 1}, {1300, 0}, {-40, 0}, {-41, 0}, {3326, 1}, {3327, 0}};
    for (const auto &m : monitores)
        EXPECT_EQ(Zoom::GetMonitor(m.esquerda, telas), m.tela) << m.esquerda;
    // Overlapping displays: the last that matches wins.
    EXPECT_EQ(Zoom::GetMonitor(100, {QRect(0, 0, 1366, 768), QRect(0, 0, 800, 600)}), 1);

    EXPECT_DOUBLE_EQ(Zoom::LarguraCompacta(1000, false), 48);  // 79.375
    EXPECT_DOUBLE_EQ(Zoom::LarguraCompacta(1000, true), 635.0 / 17);  // 37.35
    EXPECT_DOUBLE_EQ(Zoom::LarguraCompacta(1366, true), 48);
    EXPECT_DOUBLE_EQ(Zoom::AlturaCompacta(37.35, 980, 1000), 45.35);
    EXPECT_DOUBLE_EQ(Zoom::AlturaCompacta(37.35, 975, 1000), 37.35);
    EXPECT_DOUBLE_EQ(Zoom::Glifo(40, true).largura, 32);
    EXPECT_DOUBLE_EQ(Zoom::Glifo(40, true).margem, 4);
    EXPECT_DOUBLE_EQ(Zoom::Glifo(40, false).largura, 40);
    EXPECT_DOUBLE_EQ(Zoom::RaioBotao(36, true), 6);
    EXPECT_DOUBLE_EQ(Zoom::RaioBotao(36, false), 18);

    EXPECT_EQ(Zoom::Abridor(QStringLiteral("FrmAcoes, frmfichas")), Zoom::TAbridor::Ficha);
    EXPECT_EQ(Zoom::Abridor(QStringLiteral("FrmINI")), Zoom::TAbridor::INI);
    EXPECT_EQ(Zoom::Abridor(QStringLiteral("FrmINIX")), Zoom::TAbridor::Nenhum);
    EXPECT_EQ(Zoom::MaxMonitor(telas[1]), QRect(1366, 0, 1920, 1040));

    // Side by side, from the board filling the second display opened by the tracker there.
    Zoom::TArranjo a = Zoom::BtnResize(1366, telas[1], telas[1], Zoom::TAbridor::INI, 700, false, 5);
    EXPECT_FALSE(a.sozinho);
    EXPECT_EQ(a.abridor, QRect(1366, 0, 500, 1040));
    EXPECT_FALSE(a.abridorExpandido);
    EXPECT_EQ(a.quadro, QRect(1366 + 485, 0, 1920 - 480, 1040));
    EXPECT_EQ(a.zoom, 4);
    EXPECT_EQ(a.imagem, 13);
    // At 75 % or with the configuration open the zoom stays.
    EXPECT_EQ(Zoom::BtnResize(0, telas[0], telas[0], Zoom::TAbridor::Ficha, 700, false, 2).zoom, -1);
    EXPECT_EQ(Zoom::BtnResize(0, telas[0], telas[0], Zoom::TAbridor::Ficha, 700, true, 5).zoom, -1);
    // Back alone: the tracker takes its whole display with its expanded bar, the sheet the
    // shared width; the board fills the opener's display and goes back to 100 % from below.
    a = Zoom::BtnResize(485, telas[0], telas[1], Zoom::TAbridor::INI, 700, false, 1);
    EXPECT_TRUE(a.sozinho);
    EXPECT_EQ(a.abridor, telas[1]);
    EXPECT_TRUE(a.abridorExpandido);
    EXPECT_EQ(a.quadro, telas[1]);
    EXPECT_EQ(a.zoom, 3);
    EXPECT_EQ(a.imagem, 12);
    a = Zoom::BtnResize(485, telas[0], telas[0], Zoom::TAbridor::Ficha, 700, false, 4);
    EXPECT_EQ(a.abridor, QRect(0, 0, 700, 728));
    EXPECT_FALSE(a.abridorExpandido);
    EXPECT_EQ(a.zoom, -1);
    a = Zoom::BtnResize(485, telas[0], telas[1], Zoom::TAbridor::Nenhum, 700, false, 4);
    EXPECT_FALSE(a.temAbridor);
    EXPECT_EQ(a.quadro, telas[0]);
}

TEST(ZoomQuadro, StackingOrderOfAMastersAndAPlayersBoard)
{
    Zoom::TCenaOrdem c;
    c.textos = {2, 0, 5};
    c.tokens = {0, 1, 2};
    c.controlados = {1};
    c.nevoas = 2;
    c.paredes = 1;
    c.eventos = 1;
    c.mestre = true;
    EXPECT_EQ(Zoom::Ordem(c).join(QLatin1Char(' ')),
              QStringLiteral("Grid ImgArea REventos Alcance Desloca LayTxt2 LayTxt5 RLuz Tok0 Tok1 Tok2 Nev0 Nev1 "
                             "Prd0 Evn0 Fim0 ImgLuz BalaoL BalaoR"));
    c.mestre = false;
    c.pdj = true;
    c.areasVisivel = true;
    // The player's own token above the light mask, the others under it; the template over
    // the board while its panel is open.
    EXPECT_EQ(Zoom::Ordem(c).join(QLatin1Char(' ')),
              QStringLiteral("Grid LayTxt2 LayTxt5 REventos Alcance Desloca Tok0 Tok2 RLuz Tok1 Nev0 Nev1 Prd0 "
                             "Evn0 Fim0 ImgLuz ImgArea BalaoL BalaoR"));
}

}
