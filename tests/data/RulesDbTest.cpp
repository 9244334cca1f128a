// Checks the built rules database dd.dll: its shape, the ids the program uses as
// constants, numeric storage and a few rules values taken from the SRD.

#include "RulesDbFixture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Runs SQL against one shared database handle and compares the answers as strings, so a number, a
// NULL and a piece of text are all judged by how they read. Broad checks walk the schema or a list
// and count the offending rows, expecting "0"; narrower ones read back a known row and compare its
// columns. A statement that fails to prepare, or finds no row, comes back from one() as an empty
// string, so it cannot pass for a count of "0". The tests change nothing in the shared handle and
// so do not depend on their order. The one test that inserts rows does so in a private copy in
// memory.
class RulesDb : public RulesDbFixture {};

// Every table and column that the program reads or writes must exist, with the spellings
// the readers use (MATURAL, CALSSE, the accented dano columns, the INÇ bonus column).
TEST_F(RulesDb, SchemaHasEveryColumnTheProgramNames)
{
    // Each key is a table or view and each value the columns it must at least have; extra columns
    // in the database do not fail. Names are compared byte for byte in C++, so letter case and
    // accents count here, although SQLite itself ignores ASCII case in column names.
    const std::map<std::string, std::vector<std::string>> expected = {
        {"classe", {"ID", "CLASSE", "ABREV", "TIPO", "DV", "BBA", "FORT", "REFL", "VONT", "PRC_NIV",
                    "ATRIBUTOS", "ID_FON", "PAGINA", "INICIAL", "MAG_TIPO", "MOD_MAG_CD",
                    "MOD_MAG_QTD", "CONJ_LIST", "PRE_REQUISITOS", "ARM_SIM", "ARM_COM", "ARM_EXO",
                    "ARM_LEV", "ARM_MED", "ARM_PES", "ESCUDOS", "BUSCA", "OUTROS", "DESCRICAO"}},
        {"classe_arm", {"ID_CLA", "ID_ARM", "ID_TAL", "ID_ESP", "ID_DOM"}},
        {"classe_niv", {"ID_CLA", "NIVEL", "MD0", "MD9", "MC0", "MC9", "CA", "NCA", "PODER"}},
        {"classe_niv_tal", {"ID_CLA", "NIVEL", "ID_TAL", "ID_TB", "TAL_DIA", "TAL_DESC", "TAL_BONUS"}},
        {"classe_prc", {"ID_CLA", "ID_PRC", "DE_CLASSE", "EXIGIDO", "TIPO"}},
        {"talento", {"ID", "TALENTO", "BUSCA", "TIPO", "TP", "PRE_REQUISITOS", "BENEFICIOS",
                     "DESCRICAO", "RESUMO", "ID_FON", "PAGINA", "ADD_GUER", "ADD_MAGO", "ADD_MONGE",
                     "ID_ACAO", "MAX", "TEMPO", "OPORTUNIDADE", "AUTOMACAO"}},
        {"pericias", {"ID", "PERICIA", "ATRIBUTO", "SEM_GRAD", "PENARD", "BUSCA", "ID_FON", "PAGINA",
                      "DESCRICAO", "TEMPO", "OPORTUNIDADE", "SUBTIPO", "RENOMEAR"}},
        {"sinergias", {"ID_PRC_GRAD", "ID_PRC_SIN", "CONDICAO"}},
        {"per_cd", {"ID", "ID_PRC", "ACAO", "CD", "PROG", "MAX", "SOMA"}},
        {"xppo", {"ID", "NIVEL", "XP", "PO", "ID_SIS"}},
        {"xp_nep", {"ID", "ND1", "ND20"}},
        {"carga", {"FORCA", "DD35_LEVE", "DD35_MEDIA", "DD35_PESADA"}},
        {"tamanho", {"ID", "ANTERIOR", "ATUAL", "FORCA", "DESTREZA", "CONSTITUICAO", "CA_NATURAL",
                     "AC_CA", "MOD_TAM", "CARGA", "QUADRUPEDES", "ESPACO", "ALCANCE", "AGARRAR",
                     "ESCONDER", "ATROPELAR"}},
        {"dano", {"Minúsculo", "Diminuto", "Miúdo", "Pequeno", "Médio", "Grande", "Enorme", "Imenso",
                  "Colossal", "Colossal+"}},
        {"bonus", {"ID", "BONUS", "ABREV", "SURPRESA", "TOQUE", "ACUMULA"}},
        {"idiomas", {"ID", "IDIOMA"}},
        {"raca", {"ID", "ID_MON", "RACA", "ID_CLA", "ID_CLAFAV1", "TIPO", "RACIAL", "ALTURA", "ALTURAF",
                  "PESO", "PESOF", "ADULTO", "MADURO", "VELHO", "VENERAVEL", "TAMANHO"}},
        {"raca_idm", {"ID", "ID_RAC", "ID_IDM", "TIPO"}},
        {"vracas", {"ID", "RACA", "TP", "NEP", "ID_FON", "PAGINA", "ID_MON", "ID_CLA", "QTD_DV", "DV",
                    "ID_RAC_OR", "TIPO", "SUBTIPO", "TAMANHO", "ESPACO", "ALCANCE", "BIPEDE",
                    "AJUSTENIVEL", "FORCA", "CARISMA", "CA_MATURAL", "CA_BON", "CA_DEFLEXAO",
                    "DESL_TERRA", "DESL_NADO", "DESL_ESCALA", "DESL_VOO", "DESL_ESCAVA", "TIPO_VOO",
                    "RACIAL", "RD", "RD_TIPO", "RM", "TENDENCIA1", "TENDENCIA2", "TENDENCIAF",
                    "ID_PLN", "AMBIENTE", "CLIMA", "ORGANIZACAO", "ND", "DESCRICAO", "BBA", "FORT", "INT_MOD", "SAB_MOD", "CAR_MOD",
                    "REFL", "VONT", "PRC_NIV", "ARM_SIM", "ARM_COM", "ARM_LEV", "ARM_MED", "ARM_PES",
                    "ESCUDOS", "ID_CLAFAV1", "ID_CLAFAV2", "ID_CLAFAVF", "BUSCA"}},
        {"nomes", {"NOME", "TP", "RACIAL", "NACIONALIDADE", "SEXO", "SIGNIFICADO"}},
        {"magias", {"ID", "MAGIA", "FILTRO", "ID_ESC", "TESTE", "RM", "EFEITO", "FORMULACAO", "COMP_V",
                    "COMP_G", "COMP_M", "COMP_F", "COMP_FD", "COMP_XP", "ALCANCE", "RESUMO", "DESCRICAO",
                    "BENEFICIOS", "FRACASSO", "ID_FON", "PAGINA", "ELEMENTO_TIPO", "MATERIAL", "FOCO",
                    "CUSTO_PO", "AEA_DESC", "AEA_FIXO", "AEA_NUM", "AEA_NIV", "DUR_DESC", "DUR_FIXO",
                    "DUR_NUM", "DUR_NIV", "DUR_MAX", "DISCIPAVEL", "DANO_DESC", "DANO_FIXO",
                    "DANO_NUM", "DANO_NIV", "DANO_MAX", "ID_ITEM", "AUTOMACAO", "BUSCA", "NIVEL"}},
        {"magias_cla", {"ID_MAG", "ID_CLA", "ID_DOM", "NIVEL"}},
        {"escola", {"ID", "ESCOLA", "TIPO", "ID_FON", "PAGINA", "ID_CEN", "DESCRICAO", "BUSCA"}},
        {"dominio", {"ID", "DOMINIO", "ID_FON", "PAGINA", "ID_CEN", "DESCRICAO", "BENEFICIOS",
                     "ID_ACAO", "TEMPO", "OPORTUNIDADE", "MAX", "AUTOMACAO", "BUSCA"}},
        {"invocacoes", {"ID", "INVOCACAO", "CIRCULO", "TIPO", "BENEFICIOS"}},
        {"hsm", {"ID_MON", "ID_MOD", "ID_TAL", "ID_ITM", "ID_MAG", "QTD_DIA", "NIV_CONJ", "ATRIBUTO",
                 "TIPO", "ID_CLA", "CIRCULO"}},
        {"item", {"ID", "ITEM", "CLASSIFICACAO", "VALOR", "PESO", "FLUTUA", "CARGAS", "CONSUMO",
                  "BENEFICIOS", "ESPACO", "IDENTIFICAR", "QUEBRA", "DUR", "PV", "MAGICO", "MUNDANO",
                  "MATERIAL", "TAMANHO", "SIMILAR", "BASE", "CATEGORIA", "TIPO", "CLASSE", "QTDD",
                  "DANO", "DECISIVO", "MARGEM", "DISTANCIA", "HABILIDADES", "BONUS", "DESTREZA",
                  "PENALIDADE", "FALHA_ARC", "DESLOCA", "ID_MUN", "ID_FON", "PAGINA", "DESCRICAO",
                  "AUTOMACAO", "ID_ACAO", "TEMPO", "OPORTUNIDADE", "MAX", "X", "BUSCA"}},
        {"materiais", {"ID", "NOME", "EQUIPAMENTO", "PRECO", "RENOMEAR", "PESO", "DUR", "PV",
                       "BENEFICIOS", "ID_FON", "ID_CEN", "PAGINA", "DESCRICAO", "BUSCA"}},
        {"habilidades", {"ID", "HABILIDADE", "TIPO", "BONUS", "CUSTO", "RENOMEAR", "BENEFICIOS",
                         "ID_FON", "PAGINA", "DESCRICAO", "BUSCA"}},
        {"monstro", {"ID", "MONSTRO", "BUSCA", "TIPO", "SUBTIPO", "TAMANHO", "DV", "QTD_DV", "BIPEDE",
                     "AJUSTENIVEL", "ESPACO", "ALCANCE", "DESL_TERRA", "DESL_NADO", "DESL_ESCALA",
                     "DESL_VOO", "DESL_ESCAVA", "TIPO_VOO", "FORCA", "DESTREZA", "CONSTITUICAO",
                     "INTELIGENCIA", "SABEDORIA", "CARISMA", "FOR_MOD", "DES_MOD", "CON_MOD",
                     "INT_MOD", "SAB_MOD", "CAR_MOD", "CA_MATURAL", "CA_DEFLEXAO", "CA_BON", "CA_OUT",
                     "RD", "RD_TIPO", "RM", "FORTITUDE", "REFLEXOS", "VONTADE", "ND", "ID_CLA",
                     "NIV_CLA", "PROG_CLAS", "PROG1_DE", "PROG1_A", "PROG2_DE", "PROG2_A", "PROG2_TM",
                     "AMBIENTE", "CLIMA", "ORGANIZACAO", "ORG", "TENDENCIAF", "TENDENCIA1",
                     "TENDENCIA2", "ID_PLN", "MOEDAS", "BENS", "ITENS", "TESOUROS", "RACIAL",
                     "DESCRICAO", "IDENTIFICAR", "ID_FON", "PAGINA", "HUMANOIDE", "DATA_AT", "CLA"}},
        {"monstro_atq", {"ID", "ORD", "ID_MON", "ID_MOD", "TIPO", "QTD", "ID_ARM", "BONUS", "BASE",
                         "QTD_DADO", "DADO", "XFOR", "MAGICO", "USA_BBA", "TAM_ARM", "FOR_ARCO"}},
        {"monstro_item", {"ID", "ID_ITEM", "QTD", "ID_MON", "BONUS"}},
        {"monstro_prc", {"ID", "ID_MON", "ID_PRC", "GRADUACAO", "BONUS", "TIPO", "MODIFICADOR"}},
        {"monstro_tal", {"ID", "ID_MON", "ID_MOD", "ID_TAL", "TIPO"}},
        {"monstro_pln", {"ID_PLN", "ID_MON"}},
        {"especiais", {"ID", "ID_MON", "ID_MOD", "ID_STP", "AQ", "NOME", "COMPLEMENTO", "TESTE",
                       "HAB_CD", "EFEITO", "QTD_DADO", "DADO", "XFOR", "TIPO", "BENEFICIOS"}},
        {"modelo", {"ID", "MODELO", "MONSTRO", "TIPO_APLICA", "TIPO", "SUBTIPO", "DV", "QTD_DV",
                    "FORCA", "CARISMA", "FOR_MOD", "CAR_MOD", "TAMANHO", "DESL_TERRA", "DESL_NADO",
                    "DESL_ESCALA", "DESL_VOO", "TIPO_VOO", "TENDENCIAF", "TENDENCIA1", "TENDENCIA2",
                    "AJUSTENIVEL", "ND", "RD", "RD_TIPO", "RM", "FORTITUDE", "REFLEXOS", "VONTADE",
                    "CA_MATURAL", "CA_DEFLEXAO", "CA_BON", "CA_OUT", "AMBIENTE", "CLIMA",
                    "ORGANIZACAO", "BENEFICIOS", "DESCRICAO", "ID_FON", "PAGINA", "TP", "ID_MON_BASE",
                    "BUSCA"}},
        {"modelo_dv", {"ID_MOD", "DV_I", "DV_F", "ND", "RM", "RD", "RD_TIPO", "ID_HSM", "QTD_DIA", "AQ",
                       "QUAL_ESP", "COMPLEMENTO", "NOME"}},
        {"modelo_tm", {"ID_MOD", "ID_MON", "TAMANHO", "CA_MATURAL", "OUTROS", "ID_ARM", "QTD_DADO",
                       "DADO", "XFOR"}},
        {"tipo", {"ID", "NOME", "DV", "BBA", "FORT", "REF", "VON", "PRC", "DESCRICAO", "ARM_LEV", "ND_DV",
                  "BUSCA"}},
        {"animal", {"ID", "TIPO_FAMILIAR", "NIVEL_FAMILIAR", "TIPO_MONT", "PES", "VALOR"}},
        {"forma", {"ID", "NOME", "GUIA", "BUSCA", "METODO", "ID_TAL", "ID_MAG", "ID_FON", "PAGINA"}},
        {"acoes", {"ID", "ACAO", "RAIZ", "ID_ACAO_RAIZ", "TEMPO", "OPORTUNIDADE", "BENEFICIOS", "MAX",
                   "CD", "AUTOMACAO", "TIPO", "BUF_DEBUF", "ID_PRC", "DESCRICAO", "ID_FON", "PAGINA",
                   "BUSCA"}},
        {"listas", {"ID", "NOME", "LISTA", "ID_FON", "PAGINA", "ID_CEN", "DESCRICAO", "BUSCA"}},
        {"fonte", {"ID", "LIVRO", "ID_CEN", "BASICO"}},
        {"cenario", {"ID", "CENARIO", "PLANTEAO"}},
        {"divindade", {"ID", "NOME", "ID_CEN", "ID_FON", "PAGINA", "LISTA", "POSTOT", "POSTOI",
                       "PLANTEAO", "ID_PLN", "TENDENCIA1", "TENDENCIA2", "TENDENCIAS", "ASPECTO",
                       "SIMBOLO", "ID_ARM", "DESCRICAO", "BUSCA"}},
        {"divdom", {"ID_DIV", "ID_DOM", "DOMINIO", "DIVINDADE"}},
        {"divrac", {"ID_DIV", "MONSTRO"}},
        {"divcla", {"ID_DIV", "CALSSE"}},
        {"planos", {"ID", "PLANO", "NOME", "TIPO", "TEMPO", "TAMANHO", "GRAVIDADE", "TENDENCIA",
                    "ID_FON", "ID_CEN", "PAGINA", "DESCRICAO", "BUSCA"}},
        {"climatempo", {"ZONA_CLIMATICA", "DESCRICAO", "NJAN", "NDEZ", "SJAN", "SDEZ", "CJAN", "CDEZ"}},
        {"controle", {"ID", "ID_ATU", "DATA_AT"}},
        {"beneficios", {"ID", "ID_PM", "TIPO", "ID_TP", "BFC", "ID_CMP", "ORG", "ALQ", "INÇ", "DBT",
                        "DBP", "OUT"}},
        {"benmon", {"ID", "ID_PM", "TIPO", "ID_TP", "BFC", "ID_CMP", "ORG", "ALQ", "INÇ", "DBT", "DBP",
                    "OUT"}},
    };
    // Only EXPECT is used inside the loop, so one run reports the gaps of all the tables instead
    // of stopping at the first.
    for (const auto &[table, cols] : expected) {
        const auto have = columns(table);
        EXPECT_FALSE(have.empty()) << "missing table " << table;
        for (const auto &c : cols)
            EXPECT_TRUE(have.count(c)) << table << "." << c;
    }
}

// The benefit tables need one column per bonus-type abbreviation, and the program's cache
// only keeps bonus ids 0..49.
TEST_F(RulesDb, EveryBonusTypeHasItsBenefitColumn)
{
    // Both column sets are read once, before the loop, and each abbreviation is then looked up in
    // them. A new row in bonus therefore needs a column of exactly that name in beneficios and in
    // benmon.
    const auto ben = columns("beneficios");
    const auto mon = columns("benmon");
    const auto bonus = rows("select ID, ABREV from bonus");
    // Without any bonus rows the loop below would check nothing and the test would pass, so an
    // empty answer stops it here.
    ASSERT_FALSE(bonus.empty());
    for (const auto &r : bonus) {
        // Ids arrive as text and are converted before the comparison: 49 still fits the cache, 50
        // fails.
        EXPECT_LT(std::stoi(r[0]), 50) << r[1];
        EXPECT_TRUE(ben.count(r[1])) << r[1];
        EXPECT_TRUE(mon.count(r[1])) << r[1];
    }
    // Ties one id to its abbreviation, so renumbering the bonus types is noticed. NAT is also the
    // column that the insert test at the end of the file writes to.
    EXPECT_EQ(one("select ABREV from bonus where ID = 43"), "NAT");
}

// Guards ids that must keep their meaning. Renumbering a row, or renaming it even by one accent,
// fails here, and the program's constant and this list then have to change together with the data.
TEST_F(RulesDb, FixedIdsBackedByTheSrdCarryTheirRows)
{
    // One expected row. The name column is stored per case because the tables call it differently,
    // for example CLASSE in classe but NOME in materiais and ATUAL in tamanho.
    struct Case {
        const char *table, *nameColumn;
        int id;
        const char *name;
    };
    // The order of the entries has no effect, since each is looked up on its own. A table can
    // appear with widely spaced ids, because only the listed ids are pinned and the rows between
    // them are free.
    const Case cases[] = {
        {"classe", "CLASSE", 1, "Bárbaro"},    {"classe", "CLASSE", 2, "Bardo"},
        {"classe", "CLASSE", 3, "Clérigo"},    {"classe", "CLASSE", 4, "Druida"},
        {"classe", "CLASSE", 5, "Feiticeiro"}, {"classe", "CLASSE", 6, "Guerreiro"},
        {"classe", "CLASSE", 7, "Ladino"},     {"classe", "CLASSE", 8, "Mago"},
        {"classe", "CLASSE", 9, "Monge"},      {"classe", "CLASSE", 10, "Paladino"},
        {"classe", "CLASSE", 11, "Ranger"},
        {"pericias", "PERICIA", 2, "Acrobacia"},
        {"pericias", "PERICIA", 3, "Adestrar Animais"},
        {"pericias", "PERICIA", 4, "Arte da Fuga"},
        {"pericias", "PERICIA", 6, "Avaliação"},
        {"pericias", "PERICIA", 10, "Conhecimento (Arcano)"},
        {"pericias", "PERICIA", 14, "Conhecimento (História)"},
        {"pericias", "PERICIA", 30, "Falar Idioma"},
        {"pericias", "PERICIA", 33, "Identificar Magia"},
        {"pericias", "PERICIA", 42, "Procurar"},
        {"talento", "TALENTO", 78, "Ataque Poderoso"},
        {"talento", "TALENTO", 81, "Ataques Múltiplos"},
        {"talento", "TALENTO", 115, "Combater com Duas Armas"},
        {"talento", "TALENTO", 116, "Combater com Duas Armas Aprimorado"},
        {"talento", "TALENTO", 120, "Combater com Múltiplas Armas Maior"},
        {"talento", "TALENTO", 184, "Esquiva"},
        {"talento", "TALENTO", 207, "Acuidade com Arma"},
        {"talento", "TALENTO", 339, "Prontidão"},
        {"talento", "TALENTO", 392, "Tiro Múltiplo"},
        {"talento", "TALENTO", 393, "Tiro Preciso"},
        {"item", "ITEM", 1, "Recursos Iniciais (Entrada)"},
        {"item", "ITEM", 14, "Item pego pelo Mestre (Saidas)"},
        {"item", "ITEM", 7, "Pagamento para aliado (Saída)"},
        {"item", "ITEM", 1908, "Conjuração de Magia (Serviço)"},
        {"item", "ITEM", 3472, "Custo de Escrever Magia"},
        {"item", "ITEM", 727, "Ataque Desarmado"},
        {"item", "ITEM", 455, "Garra"},
        {"item", "ITEM", 459, "Mordida"},
        {"item", "ITEM", 648, "Manopla com Cravos"},
        {"item", "ITEM", 1007, "Acomodação em Alojamento Boa"},
        {"item", "ITEM", 2948, "Refeição Pobre"},
        {"item", "ITEM", 391, "Toque à Distância"},
        {"item", "ITEM", 834, "Lâmina da Sorte (sem desejos)"},
        {"item", "ITEM", 837, "Lâmina da Sorte (3 desejos)"},
        {"item", "ITEM", 1504, "Bastão Metamágico de Maximizar Menor"},
        {"item", "ITEM", 1508, "Bastão Metamágico de Potencializar"},
        {"talento", "TALENTO", 19, "Expulsar ou Fascinar Mortos-Vivos"},
        {"talento", "TALENTO", 72, "Evasão"},
        {"talento", "TALENTO", 1187, "Evasão Aprimorada"},
        {"monstro", "MONSTRO", 23, "Urso Atroz"},
        {"monstro", "MONSTRO", 510, "Coruja"},
        {"monstro", "MONSTRO", 542, "Sapo"},
        {"dominio", "DOMINIO", 83, "Sorte"},
        {"materiais", "NOME", 3, "Ferro-Frio"},
        {"materiais", "NOME", 5, "Mitral"},
        {"modelo", "MODELO", 28, "Meio-Celestial"},
        {"tamanho", "ATUAL", 5, "Médio"},
        {"tamanho", "ATUAL", 10, "Colossal+"},
        {"idiomas", "IDIOMA", 11, "Comum"},
        {"idiomas", "IDIOMA", 51, "Druídico"},
        {"escola", "ESCOLA", 1, "Abjuração"},
        {"escola", "ESCOLA", 9, "Universal"},
        {"raca", "RACA", 1, "Humano"},
        {"monstro", "MONSTRO", 1, "Humano"},
    };
    // The query puts a 0 in front of the id, as the program's conditions do. SQL has no octal
    // numbers, so id 10 gives "ID = 010", which is still ten. A missing row yields an empty
    // string, and the message then names the table and the id.
    for (const auto &c : cases)
        EXPECT_EQ(one(std::string("select ") + c.nameColumn + " from " + c.table + " where ID = 0" +
                      std::to_string(c.id)),
                  c.name)
            << c.table << " " << c.id;
}

// Conditions are written "ID = 0" + id and compare numeric columns with numbers: every value
// stored in an INTEGER or REAL column must be a number (or NULL), never text such as 'Null'.
TEST_F(RulesDb, NumericColumnsHoldNumbers)
{
    // A leading zero must not change the number: 06 finds class 6, and 033 below finds skill 33,
    // not 27 as it would in C++. This works because the ids are stored as numbers; a text id '6'
    // in a column without numeric affinity would not equal 06.
    EXPECT_EQ(one("select CLASSE from classe where ID = 06"), "Guerreiro");
    EXPECT_EQ(one("select PERICIA from pericias where ID = 033"), "Identificar Magia");
    // SQLite sorts any text after any number, so hit dice stored as text in a column without
    // numeric affinity would not satisfy "<= 5". Finding at least one creature shows that the
    // comparison works on numbers.
    EXPECT_NE(one("select count(*) from monstro where QTD_DV <= 5"), "0");
    EXPECT_EQ(one("select count(*) from monstro where QTD_DV <= 5 and QTD_DV > 5"), "0");

    // The tables come from the schema itself, so a new one is covered without editing the test.
    // Views have another type in sqlite_master and are passed over; their values come from the
    // tables.
    for (const auto &t : rows("select name from sqlite_master where type = 'table'")) {
        for (const auto &c : rows("select name, type from pragma_table_info('" + t[0] + "')")) {
            // The declared type is compared exactly as written in the schema, so columns declared
            // as TEXT or without a type are left out.
            if (c[1] != "INTEGER" && c[1] != "REAL")
                continue;
            // A declared type in SQLite is only a preference: text that looks like a number is
            // converted on insert, but a word such as 'Null' stays text even in an INTEGER column.
            // typeof reports what each value really is, so the count finds such leftovers. The
            // column name is quoted because it need not be a plain identifier.
            EXPECT_EQ(one("select count(*) from " + t[0] + " where typeof(\"" + c[0] +
                          "\") not in ('integer','real','null')"),
                      "0")
                << t[0] << "." << c[0];
        }
    }
}

// A name is what a user reads and what other tests search by, so each main catalogue is checked
// for markers that an import could leave in place of a real name.
TEST_F(RulesDb, NoSourceNullMarkersOrHtmlEntitiesInNames)
{
    // Pairs of table and name column. A further catalogue joins the check by adding its pair here.
    const std::vector<std::pair<std::string, std::string>> names = {
        {"classe", "CLASSE"}, {"talento", "TALENTO"}, {"pericias", "PERICIA"}, {"item", "ITEM"},
        {"magias", "MAGIA"},  {"monstro", "MONSTRO"}, {"dominio", "DOMINIO"},
    };
    for (const auto &[t, c] : names) {
        // The separate "is null" is needed because a NULL compared through "in" gives NULL, not
        // true, and the row would go uncounted. Both 'Null' and 'NULL' are listed since "in"
        // respects letter case. '&#' catches numeric entities such as '&#215;', and '&amp;' the
        // escaped ampersand.
        EXPECT_EQ(one("select count(*) from " + t + " where " + c + " in ('Null','NULL','') or " + c +
                      " is null or " + c + " like '%&amp;%' or " + c + " like '%&#%'"),
                  "0")
            << t;
    }
    // These two columns may be empty, unlike the names above; only the literal word is refused.
    EXPECT_EQ(one("select count(*) from magias where RESUMO = 'Null' or ALCANCE = 'Null'"), "0");
}

// A symbol-font glyph (private use area) where the source had "×" or a dash reads as a box:
// no text column of any table holds one.
TEST_F(RulesDb, NoPrivateUseCharactersInAnyText)
{
    // This is a piece of SQL, not a finished pattern: SQLite joins the parts when the query runs,
    // and char() supplies the two ends of the range, U+E000 (57344) and U+F8FF (63743). The
    // joining operator binds tighter than glob, so no brackets are needed around it.
    const std::string uso = "'*[' || char(57344) || '-' || char(63743) || ']*'";
    // Proves the pattern before it is trusted with zero counts. 61655 lies between 57344 and
    // 63743, so the sample must match. If it did not, every count below would be "0" for the wrong
    // reason, hence ASSERT and not EXPECT.
    ASSERT_EQ(one("select 'x' || char(61655) || '3' glob " + uso), "1");
    // SQLite's own tables, whose names begin with sqlite_, are left out; they are not part of the
    // rules data.
    for (const auto &t : rows("select name from sqlite_master where type = 'table' and name not like 'sqlite_%'")) {
        // An empty type stands for a column declared without one, which can hold text just as a
        // TEXT column can. Table and column names are both quoted, because dano has a column
        // called Colossal+ that SQL cannot read bare.
        for (const auto &c : rows("select name from pragma_table_info('" + t[0] + "') where type in ('TEXT', '')"))
            EXPECT_EQ(one("select count(*) from \"" + t[0] + "\" where \"" + c[0] + "\" glob " + uso), "0")
                << t[0] << '.' << c[0];
    }
}

// Every id a catalogue row points at names an existing row.
TEST_F(RulesDb, ReferencesPointAtExistingRows)
{
    // One link to check: the values in column of table must be found among the ID values of
    // target.
    struct Ref {
        const char *table, *column, *target;
    };
    // Several columns can point at the same target, and a table can point at itself, as item does
    // through ID_MUN. A new reference column is covered only once it is added here.
    const Ref refs[] = {
        {"classe_niv", "ID_CLA", "classe"},   {"classe_niv_tal", "ID_CLA", "classe"},
        {"classe_niv_tal", "ID_TAL", "talento"}, {"classe_prc", "ID_PRC", "pericias"},
        {"classe_prc", "ID_CLA", "classe"},   {"classe_arm", "ID_ARM", "item"},
        {"magias_cla", "ID_MAG", "magias"},   {"magias_cla", "ID_CLA", "classe"},
        {"magias_cla", "ID_DOM", "dominio"},  {"magias", "ID_ESC", "escola"},
        {"monstro_atq", "ID_MON", "monstro"}, {"monstro_atq", "ID_ARM", "item"},
        {"monstro_item", "ID_ITEM", "item"},  {"monstro_prc", "ID_PRC", "pericias"},
        {"monstro_tal", "ID_TAL", "talento"}, {"monstro_tal", "ID_MON", "monstro"},
        {"especiais", "ID_MON", "monstro"},   {"monstro", "ID_CLA", "classe"},
        {"raca", "ID_MON", "monstro"},        {"raca", "ID_CLAFAV1", "classe"},
        {"raca_idm", "ID_IDM", "idiomas"},    {"raca_idm", "ID_RAC", "raca"},
        {"animal", "ID", "monstro"},          {"item", "ID_MUN", "item"},
        {"modelo_dv", "ID_MOD", "modelo"},    {"modelo_tm", "ID_MOD", "modelo"},
        {"sinergias", "ID_PRC_GRAD", "pericias"}, {"sinergias", "ID_PRC_SIN", "pericias"},
    };
    // Each link gets a single count, so a failure names the link, for example "item.ID_MUN ->
    // item", but not the rows; running the same condition with "select *" would show them.
    for (const auto &r : refs) {
        // NULL, 0 and negative values count as no reference and are skipped. This matters for
        // tables such as magias_cla, where a row names either a class or a domain and leaves the
        // other empty.
        const std::string sql = std::string("select count(*) from ") + r.table + " where coalesce(" + r.column +
                                ", 0) > 0 and " + r.column + " not in (select ID from " + r.target + ")";
        EXPECT_EQ(one(sql), "0") << r.table << "." << r.column << " -> " << r.target;
    }
    // Feat ids inside prerequisite strings name existing feats.
    for (const auto &row : rows("select ID, PRE_REQUISITOS from talento where PRE_REQUISITOS like '%<TAL>%' "
                                "union all select ID, PRE_REQUISITOS from classe where PRE_REQUISITOS like '%<TAL>%'")) {
        // Both halves of the union return the same two columns, so feats and classes go through
        // one parser. Index 1 is the prerequisite string, which is also what a failure prints.
        const auto &pre = row[1];
        // 5 is the length of "<TAL>", so from is the first character after the tag. In
        // "<TAL>78|<FOR>13|" that is position 5, the 7 of 78.
        const auto from = pre.find("<TAL>") + 5;
        // The section runs up to the next bar. In "<TAL>78|<FOR>13|" the bar is at 7, so two
        // characters, "78", are taken. If no bar follows, find returns npos, the length becomes
        // huge, and substr stops at the end of the string.
        const auto list = pre.substr(from, pre.find('|', from) - from);
        size_t start = 0;
        // The bound is "<=" so that the last piece, which has no comma after it, still gets its
        // turn. For "226,373,78" (10 characters) the pieces start at 0, 4 and 8; start then
        // becomes 11 and the loop ends. An empty list makes one pass and yields an empty piece.
        while (start <= list.size()) {
            // When no comma is left, find returns npos, and min brings it down to the end of the
            // list. Without that clamp, start = end + 1 would wrap round to 0 and the loop would
            // not end.
            const auto end = std::min(list.find(',', start), list.size());
            const auto id = list.substr(start, end - start);
            // A piece can be the word "ou" instead of an id, and a comma at the end of the list
            // leaves an empty piece. Neither is a feat, so both are passed over.
            if (!id.empty() && id != "ou") {
                // Exactly one row must carry the id: "0" means the feat is gone, more than "1"
                // that the id is no longer unique.
                EXPECT_EQ(one("select count(*) from talento where ID = " + id), "1") << pre;
            }
            // Steps over the comma. After the last piece this goes one past the size of the list,
            // which is what ends the loop.
            start = end + 1;
        }
    }
}

// User creatures are mirrored from 10000 up: rules rows must stay below.
TEST_F(RulesDb, RulesCreaturesStayBelowTheUserRange)
{
    // max over an empty table is NULL, which would read as an empty string and make stoi throw;
    // coalesce turns it into 0. The highest id allowed is 9999.
    for (const char *t : {"monstro", "raca", "item", "talento", "classe", "magias"})
        EXPECT_LT(std::stoi(one(std::string("select coalesce(max(ID),0) from ") + t)), 10000) << t;
}

// The bestiary's type filter and the shape conditions compare these names literally.
TEST_F(RulesDb, CreatureTypesAreSpelledAsTheTypeFilterLists)
{
    // Spelling, accents and hyphens are part of each name: 'Extra-Planar' written without its
    // hyphen would be a different type here.
    const std::set<std::string> filter = {"Aberração", "Animal", "Besta Mágica", "Constructo", "Dragão",
                                          "Elemental", "Extra-Planar", "Fada", "Gigante", "Humanoide",
                                          "Humanoide Monstruoso", "Inseto", "Limo", "Morto-Vivo", "Planta"};
    // Sets drop duplicates and order, so what is compared is purely which names occur.
    std::set<std::string> types, used;
    for (const auto &r : rows("select NOME from tipo"))
        types.insert(r[0]);
    // A creature without a type reads as an empty string, which would enter the set as a name of
    // its own and fail the comparison below.
    for (const auto &r : rows("select distinct TIPO from monstro"))
        used.insert(r[0]);
    // Equality works both ways: a type missing from the table fails, and so does an extra one that
    // the filter does not offer.
    EXPECT_EQ(types, filter);
    // Stricter than checking for unknown types: each name in the filter must also be used by at
    // least one creature, so no choice in the list comes up empty.
    EXPECT_EQ(used, filter);
}

// Pins whole rows at chosen positions, so a swapped column or a shifted id shows up at once.
TEST_F(RulesDb, SizeTableMatchesTheProgramConstants)
{
    // Ordering by ID makes the position in the answer the id less one: r[0] is size 1, r[5] is
    // size 6 and r[9] is size 10.
    const auto r = rows("select ID, ANTERIOR, ATUAL, AC_CA, MOD_TAM, CARGA, QUADRUPEDES, ESPACO, "
                        "ALCANCE, AGARRAR from tamanho order by ID");
    // The lines below index up to r[9], so a shorter answer has to stop the test here.
    ASSERT_EQ(r.size(), 10u);
    // The text form also shows how a value is stored: a whole number in a REAL column reads "0.0",
    // an integer reads "8". The smallest size has no size before it, so ANTERIOR is empty. The
    // extra parentheses keep the macro from taking the commas inside the braces as separate
    // arguments.
    EXPECT_EQ(r[0], (std::vector<std::string>{"1", "", "Minúsculo", "8", "-8", "0.125", "0.25", "0.0",
                                              "0.0", "-16"}));
    // Position 5 is id 6, Grande. A large creature takes -1 to armour class and +1 in MOD_TAM,
    // carries twice the load as a biped and three times as a quadruped, and its grapple modifier
    // is 4.
    EXPECT_EQ(r[5], (std::vector<std::string>{"6", "Médio", "Grande", "-1", "1", "2.0", "3.0", "3.0",
                                              "1.5", "4"}));
    EXPECT_EQ(r[9][2], "Colossal+");
}

// Each step up the SRD's size-increase table (Strength, Dexterity, Constitution and natural
// armour gained entering the size), a biped's load factor and the grapple and trip/overrun
// modifiers of the size; the tenth row is the program's own step past Colossal.
TEST_F(RulesDb, SizeStepsByTheSrd)
{
    // The four ability and armour columns hold the gain of a single step, not a running total:
    // going from Pequeno to Grande adds 4 and then 8, so 12 Strength in all.
    const auto r = rows("select ATUAL, FORCA, DESTREZA, CONSTITUICAO, CA_NATURAL, CARGA, AGARRAR, ATROPELAR "
                        "from tamanho order by ID");
    // An empty string stands for a step that changes nothing, since rows() reads NULL as empty.
    // The load factors read with decimals because they are stored as REAL, while the modifiers
    // read as integers.
    const std::vector<std::vector<std::string>> srd = {
        {"Minúsculo", "", "", "", "", "0.125", "-16", "-16"}, {"Diminuto", "", "-2", "", "", "0.25", "-12", "-12"},
        {"Miúdo", "2", "-2", "", "", "0.5", "-8", "-8"},      {"Pequeno", "4", "-2", "", "", "0.75", "-4", "-4"},
        {"Médio", "4", "-2", "2", "", "1.0", "0", "0"},       {"Grande", "8", "-2", "4", "2", "2.0", "4", "4"},
        {"Enorme", "8", "-2", "4", "3", "4.0", "8", "8"},     {"Imenso", "8", "-2", "4", "4", "8.0", "12", "12"},
        {"Colossal", "8", "-2", "4", "5", "16.0", "16", "16"},
    };
    // Ten rows are required although nine are listed, so the program's own last step has to exist
    // even though its values are not compared.
    ASSERT_EQ(r.size(), 10u);
    // Runs over the expected rows, not the answer, which leaves the tenth row out. Both lists go
    // from smallest to largest, so equal positions mean the same size.
    for (size_t i = 0; i < srd.size(); ++i)
        EXPECT_EQ(r[i], srd[i]) << srd[i][0];
}

// Reads both ends of the slot tables. The word 'vazio' in the second query stands in for NULL,
// because rows() would otherwise show NULL and an empty text alike, and only a real NULL is
// accepted there.
TEST_F(RulesDb, SpellsPerDayOfATwentiethLevelWizard)
{
    const auto r = rows("select MD0,MD1,MD2,MD3,MD4,MD5,MD6,MD7,MD8,MD9 from classe_niv "
                        "where ID_CLA = 08 and NIVEL = 20");
    // The key of class and level must give a single row; a second one would leave it open which
    // slots apply, and none would make r[0] invalid.
    ASSERT_EQ(r.size(), 1u);
    for (const auto &v : r[0])
        EXPECT_EQ(v, "4");
    // A first-level wizard casts no 2nd-circle spells: the column is empty, not "-" or "Null".
    EXPECT_EQ(one("select coalesce(MD2,'vazio') from classe_niv where ID_CLA = 8 and NIVEL = 1"), "vazio");
    // A cleric's first-level slot count is 1 here: the extra domain slot is not included in MD1.
    EXPECT_EQ(one("select MD1 from classe_niv where ID_CLA = 3 and NIVEL = 1"), "1");
}

// BBA is stored as the bonus reached at level 20, so any other level is found by proportion,
// multiplying first and dividing afterwards.
TEST_F(RulesDb, ClassProgressions)
{
    // A fighter's base attack at level 7 is BBA/20 per level.
    EXPECT_EQ(one("select BBA * 7 / 20 from classe where ID = 6"), "7");
    // The division must drop the fraction: with a BBA of 10, 10 * 7 is 70, and 70 / 20 gives 3.
    // Were the column REAL, the answer would be 3.5 and fail.
    EXPECT_EQ(one("select BBA * 7 / 20 from classe where ID = 8"), "3");
    // Joining with || gives NULL as soon as one part is NULL, so a single missing value empties
    // the whole answer. The three saves of 12 are the good progression at level 20.
    EXPECT_EQ(one("select DV || '|' || FORT || '|' || REFL || '|' || VONT from classe where ID = 9"),
              "d8|12|12|12");
    EXPECT_EQ(one("select TIPO from classe where ID = 1"), "Inicial");
    // Limited to source 1, so prestige classes from other sources can be added without touching
    // this number.
    EXPECT_EQ(one("select count(*) from classe where TIPO = 'Prestígio' and ID_FON = 1"), "24");
    // CONJ_LIST names the class whose spell list is read; the cleric, class 3, reads its own.
    EXPECT_EQ(one("select CONJ_LIST from classe where ID = 3"), "3");
    // Class skills: Spellcraft (33) is a wizard skill, Climb (28) is not.
    EXPECT_EQ(one("select count(*) from classe_prc where DE_CLASSE = 1 and ID_CLA = 08 and ID_PRC = 33"), "1");
    // A missing row and a row marked as not a class skill both give 0, so either way of storing it
    // is accepted.
    EXPECT_EQ(one("select count(*) from classe_prc where DE_CLASSE = 1 and ID_CLA = 08 and ID_PRC = 28"), "0");
    // A rogue is proficient with the rapier through the class's weapon list.
    EXPECT_EQ(one("select ARM_SIM || '|' || ARM_COM from classe where ID = 7"), "sim|lista");
    // All three weapons must be in the list, found by name through the item table. A weapon listed
    // twice would raise the count to 4 and fail as well.
    EXPECT_EQ(one("select count(*) from classe_arm a join item i on i.ID = a.ID_ARM "
                  "where a.ID_CLA = 7 and i.ITEM in ('Florete', 'Besta de Mão', 'Espada Curta')"),
              "3");
    // A bard wears light armour only (the text about spell failure in heavier armour grants nothing).
    EXPECT_EQ(one("select ARM_LEV || '|' || coalesce(ARM_MED, '') || '|' || coalesce(ARM_PES, '') || '|' || ESCUDOS "
                  "from classe where ID = 2"),
              "sim|||sim");
}

// Answers built with group_concat pack several rows into one string. "3:1,10:4" reads as class 3
// from level 1 and class 10 from level 4; the inner query sorts by class so that the string comes
// out in a fixed order.
TEST_F(RulesDb, ClassFeaturesPerLevel)
{
    // The turning classes are the ones with feature 19.
    EXPECT_EQ(one("select group_concat(ID_CLA || ':' || NIVEL) from (select ID_CLA, NIVEL from classe_niv_tal "
                  "where ID_TAL = 19 and ID_CLA in (select ID from classe where ID_FON = 1) order by ID_CLA)"),
              "3:1,10:4");
    EXPECT_EQ(one("select TALENTO from talento where ID = 19"), "Expulsar ou Fascinar Mortos-Vivos");
    // A feature gained repeatedly has one row for each level that grants it, so the fighter's
    // twenty levels hold eleven rows of this one.
    EXPECT_EQ(one("select count(*) from classe_niv_tal where ID_CLA = 6 and ID_TAL = 2277"), "11");
    EXPECT_EQ(one("select ID_TAL from classe_niv_tal where ID_CLA = 11 and NIVEL = 2"), "800");
    // Rage: uses per day grow with the level; sneak attack dice are the bonus value.
    EXPECT_EQ(one("select TAL_DIA from classe_niv_tal n join talento t on t.ID = n.ID_TAL "
                  "where n.ID_CLA = 1 and n.NIVEL <= 8 and t.TALENTO = 'Fúria' order by n.NIVEL desc"),
              "3");
    // At level 9 the rogue rolls (9 + 1) / 2 = 5 dice, and that count is what TAL_BONUS holds for
    // the level.
    EXPECT_EQ(one("select TAL_BONUS from classe_niv_tal n join talento t on t.ID = n.ID_TAL "
                  "where n.ID_CLA = 7 and n.NIVEL = 9 and t.TALENTO = 'Ataque Furtivo'"),
              "5");
    EXPECT_EQ(one("select count(*) from talento where ADD_GUER > 0 and ID = 78"), "1");
    EXPECT_EQ(one("select ADD_MONGE from talento where ID = 173"), "1");
    // Compares two counts instead of a fixed number: each metamagic feat must be open to the
    // wizard's bonus feats, and new ones may be added as long as they are marked too.
    EXPECT_EQ(one("select count(*) from talento where ADD_MAGO > 0 and TIPO = 'Metamágico'"),
              one("select count(*) from talento where TIPO = 'Metamágico'"));
    // Entry requirements of prestige classes: alignment digits (law, moral), feats by id,
    // base attack; base classes have none.
    EXPECT_EQ(one("select PRE_REQUISITOS from classe where CLASSE = 'Cavaleiro Negro'"), "<TEN>03|<BBA>6|<TAL>226,373,78|");
    // The column has to be NULL for a base class; an empty string is not NULL and would be
    // counted.
    EXPECT_EQ(one("select count(*) from classe where TIPO = 'Inicial' and PRE_REQUISITOS is not null"), "0");
    // Required skill ranks are kept apart from the prerequisite string, in EXIGIDO of classe_prc,
    // where 0 or NULL means that the class asks for none.
    EXPECT_EQ(one("select group_concat(p.PERICIA || ':' || c.EXIGIDO) from classe_prc c join pericias p on p.ID = c.ID_PRC "
                  "join classe k on k.ID = c.ID_CLA where k.CLASSE = 'Cavaleiro Negro' and c.EXIGIDO > 0"),
              "Esconder-se:5,Conhecimento (Religião):2");
    // Prerequisites are prerequisite strings over feat ids: Cleave needs Power Attack and Str 13.
    EXPECT_EQ(one("select PRE_REQUISITOS from talento where TALENTO = 'Trespassar'"), "<TAL>78|<FOR>13|");
}

TEST_F(RulesDb, SpellsAndTheirLists)
{
    // The id is looked up by name because it is not one of the fixed ones. An empty id would leave
    // the later queries ending in "ID = " and failing as broken SQL, so the test stops on the next
    // line instead.
    const auto fireball = one("select ID from magias where MAGIA = 'Bola de Fogo'");
    ASSERT_FALSE(fireball.empty());
    // Class 5 is the sorcerer, whose list the wizard shares, so this one row gives the spell's
    // level for both.
    EXPECT_EQ(one("select NIVEL from magias_cla where ID_MAG = " + fireball + " and ID_CLA = 5"), "3");
    EXPECT_EQ(one("select ESCOLA from escola e join magias m on m.ID_ESC = e.ID where m.ID = " + fireball),
              "Evocação");
    // The last part, 111, is three component flags in a row, each 1 for needed: verbal, somatic
    // and material.
    EXPECT_EQ(one("select TESTE || '|' || RM || '|' || ALCANCE || '|' || COMP_V || COMP_G || COMP_M "
                  "from magias where ID = " + fireball),
              "Ref|Sim|Longo|111");
    // Domain rows carry the domain, not a class list.
    EXPECT_EQ(one("select c.NIVEL from magias_cla c join dominio d on d.ID = c.ID_DOM join magias m "
                  "on m.ID = c.ID_MAG where d.DOMINIO = 'Fogo' and m.MAGIA = 'Muralha de Fogo'"),
              "4");
    // A row belongs either to a class or to a domain. With both filled in, a domain spell would
    // also turn up in the list of that class.
    EXPECT_EQ(one("select count(*) from magias_cla where ID_CLA is not null and ID_DOM is not null"), "0");
    // Every class that casts from a list of its own has rows in that list (the wizard's list 8
    // reads list 5); lists of classes that only add caster levels stay empty, and the
    // manoeuvre classes have no manoeuvres in the catalogue.
    EXPECT_EQ(one("select group_concat(CLASSE) from classe c where MAG_TIPO is not null and MAG_TIPO <> 'Manobras' and CONJ_LIST is not null "
                  "and not exists (select 1 from magias_cla m where m.ID_CLA = (case c.CONJ_LIST when 8 then 5 "
                  "else c.CONJ_LIST end))"),
              "");
    // The check above skips classes without a list, so this one closes the gap: a class with a
    // kind of magic must name the list it reads.
    EXPECT_EQ(one("select count(*) from classe where MAG_TIPO is not null and CONJ_LIST is null"), "0");
    // Durations per level are split into the amount and the levels per step.
    EXPECT_EQ(one("select DUR_DESC || '|' || DUR_NUM || '|' || DUR_NIV from magias where MAGIA = 'Armadura Arcana'"),
              "Hrs $|1|1");
    // Damage that grows with the caster level: 1d6 per level up to 10d6; healing 1d8 + level up to +5.
    EXPECT_EQ(one("select DANO_DESC || '|' || DANO_NUM || '|' || DANO_NIV || '|' || DANO_MAX from magias "
                  "where ID = " + fireball),
              "$d6 de dano de fogo|1|1|10");
    // The $ marks where the growing amount goes and DANO_MAX is its ceiling: at caster level 3 the
    // spell heals 1d8+3, and from level 5 on 1d8+5.
    EXPECT_EQ(one("select DANO_DESC || '|' || DANO_MAX from magias where MAGIA = 'Curar Ferimentos Leves'"), "1d8+$|5");
}

TEST_F(RulesDb, LongswordDamageAndCritical)
{
    // The number of dice and the die are separate columns that read 1d8 when joined. MARGEM is the
    // lowest roll that threatens a critical, so 19 means 19 or 20, and DECISIVO is the multiplier.
    EXPECT_EQ(one("select QTDD || DANO || '|' || MARGEM || '|' || DECISIVO || '|' || CLASSE || '|' || "
                  "CATEGORIA || '|' || BASE from item where ITEM = 'Espada Longa'"),
              "1d8|19|2|Comum|Uma Mão|CC");
    // Price and weight are REAL columns, so whole values keep their ".0"; a bare "15" would mean
    // that the storage had changed.
    EXPECT_EQ(one("select VALOR from item where ITEM = 'Espada Longa'"), "15.0");
    EXPECT_EQ(one("select PESO from item where ITEM = 'Espada Longa'"), "2.0");
}

// The source shifts these rows one column; read back in place, the whip is a slashing melee
// weapon of 1 kg with no range, the net is thrown 3 m and weighs 3 kg, and five repeating
// crossbow bolts weigh half a kilogram.
TEST_F(RulesDb, ShiftedWeaponsCarryTheirWeightRangeAndType)
{
    // The query stops before the name, and each call adds it in quotes. Each part has its own
    // coalesce, since one NULL would otherwise blank the whole line; the '-' also tells a missing
    // range from a range of 0.
    const char *consulta = "select coalesce(PESO, '-') || '|' || coalesce(DISTANCIA, '-') || '|' || "
                           "coalesce(TIPO, '-') from item where ITEM = ";
    EXPECT_EQ(one(std::string(consulta) + "'Chicote'"), "1.0|-|Corte");
    EXPECT_EQ(one(std::string(consulta) + "'Rede'"), "3.0|3.0|-");
    EXPECT_EQ(one(std::string(consulta) + "'Virotes de Besta de Repetição (5)'"), "0.5|-|-");
}

// The equipment page finds these money kinds by name; the direction of a typed entry is
// "E" exactly when the name holds "(Entrada".
TEST_F(RulesDb, MoneyKindsFoundByName)
{
    // The accents differ between entries, as in "(Saida)" and "(Saída)", and have to stay as they
    // are, because "=" compares them exactly. A count of 1 rules out both a missing name and a
    // duplicate.
    for (const char *name : {"Gastos ou Perdas (Saida)", "Outras (Entradas)", "Outras (Saidas)", "Pagamento (Saída)",
                             "Recebido (Entrada)", "Dado para aliado (Saída)", "Emprestado para aliado (Saída)",
                             "Pagamento para aliado (Saída)"})
        EXPECT_EQ(one(std::string("select count(*) from item where CLASSIFICACAO = 'Recurso' and ITEM = '") + name + "'"),
                  "1")
            << name;
    // The pattern leaves the bracket open so that it takes "(Entrada)" and "(Entradas)" alike. Ids
    // 7 and 14, which are outgoing kinds, must stay out of the list.
    EXPECT_EQ(one("select group_concat(ID) from (select ID from item where CLASSIFICACAO = 'Recurso' "
                  "and ITEM like '%(Entrada%' and ID <= 16 order by ID)"),
              "1,2,5,9,10,12,13,16");
}

// Prices are REAL and read "750.0", while charges are whole numbers and read "50". The wand holds
// a first-level spell at caster level 1, so its price is 1 x 1 x 750 = 750.
TEST_F(RulesDb, MagicItemsCarryPricesAndUses)
{
    // The price of the ring grows with the square of its bonus: 2 x 2 x 2000 = 8000.
    EXPECT_EQ(one("select VALOR || '|' || ESPACO || '|' || CLASSIFICACAO from item where ITEM = 'Anel de Proteção +2'"),
              "8000.0|Dedo|Anel Mágico");
    // A potion is used up when drunk, so it is marked as consumed and has a single charge, against
    // the 50 of a wand.
    EXPECT_EQ(one("select VALOR || '|' || CONSUMO || '|' || CARGAS from item "
                  "where ITEM = 'Poção de Curar Ferimentos Leves'"),
              "50.0|1|1");
    // A wand's price follows spell level x caster level x 750 when the source gives none.
    EXPECT_EQ(one("select VALOR || '|' || CARGAS from item where ITEM = 'Varinha de Mísseis Mágicos (NC 1)'"), "750.0|50");
    // The pattern stops before the ending so that it matches 'Mágico' and 'Mágica' alike. A price
    // of 0 would pass; only a missing one fails.
    EXPECT_EQ(one("select count(*) from item where CLASSIFICACAO like '%Mágic%' and VALOR is null"), "0");
    // Special abilities are priced either as a bonus equivalent or in gold.
    EXPECT_EQ(one("select BONUS from habilidades where HABILIDADE = 'Vorpal' and TIPO = 'Arma CC'"), "5");
    // One of the two prices is enough, so a row fails only when both are missing.
    EXPECT_EQ(one("select count(*) from habilidades where BONUS is null and CUSTO is null"), "0");
    // Material price rules carry one section per kind of equipment.
    EXPECT_EQ(one("select PRECO from materiais where ID = 3"), "ARM>X2|");
}

TEST_F(RulesDb, DamageBySizeOfAOneD8Weapon)
{
    // A row of dano is one weapon's damage across the sizes, so the die for another size is found
    // by matching the known size and reading the other column. The double quotes make "Médio" a
    // column name, while single quotes would make it a text.
    EXPECT_EQ(one("select Grande from dano where \"Médio\" = '1d8'"), "2d6");
    EXPECT_EQ(one("select Pequeno from dano where \"Médio\" = '1d8'"), "1d6");
    // The same row read backwards: the dice for Grande and Pequeno together lead back to the Médio
    // die.
    EXPECT_EQ(one("select \"Médio\" from dano where Grande = '2d6' and Pequeno = '1d6'"), "1d8");
}

TEST_F(RulesDb, OgreHitDiceAndAttacks)
{
    // The creature is found by name, and the id goes straight into the queries below, so an empty
    // answer must end the test first.
    const auto ogre = one("select ID from monstro where MONSTRO = 'Ogro'");
    ASSERT_FALSE(ogre.empty());
    // The number and size of the hit dice are stored apart and read 4d8 when joined; the last
    // value is the level adjustment.
    EXPECT_EQ(one("select QTD_DV || DV || '|' || TAMANHO || '|' || TIPO || '|' || AJUSTENIVEL from monstro "
                  "where ID = " + ogre),
              "4d8|Grande|Gigante|2");
    // The greatclub, or the javelins as the alternative.
    const auto atq = rows("select coalesce(a.TIPO, ''), i.ITEM, a.QTD_DADO || a.DADO from monstro_atq a join item i "
                          "on i.ID = a.ID_ARM where a.ID_MON = " + ogre + " order by a.ORD");
    // The order by ORD carries meaning: "ou" makes a line the alternative to the one before it, so
    // swapped rows would describe a different choice of attacks.
    EXPECT_EQ(atq, (Rows{{"Ataque:", "Clava Grande", "2d8"}, {"ou", "Azagaia", "1d8"}}));
}

// Special qualities are matched by name and their amount read from the complement.
TEST_F(RulesDb, CreatureSpecialQualities)
{
    // The amount is compared as the bare text "5", with no unit or words around it, so that it can
    // be read as a number.
    EXPECT_EQ(one("select e.COMPLEMENTO from especiais e join monstro m on m.ID = e.ID_MON "
                  "where m.MONSTRO = 'Troll' and e.NOME = 'Regeneração' and e.AQ = 'Q'"),
              "5");
    // The query adds nothing between the two columns, so the slash in "10/prata" must be part of
    // the stored data.
    EXPECT_EQ(one("select RD || RD_TIPO from monstro where MONSTRO = 'Homem-Urso, Forma de Urso'"), "10/prata");
    // Both counts agree only if each amount that begins with 18 is written exactly '18 m'. A
    // variant such as '18m' would be counted on the right side alone and fail.
    EXPECT_EQ(one("select count(*) from especiais where NOME = 'Visão no Escuro' and COMPLEMENTO = '18 m'"),
              one("select count(*) from especiais where NOME = 'Visão no Escuro' and COMPLEMENTO like '18%'"));
}

TEST_F(RulesDb, RaceViewJoinsTheCreatureRow)
{
    // Size, type and speed are asked of the view together with the race name, so one row shows
    // whether the race was matched with its creature.
    const auto r = rows("select RACA, TAMANHO, TIPO, DESL_TERRA from vracas where RACA = 'Anão'");
    // Exactly one row: a join that matched two creatures would list the race twice, and one that
    // matched none could lose it.
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0], (std::vector<std::string>{"Anão", "Médio", "Humanoide", "6"}));
    // Every race has its creature row, and a dwarf speaks Common and Dwarven, favours the
    // fighter and reaches venerable age at 250.
    EXPECT_EQ(one("select count(*) from vracas where TIPO is null or TAMANHO is null"), "0");
    EXPECT_EQ(one("select group_concat(i.IDIOMA) from raca_idm x join idiomas i on i.ID = x.ID_IDM "
                  "join raca r on r.ID = x.ID_RAC where r.RACA = 'Anão' and x.TIPO = 1"),
              "Comum,Anão");
    // 6 is the fighter's class id, the same one pinned in the list of fixed ids; 40 is the age of
    // adulthood.
    EXPECT_EQ(one("select ID_CLAFAV1 || '|' || ADULTO || '|' || VENERAVEL from raca where RACA = 'Anão'"), "6|40|250");
    // Races with a level adjustment count it in their effective level.
    EXPECT_EQ(one("select NEP || '|' || TP from vracas where RACA = 'Meio-Gigante'"), "2|3");
}

TEST_F(RulesDb, TemplatesNamedByTheProgram)
{
    // These templates are searched by name, so each name must occur exactly once; a second row
    // would make the result depend on row order.
    for (const char *name : {"Celestial", "Abissal", "Lich", "Zumbi", "Esqueleto"})
        EXPECT_EQ(one(std::string("select count(*) from modelo where MODELO = '") + name + "'"), "1") << name;
    EXPECT_EQ(one("select MODELO from modelo where ID = 2"), "Celestial");
    EXPECT_EQ(one("select MODELO from modelo where ID = 1"), "Abissal");
    // A Medium zombie gains +2 natural armour; its Constitution is lost.
    EXPECT_EQ(one("select t.CA_MATURAL || '|' || m.CON_MOD from modelo_tm t join modelo m on m.ID = t.ID_MOD "
                  "where m.MODELO = 'Zumbi' and t.TAMANHO = 'Médio'"),
              "2|N");
    // Lists of creature types keep a comma on each side of every id.
    EXPECT_EQ(one("select count(*) from modelo where TIPO_APLICA not like ',%,'"), "0");
    // Shows what the commas are for: searching ',10,' finds type 10 at any place in the list but
    // does not match 110 or 100. Needing at least one hit proves that the format works in
    // practice.
    EXPECT_NE(one("select count(*) from modelo where TIPO_APLICA like '%,10,%'"), "0");
}

// The program writes its benefit rows into the same file: one row per (owner, tag, sub-id,
// campaign, class), one integer column per bonus code, the non-ASCII INÇ included.
TEST_F(RulesDb, WorkingTablesAcceptTheProgramsRows)
{
    // Exactly one row with ID 1 is expected, so that it can be read and updated by its id.
    EXPECT_EQ(one("select count(*) from controle where ID = 1"), "1");

    // The shared handle is read-only and would refuse the inserts, so the whole database is copied
    // into memory, with its keys and constraints, and the rows are tried there.
    sqlite3 *mem = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &mem), SQLITE_OK);
    // The destination comes first and the source second. A null result means that the copy could
    // not start, and the steps below need a valid handle.
    sqlite3_backup *b = sqlite3_backup_init(mem, "main", db, "main");
    ASSERT_NE(b, nullptr);
    // -1 copies all pages in one call, so no loop over partial steps is needed.
    sqlite3_backup_step(b, -1);
    // Ends the copy and frees its handle; this has to come before the new database is used.
    sqlite3_backup_finish(b);
    // Returns the result code instead of asserting on it, since one of the inserts below is meant
    // to be refused.
    auto exec = [&](const std::string &sql) { return sqlite3_exec(mem, sql.c_str(), nullptr, nullptr, nullptr); };
    // Both tables must accept the same rows under the same key, so they go through identical
    // steps.
    for (const char *t : {"beneficios", "benmon"}) {
        const std::string table = t;
        // Creates the row that the next insert collides with. It also writes to two bonus columns
        // by name, so a different spelling of INÇ in the schema would fail here.
        EXPECT_EQ(exec("insert into " + table + " (ID, ID_PM, TIPO, ID_TP, BFC, ID_CMP, ORG, \"INÇ\", NAT) "
                       "values (1, 'PDJ_7', '<CA>', 1, 'BF', 0, 'TAL_12,', 2, 3)"),
                  SQLITE_OK)
            << sqlite3_errmsg(mem);
        // The ID is new, but owner, tag, sub-id, campaign and class repeat the first row, so the
        // refusal must come from the key over those five and not from the ID.
        EXPECT_EQ(exec("insert into " + table + " (ID, ID_PM, TIPO, ID_TP, BFC, ID_CMP) "
                       "values (2, 'PDJ_7', '<CA>', 1, 'BF', 0)"),
                  SQLITE_CONSTRAINT)
            << table;
        // Only the class changes, from BF to BC, and that is enough to make the key new. ID 2 can
        // be used because the refused insert left no row behind.
        EXPECT_EQ(exec("insert into " + table + " (ID, ID_PM, TIPO, ID_TP, BFC, ID_CMP) "
                       "values (2, 'PDJ_7', '<CA>', 1, 'BC', 0)"),
                  SQLITE_OK);
    }
    // Closing the connection throws the copy away, so nothing written here reaches the database
    // file.
    sqlite3_close(mem);
}

} // namespace
