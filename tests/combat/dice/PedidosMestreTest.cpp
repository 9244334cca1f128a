// The master's initiative and test rolls over a tracker grid: who is rolled here, who is
// asked, what each row gets and what goes on the channel, with scripted dice.
#include "Alvos.h"
#include "Dice.h"
#include "PedidoTeste.h"
#include "PedidosMestre.h"
#include "TextoUtf8.h"

#include "PrintQt.h"

#include <gtest/gtest.h>

#include <deque>

namespace C = ColunaGrade;

namespace {

// Scripted dice. The constructor installs a closure in Uteis that holds this object's address, so
// the object must stay in scope, at the same address, for as long as anything rolls. Braces always
// reach the initializer_list constructor: Dados d{11} scripts one die that falls on 11, and Dados
// d{} scripts none.
class Dados {
public:
    explicit Dados(std::initializer_list<int> v) : m_v(v)
    {
        Uteis::SetDiceSource([this](int faces) {
            faces_.push_back(faces);
            // Once the script is used up each further die falls on 10, so a test with an empty
            // script still has exact totals: a row with "+2" gets 12.
            if (m_v.empty())
                return 10;
            const int d = m_v.front();
            m_v.pop_front();
            return d;
        });
    }
    // Hands over an empty source so that the closure, which points at this object, is not left
    // installed after it is gone.
    ~Dados() { Uteis::SetDiceSource({}); }
    // The number of faces of each die asked for, in order. It shows both which die was thrown and
    // how many, so a test can prove that nobody else was rolled.
    std::vector<int> faces_;

private:
    std::deque<int> m_v;
};

// A tracker grid held in memory. Row 0 is a heading row filled with "cap", so combatants start at
// row 1 and any loop over them has to skip the first row.
class Grade : public IGradeIniciativa {
public:
    Grade() { m_l.append(QStringList(C::Total, QStringLiteral("cap"))); }
    int RowCount() const override { return int(m_l.size()); }
    // A row or column outside the grid reads as an empty string, whereas SetCell indexes directly
    // and needs a row that Linha has already added.
    QString Cell(int c, int l) const override { return m_l.value(l).value(c); }
    void SetCell(int c, int l, const QString &t) override { m_l[l][c] = t; }
    bool ListarPorNomes() const override { return porNomes; }

    // A combatant: name, players' label, kind, initiative modifier.
    int Linha(const char *nome, const char *rotulo, const char *tp, const char *inis = "+0")
    {
        QStringList l(C::Total);
        l[C::Nome] = u8(nome);
        l[C::Desconhecido] = u8(rotulo);
        l[C::TP] = u8(tp);
        l[C::INIs] = u8(inis);
        // INI starts with the same text as the modifier. A row that was not rolled therefore still
        // shows its sign, "+3", while a rolled one shows a plain total such as "13"; the tests
        // tell the two apart by that.
        l[C::INI] = u8(inis);
        m_l.append(l);
        // The index of the row just added: 1 for the first combatant, because the heading holds 0.
        return int(m_l.size()) - 1;
    }
    // Whether the grid is listed by names or by the players' labels. The tests that set it to
    // false show that the asked player is then identified by the label.
    bool porNomes = true;

private:
    QVector<QStringList> m_l;
};

// One entry of the target list, with just the name, kind and character id filled in. The id is
// what a request is finally addressed to.
QStringList Alvo(const char *nome, const char *tp, const char *id)
{
    QStringList l(ColAlvo::Colunas);
    l[ColAlvo::NOME] = u8(nome);
    l[ColAlvo::TIPO] = u8(tp);
    l[ColAlvo::ID_PER] = u8(id);
    return l;
}

// A skill lookup that knows no skill, for tests whose roll does not depend on one.
int semPericia(const QString &) { return 0; }

// Orc (creature), Lia (player 7), Lobo (Lia's ally 9), Goblin (not marked).
struct Mesa {
    Grade g;
    QVector<QStringList> alvos{Alvo("Orc", "CRI", "0"), Alvo("Lia", "PDJ", "7"), Alvo("Lobo", "ALI", "9"),
                               Alvo("Goblin", "PDM", "0")};
    // The order of these calls fixes the row numbers the tests use: Orc 1, Lia 2, Lobo 3, Goblin
    // 4.
    Mesa()
    {
        g.Linha("Orc", "PDM_01", "CRI", "+2");
        g.Linha("Lia", "Lia", "PDJ", "+3");
        g.Linha("Lobo", "Lobo", "ALI", "+1");
        g.Linha("Goblin", "PDM_02", "PDM", "-1");
    }
};

}

// With no scripted dice each roll is 10, so option 0 gives 10+2=12, 10+3=13, 10+1=11 and 10-1=9.
// Under the other options the unmarked Goblin keeps its starting "-1", and players who are asked
// keep "+3" until they answer.
TEST(PedidosMestre, InitiativeByCampaignOption)
{
    struct Caso {
        int opcao;
        QStringList ini;   // column 2 of Orc, Lia, Lobo, Goblin afterwards
        QList<Rolagem::TEnvioMestre> envios;
    };
    const Rolagem::TEnvioMestre lia{u8("PDJ"), u8("7"), Rolagem::PedidoIniciativa(7)};
    const Rolagem::TEnvioMestre lobo{u8("ALI"), u8("9"), Rolagem::PedidoIniciativa(9)};
    const Caso casos[] = {
        // the master rolls every row, marked or not, players included
        {0, {u8("12"), u8("13"), u8("11"), u8("9")}, {}},
        // players asked, allies rolled by the master
        {1, {u8("12"), u8("+3"), u8("11"), u8("-1")}, {lia}},
        // allies act with their players: neither rolled nor asked
        {2, {u8("12"), u8("+3"), u8("+1"), u8("-1")}, {lia}},
        // the player rolls the ally too
        {3, {u8("12"), u8("+3"), u8("+1"), u8("-1")}, {lia, lobo}},
    };
    for (const Caso &k : casos) {
        // A new table for each option, since the rolls are written into the grid and would
        // otherwise be carried into the next case.
        Mesa m;
        Dados d{};
        Rolagem::TPedidoMestre p;
        p.tipo = u8("Iniciativa");
        p.opcoesIniciativa = k.opcao;
        // The Goblin is left out on purpose: only option 0 may roll it.
        p.marcados = {u8("Orc"), u8("Lia"), u8("Lobo")};
        const Rolagem::TResultadoMestre r = Rolagem::RolaPedidoMestre(m.g, p, m.alvos, semPericia);
        QStringList ini;
        for (int l = 1; l <= 4; ++l)
            ini << m.g.Cell(C::INI, l);
        EXPECT_EQ(ini, k.ini) << "opção " << k.opcao;
        EXPECT_EQ(r.envios, k.envios) << "opção " << k.opcao;
        EXPECT_TRUE(r.alerta.isEmpty());
        EXPECT_TRUE(r.resultados.isEmpty());
    }
}

// The modifier is +2 throughout. Normal takes the first die, 4+2=6, and leaves the 17 alone;
// advantage keeps 17 for 19; disadvantage keeps 4 for 6. A typed 15 gives 17 whatever the dice
// show.
TEST(PedidosMestre, InitiativeDiceChoiceAndTypedDie)
{
    const struct {
        Rolagem::Escolha escolha;
        int infAc;
        std::initializer_list<int> dados;
        const char *ini;
    } casos[] = {
        {Rolagem::Escolha::Normal, 0, {4, 17}, "6"},
        {Rolagem::Escolha::Vantagem, 0, {4, 17}, "19"},
        {Rolagem::Escolha::Desvantagem, 0, {4, 17}, "6"},
        // a typed die replaces the kept die; a natural 20 or 1 is just a number here
        {Rolagem::Escolha::Vantagem, 15, {4, 17}, "17"},
        {Rolagem::Escolha::Normal, 0, {20}, "22"},
        {Rolagem::Escolha::Normal, 0, {1}, "3"},
    };
    for (const auto &k : casos) {
        Grade g;
        g.Linha("Orc", "PDM_01", "CRI", "+2");
        Dados d(k.dados);
        Rolagem::TPedidoMestre p;
        p.tipo = u8("Iniciativa");
        // Option 0 does not look at the marks, so the row is rolled although p.marcados is empty.
        p.opcoesIniciativa = 0;
        p.escolha = k.escolha;
        p.infAc = k.infAc;
        // The mode that shifts a natural 20 or 1 in a test is set here to prove that initiative
        // ignores it: 20+2 stays 22 and 1+2 stays 3.
        p.modo = Rolagem::ModoNatural::Soma;
        Rolagem::RolaPedidoMestre(g, p, {}, semPericia);
        EXPECT_EQ(g.Cell(C::INI, 1), u8(k.ini));
    }
}

// A marked creature is rolled on the spot while a marked player only receives a request. Orc's
// total is the die 11, plus 3 from Von, plus 1 for a SAB of 12, which makes 15.
TEST(PedidosMestre, TestWithMarkedPlayerAndCreature)
{
    Mesa m;
    m.g.SetCell(C::Von, 1, u8("3"));
    m.g.SetCell(C::SAB, 1, u8("12"));
    Dados d{11};
    Rolagem::TPedidoMestre p;
    p.tipo = u8("Teste de Vontade");
    p.comCD = true;
    p.cd = u8("15");
    p.secreto = true;
    p.marcados = {u8("Lia"), u8("Orc")};
    const Rolagem::TResultadoMestre r = Rolagem::RolaPedidoMestre(m.g, p, m.alvos, semPericia);
    EXPECT_EQ(m.g.Cell(C::TST, 1), u8("15"));
    // Lia's cell stays empty because her result has to come from her own roll.
    EXPECT_EQ(m.g.Cell(C::TST, 2), QString());
    EXPECT_EQ(r.resultados, u8(" Resultado: 15\r"));
    EXPECT_EQ(r.pedidos, QStringList{u8("Lia")});
    ASSERT_EQ(r.envios.size(), 1);
    EXPECT_EQ(r.envios[0].dest, u8("PDJ"));
    EXPECT_EQ(r.envios[0].idDest, u8("7"));
    EXPECT_EQ(r.envios[0].comando.Texto(), u8("|TST|SEC|<TST>Teste de Vontade</TST><CD>15</CD>"));
    // A single d20 was thrown, for Orc. A second entry here would mean the master had also rolled
    // for the player.
    EXPECT_EQ(d.faces_, std::vector<int>{20});
}

// A marked row with no entry in the target list is reported in semDestino and gets no message,
// while the other requests still go out. Lobo's kind is "ALI", yet the test request is addressed
// to "PDJ" with his id 9.
TEST(PedidosMestre, TestRequestsGoToThePlayersQueueAndNameTheUnreachable)
{
    Mesa m;
    // the ally's test goes to "PDJ" under the ally's id; a stale target list misses Lia
    m.alvos = {Alvo("Orc", "CRI", "0"), Alvo("Lobo", "ALI", "9")};
    Dados d{};
    Rolagem::TPedidoMestre p;
    p.tipo = u8("Teste de Sorte D20");
    p.comCD = true;  // shown, left empty: the pair still goes
    p.marcados = {u8("Lia"), u8("Lobo")};
    const Rolagem::TResultadoMestre r = Rolagem::RolaPedidoMestre(m.g, p, m.alvos, semPericia);
    ASSERT_EQ(r.envios.size(), 1);
    EXPECT_EQ(r.envios[0], (Rolagem::TEnvioMestre{u8("PDJ"), u8("9"), Canal::TComando::Ler(u8(
                                                                   "|TST|<TST>Teste de Sorte D20</TST><CD></CD>"))
                                                                   .ComCabeca(1)}));
    EXPECT_EQ(r.envios[0].comando.Texto(), u8("|TST|<TST>Teste de Sorte D20</TST><CD></CD>"));
    EXPECT_EQ(r.semDestino, QStringList{u8("Lia")});
    EXPECT_TRUE(r.resultados.isEmpty());
}

// The ability modifier is half the score rounded down, minus 5: 13 gives 6-5=1, and with Fort 2
// the total is 3. Rounding down matters below 10, where 9 must give -1 and 7 must give -2;
// dividing the difference from 10 with truncation would give 0 and -1. "Teste de Conjurador" is 10
// plus the level, and a level that is not a whole number, such as "1/2", counts as 0.
TEST(PedidosMestre, ModifierTableWithTheD20AbilityModifier)
{
    struct Caso {
        const char *tipo;
        QList<QPair<int, const char *>> celulas;
        int mod;
    };
    const Caso casos[] = {
        {"Teste de Fortitude", {{C::Fort, "2"}, {C::CON, "13"}}, 3},
        {"Teste de Fortitude", {{C::Fort, "2"}, {C::CON, "15"}}, 4},
        {"Teste de Mácula", {{C::Fort, "2"}, {C::CON, "9"}}, 1},
        // a cell that is not a number adds nothing (not -5)
        {"Teste de Fortitude", {{C::Fort, "2"}, {C::CON, "-"}}, 2},
        {"Teste de Reflexos", {{C::Ref, "x"}, {C::DES, "14"}}, 2},
        {"Teste de Vontade", {{C::Von, "4"}, {C::SAB, "8"}}, 3},
        {"Teste de Força", {{C::FOR, "9"}}, -1},
        {"Teste de Força", {{C::FOR, "7"}}, -2},
        {"Teste de Força", {{C::FOR, "10"}}, 0},
        {"Teste de Força", {{C::FOR, ""}}, 0},
        {"Teste de Destreza", {{C::DES, "18"}}, 4},
        {"Teste de Constituiçao", {{C::CON, "13"}}, 1},
        {"Teste de Inteligência", {{C::INT, "3"}}, -4},
        {"Teste de Sabedoria", {{C::SAB, "0"}}, -5},
        {"Teste de Carisma", {{C::CAR, "25"}}, 7},
        {"Teste de Conjurador", {{C::NV, "5"}}, 15},
        {"Teste de Conjurador", {{C::NV, "1/2"}}, 10},
        {"Teste de Sorte D20", {}, 3},
        {"Teste de Sorte do Grupo D100", {}, -5},
        {"Teste de Sobrevivência", {{C::PRC, "]12:+5]46:-1]"}}, -1},
        {"Teste de Ouvir", {{C::PRC, "]12:+5]46:-1]"}}, 5},
        {"Teste de Acrobacia", {{C::PRC, "]12:+5]46:-1]"}}, 0},  // not listed
        {"Teste de Ouvir", {{C::PRC, "]12:x]"}}, 0},
    };
    // Maps the skill names to the ids used in the PRC cell. In "]12:+5]46:-1]" id 12 carries +5
    // and id 46 carries -1, so Ouvir reads 5 and Sobrevivência -1. Acrobacia has id 2, which the
    // cell does not hold, and gets 0.
    const auto idPericia = [](const QString &n) {
        return n == u8("Sobrevivência") ? 46 : n == u8("Ouvir") ? 12 : n == u8("Acrobacia") ? 2 : 0;
    };
    for (const Caso &k : casos) {
        Grade g;
        const int l = g.Linha("Orc", "PDM_01", "CRI");
        for (const auto &c : k.celulas)
            g.SetCell(c.first, l, u8(c.second));
        // The "3" and "-5" are passed for all the cases, but just the two luck tests take them:
        // the D20 one the first, the D100 one the second.
        EXPECT_EQ(Rolagem::ModificadorTesteMestre(u8(k.tipo), g, l, u8("3"), u8("-5"), idPericia), k.mod) << k.tipo;
    }
}

// Ref 5 and DES 10 make a modifier of 5. Automatico leaves the total alone and appends a mark,
// "25#S" or "6#F". Soma counts a natural 20 as 30 and a natural 1 as -10, giving 35 and -5. The
// rule looks at the die that was kept: from 1 and 20, advantage gives 35 and disadvantage -5.
TEST(PedidosMestre, NaturalRuleOnTheKeptDie)
{
    const struct {
        Rolagem::ModoNatural modo;
        Rolagem::Escolha escolha;
        std::initializer_list<int> dados;
        const char *tst;
    } casos[] = {
        {Rolagem::ModoNatural::Automatico, Rolagem::Escolha::Normal, {20}, "25#S"},
        {Rolagem::ModoNatural::Automatico, Rolagem::Escolha::Normal, {1}, "6#F"},
        {Rolagem::ModoNatural::Automatico, Rolagem::Escolha::Normal, {12}, "17"},
        {Rolagem::ModoNatural::Soma, Rolagem::Escolha::Normal, {20}, "35"},
        {Rolagem::ModoNatural::Soma, Rolagem::Escolha::Normal, {1}, "-5"},
        {Rolagem::ModoNatural::Soma, Rolagem::Escolha::Vantagem, {1, 20}, "35"},
        {Rolagem::ModoNatural::Soma, Rolagem::Escolha::Desvantagem, {1, 20}, "-5"},
        // "Normal": no mark, no change
        {Rolagem::ModoNatural::Nenhum, Rolagem::Escolha::Normal, {20}, "25"},
        {Rolagem::ModoNatural::Nenhum, Rolagem::Escolha::Normal, {1}, "6"},
    };
    for (const auto &k : casos) {
        Grade g;
        g.Linha("Orc", "PDM_01", "CRI");
        g.SetCell(C::Ref, 1, u8("5"));
        g.SetCell(C::DES, 1, u8("10"));
        Dados d(k.dados);
        Rolagem::TPedidoMestre p;
        p.tipo = u8("Teste de Reflexos");
        p.modo = k.modo;
        p.escolha = k.escolha;
        p.marcados = {u8("Orc")};
        const Rolagem::TResultadoMestre r = Rolagem::RolaPedidoMestre(g, p, {}, semPericia);
        EXPECT_EQ(g.Cell(C::TST, 1), u8(k.tst)) << k.tst;
        EXPECT_EQ(r.resultados, u8(" Resultado: ") + u8(k.tst) + u'\r');
    }
}

// Both dice are thrown with 100 faces and disadvantage keeps the lower: 12 plus the form's 5 is
// 17. The percent sign goes into the result text but not into the grid cell.
TEST(PedidosMestre, D100LuckKeepsTheChosenDieWithoutNaturalRule)
{
    Grade g;
    g.Linha("Orc", "PDM_01", "CRI");
    Dados d{64, 12};
    Rolagem::TPedidoMestre p;
    p.tipo = u8("Teste de Sorte D100");
    p.modo = Rolagem::ModoNatural::Automatico;
    p.escolha = Rolagem::Escolha::Desvantagem;
    p.sd100 = u8("5");
    p.marcados = {u8("PDM_01")};  // marked by its players' label
    const Rolagem::TResultadoMestre r = Rolagem::RolaPedidoMestre(g, p, {}, semPericia);
    EXPECT_EQ(d.faces_, (std::vector<int>{100, 100}));
    EXPECT_EQ(g.Cell(C::TST, 1), u8("17"));
    EXPECT_EQ(r.resultados, u8(" Resultado: 17%\r"));
}

// A mark that matches no combatant is rolled with the form's own modifier: 10+3=13. Row 1 has Fort
// 5, so a roll that fell back on the first row would show 15 and be caught.
TEST(PedidosMestre, TheMastersOwnRollIsWrittenOnNoCombatantsRow)
{
    Grade g;
    g.Linha("Grishnak", "PDM_01", "CRI");
    g.Linha("Orc", "PDM_02", "CRI");
    g.SetCell(C::Fort, 1, u8("5"));
    Dados d{10, 10};
    Rolagem::TPedidoMestre p;
    p.tipo = u8("Teste de Fortitude");
    p.sd20 = u8("3");
    p.marcados = {u8("Outros/Objetos")};
    const Rolagem::TResultadoMestre r = Rolagem::RolaPedidoMestre(g, p, {}, semPericia);
    EXPECT_EQ(g.Cell(C::TST, 1), QString()) << "the first row is not the master's";
    EXPECT_EQ(g.Cell(C::TST, 2), QString());
    EXPECT_TRUE(r.rolados.isEmpty());
    EXPECT_EQ(r.resultados, u8(" Resultado: 13\r")) << "the die and the form's modifier";
    EXPECT_TRUE(r.alerta.isEmpty());
}

// Lia's label is empty and the grid is listed by labels, so there is nobody to ask and the alert
// is set. Orc has been rolled by then, and his result stays in the grid: 12 for initiative, 10 for
// the test.
TEST(PedidosMestre, AskedRowsWithoutNameAlertAndKeepWhatWasWritten)
{
    for (const char *tipo : {"Iniciativa", "Teste de Vontade"}) {
        Grade g;
        g.porNomes = false;  // listed by the players' labels: the asked row has none
        g.Linha("Orc", "PDM_01", "CRI", "+2");
        g.Linha("Lia", "", "PDJ", "+3");
        Dados d{10, 10};
        Rolagem::TPedidoMestre p;
        p.tipo = u8(tipo);
        p.opcoesIniciativa = 1;
        p.marcados = {u8("Orc"), u8("Lia")};
        const Rolagem::TResultadoMestre r = Rolagem::RolaPedidoMestre(g, p, {Alvo("Lia", "PDJ", "7")}, semPericia);
        EXPECT_EQ(r.alerta, r.iniciativa ? u8("Não há jogadores no grid de iniciativa!")
                                         : u8("Não há jogadores no grid de iniciativa para enviar os testes!"));
        EXPECT_TRUE(r.envios.isEmpty());
        EXPECT_EQ(r.rolados, QList<int>{1});
        EXPECT_FALSE(g.Cell(r.iniciativa ? C::INI : C::TST, 1).isEmpty()) << tipo;
    }
}

// The tracker shows a player's character with its player ("Ayla (Bruno)") while the stored
// target list names her alone: the request finds her entry by the row's id and kind.
TEST(PedidosMestre, AskedRowsFindTheirEntryByIdWhateverTheNameShows)
{
    for (const char *tipo : {"Iniciativa", "Teste de Reflexos"}) {
        SCOPED_TRACE(tipo);
        Grade g;
        const int ayla = g.Linha("Ayla (Bruno)", "Ayla", "PDJ");
        g.SetCell(C::ID, ayla, u8("5"));
        const int lobo = g.Linha("Lobo (Bruno)", "Lobo", "ALI");
        // An ally's row carries a composite id, "Inv_5_2", and the request must still reach the
        // entry of kind "ALI" with id 5.
        g.SetCell(C::ID, lobo, u8("Inv_5_2"));
        // no entry has Kel's id: the one with his name belongs to another character
        const int kel = g.Linha("Kel (Carla)", "Kel", "PDJ");
        g.SetCell(C::ID, kel, u8("8"));
        Dados d{};
        Rolagem::TPedidoMestre p;
        p.tipo = u8(tipo);
        // Option 3 is the one that asks allies for initiative as well, so both kinds of request
        // have an ally to address.
        p.opcoesIniciativa = 3;
        p.marcados = {u8("Ayla"), u8("Lobo"), u8("Kel")};
        const QVector<QStringList> alvos{Alvo("Ayla", "PDJ", "5"), Alvo("Lobo", "ALI", "5"),
                                         Alvo("Kel (Carla)", "PDJ", "9")};
        const Rolagem::TResultadoMestre r = Rolagem::RolaPedidoMestre(g, p, alvos, semPericia);
        QStringList destinos;
        for (const Rolagem::TEnvioMestre &e : r.envios)
            destinos << e.dest + u' ' + e.idDest;
        // The ally's initiative request goes to "ALI" and the test request to "PDJ", both with id
        // 5. Kel's row has id 8 and the entry with his name has id 9, so he is reported as
        // unreachable instead of being matched by name.
        EXPECT_EQ(destinos, (QStringList{u8("PDJ 5"), r.iniciativa ? u8("ALI 5") : u8("PDJ 5")}));
        EXPECT_EQ(r.semDestino, QStringList{u8("Kel (Carla)")});
        EXPECT_TRUE(r.rolados.isEmpty());
    }
}

// The row has no id, so the entry is found by what the grid lists. That is the label "Lia", which
// equals the entry's name; the row's own name, "Lia de Tal", would match nothing.
TEST(PedidosMestre, ListedByLabelsAsksByLabel)
{
    Grade g;
    g.porNomes = false;
    g.Linha("Lia de Tal", "Lia", "PDJ");
    Dados d{};
    Rolagem::TPedidoMestre p;
    p.tipo = u8("Iniciativa");
    p.opcoesIniciativa = 1;
    p.marcados = {u8("Lia")};
    const Rolagem::TResultadoMestre r = Rolagem::RolaPedidoMestre(g, p, {Alvo("Lia", "PDJ", "7")}, semPericia);
    EXPECT_EQ(r.pedidos, QStringList{u8("Lia")});
    ASSERT_EQ(r.envios.size(), 1);
    EXPECT_EQ(r.envios[0].comando.Texto(), u8("|7|INI|"));
}
