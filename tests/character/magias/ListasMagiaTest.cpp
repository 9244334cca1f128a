// The sheet's spell keys: read into whole-number entries, written back in their stored
// forms, the logs a player's edits leave and the calling-forms list.
#include "ListasMagia.h"

#include "Ficha.h"
#include "IniStore.h"
#include "Trace.h"

#include <gtest/gtest.h>

namespace {

// Each test gets its own fixture object, so keys written by one test are not seen by the next. The
// store is declared before the sheet because members are built in declaration order and the sheet
// is constructed on the store.
class ListasMagiaTest : public ::testing::Test {
protected:
    IniStore store;
    TFicha ficha{store};
    // The "-" fallback is a text that none of the expected stored forms equals, so a key that was
    // left unwritten cannot pass for one written empty.
    QString chave(const QString &secao, const QString &k) { return ficha.Texto(secao, k, QStringLiteral("-")); }
};

TEST_F(ListasMagiaTest, GoldenKeysAfterALoadAndSave)
{
    // The inputs are deliberately untidy: ids out of order, prepared entries with 45 ahead of 12,
    // and a list with empty elements and a repeated 7. The load and the save together must turn
    // them into the stored forms checked at the end.
    ficha.SetTexto("Magias", "Conhecidas", "300,12,45");
    ficha.SetTexto("Magias", "Preparadas", "45[2][8][5],12[1][8][5]");
    ficha.SetTexto("Magias", "Favoritas", "45[8][5]");
    ficha.SetTexto("Magias", "Adicionais", "7,,3,7,");
    Magias::TListasMagia l = Magias::LeListas(ficha);
    // Order is by number, not by text: 12, 45, 300, where a text sort would put 300 ahead of 45.
    EXPECT_EQ(l.conhecidas, (QList<qint64>{12, 45, 300}));
    ASSERT_EQ(l.preparadas.size(), 2);
    // After the load the prepared list still has the stored order, 45 first. The text written
    // below has 12 first, so the ordering belongs to the saving side.
    EXPECT_EQ(l.preparadas[0], (Magias::TPreparada{45, 2, 8, 5}));
    EXPECT_EQ(l.favoritas, (QList<Magias::TFavorita>{{45, 8, 5}}));
    Magias::GravaListas(ficha, l);
    EXPECT_EQ(chave("Magias", "Conhecidas"), "12,45,300");
    EXPECT_EQ(chave("Magias", "Preparadas"), "12[1][8][5],45[2][8][5]");
    EXPECT_EQ(chave("Magias", "Favoritas"), "45[8][5]");
    EXPECT_EQ(chave("Magias", "Adicionais"), "3,7");

    // Absent keys are empty lists and are written empty.
    IniStore vazio;
    // A second sheet on an empty store is needed because the fixture's own sheet already holds the
    // keys written above.
    TFicha f(vazio);
    EXPECT_EQ(Magias::LeListas(f), Magias::TListasMagia{});
    // The stored form of a prepared entry is the spell id followed by count, class and level, each
    // in its own brackets.
    EXPECT_EQ(Magias::TextoEntrada(Magias::TPreparada{45, 2, 8, 5}), "45[2][8][5]");
}

TEST_F(ListasMagiaTest, KnownListStaysAscendingWithoutDuplicates)
{
    QList<qint64> l;
    // The second 12 finds the id already in the list and adds nothing, so four insertions leave
    // three ids.
    for (qint64 id : {300, 12, 45, 12})
        Magias::InsereId(l, id);
    EXPECT_EQ(Magias::TextoIds(l), "12,45,300");
    // The result tells whether the list changed. A duplicate and the id 0 both give false and
    // leave the list as it was.
    EXPECT_FALSE(Magias::InsereId(l, 45));
    EXPECT_FALSE(Magias::InsereId(l, 0));
    EXPECT_TRUE(Magias::RemoveId(l, 45));
    EXPECT_EQ(Magias::TextoIds(l), "12,300");
}

TEST_F(ListasMagiaTest, ElementsThatAreNoWholeNumbersAreDroppedAndTraced)
{
    // The buffer is emptied first so that the text found in it afterwards must come from this
    // read.
    Uteis::ErrorBuffer().clear();
    // There is no comma here, so the whole text is one element. It is dropped as a unit; the
    // leading 12 is not salvaged from it.
    EXPECT_TRUE(Magias::LeIds("12) or (1=1", "Conhecidas").isEmpty());
    EXPECT_TRUE(Uteis::ErrorBuffer().contains("12) or (1=1"));
    Uteis::ErrorBuffer().clear();
    // An id has to be above zero: -3 and 0 are whole numbers, yet they are dropped together with
    // "abc", while 5 and 7 around them survive.
    EXPECT_EQ(Magias::LeIds("5,abc,-3,0,7"), (QList<qint64>{5, 7}));

    // The count is how many entries survive. Missing brackets at the end are accepted, but a
    // non-number inside a bracket, text after the last bracket, an unclosed bracket or an id of 0
    // costs the whole entry. In the last case the bad second element does not take the good first
    // one with it.
    const struct {
        const char *texto;
        int entradas;
    } preparadas[] = {{"45[2][8][5]", 1}, {"45[2]", 1}, {"45", 1},         {"45[x][8][5]", 0}, {"45[2][8][5]x", 0},
                      {"45[2", 0},        {"a[1][1][1]", 0}, {"0[1][1][1]", 0}, {"45[2][8][5],;drop", 1}};
    for (const auto &c : preparadas)
        EXPECT_EQ(Magias::LePreparadas(c.texto).size(), c.entradas) << c.texto;
    // A missing bracket at the end reads 0.
    EXPECT_EQ(Magias::LePreparadas("45[2]").value(0), (Magias::TPreparada{45, 2, 0, 0}));
    EXPECT_EQ(Magias::LeFavoritas("9[3][1],x[3][1]"), (QList<Magias::TFavorita>{{9, 3, 1}}));
}

TEST_F(ListasMagiaTest, DayCountersAndPowerPoints)
{
    // Nothing is stored for class 8 yet, so the ten counters read 0. The text form ends every
    // counter with a bar, the tenth included.
    EXPECT_EQ(Magias::TextoConjuradas(Magias::Conjuradas(ficha, 8)), "0|0|0|0|0|0|0|0|0|0|");
    std::array<int, 10> c{};
    // The array index is the circle, so these two lines record three casts of circle 1 and one of
    // circle 9.
    c[1] = 3;
    c[9] = 1;
    Magias::SetConjuradas(ficha, 8, c);
    EXPECT_EQ(chave("Dia", "Conj_8"), "0|3|0|0|0|0|0|0|0|1|");
    EXPECT_EQ(Magias::Conjuradas(ficha, 8), c);
    // Unlike the id lists, an unreadable counter is not dropped: it reads 0 and keeps its place.
    // Dropping it would move the 2 from circle 2 to circle 1.
    EXPECT_EQ(Magias::LeConjuradas("1|x|2")[2], 2);
    EXPECT_EQ(Magias::LeConjuradas("1|x|2")[1], 0);

    EXPECT_FALSE(Magias::PP(ficha));
    Magias::SetPP(ficha, 14);
    EXPECT_EQ(Magias::PP(ficha), 14);
    // A text that is no number counts as no value, the same as the absent key at the start, even
    // though 14 was stored just before.
    ficha.SetTexto("Dia", "PP", "muitos");
    EXPECT_FALSE(Magias::PP(ficha));
}

TEST_F(ListasMagiaTest, ChangeLogOnlyForChangedLists)
{
    // Ids other than 12 and 45 get an empty name, which matters for the 300 added further down.
    const auto nome = [](qint64 id) { return id == 12 ? QString("Luz") : id == 45 ? QString("Bola de Fogo") : QString(); };
    Magias::TListasMagia ficha0, pagina;
    ficha0.conhecidas = {12};
    ficha0.favoritas = {{12, 8, 1}};
    pagina = ficha0;
    pagina.favoritas.clear(); // never logged
    EXPECT_TRUE(Magias::Mudancas(ficha0, pagina, nome).campanha.isEmpty());
    EXPECT_TRUE(Magias::Mudancas(ficha0, pagina, nome).turno.isEmpty());

    pagina.conhecidas = {12, 45};
    pagina.preparadas = {{45, 2, 8, 5}, {12, 1, 8, 5}};
    // Additions are logged by id, not by name, so 300 appears in the log although the lookup has
    // no name for it.
    pagina.adicionais = {45, 300};
    const Magias::TMudancasMagia m = Magias::Mudancas(ficha0, pagina, nome);
    EXPECT_EQ(m.campanha, (QStringList{"Alteração nas magias conhecidas: Luz, Bola de Fogo, ",
                                       "Alteração nas magias Preparadas: 2 Bola de Fogo, 1 Luz, ",
                                       "Alteração nas magias Adicionais: 45,300"}));
    // The turn log takes up the prepared list alone, count before name, in the page's order and
    // with the trailing separator kept.
    EXPECT_EQ(m.turno, "Magias Preparadas: 2 Bola de Fogo, 1 Luz, ");
    // The same lists in another order are no change.
    Magias::TListasMagia invertida = pagina;
    std::reverse(invertida.preparadas.begin(), invertida.preparadas.end());
    EXPECT_TRUE(Magias::Mudancas(pagina, invertida, nome).campanha.isEmpty());
}

TEST_F(ListasMagiaTest, CallingFormsAreACommaList)
{
    // Names are compared whole and without regard to case. "FrmFichasX" begins with the name asked
    // for below and still does not match.
    EXPECT_TRUE(Magias::ChamadoPor("FrmFichas,FrmVTT", "frmvtt"));
    EXPECT_FALSE(Magias::ChamadoPor("FrmFichasX", "FrmFichas"));
    // The inner call removes FrmVTT; the outer one asks for a name that is not in the list and
    // returns the text unchanged.
    EXPECT_EQ(Magias::SemChamador(Magias::SemChamador("FrmFichas,FrmVTT", "FrmVTT"), "FrmMagias"), "FrmFichas");
    EXPECT_EQ(Magias::SemChamador("FrmFichas", "FrmINI"), "FrmFichas");
    // The added name ends up ahead of the one already there, and adding a name that is present
    // changes nothing.
    EXPECT_EQ(Magias::ComChamador("FrmVTT", "FrmFichas"), "FrmFichas,FrmVTT");
    EXPECT_EQ(Magias::ComChamador("FrmFichas", "FrmFichas"), "FrmFichas");
}

} // namespace
