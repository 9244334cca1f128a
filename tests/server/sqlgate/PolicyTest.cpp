// Row policies of writes: who may write which rows, checked by running what
// the gate writes against the scratch campaign of the fixture.

#include "GateFixture.h"

using namespace GateTest;

// A client's exec and what it does to the rows.
struct WriteCase {
    std::int64_t user;
    const char *sql;
    const char *effect;
};

class SqlGatePolicy : public GateFixture {
protected:
    void expectWrites(std::initializer_list<WriteCase> cases)
    {
        for (const WriteCase &c : cases)
            EXPECT_EQ(write(gate->exec(User(c.user), c.sql)), c.effect) << "user " << c.user << ": " << c.sql;
    }
};

TEST_F(SqlGatePolicy, CampaignRowsAreWrittenOnlyByItsMembers)
{
    expectWrites({
        // Campaign 10: user 1 masters it, user 2 plays in it, user 3 does not.
        {1, "update campanha.itens set QTDE = 5 where ID = 30", "changed 1"},
        {2, "update campanha.itens set QTDE = 5 where ID = 30", "changed 1"},
        {3, "update campanha.itens set QTDE = 5 where ID = 30", "changed 0"},
        {3, "delete from campanha.itens where ID_CMP = 10", "changed 0"},
        {3, "delete from campanha.itens where ITEM <> 'Corda'", "changed 1"},   // only campaign 11's row
        {3, "insert into campanha.itens (ID_PER, ID_CMP, ITEM) values (22, '10', 'x')", "denied"},
        {3, "insert into campanha.itens (ID_PER, ID_CMP, ITEM) values (22, 11, 'x')", "changed 1"},
        // Moving a row out of one's campaign into another is a write to both.
        {3, "update campanha.itens set ID_CMP = 10 where ID = 31", "changed 0"},
        {2, "update campanha.itens set ID_CMP = 11 where ID = 30", "changed 0"},
        // Out of any campaign, a character's rows belong to the character's owner (23 is user 2's).
        {3, "update campanha.itens set QTDE = 2 where ID = 32", "changed 0"},
        {2, "update campanha.itens set QTDE = 2 where ID = 32", "changed 1"},
        {3, "insert into campanha.ativos (ID_PER, ID_CMP, TIPO, ACAO) values (22, 0, 'PDJ_22', 'x')", "changed 1"},
        {3, "insert into campanha.ativos (ID_PER, ID_CMP, TIPO, ACAO) values (23, 0, 'PDJ_23', 'x')", "denied"},
        {2, "update campanha.itens set ID_CMP = 0, ID_PER = 22 where ID = 30", "changed 0"},
        // Out of any campaign, a row with neither character nor user belongs to nobody.
        // A poll out of any campaign (a calendar's) is its creator's, never another's.
        {3, "insert into campanha.quiz (ID_CMP, ID_USU, NOME) values (0, 2, 'x')", "denied"},
        {3, "insert into campanha.quiz (ID_CMP, NOME) values (0, 'x')", "changed 1"},
    });
    EXPECT_EQ(scalar("SELECT count(*) FROM campanha.itens WHERE ID_CMP = 10"), "1");
    EXPECT_TRUE(violations.empty()) << violations.front();
}

TEST_F(SqlGatePolicy, GravarReportsAWriteThePolicyRefused)
{
    EXPECT_EQ(write(gate->gravar(User(3), "campanha", "itens", "0", {"ID_PER", "ID_CMP", "ITEM"}, {"20", "10", "x"})),
              "denied");
    EXPECT_EQ(write(gate->gravar(User(3), "campanha", "itens", "30", {"ITEM"}, {"x"})), "denied");
    EXPECT_EQ(scalar("SELECT ITEM FROM campanha.itens WHERE ID = 30"), "Espada");
    EXPECT_EQ(write(gate->gravar(User(2), "campanha", "itens", "0", {"ID_PER", "ID_CMP", "ITEM"}, {"20", "10", "x"})),
              "changed 1");
}

TEST_F(SqlGatePolicy, AccountRowIsWrittenOnlyByItsOwner)
{
    EXPECT_EQ(write(gate->gravar(User(2), "logins", "usuario", "2", {"FONE"}, {"123"})), "changed 1");
    EXPECT_EQ(write(gate->gravar(User(2), "logins", "usuario", "1", {"FONE"}, {"123"})), "denied");
    EXPECT_EQ(write(gate->exec(User(2), "update logins.usuario set USUARIO = 'x'")), "changed 1");
    EXPECT_EQ(scalar("SELECT group_concat(USUARIO) FROM logins.usuario"), "Mestre,x,Outro,Convidado");
    // Accounts are made and deleted by the account methods, never by a plain write, not even one's own.
    for (const char *sql : {"delete from logins.usuario where ID = 1", "delete from logins.usuario where ID = 2"})
        EXPECT_EQ(write(gate->exec(User(2), sql)), "refused: Sem permissão para excluir registros na tabela logins.usuario.");
    EXPECT_EQ(write(gate->gravar(User(2), "logins", "usuario", "0", {"USUARIO"}, {"n"})),
              "refused: Sem permissão para incluir registros na tabela logins.usuario.");
    EXPECT_EQ(write(gate->gravar(User(2), "logins", "usuario", "2", {"EMAIL"}, {"n@x"})),
              "refused: A coluna EMAIL não pode ser gravada.");
    EXPECT_EQ(write(gate->gravar(User(2), "logins", "usuario", "2", {"ID"}, {"1"})),
              "refused: A coluna ID não pode ser gravada.");
}

TEST_F(SqlGatePolicy, CampaignChangesMasterOnlyByItsMaster)
{
    // Its master alone updates it; a player or an outsider changes nothing.
    EXPECT_EQ(write(gate->exec(User(1), "update campanha.campanha Set OUTROS = Null where ID = 010")), "changed 1");
    EXPECT_EQ(write(gate->exec(User(2), "update campanha.campanha Set OUTROS = Null where ID = 010")), "changed 0");
    EXPECT_EQ(write(gate->exec(User(3), "update campanha.campanha Set OUTROS = Null where ID = 010")), "changed 0");
    // Its documents change only through AlterarDocumento, for everyone.
    for (const char *c : {"CONFIGS", "INICIATIVAS", "MESTRE", "VTT"})
        EXPECT_EQ(write(gate->exec(User(1), std::string("update campanha.campanha Set ") + c + " = Null where ID = 010")),
                  std::string("refused: A coluna ") + c + " não pode ser gravada.");
    EXPECT_EQ(write(gate->gravar(User(2), "campanha", "campanha", "10", {"ID_USU"}, {"2"})), "denied");
    EXPECT_EQ(write(gate->gravar(User(3), "campanha", "campanha", "0", {"ID_USU", "NOME"}, {"1", "Falsa"})), "denied");
    EXPECT_EQ(write(gate->gravar(User(3), "campanha", "campanha", "0", {"ID_USU", "NOME"}, {"3", "Nova"})), "changed 1");
    // Handing it over and deleting it belong to the campaign methods, not to the query methods.
    EXPECT_EQ(write(gate->exec(User(1), "Update Campanha.campanha set ID_USU = 02 Where ID = 010")), "changed 0");
    EXPECT_EQ(write(gate->gravar(User(1), "campanha", "campanha", "10", {"ID_USU"}, {"2"})), "denied");
    EXPECT_EQ(write(gate->exec(User(1), "delete from campanha.campanha where ID = 10")).rfind("refused: ", 0), 0u);
    EXPECT_EQ(scalar("SELECT ID_USU FROM campanha.campanha WHERE ID = 10"), "1");
}

TEST_F(SqlGatePolicy, CharacterEntersOnlyACampaignItsCreatorMasters)
{
    // User 4 holds a personal invitation to campaign 11 he has not accepted: neither a
    // new character nor his own one enters it here.
    EXPECT_EQ(write(gate->gravar(User(4), "campanha", "personagem", "0", {"ID_USU", "TP", "Nome", "ID_CMP"},
                                 {"4", "PDJ", "Fábio", "11"})),
              "denied");
    EXPECT_EQ(write(gate->gravar(User(4), "campanha", "personagem", "24", {"ID_CMP"}, {"11"})), "denied");
    EXPECT_EQ(write(gate->gravar(User(4), "campanha", "personagem", "0", {"ID_USU", "TP", "Nome", "ID_CMP"},
                                 {"4", "PDJ", "Gil", "10"})),
              "denied");
    // A character is never made for someone else; its master makes one in his own campaign.
    EXPECT_EQ(write(gate->gravar(User(3), "campanha", "personagem", "0", {"ID_USU", "TP", "Nome"}, {"2", "PDJ", "H"})),
              "denied");
    EXPECT_EQ(write(gate->gravar(User(3), "campanha", "personagem", "0", {"ID_USU", "TP", "Nome", "ID_CMP"},
                                 {"3", "PDM", "Lobo", "11"})),
              "changed 1");
    EXPECT_EQ(write(gate->gravar(User(2), "campanha", "personagem", "23", {"ID_CMP"}, {"11"})), "denied");
    // Nor once the invitation is accepted: EntrarCampanha makes his character in it.
    exec("UPDATE campanha.convite SET SIT = 5 WHERE ID = 40");
    EXPECT_EQ(write(gate->gravar(User(4), "campanha", "personagem", "0", {"ID_USU", "TP", "Nome", "ID_CMP"},
                                 {"4", "PDJ", "Fábio", "11"})),
              "denied");
    EXPECT_EQ(write(gate->gravar(User(4), "campanha", "personagem", "24", {"ID_CMP"}, {"11"})), "denied");
    // The master takes a player's character out of the campaign; an outsider cannot touch it.
    EXPECT_EQ(write(gate->gravar(User(3), "campanha", "personagem", "20", {"PV"}, {"1"})), "denied");
    EXPECT_EQ(write(gate->gravar(User(1), "campanha", "personagem", "20", {"ID_CMP"}, {"0"})), "changed 1");
    EXPECT_EQ(write(gate->gravar(User(2), "campanha", "personagem", "20", {"PV"}, {"7"})), "changed 1");
}

TEST_F(SqlGatePolicy, InvitationsAreAnsweredOnlyByTheirInvitee)
{
    // Open invitation 41 of campaign 11: anyone may apply, but only as an applicant.
    EXPECT_EQ(write(gate->gravar(User(2), "campanha", "convite", "41", {"SIT", "ID_USU"}, {"5", "2"})), "denied");
    EXPECT_EQ(write(gate->gravar(User(2), "campanha", "convite", "41", {"SIT", "ID_USU"}, {"2", "1"})), "denied");
    EXPECT_EQ(write(gate->gravar(User(2), "campanha", "convite", "41", {"SIT", "ID_USU"}, {"2", "2"})), "changed 1");
    // Invitation 40 is user 4's: he accepts it; nobody else may.
    EXPECT_EQ(write(gate->gravar(User(2), "campanha", "convite", "40", {"SIT"}, {"5"})), "denied");
    EXPECT_EQ(write(gate->gravar(User(4), "campanha", "convite", "40", {"SIT", "ID_USU"}, {"5", "4"})), "changed 1");
    // A refused applicant cannot re-admit himself, only clear the row after being told.
    EXPECT_EQ(write(gate->gravar(User(2), "campanha", "convite", "42", {"SIT"}, {"5"})), "denied");
    EXPECT_EQ(write(gate->exec(User(2), "delete from campanha.convite where SIT = 7 and ID = 042")), "changed 1");
    // The master manages the campaign's invitations.
    // The master closes the member's row (5 to 9); the applicant's waits for his answer.
    EXPECT_EQ(write(gate->exec(User(3), "update campanha.convite set SIT = 9 where ID_CMP = 011")), "changed 1");
    EXPECT_EQ(write(gate->gravar(User(1), "campanha", "convite", "0", {"ID_CMP", "ID_MST", "SIT"}, {"11", "1", "0"})),
              "denied");
}

TEST_F(SqlGatePolicy, InternalCallsSkipRowRulesButNotCredentials)
{
    const SqlGate::Caller server{0, true};
    EXPECT_EQ(write(gate->exec(server, "update campanha.itens set QTDE = 9 where ID = 30")), "changed 1");
    EXPECT_FALSE(gate->select(server, "SENHA", "usuario", "logins", "", "").ok);
}

TEST_F(SqlGatePolicy, ServerKeptRowsAreNotWrittenByClients)
{
    exec("INSERT INTO logins.atualiza (ID, VERSAO, SQLEXEC) VALUES (1, '2.0', 'Novidades'), (2, NULL, 'UPDATE regras SET X = 1')");
    exec("INSERT INTO logins.gerlinks (ID, ID_USU, LINK) VALUES (1, NULL, 'https://banner')");
    exec("INSERT INTO campanha.callback (ID, ID_CMP, DEST, ID_DEST, ID_PER, COMANDO, ID_REM, REM_MESTRE) VALUES"
         " (50, 10, 'PDJ', 20, 20, '|VTT|LOG|', 1, 1)");
    expectWrites({
        // Update rows are run as SQL by every client: nobody adds or changes one.
        {1, "insert into logins.atualiza (ID, SQLEXEC) values (3, 'DROP TABLE regras')",
         "refused: Sem permissão para incluir registros na tabela logins.atualiza."},
        {1, "update logins.atualiza set SQLEXEC = 'DROP TABLE regras' where ID = 2",
         "refused: Sem permissão para alterar registros na tabela logins.atualiza."},
        {1, "delete from logins.atualiza", "refused: Sem permissão para excluir registros na tabela logins.atualiza."},
        // Banner rows are the operator's; a click row is its user's own.
        {2, "update logins.gerlinks set LINK = 'https://outro' where ID = 1",
         "refused: Sem permissão para alterar registros na tabela logins.gerlinks."},
        {2, "delete from logins.gerlinks where ID = 1",
         "refused: Sem permissão para excluir registros na tabela logins.gerlinks."},
        {2, "insert into logins.gerlinks (ID, ID_USU, LINK) values (2, 2, 'https://outro')",
         "refused: A coluna ID não pode ser gravada."},
        {2, "insert into logins.gerlinks (ID_USU, LINK) values (1, 'https://banner')", "denied"},
        {2, "insert into logins.gerlinks (ID_USU, LINK) values (2, 'https://banner')", "changed 1"},
        // Commands are queued only by the channel, which records the sender: a
        // player cannot pass one off as the master's.
        {2, "insert into campanha.callback (ID_CMP, DEST, ID_DEST, COMANDO, ID_REM, REM_MESTRE)"
            " values (10, 'PDJ', 20, '|CONTROL|', 1, 1)", "refused: Sem permissão para incluir registros na tabela campanha.callback."},
        {2, "update campanha.callback set COMANDO = '|CONTROL|' where ID = 50",
         "refused: Sem permissão para alterar registros na tabela campanha.callback."},
        // Members withdraw their campaign's waiting commands; outsiders cannot.
        {3, "delete from campanha.callback where ID_CMP = 10", "changed 0"},
        {1, "delete from campanha.callback where ID_PER = 020", "changed 1"},
    });
    EXPECT_EQ(write(gate->gravar(User(1), "logins", "atualiza", "2", {"SQLEXEC"}, {"x"})),
              "refused: Sem permissão para alterar registros na tabela logins.atualiza.");
    EXPECT_EQ(write(gate->gravar(User(2), "logins", "gerlinks", "0", {"ID_USU", "LINK", "DATA"},
                                 {"2", "https://banner", "2026-01-02 03:04:05"})),
              "changed 1");
    EXPECT_EQ(scalar("SELECT group_concat(SQLEXEC, '|') FROM logins.atualiza"), "Novidades|UPDATE regras SET X = 1");
    EXPECT_EQ(scalar("SELECT LINK FROM logins.gerlinks WHERE ID = 1"), "https://banner");
    EXPECT_EQ(scalar("SELECT count(*) FROM campanha.callback"), "0");
    // Reading stays open.
    EXPECT_EQ(ok(gate->select(User(2), "LINK", "gerlinks", "logins", "ID_USU = 2", "")).rows.size(), 2u);
    EXPECT_TRUE(violations.empty()) << violations.front();
}

TEST_F(SqlGatePolicy, AnAggregateInValuesCannotOutrunTheRowRule)
{
    // The policy's condition filters the one row of "SELECT values WHERE rule";
    // an aggregate would make a row of its own even when the rule fails.
    for (const char *values : {"(10, count(*))", "(10, max('x'))", "(sum(10), 'x')", "(10, avg(1))"}) {
        const std::string sql = std::string("insert into campanha.itens (ID_CMP, ITEM) values ") + values;
        EXPECT_EQ(write(gate->exec(User(3), sql)).rfind("refused: ", 0), 0u) << sql;
    }
    // Functions of several values stay plain ones.
    EXPECT_EQ(write(gate->exec(User(1), "insert into campanha.itens (ID_CMP, ITEM, QTDE) values (10, 'x', max(1, 2))")),
              "changed 1");
    EXPECT_EQ(scalar("SELECT count(*) FROM campanha.itens WHERE ID_CMP = 10"), "2");
}

TEST_F(SqlGatePolicy, QueuedCommandsAreNotReadThroughTheQueryMethods)
{
    // The master's queue of campaign 10 holds a command only he may fetch.
    exec("INSERT INTO campanha.callback (ID, ID_CMP, DEST, ID_DEST, COMANDO, ID_REM, REM_MESTRE) VALUES"
         " (60, 10, 'MST', 0, '|ROLAGEM|secreta', 2, 0)");
    for (const SqlGate::Caller &who : {User(2), User(3)}) {
        EXPECT_FALSE(gate->select(who, "COMANDO", "callback", "campanha", "", "").ok);
        EXPECT_FALSE(gate->select(who, "count(*)", "Campanha.CallBack", "", "DEST = 'MST'", "").ok);
        EXPECT_FALSE(gate->listar(who, "campanha", "callback", "COMANDO", "").ok);
        EXPECT_FALSE(gate->getId(who, "campanha", "callback", "COMANDO", "|ROLAGEM|secreta").ok);
        EXPECT_FALSE(gate->getNome(who, "campanha", "callback", "COMANDO", "60").ok);
    }
    // Members still withdraw their campaign's waiting commands by what they hold.
    EXPECT_EQ(write(gate->exec(User(2), "delete from campanha.callback where ID_CMP = 10 and COMANDO like '|ROLAGEM|%'")),
              "changed 1");
}

TEST_F(SqlGatePolicy, ProblemReportsAreNotReadThroughTheQueryMethods)
{
    for (const SqlGate::Caller &who : {User(2), User(3)}) {
        EXPECT_FALSE(gate->select(who, "count(*)", "report", "logins", "", "").ok);
        EXPECT_FALSE(gate->getNome(who, "logins", "report", "ID_USU", "1").ok);
    }
}

TEST_F(SqlGatePolicy, MessagesAreSeenOnlyByTheirSenderAndAddressee)
{
    // 70: from the master (1) to the player (2), unread; 71: from 1 to 3, read.
    exec("INSERT INTO logins.mensagem (ID, ID_USU, ID_MST, MENSAGEM, LIDA) VALUES (70, 2, 1, 'Olá', 0), (71, 3, 1, 'Oi', 1)");
    const auto ids = [this](std::int64_t user, const char *cond) {
        std::string s;
        for (const auto &r : ok(gate->select(User(user), "ID", "mensagem", "logins", cond, "")).rows)
            s += (s.empty() ? "" : ",") + r[0];
        return s;
    };
    EXPECT_EQ(ids(1, ""), "70,71");
    EXPECT_EQ(ids(2, "LIDA <> 1 and ID_USU = 02"), "70");   // the hub's unread check
    EXPECT_EQ(ids(3, ""), "71");
    EXPECT_EQ(ids(4, ""), "");
    // A condition cannot widen the filter, nor can an alias stand in for its column.
    EXPECT_EQ(ids(3, "1 = 1 or ID_USU = 2"), "71");
    EXPECT_EQ(ok(gate->select(User(4), "4 AS ID_USU, MENSAGEM", "mensagem", "logins", "", "")).rows.size(), 0u);
    EXPECT_EQ(ok(gate->select(User(4), "count(*)", "mensagem", "logins", "", "")).rows, Rows({{"0"}}));
    EXPECT_TRUE(ok(gate->listar(User(4), "logins", "mensagem", "MENSAGEM", "")).rows.empty());
    EXPECT_TRUE(ok(gate->getId(User(4), "logins", "mensagem", "MENSAGEM", "Olá")).rows.empty());
    EXPECT_TRUE(ok(gate->getNome(User(3), "logins", "mensagem", "MENSAGEM", "70")).rows.empty());
    EXPECT_EQ(ok(gate->getNome(User(2), "logins", "mensagem", "MENSAGEM", "70")).rows, Rows({{"Olá"}}));
    EXPECT_EQ(ok(gate->listar(User(3), "logins", "mensagem", "MENSAGEM", "ID > 0")).rows.size(), 1u);
    EXPECT_EQ(ok(gate->select(SqlGate::Caller{0, true}, "ID", "mensagem", "logins", "", "")).rows.size(), 2u);
}

TEST_F(SqlGatePolicy, MessagesArePostedOnlyByTheServerAndMarkedReadByTheAddressee)
{
    exec("INSERT INTO logins.mensagem (ID, ID_USU, ID_MST, MENSAGEM, LIDA) VALUES (70, 2, 1, 'Olá', 0), (71, 3, 1, 'Oi', 1)");
    // The composer's server method posts messages; no client inserts one.
    EXPECT_EQ(write(gate->gravar(User(1), "logins", "mensagem", "0", {"ID_USU", "ID_MST", "MENSAGEM"}, {"4", "1", "a"})),
              "refused: Sem permissão para incluir registros na tabela logins.mensagem.");
    expectWrites({
        {1, "insert into logins.mensagem (ID_USU, ID_MST, MENSAGEM, LIDA) values (4, 1, 'x', 0)",
         "refused: Sem permissão para incluir registros na tabela logins.mensagem."},
        // Nobody rewrites a message, its sender included.
        {1, "update logins.mensagem Set MENSAGEM = 'a, b' where ID = 070", "changed 0"},
        {2, "update logins.mensagem Set MENSAGEM = 'trocada' where ID = 70", "changed 0"},
        // Only the addressee marks a message read.
        {1, "update logins.mensagem set LIDA = 1 where ID = 070", "changed 0"},
        {3, "update logins.mensagem set LIDA = 1 where ID = 070", "changed 0"},
        {2, "update logins.mensagem set LIDA = 1 where ID = 070", "changed 1"},
        // Nobody hands a message to other people.
        {2, "update logins.mensagem set ID_USU = 3, LIDA = 0 where ID = 70", "changed 0"},
        {1, "update logins.mensagem set ID_MST = 3 where ID = 70", "changed 0"},
        // Sender or addressee deletes it; nobody else.
        {4, "delete from logins.mensagem where ID = 70", "changed 0"},
        {3, "delete from logins.mensagem", "changed 1"},
    });
    EXPECT_EQ(scalar("SELECT ID || ':' || ID_USU || ':' || ID_MST || ':' || MENSAGEM || ':' || ifnull(LIDA, '-')"
                     " FROM logins.mensagem"),
              "70:2:1:Olá:1");
    EXPECT_TRUE(violations.empty()) << violations.front();
}

TEST_F(SqlGatePolicy, RatingsAreWrittenOnlyByTheirRaterAndPartnersByNobody)
{
    exec("INSERT INTO logins.alaliacoes (ID, ID_CRITICO, ID_AVALIADO, AVALIACAO) VALUES (80, 1, 2, '3333300000')");
    exec("INSERT INTO logins.parceiros (ID, PARCEIRO, STATUS) VALUES (1, 'Loja', 1)");
    expectWrites({
        {2, "insert into logins.alaliacoes (ID_CRITICO, ID_AVALIADO, AVALIACAO) values (2, 1, '5555555000')", "changed 1"},
        {2, "insert into logins.alaliacoes (ID_CRITICO, ID_AVALIADO, AVALIACAO) values (1, 2, '5555555000')", "denied"},
        // Ten digits, nothing else.
        {3, "insert into logins.alaliacoes (ID_CRITICO, ID_AVALIADO, AVALIACAO) values (3, 1, '555555500')", "denied"},
        {3, "insert into logins.alaliacoes (ID_CRITICO, ID_AVALIADO, AVALIACAO) values (3, 1, '55555x5000')", "denied"},
        {3, "insert into logins.alaliacoes (ID_CRITICO, ID_AVALIADO) values (3, 1)", "denied"},
        {2, "update logins.alaliacoes set AVALIACAO = '5555555000' where ID = 80", "changed 0"},
        {1, "update logins.alaliacoes set ID_CRITICO = 3 where ID = 80", "changed 0"},
        {1, "update logins.alaliacoes set AVALIACAO = '4444444000', OBS = 'ok' where ID = 80", "changed 1"},
        {1, "update logins.alaliacoes set AVALIACAO = '44444440001' where ID = 80", "changed 0"},
        // Deleted only with an account.
        {1, "delete from logins.alaliacoes where ID = 80",
         "refused: Sem permissão para excluir registros na tabela logins.alaliacoes."},
        {1, "insert into logins.parceiros (PARCEIRO, STATUS) values ('Minha', 1)",
         "refused: Sem permissão para incluir registros na tabela logins.parceiros."},
        {1, "update logins.parceiros set STATUS = 0", "refused: Sem permissão para alterar registros na tabela logins.parceiros."},
        {1, "delete from logins.parceiros", "refused: Sem permissão para excluir registros na tabela logins.parceiros."},
    });
    EXPECT_EQ(scalar("SELECT AVALIACAO || OBS FROM logins.alaliacoes WHERE ID = 80"), "4444444000ok");
    EXPECT_EQ(ok(gate->listar(User(2), "logins", "parceiros", "PARCEIRO", "STATUS > 0")).rows.size(), 1u);
    // The rated player's campaign master reads it; user 3 shares no campaign with user 2
    // once user 2's refused application to campaign 11 is gone.
    exec("DELETE FROM campanha.convite WHERE ID = 42");
    EXPECT_EQ(ok(gate->select(User(2), "AVALIACAO", "alaliacoes", "logins", "ID_AVALIADO = 2", "")).rows,
              Rows({{"4444444000"}}));
    EXPECT_EQ(ok(gate->select(User(3), "AVALIACAO", "alaliacoes", "logins", "ID_AVALIADO = 2", "")).rows.size(), 0u);
    EXPECT_TRUE(violations.empty()) << violations.front();
}

// A row named by its id is found through the table's key, not by reading every
// row under the guard: the lookups the gate writes itself stand outside it.
TEST_F(SqlGatePolicy, RowsNamedByIdAreFoundByTheirKey)
{
    auto plan = [&](SqlGate::Outcome o) {
        EXPECT_TRUE(o.ok) << o.error;
        o.compiled.sql = "EXPLAIN QUERY PLAN " + o.compiled.sql;
        std::string all;
        for (const auto &row : run(o.compiled).rows)
            all += row.back() + "\n";
        return all;
    };
    // (SQLite's plans; PostgreSQL's planner reads a table this small whole whatever the text.)
    if (!test::onPostgres()) {
        const std::string byKey = "SEARCH campanha.itens USING INTEGER PRIMARY KEY";
        EXPECT_NE(plan(gate->getNome(User(2), "campanha", "itens", "ITEM", "30")).find(byKey), std::string::npos);
        EXPECT_NE(plan(gate->gravar(User(2), "campanha", "itens", "30", {"QTDE"}, {"3"})).find(byKey), std::string::npos);
        EXPECT_NE(plan(gate->getId(User(2), "campanha", "itens", "ID", "30")).find(byKey), std::string::npos);
    }
    // And the answers stay those of the row rules.
    EXPECT_EQ(write(gate->gravar(User(3), "campanha", "itens", "30", {"QTDE"}, {"9"})), "denied");
    EXPECT_EQ(write(gate->gravar(User(2), "campanha", "itens", "30", {"QTDE"}, {"3"})), "changed 1");
    EXPECT_EQ(ok(gate->getNome(User(3), "campanha", "itens", "ITEM", "30")).rows.size(), 0u);
    EXPECT_EQ(ok(gate->getNome(User(2), "campanha", "itens", "ITEM", "30")).rows.size(), 1u);
    EXPECT_TRUE(violations.empty()) << violations.front();
}
