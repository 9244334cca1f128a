/*
 * Turns a choice of folders into a listing condition and the resulting rows into an HTML gallery.
 * A creature type passes through TipoInicial and PastaPadrao to become a folder name, and Condicao
 * builds the condition from the chosen folders. Linhas reads the rows that come back, and Pagina
 * drops those UrlAceita refuses and links the rest around their thumbnails. Completa and Destino
 * serve the step after a choice: the full picture's address and the form that receives it. The
 * functions share no changing state; the lists and the table are constants built on first use.
 */
#include "BuscaTokens.h"

#include "Listas.h"
#include "Tags.h"
#include "Texto.h"

#include <QHash>

namespace BuscaTokens {

// The names go into Condicao's pattern exactly as written here, so a change of spelling or accents
// changes which rows are found. PastaPadrao's results have to match these entries too.
const QStringList &Tipos()
{
    static const QStringList l = {
        QStringLiteral("aberracao"),    QStringLiteral("animal"),      QStringLiteral("aquaticos"),
        QStringLiteral("bestamagica"),  QStringLiteral("Constructos"), QStringLiteral("Dragoes"),
        QStringLiteral("Elemantais"),   QStringLiteral("Enxames"),     QStringLiteral("Extra-Planar"),
        QStringLiteral("Fadas"),        QStringLiteral("Gigantes"),    QStringLiteral("Gremlin"),
        QStringLiteral("HumanoideMonstruoso"), QStringLiteral("Humanoides"), QStringLiteral("Insetos"),
        QStringLiteral("Limos"),        QStringLiteral("Modelos"),     QStringLiteral("Mortos-Vivos"),
        QStringLiteral("Plantas")};
    return l;
}

// The comparison is exact, so tipo must be a folder name from Tipos and not a creature type:
// "Humanoides" has subtypes, "Humanóide" gets the empty list. "Cavaleiros", "Conjuradores" and
// "Outros" occur under both types, so a subtype identifies a folder only together with its type.
const QStringList &Subtipos(const QString &tipo)
{
    static const QStringList humanoides = {
        QStringLiteral("Aarakocra"), QStringLiteral("Anoes"),      QStringLiteral("Assassinos"),  QStringLiteral("Barbaros"),
        QStringLiteral("Cavaleiros"), QStringLiteral("Conjuradores"), QStringLiteral("Djinns"),  QStringLiteral("Drows"),
        QStringLiteral("Druidas"),   QStringLiteral("Duergars"),   QStringLiteral("Elfos"),       QStringLiteral("Gnolls"),
        QStringLiteral("Gnomos"),    QStringLiteral("Goblins"),    QStringLiteral("Goliath"),     QStringLiteral("Grung"),
        QStringLiteral("Guerreiros"), QStringLiteral("Halfling"),  QStringLiteral("Kenku"),       QStringLiteral("Kobold"),
        QStringLiteral("Ladinos"),   QStringLiteral("Loxodon"),    QStringLiteral("Meio-Dragao"), QStringLiteral("Monges"),
        QStringLiteral("Necromantes"), QStringLiteral("Orcs"),     QStringLiteral("Outros"),      QStringLiteral("Piratas"),
        QStringLiteral("Ranger"),    QStringLiteral("Tabaxi"),     QStringLiteral("Tartaruga"),   QStringLiteral("Tiefling"),
        QStringLiteral("Tribal")};
    static const QStringList mortos = {QStringLiteral("Carnical"),     QStringLiteral("Cavaleiros"),
                                       QStringLiteral("Conjuradores"), QStringLiteral("Esqueletos"),
                                       QStringLiteral("Outros"),       QStringLiteral("Vampiros"),
                                       QStringLiteral("Zumbis")};
    // Static because the function returns a reference, which must stay valid after the call.
    static const QStringList nenhum;
    if (tipo == QLatin1String("Humanoides"))
        return humanoides;
    if (tipo == QLatin1String("Mortos-Vivos"))
        return mortos;
    return nenhum;
}

const QStringList &TiposAssets()
{
    static const QStringList l = {QStringLiteral("Aldeoes"), QStringLiteral("Animais"),    QStringLiteral("Armadilhas"),
                                  QStringLiteral("Construcoes"), QStringLiteral("Moveis"), QStringLiteral("Objetos"),
                                  QStringLiteral("Outros"),  QStringLiteral("Tesouros"),   QStringLiteral("Vegetacao"),
                                  QStringLiteral("Veiculos")};
    return l;
}

// Maps the singular, accented type names to entries of Tipos. The folders aquaticos, Enxames,
// Gremlin and Modelos have no type leading to them and are reached by choosing them directly.
QString PastaPadrao(const QString &tipoCriatura)
{
    static const QHash<QString, QString> t = {
        {QStringLiteral("Aberração"), QStringLiteral("aberracao")},
        {QStringLiteral("Animal"), QStringLiteral("animal")},
        {QStringLiteral("Besta Mágica"), QStringLiteral("bestamagica")},
        {QStringLiteral("Constructo"), QStringLiteral("Constructos")},
        {QStringLiteral("Dragão"), QStringLiteral("Dragoes")},
        {QStringLiteral("Elemental"), QStringLiteral("Elemantais")},
        {QStringLiteral("Extra-Planar"), QStringLiteral("Extra-Planar")},
        {QStringLiteral("Fada"), QStringLiteral("Fadas")},
        {QStringLiteral("Gigante"), QStringLiteral("Gigantes")},
        {QStringLiteral("Humanóide"), QStringLiteral("Humanoides")},
        {QStringLiteral("Humanóide Monstruoso"), QStringLiteral("HumanoideMonstruoso")},
        // The rules database writes these two without the accent.
        {QStringLiteral("Humanoide"), QStringLiteral("Humanoides")},
        {QStringLiteral("Humanoide Monstruoso"), QStringLiteral("HumanoideMonstruoso")},
        {QStringLiteral("Inseto"), QStringLiteral("Insetos")},
        {QStringLiteral("Limo"), QStringLiteral("Limos")},
        {QStringLiteral("Morto-Vivo"), QStringLiteral("Mortos-Vivos")},
        {QStringLiteral("Planta"), QStringLiteral("Plantas")},
    };
    return t.value(tipoCriatura, tipoCriatura);
}

// The result is a type name and still has to go through PastaPadrao: kGrupo and kNovo both give
// "Humanóide", which becomes the folder "Humanoides".
QString TipoInicial(const QString &modo, const QString &tipoCriatura)
{
    if (modo == kGrupo || modo == kNovo)
        return QStringLiteral("Humanóide");
    return tipoCriatura;
}

namespace {

// A folder name inside a LIKE pattern escaped with "\": its "%" and "_" are letters.
QString LiteralBusca(const QString &pasta)
{
    // The backslash is escaped as well, since it is the escape character itself: A_B becomes A\_B,
    // and A\B becomes A\\B.
    QString s;
    s.reserve(pasta.size());
    for (const QChar c : pasta) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            s += QLatin1Char('\\');
        s += c;
    }
    return s;
}

}

// In kAssets mode objeto alone counts; in the other modes tipo and the optional subtipo do. Type
// "Humanoides" with subtype "Elfos" gives the pattern %/Humanoides/Elfos/%, and without a subtype
// %/Humanoides/%, which takes in the subfolders as well. The slashes on both sides make a name
// match a whole folder, so "Humanoides" does not find a folder whose name merely begins that way.
QString Condicao(const QString &modo, const QString &tipo, const QString &subtipo, const QString &objeto)
{
    QString padrao;
    if (modo == kAssets) {
        if (objeto.isEmpty())
            return {};
        // Only the folder name is escaped; the outer percent signs must remain wildcards.
        padrao = QStringLiteral("%/") + LiteralBusca(objeto) + QStringLiteral("/%");
    } else {
        if (tipo.isEmpty())
            return {};
        padrao = QStringLiteral("%/") + LiteralBusca(tipo) + QLatin1Char('/');
        if (!subtipo.isEmpty())
            padrao += LiteralBusca(subtipo) + QLatin1Char('/');
        padrao += QLatin1Char('%');
    }
    // The board's group and new-token pickers always want token pictures.
    const QString tipoLinha = (modo == kToken || modo == kAssets) ? modo : kToken;
    // The C++ literal '\\' puts a single backslash into the SQL, the same character LiteralBusca
    // writes. The two have to change together.
    return QStringLiteral("TIPO = ") + Uteis::QuotedStr(tipoLinha) + QStringLiteral(" and URL like (")
           + Uteis::QuotedStr(padrao) + QStringLiteral(") ESCAPE '\\' Order By URL");
}

QVector<TLinha> Linhas(const QString &registros)
{
    QVector<TLinha> l;
    Uteis::RecordReader r(registros);
    while (r.next())
        l.append({r.value(u"TIPO"), r.value(u"URL")});
    return l;
}

// Checks the text before it is appended to the store's address and written into the page. Beyond
// the characters the header lists, it refuses "%", "?" and "#".
bool UrlAceita(const QString &url)
{
    // A leading "//" can be read as the start of a host name, and a colon could introduce a
    // scheme, so both are refused.
    if (!url.startsWith(QLatin1Char('/')) || url.startsWith(QLatin1String("//")) || url.contains(QLatin1Char(':')))
        return false;
    // A percent sign could encode a character refused here, as %2e does for a dot, while "?" and
    // "#" would end the path early and cut off the file name.
    for (const QChar c : url)
        if (c.unicode() < 0x20 || c == QChar(0x7f) || c.isSpace() || c == QLatin1Char('"') || c == QLatin1Char('\'')
            || c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('\\') || c == QLatin1Char('`')
            || c == QLatin1Char('%') || c == QLatin1Char('?') || c == QLatin1Char('#'))
            return false;
    // Whole segments are compared, so /a/../b.png is refused while /a..b/c.png passes.
    for (const QString &parte : url.split(QLatin1Char('/')))
        if (parte == QLatin1String("..") || parte == QLatin1String("."))
            return false;
    return true;
}

// Trailing slashes are removed in a loop because accepted row URLs begin with one and are appended
// directly. A configured value made of blanks counts as empty and falls back to the server.
QString Loja(const QString &configurada, const QString &servidor)
{
    QString s = configurada.trimmed();
    if (s.isEmpty())
        s = servidor.trimmed() + QStringLiteral("/arquivos");
    while (s.endsWith(QLatin1Char('/')))
        s.chop(1);
    return s;
}

// Goes by the row's own TIPO and compares exactly, whereas Completa goes by the picker's mode.
QString Miniatura(const QString &loja, const QString &tipo, const QString &url)
{
    return loja + (tipo == kToken ? QStringLiteral("/TTumbs") : QStringLiteral("/ATumbs")) + url;
}

// A containment test, because "Token", "GToken" and "NewToken" all pick token pictures; "Assets"
// does not hold the word. It is case-sensitive.
QString Completa(const QString &loja, const QString &modo, const QString &url)
{
    return loja + (modo.contains(kToken) ? QStringLiteral("/Tokens") : QStringLiteral("/Assets")) + url;
}

// Builds the page as a list of lines joined at the end. The links carry the row's bare URL after
// "lnk:", without store or folder, so whoever handles a click has to add them, which Completa
// does.
TPagina Pagina(const QString &loja, const QVector<TLinha> &linhas)
{
    TPagina p;
    QStringList h = {
        QStringLiteral("<!DOCTYPE html>"),
        QStringLiteral("<html>"),
        QStringLiteral("<head>"),
        QStringLiteral("  <meta charset=\"UTF-8\">"),
        QStringLiteral("  <style>"),
        QStringLiteral("    body {"),
        QStringLiteral("      background-color: white;"),
        QStringLiteral("      color: black;"),
        QStringLiteral("      font-family: sans-serif;"),
        QStringLiteral("      padding: 10px;}"),
        QStringLiteral("    .galeria {"),
        QStringLiteral("      display: flex;"),
        QStringLiteral("      flex-wrap: wrap;"),
        QStringLiteral("      justify-content: flex-start;}"),
        QStringLiteral("    .galeria img {"),
        QStringLiteral("      width: 80px;"),
        QStringLiteral("      height: 80px;"),
        QStringLiteral("      object-fit: contain;"),
        QStringLiteral("      margin: 5px;"),
        QStringLiteral("      border: 2px solid #444;"),
        QStringLiteral("      cursor: pointer;"),
        QStringLiteral("      transition: transform 0.2s;}"),
        QStringLiteral("    .galeria img:hover {"),
        QStringLiteral("      transform: scale(1.2);"),
        QStringLiteral("      border-color: #fff;}"),
        QStringLiteral("  </style>"),
        QStringLiteral("</head>"),
        QStringLiteral("<body>"),
        QStringLiteral("  <div class=\"galeria\">"),
    };
    for (const TLinha &l : linhas) {
        // Skipped rows are counted rather than reported one by one, so accepted links plus puladas
        // equal the number of rows.
        if (!UrlAceita(l.url)) {
            ++p.puladas;
            continue;
        }
        const QString mini = Miniatura(loja, l.tipo, l.url);
        // Holds the unescaped address, while the HTML below gets the escaped one; a comparison
        // with requested pictures needs the plain form.
        p.miniaturas << QUrl(mini);
        // The size in attributes keeps the grid while the thumbnails are on their way.
        h << QStringLiteral("<a href=\"lnk:") + l.url.toHtmlEscaped() + QStringLiteral("\"><img src=\"")
                 + mini.toHtmlEscaped() + QStringLiteral("\" width=\"80\" height=\"80\"></a>");
    }
    h << QStringLiteral("  </div>") << QStringLiteral("</body>") << QStringLiteral("</html>");
    p.html = h.join(QLatin1Char('\n'));
    return p;
}

// The tests run in order of precedence: with both FrmPersona and FrmVTT in the list, the answer is
// Persona whatever the mode. The mode matters just for the board.
TDestino Destino(const QString &chamadores, const QString &modo, bool quadroAberto)
{
    const auto tem = [&](const char *nome) {
        return Uteis::ListContains(QString::fromLatin1(nome), chamadores, true, true, true);
    };
    if (tem("FrmPersona"))
        return TDestino::Persona;
    if (tem("FrmMonstros"))
        return TDestino::Monstros;
    // A listed FrmVTT without an open board falls through to Nenhum, as does a mode outside the
    // four known ones.
    if (tem("FrmVTT") && quadroAberto) {
        if (modo == kToken)
            return TDestino::Token;
        if (modo == kGrupo)
            return TDestino::Grupo;
        if (modo == kNovo)
            return TDestino::NovoToken;
        if (modo == kAssets)
            return TDestino::ImagemCena;
    }
    return TDestino::Nenhum;
}

}
