#pragma once
// The field level of the scene document's rows: a row is its fields each followed by
// "|"; readers split it at every "|" and a field that does not read as a number takes
// the reader's default.

#include <QString>
#include <QStringList>

namespace Cena {

// A whole number: an optional sign and decimal digits, blanks around them allowed;
// anything else (letters, decimals, an overflow) gives padrao.
int Inteiro(QStringView campo, int padrao);
// A decimal number with a decimal comma or point; anything else gives padrao.
double Decimal(QStringView campo, double padrao);
// "##0.00" with a decimal comma (sizes and positions of layer objects).
QString Dec2(double valor);
// A switch stored as "1" / "0".
inline QString Um(bool v) { return v ? QStringLiteral("1") : QStringLiteral("0"); }
// A switch stored as "True" / "False" (missing or any other word reads false).
inline QString Verdade(bool v) { return v ? QStringLiteral("True") : QStringLiteral("False"); }

// Text typed by a user, made fit for one field: a "|" would end the field early and a
// line break would end the INI line, so "|" becomes "/" and each line break a blank.
QString TextoLivre(const QString &texto);

// A row split at each "|": field n (from 1) or the empty text past its end, so a short
// row leaves its missing fields empty.
class Campos {
public:
    explicit Campos(const QString &linha) : m_partes(linha.split(QLatin1Char('|'))) {}
    QString operator[](int n) const { return n >= 1 && n <= m_partes.size() ? m_partes[n - 1] : QString(); }
    int inteiro(int n, int padrao) const { return Inteiro((*this)[n], padrao); }
    double decimal(int n, double padrao) const { return Decimal((*this)[n], padrao); }
    // How many pieces the split gave: a row of k fields, each closed by "|", gives k + 1.
    int Total() const { return int(m_partes.size()); }
    // Field n and every one after it up to the row's last "|", joined again: the free text
    // ending a row written before texts were made fit keeps the "|" it held.
    QString Resto(int n) const
    {
        return n >= 1 && n < Total() ? m_partes.mid(n - 1, Total() - n).join(QLatin1Char('|')) : QString();
    }

private:
    QStringList m_partes;
};

// Each field followed by "|", free text made fit first.
QString Linha(const QStringList &campos);

}
