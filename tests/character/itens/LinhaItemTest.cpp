// The ledger's shared rules: balance, held ids, direction of typed money, the stored form
// of CUSTOM and what each kind of row holds.
#include "LinhaItem.h"

#include <gtest/gtest.h>

namespace {

// Fills only the columns that the balance and the held ids depend on. SOMA is "E" for an entry,
// "S" for an exit and empty for a row that moves no money.
TLinhaItem linha(const QString &idItem, const QString &origem, const QString &atual, const QString &soma,
                 const QString &valor)
{
    TLinhaItem l;
    l.Set(ColItem::ID_ITEM, idItem).Set(ColItem::ORIGEM, origem).Set(ColItem::ATUAL, atual);
    l.Set(ColItem::SOMA, soma).Set(ColItem::VALOR, valor);
    return l;
}

QString col(const TLinhaItem &l, ColItem c) { return l[c]; }

}

TEST(LinhaItem, BalanceAddsEntriesSubtractsExitsAndReadsUnreadableAmountsAsZero)
{
    EXPECT_EQ(LinhaItem::Saldo({}), 0);
    // Both decimal marks are read, "15.5" as well as "4,5". The "abc" exit counts as 0 and the 99
    // has no direction, so neither moves the balance.
    const QVector<TLinhaItem> linhas = {
        linha("1", "D", "", "E", "100.00"),  linha("700", "C", "1", "S", "15.5"),
        linha("701", "V", "0", "E", "4,5"),  linha("702", "C", "1", "S", "abc"),
        linha("703", "A", "1", "", "99"),    linha("", "D", "", "E", "1000"), // no ID_ITEM: nobody reads it
    };
    // 100 - 15.5 + 4.5 is 89. The 1000 without an ID_ITEM would show at once if it were counted.
    EXPECT_DOUBLE_EQ(LinhaItem::Saldo(linhas), 100 - 15.5 + 4.5);
}

TEST(LinhaItem, HeldIdsAreSortedUniqueAndLeaveMoneyAndEmptyRowsOut)
{
    // The quantity is read as a number where it can be: "2.0" is held, while "0" and "0.0" are
    // not. The "1x" row still counts as held. Id 12 appears twice and must be listed once.
    const QVector<TLinhaItem> linhas = {
        linha("12", "C", "1", "S", "1"),   linha("3", "A", "2.0", "", ""), linha("12", "C", "1", "S", "1"),
        linha("100", "C", "0", "S", "1"),  linha("1", "D", "5", "E", "5"), linha("7", "V", "0.0", "E", "1"),
        linha("40", "P", "1", "", ""),     linha("9", "C", "1x", "", ""),
    };
    // A lost item is still counted here as the ledger holds it; only the inventory view drops it.
    EXPECT_EQ(LinhaItem::ItensPossuidos(linhas), QStringLiteral("3,9,12,40"));
    EXPECT_EQ(LinhaItem::ItensPossuidos({}), QString());
    EXPECT_EQ(LinhaItem::Inventario(linhas).size(), 5);
    EXPECT_EQ(LinhaItem::VisaoDinheiro(linhas).size(), 1);
}

TEST(LinhaItem, TypedMoneyEntersOnlyWhenItsKindSaysEntrada)
{
    // The direction comes from the name alone, since each call below passes the same kind and
    // amount. The word must follow an opening parenthesis: "Outras (Entradas)" enters, but
    // "Entrada sem parênteses" falls to the default, an exit.
    const struct {
        const char *nome;
        const char *soma;
    } casos[] = {
        {"Outras (Entradas)", "E"},     {"Gastos ou Perdas (Saida)", "S"}, {"Recebido (Entrada)", "E"},
        {"Pagamento (Saída)", "S"},     {"Entrada sem parênteses", "S"},
    };
    for (const auto &c : casos) {
        const TLinhaItem l = LinhaItem::DinheiroDigitado(5, 2, QString::fromUtf8(c.nome), 2, 10, QString());
        EXPECT_EQ(l[ColItem::SOMA], QLatin1String(c.soma)) << c.nome;
    }
}

TEST(LinhaItem, CustomKeepsItsCommasThroughTheStoredForm)
{
    // The commas inside the tags are the point of this value, because the stored form turns them
    // into semicolons.
    const QString custom = QStringLiteral("<CA>2|<FOR>1,<DES>2,<TAM>6|");
    TLinhaItem l;
    l.Set(ColItem::ID_ITEM, 700).Set(ColItem::ITEM, QStringLiteral("Corda, \"seda\" d'água")).Set(ColItem::CUSTOM, custom);
    // Colunas and Valores run in parallel and hold just the columns that were set, so index 1 is
    // ITEM and index 2 is CUSTOM.
    const QStringList colunas = l.Colunas(), valores = l.Valores();
    // An assertion, because the checks below index valores by these positions.
    ASSERT_EQ(colunas, (QStringList{"ID_ITEM", "ITEM", "CUSTOM"}));
    EXPECT_EQ(valores[1], QStringLiteral("Corda, \"seda\" d'água")); // names go as typed
    EXPECT_EQ(valores[2], QStringLiteral("<CA>2|<FOR>1;<DES>2;<TAM>6|"));
    // Back from the server's record text.
    const TLinhaItem lida = TLinhaItem::DeRegistro(QStringLiteral("<ID>4</ID><ID_ITEM>700</ID_ITEM><CUSTOM>") + valores[2] +
                                                   QStringLiteral("</CUSTOM>"));
    // Reading turns the semicolons back into commas, so the rest of the program sees only the
    // comma form.
    EXPECT_EQ(lida.Custom(), custom);
    EXPECT_EQ(lida.Id(), QStringLiteral("4"));
}

// Each builder: the columns that tell the kind apart.
TEST(LinhaItem, EachKindOfRowHoldsItsColumns)
{
    // One catalogue item shared by the builders below. Its price of 15 is the base of their
    // amounts, such as 30.00 for a package of two.
    LinhaItem::TItemCatalogo espada;
    espada.id = 700;
    espada.nome = QStringLiteral("Espada Longa");
    espada.valor = QStringLiteral("15");
    espada.beneficios = QStringLiteral("<ATQ>1,<DAN>1");
    espada.consumo = QStringLiteral("0");
    espada.classificacao = QStringLiteral("Arma");
    // Text with a unit after the number. The shop purchase must keep only the leading "3" in its
    // CARGAS column.
    espada.cargas = QStringLiteral("3 cargas");
    using C = ColItem;
    // Each case lists the columns that set its kind apart and leaves the others unchecked. A
    // transfer between characters makes two rows: the giver's is an exit with the other character
    // in ID_PER_TRANS, and the receiver's is an entry with the giver in ID_PER_REC. The opposite
    // column stays empty in both.
    const struct {
        const char *kind;
        TLinhaItem l;
        // Expected texts, compared exactly, so the number format matters: 150.5 must be stored as
        // "150.50", while the creation wealth of 900 stays "900". Spell writing multiplies its
        // quantity of 3 by 100 and stores "300.00".
        QVector<QPair<C, QString>> esperado;
    } casos[] = {
        {"starting money", LinhaItem::RecursosIniciais(5, 2, 150.5),
         {{C::ID_ITEM, "1"}, {C::ITEM, "Recursos Iniciais (Entrada)"}, {C::ORIGEM, "D"}, {C::CARGA, "S"},
          {C::FLUTUA, "N"}, {C::SOMA, "E"}, {C::VALOR, "150.50"}, {C::ID_PER, "5"}, {C::ID_CMP, "2"}}},
        {"creation wealth", LinhaItem::RecursosCriacao(5, 2, 900),
         {{C::VALOR, "900"}, {C::CLASSIFICACAO, "Recurso"}, {C::SOMA, "E"}}},
        {"package item", LinhaItem::ItemPacote(5, 2, espada, "2"),
         {{C::ORIGEM, "C"}, {C::QTDE, "2"}, {C::ATUAL, "2"}, {C::PERCENTUAL, "100"}, {C::VALOR, "30.00"},
          {C::SOMA, "S"}, {C::CUSTOM, "<ATQ>1,<DAN>1"}, {C::CLASSIFICACAO, "Arma"}}},
        {"creation equipment", LinhaItem::ItemCriacao(5, 2, espada, "Espada Longa +1", "1", 2315, "<AC>1|<DN>1|"),
         {{C::ITEM, "Espada Longa +1"}, {C::ATUAL, "1"}, {C::VALOR, "2315.00"}, {C::CUSTOM, "<AC>1|<DN>1|"},
          {C::QUEBRAR, ""}, {C::PV, ""}}},
        {"page purchase", LinhaItem::CompraPagina(5, 2, "C", 700, "Espada", "1", 50, 7.5, true, true, "", "usada", ""),
         {{C::PERCENTUAL, "50"}, {C::VALOR, "7.50"}, {C::FLUTUA, "S"}, {C::SOMA, "S"}, {C::NOTA, "usada"}}},
        {"page acquisition", LinhaItem::CompraPagina(5, 2, "A", 700, "Espada", "1", 0, 0, false, false, "", "", ""),
         {{C::ORIGEM, "A"}, {C::SOMA, ""}, {C::CARGA, "N"}}},
        {"shop purchase", LinhaItem::CompraLoja(5, 2, espada, "1", 90, 13.5, "3 cargas"),
         {{C::CARGAS, "3"}, {C::PERCENTUAL, "90"}, {C::SOMA, "S"}, {C::CUSTOM, ""}}},
        {"unidentified spoils", LinhaItem::Espolio(5, 2, "X", espada, "Espada estranha", "1", 15, ""),
         {{C::ITEM, "Espada estranha"}, {C::IDENTIFICAR, "Espada Longa"}, {C::ORIGEM, "X"}, {C::SOMA, ""}}},
        {"spoils money", LinhaItem::EspolioDinheiro(5, 2, 40),
         {{C::ID_ITEM, "2"}, {C::CARGA, "N"}, {C::SOMA, "E"}, {C::CLASSIFICACAO, "Recurso"}}},
        {"pending spoils", LinhaItem::EspolioPendente(2, espada), {{C::ID_PER, "0"}, {C::ORIGEM, "A"}, {C::ATUAL, "1"}}},
        {"master's list", LinhaItem::ListaMestre(0, 2, espada, false),
         {{C::ID_PER, "0"}, {C::ORIGEM, "C"}, {C::SOMA, "S"}, {C::FLUTUA, "N"}}},
        {"master sends an exit", LinhaItem::DinheiroMestre(5, 2, 11, "Taxa", 3), {{C::ID_ITEM, "11"}, {C::SOMA, "S"}}},
        {"master sends an entry", LinhaItem::DinheiroMestre(5, 2, 10, "Prêmio", 3), {{C::SOMA, "E"}}},
        {"master took a bought item", LinhaItem::PegoMestre(5, 2, "Espada", 15),
         {{C::ID_ITEM, "14"}, {C::NOTA, "Espada"}, {C::SOMA, "S"}, {C::VALOR, "15.00"}}},
        {"money lent", LinhaItem::DinheiroDado(5, 2, 4, "Bran", 20, 6),
         {{C::ITEM, "Emprestado para Bran"}, {C::ID_PER_TRANS, "6"}, {C::SOMA, "S"}, {C::ID_PER_REC, ""}}},
        {"money received as a gift", LinhaItem::DinheiroRecebido(6, 2, 12, "Aria", 20, 5),
         {{C::ITEM, "Ganho de Aria"}, {C::ID_PER_REC, "5"}, {C::SOMA, "E"}, {C::ID_PER_TRANS, ""}}},
        {"improvement", LinhaItem::Melhoria(5, 2, 300), {{C::ID_ITEM, "15"}, {C::QTDE, "1"}, {C::SOMA, "S"}}},
        {"spell writing", LinhaItem::CustoEscrever(5, 2, "Sono", 3),
         {{C::ID_ITEM, "3472"}, {C::QTDE, "3"}, {C::ATUAL, "0"}, {C::VALOR, "300.00"}, {C::CLASSIFICACAO, "Componente"}}},
        {"repair", LinhaItem::Conserto(5, 2, 1908, "Conjuração de Conserto", 5),
         {{C::CLASSIFICACAO, "Serviço"}, {C::ATUAL, "0"}, {C::SOMA, "S"}}},
    };
    // Walks each expected column of each kind. The message gives the kind and the column's name,
    // since the failing line is the same for all of them.
    for (const auto &c : casos)
        for (const auto &[coluna, valor] : c.esperado)
            EXPECT_EQ(col(c.l, coluna), valor) << c.kind << " " << TLinhaItem::Nome(coluna).toStdString();

    // The receiver's copy of an item: a new acquisition naming the giver, nothing of the giver's marks.
    TLinhaItem doador = LinhaItem::ItemPacote(5, 2, espada, "3");
    // Gives the donor row an id, the transferred origin and a receiver, the marks that must not
    // pass to the copy.
    doador.Set(ColItem::ID, 77).Set(ColItem::ORIGEM, Origem::Transferido).Set(ColItem::ID_PER_TRANS, 6);
    // Character 6 receives one of the three swords from character 5.
    const TLinhaItem r = LinhaItem::ItemRecebido(doador, 6, 2, "1", 5);
    // No id yet, because the copy is a new row and mustn't overwrite row 77.
    EXPECT_EQ(r.Id(), QString());
    EXPECT_EQ(r[ColItem::ORIGEM], Origem::Adquirido);
    // The giver's row says 100 percent; the receiver paid nothing.
    EXPECT_EQ(r[ColItem::PERCENTUAL], QStringLiteral("0"));
    EXPECT_EQ(r[ColItem::ID_PER_REC], QStringLiteral("5"));
    EXPECT_EQ(r[ColItem::ID_PER_TRANS], QString());
    // The quantity handed over, not the giver's 3.
    EXPECT_EQ(r[ColItem::ATUAL], QStringLiteral("1"));
}
