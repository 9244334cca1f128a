/*
 * Exercises the campaign's link table from storage to sending. Links are written to an in-memory
 * IniStore, read back, changed and removed, so each step relies on the state left by the one
 * before it. The other tests need no store: they check which addresses are refused, which open
 * inside the application, and the text of the commands that carry a link to the group or to one
 * character. Each command is also parsed again by Canal::TComando, so the writing and reading
 * sides must agree on escaping.
 */
#include "Comando.h"
#include "IniStore.h"
#include "LinksCampanha.h"
#include "Stores.h"

#include <gtest/gtest.h>

namespace {

using LinksCampanha::TLink;

// The fallback text is one no test stores, so a key that was deleted can be told from a key that
// holds an empty value.
QString LeLinksTeste(IniStore &s, const QString &secao, const QString &chave)
{
    return Uteis::MemIniOp(s, QStringLiteral("L"), secao, chave, QStringLiteral("<ausente>"));
}

}

TEST(LinksCampanhaTest, RecordsRoundTripWhateverTheNameHolds)
{
    // The name imitates the record's own closing and opening tags. If it were stored raw, the
    // reader would end the name at the first </LK>. Only &, < and > are escaped; the bar stays as
    // typed because it does not delimit anything in a record.
    const TLink l{QStringLiteral("Mapa </LK><NM>x</NM> | & <b>"), QStringLiteral("https://a.com/m.png?a=1&b=<2>")};
    const QString r = LinksCampanha::Registro(l);
    EXPECT_EQ(r, QStringLiteral("<NM>https://a.com/m.png?a=1&amp;b=&lt;2&gt;</NM><LK>Mapa &lt;/LK&gt;&lt;NM&gt;x&lt;/NM&gt; | "
                                "&amp; &lt;b&gt;</LK>"));
    EXPECT_EQ(LinksCampanha::LerRegistro(r), l);
}

TEST(LinksCampanhaTest, TheTableIsWrittenAsTheMastersDocumentKeepsIt)
{
    IniStore s;
    EXPECT_TRUE(LinksCampanha::Ler(s).isEmpty());
    // The rule of 98 dashes goes in before key "0", yet it must still be listed last further down.
    // Saving links in another section must not disturb that order.
    Uteis::MemIniOp(s, QStringLiteral("G"), QStringLiteral("Missoes"), QStringLiteral("--"), QString(98, u'-'));
    Uteis::MemIniOp(s, QStringLiteral("G"), QStringLiteral("Missoes"), QStringLiteral("0"), QStringLiteral("missão"));

    QList<TLink> links{{QStringLiteral("Mapa"), QStringLiteral("https://a.com/m.png")}};
    LinksCampanha::Grava(s, links);
    EXPECT_EQ(LeLinksTeste(s, QStringLiteral("Links"), QStringLiteral("QTQ")), QStringLiteral("1"));
    EXPECT_EQ(LeLinksTeste(s, QStringLiteral("Links"), QStringLiteral("0")),
              QStringLiteral("<NM>https://a.com/m.png</NM><LK>Mapa</LK>"));
    // "--" stays the last key of [Missoes].
    const QStringList chaves = Uteis::MemIniOp(s, QStringLiteral("R"), QStringLiteral("Missoes"), QString()).split(u';');
    EXPECT_EQ(chaves.value(chaves.size() - 1), QStringLiteral("--"));
    EXPECT_EQ(LinksCampanha::Ler(s), links);

    // The first link changed in place, then a second appended and changed.
    links[0].nome = QStringLiteral("Mapa da Torre");
    // The save now has both cases at once: record 0 already exists and must be overwritten, while
    // record 1 is new and must raise the count from 1 to 2.
    links << TLink{QStringLiteral("Regras"), QStringLiteral("http://b.org/r")};
    LinksCampanha::Grava(s, links);
    links[1].endereco = QStringLiteral("http://b.org/r2");
    LinksCampanha::Grava(s, links);
    EXPECT_EQ(LeLinksTeste(s, QStringLiteral("Links"), QStringLiteral("QTQ")), QStringLiteral("2"));
    EXPECT_EQ(LinksCampanha::Ler(s), links);

    // The same list goes to both removals. The second one also takes index 0 and must bring the
    // count to 0, so the first call has to shorten the caller's list as well as the store.
    // "Regras" moves from key 1 to key 0, and its old key must disappear.
    LinksCampanha::Remove(s, links, 0);
    EXPECT_EQ(LinksCampanha::Ler(s), (QList<TLink>{{QStringLiteral("Regras"), QStringLiteral("http://b.org/r2")}}));
    EXPECT_EQ(LeLinksTeste(s, QStringLiteral("Links"), QStringLiteral("1")), QStringLiteral("<ausente>"))
        << "the moved-up record left behind";
    LinksCampanha::Remove(s, links, 0);
    EXPECT_EQ(LeLinksTeste(s, QStringLiteral("Links"), QStringLiteral("QTQ")), QStringLiteral("0"));
    // The test never writes this key in [Links]; saving the table puts it there, and it outlives
    // the last link.
    EXPECT_EQ(LeLinksTeste(s, QStringLiteral("Links"), QStringLiteral("--")), QString(98, u'-'));
    EXPECT_EQ(LeLinksTeste(s, QStringLiteral("Missoes"), QStringLiteral("0")), QStringLiteral("missão"));
    // A count that is no number reads as no links.
    Uteis::MemIniOp(s, QStringLiteral("G"), QStringLiteral("Links"), QStringLiteral("QTQ"), QStringLiteral("dois"));
    EXPECT_TRUE(LinksCampanha::Ler(s).isEmpty());
}

TEST(LinksCampanhaTest, OnlyOneLineHttpAndHttpsAddressesWithAHostPass)
{
    // An empty answer means the address is accepted. Surrounding blanks are tolerated and the
    // scheme may be in capitals.
    for (const char *a : {"https://a.com/x", "  http://a.com  ", "HTTPS://A.COM/Y"})
        EXPECT_EQ(LinksCampanha::RecusaEndereco(QString::fromUtf8(a)), QString()) << a;
    // The refusals cover blank text, other schemes, share and drive paths, a scheme with no host,
    // a line break inside the text and a host with no scheme.
    for (const char *a : {"", "   ", "file:///etc/passwd", "ftp://a.com/x", "\\\\servidor\\share", "C:\\a.pdf",
                          "javascript:alert(1)", "http://", "https://a.com/x\nhttps://b.com", "www.a.com"})
        EXPECT_NE(LinksCampanha::RecusaEndereco(QString::fromUtf8(a)), QString()) << a;
}

TEST(LinksCampanhaTest, TheOpeningPlaceIsGuessedByExactCase)
{
    EXPECT_TRUE(LinksCampanha::AbreNoApp(QStringLiteral("https://a.com/m.png")));
    EXPECT_TRUE(LinksCampanha::AbreNoApp(QStringLiteral("https://a.com/images/x")));
    EXPECT_TRUE(LinksCampanha::AbreNoApp(QStringLiteral("https://a.com/d.pdf")));
    // Capital letters alone change the answer: the same picture ending in .png opens in the
    // application, while .PNG does not.
    EXPECT_FALSE(LinksCampanha::AbreNoApp(QStringLiteral("https://a.com/m.PNG")));
    EXPECT_FALSE(LinksCampanha::AbreNoApp(QStringLiteral("https://youtube.com/watch")));
}

TEST(LinksCampanhaTest, TheCommandsAreReadBackWithTheirFields)
{
    // The blanks around the address must be gone from the command, while the bar and the tag in
    // the title must survive as escapes.
    const TLink l{QStringLiteral("Mapa | <b>"), QStringLiteral(" https://a.com/m.png ")};
    const struct {
        QString texto, esperado;
        QStringList palavras;
    } casos[] = {
        {LinksCampanha::ComandoGrupo(l, false), QStringLiteral("|ALL|LNK|https://a.com/m.png|"),
         {QStringLiteral("ALL"), QStringLiteral("LNK"), QStringLiteral("https://a.com/m.png")}},
        {LinksCampanha::ComandoGrupo(l, true), QStringLiteral("|ALL|LNK|https://a.com/m.png|APP|TIT|Mapa &#124; &lt;b&gt;|"),
         {QStringLiteral("ALL"), QStringLiteral("LNK"), QStringLiteral("https://a.com/m.png"), QStringLiteral("APP"),
          QStringLiteral("TIT"), QStringLiteral("Mapa | <b>")}},
        {LinksCampanha::ComandoPersonagem(42, l, false), QStringLiteral("|42|LNK|https://a.com/m.png|"),
         {QStringLiteral("42"), QStringLiteral("LNK"), QStringLiteral("https://a.com/m.png")}},
        {LinksCampanha::ComandoPersonagem(42, l, true), QStringLiteral("|42|LNK|https://a.com/m.png|APP|TIT|Mapa &#124; &lt;b&gt;|"),
         {QStringLiteral("42"), QStringLiteral("LNK"), QStringLiteral("https://a.com/m.png"), QStringLiteral("APP"),
          QStringLiteral("TIT"), QStringLiteral("Mapa | <b>")}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.esperado.toStdString());
        EXPECT_EQ(c.texto, c.esperado);
        // A raw bar in the title would split it into two words, and a raw <b> would be taken for a
        // tag. Written as &#124; and &lt;b&gt;, the title comes back as a single word and the tag
        // list stays empty.
        const Canal::TComando lido = Canal::TComando::Ler(c.texto);
        EXPECT_EQ(lido.Palavras(), c.palavras);
        EXPECT_TRUE(lido.Tags().isEmpty());
    }
}
