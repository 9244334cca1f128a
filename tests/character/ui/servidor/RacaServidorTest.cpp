// Applying a race on the identity page against a real tavro-server: a race with hit dice
// raises a campaign character's experience by changing only his own keys of the campaign
// config, so the master's edit made meanwhile survives; another player's copy cannot
// write those keys.
#include "World.h"
#include "LinhasPrograma.h"

#include "ClienteServidor.h"
#include "CopiaBancoRegras.h"

#include "EstadoPersonagem.h"
#include "FrmCamPer.h"
#include "FrmNiveis.h"
#include "FrmPersona.h"
#include "Mensagem.h"
#include "Sessao.h"
#include "Stores.h"
#include "Espera.h"

#include <QComboBox>
#include <QDate>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace test;
using json = nlohmann::json;

namespace {

// A race with two racial hit dice, added to the copy of the rules database.
bool RacaComDados(const QString &caminho)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open(caminho.toUtf8().constData(), &db) != SQLITE_OK)
        return false;
    // The race row points to the monster row through ID_MON, and the two hit dice are the
    // monster's QTD_DV of 2. Both inserts are needed: the race carries the name that is listed,
    // the monster the dice.
    const char *sql =
        "INSERT INTO monstro (ID, MONSTRO, TIPO, TAMANHO, DV, QTD_DV, AJUSTENIVEL, DESL_TERRA) VALUES "
        "(990001, 'Gnoll de Prova', 'Humanoide', 'Médio', 'd8', 2, 1, '9');"
        "INSERT INTO raca (ID, ID_MON, RACA, TP, NEP, ALTURA, ALTURAF, PESO, PESOF, ADULTO, MADURO, VELHO, VENERAVEL) "
        "VALUES (990001, 990001, 'Gnoll de Prova', 1, 3, 200, 240, 100, 130, 14, 30, 45, 60);";
    // sqlite3_exec runs the statements in order and stops at the first error, so OK means that
    // both rows were inserted.
    const bool ok = sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

// Prepares a level-1 human in a campaign, with an extra race in the rules copy, and leaves the
// identity page open for the first player. It shares the global forms, session and hooks with the
// rest of the program, so TearDown deletes and resets them. Tests start with the page laid out and
// no timer running.
class RacaServidor : public WorldSuite<RacaServidor> {
public:
    static inline const std::string kSettings;

protected:
    QTemporaryDir banco, pasta;

    void SetUp() override
    {
        const QString copia = CopiaBancoRegras(banco);
        if (copia.isEmpty())
            GTEST_SKIP() << "rules database not built";
        // The race goes in before the client is connected to the rules, so it is there from the
        // first time the program reads them.
        ASSERT_TRUE(RacaComDados(copia));
        Server &srv = world->server;
        const std::string per = world->s(world->per1);
        // The sheet has no XP key under Niveis; the character's experience starts from the 0 in
        // the campaign config.
        srv.sql("UPDATE campanha.personagem SET RESUMO = 'NEP: 1 - Humano', FICHA = '" +
                LinhasPrograma("[Persona]\nIdade=20\nPeso=60\nAltura=1,7\nTendencia1=0\nTendencia2=1\nSexo=4\nTamanho=4\n"
                       "[Raça]\nID_RAC=1\n[Niveis]\nNível=1\nSimulado=1\nNv1=6|1|Guerreiro|10\n"
                       "Atributos_Iniciais=15|14|13|12|10|8\nAtributos_Permantes=0|0|0|0|0|0\n") +
                "' WHERE ID = " + per);
        // The two characters start with different totals, 0 and 40, so a write that touched the
        // wrong key or the whole section would show. There is no XPs section yet, which makes a
        // dated entry found later the work of the test.
        srv.sql("UPDATE campanha.campanha SET CONFIGS = '" +
                LinhasPrograma("[Config]\nRegras=da casa\nInicio=01/02/2024\n[XPTotal]\n" + per + "=0\n" +
                       world->s(world->per2) + "=40\n") +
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
        TFrmPersona::Ligacoes() = TFrmPersona::LigacoesPadrao();
        s.vID_PER = QString::fromStdString(per);
        PersonagemUi::AbrirPersonagem();
        // Two waits are needed: one for the character's assembly, then, after the click, one for
        // the identity page and its two timers.
        ESPERA_QUE(FrmCamPer && !FrmCamPer->Etapas().EmAndamento() && Sessao().FormReady, 20000);
        FrmCamPer->BtnTPERClick();
        ESPERA_QUE(FrmPersona && FrmPersona->isVisible() && Sessao().FormReady &&
                       !FrmPersona->TShow->isActive() && !FrmPersona->TResize->isActive(), 20000);
    }
    void TearDown() override
    {
        // Clearing each pointer after its delete keeps the waits in the next SetUp from taking an
        // old form for a new one.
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

    // Reads the stored config and not the client's copy, which the first test deliberately lets go
    // out of date.
    std::string configs() const
    {
        return world->server.scalar("SELECT ifnull(CONFIGS, '') FROM campanha.campanha WHERE ID = " +
                                    world->s(world->cmp));
    }
};

}

TEST_F(RacaServidor, ARaceWithHitDiceChangesOnlyThisCharactersExperienceKeys)
{
    TFrmPersona *f = FrmPersona;
    const std::string per = world->s(world->per1);
    // The master changes a house rule after the player's copy was loaded.
    auto mestre = world->as(world->tMestre);
    ASSERT_EQ(mestre->call("AlterarDocumento", {"CONFIGS", world->s(world->cmp),
                                                 json::array({"G", "Config", "Regras", "novas"})})
                  .status,
              200);

    // The list is opened as a player would open it, then the popup is closed so that it doesn't
    // stay over the page while the choice is made from code.
    QTest::mouseClick(f->CmbRac, Qt::LeftButton);
    f->CmbRac->hidePopup();
    const int i = f->CmbRac->findText(QString::fromUtf8("Gnoll de Prova"));
    // With -1 no race would be selected and the checks below would fail for a misleading reason.
    // The count tells an unfilled list from one that lacks this race.
    ASSERT_GE(i, 0) << "listed: " << f->CmbRac->count();
    f->CmbRac->setCurrentIndex(i);
    // Choosing an entry only selects it; this button applies the race and causes the experience to
    // be written.
    f->BtnSetRac->click();
    // The value of QTD_DV inserted for the test race.
    EXPECT_EQ(EstadoPersonagem().dadosVidaRaciais, 2);

    const std::string c = configs();
    const std::string hoje = QDate::currentDate().toString("dd/MM/yyyy").toStdString();
    EXPECT_NE(c.find("Regras=novas"), std::string::npos) << c;
    // The line break right after the number picks out the plain total, which went from 0 to 1000.
    // Without it the dated entry, which starts with the same characters, would match too.
    EXPECT_NE(c.find(per + "=1000\r\n"), std::string::npos) << c;
    // The second line for the same id carries today's date as dd/MM/yyyy after its marker.
    EXPECT_NE(c.find(per + "=1000<I>" + hoje + "|"), std::string::npos) << c;
    // The other character's total must still be 40, which shows that his key was not swept along.
    EXPECT_NE(c.find(world->s(world->per2) + "=40"), std::string::npos) << c;

    // Another player's copy may not write this character's experience.
    auto outro = world->as(world->tJog2);
    EXPECT_EQ(outro->call("AlterarDocumento", {"CONFIGS", world->s(world->cmp),
                                                json::array({"G", "XPs", per, "9000<I>01/01/2024|"})})
                  .status,
              403);
    EXPECT_EQ(outro->call("AlterarDocumento", {"CONFIGS", world->s(world->cmp),
                                                json::array({"G", "XPTotal", per, "9000"})})
                  .status,
              403);
    // c was read after the race was applied, so equality means that the two refused calls left no
    // trace.
    EXPECT_EQ(configs(), c);
}
