// The end of a roll on a real dice form without a server: the utility rolls read the grid
// and the visibility choices, the ending reports, logs, counts down and repeats a warband.
#include "Consulta.h"
#include "Dice.h"
#include "EstadoPersonagem.h"
#include "EstadoRolagem.h"
#include "FimRolagem.h"
#include "FormRolagensMundo.h"
#include "FrmRolagens.h"
#include "PassosRolar.h"
#include "Respostas.h"
#include "Sessao.h"
#include "Stores.h"
#include "VizinhosRolagem.h"
#include "TextoUtf8.h"

#include "PrintQt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>
#include <deque>
#include <gtest/gtest.h>

namespace {

// Runs the last stage of a roll with its outputs turned into lists: this dialog records questions
// and notices without answering them, while the fixture records channel messages and turn log
// lines. Most tests go through BtnSortClick, which rolls and then ends the roll; one calls
// FimRolagem directly to choose between a stop and a normal end. The session, the roll in progress
// and the output hooks are shared by the whole process, so they are set before a test and cleared
// after it. Questions are kept as number, bar and text, and plain alerts as bare text.
struct Dialogo : IPerguntasRolagem {
    QStringList textos;
    QString guardado;
    void Pergunta(const QString &texto, const QString &, const QString &, const QString &, int n) override
    {
        textos << QString::number(n) + QLatin1Char('|') + texto;
    }
    void PerguntaGuardando(const QString &texto, const QString &b1, const QString &b2, const QString &b3, int n,
                           const QString &g) override
    {
        // Keeps the message that waits for the answer, then records the question like any other,
        // so textos stays in the order of the calls.
        guardado = g;
        Pergunta(texto, b1, b2, b3, n);
    }
    void Alerta(const QString &texto) override { textos << texto; }
    void OK(const QString &texto) override { textos << QStringLiteral("OK|") + texto; }
};

class FrmRolagensFimTest : public test::FormRolagensLocal {
protected:
    Dialogo dialogo;
    QList<Rolagem::TEnvioCanal> envios;
    QList<Rolagem::TLinhaTurno> logs;

    void SetUp() override
    {
        FormRolagensLocal::SetUp();
        VizinhosRolagem().perguntas = &dialogo;
        Sessao().vID_CMP = QStringLiteral("5");
        Sessao().vLogTurno.clear();
        // A leftover from an earlier roll, such as a pending point offer, would send the ending
        // down another path.
        RolagemEmCurso() = TRolagemEmCurso{};
        Rolagem::SaidaFim().envia = [this](const Rolagem::TEnvioCanal &e) { envios << e; };
        Rolagem::SaidaFim().log = [this](const Rolagem::TLinhaTurno &l) { logs << l; };
    }
    void TearDown() override
    {
        // The two hooks capture this fixture, so they are emptied before the base tears down the
        // form and before the fixture is destroyed.
        Rolagem::SaidaFim() = Rolagem::TSaidaFim{};
        FormRolagensLocal::TearDown();
        RolagemEmCurso() = TRolagemEmCurso{};
        Uteis::TestDebugText().clear();
    }

    // The master's tracker with an "Outros" kind chosen and the grid's rows.
    void MestreOutros(const QString &tipo, const QList<std::tuple<bool, QString, QString>> &linhas)
    {
        Sessao().vMestre = true;
        Sessao().vPDJ = false;
        Sessao().CallingFormName = QStringLiteral("FrmINI");
        EstadoRolagem().rAcao = Categoria::Outras;
        // Stands for the tracker's current row: column 1 gives the name and column 4 the id, and
        // other columns are empty. Those two values form the author of a log line.
        VizinhosRolagem().rastreador.celula = [](int c) {
            return c == 1 ? QStringLiteral("Orc") : c == 4 ? QStringLiteral("MON_3") : QString();
        };
        f->LayRola->show();
        f->LbTipo->setText(QStringLiteral("Tipo:"));
        f->CmbRola->addItem(tipo);
        f->CmbRola->setCurrentIndex(0);
        f->LayBase->hide();
        // Direction and hours show no targets; the random character does.
        f->LayAlvos->setVisible(!linhas.isEmpty());
        f->GridPlays->setColumnCount(6);
        f->GridPlays->setRowCount(int(linhas.size()));
        for (int r = 0; r < linhas.size(); ++r) {
            const auto &[marcada, nome, id] = linhas[r];
            // Every cell gets an item first, because the setText calls below go through item(),
            // which returns null for an empty cell.
            for (int c = 0; c < 6; ++c)
                f->GridPlays->setItem(r, c, new QTableWidgetItem());
            f->GridPlays->item(r, 0)->setText(marcada ? Rolagem::Marca : QString());
            f->GridPlays->item(r, 1)->setText(nome);
            f->GridPlays->item(r, 3)->setText(id);
        }
    }
};

TEST_F(FrmRolagensFimTest, TheMasterDrawsACharacterTellsHimAndCountsDown)
{
    MestreOutros(Rolagem::TipoSortear, {{false, QStringLiteral("Ana"), QStringLiteral("11")},
                               {true, QStringLiteral("Bia"), QStringLiteral("12")}});
    f->RBPerSort->setChecked(true);
    EstadoRolagem().InfAc = 17;
    f->BtnSortClick();

    // One face was asked for because one row is marked. Ana is in the grid without a mark and
    // takes no part; counting rows instead of marks would ask for 2.
    EXPECT_EQ(faces, QList<int>{1});
    EXPECT_EQ(memo(), QStringList({QStringLiteral("Sortear de um Personagem"), QStringLiteral("Sorteado: Bia")}));
    ASSERT_EQ(envios.size(), 1);
    EXPECT_EQ(envios[0].dest, QStringLiteral("PDJ"));
    // The id comes from column 3 of the drawn row, so the message goes to Bia herself and not to
    // the whole group.
    EXPECT_EQ(envios[0].idDest, QStringLiteral("12"));
    EXPECT_EQ(dialogo.textos, QStringList{QStringLiteral("OK|Bia foi Sorteado")});
    // The draw's own log line; the kind is not reported again by the ending.
    EXPECT_EQ(logs, QList<Rolagem::TLinhaTurno>{(Rolagem::TLinhaTurno{QString(), QStringLiteral("Sortear de um Personagem\rSorteado: Bia")})});
    EXPECT_EQ(Sessao().vLogTurno, QStringLiteral("Sortear de um Personagem\rSorteado: Bia"));
    // A normal end uses up the manual value, which the stop in the player's test below must leave
    // alone.
    EXPECT_EQ(EstadoRolagem().InfAc, 0);
    EXPECT_TRUE(f->TFecha->isActive());
    EXPECT_EQ(f->TFecha->property("Tag").toInt(), Rolagem::ContagemFechar);
    EXPECT_TRUE(f->BtnSort->isEnabled());
}

TEST_F(FrmRolagensFimTest, AHourRollIsLoggedForTheTrackersCurrentRowAndShownToAllWhenAsked)
{
    MestreOutros(u8("Hora da Noite (18 às 24)"), {});
    f->RbTstVer->setChecked(true);
    // The highest value of both dice gives 23:59, the last minute of the range; an hour of 24 or a
    // minute of 60 would show up here.
    dados = {6, 60};
    f->BtnSortClick();
    EXPECT_EQ(memo().last(), QStringLiteral("Hora: 23:59"));
    ASSERT_EQ(logs.size(), 1);
    // No target is involved, so the author is built from the tracker row: Orc from column 1 and
    // MON_3 from column 4.
    EXPECT_EQ(logs[0].autor, QStringLiteral("<MST>Orc</MST><PDJ>MON_3</PDJ>"));
    EXPECT_TRUE(logs[0].texto.endsWith(QStringLiteral("Hora: 23:59")));
    ASSERT_EQ(envios.size(), 1);
    EXPECT_EQ(envios[0].tp, QStringLiteral("L"));
    EXPECT_TRUE(envios[0].comando.startsWith(QStringLiteral("|ALL|MSG|")));
}

TEST_F(FrmRolagensFimTest, AWarbandsRollIsPressedAgainUntilItsUnitsRunOut)
{
    MestreOutros(u8("Direção"), {});
    EstadoRolagem().bando.atuante = true;
    EstadoRolagem().bando.unidades = 3;
    f->BtnSortClick();
    // The test presses once; the later presses come through the event loop. The limit of 10 turns
    // makes a repetition that never arrives fail the checks below instead of hanging the test.
    for (int i = 0; i < 10 && EstadoRolagem().bando.unidades > 0; ++i)
        QCoreApplication::processEvents();
    // One direction die of 16 faces for each of the three units.
    EXPECT_EQ(faces, QList<int>({16, 16, 16}));
    EXPECT_EQ(EstadoRolagem().bando.unidades, 0);
    EXPECT_EQ(logs.size(), 1) << "only the last unit logs";
    EXPECT_TRUE(dialogo.textos.isEmpty()) << "no repeat question between the units";
}

TEST_F(FrmRolagensFimTest, APlayersResultGoesToTheMasterAndAStopKeepsTheManualValues)
{
    Sessao().vMestre = false;
    Sessao().vPDJ = true;
    Sessao().CallingFormName = QStringLiteral("FrmFichas");
    EstadoPersonagem().PerNome = QStringLiteral("Ana");
    EstadoRolagem().rAcao = Categoria::Habilidades;
    f->CmbRola->addItem(u8("Teste de Força"));
    f->CmbRola->setCurrentIndex(0);
    // FimRolagem is called without a roll, so the result it reports is written into the memo by
    // hand.
    f->MenResult->append(u8("Teste de Força"));
    f->MenResult->append(QStringLiteral("Resultado: 13"));
    // Text still waiting in the turn log, to see what the ending does with it before logging its
    // own result.
    Sessao().vLogTurno = QStringLiteral("antes");

    // A stop: the report still goes, but the manual value stays and nothing counts down.
    EstadoRolagem().InfAc = 17;
    f->FimRolagem(false);
    EXPECT_EQ(EstadoRolagem().InfAc, 17);
    EXPECT_FALSE(f->TFecha->isActive());
    ASSERT_EQ(envios.size(), 1);
    EXPECT_EQ(envios[0].dest, QStringLiteral("MST"));
    EXPECT_TRUE(Sessao().vLogTurno.isEmpty());
    EXPECT_EQ(logs.first().texto, QStringLiteral("antes")) << "what waited is logged, not dropped";

    // With the point offer the message waits in the dialog.
    envios.clear();
    RolagemEmCurso().ofertaPontos = true;
    // The offer needs both the flag and a sheet with a point left, here 1.
    VizinhosRolagem().ficha.pontosAcao = [] { return 1; };
    f->FimRolagem(true);
    EXPECT_TRUE(envios.isEmpty());
    ASSERT_FALSE(dialogo.textos.isEmpty());
    EXPECT_TRUE(dialogo.textos.last().startsWith(QStringLiteral("249|")));
    // The message was not lost: the dialog holds it together with question 249, to be sent once
    // that is answered.
    EXPECT_TRUE(dialogo.guardado.startsWith(QStringLiteral(" $ $|MSG|#Rolagem de ")));
    // The offer is made once; left standing, the flag would repeat it at the next ending.
    EXPECT_FALSE(RolagemEmCurso().ofertaPontos);
    EXPECT_EQ(EstadoRolagem().InfAc, 0);
    EXPECT_TRUE(f->TFecha->isActive());
}

TEST_F(FrmRolagensFimTest, TheDebugRowTakesTheRollLogAndEmptiesIt)
{
    MestreOutros(u8("Direção"), {});
    QString enviado;
    PassosRolar().gravaDepuracao = [&](const QString &r) { enviado = r; };
    // Placed by hand, so the exact comparison below shows that the row takes the text as it
    // stands, with nothing added.
    Uteis::TestDebugText() = QStringLiteral("Componentes: x");
    f->ChKDebug->setChecked(true);
    f->BtnSortClick();
    EXPECT_EQ(enviado, QStringLiteral("Componentes: x"));
    EXPECT_TRUE(Uteis::TestDebugText().isEmpty());
}

}

namespace {

TEST_F(FrmRolagensFimTest, AKindNoStepRollsReportsNothingAndGivesTheButtonBack)
{
    // Borrowed for the form fields only; the next lines turn the session from the master in the
    // tracker into a player on the sheet.
    MestreOutros(QStringLiteral("Outras Rolagens"), {});
    Sessao().vMestre = false;
    Sessao().vPDJ = true;
    Sessao().CallingFormName = QStringLiteral("FrmFichas");
    f->BtnSortClick();
    EXPECT_TRUE(envios.isEmpty());
    EXPECT_TRUE(logs.isEmpty());
    // A press that rolled nothing must still leave the button usable, or the user could not
    // correct the fields and try again.
    EXPECT_TRUE(f->BtnSort->isEnabled());
    EXPECT_FALSE(f->TFecha->isActive());

    // With a d100 count the same kind rolls a percentile and ends like any roll.
    f->Dados[0].qd->setText(QStringLiteral("1"));
    dados = {42};
    f->BtnSort->setProperty("Tag", 2); // the repeat question answered "Sim"
    f->BtnSortClick();
    EXPECT_EQ(memo().last(), QStringLiteral("Percentual: 42%"));
    ASSERT_EQ(envios.size(), 1);
    EXPECT_EQ(envios[0].dest, QStringLiteral("MST"));
}

}
