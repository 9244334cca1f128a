// The planes of the built catalogue as the world editor's plane preset reads them: each
// name is an item of the plane list, and its alignment, gravity, time and magic clause
// land on items of their lists.

#include "RulesDbFixture.h"

#include "DocumentoMundo.h"
#include "PresetsMundo.h"

class PlanosMundoDataTest : public RulesDbFixture {};

TEST_F(PlanosMundoDataTest, EveryPlaneGivesItemsOfTheEditorsLists)
{
    const Rows planos = rows("SELECT NOME, TENDENCIA, GRAVIDADE, TEMPO, DESCRICAO FROM planos ORDER BY ID");
    ASSERT_EQ(planos.size(), size_t(Mundo::Planos().size()));
    const auto q = [](const std::string &s) { return QString::fromStdString(s); };
    for (const auto &p : planos) {
        SCOPED_TRACE(p[0]);
        EXPECT_TRUE(Mundo::Planos().contains(q(p[0])));
        EXPECT_TRUE(Mundo::Tendencias().contains(q(p[1])));
        EXPECT_TRUE(Mundo::GravidadeTipos().contains(q(p[2])));
        EXPECT_TRUE(Mundo::Tempos().contains(q(p[3])));
        const auto magia = Mundo::MagiaDaDescricao(q(p[4]));
        ASSERT_TRUE(magia.has_value());
        EXPECT_TRUE(Mundo::Magias().contains(*magia)) << magia->toStdString();
    }
}
