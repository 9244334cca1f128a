// The session's experience with the sheets, the campaign and the channel faked: the
// amount each character gets, the award's order and what a failure leaves, the close's
// turn-log texts, and the experience history both ways.
#include "SessaoXP.h"

#include "Campanha.h"
#include "GradeIniciativa.h"
#include "IniStore.h"
#include "PrintQt.h"
#include "Sessao.h"
#include "Stores.h"

#include <QMap>
#include <gtest/gtest.h>

namespace {

namespace C = ColunaGrade;

// Campaign value from memory, empty when the key is missing.
QString confSessaoTeste(const QString &s, const QString &k)
{
    return Uteis::MemIniOp(Uteis::Doc::Conf, "L", s, k);
}

// Gives every criterion the same score. Index 0 is criterion 1 and index 9 is criterion 10.
SessaoXP::TNotas notasSessaoTeste(double v)
{
    SessaoXP::TNotas n;
    n.fill(v);
    return n;
}

// The expected amounts fit span × p/10, divided by the middle of the two session counts, times the
// mean score over 5. For 3000, p 5, sessions 2 to 4 and all 5: 3000 × 0.5 / 3 × 1 = 500. Halves go
// to the even number, so 2.5 gives 2 and 3.5 gives 4.
TEST(SessaoXP, TheAmountFollowsSpanSplitSessionsAndScores)
{
    struct Caso {
        const char *nome;
        float vao;
        double p;
        int de, a;
        SessaoXP::TNotas notas;
        int esperado;
    };
    // The other nine criteria stay at 10, so a plain mean of 9 would give 1350; the expected 0
    // shows that criterion 1 cancels the whole amount.
    SessaoXP::TNotas semPresenca = notasSessaoTeste(10);
    semPresenca[0] = 0;
    // Eight scores of 5 and two of 10 have a mean of 6, so the base of 750 grows by 6/5 to 900.
    SessaoXP::TNotas misto = notasSessaoTeste(5);
    misto[0] = 10;
    misto[9] = 10;
    const Caso casos[] = {
        {"level 3 at 3000, all 5", 3000, 5, 2, 2, notasSessaoTeste(5), 750},
        {"all 10 give twice all 5", 3000, 5, 2, 2, notasSessaoTeste(10), 1500},
        {"criterion 1 at 0 gives nothing", 3000, 5, 2, 2, semPresenca, 0},
        {"a split of 3,6 computes with 0,36", 3000, 3.6, 2, 2, notasSessaoTeste(5), 540},
        {"sessions 2 to 4", 3000, 5, 2, 4, notasSessaoTeste(5), 500},
        {"criteria 1 and 10 at 10", 3000, 5, 2, 2, misto, 900},
        {"2,5 rounds to 2", 5, 5, 1, 1, notasSessaoTeste(5), 2},
        {"3,5 rounds to 4", 7, 5, 1, 1, notasSessaoTeste(5), 4},
        {"no span", 0, 5, 2, 2, notasSessaoTeste(5), 0},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(SessaoXP::Quantia(c.vao, c.p, c.de, c.a, c.notas), c.esperado) << c.nome;
    // The suggestion equals the amount for all scores at 5.
    EXPECT_EQ(SessaoXP::Sugestao(3000, 5, 2, 2), 750);
    // Text that is no number counts as one session, which keeps the divisor above zero.
    EXPECT_EQ(SessaoXP::Secoes("abc"), 1);
    EXPECT_EQ(SessaoXP::Secoes("3"), 3);
}

// Labels show the split rounded to tens of percent: 3.6 reads as 40% session and 60% combat,
// although the amounts are computed with 0.36.
TEST(SessaoXP, TheSplitLabelsAdviceAndStoredCounts)
{
    EXPECT_EQ(SessaoXP::TextoCombate(3.6), "Combate 60%");
    EXPECT_EQ(SessaoXP::TextoSessao(3.6), "40% Sessão");
    EXPECT_EQ(SessaoXP::TextoCombate(5), "Combate 50%");
    EXPECT_TRUE(SessaoXP::Conselho(3.6).startsWith("### Atenção ###\rConselho: Mantenha sua campanha equilibrada.\r"));
    EXPECT_TRUE(SessaoXP::Conselho(7.2).contains("Até \"Acovardando\" os personagens!"));
    // 4 and 7 are the quiet limits themselves; 3.6 and 7.2 lie just outside and bring up the
    // advice.
    EXPECT_EQ(SessaoXP::Conselho(4), "");
    EXPECT_EQ(SessaoXP::Conselho(7), "");
    // A stored 0 or a count past the list still selects an item.
    EXPECT_EQ(SessaoXP::IndiceSecoes("0", 2), 0);
    // The index is the count less one, held between 0 and 8, so "4" gives 3 and "12" gives 8.
    // Blank or non-numeric text falls back to the second argument, here 2, hence index 1.
    EXPECT_EQ(SessaoXP::IndiceSecoes("", 2), 1);
    EXPECT_EQ(SessaoXP::IndiceSecoes("12", 2), 8);
    EXPECT_EQ(SessaoXP::IndiceSecoes("x", 2), 1);
    EXPECT_EQ(SessaoXP::IndiceSecoes("4", 2), 3);
}

// The table 0/1000/3000/6000, level 4 and on missing.
SessaoXP::TFontesSessao fontesSessaoTeste(QMap<QString, QString> totais, QList<QPair<QString, QString>> pers)
{
    SessaoXP::TFontesSessao f;
    // Checks in passing that the campaign number reaches the source unchanged.
    f.Personagens = [pers](qint64 cmp) {
        EXPECT_EQ(cmp, 12);
        return pers;
    };
    // Answers for stored totals alone; any other section reads as empty.
    f.Conf = [totais](const QString &secao, const QString &chave) {
        return secao == "XPTotal" ? totais.value(chave) : QString();
    };
    const QMap<int, int> tabela{{1, 0}, {2, 1000}, {3, 3000}, {4, 6000}};
    // A level missing from the table yields no value rather than 0, which lets the caller tell "no
    // next level" from a threshold of 0.
    f.Limiar = [tabela](int nivel) -> std::optional<int> {
        if (!tabela.contains(nivel))
            return std::nullopt;
        return tabela.value(nivel);
    };
    // Finds the highest threshold not above the total: 3000 gives 3000, and 7000 gives 6000.
    f.Anterior = [tabela](int total) {
        int r = 0;
        for (int v : tabela)
            if (v <= total)
                r = std::max(r, v);
        return r;
    };
    return f;
}

// Three characters cover a total exactly on a threshold, no total at all, and a total past the end
// of the table. Aria's 3000 already counts as level 3, so her span runs from 3000 to 6000.
TEST(SessaoXP, TheRowsReadTotalsLevelsAndSpans)
{
    const auto l = SessaoXP::MontaLinhas(
        12, fontesSessaoTeste({{"7", "3000"}, {"9", "7000"}}, {{"7", "Aria"}, {"8", "Bran"}, {"9", "Cyr"}}));
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[0].nep, 3);
    EXPECT_EQ(l[0].atual, "3000");
    EXPECT_EQ(l[0].proximo, 6000);
    EXPECT_EQ(l[0].anterior, 3000);
    EXPECT_EQ(SessaoXP::Vao(l[0]), 3000);
    // No stored total: empty, level 1, nothing before.
    EXPECT_EQ(l[1].atual, "");
    EXPECT_EQ(l[1].nep, 1);
    EXPECT_EQ(l[1].anterior, 0);
    EXPECT_EQ(SessaoXP::Vao(l[1]), 1000);
    // Past the table: no span, never a negative one.
    EXPECT_EQ(l[2].nep, 4);
    // With no threshold for level 5, proximo stays unset and the span becomes 0.
    EXPECT_FALSE(l[2].proximo);
    EXPECT_EQ(SessaoXP::Vao(l[2]), 0);
    // The row without a span still counts in the divisor: (3000 + 1000 + 0) / 3. The suggestion
    // from it is 1333.3 × 0.5 / 2, rounded to 333.
    EXPECT_FLOAT_EQ(SessaoXP::VaoMedio(l), 4000.0f / 3.0f);
    EXPECT_EQ(SessaoXP::Sugestao(SessaoXP::VaoMedio(l), 5, 2, 2), 333);
    for (const auto &p : l)
        EXPECT_EQ(p.notas, SessaoXP::NotasPadrao());
    // An empty list must give 0 and not divide by its size.
    EXPECT_EQ(SessaoXP::VaoMedio({}), 0.0f);
    EXPECT_EQ(SessaoXP::Sugestao(SessaoXP::VaoMedio({}), 5, 2, 2), 0);
    EXPECT_TRUE(SessaoXP::MontaLinhas(12, fontesSessaoTeste({}, {})).isEmpty());
}

// Fills just the cells the closing text uses: name, hit points and the turn mark.
void linhaSessaoTeste(TGradeIniciativa &g, const QString &nome, const QString &pv, const QString &marca = {})
{
    QStringList c(C::Total);
    c[C::Ind] = marca;
    c[C::Nome] = nome;
    c[C::PV] = pv;
    g.Acrescenta(c);
}

// Fixture for the session award. As in a real run, totals live in two places, the sheets in fichas
// and the campaign document, and the tests compare both. The fakes also note each step in eventos
// to fix the order.
class SessaoXPPremio : public ::testing::Test {
protected:
    QMap<QString, QString> fichas;
    QStringList eventos, enviados, logs;
    QString falhaFicha;
    // Text saved for each campaign, keyed by its number.
    QMap<qint64, QString> outros;
    TGradeIniciativa grade;
    // Turn text not yet logged. It is handed to the award and the close, which may log and empty
    // it.
    QString pendente;
    // Another copy's change to the campaign's keys, made as the award reads them.
    std::function<void()> aoLer;

    void SetUp() override
    {
        Sessao() = TSessao{};
        Campanha() = TCampanha{};
        Uteis::CreateStores();
        Uteis::Store(Uteis::Doc::Conf).limpa();
        // Replaces the whole document. Character 8 has a total but no log, so the award has to
        // start one for him.
        Uteis::Store(Uteis::Doc::Conf).doc.setText("[XPTotal]\n7=3000\n8=2000\n[XPs]\n7=3000<I>01/02/2026|\n");
        fichas["7"] = "[Niveis]\nXP=3000\nAjuste=1\n[Dia]\nConj_3=2\n";
        fichas["8"] = "[Niveis]\nXP=2000\n";
        linhaSessaoTeste(grade, "Aria", "5/9");
        // The mark gives the turn to the orc, so his name appears in the turn line and as author
        // of the pending text.
        linhaSessaoTeste(grade, "Orc", "0/11", "»");
    }
    void TearDown() override { Uteis::Store(Uteis::Doc::Conf).limpa(); }

    TServicosSessao servicos()
    {
        TServicosSessao s;
        // The hook runs inside the read, so a change it makes is in place before the award looks
        // at any total.
        s.LerConf = [this] {
            eventos << "lerConf";
            if (aoLer)
                aoLer();
        };
        s.LerFicha = [this](IniStore &f, const QString &id) {
            f.doc.setText(fichas.value(id));
            return true;
        };
        // Refuses before storing or recording, so a failed save shows in neither fichas nor
        // eventos.
        s.GravaFicha = [this](IniStore &f, const QString &id) {
            if (id == falhaFicha)
                return false;
            fichas[id] = f.doc.text();
            eventos << "ficha:" + id;
            return true;
        };
        s.GravaConf = [this] {
            eventos << "conf";
            return true;
        };
        s.Envia = [this](const QString &tp, const QString &dest, const QString &grp, const QString &id,
                         const QString &c) {
            enviados << QStringList{tp, dest, grp, id, c}.join(' ');
            eventos << "envia:" + id;
        };
        s.LogTurno = [this](const QString &per, const QString &t) { logs << per + " : " + t; };
        s.Nome = [](const QString &tabela, const QString &, qint64 id) { return tabela + QString::number(id); };
        s.GravaOutros = [this](qint64 cmp, const QString &t) {
            outros[cmp] = t;
            eventos << "outros";
            return true;
        };
        return s;
    }

    // The two rows as the window would hold them: atual is the total when the rows were built,
    // sessao the text typed as the amount.
    QList<SessaoXP::TPersonagemSessao> linhas(const QString &xp7, const QString &xp8)
    {
        SessaoXP::TPersonagemSessao a, b;
        a.id = "7";
        a.nome = "Aria";
        a.atual = "3000";
        a.sessao = xp7;
        b.id = "8";
        b.nome = "Bran";
        b.atual = "2000";
        b.sessao = xp8;
        return {a, b};
    }

    // Returned to the test rather than used once, because some tests set the split and session
    // counts or press twice on the same object.
    TPremioSessao premio()
    {
        TPremioSessao p(servicos());
        p.idCampanha = "12";
        p.inicio = "01/02/2026";
        return p;
    }

    // Reads a key from the saved text, so it shows what was stored and not what the award holds in
    // memory.
    QString ficha(const QString &id, const QString &chave)
    {
        IniStore s;
        s.doc.setText(fichas.value(id));
        return s.doc.value("Niveis", chave);
    }
};

// Refusals come back in alerta, while a failed save is reported in erro. A typed 0 is accepted for
// a single character, but a common amount of 0 is refused, as it would award nobody anything.
TEST_F(SessaoXPPremio, AnEmptyAmountOrAZeroForEveryoneIsRefusedAndWritesNothing)
{
    TPremioSessao p = premio();
    auto l = linhas("750", "");
    TResultadoSessao r = p.Premia(l, false, "0", QDate(2026, 3, 4), &grade, pendente);
    EXPECT_EQ(r.alerta, "Defina o XP de Todos os Jogadores antes de Concluir, Mesmo que seja 0!");
    l = linhas("750", "abc");
    EXPECT_FALSE(p.Premia(l, false, "0", QDate(2026, 3, 4), &grade, pendente).alerta.isEmpty());
    r = p.Premia(l, true, "0", QDate(2026, 3, 4), &grade, pendente);
    EXPECT_EQ(r.alerta, "Defina o XP para Todos os Jogadores antes de Concluir!");
    // Three refused presses and not one event: the check runs before the campaign is even read.
    EXPECT_TRUE(eventos.isEmpty()) << eventos.join(",").toStdString();
    EXPECT_TRUE(logs.isEmpty());
}

TEST_F(SessaoXPPremio, TheAwardStoresThenTellsEachPlayerAndClosesTheSession)
{
    pendente = "Orc atacou Aria";
    // Drops Bran's campaign total. His sheet and his row both still say 2000, and that is the
    // figure his new log must open with.
    Uteis::Store(Uteis::Doc::Conf).doc.setText("[XPTotal]\n7=3000\n[XPs]\n7=3000<I>01/02/2026|\n");
    TPremioSessao p = premio();
    p.distrib = 3.6;
    p.secoesDe = "2";
    p.secoesA = "3";
    auto l = linhas("750", "0");
    const TResultadoSessao r = p.Premia(l, false, "0", QDate(2026, 3, 4), &grade, pendente);
    EXPECT_TRUE(r.alerta.isEmpty() && r.erro.isEmpty()) << r.alerta.toStdString() << r.erro.toStdString();
    EXPECT_EQ(r.pagos, 2);
    EXPECT_TRUE(r.encerrada);
    // Each one stored in the sheet and the campaign before its player hears of it.
    EXPECT_EQ(eventos.mid(0, 7).join(','), "lerConf,ficha:7,conf,envia:7,ficha:8,conf,envia:8");
    EXPECT_EQ(enviados, (QStringList{"E PDJ 12 7 |XP|750|", "E PDJ 12 8 |XP|0|"}));
    EXPECT_EQ(ficha("7", "XP"), "3750");
    EXPECT_EQ(ficha("7", "Nível"), "2");  // level 3 less the adjustment of 1
    EXPECT_EQ(ficha("7", "XPs"), "3000<I>01/02/2026|750<S>04/03/2026|");
    EXPECT_EQ(confSessaoTeste("XPTotal", "7"), "3750");
    EXPECT_EQ(confSessaoTeste("XPs", "7"), "3000<I>01/02/2026|750<S>04/03/2026|");
    // A blank log over a total of 2000 starts with it; "0" is an entry of its own.
    EXPECT_EQ(ficha("8", "XPs"), "2000<I>01/02/2026|0<S>04/03/2026|");
    EXPECT_EQ(confSessaoTeste("XPTotal", "8"), "2000");
    // The split is stored as a whole number, so 3.6 comes back as 4.
    EXPECT_EQ(confSessaoTeste("Config", "DistibXP"), "4");
    EXPECT_EQ(confSessaoTeste("Config", "SeccoesA"), "3");
    EXPECT_EQ(confSessaoTeste("Config", "Ultima"), "04/03/2026");
    EXPECT_EQ(outros.value(12), "Início: 01/02/2026 - Última: 04/03/2026");
    // Order matters to a reader of the turn log: the experience, then the text still pending under
    // the name of whoever has the turn, then the closing entry with hit points and daily uses.
    ASSERT_EQ(logs.size(), 3);
    EXPECT_EQ(logs[0], " : ===== XP da Sessão de 04/03/2026 =====\rAria XP: 3750\rBran XP: 2000");
    EXPECT_EQ(logs[1], "Orc : Orc atacou Aria");
    EXPECT_EQ(logs[2], " : ===== Encerrada Sessão de 04/03/2026 =====\rAria PV 5/9\rOrc PV 0/11\rTurno de Orc"
                       "\rAria: Magias diárias de classe3 Gastas 2\r");
    // Emptied once logged, so a later close does not write the same text again.
    EXPECT_EQ(pendente, "");
}

// The common amount is given in full to each character, not divided. It replaces the blank cells,
// which would be refused in the other mode, and is written back to the rows.
TEST_F(SessaoXPPremio, TheEqualAmountGoesToEveryone)
{
    TPremioSessao p = premio();
    auto l = linhas("", "");
    const TResultadoSessao r = p.Premia(l, true, "500", QDate(2026, 3, 4), &grade, pendente);
    EXPECT_EQ(r.pagos, 2);
    EXPECT_EQ(l[0].sessao, "500");
    EXPECT_EQ(ficha("7", "XP"), "3500");
    EXPECT_EQ(ficha("8", "XP"), "2500");
    EXPECT_EQ(enviados, (QStringList{"E PDJ 12 7 |XP|500|", "E PDJ 12 8 |XP|500|"}));
}

// A total another copy raised after the grid was built is the base of the new one.
TEST_F(SessaoXPPremio, ATotalChangedSinceTheGridWasBuiltIsKept)
{
    // Raises Aria's total from 3000 to 3400 while the award reads the campaign. Her row and sheet
    // still say 3000, so 4150 = 3400 + 750 can come only from the fresh value.
    aoLer = [] { Uteis::MemIniOp(Uteis::Doc::Conf, "G", "XPTotal", "7", "3400"); };
    TPremioSessao p = premio();
    auto l = linhas("750", "0");
    p.Premia(l, false, "0", QDate(2026, 3, 4), &grade, pendente);
    EXPECT_EQ(ficha("7", "XP"), "4150");
    EXPECT_EQ(confSessaoTeste("XPTotal", "7"), "4150");
    // The player is sent the gain, which the changed total does not affect.
    EXPECT_EQ(enviados.value(0), "E PDJ 12 7 |XP|750|");
    EXPECT_TRUE(logs.value(0).contains("Aria XP: 4150"));
}

// The second press uses the same object and rows, and must remember that Aria has been paid.
// Paying her again would give 4500 instead of 3750.
TEST_F(SessaoXPPremio, AFailureOnTheSecondAwardsTheFirstAndTheNextPressTheSecondOnly)
{
    falhaFicha = "8";
    TPremioSessao p = premio();
    auto l = linhas("750", "100");
    TResultadoSessao r = p.Premia(l, false, "0", QDate(2026, 3, 4), &grade, pendente);
    EXPECT_EQ(r.pagos, 1);
    EXPECT_FALSE(r.encerrada);
    EXPECT_TRUE(r.erro.contains("Bran")) << r.erro.toStdString();
    // Unlike the combat award, nothing is logged and the session stays open until everyone has
    // been paid.
    EXPECT_TRUE(logs.isEmpty());
    EXPECT_EQ(enviados, QStringList{"E PDJ 12 7 |XP|750|"});
    EXPECT_EQ(ficha("8", "XP"), "2000");

    falhaFicha.clear();
    r = p.Premia(l, false, "0", QDate(2026, 3, 4), &grade, pendente);
    // Counts this press alone, not the two together.
    EXPECT_EQ(r.pagos, 1);
    EXPECT_TRUE(r.encerrada);
    // The list was not cleared between presses, so it shows that each player was told exactly
    // once.
    EXPECT_EQ(enviados, (QStringList{"E PDJ 12 7 |XP|750|", "E PDJ 12 8 |XP|100|"}));
    EXPECT_EQ(ficha("7", "XP"), "3750");
    EXPECT_EQ(ficha("8", "XP"), "2100");
    // The turn log names both, once.
    EXPECT_EQ(logs.value(0), " : ===== XP da Sessão de 04/03/2026 =====\rAria XP: 3750\rBran XP: 2100");
}

// Closing without an award sends no commands and leaves the sheets alone. Its log entry also lacks
// the daily uses that follow an award.
TEST_F(SessaoXPPremio, OnlyClosingWritesDatesHitPointsAndTurnLine)
{
    const QString antes = fichas["7"] + fichas["8"];
    TPremioSessao p = premio();
    const TResultadoSessao r = p.Encerra(QDate(2026, 3, 4), &grade, pendente);
    EXPECT_TRUE(r.encerrada);
    EXPECT_TRUE(enviados.isEmpty());
    EXPECT_EQ(fichas["7"] + fichas["8"], antes);
    EXPECT_EQ(outros.value(12), "Início: 01/02/2026 - Última: 04/03/2026");
    EXPECT_EQ(logs, QStringList{" : ===== Encerrada Sessão de 04/03/2026 =====\rAria PV 5/9\rOrc PV 0/11\rTurno de Orc"});
    // No combatants: the title alone.
    logs.clear();
    // Without rows there are no hit points and no turn to report, so the entry shrinks to its
    // title.
    TGradeIniciativa vazia;
    p.Encerra(QDate(2026, 3, 4), &vazia, pendente);
    EXPECT_EQ(logs, QStringList{" : ===== Encerrada Sessão de 04/03/2026 ====="});
}

// One history case: a log for each character and the table expected from them.
struct HistoricoCaso {
    const char *nome;
    QStringList logs;
    QStringList esperado;  // "tipo;data;q1;q2..." per row, then "TOTAL;t1;t2..."
};

// Flattens the table into one text per row, so a failed comparison prints something readable. An
// empty amount leaves an empty field: "Inicial;01/01/2026;1000;" means the second character has no
// such entry.
QStringList historicoTexto(const HistoricoXP::TTabela &t)
{
    QStringList r;
    for (const auto &l : t.linhas)
        r << (QStringList{l.tipo, l.data} + l.quantias).join(';');
    QStringList tot{"TOTAL"};
    for (int v : t.totais)
        tot << QString::number(v);
    r << tot.join(';');
    return r;
}

// Entries share a row when date and kind agree, without changing any character's own order. In the
// second case Bran's session comes before his combat, so his 50 gets a new row after the shared
// session row instead of joining Aria's combat above it.
TEST(HistoricoXP, TheLogsLineUpByDateAndKind)
{
    const QDate hoje(2026, 3, 1);
    // Two years after the day passed in, to check that a date in the future still ends up in the
    // table.
    const QString longe = hoje.addYears(2).toString("dd/MM/yyyy");
    const HistoricoCaso casos[] = {
        {"three rows",
         {"1000<I>01/01/2026|500<S>10/01/2026|", "500<S>10/01/2026|"},
         {"Inicial;01/01/2026;1000;", "Sessão;10/01/2026;500;500", "TOTAL;1500;500"}},
        {"two kinds on one date, the first character's first",
         {"300<C>05/01/2026|200<S>05/01/2026|", "100<S>05/01/2026|50<C>05/01/2026|"},
         {"Combate;05/01/2026;300;", "Sessão;05/01/2026;200;100", "Combate;05/01/2026;;50", "TOTAL;500;150"}},
        {"a death keeps its letter", {"1000<I>01/01/2026|-1000<M>02/01/2026|", ""},
         {"Inicial;01/01/2026;1000;", "M;02/01/2026;-1000;", "TOTAL;0;0"}},
        {"odd dates finish, each on a row of its own",
         {"100<S>1/2/2026|200<S>03/02/2026|", "50<A>" + longe + "|"},
         {"Sessão;1/2/2026;100;", "Sessão;03/02/2026;200;", "Avulso;" + longe + ";;50", "TOTAL;300;50"}},
    };
    for (const HistoricoCaso &c : casos) {
        const auto t = HistoricoXP::Monta({"7", "8"}, {"Aria", "Bran"}, c.logs, hoje);
        EXPECT_EQ(historicoTexto(t), c.esperado) << c.nome;
    }
    // No characters still yields a totals row, just without figures.
    EXPECT_EQ(historicoTexto(HistoricoXP::Monta({}, {}, {}, hoje)), QStringList{"TOTAL"});
}

// Goes from logs to table and back. The rows are edited first, then saved with totals given
// separately, so the test can tell whether the total comes from the typed text or from the sum.
TEST(HistoricoXP, SavingRebuildsLogsAndKeepsATypedTotal)
{
    auto t = HistoricoXP::Monta({"7", "8"}, {"Aria", "Bran"},
                                {"1000<I>01/01/2026|-1000<M>02/01/2026|500<S>10/01/2026|", "500<S>10/01/2026|"},
                                QDate(2026, 3, 1));
    ASSERT_EQ(t.linhas.size(), 3);
    // This was Bran's sole amount; a blank cell makes no entry, so his log becomes empty.
    t.linhas[2].quantias[1] = "";
    t.linhas[0].quantias[0] = "1200";
    EXPECT_EQ(HistoricoXP::Log(t.linhas, 0), "1200<I>01/01/2026|-1000<M>02/01/2026|500<S>10/01/2026|");
    EXPECT_EQ(HistoricoXP::Log(t.linhas, 1), "");
    // A typed 0 removes the entry too, so the death disappears from the rebuilt log.
    t.linhas[1].quantias[0] = "0";
    EXPECT_EQ(HistoricoXP::Log(t.linhas, 0), "1200<I>01/01/2026|500<S>10/01/2026|");
    QStringList col;
    for (const auto &l : t.linhas)
        col << l.quantias[0];
    // 1200 + 0 + 500.
    EXPECT_EQ(HistoricoXP::Soma(col), 1700);

    // This test has no fixture, so it creates and clears the stores itself, here and at its end.
    Uteis::CreateStores();
    Uteis::Store(Uteis::Doc::Conf).limpa();
    QMap<QString, QString> fichas{{"7", "[Niveis]\nXP=500\nAjuste=0\n"}, {"8", "[Niveis]\nXP=500\n"}};
    TServicosSessao s;
    // Counts sheet saves; it has to stay 0 through all the refused attempts.
    int gravadas = 0;
    s.LerFicha = [&](IniStore &f, const QString &id) {
        f.doc.setText(fichas.value(id));
        return true;
    };
    s.GravaFicha = [&](IniStore &f, const QString &id) {
        fichas[id] = f.doc.text();
        ++gravadas;
        return true;
    };
    s.GravaConf = [] { return true; };
    // A TOTAL that is no number stops before anything is written.
    EXPECT_TRUE(HistoricoXP::Salva(t, {"1700", "x"}, s).contains("Bran"));
    EXPECT_EQ(gravadas, 0);
    // So does an amount cell that is no whole number, named by its row and character.
    for (const char *ruim : {"abc", "1.5", "12x", "99999999999"}) {
        // A copy, so that the bad text does not reach the valid save further down.
        auto errada = t;
        errada.linhas[2].quantias[1] = ruim;
        // The last value is all digits but exceeds the range of a 32-bit integer, so it is refused
        // like the others. The message counts rows from 1: index 2 is named as "linha 3".
        const QString erro = HistoricoXP::Salva(errada, {"1700", "9000"}, s);
        EXPECT_EQ(erro, QString("O valor \"%1\" de Bran na linha 3 (Sessão 10/01/2026) não é um número inteiro; "
                                "nada foi gravado.")
                            .arg(ruim))
            << ruim;
    }
    EXPECT_EQ(gravadas, 0);
    // The campaign's memory must be untouched as well, not just the sheets.
    EXPECT_EQ(confSessaoTeste("XPTotal", "8"), "");
    // Bran's rows now add up to 0, yet 9000 is stored: the typed total wins over the sum, in his
    // sheet and in the campaign, while his log stays empty.
    EXPECT_EQ(HistoricoXP::Salva(t, {"1700", "9000"}, s), "");
    IniStore f;
    f.doc.setText(fichas["8"]);
    EXPECT_EQ(f.doc.value("Niveis", "XP"), "9000");
    // The level is worked out again from the typed total; this sheet has no adjustment to
    // subtract.
    EXPECT_EQ(f.doc.value("Niveis", "Nível"), "4");
    EXPECT_EQ(f.doc.value("Niveis", "XPs"), "");
    EXPECT_EQ(confSessaoTeste("XPTotal", "8"), "9000");
    EXPECT_EQ(confSessaoTeste("XPs", "7"), "1200<I>01/01/2026|500<S>10/01/2026|");
    Uteis::Store(Uteis::Doc::Conf).limpa();
}

}
