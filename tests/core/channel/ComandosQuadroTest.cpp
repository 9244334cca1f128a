// The board's command catalogue: every head built and read back through TComando, the
// readers' defaults, the trailing token key, and the purge's choice of queued commands.
#include "ComandosQuadro.h"

#include <gtest/gtest.h>

namespace {

QString uComandos(const char *s) { return QString::fromUtf8(s); }

// The loop runs over the catalogue itself, so a head added there is tested without touching this
// code.
TEST(ComandosQuadro, EveryHeadRoundTripsWithHostileFields)
{
    // Every field holds what a separator, a tag or another head would look like.
    const QString hostil = uComandos("a|b<PER>1</PER>|VTT|OFF|\\/ç");
    // The entry must stay a reference: l.entrada is compared with its address below, and a copy
    // would never match.
    for (const ComandosQuadro::TCabecaQuadro &e : ComandosQuadro::Catalogo()) {
        QStringList campos;
        // The number at the end makes each field different, so two fields swapped by the writer or
        // the reader would show.
        for (int i = 0; i < e.campos.size(); ++i)
            campos << hostil + QString::number(i);
        QStringList chaves;
        for (int i = 0; i < e.chaves; ++i)
            chaves << uComandos("PDJ_") + QString::number(7 + i);
        const QString texto = ComandosQuadro::Monta(e.cabeca, campos, chaves).Texto();
        // The catalogue's heads leave out the VTT that starts every board command; Monta puts it
        // in front.
        ASSERT_TRUE(texto.startsWith(uComandos("|VTT|") + e.cabeca.join(u'|') + u'|')) << texto.toStdString();
        const ComandosQuadro::TLido l = ComandosQuadro::Le(texto);
        const std::string cab = e.cabeca.join(u'|').toStdString();
        ASSERT_TRUE(l.Valido()) << cab;
        EXPECT_EQ(l.entrada, &e) << cab;
        EXPECT_EQ(l.campos, campos) << cab;
        EXPECT_EQ(l.chaves, chaves) << cab;
    }
}

TEST(ComandosQuadro, FieldsThatAreNoNumbersTakeTheCataloguesDefaults)
{
    // Fields count from 0 after the head, and each row gives what the same field yields as an
    // index and as a decimal.
    struct {
        const char *texto;
        int campo;
        int indice;
        double decimal;
    } casos[] = {
        {"|VTT|POS|x|1,5|2.25|0|0|", 0, 1, 1}, {"|VTT|POS|x|1,5|2.25|0|0|", 1, 1, 1.5},
        {"|VTT|POS|x|1,5|2.25|0|0|", 2, 1, 2.25}, {"|VTT|POS|", 1, 1, 1},
        {"|VTT|PROP|3||", 1, 100, 100},          {"|VTT|PROP|z|80|", 0, -1, -1},
        {"|VTT|CTRL|-|12,15|", 0, 0, 0},          {"|VTT|DES|T|?|", 1, -1, -1},
        {"|VTT|UNIR|a|b|1|", 1, -1, -1},          {"|VTT|STS|inf|>x|", 0, -1, -1},
        {"|VTT|CLICK|nan|4|", 0, 1, 1},           {"|VTT|EVEN|ON|x|", 0, -1, -1},
    };
    // Decimals accept a comma or a point, so "1,5" reads as 1.5, but it is no whole number and
    // Indice falls back to 1. The default belongs to the head and the field: PROP gives -1 for its
    // first and 100 for its second. An absent field takes it too, and so do "inf" and "nan", which
    // Qt's own number parsing would accept.
    for (const auto &c : casos) {
        const ComandosQuadro::TLido l = ComandosQuadro::Le(uComandos(c.texto));
        ASSERT_TRUE(l.Valido()) << c.texto;
        EXPECT_EQ(l.Indice(c.campo), c.indice) << c.texto << " #" << c.campo;
        EXPECT_DOUBLE_EQ(l.Decimal(c.campo), c.decimal) << c.texto << " #" << c.campo;
    }
}

TEST(ComandosQuadro, TheLongestHeadWinsAndOtherTextsAreNoBoardCommands)
{
    // GRP is part of the head here, while in the next line the 3 matches no longer head and stays
    // a field of VER.
    EXPECT_EQ(ComandosQuadro::Le(uComandos("|VTT|VER|GRP|S|1,2|")).Cabeca(), uComandos("VER|GRP"));
    EXPECT_EQ(ComandosQuadro::Le(uComandos("|VTT|VER|3|S|")).Cabeca(), uComandos("VER"));
    EXPECT_EQ(ComandosQuadro::Le(uComandos("|VTT|EVEN|SOM|porta|1|")).Cabeca(), uComandos("EVEN|SOM"));
    // The head must come first and in upper case, so a message that merely contains |VTT|POS| is
    // not a board command.
    for (const char *nao : {"|MSG||VTT|POS|1|", "|VTT|", "|VTT|NADA|1|", "", "|vtt|pos|1|"})
        EXPECT_FALSE(ComandosQuadro::Le(uComandos(nao)).Valido()) << nao;
}

TEST(ComandosQuadro, ATrailingKeyNamesTheTokenWhateverItsIndex)
{
    // Token 4 on the sender is another index here; the key finds it.
    const ComandosQuadro::TLido l = ComandosQuadro::Le(ComandosQuadro::Pos(4, uComandos("1,00"), uComandos("2,00"), uComandos("0"), uComandos("0"), uComandos("PDJ_9")));
    EXPECT_EQ(l.Indice(0), 4);
    EXPECT_EQ(l.Chave(), uComandos("PDJ_9"));
    // ChaveFila prefers the trailing key and falls back on the index as text, so a command without
    // a key can still be matched in the queue.
    EXPECT_EQ(l.ChaveFila(), uComandos("PDJ_9"));
    // Absent fields are written empty so that the key still stands last.
    EXPECT_EQ(ComandosQuadro::Monta({uComandos("STS")}, {uComandos("2")}, {uComandos("CRI_4")}).Texto(), uComandos("|VTT|STS|2||CRI_4|"));
    // Without one the index is the key; an earlier release's tags still read.
    EXPECT_EQ(ComandosQuadro::Le(uComandos("|VTT|POS|4|1|1|0|0|")).ChaveFila(), uComandos("4"));
    // The older form carries its keys in tags; they end up in the same list as trailing keys, in
    // order.
    EXPECT_EQ(ComandosQuadro::Le(uComandos("|VTT|UNIR|1|2|3|<TPINI>A</TPINI><TPINI2>B</TPINI2>")).chaves,
              (QStringList{uComandos("A"), uComandos("B")}));
    // Without an argument no field is written at all, not even an empty one.
    EXPECT_EQ(ComandosQuadro::Token().Texto(), uComandos("|VTT|TOKEN|"));
    EXPECT_EQ(ComandosQuadro::Token(5).Texto(), uComandos("|VTT|TOKEN|5|"));
}

TEST(ComandosQuadro, APurgeChoosesByHeadAndExactKey)
{
    // novo is the new command, fila the one already waiting, and sai tells whether the waiting one
    // is dropped. Keys are compared whole: 12 leaves 112, 120 and 1 alone. With trailing keys the
    // index no longer matters: A at index 3 replaces A at index 12, yet A and B differ though both
    // say 12.
    struct {
        const char *novo, *fila;
        bool sai;
    } casos[] = {
        {"|VTT|POS|12|1|1|0|0|", "|VTT|POS|12|5|5|0|0|", true},
        {"|VTT|POS|12|1|1|0|0|", "|VTT|POS|112|5|5|0|0|", false},
        {"|VTT|POS|12|1|1|0|0|", "|VTT|POS|120|5|5|0|0|", false},
        {"|VTT|POS|12|1|1|0|0|", "|VTT|POS|1|5|5|0|0|", false},
        {"|VTT|POS|12|1|1|0|0|A|", "|VTT|POS|12|5|5|0|0|B|", false},
        {"|VTT|POS|3|1|1|0|0|A|", "|VTT|POS|12|5|5|0|0|A|", true},
        {"|VTT|POS|", "|VTT|POS|12|5|5|0|0|", false},
        {"|VTT|ESAL|PDJ_1|3|3|", "|VTT|ESAL|PDJ_1|1,5|1,5|", true},
        {"|VTT|ESAL|PDJ_1|3|3|", "|VTT|ESAL|PDJ_11|1,5|1,5|", false},
        {"|VTT|ASSETS|2|", "|VTT|ASSETS|2|", true},
        {"|VTT|STS|2|>x|", "|VTT|POS|2|1|1|0|0|", false},
        {"|VTT|VER|2|S|", "|VTT|VER|GRP|S|2|", false},
        {"|VTT|VER|GRP|S|1,2|", "|VTT|VER|GRP|N|1,2|", true},
        {"|VTT|VER|GRP|S|1,2|", "|VTT|VER|GRP|N|1,2,3|", false},
        {"|VTT|VER|GRP|S|1,2|", "|VTT|VER|1|S|", false},
        {"|VTT|UNIR|3|5|1|", "|VTT|UNIR|7|3|1|", true},
        {"|VTT|UNIR|3|5|1|", "|VTT|UNIR|33|13|1|", false},
        {"|VTT|Separa|3|", "|VTT|UNIR|3|9|1|", true},
        {"|VTT|Separa|3|", "|VTT|Separa|3|", true},
        {"|VTT|UNIR|3|5|1|", "|VTT|Separa|5|", false},
        {"|VTT|CLICK|1|1|", "|VTT|CLICK|9|9|", true},
        {"|VTT|TOKEN|4|", "|VTT|TOKEN|", true},
        {"|VTT|OFF|", "|VTT|EVEN|MSG|x||", true},
        {"|VTT|OFF|", "|MSG|VTT|", false},
        {"|VTT|PDJ|", "|VTT|PDJ|", true},
        {"|VTT|PDJ|", "|VTT|PDJ|<PER>1</PER><STS>2</STS>", false},
        {"|VTT|MOV|PDJ_1|9|0|", "|VTT|MOV|PDJ_1|9|0|", false},
        {"|VTT|TXT|", "|VTT|TXT|", false},
    };
    // Some heads have rules of their own. UNIR 3 and 5 drops UNIR 7 and 3 because they share token
    // 3, and Separa 3 drops UNIR 3 and 9, but UNIR does not drop a waiting Separa. OFF clears
    // other board commands but leaves a message that mentions VTT. MOV and TXT stay queued even
    // behind an identical command, and a PDJ without tags does not drop one that carries them.
    for (const auto &c : casos)
        EXPECT_EQ(ComandosQuadro::Supera(ComandosQuadro::Le(uComandos(c.novo)), ComandosQuadro::Le(uComandos(c.fila))), c.sai)
            << c.novo << " / " << c.fila;
}

}
