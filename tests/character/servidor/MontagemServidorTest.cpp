// Loading a character and joining its campaign through the real server: the question
// asked on load joins the invitation it names, and each refusal (another user's
// invitation or character, a character already in a campaign, another character's
// experience keys, a character of another campaign) leaves the server and the loaded
// state as they were.
#include "World.h"

#include "ClienteServidor.h"
#include "CopiaBancoRegras.h"

#include "Campanha.h"
#include "Consulta.h"
#include "DocumentStore.h"
#include "EstadoPersonagem.h"
#include "FrmModulo.h"
#include "Montagem.h"
#include "Personagem.h"
#include "ServerCall.h"
#include "Sessao.h"
#include "Stores.h"
#include "Trace.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <tuple>

using namespace test;

namespace {

// Stands in for the load screen. Only the questions are kept, because each recorded triple holds
// the arguments Montagem::Junta needs later; the other calls can be ignored.
struct FormFalso : IFormMontagem {
    QList<std::tuple<int, qint64, QString>> perguntas;
    void SetTitulo(const QString &) override {}
    void SetTopo(const QString &) override {}
    void RecarregarIdentidade() override {}
    void LimpaMagias() override {}
    void Pergunta(int n, const QString &, qint64 id, const QString &cmp) override { perguntas.append({n, id, cmp}); }
};

// The world and its server outlive a single test, so SetUp puts the rows and the process-wide
// stores back to a known state each time. The helpers read the database directly, which lets a
// test compare what was stored with what the client side believes.
class MontagemServidor : public WorldSuite<MontagemServidor> {
public:
    static inline const std::string kSettings;

protected:
    QTemporaryDir pasta;
    TServicosMontagem s;
    FormFalso form;

    void SetUp() override
    {
        // An empty result means there is no rules copy to work with. The skip leaves SetUp here,
        // but googletest still runs TearDown, so Desliga is then called without Liga.
        if (CopiaBancoRegras(pasta).isEmpty())
            GTEST_SKIP() << "rules database not built";
        auto &srv = world->server;
        srv.sql("DELETE FROM campanha.convite");
        // Removes the characters that Livre added in earlier tests and keeps the three the world
        // was built with.
        srv.sql("DELETE FROM campanha.personagem WHERE ID NOT IN (" + w(world->per1) + ", " + w(world->per2) + ", " +
                w(world->perOther) + ")");
        // Puts both players' characters back in the campaign without a sheet. perOther is left out
        // because the last test needs it outside this campaign.
        srv.sql("UPDATE campanha.personagem SET ID_CMP = " + w(world->cmp) + ", FICHA = NULL WHERE ID IN (" +
                w(world->per1) + ", " + w(world->per2) + ")");
        srv.sql("UPDATE campanha.campanha SET CONFIGS = NULL");

        clienteservidor::Liga(pasta.path(), srv.port());
        // The session speaks as player one from here on. vID_PER is left for each test to set,
        // since it decides which character is loaded or joined.
        Sessao().vToken = QString::fromStdString(world->tJog1);
        Sessao().vID_USU = QString::number(world->jog1);
        Sessao().vUsuario = "Jogador Um";
        // These stores are shared by the whole process, so text loaded by one test would otherwise
        // still be there in the next.
        for (auto d : {Uteis::Doc::Conf, Uteis::Doc::Ficha})
            Uteis::Store(d).limpa();
        Uteis::LimpaPer();
        s = Montagem::ServicosPadrao();
        // The default services write the local configuration; a function that does nothing keeps
        // the tests from storing any.
        s.GravaConfigLocal = [](const QString &, const QString &, const QString &) {};
    }
    void TearDown() override { clienteservidor::Desliga(); }

    static std::string w(int64_t id) { return std::to_string(id); }
    // Returns the new row's id. The tests insert with SIT 1, and a successful join turns it into
    // 8.
    static int64_t Convite(int sit, int64_t usu)
    {
        return world->server.insert("INSERT INTO campanha.convite (ID_CMP, ID_USU, ID_MST, SIT) VALUES (" +
                                    w(world->cmp) + ", " + w(usu) + ", " + w(world->mestre) + ", " + w(sit) + ")");
    }
    // The NULL campaign is what makes the character free to join; with a campaign set, Junta
    // refuses it.
    static int64_t Livre(int64_t usu)
    {
        return world->server.insert("INSERT INTO campanha.personagem (ID_USU, ID_CMP, TP, NOME) VALUES (" + w(usu) +
                                    ", NULL, 'PDJ', 'Sem Mesa')");
    }
    static std::string Sit(int64_t id)
    {
        return world->server.scalar("SELECT SIT FROM campanha.convite WHERE ID = " + w(id));
    }
    // A character without a campaign reads as "-", so it can't be confused with an id or with an
    // empty result.
    static std::string Cmp(int64_t per)
    {
        return world->server.scalar("SELECT ifnull(ID_CMP, '-') FROM campanha.personagem WHERE ID = " + w(per));
    }
    static std::string Configs()
    {
        return world->server.scalar("SELECT ifnull(CONFIGS, '') FROM campanha.campanha WHERE ID = " + w(world->cmp));
    }
};

}

TEST_F(MontagemServidor, TheQuestionAskedOnLoadJoinsItsInvitation)
{
    const int64_t livre = Livre(world->jog1);
    const int64_t convite = Convite(1, world->jog1);
    Sessao().vID_PER = QString::number(livre);
    ASSERT_EQ(Montagem::Montar(s, &form, nullptr).erro, "");
    ASSERT_EQ(form.perguntas.size(), 1);
    // The recorded values go to Junta unchanged, so this also checks that the question carries
    // enough to complete the join.
    const auto [pergunta, id, cmp] = form.perguntas[0];
    EXPECT_EQ(pergunta, 135);
    EXPECT_EQ(id, convite);

    EXPECT_EQ(Montagem::Junta(s, pergunta, id, cmp), "");
    EXPECT_EQ(Sit(convite), "8");
    EXPECT_EQ(Cmp(livre), w(world->cmp));
    EXPECT_EQ(Sessao().vID_CMP, QString::number(world->cmp));
}

TEST_F(MontagemServidor, JoinRefusalsChangeNothing)
{
    const int64_t livre = Livre(world->jog1);
    const int64_t livreDoOutro = Livre(world->jog2);
    const int64_t proprio = Convite(1, world->jog1);
    const int64_t alheio = Convite(1, world->jog2);
    // Each case breaks one condition and keeps the others valid, so the expected message can come
    // from that condition alone.
    const struct {
        const char *oQue;
        int64_t per, convite;
        const char *erro;
    } casos[] = {
        {"another user's invitation", livre, alheio, "Este convite não é seu."},
        {"another user's character", livreDoOutro, proprio, "Este personagem não é seu."},
        {"a character already in a campaign", world->per1, proprio, "Este personagem já está em uma campanha."},
    };
    for (const auto &c : casos) {
        // Junta takes the character from the session. The campaign is reset to "0" on every pass,
        // so a refused join that still set it would show.
        Sessao().vID_PER = QString::number(c.per);
        Sessao().vID_CMP = "0";
        // Read before the call because the starting value differs by case: "-" for the free
        // characters, the campaign id for per1.
        const std::string sit = Sit(c.convite), cmp = Cmp(c.per);
        EXPECT_EQ(Montagem::Junta(s, 135, c.convite, QString::number(world->cmp)), c.erro) << c.oQue;
        EXPECT_EQ(Sit(c.convite), sit) << c.oQue;
        EXPECT_EQ(Cmp(c.per), cmp) << c.oQue;
        EXPECT_EQ(Sessao().vID_CMP, "0") << c.oQue;
    }
}

TEST_F(MontagemServidor, StartingLevelWrittenOnceAndOnlyTheCallersKeys)
{
    // SQL text has no backslash escapes, so char(13) and char(10) build the line ends of the ini
    // text.
    world->server.sql("UPDATE campanha.campanha SET CONFIGS = '[Config]' || char(13) || char(10) || "
                      "'NivelInicial=3' || char(13) || char(10) WHERE ID = " + w(world->cmp));
    Sessao().vID_PER = QString::number(world->per1);
    // Loading works without a form; this test looks at the stored text and the rules state only.
    ASSERT_EQ(Montagem::Montar(s, nullptr, nullptr).erro, "");
    const std::string escrito = Configs();
    const std::string k = w(world->per1);
    // Level 3 becomes 3000 points, written under the character's id in two sections: XPs, where a
    // tag follows the number, and XPTotal, which has the number alone.
    EXPECT_NE(escrito.find("[XPs]\r\n" + k + "=3000<I>"), std::string::npos) << escrito;
    EXPECT_NE(escrito.find("[XPTotal]\r\n" + k + "=3000"), std::string::npos) << escrito;
    EXPECT_EQ(PersonagemRegras().nivel, 3);

    // Loaded again, the experience is there: nothing is written a second time.
    ASSERT_EQ(Montagem::Montar(s, nullptr, nullptr).erro, "");
    EXPECT_EQ(Configs(), escrito);

    // Another player's character's key is refused whole.
    Uteis::MemIniOp(Uteis::Doc::Conf, "G", "XPs", QString::number(world->per2), "99999<I>01/01/2026|");
    // The session is still player one's, while the changed key in the store belongs to per2. The
    // save reports false and the stored text stays equal to the first load's.
    EXPECT_FALSE(Uteis::GravaConf());
    EXPECT_EQ(Configs(), escrito);
}

TEST_F(MontagemServidor, ACharacterOfAnotherCampaignIsNotLoaded)
{
    Sessao().vID_PER = QString::number(world->per1);
    // A successful load comes first, so there is real state that the refused load could damage.
    ASSERT_EQ(Montagem::Montar(s, nullptr, nullptr).erro, "");
    // These are copies by value; references would follow the globals and the comparisons below
    // would prove nothing.
    const TEstadoPersonagem estado = EstadoPersonagem();
    const TPersonagemRegras regras = PersonagemRegras();
    const QString ficha = Uteis::Store(Uteis::Doc::Ficha).doc.text();
    const TSessao sessao = Sessao();

    Sessao().vID_PER = QString::number(world->perOther);
    EXPECT_EQ(Montagem::Montar(s, nullptr, nullptr).erro, Montagem::SemAcesso);
    EXPECT_TRUE(EstadoPersonagem() == estado);
    EXPECT_TRUE(PersonagemRegras() == regras);
    EXPECT_EQ(Uteis::Store(Uteis::Doc::Ficha).doc.text(), ficha);
    // Only the campaign is compared: the test itself changed vID_PER to make the refused call.
    EXPECT_EQ(Sessao().vID_CMP, sessao.vID_CMP);
}
