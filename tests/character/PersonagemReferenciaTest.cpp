// The reference characters on the built rules database: what a load leaves matches the
// reviewed dump, and loading again changes nothing.
#include "PersonagemReferencia.h"

using referencia::PersonagemReferencia;

namespace {

class Referencia : public PersonagemReferencia, public ::testing::WithParamInterface<const char *> {};

}

TEST_P(Referencia, LoadMatchesTheReviewedDump)
{
    ASSERT_TRUE(carrega(GetParam())) << resultado.erro.toStdString();
    confere(GetParam(), Despejo());
}

TEST_P(Referencia, LoadingTwiceGivesTheSameStateAndRows)
{
    ASSERT_TRUE(carrega(GetParam()));
    const QString primeiro = Despejo();
    chamadas.clear();
    ASSERT_TRUE(carrega(GetParam()));
    EXPECT_EQ(Despejo(), primeiro);
}

INSTANTIATE_TEST_SUITE_P(Personagens, Referencia,
                         ::testing::Values("guerreiro-humano", "elfo-multiclasse", "forma-permanente"),
                         [](const auto &info) {
                             std::string n = info.param;
                             std::replace(n.begin(), n.end(), '-', '_');
                             return n;
                         });
