// The tracker's small tools offscreen against a real tavro-server with a master and two
// players: the names panel over the notes (draws from a names fixture, the line at the
// remembered caret, the person recorded in the master document beside what another copy
// wrote), the communication refresh, the countdown, what "Ficha" opens, and the hand-over
// of a character as the server grants it and the player's queue receives it.
#include "Avisos.h"
#include "BancoMemoria.h"
#include "PrintQt.h"
#include "World.h"
#include "../../campaign/ui/FormServidor.h"

#include "Campanha.h"
#include "ColunasGrade.h"
#include "Comando.h"
#include "Dice.h"
#include "FerramentasMestre.h"
#include "FrmINI.h"
#include "Mensagem.h"
#include "NotasMestre.h"
#include "Sessao.h"
#include "Stores.h"
#include "Vizinhos.h"
#include "VizinhosCombate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace C = ColunaGrade;

namespace {

// A test opens the tracker with Abrir, adds combatants with Linha, selects one with Mostra and
// presses the real buttons. Messages land in dialogo and are read and dismissed with Responde,
// while requests to open another window are noted in abertos instead of being carried out. What
// must outlast the form is checked in the server's tables. The names come from an in-memory
// database and the dice are fixed, so the draws are predictable.
class FrmINIFerramentasTest : public test::WorldSuite<FrmINIFerramentasTest> {
public:
    static inline const std::string kSettings;

protected:
    QTemporaryDir pasta;
    std::unique_ptr<BancoMemoria> banco;
    TMensagem *dialogo = nullptr;
    // VizinhosCombate is shared by the whole program and SetUp replaces several of its functions,
    // so the earlier set is kept for TearDown.
    TVizinhosCombate vizinhosAntes;
    std::string cmp, p1, p2;
    QStringList abertos; // what "Ficha" asked for

    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        MestreNoServidor(pasta, *world);
        Uteis::RecriaModulo();
        banco = std::make_unique<BancoMemoria>();
        // The real schema from the source tree is used, so the names table has the columns the
        // form's queries expect.
        QFile schema(QStringLiteral(TAVRO_SOURCE_DIR "/data/schema.sql"));
        ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
        banco->ExecDD(QString::fromUtf8(schema.readAll()));
        // Given names have TP N, the surname S and the nickname pattern A. In a pattern the %
        // marks where the name goes.
        banco->ExecDD(QStringLiteral(
            "INSERT INTO nomes (ID, NOME, TP, RACIAL, NACIONALIDADE, SEXO, SIGNIFICADO) VALUES"
            " (1, 'Ana', 'N', 'Humano', 'Celta', 'F', 'graça'), (2, 'Souza', 'S', 'Humano', 'Celta', '', 'Souza'),"
            " (3, 'Brenna', 'N', 'Humano', 'Celta', 'F', 'colina'), (4, '%zinha', 'A', '', '', 'F', '')"));
        Uteis::CreateStores();
        // Content left in these local stores by an earlier test would show up in the form, so they
        // are emptied before the documents are connected to the server.
        for (auto d : {Uteis::Doc::Ini, Uteis::Doc::Conf, Uteis::Doc::Mst})
            Uteis::Store(d).limpa();
        test::DocumentosNoServidor();
        dialogo = test::NovoDialogo();
        cmp = world->s(world->cmp);
        p1 = world->s(world->per1);
        p2 = world->s(world->per2);
        Sessao().vID_CMP = QString::fromStdString(cmp);
        Sessao().vTema = 0;
        Campanha().vNomeCampanha = QStringLiteral("Campanha A");
        vizinhosAntes = VizinhosCombate();
        // Polling does nothing unless a test replaces this to count the calls.
        VizinhosCombate().Retorno = [] {};
        // The first word of each entry tells the three ways of opening apart: the bestiary, this
        // copy, or a second copy. The last two also note vID_PER at the moment of the call, which
        // shows whether it was set in time.
        VizinhosCombate().FichaCriatura = [this](const QString &nome) { abertos << QStringLiteral("bestiário ") + nome; };
        VizinhosCombate().AbrirPersonagem = [this] { abertos << QStringLiteral("aqui ") + Sessao().vID_PER; };
        VizinhosCombate().IniciaProcesso = [this](const QStringList &a) {
            abertos << QStringLiteral("cópia ") + a.join(u',') + QStringLiteral(" com ") + Sessao().vID_PER;
        };
        CombateUi::LigarAbridores([] {});
        // Each roll gives 1, so a draw takes the first candidate.
        Uteis::SetDiceSource([](int) { return 1; });
        world->server.sql("DELETE FROM campanha.callback");
        world->server.sql("DELETE FROM campanha.concessao");
        // The campaign's documents start as null, so each test sees just the text it writes.
        world->server.sql("UPDATE campanha.campanha SET INICIATIVAS = NULL, ANOTACOES = NULL, TURNOS = NULL, LOG = NULL,"
                          " MESTRE = NULL WHERE ID = " + cmp);
    }
    void TearDown() override
    {
        Uteis::SetDiceSource({});
        // The form is destroyed while the dialog and the database it may use still exist; those go
        // afterwards.
        CombateUi::Destruir();
        VizinhosCombate() = vizinhosAntes;
        VizinhosCampanha() = TVizinhosCampanha{};
        test::DesfazFormServidor(dialogo);
        banco.reset();
        world->server.sql("DELETE FROM campanha.callback");
    }

    // Opens the tracker through the campaign's own connection, not by building it directly. The
    // show and resize steps are called by hand, so the layout is ready without waiting for timers.
    // The null check is an EXPECT because gtest's ASSERT cannot be used in a function that returns
    // a value.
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
    // Line feeds become carriage returns, so expected messages can be written with a single kind
    // of break.
    QString Visto() const { return test::Avisos(dialogo).replace(QLatin1Char('\n'), QLatin1Char('\r')); }
    // The text is read before the button is pressed, since dismissing would lose it. The loop
    // presses until the dialog is hidden, which also covers several messages waiting in line.
    QString Responde()
    {
        const QString vistos = Visto();
        while (dialogo->vExibindo)
            dialogo->Btn01Click();
        return vistos;
    }
    std::string q(const std::string &sql) const { return world->server.scalar(sql); }
    // Builds a full row with the cells left out empty, and returns the index where the grid put
    // it. nome, tp and id are stored as given, so a test can pass the odd forms the grid meets.
    static int Linha(TFrmINI *f, const QString &nome, const QString &tp, const QString &id, const QString &cnt = {})
    {
        QStringList l(C::Total);
        l[C::Nome] = nome;
        l[C::TP] = tp;
        l[C::ID] = id;
        l[C::CNT] = cnt;
        // The row's place in the initiative order counts from 1: with two combatants already there
        // it is "3".
        l[C::IniRow] = QString::number(f->grade.Combatentes() + 1);
        l[C::Listar] = QStringLiteral("S");
        return f->grade.Acrescenta(l);
    }
    // Moving the current cell is followed by a direct call to the click handler, so the row's
    // details are loaded as after a real click.
    static void Mostra(TFrmINI *f, int linha)
    {
        f->Grid->setCurrentIndex(f->grade.index(linha, C::Nome));
        f->GridCellClick(C::Nome, linha);
    }
};

}

TEST_F(FrmINIFerramentasTest, TheNamesPanelDrawsWritesAtTheCaretAndRecordsBesideAnotherCopy)
{
    // The notes are set before the form opens, so that it shows them from the start.
    Campanha().vNotas = QStringLiteral("Taverna do Javali\nfim");
    TFrmINI *f = Abrir();
    f->BtnNotasClick();
    f->BtnNmNPC->click();
    ASSERT_TRUE(f->PNome->isVisible());
    EXPECT_TRUE(f->CmbCargo->isVisible());
    EXPECT_EQ(f->CmbNmNac->count(), 65);
    EXPECT_EQ(f->CmbCargo->count(), 260);

    // With Humano, Celta and female chosen, Ana and Brenna both qualify as given names; the fixed
    // roll of 1 takes Ana, and Souza is the one surname.
    f->CmbNmRac->setCurrentText(QStringLiteral("Humano"));
    f->CmbNmNac->setCurrentText(QStringLiteral("Celta"));
    f->RbNmFem->setChecked(true);
    f->BtnNmSort->click();
    EXPECT_EQ(f->EdtNome->text(), QStringLiteral("Ana Souza"));
    EXPECT_EQ(f->LbSig->text(), QStringLiteral("Significado: graça, Souza"));
    // The pattern "%zinha" applied to Ana gives Anazinha. The test then types over it, and the
    // typed nickname is the one recorded.
    f->BtnApelido->click();
    EXPECT_EQ(f->EdtApelido->text(), QStringLiteral("Anazinha"));
    f->EdtApelido->setText(QStringLiteral("Aninha"));
    f->CmbCargo->setCurrentText(QStringLiteral("Ferreiro(a)"));

    // Another copy recorded someone after this one loaded the master document.
    world->server.sql("UPDATE campanha.campanha SET MESTRE = '[NPC]\r\nQTDE=1\r\n0=Oto|\r\n' WHERE ID = " + cmp);
    f->MemoLogsTag = 1; // never placed: the line goes last
    f->BtnNmAnota->click();
    EXPECT_EQ(Visto(), QString());
    EXPECT_EQ(f->MemoLogs->toPlainText(),
              QStringLiteral("Taverna do Javali\nfim\nFerreiro(a): Ana Souza (Aninha) (Significado: graça, Souza)"));
    EXPECT_TRUE(f->LayNotas->isEnabled());
    const std::string mestre = q("SELECT MESTRE FROM campanha.campanha WHERE ID = " + cmp);
    // The form had loaded the document before Oto was added, so writing back its own copy would
    // have erased him. Oto keeps entry 0, the new person takes 1, and the count becomes 2.
    EXPECT_NE(mestre.find("0=Oto|"), std::string::npos) << mestre;
    EXPECT_NE(mestre.find("1=Ana Souza (Aninha)|Ferreiro(a)"), std::string::npos) << mestre;
    EXPECT_NE(mestre.find("QTDE=2"), std::string::npos) << mestre;
    EXPECT_NE(mestre.find("--=" + std::string(98, '-') + "\r\n"), std::string::npos) << mestre;
    // The first and last positions match when there is one closing line; rewriting the section
    // must not add another.
    EXPECT_EQ(mestre.rfind("--="), mestre.find("--=")) << "one closing line";

    // A typed role, and a caret placed in the middle.
    f->CmbCargo->setCurrentIndex(0);
    EXPECT_FALSE(f->CmbCargo->isVisible());
    f->EdtCargo->setText(QStringLiteral("Pescador"));
    // Without a name the nickname stands alone, with no brackets around it.
    f->EdtNome->clear();
    // "Taverna " has eight characters, so the text goes in right after the space and before "do
    // Javali".
    f->MemoLogsTag = 8;
    f->BtnNmAnota->click();
    EXPECT_TRUE(f->MemoLogs->toPlainText().startsWith(QStringLiteral("Taverna Pescador: Aninha")))
        << f->MemoLogs->toPlainText().toStdString();
    EXPECT_NE(q("SELECT MESTRE FROM campanha.campanha WHERE ID = " + cmp).find("2=Aninha|Pescador"), std::string::npos);

    // Nothing to write, nothing picked in the list.
    f->EdtApelido->clear();
    f->BtnNmAnota->click();
    EXPECT_EQ(Responde(), QStringLiteral("Não há nenhum Nome ou Apelido!"));
    f->GridNPCs->clearSelection();
    // Clearing the selection leaves the current cell in place, so that has to be unset as well for
    // no person to count as picked.
    f->GridNPCs->setCurrentCell(-1, -1);
    f->BtnNpcAnota->click();
    EXPECT_EQ(Responde(), QStringLiteral("Selecione algum PDM acima"));
    f->BtnCloseNm->click();
    EXPECT_FALSE(f->PNome->isVisible());
}

TEST_F(FrmINIFerramentasTest, TheRefreshReportsClearsPollsAndReloadsTheTurnLogWithItsMarks)
{
    world->server.sql("UPDATE campanha.campanha SET TURNOS = 'A <PDJ>b</PDJ> C <MST>d</MST> E' WHERE ID = " + cmp);
    TFrmINI *f = Abrir();
    int polls = 0;
    VizinhosCombate().Retorno = [&polls] { ++polls; };
    f->BtnLogsClick();
    // The master's view drops the player block with its text, which leaves two spaces, and keeps
    // the master block's text without its marks.
    EXPECT_EQ(f->MemoLogs->toPlainText(), QStringLiteral("A  C d E"));
    // A state the refresh must notice: the session says it is not the master, and Crinado is on.
    // Both appear in the report.
    Sessao().vMestre = false;
    Sessao().Crinado = true;
    Sessao().vCallDano.clear();
    // The half-second poll would add its own ticks while the dialog waits on a slow server.
    f->TRetorno->stop();
    f->BtnRefresh->click();
    // Read before the dialog is answered, because the refresh has started the timer again and its
    // ticks would raise the count.
    const int pollsDoRefresh = polls;
    EXPECT_EQ(Responde(), QStringLiteral("Erro detectado:\rCrinado = True\rvMestre = False"));
    EXPECT_FALSE(Sessao().Crinado);
    EXPECT_TRUE(Sessao().FormReady);
    EXPECT_EQ(pollsDoRefresh, 1);
    EXPECT_TRUE(f->TRetorno->isActive());
    // After the refresh the log is shown as stored, marks and player text included.
    EXPECT_EQ(f->MemoLogs->toPlainText(), QStringLiteral("A <PDJ>b</PDJ> C <MST>d</MST> E"));
}

TEST_F(FrmINIFerramentasTest, TheCountdownChangesItsTagAndEnterActsAsTheButton)
{
    TFrmINI *f = Abrir();
    // Two tags share the cell, so the check can show that changing TUR from 5 to 3 leaves MRR as
    // it was.
    const int orc = Linha(f, QStringLiteral("Orc"), QStringLiteral("CRI"), QStringLiteral("5"),
                          QStringLiteral("<MRR>2</MRR><TUR>5</TUR>"));
    // The countdown is applied to the selected row, so the row is selected before the value is
    // typed.
    Mostra(f, orc);
    f->EdtTur->setText(QStringLiteral("3"));
    QTest::keyClick(f->EdtTur, Qt::Key_Return);
    EXPECT_EQ(f->grade.Cell(C::CNT, orc), QStringLiteral("<MRR>2</MRR><TUR>3</TUR>"));
    EXPECT_EQ(Responde(), QStringLiteral("Setado uma Contagem de Turnos para Orc de 3 Turnos"));
}

TEST_F(FrmINIFerramentasTest, FichaOpensTheBestiaryThisCopyOrASecondCopy)
{
    TFrmINI *f = Abrir();
    // The bestiary is asked for plain "Orc": the mark of a dead creature and the number after the
    // underscore are removed first.
    const int orc = Linha(f, QStringLiteral("Morto - Orc_3"), QStringLiteral("CRI"), QStringLiteral("5"));
    // Of this compound id the last part, 40, becomes the character to open.
    const int lobo = Linha(f, QStringLiteral("Lobo"), QStringLiteral("ALI"), QStringLiteral("PDJ_12_40"));
    const int aria = Linha(f, QStringLiteral("Aria"), QStringLiteral("PDJ"), QStringLiteral("12"));
    // A second copy is asked for in all three cases, but the creature goes to the bestiary and the
    // ally opens here; just the player character starts a copy, with 12 as argument.
    for (int l : {orc, lobo, aria}) {
        Mostra(f, l);
        f->ChkNewInst->setChecked(true);
        f->BtnFicha->click();
        EXPECT_TRUE(f->BtnFicha->isEnabled());
    }
    // The same row with the box cleared opens in this copy, which gives the fourth entry.
    Mostra(f, aria);
    f->ChkNewInst->setChecked(false);
    f->BtnFicha->click();
    EXPECT_EQ(abertos, QStringList({"bestiário Orc", "aqui 40", "cópia 12 com 12", "aqui 12"}));
    EXPECT_EQ(Sessao().vID_PER, QStringLiteral("12"));
}

TEST_F(FrmINIFerramentasTest, TheHandOverIsGrantedByTheServerAndReachesThePlayersCopy)
{
    TFrmINI *f = Abrir();
    const int aria = Linha(f, QStringLiteral("Aria"), QStringLiteral("PDJ"), QString::fromStdString(p1));
    const int orc = Linha(f, QStringLiteral("Orc"), QStringLiteral("CRI"), QStringLiteral("5"));
    f->BtnNotasClick();
    f->FechaLog(false);
    // The tests below pick players by position, so the run stops here unless both are listed.
    ASSERT_EQ(f->CmbControl->count(), 2);

    // No player chosen, a creature, the character's own player.
    f->CmbControl->setCurrentIndex(-1);
    Mostra(f, aria);
    f->BtnControl->click();
    EXPECT_EQ(Responde(),
              QStringLiteral("Defina o Jogador que irá controlar o personagem temporariamente na lista ao lado!"));
    f->CmbControl->setCurrentIndex(1); // Jogador Dois|Bran
    Mostra(f, orc);
    f->BtnControl->click();
    EXPECT_EQ(Responde(), QStringLiteral("Jogadores podem controlar apenas Personagens ou PDMs"));
    f->CmbControl->setCurrentIndex(0); // Jogador Um|Aria
    Mostra(f, aria);
    f->BtnControl->click();
    EXPECT_EQ(Responde(), QStringLiteral("Não é Necessário enviar o controle deste personagem a seu próprio jogador!"));
    // The refused attempts must leave no trace, neither a grant nor a message in a queue.
    EXPECT_EQ(q("SELECT count(*) FROM campanha.concessao"), "0");
    EXPECT_EQ(q("SELECT count(*) FROM campanha.callback"), "0");

    f->CmbControl->setCurrentIndex(1);
    f->BtnControl->click();
    EXPECT_TRUE(Responde().startsWith(QStringLiteral("Controle Temporário da Ficha enviado para ")));
    // The grant pairs the lent character with the receiving user, not with that user's own
    // character.
    EXPECT_EQ(q("SELECT ID_PER || '|' || ID_USU FROM campanha.concessao"), p1 + "|" + world->s(world->jog2));
    // Fetched as player two from the queue of their own character, p2, since that is the one their
    // copy is already reading.
    const auto r = world->as(world->tJog2)->ok("CallBack", {"R", "PDJ", cmp, p2, ""});
    // The queued text has its bars restored before it is split into words; without that the
    // command would not be parsed as it was sent.
    const Canal::TComando c = Canal::TComando::Ler(Canal::RestauraBarras(QString::fromStdString(r.get<std::string>())));
    EXPECT_EQ(c.Palavras(), QStringList({"CONTROL", QString::fromStdString(p1)}));
    // Player B now fetches the lent character's commands.
    EXPECT_EQ(world->as(world->tJog2)->call("CallBack", {"R", "PDJ", cmp, p1, ""}).status, 200);
}
