// The roll button on a real form without a server: the entry alerts in order, the repeat
// question and its answers, and an attack that reaches the sending step with its record.
#include "Campanha.h"
#include "Dice.h"
#include "EstadoRolagem.h"
#include "FrmRolagens.h"
#include "MontaBase.h"
#include "PassosRolar.h"
#include "Respostas.h"
#include "Sessao.h"
#include "Stores.h"
#include "VizinhosRolagem.h"
#include "TextoUtf8.h"

#include "FormRolagensMundo.h"
#include "PrintQt.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTextEdit>
#include <deque>
#include <gtest/gtest.h>

namespace {

// Attacks end in enviaCallBack, which copies recipients and record into envios instead of sending
// them. Dice, questions and the form come from the base.
class FrmRolagensRolarTest : public test::FormRolagensLocal {
protected:
    struct Envio {
        QString destinatarios;
        Rolagem::TRegistroAtaque registro;
    };
    QList<Envio> envios;
    int fins = 0;

    void SetUp() override
    {
        FormRolagensLocal::SetUp();
        // Questions are recorded with number and buttons, in the form 218|Sim|Não|text, so a test
        // can check which answers were offered.
        perguntas.forma = test::PerguntasGravadas::Forma::ComBotoes;
        DaFicha();
        PassosRolar().enviaCallBack = [this](const QString &d, const QString &, const Rolagem::TRegistroAtaque &r) {
            envios << Envio{d, r};
        };
        // Answers registered earlier under this owner are dropped before the roll's own are
        // registered, so Passo finds the ones belonging to this set-up.
        Respostas().Remover(QStringLiteral("FrmRolagens"));
        DadosUi::RegistrarRespostasRolar();
    }

    // An attack line chosen, one target marked, the d20 and d8 rows filled.
    void Ataque()
    {
        f->LayRola->show();
        f->LbTipo->setText(QStringLiteral("Arma:"));
        f->CmbRola->addItems({QStringLiteral("001_Espada"), QStringLiteral("002_Arco")});
        f->CmbRola->setCurrentIndex(0);
        f->LayBase->hide();
        f->LayAlvos->show();
        f->GridPlays->setRowCount(2);
        f->GridPlays->setColumnCount(6);
        const QStringList nomes{QStringLiteral("Orc"), QStringLiteral("Lobo")};
        // All twelve cells get an item, because item() returns null for a cell never set and the
        // two lines below write through that pointer.
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 6; ++c)
                f->GridPlays->setItem(r, c, new QTableWidgetItem(c == 1 ? nomes[r] : QString()));
        f->GridPlays->item(0, 0)->setText(Rolagem::Marca);
        f->GridPlays->item(0, 5)->setText(QStringLiteral("CM"));
        EstadoRolagem().UltimoAlvo = QStringLiteral("Orc");
        // The rows give 1d20+5 to hit and 1d8+3 for damage; the weapon below states the same
        // damage, 1d8 and 3.
        f->Dados[1].qd->setText(QStringLiteral("1"));
        f->Dados[1].sd->setText(QStringLiteral("5"));
        f->Dados[4].qd->setText(QStringLiteral("1"));
        f->Dados[4].sd->setText(QStringLiteral("3"));
        TArmaRolagem &a = EstadoRolagem().arma;
        a.sMARGEM = QStringLiteral("19");
        a.sDECISIVO = QStringLiteral("2");
        a.sQTDD = QStringLiteral("1");
        a.sDANO = QStringLiteral("3");
        a.sDADO = QStringLiteral("d8");
        a.TpArma = QStringLiteral("Cortante");
    }
};

// Three presses, with one gap filled between them: no weapon, no base, no target. The missing
// choice that comes first stops the press, so one alert is recorded per press and uRola stays 0.
TEST_F(FrmRolagensRolarTest, EntryAlertsComeInOrderAndRollNothing)
{
    f->LayRola->show();
    f->LayBase->show();
    f->LayAlvos->show();
    f->LbTipo->setText(QStringLiteral("Arma:"));
    f->BtnSortClick();
    f->CmbRola->addItem(QStringLiteral("001_Espada"));
    f->CmbRola->setCurrentIndex(0);
    f->BtnSortClick();
    f->CmbBase->addItem(QStringLiteral("Espada Longa"));
    f->CmbBase->setCurrentIndex(0);
    f->BtnSortClick();
    EXPECT_EQ(perguntas.textos, QStringList({QStringLiteral("Selecione uma Arma!"), QStringLiteral("Selecione uma Base!"),
                                             QStringLiteral("Defina o(s) alvo(s), clicando no Grid")}));
    EXPECT_TRUE(f->BtnSort->isEnabled());
    EXPECT_TRUE(envios.isEmpty());
    EXPECT_EQ(EstadoRolagem().uRola, 0);
}

TEST_F(FrmRolagensRolarTest, AnAttackReachesTheSendingStepAndTheSheetRemembersIt)
{
    Ataque();
    Campanha().vSecessoFalahas = QStringLiteral("Normal");
    // The first die is the d20, 12+5 = 17, and the third the d8, 4+3 = 7. The 3 in between appears
    // in neither total.
    dados = {12, 3, 4};
    f->BtnSortClick();
    ASSERT_EQ(envios.size(), 1) << perguntas.textos.join('\n').toStdString();
    EXPECT_EQ(envios[0].destinatarios, QStringLiteral("Orc"));
    EXPECT_EQ(envios[0].registro.ac, 17);
    EXPECT_EQ(envios[0].registro.dn, 7);
    // The record and the result lines drop the list number, so 001_Espada becomes _Espada. The
    // sheet keeps the full text below, which is what the form needs to find the item again.
    EXPECT_EQ(envios[0].registro.nome, QStringLiteral("_Espada"));
    EXPECT_EQ(memo(), QStringList({QStringLiteral("_Espada"), QStringLiteral("Acerto: 1d20 (12+5) = 17"),
                                   QStringLiteral("Dano: 1d8 +3(4) Total: 7")}));
    EXPECT_EQ(Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("L"), QStringLiteral("Ataques"), QStringLiteral("Ultimo")),
              QStringLiteral("001_Espada"));
    EXPECT_EQ(RolagemEmCurso().alvos, QStringLiteral("Orc"));
    EXPECT_EQ(RolagemEmCurso().tendencias, QStringLiteral("CM"));
    EXPECT_TRUE(f->BtnSort->isEnabled()) << "the ending gives the button back";

    // No modifier: an alert, the field focused, nothing sent.
    f->Dados[1].sd->clear();
    // With Tag 2 the press goes past the repeat question, so it is the empty modifier that stops
    // it.
    f->BtnSort->setProperty("Tag", 2);
    f->BtnSortClick();
    EXPECT_EQ(perguntas.textos.last(), QStringLiteral("Defina um Modificador para a rolagem"));
    EXPECT_EQ(envios.size(), 1);
}

TEST_F(FrmRolagensRolarTest, RepeatingAnAttackWithNoneLeftAsks218)
{
    Ataque();
    // One attack in all: the first press uses it up, so the second has none left and must ask.
    Rolagem::BaseRolagem().ataques = 1;
    dados = {12, 3, 4};
    f->BtnSortClick();
    ASSERT_EQ(envios.size(), 1);
    f->BtnSortClick();
    ASSERT_EQ(perguntas.textos.size(), 1);
    EXPECT_EQ(perguntas.textos.last(), u8("218|Sim|Não|Confirma repetir o mesmo ataque?"));
    // Tag 1 marks a press waiting for its answer. Either answer brings it back to 0, and the
    // button stays enabled in the meantime.
    EXPECT_EQ(f->BtnSort->property("Tag").toInt(), 1);
    EXPECT_TRUE(f->BtnSort->isEnabled());
    EXPECT_EQ(envios.size(), 1);

    // "Não": nothing rolled, the button usable and the state cleared.
    TContextoResposta c;
    c.pergunta = 218;
    c.botao = 3;
    (*Respostas().Passo(218, 3))(c);
    EXPECT_EQ(f->BtnSort->property("Tag").toInt(), 0);
    EXPECT_EQ(envios.size(), 1);

    // "Sim" rolls once more without asking.
    f->BtnSortClick();
    // Scripted only now because the press above just asks; the dice are drawn inside the answer's
    // step.
    dados = {10, 3, 2};
    c.botao = 1;
    (*Respostas().Passo(218, 1))(c);
    EXPECT_EQ(envios.size(), 2);
    EXPECT_EQ(f->BtnSort->property("Tag").toInt(), 0);
}

TEST_F(FrmRolagensRolarTest, TestWithoutDCStopsAndOtherKindsGoToTheirStep)
{
    Ataque();
    f->RbSim->setChecked(true);
    f->EdtCD->clear();
    f->BtnSortClick();
    EXPECT_EQ(perguntas.textos, QStringList{QStringLiteral("Defina a CD do Teste!")});
    EXPECT_TRUE(envios.isEmpty());
    f->RbNao->setChecked(true);

    QString ramo;
    // This hook takes the kind and returns without sending or ending anything. A kind that is not
    // a weapon must arrive here and leave envios empty.
    PassosRolar().outrosRamos = [&](const QString &tipo, const QString &) { ramo = tipo; };
    f->CmbRola->addItem(u8("Teste de Força"));
    // Index 2 is the new item, after the two weapons added by Ataque.
    f->CmbRola->setCurrentIndex(2);
    f->BtnSortClick();
    EXPECT_EQ(ramo, u8("Teste de Força"));
    EXPECT_TRUE(envios.isEmpty());
}

}

namespace {

TEST_F(FrmRolagensRolarTest, ABucklerAttackSwitchesTheShieldActionOnAndStillRolls)
{
    Ataque();
    QStringList donos;
    // Receives the owner for whom the shield action is switched on. The expected text joins the
    // kind PDJ and the id 7.
    PassosRolar().ligaEscudo = [&](const QString &dono) { donos << dono; };
    f->CmbRola->addItem(QStringLiteral("003_Broquel"));
    f->CmbRola->setCurrentIndex(2);
    dados = {12, 3, 4};
    f->BtnSortClick();
    EXPECT_EQ(donos, QStringList{QStringLiteral("PDJ_7")});
    EXPECT_EQ(envios.size(), 1);

    // With the action already on, nothing more.
    Sessao().vAllAtivos = QString::fromUtf8("AÇA_208");
    dados = {12, 3, 4};
    f->BtnSort->setProperty("Tag", 2);
    f->BtnSortClick();
    EXPECT_EQ(donos.size(), 1);
}

}
