/*
 * Works out which special abilities a shape gains and how each one reads. EspeciaisForma goes
 * through the creature's rows, drops those the shape's method does not grant and writes the rest
 * into a table with the text from ComplementoEspecial. Along the way it keeps the highest fast
 * healing found. The methods ataques and qualidades then turn that table into text, split by the
 * letters "A" and "Q".
 */
#include "EspeciaisForma.h"

#include "Formas.h"
#include "MontaCriatura.h"
#include "Numeros.h"

namespace Formas {

namespace {

int indiceHabilidadeEspeciais(const QString &hab)
{
    // The order must match the modifier array, since the index found here is used directly on it.
    static const char *const nomes[] = {"FOR", "DES", "CON", "INT", "SAB", "CAR"};
    for (int i = 0; i < 6; ++i)
        if (hab.trimmed().toUpper() == QLatin1String(nomes[i]))
            return i;
    return -1;
}

bool metodoPlenoEspeciais(const QString &metodo)
{
    // These methods bring over qualities as well as attacks, and they alone grant fast healing.
    return MesmoNome(metodo, QStringLiteral("Alterar Forma")) || MesmoNome(metodo, QStringLiteral("Forma Selvagem")) ||
           MesmoNome(metodo, QStringLiteral("Forma Selvagem Aprimorada"));
}

}

QString ComplementoEspecial(const TEspecialForma &e, const std::array<int, 6> &mod, int dadosVida, const QString &qtdDados)
{
    QString t = e.complemento.trimmed();
    const QString teste = e.teste.trimmed().toUpper();
    if (!teste.isEmpty()) {
        if (!t.isEmpty())
            t += QLatin1Char(' ');
        // Any save other than "FOR" or "REF" is written as Vontade.
        t += teste == QLatin1String("FOR")   ? QStringLiteral("(Fortitude CD ")
             : teste == QLatin1String("REF") ? QStringLiteral("(Reflexos CD ")
                                              : QStringLiteral("(Vontade CD ");
        const int i = indiceHabilidadeEspeciais(e.habCd);
        // An ability code gives a computed difficulty: CON +3 with 6 hit dice is 10 + 3 + 3 = 16.
        // Other text, such as a fixed number, is written as it stands.
        t += i >= 0 ? QString::number(10 + mod[size_t(i)] + dadosVida / 2) : e.habCd.trimmed();
        t += QLatin1Char(' ') + e.efeito.trimmed() + QLatin1Char(')');
    }
    // The row's own count only decides whether damage is shown; the count printed is the qtdDados
    // argument, which a caller may have changed.
    if (!e.qtdDado.trimmed().isEmpty()) {
        t += (t.isEmpty() ? QStringLiteral("Dano: ") : QStringLiteral(" Dano: ")) + qtdDados.trimmed() + e.dado.trimmed();
        if (!e.xfor.trimmed().isEmpty()) {
            bool ok = false;
            double fator = QString(e.xfor.trimmed()).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
            if (!ok)
                fator = 1;
            const int forca = int(Uteis::Trunca(fator * mod[0]));
            // Only a bonus needs its sign added, as a negative number brings its own minus. Factor
            // 1.5 with Strength +3 gives 4.5, written "+4"; a result of 0 writes nothing.
            if (forca > 0)
                t += QLatin1Char('+') + QString::number(forca);
            else if (forca < 0)
                t += QString::number(forca);
        }
    }
    return t;
}

bool RegistraEspecialForma(const QString &metodo, const QString &aq)
{
    // These two methods grant no specials at all, so they are ruled out before the row's kind is
    // looked at.
    if (MesmoNome(metodo, QStringLiteral("Alterar-se")) || MesmoNome(metodo, QStringLiteral("Metamorfose Torrida")))
        return false;
    return metodoPlenoEspeciais(metodo) || aq.trimmed().toUpper() == QLatin1String("A");
}

int CuraAceleradaForma(const QString &metodo, const TEspecialForma &e)
{
    if (!metodoPlenoEspeciais(metodo))
        return 0;
    // Accents are removed from both sides, so a name typed without them still matches.
    const QString nome = SemAcentos(e.nome);
    if (!nome.contains(SemAcentos(QStringLiteral("Cura Acelerada"))) && !nome.contains(SemAcentos(QStringLiteral("Regeneração"))))
        return 0;
    // The complement must be a bare number: "5" gives 5, while text with anything more gives 0.
    return e.complemento.trimmed().toInt();
}

QString TEspeciaisForma::ataques() const
{
    QString t = Criaturas::TextoEspeciais(tabela, QStringLiteral("A"));
    // Only the attack text loses its last two characters and shows "-" when nothing is left;
    // qualidades returns its text as built.
    t.chop(std::min<qsizetype>(2, t.size()));
    return t.isEmpty() ? QStringLiteral("-") : t;
}

QString TEspeciaisForma::qualidades() const { return Criaturas::TextoEspeciais(tabela, QStringLiteral("Q")); }

TEspeciaisForma EspeciaisForma(const QVector<TEspecialForma> &linhas, const QString &metodo,
                               const std::array<int, 6> &modificadores, int dadosVida)
{
    TEspeciaisForma r;
    for (const TEspecialForma &e : linhas) {
        // Several sources do not add up: 5 and 3 leave 5.
        r.curaAcelerada = std::max(r.curaAcelerada, CuraAceleradaForma(metodo, e));
        if (!RegistraEspecialForma(metodo, e.aq))
            continue;
        r.tabela << QStringList{e.id, e.aq.trimmed().toUpper(), e.nome.trimmed(),
                                ComplementoEspecial(e, modificadores, dadosVida, e.qtdDado)};
    }
    return r;
}

}
