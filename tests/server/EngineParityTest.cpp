// The same rows on both engines give the same answers: every construct the
// gate accepts writes byte for byte the same record text on SQLite and on
// PostgreSQL, and both engines build the same catalogue from the migrations.
// Runs in the PostgreSQL pass of the suite (it needs the cluster).
#include "ServerHarness.h"

#include <ParametrosGate.h>
#include <PgStorage.h>
#include <SqlGate.h>
#include <SqliteStorage.h>

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

using namespace test;

namespace {

// The rows of record text, sorted: for lists whose order is random.
std::string sortedRows(const std::string &text)
{
    // Collects the text between each row's opening and closing tags, sorts the pieces and joins
    // them with line breaks. For example "<Reg_1>b</Reg_1><Reg_2>a</Reg_2>" gives "a" and "b" on
    // two lines, whatever number each row had. Text without rows gives an empty result.
    std::vector<std::string> rows;
    std::string row;
    std::istringstream in(text);
    // Each row ends at its closing tag; the row tags number them, so drop those.
    size_t at = 0;
    while (true) {
        const size_t open = text.find("<Reg_", at);
        if (open == std::string::npos)
            break;
        // Skips to just after the '>' of the opening tag, so the row's number stays out of the
        // piece.
        const size_t body = text.find('>', open) + 1;
        const size_t close = text.find("</Reg_", body);
        rows.push_back(text.substr(body, close - body));
        // Continues inside the closing tag just found. Its "</Reg_" cannot match the "<Reg_"
        // searched for, so the next hit is the following row.
        at = close + 1;
    }
    std::sort(rows.begin(), rows.end());
    std::string out;
    for (const auto &r : rows)
        out += r + "\n";
    return out;
}

// One database with the gate that compiles queries for it. The gate is made from this storage's
// catalogue and dialect, so the two must not be mixed between engines. Members are destroyed in
// reverse order, which removes the gate before the storage.
struct Engine {
    std::unique_ptr<srv::Storage> storage;
    std::unique_ptr<SqlGate::Gate> gate;
};

// Builds both engines anew for each test, fills them with the same rows and lets the tests send
// one request through both gates. The answers are compared as text, so a difference in number
// format, null handling or order shows up as well as a wrong row.
class EngineParity : public ::testing::Test {
protected:
    void SetUp() override
    {
        // GTEST_SKIP leaves SetUp at once and the test body does not run, so nothing ever uses the
        // two engines while their pointers are still empty.
        if (!onPostgres())
            GTEST_SKIP() << "compares with PostgreSQL: runs in the PostgreSQL pass";
        lite.storage = std::make_unique<srv::SqliteStorage>(dir.path().toStdString());
        pgdb = std::make_unique<ScratchDatabase>(dir.path().toStdString() + "/pg");
        pg.storage = pgdb->open();
        // The same statements run on both sides, so kRows must stay within the SQL that both
        // databases understand; it does not pass through the gate.
        for (Engine *e : {&lite, &pg}) {
            auto c = e->storage->acquire();
            for (const char *sql : kRows)
                c->exec(sql);
            e->gate = std::make_unique<SqlGate::Gate>(e->storage->catalog(), e->storage->dialect());
        }
    }

    // Ids are explicit so both engines hold identical keys, and the statements run parents first:
    // users, campaigns, characters, then items and invites. The values are picked for edge cases:
    // names differing only in case or accent, a null name, a name that is a number, one with LIKE
    // wildcards in it, very small and negative amounts, and a campaign of another user. Changing a
    // row can empty a case below of its point.
    static constexpr const char *kRows[] = {
        "INSERT INTO logins.usuario (ID, EMAIL, USUARIO, ACESSO) VALUES (1, 'm@x', 'Mestre', 1), (2, 'o@x', 'Outro', 1)",
        "INSERT INTO campanha.campanha (ID, ID_USU, NOME) VALUES (10, 1, 'Vale'), (11, 2, 'Serra')",
        "INSERT INTO campanha.personagem (ID, ID_USU, ID_CMP, TP, NOME, RESUMO) VALUES"
        " (20, 1, 10, 'PDJ', 'ana', NULL), (21, 1, 10, 'PDM', 'Ana', 'guia'), (22, 1, 10, 'PDJ', 'Álvaro', ''),"
        " (23, 1, 10, 'PDM', 'Zé', 'ferreiro'), (24, 1, 10, 'PDJ', 'beto', NULL), (25, 1, 10, 'PDM', NULL, 'x'),"
        " (26, 1, 10, 'PDM', '5', 'número'), (27, 2, 11, 'PDJ', 'Caio', 'alheio'), (28, 1, 10, 'PDM', 'a_b%c', NULL)",
        "INSERT INTO campanha.itens (ID, ID_PER, ID_CMP, ITEM, QTDE, VALOR, NOTA) VALUES"
        " (30, 20, 10, 'Espada', 1, 15.5, ' afiada '), (31, 20, 10, 'Arco', 2, 0.125, NULL),"
        " (32, 21, 10, 'Corda', 3, 2.0, ''), (33, 21, 10, 'Tocha', 10, 0.0000001, 'x'),"
        " (34, 22, 10, 'Escudo', 1, -3.25, NULL), (35, 22, 10, 'Anel', NULL, NULL, NULL),"
        " (36, 22, 10, 'Poção', 0.5, 1234567.891, NULL)",
        "INSERT INTO campanha.convite (ID, ID_CMP, ID_USU, ID_MST, SIT, CAMPANHA, DATA_AT) VALUES"
        " (40, 10, 2, 1, 1, 'Vale', '2026-03-04 05:06:07'), (41, 10, NULL, 1, 0, 'Vale', NULL),"
        " (42, 10, 1, 1, 3, 'Vale', '2026-12-31')",
    };

    // Compiles a request with the engine's own gate and runs it, returning the record text.
    // Refusals and database errors come back as text too, so a construct that fails on one engine
    // only appears as a readable difference instead of ending the test.
    std::string select(Engine &e, const SqlGate::Caller &who, const std::string &campos, const std::string &tabela,
                       const std::string &condicao, const std::string &limite)
    {
        const auto o = e.gate->select(who, campos, tabela, "campanha", condicao, limite);
        if (!o)
            return "refused: " + o.error;
        try {
            return e.storage->acquire()->recordText(o.compiled.sql, srv::toParams(o.compiled.params));
        } catch (const srv::StorageError &err) {
            // The compiled SQL is added because it is what differs between the dialects, and the
            // request alone would not show it.
            return std::string("failed: ") + err.what() + "\n" + o.compiled.sql;
        }
    }

    // The declaration order is the teardown order reversed: the engines close their storages
    // first, then the scratch database goes, and the directory holding the files is removed last.
    QTemporaryDir dir;
    std::unique_ptr<ScratchDatabase> pgdb;
    Engine lite, pg;
};

}

TEST_F(EngineParity, EveryConstructAnswersTheSameRecordText)
{
    struct Case {
        const char *campos, *tabela, *condicao, *limite;
        // Set for requests whose row order is random or left open; their rows are sorted before
        // comparing.
        bool anyOrder = false;
    };
    // Some results worked out from kRows: LIKE 'a%' finds ids 20, 21 and 28 but not 'Álvaro', as
    // only ASCII case is folded. VALOR BETWEEN 0.1 AND 16 keeps items 30, 31 and 32 (15.5, 0.125
    // and 2.0). MAX(ID_PER, 21) with two arguments works row by row, giving 21 for character 20.
    // SUBSTR('Espada', -3) is 'ada', and SUBSTR('Espada', 3, -2) takes the two letters before the
    // third, 'Es'. A new construct needs an ORDER BY that leaves no ties, or anyOrder.
    const Case cases[] = {
        // ordering of texts with accents and of nulls (byte order, nulls first)
        {"ID, NOME, RESUMO", "personagem", "ORDER BY NOME, ID", ""},
        {"NOME", "personagem", "ORDER BY NOME DESC, ID", ""},
        {"COUNT(*)", "personagem", "NOME > 'b'", ""},
        // LIKE folds ASCII letters only, has no escape unless one is named
        {"NOME", "personagem", "NOME LIKE 'a%' ORDER BY ID", ""},
        {"NOME", "personagem", "NOME LIKE 'ÁL%' ORDER BY ID", ""},
        {"NOME", "personagem", "NOME NOT LIKE '%O' ORDER BY ID", ""},
        {"NOME", "personagem", "NOME NOT LIKE 'a\\_b%' ORDER BY ID", ""},
        {"NOME", "personagem", "NOME LIKE 'a!_b!%c' ESCAPE '!' ORDER BY ID", ""},
        // limits with offsets, in both spellings and through the Limite argument
        {"ID, NOME", "personagem", "ORDER BY ID", "2,3"},
        {"ID", "personagem", "ORDER BY ID LIMIT 2 OFFSET 1", ""},
        {"ID", "personagem", "ORDER BY ID LIMIT 3, 2", ""},
        // reals, nulls and dates
        {"ITEM, QTDE, VALOR", "itens", "ORDER BY ID", ""},
        {"DATA_AT, SIT, ID_USU", "convite", "ORDER BY ID", ""},
        {"ID", "itens", "VALOR BETWEEN 0.1 AND 16 ORDER BY ID", ""},
        // aggregates
        {"SUM(VALOR) AS S, AVG(QTDE) A, COUNT(*) N, COUNT(QTDE), MIN(ITEM), MAX(VALOR), SUM(ID_PER)", "itens", "", ""},
        {"ID_PER, COUNT(*) AS N, SUM(QTDE) T, AVG(ID)", "itens", "GROUP BY ID_PER HAVING COUNT(*) > 1 ORDER BY ID_PER", ""},
        {"DISTINCT TP", "personagem", "ORDER BY TP", ""},
        {"MAX(ID_PER, 21), MIN(QTDE, 2)", "itens", "ORDER BY ID", ""},
        // functions
        {"COALESCE(RESUMO, 'sem'), LEFT(NOME, 2), UPPER(NOME), LOWER(NOME), LENGTH(NOME)", "personagem", "ORDER BY ID", ""},
        {"CONCAT(NOME, '-', ID), IFNULL(NOME, ID)", "personagem", "ORDER BY ID", ""},
        {"COALESCE(NOTA, VALOR), IFNULL(NOTA, QTDE), COALESCE(NOTA, 2.5), COALESCE(NULL, VALOR, ITEM)", "itens",
         "ORDER BY ID", ""},
        {"ROUND(VALOR, 1), ROUND(QTDE), ABS(VALOR), INSTR(ITEM, 'a'), REPLACE(ITEM, 'a', 'o'), TRIM(NOTA),"
         " SUBSTR(ITEM, 2, 3), SUBSTRING(ITEM, 3)", "itens", "ORDER BY ID", ""},
        // starts below 1 count from the end, negative lengths take what comes before, nulls stay null
        {"SUBSTR(ITEM, -3), SUBSTR(ITEM, -3, 2), SUBSTR(ITEM, 0, 2), SUBSTR(ITEM, 0), SUBSTR(ITEM, 3, -2),"
         " SUBSTR(ITEM, 1, -1), SUBSTR(ITEM, -10, 8), SUBSTR(ITEM, -10), SUBSTR(ITEM, 2, QTDE), SUBSTR(ITEM, QTDE),"
         " SUBSTR(ITEM, 2.9, 1.9)", "itens", "ORDER BY ID", ""},
        {"LENGTH(CURRENT_TIMESTAMP), LENGTH(CURRENT_DATE), LENGTH(CURRENT_TIME)", "campanha", "ID = 10", ""},
        // arithmetic: integer division, remainders, division by zero
        {"VALOR % 2, QTDE % 2, ID % QTDE, 7.5 % 2, -7.5 % 2, 7 % -3, ID % 0.5, 7 % 2.5", "itens", "ORDER BY ID", ""},
        {"7 / 2 AS D, 7 % 3 AS M, 7.0 / 2 AS R, 1 / 0 AS Z, ID / 3, ID_PER - 20 + 0.5, -ID", "itens", "ORDER BY ID", ""},
        // a truth value used as a number is 1 or 0, in arithmetic, functions, aggregates and chains
        {"(ID = 21) + 1, -(ID < 22), (ID > 21) * 2 AS D, CONCAT(ID = 21, '-'), COALESCE(NOME = 'ana', 5),"
         " ID = 21 = 1, (ID > 22) IN (1), (ID > 22) BETWEEN 1 AND 2, NOT ID = 21 = 0", "personagem", "ORDER BY ID", ""},
        {"SUM(ID > 22), AVG(TP = 'PDJ'), MAX(ID < 23), COUNT(*)", "personagem", "", ""},
        {"ID", "personagem", "(ID > 22) + (TP = 'PDJ') = 1 AND (RESUMO IS NULL) < 1 ORDER BY ID", ""},
        // output names longer than PostgreSQL's 63 bytes
        {"ID AS Nome_de_saida_muito_comprido_que_passa_dos_sessenta_e_tres_bytes_de_um_nome,"
         " COALESCE(RESUMO, 'um texto que faz o nome desta coluna passar dos sessenta e tres bytes')", "personagem",
         "ORDER BY ID", ""},
        // a text literal against a number column and the other way round
        {"ID", "personagem", "ID = '21' OR ID IN ('23', 24)", ""},
        {"ID, NOME", "personagem", "NOME = 5", ""},
        {"ID", "personagem", "RESUMO IS NULL AND NOME IS NOT 'ana' ORDER BY ID DESC", ""},
        // a random order: the same rows
        {"ID, NOME", "personagem", "ORDER BY RAND()", "", true},
        {"ID, RAND() < 2 AS R", "personagem", "", "", true},
    };
    // User 1 owns campaign 10. This caller differs from the plain member used in the next test
    // only in the last field.
    const SqlGate::Caller support{1, false, 5};
    for (const Case &c : cases) {
        std::string a = select(lite, support, c.campos, c.tabela, c.condicao, c.limite);
        std::string b = select(pg, support, c.campos, c.tabela, c.condicao, c.limite);
        if (c.anyOrder) {
            a = sortedRows(a);
            b = sortedRows(b);
        }
        // Two engines refusing a request with the same words would also compare equal. An ordered
        // case must therefore contain at least one row before the comparison means anything.
        EXPECT_NE(a.find("<Reg_"), c.anyOrder ? size_t(0) : std::string::npos) << c.campos;
        EXPECT_EQ(a, b) << "SELECT " << c.campos << " FROM " << c.tabela << " " << c.condicao << " [" << c.limite << "]";
    }
}

// Runs one request as two users, the owner of campaign 10 and the owner of campaign 11, over four
// tables. With "*" the columns and their order are compared as well.
TEST_F(EngineParity, RowRulesAndListsAnswerTheSame)
{
    // A plain member reads through the row rules; an outsider sees nothing of campaign 10.
    for (const SqlGate::Caller who : {SqlGate::Caller{1, false, 0}, SqlGate::Caller{2, false, 0}})
        for (const char *table : {"personagem", "itens", "convite", "campanha"})
            EXPECT_EQ(select(lite, who, "*", table, "ORDER BY ID", ""), select(pg, who, "*", table, "ORDER BY ID", ""))
                << table << " as user " << who.userId;

    // Flattens a list into one text, with '#' after each value and '|' after each row: the row
    // 'Ana', 'guia' becomes "Ana#guia#|". The marks keep a value that moved to another column or
    // row from looking the same.
    auto list = [](Engine &e, const std::string &campo, const std::string &criterio) {
        const auto o = e.gate->listar(SqlGate::Caller{1, false, 0}, "campanha", "personagem", campo, criterio);
        // EXPECT and not ASSERT, because a fatal GoogleTest assertion can only be used in a
        // function returning void, and this lambda returns the text.
        EXPECT_TRUE(o.ok) << o.error;
        std::string out;
        e.storage->acquire()->textQuery(o.compiled.sql, srv::toParams(o.compiled.params),
                                        [&](const std::vector<std::string> &r) {
                                            for (const auto &v : r)
                                                out += v + "#";
                                            out += "|";
                                            return true;
                                        });
        return out;
    };
    EXPECT_EQ(list(lite, "NOME, RESUMO", ""), list(pg, "NOME, RESUMO", ""));
    // The same list with a filter, which the gate has to combine with the caller's row rules. No
    // sorting is applied here, so both engines must also return the rows in the same order.
    EXPECT_EQ(list(lite, "NOME", "TP = 'PDJ'"), list(pg, "NOME", "TP = 'PDJ'"));
}

TEST_F(EngineParity, BothEnginesBuildTheSameCatalogue)
{
    const SqlGate::Catalog a = lite.storage->catalog(), b = pg.storage->catalog();
    // PostgreSQL folds unquoted names to lower case while SQLite keeps them as written, so names
    // are compared in upper case. The cast is needed because toupper is undefined for a negative
    // char.
    auto upper = [](std::string s) {
        for (auto &ch : s)
            ch = char(std::toupper(static_cast<unsigned char>(ch)));
        return s;
    };
    for (const char *schema : {"campanha", "comum", "imagens", "logins"}) {
        auto ta = a.tables(schema), tb = b.tables(schema);
        for (auto &t : ta)
            t = upper(t);
        for (auto &t : tb)
            t = upper(t);
        // The order in which a catalogue lists its tables is not part of the comparison, so both
        // lists are sorted.
        std::sort(ta.begin(), ta.end());
        std::sort(tb.begin(), tb.end());
        // Fatal, because the loop below walks one list and looks up each of its names in both
        // catalogues.
        ASSERT_EQ(ta, tb) << schema;
        for (const auto &table : ta) {
            std::vector<std::string> ca, cb;
            // Columns are left in the order the catalogue gives them, unlike the tables: a column
            // at another position fails the test just as a missing one or another type does. Each
            // entry is the name, a space and the type.
            for (const auto &c : a.columns(schema, table))
                ca.push_back(upper(c) + " " + a.columnType(schema, table, c));
            for (const auto &c : b.columns(schema, table))
                cb.push_back(upper(c) + " " + b.columnType(schema, table, c));
            EXPECT_EQ(ca, cb) << schema << "." << table;
        }
    }
}

// The INI reader's value of a key, which the row rules read of a campaign's settings, is
// the same from the server's SQLite function and from its PostgreSQL twin.
TEST_F(EngineParity, TheSettingsReaderAnswersTheSame)
{
    // Each text tries one reading question: letter case and spaces around the value, a key before
    // the first section, the key in another section, a repeated key, a repeated section, a
    // commented line and a key without '=', padding inside the header, lone carriage returns with
    // a second '=', and an empty text. Most are only compared between the engines, so the test
    // does not say which answer is right.
    const std::string docs[] = {
        "[Config]\r\nCustom=Mestre\r\n",
        "[config]\nCUSTOM = Mestre \n",
        "Custom=Mestre\n[Config]\nDelItens=True\n",
        "[Outra]\nCustom=Mestre\n[Config]\nCustom=Jogador\n",
        "[Config]\nCustom=Jogador\nCustom=Mestre\n",
        "[Config]\nDelItens=True\n[Config]\nCustom=Mestre\n",
        "[Config]\n;Custom=Mestre\nCustom\n",
        "[ Config ]\r\n\tCustom=Mestre\t\r\n",
        "[Config]\rCustom=Mestre=Sim\r",
        "",
    };
    // Calls the function by the name given, since the PostgreSQL one lives in a schema and the
    // SQLite one does not. The document travels as a parameter, so its line breaks need no
    // quoting.
    auto valor = [](Engine &e, const char *funcao, const std::string &doc) {
        const auto v = e.storage->acquire()->scalar(std::string("SELECT ") + funcao + "(?, 'Config', 'Custom')",
                                                    {srv::Value(doc)});
        // A missing key is written as a marker, so that it cannot be taken for a key whose value
        // is empty.
        return !v || srv::isNull(*v) ? std::string("<null>") : srv::valueText(*v);
    };
    for (const std::string &doc : docs)
        EXPECT_EQ(valor(lite, "tavro_ini_valor", doc), valor(pg, "campanha.tavro_ini_valor", doc)) << doc;
    // Agreement alone would also hold if both readers were wrong in the same way, so two answers
    // are fixed. In docs[2] the key stands above [Config], whose only key is DelItens, so the
    // answer is null.
    EXPECT_EQ(valor(lite, "tavro_ini_valor", docs[0]), "Mestre");
    EXPECT_EQ(valor(lite, "tavro_ini_valor", docs[2]), "<null>");
}
