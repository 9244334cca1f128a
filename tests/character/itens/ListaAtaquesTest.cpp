// The attack list in the sheet: loading with its fixed unarmed row, the record and the
// improvised profile, removal with key compaction, and the choice of a new attack.
#include "ListaAtaques.h"

#include "Campanha.h"
#include "Stores.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using namespace ListaAtaques;

// An absent key and an empty one both read as empty text here, so removal is checked with existe
// instead.
QString le(const QString &k) { return Uteis::MemIniOp(Uteis::Doc::Ficha, "L", "Ataques", k); }
void grava(const QString &k, const QString &v) { Uteis::MemIniOp(Uteis::Doc::Ficha, "G", "Ataques", k, v); }
bool existe(const QString &k)
{
    // Lists the section's key names and compares whole names after the split, so a longer key
    // can't pass for a shorter one.
    return Uteis::MemIniOp(Uteis::Doc::Ficha, "R", "Ataques", QString()).split(';').contains(k);
}

// Empties the sheet around each test, since the attack section lives in stores shared by the whole
// process.
class ListaAtaquesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Uteis::CreateStores();
        Uteis::LimpaPer();
    }
    void TearDown() override { Uteis::LimpaPer(); }
};

TEST_F(ListaAtaquesTest, WithoutAnySectionOnlyTheUnarmedRowWithItsHeldId)
{
    Grade g = Carrega(QString());
    // Row 0 holds the titles, so an empty list still has two rows and attacks are numbered from 1.
    ASSERT_EQ(g.size(), 2);
    EXPECT_EQ(g[0][ColATQ::Arma], "Arma");
    EXPECT_EQ(g[0].size(), ColATQ::Colunas);
    EXPECT_EQ(g[1].mid(0, 6), (QStringList{"727", "Ataque Desarmado", "Hábil", "BA", "", ""}));
    // The held ids are split and trimmed: " 3517 " is found and replaces the usual 727 as the
    // unarmed row's id.
    EXPECT_EQ(Carrega(QStringLiteral("12, 3517 ,40"))[1][ColATQ::IdArm], "3517");
    // Only a whole id counts; 35170 merely begins with 3517.
    EXPECT_EQ(Carrega(QStringLiteral("35170"))[1][ColATQ::IdArm], "727");
}

TEST_F(ListaAtaquesTest, QuantityDecidesTheRowsAndRowOneKeepsItsIdAndName)
{
    // Row 1 keeps its hand and the fields after it, but the foreign id and name must give way to
    // the unarmed attack.
    grava("ATQ_01", "99|Espada|Duas|UN|2|1||");
    // A record with fewer fields than the row, whose missing cells must be filled with empty text.
    grava("ATQ_02", "700|Espada Longa|Hábil|BA|1");
    // A count of 0 hides the saved second attack but never the unarmed row.
    grava("QTD", "0");
    EXPECT_EQ(Carrega(QString()).size(), 2);

    // Counts four attacks though only two records exist, so rows 3 and 4 come out empty and keep
    // their numbers.
    grava("QTD", "4");
    const Grade g = Carrega(QString());
    ASSERT_EQ(g.size(), 5);
    EXPECT_EQ(g[1].mid(0, 7), (QStringList{"727", "Ataque Desarmado", "Duas", "UN", "2", "1", ""}));
    EXPECT_EQ(g[2].mid(0, 7), (QStringList{"700", "Espada Longa", "Hábil", "BA", "1", "", ""}));
    EXPECT_EQ(g[3], LinhaVazia());
    EXPECT_EQ(g[4], LinhaVazia());

    // Text without a separator is no record and gives an empty row, not a row with a strange id.
    grava("ATQ_02", "sem separador");
    EXPECT_EQ(Carrega(QString())[2], LinhaVazia());
}

TEST_F(ListaAtaquesTest, ImprovisedProfilesRoundTrip)
{
    const struct {
        const char *texto;
        // The second part may itself hold a slash, as in "Con/Per", so the number of pieces
        // varies. The first piece and the last two are fixed, and what lies between belongs to the
        // second part.
        TImprovisada p;
    } casos[] = {
        {"Médio/Con/Per/1/d4/", {"Médio", "Con/Per", "1", "d4"}},
        {"Grande/Cortante/2/d6/", {"Grande", "Cortante", "2", "d6"}},
        {"Pequeno/Per/Cor///", {"Pequeno", "Per/Cor", "", ""}},
        {"////", {"", "", "", ""}},
    };
    for (const auto &c : casos) {
        EXPECT_EQ(LeImprovisada(QString::fromUtf8(c.texto)), c.p) << c.texto;
        // Writing the parsed profile must give back the same text, closing slash and empty parts
        // included.
        EXPECT_EQ(Perfil(c.p), QString::fromUtf8(c.texto));
    }
}

TEST_F(ListaAtaquesTest, HandCodesAndDefaults)
{
    // The position in this list is the index used on both sides of the conversion, so the order is
    // part of the contract.
    const QStringList codigos{"Hábil", "Hábil D", "InábilD", "InábilS", "Duas", "Arremessar"};
    for (int i = 0; i < codigos.size(); ++i) {
        EXPECT_EQ(CodigoMao(i), codigos[i]);
        EXPECT_EQ(IndiceMao(codigos[i]), i);
    }
    EXPECT_EQ(IndiceMao("?"), -1);
    // A two-handed category wins over the "AA" base and gives 4, "Duas". A light weapon with that
    // base gives 5, "Arremessar", and other cases have no default.
    EXPECT_EQ(MaoPadrao("Duas Mãos", "AA"), 4);
    EXPECT_EQ(MaoPadrao("Leve", "AA"), 5);
    EXPECT_EQ(MaoPadrao("Uma mão", "CC"), -1);
}

TEST_F(ListaAtaquesTest, RemovingRowTwoOfThreeMovesWholeRowsAndCompactsTheKeys)
{
    grava("QTD", "3");
    grava("ATQ_02", "700|Espada Longa|Hábil|BA|||");
    grava("ATQ_03", "701|Adaga|Arremessar|UN|1||");
    // A leftover key beyond the count of 3. Removal must delete it too, or it would come back once
    // the list grew to six.
    grava("ATQ_06", "lixo|");
    Grade g = Carrega(QString());
    // Column 10 isn't part of the saved record, so moving only the stored fields would leave it on
    // the wrong attack.
    g[2][10] = "d8";
    g[3][10] = "d4";
    // The unarmed row can't be removed. The refusal must also leave the grid whole for the next
    // call.
    EXPECT_FALSE(Remove(g, 1));
    ASSERT_TRUE(Remove(g, 2));
    ASSERT_EQ(g.size(), 3);
    EXPECT_EQ(g[2][ColATQ::Arma], "Adaga");
    EXPECT_EQ(g[2][10], "d4") << "the computed cells move with their row";
    EXPECT_EQ(le("QTD"), "2");
    // Rewritten from the grid, although this key was never saved before.
    EXPECT_EQ(le("ATQ_01"), "727|Ataque Desarmado|Hábil|BA||||");
    EXPECT_EQ(le("ATQ_02"), "701|Adaga|Arremessar|UN|1|||");
    EXPECT_FALSE(existe("ATQ_03"));
    EXPECT_FALSE(existe("ATQ_06"));
}

struct FonteAtaques : IFonteAtaques {
    QHash<QString, QStringList> criaturas, modelos; // id -> ID_ARM; template key "id/size"
    QHash<QString, QHash<QString, QString>> itens;
    // How many of the next creature reads throw. It counts down, so 1 fails once and then lets the
    // retry through.
    int falhas = 0;
    int leituras = 0;
    QStringList ArmasCriatura(const QString &id) override
    {
        // Counted before the throw, so failed attempts are included.
        ++leituras;
        if (falhas > 0) {
            --falhas;
            throw std::runtime_error("leitura falhou");
        }
        return criaturas.value(id);
    }
    QStringList ArmasModelo(const QString &id, const QString &tamanho) override { return modelos.value(id + "/" + tamanho); }
    QString Item(const QString &id, const QString &coluna) override { return itens.value(id).value(coluna); }
    QString IdItem(const QString &) override { return QStringLiteral("0"); }
    QStringList Naturais() override { return {}; }
};

class EscolhasTest : public ::testing::Test {
protected:
    FonteAtaques f;
    void SetUp() override
    {
        f.itens["1"] = {{"ITEM", "Mordida"}, {"TAMANHO", "Natural"}};
        f.itens["2"] = {{"ITEM", "Garra"}, {"TAMANHO", "Natural"}};
        // Not a natural weapon by its TAMANHO, so the creature that holds it must not offer it as
        // an attack.
        f.itens["3"] = {{"ITEM", "Clava"}, {"TAMANHO", "Médio"}};
        f.itens["4"] = {{"ITEM", "Ferrão"}, {"TAMANHO", "Natural"}};
        f.criaturas["50"] = {"1", "3"};
        f.criaturas["60"] = {"2"};
        f.modelos["9/Grande"] = {"4"};
    }
};

// The result is one comma-separated text: the fixed names, then the natural attacks, then the
// names of the weapons held.
TEST_F(EscolhasTest, RaceShapeTemplateAndFeatures)
{
    TCriaturaAtaques c;
    c.idRaca = "50";
    c.nomesArma = "Adaga,Espada Longa";
    EXPECT_EQ(Escolhas(f, c), "Ataque Desarmado,Arma Improvisada,Ataques Naturais,Mordida,Adaga,Espada Longa");

    c.idForma = "60"; // the shape's attacks replace the race's
    EXPECT_EQ(Escolhas(f, c), "Ataque Desarmado,Arma Improvisada,Ataques Naturais,Garra,Adaga,Espada Longa");

    // "0" means no shape, so the race's bite returns. The template adds the sting under the key
    // "9/Grande", which pins size 5 to that name, and the talentos ids bring the remaining
    // attacks. The natural names come out sorted, with the bite listed once.
    c.idForma = "0";
    c.idModelo = "9";
    c.tamanho = 5;
    c.talentos = "12,1616";
    // No weapon names, yet the separator before them stays, hence the trailing comma expected
    // below.
    c.nomesArma.clear();
    EXPECT_EQ(Escolhas(f, c),
              "Ataque Desarmado,Arma Improvisada,Ataques Naturais,Cauda,Chifres,Ferrão,Garras,Mordida,");

    // When the names already include the unarmed attack, the fixed names are not put in front
    // again.
    c.nomesArma = "Ataque Desarmado,Espada";
    c.idRaca.clear();
    c.idModelo.clear();
    c.talentos.clear();
    EXPECT_EQ(Escolhas(f, c), ",Ataque Desarmado,Espada");
}

TEST_F(EscolhasTest, AnErrorIsRetriedOnceAndThenReported)
{
    TCriaturaAtaques c;
    c.idRaca = "50";
    QString erro;
    f.falhas = 1;
    EXPECT_TRUE(EscolhasComRetentativa(f, c, &erro).has_value());
    EXPECT_EQ(f.leituras, 2);

    f.leituras = 0;
    // More failures than attempts: the count of two reads shows that there is one retry and no
    // more.
    f.falhas = 5;
    EXPECT_FALSE(EscolhasComRetentativa(f, c, &erro).has_value());
    EXPECT_EQ(f.leituras, 2);
    EXPECT_EQ(erro, "leitura falhou");
}

}
