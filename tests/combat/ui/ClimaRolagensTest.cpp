// The dice form's weather panel against a real tavro-server: the day generated from the
// tracker and kept in the master's document, the events read through the query grammar,
// the stored day edited and reopened, the campaign date and the current city's climate.
#include "PrintQt.h"
#include "World.h"
#include "../../campaign/ui/FormServidor.h"
#include "TextoUtf8.h"

#include "Aparencia.h"
#include "Campanha.h"
#include "ClimaTempo.h"
#include "Dice.h"
#include "EstadoRolagem.h"
#include "Formularios.h"
#include "FrmINI.h"
#include "FrmRolagens.h"
#include "Mensagem.h"
#include "PaginaLeitura.h"
#include "RecordText.h"
#include "Respostas.h"
#include "Sessao.h"
#include "Stores.h"
#include "Tags.h"
#include "VizinhosCombate.h"
#include "VizinhosRolagem.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTextBrowser>
#include <QThread>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// Drives the dice form's weather panel in process while the campaign row lives on a real server,
// so a test can compare widget, memory and stored column after one click. SetUp seeds a small
// rules database and the campaign row, then replaces the program-wide session, roll state and
// neighbour hooks with recorders owned by the fixture. Questions land in a string list instead of
// a dialog, and a test answers one by running the step registered in Respostas. Generated pages go
// to three parallel lists instead of the tracker. Because the hooks point into the fixture,
// TearDown must unhook them before the fixture dies.
struct PerguntasClima : IPerguntasRolagem {
    QStringList ditas;
    void Pergunta(const QString &texto, const QString &b1, const QString &, const QString &b3, int n) override
    {
        // Keeps the number, the first and third buttons and the text, joined by bars; the second
        // button is dropped. Question 5 with Sim and Não is therefore recorded as "5|Sim|Não|"
        // followed by its text, which the tests compare whole.
        ditas << QString::number(n) + QLatin1Char('|') + b1 + QLatin1Char('|') + b3 + QLatin1Char('|') + texto;
    }
    void Alerta(const QString &texto) override { ditas << QStringLiteral("Alerta|") + texto; }
    void Erro(const QString &texto) override { ditas << QStringLiteral("Erro|") + texto; }
};

// Fixture for the weather tests. Its helpers use ASSERT macros, which leave the helper but not the
// calling test, so a failed opening is followed by further failures in the test body.
class ClimaRolagensTest : public test::WorldSuite<ClimaRolagensTest> {
public:
    static inline const std::string kSettings;

protected:
    QTemporaryDir pasta;
    TMensagem *dialogo = nullptr;
    PerguntasClima perguntas;
    // Filled together with fases and luas by the tracker hook, one entry per page, so the same
    // index in the three lists belongs to the same day.
    QStringList paginas;
    QList<int> fases;
    QStringList luas;
    // The campaign id as text, ready to be appended to SQL. It is initialised from world while the
    // fixture is being constructed, so the suite's world must already exist by then.
    std::string cmp = world->s(world->cmp);

    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        // A small rules database: the zone table with the columns of March.
        sqlite3 *db = nullptr;
        ASSERT_EQ(sqlite3_open(pasta.filePath(QStringLiteral("dd.dll")).toUtf8().constData(), &db), SQLITE_OK);
        // The zone table has March columns and no other month, so a test that generates a day has
        // to keep its date in March. Items 727 and 48 are the ids that the weapon test puts in its
        // attack cell.
        ASSERT_EQ(sqlite3_exec(db,
                               "CREATE TABLE climatempo (ID INTEGER PRIMARY KEY, ZONA_CLIMATICA TEXT, DESCRICAO TEXT,"
                               " NMAR INTEGER, SMAR INTEGER, CMAR INTEGER);"
                               "INSERT INTO climatempo VALUES (1, 'Clima Tropical', 'Quente o ano todo', 28, 22, 50);"
                               "CREATE TABLE item (ID INTEGER PRIMARY KEY, ITEM TEXT);"
                               "INSERT INTO item VALUES (727, 'Maça-Estrela'), (48, 'Azagaia');",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
        MestreNoServidor(pasta, *world);
        Uteis::RecriaModulo();
        Uteis::CreateStores();
        // The document stores are program-wide, so both are emptied here; otherwise a day left in
        // memory could pass for one read from the server.
        for (auto d : {Uteis::Doc::Mst, Uteis::Doc::Conf})
            Uteis::Store(d).limpa();
        test::DocumentosNoServidor();
        dialogo = test::NovoDialogo();
        Sessao().vID_CMP = QString::number(world->cmp);
        Sessao().vMestre = true;
        Campanha().vDataCamp = QDate(1325, 3, 5);
        Campanha().vIdCidade = QStringLiteral("16");
        EstadoRolagem() = TEstadoRolagem{};
        VizinhosRolagem() = TVizinhosRolagem{};
        // A pointer to a fixture member is handed to global state here, and the lambda below
        // captures this. Both are dropped when TearDown resets VizinhosRolagem.
        VizinhosRolagem().perguntas = &perguntas;
        VizinhosRolagem().rastreador.existe = [] { return true; };
        VizinhosRolagem().rastreador.clima = [this](const QString &html, int fase, const QString &lua) {
            paginas << html;
            fases << fase;
            luas << lua;
        };
        // The factory has to be wired before criar is called, and criar has to have set the global
        // FrmRolagens before the resize that follows it.
        DadosUi::LigarFabrica();
        Shell::FabricaDados().criar(QStringLiteral("FrmRolagens"));
        FrmRolagens->resize(1000, 740);
        // MESTRE and TURNOS start as NULL, so whatever a test later finds there was written during
        // that test. CONFIGS carries the same date as vDataCamp, 5 March 1325, and LerConf then
        // loads it from the row.
        world->server.sql("UPDATE campanha.campanha SET MESTRE = NULL, TURNOS = NULL, CONFIGS = "
                          "'[Config]\r\nDataCamp=05/03/1325\r\n\r\n' WHERE ID = " + cmp);
        Uteis::LerConf();
        // Set a second time because LerConf has just read a CONFIGS text that holds a date and no
        // city.
        Campanha().vIdCidade = QStringLiteral("16");
    }
    void TearDown() override
    {
        // Must go before anything else can roll: a test's dice lambda holds a reference to a list
        // local to that test, which is already gone when TearDown runs.
        Uteis::SetDiceSource({});
        // The form is destroyed through the factory that made it, so this has to come before the
        // factory itself is emptied.
        Shell::FabricaDados().destruir(QStringLiteral("FrmRolagens"));
        Shell::FabricaDados() = {};
        VizinhosRolagem() = TVizinhosRolagem{};
        test::DesfazFormServidor(dialogo);
    }

    // The tracker opens the dice form on the weather, as its new-day answer does.
    void AbrirClima()
    {
        DadosUi::AbrirDoRastreador(QStringLiteral("Clima"));
        ASSERT_TRUE(FrmRolagens->isVisible());
        // The two timer handlers are called by hand, in this order, instead of waiting for the
        // event loop. The roll kind is checked after them, once the opening has settled.
        FrmRolagens->TResizeTimer();
        FrmRolagens->TAutoTimer();
        ASSERT_EQ(FrmRolagens->CmbRola->currentText(), QStringLiteral("Clima Tempo"));
    }
    std::string coluna(const char *nome)
    {
        // NULL becomes an empty string, so an untouched column can be compared with "". The column
        // name is pasted into the SQL as it stands and must be a plain identifier.
        return world->server.scalar(std::string("SELECT ifnull(") + nome + ", '') FROM campanha.campanha WHERE ID = " + cmp);
    }
};

TEST_F(ClimaRolagensTest, TheDayIsShownLoggedStoredAndSurvivesReopeningTheCampaign)
{
    AbrirClima();
    EXPECT_FALSE(FrmRolagens->pClima->isHidden());
    EXPECT_TRUE(FrmRolagens->LayDados->isHidden());
    EXPECT_TRUE(FrmRolagens->GridClima->isHidden());
    // The height with the grid hidden. Opening the grid for editing raises the panel's maximum to
    // 400, as the empty-day test checks.
    EXPECT_EQ(FrmRolagens->pClima->height(), 195);
    EXPECT_EQ(FrmRolagens->DataCamp->date(), QDate(1325, 3, 5));

    FrmRolagens->CmbZona->setCurrentIndex(1);
    FrmRolagens->CmbAmb->setCurrentIndex(2);
    FrmRolagens->EdtAlt->setText(QStringLiteral("300"));
    // Thirty scripted results, taken in the order the form rolls and without regard to the die's
    // size. After the last one each roll gives 1. Adding, removing or reordering a roll in the
    // generator shifts the later values and changes the temperatures expected below.
    QList<int> dados = {40, 30, 60, 20, 10, 50, 90, 101, 80, 30, 45, 46, 5, 4, 7, 12, 2, 4,
                        10, 20, 3, 50, 51, 5, 100, 99, 1, 1, 2, 1};
    Uteis::SetDiceSource([&dados](int) { return dados.isEmpty() ? 1 : dados.takeFirst(); });
    // A log line still pending when the day is generated. It must reach TURNOS under the
    // character's name, as "Aria: Ataque anterior: 17", and the pending log must then be empty.
    Sessao().vLogTurno = QStringLiteral("Ataque anterior: 17");
    VizinhosRolagem().ficha.nome = [] { return QStringLiteral("Aria"); };
    FrmRolagens->BtnSortear->click();

    EXPECT_FALSE(FrmRolagens->isVisible()) << "the form closes after the day";
    ASSERT_EQ(paginas.size(), 1);
    EXPECT_TRUE(paginas[0].contains(u8("Quente o ano todo")));
    EXPECT_TRUE(paginas[0].contains(u8("Acontecimento do Dia: ")));
    // The expected moon is computed by the same function from the same date. This checks that the
    // right date and both results reach the tracker, not that the phase itself is correct.
    EXPECT_EQ(luas[0], Clima::Lua(QDate(1325, 3, 5)).linha);
    EXPECT_EQ(fases[0], Clima::Lua(QDate(1325, 3, 5)).fase);
    EXPECT_TRUE(Sessao().vLogTurno.isEmpty());

    const QString turnos = QString::fromStdString(coluna("TURNOS"));
    EXPECT_TRUE(turnos.contains(QStringLiteral("Aria: Ataque anterior: 17"))) << turnos.toStdString();
    EXPECT_TRUE(turnos.contains(u8("===== Novo Dia na Campanha: 05/03/1325 =====\rTemperatura e Clima"))) << turnos.toStdString();
    EXPECT_TRUE(turnos.contains(u8("Tarde: 25º, Umidade: 100% Chuva Média"))) << turnos.toStdString();
    // AMB and ALT repeat what was chosen in the form, 2 and 300. TMG, TAM and TPM are the dawn,
    // morning and afternoon temperatures; the 25 in TPM is the 25º logged for Tarde above.
    const std::string registro = "<AMB>2</AMB><ALT>300</ALT><VEG>0</VEG><TMG>18</TMG><TAM>24</TAM><TPM>25</TPM>";
    // The key starts with the date and the zone's combo index: zone 1 gives 05/03/1325_1_0 here,
    // and zone 2 gives 05/03/1325_2_0 in the empty-day test. Reordering the zone list would make
    // stored days answer to another zone.
    EXPECT_NE(coluna("MESTRE").find("05/03/1325_1_0=" + registro), std::string::npos) << coluna("MESTRE");
    EXPECT_NE(coluna("MESTRE").find("Ultimos=05/03/1325_1_0;"), std::string::npos);

    // The master opens the campaign again: the stored day comes back from the server.
    Uteis::Store(Uteis::Doc::Mst).limpa();
    ASSERT_TRUE(Uteis::LerMST());
    EXPECT_TRUE(Uteis::MemIniOp(Uteis::Doc::Mst, QStringLiteral("L"), QStringLiteral("Climas"),
                                QStringLiteral("05/03/1325_1_0"))
                    .startsWith(QString::fromStdString(registro)));
    // The controls are put to other values before reopening, so zone 1 and altitude 300 below must
    // come from the stored day and not from what the form still showed.
    FrmRolagens->CmbZona->setCurrentIndex(0);
    FrmRolagens->EdtAlt->clear();
    AbrirClima();
    EXPECT_EQ(FrmRolagens->CmbZona->currentIndex(), 1);
    EXPECT_EQ(FrmRolagens->EdtAlt->text(), QStringLiteral("300"));
    EXPECT_TRUE(FrmRolagens->LayReabrir->isEnabled());
    // Reopening sends a second page to the tracker instead of generating a new day: it carries the
    // story's date but not the event of the day.
    FrmRolagens->BtnReabre->click();
    ASSERT_EQ(paginas.size(), 2);
    EXPECT_TRUE(paginas[1].contains(u8("Data na História: ")));
    EXPECT_FALSE(paginas[1].contains(u8("Acontecimento do Dia")));
    EXPECT_FALSE(FrmRolagens->isVisible());
}

TEST_F(ClimaRolagensTest, EventsAreCountedAndDrawnThroughTheQueryGrammar)
{
    // The trailing space matters, because the second query appends "order by" directly to this
    // text. The count of 10 covers the Barco and Qualquer rows together and changes if that
    // table's data does.
    const QString cond = QStringLiteral("LOCAL = 'Barco' or LOCAL = 'Qualquer' ");
    EXPECT_EQ(Uteis::GetTag(Uteis::SelectRows(QStringLiteral("comum"), QStringLiteral("situacoes"),
                                              QStringLiteral("Count(ID) QTD"), cond, QString()),
                            QStringLiteral("QTD")),
              QStringLiteral("10"));
    // The row drawn is random, so its text cannot be compared. The test asks instead for a
    // non-empty situation and for no second record, which shows that the limit got through the
    // grammar.
    const QString r = Uteis::SelectRows(QStringLiteral("comum"), QStringLiteral("situacoes"), QStringLiteral("SITUACAO"),
                                        cond + QStringLiteral("order by Rand() Limit 1"), QString());
    EXPECT_FALSE(Uteis::GetTag(r, QStringLiteral("SITUACAO")).isEmpty()) << r.toStdString();
    EXPECT_FALSE(r.contains(QStringLiteral("Reg_0002"))) << r.toStdString();
}

TEST_F(ClimaRolagensTest, AnEmptyDayEditedAndConcludedReopensAsZeros)
{
    AbrirClima();
    // No day is stored for this zone and date, so there is nothing to reopen and the reopen
    // controls stay disabled.
    FrmRolagens->CmbZona->setCurrentIndex(2);
    EXPECT_FALSE(FrmRolagens->LayReabrir->isEnabled());
    FrmRolagens->BtnManipular->click();
    EXPECT_FALSE(FrmRolagens->GridClima->isHidden());
    EXPECT_EQ(FrmRolagens->pClima->maximumHeight(), 400);
    // Row 0 holds the headings and column 1 is dawn. The cell under it is blank because editing
    // began with no stored day.
    EXPECT_EQ(FrmRolagens->GridClima->item(0, 1)->text(), QStringLiteral("Madrugada"));
    EXPECT_EQ(FrmRolagens->GridClima->item(1, 1)->text(), QString());
    FrmRolagens->BtnCancel->click();
    EXPECT_TRUE(FrmRolagens->GridClima->isHidden());
    EXPECT_EQ(coluna("MESTRE"), "") << "cancel stores nothing";

    // Two cells are filled and the rest left blank. Row 1 column 2 is the morning temperature and
    // becomes TAM, kept as the typed word "morno"; the 30 in row 4 column 4 becomes "Brisa Forte
    // 30Km" on the page.
    FrmRolagens->BtnManipular->click();
    FrmRolagens->GridClima->item(1, 2)->setText(QStringLiteral("morno"));
    FrmRolagens->GridClima->item(4, 4)->setText(QStringLiteral("30"));
    FrmRolagens->BtnConcluir->click();
    const std::string mestre = coluna("MESTRE");
    // Blank cells are stored as empty tags, not as zeros. The zeros appear when the page is built,
    // as in "0% Sem Nuvens".
    EXPECT_NE(mestre.find("05/03/1325_2_0=<AMB>2</AMB><ALT></ALT><VEG>0</VEG><TMG></TMG><TAM>morno</TAM>"),
              std::string::npos)
        << mestre;
    EXPECT_NE(mestre.find("--=" + std::string(98, '-')), std::string::npos) << mestre;
    ASSERT_EQ(paginas.size(), 1);
    EXPECT_TRUE(paginas[0].contains(u8("0% Sem Nuvens")));
    EXPECT_TRUE(paginas[0].contains(u8("Brisa Forte 30Km")));
    EXPECT_FALSE(FrmRolagens->isVisible());
}

TEST_F(ClimaRolagensTest, TheAltitudeBoxKeepsMetres)
{
    AbrirClima();
    // "3km" is multiplied to 3000, the dot in "1.200 m" is read as a thousands separator, and a
    // text without digits empties the box. Keep "alto" last, because the warning label is checked
    // after the loop.
    const char *casos[][2] = {{"3km", "3000"}, {"1.200 m", "1200"}, {"alto", ""}};
    for (const auto &c : casos) {
        FrmRolagens->EdtAlt->setText(QLatin1String(c[0]));
        FrmRolagens->EdtAltChange();
        EXPECT_EQ(FrmRolagens->EdtAlt->text(), QLatin1String(c[1])) << c[0];
    }
    EXPECT_FALSE(FrmRolagens->LbAltAviso->isHidden()) << "letters alone say why the box emptied";
}

TEST_F(ClimaRolagensTest, LeavingTheDateGuardsTheCampaignDate)
{
    AbrirClima();
    // One day before the campaign's 5 March, so leaving the field gives an error and no question.
    // The next two steps try the same day, which is silent, and a later one, which asks.
    FrmRolagens->DataCamp->setDate(QDate(1325, 3, 4));
    FrmRolagens->DataCampExit();
    ASSERT_EQ(perguntas.ditas.size(), 1);
    EXPECT_TRUE(perguntas.ditas[0].startsWith(u8("Erro|## ATENÇÃO ##\rEssa data é menor")));
    FrmRolagens->DataCamp->setDate(QDate(1325, 3, 5));
    FrmRolagens->DataCampExit();
    EXPECT_EQ(perguntas.ditas.size(), 1) << "the same date asks nothing";
    FrmRolagens->DataCamp->setDate(QDate(1325, 3, 8));
    FrmRolagens->DataCampExit();
    ASSERT_EQ(perguntas.ditas.size(), 2);
    EXPECT_EQ(perguntas.ditas[1], u8("5|Sim|Não|Aceitar e Alterar a data na Campanha"));
    EXPECT_EQ(Campanha().vDataCamp, QDate(1325, 3, 5)) << "nothing before the answer";

    // The recorder does not answer, so the test runs the step registered for question 5, button 1.
    // The context's last value is the question number plus the button, here 5 + 1 = 6. Accepting
    // must change the date in memory, in CONFIGS and in the turn log.
    ASSERT_NE(Respostas().Passo(5, 1), nullptr);
    (*Respostas().Passo(5, 1))(TContextoResposta{5, 1, 6});
    EXPECT_EQ(Campanha().vDataCamp, QDate(1325, 3, 8));
    EXPECT_NE(coluna("CONFIGS").find("DataCamp=08/03/1325"), std::string::npos) << coluna("CONFIGS");
    EXPECT_NE(coluna("TURNOS").find("===== Novo Dia na Campanha: 08/03/1325 ====="), std::string::npos);
}

TEST_F(ClimaRolagensTest, TheCurrentCitysClimateIsOfferedOnceAndApplied)
{
    // Written straight to the row after SetUp, with no LerMST call here, so the city's name can
    // reach the question only if opening the form reads the master's document. NEW is S while the
    // city has yet to be offered.
    world->server.sql("UPDATE campanha.campanha SET MESTRE = '[Climas]\r\nCitAtual=<CIT>Porto Névoa</CIT><NEW>S</NEW>"
                      "<ALT>850</ALT><ZON>3</ZON><HEM>1</HEM><AMB>3</AMB><VEG>2</VEG>\r\n\r\n' WHERE ID = " + cmp);
    AbrirClima();
    ASSERT_EQ(perguntas.ditas.size(), 1);
    EXPECT_EQ(perguntas.ditas[0], u8("0|Sim|Não|Definir dados do clima conforme a cidade de Porto Névoa"));
    ASSERT_NE(Respostas().Passo(0, 1), nullptr);
    (*Respostas().Passo(0, 1))(TContextoResposta{0, 1, 1});
    EXPECT_EQ(FrmRolagens->CmbZona->currentIndex(), 3);
    EXPECT_EQ(FrmRolagens->CmbHemis->currentIndex(), 1);
    EXPECT_EQ(FrmRolagens->CmbAmb->currentIndex(), 3);
    EXPECT_EQ(FrmRolagens->CmbVeg->currentIndex(), 2);
    EXPECT_EQ(FrmRolagens->EdtAlt->text(), QStringLiteral("850"));
    // Applying the city turns NEW from S to N on the server, which is what keeps the second
    // opening below from asking again.
    EXPECT_NE(coluna("MESTRE").find("<NEW>N</NEW>"), std::string::npos) << coluna("MESTRE");
    EXPECT_NE(coluna("MESTRE").find("--=" + std::string(98, '-')), std::string::npos);
    FrmRolagens->close();
    AbrirClima();
    EXPECT_EQ(perguntas.ditas.size(), 1) << "an applied city is not offered again";
}

// Pictures of the tracker with a generated day and its moon, in both themes (not a test).
// The tracker's creature attacks by the names of their weapons, not their item ids.
TEST_F(ClimaRolagensTest, ACreaturesWeaponsAreListedByName)
{
    VizinhosRolagem().rastreador.temCombatentes = [] { return true; };
    // Column 13 carries the creature's attacks, with the item id as the first filled field of each
    // entry: 727, then 48. The list must show the entry's position in three digits and the item's
    // name, so 727 becomes "000_Maça-Estrela".
    VizinhosRolagem().rastreador.celula = [](int coluna) {
        return coluna == 13 ? QStringLiteral("<AR0>|727||BZ|F|1|0|1.00|||</AR0>|<AR1>|48||BZ|F|1|0|1.00||1|</AR1>|")
                            : QString();
    };
    DadosUi::AbrirDoRastreador(QStringLiteral("Ataque"));
    ASSERT_TRUE(FrmRolagens->isVisible());
    FrmRolagens->TResizeTimer();
    FrmRolagens->TAutoTimer();
    QStringList tipos;
    for (int i = 0; i < FrmRolagens->CmbRola->count(); ++i)
        tipos << FrmRolagens->CmbRola->itemText(i);
    EXPECT_TRUE(tipos.contains(QString::fromUtf8("000_Maça-Estrela"))) << tipos.join('|').toStdString();
    EXPECT_TRUE(tipos.contains(QStringLiteral("001_Azagaia"))) << tipos.join('|').toStdString();
}

// The DISABLED_ prefix keeps this out of a normal run, and without the output folder in the
// environment it skips itself. No dice are scripted, so the weather in the pictures can differ
// between runs.
TEST_F(ClimaRolagensTest, DISABLED_Captura)
{
    const QString destino = qEnvironmentVariable("TAVRO_CAPTURA");
    if (destino.isEmpty())
        GTEST_SKIP() << "TAVRO_CAPTURA not set";
    QDir().mkpath(destino);
    CombateUi::LigarAbridores([] {});
    DadosUi::LigarAbridores();
    FrmINI = new TFrmINI;
    FrmINI->resize(1366, 768);
    FrmINI->show();
    // Pumps events for about half a second, 20 rounds of 25 ms, so that pending timers and
    // painting can run before the window is used.
    for (int i = 0; i < 20; ++i) {
        QApplication::processEvents();
        QThread::msleep(25);
    }
    for (int tema : {1, 2}) {
        Sessao().vTema = tema;
        Aparencia::Tema(FrmINI);
        // The form closes after each generated day, so it is opened again for each theme, and its
        // fields are set again rather than relying on what reopening restored.
        AbrirClima();
        FrmRolagens->CmbZona->setCurrentIndex(1);
        FrmRolagens->EdtAlt->setText(QStringLiteral("300"));
        FrmRolagens->resize(1366, 728);
        QApplication::processEvents();
        EXPECT_TRUE(FrmRolagens->grab().save(QStringLiteral("%1/painel-clima-tema%2.png").arg(destino).arg(tema)));
        FrmRolagens->BtnSortear->click();
        for (int i = 0; i < 20; ++i) {
            QApplication::processEvents();
            QThread::msleep(25);
        }
        EXPECT_FALSE(FrmINI->LayLua->isHidden());
        EXPECT_TRUE(FrmINI->Grid->isHidden());
        EXPECT_TRUE(FrmINI->grab().save(QStringLiteral("%1/clima-tema%2.png").arg(destino).arg(tema)));
    }
    CombateUi::Destruir();
}

}
