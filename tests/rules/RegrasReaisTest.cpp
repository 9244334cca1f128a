// The cached rules readers on the rules database the build makes. Skipped when it has
// not been built.

#include "Consulta.h"
#include "FrmModulo.h"
#include "PrintQt.h"
#include "TabelasRegras.h"
#include "Tags.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class RegrasReais : public ::testing::Test {
protected:
    QTemporaryDir pasta;

    void SetUp() override
    {
        const QString origem = QStringLiteral(TAVRO_BINARY_DIR "/data/dd.dll");
        if (!QFile::exists(origem))
            GTEST_SKIP() << "rules database not built";
        // A copy: the connection's journal files must not land in the build tree.
        ASSERT_TRUE(QFile::copy(origem, pasta.filePath("dd.dll")));
        TFrmModulo::PastaBanco() = pasta.path();
        Uteis::RecriaModulo();
        Uteis::LimpaCachesRegras();
        Uteis::LimpaCacheLookup();
    }
    void TearDown() override
    {
        delete FrmModulo;
        FrmModulo = nullptr;
        TFrmModulo::PastaBanco().clear();
        Uteis::LimpaCachesRegras();
        Uteis::LimpaCacheLookup();
    }
};

}

// The size table the program holds as constants is the one in the database.
TEST_F(RegrasReais, SizeTableMatchesTheDatabase)
{
    for (int n = 1; n <= 10; ++n)
        EXPECT_EQ(Uteis::SizeRecord(QString::number(n)),
                  Uteis::SelectRows("dados", "tamanho", "*", "ID = 0" + QString::number(n), ""))
            << n;
}

TEST_F(RegrasReais, ReadersOnRealRows)
{
    EXPECT_EQ(Uteis::DamageBySize("1", "d8", "Médio", "Grande"), "2d6");
    EXPECT_EQ(Uteis::DamageBySize("1", "d6", "Médio", "Pequeno"), "1d4");
    EXPECT_EQ(Uteis::HitDie("C", "1"), "12");
    EXPECT_EQ(Uteis::LookupName("dados", "classe", "CLASSE", "1"), "Bárbaro");
    EXPECT_EQ(Uteis::LookupID("dados", "classe", "CLASSE", "Bárbaro"), 1);
    EXPECT_EQ(Uteis::BonusTypeField("", "alq", "BONUS"), "Alquimico");
    EXPECT_EQ(Uteis::ItemLookup("727", "ITEM", ""), "Ataque Desarmado");
    const QString lista = Uteis::ListRows("dados", "bonus", "BONUS", "ID < 4", false);
    EXPECT_TRUE(lista.contains("1#Alquimico|")) << lista.toStdString();
}
