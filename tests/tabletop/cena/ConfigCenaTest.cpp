// The configuration panel's arithmetic and checks: the refusals in their order, the
// proportional resize (with a zero tag), the alignment frame, the size suggestion and the
// slot as saved, key by key.
#include <ConfigCena.h>

#include <gtest/gtest.h>

namespace {

// Builds the fields as typed, all of them text, so that a case can hold blanks or letters where a
// number belongs. Left and top start at "0"; a test that needs others sets them afterwards.
ConfigCena::TCampos campos(const QString &link, const QString &w, const QString &h, const QString &g, bool livre = false)
{
    ConfigCena::TCampos c;
    c.link = link;
    c.largura = w;
    c.altura = h;
    c.esquerda = QStringLiteral("0");
    c.topo = QStringLiteral("0");
    c.grade = g;
    c.livre = livre;
    return c;
}

// The messages are compared whole, so a changed wording in the panel has to be changed here too.
const QString kLink = QStringLiteral("https://imagens.exemplo/mapa.jpg");
const QString kSemLink = QStringLiteral("Defina um link de uma imagem");
const QString kUrl = QStringLiteral("O Link não é um URL válido");
const QString kTamanho = QStringLiteral("Defina um tamanho válido para a imagem");
const QString kGrade = QStringLiteral("Defina um tamanho válido para a Grade, mesmo se for livre");

// The checks run link, then image size, then grid, and the first failure gives the message: the
// case with width 0 and grid 0 reports the size. Only a blank link tells the two checks apart, as
// applying asks for a link and saving calls it an invalid URL. A free grid still needs a size
// above zero, and the scheme may be in capitals.
TEST(ConfigCena, ApplyAndSaveRefuseInOrder)
{
    struct Caso {
        ConfigCena::TCampos c;
        QString aplicar, salvar;
    } casos[] = {
        {campos(QStringLiteral("  "), "0", "0", "0"), kSemLink, kUrl},
        {campos(QStringLiteral("mapa.jpg"), "1750", "1400", "70"), kUrl, kUrl},
        {campos(QStringLiteral("ftp://imagens.exemplo/mapa.jpg"), "1750", "1400", "70"), kUrl, kUrl},
        {campos(QStringLiteral("file:///home/mestre/mapa.jpg"), "1750", "1400", "70"), kUrl, kUrl},
        {campos(QStringLiteral("http:/mapa.jpg"), "1750", "1400", "70"), kUrl, kUrl},
        {campos(kLink, "0", "1400", "0"), kTamanho, kTamanho},
        {campos(kLink, "1750", "0", "70"), kTamanho, kTamanho},
        {campos(kLink, "1750", "abc", "70"), kTamanho, kTamanho},
        {campos(kLink, "1750", "1400", "0", true), kGrade, kGrade},
        {campos(kLink, "1750", "1400", "-5"), kGrade, kGrade},
        {campos(kLink, "1750", "1400", "70"), QString(), QString()},
        {campos(QStringLiteral("HTTP://imagens.exemplo/a.png"), "1", "1", "1", true), QString(), QString()},
    };
    for (const Caso &k : casos) {
        EXPECT_EQ(ConfigCena::ChecaAplicar(k.c), k.aplicar) << k.c.link.toStdString() << " " << k.c.largura.toStdString();
        EXPECT_EQ(ConfigCena::ChecaSalvar(k.c), k.salvar) << k.c.link.toStdString() << " " << k.c.largura.toStdString();
    }
}

TEST(ConfigCena, ProportionalResizeFollowsTheChangedField)
{
    // A tag is the last number its field held. novo is what the other field should now show, with
    // nullopt for leaving it alone; tagA and tagO are the tags afterwards.
    struct Caso {
        bool manter;
        QString alvo;
        int tagAlvo;
        QString outro;
        int tagOutro;
        std::optional<int> novo;
        // In the first case 700 / 1400 halves the other field, 1750 to 875, and both tags move on
        // to the new values. Without the proportion, or with a zero tag, only the changed field's
        // tag moves, so the next change has a value to start from. An "x" in the other field makes
        // its tag 1750 stand in for it.
        int tagA, tagO;
    } casos[] = {
        {true, "700", 1400, "1750", 1750, 875, 700, 875},
        {false, "700", 1400, "1750", 1750, std::nullopt, 700, 1750},
        // No previous value: no ratio, the other field stays.
        {true, "700", 0, "1750", 1750, std::nullopt, 700, 1750},
        // A field without a number keeps its tag, and the ratio is 1 (Left and Top run it).
        {true, "abc", 1400, "1750", 1750, 1750, 1400, 1750},
        {true, "1400", 1400, "x", 1750, 1750, 1400, 1750},
        // Halves to even: 3 x 1.5 = 4.5 gives 4, 5 x 1.5 = 7.5 gives 8.
        {true, "3", 2, "3", 3, 4, 3, 4},
        {true, "3", 2, "5", 5, 8, 3, 8},
    };
    for (const Caso &k : casos) {
        const auto p = ConfigCena::Proporcao(k.manter, k.alvo, k.tagAlvo, k.outro, k.tagOutro);
        EXPECT_EQ(p.outro, k.novo) << k.alvo.toStdString() << " " << k.tagAlvo;
        EXPECT_EQ(p.tagAlvo, k.tagA) << k.alvo.toStdString();
        EXPECT_EQ(p.tagOutro, k.tagO) << k.alvo.toStdString();
    }
}

TEST(ConfigCena, AlignmentFrameGivesTheSquareAndOffsets)
{
    // x, y and largura describe the frame drawn over the picture, which spans ten squares: a width
    // of 700 gives a grid of 70.
    struct Caso {
        double x, y, largura;
        int grade, esquerda, topo;
    } casos[] = {
        {130, 40, 700, 70, -10, -30},
        {35, 105, 700, 70, 35, -35}, // 0.5 and 1.5 squares: halves to even
        {0, 0, 300, 30, 0, 0},
        {-20, 62, 455, 46, -20, 16}, // a = 45.5
    };
    for (const Caso &k : casos) {
        const auto a = ConfigCena::Ajuste(k.x, k.y, k.largura);
        // An ASSERT, because reading through an empty optional below would be undefined.
        ASSERT_TRUE(a) << k.x;
        EXPECT_EQ(a->grade, k.grade) << k.x;
        EXPECT_EQ(a->esquerda, k.esquerda) << k.x;
        EXPECT_EQ(a->topo, k.topo) << k.x;
    }
    // A frame without width has no square to measure by, so there is no result.
    EXPECT_FALSE(ConfigCena::Ajuste(10, 10, 0));
}

// A side is compared with a whole number of squares: 1780 is 30 over 25 x 70 = 1750 and brings a
// suggestion, while 1760 is exactly 10 over and doesn't. One side out of line is enough, and the
// suggestion then gives both. A zero grid gives none.
TEST(ConfigCena, SizeSuggestionOnlyBeyondTenPixels)
{
    EXPECT_FALSE(ConfigCena::Sugestao(1750, 1400, 70));
    EXPECT_FALSE(ConfigCena::Sugestao(1760, 1400, 70));
    EXPECT_EQ(ConfigCena::Sugestao(1780, 1400, 70), QSize(1750, 1400));
    EXPECT_EQ(ConfigCena::Sugestao(1750, 1425, 70), QSize(1750, 1400));
    EXPECT_FALSE(ConfigCena::Sugestao(1750, 1400, 0));
    EXPECT_EQ(ConfigCena::TextoSugestao(QSize(1750, 1400)),
              QStringLiteral("Tamanho sugerido para o Cenário é 1750 X 1400"));
}

TEST(ConfigCena, SavedSlotSectionIsGoldenForEachSlot)
{
    for (const QString &slot : Cena::Cenas()) {
        // A new store for each slot, so that the keys of the slot before can't show up in the
        // comparison.
        IniStore s;
        // The blanks around the link and the width are there to be trimmed: the expected section
        // has neither.
        ConfigCena::TCampos c = campos(kLink + QStringLiteral("  "), " 1750", "1400", "70");
        c.esquerda = QStringLiteral("-10");
        c.topo = QStringLiteral("5");
        const Cena::Cenario cn = ConfigCena::Cenario(c, 0xFF7FFF00u, true, false, true, false);
        // The colour is 0xAARRGGBB, here A 255, R 127, G 255 and B 0; the section keeps the four
        // apart, and Cor has to put them together again.
        EXPECT_EQ(ConfigCena::Cor(cn), 0xFF7FFF00u);
        Cena::GravaCenario(s, slot, cn, QStringLiteral("Cena2"));
        // The key names are part of the stored format, so "Heigth" and the rest are compared
        // exactly as spelled.
        const QString esperado = QStringLiteral("link=") + kLink +
                                 QStringLiteral("\nWidth=1750\nHeigth=1400\nLeft=-10\nTop=5\nUsaGrade=True\nGrade=70\n"
                                                "CorR=127\nCorG=255\nCorB=0\nCorA=255\nTrava=True\nEXEDE=False\n"
                                                "Luz=SemLuz\n");
        QString secao;
        // Joining the keys in the order the store lists them makes the comparison catch an extra,
        // missing or moved key as well as a wrong value.
        for (const QString &k : s.doc.keys(slot))
            secao += k + QLatin1Char('=') + s.doc.value(slot, k) + QLatin1Char('\n');
        EXPECT_EQ(secao, esperado + (slot == QLatin1String("Cena2") ? QStringLiteral("VerLog=True\n") : QString()))
            << slot.toStdString();
        // VerLog goes to the current scene's section, not the saved slot's.
        EXPECT_EQ(s.doc.value(QStringLiteral("Cena2"), QStringLiteral("VerLog")), QStringLiteral("True"));
    }
}

}
