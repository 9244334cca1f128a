// The side-quest library against a real tavro-server: the list page's lists by choice,
// the average rating's overlay and count, a status change that keeps the master
// document's other keys and leaves the separator last; the edit page's rights, save,
// ratings and the copy into the campaign's notes.
#include "World.h"
#include "FormServidor.h"

#include "Aparencia.h"
#include "BancoMemoria.h"
#include "Campos.h"
#include "FrmQuests.h"
#include "PaginaLinks.h"
#include "Sessao.h"
#include "Stores.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace test;

namespace {

// Fixture that gives each test its own temporary folder and empties the library tables in the
// database that `world` reaches, so a test must insert the quests it needs. Exact titles, row
// counts and grid positions in the tests rest on that.
class FrmQuestsTest : public WorldSuite<FrmQuestsTest> {
public:
    static inline const std::string kSettings;

protected:
    QTemporaryDir pasta;
    TMensagem *dialogo = nullptr;

    // The order counts: the local schema goes into the folder first, then vPasta points the
    // session there, and only then are the module and the stores rebuilt. A failed ASSERT here
    // ends SetUp and skips the test body, but TearDown still runs, which is why dialogo starts as
    // null.
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        MestreNoServidor(pasta, *world);
        QFile schema(QStringLiteral(TAVRO_SOURCE_DIR "/data/schema.sql"));
        ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
        {
            // The inner scope destroys b, and with it this handle on the file, before the session
            // is pointed at the same folder.
            BancoMemoria b(pasta.filePath(QStringLiteral("dd.dll")));
            ASSERT_TRUE(b.ExecDD(QString::fromUtf8(schema.readAll())));
        }
        Sessao().vPasta = pasta.path() + QLatin1Char('/');
        Uteis::RecriaModulo();
        Uteis::CreateStores();
        DocumentosNoServidor();
        dialogo = NovoDialogo();
        Sessao().vID_CMP = QString::number(world->cmp);
        // Ratings refer to a quest by ID_SD, so they go before the quests. Both tables are cleared
        // whole, not by campaign, because later checks count their rows with no WHERE.
        world->server.sql("DELETE FROM comum.avalia");
        world->server.sql("DELETE FROM comum.sidequest");
    }
    void TearDown() override
    {
        // The form goes first, while the dialog and the session it works with still exist.
        QuestsUi::Destruir();
        DesfazFormServidor(dialogo);
    }
    // Inserts a quest straight into the table and returns its ID. The title is pasted into the SQL
    // unescaped, so it must hold no single quote. The summary becomes "resumo de " plus the title,
    // a text the notes test expects again; 0 and 99 stand for open level limits.
    static int64_t Missao(int64_t autor, const std::string &titulo, int de, int ate)
    {
        return world->server.insert("INSERT INTO comum.sidequest (ID_USU, TITULO, RESUMO, ND_DE, ND_A) VALUES (" +
                                    std::to_string(autor) + ", '" + titulo + "', 'resumo de " + titulo + "', " +
                                    std::to_string(de) + ", " + std::to_string(ate) + ")");
    }
    // Opens the form on its list page and gives it up to five seconds to report ready. It uses
    // EXPECT because a function that returns a value cannot use ASSERT, so after a timeout the
    // test goes on with the form as it is.
    static TFrmQuests &Abre()
    {
        TFrmQuests *f = QuestsUi::Abrir(QString());
        EXPECT_TRUE(QTest::qWaitFor([&] { return Sessao().FormReady; }, 5000));
        return *f;
    }
    // The message on screen ("" with none), answered.
    QString Mensagem()
    {
        // The text is taken before the double click answers the dialog. The visibility check keeps
        // words left in a hidden dialog from passing for a new message.
        const QString t = dialogo->isVisible() ? dialogo->LbPergunta->text() : QString();
        dialogo->PPerguntaDblClick();
        return t;
    }
    // Returns a single value, so checks on several columns join them with '|' in the SELECT.
    static std::string Q(const std::string &sql) { return world->server.scalar(sql); }
    static QStringList Titulos(const TFrmQuests &f)
    {
        // Reads the titles from column 1 in the order shown, so comparing the result checks the
        // sorting as well as the filter.
        QStringList r;
        for (int i = 0; i < f.Grid->rowCount(); ++i)
            r << f.Grid->item(i, 1)->text();
        return r;
    }
};

}

TEST_F(FrmQuestsTest, ListsByChoiceAndShowsTheDecimalAverage)
{
    const int64_t poco = Missao(world->mestre, "O Poco", 1, 5);
    Missao(world->outsider, "A Arena", 0, 99);
    Missao(world->outsider, "Cripta", 8, 12);
    world->as(world->tJog1)->ok("AvaliarMissao", {std::to_string(poco), "4"});
    world->as(world->tJog2)->ok("AvaliarMissao", {std::to_string(poco), "3"});

    TFrmQuests &f = Abre();
    // "O Poco" was inserted first yet comes last: the default order is by title.
    EXPECT_EQ(Titulos(f), (QStringList{"A Arena", "Cripta", "O Poco"}));
    // The radio buttons refill the list on their own; the level boxes further down take effect
    // only with BtnListaClick.
    f.RbMy->setChecked(true);
    EXPECT_EQ(Titulos(f), QStringList{"O Poco"});
    f.RbAll->setChecked(true);
    f.CmbNVi->setCurrentText("5");
    f.BtnListaClick();
    // With a start level of 5, the ranges 0-99 and 1-5 stay, while 8-12 drops out because it
    // begins later.
    EXPECT_EQ(Titulos(f), (QStringList{"A Arena", "O Poco"}));
    f.CmbNVi->setCurrentIndex(0);
    f.CmbNVf->setCurrentText("10");
    f.BtnListaClick();
    // With an end level of 10, only 1-5 stays: the other two end at 99 and 12, past the limit.
    EXPECT_EQ(Titulos(f), QStringList{"O Poco"});
    f.CmbNVf->setCurrentIndex(0);
    f.RbMelhor->setChecked(true);
    // The only rated quest moves from last to first. Just the first row is checked, as the two
    // unrated quests tie.
    EXPECT_EQ(Titulos(f).first(), "O Poco");

    // 4 and 3: an average of 3,5, so 60 - 42 = 18 pixels of grey; a quest never rated: 60.
    f.GridCellClick(int(Titulos(f).indexOf("O Poco")));
    // Each point of the average uncovers 12 pixels, so the half point shows: 3.5 x 12 = 42.
    EXPECT_EQ(f.MargemAvalia(), 18);
    EXPECT_EQ(f.LbQtd->text(), "(2)");
    EXPECT_EQ(f.LbGer->text(), "(2) Geral");
    f.GridCellClick(int(Titulos(f).indexOf("Cripta")));
    EXPECT_EQ(f.MargemAvalia(), 60);
    EXPECT_EQ(f.LbQtd->text(), "(0)");
}

TEST_F(FrmQuestsTest, EveryStatusIsStoredAndAnotherCopysKeysSurvive)
{
    // The outsider's quest is there so that the status filters have something to leave out.
    const int64_t poco = Missao(world->mestre, "O Poco", 1, 5);
    Missao(world->outsider, "A Arena", 0, 99);
    TFrmQuests &f = Abre();
    const int linha = int(Titulos(f).indexOf("O Poco"));
    f.Grid->setCurrentCell(linha, 1);
    f.GridCellClick(linha);
    // Another copy of the master writes the document meanwhile.
    world->server.sql("UPDATE campanha.campanha SET MESTRE = '[Missoes]\n777=Falha\n--=x\n[Notas]\nA=1\n' WHERE ID = " +
                      std::to_string(world->cmp));
    f.RbFav->setChecked(true);
    // The choice is written when TCheck runs out, not at the click. Waiting for the timer lets
    // "favourite" reach the server before the next choice is made.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.TCheck->isActive(); }, 2000));
    f.RbOk->setChecked(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.TCheck->isActive(); }, 2000));
    const std::string doc = world->server.scalar("SELECT MESTRE FROM campanha.campanha WHERE ID = " + std::to_string(world->cmp));
    EXPECT_NE(doc.find(std::to_string(poco) + "=Completa"), std::string::npos)
        << doc << "\n" << dialogo->LbPergunta->text().toStdString() << "\n" << Uteis::ErrorBuffer().toStdString();
    EXPECT_NE(doc.find("777=Falha"), std::string::npos) << doc;
    EXPECT_NE(doc.find("[Notas]"), std::string::npos) << doc;
    const auto missoes = doc.find("[Missoes]");
    // The document written meanwhile had "--=x", so finding 98 dashes shows that the separator was
    // written anew and not just kept.
    const auto sep = doc.find("--=" + std::string(98, '-'));
    // This must be fatal: npos is larger than any position, so a missing separator would pass both
    // order checks below.
    ASSERT_NE(sep, std::string::npos) << doc;
    EXPECT_GT(sep, doc.find(std::to_string(poco) + "=Completa")) << doc;
    EXPECT_GT(sep, missoes);
    EXPECT_EQ(f.Grid->item(linha, 4)->text(), "Completa");
    // "Feitas" lists it, "Favoritas" no longer.
    f.RbFeitas->setChecked(true);
    EXPECT_EQ(Titulos(f), QStringList{"O Poco"});
    f.RbFavs->setChecked(true);
    // A quest holds one status at a time: "Completa" took the place of the favourite mark.
    EXPECT_TRUE(Titulos(f).isEmpty());
}

// Another user's quest: read-only, still rated (3 then 5 → one rating of 5) and copied
// into the campaign's notes only once rated, the house rules as stored.
TEST_F(FrmQuestsTest, AnotherUsersQuestIsReadOnlyButRatedAndCopiedOnceRated)
{
    const int64_t arena = Missao(world->outsider, "A Arena", 0, 99);
    world->server.sql("UPDATE comum.sidequest SET AMBIENTE = 'Florestas', DESCRICAO = 'Longa' WHERE ID = " +
                      std::to_string(arena));
    world->as(world->tJog1)->ok("AvaliarMissao", {std::to_string(arena), "4"});
    const std::string cmp = std::to_string(world->cmp);
    world->server.sql("UPDATE campanha.campanha SET ANOTACOES = '<REGRAS>Sem ressurreição</REGRAS><NOTAS>Sessão 1</NOTAS>' "
                      "WHERE ID = " + cmp);
    TFrmQuests &f = Abre();
    f.Grid->setCurrentCell(0, 1);
    // The edit page takes its quest from the grid's current row, so the row is set first; with one
    // quest in the table it is row 0.
    f.BtnLocClick();
    ASSERT_EQ(f.TabControl->currentWidget(), f.TabEdit);
    EXPECT_EQ(f.LbMissao->text(), "Detalhes da Missão");
    EXPECT_FALSE(f.LaySets->isEnabled());
    EXPECT_FALSE(f.LaySalv->isEnabled());
    EXPECT_TRUE(f.MemEdtRes->isReadOnly());
    EXPECT_TRUE(f.MemEdtDes->isReadOnly());
    EXPECT_TRUE(f.Layout19->isEnabled());
    EXPECT_EQ(f.CmbEdtNDi->currentText(), "Todos");
    EXPECT_EQ(f.CmbEdtNDf->currentText(), "99");
    EXPECT_EQ(f.CmbEdtAMB->currentText(), "Florestas");
    EXPECT_EQ(f.MemEdtDes->toPlainText(), "Longa");
    // The user's own stars are 75 pixels wide, 15 a point, and fully grey until he rates, even
    // though the quest already has another player's rating.
    EXPECT_EQ(f.MargemPropria(), 75);
    EXPECT_EQ(f.LbGer->text(), "(1) Geral");

    // Not rated by him yet: the alert, the notes as they were.
    f.BtnNpcAnotaClick();
    EXPECT_EQ(Mensagem(), "Avalie a Missão antes de copiar para suas anotações!");
    EXPECT_EQ(Q("SELECT ANOTACOES FROM campanha.campanha WHERE ID = " + cmp),
              "<REGRAS>Sem ressurreição</REGRAS><NOTAS>Sessão 1</NOTAS>");

    f.ImgU1Click(3);
    // The text after << is evaluated only when the check fails, so Mensagem() does not answer a
    // dialog on a passing run.
    EXPECT_EQ(f.MargemGeral(), 18) << Mensagem().toStdString(); // 4 and 3: 3,5
    // Three points uncover 45 of the 75 pixels, which leaves 30.
    EXPECT_EQ(f.MargemPropria(), 30);
    f.ImgU1Click(5);
    const std::string onde = " FROM comum.avalia WHERE ID_SD = " + std::to_string(arena) + " AND ID_USU = " +
                             std::to_string(world->mestre);
    // Count and value are checked together: a second row would give "2|5", so the new rating must
    // replace the old one.
    EXPECT_EQ(Q("SELECT COUNT(*) || '|' || MAX(NOTA)" + onde), "1|5");
    // The figure stored with the quest is not the plain mean, which for ratings of 4 and 5 would
    // be 4.5.
    EXPECT_EQ(Q("SELECT NOTA FROM comum.sidequest WHERE ID = " + std::to_string(arena)), "5.50");
    EXPECT_EQ(f.LbGer->text(), "(2) Geral");

    // The house rules a campaign form never saw stay; the quest goes into the notes once.
    Campanha().vRegras = QStringLiteral("regras velhas");
    // vRegras was just given an outdated text. If the copy wrote the campaign back from memory,
    // that text would overwrite the stored rules; the checks below expect the stored ones in the
    // database and in memory.
    f.BtnNpcAnotaClick();
    EXPECT_EQ(Mensagem(), "Quest Anotada");
    // A blank line parts the old notes from the quest, which adds its title, summary and
    // description on a line each.
    const std::string notas = "Sessão 1\n\nMissão: A Arena\nresumo de A Arena\nLonga";
    EXPECT_EQ(Q("SELECT ANOTACOES FROM campanha.campanha WHERE ID = " + cmp),
              "<REGRAS>Sem ressurreição</REGRAS><NOTAS>" + notas + "</NOTAS>");
    EXPECT_EQ(Campanha().vNotas.toStdString(), notas);
    EXPECT_EQ(Campanha().vRegras, "Sem ressurreição");
    f.BtnVoltaClick();
    EXPECT_EQ(f.TabControl->currentWidget(), f.TabAbre);
}

// A new quest: the "any" choices saved as 0 and 99, the title cleaned, one row however
// often it is saved; rating it before its first save stores nothing.
TEST_F(FrmQuestsTest, ANewQuestIsSavedOnceWithItsWorldCityAndLevels)
{
    const std::string m = std::to_string(world->mestre), cmp = std::to_string(world->cmp);
    const int64_t mundo = world->server.insert("INSERT INTO campanha.local (ID_CMP, ID_USU, TIPO, NOME) VALUES (" + cmp +
                                               ", " + m + ", 'Mundo', 'Tharnia')");
    // The city points to its world through ID_MUN, which is what lets the city box offer it once
    // that world is chosen.
    world->server.insert("INSERT INTO campanha.local (ID_CMP, ID_USU, TIPO, NOME, ID_MUN) VALUES (" + cmp + ", " + m +
                         ", 'Cidade', 'Porto Cinza', " + std::to_string(mundo) + ")");
    TFrmQuests &f = Abre();
    // findText gives -1 for a missing entry, so 1 or more means the world is listed and is not the
    // first entry.
    ASSERT_GE(f.CmbEdtMUN->findText("Tharnia"), 1);
    f.BtnAddClick();
    ASSERT_EQ(f.TabControl->currentWidget(), f.TabEdit);
    EXPECT_EQ(f.LbMissao->text(), "Cadastro de Missão");
    f.ImgU1Click(4);
    EXPECT_EQ(Mensagem(), "Salve a missão antes de avaliá-la.");
    EXPECT_EQ(Q("SELECT COUNT(*) FROM comum.avalia"), "0");

    f.EdtTitulo->setText(QStringLiteral("o resgate, \"na\" ponte"));
    f.EdtTituloChange();
    // The comma and the double quotes are dropped and the words capitalised, except the short
    // "na".
    EXPECT_EQ(f.EdtTitulo->text(), "O Resgate na Ponte");
    f.MemEdtRes->setPlainText(QStringLiteral("Reféns, 'muitos'"));
    f.BtnSalvarClick();
    EXPECT_EQ(Mensagem(), "Quest Salva com Sucesso");
    const std::string id = f.IdQuest().toStdString();
    // "0" is the ID of a quest not yet saved, so any other value shows that the form took over the
    // new row's ID. The second save needs it to update that row.
    ASSERT_NE(id, "0");
    // NOTA is still NULL, and joining a NULL would turn the whole string into NULL, hence the
    // ifnull. The summary must come back with its comma and single quotes as typed, unlike the
    // title.
    EXPECT_EQ(Q("SELECT ID_USU || '|' || ID_MUN || '|' || ID_CIT || '|' || ND_DE || '|' || ND_A || '|' || TITULO || '|' || "
                "AMBIENTE || '|' || RESUMO || '|' || ifnull(NOTA, '-') FROM comum.sidequest WHERE ID = " + id),
              m + "|0|0|0|99|O Resgate na Ponte|Todos|Reféns, 'muitos'|-");
    EXPECT_EQ(Titulos(f), QStringList{"O Resgate na Ponte"});

    // Saved again with a world, a city and levels: the same row.
    f.CmbEdtMUN->setCurrentText("Tharnia");
    // Choosing the world refills the city box: its one city and the "any" entry.
    ASSERT_EQ(f.CmbEdtCIT->count(), 2);
    f.CmbEdtCIT->setCurrentText("Porto Cinza");
    f.CmbEdtNDi->setCurrentText("3");
    f.CmbEdtNDf->setCurrentText("2");
    f.BtnSalvarClick();
    // Levels 3 to 2 are refused, and the reason is both attached to the field and shown as a
    // message.
    EXPECT_EQ(Campos::Motivo(f.CmbEdtNDf), "O nível final vem antes do inicial.");
    EXPECT_EQ(Mensagem(), "O nível final vem antes do inicial.");
    f.CmbEdtNDf->setCurrentText("6");
    f.BtnSalvarClick();
    EXPECT_EQ(Mensagem(), "Quest Salva com Sucesso");
    EXPECT_EQ(Q("SELECT COUNT(*) FROM comum.sidequest"), "1");
    // The city's ID was not kept when it was inserted, so the query only asks whether one is
    // stored; the world's ID is compared exactly.
    EXPECT_EQ(Q("SELECT CASE WHEN ID_MUN = " + std::to_string(mundo) + " THEN 1 ELSE 0 END || '|' || "
                "CASE WHEN ID_CIT > 0 THEN 1 ELSE 0 END || '|' || ND_DE || '|' || ND_A "
                "FROM comum.sidequest WHERE ID = " + id),
              "1|1|3|6");
    // Now it can be rated, and opened again it shows what was stored.
    f.ImgU1Click(4);
    EXPECT_EQ(Q("SELECT NOTA FROM comum.avalia WHERE ID_SD = " + id), "4");
    f.BtnVoltaClick();
    f.Grid->setCurrentCell(0, 1);
    f.BtnLocClick();
    EXPECT_TRUE(f.LaySets->isEnabled());
    EXPECT_FALSE(f.MemEdtRes->isReadOnly());
    EXPECT_EQ(f.CmbEdtCIT->currentText(), "Porto Cinza");
    EXPECT_EQ(f.CmbEdtNDf->currentText(), "6");
    // A rating of 4 uncovers 60 of the 75 pixels.
    EXPECT_EQ(f.MargemPropria(), 15);
}

// The tracker's link button: the form opens on the links page, which reads the master's
// [Links] and the campaign's characters by id; its close button closes the form.
TEST_F(FrmQuestsTest, TheLinksModeReadsTheLinksAndTheAddressees)
{
    world->server.sql("UPDATE campanha.campanha SET MESTRE = '[Links]\nQTQ=1\n0=<NM>https://a.com/m.png</NM><LK>Mapa</LK>\n' "
                      "WHERE ID = " + std::to_string(world->cmp));
    TFrmQuests *f = QuestsUi::Abrir(QStringLiteral("TabLinks"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Sessao().FormReady; }, 5000));
    EXPECT_EQ(f->TabControl->currentWidget(), f->TabLinks);
    TPaginaLinks &p = *f->PaginaLinks;
    ASSERT_EQ(p.GridLink->rowCount(), 1);
    EXPECT_EQ(p.GridLink->item(0, 0)->text(), "Mapa");
    // The two characters of the campaign come after a first entry with ID 0, which belongs to no
    // character.
    ASSERT_EQ(p.IdsDestino().size(), 3);
    EXPECT_EQ(p.IdsDestino().first(), 0);
    EXPECT_TRUE(p.IdsDestino().contains(world->per1) && p.IdsDestino().contains(world->per2));
    EXPECT_EQ(Titulos(*f), QStringList{}) << "the library is not listed in links mode";
    // The size the user gives the form is the next form's.
    f->resize(1001, 651);
    EXPECT_TRUE(f->TResize->isActive());
    // Changing the interval of a running QTimer restarts it, so the test need not sit out the
    // normal delay before the size is stored.
    f->TResize->setInterval(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f->TResize->isActive(); }, 2000));
    EXPECT_EQ(Aparencia::Geometria().largura, 1001);
    EXPECT_EQ(Aparencia::Geometria().altura, 651);
    p.BtnClose->click();
    EXPECT_FALSE(f->isVisible());
}

// A tool, not a test: the list page with a selected quest, the edit page and the links
// page at 1366x768, both themes, into $TAVRO_CAPTURAS.
TEST_F(FrmQuestsTest, DISABLED_Captura)
{
    // This local name hides the fixture's temporary folder; the pictures go to the folder named by
    // the variable.
    const QString pasta = qEnvironmentVariable("TAVRO_CAPTURAS");
    if (pasta.isEmpty())
        GTEST_SKIP() << "TAVRO_CAPTURAS not set";
    const int64_t poco = Missao(world->mestre, "O Poco Seco", 1, 5);
    Missao(world->outsider, "A Arena dos Reis", 0, 99);
    Missao(world->outsider, "Cripta Esquecida", 8, 12);
    world->server.sql("UPDATE comum.sidequest SET DESCRICAO = 'Um poço que secou numa noite.', AMBIENTE = 'Vilarejo' "
                      "WHERE ID = " + std::to_string(poco));
    world->as(world->tJog1)->ok("AvaliarMissao", {std::to_string(poco), "4"});
    world->as(world->tJog2)->ok("AvaliarMissao", {std::to_string(poco), "3"});
    world->server.sql("UPDATE campanha.campanha SET MESTRE = '[Links]\nQTQ=2\n0=<NM>https://a.com/m.png</NM><LK>Mapa</LK>\n"
                      "1=<NM>https://b.org/regras</NM><LK>Regras da Casa</LK>\n' WHERE ID = " +
                      std::to_string(world->cmp));
    for (int tema : {0, 1}) {
        // The theme is set before the form is opened, so that the form comes up in it.
        Sessao().vTema = tema;
        TFrmQuests &f = Abre();
        f.resize(1366, 768);
        const int linha = int(Titulos(f).indexOf("O Poco Seco"));
        f.Grid->setCurrentCell(linha, 1);
        f.GridCellClick(linha);
        // qWait keeps the event loop running, so the new size and the selected quest are laid out
        // and painted before the picture is taken.
        QTest::qWait(100);
        EXPECT_TRUE(f.grab().save(pasta + QStringLiteral("/missoes-lista-tema%1.png").arg(tema)));
        f.BtnLocClick();
        QTest::qWait(100);
        EXPECT_TRUE(f.grab().save(pasta + QStringLiteral("/missoes-edicao-tema%1.png").arg(tema)));
        TFrmQuests *l = QuestsUi::Abrir(QStringLiteral("TabLinks"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return Sessao().FormReady; }, 5000));
        l->resize(1366, 768);
        l->PaginaLinks->GridLinkCellClick(0);
        QTest::qWait(100);
        EXPECT_TRUE(l->grab().save(pasta + QStringLiteral("/missoes-links-tema%1.png").arg(tema)));
    }
}
