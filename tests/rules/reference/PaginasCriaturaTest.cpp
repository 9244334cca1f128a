// Template and race pages and the special-ability list they share.
#include "ApoioPaginas.h"
#include "AberturaDescricao.h"
#include "MontaLeitura.h"
#include "PaginasCriatura.h"

using namespace Descricoes;

namespace {

// Builds template and race pages from records planted in the fake source and reads single lines
// back out of the HTML. Modelo and Raca each use one fixed id, file the given columns under the
// key the page asks for and return the page that MontaLeitura builds; Linha then finds a value by
// its label. Names, languages and a race's special abilities are filed by the test itself, and
// this has to happen before the page is built. ListaEspeciais is also tested directly, with no
// page around it.
class PaginasCriaturaTest : public PaginasTest {
protected:
    void SetUp() override
    {
        PaginasTest::SetUp();
        // Three class names for the favoured-class lines, which hold only ids.
        fonte.nomes["dados.classe.CLASSE|5"] = "Guerreiro";
        fonte.nomes["dados.classe.CLASSE|7"] = "Clérigo";
        fonte.nomes["dados.classe.CLASSE|9"] = "Mago";
    }
    // The value of a "CampoValor" or "Centro" line; "(sem linha)" when the page has none.
    static QString Linha(const QString &html, const QString &rotulo)
    {
        // The label is searched in its escaped form together with the markup that closes it, so
        // the same words elsewhere on the page do not count as the line.
        const qsizetype i = html.indexOf(Uteis::HtmlTexto(rotulo) + "</span></b><span");
        if (i < 0)
            return QStringLiteral("(sem linha)");
        // Skips the three characters that end the style attribute of the value's span; the value
        // then runs to the close of the paragraph.
        const qsizetype ini = html.indexOf("'> ", i) + 3;
        return html.mid(ini, html.indexOf("</span></p>", ini) - ini);
    }
    // Each call replaces both the template and its special abilities. Leaving out the second
    // argument therefore also clears the abilities filed by an earlier call.
    QString Modelo(const TColunas &c, const QList<TColunas> &especiais = {})
    {
        fonte.registros["dados.modelo|ID = 8"] = FonteFalsa::Linha(c);
        fonte.registros["dados.especiais|ID_MOD = 8"] = Linhas(especiais);
        return MontaLeitura("8", "Meio-Dragão", Modelos, 0).html;
    }
    // Race 3 is read from the view dados.vracas. Its languages and physical data are filed under
    // other tables, so a test that needs them adds them itself.
    QString Raca(const TColunas &c)
    {
        fonte.registros["dados.vracas|ID = 3"] = FonteFalsa::Linha(c);
        return MontaLeitura("3", "Anão", Racas, 0).html;
    }
};

}

TEST(ListaEspeciais, AttacksAndQualitiesKeepTheirSeparators)
{
    struct Caso {
        const char *nome;
        QList<TColunas> linhas;
        const char *ataques, *qualidades;
    };
    // AQ sends a row to the attacks ("A") or to the qualities ("Q"). Entries end with a comma and
    // a space, except the quality with dice and no save, which ends at its parenthesis. Dice are
    // written as count and die, so 2 and d6 give 2d6. The doubled spaces in the expected texts are
    // part of the comparison.
    const Caso casos[] = {
        {"quality with dice, no save",
         {{{"AQ", "Q"}, {"NOME", "Regeneração"}, {"DADO", "d6"}, {"QTD_DADO", "2"}}},
         "",
         "Regeneração(2d6)"},
        {"attack with dice and a save",
         {{{"AQ", "A"}, {"NOME", "Sopro"}, {"DADO", "d8"}, {"QTD_DADO", "6"}, {"TESTE", "Reflexos"}, {"HAB_CD", "Con"},
           {"EFEITO", "metade"}}},
         "Sopro (6d8 Reflexos CD Baseado em Con metade), ",
         ""},
        {"a save without dice opens its parenthesis",
         {{{"AQ", "A"}, {"NOME", "Olhar"}, {"TESTE", "Fortitude"}, {"HAB_CD", "Car"}, {"EFEITO", "anula"}},
          {{"AQ", "Q"}, {"NOME", "Aura"}, {"TESTE", "Vontade"}, {"HAB_CD", "Sab"}, {"EFEITO", "anula"}}},
         "Olhar (Fortitude CD Baseado em Car anula), ",
         "Aura (Vontade CD Baseado em Sab anula), "},
        {"kind, strength multiplier and complement",
         {{{"AQ", "A"}, {"NOME", "Constrição"}, {"TIPO", "Ext"}, {"DADO", "d6"}, {"QTD_DADO", "1"}, {"XFOR", "1,5"},
           {"COMPLEMENTO", "ao agarrar"}}},
         "Constrição(Ext)  (1d6+(Mod. For x 1,5)  ao agarrar), ",
         ""},
        {"blank rows skipped, order kept",
         {{{"AQ", "Q"}, {"NOME", "Visão no escuro"}, {"COMPLEMENTO", "18 m"}},
          {},
          {{"AQ", "A"}, {"NOME", "Agarrar Aprimorado"}},
          {{"AQ", "Q"}, {"NOME", "Faro"}}},
         "Agarrar Aprimorado, ",
         "Visão no escuro 18 m, Faro, "},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const TEspeciais e = ListaEspeciais(Linhas(c.linhas));
        // Both texts are checked in every case, so a row that lands on the wrong side fails twice.
        EXPECT_EQ(e.ataques, QString::fromUtf8(c.ataques));
        EXPECT_EQ(e.qualidades, QString::fromUtf8(c.qualidades));
    }
}

// Each case builds a page holding only its own columns, so the expected value cannot come from a
// column of another case.
TEST_F(PaginasCriaturaTest, TemplateLines)
{
    struct Caso {
        const char *nome;
        TColunas colunas;
        const char *rotulo, *valor;
    };
    // In saves, 12 reads Bom and 6 reads Ruim, while another number is a fixed bonus, so 2 gives
    // +2. Land speed is also given in squares of 1.5 m: 9 m makes 6. The movement line stays with
    // an empty value when there is no speed, but the ability and alignment lines vanish, and
    // TENDENCIAF alone is not enough for an alignment. For another armour bonus the label itself
    // is made from CA_OUT.
    const Caso casos[] = {
        {"strength and a null charisma", {{"FORCA", "+4"}, {"CAR_MOD", "N"}}, "Atributos: ", "+4 de Força,  Carisma Nula."},
        {"constitution alone is closed", {{"CONSTITUICAO", "-2"}}, "Atributos: ", "-2 de Constituição."},
        {"a null ability wins over its change", {{"FOR_MOD", " N "}, {"FORCA", "+2"}}, "Atributos: ", " Força Nula."},
        {"no ability change", {{"TIPO", "Dragão"}}, "Atributos: ", "(sem linha)"},
        {"good, poor and fixed saves", {{"FORTITUDE", "12"}, {"REFLEXOS", "6"}, {"VONTADE", "2"}},
         "Testes de Resistência: ", "Fortitude Bom, Reflexos Ruim, Vontade +2, "},
        {"flight only", {{"DESL_VOO", "18"}, {"TIPO_VOO", "Bom"}}, "Deslocamento: ", "Voo 18 m (Bom)"},
        {"land and swim", {{"DESL_TERRA", "9"}, {"DESL_NADO", "6"}}, "Deslocamento: ",
         "9 m (6 quadrados), natação 6 m"},
        {"no movement", {}, "Deslocamento: ", ""},
        {"hit dice with a count", {{"DV", "d12"}, {"QTD_DV", "2"}}, "Dados de Vida: ", "Mudam para d12 e somam 2"},
        {"hit dice alone", {{"DV", "d10"}}, "Dados de Vida: ", "Mudam para d10"},
        {"natural armour", {{"CA_MATURAL", "4"}}, "CA Natural: ", "+4"},
        {"another armour bonus", {{"CA_OUT", "Profano"}, {"CA_BON", "2"}}, "CA de Profano: ", "+2"},
        {"deflection", {{"CA_DEFLEXAO", "x"}}, "CA de Deflexão: ", "Sim (Mod. Carisma)"},
        {"challenge", {{"ND", "2"}}, "Nível de Desafio: ", "+2"},
        {"alignment", {{"TENDENCIAF", "Sempre"}, {"TENDENCIA1", "Caótico"}, {"TENDENCIA2", "Mau"}}, "Tendência: ",
         "Muda para Sempre Caótico e Mau"},
        {"no alignment", {{"TENDENCIAF", "Sempre"}}, "Tendência: ", "(sem linha)"},
        {"environment keeps its word", {{"AMBIENTE", "Qualquer"}}, "Ambiente: ", "Qualquer"},
        {"level adjustment", {{"AJUSTENIVEL", "3"}}, "Ajuste de Nível: ", "+3"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(Linha(Modelo(c.colunas), c.rotulo), QString::fromUtf8(c.valor));
    }
}

TEST_F(PaginasCriaturaTest, TemplateTypeLineAndDamageReduction)
{
    // The first <TIPO> in the subtype becomes the template's type. The second one stays as written
    // and is escaped like any other text. A subtype also turns the wording into the plural.
    QString html = Modelo({{"TIPO", "Morto-vivo"}, {"TAMANHO", "Médio"}, {"SUBTIPO", "<TIPO> aumentado, <TIPO>"}});
    EXPECT_TRUE(html.contains("Tipo e Subtipos Mudam para Morto-vivo [Médio, Morto-vivo aumentado, &lt;TIPO&gt;]"))
        << "only the first placeholder is replaced";
    html = Modelo({{"TIPO", "Dragão"}, {"TAMANHO", "Grande"}});
    EXPECT_TRUE(html.contains("Tipo Muda para Dragão [Grande]"));
    // A size without a type produces no type line. "Muda" is also the start of "Mudam", so this
    // one check covers both wordings.
    EXPECT_FALSE(Modelo({{"TAMANHO", "Grande"}}).contains("Muda"));

    // Damage reduction opens the qualities, ahead of the listed ones. The quality is filed before
    // the attack here, to show that each goes to its own line whatever the order of the rows.
    html = Modelo({{"RD", "5"}, {"RD_TIPO", "prata"}},
                  {{{"AQ", "Q"}, {"NOME", "Faro"}}, {{"AQ", "A"}, {"NOME", "Sopro"}}});
    EXPECT_EQ(Linha(html, "Qualidades Especiais: "), "RD 5(prata), Faro, ");
    EXPECT_EQ(Linha(html, "Ataques Especiais: "), "Sopro, ");
    EXPECT_TRUE(fonte.consultas.contains(
        "dados.especiais|AQ,NOME,TIPO,DADO,QTD_DADO,XFOR,TESTE,HAB_CD,EFEITO,COMPLEMENTO|ID_MOD = 8|99"));
    // Without columns or abilities both lines must be gone, not left empty.
    html = Modelo({});
    EXPECT_EQ(Linha(html, "Qualidades Especiais: "), "(sem linha)");
    EXPECT_EQ(Linha(html, "Ataques Especiais: "), "(sem linha)");
}

TEST_F(PaginasCriaturaTest, RaceLines)
{
    struct Caso {
        const char *nome;
        TColunas colunas;
        const char *rotulo, *valor;
    };
    // The columns shared by the cases on racial levels: an ID_CLA other than 0, two hit dice, the
    // die and the type. Each case adds only what it is about.
    const TColunas racial = {{"ID_CLA", "12"}, {"QTD_DV", "2"}, {"DV", "d8"}, {"TIPO", "Humanoide"}};
    // Joins the case's own columns to the shared ones and leaves racial as it was.
    const auto com = [&](TColunas extra) { return racial + extra; };
    // Several race lines behave unlike the template's: speed, alignment, and space and reach
    // appear even with no data, and the challenge is printed as stored, without a plus sign. BBA
    // 15 is described as two thirds of the hit dice and 10 as half. A save of 12 reads Bom, and an
    // absent one reads Rum. Favoured classes show even when ID_CLA is 0, but an id without digits
    // gives no line.
    const Caso casos[] = {
        {"abilities closed with a full stop", {{"FORCA", "+2"}, {"CARISMA", "-2"}}, "Atributos: ", "+2 de Força, -2 de Carisma."},
        {"land speed always computed", {}, "Deslocamento: ", "0 m (0 quadrados)"},
        {"space and reach always", {{"ESPACO", "1,5"}, {"ALCANCE", "1,5"}}, "Espaço/Alcance: ", "1,5/1,5"},
        {"damage reduction before spell resistance", {{"RM", "12"}, {"RD", "5"}, {"RD_TIPO", "mágica"}},
         "Qualidades Especiais: ", "RD 5(mágica), RM 12, "},
        {"alignment always", {}, "Tendência: ", "  e "},
        {"challenge as written", {{"ND", "1/2"}}, "Nível de Desafio: ", "1/2"},
        {"no racial levels for ID_CLA 0", {{"ID_CLA", "0"}, {"QTD_DV", "2"}}, "Dado de Vida Racial: ", "(sem linha)"},
        {"favoured class with ID_CLA 0", {{"ID_CLA", "0"}, {"ID_CLAFAV1", "5"}}, "Classe Favorecida: ", "Guerreiro"},
        {"favoured classes joined", {{"ID_CLAFAV1", "5"}, {"ID_CLAFAV2", "7"}, {"ID_CLAFAVF", "9"}},
         "Classe Favorecida: ", "Guerreiro ou Clérigo e fêmeas Mago"},
        {"no favoured class without digits", {{"ID_CLAFAV1", "nenhuma"}}, "Classe Favorecida: ", "(sem linha)"},
        {"racial levels, good fortitude", com({{"BBA", "15"}, {"FORT", "12"}}), "Dado de Vida Racial: ",
         "Um Anão começa com 2 níveis de Humanoide, que fornecem 2d8 Dados de Vida, bônus base de ataque de Clérigo "
         "(2/3 dos DV)e bônus base para os testes de resistência Fort Bom, Ref Rum, Von Rum."},
        {"racial levels, wizard attack", com({{"BBA", "10"}, {"VONT", "12"}, {"REFL", "12"}}), "Dado de Vida Racial: ",
         "Um Anão começa com 2 níveis de Humanoide, que fornecem 2d8 Dados de Vida, bônus base de ataque de mago "
         "(metade dos DV)e bônus base para os testes de resistência Fort Rum, Ref Bom, Von Bom."},
        {"shields tod", com({{"ESCUDOS", "tod"}}), "Sabe usar:", " e todos os escudos(incluindo de corpo)."},
        {"shields Tos", com({{"ESCUDOS", " Tos "}}), "Sabe usar:", " e todos os escudos(incluindo de corpo)."},
        {"shields sim", com({{"ESCUDOS", "sim"}}), "Sabe usar:", " e escudos."},
        {"weapons and armour", com({{"ARM_SIM", "x"}, {"ARM_COM", "x"}, {"ARM_LEV", "x"}, {"ARM_PES", "x"}}),
         "Sabe usar:", " armas simples, comuns, armaduras leves, Pesadas,"},
        {"no proficiency", racial, "Sabe usar:", "(sem linha)"},
        {"a race without language rows", {}, "Idiomas Raciais:", ""},
        {"a race without language rows (additional)", {}, "Idiomas Adicionais:", ""},
        {"no physical row", {}, "Altura:", "de  a "},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(Linha(Raca(c.colunas), c.rotulo), QString::fromUtf8(c.valor));
    }
}

TEST_F(PaginasCriaturaTest, RaceLanguagesAndSpecialAbilitiesByCreature)
{
    // TIPO decides the line: 1 is a racial language and 2 an additional one, also when written "
    // 2". The fourth language has type 9 and must appear on neither line.
    fonte.registros["dados.raca_idm|ID_RAC = 3"] =
        Linhas({{{"ID_IDM", "1"}, {"TIPO", "1"}}, {{"ID_IDM", "2"}, {"TIPO", "2"}}, {{"ID_IDM", "3"}, {"TIPO", " 2"}},
                {{"ID_IDM", "4"}, {"TIPO", "9"}}});
    fonte.nomes["dados.idiomas.IDIOMA|1"] = "Anão";
    fonte.nomes["dados.idiomas.IDIOMA|2"] = "Gnomo";
    fonte.nomes["dados.idiomas.IDIOMA|3"] = "Terran";
    fonte.nomes["dados.idiomas.IDIOMA|4"] = "Dracônico";
    // A race's special abilities are filed under the creature in ID_MON, not under the race's own
    // id 3.
    fonte.registros["dados.especiais|ID_MON = 44"] = Linhas({{{"AQ", "Q"}, {"NOME", "Visão no escuro"}}});
    QString html = Raca({{"ID_MON", "44"}});
    EXPECT_EQ(Linha(html, "Idiomas Raciais:"), "Anão, ");
    EXPECT_EQ(Linha(html, "Idiomas Adicionais:"), "Gnomo, Terran, ");
    EXPECT_FALSE(html.contains("Dracônico"));
    EXPECT_EQ(Linha(html, "Qualidades Especiais: "), "Visão no escuro, ");

    // A creature id that is not a whole number reads no abilities and no picture.
    fonte.consultas.clear();
    html = Raca({{"ID_MON", "44 or 1=1"}});
    EXPECT_EQ(Linha(html, "Qualidades Especiais: "), "(sem linha)");
    // Looks through the whole log, so the test fails if either table is asked with this id in any
    // wording.
    for (const QString &q : fonte.consultas) {
        EXPECT_FALSE(q.contains("especiais")) << q.toStdString();
        EXPECT_FALSE(q.contains("imagens")) << q.toStdString();
    }
}

TEST_F(PaginasCriaturaTest, GoldenTemplateAndRace)
{
    // The picture's address is looked up like any other name, here by the template's own id.
    fonte.nomes["imagens.modelo.IMAGEM|8"] = "https://imagens.exemplo/meio-dragao.png";
    // Fills many columns at once, so the golden page also fixes the order of the lines. INT_MOD
    // "N" puts a null ability among changed ones, and the "&" in the description makes escaping
    // part of the comparison.
    const QString modelo = Modelo(
        {{"ID_FON", "3"}, {"PAGINA", "146"}, {"TIPO", "Dragão"}, {"TAMANHO", "Grande"}, {"SUBTIPO", "<TIPO>, aumentado"},
         {"DV", "d12"}, {"FORCA", "+8"}, {"CONSTITUICAO", "+2"}, {"INT_MOD", "N"}, {"CARISMA", "+2"},
         {"FORTITUDE", "12"}, {"REFLEXOS", "6"}, {"VONTADE", "2"}, {"DESL_TERRA", "9"}, {"DESL_VOO", "18"},
         {"TIPO_VOO", "Médio"}, {"CA_MATURAL", "4"}, {"RD", "5"}, {"RD_TIPO", "magia"}, {"AMBIENTE", "Qualquer"},
         {"ND", "2"}, {"TENDENCIAF", "Frequentemente"}, {"TENDENCIA1", "Caótico"}, {"TENDENCIA2", "Mau"},
         {"AJUSTENIVEL", "3"}, {"DESCRICAO", "Filho de um dragão & de outra criatura."}},
        {{{"AQ", "A"}, {"NOME", "Sopro"}, {"DADO", "d8"}, {"QTD_DADO", "6"}, {"TESTE", "Reflexos"}, {"HAB_CD", "Con"},
          {"EFEITO", "metade"}},
         {{"AQ", "Q"}, {"NOME", "Visão no escuro"}, {"COMPLEMENTO", "18 m"}},
         {{"AQ", "Q"}, {"NOME", "Imunidade"}, {"TIPO", "Ext"}}});
    ConfereGolden("modelo.htm", modelo);

    // For a race the picture is keyed by the creature, so 44 here has to match ID_MON in the
    // columns below.
    fonte.nomes["imagens.monstro.IMAGEM|44"] = "https://imagens.exemplo/anao.png";
    fonte.nomes["dados.planos.PLANO|2"] = "Plano Material";
    // The creature's rows mix a quality and an attack; the attack has dice and a strength
    // multiplier but no save.
    fonte.registros["dados.especiais|ID_MON = 44"] =
        Linhas({{{"AQ", "Q"}, {"NOME", "Visão no escuro"}, {"COMPLEMENTO", "18 m"}},
                {{"AQ", "A"}, {"NOME", "Machado"}, {"DADO", "d8"}, {"QTD_DADO", "1"}, {"XFOR", "1,5"}}});
    fonte.registros["dados.raca_idm|ID_RAC = 3"] =
        Linhas({{{"ID_IDM", "1"}, {"TIPO", "1"}}, {{"ID_IDM", "2"}, {"TIPO", "2"}}, {{"ID_IDM", "3"}, {"TIPO", "2"}}});
    fonte.nomes["dados.idiomas.IDIOMA|1"] = "Anão";
    fonte.nomes["dados.idiomas.IDIOMA|2"] = "Gnomo";
    fonte.nomes["dados.idiomas.IDIOMA|3"] = "Terran";
    // Height, weight and ages come from dados.raca, a separate record from the dados.vracas row
    // that Raca files. Without this record the height line would read only "de  a ".
    fonte.registros["dados.raca|ID = 3"] = FonteFalsa::Linha(
        {{"ALTURA", "1,2 m"}, {"ALTURAF", "1,4 m"}, {"PESO", "60 kg"}, {"PESOF", "90 kg"}, {"ADULTO", "40"},
         {"MADURO", "125"}, {"VELHO", "188"}, {"VENERAVEL", "250"}});
    // ID_CLA and QTD_DV are both set, so this page also includes the racial hit dice and
    // proficiency lines. ID_CLAFAV1 and ID_CLAFAVF point to class names planted in SetUp, and
    // ID_PLN to the plane filed above.
    const QString raca = Raca(
        {{"ID_FON", "3"}, {"PAGINA", "14"}, {"TIPO", "Humanoide"}, {"TAMANHO", "Médio"}, {"SUBTIPO", "Anão"},
         {"ID_MON", "44"}, {"CONSTITUICAO", "+2"}, {"CARISMA", "-2"}, {"DESL_TERRA", "6"}, {"DESL_ESCALA", "3"},
         {"CA_MATURAL", "1"}, {"ESPACO", "1,5"}, {"ALCANCE", "1,5"}, {"RM", "11"}, {"ID_PLN", "2"},
         {"AMBIENTE", "Montanhas"}, {"CLIMA", "Temperado"}, {"ORGANIZACAO", "Clã"}, {"ND", "1/2"},
         {"TENDENCIAF", "Geralmente"}, {"TENDENCIA1", "Leal"}, {"TENDENCIA2", "Bom"}, {"AJUSTENIVEL", "+1"},
         {"ID_CLA", "12"}, {"BBA", "20"}, {"FORT", "12"}, {"REFL", "6"}, {"VONT", "6"}, {"QTD_DV", "2"}, {"DV", "d8"},
         {"PRC_NIV", "2"}, {"ARM_SIM", "x"}, {"ARM_LEV", "x"}, {"ARM_MED", "x"}, {"ESCUDOS", "Sim"},
         {"ID_CLAFAV1", "5"}, {"ID_CLAFAVF", "7"}, {"DESCRICAO", "Robustos <e> teimosos."}});
    ConfereGolden("raca.htm", raca);
}
