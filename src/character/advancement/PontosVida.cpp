/*
 * Works out the hit points a level gains and the maximum they add up to. Dado picks the die text
 * and Metodo the rolling method; the caller puts both in a TPedidoPV, and Rolar turns the text
 * into a number through Faces before applying the method. The functions share no state: randomness
 * enters through the die function passed in. A result without valor means there is nothing to
 * write, so callers test it before using it.
 */
#include "PontosVida.h"

#include <cmath>

namespace PontosVida {

namespace {

// Gathers the digits wherever they stand, so "d12" gives 12, and a text without digits gives 0.
// Keeping nine digits at most lets the number fit an int.
int Digitos(const QString &t)
{
    QString d;
    for (QChar c : t)
        if (c.isDigit())
            d += c;
    return d.left(9).toInt();
}

}

QString Dado(int idModelo, const QString &dvModelo, const QString &dvClasse)
{
    QString d;
    // For these templates the larger die wins and a tie goes to the class: "d8" against "d6" gives
    // "d8".
    if (idModelo == 92 || idModelo == 101 || idModelo == 125)
        d = Digitos(dvModelo) > Digitos(dvClasse) ? dvModelo : dvClasse;
    else
        d = dvModelo.trimmed().isEmpty() ? dvClasse : dvModelo;
    // The "++" test comes last, so it covers both branches above.
    return d.trimmed() == QLatin1String("++") ? dvClasse : d.trimmed();
}

std::optional<int> Faces(const QString &dado)
{
    QString t = dado.trimmed();
    if (t.startsWith(QLatin1Char('d'), Qt::CaseInsensitive))
        t = t.mid(1);
    // Four characters cap the number at 9999, so toInt cannot overflow.
    if (t.isEmpty() || t.size() > 4)
        return std::nullopt;
    // Compares with '0' to '9' because isDigit would also accept digits of other scripts.
    for (QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    const int n = t.toInt();
    return n > 0 ? std::optional<int>(n) : std::nullopt;
}

int Metodo(int dadosDeVida, int idModelo)
{
    return idModelo == 46 || idModelo == 56 ? 5 : dadosDeVida;
}

TRolagemPV Rolar(const TPedidoPV &p, const TDado &dado)
{
    TRolagemPV r;
    const std::optional<int> faces = Faces(p.dado);
    if (!faces)
        return r;
    const int f = *faces;
    // This comes before the switch, so the first level gets the full die even with a method the
    // switch does not know.
    if (p.nivel <= 1) {
        r.valor = f;
        return r;
    }
    const QString d = QString::number(f);
    // One roll from 2 to the die: a 1 never comes up.
    const auto sobe = [&] { return f > 1 ? 1 + dado(f - 1) : 1; };
    switch (p.metodo) {
    case 0:
        // On a D8 sobe is 1 + dado(7), so 2 to 8; a one-faced die gives 1 without a roll.
        r.valor = sobe();
        r.mensagem = QString::fromUtf8("Método Padrão: Role o Dado, sem repetições\rDado de Vida: D") + d +
                     QStringLiteral("\rSorteado: ") + QString::number(*r.valor);
        break;
    case 1: {
        // Both rolls are kept because the message shows the two of them, not just the larger.
        const int a = sobe(), b = sobe();
        r.valor = std::max(a, b);
        r.mensagem = QString::fromUtf8("Método Rolagem Dupla: O Jogador rola dois dados assumindo o maior.\rDado de "
                                       "Vida: D") +
                     d + QStringLiteral("\rSorteados: ") + QString::number(a) + QStringLiteral(" e ") +
                     QString::number(b);
        break;
    }
    case 2:
        // An odd die would give a half point, which no level cell can hold: it rounds down.
        r.valor = f / 2;
        r.mensagem = QString::fromUtf8("Método Média: Assumir a metade do valor dos dados pontos de Vida sem direito "
                                       "a rolagens, como os dvs médios dos monstros.");
        break;
    case 3: {
        // Rolls straight into the upper range instead of repeating low rolls. On a D8, k is 4 - 1
        // = 3 and 3 + dado(5) gives 4 to 8; on a D5, 2.5 rounds to 2, k is 1 and the range is 2 to
        // 5.
        const int k = int(std::nearbyint(f / 2.0)) - 1; // halves to even
        r.valor = k + dado(f - k);
        r.mensagem = QString::fromUtf8("Método Acima da Média: Sempre que a rolagem ficar abaixo da metade o jogador "
                                       "rola novamente, mantendo alguma aleatoriedade, mas garantindo um mínimo.\rDado "
                                       "de Vida: D") +
                     d + QStringLiteral("\rSorteado: ") + QString::number(*r.valor);
        break;
    }
    case 4:
        switch (f) {
        case 4: r.valor = 3; break;
        case 6: r.valor = 4; break;
        case 8: r.valor = 6; break;
        // Level 2 gives 7, level 3 gives 8, level 4 gives 7 again.
        case 10: r.valor = (p.nivel - 1) % 2 == 1 ? 7 : 8; break;
        case 12: r.valor = 9; break;
        // A die outside the table leaves valor empty, so code after the switch must not read it
        // under this method.
        default: break;
        }
        r.mensagem = QString::fromUtf8("Método Média Alta: Assumir 3/4 dos valores máximos dos dados; D4 = 3, D6 = 4, "
                                       "D8 = 6, D10 alternar um 7 e 8, D12 = 9.");
        break;
    case 5:
        r.valor = f;
        r.mensagem = QString::fromUtf8("Método Máximo: Assumir o valor máximo dos dados de Vida.");
        break;
    default:
        return r;
    }
    // These three methods have set valor by now, which the dereference below relies on.
    if (p.metodo == 0 || p.metodo == 1 || p.metodo == 3)
        r.linhaLog = QStringLiteral("Sorteio do DV ") + p.classe + QLatin1Char(' ') + p.nivelTexto +
                     QStringLiteral(": ") + QString::number(*r.valor) + QLatin1Char('\r');
    return r;
}

int TermoConstituicao(int modificador)
{
    return modificador < -2 ? 0 : modificador;
}

int PVDaCelula(const QString &celula)
{
    bool ok = false;
    const int v = celula.trimmed().toInt(&ok);
    // A readable 0 or negative number is kept; only unreadable text, the empty cell included,
    // becomes 1.
    return ok ? v : 1;
}

int Maximo(const QStringList &pvs, int modificador)
{
    // Cells "10", "5" and "" with modifier 2 give 12 + 7 + 3 = 22; no rows give 0.
    int total = 0;
    for (const QString &c : pvs)
        total += PVDaCelula(c) + modificador;
    return total;
}

}
