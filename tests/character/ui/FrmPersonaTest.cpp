// The identity page offscreen with recording links: loading, the strip's lock and unlock,
// the common change handler, saving through the page, cancelling, the look-ups and the
// world buttons, and its looks in both themes on a 1366×768 screen.
#include "AberturaDescricao.h"
#include "Aparencia.h"
#include "Campanha.h"
#include "EstadoPersonagem.h"
#include "EstadoRegras.h"
#include "Campos.h"
#include "FrmPersona.h"
#include "GuiaPersonagem.h"
#include "PaginaEstreita.h"
#include "Sessao.h"
#include "Stores.h"
#include "Temas.h"
#include "Trace.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Stands in for the reading page: a look-up leaves one "id|nome|tipo" entry in lidos, such as
// "12|Humano|18", and opens nothing. The calling object and the last flag are dropped.
struct AbridorLeitorPersona : Descricoes::IAbridorDescricao {
    QStringList lidos;
    void Ler(QObject *, const QString &id, const QString &nome, int tipo, bool) override
    {
        lidos << QStringLiteral("%1|%2|%3").arg(id, nome).arg(tipo);
    }
    void Navegar(QObject *) override {}
    void Escolher(QObject *, const Descricoes::TPedidoEscolha &) override {}
};

// The stored sheet in INI form, which the loading test reads back. Decimals use a comma, the birth
// date is day/month/year (05/03/1350 is 5 March), and the small numbers are combo positions:
// Tendencia1=0 shows as Leal, Tamanho=4 as Médio.
const char *const kFicha = "[Persona]\nIdade=22\nPeso=61,5\nAltura=1,70\nTendencia1=0\nTendencia2=1\nSexo=1\n"
                           "Tamanho=4\nApelido=Ari\nTitulo=Guarda\nAniversario=05/03/1350\nCorCabeloC=Ruivo\n"
                           "[Raça]\nID_RAC=1\n";

// Relative luminance of an sRGB colour, from 0 for black to 1 for white. The contrast check in the
// last test applies it to both the text colour and the sampled background.
double LuminanciaPersona(const QColor &c)
{
    // Undoes the sRGB gamma of one channel. Near black the curve is a straight line, hence the two
    // branches.
    auto canal = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * canal(c.redF()) + 0.7152 * canal(c.greenF()) + 0.0722 * canal(c.blueF());
}

// The page works on process-wide state: session, campaign, character, rules and stores. SetUp
// therefore builds all of it anew and TearDown clears it, so a test may change a global without
// restoring it. The links are replaced by lambdas that write into the lists below, and a test
// judges the page by those lists and by its controls. The usual order in a test is to adjust the
// globals, call aberto(), act on the controls and then read the records.
class Persona : public ::testing::Test {
protected:
    QTemporaryDir pasta;
    // Registered by address in SetUp, so TearDown has to unregister it before the fixture goes.
    AbridorLeitorPersona abridor;
    // passos keeps the calls in the order they came, which lets a test check what ran first as
    // well as what ran.
    QStringList alertas, erros, logs, passos, urls;
    QList<QStringList> linhas;
    QList<qint64> mapas;
    // Makes ServerSave throw, as a refused save does.
    bool falhaServidor = false;
    QString glossario;
    QString fichaServidor = QString::fromUtf8(kFicha); // the sheet as the server holds it
    QString mundoGrupo, mundoCampanha;
    QMap<QString, int> ids; // LookupID answers by name
    // Created by aberto() on first use, or by a test that needs the page earlier, and deleted in
    // TearDown. A test that deletes it must also set it to null, or it is deleted twice.
    TFrmPersona *f = nullptr;

    void SetUp() override
    {
        Sessao() = TSessao{};
        TSessao &s = Sessao();
        s.vPasta = pasta.path() + '/';
        s.vTema = Temas::Outline;
        s.vID_PER = "7";
        // Any id but "0" puts the character in a campaign here; the test for play outside a
        // campaign sets "0".
        s.vID_CMP = "3";
        s.vUsuario = "ana";
        Uteis::CreateStores();
        Campanha() = TCampanha{};
        Campanha().vNomeCampanha = "Marca do Norte";
        Campanha().vResumoRegras = "Regras da casa: nenhuma.";
        // The date from which an unset birth date is counted back.
        Campanha().vDataCamp = QDate(1372, 6, 10);
        Descricoes::DefinirAbridor(&abridor);
        personagem();

        // Ligacoes() hands out the shared set by reference. It is emptied first, so a link not
        // assigned below stays at its default instead of keeping one from elsewhere.
        TLigacoesPersona &l = TFrmPersona::Ligacoes();
        l = TLigacoesPersona{};
        l.Alerta = [this](const QString &t) { alertas << t; };
        l.Erro = [this](const QString &t) { erros << t; };
        l.Montar = [this] {
            passos << "Montar";
            // The character as stored comes back.
            personagem();
            // Must follow personagem(), which loads the fixed sheet into the same store; this load
            // replaces it with what was last saved. Without it, a successful save would seem lost
            // after the reassembly.
            Uteis::Store(Uteis::Doc::Ficha).carrega("personagem", "FICHA", 7, fichaServidor);
        };
        l.PassaNiveis = [this] { passos << "PassaNiveis"; };
        l.Navega = [this](int e, QWidget *) { passos << QStringLiteral("Navega%1").arg(e); };
        l.ServerSave = [this](const QString &id, const QString &campos, const QStringList &v) {
            // Throws before recording, so linhas holds accepted rows only.
            if (falhaServidor)
                throw std::runtime_error("recusado");
            linhas << QStringList{id, campos, v.join('|')};
        };
        l.SetaAcao = [this](const QString &t, const QString &id, const QString &) { passos << "Acao" + t + id; };
        l.GravaFicha = [this] {
            // Takes the store's current text as the server's copy, which the next Montar brings
            // back. Edits that never reach this point disappear on reassembly, and the cancel test
            // depends on that.
            fichaServidor = Uteis::Store(Uteis::Doc::Ficha).doc.text();
            return true;
        };
        l.LerINI = [] {};
        l.GravaConf = [] { return true; };
        l.LogCampaign = [this](const QString &, const QString &, const QString &, const QString &t) { logs << t; };
        // Differs on purpose from the "NEP: 1" in the stored summary, so the saved row shows
        // whether the figure was taken anew.
        l.NEP = [] { return QStringLiteral("4"); };
        // The age limits: 15 is the youngest allowed, and passing 35, 53 or 70 raises the
        // category. So 35 gives 0, 36 gives 1, 54 gives 2 and 71 gives 3.
        l.Idades = [](const QString &) { return TIdadesRaca{"15", "35", "53", "70"}; };
        // A name not listed in ids answers 0.
        l.LookupID = [this](const QString &, const QString &, const QString &nome) { return ids.value(nome, 0); };
        l.MundoGrupo = [this] { return mundoGrupo; };
        l.MundoCampanha = [this](const QString &) { return mundoCampanha; };
        l.AbreMapa = [this](qint64 id) { mapas << id; };
        // Records the calling form's name as it stands at the moment of the call, so the page has
        // to set it beforehand.
        l.AbreLocais = [this] { passos << "Locais:" + Sessao().CallingFormName; };
        l.Glossario = [this] { return glossario; };
        l.AbreUrl = [this](const QUrl &u) { urls << u.toString(); };
        // The one link kept as the program has it, so the campaign page is really filled and its
        // grid can be checked.
        l.MontaCMP = TFrmPersona::LigacoesPadrao().MontaCMP;
        l.Retornos = [this](int i) { passos << QStringLiteral("Retornos%1").arg(i); };
        l.FichaDisponivel = [] { return true; };
        l.CampoAdm = [] { return QString(); };
        l.MostraHub = [this] { passos << "Hub"; };
        l.MostraFicha = [this] { passos << "Ficha"; };
    }
    void TearDown() override
    {
        // The page goes first, while the links it may call still exist. The links then return to
        // their defaults because the lambdas hold this fixture's address.
        delete f;
        TFrmPersona::Ligacoes() = TFrmPersona::LigacoesPadrao();
        Descricoes::DefinirAbridor(nullptr);
        // An empty rectangle withdraws the screen area that the layout tests impose.
        Aparencia::DefinirAreaUtil(QRect());
        Uteis::Store(Uteis::Doc::Ficha).limpa();
        Uteis::Store(Uteis::Doc::Conf).limpa();
        EstadoPersonagem() = TEstadoPersonagem{};
        PersonagemRegras() = TPersonagemRegras{};
        Campanha() = TCampanha{};
        Sessao() = TSessao{};
    }

    // A complete human of level 1 as stored: Guerreiro 1, background with two tags.
    static void personagem(bool classe = true)
    {
        TEstadoPersonagem &e = EstadoPersonagem();
        e = TEstadoPersonagem{};
        e.idRaca = "1";
        e.nomeRaca = "Humano";
        e.PerNome = "Aria";
        // Row 0 holds the headings in these tables; data starts at row 1.
        e.niveis = {{"", "DV", "NV", "Classe", "PV"}, {classe ? "6" : "", "1", "1", classe ? "Guerreiro" : "", "10"}};
        e.idiomas = {{"ID", "Idioma", "Origem"}, {"1", "Comum", "Básico"}, {"4", "Élfico", "Bônus de Int"}};
        e.idiomasEscolha = "Anão,Orc";
        e.registroPersonagem = "<ROW1><RESUMO>NEP: 1 - Humano - Guerreiro 1</RESUMO>"
                               "<ANOTACOES><Natal>Porto &amp; Cais</Natal><Historia>Docas</Historia></ANOTACOES></ROW1>";
        // Asks the page to refill its controls at the next showing. The fill clears it, so a test
        // that wants a second fill must set it again.
        e.recarregarIdentidade = true;
        TPersonagemRegras &r = PersonagemRegras();
        r = TPersonagemRegras{};
        r.tamanho = 4;
        r.niveisClasse = {{"ID", "NV", "", "", "", "Classe"}};
        if (classe)
            r.niveisClasse << QStringList{"6", "1", "", "", "", "Guerreiro"};
        Uteis::Store(Uteis::Doc::Ficha).carrega("personagem", "FICHA", 7, QString::fromUtf8(kFicha));
    }

    // Shown, filled and laid out, as after the two timers.
    TFrmPersona *aberto(QSize tamanho = QSize(1000, 700))
    {
        if (!f)
            f = new TFrmPersona;
        FrmPersona = f;
        f->resize(tamanho);
        f->show();
        f->TShowTimer();
        f->TResizeTimer();
        EXPECT_TRUE(Sessao().FormReady);
        EXPECT_FALSE(Sessao().vPreenchendo);
        return f;
    }
    // The strip locked by unsaved changes: only the page's own entry and the free ones.
    bool travada() const
    {
        for (int e : {Guia::TNIV, Guia::TITM, Guia::TESP, Guia::TATQ, Guia::TFIC, Guia::TFRM, Guia::TPET, Guia::TACT,
                      Guia::TMAG})
            if (f->LayGuia->BtnTop[e]->isEnabled())
                return false;
        return f->LayGuia->BtnTop[Guia::TPER]->isEnabled() && f->BtnSalvar->isEnabled();
    }
};

}

TEST_F(Persona, LoadingFillsThePageFromTheSheetAndTheState)
{
    aberto();
    EXPECT_EQ(f->TCPersona->currentWidget(), f->TabEdita);
    EXPECT_EQ(f->EdtNome->text(), "Aria");
    EXPECT_EQ(f->CmbRac->currentText(), "Humano");
    EXPECT_EQ(f->EdtApelido->text(), "Ari");
    EXPECT_EQ(f->EdtOutros->text(), "Guarda");
    EXPECT_EQ(f->CmbTen1->currentText(), "Leal");
    EXPECT_EQ(f->CmbTen2->currentText(), "Neutro");
    EXPECT_EQ(f->CmbSexo->currentText(), "Feminino");
    EXPECT_EQ(f->CmbTAM->currentText(), "Médio");
    EXPECT_EQ(f->CmbCorCab->currentText(), "Ruivo");
    EXPECT_EQ(f->DataNac->date(), QDate(1350, 3, 5));
    EXPECT_EQ(f->LbNmCMP->text(), "Marca do Norte");
    EXPECT_EQ(f->MemCamp->toPlainText(), "Regras da casa: nenhuma.");
    // Background tags, some missing; the stored escape is undone.
    EXPECT_EQ(f->Mem[Historico::Natal]->toPlainText(), "Porto & Cais");
    EXPECT_EQ(f->Mem[Historico::Historia]->toPlainText(), "Docas");
    EXPECT_EQ(f->Mem[Historico::Lema]->toPlainText(), "");
    // The heading row and two languages, so row 2 is the second language.
    EXPECT_EQ(f->GridIDM->rowCount(), 3);
    EXPECT_EQ(f->GridIDM->item(2, 1)->text(), "Élfico");
    // The list "Anão,Orc" is split at the comma into two choices.
    EXPECT_EQ(f->CmbIDM->count(), 2);
    EXPECT_FALSE(f->BtnSalvar->isEnabled());
    EXPECT_FALSE(f->ImgObriga->isVisible());
    EXPECT_TRUE(f->LayCaracter->isEnabled());
    EXPECT_FALSE(EstadoPersonagem().recarregarIdentidade);
    EXPECT_TRUE(passos.contains("Retornos500"));
    EXPECT_FALSE(travada());

    // Shown again without a reassembly: the controls keep what they hold.
    f->EdtApelido->setText("Outro");
    f->hide();
    // The first fill cleared the reload request, so this showing must leave the typed nickname
    // alone.
    aberto();
    EXPECT_EQ(f->EdtApelido->text(), "Outro");
}

TEST_F(Persona, ANewCharacterShowsOnlyTheEmptyRaceItemAndLocksTheNinePages)
{
    TEstadoPersonagem &e = EstadoPersonagem();
    e = TEstadoPersonagem{};
    e.recarregarIdentidade = true;
    Sessao().vPerNovo = true;
    Uteis::Store(Uteis::Doc::Ficha).carrega("personagem", "FICHA", 7, "");
    // A page left from another character.
    f = new TFrmPersona;
    // Leaves a height, a chosen item and the campaign tab behind, so that the checks below prove
    // the fill clears them instead of finding a page that was blank from the start.
    f->EdtAltura->setText("1,80");
    f->CmbSx->setCurrentIndex(3);
    f->ActCMP();
    aberto();
    EXPECT_EQ(f->TCPersona->currentWidget(), f->TabEdita);
    // Combos and date editors contain a line edit of their own; those are skipped, since only the
    // page's own fields are meant to be empty.
    for (QLineEdit *x : f->findChildren<QLineEdit *>())
        if (!qobject_cast<QComboBox *>(x->parent()) && !qobject_cast<QDateEdit *>(x->parent()))
            EXPECT_EQ(x->text(), "") << x->objectName().toStdString();
    // The race combo is left out because it holds a single empty item and so does have a current
    // one.
    for (QComboBox *c : f->findChildren<QComboBox *>())
        if (c != f->CmbRac)
            EXPECT_EQ(c->currentIndex(), -1) << c->objectName().toStdString();
    ASSERT_EQ(f->CmbRac->count(), 1);
    EXPECT_EQ(f->CmbRac->currentText(), "");
    EXPECT_FALSE(f->ImgObriga->isVisible());
    EXPECT_FALSE(f->LayCaracter->isEnabled());
    for (int i = Guia::TNIV; i <= Guia::TMAG; ++i)
        EXPECT_FALSE(f->LayGuia->BtnTop[i]->isEnabled()) << i;
}

TEST_F(Persona, OutsideACampaignTheTabletopAndCampaignEntriesHideAndTheBirthDateIsDayOne)
{
    Sessao().vID_CMP = "0";
    // Blanks the birth date in the store before the page reads it; the date would otherwise come
    // from the sheet.
    Uteis::MemIniOp(Uteis::Doc::Ficha, "G", "Persona", "Aniversario", "");
    aberto();
    // isVisibleTo asks whether the box would show with the page, so the answer doesn't depend on
    // the window being on screen.
    EXPECT_FALSE(f->LayGuia->BoxTop[Guia::VTT]->isVisibleTo(f));
    EXPECT_FALSE(f->LayGuia->BoxTop[Guia::TCMP]->isVisibleTo(f));
    EXPECT_EQ(f->MemCamp->toPlainText(), "");
    EXPECT_EQ(f->DataNac->date(), QDate(1899, 12, 31));

    // Inside a campaign an empty birth date comes from the campaign date and the age.
    Sessao().vID_CMP = "3";
    EstadoPersonagem().recarregarIdentidade = true;
    // Showing a window that is already visible does nothing, so it has to be hidden for the next
    // showing to count.
    f->hide();
    aberto();
    // Years count as 365 days without leap days: 22 years are 8030 days, which leads from 10 June
    // 1372 to 16 June 1350 and not to the 10th.
    EXPECT_EQ(f->DataNac->date(), QDate(1372, 6, 10).addDays(-365 * 22));
    EXPECT_TRUE(f->LayGuia->BoxTop[Guia::TCMP]->isVisibleTo(f));
}

TEST_F(Persona, TheMandatoryBandFollowsTheTraitAndDefectCounts)
{
    const struct {
        // The height depends on which lists are in use, not on how long they are: 94 for neither,
        // 33 more for one (127) and 66 more for both (160). Three defects alone still give 127.
        int car, def, altura;
    } casos[] = {{2, 1, 160}, {2, 0, 127}, {0, 3, 127}, {0, 0, 94}};
    for (const auto &c : casos) {
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(c.car).arg(c.def).toStdString());
        Campanha().vCaracteristicas = c.car;
        Campanha().vDefeitos = c.def;
        // The keys count from 01 and the combos from 0, so Carcact02 belongs to CmbCar[1].
        Uteis::MemIniOp(Uteis::Doc::Ficha, "G", "Persona", "Carcact02", "Corajoso");
        EstadoPersonagem().recarregarIdentidade = true;
        aberto();
        EXPECT_EQ(f->LayCarObr->height(), c.altura);
        EXPECT_EQ(f->LayPerCaract->isVisibleTo(f), c.car > 0);
        EXPECT_EQ(f->LayDefeitos->isVisibleTo(f), c.def > 0);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(f->LayCar[i]->isVisibleTo(f), c.car > i) << i;
            EXPECT_EQ(f->LayDef[i]->isVisibleTo(f), c.def > i) << i;
        }
        if (c.car == 2) {
            EXPECT_EQ(f->LayCar[0]->width(), f->LayCar[1]->width());
            // The stored trait is added to its combo and chosen.
            EXPECT_EQ(f->CmbCar[1]->currentText(), "Corajoso");
        }
        f->hide();
    }
}

TEST_F(Persona, ATemplateThatAlwaysFixesTheAlignmentLocksBothCombos)
{
    EstadoPersonagem().idModelo = "5";
    EstadoPersonagem().registroModelo =
        "<ROW1><MODELO>Meio-Celestial</MODELO><TENDENCIA1>Leal</TENDENCIA1><TENDENCIAF>Sempre</TENDENCIAF></ROW1>";
    // The sheet holds another alignment than the template, so finding Leal below shows that the
    // template prevails.
    Uteis::MemIniOp(Uteis::Doc::Ficha, "G", "Persona", "Tendencia1", "2");
    aberto();
    EXPECT_EQ(f->CmbMod->currentText(), "Meio-Celestial");
    EXPECT_EQ(f->CmbTen1->currentText(), "Leal");
    EXPECT_FALSE(f->CmbTen1->isEnabled());
    EXPECT_FALSE(f->CmbTen2->isEnabled());
    EXPECT_TRUE(f->LayMod2->isVisibleTo(f));
}

TEST_F(Persona, ACompleteIdentityWithoutAClassUnlocksOnlyTheLevelsPage)
{
    // Replaces what SetUp stored, so it must come before the page is opened.
    personagem(false);
    aberto();
    EXPECT_TRUE(f->LayGuia->BtnTop[Guia::TNIV]->isEnabled());
    for (int e : {Guia::TITM, Guia::TESP, Guia::TATQ, Guia::TFIC, Guia::TFRM, Guia::TPET, Guia::TACT, Guia::TMAG})
        EXPECT_FALSE(f->LayGuia->BtnTop[e]->isEnabled()) << e;
}

TEST_F(Persona, AResizeBeforeThePageIsReadyDoesNotLayItOut)
{
    // Goes without aberto(), which would run both handlers and hide the stage between showing and
    // filling that is tested here.
    f = new TFrmPersona;
    FrmPersona = f;
    f->show();
    EXPECT_TRUE(f->TShow->isActive());
    EXPECT_TRUE(Sessao().vPreenchendo);
    f->resize(900, 650);
    // Lets the resize event arrive; with the fill still pending it must not start the layout
    // timer.
    QApplication::processEvents();
    EXPECT_FALSE(f->TResize->isActive());
    // The fill itself starts the layout timer, so a resize ignored earlier is still made good.
    f->TShowTimer();
    EXPECT_TRUE(f->TResize->isActive());
}

TEST_F(Persona, ShownAgainItTakesNoInputUntilThePageIsFilled)
{
    // Until the fill, the controls hold the last visit's values: a race picked then was lost.
    aberto();
    f->hide();
    // Shown without running the handler, to look at the page while the fill is still due.
    f->show();
    EXPECT_TRUE(f->TShow->isActive());
    EXPECT_FALSE(f->CmbRac->isEnabled());
    EXPECT_FALSE(f->EdtIdade->isEnabled());
    EXPECT_FALSE(f->LayGuia->BtnTop[Guia::TNIV]->isEnabled());
    f->TShowTimer();
    EXPECT_TRUE(f->CmbRac->isEnabled());
    EXPECT_TRUE(f->LayGuia->BtnTop[Guia::TNIV]->isEnabled());
    EXPECT_TRUE(f->EdtIdade->isEnabled());
}

TEST_F(Persona, EveryListedFieldLocksTheStripAndNoneWhileThePageFills)
{
    aberto();
    // Pairs each control with an action that is sure to alter it, since setting a value it already
    // has would send no change signal and prove nothing.
    const QList<std::pair<QObject *, std::function<void()>>> campos = [this] {
        QList<std::pair<QObject *, std::function<void()>>> l;
        for (QLineEdit *e : {f->EdtNome, f->EdtApelido, f->EdtIdade, f->EdtPeso, f->EdtModAjst, f->EdtModAjst2,
                             f->EdtFrmAjst, f->EdtOutros, f->EdtCorCab, f->EdtCorEye})
            l.append({e, [e] { e->setText(e->text() + "1"); }});
        // Switches between items 2 and 3, so that a second call also changes the choice.
        for (QComboBox *c : {f->CmbSexo, f->CmbTAM, f->CmbSx, f->CmbEscEsp, f->CmbEscPro1, f->CmbEscPro2})
            l.append({c, [c] { c->setCurrentIndex(c->currentIndex() == 2 ? 3 : 2); }});
        // These combos may be empty, so an item is added first and then chosen.
        for (int i = 0; i < 3; ++i)
            for (QComboBox *c : {f->CmbCar[i], f->CmbDef[i]})
                l.append({c, [c] {
                              c->addItem("Novo");
                              c->setCurrentIndex(c->count() - 1);
                          }});
        for (QPlainTextEdit *m : f->Mem)
            l.append({m, [m] { m->setPlainText(m->toPlainText() + "x"); }});
        return l;
    }();
    // Ten line edits, six combos, six trait and defect combos and the background texts, which must
    // be nine to reach 31. A text box added to or dropped from Mem shows up here.
    ASSERT_EQ(campos.size(), 31);
    for (const auto &[campo, muda] : campos) {
        SCOPED_TRACE(campo->objectName().toStdString());
        f->Habilita();
        // travada() requires Save to be enabled, so it is switched off before each case; only the
        // change itself can turn it on again.
        f->BtnSalvar->setEnabled(false);
        // The same change is made twice: during a fill it must leave the strip alone, and
        // afterwards it must lock it.
        Sessao().vPreenchendo = true;
        muda();
        EXPECT_FALSE(travada());
        Sessao().vPreenchendo = false;
        muda();
        EXPECT_TRUE(travada());
        // VTT, campaign and descriptions keep their state.
        EXPECT_TRUE(f->LayGuia->BtnTop[Guia::TCMP]->isEnabled());
        EXPECT_TRUE(f->LayGuia->BtnTop[Guia::Desc]->isEnabled());
    }
    // While the page is not ready nothing runs at all.
    f->Habilita();
    f->BtnSalvar->setEnabled(false);
    Sessao().FormReady = false;
    f->EdtApelido->setText("Sem efeito");
    EXPECT_FALSE(travada());
}

TEST_F(Persona, NamesLoseQuotesAndCommasAndTheNameAndSizeStayCurrent)
{
    aberto();
    // The apostrophe and the comma go but the space stays, and the state receives the cleaned
    // name, not the typed one.
    f->EdtNome->setText("O'Brien, Silva");
    EXPECT_EQ(f->EdtNome->text(), "OBrien Silva");
    EXPECT_EQ(EstadoPersonagem().PerNome, "OBrien Silva");
    f->EdtApelido->setText("\"Ruivo\"");
    EXPECT_EQ(f->EdtApelido->text(), "Ruivo");
    // The combo position is itself the size number, so item 3 becomes size 3.
    f->CmbTAM->setCurrentIndex(3);
    EXPECT_EQ(PersonagemRegras().tamanho, 3);
}

TEST_F(Persona, TheAgeIsCheckedWhenTheFieldIsLeftAndSaysWhyBesideIt)
{
    aberto();
    TEstadoPersonagem &e = EstadoPersonagem();
    // Every change keeps the category; whether the age is allowed is said on leaving,
    // beside the field, never in a dialog.
    const struct {
        const char *idade;
        int categoria;
        const char *motivo;
    } casos[] = {{"15", 0, ""}, {"14", -1, "A Idade mínima para um Humano é 15 anos"}, {"35", 0, ""},
                 {"36", 1, ""}, {"71", 3, ""}, {"0", 3, "A idade é um número inteiro de anos, como 25"}};
    for (const auto &c : casos) {
        f->EdtIdade->setText(c.idade);
        EXPECT_EQ(e.categoriaIdade, c.categoria) << c.idade;
        // Setting the text from code doesn't send editingFinished, so leaving the field is
        // imitated by hand.
        emit f->EdtIdade->editingFinished();
        EXPECT_EQ(Campos::Motivo(f->EdtIdade), QString::fromUtf8(c.motivo)) << c.idade;
        // Compares the first character with the terminator: the note shows exactly when a reason
        // is expected.
        EXPECT_EQ(f->LbCarNota->isVisibleTo(f), *c.motivo != 0) << c.idade;
    }
    EXPECT_TRUE(alertas.isEmpty()) << alertas.join('|').toStdString();

    // Typing "54": the first digit raises nothing; a letter is refused with its reason.
    f->EdtIdade->clear();
    f->EdtIdade->setFocus();
    QTest::keyClicks(f->EdtIdade, "5");
    EXPECT_TRUE(alertas.isEmpty());
    // The 4 is taken and the letter refused, which leaves 54. The reason for the refusal stays
    // until the field is left with a valid age.
    QTest::keyClicks(f->EdtIdade, "4a");
    EXPECT_EQ(f->EdtIdade->text(), "54");
    EXPECT_FALSE(Campos::Motivo(f->EdtIdade).isEmpty());
    emit f->EdtIdade->editingFinished();
    EXPECT_EQ(Campos::Motivo(f->EdtIdade), "");
    EXPECT_EQ(e.categoriaIdade, 2);
    EXPECT_TRUE(alertas.isEmpty());

    // No race: nothing to hold the age against.
    e.idRaca = "";
    f->EdtIdade->setText("3");
    emit f->EdtIdade->editingFinished();
    EXPECT_EQ(Campos::Motivo(f->EdtIdade), "");
}

TEST_F(Persona, ARefusedAgeIsNotSaved)
{
    aberto();
    f->EdtIdade->setText("14");
    ASSERT_TRUE(f->BtnSalvar->isEnabled());
    f->BtnSalvarClick();
    // The store must not have received the refused age either; checking the field alone would miss
    // that.
    EXPECT_NE(Uteis::MemIniOp(Uteis::Doc::Ficha, "L", "Persona", "Idade"), "14");
    EXPECT_EQ(Campos::Motivo(f->EdtIdade), "A Idade mínima para um Humano é 15 anos");
    EXPECT_EQ(f->EdtIdade->text(), "14"); // what was typed stays to be mended
}

TEST_F(Persona, ChangingTheAgeInACampaignMovesTheUnsetBirthDate)
{
    // Only a birth date missing from the sheet follows the age, so it is blanked before opening.
    Uteis::MemIniOp(Uteis::Doc::Ficha, "G", "Persona", "Aniversario", "");
    aberto();
    f->EdtIdade->setText("30");
    EXPECT_EQ(f->DataNac->date(), QDate(1372, 6, 10).addDays(-365 * 30));
}

TEST_F(Persona, SavingWritesTheRowReassemblesAndUnlocks)
{
    aberto();
    // Typed text that looks like a closing tag would end the Natal section early when the record
    // is read, unless its opening bracket is escaped.
    f->Mem[Historico::Lema]->setPlainText("</Natal>");
    ASSERT_TRUE(travada());
    f->BtnSalvar->click();
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_EQ(linhas[0][1], "NOME,RESUMO,OUTROS,INICIATIVA,ANOTACOES");
    // The values are joined with bars in the order of the field list. LN comes from Leal and
    // Neutro, the empty place between two bars is the initiative, and NEP is now 4 where the
    // stored summary had 1.
    EXPECT_TRUE(linhas[0][2].startsWith("Aria|NEP: 4 - Humano - Guerreiro 1|LN||<Natal>Porto &amp; Cais</Natal>"));
    EXPECT_TRUE(linhas[0][2].contains("<Lema>&lt;/Natal></Lema>"));
    EXPECT_EQ(Uteis::MemIniOp(Uteis::Doc::Ficha, "L", "Grupo", "Player"), "ana");
    // The level adjustment is kept under the character's id, 7.
    EXPECT_EQ(Uteis::MemIniOp(Uteis::Doc::Conf, "L", "AjusteNivel", "7"), "0");
    EXPECT_TRUE(passos.contains("Montar"));
    // A character that is not new stays on this page: it is reassembled and not passed on to the
    // levels.
    EXPECT_FALSE(passos.contains("PassaNiveis"));
    EXPECT_TRUE(erros.isEmpty());
    EXPECT_FALSE(travada());
    EXPECT_FALSE(f->BtnSalvar->isEnabled());
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->Mem[Historico::Natal]->toPlainText(), "Porto & Cais");
}

TEST_F(Persona, ANewCharacterCompleteAfterItsRaceGoesOnToTheLevelsPage)
{
    Sessao().vPerNovo = true;
    aberto();
    // Set directly, in place of going through the choice of a race.
    f->RacaAplicada = true;
    f->EdtApelido->setText("Ari2");
    f->BtnSalvarClick();
    EXPECT_FALSE(Sessao().vPerNovo);
    // Exactly one passage to the levels, with no reassembly and no return to the hub on the way.
    EXPECT_EQ(passos.filter("PassaNiveis").size(), 1);
    EXPECT_FALSE(passos.contains("Montar"));
    EXPECT_FALSE(f->isVisible());
    EXPECT_FALSE(passos.contains("Hub"));
}

TEST_F(Persona, AnIncompleteSaveShowsTheYellowBandAndStoresAllTheSame)
{
    aberto();
    f->EdtPeso->clear();
    f->BtnSalvarClick();
    EXPECT_EQ(alertas, QStringList{"Defina a os campos Obrigatórios na faixa amarela"});
    EXPECT_TRUE(f->ImgObriga->isVisible());
    EXPECT_TRUE(f->ImgObriga->styleSheet().contains("#FFFF00"));
    // The warning doesn't stop the save: the row is still sent, once.
    EXPECT_EQ(linhas.size(), 1);
    EXPECT_FALSE(passos.contains("PassaNiveis"));
}

TEST_F(Persona, AFailedSaveKeepsTheEditsLockedAndSendsNoLog)
{
    aberto();
    f->EdtApelido->setText("Novo Apelido");
    f->CmbTen1->setCurrentIndex(2);
    // Switched on after the edits, so the failure hits the save alone.
    falhaServidor = true;
    f->BtnSalvarClick();
    EXPECT_EQ(erros, QStringList{"Falha ao salvar. Tente novamente."});
    EXPECT_FALSE(passos.contains("Montar"));
    EXPECT_TRUE(logs.isEmpty());
    EXPECT_TRUE(travada());
    EXPECT_EQ(f->EdtApelido->text(), "Novo Apelido");
    // The sheet in memory holds the old nickname although the field shows the new one, so the
    // failed save leaves no half-saved sheet behind.
    EXPECT_EQ(Uteis::MemIniOp(Uteis::Doc::Ficha, "L", "Persona", "Apelido"), "Ari");

    // The retry goes through.
    falhaServidor = false;
    f->BtnSalvarClick();
    EXPECT_EQ(Uteis::MemIniOp(Uteis::Doc::Ficha, "L", "Persona", "Apelido"), "Novo Apelido");
    // The single entry comes from the retry, as the failed attempt logged nothing.
    EXPECT_EQ(logs.size(), 1);
}

TEST_F(Persona, CancelAfterAChangeRestoresTheSavedFigures)
{
    aberto();
    f->EdtAltura->setText("2,10");
    f->CmbTAM->setCurrentIndex(6);
    f->Mem[Historico::Natal]->setPlainText("outro lugar");
    ASSERT_TRUE(travada());
    f->BtnCancel->click();
    // One reassembly and not several; it brings back the server's sheet, which no save has
    // touched.
    EXPECT_EQ(passos.filter("Montar").size(), 1);
    EXPECT_EQ(f->EdtAltura->text(), "1,70");
    EXPECT_EQ(f->CmbTAM->currentText(), "Médio");
    EXPECT_EQ(f->Mem[Historico::Natal]->toPlainText(), "Porto & Cais");
    EXPECT_FALSE(travada());
    EXPECT_TRUE(linhas.isEmpty());
}

TEST_F(Persona, LookUpsOpenTheReadingPageOnlyWithAChoice)
{
    aberto();
    f->CmbOrg1->setCurrentIndex(-1);
    f->BtnInfOrg1->click();
    EXPECT_TRUE(abridor.lidos.isEmpty());

    ids["Humano"] = 12;
    f->BtnInfRac->click();
    // This name is not in ids, so the look-up yields 0 and the reading page is opened all the
    // same.
    f->CmbDivindade->addItem("Desconhecido");
    f->CmbDivindade->setCurrentIndex(0);
    f->BtnInfDiv->click();
    // Its id can't come from the look-up link, which answers 0 for this name; the page supplies
    // 206 itself.
    f->BtnInfEsc->click();
    EXPECT_EQ(abridor.lidos, QStringList({"12|Humano|18", "0|Desconhecido|4", "206|Especialização em Escola|12"}));
    EXPECT_FALSE(Sessao().FormReady);
}

TEST_F(Persona, TheGlossaryOpensOnlyAWebAddress)
{
    const struct {
        const char *endereco;
        bool abre;
    } casos[] = {{"", false},
                 {"file:///etc/passwd", false},
                 {"javascript:alert(1)", false},
                 {"https://", false},
                 {"https://glossario.example/termos", true},
                 {"http://glossario.example", true}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.endereco);
        glossario = c.endereco;
        urls.clear();
        aberto();
        EXPECT_EQ(f->BtnInfSex->isEnabled(), c.abre);
        f->BtnInfSexClick();
        EXPECT_EQ(urls.size(), c.abre ? 1 : 0);
        // Hidden so that the next case's address is read at a new showing.
        f->hide();
    }
}

TEST_F(Persona, TheMapTakesTheFirstWorldFoundAndWarnsWithoutOne)
{
    aberto();
    f->BtnMapaClick();
    EXPECT_EQ(alertas, QStringList{"Não há um Mundo Definido"});
    EXPECT_TRUE(mapas.isEmpty());

    // The sources are filled from the lowest priority to the highest, and each one overrides those
    // before it: the campaign link gives 9, the group's world 4 and the campaign's own vIdMundo 2.
    mundoCampanha = "9";
    f->BtnMapaClick();
    mundoGrupo = "4";
    Campanha().vIdMundo = "";
    f->BtnMapaClick();
    Campanha().vIdMundo = "2";
    f->BtnMapaClick();
    EXPECT_EQ(mapas, QList<qint64>({9, 4, 2}));

    f->BtnLocaisClick();
    EXPECT_TRUE(passos.contains("Locais:FrmPersona"));

    // The start-up always sets the map: without it the log names it, nothing opens.
    alertas.clear();
    TFrmPersona::Ligacoes().MapaDisponivel = [] { return false; };
    f->BtnMapaClick();
    EXPECT_TRUE(alertas.isEmpty());
    EXPECT_TRUE(Uteis::ErrorBuffer().contains(QStringLiteral("Ligação ausente: O mapa do mundo")));
    // Still the three maps from before, so this click opened none.
    EXPECT_EQ(mapas.size(), 3);
}

TEST_F(Persona, StripEntriesOfThisPageAndClosing)
{
    aberto();
    f->LayGuia->BtnTop[Guia::TCMP]->click();
    EXPECT_EQ(f->TCPersona->currentWidget(), f->TabCamp);
    // The heading is there because the campaign page was filled by the real link.
    EXPECT_EQ(f->GridPlays->item(0, 4)->text(), "Personagem");
    f->LayGuia->BtnTop[Guia::TPER]->click();
    EXPECT_EQ(f->TCPersona->currentWidget(), f->TabEdita);
    f->LayGuia->BtnTop[Guia::TNIV]->click();
    EXPECT_TRUE(passos.contains("Navega1"));

    // Closing cancels first, then a player goes back to the sheet.
    passos.clear();
    f->EdtApelido->setText("descartado");
    f->LayGuia->BtnClose->click();
    // value(0) returns an empty string on an empty list, so a missing call fails the check instead
    // of stopping the program.
    EXPECT_EQ(passos.value(0), "Montar");
    EXPECT_TRUE(passos.contains("Ficha"));
    EXPECT_FALSE(passos.contains("Hub"));
    EXPECT_FALSE(f->isVisible());
}

// The width a page opens with is whichever form last recorded one, the hub's 500 px among them.
TEST_F(Persona, OpenedNarrowerThanItsContentItWidensOnceInsteadOfScrollingSideways)
{
    Aparencia::DefinirAreaUtil(QRect(0, 0, 1366, 768));
    // Three of each shows all the trait and defect combos, the most the page has to fit side by
    // side.
    Campanha().vCaracteristicas = 3;
    Campanha().vDefeitos = 3;
    for (int tema : {Temas::Medieval, Temas::Outline}) {
        SCOPED_TRACE(tema);
        Sessao().vTema = tema;
        personagem();
        test::ConferePaginaEstreita<TFrmPersona>([this] { return aberto(); }, &TFrmPersona::ScrCaract);
        // The next theme needs a newly built page, and the null pointer makes aberto() create one.
        delete f;
        f = nullptr;
    }
}

TEST_F(Persona, FitsA1366By768ScreenInBothThemesWithinThePalette)
{
    Aparencia::DefinirAreaUtil(QRect(0, 0, 1366, 768));
    Campanha().vCaracteristicas = 2;
    Campanha().vDefeitos = 2;
    for (int tema : {Temas::Medieval, Temas::Outline}) {
        SCOPED_TRACE(tema);
        Sessao().vTema = tema;
        personagem();
        aberto(QSize(1366, 768));
        // Sets the size again after opening, in case the layout changed it, then runs the layout
        // once more so the measurements apply to this size.
        f->resize(1366, 768);
        QApplication::processEvents();
        f->TResizeTimer();
        QApplication::processEvents();
        const QRect tela = f->rect();
        for (QWidget *b : {static_cast<QWidget *>(f->BtnSalvar), static_cast<QWidget *>(f->BtnCancel)}) {
            const QRect r(b->mapTo(f, QPoint(0, 0)), b->size());
            EXPECT_TRUE(tela.contains(r)) << b->objectName().toStdString();
        }
        // The content is taller than the screen, so it must scroll vertically and, as checked
        // below, never sideways.
        EXPECT_GT(f->ScrCaract->verticalScrollBar()->maximum(), 0);
        EXPECT_LE(f->height(), 768);
        EXPECT_EQ(f->ScrCaract->horizontalScrollBar()->maximum(), 0);

        const QList<QColor> paleta = Temas::Paleta(tema);
        // Compares red, green and blue only; transparency plays no part.
        const auto naPaleta = [&](const QColor &c) {
            return std::any_of(paleta.begin(), paleta.end(), [&](const QColor &p) { return p.rgb() == c.rgb(); });
        };
        const auto captura = [&](const QString &nome) {
            const QImage imagem = f->grab().toImage();
            // The picture is written only when the variable names a folder, but it is always
            // returned, since the contrast check reads its pixels.
            if (const QString pasta = qEnvironmentVariable("TAVRO_CAPTURAS"); !pasta.isEmpty())
                imagem.save(QStringLiteral("%1/%2-%3.png").arg(pasta, nome, Temas::Nome(tema)));
            return imagem;
        };
        const QImage imagem = captura("persona");
        for (QWidget *w : f->findChildren<QWidget *>()) {
            if (!w->isVisibleTo(f))
                continue;
            // The word boundary keeps the pattern from taking the first six digits of a longer
            // colour value.
            QRegularExpression cor("#[0-9A-Fa-f]{6}\\b");
            for (auto it = cor.globalMatch(w->styleSheet()); it.hasNext();) {
                const QString c = it.next().captured(0);
                EXPECT_TRUE(naPaleta(QColor::fromString(c))) << w->objectName().toStdString() << " " << c.toStdString();
            }
            auto *l = qobject_cast<QLabel *>(w);
            // From here on only visible labels with text count; a label showing a picture has no
            // text colour to measure.
            if (!l || l->text().trimmed().isEmpty() || !l->pixmap().isNull() || !l->isVisible())
                continue;
            const QRect visivel = QRect(w->mapTo(f, QPoint(0, 0)), w->size()) & f->ScrCaract->geometry();
            if (visivel.isEmpty())
                continue;
            const QColor frente = w->palette().color(w->foregroundRole());
            EXPECT_TRUE(naPaleta(frente)) << w->objectName().toStdString() << " " << frente.name().toStdString();
            // Two pixels are trimmed from each side to leave out borders, and the result is cut to
            // the image so that no pixel outside it is read.
            const QRect r = visivel.adjusted(2, 2, -2, -2) & imagem.rect();
            std::vector<double> fundo;
            // Every second pixel in both directions is enough for a median and reads about a
            // quarter of the area.
            for (int y = r.top(); y <= r.bottom(); y += 2)
                for (int x = r.left(); x <= r.right(); x += 2)
                    fundo.push_back(LuminanciaPersona(QColor(imagem.pixel(x, y))));
            if (fundo.empty())
                continue;
            // The median stands for the background, which holds as long as the letters cover less
            // than half of the label. Unlike an average, it isn't shifted by the letters' own
            // pixels.
            std::nth_element(fundo.begin(), fundo.begin() + fundo.size() / 2, fundo.end());
            const double a = LuminanciaPersona(frente), b = fundo[fundo.size() / 2];
            // The WCAG contrast ratio, from 1 for equal colours to 21 for black on white (1.05 /
            // 0.05). The limit of 4.5 below is its AA minimum for normal text.
            const double contraste = (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
            EXPECT_GE(contraste, 4.5) << l->text().toStdString();
        }
        // The lower half of the page and the campaign page, for the eye.
        f->ScrCaract->verticalScrollBar()->setValue(f->ScrCaract->verticalScrollBar()->maximum());
        captura("persona-fim");
        // Switches to the campaign tab before filling it, so the picture shows that page.
        f->ActCMP();
        f->MontaCMP();
        captura("persona-campanha");
        delete f;
        f = nullptr;
    }
}
