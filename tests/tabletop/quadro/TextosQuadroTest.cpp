// The board texts as numbers: the saved row, the edit state and its text table, and the
// rebuild that numbers the texts present 1 .. i and tidies the master's section.
#include "TextosQuadro.h"

#include <gtest/gtest.h>

namespace {

TEST(TextosQuadro, ARowKeepsItsFieldsAndAFieldBreakingTextIsMadeFit)
{
    const QString l = Textos::Linha(140, 20.5, 40, QColor(255, 0, 10, 200), QStringLiteral("12,5"),
                                    QStringLiteral("Sala|do\ntrono"));
    EXPECT_EQ(l, "|140,00|20,50|40|255|0|10|200|12,5|Sala/do trono|");
    const Cena::Texto t = Cena::LeTexto(l);
    EXPECT_EQ(t.texto, "Sala/do trono");
    EXPECT_EQ(Textos::Cor(t), QColor(255, 0, 10, 200));
    EXPECT_EQ(Textos::TamanhoFonte(QStringLiteral("x")), 20);
    EXPECT_EQ(Textos::TamanhoFonte(QStringLiteral("70")), 70);
    EXPECT_DOUBLE_EQ(Textos::Escala(70, 140), 2);
    EXPECT_DOUBLE_EQ(Textos::Escala(0, 140), 1);
    EXPECT_DOUBLE_EQ(Textos::Escala(70, 70), 1);
}

TEST(TextosQuadro, ArmingSavingDeletingAndLeavingWalkTheEditStates)
{
    TEstadoQuadro q;
    Textos::TEdicao e(q);
    EXPECT_EQ(e.Arma(false), Textos::AvisoEditar);
    EXPECT_EQ(e.Tipo(), Textos::TTipoEdicao::Nenhuma);
    EXPECT_EQ(e.Arma(true), "");
    EXPECT_EQ(q.vTexto, 0);
    EXPECT_EQ(q.vTextoSel, 0);
    EXPECT_EQ(e.Arma(true), Textos::AvisoAnterior);
    // Another panel opened meanwhile reset the numbers: arming again is allowed.
    q.ReiniciaFerramentas();
    EXPECT_EQ(e.Arma(true), "");
    // Placed as text 1: leaving destroys it, the table untouched.
    q.vTextoSel = 1;
    EXPECT_TRUE(e.Sai(1).destroi);
    // Saved: the table grows to two entries.
    EXPECT_TRUE(e.Salvo(1, 120, 200, 40));
    ASSERT_EQ(q.vTextos.size(), 2);
    EXPECT_EQ(q.vTextos[1], (std::array<float, 4>{1, 120, 200, 40}));
    EXPECT_EQ(q.vTexto, -1);
    EXPECT_EQ(q.vTextoSel, -1);
    EXPECT_EQ(e.Tipo(), Textos::TTipoEdicao::Nenhuma);
    // Saving it again does not grow the table.
    EXPECT_FALSE(e.Salvo(1, 130, 200, 40));
    // A press on its handle at another zoom does nothing; at 100 % it is moved.
    EXPECT_FALSE(e.Pressiona(1, false));
    EXPECT_TRUE(e.Pressiona(1, true));
    EXPECT_EQ(e.Tipo(), Textos::TTipoEdicao::Existente);
    const auto s = e.Sai(1);
    EXPECT_FALSE(s.destroi);
    EXPECT_TRUE(s.restaura);
    EXPECT_EQ(s.entrada, (std::array<float, 4>{1, 130, 200, 40}));
    // A new text 2 deleted before it was saved leaves the table as it was.
    e.Reinicia();
    ASSERT_EQ(e.Arma(true), "");
    EXPECT_FALSE(e.Apagado(2));
    EXPECT_EQ(q.vTextos.size(), 2);
    EXPECT_EQ(q.vTextos[1][0], 1);
    // Text 1 deleted: its number goes to 0, the entry stays.
    EXPECT_TRUE(e.Apagado(1));
    EXPECT_EQ(q.vTextos.size(), 2);
    EXPECT_EQ(q.vTextos[1][0], 0);
}

TEST(TextosQuadro, ARebuildNumbersTheTextsPresentInKeyOrderAndTidiesWithoutLosingARow)
{
    const QMap<int, QString> linhas = {{1, "|10|20|30|0|0|0|255|0|um|"}, {3, "|30|40|50|0|0|0|255|0|tres|"},
                                       {4, "|x|y|z|0|0|0|255|0|quatro|"}};
    const auto le = [&](int j) { return linhas.value(j); };
    const Textos::TReconstrucao r = Textos::Reconstroi(4, le);
    ASSERT_EQ(r.textos.size(), 3);
    EXPECT_EQ(r.textos[0].chave, 1);
    EXPECT_EQ(r.textos[1].chave, 3);
    EXPECT_EQ(r.textos[1].numero, 2);
    EXPECT_EQ(r.textos[2].numero, 3);
    // A row whose fields are no numbers takes the defaults.
    EXPECT_EQ(r.textos[2].texto.x, 1);
    EXPECT_EQ(r.textos[2].texto.tamanho, 20);
    ASSERT_EQ(r.tabela.size(), 4);
    EXPECT_EQ(r.tabela[2], (std::array<float, 4>{2, 30, 40, 50}));
    EXPECT_TRUE(r.arruma);
    const QVector<QPair<QString, QString>> secao = {{"QTD", "3"}, {"1", linhas[1]}, {"2", linhas[3]}, {"3", linhas[4]}};
    EXPECT_EQ(r.secao, secao);

    // Nothing missing: nothing to tidy.
    const Textos::TReconstrucao cheio = Textos::Reconstroi(1, le);
    EXPECT_FALSE(cheio.arruma);
    EXPECT_EQ(cheio.tabela.size(), 2);
    // Every key gone: the section is erased, the table emptied.
    const Textos::TReconstrucao vazio = Textos::Reconstroi(2, [](int) { return QString(); });
    EXPECT_TRUE(vazio.arruma);
    EXPECT_TRUE(vazio.secao.isEmpty());
    EXPECT_TRUE(vazio.tabela.isEmpty());
    EXPECT_EQ(Textos::Quantidade(QStringLiteral("x")), 0);
    EXPECT_EQ(Textos::Quantidade(QStringLiteral("3")), 3);
}

}
