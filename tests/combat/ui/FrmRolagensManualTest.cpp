// The typed physical dice, the clearing button and the grapple family on the real dice
// form without a server: scripted dice, a fake sending hook and fake grids.
#include "AtaqueEspecial.h"
#include "Aparencia.h"
#include "Campanha.h"
#include "FormRolagensMundo.h"
#include "Dice.h"
#include "EstadoPersonagem.h"
#include "EstadoRolagem.h"
#include "FrmRolagens.h"
#include "MontaBase.h"
#include "FimRolagem.h"
#include "PassosRolar.h"
#include "PontosAcaoFe.h"
#include "Respostas.h"
#include "Sessao.h"
#include "Stores.h"
#include "VizinhosRolagem.h"
#include "TextoUtf8.h"

#include <QApplication>
#include <QDir>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTextEdit>
#include <deque>
#include <gtest/gtest.h>

namespace {

// One request as the sending hook received it: the marked names joined by commas, the d20 text and
// the keyed record, copied for comparison after the click has returned.
struct EnvioManual {
    QString alvos, d20;
    Registro::TParte parte;
};

// Gathers what a roll hands on: endings go to fins, special-attack requests to envios, kinds
// passed along to rolados. The base brings the form f, the scripted dados, the recorded perguntas
// and the result lines of memo().
class FrmRolagensManualTest : public test::FormRolagensLocal {
protected:
    QList<bool> fins;
    QList<EnvioManual> envios;
    QStringList rolados; // kinds that reached the branch installed before

    void SetUp() override
    {
        FormRolagensLocal::SetUp();
        Sessao().OrgPDJ = QStringLiteral("Ficha");
        Sessao().CallingFormName = QStringLiteral("FrmINI");
        // Typed dice are zeroed only when the roll completed; after a stop they must survive for
        // the resumed roll. The button comes back in both cases.
        PassosRolar().fimRolagem = [this](bool completa) {
            fins << completa;
            // The common ending's part that matters here.
            if (completa) {
                EstadoRolagem().InfAc = EstadoRolagem().InfCri = EstadoRolagem().InfDn = 0;
            }
            f->BtnSort->setEnabled(true);
        };
        PassosRolar().enviaParte = [this](const QString &a, const QString &d, const Registro::TParte &p) {
            envios << EnvioManual{a, d, p};
        };
        // Records the kind and ends the roll at once, so a kind that is passed along still goes
        // through the ending hook above.
        PassosRolar().outrosRamos = [this](const QString &tipo, const QString &) {
            rolados << tipo;
            f->FimRolagem();
        };
        Rolagem::GradesOrigem() = Rolagem::TGradesOrigem{};
        // Runs after the hooks are set because it builds on the branch installed before it: a
        // grapple is handled there and does not reach rolados.
        DadosUi::LigarEspecial();
        f->LayRola->show();
        f->LayAlvos->hide();
        f->LayBase->hide();
    }
    // Clears the held roll and the ending's outputs, whose callbacks capture locals of the test
    // that set them and would dangle in the next one.
    void TearDown() override
    {
        FormRolagensLocal::TearDown();
        Rolagem::RolagemPendente() = Rolagem::TRolagemPendente{};
        Rolagem::SaidaFim() = Rolagem::TSaidaFim{};
    }
    // Signals are blocked while the list is rebuilt, so the form's kind set-up does not run and
    // the dice rows keep what the test puts there.
    void tipo(const QString &t)
    {
        const QSignalBlocker b(f->CmbRola);
        f->CmbRola->clear();
        f->CmbRola->addItem(t);
        f->CmbRola->setCurrentIndex(0);
    }
    // Marks all the names given: column 0 holds the » sign, column 1 the name. Columns 2 to 5 get
    // no item here.
    void grade(const QStringList &marcados)
    {
        f->GridPlays->setColumnCount(6);
        f->GridPlays->setRowCount(int(marcados.size()));
        for (int r = 0; r < marcados.size(); ++r) {
            f->GridPlays->setItem(r, 0, new QTableWidgetItem(u8("»")));
            f->GridPlays->setItem(r, 1, new QTableWidgetItem(marcados[r]));
        }
    }
    // Row 1 carries the touch attack, one die +5, and row 9 the opposed grapple check, one die +9.
    void agarrar()
    {
        tipo(QStringLiteral("AE_Agarrar"));
        EstadoRolagem().vATQ_AE = QStringLiteral("Agarrar");
        EstadoRolagem().arma.TpArma = u8("Contusão");
        f->Dados[1].qd->setText("1");
        f->Dados[1].sd->setText("5");
        f->Dados[9].qd->setText("1");
        f->Dados[9].sd->setText("9");
    }
};

TEST_F(FrmRolagensManualTest, GrappleSendsOneRequestToTheMarkedTargets)
{
    agarrar();
    grade({"Orc", "Goblin"});
    // The totals use the first and third scripted dice: touch 12+5 = 17, grapple 3+9 = 12. The 4
    // and the 18 appear in neither result.
    dados = {12, 4, 3, 18};
    f->BtnSortClick();
    ASSERT_EQ(envios.size(), 1) << perguntas.textos.join('|').toStdString();
    EXPECT_EQ(envios[0].alvos, "Orc,Goblin");
    EXPECT_EQ(envios[0].d20, "");
    EXPECT_EQ(envios[0].parte.Valor("AC"), "17");
    EXPECT_EQ(envios[0].parte.Valor("AGA"), "12");
    EXPECT_EQ(memo(), QStringList({"Ataque de Agarrar em Orc,Goblin", "Ataque de Toque: D20: 12+5 = 17",
                                   "Ataque de Agarrar: D20: 3+9 = 12"}));
    EXPECT_EQ(fins, QList<bool>({true}));
    EXPECT_TRUE(rolados.isEmpty());
}

TEST_F(FrmRolagensManualTest, GrappleWithoutTargetAlertsAndGivesTheButtonBack)
{
    agarrar();
    dados = {12, 4, 3, 18};
    f->BtnSortClick();
    EXPECT_TRUE(envios.isEmpty());
    EXPECT_EQ(perguntas.textos, QStringList({u8("Não há jogadores no grid de iniciativa para enviar os testes!")}));
    EXPECT_EQ(fins, QList<bool>({false}));
    EXPECT_TRUE(f->BtnSort->isEnabled());
}

TEST_F(FrmRolagensManualTest, ActionsFormSelfOnlyEffectLeavesItsGridUnread)
{
    int leituras = 0;
    Rolagem::GradesOrigem().acoes = [&] {
        ++leituras;
        return QList<Rolagem::TLinhaAlvo>{{u8("»"), "Lobo", "", "", "", ""}};
    };
    agarrar();
    grade({"Orc"});
    Sessao().CallingFormName = QStringLiteral("FrmAcoes");
    // A target count of 0 means the effect falls on its user: the actions form's grid is not
    // asked, and the mark in the dice form, Orc, is used instead.
    Sessao().vBENEFICIOS = QStringLiteral("<ALV>0</ALV>");
    f->BtnSortClick();
    EXPECT_EQ(leituras, 0);
    ASSERT_EQ(envios.size(), 1);
    EXPECT_EQ(envios[0].alvos, "Orc");
    // Without the count the actions grid is read and wins: Lobo is sent although Orc is still
    // marked here.
    Sessao().vBENEFICIOS.clear();
    // Tag and uRola go back to 0 so this press counts as a new roll and not as a repetition of the
    // first.
    f->BtnSort->setProperty("Tag", 0);
    EstadoRolagem().uRola = 0;
    f->BtnSortClick();
    EXPECT_EQ(leituras, 1);
    ASSERT_EQ(envios.size(), 2);
    EXPECT_EQ(envios[1].alvos, "Lobo");
}

TEST_F(FrmRolagensManualTest, ManualChecksStopBeforeRolling)
{
    tipo(QStringLiteral("Teste de Força"));
    // acVazio says whether the refusal also empties the d20 field: 21 is wiped, while -3 stays in
    // place.
    struct Caso {
        const char *ac, *dn, *rotulo, *alerta;
        bool acVazio;
    };
    // The first three cases fail on the d20: above 20, missing, below 1. The last passes that
    // check with 10 and is stopped because the label Dano: demands a damage value.
    const Caso casos[] = {
        {"21", "", "Outros:", "O valor máximo de um dado deve ser 20!", true},
        {"", "", "Outros:", "Preencha o valor tirado no D20", false},
        {"-3", "", "Outros:", "O valor do D20 deve ser de 1 a 20!", false},
        {"10", "", "Dano:", "Preencha o valor tirado na rolagem dos dados de dano", false},
    };
    for (const Caso &c : casos) {
        perguntas.textos.clear();
        f->EdtAc->setText(c.ac);
        f->EdtDn->setText(c.dn);
        f->LbDano->setText(c.rotulo);
        f->BtnSort->setEnabled(false);
        f->BtnManualClick();
        ASSERT_EQ(perguntas.textos.size(), 1) << c.ac;
        EXPECT_TRUE(perguntas.textos[0].startsWith(u8(c.alerta))) << perguntas.textos[0].toStdString();
        // An empty entry stays empty whatever acVazio says: in the second case !*c.ac is true
        // because the string starts with its terminator.
        EXPECT_EQ(f->EdtAc->text().isEmpty(), c.acVazio || !*c.ac) << c.ac;
        EXPECT_TRUE(f->BtnSort->isEnabled());
    }
    EXPECT_TRUE(rolados.isEmpty());
    EXPECT_EQ(EstadoRolagem().InfAc, 0);
}

TEST_F(FrmRolagensManualTest, TypedValuesRollThenResetAfterACompletedRoll)
{
    // A kind the tracker rolls itself: its tests are the master's requests.
    tipo(QStringLiteral("Outras Rolagens"));
    f->EdtAc->setText("17");
    f->EdtCrit->setText("3");
    f->LbDano->setText("Outros:");
    // The branch sees the typed values while it rolls.
    int visto = 0;
    // Replaces the whole branch, including what LigarEspecial installed, so the test decides how
    // the roll ends. Ending with false leaves InfAc at 17 and InfCri at 3.
    PassosRolar().outrosRamos = [&](const QString &, const QString &) {
        visto = EstadoRolagem().InfAc;
        f->FimRolagem(false); // stopped: the values stay for the resumed roll
    };
    f->BtnManualClick();
    EXPECT_EQ(visto, 17);
    EXPECT_EQ(EstadoRolagem().InfAc, 17);
    EXPECT_EQ(EstadoRolagem().InfCri, 3);
    PassosRolar().outrosRamos = [&](const QString &, const QString &) {
        visto = EstadoRolagem().InfAc;
        f->FimRolagem(true);
    };
    // Tag 2 makes the press continue the stopped roll instead of starting a new one.
    f->BtnSort->setProperty("Tag", 2);
    f->BtnSortClick();
    EXPECT_EQ(visto, 17) << "the resumed roll keeps the typed die";
    EXPECT_EQ(EstadoRolagem().InfAc, 0);
    EXPECT_EQ(EstadoRolagem().InfCri, 0);
    // Not from the sheet: no turn-log mark.
    EXPECT_EQ(Sessao().vLogTurno, "");
}

TEST_F(FrmRolagensManualTest, FromTheSheetNothingRollsUnlessTheMasterIsTold)
{
    // No server here: the warning cannot go, so the typed values are not used.
    Sessao().CallingFormName = QStringLiteral("FrmFichas");
    // Nothing is expected to answer on this local port, so the notice to the master fails. The
    // typed 20 must then be dropped, with no roll and no mark in the turn log.
    Sessao().vServidor = QStringLiteral("http://127.0.0.1:1");
    Sessao().vLogTurno.clear();
    tipo(QStringLiteral("Teste de Força"));
    f->EdtAc->setText("20");
    f->BtnManualClick();
    ASSERT_EQ(perguntas.textos.size(), 1);
    EXPECT_TRUE(perguntas.textos[0].startsWith(u8("O mestre não pôde ser avisado"))) << perguntas.textos[0].toStdString();
    EXPECT_TRUE(rolados.isEmpty());
    EXPECT_EQ(EstadoRolagem().InfAc, 0);
    EXPECT_EQ(Sessao().vLogTurno, "");
    EXPECT_TRUE(f->BtnSort->isEnabled());
}

TEST_F(FrmRolagensManualTest, ClearingKeepsTheResistedRow)
{
    tipo(QStringLiteral("AE_Agarrar"));
    for (auto &d : f->Dados) {
        d.qd->setText("2");
        d.sd->setText("3");
    }
    f->MenResult->setPlainText("x");
    f->BtnLimpSortClick();
    for (const auto &d : f->Dados) {
        // The row with 22 faces holds the opposed check; it keeps its 2 and 3 while the other rows
        // are emptied.
        const bool resistido = d.faces == 22;
        EXPECT_EQ(d.qd->text(), resistido ? "2" : "") << d.faces;
        EXPECT_EQ(d.sd->text(), resistido ? "3" : "") << d.faces;
    }
    EXPECT_TRUE(f->MenResult->toPlainText().isEmpty());
    EXPECT_EQ(f->CmbRola->currentIndex(), -1);
}

// Answers the points question as the dialog would, by running the step registered for that button.
// The last context field is the question number plus the button. A missing step fails here but
// returns only from this helper, not from the calling test.
void responde(int botao)
{
    const TRespostas::TPasso *passo = Respostas().Passo(Rolagem::PerguntaPontosNumero, botao);
    ASSERT_NE(passo, nullptr) << botao;
    (*passo)(TContextoResposta{Rolagem::PerguntaPontosNumero, botao, Rolagem::PerguntaPontosNumero + botao});
}

// Builds the attack held back while the points question is open. A fresh copy per call lets a test
// compare what was sent with an untouched original.
Rolagem::TRolagemPendente ataquePendente()
{
    Rolagem::TRolagemPendente p;
    p.ativa = true;
    p.alvos = QStringLiteral("Orc$1,Lobo");
    p.d20 = QStringLiteral("$");
    p.parte.Campo(QStringLiteral("AC"), 17).Campo(QStringLiteral("DN"), 10);
    return p;
}

TEST_F(FrmRolagensManualTest, NoDeliversTheHeldRecordUnchangedOnce)
{
    Rolagem::RolagemPendente() = ataquePendente();
    // Button 3 is the refusal: the record goes out as held, and ativa drops so that a second
    // answer finds nothing to send.
    responde(3);
    ASSERT_EQ(envios.size(), 1);
    EXPECT_EQ(envios[0].alvos, "Orc$1,Lobo");
    EXPECT_EQ(envios[0].d20, "$");
    EXPECT_EQ(envios[0].parte, ataquePendente().parte);
    EXPECT_FALSE(Rolagem::RolagemPendente().ativa);
    responde(3);
    EXPECT_EQ(envios.size(), 1) << "nothing held, nothing sent again";
}

TEST_F(FrmRolagensManualTest, APointTheSheetCannotKeepIsNotSpent)
{
    // No server: the sheet cannot be saved, so the roll goes unchanged and the counter stays.
    Sessao().vServidor = QStringLiteral("http://127.0.0.1:1");
    Sessao().vID_PER = QStringLiteral("7");
    // The counter lives both in the character state and in the sheet document; the two must still
    // say 2 after the failed save.
    EstadoPersonagem().PDA = 2;
    Uteis::MemIniOp(Uteis::Doc::Ficha, "G", "Persona", "PDA", "2");
    Rolagem::RolagemPendente() = ataquePendente();
    // The die for the point. AC staying at 17 shows that the 6 was not added.
    dados = {6};
    responde(1);
    ASSERT_EQ(envios.size(), 1);
    EXPECT_EQ(envios[0].parte.Valor("AC"), "17");
    EXPECT_EQ(EstadoPersonagem().PDA, 2);
    EXPECT_EQ(Uteis::MemIniOp(Uteis::Doc::Ficha, "L", "Persona", "PDA"), "2");
    EXPECT_TRUE(perguntas.textos.join('|').contains(u8("O ponto não pôde ser gravado na ficha")))
        << perguntas.textos.join('|').toStdString();
}

TEST_F(FrmRolagensManualTest, NoOnAHeldTestSendsOnlyItsMessage)
{
    // The turn log names the character, or hides name and result from the players when the
    // roll was hidden; the failure report follows either way.
    const struct {
        bool secreto;
        const char *autor, *texto;
    } casos[] = {
        {false, "Lia", "Resultado: 13 Falhou por 2"},
        {true, "", "<MST>Lia: Resultado: 13</MST> Falhou por 2"},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.secreto);
        QList<Rolagem::TEnvioCanal> canal;
        QList<Rolagem::TLinhaTurno> turno;
        envios.clear();
        // Both callbacks capture lists local to this pass, so they are set again for each case and
        // dropped in TearDown.
        Rolagem::SaidaFim().envia = [&](const Rolagem::TEnvioCanal &e) { canal << e; };
        Rolagem::SaidaFim().log = [&](const Rolagem::TLinhaTurno &l) { turno << l; };
        EstadoPersonagem().PerNome = QStringLiteral("Lia");
        f->MenResult->setPlainText(QStringLiteral("Resultado: 13"));
        Rolagem::TRolagemPendente p;
        p.ativa = true;
        // For a held test the stored message is what goes to the master; no attack record is sent,
        // so envios stays empty.
        p.teste = true;
        p.mensagem = QStringLiteral("|MSG|#Rolagem de Lia# \rResultado: 13|");
        p.secreto = caso.secreto;
        p.notas = QStringLiteral(" Falhou por 2");
        Rolagem::RolagemPendente() = p;
        responde(3);
        ASSERT_EQ(canal.size(), 1);
        EXPECT_EQ(canal[0].comando, p.mensagem);
        EXPECT_EQ(canal[0].dest, "MST");
        ASSERT_EQ(turno.size(), 1);
        // Hidden, the author is blank and Lia moves inside the MST part with the result, while the
        // note follows outside it. Open, Lia is the author and the text is the result plus the
        // note.
        EXPECT_EQ(turno[0].autor, caso.autor);
        EXPECT_EQ(turno[0].texto, caso.texto);
        EXPECT_TRUE(envios.isEmpty());
    }
}

// Pictures of a grapple roll and of a refused typed die, in both themes: written only
// when TAVRO_CAPTURA names a folder.
TEST_F(FrmRolagensManualTest, DISABLED_Captura)
{
    const QString pasta = qEnvironmentVariable("TAVRO_CAPTURA");
    if (pasta.isEmpty())
        GTEST_SKIP() << "TAVRO_CAPTURA not set";
    QDir().mkpath(pasta);
    for (int tema : {1, 2}) {
        Sessao().vTema = tema;
        Aparencia::Tema(f);
        f->show();
        f->resize(1366, 728);
        agarrar();
        f->LayFisico->show();
        f->pClima->hide(); // the kind set-up hides it; it is not run here
        f->Dados[9].lay->show();
        grade({"Orc", "Goblin"});
        f->EdtAc->setText("14");
        dados = {12, 4, 3, 18};
        EstadoRolagem().uRola = 0;
        f->BtnSort->setProperty("Tag", 0);
        f->BtnManualClick();
        f->TResizeTimer();
        QApplication::processEvents();
        EXPECT_TRUE(f->grab().save(QStringLiteral("%1/agarrar-manual-tema%2.png").arg(pasta).arg(tema)));
        f->hide();
    }
}

} // namespace
