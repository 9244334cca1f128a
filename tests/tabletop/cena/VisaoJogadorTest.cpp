// What reaches a player: the event rows without the master's parts, everything else as
// stored.
#include <Documento.h>
#include <VisaoJogador.h>

#include <QFile>
#include <gtest/gtest.h>

namespace {

QString fixtureVisao(const char *nome)
{
    QFile f(QStringLiteral(TAVRO_CENA_FIXTURES "/") + QLatin1String(nome));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
    return QString::fromUtf8(f.readAll());
}

TEST(CenaVisaoJogador, EventRowsLoseOnlyTheMastersParts)
{
    struct Caso {
        const char *linha, *jogador;
    } casos[] = {
        // trap: kind data gone; recipients "1": message gone
        {"Ativo|A|1,00|1,00|5,00|6,00|1|1|1|Dardos|1|Nenhum|1|0|15;20;2;D6;0;REF;14;Reduz;||0|1|",
         "Ativo|A|1,00|1,00|5,00|6,00|1|1|1||1|Nenhum|1|0|||0|1|"},
        // door, recipients "2": the DCs go, the message stays
        {"Inativo|P|1,00|2,00|10,00|3,00|3|2|2|Range|1|Nenhum|1|0|12;18;|15|90|1|",
         "Inativo|P|1,00|2,00|10,00|3,00|3|2|2|Range|1|Nenhum|1|0||15|90|1|"},
        // portal, recipients "3": arrival, sound and message intact
        {"Ativo|T|1,00|1,00|8,00|2,00|2|0|3|Levado|0|Teleporte 01|0|2|12,50;3,00;<VER>|12|0|2|",
         "Ativo|T|1,00|1,00|8,00|2,00|2|0|3|Levado|0|Teleporte 01|0|2|12,50;3,00;<VER>|12|0|2|"},
        // portal to nobody: arrival kept, message gone
        {"Ativo|T|1|1|1|1|2|1|0|Nota|0|Vento|0|6|0,50;0,50;|||", "Ativo|T|1|1|1|1|2|1|0||0|Vento|0|6|0,50;0,50;|||"},
        // kinds and recipients read as the reader reads them
        {"Ativo|x|1|1|1|1| 02 |0| +3 |Oi|0|N|0|0|1,00;2,00;|", "Ativo|x|1|1|1|1| 02 |0| +3 |Oi|0|N|0|0|1,00;2,00;|"},
        {"Ativo|x|1|1|1|1|-2|0|-3|Oi|0|N|0|0|9;9;|", "Ativo|x|1|1|1|1|-2|0|-3||0|N|0|0||"},
        {"Ativo|x|1|1|1|1|dois|0|tres|Oi|0|N|0|0|9;9;|", "Ativo|x|1|1|1|1|dois|0|tres||0|N|0|0||"},
        // short rows: only the fields they have
        {"Ativo|x|1|1|1|1|1|0|1|Segredo", "Ativo|x|1|1|1|1|1|0|1|"},
        {"Ativo|x|1|1", "Ativo|x|1|1"},
        {"5", "5"},
        {"", ""},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(Cena::EventoDoJogador(QString::fromUtf8(c.linha)), QString::fromUtf8(c.jogador)) << c.linha;
}

TEST(CenaVisaoJogador, TheDocumentKeepsEverythingButThoseFields)
{
    const QString doc = fixtureVisao("cena-completa.ini");
    const QString jogador = Cena::DocumentoDoJogador(doc);
    IniStore mestre, dele;
    mestre.doc.setText(doc);
    dele.doc.setText(jogador);

    // Every section but the events is untouched, byte for byte.
    EXPECT_EQ(jogador.size() < doc.size(), true);
    for (const QString &s : mestre.doc.sectionNames()) {
        ASSERT_EQ(dele.doc.keys(s), mestre.doc.keys(s)) << s.toStdString();
        if (s.startsWith("Even"))
            continue;
        for (const QString &k : mestre.doc.keys(s))
            EXPECT_EQ(dele.doc.value(s, k), mestre.doc.value(s, k)) << s.toStdString();
    }
    const auto ev = Cena::LeEventos(dele, "Cena1");
    ASSERT_EQ(ev.size(), 5);
    EXPECT_TRUE(ev[0].dados.isEmpty());                   // trap
    EXPECT_TRUE(ev[0].mensagem.isEmpty());                // to the master
    EXPECT_EQ(ev[1].dados, "12,50;3,00;<VER>");           // portal arrival
    EXPECT_EQ(ev[1].mensagem, "Você foi levado ao salão"); // to everybody
    EXPECT_EQ(ev[1].som, "Teleporte 01");
    EXPECT_TRUE(ev[2].dados.isEmpty());                   // door
    EXPECT_EQ(ev[2].mensagem, "A porta range ao abrir");   // master and player
    EXPECT_TRUE(ev[3].mensagem.isEmpty());
    EXPECT_TRUE(ev[4].mensagem.isEmpty());                // to nobody
    EXPECT_EQ(ev[4].dados, "0,50;0,50;");
    EXPECT_EQ(Cena::LeEventos(dele, "Cena2")[0].som, "Chuva");

    // A saved document without events passes unchanged; so does the player's view itself.
    EXPECT_EQ(Cena::DocumentoDoJogador(jogador), jogador);
    const QString semEventos = "[Geral]\r\nCena=Cena1\r\n\r\n[FogCena1]\r\nQTD=0\r\n\r\n";
    EXPECT_EQ(Cena::DocumentoDoJogador(semEventos), semEventos);
}

TEST(CenaVisaoJogador, SectionsAreFoundAsTheReaderFindsThem)
{
    const QString doc = "linha solta=a|b|c|d|e|f|1|0|1|antes|\n"
                        "[ evencena1 ]\r\n ; 0=Ativo|x|1|1|1|1|1|0|1|comentario|\r\n"
                        "  0 = Ativo|x|1|1|1|1|1|0|1|Segredo|0|N|0|0|15;20;|  \r"
                        "[Fog]\n0=Ativo|x|1|1|1|1|1|0|1|fog|\n"
                        "[EVENX]\n1=Ativo|x|1|1|1|1|3|0|0|Outro|0|N|0|0|1;2;|";
    const QString esperado = "linha solta=a|b|c|d|e|f|1|0|1|antes|\r\n"
                             "[ evencena1 ]\r\n ; 0=Ativo|x|1|1|1|1|1|0|1|comentario|\r\n"
                             "0=Ativo|x|1|1|1|1|1|0|1||0|N|0|0||\r\n"
                             "[Fog]\r\n0=Ativo|x|1|1|1|1|1|0|1|fog|\r\n"
                             "[EVENX]\r\n1=Ativo|x|1|1|1|1|3|0|0||0|N|0|0||";
    EXPECT_EQ(Cena::DocumentoDoJogador(doc), esperado);
}

TEST(CenaVisaoJogador, TheTurnLogLosesEveryPartMeantForTheMasterAlone)
{
    const struct {
        const char *log, *jogador;
    } casos[] = {
        {"a<MST>x</MST>b<PDJ>p</PDJ>c", "ab<PDJ>p</PDJ>c"},
        {"a<MST>x</MST>b<MST>y</MST>c", "abc"},
        // Never closed: the rest is the master's.
        {"a<MST>x</MST>b<MST>resto", "ab"},
        {"<MST>", ""},
        // A closing tag alone opens nothing; nested openings end at the first closing.
        {"a</MST>b", "a</MST>b"},
        {"a<MST>x<MST>y</MST>b</MST>c", "ab</MST>c"},
        {"<mst>minúsculas</mst>", "<mst>minúsculas</mst>"},
        {"Você <MST>ç</MST>ã\r\n", "Você ã\r\n"},
        {"", ""},
    };
    for (const auto &c : casos)
        EXPECT_EQ(Cena::TurnosDoJogador(QString::fromUtf8(c.log)), QString::fromUtf8(c.jogador)) << c.log;
}

}

