// A database of the shape older versions kept, migrated by this one on the engine under
// test: its polls keep their options (now in the poll text, each answer still pointing at its
// option) and its calendar's rows become appointments of their days.
#include "MigracoesAntigas.h"
#include "ServerHarness.h"

#include <PgStorage.h>
#include <SqliteStorage.h>

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

std::string linhas(srv::Connection &c, const std::string &sql)
{
    std::string r;
    c.query(sql, {}, [&r](const srv::Row &l) {
        for (size_t i = 0; i < l.values.size(); ++i)
            r += (i ? "|" : "") + srv::valueText(l[i]);
        r += "\n";
        return true;
    });
    return r;
}

// A database of the shape it had before the migration whose name ends in `sufixo`, on the
// engine under test; `abre` opens it with the migrations given (all of them migrate it).
class BancoAntigo {
public:
    explicit BancoAntigo(const char *sufixo)
    {
        for (const auto &m : srv::builtinMigrations()) {
            if (m.name.ends_with(sufixo))
                break;
            antes.push_back(m);
        }
        if (test::onPostgres()) {
            db = std::make_unique<test::ScratchDatabase>(dir.path().toStdString());
            db->open()->acquire()->exec("DROP SCHEMA campanha, comum, imagens, logins, tavro CASCADE");
        }
    }
    std::unique_ptr<srv::Storage> abre(const std::vector<srv::Migration> &ms) const
    {
        if (db)
            return std::make_unique<srv::PgStorage>(db->conninfo(), ms);
        return std::make_unique<srv::SqliteStorage>(dir.path().toStdString(), ms);
    }
    std::vector<srv::Migration> antes;

private:
    QTemporaryDir dir;
    std::unique_ptr<test::ScratchDatabase> db;
};

}

TEST(MigracoesAntigas, APollsOptionsAndTheOldCalendarsRowsSurviveTheMigrations)
{
    // Every migration before polls were reshaped: the shape the older database has.
    const BancoAntigo banco("_enquetes.sql");
    ASSERT_LT(banco.antes.size(), srv::builtinMigrations().size());
    {
        auto velho = banco.abre(banco.antes);
        auto c = velho->acquire();
        c->exec("INSERT INTO campanha.campanha (ID, ID_USU, NOME) VALUES (501, 7, 'Velha')");
        c->exec("INSERT INTO campanha.quiz (ID, ID_CMP, STS, PERGUNTA, OPCOES) VALUES"
                " (601, 501, 1, 'Onde jogamos?', 'Taverna|Casa do Bruno| |Online'),"
                " (602, 501, 0, 'Qual dia?', ?),"
                " (603, 501, 2, 'O vilão', '<R0>Lich</R0><R1>Dragão \"Rubro\"</R1>'),"
                " (604, 501, 0, 'Sem opções', NULL),"
                " (605, 501, 0, 'Ponto e vírgula', 'Sim;Não')",
                {srv::Value(std::string("Sábado\r\nDomingo\r\n"))});
        c->exec("INSERT INTO campanha.respquiz (ID_QUIZ, ID_CMP, ID_USU, RESP) VALUES (601, 501, 8, '|3|')");
        c->exec("INSERT INTO logins.agenda (ID_CMP, ID_USU, DATA, DESCRICAO) VALUES"
                " (501, 8, '2026-03-07 20:30:00', 'Sessão na casa do Bruno'),"
                " (NULL, 9, '2026-03-04 00:00:00', 'Aniversário'),"
                " (NULL, 9, '2026/03/05 09:10:00', 'Consulta'),"
                " (NULL, 9, 'logo mais', 'Sem data')");
    }
    auto novo = banco.abre(srv::builtinMigrations());
    auto c = novo->acquire();
    const std::string inicio = "<ID_USU>7</ID_USU><RSP>Uma</RSP><PRC>Antes</PRC><VAL>Hoje</VAL><EU>Nao</EU>";
    EXPECT_EQ(linhas(*c, "SELECT ID, NOME, QUIZ FROM campanha.quiz ORDER BY ID"),
              "601|Onde jogamos?|" + inicio +
                  "<QTD>4</QTD><EQT>Onde jogamos?</EQT><R0>Taverna</R0><R1>Casa do Bruno</R1><R2></R2>"
                  "<R3>Online</R3>\n"
                  "602|Qual dia?|" + inicio + "<QTD>2</QTD><EQT>Qual dia?</EQT><R0>Sábado</R0><R1>Domingo</R1>\n"
                  "603|O vilão|" + inicio + "<QTD>2</QTD><EQT>O vilão</EQT><R0>Lich</R0><R1>Dragão Rubro</R1>\n"
                  "604|Sem opções|" + inicio + "<QTD>0</QTD><EQT>Sem opções</EQT>\n"
                  "605|Ponto e vírgula|" + inicio + "<QTD>2</QTD><EQT>Ponto e vírgula</EQT><R0>Sim</R0><R1>Não</R1>\n");
    // The answer still names "Online": a blank option keeps its place.
    EXPECT_EQ(linhas(*c, "SELECT ID_QUIZ, RESP FROM campanha.respquiz"), "601||3|\n");
    EXPECT_EQ(linhas(*c,
                     "SELECT COALESCE(ID_CMP, 0), ID_USU, TP, TIPO, DIA, COALESCE(SEM, -1), COALESCE(INI, -1),"
                     " COALESCE(FIM, -1), COMPROMISSO, REP FROM logins.agenda ORDER BY ID"),
              "501|8|3|Adiável|2026/03/07 00:00:00|6|41|43|Sessão na casa do Bruno|0\n"
              "0|9|3|Adiável|2026/03/04 00:00:00|3|0|48|Aniversário|0\n"
              "0|9|3|Adiável|2026/03/05 00:00:00|4|18|20|Consulta|0\n"
              "0|9|3|Adiável|logo mais|-1|-1|-1|Sem data|0\n");
    // The old column and table are gone: the shape is the one a new database has.
    const SqlGate::Catalog cat = novo->catalog();
    EXPECT_TRUE(cat.tableName("logins", "agenda_antiga").empty());
    const auto colunas = cat.columns("campanha", "quiz");
    EXPECT_EQ(std::count(colunas.begin(), colunas.end(), "OPCOES"), 0);
    EXPECT_EQ(std::count(colunas.begin(), colunas.end(), "QUIZ"), 1);
}

// The city names come with the server, but a server whose administrator already filled the
// table keeps his list whole.
TEST(MigracoesAntigas, CityNamesAnAdministratorGaveAreKept)
{
    const BancoAntigo banco("_nomes_cidades.sql");
    ASSERT_LT(banco.antes.size(), srv::builtinMigrations().size());
    banco.abre(banco.antes)->acquire()->exec("INSERT INTO comum.cidades (ID, NOME) VALUES (7, 'Cidade do Administrador')");
    auto novo = banco.abre(srv::builtinMigrations());
    EXPECT_EQ(linhas(*novo->acquire(), "SELECT ID, NOME FROM comum.cidades"), "7|Cidade do Administrador\n");
}

TEST(MigracoesAntigas, OldOptionsAreReadTaggedByLineOrBySeparator)
{
    const struct {
        const char *opcoes;
        QStringList esperado;
    } casos[] = {
        {"A|B|C", {"A", "B", "C"}},
        {"A\nB|C\n", {"A", "B|C"}},
        {"A\r\n\r\nC\r\n\r\n", {"A", "", "C"}},
        {"<R0>A</R0><R1>B;C</R1><R3>D</R3>", {"A", "B;C"}},
        {"'A'; <B>;", {"A", "B"}},
        {" ;B", {"", "B"}},
        {"", {}},
        {"Uma só", {"Uma só"}},
    };
    for (const auto &c : casos)
        EXPECT_EQ(srv::opcoesAntigas(QString::fromUtf8(c.opcoes)), c.esperado) << c.opcoes;
}
