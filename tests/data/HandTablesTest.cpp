// Checks the hand-written rules tables of dd.dll: the action tree and the names the
// program's lists look up, the experience and climate tables, skill DCs, help topics,
// the pantheon, planes, names and shape sources.

#include "RulesDbFixture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

class HandTables : public RulesDbFixture {
protected:
    static std::string q(const std::string &s)
    {
        std::string out = "'";
        for (char c : s) {
            out += c;
            if (c == '\'')
                out += '\'';
        }
        return out + "'";
    }

};


// The bonus editor's action list: each entry must find its action by exact name, and
// the tag expansion reads the bonuses of these ids.
TEST_F(HandTables, BonusEditorActionsAreTheTaggedManoeuvres)
{
    const std::vector<std::pair<std::string, int>> cases = {
        {"Agarrar <AGA>", 14},  {"Imobilizar <IMB>", 48}, {"Separar <SEP>", 69},
        {"Atropelar <ATP>", 89}, {"Derrubar <DER>", 91},  {"Desarme <DSA>", 94},
        {"Encontrão <ENC>", 95}};
    for (const auto &[name, id] : cases)
        EXPECT_EQ(one("select group_concat(ID) from acoes where ACAO = " + q(name)),
                  std::to_string(id))
            << name;
    for (const std::string name :
         {"Pontos de Fé <PFE>", "Pontos de Liderança <LID>", "Pontos de Mácula <MAC>"})
        EXPECT_EQ(one("select count(*) from acoes where ACAO = " + q(name)), "1") << name;
}

// The traits catalogue's action guide: every entry is one row, and a trait attached to
// it is listed, so each is a category root or a sub-group heading.
TEST_F(HandTables, ActionGuideEntriesAreRootsOrHeadings)
{
    const std::vector<std::string> guide = {
        "Ação", "Ataque Desarmado", "Camuflagem", "Cobertura", "Combate", "Combate Montado",
        "Condição", "Dano de Habilidade Permanente", "Dano de Habilidade Temporário",
        "Dano em Área Específica", "Defesa", "Destruir", "Equilibrar", "Escalando", "Escavar",
        "Especiais", "Expulsar ou Fascinar <EOF>", "Formas", "Fúria",
        "Habilidade Similar à Magia", "Horror <VON>", "Itens", "Loucura <VON>", "Magia",
        "Manobra Agarrar", "Medo <VON>", "Movimento", "Música", "Natação", "Perícias",
        "Poderes Marciais", "Pontos de Fé <PFE>", "Pontos de Liderança <LID>",
        "Pontos de Mácula <MAC>", "Preparar Ação", "Recarregar", "Rotina",
        "Teste de Fortitude <FORT>", "Teste de Habilidade", "Teste de Mácula",
        "Teste de Reflexos <REF>", "Teste de Vontade <VON>", "Testes", "Vôo"};
    ASSERT_EQ(guide.size(), 44u);
    for (const auto &name : guide) {
        auto r = rows("select ID, coalesce(RAIZ,0), coalesce(ID_ACAO_RAIZ,0) from acoes where ACAO = "
                      + q(name));
        ASSERT_EQ(r.size(), 1u) << name;
        const int id = std::stoi(r[0][0]);
        const bool root = id >= 1 && id <= 11;
        const bool heading = std::stoi(r[0][1]) > 0 && std::stoi(r[0][2]) >= 1
                             && std::stoi(r[0][2]) <= 11;
        EXPECT_TRUE(root || heading) << name;
    }
}

TEST_F(HandTables, FixedActionIdsExistAndNamesAreUnique)
{
    const std::vector<int> fixed = {1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  11,  14,
                                    22,  23,  29,  40,  48,  50,  51,  56,  57,  69,  70,  71,
                                    89,  91,  92,  94,  95,  97,  110, 114, 115, 123, 129, 136,
                                    145, 146, 149, 155, 175, 180, 181, 185, 207, 208, 209, 210,
                                    218, 222, 223, 227, 236, 278, 292, 293, 299, 300, 309, 311,
                                    313, 324, 326, 430};
    std::string list;
    for (int id : fixed)
        list += (list.empty() ? "" : ",") + std::to_string(id);
    EXPECT_EQ(one("select count(*) from acoes where ID in (" + list + ")"),
              std::to_string(fixed.size()));
    EXPECT_EQ(one("select ACAO from acoes where ID = 185"), "Morto");
    EXPECT_EQ(one("select ACAO from acoes where ID = 23"), "Habilidades Similares à Magia");
    EXPECT_EQ(one("select count(*) from (select ACAO from acoes group by ACAO having count(*) > 1)"),
              "0");
    EXPECT_EQ(one("select max(ID) from acoes"), "430");
}

// Listing rules: roots 1-11 have no parent; every other row hangs from a root or a
// heading, so nothing is orphaned; conditions shown on tokens are pickable actions.
TEST_F(HandTables, ActionTreeHasNoOrphans)
{
    EXPECT_EQ(one("select count(*) from acoes where ID <= 11 and ID_ACAO_RAIZ is not null"), "0");
    EXPECT_EQ(one("select count(*) from acoes a where a.ID > 11 and a.ID not in (50, 97) and not exists "
                  "(select 1 from acoes p where p.ID = a.ID_ACAO_RAIZ and coalesce(p.RAIZ,0) > 0)"),
              "0");
    EXPECT_EQ(one("select count(*) from acoes where coalesce(ID_FON,0) <> 1"), "0");
    // The rules browser's guide line takes a parent below 12 as a root and below 31 as a
    // heading, so every pickable action hangs from one of those.
    EXPECT_EQ(one("select count(*) from acoes where ID > 11 and coalesce(RAIZ,0) = 0 "
                  "and ID not in (50, 97) and ID_ACAO_RAIZ >= 31"),
              "0");
    for (int id : {145, 146, 149, 155, 175, 180, 181, 185, 300})
        EXPECT_EQ(one("select TIPO || '/' || coalesce(RAIZ,0) from acoes where ID = "
                      + std::to_string(id)),
                  "Modificador/0")
            << id;
    // The defensive actions carry the benefit the confirmation falls back on.
    EXPECT_EQ(one("select BENEFICIOS from acoes where ID = 92"),
              "<BC>|<BTP>20|<CA>2|<AC>-4|<TPA>ALL|<ALV>0|<STO>56|");
}

// Experience for one creature, before the division by the party size.
TEST_F(HandTables, ExperienceAwardsFollowTheD20Table)
{
    struct Case {
        int level, cr, xp;
    };
    const std::vector<Case> cases = {
        {5, 7, 3000},  {3, 2, 600},  {1, 1, 300},   {1, 10, 10800}, {4, 3, 800},
        {6, 1, 300},   {7, 1, 263},  {9, 3, 338},   {8, 1, 200},    {10, 2, 0},
        {10, 10, 3000}, {20, 20, 6000}, {12, 19, 43200}, {11, 5, 413}};
    for (const auto &c : cases)
        EXPECT_EQ(one("select ND" + std::to_string(c.cr) + " from xp_nep where ID = 0"
                      + std::to_string(c.level)),
                  std::to_string(c.xp))
            << "level " << c.level << " CR " << c.cr;
    // The worked example: four level-3 characters beat two creatures of CR 2.
    EXPECT_EQ(2 * std::stoi(one("select ND2 from xp_nep where ID = 3")) / 4, 300);
    EXPECT_EQ(one("select count(*) from xp_nep where ID between 1 and 20"), "20");
    // Expected wealth by level rides on the experience rows.
    EXPECT_EQ(one("select cast(PO as integer) from xppo where ID_SIS = 1 and NIVEL = 5"), "9000");
    EXPECT_EQ(one("select cast(PO as integer) from xppo where ID_SIS = 1 and NIVEL = 20"), "760000");
}

TEST_F(HandTables, ClimateZonesMatchTheZoneListAndSeasons)
{
    const std::vector<std::string> zones = {"Clima Equatorial", "Clima Tropical",
                                            "Clima Subtropical", "Clima Frio", "Clima Polar "};
    const std::vector<std::string> months = {"JAN", "FEV", "MAR", "ABR", "MAI", "JUN",
                                             "JUL", "AGO", "SET", "OUT", "NOV", "DEZ"};
    std::map<std::string, int> july, january;
    for (const auto &z : zones) {
        std::string cols;
        for (const auto &m : months)
            cols += (cols.empty() ? "" : ",") + ("N" + m + ",S" + m + ",C" + m);
        auto r = rows("select " + cols + ", DESCRICAO from climatempo where ZONA_CLIMATICA = " + q(z));
        ASSERT_EQ(r.size(), 1u) << "[" << z << "]";
        for (size_t i = 0; i < r[0].size(); ++i)
            EXPECT_FALSE(r[0][i].empty()) << z << " column " << i;
        for (int m = 0; m < 12; ++m) // the south has the north's season six months later
            EXPECT_EQ(r[0][3 * m + 1], r[0][3 * ((m + 6) % 12)]) << z << " " << months[m];
        january[z] = std::stoi(r[0][0]);
        july[z] = std::stoi(r[0][3 * 6]);
    }
    EXPECT_EQ(one("select count(*) from climatempo where ZONA_CLIMATICA = 'Clima Polar'"), "0");
    for (const auto &z : {"Clima Subtropical", "Clima Frio", "Clima Polar "})
        EXPECT_GT(july[z], january[z] + 10) << z;
    for (size_t i = 1; i < zones.size(); ++i)
        EXPECT_LT(january[zones[i]], january[zones[i - 1]]) << zones[i];
}

// The DC calculator has 30 fixed bases, 11 progressive bases, one progressive modifier
// and 8 fixed modifiers per skill.
TEST_F(HandTables, SkillDcOptionsFitTheCalculator)
{
    auto over = rows(
        "select ID_PRC, "
        " sum(coalesce(CD,-99) > -99 and coalesce(PROG,-99) = -99),"
        " sum(coalesce(CD,-99) > -99 and coalesce(PROG,-99) > -99),"
        " sum(coalesce(CD,-99) = -99 and coalesce(PROG,-99) > -99),"
        " sum(coalesce(CD,-99) = -99 and coalesce(PROG,-99) = -99) "
        "from per_cd group by ID_PRC");
    ASSERT_GT(over.size(), 20u);
    const int limits[] = {30, 11, 1, 8};
    for (const auto &r : over)
        for (int k = 0; k < 4; ++k)
            EXPECT_LE(std::stoi(r[k + 1]), limits[k]) << "skill " << r[0] << " kind " << k;
    EXPECT_EQ(one("select count(*) from per_cd where ID_PRC not in (select ID from pericias)"), "0");
    EXPECT_EQ(one("select count(*) from per_cd where coalesce(CD,-99) = -99 and SOMA is null "
                  "and coalesce(PROG,-99) = -99"),
              "0");
    EXPECT_EQ(one("select CD from per_cd p join pericias s on s.ID = p.ID_PRC where "
                  "s.PERICIA = 'Natação' and ACAO = 'Água agitada'"),
              "15");
}

TEST_F(HandTables, HelpTopicsAndSourcesTheProgramOpensById)
{
    const std::vector<std::pair<int, std::string>> topics = {
        {2, "Teste de Mácula"},       {45, "Guildas e Organizações"},
        {90, "Variação Iniciativa"},  {107, "Espaço no Corpo"},
        {111, "Testes de Habilidade"}, {124, "Capacidade de Carga"},
        {126, "Visão e luz"},         {142, "Tipos de Bônus"},
        {151, "Convites Para Campanha"}, {160, "Criando Armaduras Mágicas"},
        {166, "Criando Varinhas"},    {170, "Criando Grimórios"},
        {172, "Palavra de Comando ou uso Contínuo"}, {173, "Distribuição de XP no App"},
        {175, "Um Mundo Diferente"},  {186, "Teste de Resistência"},
        {206, "Especialização em Escola"}, {207, "Pontos de Luz"},
        {208, "Névoas de Batalha (Fog)"}, {209, "Eventos no Cenário"},
        {211, "Agenda"},              {299, "Bônus e Penalidades do Mestre"},
        {303, "Características e Defeitos"}, {304, "Talentos Extras"},
        {306, "Ritual - Desejo"},     {309, "Verdades sobre a Customização de Itens"},
        {310, "Bando de Guerra (Batalhas Campais)"}};
    for (const auto &[id, name] : topics) {
        auto r = rows("select NOME, LISTA, length(DESCRICAO) from listas where ID = "
                      + std::to_string(id));
        ASSERT_EQ(r.size(), 1u) << id;
        EXPECT_EQ(r[0][0], name);
        EXPECT_EQ(r[0][1], "Mecânica de Jogo") << id;
        EXPECT_GT(std::stoi(r[0][2]), 80) << id;
    }
    for (int id = 160; id <= 168; ++id)
        EXPECT_EQ(one("select count(*) from listas where ID = " + std::to_string(id)), "1");
    EXPECT_EQ(one("select LIVRO from fonte where ID = 65"), "Arcana Revelada");
    EXPECT_EQ(one("select LIVRO from fonte where ID = 98"), "Dragão Magazine");
    EXPECT_EQ(one("select LIVRO from fonte where ID = 99"), "Personalizado");
    EXPECT_EQ(one("select count(*) from fonte where ID in (1, 999)"), "2");
}

// The identity page lists deities only for settings that have organisations, and offers
// a deity's domains by name.
TEST_F(HandTables, PantheonCoversEveryAlignmentAndDomain)
{
    EXPECT_EQ(one("select count(distinct TENDENCIA1 || ' e ' || TENDENCIA2) from divindade "
                  "where TENDENCIA1 in ('Leal','Neutro','Caótico') and TENDENCIA2 in ('Bom','Neutro','Mau')"),
              "9");
    EXPECT_EQ(one("select count(*) from dominio where ID not in (select ID_DOM from divdom)"), "0");
    EXPECT_EQ(one("select count(*) from divdom v left join dominio d on d.ID = v.ID_DOM "
                  "where d.DOMINIO is not v.DOMINIO"),
              "0");
    EXPECT_EQ(one("select count(*) from divdom v left join divindade d on d.ID = v.ID_DIV "
                  "where d.NOME is not v.DIVINDADE"),
              "0");
    EXPECT_EQ(one("select count(*) from divindade where ID_ARM is null "
                  "or ID_ARM not in (select ID from item) or ID_PLN not in (select ID from planos)"),
              "0");
    EXPECT_EQ(one("select count(*) from divindade d where not exists (select 1 from listas l where "
                  "l.LISTA <> 'Mecânica de Jogo' and l.ID_CEN = d.ID_CEN)"),
              "0");
    EXPECT_EQ(one("select count(*) from divindade d where d.ID_CEN not in (select ID from cenario)"),
              "0");
    EXPECT_EQ(one("select count(*) from divcla where CALSSE not in (select CLASSE from classe)"), "0");
    EXPECT_EQ(one("select count(*) from divrac where MONSTRO not in (select MONSTRO from monstro)"),
              "0");
}

TEST_F(HandTables, PlanesMatchTheWorldEditorLists)
{
    EXPECT_EQ(one("select count(*) from planos"), "49");
    EXPECT_EQ(one("select count(distinct PLANO) from planos"), "49");
    for (const std::string name :
         {"Plano Material", "Plano Astral", "Camadas Infinitas do Abismo",
          "Terra de luzes suaves e desejos cruéis", "A Árvore dos Mundos"})
        EXPECT_EQ(one("select count(*) from planos where NOME = " + q(name)), "1") << name;
    const std::string alignments =
        "'Bom[forte]','Bom [suave]','Caótico e Bom [forte]','Caótico e Bom [suave]',"
        "'Caótico [forte]','Caótico [suave]','Caótico e Mau [forte]','Caótico e Mau [suave]',"
        "'Leal e Bom [forte]','Leal e Bom [suave]','Leal [forte]','Leal [suave]',"
        "'Leal e Mau [forte]','Leal e Mau [suave]','Mau [forte]','Mau [suave]',"
        "'Neutro [forte]','Neutro [suave]'";
    EXPECT_EQ(one("select count(*) from planos where TENDENCIA not in (" + alignments + ") "
                  "or GRAVIDADE not in ('Direcional Objetiva','Direcional Subjetiva','Inesistente',"
                  "'Leve','Normal','Pesada') "
                  "or TEMPO not in ('Atemporal','Erratico e Atemporal','Fluido','Normal') "
                  "or DESCRICAO not like '%Magia:%'"),
              "0");
    // The creature search filters by plane through these links.
    EXPECT_GT(std::stoi(one("select count(*) from monstro_pln m join planos p on p.ID = m.ID_PLN "
                            "where p.PLANO = 'Elemental do Fogo'")),
              5);
    EXPECT_EQ(one("select count(*) from monstro_pln where ID_MON not in (select ID from monstro)"),
              "0");
}

TEST_F(HandTables, NameGeneratorHasNamesForEveryRaceAndSex)
{
    for (const std::string race : {"Anão", "Elfo", "Gnomo", "Halfling", "Humano", "Orc"}) {
        for (const std::string sex : {"F", "M"})
            EXPECT_GE(std::stoi(one("select count(*) from nomes where TP = 'N' and RACIAL = "
                                    + q(race) + " and SEXO = " + q(sex))),
                      5)
                << race << " " << sex;
        EXPECT_GE(std::stoi(one("select count(*) from nomes where TP = 'S' and RACIAL = " + q(race))),
                  5)
            << race;
    }
    // Every human origin offers both sexes (that each is an entry of the panel's list is
    // CreatureData.NamePanelDrawsForEveryNationality).
    EXPECT_EQ(one("select count(*) from (select NACIONALIDADE from nomes where RACIAL = 'Humano' "
                  "and TP = 'N' group by NACIONALIDADE having count(distinct SEXO) < 2)"),
              "0");
    EXPECT_EQ(one("select count(*) from nomes where TP = 'A' and NOME not like '%\\%%' escape '\\'"),
              "0");
}

// Shape abilities and ally sources: their conditions run on the creature table once the
// shapes page fills the placeholders; transformations hold benefit strings instead.
TEST_F(HandTables, ShapeAndAllyConditionsRunOnTheCreatureTable)
{
    auto fill = [](std::string s) {
        const std::vector<std::pair<std::string, std::string>> subs = {
            {":TIPO", "'Animal'"}, {":TAM", "'Pequeno','Médio'"}, {":DV", "8"}};
        for (const auto &[from, to] : subs)
            for (size_t p; (p = s.find(from)) != std::string::npos;)
                s.replace(p, from.size(), to);
        return s;
    };
    auto sources = rows("select NOME, GUIA, BUSCA from forma where GUIA <> 'Transformação' "
                        "and coalesce(BUSCA,'') <> ''");
    ASSERT_GE(sources.size(), 20u);
    for (const auto &r : sources) {
        bool ok = false;
        auto found = rows("select count(*) from monstro where " + fill(r[2]), &ok);
        EXPECT_TRUE(ok) << r[0] << ": " << sqlite3_errmsg(db);
        if (ok) {
            EXPECT_GT(std::stoi(found[0][0]), 0) << r[0];
        }
    }
    EXPECT_EQ(one("select count(*) from forma where GUIA = 'Transformação' and BUSCA not like '<BC>%'"),
              "0");
    // Metamorphosis widens its type list by replacing "Inseto')".
    EXPECT_NE(one("select BUSCA from forma where NOME = 'Metamorfose'").find("'Inseto')"),
              std::string::npos);
    // Grantors are found by name; a renamed feat or spell would leave them empty.
    EXPECT_EQ(one("select count(*) from forma where (NOME like 'Invocar%' or NOME like 'Convocar%' "
                  "or NOME in ('Alterar-se','Metamorfose','Aumentar Pessoa','Reduzir Pessoa')) "
                  "and ID_MAG is null"),
              "0");
    EXPECT_EQ(one("select ID_TAL from forma where NOME = 'Forma Selvagem'"), "1");
    for (const std::string guia : {"Controle", "Companheiro", "Invocação", "Forma"})
        EXPECT_GT(std::stoi(one("select count(*) from forma where GUIA = " + q(guia))), 0) << guia;
}

// The sheet's size changes: two transformations of "Alterar Tamanho" whose benefit strings
// the sheet builds from the chosen size, so they carry none of their own.
TEST_F(HandTables, SizeChangeTransformationsNameTheirSpell)
{
    for (const std::string nome : {"Abreviar Forma", "Agigantar"}) {
        const auto r = rows("select f.GUIA, coalesce(f.BUSCA,''), f.ID_MAG, m.MAGIA from forma f "
                            "left join magias m on m.ID = f.ID_MAG where f.NOME = " + q(nome));
        ASSERT_EQ(r.size(), 1u) << nome;
        EXPECT_EQ(r[0], (std::vector<std::string>{"Transformação", "", "613", "Alterar Tamanho"})) << nome;
    }
}

// The spell form opens the grades by caster level: Mínima, then Menor, then everything
// but Sombria, then all.
TEST_F(HandTables, InvocationsCoverEveryGrade)
{
    auto r = rows("select TIPO, min(CIRCULO), max(CIRCULO) from invocacoes group by TIPO "
                  "order by min(CIRCULO)");
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0][0], "Mínima");
    EXPECT_EQ(r[1][0], "Menor");
    EXPECT_EQ(r[3][0], "Sombria");
    for (size_t i = 1; i < r.size(); ++i)
        EXPECT_GE(std::stoi(r[i][1]), std::stoi(r[i - 1][2])) << r[i][0];
}

} // namespace
