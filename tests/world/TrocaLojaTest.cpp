// Trading with a shop without a window: the quantity cap, the paid casting's code, and
// what the two calls send the server and make of its answer.
#include "ServerCall.h"
#include "TrocaLoja.h"

#include <QJsonObject>
#include <gtest/gtest.h>

TEST(TrocaLoja, TheQuantityIsCappedAtTheStockAndReadAsAWholeNumber)
{
    // No value means that the typed text can stay as it is, as with an amount equal to the stock.
    // An unreadable stock counts as 1, so 2 is cut to "1". Unreadable typed text is left alone
    // here.
    const struct {
        const char *digitado, *estoque;
        std::optional<QString> limite;
    } casos[] = {
        {"8", "5", QStringLiteral("5")}, {"5", "5", std::nullopt}, {"2", "x", QStringLiteral("1")},
        {"abc", "5", std::nullopt},      {"", "5", std::nullopt},
    };
    for (const auto &c : casos)
        EXPECT_EQ(TrocaLoja::LimitaQtde(QString::fromLatin1(c.digitado), QString::fromLatin1(c.estoque)), c.limite)
            << c.digitado << "/" << c.estoque;
    // Whatever was typed, the purchase gets at least 1, so zero, negative and unreadable text need
    // no check by the caller.
    EXPECT_EQ(TrocaLoja::QtdeCompra(QStringLiteral("3")), 3);
    EXPECT_EQ(TrocaLoja::QtdeCompra(QStringLiteral("x")), 1);
    EXPECT_EQ(TrocaLoja::QtdeCompra(QStringLiteral("0")), 1);
    EXPECT_EQ(TrocaLoja::QtdeCompra(QStringLiteral("-2")), 1);
}

TEST(TrocaLoja, APaidCastingsCodeGivesSpellLevelAndClass)
{
    // The digits after <HSM> are the spell. The first bracket is passed over, the second goes to
    // ncj and the third to idClasse.
    const auto c = TrocaLoja::DivideConjuracao(QStringLiteral("<BC><HSM>120[1][7][3]||"));
    EXPECT_EQ(c.idMagia, "120");
    EXPECT_EQ(c.ncj, "7");
    EXPECT_EQ(c.idClasse, "3");
    // Numbers of several digits show that the brackets separate the parts, not fixed positions:
    // "2045", "11" and "12" join to 20451112.
    const auto d = TrocaLoja::DivideConjuracao(QStringLiteral("<BC><HSM>2045[1][11][12]|"));
    EXPECT_EQ(d.idMagia + d.ncj + d.idClasse, "20451112");
    // Both halves are required: a name that begins with Conjuração and a code that is neither
    // empty nor "Null".
    EXPECT_TRUE(TrocaLoja::Conjuracao(QStringLiteral("Conjuração de Curar"), QStringLiteral("<BC>|")));
    EXPECT_FALSE(TrocaLoja::Conjuracao(QStringLiteral("Conjuração de Curar"), QStringLiteral("Null")));
    EXPECT_FALSE(TrocaLoja::Conjuracao(QStringLiteral("Conjuração de Curar"), QString()));
    EXPECT_FALSE(TrocaLoja::Conjuracao(QStringLiteral("Poção de Curar"), QStringLiteral("<BC>|")));
}

TEST(TrocaLoja, TheCallsSendTheRowAndTheRulesItemAndReadTheAnswer)
{
    QString metodo;
    QJsonArray enviado;
    QJsonValue resposta = QJsonObject{{QStringLiteral("id"), 41}, {QStringLiteral("estoque"), 2}};
    // The fake captures by reference: it records the last call and returns whatever resposta holds
    // at that time, so the test changes the answer without installing it again.
    Uteis::SetServerCallFake([&](const QString &m, const QJsonArray &p) {
        metodo = m;
        enviado = p;
        return resposta;
    });
    // Answers only for item 30; any other id or column gives an empty text.
    const auto catalogo = [](const QString &id, const QString &coluna) {
        if (id != QLatin1String("30"))
            return QString();
        return coluna == QLatin1String("CARGAS") ? QStringLiteral("50")
               : coluna == QLatin1String("CLASSIFICACAO") ? QStringLiteral("Varinha")
               : coluna == QLatin1String("BENEFICIOS")    ? QStringLiteral("<X>1;2")
               : coluna == QLatin1String("VALOR")         ? QStringLiteral("750")
                                                          : QString();
    };
    const QStringList linha{QStringLiteral("Varinha, \"a\""), QStringLiteral("5"), QStringLiteral("30"),
                            QStringLiteral("900.00"), QStringLiteral("750.00"), QStringLiteral("Varinha"), QString()};
    const TrocaLoja::TCompra c =
        TrocaLoja::Comprar(QStringLiteral("12"), 3, linha, 2, QStringLiteral("8"), QStringLiteral("Empório"), catalogo);
    EXPECT_EQ(metodo, "ComprarItem");
    EXPECT_EQ(enviado.size(), 6);
    EXPECT_EQ(enviado[2].toString(), linha[0]) << "the name travels as it is";
    EXPECT_EQ(enviado[3].toInt(), 2);
    EXPECT_EQ(enviado[5].toArray()[1].toString(), "50");
    EXPECT_EQ(c.id, 41);
    EXPECT_EQ(c.estoque, 2);
    // Two wands of 50 charges each come to 100, and the semicolon in the benefits becomes a comma
    // with a closing bar.
    EXPECT_EQ(c.atual, "100");
    EXPECT_EQ(c.custom, "<X>1,2|");

    // Selling is answered with a plain number, not an object.
    resposta = 65;
    EXPECT_EQ(TrocaLoja::VenderParaLoja(QStringLiteral("12"), 77, 1, QStringLiteral("30"), catalogo), 65);
    EXPECT_EQ(metodo, "VenderParaLoja");
    EXPECT_EQ(enviado[1].toInt(), 77);
    // The price comes from the catalogue's VALOR, as no shop row is passed to this call.
    EXPECT_EQ(enviado[3].toArray()[0].toString(), "750");
    // The fake refers to this test's locals, so it must not stay installed after they are gone.
    Uteis::SetServerCallFake({});
}
