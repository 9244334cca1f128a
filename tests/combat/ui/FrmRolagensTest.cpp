// The dice form driven offscreen against a real tavro-server: the start-up hook, the
// openers from the sheet, the tracker and the spells form, the target grid and its
// picture page, the automatic start and the closing hand-backs.
#include "PrintQt.h"
#include "World.h"
#include "../../campaign/ui/FormServidor.h"

#include "Alvos.h"
#include "Aparencia.h"
#include "Campanha.h"
#include "EstadoPersonagem.h"
#include "EstadoRegras.h"
#include "EstadoRolagem.h"
#include "FontesTipo.h"
#include "Formularios.h"
#include "FrmDano.h"
#include "FrmRolagens.h"
#include "FrmTeste.h"
#include "Ligacoes.h"
#include "Mensagem.h"
#include "PaginaLeitura.h"
#include "Respostas.h"
#include "Sessao.h"
#include "Stores.h"
#include "Trace.h"
#include "VizinhosRolagem.h"
#include "Espera.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <QThread>
#include <QToolButton>
#include <stdexcept>
#include <gtest/gtest.h>

namespace {

// The base set-up and roll button of later issues: records the calls.
struct ConfiguracaoFalsa : IConfiguracaoRolagem {
    QStringList chamadas;
    // Makes the roll throw after it has been recorded, so a test can see both that it was tried
    // and that the form carries on.
    bool falhaRolagem = false;
    void CmbBaseChg(const QString &base) override { chamadas << QStringLiteral("base:") + base; }
    void BtnSortClick() override
    {
        chamadas << QStringLiteral("rolar");
        if (falhaRolagem)
            throw std::runtime_error("falhou");
    }
};

// Keeps a question as number|first button|text and an alert as its bare text. The other two
// buttons are not kept.
struct PerguntasFalsas : IPerguntasRolagem {
    QStringList perguntas;
    void Pergunta(const QString &texto, const QString &b1, const QString &, const QString &, int n) override
    {
        perguntas << QString::number(n) + QLatin1Char('|') + b1 + QLatin1Char('|') + texto;
    }
    void Alerta(const QString &texto) override { perguntas << texto; }
};

// Drives the form created by the factory, reached through the global FrmRolagens, as the master or
// as a player signed in on the suite's server. Neighbouring forms are replaced by callbacks in
// VizinhosRolagem, and most timers are run by hand through their handlers.
class FrmRolagensTest : public test::WorldSuite<FrmRolagensTest> {
public:
    static inline const std::string kSettings;

protected:
    QTemporaryDir pasta;
    TMensagem *dialogo = nullptr;
    ConfiguracaoFalsa config;
    PerguntasFalsas perguntas;
    // The intervals in milliseconds asked of the sheet's poller, in order, showing when the form
    // slows it down and speeds it up again.
    QList<int> pollerFicha;

    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        // Signs in first, because the steps after it work against the server; the stores and
        // documents must exist before the form is created.
        MestreNoServidor(pasta, *world);
        Uteis::RecriaModulo();
        Uteis::CreateStores();
        test::DocumentosNoServidor();
        dialogo = test::NovoDialogo();
        Sessao().vID_CMP = QString::number(world->cmp);
        // These states are global and outlive a test, so both are reset before the form is made
        // and before the fixture's own question recorder is plugged in.
        EstadoRolagem() = TEstadoRolagem{};
        VizinhosRolagem() = TVizinhosRolagem{};
        VizinhosRolagem().perguntas = &perguntas;
        // The factory must be wired before criar can build the form, which then appears in the
        // global FrmRolagens.
        DadosUi::LigarFabrica();
        Shell::FabricaDados().criar(QStringLiteral("FrmRolagens"));
        FrmRolagens->resize(1000, 740);
        // The server's data is shared by the tests of the suite, and some of them write these
        // columns; clearing them gives all tests characters without description or picture.
        world->server.sql("UPDATE campanha.personagem SET RESUMO = NULL, OUTROS = NULL, INICIATIVA = NULL");
    }
    // The form is destroyed while the factory still holds its destruir callback, and the
    // neighbours are dropped only afterwards. They point to members of this fixture, so they may
    // not outlive it.
    void TearDown() override
    {
        LigacoesAlvos() = TLigacoesAlvos{};
        vAlvos().clear();
        Shell::FabricaDados().destruir(QStringLiteral("FrmRolagens"));
        Shell::FabricaDados() = {};
        VizinhosRolagem() = TVizinhosRolagem{};
        test::DesfazFormServidor(dialogo);
    }

    // SetUp signs in as the master; this swaps token, user and role flags so that later requests
    // are answered with a player's rights.
    void ComoJogador(const std::string &token, int64_t usuario)
    {
        Sessao().vToken = QString::fromStdString(token);
        Sessao().vID_USU = QString::number(usuario);
        Sessao().vMestre = false;
        Sessao().vPDJ = true;
    }
    // Makes a sheet seem open. The lists are captured by value because the arguments are gone when
    // the form calls back; the remembered attack is found only under Ataques and Ultimo, and other
    // keys read as empty.
    void Ficha(const QStringList &ataques, const QString &ultimo)
    {
        TFichaRolagem &f = VizinhosRolagem().ficha;
        f.existe = [] { return true; };
        f.poller = [this](int ms) { pollerFicha << ms; };
        f.ataques = [ataques] { return ataques; };
        f.ler = [ultimo](const QString &secao, const QString &chave) {
            return secao == QLatin1String("Ataques") && chave == QLatin1String("Ultimo") ? ultimo : QString();
        };
        f.pontosAcao = [] { return 2; };
        f.nome = [] { return QStringLiteral("Aria"); };
    }
    // The form's own timers, in the order they follow each other after an opening.
    static void Preparar()
    {
        // Running the resize handler arms TAuto, whose handler then finishes the set-up. Calling
        // both directly spares the wait but keeps their order.
        ASSERT_TRUE(FrmRolagens->isVisible());
        FrmRolagens->TResizeTimer();
        ASSERT_TRUE(FrmRolagens->TAuto->isActive());
        FrmRolagens->TAutoTimer();
    }
    static QStringList Tipos()
    {
        QStringList r;
        for (int i = 0; i < FrmRolagens->CmbRola->count(); ++i)
            r << FrmRolagens->CmbRola->itemText(i);
        return r;
    }
    // Joins the mark and the name, so »Bran is a marked row and Bran an unmarked one.
    static QStringList Linhas()
    {
        QStringList r;
        for (int i = 0; i < FrmRolagens->GridPlays->rowCount(); ++i)
            r << FrmRolagens->GridPlays->item(i, 0)->text() + FrmRolagens->GridPlays->item(i, 1)->text();
        return r;
    }
    // The campaign's target list as the tracker wrote it: name, kind, ally or enemy, group.
    static void Alvos(const QList<QStringList> &alvos)
    {
        QString registros;
        int n = 0;
        // Records are numbered from 1 with four digits, Reg_0001 first, and the number fills both
        // the opening and the closing tag. value() gives an empty text for fields a short row
        // leaves out.
        for (const QStringList &a : alvos)
            registros += QStringLiteral("<Reg_%1><NOME>%2</NOME><TIPO>%3</TIPO><ALI>%4</ALI><GRP>%5</GRP>"
                                        "<ID_MON>%6</ID_MON><ID_PER>%7</ID_PER></Reg_%1>")
                             .arg(++n, 4, 10, QLatin1Char('0'))
                             .arg(a.value(0), a.value(1), a.value(2), a.value(3), a.value(4), a.value(5));
        // Replaces the reader for the whole list and ignores the argument, so any campaign asked
        // for gets these targets.
        LigacoesAlvos().ler = [registros](const QString &) { return registros; };
    }
    // Gives -1 when no row has the name. Names are compared without the mark, which sits in column
    // 0.
    static int Linha(const QString &nome)
    {
        for (int i = 0; i < FrmRolagens->GridPlays->rowCount(); ++i)
            if (FrmRolagens->GridPlays->item(i, 1)->text() == nome)
                return i;
        return -1;
    }
};

TEST_F(FrmRolagensTest, StartUpCreatesTheThreeDiceFormsThroughTheHookInOrder)
{
    // The form made by SetUp must go first: the start-up creates its own, and the answers of the
    // old one would hide whether the new one registers them.
    Shell::FabricaDados().destruir(QStringLiteral("FrmRolagens"));
    ASSERT_EQ(Respostas().Passo(241, 3), nullptr);
    Shell::Ligacoes().LerConfig = [](const QString &, const QString &, const QString &padrao) { return padrao; };
    Shell::Ligacoes().GravarConfig = [](const QString &, const QString &, const QString &) {};
    Shell::Ligacoes().IsOnline = [] { return true; };
    QStringList ordem;
    // The wrapper below refers to this copy and to ordem, both locals, so the original is put back
    // before the test ends.
    const auto criar = Shell::FabricaDados().criar;
    Shell::FabricaDados().criar = [&](const QString &nome) {
        ordem << nome;
        criar(nome);
    };
    // The dialog from SetUp is deleted and both pointers are cleared so that neither is left
    // dangling; a new one is made at the end for TearDown.
    delete dialogo;
    dialogo = nullptr;
    Mensagem = nullptr;
    Shell::CriarFormulariosResidentes(QString());
    EXPECT_EQ(ordem, QStringList({"FrmRolagens", "FrmTeste", "FrmDano"}));
    ASSERT_TRUE(FrmRolagens && FrmTeste && FrmDano);
    EXPECT_EQ(Respostas().Dono(241, 3), QStringLiteral("FrmRolagens"));

    // The count answer (code 244) lands in the warband state.
    TBandoRolagem &b = EstadoRolagem().bando;
    b.atuante = true;
    b.grupoDaGrade = true;
    TContextoResposta c;
    c.pergunta = 241;
    c.botao = 3;
    // A position in the list of counts, starting at 0: index 3 means four units, so the total, the
    // attackers and the rolls left all become 4.
    c.indiceQtd = 3;
    (*Respostas().Passo(241, 3))(c);
    EXPECT_EQ(Sessao().vQtdGrupo, 4);
    EXPECT_EQ(b.unidades, 4);
    EXPECT_EQ(b.unidadesAtacando, 4);
    EXPECT_EQ(b.rolagensRestantes, 4);

    // Destroying the forms must also clear their global pointers and take their answers out of the
    // registry, or a late answer would run on a deleted form.
    Shell::DestruirFormulariosResidentes();
    EXPECT_FALSE(FrmRolagens || FrmTeste || FrmDano);
    EXPECT_EQ(Respostas().Passo(241, 3), nullptr);
    Shell::Ligacoes() = Shell::TLigacoes{};
    // The sign-in and hub forms installed their failure handler; later suites expect none.
    Shell::InstalarManipulador(nullptr);
    dialogo = test::NovoDialogo();
    // Puts the unwrapped creator back and builds the form again, since TearDown expects one to
    // destroy.
    Shell::FabricaDados().criar = criar;
    criar(QStringLiteral("FrmRolagens"));
}

TEST_F(FrmRolagensTest, FromTheSheetThePlayerGetsHisAttacksAndTheRememberedOne)
{
    ComoJogador(world->tJog1, world->jog1);
    Ficha({QStringLiteral("Adaga"), QStringLiteral("Arco Curto")}, QStringLiteral("002_Arco Curto"));
    // Of the two active ids, 71 is the one that checks the touch attack option below.
    Sessao().vAllAtivos = QStringLiteral("12,71");
    Campanha().vSecessoFalahas = QStringLiteral("SomaDiminui");
    VizinhosRolagem().configuracao = &config;

    DadosUi::AbrirDaFicha();
    EXPECT_EQ(pollerFicha, QList<int>({60000})) << "the sheet's poller slows down before the form opens";
    EXPECT_FALSE(FrmRolagens->PAguarde->isHidden()) << "the wait panel covers the set-up";
    // The handlers run in the order of a real opening. The list, the category and the targets are
    // ready afterwards, but the remembered attack is only selected; its own set-up waits for TCMD.
    Preparar();

    EXPECT_EQ(Sessao().CallingFormName, QStringLiteral("FrmFichas"));
    EXPECT_EQ(EstadoRolagem().rAcao, 0);
    EXPECT_EQ(Tipos(), QStringList({"Ataque de Toque", QString::fromUtf8("Ataque de Toque a Distância"),
                                    "001_Adaga", "002_Arco Curto"}));
    EXPECT_EQ(FrmRolagens->CmbRola->currentText(), QStringLiteral("002_Arco Curto"));
    EXPECT_TRUE(config.chamadas.isEmpty()) << "choosing during the set-up runs no kind set-up";
    EXPECT_EQ(FrmRolagens->LbTopo->text(), QStringLiteral("Rolagem de Ataque"));
    EXPECT_TRUE(FrmRolagens->RbTQ->isChecked()) << "action 71 presets a touch attack";
    EXPECT_EQ(FrmRolagens->LbCritico->text(), QStringLiteral("20 Natural vale 30 e 1 Natural vale -10"));
    EXPECT_TRUE(FrmRolagens->RbAlvIni->isChecked());
    EXPECT_EQ(Linhas(), QStringList({"Outros/Objetos"})) << "no combat: no enemy";
    EXPECT_FALSE(FrmRolagens->LayAlvos->isHidden());
    EXPECT_FALSE(FrmRolagens->LayPDA_PFE->isHidden());
    EXPECT_FALSE(FrmRolagens->PAguarde->isHidden()) << "the chosen attack is still to be prepared";
    // Set-up over, the sheet is polled quickly again: from 60000 ms back to 500 ms.
    EXPECT_EQ(pollerFicha.last(), 500);
    EXPECT_TRUE(Sessao().FormReady);
    EXPECT_GE(EstadoRolagem().QtdLin, 1);
    EXPECT_GT(FrmRolagens->vTamanho, 20);
    // The chosen attack is prepared right after, as a choice of the user's: its base list fills.
    ASSERT_TRUE(FrmRolagens->TCMD->isActive()) << "the remembered attack is left without its base";
    EXPECT_EQ(FrmRolagens->TCMD->property("Tag").toInt(), 1);
    // Runs the deferred command directly. It calls CmbBaseChg with the first base and then lifts
    // the wait panel.
    FrmRolagens->TCMDTimer();
    EXPECT_EQ(config.chamadas, QStringList({"base:Base de Ataque 1"}));
    EXPECT_EQ(FrmRolagens->CmbRola->currentText(), QStringLiteral("002_Arco Curto"));
    EXPECT_TRUE(FrmRolagens->PAguarde->isHidden());
    config.chamadas.clear();

    // The other categories, each rebuilt once by the deferred command.
    FrmRolagens->RbAlvAll->setChecked(true);
    EXPECT_EQ(Linhas(), QStringList({"Aria", "Bran", "Outros/Objetos"}));
    // The trace marks are the reliable sign that a deferred handler has ended, so tracing is
    // switched on and the buffer emptied just before the clicks.
    Sessao().vTrace = true;
    Uteis::TraceBuffer().clear();
    // Two clicks without the event loop in between: the second replaces the pending command, so
    // category 2 is never built and only category 5 is.
    FrmRolagens->BtnCategorias[2]->click();
    FrmRolagens->BtnCategorias[5]->click();
    EXPECT_FALSE(FrmRolagens->PAguarde->isHidden());
    // The wait panel alone is no sign: a resize or re-show may hide it before the command runs.
    QTest::qWaitFor([] { return Uteis::TraceBuffer().contains(QStringLiteral("FrmRolagens.TCMDTimer_End")); }, 30000);
    Sessao().vTrace = false;
    EXPECT_FALSE(Uteis::TraceBuffer().contains(QStringLiteral("FrmRolagens.Acao (2)"))) << "one rebuild, for the last click";
    EXPECT_TRUE(Uteis::TraceBuffer().contains(QStringLiteral("FrmRolagens.Acao (5)")));
    EXPECT_EQ(EstadoRolagem().rAcao, 5);
    EXPECT_EQ(FrmRolagens->CmbRola->currentText(), QStringLiteral("Outras Rolagens"));
    EXPECT_TRUE(FrmRolagens->LayPDA_PFE->isHidden()) << "no action points for other rolls";
    EXPECT_TRUE(FrmRolagens->PAguarde->isHidden());
    EXPECT_EQ(Linhas(), QStringList({"Aria", "Bran"}));

    // A test kind leaves one d20 tile with one die.
    Sessao().vTrace = true;
    Uteis::TraceBuffer().clear();
    FrmRolagens->CmbRola->setCurrentText(QStringLiteral("Teste de Sorte D100"));
    QTest::qWaitFor([&] { return Uteis::TraceBuffer().contains(QStringLiteral("FrmRolagens.CmbRolaChange_End")); },
                    30000);
    Sessao().vTrace = false;
    EXPECT_TRUE(Uteis::TraceBuffer().contains(QStringLiteral("FrmRolagens.CmbRolaChange_End")));
    // The resize handler applies the choice of tiles, so it runs before they are checked. Row 0
    // remains, with its count at 1.
    FrmRolagens->TResizeTimer();
    EXPECT_FALSE(FrmRolagens->Dados[0].lay->isHidden());
    EXPECT_TRUE(FrmRolagens->Dados[1].lay->isHidden());
    EXPECT_EQ(FrmRolagens->Dados[0].qd->text(), QStringLiteral("1"));

    // From the sheet the form never closes itself.
    FrmRolagens->TFecha->setProperty("Tag", 1);
    // Started by hand to bring about the countdown that would close the form elsewhere; from the
    // sheet the handler just stops the timer.
    FrmRolagens->TFecha->start();
    FrmRolagens->TFechaTimer();
    EXPECT_TRUE(FrmRolagens->isVisible());
    EXPECT_FALSE(FrmRolagens->TFecha->isActive());
    // Leftovers of a pending reaction. An ordinary close has to clear them, or the next opening
    // would take them for its own.
    Sessao().vAguardando = QStringLiteral("Desarme");
    Sessao().vCallDano = QStringLiteral("|ATQ|x");
    FrmRolagens->BtnClose->click();
    EXPECT_FALSE(FrmRolagens->isVisible());
    EXPECT_TRUE(Sessao().vAguardando.isEmpty());
    EXPECT_TRUE(Sessao().vCallDano.isEmpty());
    EXPECT_TRUE(EstadoRolagem().rAuto.isEmpty());
}

TEST_F(FrmRolagensTest, FromTheTrackerTheAutomaticInitiativeRunsThreeTicksEvenWhenTheRollFails)
{
    Sessao().vMestre = true;
    // The roll throws, so the test covers the automatic run going on to its end after a failure.
    config.falhaRolagem = true;
    VizinhosRolagem().configuracao = &config;
    DadosUi::AbrirDoRastreador(QStringLiteral("Ini01"));
    EXPECT_EQ(Sessao().CallingFormName, QStringLiteral("FrmINI"));
    // This already uses the first of the three automatic ticks: it sets up the initiative and
    // leaves the timer running for the roll.
    Preparar();
    EXPECT_EQ(EstadoRolagem().rAcao, 5);
    EXPECT_EQ(FrmRolagens->CmbRola->currentText(), QStringLiteral("Iniciativa"));
    EXPECT_TRUE(FrmRolagens->RbAlvAli->isChecked());
    EXPECT_TRUE(FrmRolagens->TAuto->isActive());
    EXPECT_FALSE(FrmRolagens->PAguarde->isHidden()) << "the wait panel stays until the last step";
    EXPECT_FALSE(FrmRolagens->LaySec->isHidden());
    EXPECT_EQ(Tipos().size(), 15);

    // The second tick presses the roll button. The exception does not get out, and the step still
    // advances to Ini03 with the form open.
    FrmRolagens->TAutoTimer();
    EXPECT_EQ(config.chamadas, QStringList({"rolar"}));
    EXPECT_EQ(EstadoRolagem().rAuto, QStringLiteral("Ini03"));
    EXPECT_TRUE(FrmRolagens->TAuto->isActive());
    EXPECT_TRUE(FrmRolagens->isVisible());
    // The third tick closes the form, stops the timer and leaves vMontando false, so a failed roll
    // does not keep the form marked as being set up.
    FrmRolagens->TAutoTimer();
    EXPECT_FALSE(FrmRolagens->isVisible());
    EXPECT_FALSE(FrmRolagens->TAuto->isActive());
    EXPECT_FALSE(Sessao().vMontando);
}

// The master opened a character's sheet and rolled from it; the tracker's creature rolls
// next with its own values and lines, not the sheet's weapons and bonuses.
TEST_F(FrmRolagensTest, FromTheTrackerTheCreatureRollsAsItselfAfterTheMasterRolledFromASheet)
{
    Sessao().vMestre = true;
    Sessao().vID_PER = QString::number(world->per1);
    Ficha({QString::fromUtf8("Maça Pesada"), QStringLiteral("Espada Longa"), QStringLiteral("Arco Curto")}, QString());
    // The sheet's touch bonus of 7 differs from the creature's result of 2, so a value carried
    // over from the sheet would be noticed.
    Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("G"), QStringLiteral("Ataques"), QStringLiteral("Toque"),
                    QStringLiteral("7"));
    PersonagemRegras() = TPersonagemRegras{};
    // Character values that must not leak into the creature's roll: base attack 5 and Strength 16.
    PersonagemRegras().bba = 5;
    PersonagemRegras().atributos[0] = 16;
    // The hobgoblin: base attack +1, Strength 13.
    ListasTipo().criatura = [] {
        Rolagem::TValoresCriatura v;
        v.bba = 1;
        v.atributos[0] = 13;
        return v;
    };
    DadosUi::AbrirDaFicha();
    Preparar();
    ASSERT_TRUE(Tipos().contains(QString::fromUtf8("001_Maça Pesada"))) << "the sheet lists its weapons";
    FrmRolagens->BtnClose->click();
    // Confirms the starting point: closing leaves the sheet as the origin, and the tracker's
    // opening has to replace it.
    ASSERT_EQ(Sessao().OrgPDJ, QStringLiteral("Ficha"));

    TRastreadorRolagem &r = VizinhosRolagem().rastreador;
    r.existe = [] { return true; };
    r.temCombatentes = [] { return true; };
    // Column 1 of the tracker's current row is the name; the other columns read as empty.
    r.celula = [](int c) { return c == 1 ? QStringLiteral("Hobgoblin") : QString(); };
    DadosUi::AbrirDoRastreador(QStringLiteral("Ataque"));
    Preparar();
    EXPECT_TRUE(Sessao().OrgPDJ.isEmpty()) << "the tracker names its combatant";
    EXPECT_TRUE(FrmRolagens->windowTitle().endsWith(QStringLiteral("Hobgoblin"))) << FrmRolagens->windowTitle().toStdString();
    for (const QString &t : Tipos())
        EXPECT_FALSE(t.contains(QString::fromUtf8("Maça Pesada")) || t.contains(QStringLiteral("Arco Curto"))) << qPrintable(t);
    // The wait panel must be gone before the kind is changed, so the opening's own deferred set-up
    // does not mix with the one started here.
    ASSERT_TRUE(QTest::qWaitFor([] { return FrmRolagens->PAguarde->isHidden(); }, 30000));
    Uteis::TraceBuffer().clear();
    Sessao().vTrace = true;
    FrmRolagens->CmbRola->setCurrentText(QStringLiteral("Ataque de Toque"));
    QTest::qWaitFor([] { return Uteis::TraceBuffer().contains(QStringLiteral("FrmRolagens.CmbRolaChange_End")); }, 30000);
    QTest::qWaitFor([] { return FrmRolagens->PAguarde->isHidden(); }, 30000);
    Sessao().vTrace = false;
    // Base attack 1 plus Strength 13, (13-10)/2 = 1 rounded down, gives 2.
    EXPECT_EQ(FrmRolagens->Dados[1].sd->text(), QStringLiteral("2")) << "the creature's +1 and Strength +1, not the sheet's touch 7";

    // Both are global, so they are emptied for the tests that follow.
    ListasTipo() = TListasTipo{};
    PersonagemRegras() = TPersonagemRegras{};
}

TEST_F(FrmRolagensTest, ATabletopEventAdvancesItsStateWithTheTabletopClosed)
{
    Sessao().vMestre = true;
    // Opening moves the event one state on, 2 to 3 here and 12 to 13 below, whether or not the
    // tabletop is open.
    VizinhosRolagem().estadoMesa = 2;
    DadosUi::AbrirDoRastreador(QString());
    // Typed before the set-up runs: with no tabletop to read from, the 7 must not be overwritten.
    FrmRolagens->EdtCDT->setText(QStringLiteral("7"));
    Preparar();
    EXPECT_EQ(VizinhosRolagem().estadoMesa, 3);
    EXPECT_EQ(EstadoRolagem().rAcao, 4);
    EXPECT_EQ(FrmRolagens->EdtCDT->text(), QStringLiteral("7"));

    // With the tabletop open its first DC comes over; closing continues the event.
    QStringList mesa;
    VizinhosRolagem().mesa.existe = [] { return true; };
    // Only the first DC field has a value, so the 15 found in the form can have come from nowhere
    // else.
    VizinhosRolagem().mesa.valor = [](const QString &c) { return c == QLatin1String("EdtCD01") ? QStringLiteral("15") : QString(); };
    VizinhosRolagem().mesa.Armadilha = [&](int a, int b) { mesa << QStringLiteral("Armadilha %1 %2").arg(a).arg(b); };
    VizinhosRolagem().estadoMesa = 12;
    // The first opening is closed before the second. Whatever that close reports to the tabletop
    // is wiped on the next line, leaving only the call made by the last close.
    FrmRolagens->close();
    mesa.clear();
    DadosUi::AbrirDoRastreador(QString());
    Preparar();
    EXPECT_EQ(VizinhosRolagem().estadoMesa, 13);
    EXPECT_EQ(FrmRolagens->EdtCDT->text(), QStringLiteral("15"));
    FrmRolagens->close();
    EXPECT_EQ(mesa, QStringList({"Armadilha -2 -2"}));
}

TEST_F(FrmRolagensTest, FromTheSpellsFormTheSpellIsTheFirstKindAndTheFormCountsDownToClose)
{
    ComoJogador(world->tJog1, world->jog1);
    VizinhosRolagem().magias.nomeMagia = [] { return QStringLiteral("Bola de Fogo"); };
    // The caller's name may be a list. The opening appends FrmMagias to it, and the close removes
    // that entry and leaves FrmAliados.
    Sessao().CallingFormName = QStringLiteral("FrmAliados");
    DadosUi::AbrirConjuracao();
    EXPECT_EQ(Sessao().CallingFormName, QStringLiteral("FrmAliados,FrmMagias"));
    EXPECT_EQ(FrmRolagens->CmbRola->currentText(), QStringLiteral("Bola de Fogo"));
    // Filled in between the opening and the timers, as the spells form would do; the set-up that
    // follows must keep it along with the spell's name.
    FrmRolagens->EdtCDT->setText(QStringLiteral("18"));
    FrmRolagens->TResizeTimer();
    FrmRolagens->TAutoTimer();
    EXPECT_EQ(FrmRolagens->CmbRola->currentText(), QStringLiteral("Bola de Fogo")) << "the spells form's set-up stays";
    EXPECT_EQ(FrmRolagens->EdtCDT->text(), QStringLiteral("18"));
    EXPECT_FALSE(FrmRolagens->Dados[9].lay->isHidden()) << "the spells form shows the d22 tile";
    EXPECT_EQ(FrmRolagens->Dados[9].btn->text(), QStringLiteral("d20")) << "spell resistance rolls a d20, there is no d22";
    EXPECT_TRUE(FrmRolagens->Dados[8].lay->isHidden());

    // Tag is the number of ticks left. The first tick shows 2 in the title and keeps the form
    // open, the second closes it.
    FrmRolagens->TFecha->setProperty("Tag", 2);
    FrmRolagens->TFecha->start();
    FrmRolagens->TFechaTimer();
    EXPECT_EQ(FrmRolagens->LbTopo->text(), QStringLiteral("2"));
    EXPECT_TRUE(FrmRolagens->isVisible());
    FrmRolagens->TFechaTimer();
    EXPECT_FALSE(FrmRolagens->isVisible());
    EXPECT_EQ(Sessao().CallingFormName, QStringLiteral("FrmAliados")) << "the spells form leaves the list";
}

TEST_F(FrmRolagensTest, ClosingAfterAnAttackOfOpportunityAgainstAGrappleOpensTheResistedTest)
{
    int testes = 0;
    VizinhosRolagem().teste.mostrar = [&] { ++testes; };
    // The reaction carries what is awaited, the stored command, the opportunity flag and the
    // caller. For a grapple the close goes on to the resisted test.
    DadosUi::AbrirResposta(QStringLiteral("Agarrar"), QStringLiteral("|AGA|x"), true, QStringLiteral("FrmFichas"));
    Preparar();
    EXPECT_EQ(FrmRolagens->LbTopo->text(), QStringLiteral("Ataque de Oportunidade"));
    FrmRolagens->close();
    EXPECT_EQ(testes, 1);
    EXPECT_EQ(EstadoRolagem().teste.TstTit, QStringLiteral("Ataque Resistido de Agarrar"));
    // An ordinary close clears these two values; here they are handed on to the test that opens
    // next.
    EXPECT_EQ(Sessao().vAguardando, QStringLiteral("Agarrar")) << "the resisted test still needs it";
    EXPECT_EQ(Sessao().vCallDano, QStringLiteral("|AGA|x"));
}

TEST_F(FrmRolagensTest, ATargetsDescriptionShowsAsTextAndOnlyWebPicturesAreAsked)
{
    // The description contains markup and the picture address names a local file, so one click
    // checks both that the text is shown literally and that the file is not requested.
    world->server.sql("UPDATE campanha.personagem SET RESUMO = '<script>alert(1)</script><b>Bravo</b>', "
                      "OUTROS = 'NB anão', INICIATIVA = 'file:///etc/passwd' WHERE ID = " + world->s(world->per2));
    world->server.sql("UPDATE campanha.personagem SET RESUMO = 'Arqueira', INICIATIVA = 'http://127.0.0.1:9/aria.png' "
                      "WHERE ID = " + world->s(world->per1));
    ComoJogador(world->tJog1, world->jog1);
    Ficha({}, QString());
    DadosUi::AbrirDaFicha();
    Preparar();
    FrmRolagens->RbAlvAll->setChecked(true);
    ASSERT_EQ(Linhas(), QStringList({"Aria", "Bran", "Outros/Objetos"}));
    // The alignment column takes the first word of OUTROS: NB out of NB anão.
    EXPECT_EQ(FrmRolagens->GridPlays->item(Linha("Bran"), 5)->text(), QStringLiteral("NB"));

    // The arguments are column, then row. The click marks the row, remembers the name as the last
    // target and opens the description in place of the lower panel.
    FrmRolagens->GridPlaysCellClick(1, Linha("Bran"));
    EXPECT_EQ(Linhas(), QStringList({"Aria", QString::fromUtf8("»Bran"), "Outros/Objetos"}));
    EXPECT_EQ(EstadoRolagem().UltimoAlvo, QStringLiteral("Bran"));
    ASSERT_FALSE(FrmRolagens->WBImagem->isHidden()) << "a player reads another character's description";
    EXPECT_TRUE(FrmRolagens->LayBot->isHidden());
    const QString texto = FrmRolagens->WBImagem->toPlainText();
    // RESUMO and OUTROS are joined by a comma, and the tags appear as plain characters.
    EXPECT_TRUE(texto.contains(QStringLiteral("<script>alert(1)</script><b>Bravo</b>, NB anão"))) << texto.toStdString();
    EXPECT_FALSE(FrmRolagens->WBImagem->toHtml().contains(QStringLiteral("passwd")));
    EXPECT_TRUE(FrmRolagens->WBImagem->PedidosWeb().isEmpty()) << "a file: address is never loaded";

    // Without multiple targets the mark moves: Aria gets it and Bran loses it.
    FrmRolagens->GridPlaysCellClick(1, Linha("Aria"));
    EXPECT_EQ(Linhas(), QStringList({QString::fromUtf8("»Aria"), "Bran", "Outros/Objetos"}));
    EXPECT_TRUE(FrmRolagens->WBImagem->toPlainText().contains(QStringLiteral("Arqueira")));
    // The list has this one address, so Bran's file was not added later either.
    EXPECT_EQ(FrmRolagens->WBImagem->PedidosWeb(), QList<QUrl>({QUrl("http://127.0.0.1:9/aria.png")}));

    // A new category hides the picture again; the attack category marks the last target.
    FrmRolagens->BtnAtcClick(0);
    // The category button only schedules the rebuild; running the command here makes it happen
    // before the checks.
    FrmRolagens->TCMDTimer();
    EXPECT_TRUE(FrmRolagens->WBImagem->isHidden());
    EXPECT_FALSE(FrmRolagens->LayBot->isHidden());
    FrmRolagens->RbAlvAll->setChecked(true);
    EXPECT_EQ(Linhas(), QStringList({QString::fromUtf8("»Aria"), "Bran", "Outros/Objetos"}));
}

TEST_F(FrmRolagensTest, ChoosingATargetMovesNoControlAndNoOutlineCrossesTheForm)
{
    world->server.sql("UPDATE campanha.personagem SET RESUMO = 'Guarda da ponte' WHERE ID = " + world->s(world->per2));
    ComoJogador(world->tJog1, world->jog1);
    Ficha({}, QString());
    // The theme is a session value that outlives the form, so it is put back at the end.
    const int temaAntes = Sessao().vTema;
    for (int tema : {1, 2}) {
        SCOPED_TRACE(tema);
        Sessao().vTema = tema;
        DadosUi::AbrirDaFicha();
        Preparar();
        FrmRolagens->RbAlvAll->setChecked(true);
        FrmRolagens->TResizeTimer();
        QApplication::processEvents();
        // Measured once the form has settled: its opening timer and the roll set-up timer
        // refill the dice panel, and in a fresh process they can fire after the click.
        const auto assentado = [] {
            // Settled means that neither TShow nor TCMD is waiting to fire; the form's other
            // timers are left out.
            for (const QTimer *t : FrmRolagens->findChildren<QTimer *>())
                if ((t->objectName() == QLatin1String("TShow") || t->objectName() == QLatin1String("TCMD")) &&
                    t->isActive())
                    return false;
            return true;
        };
        ESPERA_QUE(assentado(), 10000);
        FrmRolagens->TResizeTimer();
        QApplication::processEvents();
        // The themes outline named frames with a radius of half their height; no frame
        // holding the form's panels may get one.
        static const QRegularExpression raio(QStringLiteral("border-radius: *(\\d+)px"));
        // The limit of 40 px catches the outline on large panels: at half its height, a frame more
        // than about 80 px tall would exceed it.
        for (QWidget *w : FrmRolagens->findChildren<QWidget *>()) {
            const auto m = raio.match(w->styleSheet());
            if (m.hasMatch())
                EXPECT_LE(m.captured(1).toInt(), 40) << w->objectName().toStdString();
        }
        // Positions are mapped to the form, so a control also counts as moved when one of its
        // parents shifts. The size is compared too.
        const auto lugares = [] {
            QList<QRect> r;
            for (QWidget *w : QList<QWidget *>{FrmRolagens->BtnSort, FrmRolagens->BtnLimpSort, FrmRolagens->EdtAc,
                                               FrmRolagens->LayDados, FrmRolagens->BtnCategorias.first()})
                r << QRect(w->mapTo(FrmRolagens, QPoint()), w->size());
            return r;
        };
        const QList<QRect> antes = lugares();
        FrmRolagens->GridPlaysCellClick(1, Linha("Bran"));
        ASSERT_FALSE(FrmRolagens->WBImagem->isHidden());
        QApplication::processEvents();
        ESPERA_QUE(assentado(), 10000);
        // The layout is run once more after the click, so a shift that appears only at the next
        // resize is caught as well.
        FrmRolagens->TResizeTimer();
        QApplication::processEvents();
        EXPECT_EQ(lugares(), antes);
        // Closed so that the next theme goes through a complete opening.
        FrmRolagens->close();
    }
    Sessao().vTema = temaAntes;
}

TEST_F(FrmRolagensTest, AnOutsiderGetsNeitherTheCampaignsCharactersNorTheirDescriptions)
{
    world->server.sql("UPDATE campanha.personagem SET RESUMO = 'Segredo' WHERE ID = " + world->s(world->per2));
    ComoJogador(world->tOutsider, world->outsider);
    Ficha({}, QString());
    DadosUi::AbrirDaFicha();
    Preparar();
    FrmRolagens->RbAlvAll->setChecked(true);
    // What remains is the fixed last row, which does not come from the server.
    EXPECT_EQ(Linhas(), QStringList({"Outros/Objetos"}));

    // Even a row naming the character by id reads nothing.
    QTableWidget *g = FrmRolagens->GridPlays;
    // Puts a row in by hand that the list did not offer, with Bran's real id in column 3, so the
    // click does ask for his description with the outsider's token.
    g->insertRow(0);
    const QString celulas[] = {QString(), QStringLiteral("Bran"), QStringLiteral("PDJ"), QString::number(world->per2),
                               QString(), QString()};
    for (int c = 0; c < 6; ++c)
        g->setItem(0, c, new QTableWidgetItem(celulas[c]));
    FrmRolagens->GridPlaysCellClick(1, 0);
    EXPECT_TRUE(FrmRolagens->WBImagem->isHidden());
    EXPECT_FALSE(FrmRolagens->WBImagem->toPlainText().contains(QStringLiteral("Segredo")));
}


TEST_F(FrmRolagensTest, AWarbandTargetAsksForItsUnitsAndTheTrackersUnitCountIsNoPicture)
{
    Sessao().vMestre = true;
    // The campaign's own picture for monster 31, the id that the targets 5~Orcs and Orc carry
    // below.
    world->server.sql("INSERT INTO imagens.mon_cmp (ID_CMP, TIPO, ID_MON, ID_MOD, ID_CLA, SEXO, IMAGEM) VALUES ("
                      + world->s(world->cmp) + ", 'I', 31, 0, 0, '', 'http://127.0.0.1:9/orc.png')");
    // The names are chosen to overlap: Orc is also part of 5~Orcs and Meio-Orc. The first is a
    // group of five, with the count before the tilde and the group field filled.
    Alvos({{"5~Orcs", "Orc", "I", "1", "31"}, {"Orc", "Orc", "I", "", "31"}, {"Meio-Orc", "PDM", "I", "", ""},
           {"Aria", "PDJ", "A", "", "", QString::number(world->per1)}});
    TRastreadorRolagem &r = VizinhosRolagem().rastreador;
    r.existe = [] { return true; };
    r.temCombatentes = [] { return true; };
    r.celula = [](int c) {
        // The acting row is Lobos with 5 in column 38, and the form is expected to treat it as a
        // warband.
        return c == 38 ? QStringLiteral("5") : c == 1 ? QStringLiteral("Lobos") : c == 24 ? QStringLiteral("0") : QString();
    };
    // A preselected name must match the whole target name. A search by part would also mark 5~Orcs
    // and Meio-Orc.
    EstadoRolagem().alvosPreSelecionados = QStringLiteral("Orc,12;4");
    DadosUi::AbrirDoRastreador(QStringLiteral("Ataque"));
    Preparar();
    EXPECT_TRUE(FrmRolagens->RbAlvAll->isChecked()) << "preselected targets list everyone";
    EXPECT_EQ(Linhas(), QStringList({"Aria", "Bran", "5~Orcs", QString::fromUtf8("»Orc"), "Meio-Orc", "Outros/Objetos"}))
        << "Orc marks only Orc";
    EXPECT_TRUE(EstadoRolagem().bando.atuante) << "the tracker's acting row is a warband";

    // A warband attacking a group cannot roll until the number of attackers is known, so the click
    // asks question 241, passing the group's 5 in the first button.
    FrmRolagens->GridPlaysCellClick(1, Linha("5~Orcs"));
    ASSERT_EQ(perguntas.perguntas.size(), 1);
    EXPECT_EQ(perguntas.perguntas[0],
              QString::fromUtf8("241|<GRP>5</GRP>|Quantas unidades do Bando de Guerra Lobos, irão atacar 5~Orcs?"));
    EXPECT_EQ(EstadoRolagem().bando.nomeAlvo, QStringLiteral("5~Orcs"));
    EXPECT_EQ(FrmRolagens->WBImagem->PedidosWeb(), QList<QUrl>({QUrl("http://127.0.0.1:9/orc.png")}))
        << "the campaign's picture, never the unit count";

    // Several targets on a warband: the count is asked for the marked group.
    Sessao().CallingFormName = QStringLiteral("FrmFichas");
    // Emptied so the question found next can only come from ticking the box.
    perguntas.perguntas.clear();
    FrmRolagens->GridPlays->selectRow(Linha("5~Orcs"));
    FrmRolagens->ChkMult->setChecked(true);
    // The box acts after its handler has returned, so the test waits for the question, and further
    // down for the flag to drop.
    QTest::qWaitFor([this] { return !perguntas.perguntas.isEmpty(); }, 30000);
    ASSERT_EQ(perguntas.perguntas.size(), 1);
    EXPECT_TRUE(perguntas.perguntas[0].startsWith(QStringLiteral("241|<GRP>5</GRP>|")));
    EXPECT_TRUE(EstadoRolagem().bando.alvo);
    FrmRolagens->ChkMult->setChecked(false);
    QTest::qWaitFor([] { return !EstadoRolagem().bando.alvo; }, 30000);
    EXPECT_FALSE(EstadoRolagem().bando.alvo);
}

// Pictures of the form for a person to look at, in both themes: categories 0 and 5 with
// targets and a picture. Runs only with TAVRO_CAPTURA set to a folder, e.g. under Xvfb:
//   xvfb-run -a -s '-screen 0 1366x768x24' env QT_QPA_PLATFORM=xcb TAVRO_CAPTURA=/tmp/shots
//   tavro_combat_ui_tests --gtest_filter='*Captura*'
TEST_F(FrmRolagensTest, ChoosingAKindPreparesTheRollInTheFormEvenAfterAnError)
{
    ComoJogador(world->tJog1, world->jog1);
    Ficha({QStringLiteral("Montante")}, QString());
    // Index 0 and the name together form the kind AE_0 Olhar chosen below.
    VizinhosRolagem().ficha.especiais = [] { return QList<QPair<int, QString>>{{0, QStringLiteral("Olhar")}}; };
    Sessao().vID_PER = QString::number(world->per1);
    Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("G"), QStringLiteral("Ataques"), QStringLiteral("Toque"),
                    QStringLiteral("7"));
    PersonagemRegras() = TPersonagemRegras{};
    // These give the expected numbers: base attack 4 for the pin, and level 6 with Wisdom 15 for
    // the DC, 6/2 + 10 + 2 = 15.
    PersonagemRegras().bba = 4;
    PersonagemRegras().nivel = 6;
    PersonagemRegras().atributos[4] = 15;
    // The entry supplies the whole roll: description, touch attack, Will save based on Wisdom,
    // effect Anula and 2d8 for the dice row.
    EstadoPersonagem().qualidadesEspeciais = {
        {"9", "A", "Olhar", "Olhar paralisante", "<TPA>ACC|", "VON", "SAB", "Anula", "2", "d8", ""}};
    VizinhosRolagem().configuracao = &config;
    DadosUi::AbrirDaFicha();
    Preparar();
    // Picks a kind and waits until its set-up has ended and the wait panel is gone. The buffer is
    // emptied first, or the mark of an earlier kind would end the wait at once.
    const auto escolhe = [](const char *tipo) {
        Uteis::TraceBuffer().clear();
        FrmRolagens->CmbRola->setCurrentText(QString::fromUtf8(tipo));
        QTest::qWaitFor(
            [] { return Uteis::TraceBuffer().contains(QStringLiteral("FrmRolagens.CmbRolaChange_End")); }, 30000);
        QTest::qWaitFor([] { return FrmRolagens->PAguarde->isHidden(); }, 30000);
    };
    // Must be on before escolhe is used, because that helper waits for a trace mark.
    Sessao().vTrace = true;

    FrmRolagens->BtnCategorias[1]->click();
    // The kinds are listed on the deferred command, after the click has returned.
    ASSERT_TRUE(QTest::qWaitFor(
        [] { return FrmRolagens->CmbRola->findText(QStringLiteral("AE_Imobilizar")) >= 0 && FrmRolagens->PAguarde->isHidden(); },
        30000));
    // This copy has no rules database: the size table fails, and the form stays usable.
    Uteis::ErrorBuffer().clear();
    escolhe("AE_Imobilizar");
    EXPECT_EQ(EstadoRolagem().vATQ_AE, QStringLiteral("Imobilizar"));
    // With the size table unavailable the set-up goes on with the base attack alone; the error
    // lands in the buffer instead of stopping it.
    EXPECT_EQ(FrmRolagens->Dados[9].sd->text(), QStringLiteral("4")) << "BAB 4, no size row, no benefits";
    EXPECT_FALSE(Uteis::ErrorBuffer().isEmpty());
    EXPECT_TRUE(Uteis::TraceBuffer().contains(QStringLiteral("FrmRolagens.CmbRolaChange_End")));
    EXPECT_TRUE(FrmRolagens->PAguarde->isHidden());
    // The flag must fall even after the failure, or later choices would be taken for part of a
    // set-up.
    EXPECT_FALSE(Sessao().vMontando);
    EXPECT_EQ(FrmRolagens->LbD20->text(), QStringLiteral("Toque"));
    EXPECT_FALSE(FrmRolagens->Dados[9].lay->isHidden()) << "the opposed row shows";

    // A special ability of the sheet: the touch attack, its die row and its save.
    escolhe("AE_0 Olhar");
    EXPECT_EQ(FrmRolagens->Dados[1].qd->text(), QStringLiteral("1"));
    EXPECT_EQ(FrmRolagens->Dados[1].sd->text(), QStringLiteral("7")) << "the sheet's touch attack";
    EXPECT_EQ(FrmRolagens->Dados[4].qd->text(), QStringLiteral("2"));
    EXPECT_EQ(FrmRolagens->Dados[4].sd->text(), QStringLiteral("0"));
    EXPECT_EQ(FrmRolagens->EdtDesc->text(), QStringLiteral("Olhar paralisante"));
    EXPECT_EQ(FrmRolagens->EdtCD->text(), QStringLiteral("15")) << "level 6 / 2 + 10 + Wisdom 2";
    EXPECT_TRUE(FrmRolagens->RbSim->isChecked());
    EXPECT_EQ(FrmRolagens->CmbTST->currentText(), QStringLiteral("VON"));
    EXPECT_EQ(FrmRolagens->CmbEFT->currentText(), QStringLiteral("Anula"));
    EXPECT_TRUE(FrmRolagens->RbNR->isChecked());
    EXPECT_FALSE(FrmRolagens->LayOutos->isHidden());
    EXPECT_TRUE(FrmRolagens->LayBase->isHidden());
    Sessao().vTrace = false;

    // A weapon of the attack list: the base choices, and the base set-up run at the end.
    ListasTipo().linhaAtaque = [](int linha) {
        // Lines count from 1, matching the 001 in the list. Column 1 is the name and column 8 the
        // attack bonus, which ends up as 9 in the d20 row.
        QStringList l(20);
        if (linha == 1) {
            l[1] = QStringLiteral("Montante");
            l[8] = QStringLiteral("9");
        }
        return l;
    };
    // Clears the special attack chosen before, so the weapon is not set up as one.
    EstadoRolagem().vATQ_AE.clear();
    FrmRolagens->BtnCategorias[0]->click();
    ASSERT_TRUE(QTest::qWaitFor(
        [] { return FrmRolagens->CmbRola->findText(QStringLiteral("001_Montante")) >= 0 && FrmRolagens->PAguarde->isHidden(); },
        30000));
    // Returning to the attack category may already have set up a base, so the calls start from
    // nothing before the weapon is chosen.
    config.chamadas.clear();
    FrmRolagens->CmbRola->setCurrentText(QStringLiteral("001_Montante"));
    QTest::qWaitFor([&] { return !config.chamadas.isEmpty(); }, 30000);
    EXPECT_EQ(config.chamadas, QStringList({QStringLiteral("base:Base de Ataque 1")}));
    EXPECT_EQ(FrmRolagens->Dados[1].sd->text(), QStringLiteral("9"));
    EXPECT_EQ(FrmRolagens->LbAcerto->text(), QStringLiteral("Acerto:"));
    EXPECT_FALSE(FrmRolagens->LayBase->isHidden());
    EXPECT_EQ(FrmRolagens->CmbBase->count(), 1);
    EXPECT_NE(Respostas().Passo(75, 1), nullptr) << "the shield question's answer is registered";

    const QString pasta = qEnvironmentVariable("TAVRO_CAPTURA");
    if (!pasta.isEmpty()) {
        QDir().mkpath(pasta);
        for (int tema : {1, 2}) {
            Sessao().vTema = tema;
            FrmRolagens->resize(1366, 728);
            Aparencia::Tema(FrmRolagens);
            FrmRolagens->TResizeTimer();
            QApplication::processEvents();
            EXPECT_TRUE(FrmRolagens->grab().save(QStringLiteral("%1/tipo-arma-tema%2.png").arg(pasta).arg(tema)));
        }
    }
    // The readers and values are global; left in place, they would feed the next test's character.
    ListasTipo() = TListasTipo{};
    PersonagemRegras() = TPersonagemRegras{};
    EstadoPersonagem().qualidadesEspeciais.clear();
}

// Turning asked for by the actions list opens on its own kind with its dice filled in: the
// check 1d20 + Cha, the damage 2d6 + the cleric level (the ability's complement) + Cha.
TEST_F(FrmRolagensTest, TurningFromTheActionsListOpensWithItsOwnDice)
{
    ComoJogador(world->tJog1, world->jog1);
    Ficha({QStringLiteral("Maça Pesada")}, QString());
    const QString nome = QStringLiteral("Expulsar ou Fascinar Mortos-Vivos");
    VizinhosRolagem().ficha.especiais = [nome] { return QList<QPair<int, QString>>{{0, nome}}; };
    Sessao().vID_PER = QString::number(world->per1);
    // The caller list ends with the actions form, as when the sheet opens it and the actions list
    // asks for the turning.
    Sessao().CallingFormName = QStringLiteral("FrmFichas,FrmAcoes");
    Sessao().OrgPDJ = QStringLiteral("Ficha");
    PersonagemRegras() = TPersonagemRegras{};
    // Level 5 and Charisma 14, a bonus of +2, are the inputs of the expected 1d20+2 and 2d6+7.
    PersonagemRegras().nivel = 5;
    PersonagemRegras().atributos[5] = 14;
    // The fourth field is the complement, the cleric level 5 that is added to the damage; 2 and d6
    // fill the damage row.
    EstadoPersonagem().qualidadesEspeciais = {{"19", "T", nome, "5", "", "", "", "", "2", "d6", ""}};
    // The turning step wired alone, whatever other suites left in the chain.
    Rolagem::IPassosTipo *const passos = PassosTipo();
    // Emptying the chain makes LigarExpulsar its only link. The saved head is restored at the end,
    // since other tests rely on it.
    PassosTipo() = nullptr;
    DadosUi::LigarExpulsar();

    DadosUi::AbrirExpulsar();
    Preparar();
    // Both conditions are needed: the panel may be hidden by a resize while the command that fills
    // the dice is still pending.
    ASSERT_TRUE(QTest::qWaitFor(
        [] { return !FrmRolagens->TCMD->isActive() && FrmRolagens->PAguarde->isHidden(); }, 30000));
    EXPECT_EQ(FrmRolagens->CmbRola->currentText(), QStringLiteral("AE_0 ") + nome);
    EXPECT_EQ(FrmRolagens->Dados[1].qd->text(), QStringLiteral("1"));
    EXPECT_EQ(FrmRolagens->Dados[1].sd->text(), QStringLiteral("2")) << "Cha 14";
    EXPECT_EQ(FrmRolagens->Dados[5].qd->text(), QStringLiteral("2"));
    // Cleric level 5 plus Charisma +2 gives 7.
    EXPECT_EQ(FrmRolagens->Dados[5].sd->text(), QStringLiteral("7")) << "level 5 and Cha +2";
    EXPECT_FALSE(Sessao().vMontando);
    PassosTipo() = passos;
    PersonagemRegras() = TPersonagemRegras{};
    EstadoPersonagem().qualidadesEspeciais.clear();
}

TEST_F(FrmRolagensTest, DISABLED_Captura)
{
    const QString pasta = qEnvironmentVariable("TAVRO_CAPTURA");
    if (pasta.isEmpty())
        GTEST_SKIP() << "TAVRO_CAPTURA not set";
    QDir().mkpath(pasta);
    QImage imagem(300, 360, QImage::Format_RGB32);
    imagem.fill(QColor(70, 90, 60));
    {
        // The painter lives in its own block so that it has finished with the image before the
        // image is saved.
        QPainter p(&imagem);
        p.setBrush(QColor(150, 120, 90));
        p.drawEllipse(70, 50, 160, 200);
        p.setPen(Qt::white);
        p.drawText(imagem.rect(), Qt::AlignBottom | Qt::AlignHCenter, QStringLiteral("Aria"));
    }
    // The picture is encoded in memory and served from there, so the capture needs no file or
    // outside network.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    imagem.save(&buffer, "PNG");
    QTcpServer servidor;
    // No port is named, so the system picks a free one; serverPort() gives it for the address
    // stored below.
    ASSERT_TRUE(servidor.listen(QHostAddress::LocalHost));
    QObject::connect(&servidor, &QTcpServer::newConnection, [&] {
        // Takes all waiting connections, since one signal may stand for several.
        while (QTcpSocket *s = servidor.nextPendingConnection())
            QObject::connect(s, &QTcpSocket::readyRead, s, [s, &png] {
                // The request is read and ignored: whatever path is asked for, the answer is the
                // same PNG.
                s->readAll();
                s->write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: " + QByteArray::number(png.size())
                         + "\r\nConnection: close\r\n\r\n" + png);
                s->disconnectFromHost();
            });
    });
    world->server.sql("UPDATE campanha.personagem SET RESUMO = 'Arqueira élfica de olhar atento', OUTROS = "
                      "'NB, guarda da floresta', INICIATIVA = 'http://127.0.0.1:"
                      + std::to_string(servidor.serverPort()) + "/aria.png' WHERE ID = " + world->s(world->per1));
    // Allies, a group of four and single enemies, so the picture shows the different kinds of row.
    Alvos({{"Aria", "PDJ", "A", "", "", QString::number(world->per1)}, {"Bran", "PDJ", "A", "", "", QString::number(world->per2)},
           {"4~Goblins", "Goblin", "I", "1", "3"}, {"Orc Chefe", "Orc", "I", "", "31"}, {"Lobo Atroz", "Lobo", "I", "", "17"}});
    Sessao().vMestre = true;
    Sessao().vVersao = QStringLiteral("26.06.11");
    Campanha().vVantagem = true;
    VizinhosRolagem().ficha.nome = [] { return QStringLiteral("Aria"); };
    for (int tema : {1, 2}) {
        Sessao().vTema = tema;
        for (int categoria : {0, 5}) {
            // Ataque opens category 0 and Outras category 5.
            DadosUi::AbrirDoRastreador(categoria == 0 ? QStringLiteral("Ataque") : QStringLiteral("Outras"));
            FrmRolagens->resize(1366, 728);
            QApplication::processEvents();
            Preparar();
            FrmRolagens->RbAlvAll->setChecked(true);
            FrmRolagens->GridPlaysCellClick(1, Linha("Aria"));
            // Up to here the picture is only requested. 80 rounds of 25 ms keep the event loop
            // running for about two seconds, in which the local server answers and the page draws
            // it.
            for (int i = 0; i < 80; ++i) {
                QApplication::processEvents();
                QThread::msleep(25);
            }
            FrmRolagens->TResizeTimer();
            QApplication::processEvents();
            EXPECT_TRUE(FrmRolagens->grab().save(
                QStringLiteral("%1/dados-tema%2-categoria%3.png").arg(pasta).arg(tema).arg(categoria)));
            // Closed so that the next combination starts from a new opening.
            FrmRolagens->close();
        }
    }
}

}
