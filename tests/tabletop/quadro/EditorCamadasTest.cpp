// The scene editor's layer rules without a window: the boxes written into a row, a row
// removed with the following ones renumbered (groups that were an area's own number
// follow it, shared and typed groups stay), the names of unnamed images, a layer read
// and written through the scene document, and a viewer's fog bounds table.
#include "EditorCamadas.h"

#include "GatilhosQuadro.h"
#include "Stores.h"

#include <gtest/gtest.h>

namespace {

using namespace EditorCamadas;

void linha(TGradeCamada &g, const QStringList &celulas)
{
    // The cells are filled from column 0 on, so a list must follow the column order of the layer's
    // grid.
    const int r = g.Adiciona();
    for (int c = 0; c < celulas.size(); ++c)
        g.SetCelula(r, c, celulas[c]);
}

QStringList celulas(const TGradeCamada &g, int r)
{
    // The whole row is returned so that one comparison also catches a change in a column the case
    // did not mean to touch.
    QStringList l;
    for (int c = 0; c < g.Colunas(); ++c)
        l << g.Celula(r, c);
    return l;
}

}

TEST(EditorCamadasTest, TypedRotationsAndBoxesAreBroughtIntoRange)
{
    // The result lies between 0 and 359: 725 - 720 is 5, and -30 becomes 330, where the plain
    // remainder would stay negative. Text that is no number is 0.
    const struct {
        const char *texto;
        int rotacao;
    } rotacoes[] = {{"725", 5}, {"abc", 0}, {"", 0}, {"359", 359}, {"360", 0}, {"-30", 330}};
    for (const auto &c : rotacoes)
        EXPECT_EQ(Rotacao(QString::fromLatin1(c.texto)), c.rotacao) << c.texto;

    // Pixels become squares with two decimals and a comma: 45 / 30 is 1,50 and 10 / 30 is 0,33.
    // Text that is no number is one square, and a grid of 0 counts as 30, which avoids a division
    // by zero.
    const struct {
        const char *caixa;
        double grade;
        const char *quadrados;
    } caixas[] = {{"abc", 30, "1,00"}, {"", 30, "1,00"}, {"45", 30, "1,50"}, {"60", 0, "2,00"}, {"10", 30, "0,33"}};
    for (const auto &c : caixas)
        EXPECT_EQ(Quadrados(QString::fromLatin1(c.caixa), c.grade), QString::fromLatin1(c.quadrados)) << c.caixa;
    EXPECT_EQ(Pixels(QStringLiteral("1,50"), 30), QStringLiteral("45"));
}

TEST(EditorCamadasTest, EditingAFogRowWritesEveryFieldAndAnInvisibleFrameForcesTheRectangle)
{
    TGradeCamada g{ColNevoa::Total};
    linha(g, {"0", "1", "1", "0", "0", "0", "0", "2", "1", "0"});
    TCaixas c;
    c.largura = QStringLiteral("abc");
    c.altura = QStringLiteral("60");
    c.x = QStringLiteral("90");
    c.y = QStringLiteral("15");
    c.rotacao = QStringLiteral("725");
    c.grupo = QStringLiteral("porta|norte");
    c.forma = 2;
    c.ocultaTokens = false;
    c.invisivel = true;
    // The return value is the reduced rotation, 725 - 720 = 5. The boxes are also changed in
    // place, so after the call the caller's shape is the forced rectangle and agrees with the
    // stored row.
    EXPECT_EQ(EditaNevoa(g, 0, c, 30), 5);
    EXPECT_EQ(c.forma, 1);
    // In squares, 60 / 30 is 2,00 and 15 / 30 is 0,50, and the unreadable width became 1,00. The
    // separator in the group's name is replaced because the row is later stored as fields between
    // such bars.
    EXPECT_EQ(celulas(g, 0), (QStringList{"0", "1,00", "2,00", "3,00", "0,50", "5", "porta/norte", "1", "0", "1"}));

    // No row selected: nothing is written, the rotation is still reduced.
    c.rotacao = QStringLiteral("400");
    EXPECT_EQ(EditaNevoa(g, -1, c, 30), 40);
    EXPECT_EQ(g.Celula(0, ColNevoa::Rotacao), QStringLiteral("5"));
}

TEST(EditorCamadasTest, RemovingARowRenumbersTheFollowingOnesAndKeepsSharedGroups)
{
    TGradeCamada g{ColNevoa::Total};
    // Each row gets its position as its number, since Linhas is read before the row is added. Of
    // the groups, 0, 1 and 2 are their rows' own numbers; the second 0 is shared, and 9 is typed
    // because it stands in row 5.
    for (const char *grupo : {"0", "1", "2", "0", "porta", "9"})
        linha(g, {QString::number(g.Linhas()), "1", "1", "0", "0", "0", QString::fromLatin1(grupo), "1", "1", "0"});
    ASSERT_TRUE(RemoveNevoa(g, 1));
    ASSERT_EQ(g.Linhas(), 5);
    // Old row 2 had group 2, its own number, so both become 1. Row 3 keeps the 0 it shares with
    // the first row, and 9 is not reduced because it never was its row's number.
    const QStringList numeros{"0", "1", "2", "3", "4"}, grupos{"0", "1", "0", "porta", "9"};
    for (int r = 0; r < g.Linhas(); ++r) {
        EXPECT_EQ(g.Celula(r, ColNevoa::ID), numeros[r]) << r;
        EXPECT_EQ(g.Celula(r, ColNevoa::Grupo), grupos[r]) << r;
    }
    // The last row goes alone; outside the grid nothing changes.
    EXPECT_TRUE(RemoveNevoa(g, 4));
    EXPECT_FALSE(RemoveNevoa(g, 4));
    EXPECT_FALSE(RemoveNevoa(g, -1));
    EXPECT_EQ(g.Linhas(), 4);

    // A wall has no group. Its fourth column happens to equal the old number here, 2, and must
    // stay 2 when the row itself becomes 1; a renumbering that touched it would move the wall.
    TGradeCamada p{ColParede::Total};
    for (int i = 0; i < 3; ++i)
        linha(p, {QString::number(i), "1", "1", QString::number(i), "0", "0", "1"});
    ASSERT_TRUE(RemoveParede(p, 1));
    EXPECT_EQ(celulas(p, 1), (QStringList{"1", "1", "1", "2", "0", "0", "1"}));

    // Images are known by name and not by number, so removing one just moves the others up.
    TGradeCamada im{ColImagem::Total};
    for (const char *n : {"a", "b", "c"})
        linha(im, {QString::fromLatin1(n), "1", "1", "0", "0", "0", "1", "http://x/y.png"});
    ASSERT_TRUE(RemoveImagem(im, 0));
    EXPECT_EQ(im.Celula(0, ColImagem::Nome), QStringLiteral("b"));
    EXPECT_EQ(im.Celula(1, ColImagem::Nome), QStringLiteral("c"));
}

TEST(EditorCamadasTest, UnnamedImagesAreNamedFromTheirAddressOrTheirRow)
{
    // The name is the row's number and the last part of the address up to its first dot, so
    // arvore.grande.png gives arvore. A blank address gives the general name with the number.
    EXPECT_EQ(NomeImagem(2, QStringLiteral("https://loja.example/objetos/bau.png")), QStringLiteral("2 bau"));
    EXPECT_EQ(NomeImagem(3, QStringLiteral("http://x/arvore.grande.png")), QStringLiteral("3 arvore"));
    EXPECT_EQ(NomeImagem(2, QStringLiteral("  ")), QStringLiteral("Imagem 2"));
    TGradeCamada g{ColImagem::Total};
    linha(g, {"Mesa", "1", "1", "0", "0", "0", "1", "http://x/mesa.png"});
    linha(g, {"", "1", "1", "0", "0", "0", "1", ""});
    linha(g, {"", "1", "1", "0", "0", "0", "1", "http://x/bau.png"});
    // The number used is the row's index from 0, so the second row becomes Imagem 1. A name
    // already given is left alone.
    NomeiaImagens(g);
    EXPECT_EQ(g.Celula(0, ColImagem::Nome), QStringLiteral("Mesa"));
    EXPECT_EQ(g.Celula(1, ColImagem::Nome), QStringLiteral("Imagem 1"));
    EXPECT_EQ(g.Celula(2, ColImagem::Nome), QStringLiteral("2 bau"));
}

TEST(EditorCamadasTest, ALayerIsReadAsStoredAndWrittenWholeThroughItsCodec)
{
    IniStore s;
    // The section claims nine rows but has three keys, QTD, 0 and 1, and that count limits the
    // read. The second row also has a width that is no number.
    s.doc.setText(QStringLiteral("[FogCena1]\nQTD=9\n0=0|1,00|2,00|3,00|4,00|0|0|1|1|0|\n1=1|x|1|1|1|0|1|1|0|0|\n"
                                 "[FogCena2]\nQTD=1\n0=0|5|5|5|5|0|0|1|0|0|\n"));
    TGradeCamada g{ColNevoa::Total};
    LeCamada(s, QStringLiteral("FogCena1"), g);
    // A forged QTD reads no more rows than the section holds keys; a bad cell is kept
    // as stored.
    ASSERT_EQ(g.Linhas(), 3);
    EXPECT_EQ(g.Celula(1, ColNevoa::Largura), QStringLiteral("x"));

    g.SetCelula(0, ColNevoa::Grupo, QStringLiteral("3"));
    // Layer 0 goes to the fog section of the scene. The count is rewritten from the grid, so the
    // claimed 9 becomes 3, and the first row differs from its old text in the group alone.
    GravaCamada(s, QStringLiteral("Cena1"), 0, g);
    EXPECT_EQ(Uteis::MemIniOp(s, QStringLiteral("L"), QStringLiteral("FogCena1"), QStringLiteral("QTD")), QStringLiteral("3"));
    EXPECT_EQ(Uteis::MemIniOp(s, QStringLiteral("L"), QStringLiteral("FogCena1"), QStringLiteral("0")),
              QStringLiteral("0|1,00|2,00|3,00|4,00|0|3|1|1|0|"));
    // The other slot is untouched.
    EXPECT_EQ(Uteis::MemIniOp(s, QStringLiteral("L"), QStringLiteral("FogCena2"), QStringLiteral("0")),
              QStringLiteral("0|5|5|5|5|0|0|1|0|0|"));

    TGradeCamada im{ColImagem::Total};
    linha(im, {"2 bau", "1,00", "1,00", "2,00", "3,00", "90", "0", "http://x/bau.png"});
    // Layer 3 is the images' layer and has a section of its own, which did not exist before this
    // call.
    GravaCamada(s, QStringLiteral("Cena1"), 3, im);
    EXPECT_EQ(Uteis::MemIniOp(s, QStringLiteral("L"), QStringLiteral("ImagensCena1"), QStringLiteral("0")),
              QStringLiteral("2 bau|1,00|1,00|2,00|3,00|90|0|http://x/bau.png|"));
}

TEST(EditorCamadasTest, ACellHoldingTheSeparatorMovesNoFieldWhenItsLayerIsWritten)
{
    IniStore s;
    TGradeCamada im{ColImagem::Total};
    // Written as it is, the bar would split the name in two and push each later field one column
    // on, so that "grande" would be read back as the width.
    linha(im, {"Mesa|grande", "1,00", "2,00", "3,00", "4,00", "90", "1", "http://x/mesa.png"});
    GravaCamada(s, QStringLiteral("Cena1"), 3, im);
    EXPECT_EQ(Uteis::MemIniOp(s, QStringLiteral("L"), QStringLiteral("ImagensCena1"), QStringLiteral("0")),
              QStringLiteral("Mesa/grande|1,00|2,00|3,00|4,00|90|1|http://x/mesa.png|"));
    // Reading the layer back shows that the columns still line up, from the name to the address in
    // the last one.
    TGradeCamada lido{ColImagem::Total};
    LeCamada(s, QStringLiteral("ImagensCena1"), lido);
    ASSERT_EQ(lido.Linhas(), 1);
    EXPECT_EQ(lido.Celula(0, ColImagem::Nome), QStringLiteral("Mesa/grande"));
    EXPECT_EQ(lido.Celula(0, ColImagem::Largura), QStringLiteral("1,00"));
    EXPECT_EQ(lido.Celula(0, ColImagem::Dados), QStringLiteral("http://x/mesa.png"));
}

TEST(EditorCamadasTest, TheBoundsTableOpensOnlyTheViewersWholeItemsAndSkipsRowsThatAreNoNumbers)
{
    // Rows 0, 2 and 3 share group 3, row 1 is alone in group 1 and the last two share a typed
    // name. The ninth column, 1 or 0, is whether the area hides tokens, and comes back at index 7
    // of the table.
    TGradeCamada g{ColNevoa::Total};
    linha(g, {"0", "1", "1", "0", "0", "0", "3", "1", "1", "0"});
    linha(g, {"1", "2", "1", "2", "0", "0", "1", "1", "0", "0"});
    linha(g, {"2", "abc", "1", "4", "0", "0", "3", "1", "1", "0"});
    linha(g, {"3", "1", "1", "6", "0", "0", "3", "1", "1", "0"});
    linha(g, {"4", "1", "1", "8", "0", "0", "porta", "1", "0", "0"});
    linha(g, {"5", "1", "1", "9", "0", "0", "porta", "1", "0", "0"});
    const auto b = Bordas(g, 30, QStringLiteral("11, 3"));
    // The table keeps an entry for each grid row, the unreadable one included, so an index in the
    // table is still a row of the grid.
    ASSERT_EQ(b.size(), 6);
    // Row 1 starts at 2 squares and is 2 wide: 2 x 30 = 60, with its far edge at 60 + 60 = 120. It
    // starts at 0 and is 1 high, hence the 30.
    EXPECT_EQ(b[1][0], 1);
    EXPECT_EQ(b[1][1], 60);
    EXPECT_EQ(b[1][2], 120);
    EXPECT_EQ(b[1][4], 30);
    // "11" does not open "1"; blanks are ignored.
    EXPECT_EQ(b[1][6], 0);
    EXPECT_EQ(b[3][6], 1);
    EXPECT_EQ(b[0][7], 1);
    EXPECT_EQ(b[1][7], 0);
    // The row whose width is no number is inert: in no group, off the board.
    EXPECT_EQ(b[2][0], -1);
    EXPECT_LT(b[2][2], 0);
    // Row 2 also names group 3 in its cell, yet it is left out because its entry carries -1.
    EXPECT_EQ(Gatilhos::GrupoNevoa(b, 0), (QVector<int>{0, 3}));
    // Typed groups open together too.
    EXPECT_EQ(Gatilhos::GrupoNevoa(b, 5), (QVector<int>{4, 5}));
}
