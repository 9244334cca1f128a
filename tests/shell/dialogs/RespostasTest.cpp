// The routing table of the answer dispatcher.

#include "Respostas.h"

#include <gtest/gtest.h>

namespace {

TEST(Respostas, EachButtonOfAQuestionHoldsOneStepAndTheTableListsThemByCode)
{
    TRespostas t;
    auto nada = [](const TContextoResposta &) {};
    EXPECT_TRUE(t.Registrar(199, 1, QStringLiteral("FrmINI"), nada));
    EXPECT_TRUE(t.Registrar(200, 1, QStringLiteral("FrmINI"), nada));
    EXPECT_TRUE(t.Registrar(200, 3, QStringLiteral("FrmINI"), nada));
    EXPECT_TRUE(t.Registrar(138, 3, QStringLiteral("FrmCamPer"), nada));
    EXPECT_TRUE(t.Registrar(140, 1, QStringLiteral("FrmFormas"), nada));

    // Refused: a button that already has a step, buttons outside 1..3, negative numbers, no step.
    EXPECT_FALSE(t.Registrar(200, 1, QStringLiteral("FrmRolagens"), nada));
    EXPECT_FALSE(t.Registrar(10, 0, QStringLiteral("X"), nada));
    EXPECT_FALSE(t.Registrar(10, 4, QStringLiteral("X"), nada));
    EXPECT_FALSE(t.Registrar(-1, 1, QStringLiteral("X"), nada));
    EXPECT_FALSE(t.Registrar(10, 1, QStringLiteral("X"), nullptr));
    // The refused entry for button 1 of question 200 came from FrmRolagens. The first owner must
    // still hold it, so a late caller can't take over a button.
    EXPECT_EQ(t.Dono(200, 1), QStringLiteral("FrmINI"));

    QList<QList<int>> linhas;
    for (const auto &l : t.Tabela())
        linhas << QList<int>{l.codigo, l.pergunta, l.botao};
    // The rows are code, question, button, and in all five the code is question plus button: 138 +
    // 3 = 141 and 140 + 1 = 141. A code can therefore stand for two answers, so Dono and Passo are
    // asked by question and button.
    const QList<QList<int>> esperado{{141, 138, 3}, {141, 140, 1}, {200, 199, 1}, {201, 200, 1}, {203, 200, 3}};
    EXPECT_EQ(linhas, esperado);

    EXPECT_NE(t.Passo(140, 1), nullptr);
    EXPECT_EQ(t.Passo(140, 3), nullptr);
    t.Remover(QStringLiteral("FrmINI"));
    // Three of the five rows belonged to FrmINI, so 5 - 3 = 2 remain.
    EXPECT_EQ(t.Tabela().size(), 2);
    EXPECT_EQ(t.Passo(200, 1), nullptr);
}

}
