// The advancement page against a real tavro-server: a player opens his level-3 character
// on the page, edits, saves and cancels; the experience he adds leaves the master's house
// rules alone; another player's copy can change none of it.
#include "World.h"
#include "LinhasPrograma.h"

#include "ClienteServidor.h"
#include "CopiaBancoRegras.h"

#include "EstadoPersonagem.h"
#include "FrmCamPer.h"
#include "FrmNiveis.h"
#include "GuiaPersonagem.h"
#include "Mensagem.h"
#include "Sessao.h"
#include "Stores.h"
#include "Espera.h"

#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace test;
using json = nlohmann::json;

namespace {

// Drives the level page of a player's character against a live test server and then reads the
// database to see what was really stored. SetUp writes a known level-3 sheet and campaign config,
// signs the session in as the first player and opens the character straight on the page. The tests
// act through the page's widgets, or through calls made under another user's token, and compare
// what the page shows with the columns FICHA, RESUMO and CONFIGS. The forms, the session and the
// link hooks are globals, so TearDown has to put them back before another test runs. After a save
// or a cancel the page is assembled again, and naPagina must be awaited before it is touched.
class NiveisServidor : public WorldSuite<NiveisServidor> {
public:
    static inline const std::string kSettings;

protected:
    // One directory receives the copy of the rules database, the other is the session's own
    // folder. Both are removed when the fixture is destroyed, which comes after TearDown has
    // disconnected the client.
    QTemporaryDir banco, pasta;
    int hub = 0;

    void SetUp() override
    {
        // Skipping returns from SetUp before any form exists. GoogleTest still runs TearDown,
        // which copes because deleting a null pointer does nothing.
        if (CopiaBancoRegras(banco).isEmpty())
            GTEST_SKIP() << "rules database not built";
        Server &srv = world->server;
        const std::string per = world->s(world->per1);
        // The summary is stored without classes although the sheet lists two Guerreiro levels and
        // one Mago level. A later save therefore has something visible to add to RESUMO.
        srv.sql("UPDATE campanha.personagem SET RESUMO = 'NEP: 3 - Humano', FICHA = '" +
                LinhasPrograma("[Persona]\nIdade=20\nPeso=60\nAltura=1,7\nTendencia1=0\nTendencia2=1\n"
                       "[Raça]\nID_RAC=1\n"
                       "[Niveis]\nXP=3000\nNível=3\nSimulado=3\nNv1=6|1|Guerreiro|10\nNv2=6|2|Guerreiro|7\n"
                       "Nv3=8|1|Mago|3\nAtributos_Iniciais=15|14|13|12|10|8\nAtributos_Permantes=0|0|0|0|0|0\n") +
                "' WHERE ID = " + per);
        // The character's total is keyed by his id and matches the sheet's XP=3000. The Inicio
        // date matters too: it turns up in the experience entry that the second test expects.
        srv.sql("UPDATE campanha.campanha SET CONFIGS = '" +
                LinhasPrograma("[Config]\nRegras=da casa\nInicio=01/02/2024\n[XPTotal]\n" + per + "=3000\n") +
                "' WHERE ID = " + world->s(world->cmp));
        clienteservidor::Liga(banco.path(), srv.port());
        TSessao &s = Sessao();
        s.vToken = QString::fromStdString(world->tJog1);
        s.vID_USU = QString::number(world->jog1);
        s.vUsuario = "Jogador Um";
        s.vPasta = pasta.path() + '/';
        s.vTimer = 1;
        Mensagem = new TMensagem;
        // The hook captures this fixture, so it must not outlive it; TearDown puts the default
        // links back for that reason.
        TFrmCamPer::Ligacoes().MostrarHub = [this] { ++hub; };
        TFrmNiveis::Ligacoes() = TFrmNiveis::LigacoesPadrao();
        s.vID_PER = QString::fromStdString(per);
        // Has to be set before AbrirPersonagem, so that the assembly finishes on the level page
        // and naPagina's condition can come true.
        s.vAbrirNiveis = true;
        PersonagemUi::AbrirPersonagem();
        ASSERT_NO_FATAL_FAILURE(naPagina());
    }
    void TearDown() override
    {
        // Each global is set to null after its delete, because naPagina tests the pointer first
        // and a stale one would be dereferenced in the next test.
        delete FrmCamPer;
        FrmCamPer = nullptr;
        delete FrmNiveis;
        FrmNiveis = nullptr;
        delete Mensagem;
        Mensagem = nullptr;
        TFrmCamPer::Ligacoes() = TFrmCamPer::LigacoesPadrao();
        TFrmNiveis::Ligacoes() = TFrmNiveis::LigacoesPadrao();
        if (world)
            clienteservidor::Desliga();
    }

    // The assembly has ended on the page and the page is laid out.
    static void naPagina()
    {
        // The null test comes first since the form may not exist while the assembly is running. A
        // stopped TResize timer means that no layout pass is still pending.
        ESPERA_QUE(FrmNiveis && FrmNiveis->isVisible() && Sessao().FormReady &&
                       !FrmNiveis->TResize->isActive(), 20000);
    }
    // Reads the column from the database and not from the page, so a test sees what was stored.
    // NULL becomes an empty string, which keeps comparisons between two readings plain.
    std::string ficha() const
    {
        return world->server.scalar("SELECT ifnull(FICHA, '') FROM campanha.personagem WHERE ID = " +
                                    world->s(world->per1));
    }
    std::string resumo() const
    {
        return world->server.scalar("SELECT ifnull(RESUMO, '') FROM campanha.personagem WHERE ID = " +
                                    world->s(world->per1));
    }
    std::string configs() const
    {
        return world->server.scalar("SELECT ifnull(CONFIGS, '') FROM campanha.campanha WHERE ID = " +
                                    world->s(world->cmp));
    }
    // True only if all of the strip's 13 buttons except the level page's own are disabled and Save
    // is enabled. One enabled button is enough for false, so a false result alone doesn't prove
    // that the whole strip is open.
    static bool travada()
    {
        for (int i = 0; i < 13; ++i)
            if (i != Guia::TNIV && FrmNiveis->LayGuia->BtnTop[i]->isEnabled())
                return false;
        return FrmNiveis->BtnSalvar->isEnabled();
    }
};

}

TEST_F(NiveisServidor, AnEditLocksTheStripSavingStoresAndReassemblesCancellingDiscards)
{
    TFrmNiveis *f = FrmNiveis;
    // One row more than the three levels in the stored sheet.
    EXPECT_EQ(f->GridCLA->rowCount(), 4);
    EXPECT_EQ(f->EdtXP->text(), "3000");
    EXPECT_EQ(f->EdtNV->text(), "3");
    EXPECT_FALSE(travada());
    EXPECT_TRUE(f->LayGuia->BtnTop[Guia::TPER]->isEnabled());

    // A permanent change: locked until saved.
    f->EdtOut[2]->setText("2");
    // QLineEdit::setText doesn't emit textEdited, which Qt keeps for typing by the user, so the
    // signal is sent by hand to make the page take the change as an edit.
    emit f->EdtOut[2]->textEdited("2");
    EXPECT_TRUE(travada());
    f->BtnSalvar->click();
    // Field 2 is the third of the six values, so 0|0|0|0|0|0 becomes 0|0|2|0|0|0.
    EXPECT_NE(ficha().find("Atributos_Permantes=0|0|2|0|0|0"), std::string::npos) << ficha();
    // The sheet written by SetUp has no such key, so finding it shows that the save added it.
    EXPECT_NE(ficha().find("NotMontDet=False"), std::string::npos);
    // Nv1 and Nv2 are Guerreiro and Nv3 is Mago, which gives the counts 2 and 1 after the part
    // that was already there.
    EXPECT_EQ(resumo(), "NEP: 3 - Humano - Guerreiro 2 - Mago 1");
    // A fatal failure inside a helper ends only that helper. The wrapper ends the test as well,
    // before the lines below use a page that isn't ready. From here on the page is reached through
    // FrmNiveis and not f, as the reassembly may have replaced the form.
    ASSERT_NO_FATAL_FAILURE(naPagina());
    EXPECT_FALSE(travada());
    EXPECT_EQ(FrmNiveis->EdtOut[2]->text(), "2");

    // An edit cancelled: the stored sheet comes back and nothing is written.
    const std::string antes = ficha();
    FrmNiveis->EdtOut[0]->setText("-4");
    emit FrmNiveis->EdtOut[0]->textEdited("-4");
    EXPECT_TRUE(travada());
    FrmNiveis->BtnCancel->click();
    ASSERT_NO_FATAL_FAILURE(naPagina());
    // Zero is the stored first value; -4 had lived only in the widget.
    EXPECT_EQ(FrmNiveis->EdtOut[0]->text(), "0");
    EXPECT_FALSE(travada());
    EXPECT_EQ(ficha(), antes);
}

TEST_F(NiveisServidor, AddingExperienceKeepsTheMastersHouseRuleChange)
{
    // The master changes a house rule after the player's copy was loaded.
    auto mestre = world->as(world->tMestre);
    ASSERT_EQ(mestre->call("AlterarDocumento", {"CONFIGS", world->s(world->cmp),
                                                 json::array({"G", "Config", "Regras", "novas"})})
                  .status,
              200);
    TFrmNiveis *f = FrmNiveis;
    f->EdtXPClick();
    f->EdtXPAdd->setText("1000");
    f->BtnAddXP->click();
    const std::string c = configs();
    // Had the page written its whole copy of CONFIGS back, this line would read "da casa" again.
    EXPECT_NE(c.find("Regras=novas"), std::string::npos) << c;
    EXPECT_NE(c.find(world->s(world->per1) + "=4000"), std::string::npos) << c;
    // The same id is the key of two lines: the new total, 3000 + 1000 = 4000, and this entry,
    // which keeps the starting 3000 followed by the campaign's date and the amount added.
    EXPECT_NE(c.find(world->s(world->per1) + "=3000<I>01/02/2024|1000<A>"), std::string::npos) << c;
    EXPECT_EQ(f->EdtXP->text(), "4000");
    // The config is already written at this point, yet the page still counts as edited and waits
    // for a save.
    EXPECT_TRUE(travada());
}

TEST_F(NiveisServidor, AnotherPlayersCopyChangesNothingOfThisCharacter)
{
    const std::string per = world->s(world->per1);
    const std::string antesFicha = ficha(), antesResumo = resumo(), antesConf = configs();
    auto outro = world->as(world->tJog2);
    // Any refusal will do here, while the config keys below must be refused with exactly 403.
    EXPECT_NE(outro->call("Gravar", {"campanha", "personagem", per, json::array({"RESUMO"}),
                                     json::array({"Morto: 1 - Goblin"})})
                  .status,
              200);
    // A character's experience is kept under both sections, so each has to be refused on its own.
    for (const char *secao : {"XPs", "XPTotal"})
        EXPECT_EQ(outro->call("AlterarDocumento", {"CONFIGS", world->s(world->cmp),
                                                    json::array({"G", secao, per, "999999"})})
                      .status,
                  403)
            << secao;
    EXPECT_NE(outro->call("AlterarDocumento", {"FICHA", per, json::array({"G", "Niveis", "XP", "999999"})}).status,
              200);
    // Compared before the permitted write below, since that one does change CONFIGS.
    EXPECT_EQ(ficha(), antesFicha);
    EXPECT_EQ(resumo(), antesResumo);
    EXPECT_EQ(configs(), antesConf);
    // His own character's keys are his to write.
    EXPECT_EQ(outro->call("AlterarDocumento", {"CONFIGS", world->s(world->cmp),
                                                json::array({"G", "XPTotal", world->s(world->per2), "10"})})
                  .status,
              200);
}
