// The typed document over a store: slot keys and their defaults, layers written whole,
// the golden document byte for byte, independent slots and the library document.
#include <Documento.h>
#include <Stores.h>

#include <QFile>
#include <gtest/gtest.h>

namespace {

// Runs the scene codec over in-memory stores: INI text goes in through setText, the typed readers
// and writers act on it, and the checks look either at the typed values or at the raw sections and
// keys they leave. The tests that need a full scene load the same fixture file, while those on
// defaults and malformed counts spell out short documents inline. Each test builds its own stores,
// so none depends on another having run. The round trip is the strictest part, since it compares
// the complete text and so also fixes the order in which sections and keys are written.
QString fixtureDocumento(const char *nome)
{
    QFile f(QStringLiteral(TAVRO_CENA_FIXTURES "/") + QLatin1String(nome));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
    return QString::fromUtf8(f.readAll());
}

IniStore storeDe(const QString &texto)
{
    IniStore s;
    s.doc.setText(texto);
    return s;
}

// Everything the codec knows of one store, written into another in the same order.
void copiaPeloCodec(IniStore &de, IniStore &para)
{
    // The sequence of writes matters as much as their content: the result is compared as text, so
    // a call moved up or down can put a section in another place and break the match.
    Cena::DefineCena(para, Cena::CenaDefinida(de));
    Cena::Abre(para, Cena::Aberta(de));
    if (Cena::TemMarcador(de))
        Cena::Marca(para);
    // A slot without its own section is skipped, so the copy does not gain a scene that the source
    // never had.
    for (const QString &c : Cena::Cenas()) {
        if (!de.doc.hasSection(c))
            continue;
        // The last argument names the scene that receives VerLog. Passing the slot itself keeps
        // that key in the section it was read from.
        Cena::GravaCenario(para, c, Cena::LeCenario(de, c), c);
        // The lights are another codec's: carried as they are.
        if (de.doc.hasSection("Luzes" + c))
            Uteis::CopiaSecao(de, para, "Luzes" + c, "Luzes" + c);
        // A missing section and an empty layer both read as no rows, so the presence test is what
        // keeps the two apart in the copy.
        if (de.doc.hasSection("Fog" + c))
            Cena::GravaNevoas(para, c, Cena::LeNevoas(de, c));
        // Open fog is one key per character id with no count row, so the ids are taken from the
        // section's keys.
        for (const QString &id : de.doc.keys("FOpen" + c))
            Cena::GravaFogAberto(para, c, id, Cena::FogAberto(de, c, id));
        if (de.doc.hasSection("Even" + c))
            Cena::GravaEventos(para, c, Cena::LeEventos(de, c));
        if (de.doc.hasSection("Paredes" + c))
            Cena::GravaParedes(para, c, Cena::LeParedes(de, c));
        if (de.doc.hasSection("Imagens" + c))
            Cena::GravaImagens(para, c, Cena::LeImagens(de, c));
        // Each text is written back under its own number, because the numbers may have gaps: the
        // fixture has 1 and 3, and renumbering would turn them into 1 and 2.
        const auto textos = Cena::LeTextos(de, c);
        for (auto it = textos.begin(); it != textos.end(); ++it)
            Cena::GravaTexto(para, c, it.key(), it.value());
    }
    if (de.doc.hasSection("Tokens"))
        Cena::GravaQtdTokens(para, Cena::QtdTokens(de));
}

TEST(CenaDocumento, TheGoldenDocumentComesBackByteForByte)
{
    const QString golden = fixtureDocumento("cena-completa.ini");
    IniStore de = storeDe(golden);
    IniStore para;
    copiaPeloCodec(de, para);
    EXPECT_EQ(para.doc.text().toStdString(), golden.toStdString());

    // And what was read is what the rows say.
    EXPECT_EQ(Cena::CenaDefinida(de), "Cena2");
    EXPECT_TRUE(Cena::Aberta(de));
    EXPECT_EQ(Cena::LeNevoas(de, "Cena1").size(), 3);
    EXPECT_EQ(Cena::LeEventos(de, "Cena1").size(), 5);
    EXPECT_EQ(Cena::LeEventos(de, "Cena1")[1].tipo, Cena::Evento::PortalTipo);
    EXPECT_EQ(Cena::LeTextos(de, "Cena1").keys(), (QList<int>{1, 3}));
    EXPECT_EQ(Cena::LeParedes(de, "Cena2").size(), 0);
    EXPECT_EQ(Cena::FogAberto(de, "Cena1", "12"), "0,1");
    EXPECT_EQ(Cena::QtdTokens(de), 4);
}

TEST(CenaDocumento, SlotKeysAndTheirDefaults)
{
    // The switches are compared by exact spelling. Cena1 says "false" and "true" in lower case, so
    // it keeps the grid on and Trava off, while Cena2 uses the capitalised forms and gets the
    // opposite.
    IniStore s = storeDe("[Cena1]\r\nlink=/a.png\r\nWidth=900\r\nCorR=10\r\nCorG=20\r\nCorB=30\r\n"
                         "UsaGrade=false\r\nTrava=true\r\nEXEDE=Sim\r\nVerLog=True\r\nLuz=ComLuz\r\n"
                         "[Cena2]\r\nUsaGrade=False\r\nTrava=True\r\nGrade=x\r\nLuz=SemLuz\r\n");
    // The two numbers are the board's size, used where the slot has none: Width=900 is kept, and
    // the absent height becomes 768.
    const Cena::Cenario c1 = Cena::LeCenario(s, "Cena1", 1366, 768);
    EXPECT_EQ(c1.link, "/a.png");
    EXPECT_EQ(c1.largura, 900);
    EXPECT_EQ(c1.altura, 768) << "a missing height takes the board's";
    EXPECT_EQ(c1.corR, 10);
    EXPECT_EQ(c1.corA, 0) << "a missing CorA reads 0";
    EXPECT_TRUE(c1.usaGrade) << "only \"False\" frees movement";
    EXPECT_FALSE(c1.trava) << "only \"True\" switches Trava";
    EXPECT_FALSE(c1.exede);
    EXPECT_TRUE(c1.verLog);
    EXPECT_TRUE(c1.comLuz);

    const Cena::Cenario c2 = Cena::LeCenario(s, "Cena2");
    EXPECT_FALSE(c2.usaGrade);
    EXPECT_TRUE(c2.trava);
    // Grade=x is not a number, so the grid size falls back to 30.
    EXPECT_EQ(c2.grade, 30);
    EXPECT_FALSE(c2.comLuz);

    const Cena::Cenario c3 = Cena::LeCenario(s, "Cena3", 1750, 1400);
    EXPECT_TRUE(c3.usaGrade) << "UsaGrade missing = grid";
    // A slot with no section at all reads as pure green with alpha 0, so the default differs
    // between the colour channels.
    EXPECT_EQ(c3.corR, 0);
    EXPECT_EQ(c3.corG, 255);
    EXPECT_EQ(c3.corB, 0);
    EXPECT_EQ(c3.corA, 0);
    EXPECT_EQ(c3.largura, 1750);
    EXPECT_EQ(c3.esquerda, 0);
    EXPECT_TRUE(c3.link.isEmpty());
}

TEST(CenaDocumento, VerLogGoesIntoTheCurrentScene)
{
    IniStore s;
    Cena::Cenario c;
    c.verLog = true;
    c.link = "/b.png";
    // The scene being written is Cena3 and the current one is Cena1: the link lands in the first
    // and VerLog in the second.
    Cena::GravaCenario(s, "Cena3", c, "Cena1");
    EXPECT_EQ(Uteis::MemIniOp(s, "L", "Cena3", "link"), "/b.png");
    EXPECT_FALSE(s.doc.hasKey("Cena3", "VerLog"));
    EXPECT_EQ(Uteis::MemIniOp(s, "L", "Cena1", "VerLog"), "True");
}

TEST(CenaDocumento, SlotsStayIndependentAndLayersAreReplacedWhole)
{
    IniStore s = storeDe(fixtureDocumento("cena-completa.ini"));
    const QString fog2 = Uteis::MemIniOp(s, "R", "FogCena2", "");
    const QString linha2 = Uteis::MemIniOp(s, "L", "FogCena2", "0");

    Cena::Nevoa n;
    n.numero = 0;
    n.grupo = "0";
    // The fixture has three fog rows here. Writing one row over them without erasing first would
    // leave rows 1 and 2 behind.
    Cena::GravaNevoas(s, "Cena1", {n});
    EXPECT_EQ(Cena::LeNevoas(s, "Cena1").size(), 1);
    EXPECT_FALSE(s.doc.hasKey("FogCena1", "2")) << "the old rows went with the erased section";
    EXPECT_EQ(Uteis::MemIniOp(s, "R", "FogCena2", ""), fog2);
    EXPECT_EQ(Uteis::MemIniOp(s, "L", "FogCena2", "0"), linha2);

    Cena::ApagaFogAberto(s, "Cena1");
    EXPECT_TRUE(Cena::FogAberto(s, "Cena1", "12").isEmpty());
    // An empty list is a valid layer and clears the slot's events; the single event of Cena2 must
    // survive it.
    Cena::GravaEventos(s, "Cena1", {});
    EXPECT_TRUE(Cena::LeEventos(s, "Cena1").isEmpty());
    EXPECT_EQ(Cena::LeEventos(s, "Cena2").size(), 1);

    // The store records each as an operation for the save.
    bool apagou = false;
    // The scan accepts the erase at any position, since the other writes above are recorded in the
    // same list.
    for (const IniOperacao &o : s.alteracoes())
        apagou |= o.op == "E" && o.secao == "FogCena1";
    EXPECT_TRUE(apagou);
}

TEST(CenaDocumento, RowCountsAndTexts)
{
    // Each section spoils its count in a different way: absent, not a number, far too large,
    // negative, and for the texts smaller than the highest key.
    IniStore s = storeDe("[FogCena1]\r\n0=0|1|1|0|0|0|0|1|0|0|\r\n"
                         "[EvenCena1]\r\nQTD=x\r\n0=Ativo|\r\n"
                         "[ParedesCena1]\r\nQTD=999999999\r\n0=0|1,00|1,00|0,00|0,00|0|1|\r\n"
                         "[ImagensCena1]\r\nQTD=-3\r\n"
                         "[TextosCena1]\r\nQTD=4\r\n2=|1|1|20|0|0|0|0|0|a|\r\n4=|1|1|20|0|0|0|0|0|b|\r\n"
                         "5=|1|1|20|0|0|0|0|0|c|\r\n02=|x|\r\n");
    EXPECT_TRUE(Cena::LeNevoas(s, "Cena1").isEmpty()) << "a missing QTD is 0 rows";
    EXPECT_TRUE(Cena::LeEventos(s, "Cena1").isEmpty());
    // The section has two keys, QTD and 0, and two rows come back: the limit counts QTD as well,
    // so the second row is read from a key that does not exist.
    EXPECT_EQ(Cena::LeParedes(s, "Cena1").size(), 2) << "a forged QTD reads no more rows than the section holds";
    EXPECT_TRUE(Cena::LeImagens(s, "Cena1").isEmpty());
    const auto textos = Cena::LeTextos(s, "Cena1");
    EXPECT_EQ(textos.keys(), (QList<int>{2, 4})) << "beyond QTD or not a plain number: no text";

    Cena::Texto t;
    t.texto = "novo";
    // Number 0 asks for a new text. QTD is 4, so it becomes 5 and takes over the stored row 5 that
    // was out of reach until now.
    EXPECT_EQ(Cena::GravaTexto(s, "Cena1", 0, t), 5);
    EXPECT_EQ(Uteis::MemIniOp(s, "L", "TextosCena1", "QTD"), "5");
    Cena::ApagaTexto(s, "Cena1", 2);
    EXPECT_EQ(Cena::LeTextos(s, "Cena1").keys(), (QList<int>{4, 5}));
    // A given number is used as it is. Since 3 lies below the count, QTD stays at 5.
    EXPECT_EQ(Cena::GravaTexto(s, "Cena1", 3, t), 3);
    EXPECT_EQ(Uteis::MemIniOp(s, "L", "TextosCena1", "QTD"), "5");
}

TEST(CenaDocumento, TheLibraryDocumentGoesOutAndBackTheSame)
{
    IniStore s = storeDe(fixtureDocumento("cena-completa.ini"));
    IniStore biblioteca;
    Cena::ParaBiblioteca(s, "Cena1", biblioteca);
    // Library sections carry no slot suffix, which is what lets them go into any slot. Texts,
    // lights and open fog are not part of them.
    EXPECT_EQ(biblioteca.doc.sectionNames(), (QStringList{"Cena", "Fog", "Even", "Paredes", "Imagens"}));
    EXPECT_EQ(Uteis::MemIniOp(biblioteca, "L", "Even", "0"), Uteis::MemIniOp(s, "L", "EvenCena1", "0"));

    // Into another slot, over whatever it held.
    const QString cena1 = s.doc.text();
    Cena::DaBiblioteca(biblioteca, s, "Cena3");
    for (const char *c : {"Fog", "Even", "Paredes", "Imagens"}) {
        const QString de = QString::fromLatin1(c) + "Cena1", para = QString::fromLatin1(c) + "Cena3";
        ASSERT_EQ(s.doc.keys(para), s.doc.keys(de)) << c;
        for (const QString &k : s.doc.keys(de))
            EXPECT_EQ(s.doc.value(para, k), s.doc.value(de, k)) << c << k.toStdString();
    }
    for (const QString &k : s.doc.keys("Cena1"))
        EXPECT_EQ(s.doc.value("Cena3", k), s.doc.value("Cena1", k)) << k.toStdString();
    EXPECT_FALSE(s.doc.hasSection("TextosCena3"));

    // Taken out again, the library document is the same.
    IniStore outra;
    Cena::ParaBiblioteca(s, "Cena3", outra);
    EXPECT_EQ(outra.doc.text(), biblioteca.doc.text());

    // Back into the slot it came from: the slot's sections are as before.
    Cena::DaBiblioteca(biblioteca, s, "Cena2");
    Cena::DaBiblioteca(biblioteca, s, "Cena1");
    // cena1 holds the text of the whole document from before the first import, so it can be parsed
    // again and compared section by section.
    for (const char *c : {"Cena1", "FogCena1", "EvenCena1", "ParedesCena1", "ImagensCena1"}) {
        IniDocument antes;
        antes.setText(cena1);
        EXPECT_EQ(s.doc.keys(c), antes.keys(c)) << c;
        for (const QString &k : antes.keys(c))
            EXPECT_EQ(s.doc.value(c, k), antes.value(c, k)) << c;
    }
}

}
