/*
 * Checks how a received attack record becomes the result shown to the target. Each case builds a
 * tagged record, adds the target, the house rules and the state of the dialogue, and reads the
 * assembled outcome: hit or miss, damage left, texts, wear and any roll still to be asked. State
 * given on a second pass, such as a rolled defence, replaces the figures of the first. Smaller
 * cases cover the helpers for dodge, size thresholds, tracker rows and the detail text.
 */
#include "DanoRecebido.h"

#include <gtest/gtest.h>

using namespace Recepcao;

namespace {
QString SRecebido(const char *t) { return QString::fromUtf8(t); }

// Target Orc and attacker Aria are fixed, so a case states just the fields it is about; the
// expected sentences rely on these two names.
TAtaqueRecebido Ataque(const QString &campos) { return LerAtaque(SRecebido("|MST|ATQ|<ALV>Orc</ALV><ATC>Aria</ATC>") + campos); }

// The defaults mean no house rules, a first pass and no mitigation entries, so a case passes only
// what it changes.
TMontagemDano Monta(const QString &campos, const TAlvoDano &alvo = {}, const TRegrasDano &regras = {},
                    const TEstadoDano &estado = {}, const QList<TEntradaMitigacao> &grade = {})
{
    return MontaDano(Ataque(campos), alvo, regras, estado, grade);
}

// The text carries up to three figures: the normal one, T: for touch and S: for surprise.
TAlvoDano CA(const char *texto)
{
    TAlvoDano a;
    a.caTexto = SRecebido(texto);
    return a;
}
}

TEST(DanoRecebido, ArmourClassByAttackKind)
{
    // A blank or unreadable text falls back to 10 for every kind of attack.
    struct Caso {
        const char *texto;
        bool toque, surpresa;
        int ca;
    } casos[] = {
        {"17 T:12 S:14", false, false, 17}, {"17 T:12 S:14", true, false, 12}, {"17 T:12 S:14", false, true, 14},
        {"", false, false, 10},             {"", true, false, 10},             {"", false, true, 10},
        {"abc", false, false, 10},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(CAAlvo(SRecebido(c.texto), c.toque, c.surpresa), c.ca) << c.texto << c.toque << c.surpresa;

    // The record's marks choose the figure.
    EXPECT_EQ(Monta(SRecebido("<AC>12</AC><DN>5</DN><TQ></TQ>"), CA("17 T:12 S:14")).ca, 12);
    EXPECT_EQ(Monta(SRecebido("<AC>12</AC><DN>5</DN><SP></SP>"), CA("17 T:12 S:14")).ca, 14);
    // Without a mark the normal 17 applies, so a roll of 12 misses.
    EXPECT_FALSE(Monta(SRecebido("<AC>12</AC><DN>5</DN>"), CA("17 T:12 S:14")).acerto);

    // A target that keeps its armour class when caught flat-footed (uncanny dodge) meets a
    // surprise attack with its normal figure; a touch attack still finds its touch figure.
    TAlvoDano esquiva = CA("17 T:12 S:14");
    esquiva.mantemCASurpresa = true;
    const struct {
        // With both marks set the touch figure wins, because keeping the class under surprise
        // replaces only the surprise figure.
        const char *marcas;
        int ca;
    } comEsquiva[] = {{"<SP></SP>", 17}, {"<TQ></TQ>", 12}, {"<TQ></TQ><SP></SP>", 12}, {"", 17}};
    for (const auto &c : comEsquiva)
        EXPECT_EQ(Monta(SRecebido("<AC>12</AC><DN>5</DN>") + SRecebido(c.marcas), esquiva).ca, c.ca) << c.marcas;
}

TEST(DanoRecebido, TheMitigationLinesAskAndClaimNothingAboutTheTarget)
{
    const TMontagemDano m = Monta(SRecebido("<AC>18</AC><DN>7</DN>"), CA("15 T:12 S:14"));
    ASSERT_TRUE(m.layoutAcerto);
    // Both lines must stay conditional: the record says nothing about the target's defences, so
    // the text may ask about them but not assert them.
    for (const QString &linha : {m.redAtq, m.nega}) {
        EXPECT_TRUE(linha.startsWith(SRecebido("Se Orc possuir"))) << linha.toStdString();
        EXPECT_FALSE(linha.contains(SRecebido("Orc possui "))) << linha.toStdString();
    }
    // The attack line closes with the damage it refers to, the 7 of the record.
    EXPECT_TRUE(m.redAtq.endsWith(SRecebido("(7)."))) << m.redAtq.toStdString();
}

TEST(DanoRecebido, GrazeHalvesToTheEvenNeighbour)
{
    TRegrasDano r;
    r.raspao = true;
    // A graze is a roll equal to the armour class, 17 against 17. Halves go to the even neighbour:
    // 3.5 becomes 4, 2.5 becomes 2, and 6 is simply 3.
    for (auto [dn, esperado] : {std::pair{7, 4}, {5, 2}, {6, 3}}) {
        const auto m = Monta(SRecebido("<AC>17</AC><DN>%1</DN>").arg(dn), CA("17 T:12 S:14"), r);
        EXPECT_EQ(m.normal, esperado) << dn;
        EXPECT_TRUE(m.total.contains(SRecebido("Acertou de Raspão e Causou apenas a metade do dano"))) << dn;
    }
    // Above the armour class, or with the rule off, the whole damage.
    EXPECT_EQ(Monta(SRecebido("<AC>18</AC><DN>7</DN>"), CA("17"), r).normal, 7);
    // Equality is still a hit; only the graze rule makes it cost less.
    EXPECT_EQ(Monta(SRecebido("<AC>17</AC><DN>7</DN>"), CA("17")).normal, 7);
}

TEST(DanoRecebido, CriticalSummaryAndMissLayout)
{
    // A confirmation that misses: only the normal summary.
    auto m = Monta(SRecebido("<AC>20</AC><CR>15</CR><DN>8</DN><DC>16</DC>"), CA("17"));
    // The hit of 20 stands, but the confirmation of 15 stays below 17, so the critical damage of
    // 16 is dropped.
    EXPECT_EQ(m.critico, 0);
    EXPECT_TRUE(m.total.startsWith(SRecebido("## DANO 8 ##\rAcerto: 20\r")));
    EXPECT_FALSE(m.total.contains(SRecebido("CRÍTICO")));
    EXPECT_FALSE(m.mostraCritico);
    EXPECT_TRUE(m.layoutAcerto);
    EXPECT_TRUE(m.pendente);
    // A hit that waits for an answer gets a count of 120; the failure further down gets 30.
    EXPECT_EQ(m.contagem, 120);

    m = Monta(SRecebido("<AC>20</AC><CR>18</CR><DN>8</DN><DC>16</DC>"), CA("17"));
    EXPECT_EQ(m.critico, 16);
    EXPECT_TRUE(m.mostraCritico);
    EXPECT_FALSE(m.marcaNormal);
    // A confirmed critical is written first, with its own confirmation roll, and the normal damage
    // follows as the alternative.
    EXPECT_TRUE(m.total.startsWith(SRecebido("## DANO CRÍTICO 16 ##\rAcerto: 18\r## NORMAL: 8 ##\rAcerto: 20\r")));
    TAlvoDano imune = CA("17");
    imune.imuneCritico = true;
    // For a target immune to criticals the normal damage is the one marked, even though the
    // confirmation succeeded.
    EXPECT_TRUE(Monta(SRecebido("<AC>20</AC><CR>18</CR><DN>8</DN><DC>16</DC>"), imune).marcaNormal);

    // Mitigation that takes all of the damage reads as a miss.
    const QList<TEntradaMitigacao> grade{{SRecebido("Imunidade a fogo"), QString()}};
    // The roll of 20 beats 17, but the fire immunity takes all 6 points. The outcome then uses the
    // failure text and layout and has nothing pending, while the notice still tells how much was
    // mitigated.
    m = Monta(SRecebido("<AC>20</AC><DN>6</DN><DDN>2d6(2,4)</DDN><DELE>2d6(fogo)</DELE>"), CA("17"), {}, {}, grade);
    EXPECT_EQ(m.normal, 0);
    EXPECT_TRUE(m.total.startsWith(SRecebido("## FALHA NO ATAQUE ##")));
    EXPECT_FALSE(m.layoutAcerto);
    EXPECT_TRUE(m.vNega);
    EXPECT_FALSE(m.pendente);
    EXPECT_EQ(m.contagem, 30);
    EXPECT_TRUE(m.aviso.contains(SRecebido("o dano foi mitigado automaticamente em -6")));

    // A record without AC never hits; "999" hits any armour class.
    EXPECT_FALSE(Monta(SRecebido("<DN>6</DN>"), CA("5")).acerto);
    EXPECT_TRUE(Monta(SRecebido("<AC>999</AC><DN>6</DN>"), CA("60")).acerto);
}

TEST(DanoRecebido, ImmuneTargetLosesTheNidDice)
{
    TAlvoDano imune = CA("10");
    imune.imuneCritico = true;
    const auto m = Monta(SRecebido("<AC>15</AC><DN>12</DN><DDN>1d8+3(2)2d6(3,4)</DDN><NID>2d6</NID>"), imune);
    // The 2d6 named in NID is looked up in the dice text, where it rolled 3 and 4. Those 7 come
    // off the 12, leaving the 5 of the 1d8+3 that rolled 2.
    EXPECT_EQ(m.corteNid, 7);
    EXPECT_EQ(m.normal, 5);
    EXPECT_TRUE(m.aviso.contains(SRecebido("2d6 (7) já foi cortado do dano!")));
    EXPECT_EQ(Monta(SRecebido("<AC>15</AC><DN>12</DN><DDN>1d8+3(2)2d6(3,4)</DDN><NID>2d6</NID>"), CA("10")).normal, 12);
}

TEST(DanoRecebido, DefensiveRollRules)
{
    // Defensive rolls are set by the rule's number: with 2 the roll's bonus is the armour class
    // less 10, so 16 gives 6. No difficulty is set.
    TRegrasDano r;
    r.ca = 2;
    auto m = Monta(SRecebido("<AC>25</AC><DN>6</DN>"), CA("16"), r);
    ASSERT_TRUE(m.defesa);
    EXPECT_EQ(m.defesa->titulo, SRecebido("Jogada Defensiva (CA)"));
    EXPECT_EQ(m.defesa->bonus, 6);
    EXPECT_EQ(m.defesa->cd, 0);

    // The second pass brings back the result of the roll. It replaces the armour class, and the
    // question is not asked again: 25 hits a 19 and misses a 26.
    TEstadoDano volta;
    volta.primeira = false;
    volta.defesa = 19;
    m = Monta(SRecebido("<AC>25</AC><DN>6</DN>"), CA("16"), r, volta);
    EXPECT_FALSE(m.defesa);
    EXPECT_EQ(m.ca, 19);
    EXPECT_TRUE(m.acerto);
    volta.defesa = 26;
    EXPECT_FALSE(Monta(SRecebido("<AC>25</AC><DN>6</DN>"), CA("16"), r, volta).acerto);

    // An attack of 999 hits whatever the class, so a defensive roll would have nothing to decide.
    EXPECT_FALSE(Monta(SRecebido("<AC>999</AC><DN>6</DN>"), CA("16"), r).defesa);
    // A typed armour class skips the roll.
    TEstadoDano digitada;
    digitada.caDigitada = 30;
    m = Monta(SRecebido("<AC>25</AC><DN>6</DN>"), CA("16"), r, digitada);
    EXPECT_FALSE(m.defesa);
    EXPECT_EQ(m.ca, 30);

    r.ca = 3;
    TAlvoDano alvo = CA("16");
    // Rule 3 adds half of this value, cut down: 9 / 2 gives 4.
    alvo.bba = 9;
    m = Monta(SRecebido("<AC>25</AC><DN>6</DN>"), alvo, r);
    ASSERT_TRUE(m.defesa);
    EXPECT_EQ(m.defesa->bonus, 10);  // trunc(9 / 2) + 6
}

TEST(DanoRecebido, DodgeBonus)
{
    const QList<QPair<QString, int>> classes{{SRecebido("17"), 10}, {SRecebido("265"), 4}, {SRecebido("3"), 8}};
    // Talent 184 alone is worth 1; the class levels play no part without 2371.
    EXPECT_EQ(BonusEsquiva(true, {SRecebido("184")}, classes), 1);
    // Class 17 at level 10 adds 10 / 5 = 2 through talent 2371, on top of the 1 from 184.
    EXPECT_EQ(BonusEsquiva(true, {SRecebido("2371"), SRecebido("184")}, {{SRecebido("17"), 10}}), 3);
    EXPECT_EQ(BonusEsquiva(true, {SRecebido("2371")}, {{SRecebido("265"), 4}}), 2);
    // One level less in class 265 lowers the bonus from 2 to 1.
    EXPECT_EQ(BonusEsquiva(true, {SRecebido("2371")}, {{SRecebido("265"), 3}}), 1);
    // The first argument switches the whole bonus off, whatever the talents.
    EXPECT_EQ(BonusEsquiva(false, {SRecebido("184")}, classes), 0);
    EXPECT_EQ(BonusEsquiva(true, {}, classes), 0);
    TEstadoDano e;
    // The dodge point raises the class to 18, so a roll of 17 that would have hit now misses.
    e.esquiva = 1;
    EXPECT_FALSE(Monta(SRecebido("<AC>17</AC><DN>6</DN>"), CA("17"), {}, e).acerto);
}

TEST(DanoRecebido, MassiveDamageThreshold)
{
    TAlvoDano grande = CA("10");
    // The bracketed addition to the size does not stop it from being recognised.
    grande.limiarTamanho = LimiarPorTamanho(SRecebido("Grande (Gigante)"));
    const QString hit = SRecebido("<AC>15</AC><DN>6</DN>");
    // With the rule off the threshold is 999999, more than a blow will reach, so later comparisons
    // need no special case.
    EXPECT_EQ(Monta(hit, grande).limiar, 999999);
    TRegrasDano r;
    r.danoMacico = true;
    // The plain rule uses a flat 50; with the size option on, a large target's own 60 replaces it.
    EXPECT_EQ(Monta(hit, grande, r).limiar, 50);
    r.macicoTamanho = true;
    EXPECT_EQ(Monta(hit, grande, r).limiar, 60);
    // The size option does not fall back to 50 when the size is unknown; the check is in effect
    // off.
    EXPECT_EQ(Monta(hit, CA("10"), r).limiar, 999999);  // no size known
    EXPECT_EQ(LimiarPorTamanho(SRecebido("Minúsculo")), 10);
    EXPECT_EQ(LimiarPorIndice(9), 100);
    // Index 9 is the last with a threshold. Beyond it the result is empty, not zero.
    EXPECT_FALSE(LimiarPorIndice(10));
}

// A spell with no attack roll (AC 999) reaches its target: its damage reads without a roll
// line, and a spell that deals none reads as no damage, never as a missed attack.
TEST(DanoRecebido, ASpellWithoutAnAttackRollShowsNoRollAndNoMiss)
{
    TEstadoDano e;
    // testar asks for the save to be included; without it no test would be set.
    e.testar = true;
    auto m = Monta(SRecebido("<AC>999</AC><DN>5</DN><FORT>12</FORT><NM>Explosão Sonora</NM>"), CA("15"), {}, e);
    EXPECT_TRUE(m.total.startsWith(SRecebido("## DANO 5 ##\r"))) << m.total.toStdString();
    EXPECT_FALSE(m.total.contains(SRecebido("999")));
    ASSERT_TRUE(m.teste);
    EXPECT_EQ(m.teste->cd, 12);

    m = Monta(SRecebido("<AC>999</AC><DN>0</DN><VON>14</VON><NM>Medo</NM>"), CA("15"), {}, e);
    EXPECT_TRUE(m.total.startsWith(SRecebido("## SEM DANO ##\rMedo"))) << m.total.toStdString();
    EXPECT_FALSE(m.total.contains(SRecebido("FALHA")));
    EXPECT_FALSE(m.total.contains(SRecebido("999")));
    // There is no damage to answer for, so nothing is pending, yet the save must still be asked
    // because the spell's effect depends on it.
    EXPECT_FALSE(m.pendente);
    ASSERT_TRUE(m.teste) << "the save and its condition still follow";
    EXPECT_EQ(m.teste->titulo, SRecebido("Teste de Vontade"));
}

TEST(DanoRecebido, SaveAskedAfterAHit)
{
    TEstadoDano e;
    e.testar = true;
    auto m = Monta(SRecebido("<AC>15</AC><DN>6</DN><FORT>15</FORT>"), CA("10"), {}, e);
    ASSERT_TRUE(m.teste);
    EXPECT_EQ(m.teste->titulo, SRecebido("Teste de Fortitude"));
    EXPECT_EQ(m.teste->cd, 15);
    // Only one save is asked. When the record holds several, Fortitude goes before Will and Will
    // before Reflex, whatever the order of the tags.
    m = Monta(SRecebido("<AC>15</AC><DN>6</DN><VON>12</VON><FORT>15</FORT>"), CA("10"), {}, e);
    EXPECT_EQ(m.teste->titulo, SRecebido("Teste de Fortitude"));
    m = Monta(SRecebido("<AC>15</AC><DN>6</DN><REF>13</REF><VON>12</VON>"), CA("10"), {}, e);
    EXPECT_EQ(m.teste->titulo, SRecebido("Teste de Vontade"));
    // A miss asks for no save, even with testar set.
    EXPECT_FALSE(Monta(SRecebido("<AC>5</AC><DN>6</DN><FORT>15</FORT>"), CA("10"), {}, e).teste);
    EXPECT_FALSE(Monta(SRecebido("<AC>15</AC><DN>6</DN><FORT>15</FORT>"), CA("10")).teste);
}

TEST(DanoRecebido, MissFlavourAndWear)
{
    TRegrasDano r;
    r.itensQuebram = true;
    TAlvoDano pele = CA("15");
    // The margin of the miss picks the cause. Natural armour is the top layer: with class 15 and 2
    // natural points, rolls of 13 and 14 are stopped by the skin.
    pele.natural = 2;
    auto m = Monta(SRecebido("<AC>14</AC><DN>6</DN>"), pele, r);
    EXPECT_TRUE(m.total.contains(SRecebido("Aria quase conseguiu ferir Orc mas sua espessa pele conteve o ataque.\r")));
    EXPECT_TRUE(m.desgaste.isEmpty());

    // With no natural armour, the 4 armour points cover rolls 11 to 14, so the 14 used below is
    // stopped by the armour.
    TAlvoDano armadura = CA("15");
    armadura.armadura = 4;
    armadura.durezaArmadura = 10;
    armadura.idArmadura = SRecebido("41");
    // In QB the first field is the weapon's flag, the second its hardness, the fourth its type and
    // the last the id of its item row. The armour wears when the weapon's hardness, doubled for P,
    // reaches its own 10. The weapon wears when its flag is 1, its id is a number and the armour
    // is at least as hard as it.
    struct Caso {
        const char *qb;
        QStringList desgaste;
    } casos[] = {
        {"0|5|10|P|", {SRecebido("41")}},              // 2 x 5 reaches 10
        {"0|5|10|C|", {}},                     // a cutting weapon of 5 does not
        {"1|5|10|C|77", {SRecebido("77")}},            // the owned weapon with flag 1 wears (10 >= 5)
        {"1|5|10|P|77", {SRecebido("41"), SRecebido("77")}},
        {"1|12|10|C|77", {SRecebido("41")}},           // harder than the armour: the weapon keeps
        {"1|5|10|P|77 or 1=1", {SRecebido("41")}},     // an id that is no number wears nothing
    };
    for (const Caso &c : casos) {
        m = Monta(SRecebido("<AC>14</AC><DN>6</DN><QB>") + SRecebido(c.qb) + SRecebido("</QB>"), armadura, r);
        EXPECT_TRUE(m.total.contains(SRecebido("Aria desferiu seu ataque certeiro a Orc, sendo parado por sua armadura.")));
        EXPECT_EQ(m.desgaste, c.desgaste) << c.qb;
    }
    // An NPC's copy and the rule off wear nothing and say nothing.
    armadura.pdm = true;
    EXPECT_TRUE(Monta(SRecebido("<AC>14</AC><DN>6</DN><QB>1|5|10|P|77</QB>"), armadura, r).desgaste.isEmpty());
    armadura.pdm = false;
    EXPECT_TRUE(Monta(SRecebido("<AC>14</AC><DN>6</DN><QB>1|5|10|P|77</QB>"), armadura).falha.isEmpty());

    TAlvoDano escudo = CA("15");
    escudo.escudo = 2;
    escudo.durezaEscudo = 5;
    escudo.idEscudo = SRecebido("42");
    // A shield of 2 points covers rolls 13 and 14. The cutting weapon's 5 reaches the shield's 5,
    // so only the shield wears: the flag is 0 and there is no id.
    m = Monta(SRecebido("<AC>13</AC><DN>6</DN><QB>0|5|5|C|</QB>"), escudo, r);
    EXPECT_TRUE(m.falha.contains(SRecebido("Aria desferiu seu ataque, mas Orc o bloqueou com seu escudo.")));
    EXPECT_EQ(m.desgaste, QStringList{SRecebido("42")});
    // A roll of 3 is below every layer, so the miss counts as a dodge and nothing is blamed for
    // stopping it.
    m = Monta(SRecebido("<AC>3</AC><DN>6</DN>"), escudo, r);
    EXPECT_EQ(m.falha, SRecebido("Aria até tentou, mas Orc se esquivou de mais um ataque.\r"));
}

TEST(DanoRecebido, MasterMissTextNamesTheTarget)
{
    TEstadoDano mestre;
    mestre.mestre = true;
    // The target's armour class appears only in the master's copy; the same miss without that
    // state leaves the line out.
    EXPECT_TRUE(Monta(SRecebido("<AC>5</AC><DN>6</DN>"), CA("15"), {}, mestre).total.contains(SRecebido("Alvo: Orc (CA: 15)\r")));
    EXPECT_FALSE(Monta(SRecebido("<AC>5</AC><DN>6</DN>"), CA("15")).total.contains(SRecebido("Alvo: ")));
}

TEST(DanoRecebido, TrackerRowsByPositionThenByName)
{
    // Each row holds a name, a second text and a position. Results are row numbers counted from 1.
    const QList<TLinhaAlvo> linhas{{SRecebido("Orc"), SRecebido("Humanoide"), SRecebido("3")},
                                   {SRecebido("Orc"), SRecebido("Humanoide"), SRecebido("7")},
                                   {SRecebido("Morto - Goblin"), SRecebido("Pequeno"), SRecebido("9")}};
    // With a position given, name and position must both fit. That separates two rows called Orc,
    // and a position that matches none returns nothing instead of falling back to the name.
    EXPECT_EQ(LinhasAlvo(linhas, SRecebido("Orc"), SRecebido("7")), QList<int>{2});
    EXPECT_EQ(LinhasAlvo(linhas, SRecebido("Orc"), SRecebido("8")), QList<int>{});
    EXPECT_EQ(LinhasAlvo(linhas, SRecebido("Orc"), QString()), (QList<int>{1, 2}));
    // Without a position, a state prefix such as Morto is ignored when names are compared.
    EXPECT_EQ(LinhasAlvo(linhas, SRecebido("Goblin"), QString()), QList<int>{3});
    // The second text also identifies a row, so Pequeno finds the one named Goblin.
    EXPECT_EQ(LinhasAlvo(linhas, SRecebido("Pequeno"), QString()), QList<int>{3});
}

TEST(DanoRecebido, DetailsListOnlyWhatTheRecordHolds)
{
    // Fields missing from the record leave out their whole line, label included, so the text never
    // shows an empty entry.
    const QString d = Detalhe(Ataque(SRecebido("<AC>18</AC><DN>7</DN><NM>Espada</NM><TP>C</TP><DDN>1d8(7)</DDN>")));
    EXPECT_TRUE(d.startsWith(SRecebido("Alvo: Orc\rAtacante: Aria\rAtaque: Espada\rTipo: C\rAcerto Normal: 18\r")));
    EXPECT_FALSE(d.contains(SRecebido("Crítico")));
    EXPECT_FALSE(d.contains(SRecebido("Elemento")));
    EXPECT_TRUE(Detalhe(Ataque(SRecebido("<CR>19</CR><DC>14</DC>"))).contains(SRecebido("Dano Crítico: 14\r")));
}
