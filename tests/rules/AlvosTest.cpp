// The target array without a server: alignment codes, TargetField, the one row of the open
// character outside a campaign, and a copy without the tracker grid changing nothing.
#include "Alvos.h"

#include "Beneficio.h"
#include "Campanha.h"
#include "EstadoPersonagem.h"
#include "ServerCall.h"
#include "Sessao.h"

#include <gtest/gtest.h>

using namespace Uteis;

namespace {

// Turns a QString into a std::string so that a failed comparison prints readable text.
std::string s(const QString &t)
{
    return t.toStdString();
}

// Builds a fourteen-cell target row in the array's column order. By the lookups tested below, cell
// 1 answers TIPO, cell 6 TEND, cell 7 CA, and cell 11 both FRT and FORT.
QStringList linha(const char *nome, const char *fort, const char *tipo = "CRI")
{
    return {QString::fromUtf8(nome), tipo, "0", "1", "15", "I", "CM", "14", "0", "2", "3", fort, "", ""};
}

class Alvos_ : public ::testing::Test {
protected:
    QStringList chamadas;
    void SetUp() override
    {
        // The session, the array and the group flag outlive a test, so each test starts by
        // resetting them.
        Sessao() = TSessao{};
        vAlvos().clear();
        vGrupoAlvos() = false;
        // The fake records each method name and answers 0, so an empty list proves that the code
        // ran without calling the server.
        SetServerCallFake([this](const QString &m, const QJsonArray &) {
            chamadas << m;
            return QJsonValue(0);
        });
    }
    void TearDown() override
    {
        SetServerCallFake({});
        GanchoDefesasAlvo() = {};
        EstadoBeneficios().grade = nullptr;
        Sessao() = TSessao{};
    }
};

}

TEST(CodigoTendencia, NineCodesInAnyCaseWithOrWithoutAccents)
{
    // A code needs exactly two known halves, law first: "neutro" alone, "leal/caotico" and the
    // three-part text all give an empty code.
    const struct {
        const char *texto, *codigo;
    } casos[] = {
        {"leal/bom", "LB"},      {"neutro/bom", "NB"},   {"caotico/bom", "CB"},      {"leal/neutro", "LN"},
        {"neutro/neutro", "NN"}, {"caotico/neutro", "CN"}, {"leal/mau", "LM"},       {"neutro/mau", "NM"},
        {"caotico/mau", "CM"},   {"Caótico/Mau", "CM"},  {"CAÓTICO/MAU", "CM"},      {"neutro", ""},
        {"leal/caotico", ""},    {"", ""},               {"leal/bom/mau", ""},
    };
    for (const auto &c : casos)
        EXPECT_EQ(s(CodigoTendencia(QString::fromUtf8(c.texto))), c.codigo) << c.texto;
}

TEST_F(Alvos_, TargetFieldReadsTheFirstRowOfTheName)
{
    // With two rows named Orc the first one answers, so FRT is 5 and not 9. Names and field codes
    // are case-sensitive: "orc" and "fort" find nothing.
    vAlvos() = {linha("Orc", "5"), linha("Orc", "9"), linha("Lobo", "4", "ALI")};
    const struct {
        const char *nome, *campo, *valor;
    } casos[] = {
        {"Orc", "FRT", "5"},  {"Orc", "FORT", "5"}, {"Lobo", "TIPO", "ALI"}, {"Orc", "CA", "14"},
        {"Orc", "TEND", "CM"}, {"Orc", "NOME", ""}, {"Orc", "ID_PER", ""},  {"Orc", "fort", ""},
        {"orc", "FRT", ""},   {"Ogro", "FRT", ""},
    };
    for (const auto &c : casos)
        EXPECT_EQ(s(TargetField(QString::fromUtf8(c.nome), QString::fromUtf8(c.campo))), c.valor)
            << c.nome << " " << c.campo;
}

TEST_F(Alvos_, OutsideACampaignTheArrayIsTheOpenCharacter)
{
    // A leftover row and a raised group flag go in first, so the checks show that ReadTargets
    // replaces the array and lowers the flag.
    vAlvos() = {linha("Orc", "5")};
    vGrupoAlvos() = true;
    Sessao().vID_CMP = QStringLiteral("0");
    Sessao().vID_PER = QStringLiteral("7");
    TEstadoPersonagem &e = EstadoPersonagem();
    e.PerNome = QStringLiteral("Aria");
    e.idMonstroRaca = QStringLiteral("88");
    e.tendenciaLei = QStringLiteral("Caótico");
    e.tendenciaMoral = QStringLiteral("Bom");
    // Base saves lose their fraction in the row: 3.5 becomes "3" and 1.9 becomes "1", not "2".
    e.baseVon = 3.5;
    e.baseRef = 1.9;
    e.baseFort = 4;
    e.reducaoDano = QStringLiteral("5/mágica, 10/prata");
    GanchoDefesasAlvo() = [] { return TDefesasAlvo{QStringLiteral("17 T:+12 S:+15"), 13}; };

    ReadTargets();
    ASSERT_EQ(vAlvos().size(), 1);
    EXPECT_EQ(vAlvos()[0], QStringList({"Aria", "PDJ", "7", "", "88", "ALI", "CB", "17 T:+12 S:+15", "13", "3", "1",
                                        "4", "5/mágica, 10/prata", ""}));
    EXPECT_FALSE(vGrupoAlvos());
    EXPECT_TRUE(chamadas.isEmpty());
    // TearDown does not reset the character, so this test clears what it filled in.
    Uteis::LimpaEstadoPersonagem();
}

TEST_F(Alvos_, ACopyWithoutTheTrackerGridChangesNothing)
{
    // A campaign is open here, so the missing grid alone must stop ListaAlvos before it touches
    // the array or the server.
    Sessao().vID_CMP = QStringLiteral("4");
    vAlvos() = {linha("Orc", "5")};
    vGrupoAlvos() = true;
    ListaAlvos(true);
    EXPECT_EQ(vAlvos().size(), 1);
    EXPECT_TRUE(vGrupoAlvos());
    EXPECT_TRUE(chamadas.isEmpty());
}

TEST_F(Alvos_, ClosingTheCampaignEmptiesTheArray)
{
    vAlvos() = {linha("Orc", "5")};
    vGrupoAlvos() = true;
    LimpaCamp();
    EXPECT_TRUE(vAlvos().isEmpty());
    EXPECT_FALSE(vGrupoAlvos());
}
