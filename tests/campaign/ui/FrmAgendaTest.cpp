// The shared calendar against a real server with a master and two players (player one
// with two characters): the group calendar's session time reaching every member once,
// a member's copy opening read-only with its poll, the answer written on his copy, the
// checks of the panel and the campaign choice of a user in no campaign.

#include "JogadoresFixture.h"

#include "Enquete.h"
#include "FrmAgenda.h"
#include "FrmQuiz.h"
#include "Vigia.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

class FrmAgendaTest : public JogadoresFixture<FrmAgendaTest> {
public:
    static inline const std::string kSettings;

protected:
    void SetUp() override
    {
        JogadoresFixture::SetUp();
        auto &s = W().server;
        for (const char *t : {"DELETE FROM campanha.quiz", "DELETE FROM campanha.respquiz", "DELETE FROM logins.agenda"})
            s.sql(t);
        segundo = s.insert("INSERT INTO campanha.personagem (ID_USU, ID_CMP, TP, NOME) VALUES (" + S(W().jog1) + ", " +
                           S(W().cmp) + ", 'PDJ', 'Aria Dois')");
        Sessao().vID_CMP = QString::number(W().cmp);
    }
    void TearDown() override
    {
        delete FrmQuiz;
        delete FrmAgenda;
        FrmAgenda = nullptr;
        W().server.sql("DELETE FROM campanha.personagem WHERE ID = " + S(segundo));
        Sessao().CallingFormName.clear();
        Sessao().vID_QUIZ.clear();
        JogadoresFixture::TearDown();
    }
    static TFrmAgenda *abre(bool grupo)
    {
        AgendaUi::Abrir(grupo, grupo ? QStringLiteral("Agenda do Grupo") : QStringLiteral("Agenda Compartilhada"));
        EXPECT_TRUE(FrmAgenda);
        FrmAgenda->TMontaTimer();
        return FrmAgenda;
    }
    int64_t segundo = 0;
};

}

TEST_F(FrmAgendaTest, AGroupSessionTimeReachesEveryMemberOnceAndTheirAnswerTheirCopy)
{
    TFrmAgenda *f = abre(true);
    EXPECT_EQ(f->LbAgenda->text(), "Agenda do Grupo");
    EXPECT_EQ(f->Semana(), Agenda::Domingo(QDate::currentDate()));
    // Wednesday 19:00, the cell of the fourth column.
    f->Edit1Click(3 * 24 + 20);
    ASSERT_TRUE(f->PAdd->isVisible());
    EXPECT_EQ(f->CmbPri->currentText(), "Horário da Sessão");
    EXPECT_FALSE(f->CmbPri->isEnabled());
    EXPECT_EQ(f->EdtNome->text(), "Campanha A");
    EXPECT_EQ(f->CmbDia->currentIndex(), 3);
    EXPECT_EQ(f->CmbIni->currentText(), "19:00");
    // The end equal to the start is refused and writes nothing.
    f->CmbFim->setCurrentIndex(f->CmbIni->currentIndex());
    f->BtnSalvarClick();
    EXPECT_EQ(dialogo->TextoAtual(), "A Hora de término deve ser maior que a de início");
    LimpaAvisos();
    EXPECT_EQ(Db("SELECT COUNT(*) FROM logins.agenda"), "0");
    f->CmbFim->setCurrentText("23:00");
    f->BtnSalvarClick();
    EXPECT_FALSE(f->PAdd->isVisible());
    const std::string id = Db("SELECT ID FROM logins.agenda WHERE ID_USU = " + S(W().mestre));
    ASSERT_FALSE(id.empty());
    EXPECT_EQ(Db("SELECT ID_COM || ':' || ID_CMP || ':' || SEM || ':' || INI || ':' || FIM || ':' || REP FROM"
                 " logins.agenda WHERE ID = " + id),
              id + ":" + S(W().cmp) + ":3:38:46:0");
    // One copy and one answer row each for both players, none for the master who made it.
    EXPECT_EQ(Db("SELECT COUNT(*) || ':' || COUNT(DISTINCT ID_USU) FROM logins.agenda WHERE ID_COM = " + id +
                 " AND ID <> " + id),
              "2:2");
    EXPECT_EQ(Db("SELECT COUNT(*) FROM campanha.respquiz WHERE ID_QUIZ = (SELECT ID FROM campanha.quiz WHERE ID_REF = " +
                 id + ")"),
              "2");
    const std::string texto = Db("SELECT QUIZ FROM campanha.quiz WHERE ID_REF = " + id);
    EXPECT_NE(texto.find("Mestre agendou a Sessão para o dia "), std::string::npos) << texto;
    QFrame *caixa = f->Caixa(std::stoll(id));
    ASSERT_TRUE(caixa);
    EXPECT_EQ(caixa->toolTip(), "Mestre Campanha A");
    EXPECT_EQ(caixa->geometry(), Agenda::Caixa(3, 38, 46, f->LarguraColuna(), TFrmAgenda::AlturaSlot));

    // Player one's own calendar: his copy, read-only, opens the poll to vote.
    delete FrmAgenda;
    FrmAgenda = nullptr;
    Como(W().tJog1, W().jog1, QStringLiteral("Jogador Um"));
    f = abre(false);
    const std::string copia = Db("SELECT ID FROM logins.agenda WHERE ID_COM = " + id + " AND ID_USU = " + S(W().jog1));
    ASSERT_TRUE(f->Caixa(std::stoll(copia)));
    f->ColorBoxAddClick(std::stoll(copia));
    EXPECT_TRUE(f->PAdd->isVisible());
    EXPECT_FALSE(f->BtnSalvar->isEnabled());
    EXPECT_FALSE(f->BtnExcluir->isEnabled());
    EXPECT_FALSE(f->EdtNome->isEnabled());
    EXPECT_EQ(Sessao().CallingFormName, "Votar");
    ASSERT_TRUE(FrmQuiz);
    FrmQuiz->show();
    FrmQuiz->ListBoxClick(QStringLiteral("1"));
    EXPECT_EQ(Db("SELECT STS FROM logins.agenda WHERE ID = " + copia), "1");
    // The program's current campaign stays where it was.
    EXPECT_EQ(Sessao().vID_CMP, QString::number(W().cmp));
}

TEST_F(FrmAgendaTest, AUserInNoCampaignChoosesOneAndTheSaveGoesOn)
{
    Como(tConv, conv, QStringLiteral("Convidado"));
    TFrmAgenda *f = abre(false);
    f->Edit1Click(20);
    f->CmbPri->setCurrentText("Horário da Sessão");
    f->CmbFim->setCurrentText("22:00");
    f->BtnSalvarClick();
    // Nothing saved until the choice: a poll with no campaign to choose.
    EXPECT_EQ(Db("SELECT COUNT(*) FROM logins.agenda"), "0");
    const std::string quiz = Db("SELECT QUIZ FROM campanha.quiz WHERE NOME = 'Defina a Campanha'");
    EXPECT_NE(quiz.find("<QTD>0</QTD>"), std::string::npos) << quiz;
    EXPECT_EQ(Sessao().CallingFormName, "FrmAgenda");
    delete FrmQuiz;

    // A player chooses his campaign: the session time is saved with it.
    delete FrmAgenda;
    FrmAgenda = nullptr;
    Como(W().tJog2, W().jog2, QStringLiteral("Jogador Dois"));
    f = abre(false);
    f->Edit1Click(20);
    f->CmbPri->setCurrentText("Horário da Sessão");
    f->CmbFim->setCurrentText("22:00");
    f->BtnSalvarClick();
    const std::string escolha = Db("SELECT QUIZ FROM campanha.quiz WHERE NOME = 'Defina a Campanha' AND ID_USU = " +
                                   S(W().jog2));
    EXPECT_NE(escolha.find("<QTD>1</QTD>"), std::string::npos) << escolha;
    ASSERT_TRUE(AgendaEnquete().CampanhaEscolhida);
    AgendaEnquete().CampanhaEscolhida(int(W().cmp));
    const std::string id = Db("SELECT ID FROM logins.agenda WHERE ID_USU = " + S(W().jog2));
    ASSERT_FALSE(id.empty());
    EXPECT_EQ(Db("SELECT ID_CMP || ':' || COMPROMISSO FROM logins.agenda WHERE ID = " + id),
              S(W().cmp) + ":Campanha A");
    EXPECT_EQ(Db("SELECT COUNT(*) FROM logins.agenda WHERE ID_COM = " + id + " AND ID <> " + id), "2");

    // Its creator deletes it: copies, poll and answers go.
    f->ColorBoxAddClick(std::stoll(id));
    EXPECT_TRUE(f->BtnExcluir->isEnabled());
    f->BtnExcluirClick();
    EXPECT_FALSE(f->Caixa(std::stoll(id)));
    EXPECT_EQ(Db("SELECT COUNT(*) FROM logins.agenda"), "0");
    EXPECT_EQ(Db("SELECT COUNT(*) FROM campanha.quiz WHERE ID_REF = " + id), "0");
}

TEST_F(FrmAgendaTest, TheWeekShowsItsOwnAndRepeatingAppointments)
{
    Como(W().tJog1, W().jog1, QStringLiteral("Jogador Um"));
    const QDate dom = Agenda::Domingo(QDate::currentDate());
    auto linha = [&](const QDate &dia, int rep, const char *nome) {
        W().server.sql("INSERT INTO logins.agenda (ID_USU, DIA, TP, TIPO, COMPROMISSO, SEM, INI, FIM, REP) VALUES (" +
                       S(W().jog1) + ", '" + dia.toString("yyyy/MM/dd").toStdString() + " 00:00:00', 3, 'Adiável', '" +
                       nome + "', " + std::to_string(Agenda::DiaDaSemana(dia)) + ", 10, 12, " + std::to_string(rep) +
                       ")");
    };
    linha(dom.addDays(2), 0, "Hoje");
    linha(dom.addDays(7), 0, "Domingo que vem");
    linha(dom.addDays(30), 1, "Semanal futuro");
    linha(dom.addDays(14 + 4), 2, "Alternado");
    TFrmAgenda *f = abre(false);
    const auto nomes = [&] {
        QStringList n;
        for (QFrame *c : f->Caixas())
            n << c->toolTip();
        n.sort();
        return n;
    };
    EXPECT_EQ(nomes(), (QStringList{"Alternado", "Hoje", "Semanal futuro"}));
    f->BtnProximaClick();
    f->TMontaTimer();
    EXPECT_EQ(f->Semana(), dom.addDays(7));
    EXPECT_EQ(nomes(), (QStringList{"Domingo que vem", "Semanal futuro"}));
    // A date picked mid-week shows its Sunday.
    f->DateEdit->setDate(dom.addDays(17));
    f->TMontaTimer();
    EXPECT_EQ(f->Semana(), dom.addDays(14));
    EXPECT_EQ(f->DateEdit->date(), dom.addDays(14));
    EXPECT_EQ(nomes(), (QStringList{"Alternado", "Semanal futuro"}));
}

// The group calendar draws each member once, with his name before his entries; the
// creator of a session time that has answers is asked whether to see them.
TEST_F(FrmAgendaTest, TheGroupWeekDrawsEachMemberOnceAndTheCreatorSeesTheAnswers)
{
    const QDate dom = Agenda::Domingo(QDate::currentDate());
    const std::string dia = dom.addDays(1).toString("yyyy/MM/dd").toStdString() + " 00:00:00";
    for (int64_t u : {W().jog1, W().jog2})
        W().server.sql("INSERT INTO logins.agenda (ID_USU, DIA, TP, TIPO, COMPROMISSO, SEM, INI, FIM, REP) VALUES (" +
                       S(u) + ", '" + dia + "', 3, 'Inadiável', 'Trabalho', 1, 16, 34, 0)");
    TFrmAgenda *f = abre(true);
    QStringList legendas;
    for (QFrame *c : f->Caixas())
        legendas << c->toolTip();
    legendas.sort();
    EXPECT_EQ(legendas, (QStringList{"Jogador Dois Trabalho", "Jogador Um Trabalho"}));
    // In the group calendar only session times open.
    f->ColorBoxAddClick(f->Caixas().first()->objectName().mid(4).toLongLong());
    EXPECT_FALSE(f->PAdd->isVisible());

    f->Edit1Click(3 * 24 + 20);
    f->CmbFim->setCurrentText("23:00");
    f->BtnSalvarClick();
    const std::string id = Db("SELECT ID FROM logins.agenda WHERE ID_USU = " + S(W().mestre));
    ASSERT_FALSE(id.empty());
    W().server.sql("UPDATE campanha.respquiz SET RESP = '|0|' WHERE ID_USU = " + S(W().jog1));
    f->ColorBoxAddClick(std::stoll(id));
    EXPECT_TRUE(f->BtnSalvar->isEnabled());
    EXPECT_EQ(dialogo->TextoAtual(), "Deseja visualizar as respostas");
    dialogo->Btn01Click();
    ASSERT_TRUE(FrmQuiz);
    EXPECT_TRUE(FrmQuiz->Resultados());
    EXPECT_EQ(Sessao().CallingFormName, "Respostas");
}

// Pictures of a group week with appointments and a session time, in both themes, for a
// person to look at: written only when TAVRO_CAPTURAS names a folder.
TEST_F(FrmAgendaTest, DISABLED_Captura)
{
    const QString pasta = qEnvironmentVariable("TAVRO_CAPTURAS");
    if (pasta.isEmpty())
        GTEST_SKIP() << "TAVRO_CAPTURAS not set";
    const QDate dom = Agenda::Domingo(QDate::currentDate());
    const std::string dia = dom.addDays(1).toString("yyyy/MM/dd").toStdString() + " 00:00:00";
    W().server.sql("INSERT INTO logins.agenda (ID_USU, DIA, TP, TIPO, COMPROMISSO, SEM, INI, FIM, REP) VALUES (" +
                   S(W().jog1) + ", '" + dia + "', 3, 'Inadiável', 'Trabalho', 1, 16, 35, 1)");
    for (int tema : {0, 1}) {
        Sessao().vTema = tema;
        TFrmAgenda *f = abre(true);
        f->resize(1366, 768);
        f->TMontaTimer();
        f->Edit1Click(3 * 24 + 20);
        f->CmbFim->setCurrentText("23:00");
        if (tema == 0)
            f->BtnSalvarClick();
        else
            f->BtnFechaCompClick();
        f->TMontaTimer();
        QTest::qWait(200);
        EXPECT_TRUE(f->grab().save(pasta + QStringLiteral("/agenda-grupo-tema%1.png").arg(tema)));
    }
}

// The work shift: the panel from the type list, the regime's defaults, one stored row per
// user however often it is saved, read back under another locale, cleared and drawn again.
TEST_F(FrmAgendaTest, AWorkShiftIsDrawnIntoEveryWeekAndStoredOnce)
{
    Como(W().tJog1, W().jog1, QStringLiteral("Jogador Um"));
    TFrmAgenda *f = abre(false);
    f->Edit1Click(10);
    f->CmbPri->setCurrentText("Escala de Trabalho");
    ASSERT_TRUE(f->PEscala->isVisible());
    EXPECT_FALSE(f->PAdd->isVisible());
    f->CmbEscala->setCurrentText("Regime 5×2");
    EXPECT_EQ(f->CmbIniEsc->currentText(), "08:00");
    EXPECT_EQ(f->CmbFimEsc->currentText(), "18:00");
    EXPECT_TRUE(f->ChkDescanso[0]->isChecked() && f->ChkDescanso[6]->isChecked());
    f->CmbIniEsc->setCurrentText("22:00");
    EXPECT_EQ(f->CmbFimEsc->currentText(), "08:00");
    f->CmbIniEsc->setCurrentText("08:00");
    f->CmbFimEsc->setCurrentText("17:00");
    f->CmbTrans->setCurrentIndex(2);
    f->BtnSavEscClick();
    EXPECT_FALSE(f->PEscala->isVisible());
    const auto turnos = [&] {
        int n = 0;
        for (QFrame *c : f->Caixas())
            n += c->objectName().startsWith("CBoxT") && c->toolTip() == "Escala de trabalho";
        return n;
    };
    EXPECT_EQ(turnos(), 5);
    const std::string linha = "SELECT COUNT(*) || ':' || MIN(TIPO) || ':' || MIN(INI) || ':' || MIN(FIM) || ':' ||"
                              " MIN(COMPROMISSO) FROM logins.agenda WHERE TP = 2 AND ID_USU = " + S(W().jog1);
    EXPECT_EQ(Db(linha), "1:Regime 5×2:16:34:000100000105163402");
    // Saved again with other hours: still one row.
    f->ColorBoxEscClick(QStringLiteral("Escala de trabalho"));
    ASSERT_TRUE(f->PEscala->isVisible());
    f->CmbFimEsc->setCurrentText("18:00");
    f->BtnSavEscClick();
    EXPECT_EQ(Db(linha), "1:Regime 5×2:16:36:000100000105163402");

    // The stored date reads back as the same day under another machine locale.
    const QLocale antes;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    W().server.sql("UPDATE logins.agenda SET DIA = '2026/02/03 00:00:00' WHERE TP = 2");
    f->ColorBoxEscClick(QStringLiteral("Escala de trabalho"));
    EXPECT_EQ(f->DUltima->date(), QDate(2026, 2, 3));
    QLocale::setDefault(antes);

    // "Excluir" clears the view only; the next week draws the schedule again.
    f->BtnLimpaEscClick();
    EXPECT_EQ(turnos(), 0);
    EXPECT_EQ(Db("SELECT COUNT(*) FROM logins.agenda WHERE TP = 2"), "1");
    f->BtnProximaClick();
    f->TMontaTimer();
    EXPECT_EQ(turnos(), 5);
}

// Day statuses: a busy day blots its column out, a free day rebuilds the week without the
// weekly appointments and the shift, "Normal" brings them back; one row per day.
TEST_F(FrmAgendaTest, DayStatusesBlotOutTheirDayOnly)
{
    Como(W().tJog1, W().jog1, QStringLiteral("Jogador Um"));
    const QDate dom = Agenda::Domingo(QDate::currentDate());
    const auto compromisso = [&](int sem, int rep, const char *nome) {
        W().server.sql("INSERT INTO logins.agenda (ID_USU, DIA, TP, TIPO, COMPROMISSO, SEM, INI, FIM, REP) VALUES (" +
                       S(W().jog1) + ", '" + dom.addDays(sem).toString("yyyy/MM/dd").toStdString() +
                       " 00:00:00', 3, 'Adiável', '" + nome + "', " + std::to_string(sem) + ", 40, 44, " +
                       std::to_string(rep) + ")");
    };
    compromisso(3, 1, "Semanal");
    compromisso(3, 0, "Unico");
    W().server.sql("INSERT INTO logins.agenda (ID_USU, DIA, TP, TIPO, INI, FIM, COMPROMISSO) VALUES (" + S(W().jog1) +
                   ", '2026/01/01 00:00:00', 2, 'Diariamente', 16, 34, '0000000000-1-1-1-1')");
    TFrmAgenda *f = abre(false);
    const auto quarta = [&] {
        QStringList n;
        for (QFrame *c : f->Caixas())
            if (c->geometry().left() / f->LarguraColuna() == 3)
                n << c->toolTip();
        n.sort();
        return n;
    };
    EXPECT_EQ(quarta(), (QStringList{"Escala de trabalho", "Semanal", "Unico"}));
    f->EdSm01Click(3);
    ASSERT_TRUE(f->PSetar->isVisible());
    f->BtnSetarClick();
    EXPECT_EQ(dialogo->TextoAtual(), "Defina a Ação");
    LimpaAvisos();
    f->CmbAcao->setCurrentText("Dia Ocupado");
    f->BtnSetarClick();
    EXPECT_EQ(quarta(), QStringList{"Totalmente Ocupado"});
    // A second marking of the day updates its row.
    f->EdSm01Click(3);
    f->CmbAcao->setCurrentText("Dia Livre / Feriado");
    f->BtnSetarClick();
    EXPECT_EQ(Db("SELECT COUNT(*) || ':' || MIN(TIPO) FROM logins.agenda WHERE TP = 1"), "1:Dia Livre / Feriado");
    EXPECT_EQ(quarta(), QStringList{"Unico"});
    EXPECT_EQ(f->StatusSemana()[3], 0);
    // Not in the next week.
    f->BtnProximaClick();
    f->TMontaTimer();
    EXPECT_EQ(quarta(), (QStringList{"Escala de trabalho", "Semanal"}));
    f->BtnAnteriorClick();
    f->TMontaTimer();
    // "Normal" deletes the row and brings them back.
    f->EdSm01Click(3);
    f->CmbAcao->setCurrentText("Normal");
    f->BtnSetarClick();
    EXPECT_EQ(Db("SELECT COUNT(*) FROM logins.agenda WHERE TP = 1"), "0");
    EXPECT_EQ(quarta(), (QStringList{"Escala de trabalho", "Semanal", "Unico"}));
}

// In the group calendar a member's busy day removes only that member's boxes: the player
// drawn before keeps his (a one-day appointment still shows on a busy day).
TEST_F(FrmAgendaTest, InTheGroupOneMembersBusyDayLeavesTheOthersBoxes)
{
    const QDate dom = Agenda::Domingo(QDate::currentDate());
    const std::string quarta = dom.addDays(3).toString("yyyy/MM/dd").toStdString() + " 00:00:00";
    for (int64_t u : {W().jog1, W().jog2})
        W().server.sql("INSERT INTO logins.agenda (ID_USU, DIA, TP, TIPO, COMPROMISSO, SEM, INI, FIM, REP) VALUES (" +
                       S(u) + ", '" + quarta + "', 3, 'Adiável', 'Treino', 3, 20, 24, 0)");
    W().server.sql("INSERT INTO logins.agenda (ID_USU, DIA, TP, TIPO, SEM) VALUES (" + S(W().jog2) + ", '" + quarta +
                   "', 1, 'Viajando', 3)");
    TFrmAgenda *f = abre(true);
    QStringList n;
    for (QFrame *c : f->Caixas())
        if (c->geometry().left() / f->LarguraColuna() == 3)
            n << c->toolTip();
    n.sort();
    EXPECT_EQ(n, (QStringList{"Jogador Dois Treino", "Jogador Dois Viajando", "Jogador Um Treino"}));
}

// The master's group calendar: each player's copy of her session time stands beside her
// own box, not over it, all inside the day's column.
TEST_F(FrmAgendaTest, TheMembersCopiesStandBesideTheCreatorsSessionTime)
{
    TFrmAgenda *f = abre(true);
    f->Edit1Click(3 * 24 + 20);
    f->CmbFim->setCurrentText("23:00");
    f->BtnSalvarClick();
    const std::string id = Db("SELECT ID FROM logins.agenda WHERE ID_USU = " + S(W().mestre));
    ASSERT_FALSE(id.empty());
    f->TMontaTimer();
    const QList<QFrame *> caixas = f->Caixas();
    ASSERT_EQ(caixas.size(), 3);
    const QRect coluna = Agenda::Caixa(3, 38, 46, f->LarguraColuna(), TFrmAgenda::AlturaSlot);
    QStringList legendas;
    for (qsizetype i = 0; i < caixas.size(); ++i) {
        legendas << caixas[i]->toolTip();
        EXPECT_TRUE(coluna.contains(caixas[i]->geometry())) << caixas[i]->toolTip().toStdString();
        EXPECT_GT(caixas[i]->width(), 20);
        for (qsizetype j = i + 1; j < caixas.size(); ++j)
            EXPECT_FALSE(caixas[i]->geometry().intersects(caixas[j]->geometry()))
                << caixas[i]->toolTip().toStdString() << " / " << caixas[j]->toolTip().toStdString();
    }
    legendas.sort();
    EXPECT_EQ(legendas, (QStringList{"Jogador Dois Campanha A", "Jogador Um Campanha A", "Mestre Campanha A"}));
    // Her copy deleted with the session time: her box takes the whole column again.
    f->ColorBoxAddClick(std::stoll(id));
    f->BtnExcluirClick();
    EXPECT_TRUE(f->Caixas().isEmpty());
}

// The master's open group calendar takes a player's new busy day without being reopened;
// while she fills in a panel it waits, and draws it once the panel closes.
TEST_F(FrmAgendaTest, APlayersBusyDayShowsInTheOpenGroupCalendar)
{
    const int antes = TVigia::Intervalo();
    TVigia::Intervalo() = 50;
    TFrmAgenda *f = abre(true);
    f->show();
    const auto ocupado = [f] {
        for (QFrame *c : f->Caixas())
            if (c->toolTip() == "Jogador Um Totalmente Ocupado")
                return true;
        return false;
    };
    ASSERT_FALSE(ocupado());
    const QDate dom = f->Semana();
    f->Edit1Click(20);
    ASSERT_TRUE(f->PAdd->isVisible());
    W().server.sql("INSERT INTO logins.agenda (ID_USU, DIA, TP, TIPO, SEM) VALUES (" + S(W().jog1) + ", '" +
                   dom.addDays(5).toString("yyyy/MM/dd").toStdString() + " 00:00:00', 1, 'Dia Ocupado', 5)");
    QTest::qWait(300);
    EXPECT_FALSE(ocupado());
    EXPECT_TRUE(f->PAdd->isVisible());
    f->BtnFechaCompClick();
    EXPECT_TRUE(QTest::qWaitFor(ocupado, 10000));
    for (QFrame *c : f->Caixas())
        if (c->toolTip() == "Jogador Um Totalmente Ocupado")
            EXPECT_EQ(c->geometry().left() / f->LarguraColuna(), 5);
    // Back to normal on his copy: the box goes.
    W().server.sql("DELETE FROM logins.agenda WHERE TP = 1");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !ocupado(); }, 10000));
    f->hide();
    TVigia::Intervalo() = antes;
}

// Pictures of a week with a night shift, commuting boxes and a busy day, with the shift
// panel open, in both themes: written only when TAVRO_CAPTURAS names a folder.
TEST_F(FrmAgendaTest, DISABLED_CapturaEscala)
{
    const QString pasta = qEnvironmentVariable("TAVRO_CAPTURAS");
    if (pasta.isEmpty())
        GTEST_SKIP() << "TAVRO_CAPTURAS not set";
    Como(W().tJog1, W().jog1, QStringLiteral("Jogador Um"));
    const QDate dom = Agenda::Domingo(QDate::currentDate());
    W().server.sql("INSERT INTO logins.agenda (ID_USU, DIA, TP, TIPO, INI, FIM, COMPROMISSO) VALUES (" + S(W().jog1) +
                   ", '2026/01/01 00:00:00', 2, 'Diariamente', 44, 12, '0100000000-1-1-103')");
    W().server.sql("INSERT INTO logins.agenda (ID_USU, DIA, TP, TIPO, SEM) VALUES (" + S(W().jog1) + ", '" +
                   dom.addDays(3).toString("yyyy/MM/dd").toStdString() + " 00:00:00', 1, 'Dia Ocupado', 3)");
    for (int tema : {0, 1}) {
        Sessao().vTema = tema;
        TFrmAgenda *f = abre(false);
        f->resize(1366, 768);
        f->TMontaTimer();
        f->ColorBoxEscClick(QStringLiteral("Escala de trabalho"));
        QTest::qWait(200);
        EXPECT_TRUE(f->grab().save(pasta + QStringLiteral("/agenda-escala-tema%1.png").arg(tema)));
    }
}
