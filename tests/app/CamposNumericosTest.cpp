// The forms' numeric fields, as the program builds them: a letter is refused as it is
// typed and the reason shows beside the field; a number out of range is marked when the
// user leaves the field.

#include "Programa.h"

#include "Campos.h"
#include "FrmCampanha.h"
#include "FrmDano.h"
#include "FrmINI.h"
#include "FrmNiveis.h"
#include "FrmReport.h"
#include "FrmTeste.h"
#include "PainelCriacao.h"
#include "ServicoAcoes.h"
#include "Sessao.h"
#include "VizinhosCombate.h"

#include <QApplication>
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
        iniAntes = VizinhosCombate().BtnINIClick;
        acoesAntes = ServicoAcoes().vizinhos;
    }
    void TearDown() override
    {
        formas.clear();
        // The tracker sets these hooks as it opens; the suites after this one start without them.
        VizinhosCombate().BtnINIClick = iniAntes;
        ServicoAcoes().vizinhos = acoesAntes;
        Programa::Destruir();
        Sessao() = TSessao{};
    }
    std::vector<std::unique_ptr<QWidget>> formas;
    decltype(VizinhosCombate().BtnINIClick) iniAntes;
    decltype(ServicoAcoes().vizinhos) acoesAntes;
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

// Where a note under each field would land on the next row or crowd a button, the packed
// fields share one line: it names the field and says why, covers no control, keeps
// telling while any of them is still marked, and each field's tooltip carries its reason.
TEST_F(CamposNumericosTest, PackedFieldsTellTheirReasonOnASharedLineThatCoversNothing)
{
    const struct {
        std::function<QWidget *()> forma;
        const char *campo;
        const char *outro; // another field on the same line
        const char *linha;
        const char *motivo;
    } casos[] = {
        {[] { return new TFrmNiveis; }, "EdtFor1", "EdtDesOut", "LbAtrNota", "FOR: Digite só números, de 0 a 99."},
        {[] { return new TFrmNiveis; }, "EdtCarOut", "EdtInt1", "LbAtrNota",
         "CAR (bônus ou dreno): Digite só números, de -99 a 99."},
        {[] { return new TPainelCriacao(nullptr, {}, {}); }, "EdtSab", "EdtFor", "LbAtrNota",
         "Sab: Digite só números, de 0 a 99."},
        {[] { return new TFrmINI; }, "EdtTur", "", "LbTurNota", "Turnos: Digite só números, de 0 a 999."},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.campo);
        formas.emplace_back(c.forma());
        QWidget *f = formas.back().get();
        f->resize(1300, 700);
        f->show();
        auto *e = f->findChild<QLineEdit *>(QLatin1String(c.campo));
        auto *linha = f->findChild<QLabel *>(QLatin1String(c.linha));
        ASSERT_TRUE(e && linha);
        // As in use: the page or toolbar holding the field is open to typing.
        for (QWidget *p = e; p != f; p = p->parentWidget())
            p->setEnabled(true);
        e->clear();
        QTest::keyClicks(e, QStringLiteral("x"));
        EXPECT_EQ(e->text(), QString());
        const QString motivo = QString::fromUtf8(c.motivo);
        EXPECT_EQ(linha->text(), motivo);
        EXPECT_TRUE(linha->isVisible());
        EXPECT_EQ(e->toolTip(), Campos::Motivo(e));
        EXPECT_TRUE(motivo.endsWith(Campos::Motivo(e)));

        QApplication::processEvents();
        const QRect area(linha->mapTo(f, QPoint(0, 0)), linha->size());
        for (QWidget *w : f->findChildren<QWidget *>()) {
            if (!w->isVisible() || w->isAncestorOf(linha) || w == linha || !w->focusPolicy())
                continue;
            EXPECT_FALSE(QRect(w->mapTo(f, QPoint(0, 0)), w->size()).intersects(area))
                << qPrintable(w->objectName()) << " under the note";
        }

        if (*c.outro) {
            auto *o = f->findChild<QLineEdit *>(QLatin1String(c.outro));
            ASSERT_TRUE(o);
            o->setEnabled(true);
            o->clear();
            QTest::keyClicks(o, QStringLiteral("x"));
            // The first field's fix leaves the other's reason on the line.
            QTest::keyClicks(e, QStringLiteral("7"));
            EXPECT_TRUE(Campos::Motivo(e).isEmpty());
            EXPECT_TRUE(e->toolTip().isEmpty());
            EXPECT_TRUE(linha->text().endsWith(Campos::Motivo(o)));
            EXPECT_TRUE(linha->isVisible());
            QTest::keyClicks(o, QStringLiteral("1"));
        } else {
            QTest::keyClicks(e, QStringLiteral("7"));
        }
        EXPECT_FALSE(linha->isVisible()) << "nothing left to tell";
        EXPECT_EQ(e->text(), QStringLiteral("7"));
    }
}

}
