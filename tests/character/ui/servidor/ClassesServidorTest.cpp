// The class and hit points of a level against a real tavro-server: applying a class
// stores the current hit points at once under the character's row rules; unmet
// prerequisites ask first; a class change re-rolls, resets the feats and comes back to
// the page after the reassembly; another player's copy cannot write those hit points.
#include "World.h"
#include "LinhasPrograma.h"

#include "ClienteServidor.h"
#include "CopiaBancoRegras.h"

#include "Beneficios.h"
#include "EstadoPersonagem.h"
#include "FrmCamPer.h"
#include "FrmNiveis.h"
#include "Mensagem.h"
#include "Sessao.h"
#include "Stores.h"
#include "Espera.h"

#include <QLabel>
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

class ClassesServidor : public WorldSuite<ClassesServidor> {
public:
    static inline const std::string kSettings;

protected:
    QTemporaryDir banco, pasta;

    void SetUp() override
    {
        if (CopiaBancoRegras(banco).isEmpty())
            GTEST_SKIP() << "rules database not built";
        Server &srv = world->server;
        const std::string per = world->s(world->per1);
        srv.sql("UPDATE campanha.personagem SET PV = 20, RESUMO = 'NEP: 3 - Humano', FICHA = '" +
                FichaGuerreiroMagoNivelTres() +
                "' WHERE ID = " + per);
        srv.sql("UPDATE campanha.campanha SET CONFIGS = '" +
                LinhasPrograma("[Config]\nInicio=01/02/2024\nDadosdeVida=3\n[XPTotal]\n" + per + "=3000\n") +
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
        TFrmNiveis::Ligacoes() = TFrmNiveis::LigacoesPadrao();
        s.vID_PER = QString::fromStdString(per);
        s.vAbrirNiveis = true;
        PersonagemUi::AbrirPersonagem();
        ASSERT_NO_FATAL_FAILURE(naPagina());
    }
    void TearDown() override
    {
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

    static void naPagina()
    {
        ESPERA_QUE(FrmNiveis && FrmNiveis->isVisible() && Sessao().FormReady &&
                       !FrmNiveis->TResize->isActive(), 20000);
    }
    std::string coluna(const char *c) const
    {
        return world->server.scalar(std::string("SELECT ifnull(") + c + ", '') FROM campanha.personagem WHERE ID = " +
                                    world->s(world->per1));
    }
    static QString cel(int linha, int coluna)
    {
        const QTableWidgetItem *it = FrmNiveis->GridCLA->item(linha, coluna);
        return it ? it->text() : QString();
    }
    // Clears the information messages on screen until a question shows, or none is left.
    static void ateAPergunta()
    {
        for (int i = 0; i < 10 && Mensagem->vExibindo && Mensagem->vNumPergunta < 0; ++i)
            Mensagem->Btn01Click();
    }
};

}

TEST_F(ClassesServidor, ApplyingAClassStoresTheHitPointsAndUnmetPrerequisitesAskFirst)
{
    TFrmNiveis *f = FrmNiveis;
    ASSERT_EQ(f->GridCLA->rowCount(), 4);
    f->GridCLACellClick(3);
    EXPECT_EQ(f->EdtCLasses->text(), "Mago");
    EXPECT_EQ(f->EdtDV->text(), "3");
    // Stored at once, as the levels shown sum less the damage the sheet keeps: a stale
    // low value left in the row is replaced.
    world->server.sql("UPDATE campanha.personagem SET PV = 1 WHERE ID = " + world->s(world->per1));
    f->EdtCLasses->setText("Ladino");
    f->BtnSetCla->click();
    EXPECT_EQ(cel(3, 0), "7");
    EXPECT_EQ(cel(3, 3), "Ladino");
    EXPECT_TRUE(f->PBlockT->isVisible());
    EXPECT_TRUE(f->PBlockB->isVisible());
    EXPECT_EQ(coluna("PV"), std::to_string(EstadoBeneficios().pv.PV_ATU));
    // 10 + 7 + 3 from the levels and Con 13's +1 at each of the three.
    EXPECT_EQ(coluna("PV"), "23");

    // A prestige class the character does not qualify for: asked, and "Sim" applies it.
    const std::string antes = coluna("PV");
    f->EdtCLasses->setText("Cruzado Sagrado");
    f->BtnSetCla->click();
    ateAPergunta();
    ASSERT_TRUE(Mensagem->vExibindo);
    EXPECT_EQ(Mensagem->vNumPergunta, 224);
    EXPECT_TRUE(Mensagem->LbPergunta->text().contains(QString::fromUtf8("Requisitos da Classe")));
    EXPECT_EQ(cel(3, 3), "Ladino");
    EXPECT_EQ(coluna("PV"), antes);
    Mensagem->Btn01Click(); // "Sim"
    EXPECT_EQ(cel(3, 0), "39");
    EXPECT_EQ(cel(3, 3), "Cruzado Sagrado");
    EXPECT_EQ(coluna("PV"), std::to_string(EstadoBeneficios().pv.PV_ATU));
}

TEST_F(ClassesServidor, AClassChangeRerollsResetsTheFeatsAndComesBackToThePage)
{
    TFrmNiveis *f = FrmNiveis;
    f->GridCLACellClick(3);
    f->EdtCLasses->setText("Ladino");
    emit f->EdtCLasses->editingFinished();
    ateAPergunta();
    ASSERT_EQ(Mensagem->vNumPergunta, 223);
    Mensagem->Btn01Click(); // "Sim": re-rolled on a d6 above the average, applied, feats reset, saved
    ASSERT_NO_FATAL_FAILURE(naPagina());
    const std::string ficha = coluna("FICHA");
    const size_t nv3 = ficha.find("Nv3=7|1|Ladino|");
    ASSERT_NE(nv3, std::string::npos) << ficha;
    const int pv = std::stoi(ficha.substr(nv3 + 15, 2));
    EXPECT_GE(pv, 3);
    EXPECT_LE(pv, 6);
    EXPECT_EQ(coluna("RESUMO"), "NEP: 3 - Humano - Guerreiro 2 - Ladino 1");
    // Back on the page, assembled again, with nothing left to save.
    EXPECT_FALSE(FrmNiveis->PBlockT->isVisible());
    EXPECT_FALSE(FrmNiveis->BtnSalvar->isEnabled());
    EXPECT_EQ(cel(3, 3), "Ladino");
}

TEST_F(ClassesServidor, AnotherPlayersCopyCannotWriteTheseHitPoints)
{
    const std::string per = world->s(world->per1);
    auto outro = world->as(world->tJog2);
    EXPECT_NE(outro->call("Gravar", {"campanha", "personagem", per, json::array({"PV"}), json::array({"99"})}).status,
              200);
    EXPECT_EQ(coluna("PV"), "20");
    // The owner's copy may.
    auto dono = world->as(world->tJog1);
    EXPECT_EQ(dono->call("Gravar", {"campanha", "personagem", per, json::array({"PV"}), json::array({"21"})}).status,
              200);
    EXPECT_EQ(coluna("PV"), "21");
}
