/*
 * Gives each test its own SQLite rules file in a temporary folder and a global module that reads
 * it. SetUp sets the folder first, then writes the file, then asks for the module; TearDown
 * removes the module while the folder still exists.
 */
#pragma once
// A small rules database made by each test in a folder of its own.

#include "FrmModulo.h"
#include "PrintQt.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

// Uses a connection of its own, apart from the module's, and creates the file if it is absent. A
// failed ASSERT leaves only this function, so the calling test goes on.
inline void execSql(const QString &arquivo, const char *sql)
{
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(arquivo.toUtf8().constData(), &db), SQLITE_OK);
    char *erro = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &erro);
    EXPECT_EQ(rc, SQLITE_OK) << (erro ? erro : "");
    sqlite3_free(erro);
    sqlite3_close(db);
}

class BancoLocal : public ::testing::Test {
protected:
    QTemporaryDir pasta;

    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        TFrmModulo::PastaBanco() = pasta.path();
        // The rows hold the awkward cases on purpose: an accent, an apostrophe, an empty name,
        // nulls, and markup inside a value.
        execSql(arquivo(), R"(
create table classe (ID integer primary key, CLASSE text, DV text, ID_FON integer, PRE_REQUISITOS text,
                     DESCRICAO text);
insert into classe values (1,'Bárbaro','d12',1,'',''),(2,'Bardo','d6',1,'',''),(5,'Guerreiro','d10',1,'','Luta'),
                          (7,'O''Brien','d8',3,'<TEN>Leal|',''),(9,'',null,2,'','');
create table medidas (ID integer primary key, NOME text, VALOR real, QUANDO datetime);
insert into medidas values (1,'oitavo',0.125,'2026-12-25 18:30:00'),(2,null,2.0,null),(3,'<b>x</b>',1.5,null);
create table beneficios (ID integer primary key, ID_PM text, ID_CMP integer);
)");
        Uteis::Modulo();
    }
    void TearDown() override
    {
        delete FrmModulo;
        FrmModulo = nullptr;
        TFrmModulo::PastaBanco().clear();
    }
    QString arquivo() const { return pasta.filePath("dd.dll"); }
};
