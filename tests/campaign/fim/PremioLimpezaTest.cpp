// The award and the clearing with the server, the sheets and the board faked: what is
// stored, in which order, what the players are told, and what a failure leaves behind.
#include "LimpezaFim.h"
#include "PremioXP.h"

#include "Campanha.h"
#include "Combate.h"
#include "IniStore.h"
#include "LinhaINI.h"
#include "PrintQt.h"
#include "Sessao.h"
#include "Stores.h"

#include <QMap>
#include <gtest/gtest.h>

using namespace FimCombate;
namespace C = ColunaGrade;

namespace {

// Reads one campaign key straight from memory; the tests rely on a missing key coming back as an
// empty string, as for the unpaid ally's XPTotal.
QString conf(const QString &s, const QString &k)
{
    return Uteis::MemIniOp(Uteis::Doc::Conf, "L", s, k);
}

// Adds one combatant row. PV is fixed at 5/9 so the log texts can be predicted, and CNT stays
// blank, which stands for a row not yet paid. marca fills the Ind column, where "»" marks the row
// whose turn it is.
void linha(TGradeIniciativa &g, const QString &nome, const QString &tp, const QString &id, const QString &lado,
           const QString &marca = {})
{
    // The list gets its full width of empty cells first, because the indexed writes below would be
    // out of range on an empty list.
    QStringList c(C::Total);
    c[C::Ind] = marca;
    c[C::Nome] = nome;
    c[C::TP] = tp;
    c[C::ID] = id;
    c[C::Aliados] = lado;
    c[C::PV] = "5/9";
    g.Acrescenta(c);
}

// Fixture for the award. The fakes write to the maps and lists here, so a test can compare what
// was stored, what was sent and in which order. The grid outlives each press, which lets marks
// carry over to the next one.
class FimTest : public ::testing::Test {
protected:
    TGradeIniciativa grade;
    QMap<QString, QString> fichas; // stored sheets by id
    QStringList eventos, enviados, logs;
    QString falhaFicha;            // the id whose sheet save fails
    // Makes the campaign save report failure; falhaFicha does the same for a single sheet.
    bool falhaConf = false;

    void SetUp() override
    {
        // Session, campaign, stores and neighbour callbacks are process-wide, so each test starts
        // by replacing them; otherwise totals or marks from the test before would be read here.
        Sessao() = TSessao{};
        Campanha() = TCampanha{};
        Uteis::CreateStores();
        for (auto d : {Uteis::Doc::Ini, Uteis::Doc::Conf})
            Uteis::Store(d).limpa();
        EstadoCombate() = TEstadoCombate{};
        VizinhosFim() = TVizinhosFim{};
        // Sheet 7 has 2000 and an adjustment of 1, which shows up in the level. In the Dia section
        // Conj_3, TAL_40 and Furia1 each yield a piece of the final log line, while "sem" yields
        // none.
        fichas["7"] = "[Niveis]\nXP=2000\nAjuste=1\n[Dia]\nConj_3=2\nTAL_40=1\nFuria1=3\nsem=1\n";
        fichas["8"] = "[Niveis]\nXP=0\n";
    }
    void TearDown() override
    {
        for (auto d : {Uteis::Doc::Ini, Uteis::Doc::Conf})
            Uteis::Store(d).limpa();
        // Callbacks set by the clearing tests capture the fixture, so they must be dropped before
        // it is destroyed.
        VizinhosFim() = TVizinhosFim{};
    }

    // Builds the fakes anew for each award. They capture this, so the result must not outlive the
    // fixture.
    TServicosPremio servicos()
    {
        TServicosPremio s;
        s.LerConf = [this] { eventos << "lerConf"; };
        // An unknown id loads an empty sheet and still reports success.
        s.LerFicha = [this](IniStore &f, const QString &id) {
            f.doc.setText(fichas.value(id));
            return true;
        };
        // The failure returns before the map and the event list are touched, so a failed sheet
        // save leaves no trace in either.
        s.GravaFicha = [this](IniStore &f, const QString &id) {
            if (id == falhaFicha)
                return false;
            fichas[id] = f.doc.text();
            eventos << "ficha:" + id;
            return true;
        };
        // Unlike the sheet save, a failing campaign save still records its event, since it was
        // attempted.
        s.GravaConf = [this] {
            eventos << "conf";
            return !falhaConf;
        };
        s.GravaINI = [this] {
            eventos << "ini";
            return true;
        };
        s.Envia = [this](const QString &tp, const QString &dest, const QString &grp, const QString &id,
                         const QString &c) {
            enviados << QStringList{tp, dest, grp, id, c}.join(' ');
            eventos << "envia:" + id;
        };
        s.LogTurno = [this](const QString &per, const QString &t) { logs << per + " : " + t; };
        // Echoes the table and number it was asked for, so "classe3" in the log proves that Conj_3
        // was looked up as entry 3 of the class table.
        s.Nome = [](const QString &tabela, const QString &, qint64 id) { return tabela + QString::number(id); };
        // A fixed day keeps the dates in logs and keys constant.
        s.Hoje = [] { return QDate(2026, 12, 14); };
        return s;
    }

    // Two players and an ally against a dead orc; row 2 acts.
    TListas festa(const QString &xp7 = "300", const QString &xp8 = "300")
    {
        // Starting from an empty grid also wipes old CNT marks, so the helper can be called again
        // inside a loop.
        grade.Limpa();
        linha(grade, "Aria", "PDJ", "7", "Aliado");
        linha(grade, "Bran", "PDJ", "8", "Aliado", "»");
        linha(grade, "Lobo", "ALI", "Ali_12_7", "Aliado");
        linha(grade, "Morto - Orc", "CRI", "1", "Inimigo");
        TListas l;
        // Rows 1 to 3 form the group; the orc in row 4 stays out of it and shows up through
        // derrotados instead.
        for (int r = 1; r <= 3; ++r) {
            TMembro m;
            m.linha = r;
            m.id = grade.Cell(C::ID, r);
            m.nome = grade.Cell(C::Nome, r);
            m.xp = r == 1 ? xp7 : r == 2 ? xp8 : "300";
            // The paid state is read from the grid's mark, so it is false for the rows just added.
            m.pago = grade.Cell(C::CNT, r) == "XP";
            l.grupo << m;
        }
        // The list ends in a separator that the log must drop: "1 Orc, " is printed as "1 Orc".
        l.derrotados = "1 Orc, ";
        return l;
    }

    // Stands for one press of the button. The award object is new each time, so what one press
    // leaves for the next lies in the grid, the list l and the stored data.
    TResultadoPremio premia(TListas &l)
    {
        TPremioXP p(grade, servicos());
        p.idCampanha = "12";
        p.inicio = "01/02/2026";
        return p.Premia(l);
    }

    // Parses the saved text again instead of looking at the award's own objects, so it sees what
    // really reached the store.
    QString ficha(const QString &id, const QString &chave)
    {
        IniStore s;
        s.doc.setText(fichas.value(id));
        return s.doc.value("Niveis", chave);
    }
};

}

TEST_F(FimTest, AwardStoresThenTellsThePlayer)
{
    // Bran's sheet says 0 and the campaign 500, so the stored result tells which one was used: 500
    // + 0 = 500.
    Uteis::MemIniOp(Uteis::Doc::Conf, "G", "XPTotal", "8", "500");
    Uteis::MemIniOp(Uteis::Doc::Conf, "G", "XPs", "8", "500<I>01/02/2026|");
    TListas l = festa("300", "0");
    const TResultadoPremio r = premia(l);
    EXPECT_TRUE(r.completo);
    // The group has three members but two payments: the ally is not counted.
    EXPECT_EQ(r.pagos, 2);
    EXPECT_EQ(r.erro, "");

    // Aria: total 2000 from her sheet, a blank log started with it.
    EXPECT_EQ(ficha("7", "XP"), "2300");
    EXPECT_EQ(ficha("7", "Nível"), "1"); // level 2 by experience, adjustment 1
    EXPECT_EQ(ficha("7", "XPs"), "2000<I>01/02/2026|300<C>14/12/2026|");
    EXPECT_EQ(conf("XPTotal", "7"), "2300");
    EXPECT_EQ(conf("XPs", "7"), "2000<I>01/02/2026|300<C>14/12/2026|");
    // Bran: the campaign's total and log come first; 0 is paid and logged.
    EXPECT_EQ(ficha("8", "XP"), "500");
    EXPECT_EQ(ficha("8", "XPs"), "500<I>01/02/2026|0<C>14/12/2026|");

    // Each command only after that character's sheet and the campaign's keys were stored and
    // his row marked; the amount, never the total.
    EXPECT_EQ(eventos, (QStringList{"lerConf", "ficha:7", "conf", "ini", "envia:7", "ficha:8", "conf", "ini", "envia:8"}));
    EXPECT_EQ(enviados, (QStringList{"E PDJ 12 7 |XP|300|", "E PDJ 12 8 |XP|0|"}));
    // Row 3 is included on purpose: the ally's row gets the mark although nothing was sent for it.
    // The enemy's row stays blank.
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(grade.Cell(C::CNT, r), "XP") << r;
    EXPECT_EQ(grade.Cell(C::CNT, 4), "");
    // The marks are in the combat document that was saved.
    EXPECT_EQ(LinhaINI::Decodifica(Uteis::MemIniOp(Uteis::Doc::Ini, "L", "Iniciativas", "INI_02")).value(C::CNT), "XP");
    // The ally counted but got nothing.
    EXPECT_EQ(conf("XPTotal", "Ali_12_7"), "");

    // The whole award makes one entry, its parts separated by carriage returns. It shows the new
    // totals, 2300 for Aria, where the command carried the 300 gained.
    ASSERT_EQ(logs.size(), 1);
    EXPECT_EQ(logs[0], "Mestre : ===== FINALIZADO COMBATE =====\rXP Contra 1 Orc\rAria XP 2300\rBran XP 500"
                       "\rAria PV 5/9\rBran PV 5/9\rLobo PV 5/9\rMorto - Orc PV 5/9\rTurno de Bran"
                       "\rAria: Magias diárias de classe3 Gastas 2\rtalento40 Restam 1\rFuria1 Restam 3\r");
}

// All players' amounts are checked before the first write. Aria's 300 is valid and comes first,
// yet she is not paid either when Bran's text is bad.
TEST_F(FimTest, AnAmountThatIsNoWholeNumberRefusesThePressBeforeAnything)
{
    for (const char *xp : {"abc", "", "1,5", "12a"}) {
        SCOPED_TRACE(xp);
        // Not even lerConf may appear in this list, so the check has to run ahead of the campaign
        // read.
        eventos.clear();
        TListas l = festa("300", xp);
        const TResultadoPremio r = premia(l);
        EXPECT_EQ(r.pagos, 0);
        EXPECT_TRUE(r.erro.contains("Bran")) << r.erro.toStdString();
        EXPECT_TRUE(eventos.isEmpty()) << eventos.join(',').toStdString();
        EXPECT_TRUE(enviados.isEmpty());
        EXPECT_TRUE(logs.isEmpty());
        for (int linha = 1; linha <= 3; ++linha)
            EXPECT_EQ(grade.Cell(C::CNT, linha), "") << linha;
        EXPECT_EQ(ficha("8", "XP"), "0");
    }
    // A paid combat pressed again with a bad amount keeps every mark; the ally's share is
    // never read.
    TListas l = festa("300", "300");
    l.grupo[2].xp = "?";
    ASSERT_TRUE(premia(l).completo);
    enviados.clear();
    // Pressing a fully paid combat starts a new round, so the check must also come before the old
    // marks are given up; here they survive the refusal.
    l.grupo[1].xp = "x";
    const TResultadoPremio r = premia(l);
    EXPECT_TRUE(r.erro.contains("Bran"));
    EXPECT_TRUE(enviados.isEmpty());
    for (int linha = 1; linha <= 3; ++linha)
        EXPECT_EQ(grade.Cell(C::CNT, linha), "XP") << linha;
    // Still the 300 of the first press, not 600.
    EXPECT_EQ(ficha("8", "XP"), "300");
}

// A log that is empty or just spaces opens with an <I> entry holding the earlier total, unless
// that total is 0. With 2000 and a gain of 300 it becomes 2000<I>…|300<C>…|. An existing log is
// just extended, and gains of 0 or below are logged too.
TEST_F(FimTest, LogStartsAndEntries)
{
    const QDate d(2026, 12, 14);
    const struct {
        const char *log;
        int total, somado;
        const char *esperado;
    } casos[] = {
        {"", 2000, 300, "2000<I>01/02/2026|300<C>14/12/2026|"},
        {"", 0, 300, "300<C>14/12/2026|"},
        {"  ", 0, 0, "0<C>14/12/2026|"},
        {"10<C>01/03/2026|", 10, -5, "10<C>01/03/2026|-5<C>14/12/2026|"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(PremioXP::AcrescentaLog(c.log, c.total, "01/02/2026", c.somado, d), c.esperado) << c.log;
}

// Payments are settled one character at a time, so a failure keeps those already done. The marks
// then tell the next press whom to skip, and once everyone is marked a further press pays all
// again.
TEST_F(FimTest, AFailedSaveStopsAndTheNextPressContinues)
{
    TListas l = festa();
    falhaFicha = "8";
    TResultadoPremio r = premia(l);
    EXPECT_FALSE(r.completo);
    EXPECT_EQ(r.pagos, 1);
    EXPECT_TRUE(r.erro.contains("Bran")) << r.erro.toStdString();
    EXPECT_EQ(enviados, QStringList{"E PDJ 12 7 |XP|300|"});
    EXPECT_EQ(grade.Cell(C::CNT, 1), "XP");
    EXPECT_EQ(grade.Cell(C::CNT, 2), "");
    EXPECT_EQ(ficha("8", "XP"), "0");
    EXPECT_EQ(conf("XPTotal", "8"), "");
    // The caption is worked out from the list alone, so Premia must have updated l; one unpaid
    // player is enough to keep the confirm text.
    EXPECT_EQ(LegendasPremio(l).first, "Confirmar as Experiências");
    // The part that was paid is logged at once, without waiting for Bran.
    ASSERT_EQ(logs.size(), 1);
    EXPECT_TRUE(logs[0].contains("Aria XP 2300") && !logs[0].contains("Bran XP")) << logs[0].toStdString();

    // The next press pays Bran only.
    falhaFicha.clear();
    enviados.clear();
    r = premia(l);
    EXPECT_TRUE(r.completo);
    EXPECT_EQ(enviados, QStringList{"E PDJ 12 8 |XP|300|"});
    EXPECT_EQ(ficha("7", "XP"), "2300");
    EXPECT_EQ(ficha("8", "XP"), "300");
    EXPECT_EQ(LegendasPremio(l).first, "Experiências Já Enviadas");

    // A paid combat pressed again pays everyone again.
    enviados.clear();
    // Everyone was marked, so a new round begins: Aria goes from 2300 to 2600 and Bran from 300 to
    // 600.
    r = premia(l);
    EXPECT_EQ(r.pagos, 2);
    EXPECT_EQ(ficha("7", "XP"), "2600");
    EXPECT_EQ(conf("XPTotal", "8"), "600");
    EXPECT_EQ(enviados.size(), 2);
}

// The sheet save comes before the campaign save, so this failure strikes after sheet 7 was
// written. The player is told and the row marked after both, so neither happens, and with nobody
// paid there is no log entry.
TEST_F(FimTest, ACampaignSaveFailureSendsNothing)
{
    TListas l = festa();
    falhaConf = true;
    const TResultadoPremio r = premia(l);
    EXPECT_EQ(r.pagos, 0);
    EXPECT_TRUE(r.erro.contains("Aria")) << r.erro.toStdString();
    EXPECT_TRUE(enviados.isEmpty());
    EXPECT_TRUE(logs.isEmpty());
    EXPECT_EQ(grade.Cell(C::CNT, 1), "");
}

// Blank, zero and non-numeric ids are refused before the campaign is read. The award is built by
// hand because the premia helper fills in a valid id.
TEST_F(FimTest, WithoutACampaignNothingIsPaid)
{
    for (const char *id : {"", "0", "abc"}) {
        TListas l = festa();
        TPremioXP p(grade, servicos());
        p.idCampanha = id;
        const TResultadoPremio r = p.Premia(l);
        EXPECT_FALSE(r.erro.isEmpty()) << id;
        EXPECT_TRUE(eventos.isEmpty()) << id;
        EXPECT_TRUE(enviados.isEmpty()) << id;
    }
}

// ---- Clearing ----

class LimpezaTest : public FimTest {
protected:
    // One list for every outside effect of a clearing, so a single comparison checks both content
    // and order.
    QStringList chamadas;
    bool servidorFalha = false, vttAberto = true;

    void SetUp() override
    {
        FimTest::SetUp();
        VizinhosFim().Reinicia = [this] { chamadas << "reinicia"; };
        VizinhosFim().VTTAberto = [this] { return vttAberto; };
        VizinhosFim().VTTOFF = [this] { chamadas << "vttoff"; };
        // Called to fill the grid; the returned list is not needed. The rows are then written to
        // the combat document so the clearing has something to remove.
        festa();
        Combate::EscreveLinhas(grade);
        // Must start false, so that finding it true afterwards can be credited to the clearing.
        Sessao().vIniPendente = false;
    }

    // Runs one clearing with fresh fakes. A false result comes with a text in erro.
    bool limpa(TLimpezaFim::Rota rota, const QString &id, QString *erro)
    {
        TServicosLimpeza s;
        s.LimparServidor = [this](const QString &cmp, const QString &outros, bool purga, QString *e) {
            if (servidorFalha) {
                *e = "recusado";
                return false;
            }
            chamadas << QString("LimparCombate(%1, %2, %3)").arg(cmp, outros, purga ? "1" : "0");
            return true;
        };
        s.ApagaBenmon = [this](qint64 id) {
            chamadas << "benmon:" + QString::number(id);
            return true;
        };
        s.GravaINI = [this] {
            // Stores the document's text as it is at the moment of saving, so a bare "ini:" proves
            // it was emptied before the save.
            chamadas << "ini:" + Uteis::Store(Uteis::Doc::Ini).doc.text().trimmed();
            return true;
        };
        // Squeezing the spaces hides the gap an empty argument leaves in the joined text.
        s.Envia = [this](const QString &tp, const QString &dest, const QString &grp, const QString &d,
                         const QString &c) { chamadas << QStringList{tp, dest, grp, d, c}.join(' ').simplified(); };
        s.Hoje = [] { return QDate(2026, 12, 14); };
        TLimpezaFim l(grade, s);
        l.idCampanha = id;
        l.inicio = "01/02/2026";
        return l.Limpa(rota, erro);
    }
};

// Both routes share the server call, the reset and the save. The grid route passes purge 1, adds
// ALL to the group command and turns the board off; the delivery route passes 0 and leaves the
// board alone although it is open.
TEST_F(LimpezaTest, BothRoutes)
{
    const struct {
        TLimpezaFim::Rota rota;
        QStringList chamadas;
    } casos[] = {
        {TLimpezaFim::Rota::Grade,
         {"LimparCombate(12, Início: 01/02/2026 - Última: 14/12/2026, 1)", "benmon:12", "reinicia", "ini:",
          "L GRP 12 |ALL|NEW|", "vttoff"}},
        {TLimpezaFim::Rota::Entrega,
         {"LimparCombate(12, Início: 01/02/2026 - Última: 14/12/2026, 0)", "benmon:12", "reinicia", "ini:",
          "L GRP 12 |NEW|"}},
    };
    for (const auto &c : casos) {
        // Called by hand because the first route emptied the grid and the documents; the second
        // needs them full again. It does not clear chamadas, so the loop does that at its end.
        SetUp();
        // A round other than 0, so the reset can be seen.
        Sessao().vRodada = 4;
        QString erro;
        EXPECT_TRUE(limpa(c.rota, "12", &erro)) << erro.toStdString();
        EXPECT_EQ(chamadas, c.chamadas);
        EXPECT_EQ(grade.Combatentes(), 0);
        EXPECT_TRUE(Sessao().vIniPendente);
        EXPECT_EQ(Sessao().vRodada, 0);
        EXPECT_EQ(conf("Config", "Ultima"), "14/12/2026");
        EXPECT_FALSE(Uteis::Store(Uteis::Doc::Ini).doc.hasSection("Iniciativas"));
        chamadas.clear();
    }
}

// The server is asked before anything local changes, so its refusal leaves grid, document and
// pending flag as they were. That is also why the cases can share one setup.
TEST_F(LimpezaTest, RefusedClearingChangesNothing)
{
    const QString antes = Uteis::Store(Uteis::Doc::Ini).doc.text();
    const struct {
        const char *nome, *id;
        bool servidorFalha;
    } casos[] = {{"sem campanha", "", false}, {"campanha 0", "0", false}, {"servidor", "12", true}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        servidorFalha = c.servidorFalha;
        QString erro;
        EXPECT_FALSE(limpa(TLimpezaFim::Rota::Grade, c.id, &erro));
        EXPECT_FALSE(erro.isEmpty());
        EXPECT_TRUE(chamadas.isEmpty()) << chamadas.join(" / ").toStdString();
        EXPECT_EQ(grade.Combatentes(), 4);
        EXPECT_EQ(Uteis::Store(Uteis::Doc::Ini).doc.text(), antes);
        EXPECT_FALSE(Sessao().vIniPendente);
    }
}

// The grid route would normally switch the board off; with it closed that step is skipped and the
// clearing still succeeds.
TEST_F(LimpezaTest, AClosedBoardIsLeftAlone)
{
    vttAberto = false;
    QString erro;
    EXPECT_TRUE(limpa(TLimpezaFim::Rota::Grade, "12", &erro));
    EXPECT_FALSE(chamadas.contains("vttoff"));
}
