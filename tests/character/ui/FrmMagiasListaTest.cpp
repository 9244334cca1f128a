// The spells page's source choice offscreen on fixture rows: the slot grid, the circle
// combo, the filter bar and the sort refill what the user sees; the recount after a cast
// shows what choosing the class shows.
#include "Trace.h"
#include "Alvos.h"
#include "BancoMemoria.h"
#include "GuiaPersonagem.h"
#include "Respostas.h"
#include "DetalheAcao.h"
#include "RepositorioAtivos.h"
#include "EstadoPersonagem.h"
#include "EstadoRegras.h"
#include "Ficha.h"
#include "FrmMagias.h"
#include "LeituraRegras.h"
#include "Mensagem.h"
#include "PainelArmaMagia.h"
#include "Sessao.h"
#include "Stores.h"
#include "Temas.h"
#include "TotaisPericia.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QToolButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <tuple>

namespace magias_lista_teste {
namespace {

// Builds one class row. The nc argument fills both NV and NivelConj, so a class made here has
// equal class and caster levels; columns not assigned stay empty strings. Callers put a blank row
// ahead of it in niveisClasse, because data rows there start at index 1.
QStringList classeLista(const char *id, const char *tipo, const char *nc, const char *circ, const char *nome)
{
    // The list must be created at its full width first: assigning by index to a shorter
    // QStringList would be out of range.
    QStringList l(ColResumoClasse::Colunas, QString());
    l[ColResumoClasse::ID] = id;
    l[ColResumoClasse::NV] = nc;
    l[ColResumoClasse::TipoConj] = tipo;
    l[ColResumoClasse::NivelConj] = nc;
    l[ColResumoClasse::Circulo] = circ;
    l[ColResumoClasse::Nome] = QString::fromUtf8(nome);
    return l;
}

// Holds what the tests share: an in-memory database, the global session, character and rules
// state, the table of hooks in TFrmMagias::Ligacoes(), and one page. A test adjusts the globals
// and hooks, calls aberto(), then drives the widgets or calls the page's handlers directly and
// reads the grids back. Since nearly all of this state is global, SetUp rebuilds it and TearDown
// resets it, so that one test's character or hooks don't reach the next.
class MagiasLista : public ::testing::Test {
protected:
    QTemporaryDir pasta;
    // Created with the fixture object, before SetUp runs, and destroyed after TearDown, so the
    // database outlives the page that TearDown deletes.
    std::unique_ptr<BancoMemoria> banco = std::make_unique<BancoMemoria>();
    // Null until aberto() runs. TearDown deletes it, which is harmless for a test that never
    // opened the page.
    TFrmMagias *f = nullptr;

    // Runs before each test and leaves everything the page reads in place, but doesn't open the
    // page. A test can therefore still replace the class, the attributes or the calling form
    // before it calls aberto().
    void SetUp() override
    {
        // The real schema is read from the source tree through a path fixed at compile time, so
        // the rows below have to fit the columns the program itself declares.
        QFile schema(QStringLiteral(TAVRO_SOURCE_DIR "/data/schema.sql"));
        ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
        ASSERT_TRUE(banco->ExecDD(QString::fromUtf8(schema.readAll())));
        // The expected lists follow from these rows. For class 8, spells 101, 102 and 103 are
        // circle 3 and 104 is circle 1. Domain 10 has 102 at level 1 and 101 at level 3, so a cut
        // at circle 2 keeps just 102. In classe_niv a NULL means that the circle has no slots:
        // class 20 has none at circle 0 and one each at circles 1 to 3, while class 8 at level 5
        // starts from 4, 3, 2 and 1.
        ASSERT_TRUE(banco->ExecDD(QStringLiteral(R"(
insert into escola (ID, ESCOLA) values (1, 'Abjuração'), (5, 'Evocação'), (8, 'Necromancia');
insert into classe (ID, CLASSE, ABREV, MAG_TIPO, CONJ_LIST, MOD_MAG_CD, MOD_MAG_QTD) values
  (8, 'Mago', 'Mag', 'Arcanas', 8, 'Int', 'Int'), (3, 'Clérigo', 'Clr', 'Divinas', 3, 'Sab', 'Sab');
insert into classe_niv (ID_CLA, NIVEL, MD0, MD1, MD2, MD3, MC0, MC1) values (8, 5, 4, 3, 2, 1, NULL, NULL),
  (3, 1, 3, 1, NULL, NULL, NULL, NULL), (20, 5, NULL, 1, 1, 1, NULL, 2), (400, 5, 1, NULL, NULL, NULL, NULL, NULL);
insert into classe (ID, CLASSE, ABREV, MAG_TIPO, CONJ_LIST, MOD_MAG_CD, MOD_MAG_QTD) values
  (20, 'Psion', 'Psi', 'Psiônica', 20, 'Int', 'Int'), (400, 'Bruxo', 'Bru', 'Arcanas', 400, 'Car', 'Car');
insert into dominio (ID, DOMINIO) values (10, 'Sol');
insert into magias_cla (ID_MAG, ID_CLA, ID_DOM, NIVEL) values (102, 0, 10, 1), (101, 0, 10, 3);
insert into invocacoes (ID, INVOCACAO, CIRCULO, TIPO) values (1, 'Rajada', 1, 'Mínima'), (2, 'Voo', 3, 'Menor');
insert into magias (ID, MAGIA, FILTRO, ID_ESC, TESTE, RM, ALCANCE, COMP_V, ID_FON, DESCRICAO) values
  (101, 'Bola de Fogo', 'Dano', 5, 'Ref', 'Sim', 'Longo', '1', 1, 'explode'),
  (102, 'Dissipar Magia', 'Cancelamento', 1, NULL, 'Não', 'Médio', '1', 1, ''),
  (103, 'Toque Vampírico', 'Dano', 8, NULL, 'Sim', 'Toque', '1', 1, 'drena'),
  (104, 'Mísseis Mágicos', 'Dano', 5, NULL, 'Sim', 'Médio', '1', 1, '');
insert into magias_cla (ID_MAG, ID_CLA, ID_DOM, NIVEL) values (101, 8, 0, 3), (102, 8, 0, 3), (103, 8, 0, 3),
  (104, 8, 0, 1), (101, 5, 0, 3), (102, 5, 0, 3), (103, 5, 0, 3), (104, 5, 0, 1);
)")));
        Regras::LimpaNomes();
        Sessao() = TSessao{};
        // A reference to the one global session, so the values set through s are the ones the page
        // sees.
        TSessao &s = Sessao();
        s.vPasta = pasta.path() + '/';
        s.vTema = Temas::Outline;
        // The same id the sheet is loaded under at the end of SetUp. It also turns up in the note
        // queries ("ID_PER = 7") and in the item rows the page writes.
        s.vID_PER = "7";
        // The page behaves differently by caller. This value means the character's own sheet;
        // tests switch to "FrmINI" for the tracker and to "FrmLocais" for the shop.
        s.CallingFormName = "FrmFichas";
        Uteis::CreateStores();
        EstadoPersonagem() = TEstadoPersonagem{};
        PersonagemRegras() = TPersonagemRegras{};
        // The blank first list takes index 0, which the page doesn't treat as a class. The wizard
        // has class id 8, level 5 and highest circle 3.
        PersonagemRegras().niveisClasse = {QStringList(ColResumoClasse::Colunas), classeLista("8", "A", "5", "3", "Mago")};
        // Index 3 is Intelligence and index 2 is Constitution. A score of 16 gives +3, which is
        // worth one bonus slot at each of circles 1, 2 and 3.
        PersonagemRegras().atributos[3] = 16;
        QStringList t(ColTalento::Colunas, QString());
        t[ColTalento::Id] = "447";
        // The number in parentheses is the circle that gains the extra slot, so this feat adds one
        // to circle 3 alone.
        t[ColTalento::Texto] = "Magia Extra (3)";
        EstadoPersonagem().talentos = {QStringList(ColTalento::Colunas), t};
        EstadoPersonagem().PerAllTal = "447";
        // Starts from a bare set of hooks instead of LigacoesPadrao(), so a test supplies just the
        // ones its path needs and can record what the page asks of them.
        TFrmMagias::Ligacoes() = TLigacoesMagias{};
        // EscolaEspecial is what gives the wizard the specialist's extra slot per circle. Conj_8
        // holds the casts already made today with class 8, one number per circle from 0: here a
        // single cast at circle 0.
        Uteis::Store(Uteis::Doc::Ficha).carrega("personagem", "FICHA", 7,
                                                "[Persona]\nEscolaEspecial=Evocação\n[Dia]\nConj_8=1|0|0|0|0|0|0|0|0|0|\n");
    }
    // The page is deleted first, while the stores, hooks and state it works with are still in
    // place. vGrupoAlvos(), FrmMagias and Mensagem aren't reset here, so a test that sets
    // vGrupoAlvos() or creates Mensagem has to undo that itself.
    void TearDown() override
    {
        delete f;
        vAlvos().clear();
        // Hooks set by tests are lambdas that capture the test's local variables by reference.
        // Left in the global table they would point at dead variables when the next page called
        // them.
        TFrmMagias::Ligacoes() = TFrmMagias::LigacoesPadrao();
        Uteis::Store(Uteis::Doc::Ficha).limpa();
        EstadoPersonagem() = TEstadoPersonagem{};
        PersonagemRegras() = TPersonagemRegras{};
        Sessao() = TSessao{};
        Regras::LimpaNomes();
    }

    // Opens the page the way the program would and returns it ready to drive. It overwrites f
    // without deleting the old page, so a test that opens a second one must delete f first or the
    // earlier page leaks.
    TFrmMagias *aberto()
    {
        f = new TFrmMagias;
        f->resize(1024, 700);
        f->show();
        QApplication::processEvents();
        // The work the page does shortly after showing is run directly instead of waiting for its
        // timer, so the class combo is ready when this returns.
        f->TShowTimer();
        return f;
    }
    // Joins the ten cells of one slot-grid row, circles 0 to 9, so a whole row compares as one
    // string. A cell without an item reads as empty, which means that nine separators are always
    // present: "T|5||||||||" is T at circle 0, 5 at circle 1 and eight blanks. Row 0 is the known
    // spells, row 1 the slots per day, row 2 the casts made.
    QString linha(int r)
    {
        QStringList l;
        for (int c = 0; c < 10; ++c)
            l << (f->Grid->item(r, c) ? f->Grid->item(r, c)->text() : QString());
        return l.join('|');
    }
    // Lists the spell names in the order shown. Row 0 of GridMAG holds the headings, so reading
    // starts at 1. Each listed row must have an item in column 4; unlike linha(), this doesn't
    // check.
    QStringList nomes()
    {
        QStringList r;
        for (int i = 1; i < f->GridMAG->rowCount(); ++i)
            r << f->GridMAG->item(i, 4)->text();
        return r;
    }
};

// Each filter is applied, checked and lifted before the next one, because the filters narrow the
// list together. The sort at the end relies on all three spells being back.
TEST_F(MagiasLista, ClassCircleTextAndSchoolRefillTheGrid)
{
    aberto();
    f->CmbClasse->setCurrentText("Mago");
    // Int 16 (+3): 4, 3+1, 2+1, 1+1 and the specialist's slot on each; feat 447 on
    // circle 3. Without a level form the starting Intelligence is 10: 0 + 3 + 2 known.
    EXPECT_EQ(linha(0), "T|5||||||||");
    // Circle by circle: 4+1 = 5, 3+1+1 = 5, 2+1+1 = 4, and 1+1+1+1 = 4 where the feat adds its
    // slot. Circle 0 gets no Intelligence bonus.
    EXPECT_EQ(linha(1), "5|5|4|4||||||");
    EXPECT_EQ(linha(2), "1|0|0|0|0|0|0|0|0|0");
    EXPECT_TRUE(f->CmbCIR->isVisible());
    // Circles 0 to 3, one entry for each slot count that class 8 has at level 5.
    EXPECT_EQ(f->CmbCIR->count(), 4);
    EXPECT_EQ(f->CmbCIR->currentIndex(), -1);
    EXPECT_TRUE(nomes().isEmpty()); // no circle chosen
    EXPECT_TRUE(f->LbConMago->isVisible());
    EXPECT_TRUE(f->LayBusca->isVisible());

    f->CmbCIR->setCurrentText("3");
    EXPECT_EQ(nomes(), (QStringList{"Bola de Fogo", "Dissipar Magia", "Toque Vampírico"}));
    EXPECT_EQ(f->GridMAG->item(1, 5)->text(), "3 Mag");
    // "dren" occurs in no spell name. It matches the description "drena" of Toque Vampírico, so
    // the text filter searches descriptions too.
    f->EdtContendo->setText("dren");
    EXPECT_EQ(nomes(), QStringList{"Toque Vampírico"});
    f->EdtContendo->clear();
    f->CmbEsc->setCurrentText("Evocação");
    EXPECT_EQ(nomes(), QStringList{"Bola de Fogo"});
    // Index 0 is the entry that filters nothing, so the three circle 3 spells return for the sort
    // below.
    f->CmbEsc->setCurrentIndex(0);

    // A click on the name header reverses the fresh list; again, ascending.
    f->OrdenaGrid(4);
    EXPECT_EQ(nomes(), (QStringList{"Toque Vampírico", "Dissipar Magia", "Bola de Fogo"}));
    f->OrdenaGrid(4);
    EXPECT_EQ(nomes().first(), "Bola de Fogo");
}

// Goes through three kinds of entry on one open page, so it also checks that what one entry shows
// (the points panel, the headings, the filter bar) is undone when the next is chosen.
TEST_F(MagiasLista, DomainPsionicAndWarlockEntries)
{
    PersonagemRegras().niveisClasse = {QStringList(ColResumoClasse::Colunas), classeLista("3", "D", "3", "2", "Clérigo"),
                                       classeLista("20", "P", "5", "3", "Psion"), classeLista("400", "A", "5", "3", "Bruxo")};
    EstadoPersonagem().dominios = "10";
    EstadoPersonagem().nivelDivino = 3;
    EstadoPersonagem().pontosPoderMax = 9;
    // The name under which domain 10 appears in the class combo. Other ids get an empty name.
    TFrmMagias::Ligacoes().NomeDominio = [](qint64 id) { return id == 10 ? QString("Sol") : QString(); };
    aberto();
    // A domain: "T" and "1" up to circle 2 (a level-3 cleric), its spells to the highest
    // divine circle (2), listed under class 3.
    f->CmbClasse->setCurrentText("Sol");
    EXPECT_EQ(linha(0), "|T|T|||||||");
    EXPECT_EQ(linha(1), "|1|1|||||||");
    EXPECT_FALSE(f->CmbCIR->isVisible());
    // Of the domain's two spells, 102 is level 1 and passes the cut at circle 2; 101 is level 3
    // and is left out.
    EXPECT_EQ(nomes(), QStringList{"Dissipar Magia"});
    EXPECT_EQ(f->classeAtual, 3);
    // Psionic: its circles and points, no slot rows, no filter bar.
    f->CmbClasse->setCurrentText("Psion");
    EXPECT_TRUE(f->pPP->isVisible());
    EXPECT_EQ(f->EdtPP->text(), "9/9");
    // One fewer than for the wizard: class 20 has NULL at circle 0, so the combo offers circles 1,
    // 2 and 3.
    EXPECT_EQ(f->CmbCIR->count(), 3);
    EXPECT_EQ(linha(1), "|||||||||");
    EXPECT_FALSE(f->LayBusca->isVisible());
    // The warlock: invocations by grade, "999" a day, the grade headers.
    f->CmbClasse->setCurrentText("Bruxo");
    EXPECT_FALSE(f->pPP->isVisible());
    EXPECT_EQ(linha(1), "999|999|999|999|999|999|999|999|999|999");
    EXPECT_EQ(f->Grid->horizontalHeaderItem(2)->text(), "Mí");
    EXPECT_EQ(nomes(), (QStringList{"Rajada"})); // caster level 5: the least grade only
    // An invocation opens from the warlock's own table.
    f->GridMAGCellClick(1);
    EXPECT_EQ(f->LbMagia->text(), "Rajada");
    EXPECT_EQ(f->Aberta().registro->magia, "Rajada");
    EXPECT_EQ(f->Aberta().nivelConjurador, 5);
    f->BtnFechaClick();
    EXPECT_EQ(f->GridMAG->item(0, 5)->text(), "Circ|Invoc");
    EXPECT_TRUE(f->GridMAG->isColumnHidden(9));
}

// MC_MD() recounts the three slot rows for a class without the combo being touched. The test
// changes the stored sheet behind the page, recounts, and expects the casts row to move while the
// other two stay as the class choice left them. So the daily row shows the total for the day, not
// what remains.
TEST_F(MagiasLista, RecountAfterACastShowsWhatChoosingTheClassShows)
{
    aberto();
    f->CmbClasse->setCurrentText("Mago");
    // Taken before the sheet changes, because they are the reference for the comparison after the
    // recount.
    const QString conhecidas = linha(0), diarias = linha(1);
    // Loading the same document again replaces its content. Conj_8 now has one cast each at
    // circles 0, 1 and 3.
    Uteis::Store(Uteis::Doc::Ficha).carrega("personagem", "FICHA", 7,
                                            "[Persona]\nEscolaEspecial=Evocação\n[Dia]\nConj_8=1|1|0|1|0|0|0|0|0|0|\n");
    f->MC_MD("8");
    EXPECT_EQ(linha(0), conhecidas);
    EXPECT_EQ(linha(1), diarias);
    EXPECT_EQ(linha(2), "1|1|0|1|0|0|0|0|0|0");
    EXPECT_EQ(f->circuloMax, 3);
}

// From the tracker the combo's classes come from the ClassesConjuradoras hook, not from the
// character, who has no cleric level at all. With no level chosen the page has to settle on 1 by
// itself.
TEST_F(MagiasLista, TrackerLevelComboDefaultsToLevelOne)
{
    Sessao().CallingFormName = "FrmINI";
    TFrmMagias::Ligacoes().ClassesConjuradoras = [] { return QStringList{"Clérigo", "Mago"}; };
    aberto();
    ASSERT_TRUE(f->ChkAllCla->isChecked());
    // Clears the level combo so that the 1 expected below must come from choosing the class.
    f->CmbNv->setCurrentIndex(-1);
    f->CmbClasse->setCurrentText("Clérigo");
    EXPECT_EQ(f->nivelConjurador, 1);
    EXPECT_EQ(f->CmbNv->currentText(), "1");
    // Tracker Wisdom 18 (+4): 1 + 1 at circle 1; the divine row knows all to level 1.
    EXPECT_EQ(linha(0), "T|T||||||||");
    // Class 3 at level 1 has 3 and 1 in classe_niv. Wisdom adds one at circle 1 and nothing at
    // circle 0, hence 3 and 2.
    EXPECT_EQ(linha(1), "3|2||||||||");
}

}
}

namespace magias_lista_teste {
namespace {

// At 1366×768 the filter bar, the circle combo and the slot grid of a wizard's circle 3
// fit the page: nothing is pushed off its right edge.
TEST_F(MagiasLista, WizardCircleThreeFitsTheScreen)
{
    aberto();
    f->resize(1366, 728);
    f->CmbClasse->setCurrentText("Mago");
    f->CmbCIR->setCurrentText("3");
    // The resize and the refill change the layout through posted events. Without this the
    // positions read below could still be those of the earlier size.
    QApplication::processEvents();
    for (QWidget *w : std::initializer_list<QWidget *>{f->CmbCIR, f->EdtContendo, f->CmbEsc, f->CmbFiltro, f->CmbTst,
                                                       f->CmbRM, f->CmbAlc, f->CmbComp, f->Grid, f->GridMAG}) {
        // A hidden widget may keep an old or default position that passes the edge check, so
        // visibility is required first.
        ASSERT_TRUE(w->isVisible()) << w->objectName().toStdString();
        const QRect r(w->mapTo(f, QPoint(0, 0)), w->size());
        EXPECT_LE(r.right(), f->width()) << w->objectName().toStdString();
    }
    // The heading row plus the three circle 3 spells.
    EXPECT_EQ(f->GridMAG->rowCount(), 4);
}

// Pictures of a wizard's circle 3 with its slot grid, both themes, at 1366×768
// (TAVRO_CAPTURA=<folder>; not a test).
TEST_F(MagiasLista, DISABLED_Captura)
{
    const QString saida = qEnvironmentVariable("TAVRO_CAPTURA");
    if (saida.isEmpty())
        GTEST_SKIP() << "TAVRO_CAPTURA not set";
    QDir().mkpath(saida);
    for (int tema : {Temas::Medieval, Temas::Outline}) {
        // The theme is set before the page is created, and each theme gets a new page. The first
        // delete acts on null; the last page is left to TearDown.
        Sessao().vTema = tema;
        delete f;
        aberto();
        f->resize(1366, 728);
        f->CmbClasse->setCurrentText("Mago");
        f->CmbCIR->setCurrentText("3");
        QApplication::processEvents();
        EXPECT_TRUE(f->grab().save(QStringLiteral("%1/magias-mago-circulo3-tema%2.png").arg(saida).arg(tema)));
    }
}

}
}

namespace magias_lista_teste {
namespace {

// Finds a spell by its exact name and returns its row, from 1, or -1 if it isn't listed. The row
// holds for the current filter and sort only, so look it up again after the list refills.
int linhaDaMagia(TFrmMagias *f, const QString &nome)
{
    for (int i = 1; i < f->GridMAG->rowCount(); ++i)
        if (f->GridMAG->item(i, 4) && f->GridMAG->item(i, 4)->text() == nome)
            return i;
    return -1;
}

// A wizard of caster level 5 with Int 12 (+1) opens Bola de Fogo (circle 3): the view
// shows it worked out, and the action detail's spell values follow.
TEST_F(MagiasLista, OpeningASpellDescribesItAtTheCasterLevel)
{
    PersonagemRegras().atributos[3] = 12;
    // This global isn't reset by the fixture. Clearing it here means that the values checked later
    // were set by this opening.
    Detalhe::MagiaAtual() = {};
    Sessao().vID_CMP = "3";
    QStringList pedidas;
    // Records each condition the page asks with and answers the campaign one alone, which forces
    // the fallback: the first query, by character, comes back empty and the second supplies the
    // note.
    TFrmMagias::Ligacoes().NotaMagia = [&pedidas](const QString &c) {
        pedidas << c;
        return c.startsWith("ID_CMP") ? QString("minha nota") : QString();
    };
    aberto();
    f->CmbClasse->setCurrentText("Mago");
    f->CmbCIR->setCurrentText("3");
    const int r = linhaDaMagia(f, "Bola de Fogo");
    ASSERT_GT(r, 0);
    f->GridMAGCellClick(r);
    EXPECT_TRUE(f->LaySet->isVisible());
    EXPECT_FALSE(f->GridMAG->isVisible());
    EXPECT_EQ(f->LbMagia->text(), "Bola de Fogo");
    const QString texto = f->MemoDesc->toPlainText();
    // A long range is 120 m plus 12 m per caster level: 120 + 5 × 12 = 180.
    EXPECT_TRUE(texto.contains("Alcance: Longo (180m)")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("Teste de Resistência: Ref ( CD:14) ")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("Evocação\nComponentes: V, \nTempo de Execução: ")) << texto.toStdString();
    EXPECT_EQ(f->Aberta().nivelConjurador, 5);
    EXPECT_EQ(f->Aberta().cd, 14);
    EXPECT_TRUE(f->Aberta().alvos); // a "Dano" spell at range
    EXPECT_EQ(Detalhe::MagiaAtual().nivelConjurador, 5);
    EXPECT_EQ(Detalhe::MagiaAtual().cd, 14);
    {
        // The action detail's spell text now reads that caster level and DC.
        TRepositorioServidor repo;
        Detalhe::TFontesPrograma fontes(repo);
        Detalhe::TContextoMagia ctx;
        ctx.modo = 1;
        // DUR_NUM 1 and DUR_NIV 1 mean one for each caster level, so the text reads 5 only if the
        // level left by the opened spell was picked up. The context itself is given neither level
        // nor DC.
        const QString t = Detalhe::TextoMagia(
            "<Reg_0001><DUR_DESC>$ Rod </DUR_DESC><DUR_NUM>1</DUR_NUM><DUR_NIV>1</DUR_NIV><TESTE>Ref</TESTE></Reg_0001>", ctx, fontes);
        EXPECT_TRUE(t.contains("Duração: 5 ")) << t.toStdString();
        EXPECT_TRUE(t.contains("( CD:14)")) << t.toStdString();
    }
    EXPECT_FALSE(f->LayPPG->isVisible());
    // Spell 101 has no MATERIAL in the fixture rows, so there are no components to list.
    EXPECT_FALSE(f->GridComp->isVisible());
    // The user's own note: this character's, else his note in this campaign.
    EXPECT_EQ(pedidas, (QStringList{"ID_PER = 7 and ID_MAG = 101", "ID_CMP = 3 and ID_MAG = 101"}));
    EXPECT_EQ(f->MemNotas->toPlainText(), "minha nota");
    // Back to the list; a header click sorts and opens nothing.
    f->BtnFechaClick();
    // Row 0 is the heading row. The same handler receives clicks on it, and must not take it for a
    // spell.
    f->GridMAGCellClick(0);
    EXPECT_FALSE(f->LaySet->isVisible());
}

// The checkbox bar shows the row's marks: known, prepared count, favourite; the wizard's
// spellbook addition locks the known box. A bought spell shows no bar.
TEST_F(MagiasLista, CheckboxBarShowsTheRowsMarks)
{
    aberto();
    f->Listas().conhecidas = {101};
    // Spell 101, two copies, class 8, caster level 5. A favourite has the same shape without the
    // count.
    f->Listas().preparadas = {{101, 2, 8, 5}};
    f->Listas().favoritas = {{101, 8, 5}};
    f->Listas().adicionais = {104};
    f->CmbClasse->setCurrentText("Mago");
    f->CmbCIR->setCurrentText("3");
    f->GridMAGCellClick(linhaDaMagia(f, "Bola de Fogo"));
    ASSERT_TRUE(f->Layout2->isVisible());
    EXPECT_TRUE(f->LayConPre->isVisible());
    EXPECT_TRUE(f->ChkCon->isChecked());
    EXPECT_TRUE(f->ChkCon->isEnabled());
    EXPECT_TRUE(f->chkFAV->isChecked());
    EXPECT_EQ(f->EdtPrep->text(), "2");
    EXPECT_TRUE(f->ChkAdicional->isVisible());
    EXPECT_FALSE(f->ChkAdicional->isChecked());
    EXPECT_FALSE(f->ChkAdicional->isEnabled()); // known but not added: nothing to add from here
    EXPECT_EQ(f->ChkAdicional->text(), "Adicionar ao Grimório");
    f->BtnFechaClick();
    f->CmbCIR->setCurrentText("1");
    f->GridMAGCellClick(linhaDaMagia(f, "Mísseis Mágicos"));
    EXPECT_FALSE(f->ChkCon->isChecked());
    EXPECT_FALSE(f->ChkCon->isEnabled());
    EXPECT_FALSE(f->chkFAV->isChecked());
    EXPECT_TRUE(f->EdtPrep->text().isEmpty());
    EXPECT_TRUE(f->ChkAdicional->isChecked());
    EXPECT_EQ(f->ChkAdicional->text(), "Adicionada ao Grimório");
    // Opening changes no list.
    EXPECT_EQ(f->Listas().conhecidas, QList<qint64>{101});
    EXPECT_EQ(f->Listas().adicionais, QList<qint64>{104});
    // Arguments are the spell, the class and the caster level. After a spell with its marks set,
    // the bought one must leave none of them behind.
    f->MontaHSM("101", "8", "10");
    EXPECT_FALSE(f->Layout2->isVisible());
    EXPECT_FALSE(f->ChkCon->isChecked());
    EXPECT_TRUE(f->EdtPrep->text().isEmpty());
}

// The bought spell: the service's caster, the class circle's DC, reduced lines.
TEST_F(MagiasLista, BoughtSpellIsDescribedAtTheServiceLevel)
{
    EstadoPersonagem().PerAllTal = "145";
    aberto();
    f->MontaHSM("101", "8", "10");
    EXPECT_EQ(f->CmbClasse->currentText(), "Habilidades Similares à Magia");
    EXPECT_EQ(f->GridMAG->rowCount(), 2);
    // Just the circle, where the wizard's own list shows "3 Mag".
    EXPECT_EQ(f->GridMAG->item(1, 5)->text(), "3");
    EXPECT_EQ(f->GridMAG->item(1, 7)->text(), "10");
    const QString texto = f->MemoDesc->toPlainText();
    // At caster level 10 the range is 120 + 10 × 12 = 240 m, against 180 m for the level 5 wizard.
    EXPECT_TRUE(texto.contains("Alcance: Longo (240m)|")) << texto.toStdString();
    // The modifier of 1 isn't the character's: Intelligence 16 would make it 10 + 3 + 3 = 16. The
    // buyer's own score plays no part in a bought spell's DC.
    EXPECT_TRUE(texto.contains("( CD:14) ")) << texto.toStdString(); // 10 + 3 + 1
    EXPECT_EQ(Detalhe::MagiaAtual().nivelConjurador, 10);
    EXPECT_FALSE(f->LayGuia->isVisible());
    EXPECT_FALSE(f->BtnFecha->isVisible());
    EXPECT_FALSE(f->GridComp->isVisible());
    EXPECT_TRUE(f->LaySet->isVisible());
    // A level that is no number is 0.
    f->MontaHSM("104", "8", "x");
    // Medium range is 30 m plus an amount per level, so exactly 30 m shows that the level was
    // taken as 0.
    EXPECT_TRUE(f->MemoDesc->toPlainText().contains("Alcance: Médio (30m)|"));
}

}
}

namespace magias_lista_teste {
namespace {

// A power follows the points chosen: the third item (3 points over a base cost of 1,
// 2 per step) is one step, and stays chosen after the re-opening.
TEST_F(MagiasLista, PowerPointChoiceReopensKeepingTheItem)
{
    // The range formula takes PP as the number of steps, not of points. The <PP> part of
    // BENEFICIOS carries the cost figures and must be gone from the benefits once the power is
    // open.
    ASSERT_TRUE(banco->ExecDD(QStringLiteral(R"(
insert into magias (ID, MAGIA, FILTRO, ID_ESC, ALCANCE, FORMULACAO, BENEFICIOS) values
  (201, 'Dardo Mental', 'Dano', 22, '[15+PP*3] m', '1 Ação', '<DAN>1d10|<PP>2[1][1|');
insert into magias_cla (ID_MAG, ID_CLA, ID_DOM, NIVEL) values (201, 20, 0, 1);
)")));
    PersonagemRegras().niveisClasse = {QStringList(ColResumoClasse::Colunas), classeLista("20", "P", "5", "3", "Psion")};
    EstadoPersonagem().nivelPsionico = 5;
    EstadoPersonagem().pontosPoderMax = 9;
    aberto();
    f->CmbClasse->setCurrentText("Psion");
    f->CmbCIR->setCurrentText("1");
    const int r = linhaDaMagia(f, "Dardo Mental");
    ASSERT_GT(r, 0);
    // The handler is called directly, so the row selection that a real click would make has to be
    // made separately.
    f->GridMAG->selectRow(r);
    f->GridMAGCellClick(r);
    EXPECT_TRUE(f->LayPPG->isVisible());
    EXPECT_FALSE(f->LayConPre->isVisible());
    // Five items although 9 points are available: the level limits the choice, not the points.
    EXPECT_EQ(f->CmbPP->count(), 5); // 1 .. the psionic level
    EXPECT_EQ(f->CmbPP->currentIndex(), 0);
    // The first item is 1 point, the base cost, so there are no extra steps: 15 + 0 × 3 = 15.
    EXPECT_TRUE(f->MemoDesc->toPlainText().contains("Alcance: 15 m"));
    EXPECT_FALSE(f->Aberta().beneficios.contains("<PP>"));
    f->CmbPP->setCurrentIndex(2);
    EXPECT_EQ(f->CmbPP->currentIndex(), 2);
    // The third item is 3 points: (3 - 1) / 2 = 1 step, and 15 + 1 × 3 = 18.
    EXPECT_TRUE(f->MemoDesc->toPlainText().contains("Alcance: 18 m")) << f->MemoDesc->toPlainText().toStdString();
}

}
}

namespace magias_lista_teste {
namespace {

// At 1366×768 the spell view with its components grid and note fits the page.
TEST_F(MagiasLista, SpellViewWithComponentsFitsTheScreen)
{
    // Gives spell 101 two alternative materials, each an id with a number in brackets. It has to
    // be done before the spell is opened, because the components grid is filled then.
    ASSERT_TRUE(banco->ExecDD(QStringLiteral("update magias set MATERIAL = '30[1] ou 31[2]' where ID = 101;")));
    aberto();
    f->resize(1366, 728);
    f->CmbClasse->setCurrentText("Mago");
    f->CmbCIR->setCurrentText("3");
    f->GridMAGCellClick(linhaDaMagia(f, "Bola de Fogo"));
    QApplication::processEvents();
    ASSERT_TRUE(f->GridComp->isVisible());
    // A heading row and one row for each of the two materials. The height of 72 is three rows of
    // 24, with the frame added above and below.
    EXPECT_EQ(f->GridComp->rowCount(), 3);
    EXPECT_EQ(f->GridComp->height(), 72 + 2 * f->GridComp->frameWidth());
    EXPECT_EQ(f->GridComp->item(2, 0)->text(), "31");
    EXPECT_EQ(f->GridComp->item(2, 5)->text(), "2");
    for (QWidget *w : std::initializer_list<QWidget *>{f->LbMagia, f->MemoDesc, f->GridComp, f->MemNotas, f->BtnFecha}) {
        ASSERT_TRUE(w->isVisible()) << w->objectName().toStdString();
        const QRect r(w->mapTo(f, QPoint(0, 0)), w->size());
        EXPECT_LE(r.right(), f->width()) << w->objectName().toStdString();
        EXPECT_LE(r.bottom(), f->height()) << w->objectName().toStdString();
    }
}

// Pictures of the spell view with its components, both themes, at 1366×768
// (TAVRO_CAPTURA=<folder>; not a test).
TEST_F(MagiasLista, DISABLED_CapturaMagia)
{
    const QString saida = qEnvironmentVariable("TAVRO_CAPTURA");
    if (saida.isEmpty())
        GTEST_SKIP() << "TAVRO_CAPTURA not set";
    QDir().mkpath(saida);
    ASSERT_TRUE(banco->ExecDD(QStringLiteral("update magias set MATERIAL = '30[1] ou 31[2]' where ID = 101;")));
    for (int tema : {Temas::Medieval, Temas::Outline}) {
        Sessao().vTema = tema;
        delete f;
        aberto();
        f->resize(1366, 728);
        f->CmbClasse->setCurrentText("Mago");
        f->CmbCIR->setCurrentText("3");
        f->GridMAGCellClick(linhaDaMagia(f, "Bola de Fogo"));
        QApplication::processEvents();
        EXPECT_TRUE(f->grab().save(QStringLiteral("%1/magia-aberta-tema%2.png").arg(saida).arg(tema)));
        // The target panel scrolled into view with a mark.
        if (f->GridPlays->rowCount() > 0)
            f->GridPlaysCellClick(0);
        f->LayAlvos->parentWidget()->setFocus();
        f->GridPlays->setFocus();
        QApplication::processEvents();
        EXPECT_TRUE(f->grab().save(QStringLiteral("%1/magia-alvos-tema%2.png").arg(saida).arg(tema)));
        // A war band's row asks for its units on the program's question dialog.
        if (!Mensagem)
            Mensagem = new TMensagem;
        // The fixture cleared the hooks, so the default question hook is put back to make the
        // click open the dialog that is to be photographed.
        TFrmMagias::Ligacoes().Pergunta = TFrmMagias::LigacoesPadrao().Pergunta;
        QStringList bando(ColAlvo::Colunas);
        bando[ColAlvo::NOME] = "12~Orcs";
        bando[ColAlvo::ALI] = "I";
        bando[ColAlvo::GRP] = "1";
        vAlvos() = {bando};
        vGrupoAlvos() = true;
        // The target rows were built when the spell opened. After vAlvos() changes they must be
        // rebuilt, or the click would land on the old first row.
        f->MontaAlvos();
        f->GridPlaysCellClick(0);
        QApplication::processEvents();
        EXPECT_TRUE(Mensagem->grab().save(QStringLiteral("%1/magia-bando-tema%2.png").arg(saida).arg(tema)));
        delete Mensagem;
        // Set to null after the delete so that the next theme creates its own dialog and nothing
        // uses the dead one.
        Mensagem = nullptr;
        // TearDown empties vAlvos() but doesn't touch this flag, so it is put back here.
        vGrupoAlvos() = false;
        vAlvos().clear();
    }
}

TEST_F(MagiasLista, DISABLED_CapturaArma)
{
    const QString saida = qEnvironmentVariable("TAVRO_CAPTURA");
    if (saida.isEmpty())
        GTEST_SKIP() << "TAVRO_CAPTURA not set";
    QDir().mkpath(saida);
    for (int tema : {Temas::Medieval, Temas::Outline}) {
        Sessao().vTema = tema;
        delete f;
        aberto();
        f->resize(1366, 728);
        f->CmbClasse->setCurrentText("Mago");
        f->CmbCIR->setCurrentText("1");
        f->GridMAGCellClick(linhaDaMagia(f, "Arma Mágica"));
        // The weapon panel as a weapon spell's cast leaves it.
        f->PArma->PreencheArmas(Magias::ArmasDoCatalogo());
        Magias::TArmaMagia a;
        a.arma = QStringLiteral("Espada Longa");
        a.quantidade = QStringLiteral("1");
        a.dado = QStringLiteral("d8");
        a.ataque = a.dano = QStringLiteral("1");
        f->PArma->Aplica(a);
        f->PArma->show();
        QApplication::processEvents();
        EXPECT_TRUE(f->grab().save(QStringLiteral("%1/magia-arma-tema%2.png").arg(saida).arg(tema)));
    }
}

}
}

namespace magias_lista_teste {
namespace {

// Finds a target by exact name, or returns -1. GridPlays has no heading row, so the search starts
// at 0, unlike linhaDaMagia(). The name cell of each row must exist.
int linhaAlvo(TFrmMagias *f, const QString &nome)
{
    for (int i = 0; i < f->GridPlays->rowCount(); ++i)
        if (f->GridPlays->item(i, TFrmMagias::ScPersonagem)->text() == nome)
            return i;
    return -1;
}

// Reads one column from top to bottom, so a single comparison checks the values, their order and
// the number of rows.
QStringList colunaAlvos(TFrmMagias *f, int coluna)
{
    QStringList r;
    for (int i = 0; i < f->GridPlays->rowCount(); ++i)
        r << f->GridPlays->item(i, coluna)->text();
    return r;
}

// The target panel of a damage spell, then casting it from the page: nothing marked is
// refused; a marked target is delivered to, the cast logged and counted in the sheet, the
// prepared copy used; once the day's slots are gone a player is asked, and "Sim" goes on,
// tells the master and counts past the limit.
TEST_F(MagiasLista, CastingFromThePageMarksTargetsCountsAndAsks)
{
    QStringList perguntas, logs, avisos, alertas;
    QList<QStringList> entregas;
    TLigacoesMagias &l = TFrmMagias::Ligacoes();
    // Records the number of the question and returns without an answer, so the cast stays
    // suspended. The test answers by running the step registered in Respostas() for that number;
    // step 1 is "Sim".
    l.Pergunta = [&](const QString &, const QString &, const QString &, const QString &, int n) { perguntas << QString::number(n); };
    l.LogConjuracao = [&](const QString &quem, const QString &t) { logs << t; EXPECT_EQ(quem, "Aria"); };
    l.AvisaMestre = [&](const QString &t) { avisos << t; return true; };
    l.Alerta = [&](const QString &t) { alertas << t; };
    l.Entrega = [&](const QStringList &a, bool) { entregas << a; };
    l.GravaFicha = [] { return true; };
    l.PersonagensCampanha = [] { return QList<Magias::TPersonagemAlvo>{{"7", "PDJ", "Aria"}}; };
    auto alvo = [](const char *nome, const char *ali, const char *pos) {
        QStringList a(ColAlvo::Colunas);
        a[ColAlvo::NOME] = QString::fromUtf8(nome);
        a[ColAlvo::TIPO] = "MON";
        a[ColAlvo::ID_PER] = "0";
        a[ColAlvo::ALI] = ali;
        a[ColAlvo::POS] = pos;
        return a;
    };
    vAlvos() = {alvo("Orc", "I", "4"), alvo("Orc Chefe", "I", "5")};
    EstadoPersonagem().PerNome = "Aria";
    // A player of a campaign: the cast past the limit is told to its master.
    Sessao().vID_CMP = "3";
    aberto();
    // The answer steps are called with an empty context and aren't handed a page, so this global
    // is set to the page under test before they run.
    FrmMagias = f;
    f->Listas().preparadas = {{101, 1, 8, 5}};
    f->CmbClasse->setCurrentText("Mago");
    f->CmbCIR->setCurrentText("3");
    // Selects and opens the spell as a click would. The row is looked up on each call, because a
    // finished cast closes the view and may refill the list.
    const auto abre = [&] {
        f->GridMAG->selectRow(linhaDaMagia(f, "Bola de Fogo"));
        f->GridMAGCellClick(linhaDaMagia(f, "Bola de Fogo"));
    };
    abre();
    ASSERT_TRUE(f->LayAlvos->isVisible());
    // The campaign's characters come first, then vAlvos() in its own order, then a closing row for
    // targets that aren't creatures.
    EXPECT_EQ(colunaAlvos(f, TFrmMagias::ScPersonagem), (QStringList{"Aria", "Orc", "Orc Chefe", "Outros/Objetos"}));
    EXPECT_EQ(colunaAlvos(f, TFrmMagias::ScALV), (QStringList{"7", "0", "0", ""}));
    EXPECT_EQ(colunaAlvos(f, TFrmMagias::ScPOS), (QStringList{"", "4", "5", ""}));
    // Narrows the rows to those with "I" in the ALI column. The closing row stays, so it can still
    // be picked as a target.
    f->RbAlvIni->setChecked(true);
    EXPECT_EQ(colunaAlvos(f, TFrmMagias::ScPersonagem), (QStringList{"Orc", "Orc Chefe", "Outros/Objetos"}));
    EXPECT_EQ(f->EdtPrep->text(), "1");

    f->BtnConJurar->click();
    EXPECT_EQ(alertas, QStringList{"Defina o(s) alvo(s) da magia, clicando no Grid"});
    EXPECT_TRUE(f->BtnConJurar->isEnabled());
    f->GridPlaysCellClick(linhaAlvo(f, "Orc Chefe"));
    EXPECT_EQ(colunaAlvos(f, TFrmMagias::ScX), (QStringList{"", "»", ""}));
    // Column 3 of the daily row, which is 4 here. It is read from the grid so that the loop below
    // uses up exactly what the page offers.
    const int diarias = f->Grid->item(1, 3)->text().toInt();
    ASSERT_GE(diarias, 1);
    f->BtnConJurar->click();
    EXPECT_EQ(entregas, QList<QStringList>{{"Orc Chefe"}});
    EXPECT_EQ(logs, QStringList{"Conjurou Bola de Fogo"});
    EXPECT_EQ(f->Grid->item(2, 3)->text(), "1");
    EXPECT_TRUE(Uteis::MemIniOp(Uteis::Doc::Ficha, "L", "Dia", "Conj_8").startsWith("1|0|0|1|"));
    // The one prepared copy was used and its entry removed, not left with a count of 0. That is
    // why the later casts ask about an unprepared spell.
    EXPECT_TRUE(f->Listas().preparadas.isEmpty());
    EXPECT_FALSE(f->LaySet->isVisible());
    // A rebuild marks the last cast's target again, by its exact name.
    abre();
    f->MontaAlvos();
    // "Orc" is the beginning of "Orc Chefe" but isn't marked, so the names are compared whole.
    EXPECT_EQ(colunaAlvos(f, TFrmMagias::ScX), (QStringList{"", "»", ""}));

    // The rest of the day's slots (unprepared now: "Sim" to that too).
    for (int i = 1; i < diarias; ++i) {
        abre();
        f->GridPlaysCellClick(linhaAlvo(f, "Orc"));
        f->BtnConJurar->click();
        ASSERT_EQ(perguntas.takeLast(), "105");
        (*Respostas().Passo(105, 1))(TContextoResposta{});
    }
    abre();
    f->GridPlaysCellClick(linhaAlvo(f, "Orc"));
    // Drops earlier messages so that the first entry read below belongs to the cast over the
    // limit.
    avisos.clear();
    f->BtnConJurar->click();
    EXPECT_EQ(perguntas.takeLast(), "100");
    // The view stays open with its button usable while the question waits, so answering no would
    // leave the spell ready to cast again.
    EXPECT_TRUE(f->LaySet->isVisible());
    EXPECT_TRUE(f->BtnConJurar->isEnabled());
    (*Respostas().Passo(100, 1))(TContextoResposta{});
    // The two questions come one after the other: the daily limit first and, only once that is
    // accepted, the unprepared spell.
    EXPECT_EQ(perguntas.takeLast(), "105");
    (*Respostas().Passo(105, 1))(TContextoResposta{});
    EXPECT_EQ(avisos.value(0), "#Atenção# Magia Bola de Fogo Conjurada por Aria além do limite diário");
    EXPECT_EQ(f->Grid->item(2, 3)->text(), QString::number(diarias + 1));
}

}
}

namespace magias_lista_teste {
namespace {

// A war band's row asks how many units on every click, marking or unmarking; any other
// row only toggles its mark. Opening a spell clears the question flag.
TEST_F(MagiasLista, AWarBandsRowAsksForItsUnits)
{
    QList<QPair<QString, int>> perguntas;
    TFrmMagias::Ligacoes().Pergunta = [&](const QString &, const QString &b1, const QString &, const QString &b3, int n) {
        perguntas << qMakePair(b1 + '/' + b3, n);
    };
    QStringList bando(ColAlvo::Colunas), orc(ColAlvo::Colunas);
    bando[ColAlvo::NOME] = "12~Orcs";
    bando[ColAlvo::ALI] = "I";
    bando[ColAlvo::GRP] = "1";
    orc[ColAlvo::NOME] = "Orc";
    orc[ColAlvo::ALI] = "I";
    vAlvos() = {bando, orc};
    vGrupoAlvos() = true;
    aberto();
    f->CmbClasse->setCurrentText("Mago");
    f->CmbCIR->setCurrentText("3");
    f->GridMAGCellClick(linhaDaMagia(f, "Bola de Fogo"));
    f->RbAlvIni->setChecked(true);
    f->GridPlaysCellClick(1);
    EXPECT_TRUE(perguntas.isEmpty());
    f->GridPlaysCellClick(0);
    EXPECT_EQ(f->GridPlays->item(0, TFrmMagias::ScX)->text(), "»");
    ASSERT_EQ(perguntas.size(), 1);
    // The first button carries the number of units inside a GRP tag, taken from "12~Orcs". The
    // third is the plain OK.
    EXPECT_EQ(perguntas[0], qMakePair(QString("<GRP>12</GRP>/OK"), 241));
    EXPECT_TRUE(f->perguntouBando);
    EXPECT_EQ(f->nomeBando, "12~Orcs");
    f->GridPlaysCellClick(0);
    EXPECT_TRUE(f->GridPlays->item(0, TFrmMagias::ScX)->text().isEmpty());
    EXPECT_EQ(perguntas.size(), 2);
    f->GridMAGCellClick(linhaDaMagia(f, "Bola de Fogo"));
    EXPECT_FALSE(f->perguntouBando);
    // Not reset by TearDown; left on, it would carry over into the tests that follow.
    vGrupoAlvos() = false;
}

}
}

namespace magias_lista_teste {
namespace {

// A spell-like ability with no daily use left asks; "Sim" casts and writes -1 uses left to
// the sheet. A spell bought in a shop closes the page when its cast ends.
TEST_F(MagiasLista, SpellLikeUsesFromTheSheetAndTheShopsCastClosingThePage)
{
    QStringList perguntas;
    TLigacoesMagias &l = TFrmMagias::Ligacoes();
    l.Pergunta = [&](const QString &, const QString &, const QString &, const QString &, int n) { perguntas << QString::number(n); };
    l.GravaFicha = [] { return true; };
    l.AvisaMestre = [](const QString &) { return true; };
    QStringList h(ColHabMagica::Colunas);
    // The source and the spell id together form the key under which the uses left are saved: RAC3
    // and 104 give RAC3_104.
    h[ColHabMagica::Fonte] = "RAC3";
    h[ColHabMagica::IdMagia] = "104";
    h[ColHabMagica::UsosDia] = "3/dia";
    h[ColHabMagica::NivelConj] = "5";
    h[ColHabMagica::IdClasse] = "8";
    h[ColHabMagica::Restantes] = "0";
    EstadoPersonagem().habilidadesMagicas = {QStringList(ColHabMagica::Colunas), h};
    aberto();
    FrmMagias = f;
    f->CmbClasse->setCurrentText("Habilidades Similares à Magia");
    ASSERT_EQ(f->CmbClasse->currentText(), "Habilidades Similares à Magia");
    const int r = linhaDaMagia(f, "Mísseis Mágicos");
    ASSERT_GT(r, 0);
    f->GridMAG->selectRow(r);
    f->GridMAGCellClick(r);
    // Targets may not be shown for this spell. When they are, the last row, the one for other
    // targets, is marked so that the cast isn't refused.
    if (f->LayAlvos->isVisibleTo(f))
        f->GridPlaysCellClick(f->GridPlays->rowCount() - 1);
    f->BtnConJurar->click();
    ASSERT_EQ(perguntas, QStringList{"125"});
    (*Respostas().Passo(125, 1))(TContextoResposta{});
    EXPECT_EQ(Uteis::MemIniOp(Uteis::Doc::Ficha, "L", "Magias", "RAC3_104"), "-1");
    // The row in memory must change along with the sheet, 0 - 1 = -1, or the list would go on
    // showing the old count until it was loaded again.
    EXPECT_EQ(EstadoPersonagem().habilidadesMagicas[1][ColHabMagica::Restantes], "-1");
    EXPECT_FALSE(f->LaySet->isVisible());

    // Changed while the page is open: the calling form is looked at when the cast ends, and that
    // decides whether the page closes.
    Sessao().CallingFormName = "FrmLocais";
    f->MontaHSM("102", "8", "5");
    ASSERT_TRUE(f->isVisible());
    f->BtnConJurar->click();
    EXPECT_FALSE(f->isVisible());
}

}
}

namespace magias_lista_teste {
namespace {

// Casting while acting under action 51: the concentration test opens with circle + 15 and
// the Concentração total (ranks, bonuses, synergy and the Constitution modifier); a
// failed test ends the cast with the error, spends the slot and delivers nothing.
TEST_F(MagiasLista, ConcentrationFromThePageAndItsFailure)
{
    QList<std::tuple<QString, int, std::optional<int>>> testes;
    QStringList erros;
    int entregas = 0;
    TLigacoesMagias &l = TFrmMagias::Ligacoes();
    l.AcaoAtual = [] { return QString("51"); };
    l.TesteAberto = [] { return true; };
    l.AbreTeste = [&](const QString &n, int cd, std::optional<int> b) { testes << std::make_tuple(n, cd, b); };
    l.Erro = [&](const QString &t) { erros << t; };
    l.Entrega = [&](const QStringList &, bool) { ++entregas; };
    l.GravaFicha = [] { return true; };
    QStringList t(ColTotalPericia::Colunas);
    t[ColTotalPericia::Nome] = "Concentração";
    t[ColTotalPericia::Graduacoes] = "5";
    t[ColTotalPericia::Beneficios] = "1";
    t[ColTotalPericia::Sinergia] = "2";
    EstadoPersonagem().totaisPericias = {QStringList(ColTotalPericia::Colunas), t};
    PersonagemRegras().atributos[2] = 14; // +2
    aberto();
    // The prepared copy avoids the question about an unprepared spell, so the concentration test
    // is the first thing the cast stops at.
    f->Listas().preparadas = {{101, 1, 8, 5}};
    f->CmbClasse->setCurrentText("Mago");
    f->CmbCIR->setCurrentText("3");
    const int r = linhaDaMagia(f, "Bola de Fogo");
    f->GridMAG->selectRow(r);
    f->GridMAGCellClick(r);
    f->GridPlaysCellClick(f->GridPlays->rowCount() - 1);
    f->BtnConJurar->click();
    ASSERT_EQ(testes.size(), 1);
    // The difficulty is 3 + 15 = 18. The bonus is 5 ranks + 1 + 2 for synergy + 2 for Constitution
    // 14, which makes 10.
    EXPECT_EQ(testes[0], std::make_tuple(QString("Teste de Concentração"), 18, std::optional<int>(10)));
    EXPECT_TRUE(f->LaySet->isVisible());
    f->RetomaConcentracao(false);
    EXPECT_EQ(erros, QStringList{"A Conjuração Falhou, e Você perdeu o Limite Diário!"});
    EXPECT_EQ(entregas, 0);
    EXPECT_EQ(f->Grid->item(2, 3)->text(), "1");
    EXPECT_FALSE(f->LaySet->isVisible());
}

}
}

// --- The spell view's marks, the spellbook's writing cost, the note and the print.

#include "LinhaItem.h"
#include "PaginaLeitura.h"

#include <QPainter>
#include <QPrinter>
#include <QTextDocument>

namespace magias_lista_teste {
namespace {

// Text of one cell in the spell list, empty when there is no item. Column 1 marks a known spell,
// column 2 holds the prepared count and column 3 marks a favourite.
QString celulaMarcas(TFrmMagias *f, int linha, int coluna)
{
    return f->GridMAG->item(linha, coluna) ? f->GridMAG->item(linha, coluna)->text() : QString();
}

// Each box writes to its list and to the row at once, with no save step. Every mark is set and
// then taken back, so the lists must end as they began.
TEST_F(MagiasLista, TheMarksChangeTheListsAndTheRow)
{
    aberto();
    f->Listas().conhecidas = {12, 300};
    f->CmbClasse->setCurrentText("Mago");
    f->CmbCIR->setCurrentText("3");
    const int r = linhaDaMagia(f, "Bola de Fogo");
    f->GridMAGCellClick(r);
    ASSERT_TRUE(f->ChkAdicional->isEnabled());

    f->ChkCon->setChecked(true);
    // The id is inserted in numeric order between the two already there; ordered as text, 101
    // would come before 12.
    EXPECT_EQ(Magias::TextoIds(f->Listas().conhecidas), "12,101,300");
    EXPECT_EQ(celulaMarcas(f, r, 1), "X");
    // Known and not in the spellbook: it cannot be added from here.
    EXPECT_FALSE(f->ChkAdicional->isEnabled());
    f->chkFAV->setChecked(true);
    EXPECT_EQ(Magias::TextoFavoritas(f->Listas().favoritas), "101[8][5]");
    EXPECT_EQ(celulaMarcas(f, r, 3), "X");
    f->EdtPrep->setText("2");
    EXPECT_EQ(Magias::TextoPreparadas(f->Listas().preparadas), "101[2][8][5]");
    f->EdtPrep->setText("3");
    // A new count replaces the entry for that spell, class and level; it doesn't add a second one.
    // Emptying the box removes the entry.
    EXPECT_EQ(Magias::TextoPreparadas(f->Listas().preparadas), "101[3][8][5]");
    EXPECT_EQ(celulaMarcas(f, r, 2), "3");
    f->EdtPrep->clear();
    EXPECT_TRUE(f->Listas().preparadas.isEmpty());
    f->ChkCon->setChecked(false);
    f->chkFAV->setChecked(false);
    EXPECT_EQ(Magias::TextoIds(f->Listas().conhecidas), "12,300");
    EXPECT_TRUE(f->Listas().favoritas.isEmpty());
    EXPECT_EQ(celulaMarcas(f, r, 1), "");
    EXPECT_TRUE(f->ChkAdicional->isEnabled());

    // Opening a spell sets the boxes from its row without touching the lists.
    f->ChkCon->setChecked(true);
    f->BtnFechaClick();
    // With the view closed no spell is being edited, so this change must reach neither the list
    // nor the row. Opening the spell then sets the box again from its mark.
    f->ChkCon->setChecked(false);
    f->GridMAGCellClick(r);
    EXPECT_TRUE(f->ChkCon->isChecked());
    EXPECT_EQ(Magias::TextoIds(f->Listas().conhecidas), "12,101,300");
}

// The question waits behind another message; each answer writes the row of the spell it
// asked about; "Não" writes nothing; unchecking leaves the row.
TEST_F(MagiasLista, TheSpellbookCostIsAskedOnceAndItsAnswerWritesThatSpellsRow)
{
    Mensagem = new TMensagem;
    TLigacoesMagias &l = TFrmMagias::Ligacoes();
    l.PerguntaTag = TFrmMagias::LigacoesPadrao().PerguntaTag;
    QList<TLinhaItem> linhas;
    // Keeps a copy of each item row the page asks to save, so the number of entries shows how many
    // costs were charged.
    l.GravaLinhaItem = [&linhas](TLinhaItem &li) {
        linhas << li;
        return 50;
    };
    QStringList avisos;
    l.Alerta = [&avisos](const QString &t) { avisos << t; };
    Sessao().vID_CMP = "3";
    aberto();
    f->CmbClasse->setCurrentText("Mago");
    f->CmbCIR->setCurrentText("1");
    Mensagem->Alerta("outra mensagem");
    f->GridMAGCellClick(linhaDaMagia(f, "Mísseis Mágicos"));
    f->ChkAdicional->setChecked(true);
    EXPECT_EQ(f->ChkAdicional->text(), "Adicionada ao Grimório");
    EXPECT_EQ(Magias::TextoIds(f->Listas().adicionais), "104");
    EXPECT_FALSE(f->ChkCon->isEnabled());
    f->BtnFechaClick();
    f->CmbCIR->setCurrentText("3");
    const int bola = linhaDaMagia(f, "Bola de Fogo");
    f->GridMAGCellClick(bola);
    f->ChkAdicional->setChecked(true);
    EXPECT_EQ(celulaMarcas(f, bola, 1), "X");
    // The alert is on screen and isn't counted in the queue; the two waiting are the cost
    // questions, in the order asked.
    ASSERT_EQ(Mensagem->vFila.size(), 2);
    EXPECT_TRUE(linhas.isEmpty());

    Mensagem->Btn01Click(); // the alert
    EXPECT_EQ(Mensagem->TextoAtual(), "Por regra, adicionar uma magia ao Grimório custa 100 PO por página: uma por Nível da "
                                      "Magia, e uma para as de Nível 0.\rDeseja adicionar o custo de 100 PO pela magia Mísseis "
                                      "Mágicos?");
    Mensagem->Btn01Click(); // "Sim"
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_EQ(linhas[0][ColItem::ITEM], "Custo de Escrever Mísseis Mágicos");
    EXPECT_EQ(linhas[0][ColItem::ID_PER], "7");
    EXPECT_EQ(linhas[0][ColItem::ID_CMP], "3");
    EXPECT_EQ(linhas[0][ColItem::QTDE], "1");
    // 100 per page and one page for circle 1. The circle 3 spell asked about next costs 3 × 100 =
    // 300.
    EXPECT_EQ(linhas[0][ColItem::VALOR], "100.00");
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_TRUE(Mensagem->TextoAtual().contains("o custo de 300 PO pela magia Bola de Fogo?"));
    Mensagem->Btn03Click(); // "Não"
    EXPECT_EQ(linhas.size(), 1);

    // Unchecked, the spell leaves the additions; the row stays; the known column follows
    // the known list.
    f->ChkAdicional->setChecked(false);
    EXPECT_EQ(Magias::TextoIds(f->Listas().adicionais), "104");
    // Spell 101 was never put in the known list, so its mark came from the spellbook alone and
    // goes with it.
    EXPECT_EQ(celulaMarcas(f, bola, 1), "");
    EXPECT_EQ(f->ChkAdicional->text(), "Adicionar ao Grimório");

    // Looked at from the tracker, the lists are nobody's: nothing to pay, nothing asked.
    Sessao().CallingFormName = "FrmINI";
    f->ChkAdicional->setChecked(true);
    EXPECT_FALSE(Mensagem->vExibindo);
    f->ChkAdicional->setChecked(false);
    Sessao().CallingFormName = "FrmFichas";

    // A refused insert is said.
    QStringList erros;
    l.Erro = [&erros](const QString &t) { erros << t; };
    // The return type is written out because a lambda that only throws would otherwise be deduced
    // as returning void and wouldn't fit the hook. The page has to catch the exception and report
    // it through Erro.
    l.GravaLinhaItem = [](TLinhaItem &) -> int { throw std::runtime_error("recusado"); };
    f->ChkAdicional->setChecked(true);
    Mensagem->Btn01Click();
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros[0].startsWith("O custo de escrever Bola de Fogo no Grimório não foi lançado nos itens."));
    delete Mensagem;
    Mensagem = nullptr;
}

// Leaving the field is simulated by calling MemNotasExit(). It writes only when the text differs
// from what was last saved and isn't blank, so the number of entries in notas shows which exits
// led to a write.
TEST_F(MagiasLista, TheNoteIsSavedWhenLeftAndKeptWhenEmptied)
{
    QList<Magias::TNotaMagia> notas;
    bool aceita = true;
    TLigacoesMagias &l = TFrmMagias::Ligacoes();
    // The lambda captures aceita by reference, so changing the variable later makes the same hook
    // start refusing.
    l.GravaNota = [&](const Magias::TNotaMagia &n) {
        notas << n;
        return aceita;
    };
    QStringList erros;
    l.Erro = [&erros](const QString &t) { erros << t; };
    Sessao().vID_USU = "4";
    Sessao().vID_CMP = "3";
    aberto();
    f->CmbClasse->setCurrentText("Mago");
    f->CmbCIR->setCurrentText("3");
    const int r = linhaDaMagia(f, "Bola de Fogo");
    f->GridMAGCellClick(r);
    f->MemNotas->setPlainText("Palavras: ignis");
    f->MemNotasExit();
    ASSERT_EQ(notas.size(), 1);
    EXPECT_EQ(notas[0].magia, 101);
    EXPECT_EQ(notas[0].personagem, 7);
    EXPECT_EQ(notas[0].usuario, 4);
    EXPECT_EQ(notas[0].campanha, 3);
    EXPECT_EQ(notas[0].nome, "Bola de Fogo");
    EXPECT_EQ(notas[0].nota, "Palavras: ignis");
    // Unchanged or emptied: nothing written.
    f->MemNotasExit();
    // Spaces alone count as empty, so the note already saved isn't overwritten with nothing.
    f->MemNotas->setPlainText("   ");
    f->MemNotasExit();
    EXPECT_EQ(notas.size(), 1);
    // Closing the spell keeps what was typed.
    f->MemNotas->setPlainText("Palavras: ignis maior");
    f->BtnFechaClick();
    ASSERT_EQ(notas.size(), 2);
    EXPECT_EQ(notas[1].nota, "Palavras: ignis maior");
    // A refusal is said.
    aceita = false;
    f->GridMAGCellClick(r);
    f->MemNotas->setPlainText("outra");
    f->MemNotasExit();
    EXPECT_EQ(erros, QStringList{"A nota da magia não foi gravada."});
}

// The print: one block per tick, a viewer tab per 17 listed spells, blank blocks to the
// end of the last page, the pollers paused until the last tick.
TEST_F(MagiasLista, ThePrintAddsAPagePerSeventeenSpells)
{
    QList<std::tuple<QString, QString, int>> paginas;
    int aberturas = 0;
    TLigacoesMagias &l = TFrmMagias::Ligacoes();
    l.AbreWeb = [&aberturas] { ++aberturas; };
    l.AddPage = [&paginas](const QString &t, const QString &html, int n) { paginas << std::make_tuple(t, html, n); };
    EstadoPersonagem().PerNome = "Aria <b>";
    aberto();
    f->CmbClasse->setCurrentText("Mago");
    f->CmbCIR->setCurrentText("3");
    // Prints a list of the given length. The rows are written straight into the grid because the
    // fixture has just three circle 3 spells. The first name contains markup, to show that names
    // are escaped in the page.
    const auto imprime = [&](int magias) {
        paginas.clear();
        f->GridMAG->setRowCount(1 + magias);
        for (int i = 1; i <= magias; ++i) {
            const QStringList c = {"101", "", "", "", i == 1 ? "<b>x</b>" : "Bola de Fogo", "3 Mag", "8", "5", "", "Dano",
                                   "Evocação", "Ref", "Metade", "Sim", "1 Ação", "Longo", "V,G,M", "explode"};
            for (int k = 0; k < c.size(); ++k)
                f->GridMAG->setItem(i, k, new QTableWidgetItem(c[k]));
        }
        f->Imprimir();
        EXPECT_TRUE(Sessao().vMontando);
        EXPECT_TRUE(f->PAguarde->isVisible());
        // The cap makes a print that never finishes fail the check below instead of hanging the
        // run.
        for (int i = 0; i < 200 && f->Imprimindo(); ++i)
            f->TPrintTimer();
        EXPECT_FALSE(f->Imprimindo());
        EXPECT_FALSE(Sessao().vMontando);
        EXPECT_FALSE(f->PAguarde->isVisible());
    };
    // One spell, exactly a full page, and one more than that: the boundary at 17 is where an extra
    // or a lost page would show.
    for (const auto &[magias, esperadas] : {std::pair{1, 1}, {17, 1}, {18, 2}}) {
        imprime(magias);
        ASSERT_EQ(paginas.size(), esperadas) << magias;
        EXPECT_EQ(std::get<0>(paginas.last()), QStringLiteral("Página %1").arg(esperadas));
        EXPECT_EQ(std::get<2>(paginas.last()), esperadas);
    }
    // The viewer is opened once per print, not once per page: three prints made four pages.
    EXPECT_EQ(aberturas, 3);
    const QString &ultima = std::get<1>(paginas.last());
    // Page 2 of 18: one spell and sixteen blank blocks.
    EXPECT_EQ(ultima.count("Bola de Fogo"), 1);
    EXPECT_TRUE(ultima.contains("Magias de Mago  3º Nível"));
    EXPECT_TRUE(ultima.contains("Aria &lt;b&gt;"));
    const QString &primeira = std::get<1>(paginas.first());
    EXPECT_TRUE(primeira.contains("&lt;b&gt;x&lt;/b&gt;"));
    EXPECT_TRUE(primeira.contains("Longo (180m)"));
    // Seventeen blocks fill the page, and the first has the name with markup, which leaves
    // sixteen.
    EXPECT_EQ(primeira.count("Bola de Fogo"), 16);

    // The page prints as one A4 sheet.
    TPaginaLeitura vista;
    vista.SetFolhaA4(true);
    vista.MostrarTexto(primeira);
    // Works on a copy, so the changes to margin and page size don't alter the document that is
    // printed further down. The copy has no parent, so the pointer owns it.
    std::unique_ptr<QTextDocument> doc(vista.document()->clone());
    doc->setDocumentMargin(0);
    // A4 in pixels at 96 per inch: 210 × 297 mm rounds to 794 × 1123.
    doc->setPageSize(QSizeF(794, 1123));
    EXPECT_EQ(doc->pageCount(), 1);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = pasta.path() + "/grimorio.pdf";
    printer.setOutputFileName(pdf);
    vista.Imprimir(&printer);
    QFile arquivo(pdf);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QByteArray bytes = arquivo.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // Counts page objects in the raw PDF. Requiring a line break or a space after the word keeps
    // the "/Type /Pages" tree node out of the count.
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 1);

    // Without a viewer (only a form built alone) the log names it; a list whose filter
    // column is empty prints nothing.
    l.AbreWeb = nullptr;
    QStringList avisos;
    l.Alerta = [&avisos](const QString &t) { avisos << t; };
    Uteis::ErrorBuffer().clear();
    f->Imprimir();
    EXPECT_TRUE(avisos.isEmpty());
    EXPECT_TRUE(Uteis::ErrorBuffer().contains(QStringLiteral("Ligação ausente: O visualizador de páginas")));
    // A print that can't start must not leave this flag set, or the pollers would stay paused.
    EXPECT_FALSE(Sessao().vMontando);
}

}
}

namespace magias_lista_teste {
namespace {

// Pictures of the spell view with its boxes and note, and of a printed spellbook page in
// a reading view, both themes, at 1366×768 (TAVRO_CAPTURA=<folder>; not a test).
TEST_F(MagiasLista, DISABLED_CapturaGrimorio)
{
    const QString saida = qEnvironmentVariable("TAVRO_CAPTURA");
    if (saida.isEmpty())
        GTEST_SKIP() << "TAVRO_CAPTURA not set";
    QDir().mkpath(saida);
    QString pagina;
    // It does nothing, but it has to be set: without a viewer hook Imprimir() logs the lack of one
    // and produces no page.
    TFrmMagias::Ligacoes().AbreWeb = [] {};
    // Keeps the last page received. The three circle 3 spells fit on one, so that is the whole
    // print.
    TFrmMagias::Ligacoes().AddPage = [&pagina](const QString &, const QString &html, int) { pagina = html; };
    for (int tema : {Temas::Medieval, Temas::Outline}) {
        Sessao().vTema = tema;
        delete f;
        aberto();
        f->resize(1366, 728);
        f->CmbClasse->setCurrentText("Mago");
        f->CmbCIR->setCurrentText("3");
        f->Imprimir();
        for (int i = 0; i < 40 && f->Imprimindo(); ++i)
            f->TPrintTimer();
        f->GridMAGCellClick(linhaDaMagia(f, "Bola de Fogo"));
        f->MemNotas->setPlainText("Palavras: ignis, flamma");
        QApplication::processEvents();
        EXPECT_TRUE(f->grab().save(QStringLiteral("%1/magias-grimorio-vista-tema%2.png").arg(saida).arg(tema)));
        TPaginaLeitura vista;
        vista.SetFolhaA4(true);
        vista.resize(1366, 728);
        vista.MostrarTexto(pagina);
        vista.show();
        QApplication::processEvents();
        EXPECT_TRUE(vista.grab().save(QStringLiteral("%1/magias-grimorio-pagina-tema%2.png").arg(saida).arg(tema)));
        // The whole sheet, as it prints.
        QImage folha(794, 1123, QImage::Format_ARGB32);
        // A new QImage has undefined contents, so the sheet is painted white before the text is
        // drawn on it.
        folha.fill(Qt::white);
        QPainter p(&folha);
        std::unique_ptr<QTextDocument> doc(vista.document()->clone());
        doc->setDocumentMargin(0);
        doc->setPageSize(QSizeF(794, 1123));
        doc->drawContents(&p);
        // Painting is ended before the image is saved, so the file holds the finished drawing.
        p.end();
        EXPECT_TRUE(folha.save(QStringLiteral("%1/magias-grimorio-folha-tema%2.png").arg(saida).arg(tema)));
    }
}

}
}
