// Turning undead on the real dice form against a real tavro-server: the set-up fills the
// dice, each roll lowers the stored day's count once and reports to the master; with no
// use left the player is asked once, "Sim" goes below zero and warns the master, "Não"
// rolls nothing; another player cannot write the count.
#include "World.h"
#include "FormRolagensMundo.h"
#include "JogoServidor.h"
#include "PrintQt.h"
#include "TextoUtf8.h"

#include "Aparencia.h"
#include "CanalServidor.h"
#include "Comando.h"
#include "Consulta.h"
#include "DadosRoteiro.h"
#include "DocumentStore.h"
#include "EstadoPersonagem.h"
#include "EstadoRegras.h"
#include "EstadoRolagem.h"
#include "ExpulsarMortos.h"
#include "FontesTipo.h"
#include "FrmModulo.h"
#include "FrmRolagens.h"
#include "IniStore.h"
#include "MontaBase.h"
#include "PassosRolar.h"
#include "Respostas.h"
#include "ServerCall.h"
#include "Sessao.h"
#include "Stores.h"
#include "Trace.h"
#include "VizinhosRolagem.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QJsonArray>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <tuple>

using json = nlohmann::json;

namespace {

// Plays undead turning through the real dice form and checks three places after a roll: the result
// memo, the day's count in the character's sheet on the server, and the messages waiting for the
// master. A test writes the sheet with ficha, selects the roll with escolhe, scripts the dice and
// presses the roll button; the order matters because the set-up reads the loaded sheet. When no
// use is left the roll stops at a question, which is recorded here, and the test continues by
// running the registered answer. Session, rules and the chain of roll steps are shared program
// state, saved and put back around each test.
struct Dialogos : IPerguntasRolagem {
    QStringList perguntas, alertas;
    void Pergunta(const QString &t, const QString &, const QString &, const QString &, int n) override
    {
        perguntas << QString::number(n) + '|' + t;
    }
    void Alerta(const QString &t) override { alertas << t; }
};

class ExpulsarServidor : public test::WorldSuite<ExpulsarServidor> {
public:
    static inline const std::string kSettings;

protected:
    QTemporaryDir pasta;
    std::string cmp, p1;
    TFrmRolagens *f = nullptr;
    Dialogos dialogos;
    // One entry for each time a roll ends: true when it ran to completion, false when it stopped
    // to ask the player.
    QList<bool> fins;
    // Copied while the fixture is constructed, before SetUp changes Charisma, so TearDown can put
    // back the rules that other suites expect.
    TPersonagemRegras regras = PersonagemRegras();
    Rolagem::IPassosTipo *passosAntes = nullptr;

    void SetUp() override
    {
        cmp = world->s(world->cmp);
        p1 = world->s(world->per1);
        // Clears messages left waiting by earlier tests, since the tests below compare the exact
        // number that the master receives.
        world->server.sql("DELETE FROM campanha.callback");
        JogoNoServidor(pasta, *world);
        JogadorUmNaFicha(*world);
        EstadoPersonagem() = TEstadoPersonagem{};
        EstadoPersonagem().PerNome = QStringLiteral("Aria");
        // The character has both the cleric entry, 19, and Extra Turning, 246. The day's count is
        // stored under TAL_19, and the extra entry accounts for 4 of the 9 uses of a fresh day.
        EstadoPersonagem().talentos = {QStringList(), {"19", "Clérigo"}, {"246", "Expulsão Adicional"}};
        EstadoPersonagem().qualidadesEspeciais = {
            {"9", "A", "Expulsar ou Fascinar Mortos-Vivos", "3", "", "", "", "", "", "", ""}};
        PersonagemRegras().atributos[5] = 14; // Charisma +2
        EstadoRolagem() = TEstadoRolagem{};
        VizinhosRolagem() = TVizinhosRolagem{};
        VizinhosRolagem().perguntas = &dialogos;
        PassosRolar() = TPassosRolar{};
        PassosRolar().fimRolagem = [this](bool completa) { fins << completa; };
        Rolagem::BaseRolagem() = Rolagem::TBaseRolagem{};
        f = new TFrmRolagens;
        FrmRolagens = f;
        // The roll kinds' chain as a fresh program has it: another suite's spells step,
        // wired around whatever chain it met first, must not stand in front of this one.
        passosAntes = PassosTipo();
        // With the chain empty, LigarExpulsar puts its step in front of nothing. The saved pointer
        // is put back first thing in TearDown.
        PassosTipo() = nullptr;
        DadosUi::LigarExpulsar();
    }
    void TearDown() override
    {
        PassosTipo() = passosAntes;
        test::DesfazFormRolagens(f);
        EstadoRolagem() = TEstadoRolagem{};
        EstadoPersonagem() = TEstadoPersonagem{};
        PersonagemRegras() = regras;
        test::DesfazJogoNoServidor();
    }
    // Changes who the next server calls speak for. Token and user id must change together, and the
    // caller has to restore the session afterwards.
    void como(const std::string &token, int64_t usuario)
    {
        Sessao().vToken = QString::fromStdString(token);
        Sessao().vID_USU = QString::number(usuario);
    }
    void ficha(const std::string &dia)
    {
        // Writes the sheet directly in the database and then reloads it, so memory and server
        // agree before the roll. PP=4 keeps the [Dia] section present even when dia is empty,
        // which stands for a day with no turning count stored yet.
        world->server.sql("UPDATE campanha.personagem SET FICHA = '[Persona]\r\nNome=Aria\r\n\r\n[Dia]\r\nPP=4\r\n" + dia
                          + "\r\n' WHERE ID = " + p1);
        ASSERT_TRUE(Uteis::LerPer(Sessao().vID_PER));
    }
    QString guardado()
    {
        // Reads into a store of its own, so the value returned is what the server holds and not
        // what the form has in memory.
        IniStore outra;
        EXPECT_TRUE(Uteis::LerPer(outra, QString::fromStdString(p1)));
        return Uteis::MemIniOp(outra, "L", "Dia", "TAL_19");
    }
    void escolhe()
    {
        EstadoRolagem().rAcao = 1;
        {
            // Signals are blocked while the list is filled, and the block ends with this scope.
            // The change handler then runs once, by hand; a second run would repeat the alert that
            // the first test expects a single time.
            const QSignalBlocker b(f->CmbRola);
            f->CmbRola->clear();
            f->CmbRola->addItem(QStringLiteral("AE_0 Expulsar ou Fascinar Mortos-Vivos"));
            f->CmbRola->setCurrentIndex(0);
        }
        f->LayRola->show();
        f->CmbRolaChg();
    }
    // The master's pending messages, in order.
    QStringList mensagensDoMestre()
    {
        // The whole session is copied because the messages must be fetched as the master and the
        // test goes on as the player. The checks in the loop are EXPECTs, so the restore below is
        // reached even when one fails.
        const TSessao antes = Sessao();
        como(world->tMestre, world->mestre);
        QStringList textos;
        // Fetching a message also takes it off the queue, so the loop ends at the first empty
        // answer and a later call sees new messages only. The limit of five stops it if the queue
        // were not being emptied.
        for (int i = 0; i < 5; ++i) {
            const QString t = Canal::RestauraBarras(Uteis::SendCallBack(QStringLiteral("R"), QStringLiteral("MST"),
                                                                        Sessao().vID_CMP, QStringLiteral("0"), QString()));
            if (t.isEmpty())
                break;
            const Canal::TComando c = Canal::TComando::Ler(t);
            EXPECT_EQ(c.Palavras().value(0), "MSG") << t.toStdString();
            textos << c.Palavras().value(1);
        }
        Sessao() = antes;
        return textos;
    }
    QStringList memo() const { return f->MenResult->toPlainText().split(QLatin1Char('\n')); }
};

TEST_F(ExpulsarServidor, EachTurningLowersTheStoredCountOnceAndReportsToTheMaster)
{
    ficha("");
    escolhe();
    // The first die row is 1d20 with the Charisma bonus of 2; row 5 is 2d6 with 5 added. These are
    // the numbers that the memo lines below are built from.
    EXPECT_EQ(f->Dados[1].qd->text(), "1");
    EXPECT_EQ(f->Dados[1].sd->text(), "2");
    EXPECT_EQ(f->Dados[5].qd->text(), "2");
    EXPECT_EQ(f->Dados[5].sd->text(), "5");
    ASSERT_EQ(dialogos.alertas.size(), 1);
    EXPECT_TRUE(dialogos.alertas[0].contains("Trenodia Infernal"));

    {
        // The first die gives 15 + 2 = 17 for the attempt. The last two, 4 and 6, are the damage
        // dice: 4 + 6 + 5 = 15.
        test::DadosRoteiro d{15, 3, 4, 6};
        f->BtnSortClick();
    }
    EXPECT_TRUE(dialogos.perguntas.isEmpty()) << dialogos.perguntas.join('|').toStdString();
    // A fresh day has 3 + 2 + 4 = 9 uses and this roll spends one, so the first value ever stored
    // is already 8.
    EXPECT_EQ(guardado(), "8") << "a fresh day is 3 + Cha 2 + 4 for Extra Turning: " << Uteis::ErrorBuffer().toStdString();
    const QStringList linhas = memo();
    ASSERT_GE(linhas.size(), 6);
    EXPECT_EQ(linhas[0], "Tentativa de Expulsar ou Fascinar");
    EXPECT_EQ(linhas[1], "Jogada: 1D20 + Modificador de Carisma:  17");
    EXPECT_EQ(linhas[2], u8("DV máximo afetado: 5 DVs"));
    EXPECT_EQ(linhas[5], "Dano em DVs: 2d6 +5(4,6)  = 15");
    EXPECT_EQ(fins, QList<bool>({true}));
    const QStringList m = mensagensDoMestre();
    ASSERT_EQ(m.size(), 1);
    EXPECT_TRUE(m[0].startsWith("Aria executou uma Tentativa de Expulsar ou Fascinar\r")) << m[0].toStdString();

    {
        // The next turning counts from what was stored.
        test::DadosRoteiro d{10, 10, 1, 1};
        // Tag has to be back at 0 for a new roll, because a roll that stopped at the question
        // leaves it at 1.
        f->BtnSort->setProperty("Tag", 0);
        // A new press of its own, not the repeat of the last roll.
        EstadoRolagem().uRola = -1;
        f->BtnSortClick();
    }
    EXPECT_EQ(guardado(), "7");

    // Another player cannot give the uses back.
    const json op = {"G", "Dia", "TAL_19", "3"};
    EXPECT_NE(world->as(world->tJog2)->call("AlterarDocumento", {"FICHA", p1, json::array({op})}).status, 200);
    EXPECT_EQ(guardado(), "7");
}

// The actions list opens the dice form for a turning and counts nothing itself: the roll
// spends the day's use, once, as when the dice form is opened by hand; and with none left
// it asks as well.
TEST_F(ExpulsarServidor, ATurningFromTheActionsListSpendsOneUseOfTheDay)
{
    // Three days: 5 stored uses become 4, a day with no count starts at 9 and becomes 8, and 0
    // stays 0 because the roll stops at the question.
    for (const auto &[dia, fica, pergunta] : {std::tuple{"TAL_19=5", "4", false}, std::tuple{"", "8", false},
                                              std::tuple{"TAL_19=0", "0", true}}) {
        SCOPED_TRACE(dia);
        dialogos.perguntas.clear();
        ficha(dia);
        Sessao().CallingFormName = QStringLiteral("FrmFichas,FrmAcoes");
        // As the actions list leaves it when it opens the dice form.
        EstadoRolagem().rAuto = QStringLiteral("EOF");
        escolhe();
        f->BtnSort->setProperty("Tag", 0);
        EstadoRolagem().uRola = -1;
        {
            test::DadosRoteiro d{12, 12, 3, 4};
            f->BtnSortClick();
        }
        EXPECT_EQ(guardado(), fica) << Uteis::ErrorBuffer().toStdString();
        EXPECT_EQ(dialogos.perguntas.size(), pergunta ? 1 : 0) << dialogos.perguntas.join('|').toStdString();
        // The third button, Não, is answered here so that the question does not stay open when the
        // loop ends.
        if (pergunta) {
            const auto *nao = Respostas().Passo(Rolagem::PerguntaExpulsarNumero, 3);
            ASSERT_TRUE(nao);
            (*nao)(TContextoResposta{Rolagem::PerguntaExpulsarNumero, 3, Rolagem::PerguntaExpulsarNumero + 3});
        } else {
            EXPECT_EQ(memo().value(0), "Tentativa de Expulsar ou Fascinar");
        }
        EXPECT_EQ(mensagensDoMestre().size(), pergunta ? 0 : 1) << "the master hears of each roll";
    }
}

TEST_F(ExpulsarServidor, NoUsesLeftAsksOnceAndSimRollsBelowZeroWithAWarning)
{
    ficha("TAL_19=0");
    escolhe();
    {
        test::DadosRoteiro d;
        // The script is empty on purpose: d.faces would list a die if one were rolled before the
        // player answered.
        f->BtnSortClick();
        EXPECT_TRUE(d.faces.isEmpty()) << "nothing rolled before the answer";
    }
    ASSERT_EQ(dialogos.perguntas, QStringList({u8("219|Seu limite diário de Expulsões acabou, Deseja prosseguir?")}));
    // While the question is open Tag is 1 and the roll has ended as incomplete, with the count
    // still 0 and no message sent to the master.
    EXPECT_EQ(f->BtnSort->property("Tag").toInt(), 1);
    EXPECT_EQ(fins, QList<bool>({false}));
    EXPECT_EQ(guardado(), "0");
    EXPECT_TRUE(mensagensDoMestre().isEmpty());

    const auto *sim = Respostas().Passo(Rolagem::PerguntaExpulsarNumero, 1);
    ASSERT_TRUE(sim);
    {
        // The dice are scripted before the answer is run, because the step for Sim carries out the
        // roll itself. The count goes from 0 to -1 instead of stopping at zero, so the overuse
        // stays visible in the sheet.
        test::DadosRoteiro d{10, 10, 3, 3};
        (*sim)(TContextoResposta{Rolagem::PerguntaExpulsarNumero, 1, Rolagem::PerguntaExpulsarNumero + 1});
    }
    EXPECT_EQ(dialogos.perguntas.size(), 1) << "asked once";
    EXPECT_EQ(guardado(), "-1");
    EXPECT_TRUE(Sessao().vLogTurno.contains(u8("#Atenção# Expulsar ou Fascinar Mortos-Vivos usado além do limite diário")));
    const QStringList m = mensagensDoMestre();
    // Order matters here: the overuse warning reaches the master first, then the ordinary report
    // of the roll.
    ASSERT_EQ(m.size(), 2);
    EXPECT_EQ(m[0], u8("#Atenção# Expulsar ou Fascinar Mortos-Vivos usado por Aria além do limite diário"));
    EXPECT_TRUE(m[1].startsWith("Aria executou uma ")) << m[1].toStdString();
}

TEST_F(ExpulsarServidor, NaoRollsNothingAndLeavesNoQuestionOpen)
{
    ficha("TAL_19=0");
    escolhe();
    f->BtnSortClick();
    ASSERT_EQ(dialogos.perguntas.size(), 1);
    const auto *nao = Respostas().Passo(Rolagem::PerguntaExpulsarNumero, 3);
    ASSERT_TRUE(nao);
    (*nao)(TContextoResposta{Rolagem::PerguntaExpulsarNumero, 3, Rolagem::PerguntaExpulsarNumero + 3});
    // Não must undo the mark left by the interrupted roll; with Tag still at 1 the next turning
    // would start as if the question were open.
    EXPECT_EQ(f->BtnSort->property("Tag").toInt(), 0) << "the next roll's ending runs whole";
    EXPECT_EQ(guardado(), "0");
    EXPECT_TRUE(f->MenResult->toPlainText().isEmpty());
    EXPECT_TRUE(mensagensDoMestre().isEmpty());
}

TEST_F(ExpulsarServidor, DISABLED_Captura)
{
    // This local name hides the fixture's temporary folder: here it is the output directory taken
    // from the environment, and the pictures outlive the test.
    const QString pasta = qEnvironmentVariable("TAVRO_CAPTURA");
    if (pasta.isEmpty())
        GTEST_SKIP() << "TAVRO_CAPTURA not set";
    QDir().mkpath(pasta);
    ficha("");
    for (int tema : {1, 2}) {
        Sessao().vTema = tema;
        Aparencia::Tema(f);
        f->show();
        f->resize(1366, 728);
        // The roll is set up again for each theme. The sheet is written once, before the loop, so
        // the second picture is taken after a second use of the same day.
        escolhe();
        test::DadosRoteiro d{14, 3, 5, 2};
        f->BtnSort->setProperty("Tag", 0);
        EstadoRolagem().uRola = -1;
        f->BtnSortClick();
        f->TResizeTimer();
        QApplication::processEvents();
        EXPECT_TRUE(f->grab().save(QStringLiteral("%1/expulsar-tema%2.png").arg(pasta).arg(tema)));
    }
}

}
