// Weapon and item pages.
#include "AberturaDescricao.h"
#include "ApoioPaginas.h"
#include "MontaLeitura.h"
#include "PaginasItem.h"

using namespace Descricoes;

namespace {

// Checks weapon and item pages by planting a row of columns in the fake source, building the page
// and comparing label and value fragments or whole golden pages. Weapons and items are read from
// the same table, and the type passed to Pagina decides which layout is built. Weapon cases start
// from kArco and change a few columns through Com, while item cases give just the columns they are
// about. Names and images that ids resolve to come from SetUp, so they are in place before a page
// is built.
class PaginasItemTest : public PaginasTest {
protected:
    // Image keys use the id of the entry itself, so weapon 21 and item 30 have pictures, while the
    // material key is the id stored in the MATERIAL column of an item.
    void SetUp() override
    {
        PaginasTest::SetUp();
        fonte.nomes["dados.materiais.NOME|4"] = QStringLiteral("Mitral");
        fonte.nomes["imagens.arma.IMAGEM|21"] = QStringLiteral("https://exemplo.org/arco.png");
        fonte.nomes["imagens.item.IMAGEM|30"] = QStringLiteral("https://exemplo.org/manto.png");
    }
    // Plants the row and builds the page in one step. A second call with the same id replaces the
    // earlier row, so the loops can keep one id without cases mixing.
    QString Pagina(int tipo, const QString &id, const TColunas &colunas, const QString &nome = "Entrada")
    {
        const TTabelaTipo t = TabelaDoTipo(tipo);
        fonte.registros[t.banco + '.' + t.tabela + "|ID = " + id] = FonteFalsa::Linha(colunas);
        const TPaginaLida p = MontaLeitura(id, nome, tipo, 1);
        EXPECT_TRUE(p.montada);
        return p.html;
    }
};

// A complete ordinary weapon from which the cases vary. MAGICO, HABILIDADES and MATERIAL are
// blank, so their lines are absent until a case fills them. Changing a value here alters the
// unmodified "arco" case and the golden weapon pages.
const TColunas kArco = {
    {"PESO", "1,5"}, {"DISTANCIA", "18"}, {"DECISIVO", "3"}, {"MARGEM", "20"}, {"QTDD", "1"}, {"VALOR", "75"},
    {"PAGINA", "116"}, {"ID_FON", "3"}, {"MAGICO", ""}, {"TIPO", "Perfurante"}, {"CLASSE", "Comum"},
    {"CATEGORIA", "Distância"}, {"HABILIDADES", ""}, {"MATERIAL", ""}, {"BASE", "AD"},
    {"DESCRICAO", "Um arco de madeira & corda <tensa>."}, {"DANO", "d8"}, {"TAMANHO", "Médio"},
    {"SIMILAR", "Arco Curto"}, {"DUR", "5"}, {"PV", "5"}, {"QUEBRA", "1"},
};

// Returns a changed copy: base is taken by value, so kArco stays the same for the next case. With
// {{"VALOR", "9"}} the other columns keep their values and their order.
TColunas Com(TColunas base, const TColunas &trocas)
{
    for (const auto &t : trocas) {
        bool achou = false;
        for (auto &b : base)
            if (b.first == t.first) {
                b.second = t.second;
                achou = true;
            }
        // A column unknown to base is added after the inner loop has ended, because growing the
        // list while iterating over it would invalidate the loop.
        if (!achou)
            base << t;
    }
    return base;
}

}

TEST_F(PaginasItemTest, WeaponLines)
{
    // Each entry of tem needs exactly one "|" between label and value; a leading "|" means an
    // empty label. In the first case QTDD "1" and DANO "d8" make "1d8", and MARGEM "20" with
    // DECISIVO "3" make "(20 x3)". Prices get two decimals and a comma without a thousands
    // separator: "0.5" is "0,50" and "1500" is "1500,00". A blank DISTANCIA drops the increment,
    // an unknown BASE is shown as it is, and the size note disappears for the exact word "Natural"
    // but not for "natural".
    const struct {
        const char *caso;
        TColunas trocas;
        QStringList tem, naoTem; // "rótulo|valor" lines; labels that must be absent
    } casos[] = {
        {"arco", {}, {"Valor: |75,00 PO          Peso: 1,5Kg", "Dano: |1d8  (20 x3) (Perfurante)",
                      "Base: |Ataque a Distância  <b>Incremento:</b> 18m", "Dureza: |5 <b>PV:</b> 5",
                      "|Arma Distância - Comum", "Similar a: |Arco Curto"},
         {"Mágica: ", "Material: ", "Habilidades Encantadas: "}},
        {"valor alto", {{"VALOR", "1500"}}, {"Valor: |1500,00 PO          Peso: 1,5Kg"}, {}},
        {"meia peça", {{"VALOR", "0.5"}}, {"Valor: |0,50 PO          Peso: 1,5Kg"}, {}},
        {"corpo a corpo", {{"BASE", "CC"}, {"DISTANCIA", " "}}, {"Base: |Corpo a Corpo"}, {}},
        {"arremesso", {{"BASE", "AA"}, {"DISTANCIA", "3"}}, {"Base: |Ataque de Arremesso  <b>Incremento:</b> 3m"}, {}},
        {"base desconhecida", {{"BASE", "XX"}, {"DISTANCIA", ""}}, {"Base: |XX"}, {}},
        {"só material", {{"MATERIAL", "Prata Alquímica"}}, {"Material: |Prata Alquímica"}, {"Mágica: "}},
        {"só mágica", {{"MAGICO", "2"}}, {"Mágica: |+2"}, {"Material: "}},
        {"mágica e material", {{"MAGICO", "1"}, {"MATERIAL", "Mitral"}},
         {"Mágica: |+1  <b>Material:</b> Mitral"}, {"Material: "}},
        {"habilidades", {{"HABILIDADES", "Flamejante, Afiada"}}, {"Habilidades Encantadas: |Flamejante, Afiada"}, {}},
        {"natural", {{"TAMANHO", "Natural"}, {"QUEBRA", "0"}}, {}, {"OBS: ", "Quebrar: "}},
        {"tamanho vazio", {{"TAMANHO", ""}},
         {"OBS: |Modelo de Arma para criatura de tamanho , as estatísticas devem ser ajustada de acordo com o tamanho"}, {}},
        {"natural minúsculo", {{"TAMANHO", "natural"}}, {"OBS: |Modelo de Arma para criatura de tamanho natural, as "
                                                         "estatísticas devem ser ajustada de acordo com o tamanho"}, {}},
        {"dados <marcados>", {{"SIMILAR", "<b>x</b>"}, {"DISTANCIA", "<i>9</i>"}},
         {"Similar a: |&lt;b&gt;x&lt;/b&gt;", "Base: |Ataque a Distância  <b>Incremento:</b> &lt;i&gt;9&lt;/i&gt;m"}, {}},
    };
    for (const auto &k : casos) {
        SCOPED_TRACE(k.caso);
        const QString html = Pagina(Armas, "21", Com(kArco, k.trocas));
        for (const QString &t : k.tem) {
            const QStringList l = t.split('|');
            EXPECT_TRUE(html.contains(CampoHtml(l[0], l[1]))) << t.toStdString();
        }
        // A label misspelt in naoTem would pass unnoticed, because it is absent from the page
        // anyway. Copy the exact text, including the trailing space. With both magic and material
        // the material moves into the "Mágica: " line, so it no longer counts as a label of its
        // own.
        for (const QString &r : k.naoTem)
            EXPECT_FALSE(TemRotulo(html, r)) << r.toStdString();
    }
}

TEST_F(PaginasItemTest, WeaponTakesTheFirstRowAndGoldenPages)
{
    // Two rows answer the same id and differ in VALOR and SIMILAR, so mixing them or taking the
    // last one would show "Outro".
    fonte.registros["dados.item|ID = 21"] =
        Linhas({kArco, Com(kArco, {{"VALOR", "9"}, {"SIMILAR", "Outro"}})});
    const TPaginaLida arco = MontaLeitura("21", "Arco Longo", Armas, 0);
    // The log is fresh in this test, so its first entry is the read of the weapon row, made before
    // any lookup of names or images.
    EXPECT_TRUE(fonte.consultas.first().endsWith("|ID = 21|99"));
    EXPECT_TRUE(arco.html.contains(CampoHtml("Similar a: ", "Arco Curto")));
    EXPECT_FALSE(arco.html.contains("Outro"));
    EXPECT_TRUE(arco.html.contains(CampoHtml("Quebrar: ", "Este item pode se danificar no combate ( Vide regra de "
                                                          "itens que quebram no APP)")));
    // The address comes from the image planted for weapon 21 and must be listed for loading,
    // besides whatever the HTML holds.
    EXPECT_EQ(arco.imagens, QList<QUrl>{QUrl("https://exemplo.org/arco.png")});
    ConfereGolden("arma_distancia.htm", arco.html);

    // Covers the opposite branches of the bow page: no increment, no breaking note, no size note,
    // and magic and material joined on one line.
    ConfereGolden("arma_natural.htm",
                  Pagina(Armas, "22",
                         Com(kArco, {{"BASE", "CC"}, {"DISTANCIA", ""}, {"TAMANHO", "Natural"}, {"QUEBRA", "0"},
                                     {"MAGICO", "1"}, {"MATERIAL", "Ferro Frio"}, {"CATEGORIA", "Natural"},
                                     {"DANO", "d6"}, {"TIPO", "Cortante"}, {"DESCRICAO", "Garras."}}),
                         "Garra"));
}

TEST_F(PaginasItemTest, ArmourAndShieldBlock)
{
    // The block appears for "Armadura" with or without further words, but for shields only when
    // the text is exactly "Escudo"; lower case does not match. The total adds BONUS and MAGICO:
    // "2" and "1" give 3. Blank or unreadable parts count as zero, so "x" and "3" give 3.
    const struct {
        const char *classificacao, *bonus, *magico;
        const char *rotulo; // "" when there is no armour block
        const char *total;
    } casos[] = {
        {"Armadura Média", "2", "1", "Bônus Armadura: ", "3"},
        {"Armadura", "5", "", "Bônus Armadura: ", "5"},
        {"Escudo", "2", "", "Bônus de Escudo: ", "2"},
        {"Escudo", "x", "3", "Bônus de Escudo: ", "3"},
        {"Escudo Pesado", "2", "1", "", ""},
        {"armadura", "2", "1", "", ""},
        {"Item Maravilhoso", "2", "1", "", ""},
    };
    for (const auto &k : casos) {
        SCOPED_TRACE(k.classificacao);
        const QString html = Pagina(Itens, "30",
                                    {{"CLASSIFICACAO", k.classificacao}, {"BONUS", k.bonus}, {"MAGICO", k.magico},
                                     {"DESTREZA", "3"}, {"PENALIDADE", "4"}, {"FALHA_ARC", "25"}, {"DESLOCA", "6m"}});
        // Tests the first character of the label: an empty string starts with its terminator and
        // so means that no block is expected.
        const bool bloco = *k.rotulo;
        if (bloco)
            EXPECT_TRUE(html.contains(CampoHtml(QString::fromUtf8(k.rotulo), k.total)));
        EXPECT_EQ(TemRotulo(html, "Bônus Armadura: ") || TemRotulo(html, "Bônus de Escudo: "), bloco);
        // Comparing with bloco checks both directions: the lines must be there for armour and
        // shields and must be gone for other items, although their columns are filled in each
        // case.
        EXPECT_EQ(html.contains(CampoHtml("Penalidade de Destreza: ", "-4")), bloco);
        EXPECT_EQ(html.contains(CampoHtml("Falha de Magia Arcana: ", "25%")), bloco);
        EXPECT_EQ(html.contains(CampoHtml("Bônus Máximo de Destreza: ", "3")), bloco);
        EXPECT_EQ(html.contains(CampoHtml("Deslocamento: ", "6m")), bloco);
    }
    // The rules rows store the penalty with its sign: one minus, not two; none is "0".
    for (const auto &[penalidade, texto] : {std::pair{"-6", "-6"}, std::pair{"0", "0"}, std::pair{" 6", "-6"}}) {
        SCOPED_TRACE(penalidade);
        const QString html = Pagina(Itens, "30", {{"CLASSIFICACAO", "Armadura Pesada"}, {"BONUS", "6"}, {"PENALIDADE", penalidade}});
        EXPECT_TRUE(html.contains(CampoHtml("Penalidade de Destreza: ", texto))) << html.toStdString();
        // Looks for the doubled or needless sign: "--6" for the penalties of six and "-0" for
        // zero.
        EXPECT_FALSE(html.contains(CampoHtml("Penalidade de Destreza: ", QStringLiteral("-") + QLatin1String(texto))));
    }
}

TEST_F(PaginasItemTest, ItemLines)
{
    // Columns missing from a case must behave like blank ones. MATERIAL is an id here, unlike on
    // weapon pages: "4" resolves to Mitral, while the text "Mitral" leaves the label with an empty
    // value. A DUR of "0" hides the hardness line. AUTOMACAO "0" still counts as evaluated, and
    // only the missing column gives the note that the item was not evaluated.
    const struct {
        const char *caso;
        TColunas colunas;
        QStringList tem, naoTem;
    } casos[] = {
        {"meia peça", {{"VALOR", "0.5"}, {"PESO", "0,5"}}, {"Valor: |0,50 PO          <b>Peso:</b> 0,5Kg"}, {}},
        {"valor alto", {{"VALOR", "1500"}, {"PESO", "2"}}, {"Valor: |1500,00 PO          <b>Peso:</b> 2Kg"}, {}},
        {"mundano", {{"CLASSIFICACAO", "Ferramenta"}, {"MUNDANO", "1"}}, {"|Ferramenta (Item Mundano)"}, {}},
        {"não mundano", {{"CLASSIFICACAO", "Ferramenta"}, {"MUNDANO", "0"}}, {"|Ferramenta"}, {}},
        // Marked MUNDANO 0 for the alchemist's shop, still mundane.
        {"alquímico", {{"CLASSIFICACAO", "Alquímico"}, {"MUNDANO", "0"}}, {"|Alquímico (Item Mundano)"}, {}},
        {"consumo 0", {{"CONSUMO", "0"}}, {}, {"Consumível: "}},
        {"consumo 6", {{"CONSUMO", "6"}}, {}, {"Consumível: "}},
        {"consumo 5", {{"CONSUMO", "5"}}, {"Consumível: |Item de Consumo fracionado, (Kg, ml, g)"}, {}},
        {"espaço, material e habilidades", {{"ESPACO", "Ombros"}, {"MATERIAL", "4"}, {"HABILIDADES", "Resistência"}},
         {"Espaço Especial no Corpo: |Ombros", "Material Especial: |Mitral", "Habilidades Encantadas: |Resistência"}, {}},
        {"material que não é id", {{"MATERIAL", "Mitral"}}, {"Material Especial: |"}, {}},
        {"vazios", {{"ESPACO", " "}, {"MATERIAL", ""}, {"HABILIDADES", " "}, {"DUR", "0"}},
         {}, {"Espaço Especial no Corpo: ", "Material Especial: ", "Habilidades Encantadas: ", "Dureza: "}},
        {"dureza", {{"DUR", "10"}, {"PV", "30"}}, {"Dureza: |10 <b>PV:</b> 30"}, {}},
        {"automação", {{"AUTOMACAO", "0"}}, {"* |Este Item terá seus modificadores calculados Automaticamente no APP."}, {}},
        {"sem automação", {}, {"* |Este Item ainda NÃO foi avaliado para efeitos de cálculos automáticos de seus modificadores."}, {}},
    };
    for (const auto &k : casos) {
        SCOPED_TRACE(k.caso);
        const QString html = Pagina(Itens, "31", k.colunas);
        for (const QString &t : k.tem) {
            const QStringList l = t.split('|');
            EXPECT_TRUE(html.contains(CampoHtml(l[0], l[1]))) << t.toStdString();
        }
        for (const QString &r : k.naoTem)
            EXPECT_FALSE(TemRotulo(html, r)) << r.toStdString();
    }

    // Runs past both ends of the valid range: 1 to 5 have a text, while -1, 0, 6 and 7 give an
    // empty one, which is what keeps the "Consumível: " line off the page.
    for (int consumo = -1; consumo <= 7; ++consumo)
        EXPECT_EQ(TextoConsumo(QString::number(consumo)).isEmpty(), consumo < 1 || consumo > 5) << consumo;
    EXPECT_EQ(TextoConsumo("1"), "Itens de Consumo único");
    EXPECT_EQ(TextoConsumo("abc"), "");
}

TEST_F(PaginasItemTest, DescriptionWithoutItsBracedBlocks)
{
    // Only a complete pair, an opening brace followed later by a closing one, is cut out with its
    // content, and more than one may occur. In the second case the closing brace comes first, so
    // there is no pair and the text stays whole, as it does with an unclosed brace.
    const struct {
        const char *descricao, *mostrada;
    } casos[] = {
        {"Corda{CARGA=5} de seda{PESO=1}.", "Corda de seda."},
        {"Fim} e {começo", "Fim} e {começo"},
        {"Aberto {sem fim", "Aberto {sem fim"},
    };
    for (const auto &k : casos) {
        SCOPED_TRACE(k.descricao);
        fonte.registros["dados.item|ID = 32"] = FonteFalsa::Linha({{"DESCRICAO", QString::fromUtf8(k.descricao)}});
        // Called directly because textoLeitura is needed as well as the HTML.
        const TPaginaLida p = MontaLeitura("32", "Corda", Itens, 1);
        EXPECT_TRUE(p.html.contains("<p class=MsoNormal>" + QString::fromUtf8(k.mostrada) + "</p>")) << p.html.toStdString();
        // The blocks are dropped from the page only; textoLeitura must keep the description
        // exactly as stored, braces included.
        EXPECT_EQ(p.textoLeitura, QString::fromUtf8(k.descricao));
    }
}

TEST_F(PaginasItemTest, GoldenArmourShieldAndWondrousItem)
{
    // Joins the armour block, a material looked up by id and a braced block in a description of
    // two lines. BONUS "8" and MAGICO "1" add up to 9.
    ConfereGolden("armadura.htm",
                  Pagina(Itens, "33",
                         {{"CLASSIFICACAO", "Armadura Pesada"}, {"BONUS", "8"}, {"MAGICO", "1"}, {"DESTREZA", "1"},
                          {"PENALIDADE", "6"}, {"FALHA_ARC", "35"}, {"DESLOCA", "6m"}, {"VALOR", "1650"},
                          {"PESO", "25"}, {"MATERIAL", "4"}, {"DUR", "10"}, {"PV", "40"}, {"ID_FON", "3"},
                          {"PAGINA", "123"}, {"AUTOMACAO", "1"},
                          {"DESCRICAO", "Placas completas{CA=8;DES=1}.\nEspecial: leve como mitral."}},
                         "Armadura de Batalha +1"));
    // DESTREZA, DESLOCA and MAGICO are blank here, so this golden page fixes how the shield block
    // looks with those values missing.
    ConfereGolden("escudo.htm",
                  Pagina(Itens, "34",
                         {{"CLASSIFICACAO", "Escudo"}, {"BONUS", "2"}, {"MAGICO", ""}, {"DESTREZA", ""},
                          {"PENALIDADE", "2"}, {"FALHA_ARC", "15"}, {"DESLOCA", ""}, {"VALOR", "20"}, {"PESO", "7,5"},
                          {"MUNDANO", "1"}, {"ID_FON", "3"}, {"PAGINA", "125"}, {"AUTOMACAO", "0"},
                          {"DESCRICAO", "Escudo de aço pesado."}},
                         "Escudo Grande de Aço"));
    // Uses id 30 because SetUp plants an image for it. The description has both a braced block and
    // angle brackets, so removal and escaping meet in the same text.
    ConfereGolden("item_maravilhoso.htm",
                  Pagina(Itens, "30",
                         {{"CLASSIFICACAO", "Item Maravilhoso"}, {"VALOR", "2500"}, {"PESO", "0.5"}, {"CONSUMO", "3"},
                          {"ESPACO", "Ombros"}, {"HABILIDADES", "Resistência +1"}, {"ID_FON", "3"}, {"PAGINA", "265"},
                          {"AUTOMACAO", "2"}, {"DESCRICAO", "Manto{RES=1} élfico: concede <furtividade>."}},
                         "Manto da Resistência"));
}
