#pragma once
// A reading page's text without its markup: one line per paragraph, heading, block or row,
// blank lines dropped (what the golden files of the stat blocks hold).
#include <QRegularExpression>
#include <QString>
#include <QStringList>

inline QString TextoDaPagina(const QString &html)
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
