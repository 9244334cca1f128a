/*
 * Stores a campaign's named links as numbered text records and builds the commands that send one.
 * Registro and LerRegistro are a pair that Grava, Remove and Ler share, with QTQ telling how many
 * records count. Both command functions go through MontaLink and only return text. None of these
 * functions calls RecusaEndereco, so the caller has to ask it before saving, opening or sending an
 * address.
 */
#include "LinksCampanha.h"

#include "Comando.h"
#include "ConfigCampanha.h"
#include "IniStore.h"
#include "Stores.h"

#include <QUrl>

namespace LinksCampanha {

namespace {

const QString kSecaoLinks = QStringLiteral("Links");

// "&" must be replaced first, or the "&" of a fresh "&lt;" would be escaped again. "a<b&c" becomes
// "a&lt;b&amp;c".
QString EscapaLink(const QString &t)
{
    return QString(t)
        .replace(QLatin1Char('&'), QStringLiteral("&amp;"))
        .replace(QLatin1Char('<'), QStringLiteral("&lt;"))
        .replace(QLatin1Char('>'), QStringLiteral("&gt;"));
}

// The reverse order, with "&amp;" last: a typed "&lt;" is stored as "&amp;lt;" and must come back
// as "&lt;", not as "<".
QString RestauraLink(const QString &t)
{
    return QString(t)
        .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

// The search can stop at the first closing tag because escaped values hold no "<". Without an
// opening tag the result is empty; without a closing one it is the rest of the record.
QString TagLink(const QString &registro, const QString &tag)
{
    const QString abre = u'<' + tag + u'>';
    const QString fecha = QStringLiteral("</") + tag + u'>';
    const qsizetype i = registro.indexOf(abre);
    if (i < 0)
        return {};
    const qsizetype j = registro.indexOf(fecha, i + abre.size());
    return RestauraLink(registro.mid(i + abre.size(), j < 0 ? -1 : j - i - abre.size()));
}

Canal::TComando MontaLink(Canal::TComando c, const TLink &l, bool noApp)
{
    c.AddCampo(l.endereco.trimmed().left(kMaxEnviado));
    if (noApp)
        c.AddCampo(QStringLiteral("APP")).AddCampo(QStringLiteral("TIT")).AddCampo(l.nome);
    return c;
}

}

QString Registro(const TLink &l)
{
    return QStringLiteral("<NM>") + EscapaLink(l.endereco) + QStringLiteral("</NM><LK>") + EscapaLink(l.nome) +
           QStringLiteral("</LK>");
}

TLink LerRegistro(const QString &registro)
{
    // TLink takes the name first, and the name is stored under LK, the address under NM; swapping
    // either here or in Registro alone would exchange the two.
    return {TagLink(registro, QStringLiteral("LK")), TagLink(registro, QStringLiteral("NM"))};
}

QString RecusaEndereco(const QString &endereco)
{
    const QString a = endereco.trimmed();
    if (a.isEmpty())
        return QStringLiteral("Digite um Link");
    if (a.contains(u'\n') || a.contains(u'\r'))
        return QStringLiteral("O Link deve ter uma linha só.");
    const QUrl u(a, QUrl::StrictMode);
    const QString esquema = u.scheme().toLower();
    if (!u.isValid() || (esquema != QLatin1String("http") && esquema != QLatin1String("https")) || u.host().isEmpty())
        return QStringLiteral("Só endereços http ou https podem ser usados como Link.");
    return {};
}

bool AbreNoApp(const QString &endereco)
{
    // Each piece may stand anywhere in the address, so ".pdf?x=1" matches, while ".PDF" does not.
    for (const char *s : {".jpg", ".jpeg", ".gif", "/images", ".png", "webp", ".bmp", ".tif", ".pdf"})
        if (endereco.contains(QLatin1String(s), Qt::CaseSensitive))
            return true;
    return false;
}

QList<TLink> Ler(IniStore &mst)
{
    bool ok = false;
    const int n = Uteis::MemIniOp(mst, QStringLiteral("L"), kSecaoLinks, QStringLiteral("QTQ")).trimmed().toInt(&ok);
    QList<TLink> links;
    // A count that is missing, negative or not a number gives an empty list.
    for (int r = 0; ok && r < n; ++r)
        links << LerRegistro(Uteis::MemIniOp(mst, QStringLiteral("L"), kSecaoLinks, QString::number(r)));
    return links;
}

void Grava(IniStore &mst, const QList<TLink> &links)
{
    const QString missoes = QStringLiteral("Missoes");
    Uteis::MemIniOp(mst, QStringLiteral("D"), missoes, ConfigCampanha::Separador());
    Uteis::MemIniOp(mst, QStringLiteral("G"), kSecaoLinks, QStringLiteral("QTQ"), QString::number(links.size()));
    // Records numbered beyond a shorter new list are not erased here; Ler stops at QTQ and does
    // not reach them.
    for (int r = 0; r < links.size(); ++r)
        Uteis::MemIniOp(mst, QStringLiteral("G"), kSecaoLinks, QString::number(r), Registro(links.at(r)));
    Uteis::MemIniOp(mst, QStringLiteral("G"), missoes, ConfigCampanha::Separador(), ConfigCampanha::Tracos());
}

void Remove(IniStore &mst, QList<TLink> &links, int indice)
{
    if (indice < 0 || indice >= links.size())
        return;
    links.removeAt(indice);
    // The section is erased because the later records move down: removing record 0 of three leaves
    // 0 and 1, and the old 2 would remain. The caller's list is changed as well.
    Uteis::MemIniOp(mst, QStringLiteral("E"), kSecaoLinks, QString());
    Uteis::MemIniOp(mst, QStringLiteral("G"), kSecaoLinks, QStringLiteral("QTQ"), QString::number(links.size()));
    for (int r = 0; r < links.size(); ++r)
        Uteis::MemIniOp(mst, QStringLiteral("G"), kSecaoLinks, QString::number(r), Registro(links.at(r)));
    Uteis::MemIniOp(mst, QStringLiteral("G"), kSecaoLinks, ConfigCampanha::Separador(), ConfigCampanha::Tracos());
}

QString ComandoGrupo(const TLink &l, bool noApp)
{
    return MontaLink(Canal::TComando{QStringLiteral("ALL"), QStringLiteral("LNK")}, l, noApp).Texto();
}

QString ComandoPersonagem(qint64 idPer, const TLink &l, bool noApp)
{
    return MontaLink(Canal::TComando{QString::number(idPer), QStringLiteral("LNK")}, l, noApp).Texto();
}

}
