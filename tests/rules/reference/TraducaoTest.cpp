// The translation page address of the listen button.
#include "PrintQt.h"
#include "Traducao.h"

#include <QUrlQuery>
#include <gtest/gtest.h>

using namespace Descricoes;

namespace {

QString textoDe(const QUrl &u)
{
    return QUrlQuery(u).queryItemValue(QStringLiteral("text"), QUrl::FullyDecoded);
}
}

TEST(Traducao, TheTextTravelsWhole)
{
    const QString base = QStringLiteral("https://tradutor.exemplo.org/traduzir");
    for (const QString &texto : {QStringLiteral("Ataque & Defesa #2 + 3 = 5; 100%"),
                                 QStringLiteral("Ação, coração, pôr-do-sol, Ãção"), QStringLiteral("a?b=c&d#e"),
                                 QStringLiteral("linha 1\nlinha 2\t'\"<>")}) {
        SCOPED_TRACE(texto.toStdString());
        const QUrl u = EnderecoTraducao(base, texto);
        ASSERT_TRUE(u.isValid());
        EXPECT_EQ(u.scheme(), "https");
        EXPECT_EQ(u.host(), "tradutor.exemplo.org");
        EXPECT_TRUE(u.fragment().isEmpty());
        EXPECT_EQ(textoDe(u), texto);
        EXPECT_EQ(QUrlQuery(u).queryItemValue("sl"), "pt");
        EXPECT_EQ(QUrlQuery(u).queryItemValue("tl"), "en");
        // Nothing of the text is left raw in the address.
        const QString enc = u.toString(QUrl::FullyEncoded);
        EXPECT_FALSE(enc.contains('#'));
        EXPECT_FALSE(enc.contains(' '));
        EXPECT_EQ(enc.count('&'), 3);
    }
}

TEST(Traducao, LongTextsAreCut)
{
    const QString longo = QString(4999, QChar(u'ç')) + "!";
    const QUrl u = EnderecoTraducao("https://t.exemplo.org/?x=1", longo);
    EXPECT_EQ(textoDe(u), longo.left(kMaxTraducao));
    EXPECT_EQ(QUrlQuery(u).queryItemValue("x"), "1"); // the setting's own parameters stay
    EXPECT_LT(u.toString(QUrl::FullyEncoded).size(), 8000);
    // A character of two code units is never cut in half.
    const QString emoji = QString(kMaxTraducao - 1, 'a') + QString::fromUtf8("😀") + "b";
    EXPECT_EQ(textoDe(EnderecoTraducao("https://t.exemplo.org/", emoji)), QString(kMaxTraducao - 1, 'a'));
}

TEST(Traducao, OnlyAnHttpsAddressWithAHost)
{
    for (const char *base : {"", "   ", "http://t.exemplo.org/", "ftp://t.exemplo.org/", "https://", "https:///x",
                             "javascript:alert(1)", "file:///tmp/x", "https://user:senha@t.exemplo.org/"})
        EXPECT_FALSE(EnderecoTraducao(QString::fromUtf8(base), "texto").isValid()) << base;
    EXPECT_TRUE(EnderecoTraducao(" https://t.exemplo.org ", "texto").isValid());
}
