// Carried load: weight of a row, the weapon resize table, load categories with their
// labels, the floating-load penalty and the damage markers.
#include "CargaItens.h"
#include "CatalogoFalso.h"
#include "Quebra.h"

#include <gtest/gtest.h>

namespace {

// Builds a grid row from the columns the weight depends on. The arguments with a default stay
// empty in cases that don't concern them.
QStringList grade(const QString &id, const QString &atual, const QString &classe, const QString &custom = {},
                  const QString &consumo = {}, const QString &cargas = {})
{
    // The row starts from LinhaVazia because the assignments below index existing cells. A bare
    // QStringList would have none to write to.
    QStringList g = CargaItens::LinhaVazia();
    g[ColGrade::IdItem] = id;
    g[ColGrade::Atual] = atual;
    g[ColGrade::Classificacao] = classe;
    g[ColGrade::Custom] = custom;
    g[ColGrade::Consumo] = consumo;
    g[ColGrade::Cargas] = cargas;
    return g;
}

}

TEST(CargaItens, WeightOfARow)
{
    CatalogoFalso c;
    // Catalogue numbers are text with a decimal comma, so "2,5" must weigh 2.5.
    c.itens["1"] = {{"PESO", "2,5"}};
    c.itens["2"] = {{"PESO", "6"}, {"TAMANHO", ""}};            // a weapon of medium size
    c.itens["3"] = {{"PESO", "4"}, {"TAMANHO", "Grande"}};
    // The weight belongs to the whole amount in CARGAS: 50 left of 100 weighs 2 × 50 / 100 = 1,
    // and a single unit weighs 0.02.
    c.itens["4"] = {{"PESO", "2"}, {"CARGAS", "100 ml"}};      // sold by the amount
    c.itens["5"] = {{"PESO", "7"}};                            // worn: scaled by the wearer's size
    // A material's PESO is an operator with a number. "/2" turns 2.5 into 1.25, while "*1,5" turns
    // two weapons of 6 into 6 × 1.5 × 2 = 18.
    c.materiais["9"] = {{"PESO", "/2"}};
    c.materiais["8"] = {{"PESO", "*1,5"}};
    const struct {
        const char *caso;
        QStringList linha;
        // The wearer's size factor. It reaches shields and clothes only: the shield of 7 with
        // factor 2 weighs 14, yet the weapon of 7 stays 7 and three plain items of 2.5 stay 7.5.
        double fator;
        // Expected weight of the whole row, quantity included. The <TAM> cases combine the
        // catalogue weight with the resize table: the medium weapon of 6 at size 6 gives 6 × 5 =
        // 30, and the large one of 4 at size 7 gives 4 × 5 = 20.
        double peso;
    } casos[] = {
        {"plain, by quantity", grade("1", "3", "Equipamento"), 2, 7.5},
        {"empty quantity counts as one", grade("1", "", "Equipamento"), 1, 2.5},
        {"material halves it", grade("1", "1", "Equipamento", "<CMAT>9|"), 1, 1.25},
        {"material with a decimal comma", grade("2", "2", "Equipamento", "<CMAT>8|"), 1, 18},
        {"kind 5 half full", grade("4", "1", "Alquímico", {}, "5", "50"), 1, 1},
        {"kind 5 empty", grade("4", "1", "Alquímico", {}, "5", "0"), 1, 0},
        {"kind 5 without a count: one unit of the amount", grade("4", "1", "Alquímico", {}, "5", ""), 1, 0.02},
        {"shield scaled by size", grade("5", "1", "Escudo"), 2, 14},
        {"clothes scaled by size", grade("5", "2", "Roupa"), 0.5, 7},
        {"weapon not scaled by the wearer", grade("5", "1", "Arma"), 2, 7},
        {"medium weapon made size 6", grade("2", "1", "Arma", "<TAM>6|"), 1, 30},
        {"medium weapon made size 3", grade("2", "1", "Arma", "<TAM>3|"), 1, 3},
        {"large weapon made medium", grade("3", "1", "Arma", "<TAM>4|"), 1, 2},
        {"large weapon made size 7", grade("3", "1", "Arma", "<TAM>7|"), 1, 20},
        {"unreadable size keeps a large weapon", grade("3", "1", "Arma", "<TAM>x|"), 1, 4},
    };
    // Compared with a tolerance because products such as 2 × 1 / 100 aren't exact in binary. The
    // case text names the failing row.
    for (const auto &k : casos)
        EXPECT_NEAR(CargaItens::PesoLinha(k.linha, c, k.fator), k.peso, 1e-9) << k.caso;
}

TEST(CargaItens, ResizeTable)
{
    // The same target size gives a different factor for each catalogue size: "4" is 1 for Médio, 2
    // for Pequeno and 0.5 for Grande. Codes outside the table, here "9" and the empty text, leave
    // the weight alone with 1, as do the Enorme rows.
    const struct {
        const char *tamanho;
        const char *t;
        double fator;
    } casos[] = {
        {"Médio", "0", 0.1}, {"Médio", "2", 0.1}, {"Médio", "3", 0.5}, {"Médio", "4", 1},   {"Médio", "5", 2},
        {"Médio", "6", 5},   {"Médio", "7", 8},   {"Médio", "8", 12},  {"Médio", "9", 1},   {"Médio", "", 1},
        {"Pequeno", "4", 2}, {"Grande", "4", 0.5}, {"Enorme", "4", 1}, {"Grande", "3", 0.1}, {"Grande", "6", 2},
        {"Grande", "8", 8},  {"Pequeno", "2", 0.5}, {"Pequeno", "5", 5}, {"Pequeno", "8", 18}, {"Pequeno", "3", 1},
        {"Enorme", "7", 1},
    };
    // The size names carry accents and must be decoded as UTF-8. The codes are plain digits, so
    // Latin-1 is enough.
    for (const auto &c : casos)
        EXPECT_DOUBLE_EQ(CargaItens::FatorTamanho(QString::fromUtf8(c.tamanho), QLatin1String(c.t)), c.fator)
            << c.tamanho << " " << c.t;
}

TEST(CargaItens, CategoryAtEachThresholdWithItsLabel)
{
    // Upper limits of the light, medium and heavy categories. Each limit still belongs to its own
    // category: 33 is light and 33.01 is already medium.
    const TLimitesCarga l{33, 66, 100};
    const struct {
        double carga;
        // Multiplies the three limits before the load is compared with them. With 1.5 they become
        // 49.5, 99 and 150, so a load of 120 is heavy and its label shows the multiplied numbers.
        double m;
        const char *categoria;
        const char *rotulo;
    } casos[] = {
        {0, 1, "Leve", "Carga Leve (até 33)"},
        {33, 1, "Leve", "Carga Leve (até 33)"},
        {33.01, 1, "Média", "Carga Média (de 33 até 66)"},
        {66, 1, "Média", "Carga Média (de 33 até 66)"},
        {66.5, 1, "Pesada", "Carga Pesada (de 66 até 100)"},
        {100, 1, "Pesada", "Carga Pesada (de 66 até 100)"},
        {100.1, 1, "Acima", "Carga Acima da Máxima (100)"},
        {20, 0.75, "Leve", "Carga Leve (até 24,75)"},
        {120, 1.5, "Pesada", "Carga Pesada (de 99 até 150)"},
    };
    for (const auto &c : casos) {
        const auto r = CargaItens::Categoria(c.carga, l, c.m);
        EXPECT_EQ(r.categoria, QString::fromUtf8(c.categoria)) << c.carga;
        EXPECT_EQ(r.rotulo, QString::fromUtf8(c.rotulo)) << c.carga;
    }
    // The penalty follows the same limits as the category: 6 above the heavy limit, 3 above the
    // medium one and 0 up to 66. A negative load, possible when more weight doesn't float than
    // does, also gives 0.
    EXPECT_EQ(CargaItens::PenalidadeFlutuacao(101, l, 1), 6);
    EXPECT_EQ(CargaItens::PenalidadeFlutuacao(67, l, 1), 3);
    EXPECT_EQ(CargaItens::PenalidadeFlutuacao(66, l, 1), 0);
    EXPECT_EQ(CargaItens::PenalidadeFlutuacao(-40, l, 1), 0);
    // A missing threshold row leaves 999 each.
    EXPECT_EQ(CargaItens::Categoria(500, TLimitesCarga{}, 1).categoria, QStringLiteral("Leve"));
}

TEST(CargaItens, StrengthAboveTheTableReadsItsRowFourTimesPerTenPoints)
{
    // Rows 1 to 29 as the table holds some of them.
    const auto linha = [](int forca) -> std::optional<TLimitesCarga> {
        // Stands in for the table lookup. Row 21 must stay out of this switch, because strength 31
        // below relies on its absence.
        switch (forca) {
        case 10: return TLimitesCarga{16.5, 33, 50};
        case 20: return TLimitesCarga{66.5, 133, 200};
        case 25: return TLimitesCarga{133, 266.5, 400};
        case 29: return TLimitesCarga{233, 466.5, 700};
        default: return std::nullopt;
        }
    };
    const struct {
        int forca;
        // Above 29 the strength drops by tens into the twenties, and the limits grow fourfold for
        // each ten. Strength 45 reads row 25 twice removed, so its light limit is 133 × 16 = 2128,
        // and 50 reads row 20 with 66.5 × 64 = 4256.
        double leve, media, pesada;
    } casos[] = {
        {10, 16.5, 33, 50},
        {29, 233, 466.5, 700},
        {30, 266, 532, 800},
        {39, 932, 1866, 2800},
        {45, 2128, 4264, 6400},
        {50, 1064 * 4, 2128 * 4, 3200 * 4},
        // A row the table lacks, below or above it: 999 each, never multiplied.
        {0, 999, 999, 999},
        {31, 999, 999, 999},
    };
    for (const auto &c : casos) {
        // The lookup goes in as a function, so the reduction by tens is tested without a
        // catalogue.
        const TLimitesCarga l = CargaItens::LimitesForca(c.forca, linha);
        EXPECT_DOUBLE_EQ(l.leve, c.leve) << c.forca;
        EXPECT_DOUBLE_EQ(l.media, c.media) << c.forca;
        EXPECT_DOUBLE_EQ(l.pesada, c.pesada) << c.forca;
    }
}

TEST(CargaItens, DamageMarkers)
{
    const struct {
        // Counts damage taken and not points left: 21 against a maximum of 30 is 70 % damaged.
        const char *pv;
        const char *quebrar;
        bool escudo;
        int largura;
        // Index of the marker picture, where -1 goes with width 0 for no marker. Armour uses 0 to
        // 2 and starts above 10 %, whereas shields use 3 to 5 and start above 50 %.
        int imagem;
    } casos[] = {
        {"3", "S|10|30|C", false, 0, -1},  // 10 %: no marker
        {"4", "S|10|30|C", false, 30, 0},
        {"21", "S|10|30|C", false, 30, 1}, // 70 %
        {"30", "S|10|30|C", false, 30, 2},
        {"4", "S|10|0|C", false, 30, 0},   // a maximum of 0 reads as 30
        {"4", "", false, 30, 0},           // no record: 30
        {"15", "S|10|30|C", true, 0, -1},  // 50 %: not above the shield's threshold
        {"24", "S|10|30|C", true, 30, 4},  // 80 %
        {"30", "S|10|30|C", true, 30, 5},
        {"18", "S|10|30|C", true, 30, 3},  // 60 %
    };
    for (const auto &c : casos) {
        // The percentage divides by the third field of the record, so "4" of 30 gives about 13.3 %
        // and earns the first armour marker.
        const double p = Quebra::PercentualDano(QLatin1String(c.pv), QLatin1String(c.quebrar));
        const auto m = c.escudo ? CargaItens::MarcadorEscudo(p) : CargaItens::MarcadorArmadura(p);
        EXPECT_EQ(m.larguraPagina, c.largura) << c.pv << " " << c.quebrar;
        // The sheet draws its marker at 28 where the page uses 30, and both widths fall to 0
        // together.
        EXPECT_EQ(m.larguraFicha, c.largura ? 28 : 0) << c.pv;
        EXPECT_EQ(m.imagem, c.imagem) << c.pv << " " << c.quebrar;
    }
}
