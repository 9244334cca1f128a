#pragma once
// A creature page as its reader sees it: tags out, one non-empty trimmed line per paragraph.

#include <QRegularExpression>
#include <QString>
#include <QStringList>

inline QString TextoPaginaCriatura(const QString &html)
{
    QString t = html;
    t.remove(QRegularExpression(QStringLiteral("<(style|script)[^>]*>.*</\\1>"),
                                QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption));
    t.replace(QRegularExpression(QStringLiteral("<br\\s*/?>|</p>|</h\\d>|</div>|</tr>"), QRegularExpression::CaseInsensitiveOption),
              QStringLiteral("\n"));
    t.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    t.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    QStringList linhas;
    for (const QString &l : t.split(QLatin1Char('\n')))
        if (!l.trimmed().isEmpty())
            linhas << l.trimmed();
    return linhas.join(QLatin1Char('\n'));
}
