// The reading page's frame, the shared blocks and the help topic and organisation pages.
#include "PrintQt.h"
#include "AberturaDescricao.h"
#include "FonteFalsa.h"
#include "MontaLeitura.h"
#include "Pagina.h"
#include "Sessao.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace Descricoes;

namespace {


// Pages are built from a fake source that holds the rows a test puts in and logs the queries made,
// so a test can check both the page and what was asked for.
class MontaLeituraTest : public ::testing::Test {
protected:
    // Rows go in registros under "table|condition", single names in nomes under "table.column|id"
    // and book names in livros under their id. The queries made are logged in consultas.
    FonteFalsa fonte;

    void SetUp() override
    {
        Sessao().vTema = 2; // no parchment: pages stay small and readable
        fonte.livros["3"] = QStringLiteral("Livro do Jogador");
        // The markup characters are there on purpose, to show that book names are escaped too.
        fonte.livros["7"] = QStringLiteral("Guia <Antigo> & Cia");
    }
    // Theme and page are global. A failed ASSERT can leave a test between BuildPage and
    // FecharPagina, so a page still open is closed here before the next test starts.
    void TearDown() override
    {
        Sessao().vTema = 1;
        if (Uteis::PaginaEmConstrucao())
            Uteis::FecharPagina();
    }

    // A row of dados.listas for help topic or organisation `id`.
    void Topico(const QString &id, const QString &fon, const QString &pagina, const QString &descricao)
    {
        // The key must equal the table and condition that the builder asks for, down to the
        // spaces; otherwise the topic counts as missing.
        fonte.registros["dados.listas|ID = " + id] =
            FonteFalsa::Linha({{"ID_FON", fon}, {"PAGINA", pagina}, {"DESCRICAO", descricao}});
    }
    // Keeps only the queries on dados.listas, so lookups such as the book's name don't disturb the
    // comparison.
    QStringList Selects() const { return fonte.consultas.filter(QStringLiteral("dados.listas|")); }

    // A file that can't be read gives a visible text and not an empty one, so it can't pass as
    // equal to an empty page.
    static QString Golden(const char *nome)
    {
        QFile f(QStringLiteral(REFERENCE_GOLDEN "/") + QLatin1String(nome));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("(sem arquivo)");
    }
    static void ConfereGolden(const char *nome, const QString &html)
    {
        // With this variable set, the file is replaced by the page just built and the comparison
        // then reads that same text back. Such a run tests nothing, so compare the new files with
        // the old ones by eye.
        if (qEnvironmentVariableIsSet("TAVRO_GOLDEN_NOVO")) {
            // The inner scope closes the file, and so writes it out, before Golden() opens it
            // again.
            QFile f(QStringLiteral(REFERENCE_GOLDEN "/") + QLatin1String(nome));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(html.toUtf8());
        }
        EXPECT_EQ(html, Golden(nome));
    }
};

}

// Covers the whole page for a help topic and an organisation. The second has markup characters in
// its book and description, so the golden file records the escaping as well.
TEST_F(MontaLeituraTest, GoldenHelpTopicAndOrganisation)
{
    Topico("151", "3", "12", "Convites: o mestre envia.\n\nO jogador aceita.");
    const TPaginaLida topico = MontaLeitura("151", "Convites Para Campanha", Mecanicas, 1);
    ASSERT_TRUE(topico.montada);
    EXPECT_EQ(topico.titulo, "Convites Para Campanha");
    EXPECT_EQ(topico.textoLeitura, "Convites: o mestre envia.\n\nO jogador aceita.");
    ConfereGolden("topico.htm", topico.html);

    Topico("40", "7", "3-4", "Guilda de mercadores <do porto>.");
    const TPaginaLida org = MontaLeitura("40", "Liga Mercante", Organizacoes, 0);
    ConfereGolden("organizacao.htm", org.html);
    // Each page reads its row once, with only the three columns it needs.
    EXPECT_EQ(Selects(), QStringList({"dados.listas|ID_FON,PAGINA,DESCRICAO|ID = 151|1",
                                      "dados.listas|ID_FON,PAGINA,DESCRICAO|ID = 40|1"}));
}

// The empty name is refused before the source is touched: there is no page, no title and no query,
// even with a usable id.
TEST_F(MontaLeituraTest, EmptyNameBuildsNothing)
{
    const TPaginaLida r = MontaLeitura("151", QString(), Mecanicas, 1);
    EXPECT_FALSE(r.montada);
    EXPECT_TRUE(r.html.isEmpty());
    EXPECT_TRUE(r.titulo.isEmpty());
    EXPECT_TRUE(fonte.consultas.isEmpty());
}

// A missing row is not a failure. The name, the kind's heading and the description label are still
// written; the source line and the reading text are left out.
TEST_F(MontaLeituraTest, MissingTopicShowsTheSkeleton)
{
    const TPaginaLida r = MontaLeitura("999", "Sem Linha", Mecanicas, 1);
    ASSERT_TRUE(r.montada);
    EXPECT_TRUE(r.html.contains("Sem Linha"));
    EXPECT_TRUE(r.html.contains("Mecânica de Jogo"));
    EXPECT_TRUE(r.html.contains("Descrição"));
    EXPECT_FALSE(r.html.contains("Fonte: "));
    EXPECT_TRUE(r.textoLeitura.isEmpty());
}

// Ids that are not whole numbers are a missing entry and never reach a query.
TEST_F(MontaLeituraTest, IdsThatAreNotWholeNumbersNeverReachSql)
{
    // This row exists so that reading "12abc" or "12 or 1=1" by its leading digits would show
    // "Doze" and fail the test.
    Topico("12", "3", "1", "Doze");
    for (const char *id : {"12abc", "#", "", " ", "12 or 1=1", "-12", "1.5"}) {
        SCOPED_TRACE(id);
        // The log is cleared on each pass, so the check speaks for this id alone.
        fonte.consultas.clear();
        const TPaginaLida r = MontaLeitura(QString::fromUtf8(id), "Tópico", Mecanicas, 1);
        ASSERT_TRUE(r.montada);
        EXPECT_TRUE(fonte.consultas.isEmpty()) << fonte.consultas.join(';').toStdString();
        EXPECT_FALSE(r.html.contains("Doze"));
        EXPECT_TRUE(r.html.contains("Mecânica de Jogo"));
    }
    fonte.consultas.clear();
    // Spaces around a whole number are allowed and are trimmed before the query, which asks for ID
    // = 12.
    EXPECT_TRUE(MontaLeitura(" 12 ", "Tópico", Mecanicas, 1).html.contains("Doze"));
    EXPECT_EQ(Selects(), QStringList{"dados.listas|ID_FON,PAGINA,DESCRICAO|ID = 12|1"});
}

// Kinds outside the list build a page with no body; the label still takes the name.
TEST_F(MontaLeituraTest, KindsOutsideTheListShowAnEmptyPage)
{
    // One kind above the list and one below it, so both ends of the range check are tested.
    for (int tipo : {20, -1}) {
        SCOPED_TRACE(tipo);
        const TPaginaLida r = MontaLeitura("5", "Dragão Vermelho", tipo, 1);
        ASSERT_TRUE(r.montada);
        EXPECT_EQ(r.titulo, "Dragão Vermelho");
        EXPECT_FALSE(r.html.contains("Dragão"));
        EXPECT_TRUE(r.html.contains("<div class=WordSection1>"));
        EXPECT_TRUE(r.html.endsWith("</html>\r\n"));
    }
    // An unknown kind has no table to read, so nothing may be asked of the source.
    EXPECT_TRUE(fonte.consultas.isEmpty());
}

// Source ids that are zero, empty, negative or not a number leave out the whole line, page number
// included. Only "3" gives it.
TEST_F(MontaLeituraTest, SourceLineOnlyForABookAboveZero)
{
    struct Caso {
        const char *fon;
        bool linha;
    };
    for (const Caso &c : {Caso{"0", false}, Caso{"", false}, Caso{"x", false}, Caso{"-3", false}, Caso{"3", true}}) {
        SCOPED_TRACE(c.fon);
        // Writes over the same row on each pass; only the source changes.
        Topico("8", c.fon, "77", "d");
        const QString html = MontaLeitura("8", "T", Mecanicas, 1).html;
        EXPECT_EQ(html.contains("Fonte: "), c.linha);
        EXPECT_EQ(html.contains("Livro do Jogador  <b>Pag:</b> 77</span>"), c.linha) << html.toStdString();
    }
}

// Data goes into the page as text, the builder's own label as markup.
TEST_F(MontaLeituraTest, DataShowsAsText)
{
    Topico("9", "7", "<b>5</b>", "<script>alert(1)</script>\n<img src=file:///etc/passwd>");
    const TPaginaLida r = MontaLeitura("9", "<i>Nome</i>", Organizacoes, 1);
    EXPECT_FALSE(r.html.contains("<script"));
    EXPECT_FALSE(r.html.contains("<img"));
    EXPECT_FALSE(r.html.contains("<i>Nome"));
    EXPECT_TRUE(r.html.contains("&lt;script&gt;alert(1)&lt;/script&gt;"));
    // The </b> is the builder's own: it sets the text up to the first colon in bold. The < and >
    // around it come from the data and are escaped.
    EXPECT_TRUE(r.html.contains("&lt;img src=file:</b>///etc/passwd&gt;")) << r.html.toStdString();
    EXPECT_TRUE(r.html.contains("Guia &lt;Antigo&gt; &amp; Cia  <b>Pag:</b> &lt;b&gt;5&lt;/b&gt;"));
    // The reading text is plain text and not markup, so it keeps the description unescaped.
    EXPECT_EQ(r.textoLeitura, "<script>alert(1)</script>\n<img src=file:///etc/passwd>");
}

// Pages are built in shared state, so what is left of the first could leak into the second. The
// second has source 0, so any "Fonte: " in it would come from the first.
TEST_F(MontaLeituraTest, TheSecondPageReplacesTheFirst)
{
    Topico("1", "3", "1", "Primeira descrição");
    Topico("2", "0", "", "Segunda descrição");
    const TPaginaLida a = MontaLeitura("1", "Primeiro", Mecanicas, 1);
    const TPaginaLida b = MontaLeitura("2", "Segundo", Organizacoes, 1);
    EXPECT_TRUE(a.html.contains("Primeira descrição"));
    EXPECT_TRUE(b.html.contains("Segunda descrição"));
    // "Primeir" catches both the old name, Primeiro, and the old description, Primeira.
    for (const char *velho : {"Primeir", "Mecânica de Jogo", "Fonte: "})
        EXPECT_FALSE(b.html.contains(velho)) << velho;
    EXPECT_EQ(b.textoLeitura, "Segunda descrição");
}

// The label shows the name with its formula words neutral and its tags removed.
TEST_F(MontaLeituraTest, LabelTakesTheNeutralName)
{
    // The tags go, NV becomes 1 and the double space shrinks to one. No row is set up for this id,
    // so the title depends on the name alone.
    EXPECT_EQ(MontaLeitura("1", "Dano  <X>NV</X> por nível", Mecanicas, 1).titulo, "Dano 1 por nível");
}

// The value of AUTOMACAO picks the sentence and the kind picks its subject. An empty value has a
// sentence of its own, meaning not yet evaluated.
TEST_F(MontaLeituraTest, AutomationNoteInEachKindsWording)
{
    const QString sempre3 =
        QStringLiteral("Estes Modificadores Alteram talentos ou Ações, Ao Ativar verifique os resultados nos mesmos.");
    EXPECT_EQ(TextoAutomacao(Acoes, "0"), QStringLiteral("Esta Ação terá seus modificadores calculados Automaticamente no APP."));
    EXPECT_EQ(TextoAutomacao(Acoes, "1"), QStringLiteral("Esta Ação está apenas parcialmente calculada, verifique seus modificadores."));
    EXPECT_EQ(TextoAutomacao(Acoes, "2"),
              QStringLiteral("Esta Ação NÃO terá seus modificadores calculados no APP, Calcule-os de forma Manual."));
    EXPECT_EQ(TextoAutomacao(Acoes, ""),
              QStringLiteral("Esta Ação ainda NÃO foi avaliada para efeitos de cálculos automáticos de seus modificadores."));
    // These kinds differ only in the subject. Acoes is tested apart because its sentence for the
    // empty value ends differently.
    const QList<QPair<int, QString>> sujeitos = {{Itens, "Este Item"},       {Magias, "Esta Magia"},
                                                 {Manobras, "Esta Manobra"}, {Poderes, "Este Poder"},
                                                 {Talentos, "Este Talento"}};
    for (const auto &[tipo, sujeito] : sujeitos) {
        SCOPED_TRACE(sujeito.toStdString());
        EXPECT_EQ(TextoAutomacao(tipo, "0"), sujeito + " terá seus modificadores calculados Automaticamente no APP.");
        EXPECT_EQ(TextoAutomacao(tipo, "1"), sujeito + " está apenas parcialmente calculada, verifique seus modificadores.");
        EXPECT_EQ(TextoAutomacao(tipo, "2"),
                  sujeito + " NÃO terá seus modificadores calculados no APP, Calcule-os de forma Manual.");
        EXPECT_EQ(TextoAutomacao(tipo, ""),
                  sujeito + " ainda NÃO foi avaliado para efeitos de cálculos automáticos de seus modificadores.");
    }
    for (int tipo : {Acoes, Itens, Magias, Manobras, Poderes, Talentos}) {
        // Value 3 gives one text for all six kinds. The value must match exactly: " 0" with a
        // space gives no note, just like the unknown "4".
        EXPECT_EQ(TextoAutomacao(tipo, "3"), sempre3);
        EXPECT_EQ(TextoAutomacao(tipo, "4"), "");
        EXPECT_EQ(TextoAutomacao(tipo, " 0"), "");
    }
    // Kinds without the column have no note.
    for (int tipo : {Armas, Classes, Mecanicas, Organizacoes})
        EXPECT_EQ(TextoAutomacao(tipo, "0"), "");
}

// The note block writes the wording as a starred line, and nothing for other values.
TEST_F(MontaLeituraTest, AutomationNoteBlock)
{
    // One value with a note and one without, so the star is shown to disappear together with the
    // text.
    for (const char *valor : {"2", "4"}) {
        // Blocks write into the page under construction, so it must be open before the call.
        // FecharPagina() then ends it and returns the HTML.
        Uteis::BuildPage("Iniciar");
        TContextoPagina c;
        c.tipo = Talentos;
        c.registro = FonteFalsa::Linha({{"AUTOMACAO", valor}});
        Blocos::NotaAutomacao(c);
        const QString html = Uteis::FecharPagina();
        EXPECT_EQ(html.contains("<b><span style='font-family:\"Calisto MT\",\"serif\"'>* </span></b>"),
                  QString(valor) == "2");
        EXPECT_EQ(html.contains("Este Talento NÃO terá"), QString(valor) == "2");
    }
}

// A picture is written when the entry has one; only web addresses with a host may load.
TEST_F(MontaLeituraTest, PictureBlockAllowsOnlyWebAddresses)
{
    struct Caso {
        const char *endereco;
        bool permitida;
    };
    const Caso casos[] = {{"https://exemplo.org/espada.png", true}, {"http://exemplo.org/a.png", true},
                          {"file:///home/x/a.png", false},          {"javascript:alert(1)", false},
                          {"data:image/png;base64,AAAA", false},    {"http:///sem-host.png", false},
                          {"ftp://exemplo.org/a.png", false},       {"a.png", false}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.endereco);
        // The spaces at the end check that the address is trimmed before it is judged.
        fonte.nomes["imagens.arma.IMAGEM|31"] = QString::fromUtf8(c.endereco) + "  ";
        Uteis::BuildPage("Iniciar");
        TContextoPagina ctx;
        ctx.id = 31;
        Blocos::Imagem(ctx, "arma");
        const QString html = Uteis::FecharPagina();
        EXPECT_TRUE(html.contains("<img src=\"")) << html.toStdString();
        EXPECT_EQ(ctx.imagens.size(), c.permitida ? 1 : 0);
    }
    // No picture, or an entry without a usable id: nothing at all.
    fonte.nomes["imagens.arma.IMAGEM|31"] = "   ";
    Uteis::BuildPage("Iniciar");
    TContextoPagina ctx;
    ctx.id = 31;
    Blocos::Imagem(ctx, "arma");
    // The id is left at its default, which must stop the block before it asks for a picture.
    TContextoPagina semId;
    // Clears what the call before may have logged, so the check sees only the entry without an id.
    fonte.consultas.clear();
    Blocos::Imagem(semId, "arma");
    EXPECT_TRUE(fonte.consultas.isEmpty());
    EXPECT_FALSE(Uteis::FecharPagina().contains("<img"));
}

// The line appears only when ID_CEN is a number above zero, and the setting's name is escaped like
// other data.
TEST_F(MontaLeituraTest, SettingLineNamesTheSetting)
{
    fonte.nomes["dados.cenario.CENARIO|4"] = "Reinos <Perdidos>";
    for (const char *cen : {"4", "0", "", "x"}) {
        Uteis::BuildPage("Iniciar");
        TContextoPagina c;
        c.registro = FonteFalsa::Linha({{"ID_CEN", cen}});
        Blocos::LinhaCenario(c);
        const QString html = Uteis::FecharPagina();
        EXPECT_EQ(html.contains("Cenário: </span></b><span"), QString(cen) == "4") << cen;
        EXPECT_EQ(html.contains("Reinos &lt;Perdidos&gt;"), QString(cen) == "4") << cen;
    }
}

// A kind that reads a rules table and has no page of its own would show only the common part.
TEST_F(MontaLeituraTest, EveryKindWithARulesTableHasItsOwnPage)
{
    // Walks the kinds by number from Acoes to Criaturas. A kind added in that range with a table
    // but no page of its own makes this test fail.
    for (int tipo = Acoes; tipo <= Criaturas; ++tipo)
        if (!TabelaDoTipo(tipo).tabela.isEmpty()) {
            EXPECT_TRUE(TemPaginaPropria(tipo)) << tipo;
        }
}

// A kind whose page is missing (here the deities' page taken away for the test) shows what
// every page has.
TEST_F(MontaLeituraTest, KindsWithoutTheirOwnPageShowTitleSourceAndDescription)
{
    // RegistrarPagina() returns the builder it replaces. The destructor puts it back even when an
    // ASSERT ends the test early; otherwise later tests would run without the deities' page.
    struct SemPagina {
        TConstrutorPagina propria = RegistrarPagina(Divindades, {});
        ~SemPagina() { RegistrarPagina(Divindades, propria); }
    } semPagina;
    // If there had been no page to take away, the test would prove nothing.
    ASSERT_TRUE(semPagina.propria);
    ASSERT_FALSE(TemPaginaPropria(Divindades));
    const TTabelaTipo t = TabelaDoTipo(Divindades);
    ASSERT_FALSE(t.tabela.isEmpty());
    // The key is built from TabelaDoTipo(), so it follows the table that the builder will read.
    fonte.registros[t.banco + '.' + t.tabela + "|ID = 4"] =
        FonteFalsa::Linha({{"ID_FON", "3"}, {"PAGINA", "9"}, {"DESCRICAO", "Deus do sol"}});
    const TPaginaLida r = MontaLeitura("4", "Pelor", Divindades, 1);
    EXPECT_TRUE(r.html.contains("Pelor"));
    EXPECT_TRUE(r.html.contains("Livro do Jogador  <b>Pag:</b> 9"));
    EXPECT_TRUE(r.html.contains("Deus do sol"));
    EXPECT_EQ(r.textoLeitura, "Deus do sol");
}

TEST_F(MontaLeituraTest, RowsAreWalkedOnceSkippingBlankOnes)
{
    // Three records with only spaces in the middle one. With true it is skipped and two are
    // visited; with false it is visited as well, which makes three.
    const QString registro = FonteFalsa::Linha({{"DOMINIO", "Sol"}}, 1) + "<Reg_0002>  </Reg_0002>"
                             + FonteFalsa::Linha({{"DOMINIO", "Bem"}}, 3);
    QStringList vistos;
    ParaCadaLinha(registro, true, [&](const Uteis::RecordReader &r) { vistos << r.value(u"DOMINIO"); });
    EXPECT_EQ(vistos, QStringList({"Sol", "Bem"}));
    vistos.clear();
    ParaCadaLinha(registro, false, [&](const Uteis::RecordReader &r) { vistos << r.value(u"DOMINIO"); });
    EXPECT_EQ(vistos.size(), 3);
}
