// Traits and flaws, deities, domains, schools, item abilities, materials, skills and planes.
#include "AberturaDescricao.h"
#include "ApoioPaginas.h"
#include "MontaLeitura.h"
#include "PaginasFichas.h"

using namespace Descricoes;

namespace {

// Plants rulebook rows in the fake data source, builds the page through MontaLeitura and checks
// the resulting HTML, so no real database is needed. SetUp supplies the names that ids resolve to,
// the Registro, Divindade and Panteao helpers add rows, and Pagina turns them into HTML. Rows must
// be planted before the page is built, because building is what queries them. The tests share the
// member fonte, whose consultas log also shows which lookups a page made. Fragment checks explain
// single rules, while ConfereGolden compares whole pages.
class PaginasFichasTest : public PaginasTest {
protected:
    // Names are keyed as table.column|id, so "dados.item.ITEM|12" answers the lookup of weapon 12.
    // The base SetUp goes first and these entries are added to what it prepares. Book 3, which
    // tests expect to read "Livro do Jogador", is not planted here.
    void SetUp() override
    {
        PaginasTest::SetUp();
        fonte.livros["40"] = QStringLiteral("Revista do Dragão");
        fonte.nomes["dados.cenario.CENARIO|2"] = QStringLiteral("Reinos de Aldoran");
        fonte.nomes["dados.planos.PLANO|5"] = QStringLiteral("Sete Céus");
        fonte.nomes["dados.item.ITEM|12"] = QStringLiteral("Maça Pesada");
        fonte.nomes["imagens.divindade.IMAGEM|7"] = QStringLiteral("https://exemplo.org/deus.png");
        // The name carries markup on purpose: a page that wrote it raw would fail the escaped text
        // expected in TraitsAndFlaws.
        fonte.usuarios["31"] = QStringLiteral("Mestre <b>Ana</b>");
    }
    // The key has to equal the table and condition the page asks for, ending in "|ID = 4" for id
    // 4. Planting the same id again replaces the row, which lets the case loops reuse one id.
    void Registro(int tipo, const QString &id, const TColunas &colunas)
    {
        const TTabelaTipo t = TabelaDoTipo(tipo);
        fonte.registros[t.banco + '.' + t.tabela + "|ID = " + id] = FonteFalsa::Linha(colunas);
    }
    // EXPECT_TRUE does not stop the test, so after a failed build the HTML is still returned and
    // later checks fail as well. The first failure is the one to look at.
    QString Pagina(int tipo, const QString &id, const QString &nome)
    {
        const TPaginaLida p = MontaLeitura(id, nome, tipo, 0);
        EXPECT_TRUE(p.montada);
        return p.html;
    }
    // A deity page reads two tables: its own row and the domain rows linked by ID_DIV. Both are
    // planted together, and an empty list stands for a deity without domains.
    void Divindade(const QString &id, const TColunas &colunas, const QList<TColunas> &dominios)
    {
        Registro(Divindades, id, colunas);
        fonte.registros["dados.divdom|ID_DIV = " + id] = Linhas(dominios);
    }
    // The deity and the domain of the golden pages.
    void Panteao()
    {
        // ID_ARM 12, ID_PLN 5 and ID_CEN 2 point at names from SetUp. The domains are planted out
        // of order with Guerra twice, so that "Bem, Guerra, Lei" can only come from sorting and
        // removing the repeat.
        Divindade("7",
                  {{"ID_ARM", "12"}, {"POSTOI", "19"}, {"ID_PLN", "5"}, {"PAGINA", "107"}, {"ID_FON", "3"},
                   {"ID_CEN", "2"}, {"SIMBOLO", "Punho segurando raios"}, {"ASPECTO", "Justiça, coragem"},
                   {"POSTOT", "Deus Maior"}, {"TENDENCIAS", "LB, LN, NB"}, {"PLANTEAO", "Pantheon de Aldoran"},
                   {"DESCRICAO", "Dogma: proteger os fracos.\nClero: cavaleiros <errantes>."},
                   {"TENDENCIA2", "Bom"}, {"TENDENCIA1", "Leal"}},
                  {{{"DOMINIO", "Guerra"}}, {{"DOMINIO", "Bem"}}, {{"DOMINIO", "Lei"}}, {{"DOMINIO", "Guerra"}}});
        Registro(Dominios, "9", {{"PAGINA", "186"}, {"ID_FON", "3"}, {"ID_CEN", "0"},
                                 {"DESCRICAO", "Poder concedido: usar armas marciais."}});
        // Position gives both level and id: the fourth name is level 4 and gets id 104.
        // DomainSpellsInLevelOrderAndItsDeities lists the same names, so change both together.
        const char *magias[] = {"Favor Divino", "Arma Espiritual", "Veste Mágica", "Poder Divino", "Coluna de Chamas",
                                "Lâmina da Fé", "Palavra do Poder, Cegar", "Palavra do Poder, Atordoar",
                                "Palavra do Poder, Matar"};
        QList<TColunas> linhas;
        for (int n = 1; n <= 9; ++n) {
            fonte.nomes[QStringLiteral("dados.magias.MAGIA|%1").arg(100 + n)] = QString::fromUtf8(magias[n - 1]);
            linhas << TColunas{{"NIVEL", QString::number(n)}, {"ID_MAG", QString::number(100 + n)}};
            // After the real level 4 spell come an empty row and a level 4 row with spell id 0.
            // Neither may produce a line on the page.
            if (n == 4)
                linhas << TColunas{} << TColunas{{"NIVEL", "4"}, {"ID_MAG", "0"}};
        }
        // The ordering is part of the key, so the page must ask with exactly this text. The rows
        // are already planted in level order.
        fonte.registros["dados.magias_cla|ID_DOM = 9 order by NIVEL"] = Linhas(linhas);
        // Heironar is repeated and Corellan comes second, so the expected "Corellan, Heironar"
        // needs both sorting and removal of repeats.
        fonte.registros["dados.divdom|ID_DOM = 9"] =
            Linhas({{{"DIVINDADE", "Heironar"}}, {{"DIVINDADE", "Corellan"}}, {{"DIVINDADE", "Heironar"}}});
    }
};

}

TEST_F(PaginasFichasTest, DeityPage)
{
    Panteao();
    const QString html = Pagina(Divindades, "7", "Heironar");
    EXPECT_TRUE(html.contains(CampoHtml("", "Divindade: Deus Maior Posto Divino: 19")));
    EXPECT_TRUE(html.contains("<img src=\"https://exemplo.org/deus.png\""));
    EXPECT_TRUE(html.contains(CampoHtml("Cenário: ", "Reinos de Aldoran")));
    EXPECT_TRUE(html.contains(CampoHtml("Plano Natal: ", "Sete Céus")));
    // TENDENCIA1 comes before TENDENCIA2, joined by " e ": "Leal" and "Bom" give "Leal e Bom".
    EXPECT_TRUE(html.contains(CampoHtml("Tendencia: ", "Leal e Bom")));
    EXPECT_TRUE(html.contains(CampoHtml("Domínios: ", "Bem, Guerra, Lei"))) << "sorted, each once";
    EXPECT_TRUE(html.contains(CampoHtml("Arma Favorita: ", "Maça Pesada")));
    EXPECT_FALSE(TemRotulo(html, "Descrição")) << "the deity's description has no heading";
    // A log entry is matched whole, as table, columns, condition and a last field, which is empty
    // for this query.
    EXPECT_TRUE(fonte.consultas.contains("dados.divdom|DOMINIO|ID_DIV = 7|"));
    ConfereGolden("divindade.htm", html);
}

TEST_F(PaginasFichasTest, DeityWithoutDomainsPlaneOrWeapon)
{
    // Blank, worded and comma-joined weapon ids give no weapon line, while " 12 " still finds
    // weapon 12 because surrounding spaces are ignored. For the plane, "", "0" and "x" give no
    // line and "5" does.
    const struct {
        const char *idArm, *idPln;
        bool arma;
    } casos[] = {
        {"", "", false}, {"abc", "0", false}, {"1,2", "x", false}, {" 12 ", "5", true},
    };
    for (const auto &k : casos) {
        SCOPED_TRACE(k.idArm);
        // The log would otherwise still hold the queries of earlier cases, and the loop at the end
        // would judge those too.
        fonte.consultas.clear();
        Divindade("8", {{"ID_ARM", k.idArm}, {"ID_PLN", k.idPln}, {"TENDENCIA1", "Caótico"}}, {});
        const QString html = Pagina(Divindades, "8", "Sem Culto");
        // Unlike weapon and plane, the domain label stays when there is nothing to list. The
        // alignment likewise keeps its joining " e " when the second half is missing.
        EXPECT_TRUE(html.contains(CampoHtml("Domínios: ", "")));
        EXPECT_TRUE(html.contains(CampoHtml("Tendencia: ", "Caótico e ")));
        EXPECT_EQ(TemRotulo(html, "Arma Favorita: "), k.arma);
        EXPECT_EQ(TemRotulo(html, "Plano Natal: "), QString(k.idPln) == "5");
        // A weapon lookup may only be for id 12, so text such as "abc" or "1,2" must be rejected
        // before a query is made.
        for (const QString &q : fonte.consultas)
            EXPECT_FALSE(q.startsWith("dados.item") && !q.endsWith("|12")) << q.toStdString();
    }
}

TEST_F(PaginasFichasTest, DomainSpellsInLevelOrderAndItsDeities)
{
    Panteao();
    const QString html = Pagina(Dominios, "9", "Guerra");
    EXPECT_TRUE(fonte.consultas.contains("dados.magias_cla|NIVEL, ID_MAG|ID_DOM = 9 order by NIVEL|21"));
    EXPECT_TRUE(html.contains(CampoHtml("Magias do Domínio: ", "Guerra")));
    // Starting at the heading and moving forward with each hit proves the order as well as the
    // presence of the spells. A missing line gives -1, which fails the comparison.
    qsizetype ultimo = html.indexOf("Magias do Domínio: ");
    int linhas = 0;
    const QStringList esperadas = {"1 Favor Divino", "2 Arma Espiritual", "3 Veste Mágica", "4 Poder Divino",
                                   "5 Coluna de Chamas", "6 Lâmina da Fé", "7 Palavra do Poder, Cegar",
                                   "8 Palavra do Poder, Atordoar", "9 Palavra do Poder, Matar"};
    for (const QString &e : esperadas) {
        const qsizetype i = html.indexOf(LinhaHtml(e));
        EXPECT_GT(i, ultimo) << e.toStdString();
        ultimo = i;
        ++linhas;
    }
    EXPECT_EQ(html.count("normal'><span style='font-family:\"Calisto MT\",\"serif\"'>4 "), 1)
        << "blank rows and rows without a spell write nothing";
    // One comparison covers two rules: the deity list exists, since -1 would fail, and it stands
    // after the last spell.
    EXPECT_GT(html.indexOf(CampoHtml("Divindades: ", "Corellan, Heironar")), ultimo);
    ConfereGolden("dominio.htm", html);
}

TEST_F(PaginasFichasTest, TraitsAndFlaws)
{
    // Source 99 means a master's own text and shows the author instead of a book; " 99" counts
    // too. Source 0 shows neither line. An edition is written only when it is a usable number:
    // "12" adds "nº 12", while "0" and "x" add nothing. TIPO "0" is a trait, and "1" and "2" are
    // flaws. The expected values are final HTML, already escaped.
    const struct {
        const char *nome, *tipo, *fon, *usu, *edicao;
        const char *centro, *linha; // the line under the centre line; "" for none
    } casos[] = {
        {"de um mestre", "0", "99", "31", "", "Característica", "Do Mestre: |Mestre &lt;b&gt;Ana&lt;/b&gt;"},
        {"de um mestre sem conta", "1", "99", "77", "", "Defeito", "Do Mestre: |"},
        {"de um mestre, id torto", "1", " 99", "12abc", "", "Defeito", "Do Mestre: |"},
        {"de revista", "1", "40", "31", "12", "Defeito", "Fonte: |Revista do Dragão nº 12  <b>Pag:</b> 88"},
        {"sem número", "2", "40", "", "0", "Defeito", "Fonte: |Revista do Dragão  <b>Pag:</b> 88"},
        {"número torto", "0", "3", "", "x", "Característica", "Fonte: |Livro do Jogador  <b>Pag:</b> 88"},
        {"sem fonte", "0", "0", "31", "12", "Característica", ""},
    };
    for (const auto &k : casos) {
        SCOPED_TRACE(k.nome);
        fonte.consultas.clear();
        Registro(CaracteristicasDefeitos, "4",
                 {{"ID_USU", k.usu}, {"ID_FON", k.fon}, {"PAGINA", "88"}, {"DESCRICAO", "Texto."}, {"TIPO", k.tipo},
                  {"EDICAO", k.edicao}});
        const QString html = Pagina(CaracteristicasDefeitos, "4", "Teimoso");
        EXPECT_TRUE(html.contains(CampoHtml("Tipo:", QString::fromUtf8(k.centro))));
        // Splitting "" gives one empty string, so linha[0] is valid even for the case without a
        // line, and the size check skips the value comparison. "Do Mestre: |" gives two parts, the
        // second empty.
        const QStringList linha = QString::fromUtf8(k.linha).split('|');
        if (linha.size() == 2)
            EXPECT_TRUE(html.contains(CampoHtml(linha[0], linha[1]))) << html.toStdString();
        EXPECT_EQ(TemRotulo(html, "Do Mestre: "), linha[0] == "Do Mestre: ");
        EXPECT_EQ(TemRotulo(html, "Fonte: "), linha[0] == "Fonte: ");
        EXPECT_TRUE(TemRotulo(html, "Descrição:"));
        // Only a whole-number author id is ever asked about, and only the server answers it.
        const bool perguntou = fonte.consultas.contains("LerNomeUsuario|" + QString(k.usu));
        // Author 77 is asked about but has no planted name, hence the empty value. "12abc" is
        // never asked about, nor is author 31 when the source is a book.
        EXPECT_EQ(perguntou, linha[0] == "Do Mestre: " && QString(k.usu) != "12abc");
        for (const QString &q : fonte.consultas)
            EXPECT_FALSE(q.startsWith("logins")) << q.toStdString();
    }
}

TEST_F(PaginasFichasTest, AnotherMastersTextShowsAsText)
{
    // Replaces the name from SetUp, so author, description and page name each bring their own
    // markup into one page.
    fonte.usuarios["31"] = QStringLiteral("<img src=x onerror=alert(1)>");
    Registro(CaracteristicasDefeitos, "5",
             {{"ID_USU", "31"}, {"ID_FON", "99"}, {"TIPO", "0"},
              {"DESCRICAO", "Ataque: <script>alert(1)</script>\n<img src=file:///etc/passwd>"}});
    // Calls MontaLeitura directly because the test also needs the list of images, which Pagina
    // does not return.
    const TPaginaLida p = MontaLeitura("5", "Olhar <i>Frio</i>", CaracteristicasDefeitos, 1);
    for (const char *marca : {"<script", "<img", "<i>"})
        EXPECT_FALSE(p.html.contains(marca)) << marca;
    EXPECT_TRUE(p.html.contains("&lt;script&gt;alert(1)&lt;/script&gt;"));
    EXPECT_TRUE(p.html.contains("&lt;img src=file:</b>///etc/passwd&gt;")) << "a label before its colon, as any text";
    EXPECT_TRUE(p.html.contains(CampoHtml("Do Mestre: ", "&lt;img src=x onerror=alert(1)&gt;")));
    // An image tag typed into the text must not become a picture to load either.
    EXPECT_TRUE(p.imagens.isEmpty());
    ConfereGolden("caracteristica.htm", p.html);
}

TEST_F(PaginasFichasTest, CentreLinesOfSchoolsAbilitiesAndMaterials)
{
    // Ability codes are translated only on an exact match: "Arma CC" becomes the long text, while
    // "arma cc" passes through unchanged, as do school and plane types.
    const struct {
        int tipo;
        const char *coluna, *valor, *centro;
    } casos[] = {
        {Habilidades, "TIPO", "Arma CC", "Armas de Ataque Corpo a Corpo"},
        {Habilidades, "TIPO", "Arma AD", "Armas de Ataque à Distância"},
        {Habilidades, "TIPO", "Armadura", "Armadura"},
        {Habilidades, "TIPO", "arma cc", "arma cc"},
        {Escolas, "TIPO", "Disciplina Marcial", "Disciplina Marcial"},
        {Materiais, "EQUIPAMENTO", "ARM,ARD", " Armas, Armaduras"},
        {Planos, "TIPO", "Plano Exterior", "Plano Exterior"},
    };
    for (const auto &k : casos) {
        SCOPED_TRACE(k.valor);
        Registro(k.tipo, "3", {{k.coluna, k.valor}, {"ID_FON", "3"}, {"PAGINA", "9"}, {"ID_CEN", "2"}});
        const QString html = Pagina(k.tipo, "3", "Entrada");
        EXPECT_TRUE(html.contains(CampoHtml("", QString::fromUtf8(k.centro)))) << html.toStdString();
        EXPECT_TRUE(html.contains(CampoHtml("Fonte: ", "Livro do Jogador  <b>Pag:</b> 9")));
        // ID_CEN is planted for every case, so its absence from ability pages is a rule of that
        // page and not a lack of data.
        EXPECT_EQ(html.contains(CampoHtml("Cenário: ", "Reinos de Aldoran")), k.tipo != Habilidades);
        // Schools have a plain description, abilities and materials a headed one.
        EXPECT_EQ(TemRotulo(html, "Descrição"), k.tipo == Habilidades || k.tipo == Materiais);
    }

    // Codes are replaced where they stand and the rest of the text is kept. "ARM,ARD" turns into "
    // Armas" + "," + " Armaduras", which explains the leading space. "ALL" has no space in its
    // replacement, so it follows its comma directly. "VARARD" shows that no separator is needed,
    // and lower case is left alone.
    const struct {
        const char *de, *para;
    } equipamentos[] = {
        {"ARM,ARD", " Armas, Armaduras"},
        {"ESC,MUN,ALL,VAR", " Escudos, Munições,Qualquer Equipamento, Varinhas"},
        {"ARM,ARM", " Armas,ARM"}, // the first of each code only
        {"arm", "arm"},
        {"VARARD", " Varinhas Armaduras"},
        {"", ""},
    };
    for (const auto &e : equipamentos)
        EXPECT_EQ(EquipamentoMaterial(QString::fromUtf8(e.de)), QString::fromUtf8(e.para)) << e.de;
}

TEST_F(PaginasFichasTest, SkillMarks)
{
    // SEM_GRAD always yields a line: "1" gives the prohibition, while "0" and blank give the
    // permission. The other two flags add a line for "1" and nothing for "0" or blank.
    const struct {
        const char *semGrad, *oportunidade, *subtipo;
        QStringList linhas;
    } casos[] = {
        {"1", "1", "1",
         {CampoHtml("** NÃO ** ", "pode ser usada sem Graduação."),
          CampoHtml("* ", "Gera ataques de oportunidade em combate."), CampoHtml("* ", "É necessário declarar seu tipo.")}},
        {"0", "0", "0", {CampoHtml("* ", "Pode ser usada sem Graduação.")}},
        {"", "1", "", {CampoHtml("* ", "Pode ser usada sem Graduação."), CampoHtml("* ", "Gera ataques de oportunidade em combate.")}},
    };
    for (const auto &k : casos) {
        SCOPED_TRACE(k.semGrad);
        Registro(Pericias, "6",
                 {{"ATRIBUTO", "DESTREZA"}, {"TEMPO", "1 Acao Padrao"}, {"SEM_GRAD", k.semGrad},
                  {"OPORTUNIDADE", k.oportunidade}, {"SUBTIPO", k.subtipo}, {"ID_FON", "3"}, {"PAGINA", "70"},
                  {"DESCRICAO", "Use para se equilibrar."}});
        const QString html = Pagina(Pericias, "6", "Equilíbrio");
        EXPECT_TRUE(html.contains(CampoHtml("", "Atributo Chave Destreza")));
        qsizetype ultimo = html.indexOf("Tempo Normal de Uso: ");
        // Stops the test here if the label is missing, since the order checks below have no
        // meaning without a starting point.
        ASSERT_GT(ultimo, 0);
        for (const QString &l : k.linhas) {
            const qsizetype i = html.indexOf(l, ultimo + 1);
            EXPECT_GT(i, ultimo) << l.toStdString();
            ultimo = i;
        }
        // The prohibition label also ends in "* ", so it is counted like the others: the first
        // case has three lines and three matches.
        EXPECT_EQ(html.count("* </span></b><span"), k.linhas.size()) << "no other marked line";
        EXPECT_GT(html.indexOf("Descrição</span>"), ultimo);
    }
    // Row 6 still holds the last case of the loop, so the golden page shows the permission and the
    // opportunity attack line. Reordering the cases changes this page.
    ConfereGolden("pericia.htm", Pagina(Pericias, "6", "Equilíbrio"));
}

TEST_F(PaginasFichasTest, GoldenSchoolAbilityMaterialAndPlane)
{
    Registro(Escolas, "2", {{"PAGINA", "157"}, {"ID_FON", "3"}, {"ID_CEN", "0"}, {"TIPO", "Escola de Magia"},
                            {"DESCRICAO", "Evocação: magias de energia."}});
    ConfereGolden("escola.htm", Pagina(Escolas, "2", "Evocação"));
    Registro(Habilidades, "3", {{"ID_FON", "3"}, {"PAGINA", "224"}, {"CUSTO", "+1"}, {"BONUS", "1"},
                                {"TIPO", "Arma CC"}, {"DESCRICAO", "Flamejante: +1d6 de dano de fogo."}});
    ConfereGolden("habilidade.htm", Pagina(Habilidades, "3", "Flamejante"));
    Registro(Materiais, "4", {{"ID_CEN", "2"}, {"ID_FON", "3"}, {"PAGINA", "283"}, {"EQUIPAMENTO", "ARM,ARD,ESC"},
                              {"DESCRICAO", "Dureza 20 & leveza."}});
    ConfereGolden("material.htm", Pagina(Materiais, "4", "Adamante"));
    // NOME differs from the name passed to Pagina, so the "Título: " check proves that the title
    // comes from the row.
    Registro(Planos, "5", {{"PAGINA", "150"}, {"ID_FON", "3"}, {"ID_CEN", "2"}, {"TIPO", "Plano Exterior"},
                           {"TEMPO", "Normal"}, {"TAMANHO", "Infinito"}, {"GRAVIDADE", "Normal"},
                           {"TENDENCIA", "Leal e Bom"}, {"NOME", "Os Sete Céus Ascendentes"},
                           {"DESCRICAO", "Morfologia: sete camadas."}});
    const QString plano = Pagina(Planos, "5", "Sete Céus");
    // "Características|" splits into a label and an empty value, which is how a bare heading is
    // expected.
    for (const char *r : {"Título: |Os Sete Céus Ascendentes", "Gravidade: |Normal", "Tempo: |Normal",
                          "Tamanho: |Infinito", "Tendência: |Leal e Bom", "Características|"}) {
        const QStringList l = QString::fromUtf8(r).split('|');
        EXPECT_TRUE(plano.contains(CampoHtml(l[0], l[1]))) << r;
    }
    ConfereGolden("plano.htm", plano);
}
