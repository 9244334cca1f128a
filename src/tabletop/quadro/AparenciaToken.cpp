/*
 * Turns the stored texts and numbers of a token into what is drawn: label, colours, sizes, life
 * bar, place, visibility and picture. The functions hold no state; the one list that lasts, the
 * species list, belongs to the caller, who passes it to NumeroEspecie and gives the resulting
 * number to Cores. Barra likewise takes its colour from CorBarra. Unreadable numbers fall back to
 * a default instead of failing.
 */
#include "AparenciaToken.h"

#include <algorithm>
#include <functional>
#include <cmath>

namespace AparenciaToken {

namespace {

// Leaves v alone on failure, so callers set the default beforehand.
bool leDecimalAparencia(const QString &texto, double &v)
{
    bool ok = false;
    const double d = QString(texto).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return false;
    v = d;
    return true;
}

int inteiroAparencia(const QString &texto, int padrao)
{
    bool ok = false;
    const int v = texto.trimmed().toInt(&ok);
    return ok ? v : padrao;
}

bool vogalAparencia(QChar c)
{
    return QStringLiteral("aeiou").contains(c.toLower());
}

}

QString Abreviatura(const QString &nome)
{
    bool ok = false;
    const qlonglong n = nome.trimmed().toLongLong(&ok);
    // The size test also guards the at(0) and left(2) below against short names.
    if ((ok && n > 0) || nome.size() < 3)
        return nome;
    const int branco = nome.indexOf(QLatin1Char(' '));
    // A blank at the very end has nothing after it, so such a name goes on to the consonant
    // search: "Orcs " gives "Or".
    if (branco >= 0 && branco + 1 < nome.size())
        return QString(nome.at(0)) + nome.at(branco + 1);
    for (int i = 1; i < nome.size(); ++i)
        if (!vogalAparencia(nome.at(i)) && !nome.at(i).isSpace())
            return QString(nome.at(0)) + nome.at(i);
    return nome.left(2);
}

int NumeroEspecie(QStringList &especies, const QString &ali, const QString &idMon)
{
    if (ali == QLatin1String("PDJ") || ali == QLatin1String("ALI"))
        return -1;
    // Normalised through a number so that "07" and "7" are one species; ids that are no numbers
    // all share "0".
    const QString id = QString::number(inteiroAparencia(idMon, 0));
    const int i = especies.lastIndexOf(id);
    if (i >= 0)
        return i;
    // Appended at the end and never reordered here, so numbers already given stay valid.
    especies << id;
    return int(especies.size()) - 1;
}

TCoresToken Cores(const QString &ali, int especie)
{
    if (ali == QLatin1String("PDJ"))
        return {QColor(0xFF00FFFFu), QColor(0xFF7FFF00u), false};
    if (ali == QLatin1String("ALI"))
        return {QColor(0xFF00FFFFu), QColor(0xFF5F9EA0u), false};
    static const TCoresToken tabela[] = {
        {QColor(0xFFFFA500u), QColor(0xFFFF0000u), false}, {QColor(0xFFFF0000u), QColor(0xFFFFA500u), true},
        {QColor(0xFFFF00FFu), QColor(0xFF800080u), true},  {QColor(0xFF800080u), QColor(0xFFFF00FFu), true},
        {QColor(0xFFDCDCDCu), QColor(0xFFFF6347u), false}, {QColor(0xFFFF6347u), QColor(0xFFDCDCDCu), true},
        {QColor(0xFF5F9EA0u), QColor(0xFF008000u), false}, {QColor(0xFF008000u), QColor(0xFF5F9EA0u), true},
        {QColor(0xFFFFA500u), QColor(0xFF008000u), false}, {QColor(0xFF008000u), QColor(0xFFFFA500u), true},
        {QColor(0xFF5F9EA0u), QColor(0xFF800080u), false}, {QColor(0xFF800080u), QColor(0xFF5F9EA0u), true},
    };
    // Species 0 to 11 have their own pair; later ones, and negative numbers, share the pair below.
    if (especie >= 0 && especie < int(std::size(tabela)))
        return tabela[especie];
    return {QColor(0xFFDCDCDCu), QColor(0xFFFF0000u), false};
}

double Diametro(const QString &espaco, int grade, const QString &proporcao)
{
    // Held as a double so that the quarter square keeps its fraction: a grid of 30 gives 7.5, not
    // 7.
    const double j = grade > 0 ? grade : 30;
    double s = 1.5, p = 100;
    leDecimalAparencia(espaco, s);
    leDecimalAparencia(proporcao, p);
    // "0,75" on a grid of 30 at 100: the larger of 7.5 and 0.75 / 1.5 * 30 = 15, so 15. At 50 the
    // proportion halves it to 7.5, below the quarter-square floor it was applied after.
    return std::max(j / 4, s / 1.5 * j) * p / 100;
}

int Borda(double diametro)
{
    // 25 gives 2 and 35 gives 4 under the default rounding mode.
    return std::max(1, int(std::nearbyint(diametro / 10)));
}

double AlturaBarra(double larguraToken)
{
    return std::clamp(larguraToken / 5, 6.0, 12.0);
}

QColor CorBarra(int p)
{
    // The limits are exclusive: exactly 90 already takes the next colour down.
    if (p > 90)
        return QColor(0xFF00FF00u);
    if (p > 75)
        return QColor(0xFFADFF2Fu);
    if (p > 50)
        return QColor(0xFFFFFF00u);
    if (p > 25)
        return QColor(0xFFFFA500u);
    if (p > 10)
        return QColor(0xFFFF4500u);
    return QColor(0xFFFF0000u);
}

TBarraVida Barra(const QString &pv, double larguraFrame)
{
    TBarraVida b;
    const int barra = pv.indexOf(QLatin1Char('/'));
    // Without a "/" the whole text is the maximum and nothing is current ("12": 0 of 12).
    b.atual = barra < 0 ? 0 : inteiroAparencia(pv.left(barra), 0);
    // Without a "/" the index is -1, so reading starts at 0. At most ten characters are read, and
    // an unreadable maximum becomes 1.
    b.maximo = inteiroAparencia(pv.mid(barra + 1, 10), 1);
    // Temporary hit points fill the bar; a fallen or empty creature shows none of it.
    const qint64 maior = std::max(b.atual, b.maximo);
    if (b.atual <= 0 || maior <= 0)
        b.percentual = 0;
    else
        b.percentual = int(std::clamp<qint64>(qint64(b.atual) * 100 / maior, 0, 100));
    b.largura = std::max(0.0, larguraFrame) * b.percentual / 100;
    b.cor = CorBarra(b.percentual);
    return b;
}

QPoint Estacionamento(int t, double larguraPainel, int grade)
{
    const double j = grade > 0 ? grade : 30;
    // A panel 100 wide on a grid of 30 covers 4 columns; token 7 then waits at column 4 + 2 = 6,
    // row 1 + 2 = 3.
    const int m = int(std::ceil(std::max(0.0, larguraPainel) / j));
    const int i = std::max(0, t);
    return QPoint(m + i % 5, i / 5 + 2);
}

QString EstiloRotulo(double largura, bool branco)
{
    const char *tamanho = largura > 79 ? "40" : largura > 69 ? "35" : largura > 59 ? "30"
                        : largura > 49 ? "25" : largura > 39 ? "20" : "15";
    return QStringLiteral("LbTk") + QLatin1String(tamanho) + (branco ? QLatin1Char('W') : QLatin1Char('B'));
}

bool VisivelJogador(const QString &visivel, const QString &tpini, const QString &idPer)
{
    const QString id = idPer.trimmed();
    if (visivel.trimmed() == QLatin1String("S"))
        return true;
    // Must precede the list search: an empty id would look for ".." and match an empty list.
    if (id.isEmpty())
        return false;
    if (tpini == QStringLiteral("PDJ_") + id)
        return true;
    // Saved rows hold the list with points, the panels with commas.
    QString lista = visivel;
    lista.replace(QLatin1Char(','), QLatin1Char('.')).remove(QLatin1Char(' '));
    // Points are put around both list and id so that whole ids are compared: 1 is not found in
    // "12.3".
    return (QLatin1Char('.') + lista + QLatin1Char('.')).contains(QLatin1Char('.') + id + QLatin1Char('.'));
}

double OpacidadeMestre(const QString &visivel, bool transmissao)
{
    if (visivel.trimmed() == QLatin1String("S"))
        return 1;
    return transmissao ? 0.2 : 0.4;
}

QString EscolheImagem(const QList<TEscolhaImagem> &linhas, const QString &idCmp, const QString &idMod,
                      const QString &idMestre)
{
    const auto igual = [](const QString &a, const QString &b) {
        // Blank ids never match, not even each other, so a row without a campaign is not taken for
        // a request without one.
        return !a.trimmed().isEmpty() && a.trimmed() == b.trimmed();
    };
    const std::function<bool(const TEscolhaImagem &)> passos[] = {
        [&](const TEscolhaImagem &l) { return igual(l.idCmp, idCmp) && igual(l.idMod, idMod); },
        [&](const TEscolhaImagem &l) { return igual(l.idCmp, idCmp); },
        [&](const TEscolhaImagem &l) { return igual(l.idUsu, idMestre) && igual(l.idMod, idMod); },
        [&](const TEscolhaImagem &l) { return igual(l.idUsu, idMestre); },
    };
    // The passes form the outer loop, so a row further down that meets a stricter pass wins over
    // an earlier row that meets a looser one. Within a pass the first row wins.
    for (const auto &passo : passos)
        for (const TEscolhaImagem &l : linhas)
            if (passo(l))
                return l.imagem;
    return linhas.isEmpty() ? QString() : linhas.last().imagem;
}

}
