// The city's four lists in the places form against a real server: race shares and the
// languages they give, the deity and organisation choices by the campaign's sources and
// its own organisations (for the master and for one of his players), the information
// pages, the organisations editor, notable people, and a whole city drawn at random.

#include "Avisos.h"
#include "JogoServidor.h"
#include "World.h"
#include "../RegrasCidade.h"

#include "AberturaDescricao.h"
#include "Campanha.h"
#include "Dice.h"
#include "FrmGuilda.h"
#include "FrmLocais.h"
#include "Mensagem.h"
#include "PaginaCidade.h"
#include "PaginaMundo.h"
#include "Sessao.h"
#include "Stores.h"
#include "Trace.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

// The information pages asked of the rules browser.
class LeitorFalso : public Descricoes::IAbridorDescricao {
public:
    // Each request is kept as one string, id|name|type, so a test can compare ids, names and order
    // in a single list; opening Morvek's page leaves "2|Morvek|4". The sender and the last flag
    // are dropped.
    void Ler(QObject *, const QString &id, const QString &nome, int tipo, bool) override
    {
        pedidos << id + QLatin1Char('|') + nome + QLatin1Char('|') + QString::number(tipo);
    }
    void Navegar(QObject *) override {}
    void Escolher(QObject *, const Descricoes::TPedidoEscolha &) override {}
    QStringList pedidos;
};

// The world and its database outlive a single test, so SetUp clears the tables these tests write
// to, and TearDown undoes the globals it set: dice, page opener, document store and message
// dialog.
class ListasCidadeTest : public test::WorldSuite<ListasCidadeTest> {
public:
    static inline const std::string kSettings;

protected:
    void SetUp() override
    {
        // A failure here ends SetUp and skips the test body, but TearDown still runs, so the
        // members it releases must be valid in their initial state.
        ASSERT_TRUE(pasta.isValid());
        test::World &w = *world;
        test::NovaSessaoNoServidor(pasta, w);
        Campanha() = TCampanha{};
        Uteis::CreateStores();
        Uteis::ErrorBuffer().clear();
        Uteis::RecriaModulo();
        test::DocumentosNoServidor();
        // The fixture owns this dialog and the global Mensagem merely points at it. TearDown
        // therefore clears the global before deleting the dialog, and does so after the forms are
        // destroyed.
        dialogo = new TMensagem;
        dialogo->SetTela(QSize(1366, 768));
        Mensagem = dialogo;
        banco = std::make_unique<BancoMemoria>();
        test::RegrasCidade(*banco);
        Descricoes::DefinirAbridor(&leitor);
        Como(w.tMestre, w.mestre, 5);
        Sessao().vID_CMP = QString::number(w.cmp);
        Sessao().vMestre = true;
        w.server.sql("DELETE FROM campanha.local");
        w.server.sql("DELETE FROM comum.orgs");
        w.server.sql("DELETE FROM comum.listas");
        // Abre points the campaign at the test's world; clearing the link here keeps a later test
        // from starting with the id of a deleted place.
        w.server.sql("UPDATE campanha.campanha SET ID_MUN = NULL, ID_CIT = NULL");
        // The world has three numbered places, matching QTDE, and the third field of an entry
        // names what it lies in: Ilha Cinza is inside Norte, which is inside Oerth. An added place
        // needs both a new number and a higher QTDE.
        mundo = w.server.insert("INSERT INTO campanha.local (ID_CMP, ID_USU, TIPO, NOME, COMUM, CONFIG) VALUES (" +
                                w.s(w.cmp) + ", " + w.s(w.mestre) +
                                ", 'Mundo', 'Oerth', 3, '[Geral]\nTipo=Mundo\n[Locais]\nQTDE=3\n1=Norte|Reino|Oerth|||\n"
                                "2=Ilha Cinza|Ilha|Norte|||\n3=Sul|Deserto|Oerth|||\n')");
    }
    void TearDown() override
    {
        // The dice source is global, so a scripted one left in place would decide the rolls of the
        // next test.
        Uteis::SetDiceSource({});
        GuildaUi::Destruir();
        LocaisUi::Destruir();
        Descricoes::DefinirAbridor(nullptr);
        Uteis::SetDocumentStore(nullptr);
        Mensagem = nullptr;
        delete dialogo;
        test::DesfazModulo();
        banco.reset();
    }

    // Changes who the session speaks for, so call it before Abre. It leaves vMestre as SetUp set
    // it.
    static void Como(const std::string &token, int64_t id, int acesso)
    {
        Sessao().vToken = QString::fromStdString(token);
        Sessao().vID_USU = QString::number(id);
        Sessao().vAcesso = acesso;
    }
    // The places form from the campaign on a new city of the world.
    TFrmLocais *Abre()
    {
        world->server.sql("UPDATE campanha.campanha SET ID_MUN = " + world->s(mundo) + " WHERE ID = " +
                          world->s(world->cmp));
        // The form is opened as if from the campaign form, with FormReady off until its start-up
        // steps have run.
        Sessao().CallingFormName = QStringLiteral("FrmCampanha");
        Sessao().FormReady = false;
        TFrmLocais *f = LocaisUi::Abrir();
        // The two timer handlers are called by hand, so the form is laid out at once without
        // waiting for an event loop.
        f->TShowTimer();
        f->TResizeTimer();
        f->ActCidade();
        Sessao().FormReady = true;
        // Starts a new city, so a test gets an editor with nothing saved behind it. The returned
        // form is released by LocaisUi::Destruir, not by the caller.
        f->PaginaCidade->BtnCitAddClick();
        return f;
    }
    // A user-made organisation attached to a campaign.
    static int64_t Org(const std::string &nome, int64_t campanha)
    {
        // An organisation takes two rows, the list entry and its link to the campaign, both
        // carrying the same campaign id. The name goes into the SQL text as it is, so it must hold
        // no single quote.
        const int64_t id = world->server.insert(
            "INSERT INTO comum.listas (ID_USU, ID_CMP, COMUM, LISTA, NOME, BUSCA) VALUES (" + world->s(world->mestre) +
            ", " + world->s(campanha) + ", 0, 'Guilda', '" + nome + "', '" + nome + "')");
        world->server.sql("INSERT INTO comum.orgs (ID_ORG, ID_CMP) VALUES (" + world->s(id) + ", " + world->s(campanha) + ")");
        return id;
    }
    static QStringList Itens(const QComboBox *c)
    {
        QStringList r;
        for (int i = 0; i < c->count(); ++i)
            r << c->itemText(i);
        return r;
    }
    // Turns a grid into one string per row, cells joined by a bar, as in "Anão|60%|2". A cell
    // without an item becomes an empty string, so the later columns keep their places; a
    // one-column grid gives the bare names.
    static QStringList Linhas(const QTableWidget *g)
    {
        QStringList r;
        for (int l = 0; l < g->rowCount(); ++l) {
            QStringList c;
            for (int k = 0; k < g->columnCount(); ++k)
                c << (g->item(l, k) ? g->item(l, k)->text() : QString());
            r << c.join(QLatin1Char('|'));
        }
        return r;
    }
    // Several messages come back joined by a bar. The test that saves a city reads them twice, so
    // it relies on reading not using them up.
    QString Avisos() const { return test::Avisos(dialogo); }

    QTemporaryDir pasta;
    TMensagem *dialogo = nullptr;
    std::unique_ptr<BancoMemoria> banco;
    // Registered by address in SetUp, so it must be unregistered in TearDown, before the fixture
    // goes away.
    LeitorFalso leitor;
    int64_t mundo = 0;
};

}

TEST_F(ListasCidadeTest, RaceSharesGiveTheLanguagesAndTheListIsEditedRowByRow)
{
    TPaginaCidade *p = Abre()->PaginaCidade;
    // Nothing chosen: refused, and said why.
    p->BtnCitAddRac->click();
    EXPECT_EQ(Avisos(), "Defina a Raça!");
    // Adds or changes a race the way a user would: race, share, then the button. The race goes
    // first because the shares on offer depend on it.
    auto adiciona = [&](const QString &raca, const QString &pct) {
        p->CmbCitRac->setCurrentText(raca);
        p->CmbCitPrc->setCurrentText(pct);
        p->BtnCitAddRac->click();
    };
    adiciona(QStringLiteral("Anão"), QStringLiteral("60%"));
    adiciona(QStringLiteral("Elfo"), QStringLiteral("10%"));
    // Elfo at 10% adds no language, while at 11% Élfico joins Anão, so these two steps pin the
    // limit from both sides.
    EXPECT_EQ(p->CmbIdmFal->itemText(0), "Anão");
    adiciona(QStringLiteral("Elfo"), QStringLiteral("11%"));
    // The second Elfo entry replaced the first instead of adding a row. The last cell is a number
    // that belongs to the race, not to the position: it stays with its race when the rows are
    // sorted.
    EXPECT_EQ(Linhas(p->GridRacas), (QStringList{"Anão|60%|2", "Elfo|11%|3"}));
    EXPECT_EQ(p->CmbIdmFal->itemText(0), "Anão, Élfico");
    EXPECT_EQ(p->CmbIdmPlc->itemText(0), "Anão, Élfico");
    adiciona(QStringLiteral("Outras"), QStringLiteral("29%"));
    // Rows run from the largest share down, 60, 29, 11, and Outras gets no special place. The
    // three now add up to exactly 100.
    EXPECT_EQ(Linhas(p->GridRacas), (QStringList{"Anão|60%|2", "Outras|29%|0", "Elfo|11%|3"}));
    // A race already there changes its share in place, and the rows are sorted again.
    adiciona(QStringLiteral("Anão"), QStringLiteral("20%"));
    EXPECT_EQ(Linhas(p->GridRacas), (QStringList{"Outras|29%|0", "Anão|20%|2", "Elfo|11%|3"}));
    EXPECT_EQ(p->CmbIdmFal->itemText(0), "Anão") << "Outras first: a strong second race's own";
    // Picking a row offers its own share back; removing it moves the rest up.
    p->GridRacas->setCurrentCell(1, 0);
    // Setting the current cell from code does not emit a click, so the handler is called directly.
    p->GridRacasCellClick();
    EXPECT_EQ(p->CmbCitRac->currentText(), "Anão");
    // The first share offered is the most this race may take: the other rows hold 29 and 11, so
    // 100 - 40 = 60, although the row itself stands at 20%.
    EXPECT_EQ(p->CmbCitPrc->itemText(0), "60%");
    p->BtnCitDelRac->click();
    EXPECT_EQ(Linhas(p->GridRacas), (QStringList{"Outras|29%|0", "Elfo|11%|3"}));
}

TEST_F(ListasCidadeTest, DeitiesAndOrganisationsFollowTheSourcesAndTheCampaignsOwnForMasterAndPlayer)
{
    // One organisation belongs to the open campaign and one to another. Liga Alheia appears in
    // none of the expected lists, which is how the filter by campaign is checked.
    Org("Irmandade do Corvo", world->cmp);
    Org("Liga Alheia", world->otherCmp);
    // The headings are items of the combo too and count in the comparison; names are in order
    // under their source, and the campaign's own organisations come last.
    const QStringList todasDivindades{"--- Reinos Centrais ---", "Aurel", "Gorr", "Morvek", "Soltar",
                                      "--- Terras Altas ---", "Lirael", "Nerith"};
    const QStringList todasOrgs{"--- Reinos Centrais ---", "Guarda da Cidade", "Guilda dos Mercadores",
                                "--- Terras Altas ---", "Círculo Druídico", "Ordem da Lua", "--- PERSONALIZADOS ---",
                                "Irmandade do Corvo"};
    // With source 1 the Terras Altas heading stays among the deities although Lirael and Nerith
    // are gone, so a heading does not depend on having names below it.
    const struct {
        const char *caso;
        std::string *token;
        int64_t *usuario;
        const char *fontes;
        QStringList divindades, orgs;
    } casos[] = {
        {"master, every source", &world->tMestre, &world->mestre, "", todasDivindades, todasOrgs},
        {"master, source 1", &world->tMestre, &world->mestre, "1",
         {"--- Reinos Centrais ---", "Aurel", "Gorr", "Morvek", "Soltar", "--- Terras Altas ---"},
         {"--- Reinos Centrais ---", "Guarda da Cidade", "--- Terras Altas ---", "Círculo Druídico",
          "--- PERSONALIZADOS ---", "Irmandade do Corvo"}},
        {"his player, every source", &world->tJog1, &world->jog1, "", todasDivindades, todasOrgs},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        // Master and player both get access level 1, so equal lists cannot come from a difference
        // in level.
        Como(*c.token, *c.usuario, 1);
        Campanha().vFontes = QString::fromUtf8(c.fontes);
        TPaginaCidade *p = Abre()->PaginaCidade;
        // Emptied first, so that what is compared comes from the click that follows under this
        // case's sources.
        p->CmbTemplo->clear();
        p->CmbTemploClick();
        EXPECT_EQ(Itens(p->CmbTemplo), c.divindades);
        p->CmbOrgClick();
        EXPECT_EQ(Itens(p->CmbOrg), c.orgs);
        // Filled once: opening them again keeps what they hold.
        p->CmbOrg->removeItem(0);
        p->CmbOrgClick();
        // One item was taken out and the second click did not put it back: 8 become 7 in the first
        // case. A refill would restore the full count.
        EXPECT_EQ(p->CmbOrg->count(), c.orgs.size() - 1);
    }
}

TEST_F(ListasCidadeTest, TemplesAndOrganisationsAreAddedOnceAndOpenTheirPagesAndTheEditor)
{
    TFrmLocais *f = Abre();
    TPaginaCidade *p = f->PaginaCidade;
    p->BtnAddTemplo->click();
    EXPECT_EQ(Avisos(), "Defina a Divindade!");
    p->CmbTemploClick();
    p->CmbTemplo->setCurrentText(QStringLiteral("Morvek"));
    p->BtnAddTemplo->click();
    // The second click repeats the same deity on purpose; the grid must still hold a single row.
    p->BtnAddTemplo->click();
    EXPECT_EQ(Linhas(p->GridTemplo), QStringList{"Morvek"});
    p->BtnInfDiv->click();
    p->CmbOrgClick();
    p->CmbOrg->setCurrentText(QStringLiteral("Ordem da Lua"));
    p->BtnAddOrg->click();
    p->BtnInfOrg->click();
    // Exactly two requests, in click order: adding a deity or organisation opens no page, and the
    // two kinds ask with different types, 4 and 14.
    EXPECT_EQ(leitor.pedidos, (QStringList{"2|Morvek|4", "5|Ordem da Lua|14"}));
    // Picking a row chooses it again; removing it empties the list.
    p->CmbTemplo->setCurrentIndex(-1);
    p->GridTemplo->setCurrentCell(0, 0);
    p->GridTemploCellClick();
    EXPECT_EQ(p->CmbTemplo->currentText(), "Morvek");
    p->BtnDelTemplo->click();
    EXPECT_EQ(p->GridTemplo->rowCount(), 0);

    // The organisations editor adds to this city.
    p->BtnOrgAdd->click();
    ASSERT_TRUE(FrmGuilda);
    // The editor holds the page through the ICidadeOrgs interface, so the page pointer is
    // converted to that type before comparing.
    EXPECT_EQ(FrmGuilda->cidade, static_cast<Guildas::ICidadeOrgs *>(p));
    EXPECT_EQ(Sessao().CallingFormName, "FrmLocais");
    FrmGuilda->cidade->Acrescenta(QStringLiteral("Irmandade do Corvo"));
    FrmGuilda->cidade->Acrescenta(QStringLiteral("Ordem da Lua"));
    // Ordem da Lua was already in the grid, so the editor's second call adds nothing and just the
    // new name goes to the end.
    EXPECT_EQ(Linhas(p->GridOrg), (QStringList{"Ordem da Lua", "Irmandade do Corvo"}));
    // The places form is destroyed while the organisations editor is still open. The editor must
    // lose its pointer to the page, or it would go on to add to a deleted object.
    LocaisUi::Destruir();
    EXPECT_EQ(FrmGuilda->cidade, nullptr) << "the city editor is gone";
}

TEST_F(ListasCidadeTest, ANotablePersonPickedThenAddedStaysOneRow)
{
    TPaginaCidade *p = Abre()->PaginaCidade;
    // Each die rolls 1, which makes the drawn names fixed and lets the test compare them
    // literally.
    Uteis::SetDiceSource([](int) { return 1; });
    // Choosing post, race and sex draws a name each time.
    p->CmbCargo->setCurrentText(QStringLiteral("Ferreiro(a)"));
    EXPECT_TRUE(p->EdtNmPDM->text().isEmpty()) << "no race yet";
    p->CmbRacPDM->setCurrentText(QStringLiteral("Anão"));
    EXPECT_EQ(p->EdtNmPDM->text(), "Durgan Martelo");
    p->CmbSex->setCurrentText(QStringLiteral("F"));
    // The sex changes the first name and the surname stays the same. F is still selected when the
    // second person is added, hence Ana Souza.
    EXPECT_EQ(p->EdtNmPDM->text(), "Hilda Martelo");
    p->BtnAddPDM->click();
    p->CmbCargo->setCurrentText(QStringLiteral("Prefeito(a)"));
    p->CmbRacPDM->setCurrentText(QStringLiteral("Humano"));
    p->BtnAddPDM->click();
    ASSERT_EQ(Linhas(p->GridPDM), (QStringList{"Ferreiro(a)|Anão|Hilda Martelo|F", "Prefeito(a)|Humano|Ana Souza|F"}));

    // Picking the first row shows it without drawing; adding then updates it.
    p->GridPDM->setCurrentCell(0, 0);
    p->GridPDMCellClick();
    EXPECT_EQ(p->CmbCargo->currentText(), "Ferreiro(a)");
    EXPECT_EQ(p->CmbRacPDM->currentText(), "Anão");
    EXPECT_EQ(p->EdtNmPDM->text(), "Hilda Martelo");
    p->CmbCargo->setCurrentText(QStringLiteral("Mestre"));
    // Changing the post draws a name again, so the wanted one is written back before adding.
    p->EdtNmPDM->setText(QStringLiteral("Hilda Martelo"));
    p->BtnAddPDM->click();
    EXPECT_EQ(Linhas(p->GridPDM), (QStringList{"Mestre|Anão|Hilda Martelo|F", "Prefeito(a)|Humano|Ana Souza|F"}));
    // A post outside the list takes the list's first place.
    p->GridPDM->item(0, 0)->setText(QStringLiteral("Capitã do Porto"));
    p->GridPDMCellClick();
    EXPECT_EQ(p->CmbCargo->currentIndex(), 0);
    EXPECT_EQ(p->CmbCargo->currentText(), "Capitã do Porto");
    p->GridPDM->setCurrentCell(1, 0);
    p->BtnDelPDM->click();
    EXPECT_EQ(p->GridPDM->rowCount(), 1);
}

TEST_F(ListasCidadeTest, ADrawnCityFillsTheEditorWithoutSavingAndSavesWhenAsked)
{
    world->server.sql("DELETE FROM comum.cidades");
    world->server.sql("INSERT INTO comum.cidades (ID, NOME) VALUES (1, 'Porto Alegre')");
    Org("Irmandade do Corvo", world->cmp);
    TFrmLocais *f = Abre();
    TPaginaCidade *p = f->PaginaCidade;
    f->PaginaMundo->CmbMunPlan->setCurrentIndex(-1);
    p->CmbCitTp->setCurrentText(QStringLiteral("Megalópole"));
    const std::string antes = world->server.scalar("SELECT COUNT(*) FROM campanha.local");
    // The rolls are scripted by number of faces. The lambda owns the script and is mutable so that
    // the script can advance from one roll to the next.
    Uteis::SetDiceSource([d = test::DadoCidade{{1, {1}}, {100, {50, 50, 50, 10, 90}}}](int faces) mutable {
        return d(faces);
    });
    p->BtnCitSort->click();
    EXPECT_EQ(world->server.scalar("SELECT COUNT(*) FROM campanha.local"), antes) << "nothing saved";
    EXPECT_EQ(p->EdtCitNm->text(), "Porto Alegre");
    EXPECT_EQ(p->CmbCitTp->currentText(), "Megalópole");
    EXPECT_EQ(p->CmbTpPdr->currentText(), "República");
    // Index -1 is Qt's "nothing selected", so this asks that the draw chose something without
    // fixing what.
    EXPECT_EQ(p->CmbEco->currentIndex() >= 0, true);
    EXPECT_GE(p->CmbCitLoc->currentIndex(), 0);
    EXPECT_EQ(p->EdtCitMun->text(), "Oerth");
    EXPECT_EQ(p->CmbIdmFal->currentText(), "Comum");
    EXPECT_EQ(p->CmbIdmPlc->currentText(), "Comum");
    const QStringList pessoas = Linhas(p->GridPDM);
    // The filter is a plain substring match, so the parentheses need no escaping; the closing bar
    // ties the match to a whole cell.
    EXPECT_EQ(pessoas.filter(QStringLiteral("Senador(a)|")).size(), 12) << pessoas.join('\n').toStdString();
    EXPECT_EQ(pessoas.filter(QStringLiteral("Presidente|")).size(), 1);
    EXPECT_FALSE(Linhas(p->GridOrg).isEmpty());
    EXPECT_TRUE(p->EdtCitDin->text().endsWith(QStringLiteral(" PO")));
    // Adds up the shares by reading the digits before the percent sign: "60%" counts as 60.
    int total = 0;
    for (int l = 0; l < p->GridRacas->rowCount(); ++l)
        total += p->GridRacas->item(l, 1)->text().section('%', 0, 0).toInt();
    EXPECT_LE(total, 100);
    // Filled with long lists, the editor still fits a narrow window without scrolling sideways.
    EXPECT_LE(p->Editor->minimumSizeHint().width(), 900) << "a window of 958 px holds it";

    p->BtnSalvaCit->click();
    EXPECT_EQ(Avisos().section(QLatin1Char('|'), 0, 0), "Megalópole salva com sucesso para o mundo Oerth")
        << Uteis::ErrorBuffer().toStdString();
    EXPECT_TRUE(Avisos().section(QLatin1Char('|'), 1).startsWith(
        QStringLiteral("Para que seus jogadores possam comprar e vender na cidade de Porto Alegre")))
        << "the new town's shops reminder follows: " << Avisos().toStdString();
    // Read straight from the database by the id the form holds after saving, so the check does not
    // depend on what the editor shows.
    const std::string config =
        world->server.scalar("SELECT CONFIG FROM campanha.local WHERE ID = " + f->Estado().idCidade.toStdString());
    EXPECT_NE(config.find("Poder=República"), std::string::npos) << config;
    EXPECT_NE(config.find("Senador(a)|"), std::string::npos);
    // SetUp does not clear this table, so the test removes the city name it put there.
    world->server.sql("DELETE FROM comum.cidades");
}

// Pictures of a generated "Megalópole" at 1366x768 in both themes, into TAVRO_CAPTURAS.
TEST_F(ListasCidadeTest, DISABLED_Captura)
{
    const QString destino = qEnvironmentVariable("TAVRO_CAPTURAS");
    // Being disabled by name, this runs just when asked for explicitly, and it also needs a folder
    // to write to.
    if (destino.isEmpty())
        GTEST_SKIP() << "TAVRO_CAPTURAS not set";
    world->server.sql("DELETE FROM comum.cidades");
    world->server.sql("INSERT INTO comum.cidades (ID, NOME) VALUES (7, 'Serra Alta')");
    for (int tema : {1, 2}) {
        Sessao().vTema = tema;
        TFrmLocais *f = Abre();
        f->resize(1366, 730);
        f->PaginaCidade->CmbCitTp->setCurrentText(QStringLiteral("Megalópole"));
        // The seeded dice are built anew in each round, so both themes start from the same
        // sequence of rolls. A die of 7 faces is answered with 7 and does not advance that
        // sequence.
        Uteis::SetDiceSource([semente = test::DadoSemente(11)](int faces) mutable { return faces == 7 ? 7 : semente(faces); });
        f->PaginaCidade->BtnCitSort->click();
        // Lets pending layout and paint events run before the form is grabbed.
        QApplication::processEvents();
        EXPECT_TRUE(f->grab().save(destino + QStringLiteral("/cidade-sorteada-tema%1.png").arg(tema)));
    }
}
