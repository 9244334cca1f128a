// The campaign form's items page driven offscreen against a real tavro-server: the
// money summary, taking and giving back through the questions, sending, customising
// through a recording fake of the pricing form, deleting an item that grants an
// inherent bonus, repairs, the edit panel and the undo of a sale.

#include "FormServidor.h"
#include "World.h"
#include "Aparencia.h"
#include "Avisos.h"

#include "Campanha.h"
#include "Consulta.h"
#include "DocumentStore.h"
#include "FrmCampanha.h"
#include "FrmModulo.h"
#include "IniStore.h"
#include "Ligacoes.h"
#include "Mensagem.h"
#include "Sessao.h"
#include "Stores.h"
#include "TabItens.h"
#include "Vigia.h"
#include "TabelasRegras.h"
#include "Trace.h"
#include "Vizinhos.h"

#include <QJsonArray>
#include <QCheckBox>
#include <QCoreApplication>
#include <QTest>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QButtonGroup>
#include "PrintQt.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// Checks the campaign form's items page by writing ledger rows with SQL, pressing the page's
// handlers directly, and reading the result back from the server and from the notice dialogue. For
// each test SetUp empties the ledger, reseeds Aria's sheet and the rules rows, and builds a new
// form standing on the items page. A test then lists a character or the master's stock, picks a
// row by its ledger id and acts on it. Picking depends on what is listed at that moment, so the
// listing call has to come first. The world is shared by the tests, while the form and the
// collected texts belong to one test.
class TabItensTest : public test::WorldSuite<TabItensTest> {
public:
    static inline const std::string kSettings;

protected:
    void SetUp() override
    {
        // A fatal failure here leaves SetUp at once and the test body is skipped, but gtest still
        // runs TearDown. The form pointer starts null so that deleting it then does nothing.
        ASSERT_TRUE(pasta.isValid());
        test::MestreNoServidor(pasta, *world);
        Uteis::LimpaCachesRegras();
        Uteis::LimpaCacheLookup();
        Uteis::CreateStores();
        Uteis::Store(Uteis::Doc::Ficha).limpa();
        test::DocumentosNoServidor();
        // The rules rows the page reads.
        sqlite3 *db = nullptr;
        // A connection of the test's own to the rules database, closed again before the module is
        // recreated and the form is built.
        ASSERT_EQ(sqlite3_open(TFrmModulo::CaminhoBanco().toUtf8().constData(), &db), SQLITE_OK);
        char *erro = nullptr;
        // The exec call stops at the first statement that fails. Item 700 names 701 as its
        // SIMILAR, which is how the repair page comes to a base price of 150 instead of 2315. The
        // two xppo rows supply the 9000 and 13000 of the money summary.
        const int rc = sqlite3_exec(db, QStringLiteral(
            "CREATE TABLE IF NOT EXISTS item (ID INTEGER PRIMARY KEY, ITEM TEXT, CLASSIFICACAO TEXT, VALOR REAL, FLUTUA TEXT,"
            " CARGAS INTEGER, CONSUMO INTEGER, BENEFICIOS TEXT, IDENTIFICAR TEXT, SIMILAR TEXT);"
            "INSERT INTO item VALUES (700, 'Espada Longa +1', 'Arma', 2315, NULL, NULL, 0, '<BTP>1|', 'Espada brilhante', 'Espada Longa');"
            "INSERT INTO item VALUES (701, 'Espada Longa', 'Arma', 150, NULL, NULL, 0, NULL, NULL, 'Espada Longa');"
            "INSERT INTO item VALUES (702, 'Flecha', 'Munição', 0.05, NULL, NULL, 0, NULL, NULL, NULL);"
            "CREATE TABLE IF NOT EXISTS xppo (ID INTEGER PRIMARY KEY, NIVEL INTEGER, XP INTEGER, PO REAL, ID_SIS INTEGER);"
            "INSERT INTO xppo VALUES (5, 5, 10000, 9000, 1), (6, 6, 15000, 13000, 1);").toUtf8().constData(),
            nullptr, nullptr, &erro);
        // An EXPECT and not an ASSERT, so that a failure still reaches the two lines that free the
        // message and close the connection.
        EXPECT_EQ(rc, SQLITE_OK) << (erro ? erro : "");
        sqlite3_free(erro);
        sqlite3_close(db);
        Uteis::RecriaModulo();
        dialogo = test::NovoDialogo();
        // The handler captures this fixture, so TearDown has to install nullptr before the fixture
        // is destroyed.
        Shell::InstalarManipulador([this](const QString &m) { falhas << m; });
        // The openers are shared state outside the form. They are emptied here and again in
        // TearDown, because a test may install lambdas that hold references to its own local
        // variables.
        VizinhosCampanha() = TVizinhosCampanha{};
        // The tests count rows and expect exact totals, so rows left by an earlier test would
        // change their results.
        world->server.sql("DELETE FROM campanha.itens");
        // Each value seeded here is looked for later: NEP=5 selects the 9000 and 13000 of the
        // summary, the Cargas text is the summary's last line, and Int22 and Int22Nv must both
        // have changed once the tome is deleted.
        world->server.sql("UPDATE campanha.personagem SET FICHA = '[Niveis]\nNEP=5\nInt22=3\nInt22Nv=4\n"
                          "[Imprimir]\nCargas=Carga Leve: 10 kg\n' WHERE ID = " + p1());

        Sessao().vID_CMP = QString::fromStdString(c());
        form = new TFrmCampanha;
        FrmCampanha = form;
        form->resize(1366, 720);
        Sessao().FormReady = true;
        t = form->Itens;
        t->BtnItensClick();
    }
    void TearDown() override
    {
        // The form goes first, while the dialogue and the failure handler are still in place. The
        // global pointer is cleared next, as it would otherwise point at a deleted form.
        delete form;
        form = nullptr;
        FrmCampanha = nullptr;
        VizinhosCampanha() = TVizinhosCampanha{};
        Shell::InstalarManipulador(nullptr);
        test::DesfazFormServidor(dialogo);
    }

    static std::string c() { return world->s(world->cmp); }
    static std::string p1() { return world->s(world->per1); }
    static int64_t linha(const std::string &colunas, const std::string &valores)
    {
        // The values go into the SQL as written, so text needs its own quotes. A column left out
        // of the list is not set, which is how the tests get a NULL SOMA.
        return world->server.insert("INSERT INTO campanha.itens (" + colunas + ") VALUES (" + valores + ")");
    }
    static std::string q(const std::string &sql) { return world->server.scalar(sql); }
    // A row's columns joined by '|', each read on its own so numbers read as the records show them
    // (2315, 12,5) whatever the engine prints for a REAL inside SQL text; NULL reads "n".
    static std::string campos(const std::string &where, std::initializer_list<const char *> colunas)
    {
        std::string out;
        for (const std::string col : colunas) {
            std::string v = q("SELECT " + col + " FROM campanha.itens WHERE " + where);
            // An empty answer can mean NULL or an empty text, so a second query counts the NULLs
            // to tell them apart. If no row matches, the count is 0 and the column reads as empty,
            // not as "n".
            if (v.empty() && q("SELECT count(*) FROM campanha.itens WHERE " + where + " AND " + col + " IS NULL") != "0")
                v = "n";
            out += (out.empty() ? "" : "|") + v;
        }
        return out;
    }
    static std::string dinheiro(const std::string &per)
    {
        // 'E' rows add and 'S' rows subtract; any other SOMA, NULL included, gives a NULL that SUM
        // skips. With 500 in and 12.5 out the answer is "487.50", and with no rows COALESCE makes
        // it "0.00". The fixed two decimals let balances be compared as text.
        return q("SELECT printf('%.2f', COALESCE(SUM(CASE SOMA WHEN 'E' THEN VALOR WHEN 'S' THEN -VALOR END), 0))"
                 " FROM campanha.itens WHERE ID_PER = " + per);
    }
    // Shows a character's rows (all of them) and answers the grid row holding the ledger id.
    void VerPersonagem(const QString &nome)
    {
        // Set before the character is chosen, so that the listing also holds rows whose current
        // quantity is 0, such as an item already sold.
        t->RbTudo->setChecked(true);
        t->CmbItmPDJ->setCurrentText(nome);
        // On an editable combo box setCurrentText changes only the text, so the index is set as
        // well. A name that is not in the list gives -1, which means no character.
        t->CmbItmPDJ->setCurrentIndex(t->CmbItmPDJ->findText(nome));
    }
    void VerMestre() { t->RbMST->setChecked(true); }
    int Linha(int64_t id) const
    {
        // Row 0 holds the headings, so the search starts at 1. An id that is not listed marks the
        // test as failed and returns -1, but does not stop it.
        for (int r = 1; r < t->GridCustom->rowCount(); ++r)
            if (t->GridCustom->item(r, 0)->text() == QString::number(id))
                return r;
        ADD_FAILURE() << "row " << id << " not listed";
        return -1;
    }
    // The handler takes the column first and then the row. The row is looked up again on every
    // call, because each new listing can move it.
    void Clica(int64_t id) { t->GridCustomCellClick(3, Linha(id)); }
    QString Avisos() const { return test::Avisos(dialogo); }
    void LimpaAvisos()
    {
        // Throws the waiting notices away without answering them, so a question still on screen is
        // dropped and does not act. Tests that compare the whole text of Avisos() need this
        // between steps.
        dialogo->vFila.clear();
        dialogo->vExibindo = false;
        dialogo->hide();
    }
    // Answers "Sim" to the question on screen.
    void Sim() { dialogo->Btn01Click(); }

    // The folder is removed when the fixture is destroyed, which happens after TearDown has
    // deleted the form.
    QTemporaryDir pasta;
    TMensagem *dialogo = nullptr;
    TFrmCampanha *form = nullptr;
    TTabItens *t = nullptr;
    QStringList falhas;
};

}

TEST_F(TabItensTest, MasterViewAndTheMoneySummaryOfACharacter)
{
    // The master's view: the header, the four money rows, then his stock.
    ASSERT_EQ(t->GridCustom->rowCount(), 5);
    EXPECT_EQ(t->GridCustom->item(0, 3)->text(), QStringLiteral("Item"));
    EXPECT_EQ(t->GridCustom->item(1, 3)->text(), QStringLiteral("Ganhos e Expólios (Entrada)"));
    // Column 1 holds the item number, and the last of the four fixed money rows carries 11. There
    // is no stock row below it, since SetUp emptied the ledger: one heading and four money rows
    // make the 5.
    EXPECT_EQ(t->GridCustom->item(4, 1)->text(), QStringLiteral("11"));
    EXPECT_EQ(t->LbTop->text(), QStringLiteral("Itens do Mestre"));
    EXPECT_TRUE(t->LayPDJ->isVisibleTo(t));
    EXPECT_EQ(t->CmbItmPDJ->count(), 2);

    // A character with no rows.
    VerPersonagem(QStringLiteral("Bran"));
    EXPECT_EQ(t->LbTop->text(), QStringLiteral("Itens de Bran"));
    EXPECT_TRUE(t->MemPer->toPlainText().startsWith(QStringLiteral("Ganho do Mestre: 0,00 PO   Dinheiro Atual: 0,00 PO")));

    // One row for each way of counting: 100 coming in, 15.5 going out, and a free item worth 40
    // with no SOMA. The current money is 100 - 15.5 = 84,50, so the free item leaves it alone. The
    // master's gain of 120,00 fits the 100 plus half of the 40.
    linha("ID_PER, ID_CMP, ID_ITEM, ITEM, VALOR, ORIGEM, SOMA, ATUAL", p1() + ", " + c() + ", 1, 'Recursos', 100, 'D', 'E', 1");
    linha("ID_PER, ID_CMP, ID_ITEM, ITEM, VALOR, ORIGEM, SOMA, ATUAL", p1() + ", " + c() + ", 701, 'Espada', 15.5, 'C', 'S', 1");
    linha("ID_PER, ID_CMP, ID_ITEM, ITEM, VALOR, ORIGEM, ATUAL", p1() + ", " + c() + ", 702, 'Flecha, \"boa\"', 40, 'A', 1");
    // The open character's sheet is another one: the summary reads Aria's own.
    Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("G"), QStringLiteral("Niveis"), QStringLiteral("NEP"), QStringLiteral("1"));
    VerPersonagem(QStringLiteral("Aria"));
    EXPECT_EQ(t->MemPer->toPlainText(),
              QStringLiteral("Ganho do Mestre: 120,00 PO   Dinheiro Atual: 84,50 PO\n"
                             "PO ideal para seu NEP: 9000 PO Próximo Nível: 13000 PO\nCarga Leve: 10 kg"));
    // The heading and Aria's three rows; the fixed money rows belong to the master's view only.
    EXPECT_EQ(t->GridCustom->rowCount(), 4);
    EXPECT_EQ(t->GridCustom->item(3, 3)->text(), QStringLiteral("Flecha, \"boa\""));
    EXPECT_EQ(t->GridCustom->item(2, 2)->text(), QStringLiteral("15,50"));
    EXPECT_FALSE(t->LayPDJ->isVisibleTo(t));
    EXPECT_TRUE(t->LayPegAll->isEnabled());
    // The open sheet still says level 1, so the summary neither took its level from there nor
    // loaded Aria's sheet over it.
    EXPECT_EQ(Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("L"), QStringLiteral("Niveis"), QStringLiteral("NEP")),
              QStringLiteral("1"));
}

// A player buys on his copy while the master looks at his items: the tab looks again by
// itself and lists it, and a look with nothing new rebuilds nothing.
TEST_F(TabItensTest, APlayersPurchaseShowsWithoutReopening)
{
    form->show();
    // The form's own showing settles first.
    QTest::qWait(300);
    t->BtnItensClick();
    VerPersonagem(QStringLiteral("Aria"));
    ASSERT_TRUE(t->isVisible());
    ASSERT_EQ(t->LbTop->text(), QStringLiteral("Itens de Aria"));
    // The tab's own watcher, asked directly below so that the test does not depend on its
    // interval.
    TVigia *vigia = t->findChild<TVigia *>();
    ASSERT_TRUE(vigia);
    // This look takes in whatever is already there. Its answer does not matter; it only makes sure
    // that the next look has the purchase as its single news.
    vigia->Confere();
    const int antes = t->GridCustom->rowCount();
    linha("ID_PER, ID_CMP, ID_ITEM, ITEM, VALOR, ORIGEM, SOMA, ATUAL", p1() + ", " + c() + ", 701, 'Espada Comprada', 15, 'C', 'S', 1");
    EXPECT_TRUE(vigia->Confere());
    ASSERT_EQ(t->GridCustom->rowCount(), antes + 1);
    // The new row comes last, so its index equals the former row count.
    EXPECT_EQ(t->GridCustom->item(antes, 3)->text(), QStringLiteral("Espada Comprada"));
    EXPECT_FALSE(vigia->Confere());
    form->hide();
}

// Taking moves the row to ID_PER 0 and keeps the former owner in ID_PER_MST, which is what lets it
// be given back. The owner's money must stay the same in both directions, whether one item is
// moved or all of them.
TEST_F(TabItensTest, TakingAndGivingBackAnswerForTheRowAndCharacterAsked)
{
    linha("ID_PER, ID_CMP, ID_ITEM, ITEM, VALOR, ORIGEM, SOMA, ATUAL", p1() + ", " + c() + ", 1, 'Recursos', 500, 'D', 'E', 1");
    const int64_t espada = linha("ID_PER, ID_CMP, ID_ITEM, ITEM, VALOR, ORIGEM, SOMA, ATUAL, QTDE",
                                 p1() + ", " + c() + ", 701, 'Espada', 12.5, 'C', 'S', 1, 1");
    const std::string antes = dinheiro(p1());
    VerPersonagem(QStringLiteral("Aria"));
    Clica(espada);
    EXPECT_EQ(t->BtnPegar->text(), QStringLiteral("Pegar"));
    t->BtnPegarClick();
    EXPECT_EQ(Avisos(), QStringLiteral("Confirma pegar o item Espada do personagem Aria?"));
    // Whatever is chosen meanwhile, the answer acts on what was asked about.
    VerPersonagem(QStringLiteral("Bran"));
    // A false character id in the session as well: the answer may use neither the combo box nor
    // the session, only what was kept when the question was asked.
    Sessao().vID_PER = QStringLiteral("999");
    Sim();
    EXPECT_EQ(q("SELECT ID_PER || '/' || ID_PER_MST FROM campanha.itens WHERE ID = " + world->s(espada)), "0/" + p1());
    // The sword's 12.5 'S' row has left Aria, which alone would raise her balance from 487.50 to
    // 500.00. It stays at 487.50 only because something is entered in her name to balance it.
    EXPECT_EQ(dinheiro(p1()), antes);

    VerMestre();
    Clica(espada);
    EXPECT_EQ(t->BtnPegar->text(), QStringLiteral("Devolver"));
    EXPECT_TRUE(t->LayPegar->isEnabled());
    t->BtnPegarClick();
    EXPECT_EQ(q("SELECT ID_PER FROM campanha.itens WHERE ID = " + world->s(espada)), p1());
    // Giving the sword back must leave no balancing row behind, or its 12.5 would be charged
    // twice.
    EXPECT_EQ(q("SELECT count(*) FROM campanha.itens WHERE ID_ITEM = 14"), "0");
    EXPECT_EQ(dinheiro(p1()), antes);

    // Everything, and back.
    LimpaAvisos();
    VerPersonagem(QStringLiteral("Aria"));
    t->BtnPegAllClick();
    EXPECT_EQ(Avisos(), QStringLiteral("Confirma pegar Todos os Itens do Personagem Aria?"));
    VerPersonagem(QStringLiteral("Bran"));
    Sim();
    // Taking everything leaves nothing at all under her id, balancing rows included, unlike the
    // taking of a single item.
    EXPECT_EQ(q("SELECT count(*) FROM campanha.itens WHERE ID_PER = " + p1()), "0");
    VerPersonagem(QStringLiteral("Aria"));
    EXPECT_TRUE(t->LayDevolv->isEnabled());
    t->BtnDevolverClick();
    EXPECT_EQ(Avisos(), QStringLiteral("Confirma devolver Todos os Itens do Personagem Aria?"));
    VerMestre();
    Sim();
    EXPECT_EQ(dinheiro(p1()), antes);
    // Once the items are back, no row may still name a former owner, or it would look like one
    // that is waiting to be returned.
    EXPECT_EQ(q("SELECT count(*) FROM campanha.itens WHERE ID_PER_MST IS NOT NULL"), "0");

    // Without a character the "all" buttons ask for one.
    LimpaAvisos();
    // Index -1 is Qt's "nothing chosen", the state in which the button has no character to ask
    // about.
    t->CmbItmPDJ->setCurrentIndex(-1);
    t->BtnPegAllClick();
    EXPECT_EQ(Avisos(), QStringLiteral("Defina o Personagem!"));
}

TEST_F(TabItensTest, SendingItemsAndMoneyWritesTheRowAsTyped)
{
    // A row in the master's stock that was taken from Aria. Sending it to Bran must clear
    // ID_PER_MST, so that it can no longer be returned to her.
    const int64_t anel = linha("ID_PER, ID_PER_MST, ID_CMP, ID_ITEM, ITEM, VALOR, ORIGEM, ATUAL, QTDE",
                               "0, " + p1() + ", " + c() + ", 700, 'Espada Longa +1', 10, 'C', 1, 1");
    t->BtnItensClick();
    Clica(anel);
    EXPECT_EQ(t->EdtItmIdent->text(), QStringLiteral("Espada brilhante"));
    // Free, not identified: the player sees the description, with its comma and quote.
    t->RbGratis->setChecked(true);
    EXPECT_TRUE(t->LayIdent->isVisibleTo(t));
    t->RbNIF->setChecked(true);
    t->EdtItmIdent->setText(QStringLiteral("Lâmina, 'rúnica'"));
    t->CmbPct->setCurrentText(QStringLiteral("50"));
    t->CmbPDJItm->setCurrentText(QStringLiteral("Bran"));
    t->EdtITMQDT->setText(QStringLiteral("2,5"));
    t->BtnEnviaITMClick();
    // The typed description becomes ITEM and the real name moves to IDENTIFICAR. VALOR is 50
    // percent of 10, that is 5. The typed 2,5 is not stored: the row remains 1 of 1.
    EXPECT_EQ(campos("ID = " + world->s(anel), {"ID_PER", "ID_PER_MST", "ORIGEM", "SOMA", "PERCENTUAL", "ITEM",
                                                  "IDENTIFICAR", "QTDE", "ATUAL", "VALOR"}),
              world->s(world->per2) + "|n|I|n|100|Lâmina, 'rúnica'|Espada Longa +1|1|1|5");
    EXPECT_TRUE(Avisos().contains(QStringLiteral("Item Enviado para o Jogador: Bran")));

    // The fixed money rows carry id 0: deleting, taking or editing one writes and asks nothing.
    LimpaAvisos();
    t->GridCustomCellClick(3, 2);
    t->BtnItmDelClick();
    t->BtnPegarClick();
    t->BtnEdtITMClick();
    EXPECT_EQ(Avisos(), QString());
    EXPECT_FALSE(t->PEdita->isVisibleTo(t));
    EXPECT_FALSE(t->LayPegar->isEnabled());

    // Money rows: "12,5" in and out.
    for (int linhaGrade : {1, 3}) {
        LimpaAvisos();
        t->GridCustomCellClick(3, linhaGrade);
        EXPECT_EQ(t->EdtITMQDT->placeholderText(), QStringLiteral("VALOR"));
        t->EdtITMQDT->setText(QStringLiteral("12,5"));
        t->CmbPDJItm->setCurrentText(QStringLiteral("Aria"));
        t->BtnEnviaITMClick();
    }
    // Grid row 1 writes item 2 as money in and grid row 3 writes item 3 as money out, both with
    // source D. The point in 12.5 comes from SQLite joining the number into text; the comma form
    // was only what was typed.
    EXPECT_EQ(q("SELECT group_concat(ID_ITEM || SOMA || VALOR || ORIGEM, ';') FROM campanha.itens WHERE ID_PER = " + p1()),
              "2E12.5D;3S12.5D");
    // A value that is no number is refused and nothing is written.
    LimpaAvisos();
    t->GridCustomCellClick(3, 1);
    t->EdtITMQDT->setText(QStringLiteral("doze"));
    t->BtnEnviaITMClick();
    EXPECT_EQ(Avisos(), QStringLiteral("Digite um valor numérico em PO."));
    EXPECT_EQ(q("SELECT count(*) FROM campanha.itens WHERE ID_PER = " + p1()), "2");
}

TEST_F(TabItensTest, AddingAndCustomisingThroughTheOpeners)
{
    // Without the rules browser and the pricing form (a tab built alone) the buttons open nothing.
    t->BtnNewCstClick();
    EXPECT_TRUE(Avisos().isEmpty()) << Avisos().toStdString();
    // The absent opener is recorded in the error buffer, and the user sees no notice.
    EXPECT_TRUE(Uteis::ErrorBuffer().contains(QStringLiteral("Ligação ausente: A escolha de itens no navegador de regras")));
    LimpaAvisos();

    QStringList chamadas;
    bool customizar = false;
    // Stands in for the rules browser: it leaves the pick in the session's item and calls back at
    // once. The flag is captured by reference, so changing it later turns the next pick into one
    // to be customised.
    VizinhosCampanha().EscolherItem = [&](std::function<void(bool)> escolhido) {
        chamadas << QStringLiteral("escolher:") + Sessao().vItem.vModoItem;
        Sessao().vItem.vCstIdItem = QStringLiteral("700");
        Sessao().vItem.vCstItem = QStringLiteral("Espada Longa +1");
        Sessao().vItem.vCstValor = 2315;
        escolhido(customizar);
    };
    // Notes the mode and the name before overwriting them, so the record shows what the page
    // handed over and not what the fake answers. The item must be filled in and confirmed before
    // the callback, which is where the page goes on.
    VizinhosCampanha().Customizar = [&](std::function<void()> confirmado) {
        chamadas << QStringLiteral("customizar:") + Sessao().vItem.vModoItem + QStringLiteral(":") + Sessao().vItem.vCstItem;
        Sessao().vItem.vCstItem = QStringLiteral("Flecha +1, \"certeira\"");
        Sessao().vItem.vCstValor = 47;
        Sessao().vItem.vCstCodigo = QStringLiteral("<CST>1|");
        Sessao().vItem.vCstConfirmado = true;
        confirmado();
    };

    // A plain pick goes to the listed character, charged at the rules price.
    VerPersonagem(QStringLiteral("Aria"));
    t->BtnNewCstClick();
    // The fake picker sets no CUSTOM code, so the <BTP>1| here comes from the benefits of item 700
    // in the rules table.
    EXPECT_EQ(campos("ID_PER = " + p1(), {"ITEM", "VALOR", "ORIGEM", "SOMA", "CUSTOM"}), "Espada Longa +1|2315|C|S|<BTP>1|");
    // A "*" pick waits for the timer, then the pricing form; the new item enters the stock as bought.
    customizar = true;
    Sessao().FormReady = true;
    t->BtnNewCstClick();
    EXPECT_TRUE(t->TCustom->isActive());
    // The handler is called directly instead of waiting for the timer, whose being active was
    // checked just before.
    t->TCustomTimer();
    EXPECT_EQ(campos("ID_PER = 0", {"ITEM", "ORIGEM", "QTDE", "CUSTOM"}), "Flecha +1, \"certeira\"|C|1|<CST>1|");

    // Customising a stack of 20 arrows keeps 20; given free, it charges nothing (and says so).
    const int64_t flechas = linha("ID_PER, ID_CMP, ID_ITEM, ITEM, VALOR, ORIGEM, QTDE, ATUAL, CLASSIFICACAO, CONSUMO",
                                  world->s(world->per2) + ", " + c() + ", 702, 'Flecha', 1, 'A', 20, 20, 'Munição', 3");
    Sessao().FormReady = true;
    VerPersonagem(QStringLiteral("Bran"));
    Clica(flechas);
    EXPECT_TRUE(t->LayCst->isEnabled());
    LimpaAvisos();
    t->BtnCstClick();
    EXPECT_TRUE(Avisos().startsWith(QStringLiteral("## ATENÇÃO ##")));
    EXPECT_EQ(chamadas.last(), QStringLiteral("customizar:Edit:Flecha"));
    // Name and price come from the pricing form; both quantities, the source and the consumption
    // stay those of the old row. Bran still has just one row afterwards, so the stack was changed
    // in place and no charge was entered.
    EXPECT_EQ(campos("ID = " + world->s(flechas), {"ITEM", "QTDE", "ATUAL", "ORIGEM", "VALOR", "CONSUMO"}),
              "Flecha +1, \"certeira\"|20|20|A|47|3");
    EXPECT_EQ(q("SELECT count(*) FROM campanha.itens WHERE ID_PER = " + world->s(world->per2)), "1");
    EXPECT_EQ(chamadas.first(), QStringLiteral("escolher:Insert"));
}

TEST_F(TabItensTest, DeletingAnInherentBonusItemResetsThatCharactersSheetOnly)
{
    const int64_t tomo = linha("ID_PER, ID_CMP, ID_ITEM, ITEM, VALOR, ORIGEM, ATUAL, CUSTOM",
                               p1() + ", " + c() + ", 900, 'Tomo', 10, 'A', 1, '<BTP>22|<INT>2'");
    // The open sheet gets a different Int22, 7, so that a reset applied to the wrong sheet would
    // show.
    Uteis::Store(Uteis::Doc::Ficha).doc.setText(QStringLiteral("[Niveis]\nInt22=7\n"));
    VerPersonagem(QStringLiteral("Aria"));
    Clica(tomo);
    t->BtnItmDelClick();
    EXPECT_EQ(Avisos(), QStringLiteral("Confirma Excluir o Item Tomo Permanentemente?"));
    VerMestre();
    Sim();
    EXPECT_EQ(q("SELECT count(*) FROM campanha.itens WHERE ID = " + world->s(tomo)), "0");
    const std::string ficha = q("SELECT FICHA FROM campanha.personagem WHERE ID = " + p1());
    // The key must still be there but no longer hold 3, and Int22Nv goes from 4 to 99. Looking for
    // "Int22=" with the equals sign keeps Int22Nv from matching.
    EXPECT_NE(ficha.find("Int22="), std::string::npos) << ficha;
    EXPECT_EQ(ficha.find("Int22=3"), std::string::npos) << ficha;
    EXPECT_NE(ficha.find("Int22Nv=99"), std::string::npos) << ficha;
    EXPECT_EQ(Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("L"), QStringLiteral("Niveis"), QStringLiteral("Int22")),
              QStringLiteral("7"));
}

TEST_F(TabItensTest, RepairButtonPageAndCharge)
{
    // PV counts the damage taken, not the points left: 15 reads as 15/30, 30 is the heavier
    // damage, and a repair brings it to 0.
    const int64_t espada = linha("ID_PER, ID_CMP, ID_ITEM, ITEM, VALOR, ORIGEM, ATUAL, PV, QUEBRAR, CLASSIFICACAO",
                                 p1() + ", " + c() + ", 700, 'Espada Longa +1', 2315, 'A', 1, '15', 'Aço|5|', 'Arma'");
    VerPersonagem(QStringLiteral("Aria"));
    Clica(espada);
    EXPECT_FALSE(t->LayConserta->isVisibleTo(t));   // the house rule is off
    // The rule is looked at when a row is clicked, so the same row is clicked again for the button
    // to appear.
    Campanha().vItensQuebram = true;
    Clica(espada);
    EXPECT_TRUE(t->LayConserta->isVisibleTo(t));
    EXPECT_EQ(t->BtnConsertar->text(), QStringLiteral("Reparar (15/30 PVs | 50,00%)"));
    EXPECT_EQ(t->Glifo, 6);
    // The glyph is drawn on the button, and a heavier damage draws another.
    ASSERT_FALSE(t->BtnConsertar->icon().isNull());
    const QImage leve = t->BtnConsertar->icon().pixmap(24, 24).toImage();
    // The damage is changed on the server behind the form's back, and a click without a new
    // listing must already show it.
    world->server.sql("UPDATE campanha.itens SET PV = '30' WHERE ID = " + std::to_string(espada));
    Clica(espada);
    EXPECT_EQ(t->Glifo, 9);
    ASSERT_FALSE(t->BtnConsertar->icon().isNull());
    EXPECT_NE(t->BtnConsertar->icon().pixmap(24, 24).toImage(), leve);
    world->server.sql("UPDATE campanha.itens SET PV = '15' WHERE ID = " + std::to_string(espada));
    Clica(espada);
    t->BtnConsertarClick();
    EXPECT_EQ(form->TabControl1->currentWidget(), t->TabConserta);
    EXPECT_EQ(t->LayNmItem->text(), QStringLiteral("Item Base Espada Longa (150 PO)"));
    // A full repair costs 30,00, a fifth of the base item's 150. Half of the points are lost, so
    // the proposed cost is half of that, 15,00.
    EXPECT_EQ(t->LbVal->text(), QStringLiteral(" de 30,00 PO"));
    EXPECT_EQ(t->EdtRpCst->text(), QStringLiteral("15,00"));
    EXPECT_EQ(t->LbRepSav->text(), QStringLiteral("Reparar sem Custo"));
    t->MetMag->button(1)->setChecked(true);
    EXPECT_EQ(t->LbRepSav->text(), QStringLiteral("Reparar e cobrar"));
    const std::string antes = dinheiro(p1());
    t->BtnRepSalvClick();
    EXPECT_EQ(form->TabControl1->currentWidget(), t);
    EXPECT_EQ(q("SELECT PV FROM campanha.itens WHERE ID = " + world->s(espada)), "0");
    // Aria starts at 0.00, because the sword has no SOMA, and ends at -5.00. This method therefore
    // charges 5, a third of the proposed 15,00.
    EXPECT_DOUBLE_EQ(std::stod(antes) - std::stod(dinheiro(p1())), 5);

    // A typed cost that is no number writes nothing.
    world->server.sql("UPDATE campanha.itens SET PV = '15' WHERE ID = " + world->s(espada));
    Clica(espada);
    t->BtnConsertarClick();
    t->MetMag->button(7)->setChecked(true);
    t->EdtRpCst->setText(QStringLiteral("quinze"));
    t->BtnRepSalvClick();
    EXPECT_EQ(q("SELECT PV FROM campanha.itens WHERE ID = " + world->s(espada)), "15");
    // The refused repair keeps its page open, so the cost can be corrected.
    EXPECT_EQ(form->TabControl1->currentWidget(), t->TabConserta);
}

TEST_F(TabItensTest, EditPanelRefusesNonNumbersAndKeepsTheNameAsTyped)
{
    const int64_t espada = linha("ID_PER, ID_CMP, ID_ITEM, ITEM, VALOR, ORIGEM, QTDE, ATUAL, CONSUMO, CARGAS",
                                 "0, " + c() + ", 701, 'Espada', 15, 'C', 1, 1, 5, '50'");
    t->BtnItensClick();
    Clica(espada);
    t->BtnEdtITMClick();
    EXPECT_TRUE(t->PEdita->isVisibleTo(t));
    EXPECT_EQ(t->EdtValor->text(), QStringLiteral("15,00"));
    EXPECT_TRUE(t->LayCargas->isVisibleTo(t));
    t->EdtItem->setText(QStringLiteral("Espada, \"a velha\""));
    // One box at a time is spoiled and then restored, so each refusal is due to that box alone.
    // The new name is already typed, and finding the old one on the server shows that nothing of
    // the form was saved.
    for (QLineEdit *e : {t->EdtValor, t->EdtQTD, t->EdtAtual}) {
        const QString antes = e->text();
        e->setText(QStringLiteral("muitas"));
        LimpaAvisos();
        t->BtnSalvItmClick();
        EXPECT_EQ(Avisos(), QStringLiteral("Valor, QTD Compra e QTD Atual devem ser números."));
        EXPECT_EQ(q("SELECT ITEM FROM campanha.itens WHERE ID = " + world->s(espada)), "Espada");
        e->setText(antes);
    }
    t->EdtValor->setText(QStringLiteral("12,5"));
    // A current quantity of 0 is a number and must be accepted, unlike the words tried above.
    t->EdtAtual->setText(QStringLiteral("0"));
    t->ChkFlutua->setChecked(true);
    t->BtnSalvItmClick();
    EXPECT_FALSE(t->PEdita->isVisibleTo(t));
    EXPECT_EQ(campos("ID = " + world->s(espada), {"ITEM", "VALOR", "QTDE", "ATUAL", "FLUTUA", "CARGAS"}),
              "Espada, \"a velha\"|12,5|1|0|1|50");
}

TEST_F(TabItensTest, UndoingASaleFromTheList)
{
    const std::string col = "ID_PER, ID_CMP, ID_ITEM, ITEM, QTDE, ATUAL, VALOR, ORIGEM, SOMA";
    // A sale is two rows: the item itself with ATUAL 0 and source V, and an 'E' row with the money
    // received. The helmet has only the money row, so its undo finds no item to restore.
    const int64_t vendido = linha(col, p1() + ", " + c() + ", 701, 'Espada', 1, 0, 15, 'V', NULL");
    const int64_t venda = linha(col, p1() + ", " + c() + ", 701, 'Espada', 1, 1, 7.5, 'V', 'E'");
    const int64_t orfa = linha(col, p1() + ", " + c() + ", 702, 'Elmo', 1, 1, 3, 'V', 'E'");
    VerPersonagem(QStringLiteral("Aria"));
    Clica(orfa);
    EXPECT_TRUE(t->LayDesfaz->isEnabled());
    t->BtnDesfazClick();
    EXPECT_EQ(Avisos(), QStringLiteral("Não foi possivel localizar o Item original"));
    LimpaAvisos();
    Clica(venda);
    t->BtnDesfazClick();
    EXPECT_EQ(Avisos(), QStringLiteral("Venda Desfeita"));
    // Undoing gives the item its quantity back and turns its source from V to C; the money row is
    // then deleted, which takes the 7.5 back out of the balance.
    EXPECT_EQ(campos("ID = " + world->s(vendido), {"ATUAL", "ORIGEM"}), "1|C");
    EXPECT_EQ(q("SELECT count(*) FROM campanha.itens WHERE ID = " + world->s(venda)), "0");
    // Only all rows of a character show the undo.
    t->RbAtuais->setChecked(true);
    // The helmet's row is still listed here: its failed undo deleted nothing, and its current
    // quantity is 1.
    Clica(orfa);
    EXPECT_FALSE(t->LayDesfaz->isEnabled());
}

// Pictures of the items page and the repair page in both themes, for a person to look
// at: written only when TAVRO_CAPTURAS names a folder.
TEST_F(TabItensTest, DISABLED_Capturas)
{
    // Hides the fixture's temporary folder of the same name, so the pictures outlive the test. The
    // DISABLED_ prefix means that gtest must also be told to run disabled tests.
    const QString pasta = qEnvironmentVariable("TAVRO_CAPTURAS");
    if (pasta.isEmpty())
        GTEST_SKIP() << "TAVRO_CAPTURAS not set";
    const int64_t espada = linha("ID_PER, ID_CMP, ID_ITEM, ITEM, VALOR, ORIGEM, ATUAL, PV, QUEBRAR, CLASSIFICACAO",
                                 p1() + ", " + c() + ", 700, 'Espada Longa +1', 2315, 'A', 1, '15', 'Aço|5|', 'Arma'");
    linha("ID_PER, ID_CMP, ID_ITEM, ITEM, VALOR, ORIGEM, SOMA, ATUAL", p1() + ", " + c() + ", 1, 'Recursos', 100, 'D', 'E', 1");
    Campanha().vItensQuebram = true;
    form->show();
    QTest::qWait(600);   // the form's own start-up timers run first
    for (int tema : {0, 1}) {
        Sessao().vTema = tema;
        Aparencia::Tema(form);
        // On the second pass Aria is still chosen, and a combo box does not signal an unchanged
        // index. Going through Bran makes choosing her a real change.
        VerPersonagem(QStringLiteral("Bran"));
        VerPersonagem(QStringLiteral("Aria"));
        Clica(espada);
        LimpaAvisos();
        QCoreApplication::processEvents();
        EXPECT_TRUE(form->grab().save(pasta + QStringLiteral("/itens-tema%1.png").arg(tema)));
        t->BtnConsertarClick();
        QCoreApplication::processEvents();
        EXPECT_TRUE(form->grab().save(pasta + QStringLiteral("/conserto-tema%1.png").arg(tema)));
        // Back to the items page, so that the next theme's first picture does not show the repair
        // page.
        form->TabControl1->setCurrentWidget(t);
    }
}
