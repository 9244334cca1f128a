// The player's shop search with a stock word, against the real server: 5,000 shops of a
// city with 100 stock rows each, the player in three campaigns that hide 100 shops each.
// The condition is the places search's own; the figure is the whole call, as the form
// waits for it.
#include "BuscaLocais.h"
#include "ServerHarness.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char **argv)
{
    // Text that is not a number gives 0 from atoi and is raised to 1, so ms holds at least one
    // sample and the indexing and back() at the end stay valid.
    const int vezes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    test::Server server;
    const int64_t mestre = server.addAccount("mestre@example.com", "Mestre", "senha-mestre");
    const int64_t jog = server.addAccount("jog@example.com", "Jogador", "senha-jog");
    std::vector<int64_t> cmps;
    for (int c = 0; c < 3; ++c) {
        cmps.push_back(server.insert("INSERT INTO campanha.campanha (ID_USU, NOME) VALUES (" + std::to_string(mestre) +
                                     ", 'C" + std::to_string(c) + "')"));
        server.sql("INSERT INTO campanha.personagem (ID_USU, ID_CMP, TP, NOME) VALUES (" + std::to_string(jog) + ", " +
                   std::to_string(cmps.back()) + ", 'PDJ', 'P" + std::to_string(c) + "')");
    }
    // The city and its shops belong to the first campaign; the other two add only their hidden
    // rows.
    const std::string cmp = std::to_string(cmps[0]);
    const int64_t cidade = server.insert("INSERT INTO campanha.local (ID_CMP, ID_USU, TIPO, NOME, COMUM) VALUES (" +
                                         cmp + ", " + std::to_string(mestre) + ", 'Cidade', 'Vau', 1)");
    std::string estoque = "[Geral]\nTipo=Empório\n[Itens]\nQTDE=100\n";
    // Rows 1 to 100 are priced 101 to 200. The text ends in a newline, so the extra row 101
    // appended in the insert below starts on its own line.
    for (int i = 1; i <= 100; ++i)
        estoque += std::to_string(i) + "=Item comum " + std::to_string(i) + "|3|" + std::to_string(100 + i) +
                   "|10,00|10,00|Equipamento||\n";
    // One shop in a hundred sells the word searched for; every other one is shared.
    server.sql("INSERT INTO campanha.local (ID_CMP, ID_USU, ID_CIT, TIPO, NOME, COMUM, CONFIG) "
               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000) "
               "SELECT " + cmp + ", " + std::to_string(mestre) + ", " + std::to_string(cidade) +
               ", 'Empório', 'Loja ' || i, i % 2, CASE WHEN i % 100 = 0 THEN '" + estoque +
               "101=Corda de Mitral|1|900|' ELSE '" + estoque + "' END FROM n");
    // Campaign c hides the shops whose ID leaves remainder c when divided by 50. The remainders 0,
    // 1 and 2 keep the three sets apart, and 5,000 consecutive IDs give 100 for each, which the
    // LIMIT also caps.
    for (size_t c = 0; c < cmps.size(); ++c)
        server.sql("INSERT INTO campanha.comercios_ocultos (ID_CMP, ID_LOC) SELECT " + std::to_string(cmps[c]) +
                   ", ID FROM campanha.local WHERE ID_CIT = " + std::to_string(cidade) + " AND ID % 50 = " +
                   std::to_string(c) + " LIMIT 100");
    test::Session jogador(server.port(), test::signIn(server.port(), "jog@example.com", "senha-jog"));

    BuscaLocais::TEntradaBusca e;
    e.tipo = QStringLiteral("Comércio");
    e.chamador = QStringLiteral("FrmItens");
    e.idCidade = QString::number(cidade);
    e.idCampanha = QString::fromStdString(cmp);
    e.filtro = QStringLiteral("Mitral");
    // Planned once, outside the timing: the loop measures the Select call and the copy of its
    // answer into a string.
    const std::string condicao = BuscaLocais::Planeja(e).condicao.toStdString();
    std::vector<double> ms;
    size_t achadas = 0;
    // Two extra rounds run and are left out of the samples: 20 asked for means 22 calls and 20
    // figures.
    for (int i = 0; i < vezes + 2; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        const std::string r =
            jogador.ok("Select", {"ID, NOME, TIPO", "local", "campanha", condicao, ""}).get<std::string>();
        const double d = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        if (i >= 2)  // the first calls warm the connection
            ms.push_back(d);
        // Reset in each round, so the printed count is that of the last answer. The counting comes
        // after the clock was read and adds nothing to the figure.
        achadas = 0;
        for (size_t p = r.find("<NOME>"); p != std::string::npos; p = r.find("<NOME>", p + 1))
            ++achadas;
    }
    // The percentiles are read by position in the sorted list: with 20 samples, p50 is index 10
    // and p90 is index 18.
    std::sort(ms.begin(), ms.end());
    std::printf("shop search, stock word, 5000 shops x 100 stock rows, 3 campaigns hiding 300: %zu found, "
                "p50 %.1f ms, p90 %.1f ms, max %.1f ms (%d calls)\n",
                achadas, ms[ms.size() / 2], ms[ms.size() * 9 / 10], ms.back(), vezes);
    return 0;
}
