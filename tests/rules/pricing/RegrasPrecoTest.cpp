// The calculators' shared rules on the SRD fixture: spell search, class entries, caster
// levels, the first-show lists, material and size rules, bonus types and prices.

#include "CopiaBancoRegras.h"
#include "EscritaCodigo.h"
#include "FixturaPreco.h"
#include "PrintQt.h"
#include "RegrasPreco.h"
#include "RestauraCodigo.h"

#include <QSet>
#include <QTemporaryDir>

using Preco::TFiltroCampanha;

namespace {
// Holds the pricing rules to literal expected results, in three settings. Tests on the fixture
// read its small rule set through dados and first add the rows they need with sql(), so the
// inserts must run before the call that should see them. Plain tests pass text and numbers
// straight to the functions and need no database. The last two open a copy of the built rules
// database and skip when there is none. Results of one rule feed the next: a found spell id gives
// class entries, and an entry gives caster levels.
class RegrasPreco : public FixturaPreco {};
}

TEST_F(RegrasPreco, SpellSearchOutcomes)
{
    // The extra rows create name clashes. 201 and 900 begin with the whole names of 200 and 296,
    // so a full name must win over a longer one, and 901 shares "Disfarçar" with 243, so the typed
    // hyphen has to decide.
    sql(R"(insert into magias (ID, MAGIA) values (201, 'Curar Ferimentos Leves em Massa'), (900, 'Bola de Fogo Controlável'),
             (901, 'Disfarçar Objeto');)");
    // An id of 0 with an empty text stands for no single match, whether nothing matched, several
    // did or the text was too short.
    const struct {
        const char *texto;
        int id;
        const char *mostra;
    } casos[] = {
        {"pele", 608, "Pele Rochosa"},                        // a lower-case prefix of one name completes
        {"PELE ROCHOSA", 608, "Pele Rochosa"},                // equal but for case: the stored name
        {"Curar Ferimentos Leves", 200, "Curar Ferimentos Leves"}, // also the start of another: this one
        {"curar ferimentos leves", 200, "Curar Ferimentos Leves"},
        {"Curar", 0, ""},                                     // several
        {"Bola de Fogo", 296, "Bola de Fogo"},
        {"Di", 0, ""},                                        // too short
        {"Xyz", 0, ""},
        {"Dis%", 0, ""},                                      // a wildcard typed is a character
        {"Disfarçar-", 243, "Disfarçar-se"},
    };
    for (const auto &c : casos) {
        // The empty filter bans nothing, so the outcome depends on the names alone.
        const Preco::TBuscaMagia b = Preco::BuscaMagia(dados, QString::fromUtf8(c.texto), {});
        EXPECT_EQ(b.idMagia, c.id) << c.texto;
        EXPECT_EQ(b.texto, QString::fromUtf8(c.mostra)) << c.texto;
    }
    // Banned spells are left out: the other one becomes the only match.
    TFiltroCampanha f;
    // With 200 banned, "Curar" no longer matches two spells and resolves to 201, where the table
    // above expects 0.
    f.banMag = QStringLiteral("200");
    EXPECT_EQ(Preco::BuscaMagia(dados, QStringLiteral("Curar"), f).idMagia, 201);
    // Text that is not a list of whole numbers must not become part of the query's condition:
    // "Pele" still finds 608 alone.
    f.banMag = QStringLiteral("1) or (1=1");
    EXPECT_EQ(Preco::BuscaMagia(dados, QStringLiteral("Pele"), f).idMagia, 608);
}

TEST_F(RegrasPreco, ClassEntriesInLevelOrderWithTheWizardsAfterTheSorcerers)
{
    // Gives the fireball a third entry at a higher circle, to show that circle 4 sorts after both
    // entries of circle 3.
    sql("insert into magias_cla (ID_MAG, ID_CLA, NIVEL) values (296, 3, 4);");
    const Preco::TEntradasClasse bola = Preco::EntradasClasse(dados, 296);
    EXPECT_EQ(bola.entradas, QStringList({"Fet_3º Niv", "Mag_3º Niv", "Clr_4º Niv"}));
    // The chosen entry is not simply the first: the wizard's wins here although the sorcerer's
    // stands before it.
    EXPECT_EQ(bola.Escolhida(), "Mag_3º Niv");

    const Preco::TEntradasClasse curar = Preco::EntradasClasse(dados, 200);
    EXPECT_EQ(curar.entradas, QStringList({"Brd_1º Niv", "Clr_1º Niv", "Drd_1º Niv", "Pal_1º Niv", "Rgr_2º Niv"}));
    // Without a wizard entry the cleric's is chosen, again ahead of an earlier one, the bard's.
    EXPECT_EQ(curar.Escolhida(), "Clr_1º Niv");

    // A spell with neither wizard nor cleric has no default, so the choice falls back to the first
    // entry in circle order: druid 2 comes before bard 3, although both rows are new.
    sql("insert into magias (ID, MAGIA) values (950, 'Sem Clérigo nem Mago'); "
        "insert into magias_cla (ID_MAG, ID_CLA, NIVEL) values (950, 4, 2), (950, 2, 3);");
    const Preco::TEntradasClasse outra = Preco::EntradasClasse(dados, 950);
    EXPECT_EQ(outra.padrao, "");
    EXPECT_EQ(outra.Escolhida(), "Drd_2º Niv");
    // Id 0 is what the spell search returns without a match, so it must give an empty list.
    EXPECT_TRUE(Preco::EntradasClasse(dados, 0).entradas.isEmpty());
}

TEST_F(RegrasPreco, CasterLevelsStartWhereTheRaisedCircleOpens)
{
    // meta is added to the circle in the entry before the level is looked up. "Mag_3º Niv" with 1
    // asks for circle 4, which wizards reach at level 7 and sorcerers at 8. A staff has a floor of
    // its own: the cleric's circle 1 starts at 8 instead of 1.
    const struct {
        const char *entrada;
        int meta;
        bool cajado;
        int minimo;
    } casos[] = {
        {"Mag_3º Niv", 0, false, 5}, {"Mag_3º Niv", 1, false, 7}, {"Fet_3º Niv", 1, false, 8},
        {"Clr_1º Niv", 0, false, 1}, {"Clr_1º Niv", 0, true, 8},  {"Pal_1º Niv", 0, false, 4},
        {"Fet_4º Niv", 2, false, 12}, {"Mag_9º Niv", 1, false, 1}, // no circle 10: from the lowest level
    };
    for (const auto &c : casos) {
        const Preco::TNiveisConjurador n = Preco::NiveisConjurador(dados, QString::fromUtf8(c.entrada), c.meta, c.cajado);
        EXPECT_EQ(n.minimo, c.minimo) << c.entrada << " +" << c.meta;
        // value() gives an empty string on an empty list, so a missing list fails the comparison
        // instead of reading out of range.
        EXPECT_EQ(n.niveis.value(0), QString::number(c.minimo)) << c.entrada;
        EXPECT_EQ(n.niveis.value(n.niveis.size() - 1), "20") << c.entrada;
    }
    EXPECT_EQ(Preco::NiveisConjurador(dados, QStringLiteral("Mag_3º Niv"), 0, false).idClasse, 8);
    EXPECT_TRUE(Preco::NiveisConjurador(dados, QString(), 0, false).niveis.isEmpty());
    // An empty or unknown feat name adds 0, so either of the two choices may be left blank.
    EXPECT_EQ(Preco::AumentoMetamagia(dados, QStringLiteral("Potencializar Magia"), QString()), 2);
    EXPECT_EQ(Preco::AumentoMetamagia(dados, QString(), QStringLiteral("Inexistente")), 0);
}

TEST_F(RegrasPreco, FirstShowLists)
{
    // The feats differ in their <ENM> number so that each list shows its limit: B stops at 4, C at
    // 3, while A and D also take the 5. The 0, the metapsionic feat and the general feat must
    // appear in none of them.
    sql(R"(
insert into talento (ID, TALENTO, TIPO, BENEFICIOS, ID_FON) values
  (185, 'Estender Magia', 'Metamágico', '<BC>|<ENM>1|', 1), (190, 'Acelerar Magia', 'Metamágico', '<BC>|<ENM>4|', 1),
  (191, 'Maximizar Magia', 'Metamágico', '<BC>|<ENM>3|', 1), (192, 'Magia Épica', 'Metamágico', '<BC>|<ENM>5|', 1),
  (193, 'Sem Custo', 'Metamágico', '<BC>|<ENM>0|', 1), (194, 'Foco Mental', 'Metapsiônico', '<BC>|<ENM>1|', 2),
  (195, 'Ataque Poderoso', 'Geral', '<BC>|<ENM>1|', 1);
insert into habilidades (ID, HABILIDADE, TIPO, BONUS, ID_FON) values (60, 'Armadilha Arcana', 'Grimório', 1, 1),
  (61, 'Banida', 'Armadura', 1, 1), (62, 'Outro Livro', 'Escudo', 1, 2);
insert into item (ID, ITEM, CLASSIFICACAO, ID_FON) values (900, 'Runa Explosiva', 'Armadilha', 1), (901, 'Glifo', 'Armadilha', 1);
)");
    TFiltroCampanha f;
    // Source 1 removes 'Outro Livro' from the shield list, ban 61 removes 'Banida' from the armour
    // list, and ban 901 removes 'Glifo' from the traps.
    f.fontes = QStringLiteral("1");
    f.banHab = QStringLiteral("61");
    f.banItm = QStringLiteral("901");
    // The last argument is the chosen weapon's name. It narrows the weapon materials, as the bow
    // below shows against this sword.
    const Preco::TListasIniciais l = Preco::ListasIniciais(dados, f, QStringLiteral("Espada Longa"));
    EXPECT_EQ(l.materiaisArma, QStringList({"Adamante", "Ferro-Frio", "Madeira Negra", "Mitral"}));
    EXPECT_EQ(l.materiaisArmadura, QStringList({"Adamante", "Mitral"}));
    EXPECT_EQ(l.materiaisEscudo, QStringList({"Madeira Negra", "Mitral"}));
    EXPECT_EQ(l.materiaisMunicao, QStringList({"Adamante"}));
    EXPECT_TRUE(l.materiaisVarinha.isEmpty());
    EXPECT_EQ(l.habilidadesArmadura, QStringList({"Fortificação Leve"}));
    EXPECT_EQ(l.habilidadesEscudo, QStringList({"Fortificação Leve"}));
    EXPECT_EQ(l.habilidadesGrimorio, QStringList({"Armadilha Arcana"}));
    EXPECT_EQ(l.habilidadesMunicao, QStringList({"Explosão Flamejante"}));
    EXPECT_EQ(l.armadilhas, QStringList({"Runa Explosiva"}));
    EXPECT_EQ(l.metaA, QStringList({"Acelerar Magia", "Estender Magia", "Magia Épica", "Maximizar Magia", "Potencializar Magia"}));
    EXPECT_EQ(l.metaB, QStringList({"Acelerar Magia", "Estender Magia", "Maximizar Magia", "Potencializar Magia"}));
    EXPECT_EQ(l.metaC, QStringList({"Estender Magia", "Maximizar Magia", "Potencializar Magia"}));
    EXPECT_EQ(l.metaD, QStringList({"Acelerar Magia", "Estender Magia", "Magia Épica", "Maximizar Magia", "Metamagia Aprimorada",
                                    "Potencializar Magia"}));
    // Only wooden materials for bows.
    EXPECT_EQ(Preco::ListasIniciais(dados, f, QStringLiteral("Arco Longo Composto")).materiaisArma, QStringList({"Madeira Negra"}));
    // Lists of anything but whole numbers select by whole numbers only.
    f.fontes = QStringLiteral("1) or (1=1,2");
    // Split at the comma, the first piece is no whole number and drops out; the 2 remains, so the
    // shield list holds the source 2 ability and not those of source 1.
    EXPECT_EQ(Preco::ListasIniciais(dados, f, QString()).habilidadesEscudo, QStringList({"Outro Livro"}));

    EXPECT_EQ(*Preco::HabilidadesArma(dados, {}, QStringLiteral("CC")), QStringList({"Explosão Flamejante"}));
    EXPECT_EQ(*Preco::HabilidadesArma(dados, {}, QStringLiteral("AD")), QStringList({"Explosão Flamejante"}));
    // The result is optional: a known code has a list, an unknown one such as TQ has no value.
    // Check has_value() before dereferencing.
    EXPECT_TRUE(Preco::HabilidadesArma(dados, {}, QStringLiteral("AA")).has_value());
    EXPECT_FALSE(Preco::HabilidadesArma(dados, {}, QStringLiteral("TQ")).has_value());
}

TEST(RegrasMaterial, DamageCategories)
{
    // Two rules, with and without a D3 section, because the category depends on what the rule
    // offers: "d3" is D3 in the first but falls to D6- in the second. Dice count together, so 2d6
    // is D8+, and of a double weapon's two heads the larger decides: "1d6/d10" is D8+. Empty
    // damage takes the rule's first section in one case and D8+ in the other.
    const QString porDano = QStringLiteral("D3,10>D6-,20>D8+,50");
    const QString porD6 = QStringLiteral("D6-,20>D8+,50");
    const struct {
        const char *dano;
        const char *comD3;
        const char *semD3;
    } casos[] = {
        {"d3", "D3", "D6-"},     {"1d6", "D6-", "D6-"},    {"1d8", "D8+", "D8+"}, {"2d6", "D8+", "D8+"},
        {"1d6/d10", "D8+", "D8+"}, {"1d4/d6", "D6-", "D6-"}, {"", "D3", "D8+"},   {"1d2", "D3", "D6-"},
    };
    for (const auto &c : casos) {
        EXPECT_EQ(Preco::CategoriaDano(porDano, QString::fromUtf8(c.dano)), c.comD3) << c.dano;
        EXPECT_EQ(Preco::CategoriaDano(porD6, QString::fromUtf8(c.dano)), c.semD3) << c.dano;
    }
    // A rule without damage sections still answers D8+, even for 1d4.
    EXPECT_EQ(Preco::CategoriaDano(QStringLiteral("FX,10"), QStringLiteral("1d4")), "D8+");
}

TEST_F(RegrasPreco, MaterialRulesOnTheFixture)
{
    const Preco::TMaterial adamante = dados.Material(QStringLiteral("Adamante"));
    const Preco::TMaterial mitral = dados.Material(QStringLiteral("Mitral"));
    const Preco::TMaterial ferro = dados.Material(QStringLiteral("Ferro-Frio"));
    const Preco::TMaterial madeira = dados.Material(QStringLiteral("Madeira Negra"));

    EXPECT_EQ(Preco::RegraMaterialArma(adamante.preco, QStringLiteral("Uma Mão")), "FX,2700");
    EXPECT_EQ(Preco::RegraMaterialArma(mitral.preco, QStringLiteral("Uma Mão")), "KG1000");
    EXPECT_EQ(Preco::RegraMaterialArma(ferro.preco, QStringLiteral("Leve")), "X2");
    EXPECT_EQ(Preco::RegraMaterialArmadura(adamante.preco, QStringLiteral("Armadura Pesada")), "FX,14850");
    EXPECT_EQ(Preco::RegraMaterialArmadura(mitral.preco, QStringLiteral("Armadura Leve")), "FX,850");
    EXPECT_EQ(Preco::RegraMaterialEscudo(mitral.preco), "FX,850");
    // Adamantine has no shield section, so the rule is empty, which agrees with its absence from
    // the shield materials in the first-show lists.
    EXPECT_EQ(Preco::RegraMaterialEscudo(adamante.preco), "");
    // Section names are tried in the order given and must match whole. "ARM" may not match the
    // start of "ARML", or the answer would be FX,20.
    EXPECT_EQ(Preco::RegraSecao(QStringLiteral("ARML>FX,20|ARMM>FX,90|"), {QStringLiteral("ARM"), QStringLiteral("ARMM")}),
              "FX,90");

    // semValor marks a rule whose kind was recognised but whose amount is missing or unreadable,
    // as in "FX,abc" and "KG". X2 carries no amount and PA2 is no known kind, so both give 0
    // without the mark.
    const struct {
        QString regra;
        QString categoria;
        Preco::TRegraMaterial::Tipo tipo;
        double montante;
        bool semValor;
    } casos[] = {
        {QStringLiteral("FX,2700"), QString(), Preco::TRegraMaterial::FX, 2700, false},
        {QStringLiteral("KG1000"), QString(), Preco::TRegraMaterial::KG, 1000, false},
        {QStringLiteral("KG20"), QString(), Preco::TRegraMaterial::KG, 20, false},
        {QStringLiteral("X2"), QString(), Preco::TRegraMaterial::X2, 0, false},
        {QStringLiteral("D3,10>D6-,20>D8+,50"), QStringLiteral("D6-"), Preco::TRegraMaterial::Categoria, 20, false},
        {QStringLiteral("D3,10>D6-,20>D8+,50"), QStringLiteral("D8+"), Preco::TRegraMaterial::Categoria, 50, false},
        {QStringLiteral("FX,abc"), QString(), Preco::TRegraMaterial::FX, 0, true},
        {QStringLiteral("KG"), QString(), Preco::TRegraMaterial::KG, 0, true},
        {QStringLiteral("PA2"), QString(), Preco::TRegraMaterial::Nenhuma, 0, false},
    };
    for (const auto &c : casos) {
        const Preco::TRegraMaterial r = Preco::LeRegraMaterial(c.regra, c.categoria);
        EXPECT_EQ(r.tipo, c.tipo) << c.regra.toStdString();
        EXPECT_EQ(r.montante, c.montante) << c.regra.toStdString();
        EXPECT_EQ(r.semValor, c.semValor) << c.regra.toStdString();
    }
    EXPECT_TRUE(Preco::NotaRegraSemValor(QStringLiteral("Mitral")).contains(QStringLiteral("Mitral")));
    EXPECT_DOUBLE_EQ(Preco::PesoMaterial(12.5, mitral.peso), 6.25);
    EXPECT_DOUBLE_EQ(Preco::PesoMaterial(7.5, madeira.peso), 3.75);
    EXPECT_DOUBLE_EQ(Preco::PesoMaterial(2, adamante.peso), 2);
    // The quotient is rounded to three decimals: 1.1 / 3 = 0.3667 becomes 0.367.
    EXPECT_DOUBLE_EQ(Preco::PesoMaterial(1.1, QStringLiteral("/3")), 0.367);
}

TEST(RegrasTamanho, FactorsBySize)
{
    // Index:         0     1     2     3    4   5   6   7   8   9
    const double armaMedio[] = {0.5, 0.5, 0.5, 1, 1, 2, 4, 8, 16, 32};
    const double pesoMedio[] = {0.1, 0.1, 0.1, 0.5, 1, 2, 5, 8, 12, 18};
    // These are the Medium prices moved one size down: entry i equals armaMedio[i + 1], and the
    // last doubles once more to 64. The weights follow no such shift.
    const double armaPequeno[] = {0.5, 0.5, 1, 1, 2, 4, 8, 16, 32, 64};
    const double pesoPequeno[] = {0.1, 0.1, 0.2, 1, 2, 4, 8, 12, 18, 27};
    // Each entry is twice the humanoid price of the same size. The weight does not double, so it
    // is compared with pesoMedio below.
    const double naoHumanoide[] = {1, 1, 1, 2, 2, 4, 8, 16, 32, 64};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(Preco::FatorTamanhoArma(QStringLiteral("Médio"), i).preco, armaMedio[i]) << i;
        EXPECT_EQ(Preco::FatorTamanhoArma(QStringLiteral("Médio"), i).peso, pesoMedio[i]) << i;
        EXPECT_EQ(Preco::FatorTamanhoArma(QStringLiteral("Pequeno"), i).preco, armaPequeno[i]) << i;
        EXPECT_EQ(Preco::FatorTamanhoArma(QStringLiteral("Pequeno"), i).peso, pesoPequeno[i]) << i;
        EXPECT_EQ(Preco::FatorTamanhoArma(QStringLiteral("Grande"), i).preco, 1) << i;
        EXPECT_EQ(Preco::FatorTamanhoArmadura(i, false).preco, armaMedio[i]) << i;
        EXPECT_EQ(Preco::FatorTamanhoArmadura(i, true).preco, naoHumanoide[i]) << i;
        EXPECT_EQ(Preco::FatorTamanhoArmadura(i, true).peso, pesoMedio[i]) << i;
        EXPECT_EQ(Preco::FatorFX(i), armaMedio[i]) << i;
    }
    // -1 is what indexOf() returns for an unknown size. The armour price then stays as it is
    // (factor 1), while FatorFX gives 0.
    EXPECT_EQ(Preco::FatorTamanhoArmadura(-1, true).preco, 1);
    EXPECT_EQ(Preco::FatorFX(-1), 0);
    EXPECT_EQ(Preco::Tamanhos().indexOf(QStringLiteral("Grande")), 5);
}

TEST(RegrasValores, DaysEpicRateAndNumberForms)
{
    // One day per 1000, with exact halves going to the even number: 2.5 becomes 2 and 3.5 becomes
    // 4, while 2.6 rounds up to 3.
    EXPECT_EQ(Preco::DiasCriacao(2500), 2);
    EXPECT_EQ(Preco::DiasCriacao(3500), 4);
    EXPECT_EQ(Preco::DiasCriacao(2000), 2);
    EXPECT_EQ(Preco::DiasCriacao(2600), 3);
    // Anything magic takes at least a day; nothing magic, none.
    EXPECT_EQ(Preco::DiasCriacao(375), 1);
    EXPECT_EQ(Preco::DiasCriacao(0.5), 1);
    EXPECT_EQ(Preco::DiasCriacao(0), 0);
    EXPECT_EQ(Preco::TextoDias(1), "1 dia");
    EXPECT_EQ(Preco::TextoDias(0), "0 dias");
    EXPECT_EQ(Preco::TextoDias(11), "11 dias");
    // The price is the bonus squared times the base, and ten times that once it is epic: 10 gives
    // 100 * 2000 = 200000, but 11 gives 121 * 2000 * 10 = 2420000.
    EXPECT_EQ(Preco::PrecoMelhoria(1, 2000), 2000);
    EXPECT_EQ(Preco::PrecoMelhoria(10, 2000), 200000);
    EXPECT_EQ(Preco::PrecoMelhoria(11, 2000), 2420000);
    EXPECT_EQ(Preco::PrecoMelhoria(13, 1000), 1690000);
    // An enhancement above +5 is epic by itself (the SRD's +7 heavy mace and +7 chainmail);
    // +5 with abilities up to an effective +10 is not.
    EXPECT_EQ(Preco::PrecoMelhoria(6, 2000, 6), 720000);
    // The third argument is the enhancement alone, apart from the effective total: 49 * 1000 * 10
    // here, but no factor of ten below, where the total is 10 and the enhancement 5.
    EXPECT_EQ(Preco::PrecoMelhoria(7, 1000, 7), 490000);
    EXPECT_EQ(Preco::PrecoMelhoria(10, 2000, 5), 200000);
    EXPECT_EQ(Preco::Epico(1500, true), 15000);
    // Two decimals after a comma and no thousands separator; the short form drops decimals that
    // are not needed.
    EXPECT_EQ(Preco::Valor2(13500), "13500,00");
    EXPECT_EQ(Preco::Valor2(0.2), "0,20");
    EXPECT_EQ(Preco::Valor2(-500), "-500,00");
    EXPECT_EQ(Preco::NumeroCurto(0.6), "0,6");
    EXPECT_EQ(Preco::NumeroCurto(2330), "2330");
}

TEST_F(RegrasPreco, BonusTypeOfAWondrousItem)
{
    EXPECT_EQ(Preco::IdTipoBonus(dados, QStringLiteral("Natural")), 4);
    EXPECT_EQ(Preco::IdTipoBonus(dados, QStringLiteral("Melhoria")), 26);
    EXPECT_EQ(Preco::IdTipoBonus(dados, QStringLiteral("Armadura")), 3);
    // -1 means no row was found, which is why the test on the built database accepts any id from 0
    // up.
    EXPECT_EQ(Preco::IdTipoBonus(dados, QString()), -1);
}

// Every type word of the wondrous tab names a bonus row of the rules database the build makes.
TEST(RegrasPrecoReais, EveryBonusTypeWordHasARow)
{
    // Declared first so that it is destroyed last: the folder with the copy outlasts everything
    // that uses it.
    QTemporaryDir pasta;
    const QString copia = CopiaBancoRegras(pasta);
    if (copia.isEmpty())
        GTEST_SKIP() << "rules database not built";
    // The database is not passed to dados, so keep it opened before dados and in scope for as long
    // as dados is used.
    BancoMemoria banco(copia);
    Preco::TDadosPrecoBanco dados;
    for (const QString &palavra : Preco::TiposBonusMaravilhoso())
        EXPECT_GE(Preco::IdTipoBonus(dados, palavra), 0) << palavra.toStdString();
    EXPECT_EQ(Preco::IdTipoBonus(dados, QStringLiteral("Natural")), 4);
}

// Every kind the pricing form prices is reached from the items page: weapons, ammunition,
// armour and shields by their classification, every other tab by a catalogue base marked
// "*" (customisable) that is no magic item of its own.
TEST(RegrasPrecoReais, EveryTabIsReachedFromACustomisableCatalogueItem)
{
    QTemporaryDir pasta;
    const QString copia = CopiaBancoRegras(pasta);
    if (copia.isEmpty())
        GTEST_SKIP() << "rules database not built";
    BancoMemoria banco(copia);
    // A set, since several catalogue items may lead to the same tab and one is enough.
    QSet<int> abas;
    // In LIKE the asterisk is an ordinary character and only the percent signs are wildcards. A
    // null MAGICO counts as 0, so it passes the check in the loop.
    Sql::Comando q = banco.Prepara(QStringLiteral("SELECT ITEM, CLASSIFICACAO, coalesce(MAGICO, 0) FROM item WHERE ITEM like '%*%'"));
    while (q.step()) {
        EXPECT_LE(q.inteiro(2), 0) << q.texto(0).toStdString();
        // The classification comes first and the name second, the reverse of the query's column
        // order. Items that lead to no tab are passed over.
        if (const auto aba = Preco::EscolheAba(q.texto(1), q.texto(0)))
            abas.insert(int(*aba));
    }
    using Preco::Aba;
    for (Aba a : {Aba::Grimorios, Aba::Maravilhosos, Aba::Bastoes, Aba::Cajados, Aba::Pocoes, Aba::Varinhas, Aba::Pergaminhos,
                  Aba::Conjuracao})
        EXPECT_TRUE(abas.contains(int(a))) << int(a);
    // A ring and a wondrous item share their tab: both bases are there.
    Sql::Comando anel = banco.Prepara(QStringLiteral("SELECT count(*) FROM item WHERE ITEM like '%*%' and CLASSIFICACAO = 'Anel Mágico'"));
    // The set of tabs cannot tell a ring from a wondrous item, hence the separate count. The step
    // must succeed before the count can be read, so a failure ends the test here.
    ASSERT_TRUE(anel.step());
    EXPECT_GE(anel.inteiro(0), 1);
}
