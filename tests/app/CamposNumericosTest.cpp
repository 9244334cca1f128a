// The forms' numeric fields, as the program builds them: a letter is refused as it is
// typed and the reason shows beside the field; a number out of range is marked when the
// user leaves the field.

#include "Programa.h"

#include "Campos.h"
#include "FrmCampanha.h"
#include "FrmDano.h"
#include "FrmNiveis.h"
#include "FrmReport.h"
#include "FrmTeste.h"
#include "Sessao.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <memory>
#include <gtest/gtest.h>

namespace {

class CamposNumericosTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Sessao() = TSessao{};
        Programa::Ligar();
        Programa::Criar(QString());
    }
    void TearDown() override
    {
        formas.clear();
        Programa::Destruir();
        Sessao() = TSessao{};
    }
    std::vector<std::unique_ptr<QWidget>> formas;
};

TEST_F(CamposNumericosTest, LettersAreRefusedAsTypedAndTheReasonShowsBesideTheField)
{
    const struct {
        std::function<QWidget *()> forma;
        const char *campo;
        const char *fora; // a number past the range
        const char *motivo;
    } casos[] = {
        {[] { return new TFrmTeste; }, "EdtBon", "1000", "Digite só números, de -999 a 999."},
        {[] { return new TFrmDano; }, "EdtCA", "1000", "Digite só números, de 0 a 999."},
        {[] { return new TFrmReport; }, "EdtTimer", "0", "Digite só números, de 1 a 60000."},
        {[] { return new TFrmCampanha; }, "EdtAtrPDJ", "1000", "Digite só números, de 0 a 999."},
        {[] { return new TFrmNiveis; }, "EdtDV", "1000", "Digite só números, de 0 a 999."},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.campo);
        formas.emplace_back(c.forma());
        QWidget *f = formas.back().get();
        auto *e = f->findChild<QLineEdit *>(QLatin1String(c.campo));
        ASSERT_TRUE(e);
        e->clear();
        QTest::keyClicks(e, QStringLiteral("a"));
        EXPECT_EQ(e->text(), QString());
        EXPECT_EQ(Campos::Motivo(e), QString::fromUtf8(c.motivo));
        QLabel *nota = Campos::Nota(e);
        // Beside the field in its own box (the page holding it may be another tab's).
        EXPECT_EQ(nota->parentWidget(), e->parentWidget());
        EXPECT_TRUE(nota->isVisibleTo(e->parentWidget())) << "the reason is beside the field, not only in its tip";
        EXPECT_EQ(nota->text(), QString::fromUtf8(c.motivo));

        // The next digit takes the reason back.
        QTest::keyClicks(e, QStringLiteral("7"));
        EXPECT_EQ(e->text(), QStringLiteral("7"));
        EXPECT_TRUE(Campos::Motivo(e).isEmpty());

        // Out of range: marked as the user leaves the field, the number kept.
        e->setText(QString::fromUtf8(c.fora));
        emit e->editingFinished();
        EXPECT_EQ(Campos::Motivo(e), QString::fromUtf8(c.motivo));
        EXPECT_EQ(e->text(), QString::fromUtf8(c.fora));
    }
}

}
