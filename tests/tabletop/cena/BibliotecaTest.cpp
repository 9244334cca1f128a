// The scene library's rules: names made plain and numbered, the description's cut, the
// list's conditions and page keys, and what a loaded entry leaves in the slot's layers.
#include "Biblioteca.h"
#include "Documento.h"

#include <Stores.h>

#include <QSet>
#include <gtest/gtest.h>

namespace {

TEST(Biblioteca, TheBaseNameIsPlainProperAndWithoutTrailingDigits)
{
    const struct {
        const char *digitado, *base;
    } casos[] = {
        {"floresta escura", "Floresta Escura"},
        {"Rio 2", "Rio"},
        {"  rio  das   pedras 12  ", "Rio das Pedras"},
        {"\"Covil\", do dragão", "Covil do Dragão"},
        {"123", ""},
        {"1 2 3", ""},
        {"", ""},
        {"Sala 2b", "Sala 2b"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(Biblioteca::NomeBase(QString::fromUtf8(c.digitado)), QString::fromUtf8(c.base)) << c.digitado;
    // The cut comes before the trailing digits go: a name of 100 letters keeps 95.
    EXPECT_EQ(Biblioteca::NomeBase(QString(100, QLatin1Char('a'))).size(), 95);
    EXPECT_EQ(Biblioteca::NomeBase(QString(94, QLatin1Char('a')) + QStringLiteral(" 7777")).size(), 94);
}

TEST(Biblioteca, NumberingTakesTheFirstFreeNumber)
{
    QSet<QString> nomes;
    const auto ocupado = [&](const QString &n) { return nomes.contains(n); };
    const auto compartilha = [&](const QString &digitado) {
        const QString n = Biblioteca::Numera(Biblioteca::NomeBase(digitado), ocupado);
        nomes.insert(n);
        return n;
    };
    EXPECT_EQ(compartilha(QStringLiteral("floresta escura")), "Floresta Escura 00");
    EXPECT_EQ(compartilha(QStringLiteral("floresta escura")), "Floresta Escura 01");
    EXPECT_EQ(compartilha(QStringLiteral("Floresta Escura 7")), "Floresta Escura 02");
    EXPECT_EQ(compartilha(QStringLiteral("Rio 2")), "Rio 00");
    // Digits only: a blank and a number, never a stop.
    EXPECT_EQ(compartilha(QStringLiteral("42")), " 00");
    EXPECT_EQ(compartilha(QStringLiteral("7")), " 01");
    // A bare name stored before numbering counts as taken.
    nomes.insert(QStringLiteral("Templo"));
    EXPECT_EQ(compartilha(QStringLiteral("templo")), "Templo 01");
    // Past 99 the number grows a digit.
    for (int i = 0; i < 100; ++i)
        nomes.insert(Biblioteca::Numerado(QStringLiteral("Cripta"), i));
    EXPECT_EQ(compartilha(QStringLiteral("cripta")), "Cripta 100");
    // A save that met its name taken goes to the next number up.
    EXPECT_EQ(Biblioteca::Renumera(QStringLiteral("Rio"), QStringLiteral("Rio 00"), ocupado), "Rio 01");
}

TEST(Biblioteca, TheDescriptionIsCutWhileTheCounterShowsWhatWasTyped)
{
    const QString digitado = QString(150, QLatin1Char('x')) + QStringLiteral(",'\"") + QString(150, QLatin1Char('y'));
    EXPECT_EQ(Biblioteca::Descricao(digitado), QString(150, QLatin1Char('x')) + QString(100, QLatin1Char('y')));
    const QString trezentos(300, QLatin1Char('d'));
    EXPECT_EQ(Biblioteca::Descricao(trezentos).size(), 250);
    EXPECT_EQ(Biblioteca::Contador(trezentos), QStringLiteral("Descrição do Cenário (300/250)"));
    EXPECT_EQ(Biblioteca::Contador(QString()), QStringLiteral("Descrição do Cenário (0/250)"));
}

TEST(Biblioteca, TheListConditionFiltersSearchesAndPagesByName)
{
    const struct {
        const char *tipo, *busca, *chave, *condicao;
    } casos[] = {
        {"Todos", "", "", "ID > 0 order by NOME"},
        {"Todos", "", "Rio 03", "ID > 0 and NOME > 'Rio 03' order by NOME"},
        {"Tavernas", "  ", "", "ID > 0 and TIPO = 'Tavernas' order by NOME"},
        // The search pages forward too.
        {"Todos", "rio", "Rio 03", "ID > 0 and NOME like '%rio%' escape '!' and NOME > 'Rio 03' order by NOME"},
        // "%", "_" and the escape itself are literal; a quote stays inside the literal.
        {"Todos", "50%_a!", "", "ID > 0 and NOME like '%50!%!_a!!%' escape '!' order by NOME"},
        {"Rios e Pontes", "d'água", "O'Neil 00",
         "ID > 0 and TIPO = 'Rios e Pontes' and NOME like '%d''água%' escape '!' and NOME > 'O''Neil 00' order by NOME"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(Biblioteca::CondicaoPagina(QString::fromUtf8(c.tipo), QString::fromUtf8(c.busca),
                                             QString::fromUtf8(c.chave)),
                  QString::fromUtf8(c.condicao))
            << c.busca;
    EXPECT_EQ(Biblioteca::CondicaoNome(QStringLiteral("Rio 00"), 0), "NOME = 'Rio 00'");
    EXPECT_EQ(Biblioteca::CondicaoNome(QStringLiteral("Rio 00"), 7), "NOME = 'Rio 00' and ID <> 7");
}

TEST(Biblioteca, AnEmptyPageKeepsTheKeyBeforeIt)
{
    Biblioteca::TChaves k;
    EXPECT_EQ(k.Antes(0), "");
    k.Define(0, QStringLiteral("B 00"));
    EXPECT_EQ(k.Antes(1), "B 00");
    k.Define(1, QStringLiteral("D 00"));
    EXPECT_EQ(k.Antes(2), "D 00");
    // Page 2 had no row: page 3 starts after the last name seen, and so on.
    k.Define(2, QString());
    EXPECT_EQ(k.Antes(3), "D 00");
    k.Define(3, QString());
    EXPECT_EQ(k.Antes(4), "D 00");
    // Back to page 1 and read again: the keys after it are dropped.
    k.Define(1, QStringLiteral("C 00"));
    EXPECT_EQ(k.Antes(2), "C 00");
    EXPECT_EQ(k.Antes(5), "C 00");
    // Page 0 again starts from nothing.
    k.Define(0, QStringLiteral("A 00"));
    EXPECT_EQ(k.Antes(1), "A 00");
}

TEST(Biblioteca, OnlyWholePositiveIdsPass)
{
    for (const char *t : {"1 or 1=1", "", "0", "-3", "3;", "1e3", " ", "abc", "99999999999999999999"})
        EXPECT_FALSE(Biblioteca::Id(QString::fromLatin1(t))) << t;
    EXPECT_EQ(Biblioteca::Id(QStringLiteral(" 42 ")), 42);
}

TEST(Biblioteca, ALoadedSceneHasItsEventsActiveAndItsFogHidingTokens)
{
    IniStore s;
    Cena::Evento e;
    e.ativo = false;
    e.nome = QStringLiteral("Armadilha");
    e.encontradoPor = QStringLiteral("3,7");
    Cena::Evento outro = e;
    outro.nome = QStringLiteral("Porta");
    Cena::GravaEventos(s, QStringLiteral("Cena2"), {e, outro});
    Cena::Nevoa n;
    n.ocultaTokens = false;
    n.grupo = QStringLiteral("4");
    Cena::GravaNevoas(s, QStringLiteral("Cena2"), {n, n});
    Cena::GravaNevoas(s, QStringLiteral("Cena1"), {n});

    Biblioteca::PreparaCarregada(s, QStringLiteral("Cena2"));
    const auto eventos = Cena::LeEventos(s, QStringLiteral("Cena2"));
    ASSERT_EQ(eventos.size(), 2);
    for (const auto &ev : eventos) {
        EXPECT_TRUE(ev.ativo);
        EXPECT_EQ(ev.encontradoPor, "");
    }
    EXPECT_EQ(eventos[1].nome, "Porta");
    for (const auto &nv : Cena::LeNevoas(s, QStringLiteral("Cena2"))) {
        EXPECT_TRUE(nv.ocultaTokens);
        EXPECT_EQ(nv.grupo, "4");
    }
    // Another slot is not touched; a slot without layers gets no empty section.
    EXPECT_FALSE(Cena::LeNevoas(s, QStringLiteral("Cena1")).at(0).ocultaTokens);
    Biblioteca::PreparaCarregada(s, QStringLiteral("Cena3"));
    EXPECT_EQ(Uteis::MemIniOp(s, QStringLiteral("R"), QStringLiteral("EvenCena3"), QString()), "");
}

}

namespace {

TEST(Biblioteca, TheBoardsShareKeepsItsNumberWithinEightyCharacters)
{
    const QString longo = QString(120, QLatin1Char('b'));
    const QString base = Biblioteca::BaseCompartilhada(longo);
    EXPECT_EQ(Biblioteca::NomeBase(longo).size(), 95);
    EXPECT_EQ(Biblioteca::Numerado(base, 0).size(), 80);
    // A cut that ends on a blank or digits drops them as any base does.
    EXPECT_EQ(Biblioteca::BaseCompartilhada(QString(75, QLatin1Char('c')) + QStringLiteral(" 1234")),
              QStringLiteral("C") + QString(74, QLatin1Char('c')));
    const struct {
        const char *link, *nome;
    } casos[] = {
        {"https://img.exemplo/mapas/floresta.escura.jpg", "floresta"},
        {"https://img.exemplo/mapas/rio", "rio"},
        {"https://img.exemplo/mapas/", ""},
        {"sem-barra.png", "sem-barra"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(Biblioteca::NomeDoLink(QString::fromLatin1(c.link)), QString::fromLatin1(c.nome)) << c.link;
}

}
