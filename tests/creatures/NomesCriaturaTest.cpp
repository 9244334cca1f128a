// The name generator over a small name table, with an injected die: which rows each
// filter reaches, the draw, the surname, and the meaning of a name word by word.
#include "BancoMemoria.h"
#include "Dice.h"
#include "NomesCriatura.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace Bestiario;

namespace {

// Each test works on its own in-memory database, while the die source belongs to Uteis and
// outlives the fixture, so it is installed in SetUp and withdrawn in TearDown.
class NomesCriaturaTest : public ::testing::Test {
protected:
    BancoMemoria banco;
    QList<int> faces;

    void SetUp() override
    {
        // The inserts below need the schema's tables. A failed ASSERT here also keeps the test
        // body from running, so a missing schema shows up as one clear failure.
        QFile schema(QStringLiteral(TAVRO_SOURCE_DIR "/data/schema.sql"));
        ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
        banco.ExecDD(QString::fromUtf8(schema.readAll()));
        banco.ExecDD(QStringLiteral(R"(
insert into nomes (ID, NOME, TP, RACIAL, NACIONALIDADE, SEXO, SIGNIFICADO) values
  (1, 'Ana', 'N', 'Humano', 'Português', 'F', 'Cheia de Graça'),
  (2, 'Beatriz', 'N', 'Humano', 'Português', 'F', 'a que traz felicidade'),
  (3, 'Joao', 'N', 'Humano', 'Português', 'M', 'Deus é gracioso'),
  (4, 'Hiro', 'N', 'Humano', 'Japonês', 'M', 'generoso'),
  (5, 'Thorin', 'N', 'Anão', '', 'M', 'ousado'),
  (6, 'Silva', 'S', 'Humano', 'Português', 'M', 'da floresta'),
  (7, 'Tanaka', 'S', 'Humano', 'Japonês', 'F', 'arrozal do meio'),
  (8, 'Escudo-de-Ferro', 'S', 'Anão', '', 'M', '');
)"));
        // The die answers its largest face and records the faces it was asked for.
        Uteis::SetDiceSource([this](int f) {
            faces << f;
            return f;
        });
    }
    // The installed lambda holds this fixture's address and writes to faces, so it must be gone
    // before the fixture is destroyed.
    void TearDown() override { Uteis::SetDiceSource({}); }
};

}

// Filters name a race and a nationality by position in these lists, so the order is part of the
// contract: moving an entry would silently change what a stored index selects. The blank at 5 is
// an entry of its own.
TEST_F(NomesCriaturaTest, TheListsAsTheyStand)
{
    EXPECT_EQ(RacasDosNomes().size(), 6);
    EXPECT_EQ(RacasDosNomes().at(4), "Humano");
    EXPECT_EQ(NacionalidadesDosNomes().size(), 65);
    EXPECT_EQ(NacionalidadesDosNomes().first(), "Africano");
    EXPECT_EQ(NacionalidadesDosNomes().at(5), "");
    EXPECT_EQ(NacionalidadesDosNomes().last(), "Yorubá");
}

TEST_F(NomesCriaturaTest, FiltersDrawAndSurname)
{
    // Positions in RacasDosNomes(), as the filter expects them; -1 in the cases below leaves a
    // criterion out.
    const int humano = 4, anao = 0;
    const int portugues = int(NacionalidadesDosNomes().indexOf("Português"));
    const int japones = int(NacionalidadesDosNomes().indexOf("Japonês"));
    // The expected faces hold one entry per throw: {2} means one draw among two rows, {1, 1} a
    // name and then a surname from one row each. An empty result still asks for one face.
    const struct {
        const char *caso;
        TFiltroNome f;
        QString nome;
        QList<int> faces;
    } casos[] = {
        // The die runs over the rows; the largest face is the last row.
        {"human women of Portugal", {humano, portugues, true, false, ""}, "Beatriz", {2}},
        {"one matching row is always drawn", {humano, japones, false, false, ""}, "Hiro", {1}},
        {"a nationality counts only for humans", {anao, japones, false, false, ""}, "Thorin", {1}},
        {"a meaning as typed", {humano, -1, true, false, "Graça"}, "Ana", {1}},
        {"a meaning in lower case", {humano, -1, false, false, "Deus"}, "Joao", {1}},
        {"a meaning matched in lower case too", {humano, -1, true, false, "FELICIDADE"}, "Beatriz", {1}},
        {"no row: an empty name", {anao, -1, true, false, ""}, "", {1}},
        {"a quote in the meaning finds nothing", {humano, -1, true, false, "x' or '1'='1"}, "", {1}},
        // The surname ignores sex and meaning: the Japanese surname is 'F'.
        {"surname regardless of sex and meaning", {humano, japones, false, true, "generoso"}, "Hiro Tanaka", {1, 1}},
        {"a surname of the same origin", {humano, portugues, true, true, "Graça"}, "Ana Silva", {1, 1}},
        {"a dwarf with surname", {anao, -1, false, true, ""}, "Thorin Escudo-de-Ferro", {1, 1}},
    };
    for (const auto &c : casos) {
        // Without this the throws of earlier cases would pile up and the comparison would fail
        // from the second case on.
        faces.clear();
        EXPECT_EQ(SorteiaNome(c.f), c.nome) << c.caso;
        EXPECT_EQ(faces, c.faces) << c.caso;
    }
    // A surname that nothing matches leaves the name and a blank.
    TFiltroNome elfo{1, -1, false, true, ""};
    EXPECT_EQ(SorteiaNome(elfo), " ");
}

TEST_F(NomesCriaturaTest, TheQueriesBindEveryValue)
{
    TFiltroNome f{4, 0, true, true, "Luz"};
    const TConsultaNome p = ConsultaPrenome(f);
    EXPECT_EQ(p.condicao, "TP = 'N' and RACIAL = ? and NACIONALIDADE = ? and SEXO = 'F' and (SIGNIFICADO Like ? or "
                          "SIGNIFICADO Like ?)");
    // The values follow the order of the placeholders. The meaning is bound twice, as typed and in
    // lower case, which is how "FELICIDADE" finds "felicidade" while "Deus" still matches its
    // capital.
    EXPECT_EQ(p.valores, (QStringList{"Humano", "Africano", "%Luz%", "%luz%"}));
    const TConsultaNome s = ConsultaSobrenome(f);
    EXPECT_EQ(s.condicao, "TP = 'S' and RACIAL = ? and NACIONALIDADE = ?");
    // Without a race the nationality goes too, although the filter still holds index 0.
    f.raca = -1;
    EXPECT_EQ(ConsultaSobrenome(f).condicao, "TP = 'S'");
}

TEST_F(NomesCriaturaTest, TheMeaningWordByWord)
{
    EXPECT_EQ(SignificadoNome("Ana Silva"), "Cheia de Graça - da floresta");
    // A word that is not in the table adds neither text nor a separator, so no stray " - " is left
    // in front.
    EXPECT_EQ(SignificadoNome("Zed Silva"), "da floresta");
    EXPECT_EQ(SignificadoNome("Zed"), "");
    EXPECT_EQ(SignificadoNome("O'Hara"), "");
}
