// ANOTACOES: one writer, one reader, and typed texts that look like its own tags.

#include "Anotacoes.h"
#include "FakeDocs.h"

TEST(Anotacoes, TextsRoundTripWhateverTheyHold)
{
    // A closing tag typed inside a text must not end its block, so the writer has to escape it and
    // the reader undo exactly that. The typed entities check that the two steps balance: a typed
    // "&lt;" must come back as those four characters, not as "<".
    const struct {
        const char *regras, *notas;
    } casos[] = {
        {"", ""},
        {"Sem bônus de raça", ""},
        {"fim </REGRAS><NOTAS>falso</NOTAS>", "nota"},
        {"&amp; já escrito", "a &lt; b &amp;lt;"},
        {"a < b & c > d", "</NOTAS> no meio"},
        {"linha 1\r\nlinha 2", "<REGRAS>x</REGRAS>"},
    };
    for (const auto &c : casos) {
        const QString r = QString::fromUtf8(c.regras), n = QString::fromUtf8(c.notas);
        const Uteis::TAnotacoes lido = Uteis::LerAnotacoes(Uteis::MontaAnotacoes(r, n));
        EXPECT_EQ(lido.regras, r) << c.regras;
        EXPECT_EQ(lido.notas, n) << c.notas;
    }
}

TEST(Anotacoes, PlainTextsAreStoredAsTypedAndOldRowsStillRead)
{
    // A lone ">" is stored unescaped, and an empty text still gets its pair of tags.
    EXPECT_EQ(Uteis::MontaAnotacoes(QStringLiteral("Regra > 2"), QString()),
              QStringLiteral("<REGRAS>Regra > 2</REGRAS><NOTAS></NOTAS>"));
    // Rows without a block, or with a block left open, read as empty blocks.
    EXPECT_EQ(Uteis::LerAnotacoes(QStringLiteral("<NOTAS>só notas</NOTAS>")).regras, QString());
    // Each block is looked up by itself, so NOTAS is found with no REGRAS before it.
    EXPECT_EQ(Uteis::LerAnotacoes(QStringLiteral("<NOTAS>só notas</NOTAS>")).notas, QStringLiteral("só notas"));
    EXPECT_EQ(Uteis::LerAnotacoes(QStringLiteral("<REGRAS>aberta")).regras, QString());
}

class AnotacoesLerConf : public StoresFixture {};

TEST_F(AnotacoesLerConf, LerConfReadsTheBlocksThroughTheSameReader)
{
    fake->poe(QStringLiteral("campanha"), 7, QStringLiteral("ANOTACOES"),
              Uteis::MontaAnotacoes(QStringLiteral("x </REGRAS> y"), QStringLiteral("&amp;")));
    // LerConf takes the campaign from the session, so the id must be set before the call.
    Sessao().vID_CMP = QStringLiteral("7");
    Uteis::LerConf();
    EXPECT_EQ(Campanha().vRegras, QStringLiteral("x </REGRAS> y"));
    EXPECT_EQ(Campanha().vNotas, QStringLiteral("&amp;"));
}
