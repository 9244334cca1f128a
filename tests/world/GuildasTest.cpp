// Guilds and organisations without a server: what each source choice asks for, the mixed
// sort, the rights of the view page and the values of a save.
#include "Guildas.h"

#include <gtest/gtest.h>

namespace {

// Opens every condition that is not empty, so game-mechanics entries stay out of each source.
const QString kSemAjuda = QStringLiteral("LISTA <> 'Mecânica de Jogo'");

// Each case holds one choice and the two conditions it must give, livros and comum. An empty
// condition means that this table is not asked at all, which is different from asking it without a
// filter.
struct CasoCondicaoGuilda {
    Guildas::Fonte fonte;
    QString idUsu, texto;
    QString livros, comum;
};

TEST(GuildasCondicao, EachSourceAsksItsTablesOnly)
{
    using F = Guildas::Fonte;
    // The texts are compared character by character, so the spaces around the brackets and the
    // leading " and" belong to the expected result. A search text of blanks adds none of this.
    const QString comTexto = QStringLiteral(" and ( NOME like '%Lua%' or DESCRICAO like '%Lua%')");
    const CasoCondicaoGuilda casos[] = {
        {F::Todas, "7", "", kSemAjuda, kSemAjuda + " and (ID_USU = 7 or COMUM > 0)"},
        {F::Todas, "7", "  ", kSemAjuda, kSemAjuda + " and (ID_USU = 7 or COMUM > 0)"},
        {F::Livros, "7", "Lua", kSemAjuda + comTexto, ""},
        {F::Comunidade, "7", "Lua", "", kSemAjuda + comTexto + " and (ID_USU = 7 or COMUM > 0)"},
        {F::Minhas, "7", "", "", kSemAjuda + " and ID_USU = 7"},
        // A quote is matched literally, never ending the text.
        {F::Minhas, "7", "O'Hara", "",
         kSemAjuda + " and ( NOME like '%O''Hara%' or DESCRICAO like '%O''Hara%') and ID_USU = 7"},
        // Only a whole number reaches the statement as the user.
        {F::Todas, "7 or 1=1", "", kSemAjuda, ""},
        {F::Minhas, "", "", "", ""},
    };
    // Both functions are called for every choice, so a source that wrongly filled the other
    // table's condition would be caught as well.
    for (const auto &c : casos) {
        EXPECT_EQ(Guildas::CondicaoLivros(c.fonte, c.texto), c.livros) << c.texto.toStdString();
        EXPECT_EQ(Guildas::CondicaoComum(c.fonte, c.idUsu, c.texto), c.comum) << c.idUsu.toStdString();
    }
}

TEST(GuildasOrdena, NamesDifferingInCaseSortTogetherThenByTheRest)
{
    using L = Guildas::TLinha;
    // In each pair of equal names the higher id comes first, 9 before 3 and 2 before 1. A sort
    // that compared names alone and kept the input order would therefore fail the id checks.
    QList<L> linhas = {
        {"9", "beta", "Guilda", "comum", "4"},   {"2", "Alfa", "Guilda", "dados", "1"},
        {"3", "Beta", "Organização", "dados", "1"}, {"1", "alfa", "Guilda", "comum", "4"},
        {"5", "Gama", "Guilda", "comum", "4"},
    };
    Guildas::Ordena(linhas);
    QStringList nomes, ids;
    for (const auto &l : linhas) {
        nomes << l.nome;
        ids << l.id;
    }
    // The names are lowered first because this check is only about grouping; which spelling comes
    // first is settled by the ids below.
    EXPECT_EQ(nomes.mid(0, 2).join(',').toLower(), "alfa,alfa");
    EXPECT_EQ(nomes.mid(2, 2).join(',').toLower(), "beta,beta");
    EXPECT_EQ(nomes.last(), "Gama");
    // Equal names go by the id that follows "@".
    EXPECT_EQ(ids.mid(0, 2), (QStringList{"1", "2"}));
    EXPECT_EQ(ids.mid(2, 2), (QStringList{"3", "9"}));
    // Each row keeps its five fields together.
    EXPECT_EQ(linhas[0], (L{"1", "alfa", "Guilda", "comum", "4"}));
}

// dono is the user who made the entry, comum its sharing level and acesso the access of the user
// looking at it.
struct CasoDireitosGuilda {
    const char *nome;
    QString banco, id, dono;
    int comum, acesso;
    Guildas::TDireitos esperado; // kind/name/level, description, save, attach
};

TEST(GuildasDireitos, TheViewPageFollowsTheServersRights)
{
    // The viewer is user 7 throughout, so "7" is the viewer's own entry and "8" another's. On
    // another's entry, level 1 stays closed to changes even at access 5, level 2 opens at access
    // 4, and level 3 is already open at access 2; kind, name and level stay fixed in all of them.
    // An entry with id "0" has not been saved yet and cannot take attachments.
    const CasoDireitosGuilda casos[] = {
        {"published", "dados", "12", "", 1, 5, {false, false, false, false}},
        {"new", "comum", "0", "", 1, 2, {true, true, true, false}},
        {"own level 0", "comum", "5", "7", 0, 2, {true, true, true, true}},
        {"other's level 1", "comum", "5", "8", 1, 5, {false, false, false, true}},
        {"other's level 2, access 3", "comum", "5", "8", 2, 3, {false, false, false, true}},
        {"other's level 2, access 4", "comum", "5", "8", 2, 4, {false, true, true, true}},
        {"other's level 3", "comum", "5", "8", 3, 2, {false, true, true, true}},
    };
    for (const auto &c : casos) {
        Guildas::TEntrada e;
        e.banco = c.banco;
        e.id = c.id;
        e.idUsu = c.dono;
        e.comum = c.comum;
        const auto d = Guildas::Direitos(e, QStringLiteral("7"), c.acesso);
        EXPECT_EQ(d.tipoNomeNivel, c.esperado.tipoNomeNivel) << c.nome;
        EXPECT_EQ(d.descricao, c.esperado.descricao) << c.nome;
        EXPECT_EQ(d.salvar, c.esperado.salvar) << c.nome;
        EXPECT_EQ(d.anexar, c.esperado.anexar) << c.nome;
    }
}

TEST(GuildasValores, ANewEntryIsTheCallersAndTextsStayWhole)
{
    Guildas::TEntrada e;
    e.nome = QStringLiteral("Ordem d'Água, Sul");
    e.lista = QStringLiteral("Organização");
    e.comum = 2;
    e.descricao = QStringLiteral("Fundada em 1200, \"a velha\"; d'El-Rei,");
    EXPECT_EQ(Guildas::Colunas(), "ID_USU,ID_CMP,COMUM,LISTA,NOME,BUSCA,DESCRICAO");
    // The order must match Colunas(), since values and columns are paired by position. With no
    // creator set, the caller's 7 fills both ID_USU and ID_CMP. The name loses its apostrophe and
    // comma, the search form is also lowered and stripped of accents, and the description is kept
    // as typed, final comma included.
    EXPECT_EQ(Guildas::Valores(e, QStringLiteral("7")),
              (QStringList{"7", "7", "2", "Organização", "Ordem dÁgua Sul", "ordem dagua sul",
                           "Fundada em 1200, \"a velha\"; d'El-Rei,"}));
    // Saved again by another user: the creator and ID_CMP are kept.
    e.id = QStringLiteral("40");
    // With an id and a creator present the entry counts as existing, so the caller's 7 must not
    // replace the stored 3.
    e.idUsu = QStringLiteral("3");
    e.idCmp = QStringLiteral("3");
    const QStringList v = Guildas::Valores(e, QStringLiteral("7"));
    EXPECT_EQ(v.mid(0, 2), (QStringList{"3", "3"}));
}

// Stands in for the city's organisation grid. It keeps the added names in order and counts the
// calls that clear the choices, so a test can also prove that no such call was made.
struct CidadeFalsaGuilda : Guildas::ICidadeOrgs {
    QStringList grid;
    int limpezas = 0;
    bool Contem(const QString &nome) const override { return grid.contains(nome); }
    void Acrescenta(const QString &nome) override { grid << nome; }
    void LimpaEscolhas() override { ++limpezas; }
};

TEST(GuildasCidade, APublishedEntryAddsItsNameOnceAndNothingElse)
{
    CidadeFalsaGuilda c;
    EXPECT_TRUE(Guildas::AdicionaCidade(c, QStringLiteral("Harpistas"), QStringLiteral("12"), "dados", "31"));
    // The same call again must return false and leave the grid alone: the name is already there,
    // so the result tells the caller whether anything was added.
    EXPECT_FALSE(Guildas::AdicionaCidade(c, QStringLiteral("Harpistas"), QStringLiteral("12"), "dados", "31"));
    EXPECT_EQ(c.grid, QStringList{"Harpistas"});
    EXPECT_EQ(c.limpezas, 0);
}

}
