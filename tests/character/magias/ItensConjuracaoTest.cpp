// What a casting reads of the character's item rows, through a reader in place of the server.

#include "ItensConjuracao.h"

#include "RecordText.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// One request as the reader received it, so a test can check both the text of a query and whether
// one was made.
struct TPedido {
    QString campos, condicao, limite;
};

// Builds the answer with the record text writer, so the code under test parses the format it
// expects and the tests needn't spell it out.
QString Linhas(const QList<QList<QPair<QString, QString>>> &linhas)
{
    RecordText::Writer w;
    for (const auto &l : linhas) {
        w.beginRow();
        for (const auto &[c, v] : l)
            w.column(c, v);
        w.endRow();
    }
    return w.take();
}

// The returned reader holds pedidos by reference, so the list must outlive it; the answer is
// copied. Every call gives the same answer, whatever is asked.
Magias::TLerItens Leitor(QList<TPedido> &pedidos, const QString &resposta)
{
    return [&pedidos, resposta](const QString &campos, const QString &condicao, const QString &limite) {
        pedidos << TPedido{campos, condicao, limite};
        return resposta;
    };
}

}

TEST(ItensConjuracao, TheInventoryIsTheCharactersRowsInLedgerOrderWithTheirHeldAmount)
{
    QList<TPedido> pedidos;
    // Rows 11 and 19 hold the same item 305 and stay separate entries, since the ledger row and
    // not the item identifies them.
    const QString r = Linhas({{{"ID", "11"}, {"ID_ITEM", "305"}, {"ATUAL", "2"}},
                              {{"ID", "14"}, {"ID_ITEM", "77"}, {"ATUAL", "0,5"}},
                              {{"ID", "19"}, {"ID_ITEM", "305"}, {"ATUAL", ""}}});
    const auto inv = Magias::InventarioConjuracao(42, Leitor(pedidos, r));
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_EQ(pedidos[0].campos, QStringLiteral("ID,ID_ITEM,ATUAL"));
    // Ids are written with a 0 in front, 42 as 042, here and in the condition for charges.
    EXPECT_EQ(pedidos[0].condicao, QStringLiteral("ID_PER = 042 order by ID"));
    ASSERT_EQ(inv.size(), 3);
    EXPECT_EQ(inv[0].id, 11);
    EXPECT_EQ(inv[0].item, 305);
    EXPECT_DOUBLE_EQ(inv[0].atual, 2);
    EXPECT_DOUBLE_EQ(inv[1].atual, 0.5); // the record text's decimal comma
    // An empty amount reads as 0 and the row is kept.
    EXPECT_DOUBLE_EQ(inv[2].atual, 0);
}

TEST(ItensConjuracao, TheChargedConsumableIsAHeldRowOfThatRulesItem)
{
    QList<TPedido> pedidos;
    const auto c = Magias::CargasConjuracao(42, 305, Leitor(pedidos, Linhas({{{"ID", "19"}, {"CARGAS", "37"}}})));
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_EQ(pedidos[0].campos, QStringLiteral("ID,CARGAS"));
    EXPECT_EQ(pedidos[0].condicao, QStringLiteral("ID_PER = 042 and ID_ITEM = 0305 and ATUAL >= 1 and CONSUMO = 2"));
    EXPECT_EQ(pedidos[0].limite, QStringLiteral("1"));
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->id, 19);
    EXPECT_EQ(c->cargas, 37);
    // An empty answer means no such row, given back as no value.
    EXPECT_FALSE(Magias::CargasConjuracao(42, 305, Leitor(pedidos, QString())).has_value());
}

TEST(ItensConjuracao, NoCharacterOrAnUnreadLedgerReadsNothing)
{
    QList<TPedido> pedidos;
    const QString r = Linhas({{{"ID", "11"}, {"ID_ITEM", "305"}, {"ATUAL", "2"}}});
    EXPECT_TRUE(Magias::InventarioConjuracao(0, Leitor(pedidos, r)).isEmpty());
    EXPECT_FALSE(Magias::CargasConjuracao(0, 305, Leitor(pedidos, r)).has_value());
    EXPECT_FALSE(Magias::CargasConjuracao(42, 0, Leitor(pedidos, r)).has_value());
    EXPECT_TRUE(pedidos.isEmpty()); // no id, no query
    // A reader that fails, to show that the exception stays inside both functions.
    const Magias::TLerItens falha = [](const QString &, const QString &, const QString &) -> QString {
        throw std::runtime_error("sem servidor");
    };
    // The caller sees the same empty result as for a character without items, so the two can't be
    // told apart.
    EXPECT_TRUE(Magias::InventarioConjuracao(42, falha).isEmpty());
    EXPECT_FALSE(Magias::CargasConjuracao(42, 305, falha).has_value());
}
