// The poll text, the answer format and what the poll form reckons from them.

#include "Enquete.h"

#include <gtest/gtest.h>

namespace {

// Checks the poll from its stored text to its printed summary. Escreve and Le convert between a
// TTexto and the tagged text, and Vota builds a voter's answer, a list of option numbers between
// bars such as "|1|3|". Contagens and MaisVotadas work on those answers, and Detalhes joins poll
// and votes into one report. Options count from 0 in stored answers and from 1 in the text people
// read, with ParaPessoas making the change.
QString Q(const char *s) { return QString::fromUtf8(s); }

// A small two-option poll that the tests change as they need; the empty braces are options with no
// extra data.
Enquete::TTexto EnqueteDeDuas()
{
    Enquete::TTexto t;
    t.idUsu = Q("7");
    t.rsp = Q("Multi");
    t.prc = Q("Depois");
    t.val = Q("Todos");
    t.eu = Q("Nao");
    t.pergunta = Q("Onde jogar?");
    t.opcoes = {{Q("Aqui"), {}}, {Q("Ali"), {}}};
    return t;
}

}

TEST(EnqueteTexto, WritesTheFieldsInOrder)
{
    // QTD is the number of options, 2 here, and the option tags count from R0.
    EXPECT_EQ(Enquete::Escreve(EnqueteDeDuas()),
              Q("<ID_USU>7</ID_USU><RSP>Multi</RSP><PRC>Depois</PRC><VAL>Todos</VAL><EU>Nao</EU><QTD>2</QTD>"
                "<EQT>Onde jogar?</EQT><R0>Aqui</R0><R1>Ali</R1>"));
}

TEST(EnqueteTexto, EveryFieldRoundTripsWhateverItHolds)
{
    // The values look like the format's own tags and escapes, so they survive only if Escreve
    // escapes them and Le undoes it exactly once: "&amp; já escrito" must not come back as "& já
    // escrito".
    for (const char *estranho : {"A & B", "<", "x </R1> y", "<EQT>", "&amp; já escrito", "</R0><R1>z</R1>",
                                 "Ação > 3 < 5", ""}) {
        Enquete::TTexto t = EnqueteDeDuas();
        const QString v = Q(estranho);
        t.idUsu = v;
        t.rsp = v;
        t.prc = v;
        t.val = v;
        t.eu = v;
        t.pergunta = Q("Pergunta ") + v;
        // The odd text stands in an option, in an option's data and before a plain last option,
        // which would be lost or changed if a false closing tag were believed.
        t.opcoes = {{v, {}}, {Q("meio ") + v, {{Q("ID"), v}}}, {Q("fim"), {}}};
        EXPECT_EQ(Enquete::Le(Enquete::Escreve(t)), t) << estranho;
    }
}

TEST(EnqueteTexto, ACalendarOptionKeepsItsDataAfterTheVisibleText)
{
    // As the calendar writes its campaign choice: the id after the campaign's name.
    const Enquete::TTexto t = Enquete::Le(
        Q("<ID_USU>3</ID_USU><RSP>Uma</RSP><QTD>2</QTD><EQT>Defina a Campanha</EQT>"
          "<R0>Campanha &amp; Cia<ID>12</ID></R0><R1>Outra<ID>15</ID><X>y</X></R1>"));
    ASSERT_EQ(t.opcoes.size(), 2);
    EXPECT_EQ(t.opcoes[0].texto, Q("Campanha & Cia"));
    EXPECT_EQ(t.opcoes[0].Dado(Q("ID")), Q("12"));
    EXPECT_EQ(t.opcoes[1].Dado(Q("ID")), Q("15"));
    EXPECT_EQ(t.opcoes[1].Dado(Q("X")), Q("y"));
    // Absent fields read empty; no QTD, no options.
    EXPECT_TRUE(Enquete::Le(Q("<EQT>só</EQT><R0>a</R0>")).opcoes.isEmpty());
}

TEST(EnqueteResposta, ClicksMakeTheAnswer)
{
    const struct {
        bool multi;
        QList<int> cliques;
        const char *resp;
    } casos[] = {
        {false, {2, 0}, "|0|"},
        {false, {11}, "|11|"},
        {true, {1, 3}, "|1|3|"},
        {true, {1, 3, 1}, "|1|3|1|"},  // nothing removes a choice; the counts ignore the repeat
    };
    for (const auto &c : casos) {
        // The answer starts empty and goes through Vota click by click. A single-choice poll
        // replaces the earlier click, so 2 then 0 leaves "|0|"; a multiple one appends.
        QString r;
        for (int v : c.cliques)
            r = Enquete::Vota(r, v, c.multi);
        EXPECT_EQ(r, Q(c.resp));
    }
}

TEST(EnqueteResposta, CountsTellOneFromElevenAndCountAVoterOnce)
{
    const QStringList respostas = {Q("|1|"), Q("|11|"), Q("|1|3|1|"), Q(""), Q("|3|")};
    // 12 is the number of options, which makes 11 a valid index. Option 1 gets two votes, from
    // "|1|" and "|1|3|1|": the repeat adds nothing, and "|11|" is a different option.
    const QList<int> c = Enquete::Contagens(respostas, 12);
    EXPECT_EQ(c[1], 2);
    EXPECT_EQ(c[11], 1);
    EXPECT_EQ(c[3], 2);
    EXPECT_EQ(c[0], 0);
    EXPECT_EQ(Enquete::MaisVotadas(c), (QList<int>{1, 3}));
    EXPECT_EQ(Enquete::Marcadas(Enquete::MaisVotadas(c)), Q("|1|3|"));
    // With no votes at all the result is empty, not a tie of the three options at zero.
    EXPECT_TRUE(Enquete::MaisVotadas(Enquete::Contagens({Q(""), Q("")}, 3)).isEmpty());
    EXPECT_FALSE(Enquete::Contem(Q("|11|"), 1));
    EXPECT_EQ(Enquete::Opcoes(Q("|1|3|")), (QList<int>{1, 3}));
    // The numbers are raised as whole numbers, so 9 becomes 10 and 19 becomes 20.
    EXPECT_EQ(Enquete::ParaPessoas(Q("|0|9|19|")), Q("|1|10|20|"));
}

TEST(EnqueteResposta, WhenTheCountsShow)
{
    // "Antes" shows the counts at once and "Depois" once the voter has marked something. "Nunca"
    // hides them even then, but results being open shows them in all cases listed.
    const struct {
        const char *prc;
        bool resultados;
        const char *marcadas;
        bool mostra;
    } casos[] = {
        {"Antes", false, "", true},   {"Antes", false, "|0|", true},  {"Depois", false, "", false},
        {"Depois", false, "|1|", true}, {"Nunca", false, "|1|", false}, {"Nunca", true, "|1|", true},
        {"Depois", true, "", true},
    };
    for (const auto &c : casos)
        EXPECT_EQ(Enquete::MostraContagens(Q(c.prc), c.resultados, Q(c.marcadas)), c.mostra)
            << c.prc << c.resultados << c.marcadas;
}

TEST(EnqueteResposta, Heights)
{
    EXPECT_EQ(Enquete::AlturaPergunta(QString(30, 'a')), 49);  // 25 < 31
    EXPECT_EQ(Enquete::AlturaPergunta(QString(60, 'a')), 69);  // 50 + 19
    EXPECT_EQ(Enquete::AlturaItem(QString(10, 'a'), true), 30);
    EXPECT_EQ(Enquete::AlturaItem(QString(60, 'a'), true), 60);
    // For the same 60 letters the flag adds 10 to the height: 60 with it, 50 without.
    EXPECT_EQ(Enquete::AlturaItem(QString(60, 'a'), false), 50);
}

TEST(EnqueteCadastro, Validity)
{
    // The name needs four characters that count: " 'A,b'c " fails because spaces, quotes and comma
    // are left out and only "Abc" remains. The question also needs four characters, and the poll
    // two options.
    const struct {
        const char *nome;
        const char *pergunta;
        int opcoes;
        bool valido;
    } casos[] = {
        {"Abc", "Onde?", 2, false},       {"Abcd", "Onde?", 2, true},   {" 'A,b'c ", "Onde?", 2, false},
        {"  Abcd  ", "Abc", 2, false},     {"Abcd", "Abcd", 2, true},    {"Abcd", "Abcd", 1, false},
    };
    for (const auto &c : casos)
        EXPECT_EQ(Enquete::Valido(Q(c.nome), Q(c.pergunta), c.opcoes), c.valido) << c.nome << "/" << c.pergunta;
}

TEST(EnqueteDetalhes, GoldenText)
{
    Enquete::TTexto t = EnqueteDeDuas();
    t.opcoes.append({Q("Acolá"), {}});
    // Cyr's empty answer makes him a voter who has not voted, giving 3 voters, 2 votes and 1 to
    // go. Bran's "|2|0|" is printed as "|3|1|", in the order he clicked.
    const QList<Enquete::TVoto> votos = {
        {Q("Aria"), Q("|0|2|")}, {Q("Bran"), Q("|2|0|")}, {Q("Cyr"), Q("")}};
    EXPECT_EQ(Enquete::Detalhes(Q("Onde jogar"), 1, Q("2026/12/16 00:00:00"), t, votos),
              Q("Onde jogar\n\nStatus: Ativa\nData Limite: 2026/12/16 00:00:00\n\nVotantes: 3\nJá Votaram: 2\n"
                "Faltam Votar: 1\n\nOpções:\n1) Aqui\n2) Ali\n3) Acolá\n\n"
                "Opções Mais Votadas: 1,3 com 2 votos cada\n\nVotantes e Opções escolhidas\nAria |1|3|\nBran |3|1|\n"
                "Cyr Ainda não votou"));
    // Takes the line on the most voted option by position. Index 14 holds only while t has three
    // options, since each option adds a line above it.
    const auto linhaMaisVotada = [&](const QList<Enquete::TVoto> &v) {
        return Enquete::Detalhes(Q("x"), 2, Q(""), t, v).split('\n').at(14);
    };
    // The wording depends on both the number of winners and their votes: one winner with one vote
    // gets "apenas", a tie gets the plural and "cada", and no votes gives "nenhuma".
    EXPECT_EQ(linhaMaisVotada({{Q("A"), Q("|1|")}}), Q("Opção Mais Votada: Opção 2 com apenas 1 voto"));
    EXPECT_EQ(linhaMaisVotada({{Q("A"), Q("|1|")}, {Q("B"), Q("|1|")}}),
              Q("Opção Mais Votada: Opção 2 com 2 votos"));
    EXPECT_EQ(linhaMaisVotada({{Q("A"), Q("|1|")}, {Q("B"), Q("|0|")}}),
              Q("Opções Mais Votadas: 1,2 com 1 voto cada"));
    EXPECT_EQ(linhaMaisVotada({{Q("A"), Q("")}}), Q("Opção Mais Votada: nenhuma"));
    EXPECT_TRUE(Enquete::Detalhes(Q("x"), 0, Q(""), t, {}).contains(Q("Status: Não Inicializada")));
}
