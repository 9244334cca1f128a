// The world editor against a real server: who may change a world, what loading shows, the
// name kept unique among worlds, and the save of row, document and change log, each
// refusal changing nothing. The rules catalogue is a small fixture.

#include "Avisos.h"
#include "BancoMemoria.h"
#include "JogoServidor.h"
#include "World.h"

#include "Campanha.h"
#include "DocumentStore.h"
#include "FrmLocais.h"
#include "Mensagem.h"
#include "PaginaMundo.h"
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
#include <QTest>
#include <gtest/gtest.h>

namespace {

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

class PaginaMundoTest : public test::WorldSuite<PaginaMundoTest> {
public:
    static inline const std::string kSettings;

protected:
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
        banco->ExecDD(QStringLiteral(
            "CREATE TABLE IF NOT EXISTS cenario (ID INTEGER PRIMARY KEY, CENARIO TEXT, PLANTEAO TEXT);"
            "CREATE TABLE IF NOT EXISTS divindade (ID INTEGER PRIMARY KEY, NOME TEXT, PLANTEAO TEXT);"
            "INSERT OR IGNORE INTO cenario VALUES (1, 'Regras Gerais', NULL), (2, 'Valdória', 'Panteão de Valdória');"
            "INSERT OR IGNORE INTO divindade VALUES (1, 'Aurel', 'Panteão de Valdória'), (2, 'Morvek', 'Panteão de Valdória');"));
        Como(w.tMestre, w.mestre, 5);
        Sessao().vID_CMP = QString::number(w.cmp);
        Sessao().vMestre = true;
        w.server.sql("DELETE FROM campanha.local");
        w.server.sql("UPDATE campanha.campanha SET ID_MUN = NULL, ID_CIT = NULL");
    }
    void TearDown() override
    {
        LocaisUi::Destruir();
        Uteis::SetDocumentStore(nullptr);
        Mensagem = nullptr;
        delete dialogo;
        test::DesfazModulo();
        banco.reset();
    }

    static void Como(const std::string &token, int64_t id, int acesso)
    {
        Sessao().vToken = QString::fromStdString(token);
        Sessao().vID_USU = QString::number(id);
        Sessao().vAcesso = acesso;
    }
    // The master's world in his campaign.
    static int64_t Mundo(const std::string &nome, int comum, const std::string &config)
    {
        return world->server.insert("INSERT INTO campanha.local (ID_CMP, ID_USU, TIPO, NOME, COMUM, CONFIG, RESUMO)"
                                    " VALUES (" + world->s(world->cmp) + ", " + world->s(world->mestre) + ", 'Mundo', '" +
                                    nome + "', " + std::to_string(comum) + ", '" + config + "', 'resumo')");
    }
    // The places form from the campaign, on the world page of world `id` ("0": none).
    TFrmLocais *Abre(int64_t id)
    {
        world->server.sql("UPDATE campanha.campanha SET ID_MUN = " + (id ? world->s(id) : std::string("NULL")) +
                          " WHERE ID = " + world->s(world->cmp));
        Sessao().CallingFormName = QStringLiteral("FrmCampanha");
        Sessao().FormReady = false;
        TFrmLocais *f = LocaisUi::Abrir();
        f->TShowTimer();
        f->TResizeTimer();
        f->ActMundo();
        return f;
    }
    static std::string Db(const std::string &coluna, int64_t id)
    {
        return world->server.scalar("SELECT " + coluna + " FROM campanha.local WHERE ID = " + world->s(id));
    }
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
    const struct {
        const char *nome;
        int comum;
        bool outro;  // signed in as someone other than the owner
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
        TFrmLocais *f = Abre(c.outro ? 0 : id);
        if (c.outro) {
            f->Estado().idMundo = QString::number(id);
            f->PaginaMundo->LocMun(f->Estado());
        }
        EXPECT_EQ(f->LayEditar->isEnabled(), c.editar);
        EXPECT_EQ(f->EdtMunNm->isEnabled(), !c.outro);
        EXPECT_EQ(f->CmbMunComum->isEnabled(), !c.outro);
        EXPECT_EQ(!f->BtnMunDel->isHidden(), !c.outro);
        // An unshared world of another campaign is not even read.
        EXPECT_EQ(f->Estado().donoMundo, c.outro && c.comum == 0 ? QString() : QString::number(world->mestre));
        world->server.sql("DELETE FROM campanha.local");
    }
}

TEST_F(PaginaMundoTest, LoadingShowsDefaultsRegionsAndOnlyTheChoicesTheListsHold)
{
    const int64_t id = Mundo("Astral", 1, "[Geral]\nTipo=Plano\nPlano=Plano Perdido\nCenário=Valdória\n"
                                          "Planteão=Panteão de Valdória\nDivindade=Morvek\nTendência=Caótico [forte]\n"
                                          "[Locais]\nQTDE=2\n1=Norte|Reino|Astral|||\n2=Ilha Cinza|Ilha|Norte|||\n");
    TFrmLocais *f = Abre(id);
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
    ASSERT_EQ(f->GridCRE->rowCount(), 3);
    EXPECT_EQ(f->GridCRE->item(2, 0)->text(), "Ilha Cinza");
    EXPECT_EQ(f->PaginaMundo->CmbMunLocal->count(), 2);
    EXPECT_EQ(f->PaginaMundo->MemMunRes->toPlainText(), "resumo");
    // Saved by its owner: the unknown plane goes empty, with nothing to log.
    f->PaginaMundo->BtnSalvaMUN->click();
    EXPECT_EQ(Avisos(), "Mundo Salvo com Sucesso!");
    EXPECT_NE(Db("CONFIG", id).find("Plano=\r\n"), std::string::npos);
    EXPECT_EQ(Db("TIPO", id), "Mundo");
    EXPECT_NE(Db("CONFIG", id).find("Tipo=Plano"), std::string::npos);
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
    QTest::keyClicks(nome, QStringLiteral("Kr'y,nn\""));
    EXPECT_EQ(nome->text(), "Krynn");
    f->PaginaMundo->EdtMunNmExit();
    EXPECT_EQ(nome->text(), "Krynn") << "a world keeps its own name";
    EXPECT_EQ(Avisos(), "");
    nome->setText(QStringLiteral("Palanthas"));
    f->PaginaMundo->EdtMunNmExit();
    EXPECT_EQ(nome->text(), "Palanthas");
    nome->setText(QStringLiteral("Oerth"));
    f->PaginaMundo->EdtMunNmExit();
    EXPECT_EQ(Avisos(), "Já existe um Mundo com Esse Nome!");
    EXPECT_EQ(nome->text(), "Oerth_2");
}

TEST_F(PaginaMundoTest, WithoutAWorldTheMasterStartsOneFromTheWorldSearch)
{
    TFrmLocais *f = Abre(0);
    f->ActAbre();
    f->BtnMundo->click();
    EXPECT_EQ(f->Pagina(), "TabLoc");
    ASSERT_FALSE(f->BtnAddMCC->isHidden());
    f->BtnAddMCC->click();
    EXPECT_EQ(f->Pagina(), "TabMundo");
    EXPECT_EQ(f->Estado().idMundo, "0");
    EXPECT_TRUE(f->LayEditar->isEnabled());
    EXPECT_TRUE(f->EdtMunNm->isEnabled());
}

TEST_F(PaginaMundoTest, ANewWorldIsInsertedInTheOwnersCampaignFromAnEmptyDocument)
{
    const int64_t velho = Mundo("Velho", 1, "[Mundo]\nImagemLonge=velho.png\nHeigth=900\n");
    TFrmLocais *f = Abre(velho);
    f->PaginaMundo->BtnMunAddClick(f->Estado());
    EXPECT_EQ(f->Estado().idMundo, "0");
    EXPECT_FALSE(f->PaginaMundo->LayPrincipal->isEnabled());
    EXPECT_EQ(f->CmbMunComum->currentText(), "Sim - Mas só Eu posso Alterar");
    f->EdtMunNm->setText(QStringLiteral("Novo Mundo"));
    f->PaginaMundo->MemMunRes->setPlainText(QStringLiteral("Reinos, 'antigos' e \"novos\""));
    f->PaginaMundo->MemMUN->setPlainText(QStringLiteral("Era uma vez, disse 'ele'"));
    f->PaginaMundo->BtnSalvaMUN->click();
    EXPECT_EQ(Avisos(), "Mundo Salvo com Sucesso!");
    const int64_t id = f->Estado().idMundo.toLongLong();
    ASSERT_GT(id, 17);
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
    EXPECT_NE(log.find(" Usuário: " + world->s(world->outsider) + "| Gravidade de Normal para Pesada | Gravidade de "
                       "9,80 m/s² (Terra) para 19,6 m/s² (2 x Terra) | \r"),
              std::string::npos)
        << log;
    EXPECT_EQ(std::count(log.begin(), log.end(), '\r'), 1);
    EXPECT_EQ(Db("ID_CMP", id), world->s(world->cmp));
    EXPECT_TRUE(f->BtnMunDel->isHidden());
    // The owner's own save logs nothing more.
    Como(world->tMestre, world->mestre, 5);
    Sessao().vID_CMP = QString::number(world->cmp);
    f = Abre(id);
    Edt(f, "EdtMunMin")->setText(QStringLiteral("-90"));
    f->PaginaMundo->BtnSalvaMUN->click();
    EXPECT_EQ(Db("LOGS", id), log);
    EXPECT_NE(Db("CONFIG", id).find("Temperatura_Mínima=-90"), std::string::npos);
}

TEST_F(PaginaMundoTest, ASaveWithoutRightsOrWithTheDocumentRefusedIsReportedAndChangesNothing)
{
    const int64_t id = Mundo("Oerth", 1, "[Geral]\nTipo=Mundo\n");
    const auto tudo = [&] { return Db("NOME || COMUM || COALESCE(RESUMO,'') || COALESCE(CONFIG,'') || COALESCE(LOGS,'')", id); };
    const std::string antes = tudo();
    // The editor is locked for him; a copy that saves anyway is refused by the server.
    Como(world->tOutsider, world->outsider, 1);
    TFrmLocais *f = Abre(0);
    f->Estado().idMundo = QString::number(id);
    f->PaginaMundo->LocMun(f->Estado());
    EXPECT_FALSE(f->LayEditar->isEnabled());
    f->PaginaMundo->MemMunRes->setPlainText(QStringLiteral("tomado"));
    f->PaginaMundo->BtnSalvaMUNClick();
    EXPECT_EQ(Avisos(), "Falha ao Salvar tente novamente!");
    EXPECT_EQ(tudo(), antes);
    EXPECT_FALSE(f->PaginaMundo->LaySalvar->testAttribute(Qt::WA_ForceDisabled));

    // The owner's document refused: the failure, not the confirmation.
    dialogo->vFila.clear();
    dialogo->vExibindo = false;
    Como(world->tMestre, world->mestre, 5);
    Uteis::SetDocumentStore(std::make_shared<PaginaMundoRecusaLocal>(
        [](const QString &b, const QString &t, const QString &c, const QString &wh, const QString &l) {
            return Uteis::SelectRows(b, t, c, wh, l);
        },
        [](const QString &m, const QJsonArray &p) { return Uteis::ServerCall(m, p); }));
    f = Abre(id);
    f->PaginaMundo->BtnSalvaMUN->click();
    EXPECT_EQ(Avisos(), "Falha ao Salvar tente novamente!");
    EXPECT_TRUE(f->PaginaMundo->LaySalvar->isEnabled());
}

// Pictures of the world editor with a loaded world and its technical block unlocked, at
// 1366x768 in both themes, into TAVRO_CAPTURAS.
TEST_F(PaginaMundoTest, DISABLED_Capturas)
{
    const QString pasta = qEnvironmentVariable("TAVRO_CAPTURAS");
    if (pasta.isEmpty())
        GTEST_SKIP() << "TAVRO_CAPTURAS not set";
    const int64_t id = Mundo("Oerth", 1, "[Geral]\nTipo=Mundo\nCenário=Valdória\n[Locais]\nQTDE=1\n1=Norte|Reino|Oerth|||\n");
    for (int tema : {1, 2}) {
        Sessao().vTema = tema;
        TFrmLocais *f = Abre(id);
        f->resize(1366, 730);
        f->PaginaMundo->ChkMunDD->setChecked(true);
        QApplication::processEvents();
        EXPECT_TRUE(f->grab().save(pasta + QStringLiteral("/mundo-tema%1.png").arg(tema)));
    }
}
