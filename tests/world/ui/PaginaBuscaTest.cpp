// The places search against a real server: a player's buying and selling visits (the
// campaign's and shared shops of the current city, minus the hidden ones), the master's
// hide switch, the filter as typed and by a stock word, the travelling party in sale mode,
// the description pages and their return, the party's current city from the search, and
// the reminder of missing shops, which only the master gets.

#include "Avisos.h"
#include "BancoMemoria.h"
#include "JogoServidor.h"
#include "World.h"

#include "Aparencia.h"
#include "Campanha.h"
#include "Consulta.h"
#include "FrmLocais.h"
#include "Mensagem.h"
#include "PaginaBusca.h"
#include "PaginaCidade.h"
#include "PaginaComercio.h"
#include "PaginaLeitura.h"
#include "Sessao.h"
#include "Stores.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Rebuilds one small world of towns and shops in the database before each test, then drives the
// places form through its own slots and reads the outcome from the grid, the message dialog and
// the tables. The usual path is Abre() to log in and start the form, a search mode set in Estado()
// followed by Localiza(), Seleciona() to pick a row, and a button's slot. The session, the
// campaign and the dialog pointer are global, so SetUp() fills them and TearDown() takes the form
// down before the dialog. Messages pile up in the dialog, so tests call LimpaAvisos() before a
// step whose messages must stand alone.
class PaginaBuscaTest : public test::WorldSuite<PaginaBuscaTest> {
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
        Uteis::ErrorBuffer().clear();
        Uteis::RecriaModulo();
        test::DocumentosNoServidor();
        dialogo = new TMensagem;
        dialogo->SetTela(QSize(1366, 768));
        Mensagem = dialogo;
        Uteis::LimpaCacheLookup();
        // Rows left by an earlier test would change the lists, which are compared whole, so the
        // hidden shops and the places are emptied before the fixed set goes in.
        w.server.sql("DELETE FROM campanha.comercios_ocultos");
        w.server.sql("DELETE FROM campanha.local");
        w.server.sql("UPDATE campanha.campanha SET CONFIGS = '[Config]\nMapa=0\n', MESTRE = ''");
        mundo = w.server.insert("INSERT INTO campanha.local (ID_CMP, ID_USU, TIPO, NOME, COMUM) VALUES (" + w.s(w.cmp) +
                                ", " + w.s(w.mestre) + ", 'Mundo', 'Oerth', 1)");
        // The cities come before the shops because each shop stores the id of its city. The cities
        // themselves get 0 there and are tied to the world by ID_MUN afterwards.
        cidade = Local("Cidade", "Vau", w.cmp, 1, "[Geral]\nNome=Vau\nTipo=Vila Pequena\n", 0);
        w.server.sql("UPDATE campanha.local SET ID_MUN = " + w.s(mundo) + " WHERE ID = " + w.s(cidade));
        outra = Local("Cidade", "Longe", w.cmp, 1, "", 0);
        w.server.sql("UPDATE campanha.local SET ID_MUN = " + w.s(mundo) + ", LONGITUDE = 45, LATITUDE = 12 WHERE ID = " +
                     w.s(outra));
        // The word "Seda" stands only in this shop's stock, not in any name, so a search that
        // finds the shop by it must have read the stock.
        emporio = Local("Empório", "Empório do Rio", w.cmp, 0, "[Itens]\nQTDE=1\n1=Corda de Seda|1|5|", cidade);
        // Belongs to the other campaign but is shared (COMUM 1), so it shows in this campaign's
        // lists. The tavern below differs in being unshared and must stay out.
        armoaria = Local("Armoaria (Mundanos)", "Forja 50%", w.otherCmp, 1, "", cidade);
        Local("Taverna", "Caneca Alheia", w.otherCmp, 0, "", cidade);
        joalheria = Local("Joalheria", "Brilho d'Ouro", w.cmp, 0, "", cidade);
        // A near twin of "Forja 50%": were the percent sign taken as a wildcard, the filter "50%"
        // would bring this shop too.
        Local("Mercearia", "Forja 500", w.cmp, 0, "", cidade);
        w.server.sql("UPDATE campanha.campanha SET ID_MUN = " + w.s(mundo) + ", ID_CIT = " + w.s(cidade) +
                     " WHERE ID = " + w.s(w.cmp));
    }
    void TearDown() override
    {
        // The form goes first, while the dialog still exists, and the global pointer is cleared
        // before the dialog it points to is deleted.
        LocaisUi::Destruir();
        Uteis::SetDocumentStore(nullptr);
        Mensagem = nullptr;
        delete dialogo;
        test::DesfazModulo();
        // The item for sale lives in the global session. Left set, its class would narrow the list
        // of the next test that opens in sale mode.
        Sessao().vItem = TItemEntregue{};
    }

    // Doubles each single quote for use inside an SQL literal: "Brilho d'Ouro" has its quote at 8,
    // becomes "Brilho d''Ouro", and the search goes on from 10. Stepping by 2 passes the pair just
    // made; a smaller step would find the second quote again and never end.
    static std::string Aspas(std::string t)
    {
        for (size_t i = t.find('\''); i != std::string::npos; i = t.find('\'', i + 2))
            t.insert(i, 1, '\'');
        return t;
    }
    // Inserts a place and returns its id. The owner follows the campaign: the master for this one,
    // the outsider for any other. The config always begins with a [Geral] section holding the
    // type, and `config` is added after it. Only the name has its quotes doubled, so `tipo` and
    // `config` must hold none.
    static int64_t Local(const char *tipo, const char *nome, int64_t cmp, int comum, const char *config, int64_t cit)
    {
        test::World &w = *world;
        return w.server.insert("INSERT INTO campanha.local (ID_CMP, ID_USU, ID_CIT, TIPO, NOME, COMUM, CONFIG) VALUES (" +
                               w.s(cmp) + ", " + w.s(cmp == w.cmp ? w.mestre : w.outsider) + ", " + w.s(cit) + ", '" +
                               tipo + "', '" + Aspas(nome) + "', " + std::to_string(comum) + ", '[Geral]\nTipo=" + tipo +
                               "\n" + config + "')");
    }
    // The places form of `chamador` for the master or a player, after its staged start.
    TFrmLocais *Abre(const char *chamador, bool mestre)
    {
        // The user, campaign and role must be in the session before the settings are read and the
        // form opens, since the form's start already searches and decides what to show from them.
        test::World &w = *world;
        Sessao().vToken = QString::fromStdString(mestre ? w.tMestre : w.tJog1);
        Sessao().vID_USU = QString::number(mestre ? w.mestre : w.jog1);
        Sessao().vID_CMP = QString::number(w.cmp);
        Sessao().vMestre = mestre;
        Uteis::LerConf();
        // The caller's name picks the start: "Venda" opens in sale mode and "FrmItens" straight on
        // the shop list, while from "FrmCampanha" the tests start each search themselves.
        Sessao().CallingFormName = QString::fromLatin1(chamador);
        Sessao().FormReady = false;
        TFrmLocais *f = LocaisUi::Abrir();
        // The two timer slots are called by hand, so the start has finished when Abre() returns
        // and no test has to wait for it. FormReady stays false until both are done.
        f->TShowTimer();
        f->TResizeTimer();
        Sessao().FormReady = true;
        return f;
    }
    // The master's shop search, as the shops button starts it.
    static void BuscaComercios(TFrmLocais *f)
    {
        // The mode is set before the search because the buttons pressed later read it from the
        // same state to know what kind of place was picked.
        f->Estado().tipoBusca = QStringLiteral("GetLoc");
        f->PaginaBusca->Localiza(f->Estado(), QStringLiteral("Comércio"));
    }
    // The names in grid order, from column 1. Row 0 holds no result, so a grid with that row alone
    // gives an empty list.
    static QStringList Nomes(TFrmLocais *f)
    {
        QStringList r;
        for (int l = 1; l < f->GridLoc->rowCount(); ++l)
            r << f->GridLoc->item(l, 1)->text();
        return r;
    }
    // Makes the named row current: index 0 in Nomes() is grid row 1. A name not listed gives -1 +
    // 1 = 0, the row above the results, so the name has to be in the list already.
    static void Seleciona(TFrmLocais *f, const QString &nome)
    {
        f->GridLoc->setCurrentCell(int(Nomes(f).indexOf(nome)) + 1, 1);
    }
    static std::string Db(const std::string &sql) { return world->server.scalar(sql); }
    QString Avisos() const { return test::Avisos(dialogo); }
    // The missing-shops questions raised so far, each as "type to create: missing list".
    QStringList Lembretes() const
    {
        const QString inicio = QStringLiteral("comércios a seguir: ");
        const auto lembrete = [&inicio](const QString &tag, const QString &texto) {
            return tag + QStringLiteral(": ") + texto.section(inicio, 1).section(QLatin1Char('\r'), 0, 0);
        };
        QStringList l;
        // The current text counts only while a message is showing; after LimpaAvisos() the dialog
        // may still hold the old one.
        if (dialogo->vExibindo && dialogo->vNumPergunta == TPaginaComercio::kPerguntaCriar)
            l << lembrete(dialogo->TagString, dialogo->TextoAtual());
        for (const auto &e : dialogo->vFila)
            if (e.numero == TPaginaComercio::kPerguntaCriar)
                l << lembrete(e.tagString, e.texto);
        return l;
    }
    // Both the queue and the showing flag are reset, or the message on screen would still be
    // counted by Lembretes().
    void LimpaAvisos()
    {
        dialogo->vFila.clear();
        dialogo->vExibindo = false;
    }

    QTemporaryDir pasta;
    // Owned by the fixture: created in SetUp(), lent to the program through the global Mensagem,
    // deleted in TearDown().
    TMensagem *dialogo = nullptr;
    int64_t mundo = 0, cidade = 0, outra = 0, emporio = 0, armoaria = 0, joalheria = 0;
};

}

TEST_F(PaginaBuscaTest, APlayersVisitListsTheCampaignsAndSharedShopsMinusTheHiddenOnes)
{
    test::World &w = *world;
    // Hidden before the player's form opens, because that form searches during its start.
    w.as(w.tMestre)->ok("OcultarComercios", {w.s(w.cmp), w.s(joalheria)});
    TFrmLocais *f = Abre("FrmItens", false);
    EXPECT_EQ(f->Pagina(), "TabLoc");
    EXPECT_EQ(Nomes(f), (QStringList{"Empório do Rio", "Forja 50%", "Forja 500"})) << Avisos().toStdString();
    EXPECT_TRUE(f->PaginaBusca->LayProibe->isHidden());
    EXPECT_EQ(f->PaginaBusca->LbEscolher->text(), "Abrir");

    // Selling a weapon: the armouries only, the hidden jeweller never.
    Sessao().vItem.vCstClassif = QStringLiteral("Arma");
    // The item is placed in the session before the form opens in sale mode, as the first search
    // already filters by its class.
    Sessao().vItem.vCstValor = 100;
    f = Abre("Venda", false);
    EXPECT_EQ(Nomes(f), QStringList{"Forja 50%"});
    EXPECT_EQ(f->PaginaBusca->LbLoc->text(), "Local de Venda");
    EXPECT_EQ(f->PaginaBusca->LbEscolher->text(), "Vender");
    Sessao().vItem.vCstClassif = QStringLiteral("Joia");
    // Only the session's item has changed, so the button must search again by the new class. The
    // one jeweller in town is hidden, which leaves the list empty rather than still showing the
    // armoury.
    f->PaginaBusca->BtnLocClick();
    EXPECT_EQ(Nomes(f), QStringList{});

    // The master's list shows the hidden shop, with the switch on for it.
    f = Abre("FrmCampanha", true);
    BuscaComercios(f);
    EXPECT_TRUE(Nomes(f).contains("Brilho d'Ouro"));
    EXPECT_FALSE(Nomes(f).contains("Caneca Alheia")) << "another campaign's unshared shop";
    EXPECT_FALSE(f->PaginaBusca->LayProibe->isHidden());
    Seleciona(f, "Brilho d'Ouro");
    // Picking a row sets the switch from the shop's hidden state, so the master sees the present
    // state before changing it.
    EXPECT_TRUE(f->PaginaBusca->ChkVerCom->isChecked());
}

TEST_F(PaginaBuscaTest, TheMastersSwitchHidesAShopAndThePlayersNextSearchLeavesItOut)
{
    test::World &w = *world;
    TFrmLocais *f = Abre("FrmCampanha", true);
    BuscaComercios(f);
    for (const QString &nome : {QStringLiteral("Forja 500"), QStringLiteral("Empório do Rio")}) {
        Seleciona(f, nome);
        f->PaginaBusca->ChkVerCom->setChecked(true);
        // Checking the box only starts the timer. The write comes later from the event loop, and
        // the label's text is taken as the sign that it is done.
        EXPECT_TRUE(f->TComercios->isActive());
        // The form's timer runs the change.
        EXPECT_TRUE(QTest::qWaitFor([f] { return !f->PaginaBusca->LbProibe->text().isEmpty(); }, 5000));
        EXPECT_EQ(f->PaginaBusca->LbProibe->text(), "Oculto dos jogadores.");
    }
    const int64_t forja500 = std::stoll(Db("SELECT ID FROM campanha.local WHERE NOME = 'Forja 500'"));
    // The expected list runs from the lower id to the higher, whatever the order of the clicks:
    // Forja 500 is hidden first though it was inserted after the emporium.
    const std::string lista = std::to_string(std::min(emporio, forja500)) + "," + std::to_string(std::max(emporio, forja500));
    EXPECT_NE(Db("SELECT CONFIGS FROM campanha.campanha WHERE ID = " + w.s(w.cmp)).find("Proibidos=" + lista),
              std::string::npos);
    // The hidden shops are kept twice, as a list in the campaign's settings and as one row per
    // shop in this table, and both must agree.
    EXPECT_EQ(Db("SELECT COUNT(*) FROM campanha.comercios_ocultos WHERE ID_CMP = " + w.s(w.cmp)), "2");
    EXPECT_EQ(Uteis::MemIniOp(Uteis::Doc::Conf, "L", "Comercios", "Proibidos"), QString::fromStdString(lista))
        << "the campaign's settings read back";

    TFrmLocais *j = Abre("FrmItens", false);
    EXPECT_EQ(Nomes(j), (QStringList{"Brilho d'Ouro", "Forja 50%"}));

    // Unchecked, the shop is back.
    f = Abre("FrmCampanha", true);
    BuscaComercios(f);
    // Picking the hidden shop turns the switch on. Without that, setChecked(false) would change
    // nothing and Qt would send no signal.
    Seleciona(f, "Forja 500");
    f->PaginaBusca->ChkVerCom->setChecked(false);
    // The timer's slot is run directly instead of waiting. The count below is by shop, as the
    // emporium stays hidden.
    f->PaginaBusca->TComerciosTimer();
    EXPECT_EQ(Db("SELECT COUNT(*) FROM campanha.comercios_ocultos WHERE ID_LOC = " + std::to_string(forja500)), "0");
    EXPECT_TRUE(Nomes(Abre("FrmItens", false)).contains("Forja 500"));
}

// The switch pressed before any shop is picked keeps nothing: it goes back and says why
// beside itself, and no change reaches the server.
TEST_F(PaginaBuscaTest, TheHidingSwitchWithNoShopPickedGoesBackAndSaysWhy)
{
    TFrmLocais *f = Abre("FrmCampanha", true);
    BuscaComercios(f);
    ASSERT_FALSE(f->PaginaBusca->LayProibe->isHidden());
    // Qt keeps the selection and the current cell apart, so both are cleared to leave no row
    // picked in either sense.
    f->GridLoc->clearSelection();
    f->GridLoc->setCurrentCell(-1, -1);
    f->PaginaBusca->ChkVerCom->setChecked(true);
    EXPECT_FALSE(f->PaginaBusca->ChkVerCom->isChecked());
    EXPECT_FALSE(f->TComercios->isActive());
    EXPECT_EQ(f->PaginaBusca->LbProibe->text(), "Selecione um Comércio!");
    EXPECT_EQ(Db("SELECT COUNT(*) FROM campanha.comercios_ocultos WHERE ID_CMP = " + world->s(world->cmp)), "0");
}

// "Abrir" and the page button pressed before a row is picked say what to pick, for each
// kind searched, and leave the search where it is.
TEST_F(PaginaBuscaTest, OpeningWithNoRowPickedSaysWhatToPick)
{
    TFrmLocais *f = Abre("FrmCampanha", true);
    const struct {
        const char *modo, *tipo, *aviso;
    } casos[] = {
        {"GetMun", "Mundo", "Selecione um Mundo!"},
        {"GetCit", "Cidade", "Selecione uma Cidade!"},
        {"GetLoc", "Comércio", "Selecione um Comércio!"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.modo);
        f->Estado().tipoBusca = QString::fromUtf8(c.modo);
        f->PaginaBusca->Localiza(f->Estado(), QString::fromUtf8(c.tipo));
        f->GridLoc->setCurrentCell(-1, -1);
        // Both buttons share the same check. The messages are cleared for each press so that the
        // comparison sees one warning alone, and the mode is read afterwards to show that the
        // refusal left it untouched.
        for (const bool pagina : {false, true}) {
            LimpaAvisos();
            pagina ? f->PaginaBusca->BtnWebClick() : f->PaginaBusca->BtnEscolherClick();
            EXPECT_EQ(Avisos(), QString::fromUtf8(c.aviso)) << (pagina ? "page" : "open");
            EXPECT_EQ(f->Estado().tipoBusca, QString::fromUtf8(c.modo));
        }
    }
}

// A shop's page prices its stock from the rules database at the shop's percentage: the
// items under one gold piece keep their cents.
TEST_F(PaginaBuscaTest, AShopsPagePricesItsCheapStockWithItsCents)
{
    BancoMemoria regras;
    regras.ExecDD(QStringLiteral("CREATE TABLE item (ID INTEGER PRIMARY KEY, ITEM TEXT, VALOR REAL);"
                                 "INSERT INTO item VALUES (248, 'Banquete (por pessoa)', 10), (252, 'Carne (pedaço)', 0.3);"));
    // Emptied once the rules table is in place, so that no item looked up earlier is answered from
    // the cache.
    Uteis::LimpaCacheLookup();
    // At 112% the banquet costs 10 x 1.12 = 11.20 and the meat 0.3 x 1.12 = 0.336, shown as 0,34.
    // In each stock line the second field is the quantity and the third the item's id in the rules
    // table.
    Local("Mercearia", "Pão Nosso", world->cmp, 0,
          "[Itens]\nPreço=112%\nQTDE=2\n1=Banquete (por pessoa)|8|248|11,20|10,00|Comida||\n"
          "2=Carne (pedaço)|12|252|0,34|0,30|Comida||\n",
          cidade);
    TFrmLocais *f = Abre("FrmCampanha", true);
    BuscaComercios(f);
    Seleciona(f, "Pão Nosso");
    f->PaginaBusca->BtnWebClick();
    const QString pagina = f->PaginaBusca->WBLocais->toPlainText();
    EXPECT_TRUE(pagina.contains(QStringLiteral("Banquete (por pessoa) Valor: 11,20 PO - Qtde: 8"))) << pagina.toStdString();
    EXPECT_TRUE(pagina.contains(QStringLiteral("Carne (pedaço) Valor: 0,34 PO - Qtde: 12"))) << pagina.toStdString();
}

TEST_F(PaginaBuscaTest, TheFilterIsSearchedAsTypedAndFindsAShopByAStockWord)
{
    TFrmLocais *f = Abre("FrmCampanha", true);
    // Each filter has a character or word that a careless query would misread: "50%" as a pattern
    // would add "Forja 500", "_" would match every name instead of none, and the quote in "d'Ouro"
    // would end the SQL literal early.
    const struct {
        const char *filtro;
        QStringList nomes;
    } casos[] = {
        {"Seda", {"Empório do Rio"}},
        {"50%", {"Forja 50%"}},
        {"d'Ouro", {"Brilho d'Ouro"}},
        {"_", {}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.filtro);
        // The filter is read from the edit when the search runs, so the text goes in first. One
        // form serves all the cases, and each search must replace the rows of the one before.
        f->EdtContendo->setText(QString::fromUtf8(c.filtro));
        BuscaComercios(f);
        EXPECT_EQ(Nomes(f), c.nomes);
    }
}

TEST_F(PaginaBuscaTest, ATravellingPartyInSaleModeIsToldAndTheFormCloses)
{
    test::World &w = *world;
    for (const char *via : {"16", "17"}) {
        SCOPED_TRACE(via);
        LimpaAvisos();
        w.server.sql(std::string("UPDATE campanha.campanha SET ID_CIT = ") + via + " WHERE ID = " + w.s(w.cmp));
        TFrmLocais *f = Abre("Venda", false);
        // A form that was never shown is not visible either, so it is shown first; only then does
        // isVisible() being false prove that it closed.
        f->show();
        QApplication::processEvents();
        EXPECT_EQ(Avisos(), "Campanha Setada como em Viagem.\nSolicite ao mestre para definir uma Cidade!");
        EXPECT_FALSE(f->isVisible());
    }
}

TEST_F(PaginaBuscaTest, PagesOpenFromTheSearchWithoutSellingAndReturnWhereTheyCameFrom)
{
    // The session's item has no class here, so the sale list is not narrowed and shows all four
    // shops.
    TFrmLocais *f = Abre("Venda", false);
    int vendas = 0;
    // A counter stands in for the rest of the sale, which tells apart a button that sells from one
    // that only shows. It is held by reference, so it has to outlive the clicks below.
    f->PaginaComercio->ContinuaVenda = [&vendas] { ++vendas; };
    Seleciona(f, "Forja 50%");
    ASSERT_EQ(Nomes(f), (QStringList{"Brilho d'Ouro", "Empório do Rio", "Forja 50%", "Forja 500"})) << Avisos().toStdString();
    ASSERT_EQ(f->Estado().tipoBusca, "GetLoc");
    f->PaginaBusca->BtnWebClick();
    EXPECT_EQ(vendas, 0) << "a page only shows the shop";
    EXPECT_EQ(f->Pagina(), "TabWeb");
    EXPECT_EQ(f->PaginaBusca->LbNmWeb->text(), "Armoaria (Mundanos): Forja 50%");
    EXPECT_TRUE(f->PaginaBusca->WBLocais->toPlainText().contains("Em Vau"));
    EXPECT_EQ(f->Estado().tipoBusca, "GetLoc") << "the page leaves the search mode set";
    f->PaginaBusca->BtnWebRetunClick();
    EXPECT_EQ(f->Pagina(), "TabLoc");
    // No row is picked again: the page and the return must have kept both the picked shop and the
    // mode for this sale to happen.
    f->PaginaBusca->BtnEscolherClick();
    EXPECT_EQ(vendas, 1) << "\"Vender\" sells";

    // A city page under the campaign's map rule 1 keeps its people to the master's copy.
    f = Abre("FrmCampanha", true);
    f->Estado().tipoBusca = QStringLiteral("GetCit");
    f->PaginaBusca->Localiza(f->Estado(), QStringLiteral("Cidade"));
    EXPECT_EQ(Nomes(f), (QStringList{"Longe", "Vau"}));
    EXPECT_TRUE(f->GridLoc->isColumnHidden(2));
    Seleciona(f, "Longe");
    f->PaginaBusca->BtnWebClick();
    // The coordinates are those given to "Longe" in SetUp(), longitude 45 and latitude 12, written
    // in that order.
    EXPECT_TRUE(f->PaginaBusca->WBLocais->toPlainText().contains(QStringLiteral("45',12\"")))
        << f->PaginaBusca->WBLocais->toPlainText().toStdString();
    // The return tags: 3 the search with the filter focused, 4 closes the form.
    f->Estado().tagRetorno = 4;
    f->show();
    f->PaginaBusca->BtnWebRetunClick();
    EXPECT_FALSE(f->isVisible());
}

TEST_F(PaginaBuscaTest, TheMasterMakesASearchedCityCurrentAndThePlayersCannot)
{
    test::World &w = *world;
    TFrmLocais *j = Abre("FrmCampanha", false);
    j->Estado().tipoBusca = QStringLiteral("GetCit");
    j->PaginaBusca->Localiza(j->Estado(), QStringLiteral("Cidade"));
    EXPECT_TRUE(j->PaginaBusca->LayCitDef->isHidden());
    Seleciona(j, "Longe");
    // The button is hidden from the player, so its slot is called directly to show that the
    // handler refuses by itself and does not rely on the hidden panel.
    j->PaginaBusca->BtnDefCitLocClick();
    // The constant breaks its lines with a carriage return while Avisos() gives line feeds, so one
    // is turned into the other before comparing.
    EXPECT_EQ(Avisos(), QString::fromUtf8(Locais::kReservado).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    EXPECT_EQ(Db("SELECT ID_CIT FROM campanha.campanha WHERE ID = " + w.s(w.cmp)), w.s(cidade));
    LimpaAvisos();

    TFrmLocais *f = Abre("FrmCampanha", true);
    LimpaAvisos(); // the reminder of the current city's shops
    f->Estado().tipoBusca = QStringLiteral("GetCit");
    f->PaginaBusca->Localiza(f->Estado(), QStringLiteral("Cidade"));
    EXPECT_FALSE(f->PaginaBusca->LayCitDef->isHidden());
    // The search leaves no row picked, so the first press must ask for a city.
    f->PaginaBusca->BtnDefCitLocClick();
    EXPECT_EQ(Avisos(), "Selecione uma Cidade!");
    LimpaAvisos();
    Seleciona(f, "Longe");
    f->PaginaBusca->BtnDefCitLocClick();
    // Only the beginning is compared, as other messages may follow the confirmation.
    EXPECT_TRUE(Avisos().startsWith("Cidade definida como Atual!")) << Avisos().toStdString();
    // World and city are read joined by a bar, so one query checks that both were stored together.
    EXPECT_EQ(Db("SELECT ID_MUN || '|' || ID_CIT FROM campanha.campanha WHERE ID = " + w.s(w.cmp)),
              w.s(mundo) + "|" + w.s(outra));
    const std::string mst = Db("SELECT MESTRE FROM campanha.campanha WHERE ID = " + w.s(w.cmp));
    EXPECT_NE(mst.find("CitAtual=<CIT>Longe</CIT><NEW>S</NEW>"), std::string::npos) << mst;
    EXPECT_NE(mst.find("LONGITUDE=45"), std::string::npos) << mst;
    // The campaign in memory must follow the database at once, without the form being opened
    // again.
    EXPECT_EQ(Campanha().vIdCidade, QString::fromStdString(w.s(outra)));
}

TEST_F(PaginaBuscaTest, OnlyTheMasterIsRemindedOfMissingShopsAndNeverFromTheItemsForm)
{
    test::World &w = *world;
    // "Vila Pequena" needs a grocer, an emporium, an inn and a tavern; another campaign's
    // unshared tavern does not count.
    TFrmLocais *f = Abre("FrmCampanha", true);
    // The check works from the page's fields: the type decides which shops are needed and the name
    // goes into the question. Of the four needed here, the city has the grocer "Forja 500" and the
    // emporium, which leaves the inn and the tavern.
    f->PaginaCidade->CmbCitTp->setCurrentText(QStringLiteral("Vila Pequena"));
    f->PaginaCidade->EdtCitNm->setText(QStringLiteral("Vau"));
    LimpaAvisos();
    f->PaginaBusca->VerificaComercios();
    EXPECT_TRUE(Avisos().contains("Vau, é necessário que você crie pelo menos um dos comércios a seguir: Estalagem e Taverna"))
        << Avisos().toStdString();
    // The tag carries the first missing type, the one to be created if the answer is yes.
    EXPECT_EQ(dialogo->TagString, "Estalagem");

    // Each pair breaks one condition only: the master coming from the items form, then a player
    // coming from the campaign form.
    for (const auto &[chamador, mestre] : {std::pair{"FrmItens", true}, std::pair{"FrmCampanha", false}}) {
        SCOPED_TRACE(chamador);
        f = Abre(chamador, mestre);
        f->PaginaCidade->CmbCitTp->setCurrentText(QStringLiteral("Vila Pequena"));
        LimpaAvisos();
        f->PaginaBusca->VerificaComercios();
        EXPECT_EQ(Avisos(), "");
    }
    (void)w;
}

TEST_F(PaginaBuscaTest, TheMasterIsRemindedAfterACityIsLoadedAndAfterItIsSaved)
{
    test::World &w = *world;
    // The form's start loads the party's city: a "Vila Pequena" with a grocer and an emporium
    // of its own, and another campaign's unshared tavern that does not count.
    w.server.sql("UPDATE campanha.local SET CONFIG = '[Geral]\nNome=Vau\nTipo=Vila Pequena\n' WHERE ID = " + w.s(cidade));
    // Local() puts a [Geral] section with Tipo=Cidade ahead of the given config, so the row was
    // rewritten above to hold a single section and a single type.
    TFrmLocais *f = Abre("FrmCampanha", true);
    ASSERT_EQ(f->PaginaCidade->EdtCitNm->text(), "Vau");
    // The whole list is compared, so the start must ask exactly once.
    EXPECT_EQ(Lembretes(), QStringList{"Estalagem: Estalagem e Taverna"}) << Avisos().toStdString();
    EXPECT_TRUE(Avisos().contains("cidade de Vau, é necessário")) << Avisos().toStdString();

    // Saved as a larger town: the shared armoury counts, the list follows the saved type.
    LimpaAvisos();
    f->PaginaCidade->CmbCitTp->setCurrentText(QStringLiteral("Cidade Pequena"));
    f->PaginaCidade->BtnSalvaCitClick();
    // The confirmation comes first and the reminder after it, hence the check of the beginning
    // only.
    EXPECT_TRUE(Avisos().startsWith("Cidade Pequena salva com sucesso")) << Avisos().toStdString();
    // The jeweller, the grocer and the emporium are also present, so none of them is listed, and
    // the tag moves to the new first type.
    EXPECT_EQ(Lembretes(), QStringList{"Estábulo: Estábulo, Estalagem, Loja de Itens Mágicos, Taverna e Casa de Câmbio"})
        << Avisos().toStdString();
    EXPECT_NE(Db("SELECT CONFIG FROM campanha.local WHERE ID = " + w.s(cidade)).find("Tipo=Cidade Pequena"),
              std::string::npos);
    // Going back from the city page after the reminder asks nothing again: the start page shows.
    LimpaAvisos();
    f->ActCidade();
    f->BtnReturn2->click();
    EXPECT_EQ(Avisos(), "");
    EXPECT_TRUE(f->TabControl1->currentWidget()->isAncestorOf(f->TabAbre));

    // A new city whose save is refused is no town yet: only the refusal speaks.
    LimpaAvisos();
    f->PaginaCidade->BtnCitAddClick();
    // With no world to belong to, the new city cannot be saved.
    f->Estado().idMundo.clear();
    f->PaginaCidade->BtnSalvaCitClick();
    EXPECT_FALSE(Avisos().isEmpty());
    EXPECT_EQ(Lembretes(), QStringList{}) << Avisos().toStdString();

    // The same load for a player, and for the master from the items form, asks nothing.
    for (const auto &[chamador, mestre] : {std::pair{"FrmCampanha", false}, std::pair{"FrmItens", true}}) {
        SCOPED_TRACE(chamador);
        LimpaAvisos();
        f = Abre(chamador, mestre);
        // The load is called outright and the name checked after it, so the empty list of
        // reminders means that nothing was asked, not that no city was loaded.
        f->PaginaCidade->LocCit(f->Estado());
        EXPECT_EQ(f->PaginaCidade->EdtCitNm->text(), "Vau");
        EXPECT_EQ(Lembretes(), QStringList{}) << Avisos().toStdString();
    }
}

// Pictures of the master's shop search and of a city page at 1366x768 in both themes,
// when TAVRO_CAPTURAS names a folder: a tool, run by hand.
TEST_F(PaginaBuscaTest, DISABLED_Captura)
{
    const QString pasta = qEnvironmentVariable("TAVRO_CAPTURAS");
    if (pasta.isEmpty())
        GTEST_SKIP() << "TAVRO_CAPTURAS not set";
    for (int tema : {1, 2}) {
        Sessao().vTema = tema;
        TFrmLocais *f = Abre("FrmCampanha", true);
        f->resize(1366, 768);
        f->show();
        Aparencia::Tema(f);
        // The layout is run again by hand after the resize and the theme, so the picture is taken
        // with the sizes of the full window.
        f->TResizeTimer();
        BuscaComercios(f);
        f->ActLoc();
        Seleciona(f, "Empório do Rio");
        // Pending events are handled before the grab so that the picked row and its effects are
        // already in the picture.
        QCoreApplication::processEvents();
        EXPECT_TRUE(f->grab().save(pasta + QStringLiteral("/locais-busca-tema%1.png").arg(tema)));
        f->Estado().tipoBusca = QStringLiteral("GetCit");
        f->PaginaBusca->Localiza(f->Estado(), QStringLiteral("Cidade"));
        Seleciona(f, "Vau");
        f->PaginaBusca->BtnWebClick();
        QCoreApplication::processEvents();
        EXPECT_TRUE(f->grab().save(pasta + QStringLiteral("/locais-cidade-tema%1.png").arg(tema)));
    }
}
