// The browser's list page offscreen over a small rules database: the kinds, the listing
// with its count, widening, settings and sorts, the wait panel, opening an entry, and the
// bestiary and hub openings.
#include "PrintQt.h"
#include "Abridores.h"
#include "AberturaDescricao.h"
#include "Campanha.h"
#include "FonteFalsa.h"
#include "FrmDescricao.h"
#include "ListaDescricoes.h"
#include "RegrasLista.h"
#include "Sessao.h"
#include "Trace.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>


namespace {


// Stands in for the bestiary and opens nothing. It copies CallingFormName at the moment of the
// call, so a test can check what the session held then, whatever happens to it later.
class BestiarioFalso : public Descricoes::IAbridorBestiario {
public:
    QList<QObject *> chamadores;
    QString chamadoPor;
    void Abrir(QObject *chamador) override
    {
        chamadores << chamador;
        chamadoPor = Sessao().CallingFormName;
    }
};

// Fixture for browsing without a request. abre() opens the browser and waits for its show timer;
// lista() chooses a kind, applies filters, starts a listing and waits for it, checking the wait
// panel on the way. Tests then read the grid, the count and the queries logged by fonte. The
// session, the campaign and the openers are global, so TearDown() puts them back after each test.
class FrmDescricaoLista : public ::testing::Test {
protected:
    RegrasLista regras;
    FonteFalsa fonte;
    BestiarioFalso bestiario;
    QWidget chamador;

    void SetUp() override
    {
        Sessao() = TSessao{};
        Sessao().vPlataforma = QStringLiteral("Linux");
        Campanha() = TCampanha{};
        DescricaoUi::LigarAbridores();
        // Set after LigarAbridores(), so the recorder is the opener that stays in place.
        Descricoes::DefinirAbridorBestiario(&bestiario);
        chamador.setGeometry(40, 50, 1000, 700);
    }
    void TearDown() override
    {
        delete FrmDescricao.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // bestiario is a member and dies with the fixture, so the global pointer to it has to be
        // dropped here.
        Descricoes::DefinirAbridorBestiario(nullptr);
        Descricoes::DefinirAbridor(nullptr);
        Shell::Abridores().Descricao = nullptr;
        Campanha() = TCampanha{};
        Sessao() = TSessao{};
    }

    // The browser opened for browsing, past its show timer.
    TFrmDescricao *abre()
    {
        Descricoes::Navegar(&chamador);
        TFrmDescricao *f = FrmDescricao;
        EXPECT_TRUE(f);
        // Waits for the show timer only; listings are waited for in lista(), which starts them.
        EXPECT_TRUE(QTest::qWaitFor([f] { return !f->TShow->isActive(); }, 30000));
        return f;
    }
    // Chooses a kind, runs hooks on the panels, clicks "Listar" and waits for the grid.
    static void lista(TFrmDescricao *f, int tipo, const std::function<void()> &ajusta = {})
    {
        // The kind comes before the filters because choosing one refills combos such as the book
        // list, and a filter set earlier could be lost.
        f->CmbTpDesc->setCurrentIndex(tipo);
        if (ajusta)
            ajusta();
        f->BtnListarClick();
        // Checked before any event is processed: the click only shows the panel and locks the
        // list, and the query runs later from Tlistar, inside the wait below.
        EXPECT_TRUE(f->PAguarde->isVisibleTo(f));
        EXPECT_FALSE(f->LayLst->isEnabled());
        EXPECT_TRUE(QTest::qWaitFor([f] { return !f->Tlistar->isActive(); }, 30000));
        EXPECT_FALSE(f->PAguarde->isVisibleTo(f)) << "the wait panel goes whatever happened";
        EXPECT_TRUE(f->LayLst->isEnabled());
    }
    static QStringList nomes(TFrmDescricao *f)
    {
        QStringList r;
        for (int i = 0; i < f->Grid->rowCount(); ++i)
            r << (f->Grid->item(i, 1) ? f->Grid->item(i, 1)->text() : QString());
        return r;
    }
    // Gives -1 for a name that is not listed and, by itself, reports nothing.
    static int linha(TFrmDescricao *f, const QString &nome) { return int(nomes(f).indexOf(nome)); }
};

}

// Opened from FrmFichas, the browser offers 20 kinds instead of 21, losing the last one,
// "Criaturas e Monstros". It is not deleted between the two passes, so the second one also checks
// that neither the kinds nor the deity filters pile up on reopening.
TEST_F(FrmDescricaoLista, KindsFromTheSheetsAndElsewhere)
{
    for (const auto &[chamadorForm, total, ultimo] : std::vector<std::tuple<QString, int, QString>>{
             {"", 21, "Criaturas e Monstros"}, {"FrmFichas", 20, "Talentos"}}) {
        SCOPED_TRACE(chamadorForm.toStdString());
        Sessao().CallingFormName = chamadorForm;
        TFrmDescricao *f = abre();
        EXPECT_EQ(f->CmbTpDesc->count(), total);
        EXPECT_EQ(f->CmbTpDesc->itemText(f->CmbTpDesc->count() - 1), ultimo);
        EXPECT_EQ(f->CmbTpDesc->currentIndex(), -1);
        EXPECT_EQ(f->TabControl1->currentWidget(), f->TabDescricoes);
        EXPECT_FALSE(f->Lay03Fonte->isVisibleTo(f));
        EXPECT_FALSE(f->Lay15GER->isVisibleTo(f));
        // Deity filter lists loaded once, in order and without repeats.
        EXPECT_EQ(f->CmbDIVRac->count(), 3);
        EXPECT_EQ(f->CmbDIVRac->itemText(0), "Todas");
        EXPECT_EQ(f->CmbDIVRac->itemText(1), "Elfo");
        EXPECT_EQ(f->CmbDIVDom->itemText(0), "Todos");
    }
}

// One browser walks through the kinds, so each step also shows that what the previous kind left
// gives way. Magias and Poderes share a panel with different contents, and Modelos and Racas share
// check boxes with different labels. Armas hides the list panel and shows the comparison one.
TEST_F(FrmDescricaoLista, ChoosingAKindShowsItsPanelAndSources)
{
    TFrmDescricao *f = abre();
    f->CmbTpDesc->setCurrentIndex(Descricoes::Magias);
    EXPECT_TRUE(f->Lay10MAG->isVisibleTo(f));
    EXPECT_TRUE(f->Lay15GER->isVisibleTo(f));
    EXPECT_TRUE(f->LayLst->isVisibleTo(f));
    EXPECT_EQ(f->CmbMAGCla->itemText(13), "Fet/Mag");
    EXPECT_EQ(f->CmbFnt->count(), 3);
    EXPECT_EQ(f->CmbFnt->itemText(0), "Todas");
    EXPECT_EQ(f->CmbCEN->itemText(2), "Reinos Perdidos");

    f->CmbTpDesc->setCurrentIndex(Descricoes::Poderes);
    EXPECT_TRUE(f->Lay10MAG->isVisibleTo(f));
    EXPECT_EQ(f->CmbMAGEsc->itemText(1), "Clarividência") << "disciplines as the catalogue spells them";
    EXPECT_EQ(f->CmbFnt->itemText(1), "Livro dos Monstros");

    f->CmbTpDesc->setCurrentIndex(Descricoes::Modelos);
    EXPECT_EQ(f->ChkRacRD->text(), "DV");
    EXPECT_EQ(f->ChkRacCla->text(), "CA Defl/Intu");
    f->CmbTpDesc->setCurrentIndex(Descricoes::Racas);
    // Racas comes after Modelos so that the shared boxes have to get their own labels back.
    EXPECT_EQ(f->ChkRacRD->text(), "RD");
    EXPECT_EQ(f->ChkRacCla->text(), "Classe/Raça");
    EXPECT_FALSE(f->Lay10MAG->isVisibleTo(f));

    f->CmbTpDesc->setCurrentIndex(Descricoes::Armas);
    EXPECT_TRUE(f->LayComp->isVisibleTo(f));
    EXPECT_FALSE(f->LayLst->isVisibleTo(f));

    f->CmbTpDesc->setCurrentIndex(Descricoes::Itens);
    // Within Itens the class decides: an armour class brings up the armour and comparison panels,
    // and "Anel" returns to the plain list.
    f->CmbItemCla->setCurrentText("Armadura Média");
    EXPECT_TRUE(f->LayArmadura->isVisibleTo(f));
    EXPECT_TRUE(f->LayComp->isVisibleTo(f));
    f->CmbItemCla->setCurrentText("Anel");
    EXPECT_FALSE(f->LayArmadura->isVisibleTo(f));
    EXPECT_TRUE(f->LayLst->isVisibleTo(f));

    // While a form is being created the kind handler waits.
    Sessao().Crinado = true;
    // Kept as the last step, since the flag stays raised until TearDown() resets the session, and
    // while it is up choosing a kind shows no panel.
    f->CmbTpDesc->setCurrentIndex(Descricoes::Planos);
    EXPECT_FALSE(f->Lay12PLN->isVisibleTo(f));
}

TEST_F(FrmDescricaoLista, ListingEdgeCases)
{
    // Makes one summary far longer than its feat's name, for the column width check at the end of
    // the test.
    regras.Exec("update talento set RESUMO = 'Troca pontos do bônus base de ataque por dano em cada golpe corpo a "
                "corpo desferido com as duas mãos, até o máximo do bônus base' where ID = 22");
    struct Caso {
        const char *nome;
        int tipo;
        // Runs after the kind is chosen; nullptr leaves the filters as they are.
        std::function<void(TFrmDescricao *)> ajusta;
        QStringList esperados;
    };
    const std::vector<Caso> casos = {
        {"one row", Descricoes::Pericias, [](TFrmDescricao *f) { f->EdtContendo->setText("Escal"); }, {"Escalar"}},
        {"blank search lists all", Descricoes::Pericias, [](TFrmDescricao *f) { f->EdtContendo->setText("   "); },
         {"Escalar", "Ofícios"}},
        {"a setting keeps source 999", Descricoes::Itens,
         [](TFrmDescricao *f) { f->CmbCEN->setCurrentText("Reinos Perdidos"); }, {"Anel de Proteção", "Corda de Seda"}},
        {"a book", Descricoes::Itens, [](TFrmDescricao *f) { f->CmbFnt->setCurrentText("Guia dos Reinos"); },
         {"Corda de Seda"}},
        {"spells with an empty filter word", Descricoes::Magias, nullptr,
         {"Bola de Fogo (Explosão)", "Desejo Restrito (Quase tudo)", "Escudo Arcano (+4 na CA)"}},
        {"a quote searched as typed", Descricoes::Pericias,
         [](TFrmDescricao *f) { f->EdtContendo->setText("O'"); }, {}},
    };
    TFrmDescricao *f = abre();
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // lista() calls this before it returns, so the captured references are still valid.
        // Calling an empty std::function throws, hence the test inside.
        lista(f, c.tipo, [&] {
            if (c.ajusta)
                c.ajusta(f);
        });
        EXPECT_EQ(nomes(f), c.esperados);
        EXPECT_EQ(f->LbCount->text(), QStringLiteral("(%1)").arg(c.esperados.size()));
        // The browser is shared by all the cases, so the search text, book and setting return to
        // neutral before the next one; index 0 of the book list is "Todas".
        f->EdtContendo->clear();
        f->CmbFnt->setCurrentIndex(0);
        f->CmbCEN->setCurrentIndex(0);
    }

    // A second column wider than the name column widens it to that width + 100.
    lista(f, Descricoes::Talentos);
    const QString resumo = QStringLiteral(
        "Troca pontos do bônus base de ataque por dano em cada golpe corpo a corpo desferido com as duas mãos, até o "
        "máximo do bônus base");
    ASSERT_EQ(nomes(f).size(), 2);
    EXPECT_TRUE(nomes(f)[0].endsWith(" (" + resumo + ")"));
    // Measured with the grid's own font, so the expected width does not depend on which font the
    // platform supplies.
    EXPECT_EQ(f->Grid->columnWidth(1), QFontMetrics(f->Grid->font()).horizontalAdvance(resumo) + 100);
}

// The first listing succeeds, so going from "(2)" to "(0)" shows that a failed query clears the
// old rows instead of leaving them. The wait panel is checked inside lista().
TEST_F(FrmDescricaoLista, AFailingQueryEndsWithNoRowsAndTheWaitPanelGone)
{
    TFrmDescricao *f = abre();
    lista(f, Descricoes::Pericias);
    EXPECT_EQ(f->LbCount->text(), "(2)");
    regras.Exec("drop table pericias");
    lista(f, Descricoes::Pericias);
    EXPECT_EQ(f->LbCount->text(), "(0)");
    EXPECT_EQ(f->Grid->rowCount(), 0);
}

// Opens entries by clicking their rows and uses the log of queries to tell which page was built
// and for which id.
TEST_F(FrmDescricaoLista, OpeningAnEntryFromTheList)
{
    TFrmDescricao *f = abre();
    lista(f, Descricoes::Itens);
    // A weapon among the items opens as a weapon page with its own id.
    f->GridCellClick(linha(f, "Espada Longa"), 1);
    EXPECT_EQ(f->TabControl1->currentWidget(), f->TabLeitura);
    EXPECT_EQ(f->LbListar->text(), "Espada Longa");
    // The page reads its picture after the row, so the row's query is the last on dados.item.
    const auto ultimaItem = [this] {
        // Anchored at the start and closed by the bar, so a table whose name merely begins with
        // dados.item is not taken for it.
        const QStringList l = fonte.consultas.filter(QRegularExpression("^dados\\.item\\|"));
        return l.isEmpty() ? QString() : l.last();
    };
    // A logged query carries the table, the fields, the condition and a closing number. The weapon
    // page asks for a field list starting with PESO and ends in "ID = 10|99"; the plain item below
    // asks for everything and ends in "ID = 13|1".
    EXPECT_TRUE(ultimaItem().startsWith("dados.item|PESO,")) << ultimaItem().toStdString();
    EXPECT_TRUE(ultimaItem().endsWith("|ID = 10|99"));
    EXPECT_EQ(f->vUltimoId, "10");
    f->BtnVoltaClick();
    EXPECT_EQ(f->TabControl1->currentWidget(), f->TabDescricoes);
    // The rows are still there after going back, so the next entry opens without a new listing.
    f->GridCellClick(linha(f, "Corda de Seda"), 1);
    EXPECT_TRUE(ultimaItem().endsWith("dados.item|*|ID = 13|1")) << ultimaItem().toStdString();

    // A suffixed name opens without the suffix and without the blank before it.
    f->BtnVoltaClick();
    lista(f, Descricoes::Magias);
    f->GridCellClick(linha(f, "Bola de Fogo (Explosão)"), 1);
    EXPECT_EQ(f->LbListar->text(), "Bola de Fogo");
    // Any matching entry in the log will do here, whatever its position.
    EXPECT_FALSE(fonte.consultas.filter(QRegularExpression("^dados\\.magias\\|.*\\|ID = 30\\|")).isEmpty());
}

// Fills the grid by hand, so the sort is checked apart from any listing. Row 0 holds the titles
// and must stay put; column 0 holds ids that tell the rows apart.
TEST_F(FrmDescricaoLista, TheKeyedSortTogglesOnTheTitleRow)
{
    TFrmDescricao *f = abre();
    // "adaga" is lower case on purpose: plain character order would put it last, so ids 2, 1, 3
    // prove that case is ignored.
    const QList<QStringList> linhas = {{"", "Nome", "", "Dano"}, {"1", "Bordão", "", "d6"}, {"2", "adaga", "", "d4"},
                                       {"3", "Clava", "", "d6"}};
    f->Grid->setRowCount(int(linhas.size()));
    for (int r = 0; r < linhas.size(); ++r)
        for (int c = 0; c < linhas[r].size(); ++c)
            f->Grid->setItem(r, c, new QTableWidgetItem(linhas[r][c]));
    const auto ids = [f] {
        QStringList r;
        // Starts at 1 to leave out the title row.
        for (int i = 1; i < f->Grid->rowCount(); ++i)
            r << f->Grid->item(i, 0)->text();
        return r;
    };
    f->GridCellClick(0, 1);
    EXPECT_EQ(ids(), QStringList({"2", "1", "3"})) << "ascending, case ignored";
    f->GridCellClick(0, 1);
    EXPECT_EQ(ids(), QStringList({"3", "1", "2"})) << "the same title again reverses";
    // Bordão and Clava tie at "d6" and come out as 1 before 3, although the previous order had 3
    // first.
    f->GridCellClick(0, 3);
    EXPECT_EQ(ids(), QStringList({"2", "1", "3"})) << "another column starts ascending, every cell moving";
    EXPECT_EQ(f->Grid->item(1, 3)->text(), "d4");
    EXPECT_EQ(f->TabControl1->currentWidget(), f->TabDescricoes) << "a title click opens nothing";
}

// Return in the search box starts a listing just as the button does. Criaturas, at index 20 the
// last of the 21 kinds, needs no listing: choosing it is enough to call the bestiary's opener.
TEST_F(FrmDescricaoLista, EnterInTheSearchBoxListsAndBestiaryOpensForKind20)
{
    TFrmDescricao *f = abre();
    f->CmbTpDesc->setCurrentIndex(Descricoes::Pericias);
    f->EdtContendo->setText("Ofí");
    QTest::keyClick(f->EdtContendo, Qt::Key_Return);
    EXPECT_TRUE(f->PAguarde->isVisibleTo(f));
    EXPECT_TRUE(QTest::qWaitFor([f] { return f->LbCount->text() == "(1)"; }, 30000));

    f->CmbTpDesc->setCurrentIndex(Descricoes::Criaturas);
    // The opener is called later, from the event loop, so the test has to wait for the first
    // recorded caller.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !bestiario.chamadores.isEmpty(); }, 30000));
    EXPECT_EQ(bestiario.chamadores.size(), 1);
    EXPECT_EQ(bestiario.chamadores[0], f);
    // The session already named the browser as the calling form when the opener ran.
    EXPECT_EQ(bestiario.chamadoPor, "FrmDescricao");
    EXPECT_FALSE(Sessao().FormReady);
}

// The start-up always sets the bestiary's opener: a browser built alone without it names it
// in the error log and shows no message.
TEST_F(FrmDescricaoLista, TheCreaturesKindWithoutTheBestiaryOnlyLogs)
{
    TFrmDescricao *f = abre();
    // Removes the recorder installed by SetUp(); the timer's handler is then called directly, so
    // there is nothing to wait for.
    Descricoes::DefinirAbridorBestiario(nullptr);
    // Emptied first, so the text found afterwards was written by this call.
    Uteis::ErrorBuffer().clear();
    f->TDescTimer();
    EXPECT_TRUE(bestiario.chamadores.isEmpty());
    EXPECT_TRUE(Uteis::ErrorBuffer().contains(QStringLiteral("Ligação ausente: O bestiário")));
}

// The list follows what is typed in the search box, with no Enter; the weapons kind
// lists weapons only (every item row has a size).
TEST_F(FrmDescricaoLista, TheSearchBoxFiltersAsTypedAndWeaponsAreWeapons)
{
    TFrmDescricao *f = abre();
    f->CmbTpDesc->setCurrentIndex(Descricoes::Pericias);
    f->EdtContendo->setFocus();
    QTest::keyClicks(f->EdtContendo, QStringLiteral("Of"));
    // Waits for the count rather than for an idle Tlistar: right after typing, an idle timer could
    // simply mean that the listing has not begun.
    EXPECT_TRUE(QTest::qWaitFor([f] { return f->LbCount->text() == "(1)"; }, 30000)) << f->LbCount->text().toStdString();
    EXPECT_EQ(nomes(f), QStringList{"Ofícios"});
    // Two presses empty the box again, which brings both skills back.
    QTest::keyClick(f->EdtContendo, Qt::Key_Backspace);
    QTest::keyClick(f->EdtContendo, Qt::Key_Backspace);
    EXPECT_TRUE(QTest::qWaitFor([f] { return f->LbCount->text() == "(2)"; }, 30000)) << f->LbCount->text().toStdString();

    lista(f, Descricoes::Armas);
    EXPECT_FALSE(nomes(f).contains("Corda de Seda"));
    EXPECT_TRUE(nomes(f).contains("Espada Longa"));
}

TEST_F(FrmDescricaoLista, TheHubsDescricoesOpensTheListPage)
{
    // Has to hold before the next line, which calls the opener.
    ASSERT_TRUE(Shell::Abridores().Descricao);
    Shell::Abridores().Descricao();
    // A QPointer turns null if the browser is destroyed, so the check below cannot pass on a dead
    // form.
    QPointer<TFrmDescricao> f = FrmDescricao;
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->isVisible());
    // No request is pending, so this is plain browsing: the kind chooser, which the picker hides,
    // is visible, and all 21 kinds are offered because the session names no calling form.
    EXPECT_TRUE(f->vPedido.PickKind.isEmpty());
    EXPECT_EQ(f->TabControl1->currentWidget(), f->TabDescricoes);
    EXPECT_TRUE(f->Lay02TPDesc->isVisibleTo(f));
    EXPECT_EQ(f->CmbTpDesc->count(), 21);
}
