// The dice form's options on a real form without a server: count clamps as typed, the
// die pictures, the save options rewriting the spell's strings, the end-turn button.
#include "EstadoRolagem.h"
#include "FontesBase.h"
#include "FrmRolagens.h"
#include "Sessao.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Builds a bare form per test. The session and roll state are copied when the fixture is
// constructed, before SetUp changes them, and put back after the form is deleted.
class FrmRolagensOpcoesTest : public ::testing::Test {
protected:
    TFrmRolagens *f = nullptr;
    TSessao sessao = Sessao();
    TEstadoRolagem estado = EstadoRolagem();
    void SetUp() override
    {
        BotoesVizinhos() = TBotoesVizinhos{};
        f = new TFrmRolagens;
        // Opening from the sheet ends with FormReady set; here the form is only constructed, so
        // the flag is raised by hand.
        Sessao().FormReady = true;
    }
    void TearDown() override
    {
        delete f;
        BotoesVizinhos() = TBotoesVizinhos{};
        Sessao() = sessao;
        EstadoRolagem() = estado;
    }
};

TEST_F(FrmRolagensOpcoesTest, CountsAreClampedAsTypedAndPicturesCycle)
{
    // The limit depends on the row: row 1 cuts 3 down to 2, row 0 cuts 4 down to 1. The corrected
    // text is already there when setText returns.
    f->Dados[1].qd->setText("3");
    EXPECT_EQ(f->Dados[1].qd->text(), "2");
    f->Dados[0].qd->setText("4");
    EXPECT_EQ(f->Dados[0].qd->text(), "1");
    f->Dados[9].qd->clear();
    f->Dados[9].btn->click();
    EXPECT_EQ(f->Dados[9].qd->text(), "1");
    f->Dados[9].btn->click();
    EXPECT_EQ(f->Dados[9].qd->text(), "") << "without advantage 1 goes back to empty";
    f->RbIniVan->setChecked(true);
    f->Dados[1].qd->setText("1");
    f->Dados[1].btn->click();
    EXPECT_EQ(f->Dados[1].qd->text(), "2") << "with advantage a second d20";
    f->Dados[5].qd->setText("2");
    f->Dados[5].btn->click();
    EXPECT_EQ(f->Dados[5].qd->text(), "3");
}

TEST_F(FrmRolagensOpcoesTest, SaveOptionsRewriteTheSpellOnlyFromTheSpellsForm)
{
    Sessao().vBENEFICIOS = "<AC>1</AC><REF>15</REF><EFT>Reduz</EFT>";
    Sessao().vFRACASSO = ".";
    f->RbNao->setChecked(true);
    EXPECT_EQ(Sessao().vBENEFICIOS, "<AC>1</AC><REF>15</REF><EFT>Reduz</EFT>") << "not opened by the spells form";
    // Back to Sim first, since a radio button signals only a change: without this the next RbNao
    // would already be checked and no handler would run.
    f->RbSim->setChecked(true);
    Sessao().CallingFormName = "FrmMagias";
    // Now both save parts, REF and EFT, are cut out and the unrelated AC part stays.
    f->RbNao->setChecked(true);
    EXPECT_EQ(Sessao().vBENEFICIOS, "<AC>1</AC>");
    EXPECT_EQ(Sessao().vFRACASSO, ".");
    f->CmbTST->setCurrentIndex(2);
    f->CmbEFT->setCurrentIndex(0);
    f->EdtCD->setText("18");
    f->RbSim->setChecked(true);
    EXPECT_EQ(Sessao().vBENEFICIOS, "<AC>1</AC><VON>18</VON><EFT>Anula</EFT>");
    // The new 19 and the change of save are checked together: VON with 18 is replaced by FORT with
    // 19, not added beside it.
    f->EdtCD->setText("19");
    f->CmbTST->setCurrentIndex(0);
    EXPECT_EQ(Sessao().vBENEFICIOS, "<AC>1</AC><FORT>19</FORT><EFT>Anula</EFT>");
    EXPECT_EQ(Sessao().vFRACASSO, ".");
}

TEST_F(FrmRolagensOpcoesTest, EndTurnFromTheTrackerPassesTheTurnAndCloses)
{
    QStringList chamadas;
    // Both neighbours are recorded, so a call to the sheet's hook instead of the tracker's would
    // show up in the list.
    BotoesVizinhos().proximoCombatente = [&] { chamadas << "proximo"; };
    BotoesVizinhos().finalizaFicha = [&] { chamadas << "ficha"; };
    Sessao().CallingFormName = "FrmINI";
    f->show();
    f->BtnFinaliza->click();
    EXPECT_EQ(chamadas, QStringList{"proximo"});
    EXPECT_FALSE(f->isVisible());
}

}
