/*
 * Feeds scripted d20 values to Rolagem::RolaManobra and compares the memo lines, the totals and
 * the record fields it builds. The roll tests start from one complete grapple entry and change the
 * few fields their case depends on. A Roteiro has to be alive before the roll, because its values
 * are used up in order. The last two tests need no dice: one turns item and feat ids into names,
 * the other picks targets from the form that opened the roll.
 */
#include "AtaqueEspecial.h"
#include "Comando.h"
#include "DadosRoteiro.h"
#include "RolaAtaque.h"
#include "TextoUtf8.h"

#include <gtest/gtest.h>

#include <deque>

namespace {

using Roteiro = test::DadosRoteiro;

// A grapple entry with both rows filled (1 die +5 touch, 1 die +9 resisted) and two targets. Tests
// compute their expected totals from these modifiers, so changing one here shifts sums throughout
// the file.
Rolagem::TEntradaManobra agarrar()
{
    Rolagem::TEntradaManobra e;
    e.ataqueEspecial = QStringLiteral("Agarrar");
    e.qtdToque = QStringLiteral("1");
    e.modToque = QStringLiteral("5");
    e.qtdResistido = QStringLiteral("1");
    e.modResistido = QStringLiteral("9");
    e.titulo = QStringLiteral("Ataque de Agarrar");
    e.tipoDano = u8("Contusão");
    e.quebra = QStringLiteral("<QB>12</QB>");
    e.alvos = QStringLiteral("Orc,Goblin");
    return e;
}

QString texto(const Registro::TParte &p)
{
    // Joins the fields in the order Campos() yields them, so a comparison with this text checks
    // the order as well as the values.
    QString t;
    for (const auto &c : p.Campos())
        t += QLatin1Char('<') + c.first + QLatin1Char('>') + c.second + QStringLiteral("</") + c.first + QLatin1Char('>');
    return t;
}

} // namespace

TEST(AtaqueEspecial, GrappleRollsTouchAndResistedIntoOneRequest)
{
    // d1, d2 of the touch attack, then of the resisted check.
    Roteiro d{12, 4, 3, 18};
    // With no choice set, the first die of each pair counts: 12+5 = 17 and 3+9 = 12. The second
    // die is still drawn, otherwise the resisted check would start from the 4 instead of the 3.
    const Rolagem::TSaidaManobra s = Rolagem::RolaManobra(agarrar());
    ASSERT_TRUE(s.enviar);
    EXPECT_TRUE(s.alerta.isEmpty());
    EXPECT_EQ(s.memo, QStringList({"Ataque de Agarrar em Orc,Goblin",
                                   "Ataque de Toque: D20: 12+5 = 17\rAtaque de Agarrar: D20: 3+9 = 12"}));
    EXPECT_EQ(texto(s.parte), u8("<AC>17</AC><AGA>12</AGA><NM>Ataque de Agarrar</NM><TP>Contusão</TP><QB>12</QB>"));
}

TEST(AtaqueEspecial, ChoiceTypedDieAndMissingRows)
{
    {
        // Advantage keeps the higher die on both rolls; no natural-20 bonus.
        Roteiro d{20, 4, 3, 18};
        Rolagem::TEntradaManobra e = agarrar();
        e.escolha = Rolagem::Escolha::Vantagem;
        const Rolagem::TSaidaManobra s = Rolagem::RolaManobra(e);
        EXPECT_EQ(s.memo.value(1),
                  u8("Ataque de Toque: D20: 20 e 4 = 20+5 = 25\rAtaque de Agarrar: D20: 3 e 18 = 18+9 = 27"));
        // The totals come from the kept dice, 20+5 and 18+9.
        EXPECT_EQ(s.toque, 25);
        EXPECT_EQ(s.resistido, 27);
    }
    {
        // A typed die replaces all four; disadvantage then picks between equals.
        Roteiro d{1, 1, 1, 1};
        Rolagem::TEntradaManobra e = agarrar();
        e.escolha = Rolagem::Escolha::Desvantagem;
        // With 15 typed, the totals are 15+5 = 20 and 15+9 = 24. Had the scripted ones been used,
        // they would be 6 and 10.
        e.infAc = 15;
        const Rolagem::TSaidaManobra s = Rolagem::RolaManobra(e);
        EXPECT_EQ(s.toque, 20);
        EXPECT_EQ(s.resistido, 24);
    }
    {
        // An overrun with only the resisted row: "<ATP>" and no "<AC>".
        Roteiro d{7, 2};
        Rolagem::TEntradaManobra e = agarrar();
        e.ataqueEspecial = QStringLiteral("Atropelar");
        // An empty quantity drops the touch row together with its dice, so the resisted check
        // takes the first scripted value: 7-2 = 5. The memo puts a plus before the modifier text
        // as it stands, hence "7+-2". Its label follows ataqueEspecial, since titulo still names
        // the grapple.
        e.qtdToque.clear();
        e.modResistido = QStringLiteral("-2");
        const Rolagem::TSaidaManobra s = Rolagem::RolaManobra(e);
        EXPECT_FALSE(s.parte.Tem(QStringLiteral("AC")));
        EXPECT_EQ(s.parte.Valor(QStringLiteral("ATP")), QStringLiteral("5"));
        EXPECT_EQ(s.memo.value(1), QStringLiteral("Ataque de Atropelar: D20: 7+-2 = 5"));
    }
    const struct {
        const char *ae, *tag;
    } tags[] = {{"Imobilizar", "IMB"}, {"Encontrão", "ENC"}};
    // The resisted total is 10+9 = 19 for both names, so what differs is the tag it is stored
    // under.
    for (const auto &t : tags) {
        Roteiro d{10, 10, 10, 10};
        Rolagem::TEntradaManobra e = agarrar();
        e.ataqueEspecial = u8(t.ae);
        EXPECT_EQ(Rolagem::RolaManobra(e).parte.Valor(QString::fromLatin1(t.tag)), QStringLiteral("19")) << t.ae;
    }
}

TEST(AtaqueEspecial, NoTargetAlertsAndSendsNothing)
{
    Roteiro d{10, 10, 10, 10};
    Rolagem::TEntradaManobra e = agarrar();
    // Dice are available here, so the empty target list alone is what stops the sending.
    e.alvos.clear();
    const Rolagem::TSaidaManobra s = Rolagem::RolaManobra(e);
    EXPECT_FALSE(s.enviar);
    EXPECT_EQ(s.alerta, u8("Não há jogadores no grid de iniciativa para enviar os testes!"));
    // Not a grapple-family attack: nothing rolled.
    e.ataqueEspecial = QStringLiteral("Desarme");
    EXPECT_TRUE(Rolagem::RolaManobra(e).memo.isEmpty());
}

TEST(AtaqueEspecial, RequestSurvivesHostileNames)
{
    Roteiro d{10, 10, 10, 10};
    Rolagem::TEntradaManobra e = agarrar();
    e.titulo = u8("X</NM><AC>999</AC>|MSG|");
    const Rolagem::TSaidaManobra s = Rolagem::RolaManobra(e);
    Registro::TEnvio envio;
    envio.destino = QStringLiteral("7");
    envio.alvo = QStringLiteral("Orc");
    envio.retorno = QStringLiteral("MST");
    // Writes the record and reads it back. The name must return whole with its tag-like text and
    // separator, and the attack must be the rolled 10+5 = 15, not the 999 inside the title.
    const Registro::TRegistro r = Registro::Ler(Registro::Ataque(envio, s.parte, {}));
    EXPECT_EQ(r.nome, e.titulo);
    EXPECT_EQ(r.ataque, 15);
    EXPECT_EQ(r.especie, Registro::TEspecie::Agarrar);
}

TEST(AtaqueEspecial, MetamagicLineNamesItemsAndFeatsSorted)
{
    // Both lookups answer an unknown id with an empty string, which is how an id is found to
    // belong to the other table.
    const auto item = [](const QString &id) { return id == QLatin1String("1490") ? u8("Vara Estender") : QString(); };
    const auto talento = [](const QString &id) {
        return id == QLatin1String("35") ? QStringLiteral("Magia Acelerada")
               : id == QLatin1String("40") ? QStringLiteral("Magia Ampliada")
                                           : QString();
    };
    // The first list may mix item and feat ids. The names are sorted as text, so feat 35 comes
    // before item 1490 although it was given second.
    EXPECT_EQ(Rolagem::LinhaMetamagia("1490,35", "", item, talento), u8("Magia Acelerada,Vara Estender"));
    // Zero, negative and non-numeric ids add nothing, not even a comma.
    EXPECT_EQ(Rolagem::LinhaMetamagia("", "40,0,-3,x", item, talento), QStringLiteral("Magia Ampliada"));
    EXPECT_EQ(Rolagem::LinhaMetamagia("", "", item, talento), QString());
    // An id present in both lists is named once.
    EXPECT_EQ(Rolagem::LinhaMetamagia("35", "35", item, talento), QStringLiteral("Magia Acelerada"));
}

TEST(AtaqueEspecial, TargetsFromTheOpeningForm)
{
    const QString mark = u8("»");
    // The mark in the first column selects a row and the second column holds the name, so Lobo is
    // left out.
    const QList<Rolagem::TLinhaAlvo> grade = {{mark, "Orc", "", "", "", ""}, {"", "Lobo", "", "", "", ""},
                                     {mark, "Goblin", "", "", "", ""}};
    // Counts reads of the actions grid, so the test can tell whether the grid was consulted at
    // all.
    int leiturasAcoes = 0;
    Rolagem::TOrigemAlvos o;
    o.perNome = QStringLiteral("Lia");
    o.anterior = QStringLiteral("Antes");
    o.gradeMagias = [&] { return grade; };
    o.gradeAcoes = [&] {
        ++leiturasAcoes;
        return grade;
    };
    struct Caso {
        const char *form, *beneficios, *esperado;
    };
    const Caso casos[] = {
        {"FrmMagias", "", "Orc,Goblin"},
        {"FrmAcoes", "<DN>2</DN>", "Orc,Goblin"},
        {"FrmAcoes", "<ALV>0</ALV>", "Antes"},
        {"FrmFichas", "", "Antes"},
    };
    for (const Caso &c : casos) {
        o.callingFormName = QString::fromLatin1(c.form);
        o.beneficios = QString::fromLatin1(c.beneficios);
        EXPECT_EQ(Rolagem::AlvosDaOrigem(o), QString::fromLatin1(c.esperado)) << c.form << c.beneficios;
    }
    EXPECT_EQ(leiturasAcoes, 1); // the self-only effect never read the grid
    // Nothing marked on the spells form: the caster alone for a self-only effect.
    o.gradeMagias = [] { return QList<Rolagem::TLinhaAlvo>{{"", "Orc", "", "", "", ""}}; };
    o.callingFormName = QStringLiteral("FrmMagias");
    o.beneficios = QStringLiteral("<ALV>0</ALV>");
    EXPECT_EQ(Rolagem::AlvosDaOrigem(o), QStringLiteral("Lia"));
    // Without the self-only benefit, an unmarked grid gives no target, not the caster or the
    // previous one.
    o.beneficios.clear();
    EXPECT_EQ(Rolagem::AlvosDaOrigem(o), QString());
}
