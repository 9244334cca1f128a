/*
 * Turns the shape's numbers into attack lines: manoeuvres, the character's own weapons carried
 * into the new body, natural attacks and special abilities. Nothing here keeps state; each result
 * depends on the arguments alone. For a carried weapon, AtaqueArmaMantida first swaps the ability
 * part of the bonus, and TextoAtaquesArmaMantida then writes a final bonus as text. Feats arrive
 * as one comma-separated list, which TemTalentoForma searches by whole id.
 */
#include "AtaquesForma.h"

#include "MontaCriatura.h"
#include "Numeros.h"

#include <algorithm>

namespace Formas {

namespace {

QString sinalAtaquesForma(int n) { return Uteis::SignedText(n); }

bool baseEntre(const QString &base, std::initializer_list<const char *> bases)
{
    const QString b = base.trimmed().toUpper();
    return std::any_of(bases.begin(), bases.end(), [&b](const char *x) { return b == QLatin1String(x); });
}

}

bool TemTalentoForma(const QString &perAllTal, int idTalento)
{
    // Items are compared whole after trimming, so looking for 56 in "1, 756" finds nothing; a
    // plain substring search would.
    const QString id = QString::number(idTalento);
    const QStringList itens = perAllTal.split(QLatin1Char(','));
    return std::any_of(itens.begin(), itens.end(), [&id](const QString &t) { return t.trimmed() == id; });
}

int Estabilidade(const QString &racial, const QString &bipede)
{
    const QString b = bipede.trimmed().toUpper();
    return racial.contains(QStringLiteral("Anão"), Qt::CaseInsensitive) || b == QLatin1String("Q") || b == QLatin1String("R")
               ? 4
               : 0;
}

QString TextoManobras(int bba, int modForca, int agarrarTamanho, int atropelarTamanho, int estabilidade,
                      const TSomasManobras &s)
{
    // Only the grapple counts the base attack; it and the bull rush add Strength, and stability
    // enters the three defensive sums. With bba 4, Strength +3 and the other terms 0, the line
    // opens with "+7".
    return QStringLiteral("Agarrar/Agarrado: ") + sinalAtaquesForma(bba + modForca + agarrarTamanho + s.agarrar) +
           QStringLiteral(", Atropelado: ") + sinalAtaquesForma(atropelarTamanho + s.atropelado + estabilidade) +
           QStringLiteral(", Desarme: ") + sinalAtaquesForma(atropelarTamanho + s.desarme) +
           QStringLiteral(", Encontrão: ") + sinalAtaquesForma(atropelarTamanho + modForca + s.encontrao + estabilidade) +
           QStringLiteral(", Imobilizado: ") + sinalAtaquesForma(atropelarTamanho + s.imobilizado + estabilidade) +
           QStringLiteral(", Separar: ") + sinalAtaquesForma(atropelarTamanho + s.separar);
}

int AtaqueArmaMantida(int ataqueTotal, const TArmaMantida &arma, const QString &perAllTal,
                      const std::array<int, 6> &p, const std::array<int, 6> &f)
{
    const QString &b = arma.base;
    // The bonus comes in already summed, so the old ability term is taken out and the new one put
    // in: total 9 with Strength 3 becoming 6 gives 12.
    const auto troca = [ataqueTotal](int saiu, int entrou) { return ataqueTotal - saiu + entrou; };
    // The order of the tests decides the ability. Where a feat allows the better of two, the best
    // is picked separately for each body: Str 1, Dex 3 turning into Str 5, Dex 2 takes out 3 and
    // puts in 5.
    if (baseEntre(b, {"AD"}) && TemTalentoForma(perAllTal, 56))
        return troca(std::max(p[4], p[1]), std::max(f[4], f[1]));
    if (baseEntre(b, {"AA"}) && TemTalentoForma(perAllTal, 60))
        return troca(std::max(p[0], p[1]), std::max(f[0], f[1]));
    // Feat 756 is tested without looking at the base, so it must stay ahead of the plain base
    // rules below, which would otherwise return first.
    if (TemTalentoForma(perAllTal, 756))
        return troca(std::max(p[0], p[1]), std::max(f[0], f[1]));
    if (baseEntre(b, {"AA", "AD", "TD"}))
        return troca(p[1], f[1]);
    const QString similar = arma.similar.trimmed();
    if (baseEntre(b, {"CC", "TQ"}) && TemTalentoForma(perAllTal, 207) &&
        (arma.categoria.trimmed() == QLatin1String("Leve") || similar == QLatin1String("Sabre") ||
         similar == QLatin1String("Chicote") || similar == QLatin1String("Corrente")))
        return troca(std::max(p[0], p[1]), std::max(f[0], f[1]));
    if (baseEntre(b, {"CC", "TQ"}))
        return troca(p[0], f[0]);
    // A base outside the five codes keeps its total, since there is no known ability term to take
    // out.
    return ataqueTotal;
}

int DanoArmaMantida(int bonusDano, int forcaPersonagem, int forcaForma, bool duasMaos)
{
    // A two-handed grip raises a Strength bonus only; a penalty counts whole, as the
    // attack list wrote it.
    const auto parte = [duasMaos](int forca) { return duasMaos && forca > 0 ? int(Uteis::Trunca(forca * 1.5)) : forca; };
    // Each side is cut on its own. A two-handed bonus of 5 with Strength going from 1 to 2 gives 5
    // - 1 + 3 = 7.
    return bonusDano - parte(forcaPersonagem) + parte(forcaForma);
}

QString TextoAtaquesArmaMantida(int ataque, int bbaPersonagem, const TArmaMantida &arma, const QString &perAllTal)
{
    // Feat 648 is asked first, so a character with both feats pays nothing. A natural weapon with
    // neither feat goes on to the iterative series below.
    if (arma.tamanho.trimmed() == QLatin1String("Natural")) {
        if (TemTalentoForma(perAllTal, 648))
            return sinalAtaquesForma(ataque);
        if (TemTalentoForma(perAllTal, 81))
            return sinalAtaquesForma(ataque - 2);
    }
    return Criaturas::AtaquesIterativos(ataque, bbaPersonagem);
}

int PenalidadeNatural(bool secundario, const QString &perAllTal)
{
    if (!secundario || TemTalentoForma(perAllTal, 648))
        return 0;
    return TemTalentoForma(perAllTal, 81) ? -2 : -5;
}

int MagicoNatural(const QString &magico)
{
    const QString m = magico.trimmed();
    if (m.compare(QLatin1String("OP"), Qt::CaseInsensitive) == 0)
        return 1;
    // Text that is not wholly a number, blank included, counts as 0.
    bool ok = false;
    const int n = m.toInt(&ok);
    return ok ? n : 0;
}

QString TextoAtaqueNaturalBBA(int ataque, int bbaForma)
{
    QString t = sinalAtaquesForma(ataque);
    // One extra value for each full 5 of the form's base attack, at most three: attack 14 with
    // base 10 stops after k = 2 and gives "+14/9/4".
    for (int k = 1; k <= 3 && bbaForma >= 5 * k; ++k)
        t += QLatin1Char('/') + QString::number(ataque - 5 * k);
    return t;
}

// Integer division drops the half: modifier 3 with 7 hit dice gives 10 + 3 + 3 = 16.
int DificuldadeEspecial(int modificador, int dadosVida) { return 10 + modificador + dadosVida / 2; }

int ForcaEspecial(double xfor, int modForca) { return int(Uteis::Trunca(xfor * modForca)); }

}
