// Turning undead: the set-up's dice and alert, the check table, the destroyed dice, the
// damage line, the day's limit with its question and warning, and the master's report.
#include "Comando.h"
#include "DadosRoteiro.h"
#include "ExpulsarMortos.h"
#include "TextoUtf8.h"

#include <gtest/gtest.h>

namespace {

// The AE_ number ties the kind to a row of especiais: AE_1 finds the level the helper below puts
// there, while AE_7 in the level test finds none and counts as level zero.
const QString kTipo = QStringLiteral("AE_1 Expulsar ou Fascinar Mortos-Vivos");

// The roll as the set-up leaves it: one d20 with the modifier, two d6 with theirs.
Rolagem::TEntradaExpulsar entradaExpulsar(const QString &modD20, const QString &modD6, const QString &nivel = QStringLiteral("3"))
{
    Rolagem::TEntradaExpulsar e;
    e.tipo = kTipo;
    // The first row is a filler of eleven empty fields, so AE_1 lands on the second one. That row
    // keeps the level as text in its fourth field.
    e.especiais = {QStringList(11), {"9", "A", "Expulsar ou Fascinar Mortos-Vivos", nivel}};
    e.qtdD20 = QStringLiteral("1");
    e.modD20 = modD20;
    // The order fixes the indexes the tests use: linhas[3] is the d6 and linhas[4] the d4. Lines
    // with an empty count roll no dice.
    for (int faces : {12, 10, 8, 6, 4, 3, 2})
        e.linhas << Rolagem::TLinhaExpulsar{faces, faces == 6 ? QStringLiteral("2") : QString(), faces == 6 ? modD6 : QString()};
    e.perNome = QStringLiteral("Aria");
    e.idCmp = QStringLiteral("5");
    return e;
}

// The text of a message command sent to the master.
QString mensagem(const Rolagem::TEnvioCanal &m)
{
    // These are EXPECT and not ASSERT because a fatal assertion cannot sit in a function that
    // returns a value.
    EXPECT_EQ(m.tp, "E");
    EXPECT_EQ(m.dest, "MST");
    EXPECT_EQ(m.idDest, "0");
    // The channel's own reader undoes the escaping, so the text comes out as one word. value()
    // gives an empty string when a word is absent, and the caller's comparison then fails without
    // an index out of range.
    const Canal::TComando c = Canal::TComando::Ler(m.comando);
    EXPECT_EQ(c.Palavras().value(0), "MSG") << m.comando.toStdString();
    return c.Palavras().value(1);
}

TEST(ExpulsarMortos, SetUpFillsTheCheckAndDamageByActiveSpellsAndItems)
{
    // The d20 modifier is the Charisma bonus plus the check bonuses; the d6 modifier also adds the
    // level. In the third row the spell adds 4 to both: -1 + 4 = 3 for the check and 3 - 1 + 4 = 6
    // for the damage.
    struct Caso {
        const char *ativos, *itens;
        int carisma;
        const char *d20, *d6;
    } casos[] = {
        {"", "", 14, "2", "5"},                        // level 3 + Cha 2
        {"AÇA_5,MAG_786", "1100", 14, "6", "12"}, // +4 check, +4+3 damage
        {"MAG_1651", "", 9, "3", "6"},                 // Cha 9 is -1
        {"", "1100,1065", 10, "0", "7"},               // the best item only: +4
        {"", "2771", 10, "0", "5"},
        {"MAG_7860", "11000", 10, "0", "3"},           // whole ids only
    };
    for (const Caso &k : casos) {
        Rolagem::TEntradaMontaExpulsar e;
        e.complemento = QStringLiteral("+3");
        e.carisma = k.carisma;
        e.ativos = QString::fromUtf8(k.ativos);
        e.itens = QString::fromUtf8(k.itens);
        Rolagem::TCamposTipo c;
        Rolagem::MontaExpulsar(e, c);
        SCOPED_TRACE(std::string(k.ativos) + " / " + k.itens);
        EXPECT_EQ(c.qd[Rolagem::Dado::D20], "1");
        EXPECT_EQ(c.sd[Rolagem::Dado::D20], k.d20);
        EXPECT_EQ(c.qd[Rolagem::Dado::D6], "2");
        EXPECT_EQ(c.sd[Rolagem::Dado::D6], k.d6);
        EXPECT_TRUE(c.alvosOcultos);
    }
}

TEST(ExpulsarMortos, TheAlertNamesTheFeatsAndAlwaysTheAreaSpells)
{
    // This reminder ends the alert in the three cases below, and stands alone when no feat
    // applies.
    const QString area = u8("* Caso o Personagem esteja na área afetada pelas magias Consagrar, Conspurcar, Santificar, "
                            "Trenodia Infernal ou outra magia de área adicione o bônus referente ao D20 se aplicável");
    Rolagem::TEntradaMontaExpulsar e;
    e.complemento = QStringLiteral("3");
    e.carisma = 14;
    e.ativos = QStringLiteral("MAG_786");
    e.itens = QStringLiteral("1100");
    Rolagem::TCamposTipo c;
    EXPECT_EQ(Rolagem::MontaExpulsar(e, c), area);

    // Maximized turning: level 3 + Cha 2 + 7 + 12, from the ally's feats as well.
    e.talentosAliado = QStringLiteral("1242");
    // The ally's list is enough to bring the line while e.talentos is still empty. The 12 is two
    // d6 at their highest, so the total is known before the roll.
    EXPECT_EQ(Rolagem::MontaExpulsar(e, c),
              u8("* Caso esteja Usando o Talento Expulsão Maximizada, informe antes ao Mestre o dano será 24\r") + area);

    // The ally's list is emptied first, or the maximized line would come along and the exact
    // comparison would fail.
    e.talentosAliado.clear();
    e.talentos = QStringLiteral("12,167");
    EXPECT_EQ(Rolagem::MontaExpulsar(e, c), u8("* Caso esteja Usando o Talento Elevar Expulsão, Tire manualmente o valor do "
                                      "dano(D6) e adicione ao Teste (D20)\r")
                                       + area);
}

TEST(ExpulsarMortos, CheckTableGivesTheHighestHitDice)
{
    // At level 3 a check of 10 to 12 gives the level itself, and every three points more or less
    // move it by one. The pairs test both ends of these bands. The table stops at level + 4 from
    // 22 up and at level - 4 from 0 down.
    const std::pair<int, int> casos[] = {{30, 7}, {22, 7}, {21, 6}, {19, 6}, {18, 5}, {16, 5}, {15, 4}, {13, 4},
                                         {12, 3}, {10, 3}, {9, 2},  {7, 2},  {6, 1},  {4, 1},  {3, 0},  {1, 0},
                                         {0, -1}, {-4, -1}};
    for (const auto &[acerto, dv] : casos)
        EXPECT_EQ(Rolagem::DVMaximoExpulsar(acerto, 3), dv) << acerto;
}

TEST(ExpulsarMortos, AZeroCheckAtLevelThreeReportsMinusOneSingularDie)
{
    // Two d20 are asked although the count is 1, and the check takes the first: 1 - 1 = 0, with
    // the 9 left out. The damage is 3 + 4 + 7 = 14.
    test::DadosRoteiro d{1, 9, 3, 4};
    const Rolagem::TSaidaExpulsar r = Rolagem::RolaExpulsar(entradaExpulsar("-1", "7"));
    EXPECT_EQ(r.acerto, 0);
    EXPECT_EQ(r.total, 14);
    // The other tests pick these lines by index: 1 is the check, 2 the highest die, 3 the
    // destroyed dice and 5 the damage. The 4 in the destroyed line is 7 / 2 = 3.5 rounded to even.
    const QStringList esperado = {
        "Tentativa de Expulsar ou Fascinar",
        "Jogada: 1D20 + Modificador de Carisma:  0",
        u8("DV máximo afetado: -1 DV"),
        u8("Mortos-Vivos com até 4DV serão Destruídos ou Controlados (no limite do Dano)"),
        u8("* Caso use Expulsão Aprimorada do Domínio do Sol ou similar, Mortos-Vivos de até -1 DV serão destruídos "
           "(no limite do Dano)"),
        "Dano em DVs: 2d6 +7(3,4)  = 14",
        u8("* Distribua o Dano aos Mortos-Vivos de menor DV mais próximos"),
        u8("* Fortalecer Mortos-Vivos e Resistência à Expulsão aumentam o DV efetivo do Mortos-Vivos"),
        u8("* Uma Contra Ação de Fascinar pode anular de forma resistida a Destruir e vice versa"),
    };
    EXPECT_EQ(r.memo, esperado);
    EXPECT_EQ(d.faces, QList<int>({20, 20, 6, 6}));
    // The master hears everything but the fixed lines, and nothing of the day's count.
    ASSERT_EQ(r.envios.size(), 1);
    EXPECT_EQ(mensagem(r.envios[0]), "Aria executou uma " + esperado.mid(0, 6).join('\r') + '\r');
    // contaLimite is left unset here, so the roll gives no new count to store.
    EXPECT_FALSE(r.usosDia);
}

TEST(ExpulsarMortos, DestroyedDiceAreHalfTheD6BonusRoundedToEven)
{
    // Halves go to the even neighbour: 3.5 becomes 4, 2.5 becomes 2 and -1.5 becomes -2. Plain
    // integer division would give 3 and -1 for the first and the last.
    for (const auto &[mod, dv] : {std::pair{"7", "4"}, {"5", "2"}, {"6", "3"}, {"-3", "-2"}}) {
        test::DadosRoteiro d{10, 10, 1, 1};
        const Rolagem::TSaidaExpulsar r = Rolagem::RolaExpulsar(entradaExpulsar("0", mod));
        EXPECT_EQ(r.memo.value(3), u8("Mortos-Vivos com até ") + dv +
                                       u8("DV serão Destruídos ou Controlados (no limite do Dano)"))
            << mod;
    }
}

TEST(ExpulsarMortos, DamageDiceTextTypedDamageAndEmpowering)
{
    {
        // A negative modifier after a blank, the dice of one type in one pair of brackets.
        test::DadosRoteiro d{10, 10, 5, 2, 3};
        // The sum is 5 + 2 + 4 for the d6 and 3 - 1 for the d4, 13 in all. The check of 10 + 2 =
        // 12 gives the level itself, 3.
        Rolagem::TEntradaExpulsar e = entradaExpulsar("2", "4");
        e.linhas[4].qtd = QStringLiteral("1"); // d4
        e.linhas[4].mod = QStringLiteral("-1");
        const Rolagem::TSaidaExpulsar r = Rolagem::RolaExpulsar(e);
        // A blank follows the closing bracket of the last dice too, which is why the damage line
        // shows two blanks before its equals sign.
        EXPECT_EQ(r.dados, "2d6 +4(5,2) 1d4 -1(3) ");
        EXPECT_EQ(r.total, 13);
        EXPECT_EQ(r.acerto, 12);
        EXPECT_EQ(r.memo.value(2), u8("DV máximo afetado: 3 DVs"));
    }
    {
        // A typed damage replaces every die; the modifier still counts.
        test::DadosRoteiro d{10, 10, 6, 6};
        Rolagem::TEntradaExpulsar e = entradaExpulsar("0", "2");
        // The typed 12 plus the modifier 2 makes 14. The scripted sixes would come to 14 too, so
        // the memo line is what proves the typed figure was used.
        e.infDn = 12;
        const Rolagem::TSaidaExpulsar r = Rolagem::RolaExpulsar(e);
        EXPECT_EQ(r.total, 14);
        EXPECT_EQ(r.memo.value(5), "Dano em DVs: 12 Rolado Manualmente = 14");
    }
    // Empowered by the feat, the item or the ally's feat; the fraction is dropped.
    for (const auto &[talentos, itens, aliado] : {std::tuple{"331", "", ""}, {"", "3030", ""}, {"", "", "331"}}) {
        test::DadosRoteiro d{10, 10, 3, 4};
        Rolagem::TEntradaExpulsar e = entradaExpulsar("0", "2");
        e.talentos = talentos;
        e.itens = itens;
        e.talentosAliado = aliado;
        const Rolagem::TSaidaExpulsar r = Rolagem::RolaExpulsar(e);
        // The modifier is multiplied as well: 3 + 4 + 2 = 9 gives 13.5, cut to 13. Raising the
        // dice alone would give 12.
        EXPECT_EQ(r.total, 13) << "9 x 1.5";
        EXPECT_EQ(r.memo.value(5), "Dano em DVs: 2d6 +2(3,4)  = 13");
        // The notice takes index 6, where a plain roll has the first of its fixed lines.
        EXPECT_EQ(r.memo.value(6), "* O dano foi Potencializado, Aumentado em 1.5x");
    }
}

TEST(ExpulsarMortos, AnEmptiedD20CountStillRollsOnePairAndReadsTheCheck)
{
    for (const char *qtd : {"", "0", "x"}) {
        // The first die of the pair makes the check, 10 + 2 = 12. Reading the 4 would give 6 and a
        // lower highest die.
        test::DadosRoteiro d{10, 4, 3, 4};
        Rolagem::TEntradaExpulsar e = entradaExpulsar("2", "2");
        e.qtdD20 = qtd;
        const Rolagem::TSaidaExpulsar r = Rolagem::RolaExpulsar(e);
        EXPECT_EQ(r.acerto, 12) << qtd;
        EXPECT_EQ(r.dvMaximo, 3) << qtd;
        EXPECT_EQ(r.memo.value(1), "Jogada: 1D20 + Modificador de Carisma:  12") << qtd;
        EXPECT_EQ(d.faces, QList<int>({20, 20, 6, 6})) << qtd;
    }
}

TEST(ExpulsarMortos, TheDaysCountGoesDownOnceAndAFreshDayStartsAtThree)
{
    // Blank or unreadable text counts as a fresh day of three uses, so "abc" becomes 2. Blanks
    // around a number are dropped, so " 2 " becomes 1.
    const std::pair<const char *, const char *> casos[] = {{"", "2"}, {"  ", "2"}, {"abc", "2"}, {"3", "2"},
                                                          {"1", "0"}, {" 2 ", "1"}};
    for (const auto &[guardado, novo] : casos) {
        test::DadosRoteiro d;
        Rolagem::TEntradaExpulsar e = entradaExpulsar("0", "2");
        e.contaLimite = true;
        e.temDiario = true;
        e.usosDia = guardado;
        // This user would have the over-limit warning sent for him, so the single send below shows
        // that even the last allowed use causes none.
        e.jogaPersonagem = true;
        const Rolagem::TSaidaExpulsar r = Rolagem::RolaExpulsar(e);
        EXPECT_FALSE(r.pergunta) << guardado;
        ASSERT_TRUE(r.usosDia) << guardado;
        EXPECT_EQ(*r.usosDia, novo) << guardado;
        EXPECT_TRUE(r.logPendente.isEmpty());
        EXPECT_EQ(r.envios.size(), 1) << "only the report";
    }
    // The master, a use the actions form already counted, a sheet without the feature.
    for (const auto &[conta, diario] : {std::pair{false, true}, {true, false}}) {
        test::DadosRoteiro d;
        Rolagem::TEntradaExpulsar e = entradaExpulsar("0", "2");
        e.contaLimite = conta;
        e.temDiario = diario;
        // A stored 0 would bring the question if uses were counted. One flag is not enough:
        // contaLimite and temDiario must both be set.
        e.usosDia = QStringLiteral("0");
        const Rolagem::TSaidaExpulsar r = Rolagem::RolaExpulsar(e);
        EXPECT_FALSE(r.pergunta);
        EXPECT_FALSE(r.usosDia);
    }
}

TEST(ExpulsarMortos, AFreshDayCountsThreePlusCharismaAndFourForEachExtraTurning)
{
    // A fresh day with Charisma 14 and one extra turning has 3 + 2 + 4 = 9 uses, and 8 are stored
    // after this one.
    struct Caso {
        int carisma, adicionais;
        const char *gravado; // a fresh day's uses less the one just spent
    } casos[] = {
        {11, 0, "2"}, {14, 0, "4"}, {8, 0, "1"}, {10, 0, "2"},
        {14, 1, "8"}, {8, 1, "5"},  {11, 2, "10"},
        {1, 0, "-1"}, // -5 leaves no use: the question comes first
    };
    for (const Caso &k : casos) {
        test::DadosRoteiro d;
        Rolagem::TEntradaExpulsar e = entradaExpulsar("0", "2");
        e.contaLimite = true;
        e.temDiario = true;
        e.carisma = k.carisma;
        e.adicionais = k.adicionais;
        // Charisma 1 gives 3 - 5, held at 0, so the roll would stop at the question. The tag
        // stands for the answer, and the count goes from 0 to -1.
        e.tagBotao = k.carisma == 1 ? Rolagem::TagExpulsarAlemLimite : 0;
        const Rolagem::TSaidaExpulsar r = Rolagem::RolaExpulsar(e);
        EXPECT_FALSE(r.pergunta) << k.carisma << "/" << k.adicionais;
        ASSERT_TRUE(r.usosDia);
        EXPECT_EQ(*r.usosDia, k.gravado) << k.carisma << "/" << k.adicionais;
    }
    EXPECT_EQ(Rolagem::UsosDiaExpulsar(11, 0), 3);
    EXPECT_EQ(Rolagem::UsosDiaExpulsar(14, 0), 5);
    EXPECT_EQ(Rolagem::UsosDiaExpulsar(8, 0), 2);
    EXPECT_EQ(Rolagem::UsosDiaExpulsar(14, 1), 9);
    // 3 - 4 would be -1: the day's allowance stops at zero, though a stored count may go below it.
    EXPECT_EQ(Rolagem::UsosDiaExpulsar(3, 0), 0);

    // A stored count is what is left, whatever the Charisma now.
    test::DadosRoteiro d;
    Rolagem::TEntradaExpulsar e = entradaExpulsar("0", "2");
    e.contaLimite = e.temDiario = true;
    // Charisma 18 and one extra turning would make a fresh day of 3 + 4 + 4 = 11, but the stored 1
    // wins and becomes 0.
    e.carisma = 18;
    e.adicionais = 1;
    e.usosDia = QStringLiteral("1");
    EXPECT_EQ(*Rolagem::RolaExpulsar(e).usosDia, "0");

    // Extra Turning counts once for each time taken; the list's first row is none.
    EXPECT_EQ(Rolagem::ExpulsoesAdicionais({{"246"}, {"19"}, {" 246 "}, {"2460"}, {"246"}}), 2);
    EXPECT_EQ(Rolagem::ExpulsoesAdicionais({}), 0);
}

TEST(ExpulsarMortos, NoUsesLeftAsksOnceThenSimGoesBelowZeroAndWarnsTheMaster)
{
    Rolagem::TEntradaExpulsar e = entradaExpulsar("0", "2");
    e.contaLimite = true;
    e.temDiario = true;
    e.usosDia = QStringLiteral("0");
    e.jogaPersonagem = true;
    e.perNome = QStringLiteral("Aria|MSG|x");
    // None of these tags confirms the extra use, so the question comes back with nothing else
    // filled in. The roll is called anew after the answer, and dice or sends made now would be
    // made twice.
    for (int tag : {0, 1, 2}) {
        test::DadosRoteiro d;
        e.tagBotao = tag;
        const Rolagem::TSaidaExpulsar r = Rolagem::RolaExpulsar(e);
        EXPECT_TRUE(r.pergunta) << tag;
        EXPECT_EQ(r.textoPergunta, u8("Seu limite diário de Expulsões acabou, Deseja prosseguir?"));
        EXPECT_TRUE(d.faces.isEmpty()) << "nothing rolled before the answer";
        EXPECT_FALSE(r.usosDia);
        EXPECT_TRUE(r.envios.isEmpty());
        EXPECT_TRUE(r.memo.isEmpty());
    }

    test::DadosRoteiro d;
    e.tagBotao = Rolagem::TagExpulsarAlemLimite;
    const Rolagem::TSaidaExpulsar r = Rolagem::RolaExpulsar(e);
    EXPECT_FALSE(r.pergunta);
    ASSERT_TRUE(r.usosDia);
    EXPECT_EQ(*r.usosDia, "-1");
    EXPECT_EQ(r.logPendente, u8("#Atenção# Expulsar ou Fascinar Mortos-Vivos usado além do limite diário"));
    // The warning goes out first and the report second; the checks below pick them by index.
    ASSERT_EQ(r.envios.size(), 2);
    // The name travels as one escaped value: no stray head words reach the master.
    EXPECT_EQ(Canal::TComando::Ler(r.envios[0].comando).Palavras().size(), 2);
    EXPECT_EQ(mensagem(r.envios[0]),
              u8("#Atenção# Expulsar ou Fascinar Mortos-Vivos usado por Aria|MSG|x além do limite diário"));
    EXPECT_TRUE(mensagem(r.envios[1]).startsWith("Aria|MSG|x executou uma Tentativa de Expulsar ou Fascinar\r"));

    // A user who plays no character of his own logs it and sends no warning.
    e.jogaPersonagem = false;
    EXPECT_EQ(Rolagem::RolaExpulsar(e).envios.size(), 1);
}

TEST(ExpulsarMortos, TheMastersReportIsCutAt498Characters)
{
    test::DadosRoteiro d;
    Rolagem::TEntradaExpulsar e = entradaExpulsar("0", "2");
    e.linhas[4].qtd = QStringLiteral("150"); // a long dice text
    const Rolagem::TSaidaExpulsar r = Rolagem::RolaExpulsar(e);
    const QString inteiro = r.memo.mid(0, 6).join('\r') + '\r';
    // This guards the test itself: a text within the limit would pass without being cut.
    ASSERT_GT(inteiro.size(), Rolagem::LimiteRelatorioExpulsar);
    ASSERT_EQ(r.envios.size(), 1);
    // The limit counts the report lines only. The name and the opening words come on top, so the
    // whole message is longer than the limit.
    EXPECT_EQ(mensagem(r.envios[0]), "Aria executou uma " + inteiro.left(Rolagem::LimiteRelatorioExpulsar));
    EXPECT_EQ(r.memo.size(), 9) << "the result box keeps the whole text";
}

TEST(ExpulsarMortos, TheLevelIsReadFromTheKindsEntry)
{
    test::DadosRoteiro d{11, 11};
    // A check of 11 falls in the band that gives the level unchanged, so dvMaximo shows the level
    // that was read.
    Rolagem::TEntradaExpulsar e = entradaExpulsar("0", "2", QStringLiteral("+5"));
    EXPECT_EQ(Rolagem::RolaExpulsar(e).dvMaximo, 5);
    e.tipo = QStringLiteral("AE_7 Expulsar ou Fascinar Mortos-Vivos"); // no such entry
    test::DadosRoteiro d2{11, 11};
    EXPECT_EQ(Rolagem::RolaExpulsar(e).dvMaximo, 0);
    // The match ignores case and accepts another AE_ number, but "Fascinar" alone is not enough.
    EXPECT_TRUE(Rolagem::TipoExpulsar(QStringLiteral("AE_2 expulsar OU fascinar mortos-vivos")));
    EXPECT_FALSE(Rolagem::TipoExpulsar(QStringLiteral("AE_2 Fascinar")));
}

TEST(ExpulsarMortos, TheDaysListSkipsItsFirstRow)
{
    EXPECT_FALSE(Rolagem::DiarioTemExpulsar({{"19"}}));
    // The id is found in a later row once its blanks are trimmed.
    EXPECT_TRUE(Rolagem::DiarioTemExpulsar({{""}, {"12"}, {" 19 "}}));
    EXPECT_FALSE(Rolagem::DiarioTemExpulsar({}));
}

}
