// The skill DC calculator window on a fake rules database: the controls built per row,
// the heading as choices change, the DC handed back on any close (the run's DC when the
// user chose nothing), the long captions and the skill's rules page.
#include "AberturaDescricao.h"
#include "Aparencia.h"
#include "CalculoCD.h"
#include "Consulta.h"
#include "CopiaBancoRegras.h"
#include "FrmCD.h"
#include "FrmModulo.h"
#include "RecordText.h"
#include "Sessao.h"
#include "Trace.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <map>

namespace {

// Rows by kind, told apart by the filter each query carries.
struct FonteFalsa : CalculoCD::IFonteCD {
    // The map is walked in key order and the first filter found inside the condition wins. No
    // filter here is a substring of another, so that order does not affect the result. Each row
    // needs at least two cells, since r[0] and r[1] are read directly; PROG and MAX may be left
    // out and come back as empty tags.
    std::map<QString, QList<QStringList>> linhas;  // filter -> rows of ACAO, CD/SOMA, PROG, MAX
    QStringList condicoes;
    // Zero stands for a skill the source does not know, which is the path "Teste de Voar" takes.
    int IdPericia(const QString &nome) override { return nome == QStringLiteral("Escalar") ? 3 : 0; }
    QString Linhas(const QString &, const QString &condicao) override
    {
        // Recorded before the search, so a condition that matches no filter is still checked for
        // its id prefix.
        condicoes << condicao;
        for (const auto &[filtro, rows] : linhas) {
            // A substring test, because the real condition carries the skill's id in front of the
            // filter.
            if (!condicao.contains(filtro))
                continue;
            QString t;
            int n = 0;
            for (const QStringList &r : rows) {
                // Row tags count from 1, hence the increment before use.
                const QString tag = RecordText::RowTag(++n);
                // A filter that asks for rows without a CD selects modifiers, and their value
                // travels in SOMA instead of CD. "Apoio" with -5 therefore becomes a SOMA of -5,
                // while "Corda com nós" becomes a CD of 15.
                const bool base = !filtro.contains(QLatin1String("CD,-99) = -99"));
                t += QLatin1Char('<') + tag + QStringLiteral("><ACAO>") + r[0] + QStringLiteral("</ACAO>")
                     + (base ? QStringLiteral("<CD>") + r[1] + QStringLiteral("</CD>")
                             : QStringLiteral("<SOMA>") + r[1] + QStringLiteral("</SOMA>"))
                     + QStringLiteral("<PROG>") + r.value(2) + QStringLiteral("</PROG><MAX>") + r.value(3)
                     + QStringLiteral("</MAX></") + tag + QLatin1Char('>');
            }
            return t;
        }
        // An empty text is how the source reports that no row matched.
        return QString();
    }
};

// In these four filters coalesce turns a null column into -99. "> -99" means the column is filled
// and "= -99" that it is not: a filled CD makes a base, a filled PROG makes the row depend on a
// quantity.
const QString kFixas = QStringLiteral("coalesce(CD,-99) > -99 and coalesce(PROG,-99) = -99");
const QString kProg = QStringLiteral("coalesce(CD,-99) > -99 and coalesce(PROG,-99) > -99");
const QString kModProg = QStringLiteral("coalesce(CD,-99) = -99 and coalesce(PROG,-99) > -99");
const QString kModFixos = QStringLiteral("coalesce(CD,-99) = -99 and coalesce(PROG,-99) = -99");

// Keeps each reading request as one text, id|name|kind|mode, so a test can compare the whole call
// at once. The other two requests are ignored.
struct AbridorFalso : Descricoes::IAbridorDescricao {
    QStringList lidos;
    void Ler(QObject *, const QString &id, const QString &nome, int tipo, bool soLeitura) override
    {
        lidos << id + QLatin1Char('|') + nome + QLatin1Char('|') + QString::number(tipo) + QLatin1Char('|')
                     + (soLeitura ? QStringLiteral("leitura") : QStringLiteral("lista"));
    }
    void Navegar(QObject *) override {}
    void Escolher(QObject *, const Descricoes::TPedidoEscolha &) override {}
};

// Each test gets a window fed by fonte, and what the window hands back on closing piles up in
// devolvidos. The default rows cover the four kinds of option; a test that needs others replaces
// them before calling novo, because ListaCDs is called there.
class FrmCDTest : public ::testing::Test {
protected:
    FonteFalsa fonte;
    QStringList devolvidos;
    const QString tipo = QStringLiteral("Teste de Escalar");

    void SetUp() override
    {
        // The run's DC outlives any window, so it is zeroed before and after each test; otherwise
        // a choice made in one test would be the starting value of the next.
        CalculoCD::CDDaExecucao() = 0;
        Sessao().FormReady = true;
        fonte.linhas[kFixas] = {{QStringLiteral("Corda com nós"), QStringLiteral("15")},
                                {QStringLiteral("Parede lisa"), QStringLiteral("25")}};
        fonte.linhas[kProg] = {{QStringLiteral("Por metro"), QStringLiteral("10"), QStringLiteral("5"), QStringLiteral("30")}};
        fonte.linhas[kModProg] = {{QStringLiteral("Vento"), QStringLiteral("7"), QStringLiteral("5"), QStringLiteral("20")}};
        fonte.linhas[kModFixos] = {{QStringLiteral("Apoio"), QStringLiteral("-5")},
                                   {QStringLiteral("Equipamento"), QStringLiteral("2")}};
    }
    void TearDown() override { CalculoCD::CDDaExecucao() = 0; }

    // The window is built with the fixture's own tipo, and t decides just what is listed. Devolve
    // is set before the window is shown, so no close can go unrecorded. The window keeps a pointer
    // to fonte, which outlives it because tests hold the window in a local variable.
    std::unique_ptr<TFrmCD> novo(const QString &t)
    {
        auto f = std::make_unique<TFrmCD>(tipo, nullptr, &fonte);
        f->Devolve = [this](const QString &cd) { devolvidos << cd; };
        f->ListaCDs(t);
        f->show();
        return f;
    }
};

}

TEST_F(FrmCDTest, ChoicesAddUpInTheHeadingAndCloseHandsTheDCBack)
{
    auto f = novo(tipo);
    // Before any choice the heading has a colon and a two-digit zero; once something is chosen the
    // colon goes.
    EXPECT_EQ(f->LbTopo->text(), QStringLiteral("CD: 00 Teste de Escalar"));
    ASSERT_EQ(f->BasesFixas.size(), 2);
    ASSERT_EQ(f->BasesProgressivas.size(), 1);
    ASSERT_TRUE(f->ModProgressivo);
    ASSERT_EQ(f->ModificadoresFixos.size(), 2);
    // The id reaches the conditions as a parsed number.
    for (const QString &c : fonte.condicoes)
        EXPECT_TRUE(c.startsWith(QStringLiteral("ID_PRC = 03 and "))) << c.toStdString();

    // 15 from the fixed base, then -5 and +2 from the two modifiers: 12.
    f->BasesFixas[0]->click();
    f->ModificadoresFixos[0]->click();
    f->ModificadoresFixos[1]->click();
    EXPECT_EQ(f->LbTopo->text(), QStringLiteral("CD 12 Teste de Escalar"));

    // One base at most: the progressive one replaces the fixed one.
    f->BasesProgressivas[0]->click();
    EXPECT_FALSE(f->BasesFixas[0]->isChecked());
    // The progressive base starts at 10 and gains 1 for each 5 of quantity, so 15 adds 3. The
    // seven entries fit steps of 5 from 0 up to the row's maximum of 30.
    f->QuantidadesBase[0]->setCurrentText(QStringLiteral("15"));
    EXPECT_EQ(f->QuantidadesBase[0]->count(), 7);
    EXPECT_EQ(f->LbTopo->text(), QStringLiteral("CD 10 Teste de Escalar"));  // 10 + 3 - 5 + 2

    // A second click unchecks both fixed modifiers, which leaves the base at 13 before the
    // progressive modifier comes in.
    f->ModificadoresFixos[0]->click();
    f->ModificadoresFixos[1]->click();
    f->ModProgressivo->click();
    f->QuantidadeMod->setCurrentText(QStringLiteral("10"));
    EXPECT_EQ(f->LbTopo->text(), QStringLiteral("CD 15 Teste de Escalar"));  // 13 + 10/5, not +7

    f->BtnClose->click();
    // One entry, so a close hands the DC back once.
    EXPECT_EQ(devolvidos, QStringList({QStringLiteral("15")}));
    EXPECT_FALSE(f->isVisible());
}

TEST_F(FrmCDTest, ANewCalculatorClosedUntouchedWritesTheRunsDC)
{
    auto primeiro = novo(tipo);
    // Nothing was chosen and SetUp zeroed the run's DC, so "0" is handed back.
    primeiro->close();
    EXPECT_EQ(devolvidos, QStringList({QStringLiteral("0")}));

    auto segundo = novo(tipo);
    // This choice stays behind as the run's DC. The third window shows no option checked and yet
    // hands back the same 25.
    segundo->BasesFixas[1]->click();
    segundo->close();
    auto terceiro = novo(tipo);
    EXPECT_FALSE(terceiro->BasesFixas[1]->isChecked());
    terceiro->close();
    EXPECT_EQ(devolvidos, QStringList({QStringLiteral("0"), QStringLiteral("25"), QStringLiteral("25")}));
}

TEST_F(FrmCDTest, UnknownSkillOrOtherKindListsNothingAndSaysSo)
{
    // The first has the "Teste de" prefix but a skill with id 0; the second is not a skill test at
    // all. Both must end in the same empty state.
    for (const char *t : {"Teste de Voar", "Iniciativa"}) {
        auto f = novo(QString::fromUtf8(t));
        EXPECT_TRUE(f->BasesFixas.isEmpty()) << t;
        EXPECT_FALSE(f->ModProgressivo) << t;
        EXPECT_TRUE(f->LbVazio->isVisible()) << t;
        EXPECT_FALSE(f->LbBases->isVisible()) << t;
    }
}

TEST_F(FrmCDTest, LongCaptionsWrapAndGrowTheirRow)
{
    fonte.linhas[kFixas] = {{QStringLiteral("Curta"), QStringLiteral("10")},
                            {QString::fromUtf8("Uma situação descrita com muitas palavras que não cabem numa linha só "
                                               "da calculadora, nem mesmo numa janela larga como esta"),
                             QStringLiteral("20")}};
    auto f = novo(tipo);
    // The captions are laid out by the timer the opening starts.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f->TResize->isActive(); }, 5000));
    // The two captions share a list so that the short one serves as the measure: the long one must
    // be taller and start below it, without overlap.
    QRadioButton *curta = f->BasesFixas[0], *longa = f->BasesFixas[1];
    EXPECT_FALSE(curta->text().contains(QLatin1Char('\n')));
    EXPECT_TRUE(longa->text().contains(QLatin1Char('\n')));
    EXPECT_GT(longa->height(), curta->height());
    EXPECT_GE(longa->y(), curta->y() + curta->height());
    // A caption wider than the viewport would force sideways scrolling, so wrapping has to keep it
    // inside.
    EXPECT_LE(longa->x() + longa->width(), f->Rolagem->viewport()->width());
    // Every option lies inside the scrolled area.
    EXPECT_GE(f->Layout1->height(), f->ModificadoresFixos.last()->y() + f->ModificadoresFixos.last()->height());
}

TEST_F(FrmCDTest, TheInfoButtonOpensTheSkillsPage)
{
    AbridorFalso abridor;
    // The opener is registered as a pointer to a local object, so it must be withdrawn before the
    // test ends.
    Descricoes::DefinirAbridor(&abridor);
    auto f = novo(tipo);
    f->BtnInfPRC->click();
    Descricoes::DefinirAbridor(nullptr);
    // The page is asked for by the skill's id, 3, with the full test name as title, and for
    // reading instead of choosing.
    EXPECT_EQ(abridor.lidos, QStringList({QStringLiteral("3|Teste de Escalar|15|leitura")}));
    // Without the opener (only a calculator built alone) the log names it; nothing shows.
    Uteis::ErrorBuffer().clear();
    // Set to true first so that the last check proves a failed opening leaves it that way.
    Sessao().FormReady = true;
    f->BtnInfPRC->click();
    EXPECT_TRUE(Uteis::ErrorBuffer().contains(QStringLiteral("Ligação ausente: Informações e Descrições")));
    EXPECT_TRUE(Sessao().FormReady);
}

// Pictures of the calculator with a skill of the built rules database that has every kind
// of option, in both themes, for a person to look at: written only when TAVRO_CAPTURA
// names a folder.
TEST(FrmCDCaptura, DISABLED_Captura)
{
    const QString destino = qEnvironmentVariable("TAVRO_CAPTURA");
    if (destino.isEmpty())
        GTEST_SKIP() << "TAVRO_CAPTURA not set";
    QTemporaryDir pasta;
    if (CopiaBancoRegras(pasta).isEmpty())
        GTEST_SKIP() << "the rules database has not been built";
    QDir().mkpath(destino);
    // The folder is changed before the module is recreated and the lookup cache emptied, so that
    // the pictures are drawn from the copied database.
    TFrmModulo::PastaBanco() = pasta.path();
    Uteis::RecriaModulo();
    Uteis::LimpaCacheLookup();
    // A whole copy of the session, put back at the end, because the loop changes the theme and
    // FormReady.
    const TSessao antes = Sessao();
    for (int tema : {1, 2}) {
        Sessao().vTema = tema;
        Sessao().FormReady = true;
        const QString tipo = QString::fromUtf8("Teste de Concentração");
        TFrmCD f(tipo);
        f.ListaCDs(tipo);
        f.show();
        Aparencia::Tema(&f);
        f.resize(560, 620);
        // Gives the resize timer time to lay out the captions before the picture; the same wait
        // follows each resize.
        QTest::qWait(250);
        // value(0) yields a null pointer on an empty list, so the chosen skill must have a
        // progressive base, and a progressive modifier as well.
        f.BasesProgressivas.value(0)->click();
        f.QuantidadesBase.value(0)->setCurrentText(QStringLiteral("12"));
        f.ModProgressivo->click();
        f.QuantidadeMod->setCurrentText(QStringLiteral("3"));
        QApplication::processEvents();
        EXPECT_TRUE(f.grab().save(QStringLiteral("%1/calculadora-cd-tema%2.png").arg(destino).arg(tema)));
        f.resize(1366, 768);
        QTest::qWait(250);
        EXPECT_TRUE(f.grab().save(QStringLiteral("%1/calculadora-cd-grande-tema%2.png").arg(destino).arg(tema)));
        // Narrow: the long captions wrap.
        f.resize(380, 620);
        QTest::qWait(250);
        EXPECT_TRUE(f.grab().save(QStringLiteral("%1/calculadora-cd-estreita-tema%2.png").arg(destino).arg(tema)));
        f.close();
    }
    Sessao() = antes;
    // The module goes while the temporary folder still exists, and its pointer is cleared so that
    // nothing later uses the deleted object.
    delete FrmModulo;
    FrmModulo = nullptr;
    TFrmModulo::PastaBanco().clear();
    Uteis::LimpaCacheLookup();
}
