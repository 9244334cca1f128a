// The bestiary form offscreen against a real tavro-server: its lists (the campaign's
// non-player characters, prepared creatures and troops, shared creatures), row clicks, the
// openers and what they show, the pane's widgets over its model, and the tracker's store
// left alone.
#include "Trace.h"
#include "World.h"
#include "../../campaign/ui/FormServidor.h"
#include "CopiaBancoRegras.h"

#include "BancoMemoria.h"
#include "Combate.h"
#include "CriacaoPDM.h"
#include "Dice.h"
#include "Elenco.h"
#include "FrmInter.h"
#include "FrmMonstros.h"
#include "FrmNewMon.h"
#include "CombatenteAtual.h"
#include "ImagensCampanha.h"
#include "GradeIniciativa.h"
#include "IniStore.h"
#include "Ligacoes.h"
#include "ListaDescricoes.h"
#include "MontaCriatura.h"
#include "PaginaLeitura.h"
#include "PainelBestiario.h"
#include "Sessao.h"
#include "Stores.h"
#include "Campos.h"
#include "Tags.h"
#include "Vizinhos.h"
#include "VizinhosCombate.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QScrollBar>
#include <QTest>
#include <stdexcept>
#include <gtest/gtest.h>

using namespace test;

namespace {

// A small catalogue: two creatures named "Ogro", a race that advances by class, a slime.
const char *const kCatalogo = R"(
insert into tipo (ID, NOME, DV, BBA, FORT, REF, VON, ARM_LEV) values
  (1,'Gigante','d8',15,12,0,0,'Sim'), (2,'Humanoide','d8',15,0,12,0,'SIM'), (3,'Limo','d10',15,0,0,0,'');
insert into monstro (ID, MONSTRO, BUSCA, TIPO, TAMANHO, DV, QTD_DV, PROG1_A, PROG2_A, PROG_CLAS, FORCA, DESTREZA,
                     CONSTITUICAO, INTELIGENCIA, SABEDORIA, CARISMA, FOR_MOD, DES_MOD, CON_MOD, INT_MOD, SAB_MOD,
                     CAR_MOD, TENDENCIA1, TENDENCIA2, ESPACO, ALCANCE, DESL_TERRA, ND, ID_FON)
  values (1,'Ogro','ogro','Gigante','Grande','d8',4,NULL,12,'', 11,12,13,8,10,10, '','','','','','', 'Caótico','Mau',3,3,'9',3,1),
         (2,'Ogro','ogro b','Gigante','Grande','d8',4,NULL,NULL,'', 21,8,15,6,10,7, '','','','','','', 'Caótico','Mau',3,3,'9',3,1),
         (3,'Anão','anao','Humanoide','Médio','d8',1,NULL,NULL,'1', 0,0,2,0,0,-2, '','','','','','', 'Leal','Bom',1.5,1.5,'6',0.5,1),
         (4,'Gosma','gosma','Limo','Médio','d10',0.5,NULL,3,'', 10,10,10,0,1,1, '','','','N','','', 'Neutro','Neutro',1.5,1.5,'3',1,1);
insert into raca (ID, RACA, ID_MON, ID_CLAFAV1) values (1, 'Anão', 3, 7);
insert into classe (ID, CLASSE, DV, BBA, FORT, REFL, VONT, ATRIBUTOS) values
  (7,'Guerreiro','d10',20,'12','0','0','213456'), (1,'Bárbaro','d12',20,'12','0','0','111111');
insert into modelo (ID, MODELO, MONSTRO, TIPO_APLICA, TENDENCIA1, TENDENCIA2, DV) values
  (9,'Zumbi','% Zumbi',',1,2,3,','Neutro','Mau','d12'), (5,'Celestial','Celestial %',',2,','','Bom','');
insert into item (ID, ITEM, CLASSIFICACAO, BONUS, PENALIDADE, DESLOCA) values
  (20, 'Gibão de Peles', 'Armadura Média', 3, -3, 'Reduz'), (21, 'Escudo Pesado de Aço', 'Escudo', 2, -2, '');
insert into pericias (ID, PERICIA, ATRIBUTO, SEM_GRAD) values (12, 'Ouvir', 'SABEDORIA', 'Sim');
insert into talento (ID, TALENTO, BENEFICIOS) values (12, 'Vitalidade', '<PV>3|'), (11, 'Foco em Magia', '<BF>|<LST>ESCOLAS|');
insert into nomes (ID, NOME, TP, RACIAL, NACIONALIDADE, SEXO, SIGNIFICADO) values
  (1, 'Hiro', 'N', 'Humano', 'Japonês', 'M', 'generoso'), (2, 'Tanaka', 'S', 'Humano', 'Japonês', 'F', 'arrozal do meio');
)";

// Each test starts from a known state: its own folder with a small rules database, a server whose
// characters, shared creatures and combat documents have just been cleared, and a fresh dialog.
// Tests drive the form through its public handlers and widgets, then check three places: the form
// itself, the global session and creature state, and the rows the server holds. Much of what the
// form relies on is global, so a test that replaces a global not reset in TearDown must put it
// back itself.
class FrmMonstrosTest : public WorldSuite<FrmMonstrosTest> {
public:
    static inline const std::string kSettings;

protected:
    // Holds dd.dll, the rules database Catalogo writes. QTemporaryDir deletes the folder with the
    // fixture, so no database carries over to the next test.
    QTemporaryDir pasta;
    TMensagem *dialogo = nullptr;
    // Messages that reach the Shell handler, kept apart from those the dialog shows. A build that
    // throws is reported here, so an empty list after a click means the build raised nothing.
    QStringList alertas;

    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        MestreNoServidor(pasta, *world);
        // Must come before RecriaModulo, which opens the dd.dll written here.
        Catalogo();
        Uteis::RecriaModulo();
        Uteis::CreateStores();
        Uteis::Store(Uteis::Doc::Ini).limpa();
        DocumentosNoServidor();
        dialogo = NovoDialogo();
        // The handler captures the fixture, so TearDown has to remove it before the fixture is
        // gone.
        Shell::InstalarManipulador([this](const QString &m) { alertas << m; });
        Sessao().vID_CMP = QString::number(world->cmp);
        Sessao().vMestre = true;
        Sessao().CallingFormName = QStringLiteral("FrmINI");
        VizinhosBestiario() = TVizinhosBestiario{};
        auto &db = world->server;
        // These three statements have no campaign filter: they clear the characters of type PDM,
        // the shared creatures and the combat documents of the whole server. The exact row lists
        // and counts the tests expect depend on that.
        db.sql("DELETE FROM campanha.personagem WHERE TP = 'PDM'");
        db.sql("DELETE FROM comum.monstro");
        db.sql("UPDATE campanha.campanha SET INICIATIVAS = NULL");
    }
    void TearDown() override
    {
        // The form goes first, while the hooks, session and dialog it may use still exist. The
        // hooks are reset next because several tests store lambdas in them that capture local
        // variables.
        MonstrosUi::Destruir();
        VizinhosBestiario() = TVizinhosBestiario{};
        TFrmInter::Ganchos().AbrirPersonagem = nullptr;
        Shell::InstalarManipulador(nullptr);
        // Both flags live in the global session. Left raised by a test that stopped early, Crinado
        // would silence the filter searches of the next test and vMontando would mark a build as
        // still running.
        Sessao().Crinado = false;
        Sessao().vMontando = false;
        DesfazFormServidor(dialogo);
    }
    // The rules database the data module opens: the schema and a few rows.
    void Catalogo()
    {
        QFile schema(QStringLiteral(TAVRO_SOURCE_DIR "/data/schema.sql"));
        ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
        BancoMemoria b(pasta.filePath(QStringLiteral("dd.dll")));
        // The schema has to run before the rows, since kCatalogo only inserts into tables that
        // schema.sql creates.
        ASSERT_TRUE(b.ExecDD(QString::fromUtf8(schema.readAll())));
        ASSERT_TRUE(b.ExecDD(QString::fromUtf8(kCatalogo)));
    }
    void Iniciativas(const std::string &texto)
    {
        // Writes the row directly, behind any store already loaded. A test that wants the
        // tracker's store to hold this text must call Uteis::LerINI afterwards.
        world->server.sql("UPDATE campanha.campanha SET INICIATIVAS = '" + texto + "' WHERE ID = " + world->s(world->cmp));
    }
    static TFrmMonstros &Abre()
    {
        MonstrosUi::Abrir();
        EXPECT_TRUE(FrmMonstros && FrmMonstros->isVisible());
        // The reference is to the global form and is no longer valid after MonstrosUi::Destruir.
        // Tests that destroy the form midway read FrmMonstros again.
        return *FrmMonstros;
    }
    // Reads the rows from top to bottom, so comparing the result with a list checks the number of
    // rows and their order too. Column 0 holds the id, 1 the title, 2 the number of a prepared
    // creature or the section of a troop, and 4 the kind of row.
    static QStringList Coluna(int c)
    {
        QStringList r;
        for (int i = 0; i < FrmMonstros->Grid->rowCount(); ++i)
            r << FrmMonstros->Grid->item(i, c)->text();
        return r;
    }
    // Gives the first row whose title matches exactly, or -1 when there is none. The catalogue has
    // two creatures titled Ogro, so tests that need one of them in particular search column 0 for
    // its id instead.
    static int Linha(const QString &titulo) { return int(Coluna(1).indexOf(titulo)); }
    // What the dialog says, each message closed in turn, up to question `ate` (left open).
    QStringList Ditos(int ate = -1)
    {
        QStringList r;
        // Stops at 20 messages so that a dialog that keeps reopening cannot hang the test. An
        // empty result means the dialog was already hidden, which is how tests show that nothing
        // was said. Reading also drains the dialog, so the next call returns only newer messages.
        for (int i = 0; i < 20 && !dialogo->isHidden() && dialogo->vNumPergunta != ate; ++i) {
            r << dialogo->LbPergunta->text();
            dialogo->PPerguntaDblClick();
        }
        return r;
    }
    // Reads the document from the database and not from a store, so a test sees what was really
    // saved and not what a client still has in memory.
    static std::string Guardado()
    {
        return world->server.scalar("SELECT INICIATIVAS FROM campanha.campanha WHERE ID = " + world->s(world->cmp));
    }
    static QString Chave(const std::string &doc, const QString &secao, const QString &chave)
    {
        // Parses the text in a throwaway store, which leaves the tracker's own store and its list
        // of changes untouched. The operation "L" reads a key, while "G" elsewhere in these tests
        // sets one.
        IniStore s;
        s.carrega("campanha", "INICIATIVAS", 1, QString::fromStdString(doc));
        return Uteis::MemIniOp(s, "L", secao, chave);
    }
    // The bestiary with the catalogue's ogre (id 1) open in the pane.
    TFrmMonstros &AbreOgro()
    {
        TFrmMonstros &f = Abre();
        f.BtnListarClick();
        // Looks the row up by id because two rows are titled Ogro. The list comes as ids 3, 4, 1,
        // 2, so id 1 is at row 2.
        f.GridCellClick(1, int(Coluna(0).indexOf("1")));
        EXPECT_EQ(f.TCFichas->currentWidget(), f.TabMonstro);
        return f;
    }
    // The scores come in the order strength, dexterity, constitution, intelligence, wisdom,
    // charisma. Index 2, which several tests check, is therefore constitution.
    static QStringList Atributos()
    {
        QStringList r;
        for (QLineEdit *e : FrmMonstros->EdtAtributos)
            r << e->text();
        return r;
    }
};

}

TEST_F(FrmMonstrosTest, ListsOfTheCampaignAndTheSharedCreatures)
{
    auto &db = world->server;
    db.sql("INSERT INTO campanha.personagem (ID_USU, ID_CMP, TP, NOME) VALUES (" + world->s(world->mestre) + ", " +
           world->s(world->cmp) + ", 'PDM', 'Aldo, o Taverneiro')");
    // A character of another campaign, which must not appear when this campaign's saved list is
    // shown.
    db.sql("INSERT INTO campanha.personagem (ID_USU, ID_CMP, TP, NOME) VALUES (" + world->s(world->outsider) + ", " +
           world->s(world->otherCmp) + ", 'PDM', 'Espião de Fora')");
    // The creature counter is 3, so numbers 0 to 3 are looked at. MON_0 and MON_3 are listed,
    // MON_1 is absent, MON_2 is blank and gives no row, and MON_7 lies beyond the counter and is
    // left out. Of the two troops, Tropa_2 has a name but no Monstro line and is left out as well.
    Iniciativas("[Criaturas]\r\nCriaturas=3\r\nMON_0=<ID>4</ID><CRIA>Gosma</CRIA><TIT>Gosma (Médio)</TIT>\r\n"
                "MON_2= \r\nMON_3=<ID>1</ID><CRIA>Ogro Zumbi</CRIA><TIT>Ogro Zumbi (Grande)</TIT>\r\n"
                "MON_7=<ID>2</ID><CRIA>Depois</CRIA>\r\n[Tropas]\r\nTropas=1,2\r\n"
                "[Tropa_1]\r\nMonstro=<ID>1</ID><CRIA>Ogro</CRIA>\r\nTropa=<NOME>Bando da Serra</NOME>\r\n"
                "[Tropa_2]\r\nTropa=<NOME>Sem criatura</NOME>\r\n");
    // Inserted with the higher id and the later name first, so the order expected below can only
    // come from sorting and not from the order of insertion.
    db.sql("INSERT INTO comum.monstro (ID, MONSTRO, TIPO, QTD_DV) VALUES (10002, 'Ogro da Serra', 'Gigante', 4)");
    db.sql("INSERT INTO comum.monstro (ID, MONSTRO, TIPO, QTD_DV) VALUES (10001, 'Abelha Gigante', 'Inseto', 3)");
    // This row has to stay out of the shared list: the names and ids expected below are only those
    // of 10001 and 10002.
    db.sql("INSERT INTO comum.monstro (ID, MONSTRO, TIPO, QTD_DV) VALUES (500, 'Cópia Antiga', 'Inseto', 3)");

    TFrmMonstros &f = Abre();
    EXPECT_EQ(f.Grid->rowCount(), 0);  // nothing until a list is asked for
    f.BtnSalvosClick();
    // Characters come first, then prepared creatures by number, then troops. A creature's title
    // joins its CRIA and TIT tags, which is why Gosma appears twice in "Gosma Gosma (Médio)".
    EXPECT_EQ(Coluna(1), (QStringList{"Aldo, o Taverneiro", "Gosma Gosma (Médio)", "Ogro Zumbi Ogro Zumbi (Grande)",
                                      "Bando da Serra"}));
    EXPECT_EQ(Coluna(2), (QStringList{"", "0", "3", "Tropa_1"}));
    EXPECT_EQ(Coluna(4), (QStringList{"PDM", "Criatura", "Criatura", "Tropa"}));
    // The kind column is shown only for this list, which mixes characters, creatures and troops.
    // The shared list has one kind of row and hides it again.
    EXPECT_FALSE(f.Grid->isColumnHidden(4));

    f.BtnNuvemClick();
    EXPECT_EQ(Coluna(1), (QStringList{"Abelha Gigante", "Ogro da Serra"}));
    EXPECT_EQ(Coluna(0), (QStringList{"10001", "10002"}));
    EXPECT_EQ(f.LbCount->text(), "(2)");
    EXPECT_EQ(f.Banco(), "comum");
    EXPECT_TRUE(f.Grid->isColumnHidden(4));

    f.BtnListarClick();
    // The search keys are anao, gosma, ogro and "ogro b", which gives ids 3, 4, 1, 2. Sorting by
    // id or leaving out repeated names would fail here.
    EXPECT_EQ(Coluna(0), (QStringList{"3", "4", "1", "2"}));  // by BUSCA
    EXPECT_EQ(f.LbCount->text(), "(4)");
    EXPECT_EQ(f.Banco(), "dados");
}

TEST_F(FrmMonstrosTest, RowClicksOpenWhatTheRowIs)
{
    const int64_t pdm = world->server.insert("INSERT INTO campanha.personagem (ID_USU, ID_CMP, TP, NOME) VALUES (" +
                                             world->s(world->mestre) + ", " + world->s(world->cmp) + ", 'PDM', 'Aldo')");
    Iniciativas("[Tropas]\r\nTropas=1\r\n[Tropa_1]\r\nMonstro=<ID>1</ID><CRIA>Ogro</CRIA>\r\nTropa=<NOME>Bando</NOME>\r\n");
    QString aberto, tropa;
    // The hooks record what they are called with in local variables. TearDown clears both before
    // another test can call them.
    TFrmInter::Ganchos().AbrirPersonagem = [&] { aberto = Sessao().vID_PER; };
    VizinhosBestiario().Tropa = [&](const QString &s) { tropa = s; };
    TFrmMonstros &f = Abre();
    f.BtnSalvosClick();
    f.GridCellClick(1, Linha("Aldo"));
    EXPECT_EQ(aberto, QString::number(pdm));
    // A character opens through the hook in a window of its own, so the bestiary stays on its
    // list. Only creatures switch the form to the pane.
    EXPECT_EQ(f.TCFichas->currentWidget(), f.TabFicha);
    f.GridCellClick(1, Linha("Bando"));
    // The hook receives the troop's section name from column 2 and not the title "Bando" that the
    // user clicked.
    EXPECT_EQ(tropa, "Tropa_1");

    // Two creatures of one name each open their own row.
    f.BtnListarClick();
    for (const char *id : {"1", "2"}) {
        f.GridCellClick(1, int(Coluna(0).indexOf(QLatin1String(id))));
        EXPECT_EQ(f.TCFichas->currentWidget(), f.TabMonstro);
        EXPECT_EQ(f.LbTopo->text(), "Ogro");
        // The title is "Ogro" for both rows, so only the id of the loaded record shows that the
        // right creature was opened.
        EXPECT_EQ(EstadoCriatura().registro.value("ID"), QLatin1String(id));
        EXPECT_FALSE(f.WBMonstro->toPlainText().isEmpty());
        // With the pane open this button returns to the list. Only a second click, from the list,
        // closes the form.
        f.BtnColoseClick();
        EXPECT_EQ(f.TCFichas->currentWidget(), f.TabFicha);
        EXPECT_EQ(f.LbTopo->text(), "Criaturas e PDMs");
    }
    // The loop ended on id 2, so these are the second ogre's scores. The first one's, starting at
    // 11, would mean the pane kept old values.
    EXPECT_EQ(Atributos(), (QStringList{"21", "8", "15", "6", "10", "7"}));

    // A shared creature opens from the server's row.
    world->server.sql("INSERT INTO comum.monstro (ID, MONSTRO, TIPO, TAMANHO, DV, QTD_DV, FORCA, DESTREZA, CONSTITUICAO, "
                      "INTELIGENCIA, SABEDORIA, CARISMA, TENDENCIA1, TENDENCIA2, ID_FON) VALUES (10001, 'Ogro da Serra', "
                      "'Gigante', 'Grande', 'd8', 5, 23, 8, 15, 6, 10, 7, 'Caótico', 'Mau', 99)");
    f.BtnNuvemClick();
    // Row 0 is enough here because SetUp emptied the shared table and one creature was inserted.
    f.GridCellClick(1, 0);
    EXPECT_EQ(f.TCFichas->currentWidget(), f.TabMonstro);
    EXPECT_EQ(EstadoCriatura().registro.value("MONSTRO"), "Ogro da Serra");
    EXPECT_EQ(f.CmbDV->currentText(), "5");
    EXPECT_EQ(Atributos().first(), "23");
    EXPECT_TRUE(alertas.isEmpty()) << alertas.join('\n').toStdString();
}

TEST_F(FrmMonstrosTest, AFilterChangedWhileTheFormIsCreatedDoesNotSearch)
{
    TFrmMonstros &f = Abre();
    // While this flag is raised, a changed filter must not start a search, since filling the boxes
    // of a new form also changes them. The empty count label matters as much as the empty grid: it
    // shows that no search ran, not that one ran and found nothing.
    Sessao().Crinado = true;
    f.CmbTipo->setCurrentText("Gigante");
    EXPECT_EQ(f.Grid->rowCount(), 0);
    EXPECT_TRUE(f.LbCount->text().isEmpty());
    Sessao().Crinado = false;
    f.CmbTipo->setCurrentText("Limo");
    EXPECT_EQ(Coluna(1), QStringList{"Gosma"});
    f.EdtContendo->setText("ogro");
    // Setting the text alone does not search; the Return key does. The type filter is still
    // "Limo", and both filters have to match, so no row is left.
    QTest::keyClick(f.EdtContendo, Qt::Key_Return);
    EXPECT_TRUE(Coluna(1).isEmpty());  // a slime named ogro there is not
    // Clears the type filter and searches again with the text still in place, which leaves the two
    // ogres.
    f.CmbTipo->setCurrentIndex(0);
    EXPECT_EQ(Coluna(0), (QStringList{"1", "2"}));
}

TEST_F(FrmMonstrosTest, TheTrackersUnsavedChangesSurviveTheBestiary)
{
    // The prepared creature differs from catalogue entry 1 on purpose: 8 hit dice against 4,
    // constitution 14 against 13, and female. The pane checks below would fail if the form opened
    // the catalogue row instead.
    Iniciativas("[Criaturas]\r\nCriaturas=1\r\nMON_1=<ID>1</ID><CRIA>Ogro</CRIA><TIT>Ogro (Grande)</TIT><DV>8</DV>"
                "<FOR>11</FOR><DES>12</DES><CON>14</CON><INT>8</INT><SAB>10</SAB><CAR>10</CAR><SX>F</SX>\r\n"
                "RSM_1=<PVMAX>1</PVMAX><TEN>Caótico/Mau</TEN>\r\n");
    ASSERT_TRUE(Uteis::LerINI());
    // This round number exists only in the tracker's store and is not saved. Reading the document
    // again into that store would lose it.
    Uteis::MemIniOp(Uteis::Doc::Ini, "G", "Iniciativas", "Rodada", "7");
    TFrmMonstros &f = Abre();
    f.BtnSalvosClick();
    f.GridCellClick(1, Linha("Ogro Ogro (Grande)"));
    EXPECT_EQ(f.TCFichas->currentWidget(), f.TabMonstro);
    // The prepared creature came back from the bestiary's own copy.
    EXPECT_EQ(f.CmbDV->currentText(), "8");
    EXPECT_EQ(Atributos()[2], "14");
    EXPECT_TRUE(f.RbNmFem->isChecked());
    EXPECT_TRUE(f.ChkPV->isChecked());
    EXPECT_EQ(Uteis::MemIniOp(Uteis::Doc::Ini, "L", "Iniciativas", "Rodada"), "7");
    // Exactly one pending change: the bestiary neither dropped the tracker's edit nor added one of
    // its own to that store.
    EXPECT_EQ(Uteis::Store(Uteis::Doc::Ini).alteracoes().size(), 1);
}

TEST_F(FrmMonstrosTest, OpenersAndWhatEachShows)
{
    // Fills three separate globals, one for each place the bestiary can be opened from. TearDown
    // does not reset them, so the end of the test does.
    MonstrosUi::LigarAbridores();
    ASSERT_TRUE(VizinhosCampanha().Monstros && VizinhosCombate().Monstros && Descricoes::AbridorBestiario());
    struct {
        const char *chamador;
        bool mestre;
        std::function<void()> abrir;
        // Whether the master's tools are expected. They appear when the user is the master and the
        // caller is not FrmDescricao; failing either condition leaves only the search and the
        // pane.
        bool tudo;
    } casos[] = {
        {"FrmINI", true, [] { VizinhosCombate().Monstros(); }, true},
        {"FrmCampanha", true, [] { VizinhosCampanha().Monstros(); }, true},
        {"FrmDescricao", true, [] { Descricoes::AbridorBestiario()->Abrir(nullptr); }, false},
        {"FrmCampanha", false, [] { VizinhosCampanha().Monstros(); }, false},
    };
    for (const auto &c : casos) {
        // Caller and role are set before the opener runs, because the form decides which tools to
        // show while it opens.
        Sessao().CallingFormName = QString::fromLatin1(c.chamador);
        Sessao().vMestre = c.mestre;
        c.abrir();
        ASSERT_TRUE(FrmMonstros && FrmMonstros->isVisible()) << c.chamador;
        TFrmMonstros &f = *FrmMonstros;
        // Checks isHidden and not isVisible because isHidden is the widget's own state. A widget
        // inside a tab that is not in front would count as not visible even though the form never
        // hid it.
        for (QWidget *w : {static_cast<QWidget *>(f.BtnSalvos), static_cast<QWidget *>(f.BtnNuvem),
                           static_cast<QWidget *>(f.BtnNovas), f.LaySalvar, static_cast<QWidget *>(f.BtnMonPer),
                           f.LayImagens, f.LayAdds})
            EXPECT_EQ(!w->isHidden(), c.tudo) << c.chamador << " " << c.mestre << " " << w->objectName().toStdString();
        // The catalogue search and the pane are there for everyone.
        EXPECT_TRUE(f.BtnListar->isVisibleTo(&f));
        f.BtnColoseClick();
        EXPECT_FALSE(f.isVisible());
    }
    VizinhosCampanha().Monstros = nullptr;
    VizinhosCombate().Monstros = nullptr;
    Descricoes::DefinirAbridorBestiario(nullptr);
}

TEST_F(FrmMonstrosTest, ThePanesWidgetsDriveItsModel)
{
    TFrmMonstros &f = Abre();
    f.BtnListarClick();
    f.GridCellClick(1, int(Coluna(0).indexOf("1")));
    ASSERT_EQ(f.TCFichas->currentWidget(), f.TabMonstro);
    EXPECT_EQ(Atributos(), (QStringList{"11", "12", "13", "8", "10", "10"}));
    // Eight hit dice instead of four: one point, to the odd highest score.
    const int oito = f.CmbDV->findText("8");
    ASSERT_GE(oito, 0);
    // In Qt, setCurrentIndex does not emit activated, which is reserved for a choice by the user.
    // The tests therefore set the index and then emit the signal the handler listens to.
    f.CmbDV->setCurrentIndex(oito);
    emit f.CmbDV->activated(oito);
    EXPECT_EQ(Atributos()[2], "14");
    EXPECT_EQ(f.Painel()->CmbDV.Texto(), "8");

    // Rule stretching: 1 to 20, then up to twice the last advancement, and the size box.
    f.ChkRegra->setChecked(true);
    // Runs the timer's handler directly instead of waiting for it to fire.
    f.TCustomTimer();
    // The first ogre's last advancement is 12 dice, so the list goes beyond 20 up to 2 × 12 = 24
    // entries.
    EXPECT_EQ(f.CmbDV->count(), 24);
    EXPECT_FALSE(f.LayTamanho->isHidden());
    EXPECT_FALSE(f.LayCLA->isHidden());
    f.ChkRegra->setChecked(false);
    f.TCustomTimer();
    EXPECT_TRUE(f.LayTamanho->isHidden());
    // Without rule stretching the list starts again at the catalogue's 4 dice and not at 1.
    EXPECT_EQ(f.CmbDV->itemText(0), "4");

    // A failing build is reported, lowers the busy flag and the next change builds again.
    f.Painel()->Montador().aposPasso = [](int passo) {
        if (passo == 4)
            throw std::runtime_error("quebrou");
    };
    const int nove = f.CmbDV->findText("9");
    emit f.CmbDV->activated(nove);
    EXPECT_FALSE(Sessao().vMontando);
    EXPECT_TRUE(alertas.join('\n').contains("quebrou"));
    f.Painel()->Montador().aposPasso = nullptr;
    f.EdtNome->setText("Grum");
    // setText does not emit editingFinished either, so the signal is sent by hand, as when the
    // field loses focus. It is what takes the name into the model and onto the page.
    emit f.EdtNome->editingFinished();
    EXPECT_EQ(f.Painel()->EdtNome, "Grum");
    EXPECT_TRUE(f.WBMonstro->toPlainText().contains("Grum")) << f.WBMonstro->toPlainText().left(300).toStdString();

    // Only classes with a row are offered.
    QStringList classes;
    for (int i = 0; i < f.CmbCLA->count(); ++i)
        classes << f.CmbCLA->itemText(i);
    // The rows were inserted with Guerreiro first, so the expected list also checks that the names
    // are sorted after the blank entry.
    EXPECT_EQ(classes, (QStringList{"", "Bárbaro", "Guerreiro"}));

    // The skill points the build left; folding the choices gives their room to the page.
    EXPECT_TRUE(f.LbPrc->text().startsWith(QString::fromUtf8("Pontos de Perícia: ("))) << f.LbPrc->text().toStdString();
    f.resize(1366, 728);
    // The button toggles, so the test first brings the choices to the folded state whatever they
    // were. Without this, the two heights compared below could be swapped.
    const bool aberto = f.LayCmbs->isVisible();
    if (aberto)
        f.BtnExpClick();
    // Layout changes are applied when events are processed. Reading positions before that would
    // give the geometry from before the click.
    QApplication::processEvents();
    const int fechado = f.WBMonstro->mapTo(&f, QPoint()).y();
    EXPECT_LT(f.LayCustom->height(), 60);
    f.BtnExpClick();
    QApplication::processEvents();
    EXPECT_GT(f.WBMonstro->mapTo(&f, QPoint()).y(), fechado + 60);
    f.BtnExpClick();
    QApplication::processEvents();
    // Folding again must give back exactly the first position. A difference would mean that space
    // is left behind each time the choices are opened and closed.
    EXPECT_EQ(f.WBMonstro->mapTo(&f, QPoint()).y(), fechado);
    EXPECT_LT(f.LayCustom->height(), 60);
}

// Armour, skill ranks and feats through their widgets: each choice rebuilds the page, a
// refused rank says why beside its field and changes nothing.
TEST_F(FrmMonstrosTest, ArmourSkillAndFeatWidgetsDriveTheModel)
{
    TFrmMonstros &f = AbreOgro();
    // The widgets used below sit in the folding area, and the button toggles, so it is clicked
    // only when the area is closed.
    if (!f.LayCmbs->isVisible())
        f.BtnExpClick();
    EXPECT_FALSE(f.LayARD->isHidden());
    EXPECT_EQ(f.CmbARD->currentText(), "Nenhum");
    // Chooses an entry the way a user does: select it, then emit activated, which setCurrentIndex
    // leaves out. The lambda returns nothing because a fatal gtest assertion needs a void
    // function.
    auto escolhe = [](QComboBox *c, const QString &texto) {
        const int i = c->findText(texto);
        ASSERT_GE(i, 0) << texto.toStdString();
        c->setCurrentIndex(i);
        emit c->activated(i);
    };
    // One build per change, none for the boxes the build itself writes.
    int construcoes = 0;
    // Step 2 is reached once in each build, so counting it counts builds. The build also writes to
    // these boxes; if those writes started the handlers again, the count after one choice would be
    // more than 1.
    f.Painel()->Montador().aposPasso = [&construcoes](int passo) {
        if (passo == 2)
            ++construcoes;
    };
    escolhe(f.CmbARD, "Gibão de Peles");
    EXPECT_EQ(construcoes, 1);
    // A failing build in a new handler is reported and leaves the pane usable.
    f.Painel()->Montador().aposPasso = [](int passo) {
        if (passo == 4)
            throw std::runtime_error("quebrou a armadura");
    };
    escolhe(f.CmbARDB, "+2");
    EXPECT_TRUE(alertas.join('\n').contains("quebrou a armadura"));
    EXPECT_FALSE(Sessao().vMontando);
    // The hook has to go before the next choice, or that build would fail as well. The bonus then
    // changes from the failed +2 to +1, so the text on the page can only come from a new build.
    f.Painel()->Montador().aposPasso = nullptr;
    escolhe(f.CmbARDB, "+1");
    EXPECT_TRUE(f.WBMonstro->toPlainText().contains("Gibão de Peles +1")) << f.WBMonstro->toPlainText().left(400).toStdString();
    escolhe(f.CmbESC, "Escudo Pesado de Aço");
    EXPECT_TRUE(f.WBMonstro->toPlainText().contains("Escudo Pesado de Aço"));
    // The prepared record keeps the plain armour name. The bonus is chosen in a box of its own and
    // appears only in the page's text.
    EXPECT_EQ(f.Painel()->Preparada().ard, "Gibão de Peles");

    escolhe(f.CmbPRC, "Ouvir");
    EXPECT_EQ(f.EdtGrd->text(), "");
    f.EdtGrd->setText("150");
    emit f.EdtGrd->editingFinished();
    EXPECT_FALSE(Campos::Motivo(f.EdtGrd).isEmpty());
    // Field 3 of skill 12's entry holds its ranks. It must still be empty: the refused 150 may
    // stay in the box, but it must not reach the model.
    EXPECT_TRUE(f.Painel()->pericias[12].value(3).isEmpty());
    f.EdtGrd->setText("3");
    emit f.EdtGrd->editingFinished();
    EXPECT_EQ(f.Painel()->pericias[12].value(3), "3");
    // An accepted value also has to clear the reason the refused one left beside the field.
    EXPECT_TRUE(Campos::Motivo(f.EdtGrd).isEmpty());

    ASSERT_GE(f.CmbNTal->count(), 1);
    escolhe(f.CmbNTal, "1");
    EXPECT_EQ(f.CmbTAL->currentText(), "Escolha");
    // This feat's BENEFICIOS contains a LST tag naming ESCOLAS, so its sub-option is picked from a
    // list and the free text field stays hidden. Vitalidade, chosen further down, has no such tag
    // and the list disappears.
    escolhe(f.CmbTAL, "Foco em Magia");
    EXPECT_FALSE(f.CmbTalTp->isHidden());
    EXPECT_TRUE(f.EdtTalTp->isHidden());
    escolhe(f.CmbTalTp, "Evocação");
    // The first three fields of a chosen feat are its id, its name and the sub-option. Index 0 is
    // the first slot, the one picked as "1" in the box.
    EXPECT_EQ(EstadoCriatura().talentosEscolhidos[0].mid(0, 3), (QStringList{"11", "Foco em Magia", "Evocação"}));
    // While the sub-option is being chosen it covers the feat field.
    f.EdtTalTpEnter();
    EXPECT_TRUE(f.CmbTAL->isHidden());
    f.EdtTalTpExit();
    EXPECT_FALSE(f.CmbTAL->isHidden());
    escolhe(f.CmbTAL, "Vitalidade");
    EXPECT_TRUE(f.CmbTalTp->isHidden());
    EXPECT_TRUE(f.WBMonstro->toPlainText().contains("Vitalidade")) << f.WBMonstro->toPlainText().toStdString();
    EXPECT_FALSE(Sessao().vMontando);
}

// The tracker's "Ficha" on a creature row, through the bestiary's own wiring: the first
// prepared creature of that name opens in the pane; a name without one says so.
TEST_F(FrmMonstrosTest, TheTrackersSheetOpensThePreparedCreature)
{
    TFrmMonstros &f = AbreOgro();
    f.EdtNome->setText("Grum");
    emit f.EdtNome->editingFinished();
    f.BtnSalvarClick();
    EXPECT_EQ(Ditos(), QStringList{"Criatura adicionada à Lista"});
    // Destroys the form so that the call below has to create a new one and load the creature from
    // the saved document, with nothing left over from the pane that saved it.
    MonstrosUi::Destruir();
    const TVizinhosCombate antes = VizinhosCombate();
    MonstrosUi::LigarAbridores();
    ASSERT_TRUE(VizinhosCombate().FichaCriatura);
    // The search uses the creature's name from the catalogue, "Ogro", and not "Grum", the name
    // given to it. The given name comes back with the record.
    VizinhosCombate().FichaCriatura("Ogro");
    ASSERT_TRUE(FrmMonstros);
    EXPECT_EQ(FrmMonstros->TCFichas->currentWidget(), FrmMonstros->TabMonstro);
    EXPECT_EQ(FrmMonstros->Painel()->numeroPreparada, "1");
    EXPECT_EQ(FrmMonstros->EdtNome->text(), "Grum");
    VizinhosCombate().FichaCriatura("Dragão");
    EXPECT_EQ(Ditos(), QStringList{"Nenhuma criatura preparada desta campanha se chama \"Dragão\"."});
    // The pane that showed the ogre gives way to the list, so the sheet of another creature is not
    // left on screen beside the message.
    EXPECT_EQ(FrmMonstros->TCFichas->currentWidget(), FrmMonstros->TabFicha);
    VizinhosCombate() = antes;
}

// An organisation whose leader is another creature: the tracker computes that creature
// with the calculator the bestiary's wiring sets, and lists it beside the prepared group.
TEST_F(FrmMonstrosTest, AnOrganisationListsItsLeaderOfAnotherCreature)
{
    Sql::Comando org = Regras::Banco().Prepara(QStringLiteral("UPDATE monstro SET ORG = ? WHERE ID = 1"));
    // Describes a group "Bando" of two, plus one creature of id 2 called "Chefe". The row is
    // changed before AbreOgro because the pane loads the creature's record when it opens.
    org.bind(1, QStringLiteral("Bando (2), (1)<2> Chefe"));
    org.run();
    TFrmMonstros &f = AbreOgro();
    ASSERT_TRUE(f.Painel()->CmbOrg.Seleciona("Bando"));
    f.BtnSalvarClick();
    EXPECT_EQ(Ditos(), QStringList{"Criatura adicionada à Lista"});

    // LigarAbridores and the lines after it change three globals that TearDown does not reset, so
    // each is copied here and put back before the checks.
    const TFontesElenco fontesAntes = FontesElenco();
    const TVizinhosCombate vizinhosAntes = VizinhosCombate();
    const TServicosCombate antes = ServicosCombate();
    MonstrosUi::LigarAbridores();
    ASSERT_TRUE(FontesElenco().Calculadora);
    // Does nothing in place of refreshing the target list, which this test has no screen for.
    ServicosCombate().ListaAlvos = [](bool) {};
    TGradeIniciativa grade;
    TElenco elenco(grade, nullptr, [] { return false; });
    // A die that gives 1 every time makes the number of creatures and their rolls the same in each
    // run.
    elenco.SetDado([](int) { return 1; });
    const QString erro = elenco.AddCria({"1", "Ogro", "1", "Ogro (Grande)", "Criatura"}, false, QString()).aviso;
    ServicosCombate() = antes;
    FontesElenco() = fontesAntes;
    VizinhosCombate() = vizinhosAntes;
    // A leader that could not be calculated would be reported in this warning while the rest of
    // the group was still added, so counting rows alone would not explain the failure.
    EXPECT_FALSE(erro.contains("não puderam ser calculadas")) << erro.toStdString();
    namespace C = ColunaGrade;
    QStringList nomes, ids;
    // Combatants take rows 1 to Combatentes(), both included. Row 0 is not one of them.
    for (int l = 1; l <= grade.Combatentes(); ++l) {
        nomes << grade.Cell(C::Nome, l);
        ids << grade.Cell(C::IdMon, l);
    }
    EXPECT_EQ(ids.count("2"), 1) << nomes.join(", ").toStdString();
    EXPECT_GE(ids.count("1"), 1) << nomes.join(", ").toStdString();
    EXPECT_TRUE(nomes.join(",").contains("Chefe")) << nomes.join(", ").toStdString();
    // The bestiary still shows the prepared ogre it had open.
    EXPECT_EQ(EstadoCriatura().id, "1");
}

TEST_F(FrmMonstrosTest, MissingOpenersRaiseNoMessage)
{
    TFrmMonstros &f = Abre();
    f.BtnListarClick();
    f.GridCellClick(1, 0);
    // SetUp left the bestiary's hooks empty and this test does not call the wiring functions, so
    // each of these buttons finds no opener.
    for (QPushButton *b : {f.BtnNovas, f.BtnMonPer, f.BtnBusca, f.BtnAdds})
        b->click();
    // Only a form built alone lacks them: nothing on screen, the log names each.
    EXPECT_FALSE(dialogo->isVisible());
    for (const char *oQue : {"O editor de criaturas", "O relatório de chances de combate", "A busca de tokens on-line",
                             "A criação de PDMs e tropas"})
        EXPECT_TRUE(Uteis::ErrorBuffer().contains(QStringLiteral("Ligação ausente: ") + QString::fromUtf8(oQue))) << oQue;
}

// Pictures for a person to look at: the list with the filters open, and the pane with a
// built ogre, both themes, on the real rules database. Only with TAVRO_CAPTURA set:
//   xvfb-run -a -s '-screen 0 1366x768x24' env QT_QPA_PLATFORM=xcb TAVRO_CAPTURA=/tmp/shots
//   tavro_creatures_ui_tests --gtest_filter='*Captura*'
TEST_F(FrmMonstrosTest, DISABLED_Captura)
{
    const QString saida = qEnvironmentVariable("TAVRO_CAPTURA");
    if (saida.isEmpty())
        GTEST_SKIP() << "TAVRO_CAPTURA not set";
    QDir().mkpath(saida);
    // The module opened the dd.dll of the small catalogue, so it is removed before that file is
    // replaced by a copy of the full rules database. RecriaModulo then opens the new file.
    delete FrmModulo;
    FrmModulo = nullptr;
    QFile::remove(pasta.filePath("dd.dll"));
    if (CopiaBancoRegras(pasta).isEmpty())
        GTEST_SKIP() << "rules database not built";
    Uteis::RecriaModulo();
    Sessao().vVersao = QStringLiteral("26.12.14");
    for (int tema : {1, 2}) {
        // Set before the form is created. The loop destroys the form at its end, so each theme is
        // drawn on a new one.
        Sessao().vTema = tema;
        TFrmMonstros &f = Abre();
        f.resize(1366, 728);
        f.BtnCondsClick();
        f.CmbTipo->setCurrentText("Gigante");
        QApplication::processEvents();
        // Calls the resize handler directly, so the picture is taken with the final column widths
        // and not before the timer fires.
        f.TResizeTimer();
        EXPECT_TRUE(f.grab().save(QStringLiteral("%1/bestiario-lista-tema%2.png").arg(saida).arg(tema)));
        f.GridCellClick(1, Linha("Ogro"));
        f.BtnExpClick();
        QApplication::processEvents();
        EXPECT_TRUE(f.grab().save(QStringLiteral("%1/bestiario-painel-tema%2.png").arg(saida).arg(tema)));
        // The feat panel: the first slot with a feat that offers a list of sub-options.
        if (f.CmbNTal->count() > 0) {
            f.CmbNTal->setCurrentIndex(0);
            emit f.CmbNTal->activated(0);
            const int foco = f.CmbTAL->findText(QStringLiteral("Foco em Arma"));
            if (foco >= 0) {
                f.CmbTAL->setCurrentIndex(foco);
                emit f.CmbTAL->activated(foco);
            }
            QApplication::processEvents();
            EXPECT_TRUE(f.grab().save(QStringLiteral("%1/bestiario-talentos-tema%2.png").arg(saida).arg(tema)));
            f.EdtTalTpEnter();
            QApplication::processEvents();
            EXPECT_TRUE(f.grab().save(QStringLiteral("%1/bestiario-talentos-aberto-tema%2.png").arg(saida).arg(tema)));
            f.EdtTalTpExit();
        }
        // The whole stat block: the choices folded, the page from its top and further down.
        f.BtnExpClick();
        QApplication::processEvents();
        EXPECT_TRUE(f.grab().save(QStringLiteral("%1/bestiario-pagina-tema%2.png").arg(saida).arg(tema)));
        f.WBMonstro->verticalScrollBar()->setValue(f.WBMonstro->verticalScrollBar()->maximum() / 2);
        QApplication::processEvents();
        EXPECT_TRUE(f.grab().save(QStringLiteral("%1/bestiario-pagina-meio-tema%2.png").arg(saida).arg(tema)));
        f.BtnExpClick();
        // The name panel over the pane, on a human name with its meaning.
        f.BtnNmSort->click();
        f.CmbNmRac->setCurrentIndex(4);
        emit f.CmbNmRac->activated(4);
        f.EdtToken->setText("file:///tmp/x.png");
        f.BtnTokClick();
        QApplication::processEvents();
        EXPECT_TRUE(f.grab().save(QStringLiteral("%1/bestiario-nome-tema%2.png").arg(saida).arg(tema)));
        // The first click leaves the pane for the list and the second closes the form.
        f.BtnColoseClick();
        f.BtnColoseClick();
        MonstrosUi::Destruir();
    }
}

TEST_F(FrmMonstrosTest, PreparingMergesIntoTheStoredCombatAndNumbersNeverRepeat)
{
    // The counter says 3 although only MON_1 exists. New numbers have to follow the counter:
    // filling the gap at 2 or counting the existing keys would give a number that may already have
    // been used.
    Iniciativas("[Geral]\r\nSeguranca=Marcador de Segurança\r\n[Iniciativas]\r\nRodada=2\r\n[Criaturas]\r\nCriaturas=3\r\n"
                "MON_1=<ID>1</ID><CRIA>Ogro</CRIA>\r\n");
    // The tracker's store and a second copy of the master's program, both loaded now.
    ASSERT_TRUE(Uteis::LerINI());
    // Both stores are loaded while the counter is 3 and are not read again by the test, so each
    // holds an outdated document when it is saved later.
    IniStore outraCopia;
    ASSERT_TRUE(Uteis::LerINI(outraCopia));
    TFrmMonstros &f = AbreOgro();
    f.EdtNome->setText("Grum");
    emit f.EdtNome->editingFinished();

    // Meanwhile another copy saved a change of the combat.
    {
        IniStore c;
        ASSERT_TRUE(Uteis::LerINI(c));
        // Changes the stored round after the two copies were loaded. The save below must add its
        // creature to this newer document and not put back the round 2 that it replaced.
        Uteis::MemIniOp(c, "G", "Iniciativas", "Rodada", "5");
        ASSERT_TRUE(Uteis::GravaINI(c));
    }
    f.BtnSalvarClick();
    EXPECT_EQ(Ditos(), QStringList{"Criatura adicionada à Lista"});
    std::string doc = Guardado();
    EXPECT_EQ(Chave(doc, "Iniciativas", "Rodada"), "5") << doc;
    EXPECT_EQ(Chave(doc, "Criaturas", "Criaturas"), "4");
    const QString mon = Chave(doc, "Criaturas", "MON_4");
    EXPECT_EQ(Uteis::GetTag(mon, "NOME"), "Grum");
    EXPECT_EQ(Uteis::GetTag(mon, "CRIA"), "Ogro");
    EXPECT_TRUE(Chave(doc, "Criaturas", "RSM_4").contains("<PV>")) << Chave(doc, "Criaturas", "RSM_4").toStdString();

    // The second copy, loaded at counter 3, gets 5.
    Bestiario::TDocumentoCriaturas d;
    d.store = &outraCopia;
    // Reads the counter again from the server through a fresh store. Counter 3 in outraCopia would
    // give number 4 and overwrite the creature just saved; the stored 4 leads to 5. When the
    // document cannot be read it gives no value, so that a failure is not mistaken for a counter
    // of zero.
    d.contadorGuardado = []() -> std::optional<int> {
        IniStore c;
        if (!Uteis::LerINI(c))
            return std::nullopt;
        return Bestiario::ContadorCriaturas(Uteis::MemIniOp(c, "L", "Criaturas", "Criaturas"));
    };
    d.grava = [](IniStore &st) { return Uteis::GravaINI(st); };
    Bestiario::TCriaturaPreparada outro;
    outro.id = "2";
    outro.cria = "Ogro";
    // The empty first string means the creature has no number yet, so a new one is given. With a
    // number, the save would replace that entry.
    EXPECT_EQ(Bestiario::SalvaPreparada(d, QString(), outro, QString(), QString(), QString()).numero, "5");

    // The tracker's next save keeps both.
    Uteis::MemIniOp(Uteis::Doc::Ini, "G", "Iniciativas", "Rodada", "6");
    // This store was loaded before MON_4 and MON_5 existed. Its save must send only its own
    // change, the round, or it would erase both creatures.
    ASSERT_TRUE(Uteis::GravaINI());
    doc = Guardado();
    EXPECT_FALSE(Chave(doc, "Criaturas", "MON_4").isEmpty());
    EXPECT_FALSE(Chave(doc, "Criaturas", "MON_5").isEmpty());
    EXPECT_EQ(Chave(doc, "Criaturas", "Criaturas"), "5");

    // Opened from the prepared list and saved again, the creature keeps its number.
    f.BtnSalvosClick();
    f.GridCellClick(1, int(Coluna(2).indexOf("4")));
    ASSERT_EQ(f.Painel()->numeroPreparada, "4");
    f.EdtNome->setText("Grum Velho");
    emit f.EdtNome->editingFinished();
    f.BtnSalvarClick();
    EXPECT_EQ(Ditos(), QStringList{"Criatura adicionada à Lista"});
    doc = Guardado();
    // Saving under an existing number must not move the counter, which stays at 5.
    EXPECT_EQ(Chave(doc, "Criaturas", "Criaturas"), "5");
    EXPECT_EQ(Uteis::GetTag(Chave(doc, "Criaturas", "MON_4"), "NOME"), "Grum Velho");

    // Deleting asks first; "Sim" removes the four keys and lists again.
    f.BtnDelClick();
    // The delete only happens in the answer to this question. Until Btn01Click the document is
    // unchanged.
    EXPECT_EQ(dialogo->vNumPergunta, 160);
    EXPECT_EQ(dialogo->LbPergunta->text(), "Confirma, excluir a criatura!");
    dialogo->Btn01Click();
    EXPECT_EQ(Ditos(), QStringList{"Criatura excluída da Lista de Salvos!"});
    doc = Guardado();
    EXPECT_TRUE(Chave(doc, "Criaturas", "MON_4").isEmpty());
    EXPECT_TRUE(Chave(doc, "Criaturas", "RSM_4").isEmpty());
    // The counter stays at 5 after the removal, so the deleted creature's number 4 is not given to
    // another one.
    EXPECT_EQ(Chave(doc, "Criaturas", "Criaturas"), "5");
    // The pane still shows the creature but it is no longer tied to a saved entry, so preparing it
    // again would add a new one instead of writing to the deleted number.
    EXPECT_TRUE(f.Painel()->numeroPreparada.isEmpty());
    EXPECT_EQ(f.TCFichas->currentWidget(), f.TabMonstro);
    EXPECT_FALSE(f.Linhas().isEmpty());
}

TEST_F(FrmMonstrosTest, EachPreparationFromTheCatalogueAddsACreature)
{
    // Goblin A, then Goblin B from the same catalogue entry: two creatures for the combat.
    TFrmMonstros &f = AbreOgro();
    for (const char *nome : {"Goblin A", "Goblin B"}) {
        f.EdtNome->setText(nome);
        emit f.EdtNome->editingFinished();
        f.BtnSalvarClick();
        EXPECT_EQ(Ditos(), QStringList{"Criatura adicionada à Lista"});
    }
    // A creature opened from the catalogue keeps no number after it is saved, so the next save
    // from the same pane adds another. One opened from the prepared list keeps its number and is
    // replaced.
    EXPECT_TRUE(f.Painel()->numeroPreparada.isEmpty());
    const std::string doc = Guardado();
    EXPECT_EQ(Chave(doc, "Criaturas", "Criaturas"), "2");
    EXPECT_EQ(Uteis::GetTag(Chave(doc, "Criaturas", "MON_1"), "NOME"), "Goblin A");
    EXPECT_EQ(Uteis::GetTag(Chave(doc, "Criaturas", "MON_2"), "NOME"), "Goblin B");
    f.BtnSalvosClick();
    EXPECT_EQ(Coluna(2), (QStringList{"1", "2"}));
}

TEST_F(FrmMonstrosTest, TheTrackerAddsThePreparedOgreFromItsSummary)
{
    TFrmMonstros &f = AbreOgro();
    f.BtnSalvarClick();
    EXPECT_EQ(Ditos(), QStringList{"Criatura adicionada à Lista"});
    // The document keeps two entries for each creature: MON_ is the record that can be opened
    // again, and RSM_ is the calculated summary. The checks below show which cells of the tracker
    // come from which.
    const QString rsm = Chave(Guardado(), "Criaturas", "RSM_1");
    const QString mon = Chave(Guardado(), "Criaturas", "MON_1");
    ASSERT_FALSE(rsm.isEmpty());

    const TServicosCombate antes = ServicosCombate();
    ServicosCombate().ListaAlvos = [](bool) {};
    TGradeIniciativa grade;
    TElenco elenco(grade, nullptr, [] { return false; });
    const auto r = elenco.AddCria({"1", "Ogro", "1", "Ogro (Grande)", "Criatura"}, false, QString());
    // Restored before the assertions because a failed ASSERT leaves the test at once, and the
    // empty target function would stay in place for the tests that follow.
    ServicosCombate() = antes;
    ASSERT_TRUE(r.erro.isEmpty()) << r.erro.toStdString();
    ASSERT_EQ(grade.Combatentes(), 1);
    const int l = elenco.LinhaINI();
    namespace C = ColunaGrade;
    auto tag = [](const QString &t, const char *n) { return Uteis::GetTag(t, QLatin1String(n)); };
    // The cell holds current and maximum hit points. A creature that has just been added is
    // unhurt, so both are the summary's value.
    EXPECT_EQ(grade.Cell(C::PV, l), tag(rsm, "PV") + "/" + tag(rsm, "PV"));
    EXPECT_EQ(grade.Cell(C::CA, l), tag(rsm, "CA"));
    EXPECT_EQ(grade.Cell(C::INIs, l), tag(rsm, "INI"));
    EXPECT_EQ(grade.Cell(C::BBA, l), tag(rsm, "BBA"));
    EXPECT_EQ(grade.Cell(C::Fort, l), tag(rsm, "FRT"));
    EXPECT_EQ(grade.Cell(C::Ref, l), tag(rsm, "REF"));
    EXPECT_EQ(grade.Cell(C::Von, l), tag(rsm, "VON"));
    // What the record holds: id, name, title, dice, challenge and scores.
    EXPECT_EQ(grade.Cell(C::IdMon, l), "1");
    // The tracker adds a suffix after the underscore, so only the start of the name is fixed.
    EXPECT_TRUE(grade.Cell(C::Nome, l).startsWith("Ogro_")) << grade.Cell(C::Nome, l).toStdString();
    EXPECT_EQ(grade.Cell(C::NV, l), tag(mon, "TIT") + "(DV:4)(ND: " + tag(mon, "ND") + ")");
    EXPECT_EQ(grade.Cell(C::FOR, l), "11");
    // The six scores are in consecutive columns from strength on, so two further is constitution,
    // 13 in the catalogue.
    EXPECT_EQ(grade.Cell(C::FOR + 2, l), "13");
}

TEST_F(FrmMonstrosTest, RefusedWritesSaySoAndConfirmNothing)
{
    TFrmMonstros &f = AbreOgro();
    // A player's copy: the buttons are hidden, and the server refuses what they would do.
    Sessao().vToken = QString::fromStdString(world->tJog1);
    Sessao().vID_USU = QString::number(world->jog1);
    Sessao().vMestre = false;
    Iniciativas("[Criaturas]\r\nCriaturas=1\r\nMON_1=<ID>1</ID><CRIA>Ogro</CRIA>\r\n");
    f.BtnSalvarClick();
    QStringList ditos = Ditos();
    // Exactly one message, and not the confirmation. The number, the counter and the pane's values
    // below show that the failed save changed nothing on either side.
    ASSERT_EQ(ditos.size(), 1);
    EXPECT_NE(ditos[0], "Criatura adicionada à Lista");
    EXPECT_TRUE(f.Painel()->numeroPreparada.isEmpty());
    EXPECT_EQ(f.Painel()->CmbDV.Texto(), "4") << "the pane keeps its values";
    EXPECT_EQ(Chave(Guardado(), "Criaturas", "Criaturas"), "1");

    f.DeletaMonstro("1");
    ditos = Ditos();
    ASSERT_EQ(ditos.size(), 1);
    EXPECT_NE(ditos[0], "Criatura excluída da Lista de Salvos!");
    EXPECT_FALSE(Chave(Guardado(), "Criaturas", "MON_1").isEmpty());

    world->server.sql("DELETE FROM imagens.token");
    f.EdtToken->setText("https://exemplo.org/orc.png");
    f.BtnTokClick();
    ditos = Ditos();
    ASSERT_EQ(ditos.size(), 1);
    EXPECT_NE(ditos[0], "Imagem alterada para sua campanha");
    // The refused link must not leave a row behind. The table was emptied just above, so the count
    // has to be zero.
    EXPECT_EQ(world->server.scalar("SELECT COUNT(*) FROM imagens.token"), "0");
}

TEST_F(FrmMonstrosTest, PictureAndTokenLinksOfTheCampaign)
{
    auto &db = world->server;
    db.sql("DELETE FROM imagens.token");
    db.sql("DELETE FROM imagens.mon_cmp");
    TFrmMonstros &f = AbreOgro();
    // Turns a table into one text, each row as campaign:creature:template:sex:address, in order of
    // id. One comparison therefore checks the values and that there is no extra row. An empty
    // table gives an empty text.
    auto linhas = [&db](const char *t) {
        return db.scalar(std::string("SELECT group_concat(ID_CMP || ':' || ID_MON || ':' || ID_MOD || ':' || SEXO || ':' || "
                                     "IMAGEM) FROM (SELECT * FROM imagens.") + t + " ORDER BY ID) t");
    };
    const std::string c = world->s(world->cmp);
    // The comma and the apostrophe are deliberate: the address has to reach the table exactly as
    // typed.
    const QString endereco = "https://exemplo.org/orc,chefe's.png";
    f.EdtToken->setText(endereco);
    f.BtnTokClick();
    EXPECT_EQ(Ditos(), QStringList{"Imagem alterada para sua campanha"});
    EXPECT_EQ(linhas("token"), c + ":1:0:M:" + endereco.toStdString());
    EXPECT_EQ(db.scalar("SELECT ID_USU || ':' || ACESSO FROM imagens.token"), world->s(world->mestre) + ":5");
    EXPECT_EQ(linhas("mon_cmp"), "") << "the token button reads the token field";

    // Another sex finds the row by a looser look-up and overwrites it.
    f.RbNmFem->setChecked(true);
    f.EdtToken->setText("https://exemplo.org/orca.png");
    f.BtnTokClick();
    Ditos();
    // Still a single row: the M of the first save became F and the old address is gone, where an
    // insert would have left two rows.
    EXPECT_EQ(linhas("token"), c + ":1:0:F:https://exemplo.org/orca.png");

    f.EdtImg_Cmp->setText("http://exemplo.org/pintura.png");
    f.BtnImgClick();
    EXPECT_EQ(Ditos(), QStringList{"Imagem alterada para sua campanha"});
    EXPECT_EQ(linhas("mon_cmp"), c + ":1:0:F:http://exemplo.org/pintura.png");

    // Refused addresses are said beside the field, and nothing is stored.
    for (const char *ruim : {"file:///etc/passwd", "javascript:alert(1)"}) {
        f.EdtImg_Cmp->setText(ruim);
        f.BtnImgClick();
        EXPECT_TRUE(Ditos().isEmpty()) << ruim;
        EXPECT_FALSE(f.LbLink->isHidden()) << ruim;
        EXPECT_EQ(f.EdtImg_Cmp->text(), ruim) << "the field keeps what was typed";
        EXPECT_EQ(linhas("mon_cmp"), c + ":1:0:F:http://exemplo.org/pintura.png") << ruim;
    }

    // Emptied: back to the original, then nothing left to remove.
    f.EdtImg_Cmp->clear();
    f.BtnImgClick();
    EXPECT_EQ(Ditos(), QStringList{"Retorno a Imagem Original"});
    EXPECT_TRUE(f.LbLink->isHidden());
    // The first click with an empty field removed the campaign's row. This one finds nothing to
    // remove and asks for a link instead of confirming again.
    f.BtnImgClick();
    EXPECT_EQ(Ditos(), QStringList{"Defina um Link para alterar a imagem"});
    EXPECT_EQ(linhas("mon_cmp"), "");
    // Removing the picture must leave the token alone: the two buttons work on different tables.
    EXPECT_FALSE(linhas("token").empty());
}

// The page's picture from the real server: the template's for the campaign, for every
// campaign, the campaign's own picture, the catalogue's; the first three fill the box.
TEST_F(FrmMonstrosTest, ThePagesPictureComesFromTheMostSpecificRow)
{
    auto &db = world->server;
    const std::string c = world->s(world->cmp);
    db.sql("DELETE FROM imagens.mon_cmp");
    db.sql("DELETE FROM imagens.mon_mod");
    db.sql("DELETE FROM imagens.monstro");
    db.sql("INSERT INTO imagens.monstro (ID, IMAGEM) VALUES (1, 'https://exemplo.org/catalogo.png')");
    // The rows were changed directly in the database, so pictures remembered from earlier tests
    // have to be forgotten first.
    Bestiario::LimpaCacheImagens();
    // Asks for the picture of creature 1 with the given template, 0 meaning none. Rows are added
    // below from the least to the most specific, and each new one has to win over those before it.
    const auto imagem = [](qint64 modelo) {
        return Bestiario::ImagemDaPagina(1, modelo, world->cmp, Bestiario::ImagemServidor);
    };
    EXPECT_EQ(imagem(9).endereco, "https://exemplo.org/catalogo.png");
    EXPECT_FALSE(imagem(9).daCampanha);
    db.sql("INSERT INTO imagens.mon_cmp (ID_CMP, TIPO, ID_MON, ID_MOD, ID_CLA, SEXO, IMAGEM) VALUES (" + c +
           ", 'I', 1, 0, 0, '', 'https://exemplo.org/campanha.png')");
    EXPECT_EQ(imagem(9).endereco, "https://exemplo.org/campanha.png");
    db.sql("INSERT INTO imagens.mon_mod (ID_MON, ID_MOD, ID_CMP, IMAGEM) VALUES (1, 9, 0, 'https://exemplo.org/todos.png')");
    EXPECT_EQ(imagem(9).endereco, "https://exemplo.org/todos.png");
    db.sql("INSERT INTO imagens.mon_mod (ID_MON, ID_MOD, ID_CMP, IMAGEM) VALUES (1, 9, " + c +
           ", 'https://exemplo.org/zumbi.png')");
    const Bestiario::TImagemPagina z = imagem(9);
    EXPECT_EQ(z.endereco, "https://exemplo.org/zumbi.png");
    EXPECT_TRUE(z.daCampanha);
    // Without a template, both rows for template 9 are ignored and the campaign's own picture is
    // used again.
    EXPECT_EQ(imagem(0).endereco, "https://exemplo.org/campanha.png") << "without a template";

    // The pane: the campaign's picture in the box and on the page, which may load it.
    TFrmMonstros &f = AbreOgro();
    EXPECT_EQ(f.EdtImg_Cmp->text(), "https://exemplo.org/campanha.png");
    EXPECT_TRUE(f.Painel()->Montador().Pagina().contains("<img src=\"https://exemplo.org/campanha.png\""));
    // The page may ask the web for this one address only.
    EXPECT_EQ(f.WBMonstro->PedidosWeb(), (QList<QUrl>{QUrl("https://exemplo.org/campanha.png")}));
}

TEST_F(FrmMonstrosTest, TheNamePanel)
{
    // Each roll gives its highest face, so the draw is the same in every run. The source is global
    // and is put back at the end of the test.
    Uteis::SetDiceSource([](int faces) { return faces; });
    TFrmMonstros &f = AbreOgro();
    f.BtnExpClick();
    EXPECT_TRUE(f.PNome->isHidden());
    f.BtnNmSort->click();
    EXPECT_FALSE(f.PNome->isHidden());
    EXPECT_TRUE(f.LayNac->isHidden());
    f.CmbNmRac->setCurrentIndex(4);
    emit f.CmbNmRac->activated(4);
    EXPECT_FALSE(f.LayNac->isHidden()) << "nationalities for humans";
    const int jp = f.CmbNmNac->findText("Japonês");
    f.CmbNmNac->setCurrentIndex(jp);
    emit f.CmbNmNac->activated(jp);
    // The name comes from a row of type N and the surname from one of type S, joined by a space.
    // Tanaka's row is marked F and Hiro's M, so the surname is not held to the sex of the name.
    EXPECT_EQ(f.EdtNome->text(), "Hiro Tanaka");
    EXPECT_EQ(f.LbSig->text(), "generoso - arrozal do meio");
    f.BtnCloseNm->click();
    EXPECT_TRUE(f.PNome->isHidden());
    Uteis::SetDiceSource({});
}

// The non-player character tools on the dwarf: the arrow opens the tools bar, the criteria
// panel opens from the pane, takes a class and a skill, refuses a list without a class
// beside its button and in the dialog, and "Criar" stores the character and opens it.
TEST_F(FrmMonstrosTest, TheMasterCreatesANonPlayerCharacterFromTheDwarf)
{
    Uteis::Modulo()->ExecDD(QStringLiteral("UPDATE classe SET TIPO = 'Inicial'"));
    // Connects the tools button by hand, since SetUp left the bestiary's hooks empty. TearDown
    // clears it again.
    VizinhosBestiario().Adds = [] { TCriacaoPDM::De(FrmMonstros).BtnAddsClick(); };
    int abertos = 0;
    TCriacaoPDM::AbrirPersonagem() = [&abertos] { ++abertos; };
    QStringList pedidos;
    // Answers at once that the picture is no good, without using the network, and keeps the
    // address asked for. The character must still be created with that answer.
    TCriacaoPDM::VerificaImagem() = [&pedidos](const QString &url, std::function<void(bool)> pronto) {
        pedidos << url;
        pronto(false);
    };
    TFrmMonstros &f = Abre();
    f.BtnListarClick();
    f.GridCellClick(1, int(Coluna(0).indexOf("3")));
    ASSERT_EQ(f.TCFichas->currentWidget(), f.TabMonstro);
    f.BtnAddsClick();
    TCriacaoPDM &c = TCriacaoPDM::De(&f);
    EXPECT_FALSE(c.Barra->isHidden());
    EXPECT_FALSE(c.BtnPDM->isHidden());
    c.BtnPDMClick();
    EXPECT_FALSE(c.LayNovo->isHidden());
    // Saving is disabled while the criteria panel is open, so a creature cannot be prepared
    // halfway through creating a character. It is enabled again once the character is stored.
    EXPECT_FALSE(f.LaySalvar->isEnabled());

    // The pane's name box is locked under the panel, which has its own: empty, it is
    // refused beside it; what is typed there is the character's name.
    EXPECT_FALSE(f.EdtNome->isEnabled());
    ASSERT_TRUE(c.EdtNomePDM);
    EXPECT_TRUE(c.EdtNomePDM->isEnabled());
    EXPECT_FALSE(c.EdtNomePDM->isHidden());
    f.EdtNome->clear();
    EXPECT_TRUE(c.EdtNomePDM->text().isEmpty());
    c.BtnCriarClick();
    EXPECT_EQ(Campos::Motivo(c.EdtNomePDM), "Digite o nome do personagem.");
    EXPECT_EQ(abertos, 0);
    EXPECT_EQ(Ditos(), QStringList{"Digite o nome do personagem."});
    c.EdtNomePDM->setFocus();
    QTest::keyClicks(c.EdtNomePDM, QStringLiteral("Thorin"));
    // The two name boxes follow each other: typing in the panel fills the pane's box, and the
    // change to the pane's box further down appears in the panel.
    EXPECT_EQ(f.EdtNome->text(), "Thorin");
    EXPECT_TRUE(Campos::Motivo(c.EdtNomePDM).isEmpty());

    // Without a class the writer refuses, beside its button and in the dialog.
    const TListaCriacao semClasse = c.Lista();
    f.EdtNome->setText(QStringLiteral("Thorin, o \"Velho\""));
    EXPECT_EQ(c.EdtNomePDM->text(), f.EdtNome->text());
    c.BtnCriarClick();
    EXPECT_EQ(c.LbErro->text(), "Defina pelo menos uma Classe");
    EXPECT_FALSE(c.LbErro->isHidden());
    EXPECT_EQ(Ditos(), QStringList{"Defina pelo menos uma Classe"});
    EXPECT_EQ(abertos, 0);

    // Adds one criterion the way a user does. The type goes first because CmbAddTpChange fills the
    // lists of names and values for it; searching them earlier would look through the entries of
    // the previous type.
    const auto escolhe = [&c](const char *tipo, const char *nome, const char *valor) {
        c.CmbAddTp->setCurrentText(QString::fromUtf8(tipo));
        c.CmbAddTpChange();
        c.CmbAdd->setCurrentIndex(c.CmbAdd->findText(QString::fromUtf8(nome)));
        c.CmbAddNv->setCurrentIndex(c.CmbAddNv->findText(QString::fromUtf8(valor)));
        c.BtnAddClick();
    };
    escolhe("Classe", "Guerreiro", "2");
    c.CmbAddTp->setCurrentText(QString::fromUtf8("Perícia"));
    c.CmbAddTpChange();
    EXPECT_EQ(c.CmbAddNv->itemText(c.CmbAddNv->count() - 1), "5"); // 3 + two class levels
    escolhe("Perícia", "Ouvir", "4");
    // Type-ahead picks the first name with the typed start.
    c.CmbAddTp->setCurrentText("Classe");
    c.CmbAddTpChange();
    c.EdtAdd->setText("Bár");
    c.BuscaAdd();
    EXPECT_EQ(c.CmbAdd->currentText(), QString::fromUtf8("Bárbaro"));
    // Two criteria were added, the class and the skill. Typing "Bár" only selected a name, and
    // without BtnAddClick it must not join the list.
    ASSERT_EQ(c.Lista().size(), semClasse.size() + 2);
    EXPECT_EQ(c.GridPDJ->rowCount(), c.Lista().size());

    f.EdtImg_Cmp->setText(QStringLiteral("http://127.0.0.1:9/x.png"));
    c.BtnCriarClick();
    EXPECT_EQ(abertos, 1);
    EXPECT_TRUE(c.LayNovo->isHidden());
    EXPECT_TRUE(f.LaySalvar->isEnabled());
    EXPECT_EQ(pedidos, QStringList{"http://127.0.0.1:9/x.png"});
    // Creating the character leaves its id in the session, which is how the stored row is found.
    const std::string id = Sessao().vID_PER.toStdString();
    EXPECT_EQ(world->server.scalar("SELECT NOME || '|' || TP || '|' || ID_CMP FROM campanha.personagem WHERE ID = " + id),
              "Thorin, o \"Velho\"|PDM|" + world->s(world->cmp));
    const std::string ficha = world->server.scalar("SELECT FICHA FROM campanha.personagem WHERE ID = " + id);
    // The sheet is stored as text with fields split by bars. The class and the skill with its 4
    // ranks show that the criteria, and not just the name, reached the server.
    EXPECT_NE(ficha.find("|Guerreiro|"), std::string::npos) << ficha;
    EXPECT_NE(ficha.find("12|Ouvir||4|"), std::string::npos) << ficha;
    EXPECT_EQ(world->server.scalar("SELECT count(*) FROM campanha.itens WHERE ID_PER = " + id), "1");
    TCriacaoPDM::AbrirPersonagem() = nullptr;
    TCriacaoPDM::VerificaImagem() = nullptr;
}

// Pictures of the non-player character criteria panel over the pane at 1366×768, in both
// themes (a tool: TAVRO_CAPTURA names the folder).
TEST_F(FrmMonstrosTest, DISABLED_CapturaPDM)
{
    const QString saida = qEnvironmentVariable("TAVRO_CAPTURA");
    if (saida.isEmpty())
        GTEST_SKIP() << "TAVRO_CAPTURA not set";
    QDir().mkpath(saida);
    delete FrmModulo;
    FrmModulo = nullptr;
    QFile::remove(pasta.filePath("dd.dll"));
    if (CopiaBancoRegras(pasta).isEmpty())
        GTEST_SKIP() << "rules database not built";
    Uteis::RecriaModulo();
    VizinhosBestiario().Adds = [] { TCriacaoPDM::De(FrmMonstros).BtnAddsClick(); };
    for (int tema : {1, 2}) {
        Sessao().vTema = tema;
        TFrmMonstros &f = Abre();
        f.resize(1366, 728);
        f.EdtContendo->setText(QStringLiteral("Humano"));
        f.BtnListarClick();
        f.GridCellClick(1, Linha("Humano"));
        f.BtnExpClick();
        f.BtnAddsClick();
        TCriacaoPDM &c = TCriacaoPDM::De(&f);
        c.BtnPDMClick();
        c.CmbAddTp->setCurrentText(QStringLiteral("Itens Comuns"));
        c.CmbAddTpChange();
        c.CmbAdd->setCurrentIndex(2);
        c.CmbAddNv->setCurrentIndex(3);
        c.BtnAddClick();
        QApplication::processEvents();
        EXPECT_TRUE(f.grab().save(QStringLiteral("%1/bestiario-pdm-tema%2.png").arg(saida).arg(tema)));
        // The panel is closed before the pane and the form, so the next theme starts from a closed
        // one.
        c.BtnCancClick();
        f.BtnColoseClick();
        f.BtnColoseClick();
        MonstrosUi::Destruir();
    }
}

// The organisation box: filled from the creature's ORG when the tools open, a choice names
// the creature after it with " de", the blank entry empties the name.
TEST_F(FrmMonstrosTest, TheOrganisationBoxNamesTheGroup)
{
    Uteis::Modulo()->ExecDD(QString::fromUtf8("UPDATE monstro SET ORG = 'Solitário (1);; Clã (2-4)' WHERE ID = 3"));
    VizinhosBestiario().Adds = [] { TCriacaoPDM::De(FrmMonstros).BtnAddsClick(); };
    TFrmMonstros &f = Abre();
    f.BtnListarClick();
    f.GridCellClick(1, int(Coluna(0).indexOf("3")));
    ASSERT_EQ(f.TCFichas->currentWidget(), f.TabMonstro);
    f.BtnAddsClick();
    TCriacaoPDM &c = TCriacaoPDM::De(&f);
    ASSERT_FALSE(c.LayOrg->isHidden());
    QStringList itens;
    for (int i = 0; i < c.CmbOrg->count(); ++i)
        itens << c.CmbOrg->itemText(i);
    // The number in brackets is dropped from each entry, and the double semicolon adds no empty
    // one. The only blank is the first, which means no organisation.
    EXPECT_EQ(itens, (QStringList{"", "Solitário", "Clã"}));
    c.CmbOrg->setCurrentIndex(2);
    c.CmbOrgChange(2);
    EXPECT_EQ(f.Painel()->CmbOrg.Texto(), QString::fromUtf8("Clã"));
    // The name ends in "de" so that the user can go on with what the group belongs to.
    EXPECT_EQ(f.EdtNome->text(), QString::fromUtf8("Clã de"));
    c.CmbOrg->setCurrentIndex(0);
    c.CmbOrgChange(0);
    EXPECT_EQ(f.EdtNome->text(), "");
    // The arrow again closes the tools of a creature that takes class levels.
    f.BtnAddsClick();
    EXPECT_TRUE(c.Barra->isHidden());
    EXPECT_TRUE(c.LayOrg->isHidden());
}

// A creature another user shared, prepared in the bestiary and selected in the tracker
// through the editor's real wiring: each copies it into the local rules database under its
// own id, rows and class included.
TEST_F(FrmMonstrosTest, PreparingASharedCreatureCopiesItLocally)
{
    // NovoMonstroUi::Ligar also fills the tracker's selection sources, which TearDown does not
    // reset.
    const TFontesSelecao fontesAntes = FontesSelecao();
    NovoMonstroUi::Ligar();
    ASSERT_TRUE(VizinhosBestiario().Baixar);
    world->server.sql("INSERT INTO comum.monstro (ID, MONSTRO, TIPO, TAMANHO, DV, QTD_DV, FORCA, DESTREZA, CONSTITUICAO, "
                      "INTELIGENCIA, SABEDORIA, CARISMA, ID_CLA, NIV_CLA, ID_FON, PAGINA, DATA_AT) VALUES (10001, "
                      "'Ogro da Serra', 'Gigante', 'Grande', 'd8', 5, 23, 8, 15, 6, 10, 7, 2, 3, 99, '" +
                      world->s(world->jog1) + "', '2026/01/01 10:00:00')");
    world->server.sql("INSERT INTO comum.monstro_tal (ID, ID_MON, ID_TAL, TIPO) VALUES (1000001, 10001, 1, 'Bônus')");
    TFrmMonstros &f = Abre();
    f.BtnNuvemClick();
    f.GridCellClick(1, 0);
    ASSERT_EQ(EstadoCriatura().registro.value("MONSTRO"), "Ogro da Serra");
    // The shared creature exists only on the server until now. Preparing it must first copy it
    // locally, because the tracker will look it up by id in the rules database.
    f.BtnSalvarClick();
    EXPECT_EQ(Ditos(), QStringList{"Criatura adicionada à Lista"});
    // The join returns a row only if both the creature and its feat were copied with the ids they
    // have on the server.
    Sql::Comando q = Regras::Banco().Prepara(
        QStringLiteral("SELECT m.MONSTRO, m.ID_CLA, m.NIV_CLA, t.ID FROM monstro m JOIN monstro_tal t ON t.ID_MON = m.ID "
                       "WHERE m.ID = 10001"));
    ASSERT_TRUE(q.step());
    EXPECT_EQ(q.texto(0), "Ogro da Serra");
    EXPECT_EQ(q.texto(1) + "/" + q.texto(2) + "/" + q.texto(3), "2/3/1000001");
    // Selecting it in the tracker, on a program that has no copy yet, copies it too.
    for (const char *t : {"DELETE FROM monstro WHERE ID = 10001", "DELETE FROM monstro_tal WHERE ID_MON = 10001"})
        Regras::Banco().Prepara(QString::fromLatin1(t)).run();
    ASSERT_TRUE(FontesSelecao().Baixar);
    const auto separarAntes = FontesSelecao().SepararBenMon;
    // Replaced by a function that does nothing, so that only the download and the loaded record
    // are tested here.
    FontesSelecao().SepararBenMon = [](const TFontesCriatura &) {};
    namespace C = ColunaGrade;
    TGradeIniciativa grade;
    // A row needs a text for each column of the grid. Only those that identify the creature and
    // its hit points are filled in.
    QStringList l(C::Total);
    l[C::Nome] = QStringLiteral("Ogro da Serra");
    l[C::PV] = QStringLiteral("30/30");
    l[C::TP] = QStringLiteral("CRI");
    l[C::ID] = QStringLiteral("1");
    l[C::IdMon] = QStringLiteral("10001");
    Selecionado::Reinicia();
    Selecionado::Preenche(grade, grade.Acrescenta(l));
    EXPECT_EQ(Uteis::GetTag(CombatenteAtual().registroMonstro, QStringLiteral("MONSTRO")), "Ogro da Serra");
    Sql::Comando copia = Regras::Banco().Prepara(QStringLiteral("SELECT count(*) FROM monstro_tal WHERE ID = 1000001"));
    ASSERT_TRUE(copia.step());
    // Exactly one feat row: the second copy neither left it out nor repeated it.
    EXPECT_EQ(copia.texto(0), "1");
    Selecionado::Reinicia();
    FontesSelecao().SepararBenMon = separarAntes;
    FontesSelecao() = fontesAntes;
    EditorCriatura::VizinhosEditorCriatura() = {};
}
