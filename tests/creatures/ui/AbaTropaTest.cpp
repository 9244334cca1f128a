// The bestiary's troop tab offscreen against a real tavro-server: opening it on a creature
// with a class, rolling the members with a scripted die, keeping the troop in the combat
// document (only its keys, beside what another copy saved), reopening it from the list,
// deleting it through the question, and the refusals a player's copy and a failed write get.
#include "World.h"
#include "../../campaign/ui/FormServidor.h"
#include "CopiaBancoRegras.h"

#include "AbaTropa.h"
#include "BancoMemoria.h"
#include "Campos.h"
#include "Combate.h"
#include "CriacaoPDM.h"
#include "Dice.h"
#include "DocumentStore.h"
#include "Elenco.h"
#include "EstadoCriatura.h"
#include "FrmMonstros.h"
#include "GradeIniciativa.h"
#include "GuardaTropa.h"
#include "IniStore.h"
#include "JogoServidor.h"
#include "PainelBestiario.h"
#include "Sessao.h"
#include "Stores.h"
#include "Tags.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <stdexcept>

using namespace test;

namespace {

// A dwarf that advances by class, the fighter with two class skills of the priority list,
// and a few names.
const char *const kCatalogoAbaTropa = R"(
insert into tipo (ID, NOME, DV, BBA, FORT, REF, VON, ARM_LEV) values (2,'Humanoide','d8',15,0,12,0,'SIM');
insert into monstro (ID, MONSTRO, BUSCA, TIPO, TAMANHO, DV, QTD_DV, PROG1_A, PROG2_A, PROG_CLAS, FORCA, DESTREZA,
                     CONSTITUICAO, INTELIGENCIA, SABEDORIA, CARISMA, FOR_MOD, DES_MOD, CON_MOD, INT_MOD, SAB_MOD,
                     CAR_MOD, TENDENCIA1, TENDENCIA2, ESPACO, ALCANCE, DESL_TERRA, ND, ID_FON)
  values (3,'Anão','anao','Humanoide','Médio','d8',1,NULL,NULL,'1', 0,0,2,0,0,-2, '','','','','','', 'Leal','Bom',1.5,1.5,'6',0.5,1);
insert into raca (ID, RACA, ID_MON, ID_CLAFAV1) values (1, 'Anão', 3, 7);
insert into classe (ID, CLASSE, DV, BBA, FORT, REFL, VONT, ATRIBUTOS, PRC_NIV) values
  (7,'Guerreiro','d10',20,'12','0','0','213456',2);
insert into pericias (ID, PERICIA, ATRIBUTO, SEM_GRAD) values
  (29, 'Esconder-se', 'DESTREZA', 'Sim'), (34, 'Intimidação', 'CARISMA', 'Sim'), (40, 'Ouvir', 'SABEDORIA', 'Sim');
insert into classe_prc (ID, ID_CLA, ID_PRC, DE_CLASSE) values (1, 7, 29, 1), (2, 7, 34, 1);
insert into nomes (ID, NOME, TP, RACIAL, NACIONALIDADE, SEXO, SIGNIFICADO) values
  (1, 'Thorin', 'N', 'Anão', '', 'M', 'ousado'), (2, 'Balin', 'N', 'Anão', '', 'M', 'forte'),
  (3, 'Escudo-de-Ferro', 'S', 'Anão', '', 'M', '');
)";

// Exercises the troop tab through the real form, with the campaign's document on the test server
// and a small rules database in a temporary folder. SetUp writes that database, connects the
// stores, resets the session and the form hooks, and fixes the dice. A test then opens the dwarf,
// presses the tab's buttons and checks two places: the widgets, and the document read straight
// from the server with Guardado and Chave. Messages pile up in one dialog, so Ditos has to be
// called after an action that speaks, before the next one is judged.
class AbaTropaTest : public WorldSuite<AbaTropaTest> {
public:
    static inline const std::string kSettings;

protected:
    QTemporaryDir pasta;
    // The message box that the program speaks through. SetUp obtains it and TearDown hands it back
    // to be undone.
    TMensagem *dialogo = nullptr;

    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        MestreNoServidor(pasta, *world);
        QFile schema(QStringLiteral(TAVRO_SOURCE_DIR "/data/schema.sql"));
        ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
        {
            // The block ends the life of this database object before RecriaModulo opens the rules,
            // so the file is completely written and no longer held.
            BancoMemoria b(pasta.filePath(QStringLiteral("dd.dll")));
            ASSERT_TRUE(b.ExecDD(QString::fromUtf8(schema.readAll())));
            ASSERT_TRUE(b.ExecDD(QString::fromUtf8(kCatalogoAbaTropa)));
        }
        Uteis::RecriaModulo();
        Uteis::CreateStores();
        Uteis::Store(Uteis::Doc::Ini).limpa();
        // Directs document reads and writes to the server. A test that installs a store of its own
        // has to call this again afterwards.
        DocumentosNoServidor();
        dialogo = NovoDialogo();
        Sessao().vID_CMP = QString::number(world->cmp);
        Sessao().vMestre = true;
        // The calling form matters: opened from "FrmDescricao" the bestiary hides the troop tools
        // even from the master.
        Sessao().CallingFormName = QStringLiteral("FrmINI");
        // The hooks are global, so they are emptied before this test's own is set.
        VizinhosBestiario() = TVizinhosBestiario{};
        VizinhosBestiario().Adds = [] { TCriacaoPDM::De(FrmMonstros).BtnAddsClick(); };
        TropaUi::Ligar();
        // The server is shared by the tests of the suite. Clearing the document means that no
        // troop survives from an earlier test and numbering starts again at 1.
        world->server.sql("UPDATE campanha.campanha SET INICIATIVAS = NULL");
        // Every roll answers its smallest face.
        Uteis::SetDiceSource([](int) { return 1; });
    }
    void TearDown() override
    {
        // The real dice come back first. The form is destroyed while its hooks and the dialog
        // still exist, and those are cleared afterwards.
        Uteis::SetDiceSource({});
        MonstrosUi::Destruir();
        VizinhosBestiario() = TVizinhosBestiario{};
        Sessao().Crinado = false;
        Sessao().vMontando = false;
        DesfazFormServidor(dialogo);
    }
    // Puts a starting document in this campaign's row. The text goes into the statement between
    // single quotes as it stands, so it must not contain one.
    void Iniciativas(const std::string &texto)
    {
        world->server.sql("UPDATE campanha.campanha SET INICIATIVAS = '" + texto + "' WHERE ID = " + world->s(world->cmp));
    }
    // Reads the column itself, past any copy the program keeps in memory, so it shows what was
    // really stored.
    static std::string Guardado()
    {
        return world->server.scalar("SELECT INICIATIVAS FROM campanha.campanha WHERE ID = " + world->s(world->cmp));
    }
    // Parses the document in a store of its own and reads one key with "L"; the tests write with
    // "G". A key that does not exist comes back empty, which is how the tests check that a section
    // is gone.
    static QString Chave(const std::string &doc, const QString &secao, const QString &chave)
    {
        IniStore s;
        s.carrega("campanha", "INICIATIVAS", 1, QString::fromStdString(doc));
        return Uteis::MemIniOp(s, "L", secao, chave);
    }
    // Collects the text of each waiting message and dismisses it by double click, until the box
    // hides or shows question number `ate`. The default of -1 sets no such stop. The limit of 20
    // keeps a box that will not close from hanging the test.
    QStringList Ditos(int ate = -1)
    {
        QStringList r;
        for (int i = 0; i < 20 && !dialogo->isHidden() && dialogo->vNumPergunta != ate; ++i) {
            r << dialogo->LbPergunta->text();
            dialogo->PPerguntaDblClick();
        }
        return r;
    }
    // A cell without an item counts as empty text, so the result has one entry per row and
    // positions still match.
    static QStringList Coluna(QTableWidget *g, int c)
    {
        QStringList r;
        for (int i = 0; i < g->rowCount(); ++i)
            r << (g->item(i, c) ? g->item(i, c)->text() : QString());
        return r;
    }
    // The bestiary on the catalogue's dwarf, its pane open; with a fighter of level `nivel`.
    static TFrmMonstros &AbreAnao(int nivel)
    {
        MonstrosUi::Abrir();
        TFrmMonstros &f = *FrmMonstros;
        f.BtnListarClick();
        // Row 0 is the dwarf, the one creature in the small catalogue.
        f.GridCellClick(1, 0);
        // EXPECT and not ASSERT: GoogleTest's ASSERT macros return without a value, which a
        // function returning a reference cannot do.
        EXPECT_EQ(f.TCFichas->currentWidget(), f.TabMonstro);
        if (nivel > 0) {
            const int i = f.CmbCLA->findText("Guerreiro");
            EXPECT_GE(i, 0);
            f.CmbCLA->setCurrentIndex(i);
            // Qt emits activated for a user's choice, not for setCurrentIndex, so the signal is
            // sent by hand to run the form's handler. The class comes before the level.
            emit f.CmbCLA->activated(i);
            const int n = f.CmbNV->findText(QString::number(nivel));
            f.CmbNV->setCurrentIndex(n);
            emit f.CmbNV->activated(n);
        }
        f.BtnAddsClick();
        return f;
    }
};

}

TEST_F(AbaTropaTest, TheMasterRollsKeepsReopensAndDeletesATroop)
{
    // The document starts with troop 1 and round 2, so saving has something to keep and a number
    // to continue from.
    Iniciativas("[Iniciativas]\r\nRodada=2\r\n[Tropas]\r\nTropas=1\r\n[Tropa_1]\r\nMonstro=<ID>3</ID><CRIA>Anão</CRIA>\r\n"
                "Tropa=<NOME>Velha Guarda</NOME><QTD>1</QTD>\r\n");
    TFrmMonstros &f = AbreAnao(0);
    TCriacaoPDM &c = TCriacaoPDM::De(&f);
    // The choices are shown just to check that the button is there, then hidden again, so that
    // their being visible later can only come from the refusal.
    f.MostraEscolhas(true);
    ASSERT_TRUE(c.BtnTropa->isVisibleTo(&f));
    f.MostraEscolhas(false);

    // Without a class: said, and the pane's choices open on the class box.
    c.BtnTropa->click();
    EXPECT_EQ(Ditos(), QStringList{"Defina uma Classe pra a Tropa!"});
    EXPECT_EQ(f.TCFichas->currentWidget(), f.TabMonstro);
    EXPECT_TRUE(f.LayCmbs->isVisible());

    const int i = f.CmbCLA->findText("Guerreiro");
    ASSERT_GE(i, 0);
    f.CmbCLA->setCurrentIndex(i);
    emit f.CmbCLA->activated(i);
    c.BtnTropa->click();
    // With a class chosen, the same button now opens the tab.
    TAbaTropa &t = TAbaTropa::De(&f);
    ASSERT_EQ(f.TCFichas->currentWidget(), t.TabTropa);
    EXPECT_EQ(f.LbTopo->text(), "Grupo/Tropa de PDMs");
    // Every control at its initial value.
    QStringList iniciais{t.CmbNvMin->currentText(), t.CmbNvMax->currentText(), t.EdtQTD->text(), t.EdtNmTRP->text()};
    // Six pairs of limits, in the order Strength, Dexterity, Constitution, Intelligence, Wisdom,
    // Charisma.
    for (int a = 0; a < 6; ++a)
        iniciais << t.EdtMin[a]->text() + "-" + t.EdtMax[a]->text();
    EXPECT_EQ(iniciais, (QStringList{"1", "3", "10", "", "10-18", "10-18", "10-18", "8-12", "8-14", "7-11"}));
    EXPECT_EQ(t.CmbNvMax->count(), 20);
    EXPECT_EQ(t.GridTRP->columnCount(), 17);

    // Three members, every die at its smallest face.
    t.EdtQTD->setText("3");
    // With each die at 1 every value falls on its lower limit: level 1 from the range 1 to 3, and
    // scores of 10, 10, 10, 8, 8 and 7.
    t.BtnSortTRPClick();
    ASSERT_EQ(t.GridTRP->rowCount(), 3);
    QStringList titulos;
    for (int col = 0; col < 15; ++col)
        titulos << t.GridTRP->horizontalHeaderItem(col)->text();
    EXPECT_EQ(titulos, (QStringList{"Nome", "NV", "PV", "CA", "INI", "FOR", "DES", "CON", "INT", "SAB", "CAR", "FRT",
                                    "REF", "VON", "Perícias"}));
    // The grid has 17 columns, and the checks cover both sides of the edge: Charisma is the last
    // one checked as shown, the Fortitude column after it is hidden. Hidden columns still hold
    // values, which are read below.
    EXPECT_FALSE(t.GridTRP->isColumnHidden(10));
    EXPECT_TRUE(t.GridTRP->isColumnHidden(11));
    EXPECT_TRUE(t.GridTRP->isColumnHidden(16));
    EXPECT_EQ(t.GridTRP->columnWidth(0), 200);
    EXPECT_EQ(t.GridTRP->columnWidth(1), 35);
    // The smallest roll picks the first of the two given names and the one surname, so the three
    // members share a name.
    EXPECT_EQ(Coluna(t.GridTRP, 0), (QStringList{"Thorin Escudo-de-Ferro", "Thorin Escudo-de-Ferro", "Thorin Escudo-de-Ferro"}));
    EXPECT_EQ(Coluna(t.GridTRP, 1), (QStringList{"1", "1", "1"}));
    // A fighter's d10 and Constitution 10; Strength 10, Wisdom 8, Charisma 7.
    EXPECT_EQ(Coluna(t.GridTRP, 2), (QStringList{"10", "10", "10"}));
    // The good save gives 2 at level 1 and Constitution 10 adds nothing. For Will the poor save
    // gives 0 and Wisdom 8 takes 1 away, hence -1.
    EXPECT_EQ(t.GridTRP->item(0, 11)->text(), "2") << "good Fortitude at level 1";
    EXPECT_EQ(t.GridTRP->item(0, 13)->text(), "-1") << "poor Will and Wisdom 8";
    // 8 points for Esconder-se (4) and Intimidação (4), the two class skills of the list.
    EXPECT_EQ(t.GridTRP->item(0, 14)->text(), "<PRC>]29:4]34:2]40:-1]</PRC>");

    // A blank name stops here and writes nothing.
    t.BtnSalvaTRPClick();
    EXPECT_EQ(Ditos(), QStringList{"Defina o nome da Tropa!"});
    // The stored list still names just the troop from the start of the test.
    EXPECT_EQ(Chave(Guardado(), "Tropas", "Tropas"), "1");

    // Meanwhile another copy of the master's program changed the round and kept troop 2.
    {
        // A separate store plays the other copy: it loads the document, changes it and writes it
        // back while the tab stays open and knows nothing of it.
        IniStore outra;
        ASSERT_TRUE(Uteis::LerINI(outra));
        Uteis::MemIniOp(outra, "G", "Iniciativas", "Rodada", "5");
        Uteis::MemIniOp(outra, "G", "Tropas", "Tropas", "1,2");
        Uteis::MemIniOp(outra, "G", "Tropa_2", "Tropa", "<NOME>Batedores</NOME>");
        ASSERT_TRUE(Uteis::GravaINI(outra));
    }
    t.EdtNmTRP->setText("Guarda da Ponte");
    t.BtnSalvaTRPClick();
    // The same save goes through once a name is there, and exactly one message is shown.
    EXPECT_EQ(Ditos(), QStringList{"Criatura Adicionada a Lista"});
    std::string doc = Guardado();
    // The round is 5, as the other copy left it, and not the 2 this form was opened with. Saving
    // must touch the troop's own keys and leave the rest alone.
    EXPECT_EQ(Chave(doc, "Iniciativas", "Rodada"), "5") << doc;
    // The new number follows the list as stored at the time of saving. Counting from the list at
    // the start of the test would have given 2 and overwritten "Batedores".
    EXPECT_EQ(Chave(doc, "Tropas", "Tropas"), "1,2,3");
    EXPECT_EQ(Uteis::GetTag(Chave(doc, "Tropa_2", "Tropa"), "NOME"), "Batedores");
    EXPECT_EQ(Chave(doc, "Criaturas", "Criaturas"), "1");
    const QString registro = Chave(doc, "Tropa_3", "Tropa");
    EXPECT_EQ(Uteis::GetTag(registro, "NOME"), "Guarda da Ponte");
    EXPECT_EQ(Uteis::GetTag(registro, "QTD"), "3");
    // The limits are saved with the troop: 14 is the upper limit of the fifth pair, Wisdom 8 to
    // 14.
    EXPECT_EQ(Uteis::GetTag(registro, "SMX"), "14");
    EXPECT_FALSE(Uteis::GetTag(registro, "ATQ").isEmpty()) << registro.toStdString();
    const QString monstro = Chave(doc, "Tropa_3", "Monstro");
    EXPECT_EQ(Uteis::GetTag(monstro, "ID"), "3");
    EXPECT_EQ(Uteis::GetTag(monstro, "CRIA"), "Anão");
    EXPECT_EQ(Uteis::GetTag(monstro, "CLA"), "Guerreiro");
    // Both alignment columns of the creature, joined with a slash.
    EXPECT_EQ(Uteis::GetTag(monstro, "TEN"), "Leal/Bom");
    // Members are numbered from 1, so three rows fill TRP_1 to TRP_3 and TRP_4 must not exist.
    EXPECT_EQ(Uteis::GetTag(Chave(doc, "Tropa_3", "TRP_1"), "PV"), "10");
    EXPECT_FALSE(Uteis::GetTag(Chave(doc, "Tropa_3", "TRP_3"), "BBA").isEmpty());
    EXPECT_TRUE(Chave(doc, "Tropa_3", "TRP_4").isEmpty());
    // The pane remembers which section the troop went to. The second save below depends on this to
    // write over Tropa_3 instead of making a fourth troop.
    EXPECT_EQ(f.Painel()->secaoTropa, "Tropa_3");

    // A cell the master typed is kept; saved again, the troop keeps its number and the
    // counter does not grow.
    t.GridTRP->item(1, 2)->setText("17");
    t.BtnSalvaTRPClick();
    EXPECT_EQ(Ditos(), QStringList{"Criatura Adicionada a Lista"});
    doc = Guardado();
    EXPECT_EQ(Chave(doc, "Tropas", "Tropas"), "1,2,3");
    EXPECT_EQ(Chave(doc, "Criaturas", "Criaturas"), "1");
    // Grid row 1 is member TRP_2, because rows count from 0 and sections from 1.
    EXPECT_EQ(Uteis::GetTag(Chave(doc, "Tropa_3", "TRP_2"), "PV"), "17");

    // Reopened from the campaign's list: the boxes and the members as saved.
    f.BtnColoseClick();
    // The first close leaves the troop tab for the creature, and the second leaves the creature,
    // after which the saved list can be shown.
    EXPECT_EQ(f.TCFichas->currentWidget(), f.TabMonstro);
    f.BtnColoseClick();
    f.BtnSalvosClick();
    // The name and the rows are wiped by hand, so what appears after reopening must come from the
    // document and not from widgets left as they were.
    t.EdtNmTRP->clear();
    t.GridTRP->setRowCount(0);
    QStringList titulosLista;
    for (const Bestiario::TLinhaLista &l : f.Linhas())
        titulosLista << l.titulo;
    // The row is looked up by title, since the list also holds other entries. A missing title
    // gives -1 and stops the test before the click.
    const int linha = int(titulosLista.indexOf("Guarda da Ponte"));
    ASSERT_GE(linha, 0) << titulosLista.join(" | ").toStdString();
    f.GridCellClick(1, linha);
    ASSERT_EQ(f.TCFichas->currentWidget(), t.TabTropa);
    EXPECT_EQ(t.EdtNmTRP->text(), "Guarda da Ponte");
    EXPECT_EQ(t.EdtQTD->text(), "3");
    EXPECT_EQ(t.EdtMax[4]->text(), "14");
    EXPECT_EQ(Coluna(t.GridTRP, 2), (QStringList{"10", "17", "10"}));
    // The skills survive the trip. Skill 29 is 4 ranks with Dexterity 10, so 4; skill 34 is 4
    // ranks with Charisma 7, so 4 - 2 = 2; skill 40 has no ranks and Wisdom 8, so -1.
    EXPECT_EQ(t.GridTRP->item(0, 14)->text(), "<PRC>]29:4]34:2]40:-1]</PRC>");
    EXPECT_FALSE(f.BtnSalvar->isEnabled());
    EXPECT_EQ(f.CmbCLA->currentText(), "Guerreiro");

    // Deleting asks; "Não" keeps the troop, "Sim" takes it off the list.
    t.BtnDelTRPClick();
    // The question is identified by its number as well as its text. Nothing may be deleted until
    // it is answered.
    EXPECT_EQ(dialogo->vNumPergunta, 164);
    EXPECT_EQ(dialogo->LbPergunta->text(), "Confirma, Excluir a Tropa!");
    // Btn03 is the "Não" of this question and Btn01 the "Sim".
    dialogo->Btn03Click();
    EXPECT_EQ(Chave(Guardado(), "Tropas", "Tropas"), "1,2,3");
    t.BtnDelTRPClick();
    dialogo->Btn01Click();
    EXPECT_EQ(Ditos(), QStringList{"Tropa excluída da Lista de Salvos"});
    doc = Guardado();
    // Number 3 leaves the list and its section goes with it, while troops 1 and 2 and the round
    // are untouched.
    EXPECT_EQ(Chave(doc, "Tropas", "Tropas"), "1,2");
    EXPECT_TRUE(Chave(doc, "Tropa_3", "Tropa").isEmpty());
    EXPECT_EQ(Chave(doc, "Iniciativas", "Rodada"), "5");
    // The pane must also forget the section, which no longer exists.
    EXPECT_TRUE(f.Painel()->secaoTropa.isEmpty());
    EXPECT_EQ(f.TCFichas->currentWidget(), f.TabFicha);
    EXPECT_EQ(f.LbTopo->text(), "Criaturas e PDMs");
    titulosLista.clear();
    for (const Bestiario::TLinhaLista &l : f.Linhas())
        titulosLista << l.titulo;
    EXPECT_FALSE(titulosLista.contains("Guarda da Ponte"));
}

TEST_F(AbaTropaTest, APlayersCopyAndAFailedWriteConfirmNothing)
{
    // Troop 1 is there to be the victim of the failed deletion further down.
    Iniciativas("[Tropas]\r\nTropas=1\r\n[Tropa_1]\r\nMonstro=<ID>3</ID><CRIA>Anão</CRIA>\r\n"
                "Tropa=<NOME>Velha Guarda</NOME><QTD>1</QTD>\r\n");
    TFrmMonstros &f = AbreAnao(1);
    TAbaTropa &t = TAbaTropa::De(&f);
    t.BtnTropaClick();
    ASSERT_EQ(f.TCFichas->currentWidget(), t.TabTropa);
    // Two members are rolled and a name is typed while everything works, so the later refusals
    // cannot be blamed on an incomplete form.
    t.EdtQTD->setText("2");
    t.BtnSortTRPClick();
    t.EdtNmTRP->setText("Patrulha");

    // A count out of range says why beside its box and rolls nothing.
    t.EdtQTD->setText("0");
    // setText does not emit editingFinished, so the signal is sent by hand to run the check on the
    // box.
    emit t.EdtQTD->editingFinished();
    EXPECT_FALSE(Campos::Motivo(t.EdtQTD).isEmpty());
    t.BtnSortTRPClick();
    // The message repeats the reason attached to the box. The two rows are those of the earlier
    // valid roll, which a refused roll must not clear.
    EXPECT_EQ(Ditos(), QStringList{Campos::Motivo(t.EdtQTD)});
    EXPECT_EQ(t.GridTRP->rowCount(), 2);
    t.EdtQTD->setText("2");
    emit t.EdtQTD->editingFinished();
    EXPECT_TRUE(Campos::Motivo(t.EdtQTD).isEmpty());

    // A write the server does not take: the error, no confirmation, the tab as it was.
    Uteis::SetDocumentStore(std::make_shared<FacadeDocumentStore>(
        [](const QString &b, const QString &tb, const QString &c, const QString &wh, const QString &l) {
            // Reads go to the server as usual.
            return Uteis::SelectRows(b, tb, c, wh, l);
        },
        [](const QString &m, const QJsonArray &p) -> QJsonValue {
            // Just the call that changes a document fails; other calls are passed on. The save
            // therefore gets as far as the write before it meets the error.
            if (m == QLatin1String("AlterarDocumento"))
                throw std::runtime_error("o servidor recusou");
            return Uteis::ServerCall(m, p);
        }));
    t.BtnSalvaTRPClick();
    QStringList ditos = Ditos();
    // One message and no more: the error must not be followed by a confirmation.
    ASSERT_EQ(ditos.size(), 1);
    EXPECT_TRUE(ditos[0].startsWith("A tropa não foi gravada.")) << ditos[0].toStdString();
    EXPECT_EQ(t.EdtNmTRP->text(), "Patrulha");
    EXPECT_EQ(t.GridTRP->rowCount(), 2);
    // No section is remembered, since nothing was stored. Otherwise a later save would treat the
    // troop as one already kept.
    EXPECT_TRUE(f.Painel()->secaoTropa.isEmpty());
    EXPECT_EQ(Chave(Guardado(), "Tropas", "Tropas"), "1");
    // Called directly, without going through the question, to meet the same failing write. The
    // troop must still be in the document afterwards.
    t.DeletaTropa("Tropa_1");
    ditos = Ditos();
    ASSERT_EQ(ditos.size(), 1);
    EXPECT_NE(ditos[0], "Tropa excluída da Lista de Salvos");
    EXPECT_FALSE(Chave(Guardado(), "Tropa_1", "Tropa").isEmpty());
    // Puts the working store back, so the refusals below have causes of their own.
    DocumentosNoServidor();

    // Members never rolled are not kept.
    t.EdtQTD->setText("5");
    // The box says 5 but two members were rolled. Saving compares the two and asks for a new roll
    // instead of storing a troop with missing members.
    t.BtnSalvaTRPClick();
    EXPECT_EQ(Ditos(), QStringList{"Sorteie os membros da Tropa antes de salvá-la!"});

    // A player's copy: the tools are hidden, the tab will not open, the server refuses.
    t.EdtQTD->setText("2");
    // The count matches the rows again, so what remains is the user: the token is the player's,
    // and the server turns the write down.
    Sessao().vToken = QString::fromStdString(world->tJog1);
    Sessao().vID_USU = QString::number(world->jog1);
    Sessao().vMestre = false;
    t.BtnSalvaTRPClick();
    ditos = Ditos();
    ASSERT_EQ(ditos.size(), 1);
    EXPECT_NE(ditos[0], "Criatura Adicionada a Lista");
    EXPECT_EQ(Chave(Guardado(), "Tropas", "Tropas"), "1");
    // The form is built again under the player's session, because the earlier one was opened as
    // the master.
    MonstrosUi::Destruir();
    MonstrosUi::Abrir();
    EXPECT_FALSE(FrmMonstros->LayAdds->isVisibleTo(FrmMonstros));
    FrmMonstros->BtnListarClick();
    FrmMonstros->GridCellClick(1, 0);
    // The button is hidden, so the opening is called directly: the tab has its own check and does
    // not rely on the tools being out of sight.
    TAbaTropa::De(FrmMonstros).Abre(QStringLiteral("Tropa_1"));
    EXPECT_EQ(Ditos(), QStringList{"Só o mestre da campanha monta tropas."});
    EXPECT_NE(FrmMonstros->TCFichas->currentWidget(), TAbaTropa::De(FrmMonstros).TabTropa);
    // From the rules browser not even the master gets them.
    Sessao().vMestre = true;
    Sessao().CallingFormName = QStringLiteral("FrmDescricao");
    MonstrosUi::Destruir();
    MonstrosUi::Abrir();
    EXPECT_FALSE(FrmMonstros->LayAdds->isVisibleTo(FrmMonstros));
}

// A creature shared by a user is copied into the local rules database before the tab
// opens; one that cannot be copied keeps the tab closed.
TEST_F(AbaTropaTest, ASharedCreatureIsCopiedFirst)
{
    // Leaves one shared creature on the server, so row 0 of the cloud list is known to be the one
    // inserted next.
    world->server.sql("DELETE FROM comum.monstro");
    world->server.sql("INSERT INTO comum.monstro (ID, MONSTRO, TIPO, TAMANHO, DV, QTD_DV, PROG_CLAS, FORCA, DESTREZA, "
                      "CONSTITUICAO, INTELIGENCIA, SABEDORIA, CARISMA, ID_CLA, NIV_CLA, ID_FON, PAGINA, DATA_AT) VALUES "
                      "(10001, 'Anão da Serra', 'Humanoide', 'Médio', 'd8', 1, '1', 0, 0, 2, 0, 0, -2, 7, 1, 99, '" +
                      world->s(world->jog1) + "', '2026/01/01 10:00:00')");
    QList<qint64> baixados;
    bool aceita = false;
    // Replaces the copying step: it notes the id asked for and answers with the value of aceita at
    // that moment, so the test can change the answer between two clicks.
    VizinhosBestiario().Baixar = [&](qint64 id) {
        baixados << id;
        return aceita;
    };
    MonstrosUi::Abrir();
    TFrmMonstros &f = *FrmMonstros;
    f.BtnNuvemClick();
    ASSERT_EQ(f.Grid->rowCount(), 1);
    f.GridCellClick(1, 0);
    // The creature open in the shared state must be the shared one, since its id is what the copy
    // is asked for.
    ASSERT_EQ(EstadoCriatura().registro.value("ID"), "10001");
    const int i = f.CmbCLA->findText("Guerreiro");
    ASSERT_GE(i, 0);
    f.CmbCLA->setCurrentIndex(i);
    emit f.CmbCLA->activated(i);
    TAbaTropa &t = TAbaTropa::De(&f);
    t.BtnTropaClick();
    // The copy was asked for once and refused: one message, and the form stays on the creature.
    EXPECT_EQ(baixados, QList<qint64>{10001});
    ASSERT_EQ(Ditos().size(), 1);
    EXPECT_EQ(f.TCFichas->currentWidget(), f.TabMonstro);
    aceita = true;
    t.BtnTropaClick();
    // The second click asks again. The refusal was not remembered, and once the copy is accepted
    // the tab opens.
    EXPECT_EQ(baixados, (QList<qint64>{10001, 10001}));
    EXPECT_EQ(f.TCFichas->currentWidget(), t.TabTropa);
}

// The tracker adds a kept troop member by member, each with the values its row was given.
TEST_F(AbaTropaTest, TheTrackerAddsTheKeptTroopMemberByMember)
{
    TFrmMonstros &f = AbreAnao(2);
    TAbaTropa &t = TAbaTropa::De(&f);
    t.BtnTropaClick();
    ASSERT_EQ(f.TCFichas->currentWidget(), t.TabTropa);
    t.EdtQTD->setText("2");
    t.BtnSortTRPClick();
    // Rolled with the same die, the two members are alike. Changing one cell of the second makes
    // it possible to tell whose values the tracker shows.
    t.GridTRP->item(1, 2)->setText("25");
    t.EdtNmTRP->setText("Batedores");
    t.BtnSalvaTRPClick();
    ASSERT_EQ(Ditos(), QStringList{"Criatura Adicionada a Lista"});

    // The combat services are global: they are saved, the target listing is replaced with one that
    // does nothing, and the originals are put back before anything is checked.
    const TServicosCombate antes = ServicosCombate();
    ServicosCombate().ListaAlvos = [](bool) {};
    TGradeIniciativa grade;
    TElenco elenco(grade, nullptr, [] { return false; });
    // The third field is the section to load. The document was emptied in SetUp, so the troop just
    // saved is Tropa_1.
    elenco.AddTROPA({"3", "Batedores", "Tropa_1", QString::fromUtf8("Anão"), "Tropa"});
    ServicosCombate() = antes;
    ASSERT_EQ(grade.Combatentes(), 2);
    // After adding, this line is that of the second member, as its 25 hit points confirm.
    const int l = elenco.LinhaINI();
    namespace C = ColunaGrade;
    EXPECT_EQ(grade.Cell(C::PV, l), "25/25");
    // Compared with the grid's own cells and not with fixed numbers, so the check is that the
    // tracker repeats the saved row instead of rolling or computing afresh.
    EXPECT_EQ(grade.Cell(C::CA, l), t.GridTRP->item(1, 3)->text());
    EXPECT_EQ(grade.Cell(C::INIs, l), t.GridTRP->item(1, 4)->text());
    EXPECT_EQ(grade.Cell(C::Fort, l), t.GridTRP->item(1, 11)->text());
    EXPECT_EQ(grade.Cell(C::Von, l), t.GridTRP->item(1, 13)->text());
    EXPECT_EQ(grade.Cell(C::FOR, l), t.GridTRP->item(1, 5)->text());
    EXPECT_TRUE(grade.Cell(C::Nome, l).startsWith(t.GridTRP->item(1, 0)->text() + QString::fromUtf8("_Anão_")))
        << grade.Cell(C::Nome, l).toStdString();
    // The pane was set to level 2, but the member was rolled at the lower limit of the level
    // range, and its own level 1 is what the tracker must show.
    EXPECT_TRUE(grade.Cell(C::NV, l).startsWith("Guerreiro(NV: 1)")) << grade.Cell(C::NV, l).toStdString();
}

// Pictures for a person to look at: the troop tab with ten rolled members at 1366×768, both
// themes, on the real rules database. Only with TAVRO_CAPTURA set:
//   xvfb-run -a -s '-screen 0 1366x768x24' env QT_QPA_PLATFORM=xcb TAVRO_CAPTURA=/tmp/shots
//   tavro_creatures_ui_tests --gtest_filter='AbaTropaTest.*Captura*' --gtest_also_run_disabled_tests
TEST_F(AbaTropaTest, DISABLED_Captura)
{
    const QString saida = qEnvironmentVariable("TAVRO_CAPTURA");
    if (saida.isEmpty())
        GTEST_SKIP() << "TAVRO_CAPTURA not set";
    QDir().mkpath(saida);
    // The module is deleted before its database file is removed and replaced. The pointer is
    // cleared so that nothing reaches the dead object before RecriaModulo makes a new one.
    delete FrmModulo;
    FrmModulo = nullptr;
    QFile::remove(pasta.filePath("dd.dll"));
    if (CopiaBancoRegras(pasta).isEmpty())
        GTEST_SKIP() << "rules database not built";
    Uteis::RecriaModulo();
    // Back to the real dice, so the ten members differ from one another.
    Uteis::SetDiceSource({});
    Sessao().vVersao = QStringLiteral("26.12.14");
    for (int tema : {1, 2}) {
        // The theme is set before the form is opened, and the form is destroyed at the end of each
        // round, so each theme gets a form built from scratch.
        Sessao().vTema = tema;
        MonstrosUi::Abrir();
        TFrmMonstros &f = *FrmMonstros;
        f.resize(1366, 728);
        f.EdtContendo->setText(QStringLiteral("anão"));
        f.BtnListarClick();
        ASSERT_GT(f.Grid->rowCount(), 0);
        f.GridCellClick(1, 0);
        const int i = f.CmbCLA->findText("Guerreiro");
        if (i >= 0) {
            f.CmbCLA->setCurrentIndex(i);
            emit f.CmbCLA->activated(i);
        }
        TAbaTropa &t = TAbaTropa::De(&f);
        t.BtnTropaClick();
        t.EdtNmTRP->setText(QStringLiteral("Guarda da Ponte"));
        t.BtnSortTRPClick();
        // Lets pending layout and paint events run before the form is captured.
        QApplication::processEvents();
        EXPECT_TRUE(f.grab().save(QStringLiteral("%1/bestiario-tropa-tema%2.png").arg(saida).arg(tema)));
        MonstrosUi::Destruir();
    }
}
