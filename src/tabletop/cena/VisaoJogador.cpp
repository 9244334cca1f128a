/*
 * Cuts a scene document and a turn log down to a player's copy by editing the text, without
 * building the scene's structs. DocumentoDoJogador walks the lines, remembers whether the current
 * section holds events, and hands each keyed row there to EventoDoJogador, which blanks fields in
 * place. TurnosDoJogador works alone on the log. Nothing is kept between calls.
 */
#include "VisaoJogador.h"

#include "Campos.h"

#include <IniDocument.h>

#include <QStringList>

namespace Cena {

QString EventoDoJogador(const QString &linha)
{
    if (!linha.contains(QLatin1Char('|')))
        return linha;
    // Splitting and joining on the same separator keeps the field count: a blanked field leaves
    // its place empty and the later ones keep their numbers.
    QStringList f = linha.split(QLatin1Char('|'));
    const auto campo = [&f](int n) { return n <= f.size() ? f[n - 1] : QString(); };
    // Kept only where the player's copy needs it: a portal's arrival.
    if (f.size() >= 15 && Inteiro(campo(7), 0) != 2)
        f[14].clear();
    const int para = Inteiro(campo(9), 0);
    if (f.size() >= 10 && para != 2 && para != 3)
        f[9].clear();
    return f.join(QLatin1Char('|'));
}

QString DocumentoDoJogador(const QString &documento)
{
    QString texto = documento;
    // The pairs go first; replacing lone CRs first would turn each CR LF into two breaks and add
    // empty lines.
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList linhas = texto.split(QLatin1Char('\n'));
    bool eventos = false;
    for (QString &l : linhas) {
        const QString t = IniDocument::trimControls(l);
        if (t.isEmpty() || t.startsWith(QLatin1Char(';')))
            continue;
        if (t.size() >= 2 && t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']'))) {
            const QString nome = IniDocument::trimControls(QStringView(t).mid(1, t.size() - 2));
            eventos = nome.left(4).compare(QLatin1String("even"), Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype eq = t.indexOf(QLatin1Char('='));
        if (!eventos || eq < 0)
            continue;
        const QString valor = IniDocument::trimControls(QStringView(t).mid(eq + 1));
        const QString filtrado = EventoDoJogador(valor);
        // An unchanged row keeps its own spacing; a rewritten one loses the blanks around key and
        // value.
        if (filtrado != valor)
            l = IniDocument::trimControls(QStringView(t).left(eq)) + QLatin1Char('=') + filtrado;
    }
    return linhas.join(QStringLiteral("\r\n"));
}

QString TurnosDoJogador(const QString &log)
{
    static const QString abre = QStringLiteral("<MST>"), fecha = QStringLiteral("</MST>");
    QString r;
    r.reserve(log.size());
    qsizetype de = 0;
    for (;;) {
        const qsizetype i = log.indexOf(abre, de);
        if (i < 0) {
            r += QStringView(log).mid(de);
            return r;
        }
        r += QStringView(log).mid(de, i - de);
        // "a<MST>b</MST>c" gives "ac".
        const qsizetype f = log.indexOf(fecha, i + abre.size());
        if (f < 0)
            return r;
        de = f + fecha.size();
    }
}

}
