// The support form against a real server: a user's own reports, the administrator's
// views and answers, the trace upload and the timer setting.

#include "ServerHarness.h"
#include "World.h"

#include "Formularios.h"
#include "FrmModulo.h"
#include "FrmReport.h"
#include "Ligacoes.h"
#include "Mensagem.h"
#include "Sessao.h"
#include "Stores.h"
#include "Trace.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Runs the support form as one user or another against a per-test server and compares what the
// form shows with what the tables hold. Como fills the global session with a ready token and
// builds a new form, so no sign-in screen is involved and a second call switches user. Preencher
// and the handlers then act as the user would, while Resumos and Sql read the two sides back.
// Messages for the user land in the global Mensagem and unhandled errors in erros, so both must be
// set up before a form is used.
class FrmReportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Sessao() = TSessao{};
        Sessao().vPasta = pasta.path() + QLatin1Char('/');
        Sessao().vServidor = QStringLiteral("http://127.0.0.1:%1").arg(mundo.server.port());
        Sessao().vVersao = QStringLiteral("26.06.11");
        Shell::LigarServicos();
        // Errors are collected in a list instead of being shown, so a test can count them.
        Shell::InstalarManipulador([this](const QString &m) { erros << m; });
        Mensagem = new TMensagem;
        // Both buffers are global, and the trace test checks how the trace text begins and how the
        // upload ends, so leftovers would break it.
        Uteis::ErrorBuffer().clear();
        Uteis::TraceBuffer().clear();
        // A report of someone else, already there.
        mundo.server.sql("INSERT INTO logins.report (ID_USU, DATA_REP, RESUMO, TIPO, FORM, RELATO) VALUES ("
                         + std::to_string(mundo.jog2) + ", '2026/01/02 10:00:00', 'Dele', 'Duvida', 'Login', 'x')");
    }
    void TearDown() override
    {
        // The form goes before the message window and the data module it uses. The globals are set
        // to null so that nothing later finds a deleted object, and deleting a null form is
        // harmless when a test built none.
        delete form;
        delete Mensagem;
        Mensagem = nullptr;
        delete FrmModulo;
        FrmModulo = nullptr;
        Shell::Ligacoes() = Shell::TLigacoes{};
        Shell::InstalarManipulador(nullptr);
        Sessao() = TSessao{};
    }
    void Como(int64_t id, const std::string &token, int acesso, const char *nome)
    {
        Sessao().vID_USU = QString::number(id);
        Sessao().vToken = QString::fromStdString(token);
        Sessao().vAcesso = acesso;
        Sessao().vUsuario = QString::fromUtf8(nome);
        delete form;
        // The form is created after the session is filled, because its layout and its list depend
        // on who is signed in and with what access.
        form = new TFrmReport;
        form->show();
    }
    QStringList Resumos()
    {
        QStringList r;
        // Column 2 holds the summary. Rows are read from top to bottom, so comparing the list also
        // checks its order.
        for (int i = 0; i < form->GridReport->rowCount(); ++i)
            r << form->GridReport->item(i, 2)->text();
        return r;
    }
    void Preencher(const char *resumo, const char *tipo, const char *tela, const char *relato)
    {
        form->EdtResumo->setText(QString::fromUtf8(resumo));
        form->CmbTipo->setCurrentIndex(form->CmbTipo->findText(QString::fromUtf8(tipo)));
        // findText gives -1 for a text that is not in the list, and setting -1 clears the choice.
        // That is how a test leaves a field unselected.
        form->CmbTela->setCurrentIndex(form->CmbTela->findText(QString::fromUtf8(tela)));
        form->MemDesc->setPlainText(QString::fromUtf8(relato));
    }
    std::string Sql(const std::string &q) { return mundo.server.scalar(q); }

    test::World mundo;
    QTemporaryDir pasta;
    TFrmReport *form = nullptr;
    QStringList erros;
};

TEST_F(FrmReportTest, UserSavesOnceThenUpdatesAndSeesOnlyOwnReports)
{
    Como(mundo.jog1, mundo.tJog1, 0, "Jogador Um");
    EXPECT_FALSE(form->LayRetorno->isVisible());
    EXPECT_TRUE(form->MemRet->isReadOnly());
    EXPECT_EQ(form->Modo(), QStringLiteral("Insert"));
    EXPECT_TRUE(Resumos().isEmpty());

    // The checks stop the saving in their order.
    form->BtnEnviaClick();
    EXPECT_EQ(Mensagem->LbPergunta->text(), QStringLiteral("Descreva o Assunto"));
    Mensagem->hide();
    // Hiding the window does not by itself empty the queue, so it is cleared to keep old messages
    // out of the next check.
    Mensagem->vFila.clear();
    Preencher("Dado não rola", "Reportar Erro", "", "");
    form->BtnEnviaClick();
    // The one row is the other player's report from SetUp: the incomplete form saved nothing.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM logins.report"), "1");

    Preencher("Dado não rola", "Reportar Erro", "Ações", "Cliquei em rolar e nada.");
    form->BtnEnviaClick();
    const std::string id = form->IdAtual().toStdString();
    EXPECT_EQ(form->Modo(), QStringLiteral("Edit"));
    // The list shows the saved report at once, selected.
    EXPECT_EQ(Resumos(), QStringList{QStringLiteral("Dado não rola")});
    ASSERT_FALSE(form->GridReport->selectedItems().isEmpty());
    EXPECT_EQ(form->GridReport->selectedItems().first()->row(), 0);
    EXPECT_EQ(Sql("SELECT ID_USU || '|' || RESUMO || '|' || FORM FROM logins.report WHERE ID = " + id),
              std::to_string(mundo.jog1) + "|Dado não rola|Ações");
    // The form is now in Edit mode, so sending again changes the same row. The id stays and the
    // user's count remains 1.
    form->EdtResumo->setText(QStringLiteral("Dado não rola no VTT"));
    form->BtnEnviaClick();
    EXPECT_EQ(form->IdAtual().toStdString(), id);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM logins.report WHERE ID_USU = " + std::to_string(mundo.jog1)), "1");
    EXPECT_EQ(Sql("SELECT RESUMO FROM logins.report WHERE ID = " + id), "Dado não rola no VTT");
    EXPECT_NE(Sql("SELECT DATA_ALT FROM logins.report WHERE ID = " + id), "");

    form->MontaGrid();
    EXPECT_EQ(Resumos(), QStringList{QStringLiteral("Dado não rola no VTT")});
    // The arguments are column, then row: this picks the first report. It has no answer yet, so
    // the label ends without a date.
    form->GridReportCellClick(2, 0);
    EXPECT_EQ(form->LbRetorno->text(), QStringLiteral("Retorno ou Andamento da Solução "));

    // A user can neither answer nor read another's report.
    erros.clear();
    // The handler is called directly although the answer area is hidden for this user. The attempt
    // must end in one error and leave DATA_RESP unset.
    form->BtnRetornoClick();
    ASSERT_EQ(erros.size(), 1);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM logins.report WHERE DATA_RESP IS NOT NULL"), "0");
    auto s = mundo.as(mundo.tJog1);
    // Report 1 is the other player's. Reading it gives an empty text rather than an error, while
    // writing to it is refused.
    EXPECT_EQ(s->ok("LerReport", {"1"}).get<std::string>(), "");
    EXPECT_NE(s->call("Gravar", {"logins", "report", "1", std::vector<std::string>{"RETORNO"},
                                 std::vector<std::string>{"x"}}).status, 200);
}

TEST_F(FrmReportTest, AdministratorSeesAllOrPendingAndAnswers)
{
    mundo.server.sql("INSERT INTO logins.report (ID_USU, DATA_REP, RESUMO, TIPO, FORM, RELATO) VALUES ("
                     + std::to_string(mundo.jog1) + ", '2026/01/03 10:00:00', 'Meu', 'Duvida', 'Login', 'Como entro?')");
    Como(mundo.mestre, mundo.tMestre, 5, "Mestre");
    EXPECT_TRUE(form->LayRetorno->isVisible());
    EXPECT_FALSE(form->MemRet->isReadOnly());
    EXPECT_TRUE(form->ChpPend->isChecked());
    // The newest comes first: the report of 3 January stands above the one of 2 January.
    EXPECT_EQ(Resumos(), (QStringList{QStringLiteral("Meu"), QStringLiteral("Dele")}));

    form->GridReportCellClick(2, 0);
    EXPECT_EQ(form->LbRelato->text(), QStringLiteral("Relatante: Jogador Um"));
    EXPECT_EQ(form->MemDesc->toPlainText(), QStringLiteral("Como entro?"));
    // Entering the field puts the date stamp in it. The answer is therefore appended to the
    // existing text, since replacing it would lose the stamp.
    form->MemRetEnter();
    form->MemRet->setPlainText(form->MemRet->toPlainText() + QStringLiteral(" Use o e-mail do cadastro."));
    form->BtnRetornoClick();
    EXPECT_EQ(Mensagem->LbPergunta->text(), QStringLiteral("O Retorno Foi Salvo"));
    const std::string id = form->IdAtual().toStdString();
    EXPECT_NE(Sql("SELECT DATA_RESP FROM logins.report WHERE ID = " + id), "");
    EXPECT_NE(Sql("SELECT RETORNO FROM logins.report WHERE ID = " + id).find("Use o e-mail"), std::string::npos);

    form->MontaGrid();
    // An answered report is no longer pending, so it leaves the filtered list. Clearing the filter
    // below brings it back without another call to MontaGrid.
    EXPECT_EQ(Resumos(), QStringList{QStringLiteral("Dele")});
    form->ChpPend->setChecked(false);
    EXPECT_EQ(Resumos().size(), 2);

    // The reporter now sees the date of the answer.
    Como(mundo.jog1, mundo.tJog1, 0, "Jogador Um");
    form->GridReportCellClick(2, 0);
    // The date of the answer is not known in advance, so the test only checks that something
    // follows the fixed text.
    EXPECT_GT(form->LbRetorno->text().size(), QStringLiteral("Retorno ou Andamento da Solução ").size());
    // Stored as one line, shown with the answer on the line under its date.
    const QRegularExpression carimbo(QStringLiteral("^\\d{2}/\\d{2}/\\d{4} \\d{2}:\\d{2}$"));
    const QStringList linhas = form->MemRet->toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(linhas.size(), 2) << form->MemRet->toPlainText().toStdString();
    EXPECT_TRUE(carimbo.match(linhas[0]).hasMatch()) << linhas[0].toStdString();
    EXPECT_EQ(linhas[1], QStringLiteral("Use o e-mail do cadastro."));
    EXPECT_EQ(QString::fromStdString(Sql("SELECT RETORNO FROM logins.report WHERE ID = " + id)),
              linhas[0] + QStringLiteral(" Use o e-mail do cadastro."));
}

TEST(RetornoReport, EachDateOnItsOwnLineAndBackAsStored)
{
    // Each case gives the stored text, the text shown and the text saved again. Saving normalises:
    // "10:00Veja" is shown on two lines and returns as "10:00 Veja", and a "\r" between entries
    // returns as "\n". A date alone gains no empty line, and a text without a date is unchanged.
    const struct { const char *guardado, *mostrado, *regravado; } casos[] = {
        {"01/02/2026 10:00Veja o manual.", "01/02/2026 10:00\nVeja o manual.", "01/02/2026 10:00 Veja o manual."},
        {"01/02/2026 10:00 Primeira\r02/02/2026 11:30 Segunda", "01/02/2026 10:00\nPrimeira\n02/02/2026 11:30\nSegunda",
         "01/02/2026 10:00 Primeira\n02/02/2026 11:30 Segunda"},
        {"01/02/2026 10:00", "01/02/2026 10:00", "01/02/2026 10:00"},
        {"Sem data", "Sem data", "Sem data"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.guardado);
        const QString mostrado = TFrmReport::SepararRetorno(QString::fromUtf8(c.guardado));
        EXPECT_EQ(mostrado, QString::fromUtf8(c.mostrado));
        EXPECT_EQ(TFrmReport::JuntarRetorno(mostrado), QString::fromUtf8(c.regravado));
    }
}

TEST_F(FrmReportTest, TraceIsUploadedOnlyWhenAskedAndCut)
{
    Como(mundo.jog1, mundo.tJog1, 0, "Jogador Um");
    ASSERT_FALSE(Sessao().vTrace);
    // The first click only turns tracing on and writes the header to the buffer. The upload
    // happens on the second click, which turns it off.
    form->BtnLogClick();
    EXPECT_TRUE(Sessao().vTrace);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM logins.debug"), "0");
    EXPECT_TRUE(Uteis::TraceBuffer().startsWith(QStringLiteral("Versão: 26.06.11;\rUsuário: Jogador Um;Sistema: WINDOWS;|X|\r")));

    // The trace is made longer than the limit, and the error text is set apart to show that it
    // ends up last.
    Uteis::TraceBuffer() += QString(70000, QLatin1Char('a')) + QStringLiteral("fim");
    Uteis::ErrorBuffer() = QStringLiteral("erro final");
    form->BtnLogClick();
    EXPECT_FALSE(Sessao().vTrace);
    const std::string d = Sql("SELECT DESCRICAO FROM logins.debug");
    // The header is kept whole, without its "|X|" mark, and 60001 characters of the rest follow.
    // Sizes are in UTF-8 bytes, so the accented letters of the header count twice on both sides.
    EXPECT_EQ(d.size(), std::string("Versão: 26.06.11;\rUsuário: Jogador Um;Sistema: WINDOWS;").size() + 60001);
    EXPECT_EQ(d.substr(d.size() - 10), "erro final");
    EXPECT_EQ(Sql("SELECT FORM || '|' || USUARIO FROM logins.debug").substr(0, 4), "Log|");

    // Without the mark the whole text is subject to the limit, so 70000 characters become 60001. A
    // short text comes back untouched, mark included.
    EXPECT_EQ(TFrmReport::CortaLog(QString(70000, QLatin1Char('b'))), QString(60001, QLatin1Char('b')));
    EXPECT_EQ(TFrmReport::CortaLog(QStringLiteral("curto|X|")), QStringLiteral("curto|X|"));
    // Nobody reads the uploaded traces through the query methods.
    auto s = mundo.as(mundo.tJog2);
    EXPECT_NE(s->call("Select", {"DESCRICAO", "debug", "logins", "ID > 0", "1"}).status, 200);
}

TEST_F(FrmReportTest, TimerSettingFallsBackTo250AndStoresTheText)
{
    Como(mundo.jog1, mundo.tJog1, 0, "Jogador Um");
    EXPECT_EQ(form->EdtTimer->text(), QStringLiteral("50"));
    // Text that is not a number gives 250, which differs from the 50 a new form shows.
    const struct { const char *texto; int timer; } casos[] = {{"abc", 250}, {"120", 120}};
    for (const auto &c : casos) {
        form->EdtTimer->setText(QLatin1String(c.texto));
        form->EdtTimerChange();
        EXPECT_EQ(Sessao().vTimer, c.timer);
        // The entry keeps the text as typed, so after "abc" the file holds "abc" while the session
        // uses 250.
        EXPECT_EQ(Uteis::IniFileOp(QStringLiteral("Config"), QStringLiteral("L"), QStringLiteral("Config"),
                                   QStringLiteral("Timer"), QString()),
                  QLatin1String(c.texto));
    }
}

}
