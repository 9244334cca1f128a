// The game commands on the master's combatants, with the dice, test and damage forms and
// the effects service faked: who may send them, manoeuvres, attacks on objects, spells,
// actions and cures healed into the grid. The last tests run them from the channel.
#include "JogoMestre.h"

#include "Campanha.h"
#include "CanalMestre.h"
#include "CombatenteAtual.h"
#include "Sessao.h"
#include "Trace.h"

#include "PrintQt.h"

#include <gtest/gtest.h>

namespace {

namespace C = ColunaGrade;
using Canal::TComando;

QString U(const char *t) { return QString::fromUtf8(t); }

TRemetente MestreJogo() { return {QStringLiteral("1"), true, true}; }
TRemetente JogadorJogo(const QString &id) { return {id, false, true}; }

class JogoMestreTest : public ::testing::Test {
protected:
    TGradeIniciativa grade;
    TPVCombatente pv{grade};
    TJogoMestre jogo{grade, pv};
    QStringList ok, alertas, rolagens, testes, danos, efeitos, sinais, enviados, gravados;

    void SetUp() override
    {
        Sessao() = TSessao{};
        Campanha() = TCampanha{};
        CombatenteAtual() = TCombatenteAtual{};
        Sessao().vRemetente = MestreJogo();
        grade.Limpa();
        pv.vizinhos.SetaAcao = [this](const QString &ad, int id, const QString &) { sinais << ad + QString::number(id); };
        pv.vizinhos.EnviaPDJ = [this](const QString &id, const QString &t) { enviados << id + " " + t; };
        pv.vizinhos.GravaPV = [this](qint64 id, int h) {
            gravados << QString::number(id) + "=" + QString::number(h);
            return true;
        };
        TVizinhosJogo &v = jogo.vizinhos;
        v.Possui = [](const TRemetente &r, qint64 id) { return r.idUsuario == "20" && id == 7; };
        v.OK = [this](const QString &t) { ok << t; };
        v.Alerta = [this](const QString &t) { alertas << t; };
        v.Rolagens = [this](const QString &modo, const QString &tipo, bool b) {
            rolagens << modo + "/" + tipo + (b ? "/modal" : "");
        };
        v.Teste = [this](const TTesteJogo &t, const TEfeitoPendente *e, bool) {
            testes << t.nome + "=" + QString::number(t.valor) + (e ? " " + e->beneficio + " | " + e->fracasso : "");
        };
        v.Dano = [this](bool arma) { danos << (arma ? "arma " : "toque ") + Sessao().vCallDano; };
        v.SeparaEnvia = [this](const TEfeitoPendente &e) {
            efeitos << e.idAcao + ":" + e.beneficio + (e.salvo ? " salvo" : "") + " #" + QString::number(e.combatente);
        };
        v.NomePericia = [](int id) { return id == 45 ? U("Concentração") : id == 12 ? QString("Escalar") : QString(); };
        v.ValorVariavel = [](const QString &f, int) { return f == "10+2" ? QStringLiteral("12") : f; };
        v.Seleciona = [this](int l) {
            TCombatenteAtual &a = CombatenteAtual();
            a.nome = grade.Cell(C::Nome, l);
            a.rm = grade.Cell(C::RM, l).toInt();
            a.registroMonstro = grade.Cell(C::QrMonstro, l);
        };
    }

    int add(const QString &nome, const QString &pvTxt = "5/20", const QString &tp = "CRI",
            const QString &chave = {}, const QString &extra = {})
    {
        QStringList c(C::Total);
        c[C::Nome] = nome;
        c[C::PV] = pvTxt;
        c[C::PVO] = pvTxt.section('/', 1);
        c[C::TP] = tp;
        c[C::ID] = tp == "PDM" ? "15" : "9";
        c[C::IniRow] = chave.isEmpty() ? QString::number(grade.RowCount()) : chave;
        c[C::CA] = "17 T:12 S:14";
        c[C::QrMonstro] = extra;
        return grade.Acrescenta(c);
    }
    // The dispatcher's choice: the row selected and made current.
    void alvo(int l)
    {
        grade.SetSelecionada(l);
        jogo.vizinhos.Seleciona(l);
    }
};

TEST_F(JogoMestreTest, ReturnAddressMustBeTheSenders)
{
    struct Caso {
        TRemetente r;
        QString ret;
        bool age;
    } casos[] = {
        {MestreJogo(), "", true},        {MestreJogo(), "MST", true},        {JogadorJogo("20"), "7", true},
        {JogadorJogo("20"), "8", false}, {JogadorJogo("20"), "MST", false}, {JogadorJogo("20"), "", false},
        {TRemetente{}, "7", false},
    };
    const int l = add("Orc");
    for (const Caso &c : casos) {
        ok.clear();
        alvo(l);
        Sessao().vRemetente = c.r;
        TComando cmd({"7", "ATQ"});
        cmd.AddTag("ALV", "Outros/Objetos").AddTag("ATC", "Aria");
        if (!c.ret.isEmpty())
            cmd.AddTag("RET", c.ret);
        jogo.Executa(TComando::Ler(cmd.Texto()));
        EXPECT_EQ(ok.size(), c.age ? 1 : 0) << c.r.idUsuario.toStdString() << " " << c.ret.toStdString();
    }
}

// Grab against "17 T:12 S:14": an equal touch roll hits.
TEST_F(JogoMestreTest, GrabTouchAttackTable)
{
    struct Caso {
        int ac;
        bool ap, acerta;
    } casos[] = {{15, false, true}, {12, false, true}, {11, false, false}, {15, true, true}, {11, true, false}};
    const int l = add("Orc");
    for (const Caso &c : casos) {
        ok.clear();
        rolagens.clear();
        testes.clear();
        alvo(l);
        TComando cmd({"MST", "ATQ"});
        cmd.AddTag("ALV", "Orc").AddTag("ATC", "Aria").AddTag("AC", QString::number(c.ac)).AddTag("AGA", "18");
        if (c.ap)
            cmd.AddTag("AP", "");
        jogo.Executa(TComando::Ler(cmd.Texto()));
        ASSERT_EQ(ok.size(), 1);
        EXPECT_EQ(ok[0].contains(U("Mas o ataque de toque falhou!")), !c.acerta) << c.ac;
        if (c.ap && c.acerta) {
            EXPECT_EQ(testes, QStringList{"Ataque Resistido de Agarrar=18"});
            EXPECT_TRUE(rolagens.isEmpty());
        } else {
            EXPECT_EQ(rolagens, QStringList{"AtaqueOP/Agarrar/modal"});
            EXPECT_TRUE(testes.isEmpty());
        }
        EXPECT_TRUE(danos.isEmpty());  // the chain stops at the manoeuvre
    }
    EXPECT_EQ(ok[0], U("Orc foi alvo de um Ataque de Agarrar de Aria\rMas o ataque de toque falhou!\rPor possuir o talento "
                       "Agarrar Aprimorado ele NÂO provocou um ataque de Oportunidade"));
}

TEST_F(JogoMestreTest, BullRushDisarmAndSunder)
{
    const int l = add("Orc");
    alvo(l);
    jogo.Executa(TComando::Ler(U("|MST|ATQ|<ALV>Orc</ALV><ATC>Aria</ATC><ENC>16</ENC><AP></AP>")));
    EXPECT_EQ(testes, QStringList{U("Ataque Resistido de Encontrão=16")});
    EXPECT_TRUE(ok.last().contains(U("Ataque de Encontrão de Aria")));

    jogo.Executa(TComando::Ler(U("|MST|ATQ|<ALV>Orc</ALV><ATC>Aria</ATC><DSA></DSA><SEP></SEP>")));
    EXPECT_EQ(rolagens, QStringList{"AtaqueOP/Separar"});
    EXPECT_EQ(ok.last(), U("Orc foi alvo de um Ataque de Separar e tem direito a um Ataque de Oportunidade!"));
    EXPECT_TRUE(danos.isEmpty());
}

TEST_F(JogoMestreTest, WeaponAttackAndObjectsReport)
{
    const int l = add("Orc");
    alvo(l);
    jogo.Executa(TComando::Ler(U("|MST|ATQ|<ALV>Orc</ALV><AC>18</AC><DN>7</DN>")));
    ASSERT_EQ(danos.size(), 1);
    EXPECT_TRUE(danos[0].startsWith("arma |MST|ATQ|"));

    const QString base = U("|MST|ATQ|<ALV>Outros/Objetos</ALV><ATC>Aria</ATC><AC>18</AC><DN>7</DN><NM>Espada</NM>"
                           "<TP>Corte</TP>");
    jogo.Executa(TComando::Ler(base));
    jogo.Executa(TComando::Ler(base + U("<DC>14</DC><CR>19</CR>")));
    ASSERT_EQ(ok.size(), 2);
    EXPECT_EQ(ok[0], U("Aria fez um ataque contra Outros/Objetos.\rAcerto: 18\rDano: 7\rArma: Espada (Corte)"));
    EXPECT_EQ(ok[1], U("Aria fez um ataque contra Outros/Objetos.\rAcerto: 18\rDano: 7\rConfirmação do Cítico: 19\r"
                       "Dano Crítico: 14\rArma: Espada (Corte)"));
    EXPECT_EQ(danos.size(), 1);
}

TEST_F(JogoMestreTest, SpellsAppliedAtOnceOrSaved)
{
    const int l = add("Orc");
    alvo(l);
    CombatenteAtual().rm = 20;
    // No save: at once, with the success mark.
    jogo.Executa(TComando::Ler(U("|MST|MAG|<ALV>Orc</ALV><ID>12</ID><NM>Lentidão</NM><BEN><ALV>1<F>A#x</BEN>")));
    EXPECT_EQ(efeitos, QStringList{U("5012:<ALV>0<S>x salvo #1")});
    // RM 18 against 20: refused; 20 goes on.
    jogo.Executa(TComando::Ler(U("|MST|MAG|<ALV>Orc</ALV><ATC>Aria</ATC><ID>12</ID><RM>18</RM><BEN>x</BEN>")));
    EXPECT_EQ(alertas, QStringList{U("Aria, Não superou tua RM, perdendo sua Magia")});
    jogo.Executa(TComando::Ler(U("|MST|MAG|<ALV>Orc</ALV><ID>12</ID><RM>20</RM><BEN>x</BEN>")));
    EXPECT_EQ(efeitos.size(), 2);
    EXPECT_TRUE(efeitos[1].endsWith("x<S>| salvo #1"));
    // A Will save of 15: the test form with the failure marks.
    jogo.Executa(TComando::Ler(U("|MST|MAG|<ALV>Orc</ALV><ID>12</ID><VON>15</VON><BEN>.</BEN><FRC><S>lento</FRC>")));
    EXPECT_EQ(testes, QStringList{"Teste de Vontade=15  | <F>lento"});
    EXPECT_EQ(Sessao().CallingFormName, "FrmAcoes");
}

TEST_F(JogoMestreTest, ActionsReachWholeNamesOnly)
{
    add("Orc");
    add("Orc Chefe");
    add("Goblin", "5/5", "CRI", {}, {});
    add("Aria", "5/5", "PDJ");
    jogo.Executa(TComando::Ler(U("|AÇA|<ID>70</ID><NM>Medo</NM><ALV>Orc, Aria, Morrendo - Goblin</ALV><ATC>Kai</ATC>"
                                 "<BEN><ROD>3|</BEN>")));
    EXPECT_EQ(efeitos, (QStringList{"70:<ROD>3| salvo #1", "70:<ROD>3| salvo #3"}));
    EXPECT_EQ(alertas, QStringList{U("Orc, Goblin foram alvos de Kai usando Medo!")});
}

TEST_F(JogoMestreTest, ActionSaveNamesItsTestAndValue)
{
    alvo(add("Orc"));
    struct Caso {
        QString ben, teste;
    } casos[] = {
        {"<CDA>10+2|<FORT>A#", "Teste de Fortitude=12"},
        {"<CDA>10+2|<VON>A#", "Teste de Vontade=12"},
        {"<CDA>10+2|<PRC>A#45>[A#x|", U("Teste de Concentração=12")},
        // The reference right after the skill id, at the start of the value.
        {"<CDA>10+2|<PRC>12[A#2]|", "Teste de Escalar=12"},
    };
    for (const Caso &c : casos) {
        testes.clear();
        jogo.Executa(TComando({U("AÇA")}).AddTag("ID", "70").AddTag("ALV", "Orc").AddTag("BEN", c.ben));
        ASSERT_EQ(testes.size(), 1);
        EXPECT_TRUE(testes[0].startsWith(c.teste)) << testes[0].toStdString();
        EXPECT_FALSE(testes[0].contains("A#"));
    }
    EXPECT_TRUE(efeitos.isEmpty());
}

TEST_F(JogoMestreTest, CuresHealStatesAndSummary)
{
    struct Caso {
        QString nome, pv, novoPV, novoNome;
        QStringList ligados;
    } casos[] = {
        {"Morrendo - Orc", "-3/20", "5/20", "Orc", {}},
        {"Morrendo - Orc", "-12/20", "-4/20", U("Estável - Orc"), {"A175", "A181"}},
    };
    for (const Caso &c : casos) {
        grade.Limpa();
        sinais.clear();
        ok.clear();
        const int l = add(c.nome, c.pv);
        jogo.Executa(TComando::Ler(U("|0|CUR|<ALV>Orc</ALV><ATC>Kai</ATC><CUR>8</CUR>")));
        EXPECT_EQ(grade.Cell(C::PV, l), c.novoPV);
        EXPECT_EQ(grade.Cell(C::Nome, l), c.novoNome);
        QStringList ligados;
        for (const QString &s : sinais)
            if (s.startsWith('A'))
                ligados << s;
        EXPECT_EQ(ligados, c.ligados);
        EXPECT_EQ(ok, QStringList{c.nome + " recebeu uma cura de 8 PV"});
    }
}

TEST_F(JogoMestreTest, CureOfTwoNamesNeverReachesALongerName)
{
    add("Orc", "2/20");
    add("Orc Chefe", "2/20");
    add("Goblin", "1/5");
    jogo.Executa(TComando::Ler(U("|0|CUR|<ALV>Orc, Goblin</ALV><CUR>3</CUR>")));
    EXPECT_EQ(grade.Cell(C::PV, 1), "5/20");
    EXPECT_EQ(grade.Cell(C::PV, 2), "2/20");
    EXPECT_EQ(grade.Cell(C::PV, 3), "4/5");
    EXPECT_EQ(ok, QStringList{"Orc, Goblin receberam uma cura de 3 PV"});
}

TEST_F(JogoMestreTest, UndeadFirstTargetStopsTheRun)
{
    add("Zumbi", "5/20", "CRI", {}, U("<TIPO>Morto-Vivo</TIPO>"));
    add("Orc", "2/20");
    jogo.Executa(TComando::Ler(U("|0|CUR|<ALV>Zumbi, Orc</ALV><ATC>Kai</ATC><CUR>8</CUR><TQ></TQ>")));
    ASSERT_EQ(danos.size(), 1);
    const TComando d = TComando::Ler(danos[0].mid(6));
    EXPECT_TRUE(danos[0].startsWith("toque |MST|ATQ|"));
    EXPECT_EQ(d.Tag("DN"), "8");
    EXPECT_EQ(d.Tag("NM"), "Ataque de Toque Cura");
    EXPECT_EQ(d.Tag("TP"), "Energia Positiva");
    EXPECT_EQ(grade.Cell(C::PV, 1), "5/20");
    EXPECT_EQ(grade.Cell(C::PV, 2), "2/20");
    EXPECT_TRUE(ok.isEmpty());
}

TEST_F(JogoMestreTest, CureResistanceAndTheDead)
{
    const int orc = add("Orc", "2/20");
    grade.SetCell(C::RM, orc, "20");
    add("Goblin", "1/5");
    jogo.Executa(TComando::Ler(U("|0|CUR|<ALV>Orc, Goblin</ALV><ATC>Kai</ATC><CUR>3</CUR><RM>15</RM>")));
    EXPECT_EQ(alertas, QStringList{U("A Cura de Kai, Não superou a RM de Orc")});
    EXPECT_EQ(grade.Cell(C::PV, 2), "4/5");
    // Without RM the resistance is not asked.
    jogo.Executa(TComando::Ler(U("|0|CUR|<ALV>Orc</ALV><CUR>3</CUR>")));
    EXPECT_EQ(grade.Cell(C::PV, orc), "5/20");
    // A dead target ends the run: nobody after it heals and nothing is said.
    grade.SetCell(C::Nome, orc, "Morto - Orc");
    ok.clear();
    jogo.Executa(TComando::Ler(U("|0|CUR|<ALV>Orc, Goblin</ALV><CUR>1</CUR>")));
    EXPECT_EQ(grade.Cell(C::PV, 2), "4/5");
    EXPECT_TRUE(ok.isEmpty());
}

TEST_F(JogoMestreTest, CureOnANonPlayerCharacterIsStoredAndSent)
{
    add("Gorim", "-3/20", "PDM");
    jogo.Executa(TComando::Ler(U("|0|CUR|<ALV>Gorim</ALV><CUR>8</CUR>")));
    EXPECT_EQ(gravados, QStringList{"15=5"});
    EXPECT_EQ(enviados, QStringList{"15 |PV|5/20|"});
}

// A warband's attack count past the bound is cut to it and logged, never allocated whole.
TEST_F(JogoMestreTest, AWarbandsAttackCountIsBounded)
{
    const int l = add("Orc");
    grade.SetCell(C::Bando, l, "Bando");
    alvo(l);
    jogo.vizinhos.BandoAlvos = [] { return true; };
    Uteis::ErrorBuffer().clear();
    jogo.Executa(TComando::Ler(U("|0|ATQ|<ALV>Orc</ALV><BAN>2000000000</BAN>")));
    EXPECT_EQ(BandoAtaque().ataques, JogoMestre::MaxAtaquesBando);
    EXPECT_EQ(BandoAtaque().resultados.size(), JogoMestre::MaxAtaquesBando + 1);
    EXPECT_TRUE(Uteis::ErrorBuffer().contains(U("fora dos limites"))) << Uteis::ErrorBuffer().toStdString();
    jogo.Executa(TComando::Ler(U("|0|ATQ|<ALV>Orc</ALV><BAN>3</BAN>")));
    EXPECT_EQ(BandoAtaque().ataques, 3);
}

// From the channel: a mark inside a message's text heals nobody; the cure does.
TEST_F(JogoMestreTest, FromTheChannel)
{
    add("Orc", "2/20");
    TVizinhosCanalMestre v;
    v.Seleciona = jogo.vizinhos.Seleciona;
    v.Mensagem = [this](const QString &t) { ok << t; };
    v.Jogo = [this](const QStringList &, const TComando &c) { jogo.Executa(c); };
    TCanalMestre canal(grade, v);
    canal.Despachar({U("|MSG|cura <CUR>5</CUR>|"), JogadorJogo("20")});
    EXPECT_EQ(grade.Cell(C::PV, 1), "2/20");
    // A cure past a million hit points is refused and logged.
    Uteis::ErrorBuffer().clear();
    canal.Despachar({U("|7|CUR|<ALV>Orc</ALV><CUR>2147483647</CUR><RET>7</RET>"), JogadorJogo("20")});
    EXPECT_EQ(grade.Cell(C::PV, 1), "2/20");
    EXPECT_TRUE(Uteis::ErrorBuffer().contains(U("fora dos limites"))) << Uteis::ErrorBuffer().toStdString();
    canal.Despachar({U("|7|CUR|<ALV>Orc</ALV><CUR>5</CUR>"), JogadorJogo("20")});  // no <RET>: not from a player
    EXPECT_EQ(grade.Cell(C::PV, 1), "2/20");
    canal.Despachar({U("|7|CUR|<ALV>Orc</ALV><CUR>5</CUR><RET>7</RET>"), JogadorJogo("20")});
    EXPECT_EQ(grade.Cell(C::PV, 1), "7/20");
    canal.Despachar({U("|7|ATQ|<ALV>Outros/Objetos</ALV><ATC>Aria</ATC><RET>7</RET>"), JogadorJogo("20")});
    EXPECT_TRUE(ok.last().startsWith("Aria fez um ataque contra Outros/Objetos."));
}

}
