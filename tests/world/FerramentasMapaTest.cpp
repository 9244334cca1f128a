// The master's city tools on the map without a window: the rights of adding and editing a
// city step by step, the picked and dropped coordinates, the drag threshold, the city
// card (restricted and full, pictures, people, shops, escaping, a golden page) and the
// current-place record taken from the card.
#include "FerramentasMapa.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace FerramentasMapa;

namespace {

// Tests the map's city tools as plain functions: Recusa answers a set of rights with a refusal
// text or an empty one, Cartao turns a city's document, description and shops into a page, and
// Registro takes the current-place record from the same document. This helper returns rights that
// pass every check, and each case of the rights table spoils a copy of them. The card tests share
// one sample city, so a change to it reaches several tests and the stored page.
TDireitos Mestre()
{
    TDireitos d;
    d.comum = 1;
    d.donoMundo = QStringLiteral("10");
    d.donoCidade = QStringLiteral("10");
    d.idCidade = 5;
    d.usuario = QStringLiteral("10");
    d.acesso = 1;
    d.mestre = true;
    d.chamador = QStringLiteral("FrmCampanha,FrmLocais");
    return d;
}

IniDocument Documento(const QString &texto)
{
    IniDocument d;
    d.setText(texto);
    return d;
}

// The adjacent literals form a single document. It has values on both sides of the point where the
// restricted card stops, and choices whose list positions the record test expects, so an edit here
// also calls for a new golden page.
const char *const kPorto =
    "[Geral]\nNome=Porto Claro\nTipo=Cidade\nImagem=https://imagens.example/porto.png\nLink=https://example.org/porto\n"
    "Titulo=Joia do Sul\nHemisfério=Sul\nZona=Clima Tropical\nContinente=Costa Azul\nAmbiente=Litoral\n"
    "Altitude=12\nVegetação=Urbano\nPopulação=12000\nEconomia=Comércio\nDinheiro=50000 PO\nPoder=Conselho\n"
    "Oculto=Guilda dos Ladrões\nTendência=Neutro\n"
    "[Raças]\nQTDE=2\n0=Humano|80%\n1=Anão|20%\nIdioma=Comum\nPlacas=Anão\n"
    "[Templos]\nQTDE=1\n0=Pelor\n"
    "[Organizações]\nQTDE=1\n0=Guarda da Cidade\n"
    "[PDM]\nQTDE=1\n0=Prefeita|Humano|Lia Mar|F\n";

QString Texto(const QString &html)
{
    // The page's words in order, without markup, for "what comes after what".
    QString t = html;
    // A tag is removed without leaving a blank, so words stay apart only where the page has white
    // space between them. Entities are not decoded and remain as written.
    t.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    return t.simplified();
}

}

TEST(FerramentasMapaTest, TheRightsAreCheckedStepByStepForAddingAndEditing)
{
    // Adding looks at the owner of the world and editing at the owner of the city. For anyone
    // else, sharing 0 and 1 refuse, 2 asks for access 4 with 3 just below it, and 3 admits
    // everyone who passes the other checks. An empty owner never matches, not even an empty user.
    const struct {
        const char *nome;
        TOperacao op;
        // Changes only the fields that the case is about; the rest stays as Mestre() set it, so a
        // refusal can come from nothing else.
        std::function<void(TDireitos &)> muda;
        // An empty text means allowed. The carriage return after the first word is part of the
        // message and is compared too.
        const char *recusa;
    } casos[] = {
        {"the owner adds", TOperacao::Adicionar, [](TDireitos &) {}, ""},
        {"the creator edits", TOperacao::Editar, [](TDireitos &) {}, ""},
        {"edit with no pin", TOperacao::Editar, [](TDireitos &d) { d.idCidade = 0; },
         "Selecione uma cidade para Editar!"},
        {"add, not the owner, COMUM 1", TOperacao::Adicionar, [](TDireitos &d) { d.donoMundo = "11"; },
         "Lamento\rO Mapa Não foi compartilhado por seu criador!"},
        {"add, not the owner, COMUM 0", TOperacao::Adicionar, [](TDireitos &d) { d.donoMundo = "11"; d.comum = 0; },
         "Lamento\rO Mapa Não foi compartilhado por seu criador!"},
        {"edit, another's city, COMUM 1", TOperacao::Editar, [](TDireitos &d) { d.donoCidade = "11"; },
         "Lamento\rA Cidade Não foi compartilhado por seu criador!"},
        {"add, COMUM 2, access 3", TOperacao::Adicionar,
         [](TDireitos &d) { d.donoMundo = "11"; d.comum = 2; d.acesso = 3; },
         "Lamento\rO Mapa foi compartilhado apenas para Administradores!"},
        {"edit, COMUM 2, access 3", TOperacao::Editar,
         [](TDireitos &d) { d.donoCidade = "11"; d.comum = 2; d.acesso = 3; },
         "Lamento\rA Cidade foi compartilhado apenas para Administradores!"},
        {"add, COMUM 2, access 4", TOperacao::Adicionar,
         [](TDireitos &d) { d.donoMundo = "11"; d.comum = 2; d.acesso = 4; }, ""},
        {"add, COMUM 3, anyone", TOperacao::Adicionar, [](TDireitos &d) { d.donoMundo = "11"; d.comum = 3; }, ""},
        {"an empty owner is nobody's", TOperacao::Adicionar,
         [](TDireitos &d) { d.donoMundo = ""; d.usuario = ""; }, "Lamento\rO Mapa Não foi compartilhado por seu criador!"},
        {"a player", TOperacao::Adicionar, [](TDireitos &d) { d.mestre = false; }, "Lamento\rIsto é Reservado ao Mestre!"},
        {"a player edits", TOperacao::Editar, [](TDireitos &d) { d.mestre = false; },
         "Lamento\rIsto é Reservado ao Mestre!"},
        {"from the identity page", TOperacao::Adicionar, [](TDireitos &d) { d.chamador = "FrmPersona"; },
         "Lamento\rPara Adicionar cidades acesse pela guia de Mundos ou cidades!"},
        {"a caller name holding the word", TOperacao::Editar, [](TDireitos &d) { d.chamador = "FrmLocaisX"; },
         "Lamento\rPara Adicionar cidades acesse pela guia de Mundos ou cidades!"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        // A new copy for each row, so one case's change cannot leak into the next.
        TDireitos d = Mestre();
        c.muda(d);
        EXPECT_EQ(Recusa(c.op, d), QString::fromUtf8(c.recusa));
    }
    // The tools need both a master and an opener list naming FrmLocais. The table above shows that
    // this name must match a whole entry: FrmLocaisX is refused.
    EXPECT_TRUE(ComFerramentas(true, QStringLiteral("FrmLocais")));
    EXPECT_FALSE(ComFerramentas(false, QStringLiteral("FrmLocais")));
    EXPECT_FALSE(ComFerramentas(true, QStringLiteral("FrmPersona")));
    EXPECT_EQ(LarguraBarra(false), 34);
    EXPECT_EQ(LarguraBarra(true), 162);
}

TEST(FerramentasMapaTest, PickedCoordinatesHaveAtMostTwoDecimalsAndADropNeedsMoreThanTwoPixels)
{
    // The same number has two forms. The screen uses a comma and drops closing zeros, so 12.3
    // shows as 12,3; the server form uses a point and always has two decimals, giving 12.30. A
    // small negative such as -0.004 rounds to zero and must not keep its minus sign.
    const struct {
        double valor;
        const char *tela, *servidor;
    } casos[] = {
        {12.3456, "12,35", "12.35"}, {12.3, "12,3", "12.30"}, {40.0, "40", "40.00"},
        {0.004, "0", "0.00"},        {-0.004, "0", "0.00"},   {179.999, "180", "180.00"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.valor);
        EXPECT_EQ(Coordenada(c.valor), QString::fromLatin1(c.tela));
        EXPECT_EQ(CoordenadaServidor(c.valor), QString::fromLatin1(c.servidor));
    }
    // The move is measured on each axis by itself: 2 across and 2 up is about 2.8 in a straight
    // line and still no drag. Exactly 2 is not enough, while 2.5 on one axis is.
    EXPECT_FALSE(Arrastado({100, 100}, {102, 98}));
    EXPECT_FALSE(Arrastado({100, 100}, {100, 100}));
    EXPECT_TRUE(Arrastado({100, 100}, {102.5, 100}));
    EXPECT_TRUE(Arrastado({100, 100}, {100, 97}));
}

TEST(FerramentasMapaTest, ARestrictedCardEndsAfterTheVegetationLine)
{
    TCidadeCartao c;
    c.config = Documento(QString::fromUtf8(kPorto));
    // The history is stored before the laws here, the reverse of the order expected on the card.
    c.descricao = QStringLiteral("<HST>Fundada por pescadores</HST><LEG>Sem armas</LEG>");
    c.comercios = {{QStringLiteral("Forja"), QStringLiteral("Armas")}};
    const QString restrito = Texto(Cartao(c, false).html);
    // Checking the end of the text catches anything added after the vegetation, even what the list
    // of forbidden words below does not name.
    EXPECT_TRUE(restrito.endsWith(QStringLiteral("Vegetação Predominante ou no Entorno: Urbano"))) << restrito.toStdString();
    for (const char *fora : {"População", "12000", "Humano", "Comércios", "Forja", "Pelor", "Lia Mar", "pescadores",
                             "Sem armas", "Conselho"})
        EXPECT_FALSE(restrito.contains(QString::fromUtf8(fora))) << fora;
    // The full card comes from the same data, which shows that the words missing above were held
    // back and not simply absent from the sample.
    const QString completo = Texto(Cartao(c, true).html);
    for (const char *dentro : {"Habitantes: 12000", "80% Humano", "Templo à Pelor", "Forja: Armas", "Prefeita: Lia Mar(Humano[F])",
                               "Questões Legais: Sem armas", "História: Fundada por pescadores"})
        EXPECT_TRUE(completo.contains(QString::fromUtf8(dentro))) << dentro << "\n" << completo.toStdString();
    EXPECT_LT(completo.indexOf(QStringLiteral("Questões Legais")), completo.indexOf(QStringLiteral("História")));
}

TEST(FerramentasMapaTest, APictureShowsWithOrWithoutItsLinkAndALinkAloneShowsNothing)
{
    // ancora is the markup to look for and imagens the number of pictures the card lists beside
    // its page. The two can differ: the file address still appears in the markup but is not in
    // that list. A link made of a blank becomes an empty one.
    const struct {
        const char *nome, *geral;
        const char *ancora;  // the picture's markup, "" when none
        int imagens;
    } casos[] = {
        {"both", "Imagem=https://i.example/a.png\nLink=https://example.org/", "<a href=\"https://example.org/\"><img src=\"https://i.example/a.png\"", 1},
        {"no link", "Imagem=https://i.example/a.png\nLink= ", "<a href=\"\"><img src=\"https://i.example/a.png\"", 1},
        {"no picture", "Imagem=\nLink=https://example.org/", "", 0},
        {"a file picture is not fetched", "Imagem=file:///etc/passwd\n", "<img src=\"file:///etc/passwd\"", 0},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        TCidadeCartao t;
        t.config = Documento(QStringLiteral("[Geral]\nNome=A\nTipo=Vila\n") + QString::fromUtf8(c.geral));
        const TCartao r = Cartao(t, true);
        // An empty expectation turns the check round: the page must then contain no picture at
        // all, even though a link is stored.
        if (*c.ancora)
            EXPECT_TRUE(r.html.contains(QString::fromUtf8(c.ancora))) << r.html.toStdString();
        else
            EXPECT_FALSE(r.html.contains(QStringLiteral("<img"))) << r.html.toStdString();
        EXPECT_EQ(r.imagens.size(), c.imagens);
    }
}

TEST(FerramentasMapaTest, StoredTextsShowAsTextAndShopsKeepTheirOrder)
{
    // Markup is planted in each source the card reads: the name in the document, a shop's text and
    // the history. All of it must come out as visible text, with the angle brackets escaped.
    TCidadeCartao c;
    c.config = Documento(QStringLiteral("[Geral]\nNome=<script>alert(1)</script>\nTipo=Vila\n"
                                        "[PDM]\nQTDE=1\n0=R|A|N|S\n"));
    // The shops are given against the alphabet, so a card that sorted them would fail the last
    // check.
    c.comercios = {{QStringLiteral("Zeta"), QStringLiteral("a")}, {QStringLiteral("Alfa"), QStringLiteral("<b>b</b>")}};
    c.descricao = QStringLiteral("<HST><img src=x onerror=y></HST>");
    const QString html = Cartao(c, true).html;
    EXPECT_FALSE(html.contains(QStringLiteral("<script>")));
    EXPECT_TRUE(html.contains(QStringLiteral("&lt;script&gt;alert(1)&lt;/script&gt;")));
    EXPECT_FALSE(html.contains(QStringLiteral("<img src=x")));
    EXPECT_FALSE(html.contains(QStringLiteral("<b>b</b>")));
    const QString t = Texto(html);
    // The stored order of a person's row differs from the shown one: the third field follows the
    // first, then come the second and, in square brackets, the fourth.
    EXPECT_TRUE(t.contains(QStringLiteral("R: N(A[S])"))) << t.toStdString();
    EXPECT_LT(t.indexOf(QStringLiteral("Zeta:")), t.indexOf(QStringLiteral("Alfa:")));
}

TEST(FerramentasMapaTest, AFullFixtureCityMakesTheGoldenPage)
{
    TCidadeCartao c;
    c.config = Documento(QString::fromUtf8(kPorto));
    // The line break inside the history is deliberate, so the golden page also fixes how a stored
    // break appears.
    c.descricao = QStringLiteral("<HST>Fundada por pescadores.\nCresceu com o porto.</HST><LEG>Sem armas na praça.</LEG>");
    c.comercios = {{QStringLiteral("Forja do Mar"), QStringLiteral("Armas e ferraduras")},
                   {QStringLiteral("Estalagem"), QStringLiteral("Quartos")}};
    const QString html = Cartao(c, true).html;
    // The path is built from the source directory set at compile time, so the test finds its page
    // from whatever directory it is run in.
    const QString caminho = QStringLiteral(TAVRO_SOURCE_DIR "/tests/world/gabaritos/cartao-cidade.htm");
    // With this variable set, even to an empty value, the test writes the page and returns without
    // comparing anything. After an intended change of the card, run once with it, look at the
    // difference in the file, then run again without it.
    if (qEnvironmentVariableIsSet("TAVRO_GABARITOS")) {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(html.toUtf8());
        return;
    }
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << caminho.toStdString();
    // The file is read as raw bytes, with no text mode, so line ends count as well. Comparing
    // standard strings lets a failure print the pages in readable form.
    EXPECT_EQ(html.toStdString(), QString::fromUtf8(f.readAll()).toStdString());
}

TEST(FerramentasMapaTest, TheCardsRecordCarriesListPositionsAndMinusOneWhenMissing)
{
    // Name and altitude pass through as text, while zone, hemisphere, surroundings and vegetation
    // become positions in their lists. Reordering one of those lists would change the meaning of
    // records already written.
    const CidadeAtual::TRegistroCidade r = Registro(Documento(QString::fromUtf8(kPorto)));
    EXPECT_EQ(r.cit, QStringLiteral("Porto Claro"));
    EXPECT_EQ(r.alt, QStringLiteral("12"));
    EXPECT_EQ(r.zon, 1);
    EXPECT_EQ(r.hem, 1);
    EXPECT_EQ(r.amb, 1);
    EXPECT_EQ(r.veg, 3);
    EXPECT_EQ(CidadeAtual::Escreve(r),
              "<CIT>Porto Claro</CIT><NEW>S</NEW><ALT>12</ALT><ZON>1</ZON><HEM>1</HEM><AMB>1</AMB><VEG>3</VEG>");
    // The polar zone keeps its stored trailing blank; a text not in its list is no position.
    const CidadeAtual::TRegistroCidade v =
        Registro(Documento(QStringLiteral("[Geral]\nNome=Gelo\nZona=Clima Polar \nAmbiente=Pântano\n")));
    EXPECT_EQ(v.zon, 4);
    // A missing key and a text its list does not know give the same -1: hemisphere and vegetation
    // are not stored here, and Pântano is not among the surroundings.
    EXPECT_EQ(v.hem, -1);
    EXPECT_EQ(v.amb, -1);
    EXPECT_EQ(v.veg, -1);
}

TEST(FerramentasMapaTest, PlacingThePartyAsksAboutTravelOnlyOutsideTheRoadAndTheBoat)
{
    // The id is compared whole, so 160 is an ordinary place although it begins with 16. An empty
    // id and 0 also ask the question.
    for (const char *id : {"16", "17"})
        EXPECT_FALSE(PerguntaViagem(QString::fromLatin1(id))) << id;
    for (const char *id : {"5", "0", "", "160"})
        EXPECT_TRUE(PerguntaViagem(QString::fromLatin1(id))) << id;
}
