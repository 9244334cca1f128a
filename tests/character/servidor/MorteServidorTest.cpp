// Death and the roster clean-up against a real tavro-server, on a player's copy: the
// stored hit points, status line, sheet and campaign experience, the one "|RSP|DN|" in
// the master's queue with the player as its sender; DelAliados stores the roster change
// at once and leaves the open character's sheet store alone.
#include "World.h"

#include "ClienteServidor.h"
#include "CopiaBancoRegras.h"

#include "Consulta.h"

#include "AcoesPersonagem.h"
#include "Beneficios.h"
#include "EstadoPersonagem.h"
#include "EstadoRegras.h"
#include "FrmModulo.h"
#include "MortePersonagem.h"
#include "Sessao.h"
#include "Stores.h"
#include "Trace.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace test;

namespace {

// Logs the first two arguments joined without a separator, which gives entries such as "A185"; the
// third is dropped.
struct AcoesFalsas : IAcoes {
    QStringList log;
    void SetaAcao(const QString &ad, const QString &id, const QString &) override { log << ad + id; }
};

// Builds by hand the state a loaded level 5 character would have, both in the database and in the
// process-wide objects, so that death can be applied without a full load or recalculation.
class MorteServidor : public WorldSuite<MorteServidor> {
public:
    static inline const std::string kSettings;

protected:
    QTemporaryDir pasta;
    AcoesFalsas acoes;

    void SetUp() override
    {
        if (CopiaBancoRegras(pasta).isEmpty())
            GTEST_SKIP() << "rules database not built";
        auto &srv = world->server;
        const std::string cmp = w(world->cmp), p1 = w(world->per1);
        // The sheet leads from PetFavorito to the section Lobo, whose vTPINI names ALI_3. That
        // chain ties the roster entry to this character, and the DelAliados test depends on it.
        srv.sql("UPDATE campanha.personagem SET PV = '20', RESUMO = 'NEP: 5 - Humano', FICHA = '[Niveis]\r\nXP=10000\r\n"
                "N\u00edvel=5\r\n[PetFavorito]\r\nAnimal=Lobo\r\n[Lobo]\r\nvTPINI=ALI_3\r\n' WHERE ID = " + p1);
        // The experience is stored here as well as in the sheet, so both copies must fall
        // together. ALI_4 has no link to the character and must survive the clean-up.
        srv.sql("UPDATE campanha.campanha SET CONFIGS = '[XPTotal]\r\n" + p1 + "=10000\r\n[XPs]\r\n" + p1 +
                "=10000<I>01/01/2026|\r\n', INICIATIVAS = '[Aliados]\r\nALI_3=lobo\r\nALI_4=outro\r\n' WHERE ID = " + cmp);
        // An emptied queue lets the test prove that exactly one command was sent.
        srv.sql("DELETE FROM campanha.callback");

        clienteservidor::Liga(pasta.path(), srv.port());
        Uteis::RecriaModulo();
        Sessao().vToken = QString::fromStdString(world->tJog1);
        Sessao().vID_USU = QString::number(world->jog1);
        Sessao().vID_PER = QString::number(world->per1);
        Sessao().vID_CMP = QString::number(world->cmp);
        // Reads the sheet for the session's character, so the token and ids above must be set
        // first.
        ASSERT_TRUE(Uteis::LerPer(Sessao().vID_PER));
        Uteis::LerConf();
        // Nothing computes these values in this suite. The level matches the stored sheet, and
        // PV_MAX 35 is the second number in the message to the master.
        PersonagemRegras().nivel = 5;
        PersonagemRegras().atributos[2] = 14;
        EstadoPersonagem().nivelEfetivo = 5;
        // Clears what an earlier test left in the shared hit points before the maximum is set.
        EstadoBeneficios().pv = TPontosVida{};
        EstadoBeneficios().pv.PV_MAX = 35;
    }
    // These objects belong to the process, not to the fixture, so they are reset here for
    // whichever suite runs next.
    void TearDown() override
    {
        EstadoBeneficios().pv = TPontosVida{};
        PersonagemRegras() = TPersonagemRegras{};
        clienteservidor::Desliga();
    }
    static std::string w(int64_t id) { return std::to_string(id); }
    // Table and column names are pasted into the SQL as they are; pass literals only.
    static std::string coluna(const std::string &tabela, const std::string &col, int64_t id)
    {
        return world->server.scalar("SELECT " + col + " FROM campanha." + tabela + " WHERE ID = " + w(id));
    }
};

}

TEST_F(MorteServidor, ThePlayersCopyStoresTheDeathAndTellsTheMasterOnce)
{
    TServicosMorte s = MortePersonagem::ServicosPadrao(nullptr);
    // The default services are built first, then the two outside effects the test watches are
    // replaced: the action call and the error report.
    s.acoes = &acoes;
    QStringList erros;
    s.Erro = [&](const QString &e) { erros << e; };
    ASSERT_TRUE(MortePersonagem::Aplicar(s)) << erros.join(';').toStdString();
    // The second call also succeeds and sets the action again, but the checks below show that it
    // takes no further experience and queues no second message.
    EXPECT_TRUE(MortePersonagem::Aplicar(s));
    EXPECT_EQ(acoes.log, (QStringList{"A185", "A185"}));

    const std::string p1 = w(world->per1);
    EXPECT_EQ(coluna("personagem", "PV", world->per1), "-10");
    // Only the part before the colon changes, from "NEP" to "Morto"; the rest of the summary is
    // kept.
    EXPECT_EQ(coluna("personagem", "RESUMO", world->per1), "Morto: 5 - Humano");
    const std::string ficha = coluna("personagem", "FICHA", world->per1);
    // 10000 points at level 5 become 8000 at level 4. A second deduction would leave a lower
    // number here.
    EXPECT_NE(ficha.find("XP=8000"), std::string::npos) << ficha;
    EXPECT_NE(ficha.find("N\u00edvel=4"), std::string::npos) << ficha;
    EXPECT_NE(ficha.find("PV_DN=45"), std::string::npos) << ficha;
    const std::string conf = coluna("campanha", "CONFIGS", world->cmp);
    EXPECT_NE(conf.find(p1 + "=8000"), std::string::npos) << conf;
    // The tag must be present before the next check means anything: if it were missing, find and
    // rfind would both return npos and compare equal.
    EXPECT_EQ(conf.find("<M>") == std::string::npos, false) << conf;
    EXPECT_EQ(conf.find("<M>"), conf.rfind("<M>")) << conf;

    // The master's poller takes exactly one command, stamped with the player as sender.
    Sessao().vToken = QString::fromStdString(world->tMestre);
    // The queue is read as the master, so the module is created again after the token changes.
    Uteis::RecriaModulo();
    TRemetente remetente;
    const QString cmp = QString::number(world->cmp);
    // Reading also removes the command, which is why the second read below is empty. The slashes
    // arrive with a backslash in front, and -10 and 35 are the new and the maximum hit points.
    EXPECT_EQ(Uteis::SendCallBack("R", "MST", cmp, "0", "", &remetente),
              "|RSP|DN|<PER>" + QString::number(world->per1) + "<\\/PER><PV>-10\\/35<\\/PV>");
    EXPECT_EQ(remetente.idUsuario, QString::number(world->jog1));
    // The flag describes the sender, so it is false although the master is the one reading.
    EXPECT_FALSE(remetente.mestre);
    EXPECT_EQ(Uteis::SendCallBack("R", "MST", cmp, "0", ""), "");
}

TEST_F(MorteServidor, DelAliadosStoresTheRosterAndLeavesTheOpenSheetAlone)
{
    // The open character is player two's: his sheet store must stay his.
    auto &srv = world->server;
    srv.sql("UPDATE campanha.personagem SET FICHA = '[Persona]\r\nNome=Bran\r\n' WHERE ID = " + w(world->per2));
    Sessao().vToken = QString::fromStdString(world->tMestre);
    Uteis::RecriaModulo();
    Sessao().vID_PER = QString::number(world->per2);
    ASSERT_TRUE(Uteis::LerPer(Sessao().vID_PER));
    const QString antes = Uteis::Store(Uteis::Doc::Ficha).doc.text();

    // The argument is per1 while per2 is open, so the sheet that leads to ALI_3 is not the one in
    // the store.
    AcoesPersonagem::DelAliados(QString::number(world->per1));
    EXPECT_EQ(coluna("campanha", "INICIATIVAS", world->cmp), "[Aliados]\r\nALI_4=outro\r\n\r\n");
    EXPECT_EQ(Uteis::Store(Uteis::Doc::Ficha).doc.text(), antes);
    // The initiative store holds the stored roster.
    EXPECT_EQ(Uteis::MemIniOp(Uteis::Doc::Ini, "R", "Aliados", ""), "ALI_4");

    // Another player may not touch this character's roster keys.
    srv.sql("UPDATE campanha.campanha SET INICIATIVAS = '[Aliados]\r\nALI_3=lobo\r\n' WHERE ID = " + w(world->cmp));
    Sessao().vToken = QString::fromStdString(world->tJog2);
    Uteis::RecriaModulo();
    // The refusal reaches the caller as an exception, and the stored roster must still match the
    // text set above exactly.
    EXPECT_ANY_THROW(AcoesPersonagem::DelAliados(QString::number(world->per1)));
    EXPECT_EQ(coluna("campanha", "INICIATIVAS", world->cmp), "[Aliados]\r\nALI_3=lobo\r\n");
}
