// Armour and shields priced on the SRD fixture: the worked prices of the item-creation
// rules, the sizes, the guards, and the round trip through the stored code.

#include "ArtefatoFaltando.h"
#include "FixturaPreco.h"
#include "PrecoArmadura.h"
#include "PrintQt.h"
#include "RegrasPreco.h"
#include "RestauraCodigo.h"

#include <QFile>

namespace {

// Prices armour and shields against a small rules database and checks the price, the stored code
// and the detail text together. SetUp adds rows to the base fixture, and the small helpers build a
// choice for CalculaARD to price or NormalizaARD to correct. The cases in tabela() serve both the
// worked-price test and the round-trip test, where reabre() turns a stored code back into a
// choice. Expected results sit in a separate array paired with tabela() by position, so the two
// must change together. The worked prices are also compared, as one text, with a golden file.
class PrecoArmadura : public FixturaPreco {
protected:
    void SetUp() override
    {
        FixturaPreco::SetUp();
        // A failed ASSERT in the base SetUp only leaves that function, so without this check the
        // inserts would run on a fixture that was not built.
        if (HasFatalFailure())
            return;
        // The mithral shirt's 1100 already holds 100 for the shirt, 150 for masterwork and 850 for
        // mithral, so only the enhancement is added to it. Its MATERIAL 5 is mithral's id and
        // locks the material choice, while NULL leaves the wooden shield free to become darkwood.
        sql(R"(
insert into item (ID, ITEM, CLASSIFICACAO, VALOR, PESO, ID_FON, ESPACO, TAMANHO, MATERIAL) values
  (1001, 'Camisão de Mitral', 'Armadura Leve', 1100, 5, 1, 'Corpo', 'Médio', 5),
  (131, 'Escudo Pesado de Madeira', 'Escudo', 7, 5, 1, 'Off', 'Médio', NULL);
insert into habilidades (ID, HABILIDADE, TIPO, BONUS, CUSTO, RENOMEAR, ID_FON) values
  (48, 'Fortificação Moderada', 'Armadura', 3, NULL, 'de Fortificação Moderada', 1),
  (60, 'Sombra', 'Armadura', NULL, 3750, 'da Sombra', 1);
insert into magias (ID, MAGIA, CUSTO_PO, COMP_XP, DUR_DESC, DUR_NUM, ID_FON) values
  (700, 'Identificação', '100 PO', NULL, 'Instantânea', NULL, 1);
insert into magias_cla (ID_MAG, ID_CLA, ID_DOM, NIVEL) values (700, 2, NULL, 1), (700, 8, NULL, 1);
insert into talento (ID, TALENTO, TIPO, BENEFICIOS, ID_FON) values
  (341, 'Estender Magia', 'Metamágico', '<BC>|<ENM>1|', 1);
)");
    }

    // melhoria is a position in the tab's list, not the bonus: 0 is a plain item, 1 is masterwork,
    // and from 2 on the bonus is one less, so 2 means +1 and 11 means +10. The stored CA value is
    // melhoria minus 1, and position 0 writes no CA.
    static Preco::TEscolhaArmadura armadura(int id, int melhoria, const QString &material = {}, QList<Preco::TLinhaGrade> linhas = {})
    {
        Preco::TEscolhaArmadura e;
        e.idItem = id;
        // The shield flag comes from these two ids alone, so a test that uses another shield must
        // add its id here or it will be priced as armour.
        e.escudo = id == 131 || id == 132;
        e.melhoria = melhoria;
        e.material = material;
        e.linhas = std::move(linhas);
        return e;
    }
    // Takes the choice by value and returns the changed copy, so a table entry can set a rarely
    // used field inline.
    template <class F>
    static Preco::TEscolhaArmadura com(Preco::TEscolhaArmadura e, F f)
    {
        f(e);
        return e;
    }
    // An ability row needs only its name; the other columns matter for spells. The second
    // metamagic column stays empty.
    static Preco::TLinhaGrade linha(const QString &nome, const QString &classe = {}, const QString &nivel = {},
                                    const QString &usos = {}, const QString &meta1 = {})
    {
        return {nome, classe, nivel, usos, meta1, {}};
    }

    // The tab's choices back from a stored code, as the form applies a restore.
    Preco::TEscolhaArmadura reabre(const QString &codigo, const Preco::TEscolhaArmadura &antes)
    {
        // The position in this list is the melhoria value, so the order must match the one
        // armadura() assumes: a restored "1" is found at position 2.
        static const QStringList entradas{"", "OP", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
        const Preco::TRestauracao r = Preco::Restaura(codigo, antes.escudo ? Preco::Aba::Escudos : Preco::Aba::Armaduras, dados);
        Preco::TEscolhaArmadura e;
        // The item and the shield flag are carried over from the earlier choice; the remaining
        // fields come from the code or fall back to a default.
        e.idItem = antes.idItem;
        e.escudo = antes.escudo;
        e.tamanho = r.tamanho.value_or(4);
        e.naoHumanoide = r.naoHumanoide;
        e.cravos = r.cravos;
        e.manopla = r.manopla;
        // A code without an enhancement gives 0, the plain item. A text missing from the list
        // would give -1.
        e.melhoria = r.melhoria ? int(entradas.indexOf(*r.melhoria)) : 0;
        e.material = r.material.value_or(QString());
        e.valorDiferenciado = r.valorDiferenciado.value_or(QString());
        // Abilities are appended before spells whatever the order of the original rows. The case
        // with Identificação ahead of Sombra therefore reopens with the rows swapped and must
        // still give the same code.
        for (const QString &h : r.habilidades)
            e.linhas << linha(h);
        for (const Preco::TLinhaMagia &m : r.magias)
            e.linhas << Preco::TLinhaGrade{m.nome, m.classe, m.nivel, m.usos, m.meta1, m.meta2};
        return e;
    }

    QList<Preco::TEscolhaArmadura> tabela()
    {
        return {
            armadura(119, 2, QStringLiteral("Mitral")),
            armadura(1001, 2),
            armadura(127, 3),
            armadura(132, 2),
            armadura(132, 2, QStringLiteral("Mitral")),
            armadura(119, 2, {}, {linha("Fortificação Leve")}),
            com(armadura(119, 0), [](auto &e) { e.tamanho = 5; }),
            com(armadura(119, 0), [](auto &e) { e.tamanho = 5; e.naoHumanoide = true; }),
            com(armadura(119, 0), [](auto &e) { e.cravos = true; }),
            com(armadura(132, 0), [](auto &e) { e.cravos = true; }),
            com(armadura(119, 0), [](auto &e) { e.manopla = true; }),
            armadura(127, 1, QStringLiteral("Adamante")),
            armadura(119, 11, {}, {linha("Fortificação Moderada")}),
            com(armadura(119, 2), [](auto &e) { e.valorDiferenciado = QStringLiteral("1500"); }),
            armadura(119, 2, {}, {linha("Identificação", "Mag_1º Niv", "1", "3/dia"), linha("Sombra")}),
            armadura(119, 8),
            armadura(131, 1, QStringLiteral("Madeira Negra")),
        };
    }
};

}

TEST_F(PrecoArmadura, WorkedPricesOfTheRules)
{
    // The entries follow the order of tabela(). The first is 100 for the shirt + 150 masterwork +
    // 850 mithral + 1000 for +1 = 2100. Ability bonuses are priced as the difference of squares:
    // +1 with a +1 ability gives 2 × 2 × 1000 - 1000 = 3000. Above the epic limit the factor is
    // 10000, so +10 with a +3 ability costs 13 × 13 × 10000 = 1690000, of which 690000 belongs to
    // the ability.
    const struct {
        const char *preco;
        const char *codigo; // "" unchecked
        const char *dias;   // "" no creation lines
        const char *custo;
        const char *linha;  // "" none
    } esperado[] = {
        {"2100,00", "<BF>|<BTP>26|<TAM>4|<CMAT>5|<CA>1||", "1", "500,00", "Material: Mitral 850 PO"},
        {"2100,00", "<BF>|<BTP>26|<TAM>4|<CA>1||", "1", "500,00", "Versão Obra-Prima da Armadura de Mitral: 1100 PO"},
        {"5650,00", "<BF>|<BTP>26|<TAM>4|<CA>2||", "4", "2000,00", "Bônus de Melhoria +2 4000 PO"},
        {"1170,00", "<BF>|<BTP>2|<TAM>4|<CA>1||", "1", "500,00", "Versão Obra-Prima do Escudo: 170 PO"},
        {"2020,00", "<BF>|<BTP>2|<TAM>4|<CMAT>5|<CA>1||", "1", "500,00", "Material: Mitral 850 PO"},
        {"4250,00", "<BF>|<BTP>26|<TAM>4|<CA>1|<CHAB>47-||", "4", "2000,00", "Custo das Habilidades 3000 PO"},
        {"200,00", "<BF>|<BTP>26|<TAM>5||", "", "", ""},
        {"400,00", "<BF>|<BTP>26|<TAM>5|<NHM>||", "", "", ""},
        {"150,00", "<BF>|<BTP>26|<TAM>4|<CRV>||", "", "", "Cravos +50 PO"},
        {"30,00", "<BF>|<BTP>2|<TAM>4|<CRV>||", "", "", "Cravos +10 PO"},
        {"108,00", "<BF>|<BTP>26|<TAM>4|<MAN>||", "", "", "Manopla de Segurança +8 PO"},
        {"16500,00", "<BF>|<BTP>26|<TAM>4|<CMAT>1|<RD>3/-|<CA>0||", "", "", "Material: Adamante 14850 PO"},
        {"1690250,00", "<BF>|<BTP>26|<TAM>4|<CA>10|<CHAB>48-||", "1690", "845000,00", "Custo das Habilidades 690000 PO"},
        {"2750,00", "<BF>|<BTP>26|<TAM>4|<CA>1||<VLR>1500|", "2", "1250,00", ""},
        {"11080,00", "<BF>|<BTP>26|<TAM>4|<CA>1|<CHAB>60-|<HSM>700[3/dia][1][8]-||", "11", "5415,00",
         "Custo em PO da Magia * 3/dia: 5000,00"},
        // An enhancement above +5 is epic alone (the SRD's +7 chainmail: 490,000 gp).
        {"490250,00", "<BF>|<BTP>26|<TAM>4|<CA>7||", "490", "245000,00", "Bônus de Melhoria (Épico)+7 490000 PO"},
        // Darkwood adds 10 gp a pound of the shield's normal 10 lb, not of the halved weight.
        {"257,00", "<BF>|<BTP>2|<TAM>4|<CMAT>2|<CA>0||", "", "", "Material: Madeira Negra 100 PO"},
    };
    const QList<Preco::TEscolhaArmadura> casos = tabela();
    // The loop indexes both lists with the same i, so a length mismatch has to stop the test here.
    ASSERT_EQ(casos.size(), int(std::size(esperado)));
    QString golden;
    for (int i = 0; i < casos.size(); ++i) {
        const auto &c = esperado[i];
        const Preco::TResultadoPreco r = Preco::CalculaARD(dados, casos[i]);
        // Prices are compared as text with two decimals, which keeps floating-point noise out of
        // the result.
        EXPECT_EQ(Preco::Valor2(r.preco), QString::fromUtf8(c.preco)) << i << "\n" << r.detalhe.toStdString();
        if (*c.codigo)
            EXPECT_EQ(r.codigo, QString::fromUtf8(c.codigo)) << i;
        if (*c.dias) {
            // The label before the number and the carriage return after it pin the whole count, so
            // an expected 1 cannot match inside 11.
            EXPECT_TRUE(r.detalhe.contains(QString::fromUtf8(casos[i].escudo ? "Mágico: " : "Mágica: ")
                                           + Preco::TextoDias(QString(c.dias).toDouble()) + u'\r')) << i << "\n" << r.detalhe.toStdString();
            // Creation costs half of the magic part only. For the spell case that part is 1000 +
            // 3750 + 1080 + 5000 = 10830, hence 5415 and 11 days, with the 250 for the masterwork
            // shirt left out.
            EXPECT_TRUE(r.detalhe.contains(QStringLiteral("Custo de Criação: ") + c.custo + " PO")) << i;
        } else {
            // Size, spikes, gauntlet, masterwork and special material alone are not magic, so no
            // creation line may appear.
            EXPECT_FALSE(r.detalhe.contains(QStringLiteral("Criação:"))) << i;
        }
        if (*c.linha)
            EXPECT_TRUE(r.detalhe.contains(QString::fromUtf8(c.linha))) << i << "\n" << r.detalhe.toStdString();
        golden += QStringLiteral("nome: %1\npreço: %2\ncódigo: %3\n%4\n\n")
                      .arg(r.nome, Preco::Valor2(r.preco), r.codigo, QString(r.detalhe).replace(u'\r', u'\n'));
    }
    const QString caminho = QStringLiteral(TAVRO_SOURCE_DIR "/tests/rules/pricing/golden/armaduras.txt");
    // With this variable set, the golden file is rewritten from the current results and the
    // comparison below then reads back what was just written. Read the file's changes before
    // keeping them, and run again without the variable for a real check. The inner block also
    // closes the file before it is reopened.
    if (qEnvironmentVariableIsSet("TAVRO_GOLDEN_NOVO")) {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(golden.toUtf8());
    }
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << caminho.toStdString();
    EXPECT_EQ(golden.toStdString(), QString::fromUtf8(f.readAll()).toStdString());
}

TEST_F(PrecoArmadura, SizesWeightsAndFactors)
{
    // Size 4 is the unscaled size, at 100 for armour 119. At size 9 a humanoid factor of 32 makes
    // the shield 20 × 32 = 640, while non-humanoid armour doubles that factor to reach 6400. Size
    // 0 halves the price and cuts the weight to a tenth, and -1, no selection, gives the unscaled
    // values.
    const struct {
        int id, tamanho;
        bool naoHumanoide;
        double preco, peso;
    } casos[] = {
        {119, 5, false, 200, 25},     {119, 5, true, 400, 25},    {119, 9, true, 6400, 225},
        {119, 0, false, 50, 1.25},    {119, 0, true, 100, 1.25},  {132, 9, true, 640, 135}, // shields: humanoid factors only
        {119, -1, false, 100, 12.5},
    };
    for (const auto &c : casos) {
        const Preco::TResultadoPreco r =
            Preco::CalculaARD(dados, com(armadura(c.id, 0), [&](auto &e) { e.tamanho = c.tamanho; e.naoHumanoide = c.naoHumanoide; }));
        EXPECT_DOUBLE_EQ(r.preco, c.preco) << c.id << " " << c.tamanho;
        EXPECT_DOUBLE_EQ(r.peso, c.peso) << c.id << " " << c.tamanho;
        // The shield case sets naoHumanoide on purpose: the flag must change neither its price nor
        // its code.
        EXPECT_FALSE(c.id == 132 && r.codigo.contains("<NHM>"));
    }
    // Mithral's per-kilogram rule weighs the halved weight; FX scales with the wearer.
    Preco::TResultadoPreco r = Preco::CalculaARD(dados, com(armadura(119, 1, QStringLiteral("Mitral")), [](auto &e) { e.tamanho = 5; }));
    // The base price and the mithral surcharge double with the size, but the masterwork 150 does
    // not.
    EXPECT_EQ(Preco::Valor2(r.preco), "2050,00"); // 200 + 150 + 850 × 2
    EXPECT_DOUBLE_EQ(r.peso, 12.5);
}

TEST_F(PrecoArmadura, GuardsAndRulesOfTheTab)
{
    // Abilities need at least a +1 item, so the plain item is raised to position 2.
    Preco::TCorrecao k = Preco::NormalizaARD(dados, armadura(119, 0, {}, {linha("Fortificação Leve")}));
    EXPECT_EQ(k.melhoria, 2);
    EXPECT_EQ(k.alertas, QStringList{"Só é possível inserir habilidades em Armaduras mágicas"});
    // A special material only asks for masterwork, so the correction stops at position 1.
    k = Preco::NormalizaARD(dados, armadura(119, 0, QStringLiteral("Mitral")));
    EXPECT_EQ(k.melhoria, 1);
    EXPECT_EQ(k.alertas, QStringList{"Armaduras de Materiais Especiais são Obra-Prima"});
    EXPECT_EQ(Preco::CalculaARD(dados, armadura(119, 1, QStringLiteral("Mitral"))).codigo, "<BF>|<BTP>26|<TAM>4|<CMAT>5|<CA>0||");
    // The shirt's own material wins over the requested one, and this is reported as an error, not
    // as an alert.
    k = Preco::NormalizaARD(dados, armadura(1001, 2, QStringLiteral("Adamante")));
    EXPECT_EQ(k.material, QStringLiteral("Mitral"));
    EXPECT_EQ(k.erros, QStringList{"Não é possível alterar o material de itens com material já especificado"});
    // When both rules apply, the stronger one decides: the item goes straight to +1 and only the
    // ability alert is given.
    k = Preco::NormalizaARD(dados, armadura(132, 0, QStringLiteral("Mitral"), {linha("Fortificação Leve")}));
    EXPECT_EQ(k.melhoria, 2);
    EXPECT_EQ(k.alertas, QStringList{"Só é possível inserir habilidades em Escudos mágicos"});
    EXPECT_EQ(Preco::NormalizaARD(dados, armadura(132, 0, QStringLiteral("Mitral"))).alertas,
              QStringList{"Escudos de Materiais especiais são Obra-Prima"});

    // Cold iron costs its 2,000 once, whatever the ability rows.
    sql("update materiais set EQUIPAMENTO = 'ARM,ARD' where ID = 3;");
    const Preco::TResultadoPreco frio =
        Preco::CalculaARD(dados, armadura(119, 3, QStringLiteral("Ferro-Frio"), {linha("Fortificação Leve"), linha("Sombra")}));
    EXPECT_EQ(frio.detalhe.count("Custo Adicional do Ferro-Frio 2000 PO"), 1);

    // Spell rows by their uses.
    const struct {
        Preco::TLinhaGrade linha;
        const char *texto;
        bool modificador;
    } magias[] = {
        {linha("Bola de Fogo", "Mag_0º Niv", "1", "Ilimitado"), "NC: 1º 1000,00 PO", false},
        {linha("Bola de Fogo", "Fet_3º Niv", "5", "1/dia"), "Modificador de Uso Por Dia: Preço * 0,2", true},
        {linha("Bola de Fogo", "Fet_3º Niv", "5", "5/dia"), "NC: 5º 27000,00 PO", false},
        {linha("Bola de Fogo", "Mag_9º Niv", "17", "Ilimitado", "341"), "Magia: Bola de Fogo (Épico) Mag_9º Niv NC: 17º 3400000,00 PO",
         false},
        {linha("Identificação", "Mag_1º Niv", "1", "Ilimitado"), "Custo em PO da Magia * 100: 10000,00", false},
    };
    // A level 0 spell counts as half a level: 0,5 × 1 × 2000 = 1000. Daily uses are priced as 3 ×
    // 5 × 1800 = 27000 and scaled by uses over five, so 1/dia shows a factor of 0,2 and 5/dia
    // shows none. Feat 341 raises the level 9 spell to 10, which makes it epic: 10 × 17 × 2000 ×
    // 10 = 3400000. The spell's material cost counts 100 times for unlimited use.
    for (const auto &m : magias) {
        const Preco::TResultadoPreco r = Preco::CalculaARD(dados, armadura(119, 2, {}, {m.linha}));
        EXPECT_TRUE(r.detalhe.contains(QString::fromUtf8(m.texto))) << m.texto << "\n" << r.detalhe.toStdString();
        EXPECT_EQ(r.detalhe.contains("Modificador de Uso"), m.modificador) << m.texto;
    }
    // An additional value that is zero or no number changes nothing.
    const Preco::TResultadoPreco base = Preco::CalculaARD(dados, armadura(119, 2));
    // The last value starts with a digit but carries the code's own separator and a tag; it must
    // be refused whole, leaving no VLR field behind.
    for (const char *v : {"0", "abc", "2|<FOR>10"}) {
        const Preco::TResultadoPreco r = Preco::CalculaARD(dados, com(armadura(119, 2), [&](auto &e) { e.valorDiferenciado = v; }));
        EXPECT_EQ(r.codigo, base.codigo) << v;
        EXPECT_DOUBLE_EQ(r.preco, base.preco) << v;
    }
    // Creation days: 3,500 of magic gives 4 (halves to even).
    const Preco::TResultadoPreco r = Preco::CalculaARD(dados, com(armadura(119, 2), [](auto &e) { e.valorDiferenciado = "2500"; }));
    EXPECT_TRUE(r.detalhe.contains("Tempo para Criar Armadura Mágica: 4 dias"));
}

TEST_F(PrecoArmadura, StoredCodeReopensToTheSamePrice)
{
    for (const Preco::TEscolhaArmadura &e : tabela()) {
        const Preco::TResultadoPreco antes = Preco::CalculaARD(dados, e);
        // The second price is calculated from the reopened choice, so a field lost by either the
        // writing or the reading of the code shows up as a different code or price.
        const Preco::TResultadoPreco depois = Preco::CalculaARD(dados, reabre(antes.codigo, e));
        EXPECT_EQ(depois.codigo, antes.codigo);
        EXPECT_EQ(Preco::Valor2(depois.preco), Preco::Valor2(antes.preco)) << antes.codigo.toStdString();
    }
    // A stored code with a loose ability id: one ability row, written back without it.
    const Preco::TEscolhaArmadura e = reabre(QStringLiteral("<BF>|<BTP>26|<TAM>4|<CA>1|47-<CHAB>47-||"), armadura(119, 0));
    ASSERT_EQ(e.linhas.size(), 1);
    EXPECT_EQ(Preco::CalculaARD(dados, e).codigo, "<BF>|<BTP>26|<TAM>4|<CA>1|<CHAB>47-||");
}
