// The world editor against a real server: who may change a world, what loading shows, the
// name kept unique among worlds, and the save of row, document and change log, each
// refusal changing nothing; its regions, presets, deletion and the campaign's world. The
// rules catalogue is a small fixture.

#include "AberturaDescricao.h"
#include "Avisos.h"
#include "BancoMemoria.h"
#include "JogoServidor.h"
#include "World.h"

#include "Campanha.h"
#include "DocumentStore.h"
#include "FrmLocais.h"
#include "Mensagem.h"
#include "CabecalhoGrade.h"
#include "PaginaMundo.h"
#include "RegioesMundo.h"
#include "Respostas.h"
#include "Sessao.h"
#include "Stores.h"
#include "Trace.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QApplication>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Fails only the LOCAL document and hands every other one to the base class, so a save breaks
// exactly at the world's document while the rest of the store still works.
class PaginaMundoRecusaLocal : public FacadeDocumentStore {
public:
    using FacadeDocumentStore::FacadeDocumentStore;
    QString alterarDocumento(const QString &documento, qint64 id, const QList<IniOperacao> &ops) override
    {
        if (documento == QLatin1String("LOCAL"))
            throw std::runtime_error("recusado");
        return FacadeDocumentStore::alterarDocumento(documento, id, ops);
    }
};

// The city editor as the world page reaches it: what it was given.
struct PaginaMundoCidade : Locais::IPaginaCidade {
    // The two lists are filled differently: regioes is replaced by each call, while templos grows.
    // A test can therefore count how often a pantheon was applied, and must clear templos itself
    // to start a new count.
    QStringList templos, regioes;
    void LocCit(Locais::TEstadoLocais &) override {}
    CidadeAtual::TRegistroCidade Clima() const override { return {}; }
    void RegioesMundo(const QStringList &r) override { regioes = r; }
    void AcrescentaTemplos(const QStringList &d) override { templos << d; }
};

// Keeps each request to read a description as "id|name|type" and opens nothing. The parent object
// and the last flag are dropped, so no test can check them here.
struct PaginaMundoAbridor : Descricoes::IAbridorDescricao {
    QStringList lidos;
    void Ler(QObject *, const QString &id, const QString &nome, int tipo, bool) override
    {
        lidos << id + QLatin1Char('|') + nome + QLatin1Char('|') + QString::number(tipo);
    }
    void Navegar(QObject *) override {}
    void Escolher(QObject *, const Descricoes::TPedidoEscolha &) override {}
};

// The server and its accounts are shared by the whole suite, while the session, the stores, the
// message dialog and the places form are made again for each test. Anything written to the server
// or to a global therefore has to be reset in SetUp or TearDown.
class PaginaMundoTest : public test::WorldSuite<PaginaMundoTest> {
public:
    static inline const std::string kSettings;

protected:
    // The base set-up must come first, because it provides the world whose server takes the
    // accounts. The accounts are made once per suite, so their ids and tokens are static.
    static void SetUpTestSuite()
    {
        WorldSuite::SetUpTestSuite();
        adm = world->server.addAccount("adm4@example.com", "Adm", "senha-adm", 4);
        tAdm = test::signIn(world->server.port(), "adm4@example.com", "senha-adm");
        acesso3 = world->server.addAccount("a3@example.com", "Tres", "senha-tres", 3);
        tAcesso3 = test::signIn(world->server.port(), "a3@example.com", "senha-tres");
    }
    void SetUp() override
    {
        // A fatal failure here skips the test body, yet TearDown still runs. That is why dialogo
        // starts as null: deleting it is then harmless.
        ASSERT_TRUE(pasta.isValid());
        test::World &w = *world;
        test::NovaSessaoNoServidor(pasta, w);
        // The campaign is global. Without this, a vIdMundo written by one test would still be
        // there for the next one that compares it.
        Campanha() = TCampanha{};
        Uteis::CreateStores();
        Uteis::ErrorBuffer().clear();
        Uteis::RecriaModulo();
        test::DocumentosNoServidor();
        dialogo = new TMensagem;
        dialogo->SetTela(QSize(1366, 768));
        // The page reports through this global, so pointing it at the fixture's dialog is what
        // lets the tests read the notices and press the answers.
        Mensagem = dialogo;
        banco = std::make_unique<BancoMemoria>();
        // Settings and deities are joined by the pantheon's text, not by an id: 'Valdória' leads
        // to 'Panteão de Valdória', which leads to Aurel and Morvek. 'Regras Gerais' has no
        // pantheon. A plane's magic has no column of its own and stands in DESCRICAO after
        // "Magia:", followed by a full stop in one row, by a comma in another, and absent from the
        // third.
        banco->ExecDD(QStringLiteral(
            "CREATE TABLE IF NOT EXISTS cenario (ID INTEGER PRIMARY KEY, CENARIO TEXT, PLANTEAO TEXT);"
            "CREATE TABLE IF NOT EXISTS divindade (ID INTEGER PRIMARY KEY, NOME TEXT, PLANTEAO TEXT);"
            "INSERT OR IGNORE INTO cenario VALUES (1, 'Regras Gerais', NULL), (2, 'Valdória', 'Panteão de Valdória');"
            "INSERT OR IGNORE INTO divindade VALUES (1, 'Aurel', 'Panteão de Valdória'), (2, 'Morvek', 'Panteão de Valdória');"
            "INSERT OR IGNORE INTO cenario VALUES (3, 'Terras Baixas', 'Panteão do Vale');"
            "INSERT OR IGNORE INTO divindade VALUES (3, 'Zed', 'Panteão do Vale');"
            "CREATE TABLE IF NOT EXISTS planos (ID INTEGER PRIMARY KEY, NOME TEXT, GRAVIDADE TEXT, TEMPO TEXT,"
            " TENDENCIA TEXT, DESCRICAO TEXT);"
            "INSERT OR IGNORE INTO planos VALUES"
            " (1, 'Plano Astral', 'Direcional Subjetiva', 'Atemporal', 'Leal [suave]', 'Vazio prateado.\nMagia: Ativada.'),"
            " (2, 'Plano das Sombras', 'Leve', 'Fluido', 'Neutro [forte]', 'Trevas. Magia: Restrita, luz impedida.'),"
            " (3, 'Plano Etéreo', 'Normal', 'Normal', 'Mau [suave]', 'Névoa sem o traço');"));
        Como(w.tMestre, w.mestre, 5);
        Sessao().vID_CMP = QString::number(w.cmp);
        Sessao().vMestre = true;
        // The rows outlive a test because the server does. The campaigns' links are cleared
        // together with them, or a campaign would still point to a world or city that is gone.
        w.server.sql("DELETE FROM campanha.local");
        w.server.sql("UPDATE campanha.campanha SET ID_MUN = NULL, ID_CIT = NULL");
    }
    void TearDown() override
    {
        // The form goes first, while the store, the dialog and the rules database it may use still
        // exist.
        LocaisUi::Destruir();
        // The city page and the description opener are locals of the test body, already destroyed
        // at this point, so the global pointers to them must not reach the next test.
        Locais::Paginas().cidade = nullptr;
        Descricoes::DefinirAbridor(nullptr);
        Sessao().vMontando = false;
        Sessao().vTema = 1;
        // Drops the store in use, including the refusing one that a test may have put in place.
        Uteis::SetDocumentStore(nullptr);
        // Cleared before the delete, so the global never points to a destroyed dialog.
        Mensagem = nullptr;
        delete dialogo;
        test::DesfazModulo();
        banco.reset();
    }

    // Changes only the token, the user id and the access level. The session's campaign and its
    // master flag stay as they were, so a test that needs another campaign or a player must set
    // those too.
    static void Como(const std::string &token, int64_t id, int acesso)
    {
        Sessao().vToken = QString::fromStdString(token);
        Sessao().vID_USU = QString::number(id);
        Sessao().vAcesso = acesso;
    }
    // The master's world in his campaign.
    static int64_t Mundo(const std::string &nome, int comum, const std::string &config)
    {
        // The name and the document go between quotes as they are, so neither may hold a single
        // quote. The owner and the campaign are fixed to the master's, TIPO is 'Mundo' even for a
        // plane, and LOGS is not given, so it starts as NULL.
        return world->server.insert("INSERT INTO campanha.local (ID_CMP, ID_USU, TIPO, NOME, COMUM, CONFIG, RESUMO)"
                                    " VALUES (" + world->s(world->cmp) + ", " + world->s(world->mestre) + ", 'Mundo', '" +
                                    nome + "', " + std::to_string(comum) + ", '" + config + "', 'resumo')");
    }
    // The places form from the campaign, on the world page of world `id` ("0": none).
    TFrmLocais *Abre(int64_t id)
    {
        // The world is written to the campaign's row before the form opens, as that is how the
        // form learns which one to show. An id of 0 becomes NULL, which opens the page with no
        // world.
        world->server.sql("UPDATE campanha.campanha SET ID_MUN = " + (id ? world->s(id) : std::string("NULL")) +
                          " WHERE ID = " + world->s(world->cmp));
        Sessao().CallingFormName = QStringLiteral("FrmCampanha");
        Sessao().FormReady = false;
        TFrmLocais *f = LocaisUi::Abrir();
        // The form's timer steps are called by hand, so the page is ready on return without
        // waiting for the event loop.
        f->TShowTimer();
        f->TResizeTimer();
        f->ActMundo();
        return f;
    }
    static std::string Db(const std::string &coluna, int64_t id)
    {
        // The argument goes into the SELECT as written, so it may be an expression as well as a
        // column. In a join with ||, one NULL makes the whole result NULL, hence the COALESCE in
        // some of the callers.
        return world->server.scalar("SELECT " + coluna + " FROM campanha.local WHERE ID = " + world->s(id));
    }
    // Finds the control by its object name. An unknown name gives null, which the callers do not
    // check, so renaming a control means changing these tests as well.
    static QComboBox *Cmb(TFrmLocais *f, const char *nome) { return f->findChild<QComboBox *>(QLatin1String(nome)); }
    static QLineEdit *Edt(TFrmLocais *f, const char *nome) { return f->findChild<QLineEdit *>(QLatin1String(nome)); }
    QString Avisos() const { return test::Avisos(dialogo); }

    QTemporaryDir pasta;
    TMensagem *dialogo = nullptr;
    std::unique_ptr<BancoMemoria> banco;
    static inline int64_t adm = 0, acesso3 = 0;
    static inline std::string tAdm, tAcesso3;
};

}

TEST_F(PaginaMundoTest, WhoMayChangeAWorldAndWhatOnlyItsOwnerMay)
{
    // The expected rule: the owner may edit whatever COMUM says. Others may edit at COMUM 3 with
    // the access 3 account tried here, and at COMUM 2 only with access 4, not 3. At COMUM 0 or 1
    // even access 4 is not enough.
    const struct {
        const char *nome;
        int comum;
        bool outro;  // signed in as someone other than the owner
        // A pointer, because its address also tells the accounts apart when the access level is
        // chosen below. It is null in the owner's row, where outro is false and it is never read.
        int64_t *usuario;
        std::string *token;
        bool editar;
    } casos[] = {
        {"owner", 0, false, nullptr, nullptr, true},
        {"COMUM 2, access 4", 2, true, &adm, &tAdm, true},
        {"COMUM 2, access 3", 2, true, &acesso3, &tAcesso3, false},
        {"COMUM 3, anyone", 3, true, &acesso3, &tAcesso3, true},
        {"COMUM 1, another", 1, true, &adm, &tAdm, false},
        {"COMUM 0, another", 0, true, &adm, &tAdm, false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        const int64_t id = Mundo("Oerth", c.comum, "[Geral]\nTipo=Mundo\n");
        if (c.outro)
            Como(*c.token, *c.usuario, c.usuario == &adm ? 4 : 3);
        else
            Como(world->tMestre, world->mestre, 5);
        // For someone else the form opens with no world. The id is then put in the state and
        // loaded with LocMun, so the world is never made the campaign's own.
        TFrmLocais *f = Abre(c.outro ? 0 : id);
        if (c.outro) {
            f->Estado().idMundo = QString::number(id);
            f->PaginaMundo->LocMun(f->Estado());
        }
        EXPECT_EQ(f->LayEditar->isEnabled(), c.editar);
        // Editing follows the sharing, but the name, the sharing itself and the deletion follow
        // ownership alone. At COMUM 3 another user gets an enabled editor with the name still
        // locked.
        EXPECT_EQ(f->EdtMunNm->isEnabled(), !c.outro);
        EXPECT_EQ(f->CmbMunComum->isEnabled(), !c.outro);
        // isHidden() tells whether the button itself was hidden. isVisible() would also be false
        // merely because its window is not on screen.
        EXPECT_EQ(!f->BtnMunDel->isHidden(), !c.outro);
        // An unshared world of another campaign is not even read.
        EXPECT_EQ(f->Estado().donoMundo, c.outro && c.comum == 0 ? QString() : QString::number(world->mestre));
        // Each case starts with its own world as the only row.
        world->server.sql("DELETE FROM campanha.local");
    }
}

TEST_F(PaginaMundoTest, LoadingShowsDefaultsRegionsAndOnlyTheChoicesTheListsHold)
{
    // The plane named here is missing from the rules fixture, while the setting, the pantheon and
    // the deity exist there. The load thus meets both a value it can choose and one it cannot.
    const int64_t id = Mundo("Astral", 1, "[Geral]\nTipo=Plano\nPlano=Plano Perdido\nCenário=Valdória\n"
                                          "Planteão=Panteão de Valdória\nDivindade=Morvek\nTendência=Caótico [forte]\n"
                                          "[Locais]\nQTDE=2\n1=Norte|Reino|Astral|||\n2=Ilha Cinza|Ilha|Norte|||\n");
    TFrmLocais *f = Abre(id);
    // The kind comes from the document's Tipo and the name from the row. The row's own TIPO column
    // says 'Mundo'.
    EXPECT_EQ(f->LbMundo->text(), "Plano (Astral)");
    EXPECT_TRUE(f->PaginaMundo->PmPlano->isChecked());
    EXPECT_EQ(Cmb(f, "CmbMunPLN")->currentIndex(), -1);
    EXPECT_EQ(Cmb(f, "CmbMunCen")->currentText(), "Valdória");
    EXPECT_EQ(Cmb(f, "CmbMunDIV")->currentText(), "Morvek");
    EXPECT_EQ(Cmb(f, "CmbMunTEN")->currentText(), "Caótico [forte]");
    // No technical block: its defaults, and the row's own sharing.
    EXPECT_EQ(Cmb(f, "CmbMunGravF")->currentText(), "9,80 m/s² (Terra)");
    EXPECT_EQ(Edt(f, "EdtMunDA")->text(), "365,25");
    EXPECT_EQ(f->CmbMunComum->currentText(), "Sim - Mas só Eu posso Alterar");
    EXPECT_FALSE(f->PaginaMundo->LayDados->isEnabled());
    // The header is row 0 of the grid, so two regions give three rows and region n sits in row n.
    // The located-in list has no such header and holds just the two names.
    ASSERT_EQ(f->GridCRE->rowCount(), 3);
    EXPECT_EQ(f->GridCRE->item(2, 0)->text(), "Ilha Cinza");
    EXPECT_EQ(f->PaginaMundo->CmbMunLocal->count(), 2);
    EXPECT_EQ(f->PaginaMundo->MemMunRes->toPlainText(), "resumo");
    // Saved by its owner: the unknown plane goes empty, with nothing to log.
    f->PaginaMundo->BtnSalvaMUN->click();
    EXPECT_EQ(Avisos(), "Mundo Salvo com Sucesso!");
    // The line end is part of the search, so it matches only an empty value and not "Plano=Plano
    // Perdido".
    EXPECT_NE(Db("CONFIG", id).find("Plano=\r\n"), std::string::npos);
    // The two kinds stay apart on saving: the column keeps 'Mundo' for a plane too, and only the
    // document says Plano.
    EXPECT_EQ(Db("TIPO", id), "Mundo");
    EXPECT_NE(Db("CONFIG", id).find("Tipo=Plano"), std::string::npos);
    // The dash stands for NULL. An empty text would come back as empty and fail, so this proves
    // that no log was written at all.
    EXPECT_EQ(Db("COALESCE(LOGS, '-')", id), "-");
    EXPECT_EQ(Db("ID_CEN", id), "1") << "no rules database for the setting's id in this fixture";
}

TEST_F(PaginaMundoTest, TheNameIsKeptCleanAndUniqueAmongWorlds)
{
    Mundo("Oerth", 1, "");
    Mundo("Oerth_1", 1, "");
    const int64_t proprio = Mundo("Krynn", 1, "");
    // A city of another world with the name does not count.
    world->server.sql("INSERT INTO campanha.local (ID_CMP, ID_USU, TIPO, NOME, COMUM) VALUES (" + world->s(world->cmp) +
                      ", " + world->s(world->mestre) + ", 'Cidade', 'Palanthas', 0)");
    TFrmLocais *f = Abre(proprio);
    Sessao().FormReady = true;
    QLineEdit *nome = f->EdtMunNm;
    nome->clear();
    // Typed key by key, because a filter on typing need not act on setText(). The apostrophe, the
    // comma and the double quote are dropped, which leaves Krynn.
    QTest::keyClicks(nome, QStringLiteral("Kr'y,nn\""));
    EXPECT_EQ(nome->text(), "Krynn");
    f->PaginaMundo->EdtMunNmExit();
    EXPECT_EQ(nome->text(), "Krynn") << "a world keeps its own name";
    EXPECT_EQ(Avisos(), "");
    // This name belongs to a row of type 'Cidade', and only worlds count, so it is kept without a
    // notice.
    nome->setText(QStringLiteral("Palanthas"));
    f->PaginaMundo->EdtMunNmExit();
    EXPECT_EQ(nome->text(), "Palanthas");
    nome->setText(QStringLiteral("Oerth"));
    f->PaginaMundo->EdtMunNmExit();
    EXPECT_EQ(Avisos(), "Já existe um Mundo com Esse Nome!");
    // Oerth and Oerth_1 are both taken, so the first free suffix is 2.
    EXPECT_EQ(nome->text(), "Oerth_2");
}

TEST_F(PaginaMundoTest, WithoutAWorldTheMasterStartsOneFromTheWorldSearch)
{
    TFrmLocais *f = Abre(0);
    f->ActAbre();
    f->BtnMundo->click();
    EXPECT_EQ(f->Pagina(), "TabLoc");
    // click() works on a hidden button as long as it is enabled, so this check is what proves that
    // the master can actually reach it.
    ASSERT_FALSE(f->BtnAddMCC->isHidden());
    f->BtnAddMCC->click();
    EXPECT_EQ(f->Pagina(), "TabMundo");
    // "0" marks a new world not yet saved. It differs from the empty id, which the state holds
    // after a deletion and which leaves the editor locked.
    EXPECT_EQ(f->Estado().idMundo, "0");
    EXPECT_TRUE(f->LayEditar->isEnabled());
    EXPECT_TRUE(f->EdtMunNm->isEnabled());
}

TEST_F(PaginaMundoTest, ANewWorldIsInsertedInTheOwnersCampaignFromAnEmptyDocument)
{
    // This world is shown first so that its picture is in the page's document. If starting a new
    // world kept that document, velho.png would be saved with the new one.
    const int64_t velho = Mundo("Velho", 1, "[Mundo]\nImagemLonge=velho.png\nHeigth=900\n");
    TFrmLocais *f = Abre(velho);
    f->PaginaMundo->BtnMunAddClick(f->Estado());
    EXPECT_EQ(f->Estado().idMundo, "0");
    // Locked until the world has a row; the save below unlocks it.
    EXPECT_FALSE(f->PaginaMundo->LayPrincipal->isEnabled());
    EXPECT_EQ(f->CmbMunComum->currentText(), "Sim - Mas só Eu posso Alterar");
    f->EdtMunNm->setText(QStringLiteral("Novo Mundo"));
    // Both kinds of quote must come back from the database exactly as typed, here and in the long
    // description.
    f->PaginaMundo->MemMunRes->setPlainText(QStringLiteral("Reinos, 'antigos' e \"novos\""));
    f->PaginaMundo->MemMUN->setPlainText(QStringLiteral("Era uma vez, disse 'ele'"));
    f->PaginaMundo->BtnSalvaMUN->click();
    EXPECT_EQ(Avisos(), "Mundo Salvo com Sucesso!");
    // The save puts the new row's id in the state. A text that is not a number would become 0 and
    // fail the next check.
    const int64_t id = f->Estado().idMundo.toLongLong();
    ASSERT_GT(id, 17);
    // Joined into one value, so a NULL in any of these columns fails the comparison. The 1 after
    // the owner is COMUM, matching the sharing text shown for a new world.
    EXPECT_EQ(Db("ID_CMP || '|' || ID_USU || '|' || COMUM || '|' || ID_CEN || '|' || TIPO || '|' || NOME", id),
              world->s(world->cmp) + "|" + world->s(world->mestre) + "|1|1|Mundo|Novo Mundo");
    EXPECT_EQ(Db("RESUMO", id), "Reinos, 'antigos' e \"novos\"");
    EXPECT_EQ(Db("DESCRICAO", id), "Era uma vez, disse 'ele'");
    EXPECT_EQ(Db("CONFIG", id).find("velho.png"), std::string::npos) << "nothing of the world shown before";
    EXPECT_TRUE(f->PaginaMundo->LayPrincipal->isEnabled());
}

TEST_F(PaginaMundoTest, AnotherUsersSaveIsLoggedByTheServerAndKeepsTheWorldsCampaign)
{
    const int64_t id = Mundo("Oerth", 3, "[Tecnicos]\nGravidade_Tipo=Normal\nGravidade_Força=9,80 m/s² (Terra)\n"
                                         "Compartilhamento=Sim - E Todos podem Alterar\n");
    Como(world->tOutsider, world->outsider, 1);
    // The user's own campaign differs from the world's, so a save that wrote the session's
    // campaign into the row would show up in the ID_CMP check below.
    Sessao().vID_CMP = QString::number(world->otherCmp);
    TFrmLocais *f = Abre(0);
    f->Estado().idMundo = QString::number(id);
    f->PaginaMundo->LocMun(f->Estado());
    ASSERT_TRUE(f->LayEditar->isEnabled());
    f->PaginaMundo->ChkMunDD->setChecked(true);
    Cmb(f, "CmbMunGravT")->setCurrentText(QStringLiteral("Pesada"));
    Cmb(f, "CmbMunGravF")->setCurrentText(QStringLiteral("19,6 m/s² (2 x Terra)"));
    f->PaginaMundo->BtnSalvaMUN->click();
    EXPECT_EQ(Avisos(), "Mundo Salvo com Sucesso!");
    const std::string log = Db("LOGS", id);
    // The type and the strength of gravity are logged under the same label, told apart only by
    // their values. The search runs from the user to the closing \r, so it also proves that
    // nothing else was logged, the unchanged sharing included.
    EXPECT_NE(log.find(" Usuário: " + world->s(world->outsider) + "| Gravidade de Normal para Pesada | Gravidade de "
                       "9,80 m/s² (Terra) para 19,6 m/s² (2 x Terra) | \r"),
              std::string::npos)
        << log;
    // Each entry ends in one \r, so a single one means a single entry for both changes.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\r'), 1);
    EXPECT_EQ(Db("ID_CMP", id), world->s(world->cmp));
    EXPECT_TRUE(f->BtnMunDel->isHidden());
    // The owner's own save logs nothing more.
    Como(world->tMestre, world->mestre, 5);
    Sessao().vID_CMP = QString::number(world->cmp);
    f = Abre(id);
    Edt(f, "EdtMunMin")->setText(QStringLiteral("-90"));
    f->PaginaMundo->BtnSalvaMUN->click();
    // The same log as before, although the new temperature did reach the document, as the next
    // check shows. The log is unchanged because the owner is saving, not because nothing was
    // saved.
    EXPECT_EQ(Db("LOGS", id), log);
    EXPECT_NE(Db("CONFIG", id).find("Temperatura_Mínima=-90"), std::string::npos);
}

TEST_F(PaginaMundoTest, ASaveWithoutRightsOrWithTheDocumentRefusedIsReportedAndChangesNothing)
{
    const int64_t id = Mundo("Oerth", 1, "[Geral]\nTipo=Mundo\n");
    // The whole row as one text, to compare before and after. Without the COALESCE a single NULL
    // would make the result NULL both times and hide a change.
    const auto tudo = [&] { return Db("NOME || COMUM || COALESCE(RESUMO,'') || COALESCE(CONFIG,'') || COALESCE(LOGS,'')", id); };
    const std::string antes = tudo();
    // The editor is locked for him; a copy that saves anyway is refused by the server.
    Como(world->tOutsider, world->outsider, 1);
    TFrmLocais *f = Abre(0);
    f->Estado().idMundo = QString::number(id);
    f->PaginaMundo->LocMun(f->Estado());
    EXPECT_FALSE(f->LayEditar->isEnabled());
    f->PaginaMundo->MemMunRes->setPlainText(QStringLiteral("tomado"));
    // The slot is called directly, because click() does nothing on a disabled button and the
    // request would never reach the server.
    f->PaginaMundo->BtnSalvaMUNClick();
    EXPECT_EQ(Avisos(), "Falha ao Salvar tente novamente!");
    EXPECT_EQ(tudo(), antes);
    // This attribute is set when a widget is itself disabled. isEnabled() would not do here, since
    // it is also false under a locked parent, and this user's editor is locked.
    EXPECT_FALSE(f->PaginaMundo->LaySalvar->testAttribute(Qt::WA_ForceDisabled));

    // The owner's document refused: the failure, not the confirmation.
    dialogo->vFila.clear();
    dialogo->vExibindo = false;
    Como(world->tMestre, world->mestre, 5);
    // Wired to the same server calls as usual, so reading still works and only the change to the
    // LOCAL document throws. The form is opened again afterwards to work with this store.
    Uteis::SetDocumentStore(std::make_shared<PaginaMundoRecusaLocal>(
        [](const QString &b, const QString &t, const QString &c, const QString &wh, const QString &l) {
            return Uteis::SelectRows(b, t, c, wh, l);
        },
        [](const QString &m, const QJsonArray &p) { return Uteis::ServerCall(m, p); }));
    f = Abre(id);
    f->PaginaMundo->BtnSalvaMUN->click();
    EXPECT_EQ(Avisos(), "Falha ao Salvar tente novamente!");
    // After the failure the save is available again, so the owner can retry without reloading.
    EXPECT_TRUE(f->PaginaMundo->LaySalvar->isEnabled());
}

// The regions as a table: a click on a row fills the editor, its own name updates it,
// another row's selection appends, the header row changes nothing; the located-in list
// sorted; removing every region and saving leaves no numbered key.
TEST_F(PaginaMundoTest, RegionsAreEditedInTheGridAndSavedAsItHoldsThem)
{
    PaginaMundoCidade cidade;
    Locais::Paginas().cidade = &cidade;
    // The fields of a region are name, type, located in, longitude and latitude, closed by a bar.
    const int64_t id = Mundo("Oerth", 1, "[Locais]\nQTDE=2\n1=Norte|Reino||1,5|2|\n2=Sul|País|Norte|||\n");
    TFrmLocais *f = Abre(id);
    TPaginaMundo *p = f->PaginaMundo;
    // Loading the world already passes the regions on to the city page, as "name, type". That is
    // why the page is registered before the form opens.
    EXPECT_EQ(cidade.regioes, (QStringList{"Norte, Reino", "Sul, País"}));
    const auto linha = [p](int l) {
        QStringList c;
        // A cell may have no item, which reads as empty here, so each row always gives five
        // fields.
        for (int i = 0; i < 5; ++i)
            c << (p->GridCRE->item(l, i) ? p->GridCRE->item(l, i)->text() : QString());
        return c.join(QLatin1Char('|'));
    };
    const auto clica = [p](int l) {
        // Moving the current cell does not send a click, so the grid's handler is called by hand
        // after it.
        p->GridCRE->setCurrentCell(l, 0);
        p->GridCRECellClick(l, 0);
    };
    clica(1);
    EXPECT_EQ(p->EdtMunLocNm->text(), "Norte");
    EXPECT_EQ(p->CmbMunLocTP->currentText(), "Reino");
    EXPECT_EQ(p->CmbMunLocal->currentIndex(), -1);
    EXPECT_EQ(p->EdtLog2->text(), "1,5");
    EXPECT_EQ(p->EdtLat2->text(), "2");
    // Its own name: that row, the type kept when none is chosen.
    p->CmbMunLocTP->setCurrentIndex(-1);
    p->EdtLog2->setText(QStringLiteral("7"));
    p->BtnLocMun->click();
    EXPECT_EQ(p->GridCRE->rowCount(), 3);
    // The editor's name equals that of the selected row, so the row is updated. The empty type
    // leaves Reino in place, and only the longitude changes, from 1,5 to 7.
    EXPECT_EQ(linha(1), "Norte|Reino||7|2");
    // The name of the row below while the first is selected: a third region.
    p->EdtMunLocNm->setText(QStringLiteral("Sul"));
    p->BtnLocMun->click();
    EXPECT_EQ(p->GridCRE->rowCount(), 4);
    // The name is compared with the selected row, not searched in the grid, so a second Sul is
    // added. Having no earlier type to keep, it gets an empty one, along with the 7 and 2 still in
    // the editor.
    EXPECT_EQ(linha(3), "Sul|||7|2");
    p->EdtMunLocNm->setText(QStringLiteral("Arquipélago"));
    p->CmbMunLocTP->setCurrentText(QStringLiteral("Zona Territorial"));
    p->BtnLocMun->click();
    QStringList locais;
    for (int i = 0; i < p->CmbMunLocal->count(); ++i)
        locais << p->CmbMunLocal->itemText(i);
    // Sorted by name, with the repeated Sul kept twice and the header left out.
    EXPECT_EQ(locais, (QStringList{"Arquipélago", "Norte", "Sul", "Sul"}));
    // The header row fills nothing and removes nothing.
    p->EdtMunLocNm->setText(QStringLiteral("x"));
    clica(0);
    EXPECT_EQ(p->EdtMunLocNm->text(), "x");
    p->BtnDelLoc->click();
    EXPECT_EQ(p->GridCRE->rowCount(), 5);
    EXPECT_EQ(linha(0), "NOME|TIPO|LOCALIZADO EM||");
    clica(2);
    p->BtnDelLoc->click();
    // Removing row 2 takes the first Sul, the one of type País, and the added one moves up from
    // row 3 to its place.
    EXPECT_EQ(linha(2), "Sul|||7|2");
    p->BtnSalvaMUN->click();
    EXPECT_EQ(Avisos(), "Mundo Salvo com Sucesso!");
    // The numbers come from the position in the grid when saving, so they close up after the
    // removal: the regions left in rows 1 to 3 are written as 1 to 3.
    EXPECT_NE(Db("CONFIG", id).find("QTDE=3\r\n1=Norte|Reino||7|2|\r\n2=Sul|||7|2|\r\n3=Arquipélago|Zona Territorial||7|2|"),
              std::string::npos)
        << Db("CONFIG", id);
    // Removes the last row each time, until only the header is left.
    while (p->GridCRE->rowCount() > 1) {
        clica(p->GridCRE->rowCount() - 1);
        p->BtnDelLoc->click();
    }
    p->BtnSalvaMUN->click();
    const std::string config = Db("CONFIG", id);
    // The separator follows the zero count directly, so no numbered region of the previous save
    // was left in between.
    EXPECT_NE(config.find("[Locais]\r\nQTDE=0\r\n-=---------------------"), std::string::npos) << config;
    EXPECT_EQ(config.find("1=Norte"), std::string::npos);
}

// One delegate paints the header rows of the four grids, in the colour of the theme the
// session has when the row is painted.
TEST_F(PaginaMundoTest, TheHeaderRowTakesTheThemesColourWhenPainted)
{
    TFrmLocais *f = Abre(Mundo("Oerth", 1, ""));
    for (QTableWidget *g : {f->GridCRE, f->GridLocPDM, f->GridLoc, f->GridPots})
        EXPECT_TRUE(qobject_cast<TCabecalhoGrade *>(g->itemDelegate())) << g->objectName().toStdString();
    QTableWidget *g = f->GridCRE;
    // Fixed sizes put the whole first header cell inside the viewport, where its pixels can be
    // read.
    g->resize(400, 120);
    g->setColumnWidth(0, 200);
    const auto cor = [g] {
        const QImage img = g->viewport()->grab().toImage();
        // A point 6 pixels from the right edge and 4 from the bottom of the header cell, away from
        // its text. The grabbed image is in device pixels, hence the multiplication by its ratio.
        const QPoint ponto(g->columnViewportPosition(0) + g->columnWidth(0) - 6,
                           g->rowViewportPosition(0) + g->rowHeight(0) - 4);
        return img.pixel(ponto * img.devicePixelRatio());
    };
    Sessao().vTema = 0;
    EXPECT_EQ(cor(), Mundo::CorCabecalho(0));
    // The theme changes while the form stays open, so the second colour is right only if it is
    // looked up at each painting and not kept from the start.
    Sessao().vTema = 2;
    EXPECT_EQ(cor(), Mundo::CorCabecalho(2));
}

// The presets: a plane brings its alignment, gravity, time and magic; a pantheon its deities
// (each once in the list, appended again to the city's temples); a setting its pantheon only
// when none is chosen; nothing while the session is busy. The technical switch and help.
TEST_F(PaginaMundoTest, APlaneASettingAndAPantheonBringTheirPresets)
{
    PaginaMundoCidade cidade;
    Locais::Paginas().cidade = &cidade;
    PaginaMundoAbridor abridor;
    Descricoes::DefinirAbridor(&abridor);
    TFrmLocais *f = Abre(Mundo("Oerth", 1, "[Geral]\nPlanteão=Panteão de Valdória\nDivindade=Morvek\n"));
    TPaginaMundo *p = f->PaginaMundo;
    ASSERT_TRUE(Sessao().FormReady);
    EXPECT_EQ(cidade.templos, (QStringList{"Aurel", "Morvek"})) << "loading chooses the pantheon";
    // Emptied so that the count further down holds only the pantheons chosen by hand.
    cidade.templos.clear();
    // Gravity and time leave the loaded deity alone.
    Cmb(f, "CmbMunGravF")->setCurrentIndex(0);
    Cmb(f, "CmbMunTmp")->setCurrentIndex(0);
    EXPECT_EQ(p->CmbMunDIV->currentText(), "Morvek");

    // The order is alignment, gravity, time and magic, the same as in the expected texts below.
    const auto presets = [p] {
        return QStringList{p->CmbMunTEN->currentText(), p->CmbMunGravT->currentText(), p->CmbMunTmp->currentText(),
                           p->CmbMunMAG->currentText()}
            .join(QLatin1Char('|'));
    };
    const struct {
        const char *plano;
        const char *tracos;
    } planos[] = {
        {"Plano Astral", "Leal [suave]|Direcional Subjetiva|Atemporal|Ativada"},
        {"Plano das Sombras", "Neutro [forte]|Leve|Fluido|Restrita"},
        {"Plano Etéreo", "Mau [suave]|Normal|Normal|"},  // no "Magia:": no magic
        {"Plano Material", "|||Nula"},                   // not in the catalogue: the magic stays
    };
    for (const auto &c : planos) {
        SCOPED_TRACE(c.plano);
        // A known magic is set before each plane, to tell a cleared one from an untouched one.
        // Plano Etéreo is in the catalogue without "Magia:" and empties it; Plano Material is not
        // there, so Nula stays while the other three are emptied.
        p->CmbMunMAG->setCurrentText(QStringLiteral("Nula"));
        p->CmbMunPLN->setCurrentText(QString::fromUtf8(c.plano));
        EXPECT_EQ(presets(), QString::fromUtf8(c.tracos));
    }
    Sessao().vMontando = true;
    p->CmbMunPLN->setCurrentText(QStringLiteral("Plano Astral"));
    // The same values as after the last plane of the table: the choice changed, but its presets
    // were not applied.
    EXPECT_EQ(presets(), "|||Nula");
    Sessao().vMontando = false;

    // A pantheon chosen twice: its deities once in the list, twice among the temples.
    for (int i = 0; i < 2; ++i) {
        p->CmbMunPlan->setCurrentText(QStringLiteral("Panteão do Vale"));
        p->CmbMunPlan->setCurrentText(QStringLiteral("Panteão de Valdória"));
    }
    EXPECT_EQ(p->CmbMunDIV->count(), 2);
    EXPECT_EQ(p->CmbMunDIV->currentIndex(), -1);
    EXPECT_EQ(cidade.templos, (QStringList{"Zed", "Aurel", "Morvek", "Zed", "Aurel", "Morvek"}));
    // A setting keeps a chosen pantheon, and brings its own to an empty choice.
    p->CmbMunCen->setCurrentText(QStringLiteral("Terras Baixas"));
    EXPECT_EQ(p->CmbMunPlan->currentText(), "Panteão de Valdória");
    // The order matters. Going back to Valdória while a pantheon is chosen leaves that pantheon
    // alone; only then is it cleared. Cleared first, Valdória would bring its own, and Terras
    // Baixas would find the choice already made.
    p->CmbMunCen->setCurrentText(QStringLiteral("Valdória"));
    p->CmbMunPlan->setCurrentIndex(-1);
    p->CmbMunCen->setCurrentText(QStringLiteral("Terras Baixas"));
    EXPECT_EQ(p->CmbMunPlan->currentText(), "Panteão do Vale");
    EXPECT_EQ(p->CmbMunDIV->itemText(0), "Zed");

    EXPECT_FALSE(p->LayDados->isEnabled());
    p->ChkMunDD->setChecked(true);
    EXPECT_TRUE(p->LayDados->isEnabled());
    p->ChkMunDD->setChecked(false);
    EXPECT_FALSE(p->LayDados->isEnabled());
    p->BtnMunInf->click();
    EXPECT_EQ(abridor.lidos, (QStringList{"175|Um Mundo Diferente|12"}));
}

// Deleting the world shown: the question carries its id; "Não" changes nothing; "Sim" takes
// the world, its cities and their places, never a place that only shares its name; a
// campaign using one of its cities refuses with the reason, and another user's copy of the
// question is refused by the server.
TEST_F(PaginaMundoTest, DeletingTheWorldShownTakesItsTreeUnlessACampaignUsesIt)
{
    auto &db = world->server;
    const std::string c = world->s(world->cmp), m = world->s(world->mestre);
    // A place named like the world, made first: a look-up by name would find it.
    const int64_t homonimo = Mundo("Oerth", 1, "");
    db.sql("UPDATE campanha.local SET TIPO = 'Ferreiro' WHERE ID = " + world->s(homonimo));
    const int64_t id = Mundo("Oerth", 1, "");
    std::vector<int64_t> cidades;
    for (const char *nome : {"Porto", "Vau"})
        cidades.push_back(db.insert("INSERT INTO campanha.local (ID_CMP, ID_USU, ID_MUN, TIPO, NOME) VALUES (" + c + ", " +
                                    m + ", " + world->s(id) + ", 'Cidade', '" + nome + "')"));
    // Two places in the first city and one in the second. They are tied to their city only and
    // carry no world id, so the deletion has to reach them through the cities.
    for (int64_t cid : {cidades[0], cidades[0], cidades[1]})
        db.insert("INSERT INTO campanha.local (ID_CMP, ID_USU, ID_CIT, TIPO, NOME) VALUES (" + c + ", " + m + ", " +
                  world->s(cid) + ", 'Taverna', 'Caneca')");
    const auto linhas = [&] { return db.scalar("SELECT COUNT(*) FROM campanha.local"); };
    // The place with the same name, the world, two cities and three taverns.
    ASSERT_EQ(linhas(), "7");
    TFrmLocais *f = Abre(id);
    TPaginaMundo *p = f->PaginaMundo;
    // Opened as the campaign's world; from here on no campaign has it.
    db.sql("UPDATE campanha.campanha SET ID_MUN = NULL");
    ASSERT_FALSE(p->BtnMunDel->isHidden());
    EXPECT_EQ(Respostas().Dono(TPaginaMundo::kPerguntaExcluir, 1), "FrmLocais");

    // A campaign in one of its cities: the reason, no question.
    db.sql("UPDATE campanha.campanha SET ID_CIT = " + world->s(cidades[1]) + " WHERE ID = " + world->s(world->otherCmp));
    p->BtnMunDel->click();
    EXPECT_EQ(dialogo->TextoAtual(), "Existem uma ou mais campanhas fazendo uso deste Mundo, suas cidades ou locais.\r"
                                     "Não será possível o Excluir!");
    EXPECT_EQ(dialogo->vNumPergunta, -10);
    dialogo->Btn02Click();
    // Moves that campaign to a city outside this world, so the next press can ask the question.
    db.sql("UPDATE campanha.campanha SET ID_CIT = 16 WHERE ID = " + world->s(world->otherCmp));

    // "Não": nothing.
    p->BtnMunDel->click();
    ASSERT_EQ(dialogo->vNumPergunta, TPaginaMundo::kPerguntaExcluir) << Avisos().toStdString();
    EXPECT_EQ(dialogo->TextoAtual(), "Confirma Deletar Permanentemente o Mundo Atual e Todas as Cidades e Locais Relacionados?");
    // In this question the third button is "Não" and the first is "Sim".
    dialogo->Btn03Click();
    EXPECT_EQ(linhas(), "7");
    EXPECT_EQ(f->Estado().idMundo, QString::number(id));

    // The campaign takes one of its cities between the question and "Sim": checked again.
    p->BtnMunDel->click();
    db.sql("UPDATE campanha.campanha SET ID_CIT = " + world->s(cidades[0]) + " WHERE ID = " + c);
    dialogo->Btn01Click();
    EXPECT_EQ(linhas(), "7");
    EXPECT_NE(Avisos().indexOf(QStringLiteral("Não será possível o Excluir!")), -1) << Avisos().toStdString();
    dialogo->vFila.clear();
    dialogo->vExibindo = false;
    db.sql("UPDATE campanha.campanha SET ID_CIT = 0 WHERE ID = " + c);

    p->BtnMunDel->click();
    dialogo->Btn01Click();
    // All the remaining ids in one text, so this shows at once that the tree is gone and that the
    // place of the same name is the only row left.
    EXPECT_EQ(db.scalar("SELECT group_concat(ID) FROM campanha.local"), world->s(homonimo));
    EXPECT_EQ(f->Estado().idMundo, "");
    EXPECT_EQ(f->Estado().donoMundo, "");
    EXPECT_EQ(f->EdtMunNm->text(), "");
    EXPECT_FALSE(f->LayEditar->isEnabled());
    EXPECT_FALSE(f->EdtMunNm->isEnabled());
    EXPECT_TRUE(p->BtnMunDel->isHidden());
    EXPECT_EQ(f->LbMundo->text(), "Mundo ou Plano");

    // An empty name asks nothing; another user's copy is refused by the server.
    dialogo->vFila.clear();
    dialogo->vExibindo = false;
    const int64_t alheio = Mundo("Krynn", 3, "");
    p->EdtMunNm->clear();
    // Only the id is set, without loading the world, so the name stays empty while the state holds
    // a valid id. That separates the check on the name from the one on the id.
    f->Estado().idMundo = QString::number(alheio);
    p->BtnMunDelClick();
    EXPECT_EQ(Avisos(), "");
    Como(world->tOutsider, world->outsider, 1);
    // Called directly to skip the question and the checks before it, so the refusal and its text
    // can only come from the server.
    p->DeletaMundo(QString::number(alheio));
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM campanha.local WHERE ID = " + world->s(alheio)), "1");
    EXPECT_EQ(Avisos(), "Somente o criador exclui o mundo.");
}

// The campaign's world: the master's press writes the row, the session and the turn log;
// a player is told it is the master's, and a copy that presses anyway is refused by the
// server; a new unsaved world cannot be chosen.
TEST_F(PaginaMundoTest, OnlyTheMasterMakesTheWorldTheCampaignsWorld)
{
    const int64_t id = Mundo("Oerth", 1, "");
    // The shared end of the queries on the campaign's row; each use puts its own SELECT before it.
    const std::string cripta = "FROM campanha.campanha WHERE ID = " + world->s(world->cmp);
    Como(world->tJog1, world->jog1, 1);
    Sessao().vMestre = false;
    TFrmLocais *f = Abre(0);
    f->Estado().idMundo = QString::number(id);
    f->PaginaMundo->LocMun(f->Estado());
    f->PaginaMundo->BtnMunPriClick();
    EXPECT_EQ(dialogo->TextoAtual(), "Lamento\rIsto é Reservado ao Mestre!");
    dialogo->vFila.clear();
    dialogo->vExibindo = false;
    // Only the flag on this side changes; the token is still the player's. The page now lets the
    // press through, and the server is what refuses it.
    Sessao().vMestre = true;
    f->PaginaMundo->BtnMunPriClick();
    EXPECT_EQ(Avisos(), "Falha ao Salvar tente novamente!");
    EXPECT_EQ(world->server.scalar("SELECT COALESCE(ID_MUN, 0) " + cripta), "0");
    // The session's campaign must not take the world before the server accepts it, or the page and
    // the database would disagree after a refusal.
    EXPECT_NE(Campanha().vIdMundo, QString::number(id));
    dialogo->vFila.clear();
    dialogo->vExibindo = false;

    Como(world->tMestre, world->mestre, 5);
    f = Abre(id);
    ASSERT_TRUE(f->PaginaMundo->BtnMunPri->isEnabled());
    f->PaginaMundo->BtnMunPri->click();
    EXPECT_EQ(Avisos(), "Mundo Definido com Sucesso!");
    EXPECT_EQ(world->server.scalar("SELECT ID_MUN " + cripta), world->s(id));
    EXPECT_EQ(Campanha().vIdMundo, QString::number(id));
    EXPECT_NE(world->server.scalar("SELECT TURNOS " + cripta).find("Definido Mundo Atual: Oerth"), std::string::npos);
    // From a world that could be chosen to a new one without a row: the block locks again,
    // although the campaign's world was set just before.
    f->PaginaMundo->BtnMunAddClick(f->Estado());
    EXPECT_FALSE(f->PaginaMundo->LayPrincipal->isEnabled());
}

// Pictures of the world editor with a loaded world and its technical block unlocked, at
// 1366x768 in both themes, into TAVRO_CAPTURAS.
TEST_F(PaginaMundoTest, DISABLED_Capturas)
{
    // This local hides the fixture's temporary folder of the same name, so the pictures stay after
    // the test. The DISABLED_ prefix keeps the test out of normal runs; it needs
    // --gtest_also_run_disabled_tests.
    const QString pasta = qEnvironmentVariable("TAVRO_CAPTURAS");
    if (pasta.isEmpty())
        GTEST_SKIP() << "TAVRO_CAPTURAS not set";
    const int64_t id = Mundo("Oerth", 1, "[Geral]\nTipo=Mundo\nCenário=Valdória\n[Locais]\nQTDE=1\n1=Norte|Reino|Oerth|||\n");
    for (int tema : {1, 2}) {
        Sessao().vTema = tema;
        TFrmLocais *f = Abre(id);
        f->resize(1366, 730);
        f->PaginaMundo->ChkMunDD->setChecked(true);
        // Lets the pending layout and painting finish before the picture is taken.
        QApplication::processEvents();
        EXPECT_TRUE(f->grab().save(pasta + QStringLiteral("/mundo-tema%1.png").arg(tema)));
    }
}

// Pictures of the world editor's regions, one selected, at 1366x768 in both themes, into
// TAVRO_CAPTURAS.
TEST_F(PaginaMundoTest, DISABLED_CapturasRegioes)
{
    const QString pasta = qEnvironmentVariable("TAVRO_CAPTURAS");
    if (pasta.isEmpty())
        GTEST_SKIP() << "TAVRO_CAPTURAS not set";
    const int64_t id = Mundo("Brumar", 1, "[Locais]\nQTDE=3\n1=Arquipélago do Norte|Continente||||\n"
                                          "2=Ilha da Névoa|Reino|Arquipélago do Norte|||\n3=Costa Sul|Estado|Ilha da Névoa|||\n");
    for (int tema : {1, 2}) {
        Sessao().vTema = tema;
        TFrmLocais *f = Abre(id);
        f->resize(1366, 730);
        QApplication::processEvents();
        // The step that follows a resize is run again by hand, since the form was resized after
        // Abre() had already run it for the earlier size.
        f->TResizeTimer();
        // Row 2 is the second region, Ilha da Névoa, as the header takes row 0. It has a type and
        // lies in another region, so the picture shows those editor fields filled.
        f->PaginaMundo->GridCRE->setCurrentCell(2, 0);
        f->PaginaMundo->GridCRECellClick(2, 0);
        QApplication::processEvents();
        EXPECT_TRUE(f->grab().save(pasta + QStringLiteral("/mundo-regioes-tema%1.png").arg(tema)));
    }
}
