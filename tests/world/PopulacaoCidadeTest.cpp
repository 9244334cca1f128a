// Who lives in a city, without a window: race shares kept largest first, the languages
// they give, notable people added or updated by name, and the random personal name.

#include "PopulacaoCidade.h"
#include "RegrasCidade.h"

#include <gtest/gtest.h>

using Populacao::TLinhaRaca;

namespace {

class PopulacaoCidadeTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so every test starts with a freshly
    // filled banco.
    void SetUp() override { test::RegrasCidade(banco); }
    BancoMemoria banco;
};

// The third field, the race id, is left empty, which is what the case of a first row with no id
// needs.
QList<TLinhaRaca> Grade(std::initializer_list<std::pair<const char *, const char *>> linhas)
{
    QList<TLinhaRaca> g;
    for (const auto &[raca, pct] : linhas) {
        const QString r = QString::fromUtf8(raca);
        g.append({r, QString::fromUtf8(pct), QString()});
    }
    return g;
}

}

TEST_F(PopulacaoCidadeTest, ARaceTakesItsShareOnceAndTheRowsStayLargestFirstInAStableOrder)
{
    QList<TLinhaRaca> g;
    Populacao::AdicionaRaca(g, "Humano", "40%", "1");
    Populacao::AdicionaRaca(g, "Anão", "20%", "2");
    Populacao::AdicionaRaca(g, "Elfo", "20%", "3");
    // Shares are text with a decimal comma and are ordered by value, so this one belongs after the
    // 20% rows.
    Populacao::AdicionaRaca(g, "Gnomo", "0,5%", "5");
    ASSERT_EQ(g.size(), 4);
    // Equal shares keep the order they came in.
    EXPECT_EQ(g.at(1).raca, "Anão");
    EXPECT_EQ(g.at(2).raca, "Elfo");
    // A race already there changes its share only, and the list is ordered again.
    Populacao::AdicionaRaca(g, "Elfo", "45%", "3");
    ASSERT_EQ(g.size(), 4);
    // Going from 20% to 45% lifts Elfo above Humano's 40%, and the row is moved rather than
    // duplicated.
    EXPECT_EQ(g.at(0), (TLinhaRaca{"Elfo", "45%", "3"}));
    EXPECT_EQ(g.at(1).raca, "Humano");
    EXPECT_EQ(g.at(3).raca, "Gnomo");
    EXPECT_EQ(Populacao::IdRaca(banco, "Anão"), 2);
    // A name outside the race table gives 0, the same id the "Outras" rows carry in the language
    // cases.
    EXPECT_EQ(Populacao::IdRaca(banco, "Outras"), 0);
}

TEST_F(PopulacaoCidadeTest, TheLanguagesComeFromTheFirstRaceAndAStrongSecondOne)
{
    // The second race counts only above 10%, compared as a decimal number. Comum fills in when
    // nothing else is found: Outras followed by Gnomo at 40% gives Gnomo alone, but followed by
    // Humano, who adds nothing as second, it gives Comum. The names are not listed by share, since
    // Anão at 20% comes before the Comum of an 80% Humano.
    const struct {
        const char *caso;
        QList<TLinhaRaca> grade;
        const char *idiomas;
    } casos[] = {
        {"race 1 gives language 11", {{"Humano", "80%", "1"}, {"Anão", "20%", "2"}}, "Anão, Comum"},
        {"race 1 alone", {{"Humano", "100%", "1"}}, "Comum"},
        {"a second race at 10% adds nothing", {{"Anão", "90%", "2"}, {"Elfo", "10%", "3"}}, "Anão"},
        {"at 11% it adds its own", {{"Anão", "89%", "2"}, {"Elfo", "11%", "3"}}, "Anão, Élfico"},
        {"10,5% is more than 10", {{"Anão", "89,5%", "2"}, {"Elfo", "10,5%", "3"}}, "Anão, Élfico"},
        {"1,5% is not", {{"Anão", "98,5%", "2"}, {"Elfo", "1,5%", "3"}}, "Anão"},
        {"Humano second adds nothing", {{"Elfo", "50%", "3"}, {"Humano", "50%", "1"}}, "Élfico"},
        {"Outras second adds nothing", {{"Gnomo", "50%", "5"}, {"Outras", "50%", "0"}}, "Gnomo"},
        {"Outras first gives language 11", {{"Outras", "60%", "0"}, {"Humano", "40%", "1"}}, "Comum"},
        {"Outras first, a strong second", {{"Outras", "60%", "0"}, {"Gnomo", "40%", "5"}}, "Gnomo"},
        {"a race without languages", {{"Meio-Elfo", "100%", "6"}}, "Comum"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        const auto idiomas = Populacao::Idiomas(c.grade, banco);
        // An assert and not an expect, because reading an empty optional below would be undefined.
        ASSERT_TRUE(idiomas.has_value());
        EXPECT_EQ(*idiomas, QString::fromUtf8(c.idiomas));
    }
    // A first row with no id at all leaves the languages as they are.
    EXPECT_FALSE(Populacao::Idiomas(Grade({{"Humano", "100%"}}), banco).has_value());
    // An empty grid also gives no value, which a caller must tell apart from an empty list of
    // languages.
    EXPECT_FALSE(Populacao::Idiomas({}, banco).has_value());
}

TEST_F(PopulacaoCidadeTest, APersonIsAddedOnceByNameAndTemplesAndOrganisationsOnceByName)
{
    QList<QStringList> pdm;
    // The result is the index of the row written, whether it was appended or updated.
    EXPECT_EQ(Populacao::AdicionaPessoa(pdm, "Prefeito(a)", "Humano", "Bram Souza", "M"), 0);
    EXPECT_EQ(Populacao::AdicionaPessoa(pdm, "Ferreiro(a)", "Anão", "Hilda", "F"), 1);
    // The same name again updates that row: the post always, race and sex when given.
    EXPECT_EQ(Populacao::AdicionaPessoa(pdm, "", "", "Bram Souza", ""), 0);
    // The empty post overwrote "Prefeito(a)", while the empty race and sex left "Humano" and "M"
    // in place.
    EXPECT_EQ(pdm, (QList<QStringList>{{"", "Humano", "Bram Souza", "M"}, {"Ferreiro(a)", "Anão", "Hilda", "F"}}));
    EXPECT_EQ(Populacao::AdicionaPessoa(pdm, "Cabo", "Elfo", "", "N"), 2) << "an empty name is a name too";
    Populacao::RemoveLinha(pdm, 0);
    // Only two rows remain by now, so index 7 is out of range and the call changes nothing.
    Populacao::RemoveLinha(pdm, 7);
    EXPECT_EQ(pdm.size(), 2);
    EXPECT_EQ(pdm.first().at(2), "Hilda");

    QStringList templos;
    // The result tells whether the name was added; a repeat leaves the list as it was.
    EXPECT_TRUE(Populacao::AdicionaUnico(templos, "Aurel"));
    EXPECT_FALSE(Populacao::AdicionaUnico(templos, "Aurel"));
    EXPECT_EQ(templos, QStringList{"Aurel"});
    // These totals pin the fixed lists, so adding or removing an entry means changing the number
    // here.
    EXPECT_EQ(Populacao::Cargos().size(), 259);
    EXPECT_EQ(Populacao::RacasPessoa().size(), 70);
    EXPECT_FALSE(Populacao::RacasPessoa().contains("Outras"));
}

TEST_F(PopulacaoCidadeTest, APersonalNameIsDrawnByRaceAndSexWithHumanNamesInPlaceOfNone)
{
    QList<int> faces;
    int face = 2;
    // Stands in for the random draw: it records how many faces were asked for and returns 2, or 1
    // when there is a single name. Draws count from 1, so a list of six yields its second name.
    const auto dado = [&](int f) {
        faces << f;
        return qMin(face, f);
    };
    // An empty list is never drawn from: Elfo has one first name and no surnames, so only {1} is
    // recorded. Kobold has no names, so both draws use the human lists, 11 first names and 7
    // surnames.
    const struct {
        const char *caso, *raca, *sexo, *nome;
        QList<int> faces;  // the first names', then the surnames' count
    } casos[] = {
        {"dwarf woman", "Anão", "F", "Brunna Bigorna", {6, 5}},
        {"dwarf man", "Anão", "M", "Brok Bigorna", {6, 5}},
        {"N draws male names", "Anão", "N", "Brok Bigorna", {6, 5}},
        {"no surname: the first name alone", "Elfo", "M", "Aerin", {1}},
        {"no names: human first name and surname", "Kobold", "F", "Bia Tollen", {11, 7}},
        {"no race at all", "", "M", "Caio Tollen", {13, 7}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        // The lambda appends to this same list in every case, so earlier draws must be cleared
        // before comparing.
        faces.clear();
        EXPECT_EQ(Populacao::NomePessoal(banco, QString::fromUtf8(c.raca), c.sexo, dado), QString::fromUtf8(c.nome));
        EXPECT_EQ(faces, c.faces);
    }
}
