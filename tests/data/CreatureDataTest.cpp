// Checks the creature rows of dd.dll that the tracker's roster, the stat-block builder and
// the bestiary read: organisation texts through the roster's own parser, class levels,
// base speeds, template saves, challenge steps per type, nicknames and save effects.

#include "RulesDbFixture.h"

#include "MontaTipo.h"
#include "NomesCriatura.h"
#include "Organizacao.h"

#include <gtest/gtest.h>

#include <QString>

#include <array>
#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

class CreatureData : public RulesDbFixture {
protected:
    static QString qs(const std::string &s) { return QString::fromStdString(s); }
    // The stat blocks' figures the importer writes: name, Fortitude, Reflexes, Will, modes.
    static Rows figurasSrd()
    {
        Rows out;
        std::ifstream in(TAVRO_SOURCE_DIR "/tests/data/criaturas-srd.tsv");
        EXPECT_TRUE(in) << "criaturas-srd.tsv";
        for (std::string linha; std::getline(in, linha);) {
            if (linha.empty() || linha[0] == '#')
                continue;
            std::vector<std::string> c;
            std::stringstream ss(linha);
            for (std::string campo; std::getline(ss, campo, '\t');)
                c.push_back(campo);
            c.resize(5);
            out.push_back(std::move(c));
        }
        return out;
    }
    static std::string literal(const std::string &s)
    {
        std::string out = "'";
        for (char ch : s)
            out += ch == '\'' ? std::string("''") : std::string(1, ch);
        return out + "'";
    }
    static bool exists(const std::string &table, qint64 id)
    {
        return one("select count(*) from " + table + " where ID = " + std::to_string(id)) == "1";
    }
};

// Every organisation reads without a default, points at rows that exist, and each entry's
// name is found first at its own entry (the roster takes the first occurrence).
TEST_F(CreatureData, EveryOrganisationReadsCleanly)
{
    const Rows all = rows("select ID, MONSTRO, ORG from monstro where coalesce(ORG, '') <> '' order by ID");
    ASSERT_GT(all.size(), 680u);
    int bad = 0;
    for (const auto &r : all) {
        const QString org = qs(r[2]);
        const QStringList nomes = Organizacao::Nomes(org);
        const QStringList entradas = org.split(QLatin1Char(';'));
        ASSERT_EQ(nomes.size(), entradas.size()) << r[0] << " " << r[2];
        qsizetype inicio = 0;
        for (int i = 0; i < nomes.size(); ++i) {
            const QString &nome = nomes[i];
            const std::string onde = r[0] + " " + r[1] + " [" + nome.toStdString() + "]: " + r[2];
            // The editor lists the text before "(": the same names, none twice, none empty.
            EXPECT_EQ(entradas[i].left(entradas[i].indexOf(QLatin1Char('('))).trimmed(), nome) << onde;
            EXPECT_EQ(nomes.count(nome), 1) << onde;
            EXPECT_EQ(org.indexOf(nome), inicio + (entradas[i].size() - entradas[i].trimmed().size()))
                << "name found before its entry: " << onde;
            inicio += entradas[i].size() + 1;

            const auto plano = Organizacao::Interpreta(org, nome);
            EXPECT_TRUE(plano.achada) << onde;
            EXPECT_TRUE(plano.avisos.isEmpty()) << onde << " -> " << plano.avisos.join(QLatin1String("; ")).toStdString();
            if (plano.idClasse) {
                EXPECT_TRUE(exists("classe", plano.idClasse)) << onde;
            }
            for (const auto &m : plano.membros) {
                if (m.classe == Organizacao::TMembro::Classe::Id) {
                    EXPECT_TRUE(exists("classe", m.idClasse)) << onde;
                }
                if (m.criatura) {
                    EXPECT_TRUE(exists("monstro", *m.criatura)) << onde;
                }
                if (m.nivel) {
                    EXPECT_GE(m.nivel->min, 1) << onde;
                }
            }
            bad += plano.avisos.size();
        }
    }
    EXPECT_EQ(bad, 0);
}

// Only the playable-race bodies (no hit dice of their own) go without an organisation.
TEST_F(CreatureData, OnlyRaceBodiesLackAnOrganisation)
{
    EXPECT_EQ(one("select group_concat(ID) from monstro where ID < 10000 and coalesce(ORG, '') = '' "
                  "and not (coalesce(QTD_DV, 0) = 0 and coalesce(RACIAL, '') <> '')"),
              "");
    EXPECT_EQ(one("select group_concat(ID) from monstro where coalesce(ORG, '') <> '' "
                  "and coalesce(ORGANIZACAO, '') = ''"),
              "");
}

// Every catalogue creature has an alignment to show: the SRD's animals and vermin are always
// neutral, the playable races take their SRD entry, and a race without one may be of any.
TEST_F(CreatureData, EveryCreatureHasAnAlignment)
{
    EXPECT_EQ(one("select group_concat(ID) from monstro where ID < 10000 and coalesce(TENDENCIA1, '') = '' "
                  "and coalesce(TENDENCIA2, '') = ''"),
              "");
    EXPECT_EQ(one("select count(*) from monstro where ID < 10000 and TIPO in ('Animal', 'Inseto') and not "
                  "(TENDENCIAF = 'Sempre' and TENDENCIA1 = 'Neutro' and TENDENCIA2 = 'Neutro')"),
              "0");
    const struct {
        const char *raca, *tendencia;
    } racas[] = {{"Anão", "Frequentemente Leal Bom"}, {"Elfo", "Geralmente Caótico Bom"}, {"Gnomo", "Geralmente Neutro Bom"},
                 {"Halfling", "Geralmente Neutro Neutro"}, {"Duergar", "Frequentemente Leal Mau"},
                 {"Humano", " Qualquer Qualquer"}, {"Meio-Orc", " Qualquer Qualquer"}};
    for (const auto &r : racas)
        EXPECT_EQ(one(std::string("select coalesce(TENDENCIAF, '') || ' ' || TENDENCIA1 || ' ' || TENDENCIA2 from monstro "
                                  "where ID < 10000 and MONSTRO = '") + r.raca + "'"),
                  r.tendencia)
            << r.raca;
}

// Advancement as the SRD's lines give it: the dice at the creature's own size, then the first
// range of a larger size, which the builder grows it into ("3 HD (Medium); 4-6 HD (Large)").
TEST_F(CreatureData, AdvancementLinesKeepTheirSizes)
{
    const struct {
        const char *criatura, *progressao;
    } casos[] = {{"Lobo", "3 3 4 6 Grande"}, {"Águia", "  2 3 Médio"}, {"Urso-Coruja", "6 8 9 15 Enorme"},
                 {"Worg", "5 6 7 12 Grande"}, {"Lobo Atroz", "7 18   "}};
    for (const auto &c : casos)
        EXPECT_EQ(one(std::string("select coalesce(PROG1_DE, '') || ' ' || coalesce(PROG1_A, '') || ' ' || "
                                  "coalesce(PROG2_DE, '') || ' ' || coalesce(PROG2_A, '') || ' ' || coalesce(PROG2_TM, '') "
                                  "from monstro where ID < 10000 and MONSTRO = '") + c.criatura + "'"),
                  c.progressao)
            << c.criatura;
}

// The goblin tribe, rolled with a seeded die: goblins, sergeants by share, lieutenants,
// a leader, worgs and dire wolves, each in its range.
TEST_F(CreatureData, GoblinTribeExpands)
{
    const QString org = qs(one("select ORG from monstro where ID = 327"));
    EXPECT_EQ(Organizacao::Nomes(org),
              (QStringList{QStringLiteral("Gangue"), QStringLiteral("Bando"), QStringLiteral("Bando de Guerra"),
                           QStringLiteral("Tribo")}));
    const auto plano = Organizacao::Interpreta(org, QStringLiteral("Tribo"));
    ASSERT_TRUE(plano.achada);
    ASSERT_EQ(plano.membros.size(), 5);
    std::mt19937 gen(327);
    const auto dado = [&](int faces) { return std::uniform_int_distribution<int>(1, faces)(gen); };
    for (int vez = 0; vez < 50; ++vez) {
        const int cabeca = Organizacao::Rola(plano.cabeca, dado);
        ASSERT_GE(cabeca, 40);
        ASSERT_LE(cabeca, 400);
        struct Esperado {
            const char *nome;
            int classe;
            std::optional<qint64> criatura;
            int nivelMin, nivelMax, min, max;
        };
        const int sarg = int(std::nearbyint(cabeca / 20.0));
        const std::vector<Esperado> esperados = {
            {"Sargento", 18, std::nullopt, 3, 3, sarg, sarg},
            {"Tenente", 18, std::nullopt, 4, 5, 1, 2},
            {"Líder", 18, std::nullopt, 6, 8, 1, 1},
            {"", 0, 575, 0, 0, 10, 24},
            {"", 0, 17, 0, 0, 2, 4}};
        for (int i = 0; i < 5; ++i) {
            const auto &m = plano.membros[i];
            const auto &e = esperados[size_t(i)];
            EXPECT_EQ(m.nome, QString::fromUtf8(e.nome)) << i;
            const int n = Organizacao::Contagem(m.contagem, cabeca, dado);
            EXPECT_GE(n, e.min) << i;
            EXPECT_LE(n, e.max) << i;
            EXPECT_EQ(m.criatura, e.criatura) << i;
            if (e.classe) {
                EXPECT_EQ(m.classe, Organizacao::TMembro::Classe::Id) << i;
                EXPECT_EQ(m.idClasse, e.classe) << i;
                ASSERT_TRUE(m.nivel.has_value()) << i;
                const int lv = Organizacao::Rola(*m.nivel, dado);
                EXPECT_GE(lv, e.nivelMin) << i;
                EXPECT_LE(lv, e.nivelMax) << i;
            } else {
                EXPECT_EQ(m.classe, Organizacao::TMembro::Classe::Nenhuma) << i;
            }
        }
    }
}

// Racial classes belong to playable-race bodies, whose own dice are those levels; a creature
// named after its class levels carries that class, and its own hit dice without them (a
// lycanthrope: its humanoid's levels and its animal's dice; the hill giant wereboar: the
// giant's dice as the giant's racial class beside the dire boar's). Land speeds are the base ones,
// not the speed in armour (a barbarian's fast movement comes from its class).
TEST_F(CreatureData, ClassLevelsAndBaseSpeeds)
{
    EXPECT_EQ(one("select group_concat(m.ID) from monstro m where m.ID_CLA between 64 and 78 "
                  "and coalesce(m.QTD_DV, 0) = coalesce(m.NIV_CLA, 0) "
                  "and not exists (select 1 from raca r where r.ID_MON = m.ID and r.ID_CLA = m.ID_CLA)"),
              "");
    EXPECT_EQ(one("select count(*) from monstro where NIV_CLA is not null and ID_CLA is null"), "0");
    // id, ID_CLA, NIV_CLA, QTD_DV, DESL_TERRA
    const Rows casos = {{"449", "", "", "4", "12"},   // ogre
                        {"450", "1", "4", "4", "12"}, // ogre barbarian 4
                        {"327", "18", "1", "0", "9"}, // goblin warrior 1
                        {"318", "40", "8", "14", "12"},
                        {"362", "8", "10", "8", ""},
                        {"437", "3", "10", "8", "6"},
                        {"17", "", "", "6", "15"},
                        {"410", "18", "1", "2", ""},  // werewolf: warrior 1 and the wolf's 2 dice
                        {"413", "6", "10", "6", ""},  // werewolf lord: fighter 10 and the dire wolf's 6
                        {"8822", "74", "4", "4", ""},
                        {"416", "72", "12", "7", "12"}}; // hill giant wereboar: the giant's 12 and the dire boar's 7
    for (const auto &c : casos) {
        const auto r = rows("select coalesce(ID_CLA, ''), coalesce(NIV_CLA, ''), QTD_DV, DESL_TERRA from monstro where ID = " + c[0]);
        ASSERT_EQ(r.size(), 1u) << c[0];
        EXPECT_EQ(r[0][0], c[1]) << c[0];
        EXPECT_EQ(r[0][1], c[2]) << c[0];
        EXPECT_EQ(r[0][2], c[3]) << c[0];
        if (!c[4].empty()) {
            EXPECT_EQ(r[0][3], c[4]) << c[0];
        }
    }
}

// Zombies and skeletons have only the undead's good Will; each type has its hit dice per
// step of challenge.
TEST_F(CreatureData, TemplateSavesAndChallengeSteps)
{
    for (const std::string id : {"8", "9"})
        EXPECT_EQ(rows("select FORTITUDE, REFLEXOS, VONTADE from modelo where ID = " + id),
                  (Rows{{"6", "6", "12"}}))
            << id;
    EXPECT_EQ(one("select count(*) from tipo where ND_DV > 0"), "15");
    const Rows passos = {{"Animal", "3"}, {"Dragão", "2"}, {"Extra-Planar", "2"},
                         {"Humanoide Monstruoso", "3"}, {"Morto-Vivo", "4"}, {"Gigante", "4"}};
    for (const auto &p : passos)
        EXPECT_EQ(one("select ND_DV from tipo where NOME = '" + p[0] + "'"), p[1]) << p[0];
}

// The name panel's draws, as it writes them: for every nationality a given name of each sex
// and a surname; a nickname for either sex.
TEST_F(CreatureData, NamePanelDrawsForEveryNationality)
{
    // Every nationality the panel offers, as the panel lists it.
    std::vector<std::string> nacionalidades;
    for (const QString &n : Bestiario::NacionalidadesDosNomes())
        if (!n.isEmpty())
            nacionalidades.push_back(n.toStdString());
    ASSERT_EQ(nacionalidades.size(), 64u);
    for (const auto &n : nacionalidades) {
        const std::string base = "select count(*) from nomes where RACIAL = 'Humano' and NACIONALIDADE = '" + n + "'";
        EXPECT_GE(std::stoi(one(base + " and TP = 'N' and SEXO = 'F'")), 6) << n;
        EXPECT_GE(std::stoi(one(base + " and TP = 'N' and SEXO = 'M'")), 6) << n;
        EXPECT_GE(std::stoi(one(base + " and TP = 'S'")), 3) << n;
    }
    EXPECT_EQ(one("select count(*) from nomes where TP = 'N' and coalesce(SEXO, '') not in ('F', 'M')"), "0");
    EXPECT_EQ(one("select group_concat(distinct NACIONALIDADE) from nomes where NACIONALIDADE is not null "
                  "and NACIONALIDADE not in ('" + [&] {
                      std::string s;
                      for (const auto &n : nacionalidades)
                          s += (s.empty() ? "" : "','") + n;
                      return s;
                  }() + "')"),
              "");
    for (const std::string sexo : {"M", "F"})
        EXPECT_GE(std::stoi(one("select count(*) from nomes where TP = 'A' and SEXO <> '" + sexo + "'")), 30) << sexo;
}

// The five lycanthropes are listed by their subtype; save effects are words the dice form
// selects.
TEST_F(CreatureData, LycanthropesAndSaveEffects)
{
    EXPECT_EQ(one("select group_concat(ID) from (select ID from modelo where SUBTIPO like '%Licantropo%' order by ID)"),
              "64,65,66,67,68");
    EXPECT_EQ(one("select group_concat(distinct EFEITO) from especiais "
                  "where coalesce(EFEITO, '') not in ('', 'Anula', 'Reduz', 'Parcial', 'Desacredita')"),
              "");
}

}

// Every shape the shapes page and the transformations name has its row, with the method
// word the stat block reads and, for the rows of our own rules, a granting feat or spell.
TEST_F(CreatureData, EveryNamedShapeHasItsRow)
{
    const Rows casos = {
        {"Abreviar Forma", "Transformação", ""}, {"Agigantar", "Transformação", ""},
        {"Alterar-se", "Forma", "Alterar-se"}, {"Alterar Forma (Irda)", "Forma", "Alterar Forma (Irda)"},
        {"Hengeyokai", "Forma", "Alterar Forma"}, {"Forma de Urso", "Forma", "Forma de Urso"},
        {"Forma Selvagem", "Forma", "Forma Selvagem"},
        {"Forma Selvagem Aprimorada", "Forma", "Forma Selvagem Aprimorada"},
        {"Forma de Dragão", "Forma", "Forma de Dragão"}, {"Metamorfose", "Forma", "Alterar Forma"},
        {"Metamorfosear Objetos", "Forma", "Alterar Forma"}, {"Alterar Forma", "Forma", "Alterar Forma"},
        {"Forma Animal", "Forma", "Forma Animal"}, {"Licantropo", "Forma", "Licantropia"},
        {"Forma Predileta", "Forma", "Forma Predileta"},
        {"Metamorfose Dracônica", "Forma", "Metamorfose Dracônica"},
        {"Forma das Profundezas", "Forma", "Forma das Profundezas"},
        {"Metamorfose Tórrida", "Forma", "Metamorfose Torrida"}};
    for (const auto &c : casos) {
        const auto r = rows("select GUIA, coalesce(METODO, '') from forma where NOME = '" + c[0] + "'");
        ASSERT_EQ(r.size(), 1u) << c[0];
        EXPECT_EQ(r[0][0], c[1]) << c[0];
        if (c[1] == "Forma") {
            EXPECT_EQ(r[0][1], c[2]) << c[0];
        }
    }
    EXPECT_EQ(one("select group_concat(NOME) from forma where ID_FON = 3 and GUIA = 'Forma' "
                  "and NOME in ('Forma Predileta','Metamorfose Dracônica','Forma das Profundezas','Metamorfose Tórrida') "
                  "and ID_TAL is null and ID_MAG is null"),
              "");
    EXPECT_EQ(one("select count(*) from forma where NOME in ('Alterar Forma','Forma Animal') and ID_MAG is null"), "0");
    // The shapes page's query for a character without a template.
    EXPECT_EQ(one("select group_concat(ID) from (select ID from modelo where SUBTIPO Like ('%Licantropo%') order by MODELO)"),
              "65,68,66,67,64");
}

// Every creature with spell-like abilities has its rows, each of one owner and a spell of the
// catalogue. The creatures still without rows are listed: the two epic creatures whose
// abilities the open rules' race files do not list.
TEST_F(CreatureData, SpellLikeAbilitiesHaveTheirRows)
{
    EXPECT_EQ(one("select group_concat(ID_MON) from (select distinct e.ID_MON from especiais e "
                  "where e.NOME like 'Habilidades Similares %' "
                  "and e.ID_MON is not null and e.ID_MON not in (select ID_MON from hsm where ID_MON is not null) "
                  "order by 1)"),
              "648,678");
    EXPECT_EQ(one("select count(*) from hsm where ID_MAG is null or ID_MAG not in (select ID from magias)"), "0");
    EXPECT_EQ(one("select count(*) from hsm where (ID_MON is not null) + (ID_MOD is not null) "
                  "+ (ID_TAL is not null) + (ID_ITM is not null) <> 1"),
              "0");
    EXPECT_EQ(one("select count(*) from hsm where QTD_DIA not in ('à vontade', 'sempre ativa') "
                  "and QTD_DIA not glob '[0-9]*/dia' and QTD_DIA not glob '[0-9]*/hora'"),
              "0");
    // The two templates: one band per ability, open upwards, each with its spell.
    EXPECT_EQ(one("select count(*) from modelo_dv where ID_MOD in (27, 28) and ID_HSM is not null"), "25");
    EXPECT_EQ(one("select count(*) from modelo_dv where ID_HSM is not null and ID_HSM not in (select ID from magias)"),
              "0");
}

// The bestiary's group filter compares RACIAL with the editor's fixed list of groups.
TEST_F(CreatureData, CreatureGroupsAreTheEditorsWords)
{
    const std::string grupos =
        "'Abishai','Anão','Anjo','Aranha','Arconte','Asabi','Beholder','Bruxa','Cão','Centauro','Centopeia','Cobra',"
        "'Demônio','Devorador de Mentes','Diabo','Dinossauro','Dokufu','Doppelganger','Dragão Cromático',"
        "'Dragão Metálico','Dragão Verdadeiro','Dragoniano','Elemental da Água','Elemental da Terra','Elemental do Ar',"
        "'Elemental do Fogo','Elfo','Ente','Esfinge','Fada','Fantasma','Formiga','Gaki','Gigante','Gnomo','Goblin',"
        "'Grell','Halfling','Hidra','Humano','Lung','Luz','Mefite','Minotauro','Naga','Ogro','Oni','Orc','Povo do Mar',"
        "'Povo-Espírito','Rakshasa','Salamandra','Slaad','Tengu','Tigre','Titã','Troll','Vistani','Xorn','Yuan-ti','Yugolote'";
    // Race bodies (no hit dice of their own) keep their race's name or text.
    EXPECT_EQ(one("select group_concat(distinct RACIAL) from monstro where coalesce(RACIAL, '') <> '' "
                  "and coalesce(QTD_DV, 0) > 0 and ID not in (select ID_MON from raca where ID_MON is not null) "
                  "and RACIAL not in (" + grupos + ")"),
              "");
    const Rows casos = {{"449", "Ogro"}, {"327", "Goblin"}, {"88", "Demônio"}, {"17", ""}, {"4", "Gnomo"}};
    for (const auto &c : casos)
        EXPECT_EQ(one("select coalesce(RACIAL, '') from monstro where ID = " + c[0]), c[1]) << c[0];
    EXPECT_GE(std::stoi(one("select count(*) from monstro where RACIAL in (" + grupos + ")")), 300);
    EXPECT_EQ(one("select count(*) from especiais where NOME glob '[a-zàáâãéêíóôõúç]*'"), "0");
}

// Every creature attacks and moves. Without attack rows are only the races whose bodies fight
// with what the character wields, and the creatures the open rules give no attack: bat, toad,
// formian queen, shrieker, psicrystal, udoroot and the sparrow shape made from the bat. A
// true dragon attacks by its size's table, a swarm with its swarm damage.
TEST_F(CreatureData, EveryCreatureAttacksAndMoves)
{
    EXPECT_EQ(one("select group_concat(ID) from (select ID from monstro m where not exists "
                  "(select 1 from monstro_atq a where a.ID_MON = m.ID) "
                  "and ID not in (select ID_MON from raca where ID_MON is not null) order by ID)"),
              "304,306,534,542,704,711,8706");
    EXPECT_EQ(one("select group_concat(ID) from (select ID from raca r where not exists (select 1 from monstro_atq a "
                  "where a.ID_MON = r.ID_MON) and (select TIPO from monstro where ID = r.ID_MON) not in "
                  "('Humanóide', 'Humanoide', 'Humanóide Monstruoso', 'Humanoide Monstruoso', 'Gigante', 'Aberração') "
                  "order by ID)"),
              "");
    EXPECT_EQ(one("select group_concat(ID) from monstro where coalesce(DESL_TERRA, '') || coalesce(DESL_NADO, '') "
                  "|| coalesce(DESL_ESCALA, '') || coalesce(DESL_VOO, '') || coalesce(DESL_ESCAVA, '') = ''"),
              "");
    // id: attacks in order (weapon, count, dice, Strength multiplier)
    const std::vector<std::pair<std::string, std::string>> casos = {
        {"178", "Mordida 1 2d6 1.0|Garras 2 1d8 0.5|Asa 2 1d6 0.5|Cauda 1 1d8 1.5"}, // young red dragon
        {"105", "Mordida 1 1d4 1.0|Garras 2 1d3 0.5"},                                 // black wyrmling
        {"200", "Mordida 1 4d6 1.0|Garras 2 2d8 0.5|Asa 2 2d6 0.5|Cauda 1 2d8 1.5"},  // white great wyrm
        {"554", "Enxame 1 1d6 0.0"},                                                   // rat swarm
        {"559", "Martelo de Guerra 1 4d6 1.5|ou Azagaia 1 2d6 1.0|ou Pancadas 2 1d8 1.0"}, // titan
        {"643", "Pancadas 2 4d8 1.5"},                                                 // primal air elemental
        {"515", "Mordida 1 1d8 1.5|ou Cauda 1 1d12 1.5"},                              // crocodile
        {"386", "Garras 2 2d6 1.0|ou Asa 2 2d8 1.0"},                                  // avoral
        {"536", "Espada Curta 1 1d4 1.0|ou Arco Longo 1 1d6 1.0"},                     // pixie
        {"268", "Martelo de Guerra 1 1d8 1.0|ou Besta Leve 1 1d8 1.0"},                // duergar warrior
    };
    for (const auto &[id, atq] : casos)
        EXPECT_EQ(one("select group_concat(x, '|') from (select case when a.TIPO = 'ou' then 'ou ' else '' end "
                      "|| i.ITEM || ' ' || a.QTD || ' ' || a.QTD_DADO || a.DADO "
                      "|| ' ' || printf('%.1f', a.XFOR) as x from monstro_atq a join item i on i.ID = a.ID_ARM "
                      "where a.ID_MON = " + id + " order by a.ORD)"),
                  atq)
            << id;
    // Every attack names its weapon; each routine opens with "Ataque:", an alternative with "ou".
    EXPECT_EQ(one("select group_concat(ID_MON) from monstro_atq where ID_ARM is null or ID_ARM not in (select ID from item)"),
              "");
    EXPECT_EQ(one("select count(*) from monstro_atq where coalesce(TIPO, '') not in ('', 'Ataque:', 'ou')"), "0");
    EXPECT_EQ(one("select group_concat(a.ID_MON) from monstro_atq a where a.ID_MON is not null and a.ORD = "
                  "(select min(b.ORD) from monstro_atq b where b.ID_MON = a.ID_MON) and coalesce(a.TIPO, '') <> 'Ataque:'"),
              "");
    EXPECT_EQ(one("select group_concat(ID) from monstro m where coalesce(SUBTIPO, '') like '%Enxame%' and not exists "
                  "(select 1 from monstro_atq a join item i on i.ID = a.ID_ARM where a.ID_MON = m.ID "
                  "and i.ITEM = 'Enxame' and a.QTD_DADO <> '')"),
              "");
}

// What the import garbled: a name beginning "Dr" read as damage reduction ("Drench" became
// "Redução de Dano" "ench"), "see text" in place of the animated object's abilities,
// distances left in feet, and environments in English word order ("temperado florestas").
TEST_F(CreatureData, CreatureTextsAsThePlayerReadsThem)
{
    EXPECT_EQ(one("select group_concat(ID) from especiais where NOME = 'Redução de Dano' "
                  "and coalesce(COMPLEMENTO, '') not glob '[0-9]*/?*'"),
              "");
    EXPECT_EQ(one("select group_concat(ID) from especiais where NOME = 'Veja o Texto' or COMPLEMENTO = 'Veja o Texto'"),
              "");
    for (const auto &[tabela, coluna] : std::vector<std::pair<std::string, std::string>>{
             {"especiais", "NOME"}, {"especiais", "COMPLEMENTO"}, {"monstro_atq", "BONUS"},
             {"monstro", "ORGANIZACAO"}, {"monstro", "AMBIENTE"}, {"monstro", "TESOUROS"}, {"modelo", "ORGANIZACAO"}})
        EXPECT_EQ(one("select group_concat(ID) from " + tabela + " where " + coluna + " glob '*[0-9] pé*' or " + coluna +
                      " glob '*[0-9]-pé*' or " + coluna + " glob '*[0-9] ft*' or " + coluna + " like '%feet%'"),
                  "")
            << tabela << '.' << coluna;
    std::string calco;
    for (const char *adjetivo : {"temperado", "temperada", "quente", "quentes", "frio", "fria"})
        for (const char *terreno : {"florest", "colina", "montanha", "planície", "desert", "pântano", "aquátic", "terra"})
            calco += std::string(calco.empty() ? "" : " or ") + "lower(AMBIENTE) glob '*" + adjetivo + " " + terreno + "*'";
    EXPECT_EQ(one("select group_concat(ID) from monstro where " + calco), "");
    // A water elemental drenches, the animated carpet blinds and constricts.
    EXPECT_EQ(one("select count(*) from especiais where NOME = 'Encharcar' and ID_MON in "
                  "(select ID from monstro where MONSTRO like 'Elemental da Água%')"),
              "7");
    EXPECT_EQ(one("select group_concat(NOME || ' ' || coalesce(COMPLEMENTO, ''), '|') from especiais "
                  "where AQ = 'A' and ID_MON = (select ID from monstro where MONSTRO = 'Objeto Animado Grande')"),
              "Cegar |Constrição 1d8+4|Pisotear 1d8+4");
}

// Special attacks with a save carry what the dice form needs: the save, what the DC is based
// on (an ability or a number) and the effect of a success.
TEST_F(CreatureData, SpecialAttackSaves)
{
    // Every save is one the dice form sets its choice from, and every effect one it lists.
    for (const auto &r : rows("select distinct TESTE from especiais where coalesce(TESTE, '') <> ''"))
        EXPECT_GE(Rolagem::IndiceResistencia(qs(r[0])), 0) << r[0];
    EXPECT_EQ(one("select count(*) from especiais where coalesce(TESTE, '') <> '' "
                  "and EFEITO not in ('Anula', 'Desacredita', 'Parcial', 'Reduz')"),
              "0");
    EXPECT_EQ(one("select count(*) from especiais where coalesce(TESTE, '') <> '' and (coalesce(HAB_CD, '') = '' "
                  "or coalesce(EFEITO, '') = '' or (HAB_CD not in ('FOR', 'DES', 'CON', 'INT', 'SAB', 'CAR') "
                  "and HAB_CD not glob '[0-9]*'))"),
              "0");
    EXPECT_GE(std::stoi(one("select count(*) from especiais where AQ = 'A' and coalesce(TESTE, '') <> ''")), 450);
    // Whole kinds of attack and what each row of the kind states. The epic creatures whose
    // abilities the open rules' race files do not describe are listed.
    const std::vector<std::tuple<std::string, std::string, std::string>> tipos = {
        {"NOME = 'Envenenamento'", "TESTE = 'FORT' and EFEITO = 'Anula' and COMPLEMENTO glob 'CD [0-9]*, *'",
         "639,640,641,652,664,678"},
        {"NOME = 'Maldição da Licantropia'", "TESTE = 'FORT' and HAB_CD = '15'", ""},
        {"NOME like 'Olhar%'", "TESTE in ('FORT', 'VON') and HAB_CD <> ''", "649,652,660"},
        {"NOME = 'Teia'", "HAB_CD = 'CON' and COMPLEMENTO glob 'Arte da Fuga CD [0-9]*, romper com Força CD [0-9]*'", ""},
        {"NOME = 'Criar Cria'", "COMPLEMENTO like '%vira %'", "668,669"},
        {"NOME = 'Calor'", "COMPLEMENTO glob '+[0-9]* de fogo'", ""},
        {"NOME = 'Presença Aterradora'", "TESTE = 'VON'", "636,678,680"},
        {"NOME = 'Sopro'", "TESTE in ('REF', 'FORT') and HAB_CD <> ''", "631,637"},
        {"NOME like 'Aura de Medo%'", "TESTE = 'VON' and HAB_CD <> ''", "638"},
        {"NOME = 'Varrer com a Cauda'", "TESTE = 'REF' and EFEITO = 'Reduz' and QTD_DADO <> '' and XFOR = 1.5", ""}};
    for (const auto &[tipo, certo, faltam] : tipos)
        EXPECT_EQ(one("select group_concat(distinct ID_MON) from (select ID_MON from especiais where AQ = 'A' and "
                      "ID_MON is not null and " + tipo + " and not (coalesce(" + certo + ", 0)) order by ID_MON)"),
                  faltam)
            << tipo;
    // From Huge on a true dragon crushes, from Gargantuan on it sweeps with its tail.
    for (const auto &[ataque, tamanhos] : {std::pair{"Esmagar", "'Enorme', 'Imenso', 'Colossal'"},
                                           std::pair{"Varrer com a Cauda", "'Imenso', 'Colossal'"}})
        EXPECT_EQ(one(std::string("select count(*) from monstro m where TIPO = 'Dragão' and MONSTRO glob 'Dragão *, *' "
                                  "and TAMANHO in (") + tamanhos + ") and not exists (select 1 from especiais e where "
                                  "e.ID_MON = m.ID and e.AQ = 'A' and e.NOME = '" + ataque + "' and e.TESTE = 'REF' "
                                  "and e.QTD_DADO <> '')"),
                  "0")
            << ataque;
    // Each of the 120 true dragons breathes by its age's dice.
    EXPECT_EQ(one("select count(*) from monstro m where TIPO = 'Dragão' and MONSTRO glob 'Dragão *, *' and not exists "
                  "(select 1 from especiais e where e.ID_MON = m.ID and e.AQ = 'A' and e.NOME = 'Sopro' "
                  "and e.QTD_DADO <> '')"),
              "0");
    EXPECT_EQ(one("select COMPLEMENTO from especiais where AQ = 'A' and NOME = 'Envenenamento' "
                  "and ID_MON = (select ID from monstro where MONSTRO = 'Aranha Monstruosa Grande')"),
              "CD 13, inicial 1d6 de Força, secundário 1d6 de Força");
    // creature, attack: save, basis, effect, dice
    const Rows casos = {{"375", "Cuspir Ácido", "REF", "CON", "Reduz", "4", "d4"},
                        {"361", "Escravizar", "VON", "CAR", "Anula", "", ""},
                        {"68", "Olhar Petrificante", "FORT", "CAR", "Anula", "", ""}};
    for (const auto &c : casos)
        EXPECT_EQ(rows("select TESTE, HAB_CD, EFEITO, coalesce(QTD_DADO, ''), coalesce(DADO, '') from especiais "
                       "where ID_MON = " + c[0] + " and AQ = 'A' and NOME = '" + c[1] + "'"),
                  (Rows{{c[2], c[3], c[4], c[5], c[6]}}))
            << c[1];
}

// Every creature's three saves, worked out from what the row stores (progressions for its
// racial hit dice, class levels, ability modifiers and always-on feats), match the stat
// block's figures, give or take one bonus shared by all three (a racial bonus to saves, a
// Charisma bonus to saves). The stat blocks listed hold figures the rules behind them do
// not give (a listed feat left out, an epic block's slip) or split dice the row keeps apart.
TEST_F(CreatureData, SavesFollowTheStatBlocks)
{
    const std::map<std::string, const char *> deslizes = {
        {"Aboleth Mago, Mago de 10º Nível", "Fort +1, Will -1"},
        {"Derro", "madness: Charisma to Will"},
        {"Elemental da Terra Primordial", "Fort +2 unlisted, Ref -1"},
        {"Elemental da Água Primordial", "Fort +2, Ref copied from earth"},
        {"Elemental do Ar Primordial", "Fort +10"},
        {"Ente Ancião", "Epic Reflexes left out"},
        {"Enxame da Ruína", "Ref +2"},
        {"Esporo Mu", "Epic Reflexes and Lightning Reflexes left out"},
        {"Esqueleto de Dragão Vermelho Adulto Jovem", "Will +8 for the skeleton's +11"},
        {"Hidra de Dez Cabeças", "Iron Will left out"},
        {"Megaraptor", "Fort -1"},
        {"Semilich", "Fort +3, Will -2"},
        {"Tayellah", "Iron Will left out"},
        {"Thorciasid", "Ref +2"},
        {"Tubarão Enorme", "Iron Will left out"},
        {"Uvuudaum", "Fort +2, Ref -4, Will +6"},
        {"Xixecal", "Ref +6"},
        {"Águia Colossal", "Iron Will left out"}};
    std::map<std::string, std::array<int, 3>> talentos;
    for (const auto &r : rows("select ID, BENEFICIOS from talento where BENEFICIOS like '<BF>%'")) {
        std::array<int, 3> b{};
        static const std::regex tags[3] = {std::regex("<FORT>(-?[0-9]+)"), std::regex("<REF>(-?[0-9]+)"),
                                           std::regex("<VON>(-?[0-9]+)")};
        for (int i = 0; i < 3; ++i)
            for (std::sregex_iterator it(r[1].begin(), r[1].end(), tags[i]), fim; it != fim; ++it)
                b[size_t(i)] += std::stoi((*it)[1]);
        talentos[r[0]] = b;
    }
    const auto base = [](const std::string &prog, int dados) {
        return dados < 1 ? 0 : (prog == "12" ? 2 + dados / 2 : dados / 3);
    };
    const auto mod = [](const std::string &v) {
        const int x = v.empty() ? 0 : std::stoi(v);
        return x == 0 ? 0 : (x >= 10 ? (x - 10) / 2 : (x - 11) / 2);
    };

    int lidas = 0, certas = 0;
    std::set<std::string> desviadas;
    for (const auto &c : figurasSrd()) {
        ++lidas;
        const Rows m = rows("select m.ID, coalesce(m.QTD_DV, 0), m.FORTITUDE, m.REFLEXOS, m.VONTADE, "
                            "coalesce(m.CONSTITUICAO, 0), coalesce(m.DESTREZA, 0), coalesce(m.SABEDORIA, 0), "
                            "coalesce(m.NIV_CLA, 0), coalesce(k.FORT, ''), coalesce(k.REFL, ''), coalesce(k.VONT, '') "
                            "from monstro m left join classe k on k.ID = m.ID_CLA "
                            "and (k.CLASSE not like '%(Raça)' or coalesce(m.QTD_DV, 0) <> coalesce(m.NIV_CLA, 0)) "
                            "where m.MONSTRO = " + literal(c[0]));
        if (m.size() != 1) {
            ADD_FAILURE() << "no single creature named " << c[0];
            continue;
        }
        const auto &r = m[0];
        const int dados = std::stoi(r[1]), niveis = r[9].empty() ? 0 : std::stoi(r[8]);
        std::array<int, 3> feitos{};
        for (const auto &t : rows("select ID_TAL from monstro_tal where ID_MON = " + r[0]))
            if (const auto f = talentos.find(t[0]); f != talentos.end())
                for (int i = 0; i < 3; ++i)
                    feitos[size_t(i)] += f->second[size_t(i)];
        std::array<std::optional<int>, 3> diferenca;
        std::string conta;
        for (int i = 0; i < 3; ++i) {
            if (c[size_t(i) + 1] == "-")
                continue;
            const int valor = base(r[size_t(i) + 2], dados) + base(r[size_t(i) + 9], niveis) + feitos[size_t(i)] +
                              mod(r[size_t(i) + 5]);
            diferenca[size_t(i)] = std::stoi(c[size_t(i) + 1]) - valor;
            conta += " " + std::to_string(valor) + "/" + c[size_t(i) + 1];
        }
        bool explica = false;
        for (int comum = 0; comum <= 12 && !explica; ++comum) {
            explica = true;
            for (const auto &d : diferenca)
                explica = explica && (!d || *d == comum);
        }
        if (deslizes.count(c[0])) {
            desviadas.insert(c[0]);
            EXPECT_FALSE(explica) << c[0] << " now matches its stat block: take it off the list";
        } else if (explica) {
            ++certas;
        } else {
            ADD_FAILURE() << r[0] << " " << c[0] << ": progressions " << r[2] << "/" << r[3] << "/" << r[4]
                          << ", stored/SRD" << conta;
        }
    }
    EXPECT_GT(lidas, 640);
    EXPECT_EQ(certas + int(desviadas.size()), lidas);
    EXPECT_EQ(desviadas.size(), deslizes.size());
}

// Spell resistance is a number the stat-block builder reads, never only a quality's text.
TEST_F(CreatureData, SpellResistanceIsANumber)
{
    EXPECT_EQ(one("select group_concat(m.ID) from monstro m join especiais e on e.ID_MON = m.ID "
                  "where e.AQ = 'Q' and e.NOME = 'Resistência à Magia' "
                  "and (m.RM is null or cast(m.RM as text) <> trim(e.COMPLEMENTO))"),
              "");
    EXPECT_GE(std::stoi(one("select count(*) from monstro where RM > 0")), 180);
    EXPECT_EQ(one("select RM from monstro where MONSTRO = 'Orbe Tagarela'"), "37");
}

// Every movement mode a stat block lists has its speed in the row.
TEST_F(CreatureData, EveryListedMovementModeHasItsSpeed)
{
    const std::map<std::string, std::string> colunas = {{"terra", "DESL_TERRA"}, {"nado", "DESL_NADO"},
                                                        {"escalada", "DESL_ESCALA"}, {"voo", "DESL_VOO"},
                                                        {"escavacao", "DESL_ESCAVA"}};
    int modos = 0;
    for (const auto &c : figurasSrd()) {
        std::stringstream lista(c[4]);
        for (std::string modo; std::getline(lista, modo, ',');) {
            ++modos;
            EXPECT_EQ(one("select count(*) from monstro where MONSTRO = " + literal(c[0]) + " and coalesce(" + colunas.at(modo) +
                          ", '') <> ''"),
                      "1")
                << c[0] << ": " << modo;
        }
    }
    EXPECT_GT(modos, 900);
    EXPECT_EQ(one("select group_concat(ID) from monstro where coalesce(DESL_VOO, '') = '' and coalesce(TIPO_VOO, '') <> ''"),
              "");
}

// The builder adds Weapon Focus only to the attack whose item the feat's TIPO names, so each
// creature's row names an item of its own attack rows (the ogre's "Weapon Focus (greatclub)").
TEST_F(CreatureData, WeaponFocusNamesAWeaponOfTheCreaturesAttacks)
{
    EXPECT_EQ(one("select TIPO from monstro_tal where ID_MON = 449 and ID_TAL = 319"), "Clava Grande");
    EXPECT_EQ(one("select count(*) from monstro_tal t where t.ID_TAL = 319 and coalesce(t.TIPO, '') not in ('', '<A>') "
                  "and not exists (select 1 from monstro_atq a join item i on i.ID = a.ID_ARM "
                  "where a.ID_MON = t.ID_MON and i.ITEM = t.TIPO)"),
              "0");
    // Left empty: the werewolves' human forms (their bite is the animal form's), the leShay's
    // unnamed weapon; the elder arrow hawk's is a bonus feat ("<A>").
    EXPECT_EQ(one("select group_concat(ID_MON) from (select ID_MON from monstro_tal where ID_TAL = 319 "
                  "and coalesce(TIPO, '') in ('', '<A>') order by ID_MON)"),
              "383,410,413,660");
}
