// Active effects against a real tavro-server: who reads and writes a character's rows of
// campanha.ativos, the clean-up when a character changes campaign, and a recalculation of
// a character opened outside its campaign, which deletes nothing.
#include "World.h"

#include "ClienteServidor.h"
#include "CopiaBancoRegras.h"

#include "CalculoAtivos.h"
#include "EstadoPersonagem.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace test;
using json = nlohmann::json;

namespace {

// Each test starts from the same six rows, spread over campaign A, campaign B and no campaign, and
// then acts on them as a user through the server's calls. Expected results are read from the
// storage directly through world->server, so a caller's rights never colour what a check sees.
class AtivosServidor : public WorldSuite<AtivosServidor> {
public:
    static inline const std::string kSettings;

protected:
    // Campaign ids (a, b) and character ids (p1, p2, pOther), held as text because they are
    // spliced into SQL and into the owner keys.
    std::string a, b, p1, p2, pOther;
    // The order of insertion counts: the test about leaving a campaign joins the surviving names
    // in this order and compares the text.
    std::vector<std::pair<std::string, int64_t>> linhas; // ORG -> row id

    void SetUp() override
    {
        auto &srv = world->server;
        a = w(world->cmp);
        b = w(world->otherCmp);
        p1 = w(world->per1);
        p2 = w(world->per2);
        pOther = w(world->perOther);
        // One test moves player one's character out of A. This puts him back, so the fixture holds
        // whatever order the tests run in.
        srv.sql("UPDATE campanha.personagem SET ID_CMP = " + a + " WHERE ID = " + p1);
        srv.sql("DELETE FROM campanha.ativos");
        linhas.clear();
        // ORG, campaign, character, owner key.
        const std::array<std::array<std::string, 4>, 6> fixture = {{
            {"MAG_1", a, p1, "PDJ_" + p1},          // player one's, in A
            {"MAG_2", a, p2, "PDJ_" + p2},          // player two's, in A
            {"MAG_3", b, pOther, "PDJ_" + pOther},  // the outsider's, in B
            {"MAG_4", "0", p2, "PDJ_" + p2},        // player two's, outside any campaign
            {"MAG_5", b, p1, "PDJ_" + p1},          // player one's character, in B he is not in
            {"MAG_6", "0", p2, "PDJ_" + p1},        // outside: its owner key decides
        }};
        // The new row's id is kept with its ORG, so estado() can find a row even after an update
        // has changed its owner key or campaign.
        for (const auto &[org, cmp, per, tipo] : fixture)
            linhas.emplace_back(org, srv.insert("INSERT INTO campanha.ativos (ID_CMP, ID_PER, TIPO, ORG, BENEFICIOS) "
                                                "VALUES (" + cmp + ", " + per + ", '" + tipo + "', '" + org +
                                                "', 'b')"));
    }

    void TearDown() override
    {
        // Just one test links the client, and it may skip before doing so; the flag keeps Desliga
        // from running without a Liga.
        if (ligado)
            clienteservidor::Desliga();
    }

    bool ligado = false;
    static std::string w(int64_t id) { return std::to_string(id); }
    static bool has(const std::string &t, const std::string &s) { return t.find(s) != std::string::npos; }

    // Every row as the storage holds it.
    std::string estado() const
    {
        // The count comes first because the loop looks at the fixture's own rows alone. If a
        // refused insert of MAG_9 got through, those six would read the same, but the text would
        // begin with 7; instead of 6;.
        std::string t = world->server.scalar("SELECT COUNT(*) FROM campanha.ativos") + ";";
        for (const auto &[org, id] : linhas)
            t += world->server.scalar("SELECT ID_CMP || '|' || ID_PER || '|' || TIPO || '|' || ORG || '|' || "
                                      "BENEFICIOS FROM campanha.ativos WHERE ID = " + w(id)) + ";";
        return t;
    }
    std::string beneficios(const std::string &org) const
    {
        return world->server.scalar("SELECT BENEFICIOS FROM campanha.ativos WHERE ORG = '" + org + "'");
    }
    // The condition argument is empty, so whatever is missing from the answer was held back by the
    // server, not by the query.
    std::string le(const std::string &token) const
    {
        return world->as(token)->ok("Select", {"ORG", "ativos", "campanha", "", ""}).get<std::string>();
    }
};

}

// Inside a campaign membership decides, outside it the owner key does. So MAG_5 goes to the
// outsider, who is in B, and not to player one although it is his character's; MAG_6 goes to
// player one through its key although its ID_PER is player two's.
TEST_F(AtivosServidor, EachUserReadsHisCampaignsRowsAndOutsideOnlyHisOwn)
{
    const struct {
        const char *quem;
        std::string token;
        std::set<std::string> ve;
    } casos[] = {
        {"player one", world->tJog1, {"MAG_1", "MAG_2", "MAG_6"}},
        {"player two", world->tJog2, {"MAG_1", "MAG_2", "MAG_4"}},
        {"outsider", world->tOutsider, {"MAG_3", "MAG_5"}},
    };
    for (const auto &c : casos) {
        const std::string lidas = le(c.token);
        // Rows are checked both ways, so a row too many fails just as a missing one does: three
        // users by six rows, 18 checks.
        for (const auto &[org, id] : linhas)
            EXPECT_EQ(has(lidas, "<ORG>" + org + "</ORG>"), c.ve.count(org) > 0) << c.quem << " " << org;
    }
    // The owner key is bound like any other value: a condition that breaks out of its
    // quotes finds nothing.
    const std::string injetada = world->as(world->tJog1)->ok("Select", {"ORG", "ativos", "campanha",
                                                                        "TIPO = 'PDJ_" + p1 + "'' or ''1''=''1'", ""})
                                     .get<std::string>();
    // A doubled quote is SQL's escape, so everything after the equals sign is one literal that no
    // row holds in TIPO. Had the quote ended the value early, the "or" would be true and player
    // one would get his rows back.
    EXPECT_EQ(injetada, "");
}

// Writing asks for more than reading. Player one can read MAG_6 through its owner key, yet his
// delete must leave it, since the row's ID_PER is player two's.
TEST_F(AtivosServidor, APlayerWritesOnlyHisCharactersRowsOfHisCampaigns)
{
    // Taken once: as each refused case must leave this exact state, the cases need no reset
    // between them.
    const std::string antes = estado();
    const struct {
        const char *nome;
        std::string token, metodo;
        json params;
    } recusados[] = {
        {"another player's row", world->tJog1, "Exec",
         {"UPDATE campanha.ativos SET BENEFICIOS = 'x' WHERE ORG = 'MAG_2'"}},
        {"another player's row deleted", world->tJog1, "Exec", {"DELETE FROM campanha.ativos WHERE ORG = 'MAG_2'"}},
        {"another player's row outside", world->tJog1, "Exec",
         {"UPDATE campanha.ativos SET BENEFICIOS = 'x' WHERE ORG = 'MAG_4'"}},
        {"own character in a foreign campaign", world->tJog1, "Exec",
         {"UPDATE campanha.ativos SET BENEFICIOS = 'x' WHERE ORG = 'MAG_5'"}},
        {"handed to another character", world->tJog1, "Exec",
         {"UPDATE campanha.ativos SET TIPO = 'PDJ_" + p2 + "' WHERE ORG = 'MAG_1'"}},
        {"moved to a foreign campaign", world->tJog1, "Exec",
         {"UPDATE campanha.ativos SET ID_CMP = " + b + " WHERE ORG = 'MAG_1'"}},
        {"insert for another", world->tJog1, "Gravar",
         {"campanha", "ativos", "0", "ID_CMP,ID_PER,TIPO,ORG", a + "," + p2 + ",PDJ_" + p2 + ",MAG_9"}},
        {"insert in a foreign campaign", world->tJog1, "Gravar",
         {"campanha", "ativos", "0", "ID_CMP,ID_PER,TIPO,ORG", b + "," + p1 + ",PDJ_" + p1 + ",MAG_9"}},
        {"outsider on campaign A", world->tOutsider, "Exec",
         {"UPDATE campanha.ativos SET BENEFICIOS = 'x' WHERE ORG = 'MAG_1'"}},
        {"outsider deletes", world->tOutsider, "Exec", {"DELETE FROM campanha.ativos WHERE ORG = 'MAG_6'"}},
        {"his key, written by another character", world->tJog1, "Exec",
         {"DELETE FROM campanha.ativos WHERE ORG = 'MAG_6'"}},
    };
    for (const auto &r : recusados) {
        const auto resposta = world->as(r.token)->call(r.metodo, r.params);
        // A refused Gravar must answer with an error status. For an Exec only the storage is
        // judged, so a statement that simply touches no row passes too.
        if (r.metodo == "Gravar")
            EXPECT_GE(resposta.status, 400) << r.nome << ": " << resposta.body;
        EXPECT_EQ(estado(), antes) << r.nome;
    }

    // His own rows, in his campaign and outside any.
    auto jog1 = world->as(world->tJog1);
    jog1->ok("Exec", {"UPDATE campanha.ativos SET BENEFICIOS = 'nova' WHERE ORG = 'MAG_1'"});
    EXPECT_EQ(beneficios("MAG_1"), "nova");
    // The id "0" asks for a new row, and the call returns the id it was given, hence the check for
    // a positive number.
    EXPECT_GT(jog1->ok("Gravar", {"campanha", "ativos", "0", "ID_CMP,ID_PER,TIPO,ORG",
                                  a + "," + p1 + ",PDJ_" + p1 + ",MAG_8"})
                  .get<int64_t>(),
              0);
    jog1->ok("Exec", {"DELETE FROM campanha.ativos WHERE ORG = 'MAG_8'"});
    // MAG_8 is gone and MAG_6 is still there, which leaves one.
    EXPECT_EQ(world->server.scalar("SELECT COUNT(*) FROM campanha.ativos WHERE ORG IN ('MAG_6', 'MAG_8')"), "1");
}

TEST_F(AtivosServidor, TheMasterWritesHisCampaignsRowsOnly)
{
    auto mestre = world->as(world->tMestre);
    // One statement names a row of A, one of B and one outside any campaign. It is not refused as
    // a whole: MAG_2 changes, while the other two keep the fixture's 'b'.
    mestre->ok("Exec", {"UPDATE campanha.ativos SET BENEFICIOS = 'm' WHERE ORG IN ('MAG_2', 'MAG_3', 'MAG_4')"});
    EXPECT_EQ(beneficios("MAG_2"), "m");
    EXPECT_EQ(beneficios("MAG_3"), "b");
    EXPECT_EQ(beneficios("MAG_4"), "b");
    EXPECT_GT(mestre->ok("Gravar", {"campanha", "ativos", "0", "ID_CMP,ID_PER,TIPO,ORG",
                                    a + "," + p2 + ",PDJ_" + p2 + ",MAG_7"})
                  .get<int64_t>(),
              0);
    mestre->ok("Exec", {"DELETE FROM campanha.ativos WHERE ORG = 'MAG_1'"});
    // The master's insert for player two's character stays and MAG_1 is deleted, so one of the two
    // is found.
    EXPECT_EQ(world->server.scalar("SELECT COUNT(*) FROM campanha.ativos WHERE ORG IN ('MAG_1', 'MAG_7')"), "1");
}

TEST_F(AtivosServidor, LeavingACampaignTakesOnlyItsRowsOfThatCampaign)
{
    world->as(world->tJog1)->ok("Exec", {"UPDATE campanha.personagem SET ID_CMP = 0 WHERE ID = " + p1});
    EXPECT_EQ(world->server.scalar("SELECT ID_CMP FROM campanha.personagem WHERE ID = " + p1), "0");
    std::string restam;
    for (const auto &[org, id] : linhas)
        if (world->server.scalar("SELECT COUNT(*) FROM campanha.ativos WHERE ID = " + w(id)) == "1")
            restam += org + " ";
    // Only MAG_1 joins this character with campaign A. MAG_2 is another character's, MAG_5 is his
    // but in B, and MAG_6 bears his key outside any campaign. The trailing space comes from the
    // loop.
    EXPECT_EQ(restam, "MAG_2 MAG_3 MAG_4 MAG_5 MAG_6 ");

    // An update that leaves the campaign as it was removes nothing.
    world->server.sql("UPDATE campanha.personagem SET NOME = 'Aria II', ID_CMP = 0 WHERE ID = " + p1);
    // The six of the fixture less MAG_1. The update names ID_CMP, but it goes from 0 to 0.
    EXPECT_EQ(world->server.scalar("SELECT COUNT(*) FROM campanha.ativos"), "5");
}

TEST_F(AtivosServidor, ARecalculationOutsideTheCampaignDeletesNothing)
{
    QTemporaryDir pasta;
    if (CopiaBancoRegras(pasta).isEmpty())
        GTEST_SKIP() << "rules database not built";
    clienteservidor::Liga(pasta.path(), world->server.port());
    ligado = true;
    Uteis::RecriaModulo();
    // Sheet and character state are shared by the whole process, so they are cleared before this
    // character is filled in.
    Uteis::Store(Uteis::Doc::Ficha).limpa();
    Uteis::LimpaPer();
    Sessao().vToken = QString::fromStdString(world->tJog1);
    Sessao().vID_USU = QString::number(world->jog1);
    Sessao().vID_PER = QString::fromStdString(p1);
    // SetUp left the stored character in A, so session and storage disagree here: this is the
    // character opened outside his campaign.
    Sessao().vID_CMP = QStringLiteral("0");
    QStringList classe(ColResumoClasse::Colunas);
    classe[ColResumoClasse::ID] = QStringLiteral("6");
    classe[ColResumoClasse::NV] = QStringLiteral("1");
    classe[ColResumoClasse::DV] = QStringLiteral("d10");
    // Row 0 is a blank row of full width; the class itself sits at row 1.
    PersonagemRegras().niveisClasse = {QStringList(ColResumoClasse::Colunas), classe};

    const std::string antes = estado();
    struct : IPassosFinais {
        void Passo9(TExecucaoAtivos &) override {}
        void Passo10(TExecucaoAtivos &) override {}
    } passos;
    TServicosAtivos s = CalculoAtivos::ServicosPadrao();
    // The services hold a bare pointer, so passos must outlive the call to Calcular. Steps 9 and
    // 10 do nothing in this run.
    s.passos = &passos;
    CalculoAtivos::Calcular(s);
    EXPECT_EQ(estado(), antes);
    // Shows that the run did read the rows, so the unchanged storage is not that of an idle run.
    // MAG_5 has the same owner key but lies in B, which player one cannot read.
    EXPECT_EQ(EstadoBeneficios().origensAtivas, QStringLiteral("MAG_1,MAG_6"));
}
