// The guilds and organisations form driven offscreen against a real tavro-server: what
// each source lists, the rights of the view page, saving, attaching to the campaign and
// adding to the city editor (through a stand-in for the places form), and the server's
// refusals when a copy asks directly. The world: the master (level 5) of campaign A with
// two players; an outsider masters campaign B.
#include "World.h"
#include "../../campaign/ui/FormServidor.h"

#include "Aparencia.h"
#include "BancoMemoria.h"
#include "Espera.h"
#include "FrmGuilda.h"
#include "Mensagem.h"
#include "Sessao.h"
#include "Vizinhos.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace test;

namespace {

// Rows for the published lists, one per case. 'Alfa' shares its name, apart from case, with a user
// entry of the first test. 'Ataques Gerais' is of another LISTA and must show in no search.
// 'sombria' stands only in the description of 'Zhentarim', so finding it proves that the search
// reads descriptions too.
const char *const kListasGuilda = R"(
insert into listas (ID, NOME, BUSCA, LISTA, DESCRICAO) values
 (1, 'Harpistas', 'harpistas', 'Guilda', 'espiões do bem'),
 (2, 'Alfa', 'alfa', 'Organização', 'publicada'),
 (3, 'Ataques Gerais', 'ataques gerais', 'Mecânica de Jogo', 'ajuda'),
 (4, 'Zhentarim', 'zhentarim', 'Organização', 'rede sombria');
)";

// Stands in for the city editor's organisation grid. Acrescenta adds without looking for
// duplicates, so a caller that skipped Contem would leave the name twice in grid, and limpezas
// counts the calls that a plain flag would merge into one.
struct CidadeGuildaTeste : Guildas::ICidadeOrgs {
    QStringList grid;
    int limpezas = 0;
    bool Contem(const QString &nome) const override { return grid.contains(nome); }
    void Acrescenta(const QString &nome) override { grid << nome; }
    void LimpaEscolhas() override { ++limpezas; }
};

class FrmGuildaTest : public WorldSuite<FrmGuildaTest> {
public:
    static inline const std::string kSettings;

protected:
    // The base set-up runs first because it provides the server the accounts are added to.
    // Accounts of access 3 and 4 are made once for the suite, on either side of the limit that the
    // level-2 entry tests.
    static void SetUpTestSuite()
    {
        WorldSuite::SetUpTestSuite();
        auto &s = world->server;
        n3 = s.addAccount("g3@example.com", "Administrador", "senha-g3", 3);
        n4 = s.addAccount("g4@example.com", "Colaborador", "senha-g4", 4);
        t3 = signIn(s.port(), "g3@example.com", "senha-g3");
        t4 = signIn(s.port(), "g4@example.com", "senha-g4");
    }

    QTemporaryDir pasta;
    TMensagem *dialogo = nullptr;

    // Order matters here: the published lists must be on disk before RecriaModulo, and the session
    // is set last, with FrmCampanha as the caller. A test that wants another user or caller
    // changes the session before opening the form.
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        MestreNoServidor(pasta, *world);
        QFile schema(QStringLiteral(TAVRO_SOURCE_DIR "/data/schema.sql"));
        ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
        {
            // The inner block destroys the database object before RecriaModulo runs, so the file
            // is no longer held by this writer when the module is rebuilt. The schema goes in
            // first, since the rows need its listas table.
            BancoMemoria b(pasta.filePath(QStringLiteral("dd.dll")));
            ASSERT_TRUE(b.ExecDD(QString::fromUtf8(schema.readAll())));
            ASSERT_TRUE(b.ExecDD(QString::fromUtf8(kListasGuilda)));
        }
        Uteis::RecriaModulo();
        Uteis::LimpaCacheLookup();
        dialogo = NovoDialogo();
        // The server is shared by the suite while the folder is new for each test, so rows left by
        // an earlier test have to go. Exact checks such as a COUNT(*) of 1 or an empty Anexos()
        // depend on it.
        world->server.sql("DELETE FROM comum.orgs");
        world->server.sql("DELETE FROM comum.listas");
        Como(world->tMestre, world->mestre, 5);
        Sessao().vID_CMP = QString::number(world->cmp);
        Sessao().CallingFormName = QStringLiteral("FrmCampanha");
    }
    // The form goes first, while the dialog and the session set-up it was opened with still stand;
    // the dialog is taken down last.
    void TearDown() override
    {
        GuildaUi::Destruir();
        VizinhosCampanha().Guilda = nullptr;
        DesfazFormServidor(dialogo);
    }

    // Changes just the token, user and access level of the session; the campaign and the calling
    // form stay as they were. A form already open is not rebuilt, so tests that switch users
    // between forms call GuildaUi::Destruir first.
    static void Como(const std::string &token, int64_t id, int acesso)
    {
        Sessao().vToken = QString::fromStdString(token);
        Sessao().vID_USU = QString::number(id);
        Sessao().vAcesso = acesso;
    }
    static int64_t Entrada(int64_t autor, int comum, const std::string &nome, const std::string &desc = "x",
                           const std::string &lista = "Guilda")
    {
        // Doubles each apostrophe for SQL: O'Hara becomes 'O''Hara'.
        auto q = [](const std::string &t) {
            std::string r = "'";
            for (char c : t)
                r += c == '\'' ? std::string("''") : std::string(1, c);
            return r + "'";
        };
        const std::string a = std::to_string(autor);
        return world->server.insert("INSERT INTO comum.listas (ID_USU, ID_CMP, COMUM, LISTA, NOME, BUSCA, DESCRICAO) "
                                    "VALUES (" + a + ", " + a + ", " + std::to_string(comum) + ", " + q(lista) + ", " +
                                    q(nome) + ", " + q(nome) + ", " + q(desc) + ")");
    }
    // Joins the row into one string so that a single comparison catches a change in any of these
    // columns. The COALESCE calls matter because one NULL operand would make the whole
    // concatenation NULL.
    static std::string Linha(int64_t id)
    {
        return world->server.scalar("SELECT ID_USU || '|' || ID_CMP || '|' || COMUM || '|' || LISTA || '|' || NOME || "
                                    "'|' || COALESCE(BUSCA, '') || '|' || COALESCE(DESCRICAO, '') FROM comum.listas "
                                    "WHERE ID = " + std::to_string(id));
    }
    // Each attachment reads as entry@campaign, joined by ';', for example 7@2;8@2. Over no rows
    // group_concat yields NULL, which COALESCE turns into the empty string the tests compare with.
    static std::string Anexos()
    {
        return world->server.scalar("SELECT COALESCE(group_concat(ID_ORG || '@' || ID_CMP, ';'), '') FROM comum.orgs");
    }
    // Without an argument the form opens with no city editor behind it; only the city test passes
    // one.
    static TFrmGuilda &Abre(Guildas::ICidadeOrgs *cidade = nullptr)
    {
        TFrmGuilda *f = GuildaUi::Abrir(cidade);
        EXPECT_TRUE(f && f->isVisible());
        return *f;
    }
    static QStringList Nomes(const TFrmGuilda &f)
    {
        QStringList r;
        for (int i = 0; i < f.GridLoc->rowCount(); ++i)
            r << f.GridLoc->item(i, 1)->text();
        return r;
    }
    // Needs the search page with its list loaded, and matches the name exactly, case included. The
    // ASSERTs end only this helper, not the calling test, though a failure still marks the test as
    // failed.
    static void AbreLinha(TFrmGuilda &f, const QString &nome)
    {
        const int r = Nomes(f).indexOf(nome);
        ASSERT_GE(r, 0) << nome.toStdString();
        f.GridLocCellDblClick(r);
        ASSERT_EQ(f.TabControl->currentWidget(), f.TabView);
    }
    // What the dialog says, each message closed in turn.
    QStringList Ditos()
    {
        QStringList r;
        // The limit of 20 keeps a dialog that would not close from hanging the run. The text is
        // read before the double click, which moves on to the next message or hides the dialog.
        for (int i = 0; i < 20 && !dialogo->isHidden(); ++i) {
            r << dialogo->LbPergunta->text();
            dialogo->PPerguntaDblClick();
        }
        return r;
    }

    static inline int64_t n3 = 0, n4 = 0;
    static inline std::string t3, t4;
};

}

TEST_F(FrmGuildaTest, EachSourceListsItsEntriesSortedIgnoringCase)
{
    const int64_t fora = world->outsider;
    // One entry for each reason to be listed or left out: the master's own at levels 0 and 1,
    // another user's private one, which must appear nowhere, two shared ones, and one of level 3
    // that is readable but of another LISTA.
    Entrada(world->mestre, 0, "Minha Secreta");
    Entrada(world->mestre, 1, "beta dos Meus");
    Entrada(fora, 0, "Segredo Alheio");
    Entrada(fora, 1, "alfa");
    Entrada(fora, 2, "Ordem O'Hara", "fundada por O'Hara");
    Entrada(fora, 3, "Ajuda Comum", "x", "Mecânica de Jogo");

    struct Caso {
        // A pointer to member, because the table is built before any form exists; f.*c.fonte picks
        // the button on the form opened later.
        QRadioButton *TFrmGuilda::*fonte;
        QString texto;
        QStringList nomes;
    };
    // The first case is the sum of the sources: four readable user entries and three published
    // ones make seven. 'alfa' appears twice because a user entry and a published one of the same
    // name are not merged.
    const Caso casos[] = {
        {&TFrmGuilda::RbTodas, "",
         {"alfa", "alfa", "beta dos meus", "harpistas", "minha secreta", "ordem o'hara", "zhentarim"}},
        {&TFrmGuilda::RbComum, "", {"alfa", "beta dos meus", "minha secreta", "ordem o'hara"}},
        {&TFrmGuilda::RbMinhas, "", {"beta dos meus", "minha secreta"}},
        {&TFrmGuilda::RbLivros, "", {"alfa", "harpistas", "zhentarim"}},
        {&TFrmGuilda::RbTodas, "O'Hara", {"ordem o'hara"}},
        {&TFrmGuilda::RbLivros, "sombria", {"zhentarim"}},
        {&TFrmGuilda::RbTodas, "Segredo", {}},
    };
    TFrmGuilda &f = Abre();
    for (const Caso &c : casos) {
        SCOPED_TRACE((f.*c.fonte)->text().toStdString() + " / " + c.texto.toStdString());
        (f.*c.fonte)->setChecked(true);
        f.EdtContendo->setText(c.texto);
        f.BtnLocClick();
        // Lower case: equal names go by their ids, which the server gives.
        EXPECT_EQ(Nomes(f).join('|').toLower(), c.nomes.join('|'));
    }
    // The radios search after their timer.
    f.EdtContendo->clear();
    // click() emits clicked as a user's press does, which setChecked in the loop above does not.
    // The list is read only after TLoc has stopped, since until then it still holds the previous
    // search.
    f.RbLivros->click();
    EXPECT_TRUE(f.TLoc->isActive());
    ESPERA_QUE(!f.TLoc->isActive(), 5000);
    EXPECT_EQ(Nomes(f), (QStringList{"Alfa", "Harpistas", "Zhentarim"}));
    // Names differing only in case sort together whatever the first letter's case.
    f.RbTodas->setChecked(true);
    f.BtnLocClick();
    EXPECT_EQ(Nomes(f).mid(0, 2).join(',').toLower(), "alfa,alfa");
}

TEST_F(FrmGuildaTest, TheViewPageFollowsTheServersRights)
{
    const int64_t fora = world->outsider;
    const int64_t n1 = Entrada(fora, 1, "Só Minha", "não mexa");
    const int64_t n2 = Entrada(fora, 2, "Dos Administradores");
    const int64_t n3e = Entrada(fora, 3, "De Todos", "antes");
    // Kept to prove at the end that opening these entries under several users, and saving a
    // different one, left both rows untouched.
    const std::string antes1 = Linha(n1), antes2 = Linha(n2);

    // A published entry: read-only, nothing to save or attach; "Salvar" would not write it.
    TFrmGuilda &f = Abre();
    AbreLinha(f, "Harpistas");
    EXPECT_EQ(f.EdtNome->text(), "Harpistas");
    EXPECT_EQ(f.MemDesc->toPlainText(), "espiões do bem");
    EXPECT_TRUE(f.EdtNome->isReadOnly());
    EXPECT_TRUE(f.MemDesc->isReadOnly());
    EXPECT_FALSE(f.CmbTipo->isEnabled());
    EXPECT_FALSE(f.BtnSalvar->isEnabled());
    EXPECT_FALSE(f.BtnCmp02->isEnabled());
    // The handler is called directly because click() does nothing on a disabled button. This shows
    // that the handler itself attaches nothing, whatever the button's state.
    f.BtnCmp02Click();
    EXPECT_TRUE(Ditos().isEmpty());
    EXPECT_EQ(Anexos(), "");

    struct Caso {
        std::string token;
        int64_t usuario;
        int acesso;
        QString nome;
        bool descricao;
    };
    // None of these users created the entry, so at best the description opens. Level 1 stays shut
    // even to access 5, level 2 is shut to access 3 and open to access 4, and level 3 is open to a
    // player of access 2.
    const Caso casos[] = {
        {world->tMestre, world->mestre, 5, "Só Minha", false},
        {t3, n3, 3, "Dos Administradores", false},
        {t4, n4, 4, "Dos Administradores", true},
        {world->tJog1, world->jog1, 2, "De Todos", true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome.toStdString() + " as " + std::to_string(c.acesso));
        // The form is destroyed before the user changes, so that each case opens one built under
        // its own rights.
        GuildaUi::Destruir();
        Como(c.token, c.usuario, c.acesso);
        TFrmGuilda &g = Abre();
        AbreLinha(g, c.nome);
        EXPECT_TRUE(g.EdtNome->isReadOnly());
        EXPECT_FALSE(g.CmbTipo->isEnabled());
        EXPECT_FALSE(g.CmbComum->isEnabled());
        EXPECT_EQ(g.MemDesc->isReadOnly(), !c.descricao);
        EXPECT_EQ(g.BtnSalvar->isEnabled(), c.descricao);
    }
    // The level-3 entry's description saved by a player: the creator stays its owner.
    GuildaUi::Destruir();
    Como(world->tJog1, world->jog1, 2);
    TFrmGuilda &g = Abre();
    AbreLinha(g, "De Todos");
    g.MemDesc->setPlainText("depois, com 'aspas'");
    g.BtnSalvar->click();
    EXPECT_TRUE(Ditos().isEmpty());
    // The owner columns still hold the creator's id, not the player's. BUSCA has been rewritten in
    // lower case, and the apostrophes of the description arrive intact.
    EXPECT_EQ(Linha(n3e), std::to_string(fora) + "|" + std::to_string(fora) + "|3|Guilda|De Todos|de todos|depois, com 'aspas'");
    EXPECT_EQ(Linha(n1), antes1);
    EXPECT_EQ(Linha(n2), antes2);
}

TEST_F(FrmGuildaTest, ANewEntryIsSavedWholeThenAttachedOnce)
{
    TFrmGuilda &f = Abre();
    f.BtnNovoClick();
    EXPECT_EQ(f.CmbTipo->currentText(), "Guilda");
    EXPECT_EQ(f.CmbComum->currentText(), "Sim - Mas só Eu posso Alterar");
    EXPECT_FALSE(f.BtnCmp02->isEnabled());
    f.BtnCmp02Click();
    EXPECT_EQ(Anexos(), "");
    // The name field drops commas and apostrophes as the text is set: "Irmãos, d'Aço" becomes
    // "Irmãos dAço". The description below keeps both, along with its quotes and semicolon.
    f.EdtNome->setText(QStringLiteral("Irmãos, d'Aço"));
    EXPECT_EQ(f.EdtNome->text(), "Irmãos dAço");
    f.CmbTipo->setCurrentIndex(1);
    f.CmbComum->setCurrentIndex(0);
    f.MemDesc->setPlainText("Ferreiros, \"fortes\"; d'El-Rei,");
    f.BtnSalvar->click();
    EXPECT_TRUE(Ditos().isEmpty());
    // The first save must store the new row's id in vIdOrg; the second save relies on it to update
    // that row instead of inserting another.
    const int64_t id = f.vIdOrg.toLongLong();
    ASSERT_GT(id, 0);
    const std::string m = std::to_string(world->mestre);
    // Index 0 of CmbComum was saved as level 0 and index 1 of CmbTipo as Organização. The search
    // key also loses its accents: "Irmãos dAço" gives "irmaos daco".
    EXPECT_EQ(Linha(id), m + "|" + m + "|0|Organização|Irmãos dAço|irmaos daco|Ferreiros, \"fortes\"; d'El-Rei,");
    // A second save updates the same row.
    f.MemDesc->setPlainText("outra");
    f.BtnSalvar->click();
    EXPECT_EQ(world->server.scalar("SELECT COUNT(*) FROM comum.listas"), "1");

    ASSERT_TRUE(f.BtnCmp02->isVisible() && f.BtnCmp02->isEnabled());
    f.BtnCmp02->click();
    EXPECT_EQ(Ditos(), QStringList{"Organização adicionada a Campanha"});
    f.BtnCmp02->click();
    EXPECT_EQ(Ditos(), QStringList{"Esta Organização já está adicionada a Campanha"});
    // From the search page, the same entry again.
    f.BtnCloseClick();
    ASSERT_EQ(f.TabControl->currentWidget(), f.TabLoc);
    f.GridLoc->setCurrentCell(int(Nomes(f).indexOf("Irmãos dAço")), 1);
    ASSERT_TRUE(f.BtnCmp01->isVisible() && f.BtnCmp01->isEnabled());
    f.BtnCmp01->click();
    EXPECT_EQ(Ditos(), QStringList{"Esta Organização já está adicionada à campanha."});
    // Three presses, two on the entry's page and one on the search page, have left a single
    // attachment.
    EXPECT_EQ(Anexos(), std::to_string(id) + "@" + std::to_string(world->cmp));
    // A published row cannot be attached.
    f.GridLoc->setCurrentCell(int(Nomes(f).indexOf("Harpistas")), 1);
    EXPECT_FALSE(f.BtnCmp01->isEnabled());
}

TEST_F(FrmGuildaTest, TheCityEditorGetsNamesAndANewAttachmentEmptiesItsChooser)
{
    const int64_t minha = Entrada(world->mestre, 0, "Guarda Negra");
    const int64_t outra = Entrada(world->mestre, 1, "Já Na Cidade");
    CidadeGuildaTeste cidade;
    cidade.grid << "Já Na Cidade";
    // Set before opening, as the city buttons checked below belong to a form called from the
    // places form.
    Sessao().CallingFormName = QStringLiteral("FrmLocais");
    TFrmGuilda &f = Abre(&cidade);

    // A published entry: its name only.
    f.GridLoc->setCurrentCell(int(Nomes(f).indexOf("Harpistas")), 1);
    ASSERT_TRUE(f.BtnCit01->isVisible() && f.BtnCit01->isEnabled());
    f.BtnCit01->click();
    EXPECT_EQ(cidade.grid, (QStringList{"Já Na Cidade", "Harpistas"}));
    EXPECT_EQ(cidade.limpezas, 0);
    EXPECT_EQ(Anexos(), "");
    // A name the grid holds: nothing at all, not even the attachment.
    f.GridLoc->setCurrentCell(int(Nomes(f).indexOf("Já Na Cidade")), 1);
    f.BtnCit01->click();
    EXPECT_EQ(cidade.grid.size(), 2);
    EXPECT_EQ(Anexos(), "");
    // A user entry from its page: added, attached once, the chooser emptied once.
    AbreLinha(f, "Guarda Negra");
    ASSERT_TRUE(f.BtnCit02->isVisible() && f.BtnCit02->isEnabled());
    f.BtnCit02->click();
    // The second press finds the name already in the grid and stops there, so the grid, the
    // attachment and the count of emptied choosers stay at one each.
    f.BtnCit02->click();
    EXPECT_EQ(cidade.grid, (QStringList{"Já Na Cidade", "Harpistas", "Guarda Negra"}));
    EXPECT_EQ(cidade.limpezas, 1);
    EXPECT_EQ(Anexos(), std::to_string(minha) + "@" + std::to_string(world->cmp));
    EXPECT_TRUE(Ditos().isEmpty());
    (void)outra;
    // A new entry cannot be added before its first save.
    f.BtnNovoClick();
    EXPECT_FALSE(f.BtnCit02->isEnabled());
}

TEST_F(FrmGuildaTest, TheServerRefusesWhatTheRightsForbidWhenAskedDirectly)
{
    const int64_t m = world->mestre, fora = world->outsider;
    const int64_t secreta = Entrada(m, 0, "Secreta do Mestre", "só minha");
    const int64_t aberta = Entrada(m, 1, "Aberta do Mestre", "leiam");
    const int64_t todos = Entrada(m, 3, "De Todos do Mestre", "todos");
    const std::string antes = Linha(secreta) + Linha(aberta) + Linha(todos);
    auto le = [](int64_t id) {
        return Uteis::SelectRows("comum", "listas", "NOME,DESCRICAO", QStringLiteral("ID = %1").arg(id), QString());
    };
    // Sends all six columns each time, so a refusal can come only from the values that differ from
    // the stored row. Each call below alters the name, the level, the description or the owner.
    auto grava = [](int64_t id, const QStringList &valores) {
        Uteis::ServerSave("comum", "listas", QString::number(id), "ID_USU,ID_CMP,COMUM,LISTA,NOME,DESCRICAO", valores);
    };
    const QString mt = QString::number(m);

    // The outsider (another master): never reads the level-0 entry; never renames, changes
    // the level of, or writes the description of a level-1 entry; never takes one over.
    Como(world->tOutsider, fora, 2);
    EXPECT_FALSE(le(secreta).contains("Secreta"));
    EXPECT_ANY_THROW(grava(todos, {mt, mt, "3", "Guilda", "Tomada", "todos"}));
    EXPECT_ANY_THROW(grava(todos, {mt, mt, "1", "Guilda", "De Todos do Mestre", "todos"}));
    EXPECT_ANY_THROW(grava(aberta, {mt, mt, "1", "Guilda", "Aberta do Mestre", "mudada"}));
    // Level 3 lets others write the description, so the changed text alone would pass; what must
    // be refused is the new ID_USU.
    EXPECT_ANY_THROW(grava(todos, {QString::number(fora), mt, "3", "Guilda", "De Todos do Mestre", "minha"}));
    // A delete reaches only his own rows: this one stays (checked below).
    try {
        // Both outcomes are accepted, an error or a delete that matches no row; the comparison
        // with antes decides.
        Uteis::ServerExec(QStringLiteral("delete from comum.listas where ID = %1").arg(todos));
    } catch (const std::exception &) {
    }
    // Attaching to a campaign he does not master, or an entry he cannot read.
    EXPECT_ANY_THROW(Uteis::ServerSave("comum", "orgs", "0", "ID_ORG,ID_CMP",
                                       QStringList{QString::number(aberta), QString::number(world->cmp)}));
    // The campaign is his own this time, so the refusal must come from the entry he cannot read.
    EXPECT_ANY_THROW(Uteis::ServerSave("comum", "orgs", "0", "ID_ORG,ID_CMP",
                                       QStringList{QString::number(secreta), QString::number(world->otherCmp)}));
    // A new entry is written in his own name only.
    EXPECT_ANY_THROW(Uteis::ServerSave("comum", "listas", "0", "ID_USU,ID_CMP,COMUM,LISTA,NOME",
                                       QStringList{mt, mt, "1", "Guilda", "Falsa"}));
    // A player of campaign A attaching to it.
    Como(world->tJog1, world->jog1, 2);
    EXPECT_ANY_THROW(Uteis::ServerSave("comum", "orgs", "0", "ID_ORG,ID_CMP",
                                       QStringList{QString::number(aberta), QString::number(world->cmp)}));
    EXPECT_EQ(Linha(secreta) + Linha(aberta) + Linha(todos), antes);
    EXPECT_EQ(Anexos(), "");

    // Once the master attaches his level-0 entry, his player reads it; the outsider still does not.
    Como(world->tMestre, m, 5);
    EXPECT_EQ(Guildas::Anexar(QString::number(secreta), QString::number(world->cmp)), Guildas::Anexo::Anexada);
    Como(world->tJog1, world->jog1, 2);
    const QString lida = le(secreta);
    EXPECT_TRUE(lida.contains("Secreta do Mestre")) << lida.toStdString();
    EXPECT_TRUE(lida.contains("só minha")) << lida.toStdString();
    Como(world->tOutsider, fora, 2);
    EXPECT_FALSE(le(secreta).contains("Secreta"));

    // Deleting the campaign takes its attachments and keeps the entries.
    const int64_t cmpC = world->server.insert("INSERT INTO campanha.campanha (ID_USU, NOME) VALUES (" +
                                              std::to_string(m) + ", 'Campanha C')");
    Como(world->tMestre, m, 5);
    EXPECT_EQ(Guildas::Anexar(QString::number(aberta), QString::number(cmpC)), Guildas::Anexo::Anexada);
    // Only the attachment to campaign C goes with it. The master's level-0 entry stays attached to
    // campaign A, and the count of 3 below shows that no entry was lost, including the one the
    // outsider tried to delete.
    EXPECT_EQ(world->as(world->tMestre)->ok("ExcluirCampanha", {cmpC}), true);
    EXPECT_EQ(Anexos(), std::to_string(secreta) + "@" + std::to_string(world->cmp));
    EXPECT_EQ(world->server.scalar("SELECT COUNT(*) FROM comum.listas"), "3");
}

// Pictures of the search page and of an opened entry at 1366x768 in both themes, when
// TAVRO_CAPTURAS names a folder: a tool, run by hand.
TEST_F(FrmGuildaTest, DISABLED_Capturas)
{
    const QString pasta = qEnvironmentVariable("TAVRO_CAPTURAS");
    if (pasta.isEmpty())
        GTEST_SKIP() << "TAVRO_CAPTURAS not set";
    Entrada(world->mestre, 1, "Irmandade da Forja", "Ferreiros e mineiros das montanhas, leais ao rei anão.");
    Entrada(world->outsider, 3, "Ordem do Vale", "Guardiões das estradas do vale.", "Organização");
    TFrmGuilda &f = Abre();
    f.resize(1366, 768);
    for (int tema : {1, 2}) {
        Sessao().vTema = tema;
        // The same form serves both passes, so the theme has to be applied to it again after the
        // session's value changes.
        Aparencia::Tema(&f);
        f.BtnLocClick();
        // Lets pending layout and paint events run before the picture is taken.
        QCoreApplication::processEvents();
        EXPECT_TRUE(f.grab().save(pasta + QStringLiteral("/guilda-busca-tema%1.png").arg(tema)));
        AbreLinha(f, "Irmandade da Forja");
        QCoreApplication::processEvents();
        EXPECT_TRUE(f.grab().save(pasta + QStringLiteral("/guilda-entrada-tema%1.png").arg(tema)));
        // Returns to the search page, which the next pass captures first.
        f.BtnCloseClick();
    }
}
