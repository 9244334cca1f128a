// The master's initiative and test requests: the exact texts a player's copy receives,
// read back from those texts, and what the reader refuses.
#include "PedidoTeste.h"
#include "TextoUtf8.h"

#include <gtest/gtest.h>

namespace {

Rolagem::TPedidoTeste Pedido(const char *titulo, bool comCD, const char *cd, bool secreto)
{
    return Rolagem::TPedidoTeste{u8(titulo), comCD, u8(cd), secreto};
}

}

TEST(PedidoTeste, GoldenTestRequestsReadBackWithTheirHeads)
{
    struct Caso {
        Rolagem::TPedidoTeste pedido;
        const char *texto;
        QStringList cabeca;
    };
    const Caso casos[] = {
        {Pedido("Teste de Vontade", true, "15", false), "|TST|<TST>Teste de Vontade</TST><CD>15</CD>", {u8("TST")}},
        {Pedido("Teste de Vontade", true, "15", true), "|TST|SEC|<TST>Teste de Vontade</TST><CD>15</CD>",
         {u8("TST"), u8("SEC")}},
        // the DC box shown but empty still sends the pair
        {Pedido("Teste de Acrobacia", true, "", false), "|TST|<TST>Teste de Acrobacia</TST><CD></CD>", {u8("TST")}},
        // no DC box: no "<CD>" at all
        {Pedido("Teste de Sorte D100", false, "", true), "|TST|SEC|<TST>Teste de Sorte D100</TST>",
         {u8("TST"), u8("SEC")}},
    };
    for (const Caso &k : casos) {
        const Canal::TComando c = Rolagem::PedidoTeste(k.pedido);
        EXPECT_EQ(c.Texto(), u8(k.texto));
        EXPECT_EQ(c.Cabeca(), k.cabeca) << k.texto;

        const auto lido = Rolagem::LerPedidoTeste(Canal::TComando::Ler(u8(k.texto)));
        ASSERT_TRUE(lido.has_value()) << k.texto;
        EXPECT_EQ(*lido, k.pedido) << k.texto;
    }
}

TEST(PedidoTeste, GoldenInitiativeRequestToPlayerAndAlly)
{
    // the same text goes to a player's character and to an ally; DEST tells them apart
    for (const qint64 id : {qint64(42), qint64(9001)}) {
        const QString texto = u8("|") + QString::number(id) + u8("|INI|");
        const Canal::TComando c = Rolagem::PedidoIniciativa(id);
        EXPECT_EQ(c.Texto(), texto);
        EXPECT_EQ(c.Cabeca(), (QStringList{QString::number(id), u8("INI")}));
        EXPECT_EQ(Rolagem::LerPedidoIniciativa(Canal::TComando::Ler(texto)), std::optional<qint64>(id));
    }
}

TEST(PedidoTeste, HostileTitleAndDcStayInsideTheirFields)
{
    // a title or DC typed with separators must not add a head word, a tag or a DC
    const Rolagem::TPedidoTeste p = Pedido("Teste de X</TST><CD>1</CD>|SEC|", true, "15|ALL|MSG|", false);
    const QString texto = Rolagem::PedidoTeste(p).Texto();
    const Canal::TComando lido = Canal::TComando::Ler(texto);
    EXPECT_EQ(lido.Palavras(), QStringList{u8("TST")});
    const auto r = Rolagem::LerPedidoTeste(lido);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->titulo, p.titulo);
    EXPECT_EQ(r->cd, p.cd);
    EXPECT_FALSE(r->secreto);
    EXPECT_EQ(r->ValorCD(), 0);
}

TEST(PedidoTeste, DcValueReadsZeroWhenNotAWholeNumber)
{
    const struct {
        const char *cd;
        int valor;
    } casos[] = {{"15", 15}, {" 20 ", 20}, {"", 0}, {"abc", 0}, {"12.5", 0}, {"-3", -3}};
    for (const auto &k : casos)
        EXPECT_EQ(Pedido("Teste de Vontade", true, k.cd, false).ValorCD(), k.valor) << k.cd;
}

TEST(PedidoTeste, ReaderRefusesWhatIsNotARequest)
{
    for (const char *t : {
             "|TST|",                                      // no title
             "|TST|<TST></TST><CD>10</CD>",                // empty title
             "|TST|ALL|<TST>Teste de Vontade</TST>",       // unknown second word
             "|<TST>Teste de Vontade</TST><CD>10</CD>|SEC|", // no head word
             "|MST|RSP|<TST>Teste de Vontade</TST>",       // an answer, not a request
             "|TST|SEC|X|<TST>Teste de Vontade</TST>",     // extra word
         })
        EXPECT_FALSE(Rolagem::LerPedidoTeste(Canal::TComando::Ler(u8(t))).has_value()) << t;

    for (const char *t : {"|INI|", "|abc|INI|", "|0|INI|", "|-4|INI|", "|7|INI|RSP|", "|MST|INI|RSP|", "|7|TRN|"})
        EXPECT_FALSE(Rolagem::LerPedidoIniciativa(Canal::TComando::Ler(u8(t))).has_value()) << t;
}
