// The shops tab's buy panel and the sale mode's end against a real server: the quantity
// capped at the stock, a purchase reaching the ledger, the stock and the items form, the
// paid casting opening the spells form, a refused purchase told and changing nothing, and
// a sale paid at the shop's percentage. The items and spells forms are recorders here.

#include "Avisos.h"
#include "BancoMemoria.h"
#include "JogoServidor.h"
#include "World.h"

#include "Aparencia.h"
#include "Campanha.h"
#include "Temas.h"
#include "FrmLocais.h"
#include "Mensagem.h"
#include "PaginaComercio.h"
#include "Sessao.h"
#include "Stores.h"
#include "TabelasRegras.h"
#include "Trace.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

// Drives the places form as a player would, with a server database behind it. SetUp seeds a city,
// a shop with two stock lines and the player's money, then swaps the form's hooks to its
// neighbours for recorders. A test opens the shop through Loja, acts on its widgets, and compares
// three things: what the recorders caught, what the dialogue said and what the database now holds.
// The hooks, session and dialogue pointer are global, so TearDown has to undo what would otherwise
// reach the next test.
class TrocaLojaUiTest : public test::WorldSuite<TrocaLojaUiTest> {
public:
    static inline const std::string kSettings;

protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        test::World &w = *world;
        test::NovaSessaoNoServidor(pasta, w);
        Campanha() = TCampanha{};
        Uteis::CreateStores();
        Uteis::Store(Uteis::Doc::Comercio).limpa();
        Uteis::ErrorBuffer().clear();
        Uteis::RecriaModulo();
        test::DocumentosNoServidor();
        dialogo = new TMensagem;
        dialogo->SetTela(QSize(1366, 768));
        Mensagem = dialogo;
        Sessao().vToken = QString::fromStdString(w.tJog1);
        Sessao().vID_USU = QString::number(w.jog1);
        Sessao().vID_CMP = QString::number(w.cmp);
        Sessao().vID_PER = QString::number(w.per1);
        Sessao().vMestre = false;
        w.server.sql("DELETE FROM campanha.local");
        // Emptied so that the ledger holds only the rows seeded below; the tests read it with a
        // bare COUNT(*) and a filter on ORIGEM alone.
        w.server.sql("DELETE FROM campanha.itens");
        const int64_t mundo = w.server.insert("INSERT INTO campanha.local (ID_CMP, ID_USU, TIPO, NOME, COMUM) VALUES (" +
                                              w.s(w.cmp) + ", " + w.s(w.mestre) + ", 'Mundo', 'Oerth', 3)");
        cidade = w.server.insert("INSERT INTO campanha.local (ID_CMP, ID_USU, TIPO, NOME, COMUM, CONFIG) VALUES (" +
                                 w.s(w.cmp) + ", " + w.s(w.mestre) + ", 'Cidade', 'Porto', 1, '[Geral]\nNome=Porto\n')");
        // In each stock line the second field is the quantity left and the third the item's id.
        // The fourth is the price with the 120% applied: 1.00 becomes 1.20 for the rope, 10.00
        // becomes 12.00 for the casting.
        loja = w.server.insert(
            "INSERT INTO campanha.local (ID_CMP, ID_USU, ID_CIT, TIPO, NOME, COMUM, CONFIG) VALUES (" + w.s(w.cmp) + ", " +
            w.s(w.mestre) + ", " + w.s(cidade) +
            ", 'Empório', 'Bazar', 1, '[Geral]\nTipo=Empório\nNome=Bazar\n[Itens]\nPreço=120%\nQTDE=2\n"
            "1=Corda|5|30|1.20|1.00|Equipamento||\n"
            "2=Conjuração de Curar Ferimentos Leves|1|2796|12.00|10.00|Serviço|<BC><HSM>120[1][1][3]|\n')");
        w.server.sql("UPDATE campanha.campanha SET ID_MUN = " + w.s(mundo) + ", ID_CIT = " + w.s(cidade) +
                     ", CONFIGS = '[Config]\nCompra=Loja\nPercentualVenda=50\n' WHERE ID = " + w.s(w.cmp));
        // The player's only money. 20 covers either purchase made below, three ropes at 3.60 or
        // one casting at 12.00; deleting this row is what makes a purchase refused.
        w.server.sql("INSERT INTO campanha.itens (ID_PER, ID_CMP, ID_ITEM, ITEM, VALOR, ORIGEM, SOMA) VALUES (" +
                     w.s(w.per1) + ", " + w.s(w.cmp) + ", 1, 'Recursos Iniciais (Entrada)', 20, 'D', 'E')");
        auto &v = TFrmLocais::VizinhosTroca();
        // Kept whole so TearDown can put back every hook, including those not replaced here.
        antes = v;
        // Stands in for the item catalogue: it knows a value only for the rope, id 30, and classes
        // any other id as a service.
        v.catalogo = [](const QString &id, const QString &coluna) {
            if (coluna == QLatin1String("VALOR"))
                return id == QLatin1String("30") ? QStringLiteral("1") : QString();
            if (coluna == QLatin1String("CLASSIFICACAO"))
                return id == QLatin1String("30") ? QStringLiteral("Equipamento") : QStringLiteral("Serviço");
            return QString();
        };
        v.CompraFeita = [this](const TrocaLoja::TCompra &c) { compras << c.item + QLatin1Char('|') + c.atual; };
        v.AbreConjuracao = [this](const TrocaLoja::TConjuracao &c) {
            conjuracoes << c.idMagia + QLatin1Char('|') + c.idClasse + QLatin1Char('|') + c.ncj;
        };
        v.VendaFeita = [this](const QString &pct) { vendas << pct; };
        // Reads the member when the form asks, not now, so a test can set a pending sale after
        // SetUp as long as it does so before opening the form.
        v.VendaPendente = [this] { return pendente; };
    }
    void TearDown() override
    {
        // The recorders capture this fixture; left in place, they would be called on a destroyed
        // object by the next form opened.
        TFrmLocais::VizinhosTroca() = antes;
        LocaisUi::Destruir();
        Uteis::SetDocumentStore(nullptr);
        // Cleared before the delete, so the global never points at a freed dialogue.
        Mensagem = nullptr;
        delete dialogo;
        test::DesfazModulo();
    }

    // The places form opened as the items form opens it, on the shop.
    TFrmLocais *Loja(const char *chamador)
    {
        // The caller's name picks the mode: "FrmItens" gives the buy panel, while "Venda" carries
        // out the pending sale before this helper returns.
        Sessao().CallingFormName = QString::fromLatin1(chamador);
        Sessao().FormReady = false;
        TFrmLocais *f = LocaisUi::Abrir();
        // The timer handlers are called directly, so the tests need not wait for the timers to
        // fire.
        f->TShowTimer();
        f->TResizeTimer();
        f->ActLocais();
        Sessao().FormReady = true;
        // The shop has to be chosen before LocLocs, which loads the page for the current place.
        f->Estado().idLocal = QString::number(loja);
        f->PaginaComercio->LocLocs();
        return f;
    }
    static int Linha(TFrmLocais *f, const QString &nome)
    {
        // Row 0 is never searched. An item not on sale gives -1, which a test may also expect, as
        // for a sold-out line.
        for (int l = 1; l < f->GridItens->rowCount(); ++l)
            if (f->GridItens->item(l, 0) && f->GridItens->item(l, 0)->text() == nome)
                return l;
        return -1;
    }
    static std::string Db(const std::string &sql) { return world->server.scalar(sql); }
    static std::string Estoque()
    {
        // Reads the shop's stored text straight from the database, so a check on it cannot be
        // satisfied by what the form merely displays.
        return Db("SELECT CONFIG FROM campanha.local WHERE ID = " + std::to_string(loja));
    }
    QString Avisos() const { return test::Avisos(dialogo); }

    QTemporaryDir pasta;
    TMensagem *dialogo = nullptr;
    // Static because the static helper Estoque needs the shop's id; SetUp assigns both again for
    // each test.
    static inline int64_t cidade = 0, loja = 0;
    TFrmLocais::TVizinhosTroca antes;
    QStringList compras, conjuracoes, vendas;
    std::optional<TFrmLocais::TVendaPendente> pendente;
};

}

TEST_F(TrocaLojaUiTest, APurchaseIsCappedStoredAndShownAgainFromTheServer)
{
    TFrmLocais *f = Loja("FrmItens");
    const int corda = Linha(f, QStringLiteral("Corda"));
    ASSERT_GT(corda, 0);
    f->GridItens->setCurrentCell(corda, 0);
    // 8 is more than the 5 in stock, so the field drops to 5 as soon as the text is set, before
    // any purchase.
    f->EdtQTD->setText(QStringLiteral("8"));
    EXPECT_EQ(f->EdtQTD->text(), "5");
    f->EdtQTD->setText(QStringLiteral("3"));
    f->BtnComprarClick();
    EXPECT_EQ(compras, QStringList{QStringLiteral("Corda|3")});
    EXPECT_EQ(Avisos(), "Item Adicionado Com Sucesso");
    // Name and quantity are joined so one scalar checks both; 'C' leaves out the starting money,
    // whose origin is 'D'.
    EXPECT_EQ(Db("SELECT ITEM || CAST(QTDE AS INTEGER) FROM campanha.itens WHERE ORIGEM = 'C'"), "Corda3");
    EXPECT_NE(Estoque().find("Corda|2|30|"), std::string::npos) << Estoque();
    // The row is looked up again because the grid may have been refilled since the purchase; 5
    // less the 3 bought leaves 2.
    EXPECT_EQ(f->GridItens->item(Linha(f, QStringLiteral("Corda")), 1)->text(), "2");
    EXPECT_EQ(f->EdtQTD->text(), "1");
    EXPECT_TRUE(f->BtnComprar->isEnabled());
}

TEST_F(TrocaLojaUiTest, TheLastPaidCastingLeavesTheStockAndOpensTheSpellsPage)
{
    TFrmLocais *f = Loja("FrmItens");
    f->GridItens->setCurrentCell(Linha(f, QStringLiteral("Conjuração de Curar Ferimentos Leves")), 0);
    f->BtnComprarClick();
    // Spell 120, class 3 and a last value of 1 come from the tag in the stock line, 120[1][1][3].
    // Its stock was 1, so this purchase removes the line from both grid and database.
    EXPECT_EQ(conjuracoes, QStringList{QStringLiteral("120|3|1")});
    EXPECT_EQ(Linha(f, QStringLiteral("Conjuração de Curar Ferimentos Leves")), -1);
    EXPECT_EQ(Estoque().find("Conjuração"), std::string::npos);
}

TEST_F(TrocaLojaUiTest, ARefusedPurchaseIsToldAndChangesNothing)
{
    world->server.sql("DELETE FROM campanha.itens");
    TFrmLocais *f = Loja("FrmItens");
    // Read once the form is open, so only the selection and the refused click lie between the two
    // readings.
    const std::string antes = Estoque();
    f->GridItens->setCurrentCell(Linha(f, QStringLiteral("Corda")), 0);
    f->BtnComprarClick();
    EXPECT_EQ(Avisos(), "O Valor é maior que seu dinheiro Atual!");
    EXPECT_TRUE(compras.isEmpty());
    EXPECT_EQ(Estoque(), antes);
    EXPECT_EQ(Db("SELECT COUNT(*) FROM campanha.itens"), "0");
    EXPECT_TRUE(f->BtnComprar->isEnabled());
}

TEST_F(TrocaLojaUiTest, ASaleEndsAtTheShopsPercentageOrLeavesTheItemAndSaysWhy)
{
    const int64_t corda = world->server.insert(
        "INSERT INTO campanha.itens (ID_PER, ID_CMP, ID_ITEM, ITEM, QTDE, ATUAL, VALOR, ORIGEM, SOMA, CLASSIFICACAO) VALUES (" +
        world->s(world->per1) + ", " + world->s(world->cmp) + ", 30, 'Corda', 2, 2, 2, 'C', 'S', 'Equipamento')");
    // Set before the form opens, since the sale is completed during Loja: ledger row, quantity 2
    // and catalogue id.
    pendente = TFrmLocais::TVendaPendente{corda, 2, QStringLiteral("30")};
    TFrmLocais *f = Loja("Venda");
    EXPECT_EQ(vendas, QStringList{QStringLiteral("50")});
    EXPECT_FALSE(f->isVisible());
    // The 2 ropes sold go back on the shelf, 5 + 2 = 7, and the ledger row turns from 'C' to 'V'
    // instead of being deleted.
    EXPECT_NE(Estoque().find("Corda|7|30|"), std::string::npos) << Estoque();
    EXPECT_EQ(Db("SELECT ORIGEM FROM campanha.itens WHERE ID = " + world->s(corda)), "V");

    // Nothing left to sell: the server refuses, the form says so and closes.
    vendas.clear();
    // The pending sale still names the same row, now marked as sold, which is why this second
    // attempt is refused.
    f = Loja("Venda");
    EXPECT_TRUE(vendas.isEmpty());
    EXPECT_TRUE(Avisos().contains(QStringLiteral("A venda não foi feita: "))) << Avisos().toStdString();
    EXPECT_FALSE(f->isVisible());
}

// Pictures of the shop tab with its buy panel at 1366x768 in both themes, into
// TAVRO_CAPTURAS; the panel's controls stay inside the window.
TEST_F(TrocaLojaUiTest, DISABLED_Captura)
{
    const QString pasta = qEnvironmentVariable("TAVRO_CAPTURAS");
    if (pasta.isEmpty())
        GTEST_SKIP() << "TAVRO_CAPTURAS not set";
    Aparencia::DefinirAreaUtil(QRect(0, 0, 1366, 768));
    for (int tema : {Temas::Medieval, Temas::Outline}) {
        // Set before Loja so that the form is opened under the theme being pictured.
        Sessao().vTema = tema;
        TFrmLocais *f = Loja("FrmItens");
        f->resize(1366, 730);
        f->GridItens->setCurrentCell(1, 0);
        // Lets pending layout and paint events run before the window is grabbed and measured.
        QApplication::processEvents();
        EXPECT_TRUE(f->grab().save(pasta + QStringLiteral("/loja-comprar-tema%1.png").arg(tema)));
        for (QWidget *w : {static_cast<QWidget *>(f->EdtQTD), static_cast<QWidget *>(f->BtnComprar)}) {
            EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
            // A widget's own position is relative to its parent, so it is mapped to the form
            // before being compared with the form's rectangle.
            const QRect r(w->mapTo(f, QPoint(0, 0)), w->size());
            EXPECT_TRUE(f->rect().contains(r)) << w->objectName().toStdString();
        }
    }
    // Clears the fixed screen area for later tests; a failed EXPECT above does not stop the test,
    // so this is still reached.
    Aparencia::DefinirAreaUtil(QRect());
}
