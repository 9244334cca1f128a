// The hub's quick creation against a real tavro-server: the character row, its sheet, hit
// points and ledger rows, the campaign's experience keys for an invited campaign, the
// level-page request handed to the opener, and nothing left when a step fails.
#include "World.h"

#include "ClienteServidor.h"
#include "CopiaBancoRegras.h"

#include "FrmCamPer.h"
#include "FrmInter.h"
#include "FrmNiveis.h"
#include "GravaCriacao.h"
#include "HubListas.h"
#include "IniDocument.h"
#include "Mensagem.h"
#include "PainelCriacao.h"
#include "Sessao.h"
#include "Espera.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace test;

namespace {

// Drives the hub's creation panel through its own controls and reads the outcome back from the
// server with plain SQL. The setup signs in the first player, opens the hub, brings up the panel
// and types a name and six ability scores; a test then fills the list, clicks the create button
// and finds the new row by its name. The opener hook normally just records what the session held
// when it was called, while two tests put the real character window in its place. The server and
// its data outlive a single test, and so do the hooks, session and global forms, so setup clears
// earlier characters and teardown resets the hooks and forms.
class CriacaoRapidaServidor : public WorldSuite<CriacaoRapidaServidor> {
public:
    static inline const std::string kSettings;

protected:
    QTemporaryDir banco, pasta;
    QWidget *janela = nullptr;
    // Constructed with janela as its parent, so teardown deletes janela and never hub itself.
    THubListas *hub = nullptr;
    TPainelCriacao *painel = nullptr;
    // What the opener saw: the character and whether it was asked for the level page.
    QString aberto;
    // Stays false, as aberto stays empty, unless the recording opener runs; that is how a test
    // tells that nothing was opened.
    bool niveis = false;

    static std::string w(int64_t id) { return std::to_string(id); }

    void SetUp() override
    {
        // Skipping here prevents the test body from running, but googletest still calls TearDown,
        // which therefore has to cope with forms and a window that were never created.
        if (CopiaBancoRegras(banco).isEmpty())
            GTEST_SKIP() << "rules database not built";
        // Each test starts without the characters an earlier one created.
        world->server.sql("DELETE FROM campanha.itens WHERE ID_PER IN (SELECT ID FROM campanha.personagem"
                          " WHERE NOME = 'Bruna')");
        // Has to follow the delete of the ledger rows, which finds its owners through this very
        // name. The other way round, those rows would stay behind without a character.
        world->server.sql("DELETE FROM campanha.personagem WHERE NOME = 'Bruna'");
        clienteservidor::Liga(banco.path(), world->server.port());
        // The program's data module, whose rules database the creation reads.
        Uteis::Modulo();
        Entra(world->tJog1, world->jog1);
        Sessao().vPasta = pasta.path() + '/';
        Mensagem = new TMensagem;
        janela = new QWidget;
        hub = new THubListas(janela);
        janela->resize(1000, 700);
        janela->show();
        // Both hooks are set before the hub is operated, because the clicks below have to find
        // them in place.
        TFrmInter::Ganchos().PainelCriacao = &PersonagemUi::PainelCriacao;
        // Copies the two session values at the moment of the call, so later changes to the session
        // cannot alter what a test compares.
        TFrmInter::Ganchos().AbrirPersonagem = [this] {
            aberto = Sessao().vID_PER;
            niveis = Sessao().vAbrirNiveis;
        };
        hub->SetModo('P');
        hub->BtnNovoClick();
        hub->EdtNmPer->setText("Bruna");
        hub->BtnExpClick();
        // The cast gives null when the hub holds no panel or one of another type; the assertion
        // after it then ends the setup and the test body is not run.
        painel = qobject_cast<TPainelCriacao *>(hub->PainelCriacao);
        ASSERT_TRUE(painel);
        // Paired by position with the fields below: For 15, Des 14, Con 14, Int 10, Sab 12, Car 8.
        // The Con of 14 enters into the hit points checked later.
        const char *valores[] = {"15", "14", "14", "10", "12", "8"};
        QLineEdit *campos[] = {painel->EdtFor, painel->EdtDes, painel->EdtCon,
                               painel->EdtInt, painel->EdtSab, painel->EdtCar};
        for (int i = 0; i < 6; ++i)
            campos[i]->setText(valores[i]);
        painel->RadioButton2->setChecked(true);
    }
    void TearDown() override
    {
        // These forms exist only after a test that uses the real opener; for the others the delete
        // acts on null. The pointers are reset because the waits in later tests take a non-null
        // FrmNiveis as a window that has been made.
        delete FrmNiveis;
        FrmNiveis = nullptr;
        delete FrmCamPer;
        FrmCamPer = nullptr;
        TFrmCamPer::Ligacoes() = TFrmCamPer::LigacoesPadrao();
        // A hook that throws must not outlive its test, or the next creation would fail at the
        // same step.
        CriacaoRapida::GanchoEtapa() = nullptr;
        delete janela;
        delete Mensagem;
        Mensagem = nullptr;
        TFrmInter::Ganchos().PainelCriacao = nullptr;
        // The recording lambda holds a pointer to this fixture object, which is destroyed after
        // the test, so it must not remain installed.
        TFrmInter::Ganchos().AbrirPersonagem = nullptr;
        if (world)
            clienteservidor::Desliga();
    }

    // Only fills in the session; the token must already have been obtained, from the world or from
    // signIn. Tests call it again after setup to change the player while the same panel stays
    // open.
    static void Entra(const std::string &token, int64_t usu)
    {
        TSessao &s = Sessao();
        s.vToken = QString::fromStdString(token);
        s.vID_USU = QString::number(usu);
        s.vUsuario = "Jogador";
        s.vTimer = 1;
    }

    // Through the panel's own controls, as the user adds it.
    void Adiciona(const QString &tipo, const QString &nome, const QString &valor = {})
    {
        painel->CmbAddTp->setCurrentText(tipo);
        // Searches by the first six characters only, so "Espada Longa" is looked up as "Espada"
        // and the exact name is then chosen among the results.
        painel->EdtAdd->setText(nome.left(6));
        painel->BuscaAdd();
        painel->CmbAdd->setCurrentText(nome);
        // A combo box that is not editable ignores a text it does not hold. Checking the selection
        // leaves the helper before the add button is clicked, so a missing entry is reported
        // instead of a different one being added.
        ASSERT_EQ(painel->CmbAdd->currentText(), nome);
        // An entry without a value, such as a race, leaves the second combo box as it is.
        if (!valor.isEmpty()) {
            painel->CmbAddNv->setCurrentText(valor);
            ASSERT_EQ(painel->CmbAddNv->currentText(), valor);
        }
        painel->BtnAdd->click();
    }
    // Seven entries whose value changes meaning with the type: levels for a class, "OP" for a
    // masterwork armour, the bonus of a weapon, the quantity of an item. Guerreiro 2 and Mago 1
    // make a third-level character, from which the expected 3000 experience points and three level
    // lines follow.
    void ListaPadrao()
    {
        Adiciona("Raça", "Humano");
        Adiciona("Classe", "Guerreiro", "2");
        Adiciona("Classe", "Mago", "1");
        Adiciona("Armadura", "Cota de Malha", "OP");
        Adiciona("Arma", "Espada Longa", "1");
        Adiciona("Itens Comuns", "Tocha", "10");
        Adiciona("Talento", "Ataque Poderoso", "1");
    }
    // Returns the count as text, so callers compare it with "0" or "4" and not with a number.
    std::string Contagem(const std::string &tabela, const std::string &cond)
    {
        return world->server.scalar("SELECT COUNT(*) FROM campanha." + tabela + " WHERE " + cond);
    }
    // Takes the highest ID among the characters of this name, which leaves the world's own
    // characters out. Without such a row MAX gives NULL, and callers check for an empty text
    // before using the result in another query.
    std::string NovoId() { return world->server.scalar("SELECT MAX(ID) FROM campanha.personagem WHERE NOME = 'Bruna'"); }
    QString Documento(const std::string &sql)
    {
        return QString::fromStdString(world->server.scalar(sql));
    }
};

}

TEST_F(CriacaoRapidaServidor, OutsideACampaignTheCharacterIsWrittenWholeAndOpensOnItsLevels)
{
    ListaPadrao();
    ASSERT_EQ(painel->Lista().size(), 7);
    painel->BtnCriar->click();

    const std::string id = NovoId();
    ASSERT_FALSE(id.empty());
    EXPECT_EQ(aberto.toStdString(), id);
    EXPECT_TRUE(niveis);
    EXPECT_FALSE(hub->LayNovo->isVisible());
    EXPECT_EQ(Sessao().vNomePer, "Bruna");
    // The feat is handed over in the session for the level page to place. The recording opener
    // does not consume it, so it is still here to be checked.
    EXPECT_EQ(Sessao().vPendentes, (QList<QStringList>{{"Ataque Poderoso", "1", ""}}));
    EXPECT_EQ(world->server.scalar("SELECT ID_USU FROM campanha.personagem WHERE ID = " + id), w(world->jog1));
    // 10 from the first level plus Con 14's +2 at each of three levels: 10 + 3 x 2 = 16.
    EXPECT_EQ(world->server.scalar("SELECT PV FROM campanha.personagem WHERE ID = " + id), "16");

    IniDocument ficha;
    ficha.setText(Documento("SELECT FICHA FROM campanha.personagem WHERE ID = " + id));
    EXPECT_EQ(ficha.value("Perícias", "NumPRC"), "53");
    // Drops the first field and compares the rest: the level within the class, its name and the
    // roll. Nv3 therefore starts with 1, being the third level of the character but the first as
    // Mago, and its roll is still empty.
    EXPECT_EQ(ficha.value("Niveis", "Nv1").section('|', 1), "1|Guerreiro|10");
    EXPECT_EQ(ficha.value("Niveis", "Nv3").section('|', 1), "1|Mago|");
    EXPECT_EQ(ficha.value("Espaco", "TorsoSobre"), "Cota de Malha Obra Prima");
    EXPECT_EQ(ficha.value("Ataques", "ATQ_02"), "72|Espada Longa +1|Hábil|BA||||");
    EXPECT_EQ(ficha.value("Persona", "Nome"), "Bruna");

    EXPECT_EQ(Contagem("itens", "ID_PER = " + id), "4");
    EXPECT_EQ(world->server.scalar("SELECT ATUAL FROM campanha.itens WHERE ID_PER = " + id + " AND ID_ITEM = 199"),
              "10");
    EXPECT_EQ(world->server.scalar("SELECT CUSTOM FROM campanha.itens WHERE ID_PER = " + id + " AND ID_ITEM = 72"),
              "<BC>|<BTP>26|<TAM>4|<AC>1|<DN>1||");
}

TEST_F(CriacaoRapidaServidor, ForAnInvitedCampaignOnlyTheNewCharactersExperienceKeysAreAdded)
{
    const std::string cmp = w(world->cmp);
    // Seeds the document with a house rule and another character's experience, so that a creation
    // which rewrote it whole, instead of adding its own keys, would be caught by the checks at the
    // end.
    world->server.sql("UPDATE campanha.campanha SET CONFIGS = '[Config]\r\nNome=Mesa\r\nRegraCasa=Sim\r\n[XPs]\r\n" +
                      w(world->per1) + "=500<I>01/01/2024|\r\n[XPTotal]\r\n" + w(world->per1) + "=500\r\n' WHERE ID = " +
                      cmp);
    const int64_t conv = world->server.addAccount("qc-conv@example.com", "Convidada", "senha-qc-conv");
    Entra(signIn(world->server.port(), "qc-conv@example.com", "senha-qc-conv"), conv);
    // The invitation starts with SIT 5 and is expected at 8 once the character has joined.
    const int64_t convite = world->server.insert("INSERT INTO campanha.convite (ID_CMP, ID_USU, ID_MST, SIT) VALUES (" +
                                                 cmp + ", " + w(conv) + ", " + w(world->mestre) + ", 5)");
    // Both values are needed for joining: the campaign and the invitation that admits the player
    // to it. They are set after the change of player and before the click.
    Sessao().vID_CMPConvite = QString::fromStdString(cmp);
    Sessao().vID_Convite = QString::number(convite);
    ListaPadrao();
    painel->BtnCriar->click();

    const std::string id = NovoId();
    ASSERT_FALSE(id.empty()) << Mensagem->LbPergunta->text().toStdString();
    EXPECT_EQ(aberto.toStdString(), id);
    EXPECT_EQ(world->server.scalar("SELECT ID_CMP FROM campanha.personagem WHERE ID = " + id), cmp);
    EXPECT_EQ(world->server.scalar("SELECT SIT FROM campanha.convite WHERE ID = " + w(convite)), "8");
    EXPECT_EQ(Contagem("itens", "ID_PER = " + id + " AND ID_CMP = " + cmp), "4");

    IniDocument conf;
    conf.setText(Documento("SELECT CONFIGS FROM campanha.campanha WHERE ID = " + cmp));
    EXPECT_EQ(conf.value("Config", "RegraCasa"), "Sim");
    EXPECT_EQ(conf.value("XPs", QString::number(world->per1)), "500<I>01/01/2024|");
    EXPECT_EQ(conf.value("XPTotal", QString::number(world->per1)), "500");
    // Three class levels are worth 3000 points, and the same total must stand in both sections.
    EXPECT_EQ(conf.value("XPs", QString::fromStdString(id)), "3000<I>00/00/0000|");
    EXPECT_EQ(conf.value("XPTotal", QString::fromStdString(id)), "3000");
}

TEST_F(CriacaoRapidaServidor, AFailureAfterTheInsertLeavesNothingAndOpensNothing)
{
    // The hook receives the name of the step reached and throws at just one of them, which places
    // the failure after the character row has been written.
    CriacaoRapida::GanchoEtapa() = [](const QString &etapa) {
        if (etapa == "gravada")
            throw std::runtime_error("falha de teste");
    };
    ListaPadrao();
    // Read before the click. The failed character's row is gone afterwards, so its ID cannot be
    // looked up; ledger rows left behind would show as an ID_PER above this earlier maximum.
    const std::string antes = world->server.scalar("SELECT MAX(ID) FROM campanha.personagem");
    painel->BtnCriar->click();
    EXPECT_EQ(Contagem("personagem", "NOME = 'Bruna'"), "0");
    EXPECT_EQ(Contagem("itens", "ID_PER > " + antes), "0");
    EXPECT_TRUE(aberto.isEmpty());
    // The session is checked too, since a leftover ID or pending feat would point to a character
    // that no longer exists.
    EXPECT_TRUE(Sessao().vID_PER.isEmpty());
    EXPECT_TRUE(Sessao().vPendentes.isEmpty());
    EXPECT_TRUE(Mensagem->LbPergunta->text().contains("falha de teste")) << Mensagem->LbPergunta->text().toStdString();
    // The player must read the error that stopped the creation, not a notice about the removal
    // that followed it.
    EXPECT_FALSE(Mensagem->LbPergunta->text().contains("excluído")) << Mensagem->LbPergunta->text().toStdString();

    // Without a race nothing is written at all.
    CriacaoRapida::GanchoEtapa() = nullptr;
    // The hub's new-character button empties the list.
    hub->BtnNovoClick();
    EXPECT_TRUE(painel->Lista().isEmpty());
    hub->BtnExpClick();
    // The hub must show the same panel again, as the rest of the test goes on using the pointer
    // taken in setup.
    EXPECT_EQ(hub->PainelCriacao, painel);
    hub->EdtNmPer->setText("Bruna");
    // Only a class is added, which leaves the list without the race.
    Adiciona("Classe", "Guerreiro", "1");
    painel->BtnCriar->click();
    EXPECT_EQ(Contagem("personagem", "NOME = 'Bruna'"), "0");
    EXPECT_TRUE(aberto.isEmpty());
}

TEST_F(CriacaoRapidaServidor, AFailureInAnInvitedCampaignLeavesTheInvitationToTryAgain)
{
    const std::string cmp = w(world->cmp);
    const int64_t conv = world->server.addAccount("qc-retry@example.com", "De Novo", "senha-qc-retry");
    Entra(signIn(world->server.port(), "qc-retry@example.com", "senha-qc-retry"), conv);
    const int64_t convite = world->server.insert("INSERT INTO campanha.convite (ID_CMP, ID_USU, ID_MST, SIT) VALUES (" +
                                                 cmp + ", " + w(conv) + ", " + w(world->mestre) + ", 5)");
    Sessao().vID_CMPConvite = QString::fromStdString(cmp);
    Sessao().vID_Convite = QString::number(convite);
    CriacaoRapida::GanchoEtapa() = [](const QString &etapa) {
        if (etapa == "gravada")
            throw std::runtime_error("falha de teste");
    };
    ListaPadrao();
    painel->BtnCriar->click();
    EXPECT_EQ(Contagem("personagem", "NOME = 'Bruna'"), "0");
    // Had the invitation already moved on to 8, the second attempt below would have nothing to
    // accept.
    EXPECT_EQ(world->server.scalar("SELECT SIT FROM campanha.convite WHERE ID = " + w(convite)), "5");
    EXPECT_TRUE(aberto.isEmpty());
    EXPECT_TRUE(Mensagem->LbPergunta->text().contains("falha de teste")) << Mensagem->LbPergunta->text().toStdString();
    EXPECT_FALSE(Mensagem->LbPergunta->text().contains("excluído")) << Mensagem->LbPergunta->text().toStdString();

    // The same list again, nothing failing: the character joins the campaign.
    CriacaoRapida::GanchoEtapa() = nullptr;
    Mensagem->hide();
    // The list is not filled in again: the panel must have kept its seven entries through the
    // failure.
    painel->BtnCriar->click();
    const std::string id = NovoId();
    ASSERT_FALSE(id.empty()) << Mensagem->LbPergunta->text().toStdString();
    EXPECT_EQ(world->server.scalar("SELECT ID_CMP FROM campanha.personagem WHERE ID = " + id), cmp);
    EXPECT_EQ(world->server.scalar("SELECT SIT FROM campanha.convite WHERE ID = " + w(convite)), "8");
    EXPECT_EQ(aberto.toStdString(), id);
}

TEST_F(CriacaoRapidaServidor, ACampaignWithoutItsInvitationMakesNoCharacterAndSaysWhy)
{
    const std::string cmp = w(world->cmp);
    const int64_t conv = world->server.addAccount("qc-semconv@example.com", "Sem Convite", "senha-qc-semconv");
    Entra(signIn(world->server.port(), "qc-semconv@example.com", "senha-qc-semconv"), conv);
    // A valid invitation does exist for this player, but the session does not name it. The
    // creation must stop rather than go and find it.
    const int64_t convite = world->server.insert("INSERT INTO campanha.convite (ID_CMP, ID_USU, ID_MST, SIT) VALUES (" +
                                                 cmp + ", " + w(conv) + ", " + w(world->mestre) + ", 5)");
    Sessao().vID_CMPConvite = QString::fromStdString(cmp);
    Sessao().vID_Convite.clear();
    ListaPadrao();
    painel->BtnCriar->click();
    // Counts by account and not by name: the account is new, so a character of any name would
    // show.
    EXPECT_EQ(Contagem("personagem", "ID_USU = " + w(conv)), "0");
    EXPECT_EQ(world->server.scalar("SELECT SIT FROM campanha.convite WHERE ID = " + w(convite)), "5");
    EXPECT_TRUE(aberto.isEmpty());
    EXPECT_TRUE(Mensagem->LbPergunta->text().startsWith("O convite desta campanha não foi encontrado"))
        << Mensagem->LbPergunta->text().toStdString();
}

TEST_F(CriacaoRapidaServidor, APlayerCannotWriteAnotherPlayersLedgerRowsOrExperienceKeys)
{
    const std::string cmp = w(world->cmp);
    const QString outro = QString::number(world->per2);
    // Goes past the panel and calls the server directly as the first player, so the refusal has to
    // come from the server. Columns and values are paired by position, and the character named is
    // the second player's.
    EXPECT_THROW(Uteis::ServerSave("campanha", "itens", "0", "ID_CMP,ID_PER,ID_ITEM,ITEM,QTDE,ATUAL",
                                   QStringList{QString::fromStdString(cmp), outro, "199", "Tocha", "1", "1"}),
                 std::exception);
    // An error alone is not enough; the row must not have been stored either.
    EXPECT_EQ(Contagem("itens", "ID_PER = " + w(world->per2) + " AND ITEM = 'Tocha'"), "0");
    for (const char *secao : {"XPs", "XPTotal"})
        EXPECT_THROW(Uteis::ServerCall("AlterarDocumento",
                                       QJsonArray{"CONFIGS", QString::fromStdString(cmp),
                                                  QJsonArray{"G", secao, outro, "99999"}}),
                     std::exception)
            << secao;
    // Searches the whole document for a value used nowhere else in it, so a write into either
    // section would be found.
    EXPECT_FALSE(Documento("SELECT CONFIGS FROM campanha.campanha WHERE ID = " + cmp).contains("99999"));
    // His own character's keys he may write.
    EXPECT_NO_THROW(Uteis::ServerCall("AlterarDocumento",
                                      QJsonArray{"CONFIGS", QString::fromStdString(cmp),
                                                 QJsonArray{"G", "XPTotal", QString::number(world->per1), "700"}}));
    IniDocument conf;
    conf.setText(Documento("SELECT CONFIGS FROM campanha.campanha WHERE ID = " + cmp));
    EXPECT_EQ(conf.value("XPTotal", QString::number(world->per1)), "700");
    EXPECT_EQ(conf.value("XPTotal", outro), "");
}

TEST_F(CriacaoRapidaServidor, TheCharacterWindowOpensTheNewCharacterOnItsLevelsWithTheFeatInPlace)
{
    // Replaces the recorder from setup, so aberto and niveis say nothing in this test and the
    // session and the real window are checked instead.
    TFrmInter::Ganchos().AbrirPersonagem = &PersonagemUi::AbrirPersonagem;
    TFrmCamPer::Ligacoes().MostrarHub = [this] { janela->show(); };
    ListaPadrao();
    painel->BtnCriar->click();
    // The window is assembled in stages after the click returns. The pointer is tested first
    // because the form may not exist yet, and FormReady tells that the assembly has ended.
    ESPERA_QUE(FrmNiveis && FrmNiveis->isVisible() && Sessao().FormReady, 30000);
    EXPECT_EQ(Sessao().vID_PER.toStdString(), NovoId());
    // An empty list means the pending feat was taken up by the window; the search through the grid
    // below confirms that it was placed and not merely dropped.
    EXPECT_TRUE(Sessao().vPendentes.isEmpty());
    EXPECT_EQ(FrmNiveis->GridCLA->rowCount(), 4); // the heading and the three levels
    // Outside a campaign the level comes from the sheet's experience.
    EXPECT_EQ(FrmNiveis->EdtNV->text(), "3");
    EXPECT_EQ(FrmNiveis->EdtNEP->text(), "3");
    bool talento = false;
    // Looks through all the cells because the position of the feat does not matter here; a cell
    // without an item gives null and is passed over.
    for (int r = 0; r < FrmNiveis->GridTAL->rowCount(); ++r)
        for (int c = 0; c < FrmNiveis->GridTAL->columnCount(); ++c)
            if (auto *i = FrmNiveis->GridTAL->item(r, c); i && i->text() == "Ataque Poderoso")
                talento = true;
    EXPECT_TRUE(talento);
}

TEST_F(CriacaoRapidaServidor, AFirstLevelDwarfClericWithoutTypedScoresOpensAtLevelOne)
{
    TFrmInter::Ganchos().AbrirPersonagem = &PersonagemUi::AbrirPersonagem;
    TFrmCamPer::Ligacoes().MostrarHub = [this] { janela->show(); };
    // Setup has typed six scores; emptying the fields makes the creation supply its own.
    for (QLineEdit *c : {painel->EdtFor, painel->EdtDes, painel->EdtCon, painel->EdtInt, painel->EdtSab, painel->EdtCar})
        c->clear();
    Adiciona("Raça", "Anão");
    Adiciona("Classe", "Clérigo", "1");
    painel->BtnCriar->click();
    ESPERA_QUE(FrmNiveis && FrmNiveis->isVisible() && Sessao().FormReady, 30000);

    // Level 1 with the dwarf's real adjustment (none), not level 0 with the class counted twice.
    EXPECT_EQ(FrmNiveis->EdtNV->text(), "1");
    EXPECT_EQ(FrmNiveis->EdtNEP->text(), "1");
    EXPECT_EQ(FrmNiveis->EdtAjuste->text(), "0");
    // The heading and a single level.
    EXPECT_EQ(FrmNiveis->GridCLA->rowCount(), 2);
    // The standard scores where a cleric wants them: Wisdom first.
    QStringList iniciais;
    for (QLineEdit *e : FrmNiveis->EdtIni)
        iniciais << e->text();
    // In the order For, Des, Con, Int, Sab, Car: 15 goes to Sab and 14 to Con. These are the
    // scores before the race is applied, so the dwarf's Con bonus does not appear.
    EXPECT_EQ(iniciais, (QStringList{"12", "10", "14", "8", "15", "13"}));

    // A young adult dwarf: 40 + 7d6 for a cleric, never middle-aged.
    IniDocument ficha;
    ficha.setText(Documento("SELECT FICHA FROM campanha.personagem WHERE ID = " + NovoId()));
    const int idade = ficha.value("Persona", "Idade").toInt();
    // The bounds are the extremes of the dice: 40 + 7 x 1 = 47 and 40 + 7 x 6 = 82.
    EXPECT_GE(idade, 47);
    EXPECT_LE(idade, 82);
    // The stored sheet must agree with the adjustment shown on the page, as it is what a later
    // opening reads.
    EXPECT_EQ(ficha.value("Niveis", "Ajuste"), "0");
}
