/*
 * Takes an attack on a troop off every tracker row that carries the band's name. Rows are matched
 * through NomeBando, so differing counts and prefixes do not matter, and the damage is worked out
 * unit by unit with PVUnidade as the cap for one creature. The sum is then shared among the
 * matched rows, and each row gets its new hit points first, since the surviving count in its name
 * is derived from them. Storing the rows is left to the caller, who gets their numbers back.
 */
#include "DanoBando.h"
#include "Numeros.h"

#include <algorithm>

namespace Recepcao {

namespace {

QString S(const char *t) { return QString::fromUtf8(t); }

// Division rounded up, for a positive b: 7 over 2 gives 4. Integer division already truncates
// towards zero, so the negative branch turns -7 over 2 into -3.
int Teto(int a, int b) { return a >= 0 ? (a + b - 1) / b : -((-a) / b); }

}

QString NomeBando(const QString &nome)
{
    QString n = nome;
    // The last separator counts, so "Incapaz - 0~Orcs" becomes "0~Orcs" and then "Orcs", and a
    // fallen band still matches its name.
    const int traco = n.lastIndexOf(QLatin1String(" - "));
    if (traco >= 0)
        n = n.mid(traco + 3);
    const int til = n.indexOf(u'~');
    if (til >= 0)
        n = n.mid(til + 1);
    return n;
}

int PVUnidade(const QString &pvCriacao, const QString &unidades)
{
    const int u = Uteis::InteiroOu(unidades, 1);
    // A band raised with 50 points and 10 units gives 5 each. A count of zero or less skips the
    // division and yields 1.
    return std::max(1, u > 0 ? Uteis::InteiroOu(pvCriacao, 1) / u : 1);
}

TResultadoBando DanoBando(IGradeIniciativa &grade, const TAtaqueBando &a)
{
    TResultadoBando r;
    const QString nome = NomeBando(a.alvo);
    // Slot 0 is the flag and not a unit, which is why units count from 1; an empty list reads as
    // no saves rolled.
    const bool salvos = a.salvou.value(0);
    int sucessos = 0;
    for (int i = 1; i < a.salvou.size(); ++i)
        sucessos += a.salvou[i] ? 1 : 0;
    r.log = S("Ataque em ") + QString::number(a.unidades) + S(" unidades do Bando ") + nome;
    if (salvos)
        r.log += S("\r") + QString::number(sucessos) + S(" unidades tiveram sucesso no ") + a.tituloTeste;

    // Rows are gathered before any is written, because the loop below rewrites the very names
    // compared here.
    QList<int> linhas;
    for (int j = 1; j < grade.RowCount(); ++j)
        if (NomeBando(grade.Cell(ColunaGrade::Nome, j)) == nome ||
            NomeBando(grade.Cell(ColunaGrade::Desconhecido, j)) == nome)
            linhas << j;
    r.bandos = std::max(1, int(linhas.size()));

    for (int j : linhas) {
        const QString pvTexto = grade.Cell(ColunaGrade::PV, j);
        const int barra = pvTexto.indexOf(u'/');
        const int atual = Uteis::InteiroOu(barra < 0 ? pvTexto : pvTexto.left(barra), 0);
        // From "35/50" the "/50" is kept aside and put back unchanged behind the new value.
        const QString resto = barra < 0 ? QString() : pvTexto.mid(barra);
        int l = a.dano;
        if (!salvos)
            l = std::max(0, l - a.reducaoCampo);
        const int u = PVUnidade(grade.Cell(ColunaGrade::PVO, j), grade.Cell(ColunaGrade::Bando, j));
        int total = 0;
        if (!salvos) {
            // One unit cannot absorb more than its own hit points: 12 damage less 5 reduction,
            // against units of 5, costs three units 15 in all.
            total = std::min(l, u) * a.unidades;
        } else {
            const int red = a.reduzir && a.linhaMitigacao ? a.reducaoCampo : 0;
            for (int i = 1; i <= a.unidades; ++i) {
                int parte = std::min(u, l);
                if (a.salvou.value(i)) {
                    // A successful save halves first and reduces afterwards: 15 becomes 7, and a
                    // reduction of 2 leaves 5. A failed one takes the full amount, still capped by
                    // the unit's hit points.
                    if (a.eft == QLatin1String("Reduz") || a.eft == QLatin1String("Parcial"))
                        parte = std::min(u, l / 2 - red);
                    else if (a.eft == QLatin1String("Anula") || a.eft == QLatin1String("Desacredita"))
                        parte = 0;
                    else
                        parte = std::min(u, l - red);
                }
                // The reduction can exceed the halved damage; the floor keeps such a unit from
                // giving points back to the band.
                total += std::max(0, parte);
            }
        }
        // Rounded up per row: 15 shared by two bands costs each of them 8.
        r.dano = Teto(total, r.bandos);
        const int novo = atual - r.dano;
        grade.SetCell(ColunaGrade::PV, j, QString::number(novo) + resto);
        const QString n1 = NomeBando(grade.Cell(ColunaGrade::Nome, j));
        const QString n4 = NomeBando(grade.Cell(ColunaGrade::Desconhecido, j));
        if (novo > 0) {
            // A wounded unit still stands, so 32 points at 5 per unit leave 7 units.
            const QString restantes = QString::number(Teto(novo, u));
            grade.SetCell(ColunaGrade::Nome, j, restantes + S("~") + n1);
            grade.SetCell(ColunaGrade::Desconhecido, j, restantes + S("~") + n4);
        } else {
            grade.SetCell(ColunaGrade::Nome, j, S("Incapaz - 0~") + n1);
            grade.SetCell(ColunaGrade::Desconhecido, j, S("Incapaz - 0~") + n4);
            // Falls to the end of the initiative order.
            grade.SetCell(ColunaGrade::INI, j, QString::number(Uteis::InteiroOu(grade.Cell(ColunaGrade::INI, j), 0) - 50));
        }
        r.linhas << j;
    }
    r.log += r.bandos > 1 ? S("\rCausando ") + QString::number(r.dano) + S(" de dano total aos ") +
                                QString::number(r.bandos) + S(" Bandos.")
                          : S("\rCausando ") + QString::number(r.dano) + S(" de dano total ao Bando.");
    return r;
}

}
