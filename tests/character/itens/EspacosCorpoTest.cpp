// The body slots: first-match slot choice, the offers of a load, saved choices restored
// with stale keys emptied, and the writing of the player's choices with the armour flag.
#include "CatalogoFalso.h"
#include "EspacosCorpo.h"

#include "EstadoRegras.h"
#include "Sessao.h"
#include "Campanha.h"
#include "Stores.h"

#include <gtest/gtest.h>
#include <stdexcept>

// Named, so that the slot names it opens stay inside this file in a unity batch.
namespace espacos_corpo_teste {
namespace {

using namespace EspacosCorpo;

// Answers the armour lookup from a table and counts the sheet saves, so a test can tell how many
// times the slots were saved.
struct FonteFalsa : IFonteEspacos {
    QHash<QString, QString> desloca; // item name -> DESLOCA
    // Makes the lookup throw, as a lost connection would.
    bool falha = false;
    int gravacoes = 0;
    QString Desloca(const QString &nome) override
    {
        if (falha)
            throw std::runtime_error("sem conexão");
        // A name that isn't in the table gives an empty text, which the tests use for armour that
        // doesn't slow its wearer.
        return desloca.value(nome);
    }
    bool GravaFicha() override
    {
        ++gravacoes;
        return true;
    }
};

// Reads a slot's saved choice straight from the sheet, past TEspacosCorpo, so the tests check what
// was really stored.
QString chave(const char *k)
{
    return Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("L"), QStringLiteral("Espaco"), QString::fromUtf8(k));
}
void gravaChave(const char *k, const QString &v)
{
    Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("G"), QStringLiteral("Espaco"), QString::fromUtf8(k), v);
}

// The sheet stores and PersonagemRegras() are shared by the whole process, so both ends of a test
// reset them.
class EspacosCorpoTest : public ::testing::Test {
protected:
    CatalogoFalso cat;
    FonteFalsa fonte;

    void SetUp() override
    {
        Uteis::CreateStores();
        Uteis::LimpaPer();
        PersonagemRegras() = TPersonagemRegras();
        cat.itens["10"] = {{"ITEM", "Capa"}, {"ESPACO", "Ombros"}};
        // Names two slots but may be offered in only one of them, the outer torso.
        cat.itens["11"] = {{"ITEM", "Armadura de Couro"}, {"ESPACO", "Torso Sobre, Braço"}, {"CLASSIFICACAO", "Armadura Leve"}};
        cat.itens["12"] = {{"ITEM", "Anel"}, {"ESPACO", "Dedo"}};
        // With no ESPACO, only the classification can lead this item to the shield slot.
        cat.itens["13"] = {{"ITEM", "Escudo Pesado"}, {"ESPACO", ""}, {"CLASSIFICACAO", "Escudo"}};
        cat.itens["14"] = {{"ITEM", "Corda"}, {"ESPACO", "Off"}};
        cat.itens["15"] = {{"ITEM", "Meia-Armadura"}, {"ESPACO", "Torso Sobre"}, {"CLASSIFICACAO", "Armadura Pesada"}};
    }
    void TearDown() override
    {
        Uteis::LimpaPer();
        PersonagemRegras() = TPersonagemRegras();
    }
};

TEST(EspacosCorpo, TheFirstMatchingTestChoosesTheSlot)
{
    const struct {
        const char *espaco, *classe;
        // The slot's index, or -1 for an item that fits nowhere. "Torso Sobre" also contains
        // "Torso", so the longer name has to be tested first or armour would land in the inner
        // slot.
        int esperado;
    } casos[] = {
        {"Ombros", "", Ombros},
        {"Torso Sobre, Braço", "Armadura Leve", TorsoSobre},
        {"Torso", "", Torso},
        {"Cabeça, Olhos", "", Cabeca},
        {"Mãos", "Escudo", Escudo}, // the shield test comes before the hands
        {"Dedo", "", Dedo1},
        {"Pés", "", Pes},
        {"Off", "", -1},
        {"", "", -1},
    };
    for (const auto &c : casos)
        EXPECT_EQ(Encaixe(QString::fromUtf8(c.espaco), QString::fromUtf8(c.classe)), c.esperado) << c.espaco;
}

TEST_F(EspacosCorpoTest, OffersGoToOneSlotAndARingToBothFingers)
{
    // The lists are filled by the offers alone. Index 0 of each list is the empty entry that means
    // nothing is worn, so real items start at 1.
    TEspacosCorpo e(cat, fonte);
    e.Oferece("10", "Capa");
    e.Oferece("11", "Armadura de Couro");
    e.Oferece("12", "Anel de Proteção");
    // The same catalogue id offered under another name is a second entry, since the lists hold the
    // names of the ledger rows.
    e.Oferece("12", "Anel de Escalada");
    e.Oferece("14", "Corda");
    // The carriage return is dropped without a space in its place, hence "EscudoPesado" in the
    // list.
    e.Oferece("13", "Escudo\rPesado");
    EXPECT_EQ(e.Lista(Ombros), (QStringList{"", "Capa"}));
    EXPECT_EQ(e.Lista(TorsoSobre), (QStringList{"", "Armadura de Couro"}));
    EXPECT_EQ(e.Lista(Braco), QStringList{""});
    EXPECT_EQ(e.Lista(Torso), QStringList{""});
    EXPECT_EQ(e.Lista(Dedo1), (QStringList{"", "Anel de Proteção", "Anel de Escalada"}));
    EXPECT_EQ(e.Lista(Dedo2), e.Lista(Dedo1));
    EXPECT_EQ(e.Lista(Escudo), (QStringList{"", "EscudoPesado"}));
    EXPECT_EQ(e.Lista(Cintura), QStringList{""});
}

TEST_F(EspacosCorpoTest, SavedChoicesComeBackAndAGoneItemEmptiesItsKey)
{
    gravaChave("Dedo1", "Anel de Proteção");
    gravaChave("Dedo2", "Anel de Escalada");
    // This cloak is never offered below, which makes its key stale.
    gravaChave("Ombros", "Capa Vendida");
    TEspacosCorpo e(cat, fonte);
    e.Oferece("12", "Anel de Proteção");
    e.Oferece("12", "Anel de Escalada");
    e.Oferece("10", "Capa");
    // Must come after the offers. A saved name missing from its list empties the key, so running
    // this on unfilled lists would wipe the player's choices.
    e.AplicaEscolhas();
    EXPECT_EQ(e.Escolhido(Dedo1), "Anel de Proteção");
    EXPECT_EQ(e.Escolhido(Dedo2), "Anel de Escalada");
    EXPECT_EQ(e.Selecao(Ombros), 0);
    EXPECT_EQ(chave("Ombros"), "");
    EXPECT_EQ(chave("Dedo1"), "Anel de Proteção");
    EXPECT_EQ(fonte.gravacoes, 0) << "the load saves the sheet itself";
}

TEST_F(EspacosCorpoTest, AStartingPackageItemIsWornAndAFingerItemOnlyOnTheFirstFinger)
{
    TEspacosCorpo e(cat, fonte);
    // Equipa offers, selects and stores in one step, with neither AplicaEscolhas nor Grava called.
    // Unlike Oferece, it leaves the second finger's list alone, or one ring could be worn twice.
    e.Equipa("12", "Anel");
    // An item without a slot is ignored here too.
    e.Equipa("14", "Corda");
    EXPECT_EQ(e.Escolhido(Dedo1), "Anel");
    EXPECT_EQ(e.Lista(Dedo2), QStringList{""});
    EXPECT_EQ(chave("Dedo1"), "Anel");
    EXPECT_EQ(chave("Dedo2"), "");
}

TEST_F(EspacosCorpoTest, WritingTheChoicesSetsTheArmourFlagFromItsRow)
{
    fonte.desloca["Meia-Armadura"] = "Reduz";
    TEspacosCorpo e(cat, fonte);
    e.Oferece("11", "Armadura de Couro");
    e.Oferece("15", "Meia-Armadura");
    e.Oferece("10", "Capa");
    // Index 2 is the half-plate: the empty entry is 0 and the leather armour, offered first, is 1.
    e.Seleciona(TorsoSobre, 2);
    e.Seleciona(Ombros, 1);
    e.Grava();
    EXPECT_TRUE(PersonagemRegras().deslocamentoReduzido);
    EXPECT_EQ(chave("TorsoSobre"), "Meia-Armadura");
    EXPECT_EQ(chave("Ombros"), "Capa");
    // One save covers all the slots written.
    EXPECT_EQ(fonte.gravacoes, 1);

    // The leather armour has no row in the lookup, so the flag set by the half-plate must go back
    // to false.
    e.Seleciona(TorsoSobre, 1);
    e.Grava();
    EXPECT_FALSE(PersonagemRegras().deslocamentoReduzido);
    e.Seleciona(TorsoSobre, 0);
    // Set by hand so that the next Grava has something to clear; otherwise a flag left untouched
    // would pass as well.
    PersonagemRegras().deslocamentoReduzido = true;
    e.Grava();
    EXPECT_FALSE(PersonagemRegras().deslocamentoReduzido) << "no armour worn slows nothing";
    EXPECT_EQ(chave("TorsoSobre"), "");
}

TEST_F(EspacosCorpoTest, AFailedArmourLookupStillWritesEverySlot)
{
    fonte.falha = true;
    // Starts as true to tell a kept flag from a cleared one. When the lookup fails, the old value
    // must stand, while the choices are still written and saved.
    PersonagemRegras().deslocamentoReduzido = true;
    TEspacosCorpo e(cat, fonte);
    e.Oferece("15", "Meia-Armadura");
    e.Oferece("10", "Capa");
    e.Seleciona(TorsoSobre, 1);
    e.Seleciona(Ombros, 1);
    e.Grava();
    EXPECT_EQ(chave("TorsoSobre"), "Meia-Armadura");
    EXPECT_EQ(chave("Ombros"), "Capa");
    EXPECT_TRUE(PersonagemRegras().deslocamentoReduzido);
    EXPECT_EQ(fonte.gravacoes, 1);
}

}

} // namespace espacos_corpo_teste
