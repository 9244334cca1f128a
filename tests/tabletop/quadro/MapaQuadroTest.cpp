// The scene's map as numbers: keys to settings and vMapa, the grid's geometry, the fog
// and wall shapes of master and player, new layer rows, and the token keys.
#include "MapaQuadro.h"

#include <gtest/gtest.h>

namespace {

// Parses the text straight into the store's document, so each case can state its scene keys inline
// without a file.
IniStore storeMapa(const QString &texto)
{
    IniStore s;
    s.doc.setText(texto);
    return s;
}

TEST(MapaConfig, SceneKeysBecomeSettingsWithTheReadersDefaults)
{
    // The last field is the expected first row of vMapa: width, height, left and top offsets in
    // hundredths of a square, the Grade as read, and two zeros.
    struct Caso {
        const char *nome;
        QString ini;
        bool livre, verLog, luzes, trava, exede;
        quint32 cor;
        int vGrade;
        std::array<int, 7> linha0;
    };
    // The flags are compared as exact text: UsaGrade=False sets livre, while UsaGrade=false does
    // not. The colour is packed as alpha, red, green, blue, so 128, 255, 0, 16 give 0x80FF0010,
    // and without keys it is green with alpha 0. Offsets are divided by the Grade: Left 35 at
    // Grade 70 gives 50. When Grade is no number, vGrade falls back to 30 and the offset uses that
    // (15 / 30 x 100 = 50), yet the row itself keeps 0.
    const QList<Caso> casos{
        {"no keys", "[Cena1]\n", false, false, false, false, false, 0x0000FF00u, 30, {0, 0, 0, 0, 0, 0, 0}},
        {"exact words",
         "[Cena1]\nUsaGrade=False\nVerLog=True\nLuz=ComLuz\nTrava=True\nEXEDE=True\nGrade=70\nLeft=35\nTop=70\n"
         "Width=1400\nHeigth=700\nCorR=255\nCorG=0\nCorB=16\nCorA=128\n",
         true, true, true, true, true, 0x80FF0010u, 70, {1400, 700, 50, 100, 70, 0, 0}},
        {"other case",
         "[Cena1]\nUsaGrade=false\nVerLog=true\nLuz=comluz\nTrava=TRUE\nEXEDE=1\nGrade=45\n", false, false, false,
         false, false, 0x0000FF00u, 45, {0, 0, 0, 0, 45, 0, 0}},
        {"grade not a number", "[Cena1]\nGrade=abc\nLeft=15\nWidth=x\n", false, false, false, false, false,
         0x0000FF00u, 30, {0, 0, 50, 0, 0, 0, 0}},
        // Halves to the even neighbour: 45 / 30 x 100 = 150, 15 / 60 x 100 = 25.
        {"halves", "[Cena1]\nGrade=60\nLeft=15\nTop=-3\nCorA=255\n", false, false, false, false, false, 0xFF00FF00u,
         60, {0, 0, 25, -5, 60, 0, 0}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        IniStore s = storeMapa(c.ini);
        // The last two arguments are the size to fall back on when the scene has no usable one;
        // the second scene below shows them at work.
        const Mapa::TConfigMapa m = Mapa::LeConfig(s, QStringLiteral("Cena1"), 1366, 768);
        EXPECT_EQ(m.livre, c.livre);
        EXPECT_EQ(m.verLog, c.verLog);
        EXPECT_EQ(m.luzes, c.luzes);
        EXPECT_EQ(m.trava, c.trava);
        EXPECT_EQ(m.exede, c.exede);
        EXPECT_EQ(m.cor, c.cor) << QString::number(m.cor, 16).toStdString();
        EXPECT_EQ(m.vGrade, c.vGrade);
        EXPECT_EQ(m.linha0, c.linha0);
    }
    IniStore s = storeMapa(QStringLiteral("[Cena2]\nlink=http://x/a.png\nWidth=800\nHeigth=alto\n"));
    const Mapa::TConfigMapa m = Mapa::LeConfig(s, QStringLiteral("Cena2"), 1366, 768);
    EXPECT_EQ(m.link, QStringLiteral("http://x/a.png"));
    // The text is kept as typed even though it is no number; only the numeric size below replaces
    // it with the fallback 768. The width 800 is valid, so 1366 is not used.
    EXPECT_EQ(m.altura, QStringLiteral("alto"));
    EXPECT_EQ(m.tagLargura, 800);
    EXPECT_EQ(m.tagAltura, 768);
}

TEST(MapaGrade, OneColumnPerSquarePlacedAtTheOffsetMinusOne)
{
    // Left 35 with Grade 70: 50 hundredths, the grid at 34 at zoom 100 %.
    std::array<int, 7> l0{1400, 700, 50, 0, 70, 0, 0};
    // The third cell is the left offset: 50 hundredths of a 70 px square is 35, less one is 34.
    // The top offset is 0, which gives -1.
    Mapa::TGeometriaGrade g = Mapa::Grade(1400, 700, 70, l0);
    EXPECT_DOUBLE_EQ(g.x, 34);
    EXPECT_DOUBLE_EQ(g.y, -1);
    EXPECT_EQ(g.colunas, 20);
    EXPECT_EQ(g.linhas, 10);
    // One square wider than the map: 1400 + 70.
    EXPECT_DOUBLE_EQ(g.largura, 1470);
    // Three zooms: the counts follow the map, never accumulate.
    for (const float z : {0.25f, 4.0f, 1.5f}) {
        // Map size and square are scaled together while the offset stays in hundredths, so the
        // same row serves at each zoom. The final minus one is not scaled: at 0.25 the grid stands
        // at 8.75 - 1 = 7.75.
        g = Mapa::Grade(1400 * z, 700 * z, 70 * z, l0);
        EXPECT_EQ(g.colunas, 20);
        EXPECT_EQ(g.linhas, 10);
        EXPECT_DOUBLE_EQ(g.x, 35 * z - 1);
    }
    // round(width / vGrade), halves to even: 75 / 30 = 2.5 -> 2.
    EXPECT_EQ(Mapa::Grade(75, 105, 30, l0).colunas, 2);
    // Here the half goes up, 105 / 30 = 3.5 -> 4, so neither truncating nor always rounding halves
    // one way would pass both checks.
    EXPECT_EQ(Mapa::Grade(75, 105, 30, l0).linhas, 4);
}

// Replaces the grid's content; a line's position in the list becomes its row index, which the
// shape tests use to pick it.
void linhasMapa(TGradeCamada &g, const QList<QStringList> &linhas)
{
    g.Limpa();
    for (const QStringList &l : linhas) {
        const int r = g.Adiciona();
        for (int c = 0; c < l.size(); ++c)
            g.SetCelula(r, c, l[c]);
    }
}

TEST(MapaFormas, FogOfMasterAndPlayer)
{
    TEstadoQuadro q;
    q.vGrade = 30;
    // The cells are id, width, height, X, Y, rotation and group, followed by three more. Sizes and
    // places are in squares, with a decimal comma. Row 3 has a word for its width and row 4 a 3 in
    // its eighth cell; neither gives a shape.
    linhasMapa(q.GridNevoas, {
                                 {"0", "2", "1,5", "3", "4", "45", "7", "1", "1", "0"},
                                 {"1", "1", "1", "0", "0", "x", "8", "1", "1", "1"},
                                 {"2", "1", "1", "0", "0", "0", "9", "2", "1", "1"},
                                 {"3", "dois", "1", "0", "0", "0", "9", "1", "1", "0"},
                                 {"4", "1", "1", "0", "0", "0", "9", "3", "1", "0"},
                                 {"5", "1", "1", "0", "0", "0", "<b>x</b>", "1", "1", "0"},
                             });
    struct Caso {
        int linha;
        bool mestre;
        bool valida;
        quint32 preenchimento, traco;
        int aninhados;
        bool openNevoa, mouseDown;
    };
    // The master gets a green outline on each valid row and no nested shapes. The player's outline
    // is never green, and rows 1 and 2, whose last cell is 1, bring three nested shapes. Row -1
    // checks an index outside the grid.
    const QList<Caso> casos{
        {0, true, true, 0xFF000000u, 0xFF00FF00u, 0, false, true},
        {0, false, true, 0xFF000000u, 0xFF000000u, 0, true, false},
        {1, true, true, 0u, 0xFF00FF00u, 0, false, true},
        {1, false, true, 0u, 0u, 3, true, true},
        {2, true, true, 0xFF000000u, 0xFF00FF00u, 0, false, true},
        {2, false, true, 0xFF000000u, 0xFF000000u, 3, true, true},
        {3, true, false, 0, 0, 0, false, false},
        {4, true, false, 0, 0, 0, false, false},
        {-1, true, false, 0, 0, 0, false, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << "row " << c.linha << (c.mestre ? " master" : " player"));
        const Mapa::TForma f = Mapa::FormaNevoa(q, c.linha, c.mestre, !c.mestre);
        // The other fields are compared only for valid shapes; for the rest, valida is all a
        // caller may rely on.
        ASSERT_EQ(f.valida, c.valida);
        if (!f.valida)
            continue;
        EXPECT_EQ(f.nome, QStringLiteral("Nev%1").arg(c.linha));
        EXPECT_EQ(f.tag, c.linha);
        EXPECT_EQ(f.preenchimento, c.preenchimento);
        EXPECT_EQ(f.traco, c.traco);
        EXPECT_EQ(f.aninhados, c.aninhados);
        EXPECT_EQ(f.openNevoa, c.openNevoa);
        EXPECT_EQ(f.objetoMouseDown, c.mouseDown);
        EXPECT_EQ(f.nomeRotulo.isEmpty(), !c.mestre);
    }
    const Mapa::TForma f0 = Mapa::FormaNevoa(q, 0, true, false);
    // Cells times the 30 px square: X 3 -> 90, Y 4 -> 120, width 2 -> 60, height 1,5 -> 45.
    EXPECT_EQ(f0.geometria, QRectF(90, 120, 60, 45));
    EXPECT_DOUBLE_EQ(f0.rotacao, 45);
    EXPECT_EQ(f0.nomeRotulo, QStringLiteral("LBFog0"));
    EXPECT_EQ(f0.rotulo, QStringLiteral("ID: 0\rGrupo: 7"));
    // A rotation that is no number counts as 0 and the shape is still built, unlike a bad width.
    EXPECT_DOUBLE_EQ(Mapa::FormaNevoa(q, 1, true, false).rotacao, 0);
    // A width that is no number builds nothing (not a shape vGrade squares wide) and says why.
    EXPECT_TRUE(Mapa::MotivoForma().isEmpty());
    // The loop above already asked for invalid rows, so the empty reason just checked shows that
    // none of theirs lingers. It has to be read right after the call it explains.
    Mapa::FormaNevoa(q, 3, true, false);
    EXPECT_TRUE(Mapa::MotivoForma().contains(QStringLiteral("dois")));
    // The group cell goes into the label as it is, angle brackets included.
    EXPECT_EQ(Mapa::FormaNevoa(q, 5, true, false).rotulo, QStringLiteral("ID: 5\rGrupo: <b>x</b>"));

    // A fog already opened for the character: only the tokens' visibility.
    q.vNevoas.resize(6);
    // Slot 6 of a fog's vNevoas row is its opened mark. The master's call below still gets a valid
    // shape from the same row.
    q.vNevoas[0][6] = 1;
    const Mapa::TForma aberta = Mapa::FormaNevoa(q, 0, false, true);
    EXPECT_TRUE(aberta.autoVer);
    EXPECT_FALSE(aberta.valida);
    EXPECT_TRUE(Mapa::FormaNevoa(q, 0, true, false).valida);
}

TEST(MapaFormas, WallsGreenForTheMasterOnlyAndNumberCellsChecked)
{
    TEstadoQuadro q;
    q.vGrade = 60;
    // The cells are id, width, height, X, Y, rotation and shape. Row 2 has an empty X and row 3 a
    // shape number of 5; both must be refused, as must the rows 4 and -1 that do not exist.
    linhasMapa(q.GridParedes, {
                                  {"0", "1", "2", "0,5", "1", "0", "1"},
                                  {"1", "1", "1", "1", "1", "30", "2"},
                                  {"2", "1", "1", "", "1", "0", "1"},
                                  {"3", "1", "1", "1", "1", "0", "5"},
                              });
    struct Caso {
        int linha;
        bool mestre, transmitir, valida;
        quint32 traco;
    };
    // The green outline needs both the master and no transmission; a transmitting master gets the
    // same invisible stroke as a player.
    for (const Caso &c : QList<Caso>{{0, true, false, true, 0xFF00FF00u},
                                     {0, true, true, true, 0u},
                                     {0, false, false, true, 0u},
                                     {1, true, false, true, 0xFF00FF00u},
                                     {2, true, false, false, 0},
                                     {3, true, false, false, 0},
                                     {4, true, false, false, 0},
                                     {-1, true, false, false, 0}}) {
        SCOPED_TRACE(testing::Message() << "row " << c.linha);
        const Mapa::TForma f = Mapa::FormaParede(q, c.linha, c.mestre, c.transmitir);
        ASSERT_EQ(f.valida, c.valida);
        if (!f.valida)
            continue;
        EXPECT_EQ(f.nome, QStringLiteral("Prd%1").arg(c.linha));
        EXPECT_EQ(f.preenchimento, 0u);
        EXPECT_EQ(f.traco, c.traco);
        // This flag follows the role alone: it stays off for a transmitting master, although the
        // stroke is then the player's.
        EXPECT_EQ(f.parede, !c.mestre);
        EXPECT_TRUE(f.objetoMouseDown);
    }
    // At 60 px a square, X 0,5 -> 30, Y 1 -> 60, width 1 -> 60 and height 2 -> 120.
    EXPECT_EQ(Mapa::FormaParede(q, 0, true, false).geometria, QRectF(30, 60, 60, 120));
    EXPECT_EQ(Mapa::FormaParede(q, 1, true, false).forma, 2);
}

TEST(MapaObjetos, NewRowsPerLayerAreGolden)
{
    TEstadoQuadro q;
    q.vGrade = 30;
    // One fog row exists beforehand, so the new one must be numbered 1, while the first wall gets
    // 0.
    q.GridNevoas.Adiciona();
    struct Caso {
        int camada;
        const TGradeCamada *grade;
        QStringList linha;
    };
    // Pixels become squares with two decimals and a comma: 45 / 30 = 1,50 and 10 / 30 = 0,33. The
    // last argument, 2, shows up in the fog row and at the end of the event row, but not in the
    // wall or image rows. The pointers refer to the grids of the same q that receives the rows.
    const QList<Caso> casos{
        {0, &q.GridNevoas, {"1", "1", "1", "1,50", "0,33", "0", "1", "2", "1", "0"}},
        {1, &q.GridEventos,
         {"Ativo", "", "1", "1", "1,50", "0,33", "0", "3", "1", "", "0", "Nenhum", "1", "0", "", "", "0", "2"}},
        {2, &q.GridParedes, {"0", "1", "1", "1,50", "0,33", "0", "1"}},
        {3, &q.GridImg, {"", "1", "1", "1,50", "0,33", "0", "1", ""}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.camada);
        const int r = Mapa::NovoObjeto(q, c.camada, 45, 10, 2);
        EXPECT_EQ(r, c.grade->Linhas() - 1);
        // The new row also becomes the current one, so later steps can act on it through vLinha.
        EXPECT_EQ(q.vLinha, r);
        QStringList lida;
        for (int col = 0; col < c.grade->Colunas(); ++col)
            lida << c.grade->Celula(r, col);
        EXPECT_EQ(lida, c.linha);
    }
    // A layer number that is not known adds nothing and answers -1.
    EXPECT_EQ(Mapa::NovoObjeto(q, 7, 0, 0, 1), -1);

    IniStore s = storeMapa(QStringLiteral("[TextosCena2]\nQTD=4\n"));
    // The next text is QTD plus one, and a scene without the section starts at 1.
    EXPECT_EQ(Mapa::ProximoTexto(s, QStringLiteral("Cena2")), 5);
    EXPECT_EQ(Mapa::ProximoTexto(s, QStringLiteral("Cena1")), 1);
}

TEST(MapaTokens, GetTokenTakesTheLastMatchAndAGridMatchWins)
{
    TTokensVTT tk([](qint64, const QString &, const QStringList &) { return qint64(1); });
    auto novo = [&](const char *tpini, const char *grd) {
        TNovoToken n;
        n.TPINI = QString::fromLatin1(tpini);
        n.GRD = QString::fromLatin1(grd);
        return tk.CriaToken(n);
    };
    // Indexes 0 and 1 share a TPINI and differ only in GRD, so the result tells which of the two
    // rules chose the token.
    novo("PDJ_1", "G1");
    novo("PDJ_1", "G2");
    novo("PDM_3", "G3");
    struct Caso {
        const char *tpini, *grd;
        int esperado;
    };
    // PDM_3 alone would be index 2, but the GRD G1 takes it to 0. A GRD that matches nothing falls
    // back to the TPINI, two empty keys match nothing, and letter case counts.
    for (const Caso &c : QList<Caso>{{"PDJ_1", "", 1},
                                     {"", "G1", 0},
                                     {"PDM_3", "G1", 0},
                                     {"PDJ_1", "nada", 1},
                                     {"nada", "nada", -1},
                                     {"", "", -1},
                                     {"pdj_1", "", -1}}) {
        SCOPED_TRACE(testing::Message() << c.tpini << " / " << c.grd);
        EXPECT_EQ(tk.GetToken(QString::fromLatin1(c.tpini), QString::fromLatin1(c.grd)), c.esperado);
    }
}

}
