// The player's outcomes as the form runs them: allies rolling initiative in turn keep the
// form open, question 24's "Sim" reaches the actions service's condition.
#include "AbreTeste.h"
#include "Campanha.h"
#include "DesfechosJogadorUi.h"
#include "Dice.h"
#include "EstadoPersonagem.h"
#include "EstadoRolagem.h"
#include "FrmTeste.h"
#include "Respostas.h"
#include "Sessao.h"
#include "SessaoFicha.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace Recepcao;

namespace {

QString SDesfechos(const char *t) { return QString::fromUtf8(t); }

// Runs the form with the program's own outcome code and with recorders where it would reach other
// services. Messages from both sending hooks end up in enviados, so their common order can be
// checked.
class DesfechosJogadorForm : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::FichaSeteNaCampanhaTres();
        Sessao().vTPINI = SDesfechos("PDJ_7");
        EstadoPersonagem().PerNome = SDesfechos("Aria");
        // A global counter of the allies' turns; a value left by another test would start the
        // round at the wrong ally.
        ContAli() = 0;
        form = new TFrmTeste;
        // The outcome code reaches the form through this global pointer, so it has to name the
        // fixture's form.
        FrmTeste = form;
        // The program's wiring, then fakes for everything outside the form.
        LigarFrmTeste();
        RegistrarRespostasTeste();
        TVizinhosTeste &v = VizinhosTeste();
        v.mostrar = [this] { form->show(); };
        // The origin of the statistics is read at the time of the call, so a change made for an
        // ally's turn is seen by the form.
        v.contexto = [] {
            TContextoTeste c;
            c.orgRET = EstadoRolagem().OrgRET;
            c.orgPDJ = SDesfechos("Ficha");
            c.perNome = SDesfechos("Aria");
            return c;
        };
        v.pergunta = nullptr;
        v.alerta = nullptr;
        v.ok = nullptr;
        v.logTurn = nullptr;
        v.enviaMestre = [this](const QString &t) { enviados << t; };
        TVizinhosDesfechoJogador &d = VizinhosDesfechoJogador();
        // The three parts are joined without a separator, as in "PDJ12|MSG|...".
        d.envia = [this](const QString &tipo, const QString &id, const QString &t) { enviados << tipo + id + t; };
        d.finalizar = nullptr;
        d.condicao = [this](const QString &dono, int id) { condicoes << dono + u' ' + QString::number(id); };
        // Four targets of which two should roll: "Aria" is the character itself and "Orc" has no
        // owner, which leaves "Lobo" and "Corvo".
        d.alvos = [] {
            return QList<TAlvoAliado>{{SDesfechos("Aria"), SDesfechos("7")}, {SDesfechos("Lobo"), SDesfechos("7")}, {SDesfechos("Orc"), QString()}, {SDesfechos("Corvo"), SDesfechos("7")}};
        };
        // Gives an ally's key and its tagged record. The <INI> value is what the form must show as
        // the bonus on that ally's turn.
        d.recuperaAliado = [](const QString &nome) -> std::optional<TAliadoRecuperado> {
            if (nome == SDesfechos("Lobo"))
                return TAliadoRecuperado{SDesfechos("Ani_3_7"), SDesfechos("<NM>Lobo</NM><INI>3</INI>")};
            if (nome == SDesfechos("Corvo"))
                return TAliadoRecuperado{SDesfechos("Fam_5_7"), SDesfechos("<NM>Corvo</NM><INI>-1</INI>")};
            return std::nullopt;
        };
        // Deals the scripted values in order and then 10s. The function holds the fixture's
        // address, so TearDown takes it out first.
        Uteis::SetDiceSource([this](int) { return dados.isEmpty() ? 10 : dados.takeFirst(); });
    }
    void TearDown() override
    {
        Uteis::SetDiceSource({});
        Respostas().Remover(SDesfechos("FrmTeste"));
        FrmTeste = nullptr;
        delete form;
        VizinhosTeste() = TVizinhosTeste{};
        VizinhosDesfechoJogador() = TVizinhosDesfechoJogador{};
        Sessao() = TSessao{};
    }
    // A plain roll draws two values and counts the first; the second matters with advantage. The
    // values must be loaded before the button is pressed.
    void Rola(QList<int> d)
    {
        dados = d;
        form->BtnSortClick();
    }
    // The countdown ticks until the form closes or stays for the next ally.
    void Fecha()
    {
        // Calls the tick directly instead of waiting for it. The limit of six keeps a countdown
        // that does not end from hanging the test.
        for (int i = 0; i < 6 && form->TFecha->isActive(); ++i)
            form->TFechaTimer();
    }

    TFrmTeste *form = nullptr;
    QList<int> dados;
    QStringList enviados, condicoes;
};

}

TEST_F(DesfechosJogadorForm, UnderRuleThreeTwoAlliesKeepTheFormOpenEachWithItsBonus)
{
    Campanha().vOpcoesIniciativa = 3;
    Sessao().vCallDano = SDesfechos("|7|INI|");
    Sessao().CallingFormName = SDesfechos("FrmFichas");
    Sessao().vAguardando = SDesfechos("Iniciativa");
    ASSERT_TRUE(AbrirPedido({SDesfechos("Iniciativa"), QString(), 2, 0}, {SDesfechos("2"), true, true}));
    // The timer is stopped and its handler called by hand, so the set-up happens now and does not
    // run again later.
    form->TShow->stop();
    form->TShowTimer();
    form->EdtBon->setText(SDesfechos("2"));
    // 12 on the die and a bonus of 2 make the 14 of the first message.
    Rola({12, 1});
    Fecha();

    ASSERT_TRUE(form->isVisible());
    EXPECT_EQ(form->LbTeste->text(), SDesfechos("Iniciativa Lobo"));
    // Taken from the ally's <INI>3, replacing the 2 typed for the character.
    EXPECT_EQ(form->EdtBon->text(), SDesfechos("3"));
    EXPECT_TRUE(form->BtnSort->isEnabled());
    Rola({15, 1});
    Fecha();

    ASSERT_TRUE(form->isVisible());
    EXPECT_EQ(form->LbTeste->text(), SDesfechos("Iniciativa Corvo"));
    EXPECT_EQ(form->EdtBon->text(), SDesfechos("-1"));
    Rola({8, 1});
    Fecha();

    EXPECT_FALSE(form->isVisible());
    // 12+2, 15+3 and 8-1. The allies' messages add <ALI> with their own key, while <PER> stays
    // that of the character who owns them.
    EXPECT_EQ(enviados, (QStringList{SDesfechos("|MST|INI|RSP|<D20>14</D20><PER>7</PER>"),
                                     SDesfechos("|MST|INI|RSP|<D20>18</D20><PER>7</PER><ALI>Ani_3_7</ALI>"),
                                     SDesfechos("|MST|INI|RSP|<D20>7</D20><PER>7</PER><ALI>Fam_5_7</ALI>")}));
    // The character's own key and statistics are back for the next request.
    EXPECT_TRUE(Sessao().vAguardando.isEmpty());
    EXPECT_EQ(Sessao().vTPINI, SDesfechos("PDJ_7"));
    EXPECT_EQ(EstadoRolagem().OrgRET, SDesfechos("Ficha"));
    // Back at zero, so the next initiative request starts with the first ally again.
    EXPECT_EQ(ContAli(), 0);
}

// Losing the roll sets one condition at once; the second waits for the answer to the question.
TEST_F(DesfechosJogadorForm, APinLostAndAnsweredSimLeavesTheCharacterPinnedAndProne)
{
    Sessao().vCallDano = SDesfechos("|7|ATQ|<IMB>25</IMB><RET>12</RET>");
    const auto possui = [](qint64 id) { return id == 12; };
    // The sender is not the master, so the request is accepted because possui recognises the 12 in
    // <RET>.
    ASSERT_TRUE(AbrirResistido(SDesfechos("Imobilizar"), 25, SDesfechos("FrmFichas"), {SDesfechos("30"), false, true}, possui));
    form->TShow->stop();
    form->TShowTimer();
    form->EdtBon->setText(SDesfechos("1"));
    // 4+1 = 5 against 25 loses the test; the notice goes to the return address 12.
    Rola({4, 1});
    EXPECT_EQ(enviados, QStringList{SDesfechos("PDJ12|MSG|Aria Perdeu o Teste Resistido de Imobilizar|")});
    EXPECT_EQ(condicoes, QStringList{SDesfechos("PDJ_7 180")});
    // The dialog's "Sim" step of question 24, with the key it was asked about.
    const auto *sim = Respostas().Passo(PerguntaImobilizado, 1);
    // Must stop here on a null, since the step is called through this pointer below.
    ASSERT_NE(sim, nullptr);
    TContextoResposta c;
    c.pergunta = PerguntaImobilizado;
    c.botao = 1;
    c.tagString = SDesfechos("PDJ_7");
    (*sim)(c);
    EXPECT_EQ(condicoes, (QStringList{SDesfechos("PDJ_7 180"), SDesfechos("PDJ_7 155")}));
    EXPECT_EQ(Respostas().Passo(PerguntaImobilizado, 3), nullptr);  // "Não" changes nothing
}

// Pictures of the form waiting for an ally's initiative, in both themes.
TEST_F(DesfechosJogadorForm, DISABLED_Capturas)
{
    const QString pasta = qEnvironmentVariable("TAVRO_CAPTURAS");
    if (pasta.isEmpty())
        GTEST_SKIP() << "TAVRO_CAPTURAS not set";
    Campanha().vOpcoesIniciativa = 3;
    for (int tema : {1, 2}) {
        // The pass before leaves the form at an ally's turn, so the counter is put back for the
        // second theme.
        ContAli() = 0;
        Sessao().vTema = tema;
        Sessao().vCallDano = SDesfechos("|7|INI|");
        Sessao().CallingFormName = SDesfechos("FrmFichas");
        Sessao().vAguardando = SDesfechos("Iniciativa");
        ASSERT_TRUE(AbrirPedido({SDesfechos("Iniciativa"), QString(), 2, 0}, {SDesfechos("2"), true, true}));
        form->TShow->stop();
        form->TShowTimer();
        Rola({12, 1});
        Fecha();
        ASSERT_TRUE(form->isVisible());
        form->resize(470, 560);
        // Runs the event loop for a moment so the form is laid out and painted before the picture
        // is taken.
        QTest::qWait(50);
        EXPECT_TRUE(form->grab().save(pasta + QStringLiteral("/teste-aliado-tema%1.png").arg(tema)));
        form->FormClose();
        form->FormClose();
    }
}

TEST_F(DesfechosJogadorForm, OnlyTheGrappleFamilyOpensFromAGameCommand)
{
    const auto possui = [](qint64 id) { return id == 12; };
    // The sender is not a parameter of AbrirResistidoJogador; it is taken from the session.
    Sessao().vRemetente = {SDesfechos("30"), false, true};
    Sessao().vCallDano = SDesfechos("|7|ATQ|<ATP>14</ATP><RET>12</RET>");
    ASSERT_TRUE(AbrirResistidoJogador(SDesfechos("Ataque Resistido de Atropelar"), 14, SDesfechos("FrmFichas"), SDesfechos("Aliados"), possui));
    EXPECT_TRUE(form->isVisible());
    // Opening from the ally's side switches the origin of the statistics to the one passed in.
    EXPECT_EQ(EstadoRolagem().OrgRET, SDesfechos("Aliados"));
    EXPECT_EQ(EstadoRolagem().teste.TstCD, 14);
    // What is awaited is the manoeuvre alone, without the "Ataque Resistido de" of the title.
    EXPECT_EQ(Sessao().vAguardando, SDesfechos("Atropelar"));
    form->FormClose();

    // Someone else's return address: nothing opens and the ally's statistics are not taken.
    EstadoRolagem().OrgRET = SDesfechos("Ficha");
    // 13 is not a character that possui accepts. OrgRET was put back to "Ficha" just before, so a
    // refused request that still changed it would be noticed.
    Sessao().vCallDano = SDesfechos("|7|ATQ|<ATP>14</ATP><RET>13</RET>");
    EXPECT_FALSE(AbrirResistidoJogador(SDesfechos("Ataque Resistido de Atropelar"), 14, SDesfechos("FrmFichas"), SDesfechos("Aliados"), possui));
    EXPECT_EQ(EstadoRolagem().OrgRET, SDesfechos("Ficha"));
    EXPECT_TRUE(Sessao().vCallDano.isEmpty());
    EXPECT_FALSE(AbrirResistidoJogador(SDesfechos("Teste de Vontade"), 14, SDesfechos("FrmFichas"), SDesfechos("Ficha"), possui));
    EXPECT_FALSE(form->isVisible());
}
