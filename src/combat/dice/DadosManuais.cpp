/*
 * Checks dice thrown by hand and swaps dice expressions in a text for their values. ChecaManual
 * stops at the first field that fails, returning the message and the field to focus, and fills the
 * three values only when every check passes. MaximoDano works out the upper limit that such a
 * check needs from the damage rows and the weapon's critical data. TrocaDado is independent of
 * both and works on text alone.
 */
#include "DadosManuais.h"

#include "Comando.h"

#include <algorithm>

namespace Rolagem {

namespace {

QString u8Manuais(const char *t) { return QString::fromUtf8(t); }

// A whole number; nullopt for anything else (blanks around it are allowed).
std::optional<int> inteiroManuais(const QString &t)
{
    bool ok = false;
    const int v = t.trimmed().toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

int digitosManuais(const QString &t)
{
    QString d;
    for (const QChar c : t)
        if (c.isDigit())
            d += c;
    // Six digits at most keep the number within an int; a text without digits gives 0.
    return d.left(6).toInt();
}

bool temDigitoManuais(const QString &t)
{
    return std::any_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); });
}

} // namespace

TSaidaManual ChecaManual(const TEntradaManual &e)
{
    TSaidaManual s;
    const std::optional<int> ac = inteiroManuais(e.ac);
    // Text that is not a whole number becomes 0 and is reported below as a missing die.
    const int d20 = ac.value_or(0);
    if (d20 > 20) {
        s.alerta = u8Manuais("O valor máximo de um dado deve ser 20!") + QLatin1Char('\r')
            + QStringLiteral("Os Demais Bônus devem ser preenchidos no campo +");
        s.limpaAc = true;
        s.foco = TSaidaManual::ModificadorD20;
        return s;
    }
    if (d20 == 0) {
        s.alerta = QStringLiteral("Preencha o valor tirado no D20 rolado Manualmente antes de prosseguir!");
        s.foco = TSaidaManual::Ac;
        return s;
    }
    if (d20 < 0) {
        s.alerta = QStringLiteral("O valor do D20 deve ser de 1 a 20!");
        s.foco = TSaidaManual::Ac;
        return s;
    }
    // 0 stands for a confirmation die that was not typed, which is allowed.
    int crit = 0;
    if (!e.crit.trimmed().isEmpty()) {
        const std::optional<int> c = inteiroManuais(e.crit);
        if (!c || *c < 1 || *c > 20) {
            s.alerta = u8Manuais("O valor do dado de confirmação deve ser de 1 a 20!");
            s.foco = TSaidaManual::Crit;
            return s;
        }
        crit = *c;
    }
    int dn = 0;
    if (e.dn.trimmed().isEmpty()) {
        if (e.rotuloDano == QLatin1String("Dano:")) {
            s.alerta = QStringLiteral(
                "Preencha o valor tirado na rolagem dos dados de dano Manualmente antes de prosseguir!");
            s.foco = TSaidaManual::Dn;
            return s;
        }
    } else {
        const std::optional<int> d = inteiroManuais(e.dn);
        // The upper limit applies only when maximoDano is above 0; otherwise a whole number from 1
        // up passes.
        const bool foraMaximo = e.maximoDano > 0 && d && *d > e.maximoDano;
        if (!d || *d < 1 || foraMaximo) {
            s.alerta = e.maximoDano > 0
                ? QStringLiteral("O valor dos dados de dano deve ser de 1 a ") + QString::number(e.maximoDano)
                    + QLatin1Char('!')
                : u8Manuais("O valor dos dados de dano deve ser um número inteiro maior que 0!");
            s.foco = TSaidaManual::Dn;
            return s;
        }
        dn = *d;
    }
    s.infAc = d20;
    s.infCri = crit;
    s.infDn = dn;
    return s;
}

int MaximoDano(const QList<TLinhaDano> &linhas, const TArmaCritico &arma)
{
    int normal = 0, critico = 0;
    const int facesArma = digitosManuais(arma.dado);
    for (const TLinhaDano &l : linhas) {
        // Stands before the count check, so the critical's extra d10 counts even when the d10 box
        // is empty.
        if (l.faces == 10 && arma.extraCritico.contains(QLatin1String("d10")))
            critico += 10;
        if (!temDigitoManuais(l.qtd))
            continue;
        const int c = digitosManuais(l.qtd);
        normal += c * l.faces;
        int qtd = c;
        if (facesArma > 0 && l.faces == facesArma) {
            const int k = MultiplicadorArma(arma.decisivo, arma.multiDn);
            // Takes out the weapon's own dice at the normal multiplier and puts them back at the
            // critical one. With 2 dice in the row, qtdd 1, multiDn 1 and k 3, this gives 2 - 1 +
            // 3 = 4 dice.
            qtd = c - arma.qtdd * arma.multiDn + arma.qtdd * k;
        }
        if (l.faces == 6)
            qtd += arma.dados635;
        // A typed count below the weapon's own dice can make qtd negative, and such a row must not
        // lower the maximum.
        critico += std::max(qtd, 0) * l.faces;
    }
    // The critical figure counts only when the weapon's die is known. The larger of the two is
    // returned, since the normal roll may be the higher one.
    return facesArma > 0 ? std::max(normal, critico) : normal;
}

QString AvisoManualMestre(const QString &personagem, const QString &tipo)
{
    return Canal::TComando{QStringLiteral("MSG")}
        .AddCampo(u8Manuais("#Atenção# ") + personagem + LogManual(tipo))
        .Texto();
}

// Starts with a blank because callers put the character's name directly in front.
QString LogManual(const QString &tipo) { return QStringLiteral(" digitou manualmente os valores para ") + tipo; }

QList<int> DadosLimpos() { return {100, 20, 12, 10, 8, 6, 4, 3, 2}; }

QString TrocaDado(const QString &texto, const QString &dado, const QString &valor)
{
    // An empty search text would match at the same position again and again, and the loop would
    // never end.
    if (dado.isEmpty())
        return texto;
    QString r;
    r.reserve(texto.size());
    const qsizetype n = texto.size();
    qsizetype copiado = 0; // texto[0, copiado) is already in r
    qsizetype p = 0;
    while ((p = texto.indexOf(dado, p, Qt::CaseInsensitive)) >= 0) {
        qsizetype fim = p + dado.size();
        // "d6" is not the start of "d60".
        if (fim < n && texto[fim].isDigit()) {
            p = fim;
            continue;
        }
        qsizetype inicio = p;
        // Takes in the count before the die, but never goes back into text already copied.
        while (inicio > copiado && texto[inicio - 1].isDigit())
            --inicio;
        // A sign belongs to the expression only when a digit follows at once: "1d8+5 PV" with
        // value 9 becomes "9 PV", while "1d8+ PV" becomes "9+ PV".
        if (fim + 1 < n && (texto[fim] == QLatin1Char('+') || texto[fim] == QLatin1Char('-'))
            && texto[fim + 1].isDigit()) {
            fim += 2;
            while (fim < n && texto[fim].isDigit())
                ++fim;
        }
        r += QStringView(texto).mid(copiado, inicio - copiado);
        r += valor;
        // The search goes on in the source text after the expression, so the inserted value is
        // never searched itself.
        copiado = p = fim;
    }
    r += QStringView(texto).mid(copiado);
    return r;
}

}
