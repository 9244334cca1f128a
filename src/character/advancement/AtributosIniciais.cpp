/*
 * Produces six starting scores, either by dice, from a fixed set or left for the player to buy
 * with points, and prices the bought ones. Sortear picks the branch from the method's text, rolls
 * through Jogada and gathers the report as it goes. Its valores and sugerida then go to Posiciona,
 * which must run afterwards to put the values in the class's order. The point-buy helpers work
 * apart from the dice, and nothing is kept between calls.
 */
#include "AtributosIniciais.h"

#include <algorithm>
#include <numeric>

namespace AtributosIniciais {

namespace {

QString U(const char *t)
{
    return QString::fromUtf8(t);
}

// Dice are listed highest first, the dropped ones included, so 6, 5, 3, 1 gives "6 5 3 1  : 14"
// and a carriage return.
QString LinhaJogada(const TJogada &j)
{
    QString l;
    for (int d : j.dados)
        l += QString::number(d) + QLatin1Char(' ');
    return l + QStringLiteral(" : ") + QString::number(j.valor) + QLatin1Char('\r');
}

}

int Custo(int valor)
{
    static const int custos[] = {0, 1, 2, 3, 4, 5, 6, 8, 10, 13, 16}; // 8 .. 18
    // Keeps the table index from going negative; above 18 the cost stays at 16. A 15 reads
    // custos[7], which is 8.
    if (valor <= 8)
        return 0;
    return custos[std::min(valor, 18) - 8];
}

int Limita(const QString &texto)
{
    bool ok = false;
    const int v = texto.trimmed().toInt(&ok);
    // Text that is not a number becomes 0 and so ends at 8, while "20" ends at 18.
    return std::clamp(ok ? v : 0, 8, 18);
}

int Gastos(const std::array<int, 6> &valores)
{
    int t = 0;
    for (int v : valores)
        t += Custo(v);
    return t;
}

QString Estilo(int gastos, int orcamento)
{
    if (gastos < orcamento)
        return QStringLiteral("EditWinVerde");
    if (gastos > orcamento)
        return QStringLiteral("EditWinVermelho");
    return QStringLiteral("EditWin");
}

TJogada Jogada(int baixo, int alto, int qtd, const TDado &dado)
{
    TJogada j;
    // At least three dice are rolled whatever qtd says, which the sum of the first three below
    // relies on. With baixo 2 and alto 6 the call is dado(5), and adding 1 turns a result of 1..5
    // into 2..6.
    for (int i = 0; i < std::clamp(qtd, 3, 5); ++i)
        j.dados << baixo - 1 + dado(alto - baixo + 1);
    std::sort(j.dados.begin(), j.dados.end(), std::greater<int>());
    j.valor = j.dados[0] + j.dados[1] + j.dados[2];
    return j;
}

TSorteioAtributos Sortear(const QString &metodo, const TDado &dado, int orcamento)
{
    TSorteioAtributos s;
    QString descricao;
    QString linhas;
    // Fills the six values with 4d6 less the lowest die and appends their lines to the report;
    // baixo is the lowest face a die can show.
    const auto quatro = [&](int baixo) {
        for (int &v : s.valores) {
            const TJogada j = Jogada(baixo, 6, 4, dado);
            v = j.valor;
            linhas += LinhaJogada(j);
        }
    };
    if (metodo == U(PadraoLdJ)) {
        descricao = U("Role 4d6 e descarte o menor dado, seis vezes; os valores são distribuídos na ordem sugerida "
                      "pela primeira classe.");
        quatro(1);
        s.sugerida = true;
    } else if (metodo == U(Organicos)) {
        descricao = U("Role 4d6 e descarte o menor dado, seis vezes; os valores ficam na ordem em que saíram, da "
                      "Força ao Carisma.");
        quatro(1);
    } else if (metodo == U(Flutuante)) {
        descricao = U("Role 4d6 em que cada dado vale de 2 a 6 e descarte o menor, seis vezes; os valores são "
                      "distribuídos na ordem sugerida pela primeira classe.");
        quatro(2);
        s.sugerida = true;
    } else if (metodo == U(Aleatorio) || metodo == U(Personalizados)) {
        s.sugerida = metodo == U(Personalizados);
        descricao = U("Role 3d6 seis vezes; um valor abaixo de 6 ou acima de 12 é rolado de novo. ") +
                    (s.sugerida ? U("Os valores são distribuídos na ordem sugerida pela primeira classe.")
                                : U("Os valores ficam na ordem em que saíram, da Força ao Carisma."));
        for (int &v : s.valores) {
            // Rejected rolls stay in the report, followed by the repeat notice. The loop ends only
            // when dado yields a sum from 6 to 12, so a fixed test die must be able to reach one.
            for (;;) {
                const TJogada j = Jogada(1, 6, 3, dado);
                linhas += LinhaJogada(j);
                if (j.valor >= 6 && j.valor <= 12) {
                    v = j.valor;
                    break;
                }
                linhas += U("Valor não permitido Repetir") + QLatin1Char('\r');
            }
        }
    } else if (metodo == U(Poderosos)) {
        descricao = U("Role 5d6 e some os três maiores, seis vezes; o conjunto é rolado de novo enquanto nenhum valor "
                      "chegar a 15 ou a média ficar abaixo de 14. Os valores são distribuídos na ordem sugerida pela "
                      "primeira classe.");
        s.sugerida = true;
        for (;;) {
            // Drops the lines of the rejected set, so the report shows just the accepted one.
            linhas.clear();
            for (int &v : s.valores) {
                const TJogada j = Jogada(1, 6, 5, dado);
                v = j.valor;
                linhas += LinhaJogada(j);
            }
            const int soma = std::accumulate(s.valores.begin(), s.valores.end(), 0);
            // A sum of 84 is an average of 14 over six values, tested without division: 15, 14,
            // 14, 14, 14, 13 passes.
            if (*std::max_element(s.valores.begin(), s.valores.end()) >= 15 && soma >= 84)
                break;
        }
    } else if (metodo == U(Elite)) {
        descricao = U("Os valores fixos 15, 14, 13, 12, 10 e 8 são distribuídos na ordem sugerida pela primeira "
                      "classe.");
        s.valores = {15, 14, 13, 12, 10, 8};
        s.sugerida = true;
    } else if (metodo == U(CompraPontos)) {
        // Returns early with valores still at 0 and its own heading. The costs in this text repeat
        // the table in Custo, so the two must change together.
        s.compraPontos = true;
        s.relatorio = U("Método: Compra por Pontos Padrão: ") + QLatin1Char('\r') +
                      U("Todos os atributos começam em 8 e cada valor custa pontos: 9 = 1, 10 = 2, 11 = 3, 12 = 4, "
                        "13 = 5, 14 = 6, 15 = 8, 16 = 10, 17 = 13, 18 = 16. Campanhas de poder reduzido usam 15 "
                        "pontos, desafiadoras 22, difíceis 28 e de alto poder 32; esta campanha permite ") +
                      QString::number(orcamento) + QStringLiteral(".\r\r") + U("Sorteio dos Dados: ") +
                      QLatin1Char('\r');
        return s;
    } else {
        descricao = U("Método não reconhecido: os atributos ficam em 0.");
    }
    s.relatorio = U("Método: ") + metodo + (metodo == U(Elite) ? QString() : QStringLiteral(":")) +
                  QLatin1Char('\r') + descricao + QLatin1Char('\r') + QLatin1Char('\r') + U("Sorteio dos Dados: ") +
                  QLatin1Char('\r') + linhas;
    return s;
}

bool OrdemValida(const QString &atributos)
{
    if (atributos.size() != 6)
        return false;
    // Sorting makes any permutation read "123456", so repeated digits and digits outside 1..6
    // fail. Posiciona depends on this for its indexes.
    QString ordenado = atributos;
    std::sort(ordenado.begin(), ordenado.end());
    return ordenado == QLatin1String("123456");
}

std::array<int, 6> Posiciona(const std::array<int, 6> &valores, bool sugerida, const QString &atributos)
{
    if (!sugerida || !OrdemValida(atributos))
        return valores;
    // Holds positions in valores, sorted from highest value to lowest, so ordem[0] is where the
    // best roll sits. With 10, 15, 12, 8, 14, 13 and "312456", the first score takes the third
    // best, 13, and the result is 13, 15, 14, 12, 10, 8.
    std::array<int, 6> ordem{0, 1, 2, 3, 4, 5};
    std::stable_sort(ordem.begin(), ordem.end(), [&](int a, int b) { return valores[a] > valores[b]; });
    std::array<int, 6> r{};
    for (int k = 0; k < 6; ++k)
        r[k] = valores[ordem[atributos[k].digitValue() - 1]];
    return r;
}

}
