/*
 * Checks the rule-table look-ups against a small database that is filled again for each test. The
 * look-ups keep their answers in caches and reach the rest of the program through the hooks in
 * LigacoesRegras, so every test starts with both cleared. Many tests ask once, change the row by
 * SQL and ask again: an old value then proves the answer was kept, a new one that the table was
 * read. Expected values come from the rows inserted in SetUp, so changing a row there can break
 * several tests.
 */
#include "BancoMemoria.h"
#include "EstadoRegras.h"
#include "LeituraRegras.h"
#include "PrintQt.h"
#include "Sessao.h"
#include "TabelasRegras.h"
#include "Tags.h"
#include "Trace.h"

using namespace Uteis;

namespace {

class TabelasRegrasTest : public ::testing::Test {
protected:
    // A new fixture object is built for each test, so SQL changes made by one test do not reach
    // the next.
    BancoMemoria banco;

    void SetUp() override
    {
        // The caches outlive the fixture; answers kept from an earlier test would hide the rows
        // inserted below.
        LimpaCachesRegras();
        LigacoesRegras() = TLigacoesRegras();
        // Some rows are edge cases on purpose: class 9 has an empty name and a null DV, class 7
        // has a quote in its name, and the classe_niv row for level 1 is all null.
        banco.ExecDD(R"(
create table classe (ID integer primary key, CLASSE text, DV text, ID_FON integer, PRE_REQUISITOS text,
                     DESCRICAO text);
insert into classe values (1,'Bárbaro','d12',1,'',''),(2,'Bardo','d6',1,'',''),(5,'Guerreiro','d10',1,'','Luta'),
                          (7,'O''Brien','d8',3,'<TEN>Leal|',''),(9,'',null,2,'','');
create table bonus (ID integer primary key, BONUS text, ABREV text, SURPRESA text, TOQUE text, ACUMULA text);
insert into bonus values (0,'Sem tipo','',1,1,1),(7,'Natural','NAT',1,0,0),(12,'Sorte','SOR',1,1,0),
                         (55,'Fora','FOR',0,0,0);
create table fonte (ID integer primary key, LIVRO text);
insert into fonte values (1,'Livro do Jogador'),(2,'Livro do Mestre'),(150,'Suplemento');
create table talento (ID integer primary key, TALENTO text, BENEFICIOS text, ID_FON integer, PRE_REQUISITOS text);
insert into talento values (10,'Ataque Poderoso','<BTP>0|',1,''),(15,'Trespassar','',1,''),
                           (20,'Esquiva','',2,'<DES>13|'),(30,'Exótico','',3,'');
alter table talento add column TIPO text;
create table item (ID integer primary key, ITEM text, PRECO real);
insert into item values (727,'Espada Longa',15),(1908,'Corda',1);
create table classe_niv (ID integer primary key, ID_CLA integer, NIVEL integer, MD0 integer, MD1 integer,
  MD2 integer, MD3 integer, MD4 integer, MD5 integer, MD6 integer, MD7 integer, MD8 integer, MD9 integer);
insert into classe_niv values (1,4,5,3,2,1,0,-1,-1,-1,-1,-1,-1),(2,4,1,null,null,null,null,null,null,null,null,null,null);
create table monstro (ID integer primary key, DV text);
insert into monstro values (3,'d8');
create table tamanho (ID integer primary key, ATUAL text);
insert into tamanho values (5,'Médio'),(6,'Grande');
create table dano (ID integer primary key, "Pequeno" text, "Médio" text, "Grande" text);
insert into dano values (1,'1d6','1d8','2d6'),(2,'1d4','1d6','1d8');
)");
    }
    // Runs after the test body, even when an expectation failed, so the session flag, the
    // character and the hooks never leak into other tests of the program.
    void TearDown() override
    {
        Sessao().vPDJ = false;
        PersonagemRegras() = TPersonagemRegras();
        LigacoesRegras() = TLigacoesRegras();
        LimpaCachesRegras();
    }
};

}

// The row is chosen by ID or, without one, by abbreviation; abbreviations and column names match
// in any case.
TEST_F(TabelasRegrasTest, BonusTypes)
{
    EXPECT_EQ(BonusTypeField("7", "", "Acumula"), "0");
    EXPECT_EQ(BonusTypeField("7", "", "bonus"), "Natural");
    EXPECT_EQ(BonusTypeField("", "nat", "Surpresa"), "1");
    // An ID of "0" counts as not given, although the table has a row 0: the abbreviation decides
    // and row 12 answers.
    EXPECT_EQ(BonusTypeField("0", "SOR", "xx"), "12"); // unknown column: the ID
    EXPECT_EQ(BonusTypeField("", "zzz", "BONUS"), "");
    EXPECT_EQ(BonusTypeField("55", "", "BONUS"), "");  // outside the cache's 50 rows
    EXPECT_EQ(BonusTypeField("", "FOR", "BONUS"), "");
    // Read once per run.
    EXPECT_TRUE(banco.ExecDD("update bonus set BONUS = 'Outro' where ID = 7"));
    EXPECT_EQ(BonusTypeField("7", "", "BONUS"), "Natural");
}

TEST_F(TabelasRegrasTest, SourceBooks)
{
    EXPECT_EQ(SourceBooks("2"), "Livro do Mestre");
    EXPECT_EQ(SourceBooks("150"), "Suplemento");
    EXPECT_EQ(SourceBooks("0"), "");
    EXPECT_EQ(SourceBooks("151"), "");
    EXPECT_EQ(SourceBooks("x"), "");
}

// With an ID the look-up returns the column's value, or empty if there is no row. With an empty ID
// it searches the column for the given value and returns the ID, or "0" if nothing matches.
TEST_F(TabelasRegrasTest, FeatAndItemCaches)
{
    EXPECT_EQ(FeatLookup("10", "TALENTO", ""), "Ataque Poderoso");
    EXPECT_EQ(FeatLookup("99", "TALENTO", ""), "");
    EXPECT_EQ(FeatLookup("", "TALENTO", ""), "");
    // Answers, found or not, come from the cache once asked.
    EXPECT_TRUE(banco.ExecDD("update talento set TALENTO = 'Mudou' where ID = 10"));
    EXPECT_TRUE(banco.ExecDD("insert into talento (ID, TALENTO) values (99, 'Novo')"));
    EXPECT_EQ(FeatLookup("10", "TALENTO", ""), "Ataque Poderoso");
    EXPECT_EQ(FeatLookup("99", "TALENTO", ""), "");
    // Answers are kept by column: the name of 10 stays old while its benefits, not asked before,
    // are read now.
    EXPECT_EQ(FeatLookup("10", "BENEFICIOS", ""), "<BTP>0|"); // a new column for a known id
    EXPECT_TRUE(banco.ExecDD("update talento set BENEFICIOS = 'mudou' where ID = 10"));
    EXPECT_EQ(FeatLookup("10", "BENEFICIOS", ""), "<BTP>0|") << "asked once, kept in the id's own row";

    EXPECT_EQ(ItemLookup("", "ITEM", "Espada Longa"), "727");
    EXPECT_TRUE(banco.ExecDD("update item set ITEM = 'Mudou' where ID = 727"));
    // Only the reverse look-up had been asked before the rename, so it must also have kept the
    // name under ID 727.
    EXPECT_EQ(ItemLookup("727", "ITEM", ""), "Espada Longa");
    EXPECT_EQ(ItemLookup("", "ITEM", "Espada Longa"), "727");
    EXPECT_EQ(ItemLookup("", "ITEM", "Nada"), "0");
    EXPECT_EQ(ItemLookup("", "ITEM", "Nada"), "0");
    // A name that was not found is no answer for an id: there is no item 0.
    EXPECT_EQ(ItemLookup("0", "ITEM", ""), "");
    EXPECT_EQ(ItemLookup("", "ITEM", "Outra"), "0");
    EXPECT_EQ(ItemLookup("", "ITEM", "Nada"), "0");
    // The feat and item caches are apart.
    EXPECT_EQ(FeatLookup("727", "ITEM", ""), "");

    // A look-up whose statement failed is asked again, not kept as "nothing there".
    EXPECT_EQ(FeatLookup("", "RESUMO_NOVO", "Forte"), "0");
    EXPECT_EQ(FeatLookup("20", "RESUMO_NOVO", ""), "");
    EXPECT_TRUE(banco.ExecDD("alter table talento add column RESUMO_NOVO text"));
    EXPECT_TRUE(banco.ExecDD("update talento set RESUMO_NOVO = 'Forte' where ID = 10"));
    EXPECT_TRUE(banco.ExecDD("update talento set RESUMO_NOVO = 'Ágil' where ID = 20"));
    EXPECT_EQ(FeatLookup("", "RESUMO_NOVO", "Forte"), "10");
    EXPECT_EQ(FeatLookup("20", "RESUMO_NOVO", ""), "Ágil");
}

// Reading many ids ahead in one statement leaves the same answers the look-ups one by one
// would have kept: found values, empty ones, ids with no row; the reverse look-up still
// finds names there, and what was not read ahead is still read when asked.
TEST_F(TabelasRegrasTest, ReadingAheadAnswersAsTheLookUps)
{
    // A null must be kept as an empty answer, not taken for something still to be read.
    EXPECT_TRUE(banco.ExecDD("update talento set BENEFICIOS = null where ID = 20"));
    // The list mixes a repeated ID, one without a row, one that is no number and one with a
    // leading zero; none of them may spoil the others.
    PreparaTalentos({"10", "20", "99", "20", "x", "010"}, {"TALENTO", "BENEFICIOS"});
    // Every row changes after the read ahead, so below an old value means it was kept and "Mudou"
    // means the table was asked again.
    EXPECT_TRUE(banco.ExecDD("update talento set TALENTO = 'Mudou', BENEFICIOS = 'mudou'"));
    EXPECT_TRUE(banco.ExecDD("insert into talento (ID, TALENTO) values (99, 'Novo')"));
    EXPECT_EQ(FeatLookup("10", "TALENTO", ""), "Ataque Poderoso");
    EXPECT_EQ(FeatLookup("10", "BENEFICIOS", ""), "<BTP>0|");
    EXPECT_EQ(FeatLookup("20", "BENEFICIOS", ""), "");
    EXPECT_EQ(FeatLookup("99", "TALENTO", ""), "") << "no row when read ahead, as a look-up keeps it";
    // No row is called Esquiva any more, so 20 can only come from what was read ahead.
    EXPECT_EQ(FeatLookup("", "TALENTO", "Esquiva"), "20");
    EXPECT_EQ(FeatLookup("15", "TALENTO", ""), "Mudou") << "not read ahead";
    EXPECT_EQ(FeatLookup("010", "TALENTO", ""), "Mudou") << "only plain whole numbers are read ahead";

    // A column the table lacks spoils nothing and reports nothing: the look-ups ask alone.
    ErrorBuffer().clear();
    PreparaItens({"727"}, {"ITEM", "NAO_HA"});
    EXPECT_TRUE(ErrorBuffer().isEmpty()) << ErrorBuffer().toStdString();
    EXPECT_TRUE(banco.ExecDD("update item set ITEM = 'Mudou' where ID = 727"));
    // The missing column made the whole read ahead keep nothing, ITEM included, so the name comes
    // from the changed row.
    EXPECT_EQ(ItemLookup("727", "ITEM", ""), "Mudou");

    Regras::LimpaNomes();
    Regras::PreparaNomes("classe", "DV", {"1", "9", "99", "0"});
    EXPECT_TRUE(banco.ExecDD("update classe set DV = 'd4'"));
    EXPECT_TRUE(banco.ExecDD("insert into classe (ID, CLASSE, DV) values (99, 'Nova', 'd6')"));
    EXPECT_EQ(Regras::Nome("classe", "DV", "1"), "d12");
    // Table and column names match in any case, and the null DV was kept as empty; a fresh read
    // would give "d4".
    EXPECT_EQ(Regras::Nome("CLASSE", "dv", "9"), "");
    EXPECT_EQ(Regras::Nome("classe", "DV", "99"), "");
    EXPECT_EQ(Regras::Nome("classe", "DV", "2"), "d4") << "not read ahead";
}

// Sizes are found by ID or exact name. The fixture's tamanho table has only rows 5 and 6, so the
// records for "1" and "Colossal+" do not come from it.
TEST_F(TabelasRegrasTest, SizesAndHitDice)
{
    const QString medio = SizeRecord("Médio");
    EXPECT_EQ(medio, SizeRecord("5"));
    EXPECT_EQ(GetTag(medio, "CARGA"), "1");
    EXPECT_TRUE(medio.startsWith("<Reg_0001><ID>5</ID><ANTERIOR>Pequeno</ANTERIOR><ATUAL>Médio</ATUAL>"));
    EXPECT_EQ(GetTag(SizeRecord("1"), "CARGA"), "0,125");
    EXPECT_EQ(GetTag(SizeRecord("Colossal+"), "ATROPELAR"), "20");
    for (const char *nada : {"0", "11", "médio", ""})
        EXPECT_EQ(SizeRecord(nada), "") << nada;

    // The letter picks the table, C for classe and M for monstro, and the leading "d" is dropped:
    // "d10" gives "10".
    EXPECT_EQ(HitDie("C", "5"), "10");
    EXPECT_EQ(HitDie("M", "3"), "8");
    EXPECT_EQ(HitDie("X", "3"), "");
}

TEST_F(TabelasRegrasTest, MaxSpellCircle)
{
    // This row holds 3, 2, 1, 0 in MD0 to MD3 and -1 from MD4 on; MD3 is the last column that is
    // not negative, so a 0 there still counts.
    EXPECT_EQ(MaxSpellCircle("4", "5"), "3");
    // A row of nulls and, in the next line, a level without a row both give empty.
    EXPECT_EQ(MaxSpellCircle("4", "1"), "");
    EXPECT_EQ(MaxSpellCircle("4", "9"), "");
    EXPECT_EQ(MaxSpellCircle("4) or (1=1", "5"), "");
}

TEST_F(TabelasRegrasTest, PrereqsBySource)
{
    QString fontes = "1,2", ban = "15";
    QStringList checados;
    // The hooks capture these locals by reference, so assigning to fontes or ban changes the next
    // call. They must not outlive the test body, which is why TearDown replaces them.
    LigacoesRegras().fontes = [&] { return fontes; };
    LigacoesRegras().banTalentos = [&] { return ban; };
    LigacoesRegras().checaPrereqs = [&](const QString &p, const QString &alvo) {
        checados << p + "@" + alvo;
        return p == "<DES>13|";
    };
    // Sources 1 and 2 offer 10, 15 and 20; 15 is banned and 20 passes the check, which leaves
    // "10,20".
    EXPECT_EQ(PrereqsBySource("talento", "P"), "10,20");
    // The check runs only for the feat that has prerequisites; 10 has none and is accepted without
    // it.
    EXPECT_EQ(checados, QStringList{"<DES>13|@P"});
    fontes = "";
    // An empty source list means no limit, so 30 from source 3 joins in.
    EXPECT_EQ(PrereqsBySource("Talento", "P"), "10,20,30");
    // Document text cannot change the statement: only its numbers are used.
    fontes = "1) or (1=1";
    EXPECT_EQ(PrereqsBySource("talento", "P"), "");
    fontes = "1, 3";
    ban = "15,x,10";
    // The space in "1, 3" is accepted and the "x" in the ban list is ignored: 10 and 15 are
    // banned, 20 is from source 2, so 30 remains.
    EXPECT_EQ(PrereqsBySource("talento", "P"), "30");

    LigacoesRegras().banClasses = [] { return QString("2"); };
    LigacoesRegras().prereqsPericias = [](const QString &id) { return id == "7" ? QString("<PRC>4[5],|") : QString(); };
    // Accepts only the class's own prerequisites followed by its skill ones, so class 7 is listed
    // only if both are joined, in this order, before the check.
    LigacoesRegras().checaPrereqs = [&](const QString &p, const QString &) { return p == "<TEN>Leal|<PRC>4[5],|"; };
    fontes = "";
    EXPECT_EQ(PrereqsBySource("classe", "P"), "1,5,7,9");
}

// Count and die are joined and searched in the column of the first size; the answer is the same
// row's column for the second. "1d8" under Médio is row 1, whose Grande is "2d6"; "3d8" is in no
// row and gives empty.
TEST_F(TabelasRegrasTest, DamageBySize)
{
    EXPECT_EQ(DamageBySize("1", "d8", "Médio", "Médio"), "1d8");
    EXPECT_EQ(DamageBySize("1", "d8", "Médio", "Grande"), "2d6");
    EXPECT_EQ(DamageBySize("1", "d6", "Médio", "Pequeno"), "1d4");
    EXPECT_EQ(DamageBySize("3", "d8", "Médio", "Grande"), "");
    EXPECT_EQ(DamageBySize("1", "d8", "Natural", "Grande"), "1d8");
    EXPECT_EQ(DamageBySize("1", "d8", "Médio\" = '1d8' or \"Grande", "Grande"), "");
    Sessao().vPDJ = true;
    PersonagemRegras().tamanho = 4;
    // With vPDJ set, "Natural" stands for the character's own size, counted from 0: 4 acts as
    // Médio and gives "2d6", 5 as Grande and leaves "1d8". Without the flag the damage came back
    // unchanged.
    EXPECT_EQ(DamageBySize("1", "d8", "Natural", "Grande"), "2d6");
    PersonagemRegras().tamanho = 5;
    EXPECT_EQ(DamageBySize("1", "d8", "Natural", "Grande"), "1d8");
}
