// The d20 rule, the attack roll, critical hits and damage with scripted dice.
#include "Dice.h"
#include "RegraD20.h"
#include "RolaAtaque.h"
#include "TextoUtf8.h"

#include "PrintQt.h"

#include <gtest/gtest.h>

#include <deque>

namespace {

// Answers RollDie from a script and remembers the faces asked for.
class DadosRoteiro {
public:
    // The script is taken by value from the braces, so DadosRoteiro d{} is a script with no values
    // and not a default object: the class has no default constructor, and the initializer list one
    // is chosen.
    explicit DadosRoteiro(std::initializer_list<int> valores) : m_valores(valores)
    {
        // The lambda keeps a pointer to this object, so the script must stay in scope for as long
        // as dice are rolled. A copy would not be what the source reads from.
        Uteis::SetDiceSource([this](int faces) {
            // The faces are stored before the value is picked, so a roll past the end of the
            // script is recorded too. That is why an empty faces_ proves that no die was asked
            // for.
            faces_.push_back(faces);
            // A script that runs out answers 1 and does not fail the test. A code path that rolls
            // more dice than planned shows up just through wrong totals, faces_ or restantes().
            if (m_valores.empty())
                return 1;
            const int v = m_valores.front();
            m_valores.pop_front();
            return v;
        });
    }
    // An empty source replaces the lambda before the members it uses are destroyed. Without this a
    // later roll would go through a dangling pointer.
    ~DadosRoteiro() { Uteis::SetDiceSource({}); }
    std::vector<int> faces_;
    // Zero here means the code used up the whole script; a larger number means it rolled fewer
    // dice than the test laid out.
    size_t restantes() const { return m_valores.size(); }

private:
    std::deque<int> m_valores;
};

TEST(RegraD20, ModeByRuleAndCategory)
{
    // "Misto" is the rule that depends on the category: 0 and 1 give Automatico, 2 and 4 give
    // Soma. The other names are tried with two categories or with one to show the mode they map
    // to.
    const struct { const char *regra; int categoria; Rolagem::ModoNatural modo; } casos[] = {
        {"SomaDiminui", 0, Rolagem::ModoNatural::Soma},       {"SomaDiminui", 3, Rolagem::ModoNatural::Soma},
        {"Automático", 1, Rolagem::ModoNatural::Automatico},   {"Automático", 2, Rolagem::ModoNatural::Automatico},
        {"Misto", 0, Rolagem::ModoNatural::Automatico},        {"Misto", 1, Rolagem::ModoNatural::Automatico},
        {"Misto", 2, Rolagem::ModoNatural::Soma},              {"Misto", 4, Rolagem::ModoNatural::Soma},
        {"Normal", 0, Rolagem::ModoNatural::Nenhum},           {"", 2, Rolagem::ModoNatural::Nenhum},
    };
    for (const auto &c : casos) {
        // The row goes into the failure message, since the expectation inside the loop has the
        // same source line for each of them.
        SCOPED_TRACE(testing::Message() << c.regra << " / " << c.categoria);
        EXPECT_EQ(Rolagem::ModoDaRegra(u8(c.regra), c.categoria), c.modo);
    }
    // Advantage is ignored when the campaign does not allow it.
    EXPECT_EQ(Rolagem::EscolhaD20(false, true, false), Rolagem::Escolha::Normal);
    // The first argument is the campaign's permission, the second advantage and the third
    // disadvantage. With permission but neither of the two, the choice falls back to Normal.
    EXPECT_EQ(Rolagem::EscolhaD20(true, true, false), Rolagem::Escolha::Vantagem);
    EXPECT_EQ(Rolagem::EscolhaD20(true, false, true), Rolagem::Escolha::Desvantagem);
    EXPECT_EQ(Rolagem::EscolhaD20(true, false, false), Rolagem::Escolha::Normal);
}

TEST(RegraD20, ChoiceTypedValueAndTestVariant)
{
    {
        // Two d20 are rolled and advantage keeps the higher: of 7 and 15 the natural is 15.
        DadosRoteiro d{7, 15};
        const Rolagem::TD20 r = Rolagem::RolaD20(Rolagem::Escolha::Vantagem, 0);
        EXPECT_EQ(r.natural, 15);
        // Both dice are asked for up front, so a script must reserve two values for a d20 roll,
        // whatever the choice. The Normal case further down still lists a second die for this
        // reason.
        EXPECT_EQ(d.faces_, (std::vector<int>{20, 20}));
    }
    {
        DadosRoteiro d{18, 4};
        EXPECT_EQ(Rolagem::RolaD20(Rolagem::Escolha::Desvantagem, 0, Rolagem::ModoNatural::Automatico).natural, 4);
    }
    {
        DadosRoteiro d{9, 20};
        // Normal takes d1 even when d2 is higher.
        EXPECT_EQ(Rolagem::RolaD20(Rolagem::Escolha::Normal, 0).natural, 9);
    }
    {
        // The scripted 3 and 5 are decoys. If they were used, advantage would give 5; the typed 12
        // has to fill d1, d2 and natural instead.
        DadosRoteiro d{3, 5};
        const Rolagem::TD20 r = Rolagem::RolaD20(Rolagem::Escolha::Vantagem, 12);
        EXPECT_EQ(r.d1, 12);
        EXPECT_EQ(r.d2, 12);
        EXPECT_EQ(r.natural, 12);
    }
    {
        // Sum mode on a test: 1 counts -10 before disadvantage chooses.
        DadosRoteiro d{1, 20};
        // The conversion comes before the choice: 1 becomes -10 and 20 becomes 30, and
        // disadvantage keeps -10. The natural field still reports the face, 1, and the mark stays
        // empty because it belongs to the automatic mode.
        const Rolagem::TD20 r = Rolagem::RolaD20(Rolagem::Escolha::Desvantagem, 0, Rolagem::ModoNatural::Soma, true);
        EXPECT_EQ(r.valor, -10);
        EXPECT_EQ(r.natural, 1);
        EXPECT_TRUE(r.marca.isEmpty());
    }
    {
        DadosRoteiro d{20, 4};
        // The same conversion at the top end: 20 becomes 30, which beats 4 under advantage.
        const Rolagem::TD20 r = Rolagem::RolaD20(Rolagem::Escolha::Vantagem, 0, Rolagem::ModoNatural::Soma, true);
        EXPECT_EQ(r.valor, 30);
    }
    {
        DadosRoteiro d{20, 4};
        // In automatic mode the value stays at the face and the success is carried by the mark.
        // The mark begins with its own space, so it can be appended straight to a line.
        const Rolagem::TD20 r = Rolagem::RolaD20(Rolagem::Escolha::Normal, 0, Rolagem::ModoNatural::Automatico, true);
        EXPECT_EQ(r.valor, 20);
        EXPECT_EQ(r.marca, QStringLiteral(" #S"));
    }
}

TEST(RegraD20, AttackLinesAndTotals)
{
    // The rows pin both the text and the number. Soma moves the total by 10: 20+10+5 = 35 and
    // 1-10+5 = -4. Automatico moves it by 200: 20+3+200 = 223 and 1+3-200 = -196. A kept 4 out of
    // 20 and 4 is no natural 20, so the last automatic row has neither mark nor shift.
    const struct {
        std::initializer_list<int> dados;
        Rolagem::Escolha escolha;
        Rolagem::ModoNatural modo;
        int m;
        const char *linha;
        int total;
    } casos[] = {
        {{7, 15}, Rolagem::Escolha::Vantagem, Rolagem::ModoNatural::Nenhum, 5, "Acerto: 1d20 (7 e 15 = 15+5) = 20", 20},
        {{1, 9}, Rolagem::Escolha::Normal, Rolagem::ModoNatural::Soma, 5, "Acerto: 1d20 (1-10 +5) = -4", -4},
        {{20, 9}, Rolagem::Escolha::Normal, Rolagem::ModoNatural::Soma, 5, "Acerto: 1d20 (20+10 +5) = 35", 35},
        {{20, 9}, Rolagem::Escolha::Normal, Rolagem::ModoNatural::Automatico, 3, "Acerto: 1d20 (20+3) = 23 #S", 223},
        {{1, 9}, Rolagem::Escolha::Normal, Rolagem::ModoNatural::Automatico, 3, "Acerto: 1d20 (1+3) = 4 #F", -196},
        {{20, 9}, Rolagem::Escolha::Normal, Rolagem::ModoNatural::Nenhum, 3, "Acerto: 1d20 (20+3) = 23", 23},
        {{18, 4}, Rolagem::Escolha::Desvantagem, Rolagem::ModoNatural::Automatico, 1, "Acerto: 1d20 (18 e 4 = 4+1) = 5", 5},
        {{20, 4}, Rolagem::Escolha::Desvantagem, Rolagem::ModoNatural::Automatico, 1, "Acerto: 1d20 (20 e 4 = 4+1) = 5", 5},
        {{11, 4}, Rolagem::Escolha::Normal, Rolagem::ModoNatural::Nenhum, -2, "Acerto: 1d20 (11+-2) = 9", 9},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.linha);
        // The script is built inside the loop so that a row starts with its own two dice and
        // leaves nothing for the next one.
        DadosRoteiro d(c.dados);
        const Rolagem::TD20 r = Rolagem::RolaD20(c.escolha, 0, c.modo);
        const int total = Rolagem::TotalD20(c.modo, c.m, r.natural);
        EXPECT_EQ(total, c.total);
        // The printed sum leaves out the 200 of the automatic mode: the total passed in is 223,
        // yet the line must say 23 and show the success through " #S". A negative modifier keeps
        // the plus sign before it, as in 11+-2.
        EXPECT_EQ(Rolagem::LinhaAtaque(r, c.escolha, c.modo, c.m, total), u8(c.linha));
    }
    // The confirmation adds b except on an automatic natural.
    EXPECT_EQ(Rolagem::TotalD20(Rolagem::ModoNatural::Automatico, 4, 20, 2), 224);
    // Here b is added: 20+10+4+2 = 36 for Soma and 12+4+2 = 18 without a rule. In the automatic
    // case above, 20+4+200 = 224 leaves the 2 out.
    EXPECT_EQ(Rolagem::TotalD20(Rolagem::ModoNatural::Soma, 4, 20, 2), 36);
    EXPECT_EQ(Rolagem::TotalD20(Rolagem::ModoNatural::Nenhum, 4, 12, 2), 18);
}

TEST(EntradaRolagem, AlertsComeInOrder)
{
    Rolagem::TEntradaRolagem e;
    // The three panels are visible, so three things are missing at once. ChecaEntrada reports one
    // alert at a time, and filling a field uncovers the next one.
    e.tipoVisivel = e.baseVisivel = e.alvosVisivel = true;
    e.rotuloTipo = u8("Perícia:");
    Rolagem::TAlertaEntrada a = Rolagem::ChecaEntrada(e);
    // The label ends in a colon on screen; the alert has to drop it and close with its own
    // exclamation mark.
    EXPECT_EQ(a.texto, u8("Selecione uma Perícia!"));
    EXPECT_EQ(a.foco, Rolagem::TAlertaEntrada::Tipo);
    e.temTipo = true;
    a = Rolagem::ChecaEntrada(e);
    EXPECT_EQ(a.texto, u8("Selecione uma Base!"));
    EXPECT_EQ(a.foco, Rolagem::TAlertaEntrada::Base);
    e.temBase = true;
    EXPECT_EQ(Rolagem::ChecaEntrada(e).texto, u8("Defina o(s) alvo(s), clicando no Grid"));
    e.temAlvoMarcado = true;
    EXPECT_TRUE(Rolagem::ChecaEntrada(e).texto.isEmpty());
    // Hidden panels ask nothing.
    EXPECT_TRUE(Rolagem::ChecaEntrada(Rolagem::TEntradaRolagem{}).texto.isEmpty());
}

TEST(EntradaRolagem, TitleKeyRepeatAndBranch)
{
    // The number before the underscore is cut but the underscore stays, except for "000_Nada",
    // which is left whole. "AE_3" loses its code just when a name follows it. A special attack
    // names the weapon for Desarme but not for Agarrar.
    const struct { const char *tipo, *ae, *desc, *titulo; } titulos[] = {
        {"001_Espada Longa", "", "", "_Espada Longa"},
        {"AE_3 Expulsar Mortos-Vivos", "", "", "Expulsar Mortos-Vivos"},
        {"AE_3", "", "", "AE_3"},
        {"Espada", "Desarme", "", "Ataque de Desarme com Espada"},
        {"Espada", "Agarrar", "", "Ataque de Agarrar"},
        {"Outras Rolagens", "", "Queda", "Queda"},
        {"000_Nada", "", "", "000_Nada"},
    };
    for (const auto &t : titulos)
        EXPECT_EQ(Rolagem::TituloRolagem(u8(t.tipo), u8(t.ae), u8(t.desc)), u8(t.titulo)) << t.tipo;

    // The four numbers are packed two decimal digits apart: 1, 02, 03, 04 gives 1020304. The order
    // of the arguments therefore matters, and a later part of 100 or more would spill into the one
    // before it.
    EXPECT_EQ(Rolagem::ChaveRolagem(1, 2, 3, 4), 1020304);
    // This is the one combination of these five that asks: same key twice, no earlier answer, no
    // attacks left and no warband. The lines below change one argument each.
    EXPECT_TRUE(Rolagem::PerguntaRepetir(false, 0, 5, 5, 0));
    EXPECT_FALSE(Rolagem::PerguntaRepetir(false, 2, 5, 5, 0)); // after "Sim"
    EXPECT_FALSE(Rolagem::PerguntaRepetir(false, 0, 5, 6, 0)); // another attack
    EXPECT_FALSE(Rolagem::PerguntaRepetir(false, 0, 5, 5, 1)); // attacks left
    EXPECT_FALSE(Rolagem::PerguntaRepetir(true, 0, 5, 5, 0));  // a warband repeating
    // Only attacks and special attacks ask; initiative (category 5) and tests roll again.
    const int especial = Rolagem::ChaveRolagem(1, 0, 0, 3), iniciativa = Rolagem::ChaveRolagem(5, 0, 0, 3),
              teste = Rolagem::ChaveRolagem(2, 1, 0, 3);
    EXPECT_TRUE(Rolagem::PerguntaRepetir(false, 0, especial, especial, 0));
    EXPECT_FALSE(Rolagem::PerguntaRepetir(false, 0, iniciativa, iniciativa, 0));
    EXPECT_FALSE(Rolagem::PerguntaRepetir(false, 0, teste, teste, 0));

    // A numbered weapon and a spell with a touch attack both take the attack branch, while an
    // ability test does not.
    EXPECT_TRUE(Rolagem::RamoAtaque(QStringLiteral("002_Arco")));
    EXPECT_TRUE(Rolagem::RamoAtaque(QStringLiteral("Magia: Ataque de Toque")));
    EXPECT_FALSE(Rolagem::RamoAtaque(u8("Teste de Força")));

    EXPECT_TRUE(Rolagem::LigaEscudo(QStringLiteral("Broquel"), false, QString(), QString()));
    // For this name the flag decides: true here and false in the next line, where it is not set.
    // Broquel above needs no flag.
    EXPECT_TRUE(Rolagem::LigaEscudo(QStringLiteral("Golpe de Escudo"), true, QString(), QStringLiteral("12,44")));
    EXPECT_FALSE(Rolagem::LigaEscudo(QStringLiteral("Golpe de Escudo"), false, QString(), QString()));
    EXPECT_FALSE(Rolagem::LigaEscudo(QStringLiteral("Broquel"), true, u8("AÇA_208"), QString()));
    // The last argument is a comma-separated list of ids. "3,156" and the lone "150" both switch
    // the shield off, so an id must be recognised inside a list as well as alone.
    EXPECT_FALSE(Rolagem::LigaEscudo(QStringLiteral("Broquel"), true, QString(), QStringLiteral("3,156")));
    EXPECT_FALSE(Rolagem::LigaEscudo(QStringLiteral("Broquel"), true, QString(), QStringLiteral("150")));

    // The last argument is enough by itself: 1 there earns the offer with the fifth at 0 and the
    // feat flag off.
    EXPECT_TRUE(Rolagem::OfertaPontos(0, true, u8("Sim"), true, 0, false, 1));
    // The fifth argument, the faith points, counts together with the feat flag: 1 point is enough
    // here although the last argument is 0.
    EXPECT_TRUE(Rolagem::OfertaPontos(4, true, u8("Sim"), true, 1, true, 0));
    EXPECT_FALSE(Rolagem::OfertaPontos(4, true, u8("Sim"), true, 1, false, 0)); // faith without feat 504
    // Both pools hold 3 and the feat is present, so the refusal comes from the 5 in the first
    // argument. The next line does the same with the "Não" answer.
    EXPECT_FALSE(Rolagem::OfertaPontos(5, true, u8("Sim"), true, 3, true, 3));
    EXPECT_FALSE(Rolagem::OfertaPontos(0, true, u8("Não"), true, 3, true, 3));
}

TEST(EntradaRolagem, MarkedTargetsKeepGridOrder)
{
    QList<Rolagem::TLinhaAlvo> l;
    // The unmarked Elfo sits between two marked rows, so a result that ignores the mark or changes
    // the order is caught.
    l << Rolagem::TLinhaAlvo{Rolagem::Marca, "Orc", "", "", "", "CM"} << Rolagem::TLinhaAlvo{"", "Elfo", "", "", "", "CB"}
      << Rolagem::TLinhaAlvo{Rolagem::Marca, "Anão", "", "", "", "LN"};
    const Rolagem::TAlvosMarcados a = Rolagem::AlvosMarcados(l);
    EXPECT_EQ(a.lista, u8("Orc,Anão"));
    // The alignments are joined without a separator, two letters a target: CM and LN become CMLN.
    // The names, in contrast, are joined by commas.
    EXPECT_EQ(a.tendencias, QStringLiteral("CMLN"));
    // With the flag on, the whole marked list receives the roll; with it off, just the last target
    // does. A last target made of a blank counts as no target.
    EXPECT_EQ(Rolagem::Destinatarios(true, a.lista, QStringLiteral("Orc")), u8("Orc,Anão"));
    EXPECT_EQ(Rolagem::Destinatarios(false, a.lista, QStringLiteral("Orc")), QStringLiteral("Orc"));
    EXPECT_EQ(Rolagem::Destinatarios(false, a.lista, QStringLiteral(" ")), QString());
}

TEST(AtaqueAlvo, ArmourClassAndDamageReduction)
{
    // The text holds three values and the attack type picks one: 0 reads T, 1 reads S and 2 reads
    // the leading number. A missing or unreadable text gives 0 and no error.
    const QString ca = QStringLiteral("15 T:11 S:13");
    EXPECT_EQ(Rolagem::CADoAlvo(ca, 0), 11);
    EXPECT_EQ(Rolagem::CADoAlvo(ca, 1), 13);
    EXPECT_EQ(Rolagem::CADoAlvo(ca, 2), 15);
    EXPECT_EQ(Rolagem::CADoAlvo(QString(), 2), 0);
    EXPECT_EQ(Rolagem::CADoAlvo(QStringLiteral("abc"), 0), 0);
    // The comparison includes the limit: 5 damage is stopped by 5/mágica and 6 gets through. A
    // text without a leading number stops nothing.
    EXPECT_TRUE(Rolagem::RDBarra(u8("5/mágica"), 5));
    EXPECT_FALSE(Rolagem::RDBarra(u8("5/mágica"), 6));
    EXPECT_FALSE(Rolagem::RDBarra(QString(), 1));
    EXPECT_FALSE(Rolagem::RDBarra(QStringLiteral("x/prata"), 1));
    // Blank and unreadable text are kept apart: blank gives nullopt, while "5a" gives 0 and not 5.
    // Callers can thus tell a modifier that was not filled in from a zero.
    EXPECT_EQ(Rolagem::Modificador(QStringLiteral("-2")), std::optional<int>(-2));
    EXPECT_EQ(Rolagem::Modificador(QStringLiteral("+5")), std::optional<int>(5));
    EXPECT_EQ(Rolagem::Modificador(QStringLiteral("5a")), std::optional<int>(0));
    EXPECT_EQ(Rolagem::Modificador(QStringLiteral("  ")), std::nullopt);
}

// Builds the full set of damage rows and overwrites those whose faces match. The order comes from
// LinhasDanoVazias and not from the arguments. A repeated size keeps the last entry, and a size
// without a row is dropped silently.
QList<Rolagem::TLinhaDano> linhasAtaque(std::initializer_list<Rolagem::TLinhaDano> preenchidas)
{
    QList<Rolagem::TLinhaDano> l = Rolagem::LinhasDanoVazias();
    for (const Rolagem::TLinhaDano &p : preenchidas)
        for (Rolagem::TLinhaDano &x : l)
            if (x.faces == p.faces)
                x = p;
    return l;
}

TEST(Dano, NormalDamage)
{
    {
        DadosRoteiro d{4, 2};
        // A row is faces, number of dice and modifier, the last two as typed text. Here 4+2+3 = 9.
        // The description repeats the roll without the space and without the total.
        const Rolagem::TDano r = Rolagem::DanoNormal(linhasAtaque({{6, "2", "3"}}), 0);
        EXPECT_EQ(r.texto, QStringLiteral("2d6 +3(4,2) Total: 9"));
        EXPECT_EQ(r.descricao, QStringLiteral("2d6+3(4,2)"));
        EXPECT_EQ(r.total, 9);
    }
    {
        DadosRoteiro d{1};
        // 1-3 would be -2; rolled damage is lifted to 1, and the text shows the lifted total.
        const Rolagem::TDano r = Rolagem::DanoNormal(linhasAtaque({{4, "1", "-3"}}), 0);
        EXPECT_EQ(r.texto, QStringLiteral("1d4 -3(1) Total: 1"));
        EXPECT_EQ(r.total, 1);
    }
    {
        DadosRoteiro d{};
        // The typed 9 replaces the dice but not the row's modifier: 9+3 = 12.
        const Rolagem::TDano r = Rolagem::DanoNormal(linhasAtaque({{6, "2", "3"}}), 9);
        EXPECT_EQ(r.texto, QStringLiteral("9 Rolado Manualmente Total: 12"));
        EXPECT_EQ(r.total, 12);
        // Needed because an empty script would answer 1 quietly: this is what shows that a typed
        // value rolls no die.
        EXPECT_TRUE(d.faces_.empty());
    }
    {
        // Rows go d12 first, whatever order they were filled in.
        DadosRoteiro d{3, 9};
        const Rolagem::TDano r = Rolagem::DanoNormal(linhasAtaque({{4, "1", ""}, {12, "1", "x"}}), 0);
        // The blank modifier and the unreadable "x" both add nothing and are not printed, so the
        // total is 3+9 = 12.
        EXPECT_EQ(r.texto, QStringLiteral("1d12(3) 1d4(9) Total: 12"));
        EXPECT_EQ(d.faces_, (std::vector<int>{12, 4}));
    }
}

TEST(Dano, CriticalDamage)
{
    // The shared weapon: one d8, a damage bonus of 3 and a multiplier of 2. The cases below copy
    // it before changing a field, so that they stay independent.
    Rolagem::TArmaCritico a;
    a.qtdd = 1;
    a.dano = 3;
    a.decisivo = 2;
    a.dado = QStringLiteral("d8");
    {
        DadosRoteiro d{5, 6};
        // The row's modifier is 4, of which the weapon's own bonus is 3. The critical adds that
        // bonus once more, 4+3 = 7, and does not double the 4. With the dice, 5+6+7 = 18.
        const Rolagem::TDano r = Rolagem::DanoCritico(linhasAtaque({{8, "1", "4"}}), a, 0);
        EXPECT_EQ(r.texto, QStringLiteral("2d8 +7(5,6) Total: 18"));
        EXPECT_EQ(d.faces_, (std::vector<int>{8, 8}));
    }
    // Multipliers add their extra steps instead of multiplying: 3 with 2 gives 3+1 = 4, not 6. A
    // second multiplier of 1 changes nothing.
    EXPECT_EQ(Rolagem::MultiplicadorArma(3, 2), 4);
    EXPECT_EQ(Rolagem::MultiplicadorArma(3, 1), 3);
    {
        // MultiDn 2 with x3: the weapon's two dice become four; the extra d6 row is not multiplied.
        Rolagem::TArmaCritico b = a;
        b.multiDn = 2;
        b.decisivo = 3;
        DadosRoteiro d{1, 1, 1, 1, 2};
        const Rolagem::TDano r = Rolagem::DanoCritico(linhasAtaque({{8, "2", ""}, {6, "1", ""}}), b, 0);
        // The total is the dice alone, 4+2 = 6. The weapon's bonus of 3 is not brought in when the
        // row's own modifier is blank.
        EXPECT_EQ(r.texto, QStringLiteral("4d8(1,1,1,1) 1d6(2) Total: 6"));
    }
    {
        // A negative modifier keeps its sign on the weapon's row.
        DadosRoteiro d{3, 3};
        // The modifier is neither doubled nor raised by the weapon's bonus of 3: 3+3-2 = 4.
        const Rolagem::TDano r = Rolagem::DanoCritico(linhasAtaque({{8, "1", "-2"}}), a, 0);
        EXPECT_EQ(r.texto, QStringLiteral("2d8 -2(3,3) Total: 4"));
    }
    {
        // The critical-only d10 names its element and rolls without a d10 row.
        Rolagem::TArmaCritico b = a;
        b.extraCritico = u8(";1d10 (Ácido)");
        DadosRoteiro d{7, 2, 2};
        // The extra die is rolled before the weapon's, so the 7 belongs to the d10 and the two 2s
        // to the d8. The total is 7+2+2 = 11.
        const Rolagem::TDano r = Rolagem::DanoCritico(linhasAtaque({{8, "1", ""}}), b, 0);
        EXPECT_TRUE(r.texto.startsWith(u8("1d10 Ácido (7) 2d8(2,2)"))) << r.texto.toStdString();
        EXPECT_EQ(r.total, 11);
        b.extraCritico = u8(";1d10 (Eletricidade)");
        // A second script takes over as the dice source while d is still in scope. The values of d
        // were used up by the first call, so the two do not mix.
        DadosRoteiro e{7, 2, 2};
        EXPECT_TRUE(Rolagem::DanoCritico(linhasAtaque({{8, "1", ""}}), b, 0).texto.startsWith(u8("1d10 Eletricidade (7)")));
    }
    {
        // Feat 635 adds d6 dice to the d6 row.
        Rolagem::TArmaCritico b = a;
        b.dados635 = Rolagem::DadosTalento635(3);
        DadosRoteiro d{1, 1, 1, 1, 1};
        // DadosTalento635 gives one less than its argument but not less than 1. For 3 that is 2
        // dice, which join the row's own die for three results, while the label stays 1d6.
        const Rolagem::TDano r = Rolagem::DanoCritico(linhasAtaque({{8, "1", ""}, {6, "1", ""}}), b, 0);
        EXPECT_EQ(r.texto, QStringLiteral("2d8(1,1) 1d6(1,1,1) Total: 5"));
        EXPECT_EQ(Rolagem::DadosTalento635(4), 3);
        EXPECT_EQ(Rolagem::DadosTalento635(1), 1);
    }
    {
        // A typed damage: no dice, no minimum of 1.
        DadosRoteiro d{};
        const Rolagem::TDano r = Rolagem::DanoCritico(linhasAtaque({{8, "1", "-5"}}), a, 2);
        // 2-5 = -3 is kept as it is, whereas DanoNormal lifts a rolled -2 to 1. The weapon's
        // critical bonus is not added to a typed value either.
        EXPECT_EQ(r.texto, QStringLiteral("2 Rolado Manualmente Total: -3"));
        EXPECT_TRUE(d.faces_.empty());
    }
}

// Stands in for the ammunition store. It keeps the last ids and the number of calls, so a test can
// tell a refused spend from a spend that was not tried.
struct MunicaoFalsa : Rolagem::IMunicao {
    int restam = 0;
    int chamadas = 0;
    qint64 per = 0, item = 0;
    int Consumir(qint64 p, qint64 i) override
    {
        // Counted before the stock is checked, so a call that finds nothing left is counted too.
        ++chamadas;
        per = p;
        item = i;
        // -1 means nothing could be spent, and 0 means the last piece was just spent. Callers must
        // keep the two apart: the first stops the attack, the second lets it go on with an alert.
        if (restam < 1)
            return -1;
        return --restam;
    }
    QString NomeMunicao(qint64) override { return QStringLiteral("Flecha"); }
};

// The attack the tests start from: modifier 5, threat from 19, 1d8+3 against one target and no
// ammunition tag. The weapon's multiplier is left at its default, which the critical below shows
// to be two dice. Changing a value here shifts the expected numbers in many tests.
Rolagem::TEntradaAtaque ataqueBase()
{
    Rolagem::TEntradaAtaque e;
    e.tipo = QStringLiteral("001_Espada");
    e.titulo = QStringLiteral("_Espada");
    e.modificador = QStringLiteral("5");
    e.orgPDJ = QStringLiteral("Ficha");
    e.callingFormName = QStringLiteral("FrmFichas");
    e.idPer = QStringLiteral("7");
    e.base = QStringLiteral("Espada Longa");
    e.alvos.lista = QStringLiteral("Orc");
    e.alvos.nomes = QStringList{QStringLiteral("Orc")};
    e.ultimoAlvo = QStringLiteral("Orc");
    e.linhas = linhasAtaque({{8, "1", "3"}});
    e.arma.margem = 19;
    e.arma.qtdd = 1;
    e.arma.dano = 3;
    e.arma.dado = QStringLiteral("d8");
    e.tipoDano = QStringLiteral("Cortante");
    return e;
}

TEST(RolaAtaque, ThreatAt19NoneAt18)
{
    {
        // The order is attack die, second d20, damage die. 18+5 = 23 and 4+3 = 7; the 3 is the
        // second d20, rolled but not used.
        DadosRoteiro d{18, 3, 4};
        const Rolagem::TSaidaAtaque s = Rolagem::RolaAtaque(ataqueBase(), nullptr);
        ASSERT_TRUE(s.enviar);
        EXPECT_FALSE(s.registro.critico);
        EXPECT_EQ(s.registro.ac, 23);
        EXPECT_EQ(s.registro.dn, 7);
        EXPECT_EQ(s.memo, QStringList({QStringLiteral("Ataque Espada Longa em Orc"),
                                       QStringLiteral("Acerto: 1d20 (18+5) = 23"), QStringLiteral("Dano: 1d8 +3(4) Total: 7")}));
        // Confirms that no confirmation or critical dice were rolled and that no scripted value
        // was left over.
        EXPECT_EQ(d.restantes(), 0u);
        EXPECT_EQ(s.ultimos.size(), 1);
        EXPECT_EQ(s.titulo, QStringLiteral("_Espada"));
    }
    {
        // attack 19, d2, confirmation 12, d2, normal 4, critical 5 and 6
        DadosRoteiro d{19, 1, 12, 1, 4, 5, 6};
        const Rolagem::TSaidaAtaque s = Rolagem::RolaAtaque(ataqueBase(), nullptr);
        EXPECT_TRUE(s.registro.critico);
        // 12+5 = 17. The critical damage below is also 17, from 5+6+3+3, so the two equal numbers
        // are a coincidence and come from different rolls.
        EXPECT_EQ(s.registro.cr, 17);
        EXPECT_EQ(s.registro.dn, 7);
        EXPECT_EQ(s.registro.dc, 17);
        EXPECT_EQ(s.registro.ddn, QStringLiteral("1d8+3(4)"));
        EXPECT_EQ(s.registro.ddc, QStringLiteral("2d8+6(5,6)"));
        EXPECT_EQ(s.memo.at(2), u8("Confirmação do Crítico: 1d20 (12+5) = 17"));
        EXPECT_EQ(s.memo.at(3), QStringLiteral("Dano Normal: 1d8 +3(4) Total: 7"));
        EXPECT_EQ(s.memo.at(4), u8("Dano Crítico: 2d8 +6(5,6) Total: 17"));
    }
}

TEST(RolaAtaque, ConfirmationBonusMag12AndInstantDeath)
{
    {
        Rolagem::TEntradaAtaque e = ataqueBase();
        e.bonusConfirmacao = 2;
        DadosRoteiro d{19, 1, 12, 1, 4, 5, 6};
        const Rolagem::TSaidaAtaque s = Rolagem::RolaAtaque(e, nullptr);
        EXPECT_EQ(s.registro.cr, 19);
        // The bonus gets a line of its own at index 2, where the confirmation stands without a
        // bonus. The confirmation itself becomes 12+5+2 = 19.
        EXPECT_EQ(s.memo.at(2), u8("Bônus para confirmar Acertos Críticos (2)"));
    }
    {
        // MAG_12 counts per target: the evil one gets 200 more, the neutral one not.
        Rolagem::TEntradaAtaque e = ataqueBase();
        e.mag12 = true;
        DadosRoteiro d{19, 1, 12, 1, 4, 5, 6};
        const Rolagem::TSaidaAtaque s = Rolagem::RolaAtaque(e, nullptr);
        // One record serves several targets, so the alignment is applied when the value is read
        // for a target: 17+200 = 217 for CM and plain 17 for NN.
        EXPECT_EQ(Rolagem::ConfirmacaoDoAlvo(s.registro, QStringLiteral("CM")), 217);
        EXPECT_EQ(Rolagem::ConfirmacaoDoAlvo(s.registro, QStringLiteral("NN")), 17);
    }
    {
        // Automatic: a confirmation of 20 gives m + 220 and the line ends " #S"; instant death
        // rolls two more dice and tells its die before the bonus.
        Rolagem::TEntradaAtaque e = ataqueBase();
        e.modo = Rolagem::ModoNatural::Automatico;
        e.escolha = Rolagem::Escolha::Vantagem;
        e.morteAutomatica = true;
        e.bonusConfirmacao = 0;
        // Nine values in this order: attack 20 and 3, confirmation 20 and 2, instant death 20 and
        // 6, normal damage 4, critical damage 5 and 6. Leaving out one of the pairs would shift
        // the later rolls.
        DadosRoteiro d{20, 3, 20, 2, 20, 6, 4, 5, 6};
        const Rolagem::TSaidaAtaque s = Rolagem::RolaAtaque(e, nullptr);
        // 20+5+200 = 225 in the record, while the memo shows 25 and the mark.
        EXPECT_EQ(s.registro.ac, 225);
        EXPECT_EQ(s.registro.cr, 225);
        EXPECT_EQ(s.memo.at(2), u8("Acerto: 1d20 (20 e 3 = 20+5) = 25 #S Confirmação do Crítico: 1d20 (20 e 2 = 20+5) = 25 #S"));
        EXPECT_EQ(s.memo.at(3), u8("Confirmação de Acerto para Morte Automática: 1d20 (20 e 6 = 20+5) = 25 #S"));
    }
    {
        Rolagem::TEntradaAtaque e = ataqueBase();
        e.modo = Rolagem::ModoNatural::Soma;
        e.escolha = Rolagem::Escolha::Vantagem;
        e.morteAutomatica = true;
        e.bonusConfirmacao = 2;
        DadosRoteiro d{20, 3, 20, 2, 20, 6, 4, 5, 6};
        const Rolagem::TSaidaAtaque s = Rolagem::RolaAtaque(e, nullptr);
        // The die of 20 counts as a natural 20 though b makes it 22.
        EXPECT_EQ(s.memo.at(3), u8("Confirmação de Acerto para Morte Automática: 1d20 (20 e 6 = 22+ 10 +5) = 37"));
    }
}

TEST(RolaAtaque, ModifierAndAmmunition)
{
    {
        Rolagem::TEntradaAtaque e = ataqueBase();
        // A blank modifier is not taken as 0: the attack ends, asks for the field and puts the
        // focus on it before a die is rolled.
        e.modificador = QString();
        DadosRoteiro d{};
        const Rolagem::TSaidaAtaque s = Rolagem::RolaAtaque(e, nullptr);
        EXPECT_TRUE(s.terminou);
        EXPECT_TRUE(s.focoModificador);
        EXPECT_EQ(s.alertas, QStringList{QStringLiteral("Defina um Modificador para a rolagem")});
        EXPECT_TRUE(d.faces_.empty());
    }
    Rolagem::TEntradaAtaque e = ataqueBase();
    // The tag names the ammunition item. The owner comes from idPer, which is how 7 and 44 reach
    // Consumir below.
    e.qrArma = QStringLiteral("<ID_MUN>44</ID_MUN>");
    {
        MunicaoFalsa m;
        // Spending the last piece returns 0, so the attack is still sent and the alert reports 0
        // left.
        m.restam = 1;
        DadosRoteiro d{10, 1, 4};
        const Rolagem::TSaidaAtaque s = Rolagem::RolaAtaque(e, &m);
        EXPECT_TRUE(s.enviar);
        EXPECT_EQ(m.per, 7);
        EXPECT_EQ(m.item, 44);
        EXPECT_EQ(s.alertas, QStringList{u8("Sua munição (Flechas) esta acabando restam apenas 0!")});
    }
    {
        // The stock stays at its default of 0, so Consumir returns -1. The ammunition is spent
        // before the dice, which is why the attack ends with none rolled.
        MunicaoFalsa m;
        DadosRoteiro d{10, 1, 4};
        const Rolagem::TSaidaAtaque s = Rolagem::RolaAtaque(e, &m);
        EXPECT_TRUE(s.terminou);
        EXPECT_FALSE(s.enviar);
        EXPECT_EQ(s.alertas,
                  QStringList{u8("Sem Flecha(s), adquira mais ou, se possuir, altere a quantidade atual no inventário de itens!")});
        EXPECT_TRUE(d.faces_.empty());
    }
    {
        // Ids that are not whole numbers reach no server call.
        MunicaoFalsa m;
        m.restam = 5;
        Rolagem::TEntradaAtaque x = e;
        x.idPer = QStringLiteral("7 or 1=1");
        DadosRoteiro d{10, 1, 4};
        const Rolagem::TSaidaAtaque s = Rolagem::RolaAtaque(x, &m);
        EXPECT_TRUE(s.terminou);
        EXPECT_EQ(m.chamadas, 0);
        x = e;
        x.qrArma = QStringLiteral("<ID_MUN>4;4</ID_MUN>");
        Rolagem::RolaAtaque(x, &m);
        // The same store serves both calls, so a count of 0 here covers the bad owner id and the
        // bad item id together.
        EXPECT_EQ(m.chamadas, 0);
    }
    {
        // Plenty left: no alert. An ally's weapon spends nothing.
        MunicaoFalsa m;
        m.restam = 20;
        // The script holds two whole attacks, since both calls below draw from it.
        DadosRoteiro d{10, 1, 4, 10, 1, 4};
        EXPECT_TRUE(Rolagem::RolaAtaque(e, &m).alertas.isEmpty());
        Rolagem::TEntradaAtaque x = e;
        x.orgPDJ = QStringLiteral("Aliados");
        Rolagem::RolaAtaque(x, &m);
        // Two attacks but one call: the first spends a piece and the one from "Aliados" does not
        // reach the store.
        EXPECT_EQ(m.chamadas, 1);
    }
}

TEST(RolaAtaque, WarbandArmourClassAndDamageReduction)
{
    Rolagem::TEntradaAtaque e = ataqueBase();
    e.bandoAtuante = true;
    e.unidades = 3;
    e.ataquesRestantes = 4;
    // The attack type is left at its default, which compares with the full 15, as the first case
    // shows.
    e.caAlvo = QStringLiteral("15 T:11 S:13");
    e.rdAlvo = u8("5/mágica");
    {
        // 9 + 5 = 14 misses 15 but the attack still goes on; damage 4 + 3 = 7 beats RD 5.
        DadosRoteiro d{9, 1, 4};
        const Rolagem::TSaidaAtaque s = Rolagem::RolaAtaque(e, nullptr);
        EXPECT_TRUE(s.enviar);
        EXPECT_EQ(s.memo.at(1), u8(" O Ataque não superou a CA do Alvo."));
        EXPECT_EQ(s.notasBando, u8("\rAtaque 3: O Acerto (14) não superou a CA do Alvo (15 T:11 S:13)"));
    }
    {
        // Touch against 11: no miss note.
        Rolagem::TEntradaAtaque x = e;
        // The same dice as before: 14 misses 15 but passes 11, so the change of attack type alone
        // removes the note.
        x.tipoAtaque = 0;
        DadosRoteiro d{9, 1, 4};
        EXPECT_TRUE(Rolagem::RolaAtaque(x, nullptr).notasBando.isEmpty());
    }
    {
        // Damage 1 + 3 = 4 does not beat 5/mágica: no record, a note.
        DadosRoteiro d{15, 1, 1};
        const Rolagem::TSaidaAtaque s = Rolagem::RolaAtaque(e, nullptr);
        EXPECT_FALSE(s.enviar);
        EXPECT_EQ(s.memo.last(), u8("O Dano não supera a RD do Alvo"));
        EXPECT_EQ(s.notasBando, u8("\rAtaque 2 O Dano não supera a RD do Alvo."));
    }
    {
        // The acting row already accounts for damage reduction.
        Rolagem::TEntradaAtaque x = e;
        // The same dice as in the case above, which was not sent; this marker makes RolaAtaque
        // skip the comparison with 5/mágica.
        x.coluna38 = QStringLiteral("RD");
        DadosRoteiro d{15, 1, 1};
        EXPECT_TRUE(Rolagem::RolaAtaque(x, nullptr).enviar);
    }
    {
        // A warband target counts its units in the record.
        Rolagem::TEntradaAtaque x = ataqueBase();
        x.bandoAlvo = true;
        x.unidades = 5;
        DadosRoteiro d{15, 1, 4};
        const Rolagem::TSaidaAtaque s = Rolagem::RolaAtaque(x, nullptr);
        EXPECT_TRUE(s.registro.bando);
        EXPECT_EQ(s.registro.unidades, 5);
    }
}

}

namespace {

TEST(RegistroDoAtaque, CriticalSheetAttackGoldenAndReadBack)
{
    Rolagem::TEntradaAtaque e = ataqueBase();
    // The value contains the bar that separates the words of a command, so it shows whether a
    // field is escaped on writing and restored on reading.
    e.quebra = QStringLiteral("<QB>1|10|5|M|12</QB>");
    e.nid = QStringLiteral("1d6");
    e.mag12 = true;
    DadosRoteiro d{19, 1, 12, 1, 4, 5, 6};
    const Rolagem::TSaidaAtaque s = Rolagem::RolaAtaque(e, nullptr);
    ASSERT_TRUE(s.enviar);
    Registro::TEnvio envio;
    envio.destino = QStringLiteral("0");
    envio.alvo = QStringLiteral("Orc");
    envio.atacante = QStringLiteral("Lia");
    envio.retorno = QStringLiteral("7");
    envio.posicao = QStringLiteral("3");
    const Canal::TComando neutro = Registro::Ataque(envio, Rolagem::ParteDoAlvo(s.registro, QStringLiteral("NN")), {});
    // The whole text is compared, so the order of the fields and their names are fixed here. The
    // bars inside QB must appear as &#124; or they would split the command.
    EXPECT_EQ(neutro.Texto(),
              u8("|MST|ATQ|<ALV>Orc</ALV><ATC>Lia</ATC><RET>7</RET><POS>3</POS><AC>24</AC><CR>17</CR><DN>7</DN>"
                 "<DC>17</DC><NM>_Espada</NM><TP>Cortante</TP><QB>1&#124;10&#124;5&#124;M&#124;12</QB><DDN>1d8+3(4)</DDN>"
                 "<DDC>2d8+6(5,6)</DDC><NID>1d6</NID>"))
        << neutro.Texto().toStdString();
    // The same attack record is now written for an evil target and read back. AC stays 19+5 = 24
    // and CR rises from 17 to 217, so the difference lies in the part made for the target.
    const Registro::TRegistro lido = Registro::Ler(Registro::Ataque(envio, Rolagem::ParteDoAlvo(s.registro, QStringLiteral("CM")), {}));
    EXPECT_EQ(lido.especie, Registro::TEspecie::Ataque);
    EXPECT_EQ(lido.ataque, 24);
    EXPECT_EQ(lido.confirmacao, 217); // evil target under MAG_12
    EXPECT_EQ(lido.danoCritico, std::optional<int>(17));
    EXPECT_EQ(lido.quebra, QStringLiteral("1|10|5|M|12"));
    EXPECT_EQ(lido.posicao, QStringLiteral("3"));
}

TEST(RegistroDoAtaque, DisarmWarbandAndHostileTitle)
{
    Rolagem::TEntradaAtaque e = ataqueBase();
    // A title that closes its own field and opens another. It must come back whole as the name,
    // and the attack must stay 10+5 = 15 and not become 999.
    e.tipo = u8("001_X</NM><AC>999</AC>");
    e.ataqueEspecial = QStringLiteral("Desarme");
    e.bandoAlvo = true;
    e.unidades = 4;
    DadosRoteiro d{10, 1, 4};
    const Rolagem::TSaidaAtaque s = Rolagem::RolaAtaque(e, nullptr);
    ASSERT_TRUE(s.enviar);
    Registro::TEnvio envio;
    envio.destino = QStringLiteral("9");
    envio.alvo = u8("Orc|<&</ALV>");
    envio.retorno = QStringLiteral("MST");
    envio.posicao = QStringLiteral("2");
    const Canal::TComando c = Registro::Ataque(envio, Rolagem::ParteDoAlvo(s.registro, QString()), {});
    EXPECT_TRUE(c.Texto().startsWith(QStringLiteral("|9|ATQ|"))) << c.Texto().toStdString();
    const Registro::TRegistro r = Registro::Ler(c);
    EXPECT_EQ(r.especie, Registro::TEspecie::Desarme);
    // A disarm sends its attack value in a field of its own; the reader finds it there and still
    // returns it as ataque.
    EXPECT_EQ(r.campoAtaque, QStringLiteral("DSA"));
    EXPECT_EQ(r.ataque, 15);
    EXPECT_FALSE(r.acertaSempre);
    // The die of 10 is below the threat margin of 19, so no confirmation is written, and the
    // reader must report it as absent.
    EXPECT_FALSE(r.temConfirmacao);
    EXPECT_EQ(r.bando, 4);
    // The name is taken from tipo with its number cut off, not from titulo, which still holds
    // "_Espada".
    EXPECT_EQ(r.nome, u8("_X</NM><AC>999</AC>"));
    EXPECT_EQ(r.alvo, u8("Orc|<&</ALV>"));
}

}

#include "Comando.h"
#include "PassosRolar.h"

namespace {

TEST(EscudoDuasMaos, ShieldsThatFreeTheHandAndTheMasterWarning)
{
    EXPECT_TRUE(Rolagem::EscudoAtrapalha(QString(), QStringLiteral("12")));
    // The 45 frees the hand whether it stands in a CHAB tag or in the middle of a dashed list. The
    // shield id is the same 12 that gets in the way above.
    EXPECT_FALSE(Rolagem::EscudoAtrapalha(QStringLiteral("<CHAB>45-1</CHAB>"), QStringLiteral("12")));
    EXPECT_FALSE(Rolagem::EscudoAtrapalha(QStringLiteral("3-45-9"), QStringLiteral("12")));
    // These shields do not get in the way even with no ability listed.
    for (const char *id : {"317", "331", "1041"})
        EXPECT_FALSE(Rolagem::EscudoAtrapalha(QString(), QString::fromLatin1(id))) << id;

    // A hostile name stays one word of the message.
    const QString aviso = Rolagem::AvisoEscudoMestre(u8("Lia|MST|<X>"), QStringLiteral("Espada"), QStringLiteral("Escudo Grande"));
    EXPECT_TRUE(aviso.startsWith(u8("|MSG|#Atenção#\r"))) << aviso.toStdString();
    const Canal::TComando lido = Canal::TComando::Ler(aviso);
    // Must stop the test on failure, because the next line reads the second word. The count of 2
    // shows that the bars in the name did not create more words.
    ASSERT_EQ(lido.Palavras().size(), 2);
    EXPECT_EQ(lido.Palavras().at(1), u8("#Atenção#\rLia|MST|<X> atacou com Espada usando Escudo Grande"));

    // A numeric difficulty is added on a second line after \r; one that is not a number leaves the
    // title as it was.
    EXPECT_EQ(Rolagem::TituloPedidoMestre(u8("Teste de Força"), QStringLiteral("15")), u8("Teste de Força\rCD: 15"));
    EXPECT_EQ(Rolagem::TituloPedidoMestre(u8("Teste de Força"), QStringLiteral("x")), u8("Teste de Força"));
}

}
