// Weapons and ammunition priced on the SRD fixture: the worked prices of the item-creation
// rules, the guards, and the round trip through the stored code.

#include "ArtefatoFaltando.h"
#include "FixturaPreco.h"
#include "PrecoArma.h"
#include "PrintQt.h"
#include "RegrasPreco.h"
#include "RestauraCodigo.h"

#include <QFile>

namespace {

using Preco::TLinhaGrade;

// Adds the weapons with special cases and the helpers that build a tab's choices in one line, so
// that a test case can be read as item, enhancement, material and grid rows.
class PrecoArma : public FixturaPreco {
protected:
    void SetUp() override
    {
        FixturaPreco::SetUp();
        // The base SetUp returns here even when its assertion failed, and without the schema the
        // inserts below could not work.
        if (HasFatalFailure())
            return;
        // Item 91 already has its material and the masterwork in its price, 92 is of size Grande
        // by itself, and 51 has no price, which counts as 0. Flamejante exists twice, as id 1 for
        // melee and id 30 for ranged; ammunition takes the ranged one.
        sql(R"(
insert into item (ID, ITEM, CLASSIFICACAO, VALOR, PESO, ID_FON, ESPACO, TAMANHO, BASE, CATEGORIA, QTDD, DANO, MAGICO, MATERIAL) values
  (764, 'Arco Curto Composto', 'Arma', 75, 1, 1, 'Off', 'Médio', 'AD', 'Duas Mãos', '1', 'd6', 0, NULL),
  (766, 'Arco Longo Composto', 'Arma', 100, 1.5, 1, 'Off', 'Médio', 'AD', 'Duas Mãos', '1', 'd8', 0, NULL),
  (90, 'Espada de Duas Lâminas', 'Arma', 100, 5, 1, 'Off', 'Médio', 'CC', 'Dupla', '1', 'd8/d8', 0, NULL),
  (91, 'Espada Longa de Adamante', 'Arma', 3015, 2, 1, 'Off', 'Médio', 'CC', 'Uma Mão', '1', 'd8', 'OP', 1),
  (92, 'Clava Grande', 'Arma', 20, 8, 1, 'Off', 'Grande', 'CC', 'Duas Mãos', '1', 'd10', 0, NULL),
  (51, 'Bordão', 'Arma', NULL, 2, 1, 'Off', 'Médio', 'CC', 'Dupla', '1', 'd6', 0, NULL);
insert into habilidades (ID, HABILIDADE, TIPO, BONUS, CUSTO, RENOMEAR, ID_FON) values
  (1, 'Flamejante', 'Arma CC', 1, NULL, 'Flamejante', 1),
  (30, 'Flamejante', 'Arma AD', 1, NULL, 'Flamejante', 1);
insert into talento (ID, TALENTO, TIPO, BENEFICIOS, ID_FON) values
  (340, 'Acelerar Magia', 'Metamágico', '<BC>|<ENM>4|', 1);
)");
    }

    // One row of the grid. An ability fills in just the name; a spell also has class and circle,
    // caster level, uses and up to two feats, given as ids in text form.
    static TLinhaGrade linha(const QString &nome, const QString &classe = {}, const QString &nivel = {},
                             const QString &usos = {}, const QString &meta1 = {}, const QString &meta2 = {})
    {
        return {nome, classe, nivel, usos, meta1, meta2};
    }

    // The enhancement is the position in the form's list and not the bonus: 0 is the empty entry,
    // 1 masterwork, 2 is +1, and so on up to 11 for +10.
    Preco::TEscolhaArma arma(int id, int melhoria, const QString &material = {}, QList<TLinhaGrade> linhas = {})
    {
        Preco::TEscolhaArma e;
        e.idItem = id;
        e.melhoria = melhoria;
        e.material = material;
        e.linhas = std::move(linhas);
        return e;
    }
    Preco::TEscolhaMunicao municao(int melhoria, const QString &material = {}, QList<TLinhaGrade> linhas = {})
    {
        Preco::TEscolhaMunicao e;
        e.idItem = 94;
        e.melhoria = melhoria;
        e.material = material;
        e.linhas = std::move(linhas);
        return e;
    }

    // A double weapon's second head with an enhancement of its own (an index of the list)
    // and abilities of its own.
    static Preco::TEscolhaArma ponta2(Preco::TEscolhaArma e, int indice, const QStringList &habilidades = {})
    {
        // Index 0 leaves this head plain, 1 makes it masterwork and 2 gives it +1. With -1 it has
        // no choice of its own and follows the first head.
        e.melhoria2 = indice;
        e.habilidades2 = habilidades;
        return e;
    }

    // The tab's choices back from a stored code, as the form applies a restore.
    template <class Escolha>
    Escolha reabre(const QString &codigo, Preco::Aba aba, const Escolha &antes)
    {
        // Restaura returns the text of the list entry, which is turned back into its position
        // here: "OP" becomes 1 and "2" becomes 3.
        static const QStringList entradas{"", "OP", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
        const Preco::TRestauracao r = Preco::Restaura(codigo, aba, dados);
        Escolha e;
        // The code does not hold the item id, so this one choice comes from the original.
        e.idItem = antes.idItem;
        e.melhoria = r.melhoria ? int(entradas.indexOf(*r.melhoria)) : 0;
        e.material = r.material.value_or(QString());
        // Abilities come before spells, the order in which the tests build their rows.
        for (const QString &h : r.habilidades)
            e.linhas << linha(h);
        for (const Preco::TLinhaMagia &m : r.magias)
            e.linhas << linha(m.nome, m.classe, m.nivel, m.usos, m.meta1, m.meta2);
        // These fields are restored for weapons alone; for ammunition the branch is dropped at
        // compile time.
        if constexpr (std::is_same_v<Escolha, Preco::TEscolhaArma>) {
            e.tamanho = r.tamanho.value_or(4);
            e.reforco = r.reforco ? r.reforco->toInt() : 0;
            e.valorDiferenciado = r.valorDiferenciado.value_or(QString());
            // A code without PT2 means both heads are alike, which is -1 here and not 0, the index
            // of a plain head.
            e.melhoria2 = r.melhoria2 ? int(entradas.indexOf(*r.melhoria2)) : -1;
            e.habilidades2 = r.habilidades2;
        }
        return e;
    }
};

QString GoldenArma(const Preco::TResultadoPreco &r)
{
    // The breakdown separates its lines with carriage returns; as line feeds they make a golden
    // file that can be compared line by line. Passing the four texts in one arg() call keeps a %
    // inside one of them from being taken for a placeholder.
    return QStringLiteral("nome: %1\npreço: %2\ncódigo: %3\n%4\n\n")
        .arg(r.nome, Preco::Valor2(r.preco), r.codigo, QString(r.detalhe).replace(u'\r', u'\n'));
}

}

TEST_F(PrecoArma, WorkedWeaponPricesOfTheRules)
{
    // Base price, 300 for masterwork and bonus² × 2000 add up: the +1 longsword is 15 + 300 + 2000
    // = 2315. An ability's bonus joins the enhancement before squaring, so the greataxe is 20 +
    // 300 + (2 + 2)² × 2000 = 32320. For a Large wielder the base doubles to 30. Cold iron doubles
    // the base too and adds 2000 once the weapon is magic: 30 + 300 + 2000 + 2000 = 4330.
    const struct {
        const char *caso;
        // Double weapons pay for each head: the two-bladed sword at +1 is 100 + 2 × 300 + 2 × 2000
        // = 4700. With +1 and +2 it is 100 + 600 + 2000 + 8000 = 10700. A plain head costs
        // nothing, so the staff with one +1 head is 300 + 2000 = 2300.
        Preco::TEscolhaArma e;
        // The composite rating costs 100 a point on the longbow and 75 on the shortbow: 100 + 300
        // + 200 + 2000 = 2600 and 75 + 300 + 150 + 2000 = 2525. Epic multiplies the square by
        // 20000 instead of 2000: an effective 11 is 121 × 20000 = 2420000, plus the 315 of the
        // masterwork sword.
        const char *preco;
        // PT2 holds the second head's bonus and not its index: -1 is plain, 0 masterwork and 1 is
        // +1. It is missing when the heads were not chosen apart, while a second head chosen equal
        // to the first still writes it.
        const char *codigo; // "" unchecked here
        // One day for each 1000 of the magic part of the price: 32000 gives 32 days.
        const char *dias;   // "" no creation lines
        // Half of the magic part, without base price and masterwork. The typed value counts
        // towards it: (2000 - 15,5) / 2 = 992,25.
        const char *custo;
    } casos[] = {
        {"+1 longsword", arma(72, 2), "2315,00", "<BC>|<BTP>26|<TAM>4|<AC>1|<DN>1||", "2", "1000,00"},
        {"+2 flaming burst greataxe", arma(84, 3, {}, {linha("Explosão Flamejante")}), "32320,00",
         "<BC>|<BTP>26|<TAM>4|<AC>2|<DN>2|<CHAB>9-||", "32", "16000,00"},
        {"+1 longsword for a Large wielder", [&] { auto e = arma(72, 2); e.tamanho = 5; return e; }(), "2330,00",
         "<BC>|<BTP>26|<TAM>5|<AC>1|<DN>1||", "2", "1000,00"},
        {"masterwork cold iron longsword", arma(72, 1, QStringLiteral("Ferro-Frio")), "330,00", "<BC>|<BTP>26|<TAM>4|<CMAT>3|<AC>1||",
         "", ""},
        {"+1 cold iron longsword", arma(72, 2, QStringLiteral("Ferro-Frio")), "4330,00", "<BC>|<BTP>26|<TAM>4|<CMAT>3|<AC>1|<DN>1||",
         "4", "2000,00"},
        {"adamantine longsword", arma(72, 1, QStringLiteral("Adamante")), "3015,00", "<BC>|<BTP>26|<TAM>4|<CMAT>1|<AC>1||", "", ""},
        {"+1 composite longbow, rating 2", [&] { auto e = arma(766, 2); e.reforco = 2; return e; }(), "2600,00",
         "<BC>|<BTP>26|<TAM>4|<CREF>2|<AC>1|<DN>1||", "2", "1000,00"},
        {"+1 composite shortbow, rating 2", [&] { auto e = arma(764, 2); e.reforco = 2; return e; }(), "2525,00", "", "2",
         "1000,00"},
        {"+1/+1 two-bladed sword: both heads", arma(90, 2), "4700,00", "", "4", "2000,00"},
        // Each head on its own: masterwork on both heads 600, the +1 head 2,000.
        {"quarterstaff +1 on one head, masterwork on the other", ponta2(arma(51, 2), 1), "2600,00",
         "<BC>|<BTP>26|<TAM>4|<AC>1|<DN>1|<PT2>0||", "2", "1000,00"},
        {"two-bladed sword +1 and +2", ponta2(arma(90, 2), 3), "10700,00", "<BC>|<BTP>26|<TAM>4|<AC>1|<DN>1|<PT2>2||", "10",
         "5000,00"},
        {"quarterstaff +1 on one head, the other plain", ponta2(arma(51, 2), 0), "2300,00",
         "<BC>|<BTP>26|<TAM>4|<AC>1|<DN>1|<PT2>-1||", "2", "1000,00"},
        {"quarterstaff plain on the first head, +1 on the second", ponta2(arma(51, 0), 2), "2300,00",
         "<BC>|<BTP>26|<TAM>4|<PT2>1||", "2", "1000,00"},
        {"quarterstaff with both heads chosen alike", ponta2(arma(51, 2), 2), "4600,00",
         "<BC>|<BTP>26|<TAM>4|<AC>1|<DN>1|<PT2>1||", "4", "2000,00"},
        // Abilities on one head price with that head's bonus alone: 600 + 2,000 + (1+1)² × 2,000.
        {"quarterstaff +1, the other head +1 flaming", ponta2(arma(51, 2), 2, {"Flamejante"}), "10600,00",
         "<BC>|<BTP>26|<TAM>4|<AC>1|<DN>1|<PT2>1|<HB2>1-||", "10", "5000,00"},
        {"quarterstaff +1 flaming, the other head +1", ponta2(arma(51, 2, {}, {linha("Flamejante")}), 2), "10600,00",
         "<BC>|<BTP>26|<TAM>4|<AC>1|<DN>1|<PT2>1|<CHAB>1-||", "10", "5000,00"},
        {"two-bladed sword masterwork, the other head +2 flaming burst", ponta2(arma(90, 1), 3, {"Explosão Flamejante"}),
         "32700,00", "<BC>|<BTP>26|<TAM>4|<AC>1|<PT2>2|<HB2>9-||", "32", "16000,00"},
        {"greatclub of size Grande: no size factor", [&] { auto e = arma(92, 2); e.tamanho = 8; return e; }(), "2320,00", "",
         "2", "1000,00"},
        // Cold iron's 2,000 gp once; B = 2 prices 8,000.
        {"+1 flaming cold iron longsword", arma(72, 2, QStringLiteral("Ferro-Frio"), {linha("Flamejante")}), "10330,00", "", "10",
         "5000,00"},
        {"effective bonus 11", arma(72, 10, {}, {linha("Explosão Flamejante")}), "2420315,00", "", "2420", "1210000,00"},
        // An enhancement above +5 is epic alone; +5 with abilities stays below epic to +10.
        {"+6 longsword: epic", arma(72, 7), "720315,00", "<BC>|<BTP>26|<TAM>4|<AC>6|<DN>6||", "720", "360000,00"},
        {"+5 flaming burst longsword: effective 7", arma(72, 6, {}, {linha("Explosão Flamejante")}), "98315,00", "", "98",
         "49000,00"},
        // Darkwood: 10 gp a pound of the staff's normal 4 lb, on masterwork for both heads.
        {"masterwork darkwood quarterstaff", arma(51, 1, QStringLiteral("Madeira Negra")), "640,00",
         "<BC>|<BTP>26|<TAM>4|<CMAT>2|<AC>1||", "", ""},
        {"additional value", [&] { auto e = arma(72, 2); e.valorDiferenciado = QStringLiteral("-15,5"); return e; }(), "2299,50",
         "<BC>|<BTP>26|<TAM>4|<AC>1|<DN>1||<VLR>-15,5|", "2", "992,25"},
    };
    QString golden;
    for (const auto &c : casos) {
        const Preco::TResultadoPreco r = Preco::CalculaARM(dados, c.e);
        EXPECT_EQ(Preco::Valor2(r.preco), QString::fromUtf8(c.preco)) << c.caso;
        if (*c.codigo)
            EXPECT_EQ(r.codigo, QString::fromUtf8(c.codigo)) << c.caso;
        // A weapon without magic has no creation section, so an empty entry asserts that the
        // section is missing instead of skipping the check.
        if (*c.dias) {
            // The carriage return pins the end of the line, so a longer text that merely begins
            // with the expected days does not match.
            EXPECT_TRUE(r.detalhe.contains(QStringLiteral("Tempo para Criar Arma Mágica: ") + Preco::TextoDias(QString(c.dias).toDouble()) + u'\r')) << c.caso;
            EXPECT_TRUE(r.detalhe.contains(QStringLiteral("Custo de Criação: ") + c.custo + " PO")) << c.caso;
        } else {
            EXPECT_FALSE(r.detalhe.contains(QStringLiteral("Criação:"))) << c.caso;
        }
        // The golden text follows the order of the table, so moving, renaming or adding a case
        // changes the file as well.
        golden += QString::fromUtf8(c.caso) + u'\n' + GoldenArma(r);
    }
    const QString caminho = QStringLiteral(TAVRO_SOURCE_DIR "/tests/rules/pricing/golden/armas.txt");
    // With this variable set the file is written from the current results and then read back
    // below, so the comparison passes. Look through the changed file before keeping it.
    if (qEnvironmentVariableIsSet("TAVRO_GOLDEN_NOVO")) {
        // This inner f has to leave its scope first: its destructor flushes and closes the file
        // before the outer one reads it.
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(golden.toUtf8());
    }
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << caminho.toStdString();
    EXPECT_EQ(golden.toStdString(), QString::fromUtf8(f.readAll()).toStdString());
}

TEST_F(PrecoArma, BreakdownLinesOfTheRules)
{
    Preco::TResultadoPreco r = Preco::CalculaARM(dados, arma(84, 3, {}, {linha("Explosão Flamejante")}));
    // The ability enters the name by its RENOMEAR text and not by its plain name.
    EXPECT_EQ(r.nome, "Machado Grande +2 da Explosão Flamejante");
    // The masterwork line already includes the base price: 20 + 300 = 320. The abilities then cost
    // what is left of the total square: 32000 - 8000 = 24000.
    EXPECT_TRUE(r.detalhe.startsWith("Versão Obra-Prima da Arma: 320 PO\rBônus de Melhoria +2 8000 PO\r\rHabilidades:"))
        << r.detalhe.toStdString();
    EXPECT_TRUE(r.detalhe.contains("\rExplosão Flamejante Custo Bônus +2\rCusto das Habilidades 24000 PO\r\rCriação:"));
    EXPECT_TRUE(r.detalhe.endsWith("Talento Necessário para Criação: Criar Armaduras e Armas Mágicas."));
    // The result hands the grid row back filled in: for an ability the class and level columns
    // hold the bonus label and its number.
    EXPECT_EQ(r.linhas.value(0)[1], "Bônus +");
    EXPECT_EQ(r.linhas.value(0)[2], "2");

    r = Preco::CalculaARM(dados, arma(72, 2, QStringLiteral("Ferro-Frio"), {linha("Flamejante")}));
    // Enhancement and ability are both magic here, yet the cold iron surcharge must appear a
    // single time.
    EXPECT_EQ(r.detalhe.count("Custo Adicional do Ferro-Frio 2000 PO"), 1);
    EXPECT_TRUE(r.detalhe.contains("Material: Ferro-Frio 15 PO"));
    EXPECT_TRUE(r.detalhe.contains("Custo das Habilidades 6000 PO"));

    r = Preco::CalculaARM(dados, [&] { auto e = arma(766, 2); e.reforco = 2; return e; }());
    // The rating comes first in the name and the enhancement after it, so +2 is the rating and +1
    // the bonus.
    EXPECT_EQ(r.nome, "Arco Longo Composto Reforçado +2 +1");
    // The rating's 200 is already inside the first figure, 100 + 300 + 200 = 600; its own line
    // explains the sum and adds nothing to it.
    EXPECT_TRUE(r.detalhe.startsWith("Versão Obra-Prima da Arma: 600 PO\rReforçado + 2  +200 PO")) << r.detalhe.toStdString();

    // The item's own material names it and adds no masterwork.
    r = Preco::CalculaARM(dados, arma(91, 2));
    // The row's 3015 is taken as it stands and just the 2000 for +1 is added.
    EXPECT_EQ(Preco::Valor2(r.preco), "5015,00");
    EXPECT_TRUE(r.detalhe.startsWith("Versão Obra-Prima da Arma de Adamante: 3015 PO"));

    // Enhancement 10 (epic alone) with one more from the ability: the epic rate on 11.
    r = Preco::CalculaARM(dados, arma(72, 11, {}, {linha("Flamejante")}));
    EXPECT_EQ(Preco::Valor2(r.preco), "2420315,00");
    EXPECT_TRUE(r.detalhe.contains("\rBônus de Melhoria (Épico)+10 2000000 PO"));
    EXPECT_TRUE(r.detalhe.contains("Custo das Habilidades 420000 PO"));
    EXPECT_TRUE(r.detalhe.contains("\rBônus Efetivo (Épico)+11 2420000 PO\r"));
}

TEST_F(PrecoArma, SpellRowsByTheirUses)
{
    // Circle × caster level × a rate: 1800 for uses per day, 2000 for unlimited use and 750 for 50
    // charges. So 3 × 5 × 1800 = 27000, times 3/5 for three uses a day = 16200. Circle 0 counts as
    // one half: 0,5 × 1 × 2000 = 1000. The 250 PO component is added a hundred times: 4 × 7 × 2000
    // + 25000 = 81000. The feat raises circle 8 to 10, which is epic: 10 × 20 × 2000 × 10 =
    // 4000000.
    const struct {
        const char *caso;
        TLinhaGrade linha;
        const char *precoLinha;
        const char *linhaExtra; // "" none
    } casos[] = {
        {"circle 3, NC 5, 3/day", linha("Bola de Fogo", "Fet_3º Niv", "5", "3/dia"), "16200,00",
         "Modificador de Uso Por Dia: Preço * 0,6"},
        {"5/day: no modifier", linha("Bola de Fogo", "Fet_3º Niv", "5", "5/dia"), "27000,00", ""},
        {"cantrip unlimited at NC 1", linha("Bola de Fogo", "Mag_0º Niv", "1", "Ilimitado"), "1000,00", ""},
        {"50 charges", linha("Bola de Fogo", "Fet_3º Niv", "5", "50"), "11250,00", ""},
        {"component 250 gp unlimited", linha("Pele Rochosa", "Fet_4º Niv", "7", "Ilimitado"), "81000,00",
         "Custo em PO da Magia * 100: 25000,00"},
        {"circle 8 empowered: epic", linha("Bola de Fogo", "Mag_8º Niv", "20", "Ilimitado", "332"), "4000000,00",
         "Magia: Bola de Fogo (Épico) Mag_8º Niv NC: 20º 4000000,00 PO"},
    };
    for (const auto &c : casos) {
        const Preco::TResultadoPreco r = Preco::CalculaARM(dados, arma(72, 2, {}, {c.linha}));
        // The amount is matched together with the sign that ends the caster level, so a longer
        // number ending in the same digits does not pass.
        EXPECT_TRUE(r.detalhe.contains(QStringLiteral("º ") + c.precoLinha + " PO")) << c.caso << "\n" << r.detalhe.toStdString();
        if (*c.linhaExtra)
            EXPECT_TRUE(r.detalhe.contains(QString::fromUtf8(c.linhaExtra))) << c.caso << "\n" << r.detalhe.toStdString();
        else
            EXPECT_FALSE(r.detalhe.contains("Modificador de Uso")) << c.caso;
    }
    // The row of the spell being edited takes the controls, feats by id.
    Preco::TEscolhaArma e = arma(72, 2, {}, {linha("Bola de Fogo", "Fet_3º Niv", "5", "3/dia")});
    // The controls differ from the grid row on purpose: caster level 6 against 5, and unlimited
    // use against three a day. The count of 3 has no effect once the unlimited flag is set.
    e.magia = {QStringLiteral("Bola de Fogo"), QStringLiteral("Fet_3º Niv"), QStringLiteral("6"), true, QStringLiteral("3"),
               QStringLiteral("Potencializar Magia"), QString()};
    const Preco::TResultadoPreco r = Preco::CalculaARM(dados, e);
    // The feat's name from the control comes back as its id, the form in which the grid keeps it.
    EXPECT_EQ(r.linhas.value(0), linha("Bola de Fogo", "Fet_3º Niv", "6", "Ilimitado", "332", ""));
    // The grid says Ilimitado where the code says Sem Limite. The last bracket is the class id, 5
    // for Fet.
    EXPECT_EQ(r.codigo, "<BC>|<BTP>26|<TAM>4|<AC>1|<DN>1|<HSM>296[Sem Limite][6][5]-||<MET>[296;332]|");
    EXPECT_EQ(r.nome, "Espada Longa +1 de Bola de Fogo");
    // The feat raises circle 3 to 5, so the spell adds 5 × 6 × 2000 = 60000 to the +1 longsword.
    EXPECT_EQ(Preco::Valor2(r.preco), QString(Preco::Valor2(2315 + 5 * 6 * 2000)));
}

TEST_F(PrecoArma, WorkedAmmunitionPricesOfTheRules)
{
    // The price of one arrow in the fixture, kept apart so that each expected price shows what the
    // rules add to it.
    const double flecha = 1;
    const struct {
        const char *caso;
        Preco::TEscolhaMunicao e;
        // A single piece takes 1/50 of a weapon's costs: masterwork 300 / 50 = 6, +1 2000 / 50 =
        // 40, and +3 with a +1 ability 16 × 2000 / 50 = 640, of which 640 - 360 = 280 goes to the
        // ability. A spell costs circle × caster level × 15, the price of one charge: 3 × 5 × 15 =
        // 225. With the feat the circle counts as 5, which gives 375.
        double preco;
        const char *codigo;
        // A piece of the breakdown that must appear, chosen for the part of the price the case is
        // about.
        const char *linha;
    } casos[] = {
        {"masterwork arrow", municao(1), flecha + 6, "<BC>|<BTP>26|<AC>1||", "Versão Obra-Prima da Munição: 7 PO"},
        {"+1 arrow", municao(2), flecha + 46, "<BC>|<BTP>26|<AC>1|<DN>1||", "Bônus de Melhoria +1 40 PO"},
        {"+2 arrow", municao(3), flecha + 166, "<BC>|<BTP>26|<AC>2|<DN>2||", "Tempo para Criar Munição Mágica: 1 dia"},
        {"+3 arrow with a +1 ability", municao(4, {}, {linha("Flamejante")}), flecha + 6 + 640, "<BC>|<BTP>26|<AC>3|<DN>3|<CHAB>30-||",
         "Custo das Habilidades 280 PO"},
        {"adamantine arrow", municao(1, QStringLiteral("Adamante")), flecha + 60, "<BC>|<BTP>26|<CMAT>1|<AC>1||",
         "Material: Adamante 54 PO"},
        {"circle 3 NC 5 on an arrow", municao(2, {}, {linha("Bola de Fogo", "Fet_3º Niv", "5")}), flecha + 46 + 225,
         "<BC>|<BTP>26|<AC>1|<DN>1|<HSM>296[1][5][5]-||", "Magia: Bola de Fogo Fet_3º Niv NC: 5º 225,00 PO\rOs Custos foram baseados em uma única Carga"},
        {"cantrip on an arrow", municao(2, {}, {linha("Bola de Fogo", "Mag_0º Niv", "1")}), flecha + 46 + 7.5, "",
         "NC: 1º 7,50 PO"},
        {"empowered spell on an arrow", municao(2, {}, {linha("Bola de Fogo", "Fet_3º Niv", "5", "", "332")}),
         flecha + 46 + 375, "<BC>|<BTP>26|<AC>1|<DN>1|<HSM>296[1][5][5]-||<MET>[296;332]|", "NC: 5º 375,00 PO"},
    };
    QString golden;
    for (const auto &c : casos) {
        const Preco::TResultadoPreco r = Preco::CalculaMUN(dados, c.e);
        EXPECT_DOUBLE_EQ(r.preco, c.preco) << c.caso << "\n" << r.detalhe.toStdString();
        if (*c.codigo)
            EXPECT_EQ(r.codigo, QString::fromUtf8(c.codigo)) << c.caso;
        EXPECT_TRUE(r.detalhe.contains(QString::fromUtf8(c.linha))) << c.caso << "\n" << r.detalhe.toStdString();
        golden += QString::fromUtf8(c.caso) + u'\n' + GoldenArma(r);
    }
    const QString caminho = QStringLiteral(TAVRO_SOURCE_DIR "/tests/rules/pricing/golden/municoes.txt");
    // Regenerates the file in the same way as for weapons, under the same variable.
    if (qEnvironmentVariableIsSet("TAVRO_GOLDEN_NOVO")) {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(golden.toUtf8());
    }
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << caminho.toStdString();
    EXPECT_EQ(golden.toStdString(), QString::fromUtf8(f.readAll()).toStdString());
}

TEST_F(PrecoArma, GuardsCorrectOnceAndSayWhy)
{
    const struct {
        const char *caso;
        Preco::TEscolhaArma e;
        // An empty optional means that the guard leaves the choice alone; a value is what the form
        // should change it to. The enhancement is again a list index, so 1 is masterwork and 2 is
        // +1.
        std::optional<QString> material;
        std::optional<int> melhoria;
        const char *alerta;
        const char *erro;
    } casos[] = {
        {"material at the empty entry", arma(72, 0, QStringLiteral("Adamante")), std::nullopt, 1,
         "Armas de Materiais Especiais são Obras-Prima", ""},
        {"ability on a masterwork weapon", arma(72, 1, {}, {linha("Flamejante")}), std::nullopt, 2,
         "Só é possível inserir habilidades em armas mágicas", ""},
        {"ability and material on a plain weapon", arma(72, 0, QStringLiteral("Ferro-Frio"), {linha("Flamejante")}),
         std::nullopt, 2, "Só é possível inserir habilidades em armas mágicas", ""},
        {"another material on an adamantine sword", arma(91, 2, QStringLiteral("Ferro-Frio")), QStringLiteral("Adamante"),
         std::nullopt, "", "Não é possível alterar o material de itens com material já especificado"},
        {"the sword's own material stays", arma(91, 0, QStringLiteral("Adamante")), std::nullopt, std::nullopt, "", ""},
        {"nothing to correct", arma(72, 2, QStringLiteral("Adamante"), {linha("Flamejante")}), std::nullopt, std::nullopt, "", ""},
    };
    for (const auto &c : casos) {
        const Preco::TCorrecao k = Preco::NormalizaARM(dados, c.e);
        EXPECT_EQ(k.material, c.material) << c.caso;
        EXPECT_EQ(k.melhoria, c.melhoria) << c.caso;
        // value(0) gives an empty string on an empty list, so "" in the table means that no
        // message is expected.
        EXPECT_EQ(k.alertas.value(0), QString::fromUtf8(c.alerta)) << c.caso;
        EXPECT_EQ(k.erros.value(0), QString::fromUtf8(c.erro)) << c.caso;
        // A plain weapon with a material and an ability breaks two rules, but it goes straight to
        // +1 with the ability's message alone. Going by way of masterwork would warn the user
        // twice.
        EXPECT_LE(k.alertas.size(), 1) << c.caso;
    }
    // A material makes a double weapon's plain second head masterwork too.
    Preco::TCorrecao k = Preco::NormalizaARM(dados, ponta2(arma(51, 1, QStringLiteral("Madeira Negra")), 0));
    EXPECT_EQ(k.melhoria2, 1);
    // A second head that is already +1 meets the masterwork rule, so no correction is proposed.
    EXPECT_FALSE(Preco::NormalizaARM(dados, ponta2(arma(51, 1, QStringLiteral("Madeira Negra")), 2)).melhoria2);
    // Abilities on the second head ask for a magic head: one like the first takes the first's
    // bonus, a masterwork or plain one becomes +1; a magic one stays.
    const struct {
        // The first row has its second head at -1 with the first at index 4, so it takes 4 without
        // a message. In the next three the bonus has to be made up, hence index 2 and the alert.
        // In the last one index 3 is magic already and nothing changes.
        Preco::TEscolhaArma e;
        std::optional<int> melhoria2;
        bool alerta;
    } pontas[] = {{ponta2(arma(51, 4), -1, {"Flamejante"}), 4, false},
                  {ponta2(arma(51, 0), -1, {"Flamejante"}), 2, true},
                  {ponta2(arma(51, 2), 1, {"Flamejante"}), 2, true},
                  {ponta2(arma(51, 2), 0, {"Flamejante"}), 2, true},
                  {ponta2(arma(51, 2), 3, {"Flamejante"}), std::nullopt, false}};
    for (const auto &c : pontas) {
        k = Preco::NormalizaARM(dados, c.e);
        EXPECT_EQ(k.melhoria2, c.melhoria2) << c.e.melhoria << "/" << c.e.melhoria2;
        EXPECT_EQ(k.alertas, c.alerta ? QStringList{"Só é possível inserir habilidades em armas mágicas"} : QStringList{})
            << c.e.melhoria << "/" << c.e.melhoria2;
    }
    // Ammunition follows the same two rules with its own wording; in the second case a spell, not
    // an ability, is what asks for a magic piece.
    k = Preco::NormalizaMUN(dados, municao(0, QStringLiteral("Adamante")));
    EXPECT_EQ(k.melhoria, 1);
    EXPECT_EQ(k.alertas, QStringList{"Munições de Materiais especiais são Obra-Prima"});
    k = Preco::NormalizaMUN(dados, municao(1, {}, {linha("Bola de Fogo")}));
    EXPECT_EQ(k.melhoria, 2);
    EXPECT_EQ(k.alertas, QStringList{"Só é possível inserir habilidades em Munições mágicas"});
}

TEST_F(PrecoArma, StoredCodeReopensToTheSamePrice)
{
    // The cases cover each item the weapon code can hold here: size, rating, material, typed
    // value, abilities, spells with and without a feat, and second heads that are plain,
    // masterwork or magic.
    const QList<Preco::TEscolhaArma> armas{
        arma(72, 2),
        arma(84, 3, {}, {linha("Explosão Flamejante")}),
        [&] { auto e = arma(72, 2); e.tamanho = 5; return e; }(),
        arma(72, 1, QStringLiteral("Ferro-Frio")),
        arma(72, 2, QStringLiteral("Ferro-Frio"), {linha("Flamejante")}),
        arma(72, 1, QStringLiteral("Adamante")),
        [&] { auto e = arma(766, 2); e.reforco = 2; return e; }(),
        [&] { auto e = arma(72, 2); e.valorDiferenciado = QStringLiteral("-15,5"); return e; }(),
        arma(72, 2, {}, {linha("Flamejante"), linha("Bola de Fogo", "Fet_3º Niv", "5", "3/dia"),
                         linha("Pele Rochosa", "Fet_4º Niv", "7", "Ilimitado", "332")}),
        arma(90, 2),   // a code with one enhancement: both heads alike
        ponta2(arma(51, 2), 1), ponta2(arma(51, 2), 0), ponta2(arma(90, 0), 4),
        ponta2(arma(51, 2, {}, {linha("Flamejante")}), 3, {"Explosão Flamejante", "Flamejante"}),
    };
    for (const Preco::TEscolhaArma &e : armas) {
        const Preco::TResultadoPreco antes = Preco::CalculaARM(dados, e);
        // Priced again from what the code alone gives back, apart from the item id. A choice that
        // the writer drops or the reader misses shows up as a different code or price.
        const Preco::TResultadoPreco depois = Preco::CalculaARM(dados, reabre(antes.codigo, Preco::Aba::Armas, e));
        // Comparing the code as well catches a lost choice that happens not to change the price.
        EXPECT_EQ(depois.codigo, antes.codigo);
        EXPECT_EQ(Preco::Valor2(depois.preco), Preco::Valor2(antes.preco)) << antes.codigo.toStdString();
    }
    const QList<Preco::TEscolhaMunicao> municoes{
        municao(1), municao(3), municao(4, {}, {linha("Flamejante")}), municao(1, QStringLiteral("Adamante")),
        municao(2, {}, {linha("Bola de Fogo", "Fet_3º Niv", "5", "", "332")}),
    };
    for (const Preco::TEscolhaMunicao &e : municoes) {
        const Preco::TResultadoPreco antes = Preco::CalculaMUN(dados, e);
        // The rows here leave the uses empty, and the code stores 1 for them; the reopened row
        // must still lead to the same code.
        const Preco::TResultadoPreco depois = Preco::CalculaMUN(dados, reabre(antes.codigo, Preco::Aba::Municoes, e));
        EXPECT_EQ(depois.codigo, antes.codigo);
        EXPECT_EQ(Preco::Valor2(depois.preco), Preco::Valor2(antes.preco)) << antes.codigo.toStdString();
    }
}

// The rules database the build made: adamantine and mithral carry their surcharge less the
// masterwork cost for every section, and a +1 adamantine longsword prices as the rules do.
TEST(PrecoArmaBanco, MaterialRowsOfTheBuiltRulesDatabase)
{
    const QString dd = QStringLiteral(TAVRO_BINARY_DIR "/data/dd.dll");
    if (!QFile::exists(dd)) {
        ArtefatoFaltando("the rules database dd.dll");
        GTEST_SKIP() << "dd.dll not built";
    }
    auto banco = std::make_unique<BancoMemoria>(dd);
    // Fixture tests may have run in this process before, and what they left in the caches must not
    // answer for the built database.
    Uteis::LimpaCachesRegras();
    Preco::TDadosPrecoBanco dados;
    const Preco::TMaterial adamante = dados.MaterialPorId(1);
    EXPECT_EQ(adamante.nome, "Adamante");
    // Just the start is compared, so sections appended after these do not break the test.
    EXPECT_TRUE(adamante.preco.startsWith("ARM>FX,2700|ARDL>FX,4850|ARDM>FX,9850|ARDP>FX,14850|ESC>FX,4850|MUN>FX,54|"))
        << adamante.preco.toStdString();
    const Preco::TMaterial mitral = dados.MaterialPorId(5);
    EXPECT_EQ(mitral.nome, "Mitral");
    // The armour parts the build appends stay after the price sections.
    EXPECT_TRUE(mitral.preco.startsWith("ARDL>FX,850|ARDM>FX,3850|ARDP>FX,8850|ESC>FX,850|ALL>KG1000|"))
        << mitral.preco.toStdString();
    EXPECT_TRUE(mitral.preco.contains("MD02|"));

    Preco::TEscolhaArma e;
    // The ids are fixed in the test, so the name is checked first: a renumbered catalogue then
    // fails here and not merely as an odd price.
    EXPECT_EQ(dados.Item(766).item, "Arco Longo Composto");
    e.idItem = 766;
    e.melhoria = 2;
    e.reforco = 2;
    EXPECT_EQ(Preco::Valor2(Preco::CalculaARM(dados, e).preco), "2600,00");
    // Enhancement and rating stay from the longbow; just the item changes.
    e.idItem = 764;
    EXPECT_EQ(dados.Item(764).item, "Arco Curto Composto");
    EXPECT_EQ(Preco::Valor2(Preco::CalculaARM(dados, e).preco), "2525,00");
    // Starts over so that the rating of the bows does not carry into the sword.
    e = {};
    EXPECT_EQ(dados.Item(72).item, "Espada Longa");
    e.idItem = 72;
    e.melhoria = 2;
    e.material = QStringLiteral("Adamante");
    // 15 + 300 + 2700 + 2000 = 5015: the stored surcharge leaves out the 300 that the calculator
    // adds for masterwork.
    EXPECT_EQ(Preco::Valor2(Preco::CalculaARM(dados, e).preco), "5015,00");
    Preco::TEscolhaMunicao m;
    m.idItem = 94;
    m.melhoria = 1;
    m.material = QStringLiteral("Adamante");
    // The same masterwork arrow without a material. Comparing against it leaves the 54 of the
    // surcharge to be tested, whatever the catalogue asks for an arrow.
    const double flecha = Preco::CalculaMUN(dados, {94, {}, 1, {}, {}}).preco;
    EXPECT_DOUBLE_EQ(Preco::CalculaMUN(dados, m).preco, flecha + 54);
    // Released by hand so that the caches are cleared after the database is gone and nothing from
    // it reaches a later test.
    banco.reset();
    Uteis::LimpaCachesRegras();
}
