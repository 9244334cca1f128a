// A cast's effect at the caster's level and the way it goes out.
#include "DescricaoMagia.h"
#include "EfeitoMagia.h"

#include <gtest/gtest.h>

namespace {

// Builds the smallest spell row the tests need: an id, a name, filter, benefits, failure text and
// "Sim" for resistance. Damage, duration, school and save fields keep their defaults, so each test
// fills in just what it checks. The resistance default matters: a test about another answer has to
// set rm itself, as the path and resistance tests do.
Magias::TMagia magiaEfeito(const QString &filtro, const QString &ben, const QString &frc = QString())
{
    Magias::TMagia m;
    m.id = 300;
    m.magia = QStringLiteral("Efeito");
    m.filtro = filtro;
    m.beneficios = ben;
    m.fracasso = frc;
    m.rm = QStringLiteral("Sim");
    return m;
}

TEST(EfeitoMagiaTest, CountsThatGrowPastAFirstLevelAgreeOnThePageAndInTheRoll)
{
    // Mísseis Mágicos: one missile, one more per two levels past 1st, five at 9th; Raio
    // Ardente: one ray, one more per four levels past 3rd, three at 11th. The spell page and
    // the cast read the same row the same way.
    struct Caso {
        // Both are text because the row holds them as text. fixo is a fraction chosen so the first
        // step lands on the right level: 0,5 plus half the caster level is exactly 1 at level 1
        // and 2 at level 3, while 0,25 plus a quarter of the level is 1 at 3 and 2 at 7. Dropping
        // the fraction before adding the levels would move every step.
        const char *fixo, *niv;
        int max;
        const char *desc;
        // The levels sit on both sides of a step and past the cap. At 15 the first row would reach
        // 8 (0,5 + 7,5) and must stay at 5; at 20 the second would reach 5 and must stay at 3.
        QList<QPair<int, int>> porNivel; // caster level, amount
    } casos[] = {
        {"0,5", "2", 5, "$d4+$ de dano de energia ($ mísseis de 1d4+1)",
         {{1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {7, 4}, {8, 4}, {9, 5}, {15, 5}}},
        {"0,25", "4", 3, "4d6 de dano de fogo por raio ($ raios)", {{3, 1}, {6, 1}, {7, 2}, {10, 2}, {11, 3}, {20, 3}}},
    };
    for (const Caso &c : casos)
        for (const auto &[nc, q] : c.porNivel) {
            Magias::TMagia m = magiaEfeito(QStringLiteral("Dano"), QString());
            m.danoDesc = QString::fromUtf8(c.desc);
            m.danoFixo = QString::fromLatin1(c.fixo);
            m.danoNum = QStringLiteral("1");
            m.danoNiv = QString::fromLatin1(c.niv);
            m.danoMax = c.max;
            Magias::TEntradaEfeito e;
            e.nivelConjurador = nc;
            const Magias::TEfeitoPreparado p = Magias::PreparaEfeito(m, e);
            EXPECT_EQ(p.quantia, q) << c.fixo << " NC " << nc;
            QString esperado = QString::fromUtf8(c.desc);
            // Every "$" takes the same amount, the one inside the parentheses too: at level 3 the
            // first row reads "2d4+2 de dano de energia (2 mísseis de 1d4+1)".
            esperado.replace(QLatin1Char('$'), QString::number(q));
            // Only the ending is compared, since the spell's summary goes ahead of the damage text
            // in a full description.
            EXPECT_TRUE(p.descricao.endsWith(esperado)) << p.descricao.toStdString();
            // The page line gets an identity function for formulas, so a difference from the cast
            // can only come from how the amount is worked out or put into the text.
            EXPECT_EQ(Magias::LinhaDano(m, nc, 1, {}, {}, [](const QString &f) { return f; }),
                      QStringLiteral("Dano ou Cura: ") + esperado)
                << c.fixo << " NC " << nc;
        }
    // A comma works as the decimal point; text is no amount.
    EXPECT_EQ(Magias::FixoMagia("0,5"), 0.5);
    EXPECT_EQ(Magias::FixoMagia("x"), 0);
}

TEST(EfeitoMagiaTest, QuantiaPorNivel)
{
    struct Caso {
        int fixo, num, niv, max, nc, esperado;
    };
    // In order: level 1 at one per two levels still gives 1, not 0; level 7 gives 3, as halves are
    // dropped; level 20 is cut from 10 to the cap of 5, and left at 10 under a cap of 15. With niv
    // 0 the level adds nothing, so only the fixed 3 counts; with max 0 there is no cap, so 2 + 4
    // is 6.
    for (const Caso &c : {Caso{0, 1, 2, 5, 1, 1}, Caso{0, 1, 2, 5, 7, 3}, Caso{0, 1, 2, 5, 20, 5},
                          Caso{0, 1, 2, 15, 20, 10}, Caso{3, 2, 0, 0, 9, 3}, Caso{2, 1, 1, 0, 4, 6}})
        EXPECT_EQ(Magias::QuantiaMagia(c.fixo, c.num, c.niv, c.max, c.nc), c.esperado)
            << c.fixo << " " << c.num << " " << c.niv << " " << c.max << " NC " << c.nc;

    // Feat 477, active or in the spell's own metamagic, raises the cap by 10.
    Magias::TMagia m = magiaEfeito(QStringLiteral("Dano"), QStringLiteral("<DAN>DVALd6|"));
    m.danoNum = QStringLiteral("1");
    m.danoNiv = QStringLiteral("2");
    m.danoMax = 5;
    Magias::TEntradaEfeito e;
    e.nivelConjurador = 20;
    EXPECT_EQ(Magias::PreparaEfeito(m, e).quantia, 5);
    e.metaMagia = {477};
    const Magias::TEfeitoPreparado p = Magias::PreparaEfeito(m, e);
    // The cap goes from 5 to 15, but level 20 at one per two levels only earns 10. The feat lifts
    // the ceiling and adds nothing to the amount itself.
    EXPECT_EQ(p.quantia, 10);
    // DVAL becomes the amount inside the tag, and a rounds tag of 0 is added because the row names
    // no duration.
    EXPECT_EQ(p.beneficios, QStringLiteral("<DAN>10d6|<ROD>0|"));
}

TEST(EfeitoMagiaTest, Rodadas)
{
    struct Caso {
        const char *desc;
        bool estendida;
        int esperado;
    };
    // The number fields stay at one per level for every case, so the duration text alone makes the
    // difference. At level 4, "1 min/nível" is 4 minutes of 10 rounds, 40; "1 hora/nível" would be
    // 2400 and becomes 999; "Inst" gives 0 in spite of the fields. The extended cases give 999
    // too, even the one of 4 rounds, which is not just doubled to 8.
    Magias::TMagia m;
    m.durNum = QStringLiteral("1");
    m.durNiv = QStringLiteral("1");
    for (const Caso &c : {Caso{"1 min/nível", false, 40}, Caso{"24 hrs", false, 999}, Caso{"1 dia/nível", false, 999},
                          Caso{"Permanente", false, 999}, Caso{"Inst", false, 0}, Caso{"1 rodada/nível", false, 4},
                          Caso{"1 rodada/nível", true, 999}, Caso{"1 min/nível", true, 999},
                          // an hour is 600 rounds: anything past 999 lasts
                          Caso{"1 hora/nível", false, 999}}) {
        m.durDesc = QString::fromUtf8(c.desc);
        EXPECT_EQ(Magias::RodadasMagia(m, 4, c.estendida), c.esperado) << c.desc;
    }
}

TEST(EfeitoMagiaTest, TextosDoConjurador)
{
    // Healing with feat 145 grows by twice the circle; "DVAL" any case; the amount in the
    // description; formulas through the class; rounds appended once.
    Magias::TMagia m = magiaEfeito(QStringLiteral("Cura"), QStringLiteral("<ALV>1|<CUR>dval+NV|"),
                                   QStringLiteral("<ALV>1|<ROD>2|"));
    // Fixed 5 plus twice circle 2 makes the 9 expected below. Caster level 3 adds nothing to it,
    // as no per-level amount is set.
    m.danoFixo = QStringLiteral("5");
    m.resumo = QStringLiteral("Cura");
    m.danoDesc = QStringLiteral("1d8+$");
    m.durDesc = QStringLiteral("Inst");
    m.elementoTipo = QStringLiteral("Positiva");
    Magias::TEntradaEfeito e;
    e.nivelConjurador = 3;
    e.circulo = 2;
    e.talentos = {145};
    // Stands in for the class's formula reader. It works on a copy because replace changes the
    // string in place and t is const.
    e.formula = [](const QString &t) { return QString(t).replace(QStringLiteral("NV"), QStringLiteral("3")); };
    const Magias::TEfeitoPreparado p = Magias::PreparaEfeito(m, e);
    EXPECT_EQ(p.quantia, 9);
    EXPECT_EQ(p.descricao, QStringLiteral("Cura 1d8+9"));
    // The formula is substituted but not added up: "9+3" stays as text. The instant duration
    // supplies the 0 rounds.
    EXPECT_EQ(p.beneficios, QStringLiteral("<ALV>1|<CUR>9+3|<ROD>0|"));
    // The failure text already has its own rounds tag, so its 2 is kept and no second tag follows.
    EXPECT_EQ(p.fracasso, QStringLiteral("<ALV>1|<ROD>2|"));
    EXPECT_EQ(p.elemento, QStringLiteral("Positiva"));

    // A benefit of one character gets no rounds.
    EXPECT_EQ(Magias::PreparaEfeito(magiaEfeito(QStringLiteral("Debuff"), QStringLiteral(".")), {}).beneficios,
              QStringLiteral("."));
}

TEST(EfeitoMagiaTest, AumentoDePoder)
{
    // PP2 has to be told apart from PP followed by a digit: with PP worth 2, replacing the short
    // name first would turn "PP2" into "22" where 2 is expected. The failure text has it in lower
    // case, so the match must ignore case.
    Magias::TMagia m = magiaEfeito(QStringLiteral("Dano"), QStringLiteral("<PP>2[1][1|<DAN>PPd6+PP2|"),
                                   QStringLiteral("<ALV>1|<PEN>pp2|"));
    // School 22 is what makes the row a power here; the last check changes it to 5 and the points
    // no longer touch the text.
    m.idEscola = 22;
    m.resumo = QStringLiteral("Dano de [PP*2+1]");
    Magias::TEntradaEfeito e;
    e.custoBasePP = 3;
    e.pontosEscolhidos = 7;
    Magias::TEfeitoPreparado p = Magias::PreparaEfeito(m, e);
    EXPECT_EQ(p.beneficios, QStringLiteral("<DAN>2d6+2|<ROD>0|"));
    EXPECT_EQ(p.fracasso, QStringLiteral("<ALV>1|<PEN>2|<ROD>0|"));
    // The bracketed sum is worked out after PP is replaced: 2*2+1 is 5. The trailing space is the
    // joint between the summary and the damage text, which is empty here.
    EXPECT_EQ(p.descricao, QStringLiteral("Dano de 5 "));

    // No points chosen: the tag goes, the texts stay.
    e.pontosEscolhidos = 0;
    p = Magias::PreparaEfeito(m, e);
    EXPECT_EQ(p.beneficios, QStringLiteral("<DAN>PPd6+PP2|<ROD>0|"));
    // Not a power: "<PP>" is left alone.
    m.idEscola = 5;
    // The points go back to 7 so that the school is the only thing keeping the tag in place.
    e.pontosEscolhidos = 7;
    EXPECT_TRUE(Magias::PreparaEfeito(m, e).beneficios.startsWith(QStringLiteral("<PP>2[1][1|")));
}

TEST(EfeitoMagiaTest, CaminhoPrimeiroQueCasa)
{
    using C = Magias::TCaminhoEfeito;
    struct Caso {
        const char *filtro, *ben, *frc, *rm;
        // Counts only together with "Sim" in rm. The two "Buff" rows ending in Nenhum each lack
        // one of the two, and the row with both goes to Dados.
        bool rolaRM;
        C esperado;
    };
    // The order of the tests decides. A weapon wins though it also has dice and resistance;
    // healing and damage go to Dados even with resistance off, and damage even with no benefit at
    // all. A debuff goes straight to its targets unless resistance is rolled or a text holds dice,
    // and dice in the failure text are enough. A buff with neither a target code nor a resistance
    // roll has no path.
    for (const Caso &c : {
             Caso{"Arma", "<DAN>(1d8)|", "", "Sim", true, C::Arma},
             Caso{"Buff", "<DNA>1d6|", "", "Não", true, C::Nenhum},
             Caso{"Buff", "<DNA>1d6|", "", "Sim", false, C::Nenhum},
             Caso{"Buff", "<DNA>1d6|", "", "Sim", true, C::Dados},
             Caso{"Debuff", "<ALV>1|", "", "Sim", true, C::Dados},
             Caso{"Debuff", "<ALV>1|", "", "Não", true, C::Direto},
             Caso{"Cura", "<ALV>1|", "", "Não", false, C::Dados},
             Caso{"Dano", "", "", "Não", false, C::Dados},
             Caso{"Debuff", "<ALV>1|", "<PEN>1d4|", "Sim", false, C::Dados},
             Caso{"Buff", "<ALV>0|<CA>2|", "", "Sim", false, C::Direto},
         }) {
        Magias::TMagia m = magiaEfeito(QString::fromUtf8(c.filtro), QString::fromUtf8(c.ben), QString::fromUtf8(c.frc));
        m.rm = QString::fromUtf8(c.rm);
        Magias::TEfeitoPreparado p;
        // The texts are copied raw instead of going through PreparaEfeito, so the choice is tested
        // without an added rounds tag.
        p.beneficios = m.beneficios;
        p.fracasso = m.fracasso;
        EXPECT_EQ(Magias::CaminhoEfeito(m, p, c.rolaRM), c.esperado) << c.filtro << " " << c.ben << " " << c.rm;
    }
}

TEST(EfeitoMagiaTest, EntregaDireta)
{
    using T = Magias::TEntregaDireta::Tipo;
    // The rows cover each reason to send or skip: Lia is marked and owned, Bruno is not marked,
    // and the closing row is marked but has no owner. The goblin's owner "0" still counts as one,
    // so the check must be for empty text, not for zero.
    const QList<Magias::TLinhaAlvoMagia> linhas = {
        {QStringLiteral("»"), QStringLiteral("Lia"), QStringLiteral("PDJ"), QStringLiteral("7"), QString()},
        {QString(), QStringLiteral("Bruno"), QStringLiteral("PDJ"), QStringLiteral("8"), QString()},
        {QStringLiteral("»"), QStringLiteral("Goblin"), QStringLiteral("I"), QStringLiteral("0"), QStringLiteral("3")},
        {QStringLiteral("»"), QStringLiteral("Outros/Objetos"), QString(), QString(), QString()}};

    // On the caster: "A#" out, "<F>" made "<S>", "<S>" added when missing.
    Magias::TEfeitoPreparado p;
    p.beneficios = QStringLiteral("<ALV>0|A#<CA>2|<F>|");
    p.fracasso = QStringLiteral("A#x");
    Magias::TEntregaDireta d = Magias::EntregaDireta(p, linhas);
    EXPECT_EQ(d.tipo, T::Conjurador);
    EXPECT_EQ(d.beneficios, QStringLiteral("<ALV>0|<CA>2|<S>|"));
    // The failure text loses its "A#" like the benefit but gains no "<S>".
    EXPECT_EQ(d.fracasso, QStringLiteral("x"));
    EXPECT_TRUE(d.envios.isEmpty());
    p.beneficios = QStringLiteral("<ALV>0|<CA>2|");
    EXPECT_EQ(Magias::EntregaDireta(p, linhas).beneficios, QStringLiteral("<ALV>0|<CA>2|<S>|"));

    // To the marked rows with an owner: a "." benefit goes empty; the closing row sends nothing.
    p.beneficios = QStringLiteral(".");
    // With the benefit reduced to ".", the target code is found in the failure text, so both texts
    // have to be searched for it.
    p.fracasso = QStringLiteral("<ALV>1|<PEN>2|");
    d = Magias::EntregaDireta(p, linhas);
    EXPECT_EQ(d.tipo, T::Alvos);
    // ASSERT stops the test here on a wrong count; the lines below index the list and would read
    // past its end.
    ASSERT_EQ(d.envios.size(), 2);
    EXPECT_EQ(d.envios[0].alvo, QStringLiteral("Lia"));
    EXPECT_EQ(d.envios[0].dono, QStringLiteral("7"));
    EXPECT_EQ(d.envios[0].beneficios, QString());
    EXPECT_EQ(d.envios[1].alvo, QStringLiteral("Goblin"));
    EXPECT_EQ(d.envios[1].dono, QStringLiteral("0"));
    EXPECT_EQ(d.envios[1].posicao, QStringLiteral("3"));

    // Nothing worth sending, or no target code.
    p.beneficios = QStringLiteral(".");
    p.fracasso = QString();
    EXPECT_EQ(Magias::EntregaDireta(p, linhas).tipo, T::Nada);
    p.beneficios = QStringLiteral("<CA>2|");
    EXPECT_EQ(Magias::EntregaDireta(p, linhas).tipo, T::Nada);
}

TEST(EfeitoMagiaTest, DadosDaDescricao)
{
    using D = Magias::TDadoDescricao;
    // The fields run sides, count, modifier, so 2d8-1 is {8, 2, -1}, and a die with no modifier
    // gets 0. The outer parentheses keep the macro from splitting the list at its commas.
    EXPECT_EQ(Magias::DadosDescricao(QStringLiteral("cura 2d8-1")), (QList<D>{{8, 2, -1}}));
    EXPECT_EQ(Magias::DadosDescricao(QStringLiteral("Dano 3d6+2 e 1d4")), (QList<D>{{6, 3, 2}, {4, 1, 0}}));
    EXPECT_EQ(Magias::DadosDescricao(QStringLiteral("<DNA>1d12|")), (QList<D>{{12, 1, 0}}));
    EXPECT_TRUE(Magias::DadosDescricao(QStringLiteral("sem dados")).isEmpty());
}

TEST(EfeitoMagiaTest, RolagemDoBuffComDados)
{
    // A buff's description dice; no damage type for a buff; a melee touch with Strength.
    Magias::TMagia m = magiaEfeito(QStringLiteral("Buff"), QStringLiteral("<ALV>0|<FOR>2|"));
    m.alcance = QStringLiteral("Toque");
    Magias::TEfeitoPreparado e;
    e.beneficios = m.beneficios;
    e.descricao = QStringLiteral("cura 2d8-1");
    Magias::TEntradaRolagemMagia c;
    c.baseAtaque = 5;
    c.modForca = 3;
    c.modDestreza = 1;
    Magias::TRolagemMagia r = Magias::PreparaRolagem(m, e, c);
    EXPECT_FALSE(r.salvamento);
    EXPECT_EQ(r.resultado, QStringLiteral("cura 2d8-1"));
    EXPECT_EQ(r.tipoDano, 0);
    EXPECT_EQ(r.dados, (QList<Magias::TDadoDescricao>{{8, 2, -1}}));
    // Base attack 5 plus Strength 3; the ranged touch further down takes Dexterity 1 instead and
    // gives 6.
    EXPECT_EQ(r.toque, 8);
    // These hold either a number or nothing, so the check is that there is no roll at all, which
    // differs from a roll with a bonus of 0.
    EXPECT_FALSE(r.vencerRM);
    EXPECT_FALSE(r.falhaArcana);

    // Damage to an ability; a ranged touch with Dexterity; no dice for damage without "DNA".
    m = magiaEfeito(QStringLiteral("Dano"), QStringLiteral("<ALV>1|<DES>1d4|"));
    // The new row has no range, so the ranged touch can only be recognised from the summary.
    m.resumo = QStringLiteral("Toque à distância, 1d4 de Destreza");
    e.beneficios = m.beneficios;
    r = Magias::PreparaRolagem(m, e, c);
    EXPECT_EQ(r.tipoDano, 2);
    // e.descricao still says "cura 2d8-1" from the buff above, so an empty list shows that a
    // damage spell does not take its dice from there.
    EXPECT_TRUE(r.dados.isEmpty());
    EXPECT_EQ(r.toque, 6);
}

// A damage or healing spell's roll starts with the dice its damage line names at the caster's
// level: Sound Burst's 1d8 (its stun on a failed save holds no dice), a fireball's caster
// level in d6, an inflicted wound's 1d8 plus the level; what follows "(" only restates the
// dice, dice of one size named twice add up, and a fixed amount or a debuff rolls none.
TEST(EfeitoMagiaTest, DamageAndHealingSpellsRollTheDiceOfTheirDamageLine)
{
    using D = Magias::TDadoDescricao;
    struct Caso {
        const char *filtro, *desc, *frc;
        int quantia;
        QList<D> dados;
    } casos[] = {
        {"Dano", "1d8 de dano de sônico", "<BC>|<STS>130|<ALV>1|<DUR>1|", 0, {{8, 1, 0}}},
        {"Dano", "$d6 de dano de fogo", "", 5, {{6, 5, 0}}},
        {"Dano", "1d8+$", "", 3, {{8, 1, 3}}},
        {"Cura", "2d8+$", "", 7, {{8, 2, 7}}},
        {"Dano", "$d4+$ de dano de energia ($ mísseis de 1d4+1)", "", 2, {{4, 2, 2}}},
        {"Dano", "3d6 de dano e 2d6 de frio", "", 0, {{6, 5, 0}}},
        {"Dano", "$ pontos de vida", "", 50, {}},
        {"Debuff", "1d6 de dano", "<BC>|<STS>147|<ALV>1|", 0, {}},
    };
    // In the missile row, reading on past "(" would add the 1d4+1 of a single missile to 2d4+2 and
    // give 3d4+3. In the cold row 3d6 and 2d6 merge into one entry of 5d6.
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.desc);
        Magias::TMagia m = magiaEfeito(QString::fromUtf8(k.filtro), QStringLiteral("."), QString::fromUtf8(k.frc));
        m.danoDesc = QString::fromUtf8(k.desc);
        Magias::TEfeitoPreparado e;
        e.beneficios = m.beneficios;
        e.fracasso = m.fracasso;
        e.quantia = k.quantia;
        // The description repeats the damage line after a sentence, as a prepared cast would.
        // Counting dice from both places would double them, and the debuff's 1d6 shows up here yet
        // must not be rolled.
        e.descricao = QStringLiteral("Causa dano aos alvos. ") + m.danoDesc;
        EXPECT_EQ(Magias::PreparaRolagem(m, e, {}).dados, k.dados);
    }
}

TEST(EfeitoMagiaTest, RolagemSalvamento)
{
    struct Caso {
        const char *teste, *efeito, *tst, *eft;
    };
    // The save name goes to capitals, "Metade" is reported as "Reduz", and a save with no effect
    // named counts as "Anula". With no save name there is no save, and the class of 17 passed in
    // comes back as 0.
    for (const Caso &k : {Caso{"Ref", "Reduz", "REF", "Reduz"}, Caso{"Ref", "Metade", "REF", "Reduz"},
                          Caso{"Fort", "", "FORT", "Anula"}, Caso{"Von", "Parcial", "VON", "Parcial"},
                          Caso{"", "", "", ""}}) {
        Magias::TMagia m = magiaEfeito(QStringLiteral("Dano"), QString());
        m.teste = QString::fromUtf8(k.teste);
        m.efeito = QString::fromUtf8(k.efeito);
        Magias::TEntradaRolagemMagia c;
        c.cd = 17;
        const Magias::TRolagemMagia r = Magias::PreparaRolagem(m, {}, c);
        EXPECT_EQ(r.salvamento, *k.tst != 0) << k.teste << k.efeito;
        EXPECT_EQ(r.teste, QString::fromUtf8(k.tst));
        EXPECT_EQ(r.efeito, QString::fromUtf8(k.eft));
        EXPECT_EQ(r.cd, *k.tst ? 17 : 0);
    }
}

TEST(EfeitoMagiaTest, RolagemVencerRM)
{
    struct Caso {
        QList<qint64> talentos;
        const char *rm;
        bool rola;
        std::optional<int> esperado;
    };
    // Bonuses go on top of caster level 7: 278 gives 2 and 279 gives 4. They do not all add up:
    // 614 with 279 makes 6, but 614 with 1425, worth only 2 alone, makes 8. That fits 614 being
    // worth 6 in place of 279's 4, with 1425 added on top. A "Não" or a roll turned off gives no
    // value, whatever the feats.
    for (const Caso &k : {Caso{{}, "Sim", true, 7}, Caso{{278}, "Sim", true, 9}, Caso{{279}, "Sim", true, 11},
                          Caso{{650, 278}, "Sim", true, 11}, Caso{{614, 279}, "Sim", true, 13},
                          Caso{{614, 1425}, "Sim", true, 15}, Caso{{1425}, "Sim", true, 9},
                          Caso{{614}, "Não", true, std::nullopt}, Caso{{614}, "Sim", false, std::nullopt}}) {
        Magias::TMagia m = magiaEfeito(QStringLiteral("Dano"), QString());
        m.rm = QString::fromUtf8(k.rm);
        Magias::TEntradaRolagemMagia c;
        c.rolaRM = k.rola;
        c.nivelConjurador = 7;
        c.talentos = k.talentos;
        EXPECT_EQ(Magias::PreparaRolagem(m, {}, c).vencerRM, k.esperado) << k.talentos.size() << k.rm;
    }
}

TEST(EfeitoMagiaTest, RolagemFalhaArcana)
{
    struct Caso {
        const char *caso;
        QString magTipo;
        int total;
        QList<QPair<qint64, int>> classes;
        QList<qint64> talentos;
        // The armour's category and its own share of the total failure chance. The share matters
        // because a chance from elsewhere stays: the row without armour keeps its 5.
        int categoria, falha;
        std::optional<int> esperado;
    };
    const QString arc = QStringLiteral("Arcanas");
    // Class 2 ignores light armour only, and feat 131 does not stretch that; for class 21 at level
    // 8 it does, from medium to heavy. Class 193 takes 5, 10, 15 and 20 off a total of 30 at
    // levels 2, 4, 7 and 10. Feat 2302 clears the chance outright. "Ambas" is still treated as
    // arcane, while "Divinas" has no roll even at 30.
    for (const Caso &k : {
             Caso{"bardo, leve", arc, 10, {{2, 3}}, {}, 1, 10, std::nullopt},
             Caso{"bardo, média", arc, 10, {{2, 3}}, {}, 2, 10, 10},
             Caso{"bardo, média, 131 não passa de 1", arc, 10, {{2, 3}}, {131}, 2, 10, 10},
             Caso{"21 nível 8, média", arc, 15, {{21, 8}}, {}, 2, 15, std::nullopt},
             Caso{"21 nível 8, pesada com 131", arc, 35, {{21, 8}}, {131}, 3, 35, std::nullopt},
             Caso{"151 nível 5 não permite", arc, 10, {{151, 5}}, {}, 1, 10, 10},
             Caso{"193 nível 2", arc, 30, {{193, 2}}, {}, 1, 30, 25},
             Caso{"193 nível 4", arc, 30, {{193, 4}}, {}, 1, 30, 20},
             Caso{"193 nível 7", arc, 30, {{193, 7}}, {}, 1, 30, 15},
             Caso{"193 nível 10", arc, 30, {{193, 10}}, {}, 1, 30, 10},
             Caso{"2302", arc, 30, {}, {2302}, 0, 0, std::nullopt},
             Caso{"mago sem armadura", QStringLiteral("Ambas"), 5, {{8, 3}}, {}, 0, 0, 5},
             Caso{"divino", QStringLiteral("Divinas"), 30, {}, {}, 3, 30, std::nullopt},
         }) {
        Magias::TEntradaRolagemMagia c;
        c.magTipo = k.magTipo;
        c.falhaArcanaTotal = k.total;
        c.classes = k.classes;
        c.talentos = k.talentos;
        c.categoriaArmadura = k.categoria;
        c.falhaArmadura = k.falha;
        EXPECT_EQ(Magias::PreparaRolagem(magiaEfeito(QStringLiteral("Dano"), QString()), {}, c).falhaArcana, k.esperado)
            << k.caso;
    }
}

TEST(EfeitoMagiaTest, CompraDeComponente)
{
    struct Caso {
        const char *gasta, *cargas, *consumo;
        int quantidade;
        bool campo;
        const char *rotulo;
    };
    // The amount spent becomes the quantity to buy when a unit holds one charge or the charges are
    // blank. With 50 charges a single unit is bought and the charges field appears instead. Text
    // that is not a number, like "x", falls back to 1.
    for (const Caso &k : {Caso{"3", "1", "1", 3, false, "Cargas"}, Caso{"3", "50", "5", 1, true, "g,ml,un"},
                          Caso{"1", "1", "2", 1, true, "Cargas"}, Caso{"x", "", "", 1, false, "Cargas"},
                          Caso{"3", "", "1", 3, false, "Cargas"}}) {
        const Magias::TCompraComponente c = Magias::CompraComponente(k.gasta, k.cargas, k.consumo, QStringLiteral("Luz"));
        EXPECT_EQ(c.quantidade, k.quantidade) << k.gasta << " " << k.cargas;
        EXPECT_EQ(c.campoCargas, k.campo) << k.consumo;
        EXPECT_EQ(c.rotuloCargas, QString::fromUtf8(k.rotulo)) << k.consumo;
    }
    // The unit is dropped and only the number stays for the charges field.
    EXPECT_EQ(Magias::CompraComponente("1", "50 ml", "5", "Luz").cargas, QStringLiteral("50"));
    EXPECT_EQ(Magias::CompraComponente("1", "1", "1", "Luz").nota, QStringLiteral("Comp. Luz"));
    const QString nota = Magias::CompraComponente("1", "1", "1", QStringLiteral("Proteção contra Elementos Maior")).nota;
    // The note is cut at 30 characters: "Comp. " takes 6 and leaves 24 of the spell's name.
    // Accented letters count as one each, so the cut must be made on the QString and not on its
    // UTF-8 bytes.
    EXPECT_EQ(nota, QStringLiteral("Comp. Proteção contra Elemento"));
    EXPECT_EQ(nota.size(), 30);
}

}

