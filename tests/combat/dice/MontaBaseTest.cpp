// The weapon base set-up with its sources faked: a sheet weapon by base, a tracker
// creature's attack line and its records, disarm, touch attacks, the extra-damage question.
#include "EstadoRolagem.h"
#include "MontaBase.h"
#include "Sessao.h"
#include "TextoUtf8.h"

#include <QMap>
#include <gtest/gtest.h>

namespace {

// One object implements both source interfaces, so the tests pass f twice to MontaBase. A test
// fills the fields it needs; a key left out of a map reads as an empty text, an empty list or 0,
// which is how a missing record is simulated.
struct Fontes : Rolagem::IFontesTipo, Rolagem::IFontesBase {
    Rolagem::TValoresPersonagem per;
    Rolagem::TValoresCriatura cri;
    QMap<int, QStringList> linhas;
    QList<QStringList> ataquesCriatura;
    QString rastreador, fornecida, toque, talentosCriatura;
    QMap<QString, QString> itens, monstro, modelo;
    QMap<QString, int> somas;
    QStringList pedidos;

    Rolagem::TValoresPersonagem Personagem() override { return per; }
    Rolagem::TValoresCriatura Criatura() override { return cri; }
    // The joins bind tighter than the comparison, so the whole "section/key" text is compared; a
    // key other than Ataques/Toque reads as empty.
    QString LerFicha(const QString &s, const QString &c) override { return s + "/" + c == "Ataques/Toque" ? toque : QString(); }
    QList<QStringList> Especiais() override { return {}; }
    QList<QStringList> AtaquesCriatura() override { return ataquesCriatura; }
    QStringList LinhaAtaque(int l) override { return linhas.value(l); }
    QString AtaquesRastreador() override { return rastreador; }
    QString ArmaFornecida() override { return fornecida; }
    bool RegraQuebra() override { return false; }
    // The sum is looked up by type and id alone, so a wrong owner or mode would still get its
    // value. Tests that care about the owner check the full request text in pedidos, such as
    // "<AC>|1|M3|M".
    int SomaBeneficios(const QString &t, const QString &id, const QString &dono, const QString &modo) override
    {
        pedidos << t + "|" + id + "|" + dono + "|" + modo;
        return somas.value(t + "|" + id);
    }
    QString Tamanho(const QString &) override { return {}; }
    QString Item(const QString &id, bool) override { return itens.value(id); }
    QString ItemCampo(const QString &, const QString &) override { return "#"; }
    QString Escudo(const QString &, const QString &) override { return {}; }
    QString Quebrar(const QString &) override { return {}; }

    // An empty creature id switches the lookup to the template map, so one method serves both
    // steps of the fallback: "5/40" is a creature key, "6/7" a template key.
    QString MonstroAtaque(const QString &arm, const QString &mon, const QString &mod) override
    {
        return mon.isEmpty() ? modelo.value(arm + "/" + mod) : monstro.value(arm + "/" + mon);
    }
    // The "tm/" prefix lets the size table share the map with the template's attack rows without
    // their keys meeting, as in "tm/7/Médio".
    QString ModeloTamanho(const QString &mod, const QString &tam) override { return modelo.value("tm/" + mod + "/" + tam); }
    // These two values come back in the map keys of the tracker test: 40 in "5/40" and 7 in "6/7".
    // Changing one here means changing the keys there.
    QString CelulaRastreador(int coluna) override { return coluna == 23 ? "40" : coluna == 24 ? "7" : QString(); }
    int NivelClasse(const QString &) override { return 0; }
    QString TalentosCriatura() override { return talentosCriatura; }
};

// Records what would be shown, in one list, so order and number can be checked together. Nothing
// answers a question: a test that needs a yes calls the follow-up function itself.
struct Perguntas : IPerguntasRolagem {
    QStringList ditas;
    void Pergunta(const QString &t, const QString &, const QString &, const QString &, int n) override
    {
        ditas << QString::number(n) + ":" + t;
    }
    void Alerta(const QString &t) override { ditas << "alerta:" + t; }
    void Erro(const QString &t) override { ditas << "erro:" + t; }
};

class MontaBaseTest : public ::testing::Test {
protected:
    Fontes f;
    Perguntas m;
    Rolagem::TCamposTipo c;
    // The session, the roll state and the base data are shared objects reached through functions,
    // so values left by an earlier test would change the sums here unless they are reset first.
    void SetUp() override
    {
        Sessao() = TSessao{};
        EstadoRolagem() = TEstadoRolagem{};
        Rolagem::BaseRolagem() = Rolagem::TBaseRolagem{};
        c.base = 0;
    }
    void TearDown() override
    {
        Sessao() = TSessao{};
        EstadoRolagem() = TEstadoRolagem{};
        Rolagem::BaseRolagem() = Rolagem::TBaseRolagem{};
    }
    // A sheet longsword: total +9, 1d8+3, 19-20 x2, with extra damage.
    void espadaNaFicha()
    {
        Sessao().OrgPDJ = "Ficha";
        Sessao().vID_PER = "12";
        // Twenty empty cells are created first because the row is filled by index up to 18; cells
        // that are not set stay empty texts.
        QStringList l(20);
        l[0] = "5";
        l[1] = "Espada";
        l[8] = "9";
        l[9] = "1";
        l[10] = "d8";
        l[11] = "3";
        l[12] = "19";
        l[13] = "2";
        l[17] = "1";
        l[18] = "0";
        // Key 1 is the number in front of "001_Espada"; the name after the underscore is not part
        // of the key.
        f.linhas[1] = l;
        f.itens["5"] = "<ID>5</ID><CATEGORIA>Duas Mãos</CATEGORIA><TAMANHO>Médio</TAMANHO>";
    }
};

TEST_F(MontaBaseTest, SheetBaseFourLowersTheAttackAndLeavesTheDamage)
{
    espadaNaFicha();
    // The same fields are reused for bases 0, 1 and 3, giving 9, 4 and -6. The damage bonus must
    // still be 3 after the third run, so nothing may pile up between runs.
    for (int base : {0, 1, 3}) {
        c.base = base;
        Rolagem::MontaBase("001_Espada", c, f, f, m);
        EXPECT_EQ(c.sd[Rolagem::Dado::D20], QString::number(9 - 5 * base)) << base;
        EXPECT_EQ(c.qd[Rolagem::Dado::D8], "1");
        EXPECT_EQ(c.sd[Rolagem::Dado::D8], "3");
        EXPECT_EQ(EstadoRolagem().arma.sMARGEM, "19");
        EXPECT_FALSE(Sessao().vMontando);
    }
}

TEST_F(MontaBaseTest, TrackerCreatureLineUsesTheWeaponsRecordAndFallbacks)
{
    // With no sheet origin and FrmINI as the calling form, the attack comes from the tracker text,
    // and benefits are asked for under the owner in vTPINI.
    Sessao().CallingFormName = "FrmINI";
    Sessao().vTPINI = "M3";
    f.cri.atributos = {9, 14, 10, 10, 10, 10}; // Strength -1
    f.cri.bba = 4;
    f.cri.tamanho = u8("Médio");
    // Item 5 has no damage of its own: the creature's row gives 2d6, its XFOR 1,5.
    f.itens["5"] = u8("<ID>5</ID><CATEGORIA>Leve</CATEGORIA><DUR>10</DUR><DECISIVO>3</DECISIVO><MARGEM>19</MARGEM>");
    f.monstro["5/40"] = "<QTD_DADO>2</QTD_DADO><DADO>d6</DADO><XFOR>1,5</XFOR>";
    f.somas["<AC>|1"] = 1;
    // |item|x|kind|code|attack|damage|multiplier|extra|count
    f.rastreador = "<AR0>|5|x|2|F|3|2|1|fogo|2</AR0><AR1>|6|x|1|F|3|2|1||1</AR1>";
    c.base = 1;
    Rolagem::MontaBase("000_Garra", c, f, f, m);
    // The sum is 7: attack 3 from the line, Strength -1, base attack 4 and benefit 1, with the +5
    // and the -5 cancelling out.
    EXPECT_EQ(c.sd[Rolagem::Dado::D20], QString::number(3 + 5 - 1 + 4 + 1 - 5));
    EXPECT_EQ(EstadoRolagem().arma.QrArma, f.itens["5"]) << "the creature keeps its weapon record";
    EXPECT_EQ(Rolagem::BaseRolagem().DcMon, 3);
    EXPECT_EQ(EstadoRolagem().arma.sDECISIVO, "3");
    EXPECT_EQ(EstadoRolagem().arma.sMARGEM, "19");
    EXPECT_EQ(EstadoRolagem().arma.sDANO, "+1") << "-1 x 1,5 cut to -1, +2";
    // The multiplier 3 applies to dice and bonus alike: 2d6 becomes 6d6 and +1 becomes +3.
    EXPECT_EQ(Rolagem::BaseRolagem().dCrit, "6d6 +3");
    EXPECT_EQ(Rolagem::BaseRolagem().ataques, 2);
    EXPECT_EQ(c.qd[Rolagem::Dado::D6], "2");
    EXPECT_EQ(c.sd[Rolagem::Dado::D6], "1");
    EXPECT_TRUE(f.pedidos.contains("<AC>|1|M3|M"));

    // No creature row with dice: the template's "dx" reads the size table of the template.
    f.itens["6"] = "<ID>6</ID><DECISIVO>2</DECISIVO>";
    f.modelo["6/7"] = "<QTD_DADO>1</QTD_DADO><DADO>dx</DADO>";
    f.modelo[u8("tm/7/Médio")] = "<QTD_DADO>1</QTD_DADO><DADO>d10</DADO>";
    c.base = 0;
    Rolagem::MontaBase("001_Mordida", c, f, f, m);
    EXPECT_EQ(c.qd[Rolagem::Dado::D10], "1");
    // The run before put 2 dice in this row, so an empty text shows that the old weapon's dice are
    // removed when the new one uses another die.
    EXPECT_EQ(c.qd[Rolagem::Dado::D6], "");
    EXPECT_EQ(EstadoRolagem().arma.sDANO, "+1") << "kind 1 at index 0 takes Strength once";
    // With multiplier 2, 1d10 +1 becomes 2d10 +2.
    EXPECT_EQ(Rolagem::BaseRolagem().dCrit, "2d10 +2");
}

TEST_F(MontaBaseTest, DisarmAnsweredWithATwoHandedWeapon)
{
    espadaNaFicha();
    Sessao().vAguardando = "Desarme";
    // The size record is placed in the shared state by hand, because the fake's Tamanho gives
    // nothing and MontaBase runs here without MontaTipo.
    EstadoRolagem().QrTAM = "<AGARRAR>4</AGARRAR>";
    f.somas[u8("<AÇA>|94")] = 2;
    Rolagem::MontaBase("001_Espada", c, f, f, m);
    // The opposed bonus is 19: sheet total 9, benefits 2, AGARRAR 4 and another 4 that goes with
    // the two-handed weapon.
    EXPECT_EQ(c.sd[Rolagem::Dado::D22], QString::number(9 + 2 + 4 + 4));
    EXPECT_TRUE(f.pedidos.contains(u8("<AÇA>|94|PDJ_12|P")));
    // The items are a comma-separated list of ids; having 2484 in it raises the opposed bonus by
    // 10, from 19 to 29.
    f.per.itens = "3,2484";
    Rolagem::MontaBase("001_Espada", c, f, f, m);
    EXPECT_EQ(c.sd[Rolagem::Dado::D22], QString::number(9 + 2 + 4 + 4 + 10));

    EstadoRolagem().rAuto = "AtaqueOP";
    // The row still holds 29 from the run before, so it is emptied first; otherwise an old value
    // could not be told from a newly computed one.
    c.sd[Rolagem::Dado::D22] = "";
    Rolagem::MontaBase("001_Espada", c, f, f, m);
    EXPECT_EQ(c.sd[Rolagem::Dado::D22], "") << "an opportunity attack has no opposed check";
}

TEST_F(MontaBaseTest, SuppliedGauntletCannotDisarm)
{
    Sessao().OrgPDJ = "Ficha";
    EstadoRolagem().vATQ_AE = "Desarme";
    f.fornecida = "<ID_ARM>648</ID_ARM><AAC>1</AAC><NC>2</NC><ATR>FOR</ATR><QTD>1</QTD><DD>d4</DD><ADN>0</ADN>";
    f.itens["648"] = "<ID>648</ID>";
    Rolagem::MontaBase("000_Manopla", c, f, f, m);
    EXPECT_EQ(c.sd[Rolagem::Dado::D22], "99");
    EXPECT_TRUE(m.ditas.contains(u8("erro:Não é possível desarmar alguém usando manopla com cravos")));
    // The loop relies on the damage dice standing in one unbroken run of the enumeration, from D12
    // to D2.
    for (int i = Rolagem::Dado::D12; i <= Rolagem::Dado::D2; ++i)
        EXPECT_EQ(c.qd[i], "") << "a disarm rolls no damage";
}

TEST_F(MontaBaseTest, TouchAttackEmptiesEveryDamageRow)
{
    espadaNaFicha();
    Rolagem::MontaBase("001_Espada", c, f, f, m);
    // The row has to be filled before the touch attack, or the emptiness checked below would prove
    // nothing.
    ASSERT_EQ(c.qd[Rolagem::Dado::D8], "1");
    f.toque = "6";
    f.per.atributos = {12, 16, 10, 10, 10, 10};
    Rolagem::MontaBase(u8("Ataque de Toque a Distância"), c, f, f, m);
    // The sheet's touch 6 loses Strength 12 (+1) and gains Dexterity 16 (+3), giving 8.
    EXPECT_EQ(c.sd[Rolagem::Dado::D20], QString::number(6 - 1 + 3));
    for (int i = Rolagem::Dado::D12; i <= Rolagem::Dado::D2; ++i)
        EXPECT_EQ(c.qd[i] + c.sd[i], "") << i;
}

TEST_F(MontaBaseTest, ExtraDamageQuestionOncePerCategoryChangeAndItsYesAddsOnce)
{
    espadaNaFicha();
    EstadoRolagem().arma.DnExtra = "1d6 por fogo";
    Rolagem::MontaBase("001_Espada", c, f, f, m);
    Rolagem::MontaBase("001_Espada", c, f, f, m);
    EXPECT_EQ(m.ditas, QStringList({"10:Somar 1d6 por fogo"}));
    // Plays the part of a yes to the question, adding the dice to the rows and the element to the
    // list.
    Rolagem::SomaDanoExtra(c, "Ficha");
    EXPECT_EQ(c.qd[Rolagem::Dado::D6], "1");
    EXPECT_EQ(Rolagem::BaseRolagem().listas.dele, "1d6(Fogo)");
    // The next category change asks again; the base set-up empties the rows the answer filled.
    EstadoRolagem().vPerguntar = true;
    Rolagem::MontaBase("001_Espada", c, f, f, m);
    EXPECT_EQ(m.ditas.size(), 2);
    EXPECT_EQ(c.qd[Rolagem::Dado::D6], "");
}

TEST_F(MontaBaseTest, ShieldAttackWarnsUnlessTheFeatOrTheActionCoversIt)
{
    espadaNaFicha();
    // Row 2 has no line in the fake, so the warning here comes from the name in the kind, not from
    // weapon data.
    Rolagem::MontaBase("002_Escudo Pesado", c, f, f, m);
    EXPECT_TRUE(m.ditas.contains(u8("alerta:Ao atacar com escudo o personagem perderá seu bônus na CA")));
    m.ditas.clear();
    f.per.talentos = "150";
    Rolagem::MontaBase("002_Broquel", c, f, f, m);
    EXPECT_TRUE(m.ditas.isEmpty());
    // The feat is taken away again so that action 208 alone has to silence the warning.
    f.per.talentos.clear();
    Sessao().vAllAtivos = u8("AÇA_208");
    Rolagem::MontaBase("002_Escudo", c, f, f, m);
    EXPECT_TRUE(m.ditas.isEmpty());
}

}
