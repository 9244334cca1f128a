// The identity page against a real tavro-server: a player opens his character's identity
// page, edits and saves it; the master's house rule written meanwhile survives; another
// player's copy can change neither the character row nor its [AjusteNivel] key.
#include "World.h"
#include "LinhasPrograma.h"

#include "ClienteServidor.h"
#include "CopiaBancoRegras.h"

#include "EstadoPersonagem.h"
#include "FrmCamPer.h"
#include "FrmNiveis.h"
#include "FrmPersona.h"
#include "GuiaPersonagem.h"
#include "Mensagem.h"
#include "Sessao.h"
#include "Stores.h"
#include "Espera.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace test;
using json = nlohmann::json;

namespace {

// Checks that the identity page saves a player's edits to a live test server without disturbing
// what others wrote, and that another player can't alter the character. SetUp stores a known sheet
// and config, signs in as the first player, waits for the character to be assembled and then
// clicks through to the page. The tests edit widgets or send calls under other tokens, then read
// the columns back from the database. Forms, session and link hooks are shared globals, which
// TearDown resets. One test works on the organisation chooser instead and adds its own rows to the
// database.
class PersonaServidor : public WorldSuite<PersonaServidor> {
public:
    static inline const std::string kSettings;

protected:
    // The rules copy and the session's files get separate temporary directories, deleted with the
    // fixture once TearDown is done.
    QTemporaryDir banco, pasta;

    void SetUp() override
    {
        if (CopiaBancoRegras(banco).isEmpty())
            GTEST_SKIP() << "rules database not built";
        Server &srv = world->server;
        const std::string per = world->s(world->per1);
        // ANOTACOES is set to NULL so that any text found there later must come from the test
        // itself. The nickname "Velho" gives the page a known value to show before the edit.
        srv.sql("UPDATE campanha.personagem SET RESUMO = 'NEP: 1 - Humano', ANOTACOES = NULL, FICHA = '" +
                LinhasPrograma("[Persona]\nIdade=20\nPeso=60\nAltura=1,7\nTendencia1=0\nTendencia2=1\nSexo=4\nTamanho=4\n"
                       "Apelido=Velho\n[Raça]\nID_RAC=1\n"
                       "[Niveis]\nXP=0\nNível=1\nSimulado=1\nNv1=6|1|Guerreiro|10\n"
                       "Atributos_Iniciais=15|14|13|12|10|8\nAtributos_Permantes=0|0|0|0|0|0\n") +
                "' WHERE ID = " + per);
        // Only the second player's character has a key under AjusteNivel. A key for the first one
        // can therefore appear only through a save, which the saving test relies on.
        srv.sql("UPDATE campanha.campanha SET CONFIGS = '" +
                LinhasPrograma("[Config]\nRegras=da casa\nInicio=01/02/2024\n[AjusteNivel]\n" + world->s(world->per2) + "=0\n") +
                "' WHERE ID = " + world->s(world->cmp));
        clienteservidor::Liga(banco.path(), srv.port());
        TSessao &s = Sessao();
        s.vToken = QString::fromStdString(world->tJog1);
        s.vID_USU = QString::number(world->jog1);
        s.vUsuario = "Jogador Um";
        s.vPasta = pasta.path() + '/';
        s.vTimer = 1;
        Mensagem = new TMensagem;
        TFrmCamPer::Ligacoes().MostrarHub = [] {};
        // The links are static and may have been changed by an earlier test, so the page starts
        // from its defaults.
        TFrmPersona::Ligacoes() = TFrmPersona::LigacoesPadrao();
        s.vID_PER = QString::fromStdString(per);
        PersonagemUi::AbrirPersonagem();
        // The page button is clicked only when the assembly stages are over and the session
        // reports the form ready. Clicking earlier would act on a character that is still being
        // put together.
        ESPERA_QUE(FrmCamPer && !FrmCamPer->Etapas().EmAndamento() && Sessao().FormReady, 20000);
        FrmCamPer->BtnTPERClick();
        ASSERT_NO_FATAL_FAILURE(naPagina());
    }
    void TearDown() override
    {
        // TFrmNiveis is deleted too although no test here uses it directly, since opening a
        // character may have created it. The pointers go back to null so that the next test's
        // waits don't accept a dead form.
        delete FrmPersona;
        FrmPersona = nullptr;
        delete FrmCamPer;
        FrmCamPer = nullptr;
        delete FrmNiveis;
        FrmNiveis = nullptr;
        delete Mensagem;
        Mensagem = nullptr;
        TFrmCamPer::Ligacoes() = TFrmCamPer::LigacoesPadrao();
        TFrmPersona::Ligacoes() = TFrmPersona::LigacoesPadrao();
        if (world)
            clienteservidor::Desliga();
    }

    // Used after the first opening and again after a save. Both timers must have stopped, because
    // showing and resizing are each finished by a timer after the form is already visible.
    static void naPagina()
    {
        ESPERA_QUE(FrmPersona && FrmPersona->isVisible() && Sessao().FormReady &&
                       !FrmPersona->TShow->isActive() && !FrmPersona->TResize->isActive(), 20000);
    }
    // The column name is pasted into the statement as it stands, so pass a bare name such as
    // "FICHA". NULL and empty text both come back as an empty string.
    std::string coluna(const char *nome) const
    {
        return world->server.scalar(std::string("SELECT ifnull(") + nome + ", '') FROM campanha.personagem WHERE ID = " +
                                    world->s(world->per1));
    }
    std::string configs() const
    {
        return world->server.scalar("SELECT ifnull(CONFIGS, '') FROM campanha.campanha WHERE ID = " +
                                    world->s(world->cmp));
    }
};

}

TEST_F(PersonaServidor, SavingStoresTheIdentityAndKeepsTheMastersHouseRule)
{
    TFrmPersona *f = FrmPersona;
    EXPECT_EQ(f->EdtApelido->text(), "Velho");
    // The master changes a house rule after the player's copy was loaded.
    auto mestre = world->as(world->tMestre);
    // Asserted and not merely expected: if the master's change failed, the later check for "novas"
    // would say nothing about the player's save.
    ASSERT_EQ(mestre->call("AlterarDocumento", {"CONFIGS", world->s(world->cmp),
                                                 json::array({"G", "Config", "Regras", "novas"})})
                  .status,
              200);

    // The comma and the quotes are there to be filtered out on the way to the sheet.
    f->EdtApelido->setText("Novo, 'Ruivo'");
    // This text contains the closing tag of the very element it will be stored in. Unescaped, it
    // would end that element early and cut the note short on reading.
    f->Mem[Historico::Natal]->setPlainText("</Natal> & cais");
    // Changing the widgets from code is enough to enable Save on this page; no signal is sent by
    // hand.
    ASSERT_TRUE(f->BtnSalvar->isEnabled());
    f->BtnSalvar->click();
    ASSERT_NO_FATAL_FAILURE(naPagina());

    const std::string ficha = coluna("FICHA");
    // "Novo, 'Ruivo'" loses its comma and both quotes but keeps the space, which leaves "Novo
    // Ruivo".
    EXPECT_NE(ficha.find("Apelido=Novo Ruivo"), std::string::npos) << ficha;
    // The name comes from the session's vUsuario; the sheet stored by SetUp has no Player key.
    EXPECT_NE(ficha.find("Player=Jogador Um"), std::string::npos) << ficha;
    EXPECT_NE(ficha.find("NotMontDet=False"), std::string::npos) << ficha;
    EXPECT_EQ(coluna("OUTROS"), "LN");
    // The note must open the column, hence position 0. In the text "<" became &lt; and "&" became
    // &amp;, while ">" stayed as it was.
    EXPECT_EQ(coluna("ANOTACOES").find("<Natal>&lt;/Natal> &amp; cais</Natal>"), 0u) << coluna("ANOTACOES");
    const std::string c = configs();
    EXPECT_NE(c.find("Regras=novas"), std::string::npos) << c;
    // SetUp wrote no key for this character, so the save created it, next to the master's newer
    // rule and without replacing it.
    EXPECT_NE(c.find(world->s(world->per1) + "=0"), std::string::npos) << c;
    // The page shows what was stored, unlocked.
    EXPECT_EQ(FrmPersona->Mem[Historico::Natal]->toPlainText(), "</Natal> & cais");
    // After the save the page must be back in its resting state: nothing to save, and the way to
    // the other pages open.
    EXPECT_FALSE(FrmPersona->BtnSalvar->isEnabled());
    EXPECT_TRUE(FrmPersona->LayGuia->BtnTop[Guia::TNIV]->isEnabled());
}

TEST_F(PersonaServidor, AnotherPlayerCanChangeNeitherTheRowNorTheLevelAdjustmentKey)
{
    const std::string per = world->s(world->per1);
    const std::string antesFicha = coluna("FICHA"), antesNome = coluna("NOME"), antesConf = configs();
    auto outro = world->as(world->tJog2);
    // The columns travel as one comma-separated string and the values as an array in the same
    // order, so one call tries to overwrite five fields at once.
    EXPECT_NE(outro->call("Gravar", {"campanha", "personagem", per, "NOME,RESUMO,OUTROS,INICIATIVA,ANOTACOES",
                                     json::array({"Roubado", "NEP: 9", "CM", "x", "<Natal>x</Natal>"})})
                  .status,
              200);
    EXPECT_EQ(outro->call("AlterarDocumento", {"CONFIGS", world->s(world->cmp),
                                                json::array({"G", "AjusteNivel", per, "5"})})
                  .status,
              403);
    EXPECT_EQ(coluna("FICHA"), antesFicha);
    EXPECT_EQ(coluna("NOME"), antesNome);
    // SetUp left NULL here and coluna turns that into an empty string.
    EXPECT_EQ(coluna("ANOTACOES"), "");
    // Has to precede the permitted write that follows, which changes CONFIGS.
    EXPECT_EQ(configs(), antesConf);
    // His own character's key is his to write.
    EXPECT_EQ(outro->call("AlterarDocumento", {"CONFIGS", world->s(world->cmp),
                                                json::array({"G", "AjusteNivel", world->s(world->per2), "1"})})
                  .status,
              200);
}

// The master's own organisation, shared with nobody, reaches his player's organisation
// chooser once he attaches it to the campaign; the server hides it from the player before.
TEST_F(PersonaServidor, ThePlayerChoosesTheMastersUnsharedOrganisationOnceAttached)
{
    Server &srv = world->server;
    // An attachment left behind by another test could make the chooser list something before this
    // test attaches its own.
    srv.sql("DELETE FROM comum.orgs");
    // COMUM is 0, so the organisation isn't shared. The returned id is needed later to attach it
    // to the campaign.
    const int64_t org = srv.insert("INSERT INTO comum.listas (ID_USU, ID_CMP, COMUM, LISTA, NOME, BUSCA, DESCRICAO) VALUES (" +
                                   world->s(world->mestre) + ", " + world->s(world->mestre) +
                                   ", 0, 'Guilda', 'Irmandade do Mestre', 'irmandade do mestre', 'segredo')");
    Sessao().vID_CMP = QString::number(world->cmp);
    auto itens = [](QComboBox *c) {
        QStringList r;
        for (int i = 0; i < c->count(); ++i)
            r << c->itemText(i);
        return r;
    };
    // Emptied first, so whatever the combo holds afterwards was put there by this click and not by
    // an earlier fill.
    FrmPersona->CmbOrg2->clear();
    FrmPersona->CmbOrgClick(FrmPersona->CmbOrg2);
    EXPECT_FALSE(itens(FrmPersona->CmbOrg2).contains("Irmandade do Mestre"));

    srv.insert("INSERT INTO comum.orgs (ID_ORG, ID_CMP) VALUES (" + world->s(org) + ", " + world->s(world->cmp) + ")");
    FrmPersona->CmbOrg2->clear();
    FrmPersona->CmbOrgClick(FrmPersona->CmbOrg2);
    const QStringList depois = itens(FrmPersona->CmbOrg2);
    const auto titulo = depois.indexOf("--- PERSONALIZADOS ---");
    // Without the heading indexOf gives -1, and mid(0) below would then compare the entire list.
    // The assertion stops the test first and prints what was listed.
    ASSERT_GE(titulo, 0) << depois.join('|').toStdString();
    // Exactly one entry may follow the heading, so an extra or doubled organisation fails as well.
    EXPECT_EQ(depois.mid(titulo + 1), QStringList{"Irmandade do Mestre"});
    // The attachment and the organisation are rows outside what SetUp resets, so the test removes
    // them itself.
    srv.sql("DELETE FROM comum.orgs");
    srv.sql("DELETE FROM comum.listas");
}
