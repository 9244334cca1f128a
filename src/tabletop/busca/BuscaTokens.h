#pragma once
// The online picture library's rules without a window: the folder lists, the default folder
// of a creature type, the listing condition by picker mode, the store addresses of a row,
// the gallery page and where a choice goes. The picker form (TFrmTokens) draws them.
//
//   const QString cond = BuscaTokens::Condicao(QStringLiteral("Token"), QStringLiteral("Humanoides"), QStringLiteral("Elfos"), {});
//   const auto linhas = BuscaTokens::Linhas(Uteis::SelectRows("comum", "buckets", "TIPO,URL", cond, ""));
//   const BuscaTokens::TPagina p = BuscaTokens::Pagina(loja, linhas);   // p.html, p.miniaturas

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVector>

namespace BuscaTokens {

// The picker's modes, as openers set them.
inline const QString kToken = QStringLiteral("Token");
inline const QString kGrupo = QStringLiteral("GToken");
inline const QString kNovo = QStringLiteral("NewToken");
inline const QString kAssets = QStringLiteral("Assets");

// The creature type folders, the subtype folders of a type (empty for a type listed at
// once) and the object kind folders.
const QStringList &Tipos();
const QStringList &Subtipos(const QString &tipo);
const QStringList &TiposAssets();

// The folder of a rules-database creature type ("Humanóide" -> "Humanoides"); a name
// outside the table comes back unchanged.
QString PastaPadrao(const QString &tipoCriatura);

// The type name that picks the default folder: the group picker always "Humanóide"; the
// board's one-token picker the creature's own type; any other opener's type as given.
QString TipoInicial(const QString &modo, const QString &tipoCriatura);

// The WHERE text that lists a folder (its pattern one literal, "%" and "_" of the folder
// names taken as themselves) ordered by URL; "" when the folder is not chosen yet.
QString Condicao(const QString &modo, const QString &tipo, const QString &subtipo, const QString &objeto);

struct TLinha {
    QString tipo, url;
    bool operator==(const TLinha &o) const { return tipo == o.tipo && url == o.url; }
};
// The rows of a TIPO,URL record text, in its order.
QVector<TLinha> Linhas(const QString &registros);

// A row's URL is a plain path under the store: it starts with "/", holds no scheme, no
// ".." segment, no quote, angle bracket, backslash, blank or control character.
bool UrlAceita(const QString &url);

// The store's base address: the configured one, else the application server's "/arquivos"
// folder; no trailing "/".
QString Loja(const QString &configurada, const QString &servidor);
// Thumbnail: "/TTumbs" for TIPO "Token", "/ATumbs" otherwise. Full picture: "/Tokens" when
// the mode holds "Token", "/Assets" otherwise.
QString Miniatura(const QString &loja, const QString &tipo, const QString &url);
QString Completa(const QString &loja, const QString &modo, const QString &url);

struct TPagina {
    QString html;
    QList<QUrl> miniaturas;    // the web pictures the page may show
    int puladas = 0;           // rows whose URL is not a path under the store
};
// The gallery: one "lnk:" link per accepted row around its thumbnail, every address
// escaped for HTML.
TPagina Pagina(const QString &loja, const QVector<TLinha> &linhas);

// Where "Escolher" sends the address, by the opener's name list and the mode.
enum class TDestino { Nenhum, Persona, Monstros, Token, Grupo, NovoToken, ImagemCena };
TDestino Destino(const QString &chamadores, const QString &modo, bool quadroAberto);

}
