/*
 * Checks and reshapes the text of account fields; nothing here keeps state beyond two constant
 * tables built on first use. The address check reads characters by 1-based position through a
 * small bounds-checked view and lets later checks overwrite the message of earlier ones. The phone
 * mask works on the digits alone, then picks a layout by their count. The scrambler shifts each
 * character by its position from one table into the other, so both directions must walk the text
 * the same way.
 */
#include "Contas.h"

#include "Texto.h"

namespace Uteis {

namespace {

// 1-based character of the address; outside it, a null character that matches nothing.
struct Endereco {
    // Held by reference, so an Endereco must not outlive the string it was built from.
    const QString &s;
    QChar at(int i) const { return i >= 1 && i <= s.size() ? s[i - 1] : QChar(); }
    bool valido(int i) const
    {
        const QChar c = at(i);
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
    }
    bool pontoOuTraco(int i) const { return at(i) == QLatin1Char('.') || at(i) == QLatin1Char('-'); }
};

// ASCII only, so SymbolsOnly keeps blanks and accented letters as symbols.
bool ehAlfanumerico(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
           || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}

// The scrambler's tables. The scrambled one is a fixed permutation of the plain one plus
// one private-use character that no keyboard types, so it never occurs in stored text
// and every stored text unscrambles back to itself. Never change them: data stored by
// earlier copies is only readable with these.
const QString &tabelaNormal()
{
    static const QString t = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789@.");
    return t;
}

const QString &tabelaCifrada()
{
    static const QString t = QStringLiteral("fi7tZ5JSbcCPygeITsAnRN3X0qxjDw2G1hUkFlKp")
                             + QChar(0xE000) + QStringLiteral("u4Lz9OMa8BQr6d@YvVHWomE.");
    return t;
}

}

QString ValidateEmail(const QString &email)
{
    const Endereco e{email};
    const int L = static_cast<int>(email.size());
    QString msg;
    const QString agrupamento = QStringLiteral("Agrupamento de caractere(s) inválido(s) à esquerda do @.");

    // No check returns early: msg is overwritten as the checks go on, so their order decides which
    // message the user sees. For ".a" this one is set first and later replaced by the missing @,
    // then by the one about too few characters after the last dot.
    if (e.at(1) == QLatin1Char('@') || e.pontoOuTraco(1))
        msg = QStringLiteral("Caractere(s) inválido(s) no início do e-mail.");

    const int arrobas = static_cast<int>(email.count(QLatin1Char('@')));
    const int arroba = static_cast<int>(email.lastIndexOf(QLatin1Char('@'))) + 1; // 0 when absent
    if (arrobas == 0)
        msg = QStringLiteral("Símbolo @ não foi encontrado.");
    else if (arrobas > 1)
        msg = QStringLiteral("Excesso do símbolo @.");
    else if (!e.valido(arroba - 1))
        msg = QStringLiteral("Caractere(s) inválido(s) antes do símbolo @.");
    else if (!e.valido(arroba + 1))
        msg = QStringLiteral("Caractere(s) inválido(s) depois do símbolo @.");

    for (int i = 1; i <= L; ++i)
        if (e.at(i) == QLatin1Char('-') && e.pontoOuTraco(i - 1))
            msg = agrupamento;

    int pontos = 0, pontosDepois = 0, ultimo = 0;
    // Without an @ the limit is 1, so each dot from position 2 on counts as lying after it.
    const int limite = arroba > 0 ? arroba : 1;
    for (int i = 1; i <= L; ++i) {
        if (e.at(i) != QLatin1Char('.'))
            continue;
        ++pontos;
        ultimo = i;
        if (i > limite)
            ++pontosDepois;
        if (e.pontoOuTraco(i - 1))
            msg = agrupamento;
    }

    const int depoisUltimo = L - ultimo;
    const bool terminacaoAceita = (depoisUltimo == 3 && pontosDepois == 1)
                                  || (depoisUltimo == 2 && (pontosDepois == 1 || pontosDepois == 2));
    // Must come first: without a dot ultimo is still 0, and the later tests around it would look
    // outside the text.
    if (pontos == 0)
        msg = QStringLiteral("Não existe ponto(s) digitado(s).");
    else if (e.at(L) == QLatin1Char('.'))
        msg = QStringLiteral("Ponto encontrado no final do e-mail.");
    else if (e.at(L - 1) == QLatin1Char('.'))
        msg = QStringLiteral("Ausência de caractere(s) após o último ponto.");
    else if (pontosDepois > 2)
        msg = QStringLiteral("Excesso de ponto(s) a direita do @.");
    else if (!terminacaoAceita)
        msg = QStringLiteral("Ponto(s) disposto(s) de forma errada após o @.");
    else if (!e.valido(ultimo - 1))
        msg = QStringLiteral("Caractere(s) inválido(s) antes do ponto.");
    else if (!e.valido(ultimo + 1))
        msg = QStringLiteral("Caractere(s) inválido(s) depois do ponto.");

    if (msg.isEmpty())
        return QString();
    return QStringLiteral(" Formato de E-mail não aceitável! ") + QLatin1Char('\r') + msg;
}

QString PhoneMask(const QString &texto)
{
    if (texto.isEmpty() || texto.contains(QLatin1Char('r'), Qt::CaseInsensitive))
        return texto;
    const QString d = DigitsOnly(texto);
    switch (d.size()) {
    case 11: return QLatin1Char('(') + d.left(2) + QLatin1Char(')') + d.mid(2, 5) + QLatin1Char('-') + d.mid(7);
    case 10: return QLatin1Char('(') + d.left(2) + QLatin1Char(')') + d.mid(2, 4) + QLatin1Char('-') + d.mid(6);
    case 9: return d.left(5) + QLatin1Char('-') + d.mid(5);
    case 8: return d.left(4) + QLatin1Char('-') + d.mid(4);
    case 0:
    case 1: return QString();
    // Counts of 2 to 7 and from 12 up return the input with its own punctuation, not the bare
    // digits.
    default: return texto;
    }
}

QString SymbolsOnly(const QString &texto)
{
    QString r;
    for (const QChar c : texto)
        if (!ehAlfanumerico(c))
            r += c;
    return r;
}

QString PersonalDataScrambler(const QString &modo, const QString &texto)
{
    const QString &normal = tabelaNormal();   // 64 characters
    const QString &cifrada = tabelaCifrada(); // 65 characters
    const bool cifra = modo == QLatin1String("E");
    QString r;
    r.reserve(texto.size());
    // k also advances over characters that are copied unchanged, so both directions use the same
    // shift for a given position.
    for (int k = 0; k < texto.size(); ++k) {
        const int i = (k % 65) + 1; // only the position modulo 65 matters
        const QChar c = texto[k];
        if (cifra) {
            const int p = static_cast<int>(normal.indexOf(c)) + 1;
            if (p == 0) {
                r += c;
                continue;
            }
            // p is at most 64 and i at most 65, so one subtraction is enough: 64 + 65 = 129 wraps
            // to 64.
            int n = p + i;
            while (n > 65)
                n -= 65;
            r += cifrada[n - 1];
        } else {
            const int q = static_cast<int>(cifrada.indexOf(c)) + 1;
            if (q == 0) {
                r += c;
                continue;
            }
            // Undoes the shift: from q = 64 and i = 65, n is -1, which wraps to 64, the position
            // scrambling started from.
            int n = q - i;
            while (n <= 0)
                n += 65;
            // Position 65 is never produced by scrambling; such a character stays as it is.
            r += n <= 64 ? normal[n - 1] : c;
        }
    }
    return r;
}

}
