// The save of the advancement page over an in-memory sheet, with recording services.
#include "EstadoPersonagem.h"
#include "RegistrosFicha.h"
#include "SalvamentoNiveis.h"
#include "Stores.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Stands in for the server, the disk and the campaign log: the fixture's lambdas write here what
// the save asked for. Googletest builds a new fixture for each test, so the counters start at
// zero.
struct Registro {
    QStringList logs;                 // campaign log texts
    QList<QStringList> servidor;      // table, id, column, value
    QList<QStringList> acoes;         // tipo, id, texto
    int gravacoes = 0;
    int montagens = 0;
    int detalhes = 0;
    // Changes just the answer of GravaFicha; the attempt is still counted in gravacoes.
    bool falhaGravacao = false;
};

// A table's row 0 is its header, so data starts at index 1 and the row number matches the number
// in the sheet's keys, as in Nv1 or PRC1.
Tabela Cabecalho(const QStringList &h) { return {h}; }

// A level-3 player character: Guerreiro 2 / Mago 1, two skills, three feat slots.
TPaginaSalvar PaginaGuerreiroMago()
{
    TPaginaSalvar p;
    p.xp = "3000";
    p.nv = "3";
    p.nep = "3";
    p.ajuste = "0";
    p.iniciais = {"15", "14", "13", "12", "10", "8"};
    p.permanentes = {"0", "0", "0", "0", "0", "0"};
    p.permNivel = {"", "", "", "", "", ""};
    p.niveis = Cabecalho({"", "DV", "NV", "Classe", "PV"});
    // The columns are class id, hit die, level within the class, class name and hit points. The
    // hit die becomes the key's number and leaves the record: the Mago row is stored as
    // Nv3=5|1|Mago|3.
    p.niveis << QStringList{"1", "1", "1", "Guerreiro", "10"} << QStringList{"1", "2", "2", "Guerreiro", "7"}
             << QStringList{"5", "3", "1", "Mago", "3"};
    // The empty row holds the header's place; without it the first skill would be taken for the
    // header and skipped.
    p.pericias = {QStringList()};
    // After id, name, detail and total ranks comes a pair for each level: the class-skill flag and
    // the ranks bought. Escalar has 2 + 1 + 1, which is its total of 4.
    p.pericias << QStringList{"12", "Escalar", "", "4", "S", "2", "S", "1", "S", "1"}
               << QStringList{"20", "Identificar Magia", "", "1", "N", "", "N", "", "S", "1"};
    p.talentos = Cabecalho({"ID_TAL", "Origem", "Talentos ou Habilidades", "Tipo", "Edita", "ID_TB", "DV", "", "", ""});
    // The third slot has neither id nor type, so a save of this page carries a warning about
    // "Escolher - Talento" unless the feats are being reset.
    p.talentos << QStringList{"53", "Guerreiro", "Foco em Arma", "Espada Longa", "S", "", "1", "", "", ""}
               << QStringList{"12", "Personagem", "Esquiva", "", "S", "", "1", "", "", ""}
               << QStringList{"", "Personagem", "Escolher - Talento", "", "S", "", "3", "", "", ""};
    return p;
}

// The context of a player, not the master, so saves made with it do write to the change log. Tests
// copy it and change the one field they are about.
TContextoSalvar ContextoJogador()
{
    TContextoSalvar c;
    c.idCmp = "4";
    c.idPer = "17";
    c.usuario = "ana";
    c.personagem = "Brienne";
    // Deliberately behind the page, which is at level 3 with a Mago level. The word before the
    // colon also matters: it tells the save whether the character is alive.
    c.resumo = "NEP: 2 - Humano - Guerreiro 2";
    c.nomeRaca = "Humano";
    // Row 0 is the header again; the status line is built from the id in column 0, the level in
    // column 1 and the name in column 5.
    c.classes = {{"ID", "NV", "NV CONJ.", "", "", "Classe", "", "", ""},
                 {"1", "2", "", "", "", "Guerreiro", "S", "d10", ""},
                 {"5", "1", "1", "1", "", "Mago", "S", "d4", "Int"}};
    return c;
}

// Writes the named sections as plain text, in the order asked for and with the keys in the order
// the document lists them. A section without keys still gets its heading. Changes in sections not
// named stay out of the text.
QString Secoes(const IniStore &f, const QStringList &secoes)
{
    QString t;
    for (const QString &s : secoes) {
        t += QLatin1Char('[') + s + QStringLiteral("]\n");
        for (const QString &k : f.doc.keys(s))
            t += k + QLatin1Char('=') + f.doc.value(s, k) + QLatin1Char('\n');
    }
    return t;
}

}

// Joins an in-memory sheet, a recorder and the services the save calls. The lambdas capture this,
// so s must not outlive the fixture. A test can replace a single service or set r.falhaGravacao to
// steer the outcome, then looks at ficha and r.
class SalvarNiveis : public ::testing::Test {
protected:
    IniStore ficha;
    Registro r;
    TServicosSalvar s;

    void SetUp() override
    {
        // The character state is shared by the whole process. It is cleared before and after each
        // test, or log lines queued by one test would turn up in the next one's change log.
        Uteis::LimpaEstadoPersonagem();
        s.ficha = &ficha;
        s.ServerSave = [this](const QString &t, const QString &id, const QString &c, const QString &v) {
            r.servidor << QStringList{t, id, c, v};
        };
        s.SetaAcao = [this](const QString &t, const QString &id, const QString &x) { r.acoes << QStringList{t, id, x}; };
        s.LimpaDetalhe = [this] { ++r.detalhes; };
        // Counts before answering, so a test can tell a write that failed from one that was not
        // tried.
        s.GravaFicha = [this] {
            ++r.gravacoes;
            return !r.falhaGravacao;
        };
        // Just the text is kept; the first three arguments are not checked by these tests.
        s.LogCampaign = [this](const QString &, const QString &, const QString &, const QString &t) { r.logs << t; };
        s.Montar = [this] { ++r.montagens; };
    }
    void TearDown() override { Uteis::LimpaEstadoPersonagem(); }

    // Replaces the sheet's whole content, including what an earlier save in the same test wrote,
    // and leaves no pending changes. Tests use it to return to a known state halfway through.
    void Carrega(const char *texto) { ficha.carrega("personagem", "FICHA", 17, QString::fromUtf8(texto)); }
    QString Le(const QString &sec, const QString &chave) { return ficha.doc.value(sec, chave); }

    // Compares the three sections the page owns with a stored file. The ASSERT leaves just this
    // helper, not the calling test. The file is read without text translation, so its line ends
    // must be plain "\n".
    void Golden(const QString &nome)
    {
        const QString atual = Secoes(ficha, {"Niveis", QString::fromUtf8("Perícias"), "Talentos"});
        QFile g(QStringLiteral(TAVRO_SOURCE_DIR "/tests/character/advancement/golden/") + nome);
        ASSERT_TRUE(g.open(QIODevice::ReadOnly)) << nome.toStdString();
        const QString esperado = QString::fromUtf8(g.readAll());
        // On a difference the actual text goes to the build directory, where it can be compared
        // with the stored file. If that write fails, the EXPECT below still reports the mismatch.
        if (atual != esperado) {
            QFile out(QStringLiteral(TAVRO_BINARY_DIR "/") + nome);
            if (out.open(QIODevice::WriteOnly))
                out.write(atual.toUtf8());
        }
        EXPECT_EQ(atual.toStdString(), esperado.toStdString()) << "actual written to " TAVRO_BINARY_DIR "/" << nome.toStdString();
    }
};

TEST_F(SalvarNiveis, StatusLineNamesEveryClassAndIsCutAt99)
{
    const TContextoSalvar c = ContextoJogador();
    Tabela classes = c.classes;
    classes << QStringList{"0", "1", "", "", "", "Sem Classe", "", "", ""}; // id 0: left out
    // The {"h"} row is the header and is left out. Each later class adds its name and level, in
    // table order.
    EXPECT_EQ(Salvamento::LinhaStatus(false, "5", "Humano", {{"h"}, {"3", "3", "", "", "", "Ladino"}, {"9", "2", "", "", "", "Bardo"}}),
              "NEP: 5 - Humano - Ladino 3 - Bardo 2");
    EXPECT_EQ(Salvamento::LinhaStatus(true, "3", "Elfo", classes), "Morto: 3 - Elfo - Guerreiro 2 - Mago 1");

    TPaginaSalvar p = PaginaGuerreiroMago();
    TContextoSalvar longo = ContextoJogador();
    // "NEP: 3 - " takes 9 characters, so 90 letters of the race fill the 99 and the classes are
    // cut off altogether. The save itself still succeeds.
    longo.nomeRaca = QString(120, QLatin1Char('r'));
    ASSERT_EQ(Salvamento::Salvar(p, longo, s).estado, TResultadoSalvar::Salvo);
    ASSERT_EQ(r.servidor.size(), 1);
    EXPECT_EQ(r.servidor[0].mid(0, 3), (QStringList{"personagem", "17", "RESUMO"}));
    EXPECT_EQ(r.servidor[0][3], ("NEP: 3 - " + longo.nomeRaca).left(99));
    // The stored summary starts with "NEP", so no action is switched on for a living character.
    EXPECT_TRUE(r.acoes.isEmpty());
}

TEST_F(SalvarNiveis, DeadCharacterKeepsMortoAndSwitchesItsActionOn)
{
    TContextoSalvar c = ContextoJogador();
    // Being dead is read from this stored text; the context built here sets no other mark for it.
    // The new line must keep the word, or the next save would treat the character as alive.
    c.resumo = "Morto: 2 - Humano - Guerreiro 2";
    ASSERT_EQ(Salvamento::Salvar(PaginaGuerreiroMago(), c, s).estado, TResultadoSalvar::Salvo);
    // value() with a default instead of an index: if nothing was sent, the test fails on an empty
    // string rather than reading past the end.
    EXPECT_EQ(r.servidor.value(0).value(3), "Morto: 3 - Humano - Guerreiro 2 - Mago 1");
    EXPECT_EQ(r.acoes, (QList<QStringList>{{"A", "185", ""}}));
}

TEST_F(SalvarNiveis, SimulatedLevelsRefuseTheSaveAndWriteNothing)
{
    Carrega("[Niveis]\nXP=3000\nSimulado=5\nTemSimulado=True\n");
    // The full text is kept, so a change to any key shows up, not just to the ones the test names.
    const QString antes = ficha.doc.text();
    const struct {
        int simulado;
        // The message depends on the side: against the page's level 3, a simulated 5 is above and
        // gives Temporarios, a simulated 1 is below and gives Negativos.
        const char *erro;
    } casos[] = {{5, Salvamento::Temporarios}, {1, Salvamento::Negativos}};
    for (const auto &k : casos) {
        TContextoSalvar c = ContextoJogador();
        c.simulacaoAtiva = true;
        c.nivelSimulado = k.simulado;
        const TResultadoSalvar res = Salvamento::Salvar(PaginaGuerreiroMago(), c, s);
        EXPECT_EQ(res.estado, TResultadoSalvar::Simulacao);
        EXPECT_EQ(res.erro, QString::fromUtf8(k.erro));
    }
    EXPECT_EQ(ficha.doc.text(), antes);
    EXPECT_TRUE(ficha.alteracoes().isEmpty());
    EXPECT_EQ(r.gravacoes, 0);
    EXPECT_TRUE(r.servidor.isEmpty());
    EXPECT_TRUE(r.logs.isEmpty());
    // A simulation at the character's own level does not stand in the way.
    TContextoSalvar c = ContextoJogador();
    c.simulacaoAtiva = true;
    c.nivelSimulado = 3;
    EXPECT_EQ(Salvamento::Salvar(PaginaGuerreiroMago(), c, s).estado, TResultadoSalvar::Salvo);
}

TEST_F(SalvarNiveis, MissingFeatTypesAreReportedAndTheSaveCompletes)
{
    TPaginaSalvar p = PaginaGuerreiroMago();
    // A slot is reported when its type is still empty, so "Mago" in the type column keeps the last
    // row out. The names are joined in table order, starting with the open slot the base page
    // already has.
    p.talentos << QStringList{"", "Classe", "+1 Ponto no Atributo", "", "S", "", "4", "", "", ""}
               << QStringList{"", "Classe", "Arma Favorita", "", "S", "", "4", "<LST>Armas", "", ""}
               << QStringList{"", "Classe", "Escolher - Domínio", "", "S", "", "4", "", "", ""} // domains wait
               << QStringList{"", "Classe", "+1 Nv. de Conjurador", "Mago", "S", "", "4", "", "", ""}; // typed
    const QString esperado =
        QString::fromUtf8("Falta definir o tipo no talento ou ganho por nível Escolher - Talento, +1 Ponto no Atributo, Arma Favorita!");
    TResultadoSalvar res = Salvamento::Salvar(p, ContextoJogador(), s);
    EXPECT_EQ(res.estado, TResultadoSalvar::Salvo);
    EXPECT_EQ(res.aviso, esperado);
    // The warning does not stop the save: the sheet is still written once.
    EXPECT_EQ(r.gravacoes, 1);

    // A feat reset: no message, and [Talentos] is left as stored.
    Carrega("[Talentos]\nTal01=<ID>9</ID>\n");
    p.resetTalentos = true;
    TContextoSalvar c = ContextoJogador();
    // A reassembly asked for earlier comes back in the result as remontar, and it is the caller
    // that has to act on it.
    c.remontagemPendente = true;
    res = Salvamento::Salvar(p, c, s);
    EXPECT_TRUE(res.aviso.isEmpty());
    EXPECT_TRUE(res.remontar);
    // The page holds seven feat rows, yet the one stored key is neither replaced nor joined by
    // others. Writing them would undo the reset.
    EXPECT_EQ(ficha.doc.keys("Talentos"), QStringList{"Tal01"});
    EXPECT_EQ(Le("Talentos", "Tal01"), "<ID>9</ID>");
}

TEST_F(SalvarNiveis, ChangeLogOnlyForPlayersAndOnlyOnChange)
{
    // Equal to the page in all but XP. Records are compared as text, so the stored form must match
    // exactly: skills end in a "|" and levels do not. The key Atributos_Permantes has to be spelt
    // this way, as it is the name the save uses.
    const char *armazenada = "[Niveis]\nXP=1000\nAtributos_Iniciais=15|14|13|12|10|8\nAtributos_Permantes=0|0|0|0|0|0\n"
                             "Nv1=1|1|Guerreiro|10\nNv2=1|2|Guerreiro|7\nNv3=5|1|Mago|3\n"
                             "[Perícias]\nPRC1=12|Escalar||4|S|2|S|1|S|1|\nPRC2=20|Identificar Magia||1|N||N||S|1|\n";
    // Only the experience changed: one entry.
    Carrega(armazenada);
    ASSERT_EQ(Salvamento::Salvar(PaginaGuerreiroMago(), ContextoJogador(), s).estado, TResultadoSalvar::Salvo);
    EXPECT_EQ(r.logs, QStringList{"Alterado XP de 1000 para 3000\r"});

    // Saved again unchanged: nothing to log.
    r.logs.clear();
    // The first save also updated the sheet in memory, so 3000 is now compared with 3000.
    ASSERT_EQ(Salvamento::Salvar(PaginaGuerreiroMago(), ContextoJogador(), s).estado, TResultadoSalvar::Salvo);
    EXPECT_TRUE(r.logs.isEmpty());

    // Several changes, and the lines queued by other steps, in one text.
    Carrega(armazenada);
    TPaginaSalvar p = PaginaGuerreiroMago();
    p.xp = "1000";
    p.iniciais[0] = "16";
    // Row 3 is the Mago level; the record in the log goes from 5|1|Mago|3 to 5|1|Mago|4.
    p.niveis[3][ColNivel::PV] = "4";
    // Column 9 holds the ranks of the third level, as the pairs start at column 4. The total in
    // column 3 stays 4 and is written as given; the save does not add it up again.
    p.pericias[1][9] = "2";
    p.compraPontos = true;
    // Spending over the allowance adds a line to the log as 34/32 but does not refuse the save.
    p.pontosGastos = 34;
    p.pontosPermitidos = 32;
    TContextoSalvar c = ContextoJogador();
    c.logConfirmado = "Sorteio do DV 3: 4";
    EstadoPersonagem().logConfirmado = c.logConfirmado;
    // The same line is in the confirmed and in the pending queue, yet the log must show it once.
    // It is queued without "\r"; the save adds the end of line.
    EstadoPersonagem().logPendente = "Sorteio do DV 3: 4";
    const TResultadoSalvar res = Salvamento::Salvar(p, c, s);
    // One call with one text, in a fixed order: attributes, point buy, queued lines, levels, then
    // skills. XP has no line because the page was set back to the stored 1000.
    EXPECT_EQ(r.logs, QStringList{QString::fromUtf8(
                          "Alterados Atributos iniciais de 15|14|13|12|10|8 para 16|14|13|12|10|8\r"
                          "A Soma dos Atributos na Compra por Pontos Padrão está maior que o determinado 34/32\r"
                          "Sorteio do DV 3: 4\r"
                          "Alterados Nível 3 de 5|1|Mago|3 para 5|1|Mago|4\r"
                          "Alterada Perícia 12|Escalar||4|S|2|S|1|S|2|\r")});
    EXPECT_EQ(res.log, r.logs.value(0));
    // Both queues are emptied once the log has gone out, or the next save would report the same
    // roll again.
    EXPECT_TRUE(EstadoPersonagem().logConfirmado.isEmpty());
    EXPECT_TRUE(EstadoPersonagem().logPendente.isEmpty());

    // The master's save writes the same keys and logs nothing.
    Carrega(armazenada);
    r.logs.clear();
    // The context still carries logConfirmado from above, so this also shows that queued lines are
    // not logged for the master.
    c.mestre = true;
    ASSERT_EQ(Salvamento::Salvar(p, c, s).estado, TResultadoSalvar::Salvo);
    EXPECT_TRUE(r.logs.isEmpty());
    EXPECT_EQ(Le("Niveis", "Nv3"), "5|1|Mago|4");
    EXPECT_EQ(Le("Niveis", "Atributos_Iniciais"), "16|14|13|12|10|8");
}

TEST_F(SalvarNiveis, RankReportAgainstTheLevelsMaximum)
{
    // Level 4: a class skill holds at most 7 ranks, a cross-class one 3.
    const auto linha = [](const char *nome, bool classe, int graduacoes) {
        QStringList l{"30", QString::fromUtf8(nome), "", QString::number(graduacoes)};
        // All ranks sit in level 1 and the later levels are blank, so the total in column 3 agrees
        // with the pairs.
        for (int k = 1; k <= 4; ++k)
            l << (classe ? "S" : "N") << (k == 1 ? QString::number(graduacoes) : QString());
        return l;
    };
    const Tabela pericias{QStringList(), linha("Saltar", false, 4), linha("Ouvir", false, 3), linha("Escalar", true, 7),
                          linha("Nadar", true, 8)};
    // Being at the limit is allowed: Ouvir with 3 and Escalar with 7 are not reported. When the
    // rule below says that nothing is a class skill, the limit is 3 for all four, so Saltar,
    // Escalar and Nadar exceed it and Ouvir does not: three lines.
    EXPECT_EQ(Salvamento::RelatorioGraduacoes(pericias, 4, {}),
              QString::fromUtf8("Saltar Com 4 Graduações máximo 3\rNadar Com 8 Graduações máximo 7\r"));
    // The class-skill rule can be supplied: here nothing counts as a class skill.
    EXPECT_EQ(Salvamento::RelatorioGraduacoes(pericias, 4, [](const QStringList &, int) { return false; }).count("\r"), 3);
    // Through the save: a player's report goes into the change log.
    TPaginaSalvar p = PaginaGuerreiroMago();
    p.nv = "4";
    p.nep = "4";
    p.pericias = pericias;
    // Stored with the page's own XP and attributes, and with the skills below in the form the save
    // writes, so no change is logged and the rank report stands alone. The level records are
    // absent, and writing them for the first time logs nothing.
    Carrega("[Niveis]\nXP=3000\nAtributos_Iniciais=15|14|13|12|10|8\n[Perícias]\n");
    for (int n = 1; n < pericias.size(); ++n)
        ficha.doc.setValue(QString::fromUtf8("Perícias"), RegistroPericia::Chave(n), RegistroPericia::Texto(pericias[n], 4));
    ASSERT_EQ(Salvamento::Salvar(p, ContextoJogador(), s).estado, TResultadoSalvar::Salvo);
    EXPECT_EQ(r.logs, QStringList{QString::fromUtf8("Saltar Com 4 Graduações máximo 3\rNadar Com 8 Graduações máximo 7\r")});
}

TEST_F(SalvarNiveis, AFailedSheetWriteSendsNoLogAndDoesNotReassemble)
{
    Carrega("[Niveis]\nXP=1000\n");
    r.falhaGravacao = true;
    TContextoSalvar c = ContextoJogador();
    // Set so that the test can show a failed save holds it back: remontar stays false, since
    // reassembling would work from a sheet that was not stored.
    c.remontagemPendente = true;
    EstadoPersonagem().logPendente = "Sorteio do DV 3: 4";
    const TResultadoSalvar res = Salvamento::Salvar(PaginaGuerreiroMago(), c, s);
    EXPECT_EQ(res.estado, TResultadoSalvar::Falhou);
    EXPECT_EQ(res.erro, QString::fromUtf8(Salvamento::Falha));
    EXPECT_FALSE(res.remontar);
    EXPECT_TRUE(r.logs.isEmpty());
    EXPECT_EQ(r.gravacoes, 1);
    // Kept for the retry: the notes, and the sheet as it was, so the retry logs the change.
    EXPECT_EQ(EstadoPersonagem().logPendente, "Sorteio do DV 3: 4");
    // The new values were taken back after the failed write. Had XP stayed at 3000 in memory, the
    // retry would compare equal values and the change would go unlogged.
    EXPECT_EQ(Le("Niveis", "XP"), "1000");
    EXPECT_TRUE(ficha.alteracoes().isEmpty());
    r.falhaGravacao = false;
    ASSERT_EQ(Salvamento::Salvar(PaginaGuerreiroMago(), c, s).estado, TResultadoSalvar::Salvo);
    // Checks just the start, as other lines may follow the XP entry in the same text.
    EXPECT_TRUE(r.logs.value(0).startsWith("Alterado XP de 1000 para 3000\r"));
    r.logs.clear();

    // A refusal of the status line fails the save the same way, before the sheet.
    r.gravacoes = 0;
    // Replaces the recording service for the rest of this test. The exception must not reach the
    // caller: the save turns it into the state Falhou.
    s.ServerSave = [](const QString &, const QString &, const QString &, const QString &) {
        throw std::runtime_error("refused");
    };
    EXPECT_EQ(Salvamento::Salvar(PaginaGuerreiroMago(), c, s).estado, TResultadoSalvar::Falhou);
    EXPECT_EQ(r.gravacoes, 0);
}

TEST_F(SalvarNiveis, LevelWorkedOutFromStoredExperienceWhenThePageLostIt)
{
    Carrega("[Niveis]\nXP=6000\nMaximo=6\nSimulado=2\n");
    TPaginaSalvar p = PaginaGuerreiroMago();
    // Without a level the page's own 3000 XP is ignored as well and the stored 6000 is used. That
    // gives an effective level of 4; taking off the adjustment of 1 leaves 3.
    p.nv.clear();
    p.ajuste = "1";
    const TResultadoSalvar res = Salvamento::Salvar(p, ContextoJogador(), s);
    EXPECT_EQ(res.xp, "6000");
    EXPECT_EQ(res.nv, "3");
    EXPECT_EQ(res.nep, "4");
    EXPECT_EQ(Le("Niveis", QString::fromUtf8("Nível")), "3");
    EXPECT_EQ(Le("Niveis", "Maximo"), "6");   // the higher stored maximum stays
    EXPECT_EQ(Le("Niveis", "Simulado"), "3"); // the real level never drops
    EXPECT_EQ(Le("Niveis", "Ajustado"), "1"); // the adjustment changed from 0
    // The mark is written in another section, [Imprimir], so the golden files would not show it.
    EXPECT_EQ(Le("Imprimir", "NotMontDet"), "False");
    EXPECT_EQ(r.detalhes, 1);
}

TEST_F(SalvarNiveis, SkillRecordsKeepEveryLevelTheTablesWereBuiltFor)
{
    // Two racial hit dice above the level experience gives: the table has three levels.
    TPaginaSalvar p = PaginaGuerreiroMago();
    p.nv = "1";
    // The row count of the tables wins over the level: with nv at 1, three pairs are still
    // written. Cutting the record to the level would lose the ranks of the other two.
    p.linhasNivel = 3;
    ASSERT_EQ(Salvamento::Salvar(p, ContextoJogador(), s).estado, TResultadoSalvar::Salvo);
    EXPECT_EQ(Le(QString::fromUtf8("Perícias"), "PRC1"), "12|Escalar||4|S|2|S|1|S|1|");
    // Zero means no count was given, so the level decides and one pair remains. The total of 4 is
    // kept although the pair holds 2.
    p.linhasNivel = 0;
    ASSERT_EQ(Salvamento::Salvar(p, ContextoJogador(), s).estado, TResultadoSalvar::Salvo);
    EXPECT_EQ(Le(QString::fromUtf8("Perícias"), "PRC1"), "12|Escalar||4|S|2|");
}

TEST_F(SalvarNiveis, PermanentChangesAreLoggedForAPlayerOnlyOnChange)
{
    TContextoSalvar c = ContextoJogador();
    // Six zeros, one for each attribute. QStringList(6), used below, is six empty strings and is
    // stored as "|||||", with five separators.
    const QStringList seis(6, QStringLiteral("0"));
    QStringList con = seis;
    con[2] = "2";
    // First write: nothing logged.
    Salvamento::AtrPerm(seis, QStringList(6), c, s, false);
    EXPECT_TRUE(r.logs.isEmpty());
    EXPECT_EQ(Le("Niveis", "Atributos_Permantes"), "0|0|0|0|0|0");
    EXPECT_EQ(Le("Niveis", "Atributos_Perm_Niv"), "|||||");
    // Unchanged: nothing; changed: one line.
    Salvamento::AtrPerm(seis, QStringList(6), c, s, false);
    Salvamento::AtrPerm(con, {"", "", "5", "", "", ""}, c, s, false);
    // The one line comes from the third call; the first write and the repeat added none. Unlike
    // the lines of Salvar, this one has no "\r" at its end.
    EXPECT_EQ(r.logs, QStringList{"Alterados Atributos Permanentes de 0|0|0|0|0|0 para 0|0|2|0|0|0"});
    EXPECT_EQ(Le("Niveis", "Atributos_Perm_Niv"), "||5|||");
    // The master changes without a line.
    c.mestre = true;
    Salvamento::AtrPerm(seis, QStringList(6), c, s, false);
    // Still the single line from before, although the master's values differ from the stored ones.
    EXPECT_EQ(r.logs.size(), 1);
    EXPECT_EQ(Le("Niveis", "Atributos_Permantes"), "0|0|0|0|0|0");
    // Six empty edits.
    Salvamento::AtrPerm(QStringList(6), QStringList(6), c, s, false);
    EXPECT_EQ(Le("Niveis", "Atributos_Permantes"), "|||||");
    // Without salva the changes stay in the sheet in memory: nothing is stored or assembled until
    // a later step does it.
    EXPECT_EQ(r.gravacoes + r.montagens, 0);
    // With salva the sheet is stored and the character assembled again.
    Salvamento::AtrPerm(con, QStringList(6), c, s, true);
    EXPECT_EQ(r.gravacoes, 1);
    EXPECT_EQ(r.montagens, 1);
}

TEST_F(SalvarNiveis, GoldenSectionsOfALevel3PlayerAndAStaleFeatSlotIsGone)
{
    // Four feats are stored but the page has three slots. Overwriting Tal01 to Tal03 alone would
    // leave Tal04 behind, and the old feat would return on the next load.
    Carrega("[Niveis]\nXP=1000\nNv1=1|1|Guerreiro|10\nPenalidade=0\n"
            "[Talentos]\nTal01=<ID>53</ID>\nTal02=<ID>12</ID>\nTal03=<ID></ID>\nTal04=<ID>99</ID><TAL>Velho</TAL>\n");
    ASSERT_EQ(Salvamento::Salvar(PaginaGuerreiroMago(), ContextoJogador(), s).estado, TResultadoSalvar::Salvo);
    EXPECT_FALSE(ficha.doc.hasKey("Talentos", "Tal04"));
    Golden("guerreiro-mago.ini");
}

TEST_F(SalvarNiveis, GoldenSectionsOfAFirstLevelCharacterWithoutClassYet)
{
    TPaginaSalvar p;
    p.xp = "0";
    p.nv = "1";
    p.nep = "2";
    p.ajuste = "1";
    // Six blanks, not an empty list, so the record keeps its six places.
    p.iniciais = {"", "", "", "", "", ""};
    p.niveis = Cabecalho({"", "DV", "NV", "Classe", "PV"});
    p.niveis << QStringList{"", "1", "", "", ""}; // no class yet: no level record
    // The first skill has no level pairs at all and the second has one, with its detail "Ferreiro"
    // in column 2. Rows shorter than the level count must be accepted.
    p.pericias = {QStringList(), {"3", "Arte da Fuga", "", "0"}, {"43", QString::fromUtf8("Ofícios"), "Ferreiro", "0", "S", "2"}};
    p.talentos = Cabecalho({"ID_TAL", "Origem", "Talentos ou Habilidades", "Tipo", "Edita", "ID_TB", "DV", "", "", ""});
    p.talentos << QStringList{"", "Personagem", "Escolher - Talento", "", "S", "", "1", "", "", ""};
    TContextoSalvar c = ContextoJogador();
    c.mestre = true;
    c.nomeRaca = "Meio-Orc";
    // Keeps the header row alone: a character with no class yet. The status line then ends after
    // the race, with no dangling separator.
    c.classes = {c.classes[0]};
    // Equal to the page's adjustment of 1, so this save sees no change of adjustment.
    c.ajusteAtual = 1;
    Carrega("[Niveis]\nSimulado=1\n");
    ASSERT_EQ(Salvamento::Salvar(p, c, s).estado, TResultadoSalvar::Salvo);
    EXPECT_EQ(r.servidor.value(0).value(3), "NEP: 2 - Meio-Orc");
    Golden("primeiro-nivel.ini");
}
