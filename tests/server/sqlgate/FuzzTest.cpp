// Random token soups through every entry point: the gate either refuses with a
// message or writes one statement that SQLite parses, touching nothing the
// authorizer forbids.

#include "GateFixture.h"
#include "Lexer.h"

#include <random>

using namespace GateTest;

namespace {

// Generates random SQL fragments from a seeded generator and feeds them to the gate, then runs
// whatever it accepts against the fixture's database. Pure soups mostly exercise refusals, seeded
// ones start from a valid prefix, and Expression builds grammatical text that Mutate sometimes
// damages. Each outcome goes through check, which inspects the error of a refusal or executes the
// accepted statement. Accepted writes stay in the database for later rounds, so the expectations
// never depend on row contents.
const char *const kVocabulary[] = {
    "SELECT", "FROM", "WHERE", "AND", "OR", "NOT", "IN", "IS", "NULL", "LIKE", "BETWEEN", "ORDER", "BY", "GROUP",
    "HAVING", "LIMIT", "OFFSET", "ASC", "DESC", "AS", "DISTINCT", "INSERT", "INTO", "VALUES", "VALUE", "UPDATE",
    "SET", "DELETE", "UNION", "PRAGMA", "ATTACH", "DROP", "CREATE", "CURRENT_TIMESTAMP", "EXISTS", "ESCAPE",
    "ID", "NOME", "ID_CMP", "ID_USU", "SENHA", "TP", "QTDE", "personagem", "campanha", "itens", "logins", "usuario",
    "sessao", "main", "sqlite_schema", "X", "ÇÃO",
    "count", "max", "sum", "left", "rand", "coalesce", "concat", "substr", "load_extension", "char",
    "0", "012", "1", "-1", "1.5", "1e3", "99999999999999999999", ".5",
    "'a'", "''''", "'x''y'", "'%'", "'", "\"", "`", "?", "?1", ":a", "@a", "$a", "[a]",
    "=", "==", "<>", "!=", "<", "<=", ">", ">=", "+", "-", "*", "/", "%", "||", "(", ")", ",", ".", ";", "--",
    "/*", "*/", "#", "\\", "\t", "\n", "\r"};

// Joins 0 to 24 tokens, so the empty string is a possible input. About one join in five has no
// space, which fuses neighbours into new tokens: "<" then "=" reads as "<=", and "/" then "*"
// opens a comment.
std::string Soup(std::mt19937 &rng)
{
    std::uniform_int_distribution<int> len(0, 24);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(kVocabulary) - 1);
    std::bernoulli_distribution glue(0.2);
    std::string s;
    for (int i = len(rng); i > 0; --i) {
        if (!s.empty() && !glue(rng))
            s += ' ';
        s += kVocabulary[pick(rng)];
    }
    return s;
}

// Soups built around a valid start, so that the grammar's inner paths are reached.
std::string Seeded(std::mt19937 &rng, const char *start)
{
    // An empty soup leaves the start unfinished, as in "ID = ", so truncated statements are tried
    // too.
    return std::string(start) + " " + Soup(rng);
}

// A mostly valid expression over the columns of personagem.
std::string Expression(std::mt19937 &rng, int depth)
{
    static const char *const leaves[] = {"ID", "NOME", "ID_CMP", "TP", "ID_USU", "0", "012", "1.5", "'a'", "'%x%'",
                                         "NULL", "CURRENT_TIMESTAMP", "RESUMO"};
    static const char *const ops[] = {"=", "<>", "<", ">=", "+", "-", "*", "/", "AND", "OR", "LIKE", "IS", "IS NOT"};
    // Recursion ends here: past depth 3 the range shrinks to 0..0 and only a leaf can come out. A
    // call at depth 2 can therefore nest two levels before depth 4 forces leaves.
    std::uniform_int_distribution<int> kind(0, depth > 3 ? 0 : 7);
    auto leaf = [&] { return std::string(leaves[std::uniform_int_distribution<std::size_t>(0, std::size(leaves) - 1)(rng)]); };
    switch (kind(rng)) {
    case 0: return leaf();
    case 1: return Expression(rng, depth + 1) + " " + ops[std::uniform_int_distribution<std::size_t>(0, std::size(ops) - 1)(rng)] +
                   " " + Expression(rng, depth + 1);
    case 2: return "NOT " + Expression(rng, depth + 1);
    case 3: return "(" + Expression(rng, depth + 1) + ")";
    case 4: return leaf() + " IN (" + leaf() + ", " + Expression(rng, depth + 1) + ")";
    case 5: return leaf() + " BETWEEN " + leaf() + " AND " + leaf();
    case 6: {
        static const char *const fns[] = {"count", "max", "coalesce", "left", "concat", "rand", "substr", "round"};
        const std::string f = fns[std::uniform_int_distribution<std::size_t>(0, std::size(fns) - 1)(rng)];
        if (f == "rand")
            return "rand()";
        // The one-argument functions close at once; the others get a leaf as second argument,
        // giving for instance "left(NOME, 1.5)".
        return f + "(" + Expression(rng, depth + 1) + (f == "count" || f == "max" || f == "round" ? "" : ", " + leaf()) + ")";
    }
    default: return Expression(rng, depth + 1) + " = " + leaf();
    }
}

// Breaks a valid text now and then: a token inserted, dropped or doubled.
std::string Mutate(std::mt19937 &rng, std::string s)
{
    // Each round has a one in four chance of another edit, so three quarters of the texts pass
    // unchanged.
    std::bernoulli_distribution mutate(0.25);
    // The empty check must precede the draw below, since size() - 1 would wrap around on an empty
    // string.
    while (mutate(rng) && !s.empty()) {
        // The position is a byte offset, so an edit may land inside a word, a quoted text or a
        // multi-byte letter such as those of "ÇÃO", leaving invalid UTF-8.
        const std::size_t at = std::uniform_int_distribution<std::size_t>(0, s.size() - 1)(rng);
        switch (std::uniform_int_distribution<int>(0, 2)(rng)) {
        case 0: s.insert(at, std::string(" ") + kVocabulary[std::uniform_int_distribution<std::size_t>(0, std::size(kVocabulary) - 1)(rng)] + " "); break;
        case 1: s.erase(at, 1); break;
        default: s.insert(at, s.substr(at, 3)); break;
        }
    }
    return s;
}

}

class SqlGateFuzz : public GateFixture {
protected:
    // Pass structured as true only for built expressions: it feeds the acceptance ratio tested at
    // the end, which soups would drag down.
    void check(const SqlGate::Outcome &o, const std::string &input, bool structured = false)
    {
        total += structured;
        if (!o.ok) {
            EXPECT_FALSE(o.error.empty()) << input;
            // The server sends the text back in JSON, which must be valid UTF-8.
            EXPECT_TRUE(SqlGate::ValidUtf8(o.error)) << input << "\n" << o.error;
            return;
        }
        accepted += structured;
        // Drops what the authorizer recorded for earlier statements, so that a violation is
        // reported with the input that caused it.
        violations.clear();
        const Result r = run(o.compiled);
        // The gate writes the text itself: SQLite may reject a meaning (an
        // aggregate out of place), never the syntax.
        if (!r.prepared) {
            // On PostgreSQL, runPg leaves prepared false only for a "syntax error", so this
            // expectation fails there and other errors skip the block.
            EXPECT_EQ(r.error.find("syntax"), std::string::npos) << input << "\n" << o.compiled.sql << "\n" << r.error;
            EXPECT_EQ(r.error.find("unrecognized"), std::string::npos) << input << "\n" << o.compiled.sql;
            EXPECT_EQ(r.error.find("no such"), std::string::npos) << input << "\n" << o.compiled.sql << "\n" << r.error;
        }
        // The message is evaluated only on failure, when front() has an element. The authorizer is
        // installed only on SQLite, so on PostgreSQL the list stays empty.
        EXPECT_TRUE(violations.empty()) << input << "\n" << o.compiled.sql << "\n" << violations.front();
    }

    int total = 0, accepted = 0;
};

TEST_F(SqlGateFuzz, TokenSoupsAreRefusedOrWrittenSoundly)
{
    // The fixed seed repeats the same inputs on every run of one build, so a failure can be
    // reproduced.
    std::mt19937 rng(20261213);
    const SqlGate::Caller u = User(2);
    for (int i = 0; i < 800; ++i) {
        const std::string a = Soup(rng), b = Soup(rng);
        check(gate->select(u, a, "personagem", "campanha", b, a), a + " | " + b);
        check(gate->select(u, "ID, NOME", "personagem", "campanha", Seeded(rng, "ID ="), ""), "seeded condition");
        check(gate->select(u, Seeded(rng, "ID,"), "personagem", "campanha", "", ""), "seeded fields");
        check(gate->exec(u, a), a);
        check(gate->exec(u, Seeded(rng, "update campanha.itens set ITEM =")), "seeded update");
        check(gate->exec(u, Seeded(rng, "insert into campanha.itens (ITEM, ID_CMP) values (")), "seeded insert");
        check(gate->exec(u, Seeded(rng, "delete from campanha.itens where")), "seeded delete");
        check(gate->listar(u, "campanha", a, b, a), a + " | " + b);
        check(gate->getNome(u, "campanha", "personagem", a, b), a + " | " + b);
        // The two soups split into lists of unrelated lengths, so mismatched column and value
        // counts are covered as well.
        check(gate->gravar(u, "campanha", "itens", b, SqlGate::SplitList(a), SqlGate::SplitList(b)), a + " | " + b);

        const std::string c = Mutate(rng, Expression(rng, 0)), d = Mutate(rng, Expression(rng, 0));
        const std::string tail = Mutate(rng, " group by ID, 2 having count(*) > 0 order by 1 desc, " + Expression(rng, 2) + " limit 2, 3");
        check(gate->select(u, Mutate(rng, Expression(rng, 1) + " A, " + Expression(rng, 1)), "personagem", "campanha", c + tail, "1,5"),
              c + tail, true);
        // ID_CMP gets a plain number because the gate refuses an expression there; 10 is the
        // campaign that user 2 plays in.
        check(gate->exec(u, Mutate(rng, "update campanha.personagem set NOME = " + c + ", ID_CMP = 10 where " + d)), c + " / " + d, true);
        check(gate->exec(u, Mutate(rng, "delete from campanha.personagem where " + c)), c, true);
        check(gate->exec(u, Mutate(rng, "insert into campanha.personagem (NOME, RESUMO, ID_CMP) values (" + Expression(rng, 2) +
                                            ", " + Expression(rng, 2) + ", 10)")),
              c, true);
        // This is the fifth structured check of a round: 800 rounds give a total of 4000, of which
        // more than 1000 must be accepted.
        check(gate->listar(u, "campanha", "personagem", Mutate(rng, "NOME, TP"), c), c, true);
    }
    // The built expressions must get through often enough to test the writer.
    EXPECT_GT(accepted, total / 4) << accepted << " of " << total;
}
