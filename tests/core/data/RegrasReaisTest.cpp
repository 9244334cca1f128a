// The query facade on the rules database the build makes. Skipped when it has not been
// built.

#include "Consulta.h"
#include "CopiaBancoRegras.h"
#include "FrmModulo.h"
#include "PrintQt.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Works on a copy of the rules database in a temporary folder, with the global module rebuilt to
// read it.
class RegrasReais : public ::testing::Test {
protected:
    QTemporaryDir pasta;

    void SetUp() override
    {
        // The skip leaves SetUp before any shared state changes; TearDown still runs afterwards.
        if (CopiaBancoRegras(pasta).isEmpty())
            GTEST_SKIP() << "rules database not built";
        TFrmModulo::PastaBanco() = pasta.path();
        Uteis::RecriaModulo();
        // The look-up cache outlives the module, so names kept from another test's database would
        // otherwise be answered here.
        Uteis::LimpaCacheLookup();
    }
    void TearDown() override
    {
        delete FrmModulo;
        FrmModulo = nullptr;
        TFrmModulo::PastaBanco().clear();
        Uteis::LimpaCacheLookup();
    }
};

}

TEST_F(RegrasReais, LookupsOnRealRows)
{
    EXPECT_EQ(Uteis::LookupName("dados", "classe", "CLASSE", "1"), "Bárbaro");
    EXPECT_EQ(Uteis::LookupID("dados", "classe", "CLASSE", "Bárbaro"), 1);
    // The condition can match several rows, so only the presence of one entry is checked.
    const QString lista = Uteis::ListRows("dados", "bonus", "BONUS", "ID < 4", false);
    EXPECT_TRUE(lista.contains("1#Alquímico|")) << lista.toStdString();
}
