// The picture library's rules: default folders, the listing condition by mode, the store
// addresses, the gallery page (escaping and refused rows) and where a choice goes.
#include "BuscaTokens.h"

#include <gtest/gtest.h>

namespace {

using namespace BuscaTokens;

// The folder names are compared letter by letter, so "Elemantais" has to be spelled alike in the
// mapping and in Tipos(). Changing a folder's spelling means changing both, and this table with
// them.
TEST(BuscaTokensTest, EveryRulesTypeMapsToAFolderOfTheListAndOtherNamesStayAsTheyAre)
{
    // The humanoid types come with and without the accent, and both spellings lead to the same
    // folder.
    const std::pair<const char *, const char *> casos[] = {
        {"Aberração", "aberracao"},       {"Animal", "animal"},          {"Besta Mágica", "bestamagica"},
        {"Constructo", "Constructos"},    {"Dragão", "Dragoes"},         {"Elemental", "Elemantais"},
        {"Extra-Planar", "Extra-Planar"}, {"Fada", "Fadas"},             {"Gigante", "Gigantes"},
        {"Humanóide", "Humanoides"},      {"Humanóide Monstruoso", "HumanoideMonstruoso"},
        {"Humanoide", "Humanoides"},      {"Humanoide Monstruoso", "HumanoideMonstruoso"},
        {"Inseto", "Insetos"},            {"Limo", "Limos"},             {"Morto-Vivo", "Mortos-Vivos"},
        {"Planta", "Plantas"}};
    for (const auto &[tipo, pasta] : casos) {
        // The table's texts are UTF-8, so a Latin-1 conversion would break "Aberração" before the
        // lookup.
        const QString p = PastaPadrao(QString::fromUtf8(tipo));
        EXPECT_EQ(p, QString::fromUtf8(pasta)) << tipo;
        EXPECT_TRUE(Tipos().contains(p)) << tipo;
    }
    // Outside the table: unchanged, and then no item of the list is selected.
    EXPECT_EQ(PastaPadrao(QStringLiteral("Gosma")), QStringLiteral("Gosma"));
    EXPECT_FALSE(Tipos().contains(PastaPadrao(QStringLiteral("Gosma"))));
    // QString's == takes a null and an empty string as equal, so this holds whichever of the two
    // comes back.
    EXPECT_EQ(PastaPadrao(QString()), QString());
}

TEST(BuscaTokensTest, OnlyHumanoidsAndUndeadWaitForASubtype)
{
    // The sizes pin the fixed lists: a folder added to or taken from one of them has to change its
    // number here.
    EXPECT_EQ(Tipos().size(), 19);
    EXPECT_EQ(Subtipos(QStringLiteral("Humanoides")).size(), 33);
    EXPECT_TRUE(Subtipos(QStringLiteral("Humanoides")).contains(QStringLiteral("Elfos")));
    EXPECT_EQ(Subtipos(QStringLiteral("Mortos-Vivos")).size(), 7);
    // Subtypes go by the whole folder name: this one begins like "Humanoides" and still has none,
    // so its listing doesn't wait for a second choice.
    EXPECT_TRUE(Subtipos(QStringLiteral("HumanoideMonstruoso")).isEmpty());
    EXPECT_EQ(TiposAssets().size(), 10);
    // The group and new-token pickers open on humanoids whatever the tokens are.
    EXPECT_EQ(TipoInicial(kGrupo, QStringLiteral("Dragão")), QStringLiteral("Humanóide"));
    EXPECT_EQ(TipoInicial(kNovo, QString()), QStringLiteral("Humanóide"));
    // For a single token the type comes back as the rules name it, accent included. It isn't a
    // folder name yet; PastaPadrao turns "Dragão" into "Dragoes".
    EXPECT_EQ(TipoInicial(kToken, QStringLiteral("Dragão")), QStringLiteral("Dragão"));
}

TEST(BuscaTokensTest, TheConditionFollowsTheModeAndTakesFolderNamesLiterally)
{
    // The fields stand in the order of Condicao's parameters. An empty esperado means that no
    // query is to be made.
    struct Caso {
        QString modo, tipo, sub, objeto, esperado;
    };
    // The folder sits between slashes in the pattern, so "Limos" can't match a longer name that
    // contains it. The assets rows also pass "Dragoes" as type, to show that this mode goes by
    // objeto alone: with objeto empty there is no listing, even though a type is set. In the
    // escaping row, a%b_c\d'e becomes a\%b\_c\\d''e: a backslash before each LIKE sign and before
    // the backslash itself, and the quote doubled for the SQL literal.
    const Caso casos[] = {
        {kToken, QStringLiteral("Dragoes"), {}, {},
         QStringLiteral("TIPO = 'Token' and URL like ('%/Dragoes/%') ESCAPE '\\' Order By URL")},
        {kToken, QStringLiteral("Humanoides"), QStringLiteral("Elfos"), {},
         QStringLiteral("TIPO = 'Token' and URL like ('%/Humanoides/Elfos/%') ESCAPE '\\' Order By URL")},
        // The group and new-token pickers list token rows only.
        {kGrupo, QStringLiteral("Limos"), {}, {},
         QStringLiteral("TIPO = 'Token' and URL like ('%/Limos/%') ESCAPE '\\' Order By URL")},
        {kNovo, QStringLiteral("Limos"), {}, {},
         QStringLiteral("TIPO = 'Token' and URL like ('%/Limos/%') ESCAPE '\\' Order By URL")},
        {kAssets, QStringLiteral("Dragoes"), {}, QStringLiteral("Moveis"),
         QStringLiteral("TIPO = 'Assets' and URL like ('%/Moveis/%') ESCAPE '\\' Order By URL")},
        // "%", "_", "\" and a quote of a folder name are letters, inside one literal.
        {kToken, QStringLiteral("a%b_c\\d'e"), {}, {},
         QStringLiteral("TIPO = 'Token' and URL like ('%/a\\%b\\_c\\\\d''e/%') ESCAPE '\\' Order By URL")},
        // Nothing chosen yet: no listing.
        {kToken, {}, QStringLiteral("Elfos"), {}, {}},
        {kAssets, QStringLiteral("Dragoes"), {}, {}, {}},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(Condicao(c.modo, c.tipo, c.sub, c.objeto), c.esperado) << c.modo.toStdString() << c.tipo.toStdString();
}

TEST(BuscaTokensTest, AddressesOfBothKindsAndTheStoreBase)
{
    // With no store configured, the base is the server's address plus "/arquivos". A configured
    // one wins over the server ("x" leaves no trace) and loses its outer blanks and its last
    // slash.
    const QString loja = Loja(QString(), QStringLiteral("http://127.0.0.1:6600"));
    EXPECT_EQ(loja, QStringLiteral("http://127.0.0.1:6600/arquivos"));
    EXPECT_EQ(Loja(QStringLiteral(" https://loja.exemplo/b/ "), QStringLiteral("x")), QStringLiteral("https://loja.exemplo/b"));
    // A stored address starts with a slash, so the parts join without a separator; this is why the
    // base must not end in one.
    const QString url = QStringLiteral("/Humanoides/Elfos/e1.png");
    // The mode picks the folder: thumbnails lie in TTumbs or ATumbs, full pictures in Tokens or
    // Assets, and the group and new-token modes share Tokens with the single token.
    EXPECT_EQ(Miniatura(loja, kToken, url), loja + QStringLiteral("/TTumbs") + url);
    EXPECT_EQ(Miniatura(loja, kAssets, url), loja + QStringLiteral("/ATumbs") + url);
    EXPECT_EQ(Completa(loja, kToken, url), loja + QStringLiteral("/Tokens") + url);
    EXPECT_EQ(Completa(loja, kGrupo, url), loja + QStringLiteral("/Tokens") + url);
    EXPECT_EQ(Completa(loja, kNovo, url), loja + QStringLiteral("/Tokens") + url);
    EXPECT_EQ(Completa(loja, kAssets, url), loja + QStringLiteral("/Assets") + url);
}

TEST(BuscaTokensTest, TheGalleryEscapesEveryAddressAndSkipsRowsOutsideTheStore)
{
    const QString loja = QStringLiteral("http://h/arquivos");
    // Of these eight rows only the first and the last pass. The others fall for a quote and angle
    // brackets, a full address, a ".." step, a leading "//" that would name another host, a
    // missing first slash and an apostrophe. An ampersand is no reason to refuse a row, it only
    // needs escaping.
    const QVector<TLinha> linhas = {
        {kToken, QStringLiteral("/Dragoes/a&b.png")},
        {kToken, QStringLiteral("/Dragoes/\"><b>x</b>.png")},
        {kToken, QStringLiteral("https://outro.exemplo/x.png")},
        {kToken, QStringLiteral("/Dragoes/../../segredo.png")},
        {kToken, QStringLiteral("//outro.exemplo/x.png")},
        {kToken, QStringLiteral("Dragoes/sem-barra.png")},
        {kToken, QStringLiteral("/Dragoes/a'b.png")},
        {kAssets, QStringLiteral("/Moveis/mesa.png")},
    };
    const TPagina p = Pagina(loja, linhas);
    EXPECT_EQ(p.puladas, 6);
    // An ASSERT, because at() below must not run past the end of a shorter list.
    ASSERT_EQ(p.miniaturas.size(), 2);
    // The thumbnail list holds plain addresses, to be fetched as they are; only the page has "&"
    // as "&amp;". Each row's own mode picks its folder, so one page can mix TTumbs and ATumbs.
    EXPECT_EQ(p.miniaturas.at(0), QUrl(QStringLiteral("http://h/arquivos/TTumbs/Dragoes/a&b.png")));
    EXPECT_EQ(p.miniaturas.at(1), QUrl(QStringLiteral("http://h/arquivos/ATumbs/Moveis/mesa.png")));
    // The link carries the stored path behind "lnk:", not the thumbnail's address, so a click
    // tells which picture was meant.
    EXPECT_TRUE(p.html.contains(QStringLiteral(
        "<a href=\"lnk:/Dragoes/a&amp;b.png\"><img src=\"http://h/arquivos/TTumbs/Dragoes/a&amp;b.png\" width=\"80\" height=\"80\"></a>")));
    // A refused row leaves nothing in the page, not even as escaped text.
    EXPECT_FALSE(p.html.contains(QStringLiteral("<b>")));
    EXPECT_FALSE(p.html.contains(QStringLiteral("outro.exemplo")));
    EXPECT_FALSE(p.html.contains(QStringLiteral("segredo")));
    EXPECT_TRUE(p.html.startsWith(QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n  <meta charset=\"UTF-8\">")));
    EXPECT_TRUE(p.html.endsWith(QStringLiteral("  </div>\n</body>\n</html>")));
    // No rows: the page still builds, empty.
    EXPECT_TRUE(Pagina(loja, {}).miniaturas.isEmpty());
}

TEST(BuscaTokensTest, RowsAreReadInTheRecordTextsOrder)
{
    // The addresses run against the alphabet, /b/2.png before /a/1.png, so a reader that sorted
    // the rows would fail here.
    const QString r = QStringLiteral("<Reg_0001><TIPO>Token</TIPO><URL>/b/2.png</URL></Reg_0001>\r\n"
                                     "<Reg_0002><TIPO>Assets</TIPO><URL>/a/1.png</URL></Reg_0002>\r\n");
    const QVector<TLinha> l = Linhas(r);
    ASSERT_EQ(l.size(), 2);
    // The parentheses keep the macro from splitting the braces at their comma into two arguments.
    EXPECT_EQ(l.at(0), (TLinha{kToken, QStringLiteral("/b/2.png")}));
    EXPECT_EQ(l.at(1), (TLinha{kAssets, QStringLiteral("/a/1.png")}));
    EXPECT_TRUE(Linhas(QString()).isEmpty());
}

TEST(BuscaTokensTest, TheChoiceGoesToTheOpenerByNameAndMode)
{
    // chamadores is a comma-separated list of form names, and quadro tells whether the board is
    // open.
    struct Caso {
        const char *chamadores;
        QString modo;
        bool quadro;
        TDestino esperado;
    };
    // The sheet gets its picture with the board closed, while "FrmVTT" then gives Nenhum.
    // "FrmINI,FrmVTT" shows that the board is found behind another name in the list, and for the
    // board alone the mode decides between token, group, new token and scene image.
    const Caso casos[] = {
        {"FrmPersona", kToken, false, TDestino::Persona},
        {"FrmMonstros", kToken, true, TDestino::Monstros},
        {"FrmINI,FrmVTT", kToken, true, TDestino::Token},
        {"FrmVTT", kGrupo, true, TDestino::Grupo},
        {"FrmVTT", kNovo, true, TDestino::NovoToken},
        {"FrmVTT", kAssets, true, TDestino::ImagemCena},
        // The board closed meanwhile, or a name that only contains "FrmVTT".
        {"FrmVTT", kToken, false, TDestino::Nenhum},
        {"FrmVTTx", kToken, true, TDestino::Nenhum},
        {"", kToken, true, TDestino::Nenhum},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(Destino(QString::fromLatin1(c.chamadores), c.modo, c.quadro), c.esperado) << c.chamadores;
}

}
