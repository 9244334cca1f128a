// Who reads what through the query methods: a campaign's rows only its
// members, a user's private columns only that user (and, for contact data,
// the master of a campaign he plays in), the inbox the campaigns that invite.
#include "World.h"

#include <Auth.h>

#include <gtest/gtest.h>

using namespace test;
using nlohmann::json;

namespace {

class ReadScopeTest : public WorldSuite<ReadScopeTest> {
public:
    static constexpr const char *kSettings = "";

protected:
    static void SetUpTestSuite()
    {
        WorldSuite::SetUpTestSuite();
        auto &s = world->server;
        const std::string a = world->s(world->cmp), b = world->s(world->otherCmp);
        const std::string m = world->s(world->mestre), j1 = world->s(world->jog1), j2 = world->s(world->jog2);
        const std::string p1 = world->s(world->per1);
        // Campaign A's secrets, one distinct word per place.
        s.sql("UPDATE campanha.campanha SET RESUMO = 'resumo-a', ANOTACOES = '<REGRAS>segredo-regras</REGRAS><NOTAS></NOTAS>', LOG = 'segredo-log',"
              " MESTRE = 'segredo-mestre', TURNOS = 'segredo-turnos', INICIATIVAS = 'segredo-iniciativa', VTT = 'segredo-mesa' WHERE ID = " + a);
        s.sql("UPDATE campanha.personagem SET FICHA = 'segredo-ficha', PV = 'segredo-pv' WHERE ID = " + p1);
        s.sql("INSERT INTO campanha.convite (ID_CMP, ID_USU, ID_MST, SIT, CAMPANHA) VALUES (" + a + ", " + j1 + ", " + m +
              ", 8, 'segredo-convite')");
        // Ledger rows are read by the master and the character's owner: player two's.
        s.sql("INSERT INTO campanha.itens (ID_CMP, ID_PER, ITEM) VALUES (" + a + ", " + world->s(world->per2) + ", 'segredo-item')");
        s.sql("INSERT INTO campanha.ativos (ID_CMP, ID_PER, ACAO) VALUES (" + a + ", " + p1 + ", 'segredo-ativo')");
        s.sql("INSERT INTO campanha.local (ID_CMP, ID_USU, NOME, COMUM) VALUES (" + a + ", " + m + ", 'segredo-local', 0)");
        s.sql("INSERT INTO logins.agenda (ID_CMP, ID_USU, COMPROMISSO) VALUES (" + a + ", " + m + ", 'segredo-agenda')");
        s.sql("INSERT INTO campanha.quiz (ID_CMP, NOME) VALUES (" + a + ", 'segredo-quiz')");
        // Player one's private columns; his sign-in record.
        s.sql("UPDATE logins.usuario SET FONE = 'fone-jog1', ACESSO = 2, PARCEIRO = 'parceiro-jog1' WHERE ID = " + j1);
        s.sql("INSERT INTO logins.logins (ID_USU, TCPIP) VALUES (" + j1 + ", '203.0.113.9')");
        // Campaign B (the outsider's): player two accepted an invitation, player
        // one holds a personal one still open, and anyone may apply.
        s.sql("UPDATE campanha.campanha SET RESUMO = 'resumo-b', ANOTACOES = '<REGRAS>regras-b</REGRAS><NOTAS>notas-b</NOTAS>' WHERE ID = " + b);
        s.sql("INSERT INTO campanha.convite (ID_CMP, ID_USU, SIT, CAMPANHA) VALUES (" + b + ", " + j2 + ", 5, 'aceito-b'), (" +
              b + ", " + j1 + ", 1, 'pessoal-b'), (" + b + ", NULL, 0, 'aberto-b')");
        // A character outside any campaign.
        s.sql("INSERT INTO campanha.personagem (ID_USU, ID_CMP, TP, NOME, FICHA) VALUES (" + j2 + ", 0, 'PDJ', 'Solo', 'ficha-solo')");
    }

    static std::string select(const std::string &token, const std::string &campos, const std::string &tabela,
                              const std::string &banco, const std::string &cond)
    {
        return world->as(token)->ok("Select", {campos, tabela, banco, cond, ""}).get<std::string>();
    }
    static bool has(const std::string &text, const std::string &word) { return text.find(word) != std::string::npos; }
};

}

TEST_F(ReadScopeTest, AnOutsiderReadsNothingOfACampaignAndAMemberReadsAll)
{
    const std::string a = world->s(world->cmp);
    struct Case {
        const char *schema, *table, *column, *secret;
    };
    const Case cases[] = {
        {"campanha", "campanha", "ANOTACOES", "segredo-regras"}, {"campanha", "campanha", "LOG", "segredo-log"},
        {"campanha", "campanha", "TURNOS", "segredo-turnos"},   {"campanha", "campanha", "INICIATIVAS", "segredo-iniciativa"},
        {"campanha", "campanha", "VTT", "segredo-mesa"},        {"campanha", "campanha", "RESUMO", "resumo-a"},
        {"campanha", "convite", "CAMPANHA", "segredo-convite"}, {"campanha", "itens", "ITEM", "segredo-item"},
        {"campanha", "ativos", "ACAO", "segredo-ativo"},        {"campanha", "local", "NOME", "segredo-local"},
        {"logins", "agenda", "COMPROMISSO", "segredo-agenda"},    {"campanha", "quiz", "NOME", "segredo-quiz"},
        {"campanha", "personagem", "PV", "segredo-pv"},
    };
    struct Call {
        const char *method;
        json params;
    };
    auto outsider = world->as(world->tOutsider);
    auto player = world->as(world->tJog2);
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.schema) + "." + c.table);
        const std::string ofA = std::string(c.table) == "campanha" ? "ID = " + a : "ID_CMP = " + a;
        const Call reads[] = {
            {"Select", {"*", c.table, c.schema, "", ""}},
            {"Select", {c.column, c.table, c.schema, ofA, ""}},
            {"Listar", {c.schema, c.table, c.column, ""}},
        };
        for (const Call &r : reads) {
            EXPECT_FALSE(has(outsider->ok(r.method, r.params).dump(), c.secret)) << r.method << r.params.dump();
            EXPECT_TRUE(has(player->ok(r.method, r.params).dump(), c.secret)) << r.method << r.params.dump();
        }
        EXPECT_EQ(outsider->ok("Select", {"count(*) N", c.table, c.schema, ofA, ""}), "<Reg_0001><N>0</N></Reg_0001>     \r");
    }
    EXPECT_EQ(outsider->ok("GetNome", {"campanha", "campanha", "NOME", a}), "");
    EXPECT_EQ(outsider->ok("GetID", {"campanha", "campanha", "NOME", "Campanha A"}), 0);
    EXPECT_EQ(player->ok("GetID", {"campanha", "campanha", "NOME", "Campanha A"}), world->cmp);
}

TEST_F(ReadScopeTest, OtherUsersReadOnlyTheNameOfAnAccount)
{
    const std::string j1 = world->s(world->jog1);
    const std::string email = srv::Auth::scramble("jog1@example.com"), name = srv::Auth::scramble("Jogador Um");
    // Another player, and the master of a campaign player one does not play in.
    for (const std::string &token : {world->tJog2, world->tOutsider}) {
        const std::string all = select(token, "*", "usuario", "logins", "ID = " + j1);
        EXPECT_TRUE(has(all, "<USUARIO>" + name + "</USUARIO>")) << all;
        for (const char *hidden : {"fone-jog1", "parceiro-jog1", "<ACESSO>2<"})
            EXPECT_FALSE(has(all, hidden)) << all;
        EXPECT_FALSE(has(all, email)) << all;
        // Nor by a condition that tests them.
        EXPECT_EQ(select(token, "ID", "usuario", "logins", "ID = " + j1 + " and FONE like 'fone%'"), "");
        EXPECT_EQ(world->as(token)->ok("GetID", {"logins", "usuario", "EMAIL", email}), 0);
        EXPECT_EQ(select(token, "*", "logins", "logins", "ID_USU = " + j1), "");
    }
    const std::string own = select(world->tJog1, "EMAIL,FONE,ACESSO", "usuario", "logins", "ID = " + j1);
    EXPECT_EQ(own, "<Reg_0001><EMAIL>" + email + "</EMAIL><FONE>fone-jog1</FONE><ACESSO>2</ACESSO></Reg_0001>     \r");
    EXPECT_TRUE(has(select(world->tJog1, "TCPIP", "logins", "logins", ""), "203.0.113.9"));
    // No master reads his players' addresses; a player reads his master's: player two
    // (accepted into B) reads B's master, player one does not.
    const std::string j2 = world->s(world->jog2), o = world->s(world->outsider);
    EXPECT_FALSE(has(select(world->tOutsider, "EMAIL", "usuario", "logins", "ID = " + j2),
                     srv::Auth::scramble("jog2@example.com")));
    EXPECT_TRUE(has(select(world->tJog2, "EMAIL", "usuario", "logins", "ID = " + o),
                    srv::Auth::scramble("fora@example.com")));
    EXPECT_FALSE(has(select(world->tJog1, "EMAIL", "usuario", "logins", "ID = " + o),
                     srv::Auth::scramble("fora@example.com")));
    // Support reads what it needs.
    EXPECT_TRUE(has(select(world->tMestre, "FONE,ACESSO", "usuario", "logins", "ID = " + j1), "fone-jog1"));
    EXPECT_TRUE(has(select(world->tMestre, "TCPIP", "logins", "logins", "ID_USU = " + j1), "203.0.113.9"));
}

TEST_F(ReadScopeTest, TheInboxReadsTheInvitingCampaignsNameAndSummary)
{
    const std::string b = world->s(world->otherCmp);
    // Player one holds a personal invitation to B: he reads it, the open one, B's members
    // without a character, and B's name and summary, not its notes.
    const std::string invites = select(world->tJog1, "CAMPANHA,SIT", "convite", "campanha", "ID_CMP = " + b + " order by SIT");
    EXPECT_EQ(invites, "<Reg_0001><CAMPANHA>aberto-b</CAMPANHA><SIT>0</SIT></Reg_0001>     \r"
                       "<Reg_0002><CAMPANHA>pessoal-b</CAMPANHA><SIT>1</SIT></Reg_0002>     \r"
                       "<Reg_0003><CAMPANHA>aceito-b</CAMPANHA><SIT>5</SIT></Reg_0003>     \r");
    EXPECT_EQ(select(world->tJog1, "NOME,RESUMO,ANOTACOES", "campanha", "campanha", "ID = " + b),
              "<Reg_0001><NOME>Campanha B</NOME><RESUMO>resumo-b</RESUMO><ANOTACOES><REGRAS>regras-b</REGRAS><NOTAS></NOTAS></ANOTACOES></Reg_0001>     \r");
    // ... and the names of its player characters, not their sheets.
    EXPECT_EQ(select(world->tJog1, "NOME,FICHA", "personagem", "campanha", "ID_CMP = " + b),
              "<Reg_0001><NOME>Cyr</NOME><FICHA></FICHA></Reg_0001>     \r");
    // Player two was accepted into B: a member reads the rules, the notes stay the master's.
    const std::string member = select(world->tJog2, "ANOTACOES", "campanha", "campanha", "ID = " + b);
    EXPECT_TRUE(has(member, "regras-b")) << member;
    EXPECT_FALSE(has(member, "notas-b")) << member;
    // A character outside any campaign: its owner only.
    EXPECT_TRUE(has(select(world->tJog2, "FICHA", "personagem", "campanha", "NOME = 'Solo'"), "ficha-solo"));
    for (const std::string &token : {world->tJog1, world->tOutsider})
        EXPECT_EQ(select(token, "FICHA", "personagem", "campanha", "NOME = 'Solo'"), "");
}
