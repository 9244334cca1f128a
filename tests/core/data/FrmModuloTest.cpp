/*
 * Checks the local side of the data module against the small database of the fixture: record text,
 * limits, lists, look-ups, writes and connection settings. Tests change the file either through
 * the module's own calls or through execSql, which uses a second connection. Failures are read
 * from the shared error buffer, so a test clears it before it looks at the first entry. The last
 * test stands outside the fixture, because it needs a folder with no database in it.
 */
#include "Fixture.h"
#include "RecordText.h"
#include "Tags.h"
#include "Trace.h"

#include <QRegularExpression>

using Local = BancoLocal;

TEST_F(Local, SelectWritesRecordText)
{
    // Tag names come out in upper case however the column was asked for, and 05 matches ID 5
    // because it is compared as a number.
    EXPECT_EQ(FrmModulo->Select("classe", "ID,classe", "ID = 05", ""),
              "<Reg_0001><ID>5</ID><CLASSE>Guerreiro</CLASSE></Reg_0001>     \r");
    const QString m = FrmModulo->Select("medidas", "ID,NOME,VALOR,QUANDO", "", "");
    EXPECT_EQ(Uteis::RecordCount(m), 3);
    // A real is written with a decimal comma, and the datetime column is turned from year-first
    // into day/month/year.
    EXPECT_EQ(Uteis::GetTag(m, "Reg_0001"),
              "<ID>1</ID><NOME>oitavo</NOME><VALOR>0,125</VALOR><QUANDO>25/12/2026 18:30:00</QUANDO>");
    // A null gives an empty tag, not a missing one, and 2.0 loses its decimals.
    EXPECT_EQ(Uteis::GetTag(m, "Reg_0002"), "<ID>2</ID><NOME></NOME><VALOR>2</VALOR><QUANDO></QUANDO>");
    // Values are not escaped in record text, so the record is cut out first and the field is then
    // read within it.
    EXPECT_EQ(Uteis::GetTag(Uteis::GetTag(m, "Reg_0003"), "NOME"), "<b>x</b>");
    EXPECT_EQ(FrmModulo->Select("classe", "ID", "ID = 99", ""), "");
}

TEST_F(Local, SelectLimits)
{
    // The recursive query fills the table with the numbers 1 to 30, so an ID also tells the row's
    // position.
    execSql(arquivo(), "create table n (ID integer primary key);"
                       "with recursive c(x) as (select 1 union all select x+1 from c where x<30)"
                       " insert into n select x from c;");
    auto ids = [](const QString &texto) {
        QStringList r;
        Uteis::RecordReader l(texto);
        while (l.next())
            r << l.value(u"ID");
        return r.join(',');
    };
    EXPECT_EQ(ids(FrmModulo->Select("n", "ID", "", "1")), "1");
    // Zero, empty and non-numeric limits all mean no limit.
    for (const char *sem : {"0", "", "abc"})
        EXPECT_EQ(Uteis::RecordCount(FrmModulo->Select("n", "ID", "", sem)), 30) << sem;
    // Rows 6 to 25, numbered from Reg_0001.
    const QString pagina = FrmModulo->Select("n", "ID", "", "5,20");
    // "5,20" skips 5 rows and takes 20, which gives IDs 6 to 25.
    EXPECT_EQ(ids(pagina), "6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25");
    EXPECT_TRUE(pagina.startsWith("<Reg_0001><ID>6</ID>"));
    // Applied only when the statement yields more rows than the count.
    EXPECT_EQ(Uteis::RecordCount(FrmModulo->Select("n", "ID", "ID <= 12", "5,20")), 12);
    // The count is read from at most four characters.
    EXPECT_EQ(Uteis::RecordCount(FrmModulo->Select("n", "ID", "", "0,12345")), 30);
    // A limit text cannot add to the statement.
    EXPECT_EQ(ids(FrmModulo->Select("n", "ID", "", "2; drop table n")), "1,2");
    // The table still answers with its 30 rows, so the drop in the limit text did not run.
    EXPECT_EQ(Uteis::RecordCount(FrmModulo->Select("n", "ID", "", "")), 30);
}

TEST_F(Local, ListarAndLookups)
{
    // Each row is ID#value| in name order. Bardo precedes Bárbaro because r sorts before the bytes
    // of á, and row 9 is left out because its name is empty.
    EXPECT_EQ(FrmModulo->Listar("classe", "CLASSE", ""), "2#Bardo|1#Bárbaro|5#Guerreiro|7#O'Brien|");
    EXPECT_EQ(FrmModulo->Listar("classe", "CLASSE,DV", "ID_FON = 1"), "2#Bardo#d6|1#Bárbaro#d12|5#Guerreiro#d10|");
    EXPECT_EQ(FrmModulo->Listar("classe", "CLASSE", "ID > 100"), "");

    EXPECT_EQ(FrmModulo->GetID("classe", "CLASSE", "Guerreiro"), 5);
    EXPECT_EQ(FrmModulo->GetID("classe", "CLASSE", "O'Brien"), 7);
    // The quotes are matched as part of the name, so the condition cannot be widened and the
    // answer is 0, meaning not found.
    EXPECT_EQ(FrmModulo->GetID("classe", "CLASSE", "x' or '1'='1"), 0);
    EXPECT_EQ(FrmModulo->GetNome("classe", "CLASSE", "5"), "Guerreiro");
    // 012 is read as 12, which has no row, while 07 below is read as 7.
    EXPECT_EQ(FrmModulo->GetNome("classe", "CLASSE", "012"), "");
    EXPECT_EQ(FrmModulo->GetNome("classe", "CLASSE", "07"), "O'Brien");
    EXPECT_EQ(FrmModulo->GetNome("classe", "CLASSE", ""), "");
    EXPECT_EQ(FrmModulo->GetNome("classe", "CLASSE", "1 or 1=1"), "");
}

// Failed statements are reported and answered with the fall-back, never raised.
TEST_F(Local, FailuresAreReportedAndAnswered)
{
    Uteis::ErrorBuffer().clear();
    EXPECT_EQ(FrmModulo->GetID("nada", "CLASSE", "x"), 0);
    EXPECT_TRUE(Uteis::ErrorBuffer().startsWith("GetID: no such table: nada")) << Uteis::ErrorBuffer().toStdString();
    EXPECT_EQ(FrmModulo->GetNome("classe", "NADA", "5"), "");
    // Entries after the first are set apart by a leading carriage return.
    EXPECT_TRUE(Uteis::ErrorBuffer().contains("\rGetNome: no such column: NADA"));
    // The question mark shows that the ID is bound to the statement, not pasted into its text.
    EXPECT_TRUE(Uteis::ProcAtual().contains(" SQL: Select NADA From classe Where ID = ?"));
    EXPECT_EQ(FrmModulo->Select("nada", "ID", "", ""), "");
    EXPECT_EQ(FrmModulo->Listar("nada", "X", ""), "");
    EXPECT_FALSE(FrmModulo->ExecDD("update nada set X = 1"));
    EXPECT_TRUE(Uteis::ErrorBuffer().contains("\rExecDD: no such table: nada"));
    // One statement per call: a second one is refused and nothing runs.
    EXPECT_FALSE(FrmModulo->ExecDD("delete from classe where ID = 1; delete from classe"));
    // All five rows remain, so the first delete did not run either: the text is refused before
    // anything is executed.
    EXPECT_EQ(FrmModulo->Select("classe", "ID", "", "").count("<Reg_"), 5);
    EXPECT_EQ(FrmModulo->Select("classe", "ID", "1=1; delete from classe", ""), "");
    // Nor is text after the statement that does not compile.
    EXPECT_FALSE(FrmModulo->ExecDD("update classe set DV = 'd4' where ID = 1; isto não é sql"));
    EXPECT_EQ(FrmModulo->GetNome("classe", "DV", "1"), "d12");
    EXPECT_EQ(FrmModulo->Select("classe", "ID", "ID = 1; drop tabela", ""), "");
    // Trailing semicolons and comments are not statements.
    EXPECT_TRUE(FrmModulo->ExecDD("update classe set DV = 'd12' where ID = 1; -- bárbaro\n/* fim */ ;"));
}

TEST_F(Local, ExecDDAndUPDMemo)
{
    EXPECT_TRUE(FrmModulo->ExecDD("insert into beneficios (ID_PM, ID_CMP) values ('PDJ_3', 4)"));
    EXPECT_TRUE(FrmModulo->ExecDD("Delete from beneficios Where ID_PM = 'PDJ_3'"));
    EXPECT_EQ(FrmModulo->Select("beneficios", "ID", "", ""), "");
    // Quotes, commas and line breaks must come back unchanged from the memo write.
    FrmModulo->UPDMemo("classe", "5", "Texto com 'aspas', vírgulas\r\ne linhas");
    EXPECT_EQ(FrmModulo->GetNome("classe", "DESCRICAO", "5"), "Texto com 'aspas', vírgulas\r\ne linhas");
    // An unknown ID changes nothing and adds no row.
    FrmModulo->UPDMemo("classe", "99", "nada");
    EXPECT_EQ(FrmModulo->Select("classe", "ID", "DESCRICAO = 'nada'", ""), "");
}

TEST_F(Local, ConnectionSettingsAndRand)
{
    // SQLite has random() but no RAND(), so this works only if the module registers the function
    // on its connection.
    const QString r = FrmModulo->Select("classe", "RAND() as R", "ID = 1", "");
    bool ok = false;
    const double v = Uteis::GetTag(r, "R").replace(',', '.').toDouble(&ok);
    EXPECT_TRUE(ok);
    EXPECT_GE(v, 0.0);
    EXPECT_LT(v, 1.0);
    EXPECT_TRUE(FrmModulo->ExecDD("create table pai (ID integer primary key)"));
    EXPECT_TRUE(FrmModulo->ExecDD("create table filho (ID integer primary key, P integer references pai(ID))"));
    // No row 42 exists in pai. SQLite enforces references only on connections that switch this on,
    // so the refusal proves the setting.
    EXPECT_FALSE(FrmModulo->ExecDD("insert into filho values (1, 42)")); // foreign keys on
    EXPECT_EQ(Uteis::GetTag(FrmModulo->Select("pragma_journal_mode", "journal_mode", "", ""), "JOURNAL_MODE"),
              "wal");
    EXPECT_EQ(FrmModulo->CaminhoBanco(), arquivo());
}

// A module re-created after a connection failure reads the local file before any
// server call has configured it.
TEST_F(Local, RecreatedModuleWorksBeforeAnyServerCall)
{
    Uteis::RecriaModulo();
    EXPECT_FALSE(FrmModulo->TemProxy());
    EXPECT_EQ(FrmModulo->GetNome("classe", "CLASSE", "2"), "Bardo");
}

TEST(LocalSemArquivo, MissingFileIsReportedNotCreated)
{
    // The folder stays empty, and the module is a local object, so the global one is not involved.
    QTemporaryDir d;
    TFrmModulo::PastaBanco() = d.path();
    TFrmModulo m;
    Uteis::ErrorBuffer().clear();
    EXPECT_EQ(m.Select("classe", "ID", "", ""), "");
    EXPECT_FALSE(Uteis::ErrorBuffer().isEmpty());
    // A plain SQLite open would create an empty file here and hide that the rules are absent.
    EXPECT_FALSE(QFile::exists(d.filePath("dd.dll")));
    // The folder setting is shared and this folder is about to be deleted, so it must not stay
    // set.
    TFrmModulo::PastaBanco().clear();
}
