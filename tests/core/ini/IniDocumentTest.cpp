/*
 * Checks how INI text is parsed, looked up and written back, and then the one-letter operations
 * that work on a store's document. Results are compared with exact strings, because key order,
 * first spelling and blank lines are part of what gets saved. No server is involved.
 */
#include "IniDocument.h"
#include "Stores.h"

#include "FakeDocs.h"

namespace {

IniDocument parse(const QString &t)
{
    IniDocument d;
    d.setText(t);
    return d;
}

}

TEST(IniDocument, ParseRules)
{
    // Mixes CRLF, lone LF and lone CR as line ends. Blanks around headings, names and values are
    // dropped, text before the first heading is ignored, and a=b=c splits at its first equals
    // sign.
    const IniDocument d = parse(QStringLiteral(
        "antes=ignorada\r\n"
        "  [Geral]  \r\n"
        "\t Cena = Floresta escura \t\r\n"
        "; comentario=1\r\n"
        "\r\n"
        "SemIgual\n"
        "Vazia=\r"
        "a=b=c\r\n"
        "[ Outra ]\r\n"
        "X=1\r\n"
        "[GERAL]\r\n"
        "Cena=segunda\r\n"
        "Nova=nao\r\n"
        "[Outra]\r\n"
        "X=2\r\n"));
    EXPECT_EQ(d.sectionNames(), QStringList({"Geral", "Outra"}));
    EXPECT_EQ(d.value("Geral", "Cena"), "Floresta escura");
    EXPECT_EQ(d.keys("Geral"), QStringList({"Cena", "SemIgual", "Vazia", "a"}));
    EXPECT_TRUE(d.hasKey("Geral", "SemIgual"));
    // A name without an equals sign exists with an empty value, so the default is not used.
    EXPECT_EQ(d.value("Geral", "SemIgual", "def"), "");
    EXPECT_EQ(d.value("Geral", "a"), "b=c");
    EXPECT_FALSE(d.hasKey("Geral", "Nova")) << "lines under a repeated heading are ignored";
    EXPECT_EQ(d.value("Outra", "X"), "1");
    EXPECT_FALSE(d.hasKey("Geral", "antes"));
    EXPECT_FALSE(d.hasKey("Geral", "; comentario"));
}

TEST(IniDocument, NamesIgnoreCaseIncludingAccents)
{
    IniDocument d = parse(QStringLiteral("[Config]\r\nCenário=Comum\r\nDanoMaciço=True\r\n"));
    EXPECT_EQ(d.value("config", "CENÁRIO"), "Comum");
    // Ç must match ç; folding only the ASCII letters would miss this key.
    EXPECT_EQ(d.value("CONFIG", "danomaciÇo"), "True");
    d.setValue("CONFIG", "cenário", "Ravenloft");
    EXPECT_EQ(d.text(), QStringLiteral("[Config]\r\nCenário=Ravenloft\r\nDanoMaciço=True\r\n\r\n"))
        << "rewriting keeps the first spelling and the place";
}

TEST(IniDocument, RepeatedKeyKeepsTheFirst)
{
    const IniDocument d = parse(QStringLiteral("[A]\r\nk=1\r\nK=2\r\n"));
    EXPECT_EQ(d.value("A", "k"), "1");
    EXPECT_EQ(d.keys("A"), QStringList({"k"}));
}

TEST(IniDocument, SaveFormAndRoundTrip)
{
    IniDocument d;
    d.setValue("B", "x", "1");
    d.setValue("A", "y", " com brancos ");
    d.setValue("B", "z", "");
    d.setValue("Vazia", "k", "v");
    // Removing the last key leaves the section, so its bare heading is still written below.
    d.deleteKey("Vazia", "k");
    // Sections come out in the order they were first set, B before A. Blanks around a value are
    // written as they are, although parsing the text again would trim them.
    EXPECT_EQ(d.text(), QStringLiteral("[B]\r\nx=1\r\nz=\r\n\r\n[A]\r\ny= com brancos \r\n\r\n[Vazia]\r\n\r\n"));

    const QString doc = QStringLiteral("[Geral]\r\nCena=1\r\nSeguranca=Marcador de Segurança\r\n\r\n"
                                       "[Cena_1]\r\nNome=Taverna 'do Anão'\r\nGrid=50\r\n\r\n");
    EXPECT_EQ(parse(doc).text(), doc);
    EXPECT_EQ(parse(QString()).text(), QString());
}

TEST(MemIniOp, Operations)
{
    IniStore s;
    using Uteis::MemIniOp;
    // Blanks in section and key names turn into underscores on writes and on lookups, so "Grupo A"
    // and "Grupo_A" are one section.
    EXPECT_EQ(MemIniOp(s, "G", "Grupo A", "INI 01", "Orc"), "");
    EXPECT_EQ(MemIniOp(s, "G", "Grupo_A", "INI_02", "Elfo"), "");
    EXPECT_EQ(s.doc.text(), QStringLiteral("[Grupo_A]\r\nINI_01=Orc\r\nINI_02=Elfo\r\n\r\n"));
    EXPECT_EQ(MemIniOp(s, "l", "Grupo A", "INI 01"), "Orc");
    EXPECT_EQ(MemIniOp(s, "L", "Grupo_A", "falta", "padrao"), "padrao");
    // Lists the key names of the section, joined by semicolons; an unknown section gives empty
    // text.
    EXPECT_EQ(MemIniOp(s, "R", "Grupo A", ""), "INI_01;INI_02");
    EXPECT_EQ(MemIniOp(s, "r", "Nenhum", ""), "");
    EXPECT_EQ(MemIniOp(s, "d", "Grupo A", "INI 01"), "");
    EXPECT_EQ(MemIniOp(s, "R", "Grupo A", ""), "INI_02");
    EXPECT_EQ(MemIniOp(s, "E", "grupo a", ""), "");
    EXPECT_TRUE(s.doc.isEmpty());
    EXPECT_EQ(MemIniOp(s, "X", "A", "b", "c"), "");
    EXPECT_TRUE(s.doc.isEmpty()) << "an unknown operation changes nothing";
}

TEST(MemIniOp, CopiaSecaoKeepsTargetKeys)
{
    IniStore origem, destino;
    origem.doc.setValue("Cena_3", "Nome", "Cripta");
    origem.doc.setValue("Cena_3", "Grid", "40");
    destino.doc.setValue("Cena_9", "Grid", "50");
    destino.doc.setValue("Cena_9", "Fundo", "x.png");
    const QString antes = origem.doc.text();
    Uteis::CopiaSecao(origem, destino, "Cena_3", "Cena_9");
    // Grid takes the value 40 in its old place, Fundo stays because the source lacks it, and Nome
    // is added at the end.
    EXPECT_EQ(destino.doc.text(), QStringLiteral("[Cena_9]\r\nGrid=40\r\nFundo=x.png\r\nNome=Cripta\r\n\r\n"));
    EXPECT_EQ(origem.doc.text(), antes);
}
