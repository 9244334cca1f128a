// The shops' stock draws on the built rules database: each type's filter finds rows to draw
// from, and a tavern finds ready meals and drinks.

#include "RulesDbFixture.h"

#include "SorteioEstoque.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class ShopDrawData : public RulesDbFixture {};

TEST_F(ShopDrawData, EveryShopTypeFindsRowsToDraw)
{
    const struct {
        const char *tipo;
        int minimo;
    } casos[] = {
        {"Alfaiataria", 5},           {"Armoaria (Mágicos e Mundanos)", 5}, {"Armoaria (Mundanos)", 5},
        {"Casa de Câmbio", 5},        {"Empório", 5},                       {"Estábulo", 5},
        {"Loja de Itens Mágicos", 5}, {"Mercearia", 5},
        {"Qualquer Item Mundano", 5},
    };
    for (const auto &c : casos) {
        const QString filtro = SorteioEstoque::FiltroTipo(QString::fromUtf8(c.tipo));
        ASSERT_FALSE(filtro.isEmpty()) << c.tipo;
        const Rows r = rows("SELECT count(*) FROM item WHERE (" + filtro.toStdString() +
                            ") and not Coalesce(DESCRICAO,'') Like '%ARTEFATO%' and coalesce(SIMILAR,'') <> 'Futurista'"
                            " and CLASSIFICACAO <> 'Amaldiçoado'");
        ASSERT_EQ(r.size(), 1u) << c.tipo;
        EXPECT_GE(std::stoi(r[0][0]), c.minimo) << c.tipo;
    }
    for (const char *similar : {"Pronto", "Bebida"})
        EXPECT_GE(std::stoi(rows(std::string("SELECT count(*) FROM item WHERE SIMILAR = '") + similar + "'")[0][0]), 4)
            << similar;
}

}
