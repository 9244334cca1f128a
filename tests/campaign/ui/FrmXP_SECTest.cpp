// The session's experience form offscreen against a real tavro-server with a master and two
// players: the amounts the bars give, the award stored in the sheets and the campaign before
// each player is told, a player's change made meanwhile kept, the session's dates, the
// history panel written back, and what a player may not write.
#include "FormServidor.h"
#include "World.h"

#include "Campanha.h"
#include "ColunasGrade.h"
#include "FrmXP_SEC.h"
#include "GradeIniciativa.h"
#include "Mensagem.h"
#include "Sessao.h"
#include "Stores.h"

#include "PrintQt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// Each test gets its own form over the same seeded campaign: Aria with 3000 points at level 3,
// Bran with no stored campaign total, and an initiative grid holding Aria and Ogro. Tests work the
// form's controls and handlers directly, then read the stored rows back through q(), so they check
// what reached the database and not what the form shows.
class FrmXP_SECTest : public test::WorldSuite<FrmXP_SECTest> {
public:
    static inline const std::string kSettings;

protected:
    QTemporaryDir pasta;
    TMensagem *dialogo = nullptr;
    // The form holds only a pointer to this grid, so the grid has to outlive it; TearDown()
    // deletes the form before the members go.
    TGradeIniciativa grade;
    // Second pointer to the form in FrmXP_SEC. An award that goes through closes the form and
    // empties FrmXP_SEC but not this copy, so a test sets it to nullptr then, or takes a new one
    // from novo().
    TFrmXP_SEC *form = nullptr;

    static std::string s(int64_t v) { return std::to_string(v); }
    static std::string q(const std::string &sql) { return world->server.scalar(sql); }
    QString per1() const { return QString::number(world->per1); }
    QString per2() const { return QString::number(world->per2); }

    // The order matters: session and stores first, then the level table and the seeded rows, then
    // LerConf() to read the campaign's settings, and the form last, because its grid is built from
    // all of these.
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        test::MestreNoServidor(pasta, *world);
        Uteis::CreateStores();
        // Empties both documents so that nothing an earlier test left in them reaches this one.
        for (auto d : {Uteis::Doc::Conf, Uteis::Doc::Ficha})
            Uteis::Store(d).limpa();
        test::DocumentosNoServidor();
        // The level table of system 1 up to level 4, and a row of another system.
        sqlite3 *db = nullptr;
        ASSERT_EQ(sqlite3_open(TFrmModulo::CaminhoBanco().toUtf8().constData(), &db), SQLITE_OK);
        char *erro = nullptr;
        // INSERT OR REPLACE lets the same database be seeded again without a key conflict. Row 5
        // puts level 2 at 50 points in system 2; if the form ignored the system, Bran's next level
        // could come out as 50 and not 1000.
        const int rc = sqlite3_exec(db,
                                    "CREATE TABLE IF NOT EXISTS xppo (ID INTEGER PRIMARY KEY, NIVEL INTEGER, XP INTEGER,"
                                    " PO REAL, ID_SIS INTEGER);"
                                    "INSERT OR REPLACE INTO xppo VALUES (1, 1, 0, 0, 1), (2, 2, 1000, 0, 1),"
                                    " (3, 3, 3000, 0, 1), (4, 4, 6000, 0, 1), (5, 2, 50, 0, 2);",
                                    nullptr, nullptr, &erro);
        EXPECT_EQ(rc, SQLITE_OK) << (erro ? erro : "");
        sqlite3_free(erro);
        sqlite3_close(db);
        Uteis::RecriaModulo();
        dialogo = test::NovoDialogo();

        auto &sv = world->server;
        sv.sql("DELETE FROM campanha.callback WHERE ID_CMP = " + s(world->cmp));
        // The Furia1 line under [Dia] is there for the closing log, which lists it as "Aria:
        // Furia1 Restam 2".
        sv.sql("UPDATE campanha.personagem SET FICHA = '[Niveis]\nXP=3000\nXPs=3000<I>01/02/2026|\n[Dia]\nFuria1=2\n'"
               " WHERE ID = " + s(world->per1));
        sv.sql("UPDATE campanha.personagem SET FICHA = '[Niveis]\nXP=0\n' WHERE ID = " + s(world->per2));
        // Only Aria has a key in [XPTotal]; Bran's is left out to give the empty-total case.
        // Ultima is the date the form opens with, and OUTROS starts as 'velho' so that its
        // rewriting shows.
        sv.sql("UPDATE campanha.campanha SET CONFIGS = '[Config]\nNome=Campanha A\nInicio=01/02/2026\nUltima=05/03/2026\n[XPTotal]\n" + s(world->per1) +
               "=3000\n[XPs]\n" + s(world->per1) + "=3000<I>01/02/2026|\n', TURNOS = '', OUTROS = 'velho' WHERE ID = " +
               s(world->cmp));
        Sessao().vID_CMP = QString::number(world->cmp);
        Sessao().vLogTurno.clear();
        Uteis::LerConf();

        grade.Limpa();
        QStringList c(ColunaGrade::Total);
        c[ColunaGrade::Nome] = "Aria";
        c[ColunaGrade::PV] = "7/10";
        grade.Acrescenta(c);
        // The same list is reused for the second row with "»" added in the Ind column, the mark
        // behind "Turno de Ogro" in the closing log.
        c[ColunaGrade::Ind] = "»";
        c[ColunaGrade::Nome] = "Ogro";
        c[ColunaGrade::PV] = "0/30";
        grade.Acrescenta(c);
        form = novo();
    }

    // Deleting a null pointer does nothing, so this also serves the tests whose award has already
    // closed the form. The form goes before the dialog that shows its messages.
    void TearDown() override
    {
        delete FrmXP_SEC;
        FrmXP_SEC = nullptr;
        for (auto d : {Uteis::Doc::Conf, Uteis::Doc::Ficha})
            Uteis::Store(d).limpa();
        test::DesfazFormServidor(dialogo);
    }

    // Replaces the current form, if there is one, with a new one built from the state as it is
    // now. The initiative grid is handed over before show(), so the form is not on screen without
    // it.
    TFrmXP_SEC *novo()
    {
        delete FrmXP_SEC;
        FrmXP_SEC = new TFrmXP_SEC;
        FrmXP_SEC->grade = &grade;
        Sessao().FormReady = false;
        FrmXP_SEC->show();
        return FrmXP_SEC;
    }

    // Drops carriage returns so that a search such as "XP=3750\n" matches with either line ending.
    // TURNOS is read without this helper, because there '\r' is what separates the lines.
    static std::string semCR(std::string t)
    {
        t.erase(std::remove(t.begin(), t.end(), '\r'), t.end());
        return t;
    }
    std::string ficha(int64_t per) { return semCR(q("SELECT FICHA FROM campanha.personagem WHERE ID = " + s(per))); }
    std::string configs() { return semCR(q("SELECT CONFIGS FROM campanha.campanha WHERE ID = " + s(world->cmp))); }
    // Joins a character's queued commands in ID order with ';', each followed by '#' and the
    // sender's id: an award of 750 reads "|XP|750|#" plus the master's id. One value is read per
    // query, hence the OFFSET loop; an empty queue gives an empty string.
    std::string fila(int64_t per)
    {
        const std::string onde = " FROM campanha.callback WHERE ID_CMP = " + s(world->cmp) + " AND ID_DEST = " + s(per);
        const int n = std::stoi(q("SELECT COUNT(*)" + onde));
        std::string r;
        for (int i = 0; i < n; ++i)
            r += (i ? ";" : "") + q("SELECT COMANDO || '#' || ID_REM" + onde + " ORDER BY ID LIMIT 1 OFFSET " + std::to_string(i));
        return r;
    }
    // A missing item and an empty cell both come back as an empty string, so a check against ""
    // does not tell them apart.
    QString cel(int linha, int coluna) const
    {
        const QTableWidgetItem *it = form->GridPDJ->item(linha, coluna);
        return it ? it->text() : QString();
    }
    // Moves a bar to a score and lets the form recompute the selected character.
    void nota(int criterio, double v) { form->Criterio(criterio)->setValue(int(v * 10)); }
    // The grid row and the combo index must point at the same character, since the bars show the
    // scores of the one selected. The ASSERT leaves only this helper; the calling test goes on
    // after a failure.
    void seleciona(int linha)
    {
        form->GridPDJCellClick(TFrmXP_SEC::ScPersonagem, linha);
        ASSERT_EQ(form->CmbPer->currentIndex(), linha);
    }
    // Empties the queue as well as hiding the window, so that the next TextoAtual() check does not
    // meet a message left over from this one.
    void fechaDialogo()
    {
        dialogo->vFila.clear();
        dialogo->vExibindo = false;
        dialogo->hide();
    }
};

}

// Aria's 3000 is exactly where level 3 starts, so a total equal to a limit already counts as that
// level and the next limit is 6000.
TEST_F(FrmXP_SECTest, TheGridReadsTotalsLevelsAndTheTable)
{
    ASSERT_EQ(form->GridPDJ->rowCount(), 2);
    EXPECT_EQ(cel(0, TFrmXP_SEC::ScPersonagem), "Aria");
    EXPECT_EQ(cel(0, TFrmXP_SEC::ScNV), "3");
    EXPECT_EQ(cel(0, TFrmXP_SEC::ScAtual), "3000");
    EXPECT_EQ(cel(0, TFrmXP_SEC::ScProximo), "6000");
    EXPECT_EQ(cel(0, TFrmXP_SEC::ScAnterior), "3000");
    // No stored total: empty, level 1, nothing before; the other system's row is not read.
    EXPECT_EQ(cel(1, TFrmXP_SEC::ScAtual), "");
    EXPECT_EQ(cel(1, TFrmXP_SEC::ScNV), "1");
    EXPECT_EQ(cel(1, TFrmXP_SEC::ScProximo), "1000");
    EXPECT_EQ(cel(1, TFrmXP_SEC::ScAnterior), "0");
    EXPECT_EQ(cel(1, TFrmXP_SEC::ScEdit), "Não");
    EXPECT_EQ(form->LbComb->text(), "Combate 50%");
    EXPECT_EQ(form->DataSec->date(), QDate(2026, 3, 5));
    // The mean span (3000 and 1000) at half share over two sessions.
    EXPECT_EQ(form->EdtXP->text(), "500");
}

// An amount is the level span times the session's share, divided by the number of sessions, times
// the mean of the ten bars over 5. For Aria the span is 6000 - 3000 = 3000, so 3000 * 0.5 / 2
// gives 750 with the bars at 5 and 1500 with them at 10.
TEST_F(FrmXP_SECTest, TheBarsGiveEachCharacterItsShare)
{
    seleciona(0);
    // A slider signals only a changed value, and this bar already stands at 5; moving it to 4 and
    // back forces the recompute and still ends on the middle score.
    nota(3, 4);
    nota(3, 5);
    EXPECT_EQ(cel(0, TFrmXP_SEC::ScXP), "750");
    EXPECT_EQ(cel(0, TFrmXP_SEC::ScNovo), "3750");
    for (int i = 0; i < 10; ++i)
        nota(i, 10);
    EXPECT_EQ(cel(0, TFrmXP_SEC::ScXP), "1500");
    // Bar 0 does more than lower the mean: at zero it takes the whole amount to 0, although the
    // other nine are at 10.
    nota(0, 0);
    EXPECT_EQ(cel(0, TFrmXP_SEC::ScXP), "0");
    // Each character keeps its own scores.
    seleciona(1);
    EXPECT_EQ(form->Criterio(0)->value(), 50);
    // Bran's span is 1000, so his middle bars give 1000 * 0.5 / 2 = 250.
    nota(4, 5.5);
    nota(4, 5);
    EXPECT_EQ(cel(1, TFrmXP_SEC::ScXP), "250");
    seleciona(0);
    EXPECT_EQ(form->Criterio(0)->value(), 0);
    // The mean span for everybody.
    form->RbMedia->setChecked(true);
    // The mean span is (3000 + 1000) / 2 = 2000, so middle bars now give 500. Aria still gets 0
    // because her bar 0 is at zero.
    EXPECT_EQ(cel(1, TFrmXP_SEC::ScXP), "500");
    EXPECT_EQ(cel(0, TFrmXP_SEC::ScXP), "0");
    // A typed amount.
    form->GridPDJ->item(1, TFrmXP_SEC::ScXP)->setText("120");
    // Bran's missing total counts as 0, so the new total is the typed 120.
    EXPECT_EQ(cel(1, TFrmXP_SEC::ScNovo), "120");
}

// A row can be in three states when the split changes: drawn from the bars, typed by the master,
// or already paid. Only the first kind is computed again.
TEST_F(FrmXP_SECTest, LeavingTheSplitAdvisesAndKeepsWhatTheMasterTyped)
{
    seleciona(0);
    nota(3, 8);
    // One bar at 8 and nine at 5 have a mean of 5.3, so Aria gets 750 * 5.3 / 5 = 795.
    ASSERT_EQ(cel(0, TFrmXP_SEC::ScXP), "795");
    seleciona(1);
    form->GridPDJ->item(1, TFrmXP_SEC::ScXP)->setText("120");
    // The split is the session's share in tenths: 3000 * 0.36 / 2 * 1.06 = 572.4, cut to 572. The
    // labels show the share rounded, 60% and 40%.
    form->SetDistrib(3.6);
    form->DistibXPExit();
    EXPECT_EQ(form->LbComb->text(), "Combate 60%");
    EXPECT_EQ(form->LbInter->text(), "40% Sessão");
    EXPECT_TRUE(dialogo->TextoAtual().contains("Mantenha sua campanha equilibrada")) << dialogo->TextoAtual().toStdString();
    fechaDialogo();
    // The scores stay and the amount drawn from them follows the split; a typed amount stays as typed.
    EXPECT_EQ(cel(0, TFrmXP_SEC::ScXP), "572");
    EXPECT_EQ(cel(0, TFrmXP_SEC::ScNovo), "3572");
    EXPECT_EQ(cel(1, TFrmXP_SEC::ScXP), "120");
    EXPECT_EQ(cel(1, TFrmXP_SEC::ScNovo), "120");
    // Bran is still selected: recomputing Aria's row must neither move the selection nor load her
    // scores into the bars.
    EXPECT_EQ(form->CmbPer->currentIndex(), 1);
    EXPECT_EQ(form->Criterio(3)->value(), 50);
    seleciona(0);
    EXPECT_EQ(form->Criterio(3)->value(), 80);
    EXPECT_EQ(cel(0, TFrmXP_SEC::ScXP), "572");
    // 3000 * 0.75 / 2 * 1.06 = 1192.5, and the fraction is dropped, not rounded up.
    form->SetDistrib(7.5);
    form->DistibXPExit();
    EXPECT_TRUE(dialogo->TextoAtual().contains("\"Acovardando\"")) << dialogo->TextoAtual().toStdString();
    fechaDialogo();
    EXPECT_EQ(cel(0, TFrmXP_SEC::ScXP), "1192");
    EXPECT_EQ(cel(1, TFrmXP_SEC::ScXP), "120");
    EXPECT_EQ(form->Criterio(3)->value(), 80);

    // An award paid before a failure stays paid across the split: the next press pays the rest only.
    const auto grava = form->servicos.GravaFicha;
    // Fails only Bran's sheet and hands the others to the real service, so the press ends with
    // Aria paid and Bran not.
    form->servicos.GravaFicha = [&](IniStore &f, const QString &id) { return id != per2() && grava(f, id); };
    form->BtnXPClick();
    EXPECT_TRUE(dialogo->TextoAtual().contains("Bran")) << dialogo->TextoAtual().toStdString();
    fechaDialogo();
    ASSERT_NE(ficha(world->per1).find("XP=4192\n"), std::string::npos) << ficha(world->per1);
    form->SetDistrib(5);
    form->DistibXPExit();
    // With the split back at 5 the bars would give 795 again, but 1192 is what was paid and the
    // row keeps it.
    EXPECT_EQ(cel(0, TFrmXP_SEC::ScXP), "1192");
    EXPECT_EQ(cel(1, TFrmXP_SEC::ScXP), "120");
    form->servicos.GravaFicha = grava;
    form->BtnXPClick();
    EXPECT_FALSE(FrmXP_SEC);
    form = nullptr;
    // 3000 + 1192 = 4192; paying her a second time would have made it 5384.
    EXPECT_NE(ficha(world->per1).find("XP=4192\n"), std::string::npos) << ficha(world->per1);
    EXPECT_NE(ficha(world->per2).find("XP=120\n"), std::string::npos) << ficha(world->per2);
}

// The grid shows totals from when the form was opened. The award is added to the totals the server
// holds at the moment of the press, so what others write in between survives.
TEST_F(FrmXP_SECTest, TheAwardIsStoredThenSentAndClosesTheSession)
{
    // A stored count of 0 still selects an item.
    world->server.sql("UPDATE campanha.campanha SET CONFIGS = REPLACE(CONFIGS, 'Nome=Campanha A', "
                      "'Nome=Campanha A\nSeccoesA=0') WHERE ID = " + s(world->cmp));
    Uteis::LerConf();
    // The stored session count is applied while the form is built, so a new form is needed after
    // LerConf().
    form = novo();
    EXPECT_EQ(form->CmbSecA->currentIndex(), 0);
    form->CmbSecA->setCurrentIndex(1);
    // Each amount starts as the middle bars give it; refused while one is emptied: nothing written.
    EXPECT_FALSE(cel(0, TFrmXP_SEC::ScXP).isEmpty());
    EXPECT_FALSE(cel(1, TFrmXP_SEC::ScXP).isEmpty());
    form->GridPDJ->item(0, TFrmXP_SEC::ScXP)->setText("");
    // Both texts are compared as one: the refusal has to come before the first write.
    const std::string antes = ficha(world->per1) + configs();
    form->BtnXPClick();
    EXPECT_EQ(dialogo->TextoAtual(), "Defina o XP de Todos os Jogadores antes de Concluir, Mesmo que seja 0!");
    fechaDialogo();
    EXPECT_EQ(ficha(world->per1) + configs(), antes);

    form->GridPDJ->item(0, TFrmXP_SEC::ScXP)->setText("750");
    // Zero is a valid award and not the same as an empty cell: it is logged and sent like the
    // others.
    form->GridPDJ->item(1, TFrmXP_SEC::ScXP)->setText("0");
    // Bran's player enters his own total on his copy after the grid was built.
    ASSERT_EQ(world->as(world->tJog2)
                  ->call("AlterarDocumento", {"CONFIGS", s(world->cmp), {"G", "XPTotal", s(world->per2), "400"}})
                  .status,
              200);
    // And another copy writes a key of Aria's sheet meanwhile.
    world->server.sql("UPDATE campanha.personagem SET FICHA = FICHA || '[Outro]\nK=1\n' WHERE ID = " + s(world->per1));
    // Turn text still pending when the session closes goes into the log as "Ogro: Ogro caiu" and
    // is then cleared.
    Sessao().vLogTurno = "Ogro caiu";
    form->DataSec->setDate(QDate(2026, 3, 7));
    form->BtnXPClick();
    EXPECT_FALSE(FrmXP_SEC);
    form = nullptr;

    const std::string f1 = ficha(world->per1);
    EXPECT_NE(f1.find("XP=3750\n"), std::string::npos) << f1;
    EXPECT_NE(f1.find("XPs=3000<I>01/02/2026|750<S>07/03/2026|\n"), std::string::npos) << f1;
    EXPECT_NE(f1.find("[Outro]\nK=1"), std::string::npos) << f1;
    const std::string f2 = ficha(world->per2);
    // 400 from the server plus 0. The grid had no total for Bran, so adding to what it showed
    // would have stored 0.
    EXPECT_NE(f2.find("XP=400\n"), std::string::npos) << f2;
    // Bran had a total but no log, so his log opens with an <I> entry of 400 dated with the
    // campaign's Inicio; the entries then add up to the total.
    EXPECT_NE(f2.find("XPs=400<I>01/02/2026|0<S>07/03/2026|\n"), std::string::npos) << f2;
    const std::string c = configs();
    EXPECT_NE(c.find(per1().toStdString() + "=3750\n"), std::string::npos) << c;
    EXPECT_NE(c.find(per2().toStdString() + "=400\n"), std::string::npos) << c;
    EXPECT_NE(c.find("DistibXP=5\n"), std::string::npos) << c;
    // Item 1 of the combo is stored as a count of 2, the index plus one, so a stored 0 matches no
    // item by itself.
    EXPECT_NE(c.find("SeccoesA=2\n"), std::string::npos) << c;
    EXPECT_NE(c.find("Ultima=07/03/2026\n"), std::string::npos) << c;
    EXPECT_EQ(fila(world->per1), "|XP|750|#" + s(world->mestre));
    EXPECT_EQ(fila(world->per2), "|XP|0|#" + s(world->mestre));
    EXPECT_EQ(q("SELECT OUTROS FROM campanha.campanha WHERE ID = " + s(world->cmp)),
              "Início: 01/02/2026 - Última: 07/03/2026");
    const std::string log = q("SELECT TURNOS FROM campanha.campanha WHERE ID = " + s(world->cmp));
    EXPECT_NE(log.find("===== XP da Sessão de 07/03/2026 =====\rAria XP: 3750\rBran XP: 400"), std::string::npos)
        << log;
    EXPECT_NE(log.find("Ogro: Ogro caiu"), std::string::npos) << log;
    EXPECT_NE(log.find("===== Encerrada Sessão de 07/03/2026 =====\rAria PV 7/10\rOgro PV 0/30\rTurno de Ogro"
                       "\rAria: Furia1 Restam 2\r"),
              std::string::npos)
        << log;
    EXPECT_TRUE(Sessao().vLogTurno.isEmpty());
}

// A master who leaves every bar at its middle closes the session with those amounts.
TEST_F(FrmXP_SECTest, TheMiddleBarsAreAnAwardWithNothingMoved)
{
    // The amounts are taken from the cells and not written as constants: what matters here is that
    // the amounts shown are the ones paid.
    const QString aria = cel(0, TFrmXP_SEC::ScXP), bran = cel(1, TFrmXP_SEC::ScXP);
    ASSERT_FALSE(aria.isEmpty());
    ASSERT_FALSE(bran.isEmpty());
    EXPECT_EQ(cel(0, TFrmXP_SEC::ScNovo), QString::number(3000 + aria.toInt()));
    form->BtnXPClick();
    EXPECT_FALSE(FrmXP_SEC);
    form = nullptr;
    EXPECT_EQ(fila(world->per1), "|XP|" + aria.toStdString() + "|#" + s(world->mestre));
    EXPECT_EQ(fila(world->per2), "|XP|" + bran.toStdString() + "|#" + s(world->mestre));
}

// With ChkIgual set, EdtXP is the amount for everybody, and here 0 is refused, unlike a 0 typed in
// a single row.
TEST_F(FrmXP_SECTest, TheEqualAmountAndOnlyClosing)
{
    form->ChkIgual->setChecked(true);
    form->EdtXP->setText("0");
    form->BtnXPClick();
    EXPECT_EQ(dialogo->TextoAtual(), "Defina o XP para Todos os Jogadores antes de Concluir!");
    fechaDialogo();
    EXPECT_EQ(fila(world->per1), "");

    // "Apenas Encerrar": dates and the turn line, no experience.
    const std::string antes = ficha(world->per1) + ficha(world->per2);
    form->DataSec->setDate(QDate(2026, 3, 8));
    form->BtnEncerraClick();
    EXPECT_EQ(ficha(world->per1) + ficha(world->per2), antes);
    EXPECT_EQ(fila(world->per1) + fila(world->per2), "");
    EXPECT_EQ(q("SELECT OUTROS FROM campanha.campanha WHERE ID = " + s(world->cmp)),
              "Início: 01/02/2026 - Última: 08/03/2026");
    EXPECT_NE(q("SELECT TURNOS FROM campanha.campanha WHERE ID = " + s(world->cmp))
                  .find("===== Encerrada Sessão de 08/03/2026 =====\rAria PV 7/10\rOgro PV 0/30\rTurno de Ogro"),
              std::string::npos);

    form = novo();
    form->ChkIgual->setChecked(true);
    form->EdtXP->setText("500");
    form->BtnXPClick();
    EXPECT_EQ(fila(world->per1), "|XP|500|#" + s(world->mestre));
    EXPECT_EQ(fila(world->per2), "|XP|500|#" + s(world->mestre));
    // The equal amount ignores the level spans: 3000 + 500 for Aria and 0 + 500 for Bran.
    EXPECT_NE(ficha(world->per1).find("XP=3500\n"), std::string::npos);
    EXPECT_NE(ficha(world->per2).find("XP=500\n"), std::string::npos);
}

// Each character's log becomes one column, and entries of the same kind and date share a row, so
// both awards of 10/01/2026 land in row 2. TOTAL starts as the column's sum: 1000 - 1000 + 500 =
// 500.
TEST_F(FrmXP_SECTest, TheHistoryShowsEveryLogAndWritesTheCorrections)
{
    // The text searched for includes the <I> mark, so only Aria's log line is replaced and her
    // [XPTotal] entry keeps 3000. The stored total and the log now disagree, and the panel must
    // show the log's sum.
    world->server.sql("UPDATE campanha.campanha SET CONFIGS = REPLACE(CONFIGS, '" + s(world->per1) +
                      "=3000<I>01/02/2026|', '" + s(world->per1) +
                      "=1000<I>01/01/2026|-1000<M>02/01/2026|500<S>10/01/2026|\n" + s(world->per2) +
                      "=500<S>10/01/2026|') WHERE ID = " + s(world->cmp));
    form->BtnHistClick();
    ASSERT_TRUE(form->PHisto->isVisible());
    QTableWidget *h = form->Historico;
    ASSERT_EQ(h->columnCount(), 4);
    EXPECT_EQ(h->horizontalHeaderItem(2)->text(), "Aria");
    // The header carries "Per_" and the character's id, which ties the column to its character
    // whatever name is shown.
    EXPECT_EQ(h->horizontalHeaderItem(3)->data(Qt::UserRole).toString(), "Per_" + per2());
    const auto linha = [h](int r) {
        QStringList l;
        for (int c = 0; c < h->columnCount(); ++c)
            l << (h->item(r, c) ? h->item(r, c)->text() : QString());
        return l.join(';');
    };
    ASSERT_EQ(h->rowCount(), 4);
    EXPECT_EQ(linha(0), "Inicial;01/01/2026;1000;");
    EXPECT_EQ(linha(1), "M;02/01/2026;-1000;");
    EXPECT_EQ(linha(2), "Sessão;10/01/2026;500;500");
    EXPECT_EQ(linha(3), ";TOTAL;500;500");
    // An edited amount changes TOTAL at once; a typed TOTAL stays.
    h->item(0, 2)->setText("1200");
    EXPECT_EQ(linha(3), ";TOTAL;700;500");
    // An amount that is no whole number refuses the save, naming its cell, and keeps the panel as typed.
    const std::string antes = configs() + ficha(world->per1);
    // The last two characters are letters, not zeros. Amounts are checked before anything is
    // written, so Aria's valid edit is held back too. The message counts rows from 1, hence "linha
    // 3" for row 2.
    h->item(2, 3)->setText("5OO");
    form->BtnSalvaHistClick();
    EXPECT_EQ(dialogo->TextoAtual(),
              "O valor \"5OO\" de Bran na linha 3 (Sessão 10/01/2026) não é um número inteiro; nada foi gravado.");
    fechaDialogo();
    EXPECT_TRUE(form->PHisto->isVisible());
    EXPECT_EQ(linha(2), "Sessão;10/01/2026;500;5OO");
    EXPECT_EQ(linha(0), "Inicial;01/01/2026;1200;");
    EXPECT_EQ(configs() + ficha(world->per1), antes);
    h->item(2, 3)->setText("0");
    // Typed after the amount, since changing an amount recomputes its column's TOTAL. The 9000 is
    // stored although the entries add up to 0.
    h->item(3, 3)->setText("9000");
    form->BtnSalvaHistClick();
    EXPECT_FALSE(form->PHisto->isVisible());
    const std::string c = configs();
    EXPECT_NE(c.find(per1().toStdString() + "=1200<I>01/01/2026|-1000<M>02/01/2026|500<S>10/01/2026|\n"),
              std::string::npos)
        << c;
    EXPECT_NE(c.find(per1().toStdString() + "=700\n"), std::string::npos) << c;
    EXPECT_NE(c.find(per2().toStdString() + "=9000\n"), std::string::npos) << c;
    const std::string f2 = ficha(world->per2);
    EXPECT_NE(f2.find("XP=9000\n"), std::string::npos) << f2;
    // An entry of 0 is left out of the written log, and it was Bran's only one.
    EXPECT_NE(f2.find("XPs=\n"), std::string::npos) << f2;
    // 9000 is past the table's last limit of 6000, so the level stops at 4.
    EXPECT_NE(f2.find("Nível=4\n"), std::string::npos) << f2;
    // Closing the panel first, the form next.
    form->BtnHistClick();
    form->BtnCloseClick();
    EXPECT_FALSE(form->PHisto->isVisible());
    EXPECT_EQ(FrmXP_SEC, form);
}

// What the award writes, a player may not write for another character or for the campaign.
TEST_F(FrmXP_SECTest, APlayerCannotWriteAnotherCharactersExperienceOrTheCampaignsDates)
{
    // The status checks accept any refusal, so comparing these texts before and after is what
    // shows that nothing was written.
    const std::string antes = ficha(world->per2) + configs() + q("SELECT OUTROS FROM campanha.campanha WHERE ID = " +
                                                                   s(world->cmp));
    auto jog = world->as(world->tJog1);
    EXPECT_NE(jog->call("AlterarDocumento", {"CONFIGS", s(world->cmp), {"G", "XPTotal", s(world->per2), "9"}}).status,
              200);
    EXPECT_NE(jog->call("AlterarDocumento", {"FICHA", s(world->per2), {"G", "Niveis", "XP", "9"}}).status, 200);
    EXPECT_NE(jog->call("Gravar", {"campanha", "campanha", s(world->cmp), nlohmann::json::array({"OUTROS"}),
                                   nlohmann::json::array({"Início: x"})})
                  .status,
              200);
    EXPECT_EQ(ficha(world->per2) + configs() + q("SELECT OUTROS FROM campanha.campanha WHERE ID = " + s(world->cmp)),
              antes);
}

// Pictures of the criteria page and of the history panel in both themes, for a person to
// look at: written only when TAVRO_CAPTURAS names a folder.
TEST_F(FrmXP_SECTest, DISABLED_Capturas)
{
    // Hides the fixture's temporary folder of the same name; the pictures go to the folder given
    // by the environment.
    const QString pasta = qEnvironmentVariable("TAVRO_CAPTURAS");
    if (pasta.isEmpty())
        GTEST_SKIP() << "TAVRO_CAPTURAS not set";
    for (int tema : {0, 1}) {
        // The theme is set before the form is built, so the form is drawn in it from the start.
        Sessao().vTema = tema;
        form = novo();
        form->resize(1366, 768);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form));
        seleciona(0);
        nota(3, 8);
        QTest::qWait(300);
        EXPECT_TRUE(form->grab().save(pasta + QStringLiteral("/xp-sec-tema%1.png").arg(tema)));
        form->BtnHistClick();
        QCoreApplication::processEvents();
        EXPECT_TRUE(form->grab().save(pasta + QStringLiteral("/xp-sec-historico-tema%1.png").arg(tema)));
    }
}
