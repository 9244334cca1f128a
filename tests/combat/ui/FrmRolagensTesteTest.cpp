// A player's test on the real dice form without a server: the kind set-up fills the bonus
// from the sheet, the roll button rolls it with scripted dice and writes the lines; the
// tracker's group luck marks the player characters; other kinds keep their own branch.
#include "Aparencia.h"
#include "Campanha.h"
#include "FormRolagensMundo.h"
#include "Dice.h"
#include "EstadoPersonagem.h"
#include "EstadoRegras.h"
#include "EstadoRolagem.h"
#include "FrmRolagens.h"
#include "MontaBase.h"
#include "PassosRolar.h"
#include "Respostas.h"
#include "RolaTeste.h"
#include "Sessao.h"
#include "Stores.h"
#include "VizinhosRolagem.h"
#include "TextoUtf8.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTextEdit>
#include <deque>
#include <gtest/gtest.h>

namespace {

// Runs on the form, dice script and result lines that the base fixture supplies as f, dados and
// memo(). Each test picks a kind through escolhe(), or fills the combo itself, then presses the
// roll button by calling its handler directly.
class FrmRolagensTesteTest : public test::FormRolagensLocal {
protected:
    // Goes up by one each time the fimRolagem hook is called, so a test can tell that a roll
    // ended, and ended once.
    int fins = 0;

    void SetUp() override
    {
        FormRolagensLocal::SetUp();
        DaFicha();
        PassosRolar().fimRolagem = [this](bool) { ++fins; };
        DadosUi::LigarTeste();
    }
    // Replaces the combo's content with a single kind and runs that kind's set-up. The category is
    // stored in rAcao before CmbRolaChg() runs, so the set-up already finds it.
    void escolhe(const QString &tipo, int categoria)
    {
        EstadoRolagem().rAcao = categoria;
        {
            // Clearing and filling the combo would emit change signals of its own. They are held
            // back until the inner block closes, so the explicit CmbRolaChg() below is the one
            // set-up that runs.
            const QSignalBlocker b(f->CmbRola);
            f->CmbRola->clear();
            f->CmbRola->addItem(tipo);
            f->CmbRola->setCurrentIndex(0);
        }
        f->LayRola->show();
        f->CmbRolaChg();
    }
};

TEST_F(FrmRolagensTesteTest, AnUntrainedSkillFromTheSheetRollsWithItsNote)
{
    PersonagemRegras().atributos[4] = 14; // Wisdom +2
    // The list opens with a blank row of nine cells, so the skill sits at index 1. Its 2, 1 and 0
    // add up to the bonus of 3 expected in the form.
    EstadoPersonagem().totaisPericias = {QStringList(9), {"12", "Ouvir", "", "0", "Sab", "2", "1", "0", "2"}};
    Campanha().vSecessoFalahas = u8("Automático");
    escolhe(QStringLiteral("Teste de Ouvir"), 4);
    EXPECT_EQ(f->Dados[1].sd->text(), "3");
    EXPECT_EQ(f->Dados[1].qd->text(), "1");
    EXPECT_FALSE(f->BtnCD->isHidden()) << "the DC button belongs to skills";
    EXPECT_EQ(EstadoRolagem().codigoSemTreino, 2);

    // The first scripted value is the one that shows: 20 on the die plus the bonus of 3 gives the
    // 23 expected in the result line.
    dados = {20, 5};
    f->BtnSortClick();
    const QStringList linhas = memo();
    // Stops the test here if lines are lacking, because the checks below index up to the fourth
    // one.
    ASSERT_GE(linhas.size(), 4) << linhas.join('|').toStdString();
    EXPECT_EQ(linhas[1], "Teste Base: 3 + D20: 20 #S");
    EXPECT_EQ(linhas[2], "Resultado: 23");
    EXPECT_EQ(linhas[3], Rolagem::NotaSemTreino(2));
    EXPECT_EQ(fins, 1);

    // A second choice on the same form, without a fresh fixture, shows that what the skill left
    // behind is undone.
    escolhe(QStringLiteral("Teste de Vontade"), 2);
    EXPECT_TRUE(f->BtnCD->isHidden());
    EXPECT_EQ(EstadoRolagem().codigoSemTreino, 0) << "a new kind clears the note";
}

TEST_F(FrmRolagensTesteTest, TheTrackersGroupLuckMarksOnlyThePlayerCharacters)
{
    Sessao().OrgPDJ.clear();
    Sessao().CallingFormName = QStringLiteral("FrmINI");
    {
        // The grid already lists everyone: no rebuild from the server here.
        const QSignalBlocker b(f->RbAlvAll);
        f->RbAlvAll->setChecked(true);
    }
    // The size has to be set before the cells, since a QTableWidget does not take an item outside
    // its rows and columns.
    f->GridPlays->setRowCount(3);
    f->GridPlays->setColumnCount(6);
    // The mark starts on the creature, the wrong row, so the test sees it taken off there as well
    // as put on the player character. The ally stays unmarked too: being on the party's side is
    // not enough.
    const char *linhas[][3] = {{"", "Ana", "PDJ"}, {"»", "Orc", "CRI"}, {"", "Lobo", "ALI"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            f->GridPlays->setItem(r, c, new QTableWidgetItem(u8(linhas[r][c])));
    escolhe(QStringLiteral("Teste de Sorte do Grupo D100"), 5);
    EXPECT_EQ(f->GridPlays->item(0, 0)->text(), u8("»"));
    EXPECT_EQ(f->GridPlays->item(1, 0)->text(), "");
    EXPECT_EQ(f->GridPlays->item(2, 0)->text(), "");
    // This kind puts its single die in slot 0 and leaves slot 1 blank, where the skill test above
    // used slot 1.
    EXPECT_EQ(f->Dados[0].qd->text(), "1");
    EXPECT_EQ(f->Dados[1].qd->text(), "");
}

TEST_F(FrmRolagensTesteTest, OtherKindsAndTheTrackerKeepTheBranchThatWasThere)
{
    QStringList ramos;
    // Set before LigarTeste() is called again, so this is the branch already in place that has to
    // go on receiving the other kinds.
    PassosRolar().outrosRamos = [&](const QString &tipo, const QString &) { ramos << tipo; };
    DadosUi::LigarTeste();
    // Counting the call in SetUp, this is the third. If repeated calls stacked up, one press could
    // reach the hook more than once, and the single entry expected in ramos would not hold.
    DadosUi::LigarTeste(); // installed once
    f->CmbRola->addItem(QStringLiteral("Outras Rolagens"));
    f->CmbRola->setCurrentIndex(0);
    f->LayRola->show();
    f->LayAlvos->hide();
    f->LayBase->hide();
    f->BtnSortClick();
    EXPECT_TRUE(perguntas.textos.isEmpty()) << perguntas.textos.join('|').toStdString();
    EXPECT_EQ(ramos, QStringList({"Outras Rolagens"}));

    Sessao().CallingFormName = QStringLiteral("FrmINI");
    f->CmbRola->addItem(QStringLiteral("Teste de Vontade"));
    // Same form and same button, but now a kind this piece does handle, with the session saying
    // that the tracker opened it. Neither the other branch nor the player's roll may take it.
    f->CmbRola->setCurrentIndex(1);
    f->BtnSortClick();
    EXPECT_EQ(ramos.size(), 1) << "the master's test is the requests' branch, not a player's roll";
    EXPECT_EQ(memo().size(), 1) << "nothing rolled here";
}


// Pictures of a rolled skill test from the sheet and of the tracker's group luck, in both
// themes: written only when TAVRO_CAPTURA names a folder.
TEST_F(FrmRolagensTesteTest, DISABLED_Captura)
{
    const QString pasta = qEnvironmentVariable("TAVRO_CAPTURA");
    if (pasta.isEmpty())
        GTEST_SKIP() << "TAVRO_CAPTURA not set";
    QDir().mkpath(pasta);
    PersonagemRegras().atributos[4] = 14;
    EstadoPersonagem().totaisPericias = {QStringList(9), {"12", "Ouvir", "", "0", "Sab", "2", "1", "0", "2"}};
    Campanha().vSecessoFalahas = u8("Automático");
    Campanha().vVantagem = true;
    // Both pictures are taken for each theme. The session values are set again at the top because
    // the second half of a pass leaves them as the tracker's.
    for (int tema : {1, 2}) {
        Sessao().vTema = tema;
        Sessao().OrgPDJ = QStringLiteral("Ficha");
        Sessao().CallingFormName = QStringLiteral("FrmFichas");
        f->resize(1366, 728);
        Aparencia::Tema(f);
        f->show();
        escolhe(QStringLiteral("Teste de Ouvir"), 4);
        f->RbIniVan->setChecked(true);
        dados = {7, 20};
        f->BtnSortClick();
        // The layout step is called by hand and the waiting events are processed, so that the grab
        // shows the finished form.
        f->TResizeTimer();
        QApplication::processEvents();
        EXPECT_TRUE(f->grab().save(QStringLiteral("%1/teste-pericia-tema%2.png").arg(pasta).arg(tema)));

        Sessao().OrgPDJ.clear();
        Sessao().CallingFormName = QStringLiteral("FrmINI");
        Sessao().vMestre = true;
        {
            const QSignalBlocker b(f->RbAlvAll);
            f->RbAlvAll->setChecked(true);
        }
        f->GridPlays->setRowCount(4);
        const char *linhas[][3] = {{"", "Aria", "PDJ"}, {"", "Orc Chefe", "Orc"}, {"", "Lobo", "ALI"}, {"", "Bran", "PDJ"}};
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 3; ++c)
                f->GridPlays->setItem(r, c, new QTableWidgetItem(u8(linhas[r][c])));
        escolhe(QStringLiteral("Teste de Sorte do Grupo D100"), 5);
        // Takes away the lines of the skill test rolled just before, which would otherwise appear
        // in the group luck picture.
        f->MenResult->clear();
        f->TResizeTimer();
        QApplication::processEvents();
        EXPECT_TRUE(f->grab().save(QStringLiteral("%1/sorte-grupo-tema%2.png").arg(pasta).arg(tema)));
        f->hide();
    }
}

}
