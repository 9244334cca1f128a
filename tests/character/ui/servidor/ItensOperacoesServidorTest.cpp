// The equipment page's operation panel against a real tavro-server and the built rules
// database: a player buys arrows, records a find (the master is told in the log) and
// money, sells part and then the rest of a stack, undoes a sale, sells a find as group
// loot, and is refused deleting what he may not; what the page shows and what the server
// stored agree, and the money never moves but by what was done.
#include "World.h"

#include "ClienteServidor.h"
#include "CopiaBancoRegras.h"

#include "Campanha.h"
#include "EstadoPersonagem.h"
#include "EstadoRegras.h"
#include "FrmItens.h"
#include "MontaItens.h"
#include "Respostas.h"
#include "Sessao.h"
#include "Stores.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace test;

namespace {

// Fixture for the equipment page working against a running server. Each test drives the form
// through its widgets, lets the grid rebuild finish, then compares what the page shows with what
// SQL reads from campanha.itens. The messages the page raises land in three lists instead of
// dialogs, so a test can check which kind of refusal came and with what text.
class ItensOperacoesServidor : public WorldSuite<ItensOperacoesServidor> {
public:
    static inline const std::string kSettings;

protected:
    // The temporary folders are fixture members, so they are removed after TearDown has run and
    // the client has been disconnected from the rules copy inside banco.
    QTemporaryDir banco, pasta;
    // Owned by the fixture: abre creates it and TearDown deletes it. It stays null when a test is
    // skipped or fails before abre, and deleting null does nothing.
    TFrmItens *f = nullptr;
    QStringList alertas, oks, erros;

    void SetUp() override
    {
        // A skip here returns from SetUp and the test body does not run, but TearDown still does,
        // so the cleanup has to cope with a half-prepared fixture.
        if (CopiaBancoRegras(banco).isEmpty())
            GTEST_SKIP() << "rules database not built";
        // Balances are sums over the whole ledger of a character, so a row left by another test
        // would shift every expected amount.
        world->server.sql("DELETE FROM campanha.itens");
        // Settings have to be cleared too: the improvement test stores Custom=Mestre in CONFIGS,
        // which makes the server refuse customised weapons.
        world->server.sql("UPDATE campanha.campanha SET LOG = NULL, CONFIGS = NULL");
        clienteservidor::Liga(banco.path(), world->server.port());
        TSessao &s = Sessao();
        s.vToken = QString::fromStdString(world->tJog1);
        s.vID_USU = QString::number(world->jog1);
        s.vID_CMP = QString::number(world->cmp);
        s.vID_PER = QString::number(world->per1);
        s.vUsuario = "Jogador Um";
        s.vPasta = pasta.path() + '/';
        EstadoPersonagem().PerNome = "Aria";
        TLigacoesItens &l = TFrmItens::Ligacoes();
        // The default links come first and the chosen ones are replaced afterwards; in the
        // opposite order the defaults would wipe out the replacements.
        l = TFrmItens::LigacoesPadrao();
        // Reports the sheet as saved without writing it, so sheet changes in these tests are
        // checked in the in-memory store and not in the database.
        l.GravaFicha = [] { return true; };
        l.Alerta = [this](const QString &t) { alertas << t; };
        l.OK = [this](const QString &t) { oks << t; };
        l.Erro = [this](const QString &t) { erros << t; };
        // Questions get no answer by themselves. A test that needs one calls the step behind the
        // answer directly, as the group loot sale and the inherent bonus do.
        l.Pergunta = [](const QString &, int, qint64) {};
        // The starting 100 PO as a ledger row. SOMA 'E' makes it count as money in, so a test with
        // no other rows begins at 100.00.
        world->server.sql("INSERT INTO campanha.itens (ID_PER, ID_CMP, ID_ITEM, ITEM, VALOR, ORIGEM, SOMA, CLASSIFICACAO)"
                          " VALUES (" + std::to_string(world->per1) + ", " + std::to_string(world->cmp) +
                          ", 1, 'Recursos Iniciais (Entrada)', 100, 'D', 'E', 'Recurso')");
    }
    void TearDown() override
    {
        // The form goes before its links are restored, so it is destroyed while the functions it
        // was given are still in place.
        delete f;
        // The links are shared static state. The replaced ones capture this fixture, and in the
        // last test also local variables of the test body, so leaving them would let a later form
        // call into destroyed objects.
        TFrmItens::Ligacoes() = TFrmItens::LigacoesPadrao();
        Uteis::Store(Uteis::Doc::Ficha).limpa();
        EstadoPersonagem() = TEstadoPersonagem{};
        PersonagemRegras() = TPersonagemRegras{};
        if (world)
            clienteservidor::Desliga();
    }

    // Drives the page's step-by-step build by hand instead of waiting for a timer. The limit of 50
    // ticks keeps a build that does not end from hanging the run. The assertion leaves only this
    // helper, so the calling test carries on after a failure here.
    void carrega()
    {
        for (int i = 0; f->Monta().EmAndamento() && i < 50; ++i)
            f->Monta().Tick();
        ASSERT_FALSE(f->Monta().Falhou());
    }
    // Opens the page with its first build completed. Call it once per test, after inserting the
    // rows the page should show and replacing any links, because f is overwritten without deleting
    // an earlier form. The form must really be shown: Qt reports a child widget as visible only
    // when its parents are, and several checks use isVisible.
    void abre()
    {
        f = new TFrmItens;
        f->resize(1024, 700);
        f->show();
        carrega();
        f->TResizeTimer();
        Sessao().FormReady = true;
    }
    // Recomputes a character's balance from the stored rows, independent of the page's label. SOMA
    // 'E' adds VALOR and 'S' subtracts it; a row with neither, such as a find, yields NULL and is
    // ignored by SUM. With 100 in and 3 out the result is "97.00"; with no rows COALESCE gives
    // "0.00".
    std::string dinheiro(int64_t per)
    {
        return world->server.scalar("SELECT printf('%.2f', COALESCE(SUM(CASE SOMA WHEN 'E' THEN VALOR WHEN 'S' THEN"
                                    " -VALOR END), 0)) FROM campanha.itens WHERE ID_PER = " + std::to_string(per));
    }
    // Newest stored row matching the condition, as ITEM|QTDE|ATUAL|VALOR|ORIGEM|SOMA. "Flechas
    // (20)|3|2|3.00|C|S" reads as three bought, two left, 3 PO paid. SOMA goes through ifnull
    // because a single NULL would turn the whole concatenation into NULL.
    std::string linha(const std::string &cond)
    {
        return world->server.scalar("SELECT ITEM || '|' || printf('%.0f', QTDE) || '|' || printf('%.0f', ATUAL) || '|' ||"
                                    " printf('%.2f', VALOR) || '|' || ORIGEM || '|' || ifnull(SOMA,'') FROM campanha.itens"
                                    " WHERE " + cond + " ORDER BY ID DESC LIMIT 1");
    }
    // The grid row of the newest ledger row named so (and of that origin when given).
    int linhaGrade(const QString &item, const QString &origem = QString())
    {
        // The search starts at row 1 and keeps the last match, so of several rows with the same
        // name the lowest in the grid wins. The undo step needs this: by then more than one arrow
        // row has origin V. The result is -1 when nothing matches.
        int achada = -1;
        for (int r = 1; r < f->GridITM->rowCount(); ++r)
            if (f->GridITM->item(r, ColGrade::Item)->text() == item &&
                (origem.isEmpty() || f->GridITM->item(r, ColGrade::Origem)->text() == origem))
                achada = r;
        return achada;
    }
    // Picks an operation by its full text, since the entries offered depend on the selected row. A
    // missing entry fails here, but only this helper returns.
    void escolhe(const QString &texto)
    {
        const int i = f->CmbITMTp->findText(texto);
        ASSERT_GE(i, 0) << texto.toStdString();
        f->CmbITMTp->setCurrentIndex(i);
    }
    // Hands the form a chosen item as if it had been picked from the rules list, giving just the
    // id and the name; price and classification are left for the page to find.
    void pega(const char *id, const char *nome)
    {
        Descricoes::TItemParaItens item;
        item.idItem = id;
        item.EdtItem = QString::fromUtf8(nome);
        f->ItemEscolhido(item);
    }
    // Confirms through the real button, so its signal connection is tested as well, then finishes
    // the rebuild so that the grid and the money label can be read straight away.
    void aplica()
    {
        f->BtnSetITM->click();
        carrega();
    }
};

}

// One running balance ties the steps together, so a changed amount early on shifts all later
// checks: 100 - 3 = 97, + 12.5 - 4 = 105.50, + 0.50 = 106, + 1 = 107, undo back to 106, + 2.50 =
// 108.50.
TEST_F(ItensOperacoesServidor, APlayerBuysFindsSellsUndoesAndSharesLoot)
{
    const std::string per1 = std::to_string(world->per1), per2 = std::to_string(world->per2);
    abre();
    EXPECT_EQ(f->LbPO->text().toStdString().substr(0, 3), "100");

    // Buy 3 bundles of arrows at 1 PO.
    f->BtnAddITM->click();
    ASSERT_TRUE(f->PAddITM->isVisible());
    pega("94", "Flechas (20)");
    f->EdtITMQDT->setText("3");
    aplica();
    EXPECT_TRUE(alertas.isEmpty()) << alertas.join('|').toStdString();
    // Three bundles at 1 PO: quantity and remaining stock are both 3, and VALOR holds the total of
    // 3.00 rather than the unit price.
    EXPECT_EQ(linha("ID_ITEM = 94"), "Flechas (20)|3|3|3.00|C|S");
    EXPECT_EQ(world->server.scalar("SELECT CLASSIFICACAO || printf('%.0f', PERCENTUAL) FROM campanha.itens WHERE ID_ITEM = 94"),
              "Munição100");
    EXPECT_EQ(dinheiro(world->per1), "97.00");
    EXPECT_GE(linhaGrade("Flechas (20)"), 1);

    // A find: no money spent, and the master reads it in the campaign's log.
    f->Adiquirir();
    pega("270", "Sela de Montaria");
    aplica();
    // Origin A with an empty SOMA: the row keeps its worth of 10 PO but stays out of the balance,
    // which is why the money is still 97.00 below.
    EXPECT_EQ(linha("ID_ITEM = 270"), "Sela de Montaria|1|1|10.00|A|");
    EXPECT_NE(world->server.scalar("SELECT LOG FROM campanha.campanha WHERE ID = " + std::to_string(world->cmp))
                  .find("Adiquiriu (Achado/Espólio/Furto) o Item: Sela de Montaria Valor: 10"),
              std::string::npos);
    EXPECT_EQ(dinheiro(world->per1), "97.00");

    // Money in and out; the starting entry is not offered on a ledger with rows.
    f->BtnITMRECClick();
    EXPECT_EQ(f->CmbItens->findText("Recursos Iniciais (Entrada)"), -1);
    f->CmbItens->setCurrentText("Outras (Entradas)");
    // The amount is typed with a decimal comma and must be stored as 12.5. The note carries a
    // comma and double quotes to prove that both reach the database unchanged.
    f->EdtITMQDT->setText("12,5");
    f->EdtITMNota->setText("achado, \"na\" estrada");
    aplica();
    EXPECT_EQ(world->server.scalar("SELECT NOTA FROM campanha.itens WHERE ITEM = 'Outras (Entradas)'"),
              "achado, \"na\" estrada");
    f->BtnITMRECClick();
    f->CmbItens->setCurrentText("Gastos ou Perdas (Saida)");
    f->EdtITMQDT->setText("4");
    aplica();
    EXPECT_EQ(world->server.scalar("SELECT printf('%.2f', VALOR) || ORIGEM || SOMA || ID_ITEM FROM campanha.itens WHERE"
                                   " ITEM = 'Gastos ou Perdas (Saida)'"),
              "4.00DS3");
    EXPECT_EQ(dinheiro(world->per1), "105.50");

    // Sell one bundle at the campaign's 50 %, then ask for three: the two left are sold, no more.
    f->GridITMCellClick(linhaGrade("Flechas (20)", "C"));
    escolhe("V - Vender");
    f->EdtITMQDT->setText("1");
    aplica();
    // A sale touches two rows. The purchase keeps its quantity and cost and only its remaining
    // stock drops, while a new row pointing back through ID_VENDIDO brings the money in: 1 bundle
    // x 1 PO x 50 % = 0.50.
    EXPECT_EQ(linha("ID_ITEM = 94 AND ID_VENDIDO IS NULL"), "Flechas (20)|3|2|3.00|C|S");
    EXPECT_EQ(linha("ID_ITEM = 94 AND ID_VENDIDO IS NOT NULL"), "Flechas (20)|1|0|0.50|V|E");
    EXPECT_EQ(dinheiro(world->per1), "106.00");
    f->GridITMCellClick(linhaGrade("Flechas (20)", "C"));
    escolhe("V - Vender");
    f->EdtITMQDT->setText("3");
    aplica();
    // With nothing left, the purchase row itself changes origin from C to V but keeps SOMA 'S', so
    // its cost still counts. The sale row shows the 2 actually sold, not the 3 asked for: 2 x 1 x
    // 50 % = 1.00.
    EXPECT_EQ(linha("ID_ITEM = 94 AND ID_VENDIDO IS NULL"), "Flechas (20)|3|0|3.00|V|S");
    EXPECT_EQ(linha("ID_ITEM = 94 AND ID_VENDIDO IS NOT NULL"), "Flechas (20)|2|0|1.00|V|E");
    EXPECT_EQ(dinheiro(world->per1), "107.00");
    EXPECT_EQ(f->LbPO->text().toStdString().substr(0, 6), "107,00");

    // Undo the last sale from its money row.
    const int venda = linhaGrade("Flechas (20)", "V");
    f->GridITMCellClick(venda);
    EXPECT_EQ(f->CmbITMTp->itemText(1), "Z - Desfazer a Venda");
    escolhe("Z - Desfazer a Venda");
    aplica();
    EXPECT_EQ(oks.last(), "Venda Desfeita");
    // Undoing takes away the 1.00 received and puts 2 back in stock, returning the origin to C.
    // The earlier sale of one bundle is untouched, so the stock is 2 and not 3.
    EXPECT_EQ(linha("ID_ITEM = 94 AND ID_VENDIDO IS NULL"), "Flechas (20)|3|2|3.00|C|S");
    EXPECT_EQ(dinheiro(world->per1), "106.00");

    // The saddle as group loot: both player characters get half of what it sold for.
    f->GridITMCellClick(linhaGrade("Sela de Montaria", "A"));
    escolhe("E - Vender Espólio do Grupo");
    // The fixture's Pergunta gives no answer, so the registered answer step is run directly with
    // the saddle's row id as its subject before the sale is applied.
    const qint64 sela = f->IdSelecionado();
    (*Respostas().Passo(174, 1))(TContextoResposta{174, 1, 175, int(sela), {}, -1, {}});
    f->EdtITMQDT->setText("1");
    aplica();
    // The saddle is worth 10, sells for 5 at 50 %, and is split between two characters. Each gets
    // an own row with origin E linked to the saddle, so the seller's action also writes to the
    // other player's character.
    EXPECT_EQ(world->server.scalar("SELECT group_concat(ID_PER || ':' || printf('%.2f', VALOR), ' ') FROM (SELECT * FROM"
                                   " campanha.itens WHERE ORIGEM = 'E' AND ID_VENDIDO = " + std::to_string(sela) +
                                   " ORDER BY ID_PER) t"),
              per1 + ":2.50 " + per2 + ":2.50");
    EXPECT_EQ(dinheiro(world->per1), "108.50");
    EXPECT_EQ(dinheiro(world->per2), "2.50");

    // Deleting: the starting money never; a purchase not while the campaign forbids it.
    f->GridITMCellClick(linhaGrade("Recursos Iniciais (Entrada)"));
    f->BtnDelITMClick();
    EXPECT_EQ(erros.last(), "Não é possível excluir os Recursos Iniciais");
    f->GridITMCellClick(linhaGrade("Gastos ou Perdas (Saida)"));
    // The row chosen here is the 4 PO spending entry. It is neither a purchase nor an acquisition,
    // so the player is refused with an alert, whereas the starting money above is refused as an
    // error.
    f->DeletarItem(f->IdSelecionado());
    EXPECT_EQ(alertas.last(), "Só uma compra ou aquisição pode ser excluída pelo jogador.");
    EXPECT_EQ(dinheiro(world->per1), "108.50");
}

// The found item is worth 100 and its improved version 250, so the player owes 150. The first
// attempt has 100 PO and is refused; after 100 more the second one leaves 200 - 150 = 50.
TEST_F(ItensOperacoesServidor, AFoundItemImprovedPaysTheDifferenceUnlessTheMasterAloneCustomises)
{
    const std::string per1 = std::to_string(world->per1), cmp = std::to_string(world->cmp);
    world->server.sql("INSERT INTO campanha.itens (ID_PER, ID_CMP, ID_ITEM, ITEM, QTDE, ATUAL, VALOR, ORIGEM, PERCENTUAL,"
                      " CLASSIFICACAO) VALUES (" + per1 + ", " + cmp + ", 94, 'Flechas (20)', 1, 1, 100, 'A', 100,"
                      " 'Munição')");
    // Runs the refused attempt, then adds the missing money directly in the database. The page
    // does not learn of that row by itself, hence the rebuild at the end. It calls AbreCustom, so
    // that link must be set before this runs.
    const auto abreComDinheiro = [&] {
        // 100 PO is less than the improvement's 150: refused, nothing written.
        abre();
        f->GridITMCellClick(linhaGrade("Flechas (20)"));
        f->BtnCustomClick();
        aplica();
        EXPECT_EQ(alertas, QStringList{"O Valor é maior que o dinheiro Atual!"});
        EXPECT_EQ(dinheiro(world->per1), "100.00");
        world->server.sql("INSERT INTO campanha.itens (ID_PER, ID_CMP, ID_ITEM, ITEM, VALOR, ORIGEM, SOMA) VALUES (" + per1 +
                          ", " + cmp + ", 10, 'Outras (Entradas)', 100, 'D', 'E')");
        f->MontaItem(0);
        carrega();
    };
    // Stands in for the pricing form: it fills in the shared session item and confirms at once, so
    // BtnCustomClick returns with the new price already handed over.
    TFrmItens::Ligacoes().AbreCustom = [](TFrmItens &p) {
        // The pricing form confirms a +1 version at 250 PO.
        TItemEntregue &v = Sessao().vItem;
        EXPECT_EQ(v.vCstOrigem, "FrmItens");
        v.vCstConfirmado = true;
        v.vCstCodigo = "<BON>1|Ataque, Dano";
        v.vCstValor = 250;
        v.vCstItem = v.vCstItem + " +1";
        p.CustomConfirmado();
    };
    abreComDinheiro();
    f->GridITMCellClick(linhaGrade("Flechas (20)"));
    f->BtnCustomClick();
    ASSERT_TRUE(f->BtnSetITM->isVisible());
    aplica();
    EXPECT_TRUE(erros.isEmpty()) << erros.join('|').toStdString();
    // The found item takes the new name and the full value of 250, and the comma in the bonus text
    // is stored as a semicolon. Having no SOMA it costs nothing itself; the 150 difference is
    // charged by the separate row checked next.
    EXPECT_EQ(world->server.scalar("SELECT ITEM || '|' || printf('%.2f', VALOR) || '|' || CUSTOM FROM campanha.itens"
                                   " WHERE ID_ITEM = 94"),
              "Flechas (20) +1|250.00|<BON>1|Ataque; Dano");
    EXPECT_EQ(linha("ITEM = 'Melhoria em Item Adiquirido'"), "Melhoria em Item Adiquirido|1|1|150.00|D|S");
    EXPECT_EQ(dinheiro(world->per1), "50.00");

    // A weapon under the master's rule: the page says why; the server refuses the write
    // even when a page does not ask, and nothing is charged.
    world->server.sql("UPDATE campanha.campanha SET CONFIGS = '[Config]\r\nCustom=Mestre\r\n' WHERE ID = " + cmp);
    world->server.sql("INSERT INTO campanha.itens (ID_PER, ID_CMP, ID_ITEM, ITEM, QTDE, ATUAL, VALOR, ORIGEM, PERCENTUAL,"
                      " CLASSIFICACAO) VALUES (" + per1 + ", " + cmp + ", 72, 'Espada Longa', 1, 1, 230, 'A', 100, 'Arma')");
    f->MontaItem(0);
    carrega();
    // The page decides from its own copy of the setting, the server from the stored CONFIGS.
    // Setting the copy tests the page's refusal; clearing it afterwards lets the request through,
    // so the single error must come from the server.
    Campanha().vCustom = "Mestre";
    f->GridITMCellClick(linhaGrade("Espada Longa"));
    f->BtnCustomClick();
    EXPECT_EQ(alertas.last(), "Nesta campanha somente o mestre customiza armas.");
    EXPECT_FALSE(f->BtnSetITM->isVisible());
    Campanha().vCustom.clear();
    f->BtnCustomClick();
    aplica();
    EXPECT_EQ(erros.size(), 1);
    EXPECT_EQ(world->server.scalar("SELECT ITEM || ifnull(CUSTOM, '') FROM campanha.itens WHERE ID_ITEM = 72"),
              "Espada Longa");
    EXPECT_EQ(dinheiro(world->per1), "50.00");
}

TEST_F(ItensOperacoesServidor, APlayerGivesGoldAndLendsTorchesToAnotherCharacter)
{
    const std::string per1 = std::to_string(world->per1), per2 = std::to_string(world->per2);
    world->server.sql("INSERT INTO campanha.itens (ID_PER, ID_CMP, ID_ITEM, ITEM, QTDE, ATUAL, VALOR, ORIGEM, SOMA, CARGA,"
                      " FLUTUA) VALUES (" + per1 + ", " + std::to_string(world->cmp) +
                      ", 77, 'Tocha', 5, 5, 10, 'C', 'S', 'S', 'N')");
    // The torches are a purchase of 10 PO in the ledger, so the page opens with 100 - 10 = 90.
    abre();
    EXPECT_EQ(f->LbPO->text().toStdString().substr(0, 5), "90,00");
    // The character itself is not among the receivers.
    int bran = -1;
    for (int r = 0; r < f->GridAliados->rowCount(); ++r) {
        EXPECT_NE(f->GridAliados->item(r, 0)->text().toStdString(), per1);
        if (f->GridAliados->item(r, 1)->text() == "Bran")
            bran = r;
    }
    ASSERT_GE(bran, 0);

    // 10 PO given to Bran: the label drops by 10, both rows stored.
    ASSERT_GE(linhaGrade("Recursos Iniciais (Entrada)"), 1) << f->GridITM->item(1, ColGrade::Item)->text().toStdString();
    f->GridITMCellClick(linhaGrade("Recursos Iniciais (Entrada)"));
    escolhe("T - Tranferir");
    ASSERT_TRUE(f->PLoc->isVisible());
    f->BtnTransfClick();
    // Three refusals come in a fixed order: no ally, no operation, then an amount above the 90 PO
    // held. value() gives an empty string for a missing entry, so an alert that did not come fails
    // the comparison instead of stopping the program.
    EXPECT_EQ(alertas.value(0), "Selecione um aliado!");
    f->GridAliados->setCurrentCell(bran, 1);
    f->BtnTransfClick();
    EXPECT_EQ(alertas.value(1), "Escolha uma Operação!");
    f->CmbTransf->setCurrentIndex(0);
    f->EdtVlrTrans->setText("1000");
    f->BtnTransfClick();
    EXPECT_EQ(alertas.value(2), "O valor é maior do que o que o personagem possui.");
    f->EdtVlrTrans->setText("10");
    f->BtnTransf->click();
    carrega();
    EXPECT_TRUE(erros.isEmpty()) << erros.join('|').toStdString();
    EXPECT_EQ(f->LbPO->text().toStdString().substr(0, 5), "80,00");
    EXPECT_EQ(dinheiro(world->per1), "80.00");
    EXPECT_EQ(dinheiro(world->per2), "10.00");
    // A gift is two linked rows: the giver's names the receiver in ID_PER_TRANS, the receiver's
    // names the giver in ID_PER_REC.
    EXPECT_EQ(world->server.scalar("SELECT ITEM || '|' || ID_ITEM || '|' || ID_PER_TRANS FROM campanha.itens WHERE"
                                   " ID_PER = " + per1 + " AND ID_ITEM = 8"),
              "Dado para Bran|8|" + per2);
    EXPECT_EQ(world->server.scalar("SELECT ITEM || '|' || ID_ITEM || '|' || ID_PER_REC || '|' || ID_CMP FROM"
                                   " campanha.itens WHERE ID_PER = " + per2),
              "Ganho de Aria|12|" + per1 + "|" + std::to_string(world->cmp));

    // Lending 2 of 5 torches: 3 stay, Bran holds 2 lent by Aria; what Aria paid for the 5
    // stays spent, so her money does not change.
    f->GridITMCellClick(linhaGrade("Tocha"));
    escolhe("T - Tranferir");
    EXPECT_EQ(f->EdtVlrTrans->text(), "5");
    f->GridAliados->setCurrentCell(bran, 1);
    f->CmbTransf->setCurrentIndex(1);
    f->EdtVlrTrans->setText("2");
    f->BtnTransfClick();
    carrega();
    EXPECT_TRUE(erros.isEmpty()) << erros.join('|').toStdString();
    // The lender's row keeps quantity 5 and cost 10.00 and only the remaining stock falls to 3.
    // The borrower's row is worth its share, 10 / 5 x 2 = 4.00, with an empty SOMA so that
    // borrowing costs Bran nothing.
    EXPECT_EQ(linha("ID_PER = " + per1 + " AND ID_ITEM = 77"), "Tocha|5|3|10.00|C|S");
    EXPECT_EQ(dinheiro(world->per1), "80.00");
    EXPECT_EQ(f->LbPO->text().toStdString().substr(0, 5), "80,00");
    EXPECT_EQ(linha("ID_PER = " + per2 + " AND ID_ITEM = 77"), "Tocha|2|2|4.00|A|");
    EXPECT_EQ(world->server.scalar("SELECT NOTA FROM campanha.itens WHERE ID_PER = " + per2 + " AND ID_ITEM = 77"),
              "Emprestado por Aria");
    EXPECT_EQ(f->GridITM->item(linhaGrade("Tocha"), ColGrade::Atual)->text(), "3");
}

// Using up an item with an inherent bonus moves the bonus to the character sheet and rewrites the
// item's row as a money entry. A found item ends up costing 0.00, while a bought one keeps its
// 500.00, since that money was really spent.
TEST_F(ItensOperacoesServidor, AnInherentBonusBecomesPartOfTheCharacterAndItsRowTheCost)
{
    const std::string per1 = std::to_string(world->per1), per2 = std::to_string(world->per2), c = std::to_string(world->cmp);
    const auto insere = [&](const std::string &per, const std::string &item, const std::string &custom,
                            const std::string &origem) {
        return world->server.insert("INSERT INTO campanha.itens (ID_PER, ID_CMP, ID_ITEM, ITEM, QTDE, ATUAL, VALOR, ORIGEM,"
                                    " SOMA, CUSTOM, CLASSIFICACAO) VALUES (" + per + ", " + c + ", 900, '" + item +
                                    "', 1, 1, 500, '" + origem + "', 'S', '" + custom + "', 'Item Maravilhoso')");
    };
    const int64_t tomo = insere(per1, "Tomo da Força", "<BTP>22|<FOR>2", "A");
    const int64_t livro = insere(per1, "Livro do Saber", "<BTP>22|<INT>1", "C");
    const int64_t alheio = insere(per2, "Tomo alheio", "<BTP>22|<FOR>4", "C");
    QList<int> perguntas;
    QList<QPair<int, qint64>> niveis;
    TFrmItens::Ligacoes().Pergunta = [&](const QString &, int n, qint64) { perguntas << n; };
    // Packs the highest level offered and the question number into one integer so a single
    // comparison checks both: 1 * 1000 + 244 is 1244.
    TFrmItens::Ligacoes().PerguntaNivel = [&](const QString &, int maximo, int n, qint64 id) {
        niveis << qMakePair(maximo * 1000 + n, id);
    };
    abre();
    const auto ficha = [](const char *chave) {
        return Uteis::MemIniOp(Uteis::Doc::Ficha, "L", "Niveis", QString::fromLatin1(chave)).toStdString();
    };
    // NULL is printed as 'n' for CUSTOM and QTDE so that it differs from empty text. In the
    // expected "S||n" the bonus text has been emptied and the quantity set to NULL.
    const auto row = [&](int64_t id) {
        return world->server.scalar("SELECT ITEM || '|' || ID_ITEM || '|' || ORIGEM || '|' || printf('%.2f', VALOR) ||"
                                    " '|' || ifnull(SOMA,'') || '|' || ifnull(CUSTOM,'n') || '|' || ifnull(QTDE,'n') || '|'"
                                    " || CLASSIFICACAO || '|' || NOTA FROM campanha.itens WHERE ID = " + std::to_string(id));
    };
    // Selecting it asks; the answer turns the find into a money row worth nothing.
    f->GridITMCellClick(linhaGrade("Tomo da Força"));
    EXPECT_EQ(perguntas, QList<int>{242});
    f->SetaInerente(tomo);
    carrega();
    EXPECT_TRUE(erros.isEmpty()) << erros.join('|').toStdString();
    // The row's "<BTP>22|<FOR>2" ends up in the sheet as key For22 with value 2.
    EXPECT_EQ(ficha("For22"), "2");
    EXPECT_EQ(row(tomo), "Compra do Tomo da Força|11|D|0.00|S||n|Recurso|Ativado no nível 1");
    EXPECT_TRUE(f->RbITMDin->isChecked());

    // Intelligence asks the level up to the character's; the answer keeps it and notes it.
    f->RbITMAll->setChecked(true);
    carrega();
    f->GridITMCellClick(linhaGrade("Livro do Saber"));
    f->SetaInerente(livro);
    carrega();
    EXPECT_EQ(ficha("Int22"), "1");
    ASSERT_EQ(niveis.size(), 1);
    EXPECT_EQ(niveis[0], qMakePair(1 * 1000 + 244, qint64(livro)));
    EXPECT_EQ(row(livro), "Compra do Livro do Saber|11|D|500.00|S||n|Recurso|Ativado no nível 1");
    // The bonus was already stored when the level was asked for; this answer adds the level under
    // its own key, Int22Nv, and replaces the row's note.
    f->NivelInerente(livro, world->per1, "3");
    carrega();
    EXPECT_EQ(ficha("Int22Nv"), "3");
    EXPECT_EQ(world->server.scalar("SELECT NOTA FROM campanha.itens WHERE ID = " + std::to_string(livro)),
              "Ativado no Nível 3");

    // Another character's row is not found: nothing is written.
    const std::string antes = row(alheio);
    // The other character's item would give 4, so For22 still being 2 shows that the bonus was not
    // taken from it.
    f->SetaInerente(alheio);
    EXPECT_TRUE(ficha("For22") == "2");
    EXPECT_EQ(row(alheio), antes);
}
