// The spells page offscreen with recording links: the source combo per context, the
// tracker's score fields, the lists saved on hide with the player's change log, a refused
// save, the strip in the tracker and its sizes, navigation gated by FormReady, the board
// refusal and leaving.
#include "Aparencia.h"
#include "EstadoPersonagem.h"
#include "EstadoRegras.h"
#include "EtapasMontagem.h"
#include "Ficha.h"
#include "FrmMagias.h"
#include "Guia.h"
#include "GuiaPersonagem.h"
#include "Sessao.h"
#include "Stores.h"
#include "Temas.h"
#include "Trace.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QRegularExpression>
#include <QDir>
#include <QLineEdit>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

namespace magias_pagina_teste {
namespace {

// Reads the items top to bottom, so a comparison with a literal list checks the order and the
// absence of extra entries as well as the texts.
QStringList itensCombo(const QComboBox *c)
{
    QStringList r;
    for (int i = 0; i < c->count(); ++i)
        r << c->itemText(i);
    return r;
}

// The row starts at its full width with empty strings, so a column that is not set here still
// reads as blank instead of being an index past the end.
QStringList linhaClasse(const QString &id, const QString &nc, const QString &nome)
{
    QStringList l(ColResumoClasse::Colunas);
    l[ColResumoClasse::ID] = id;
    l[ColResumoClasse::NivelConj] = nc;
    l[ColResumoClasse::Nome] = nome;
    return l;
}

// Each test runs against links replaced by recorders. Links without data of their own append to
// passos, which therefore keeps the order of calls across different links; tests read it by count,
// by presence or, through filter(), by order.
class Magias : public ::testing::Test {
protected:
    QTemporaryDir pasta;
    QStringList passos, alertas, erros, logCampanha, logTurno;
    QList<QPair<int, QWidget *>> navegados;
    // The answer of the GravaFicha link. Set to false, it makes the page see a refused save while
    // the call is still recorded.
    bool gravaOk = true;
    // The links read these members when they are called, not when they are installed, so a test
    // can change one between two steps and the page sees the new value.
    QString vttAberto = "False", campoAdm, turnoRastreador = "Iniciar";
    TFrmMagias *f = nullptr;

    void SetUp() override
    {
        // The session, character and rules are globals that outlive a test, so they are replaced
        // by fresh ones before anything is set.
        Sessao() = TSessao{};
        TSessao &s = Sessao();
        s.vPasta = pasta.path() + '/';
        s.vTema = Temas::Outline;
        s.vID_PER = "7";
        s.vID_CMP = "3";
        s.CallingFormName = "FrmFichas";
        Uteis::CreateStores();
        EstadoPersonagem() = TEstadoPersonagem{};
        EstadoPersonagem().PerNome = "Aria";
        PersonagemRegras() = TPersonagemRegras{};
        // Row 0 is a blank heading row and the classes start at row 1. Clérigo carries 5 in
        // NivelConj and Paladino 0; the source combo tests expect the first to be listed and the
        // second to be left out.
        PersonagemRegras().niveisClasse = {QStringList(ColResumoClasse::Colunas), linhaClasse("3", "5", "Clérigo"),
                                           linhaClasse("7", "0", "Paladino")};
        EstadoPersonagem().dominios = "3,";
        EstadoPersonagem().PerAllTal = "12,2735";
        EspeciaisCriatura() = TEspeciaisCriatura{};

        TLigacoesMagias &l = TFrmMagias::Ligacoes();
        // Starting from an empty set keeps a link of an earlier test from staying installed. Those
        // set below capture this fixture, so they must not outlive it; TearDown() puts the
        // defaults back.
        l = TLigacoesMagias{};
        l.Navega = [this](int e, QWidget *o) { navegados << qMakePair(e, o); };
        l.Alerta = [this](const QString &t) { alertas << t; };
        l.Erro = [this](const QString &t) { erros << t; };
        // The step is recorded before the answer is given, so counts of GravaFicha include refused
        // saves.
        l.GravaFicha = [this] {
            passos << "GravaFicha";
            return gravaOk;
        };
        l.LogCampanha = [this](const QString &t) { logCampanha << t; };
        l.LogTurno = [this](const QString &t) { logTurno << t; };
        // Ids 12 and 45 have names and the others come back as digits. That is why an expected log
        // can read "7, Luz, Bola de Fogo, 300".
        l.NomeMagia = [](qint64 id) { return id == 12 ? QString("Luz") : id == 45 ? QString("Bola de Fogo") : QString::number(id); };
        l.NomeDominio = [](qint64 id) { return id == 3 ? QString("Bem") : QString(); };
        l.ClassesConjuradoras = [] { return QStringList{"Bardo", "Clérigo", "Mago"}; };
        l.RetornoFicha = [this](int ms) { passos << QStringLiteral("RetornoFicha%1").arg(ms); };
        l.RetornoRastreador = [this](int ms) { passos << QStringLiteral("RetornoRastreador%1").arg(ms); };
        l.ImprimeFicha = [this] { passos << "ImprimeFicha"; };
        l.MostraFicha = [this] { passos << "MostraFicha"; };
        l.MostraHub = [this] { passos << "MostraHub"; };
        l.ListaHub = [this] { passos << "ListaHub"; };
        l.CampoAdm = [this] { return campoAdm; };
        l.FechaVTT = [this] { passos << "FechaVTT"; };
        l.DesmarcaVTT = [this] { passos << "DesmarcaVTT"; };
        l.VTTAberto = [this] { return vttAberto; };
        l.AbreVTT = [this] { passos << "AbreVTT"; };
        l.FimTurnoFicha = [] { return false; };
        l.TextoTurnoRastreador = [this] { return turnoRastreador; };
        l.LimpaPersonagem = [this] { passos << "LimpaPer"; };
        l.LimpaCampanha = [this] { passos << "LimpaCamp"; };
        // The known ids are stored out of order. The page is expected to hold them ascending, so a
        // sheet that still reads "300,12,45" is one that was not written. In "45[2][8][5]" the
        // first bracket is the quantity the log prints, as in "2 Bola de Fogo".
        carregaFicha("[Magias]\nConhecidas=300,12,45\nPreparadas=45[2][8][5]\n");
    }
    void TearDown() override
    {
        // The page goes before its links are replaced, so whatever it calls while being destroyed
        // still reaches a live fixture. Deleting the null pointer of a test that opened nothing
        // does no harm.
        delete f;
        TFrmMagias::Ligacoes() = TFrmMagias::LigacoesPadrao();
        Aparencia::DefinirAreaUtil(QRect());
        Uteis::Store(Uteis::Doc::Ficha).limpa();
        EstadoPersonagem() = TEstadoPersonagem{};
        PersonagemRegras() = TPersonagemRegras{};
        Sessao() = TSessao{};
    }

    void carregaFicha(const QString &texto) { Uteis::Store(Uteis::Doc::Ficha).carrega("personagem", "FICHA", 7, texto); }
    QString chave(const QString &k) { return TFicha().Texto("Magias", k, "-"); }

    // Shown and set up, as its timer would.
    TFrmMagias *aberto(QSize tamanho = QSize(1024, 700))
    {
        // The page is made on the first call and reused afterwards. What an earlier opening left
        // in it is still there at the next one, which the tests about hiding and reopening depend
        // on.
        if (!f) {
            f = new TFrmMagias;
            FrmMagias = f;
        }
        f->resize(tamanho);
        f->show();
        f->resize(tamanho);
        QApplication::processEvents();
        f->TShowTimer();
        return f;
    }
};

TEST_F(Magias, SourceComboBySheetTrackerAndShop)
{
    // One blank row is enough for the combo to offer "Habilidades Similares à Magia" in the sheet
    // and in the tracker.
    EspeciaisCriatura().habilidadesMagicas = {QStringList(ColHabMagica::Colunas)};
    aberto();
    const QStringList tres = {"Conhecidas", "Preparadas", "Favoritas"};
    EXPECT_EQ(itensCombo(f->CmbClasse), (tres + QStringList{"Clérigo", "Bem", "Corrompida", "Habilidades Similares à Magia"}));
    // The page opens with no source chosen; -1 is the combo's index for no selection.
    EXPECT_EQ(f->CmbClasse->currentIndex(), -1);
    EXPECT_FALSE(f->LayAllCla->isVisible());
    f->hide();

    // The tracker lists every class with a spell list while "all classes" is checked, and
    // the combatant's own without domains once it is not.
    Sessao().CallingFormName = "FrmINI";
    // aberto() reuses the same page, so after a change of CallingFormName it has to be rebuilt
    // before it is shown in the new context.
    f->Reconstroi();
    aberto();
    EXPECT_TRUE(f->ChkAllCla->isChecked());
    EXPECT_TRUE(f->LayNV->isVisible());
    EXPECT_EQ(itensCombo(f->CmbClasse), (tres + QStringList{"Bardo", "Clérigo", "Mago"}));
    f->ChkAllCla->setChecked(false);
    // Compared with the sheet's list only the domain "Bem" is gone. Paladino stays out here too.
    EXPECT_EQ(itensCombo(f->CmbClasse), (tres + QStringList{"Clérigo", "Corrompida", "Habilidades Similares à Magia"}));
    EXPECT_FALSE(f->LayNV->isVisible());
    f->hide();

    Sessao().CallingFormName = "FrmLocais";
    f->Reconstroi();
    aberto();
    EXPECT_EQ(itensCombo(f->CmbClasse), tres);
}

// The dice form hands over its spell-like ability kind: the page opens on that list chosen,
// once; a spells kind or a plain opening leaves the choice to the user.
TEST_F(Magias, TheDiceFormsSpellLikeHandOverOpensOnThatList)
{
    EspeciaisCriatura().habilidadesMagicas = {QStringList(ColHabMagica::Colunas)};
    struct Caso {
        QString modo;
        int indice;
    };
    // The list starts with the three fixed sources, then Clérigo, Bem and Corrompida at 3 to 5, so
    // the spell-like entry stands at index 6.
    const QList<Caso> casos{{"HSM", 6}, {"MAG", -1}, {"", -1}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.modo.toStdString());
        if (f)
            f->hide();
        aberto();
        f->hide();
        f->Reconstroi();
        // The kind is handed over while the page is hidden and already rebuilt. The opening that
        // follows uses it up, which the second rebuild and opening below check by expecting -1
        // again.
        f->PedeModo(c.modo);
        aberto();
        EXPECT_EQ(f->CmbClasse->currentIndex(), c.indice);
        if (c.indice >= 0)
            EXPECT_EQ(f->CmbClasse->currentText(), "Habilidades Similares à Magia");
        // Only the opening it was handed over for.
        f->hide();
        f->Reconstroi();
        aberto();
        EXPECT_EQ(f->CmbClasse->currentIndex(), -1);
    }
}

TEST_F(Magias, TrackerScoreFieldsGiveModifiers)
{
    Sessao().CallingFormName = "FrmINI";
    aberto();
    // Text that is no number counts as a score of 18, hence the modifier 4 below. The modifier is
    // (score - 10) / 2 rounded down: 14 gives 2, and 9 gives -1 where plain integer division would
    // give 0.
    f->EdtInt->setText("x");
    f->EdtSab->setText("9");
    f->EdtCar->setText("14");
    EXPECT_EQ(f->intRastreador, 18);
    EXPECT_EQ(f->modInt, 4);
    EXPECT_EQ(f->modSab, -1);
    EXPECT_EQ(f->modCar, 2);
}

TEST_F(Magias, HidingSavesTheKeysAndLogsAPlayersChangeOnce)
{
    // Two form names in one string, as when the board was opened from the sheet. Hiding must leave
    // only "FrmFichas".
    Sessao().CallingFormName = "FrmFichas,FrmVTT";
    aberto();
    EXPECT_EQ(f->Listas().conhecidas, (QList<qint64>{12, 45, 300}));
    ::Magias::InsereId(f->Listas().conhecidas, 7);
    // Added behind spell 45, yet the key is written in id order, 12 before 45. The log lines below
    // name spell 45 first.
    f->Listas().preparadas.append({12, 1, 8, 5});
    f->hide();
    EXPECT_EQ(Sessao().CallingFormName, "FrmFichas");
    EXPECT_EQ(chave("Conhecidas"), "7,12,45,300");
    EXPECT_EQ(chave("Preparadas"), "12[1][8][5],45[2][8][5]");
    // Lists with nothing in them read back as an empty text, not as the "-" that chave() passes
    // along with the key.
    EXPECT_EQ(chave("Favoritas"), "");
    EXPECT_EQ(chave("Adicionais"), "");
    EXPECT_EQ(passos.count("GravaFicha"), 1);
    EXPECT_EQ(logCampanha, (QStringList{"Alteração nas magias conhecidas: 7, Luz, Bola de Fogo, 300, ",
                                        "Alteração nas magias Preparadas: 2 Bola de Fogo, 1 Luz, "}));
    // The turn log receives the prepared spells only; a change in the known ones goes to the
    // campaign log alone.
    EXPECT_EQ(logTurno, QStringList{"Magias Preparadas: 2 Bola de Fogo, 1 Luz, "});

    // Hiding again writes the same keys and logs nothing.
    aberto();
    f->hide();
    // The save is repeated on each hide in the sheet context, changed or not. The logs depend on a
    // difference, so their number stays at two.
    EXPECT_EQ(passos.count("GravaFicha"), 2);
    EXPECT_EQ(logCampanha.size(), 2);
    EXPECT_EQ(chave("Conhecidas"), "7,12,45,300");

    // The master's edits are saved, never logged.
    Sessao().vMestre = true;
    aberto();
    ::Magias::RemoveId(f->Listas().conhecidas, 300);
    f->hide();
    EXPECT_EQ(chave("Conhecidas"), "7,12,45");
    EXPECT_EQ(logCampanha.size(), 2);
}

TEST_F(Magias, ARefusedSaveIsShownAndTheNextHideSavesAgain)
{
    aberto();
    ::Magias::InsereId(f->Listas().conhecidas, 7);
    gravaOk = false;
    f->hide();
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros[0].startsWith("As listas de magias não foram gravadas na ficha."));
    // The sheet keeps what was stored; the page keeps its list and logs nothing yet.
    EXPECT_EQ(chave("Conhecidas"), "300,12,45");
    // The edit survives on the page although the sheet was not written, so it can still be saved
    // by the next hide.
    EXPECT_EQ(f->Listas().conhecidas, (QList<qint64>{7, 12, 45, 300}));
    EXPECT_TRUE(logCampanha.isEmpty());

    gravaOk = true;
    aberto();
    // Nothing was edited since the refusal, yet the addition of 7 is logged now: the difference
    // counts from the last successful save. One line is expected, as the prepared list never
    // changed.
    f->hide();
    EXPECT_EQ(chave("Conhecidas"), "7,12,45,300");
    EXPECT_EQ(logCampanha.size(), 1);
    EXPECT_EQ(erros.size(), 1);
}

TEST_F(Magias, AKnownListThatIsNoIdListListsNothingAndIsTraced)
{
    // The text begins with a valid id, but the value is taken whole or not at all: the list stays
    // empty instead of holding 12.
    carregaFicha("[Magias]\nConhecidas=12) or (1=1\n");
    // The error buffer is shared by the whole process, so it is emptied first to make the check
    // see this opening's trace, and again at the end for the tests that follow.
    Uteis::ErrorBuffer().clear();
    aberto();
    EXPECT_TRUE(f->Listas().conhecidas.isEmpty());
    EXPECT_TRUE(Uteis::ErrorBuffer().contains("12) or (1=1"));
    Uteis::ErrorBuffer().clear();
}

TEST_F(Magias, TheTrackerStripAndNavigationGatedByFormReady)
{
    Sessao().CallingFormName = "FrmINI";
    // The page is built by hand here because aberto() would run TShowTimer() at once, and the
    // state before that set-up is what is checked.
    f = new TFrmMagias;
    f->resize(1024, 700);
    f->show();
    // Before the set-up has run nothing navigates.
    f->Entrada(Guia::Desc);
    f->Entrada(Guia::TNIV);
    EXPECT_TRUE(navegados.isEmpty());
    for (int i = 0; i < 12; ++i)
        EXPECT_FALSE(f->LayGuia->BoxTop[i]->isVisible()) << i;
    EXPECT_TRUE(f->LayGuia->BoxTop[Guia::Desc]->isVisible());
    EXPECT_TRUE(f->LayGuia->BoxTurno[0]->isVisible());
    EXPECT_FALSE(f->LayGuia->BoxTurno[1]->isVisible());
    f->hide();
    // The turn caption is read from the link at the opening: "Iniciar" showed the first turn box
    // alone, "Próximo" brings the second one.
    turnoRastreador = "Próximo";
    aberto();
    EXPECT_TRUE(f->LayGuia->BoxTurno[1]->isVisible());
    EXPECT_EQ(passos.count("RetornoRastreador500"), 1);
    f->hide();

    Sessao().CallingFormName = "FrmFichas";
    Sessao().FormReady = false;
    // Shown without TShowTimer() and with FormReady false, the page ignores the entry. The same
    // call after TShowTimer() gets through, so the set-up is what opens navigation.
    f->show();
    f->Entrada(Guia::TNIV);
    EXPECT_TRUE(navegados.isEmpty());
    f->TShowTimer();
    f->Entrada(Guia::TNIV);
    ASSERT_EQ(navegados.size(), 1);
    // The link gets the entry and the page it was left from. The casts give the expected pair the
    // same types as the recorded one.
    EXPECT_EQ(navegados[0], qMakePair(int(Guia::TNIV), static_cast<QWidget *>(f)));
    EXPECT_EQ(f->LayGuia->LbTop[Guia::TMAG]->text(), "Imprimir Grimório");
    EXPECT_EQ(f->LayGuia->BtnTop[Guia::TMAG]->toolTip(), "Magias e Similares");
}

TEST_F(Magias, StripSizesExpandedReducedAndWrapped)
{
    aberto(QSize(1200, 700));
    // The width of one strip unit: the list less 70, divided by 15 reduced or 13 expanded, and at
    // most 70. For a list 900 wide, 830 / 15 gives 55 and 830 / 13 gives 63; at 1200 both reach
    // the limit of 70.
    const auto unidade = [&](bool exp) { return std::min((f->LayGuia->ListBox1->width() - 70) / (exp ? 13 : 15), 70); };
    f->BtnRedzClick();
    // Computed after the click, so that it uses the list width the click has left. An expanded
    // entry adds 100 for its label.
    const int r = unidade(false);
    EXPECT_EQ(f->LayGuia->BoxTop[0]->width(), r);
    EXPECT_FALSE(f->LayGuia->LbTop[0]->isVisible());
    f->BtnExpClick();
    const int e = unidade(true);
    EXPECT_EQ(f->LayGuia->BoxTop[0]->width(), e + 100);
    EXPECT_TRUE(f->LayGuia->LbTop[0]->isVisible());
    // Expanded, the fifteen entries run past 1200 points: the strip is five units higher.
    EXPECT_EQ(f->LayGuia->height(), e + 5);
    // Corners: half the button under Outline, a sixth under Medieval.
    f->BtnRedzClick();
    // The radii use integer division: a button 60 wide has 30 under Outline, which makes it round,
    // and 10 under Medieval.
    const int b = f->LayGuia->BtnTop[0]->width();
    EXPECT_TRUE(f->LayGuia->BtnTop[0]->styleSheet().contains(QStringLiteral("border-radius: %1px").arg(b / 2)));
    Sessao().vTema = Temas::Medieval;
    // The theme alone repaints nothing; the click lays the strip out again and writes the style
    // for the new theme.
    f->BtnRedzClick();
    EXPECT_TRUE(f->LayGuia->BtnTop[0]->styleSheet().contains(QStringLiteral("border-radius: %1px").arg(b / 6)));
}

TEST_F(Magias, TheBoardRefusesAPlayerWhileClosed)
{
    aberto();
    // The session has no master flag here, so the player's path runs: while VTTAberto answers
    // "False" the click ends in the message and AbreVTT is not called.
    f->BtnVTTClick();
    EXPECT_EQ(erros, QStringList{"O VTT não está Liberado pelo Mestre!\nO Mestre deverá convidar quando estiver pronto."});
    EXPECT_FALSE(passos.contains("AbreVTT"));
    vttAberto = "True";
    f->BtnVTTClick();
    EXPECT_TRUE(passos.contains("AbreVTT"));
    EXPECT_TRUE(passos.contains(QStringLiteral("RetornoFicha%1").arg(EtapasMontagem::RetornoLento)));
    EXPECT_EQ(erros.size(), 1);
}

TEST_F(Magias, LeavingByTheCloseItem)
{
    // From the spell view: back to the lists only.
    aberto();
    // Stands in for an open spell by swapping the two panels, the state BtnCloseClick() tells
    // apart. The first click only swaps them back and the second one leaves.
    f->LaySet->show();
    f->LayCab->hide();
    f->BtnCloseClick();
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->LayCab->isVisible());
    EXPECT_FALSE(f->LaySet->isVisible());

    // The sheet context: hidden (and saved), the sheet shown.
    f->BtnCloseClick();
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(passos.count("GravaFicha"), 1);
    EXPECT_TRUE(passos.contains("MostraFicha"));

    // A character whose sheet was never shown: a player goes back to the hub.
    passos.clear();
    Sessao().vFichaPendente = true;
    aberto();
    f->BtnCloseClick();
    // The filter keeps the leaving steps in their order and drops others such as GravaFicha, so
    // the comparison also fixes the sequence: campaign cleared before the hub is shown, character
    // cleared last.
    EXPECT_EQ(passos.filter(QRegularExpression("^(Limpa|Mostra|Lista|Fecha)")),
              (QStringList{"FechaVTT", "LimpaCamp", "MostraHub", "ListaHub", "LimpaPer"}));

    // The master's hub on another character: only the character is dropped.
    passos.clear();
    Sessao().vMestre = true;
    // Another id than the session's character "7", so the hub is on someone else and must be
    // neither shown nor listed again. The filter below has no "Fecha", so closing the board is not
    // checked here.
    campoAdm = "9";
    aberto();
    f->BtnCloseClick();
    EXPECT_EQ(passos.filter(QRegularExpression("^(Limpa|Mostra|Lista)")), QStringList{"LimpaPer"});

    // The tracker: hidden, nothing saved.
    passos.clear();
    Sessao().vFichaPendente = false;
    Sessao().CallingFormName = "FrmINI";
    aberto();
    f->BtnCloseClick();
    EXPECT_FALSE(f->isVisible());
    EXPECT_FALSE(passos.contains("GravaFicha"));
    EXPECT_TRUE(passos.contains("DesmarcaVTT"));
}

TEST_F(Magias, RollsAndEndOfTurnByContext)
{
    TLigacoesMagias &l = TFrmMagias::Ligacoes();
    QString data;
    // The GravaUltima link holds references to these two locals, so it may be called only while
    // the test body runs, not during TearDown().
    bool gravaUltima = true;
    l.Rolagens = [this] { passos << "Rolagens"; };
    l.LimpaRolagem = [this] { passos << "LimpaRolagem"; };
    l.ReselecionaRastreador = [this] { passos << "Reseleciona"; };
    l.GravaUltima = [&](const QString &d) {
        data = d;
        return gravaUltima;
    };
    l.FinalizaRastreador = [this] { passos << "FinalizaRastreador"; };
    l.FinalizaFicha = [this] { passos << "FinalizaFicha"; };

    l.RefazFicha = [this] { passos << "RefazFicha"; };
    aberto();
    // A pending refresh of the sheet is carried out on the way to the rolls, once, and the flag is
    // cleared.
    f->refrescaFicha = true;
    f->BtnRolaClick();
    EXPECT_EQ(passos.count("RefazFicha"), 1);
    EXPECT_FALSE(f->refrescaFicha);
    EXPECT_EQ(Sessao().OrgPDJ, "Ficha");
    EXPECT_FALSE(Sessao().FormReady);
    EXPECT_TRUE(passos.contains("Rolagens"));
    // From the sheet no session date is stored; that belongs to the tracker branch further down.
    EXPECT_TRUE(data.isEmpty());
    f->BtnFinalizaClick();
    EXPECT_TRUE(passos.contains("FinalizaFicha"));
    f->hide();

    passos.clear();
    Sessao().CallingFormName = "FrmINI";
    aberto();
    f->BtnRolaClick();
    // In the tracker the previous roll is cleared and the combatant selected again before the
    // rolls open, and the filtered list checks that order.
    EXPECT_EQ(passos.filter(QRegularExpression("^(Limpa|Reseleciona|Rolagens)")),
              (QStringList{"LimpaRolagem", "Reseleciona", "Rolagens"}));
    EXPECT_EQ(data, QDate::currentDate().toString("dd/MM/yyyy"));
    EXPECT_TRUE(erros.isEmpty());
    // A refused save of the date is said.
    gravaUltima = false;
    f->BtnRolaClick();
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros[0].startsWith("A data da última sessão não foi gravada."));
    f->BtnFinalizaClick();
    EXPECT_TRUE(passos.contains("FinalizaRastreador"));
}

TEST_F(Magias, ClosingTheWindowSavesOnceAndReturnsToTheSheet)
{
    aberto();
    ::Magias::InsereId(f->Listas().conhecidas, 7);
    // Closing also hides the page, and hiding saves. The count of one makes sure that the two
    // paths do not both write the sheet.
    f->close();
    EXPECT_EQ(passos.count("GravaFicha"), 1);
    EXPECT_TRUE(passos.contains("MostraFicha"));
    EXPECT_EQ(chave("Conhecidas"), "7,12,45,300");

    // From the tracker nothing is saved.
    passos.clear();
    Sessao().CallingFormName = "FrmINI";
    aberto();
    f->close();
    EXPECT_FALSE(passos.contains("GravaFicha"));
    EXPECT_FALSE(passos.contains("MostraFicha"));
}

} // namespace
} // namespace magias_pagina_teste

namespace magias_pagina_teste {
namespace {

// Pictures of the page in the sheet and the tracker contexts, both themes, to look at
// (TAVRO_CAPTURA=<folder>; not a test).
TEST_F(Magias, DISABLED_Captura)
{
    const QString saida = qEnvironmentVariable("TAVRO_CAPTURA");
    if (saida.isEmpty())
        GTEST_SKIP() << "TAVRO_CAPTURA not set";
    QDir().mkpath(saida);
    Sessao().vVersao = QStringLiteral("26.12.16");
    for (int tema : {Temas::Medieval, Temas::Outline}) {
        Sessao().vTema = tema;
        for (const char *contexto : {"FrmFichas", "FrmINI"}) {
            Sessao().CallingFormName = QLatin1String(contexto);
            if (f)
                f->hide();
            // On the first turn there is no page yet and aberto() makes it; later turns rebuild it
            // for the new context. Both branches are void, as the conditional operator needs.
            f ? f->Reconstroi() : void();
            aberto(QSize(1366, 728));
            f->BtnExpClick();
            // Lets the pending layout and paint events run, so the picture shows the expanded
            // strip and not the state before it. One picture is written for each theme and
            // context.
            QApplication::processEvents();
            EXPECT_TRUE(f->grab().save(QStringLiteral("%1/magias-%2-tema%3.png").arg(saida, QLatin1String(contexto)).arg(tema)));
        }
    }
}

} // namespace
} // namespace magias_pagina_teste
