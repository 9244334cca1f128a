// The organisation text read into a plan: pure, no rolls, no database.
#include "Organizacao.h"

#include "PrintQt.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

using namespace Organizacao;
using Classe = TMembro::Classe;

namespace {

// Reads one member text behind a fixed head "(1)," and returns that member. The size check is an
// EXPECT because gtest's ASSERT macros need a void function, so the code still reaches the return
// when it fails.
TMembro unico(const QString &entrada)
{
    const TPlano p = InterpretaEntrada(QStringLiteral("(1),") + entrada);
    EXPECT_EQ(p.membros.size(), 1) << entrada.toStdString();
    // value(0) yields a default TMembro when the list is empty, where an index would go out of
    // bounds.
    return p.membros.value(0);
}

}

TEST(Organizacao, HeadCountAndOptions)
{
    // Each row gives a text, what must be read from it and the number of warnings. Reversed bounds
    // are put in order without a warning, so "(5-2)" reads as 2 to 5. A missing or unreadable
    // count falls back to 1 to 1 with a warning, as in "[2]". A second group ends the reading:
    // "(2) Chefe (3) Lobo" keeps "Chefe" and warns once.
    const struct {
        const char *entrada;
        TFaixa cabeca;
        int classe;
        std::optional<TFaixa> nivel;
        const char *nome;
        int avisos;
    } casos[] = {
        {"(3-5)", {3, 5}, 0, std::nullopt, "", 0},
        {"(2)", {2, 2}, 0, std::nullopt, "", 0},
        {"(1-4) {9}[3-5]Chefe", {1, 4}, 9, TFaixa{3, 5}, "Chefe", 0},
        {"(5-2) Chefe{9}", {2, 5}, 9, std::nullopt, "Chefe", 0},
        {"(40\u2013400)", {40, 400}, 0, std::nullopt, "", 0},
        {"[2]", {1, 1}, 0, TFaixa{2, 2}, "", 1},
        {"(3", {1, 1}, 0, std::nullopt, "", 2},
        {"3)", {1, 1}, 0, std::nullopt, "3)", 1},
        {"(muitos) [x]{y}Chefe", {1, 1}, 0, std::nullopt, "Chefe", 3},
        {"(2) Chefe (3) Lobo", {2, 2}, 0, std::nullopt, "Chefe", 1},
    };
    for (const auto &c : casos) {
        const TPlano p = InterpretaEntrada(QString::fromUtf8(c.entrada));
        // Even broken text counts as found here, since the caller passes the entry itself and no
        // name is looked up.
        EXPECT_TRUE(p.achada);
        EXPECT_EQ(p.cabeca, c.cabeca) << c.entrada;
        EXPECT_EQ(p.idClasse, c.classe) << c.entrada;
        EXPECT_EQ(p.nivel, c.nivel) << c.entrada;
        EXPECT_EQ(p.nome, QString::fromUtf8(c.nome)) << c.entrada;
        EXPECT_EQ(p.avisos.size(), c.avisos) << c.entrada << ": " << p.avisos.join(QStringLiteral(" | ")).toStdString();
        // None of these texts has a comma, so nothing may spill over into the member list.
        EXPECT_TRUE(p.membros.isEmpty()) << c.entrada;
    }
}

TEST(Organizacao, Members)
{
    // The count holds a range, then a factor and a divisor applied to the head: "(/10)" is factor
    // 1 over 10 and "(3/20)" is 3 over 20, both leaving the range at 1 to 1. The class tells three
    // cases apart: taken from the head when nothing is written, an id when "{9}" is written, and
    // none when a creature is given without a class. "(1)<lobo>" stays at none although its
    // creature id can't be read.
    const struct {
        const char *texto;
        TContagem contagem;
        std::optional<TFaixa> nivel;
        Classe classe;
        int idClasse;
        std::optional<qint64> criatura;
        const char *nome;
        bool aviso;
    } casos[] = {
        {"(2-4)", {{2, 4}}, std::nullopt, Classe::DaCabeca, 0, std::nullopt, "", false},
        {"(/10)[3]Sargento", {{1, 1}, 1, 10}, TFaixa{3, 3}, Classe::DaCabeca, 0, std::nullopt, "Sargento", false},
        {"(3/20)", {{1, 1}, 3, 20}, std::nullopt, Classe::DaCabeca, 0, std::nullopt, "", false},
        {"Sargento (2)[3-4]{9}", {{2, 2}}, TFaixa{3, 4}, Classe::Id, 9, std::nullopt, "Sargento", false},
        {"(10-24)<123>", {{10, 24}}, std::nullopt, Classe::Nenhuma, 0, 123, "", false},
        {"(1)<123>{5} Lobo Alfa", {{1, 1}}, std::nullopt, Classe::Id, 5, 123, "Lobo Alfa", false},
        // Each unreadable part takes its default and is reported.
        {"Lobo", {{1, 1}}, std::nullopt, Classe::DaCabeca, 0, std::nullopt, "Lobo", true},
        {"(2[3]", {{1, 1}}, TFaixa{3, 3}, Classe::DaCabeca, 0, std::nullopt, "(2", true},
        {"(x)", {{1, 1}}, std::nullopt, Classe::DaCabeca, 0, std::nullopt, "", true},
        {"(/0)", {{1, 1}}, std::nullopt, Classe::DaCabeca, 0, std::nullopt, "", true},
        {"(1)[tres]", {{1, 1}}, std::nullopt, Classe::DaCabeca, 0, std::nullopt, "", true},
        {"(1)[0]", {{1, 1}}, std::nullopt, Classe::DaCabeca, 0, std::nullopt, "", true},
        {"(1){mago}", {{1, 1}}, std::nullopt, Classe::DaCabeca, 0, std::nullopt, "", true},
        {"(1)<lobo>", {{1, 1}}, std::nullopt, Classe::Nenhuma, 0, std::nullopt, "", true},
    };
    for (const auto &c : casos) {
        const QString t = QString::fromUtf8(c.texto);
        const TPlano p = InterpretaEntrada(QStringLiteral("(1),") + t);
        // ASSERT rather than EXPECT, because the next line indexes the list.
        ASSERT_EQ(p.membros.size(), 1) << c.texto;
        const TMembro m = p.membros[0];
        EXPECT_EQ(m.contagem.faixa, c.contagem.faixa) << c.texto;
        EXPECT_EQ(m.contagem.fator, c.contagem.fator) << c.texto;
        EXPECT_EQ(m.contagem.divisor, c.contagem.divisor) << c.texto;
        EXPECT_EQ(m.nivel, c.nivel) << c.texto;
        EXPECT_EQ(m.classe, c.classe) << c.texto;
        EXPECT_EQ(m.idClasse, c.idClasse) << c.texto;
        EXPECT_EQ(m.criatura, c.criatura) << c.texto;
        EXPECT_EQ(m.nome, QString::fromUtf8(c.nome)) << c.texto;
        // Only the presence of a warning is compared; the number of warnings is left to the head
        // table above.
        EXPECT_EQ(!p.avisos.isEmpty(), c.aviso) << c.texto << ": " << p.avisos.join(QStringLiteral(" | ")).toStdString();
    }
    EXPECT_EQ(unico(QStringLiteral("(1)")).nome, QString());
}

TEST(Organizacao, EntriesByName)
{
    // A semicolon parts the entries and a comma parts the members inside one, so "Par (2), (1)<7>"
    // is a single entry with head 2 and one member.
    const QString texto = QStringLiteral("Solitário (1); Parceiros (2-3) Chefe; Par (2), (1)<7>; tropa (6-10)");
    EXPECT_EQ(Nomes(texto), QStringList({"Solitário", "Parceiros", "Par", "tropa"}));
    // By the whole name, not the first text holding it.
    const TPlano par = Interpreta(texto, QStringLiteral("Par"));
    EXPECT_TRUE(par.achada);
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(par.cabeca, (TFaixa{2, 2}));
    EXPECT_EQ(par.membros.size(), 1);
    // Spaces around the wanted name are ignored, and the plan's own name is the text after the
    // head count, not the entry's name.
    EXPECT_EQ(Interpreta(texto, QStringLiteral(" Parceiros ")).nome, QStringLiteral("Chefe"));
    EXPECT_EQ(Interpreta(texto, QStringLiteral("Tropa")).cabeca, (TFaixa{6, 10})) << "then ignoring case";

    // An unknown name, an empty one and a mere prefix of "Parceiros" and "Par" all give the same
    // default plan: head 1 to 1, no members, one warning.
    for (const char *nome : {"Bando", "", "Pa"}) {
        const TPlano p = Interpreta(texto, QLatin1String(nome));
        EXPECT_FALSE(p.achada) << nome;
        EXPECT_EQ(p.cabeca, (TFaixa{1, 1})) << nome;
        EXPECT_TRUE(p.membros.isEmpty()) << nome;
        EXPECT_EQ(p.avisos.size(), 1) << nome;
    }
    // The catalogue's prose today: "ou bando" is no entry named "bando".
    EXPECT_FALSE(Interpreta(QStringLiteral("gangue (4\u20139), ou bando (10\u2013100)"), QStringLiteral("bando")).achada);
}

TEST(Organizacao, CountsOnceTheHeadIsKnown)
{
    // Stand in for the die at its lowest and highest face, so each range is checked at both ends
    // without chance.
    auto minimo = [](int) { return 1; };
    auto maximo = [](int faces) { return faces; };
    // A plain range ignores the head, hence the 0 there. With a divisor the result is head times
    // factor over divisor: 40 * 3 / 20 = 6, the same for both dice.
    const struct {
        TContagem c;
        int cabeca, min, max;
    } casos[] = {
        {{{3, 5}}, 0, 3, 5},
        {{{2, 2}}, 0, 2, 2},
        {{{1, 1}, 1, 10}, 20, 2, 2},
        {{{1, 1}, 1, 10}, 4, 0, 0},   // 0.4
        {{{1, 1}, 1, 10}, 15, 2, 2},  // 1.5, halves to even
        {{{1, 1}, 1, 10}, 25, 2, 2},  // 2.5
        {{{1, 1}, 3, 20}, 40, 6, 6},
    };
    for (const auto &c : casos) {
        EXPECT_EQ(Contagem(c.c, c.cabeca, minimo), c.min);
        EXPECT_EQ(Contagem(c.c, c.cabeca, maximo), c.max);
    }
    // The range 3 to 5 holds three values, so the die must have 3 faces; a 2 on it gives 3 + 2 - 1
    // = 4.
    EXPECT_EQ(Rola({3, 5}, [](int faces) {
                  EXPECT_EQ(faces, 3);
                  return 2;
              }),
              4);
}

TEST(Organizacao, HostileTextInBoundedTime)
{
    // Three shapes of bad input, each about 10 KB: mixed brackets with a number too large for 32
    // bits, a run of empty members, and brackets that are never closed.
    QString hostil = QStringLiteral("Bando (");
    while (hostil.size() < 10 * 1024)
        hostil += QStringLiteral("[[{<(,;-/)>}]]9999999999(1-999)");
    QString virgulas = QStringLiteral("Bando (1)") + QString(10 * 1024, QLatin1Char(','));
    QString abertos = QStringLiteral("Bando (1),") + QString(10 * 1024, QLatin1Char('['));
    QElapsedTimer t;
    t.start();
    for (const QString &texto : {hostil, virgulas, abertos}) {
        const TPlano p = Interpreta(texto, QStringLiteral("Bando"));
        EXPECT_TRUE(p.achada);
        for (const TMembro &m : p.membros) {
            // Counts and levels are both capped at 100000, however many digits the text holds.
            EXPECT_LE(m.contagem.faixa.max, 100000);
            if (m.nivel) {
                EXPECT_LE(m.nivel->max, 100000);
            }
        }
        // The result is dropped; the call is here so that its time counts too.
        Nomes(texto);
    }
    // One limit of 2000 ms covers all three texts, which leaves room for slow machines but not for
    // work that explodes with length.
    EXPECT_LT(t.elapsed(), 2000);
}
