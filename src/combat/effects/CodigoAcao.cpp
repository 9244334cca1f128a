/*
 * Converts between action ids and positions in the activatable-benefit list. Decodifica splits an
 * id by range, highest range first, while IdDaLista goes the other way by adding the offset that
 * DeslocamentoOrigem picks from the origin key.
 */
#include "CodigoAcao.h"

#include <algorithm>

namespace Acoes {

TAcaoDecodificada Decodifica(int id)
{
    TAcaoDecodificada d;
    auto lista = [&d](int posicao) {
        d.tipo = TTipoAcao::Lista;
        d.posicao = posicao;
        return d;
    };
    // The tests run from the highest range down, so each needs only its lower bound; reordering
    // them would let a low bound swallow the ids above it. For example, 12003 fails the first
    // test, passes the second and gives position 3.
    if (id > 12999)
        return lista(id - 13000);
    if (id > 11999)
        return lista(id - 12000);
    if (id > 7999)
        return lista(id - 8000);
    if (id > 5000) {
        d.tipo = TTipoAcao::Magia;
        d.magia = id - 5000;
        return d;
    }
    if (id > 999)
        return lista(id - 1000);
    if (id > 859)
        return lista(id - 860);
    if (id > 430)
        return lista(id - 430);
    if (id == 50)
        d.tipo = TTipoAcao::Bonus;
    else if (id > 0)
        d.tipo = TTipoAcao::Regra;
    return d;
}

int DeslocamentoOrigem(const QString &origem)
{
    const QString prefixo = origem.section(QLatin1Char('_'), 0, 0);
    if (prefixo == QLatin1String("TAL"))
        return 1000;
    if (prefixo == QLatin1String("ITM"))
        return 8000;
    if (prefixo == QLatin1String("HAB"))
        return 430;
    if (prefixo == QLatin1String("MAT"))
        return 860;
    if (prefixo == QLatin1String("CAR") || prefixo == QLatin1String("DEF"))
        return 12000;
    return 13000;
}

int IdDaLista(int posicao, const QString &origem)
{
    return posicao + DeslocamentoOrigem(origem);
}

int LeId(const QString &texto, bool *ok)
{
    bool lido = false;
    const int n = texto.trimmed().toInt(&lido);
    if (ok)
        *ok = lido;
    return lido ? n : 0;
}

int RodadasRestantes(int inicio, int fim, int atual)
{
    // An effect given no duration is kept for 999 rounds: it reads as lasting, not counting.
    if (fim - inicio >= 999)
        return fim - inicio;
    // Begun in round 3 and ending in 8: round 1 gives 5, round 6 gives 2 and round 9 gives 0.
    return std::max(0, fim - std::max(inicio, atual));
}

}
