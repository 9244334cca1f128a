/*
 * Combines template and creature values by plain rules, with no state kept between calls. Most
 * functions return a new value; LimitaAtributos, AplicaModelo51 and MovimentoModelo change their
 * arguments in place. Texts that are not numbers fall back to a default instead of failing, and
 * MovimentoModelo does its sums by reading cells with Real and writing them back with TextoReal.
 */
#include "RegrasCriatura.h"

#include "Numeros.h"
#include "RecordText.h"

#include <algorithm>
#include <cmath>

namespace Criaturas {

QString RegraTexto(const QString &atual, const QString &modelo)
{
    return modelo.trimmed().isEmpty() ? atual : modelo;
}

double RegraNumero(double atual, double novo)
{
    return novo == 0 ? atual : novo;
}

// From a score of 14, "S" with 4 gives 18 and "M" with 10 gives 10. "N" gives 0, which Modificador
// treats as a missing ability.
int RegraAtributo(int valor, int numero, const QString &modo)
{
    const QString m = modo.trimmed().toUpper();
    if (m == QLatin1String("S"))
        return valor + numero;
    if (m == QLatin1String("N"))
        return 0;
    if (m == QLatin1String("M"))
        return std::min(valor, numero);
    if (m == QLatin1String("A"))
        return numero;
    return valor;
}

int Modificador(int valor)
{
    // Zero is caught first because the d20 rule would give a score of 0 a penalty of -5.
    return valor == 0 ? 0 : Uteis::AbilityModifier(valor);
}

QString SobeDado(const QString &dado)
{
    const QString d = dado.trimmed().toLower();
    if (d == QLatin1String("d6"))
        return QStringLiteral("d8");
    if (d == QLatin1String("d8"))
        return QStringLiteral("d10");
    if (d == QLatin1String("d10"))
        return QStringLiteral("d12");
    return dado;
}

int BaseAtaque(const QString &bba, int n)
{
    bool ok = false;
    double p = bba.trimmed().toDouble(&ok);
    if (!ok)
        p = 15;
    // At n = 7, a progression of 15 gives 5.25 and so 5; one of 10 gives 3.5 and so 3.
    return int(std::trunc(p / 20.0 * n));
}

namespace {

// Stricter than NumeroCriatura: a text with a fraction gives the default, not its whole part.
int Inteiro(const QString &t, int padrao)
{
    bool ok = false;
    const int n = t.trimmed().toInt(&ok);
    return ok ? n : padrao;
}

}

QString TipoModelo(const QString &tipo, const QString &doModelo)
{
    QString t = doModelo;
    if (t.contains(QStringLiteral("<Variável>")))
        t = (tipo == QLatin1String("Inseto") || tipo == QLatin1String("Animal")) ? QStringLiteral("Besta Mágica") : tipo;
    return RegraTexto(tipo, t);
}

QString SubtiposModelo(const QString &subtipos, const QString &doModelo, const QString &tipo)
{
    // "Frio" with the template's "<TPO> Aumentado" and type "Animal" gives "Frio, Animal
    // Aumentado".
    QString s = subtipos.trimmed().isEmpty() ? doModelo : subtipos + QStringLiteral(", ") + doModelo;
    const qsizetype tpo = s.indexOf(QLatin1String("<TPO>"));
    if (tpo >= 0)
        s.replace(tpo, 5, tipo);
    return s;
}

int NumeroCriatura(const QString &t, int padrao)
{
    bool ok = false;
    const int n = t.trimmed().toInt(&ok);
    if (ok)
        return n;
    const double d = QString(t.trimmed()).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok ? int(d) : padrao;
}

void LimitaAtributos(std::array<int, 6> &atributos)
{
    for (int &x : atributos)
        x = std::min(x, 18);
}

void AplicaModelo51(std::array<int, 6> &atributos, QString &textoDv, int &niveisClasse, int &dvRaciais)
{
    LimitaAtributos(atributos);
    textoDv = QStringLiteral("2");
    // 5 class levels become 2 with no racial die, 1 level keeps one racial die, and none leaves 2
    // racial dice.
    if (niveisClasse > 1) {
        niveisClasse = 2;
        dvRaciais = 0;
    } else {
        dvRaciais = niveisClasse == 1 ? 1 : 2;
    }
}

double NdAvancado(const QString &dv, const QString &qtdDv, const QString &nivClasse, bool comClasse,
                  const QString &ndDv)
{
    if (Inteiro(dv, 0) <= Inteiro(qtdDv, 0))
        return 0;
    if (comClasse)
        return Inteiro(dv, 0) - Inteiro(qtdDv, 0) - Inteiro(nivClasse, 0);
    int d = Inteiro(ndDv, 1);
    if (d <= 0)
        d = 1;   // no step is no division by zero: one challenge per die
    // Each side is divided on its own and loses its fraction, so what counts is the steps crossed:
    // from 5 to 6 dice with a step of 3 gives 2 - 1 = 1.
    return Inteiro(dv, 1) / d - Inteiro(qtdDv, 1) / d;
}

double DeslocamentoClasse(const QString &idClasse, int posicaoNivel)
{
    if (idClasse == QLatin1String("1"))
        return 3;
    if (idClasse != QLatin1String("9"))
        return 0;
    // The monk's fast movement: +3 m at 3rd level and 3 m more every three levels, to 18 m
    // at 18th (position 0 is 1st level).
    return 3.0 * std::min(6, std::max(0, posicaoNivel + 1) / 3);
}

double Real(const QString &texto)
{
    // A text with both a thousands point and a comma, such as "1.234,5", ends up with two points
    // and reads as 0.
    QString t = texto.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? v : 0;
}

QString TextoReal(double valor)
{
    return RecordText::FormatReal(valor);
}

double ArredondaPar(double valor)
{
    return std::nearbyint(valor);   // the default rounding mode sends halves to even
}

void MovimentoModelo(QVector<QStringList> &m, const QString &terra, const QString &nado, const QString &voo,
                     const QString &tipoVoo)
{
    while (m.size() < 4)
        m << QStringList();
    for (QStringList &l : m)
        while (l.size() < 6)
            l << QString();
    // The template's swim and fly speeds go in first, because the "MOV*1.5" case reads the fly
    // cell back.
    m[1][1] = nado;
    m[1][3] = voo;
    m[1][4] = tipoVoo;
    const QString t = terra.trimmed().toUpper();
    if (t == QLatin1String("MOV*3") || t == QLatin1String("MOV*2")) {
        const double f = t.endsWith(QLatin1Char('3')) ? 3 : 2;
        // The first four speeds come from the creature's row, replacing the swim and fly just
        // written; the manoeuvrability stays the template's.
        for (int c = 0; c < 4; ++c)
            m[1][c] = TextoReal(Real(m[0][c]) * f);
    } else if (t == QLatin1String("MOV*1.5")) {
        const double terraCriatura = Real(m[0][0]) * 1.5;
        const double vooModelo = Real(m[1][3]) * 1.5;
        m[0][0] = TextoReal(terraCriatura);
        m[1][3] = TextoReal(vooModelo);
        // The faster of the two becomes the fly speed: land 9 and fly 12 give 13.5 against 18, so
        // 18 stays.
        if (terraCriatura > vooModelo)
            m[1][3] = m[0][0];
        m[0][0].clear();   // the creature keeps no land speed of its own
    } else {
        m[1][0] = terra;
    }
}

TSubtipos PartesSubtipo(const QString &subtipos)
{
    TSubtipos r;
    const QStringList partes = (subtipos + QLatin1Char(',')).split(QLatin1Char(','));
    for (qsizetype i = 0; i + 1 < partes.size(); ++i) {
        QString p = partes[i];
        // Matched without its first letter, so either capital or small "a" is found.
        const qsizetype v = p.indexOf(QStringLiteral("vançado"));
        if (v >= 0) {
            r.avancado = true;
            // The cut falls two characters before the match, removing the "A" and the blank:
            // "Humano Avançado" leaves "Humano". The word alone would give a negative length,
            // hence the 0, and adds a blank name.
            p = p.left(std::max<qsizetype>(0, v + 1 - 3));
        }
        r.nomes << p;
    }
    return r;
}

}
