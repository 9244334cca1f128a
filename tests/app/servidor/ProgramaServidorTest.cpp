// The program as main() starts it (Programa::Ligar and Criar) against a real tavro-server:
// the hub, the character window and its pages handing over to one another the way a
// player meets them, with every hook the start-up sets.
#include "World.h"
#include "LinhasPrograma.h"

#include "ClienteServidor.h"
#include "CopiaBancoRegras.h"

#include "Beneficio.h"
#include "Consulta.h"
#include "EstadoPersonagem.h"

#include "EstadoRolagem.h"
#include "FrmCamPer.h"
#include "FrmFichas.h"
#include "FrmRolagens.h"
#include "FrmTeste.h"
#include "ServicoAcoes.h"
#include "FrmInter.h"
#include "FrmNiveis.h"
#include "FrmPersona.h"
#include "GuiaPersonagem.h"
#include "HubListas.h"
#include "Mensagem.h"
#include "Programa.h"
#include "Sessao.h"
#include "Trace.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace test;

namespace {

class ProgramaServidor : public WorldSuite<ProgramaServidor> {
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
        srv.sql("UPDATE campanha.personagem SET PV = 20, RESUMO = 'NEP: 3 - Humano - Guerreiro 2 - Mago 1', FICHA = '" +
                FichaGuerreiroMagoNivelTres() +
                "' WHERE ID = " + per);
        srv.sql("UPDATE campanha.campanha SET CONFIGS = '" +
                LinhasPrograma("[Config]\nInicio=01/02/2024\n[XPTotal]\n" + per + "=3000\n") +
                "' WHERE ID = " + world->s(world->cmp));
        clienteservidor::Liga(banco.path(), srv.port());
        // The rules look-ups of an earlier test read another copy of the rules database.
        Uteis::LimpaCacheLookup();
        Programa::Ligar();
        Programa::Criar(QString());
        TSessao &s = Sessao();
        s.vPlataforma = QStringLiteral("Linux");
        s.vToken = QString::fromStdString(world->tJog1);
        s.vID_USU = QString::number(world->jog1);
        s.vUsuario = QStringLiteral("Jogador Um");
        s.vPasta = pasta.path() + '/';
        s.vTimer = 1;
        FrmInter->show();
        QTRY_VERIFY_WITH_TIMEOUT(FrmInter->PrimeiroShow() && !FrmInter->TShow->isActive(), 20000);
        FrmInter->Listas->BtnPersonaClick();
    }
    void TearDown() override
    {
        if (!world || !FrmInter)
            return;
        // Whatever the test left open goes first, then the program's own forms.
        for (QWidget *w : QApplication::topLevelWidgets())
            w->hide();
        delete FrmPersona;
        FrmPersona = nullptr;
        delete FrmNiveis;
        FrmNiveis = nullptr;
        delete FrmCamPer;
        FrmCamPer = nullptr;
        Programa::Destruir();
        clienteservidor::Desliga();
    }

    static QStringList Cartoes()
    {
        QStringList r;
        QListWidget *l = FrmInter->Listas->lbGrid;
        for (int i = 0; i < l->count(); ++i)
            r << l->item(i)->data(THubListas::PapelTexto).toString().replace('\r', " | ");
        return r;
    }
    QListWidgetItem *Cartao(int64_t id) const
    {
        QListWidget *l = FrmInter->Listas->lbGrid;
        for (int i = 0; i < l->count(); ++i)
            if (l->item(i)->data(THubListas::PapelID).toString() == QString::number(id))
                return l->item(i);
        return nullptr;
    }
    // The assembly has ended on the levels page and the page is laid out.
    static bool NaPaginaDeNiveis()
    {
        return QTest::qWaitFor(
            [] {
                return FrmNiveis && FrmNiveis->isVisible() && Sessao().FormReady && !FrmNiveis->TResize->isActive() &&
                       FrmCamPer && !FrmCamPer->isVisible();
            },
            20000);
    }
    // What the screen shows when a step did not land where it should.
    static std::string Tela()
    {
        QStringList r;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                r << w->objectName();
        r << QStringLiteral("FormReady=%1").arg(Sessao().FormReady);
        if (Mensagem && Mensagem->isVisible())
            r << QStringLiteral("Mensagem: ") + Mensagem->LbPergunta->text();
        r << QStringLiteral("Erros: ") + Uteis::ErrorBuffer().right(600);
        return r.join(QStringLiteral(" | ")).toStdString();
    }
    std::string Coluna(const char *coluna) const
    {
        return world->server.scalar(std::string("SELECT ifnull(") + coluna +
                                    ", '') FROM campanha.personagem WHERE ID = " + world->s(world->per1));
    }
};

}

TEST_F(ProgramaServidor, TheLevelsPageComesBackAfterCancelAndSaveAndTheHubListsTheNewLevels)
{
    ASSERT_TRUE(Cartao(world->per1)) << Cartoes().join('\n').toStdString();

    // The player opens his character from the hub and goes to the levels page.
    FrmInter->Listas->ListBoxItem1Click(Cartao(world->per1));
    QTRY_VERIFY_WITH_TIMEOUT(FrmCamPer && Sessao().FormReady && !FrmCamPer->PAguarde->isVisible(), 20000);
    FrmCamPer->BtnTop[Guia::TNIV]->click();
    ASSERT_TRUE(NaPaginaDeNiveis()) << Tela();

    // Cancelar reassembles the character and comes back to the page, alive.
    FrmNiveis->EdtOut[0]->setText("2");
    emit FrmNiveis->EdtOut[0]->textEdited("2");
    FrmNiveis->BtnCancel->click();
    ASSERT_TRUE(NaPaginaDeNiveis()) << Tela();
    EXPECT_EQ(FrmNiveis->EdtOut[0]->text(), "0");
    EXPECT_TRUE(FrmNiveis->LayGuia->BtnTop[Guia::TPER]->isEnabled());

    // A fourth level of fighter, saved: the same.
    FrmNiveis->EdtXPClick();
    FrmNiveis->EdtXPAdd->setText("3000");
    FrmNiveis->BtnAddXP->click();
    QTRY_COMPARE_WITH_TIMEOUT(FrmNiveis->GridCLA->rowCount(), 5, 20000);
    FrmNiveis->GridCLACellClick(4);
    FrmNiveis->EdtCLasses->setText("Guerreiro");
    FrmNiveis->BtnSetCla->click();
    FrmNiveis->BtnSalvar->click();
    ASSERT_TRUE(NaPaginaDeNiveis()) << Tela();
    EXPECT_EQ(Coluna("RESUMO"), "NEP: 4 - Humano - Guerreiro 3 - Mago 1");

    // Closing returns to the hub, whose card shows the new levels.
    FrmNiveis->LayGuia->BtnClose->click();
    QTRY_VERIFY_WITH_TIMEOUT(FrmInter->isVisible(), 20000);
    ASSERT_TRUE(Cartao(world->per1));
    EXPECT_TRUE(Cartao(world->per1)->data(THubListas::PapelTexto).toString().contains("Guerreiro 3"))
        << Cartoes().join('\n').toStdString();
}

TEST_F(ProgramaServidor, ANewCharacterIsOnTheHubsListWhenItsWindowCloses)
{
    FrmInter->Listas->BtnNovoClick();
    FrmInter->Listas->EdtNmPer->setText("Borin");
    FrmInter->Listas->BtnNovoPerClick();
    // A sheet never filled in lands on the identity page.
    QTRY_VERIFY_WITH_TIMEOUT(FrmPersona && FrmPersona->isVisible() && Sessao().FormReady, 20000);
    FrmPersona->LayGuia->BtnClose->click();
    QTRY_VERIFY_WITH_TIMEOUT(FrmInter->isVisible(), 20000);
    EXPECT_TRUE(Cartoes().join('\n').contains("Borin")) << Cartoes().join('\n').toStdString();
    EXPECT_TRUE(Cartoes().join('\n').contains("Aria"));
}

// A manual's permanent bonus ("<PRM>") moves into the levels page's permanent row, is saved
// with the sheet and reassembles the character. The assembly applying the effect again
// does not add it a second time; switching it off takes it back.
TEST_F(ProgramaServidor, AManualsPermanentBonusIsSavedAndTheCharacterReassembled)
{
    ASSERT_TRUE(Cartao(world->per1)) << Cartoes().join('\n').toStdString();
    FrmInter->Listas->ListBoxItem1Click(Cartao(world->per1));
    QTRY_VERIFY_WITH_TIMEOUT(FrmCamPer && Sessao().FormReady && !FrmCamPer->PAguarde->isVisible(), 20000);
    FrmCamPer->BtnTop[Guia::TNIV]->click();
    ASSERT_TRUE(NaPaginaDeNiveis()) << Tela();
    ASSERT_EQ(EstadoPersonagem().atributosBase[2], 13);

    const QString manual = QStringLiteral("<BC>|<ALV>0|<BTP>22|<CON>2|<PRM>2||");
    Uteis::Beneficio_(manual, QStringLiteral("P"), QStringLiteral("BC"), QStringLiteral("ITM_1632"), 0);
    EXPECT_EQ(FrmNiveis->EdtOut[2]->text(), "2");
    EXPECT_NE(Coluna("FICHA").find("Atributos_Permantes=0|0|2|0|0|0"), std::string::npos) << Coluna("FICHA");
    ASSERT_TRUE(NaPaginaDeNiveis()) << Tela();
    QTRY_COMPARE_WITH_TIMEOUT(EstadoPersonagem().atributosBase[2], 15, 20000);

    // What an assembly applies again is already in the row.
    Sessao().vMontando = true;
    Uteis::Beneficio_(manual, QStringLiteral("P"), QStringLiteral("BC"), QStringLiteral("ITM_1632"), 0);
    Sessao().vMontando = false;
    EXPECT_EQ(FrmNiveis->EdtOut[2]->text(), "2");

    Uteis::Beneficio_(manual, QStringLiteral("P"), QStringLiteral("BC-"), QStringLiteral("ITM_1632"), 0);
    EXPECT_EQ(FrmNiveis->EdtOut[2]->text(), "0");
    EXPECT_NE(Coluna("FICHA").find("Atributos_Permantes=0|0|0|0|0|0"), std::string::npos) << Coluna("FICHA");
    ASSERT_TRUE(NaPaginaDeNiveis()) << Tela();
    QTRY_COMPARE_WITH_TIMEOUT(EstadoPersonagem().atributosBase[2], 13, 20000);
}

// A spell with a saving throw aimed at the character opens the test form with its effect
// pending on the result; the master's new combat and initiative round close the open test
// and dice forms through the sheet's dispatcher.
TEST_F(ProgramaServidor, ASpellSaveOpensTheTestFormAndTheMastersCloseCommandsCloseIt)
{
    ASSERT_TRUE(Cartao(world->per1)) << Cartoes().join('\n').toStdString();
    FrmInter->Listas->ListBoxItem1Click(Cartao(world->per1));
    QTRY_VERIFY_WITH_TIMEOUT(FrmCamPer && Sessao().FormReady && !FrmCamPer->PAguarde->isVisible(), 20000);
    ASSERT_TRUE(FrmFichas);
    ASSERT_TRUE(FrmTeste);
    ASSERT_TRUE(FrmRolagens);
    Sessao().CallingFormName = QStringLiteral("FrmAcoes");
    TEfeitoJogador e;
    e.beneficio = QStringLiteral("<BC>|<DES>-2|<ROD>3|<S>|");
    e.fracasso = QStringLiteral("<BC>|<DES>-4|<ROD>3|<F>|");
    e.idAcao = QStringLiteral("5012");
    e.nomeAcao = QStringLiteral("Raio do Enfraquecimento (Magia)");
    e.duracao = QStringLiteral("3");
    e.origem = QStringLiteral("MAG_12");
    TFrmFichas::Ligacoes().jogo.Teste({QStringLiteral("Teste de Fortitude"), QStringLiteral("Aria foi alvo da Magia"), 15},
                                      &e, true);
    QTRY_VERIFY(FrmTeste->isVisible());
    EXPECT_EQ(EstadoRolagem().teste.TstTit, "Teste de Fortitude");
    EXPECT_EQ(EstadoRolagem().teste.TstCD, 15);
    EXPECT_EQ(Sessao().vBENEFICIOS, e.beneficio);
    EXPECT_EQ(Sessao().vFRACASSO, e.fracasso);
    EXPECT_EQ(ServicoAcoes().selecionada.ORG, "MAG_12");
    EXPECT_EQ(ServicoAcoes().selecionada.ID, "5012");
    EXPECT_EQ(ServicoAcoes().duracaoProxima, "3");

    FrmFichas->Canal().Vizinhos().FechaTeste();
    QTRY_VERIFY(!FrmTeste->isVisible());
    FrmRolagens->show();
    FrmFichas->Canal().Vizinhos().FechaRolagens();
    QTRY_VERIFY(!FrmRolagens->isVisible());
    ServicoAcoes().selecionada = TAcaoSelecionada{};
    ServicoAcoes().duracaoProxima.clear();
}
