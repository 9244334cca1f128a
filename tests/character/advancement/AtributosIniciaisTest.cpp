// The initial ability scores: the point buy, each dice method over many seeds, and the
// placement by the first class's suggested order.
#include "AtributosIniciais.h"
#include "DadoSemeado.h"

#include <gtest/gtest.h>
#include <numeric>

using namespace AtributosIniciais;

TEST(AtributosIniciais, PointBuyCostsLimitsAndLooks)
{
    // The six costs are 8 + 6 + 5 + 4 + 2 + 0: up to 14 each point above 8 costs one, and 15
    // already costs two more than 14.
    EXPECT_EQ(Gastos({15, 14, 13, 12, 10, 8}), 25);
    // A score below 8 costs nothing and gives no points back, so the 3 adds 0 to 16 + 13 + 10 + 1
    // + 3.
    EXPECT_EQ(Gastos({18, 17, 16, 9, 11, 3}), 16 + 13 + 10 + 1 + 3);
    const struct {
        const char *texto;
        // Typed text is forced into 8 to 18. Text that is no number takes the lower limit, and
        // surrounding spaces are ignored.
        int valor;
    } limites[] = {{"20", 18}, {"19", 18}, {"18", 18}, {"5", 8}, {"", 8}, {"x", 8}, {" 12 ", 12}};
    for (const auto &c : limites)
        EXPECT_EQ(Limita(c.texto), c.valor) << c.texto;
    // The first argument is what was spent and the second the budget: green while points remain,
    // neutral on the exact budget, red from one point over.
    EXPECT_EQ(Estilo(25, 32), "EditWinVerde");
    EXPECT_EQ(Estilo(32, 32), "EditWin");
    EXPECT_EQ(Estilo(33, 32), "EditWinVermelho");
}

TEST(AtributosIniciais, EachMethodStaysInItsRangeOverManySeeds)
{
    const struct {
        const char *metodo;
        int menor, maior;
        // Tells whether the method's scores are handed out by the class's suggested order or stay
        // where they were rolled.
        bool sugerida;
    } casos[] = {
        {PadraoLdJ, 3, 18, true},      {Organicos, 3, 18, false},     {Flutuante, 6, 18, true},
        {Aleatorio, 6, 12, false},     {Personalizados, 6, 12, true}, {Poderosos, 3, 18, true},
    };
    for (const auto &c : casos) {
        const QString metodo = QString::fromUtf8(c.metodo);
        // Both start values lie outside the range of a score, so the first roll replaces them.
        int vistoMenor = 99, vistoMaior = 0;
        for (unsigned s = 0; s < 300; ++s) {
            const TSorteioAtributos r = Sortear(metodo, DadoSemeado(s));
            EXPECT_EQ(r.sugerida, c.sugerida) << c.metodo;
            for (int v : r.valores) {
                vistoMenor = std::min(vistoMenor, v);
                vistoMaior = std::max(vistoMaior, v);
            }
            // Poderosos promises more than its range: one score of at least 15 and a sum of at
            // least 84, an average of 14.
            if (metodo == QString::fromUtf8(Poderosos)) {
                EXPECT_GE(*std::max_element(r.valores.begin(), r.valores.end()), 15);
                EXPECT_GE(std::accumulate(r.valores.begin(), r.valores.end(), 0), 84);
            }
        }
        // The bounds are one-sided: a method fails by leaving its range, not by missing one of its
        // ends.
        EXPECT_GE(vistoMenor, c.menor) << c.metodo;
        EXPECT_LE(vistoMaior, c.maior) << c.metodo;
    }
}

TEST(AtributosIniciais, RefusedValuesAreRolledAgainAndReported)
{
    // 1 1 1 (3) refused, then 2 2 2 (6), then five 4 4 4 (12).
    std::vector<int> dados{1, 1, 1, 2, 2, 2};
    // With these, 21 dice make seven throws of three for six scores, because the first throw is
    // spent on the refused 3.
    for (int i = 0; i < 5; ++i)
        dados.insert(dados.end(), {4, 4, 4});
    const TSorteioAtributos r = Sortear(QString::fromUtf8(Aleatorio), DadoFixo(dados));
    // The refused 3 leaves no gap: the 6 rolled in its place becomes the first score.
    EXPECT_EQ(r.valores, (std::array<int, 6>{6, 12, 12, 12, 12, 12}));
    EXPECT_TRUE(r.relatorio.contains(QString::fromUtf8("1 1 1  : 3\rValor não permitido Repetir\r2 2 2  : 6\r")))
        << r.relatorio.toStdString();
    EXPECT_EQ(r.relatorio.count(QString::fromUtf8("Valor não permitido")), 1);
    EXPECT_TRUE(r.relatorio.startsWith(QString::fromUtf8("Método: Padrão Aleatório:\r")));
}

TEST(AtributosIniciais, FixedAndHandMethods)
{
    const TSorteioAtributos e = Sortear(QString::fromUtf8(Elite), DadoSemeado(1));
    // The order "123456" gives the highest value to the first ability and so on down, so the
    // descending values keep their places.
    EXPECT_EQ(Posiciona(e.valores, e.sugerida, "123456"), (std::array<int, 6>{15, 14, 13, 12, 10, 8}));
    EXPECT_TRUE(e.relatorio.startsWith("Método: Valores de Elite\r"));
    const TSorteioAtributos c = Sortear(QString::fromUtf8(CompraPontos), DadoSemeado(1), 28);
    EXPECT_TRUE(c.compraPontos);
    // Buying points rolls nothing: the scores stay zero, and the 28 passed as budget shows up in
    // the report.
    EXPECT_EQ(c.valores, (std::array<int, 6>{}));
    EXPECT_TRUE(c.relatorio.startsWith("Método: Compra por Pontos Padrão: \r"));
    EXPECT_TRUE(c.relatorio.contains("28"));
    // An unknown method name yields six zeros.
    EXPECT_EQ(Sortear("Outro", DadoSemeado(1)).valores, (std::array<int, 6>{}));
}

TEST(AtributosIniciais, PlacementBySuggestedRanks)
{
    const std::array<int, 6> rolados{12, 16, 9, 14, 10, 16};
    // Highest first, equal values in rolling order: 16 (2nd), 16 (6th), 14, 12, 10, 9.
    EXPECT_EQ(Posiciona(rolados, true, "312456"), (std::array<int, 6>{14, 16, 16, 12, 10, 9}));
    // Each digit is the rank wanted by the ability in that position: the leading 6 gives the first
    // ability the sixth highest value, 9.
    EXPECT_EQ(Posiciona(rolados, true, "654321"), (std::array<int, 6>{9, 10, 12, 14, 16, 16}));
    // Not six distinct digits from 1 to 6, or not placed by the order: rolling order.
    for (const char *ruim : {"12x456", "12345", "1234567", "112345", "023456", ""})
        EXPECT_EQ(Posiciona(rolados, true, ruim), rolados) << ruim;
    // The order is valid here, but the false flag alone keeps the rolling order.
    EXPECT_EQ(Posiciona(rolados, false, "312456"), rolados);
}
