// The dice form's tools on a real form without a server: the debug snapshot and its row
// only while tracing is on, the help button's page, and the DC button's calculator
// writing the DC back into EdtCDT.
#include "AberturaDescricao.h"
#include "CalculoCD.h"
#include "Campanha.h"
#include "FormRolagensMundo.h"
#include "Consulta.h"
#include "Dice.h"
#include "EstadoRolagem.h"
#include "FontesBase.h"
#include "FrmCD.h"
#include "FrmRolagens.h"
#include "MontaBase.h"
#include "PassosRolar.h"
#include "Respostas.h"
#include "ServerCall.h"
#include "Sessao.h"
#include "Stores.h"
#include "VizinhosRolagem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <deque>

namespace {

// Checks the tools around a roll by replacing their outward ends with recorders: this opener notes
// the pages asked for, a fake server call collects the log rows, and a fake sending step copies
// the debug text. The copy is taken in the middle of a press, between the snapshot and the moment
// the text is sent as a row and emptied, which is how the tests can tell the order of those steps.
// The debug text, the session and the calculator's DC are shared state, so the fixture puts them
// back around each test.
struct AbridorFalsoFerramentas : Descricoes::IAbridorDescricao {
    QStringList lidos;
    void Ler(QObject *, const QString &id, const QString &nome, int tipo, bool) override
    {
        lidos << id + QLatin1Char('|') + nome + QLatin1Char('|') + QString::number(tipo);
    }
    void Navegar(QObject *) override {}
    void Escolher(QObject *, const Descricoes::TPedidoEscolha &) override {}
};

class FrmRolagensFerramentasTest : public test::FormRolagensLocal {
protected:
    QList<QJsonArray> logs;
    QStringList canalNoEnvio;

    void SetUp() override
    {
        FormRolagensLocal::SetUp();
        DaFicha();
        // Tracing starts off, so a test that wants the snapshot has to ask for it by vTrace or by
        // the ChKDebug box.
        Sessao().vTrace = false;
        BotoesVizinhos() = TBotoesVizinhos{};
        DadosUi::LigarFerramentas();
        // The sending step stands for the channel: what the log holds when it runs.
        PassosRolar().enviaCallBack = [this](const QString &, const QString &, const Rolagem::TRegistroAtaque &) {
            canalNoEnvio << Uteis::TestDebugText();
        };
        Uteis::TestDebugText().clear();
        // Answers 1 to whatever method is called, but keeps the parameters of EnviarLog only, so
        // other calls cannot disturb the row counts.
        Uteis::SetServerCallFake([this](const QString &metodo, const QJsonArray &p) {
            if (metodo == QLatin1String("EnviarLog"))
                logs << p;
            return QJsonValue(1);
        });
    }
    void TearDown() override
    {
        // The fake captures this fixture, so it is taken out before the fixture is destroyed.
        Uteis::SetServerCallFake({});
        Uteis::TestDebugText().clear();
        FormRolagensLocal::TearDown();
        BotoesVizinhos() = TBotoesVizinhos{};
        // CDDaExecucao gives access to a value that outlives the test; left at 14 it would reach
        // the next one.
        CalculoCD::CDDaExecucao() = 0;
    }

    // Prepares an attack on one marked target, Orc, with 1d20 + 5 to hit and 1d8 + 3 damage. It
    // leaves the dice and the press to the caller, which may still change the tracing in between.
    void Ataque()
    {
        f->LayRola->show();
        f->LbTipo->setText(QStringLiteral("Arma:"));
        // Signals are blocked while the combo is filled, so the form's handlers do not react to
        // the choice and change the fields set here.
        f->CmbRola->blockSignals(true);
        f->CmbRola->addItems({QStringLiteral("001_Espada")});
        f->CmbRola->setCurrentIndex(0);
        f->CmbRola->blockSignals(false);
        f->LayBase->hide();
        f->LayAlvos->show();
        f->GridPlays->setRowCount(1);
        f->GridPlays->setColumnCount(6);
        for (int c = 0; c < 6; ++c)
            f->GridPlays->setItem(0, c, new QTableWidgetItem(c == 1 ? QStringLiteral("Orc") : QString()));
        // The loop above has already put an item in this cell; item() would return null for a cell
        // without one.
        f->GridPlays->item(0, 0)->setText(Rolagem::Marca);
        f->Dados[1].qd->setText(QStringLiteral("1"));
        f->Dados[1].sd->setText(QStringLiteral("5"));
        f->Dados[4].qd->setText(QStringLiteral("1"));
        f->Dados[4].sd->setText(QStringLiteral("3"));
        TArmaRolagem &a = EstadoRolagem().arma;
        a.sMARGEM = QStringLiteral("19");
        a.sDECISIVO = QStringLiteral("2");
        a.sQTDD = QStringLiteral("1");
        a.sDANO = QStringLiteral("3");
        a.sDADO = QStringLiteral("d8");
    }
};

}

TEST_F(FrmRolagensFerramentasTest, WithTracingOffNothingIsWrittenNorSent)
{
    Ataque();
    dados = {12, 3, 4};
    f->BtnSortClick();
    ASSERT_EQ(canalNoEnvio.size(), 1) << perguntas.textos.join('\n').toStdString();
    // Null and empty strings compare equal in Qt, so this holds for an emptied text as well as for
    // one never written.
    EXPECT_EQ(canalNoEnvio[0], QString());
    EXPECT_TRUE(logs.isEmpty());
    EXPECT_TRUE(Uteis::TestDebugText().isEmpty());
}

TEST_F(FrmRolagensFerramentasTest, WithTracingOnOneRowHoldsTheSnapshotTakenBeforeTheDice)
{
    Ataque();
    Sessao().vTrace = true;
    dados = {12, 3, 4};
    f->BtnSortClick();
    // Switched off ahead of the first ASSERT, which leaves the test body when it fails and would
    // skip a later reset.
    Sessao().vTrace = false;
    ASSERT_EQ(canalNoEnvio.size(), 1);
    const QString &log = canalNoEnvio[0];
    EXPECT_TRUE(log.startsWith(QStringLiteral("\r\rComponentes:\rrAcao:0 Ataque\rCmbRola := 001_Espada\r")))
        << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("\r1d20 + 5\r1d8 + 3\r")));
    EXPECT_TRUE(log.contains(QStringLiteral("\rShowForm: True\r")));
    // uRola is still the previous roll's: the snapshot comes before the dice.
    EXPECT_TRUE(log.contains(QStringLiteral("\ruRola:0\r")));

    ASSERT_EQ(logs.size(), 1);
    EXPECT_EQ(logs[0].size(), 2);
    // Equal to what the sending step saw, so nothing was added to the text between the sending and
    // the log row.
    EXPECT_EQ(logs[0][0].toString(), log);
    EXPECT_EQ(logs[0][1].toString(), QStringLiteral("Rolagens"));
    EXPECT_TRUE(Uteis::TestDebugText().isEmpty());
}

TEST_F(FrmRolagensFerramentasTest, TheHiddenBoxAsksForTheSnapshotToo)
{
    Ataque();
    // vTrace is still false from SetUp, so the box alone causes the row.
    f->ChKDebug->setChecked(true);
    dados = {12, 3, 4};
    f->BtnSortClick();
    ASSERT_EQ(logs.size(), 1);
    EXPECT_TRUE(logs[0][0].toString().contains(QStringLiteral("Componentes:")));
}

TEST_F(FrmRolagensFerramentasTest, TheHelpButtonOpensThePageOfTheKind)
{
    AbridorFalsoFerramentas abridor;
    // The opener is a local object behind a shared pointer, hence the reset to nullptr below
    // before it goes out of scope.
    Descricoes::DefinirAbridor(&abridor);
    f->BtnInf->click();  // no kind: nothing
    EstadoRolagem().rAcao = Categoria::AtaquesEspeciais;
    f->CmbRola->blockSignals(true);
    f->CmbRola->addItems({QStringLiteral("AE_Agarrar"), QStringLiteral("AE_Sopro")});
    f->CmbRola->setCurrentIndex(0);
    f->BtnInf->click();
    f->CmbRola->setCurrentIndex(1);
    f->BtnInf->click();
    f->CmbRola->blockSignals(false);
    Descricoes::DefinirAbridor(nullptr);
    // Three clicks, one page: the click without a kind and the one on AE_Sopro add nothing. The
    // name arrives without its AE_ prefix.
    EXPECT_EQ(abridor.lidos, QStringList({QStringLiteral("29|Agarrar|0")}));
}

TEST_F(FrmRolagensFerramentasTest, TheDCButtonsCalculatorWritesEdtCDTWhenItCloses)
{
    CalculoCD::CDDaExecucao() = 14;
    f->CmbRola->blockSignals(true);
    f->CmbRola->addItem(QStringLiteral("Iniciativa"));
    f->CmbRola->setCurrentIndex(0);
    f->CmbRola->blockSignals(false);
    // Starts at a value different from 14, so the final check can only pass if closing the
    // calculator rewrites the field.
    f->EdtCDT->setText(QStringLiteral("3"));
    f->BtnCD->click();
    // Execution gets here with the calculator still open, so the click does not wait for it. It is
    // found as a child of the dice form.
    TFrmCD *cd = f->findChild<TFrmCD *>();
    ASSERT_TRUE(cd);
    EXPECT_TRUE(cd->isVisible());
    // With nothing in the list, the 14 written on closing comes from CDDaExecucao and not from
    // chosen entries.
    EXPECT_TRUE(cd->Lista().vazia());
    cd->close();
    EXPECT_EQ(f->EdtCDT->text(), QStringLiteral("14"));
}
