#include "Traducao.h"

#include <QUrlQuery>

namespace Descricoes {

QUrl EnderecoTraducao(const QString &base, const QString &texto)
{
    QUrl url(base.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.scheme().toLower() != QLatin1String("https") || url.host().isEmpty()
        || !url.userInfo().isEmpty())
        return QUrl();
    QString corte = texto.left(kMaxTraducao);
    // Never leave half of a character that takes two code units.
    if (corte.size() == kMaxTraducao && corte.back().isHighSurrogate())
        corte.chop(1);
    // Every byte but the unreserved ones is encoded, so "&", "#", "+" and "=" stay text.
    QString consulta = url.query(QUrl::FullyEncoded);
    if (!consulta.isEmpty())
        consulta += QLatin1Char('&');
    consulta += QStringLiteral("sl=pt&tl=en&op=translate&text=")
                + QString::fromLatin1(QUrl::toPercentEncoding(corte));
    url.setQuery(consulta, QUrl::StrictMode);
    url.setFragment(QString());
    return url;
}

}
