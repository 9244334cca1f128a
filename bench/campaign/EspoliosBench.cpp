// The set-up of the loot list for 40 equipped enemies and a party of six, which every
// keystroke in the treasure value re-runs: median and slowest of N runs (argument, 200 by
// default). Goal: under 20 ms. The item source answers from memory, as a warm rules
// database would.
#include "Espolios.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // At least one run, because the median and ms.back() below need a non-empty vector.
    const int voltas = argc > 1 ? std::max(1, atoi(argv[1])) : 200;

    QHash<QString, Espolios::TItemRegra> itens;
    const QStringList nomes = {QStringLiteral("Espada Longa"), QStringLiteral("Escudo Pesado"),
                               QStringLiteral("Cota de Malha"), QStringLiteral("Adaga"), QStringLiteral("Arco Curto")};
    // The class is chosen by position in nomes: index 1 is the shield, index 2 the armour and the
    // rest are weapons. Reordering the names would mix up their classes.
    for (int i = 0; i < nomes.size(); ++i)
        itens.insert(nomes[i], {10 + i, 10.0 * (i + 1), 2.0 + i, nomes[i], {}, {},
                                i == 1 ? QStringLiteral("Escudo") : i == 2 ? QStringLiteral("Armadura Média") : QStringLiteral("Arma")});
    Espolios::TFontesEspolios f;
    // Holds itens by reference, so the table must outlive f. An unknown name yields nullopt.
    f.ItemPorNome = [&](const QString &n) -> std::optional<Espolios::TItemRegra> {
        const auto it = itens.constFind(n);
        return it == itens.cend() ? std::nullopt : std::optional(*it);
    };

    FimCombate::TListas l;
    for (int i = 0; i < 6; ++i) {
        FimCombate::TMembro m;
        m.id = QString::number(100 + i);
        m.nome = QStringLiteral("Herói %1").arg(i);
        l.grupo.append(m);
    }
    QStringList rastreador;
    for (int i = 0; i < 40; ++i) {
        FimCombate::TInimigo e;
        e.nome = QStringLiteral("Hobgoblin %1").arg(i);
        e.nd = QString::number(1 + i % 6);
        e.moeda = QStringLiteral("Padrão");
        e.tipo = QStringLiteral("CRI");
        // Only two tags vary. BARD holds 1 for every third enemy and is empty otherwise; ARM1 is
        // Arco Curto for even i and Espada Longa for odd i. Enemy 0 thus gets 1 and Arco Curto,
        // enemy 1 an empty BARD and Espada Longa.
        e.tesouros = QStringLiteral("<OUT>Bolsa</OUT><ARD>Cota de Malha</ARD><BARD>%1</BARD><ESC>Escudo Pesado</ESC>"
                                    "<BESC></BESC><ARM1>%2</ARM1><BARM1></BARM1><ARM2>Adaga</ARM2><BARM2></BARM2>")
                         .arg(i % 3 ? QString() : QStringLiteral("1"), nomes[i % 2 ? 0 : 4]);
        l.inimigos.append(e);
        rastreador.append(e.nome);
    }

    std::vector<double> ms;
    // The grid and the state are kept across runs, so each later set-up works on what the one
    // before left.
    Espolios::TGridItens g;
    Espolios::TEstadoTesouro e;
    e.formato = Espolios::EquipamentosMoedas;
    for (int v = 0; v < voltas; ++v) {
        // A new value for each run, 10000, 10001 and so on, set before the timer starts.
        e.valor = QString::number(10000 + v);
        QElapsedTimer t;
        t.start();
        Espolios::Monta(l, rastreador, g, e, f);
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    // Sorting puts the median at size / 2 (index 100 of 200) and the slowest run last.
    std::sort(ms.begin(), ms.end());
    std::printf("set-up, 40 enemies, %lld loot rows: median %.3f ms, slowest %.3f ms (%d runs; goal 20 ms)\n",
                static_cast<long long>(g.linhas.size()), ms[ms.size() / 2], ms.back(), voltas);
    return 0;
}
