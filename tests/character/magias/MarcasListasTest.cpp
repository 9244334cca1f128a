// The spell view's marks on the page's lists: known, favourite and prepared entries as the
// sheet stores them, the spellbook box with its writing-cost question, the two boxes'
// enabling and what the question carries to its answer.
#include "MarcasListas.h"

#include "Ficha.h"
#include "IniStore.h"
#include "LinhaItem.h"

#include <gtest/gtest.h>

namespace {

// Runs one mark from stored text to stored text, so each case below can be written as the sheet
// would hold it. The quantity stays a text because the marking itself has to read what was typed.
QString preparadasMarcas(const QString &inicial, const Magias::TLinhaMarcada &r, const QString &quantidade)
{
    QList<Magias::TPreparada> l = Magias::LePreparadas(inicial);
    Magias::MarcaPreparada(l, r, quantidade);
    return Magias::TextoPreparadas(l);
}

}

TEST(MarcasListas, KnownSpellsGoInOrderOnceAndComeOut)
{
    QList<qint64> l = Magias::LeIds("12,300");
    // Marking twice must leave one entry, and unmarking must return the list to its starting text.
    Magias::MarcaConhecida(l, 45, true);
    EXPECT_EQ(Magias::TextoIds(l), "12,45,300");
    Magias::MarcaConhecida(l, 45, true);
    EXPECT_EQ(Magias::TextoIds(l), "12,45,300");
    Magias::MarcaConhecida(l, 45, false);
    EXPECT_EQ(Magias::TextoIds(l), "12,300");
    // A list a removal left with a leading comma is stored without it.
    EXPECT_EQ(Magias::TextoIds(Magias::LeIds(",12,45")), "12,45");
}

TEST(MarcasListas, PreparedEntriesAreFoundByTheirSpellId)
{
    // Two rows share spell 45 under different classes, which shows that the entry is found by
    // spell id alone. The third is spell 5, whose digit also occurs inside "45" and in the class
    // and level brackets, so a plain text search would hit the wrong entry.
    const Magias::TLinhaMarcada mago{45, 8, 5}, clerigo{45, 3, 7}, cinco{5, 8, 5};
    // An empty quantity removes the spell's entry and a number replaces it, class and level
    // included: 45[2][8][5] marked from the other class's row with 1 becomes 45[1][3][7]. A spell
    // without an entry gets a new one unless the quantity is empty. "2x" counts as 2.
    const struct {
        const char *caso;
        QString inicial;
        Magias::TLinhaMarcada linha;
        QString quantidade, esperado;
    } casos[] = {
        {"first copies", "", mago, "2", "45[2][8][5]"},
        {"count changed", "45[2][8][5]", mago, "3", "45[3][8][5]"},
        {"count emptied", "12[1][8][5],45[2][8][5]", mago, "", "12[1][8][5]"},
        {"emptied when never prepared", "12[1][8][5]", mago, "", "12[1][8][5]"},
        {"another class's row takes the entry over", "45[2][8][5]", clerigo, "1", "45[1][3][7]"},
        {"spell 5 beside spell 45", "45[2][8][5]", cinco, "2", "45[2][8][5],5[2][8][5]"},
        {"spell 5 changed, 45 untouched", "45[2][8][5],5[2][8][5]", cinco, "4", "45[2][8][5],5[4][8][5]"},
        {"spell 5 removed, 45 untouched", "45[2][8][5],5[2][8][5]", cinco, "", "45[2][8][5]"},
        {"an entry longer than 20 characters", "45[2][123456789][12345]", mago, "3", "45[3][8][5]"},
        {"a long entry removed", "12[1][8][5],45[2][123456789][12345]", mago, "", "12[1][8][5]"},
        {"digits among other characters", "", mago, "2x", "45[2][8][5]"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(preparadasMarcas(c.inicial, c.linha, c.quantidade), c.esperado) << c.caso;

    // Only the spell's first entry is replaced; its entry under another class stays.
    QList<Magias::TPreparada> l = Magias::LePreparadas("45[1][3][7],45[2][8][5]");
    // The search stops at the first entry for spell 45, here the one of class 3, although the
    // marked row is of class 8. That entry becomes 45[6][8][5], and the written text then lists it
    // after 45[2][8][5].
    Magias::MarcaPreparada(l, mago, "6");
    EXPECT_EQ(Magias::TextoPreparadas(l), "45[2][8][5],45[6][8][5]");
}

TEST(MarcasListas, FavouritesAreOnePerClassAndLevel)
{
    QList<Magias::TFavorita> l;
    Magias::MarcaFavorita(l, {45, 8, 5}, true);
    Magias::MarcaFavorita(l, {45, 3, 7}, true);
    // Repeating the first mark adds nothing, because spell, class and level all match an existing
    // favourite.
    Magias::MarcaFavorita(l, {45, 8, 5}, true);
    EXPECT_EQ(Magias::TextoFavoritas(l), "45[3][7],45[8][5]");
    // Removal compares the same three values, so the favourite of the same spell under class 3
    // stays.
    Magias::MarcaFavorita(l, {45, 8, 5}, false);
    EXPECT_EQ(Magias::TextoFavoritas(l), "45[3][7]");
}

TEST(MarcasListas, TheSpellbookAsksOnlyForASpellNotYetAdded)
{
    Magias::TListasMagia l;
    l.conhecidas = {45};
    // The call changes the list and also returns what the view has to show: whether to ask about
    // the cost, the known column's text and the box's caption. Spell 45 is already known here but
    // not yet an addition, so the question is due.
    Magias::TMudancaGrimorio m = Magias::MarcaGrimorio(l, 45, true);
    EXPECT_TRUE(m.pergunta);
    EXPECT_EQ(m.colunaConhecida, "X");
    EXPECT_EQ(m.legenda, "Adicionada ao Grimório");
    EXPECT_EQ(l.adicionais, (QList<qint64>{45}));
    // The spell is in the additions by now, so checking again must not bring the cost question up
    // a second time.
    EXPECT_FALSE(Magias::MarcaGrimorio(l, 45, true).pergunta);

    // Unchecked: the known column follows the known list.
    m = Magias::MarcaGrimorio(l, 45, false);
    // Spell 45 keeps its X after leaving the additions because it is still in the known list.
    // Spell 46 below was never known, so its column goes blank.
    EXPECT_EQ(m.colunaConhecida, "X");
    EXPECT_EQ(m.legenda, "Adicionar ao Grimório");
    EXPECT_TRUE(l.adicionais.isEmpty());
    Magias::MarcaGrimorio(l, 46, true);
    EXPECT_EQ(Magias::MarcaGrimorio(l, 46, false).colunaConhecida, "");

    // A known spell outside the spellbook cannot be added from here, nor a spellbook
    // addition marked known.
    EXPECT_FALSE(Magias::AdicionalHabilitado(false, true));
    // With both marks set, both boxes stay enabled, so a spell in that state can still be cleared
    // from either side.
    EXPECT_TRUE(Magias::AdicionalHabilitado(true, true));
    EXPECT_TRUE(Magias::AdicionalHabilitado(false, false));
    EXPECT_FALSE(Magias::ConhecidaHabilitada(true, false));
    EXPECT_TRUE(Magias::ConhecidaHabilitada(true, true));
}

TEST(MarcasListas, TheQuestionNamesTheCostAndCarriesTheSpell)
{
    // The circle is the number at the start of the level text. A text without one falls back to 1,
    // which is not the same as an explicit 0.
    EXPECT_EQ(Magias::CirculoGrimorio("3 Mag"), 3);
    EXPECT_EQ(Magias::CirculoGrimorio("0 Mag"), 0);
    EXPECT_EQ(Magias::CirculoGrimorio("Mag"), 1);
    // A cantrip takes a page too: 100 PO, not nothing.
    EXPECT_EQ(Magias::TextoPerguntaGrimorio("Luz", 0),
              "Por regra, adicionar uma magia ao Grimório custa 100 PO por página: uma por Nível da Magia, e uma para as de "
              "Nível 0.\rDeseja adicionar o custo de 100 PO pela magia Luz?");
    // The cost is 100 PO for each page: circle 3 takes three pages and so 300 PO.
    EXPECT_TRUE(Magias::TextoPerguntaGrimorio("Bola de Fogo", 3).contains("o custo de 300 PO pela magia Bola de Fogo?"));

    // The name holds a comma and the tag's own "|" separator. It must come back whole, so the
    // reader may not cut the name at a bar.
    const Magias::TPedidoGrimorio p{7, 2, 45, 3, QStringLiteral("Bola de Fogo, Maior|x")};
    // The circle is handed in beside the tag when it is read back, not looked for in the name.
    const auto lido = Magias::LeTagGrimorio(Magias::TagGrimorio(p), 3);
    // This has to be an ASSERT: the lines below dereference the result, which is undefined when it
    // is empty.
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->personagem, 7);
    EXPECT_EQ(lido->campanha, 2);
    EXPECT_EQ(lido->magia, 45);
    EXPECT_EQ(lido->circulo, 3);
    EXPECT_EQ(lido->nome, "Bola de Fogo, Maior|x");
    // Rejected are an empty tag, one cut short, a character that is no number, and a character or
    // spell of 0. None of them may yield a partly filled request.
    for (const char *ruim : {"", "7|2|", "x|2|45|Sono", "0|2|45|Sono", "7|2|0|Sono"})
        EXPECT_FALSE(Magias::LeTagGrimorio(ruim, 1)) << ruim;
}

TEST(MarcasListas, TheWritingCostRowKeepsTheNameWholeUpTo81Characters)
{
    const TLinhaItem l = LinhaItem::CustoEscrever(7, 2, QStringLiteral("Bola de Fogo, Maior"), 3);
    const QStringList colunas = l.Colunas(), valores = l.Valores();
    // Columns and values are paired into one text so that a single comparison covers names, values
    // and their order. value(i) gives an empty text if there are fewer values than columns, so a
    // short row shows up as a mismatch instead of an invalid access.
    QStringList pares;
    for (int i = 0; i < colunas.size(); ++i)
        pares << colunas[i] + u'=' + valores.value(i);
    EXPECT_EQ(pares.join(u';'), "ID_PER=7;ID_CMP=2;ID_ITEM=3472;ITEM=Custo de Escrever Bola de Fogo, Maior;QTDE=3;ATUAL=0;"
                                "ORIGEM=C;PERCENTUAL=100;VALOR=300.00;CARGA=N;SOMA=S;CONSUMO=1;CLASSIFICACAO=Componente");
    // The limit applies to the spell's name alone: of 100 letters 81 remain, and the 18 characters
    // of the prefix come on top, 99 in all.
    EXPECT_EQ(LinhaItem::CustoEscrever(7, 2, QString(100, u'a'), 0)[ColItem::ITEM], "Custo de Escrever " + QString(81, u'a'));
    // Circle 0 is charged as one page, so quantity and value are 1 and 100.00 rather than zero.
    // For circle 3 above they are 3 and 300.00.
    EXPECT_EQ(LinhaItem::CustoEscrever(7, 2, "Luz", 0)[ColItem::VALOR], "100.00");
    EXPECT_EQ(LinhaItem::CustoEscrever(7, 2, "Luz", 0)[ColItem::QTDE], "1");
}
