// The program as main() starts it (Programa::Ligar and Criar) against a real tavro-server:
// the hub, the character window and its pages handing over to one another the way a
// player meets them, with every hook the start-up sets.
#include "World.h"
#include "LinhasPrograma.h"

#include "ClienteServidor.h"
#include "CopiaBancoRegras.h"

#include "Beneficio.h"
#include "Consulta.h"
#include "PedidoTeste.h"
#include "Tags.h"
#include "EstadoPersonagem.h"

#include "Abridores.h"
#include "EstadoRolagem.h"
#include "FrmCamPer.h"
#include "FrmAvalia.h"
#include "FrmCampanha.h"
#include "FrmCustom.h"
#include "FrmQuiz.h"
#include "Texto.h"
#include "FrmDescricao.h"
#include "FrmFichas.h"
#include "FrmMagias.h"
#include "FrmRolagens.h"
#include "FrmTeste.h"
#include "PainelJogadores.h"
#include "ServicoAcoes.h"
#include "TabItens.h"
#include "FrmInter.h"
#include "FrmMonstros.h"
#include "AberturaDescricao.h"
#include "FrmNiveis.h"
#include "FrmPersona.h"
#include "FrmMapa.h"
#include "FrmWeb.h"
#include "LigarWeb.h"
#include <QTabWidget>
#include "GuiaPersonagem.h"
#include "HubListas.h"
#include "Mensagem.h"
#include "PaginaLeitura.h"
#include "Programa.h"
#include "Sessao.h"
#include "Stores.h"
#include "Trace.h"
#include "Vizinhos.h"
#include "Espera.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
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
        ESPERA_QUE(FrmInter->PrimeiroShow() && !FrmInter->TShow->isActive(), 20000);
        FrmInter->Listas->BtnPersonaClick();
    }
    // The master's campaign form through the start-up's opener; its pages stay locked until
    // the form is laid out (its resize timer).
    void AbreCampanhaDaMestra()
    {
        TSessao &s = Sessao();
        s.vToken = QString::fromStdString(world->tMestre);
        s.vID_USU = QString::number(world->mestre);
        s.vUsuario = QStringLiteral("Mestre");
        s.vID_CMP = QString::number(world->cmp);
        Shell::Abridores().Campanha();
        ESPERA_QUE(FrmCampanha && FrmCampanha->isVisible() && s.FormReady && !FrmCampanha->PAguarde->isVisible() &&
                       FrmCampanha->TabControl1->isEnabled(),
                   20000);
    }
    void TearDown() override
    {
        if (!world || !FrmInter)
            return;
        // Whatever the test left open goes first, then the program's own forms.
        for (QWidget *w : QApplication::topLevelWidgets())
            w->hide();
        delete FrmDescricao;
        MonstrosUi::Destruir();
        delete FrmCampanha;
        FrmCampanha = nullptr;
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
    // The first player's character opened from the hub on its identity page's campaign tab.
    // The strip and the traits stay locked until the page is filled and laid out (its show
    // and resize timers); a click before that is lost.
    void AbreAbaDaCampanha()
    {
        ASSERT_TRUE(Cartao(world->per1)) << Cartoes().join('\n').toStdString();
        FrmInter->Listas->ListBoxItem1Click(Cartao(world->per1));
        ESPERA_QUE(FrmCamPer && Sessao().FormReady && !FrmCamPer->PAguarde->isVisible(), 20000);
        FrmCamPer->BtnTop[Guia::TCMP]->click();
        ESPERA_QUE(FrmPersona && FrmPersona->isVisible() && FrmPersona->TCPersona->currentWidget() == FrmPersona->TabCamp &&
                       !FrmPersona->TShow->isActive() && !FrmPersona->TResize->isActive() && Sessao().FormReady,
                   20000)
            << Tela();
    }
    // The first player's character opened from the hub, its window ready; a poll an earlier
    // test left open for her is taken away first, so no poll window comes over her pages.
    void AbreAria()
    {
        world->server.sql("DELETE FROM campanha.quiz WHERE ID_CMP = " + world->s(world->cmp));
        ASSERT_TRUE(Cartao(world->per1)) << Cartoes().join('\n').toStdString();
        FrmInter->Listas->ListBoxItem1Click(Cartao(world->per1));
        ESPERA_QUE(FrmCamPer && Sessao().FormReady && !FrmCamPer->PAguarde->isVisible(), 20000) << Tela();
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
    // The rules browser is up and has prepared its request (its show and resize timers).
    static bool NavegadorPronto()
    {
        return FrmDescricao && FrmDescricao->isVisible() && !FrmDescricao->TShow->isActive() &&
               !FrmDescricao->TResize->isActive();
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
    ESPERA_QUE(FrmCamPer && Sessao().FormReady && !FrmCamPer->PAguarde->isVisible(), 20000);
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
    // The experience offers the fourth level; choosing it opens its row.
    ESPERA_IGUAL(FrmNiveis->CmbNiveis->count(), 4, 20000);
    FrmNiveis->CmbNiveis->setCurrentIndex(3);
    ESPERA_IGUAL(FrmNiveis->GridCLA->rowCount(), 5, 20000);
    FrmNiveis->GridCLACellClick(4);
    FrmNiveis->EdtCLasses->setText("Guerreiro");
    FrmNiveis->EdtDV->setText("6");
    FrmNiveis->BtnSetCla->click();
    FrmNiveis->BtnSalvar->click();
    ASSERT_TRUE(NaPaginaDeNiveis()) << Tela();
    EXPECT_EQ(Coluna("RESUMO"), "NEP: 4 - Humano - Guerreiro 3 - Mago 1");

    // Closing returns to the hub, whose card shows the new levels.
    FrmNiveis->LayGuia->BtnClose->click();
    ESPERA_QUE(FrmInter->isVisible(), 20000);
    ASSERT_TRUE(Cartao(world->per1));
    EXPECT_TRUE(Cartao(world->per1)->data(THubListas::PapelTexto).toString().contains("Guerreiro 3"))
        << Cartoes().join('\n').toStdString();
}

TEST_F(ProgramaServidor, ANewCharacterIsOnTheHubsListWhenItsWindowCloses)
{
    FrmInter->Listas->BtnNovoClick();
    FrmInter->Listas->EdtNmPer->setText("Borin");
    FrmInter->Listas->BtnNovoPerClick();
    // Offered to the campaign he plays in, he keeps Borin out of it.
    ESPERA_QUE(Mensagem->isVisible() && Mensagem->LbPergunta->text().startsWith("Trazer Borin"), 5000) << Tela();
    Mensagem->Btn03->click();
    // The hub stays on screen under the character window; its own pending set-up steps
    // leave the session's readiness to that window.
    EXPECT_TRUE(FrmInter->isVisible());
    ASSERT_FALSE(Sessao().FormReady);
    ASSERT_TRUE(QMetaObject::invokeMethod(FrmInter->TResize, "timeout", Qt::DirectConnection));
    EXPECT_FALSE(Sessao().FormReady);
    // A sheet never filled in lands on the identity page; the session is ready once the page
    // is filled and its strip (with "Fechar") unlocked.
    ESPERA_QUE(FrmPersona && FrmPersona->isVisible() && Sessao().FormReady, 20000) << Tela();
    EXPECT_FALSE(FrmPersona->TShow->isActive());
    ASSERT_TRUE(FrmPersona->LayGuia->BtnClose->isEnabled());
    FrmPersona->LayGuia->BtnClose->click();
    ESPERA_QUE(!FrmPersona->isVisible() && Cartoes().join('\n').contains("Borin"), 20000)
        << Cartoes().join('\n').toStdString();
    EXPECT_TRUE(FrmInter->isVisible());
    EXPECT_TRUE(Cartoes().join('\n').contains("Aria"));
}

// A new character's identity page takes a pick as soon as it is unlocked, before its layout
// step has run: Salvar turns on (the pick was taken for the page's own fill and lost).
TEST_F(ProgramaServidor, APickOnTheIdentityPageAsSoonAsItUnlocksCanBeSaved)
{
    FrmInter->Listas->BtnNovoClick();
    FrmInter->Listas->EdtNmPer->setText("Dara");
    FrmInter->Listas->BtnNovoPerClick();
    // Offered to his campaign: he keeps her out of it.
    ESPERA_QUE(Mensagem->isVisible() && Mensagem->LbPergunta->text().startsWith("Trazer Dara"), 5000) << Tela();
    Mensagem->Btn03->click();
    ESPERA_QUE(FrmPersona && FrmPersona->isVisible() && !FrmPersona->TShow->isActive() &&
                   FrmPersona->CmbRac->isEnabled(),
               20000)
        << Tela();
    // The layout step waits on its timer, as it does for the first moments on screen.
    FrmPersona->TResize->stop();
    ASSERT_FALSE(FrmPersona->BtnSalvar->isEnabled());
    FrmPersona->EdtApelido->setText(QStringLiteral("Dadá"));
    EXPECT_TRUE(FrmPersona->BtnSalvar->isEnabled());
    // The layout step then keeps it.
    FrmPersona->TResize->stop();
    FrmPersona->TResizeTimer();
    EXPECT_TRUE(FrmPersona->BtnSalvar->isEnabled());
}

// A manual's permanent bonus ("<PRM>") moves into the levels page's permanent row, is saved
// with the sheet and reassembles the character. The assembly applying the effect again
// does not add it a second time; switching it off takes it back.
TEST_F(ProgramaServidor, AManualsPermanentBonusIsSavedAndTheCharacterReassembled)
{
    ASSERT_TRUE(Cartao(world->per1)) << Cartoes().join('\n').toStdString();
    FrmInter->Listas->ListBoxItem1Click(Cartao(world->per1));
    ESPERA_QUE(FrmCamPer && Sessao().FormReady && !FrmCamPer->PAguarde->isVisible(), 20000);
    FrmCamPer->BtnTop[Guia::TNIV]->click();
    ASSERT_TRUE(NaPaginaDeNiveis()) << Tela();
    ASSERT_EQ(EstadoPersonagem().atributosBase[2], 13);

    const QString manual = QStringLiteral("<BC>|<ALV>0|<BTP>22|<CON>2|<PRM>2||");
    Uteis::Beneficio_(manual, QStringLiteral("P"), QStringLiteral("BC"), QStringLiteral("ITM_1632"), 0);
    EXPECT_EQ(FrmNiveis->EdtOut[2]->text(), "2");
    EXPECT_NE(Coluna("FICHA").find("Atributos_Permantes=0|0|2|0|0|0"), std::string::npos) << Coluna("FICHA");
    ASSERT_TRUE(NaPaginaDeNiveis()) << Tela();
    ESPERA_IGUAL(EstadoPersonagem().atributosBase[2], 15, 20000);

    // What an assembly applies again is already in the row.
    Sessao().vMontando = true;
    Uteis::Beneficio_(manual, QStringLiteral("P"), QStringLiteral("BC"), QStringLiteral("ITM_1632"), 0);
    Sessao().vMontando = false;
    EXPECT_EQ(FrmNiveis->EdtOut[2]->text(), "2");

    Uteis::Beneficio_(manual, QStringLiteral("P"), QStringLiteral("BC-"), QStringLiteral("ITM_1632"), 0);
    EXPECT_EQ(FrmNiveis->EdtOut[2]->text(), "0");
    EXPECT_NE(Coluna("FICHA").find("Atributos_Permantes=0|0|0|0|0|0"), std::string::npos) << Coluna("FICHA");
    ASSERT_TRUE(NaPaginaDeNiveis()) << Tela();
    ESPERA_IGUAL(EstadoPersonagem().atributosBase[2], 13, 20000);
}

// A spell with a saving throw aimed at the character opens the test form with its effect
// pending on the result; the master's new combat and initiative round close the open test
// and dice forms through the sheet's dispatcher.
TEST_F(ProgramaServidor, ASpellSaveOpensTheTestFormAndTheMastersCloseCommandsCloseIt)
{
    ASSERT_TRUE(Cartao(world->per1)) << Cartoes().join('\n').toStdString();
    FrmInter->Listas->ListBoxItem1Click(Cartao(world->per1));
    ESPERA_QUE(FrmCamPer && Sessao().FormReady && !FrmCamPer->PAguarde->isVisible(), 20000);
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
    ESPERA_QUE(FrmTeste->isVisible(), 5000);
    EXPECT_EQ(EstadoRolagem().teste.TstTit, "Teste de Fortitude");
    EXPECT_EQ(EstadoRolagem().teste.TstCD, 15);
    EXPECT_EQ(Sessao().vBENEFICIOS, e.beneficio);
    EXPECT_EQ(Sessao().vFRACASSO, e.fracasso);
    EXPECT_EQ(ServicoAcoes().selecionada.ORG, "MAG_12");
    EXPECT_EQ(ServicoAcoes().selecionada.ID, "5012");
    EXPECT_EQ(ServicoAcoes().duracaoProxima, "3");

    FrmFichas->Canal().Vizinhos().FechaTeste();
    ESPERA_QUE(!FrmTeste->isVisible(), 5000);
    FrmRolagens->show();
    FrmFichas->Canal().Vizinhos().FechaRolagens();
    ESPERA_QUE(!FrmRolagens->isVisible(), 5000);
    ServicoAcoes().selecionada = TAcaoSelecionada{};
    ServicoAcoes().duracaoProxima.clear();
}

TEST_F(ProgramaServidor, TheIdentityPageListsTheCampaignsMembersAndEachOfItsButtonsAnswers)
{
    Server &srv = world->server;
    // A member who joined without a character yet.
    const int64_t convite = srv.insert("INSERT INTO campanha.convite (ID_CMP, ID_USU, ID_MST, SIT) VALUES (" +
                                       world->s(world->cmp) + ", " + world->s(world->outsider) + ", " +
                                       world->s(world->mestre) + ", 5)");
    // "Regras de Campanha": the members grid, master first.
    AbreAbaDaCampanha();
    ASSERT_FALSE(HasFatalFailure());
    QStringList linhas;
    QTableWidget *g = FrmPersona->GridPlays;
    for (int r = 0; r < g->rowCount(); ++r) {
        QStringList l;
        for (int c : {0, 1, 3, 4, 5})
            l << (g->item(r, c) ? g->item(r, c)->text() : QString());
        linhas << l.join('|');
    }
    const QString p1 = QString::number(world->per1), p2 = QString::number(world->per2);
    EXPECT_EQ(linhas, (QStringList{
                          "ID_USU|ID_PER|Usuário|Personagem|Classe Nível",
                          QString::number(world->mestre) + "||Mestre|Mestre|mestre@example.com",
                          QString::number(world->jog1) + "|" + p1 + "|Jogador Um|Aria|NEP: 3 - Humano - Guerreiro 2 - Mago 1",
                          QString::number(world->jog2) + "|" + p2 + "|Jogador Dois|Bran|",
                          QString::number(world->outsider) + "||Forasteiro|? Personagem ?|Falta definir o Personagem",
                      }))
        << linhas.join('\n').toStdString();
    srv.sql("DELETE FROM campanha.convite WHERE ID = " + world->s(convite));

    // The identity page: "Imprimir" shows the description in the page viewer's tab.
    FrmPersona->LayGuia->BtnTop[Guia::TPER]->click();
    ESPERA_QUE(FrmPersona->TCPersona->currentWidget() == FrmPersona->TabEdita && Sessao().FormReady, 20000) << Tela();
    Mensagem->close();
    FrmPersona->BtnImprimir->click();
    TPaginaLeitura *pagina = nullptr;
    ESPERA_QUE(WebUi::Atual() && (pagina = WebUi::Atual()->PaginaAtiva()) && pagina->isVisible(), 5000);
    EXPECT_EQ(WebUi::Atual()->TabWeb->tabText(WebUi::Atual()->TabWeb->currentIndex()), "Aria");
    const QString texto = pagina->toPlainText();
    EXPECT_TRUE(texto.contains("Aria")) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Quem é Aria"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Tendência:"))) << texto.toStdString();
    pagina->window()->close();
    WebUi::Destruir();
}

// A player's map button on the identity page: the campaign names no world, so the party's
// world comes from the server (he cannot read the master's document), and the map opened on
// it draws the party's marker.
TEST_F(ProgramaServidor, APlayersMapButtonOpensThePartysWorldWithItsMarker)
{
    Server &srv = world->server;
    const int64_t mundo = srv.insert("INSERT INTO campanha.local (ID_CMP, ID_USU, TIPO, NOME, COMUM, CONFIG) VALUES (" +
                                     world->s(world->cmp) + ", " + world->s(world->mestre) +
                                     ", 'Mundo', 'Oerth', 1, '[Mundo]\nHeigth=180\nWidth=360\n')");
    srv.sql("UPDATE campanha.campanha SET ID_MUN = NULL, MESTRE = '[Local]\nID_MUN=" + world->s(mundo) +
            "\nLONGITUDE=90\nLATITUDE=45\n' WHERE ID = " + world->s(world->cmp));
    const int intervalo = TFrmMapa::Intervalo();
    TFrmMapa::Intervalo() = 1;
    AbreAbaDaCampanha();
    ASSERT_FALSE(HasFatalFailure());
    Campanha().vIdMundo.clear();
    FrmPersona->BtnMapaClick();
    ASSERT_TRUE(FrmMapa) << Tela();
    EXPECT_EQ(FrmMapa->IdMundo(), mundo);
    ESPERA_QUE(FrmMapa->Aberto(), 20000);
    EXPECT_TRUE(FrmMapa->Grupo().Visivel());
    FrmMapa->CmbZoom->setCurrentText(QStringLiteral("100"));
    ESPERA_QUE(!FrmMapa->TZoom->isActive() && FrmMapa->Zoom() == 100, 5000);
    EXPECT_TRUE(FrmMapa->GrupoVisivel());
    EXPECT_EQ(FrmMapa->PontoGrupo(), QPointF(90, 45));
    TFrmMapa::Intervalo() = intervalo;
    MapaUi::Destruir();
    srv.sql("DELETE FROM campanha.local WHERE ID = " + world->s(mundo));
    srv.sql("UPDATE campanha.campanha SET MESTRE = NULL WHERE ID = " + world->s(world->cmp));
}

// Leaving the campaign from the identity page's campaign tab, through the program's wiring:
// the master rated first (alert, remark, the rating form on him), "Não" keeps everything,
// "Sim" takes the character out on the server and the strip drops the campaign entries.
TEST_F(ProgramaServidor, APlayerLeavesTheCampaignOnlyAfterRatingTheMasterAndConfirming)
{
    Server &srv = world->server;
    const std::string per = world->s(world->per1), cmp = world->s(world->cmp);
    srv.sql("UPDATE campanha.campanha SET CONFIGS = '" +
            LinhasPrograma("[Config]\nNome=Campanha A\nInicio=01/02/2024\n[XPTotal]\n" + per + "=3000\n") +
            "' WHERE ID = " + cmp);
    AbreAbaDaCampanha();
    ASSERT_FALSE(HasFatalFailure());
    // A player's grid carries no phone.
    for (int r = 1; r < FrmPersona->GridPlays->rowCount(); ++r)
        EXPECT_EQ(FrmPersona->GridPlays->item(r, 2)->text(), "") << r;

    Mensagem->close();
    FrmPersona->GridPlays->setCurrentCell(2, 3);
    FrmPersona->BtnCmpSair->click();
    ESPERA_QUE(Mensagem->isVisible(), 5000);
    EXPECT_EQ(Mensagem->LbPergunta->text(), "Antes de sair da campanha, avalie o Mestre e diga-nos porque quer sair.");
    EXPECT_EQ(FrmPersona->GridPlays->currentRow(), 1);
    ESPERA_QUE(FrmAvalia && FrmAvalia->isVisible(), 5000);
    EXPECT_EQ(Sessao().vAvaliado, QString::number(world->mestre));
    EXPECT_FALSE(Sessao().vSoLeitura);
    EXPECT_EQ(TFrmAvalia::ObsPendente(), "Saí da Campanha: Campanha A, Motivo: ");
    FrmAvalia->close();
    TFrmAvalia::ObsPendente().clear();
    Mensagem->close();

    // Rated: the confirmation; "Não" leaves everything as it was.
    srv.sql("INSERT INTO logins.alaliacoes (ID_CRITICO, ID_AVALIADO, AVALIACAO) VALUES (" + world->s(world->jog1) + ", " +
            world->s(world->mestre) + ", '3333333000')");
    const auto campanhaDoPersonagem = [&] {
        return srv.scalar("SELECT COALESCE(ID_CMP, 0) FROM campanha.personagem WHERE ID = " + per);
    };
    FrmPersona->BtnCmpSair->click();
    ESPERA_QUE(Mensagem->isVisible(), 5000);
    EXPECT_EQ(Mensagem->LbPergunta->text(), "Confirma sair da Campanha Campanha A?");
    Mensagem->Btn03->click();
    ESPERA_QUE(!Mensagem->isVisible(), 5000);
    EXPECT_EQ(campanhaDoPersonagem(), cmp);

    FrmPersona->BtnCmpSair->click();
    ESPERA_QUE(Mensagem->isVisible(), 5000);
    Mensagem->Btn01->click();
    ESPERA_QUE(campanhaDoPersonagem() == "0" && Sessao().FormReady, 20000);
    EXPECT_NE(srv.scalar("SELECT LOG FROM campanha.campanha WHERE ID = " + cmp).find("Jogador Um - Aria: Saiu da Campanha"),
              std::string::npos);
    ESPERA_QUE(!FrmPersona->LayGuia->BoxTop[Guia::TCMP]->isVisibleTo(FrmPersona->LayGuia) &&
                   !FrmPersona->LayGuia->BoxTop[Guia::VTT]->isVisibleTo(FrmPersona->LayGuia),
               5000);
    EXPECT_TRUE(Uteis::IdValido(Sessao().vID_CMP).value_or(0) <= 0) << Sessao().vID_CMP.toStdString();

    srv.sql("UPDATE campanha.personagem SET ID_CMP = " + cmp + " WHERE ID = " + per);
    srv.sql("UPDATE campanha.campanha SET LOG = NULL WHERE ID = " + cmp);
    srv.sql("DELETE FROM logins.alaliacoes");
}

// A bonus language for Intelligence, picked and saved, stays on the page as it was chosen
// (it went back to "* Escolher *" until the program started again) and in the sheet.
TEST_F(ProgramaServidor, ABonusLanguageStaysOnTheIdentityPageAfterItsSave)
{
    ASSERT_TRUE(Cartao(world->per1)) << Cartoes().join('\n').toStdString();
    FrmInter->Listas->ListBoxItem1Click(Cartao(world->per1));
    ESPERA_QUE(FrmCamPer && Sessao().FormReady && !FrmCamPer->PAguarde->isVisible(), 20000);
    const auto naIdentidade = [] {
        return FrmPersona && FrmPersona->isVisible() && FrmPersona->TCPersona->currentWidget() == FrmPersona->TabEdita &&
               !FrmPersona->TShow->isActive() && !FrmPersona->TResize->isActive() && Sessao().FormReady;
    };
    FrmCamPer->BtnTop[Guia::TPER]->click();
    ESPERA_QUE(naIdentidade(), 20000) << Tela();
    // Int 12: one row to fill.
    const auto linhaBonus = [] {
        QTableWidget *g = FrmPersona->GridIDM;
        for (int r = 1; r < g->rowCount(); ++r)
            if (g->item(r, 2) && g->item(r, 2)->text() == QStringLiteral("Bônus de Int"))
                return r;
        return -1;
    };
    const auto idiomas = [] {
        QStringList r;
        QTableWidget *g = FrmPersona->GridIDM;
        for (int i = 0; i < g->rowCount(); ++i)
            r << (g->item(i, 1) ? g->item(i, 1)->text() : QString()) + '/' + (g->item(i, 2) ? g->item(i, 2)->text() : QString());
        return r.join(" | ").toStdString();
    };
    const int linha = linhaBonus();
    ASSERT_GE(linha, 1) << idiomas();
    FrmPersona->GridIDM->setCurrentCell(linha, 1);
    FrmPersona->GridIDMCellClick(1, linha);
    ASSERT_TRUE(FrmPersona->BtnAddIDM->isEnabled());
    const int elfico = FrmPersona->CmbIDM->findText(QStringLiteral("Élfico"));
    ASSERT_GE(elfico, 0);
    FrmPersona->CmbIDM->setCurrentIndex(elfico);
    FrmPersona->BtnAddIDM->click();
    ASSERT_EQ(FrmPersona->GridIDM->item(linha, 1)->text(), QStringLiteral("Élfico"));
    ASSERT_TRUE(FrmPersona->BtnSalvar->isEnabled());
    FrmPersona->BtnSalvar->click();
    ESPERA_QUE(Sessao().FormReady && !FrmPersona->BtnSalvar->isEnabled(), 20000) << Tela();
    EXPECT_NE(Coluna("FICHA").find("|Élfico|"), std::string::npos) << Coluna("FICHA");
    // Still on the page if it stayed, and when the user comes back to it.
    if (naIdentidade()) {
        ASSERT_EQ(linhaBonus(), linha) << idiomas();
        EXPECT_EQ(FrmPersona->GridIDM->item(linha, 1)->text(), QStringLiteral("Élfico")) << idiomas();
    }
    if (!FrmPersona->isVisible()) {
        ESPERA_QUE(FrmNiveis && FrmNiveis->isVisible() && Sessao().FormReady, 20000) << Tela();
        FrmNiveis->LayGuia->BtnTop[Guia::TPER]->click();
    } else {
        FrmPersona->LayGuia->BtnTop[Guia::TNIV]->click();
        ASSERT_TRUE(NaPaginaDeNiveis()) << Tela();
        FrmNiveis->LayGuia->BtnTop[Guia::TPER]->click();
    }
    ESPERA_QUE(naIdentidade(), 20000) << Tela();
    ASSERT_EQ(linhaBonus(), linha) << idiomas();
    EXPECT_EQ(FrmPersona->GridIDM->item(linha, 1)->text(), QStringLiteral("Élfico")) << idiomas();
}

// The master's campaign form through the start-up's hooks: a ban picked in the rules
// browser, a customisable item picked for the party (its pricing form not in this
// version), and a player's sheet opened from the players block.
TEST_F(ProgramaServidor, TheCampaignFormsBrowserPicksAndPlayersSheetGoThroughTheRealForms)
{
    TSessao &s = Sessao();
    ASSERT_NO_FATAL_FAILURE(AbreCampanhaDaMestra());

    // "Procurar e Banir" on a spell: the browser in ban mode, the pick lands in the grid.
    FrmCampanha->BtnConfig->click();
    FrmCampanha->CmbBans->setCurrentText(QStringLiteral("Magia"));
    const int banidos = FrmCampanha->GridBanidos->rowCount();
    FrmCampanha->BtnBane->click();
    ESPERA_QUE(NavegadorPronto(), 10000) << Tela();
    EXPECT_EQ(FrmDescricao->vPedido.CampaignBanKind, "Magia");
    EXPECT_EQ(FrmDescricao->BtnEscolher->text(), "Banir");
    FrmDescricao->EdtContendo->setText(QStringLiteral("Luz"));
    FrmDescricao->BtnListar->click();
    ESPERA_QUE(FrmDescricao->Grid->rowCount() > 1, 10000);
    const QString magia = FrmDescricao->Grid->item(1, 1)->text();
    FrmDescricao->Grid->setCurrentCell(1, 1);
    FrmDescricao->BtnEscolher->click();
    ESPERA_IGUAL(FrmCampanha->GridBanidos->rowCount(), banidos + 1, 10000);
    EXPECT_EQ(FrmCampanha->GridBanidos->item(banidos, 1)->text(), "Magia");
    EXPECT_EQ(FrmCampanha->GridBanidos->item(banidos, 2)->text(), magia);
    EXPECT_TRUE(FrmCampanha->BtnSalvar->isEnabled());

    // "Adicionar" on the items page: a "*" item goes on to its pricing, whose "Concluir"
    // stores it in the campaign's items.
    FrmCampanha->BtnVoltaC->click();
    FrmCampanha->BtnItens->click();
    ESPERA_QUE(FrmCampanha->Itens->BtnNewCst->isVisible(), 10000);
    Mensagem->close();
    FrmCampanha->Itens->BtnNewCst->click();
    ESPERA_QUE(NavegadorPronto(), 10000) << Tela();
    EXPECT_EQ(FrmDescricao->vPedido.PickTargetForm(), "FrmCampanha");
    FrmDescricao->BtnListar->click();
    ESPERA_QUE(FrmDescricao->Grid->rowCount() > 1, 10000);
    // Only the customisable items are listed.
    for (int r = 1; r < FrmDescricao->Grid->rowCount(); ++r)
        EXPECT_TRUE(FrmDescricao->Grid->item(r, 1)->text().contains('*')) << FrmDescricao->Grid->item(r, 1)->text().toStdString();
    const QString escolhido = FrmDescricao->Grid->item(1, 1)->text();
    FrmDescricao->Grid->setCurrentCell(1, 1);
    FrmDescricao->BtnEscolher->click();
    ESPERA_QUE(FrmCustom && FrmCustom->isVisible(), 10000) << Tela();
    // The calculators name the priced item without the template's "*".
    EXPECT_EQ(FrmCustom->EdtNm->text().remove(u'*').trimmed(), Uteis::StripQuotesCommas(escolhido).remove(u'*').trimmed());
    FrmCustom->EdtNm->setText(QStringLiteral("Item Customizado do Teste"));
    FrmCustom->BtnConfirma->click();
    ESPERA_QUE(!FrmCustom, 10000);
    ESPERA_QUE(!FrmCampanha->Itens->GridCustom->findItems(QStringLiteral("Item Customizado do Teste"), Qt::MatchExactly).isEmpty(),
               10000);
    FrmCampanha->Itens->BtnVolta->click();

    // The players block's "Ficha": the master opens Aria.
    QTableWidget *jogadores = FrmCampanha->Jogadores->GridPlays;
    int linha = -1;
    for (int r = 0; r < jogadores->rowCount(); ++r)
        if (auto *i = jogadores->item(r, TPainelJogadores::ScCID_PER); i && i->text() == QString::number(world->per1))
            linha = r;
    ASSERT_GE(linha, 0);
    jogadores->setCurrentCell(linha, 3);
    FrmCampanha->Jogadores->BtnFichas->click();
    ESPERA_QUE(FrmCamPer && FrmCamPer->isVisible(), 20000);
    EXPECT_EQ(s.vID_PER, QString::number(world->per1));
}

// The master starts a poll from her campaign form's "Enquetes": each player's character is
// told, as from the tracker, and the player's sheet, once open, shows the poll to answer.
TEST_F(ProgramaServidor, APollStartedFromTheCampaignFormReachesThePlayersSheet)
{
    TSessao &s = Sessao();
    ASSERT_NO_FATAL_FAILURE(AbreCampanhaDaMestra());
    FrmCampanha->BtnQuiz->click();
    ESPERA_QUE(FrmQuiz && FrmQuiz->isVisible() && FrmQuiz->TabControl->currentWidget() == FrmQuiz->TabCadastro, 10000)
        << Tela();
    FrmQuiz->EdtNome->setText(QStringLiteral("Onde jogamos"));
    FrmQuiz->MemoPergunta->setPlainText(QStringLiteral("Taverna ou masmorra?"));
    for (const char *o : {"Taverna", "Masmorra"}) {
        FrmQuiz->EdtResp->setText(QString::fromUtf8(o));
        FrmQuiz->BtnSalvResp->click();
    }
    FrmQuiz->BtnSalvar->click();
    const std::string id = s.vID_QUIZ.toStdString();
    ASSERT_FALSE(id.empty()) << Tela();
    FrmQuiz->BtnIniciar->click();
    ASSERT_EQ(world->server.scalar("SELECT STS FROM campanha.quiz WHERE ID = " + id), "1") << Tela();
    const std::string avisados = "SELECT COUNT(*) FROM campanha.callback WHERE DEST = 'PDJ' AND ID_DEST = " +
                                 world->s(world->per1) + " AND COMANDO = '|ALL|QST|" + id + "|'";
    EXPECT_EQ(world->server.scalar(avisados), "1");
    FrmQuiz->close();
    FrmCampanha->hide();

    // The player opens Aria: her sheet's channel takes the announcement and opens the poll.
    s.vToken = QString::fromStdString(world->tJog1);
    s.vID_USU = QString::number(world->jog1);
    s.vUsuario = QStringLiteral("Jogador Um");
    s.vID_CMP.clear();
    ASSERT_TRUE(Cartao(world->per1)) << Cartoes().join('\n').toStdString();
    FrmInter->Listas->ListBoxItem1Click(Cartao(world->per1));
    ESPERA_QUE(FrmQuiz && FrmQuiz->isVisible() && FrmQuiz->TabControl->currentWidget() == FrmQuiz->TabQuiz, 30000)
        << Tela();
    EXPECT_EQ(s.vID_QUIZ.toStdString(), id);
    EXPECT_EQ(FrmQuiz->LbTopo->text(), "Onde jogamos");
    EXPECT_EQ(FrmQuiz->Itens().size(), 2);
    delete FrmQuiz;
}

// The master asks Aria's initiative while her player is at the hub with no sheet open: the
// hub polls no channel, so the request waits in her queue on the server, and her sheet's
// channel puts the initiative roll before him as soon as he opens her. His roll (a 12 typed
// on the die, plus her bonus) goes back to the master.
TEST_F(ProgramaServidor, AnInitiativeAskedWhileTheSheetIsClosedIsAskedWhenItOpens)
{
    TSessao &s = Sessao();
    const std::string per = world->s(world->per1), cmp = world->s(world->cmp);
    s.vToken = QString::fromStdString(world->tMestre);
    s.vID_USU = QString::number(world->mestre);
    s.vID_CMP = QString::fromStdString(cmp);
    Uteis::SendCallBack(QStringLiteral("E"), QStringLiteral("PDJ"), s.vID_CMP, QString::fromStdString(per),
                        Rolagem::PedidoIniciativa(world->per1).Texto());
    const std::string pedido = "SELECT COUNT(*) FROM campanha.callback WHERE DEST = 'PDJ' AND ID_DEST = " + per +
                               " AND COMANDO = '|" + per + "|INI|'";
    ASSERT_EQ(world->server.scalar(pedido), "1");
    ASSERT_TRUE(FrmInter->isVisible());
    ASSERT_FALSE(FrmTeste && FrmTeste->isVisible());

    s.vToken = QString::fromStdString(world->tJog1);
    s.vID_USU = QString::number(world->jog1);
    s.vID_CMP.clear();
    ASSERT_TRUE(Cartao(world->per1)) << Cartoes().join('\n').toStdString();
    FrmInter->Listas->ListBoxItem1Click(Cartao(world->per1));
    ESPERA_QUE(FrmTeste && FrmTeste->isVisible() && FrmTeste->BtnSort->isEnabled(), 30000) << Tela();
    EXPECT_EQ(EstadoRolagem().teste.TstTit, "Iniciativa");
    EXPECT_EQ(FrmTeste->LbTeste->text(), "Iniciativa");
    EXPECT_TRUE(FrmTeste->Memo->text().contains(QStringLiteral("Role pelo App ou Informe o Resultado!")))
        << FrmTeste->Memo->text().toStdString();
    // Her bonus is the initiative her sheet computed for the combat.
    bool ok = false;
    const int bonus = Uteis::GetTag(EstadoPersonagem().resumoCombate, QStringLiteral("INI")).trimmed().toInt(&ok);
    ASSERT_TRUE(ok) << EstadoPersonagem().resumoCombate.left(300).toStdString();
    EXPECT_EQ(FrmTeste->EdtBon->text().trimmed().toInt(), bonus);

    ASSERT_TRUE(FrmTeste->EdtManual->isVisible());
    FrmTeste->EdtManual->setText(QStringLiteral("12"));
    FrmTeste->BtnSort->click();
    const std::string resposta = "SELECT COUNT(*) FROM campanha.callback WHERE DEST = 'MST' AND ID_CMP = " + cmp +
                                 " AND COMANDO LIKE '%|MST|INI|RSP|%<D20>" + std::to_string(12 + bonus) +
                                 "</D20><PER>" + per + "</PER>%'";
    ESPERA_QUE(world->server.scalar(resposta) == "1", 10000)
        << world->server.scalar("SELECT group_concat(COMANDO, ' ## ') FROM campanha.callback") << " " << Tela();
    world->server.sql("DELETE FROM campanha.callback WHERE ID_CMP = " + cmp);
}

// A character in no campaign: on the spells page a step that needs the server fails (the
// notice to a master who does not exist, refused by the server) and says so, as a cast
// over the day's limit did. Closing the page then, by its button or by the window's own
// close, goes back to the sheet with the session whole: the server still answers the
// player's calls, and a window stays on screen.
TEST_F(ProgramaServidor, AFailedStepOnTheSpellsPageOutsideACampaignKeepsTheSessionAndAWindow)
{
    Server &srv = world->server;
    const std::string per = world->s(world->per1);
    srv.sql("UPDATE campanha.personagem SET ID_CMP = NULL WHERE ID = " + per);
    struct Volta {
        Server &srv;
        std::string per, cmp;
        ~Volta() { srv.sql("UPDATE campanha.personagem SET ID_CMP = " + cmp + " WHERE ID = " + per); }
    } volta{srv, per, world->s(world->cmp)};
    TSessao &s = Sessao();
    s.vID_CMP.clear();
    FrmInter->Listas->BtnPersonaClick();
    ESPERA_QUE(Cartao(world->per1) != nullptr, 10000) << Cartoes().join('\n').toStdString();
    ASSERT_NO_FATAL_FAILURE(AbreAria());
    ASSERT_TRUE(s.vID_CMP.trimmed().isEmpty() || s.vID_CMP.trimmed() == QLatin1String("0"))
        << s.vID_CMP.toStdString();
    const QString texto = QStringLiteral("O aviso ao mestre não foi enviado; a conjuração parou.");
    // How the page is closed, and whether the sheet was ever shown (when not, the character
    // is left and the hub comes back): the last row leaves the character.
    const struct {
        const char *como;
        bool pelaJanela, fichaPendente;
    } casos[] = {{"the page's button", false, false}, {"the window's close", true, false},
                 {"the button, sheet never shown", false, true}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.como);
        FrmCamPer->Navega(Guia::TMAG, nullptr);
        ESPERA_QUE(FrmMagias && FrmMagias->isVisible() && s.FormReady, 20000) << Tela();
        EXPECT_FALSE(TFrmMagias::Ligacoes().AvisaMestre(QStringLiteral("#Atenção# Magia conjurada além do limite")));
        TFrmMagias::Ligacoes().Erro(texto);
        ASSERT_TRUE(Mensagem && Mensagem->isVisible());
        s.vFichaPendente = c.fichaPendente;
        if (c.pelaJanela)
            FrmMagias->close();
        else
            FrmMagias->BtnCloseClick();
        QWidget *volta = c.fichaPendente ? static_cast<QWidget *>(FrmInter) : FrmFichas;
        ESPERA_QUE(!FrmMagias->isVisible() && volta && volta->isVisible(), 10000) << Tela();
        EXPECT_EQ(Mensagem->TextoAtual(), texto);
        Mensagem->Btn01Click();
        EXPECT_FALSE(s.vToken.isEmpty());
        EXPECT_EQ(Uteis::LookupName(QStringLiteral("campanha"), QStringLiteral("personagem"), QStringLiteral("NOME"),
                                    QString::fromStdString(per)),
                  QStringLiteral("Aria"))
            << Tela();
        EXPECT_TRUE(volta->isVisible()) << Tela();
    }
}

// The browser's creature kind opens the bestiary.
TEST_F(ProgramaServidor, TheRulesBrowsersCreatureKindOpensTheBestiary)
{
    Sessao().CallingFormName = QStringLiteral("FrmInter");
    Descricoes::Navegar(FrmInter);
    ESPERA_QUE(FrmDescricao && FrmDescricao->isVisible() && !FrmDescricao->vMontando &&
                   FrmDescricao->CmbTpDesc->count() > Descricoes::Criaturas, 10000);
    EXPECT_EQ(FrmDescricao->CmbTpDesc->itemText(Descricoes::Criaturas), "Criaturas e Monstros");
    FrmDescricao->CmbTpDesc->setCurrentIndex(Descricoes::Criaturas);
    ESPERA_QUE(FrmMonstros && FrmMonstros->isVisible(), 10000);
    EXPECT_FALSE(Mensagem->isVisible() && Mensagem->LbPergunta->text().contains(QStringLiteral("Não foi possível abrir")));
}

namespace {
// A click as the user's mouse gives it: through the window, landing on whatever is drawn
// at that point when each press arrives.
void ClicaComoOUsuario(QWidget *w, QPoint ponto, bool duplo)
{
    QWindow *janela = w->window()->windowHandle();
    ASSERT_NE(janela, nullptr);
    const QPoint p = w->mapTo(w->window(), ponto);
    QTest::mouseClick(janela, Qt::LeftButton, {}, p);
    if (duplo)
        QTest::mouseDClick(janela, Qt::LeftButton, {}, p);
}
void DuploCliqueNaLinhaDoBestiario(const QString &titulo)
{
    QTableWidget *g = FrmMonstros->Grid;
    const auto achados = g->findItems(titulo, Qt::MatchExactly);
    ASSERT_FALSE(achados.isEmpty()) << titulo.toStdString();
    g->scrollToItem(achados.first());
    ClicaComoOUsuario(g->viewport(), g->visualItemRect(achados.first()).center(), true);
}
void PesquisaNoBestiario(const QString &texto)
{
    FrmMonstros->EdtContendo->setText(texto);
    QTest::keyClick(FrmMonstros->EdtContendo, Qt::Key_Return);
}
// The dialog's text, then closed.
QString OkDoDialogo()
{
    if (!QTest::qWaitFor([] { return Mensagem && Mensagem->isVisible(); }, 3000))
        return {};
    const QString t = Mensagem->LbPergunta->text();
    Mensagem->PPerguntaDblClick();
    return t;
}
}

// The master double-clicks catalogue rows as users do: the second click of the double
// click must not land on the pane the first one opened, whatever list was shown before.
TEST_F(ProgramaServidor, TheMasterPreparesFromTheCatalogueAfterLookingAtThePreparedList)
{
    TSessao &s = Sessao();
    s.vToken = QString::fromStdString(world->tMestre);
    s.vID_USU = QString::number(world->mestre);
    s.vMestre = true;
    s.vID_CMP = QString::number(world->cmp);
    s.CallingFormName = QStringLiteral("FrmCampanha");
    ASSERT_TRUE(VizinhosCampanha().Monstros);
    VizinhosCampanha().Monstros();
    ASSERT_TRUE(QTest::qWaitFor([] { return FrmMonstros && FrmMonstros->isVisible() && Sessao().FormReady; }, 10000));
    TFrmMonstros &f = *FrmMonstros;
    const auto prepara = [&f](const QString &busca, const QString &titulo, const QString &nome) {
        SCOPED_TRACE(titulo.toStdString());
        PesquisaNoBestiario(busca);
        DuploCliqueNaLinhaDoBestiario(titulo);
        ASSERT_TRUE(QTest::qWaitFor([&f] { return f.TCFichas->currentWidget() == f.TabMonstro; }, 5000)) << Tela();
        EXPECT_EQ(f.CmbCria->currentText(), titulo);
        if (!f.EdtNome->isVisible())
            ClicaComoOUsuario(f.BtnExp, f.BtnExp->rect().center(), false);
        ASSERT_TRUE(f.EdtNome->isVisible());
        f.EdtNome->setText(nome);
        emit f.EdtNome->editingFinished();
        ClicaComoOUsuario(f.BtnSalvar, f.BtnSalvar->rect().center(), false);
        EXPECT_EQ(OkDoDialogo(), QStringLiteral("Criatura adicionada à Lista")) << Tela();
        ClicaComoOUsuario(f.BtnClose, f.BtnClose->rect().center(), false);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.TCFichas->currentWidget(), f.TabFicha);
    };
    prepara(QStringLiteral("Goblin"), QStringLiteral("Goblin, Combatente de 1º Nível"), QStringLiteral("Goblin A"));
    ClicaComoOUsuario(f.BtnSalvos, f.BtnSalvos->rect().center(), false);
    ASSERT_FALSE(f.Grid->findItems(QStringLiteral("Goblin A"), Qt::MatchContains).isEmpty());
    prepara(QStringLiteral("Ogro"), QStringLiteral("Ogro"), QStringLiteral("Grud"));
    const std::string doc = world->server.scalar("SELECT INICIATIVAS FROM campanha.campanha WHERE ID = " + world->s(world->cmp));
    EXPECT_NE(doc.find("Grud"), std::string::npos);
    EXPECT_NE(doc.find("Goblin A"), std::string::npos);
}

// The started program's troop opener: a troop row of the campaign's list opens the real
// troop tab on its section, with its creature and class in the pane, and a roll kept there
// reaches the server.
TEST_F(ProgramaServidor, ATroopRowOpensTheTroopTabOnItsSection)
{
    TSessao &s = Sessao();
    s.vToken = QString::fromStdString(world->tMestre);
    s.vID_USU = QString::number(world->mestre);
    s.vMestre = true;
    s.vID_CMP = QString::number(world->cmp);
    s.CallingFormName = QStringLiteral("FrmCampanha");
    world->server.sql("UPDATE campanha.campanha SET INICIATIVAS = '[Tropas]\r\nTropas=2\r\n[Tropa_2]\r\n"
                      "Monstro=<ID>1</ID><CRIA>Humano</CRIA><DV>1</DV><CLA>Guerreiro</CLA><NV>1</NV>\r\n"
                      "Tropa=<NOME>Guarda do Portão</NOME><QTD>1</QTD><DVMN>2</DVMN><DVMX>4</DVMX>\r\n"
                      "TRP_1=<NOME>Aldo</NOME><NV>2</NV><PV>19</PV><CA>15 T:11 S:14</CA>\r\n' WHERE ID = " +
                      world->s(world->cmp));
    ASSERT_TRUE(VizinhosBestiario().Tropa);
    VizinhosCampanha().Monstros();
    ASSERT_TRUE(QTest::qWaitFor([] { return FrmMonstros && FrmMonstros->isVisible() && Sessao().FormReady; }, 10000));
    TFrmMonstros &f = *FrmMonstros;
    ClicaComoOUsuario(f.BtnSalvos, f.BtnSalvos->rect().center(), false);
    DuploCliqueNaLinhaDoBestiario(QStringLiteral("Guarda do Portão"));
    auto *tab = f.findChild<QWidget *>(QStringLiteral("TabTropa"));
    ASSERT_TRUE(tab);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.TCFichas->currentWidget() == tab; }, 5000)) << Tela();
    EXPECT_EQ(f.LbTopo->text(), "Grupo/Tropa de PDMs");
    EXPECT_EQ(f.CmbCLA->currentText(), "Guerreiro");
    EXPECT_EQ(tab->findChild<QLineEdit *>(QStringLiteral("EdtNmTRP"))->text(), "Guarda do Portão");
    EXPECT_EQ(tab->findChild<QComboBox *>(QStringLiteral("CmbNvMax"))->currentText(), "4");
    auto *grade = tab->findChild<QTableWidget *>(QStringLiteral("GridTRP"));
    ASSERT_EQ(grade->rowCount(), 1);
    EXPECT_EQ(grade->item(0, 0)->text(), "Aldo");
    EXPECT_EQ(grade->item(0, 2)->text(), "19");

    auto *sortear = tab->findChild<QPushButton *>(QStringLiteral("BtnSortTRP"));
    ClicaComoOUsuario(sortear, sortear->rect().center(), false);
    const int nivel = grade->item(0, 1)->text().toInt();
    EXPECT_TRUE(nivel >= 2 && nivel <= 4) << nivel;
    auto *salvar = tab->findChild<QPushButton *>(QStringLiteral("BtnSalvaTRP"));
    ClicaComoOUsuario(salvar, salvar->rect().center(), false);
    EXPECT_EQ(OkDoDialogo(), QStringLiteral("Criatura Adicionada a Lista")) << Tela();
    const std::string doc = world->server.scalar("SELECT INICIATIVAS FROM campanha.campanha WHERE ID = " + world->s(world->cmp));
    EXPECT_NE(doc.find("<NV>" + std::to_string(nivel) + "</NV>"), std::string::npos) << doc;
    EXPECT_NE(doc.find("Tropas=2"), std::string::npos) << doc;
    ClicaComoOUsuario(f.BtnClose, f.BtnClose->rect().center(), false);
    EXPECT_EQ(f.TCFichas->currentWidget(), f.TabMonstro);
    EXPECT_EQ(f.LbTopo->text(), "Guarda do Portão");
}

// The program ends from the hub while Aria's spells page is still open: the page saves its
// lists as it goes, under the session, before the hub signs out. Signed out first, that
// save met a session the server had forgotten, and the player's last sight of the program
// was "Sessão inválida ou expirada. Entre novamente." over lists that were not saved.
TEST_F(ProgramaServidor, LeavingFromTheHubSavesTheOpenSpellsPageBeforeSigningOut)
{
    TSessao &s = Sessao();
    ASSERT_NO_FATAL_FAILURE(AbreAria());
    FrmCamPer->Navega(Guia::TMAG, nullptr);
    ESPERA_QUE(FrmMagias && FrmMagias->isVisible() && s.FormReady, 20000) << Tela();
    // A known spell the page added: its lists now differ from the stored sheet's.
    FrmMagias->Listas().conhecidas << 333;
    Uteis::ErrorBuffer().clear();
    FrmInter->BtnCloseClick();
    EXPECT_TRUE(s.vToken.isEmpty()) << "the hub signs out as it closes";
    EXPECT_FALSE(FrmMagias->isVisible());
    EXPECT_FALSE(Uteis::ErrorBuffer().contains(QStringLiteral("Sessão inválida"))) << Uteis::ErrorBuffer().toStdString();
    EXPECT_FALSE(Mensagem && Mensagem->isVisible()) << Tela();
    const std::string ficha = Coluna("FICHA");
    EXPECT_NE(ficha.find("333"), std::string::npos) << ficha.substr(0, 400);
}
