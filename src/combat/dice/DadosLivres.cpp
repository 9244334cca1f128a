/*
 * Rolls the dice rows of the form and adds up the result. RolaDadosLivres first reads the d20
 * boxes for the hit check, then goes through the remaining rows, building text and total together,
 * and applies metamagic and typed damage last. TMetamagia decides from id lists which metamagic
 * holds, the two box readers turn typed text into numbers, and TrocaDado writes rolled values into
 * the benefit and failure strings.
 */
#include "DadosLivres.h"

#include "DadosManuais.h"
#include "Dice.h"
#include "Listas.h"
#include "Texto.h"

#include <algorithm>
#include <initializer_list>

namespace Rolagem {

namespace {

bool algum(const QString &lista, std::initializer_list<int> ids)
{
    for (int id : ids)
        if (Uteis::ListContains(QString::number(id), lista, true, false, true))
            return true;
    return false;
}

}

bool TMetamagia::Maximiza() const
{
    // Ids 1504 to 1506, 1242, 2365 and 2660 count only when switched on; they are not looked for
    // in the prepared spell.
    return algum(ativos, {298, 299, 456, 606, 1504, 1505, 1506, 1242, 2365, 2660})
        || algum(preparada, {298, 299, 456, 606});
}

bool TMetamagia::Intensifica() const
{
    return algum(ativos, {606}) || algum(preparada, {606});
}

bool TMetamagia::Potencializa() const
{
    // Id 2363 also depends on the spell: it counts as a talent or in the prepared list, but only
    // while filtro is exactly "Cura".
    return algum(ativos, {332, 462, 523, 807, 1507, 1508, 1509, 2618, 2675})
        || algum(preparada, {332, 462, 523, 807, 2618, 2675})
        || ((algum(talentos, {2363}) || algum(preparada, {2363})) && filtro == QLatin1String("Cura"));
}

int Potencializado(int total)
{
    // Integer division cuts toward zero: the rules drop the fraction.
    return total * 3 / 2;
}

int ValorCaixa(const QString &texto)
{
    bool ok = false;
    const int v = texto.trimmed().toInt(&ok);
    return ok ? v : 0;
}

int ContagemCaixa(const QString &texto)
{
    // The caller treats -1 and 0 differently: a row without digits is skipped, while "0" rolls
    // nothing but still adds its modifier. A number too large for an int also gives 0.
    const QString digitos = Uteis::DigitsOnly(texto);
    if (digitos.isEmpty())
        return -1;
    bool ok = false;
    const int v = digitos.toInt(&ok);
    return ok ? v : 0;
}

TSaidaLivres RolaDadosLivres(const TEntradaLivres &e)
{
    TSaidaLivres r;
    const bool outras = e.tipo == QLatin1String("Outras Rolagens");
    r.modificador = ValorCaixa(e.modD20);

    if (!outras) {
        const int contagem = ContagemCaixa(e.qtdD20);
        // One roll is made even for an empty box, so mantido and segundoD20 are filled whether or
        // not a hit is reported.
        const int pares = std::max(1, contagem);
        int soma = 0;
        for (int i = 0; i < pares; ++i) {
            const TD20 d = RolaD20(e.escolha, e.infAc);
            r.mantido = d.valor;
            r.segundoD20 = d.d2;
            soma += d.valor;
        }
        if (contagem >= 1 || e.acertoSempre) {
            r.temAcerto = true;
            r.acerto = soma + r.modificador;
            if (contagem >= 1 && !e.magias && e.escolha == Escolha::Normal)
                r.linhas << QStringLiteral("Acerto: %1+%2 = %3").arg(r.mantido).arg(r.modificador).arg(r.mantido + r.modificador);
        }
    }

    QList<TLinhaLivre> linhas;
    if (outras)
        linhas << TLinhaLivre{20, e.qtdD20, e.modD20};
    // The d20 count was already used above, so a d20 row here would be rolled twice; spells also
    // ignore the d2 row.
    for (const TLinhaLivre &l : e.linhas)
        if (l.faces != 20 && !(e.magias && l.faces == 2))
            linhas << l;

    const bool maximiza = e.magias && e.meta.Maximiza();
    r.beneficios = e.beneficios;
    r.fracasso = e.fracasso;
    for (const TLinhaLivre &l : linhas) {
        const int quantos = ContagemCaixa(l.qtd);
        if (quantos < 0)
            continue;
        const QString dado = QLatin1Char('d') + QString::number(l.faces);
        const int s = ValorCaixa(l.mod);
        r.total += s;
        if (s >= 1)
            r.texto += l.qtd + dado + QStringLiteral(" +") + l.mod;
        else if (s < 0)
            r.texto += l.qtd + dado + QLatin1Char(' ') + l.mod;
        else
            r.texto += l.qtd + dado;
        int ultimo = 0;
        for (int i = 0; i < quantos; ++i) {
            int v = Uteis::RollDie(l.faces);
            QString sufixo;
            if (maximiza && l.faces != 20) {
                v = l.faces;
                sufixo = QStringLiteral("Maximizada");
            }
            if (e.infDn >= 1)
                v = 0;
            r.texto += QLatin1Char('(') + QString::number(v) + QLatin1Char(')') + sufixo;
            r.total += v;
            ultimo = v;
        }
        // Turns "(4)(5)" into "(4,5)". Maximized dice keep their own brackets because the suffix
        // stands between them.
        r.texto.replace(QLatin1String(")("), QLatin1String(","));
        r.texto += QLatin1Char(' ');
        if (e.magias || e.acoes) {
            const int valor = ultimo + s;
            // Integer division truncates toward zero, as a halved effect is counted.
            r.beneficios = TrocaDado(r.beneficios, dado, QString::number(e.reduz ? valor / 2 : valor));
            r.fracasso = TrocaDado(r.fracasso, dado, QString::number(valor));
        }
    }

    if (e.magias) {
        // Doubling wins over half again, and modifiers are multiplied too: 13 becomes 26 or 19.
        if (e.meta.Intensifica()) {
            r.total *= 2;
            r.texto += QStringLiteral(" Intensificada");
        } else if (e.meta.Potencializa()) {
            r.total = Potencializado(r.total);
            r.texto += QStringLiteral(" Maximizada");
        }
    }

    if (e.infDn >= 1) {
        // With typed damage each die counted as 0, so total holds only modifiers here. The typed
        // value is added after the metamagic and is not multiplied.
        r.total += e.infDn;
        r.texto = QString::number(e.infDn) + QStringLiteral(" Rolado Manualmente");
    }
    return r;
}

}
