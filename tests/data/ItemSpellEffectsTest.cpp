// Checks what items, item abilities, materials and spells carry for the engines: body slots,
// benefit strings and their tags, spell families, saves and damage, the ids the attack and
// armour code read by number, and the class starting kits.

#include "RulesDbFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

// Ids whose effect is applied by the engines themselves, or has nothing a benefit string
// can say (it is played from the description), so an empty string is expected.
struct SemTexto {
    const char *tabela;
    int id;
    const char *porque;
};
const SemTexto kMotor[] = {
    {"item", 435, "monk belt: unarmed level"},
    {"item", 3062, "monk belt: unarmed level"},
    {"item", 1837, "monk belt: unarmed level"},
    {"item", 1170, "rest recovery"},
    {"item", 1611, "unarmed damage"},
    {"item", 3513, "weapon size"},
    {"item", 3476, "wild shape"},
    {"item", 3477, "wild shape"},
    {"item", 2771, "turning"},
    {"item", 1100, "turning"},
    {"item", 1065, "turning"},
    {"item", 1731, "turning"},
    {"item", 2188, "turning"},
    {"item", 1796, "armour accessory"},
    {"item", 1973, "armour accessory"},
    {"item", 506, "enhancement in MAGICO"},
    {"item", 507, "enhancement in MAGICO, flaming in HABILIDADES"},
    {"item", 508, "enhancement in MAGICO"},
    {"item", 509, "enhancement in MAGICO"},
    {"item", 1648, "enhancement in MAGICO"},
    {"item", 1649, "enhancement in MAGICO"},
    {"item", 1776, "enhancement in MAGICO"},
    {"habilidades", 77, "keen: the attack reads ability 77"},
    {"habilidades", 45, "shield kept for two-handed attacks"},
    {"habilidades", 138, "weapon size profile"},
    {"habilidades", 139, "weapon size profile"},
    {"habilidades", 246, "stronger rage"},
    {"habilidades", 247, "stronger rage"},
    {"habilidades", 269, "+2 maximum Dexterity"},
    {"materiais", 2, "check penalty through PRECO"},
    {"materiais", 5, "armour rules through PRECO and by id"},
    {"materiais", 11, "armour speed by id"},
    {"materiais", 24, "exotic weapon by id"},
    {"materiais", 25, "exotic weapon by id"},
    {"materiais", 82, "charge damage by id"},
};
// Played from the description: no bonus of the character changes.
const char *const kDescricao[] = {
    // weapon abilities: Energia Brilhante, Dançarina, Defensora, Rompimento, Toque Fantasma, Foco Ki,
    // Trespassar Poderoso, Retornável, Velocidade, Armazenar Magia, Arremesso, Vorpal, Ferimento,
    // Distância, Teleguiada
    "habilidades:Energia Brilhante", "habilidades:Dançarina", "habilidades:Defensora",
    "habilidades:Rompimento", "habilidades:Toque Fantasma", "habilidades:Foco Ki",
    "habilidades:Trespassar Poderoso", "habilidades:Retornável", "habilidades:Velocidade",
    "habilidades:Armazenar Magia", "habilidades:Arremesso", "habilidades:Vorpal", "habilidades:Ferimento",
    "habilidades:Distância", "habilidades:Teleguiada",
    // armour and shield abilities: chances, spell-likes, energy resistance of a chosen energy, reactions
    "habilidades:Fortificação Leve", "habilidades:Fortificação Moderada", "habilidades:Fortificação Pesada",
    "habilidades:Ilusória", "habilidades:Resistência a Energia Aprimorada", "habilidades:Resistência a Energia Maior",
    "habilidades:Forma Etérea", "habilidades:Controle de Mortos-Vivos", "habilidades:Selvagem",
    "habilidades:Apanhar Flechas", "habilidades:Desviar Flechas", "habilidades:Animado",
    "habilidades:Ataque com Escudo", "habilidades:Ofuscante", "habilidades:Refletor",
    // materials: damage reduction overcome, price only, weight only
    "materiais:Ferro-Frio", "materiais:Couro de Dragão", "materiais:Prata Alquímica",
    "materiais:Revestimento de Ouro"};

class ItemSpellEffects : public RulesDbFixture {
protected:
    static std::string motor(const char *tabela)
    {
        std::string ids = "0";
        if (std::string(tabela) == "item") // metamagic rods: the spell page reads them by id
            for (int id = 1486; id <= 1515; ++id)
                ids += "," + std::to_string(id);
        for (const SemTexto &s : kMotor)
            if (std::string(s.tabela) == tabela)
                ids += "," + std::to_string(s.id);
        return ids;
    }
    static std::string descricao(const std::string &tabela)
    {
        std::string nomes = "''";
        for (const char *d : kDescricao) {
            const std::string t(d);
            if (t.rfind(tabela + ":", 0) == 0)
                nomes += ",'" + t.substr(tabela.size() + 1) + "'";
        }
        return nomes;
    }
};

const char *const kMagicos = "('Anel Mágico','Item Mágico Maravilhoso','Amaldiçoado','Artefato','Bastão Mágico',"
                             "'Cajado Mágico','Arma Mágica')";
const char *const kFamilias = "('Abrigo','Arma','Armadilha','Barreira','Buff','Cancelamento','Cura','Dano','Debuff',"
                              "'Deslocamento','Dominação','Espionagem','Ilusão','Manobra','Mensagem','Metamorfose',"
                              "'Morte','Prisão','Psiônico','Servos','Utilitário')";
const char *const kEspacos = "('Cabeça','Olhos','Pescoço','Ombros','Torso Sobre','Torso','Cintura','Braço','Escudo',"
                             "'Mãos','Dedo','Pés','Off')";

// Every rule the rows must keep, as a count of the rows that break it.
TEST_F(ItemSpellEffects, NoRowBreaksTheDataRules)
{
    const std::string vazio = "coalesce(BENEFICIOS,'') = ''";
    const std::vector<std::pair<std::string, std::string>> casos = {
        {"item without automation", "select count(*) from item where coalesce(AUTOMACAO,'') = ''"},
        {"spell without automation", "select count(*) from magias where coalesce(AUTOMACAO,'') = ''"},
        {"magic item with no string, not manual",
         "select count(*) from item where CLASSIFICACAO in " + std::string(kMagicos) + " and " + vazio +
             " and AUTOMACAO <> 2 and ID not in (" + motor("item") + ")"},
        {"spell family outside the vocabulary",
         "select count(*) from magias where ID_ESC < 20 and coalesce(FILTRO,'') not in " + std::string(kFamilias)},
        {"power not marked psionic", "select count(*) from magias where ID_ESC >= 20 and FILTRO <> 'Psiônico'"},
        {"save outside the dice form's words",
         "select count(*) from magias where coalesce(TESTE,'') not in ('','Fort','Ref','Von')"},
        {"save effect outside the dice form's words",
         "select count(*) from magias where coalesce(EFEITO,'') not in ('','Anula','Reduz','Parcial','Desacredita')"},
        {"save effect without a save",
         "select count(*) from magias where coalesce(TESTE,'') = '' and coalesce(EFEITO,'') <> ''"},
        {"save without its effect",
         "select count(*) from magias where coalesce(TESTE,'') <> '' and coalesce(EFEITO,'') = ''"},
        {"spell string without a target",
         "select count(*) from magias m, (select ID, BENEFICIOS S from magias union all select ID, FRACASSO from magias) s "
         "where s.ID = m.ID and coalesce(m.FILTRO,'') <> 'Manobra' and coalesce(s.S,'') <> '' and s.S <> '.' "
         "and s.S not like '%<ALV>0%' and s.S not like '%<ALV>1%'"},
        {"damage or healing spell without its amount",
         "select count(*) from magias where FILTRO in ('Dano','Cura') and coalesce(DANO_DESC,'') = ''"},
        {"item slot outside the slot words", "select count(*) from item where coalesce(ESPACO,'') not in " +
                                                 std::string(kEspacos)},
        {"armour not worn over the torso",
         "select count(*) from item where CLASSIFICACAO like 'Armadura %' and ESPACO <> 'Torso Sobre'"},
        {"shield not in the shield slot", "select count(*) from item where CLASSIFICACAO = 'Escudo' and ESPACO <> 'Escudo'"},
        {"\",\" in an item string (a purchase turns it into \";\")",
         "select count(*) from item where instr(coalesce(BENEFICIOS,''), ',') > 0"},
        {"ability with no string", "select count(*) from habilidades where " + vazio + " and ID not in (" +
                                       motor("habilidades") + ") and HABILIDADE not in (" + descricao("habilidades") +
                                       ")"},
        {"material with no string", "select count(*) from materiais where " + vazio + " and ID not in (" +
                                        motor("materiais") + ") and NOME not in (" + descricao("materiais") + ")"},
    };
    for (const auto &[regra, sql] : casos)
        EXPECT_EQ(one(sql), "0") << regra;
}

// A carried potion, wand or scroll lists its spell: one "<HSM>" entry whose spell exists.
TEST_F(ItemSpellEffects, ConsumablesNameAnExistingSpell)
{
    std::set<std::string> magias;
    for (auto &r : rows("select ID from magias"))
        magias.insert(r[0]);
    const std::regex entrada(R"(^(<BC>)?<HSM>(\d+)\[1\]\[(\d+)\]\[(\d+)\]\|$)");
    int vistos = 0;
    for (auto &r : rows("select ID, ITEM, coalesce(BENEFICIOS,'') from item where CLASSIFICACAO in "
                        "('Poção Mágica','Varinha','Pergaminho Mágico') and ITEM not like '%*'")) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(r[2], m, entrada)) << r[0] << " " << r[1] << ": " << r[2];
        EXPECT_TRUE(magias.count(m[2])) << r[1] << " names spell " << m[2];
        EXPECT_GT(std::stoi(m[3]), 0) << r[1];
        ++vistos;
    }
    EXPECT_GT(vistos, 900);
    // Potions are drunk, the rest are activated.
    EXPECT_EQ(one("select count(*) from item where CLASSIFICACAO = 'Poção Mágica' and BENEFICIOS like '<BC>%'"), "0");
    EXPECT_EQ(one("select count(*) from item where CLASSIFICACAO in ('Varinha','Pergaminho Mágico') and "
                  "BENEFICIOS not like '<BC>%' and ITEM not like '%*'"),
              "0");
}

TEST_F(ItemSpellEffects, StringsOfTheReferenceItemsAndSpells)
{
    const std::vector<std::vector<std::string>> itens = {
        {"466", "Anel de Proteção +2", "Dedo", "<BF>|<ALV>0|<BTP>7|<CA>2||"},
        {"1476", "Manto da Resistência +3", "Ombros", "<BF>|<ALV>0|<BTP>12|<FORT>3|<REF>3|<VON>3||"},
        {"1441", "Braçadeiras da Armadura +2", "Braço", "<BF>|<ALV>0|<BTP>3|<CA>2||"},
        {"1585", "Tiara do Intelecto +2", "Cabeça", "<BF>|<ALV>0|<BTP>26|<INT>2||"},
        {"1406", "Amuleto de Armadura Natural +1", "Pescoço", "<BF>|<ALV>0|<BTP>4|<CA>1||"},
        {"304", "Poção de Curar Ferimentos Leves", "Off", "<HSM>200[1][1][3]|"},
        {"596", "Varinha de Mísseis Mágicos (NC 3)", "Off", "<BC><HSM>426[1][3][5]|"},
        {"122", "Cota de Malha", "Torso Sobre", ""},
        {"132", "Escudo Pesado de Aço", "Escudo", ""},
        // a worn item's own spell, a book read once, flight while used
        {"460", "Anel da Invisibilidade", "Dedo", "<HSM>388[Sem Limite][3][5]|"},
        {"1589", "Elmo de Compreender Idiomas e Ler Magias", "Cabeça",
         "<HSM>176[Sempre Ativa][4][5]-515[Sempre Ativa][4][5]|"},
        {"1723", "Tomo do Pensamento Claro +3", "Off", "<BC>|<ALV>0|<BTP>22|<INT>3|<PRM>3||"},
        {"1743", "Asas de Voo", "Ombros", "<BC>|<ALV>0|<MOV>4[18]||"},
    };
    for (const auto &c : itens)
        EXPECT_EQ(rows("select ID, ITEM, ESPACO, coalesce(BENEFICIOS,'') from item where ID = " + c[0]),
                  Rows{c})
            << c[1];

    const std::vector<std::vector<std::string>> magias = {
        {"144", "Força do Touro", "Buff", "Von", "Anula", "<BC>|<BTP>26|<FOR>4|<ALV>1|", ""},
        {"136", "Bênção", "Buff", "", "", "<BC>|<BTP>9|<AC>1|<TPA>ALL|<ALV>1|@<BC>|<BTP>9|<AÇA>28[1]|", ""},
        {"568", "Escudo Arcano", "Buff", "", "", "<BC>|<BTP>19|<CA>4|<ALV>0|", ""},
        {"410", "Armadura Arcana", "Buff", "Von", "Anula", "<BC>|<BTP>3|<CA>4|<ALV>1|", ""},
        {"355", "Imobilizar Pessoa", "Debuff", "Von", "Anula", ".", "<BC>|<STS>142|<ALV>1|"},
        {"303", "Voo", "Deslocamento", "Von", "Anula", "<BC>|<MOV>4[18]|<ALV>1|", ""},
        {"409", "Canção de Ninar", "Debuff", "Von", "Anula", ".", "<BC>|<PRC>40[-5];36[-5]|<ALV>1|"},
        // powers keep their family; a passed save halves the pain
        {"858", "Armadura Inercial", "Psiônico", "", "", "<BC>|<BTP>3|<CA>4|<ALV>0|", ""},
        {"860", "Infligir Dor", "Psiônico", "Von", "Parcial", "<BC>|<AC>-2|<TPA>ALL|<ALV>1|@<BC>|<PRCATR>ALL[-2]|",
         "<BC>|<AC>-4|<TPA>ALL|<ALV>1|@<BC>|<PRCATR>ALL[-4]|"},
        // damage for everyone, and a failed save stuns for a round
        {"590", "Explosão Sonora", "Dano", "Fort", "Parcial", ".", "<BC>|<STS>130|<ALV>1|<DUR>1|"},
        // the caster's own flame: a touch attack of 1d6 + caster level (the panel's "$", at most 5)
        {"495", "Produzir Chamas", "Arma", "", "",
         "<BC>|<DAN>Chamas(1d6)|<AC>0|<DN>$|<FOR>|BBA|[TQ]|<LST>Ataque Desarmado|<ALV>0|", ""},
    };
    for (const auto &c : magias)
        EXPECT_EQ(rows("select ID, MAGIA, FILTRO, TESTE, EFEITO, coalesce(BENEFICIOS,''), coalesce(FRACASSO,'') "
                       "from magias where ID = " +
                       c[0]),
                  Rows{c})
            << c[1];

    // Damage and healing by caster level, in the dice form's terms.
    EXPECT_EQ(rows("select FILTRO, TESTE, EFEITO, DANO_DESC, DANO_NUM, DANO_NIV, DANO_MAX from magias where MAGIA = "
                   "'Bola de Fogo'"),
              (Rows{{"Dano", "Ref", "Reduz", "$d6 de dano de fogo", "1", "1", "10"}}));
    EXPECT_EQ(rows("select DANO_NUM, DANO_NIV, DANO_MAX, AUTOMACAO from magias where ID = 495"),
              (Rows{{"1", "1", "5", "0"}}));
    EXPECT_EQ(rows("select CLASSIFICACAO from item where ITEM = 'Ataque Desarmado' order by ID limit 1"), (Rows{{"Arma"}}));
    EXPECT_EQ(rows("select FILTRO, DANO_DESC, DANO_NUM, DANO_NIV, DANO_MAX from magias where ID = 200"),
              (Rows{{"Cura", "1d8+$", "1", "1", "5"}}));
}

// Every tag of an item, spell, material or ability string is one the engines know, and
// every id a tag names exists.
TEST_F(ItemSpellEffects, StringsUseKnownTagsAndExistingIds)
{
    const std::set<std::string> conhecidas = {
        // class markers and targets
        "BC", "BF", "BFC", "ALV", "TPA", "STS", "STO", "ROD",
        // an effect's own rounds, whatever the spell's duration; a weapon spell's weapon
        "DUR", "LST",
        // the interpreter's tags
        "BTP", "MAG", "PRC", "PRCATR", "TT", "AÇA", "FOR", "DES", "CON", "INT", "SAB", "CAR", "PRM", "FORT", "REF",
        "VON", "INI", "CA", "AC", "DN", "CSD", "MMC", "MDC", "ACD", "RM", "RD", "PV", "RCA", "NC", "CD", "ELE", "MOV",
        "VTP", "TAL", "DTM", "ATM", "DAN", "AES", "CDA",
        // custom item code, special qualities
        "TAM", "CMAT", "CHAB", "HSM", "MET", "ESP",
        // material sections
        "ARM", "ARD", "ARDL", "ARDM", "ARDP"};
    auto ids = [&](const std::string &tabela) {
        std::set<std::string> s;
        for (auto &r : rows("select ID from " + tabela))
            s.insert(r[0]);
        return s;
    };
    const std::set<std::string> magias = ids("magias"), acoes = ids("acoes"), habilidades = ids("habilidades"),
                                bonus = ids("bonus"), pericias = ids("pericias"), materiais = ids("materiais");
    const std::regex tag("<([A-ZÇ]+)>");
    auto valor = [](const std::string &s, const std::string &t) {
        const auto i = s.find("<" + t + ">");
        const auto a = i + t.size() + 2;
        return s.substr(a, s.find('|', a) - a);
    };
    auto numeros = [](const std::string &v) {
        std::vector<std::string> out;
        const std::regex n(R"((^|[-;,])(\d+))");
        for (std::sregex_iterator it(v.begin(), v.end(), n), fim; it != fim; ++it)
            out.push_back((*it)[2]);
        return out;
    };
    int lidos = 0;
    for (const char *q : {"select 'item ' || ID, BENEFICIOS from item", "select 'magia ' || ID, BENEFICIOS from magias",
                          "select 'magia ' || ID, FRACASSO from magias",
                          "select 'material ' || ID, BENEFICIOS from materiais",
                          "select 'habilidade ' || ID, BENEFICIOS from habilidades"}) {
        for (auto &r : rows(std::string(q))) {
            const std::string &s = r[1];
            if (s.empty() || s == ".")
                continue;
            ++lidos;
            for (std::sregex_iterator it(s.begin(), s.end(), tag), fim; it != fim; ++it)
                EXPECT_TRUE(conhecidas.count((*it)[1])) << r[0] << ": <" << (*it)[1] << "> in " << s;
            // Each statement on its own: ids are read from a statement's first tag.
            std::string resto = s;
            for (std::size_t p; !resto.empty(); resto = p == std::string::npos ? "" : resto.substr(p + 1)) {
                p = resto.find_first_of("@,;");
                const std::string st = resto.substr(0, p);
                auto confere = [&](const char *t, const std::set<std::string> &existe, bool lista) {
                    if (st.find(std::string("<") + t + ">") == std::string::npos)
                        return;
                    const std::string v = valor(st, t);
                    for (const std::string &id : lista ? numeros(v) : std::vector<std::string>{v.substr(0, v.find('['))})
                        EXPECT_TRUE(existe.count(id)) << r[0] << ": <" << t << "> " << id << " in " << s;
                };
                confere("HSM", magias, true);
                confere("STS", acoes, false);
                confere("STO", acoes, false);
                confere("AÇA", acoes, false);
                confere("CHAB", habilidades, true);
                confere("CMAT", materiais, false);
                confere("BTP", bonus, false);
                confere("PRC", pericias, false);
            }
        }
    }
    EXPECT_GT(lidos, 1000);
}

// The attack, armour and shield code test these ability and material ids by number.
TEST_F(ItemSpellEffects, AbilityAndMaterialIdsHoldWhatTheEnginesExpect)
{
    const std::vector<std::vector<std::string>> habilidades = {
        {"77", "Afiada", "Arma CC"},
        {"14", "Fortificação Moderada", "Escudo"},
        {"246", "Enfurecida", "Arma CC"},
        {"247", "Furiosa", "Armadura"},
        {"269", "Flexível", "Armadura"},
    };
    for (const auto &c : habilidades)
        EXPECT_EQ(rows("select ID, HABILIDADE, TIPO from habilidades where ID = " + c[0]), Rows{c});
    // A flaming burst weapon adds fire on every hit and more on a critical one.
    EXPECT_EQ(one("select BENEFICIOS from habilidades where HABILIDADE = 'Explosão Flamejante' and TIPO = 'Arma CC'"),
              "<BC>|<DAN>1d6|<ELE>fogo|,<BC>Decisivo|<DAN>1d10|<ELE>fogo|");
    EXPECT_EQ(one("select BENEFICIOS from habilidades where HABILIDADE = 'Sombra'"), "<BF>|<BTP>6|<PRC>29[5]|");
    // Energy resistance is the special quality the gathering reads; the list end comes from it.
    EXPECT_EQ(one("select BENEFICIOS from habilidades where HABILIDADE = 'Resistência a Fogo'"),
              "<BF>|<ESP>Resistência a fogo[10]|");

    EXPECT_EQ(rows("select ID, instr(EQUIPAMENTO, 'ARM') > 0, ID_FON from materiais where ID in (24, 25) order by ID"),
              (Rows{{"24", "1", "3"}, {"25", "1", "3"}}));
    // The armour engine reads mithral's failure, penalty and Dexterity parts from PRECO.
    const std::string mitral = one("select PRECO from materiais where ID = 5");
    for (const char *parte : {"|FA10|", "|PA3|", "|MD02|"})
        EXPECT_NE(mitral.find(parte), std::string::npos) << parte << " in " << mitral;
    // Catalogue magic weapons keep their enhancement in MAGICO and their abilities in HABILIDADES.
    EXPECT_EQ(rows("select MAGICO, HABILIDADES, coalesce(BENEFICIOS,'') from item where ID = 507"),
              (Rows{{"1", "8", ""}}));
    EXPECT_EQ(rows("select MAGICO, MATERIAL from item where ID = 1359"), (Rows{{"2", "82"}}));
    // Adamantine armour reduces damage by its weight class.
    EXPECT_EQ(one("select BENEFICIOS from materiais where ID = 1"), "<ARDL><RD>1/-|;<ARDM><RD>2/-|;<ARDP><RD>3/-|;");
}

// Each class with starting gold has a kit of existing catalogue items priced, with the most
// spare money it rolls, within the average of that gold.
TEST_F(ItemSpellEffects, StartingKitsFitTheClassGold)
{
    std::map<std::string, double> valor;
    for (auto &r : rows("select ID, coalesce(VALOR, 0) from item"))
        valor[r[0]] = std::stod(r[1]);
    const std::regex po(R"(<PO>(\d+)\|(\d+)</PO>)"), pok(R"(<POK>(\d+)\|(\d+)</POK>)"), itm(R"(<ITM>([^<]*)</ITM>)");
    const std::regex entrada(R"(^(\d+)(\[(\d+)\])?$)");
    int kits = 0;
    for (auto &r : rows("select CLASSE, INICIAL from classe where INICIAL like '%<PO>%'")) {
        std::smatch mPo, mPok, mItm;
        ASSERT_TRUE(std::regex_search(r[1], mPo, po)) << r[0];
        ASSERT_TRUE(std::regex_search(r[1], mPok, pok)) << r[0] << ": no spare money";
        ASSERT_TRUE(std::regex_search(r[1], mItm, itm)) << r[0] << ": no kit";
        const double media = (std::stod(mPo[1]) + std::stod(mPo[2])) / 2;
        EXPECT_LE(std::stoi(mPok[1]), std::stoi(mPok[2])) << r[0];
        double total = std::stod(mPok[2]);
        int pecas = 0;
        std::string lista = mItm[1];
        for (std::size_t p; !lista.empty(); lista = p == std::string::npos ? "" : lista.substr(p + 1)) {
            p = lista.find(',');
            const std::string e = lista.substr(0, p);
            std::smatch m;
            ASSERT_TRUE(std::regex_match(e, m, entrada)) << r[0] << ": " << e;
            ASSERT_TRUE(valor.count(m[1])) << r[0] << ": item " << m[1];
            total += valor[m[1]] * (m[3].matched ? std::stoi(m[3]) : 1);
            ++pecas;
        }
        EXPECT_LE(total, media) << r[0];
        EXPECT_GE(pecas, 3) << r[0];
        ++kits;
    }
    EXPECT_GE(kits, 11);
}

}

// A spell whose text prices its casting in XP carries the cost, the least of a table's
// included; a blast of several energies names each amount it deals.
TEST_F(ItemSpellEffects, XpCostsAndEveryEnergyOfABlast)
{
    EXPECT_EQ(one("select group_concat(ID) from magias where coalesce(COMP_XP, 0) = 0 "
                  "and DESCRICAO glob '*[0-9] XP*'"),
              "");
    EXPECT_EQ(rows("select MAGIA, COMP_XP from magias where ID in (37, 468, 857) order by ID"),
              (Rows{{"Ruína Maior", "2000"}, {"Permanência", "500"}, {"Encarnar", "500"}}));
    EXPECT_EQ(one("select DANO_DESC from magias where MAGIA = 'Bola Infernal'"),
              "10d6 de dano de ácido, 10d6 de fogo, 10d6 de eletricidade e 10d6 de sônico");
    // The madness domain's rage is its own spell (touch, +4 Strength and Constitution), the
    // bard's and sorcerer's the spell chapters' one.
    EXPECT_EQ(rows("select m.MAGIA, m.ALCANCE from magias_cla c join magias m on m.ID = c.ID_MAG join dominio d "
                   "on d.ID = c.ID_DOM where d.DOMINIO = 'Loucura' and c.NIVEL = 3"),
              (Rows{{"Fúria (Loucura)", "Toque"}}));
    EXPECT_EQ(one("select group_concat(distinct m.MAGIA) from magias_cla c join magias m on m.ID = c.ID_MAG "
                  "where c.ID_CLA = 2 and m.MAGIA like 'Fúria%' and c.NIVEL = 2"),
              "Fúria");
    // The energies a damaging spell's descriptors name all appear in its damage text.
    EXPECT_EQ(one("select group_concat(MAGIA) from magias where ID < 1000 and DANO_DESC like '%de dano de %' "
                  "and ELEMENTO_TIPO like '%Ácido%' and ELEMENTO_TIPO like '%Fogo%' and DANO_DESC not like '%fogo%'"),
              "");
}

TEST_F(ItemSpellEffects, SpellAmountsThatGrowWithTheCasterLevelFollowTheOpenRules)
{
    // Description, fixed part, dice per step, levels per step, cap: what the spell page and
    // the cast read (fixed part + dice × level / step, cut to a whole number, capped).
    const struct {
        const char *id, *desc, *fixo, *num, *niv, *max;
    } casos[] = {
        {"426", "$d4+$ de dano de energia ($ mísseis de 1d4+1)", "0,5", "1", "2", "5"}, // 1 + 1 per 2 past 1st
        {"545", "4d6 de dano de fogo por raio ($ raios)", "0,25", "1", "4", "3"},      // 1 + 1 per 4 past 3rd
        {"603", "1d8+$ de dano de energia", "", "1", "3", "5"},
        {"512", "1d6+$ de dano de For", "", "1", "2", "5"},
        {"550", "$d8 de dano", "", "1", "2", "5"},
        {"244", "$d6 de dano", "", "2", "1", "40"},
        {"574", "5d6 de dano de sônico", "", "", "", ""},
        {"296", "$d6 de dano de fogo", "", "1", "1", "10"},
        {"676", "$d6 de dano", "", "1", "2", "10"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(rows(std::string("select DANO_DESC, DANO_FIXO, DANO_NUM, DANO_NIV, DANO_MAX from magias where ID = ") +
                       c.id),
                  (Rows{{c.desc, c.fixo, c.num, c.niv, c.max}}))
            << c.id;
}

TEST_F(ItemSpellEffects, TheClericTakesHerDomainsAtFirstLevelAndEachDomainHasItsSpells)
{
    // The engine opens the domain choice for a class whose record names its domains; the
    // spontaneous casters keep their own mark.
    EXPECT_EQ(rows("select ID from classe where OUTROS = 'Domínios'"), (Rows{{"3"}}));
    EXPECT_EQ(one("select count(*) from classe where OUTROS = 'Não Prepara'"), "4");
    // The domains a cleric of the evening story picks give a power the engine applies and
    // one spell of each circle 1 to 9.
    for (const char *nome : {"Bem", "Cura", "Sol", "Guerra", "Proteção", "Ordem"}) {
        EXPECT_EQ(one(std::string("select count(*) from dominio where coalesce(BENEFICIOS, '') <> '' and DOMINIO = '") +
                      nome + "'"),
                  "1")
            << nome;
        EXPECT_EQ(one(std::string("select count(distinct NIVEL) from magias_cla m join dominio d on d.ID = m.ID_DOM "
                                  "where m.NIVEL between 1 and 9 and d.DOMINIO = '") +
                      nome + "'"),
                  "9")
            << nome;
    }
}
