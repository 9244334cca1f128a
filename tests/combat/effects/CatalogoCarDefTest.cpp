// The traits catalogue's plain rules: the listing condition, the statement split and merge,
// the statement list, the source mapping and the values of a save.
#include "CatalogoCarDef.h"

#include <gtest/gtest.h>

// The level widens what is seen beyond the user's own entries: 0 and 2 add nothing, 3 adds those
// with COMUM = 2, and 4 and 5 those with COMUM above 1. The "or" is in parentheses so that the
// type and search conditions joined with "and" apply to both sides. A search of blanks adds no
// condition.
TEST(CatalogoCarDef, CondicaoDaListaPorNivelFiltroEBusca)
{
    struct Caso {
        QString usu;
        int acesso;
        CarDef::Filtro filtro;
        QString busca, esperado;
    };
    const Caso casos[] = {
        {"7", 2, CarDef::Filtro::Todas, "", "ID_USU = 7"},
        {"7", 0, CarDef::Filtro::Defeitos, "  ", "ID_USU = 7 and TIPO = 1"},
        {"7", 3, CarDef::Filtro::Caracteristicas, "", "(ID_USU = 7 or COMUM = 2) and TIPO = 0"},
        {"7", 4, CarDef::Filtro::Todas, "", "(ID_USU = 7 or COMUM > 1)"},
        {"7", 5, CarDef::Filtro::Todas, "", "(ID_USU = 7 or COMUM > 1)"},
        // The search text is one quoted literal; "%", "_" and "\" match themselves.
        {"7", 2, CarDef::Filtro::Todas, " 50%_d'x\\ ",
         "ID_USU = 7 and (CARACTERISTICA like '%50\\%\\_d''x\\\\%' ESCAPE '\\' or DESCRICAO like "
         "'%50\\%\\_d''x\\\\%' ESCAPE '\\')"},
        // A user id that is not a whole number lists nothing.
        {"7 or 1=1", 5, CarDef::Filtro::Todas, "", ""},
        {"", 2, CarDef::Filtro::Todas, "", ""},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(CarDef::CondicaoLista(c.usu, c.acesso, c.filtro, c.busca), c.esperado) << c.usu.toStdString();
    // A duplicate is the same name within the same type. Any index other than 0 is not passed on
    // as it is: 7 becomes TIPO = 1.
    EXPECT_EQ(CarDef::CondicaoDuplicado(0, "O'Brien"), "TIPO = 0 and CARACTERISTICA = 'O''Brien'");
    EXPECT_EQ(CarDef::CondicaoDuplicado(7, "x"), "TIPO = 1 and CARACTERISTICA = 'x'");
}

// A text holds several statements: the first has no marker and the others follow "@2", "@3" and so
// on. Divide gives what comes before statement k, the statement itself without its marker, and the
// rest with its markers; Junta puts them together around a new statement.
TEST(CatalogoCarDef, DivideEJuntaDeclaracoes)
{
    const QString dois = "<BF><FOR>1|@2<BC><DES>2|<ROD>3|";
    struct Caso {
        QString texto;
        int k;
        CarDef::TDivisao divisao;
        QString nova, junto;
    };
    // Each case gives the text, k, the expected split, the new statement and the text after Junta.
    const Caso casos[] = {
        // Statement 1 of two: no marker before it, "@2" and statement 2 kept after it.
        {dois, 1, {"", "<BF><FOR>1|", "@2<BC><DES>2|<ROD>3|"}, "<BF><CON>4|", "<BF><CON>4|@2<BC><DES>2|<ROD>3|"},
        // Statement 2 replaced, statement 1 kept.
        {dois, 2, {"<BF><FOR>1|", "<BC><DES>2|<ROD>3|", ""}, "<BF><SAB>1|", "<BF><FOR>1|@2<BF><SAB>1|"},
        // A statement that does not exist yet is appended with its marker.
        {dois, 3, {dois, "", ""}, "<BF><INT>1|", dois + "@3<BF><INT>1|"},
        // A middle statement, and "@1" never mistaken inside "@12".
        {"<BF><FOR>1|@2<BF><DES>1|@3<BF><CON>1|", 2, {"<BF><FOR>1|", "<BF><DES>1|", "@3<BF><CON>1|"}, "<BF><PV>5|",
         "<BF><FOR>1|@2<BF><PV>5|@3<BF><CON>1|"},
        {"<BF><FOR>1|@12<BF><DES>1|", 1, {"", "<BF><FOR>1|", "@12<BF><DES>1|"}, "", "@12<BF><DES>1|"},
        {"<BF><FOR>1|@12<BF><DES>1|", 12, {"<BF><FOR>1|", "<BF><DES>1|", ""}, "<BF><CA>1|", "<BF><FOR>1|@12<BF><CA>1|"},
        {"<BF><FOR>1|@12<BF><DES>1|", 2, {"<BF><FOR>1|@12<BF><DES>1|", "", ""}, "<BF><CA>1|",
         "<BF><FOR>1|@12<BF><DES>1|@2<BF><CA>1|"},
        // A single statement, and an empty text.
        {"<BC><FOR>2|<ROD>99|", 1, {"", "<BC><FOR>2|<ROD>99|", ""}, "<BF>", "<BF>"},
        {"", 2, {"", "", ""}, "<BF><FOR>1|", "@2<BF><FOR>1|"},
    };
    for (const Caso &c : casos) {
        const CarDef::TDivisao d = CarDef::Divide(c.texto, c.k);
        EXPECT_EQ(d, c.divisao) << c.texto.toStdString() << " k=" << c.k;
        // The split does not keep the marker, so Junta must get the same k that Divide got in
        // order to write "@k" again.
        EXPECT_EQ(CarDef::Junta(d, c.k, c.nova), c.junto) << c.texto.toStdString() << " k=" << c.k;
        // Putting the same statement back changes nothing that was there.
        if (!d.declaracao.isEmpty()) {
            // Checked only where statement k exists. For k = 3 of two statements there is nothing
            // to put back.
            EXPECT_EQ(CarDef::Junta(d, c.k, d.declaracao), c.texto) << c.texto.toStdString() << " k=" << c.k;
        }
    }
}

// The list offers one entry more than the statements present, so that a new one can be started; an
// empty text still offers 1 and 2. The earlier choice is kept if that statement exists: "2" with a
// single statement falls back to position 0, although "2" is listed. "@x" has no number and starts
// no statement.
TEST(CatalogoCarDef, ListaDeDeclaracoes)
{
    struct Caso {
        QString texto, anterior;
        QStringList entradas;
        int selecionada;
    };
    const Caso casos[] = {
        {"", "2", {"1", "2"}, 0},
        {"<BF><FOR>1|", "2", {"1", "2"}, 0},
        {"<BF><FOR>1|@2<BF><DES>1|", "2", {"1", "2", "3"}, 1},
        {"<BF><FOR>1|@2<BF><DES>1|@3<BF><CON>1|", "3", {"1", "2", "3", "4"}, 2},
        {"<BF><FOR>1|@x<BF><DES>1|", "3", {"1", "2"}, 0},
    };
    for (const Caso &c : casos) {
        const CarDef::TListaBen l = CarDef::ListaBen(c.texto, c.anterior);
        EXPECT_EQ(l.entradas, c.entradas) << c.texto.toStdString();
        EXPECT_EQ(l.selecionada, c.selecionada) << c.texto.toStdString();
    }
    // The number in a marker is typed text, so the list is capped at 100 entries instead of
    // growing to 100001.
    EXPECT_EQ(CarDef::ListaBen("@100000<BF>", "1").entradas.size(), 100);
}

// Positions in the source list and stored ids are two numberings: position 0 is id 65 and position
// 1 is id 98. An id the list does not know is placed on the entry whose id is 99, so that
// PosicaoFonte always gives a position that can be shown.
TEST(CatalogoCarDef, FontesEValoresGravados)
{
    EXPECT_EQ(CarDef::Fontes()[CarDef::PosicaoFonte("65")], "Arcana Revelada");
    EXPECT_EQ(CarDef::Fontes()[CarDef::PosicaoFonte("98")], "Dragão Magazine");
    for (const QString &outra : {QStringLiteral("77"), QStringLiteral(""), QStringLiteral("x")})
        EXPECT_EQ(CarDef::IdFonte(CarDef::PosicaoFonte(outra)), "99");
    EXPECT_EQ(CarDef::IdFonte(0), "65");
    EXPECT_EQ(CarDef::IdFonte(1), "98");
    // Text that is not a number gives the second argument; blanks around a number do not matter.
    EXPECT_EQ(CarDef::Numero("x", 2), 2);
    EXPECT_EQ(CarDef::Numero(" 3 ", 2), 3);

    CarDef::TEntrada e;
    e.idUsu = "4";
    e.idFon = "98";
    e.edicao = "n. 3a";
    e.pagina = "p12";
    // The comma and both kinds of quote are removed from the name, while the description below
    // keeps them.
    e.nome = "Olho, \"de\" Águia'";
    e.beneficios = "<BF><SAB>1|@2<BC><AES>x|<Fort|1<CDA>10|Anula|<ROD>2|";
    e.descricao = "Vê longe, muito 'longe'.";
    e.comum = 3;
    e.tipo = 0;
    e.idAcao = 31;
    e.automacao = 1;
    // The entry's own user goes to ID_USU and the second argument, "9", to ID_ALT, so saving
    // another user's entry does not change whose it is.
    const QStringList v = CarDef::Valores(e, "9");
    const QStringList colunas = CarDef::Colunas().split(',');
    // Values and columns are matched by position; the lookup below would read past the end if the
    // lists differed in length.
    ASSERT_EQ(v.size(), colunas.size());
    const auto valor = [&](const char *c) { return v[colunas.indexOf(QLatin1String(c))]; };
    EXPECT_EQ(valor("ID_USU"), "4");
    EXPECT_EQ(valor("ID_ALT"), "9");
    EXPECT_EQ(valor("ID_CEN"), "1");
    // Of "n. 3a" and "p12" just the digits are saved.
    EXPECT_EQ(valor("EDICAO"), "3");
    EXPECT_EQ(valor("PAGINA"), "12");
    EXPECT_EQ(valor("CARACTERISTICA"), "Olho de Águia");
    // The benefit string must be stored untouched: its "@", "<" and "|" are what Divide and the
    // rules read later.
    EXPECT_EQ(valor("BENEFICIOS"), e.beneficios);
    EXPECT_EQ(valor("DESCRICAO"), e.descricao);
    EXPECT_EQ(valor("COMUM"), "3");
    EXPECT_EQ(valor("TIPO"), "0");
    EXPECT_EQ(valor("ID_ACAO"), "31");
    EXPECT_EQ(valor("MAX"), "null");
    EXPECT_EQ(valor("AUTOMACAO"), "1");
    EXPECT_FALSE(colunas.contains("BUSCA"));
}
