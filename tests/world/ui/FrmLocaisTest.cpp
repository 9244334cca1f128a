// The places form against a real server: each opener's page and mode, the staged start's
// refusals, the menu, the re-layout, and the travel buttons writing the campaign row, the
// master document and the turn log. The pages other parts build are recording fakes.

#include "Avisos.h"
#include "JogoServidor.h"
#include "World.h"

#include "Abridores.h"
#include "Aparencia.h"
#include "Temas.h"
#include "Campanha.h"
#include "DocumentStore.h"
#include "FrmLocais.h"
#include "FrmModulo.h"
#include "Mensagem.h"
#include "Sessao.h"
#include "Stores.h"
#include "Trace.h"
#include "Vizinhos.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// Every page the atlas's other parts fill, recording what the form asks of it.
struct FrmLocaisPaginas : Locais::IPaginaMundo, Locais::IPaginaCidade, Locais::IBuscaLocais, Locais::IMapaMundo {
    // One entry per call, in call order. The tests compare the whole list, so a missing call, an
    // extra one or a swapped pair fails them just as a wrong id does.
    QStringList chamadas;
    // What Clima() hands back. It stays default-built unless a test fills it before pressing a
    // travel button.
    CidadeAtual::TRegistroCidade clima;

    void LocMun(Locais::TEstadoLocais &e) override { chamadas << QStringLiteral("LocMun ") + e.idMundo; }
    void BtnMunAddClick(Locais::TEstadoLocais &) override { chamadas << QStringLiteral("BtnMunAdd"); }
    void LocCit(Locais::TEstadoLocais &e) override { chamadas << QStringLiteral("LocCit ") + e.idCidade; }
    CidadeAtual::TRegistroCidade Clima() const override { return clima; }
    // Both the argument and the state's tipoBusca are recorded, so an expected text such as
    // "Localiza Comércio GetLoc" pins the kind asked for and the search mode the form had set by
    // then.
    void Localiza(Locais::TEstadoLocais &e, const QString &tipo) override
    {
        chamadas << QStringLiteral("Localiza ") + tipo + QLatin1Char(' ') + e.tipoBusca;
    }
    void Html(Locais::TEstadoLocais &e) override { chamadas << QStringLiteral("Html ") + e.tipoBusca; }
    void Abrir(qint64 idMundo) override { chamadas << QStringLiteral("Mapa ") + QString::number(idMundo); }
};

// The master document refused by the server, the other documents as usual.
class FrmLocaisMestreRecusado : public FacadeDocumentStore {
public:
    using FacadeDocumentStore::FacadeDocumentStore;
    // Throws for the one document name and passes the rest to the base class, so a failure seen by
    // a test comes from the master document alone.
    QString alterarDocumento(const QString &documento, qint64 id, const QList<IniOperacao> &ops) override
    {
        if (documento == QLatin1String("MESTRE"))
            throw std::runtime_error("recusado");
        return FacadeDocumentStore::alterarDocumento(documento, id, ops);
    }
};

// Fixture for the places form. The session, the campaign record, the stores, the page table and
// the opener hooks are process-wide, so SetUp rebuilds them for each test and TearDown unhooks
// them.
class FrmLocaisTest : public test::WorldSuite<FrmLocaisTest> {
public:
    static inline const std::string kSettings;

protected:
    // The order matters: the session and stores exist before the document store is connected, the
    // dialog before a form can warn, and the pages and hooks come last, just before a test opens
    // the form.
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        test::World &w = *world;
        test::NovaSessaoNoServidor(pasta, w);
        Campanha() = TCampanha{};
        Uteis::CreateStores();
        Uteis::Store(Uteis::Doc::Mst).limpa();
        Uteis::ErrorBuffer().clear();
        Uteis::RecriaModulo();
        test::DocumentosNoServidor();
        dialogo = new TMensagem;
        dialogo->SetTela(QSize(1366, 768));
        Mensagem = dialogo;
        Como(w.tMestre, w.mestre, true);
        Sessao().vID_CMP = QString::number(w.cmp);
        // The starting row the tests count on: world 5, city 9, no turn log, and a master document
        // with one unrelated key. That key lets a test tell a merge from an overwrite.
        w.server.sql("UPDATE campanha.campanha SET ID_MUN = 5, ID_CIT = 9, TURNOS = NULL, "
                     "MESTRE = '[Outros]\nNota=guardada\n' WHERE ID = " + w.s(w.cmp));
        // The single fake stands in four of the six slots, so the calls to different pages land in
        // one list and their relative order can be checked. The two null slots have no page.
        Locais::Paginas() = {&paginas, &paginas, &paginas, nullptr, nullptr, &paginas};
        LocaisUi::LigarAbridores();
    }
    void TearDown() override
    {
        // The form goes first, while the pages, the document store and the dialog it was opened
        // with still exist. Deleting the dialog earlier would leave the form alive beside a dead
        // pointer.
        LocaisUi::Destruir();
        Locais::Paginas() = {};
        VizinhosCampanha().Locais = nullptr;
        Shell::Abridores().Locais = nullptr;
        Uteis::SetDocumentStore(nullptr);
        Mensagem = nullptr;
        delete dialogo;
        test::DesfazModulo();
    }

    // The token is what the server judges by, and vMestre is what the client believes. They are
    // set together here, and a test can afterwards change one alone to make the two disagree.
    static void Como(const std::string &token, int64_t id, bool mestre)
    {
        Sessao().vToken = QString::fromStdString(token);
        Sessao().vID_USU = QString::number(id);
        Sessao().vMestre = mestre;
    }
    // The opener's hook with its name set, then the staged start and the re-layout.
    static TFrmLocais *Abre(const QString &chamador)
    {
        // The name is set before the hook runs because the form takes its page and mode from it.
        Sessao().CallingFormName = chamador;
        Sessao().FormReady = false;
        // The three routes into the form: the shell's hook, the campaign's hook shared by two
        // callers, and the direct call for other names such as "FrmItens" and "Venda".
        if (chamador == QLatin1String("FrmINI"))
            Shell::Abridores().Locais();
        else if (chamador == QLatin1String("FrmCampanha") || chamador == QLatin1String("FrmPersona"))
            VizinhosCampanha().Locais();
        else
            LocaisUi::Abrir();
        EXPECT_TRUE(FrmLocais && FrmLocais->isVisible());
        // The two timer handlers are called by hand, so a test gets a started and laid-out form at
        // once, without waiting on the event loop.
        FrmLocais->TShowTimer();
        FrmLocais->TResizeTimer();
        return FrmLocais;
    }
    // Reads the column straight from the server, so the checks see what was stored and not what
    // the client remembers. A NULL column comes back as an empty string.
    static std::string Db(const std::string &coluna)
    {
        return world->server.scalar("SELECT " + coluna + " FROM campanha.campanha WHERE ID = " + world->s(world->cmp));
    }
    QString Avisos() const { return test::Avisos(dialogo); }
    // Empties the queue and drops the showing flag as well as hiding the dialog, so that a
    // following Avisos() reports just the messages raised after this point.
    void LimpaAvisos()
    {
        dialogo->vFila.clear();
        dialogo->vExibindo = false;
        dialogo->hide();
    }

    QTemporaryDir pasta;
    TMensagem *dialogo = nullptr;
    FrmLocaisPaginas paginas;
};

}

TEST_F(FrmLocaisTest, EachOpenerGetsItsPageAndMode)
{
    // Here the consult mode goes with the callers run as a player. "FrmPersona" differs from the
    // shop callers in having no road button and no search, and in starting on the menu page.
    const struct {
        const char *chamador;
        bool mestre;
        const char *pagina;
        bool consulta, estradas;
        const char *busca;
    } casos[] = {
        {"FrmINI", true, "TabAbre", false, true, ""},
        {"FrmCampanha", true, "TabAbre", false, true, ""},
        {"FrmPersona", false, "TabAbre", true, false, ""},
        {"FrmItens", false, "TabLoc", true, true, "Localiza Comércio GetLoc"},
        {"Venda", false, "TabLoc", true, true, "Localiza Comércio GetLoc"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.chamador);
        // The client's flag alone changes, and the token stays the master's. This test is about
        // what the form shows, not about what the server allows.
        Sessao().vMestre = c.mestre;
        Campanha().vIdMundo = QStringLiteral("5");
        Campanha().vIdCidade = QStringLiteral("9");
        paginas.chamadas.clear();
        TFrmLocais *f = Abre(QString::fromLatin1(c.chamador));
        EXPECT_EQ(f->Pagina(), c.pagina);
        EXPECT_EQ(f->Estado().Consulta(), c.consulta);
        // The world, then the city; the search only for the shop openers.
        QStringList esperado{QStringLiteral("LocMun 5"), QStringLiteral("LocCit 9")};
        // An empty text in the table means no search is expected; the test looks at its first
        // character.
        if (*c.busca)
            esperado << QString::fromUtf8(c.busca);
        EXPECT_EQ(paginas.chamadas, esperado);
        // isHidden() reads the widget's own flag. isVisible() would also be false for a shown
        // widget lying on a page that is not the current one, so it could not tell the two cases
        // apart.
        EXPECT_EQ(!f->LayBtnVia->isHidden(), c.estradas);
        EXPECT_TRUE(!f->BtnBarco->isHidden());
        EXPECT_EQ(!f->BtnAddMCC->isHidden(), c.mestre);
        EXPECT_EQ(!f->LayComprar->isHidden(), c.consulta);
        EXPECT_EQ(!f->LayIrITM->isHidden(), c.consulta);
        EXPECT_EQ(!f->BtnLocDel->isHidden(), !c.consulta);
        EXPECT_EQ(f->EdtLocNm->isReadOnly(), c.consulta);
        EXPECT_EQ(f->LayPDMs->height(), c.consulta ? 120 : 160);
        EXPECT_FALSE(f->PAguarde->isVisible());
        EXPECT_TRUE(f->TabControl1->isEnabled());
        // The form holds its own ids; the party's place is not touched by opening it.
        EXPECT_EQ(f->Estado().idMundo, "5");
        EXPECT_EQ(f->Estado().idCidade, "9");
        EXPECT_EQ(Campanha().vIdMundo, "5");
        EXPECT_EQ(Campanha().vIdCidade, "9");
        EXPECT_EQ(Avisos(), "");
        // The back button leaves the shop openers' form and brings the others to the menu.
        f->ActCidade();
        f->BtnReturn2->click();
        // A form that closed must belong to a shop caller and one that stayed open must not, so
        // the one comparison covers both outcomes.
        EXPECT_EQ(!f->isVisible(), Locais::DaLoja(QString::fromLatin1(c.chamador)));
        if (f->isVisible())
            EXPECT_EQ(f->Pagina(), "TabAbre");
    }
}

TEST_F(FrmLocaisTest, ThePurchaseRuleDecidesThePriceRow)
{
    Campanha().vCompra = QStringLiteral("LojaSOP");
    TFrmLocais *f = Abre(QStringLiteral("FrmItens"));
    // With "LojaSOP" the price row is hidden and its label reads "Preço Normal"; with "Loja" the
    // row shows. The form is opened again after the change, so the second rule meets a fresh
    // start.
    EXPECT_FALSE(!f->LayPrct->isHidden());
    EXPECT_EQ(f->LbPrct->text(), "Preço Normal");
    Campanha().vCompra = QStringLiteral("Loja");
    f = Abre(QStringLiteral("FrmItens"));
    EXPECT_TRUE(!f->LayPrct->isHidden());
    EXPECT_EQ(f->LbPrct->text(), "Preço");
}

TEST_F(FrmLocaisTest, AnEmptyWorldOrCityStopsTheConsultStartButZeroAndTravelPass)
{
    // The ids are SQL text pasted unquoted into the update, so "NULL" stores a null and "0" a
    // number. The rows show that the two are treated differently: null stops the start, zero
    // passes.
    const struct {
        const char *mun, *cit;
        const char *alerta;
        bool busca;
    } casos[] = {
        {"NULL", "9", "O Mestre não definiu um mundo!", false},
        {"5", "NULL", "O Mestre não definiu uma Cidade!", false},
        {"0", "0", "", true},
        // On the road the shops search still runs for the id (the shops page decides).
        {"5", "16", "", true},
    };
    Sessao().vMestre = false;
    Como(world->tJog1, world->jog1, false);
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.mun) + "/" + c.cit);
        world->server.sql(std::string("UPDATE campanha.campanha SET ID_MUN = ") + c.mun + ", ID_CIT = " + c.cit +
                          " WHERE ID = " + world->s(world->cmp));
        // Calls and warnings of the previous row are dropped before opening, or a row expecting no
        // warning would still see the last one.
        paginas.chamadas.clear();
        LimpaAvisos();
        TFrmLocais *f = Abre(QStringLiteral("FrmItens"));
        EXPECT_EQ(Avisos(), QString::fromUtf8(c.alerta));
        // The busca column doubles as "the start passed": the same flag is expected of the search
        // and, below, of the purchase panel.
        EXPECT_EQ(paginas.chamadas.contains(QStringLiteral("Localiza Comércio GetLoc")), c.busca);
        // The consult panels come only with a start that passed; the editors never.
        EXPECT_EQ(!f->LayComprar->isHidden(), c.busca);
        EXPECT_TRUE(f->BtnLocDel->isHidden());
        EXPECT_TRUE(f->EdtLocNm->isReadOnly());
    }
    // The menu's shops button refuses the road.
    LimpaAvisos();
    // The loop's last row left world 5 and city 16 in the database. 16 is the id stored for road
    // travel, so the campaign has a city id but no city to show shops for.
    TFrmLocais *f = Abre(QStringLiteral("FrmPersona"));
    f->BtnLocais->click();
    EXPECT_EQ(Avisos(), "Defina uma Cidade!");
    EXPECT_EQ(f->Pagina(), "TabAbre");
}

TEST_F(FrmLocaisTest, WithoutAWorldTheMastersWorldButtonSearchesAndAPlayersShowsTheLockedEditor)
{
    world->server.sql("UPDATE campanha.campanha SET ID_MUN = NULL, ID_CIT = NULL WHERE ID = " + world->s(world->cmp));
    TFrmLocais *f = Abre(QStringLiteral("FrmINI"));
    // With both columns null neither the world page nor the city page is asked to load anything.
    EXPECT_TRUE(paginas.chamadas.isEmpty());
    f->BtnMundo->click();
    EXPECT_EQ(f->Pagina(), "TabLoc");
    EXPECT_EQ(paginas.chamadas, QStringList{QStringLiteral("Localiza Mundo GetMun")});

    // Just the flag changes and the token stays the master's, so the locked editor comes from the
    // client's own mode.
    Sessao().vMestre = false;
    f = Abre(QStringLiteral("FrmCampanha"));
    f->BtnMundo->click();
    EXPECT_EQ(f->Pagina(), "TabMundo");
    EXPECT_FALSE(f->LayEditar->isEnabled());
    EXPECT_FALSE(!f->BtnMunDel->isHidden());
    // The city button asks for a world first, then searches worlds.
    f->BtnReturn1->click();
    f->BtnCidades->click();
    EXPECT_EQ(Avisos(), "Defina um Mundo!");
    EXPECT_EQ(f->Pagina(), "TabLoc");
}

TEST_F(FrmLocaisTest, TheMenusRefusalsLeaveThePageAndIdsAlone)
{
    const struct {
        const char *chamador;
        const char *mun, *cit;
        // A pointer to member lets each row name its button, which is then looked up on the form
        // opened for that row.
        QPushButton *TFrmLocais::*botao;
        const char *alerta;
    } casos[] = {
        {"FrmPersona", "0", "9", &TFrmLocais::BtnMundo, "O Mestre não definiu um Mundo!"},
        {"FrmPersona", "5", "0", &TFrmLocais::BtnCidades, "O Mestre não definiu uma Cidade!"},
        {"FrmINI", "0", "9", &TFrmLocais::BtnLocais, "Defina um Mundo e uma Cidade!"},
        {"FrmINI", "5", "17", &TFrmLocais::BtnLocais, "Defina uma Cidade!"},
        {"FrmINI", "0", "0", &TFrmLocais::BtnMapa, "Não há um Mundo Definido"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.alerta);
        world->server.sql(std::string("UPDATE campanha.campanha SET ID_MUN = ") + c.mun + ", ID_CIT = " + c.cit +
                          " WHERE ID = " + world->s(world->cmp));
        LimpaAvisos();
        TFrmLocais *f = Abre(QString::fromLatin1(c.chamador));
        // Cleared after opening, since the opening itself loads pages. What remains in the list
        // can then come from the click alone.
        paginas.chamadas.clear();
        (f->*c.botao)->click();
        EXPECT_EQ(Avisos(), QString::fromUtf8(c.alerta));
        EXPECT_EQ(f->Pagina(), "TabAbre");
        EXPECT_TRUE(paginas.chamadas.isEmpty());
        // The form keeps the refused ids as they were read, so 0 and 17 are still there after the
        // warning and are not blanked.
        EXPECT_EQ(f->Estado().idMundo, QString::fromLatin1(c.mun));
        EXPECT_EQ(f->Estado().idCidade, QString::fromLatin1(c.cit));
    }
}

TEST_F(FrmLocaisTest, ThePlayersMenuStaysInConsultAfterTheMapWasOpened)
{
    // The token changes together with the flag, so the server also sees a player during this walk
    // through the menu.
    Como(world->tJog1, world->jog1, false);
    TFrmLocais *f = Abre(QStringLiteral("FrmPersona"));
    paginas.chamadas.clear();
    f->BtnMapa->click();
    // Opening the map turns the caller's name into a comma-separated list. Splitting it checks for
    // a whole name, and the checks below show that the consult mode survives the change.
    EXPECT_TRUE(Sessao().CallingFormName.split(QLatin1Char(',')).contains(QStringLiteral("FrmLocais")));
    f->BtnMundo->click();
    f->BtnWebRetun->click();
    f->ActAbre();
    f->BtnCidades->click();
    // In consult the world and city buttons ask for the read-only pages, by search mode GetMun and
    // GetCit, and not for the LocMun and LocCit editors.
    EXPECT_EQ(paginas.chamadas, (QStringList{QStringLiteral("Mapa 5"), QStringLiteral("Html GetMun"),
                                             QStringLiteral("Html GetCit")}));
    EXPECT_EQ(f->Pagina(), "TabWeb");
    EXPECT_EQ(f->Estado().tagRetorno, 4);
    EXPECT_TRUE(f->Estado().Consulta());
}

TEST_F(FrmLocaisTest, TheFormIsLaidOutAfterEachResizeOnceShown)
{
    // Made but not shown yet: a resize starts nothing.
    Sessao().CallingFormName = QStringLiteral("FrmINI");
    // The ready flag is already set here, so that flag alone is not enough for a resize to start
    // the timer.
    Sessao().FormReady = true;
    auto *novo = new TFrmLocais;
    novo->resize(900, 600);
    EXPECT_FALSE(novo->TResize->isActive());
    delete novo;

    TFrmLocais *f = Abre(QStringLiteral("FrmINI"));
    // The region grid is laid out with the world page on screen.
    f->ActMundo();
    // The second size is smaller than the first, so the layout is checked when shrinking too.
    for (const QSize tamanho : {QSize(1300, 740), QSize(1000, 640)}) {
        SCOPED_TRACE(tamanho.width());
        f->resize(tamanho);
        EXPECT_TRUE(f->TResize->isActive());
        // Lets the pending layout events run first, so the handler called next computes from the
        // new sizes of the child widgets.
        QApplication::processEvents();
        f->TResizeTimer();
        // Half the height, rounded, less 96. A height of 740 gives 370 - 96 = 274. nearbyint sends
        // a half to the even number in the default rounding mode, so 741 gives 370.5, then 370,
        // and 274 again.
        EXPECT_EQ(f->GridLoc->height(), int(std::nearbyint(f->height() / 2.0)) - 96);
        const int w = f->GridCRE->width() - 30;
        // The columns share the grid's width less 30 in eighths, cut down to whole pixels. A grid
        // 835 wide leaves 805, so column 0 gets 301 (from 301.875) and column 1 gets 201 (from
        // 201.25).
        EXPECT_EQ(f->GridCRE->columnWidth(0), int(w / 8.0 * 3));
        EXPECT_EQ(f->GridCRE->columnWidth(1), int(w / 8.0 * 2));
        // Row 0 of these grids holds its titles, which must still be there after each layout.
        EXPECT_EQ(f->GridLocPDM->item(0, 3)->text(), "sx");
        EXPECT_EQ(f->GridPots->item(0, 7)->text(), "CONJ");
    }
}

TEST_F(FrmLocaisTest, TheMastersRoadAndBoatWriteTheRowTheRecordAndTheLog)
{
    // The values are non-zero where a travel button is expected to reset them, so a copied value
    // and a reset one can be told apart in the stored text.
    paginas.clima.cit = QStringLiteral("Porto");
    paginas.clima.alt = QStringLiteral("300");
    paginas.clima.zon = 1;
    paginas.clima.hem = 0;
    paginas.clima.amb = 2;
    paginas.clima.veg = 3;
    Campanha().vIdCidade = QStringLiteral("9");
    TFrmLocais *f = Abre(QStringLiteral("FrmINI"));
    f->BtnViajando->click();
    EXPECT_EQ(Avisos(), "Definido com Personagens Viajando em estradas!");
    EXPECT_EQ(Db("ID_CIT"), "16");
    const std::string mestre = Db("MESTRE");
    // The road keeps the altitude, zone, hemisphere and AMB of the current climate and resets VEG,
    // here from 3 to 0. The city's name "Porto" gives way to the travel text. The tags are matched
    // as one string, so their order is part of the check.
    EXPECT_NE(mestre.find("CitAtual=<CIT>Viajando em Estradas</CIT><NEW>S</NEW><ALT>300</ALT><ZON>1</ZON><HEM>0</HEM>"
                          "<AMB>2</AMB><VEG>0</VEG>"),
              std::string::npos)
        << mestre;
    EXPECT_NE(mestre.find("Nota=guardada"), std::string::npos) << "the other keys are kept";
    EXPECT_NE(Db("TURNOS").find("Definido Cidade Atual: Personajens Viajando em estradas"), std::string::npos);
    EXPECT_EQ(f->Estado().idCidade, "16");
    EXPECT_EQ(Campanha().vIdCidade, "16");

    LimpaAvisos();
    // Pressed on the same form, already on the road. City 16 becomes 17 with no need to reopen.
    f->BtnBarco->click();
    EXPECT_EQ(Avisos(), "Definido com Personagens Viajando de Barco!");
    EXPECT_EQ(Db("ID_CIT"), "17");
    // By boat ALT and AMB are reset as well as VEG, while ZON and HEM are kept. The fake's climate
    // still says 300 and 2, so the zeros come from the button. The tag order also differs from the
    // road's: AMB and VEG stand before ZON.
    EXPECT_NE(Db("MESTRE").find("CitAtual=<CIT>Viajando de Barco</CIT><NEW>S</NEW><ALT>0</ALT><AMB>0</AMB><VEG>0</VEG>"
                                "<ZON>1</ZON><HEM>0</HEM>"),
              std::string::npos);
    EXPECT_NE(Db("TURNOS").find("Personajens Viajando de Barco"), std::string::npos);
    // No live-channel command goes out.
    EXPECT_EQ(world->server.scalar("SELECT COUNT(*) FROM campanha.callback WHERE ID_CMP = " + world->s(world->cmp)),
              "0");
}

TEST_F(FrmLocaisTest, APlayersTravelPressChangesNothing)
{
    // Taken before any press, so the later comparison covers the whole document and not just the
    // travel key.
    const std::string mestreAntes = Db("MESTRE");
    Como(world->tJog1, world->jog1, false);
    TFrmLocais *f = Abre(QStringLiteral("FrmPersona"));
    f->BtnBarco->click();
    EXPECT_TRUE(Avisos().contains(QStringLiteral("Isto é Reservado ao Mestre!"))) << Avisos().toStdString();
    // A copy that believes its player is the master is refused by the server.
    LimpaAvisos();
    // The flag alone is raised and the token stays the player's. The press now gets past the
    // client's own check and the refusal has to come from the server.
    Sessao().vMestre = true;
    f->BtnBarco->click();
    EXPECT_EQ(Avisos(), "Falha ao Salvar tente novamente!");
    // After the refusal the row, the document, the log and the form's own id must all stand as
    // before, so the client may not move its city ahead of the server's answer.
    EXPECT_EQ(Db("ID_CIT"), "9");
    EXPECT_EQ(Db("MESTRE"), mestreAntes);
    EXPECT_EQ(Db("TURNOS"), "");
    EXPECT_EQ(f->Estado().idCidade, "9");
}

TEST_F(FrmLocaisTest, ARefusedMasterDocumentIsReportedNotConfirmed)
{
    // Replaces the store SetUp connected, before the form opens. The two functions forward to the
    // usual row reading and server call, so everything except the master document still reaches
    // the real server.
    Uteis::SetDocumentStore(std::make_shared<FrmLocaisMestreRecusado>(
        [](const QString &b, const QString &t, const QString &c, const QString &wh, const QString &l) {
            return Uteis::SelectRows(b, t, c, wh, l);
        },
        [](const QString &m, const QJsonArray &p) { return Uteis::ServerCall(m, p); }));
    TFrmLocais *f = Abre(QStringLiteral("FrmCampanha"));
    f->BtnViajando->click();
    EXPECT_EQ(Avisos(), "Falha ao Salvar tente novamente!");
    // Neither the travel key nor a log line may exist: the log must not tell of a journey the
    // master document never recorded.
    EXPECT_EQ(Db("MESTRE").find("CitAtual"), std::string::npos);
    EXPECT_EQ(Db("TURNOS"), "");
}

// Pictures of the wait panel and of the menu at 1366x768 in both themes, into
// TAVRO_CAPTURAS; every button of the menu lies inside the window.
TEST_F(FrmLocaisTest, DISABLED_Capturas)
{
    // The DISABLED_ prefix keeps this out of a normal run; it needs
    // --gtest_also_run_disabled_tests as well as the folder. The local name hides the fixture's
    // temporary folder, so the pictures outlive the test.
    const QString pasta = qEnvironmentVariable("TAVRO_CAPTURAS");
    if (pasta.isEmpty())
        GTEST_SKIP() << "TAVRO_CAPTURAS not set";
    Aparencia::DefinirAreaUtil(QRect(0, 0, 1366, 768));
    for (int tema : {Temas::Medieval, Temas::Outline}) {
        Sessao().vTema = tema;
        Sessao().CallingFormName = QStringLiteral("FrmINI");
        // The hook is called directly because Abre() would run the staged start at once, and the
        // first picture has to catch the wait panel before that.
        Shell::Abridores().Locais();
        TFrmLocais *f = FrmLocais;
        f->resize(1366, 730);
        QApplication::processEvents();
        EXPECT_TRUE(f->grab().save(pasta + QStringLiteral("/locais-aguarde-tema%1.png").arg(tema)));
        f->TShowTimer();
        f->TResizeTimer();
        QApplication::processEvents();
        EXPECT_TRUE(f->grab().save(pasta + QStringLiteral("/locais-menu-tema%1.png").arg(tema)));
        for (QPushButton *b : f->TabAbre->findChildren<QPushButton *>()) {
            if (!b->isVisible())
                continue;
            // The button's corner is turned into form coordinates, as its own position is relative
            // to its parent. A button 100 wide at x 1270 covers 1270 to 1369, past the last column
            // 1365 of a 1366 window, and would fail.
            const QRect r(b->mapTo(f, QPoint(0, 0)), b->size());
            EXPECT_TRUE(f->rect().contains(r)) << b->objectName().toStdString();
        }
    }
    // TearDown does not touch the fixed area, so it is taken back here for the tests that follow.
    Aparencia::DefinirAreaUtil(QRect());
}

// A city is loaded for the campaign: a player of it does not get a hidden map's numbers,
// the master gets the whole document.
TEST_F(FrmLocaisTest, ACityIsLoadedAsTheCampaignMayReadIt)
{
    // The city belongs to the master and to this campaign, with Mapa=1 and a population that a
    // player's copy has to lack.
    const std::string cidade = world->s(world->server.insert(
        "INSERT INTO campanha.local (ID_CMP, ID_USU, TIPO, NOME, COMUM, CONFIG) VALUES (" + world->s(world->cmp) + ", " +
        world->s(world->mestre) + ", 'Cidade', 'Porto', 0, '[Config]\nMapa=1\n[Geral]\nNome=Porto\nPopulação=900\n')"));
    // Reads the city document held in memory, so its answer is that of the latest LerLocal and it
    // has to be called after each load.
    const auto populacao = [] {
        return Uteis::MemIniOp(Uteis::Doc::Cidade, QStringLiteral("L"), QStringLiteral("Geral"),
                               QStringLiteral("População"));
    };
    Como(world->tJog1, world->jog1, false);
    ASSERT_TRUE(Uteis::LerLocal(QString::fromStdString(cidade), QStringLiteral("Cidade")));
    // The name does arrive, which shows that the empty population below is a withheld value and
    // not a failed load.
    EXPECT_EQ(Uteis::MemIniOp(Uteis::Doc::Cidade, QStringLiteral("L"), QStringLiteral("Geral"), QStringLiteral("Nome")),
              "Porto");
    EXPECT_EQ(populacao(), "");
    Como(world->tMestre, world->mestre, true);
    ASSERT_TRUE(Uteis::LerLocal(QString::fromStdString(cidade), QStringLiteral("Cidade")));
    // The same city loaded again under the master's token now carries the number, so the
    // difference lies in who asks.
    EXPECT_EQ(populacao(), "900");
    // A campaign the player is not in loads nothing.
    Como(world->tJog1, world->jog1, false);
    // Only the session's campaign changes; the row and the player are the same as in the first
    // load, which succeeded.
    Sessao().vID_CMP = QString::number(world->otherCmp);
    EXPECT_FALSE(Uteis::LerLocal(QString::fromStdString(cidade), QStringLiteral("Cidade")));
    // SetUp resets the campaign row but not this table, so the city is removed here.
    world->server.sql("DELETE FROM campanha.local");
}
