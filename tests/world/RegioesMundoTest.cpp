// The world editor's regions and the plane's magic, without a window: adding against the
// selected row, removing, the ordinal order of the located-in list, the header colour by
// theme, and the magic clause of a plane's description.

#include "DocumentoMundo.h"
#include "IniStore.h"
#include "PresetsMundo.h"
#include "RegioesMundo.h"

#include <gtest/gtest.h>

namespace {

QList<QStringList> RegioesMundoBase()
{
    return {{"Norte", "Reino", "", "1", "2"}, {"Sul", "País", "Norte", "", ""}, {"Norte", "Estado", "", "", ""}};
}

}

TEST(RegioesMundoTest, TheSelectedRowsNameUpdatesItAnyOtherSelectionAppends)
{
    const struct {
        const char *nome;
        int selecionada;
        Mundo::TRegiaoEditada r;
        int escrita;
        QStringList linha;
    } casos[] = {
        // The selected row's own name: type and place only when chosen, coordinates always.
        {"update keeps unchosen cells", 0, {"Norte", "", "", "5", ""}, 0, {"Norte", "Reino", "", "5", ""}},
        {"update takes chosen cells", 1, {"Sul", "Zona Territorial", "Leste", "3", "4"}, 1,
         {"Sul", "Zona Territorial", "Leste", "3", "4"}},
        // The name of a row further down, but another row selected: a new row.
        {"name exists further down", 1, {"Norte", "Reino", "", "", ""}, 3, {"Norte", "Reino", "", "", ""}},
        {"nothing selected", -1, {"Sul", "", "", "", ""}, 3, {"Sul", "", "", "", ""}},
        {"a bar cannot split the stored fields", -1, {"Ilha|Cinza", "", "Norte|", "1|", ""}, 3,
         {"IlhaCinza", "", "Norte", "1", ""}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        QList<QStringList> r = RegioesMundoBase();
        EXPECT_EQ(Mundo::GravaRegiao(r, c.selecionada, c.r), c.escrita);
        EXPECT_EQ(r.value(c.escrita), c.linha);
        EXPECT_EQ(r.size(), c.escrita == 3 ? 4 : 3);
    }
    QList<QStringList> r = RegioesMundoBase();
    EXPECT_EQ(Mundo::GravaRegiao(r, 0, {"  ", "Reino", "", "", ""}), -1);
    EXPECT_EQ(r, RegioesMundoBase());
}

TEST(RegioesMundoTest, RemovingTheLastRegionSavesNoNumberedKeys)
{
    QList<QStringList> r = RegioesMundoBase();
    EXPECT_FALSE(Mundo::RemoveRegiao(r, -1));
    EXPECT_FALSE(Mundo::RemoveRegiao(r, 3));
    ASSERT_TRUE(Mundo::RemoveRegiao(r, 1));
    EXPECT_EQ(r.value(1).value(1), "Estado");
    while (!r.isEmpty())
        ASSERT_TRUE(Mundo::RemoveRegiao(r, int(r.size()) - 1));
    IniStore s;
    s.carrega(QStringLiteral("local"), QStringLiteral("CONFIG"), 5,
              QStringLiteral("[Locais]\nQTDE=2\n1=A|||||\n2=B|||||\n-=---------------------\n"));
    Mundo::GravaRegioes(s, r);
    EXPECT_EQ(s.doc.value(QStringLiteral("Locais"), QStringLiteral("QTDE")), "0");
    EXPECT_EQ(s.doc.keys(QStringLiteral("Locais")), (QStringList{"QTDE", "-"}));
}

TEST(RegioesMundoTest, TheLocatedInListIsInUtf16Order)
{
    const QList<QStringList> r{{"Ébano"}, {"zona"}, {"Arco"}, {"Zénite"}, {"arco"}, {"Arco"}};
    // Upper case before lower, accented letters after both; equal names both kept.
    EXPECT_EQ(Mundo::NomesOrdenados(r), (QStringList{"Arco", "Arco", "Zénite", "arco", "zona", "Ébano"}));
}

TEST(RegioesMundoTest, TheHeaderColourFollowsTheThemeNumber)
{
    EXPECT_EQ(Mundo::CorCabecalho(0), 0xFFD99C6Fu);
    EXPECT_EQ(Mundo::CorCabecalho(1), 0xFFDAD6CCu);
    EXPECT_EQ(Mundo::CorCabecalho(2), 0xFFDAD6CCu);
}

TEST(RegioesMundoTest, ThePlanesMagicIsTheClauseAfterMagia)
{
    const struct {
        const char *descricao;
        std::optional<QString> magia;
    } casos[] = {
        {"Vazio prateado.\nMagia: Ativada.", QStringLiteral("Ativada")},
        {"Magia: Restrita, com magias de cura impedidas.", QStringLiteral("Restrita")},
        {"Magia:Nula", QStringLiteral("Nula")},
        {"Magia: Normal", QStringLiteral("Normal")},
        // Only one blank goes: the item then matches nothing.
        {"Magia:  Confusa.", QStringLiteral(" Confusa")},
        {"Uma descrição sem o traço.", QString()},
        {"", QString()},
        {"Magia: . Mais texto", std::nullopt},
        {"Magia:   , detalhe", std::nullopt},
        {"Magia: Ativada/Restrita, ampliada (ar); impedida (terra).", QStringLiteral("Ativada/Restrita")},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.descricao);
        EXPECT_EQ(Mundo::MagiaDaDescricao(QString::fromUtf8(c.descricao)), c.magia);
    }
}
