// Checks what the engine reads of feats, class features, races, templates and domains: that
// every row says how much of its effect is automatic, that the benefit strings are written in
// the tag language the interpreter and the other readers know, that ids named in them exist,
// and that the races, prerequisites and daily-use markers the data set gives are there.

#include "RulesDbFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

// What the engine computes by id (or from the race word), so the data state no effect for it
// and nothing is applied twice. Turning keeps its daily count and use marker in the data.
struct Motor {
    int id;
    const char *nome;
    const char *rotina;
};
const Motor motor[] = {
    {19, "Expulsar ou Fascinar Mortos-Vivos", "turning check and damage (daily count 3 + Cha in the data)"},
    {56, "Arquearia Zen", "attack: Wisdom for ranged attacks"},
    {110, "Investida Desarmada", "attack: charge damage multiplier"},
    {207, "Acuidade com Arma", "attack: Dexterity for light weapons"},
    {253, "Investida Montada", "attack: charge damage multiplier"},
    {255, "Investida Selvagem", "attack: charge damage multiplier"},
    {1743, "Investida Poderosa Montada", "attack: charge damage multiplier"},
    {2395, "Investida Devastadora", "attack: charge damage multiplier"},
    {444, "Garras Afiadas", "attack: claw damage die"},
    {352, "Reflexos Mentais", "saves: Intelligence for Reflex"},
    {646, "Reflexos Sobre-Humanos", "tests: Reflex for Fortitude"},
    {2521, "Couro Resistente", "armour class: Constitution for Dexterity"},
    {1042, "Corpo Atemporal", "ability scores: no age penalties"},
    {438, "Conhecimento de Bardo", "skills: lore bonus by class level"},
    {464, "Invocar Familiar", "familiar"},
    {1632, "Comandar Criaturas do Mesmo Tipo", "familiar"},
    {1633, "Partilhar Testes de Resistência", "familiar"},
    {1635, "Falar com o Mestre", "familiar"},
    {1638, "Vínculo Empático", "familiar"},
    {1790, "Partilhar Magias", "familiar"},
    {2469, "Transmitir Magias de Toque", "familiar"},
    {2470, "Falar com Animais de sua Espécie", "familiar"},
    {2471, "Vidência no Familiar", "familiar"},
    {800, "Estilo de Combate", "feats per level: choice slot"},
    {1664, "Talento Adicional", "feats per level: choice slot"},
    {2277, "Talento Adicional de Guerreiro", "feats per level: choice slot"},
    {2432, "Talento Adicional de Mago", "feats per level: choice slot"},
    {2435, "Talento Adicional de Monge", "feats per level: choice slot"},
};

std::string motorIds()
{
    std::string s;
    for (const auto &m : motor)
        s += (s.empty() ? "" : ",") + std::to_string(m.id);
    return s;
}

// Tags of the benefit language: those the interpreter acts on and those other readers use.
const std::set<std::string> tags = {
    "BTP", "MAG", "PRC", "PRCATR", "TT", "HAB", "AÇA", "PFE", "PDA", "MAC", "DEP", "LID", "FOR", "DES",
    "CON", "INT", "SAB", "CAR", "PRM", "FORT", "REF", "VON", "INI", "CA", "AC", "DN", "CSD", "MMC", "MDC",
    "ACD", "RM", "RD", "PV", "NV", "RCA", "CUR", "ENM", "ATR", "NC", "CD", "ELE", "CTP", "CST", "MOV",
    "VTP", "TAL", "DTM", "ATM", "SPC", "ASP", "ACM", "AEX", "ARL", "ARDL", "ARDM", "ARDP", "ESD", "ESDC",
    "AES", "CDA", "DAN", "TPA", "ALV", "STS", "STO", "LST", "MTT", "HSM", "NTA", "ESP", "DIA",
    "BC", "BFC", "BF", "CNT"};
const std::set<std::string> listas = {"MAGIAS", "RACIAL", "ATAQUES", "ARMAS", "ESPECIAIS", "DOMINIOS",
                                      "CIRCULO", "CLASSES", "PERÍCIAS", "ESCOLAS", "TALENTOS", "ELEMENTOS",
                                      "TENDÊNCIA", "ATRIBUTOS", "DRAGÕES", "MANOBRAS"};

std::vector<std::string> split(const std::string &s, char sep)
{
    std::vector<std::string> out;
    std::string cur;
    for (char c : s) {
        if (c == sep) {
            out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    out.push_back(cur);
    return out;
}

// The value of a tag's first occurrence up to the next "|" ("" when absent or unclosed).
std::string valor(const std::string &s, const std::string &tag)
{
    const auto a = s.find("<" + tag + ">");
    if (a == std::string::npos)
        return {};
    const auto b = a + tag.size() + 2;
    const auto f = s.find('|', b);
    return f == std::string::npos ? std::string() : s.substr(b, f - b);
}

std::string digitos(const std::string &s)
{
    std::string d;
    for (char c : s) {
        if (c >= '0' && c <= '9')
            d += c;
        else if (!d.empty())
            break;
    }
    return d;
}

class BenefitData : public RulesDbFixture {
protected:
    static bool existe(const std::string &tabela, const std::string &id)
    {
        return one("select count(*) from " + tabela + " where ID = " + id) == "1";
    }

    // Everything wrong with one benefit field, as text ("" when it is sound).
    static std::string falhas(const std::string &campo)
    {
        std::string out;
        const auto falha = [&out](const std::string &t) { out += t + "; "; };
        if (campo.find("<BC>") == std::string::npos && campo.find("<BFC>") == std::string::npos &&
            campo.find("<BF>") == std::string::npos)
            falha("no class marker");
        for (const std::string &st : split(campo, '@')) {
            const auto ini = st.find('<');
            const std::string s = ini == std::string::npos ? st : st.substr(ini);
            if (s.empty() || s.back() != '|')
                falha("item not closed by '|': " + s);
            for (const std::string &item : split(s, '|')) {
                if (item.empty())
                    continue;
                static const std::regex diario(R"(\[D-\d+\])");
                if (std::regex_match(item, diario))
                    continue;
                // An item is one tag and its value; a class marker may run into the next tag.
                std::string resto = item;
                while (!resto.empty()) {
                    static const std::regex tag(R"(^<([A-ZÇ]+)>)");
                    std::smatch m;
                    if (!std::regex_search(resto, m, tag) || !tags.count(m[1].str())) {
                        falha("unknown item: " + item);
                        break;
                    }
                    const std::string t = m[1].str();
                    resto = resto.substr(m[0].length());
                    if (t == "BC" || t == "BF" || t == "BFC")
                        continue;
                    if (resto.find('<') != std::string::npos && t != "ATR")
                        falha("two tags in one item: " + item);
                    break;
                }
            }
            const std::string btp = valor(s, "BTP");
            if (!btp.empty() && one("select count(*) from bonus where ID = " + digitos(btp)) != "1")
                falha("<BTP> " + btp);
            std::string prc = valor(s, "PRC");
            if (const auto pv = prc.find(';'); pv != std::string::npos)
                prc[pv] = ',';
            for (const std::string &el : split(prc, ','))
                if (!el.empty() && !existe("pericias", digitos(el)))
                    falha("<PRC> " + el);
            if (const std::string a = valor(s, "AÇA"); !a.empty() && !existe("acoes", digitos(a)))
                falha("<AÇA> " + a);
            if (const std::string t = valor(s, "TAL"); !t.empty() && !existe("talento", digitos(t)))
                falha("<TAL> " + t);
            if (s.find("<LST>") != std::string::npos && !listas.count(valor(s, "LST")))
                falha("<LST> " + valor(s, "LST"));
        }
        return out;
    }
};

TEST_F(BenefitData, CountsThatMustBeZero)
{
    const std::string motorEm = "(" + motorIds() + ")";
    struct Caso {
        const char *o_que;
        std::string sql;
    };
    const Caso casos[] = {
        {"feats and class features without AUTOMACAO", "select count(*) from talento where AUTOMACAO is null"},
        {"domains without AUTOMACAO", "select count(*) from dominio where AUTOMACAO is null"},
        {"AUTOMACAO outside 0..3", "select count(*) from talento where AUTOMACAO not between 0 and 3"},
        {"feats without benefits that claim an automatic effect",
         "select count(*) from talento where coalesce(BENEFICIOS, '') = '' and AUTOMACAO <> 2 and ID not in " +
             motorEm},
        {"domains without benefits that claim an automatic effect",
         "select count(*) from dominio where coalesce(BENEFICIOS, '') = '' and AUTOMACAO <> 2"},
        {"switchable feats without an action",
         "select count(*) from talento where BENEFICIOS like '%<BC>%' and ID_ACAO is null"},
        {"switchable domains without an action",
         "select count(*) from dominio where BENEFICIOS like '%<BC>%' and ID_ACAO is null"},
        {"switchable rows whose action does not exist",
         "select count(*) from (select ID_ACAO from talento union all select ID_ACAO from dominio) "
         "where ID_ACAO is not null and ID_ACAO not in (select ID from acoes)"},
        {"class-table texts starting with their feature's name",
         "select count(*) from classe_niv_tal n join talento t on t.ID = n.ID_TAL "
         "where n.TAL_DESC like t.TALENTO || '%'"},
        {"class-table daily counts repeated outside TAL_DIA",
         "select count(*) from classe_niv_tal where coalesce(TAL_DIA, '') <> '' and TAL_DESC like '%/dia%'"},
        {"class levels granting the generic bonus feat without an option list",
         "select count(*) from classe_niv_tal n join classe c on c.ID = n.ID_CLA where n.ID_TAL = 1664 and "
         "instr((select DESCRICAO from talento where ID = 1664), "
         "'----' || c.CLASSE || '_' || n.NIVEL || '----<ID in (') = 0"},
        {"races 1-13 with an adjustment not flagged 'S'",
         "select count(*) from raca r join monstro m on m.ID = r.ID_MON where r.ID between 1 and 13 and ("
         "(coalesce(m.FORCA, 0) <> 0 and coalesce(m.FOR_MOD, '') <> 'S') or "
         "(coalesce(m.DESTREZA, 0) <> 0 and coalesce(m.DES_MOD, '') <> 'S') or "
         "(coalesce(m.CONSTITUICAO, 0) <> 0 and coalesce(m.CON_MOD, '') <> 'S') or "
         "(coalesce(m.INTELIGENCIA, 0) <> 0 and coalesce(m.INT_MOD, '') <> 'S') or "
         "(coalesce(m.SABEDORIA, 0) <> 0 and coalesce(m.SAB_MOD, '') <> 'S') or "
         "(coalesce(m.CARISMA, 0) <> 0 and coalesce(m.CAR_MOD, '') <> 'S'))"},
        {"races 1-13 without a special quality",
         "select count(*) from raca r where r.ID between 1 and 13 and "
         "not exists (select 1 from especiais e where e.ID_MON = r.ID_MON)"},
        {"race words that are still a summary", "select count(*) from raca where ID between 1 and 13 and "
                                                "(RACIAL like '%:%' or RACIAL like '%;%')"},
        {"race traits not linked to a race or template",
         "select count(*) from talento t where TP = 'RAC' and not exists "
         "(select 1 from monstro_tal m where m.ID_TAL = t.ID and m.TIPO like '%<A>%')"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(one(c.sql), "0") << c.o_que;
}

// The engine table: these rows say that the engine applies the whole effect, and carry no
// effect of their own that would be applied a second time.
TEST_F(BenefitData, RowsTheEngineComputesCarryNoEffect)
{
    for (const auto &m : motor) {
        const auto r = rows("select TALENTO, AUTOMACAO, coalesce(BENEFICIOS, '') from talento where ID = " +
                            std::to_string(m.id));
        ASSERT_EQ(r.size(), 1u) << m.id;
        EXPECT_EQ(r[0][0], m.nome) << m.id;
        EXPECT_EQ(r[0][1], "0") << m.nome << ": " << m.rotina;
        std::string efeito = r[0][2];
        for (const char *permitido : {"<BC>|", "[D-1]|"})
            if (const auto p = efeito.find(permitido); p != std::string::npos)
                efeito.erase(p, std::string(permitido).size());
        if (const auto p = efeito.find("<DIA>"); p != std::string::npos)
            efeito.erase(p, efeito.find('|', p) - p + 1);
        EXPECT_EQ(efeito, "") << m.nome << " is computed by the engine (" << m.rotina << ")";
    }
}

// Every benefit field and class block speaks the tag language and names ids that exist.
TEST_F(BenefitData, BenefitStringsUseKnownTagsAndExistingIds)
{
    std::map<std::string, std::string> erros;
    for (const char *t : {"talento", "dominio", "modelo"})
        for (auto &r : rows(std::string("select ID, BENEFICIOS from ") + t + " where coalesce(BENEFICIOS, '') <> ''"))
            if (auto f = falhas(r[1]); !f.empty())
                erros[std::string(t) + " " + r[0]] = f;
    // Class blocks: "----" class "----" then "{" text "}".
    static const std::regex bloco(R"(----([^\n-][^\n]*?)----\s*\{([^}]*)\})");
    int blocos = 0;
    for (auto &r : rows("select ID, DESCRICAO from talento where DESCRICAO like '%----%{%'")) {
        for (std::sregex_iterator i(r[1].begin(), r[1].end(), bloco), e; i != e; ++i) {
            ++blocos;
            const std::string classe = (*i)[1].str();
            if (one("select count(*) from classe where CLASSE = '" + classe + "'") != "1")
                erros["talento " + r[0] + " block " + classe] = "no such class";
            if (auto f = falhas((*i)[2].str()); !f.empty())
                erros["talento " + r[0] + " block " + classe] = f;
        }
    }
    EXPECT_GT(blocos, 10);
    for (auto &[onde, f] : erros)
        ADD_FAILURE() << onde << ": " << f;
    // The checker itself rejects what it should.
    for (const char *ruim : {"<BTP>11|<FORT>2|", "<BF>|<FORT>2", "<BF>|<XYZ>2|", "<BF>|<BTP>999|<CA>1|",
                             "<BF>|<PRC>999[2]|", "<BF>|<LST>QUALQUER|", "<BF>|<TAL>99999[]|",
                             "<BF>|<AÇA>99999[2]|", "<BF>|<FORT>2<REF>2|"})
        EXPECT_NE(falhas(ruim), "") << ruim;
    EXPECT_EQ(falhas("<BC>|<BTP>20|<CA>1|<ALV>0|[D-1]|@<BF><BTP>11|<PRC>40[2],42[2];36[2]|"), "");
}

// Ids named by prerequisites exist: feats, special qualities and classes.
TEST_F(BenefitData, PrerequisitesNameExistingRows)
{
    for (const char *t : {"talento", "classe"}) {
        for (auto &r : rows(std::string("select ID, PRE_REQUISITOS from ") + t +
                            " where coalesce(PRE_REQUISITOS, '') <> ''")) {
            for (const auto &[tag, tabela] : {std::pair{"TAL", "talento"}, {"ESP", "especiais"}, {"CLA", "classe"}})
                for (const std::string &el : split(valor(r[1], tag), ',')) {
                    if (!el.empty() && el != "ou") {
                        EXPECT_TRUE(existe(tabela, digitos(el))) << t << " " << r[0] << ": <" << tag << ">" << el;
                    }
                }
        }
    }
}

// Feats whose open-rules prerequisite was not empty but came through empty, listed once from
// the data set. The prerequisite language has no tag for natural attacks (81), a special
// attack (322), a spell-like ability's caster level (325, 331) or a power point reserve
// (407): those five keep an empty prerequisite.
TEST_F(BenefitData, FeatsWithAnOpenRulesPrerequisiteHaveOne)
{
    const int comPre[] = {9,   21,  37,  67,  69,  74,  83,  95,  97,  103, 104, 105, 109, 119, 122, 142,
                          178, 186, 188, 194, 197, 209, 220, 222, 225, 230, 231, 232, 233, 234, 244, 246,
                          248, 259, 260, 268, 294, 297, 309, 326, 327, 334, 335, 353, 383, 447, 586, 590,
                          591, 657, 348, 349, 351, 354, 356, 362, 378, 395, 413, 416};
    for (int id : comPre)
        EXPECT_NE(one("select coalesce(PRE_REQUISITOS, '') from talento where ID = " + std::to_string(id)), "")
            << id;
    // Prerequisites that dropped a class feature or proficiency now name it.
    const std::pair<int, const char *> feature[] = {
        {4, "<TAL>19,78|"},     {5, "<TAL>19,246|"},  {9, "<TAL>437|"},    {37, "<TAL>428|"},
        {162, "<TAL>19|"},      {286, "<TAL>1|"},     {589, "<TAL>1|"},    {220, "<TAL>221,222|"},
        {95, "<TAL>485|"},      {178, "<CLA>6[4]|"},  {260, "<CLA>6[12]|"}, {2, "<SAB>19|"},
        {351, "<NCJ>P12|"},     {416, "<NTL>Metapsiônico1|"},
        // skills of one item, the alternative in the list, class features and casting
        {39, "<PRC>10[28],33[28]|"}, {71, "<PRC>33[24],10[24],ou,21[24]|<MCC>Q9|"}, {254, "<TAL>285,253|"},
        {113, "<TAL>290,388,392|"},  {36, "<TAL>558|<CLA>43[5]|"},  {125, "<TAL>433|"},
        {203, "<TAL>466|"},          {182, "<TAL>1187|"},           {30, "<MCC>Q9|"},
        {190, "<NCJ>Q12|"},          {58, "<MCC>P6|"},
    };
    for (auto [id, parte] : feature)
        EXPECT_NE(one("select PRE_REQUISITOS from talento where ID = " + std::to_string(id)).find(parte),
                  std::string::npos)
            << id << " " << parte;
    // Every open-rules prestige class states its entry requirements (skills apart, which
    // come from classe_prc); the epic ones name their epic feats.
    for (int id : {19, 20, 23, 25, 26, 28, 29, 32, 33, 35, 36, 37, 38, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50})
        EXPECT_NE(one("select coalesce(PRE_REQUISITOS, '') from classe where ID = " + std::to_string(id)), "") << id;
    EXPECT_EQ(one("select PRE_REQUISITOS from classe where ID = 26"), "<BBA>15|<TAL>339,275,34,198,429,72|");
    EXPECT_EQ(one("select PRE_REQUISITOS from classe where ID = 32"), "<TAL>182,465|");
    EXPECT_EQ(one("select PRE_REQUISITOS from classe where ID = 55"), "<MCC>A2|<NCJ>P3|");
    EXPECT_EQ(one("select count(*) from classe_prc where ID_CLA = 49 and ID_PRC = 5 and EXIGIDO = 5 and TIPO = 'Dança'"),
              "1");
}

// Every tag is read at its first occurrence only, so a tag written twice in one
// prerequisite string would drop the second requirement.
TEST_F(BenefitData, PrerequisiteStringsNameEachTagOnce)
{
    const auto repetida = [](const std::string &s) {
        static const std::regex tag("<[^<>|]+>");
        std::set<std::string> vistas;
        for (std::sregex_iterator i(s.begin(), s.end(), tag), e; i != e; ++i)
            if (!vistas.insert(i->str()).second)
                return i->str();
        return std::string();
    };
    EXPECT_EQ(repetida("<TAL>230|<PRC>10[28]|<PRC>33[28]|"), "<PRC>");
    EXPECT_EQ(repetida("<TAL>230|<PRC>10[28],33[28]|"), "");
    for (auto &r : rows("select ID, PRE_REQUISITOS from talento where PRE_REQUISITOS like '%<%'"))
        EXPECT_EQ(repetida(r[1]), "") << "talento " << r[0] << ": " << r[1];
    // A class is checked with its required skills appended as one more "<PRC>" item.
    for (auto &r : rows("select ID, coalesce(PRE_REQUISITOS, '') || case when exists (select 1 from classe_prc p "
                        "where p.ID_CLA = classe.ID and p.EXIGIDO > 0) then '<PRC>0[0]|' else '' end from classe"))
        EXPECT_EQ(repetida(r[1]), "") << "classe " << r[0] << ": " << r[1];
}

// Rows whose open-rules text gives uses per day carry the daily-use marker (or, for extra
// uses of another feat, "[D+n]" aimed at it), so the feats page counts them down.
TEST_F(BenefitData, DailyUsesAreMarked)
{
    std::set<std::string> diarios = {
        // feats
        "16", "21", "158", "325", "331", "384",
        // class features used a number of times a day
        "1", "19", "428", "437", "476", "485", "507", "509", "511", "512", "526", "527", "545", "558", "632", "636",
        "1452"};
    // Every feature whose class table gives a daily count.
    for (auto &r : rows("select distinct ID_TAL from classe_niv_tal where coalesce(TAL_DIA, '') <> ''"))
        diarios.insert(r[0]);
    EXPECT_GE(diarios.size(), 50u);
    for (const std::string &id : diarios)
        EXPECT_NE(one("select instr(BENEFICIOS, '[D-') from talento where ID = " + id), "0") << id;
    EXPECT_EQ(one("select BENEFICIOS from talento where ID = 246"), "<BF>|<TAL>19[D+4]|");
    EXPECT_EQ(one("select BENEFICIOS from talento where ID = 9"), "<BF>|<TAL>437[D+4]|");
}

TEST_F(BenefitData, StringsOfTheExamples)
{
    const std::pair<const char *, const char *> casos[] = {
        {"select BENEFICIOS from talento where ID = 319", "<BF>|<AC>1|<LST>ARMAS|"},
        {"select BENEFICIOS from talento where ID = 265", "<BF>|<INI>4|"},
        {"select BENEFICIOS from talento where ID = 314", "<BF>|<PV>3|"},
        {"select BENEFICIOS || ID_ACAO from talento where ID = 184", "<BC>|<BTP>20|<CA>1|<ALV>0|97"},
        {"select BENEFICIOS from talento where ID = 308", "<BF>|<CD>1|<LST>ESCOLAS|"},
        {"select BENEFICIOS from talento where ID = 278", "<BF>|<AÇA>218[2]|"},
        {"select BENEFICIOS from talento where ID = 426", "<BF>|<CNT>5|<MOV>0[3]|"},
        {"select BENEFICIOS from dominio where ID = 18", "<BF>|<NC>1|<ELE>Ordem|"},
        {"select instr(DESCRICAO, '----Bárbaro----' || char(10) || '{<BF>|<RD>CLB/-|}') > 0 from talento where ID = 432",
         "1"},
        // the rage's stronger forms modify it
        {"select AUTOMACAO || ':' || (instr(BENEFICIOS, '<TAL>428[') > 0) from talento where ID = 433", "3:1"},
        // inspire courage: attack and damage, and apart the saves against charm and fear
        {"select AUTOMACAO from talento where ID = 441", "1"},
        {"select BENEFICIOS from talento where ID = 441",
         "<BC>|<BTP>9|<AC>1|<DN>1|<TPA>ALL|<ALV>0|@<BC>|<BTP>9|<FORT>1|<REF>1|<VON>1|"},
        // every epic feat that asks for 9th-level spells checks the caster's circle
        {"select count(*) from talento where substr(DESCRICAO, 1, instr(DESCRICAO, 'Benefício')) "
         "like '%conjurar%9º nível%' and coalesce(PRE_REQUISITOS, '') not like '%<MCC>%'", "0"},
        {"select PRE_REQUISITOS from talento where ID = 606", "<TAL>332,298|<PRC>33[30]|<MCC>Q9|"},
        {"select PRE_REQUISITOS from talento where ID = 477", "<TAL>298|"},
        {"select BENEFICIOS from talento where ID = 347", "<BF>|<AÇA>51[4]|@<BF>|<AÇA>129[4]|"},
        {"select instr(BENEFICIOS, '<BTP>6|<PRCATR>ALL[10]|') > 0 from modelo where ID = 46", "1"},
        {"select BENEFICIOS from magias where ID = 808", "<BC>|<BTP>8|<VON>2|<ALV>0|"},
        {"select group_concat(BENEFICIOS, ';') from habilidades where ID in (3, 31)",
         "<BC>contra o inimigo escolhido (+2 no ataque)|<DAN>2d6+2|;<BC>contra o inimigo escolhido (+2 no ataque)|<DAN>2d6+2|"},
        {"select BENEFICIOS from habilidades where ID = 77", "<BC>|<MDC>|"},
    };
    for (auto [sql, esperado] : casos)
        EXPECT_EQ(one(sql), esperado) << sql;
}

TEST_F(BenefitData, RacesCarryTheirWordFlagsQualitiesAndTraits)
{
    const std::pair<int, const char *> palavras[] = {{1, "Humano"}, {2, "Anão"},  {3, "Elfo"},
                                                    {7, "Halfling"}, {9, "Anão Duergar"}};
    for (auto [id, palavra] : palavras)
        EXPECT_EQ(one("select RACIAL from vracas where ID = " + std::to_string(id)), palavra) << id;
    // The summary moved to the creature's description.
    EXPECT_EQ(one("select substr(DESCRICAO, 1, 5) from monstro where ID = 2"), "Anão:");
    // Dwarf: Constitution +2 and Charisma -2 flagged; elf: Dexterity +2, Constitution -2.
    EXPECT_EQ(one("select coalesce(FOR_MOD,'') || CON_MOD || CAR_MOD from monstro where ID = 2"), "SS");
    EXPECT_EQ(one("select DES_MOD || CON_MOD || coalesce(CAR_MOD,'-') from monstro where ID = 3"), "SS-");
    EXPECT_EQ(one("select COMPLEMENTO from especiais where ID_MON = 2 and NOME = 'Visão no Escuro'"), "18 m");
    // The human's bonus feat is a choice; the dwarf's and elf's traits hold the issue's strings.
    EXPECT_EQ(one("select TIPO from monstro_tal where ID_MON = 1 and ID_TAL = 1664"), "<A><S>");
    const std::pair<const char *, const char *> tracos[] = {
        {"Resistência dos Anões", "<BC>|<BTP>11|<FORT>2|<REF>2|<VON>2|"},
        {"Ódio Racial", "<BC>|<BTP>11|<AC>1|<TPA>ALL|"},
        {"Treinamento Defensivo", "<BC>|<BTP>20|<CA>4|"},
        {"Sentidos Élficos", "<BF>|<BTP>11|<PRC>40[2],42[2],36[2]|"},
        {"Resistência Élfica", "<BC>|<BTP>11|<FORT>2|<REF>2|<VON>2|"},
    };
    for (auto [nome, ben] : tracos)
        EXPECT_EQ(one(std::string("select BENEFICIOS from talento where TALENTO = '") + nome + "' and TP = 'RAC'"),
                  ben)
            << nome;
    EXPECT_EQ(one("select group_concat(t.TALENTO, ',') from monstro_tal m join talento t on t.ID = m.ID_TAL "
                  "where m.ID_MON = 2 order by t.ID"),
              "Resistência dos Anões,Ódio Racial,Treinamento Defensivo,Ligação com Pedras,"
              "Afinidade com Pedra e Metal");
    // No string for what the engine does from the race word.
    EXPECT_EQ(one("select count(*) from talento where TP = 'RAC' and (TALENTO like '%Estabilidade%' or "
                  "TALENTO like '%Deslocamento%')"),
              "0");
}

// The racial skill bonuses of the core races, as the SRD gives them: "BF" always on, "BC"
// switched on where they apply (the dwarf's stonework and stone-or-metal bonuses).
TEST_F(BenefitData, CoreRacesSkillBonusesFollowTheSrd)
{
    const std::map<std::string, std::set<std::string>> srd = {
        {"Humano", {}},
        {"Anão", {"BC 42[2]", "BC 6[2]", "BC 38[2]"}},
        {"Elfo", {"BF 40[2]", "BF 42[2]", "BF 36[2]"}},
        {"Gnomo", {"BF 40[2]", "BF 38[2](Alquimia)"}},
        {"Meio-Elfo", {"BF 40[1]", "BF 42[1]", "BF 36[1]", "BF 25[2]", "BF 37[2]"}},
        {"Meio-Orc", {}},
        {"Halfling", {"BF 28[2]", "BF 44[2]", "BF 32[2]", "BF 40[2]"}},
    };
    for (const auto &[raca, esperado] : srd) {
        std::set<std::string> dados;
        for (const auto &r : rows("select t.BENEFICIOS from raca r join monstro_tal m on m.ID_MON = r.ID_MON "
                                  "join talento t on t.ID = m.ID_TAL where r.RACA = '" + raca +
                                  "' and t.BENEFICIOS like '%<PRC>%'")) {
            const std::string classe = r[0].find("<BF>") != std::string::npos ? "BF" : "BC";
            EXPECT_EQ(valor(r[0], "BTP"), "11") << raca << ": racial bonus";
            for (const std::string &el : split(valor(r[0], "PRC"), ','))
                dados.insert(classe + " " + el);
        }
        EXPECT_EQ(dados, esperado) << raca;
    }
    // No special quality of a core race adds a skill bonus besides its traits.
    EXPECT_EQ(one("select count(*) from especiais e join raca r on r.ID_MON = e.ID_MON where r.ID between 1 and 7 "
                  "and coalesce(e.BENEFICIOS, '') like '%<PRC>%'"),
              "0");
}

TEST_F(BenefitData, TemplatesCarrySkillsFeatsAndSpellResistance)
{
    EXPECT_EQ(one("select BENEFICIOS from modelo where ID = 7"),
              "<BF>|<BTP>11|<PRC>7[8],29[8],40[8],32[8],42[8],45[8],36[8]|");
    EXPECT_EQ(one("select group_concat(ID_TAL, ',') from (select ID_TAL from monstro_tal where ID_MOD = 7 "
                  "and TIPO like '%<A>%' order by ID_TAL)"),
              "184,265,275,339,397");
    // Spell resistance HD + 5 (at most 25) and HD + 10 (at most 35), read by the level.
    struct Rm {
        int modelo, dv, rm;
    };
    const Rm rm[] = {{1, 1, 6},   {2, 3, 8},   {2, 4, 9},   {2, 19, 24}, {2, 20, 25},  {2, 60, 25},
                     {27, 1, 11}, {27, 12, 22}, {28, 24, 34}, {28, 25, 35}, {28, 40, 35}};
    for (auto [m, dv, v] : rm) {
        const std::string d = std::to_string(dv);
        EXPECT_EQ(one("select group_concat(RM) from modelo_dv where ID_MOD = " + std::to_string(m) + " and DV_I <= " +
                      d + " and DV_F >= " + d),
                  std::to_string(v))
            << m << " at " << dv;
    }
    // The split kept the damage reduction of each band.
    EXPECT_EQ(one("select RD || RD_TIPO from modelo_dv where ID_MOD = 2 and DV_I <= 12 and DV_F >= 12"), "10/mágica");
    // Conditional template saves are traits, never fixed template benefits.
    EXPECT_EQ(one("select count(*) from modelo where BENEFICIOS like '%<BC>%'"), "0");
}

}

// Manoeuvres and stances: their benefit strings are written in the same tag language.
TEST_F(BenefitData, ManoeuvreBenefitsReadCleanly)
{
    const Rows r = rows("select MAGIA, BENEFICIOS from magias where FILTRO = 'Manobra' and coalesce(BENEFICIOS, '') <> ''");
    EXPECT_GE(r.size(), 18u);
    for (const auto &m : r)
        EXPECT_EQ(falhas(m[1]), "") << m[0] << ": " << m[1];
}

