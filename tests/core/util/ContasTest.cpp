/*
 * Pins the exact results of small text helpers: an e-mail check that answers with a message or an
 * empty string, a phone mask, a filter that keeps symbols, and a scrambler that encodes in mode E
 * and decodes in mode D. Most cases are tables of input and expected output, so the wording of the
 * messages is fixed here as well.
 */
#include "Contas.h"
#include "QtPrint.h"

#include <gtest/gtest.h>

using namespace Uteis;

namespace {
// A refusal is this heading, with its carriage return, followed by one reason; the table below
// holds the reason alone.
QString erro(const char *mensagem)
{
    return QStringLiteral(" Formato de E-mail não aceitável! \r") + QString::fromUtf8(mensagem);
}
}

TEST(Contas, ValidateEmail)
{
    // A null message marks an accepted address. The order of the checks shows in the reason given:
    // "joaodominio" lacks both a dot and an @ and is told of the dot, while "joaodominio.com" gets
    // as far as the missing @.
    const struct { const char *email, *mensagem; } casos[] = {
        {"joao@dominio.com", nullptr},
        {"joao@dominio.com.br", nullptr},
        {"joao.silva-2@dominio.com", nullptr},
        {"joao@dominio.info", "Ponto(s) disposto(s) de forma errada após o @."},
        {"joao@dominio.c", "Ausência de caractere(s) após o último ponto."},
        {"joao@dominio.", "Ponto encontrado no final do e-mail."},
        {"joaO@dominio.com", "Caractere(s) inválido(s) antes do símbolo @."},
        {"joao@-dominio.com", "Caractere(s) inválido(s) depois do símbolo @."},
        {"joaodominio", "Não existe ponto(s) digitado(s)."},
        {"joao@x@dominio.com", "Excesso do símbolo @."},
        {"jo..ao@dominio.com", "Agrupamento de caractere(s) inválido(s) à esquerda do @."},
        {"jo.-ao@dominio.com", "Agrupamento de caractere(s) inválido(s) à esquerda do @."},
        {"@dominio.com", "Caractere(s) inválido(s) antes do símbolo @."},
        {".joao@dominio.com", "Caractere(s) inválido(s) no início do e-mail."},
        {"joao@a.b.c.com", "Excesso de ponto(s) a direita do @."},
        {"joao@dominio_.com", "Caractere(s) inválido(s) antes do ponto."},
        {"joao@dominio._om", "Caractere(s) inválido(s) depois do ponto."},
        {"joaodominio.com", "Símbolo @ não foi encontrado."},
        {"", "Não existe ponto(s) digitado(s)."},
    };
    for (const auto &c : casos)
        EXPECT_EQ(ValidateEmail(c.email), c.mensagem ? erro(c.mensagem) : QString()) << c.email;
    const QString longo = QString(300, 'a') + QStringLiteral("@dominio.com");
    EXPECT_EQ(ValidateEmail(longo), QString());
}

TEST(Contas, PhoneMaskAndSymbols)
{
    // The number of digits picks the mask: 11 or 10 get the first two in brackets, 9 or 8 only a
    // hyphen before the last four. Six digits pass unchanged and a single one gives nothing.
    const struct { const char *in, *out; } casos[] = {
        {"12345678901", "(12)34567-8901"}, {"(12) 3456-7890", "(12)3456-7890"}, {"123456789", "12345-6789"},
        {"12345678", "1234-5678"},         {"123456", "123456"},               {"1", ""},
        {"abc", ""},                       {"Não informar", "Não informar"},    {"", ""},
    };
    for (const auto &c : casos)
        EXPECT_EQ(PhoneMask(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
    EXPECT_EQ(SymbolsOnly("Senha#1!"), "#!");
    // An accented letter and a space both count as symbols here; only the plain letter is dropped.
    EXPECT_EQ(SymbolsOnly(QString::fromUtf8("é a")), QString::fromUtf8("é "));
}

TEST(Contas, ScramblerRoundTripsAndHides)
{
    EXPECT_EQ(PersonalDataScrambler("E", ""), "");
    QString longo;
    // Repeats 18 different characters over 200 places, so each one is scrambled at eleven or more
    // positions.
    for (int i = 0; i < 200; ++i)
        longo += QChar(u"abcXYZ019@.-_ !çÉ#"[i % 18]);
    const QString textos[] = {longo, QStringLiteral("joao@dominio.com"), QStringLiteral("Senha#1!"),
                              QString::fromUtf8("José da Silva"), QStringLiteral("(12)34567-8901")};
    for (const QString &t : textos) {
        const QString cifrado = PersonalDataScrambler("E", t);
        EXPECT_EQ(cifrado.size(), t.size());
        EXPECT_NE(cifrado, t);
        EXPECT_EQ(PersonalDataScrambler("D", cifrado), t) << t.toStdString();
    }
    // Characters outside the tables pass unchanged both ways; one letter scrambles
    // differently at different positions.
    EXPECT_EQ(PersonalDataScrambler("E", "_ !"), "_ !");
    EXPECT_EQ(PersonalDataScrambler("D", "_ !"), "_ !");
    const QString aaa = PersonalDataScrambler("E", "aaa");
    EXPECT_NE(aaa[0], aaa[1]);
    EXPECT_NE(aaa[1], aaa[2]);
    // Stored data must stay readable by every later copy: the tables are fixed.
    EXPECT_EQ(PersonalDataScrambler("E", "joao@dominio.com"), "CTtA7cNRsXnxPTwD");
}
