// The dice form opened from the tracker by the master, against a real tavro-server: the
// initiative and a secret test roll the master's combatants into the tracker grid, queue
// one request per marked player, keep the rolled initiatives in the combat document and
// alert when no marked player can be asked.
#include "PrintQt.h"
#include "World.h"
#include "../../campaign/ui/FormServidor.h"

#include "Alvos.h"
#include "Aparencia.h"
#include "Beneficios.h"
#include "Campanha.h"
#include "CanalMestre.h"
#include "Combate.h"
#include "Dice.h"
#include "EstadoRolagem.h"
#include "Formularios.h"
#include "FrmRolagens.h"
#include "GradeIniciativa.h"
#include "Ligacoes.h"
#include "Mensagem.h"
#include "Sessao.h"
#include "Stores.h"
#include "Trace.h"
#include "VizinhosRolagem.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

namespace C = ColunaGrade;

namespace {

// Records what the form would ask or say instead of opening a dialog, so nothing waits for a
// click. A question is stored with its number and a bar in front, an alert as plain text, which
// lets a test tell them apart.
struct AvisosPedidos : IPerguntasRolagem {
    QStringList textos;
    void Pergunta(const QString &t, const QString &, const QString &, const QString &, int n) override
    {
        textos << QString::number(n) + '|' + t;
    }
    void Alerta(const QString &t) override { textos << t; }
};

// The grid, the target list and the form are filled with the same three combatants: the creature
// Orc and the player characters Aria and Bran. Tests mark some of them through Abre(), press the
// button, then compare the grid cells and the queue on the server.
class PedidosRolagensTest : public test::WorldSuite<PedidosRolagensTest> {
public:
    static inline const std::string kSettings;

protected:
    QTemporaryDir pasta;
    TMensagem *dialogo = nullptr;
    AvisosPedidos avisos;
    TGradeIniciativa grade;
    QString p1, p2;

    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        MestreNoServidor(pasta, *world);
        Uteis::RecriaModulo();
        Uteis::CreateStores();
        test::DocumentosNoServidor();
        dialogo = test::NovoDialogo();
        p1 = QString::number(world->per1);
        p2 = QString::number(world->per2);
        // Rows already queued would show up in fila(), whose text the tests compare as a whole.
        world->server.sql("DELETE FROM campanha.callback");
        world->server.sql("UPDATE campanha.campanha SET INICIATIVAS = '' WHERE ID = " + world->s(world->cmp));
        Sessao().vID_CMP = QString::number(world->cmp);
        Sessao().vMestre = true;
        Sessao().vID_PER = "0";
        ASSERT_TRUE(Uteis::LerINI());
        Uteis::MemIniOp(Uteis::Doc::Ini, "G", "Geral", "Seguranca", QString::fromUtf8("Marcador de Segurança"));
        // These states are global to the process, so they go back to their defaults before each
        // test. The neighbours are reset before the recorder is attached, as the other order would
        // wipe the pointer again.
        EstadoRolagem() = TEstadoRolagem{};
        VizinhosRolagem() = TVizinhosRolagem{};
        VizinhosRolagem().perguntas = &avisos;
        TesteMestre() = TTesteMestre{};
        // Every die gives 12, whatever its sides. The Orc's initiative is then 12 + 1 = 13, and
        // its Will test 12 + 3 + 1 = 16, the last 1 being the modifier of Wisdom 12.
        Uteis::SetDiceSource([](int) { return 12; });

        grade.Limpa();
        grade.SetListarPorNomes(true);
        // The order matters: the tests address the rows by number, counted from 1, so Orc is 1,
        // Aria 2 and Bran 3.
        linha("Orc", "PDM_01", "CRI", "0", "+1");
        linha("Aria", "Aria", "PDJ", p1, "+2");
        linha("Bran", "Bran", "PDJ", p2, "+0");
        // The benefits and combat states only point at the fixture's own grid. TearDown sets both
        // pointers back to null, so they do not outlast it.
        EstadoBeneficios().grade = &grade;
        EstadoCombate().grade = &grade;
        vAlvos() = {alvo("Orc", "CRI", "0"), alvo("Aria", "PDJ", p1), alvo("Bran", "PDJ", p2)};

        // The factory is connected before it is asked for the form, and the next lines already use
        // the global FrmRolagens that results.
        DadosUi::LigarFabrica();
        Shell::FabricaDados().criar(QStringLiteral("FrmRolagens"));
        FrmRolagens->resize(1366, 728);
    }
    void TearDown() override
    {
        // Undoes what points into the fixture: the dice function, the two grid pointers and the
        // question recorder. The form is destroyed through the factory before the factory itself
        // is emptied, since afterwards there would be no entry to destroy it by.
        Uteis::SetDiceSource({});
        vAlvos().clear();
        EstadoBeneficios().grade = nullptr;
        EstadoCombate().grade = nullptr;
        Shell::FabricaDados().destruir(QStringLiteral("FrmRolagens"));
        Shell::FabricaDados() = {};
        VizinhosRolagem() = TVizinhosRolagem{};
        test::DesfazFormServidor(dialogo);
    }

    // Builds one tracker row. INI and INIs start with the same modifier, so a row that was not
    // rolled still shows it, such as "+2" for Aria. Will 3 and Wisdom 12 are the same for all
    // rows; cells not set here stay empty.
    void linha(const char *nome, const char *rotulo, const char *tp, const QString &id, const char *inis)
    {
        QStringList l(C::Total);
        l[C::Nome] = nome;
        l[C::Desconhecido] = rotulo;
        l[C::TP] = tp;
        l[C::ID] = id;
        l[C::INIs] = inis;
        l[C::INI] = inis;
        l[C::Von] = "3";
        l[C::SAB] = "12";
        grade.Acrescenta(l);
    }
    // The matching entry for the target list; the name, type and ID must agree with those given to
    // linha().
    static QStringList alvo(const char *nome, const char *tp, const QString &id)
    {
        QStringList l(ColAlvo::Colunas);
        l[ColAlvo::NOME] = nome;
        l[ColAlvo::TIPO] = tp;
        l[ColAlvo::ID_PER] = id;
        return l;
    }
    // The tracker's dice button, up to the chosen kind, with the marked targets.
    static void Abre(const char *tipo, const QStringList &marcados)
    {
        DadosUi::AbrirDoRastreador(QStringLiteral("Ini01"));
        ASSERT_TRUE(FrmRolagens->isVisible());
        // The timer steps are called directly instead of waiting for them to fire, and TAuto is
        // then stopped so that it does not run again during the test.
        FrmRolagens->TResizeTimer();
        FrmRolagens->TAutoTimer();
        FrmRolagens->TAuto->stop();
        // Initiative is expected to be the chosen kind as soon as the form opens, so only other
        // kinds go through the category button and the combo. The check after this block holds for
        // both ways.
        if (QString::fromUtf8(tipo) != QLatin1String("Iniciativa")) {
            FrmRolagens->BtnCategorias[2]->click();
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    // The kind has to be in the list and the wait panel gone before choosing it,
                    // as setCurrentText() on a fixed list does nothing for a text it lacks.
                    return FrmRolagens->CmbRola->findText(QString::fromUtf8(tipo)) >= 0
                           && FrmRolagens->PAguarde->isHidden();
                },
                30000));
            FrmRolagens->CmbRola->setCurrentText(QString::fromUtf8(tipo));
            // The kind's set-up runs on the deferred command; a layout pass may hide the wait
            // panel before it.
            ASSERT_TRUE(QTest::qWaitFor(
                [] { return !FrmRolagens->TCMD->isActive() && FrmRolagens->PAguarde->isHidden() && !Sessao().vMontando; },
                30000));
        }
        ASSERT_EQ(FrmRolagens->CmbRola->currentText(), QString::fromUtf8(tipo));
        QTableWidget *g = FrmRolagens->GridPlays;
        // Replaces the form's rows with the marked targets alone. Every cell gets an item, even a
        // blank one, because item() returns null for a cell that was never set.
        g->setRowCount(int(marcados.size()));
        for (int r = 0; r < marcados.size(); ++r) {
            g->setItem(r, 0, new QTableWidgetItem(QString::fromUtf8("»")));
            g->setItem(r, 1, new QTableWidgetItem(marcados[r]));
            for (int c = 2; c < g->columnCount(); ++c)
                g->setItem(r, c, new QTableWidgetItem());
        }
    }
    // Writes the queue as one text, each row as DEST:ID_DEST:COMANDO with a space between rows. No
    // order is asked for, so a whole comparison suits at most one row, which is what the tests
    // expect; an empty queue gives an empty text.
    std::string fila() const
    {
        return world->server.scalar(test::portableSql(
            "SELECT group_concat(DEST || ':' || ID_DEST || ':' || COMANDO, ' ') FROM campanha.callback"));
    }
};

}

TEST_F(PedidosRolagensTest, InitiativeRollsTheMastersRowsAsksThePlayerAndKeepsTheDocument)
{
    Campanha().vOpcoesIniciativa = 1;
    // Starts as true so that the false checked below can only come from the roll.
    Sessao().vIniPendente = true;
    Abre("Iniciativa", {"Orc", "Aria"});
    FrmRolagens->BtnSortClick();
    // The master's creature is rolled on the spot: 12 on the die plus its +1. The two player rows
    // keep their modifiers, one because the player is asked and the other because it has no mark.
    EXPECT_EQ(grade.Cell(C::INI, 1), "13");
    EXPECT_EQ(grade.Cell(C::INI, 2), "+2") << "asked, not rolled";
    EXPECT_EQ(grade.Cell(C::INI, 3), "+0") << "not marked";
    // With a character ID of 7 this would read "PDJ:7:|7|INI|". Bran has no mark, so no second row
    // may follow.
    EXPECT_EQ(fila(), "PDJ:" + p1.toStdString() + ":|" + p1.toStdString() + "|INI|");
    EXPECT_FALSE(Sessao().vIniPendente);
    EXPECT_TRUE(Sessao().vAguardando.isEmpty());
    // Read from the database and not from memory, which shows that the rolled initiatives were
    // really saved.
    const std::string doc =
        world->server.scalar("SELECT INICIATIVAS FROM campanha.campanha WHERE ID = " + world->s(world->cmp));
    EXPECT_NE(doc.find("vRodIni=False"), std::string::npos) << doc;
    EXPECT_NE(doc.find("INI_01="), std::string::npos) << doc;
    EXPECT_TRUE(avisos.textos.isEmpty()) << avisos.textos.join('\n').toStdString();
}

TEST_F(PedidosRolagensTest, SecretTestWritesTheCreatureAndAsksOnlyTheMarkedPlayer)
{
    Campanha().vSecessoFalahas = QString::fromUtf8("Automático");
    Abre("Teste de Vontade", {"Orc", "Aria"});
    // The difficulty field has to be on screen for this kind before a value typed into it means
    // anything.
    ASSERT_FALSE(FrmRolagens->LayTstCD->isHidden());
    FrmRolagens->EdtCDT->setText("15");
    // The secret choice is what the SEC part of the queued command reflects; the kind and the
    // difficulty of 15 travel with it.
    FrmRolagens->RbTstSec->setChecked(true);
    FrmRolagens->BtnSortClick();
    EXPECT_EQ(grade.Cell(C::TST, 1), "16") << "12 + Will 3 + Wisdom 12";
    // The player's cell stays blank because the result is still to come, and for the same reason
    // the result box must not name Aria. The one answer awaited is counted in TesteMestre().
    EXPECT_EQ(grade.Cell(C::TST, 2), "");
    EXPECT_EQ(fila(), "PDJ:" + p1.toStdString() + ":|TST|SEC|<TST>Teste de Vontade</TST><CD>15</CD>");
    EXPECT_TRUE(FrmRolagens->MenResult->toPlainText().contains(" Resultado: 16"));
    EXPECT_FALSE(FrmRolagens->MenResult->toPlainText().contains("Aria"));
    EXPECT_EQ(TesteMestre().aguardados, 1);
    EXPECT_EQ(TesteMestre().resumo, "Teste de Vontade\rCD: 15");
    EXPECT_TRUE(avisos.textos.isEmpty()) << avisos.textos.join('\n').toStdString();

    // Pictures are an extra taken after the checks, one per theme, and only when the variable
    // names a folder.
    const QString pasta = qEnvironmentVariable("TAVRO_CAPTURA");
    if (!pasta.isEmpty()) {
        QDir().mkpath(pasta);
        for (int tema : {1, 2}) {
            Sessao().vTema = tema;
            Aparencia::Tema(FrmRolagens);
            FrmRolagens->TResizeTimer();
            QApplication::processEvents();
            EXPECT_TRUE(FrmRolagens->grab().save(QStringLiteral("%1/pedido-teste-tema%2.png").arg(pasta).arg(tema)));
        }
    }
}

TEST_F(PedidosRolagensTest, AMarkedPlayerWithoutALabelAlertsAndSendsNothing)
{
    // Listing by names is switched off and Aria's label emptied, which leaves her marked row with
    // nothing to be addressed by. Bran still has a label but no mark, so he does not count as
    // someone to ask.
    grade.SetListarPorNomes(false);
    grade.SetCell(C::Desconhecido, 2, "");
    Abre("Teste de Vontade", {"Orc", "Aria"});
    FrmRolagens->BtnSortClick();
    EXPECT_EQ(avisos.textos, QStringList{QString::fromUtf8("Não há jogadores no grid de iniciativa para enviar os testes!")});
    EXPECT_EQ(grade.Cell(C::TST, 1), "16") << "what was rolled stays";
    EXPECT_EQ(fila(), "");
    EXPECT_TRUE(FrmRolagens->BtnSort->isEnabled()) << "the roll ended";
}
