// The front page's ammunition read against a real tavro-server: the character's four
// fullest ammunition rows, most first, and nothing of another player's character.
#include "World.h"

#include "ClienteServidor.h"
#include "Conexao.h"
#include "Frente.h"
#include "Sessao.h"
#include "Tags.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace test;

namespace {

// Needs no rules database, so it has no skip; the folder handed to Liga stays empty. Each test
// inserts its own rows through Item.
class MunicaoServidor : public WorldSuite<MunicaoServidor> {
public:
    static inline const std::string kSettings;

protected:
    QTemporaryDir pasta;

    void SetUp() override
    {
        // The world is shared between tests, so rows left by an earlier one would change which
        // four come first.
        world->server.sql("DELETE FROM campanha.itens");
        clienteservidor::Liga(pasta.path(), world->server.port());
        Uteis::RecriaModulo();
        Sessao().vToken = QString::fromStdString(world->tJog1);
        Sessao().vID_USU = QString::number(world->jog1);
        Sessao().vID_CMP = QString::number(world->cmp);
        Sessao().vID_PER = QString::number(world->per1);
    }
    void TearDown() override { clienteservidor::Desliga(); }

    // Adds one row; the class defaults to ammunition. The texts go into the SQL unescaped, so a
    // name must not hold an apostrophe.
    void Item(int64_t per, const std::string &nome, int atual, const std::string &classe = "Munição")
    {
        world->server.sql("INSERT INTO campanha.itens (ID_PER, ID_CMP, ID_ITEM, ITEM, ATUAL, CLASSIFICACAO) VALUES (" +
                          std::to_string(per) + ", " + std::to_string(world->cmp) + ", 1, '" + nome + "', " +
                          std::to_string(atual) + ", '" + classe + "')");
    }
};

}

TEST_F(MunicaoServidor, TheFourFullestOfTheCharacterMostFirst)
{
    // The rows go in out of order, so the sorting has to come from the query. Tochas (40) would
    // lead if the class were ignored, Flechas de Bran (99) if the owner were, and Agulhas (2) is
    // the fifth amount, cut by the limit of four.
    Item(world->per1, "Flechas", 30);
    Item(world->per1, "Virotes", 5);
    Item(world->per1, "Pedras", 0);
    Item(world->per1, "Tochas", 40, "Equipamento");
    Item(world->per1, "Dardos", 12);
    Item(world->per1, "Balas", 7);
    Item(world->per1, "Agulhas", 2);
    Item(world->per2, "Flechas de Bran", 99);

    Uteis::RecordReader r(Frente::MunicaoServidor(world->per1));
    QStringList lidos;
    // The reader starts before the first record, so next must succeed before a value is read.
    while (r.next())
        lidos << r.value(u"ITEM") + QLatin1Char('=') + r.value(u"ATUAL");
    EXPECT_EQ(lidos, (QStringList{"Flechas=30", "Dardos=12", "Balas=7", "Virotes=5"}));

    // Another player's character shows nothing, whether the gate refuses or filters.
    QString outro;
    // A refusal throws and leaves the text empty; a filtered answer fills it without the row. Both
    // pass the check on the name.
    try {
        outro = Frente::MunicaoServidor(world->per2);
    } catch (const std::exception &) {
    }
    EXPECT_FALSE(outro.contains("Bran"));
}
