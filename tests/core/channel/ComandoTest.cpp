/*
 * Checks that commands survive being written and read. A TComando is built from head words, fields
 * and named tags, Texto writes it with its values escaped, and Ler parses such a text back into
 * words and tags. The round trips add the server's slash escaping in between, while the tables pin
 * the exact layouts and the reading of irregular input. The remaining tests cover the split into
 * head and fields, rewriting in place, tag names and very long input.
 */
#include "Comando.h"

#include <gtest/gtest.h>

#include <stdexcept>

using Canal::TComando;

namespace {

// What the server does to a queued command before a poller fetches it.
QString ComoServidor(QString texto)
{
    // Every slash is changed, also those of closing tags: </PER> travels as <\/PER>. That is why
    // RestauraBarras has to run before Ler, which would otherwise find no closing tag.
    return texto.replace(QStringLiteral("/"), QStringLiteral("\\/"));
}

// Through the server and back, as a poller reads it.
TComando IdaEVolta(const TComando &c)
{
    return TComando::Ler(Canal::RestauraBarras(ComoServidor(c.Texto())));
}

// Each entry imitates something the format itself uses, or sits at an edge such as a lone special
// character or an empty value. Text that already looks escaped must not be decoded once too often:
// "&amp;" has to come back as those five characters, not as "&".
const QString Hostis[] = {
    QStringLiteral("|PV|0|"),
    QStringLiteral("|CONTROL|5|"),
    QStringLiteral("<PER>7</PER>"),
    QStringLiteral("&amp;"),
    QStringLiteral("&#124;&lt;&gt;&#92;"),
    QStringLiteral("linha 1\r\nlinha 2\rlinha 3\n"),
    QStringLiteral("Ação à noite: ç, ã, é, º"),
    QStringLiteral("https://loja.exemplo/Tokens/a.png"),
    QStringLiteral("C:\\pasta\\/x \\"),
    QStringLiteral("</PER>"),
    QStringLiteral("<PER>"),
    QStringLiteral("|"),
    QStringLiteral("<"),
    QStringLiteral("&"),
    QStringLiteral("\\"),
    QStringLiteral(" "),
    QString(),
    QStringLiteral("|VTT|EVEN|MSG|<ALV>Morrendo - Orc</ALV>|0|<ALV>"),
};

}

TEST(Comando, HostileTextRoundTripsInEveryKindOfField)
{
    for (const QString &h : Hostis) {
        SCOPED_TRACE(h.toStdString());

        // The field after the hostile one shows that the value neither split into more words nor
        // swallowed what follows it. An empty value must still hold its place between "MSG" and
        // "fim".
        const TComando campo = TComando({QStringLiteral("MSG")}).AddCampo(h).AddCampo(QStringLiteral("fim"));
        const TComando lidoCampo = IdaEVolta(campo);
        EXPECT_EQ(lidoCampo.Palavras(), (QStringList{QStringLiteral("MSG"), h, QStringLiteral("fim")}));
        EXPECT_TRUE(lidoCampo.Tags().isEmpty());

        // A value of "</PER>" must not end its own tag early, and "<PER>" must not open another.
        // The second tag and the count of two would reveal either.
        const TComando tag = TComando({QStringLiteral("RSP"), QStringLiteral("DN")})
                                 .AddTag(QStringLiteral("PER"), h)
                                 .AddTag(QStringLiteral("PV"), QStringLiteral("12/20"));
        const TComando lidoTag = IdaEVolta(tag);
        EXPECT_EQ(lidoTag.Palavras(), (QStringList{QStringLiteral("RSP"), QStringLiteral("DN")}));
        EXPECT_EQ(lidoTag.Tag(QStringLiteral("PER")), h);
        EXPECT_EQ(lidoTag.Tag(QStringLiteral("PV")), QStringLiteral("12/20"));
        EXPECT_EQ(lidoTag.Tags().size(), 2);

        // Head words are variable too (a combatant key in front of "TRN").
        const TComando cabeca = TComando({h, QStringLiteral("TRN")}).AddCampo(3);
        // Head words come in through the constructor, not AddCampo, so this checks that they are
        // escaped too.
        EXPECT_EQ(IdaEVolta(cabeca).Palavras(), (QStringList{h, QStringLiteral("TRN"), QStringLiteral("3")}));
    }
}

TEST(Comando, WritesTheLayoutsTheSendersUse)
{
    struct Caso {
        TComando comando;
        QString texto;
    };
    // Each word is closed by a bar and the tags follow directly, with no bar after the last one
    // unless FechaComBarra asks for it. When the text already ends in a bar, as in |PV|8/10|, that
    // call adds no second one. An empty last field shows up as "||".
    const Caso casos[] = {
        {TComando({"VTT", "POS"}).AddCampo(3).AddCampo("120").AddCampo("80").AddCampo("Mov. 6m").AddCampo(""),
         "|VTT|POS|3|120|80|Mov. 6m||"},
        {TComando({"RSP", "DN"}).AddTag("PER", 7).AddTag("PV", "12/20"), "|RSP|DN|<PER>7</PER><PV>12/20</PV>"},
        {TComando({"ADD"}).AddTag("RED", 15), "|ADD|<RED>15</RED>"},
        {TComando({"PDJ_7", "TRN"}).AddCampo(3), "|PDJ_7|TRN|3|"},
        {TComando({"VTT", "PDJ"}).AddTag("PER", 7).AddTag("NM", "Ana (ana)").AddTag("STS", 2),
         "|VTT|PDJ|<PER>7</PER><NM>Ana (ana)</NM><STS>2</STS>"},
        {TComando({"VTT", "OFF"}), "|VTT|OFF|"},
        {TComando({"PV"}).AddCampo("8/10").AddTag("ALI", "Ani_12_7").FechaComBarra(), "|PV|8/10|<ALI>Ani_12_7</ALI>|"},
        {TComando({"PV"}).AddCampo("8/10").FechaComBarra(), "|PV|8/10|"},
        // Only the text inside a field changes.
        {TComando({"VTT", "STS"}).AddCampo(4).AddCampo(">Caído, Cego"), "|VTT|STS|4|&gt;Caído, Cego|"},
        {TComando({"MSG"}).AddCampo("Tom & Jerry |PV|0|"), "|MSG|Tom &amp; Jerry &#124;PV&#124;0&#124;|"},
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(c.comando.Texto(), c.texto);
        EXPECT_EQ(TComando::Ler(c.texto), c.comando) << c.texto.toStdString();
    }
}

TEST(Comando, ReadsTextsWrittenByHandAndOddInput)
{
    struct Caso {
        QString texto;
        QStringList palavras;
        QList<TComando::TTag> tags;
    };
    // A bar ends a word, and text after the last bar counts only when there is some: "||" gives
    // one empty word, "|" gives none. A tag may stand anywhere and cuts the word around it, so
    // x<T>v</T>y leaves x and y. The bar right after a closing tag adds no empty word, hence only
    // A and depois.
    const Caso casos[] = {
        {"|VTT|STS|3|>Caído|", {"VTT", "STS", "3", ">Caído"}, {}},
        {"|MST|ATQ|0|<ALV>Orc</ALV><ATC>Ana</ATC>", {"MST", "ATQ", "0"}, {{"ALV", "Orc"}, {"ATC", "Ana"}}},
        {"<TST>Ouvir</TST><CD>15</CD>", {}, {{"TST", "Ouvir"}, {"CD", "15"}}},
        {"|MSG|sem barra no fim", {"MSG", "sem barra no fim"}, {}},
        {"|A|<T>v</T>|depois|", {"A", "depois"}, {{"T", "v"}}},
        {"|A|x<T>v</T>y|", {"A", "x", "y"}, {{"T", "v"}}},
        // An opening tag without its closing tag, or a stray closing tag, is plain text.
        {"|A|<PER>7|", {"A", "<PER>7"}, {}},
        {"|A|</PER>|", {"A", "</PER>"}, {}},
        {"|A|<a b>x</a b>|", {"A", "<a b>x</a b>"}, {}},
        // The first closing tag ends the value; an unknown entity stays as written.
        {"|A|<T>1<T>2</T>3</T>", {"A", "3</T>"}, {{"T", "1<T>2"}}},
        {"|A|&copy; &amp|", {"A", "&copy; &amp"}, {}},
        {"|", {}, {}},
        {"", {}, {}},
        {"||", {""}, {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        const TComando lido = TComando::Ler(c.texto);
        EXPECT_EQ(lido.Palavras(), c.palavras);
        EXPECT_EQ(lido.Tags(), c.tags);
    }
}

TEST(Comando, SlashesComeBackFromTheServersEscaping)
{
    EXPECT_EQ(Canal::RestauraBarras(QStringLiteral("|VTT|IMG|3|https:\\/\\/a.b\\/c.png|")),
              QStringLiteral("|VTT|IMG|3|https://a.b/c.png|"));
    // A backslash of a value is escaped by the writer, so "\/" inside a value survives.
    const TComando c = TComando({"VTT", "IMG"}).AddCampo(3).AddCampo(QStringLiteral("a\\/b"));
    // With two head words, Campo(0) is the 3 and Campo(1) the value under test.
    EXPECT_EQ(IdaEVolta(c).ComCabeca(2).Campo(1), QStringLiteral("a\\/b"));
}

TEST(Comando, FieldsAreCountedAfterTheHeadAndAbsentOnesReadEmpty)
{
    // Five words with a head of two leave the fields 3, 120 and 80; the tag is not counted among
    // them.
    const TComando c = TComando::Ler(QStringLiteral("|VTT|POS|3|120|80|<X>1</X>")).ComCabeca(2);
    EXPECT_EQ(c.Cabeca(), (QStringList{"VTT", "POS"}));
    EXPECT_EQ(c.QtdCampos(), 3);
    EXPECT_EQ(c.Campo(0), "3");
    EXPECT_EQ(c.Campo(2), "80");
    // One past the end and below zero both read as empty text, so a caller need not check the
    // count first.
    EXPECT_EQ(c.Campo(3), QString());
    EXPECT_EQ(c.Campo(-1), QString());
    EXPECT_EQ(c.Tag("Y"), QString());
    EXPECT_FALSE(c.TemTag("Y"));
    EXPECT_TRUE(c.TemTag("X"));
    // A head longer than the command is cut to the words there are: five asked for, one returned.
    EXPECT_EQ(TComando::Ler(QStringLiteral("|A|")).ComCabeca(5).Cabeca(), (QStringList{"A"}));
}

TEST(Comando, RewritingAFieldOrATagKeepsEverythingElse)
{
    // The master relay rewrites the addressee and the target name of a command.
    TComando c = TComando::Ler(QStringLiteral("|MST|ATQ|0|<ALV>PDM 3</ALV><ATC>Ana</ATC><ALV>outro</ALV>")).ComCabeca(2);
    // Index 0 is the first word after the head, here the third of the command. SetCampo never
    // extends a command: for the missing index 1 it returns false and the text below shows no "x".
    EXPECT_TRUE(c.SetCampo(0, "15"));
    EXPECT_FALSE(c.SetCampo(1, "x"));
    // Only the first ALV is replaced and the second keeps its value and place. DN does not exist
    // yet, so it is appended at the end.
    c.SetTag("ALV", "Goblin <chefe>");
    c.SetTag("DN", "5");
    EXPECT_EQ(c.Texto(), "|MST|ATQ|15|<ALV>Goblin &lt;chefe&gt;</ALV><ATC>Ana</ATC><ALV>outro</ALV><DN>5</DN>");
}

TEST(Comando, TagNamesAreCheckedWhenWriting)
{
    for (const char *nome : {"PER", "D20", "AÇA", "Reg_0001", "Variável"})
        EXPECT_TRUE(Canal::NomeDeTagValido(QString::fromUtf8(nome))) << nome;
    for (const char *nome : {"", "A B", "A>", "<A", "A|B", "A/B", "A&B"}) {
        EXPECT_FALSE(Canal::NomeDeTagValido(QString::fromUtf8(nome))) << nome;
        EXPECT_THROW(TComando({"X"}).AddTag(QString::fromUtf8(nome), "v"), std::invalid_argument) << nome;
    }
    // Length is limited as well: 65 letters are refused though each one is valid.
    EXPECT_FALSE(Canal::NomeDeTagValido(QString(65, u'A')));
}

TEST(Comando, ReadingStaysLinearOnManyUnclosedTags)
{
    // Thousands of distinct opening tags whose closing tags never come.
    QString texto = QStringLiteral("|MSG|");
    // Every name is different, so a reader that searched the rest of the text for each closing tag
    // would do work growing with the square of the count.
    for (int i = 0; i < 40000; ++i)
        texto += QStringLiteral("<A%1>x").arg(i);
    texto += QStringLiteral("</A0>");
    const TComando c = TComando::Ler(texto);
    // The one closing tag belongs to the very first opening, so the value of A0 takes in all the
    // openings after it. That leaves a single tag, with MSG as the first word.
    ASSERT_EQ(c.Tags().size(), 1);
    EXPECT_EQ(c.Tags().first().first, "A0");
    EXPECT_EQ(c.Palavras().first(), "MSG");
}
