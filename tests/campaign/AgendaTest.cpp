// The calendar's rules without a window: the week of a date, which appointments a week
// shows, where boxes sit, the checks before a save, the types' look and the polls.
#include "Agenda.h"

#include "PrintQt.h"

#include <gtest/gtest.h>

namespace {

// Weeks run from Sunday, day 0, to Saturday, day 6, and the seven days from 1 March must all give
// that Sunday back.
TEST(AgendaSemana, EveryDateFallsInTheWeekOfItsSunday)
{
    // 2026-03-04 is a Wednesday.
    const QDate qua(2026, 3, 4);
    const QDate dom(2026, 3, 1);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(Agenda::Domingo(dom.addDays(i)), dom) << i;
        EXPECT_EQ(Agenda::DiaDaSemana(dom.addDays(i)), i);
    }
    // Wednesday the 4th plus four days is Sunday the 8th, which starts its own week instead of
    // closing the one before.
    EXPECT_EQ(Agenda::Domingo(qua.addDays(4)), QDate(2026, 3, 8));
    EXPECT_TRUE(Agenda::NaSemana(QDate(2026, 3, 7), dom));
    EXPECT_FALSE(Agenda::NaSemana(QDate(2026, 3, 8), dom));
    EXPECT_FALSE(Agenda::NaSemana(QDate(2026, 2, 28), dom));
    // An invalid date belongs to no week.
    EXPECT_FALSE(Agenda::NaSemana(QDate(), dom));
}

// Whether a week shows an appointment depends on its repetition, its weekday, its stored date, the
// Sunday of the week on screen and the user's status for each day.
TEST(AgendaSemana, WhichAppointmentsAWeekShows)
{
    using R = Agenda::Repete;
    const QDate dom(2026, 3, 1);
    Agenda::TStatusSemana normal = Agenda::StatusPadrao();
    Agenda::TStatusSemana ocupadaQuarta = normal;
    // Index 3 is Wednesday, counted from Sunday as 0, and the value 0 marks that day as busy.
    ocupadaQuarta[3] = 0;
    struct Caso {
        const char *nome;
        R rep;
        int sem;
        QDate guardado;
        // Being a reference, this is bound to one of the two locals above, which must outlive the
        // table.
        const Agenda::TStatusSemana &status;
        bool mostra;
    };
    // A single appointment shows only when its stored date lies in the week. A weekly one ignores
    // that date and is hidden only when its own weekday is busy. An alternate one shows when it
    // lies an even number of weeks away, before or after: 18 March is 14 days from 4 March, two
    // weeks, so it shows, while 11 March is one week away and does not. A busy day hides neither
    // the single nor the alternate one.
    const Caso casos[] = {
        {"one day in its week", R::Unico, 3, QDate(2026, 3, 4), normal, true},
        {"one day on the next Sunday", R::Unico, 0, QDate(2026, 3, 8), normal, false},
        {"weekly made for a later date", R::Semanal, 3, QDate(2026, 5, 6), normal, true},
        {"weekly on a busy day", R::Semanal, 3, QDate(2026, 3, 4), ocupadaQuarta, false},
        {"weekly on another day of that week", R::Semanal, 2, QDate(2026, 3, 3), ocupadaQuarta, true},
        {"one day on a busy day", R::Unico, 3, QDate(2026, 3, 4), ocupadaQuarta, true},
        {"alternate on a busy day", R::Alternado, 3, QDate(2026, 3, 4), ocupadaQuarta, true},
        {"alternate in its own week", R::Alternado, 3, QDate(2026, 3, 4), normal, true},
        {"alternate two weeks later", R::Alternado, 3, QDate(2026, 3, 18), normal, true},
        {"alternate two weeks before", R::Alternado, 3, QDate(2026, 2, 18), normal, true},
        {"alternate one week later", R::Alternado, 3, QDate(2026, 3, 11), normal, false},
        {"alternate one week before", R::Alternado, 3, QDate(2026, 2, 25), normal, false},
        {"alternate a year of weeks away", R::Alternado, 3, QDate(2026, 3, 4).addDays(7 * 52), normal, true},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(Agenda::Mostra(c.rep, c.sem, c.guardado, dom, c.status), c.mostra) << c.nome;
    EXPECT_EQ(Agenda::RepeteDe("2"), R::Alternado);
    EXPECT_EQ(Agenda::RepeteDe("1"), R::Semanal);
    // An empty stored value reads as a single appointment.
    EXPECT_EQ(Agenda::RepeteDe(""), R::Unico);
}

TEST(AgendaSemana, BoxesAndCellsOnTheGrid)
{
    // Indices 0 to 47 are the half hours, so 07:30 is 7 * 2 + 1 = 15. The extra entry 48, 23:59,
    // lets an appointment run to the end of the day.
    const auto &h = Agenda::Horarios();
    ASSERT_EQ(h.size(), 49);
    EXPECT_EQ(h[0], "00:00");
    EXPECT_EQ(h[15], "07:30");
    EXPECT_EQ(h[47], "23:30");
    EXPECT_EQ(h[48], "23:59");
    EXPECT_EQ(Agenda::IndiceHorario("07:00"), 14);
    // A time that is not in the list gives no index, so callers must test the result before using
    // it.
    EXPECT_FALSE(Agenda::IndiceHorario("07:15"));
    // 07:00 to 09:00 on Tuesday; the same to 09:30.
    EXPECT_EQ(Agenda::Caixa(2, 14, 18, 100, 13), QRect(200, 13 * 18, 100, 4 * 13 - 5));
    // The left edge is the day times the column width, 2 * 100 = 200. Four rows of 13 lie above
    // slot 0, so slot 14 starts at 13 * (14 + 4) = 234. The height is the slots times 13 less a
    // margin, which is 5 for the four-slot and the 48-slot box but 2 for this five-slot one.
    EXPECT_EQ(Agenda::Caixa(2, 14, 19, 100, 13), QRect(200, 13 * 18, 100, 5 * 13 - 2));
    EXPECT_EQ(Agenda::Caixa(0, 0, 48, 90, 13), QRect(0, 52, 90, 48 * 13 - 5));
    // Cells are numbered from 1, with 24 to a day, so the day is (n - 1) / 24 rounded down: 24 is
    // still Sunday, 25 is Monday, and 168 is the last cell of Saturday.
    const std::pair<int, int> celulas[] = {{1, 0}, {24, 0}, {25, 1}, {48, 1}, {49, 2}, {96, 3},
                                           {120, 4}, {144, 5}, {145, 6}, {168, 6}};
    for (const auto &[n, dia] : celulas)
        EXPECT_EQ(Agenda::DiaDaCelula(n), dia) << n;
}

// Boxes sharing hours on one day stand side by side; a box alone, or one that only touches
// another's end, keeps the whole column.
TEST(AgendaSemana, BoxesSharingHoursStandApart)
{
    // Columns are 120 wide here, so day 3 starts at x = 360.
    const auto c = [](int dia, int ini, int fim) { return Agenda::Caixa(dia, ini, fim, 120, 13); };
    struct Caso {
        const char *nome;
        QList<QRect> caixas;
        QList<QRect> esperado;
    };
    // Slots 38 to 46 are 19:00 to 23:00.
    const QRect sessao = c(3, 38, 46);
    // Boxes that share hours split the column into equal lanes: three copies get 120 / 3 = 40
    // each, at 360, 400 and 440. Lanes other than the last are one pixel narrower, which leaves a
    // gap between neighbours. Top and height stay as they were.
    const Caso casos[] = {
        {"alone", {sessao}, {sessao}},
        {"other days", {sessao, c(4, 38, 46), c(2, 38, 46)}, {sessao, c(4, 38, 46), c(2, 38, 46)}},
        {"one after the other", {c(3, 10, 12), c(3, 12, 14)}, {c(3, 10, 12), c(3, 12, 14)}},
        {"the creator and two copies",
         {sessao, sessao, sessao},
         {QRect(360, sessao.top(), 39, sessao.height()), QRect(400, sessao.top(), 39, sessao.height()),
          QRect(440, sessao.top(), 40, sessao.height())}},
        // A whole busy day beside two appointments that do not meet: two lanes, the second
        // appointment reuses the lane the first left.
        {"a busy day beside two",
         {c(3, 0, 48), c(3, 10, 12), c(3, 20, 22), c(3, 40, 42)},
         {QRect(360, c(3, 0, 48).top(), 59, c(3, 0, 48).height()), QRect(420, c(3, 10, 12).top(), 60, c(3, 10, 12).height()),
          QRect(420, c(3, 20, 22).top(), 60, c(3, 20, 22).height()),
          QRect(420, c(3, 40, 42).top(), 60, c(3, 40, 42).height())}},
    };
    for (const Caso &k : casos) {
        // The result keeps the order of the input, so a caller can match each moved box to its
        // appointment by index.
        const QList<QRect> r = Agenda::Afasta(k.caixas, 120);
        EXPECT_EQ(r, k.esperado) << k.nome;
        for (qsizetype i = 0; i < r.size(); ++i)
            for (qsizetype j = i + 1; j < r.size(); ++j)
                EXPECT_FALSE(r[i].intersects(r[j])) << k.nome << " " << i << " " << j;
    }
}

// An unset optional stands for a field the user has not chosen, and an empty message means the
// save may go on. Each failing row breaks a single rule, so the table does not fix which message
// wins when several fields are missing. An end equal to the start is refused like an earlier one,
// while slot 48, 23:59, is a valid end.
TEST(AgendaCompromisso, TheChecksBeforeASave)
{
    struct Caso {
        std::optional<int> sem, ini, fim, tipo;
        const char *mensagem;
    };
    const Caso casos[] = {
        {std::nullopt, 14, 18, 0, "Defina o Dia da Semana"},
        {3, std::nullopt, 18, 0, "Defina a Hora Inicial"},
        {3, 14, std::nullopt, 0, "Defina a Hora Final"},
        {3, 14, 14, 0, "A Hora de término deve ser maior que a de início"},
        {3, 18, 14, 0, "A Hora de término deve ser maior que a de início"},
        {3, 14, 18, std::nullopt, "Defina a Prioridade"},
        {3, 14, 48, 6, ""},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(Agenda::Confere(c.sem, c.ini, c.fim, c.tipo), QString::fromUtf8(c.mensagem));
}

TEST(AgendaCompromisso, NamesTypesAndTheirLook)
{
    // Apostrophes, commas and double quotes are dropped, and the name is cut at 40 characters.
    EXPECT_EQ(Agenda::LimpaNome("D'and, \"o\" jogo"), "Dand o jogo");
    EXPECT_EQ(Agenda::LimpaNome(QString(60, QLatin1Char('a'))).size(), 40);
    // The name is cleaned and gets the prefix "Campanha " unless it already starts with that word
    // in either case, so the prefix is not doubled.
    EXPECT_EQ(Agenda::NomeSessao("A Cripta, do 'Goblin'"), "Campanha A Cripta do Goblin");
    EXPECT_EQ(Agenda::NomeSessao("Campanha Teste B"), "Campanha Teste B");
    EXPECT_EQ(Agenda::NomeSessao("campanha das Sombras"), "campanha das Sombras");
    ASSERT_EQ(Agenda::Tipos().size(), 7);
    EXPECT_EQ(Agenda::TipoSessao(), "Horário da Sessão");
    EXPECT_EQ(Agenda::IndiceTipo("Escala de Trabalho"), 4);
    // The kind's name as spelled now, and as appointments stored before still read it.
    EXPECT_EQ(Agenda::Tipos()[1].nome, QString::fromUtf8("Conciliável"));
    EXPECT_EQ(Agenda::IndiceTipo(QString::fromUtf8("Conciliável")), 1);
    EXPECT_EQ(Agenda::IndiceTipo(QString::fromUtf8("Consiliável")), 1);
    struct Cor {
        int i;
        quint32 cor;
        double opacidade;
    };
    // Colours are ARGB with full alpha, and the transparency is kept apart in the opacity. Kinds 4
    // and 6 share one green and differ only there, 0.1 against 0.3.
    for (const Cor &c : {Cor{0, 0xFFFFA500, 0.2}, Cor{1, 0xFF0000FF, 0.2}, Cor{2, 0xFFFF0000, 0.4},
                         Cor{3, 0xFFFFFF00, 0.1}, Cor{4, 0xFF008000, 0.1}, Cor{6, 0xFF008000, 0.3}}) {
        // The colour is optional, so this must stop the test before the dereference below.
        ASSERT_TRUE(Agenda::Tipos()[c.i].cor) << c.i;
        EXPECT_EQ(*Agenda::Tipos()[c.i].cor, c.cor) << c.i;
        EXPECT_DOUBLE_EQ(Agenda::Tipos()[c.i].opacidade, c.opacidade) << c.i;
    }
    // Kind 5 has no colour at all, so drawing code must allow for that.
    EXPECT_FALSE(Agenda::Tipos()[5].cor);
}

TEST(AgendaCompromisso, TheSessionPollsQuestionsAndAnswers)
{
    using R = Agenda::Repete;
    const QDate qua(2026, 3, 4);
    EXPECT_EQ(Agenda::PerguntaSessao(R::Unico, "Ana", qua, 3, "19:00", "23:00"),
              "Ana agendou a Sessão para o dia 04/03/2026 entre 19:00 e 23:00\rConfirme sua Presença");
    EXPECT_EQ(Agenda::PerguntaSessao(R::Semanal, "Ana", qua, 3, "19:00", "23:00"),
              "Ana agendou a Sessão para todas as Quartas entre 19:00 e 23:00\rConfirme sua Presença");
    EXPECT_EQ(Agenda::PerguntaSessao(R::Semanal, "Ana", qua, 0, "19:00", "23:00"),
              "Ana agendou a Sessão para todos os Domingos entre 19:00 e 23:00\rConfirme sua Presença");
    // The alternate question uses both, the day's name from the index and the starting day from
    // the date.
    EXPECT_EQ(Agenda::PerguntaSessao(R::Alternado, "Ana", qua, 6, "19:00", "23:30"),
              "Ana agendou a Sessão para os Sábados intercalados começando no dia 04/03/2026 entre 19:00 e 23:30"
              "\rConfirme sua Presença");
    const QString sessao = Enquete::Escreve(Agenda::EnqueteSessao("7", "Quando?"));
    EXPECT_TRUE(sessao.startsWith("<ID_USU>7</ID_USU><RSP>Uma</RSP><PRC>Nunca</PRC><VAL>Todos</VAL><EU>Sim</EU>"
                                  "<QTD>4</QTD><EQT>Quando?</EQT><R0>Confirmo</R0>"))
        << sessao.toStdString();
    EXPECT_TRUE(sessao.contains("<R3>Nesta data, eu não posso</R3>"));
    // A user in no campaign gets a choice with nothing to choose.
    EXPECT_TRUE(Enquete::Escreve(Agenda::EnqueteEscolha("7", {})).contains("<QTD>0</QTD>"));
    // Writing and reading back must return the campaign's name intact, although its angle brackets
    // look like the format's own tags.
    const Enquete::TTexto escolha = Enquete::Le(Enquete::Escreve(Agenda::EnqueteEscolha("7", {{"12", "Cripta <1>"}})));
    ASSERT_EQ(escolha.opcoes.size(), 1);
    EXPECT_EQ(escolha.opcoes[0].texto, "Cripta <1>");
    EXPECT_EQ(escolha.opcoes[0].Dado("ID"), "12");
    EXPECT_EQ(escolha.val, "Hoje");
    // The group calendar draws each other member once, the master last.
    EXPECT_EQ(Agenda::MembrosDoGrupo({5, 7, 5, 3, 0}, 3, 9), (QList<qint64>{5, 7, 9}));
    // Repeated ids, the zero and the user himself are left out; when the user is the master, he is
    // not added at the end either.
    EXPECT_EQ(Agenda::MembrosDoGrupo({5, 9}, 9, 9), (QList<qint64>{5}));
    // What a voter's answer may set on his copy.
    for (const char *v : {"0", "3", " 2 "})
        EXPECT_TRUE(Agenda::StatusResposta(v)) << v;
    // The whole trimmed text must be one digit from 0 to 3, so a longer text that merely begins
    // with a valid digit is refused too.
    for (const char *v : {"4", "-1", "", "1 or 1=1", "12", "1.0"})
        EXPECT_FALSE(Agenda::StatusResposta(v)) << v;
}

}
