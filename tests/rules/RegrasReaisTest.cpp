// The cached rules readers on the rules database the build makes. Skipped when it has
// not been built.

#include "BancoMemoria.h"
#include "CopiaBancoRegras.h"
#include "LeituraRegras.h"
#include "PrintQt.h"
#include "TabelasRegras.h"
#include "Tags.h"

#include <QFile>
#include <memory>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class RegrasReais : public ::testing::Test {
protected:
    QTemporaryDir pasta;

    void SetUp() override
    {
        const QString copia = CopiaBancoRegras(pasta);
        if (copia.isEmpty())
            GTEST_SKIP() << "rules database not built";
        banco = std::make_unique<BancoMemoria>(copia);
        Uteis::LimpaCachesRegras();
    }
    void TearDown() override
    {
        banco.reset();
        Uteis::LimpaCachesRegras();
    }
    std::unique_ptr<BancoMemoria> banco;
};

}

// The size table the program holds as constants is the one in the database.
TEST_F(RegrasReais, SizeTableMatchesTheDatabase)
{
    for (int n = 1; n <= 10; ++n) {
        Sql::Comando q = banco->Prepara("SELECT * FROM tamanho WHERE ID = ?");
        q.bind(1, n);
        EXPECT_EQ(Uteis::SizeRecord(QString::number(n)), Regras::Registros(q)) << n;
    }
}

TEST_F(RegrasReais, ReadersOnRealRows)
{
    EXPECT_EQ(Uteis::DamageBySize("1", "d8", "Médio", "Grande"), "2d6");
    EXPECT_EQ(Uteis::DamageBySize("1", "d6", "Médio", "Pequeno"), "1d4");
    EXPECT_EQ(Uteis::HitDie("C", "1"), "12");
    EXPECT_EQ(Regras::Nome("classe", "CLASSE", "1"), "Bárbaro");
    EXPECT_EQ(Uteis::BonusTypeField("", "alq", "BONUS"), "Alquímico");
    EXPECT_EQ(Uteis::ItemLookup("727", "ITEM", ""), "Ataque Desarmado");
}
