// The identity page's rules without widgets: the background text, the age category, the
// birth date, the band and combo sizes, the alignment letters and the bonus languages.
#include "Historico.h"
#include "RegrasIdentidade.h"

#include <gtest/gtest.h>

// Each text ends in a line break and a space, so any trimming on the way out or back would break
// the final comparison. The last tag holds t8, which pins the count at nine.
TEST(Historico, TheNineTagsInOrderAndPlainTextStoredUnchanged)
{
    Historico::TMemos m;
    for (int i = 0; i < Historico::Quantos; ++i)
        m[i] = QStringLiteral("t%1\nlinha ").arg(i);
    const QString t = Historico::Escreve(m);
    EXPECT_TRUE(t.startsWith("<Natal>t0\nlinha </Natal><Tracos>t1\nlinha </Tracos><Objetivo>"));
    EXPECT_TRUE(t.endsWith("<Historia>t8\nlinha </Historia>"));
    EXPECT_EQ(Historico::Le(t), m);
}

TEST(Historico, HostileTextsRoundTrip)
{
    // The samples include closing tags, texts that are already escaped and lone markup characters.
    // "&amp;" has to return as typed, so writing must escape the ampersand first and reading must
    // undo exactly one level.
    const QStringList casos{"</Natal>", "&amp;", "a < b & c > d", "&lt;Lema&gt;", "<Historia>", "&", "<", "&&amp;;"};
    for (const QString &caso : casos) {
        Historico::TMemos m;
        m[Historico::Natal] = caso;
        m[Historico::Historia] = caso + "!";
        const Historico::TMemos lido = Historico::Le(Historico::Escreve(m));
        EXPECT_EQ(lido[Historico::Natal], caso) << caso.toStdString();
        EXPECT_EQ(lido[Historico::Historia], caso + "!") << caso.toStdString();
        // Markup inside one text must not spill into a neighbouring tag that was left empty.
        EXPECT_EQ(lido[Historico::Tracos], "");
    }
}

TEST(Historico, MissingOrUnclosedTagsReadEmptyAndBlankMeansTrimmedEmpty)
{
    // Natal is never closed. It reads as empty instead of swallowing what follows, and Vicio after
    // it is still found.
    const Historico::TMemos m = Historico::Le("<Lema>Honra</Lema><Natal>Porto<Vicio>x</Vicio>");
    EXPECT_EQ(m[Historico::Lema], "Honra");
    EXPECT_EQ(m[Historico::Natal], "");
    EXPECT_EQ(m[Historico::Vicio], "x");
    EXPECT_EQ(m[Historico::Historia], "");

    Historico::TMemos vazio;
    EXPECT_TRUE(Historico::EmBranco(vazio));
    vazio[Historico::Comida] = "  \n\t";
    EXPECT_TRUE(Historico::EmBranco(vazio));
    vazio[Historico::Comida] = " pão ";
    EXPECT_FALSE(Historico::EmBranco(vazio));
}

TEST(Identidade, AgeCategoryAtTheRacesEdges)
{
    // The four texts are the ages where each category begins. The first is inclusive, so 15 is
    // already category 0. The others must be exceeded: 35 is still 0 and 36 is 1. Below the first
    // age the answer is -1.
    const TIdadesRaca humano{"15", "35", "53", "70"};
    const struct {
        int idade;
        int categoria;
    } casos[] = {{14, -1}, {15, 0}, {35, 0}, {36, 1}, {53, 1}, {54, 2}, {70, 2}, {71, 3}, {1, -1}};
    for (const auto &c : casos)
        EXPECT_EQ(Identidade::CategoriaIdade(c.idade, humano), c.categoria) << c.idade;

    // A missing venerable age counts 100000, any other missing threshold 10000.
    EXPECT_EQ(Identidade::CategoriaIdade(20000, {"15", "35", "53", ""}), 2);
    EXPECT_EQ(Identidade::CategoriaIdade(200, {"15", "", "", "x"}), 0);
    // Here the first age is missing too and counts 10000, so 200 is under the minimum.
    EXPECT_EQ(Identidade::CategoriaIdade(200, {"", "", "", ""}), -1);
    EXPECT_EQ(Identidade::AlertaIdade("Elfo", "110"), "A Idade mínima para um Elfo é 110 anos");
}

TEST(Identidade, BirthDateStoredOrFromTheCampaignDate)
{
    const QDate camp(1372, 6, 10);
    // A stored date wins over the campaign date and the age. It is read as day, month, year.
    EXPECT_EQ(Identidade::NascimentoCarregado("05/03/1350", true, camp, "20"), QDate(1350, 3, 5));
    // Outside a campaign an empty or unreadable date is day 1 of the date scale.
    EXPECT_EQ(Identidade::NascimentoCarregado("", false, camp, "20"), QDate(1899, 12, 31));
    EXPECT_EQ(Identidade::NascimentoCarregado("ontem", false, camp, "20"), QDate(1899, 12, 31));
    // The age is taken as 365 days a year with no leap days, so 20 years go back 7300 days.
    EXPECT_EQ(Identidade::NascimentoCarregado("", true, camp, "20"), camp.addDays(-365 * 20));
    // An age that is not a number counts as one year, and so does an empty one.
    EXPECT_EQ(Identidade::NascimentoCarregado("", true, camp, "vinte"), camp.addDays(-365));
    EXPECT_EQ(Identidade::NascimentoPelaIdade(camp, ""), camp.addDays(-365));
}

TEST(Identidade, BandHeightsComboWidthsAndAlignmentLetters)
{
    // The band is 94 high, plus 33 for each argument that is not zero: 94 + 33 + 33 = 160. The
    // size of the argument makes no difference, as 2 and 3 both add 33.
    EXPECT_EQ(Identidade::AlturaFaixa(2, 1), 160);
    EXPECT_EQ(Identidade::AlturaFaixa(2, 0), 127);
    EXPECT_EQ(Identidade::AlturaFaixa(0, 3), 127);
    EXPECT_EQ(Identidade::AlturaFaixa(0, 0), 94);
    // Both widths fit 105 taken off the total and the rest shared among the combos: (505 - 105) /
    // 2 = 200 and (405 - 105) / 3 = 100.
    EXPECT_EQ(Identidade::LarguraCombo(505, 2), 200);
    EXPECT_EQ(Identidade::LarguraCombo(405, 3), 100);
    // The law letter comes first and the moral one second. An empty choice becomes N.
    EXPECT_EQ(Identidade::LetrasTendencia("", ""), "NN");
    EXPECT_EQ(Identidade::LetrasTendencia("Caótico", "Mau"), "CM");
    EXPECT_EQ(Identidade::LetrasTendencia("Leal", ""), "LN");
}

TEST(Identidade, OnlyBonusLanguagesAreNumberedAndSchoolsNeedClass8)
{
    // Row 0 holds the titles and is skipped. The basic language is left out, while the last row
    // stays although no language has been chosen in it.
    const Tabela idiomas{{"ID", "Idioma", "Origem"},
                         {"4", "Élfico", "Bônus de Int"},
                         {"1", "Comum", "Básico"},
                         {"9", "Anão", "Per. Falar Idm."},
                         {"", "* Escolher *", "Tal. Idm. Add."}};
    EXPECT_EQ(Identidade::IdiomasBonus(idiomas),
              QStringList({"4|Élfico|Bônus de Int", "9|Anão|Per. Falar Idm.", "|* Escolher *|Tal. Idm. Add."}));
    // The number is padded to two digits.
    EXPECT_EQ(Identidade::ChaveIdioma(3), "IDM_03");
    EXPECT_EQ(Identidade::ChaveIdioma(12), "IDM_12");
    EXPECT_TRUE(Identidade::UsaEscolas({{"h"}, {"6", "2"}, {"8", "1"}}));
    // The 8 in the title row must not count as a class.
    EXPECT_FALSE(Identidade::UsaEscolas({{"8"}, {"6", "2"}}));
}
