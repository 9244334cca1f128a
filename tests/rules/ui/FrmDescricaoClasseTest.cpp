// The class tables under a class page and the page of one level's features, offscreen.
#include "AberturaDescricao.h"
#include "FonteFalsa.h"
#include "FrmDescricao.h"
#include "PaginaLeitura.h"
#include "PrintQt.h"
#include "Sessao.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace Descricoes;

namespace {

// Checks the class page end to end against canned records: the level and spell tables beneath it,
// and the page listing one level's features. The fixture fills a fake source whose keys join a
// table name and a filter, then each test opens the class through Descricoes::Ler and inspects the
// shared FrmDescricao window. That window, the session and the registered opener outlive a single
// test, so SetUp prepares them and TearDown puts them back. Records must be in place before the
// page is built, since its contents come from them.
class FrmDescricaoClasseTest : public ::testing::Test {
protected:
    FonteFalsa fonte;
    QWidget chamador;

    void SetUp() override
    {
        Sessao() = TSessao{};
        Sessao().vPlataforma = QStringLiteral("Linux");
        Sessao().vTema = 2;
        DescricaoUi::LigarAbridores();
        // BBA, FORT, REFL and VONT hold the values reached at level 20; the lower rows are derived
        // from them, so level 1 shows 0, 0, 2 and 2.
        fonte.registros["dados.classe|ID = 2"] = FonteFalsa::Linha(
            {{"TIPO", "Inicial"}, {"DV", "6"}, {"PRC_NIV", "6"}, {"MAG_TIPO", "arcanas"}, {"BBA", "15"}, {"FORT", "6"},
             {"REFL", "12"}, {"VONT", "12"}, {"DESCRICAO", "Artistas viajantes."}});
        QString niveis;
        // MD1 and MC1 stay blank at level 1, so the spell tables must cope with an empty cell as
        // well as a number.
        for (int n = 1; n <= 20; ++n)
            niveis += FonteFalsa::Linha({{"NIVEL", QString::number(n)}, {"MD0", "2"}, {"MD1", n > 1 ? "1" : ""},
                                         {"MC0", "4"}, {"MC1", n > 1 ? "2" : ""}},
                                        n);
        fonte.registros["dados.classe_niv|ID_CLA = 2 order by NIVEL"] = niveis;
        fonte.registros["dados.classe_niv_tal|ID_CLA = 2 order by NIVEL"] =
            FonteFalsa::Linha({{"NIVEL", "1"}, {"ID_TAL", "50"}}, 1)
            + FonteFalsa::Linha({{"NIVEL", "1"}, {"ID_TAL", "51"}, {"TAL_DIA", "1"}}, 2);
        fonte.nomes["dados.talento.TALENTO|50"] = "Conhecimento de Bardo";
        fonte.nomes["dados.talento.TALENTO|51"] = "Música de Bardo";
        // Clicking a level uses its own filter, so these rows are needed besides the ordered list
        // that fills the table's last column.
        fonte.registros["dados.classe_niv_tal|ID_CLA = 2 and NIVEL = 1"] =
            FonteFalsa::Linha({{"ID_TAL", "50"}}, 1) + FonteFalsa::Linha({{"ID_TAL", "51"}}, 2);
        // The text has three parts split by ---- headings; the feature page is expected to show
        // the one headed with the feature's own name and drop the intro.
        fonte.registros["dados.talento|ID = 50"] = FonteFalsa::Linha(
            {{"TALENTO", "Conhecimento de Bardo"}, {"RESUMO", "Sabe um pouco de tudo."},
             {"DESCRICAO", "Intro\n----Conhecimento de Bardo\nTeste de Conhecimento + nível.\n----Outro\nNão."}});
        // This text has no heading to match, and its angle brackets must reach the reader as plain
        // characters instead of being taken for markup.
        fonte.registros["dados.talento|ID = 51"] = FonteFalsa::Linha(
            {{"TALENTO", "Música de Bardo"}, {"TEMPO", "Padrão"}, {"DESCRICAO", "x\nInspira <coragem>."}});
        fonte.registros["dados.listas|ID = 151"] = FonteFalsa::Linha({{"DESCRICAO", "Um tópico."}});
        chamador.setGeometry(40, 50, 900, 640);
    }
    void TearDown() override
    {
        // Runs while fonte and chamador still exist, as members are destroyed only after TearDown.
        // Deleting is harmless if no window was opened.
        delete FrmDescricao.data();
        // Deferred deletions normally wait for an event loop, so they are flushed here to keep
        // them from leaking into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Descricoes::DefinirAbridor(nullptr);
        Sessao() = TSessao{};
    }
    // Joins a row's cells with bars; a cell without an item reads as empty, so missing and blank
    // cells compare equal.
    static QString Linha(QTableWidget *g, int r)
    {
        QStringList l;
        for (int c = 0; c < g->columnCount(); ++c)
            l << (g->item(r, c) ? g->item(r, c)->text() : QString());
        return l.join('|');
    }
    // Does nothing unless the environment variable names a folder, so ordinary runs skip the 300
    // ms wait.
    static void Captura(QWidget *w, const char *nome)
    {
        if (!qEnvironmentVariableIsSet("TAVRO_CAPTURA_DIR"))
            return;
        QTest::qWait(300);
        w->grab().save(qEnvironmentVariable("TAVRO_CAPTURA_DIR") + '/' + QLatin1String(nome));
    }
};

}

TEST_F(FrmDescricaoClasseTest, TablesShowUnderAClassPageOnly)
{
    Descricoes::Ler(&chamador, "2", "Bardo", Classes);
    TFrmDescricao *f = FrmDescricao;
    ASSERT_TRUE(f);
    // The heights checked below depend on the layout, so the resize has to be processed first.
    f->resize(900, 680);
    QCoreApplication::processEvents();
    EXPECT_EQ(f->vIdClasse, "2");
    EXPECT_TRUE(f->LayLeitGrd->isVisible());
    EXPECT_TRUE(f->GridDia->isVisible());
    EXPECT_TRUE(f->GridCon->isVisible());
    EXPECT_TRUE(f->LbDia->isVisible());
    // One title row plus 20 levels.
    ASSERT_EQ(f->GridCLA->rowCount(), 21);
    EXPECT_EQ(Linha(f->GridCLA, 0), "NV|BBA|Fort|Ref|Von|Habilidades de Classe");
    // The 1/Dia suffix comes from TAL_DIA, which only the second feature has.
    EXPECT_EQ(Linha(f->GridCLA, 1), "1|0|0|2|2|Conhecimento de Bardo, Música de Bardo 1/Dia");
    EXPECT_EQ(Linha(f->GridCLA, 20), "20|15|6|12|12|");
    EXPECT_EQ(f->GridDia->rowCount(), 21);
    EXPECT_EQ(Linha(f->GridDia, 2), "2|2|1||||||||");
    EXPECT_EQ(Linha(f->GridCon, 20), "20|4|2||||||||");
    // Title rows painted by the theme; heights by rows.
    EXPECT_EQ(f->GridCLA->item(0, 3)->background().color().rgba(), 0xFFDAD6CCu);
    EXPECT_EQ(f->GridCLA->height(), 25 * 21 + 2 * f->GridCLA->frameWidth());
    EXPECT_EQ(f->GridDia->height(), 24 * 21 + 2 * f->GridDia->frameWidth());
    EXPECT_EQ(f->LayLeitGrd->height(), f->GridCLA->height() + 10 + f->GridDia->height() + f->GridCon->height()
                                            + f->LbDia->sizeHint().height() + f->LbCon->sizeHint().height());
    // The page keeps four fifths of the scroll box; the tables scroll in below it.
    EXPECT_EQ(f->LayLeitura->height(), qRound(f->ScrollBox1->viewport()->height() / 5.0) * 4);
    Captura(f, "classe_conjurador.png");
    f->ScrollBox1->ensureWidgetVisible(f->GridCon);
    Captura(f, "classe_conjurador_tabelas.png");

    // Any other page hides them.
    f->MontaLeitura("151", "Tópico", Mecanicas, 1);
    EXPECT_FALSE(f->LayLeitGrd->isVisible());
    EXPECT_EQ(f->LayLeitura->height(), f->ScrollBox1->viewport()->height() - 1);
    EXPECT_EQ(f->vIdClasse, "2") << "the last class stays recorded";

    // A non-caster hides both spell tables; the other theme paints the other colour.
    Sessao().vTema = 0;
    // Replaces the record under the same key, without MAG_TIPO; the next MontaLeitura picks it up.
    fonte.registros["dados.classe|ID = 2"] = FonteFalsa::Linha({{"TIPO", "Prestígio"}, {"BBA", "20"}});
    f->MontaLeitura("2", "Guarda", Classes, 1);
    EXPECT_TRUE(f->LayLeitGrd->isVisible());
    EXPECT_FALSE(f->GridDia->isVisible());
    EXPECT_FALSE(f->GridCon->isVisible());
    EXPECT_FALSE(f->LbCon->isVisible());
    // Ten levels plus the title, although the source still holds 20 level records: the class type
    // sets the length.
    EXPECT_EQ(f->GridCLA->rowCount(), 11);
    EXPECT_EQ(f->LayLeitGrd->height(), f->GridCLA->height() + 10);
    EXPECT_EQ(f->GridCLA->item(0, 0)->background().color().rgba(), 0xFFD99C6Fu);
}

TEST_F(FrmDescricaoClasseTest, ALevelRowOpensItsFeaturesAndBackReturns)
{
    Descricoes::Ler(&chamador, "2", "Bardo", Classes);
    TFrmDescricao *f = FrmDescricao;
    ASSERT_TRUE(f);
    f->resize(900, 680);
    QCoreApplication::processEvents();

    // The title row does nothing.
    f->GridCLACellClick(0);
    EXPECT_EQ(f->TabControl1->currentWidget(), f->TabLeitura);

    // The tables start below the visible part, so the row must be scrolled into view before a
    // mouse click can land on it.
    f->ScrollBox1->ensureWidgetVisible(f->GridCLA);
    QCoreApplication::processEvents();
    // The rectangle is in viewport coordinates, which is why the click goes to the viewport and
    // not to the table itself.
    const QRect celula = f->GridCLA->visualItemRect(f->GridCLA->item(1, 0));
    QTest::mouseClick(f->GridCLA->viewport(), Qt::LeftButton, {}, celula.center());
    ASSERT_EQ(f->TabControl1->currentWidget(), f->TabExtra);
    EXPECT_EQ(f->LbExtra->text(), "Conhecimento de Bardo - Música de Bardo");
    const QString texto = f->WBTal->toPlainText();
    // Titles are expected in capitals, and the stored time Padrão as Ação Padrão.
    for (const char *t : {"CONHECIMENTO DE BARDO", "MÚSICA DE BARDO", "Sabe um pouco de tudo.",
                          "Teste de Conhecimento + nível.", "Inspira <coragem>.", "Ação Padrão"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
    EXPECT_FALSE(texto.contains("Intro"));
    Captura(f, "nivel_habilidades.png");

    // Going back must leave the class page as it was, tables included, without loading it again
    // from the test.
    f->BtnVolta2->click();
    EXPECT_EQ(f->TabControl1->currentWidget(), f->TabLeitura);
    EXPECT_TRUE(f->LayLeitGrd->isVisible());
}
