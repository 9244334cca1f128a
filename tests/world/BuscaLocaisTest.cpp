// The places search without a window: the sale table, the search plans (alerts, labels,
// the filter as typed), the shops a town of its size needs with the question's wording,
// and the description pages as golden files (TAVRO_GABARITOS=1 rewrites them).
#include "BuscaLocais.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace BuscaLocais;

namespace {

// Literals with accents, such as 'Mágicos', must be decoded as UTF-8 or they would not match the
// text the search builds.
QString UB(const char *t) { return QString::fromUtf8(t); }

// Both clauses open with " and" because they are appended to a condition that already has a first
// term, as in the sale plan's "ID_CIT = 40".
const QString kBuscaTodasArmoarias = UB(" and TIPO Like '%Armoaria%'");
// Both words must occur, in any order: "Armoaria (Mágicos e Mundanos)" matches as well as
// "Armoaria (Mágicos)", but "Armoaria (Mundanos)" does not.
const QString kBuscaArmoariasMagicas = UB(" and (TIPO Like '%Armoaria%' and TIPO Like '%Mágicos%')");

// The page's body: the frame before it is the page builder's.
void GabaritoBusca(const QString &pagina, const char *arquivo)
{
    // Without a "<body" indexOf gives -1, and mid then returns the whole page, so the comparison
    // would show the full text.
    const QString texto = pagina.mid(pagina.indexOf(QStringLiteral("<body")));
    const QString caminho = QStringLiteral(TAVRO_SOURCE_DIR "/tests/world/gabaritos/") + QString::fromUtf8(arquivo);
    // Only the presence of the variable counts, so even the value 0 turns rewriting on. Such a run
    // returns before comparing anything; the tests must run again without it to check the pages.
    if (qEnvironmentVariableIsSet("TAVRO_GABARITOS")) {
        QDir().mkpath(QFileInfo(caminho).path());
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto.toUtf8());
        return;
    }
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << caminho.toStdString();
    // Neither open uses text mode, so line endings in the golden files count as part of the page.
    EXPECT_EQ(texto.toStdString(), QString::fromUtf8(f.readAll()).toStdString());
}

}

TEST(BuscaLocais, TabelaDeVendaPorClassificacaoEPreco)
{
    struct Caso {
        const char *classe;
        double valor;
        QString esperado;
    };
    // The rows pin where price matters. A weapon at 1149 may go to any armoury, at 1150 only to
    // one dealing in magic; light armour has changed over by 1500 and a shield by 1001, while
    // ammunition stays with all armouries even at 5000.
    const Caso casos[] = {
        {"Arma", 1149, kBuscaTodasArmoarias},
        {"Arma", 1150, kBuscaArmoariasMagicas},
        {"Armadura Leve", 900, kBuscaTodasArmoarias},
        {"Armadura Leve", 1500, kBuscaArmoariasMagicas},
        {"Escudo", 1001, kBuscaArmoariasMagicas},
        {"Munição", 5000, kBuscaTodasArmoarias},
        {"Alquímico", 10, UB(" and (TIPO = 'Loja de Itens Mágicos' or  TIPO = 'Loja de Alquimicos')")},
        {"Varinha", 10, UB(" and TIPO = 'Loja de Itens Mágicos'")},
        {"Recipiente", 1,
         UB(" and (TIPO = 'Loja de Componentes' or TIPO = 'Loja de Alquimicos' or TIPO = 'Qualquer Item Mundano' "
           "or TIPO = 'Empório')")},
        {"Recurso", 1, UB(" and TIPO <> 'Mundo' and TIPO <> 'Cidade'")},
        // Exact and case-sensitive; an unmatched class lists every place of the city.
        {"arma", 10, QString()},
        {"Tesouro", 10, QString()},
    };
    for (const Caso &c : casos) {
        // The trace names the class but not the price, so for Arma and Armadura Leve, which have
        // two rows each, the printed clauses tell which row failed.
        SCOPED_TRACE(c.classe);
        EXPECT_EQ(ClausulaVenda(UB(c.classe), c.valor).toStdString(), c.esperado.toStdString());
    }
}

TEST(BuscaLocais, PlanosDaBuscaPorQuemAbre)
{
    // One input is changed step by step through the whole test, so each plan also depends on the
    // fields set earlier; moving a block changes what it checks.
    TEntradaBusca e;
    e.idMundo = "3";
    e.idCidade = "40";
    e.idCampanha = "7";

    e.tipo = UB("Cidade");
    e.chamador = "FrmCampanha";
    e.mestreCampanha = true;
    TPlanoBusca p = Planeja(e);
    EXPECT_TRUE(p.conhecido);
    // A city is looked up by its world, so idCidade 40 does not show up here. The campaign's own
    // places and the common ones share a bracket, which keeps the "or" from loosening the terms
    // before it.
    EXPECT_EQ(p.condicao, UB("TIPO = 'Cidade' and ID_MUN = 3 and (ID_CMP = 7 or COMUM > 0) order by NOME"));
    EXPECT_TRUE(p.mostraCitDef);
    EXPECT_FALSE(p.mostraTipo);
    EXPECT_EQ(p.rotulo, UB("Localizar: Cidade"));

    // The caller and the master flag still stand from above, so this is the campaign master's view
    // of the shops.
    e.tipo = UB("Comércio");
    p = Planeja(e);
    EXPECT_TRUE(p.mostraProibe);
    EXPECT_FALSE(p.pulaOcultos);
    EXPECT_TRUE(p.mostraTipo);
    // An id of 0 means that the campaign has no city, and the plan answers with an alert.
    e.idCidade = "0";
    EXPECT_EQ(Planeja(e).alerta,
              UB("Não é possível localizar comércios pois o Mestre não definiu uma cidade para a campanha"));

    // A buying visit leaves the hidden shops out; the ids reach the text only as numbers.
    e.chamador = "FrmItens";
    // The text is converted as a whole: "40;drop" is no number and becomes 0, not the 40 it starts
    // with.
    e.idCidade = "40;drop";
    p = Planeja(e);
    EXPECT_TRUE(p.pulaOcultos);
    EXPECT_FALSE(p.mostraProibe);
    EXPECT_EQ(p.condicao, UB("ID_CIT = 0 and TIPO <> 'Mundo' and TIPO <> 'Cidade' and (ID_CMP = 7 or COMUM > 0) "
                            "order by NOME"));

    e.tipo = "Loja";
    EXPECT_FALSE(Planeja(e).conhecido);
}

TEST(BuscaLocais, ModoVendaRecusaSemCidadeOuEmViagem)
{
    TEntradaBusca e;
    e.tipo = UB("Comércio");
    e.chamador = "Venda";
    e.idCampanha = "7";
    e.classificacao = "Arma";
    e.valor = 1150;
    // City ids 16 and 17 stand for a party on the road: the plan refuses the sale and asks the
    // form to close.
    for (const char *via : {"16", "17"}) {
        e.idCidade = via;
        const TPlanoBusca p = Planeja(e);
        EXPECT_EQ(p.alerta, UB("Campanha Setada como em Viagem.\rSolicite ao mestre para definir uma Cidade!"));
        EXPECT_TRUE(p.fecha);
    }
    // An empty id closes the form as well; the wording of its alert is not checked here.
    e.idCidade = "";
    EXPECT_TRUE(Planeja(e).fecha);
    e.idCidade = "40";
    const TPlanoBusca p = Planeja(e);
    EXPECT_TRUE(p.alerta.isEmpty());
    EXPECT_EQ(p.rotulo, UB("Local de Venda"));
    EXPECT_EQ(p.rotuloEscolher, UB("Vender"));
    // Arma at 1150 brings in the same clause as in the price table. That clause already names the
    // shop types, so the "TIPO <> 'Mundo'" exclusions of the buying search are absent.
    EXPECT_EQ(p.condicao, UB("ID_CIT = 40") + kBuscaArmoariasMagicas + UB(" and (ID_CMP = 7 or COMUM > 0) order by NOME"));
}

TEST(BuscaLocais, FiltroComoDigitado)
{
    TEntradaBusca e;
    e.tipo = "Mundo";
    e.idCampanha = "1";
    e.filtro = UB("50% d'_x ");
    // Traced from the typed "50% d'_x ": % and _ get a backslash so that they match literally, the
    // quote is doubled, the trailing blank stays, and a % is put at each end. ESCAPE names the
    // backslash as the escape sign.
    const QString p = UB("'%50\\% d''\\_x %' ESCAPE '\\'");
    EXPECT_EQ(Planeja(e).condicao, UB("TIPO = 'Mundo' and (NOME Like ") + p + UB(" or CONFIG Like ") + p +
                                       UB(") and (ID_CMP = 1 or COMUM > 0) order by NOME"));
    // Blanks alone count as no filter, although a blank at the end of real text is kept.
    e.filtro = "   ";
    EXPECT_FALSE(Planeja(e).condicao.contains(UB("Like")));
}

TEST(BuscaLocais, ComerciosQueFaltamPeloTamanhoDaCidade)
{
    // "Vila Pequena" (7): the tavern with an inn stands for both.
    TFaltaComercios f = Faltantes(7, UB("Vila Pequena"), {UB("Taverna com Estalagem"), UB("Mercearia")});
    // faltando is the list worded for the question and criar the single type offered for creation;
    // with one type missing they are equal.
    EXPECT_EQ(f.faltando, UB("Empório"));
    EXPECT_EQ(f.criar, UB("Empório"));

    f = Faltantes(10, UB("Cidade Grande"), {});
    // Nine commas separate ten names and " e " adds the last, which gives the 11 types
    // TiposRequeridos lists for size 10.
    EXPECT_EQ(f.faltando.count(UB(", ")), 9);
    EXPECT_TRUE(f.faltando.endsWith(UB(" e Casa de Câmbio")));
    EXPECT_EQ(f.criar, UB("Alfaiataria"));
    EXPECT_EQ(TiposRequeridos(10).size(), 11);

    // Any armoury counts; the one offered follows the town's size.
    EXPECT_EQ(Faltantes(9, UB("Cidade Pequena"), {}).criar, UB("Armoaria (Mundanos)"));
    // The magic armoury fills the place of the mundane one offered above, so the offer moves on to
    // the next missing type.
    EXPECT_EQ(Faltantes(9, UB("Cidade Pequena"), {UB("Armoaria (Mágicos)")}).criar, UB("Empório"));
    EXPECT_EQ(Faltantes(11, UB("Megalópole"), {UB("Alfaiataria")}).criar, UB("Armoaria (Mágicos e Mundanos)"));

    // One, two and three missing types.
    EXPECT_EQ(Faltantes(8, "", {UB("Mercearia"), UB("Empório"), UB("Estábulo"), UB("Estalagem")}).faltando, UB("Taverna"));
    // The size number is enough to find the types, as the town name is empty here. The names come
    // in the order of the required list, with " e " before the last.
    EXPECT_EQ(Faltantes(8, "", {UB("Mercearia"), UB("Empório"), UB("Estábulo")}).faltando, UB("Estalagem e Taverna"));
    EXPECT_EQ(Faltantes(8, "", {UB("Mercearia"), UB("Empório")}).faltando, UB("Estábulo, Estalagem e Taverna"));

    f = Faltantes(1, UB("Acampamento"), {});
    // A size that requires no shops leaves both texts empty, so there is nothing to ask or create.
    EXPECT_TRUE(f.faltando.isEmpty());
    EXPECT_TRUE(f.criar.isEmpty());
    EXPECT_EQ(PerguntaFaltantes(UB("Vau"), UB("Empório")),
              UB("Para que seus jogadores possam comprar e vender na cidade de Vau, é necessário que você crie pelo "
                "menos um dos comércios a seguir: Empório\r Criar Agora?"));
}

TEST(BuscaLocais, PaginaDoMundo)
{
    TMundoPagina m;
    // Markup in the name shows where escaping happens: the title keeps it raw, while the page's
    // HTML must not contain the tag.
    m.nome = UB("Oerth <script>alert(1)</script>");
    m.imagem = "https://exemplo.org/oerth.png";
    m.resumo = UB("Um mundo.");
    m.regioes = {{UB("Flanaess"), UB("Continente"), QString()}, {UB("Nyr Dyv"), UB("Lago"), UB("Flanaess")}};
    m.plano = UB("Material");
    m.gravidadeFator = UB("Normal");
    const TPagina p = PaginaMundo(m);
    EXPECT_EQ(p.titulo, UB("Planeta: Oerth <script>alert(1)</script>"));
    EXPECT_FALSE(p.html.contains(UB("<script>")));
    EXPECT_EQ(p.imagens, QList<QUrl>{QUrl("https://exemplo.org/oerth.png")});
    // The temperature, time and gas lines stand even with their fields empty.
    for (const char *l : {"Temperatura:", "de  a ", "Horas no Dia:", "Dias no Ano:", "Percentual de Oxigênio:",
                          "Percentual de Outros Gases:"})
        EXPECT_TRUE(p.html.contains(UB(l))) << l;
    // Unlike the lines above, the poisonous air line is left out when the world does not set it.
    EXPECT_FALSE(p.html.contains(UB("Ar é Venenoso")));
    GabaritoBusca(p.html, "pagina-mundo.htm");

    // A link without a picture shows no picture.
    TMundoPagina s;
    s.link = "https://exemplo.org";
    EXPECT_TRUE(PaginaMundo(s).imagens.isEmpty());
    EXPECT_FALSE(PaginaMundo(s).html.contains(UB("<img")));
}

TEST(BuscaLocais, PaginaDaCidadeSegueORegraDoMapa)
{
    TCidadePagina c;
    c.tipo = UB("Vila Grande");
    c.nome = UB("Vau");
    c.zona = UB("Clima Frio");
    c.longitude = "45";
    c.latitude = "12";
    c.populacao = "1.200";
    c.racas = {{UB("Humano"), UB("80%")}};
    c.templos = {UB("Pelor")};
    c.pessoas = {{UB("Prefeito"), UB("Humano"), UB("Ana"), UB("F")}};
    c.historia = UB("Fundada no rio.");
    const TPagina aberta = PaginaCidade(c, 0);
    // The quote marks for minutes and seconds follow the longitude and latitude in escaped form,
    // so they cannot end an attribute or string in the page.
    EXPECT_TRUE(aberta.html.contains(UB("45&#39;,12&quot;")));
    for (const char *l : {"Habitantes:", "Templo à Pelor", "Ana(Humano[F])", "Fundada no rio."})
        EXPECT_TRUE(aberta.html.contains(UB(l))) << l;
    GabaritoBusca(aberta.html, "pagina-cidade-mapa0.htm");

    // The city is the same, so every difference from the open page comes from the second argument:
    // 1 keeps the climate but drops population, races, temples, people and history.
    const TPagina restrita = PaginaCidade(c, 1);
    EXPECT_TRUE(restrita.html.contains(UB("Clima Frio")));
    // These are plain substring searches over the whole page; test data that put "Ana" or "Humano"
    // in a field still shown would fail them.
    for (const char *l : {"População:", "Humano", "Pelor", "Ana", "Fundada"})
        EXPECT_FALSE(restrita.html.contains(UB(l))) << l;
    GabaritoBusca(restrita.html, "pagina-cidade-mapa1.htm");
}

TEST(BuscaLocais, PaginaDoComercioComPrecoDoPercentual)
{
    TComercioPagina c;
    c.tipo = UB("Empório");
    c.nome = UB("Loja <b>da Ana</b>");
    c.cidade = UB("Vau");
    // The percentage is text with its sign, and the page must turn it into a factor for each
    // item's price.
    c.percentual = "110%";
    c.itens = {{UB("Corda"), "3", 10}, {UB("Tocha"), "1", 0.01}};
    c.pessoas = {{UB("Dono"), UB("Anão"), UB("Bruk"), UB("M")}};
    const TPagina p = PaginaComercio(c);
    // 10 at 110% gives 11,00, and 0.01 gives 0.011, shown as 0,01: two decimals with a comma.
    EXPECT_TRUE(p.html.contains(UB(" Valor: 11,00 PO - Qtde: 3")));
    EXPECT_TRUE(p.html.contains(UB(" Valor: 0,01 PO - Qtde: 1")));
    EXPECT_FALSE(p.html.contains(UB("<b>da Ana</b>")));
    GabaritoBusca(p.html, "pagina-comercio.htm");

    // A shop without a type gives an empty page, even when it has a name.
    TComercioPagina semTipo;
    semTipo.nome = "X";
    EXPECT_TRUE(PaginaComercio(semTipo).html.isEmpty());
}
