// Checks the races, shape abilities, dragon familiars and school that the program reads by id
// or by name: the non-humanoid races the item pricing lists, the two shape-changing races and
// their shape rows, the creatures behind each shape condition, and the sixteen familiar ids.

#include "RulesDbFixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Checks race, shape, familiar and school rows by querying the rules database and comparing the
// cells as text. The central piece is creaturesOf, which reads a shape's condition from forma,
// puts values in place of its placeholders and runs it as the where clause of a query on monstro.
// The shape test then asks which creature names came back, so it exercises the stored conditions
// and not copies of them. The other tests follow ids from races to their bodies, languages and
// attacks. They only read and can run in any order.
class FixedRaces : public RulesDbFixture {
protected:
    // A shape condition with its placeholders filled as the shape page fills them.
    static std::set<std::string> creaturesOf(const std::string &shape, const std::string &tam,
                                             const std::string &dv, const std::string &tipo)
    {
        // In forma, BUSCA holds an SQL condition, while in vracas the column of that name is a
        // search key without accents.
        std::string cond = one("select BUSCA from forma where GUIA = 'Forma' and NOME = '" + shape + "'");
        // The ASSERT macros return without a value and so cannot be used in a function that
        // returns a set. The failure is recorded and the function goes on.
        EXPECT_FALSE(cond.empty()) << shape;
        // Replaces the first occurrence in cond, which is captured by reference. A key that does
        // not occur is skipped, so callers can pass "" for placeholders their shape does not use.
        const auto fill = [&cond](const std::string &key, const std::string &value) {
            const auto at = cond.find(key);
            if (at != std::string::npos)
                cond.replace(at, key.size(), value);
        };
        // Values go in as raw SQL text, so a list has to bring its own quotes and commas, as in
        // 'Pequeno','Médio'.
        fill(":TAM", tam);
        fill(":DV", dv);
        fill(":TIPO", tipo);
        // Starts as false, so the check after the loop passes only if rows() sets it. An empty set
        // alone would not tell a condition that matched nothing from one that could not run.
        bool ok = false;
        // A set of names: creatures that share a name count once, so its size is the number of
        // distinct names.
        std::set<std::string> out;
        for (auto &r : rows("select MONSTRO from monstro where " + cond + " order by MONSTRO", &ok))
            out.insert(r[0]);
        EXPECT_TRUE(ok) << cond;
        return out;
    }
};

TEST_F(FixedRaces, NonHumanoidRacesOfTheItemPricingListHaveABodyThatIsNotHumanoid)
{
    // Expected values that differ from race to race; what all of them must satisfy is written out
    // in the loop.
    struct Case {
        int id;
        const char *name;
        const char *size;
    };
    // The ids the item form treats as "Criatura não Humanoide".
    const Case cases[] = {
        {22, "Centauro", "Grande"},        {25, "Cão Intermitente", "Médio"},
        {26, "Pégaso", "Grande"},          {39, "Unicórnio", "Grande"},
        {54, "Lobo do Inverno", "Grande"}, {56, "Worg", "Médio"},
        {70, "Cão Infernal", "Médio"},     {72, "Aranea", "Médio"},
        {77, "Drider", "Grande"},          {99, "Lammasu", "Grande"},
        {114, "Androesfinge", "Grande"},   {118, "Ginoesfinge", "Grande"},
        {121, "Naga Sombria", "Grande"},   {122, "Naga Guardiã", "Grande"},
        {123, "Naga Espiritual", "Grande"}, {125, "Naga Aquática", "Grande"},
        {126, "Couatl", "Grande"},         {132, "Salamandra", "Médio"},
        {298, "Formiano", "Médio"},        {437, "Xorn", "Pequeno"},
        {438, "Mantícora", "Grande"},      {482, "Pseudodragão", "Miúdo"},
        {932, "Dragonne", "Grande"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.id);
        // The assertions below address the cells by position, so a column added in the middle
        // shifts them. Both joins are inner, so a race without its raca row or its body returns
        // nothing. coalesce counts a missing hit dice number or adjustment as 0; without it one
        // null would make the whole sum null.
        const auto r = rows("select v.RACA, v.TAMANHO, m.HUMANOIDE, v.TP, v.NEP, coalesce(v.QTD_DV,0) + "
                            "coalesce(v.AJUSTENIVEL,0), typeof(r.ALTURA), r.ALTURA <= r.ALTURAF, "
                            "r.PESO <= r.PESOF, r.ADULTO < r.MADURO and r.MADURO < r.VELHO and "
                            "r.VELHO < r.VENERAVEL, v.ID_RAC_OR, v.BUSCA, v.RACIAL "
                            "from vracas v join raca r on r.ID = v.ID join monstro m on m.ID = v.ID_MON "
                            "where v.ID = "
                            + std::to_string(c.id));
        // Stops the test before the cells are indexed. More than one row would mean that an id is
        // duplicated in one of the joined tables.
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0][0], c.name);
        EXPECT_EQ(r[0][1], c.size);
        EXPECT_EQ(r[0][2], "N");
        EXPECT_TRUE(r[0][3] == "3" || r[0][3] == "5") << r[0][3];
        EXPECT_EQ(r[0][4], r[0][5]); // effective level = racial hit dice + level adjustment
        EXPECT_EQ(r[0][6], "integer");
        // SQLite gives 1 for a true comparison and null when either side is null, so "1" also
        // proves that both heights are filled in. The same holds for the weights and the four ages
        // below, and the ages must rise strictly.
        EXPECT_EQ(r[0][7], "1");
        EXPECT_EQ(r[0][8], "1");
        EXPECT_EQ(r[0][9], "1");
        // ID_RAC_OR must hold the race's own id.
        EXPECT_EQ(r[0][10], std::to_string(c.id));
        EXPECT_EQ(r[0][11].find_first_of("ÁÃÉÍÓÚáãâéêíóõôúç"), std::string::npos) << r[0][11];
        // rfind with start 0 can match only at the beginning, so a result of 0 means that RACIAL
        // starts with the race's name; text may follow it.
        EXPECT_EQ(r[0][12].rfind(c.name, 0), 0u) << r[0][12];
        // At least one language link of TIPO 1 is required; how many there are is left open.
        EXPECT_NE(one("select count(*) from raca_idm where TIPO = 1 and ID_RAC = " + std::to_string(c.id)), "0");
        // The left join keeps links whose language does not exist, and the null l.ID picks them
        // out. An inner join would drop exactly those rows. Links of every TIPO are covered here.
        EXPECT_EQ(one("select count(*) from raca_idm i left join idiomas l on l.ID = i.ID_IDM "
                      "where l.ID is null and i.ID_RAC = " + std::to_string(c.id)),
                  "0");
    }
}

TEST_F(FixedRaces, ARaceBodyCarriesAdjustmentsAndTheCreaturesAttacks)
{
    // Centaur scores 18/14/15/8/13/11 become +8/+4/+4/-2/+2/+0; the creature row itself keeps
    // the scores, and the race body keeps the hooves and weapon attacks.
    EXPECT_EQ(rows("select FORCA,DESTREZA,CONSTITUICAO,INTELIGENCIA,SABEDORIA,CARISMA from vracas where ID = 22"),
              (Rows{{"8", "4", "4", "-2", "2", "0"}}));
    // Six flags joined into one text, so a single flag other than S, or a null, breaks the match.
    // No sort is needed because the three expected rows are the same.
    EXPECT_EQ(rows("select FOR_MOD||DES_MOD||CON_MOD||INT_MOD||SAB_MOD||CAR_MOD from vracas where ID in (22,52,145)"),
              (Rows{{"SSSSSS"}, {"SSSSSS"}, {"SSSSSS"}})); // adjustments add to the character's scores
    EXPECT_EQ(one("select FORCA from monstro where MONSTRO = 'Centauro'"), "18");
    // The left side goes from race 22 to its body through ID_MON, the right side finds the
    // creature by name. The numbers of attacks are compared, not their contents.
    EXPECT_EQ(one("select count(*) from monstro_atq where ID_MON = (select ID_MON from raca where ID = 22)"),
              one("select count(*) from monstro_atq where ID_MON = (select ID from monstro where MONSTRO = 'Centauro')"));
    EXPECT_NE(one("select count(*) from especiais where ID_MON = (select ID_MON from raca where ID = 126)"), "0");
    // A race body is a race's only: one race per body.
    EXPECT_EQ(one("select count(*) from (select ID_MON from raca group by ID_MON having count(*) > 1)"), "0");
}

TEST_F(FixedRaces, ShapeChangingRacesAndTheirShapeRows)
{
    EXPECT_EQ(rows("select ID, RACA, TAMANHO from vracas where ID in (52,145) order by ID"),
              (Rows{{"52", "Irda", "Médio"}, {"145", "Hengeyokai", "Médio"}}));
    // The pattern accepts the subtype anywhere in SUBTIPO, so other subtypes may stand beside it.
    EXPECT_EQ(one("select count(*) from vracas v join monstro m on m.ID = v.ID_MON "
                  "where v.ID in (52,145) and m.SUBTIPO like '%Metamorfo%'"),
              "2");
    // Counts distinct races, so 2 means that each of them has a language. A plain count would also
    // reach 2 if one race had two and the other none.
    EXPECT_EQ(one("select count(distinct ID_RAC) from raca_idm where TIPO = 1 and ID_RAC in (52,145)"), "2");

    struct Case {
        const char *name;
        // Kept apart from the name because the two can differ: the row named Hengeyokai has the
        // method Alterar Forma.
        const char *method;
        const char *grantor; // feature name, empty for the race-gated rows
    };
    const Case cases[] = {
        {"Alterar Forma (Irda)", "Alterar Forma (Irda)", ""},
        {"Hengeyokai", "Alterar Forma", ""},
        {"Forma de Urso", "Forma de Urso", "Forma de Urso"},
        {"Forma Selvagem Aprimorada", "Forma Selvagem Aprimorada", "Forma Selvagem Aprimorada"},
        {"Forma de Dragão", "Forma de Dragão", "Forma de Dragão"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The rows open to a race have no feat to join. The left join keeps them and coalesce
        // turns the null into the empty grantor of the table above; an inner join would lose them.
        const auto r = rows(std::string("select f.METODO, coalesce(t.TALENTO,''), typeof(f.ID_FON) from forma f "
                                        "left join talento t on t.ID = f.ID_TAL "
                                        "where f.GUIA = 'Forma' and f.NOME = '") + c.name + "'");
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0][0], c.method);
        EXPECT_EQ(r[0][1], c.grantor);
        // typeof gives "null" for an empty column, so this also requires the source to be filled
        // in.
        EXPECT_EQ(r[0][2], "integer");
    }
    // The improved wild shape comes with the class of many forms.
    EXPECT_EQ(one("select count(*) from classe_niv_tal n join talento t on t.ID = n.ID_TAL "
                  "where n.ID_CLA = 215 and t.TALENTO = 'Forma Selvagem Aprimorada'"),
              "1");
}

TEST_F(FixedRaces, ShapeConditionsFindTheirCreatures)
{
    // The expected names are read by id, so the test fixes which three rows are bears and not how
    // they are spelled. The whole set is compared, so a fourth creature fails as well.
    const auto bear = creaturesOf("Forma de Urso", "", "", "");
    EXPECT_EQ(bear, (std::set<std::string>{one("select MONSTRO from monstro where ID = 23"),
                                           one("select MONSTRO from monstro where ID = 548"),
                                           one("select MONSTRO from monstro where ID = 549")}));

    const auto hengeyokai = creaturesOf("Hengeyokai", "", "", "");
    // Nine of the 13 are named below; the other four are held only by this number.
    EXPECT_EQ(hengeyokai.size(), 13u);
    for (const char *animal : {"Caranguejo", "Carpa", "Garça", "Guaxinim", "Lebre", "Pardal", "Raposa", "Gato", "Texugo"})
        EXPECT_EQ(hengeyokai.count(animal), 1u) << animal;

    // One creature that must be found and one that must not, so a condition that is too narrow or
    // too wide shows up.
    const auto irda = creaturesOf("Alterar Forma (Irda)", "", "", "");
    EXPECT_EQ(irda.count("Humano"), 1u);
    EXPECT_EQ(irda.count("Centauro"), 0u);

    // Improved wild shape at level 3 of its class: animals and humanoids, small and medium.
    const auto improved = creaturesOf("Forma Selvagem Aprimorada", "'Pequeno','Médio'", "3",
                                      "'Animal','Gigante','Humanoide','Humanoide Monstruoso'");
    // The call above fills :TAM with two quoted sizes and :TIPO with four quoted types, while :DV
    // is the bare number 3.
    EXPECT_EQ(improved.count("Lobo"), 1u);
    EXPECT_EQ(improved.count("Derro"), 1u); // a monstrous humanoid found through the accent
    EXPECT_EQ(improved.count("Urso Atroz"), 0u);

    // With 4 for :DV the Filhote must be found and the Muito Jovem of the same dragon must not,
    // which tests the condition from both sides.
    const auto dragon = creaturesOf("Forma de Dragão", "", "4", "");
    EXPECT_EQ(dragon.count("Dragão Negro, Filhote"), 1u);
    EXPECT_EQ(dragon.count("Dragão Negro, Muito Jovem"), 0u);
}

TEST_F(FixedRaces, DragonFamiliarCandidatesAreSmallDragons)
{
    struct Case {
        int id;
        const char *name;
    };
    // Sixteen ids: ten dragons at the age Filhote, five at Muito Jovem, and the Pseudodragão. The
    // name is compared in full, so the right colour at the wrong age fails.
    const Case cases[] = {
        {105, "Dragão Negro, Filhote"},      {117, "Dragão Azul, Filhote"},
        {129, "Dragão Verde, Filhote"},      {141, "Dragão Vermelho, Filhote"},
        {153, "Dragão Branco, Filhote"},     {177, "Dragão de Latão, Filhote"},
        {189, "Dragão de Bronze, Filhote"},  {201, "Dragão de Cobre, Filhote"},
        {213, "Dragão de Ouro, Filhote"},    {772, "Dragão de Prata, Filhote"},
        {967, "Dragão Negro, Muito Jovem"},  {979, "Dragão Branco, Muito Jovem"},
        {991, "Dragão de Latão, Muito Jovem"}, {1003, "Dragão de Cobre, Muito Jovem"},
        {1015, "Dragão Verde, Muito Jovem"}, {1061, "Pseudodragão"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.id);
        const std::string id = std::to_string(c.id);
        // The third cell is the answer to the size test, 1 or 0, and not the size itself, so a
        // failure there does not print the size found.
        const auto r = rows("select MONSTRO, TIPO, TAMANHO in ('Miúdo','Pequeno','Médio') from monstro where ID = " + id);
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0][0], c.name);
        EXPECT_EQ(r[0][1], "Dragão");
        EXPECT_EQ(r[0][2], "1");
        // A dragon copied to this id and left at another one as well would be counted twice.
        EXPECT_EQ(one(std::string("select count(*) from monstro where MONSTRO = '") + c.name + "'"), "1");
        EXPECT_NE(one("select count(*) from monstro_atq where ID_MON = " + id), "0"); // attacks moved along
    }
    // The little dragon is still an improved familiar after its move.
    EXPECT_EQ(one("select TIPO_FAMILIAR from animal where ID = 1061"), "Aprimorado");
    // No child row points at a creature that no longer exists.
    for (const char *table : {"monstro_atq", "especiais", "monstro_tal", "monstro_prc", "hsm"})
        EXPECT_EQ(one(std::string("select count(*) from ") + table
                      + " t where t.ID_MON is not null and not exists (select 1 from monstro m where m.ID = t.ID_MON)"),
                  "0")
            << table;
}

TEST_F(FixedRaces, SchoolsOfMagicCoverTheFilterLists)
{
    // Percussão is also among the ten names counted below, and 10 is the highest id that count
    // accepts. Moved to 11 or above, it would fail both checks.
    EXPECT_EQ(one("select ESCOLA from escola where ID = 10"), "Percussão");
    // Every school the spell filters offer is a row below 11.
    EXPECT_EQ(one("select count(*) from escola where ID < 11 and ESCOLA in ('Abjuração','Adivinhação','Conjuração',"
                  "'Encantamento','Evocação','Ilusão','Necromancia','Percussão','Transmutação','Universal')"),
              "10");
}

} // namespace
