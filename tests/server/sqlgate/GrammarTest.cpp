// What the gate accepts from clients, what it writes for it, and what it refuses.

#include "GateFixture.h"
#include "Lexer.h"

#include <chrono>

using namespace GateTest;

namespace {

std::string Flat(const Rows &rows)
{
    std::string s;
    for (const auto &r : rows) {
        if (!s.empty())
            s += ";";
        for (std::size_t i = 0; i < r.size(); ++i)
            s += (i ? "|" : "") + r[i];
    }
    return s;
}

std::string Names(const std::vector<std::string> &names)
{
    std::string s;
    for (const auto &n : names)
        s += (s.empty() ? "" : ",") + n;
    return s;
}

struct SelectCase {
    const char *campos, *tabela, *banco, *condicao, *limite;
    const char *names;   // result column names as SQLite reports them (record text upper-cases them)
    const char *rows;
};

}

class SqlGateGrammar : public GateFixture {};

TEST_F(SqlGateGrammar, AcceptedSelectsRunWithBoundLiterals)
{
    const SelectCase cases[] = {
        // The "= 0" + id convention and a trailing order clause.
        {"ID,NOME", "personagem", "campanha", "ID_CMP = 010 order by NOME desc", "", "ID,NOME", "21|Bruxa;20|Ana"},
        // Aggregates with aliases written without AS, as the clients do.
        {"Count(ID) QTD", "personagem", "campanha", "TP = 'PDJ' and ID_CMP = 0", "", "QTD", "2"},
        {"SUM(QTDE)/COUNT(ID) AVAL", "itens", "campanha", "", "", "AVAL", "1.33333333333333"},
        {"Distinct(ID_CMP) ID_CMP", "personagem", "campanha", "ID_CMP > 0 order by 1", "", "ID_CMP", "10;11"},
        // An expression without alias keeps the name the client wrote.
        {"Max(ID)", "personagem", "campanha", "", "", "Max(ID)", "24"},
        {"ID * 2 + 1 DOBRO, LEFT(NOME, 2) INI", "personagem", "campanha", "ID = 20", "", "DOBRO,INI", "41|An"},
        // Names are matched without regard to letter case, schema included.
        {"id, nome", "Personagem", "Campanha", "nome like 'a%'", "", "ID,NOME", "20|Ana"},
        {"ID", "personagem", "campanha", "not ID_CMP in (10, 11) and RESUMO is null order by ID", "", "ID", "23;24"},
        {"ID", "personagem", "campanha", "COALESCE(RESUMO,'') = '' and ID between 20 and 22", "", "ID", "20;21"},
        {"ID", "personagem", "campanha", "ID_CMP = 10 or (ID_CMP = 11 and TP <> 'PDM')", "", "ID", "20;21;22"},
        {"VALOR", "itens", "campanha", "VALOR < 1.5e1 and VALOR >= -1 order by VALOR", "", "VALOR", "0.125;1.0"},
        // A text with a doubled quote is one bound value, not SQL.
        {"ID", "personagem", "campanha", "NOME = 'D''Ana'' or ''1''=''1'", "", "ID", ""},
        {"ID_CMP, count(*) N", "personagem", "campanha", "ID_CMP > 0 group by ID_CMP having count(*) > 1", "",
         "ID_CMP,N", "10|2"},
        {"ID", "personagem", "campanha", "TP = 'PDJ' order by Rand() Limit 1", "", "ID", "*"},
        {"ID", "personagem", "campanha", "ID > 0 order by ID limit 1, 2", "", "ID", "21;22"},
        {"ID", "personagem", "campanha", "ID > 0 order by ID limit 2 offset 3", "", "ID", "23;24"},
        // The limit text: a count, or an offset and a count; an offset is always applied.
        {"ID", "personagem", "campanha", "ID > 0 order by ID", "2", "ID", "20;21"},
        {"ID", "personagem", "campanha", "ID > 0 order by ID", "3,20", "ID", "23;24"},
        {"ID", "personagem", "campanha", "ID > 0 order by ID", "10,20", "ID", ""},
        {"ID", "personagem", "campanha", "ID > 0 order by ID", "0", "ID", "20;21;22;23;24"},
        // "*" never brings the password column; AUTO is its owner's alone.
        {"*", "usuario", "logins", "ID = 1", "",
         "ID,EMAIL,USUARIO,FONE,ACESSO,PARCEIRO,CONVITE,NAOVERFONE,DATA_CADASTRO,AUTO",
         "1|m@x|Mestre|<null>|1|<null>|<null>|<null>|<null>|<null>"},
        {"ID", "campanha.personagem", "campanha", "ID = 020", "", "ID", "20"},
        {"CONCAT(NOME, '-', TP) R, UPPER(NOME) U", "personagem", "campanha", "ID = 20", "", "R,U", "Ana-PDJ|ANA"},
        {"ID", "convite", "campanha", "DATA_AT is null and ID = 40 and CURRENT_TIMESTAMP > '2000'", "", "ID", "40"},
        // One open invitation per campaign not yet listed: a bare column beside GROUP BY.
        {"ID", "convite", "campanha", "SIT = 0 and not ID_CMP in(10) Group By ID_CMP", "", "ID", "41"},
        {"ID", "convite", "campanha", "CAMPANHA like'%err%' and SIT in (1,3,5) and ID_USU = 04", "", "ID", "40"},
    };
    for (const SelectCase &c : cases) {
        SCOPED_TRACE(std::string(c.campos) + " | " + c.condicao + " | " + c.limite);
        // Support reads every row: these cases are about the grammar, PolicyTest about who sees what.
        const SqlGate::Outcome o = gate->select(Support(2), c.campos, c.tabela, c.banco, c.condicao, c.limite);
        const Result r = ok(o);
        // (Names come with the first row on PostgreSQL.)
        if (!r.rows.empty() || !test::onPostgres())
            EXPECT_EQ(SqlGate::Upper(Names(r.names)), SqlGate::Upper(c.names)) << o.compiled.sql;
        if (std::string(c.rows) == "*")
            EXPECT_EQ(r.rows.size(), 1u);
        else
            EXPECT_EQ(Flat(r.rows), c.rows) << o.compiled.sql;
        // Every literal travels as a parameter: the written text holds none of the client's values.
        EXPECT_EQ(o.compiled.sql.find('\''), std::string::npos) << o.compiled.sql;
    }
    EXPECT_TRUE(violations.empty()) << violations.front();
}

TEST_F(SqlGateGrammar, LookupsAndListsBindTheirValues)
{
    // A quote in the looked-up value is data.
    EXPECT_EQ(Flat(ok(gate->getId(User(2), "campanha", "personagem", "NOME", "Ana")).rows), "20");
    EXPECT_EQ(Flat(ok(gate->getId(User(2), "campanha", "personagem", "NOME", "x' or '1'='1")).rows), "");
    EXPECT_EQ(Flat(ok(gate->getNome(User(2), "campanha", "personagem", "NOME", "20")).rows), "Ana");
    EXPECT_EQ(Flat(ok(gate->getNome(User(2), "campanha", "personagem", "NOME", "")).rows), "");

    const SqlGate::Outcome one = gate->listar(User(2), "campanha", "personagem", "NOME", "ID_CMP = 010");
    EXPECT_EQ(one.compiled.listFields, 1);
    EXPECT_EQ(Flat(ok(one).rows), "20|Ana;21|Bruxa");
    // Rows whose first field is empty or null are never listed; two fields come back in order.
    const SqlGate::Outcome two = gate->listar(Support(2), "campanha", "personagem", "RESUMO, NOME", "");
    EXPECT_EQ(two.compiled.listFields, 2);
    EXPECT_EQ(Flat(ok(two).rows), "22|x|Caio");
}

TEST_F(SqlGateGrammar, ExecWritesOneStatementOfTheThreeKinds)
{
    EXPECT_EQ(write(gate->exec(User(2), "update campanha.itens Set ITEM = IDENTIFICAR, ORIGEM = 'A' where ID = 030")),
              "changed 1");
    EXPECT_EQ(scalar("SELECT ITEM FROM campanha.itens WHERE ID = 30"), "Espada Flamejante");
    // MySQL's VALUE, mixed-case schema, accented text and a trailing semicolon.
    EXPECT_EQ(write(gate->exec(User(2), "Insert into Campanha.Ativos (ID_PER,ID_CMP,TIPO,ACAO,BENEFICIOS) value "
                                        "(20,10,'PDJ_20','Fúria','<FOR>+4|');")),
              "changed 1");
    EXPECT_EQ(scalar("SELECT BENEFICIOS FROM campanha.ativos WHERE ACAO = 'Fúria'"), "<FOR>+4|");
    EXPECT_EQ(write(gate->exec(User(2), "Insert into logins.report (ID_USU,DATA_REP,RESUMO,TIPO,FORM,RELATO) value "
                                        "(2,'2026/12/31 23:59:59','Dano','Reportar Erro','FrmDano','Call:|D|3; x')")),
              "changed 1");
    EXPECT_EQ(write(gate->exec(User(2), "update campanha.personagem Set RESUMO = '[Persona]\r\nNome=Ana' where ID = 020")),
              "changed 1");
    EXPECT_EQ(scalar("SELECT RESUMO FROM campanha.personagem WHERE ID = 20"), "[Persona]\r\nNome=Ana");
    EXPECT_EQ(write(gate->exec(User(1), "update campanha.convite set DATA_AT = CURRENT_TIMESTAMP where ID = 0")),
              "changed 0");
    EXPECT_EQ(write(gate->exec(User(2), "Delete From Campanha.Ativos where (ID_PER = 020 and ACAO like 'F%') and ID_CMP = 010")),
              "changed 1");
    EXPECT_TRUE(violations.empty()) << violations.front();
}

TEST_F(SqlGateGrammar, GravarInsertsOnIdZeroAndUpdatesOtherwise)
{
    const SqlGate::Outcome ins = gate->gravar(User(2), "campanha", "itens", "0", {"ID_PER", "ID_CMP", "ITEM", "NOTA"},
                                              {"20", "10", "Poção, de cura 'boa'", "Null"});
    EXPECT_EQ(write(ins), "changed 1");
    EXPECT_EQ(scalar("SELECT ITEM || '/' || coalesce(NOTA, 'nulo') FROM campanha.itens WHERE ID_PER = 20 AND ID <> 30"),
              "Poção, de cura 'boa'/nulo");
    const SqlGate::Outcome upd = gate->gravar(User(2), "campanha", "itens", "30", {"ATUAL"}, {"0"});
    EXPECT_EQ(upd.compiled.rowId, 30);
    EXPECT_EQ(write(upd), "changed 1");
    // An update of a row that does not exist is reported, not answered as done.
    EXPECT_EQ(write(gate->gravar(User(2), "campanha", "itens", "999", {"ATUAL"}, {"0"})), "denied");
}

TEST_F(SqlGateGrammar, GravarReadsNumberColumnsAsNumbersOnEveryEngine)
{
    // The clients write decimals with a comma; an empty text is no value.
    EXPECT_EQ(write(gate->gravar(User(2), "campanha", "itens", "30", {"VALOR", "QTDE"}, {" 15,5 ", ""})), "changed 1");
    const std::string row30 = "SELECT count(*) FROM campanha.itens WHERE ID = 30 AND ";
    EXPECT_EQ(scalar(row30 + "QTDE IS NULL AND VALOR = 15.5"), "1");
    EXPECT_EQ(write(gate->gravar(User(2), "campanha", "itens", "30", {"QTDE", "VALOR"}, {"+3", "-0,25"})), "changed 1");
    EXPECT_EQ(scalar(row30 + "QTDE = 3 AND VALOR = -0.25"), "1");
    // Anything else is refused the same way, and the row keeps its values.
    for (const char *bad : {"abc", "15,5,1", "1 0", "12x"}) {
        const auto o = gate->gravar(User(2), "campanha", "itens", "30", {"VALOR"}, {bad});
        EXPECT_FALSE(o.ok) << bad;
        EXPECT_NE(o.error.find("deve ser um número"), std::string::npos) << bad << ": " << o.error;
    }
    EXPECT_EQ(scalar(row30 + "QTDE = 3 AND VALOR = -0.25"), "1");
    // A text typed into an Exec's SET or VALUES is read the same way.
    EXPECT_EQ(write(gate->exec(User(2), "update campanha.itens set VALOR = '2,5', QTDE = '' where ID = 30")), "changed 1");
    EXPECT_EQ(scalar(row30 + "QTDE IS NULL AND VALOR = 2.5"), "1");
    for (const char *bad : {"update campanha.itens set QTDE = 'x' where ID = 30",
                            "update campanha.itens set VALOR = '1 0' where ID = 30"}) {
        const auto o = gate->exec(User(2), bad);
        EXPECT_FALSE(o.ok) << bad;
        EXPECT_NE(o.error.find("deve ser um número"), std::string::npos) << bad << ": " << o.error;
    }
    EXPECT_EQ(scalar(row30 + "QTDE IS NULL AND VALOR = 2.5"), "1");
}

TEST_F(SqlGateGrammar, LongListsFromCommaLists)
{
    // Callers build IN lists and OR chains from comma lists of ids.
    std::string in = "ID in (", chain;
    for (int i = 1; i <= 3000; ++i)
        in += std::to_string(i) + (i < 3000 ? "," : ")");
    for (int i = 1; i <= 300; ++i)
        chain += (i > 1 ? " or ID = 0" : "ID = 0") + std::to_string(i);
    EXPECT_EQ(Flat(ok(gate->select(Support(2), "count(*) N", "personagem", "campanha", in, "")).rows), "5");
    EXPECT_EQ(Flat(ok(gate->select(Support(2), "count(*) N", "personagem", "campanha", chain, "")).rows), "5");
}

TEST_F(SqlGateGrammar, ManyAliasesCostLinearTime)
{
    // A client's text of a few hundred kilobytes: thousands of aliases, each
    // named again in the ORDER BY, must compile at once, not in seconds.
    // Large enough that the old quadratic look-up took well over the bound, which is
    // loose so a loaded machine under the sanitizers stays under it.
    const int n = 12000;
    std::string campos, order;
    for (int i = 0; i < n; ++i) {
        campos += (i ? ", ID A" : "ID A") + std::to_string(i);
        order += (i ? ", a" : "order by a") + std::to_string(n - 1 - i);
    }
    const auto start = std::chrono::steady_clock::now();
    const auto o = gate->select(User(2), campos, "personagem", "campanha", order, "");
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    ASSERT_TRUE(o.ok) << o.error;
    // PostgreSQL reads an output name only alone: the gate writes what it stands for.
    EXPECT_NE(o.compiled.sql.find(test::onPostgres() ? "ORDER BY (\"id\") NULLS FIRST, (\"id\") NULLS FIRST" : "ORDER BY \"A11999\", \"A11998\""),
              std::string::npos)
        << o.compiled.sql.substr(o.compiled.sql.find("ORDER BY"), 60);
    EXPECT_LT(took.count(), 20000);
    // The first alias of a name is the one the order refers to, in any letter case.
    EXPECT_EQ(Flat(ok(gate->select(User(2), "NOME x, ID X", "personagem", "campanha", "ID < 22 order by X desc", "")).rows),
              "Bruxa|21;Ana|20");
}

TEST(SqlGateNames, AccentedColumnNamesAreNames)
{
    SqlGate::Catalog cat;
    cat.addTable("campanha", "ativos", {"ID", "ID_AÇA", "ID_CMP"});
    SqlGate::Gate g(cat);
    const SqlGate::Outcome o = g.select(Support(1), "ID_AÇA", "ativos", "campanha", "id_AÇA = 050", "");
    ASSERT_TRUE(o.ok) << o.error;
    EXPECT_EQ(o.compiled.sql, "SELECT \"ID_AÇA\" FROM \"campanha\".\"ativos\" WHERE (\"ID_AÇA\" = ?1)");
    EXPECT_EQ(o.compiled.params, std::vector<SqlGate::Value>{SqlGate::Value::Int(50)});
}

TEST_F(SqlGateGrammar, RefusedAttempts)
{
    struct Case {
        const char *what;
        SqlGate::Outcome outcome;
        const char *error;   // a part of the message
    };
    const SqlGate::Caller u = User(2);
    const Case cases[] = {
        {"second statement", gate->exec(u, "delete from campanha.itens where ID = 1; drop table logins.usuario"),
         "Apenas um comando"},
        {"second statement in a condition", gate->select(u, "ID", "itens", "campanha", "ID = 1; delete from campanha.itens", ""),
         "Apenas um comando"},
        {"DDL", gate->exec(u, "drop table campanha.itens"), "só são aceitos INSERT, UPDATE ou DELETE"},
        {"DDL create", gate->exec(u, "create table campanha.x (a)"), "só são aceitos"},
        {"ATTACH", gate->exec(u, "attach database '/tmp/x.db' as x"), "só são aceitos"},
        {"PRAGMA", gate->exec(u, "pragma writable_schema = 1"), "só são aceitos"},
        {"select through Exec", gate->exec(u, "select * from logins.usuario"), "Exec aceita apenas"},
        {"replace", gate->exec(u, "replace into campanha.itens (ID) values (1)"), "só são aceitos"},
        {"insert from a select", gate->exec(u, "insert into campanha.itens (ITEM) select SENHA from logins.usuario"),
         "Sub-consultas"},
        {"sub-select into logins", gate->select(u, "ID", "personagem", "campanha", "ID_USU in (select ID from logins.usuario)", ""),
         "Sub-consultas"},
        {"sub-select in a field", gate->select(u, "(select SENHA from logins.usuario) S", "personagem", "campanha", "", ""),
         "Sub-consultas"},
        {"exists", gate->select(u, "ID", "personagem", "campanha", "exists (select 1)", ""), "Sub-consultas"},
        {"union", gate->select(u, "ID", "personagem", "campanha", "ID = 1 union select SENHA from logins.usuario", ""),
         "Sub-consultas"},
        {"unknown table", gate->select(u, "ID", "nada", "campanha", "", ""), "Tabela desconhecida"},
        {"unknown column", gate->select(u, "ID, NADA", "personagem", "campanha", "", ""), "Coluna desconhecida"},
        {"unknown column in condition", gate->select(u, "ID", "personagem", "campanha", "NADA = 1", ""), "Coluna desconhecida"},
        {"unknown schema", gate->select(u, "ID", "classe", "dados", "", ""), "Esquema desconhecido"},
        {"server schema", gate->select(u, "name", "sqlite_schema", "main", "", ""), "Esquema desconhecido"},
        {"another table's column", gate->select(u, "usuario.SENHA", "personagem", "campanha", "", ""), "Tabela não permitida"},
        {"join", gate->select(u, "ID", "personagem, logins.usuario", "campanha", "", ""), "fim do comando"},
        {"password column", gate->select(u, "SENHA", "usuario", "logins", "", ""), "Acesso negado à coluna SENHA"},
        {"password in a condition", gate->select(u, "ID", "usuario", "logins", "SENHA like 'a%'", ""), "SENHA"},
        {"password by lookup", gate->getNome(u, "logins", "usuario", "SENHA", "2"), "SENHA"},
        {"password by id lookup", gate->getId(u, "logins", "usuario", "SENHA", "x"), "SENHA"},
        {"password in a list", gate->listar(u, "logins", "usuario", "USUARIO,SENHA", ""), "SENHA"},
        {"password written", gate->gravar(u, "logins", "usuario", "2", {"SENHA"}, {"x"}), "SENHA"},
        {"password updated", gate->exec(u, "update logins.usuario set SENHA = 'x' where ID = 2"), "SENHA"},
        {"session table", gate->select(u, "ID", "sessao", "logins", "", ""), "Acesso negado à tabela"},
        {"access level", gate->exec(u, "update logins.usuario set ACESSO = 5 where ID = 2"), "não pode ser gravada"},
        {"line comment", gate->select(u, "ID", "personagem", "campanha", "ID = 1 -- and ID_CMP = 2", ""), "Comentários"},
        {"block comment", gate->exec(u, "delete from campanha.itens /* where ID = 1 */"), "Comentários"},
        {"hash comment", gate->select(u, "ID", "personagem", "campanha", "ID = 1 # x", ""), "Comentários"},
        {"open quote", gate->select(u, "ID", "personagem", "campanha", "NOME = 'x", ""), "aspas"},
        {"quoted identifier", gate->select(u, "\"SENHA\"", "usuario", "logins", "", ""), "Caractere não permitido"},
        {"backtick", gate->select(u, "`SENHA`", "usuario", "logins", "", ""), "Caractere não permitido"},
        {"placeholder", gate->select(u, "ID", "personagem", "campanha", "ID = ?", ""), "Caractere não permitido"},
        {"function", gate->select(u, "load_extension('x') X", "personagem", "campanha", "", ""), "Função não permitida"},
        {"sqlite function", gate->select(u, "sqlite_version() V", "personagem", "campanha", "", ""), "Função não permitida"},
        {"fields smuggling a FROM", gate->select(u, "ID FROM logins.usuario", "personagem", "campanha", "", ""),
         "fim do comando"},
        {"table smuggling a clause", gate->select(u, "ID", "personagem where 1=1", "campanha", "", ""), "fim do comando"},
        {"bad id", gate->getNome(u, "campanha", "personagem", "NOME", "1 or 1=1"), "ID inválido"},
        {"gravar count mismatch", gate->gravar(u, "campanha", "itens", "0", {"ITEM", "QTDE"}, {"a"}), "não confere"},
        {"gravar bad id", gate->gravar(u, "campanha", "itens", "1;", {"ITEM"}, {"a"}), "ID inválido"},
        {"campaign id not a number", gate->gravar(u, "campanha", "itens", "0", {"ID_CMP"}, {"10 or 1"}), "número inteiro"},
        {"campaign id from an expression", gate->exec(u, "update campanha.itens set ID_CMP = ID_CMP + 1 where ID = 30"),
         "número inteiro"},
        {"repeated column", gate->exec(u, "update campanha.itens set ITEM = 'a', item = 'b' where ID = 30"), "repetida"},
        {"broken UTF-8", gate->select(u, "ID", "personagem", "campanha", "NOME = '\xC3('", ""), "UTF-8"},
        {"number glued to a name", gate->select(u, "ID", "personagem", "campanha", "ID = 12Ção", ""), "12Ção"},
        {"deep nesting", gate->select(u, "ID", "personagem", "campanha", std::string(500, '(') + "1" + std::string(500, ')'), ""),
         "aninhada"},
        // Every link of a chain nests the written text one level deeper (and
        // rewriting it per link made long chains cost quadratic time).
        {"long comparison chain", gate->select(u, "ID", "personagem", "campanha", "1" + [] {
             std::string s;
             for (int i = 0; i < 2000; ++i)
                 s += i % 2 ? " = 1" : " is not null";
             return s;
         }(), ""), "aninhada"},
    };
    for (const Case &c : cases) {
        EXPECT_FALSE(c.outcome.ok) << c.what << ": " << c.outcome.compiled.sql;
        EXPECT_NE(c.outcome.error.find(c.error), std::string::npos) << c.what << ": " << c.outcome.error;
    }
}
