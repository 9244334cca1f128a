// The city editor against a real server: who may change a city, what loading shows, a new
// city from the world's name and regions, the type's population and wealth, the name kept
// clean and unique in its world, the random name, the race percentages, saving and
// deleting. The rules catalogue is a small fixture.

#include "Avisos.h"
#include "BancoMemoria.h"
#include "JogoServidor.h"
#include "ServerHarness.h"
#include "World.h"

#include "Campanha.h"
#include "Campos.h"
#include "GeradorCidade.h"
#include "Texto.h"
#include "Dice.h"
#include "FrmLocais.h"
#include "Mensagem.h"
#include "PaginaBusca.h"
#include "PaginaCidade.h"
#include "PaginaComercio.h"
#include "PaginaMundo.h"
#include "Sessao.h"
#include "Stores.h"
#include "Trace.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Drives the city page of the places form with the calls and clicks a user would cause, then reads
// the campanha.local rows straight from the server's database to see what was stored. One server
// and two extra accounts serve the whole suite, while SetUp builds a fresh session, dialog, rules
// catalogue and world for each test. A test stores a city with Cidade, opens it with Abre as the
// session's user or with AbreComo as somebody else, and then works on the page. Notices and
// questions queue up in one shared dialog, so tests empty it with LimpaAvisos before a step whose
// messages they check.
class PaginaCidadeTest : public test::WorldSuite<PaginaCidadeTest> {
public:
    static inline const std::string kSettings;

protected:
    static void SetUpTestSuite()
    {
        // Has to come first: the accounts below are added to the server of the world it provides.
        WorldSuite::SetUpTestSuite();
        // Made once for the suite, so the ids and tokens are static. The last argument is the
        // access level that the permission cases rely on: 4 here, 3 for the other account.
        adm = world->server.addAccount("adm4c@example.com", "Adm", "senha-adm", 4);
        tAdm = test::signIn(world->server.port(), "adm4c@example.com", "senha-adm");
        acesso3 = world->server.addAccount("a3c@example.com", "Tres", "senha-tres", 3);
        tAcesso3 = test::signIn(world->server.port(), "a3c@example.com", "senha-tres");
    }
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
        banco = std::make_unique<BancoMemoria>();
        // Tests count on what this catalogue lacks as much as on what it holds: "Outras" and
        // "Elfo" are no races here, and neither deity has a pantheon. The IF NOT EXISTS and OR
        // IGNORE forms let the script run over tables and rows that are already there.
        banco->ExecDD(QStringLiteral(
            "CREATE TABLE IF NOT EXISTS raca (ID INTEGER PRIMARY KEY, RACA TEXT);"
            "CREATE TABLE IF NOT EXISTS divindade (ID INTEGER PRIMARY KEY, NOME TEXT, PLANTEAO TEXT);"
            "INSERT OR IGNORE INTO raca VALUES (1, 'Humano'), (2, 'Anão');"
            "INSERT OR IGNORE INTO divindade VALUES (1, 'Morvek', NULL), (2, 'Aurel', NULL);"));
        // Each test starts as the campaign's master. One that needs another user switches with
        // Como or AbreComo.
        Como(w.tMestre, w.mestre, 5);
        Sessao().vID_CMP = QString::number(w.cmp);
        Sessao().vMestre = true;
        // The server outlives the single test, so the places of the previous one are removed here,
        // and the next line clears the campaign's references to them.
        w.server.sql("DELETE FROM campanha.local");
        w.server.sql("UPDATE campanha.campanha SET ID_MUN = NULL, ID_CIT = NULL");
        // The two regions under [Locais] are what the city page offers as locations:
        // "1=Norte|Reino|Oerth" becomes "Norte, Reino" and the second "Ilha Cinza, Ilha". The new
        // id goes into mundo, which Cidade and Abre use.
        mundo = w.server.insert("INSERT INTO campanha.local (ID_CMP, ID_USU, TIPO, NOME, COMUM, CONFIG) VALUES (" +
                                w.s(w.cmp) + ", " + w.s(w.mestre) +
                                ", 'Mundo', 'Oerth', 3, '[Geral]\nTipo=Mundo\n[Locais]\nQTDE=2\n1=Norte|Reino|Oerth|||\n"
                                "2=Ilha Cinza|Ilha|Norte|||\n')");
    }
    void TearDown() override
    {
        // A test's dice source may hold a reference to one of its local variables, which is gone
        // by now, so it is dropped before anything else can roll.
        Uteis::SetDiceSource({});
        // The form goes while the document store, the dialog and the catalogue it was opened with
        // still exist.
        LocaisUi::Destruir();
        Uteis::SetDocumentStore(nullptr);
        // The global pointer is cleared before the dialog it points to is deleted.
        Mensagem = nullptr;
        delete dialogo;
        test::DesfazModulo();
        banco.reset();
    }

    // Switches the identity alone. The campaign id and vMestre stay as they were, so a test that
    // turns into a player has to lower vMestre itself.
    static void Como(const std::string &token, int64_t id, int acesso)
    {
        Sessao().vToken = QString::fromStdString(token);
        Sessao().vID_USU = QString::number(id);
        Sessao().vAcesso = acesso;
    }
    // The master's city of the world in his campaign.
    int64_t Cidade(const std::string &nome, int comum, const std::string &config,
                   const std::string &descricao = "<HST>Fundada por piratas</HST><LEG>Cuidado com o porto</LEG>")
    {
        // The arguments go into the SQL text as they are, so none may contain a single quote. The
        // fixed coordinates 12.5 and -3 are what the load test expects to see as "12,5" and "-3".
        return world->server.insert(
            "INSERT INTO campanha.local (ID_CMP, ID_USU, ID_MUN, TIPO, NOME, COMUM, CONFIG, DESCRICAO, LONGITUDE,"
            " LATITUDE) VALUES (" + world->s(world->cmp) + ", " + world->s(world->mestre) + ", " + world->s(mundo) +
            ", 'Cidade', '" + nome + "', " + std::to_string(comum) + ", '" + config + "', '" + descricao +
            "', 12.5, -3)");
    }
    // The places form from the campaign, with the world open and city `id` ("0": none), on
    // the city page.
    TFrmLocais *Abre(int64_t id)
    {
        // This also makes the city the party's current one, and so a city in use: the delete test
        // must point ID_CIT elsewhere before the server lets it go.
        world->server.sql("UPDATE campanha.campanha SET ID_MUN = " + world->s(mundo) + ", ID_CIT = " +
                          (id ? world->s(id) : std::string("NULL")) + " WHERE ID = " + world->s(world->cmp));
        Sessao().CallingFormName = QStringLiteral("FrmCampanha");
        Sessao().FormReady = false;
        TFrmLocais *f = LocaisUi::Abrir();
        // The form's two timer steps are called by hand, so no test waits for the event loop.
        // FormReady stays false until they and the change of tab are done.
        f->TShowTimer();
        f->TResizeTimer();
        f->ActCidade();
        Sessao().FormReady = true;
        return f;
    }
    // Another user's view of city `id`, loaded into a form opened from his own campaign.
    TFrmLocais *AbreComo(const std::string &token, int64_t usuario, int acesso, int64_t id)
    {
        // The session changes before the form opens, so that everything the form asks of the
        // server already carries the other user's token.
        Como(token, usuario, acesso);
        TFrmLocais *f = Abre(0);
        // Abre(0) left the campaign without a current city, so the city is named in the form's
        // state and loaded explicitly.
        f->Estado().idCidade = QString::number(id);
        f->PaginaCidade->LocCit(f->Estado());
        return f;
    }
    // `coluna` may be any SQL expression over the row, not just a column name. Callers join
    // several columns with || to compare them at once, and use COALESCE where a NULL is possible.
    static std::string Db(const std::string &coluna, int64_t id)
    {
        return world->server.scalar("SELECT " + coluna + " FROM campanha.local WHERE ID = " + world->s(id));
    }
    QString Avisos() const { return test::Avisos(dialogo); }
    // Drops pending messages without pressing a button, so a question still open is discarded
    // rather than answered.
    void LimpaAvisos()
    {
        dialogo->vFila.clear();
        dialogo->vExibindo = false;
    }

    QTemporaryDir pasta;
    TMensagem *dialogo = nullptr;
    std::unique_ptr<BancoMemoria> banco;
    // The id of Oerth, different from test to test because SetUp inserts the world anew.
    int64_t mundo = 0;
    static inline int64_t adm = 0, acesso3 = 0;
    static inline std::string tAdm, tAcesso3;
};

}

TEST_F(PaginaCidadeTest, WhoMayChangeACityAndWhatOnlyItsOwnerMay)
{
    // COMUM 2 opens the city to access 4 but not to access 3, COMUM 3 opens it even to access 3,
    // and COMUM 1 keeps an access 4 user out.
    const struct {
        const char *nome;
        int comum;
        int64_t *usuario;  // null: the owner
        std::string *token;
        int acesso;
        bool editar;
    } casos[] = {
        {"owner", 0, nullptr, nullptr, 5, true},
        {"COMUM 2, access 4", 2, &adm, &tAdm, 4, true},
        {"COMUM 2, access 3", 2, &acesso3, &tAcesso3, 3, false},
        {"COMUM 3, anyone", 3, &acesso3, &tAcesso3, 3, true},
        {"COMUM 1, another", 1, &adm, &tAdm, 4, false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        const int64_t id = Cidade("Porto", c.comum, "[Geral]\nTipo=Aldeia\n");
        // The owner's branch signs the master in again first, so the case holds wherever it stands
        // in the list, even after one that left another user in the session.
        TFrmLocais *f = c.usuario ? AbreComo(*c.token, *c.usuario, c.acesso, id) : (Como(world->tMestre, world->mestre, 5), Abre(id));
        TPaginaCidade *p = f->PaginaCidade;
        EXPECT_EQ(p->EdtCitNm->text(), "Porto");
        EXPECT_EQ(p->LayCIT->isEnabled(), c.editar);
        EXPECT_EQ(p->LayCitSalv->isEnabled(), c.editar);
        // These three follow ownership and not the right to edit: with COMUM 2 and access 4 the
        // page is enabled, yet the name, the sharing and this panel stay locked.
        for (QWidget *w : {static_cast<QWidget *>(p->EdtCitNm), static_cast<QWidget *>(p->CmbCitComum), p->LayCitTTP})
            EXPECT_EQ(w->isEnabled(), !c.usuario) << w->objectName().toStdString();
        EXPECT_EQ(!f->BtnCitDel->isHidden(), !c.usuario);
        // An existing city is never regenerated; it may become the party's current city.
        EXPECT_FALSE(p->LayCitGer->isEnabled());
        EXPECT_TRUE(f->LayDefine->isEnabled());
        // Clears the city for the next case. Oerth is of type 'Mundo' and stays.
        world->server.sql("DELETE FROM campanha.local WHERE TIPO = 'Cidade'");
    }
}

// The master sees the city page's current-city command once a stored city is loaded, also
// after a shop of it was opened, and it makes that city the party's; a player does not see it.
TEST_F(PaginaCidadeTest, TheMasterSeesAndUsesTheCityPagesCurrentCityCommand)
{
    // The campaign starts with this city as its current one, so the check after the click proves
    // that ID_CIT moved to the other.
    const int64_t outra = Cidade("Lagoa Funda", 1, "[Geral]\nTipo=Lugarejo\n");
    const int64_t id = Cidade("Porto", 1, "[Geral]\nTipo=Lugarejo\n");
    world->server.sql("INSERT INTO campanha.local (ID_CMP, ID_USU, ID_CIT, TIPO, NOME, COMUM) VALUES (" +
                      world->s(world->cmp) + ", " + world->s(world->mestre) + ", " + world->s(id) +
                      ", 'Mercearia', 'Despensa', 1)");
    TFrmLocais *f = Abre(outra);
    // isVisible is true only when the parents are shown as well, so the form has to be on screen
    // for the checks below.
    f->show();
    f->Estado().idCidade = QString::number(id);
    f->PaginaCidade->LocCit(f->Estado());
    // A shop of the city opened and closed again leaves the city page's command in place.
    f->Estado().idLocal = QString::fromStdString(
        world->server.scalar("SELECT ID FROM campanha.local WHERE NOME = 'Despensa'"));
    f->PaginaComercio->LocLocs();
    f->ActCidade();
    QPushButton *definir = f->PaginaBusca->BtnDefineCit;
    EXPECT_TRUE(definir->isVisible());
    EXPECT_TRUE(definir->isEnabled());
    LimpaAvisos();
    definir->click();
    EXPECT_TRUE(Avisos().startsWith(QStringLiteral("Cidade definida como Atual!"))) << Avisos().toStdString();
    EXPECT_EQ(world->server.scalar("SELECT ID_CIT FROM campanha.campanha WHERE ID = " + world->s(world->cmp)),
              world->s(id));
    f->hide();

    // Como does not touch this flag, and without lowering it the player would still count as the
    // master.
    Sessao().vMestre = false;
    Como(world->tJog1, world->jog1, 5);
    TFrmLocais *j = Abre(id);
    j->show();
    j->ActCidade();
    EXPECT_FALSE(j->PaginaBusca->BtnDefineCit->isVisible()) << "the command is the master's";
    j->hide();
}

TEST_F(PaginaCidadeTest, LoadingShowsTheStoredCityAndItsSaveKeepsWhatTheListsLack)
{
    Sessao().vID_CMP = QString::number(world->cmp);
    // The document mixes usable and unusable values. Type, zone and economy are not in their
    // lists, the races add up to 99,5%, the temples' QTDE is no number, and the notables list two
    // entries under a QTDE of 1. The "-=" separator sits in [Raças], while the save is expected to
    // write it at the end of [Geral].
    const int64_t id = Cidade("Porto", 1,
                              "[Geral]\nNome=Porto\nTipo=Metrópole\nZona=Clima Lunar\nEconomia=Pirataria\n"
                              "Hemisfério=sul\nPopulação=900\nDinheiro=7200,00 PO\nAltitude=12\nContinente=Norte, Reino\n"
                              "[Raças]\nQTDE=2\n0=Humano|79,5%\n1=Outras|20%\nIdioma=Quenya\nPlacas=Comum\n-=---------------------\n"
                              "[Templos]\nQTDE=x\n0=Aurel\n[Organizações]\nQTDE=1\n0=Guilda dos Ladrões\n"
                              "[PDM]\nQTDE=1\n0=Prefeito|Humano|Bram|M\n1=Velho|Anão|Sobra|M\n");
    TFrmLocais *f = Abre(id);
    TPaginaCidade *p = f->PaginaCidade;
    EXPECT_EQ(f->LbCidade->text(), "Cidade (Porto)");
    EXPECT_EQ(p->EdtLog->text(), "12,5");
    EXPECT_EQ(p->EdtLat->text(), "-3");
    // A stored value missing from its list selects nothing, and the save further down then writes
    // that key empty.
    for (QComboBox *c : {p->CmbCitTp, p->CmbZona, p->CmbEco})
        EXPECT_EQ(c->currentIndex(), -1) << c->objectName().toStdString();
    EXPECT_EQ(p->CmbHemis->currentText(), "Sul") << "letter case ignored";
    EXPECT_EQ(p->CmbCitLoc->currentText(), "Norte, Reino");
    EXPECT_EQ(p->CmbCitLoc->count(), 2);
    // The document without its sharing shows the row's own.
    EXPECT_EQ(p->CmbCitComum->currentIndex(), 1);
    EXPECT_EQ(p->CmbIdmFal->currentIndex(), 0);
    EXPECT_EQ(p->CmbIdmFal->currentText(), "Quenya");
    EXPECT_EQ(p->CmbIdmPlc->currentText(), "Comum");
    ASSERT_EQ(p->GridRacas->rowCount(), 2);
    // Column 2 holds the race's id in the rules: Humano is 1 in the fixture.
    EXPECT_EQ(p->GridRacas->item(0, 2)->text(), "1");
    EXPECT_EQ(p->GridRacas->item(1, 2)->text(), "0") << "Outras is no race of the rules";
    EXPECT_EQ(p->GridTemplo->rowCount(), 0) << "QTDE x";
    EXPECT_EQ(p->GridPDM->rowCount(), 1);
    EXPECT_EQ(p->MemCitHist->toPlainText(), "Fundada por piratas");
    EXPECT_EQ(p->MemLegais->toPlainText(), "Cuidado com o porto");
    EXPECT_EQ(p->CmbTemplo->count(), 2) << "no pantheon in the world: every deity";
    // The percentages a race may take: Outras holds 20 of the 99,5 taken.
    p->CmbCitRac->setCurrentText(QStringLiteral("Outras"));
    EXPECT_EQ(p->CmbCitPrc->itemText(0), "20%");
    EXPECT_EQ(p->CmbCitPrc->currentIndex(), 0);
    p->CmbCitRac->setCurrentText(QStringLiteral("Elfo"));
    // Elfo is not in the grid, so it may take what is left: 100 less 79,5 and 20 gives 0,5.
    EXPECT_EQ(p->CmbCitPrc->itemText(0), "0,5%");

    // Saved twice by its owner, with a map point pending: one "-" last each time, nothing logged.
    f->Estado().longitudePendente = QStringLiteral("10");
    f->Estado().latitudePendente = QStringLiteral("20");
    p->BtnSalvaCit->click();
    // The message opens with the city's type. None is selected here, so it begins with the blank
    // that follows it.
    EXPECT_EQ(Avisos(), " salva com sucesso para o mundo Oerth");
    EXPECT_EQ(f->Estado().nomeLocalizar, "Porto");
    EXPECT_TRUE(f->Estado().longitudePendente.isEmpty());
    p->BtnSalvaCit->click();
    // The first save used up the pending map point and set the name to locate on the map. The
    // second has no point pending and leaves that name empty.
    EXPECT_TRUE(f->Estado().nomeLocalizar.isEmpty());
    std::string config = Db("CONFIG", id);
    // Carriage returns go first, so that searches such as "Tipo=\n" match whichever line ending
    // was stored.
    std::erase(config, '\r');
    for (const char *chave : {"Tipo=\n", "Zona=\n", "Economia=\n", "Idioma=Quenya", "Hemisfério=Sul"})
        EXPECT_NE(config.find(chave), std::string::npos) << chave << "\n" << config;
    const std::string geral = config.substr(config.find("[Geral]"), config.find("[Raças]") - config.find("[Geral]"));
    // The first full separator and the last "-=" lie at the same place, so two saves have not
    // added a second one.
    EXPECT_EQ(geral.find("-=---------------------"), geral.rfind("-="));
    const std::string depois = geral.substr(geral.rfind("-="));
    // Looks from the end of the separator's line onwards: nothing but line breaks may follow
    // before the next section.
    EXPECT_EQ(depois.find_first_not_of('\n', depois.find('\n')), std::string::npos)
        << "the separator is the section's last key";
    EXPECT_EQ(config.find("1=Velho"), std::string::npos) << "no stale notable past QTDE";
    // The summary is built as type, " em " and region, hence the leading blank without a type.
    EXPECT_EQ(Db("RESUMO", id), " em Norte, Reino");
    // The owner's own saves write no log, unlike those of another user. COALESCE turns the NULL
    // into a text to compare.
    EXPECT_EQ(Db("COALESCE(LOGS, '-')", id), "-");
}

TEST_F(PaginaCidadeTest, ANewCityTakesTheWorldAndItsTypesPopulationAndIsInsertedThenUpdated)
{
    // This city has a race on purpose: the new one must start with an empty grid, which shows that
    // the old city's rows were cleared.
    const int64_t velha = Cidade("Velha", 1, "[Geral]\nTipo=Aldeia\n[Raças]\nQTDE=1\n0=Humano|100%\n");
    TFrmLocais *f = Abre(velha);
    LimpaAvisos(); // the reminder of Velha's missing grocer, at its load
    TPaginaCidade *p = f->PaginaCidade;
    f->ActMundo();
    ASSERT_EQ(f->EdtMunNm->text(), "Oerth");
    f->Estado().longitudePendente = QStringLiteral("4,25");
    f->Estado().latitudePendente = QStringLiteral("7");
    // Each die shows its highest face, which makes the drawn population predictable: 12.001 for a
    // "Cidade Pequena".
    Uteis::SetDiceSource([](int faces) { return faces; });
    p->CmbCitTp->setCurrentText(QStringLiteral("Cidade Pequena"));
    EXPECT_EQ(p->EdtCitPop->text(), "12.001");
    p->BtnCitAdd->click();
    // An id of "0" marks a city not stored yet. Deleting it or making it current is therefore off,
    // while generating it is on.
    EXPECT_EQ(f->Estado().idCidade, "0");
    EXPECT_EQ(f->Estado().donoCidade, QString::number(world->mestre));
    EXPECT_TRUE(p->EdtCitNm->text().isEmpty());
    EXPECT_EQ(p->EdtCitMun->text(), "Oerth");
    EXPECT_EQ(p->EdtLog->text(), "4,25");
    EXPECT_EQ(p->GridRacas->rowCount(), 0);
    EXPECT_TRUE(f->BtnCitDel->isHidden());
    EXPECT_FALSE(f->LayDefine->isEnabled());
    EXPECT_TRUE(p->LayCitGer->isEnabled());
    // The type's population was drawn again, its wealth from the factor.
    EXPECT_EQ(p->EdtCitPop->text(), "12.001");
    // The wealth is the population times the type's factor: 12001 x 750 = 9000750.
    EXPECT_EQ(p->EdtCitDin->text(), "9000750,00 PO");
    p->CmbCitTp->setCurrentText(QStringLiteral("Sortear"));
    EXPECT_EQ(p->EdtCitPop->text(), "0");
    EXPECT_EQ(p->EdtCitDin->text(), "9000750,00 PO") << "Sortear keeps the wealth";
    p->CmbCitTp->setCurrentText(QStringLiteral("Aldeia"));
    p->EdtCitPop->setText(QStringLiteral("5"));
    // A village's factor is 10, so 5 people give 50,00. An empty population counts as 0.
    EXPECT_EQ(p->EdtCitDin->text(), "50,00 PO");
    p->EdtCitPop->clear();
    EXPECT_EQ(p->EdtCitDin->text(), "0,00 PO");

    p->EdtCitNm->setText(QStringLiteral("Nova Vila"));
    p->CmbCitLoc->setCurrentText(QStringLiteral("Ilha Cinza, Ilha"));
    p->EdtCitTit->setText(QStringLiteral("a Cinzenta"));
    p->MemLegais->setPlainText(QStringLiteral("Não há 'leis', só costumes"));
    p->BtnSalvaCit->click();
    // The save, then the master's reminder of the shops a village needs.
    EXPECT_EQ(Avisos().section(QLatin1Char('|'), 0, 0), "Aldeia salva com sucesso para o mundo Oerth");
    // After the first "|" comes the reminder. Its carriage returns are turned into line feeds so
    // that its end can be compared as plain text.
    EXPECT_TRUE(Avisos().section(QLatin1Char('|'), 1).replace(QLatin1Char('\r'), QLatin1Char('\n'))
                    .endsWith(QStringLiteral("a seguir: Mercearia\n Criar Agora?")))
        << Avisos().toStdString();
    const int64_t id = f->Estado().idCidade.toLongLong();
    ASSERT_GT(id, 17);
    // The summary joins type, region and title: "Aldeia", "Ilha Cinza, Ilha" and "a Cinzenta".
    EXPECT_EQ(Db("ID_MUN || '|' || ID_USU || '|' || TIPO || '|' || NOME || '|' || COMUM || '|' || RESUMO", id),
              world->s(mundo) + "|" + world->s(world->mestre) + "|Cidade|Nova Vila|1|Aldeia em Ilha Cinza, Ilha - a Cinzenta");
    EXPECT_EQ(Db("DESCRICAO", id), "<HST></HST><LEG>Não há 'leis', só costumes</LEG>");
    // The pending "4,25" was stored as a number. Compared as 425 hundredths, it does not depend on
    // how the database prints decimals.
    EXPECT_EQ(Db("CAST(LONGITUDE * 100 AS INTEGER)", id), "425");
    EXPECT_EQ(f->Estado().nomeLocalizar, "Nova Vila");
    EXPECT_EQ(f->LbCidade->text(), "Cidade (Nova Vila)");
    EXPECT_FALSE(f->BtnCitDel->isHidden()) << "its owner may delete it now";
    EXPECT_TRUE(f->LayDefine->isEnabled()) << "and make it the party's city";
    p->EdtCitRef->setText(QStringLiteral("Perto do farol"));
    p->BtnSalvaCit->click();
    // Velha and Nova Vila: the second save updated the row instead of inserting another.
    EXPECT_EQ(world->server.scalar("SELECT COUNT(*) FROM campanha.local WHERE TIPO = 'Cidade'"), "2");
    EXPECT_NE(Db("CONFIG", id).find("Referência=Perto do farol"), std::string::npos);
}

TEST_F(PaginaCidadeTest, TheNameIsKeptCleanAndUniqueInItsWorldAndMayBeDrawn)
{
    Cidade("Porto", 1, "");
    const int64_t proprio = Cidade("Vila", 1, "");
    // A place of another world with the name does not count.
    world->server.sql("INSERT INTO campanha.local (ID_CMP, ID_USU, ID_MUN, TIPO, NOME, COMUM) VALUES (" +
                      world->s(world->cmp) + ", " + world->s(world->mestre) + ", 999, 'Cidade', 'Lago', 0)");
    // The shipped names are replaced by a single row with a known id, so the draws below can be
    // predicted.
    world->server.sql("DELETE FROM comum.cidades");
    world->server.sql("INSERT INTO comum.cidades (ID, NOME) VALUES (7, 'Serra Negra')");
    TFrmLocais *f = Abre(proprio);
    TPaginaCidade *p = f->PaginaCidade;
    QLineEdit *nome = p->EdtCitNm;
    nome->clear();
    // The keys arrive one by one, as from a user: the quotes and the comma are dropped and "Vila"
    // remains.
    QTest::keyClicks(nome, QStringLiteral("Vi'l,a\""));
    EXPECT_EQ(nome->text(), "Vila");
    p->EdtCitNmExit();
    EXPECT_EQ(Avisos(), "") << "a city keeps its own name";
    // "Lago" exists, but in world 999, so no suffix is added.
    nome->setText(QStringLiteral("Lago"));
    p->EdtCitNmExit();
    EXPECT_EQ(nome->text(), "Lago");
    // The first pass renames the open city Vila to Porto_1, since Porto is taken. The page then
    // moves to a new city, for which Porto and Porto_1 are both taken, so it becomes Porto_2.
    for (const char *esperado : {"Porto_1", "Porto_2"}) {
        nome->setText(QStringLiteral("Porto"));
        p->EdtCitNmExit();
        EXPECT_EQ(nome->text(), esperado);
        p->BtnSalvaCit->click();
        // The next city of the world.
        p->BtnCitAddClick();
    }
    EXPECT_EQ(Avisos().count(QStringLiteral("Já existe uma Cidade neste Mundo com Esse Nome!")), 2) << Avisos().toStdString();
    // Vila is missing because its own row now carries Porto_1, and Lago because it belongs to
    // another world.
    EXPECT_EQ(world->server.scalar("SELECT group_concat(NOME, ',') FROM (SELECT * FROM campanha.local WHERE ID_MUN = " +
                                   world->s(mundo) + " ORDER BY ID) t"),
              "Porto,Porto_1,Porto_2");

    // The die runs over the table's ids; an id the table lacks takes the next name.
    world->server.sql("INSERT INTO comum.cidades (ID, NOME) VALUES (12, 'Lagoa Funda')");
    int face = 7;
    // The highest id is 12, so the name is drawn with a 12-faced die. `face` is held by reference
    // and can be changed between draws; dice of other sizes show 1.
    Uteis::SetDiceSource([&face](int faces) { return faces == 12 ? face : 1; });
    LimpaAvisos();
    p->BtnCitSrtNm->click();
    EXPECT_EQ(nome->text(), "Serra Negra");
    // There is no id 8, and the next one present is 12, "Lagoa Funda".
    face = 8;
    p->BtnCitSrtNm->click();
    EXPECT_EQ(nome->text(), "Lagoa Funda") << "an id the table lacks";
    EXPECT_EQ(Avisos(), "");
    // No name to draw: the typed one stays, and the user is told why.
    world->server.sql("DELETE FROM comum.cidades");
    nome->setText(QStringLiteral("Porto Claro"));
    p->BtnCitSrtNm->click();
    EXPECT_EQ(nome->text(), "Porto Claro");
    EXPECT_EQ(Avisos(), "Não há nomes de cidades para sortear.");
}

// A city without a name is refused beside its name field and nothing is stored; the
// whole-city draw without a name to draw keeps the name typed before it and says why.
TEST_F(PaginaCidadeTest, ANamelessCityIsRefusedBesideItsNameAndADrawKeepsTheTypedName)
{
    TFrmLocais *f = Abre(0);
    TPaginaCidade *p = f->PaginaCidade;
    p->BtnCitAdd->click();
    p->CmbCitTp->setCurrentText(QStringLiteral("Cidade Grande"));
    LimpaAvisos();
    const std::string antes = world->server.scalar("SELECT COUNT(*) FROM campanha.local");
    // Blanks alone count as no name.
    p->EdtCitNm->setText(QStringLiteral("   "));
    p->BtnSalvaCit->click();
    EXPECT_EQ(Avisos(), "Dê um nome à cidade.");
    EXPECT_EQ(Campos::Motivo(p->EdtCitNm), "Dê um nome à cidade.");
    EXPECT_EQ(world->server.scalar("SELECT COUNT(*) FROM campanha.local"), antes);
    EXPECT_EQ(f->Estado().idCidade, "0");
    // Typed and not set by code, because it is the user's typing that has to remove the mark.
    QTest::keyClicks(p->EdtCitNm, QStringLiteral("Nova"));
    EXPECT_EQ(Campos::Motivo(p->EdtCitNm), "") << "typing a name clears the mark";

    world->server.sql("DELETE FROM comum.cidades");
    p->EdtCitNm->setText(QStringLiteral("Porto Claro"));
    LimpaAvisos();
    Uteis::SetDiceSource([](int faces) { return faces; });
    p->BtnCitSort->click();
    EXPECT_EQ(p->EdtCitNm->text(), "Porto Claro");
    // The whole-city draw may say other things too, so the notice is searched for among all of
    // them.
    EXPECT_TRUE(Avisos().contains(QStringLiteral("Não há nomes de cidades para sortear."))) << Avisos().toStdString();
}

// The names the die draws from come with the server: a few hundred, each clean and once,
// and among them every word the random city reads in a name.
TEST(NomesCidades, TheSeededNamesHoldEveryWordTheGeneratorReads)
{
    QTemporaryDir dir;
    // Runs without the suite's fixture: its own database still holds the names as shipped, which
    // tests above delete from the shared server.
    const test::ScratchDatabase db(dir.path().toStdString());
    auto st = db.open();
    auto c = st->acquire();
    QStringList nomes;
    c->textQuery("SELECT NOME FROM comum.cidades ORDER BY ID", {}, [&nomes](const std::vector<std::string> &l) {
        nomes << QString::fromStdString(l[0]);
        return true;
    });
    EXPECT_GE(nomes.size(), 300);
    EXPECT_EQ(QSet<QString>(nomes.begin(), nomes.end()).size(), nomes.size()) << "each name once";
    // With distinct ids from 1 up, a highest id equal to the number of names leaves no gap, so
    // each face of the name die has a name of its own.
    EXPECT_EQ(srv::valueText(*c->scalar("SELECT max(ID) FROM comum.cidades")), std::to_string(nomes.size()));
    for (const QString &n : nomes)
        EXPECT_TRUE(n == Uteis::StripQuotesCommas(n).trimmed() && !n.isEmpty()) << n.toStdString();
    // These are the word lists by which the generator recognises a landscape in a name. A word
    // found in no shipped name could never come up in a drawn one.
    for (const char *lista : {GeradorCidade::kPlanicie, GeradorCidade::kFloresta, GeradorCidade::kAgua,
                              GeradorCidade::kIlha, GeradorCidade::kCosta, GeradorCidade::kMontanha})
        for (const QString &palavra : QString::fromUtf8(lista).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const auto achou = std::any_of(nomes.begin(), nomes.end(),
                                           [&](const QString &n) { return GeradorCidade::TemPalavra(palavra, n); });
            EXPECT_TRUE(achou) << palavra.toStdString();
        }
}

TEST_F(PaginaCidadeTest, ACityInUseStaysAndOtherwiseGoesWithItsPlacesAfterTheQuestion)
{
    const int64_t id = Cidade("Porto", 1, "[Geral]\nTipo=Aldeia\n");
    // A shop inside the city makes three rows with the world and the city, and shows later that
    // deleting the city takes its places along.
    world->server.sql("INSERT INTO campanha.local (ID_CMP, ID_USU, ID_CIT, TIPO, NOME, COMUM) VALUES (" +
                      world->s(world->cmp) + ", " + world->s(world->mestre) + ", " + world->s(id) + ", 'Ferreiro', 'Forja', 0)");
    TFrmLocais *f = Abre(id);
    TPaginaCidade *p = f->PaginaCidade;
    ASSERT_FALSE(f->BtnCitDel->isHidden());
    LimpaAvisos(); // the reminder of the village's missing grocer, at its load
    f->BtnCitDel->click();
    EXPECT_EQ(Avisos().toStdString(), "Existem uma ou mais campanhas fazendo uso deste Mundo, suas cidades ou locais.\n"
                                      "Não será possível o Excluir!");
    EXPECT_EQ(world->server.scalar("SELECT COUNT(*) FROM campanha.local"), "3");

    // Out of use: asked, and "Não" keeps it.
    LimpaAvisos();
    // Any id other than this city's will do. ID_MUN still points at Oerth, so using the world
    // alone does not hold the city back.
    world->server.sql("UPDATE campanha.campanha SET ID_CIT = 16 WHERE ID = " + world->s(world->cmp));
    f->BtnCitDel->click();
    EXPECT_EQ(dialogo->TextoAtual(), "Confirma Deletar Permanentemente a Cidade Atual e Locais Relacionados?");
    dialogo->Btn03Click();
    EXPECT_EQ(world->server.scalar("SELECT COUNT(*) FROM campanha.local"), "3");
    // Taken into use again before "Sim": the server checks again.
    LimpaAvisos();
    f->BtnCitDel->click();
    // The campaign takes the city back while the question is still open, so the check made before
    // asking is out of date when "Sim" is pressed.
    world->server.sql("UPDATE campanha.campanha SET ID_CIT = " + world->s(id) + " WHERE ID = " + world->s(world->cmp));
    dialogo->Btn01Click();
    EXPECT_EQ(world->server.scalar("SELECT COUNT(*) FROM campanha.local"), "3");
    EXPECT_NE(Avisos().indexOf(QStringLiteral("Não será possível o Excluir!")), -1) << Avisos().toStdString();
    LimpaAvisos();
    world->server.sql("UPDATE campanha.campanha SET ID_CIT = 16 WHERE ID = " + world->s(world->cmp));
    f->BtnCitDel->click();
    dialogo->Btn01Click();
    // The shop went with its city, and the world stays stored although the form no longer has it
    // open.
    EXPECT_EQ(world->server.scalar("SELECT group_concat(NOME) FROM campanha.local"), "Oerth");
    // The world tab blank and locked, no world open; the editor on a new city.
    EXPECT_TRUE(f->Estado().idMundo.isEmpty());
    EXPECT_TRUE(f->EdtMunNm->text().isEmpty());
    EXPECT_FALSE(f->EdtMunNm->isEnabled());
    EXPECT_FALSE(f->LayEditar->isEnabled());
    EXPECT_EQ(f->Estado().idCidade, "0");
    EXPECT_TRUE(p->EdtCitNm->text().isEmpty());
    EXPECT_EQ(f->LbCidade->text(), "Cidade");
    // With no world the city search falls back to the world search.
    LimpaAvisos();
    p->BtnCitLoc->click();
    EXPECT_TRUE(Avisos().startsWith(QStringLiteral("Mundo não definido!\nSelecione ou Crie um!"))) << Avisos().toStdString();
    EXPECT_EQ(f->Estado().tipoBusca, "GetMun");
    EXPECT_EQ(f->Pagina(), "TabLoc");
}

TEST_F(PaginaCidadeTest, AnotherUsersSaveLogsOnlyWhatChangedAndOneWithoutRightsIsRefused)
{
    const int64_t id = Cidade("Porto", 3, "[Geral]\nNome=Porto\nTipo=Aldeia\nPopulação=500\n"
                                          "Compartilhamento=Sim - E Todos podem Alterar\n");
    // The outsider works from his own campaign. The check of ID_CMP below proves that his save
    // does not move the city there.
    Sessao().vID_CMP = QString::number(world->otherCmp);
    TFrmLocais *f = AbreComo(world->tOutsider, world->outsider, 1, id);
    TPaginaCidade *p = f->PaginaCidade;
    ASSERT_TRUE(p->LayCIT->isEnabled());
    // Saving an unchanged page must leave the log empty, which shows that the log comes from
    // comparing old and new values.
    p->BtnSalvaCit->click();
    EXPECT_EQ(Db("COALESCE(LOGS, '-')", id), "-") << "nothing changed";
    p->EdtCitPop->setText(QStringLiteral("600"));
    p->BtnSalvaCit->click();
    const std::string log = Db("LOGS", id);
    EXPECT_NE(log.find(" Usuário: " + world->s(world->outsider) + "| População de 500 para 600 | "), std::string::npos)
        << log;
    EXPECT_EQ(Db("ID_CMP", id), world->s(world->cmp));

    // Shared for reading only: the save is refused and reported, and nothing changes.
    world->server.sql("UPDATE campanha.local SET COMUM = 1 WHERE ID = " + world->s(id));
    LimpaAvisos();
    // Document, log and summary are joined into one text, so a single comparison shows whether the
    // refused save touched one of them.
    const std::string antes = Db("CONFIG || COALESCE(LOGS,'') || RESUMO", id);
    Sessao().vID_CMP = QString::number(world->cmp);
    Sessao().vMestre = false;
    f = AbreComo(world->tJog1, world->jog1, 1, id);
    EXPECT_FALSE(f->PaginaCidade->LayCIT->isEnabled());
    f->PaginaCidade->EdtCitPop->setText(QStringLiteral("1"));
    // The handler is called directly because a click on a disabled button does nothing. This way
    // the request is tried and refused.
    f->PaginaCidade->BtnSalvaCitClick();
    EXPECT_EQ(Avisos(), "Falha ao Salvar tente novamente!");
    EXPECT_EQ(Db("CONFIG || COALESCE(LOGS,'') || RESUMO", id), antes);
    EXPECT_FALSE(f->PaginaCidade->LayCitSalv->isEnabled()) << "the save stays locked for him";
}

// Pictures of the city editor with a loaded city, at 1366x768 in both themes, into
// TAVRO_CAPTURAS.
TEST_F(PaginaCidadeTest, DISABLED_Captura)
{
    // The DISABLED_ prefix keeps this out of normal runs; it has to be asked for with
    // --gtest_also_run_disabled_tests. This local hides the fixture's temporary folder, so the
    // pictures outlive the test.
    const QString pasta = qEnvironmentVariable("TAVRO_CAPTURAS");
    if (pasta.isEmpty())
        GTEST_SKIP() << "TAVRO_CAPTURAS not set";
    const int64_t id = Cidade("Porto Cinzento", 1,
                              "[Geral]\nNome=Porto Cinzento\nTipo=Cidade Pequena\nTitulo=a Cinzenta\n"
                              "Continente=Norte, Reino\nZona=Clima Frio\nHemisfério=Norte\nVegetação=Floresta\n"
                              "Ambiente=Litoral\nAltitude=12\nPopulação=11.999\nDinheiro=168000,00 PO\n"
                              "Economia=Portoária\nPoder=Conselho\nOculto=Guilda\nTendência=Leal e Neutro\n"
                              "[Raças]\nQTDE=2\n0=Humano|80%\n1=Anão|20%\nIdioma=Comum\nPlacas=Comum\n"
                              "[Templos]\nQTDE=1\n0=Aurel\n[Organizações]\nQTDE=1\n0=Guilda dos Pescadores\n"
                              "[PDM]\nQTDE=2\n0=Prefeito|Humano|Bram Tollen|M\n1=Capitã do Porto|Anão|Hilda|F\n");
    for (int tema : {1, 2}) {
        // Set before Abre, so that the form opens under the theme to be pictured.
        Sessao().vTema = tema;
        TFrmLocais *f = Abre(id);
        f->resize(1366, 730);
        // Lets the pending resize and layout events run before the form is grabbed.
        QApplication::processEvents();
        EXPECT_TRUE(f->grab().save(pasta + QStringLiteral("/cidade-tema%1.png").arg(tema)));
    }
}
