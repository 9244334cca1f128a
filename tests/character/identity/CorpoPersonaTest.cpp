// The body and alignment rules of the identity page: the height's comma, the size a new
// character's height suggests, and the classes' alignment requirements.
#include "CorpoPersona.h"

#include <QMap>
#include <gtest/gtest.h>

namespace {

TEST(CorpoPersona, AlturaVirgulaETamanho)
{
    EXPECT_EQ(Corpo::VirgulaDecimal("1.75"), "1,75");
    // Just the first point becomes a comma; a second one is left as typed.
    EXPECT_EQ(Corpo::VirgulaDecimal("1.7.5"), "1,7.5");
    EXPECT_EQ(Corpo::VirgulaDecimal("1,75"), "1,75");
    // The cases sit on the edges of the sizes. In the small sizes the upper edge belongs to the
    // smaller one, so 0,6 is Miúdo and 0,61 is Pequeno; from 1,2 on the edge opens the larger one,
    // so 2,49 is Médio and 2,5 is Grande. Text and an empty height fall back to Médio, and a point
    // is read like a comma.
    const QList<QPair<QString, QString>> casos{
        {"0,15", "Minúsculo"}, {"0,16", "Diminuto"}, {"0,3", "Diminuto"}, {"0,6", "Miúdo"},
        {"0,61", "Pequeno"},   {"1,2", "Médio"},     {"1,75", "Médio"},   {"2,49", "Médio"},
        {"2,5", "Grande"},     {"5", "Enorme"},      {"10", "Imenso"},    {"39,99", "Colossal"},
        {"40", "Colossal+"},   {"alto", "Médio"},    {"", "Médio"},       {"1.1", "Pequeno"}};
    for (const auto &[altura, tamanho] : casos)
        EXPECT_EQ(Corpo::TamanhoPelaAltura(altura), tamanho) << altura.toStdString();
}

TEST(CorpoPersona, ExigenciasDeTendencia)
{
    struct Caso {
        const char *pre, *lei, *moral;
        bool atende;
    };
    // The first digit after <TEN> is about law and the second about morals, and 0 or a missing
    // digit asks nothing. So 11 wants Leal and Bom, 4 alone refuses Leal, 5 alone refuses Caótico,
    // and 05 refuses Mau. With "2ou2" one neutral half is enough. An unreadable code such as 9x,
    // or a text without <TEN>, accepts every alignment tried here.
    const QList<Caso> casos{
        {"<TEN>11|", "Neutro", "Bom", false}, {"<TEN>11|", "Leal", "Bom", true},
        {"<TEN>2ou2|", "Leal", "Neutro", true}, {"<TEN>2ou2|", "Neutro", "Mau", true},
        {"<TEN>2ou2|", "Caótico", "Mau", false}, {"<TEN>4|", "Leal", "Bom", false},
        {"<TEN>4|", "Leal", "Mau", false},     {"<TEN>4|", "Caótico", "Bom", true},
        {"<TEN>5|<NIV>3|", "Neutro", "Mau", true}, {"<TEN>5|<NIV>3|", "Caótico", "Bom", false}, {"<TEN>05|", "Caótico", "Bom", true},
        {"<TEN>05|", "Leal", "Mau", false},    {"<TEN>9x|", "Caótico", "Mau", true},
        {"<NIV>3|", "Caótico", "Mau", true},   {"", "Caótico", "Mau", true},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(Corpo::Atende(Corpo::Exigencia(c.pre), c.lei, c.moral), c.atende) << c.pre << " " << c.lei << " "
                                                                                  << c.moral;
    EXPECT_EQ(Corpo::MensagemTendencia("Paladino", Corpo::Exigencia("<TEN>11|")),
              "Tendência incompatível!\rExigida da classe Paladino Leal e Bom");
    // The half without a requirement is still named, as Qualquer.
    EXPECT_EQ(Corpo::MensagemTendencia("Bardo", Corpo::Exigencia("<TEN>4|")),
              "Tendência incompatível!\rExigida da classe Bardo Não Leal e Qualquer");
}

TEST(CorpoPersona, PrimeiraClasseQueFalhaENota)
{
    const QMap<QString, QString> pre{{"6", "<TEN>4|"}, {"7", "<TEN>11|"}, {"8", ""}};
    // An id missing from the map gives an empty text, which counts as no requirement.
    const auto le = [&pre](const QString &id) { return pre.value(id); };
    const QVector<QStringList> classes{{"8", "Guerreiro"}, {"6", "Bárbaro"}, {"7", "Paladino"}};
    // Guerreiro asks nothing, and Leal e Mau then fails both Bárbaro and Paladino; the earlier
    // row, 1, is the one reported. With Caótico e Bom the Bárbaro passes and row 2 fails. When
    // every class is satisfied the row is -1.
    const Corpo::TFalhaTendencia f = Corpo::PrimeiraFalha(classes, "Leal", "Mau", le);
    EXPECT_EQ(f.linha, 1);
    EXPECT_EQ(f.exigencia.lei, 4);
    EXPECT_EQ(Corpo::PrimeiraFalha(classes, "Caótico", "Bom", le).linha, 2);
    EXPECT_EQ(Corpo::PrimeiraFalha(classes.mid(0, 1), "Leal", "Mau", le).linha, -1);

    QString nota = "Idade fora da raça. ";
    nota = Corpo::Nota(nota, true);
    // The second call must not add the sentence twice, and the later call with false takes it out
    // while the other note stays.
    nota = Corpo::Nota(nota, true);
    EXPECT_EQ(nota, "Idade fora da raça. Tendência incompatível com a Classe. ");
    EXPECT_EQ(Corpo::Nota(nota, false), "Idade fora da raça. ");
}

}

#include "CaracteristicasPersona.h"

namespace {

TEST(CaracteristicasPersona, CondicaoPorOpcaoEMestre)
{
    using namespace Caracteristicas;
    // For a Traco the flag adds the rows marked COMUM. A Defeito has those without the flag, and
    // with it the source and user limits disappear altogether.
    EXPECT_EQ(Condicao(Traco, false, "12"), "Tipo = 0 and (ID_FON = 65 or ID_USU = 12)");
    EXPECT_EQ(Condicao(Traco, true, "12"), "Tipo = 0 and (ID_FON = 65 or ID_USU = 12 or COMUM > 0)");
    EXPECT_EQ(Condicao(Defeito, false, " 12 "), "Tipo = 1 and (ID_FON = 65 or ID_USU = 12 or COMUM > 0)");
    EXPECT_EQ(Condicao(Defeito, true, "12"), "Tipo = 1");
    // Only a whole number reaches the statement.
    EXPECT_EQ(Condicao(Traco, false, "1 or 1=1"), "Tipo = 0 and (ID_FON = 65 or ID_USU = -1)");
    EXPECT_EQ(Condicao(Traco, false, ""), "Tipo = 0 and (ID_FON = 65 or ID_USU = -1)");
}

}

namespace {

TEST(CorpoPersona, PreviasSoBuscamEnderecosDaWeb)
{
    // Blanks alone count as no address, which gives the low preview with the prompt text.
    const Corpo::TPrevia vazia = Corpo::Previa("  ", false);
    EXPECT_EQ(vazia.altura, 30);
    EXPECT_TRUE(vazia.imagens.isEmpty());
    EXPECT_TRUE(vazia.html.contains("Busque uma imagem na Web com um avatar do seu personagem, Cole seu link acima!"));
    EXPECT_TRUE(Corpo::Previa("", true).html.contains("Busque uma imagem png vazada na Web com um token"));
    const Corpo::TPrevia web = Corpo::Previa(" https://imagens.exemplo/ari.png ", false);
    EXPECT_EQ(web.altura, 300);
    EXPECT_EQ(web.imagens, QList<QUrl>{QUrl("https://imagens.exemplo/ari.png")});
    EXPECT_TRUE(web.html.contains("https://imagens.exemplo/ari.png"));
    // None of these leaves an address to fetch: three have schemes other than the web's, and the
    // last has no host. The field is not empty, though, so the preview keeps the full height of
    // 300.
    for (const char *hostil : {"file:///etc/passwd", "javascript:alert(1)", "data:image/png;base64,AAAA",
                               "http:///sem-host.png"}) {
        const Corpo::TPrevia p = Corpo::Previa(hostil, true);
        EXPECT_TRUE(p.imagens.isEmpty()) << hostil;
        EXPECT_EQ(p.altura, 300) << hostil;
    }
    // The typed address goes into the page's markup, so the quote and angle brackets must not
    // close the attribute and open a tag.
    const Corpo::TPrevia marcacao = Corpo::Previa("http://x.y/a.png\"><script>alert(1)</script>", false);
    EXPECT_FALSE(marcacao.html.contains("<script>"));
    EXPECT_TRUE(marcacao.html.contains("&lt;script&gt;"));
}

}
