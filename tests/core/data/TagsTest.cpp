#include "RecordText.h"
#include "Tags.h"
#include "PrintQt.h"

#include <gtest/gtest.h>

using namespace Uteis;

namespace {

QString registros(int n)
{
    RecordText::Writer w;
    for (int i = 1; i <= n; ++i) {
        w.beginRow();
        w.column("ID", QString::number(i));
        w.column("NOME", QStringLiteral("Nome %1").arg(i));
        w.endRow();
    }
    return w.take();
}

}

TEST(Tags, GetTag)
{
    struct Caso {
        const char *texto, *tag, *esperado;
    } casos[] = {
        {"<A>1</A><B>2</B>", "B", "2"},
        {"<B>2", "B", ""},
        {"</B>x<B>2</B>", "B", ""},           // first close before the first open
        {"<PV_MAX>9</PV_MAX><PV>3</PV>", "PV", "3"},
        {"<pv>3</pv>", "PV", ""},             // case counts
        {"<A>a<b>c</A>", "A", "a<b>c"},       // values are not escaped
        {"<A>1</A>2</A>", "A", "1"},          // a value holding its closing tag is cut short
        {"", "A", ""},
        {"<AB>1</AB><A>2</A>", "A", "2"},     // a longer name sharing the start is another tag
        {"<A>1</A", "A", ""},
        {"<<A>>1</A>>", "A", ">1"},
        {"<A></A>", "A", ""},
        {"x<A>é</A>", "A", "é"},
    };
    for (const auto &c : casos) {
        EXPECT_EQ(GetTag(c.texto, c.tag), QString::fromUtf8(c.esperado)) << c.texto << " / " << c.tag;
        // The row reader answers a column of a row as GetTag answers it of the row's text.
        RecordReader r(QStringLiteral("<Reg_0001>") + QString::fromUtf8(c.texto) +
                       QStringLiteral("</Reg_0001>     \r"));
        ASSERT_TRUE(r.next());
        EXPECT_EQ(r.value(QString::fromUtf8(c.tag)), QString::fromUtf8(c.esperado)) << c.texto << " / " << c.tag;
    }
}

TEST(Tags, SetTag)
{
    EXPECT_EQ(SetTag("<A>1</A><B>2</B>", "A", "5"), "<A>5</A><B>2</B>");
    EXPECT_EQ(SetTag("<B>2</B>", "A", "5"), "<B>2</B><A>5</A>");
    // Every identical copy of the old element changes, matched without regard to case.
    EXPECT_EQ(SetTag("<A>x</A>-<a>X</a>", "A", "y"), "<A>y</A>-<A>y</A>");
    // An opening marker with no closing marker after it: the element is appended.
    EXPECT_EQ(SetTag("</A><A>1", "A", "2"), "</A><A>1<A>2</A>");
}

TEST(Tags, TextBetweenAndTagValue)
{
    EXPECT_EQ(TextBetween("BTP", "|", "x<BTP>7|y"), "7");
    EXPECT_EQ(TextBetween("<BTP>", "|", "x<BTP>7|y"), "7");
    EXPECT_EQ(TextBetween("BTP", "|", "x<BTP>7"), "");
    EXPECT_EQ(TextBetween("BTP", "|", "x7|y"), "");
    EXPECT_EQ(TagValue("<DAN>", "<DAN>2d6|<ELE>fogo|"), "2d6");
    EXPECT_EQ(TagValue("<ELE>", "<DAN>2d6|<ELE>fogo|"), "fogo");
    EXPECT_EQ(TagValue("<DAN>", "<DAN>2d6"), "");
    EXPECT_EQ(TagValue("<X>", "<DAN>2d6|"), "");
}

TEST(Tags, RecordCount)
{
    EXPECT_EQ(RecordCount(""), 0);
    EXPECT_EQ(RecordCount(registros(1)), 1);
    EXPECT_EQ(RecordCount(registros(1234)), 1234);
    const QString dezMil = registros(10000);
    EXPECT_EQ(RecordCount(dezMil), 10000);
    EXPECT_EQ(GetTag(dezMil, "Reg_10000"), "<ID>10000</ID><NOME>Nome 10000</NOME>");
    EXPECT_EQ(GetTag("", "Reg_0001"), "");
}

// The reader and the three ways callers walk rows agree on the same text.
TEST(Tags, RowReaderAgreesWithTheThreeWalks)
{
    const int n = 10003;
    const QString texto = registros(n);

    QStringList lidas;
    RecordReader r(texto);
    while (r.next()) {
        EXPECT_EQ(r.rowNumber(), lidas.size() + 1);
        EXPECT_EQ(r.value(u"ID"), QString::number(lidas.size() + 1));
        lidas << r.row().toString();
    }
    ASSERT_EQ(lidas.size(), n);

    // By number up to RecordCount (spot checks: the whole walk is quadratic).
    for (int i : {1, 2, 9999, 10000, 10003})
        EXPECT_EQ(GetTag(texto, RecordText::RowTag(i)), lidas[i - 1]);
    EXPECT_TRUE(GetTag(texto, RecordText::RowTag(n + 1)).isEmpty());

    // By consuming a copy of the text, as the oldest callers do.
    QString resto = registros(30);
    int k = 0;
    while (resto.contains("<Reg_")) {
        const qsizetype a = resto.indexOf("<Reg_");
        const QString num = resto.mid(a + 5, resto.indexOf('>', a) - a - 5);
        const QString linha = GetTag(resto, "Reg_" + num);
        EXPECT_EQ(linha, lidas[k++]);
        resto = resto.mid(resto.indexOf("</Reg_" + num) + 13);
    }
    EXPECT_EQ(k, 30);

    // The last row's number from the end of the text.
    const QString cauda = texto.right(14).left(8);
    QString digitos;
    for (QChar c : cauda)
        if (c.isDigit())
            digitos += c;
    EXPECT_EQ(digitos.toInt(), n);
}

TEST(Tags, RowReaderOnOddTexts)
{
    RecordReader vazio(QString{});
    EXPECT_FALSE(vazio.next());

    // A value holding "<Reg_" text does not start a new row.
    RecordReader r("<Reg_0001><T><Reg_x></T></Reg_0001>     \r<Reg_0002><T>b</T></Reg_0002>     \r");
    ASSERT_TRUE(r.next());
    EXPECT_EQ(r.value(u"T"), "<Reg_x>");
    ASSERT_TRUE(r.next());
    EXPECT_EQ(r.rowNumber(), 2);
    EXPECT_FALSE(r.next());

    // A row cut off at the end is still read, once.
    RecordReader c("<Reg_0001><T>a</T>");
    ASSERT_TRUE(c.next());
    EXPECT_EQ(c.value(u"T"), "a");
    EXPECT_FALSE(c.next());
}

TEST(Tags, RowReaderPassesOverManyFalseRowTags)
{
    // Values are not escaped: a stored note can close its row early and then hold
    // "<Reg_x>" as often as it likes. Passing over them must not grow the stack.
    QString texto = QStringLiteral("<Reg_0001><T>a</T></Reg_0001>     \r");
    texto += QStringLiteral("<Reg_x>").repeated(400000);
    texto += QStringLiteral("<Reg_0002><T>b</T></Reg_0002>     \r");
    RecordReader r(texto);
    ASSERT_TRUE(r.next());
    EXPECT_EQ(r.value(u"T"), "a");
    ASSERT_TRUE(r.next());
    EXPECT_EQ(r.rowNumber(), 2);
    EXPECT_EQ(r.value(u"T"), "b");
    EXPECT_FALSE(r.next());
}
