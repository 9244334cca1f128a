// The tracker's selected combatant offscreen against a real tavro-server: the stat block
// a click shows, the side question and its answer, the "Listar" mark, the header re-sort,
// the target-list row the stat block keeps current and the campaign's people.
#include "Avisos.h"
#include "Espera.h"
#include "BancoMemoria.h"
#include "PrintQt.h"
#include "World.h"
#include "../../campaign/ui/FormServidor.h"

#include "Alvos.h"
#include "Campanha.h"
#include "ColunasGrade.h"
#include "CombatenteAtual.h"
#include "Combate.h"
#include "EfeitoRastreador.h"
#include "JogoMestre.h"
#include "FrmINI.h"
#include "LinhaINI.h"
#include "Mensagem.h"
#include "PaginaLeitura.h"
#include "PVCombatente.h"
#include "ServicoAcoes.h"
#include "Sessao.h"
#include "Stores.h"
#include "Vizinhos.h"
#include "VizinhosCombate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace C = ColunaGrade;

namespace {

struct CombSelecao {
    QString nome, tp, id, ini, lado, rotulo;
};

class FrmINISelecaoTest : public test::WorldSuite<FrmINISelecaoTest> {
public:
    static inline const std::string kSettings;

protected:
    QTemporaryDir pasta;
    std::unique_ptr<BancoMemoria> banco;
    TMensagem *dialogo = nullptr;
    TVizinhosCombate vizinhosAntes;

    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        MestreNoServidor(pasta, *world);
        Uteis::RecriaModulo();
        // The rules the stat block reads, in place of the module's database.
        banco = std::make_unique<BancoMemoria>();
        QFile schema(QStringLiteral(TAVRO_SOURCE_DIR "/data/schema.sql"));
        ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
        banco->ExecDD(QString::fromUtf8(schema.readAll()));
        banco->ExecDD(QStringLiteral("insert into monstro (ID, MONSTRO, TIPO, TAMANHO) values (7, 'Orc', 'Humanoide', "
                                     "'Médio');"));
        Uteis::CreateStores();
        for (auto d : {Uteis::Doc::Ini, Uteis::Doc::Conf, Uteis::Doc::Mst})
            Uteis::Store(d).limpa();
        test::DocumentosNoServidor();
        dialogo = test::NovoDialogo();
        Sessao().vID_CMP = QString::number(world->cmp);
        Sessao().vTema = 0;
        Campanha().vNomeCampanha = QStringLiteral("Campanha A");
        vizinhosAntes = VizinhosCombate();
        // The tracker's own poll would take the master's queued commands these tests count.
        VizinhosCombate().Retorno = [] {};
        CombateUi::LigarAbridores([] {});
        world->server.sql("DELETE FROM campanha.alvos");
        vAlvos().clear();
    }
    void TearDown() override
    {
        CombateUi::Destruir();
        VizinhosCombate() = vizinhosAntes;
        VizinhosCampanha() = TVizinhosCampanha{};
        test::DesfazFormServidor(dialogo);
        vAlvos().clear();
        banco.reset();
    }

    static void Guarda(const QList<CombSelecao> &linhas)
    {
        QString d = QStringLiteral("[Geral]\r\nSeguranca=Marcador de Segurança\r\n\r\n[Iniciativas]\r\nPersonagens=%1\r\n"
                                   "Turno=1\r\nvRodIni=False\r\n")
                        .arg(linhas.size());
        for (int i = 0; i < linhas.size(); ++i) {
            const CombSelecao &c = linhas[i];
            QStringList l(C::Total);
            l[C::Nome] = c.nome;
            l[C::INI] = c.ini;
            l[C::PV] = QStringLiteral("10/10");
            l[C::Desconhecido] = c.rotulo;
            l[C::TP] = c.tp;
            l[C::ID] = c.id;
            l[C::NV] = c.nome + QStringLiteral(" (DV: 2)");
            l[C::CA] = QStringLiteral("14 T:11 S:13");
            l[C::INIs] = QStringLiteral("1");
            l[C::Aliados] = c.lado;
            l[C::IdMon] = c.tp == QLatin1String("CRI") ? QStringLiteral("7") : QString();
            l[C::IniRow] = QString::number(i + 1);
            l[C::Fort] = QStringLiteral("3");
            l[C::Listar] = QStringLiteral("S");
            for (int a = C::FOR; a <= C::CAR; ++a)
                l[a] = QStringLiteral("10");
            d += LinhaINI::Chave(i + 1) + QLatin1Char('=') + LinhaINI::Codifica(l) + QStringLiteral("\r\n");
        }
        world->server.sql("UPDATE campanha.campanha SET INICIATIVAS = '" + d.toStdString() + "' WHERE ID = " +
                          world->s(world->cmp));
    }
    TFrmINI *Abrir()
    {
        VizinhosCampanha().INI();
        TFrmINI *f = FrmINI;
        EXPECT_NE(f, nullptr);
        f->resize(1366, 720);
        f->TShowTimer();
        f->TResizeTimer();
        return f;
    }
    static int Linha(const TFrmINI *f, const QString &nome)
    {
        for (int r = 1; r < f->grade.RowCount(); ++r)
            if (f->grade.Cell(C::Nome, r) == nome)
                return r;
        return 0;
    }
    // A click as the view delivers it: the row becomes current, then the cell is clicked.
    static void Clica(TFrmINI *f, int coluna, int linha)
    {
        f->Grid->setCurrentIndex(f->grade.index(linha, coluna));
        f->GridCellClick(coluna, linha);
    }
    static QString Pagina(const TFrmINI *f) { return f->WBMonstro->toPlainText(); }
};

const QList<CombSelecao> kCombate{
    {"Aria", "PDJ", "31", "18", "Aliado", "Aria"},
    {"Orc_Orc_1", "CRI", "7", "12", "Inimigo", "PDM_01"},
    {"Lobo", "ALI", "PDJ_31_Lobo", "7", "Aliado", "Lobo"},
};

}

TEST_F(FrmINISelecaoTest, AClickShowsTheStatBlockOnceAndTheSideQuestionFollowsItsCombatant)
{
    Guarda(kCombate);
    TFrmINI *f = Abrir();
    const int orc = Linha(f, QStringLiteral("Orc_Orc_1"));
    ASSERT_EQ(orc, 2);
    Clica(f, C::Nome, orc);
    EXPECT_TRUE(f->LayResumo->isVisibleTo(f));
    EXPECT_TRUE(Pagina(f).trimmed().startsWith(QStringLiteral("Orc"))) << Pagina(f).toStdString();
    EXPECT_TRUE(Pagina(f).contains(QStringLiteral("Resistências: Fort +3"))) << Pagina(f).toStdString();
    EXPECT_LE(f->Grid->height() + f->LayResumo->height(), f->LayGeral->height());

    // A second click on the same row does not build the page again.
    f->WBMonstro->setHtml(QStringLiteral("marca"));
    Clica(f, C::Nome, orc);
    EXPECT_EQ(Pagina(f), QStringLiteral("marca"));

    // "Não" changes nothing.
    Clica(f, C::Aliados, orc);
    EXPECT_EQ(test::Avisos(dialogo), QStringLiteral("Definir Orc_Orc_1 como Aliado?"));
    dialogo->Btn03Click();
    EXPECT_EQ(f->grade.Cell(C::Aliados, orc), QStringLiteral("Inimigo"));

    // Asked about the wolf; the header re-sorts the grid before the answer.
    const int lobo = Linha(f, QStringLiteral("Lobo"));
    Clica(f, C::Aliados, lobo);
    EXPECT_EQ(test::Avisos(dialogo), QStringLiteral("Definir Lobo como Inimigo?"));
    f->grade.SetCell(C::INI, lobo, QStringLiteral("25"));
    Clica(f, C::INI, lobo); // a combatant's cell only selects it
    EXPECT_EQ(Linha(f, QStringLiteral("Lobo")), lobo);
    f->GridCellClick(C::INI, 0); // the caption re-sorts
    ASSERT_EQ(Linha(f, QStringLiteral("Lobo")), 1);
    dialogo->Btn01Click(); // "Sim"
    EXPECT_EQ(f->grade.Cell(C::Aliados, 1), QStringLiteral("Inimigo"));
    EXPECT_EQ(f->grade.Cell(C::Aliados, Linha(f, QStringLiteral("Aria"))), QStringLiteral("Aliado"));
    EXPECT_EQ(Uteis::MemIniOp(Uteis::Doc::Ini, QStringLiteral("L"), QStringLiteral("PDM"), QStringLiteral("PDJ_31_Lobo")),
              QStringLiteral("Inimigo"));
}

TEST_F(FrmINISelecaoTest, TheStatBlockShownFollowsItsCombatantsHitPoints)
{
    Guarda(kCombate);
    TFrmINI *f = Abrir();
    const int orc = Linha(f, QStringLiteral("Orc_Orc_1"));
    Clica(f, C::Nome, orc);
    ASSERT_TRUE(Pagina(f).contains(QStringLiteral("10/10"))) << Pagina(f).toStdString();

    // The master types the creature's hit points in the grid: the page shows them at once.
    ASSERT_TRUE(f->grade.setData(f->grade.index(orc, C::PV), QStringLiteral("4/10"), Qt::EditRole));
    f->GridEditingDone(C::PV, orc);
    ESPERA_QUE(Pagina(f).contains(QStringLiteral("4/10")), 5000);
    EXPECT_FALSE(Pagina(f).contains(QStringLiteral("10/10")));
    EXPECT_EQ(Linha(f, QStringLiteral("Orc_Orc_1")), orc) << "the selection stays where it was";

    // Another combatant's change leaves the page shown alone.
    f->grade.SetCell(C::PV, Linha(f, QStringLiteral("Aria")), QStringLiteral("3/10"));
    EXPECT_FALSE(f->TBloco->isActive());

    // A blow the damage form applied to the row shows on the page too.
    f->grade.SetCell(C::PV, orc, QStringLiteral("1/10"));
    f->SetaPV(PVCombatente::Dano, orc);
    ESPERA_QUE(Pagina(f).contains(QStringLiteral("1/10")), 5000);

    // The channel selected the row while the page was put away: the user's click shows it
    // as the row stands now.
    f->LayResumo->hide();
    f->grade.SetCell(C::PV, orc, QStringLiteral("0/10"));
    Clica(f, C::Nome, orc);
    EXPECT_TRUE(f->LayResumo->isVisibleTo(f));
    ESPERA_QUE(Pagina(f).contains(QStringLiteral("0/10")), 5000);
}

TEST_F(FrmINISelecaoTest, ListarAlertsOnlyWhenTheCombatantLeavesTheTargets)
{
    Guarda(kCombate);
    TFrmINI *f = Abrir();
    Clica(f, C::Listar, 2);
    EXPECT_EQ(test::Avisos(dialogo),
              QStringLiteral("Orc_Orc_1 Foi definido como NÃO LISTADO como Alvo para as Rolagens, Magias e Ações"));
    EXPECT_EQ(f->grade.Cell(C::Listar, 2), QStringLiteral("N"));
    dialogo->Btn01Click();
    Clica(f, C::Listar, 2);
    EXPECT_EQ(test::Avisos(dialogo), QString());
    EXPECT_EQ(f->grade.Cell(C::Listar, 2), QStringLiteral("S"));
}

TEST_F(FrmINISelecaoTest, TheTargetListRowIsWrittenOnTheServerOnlyOnADifference)
{
    Guarda(kCombate);
    const std::string cmp = world->s(world->cmp);
    for (int pos = 1; pos <= 3; ++pos)
        world->server.sql("INSERT INTO campanha.alvos (ID_CMP, POS, NOME, CA, RM, VON, REF, FRT, RD) VALUES (" + cmp +
                          ", '" + std::to_string(pos) + "', 'x', '14 T:11 S:13', '0', '0', '0', '3', '')");
    TFrmINI *f = Abrir();
    const QStringList igual = {"Orc", "CRI", "", "2", "7", "", "", "14 T:11 S:13", "0", "0", "0", "3", "", ""};
    vAlvos() = {igual, igual};
    const auto fort = [&](int pos) {
        return world->server.scalar("SELECT FRT FROM campanha.alvos WHERE POS = '" + std::to_string(pos) + "'");
    };

    Clica(f, C::Nome, 2);
    EXPECT_EQ(fort(2), "3") << "no difference, nothing written";

    f->grade.SetCell(C::Fort, 2, QStringLiteral("5"));
    Clica(f, C::Nome, 1);
    Clica(f, C::Nome, 2);
    EXPECT_EQ(fort(2), "5");
    EXPECT_EQ(vAlvos()[1][ColAlvo::FRT], QStringLiteral("5"));

    // Column 25 of 0, or past the loaded list, is never written.
    f->grade.SetCell(C::Fort, 3, QStringLiteral("9"));
    for (const char *pos : {"0", "3"}) {
        f->grade.SetCell(C::IniRow, 3, QLatin1String(pos));
        Clica(f, C::Nome, 1);
        Clica(f, C::Nome, 3);
    }
    EXPECT_EQ(world->server.scalar("SELECT count(*) FROM campanha.alvos WHERE FRT = '9'"), "0");
}

// A creature stunned by a game command: its target-list row takes the stun as the service
// switches it on, and loses it when it runs out at its turn, with no click on its row, the
// orc selected or another. An orc of AC 14 (Dex 14), touch 11, flat-footed 13 loses its
// Dexterity bonus (the stun's -2 is the rules engine's, left out here): 12, 9, 13.
TEST_F(FrmINISelecaoTest, AnEffectSwitchedOnOrOffChangesTheTargetListRowAtOnce)
{
    Guarda({{"Ogro", "CRI", "8", "18", "Inimigo", ""}, {"Orc", "CRI", "7", "12", "Inimigo", ""}});
    const std::string cmp = world->s(world->cmp);
    for (int pos = 1; pos <= 2; ++pos)
        world->server.sql("INSERT INTO campanha.alvos (ID_CMP, POS, NOME, CA, RM, VON, REF, FRT, RD) VALUES (" + cmp +
                          ", '" + std::to_string(pos) + "', 'x', '14 T:11 S:13', '0', '0', '0', '3', '')");
    TFrmINI *f = Abrir();
    const int orc = Linha(f, QStringLiteral("Orc"));
    ASSERT_GT(orc, 0);
    f->grade.SetCell(C::DES, orc, QStringLiteral("14"));
    const QStringList igual = {"Orc", "CRI", "", "2", "7", "", "", "14 T:11 S:13", "0", "0", "0", "3", "", ""};
    vAlvos() = {igual, igual};
    const auto ca = [&] { return world->server.scalar("SELECT CA FROM campanha.alvos WHERE POS = '2'"); };
    // The row as stored once the tracker has had its turn of the event loop.
    const auto caDepois = [&](const std::string &esperada) {
        for (int i = 0; i < 50 && ca() != esperada; ++i)
            QTest::qWait(20);
        return ca();
    };
    TServicoAcoes &svc = ServicoAcoes();
    const TVizinhosAcoes vizinhosAntes = svc.vizinhos;
    const auto sessaoAntes = Sessao().vRodada;
    struct Desfaz {
        std::function<void()> f;
        ~Desfaz() { f(); }
    } desfaz{[&] {
        svc.vizinhos = vizinhosAntes;
        Sessao().vRodada = sessaoAntes;
    }};
    // The rules engine's side of the benefit stays out: the stun's stored row is what counts.
    svc.vizinhos.Beneficio = {};
    svc.vizinhos.AcaoRegra = {};
    svc.vizinhos.ListaDeNovo = {};
    svc.vizinhos.EscondePainel = {};
    Sessao().vRodada = 3;

    for (const QString &quem : {QStringLiteral("Orc"), QStringLiteral("Ogro")}) {
        SCOPED_TRACE(quem.toStdString() + " selected");
        Clica(f, C::Nome, Linha(f, quem));
        ASSERT_EQ(ca(), "14 T:11 S:13");

        TEfeitoPendente e;
        e.beneficio = QStringLiteral("<SDC>|<ALV>0|<S>|");
        e.fracasso = QStringLiteral("<SDC>|<ALV>0|<F>|");
        e.idAcao = QStringLiteral("130");
        e.nomeAcao = QStringLiteral("Atordoado (Explosão Sonora)");
        e.duracao = QStringLiteral("1");
        e.origem = QStringLiteral("MAG_9");
        e.salvo = false;
        e.combatente = 2;
        ASSERT_TRUE(EfeitoRastreador::Aplica(svc, f->grade, e));
        EXPECT_EQ(caDepois("12 T:9 S:13"), "12 T:9 S:13");
        EXPECT_EQ(vAlvos()[1][ColAlvo::CA], QStringLiteral("12 T:9 S:13"));

        // Two rounds on, the orc's turn ends it.
        Sessao().vRodada += 2;
        Sessao().CallingFormName = QStringLiteral("FrmINI");
        svc.Finalizar(0, QStringLiteral("CRI_7"), false);
        EXPECT_EQ(caDepois("14 T:11 S:13"), "14 T:11 S:13");
        EXPECT_EQ(vAlvos()[1][ColAlvo::CA], QStringLiteral("14 T:11 S:13"));
    }
    // The selection keeps its own combatant.
    EXPECT_EQ(CombatenteAtual().dono, QStringLiteral("CRI_8"));
}

TEST_F(FrmINISelecaoTest, ThePeopleListNamesPlayersFromTheServer)
{
    Uteis::MemIniOp(Uteis::Doc::Mst, QStringLiteral("G"), QStringLiteral("NPC"), QStringLiteral("QTDE"), QStringLiteral("1"));
    world->server.sql("UPDATE campanha.campanha SET MESTRE = '[NPC]\r\nQTDE=1\r\n0=Bruna (a Ruiva)|Ferreira\r\n' WHERE ID = " +
                      world->s(world->cmp));
    world->server.sql("INSERT INTO campanha.personagem (ID_CMP, TP, NOME, OUTROS) VALUES (" + world->s(world->cmp) +
                      ", 'PDM', 'Taverneiro', 'Dono do Javali')");
    Campanha().vIdCidade = QStringLiteral("16");
    TFrmINI *f = Abrir();
    f->ListarNPCs();
    ASSERT_EQ(f->GridNPCs->rowCount(), 2);
    EXPECT_EQ(f->GridNPCs->item(0, 0)->text(), QStringLiteral("Taverneiro"));
    EXPECT_EQ(f->GridNPCs->item(1, 0)->text(), QStringLiteral("Bruna (a Ruiva)"));
    EXPECT_EQ(f->GridNPCs->item(1, 1)->text(), QStringLiteral("Ferreira"));
    QStringList controle, enviar;
    for (int i = 0; i < f->CmbControl->count(); ++i)
        controle << f->CmbControl->itemText(i);
    for (int i = 0; i < f->CmbSendTo->count(); ++i)
        enviar << f->CmbSendTo->itemText(i);
    EXPECT_EQ(enviar, QStringList({"Todos", "Aria", "Bran"}));
    EXPECT_EQ(controle, QStringList({"Jogador Um|Aria", "Jogador Dois|Bran"}));
    EXPECT_EQ(f->CmbImgs->count(), 3);
    world->server.sql("DELETE FROM campanha.personagem WHERE TP = 'PDM'");
}
