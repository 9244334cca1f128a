// The campaign form driven offscreen against a real tavro-server: what it loads from a
// campaign row, what a save writes there, notes and log, the side buttons and the
// confirmation panel.

#include "FormServidor.h"
#include "World.h"
#include "Avisos.h"

#include "Anotacoes.h"
#include "Campanha.h"
#include "DocumentStore.h"
#include "FrmCampanha.h"
#include "FrmModulo.h"
#include "Ligacoes.h"
#include "Mensagem.h"
#include "RegrasCampanha.h"
#include "Respostas.h"
#include "ServerCall.h"
#include "ServidorCampanha.h"
#include "Sessao.h"
#include "Stores.h"
#include "Consulta.h"
#include "Trace.h"
#include "Vizinhos.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include "PrintQt.h"

#include <gtest/gtest.h>

namespace {

// The ids are chosen against the Fontes=01,05,12 of kConfigs: 1 and 5 fall in the first setting
// and 12 in the second, while 11, 15 and 30 stay unticked. The tree therefore starts with one
// setting partly ticked, another partly ticked and a third wholly clear.
QList<TCenarioFonte> cenarios()
{
    return {
        {1, QStringLiteral("Comum"), false, {{1, QStringLiteral("Livro do Jogador"), false}, {5, QStringLiteral("Guia do Mestre"), false}, {11, QStringLiteral("Onze"), false}}},
        {2, QStringLiteral("Dragonlance"), false, {{12, QStringLiteral("Krynn"), false}, {15, QStringLiteral("Quinze"), false}}},
        {3, QStringLiteral("Ravenloft"), false, {{30, QStringLiteral("Brumas"), false}}},
    };
}

// Ids and names of a ban pair by position: 4 goes with Alfa and 9 with Beta. SetUp pastes this
// text between single quotes in an UPDATE, so an apostrophe added here would end the SQL string
// early. Several tests compare against these exact values, so a change here has to be carried into
// their expectations.
const char *kConfigs =
    "[Config]\nNome=Campanha A\nDescricao=Uma descrição\nCenário=Comum\nInicio=01/02/2025\nUltima=10/04/2026\n"
    "DataCamp=01/02/1325\nFontes=01,05,12\nvBanTAL=4,9\nvNmBanTAL=Alfa|Beta|\nRacTP=3\nNEP=8\nCA=1\nDefTer=True\n"
    "TpRecurso=0\nValRecurso=100\n--=----\n";

// Each test works on the same campaign row of the shared world, so SetUp puts the row back to a
// known state, and a test builds its own form through Abrir. The hooks the form calls out through
// are process-wide; TearDown resets them because the lambdas installed by a test capture its
// locals or the fixture itself.
class FrmCampanhaTest : public test::WorldSuite<FrmCampanhaTest> {
public:
    static inline const std::string kSettings;

protected:
    // Order matters: the server session comes first, then the module and the stores, and only then
    // the documents and the dialog the form will talk through. The campaign row is rewritten last,
    // before any form exists to read it.
    void SetUp() override
    {
        // A fatal assertion, since the server session set up on the next line is handed this
        // folder.
        ASSERT_TRUE(pasta.isValid());
        test::MestreNoServidor(pasta, *world);
        Uteis::RecriaModulo();
        Uteis::CreateStores();
        Uteis::Store(Uteis::Doc::Conf).limpa();
        test::DocumentosNoServidor();
        dialogo = test::NovoDialogo();
        // The handler captures the fixture, so TearDown has to remove it before the fixture is
        // destroyed.
        Shell::InstalarManipulador([this](const QString &m) { falhas << m; });
        RegrasCampanha() = TRegrasCampanha{cenarios, [](int nivel) {
                                               return nivel == 5 ? QStringLiteral("9000") : QString();
                                           }};
        VizinhosCampanha() = TVizinhosCampanha{};
        // Keeps a copy of the real server calls before a test swaps Excluir or Transferir for a
        // fake; TearDown puts the copy back.
        servidorPadrao = ServidorCampanha();
        // Name, settings, notes and log are all reset, because earlier tests rename this same row,
        // write its notes and fill its log.
        world->server.sql("UPDATE campanha.campanha SET CONFIGS = '" + std::string(kConfigs)
                          + "', ANOTACOES = NULL, LOG = NULL, NOME = 'Campanha A' WHERE ID = " + world->s(world->cmp));
    }
    void TearDown() override
    {
        // Deleting null is harmless, so tests that destroy the form themselves only have to set
        // the pointer to null to avoid a second delete here. The form goes first, while the hooks
        // it may still call are in place.
        delete form;
        form = nullptr;
        ServidorCampanha() = servidorPadrao;
        VizinhosCampanha() = TVizinhosCampanha{};
        Shell::InstalarManipulador(nullptr);
        test::DesfazFormServidor(dialogo);
    }

    // Opens the form as the hub does, through the deferred set-up.
    TFrmCampanha *Abrir(const QString &idCmp, QDate inicio = {}, QDate dataCamp = {})
    {
        // Settings are cleared before the id is set, so that what the form shows comes from this
        // opening. An id of "0" opens a campaign that has no row yet.
        Uteis::LimpaCamp();
        Sessao().vID_CMP = idCmp;
        form = new TFrmCampanha;
        FrmCampanha = form;
        form->resize(1366, 720);
        // A default QDate is invalid, so callers opening an existing campaign leave the dates out
        // and this step is skipped. The dates must be handed over before FormShow, as a new
        // campaign has no row to read them from.
        if (inicio.isValid())
            form->DatasNovas(inicio, dataCamp);
        form->FormShow();
        // The two timer handlers are called directly, so the deferred set-up has finished when
        // Abrir returns and no test needs to wait on the event loop.
        form->TShowTimer();
        form->TResizeTimer();
        return form;
    }
    QString Avisos() const { return test::Avisos(dialogo); }
    // Empties the queue and also drops the showing flag, so that the next message is treated as
    // the first one and not as one waiting behind an open dialog.
    void LimpaAvisos()
    {
        dialogo->vFila.clear();
        dialogo->vExibindo = false;
        dialogo->hide();
    }
    // An id of 0 stands for the world's own campaign; tests that create a row pass its id. The
    // column text goes into the query as written, so it must be a valid SQL expression.
    static std::string Col(const char *col, int64_t id = 0)
    {
        return world->server.scalar(std::string("SELECT ") + col + " FROM campanha.campanha WHERE ID = "
                                    + std::to_string(id ? id : world->cmp));
    }
    // Looks a child up by its object name. A misspelt name gives null, and the callers dereference
    // the result at once.
    template <class T> T *W(const char *nome) { return form->findChild<T *>(QLatin1String(nome)); }
    // Draws the tree as text so that one comparison covers all of it: X or a dot for each setting,
    // then x or a dot in brackets for each of its books. With books 1, 5 and 12 ticked it reads
    // "X[xx.]X[x.].[.]". A partially checked item would also come out as a dot, since only
    // Qt::Checked counts.
    QString Arvore() const
    {
        QString s;
        for (int c = 0; c < form->ArvoreW->topLevelItemCount(); ++c) {
            auto *ci = form->ArvoreW->topLevelItem(c);
            s += ci->checkState(0) == Qt::Checked ? QLatin1Char('X') : QLatin1Char('.');
            s += QLatin1Char('[');
            for (int l = 0; l < ci->childCount(); ++l)
                s += ci->child(l)->checkState(0) == Qt::Checked ? QLatin1Char('x') : QLatin1Char('.');
            s += QLatin1Char(']');
        }
        return s;
    }

    QTemporaryDir pasta;
    TMensagem *dialogo = nullptr;
    TFrmCampanha *form = nullptr;
    QStringList falhas;
    // The real server calls as SetUp found them, kept so that a test's fakes last no longer than
    // the test.
    TServidorCampanha servidorPadrao;
};

}

TEST_F(FrmCampanhaTest, ExistingCampaignLoadsAndIsNotReloadedWhenShownAgain)
{
    Abrir(QString::number(world->cmp));
    EXPECT_EQ(form->LbTopo->text(), QStringLiteral("Campanha A"));
    EXPECT_EQ(form->EdtNome->text(), QStringLiteral("Campanha A"));
    EXPECT_EQ(form->EdtDesc->text(), QStringLiteral("Uma descrição"));
    // An existing campaign opens on its summary page, whereas a new one opens on the settings
    // page.
    EXPECT_EQ(form->TabControl1->currentWidget(), form->TabCampanha);
    // Books 1, 5 and 12 and their settings; not 11 or 15.
    EXPECT_EQ(Arvore(), QStringLiteral("X[xx.]X[x.].[.]"));
    // The list is rebuilt from the ticked tree and has to match the stored text exactly, down to
    // the leading zero of one-digit ids.
    EXPECT_EQ(form->GetFontes(), QStringLiteral("01,05,12"));
    // Fatal, because the cells read below would be null pointers with fewer rows. The columns are
    // the id, the kind and the name, and the kind comes from which pair of keys the ban was stored
    // under.
    ASSERT_EQ(form->GridBanidos->rowCount(), 2);
    EXPECT_EQ(form->GridBanidos->item(0, 0)->text(), QStringLiteral("4"));
    EXPECT_EQ(form->GridBanidos->item(1, 1)->text(), QStringLiteral("Talento"));
    EXPECT_EQ(form->GridBanidos->item(1, 2)->text(), QStringLiteral("Beta"));
    // These follow the row's RacTP=3 and NEP=8; a new campaign starts on RacAll and 20 instead, so
    // defaults left in place would fail here.
    EXPECT_TRUE(W<QRadioButton>("RacComp")->isChecked());
    EXPECT_TRUE(W<QRadioButton>("RacCNEP")->isChecked());
    EXPECT_EQ(form->CmbNEP->currentText(), QStringLiteral("8"));
    EXPECT_EQ(form->DataCamp->date(), QDate(1325, 2, 1));
    EXPECT_TRUE(form->MemoInfos->toPlainText().contains(QStringLiteral("Livros Permitidos\nLivro do Jogador\nGuia do Mestre\nKrynn")));
    // Filling the fields changes them just as typing does, so this checks that loading does not
    // leave the form looking edited.
    EXPECT_FALSE(form->BtnSalvar->isEnabled());

    // Shown again (the tracker closed): nothing reloads, the ban grid keeps its rows.
    form->Banir(QStringLiteral("77"), QStringLiteral("Magia"), QStringLiteral("Nova"));
    form->FormShow();
    form->TShowTimer();
    EXPECT_EQ(form->GridBanidos->rowCount(), 3);
    EXPECT_FALSE(form->BtnSalvar->isEnabled());
}

TEST_F(FrmCampanhaTest, NewCampaignShowsItsOpenersDatesAndAnEmptySummary)
{
    // What the last campaign left in the shared settings.
    Campanha().vDataCamp = QDate(1111, 1, 1);
    // Leftovers planted on purpose. If the form read the shared settings before they were reset,
    // this text would turn up in the summary and 1111 in the date field.
    Campanha().vResumoRegras = QStringLiteral("Resumo da campanha anterior");
    Abrir(QStringLiteral("0"), QDate(2026, 3, 5), QDate(1326, 3, 5));
    EXPECT_EQ(form->LbTopo->text(), QStringLiteral("Nova Campanha"));
    EXPECT_EQ(form->TabControl1->currentWidget(), form->TabConfig);
    // Both dates must be the ones passed to Abrir, not today's date and not the planted one.
    EXPECT_EQ(form->DataInicio->date(), QDate(2026, 3, 5));
    EXPECT_EQ(form->DataCamp->date(), QDate(1326, 3, 5));
    EXPECT_TRUE(form->MemoInfos->toPlainText().isEmpty());
    EXPECT_TRUE(form->EdtNome->text().isEmpty());
    EXPECT_EQ(form->GridBanidos->rowCount(), 0);
    EXPECT_FALSE(form->BtnSalvar->isEnabled());
    // The starting choice of each radio group; the name streamed after the check tells which one
    // failed inside the loop.
    for (const char *marcado : {"RacAll", "RacCNEP", "RbMisto", "RbPdBom", "RbIniJunto", "RbModelo2"})
        EXPECT_TRUE(W<QRadioButton>(marcado)->isChecked()) << marcado;
    EXPECT_EQ(form->CmbNEP->currentText(), QStringLiteral("20"));
    EXPECT_EQ(form->CmbAtrPDJ->currentText(), QStringLiteral("Padrão (LdJ)"));
    EXPECT_EQ(form->CmbPVenda->currentText(), QStringLiteral("50"));
}

TEST_F(FrmCampanhaTest, ChangeHandlers)
{
    Abrir(QString::number(world->cmp));
    // Quotes and commas go as they are typed.
    form->EdtNome->setText(QStringLiteral("Terra, \"Antiga\" d'Ouro"));
    // The comma, both double quotes and the apostrophe are dropped while the spaces stay, so the
    // field never holds a character that could disturb a comma-separated or quoted value.
    EXPECT_EQ(form->EdtNome->text(), QStringLiteral("Terra Antiga dOuro"));
    EXPECT_TRUE(form->BtnSalvar->isEnabled());

    // Tree: unchecking one of two books keeps the setting; the last one unchecks it.
    auto *comum = form->ArvoreW->topLevelItem(0);
    // Ticks travel both ways between a setting and its books. Clearing book 1 leaves book 5
    // holding the setting up; clearing book 5 as well takes the setting down with it.
    comum->child(0)->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(Arvore(), QStringLiteral("X[.x.]X[x.].[.]"));
    comum->child(1)->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(Arvore(), QStringLiteral(".[...]X[x.].[.]"));
    // Ticking the setting ticks all its books, including book 11, which was not ticked when the
    // campaign loaded.
    comum->setCheckState(0, Qt::Checked);
    EXPECT_EQ(Arvore(), QStringLiteral("X[xxx]X[x.].[.]"));
    // Choosing a setting in the combo ticks it with its books and clears Dragonlance, but the
    // common setting keeps its ticks.
    form->CmbCenario->setCurrentText(QStringLiteral("Ravenloft"));
    EXPECT_EQ(Arvore(), QStringLiteral("X[xxx].[..]X[x]"));

    // Experience split and its advice when the bar is left.
    const struct {
        // Each step of the bar moves ten percent away from combat: 3 leaves 70% and 8 leaves 20%.
        // The four values sit on both sides of the limits, so 4 and 7 pass without advice while 3
        // and 8 bring it up.
        int v;
        const char *comb;
        bool conselho;
    } xp[] = {{3, "Combate 70%", true}, {4, "Combate 60%", false}, {7, "Combate 30%", false}, {8, "Combate 20%", true}};
    for (const auto &x : xp) {
        // Without this the advice given for 3 would still be queued when 4 is checked, and the
        // check for no advice would fail.
        LimpaAvisos();
        form->DistibXP->setValue(x.v);
        EXPECT_EQ(form->LbComb->text(), QString::fromUtf8(x.comb));
        form->DistibXPExit();
        EXPECT_EQ(Avisos().contains(QStringLiteral("### Atenção ###")), x.conselho) << x.v;
    }

    // Fixed starting wealth follows the starting level.
    form->EdtRecurso->setText(QStringLiteral("1"));
    form->CmbNvIni->setCurrentIndex(0);
    EXPECT_EQ(form->EdtRecurso->text(), QStringLiteral("1"));
    form->CmbNvIni->setCurrentIndex(4);
    EXPECT_EQ(form->EdtRecurso->text(), QStringLiteral("9000"));

    // Armour class back at "Normal" drops the adjacent defence.
    EXPECT_TRUE(form->ChkDefTer->isChecked());
    // The row has CA=1 and DefTer=True, so the box starts ticked. Index 0 must both untick and
    // disable it, or a defence that no longer applies would stay chosen.
    form->CmbCA->setCurrentIndex(0);
    EXPECT_FALSE(form->ChkDefTer->isChecked());
    EXPECT_FALSE(form->ChkDefTer->isEnabled());

    // The house-rules memo counts as a change of the settings.
    form->Montar();
    EXPECT_FALSE(form->BtnSalvar->isEnabled());
    form->MemoRegras->setPlainText(QStringLiteral("Sem ressurreição"));
    EXPECT_TRUE(form->BtnSalvar->isEnabled());

    // Removing the only ban row of a kind leaves its keys empty on save.
    form->GridBanidos->setCurrentCell(0, 1);
    form->BtnLiberaClick();
    form->GridBanidos->setCurrentCell(0, 1);
    form->BtnLiberaClick();
    form->BtnLiberaClick();
    EXPECT_EQ(form->GridBanidos->rowCount(), 0);
    LimpaAvisos();
    // No kind has been chosen in the combo, so the button asks for one and goes no further; no ban
    // picker is installed in this test.
    form->BtnBaneClick();
    EXPECT_EQ(Avisos(), QStringLiteral("Defina o tipo!"));
}

TEST_F(FrmCampanhaTest, SavingANewCampaignCreatesItsRowAndDocument)
{
    Abrir(QStringLiteral("0"), QDate(2026, 3, 5), QDate(1326, 3, 5));
    LimpaAvisos();
    // The name is checked before anything is sent: the id stays "0", so no row was made.
    form->Salvar();
    EXPECT_EQ(Avisos(), QStringLiteral("Defina um nome para a Campanha"));
    // isVisible also depends on the parents being shown, and Abrir does not call show. isHidden
    // looks at the label's own flag, which is what the form changes, so the check holds either
    // way.
    EXPECT_TRUE(form->LbNomeErro->isVisible() || !form->LbNomeErro->isHidden());
    EXPECT_EQ(Sessao().vID_CMP, QStringLiteral("0"));

    form->EdtNome->setText(QStringLiteral("Terra Antiga"));
    form->EdtDesc->setText(QStringLiteral("Teste"));
    // Contains the characters that matter to the tagged notes document, even its own closing tag,
    // to show that the text survives being stored and read back.
    form->MemoRegras->setPlainText(QStringLiteral("a < b & </REGRAS>"));
    // House rules chosen away from the defaults.
    W<QRadioButton>("RbSucessoAuto")->click();
    // Index 5 is expected back as vDadosdeVida 5 in the shared settings after the save.
    form->CmbDvs->setCurrentIndex(5);
    LimpaAvisos();
    form->Salvar();
    EXPECT_EQ(Avisos(), QString()) << Uteis::ErrorBuffer().toStdString();
    // A successful save puts the id of the new row into the session, which is what makes the next
    // save an update.
    const int64_t id = Sessao().vID_CMP.toLongLong();
    ASSERT_GT(id, 0);
    // This copy plays by what was saved from now on, as the dice and test forms read it.
    EXPECT_EQ(Campanha().vSecessoFalahas, QStringLiteral("Automático"));
    EXPECT_EQ(Campanha().vDadosdeVida, 5);
    EXPECT_TRUE(Campanha().vResumoRegras.contains(QStringLiteral("20 Sempre Acerta e 1 Sempre erra")))
        << Campanha().vResumoRegras.toStdString();
    EXPECT_EQ(Col("NOME", id), "Terra Antiga");
    EXPECT_EQ(Col("RESUMO", id), "Teste");
    EXPECT_EQ(Col("ID_USU", id), world->s(world->mestre));
    // The closing date is blank because a new campaign is given a start date and a date in the
    // game world, but no last session.
    EXPECT_EQ(Col("OUTROS", id), "Início: 05/03/2026 - Última: ");
    const QString configs = QString::fromStdString(Col("CONFIGS", id));
    EXPECT_TRUE(configs.contains(QStringLiteral("Nome=Terra Antiga"))) << configs.toStdString();
    EXPECT_TRUE(configs.contains(QStringLiteral("DataCamp=05/03/1326")));
    EXPECT_TRUE(configs.contains(QStringLiteral("[XPTotal]")));
    EXPECT_TRUE(configs.contains(QStringLiteral("SecessoFalahas=Automático"))) << configs.toStdString();
    // Read back through the document's own reader instead of comparing raw text, so the check is
    // on the round trip and not on how the characters are escaped.
    EXPECT_EQ(Uteis::LerAnotacoes(QString::fromStdString(Col("ANOTACOES", id))).regras, QStringLiteral("a < b & </REGRAS>"));
    EXPECT_FALSE(form->BtnSalvar->isEnabled());

    // A second save updates the same row.
    form->EdtDesc->setText(QStringLiteral("Segunda"));
    form->Salvar();
    EXPECT_EQ(Sessao().vID_CMP.toLongLong(), id);
    EXPECT_EQ(Col("RESUMO", id), "Segunda");
}

TEST_F(FrmCampanhaTest, InvitationsAreRenamedOnlyOnARename)
{
    const std::string c = world->s(world->cmp);
    // Existing invitations are removed first so that the count of 2 is exact. 'Antigo' differs
    // from the campaign's name on purpose: had the save rewritten invitations every time, the old
    // text would be gone after the description change.
    world->server.sql("DELETE FROM campanha.convite WHERE ID_CMP = " + c);
    world->server.sql("INSERT INTO campanha.convite (ID_CMP, ID_USU, CAMPANHA) VALUES (" + c + ", " + world->s(world->jog1)
                      + ", 'Antigo'), (" + c + ", " + world->s(world->jog2) + ", 'Antigo')");
    Abrir(QString::number(world->cmp));
    form->EdtDesc->setText(QStringLiteral("Mudou só a descrição"));
    form->Salvar();
    EXPECT_EQ(world->server.scalar("SELECT COUNT(*) FROM campanha.convite WHERE CAMPANHA = 'Antigo'"), "2");
    // The summary line is composed from the start and last dates held in the settings, which this
    // edit did not touch.
    EXPECT_EQ(Col("OUTROS"), "Início: 01/02/2025 - Última: 10/04/2026");

    form->EdtNome->setText(QStringLiteral("Campanha Nova"));
    form->Salvar();
    EXPECT_EQ(Avisos(), QString()) << Uteis::ErrorBuffer().toStdString();
    // Both invitations must follow the rename, whichever player they belong to.
    EXPECT_EQ(world->server.scalar("SELECT COUNT(*) FROM campanha.convite WHERE CAMPANHA = 'Campanha Nova' AND ID_CMP = " + c), "2");
    EXPECT_EQ(Col("NOME"), "Campanha Nova");
}

TEST_F(FrmCampanhaTest, EveryFailedSaveIsReportedAndLeavesSaveEnabled)
{
    // The document could not be loaded: the saver refuses it.
    Abrir(QString::number(world->cmp));
    form->EdtDesc->setText(QStringLiteral("x"));
    // The store is marked as failed after the form has loaded. Saving over a document that was
    // never read could wipe the settings in the row, hence the refusal.
    Uteis::Store(Uteis::Doc::Conf).falhou();
    LimpaAvisos();
    form->Salvar();
    EXPECT_TRUE(Avisos().contains(QStringLiteral("Falha ao salvar. Tente novamente."))) << Avisos().toStdString();
    EXPECT_TRUE(form->BtnSalvar->isEnabled());
    // Abrir creates a form without freeing an earlier one, so the first must go before the second
    // is opened.
    delete form;
    form = nullptr;

    // The server refuses the insert.
    Abrir(QStringLiteral("0"), QDate(2026, 3, 5), QDate(1326, 3, 5));
    form->EdtNome->setText(QStringLiteral("Recusada"));
    // The token is spoilt only once the form is open, so that the failure belongs to the save and
    // not to the loading.
    Sessao().vToken = QStringLiteral("token-invalido");
    Uteis::RecriaModulo();
    LimpaAvisos();
    form->Salvar();
    EXPECT_TRUE(Avisos().contains(QStringLiteral("Falha ao salvar. Tente novamente."))) << Avisos().toStdString();
    EXPECT_TRUE(form->BtnSalvar->isEnabled());
    // With the id still "0" and no row written, pressing Save again would be a fresh attempt at
    // creating the campaign.
    EXPECT_EQ(Sessao().vID_CMP, QStringLiteral("0"));
    EXPECT_EQ(world->server.scalar("SELECT COUNT(*) FROM campanha.campanha WHERE NOME = 'Recusada'"), "0");
}

TEST_F(FrmCampanhaTest, NotesAndLog)
{
    Abrir(QString::number(world->cmp));
    // The rules are typed but never saved on their own; saving the notes writes both parts of the
    // same document, as the check on vRegras shows.
    form->MemoRegras->setPlainText(QStringLiteral("Regra &amp; <b>"));
    form->BtnAnotacoesClick();
    EXPECT_FALSE(form->BtnSalvaNotas->isEnabled());
    // Blank lines and spaces at both ends are trimmed, while the tag-like text and the ampersand
    // inside must come back unchanged.
    form->MemoNotas->setPlainText(QStringLiteral("\n\n  Segredo </NOTAS> & mais  \n\n"));
    EXPECT_TRUE(form->BtnSalvaNotas->isEnabled());
    form->BtnSalvaNotasClick();
    EXPECT_FALSE(form->BtnSalvaNotas->isEnabled());
    // Reads the settings again from what was stored, so the comparison does not merely look at
    // values the form had in memory.
    Uteis::LerConf();
    EXPECT_EQ(Campanha().vNotas, QStringLiteral("Segredo </NOTAS> & mais"));
    EXPECT_EQ(Campanha().vRegras, QStringLiteral("Regra &amp; <b>"));

    form->MemoNotas->setPlainText(QString());
    form->BtnSalvaNotasClick();
    // The raw column this time: an ampersand and an opening angle bracket are escaped, a closing
    // bracket is left alone. Text that already looks escaped is escaped once more, so it reads
    // back as typed. Empty notes still keep their pair of tags.
    EXPECT_EQ(QString::fromStdString(Col("ANOTACOES")),
              QStringLiteral("<REGRAS>Regra &amp;amp; &lt;b></REGRAS><NOTAS></NOTAS>"));

    // The log is written behind the form's back, so the button has to fetch it from the server
    // when pressed.
    world->server.sql("UPDATE campanha.campanha SET LOG = 'linha 1' WHERE ID = " + world->s(world->cmp));
    form->BtnLogsClick();
    EXPECT_EQ(form->MemoLogs->toPlainText(), QStringLiteral("linha 1"));
    LimpaAvisos();
    form->BtnDelLogClick();
    // Deletion waits for the answer in the dialog, so pressing the button alone must change
    // nothing. "Não" leaves the column as it was and "Sim" empties both the column and the memo.
    ASSERT_TRUE(dialogo->vExibindo);
    EXPECT_EQ(dialogo->LbPergunta->text(), QStringLiteral("Confirma Excluir os Logs da Campanha?"));
    dialogo->Btn03Click(); // "Não"
    EXPECT_EQ(Col("LOG"), "linha 1");
    form->BtnDelLogClick();
    dialogo->Btn01Click(); // "Sim"
    EXPECT_EQ(Col("LOG"), "");
    EXPECT_TRUE(form->MemoLogs->toPlainText().isEmpty());
}

TEST_F(FrmCampanhaTest, SideButtonsOpenTheirFormOrSayTheyAreNotAvailable)
{
    Abrir(QString::number(world->cmp));
    // Pointers to members tie each button to the opener it should call and to the text logged when
    // that opener is not set, so one loop can cover all the pairs.
    const struct {
        QPushButton *TFrmCampanha::*botao;
        std::function<void()> TVizinhosCampanha::*abridor;
        const char *texto;
    } botoes[] = {
        {&TFrmCampanha::BtnMonstros, &TVizinhosCampanha::Monstros, "O bestiário da campanha"},
        {&TFrmCampanha::BtnLocais, &TVizinhosCampanha::Locais, "O atlas do mundo"},
        {&TFrmCampanha::BtnOrgs, &TVizinhosCampanha::Guilda, "O cadastro de guildas e organizações"},
        {&TFrmCampanha::BtnQuest, &TVizinhosCampanha::Quests, "O livro de missões"},
        {&TFrmCampanha::BtnCarDef, &TVizinhosCampanha::CarDef, "O editor de características e defeitos"},
        {&TFrmCampanha::BtnQuiz, &TVizinhosCampanha::Quiz, "O formulário de enquetes"},
    };
    for (const auto &b : botoes) {
        LimpaAvisos();
        VizinhosCampanha() = TVizinhosCampanha{};
        (form->*b.botao)->click();
        // Only a form built alone lacks the opener: no message, the log names it.
        EXPECT_TRUE(Avisos().isEmpty()) << Avisos().toStdString();
        EXPECT_TRUE(Uteis::ErrorBuffer().contains(QStringLiteral("Ligação ausente: ") + QString::fromUtf8(b.texto)));
        int abertos = 0;
        VizinhosCampanha().*b.abridor = [&] { ++abertos; };
        // Stale values are set before the second click, so the checks after it prove that the
        // click itself names the caller and resets the ready flag.
        Sessao().CallingFormName.clear();
        Sessao().vID_QUIZ = QStringLiteral("9");
        Sessao().FormReady = true;
        (form->*b.botao)->click();
        EXPECT_EQ(abertos, 1) << b.texto;
        EXPECT_EQ(Sessao().CallingFormName, QStringLiteral("FrmCampanha"));
        EXPECT_FALSE(Sessao().FormReady);
    }
    // The quiz button is last in the table and the id is set to "9" before each click, so finding
    // it empty here is the work of that last button.
    EXPECT_TRUE(Sessao().vID_QUIZ.isEmpty());

    QString titulo;
    VizinhosCampanha().Agenda = [&](const QString &t) { titulo = t; };
    form->BtnAgenda->click();
    EXPECT_EQ(titulo, QStringLiteral("Agenda do Grupo"));

    QStringList leituras;
    // Each info button asks for one reading, recorded as id, title and type joined by bars. The
    // total guards against a button with no reading attached, and the two samples check the
    // arguments themselves.
    VizinhosCampanha().MontaLeitura = [&](const QString &id, const QString &t, int tipo) {
        leituras << id + QLatin1Char('|') + t + QLatin1Char('|') + QString::number(tipo);
    };
    for (QToolButton *i : form->BotoesInfo)
        i->click();
    EXPECT_EQ(leituras.size(), 29);
    EXPECT_TRUE(leituras.contains(QStringLiteral("146|Morrendo|0")));
    EXPECT_TRUE(leituras.contains(QStringLiteral("173|Distribuição de XP no App|12")));

    QString tipoPedido;
    // Answers at once in place of the real picker, calling back with an id and a name. The form
    // supplies the kind it asked for and appends the row.
    VizinhosCampanha().EscolherBanido = [&](const QString &tipo, auto banir) {
        tipoPedido = tipo;
        banir(QStringLiteral("33"), QStringLiteral("Escolhido"));
    };
    form->CmbBans->setCurrentText(QStringLiteral("Magia"));
    // The old row count is also the index of the row about to be added.
    const int antes = form->GridBanidos->rowCount();
    form->BtnBaneClick();
    EXPECT_EQ(tipoPedido, QStringLiteral("Magia"));
    ASSERT_EQ(form->GridBanidos->rowCount(), antes + 1);
    EXPECT_EQ(form->GridBanidos->item(antes, 2)->text(), QStringLiteral("Escolhido"));
    EXPECT_TRUE(form->BtnSalvar->isEnabled());

    // The tracker hides the campaign form; closing it stops the tracker's polling.
    int parado = 0;
    VizinhosCampanha().INI = [] {};
    VizinhosCampanha().PararTracker = [&] { ++parado; };
    form->show();
    form->BtnINIClick();
    EXPECT_FALSE(form->isVisible());
    form->show();
    // Closing the form stops the polling once and drops the master's role and the campaign id from
    // the session.
    form->BtnCloseClick();
    EXPECT_EQ(parado, 1);
    EXPECT_FALSE(Sessao().vMestre);
    EXPECT_TRUE(Sessao().vID_CMP.isEmpty());

    // Tutorial addresses come from Config.ini and go to the desktop's opener, web addresses
    // only; the button shows only while there is one, and says nothing when pressed without.
    QUrl aberta;
    // Replaces the desktop's opener so that no browser starts, and records the address it would
    // have been given.
    TFrmCampanha::AbreEndereco() = [&](const QUrl &u) { aberta = u; return true; };
    QString endereco;
    // The current reader is kept because the replacement refers to locals of this test and must
    // not outlive it.
    const auto lerAntes = Shell::Ligacoes().LerConfig;
    Shell::Ligacoes().LerConfig = [&](const QString &secao, const QString &chave, const QString &padrao) {
        return secao == QLatin1String("Tutorial") && chave == QLatin1String("Campanha") ? endereco : padrao;
    };
    // No address, a local file and a web address. The first two must act alike: the button is
    // hidden, and a direct call to its handler opens nothing and says nothing.
    for (const char *e : {"", "file:///etc/passwd", "https://videos.example.org/campanha"}) {
        endereco = QString::fromLatin1(e);
        aberta = QUrl();
        form->AtualizaTutorial();
        EXPECT_EQ(!form->BtnTutoria->isHidden(), endereco.startsWith(QLatin1String("https"))) << e;
        LimpaAvisos();
        form->BtnTutoriaClick();
        EXPECT_EQ(aberta.isValid(), endereco.startsWith(QLatin1String("https"))) << e;
        EXPECT_TRUE(Avisos().isEmpty()) << Avisos().toStdString();
    }
    Shell::Ligacoes().LerConfig = lerAntes;
    TFrmCampanha::AbreEndereco() = nullptr;
}

TEST_F(FrmCampanhaTest, DeletionAndTransferCloseOnlyAfterTheServerAgrees)
{
    struct Chamada {
        // Stays 0 until a fake is called, which is how the test knows that a wrong confirmation
        // word never reached the server.
        int tipo = 0;
        qint64 cmp = 0, usu = 0;
    };
    const struct {
        int tipo; // 1 delete, 2 transfer
        bool aceita;
    } casos[] = {{1, false}, {1, true}, {2, false}, {2, true}};
    // Every turn opens its own form, as an accepted request hides it and clears the campaign id
    // from the session.
    for (const auto &caso : casos) {
        Abrir(QString::number(world->cmp));
        form->show();
        Chamada ch;
        // Both fakes record their arguments and follow the same contract: true means done, false
        // comes with a reason that the form must show word for word.
        ServidorCampanha().Excluir = [&](qint64 id, QString &erro) {
            ch = {1, id, 0};
            if (!caso.aceita)
                erro = QStringLiteral("Apenas o mestre da campanha pode excluí-la.");
            return caso.aceita;
        };
        ServidorCampanha().Transferir = [&](qint64 id, qint64 usu, QString &erro) {
            ch = {2, id, usu};
            if (!caso.aceita)
                erro = QStringLiteral("O usuário não participa da campanha.");
            return caso.aceita;
        };
        if (caso.tipo == 1)
            form->BtnExcluirClick();
        else
            form->BtnTransfClick(world->jog1, QStringLiteral("Jogador Um"));
        EXPECT_TRUE(form->Memo->toPlainText().contains(QStringLiteral("CAMPANHA A")));
        EXPECT_FALSE(form->LayExclui->isHidden());

        LimpaAvisos();
        // A near miss of the word is refused with a hint. The capitals used below and the lower
        // case used in the next test both pass, so the comparison ignores case.
        form->EdtConfirma->setText(QStringLiteral("confirmar"));
        form->BtnConfirmaClick();
        EXPECT_EQ(Avisos(), QStringLiteral("Digite Confirmo na caixa acima se quiser prosseguir"));
        EXPECT_EQ(ch.tipo, 0);

        form->EdtConfirma->setText(QStringLiteral("CONFIRMO"));
        form->BtnConfirmaClick();
        EXPECT_EQ(ch.tipo, caso.tipo);
        EXPECT_EQ(ch.cmp, world->cmp);
        if (caso.tipo == 2)
            EXPECT_EQ(ch.usu, world->jog1);
        if (caso.aceita) {
            EXPECT_FALSE(form->isVisible());
            EXPECT_TRUE(Sessao().vID_CMP.isEmpty());
        } else {
            // After a refusal the panel stays open with the typed word kept, so the user can read
            // the reason and try again; only cancelling hides the panel and clears the word.
            EXPECT_TRUE(form->isVisible());
            EXPECT_FALSE(form->LayExclui->isHidden());
            EXPECT_EQ(form->LbErroExclui->text(), caso.tipo == 1 ? QStringLiteral("Apenas o mestre da campanha pode excluí-la.")
                                                                 : QStringLiteral("O usuário não participa da campanha."));
            EXPECT_EQ(form->EdtConfirma->text(), QStringLiteral("CONFIRMO"));
            form->BtnCancelaClick();
            EXPECT_TRUE(form->LayExclui->isHidden());
            EXPECT_TRUE(form->EdtConfirma->text().isEmpty());
        }
        delete form;
        form = nullptr;
    }
    // Nothing of the campaign went: the seam was the fake.
    EXPECT_EQ(Col("NOME"), "Campanha A");
}

TEST_F(FrmCampanhaTest, DeletionThroughTheRealServerLeavesNoneOfTheCampaignsRows)
{
    auto &sv = world->server;
    const std::string m = world->s(world->mestre);
    // A campaign of its own, owned by the master, so the world's campaign can serve at the end as
    // proof that nothing else was deleted.
    const int64_t id = sv.insert("INSERT INTO campanha.campanha (ID_USU, NOME, CONFIGS) VALUES (" + m + ", 'Apagar', '"
                                 + std::string(kConfigs) + "')");
    const std::string a = std::to_string(id);
    // The item needs this character's id, which makes the chain one level deep: the campaign, its
    // character and what the character holds.
    const int64_t pdm = sv.insert("INSERT INTO campanha.personagem (ID_CMP, TP, NOME) VALUES (" + a + ", 'PDM', 'Orc')");
    sv.sql("INSERT INTO campanha.itens (ID_CMP, ID_PER) VALUES (" + a + ", " + std::to_string(pdm) + ")");
    sv.sql("INSERT INTO campanha.tokens (ID_CMP) VALUES (" + a + ")");
    sv.sql("INSERT INTO campanha.local (ID_CMP, COMUM, NOME) VALUES (" + a + ", 0, 'so-dela')");
    sv.sql("INSERT INTO campanha.convite (ID_CMP, SIT) VALUES (" + a + ", 0)");
    sv.sql("INSERT INTO logins.agenda (ID_CMP, ID_USU) VALUES (" + a + ", " + m + ")");

    Abrir(QString::number(id));
    form->show();
    form->BtnExcluirClick();
    form->EdtConfirma->setText(QStringLiteral("confirmo"));
    // No fake is installed here, so the request goes through the server calls SetUp left in place.
    form->BtnConfirmaClick();
    EXPECT_FALSE(form->isVisible()) << form->LbErroExclui->text().toStdString();
    // Adds up the rows left in seven tables; one forgotten row in any of them makes the sum differ
    // from 0.
    EXPECT_EQ(sv.scalar("SELECT (SELECT COUNT(*) FROM campanha.campanha WHERE ID = " + a + ")"
                        " + (SELECT COUNT(*) FROM campanha.personagem WHERE ID_CMP = " + a + ")"
                        " + (SELECT COUNT(*) FROM campanha.itens WHERE ID_CMP = " + a + ")"
                        " + (SELECT COUNT(*) FROM campanha.tokens WHERE ID_CMP = " + a + ")"
                        " + (SELECT COUNT(*) FROM campanha.local WHERE ID_CMP = " + a + ")"
                        " + (SELECT COUNT(*) FROM campanha.convite WHERE ID_CMP = " + a + ")"
                        " + (SELECT COUNT(*) FROM logins.agenda WHERE ID_CMP = " + a + ")"),
              "0");
    EXPECT_EQ(Col("NOME"), "Campanha A");
}
