// The attack computation alone, over a scratch rules database with fixture rows at the
// ids the computation names, and the server's rows answered by the test.
#include "ArmasFixture.h"
#include "PersonagemRegras.h"

#include "Beneficios.h"
#include "CalculaAtaque.h"
#include "Listas.h"
#include "Numeros.h"

namespace {

// toStdString gives UTF-8, so a result compares byte for byte with the accented literals in this
// source, and a failed check prints readable text.
std::string u8Ataque(const QString &t)
{
    return t.toStdString();
}

// Shared state for the tests: one input structure and one fake source, which a test adjusts before
// each calculation. The baseline is an eleventh-level character with base attack 11 and Strength
// 16 (+3), so an unpenalised melee attack totals 11 + 3 = 14 and prints as +14/+9/+4. Many
// expected numbers below are that 14 plus or minus the one thing under test.
class CalculaAtaque_ : public PersonagemRegras_ {
protected:
    FonteTeste fonte;
    TEntradaAtaque e;

    void SetUp() override
    {
        // Runs first because the next line loads the fixture rows into the rules database.
        PersonagemRegras_::SetUp();
        sql(armas::Linhas());
        // The session and the input must name the same character. The id also ends up in the owner
        // key PDJ_7, under which the effect selector test stores its rows.
        Sessao().vID_PER = QStringLiteral("7");
        e.idPersonagem = QStringLiteral("7");
        e.classes = {QStringList{"ID", "NV"}, QStringList{"1", "11"}};
        // Row 0 stands in for a heading, as in the class table above, and talento() appends the
        // real rows after it.
        e.tabelaTalentos = {QStringList(ColTalento::Colunas)};
        e.proficiencias = QStringLiteral("SIM,COM");
        e.bba = 11;
        e.atributos = {16, 12, 10, 10, 10, 10};
        // Scores and modifiers are separate inputs and neither is worked out from the other here.
        // A test that changes Strength or Dexterity has to set the modifier for the totals to
        // move; the score shows up in the text, as in "Mod. Força (+16): +3".
        e.modificadores = {3, 1, 0, 0, 0, 0};
        e.acTamanho = QStringLiteral("0");
        e.modoEdicao = QStringLiteral("ATQ_Edit");
    }

    // A held weapon: ledger row id, catalogue id, name, custom item code.
    void segura(const QString &idLinha, const QString &id, const QString &nome, const QString &custom = {})
    {
        QStringList h(16);
        h[0] = idLinha;
        h[1] = id;
        h[2] = nome;
        h[4] = QStringLiteral("1");
        h[13] = custom;
        e.itens << h;
        // The id list has to follow the item table. A test that clears e.itens without clearing
        // this list still carries the ids of the weapons it held before.
        e.idsItens = Uteis::ListInsertSorted(id, e.idsItens);
    }
    // Adds a feat both as a table row and as an id in the sorted list. Tests that assign
    // e.talentos directly give the id without a row, which is enough for rules keyed on an id; the
    // feats named in the related feats line are set up through this helper. The tipo argument
    // carries the weapon the feat was taken for.
    void talento(const QString &id, const QString &nome, const QString &tipo = {})
    {
        QStringList l(ColTalento::Colunas);
        l[ColTalento::Id] = id;
        l[ColTalento::Texto] = nome;
        l[ColTalento::Tipo] = tipo;
        e.tabelaTalentos << l;
        e.talentos = Uteis::ListInsertSorted(id, e.talentos);
    }
    // Builds a fresh attack row on each call, so no result column leaks from one calculation into
    // the next. Everything else in e persists: held items, feats, extras and worst breakage stay
    // as the test left them, and a test that loops over cases must reset what it changes.
    TSaidaAtaque calcula(const QString &nome, const QString &mao = QStringLiteral("Hábil"), const QString &imp = {})
    {
        e.item = nome;
        e.linha = QStringList(ColAtq::Colunas);
        e.linha[ColAtq::Arma] = nome;
        e.linha[ColAtq::Mao] = mao;
        e.linha[ColAtq::BZ] = QStringLiteral("BA");
        e.linha[ColAtq::Improvisada] = imp;
        e.numeroLinha = 2;
        return Ataque::Calcula(e, fonte);
    }
    // The computed text separates its lines with carriage returns, not newlines. Blank lines stay
    // in the list as empty entries, so index 0 is the attack line and index 1 the line right under
    // it.
    static QStringList linhas(const TSaidaAtaque &s) { return s.texto.split('\r'); }
    // Returns the first line with the given prefix, so where the to-hit and damage blocks both
    // have such a line the to-hit one wins. The marker for a missing line makes the comparison
    // fail with a clear message instead of an empty string.
    static QString linhaCom(const TSaidaAtaque &s, const QString &inicio)
    {
        for (const QString &l : linhas(s))
            if (l.startsWith(inicio))
                return l;
        return QStringLiteral("(ausente)");
    }
    // The colon and space in the prefix keep out lines such as "Dano Base Multiplicado por", which
    // also begin with the word.
    static QString dano(const TSaidaAtaque &s) { return linhaCom(s, "Dano: "); }
    static QString critico(const TSaidaAtaque &s) { return linhaCom(s, "Acerto Crítico"); }
};

}

TEST_F(CalculaAtaque_, NaturalAndUnarmedDice)
{
    // No weapon is held in these cases: the natural and unarmed attacks are found by name alone.
    // Features 444 and 2172 each raise the claws from 1d4 to 1d6, while creature 77 keeps its own
    // 2d8 even with 444 present.
    struct Caso {
        const char *nome;
        const char *talentos;  // feature list
        const char *itens;     // held ids beyond the attack
        const char *classe;    // class id of the class row
        int nivel;
        const char *monstro;   // race creature id
        const char *dados;     // columns 9 and 10
    } casos[] = {
        {"Garras", "", "", "1", 1, "5", "1d4"},
        {"Garras", "444", "", "1", 1, "5", "1d6"},
        {"Garras", "2172", "", "1", 1, "5", "1d6"},
        // The creature's own row decides over the fallback table.
        {"Garras", "444", "", "1", 1, "77", "2d8"},
        // A monk's unarmed strike from the first level on: 1d6 up to the third.
        {"Ataque Desarmado", "", "", "9", 1, "", "1d6"},
        {"Ataque Desarmado", "", "", "9", 3, "", "1d6"},
        {"Ataque Desarmado", "", "", "9", 4, "", "1d8"},
        // Level 9 with the item 1837 rolls as level 14.
        {"Ataque Desarmado", "", "1837", "9", 9, "", "2d6"},
        {"Ataque Desarmado", "", "", "9", 20, "", "2d10"},
        // Class 10 counts only with feature 106.
        {"Ataque Desarmado", "", "", "10", 8, "", "1d3"},
        {"Ataque Desarmado", "106", "", "10", 8, "", "1d10"},
    };
    // Each input a case depends on is rewritten on every pass, so the order of the rows does not
    // matter.
    for (const Caso &c : casos) {
        e.talentos = QString::fromLatin1(c.talentos);
        e.idsItens = QString::fromLatin1(c.itens);
        e.classes = {QStringList{"ID", "NV"}, QStringList{c.classe, QString::number(c.nivel)}};
        e.idMonstroRaca = QString::fromLatin1(c.monstro);
        const TSaidaAtaque s = calcula(QString::fromUtf8(c.nome));
        // The count and the die sit in separate columns, "1" and "d4", and are joined to compare
        // with "1d4".
        EXPECT_EQ(u8Ataque(s.linha[ColAtq::QtdDados] + s.linha[ColAtq::Dado]), c.dados)
            << c.nome << " " << c.talentos << " " << c.classe << "/" << c.nivel;
    }
}

TEST_F(CalculaAtaque_, LongswordByHandAndTwoWeaponPenalties)
{
    segura("501", "72", "Espada Longa");
    segura("502", "90", "Montante");
    segura("503", "41", "Adaga");
    // Each total is 14 less the penalty. The longsword in the off hand loses 10, or 4 with feature
    // 115, giving +4 and +10; the lighter dagger loses 8 or 2, giving +6 and +12, and 856 on top
    // removes the rest. The off hand also gets a single attack instead of three. Strength damage
    // is cut down to a whole number: 3 x 1.5 = 4.5 gives +4, and 3 x 0.5 = 1.5 gives +1.
    struct Caso {
        const char *arma, *mao;
        const char *talentos;
        const char *ataque, *dano, *fator;
        const char *penalidade; // the to-hit line that must be there, or ""
    } casos[] = {
        {"Espada Longa", "Hábil", "", "Ataques: +14/+9/+4", "Dano: 1d8 +3", "1", ""},
        {"Espada Longa", "Duas", "", "Ataques: +14/+9/+4", "Dano: 1d8 +4", "1.5", ""},
        {"Espada Longa", "InábilD", "", "Ataque: +4", "Dano: 1d8 +1", "0.5",
         "Penalidade por Combater com duas Armas: -10 (Mão InábilD)"},
        {"Espada Longa", "InábilD", "115", "Ataque: +10", "Dano: 1d8 +1", "0.5",
         "Penalidade por Combater com duas Armas: -4 (Mão InábilD)"},
        {"Adaga", "InábilD", "", "Ataque: +6", "Dano: 1d4 +1", "0.5",
         "Penalidade por Combater com duas Armas: -8 (Mão InábilD)"},
        {"Adaga", "InábilD", "115", "Ataque: +12", "Dano: 1d4 +1", "0.5",
         "Penalidade por Combater com duas Armas: -2 (Mão InábilD)"},
        {"Adaga", "InábilD", "115,856", "Ataque: +14", "Dano: 1d4 +1", "0.5", ""},
        {"Montante", "Hábil", "", "Ataques: +12/+7/+2", "Dano: 2d6 +3", "1",
         "Penalidade por usar Arma de duas Mãos apenas com uma: -2"},
        {"Montante", "Duas", "", "Ataques: +14/+9/+4", "Dano: 2d6 +4", "1.5", ""},
    };
    for (const Caso &c : casos) {
        e.talentos = QString::fromLatin1(c.talentos);
        const TSaidaAtaque s = calcula(QString::fromUtf8(c.arma), QString::fromUtf8(c.mao));
        const std::string nome = std::string(c.arma) + " " + c.mao + " " + c.talentos;
        EXPECT_EQ(u8Ataque(linhas(s).value(0)), c.ataque) << nome;
        EXPECT_EQ(u8Ataque(dano(s)), c.dano) << nome;
        // Field 7 of the bar-separated record is the factor applied to Strength. Fields count from
        // zero and the opening tag is field 0, so "<AR2>|72|501|BA|F|0|0|1|" has its factor, 1, in
        // field 7.
        EXPECT_EQ(u8Ataque(s.linha[ColAtq::Registro].section('|', 7, 7)), c.fator) << nome;
        // An empty expectation skips the line check. In those rows the attack total is what shows
        // that no penalty was taken.
        if (*c.penalidade) {
            EXPECT_TRUE(linhas(s).contains(QString::fromUtf8(c.penalidade))) << nome << "\n" << u8Ataque(s.texto);
        }
    }

    // The whole text of the plain case, with the ledger row and the record.
    e.talentos.clear();
    const TSaidaAtaque s = calcula(QStringLiteral("Espada Longa"));
    // Pins the wording, the order of the blocks and the blank lines between them. The critical
    // doubles dice and bonus alike: 1d8 +3 becomes 2d8 +6.
    EXPECT_EQ(u8Ataque(s.texto), "Ataques: +14/+9/+4\rCalculos do Acerto:\rBônus Base de Ataque: 11\r"
                           "Mod. Força (+16): +3\r\rDano: 1d8 +3\rCalculos do Dano:\rMod. Força (+16 = +3 x 1): +3\r\r"
                           "Acerto Crítico (19/20 X 2): 2d8 +6\r\rArma Comum - Corpo a Corpo - Corte\r"
                           "Tamanho: Médio (Uma Mão)\r");
    // Compares the columns from the eighth on, which fixes their order as well as their values.
    // The description is read back from the same row, so this checks that it comes last but not
    // what it says. The record contains bars of its own, so its parts look like further columns in
    // the joined string.
    EXPECT_EQ(u8Ataque(s.linha.mid(7).join('|')), "501|+14|1|d8|3|19|2|Corte|<AR2>|72|501|BA|F|0|0|1||</AR2>||1|0|" +
                                                u8Ataque(s.linha[ColAtq::Descricao]));
    EXPECT_EQ(u8Ataque(s.linha[ColAtq::IdArma]), "72");
}

// Weapon Finesse reads "light" from the catalogue's category; the rapier, the whip and the
// spiked chain qualify by kind, natural weapons always.
TEST_F(CalculaAtaque_, WeaponFinesseOnLightRapierWhipChainAndNaturalWeapons)
{
    // None of these three is a light weapon by category: two are one-handed and the chain is
    // two-handed. If finesse looked at the category alone, all three would fall back to Strength.
    sql(R"(insert into item (ID, ITEM, TAMANHO, CATEGORIA, QTDD, DANO, DECISIVO, MARGEM, TIPO, CLASSE, BASE,
                             CLASSIFICACAO, SIMILAR, MAGICO) values
  (75, 'Florete', 'Médio', 'Uma Mão', '1', 'd6', 2, 18, 'Perfuração', 'Comum', 'CC', 'Arma', 'Florete', 0),
  (102, 'Chicote', 'Médio', 'Uma Mão', '1', 'd3', 2, 20, null, 'Exótica', 'CC', 'Arma', 'Chicote', 0),
  (104, 'Corrente com Cravos', 'Médio', 'Duas Mãos', '2', 'd4', 2, 20, 'Perfuração', 'Exótica', 'CC', 'Arma',
   'Corrente', 0);)");
    e.proficiencias = QStringLiteral("SIM,COM,EXÓ");
    // Dexterity is raised well above Strength, +4 against +1, so the line shows plainly which of
    // the two was used. The longsword and the greatsword are the controls: with the same feat they
    // must stay on Strength.
    e.atributos = {12, 18, 10, 10, 10, 10};
    e.modificadores = {1, 4, 0, 0, 0, 0};
    talento("207", "Acuidade com Arma");
    const struct {
        const char *id, *arma;
        bool destreza;
    } casos[] = {
        {"75", "Florete", true},       {"102", "Chicote", true},     {"104", "Corrente com Cravos", true},
        {"41", "Adaga", true},         {"456", "Garras", true},      {"72", "Espada Longa", false},
        {"90", "Montante", false},
    };
    for (const auto &c : casos) {
        // Table and id list are emptied together, so each case holds exactly one weapon.
        e.itens.clear();
        e.idsItens.clear();
        segura("501", QString::fromUtf8(c.id), QString::fromUtf8(c.arma));
        // The short prefix matches either ability, so the first modifier line tells which one the
        // attack roll took.
        const QString l = linhaCom(calcula(QString::fromUtf8(c.arma)), "Mod. ");
        EXPECT_EQ(l, c.destreza ? QStringLiteral("Mod. Destreza (+18): +4(Acuidade com Arma)")
                                : QStringLiteral("Mod. Força (+12): +1"))
            << c.arma;
    }
}

// The main hand of a double attack looks at the next row only once a row is selected.
TEST_F(CalculaAtaque_, MainHandOfADoubleAttackLooksAtTheNextRow)
{
    segura("501", "72", "Espada Longa");
    // With the dagger (41) in the next row the penalty is 4, and with a longsword (72) it is 6;
    // feature 115 takes 2 off either. While inserting, the next row is not consulted, so even a
    // dagger there gives 6. An absent next id and an empty one both count as not light. Feature
    // 856 brings the penalty to 0.
    struct Caso {
        const char *modo;
        std::optional<QString> proxima;
        const char *talentos;
        int penalidade;
    } casos[] = {
        {"ATQ_Insert", QStringLiteral("41"), "", 6},
        {"ATQ_Edit", QStringLiteral("41"), "", 4},
        {"ATQ_Edit", QStringLiteral("41"), "115", 2},
        {"ATQ_Edit", QStringLiteral("72"), "", 6},
        {"ATQ_Edit", QStringLiteral("72"), "115", 4},
        {"ATQ_Edit", std::nullopt, "", 6},
        {"ATQ_Edit", QStringLiteral(""), "", 6},
        {"ATQ_Edit", QStringLiteral("41"), "856", 0},
    };
    for (const Caso &c : casos) {
        e.modoEdicao = QString::fromLatin1(c.modo);
        e.idProxima = c.proxima;
        e.talentos = QString::fromLatin1(c.talentos);
        const TSaidaAtaque s = calcula(QStringLiteral("Espada Longa"), QStringLiteral("Hábil D"));
        // The column holds the total with its sign: with the dagger next and no feats, 14 - 4 is
        // compared as "+10".
        EXPECT_EQ(u8Ataque(s.linha[ColAtq::AcertoTotal]), u8Ataque(Uteis::SignedText(14 - c.penalidade)))
            << c.modo << " " << u8Ataque(c.proxima.value_or("-")) << " " << c.talentos;
    }
}

TEST_F(CalculaAtaque_, StrengthOnBowsAndThrownWeapons)
{
    // The custom code gives the composite bow a Strength rating of 2. It caps the bonus and does
    // not grant one: a modifier of +4 adds 2, while +1 adds just 1.
    segura("510", "60", "Arco Longo Composto", "<CREF>2|");
    segura("511", "61", "Arco Curto");
    segura("512", "41", "Adaga");
    // The factor column records which rule was applied. A rated bow writes R2. The short bow,
    // which has no rating, drops a positive modifier and writes 0, but keeps a negative one in
    // full and writes 1.
    struct Caso {
        const char *arma, *mao;
        int forca;
        const char *bonus, *fator;
    } casos[] = {
        {"Arco Longo Composto", "Duas", 4, "2", "R2"},
        {"Arco Longo Composto", "Duas", 1, "1", "R2"},
        {"Arco Curto", "Duas", 4, "0", "0"},
        {"Arco Curto", "Duas", -1, "-1", "1"},
        // A thrown weapon adds the whole Strength modifier, whatever its sign.
        {"Adaga", "Arremessar", 2, "2", "1"},
        {"Adaga", "Arremessar", -1, "-1", "1"},
    };
    for (const Caso &c : casos) {
        e.modificadores[0] = c.forca;
        // Keeps the score in line with the modifier, for instance 10 + 2 x (-1) = 8.
        e.atributos[0] = 10 + 2 * c.forca;
        const TSaidaAtaque s = calcula(QString::fromUtf8(c.arma), QString::fromUtf8(c.mao));
        const std::string nome = std::string(c.arma) + " " + std::to_string(c.forca);
        EXPECT_EQ(u8Ataque(s.linha[ColAtq::BonusDano]), c.bonus) << nome;
        EXPECT_EQ(u8Ataque(s.linha[ColAtq::Registro].section('|', 7, 7)), c.fator) << nome;
    }
    // Thrown: the dagger's range stands, its threat and Dexterity come in.
    e.modificadores[0] = 2;
    const TSaidaAtaque s = calcula(QStringLiteral("Adaga"), QStringLiteral("Arremessar"));
    // Base attack 11 plus the Dexterity modifier 1 makes 12; Strength, at +2 here, stays out of
    // the roll. There is a single attack even though the base attack would allow three in melee.
    EXPECT_EQ(u8Ataque(linhas(s).value(0)), "Ataque: +12");
    EXPECT_EQ(u8Ataque(s.linha[ColAtq::Margem]), "19");
    EXPECT_TRUE(s.texto.contains("Arma Simples - Arremesso - Perfuração\rTamanho: Médio (Leve)\rIncremento de Distância: 3m"))
        << u8Ataque(s.texto);
}

TEST_F(CalculaAtaque_, PowerAttackOnlyInMelee)
{
    // One melee weapon and one bow are held with the same power attack value of 3, so the bow at
    // the end shows that the value is ignored and not merely unset.
    segura("501", "72", "Espada Longa");
    segura("510", "61", "Arco Curto");
    e.valorPoder = 3;
    TSaidaAtaque s = calcula(QStringLiteral("Espada Longa"), QStringLiteral("Duas"));
    // The attack pays the chosen value: 14 - 3 = 11. With both hands it returns twice that as
    // damage, 3 x 2 = 6, on top of Strength 3 x 1.5 cut down to 4, which makes the 10 checked
    // below.
    EXPECT_EQ(u8Ataque(s.linha[ColAtq::AcertoTotal]), "+11");
    // The bonus rides with strength in the multiplied part: a critical multiplies it too.
    EXPECT_EQ(u8Ataque(s.linha[ColAtq::BonusDano]), "10");
    EXPECT_EQ(u8Ataque(s.linha[ColAtq::DanoAcoes]), "0");
    EXPECT_EQ(u8Ataque(dano(s)), "Dano: 1d8 +10");
    // Both parts of the damage double: 1d8 becomes 2d8 and 10 becomes 20. Had the bonus been
    // stored in the action column instead, this line would show whether it was still multiplied.
    EXPECT_EQ(u8Ataque(critico(s)), "Acerto Crítico (19/20 X 2): 2d8 +20");
    EXPECT_TRUE(linhas(s).contains("Penalidade do Ataque Poderoso: -3"));
    EXPECT_TRUE(linhas(s).contains("Bônus do Ataque Poderoso: +6"));
    // The record keeps the penalty among the to-hit modifiers, the action bonus apart.
    EXPECT_EQ(u8Ataque(s.linha[ColAtq::Registro].section('|', 5, 6)), "-3|0");

    // One hand doubles with feature 79; two hands climb by 2 per extra source.
    e.talentos = QStringLiteral("79");
    // With feature 79 the value of 3 counts twice in one hand, giving 6, and three times in two
    // hands, giving 9.
    EXPECT_TRUE(linhas(calcula(QStringLiteral("Espada Longa"))).contains("Bônus do Ataque Poderoso: +6"));
    EXPECT_TRUE(linhas(calcula(QStringLiteral("Espada Longa"), QStringLiteral("Duas"))).contains("Bônus do Ataque Poderoso: +9"));
    e.talentos.clear();

    s = calcula(QStringLiteral("Arco Curto"), QStringLiteral("Duas"));
    // Base attack 11 plus Dexterity 1, with nothing taken off although e.valorPoder is still 3.
    EXPECT_EQ(u8Ataque(s.linha[ColAtq::AcertoTotal]), "+12");
    EXPECT_EQ(u8Ataque(s.linha[ColAtq::DanoAcoes]), "0");
    EXPECT_FALSE(s.texto.contains("Poderoso"));
}

TEST_F(CalculaAtaque_, ChargesMultiplyTheDamage)
{
    segura("520", "80", "Lança Montada");
    segura("521", "72", "Espada Longa");
    // The effect rows and the list of active origins are separate inputs, and the feat rows need
    // both. With TAL_253 the lance triples its damage while the charge AÇA_57 is also in the list,
    // and falls back to 1 when the feat stands there alone. The longsword gets 2 from the same
    // pair, so the weapon matters too.
    struct Caso {
        const char *arma;
        const char *efeitos; // ORG of the effect rows, each with selector ALL
        const char *origens; // the active effect origin list
        int multiplicador;
    } casos[] = {
        {"Lança Montada", "TAL_253", "AÇA_57,TAL_253", 3},
        {"Lança Montada", "TAL_253", "TAL_253", 1},
        {"Espada Longa", "TAL_253", "AÇA_57,TAL_253", 2},
        {"Lança Montada", "TAL_2395", "AÇA_57,TAL_2395", 5},
        {"Espada Longa", "TAL_1743", "AÇA_57,TAL_1743", 3},
        // Charging with a lance takes part whatever the selector says.
        {"Lança Montada", "AÇA_57", "AÇA_57", 2},
        {"Espada Longa", "AÇA_57", "AÇA_57", 1},
        {"Espada Longa", "AÇA_115", "AÇA_115", 2},
    };
    for (const Caso &c : casos) {
        // The rows are appended below, so without this a case would also collect the effects of
        // the cases before it.
        fonte.ativos.clear();
        int n = 0;
        // The charge's own row carries the selector ARE, not ALL like the others. The lance is
        // still doubled by it, and the longsword is not.
        for (const QString &org : QString::fromUtf8(c.efeitos).split(','))
            fonte.ativos += armas::Efeito(++n, "Investida", org,
                                   org == QStringLiteral("AÇA_57") ? "<BC>|<TPA>ARE|" : "<BC>|<TPA>ALL|");
        e.origensAtivas = QString::fromUtf8(c.origens);
        const TSaidaAtaque s = calcula(QString::fromUtf8(c.arma));
        EXPECT_EQ(u8Ataque(s.linha[ColAtq::MultiplicadorDano]), std::to_string(c.multiplicador))
            << c.arma << " " << c.efeitos << " " << c.origens;
    }
    // A doubled lance (x3) criticals at 2 + 3 - 1 = 4 times its dice.
    fonte.ativos = armas::Efeito(1, "Investida", QStringLiteral("AÇA_57"), "<BC>|<TPA>ARE|");
    e.origensAtivas = QStringLiteral("AÇA_57");
    const TSaidaAtaque s = calcula(QStringLiteral("Lança Montada"));
    // The lance does 1d8 +3 before the charge. Doubling applies to dice and bonus alike, hence 2d8
    // +6.
    EXPECT_EQ(u8Ataque(dano(s)), "Dano: 2d8 +6");
    EXPECT_EQ(u8Ataque(critico(s)), "Acerto Crítico (20/20 X 3): 4d8 +12");
    // This field of the result holds the combined critical multiplier. The row's column of the
    // same name holds the charge's multiplier alone, which is 2 for this setup in the table above.
    EXPECT_EQ(s.multiplicadorDano, 4);
    EXPECT_TRUE(linhas(s).contains("Dano Base Multiplicado por +2 por Ação ou Talento"));
}

TEST_F(CalculaAtaque_, RhinoHideNoteWhileCharging)
{
    // The note is set up from three things: the hide is held, it is named as the garment over the
    // torso, and a charge is active. The second half of the test takes away just the charge.
    segura("520", "72", "Espada Longa");
    segura("530", "1359", "Couro de Rinoceronte");
    e.torsoSobre = QStringLiteral("Couro de Rinoceronte");
    const QString nota = QStringLiteral("2d6 Investida com Armadura de Couro de Rinoceronte");
    fonte.ativos = armas::Efeito(1, "Investida", QStringLiteral("AÇA_57"), "<BC>|<TPA>ALL|");
    e.origensAtivas = QStringLiteral("AÇA_57");
    TSaidaAtaque s = calcula(QStringLiteral("Espada Longa"));
    EXPECT_EQ(u8Ataque(s.extras), u8Ataque(nota));
    // Once the charge ends the note goes.
    e.extras = s.extras;
    fonte.ativos.clear();
    e.origensAtivas.clear();
    s = calcula(QStringLiteral("Espada Longa"));
    EXPECT_EQ(u8Ataque(s.extras), "");
}

TEST_F(CalculaAtaque_, KeenAndBestMultiplier)
{
    segura("540", "85", "Rapieira");
    segura("541", "86", "Cimitarra");
    segura("542", "87", "Machado");
    segura("543", "72", "Espada Longa");
    // Ability 77 in the catalogue makes the weapon keen.
    EXPECT_EQ(u8Ataque(calcula(QStringLiteral("Rapieira")).linha[ColAtq::Margem]), "15");
    EXPECT_EQ(u8Ataque(calcula(QStringLiteral("Cimitarra")).linha[ColAtq::Margem]), "17");
    EXPECT_EQ(u8Ataque(calcula(QStringLiteral("Machado")).linha[ColAtq::Margem]), "19");
    EXPECT_EQ(u8Ataque(calcula(QStringLiteral("Espada Longa")).linha[ColAtq::Margem]), "19");
    // So does an associated feat with <MDC>.
    talento("205", "Decisivo Aprimorado", "Espada Longa");
    EXPECT_EQ(u8Ataque(calcula(QStringLiteral("Espada Longa")).linha[ColAtq::Margem]), "17");

    // <MMC>: characters 3, 7 and 11 of the code replace a multiplier of 2, 3 and 4.
    fonte.ativos = armas::Efeito(1, "Golpe", "MAG_1", "<BC>|<TPA>ALL|<MMC>2:5 3:6 4:7|");
    EXPECT_EQ(u8Ataque(calcula(QStringLiteral("Espada Longa")).linha[ColAtq::Multiplicador]), "5");
    EXPECT_EQ(u8Ataque(calcula(QStringLiteral("Machado")).linha[ColAtq::Multiplicador]), "6");
    // A lower code does not replace a higher one.
    fonte.ativos += armas::Efeito(2, "Golpe", "MAG_2", "<BC>|<TPA>ALL|<MMC>1:3 3:4 4:5|");
    EXPECT_EQ(u8Ataque(calcula(QStringLiteral("Machado")).linha[ColAtq::Multiplicador]), "6");
    // A selector that misses offers nothing.
    fonte.ativos = armas::Efeito(1, "Golpe", "MAG_1", "<BC>|<TPA>AAD|<MMC>2:5 3:6 4:7|");
    // The selector AAD does not take in a melee axe, so its own multiplier of 3 is back.
    EXPECT_EQ(u8Ataque(calcula(QStringLiteral("Machado")).linha[ColAtq::Multiplicador]), "3");
}

TEST_F(CalculaAtaque_, EffectSelectorsAndTheOwnerKey)
{
    segura("501", "72", "Espada Longa");
    segura("503", "41", "Adaga");
    segura("510", "61", "Arco Curto");
    // The effect's conditional row as the recalculation stored it.
    Uteis::SetBEN("<AC>", "1", "BC", "MOR", "2", "P", "MAG_1", "PDJ_7", 0);
    Uteis::SetBEN("<DN>", "1", "BC", "MOR", "1", "P", "MAG_1", "PDJ_7", 0);
    // Several selectors are tried with a weapon they take and one they refuse. AAD takes the bow
    // and refuses the longsword, and ACC does the reverse. PER follows the dagger's piercing
    // damage and COR the longsword's slashing. CCU, ACM and ESD are tried as misses alone, so
    // these rows do not show what they accept.
    struct Caso {
        const char *selector, *arma;
        bool aplica;
    } casos[] = {
        {"ALL", "Espada Longa", true}, {"ALL", "Arco Curto", true},   {"AAD", "Espada Longa", false},
        {"AAD", "Arco Curto", true},   {"ACC", "Espada Longa", true}, {"ACC", "Arco Curto", false},
        {"PER", "Adaga", true},        {"PER", "Espada Longa", false}, {"COR", "Espada Longa", true},
        {"CCU", "Espada Longa", false}, {"ARL", "Adaga", true},       {"AUM", "Espada Longa", true},
        {"ASP", "Adaga", true},        {"ACM", "Adaga", false},       {"ESD", "Espada Longa", false},
    };
    for (const Caso &c : casos) {
        // Replaces the previous case's effect, so exactly one is active on each pass.
        fonte.ativos = armas::Efeito(1, "Bênção", "MAG_1", QStringLiteral("<BC>|<TPA>%1|<BTP>9|<AC>2|<DN>1|").arg(c.selector));
        const TSaidaAtaque s = calcula(QString::fromUtf8(c.arma), QStringLiteral("Duas"));
        const std::string nome = std::string(c.selector) + " " + c.arma;
        EXPECT_EQ(s.texto.contains("Bônus de Ações: +2 (Bênção +2)"), c.aplica) << nome << "\n" << u8Ataque(s.texto);
        // The damage half of the effect must follow the same decision as the attack half: 1 when
        // the selector takes the weapon, 0 when it does not.
        EXPECT_EQ(u8Ataque(s.linha[ColAtq::DanoAcoes]), c.aplica ? "1" : "0") << nome;
    }
    // The fake source logs each owner key it is asked for. The key joins the prefix PDJ_ with the
    // character id 7, and a different one would miss the rows stored above.
    EXPECT_EQ(u8Ataque(fonte.donosLidos.last()), "PDJ_7");
}

TEST_F(CalculaAtaque_, AssociatedFeatsByWeaponKindAndAttack)
{
    segura("501", "72", "Espada Longa");
    segura("510", "61", "Arco Curto");
    talento("201", "Foco em Arma", "Espada Longa");
    talento("202", "Especialização em Arma", "Espada Longa");
    talento("203", "Punho Certeiro");
    talento("204", "Tiro Certeiro");
    // The same feat taken a second time for another weapon, under the same id. It must not add to
    // the longsword: the total below is 14 + 1 = 15, and counting both rows would make it 16.
    talento("201", "Foco em Arma", "Adaga");

    TSaidaAtaque s = calcula(QStringLiteral("Espada Longa"));
    // The trailing comma belongs to the text. Feats 203 and 204 have no weapon attached and are
    // matched by the kind of attack, so neither appears for the longsword.
    EXPECT_EQ(u8Ataque(linhas(s).value(1)), "Talentos Relacionados: Foco em Arma,Especialização em Arma,");
    EXPECT_EQ(u8Ataque(s.linha[ColAtq::AcertoTotal]), "+15");
    // Strength gives 3 and the specialisation 2.
    EXPECT_EQ(u8Ataque(s.linha[ColAtq::BonusDano]), "5");
    EXPECT_TRUE(s.texto.startsWith("Ataques: +15/+10/+5")) << u8Ataque(s.texto);

    // The unarmed strike picks up feat 203 and the bow further down picks up 204. Here the total
    // is again 11 + 3 + 1 = 15.
    s = calcula(QStringLiteral("Ataque Desarmado"));
    EXPECT_EQ(u8Ataque(linhas(s).value(1)), "Talentos Relacionados: Punho Certeiro,");
    EXPECT_EQ(u8Ataque(s.linha[ColAtq::AcertoTotal]), "+15");

    s = calcula(QStringLiteral("Arco Curto"), QStringLiteral("Duas"));
    EXPECT_EQ(u8Ataque(linhas(s).value(1)), "Talentos Relacionados: Tiro Certeiro,");
}

TEST_F(CalculaAtaque_, ProficiencyAndTheElvenWeapons)
{
    segura("501", "72", "Espada Longa");
    const QString linha = QStringLiteral("Penalidade por Não saber Usar a arma: -4");
    // The baseline list also holds COM, the group that covers the longsword. Without it the
    // penalty must appear, which makes the elf's exemption visible afterwards.
    e.proficiencias = QStringLiteral("SIM");
    EXPECT_TRUE(linhas(calcula(QStringLiteral("Espada Longa"))).contains(linha));
    // An elf knows the longsword: its id joins the list and the penalty goes.
    e.racial = QStringLiteral("Elfo");
    const TSaidaAtaque s = calcula(QStringLiteral("Espada Longa"));
    EXPECT_FALSE(linhas(s).contains(linha));
    // The extended list is handed back in the result, with the new id sorted ahead of the existing
    // entry.
    EXPECT_EQ(u8Ataque(s.proficiencias), "72,SIM");
    // A natural attack needs no proficiency.
    e.racial.clear();
    e.proficiencias.clear();
    // The list is completely empty here, so the claws are exempt for being natural and not through
    // some remaining entry.
    EXPECT_FALSE(linhas(calcula(QStringLiteral("Garras"))).contains(linha));
}

// A shield used to bash hits and hurts with its armour enhancement.
TEST_F(CalculaAtaque_, ShieldEnhancementBecomesItsBashBonus)
{
    // The shield's armour value of 2 is read as an attack and damage enhancement: 14 + 2 = 16 to
    // hit and 3 + 2 = 5 damage.
    segura("550", "130", "Escudo Pesado", "<BF>|<BTP>2|<CA>2|");
    TSaidaAtaque s = calcula(QStringLiteral("Escudo Pesado"));
    EXPECT_EQ(u8Ataque(s.linha[ColAtq::AcertoTotal]), "+16");
    EXPECT_EQ(u8Ataque(s.linha[ColAtq::BonusDano]), "5");
    // Without a bonus type 2 or a digit nothing is stored.
    e.itens.clear();
    // The same shield with another bonus type. The value of 2 is still in the code but no longer
    // reaches the attack, which goes back to 14.
    segura("550", "130", "Escudo Pesado", "<BF>|<BTP>9|<CA>2|");
    s = calcula(QStringLiteral("Escudo Pesado"));
    EXPECT_EQ(u8Ataque(s.linha[ColAtq::AcertoTotal]), "+14");
}

// The off hand swings a double weapon's second head: its own enhancement when it has one,
// the first head's otherwise; the main hand keeps the first head's.
TEST_F(CalculaAtaque_, TheOffHandOfADoubleWeaponSwingsItsSecondHead)
{
    sql("insert into item (ID, ITEM, TAMANHO, CATEGORIA, QTDD, DANO, DECISIVO, DISTANCIA, MARGEM, TIPO, CLASSE, BASE, "
        "HABILIDADES, BENEFICIOS, CLASSIFICACAO, SIMILAR, MAGICO) values "
        "(51, 'Bordão', 'Médio', 'Dupla', '1', 'd6', 2, null, 20, 'Concussão', 'Comum', 'CC', null, null, 'Arma', 'Bordão', 0)");
    // Measures one staff in one hand and returns its attack and damage totals as numbers. The item
    // table is emptied first, so the plain staff and the enhanced one are never held together.
    const auto totais = [this](const QString &custom, const QString &mao) {
        e.itens.clear();
        segura("560", "51", "Bordão", custom);
        const TSaidaAtaque s = calcula(QStringLiteral("Bordão"), mao);
        return std::pair{s.linha[ColAtq::AcertoTotal].toInt(), s.linha[ColAtq::BonusDano].toInt()};
    };
    // In these codes AC and DN belong to the first head and PT2 to the second. PT2 replaces the
    // first head's bonus and is not added to it: 2 over a first head of +1 gives 2, not 3. A value
    // of 0 gives +1 to hit and no damage, -1 gives nothing, and with no PT2 at all the off hand
    // shares the first head's enhancement.
    const struct {
        const char *caso, *custom, *mao;
        int acerto, dano; // over the plain staff in the same hand
    } casos[] = {
        {"first head +1, main hand", "<BC>|<BTP>26|<TAM>4|<AC>1|<DN>1|<PT2>2||", "Hábil D", 1, 1},
        {"second head +2, off hand", "<BC>|<BTP>26|<TAM>4|<AC>1|<DN>1|<PT2>2||", "InábilD", 2, 2},
        {"second head masterwork", "<BC>|<BTP>26|<TAM>4|<AC>1|<DN>1|<PT2>0||", "InábilD", 1, 0},
        {"second head plain", "<BC>|<BTP>26|<TAM>4|<AC>1|<DN>1|<PT2>-1||", "InábilD", 0, 0},
        {"second head +1 under a plain first", "<BC>|<BTP>26|<TAM>4|<PT2>1||", "InábilD", 1, 1},
        {"one enhancement: both heads alike", "<BC>|<BTP>26|<TAM>4|<AC>1|<DN>1||", "InábilD", 1, 1},
    };
    for (const auto &c : casos) {
        // The plain staff is measured in the same hand, so the two-weapon penalty and the halved
        // Strength cancel out and the difference is the enhancement alone.
        const auto [acerto0, dano0] = totais(QString(), QString::fromUtf8(c.mao));
        const auto [acerto, dano] = totais(QString::fromUtf8(c.custom), QString::fromUtf8(c.mao));
        EXPECT_EQ(acerto - acerto0, c.acerto) << c.caso;
        EXPECT_EQ(dano - dano0, c.dano) << c.caso;
    }
}

// The second head's own abilities go with it to the off hand; the main hand keeps the first's.
TEST_F(CalculaAtaque_, TheOffHandOfADoubleWeaponCarriesItsSecondHeadsAbilities)
{
    sql("insert into item (ID, ITEM, TAMANHO, CATEGORIA, QTDD, DANO, DECISIVO, DISTANCIA, MARGEM, TIPO, CLASSE, BASE, "
        "HABILIDADES, BENEFICIOS, CLASSIFICACAO, SIMILAR, MAGICO) values "
        "(51, 'Bordão', 'Médio', 'Dupla', '1', 'd6', 2, null, 20, 'Concussão', 'Comum', 'CC', null, null, 'Arma', 'Bordão', 0)");
    // HB2 lists the second head's abilities and CHAB the first's. Once PT2 is present the heads
    // are separate, and the off hand gets nothing from CHAB even when HB2 is missing. Without PT2
    // the staff counts as one weapon and CHAB reaches the off hand too.
    const struct {
        const char *caso, *custom, *mao, *extras;
    } casos[] = {
        {"second head's ability, off hand", "<BC>|<BTP>26|<TAM>4|<AC>1|<DN>1|<PT2>1|<HB2>12-||", "InábilD",
         "(Flamejante 1d6 por Fogo)"},
        {"second head's ability, main hand", "<BC>|<BTP>26|<TAM>4|<AC>1|<DN>1|<PT2>1|<HB2>12-||", "Hábil D", ""},
        {"first head's ability, off hand", "<BC>|<BTP>26|<TAM>4|<AC>1|<DN>1|<PT2>1|<CHAB>12-||", "InábilD", ""},
        {"first head's ability, main hand", "<BC>|<BTP>26|<TAM>4|<AC>1|<DN>1|<PT2>1|<CHAB>12-||", "Hábil D",
         "(Flamejante 1d6 por Fogo)"},
        {"one head for both: the ability on both", "<BC>|<BTP>26|<TAM>4|<AC>1|<DN>1|<CHAB>12-||", "InábilD",
         "(Flamejante 1d6 por Fogo)"},
    };
    for (const auto &c : casos) {
        e.itens.clear();
        segura("560", "51", "Bordão", QString::fromUtf8(c.custom));
        const TSaidaAtaque s = calcula(QStringLiteral("Bordão"), QString::fromUtf8(c.mao));
        EXPECT_EQ(u8Ataque(s.linha[ColAtq::Extras]), c.extras) << c.caso;
    }
}

TEST_F(CalculaAtaque_, TowerShieldPenalty)
{
    segura("501", "72", "Espada Longa");
    e.escudo = QStringLiteral("Escudo de Corpo");
    // The shield's name in the input is also the key under which the fake source answers with its
    // catalogue id, 2060, and an empty custom code. Both must use the same name.
    fonte.doPersonagem.insert(e.escudo, {{"ID_ITEM", "2060"}, {"CUSTOM", ""}});
    const QString linha = QStringLiteral("Penalidade de Ataque com Escudo de Corpo: -2");
    EXPECT_TRUE(linhas(calcula(QStringLiteral("Espada Longa"))).contains(linha));
    e.escudo45 = true;
    EXPECT_FALSE(linhas(calcula(QStringLiteral("Espada Longa"))).contains(linha));
    // The first exemption is switched off again, so the next check shows that the active action
    // AÇA_208 lifts the penalty on its own.
    e.escudo45 = false;
    e.origensAtivas = QStringLiteral("AÇA_208");
    EXPECT_FALSE(linhas(calcula(QStringLiteral("Espada Longa"))).contains(linha));
}

TEST_F(CalculaAtaque_, ImprovisedProfileAndWeaponSize)
{
    e.tamanho = 4;
    // The profile is text split by slashes: size, damage types, dice count, die. Size costs 2 for
    // each step away from the character's 4, in either direction, so Grande above and Pequeno
    // below both give -2.
    TSaidaAtaque s = calcula(QStringLiteral("Arma Improvisada"), QStringLiteral("Hábil"),
                             QStringLiteral("Grande/Con/Per/2/d6/"));
    EXPECT_EQ(u8Ataque(s.linha[ColAtq::TipoDano]), "Con/Per");
    EXPECT_EQ(u8Ataque(s.linha[ColAtq::QtdDados] + s.linha[ColAtq::Dado]), "2d6");
    EXPECT_TRUE(linhas(s).contains("Penalidade por Arma de Tamanho Inadequado: -2 Grande")) << u8Ataque(s.texto);
    // The short form "Con" from the profile comes back here as the full damage word, while the row
    // keeps the abbreviations.
    EXPECT_EQ(u8Ataque(s.tipoImprovisada.value_or("-")), "Concussão");

    // This profile names one damage type and has an empty field ahead of the die. It must still
    // give a single type with no stray slash, and a count of 1.
    s = calcula(QStringLiteral("Arma Improvisada"), QStringLiteral("Hábil"), QStringLiteral("Pequeno/Cortante//d8/"));
    EXPECT_EQ(u8Ataque(s.linha[ColAtq::TipoDano]), "Cortante");
    EXPECT_EQ(u8Ataque(s.linha[ColAtq::QtdDados] + s.linha[ColAtq::Dado]), "1d8");
    EXPECT_TRUE(linhas(s).contains("Penalidade por Arma de Tamanho Inadequado: -2 Pequeno"));

    // The largest size word is recognised: 2 x (9 - 4).
    segura("560", "95", "Espada Titânica");
    s = calcula(QStringLiteral("Espada Titânica"));
    EXPECT_TRUE(linhas(s).contains("Penalidade por Arma de Tamanho Inadequado: -10 Colossal+")) << u8Ataque(s.texto);
    // One size easier with feature 169.
    e.talentos = QStringLiteral("169");
    s = calcula(QStringLiteral("Espada Titânica"));
    // One step less makes it 2 x (5 - 1) = 8.
    EXPECT_TRUE(linhas(s).contains("Penalidade por Arma de Tamanho Inadequado: -8 Colossal+"));

    // A Small character's natural attack shrinks from Medium; a size step from an
    // effect brings it back.
    e.talentos.clear();
    e.tamanho = 3;
    s = calcula(QStringLiteral("Garras"));
    EXPECT_EQ(u8Ataque(s.linha[ColAtq::QtdDados] + s.linha[ColAtq::Dado]), "1d3");
    fonte.ativos = armas::Efeito(1, "Crescer", "MAG_5", "<BC>|<TPA>ALL|<ACD>|");
    s = calcula(QStringLiteral("Garras"));
    EXPECT_EQ(u8Ataque(s.linha[ColAtq::QtdDados] + s.linha[ColAtq::Dado]), "1d4");
}

TEST_F(CalculaAtaque_, WeaponAbilitiesAndAdditionalDamage)
{
    // "x" names no ability and is skipped; 12 and 138 are read.
    segura("570", "72", "Espada Longa", "<CHAB>12-x-45|");
    const TSaidaAtaque s = calcula(QStringLiteral("Espada Longa"));
    EXPECT_EQ(u8Ataque(dano(s)), "Dano: 1d8 +3");
    // The fire damage is listed after the modifiers and not in the "Dano:" line, which stays at
    // 1d8 +3 because the extra dice are not summed into it.
    EXPECT_TRUE(s.texto.contains("Calculos do Dano:\rMod. Força (+16 = +3 x 1): +3 (Flamejante 1d6 por Fogo)"))
        << u8Ataque(s.texto);
    // The sonic dice belong to the critical and appear in this line alone, while the extras column
    // below joins both kinds of damage.
    EXPECT_EQ(u8Ataque(critico(s)), "Acerto Crítico (19/20 X 2): 2d8 +6 (Decisivo 1d10 por Sônico)");
    EXPECT_EQ(u8Ataque(s.linha[ColAtq::Extras]), "(Flamejante 1d6 por Fogo; Decisivo 1d10 por Sônico)");
    EXPECT_TRUE(s.texto.endsWith("Habilidades da Arma: \rFlamejante: Causa dano de fogo\r"
                                 "Sopro: estrondo no decisivo\r"))
        << u8Ataque(s.texto);
    // An entry that is not a number has to be dropped without leaving an error message behind.
    EXPECT_EQ(u8Ataque(Uteis::ErrorBuffer()), "");
}

TEST_F(CalculaAtaque_, BreakageWithAnEnduranceOfZero)
{
    segura("580", "72", "Espada Longa");
    e.itensQuebram = true;
    // PV counts damage taken, so it rises towards the limit. A third field of 0 or below gives a
    // limit of 30 in these cases, while 20 is used as it stands. The wording follows the share
    // lost: 1 of 20 costs nothing, 12 of 30 costs 1, 27 of 30 costs 3, and 20 of 20 costs 5.
    struct Caso {
        const char *quebrar, *pv;
        int largura, imagem;
        const char *linha;
    } casos[] = {
        {"S|10|0|C", "27", 28, 8, "A arma está severamente danificada causando -3 de Dano (27/30)"},
        {"S|10|-4|C", "12", 28, 6, "A arma está danificada causando -1 de Dano (12/30)"},
        {"S|10|20|C", "20", 28, 9, "A arma está totalmente danificada causando -5 de Dano (20/20)"},
        {"S|10|20|C", "1", 0, 0, "A arma está levemente danificada, ainda sem penalidades (1/20)"},
        {"", "", 0, 0, ""},
    };
    for (const Caso &c : casos) {
        // The key is the ledger row id given to segura(), not the catalogue id 72, so breakage
        // belongs to the one weapon held.
        fonte.quebras["580"] = {{"QUEBRAR", c.quebrar}, {"PV", c.pv}};
        // Reset for each case so that a worse breakage set earlier cannot affect the next one.
        e.piorQuebra = 0;
        const TSaidaAtaque s = calcula(QStringLiteral("Espada Longa"));
        // An assertion that ends the test, because the lines below read the marker and doing so on
        // an empty optional is undefined.
        ASSERT_TRUE(s.marcador.has_value());
        EXPECT_EQ(s.marcador->largura, c.largura) << c.quebrar << " " << c.pv;
        EXPECT_EQ(s.marcador->imagem, c.imagem) << c.quebrar << " " << c.pv;
        if (*c.linha) {
            EXPECT_TRUE(linhas(s).contains(QString::fromUtf8(c.linha))) << u8Ataque(s.texto);
        } else {
            EXPECT_FALSE(s.texto.contains("danificada"));
        }
    }
    // A non-player character's weapons never break: the glyph hides.
    e.naoJogador = true;
    fonte.quebras["580"] = {{"QUEBRAR", "S|10|20|C"}, {"PV", "20"}};
    const TSaidaAtaque s = calcula(QStringLiteral("Espada Longa"));
    EXPECT_EQ(s.marcador->largura, 0);
    // The same fully damaged state that cost 5 damage above takes nothing off here.
    EXPECT_EQ(u8Ataque(s.linha[ColAtq::DanoAcoes]), "0");
}

TEST_F(CalculaAtaque_, AWeaponNoLongerHeldKeepsItsRow)
{
    TSaidaAtaque antes = calcula(QStringLiteral("Ataque Desarmado"));
    e.linha = antes.linha;
    e.item = QStringLiteral("Espada Vendida");
    e.linha[ColAtq::IdArma] = QStringLiteral("72");
    e.linha[ColAtq::Arma] = e.item;
    e.linha[ColAtq::AC] = QStringLiteral("1");
    // Called directly because calcula() would replace the row with a blank one. The test needs a
    // row still filled from an earlier attack, to see which columns survive once the weapon is not
    // found.
    const TSaidaAtaque s = Ataque::Calcula(e, fonte);
    EXPECT_EQ(u8Ataque(s.texto), "Arma não encontrada no inventário");
    EXPECT_EQ(u8Ataque(s.linha.mid(0, 7).join('|')), "72|Espada Vendida|Hábil|BA|1||");
    // The first seven columns, which identify the attack and its settings, are kept; everything
    // computed after them is emptied so no stale totals remain beside the message.
    EXPECT_EQ(u8Ataque(s.linha.mid(7).join("")), "");
}

TEST_F(CalculaAtaque_, RangedTouchGivesTheAttackLineOnly)
{
    e.modificadores[1] = 2;
    const TSaidaAtaque s = calcula(QStringLiteral("Toque à Distância"));
    EXPECT_EQ(u8Ataque(s.texto), "Ataques: +13/+8/+3");
    // Base attack 11 plus Dexterity 2. The value has no sign here, unlike the text, and the row's
    // own total is left empty.
    EXPECT_EQ(u8Ataque(s.toqueDistancia.value_or("-")), "13");
    EXPECT_FALSE(s.toque.has_value());
    EXPECT_EQ(u8Ataque(s.linha[ColAtq::AcertoTotal]), "");

    // The unarmed attack writes the touch with the power attack taken back.
    e.valorPoder = 2;
    const TSaidaAtaque d = calcula(QStringLiteral("Ataque Desarmado"));
    EXPECT_EQ(u8Ataque(d.linha[ColAtq::AcertoTotal]), "+12");
    // The strike itself is 11 + 3 - 2 = 12. The touch value adds the 2 back and gives 14.
    EXPECT_EQ(u8Ataque(d.toque.value_or("-")), "14");
}

// Fixed attack bonuses the gathering listed: each entry counts, a stacking feat's further
// time as much as its first.
TEST_F(CalculaAtaque_, EveryListedFixedBonusCounts)
{
    segura("501", "72", "Espada Longa");
    const QString proeza = QStringLiteral("<BC>|<AC>1|<TPA>ALL|");
    // Builds one entry in the form the calculation reads, closing comma included, so entries can
    // be joined by plain concatenation.
    auto entrada = [](const QString &org, const QString &ben) {
        return QStringLiteral("<ORG>") + org + QStringLiteral("</ORG><BENEFICIOS>") + ben + QStringLiteral("</BENEFICIOS>,");
    };
    // The second taking has a plus sign after its origin, TAL_63+, and otherwise identical
    // benefits, so dropping duplicates by content would lose it. The third entry comes from
    // another feat, with its fields in another order and the selector ACC, and still counts: 1 + 1
    // + 1 = 3.
    struct Caso {
        const char *nome;
        QString lista, linha;
    } casos[] = {
        {"Epic Prowess once", entrada("TAL_63", proeza), "Bônus Mágico e Outros: +1"},
        {"Epic Prowess twice", entrada("TAL_63", proeza) + entrada("TAL_63+", proeza), "Bônus Mágico e Outros: +2"},
        {"and another feat's equal bonus",
         entrada("TAL_63", proeza) + entrada("TAL_63+", proeza) + entrada("TAL_203", "<BC>|<TPA>ACC|<AC>1|"),
         "Bônus Mágico e Outros: +3"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        e.beneficiosAtaque = c.lista;
        const TSaidaAtaque s = calcula(QStringLiteral("Espada Longa"));
        // The line goes on with its sources in parentheses, and cutting there leaves just the
        // label and the total to compare.
        EXPECT_EQ(u8Ataque(linhaCom(s, "Bônus Mágico e Outros").section('(', 0, 0)), u8Ataque(c.linha)) << u8Ataque(s.texto);
    }
}
