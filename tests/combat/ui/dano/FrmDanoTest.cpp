/*
 * Drives the damage form, which weighs a received attack record against its target's armour class
 * and lets the player or master decide what is applied. AbrirDano keeps the record in
 * Sessao().vCallDano and has the form shown; the start-up timer then builds totals and choices,
 * and a button, the countdown or the answer of a saving throw settles the matter. The form reaches
 * the outside through the callbacks in VizinhosDano, replaced here by lambdas that note their
 * calls. Session, campaign and roll state are global, so the set-up resets them before a form is
 * made.
 */
#include "AbreDano.h"
#include "Comando.h"
#include "Aparencia.h"
#include "Campanha.h"
#include "Temas.h"
#include "EstadoPersonagem.h"
#include "EstadoRolagem.h"
#include "FrmDano.h"
#include "Sessao.h"
#include "EstadoPersonagem.h"
#include "FrmRolagens.h"
#include "JogoMestre.h"
#include "Quebra.h"
#include "SaidaEnvio.h"
#include "ServicoAcoes.h"
#include "Stores.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

using namespace Recepcao;

namespace {

QString S(const char *t) { return QString::fromUtf8(t); }

// Gives the form a target and mitigation sources chosen by the test, and records the saves it asks
// for, the items it wears, its messages and its log lines.
class FrmDanoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // These are globals that outlive a test; a leftover record or campaign rule would change
        // how the next blow is weighed.
        Sessao() = TSessao{};
        Sessao().FormReady = true;
        Campanha() = TCampanha{};
        EstadoRolagem() = TEstadoRolagem{};
        TVizinhosDano &v = VizinhosDano();
        v = TVizinhosDano{};
        // AbrirDano shows the form through this callback. It reads the member when called, so a
        // test may replace the form in midcourse.
        v.mostrar = [this] { form->show(); };
        // Returned at call time, so a test fills alvo and fontes after SetUp but before it opens
        // the form.
        v.alvo = [this](const TAtaqueRecebido &, const QString &) { return alvo; };
        v.fontes = [this](const TAtaqueRecebido &, const QString &) { return fontes; };
        // Notes title and bonus in one string, such as "Teste de Reflexos 0".
        v.teste = [this](const TPedidoDano &p) { testes << p.titulo + S(" ") + QString::number(p.bonus); };
        v.desgaste = [this](qint64 id) {
            desgastes << id;
            return true;
        };
        v.ok = [this](const QString &t) { avisos << t; };
        v.log = [this](const QString &t) { logs << t; };
        form = new TFrmDano;
        form->resize(1366 / 2, 740);
    }
    // The callbacks capture this fixture, so they are replaced before it goes away, and the form
    // that calls them is deleted ahead of them.
    void TearDown() override
    {
        delete form;
        VizinhosDano() = TVizinhosDano{};
        Sessao().vCallDano.clear();
    }

    // Opens the form on a record and lets its start-up timer build it.
    void Abre(const QString &registro, const TRemetente &r = {QStringLiteral("2"), true, true})
    {
        ASSERT_TRUE(AbrirDano(Registro::Ler(registro), r, QString()));
        // The timer is stopped and its handler called directly, so the build happens at once and a
        // later tick can't repeat it.
        form->TShow->stop();
        form->TShowTimer();
    }

    TFrmDano *form = nullptr;
    TAlvoDano alvo;
    TFontesMitigacao fontes;
    QStringList testes, avisos, logs;
    QList<qint64> desgastes;
};

}

// Attack 21 hits class 17 and the critical roll 19 confirms against it too, so the critical total
// 18 is preselected, with the normal 9 still shown. The record's <REF> makes the form ask for a
// Reflex save while it is being built.
TEST_F(FrmDanoTest, HitWithCriticalShowsBothTotalsAndTheMitigationPairs)
{
    alvo.caTexto = S("17 T:12 S:14");
    fontes.jogador = true;
    fontes.rd = S("5/mágica e 10/frio");
    fontes.rm = 18;
    fontes.talentos = {S("1187")};
    Abre(S("|MST|ATQ|<ALV>Orc</ALV><ATC>Aria</ATC><RET>MST</RET><AC>21</AC><CR>19</CR><DN>9</DN><DC>18</DC>"
           "<NM>Espada Longa</NM><TP>C</TP><DDN>1d8+4(5)</DDN><DDC>2d8+8(5,5)</DDC><REF>14</REF><EFT>Reduz</EFT>"));
    EXPECT_EQ(Sessao().vCallDano.left(9), S("|MST|ATQ|"));
    EXPECT_TRUE(form->LbTotal->text().startsWith(S("## DANO CRÍTICO 18 ##\nAcerto: 19\n## NORMAL: 9 ##")));
    EXPECT_FALSE(form->LayCritico->isHidden());
    EXPECT_TRUE(form->RbCritico->isChecked());
    EXPECT_TRUE(form->LayConfirma->isHidden());
    EXPECT_EQ(form->EdtCA->text(), S("17"));
    EXPECT_EQ(form->entradas.size(), 5);
    EXPECT_FALSE(form->Grid->isColumnHidden(2));
    EXPECT_EQ(form->Grid->item(0, 2)->text(), S("RM: 18"));
    EXPECT_EQ(testes, QStringList{S("Teste de Reflexos 0")});

    // A click on the reduction puts its amount into the field and rebuilds.
    form->GridCellClick(2, 0);
    // The amount comes from the "5/mágica" entry; the text after the slash stays out of the field.
    EXPECT_EQ(form->EdtRed->text(), S("5"));
    EXPECT_TRUE(form->BtnRedAtq->isEnabled());
    EXPECT_EQ(form->contagem(), 60);
    EXPECT_FALSE(EstadoRolagem().vNega);
}

// On the master's copy the form opens at the right edge of the screen, inside it, and
// leaves the left of his tracker (names, initiative, hit points) in sight.
TEST_F(FrmDanoTest, TheMastersFormStandsAtTheRightEdgeOfTheScreen)
{
    // Fixes the usable screen area, so the expected position doesn't depend on the machine's
    // screen.
    Aparencia::DefinirAreaUtil(QRect(0, 0, 1366, 768));
    Sessao().vMestre = true;
    form->resize(560, 700);
    alvo.caTexto = S("15 T:12 S:14");
    Abre(S("|MST|ATQ|<ALV>Orc</ALV><ATC>Aria</ATC><RET>MST</RET><AC>23</AC><DN>4</DN>"));
    ASSERT_TRUE(form->isVisible());
    const QRect janela = form->frameGeometry();
    // The area is global, so it is reset as soon as the position has been read.
    Aparencia::DefinirAreaUtil(QRect());
    // QRect::right is left + width - 1, so the last column of a 1366 wide screen is 1365, and the
    // last row of 768 is 767.
    EXPECT_EQ(janela.right(), 1365);
    // The form is 560 wide; allowing 700 leaves room for a window frame.
    EXPECT_GE(janela.left(), 1366 - 700) << "the left half of the screen stays free";
    EXPECT_GE(janela.top(), 0);
    EXPECT_LE(janela.bottom(), 767);
}

TEST_F(FrmDanoTest, NothingIsConfirmedBeforeTheBlowIsWeighed)
{
    // A click on confirm before the start-up timer would apply no damage at all.
    alvo.caTexto = S("15 T:12 S:14");
    // Calls AbrirDano directly, not Abre, to see the form between its opening and the first timer
    // tick.
    ASSERT_TRUE(AbrirDano(Registro::Ler(S("|MST|ATQ|<ALV>Orc</ALV><ATC>Aria</ATC><RET>2</RET><AC>23</AC><DN>4</DN>")),
                          {S("2"), true, true}, QString()));
    for (QPushButton *b : {form->BtnTotal, form->BtnRedAtq, form->BtnNega, form->BtnConfirma})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    form->TShow->stop();
    form->TShowTimer();
    EXPECT_TRUE(form->BtnTotal->isEnabled());
    EXPECT_TRUE(form->LbTotal->text().startsWith(S("## DANO 4 ##"))) << form->LbTotal->text().toStdString();
}

// Attack 15 falls short of class 18 by less than the armour's 6, and the text names the armour as
// what stopped it. With breakable items on, both the armour and the weapon lose wear, once for the
// blow however often the form is rebuilt.
TEST_F(FrmDanoTest, MissShowsTheFlavourWearsTheArmourAndConfirmsClosed)
{
    Campanha().vItensQuebram = true;
    alvo.caTexto = S("18 T:10 S:16");
    alvo.armadura = 6;
    alvo.durezaArmadura = 10;
    alvo.idArmadura = S("41");
    Abre(S("|MST|ATQ|<ALV>Orc</ALV><ATC>Aria</ATC><RET>MST</RET><AC>15</AC><DN>7</DN><NM>Maça</NM><TP>P</TP>"
           "<QB>1|5|10|P|77</QB><DDN>1d8(7)</DDN>"));
    EXPECT_TRUE(form->LbTotal->text().startsWith(S("## FALHA NO ATAQUE ##\nAcerto: 15\n")));
    EXPECT_TRUE(form->LbTotal->text().contains(S("Aria desferiu seu ataque certeiro a Orc, sendo parado por sua armadura.")));
    EXPECT_FALSE(form->LayConfirma->isHidden());
    EXPECT_TRUE(form->LayNormal->isHidden());
    EXPECT_TRUE(EstadoRolagem().vNega);
    // The armour 41 comes first, then 77, the last field of the record's <QB>.
    EXPECT_EQ(desgastes, (QList<qint64>{41, 77}));
    // A rebuild (a typed armour class) wears nothing more.
    form->EdtCA->setText(S("17"));
    EXPECT_EQ(desgastes.size(), 2);
    EXPECT_EQ(logs, QStringList{S("Alterou a CA de 18 para 17")});

    form->BtnConfirma->click();
    // Emptying the stored record is what marks the attack as dealt with.
    EXPECT_TRUE(Sessao().vCallDano.isEmpty());
    EXPECT_TRUE(form->isHidden());
}

// A <CUR> record isn't an attack: AbrirDano returns false, stores nothing and leaves the form
// hidden.
TEST_F(FrmDanoTest, NoAttackRecordOpensNothing)
{
    EXPECT_FALSE(AbrirDano(Registro::Ler(S("|MST|CUR|<ALV>Orc</ALV><CUR>5</CUR>")), {}, QString()));
    EXPECT_TRUE(Sessao().vCallDano.isEmpty());
    EXPECT_TRUE(form->isHidden());
}

namespace {

// The decisions' outside world for a player's character: his sheet's hit points, the
// reply to the master, the turn log and the report.
// The copy's own wiring: on a player's copy the open character's summary, worn armour and
// shield and dodge list; the fakes keep only the window, the server and the dialogs.
class FrmDanoCopiaTest : public FrmDanoTest {
protected:
    // The order matters: the base puts in its fakes, LigarDano replaces them with the program's
    // own callbacks, and the window, wear, dialog, log and save fakes are then set again on top.
    // Target and mitigation sources therefore stay the real ones.
    void SetUp() override
    {
        FrmDanoTest::SetUp();
        Uteis::CreateStores();
        EstadoPersonagem() = TEstadoPersonagem{};
        PersonagemRegras() = TPersonagemRegras{};
        ProtecaoUsada() = TProtecaoUsada{};
        ServicoAcoes().oponentes.clear();
        LigarDano();
        TVizinhosDano &v = VizinhosDano();
        v.mostrar = [this] { form->show(); };
        v.desgaste = [this](qint64 id) {
            desgastes << id;
            return true;
        };
        v.ok = [this](const QString &t) { avisos << t; };
        v.log = [](const QString &) {};
        v.teste = [this](const TPedidoDano &p) { testes << p.titulo + S(" ") + QString::number(p.bonus); };
        Sessao().vID_PER = S("7");
        // The summary is filed under PDJ_7 to match the character id 7 set just above; the armour
        // class shown on the form comes from it.
        Uteis::MemIniOp(Uteis::Doc::Ini, S("G"), S("PDJ"), S("PDJ_7"), S("<NM>Lia</NM><CA>20 T:12 S:18</CA>"));
        // The three sheet amounts 1, 5 and 2 add up to 8, the gap between the class 20 and its
        // T:12.
        for (const auto &[chave, valor] : {std::pair{"CA_NAT", "1"}, {"CA_ARD", "5"}, {"CA_ESC", "2"}})
            Uteis::MemIniOp(Uteis::Doc::Ficha, S("G"), S("Imprimir"), S(chave), S(valor));
    }
    // The stores and the character's state are global as well, so what SetUp wrote is taken out
    // before the base tears down the form.
    void TearDown() override
    {
        ServicoAcoes().oponentes.clear();
        ProtecaoUsada() = TProtecaoUsada{};
        EstadoPersonagem() = TEstadoPersonagem{};
        Uteis::MemIniOp(Uteis::Doc::Ficha, S("E"), S("Imprimir"), QString());
        Uteis::MemIniOp(Uteis::Doc::Ini, S("E"), S("PDJ"), QString());
        FrmDanoTest::TearDown();
    }
    void AbreFicha(const QString &registro)
    {
        // Same steps as Abre, but with the origin "Ficha", which makes the form weigh the open
        // character.
        ASSERT_TRUE(AbrirDano(Registro::Ler(registro), {S("2"), true, true}, S("Ficha")));
        form->TShow->stop();
        form->TShowTimer();
    }
};

// Attack 16 misses the class 20 read from the summary, by 4 against an armour worth 5. Armour 31
// and the weapon 77 are worn; the shield 32 isn't, because it wasn't what stopped the blow.
TEST_F(FrmDanoCopiaTest, AMissOnTheSheetIsStoppedByTheWornArmourAndWearsIt)
{
    Campanha().vItensQuebram = true;
    EstadoPersonagem().idArmadura = S("31");
    EstadoPersonagem().idEscudo = S("32");
    // The protection in use carries the same ids as the character's state, 31 and 32, each with
    // its own figures.
    ProtecaoUsada() = TProtecaoUsada{S("31"), 10, 60, S("32"), 5, 20};
    AbreFicha(S("|2|ATQ|<ALV>Lia</ALV><ATC>Orc</ATC><RET>2</RET><AC>16</AC><DN>7</DN><QB>1|5|10|P|77</QB>"));
    EXPECT_EQ(form->EdtCA->text(), S("20"));
    EXPECT_TRUE(form->LbTotal->text().contains(S("Orc desferiu seu ataque certeiro a Lia, sendo parado por sua armadura.")))
        << form->LbTotal->text().toStdString();
    EXPECT_EQ(desgastes, (QList<qint64>{31, 77}));
}

TEST_F(FrmDanoCopiaTest, TheCharactersCriticalImmunityAndBaseAttackReachTheBuild)
{
    // The critical roll 22 beats class 20, so the critical choice is still shown, but the immunity
    // makes the normal damage the preselected one.
    EstadoPersonagem().imuneCritico = true;
    AbreFicha(S("|2|ATQ|<ALV>Lia</ALV><ATC>Orc</ATC><RET>2</RET><AC>21</AC><DN>7</DN><CR>22</CR><DC>14</DC>"));
    EXPECT_FALSE(form->LayCritico->isHidden());
    EXPECT_TRUE(form->RbNormal->isChecked());
    // Settles the first attack before a second is opened on the same form.
    form->BtnTotal->click();

    // Rule 3: half the character's base attack joins the defensive roll's bonus.
    Campanha().vCA = 3;
    // Half of 9 is cut to 4, so the expected bonus 14 is 10 from the rest of the roll plus these
    // 4.
    PersonagemRegras().bba = 9;
    AbreFicha(S("|2|ATQ|<ALV>Lia</ALV><ATC>Orc</ATC><RET>2</RET><AC>25</AC><DN>7</DN>"));
    EXPECT_EQ(testes, QStringList{S("Jogada Defensiva (CA) 14")});
}

// The bonus needs both a talent from the character's list and the attacker's name among the chosen
// opponents. Orc is listed, so class 20 becomes 21 and an attack of 20 misses; Ogro isn't, and the
// class stays 20.
TEST_F(FrmDanoCopiaTest, TheDodgeListRaisesTheClassOnlyAgainstItsOpponent)
{
    EstadoPersonagem().PerAllTal = S("12,184");
    ServicoAcoes().oponentes = S("Goblin,Orc");
    AbreFicha(S("|2|ATQ|<ALV>Lia</ALV><ATC>Orc</ATC><RET>2</RET><AC>20</AC><DN>7</DN>"));
    EXPECT_EQ(form->EdtCA->text(), S("21"));
    EXPECT_TRUE(form->LbTotal->text().startsWith(S("## FALHA NO ATAQUE ##")));
    form->BtnConfirma->click();

    AbreFicha(S("|2|ATQ|<ALV>Lia</ALV><ATC>Ogro</ATC><RET>2</RET><AC>20</AC><DN>7</DN>"));
    EXPECT_EQ(form->EdtCA->text(), S("20"));
}

// With the origin "Aliados" the target is read from vIniciAlvo: class 14 and RD 5/prata. The open
// character's 10/mágica is set so that it would show up in the grid if the two were mixed.
TEST_F(FrmDanoCopiaTest, AnAllyIsWeighedByItsSummaryNotByTheCharacter)
{
    EstadoPersonagem().reducaoDano = S("10/mágica");
    EstadoRolagem().vIniciAlvo = S("<NM>Lobo</NM><CA>14 T:12 S:12</CA><TAM>Médio</TAM><RD>5/prata</RD>");
    ASSERT_TRUE(AbrirDano(Registro::Ler(S("|2|ATQ|<ALV>Lobo</ALV><ATC>Orc</ATC><RET>2</RET><AC>13</AC><DN>7</DN>")),
                          {S("2"), true, true}, S("Aliados")));
    form->TShow->stop();
    form->TShowTimer();
    EXPECT_EQ(form->EdtCA->text(), S("14"));
    EXPECT_TRUE(form->LbTotal->text().startsWith(S("## FALHA NO ATAQUE ##")));
    EXPECT_EQ(form->Grid->item(0, 0)->text(), S("RD: 5/prata"));
    // No second entry in the column, so the character's reduction wasn't added below the ally's.
    EXPECT_EQ(form->Grid->item(1, 0), nullptr);
}

// The master's own attack from the dice form on a combatant he controls.
TEST_F(FrmDanoTest, TheDiceFormOpensTheFormForTheMastersOwnCombatant)
{
    Sessao().vID_USU = S("5");
    BandoAtaque().bando = true;  // left from an earlier warband attack
    BandoAtaque().resultados = QStringList{S("1"), S("1")};
    // Emptied first, so the next check proves that LigarEnvio itself fills it in.
    Envio::VizinhosEnvio().abreDano = {};
    DadosUi::LigarEnvio();
    ASSERT_TRUE(Envio::VizinhosEnvio().abreDano);
    Envio::VizinhosEnvio().abreDano(Registro::Ler(S("|MST|ATQ|<ALV>Orc</ALV><ATC>Goblin</ATC><AC>12</AC><DN>4</DN>")));
    EXPECT_FALSE(form->isHidden());
    EXPECT_TRUE(Sessao().vCallDano.contains(S("<ALV>Orc</ALV>")));
    // No sender is passed along this path; it is made up from the session, as master and with the
    // session's user id.
    EXPECT_TRUE(Recebido().remetente.mestre);
    EXPECT_EQ(Recebido().remetente.idUsuario, S("5"));
    // Both the received attack and the global must be cleared of the warband mark, or the two old
    // results would be taken as part of this single blow.
    EXPECT_FALSE(Recebido().bando);
    EXPECT_FALSE(BandoAtaque().bando);
    form->TShow->stop();
    form->TShowTimer();
    EXPECT_TRUE(form->LbTotal->text().startsWith(S("## DANO 4 ##")));
}

// Stands in for the character's sheet and the channels a decision uses. The callbacks from liga
// hold a pointer to this object, so it must stay alive and in place while the form may still
// decide.
struct FichaFalsa {
    TPontosVida pv;
    QList<int> danos;
    QStringList respostas, logs, relatos, testes;
    TVizinhosDecisao liga()
    {
        pv.PV_MAX = 30;
        pv.PV_ATU = 20;
        TVizinhosDecisao d;
        d.pvPersonagem = [this] { return pv; };
        // Lowers the points as well as noting the damage, so what is read afterwards is the
        // remaining total.
        d.fichaPV = [this](int dano) {
            danos << dano;
            pv.PV_ATU -= dano;
        };
        d.responder = [this](const QString &t) {
            respostas << t;
            return true;
        };
        d.logTurno = [this](const QString &, const QString &t) { logs << t; };
        d.relato = [this](const TRelatoErro &r) {
            relatos << r.resumo;
            return true;
        };
        d.teste = [this](const TPedidoDano &p) { testes << p.titulo; };
        return d;
    }
};

// A plain hit for 12 damage, shared by the tests of the decision.
const char *kAcerto = "|PDJ|ATQ|<ALV>Lia</ALV><ATC>Orc</ATC><RET>MST</RET><AC>25</AC><DN>12</DN><NM>Machado</NM>"
                      "<TP>C</TP><DDN>1d12(12)</DDN>";

}

// The damage must land on the sheet before the reply goes out: 20 points less 12 leave 8, and the
// reply says "8/30". Closing the window doesn't count as a decision and sends nothing.
TEST_F(FrmDanoTest, ConfirmingAHitLandsItOnTheSheetAndRepliesOnClose)
{
    FichaFalsa f;
    VizinhosDano().decisao = f.liga();
    VizinhosDano().pvTexto = [&f](const QString &) { return QString::number(f.pv.PV_ATU) + S("/30"); };
    Sessao().vID_PER = S("7");
    ASSERT_TRUE(AbrirDano(Registro::Ler(S(kAcerto)), {S("1"), true, true}, S("Ficha")));
    form->TShow->stop();
    form->TShowTimer();
    EXPECT_TRUE(form->TConfirma->isActive());
    // A blow on the character's own sheet counts down from 120.
    EXPECT_EQ(form->contagem(), 120);

    // The window's close is refused while the decision is pending.
    form->close();
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(f.respostas.isEmpty());

    form->BtnTotal->click();
    EXPECT_EQ(f.danos, QList<int>{12});
    EXPECT_TRUE(form->isHidden());
    EXPECT_TRUE(Sessao().vCallDano.isEmpty());
    ASSERT_EQ(f.respostas.size(), 1);
    EXPECT_EQ(Canal::TComando::Ler(f.respostas[0]).Tag(S("PV")), S("8/30"));
    EXPECT_EQ(Canal::TComando::Ler(f.respostas[0]).Tag(S("PER")), S("7"));
}

TEST_F(FrmDanoTest, TheCountdownShowsItsActionAndDecides)
{
    FichaFalsa f;
    VizinhosDano().decisao = f.liga();
    ASSERT_TRUE(AbrirDano(Registro::Ler(S(kAcerto)), {S("1"), true, true}, S("Ficha")));
    form->TShow->stop();
    form->TShowTimer();
    form->TConfirma->stop();  // the test is the clock
    // A reduction in the field moves the countdown to the reduce button: the seconds appear in its
    // caption and the total button goes back to its plain one.
    form->EdtRed->setText(S("5"));
    form->TConfirmaTimer();
    EXPECT_EQ(form->BtnRedAtq->text(), S("Reduzir e Confirmar (119)"));
    EXPECT_EQ(form->BtnTotal->text(), S("Confirmar o Dano"));
    // One tick has already run, so 119 remain; the limit keeps the loop finite if the form doesn't
    // close.
    for (int i = 0; i < 120 && form->isVisible(); ++i)
        form->TConfirmaTimer();
    EXPECT_TRUE(form->isHidden());
    // Running out of time applies the action shown: 12 less the reduction of 5.
    EXPECT_EQ(f.danos, QList<int>{7});
    EXPECT_EQ(f.logs, QStringList{S(" reduziu o dano recebido em 5 por ataque")});
}

// Attack 9 misses class 15. With the error box ticked, the button reports a wrongly judged miss
// and turns it into a hit, without deciding yet how much damage is taken.
TEST_F(FrmDanoTest, ForcingAMissRebuildsItAsAHitAndReportsTheError)
{
    FichaFalsa f;
    VizinhosDano().decisao = f.liga();
    alvo.caTexto = S("15");
    ASSERT_TRUE(AbrirDano(Registro::Ler(S("|PDJ|ATQ|<ALV>Lia</ALV><ATC>Orc</ATC><RET>MST</RET><AC>9</AC><DN>6</DN>"
                                          "<NM>Machado</NM><TP>C</TP><DDN>1d12(6)</DDN>")),
                          {S("1"), true, true}, S("Ficha")));
    form->TShow->stop();
    form->TShowTimer();
    EXPECT_FALSE(form->LayConfirma->isHidden());
    form->ChkErro->setChecked(true);
    form->BtnNegaErro->click();
    EXPECT_EQ(f.relatos, QStringList{S("Forçado o Acerto")});
    // The stored record itself is changed, from 9 to 25, which is above class 15; the rebuild then
    // reads it as an ordinary hit.
    EXPECT_EQ(Registro::Ler(Sessao().vCallDano).ataque, 25);
    EXPECT_FALSE(form->LayNormal->isHidden());
    EXPECT_TRUE(form->LayConfirma->isHidden());
    EXPECT_TRUE(form->BtnTotal->isEnabled());
}

// A blow of 55 with the massive damage rule on can't be settled by the button alone: the form asks
// for a Fortitude save, stays open and holds the damage back until the answer comes.
TEST_F(FrmDanoTest, MassiveDamageWaitsForTheSaveAndResumes)
{
    FichaFalsa f;
    VizinhosDano().decisao = f.liga();
    Campanha().vDanoMacico = true;
    ASSERT_TRUE(AbrirDano(Registro::Ler(S("|PDJ|ATQ|<ALV>Lia</ALV><ATC>Ogro</ATC><RET>MST</RET><AC>25</AC><DN>55</DN>"
                                          "<NM>Clava</NM><TP>C</TP><DDN>6d6(55)</DDN>")),
                          {S("1"), true, true}, S("Ficha")));
    form->TShow->stop();
    form->TShowTimer();
    form->BtnTotal->click();
    EXPECT_EQ(f.testes, QStringList{S("Teste de Fortitude Dano Maciço")});
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(f.danos.isEmpty());
    // The answer resumes the interrupted decision. The same 55 is applied, and the save isn't
    // asked for a second time.
    form->RetornoTeste(true, 18);
    EXPECT_EQ(f.danos, QList<int>{55});
    EXPECT_EQ(f.testes.size(), 1);
    EXPECT_TRUE(form->isHidden());
}

// Pictures of the hit layout (with a critical and the mitigation grid) and of the miss
// layout in both themes, for a person to look at.
TEST_F(FrmDanoTest, DISABLED_Capturas)
{
    const QString pasta = qEnvironmentVariable("TAVRO_CAPTURAS");
    if (pasta.isEmpty())
        GTEST_SKIP() << "TAVRO_CAPTURAS not set";
    Campanha().vItensQuebram = true;
    Campanha().vDefTer = true;
    alvo.caTexto = S("17 T:12 S:14");
    alvo.armadura = 5;
    fontes.jogador = true;
    fontes.rd = S("5/mágica e 10/frio");
    fontes.rm = 18;
    fontes.talentos = {S("1187")};
    fontes.qualidades = {{S("Resistência a fogo"), S("10")}};
    for (int tema : {Temas::Medieval, Temas::Outline}) {
        Sessao().vTema = tema;
        form->hide();  // shown again, the form takes the theme
        Abre(S("|MST|ATQ|<ALV>Orc Chefe</ALV><ATC>Aria</ATC><RET>MST</RET><AC>21</AC><CR>19</CR><DN>12</DN><DC>24</DC>"
               "<NM>Espada Longa</NM><TP>C</TP><DDN>1d8+4(5)1d6(3)</DDN><DDC>2d8+8(5,5)1d6(3)</DDC>"
               "<DELE>1d6(Fogo)</DELE><REF>14</REF><EFT>Reduz</EFT>"));
        // The save came back and the countdown runs: its caption shows the seconds left.
        form->RetornoTeste(true, 0);
        // The running timer is replaced by a single tick, so the seconds in the picture are the
        // same on each run.
        form->TConfirma->stop();
        form->TConfirmaTimer();
        // Runs the event loop briefly, so layout and painting are done before the grab.
        QTest::qWait(50);
        EXPECT_TRUE(form->grab().save(pasta + QStringLiteral("/dano-acerto-tema%1.png").arg(tema)));
        Abre(S("|MST|ATQ|<ALV>Orc Chefe</ALV><ATC>Aria</ATC><RET>MST</RET><AC>13</AC><DN>7</DN><NM>Maça</NM>"
               "<TP>P</TP><DDN>1d8(7)</DDN>"));
        QTest::qWait(50);
        EXPECT_TRUE(form->grab().save(pasta + QStringLiteral("/dano-falha-tema%1.png").arg(tema)));
    }
}

// The save's answer is turned into a reduction or a negation depending on the record's <EFT>, the
// result and the character's talents. Success on "Reduz" halves, or negates with talent 72;
// "Parcial" with 1187 halves even on a failure; "Anula" negates on success and does nothing on a
// failure.
TEST_F(FrmDanoTest, TheSaveItAskedNegatesOrHalvesOnceAsTheTestFormCloses)
{
    struct Caso {
        const char *eft;
        const char *talentos;
        bool sucesso;
        // The expected text of the reduction field: "3" is half of 7 cut down, and empty means
        // nothing was filled in.
        const char *reducao;
        bool nega;
    } casos[] = {
        {"Reduz", "", true, "3", false},  // a normal total of 7 halves to 3
        {"Reduz", "72", true, "", true},
        {"Parcial", "1187", false, "3", false},
        {"Anula", "", true, "", true},
        {"Anula", "", false, "", false},
    };
    alvo.caTexto = S("12 T:10 S:11");
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.eft) + " " + c.talentos);
        // Cleared for each case, so the later count of one proves that this form asked just once.
        testes.clear();
        Abre(S("|MST|ATQ|<ALV>Tarik</ALV><ATC>Orc</ATC><RET>MST</RET><AC>20</AC><DN>7</DN><NM>Chamas</NM><TP>F</TP>"
               "<DDN>2d6(3,4)</DDN><REF>14</REF><EFT>") +
             S(c.eft) + S("</EFT>"));
        ASSERT_EQ(testes, QStringList{S("Teste de Reflexos 0")});
        EstadoRolagem().OrgRET = S("Ficha");
        // Set after the form was built, so the talents that count are those read when the save
        // comes back.
        EstadoPersonagem().PerAllTal = S(c.talentos);
        EstadoRolagem().vTestar = false;  // the test form has rolled
        form->RetornoTeste(c.sucesso, 15);
        EXPECT_EQ(form->EdtRed->text(), S(c.reducao));
        EXPECT_EQ(form->nega, c.nega);
        EXPECT_EQ(EstadoRolagem().vNega, c.nega);
        // Once the save has come back, the countdown is down to 10.
        EXPECT_EQ(form->contagem(), 10);
        EXPECT_TRUE(form->LbTotal->text().contains(c.sucesso ? S("Sucesso no Teste") : S("Fracasso no Teste")));
        EXPECT_EQ(testes.size(), 1);  // asked once
        delete form;
        // The negation and the reduction field belong to the form, so the next case needs a new
        // one. The mostrar callback picks up the new pointer by itself.
        form = new TFrmDano;
        Sessao().vCallDano.clear();
    }
    // This fixture doesn't reset the character's state, so the talents would otherwise stay for
    // the tests that follow.
    EstadoPersonagem().PerAllTal.clear();
}
