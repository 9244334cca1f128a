// Action and feat pages.
#include "ApoioPaginas.h"
#include "EstadoRegras.h"
#include "AberturaDescricao.h"
#include "MontaLeitura.h"
#include "PaginasAcao.h"

using namespace Descricoes;

namespace {

// Drives the action and feat page builder through the fixture's fake source, fonte, and checks the
// HTML it returns. Acao and Talento plant one record and build its page with MontaLeitura; Linha
// and Notas then cut single values out of the markup. The session's vClasseTalento and the
// character behind PersonagemRegras() live outside the fixture, so they are put back around each
// test, and the action tree must be planted before a page is built.
class PaginasAcaoTest : public PaginasTest {
protected:
    void SetUp() override
    {
        PaginasTest::SetUp();
        PersonagemRegras() = TPersonagemRegras();
        // Combate (1) > Ataque (5) > Manobras (20) > Desarmar (40).
        No(1, "Combate", "");
        No(5, "Ataque", "1");
        No(20, "Manobras", "5");
        No(40, "Desarmar", "20");
    }
    void TearDown() override
    {
        // Feat tests leave a class name here. Without the clear, a later test would build its page
        // with that class still chosen.
        Sessao().vClasseTalento.clear();
        PersonagemRegras() = TPersonagemRegras();
        PaginasTest::TearDown();
    }
    // Stores one tree node in three places: name by id, id by name, and a record holding only the
    // parent. The parent is text so that "" can mark a first-level node. A second node with the
    // same name takes over the id stored under that name.
    void No(int id, const QString &nome, const QString &pai)
    {
        const QString i = QString::number(id);
        fonte.nomes["dados.acoes.ACAO|" + i] = nome;
        fonte.ids["dados.acoes.ACAO|" + nome] = id;
        fonte.registros["dados.acoes|ID = " + i] = FonteFalsa::Linha({{"ID_ACAO_RAIZ", pai}});
    }
    // The action under test always has id 99, which no tree node uses, and the name Golpe. Each
    // call replaces the record, so one test can build several pages in turn.
    QString Acao(const TColunas &c, int origem = 0)
    {
        fonte.registros["dados.acoes|ID = 99"] = FonteFalsa::Linha(c);
        return MontaLeitura("99", "Golpe", Acoes, origem).html;
    }
    // The read-only flag also picks the origin, 1 or 0, so the two arguments always change
    // together.
    QString Talento(const TColunas &c, bool somenteLeitura = false)
    {
        fonte.registros["dados.talento|ID = 70"] = FonteFalsa::Linha(c);
        return MontaLeitura("70", "Ataque Poderoso", Talentos, somenteLeitura ? 1 : 0, somenteLeitura).html;
    }
    // The value of a "CampoValor" or "Centro" line, and whether it was centred.
    static QString Linha(const QString &html, const QString &rotulo, bool *centro = nullptr)
    {
        // The label must be followed at once by the closing markup, so the same words in a
        // description do not match. A trailing space in the label counts: "Guia:" and "Guia: " are
        // different lines.
        const qsizetype i = html.indexOf(Uteis::HtmlTexto(rotulo) + "</span></b><span");
        // This marker keeps an absent line apart from a line whose value is empty. centro is left
        // untouched in that case.
        if (i < 0)
            return QStringLiteral("(sem linha)");
        if (centro) {
            const qsizetype p = html.lastIndexOf("<p ", i);
            *centro = html.mid(p, i - p).contains("text-align:center");
        }
        // The first "'> " after the label ends the style attribute of the value's span; 3 is the
        // length of that mark.
        const qsizetype ini = html.indexOf("'> ", i) + 3;
        return html.mid(ini, html.indexOf("</span></p>", ini) - ini);
    }
    // Returns the starred notes in page order, so comparing the whole list checks order, count and
    // absence of extra notes together.
    static QStringList Notas(const QString &html)
    {
        QStringList r;
        const QString marca = "* </span></b><span";
        for (qsizetype i = html.indexOf(marca); i >= 0; i = html.indexOf(marca, i + 1)) {
            const qsizetype ini = html.indexOf("'> ", i) + 3;
            r << html.mid(ini, html.indexOf("</span></p>", ini) - ini);
        }
        return r;
    }
};

}

TEST_F(PaginasAcaoTest, GuideLineFollowsTheTree)
{
    struct Caso {
        const char *raiz, *idRaiz, *rotulo, *guia;
        bool centro;
    };
    // In the third row parent 20 is Manobras and its parent 5 is Ataque, which gives
    // Ataque|Manobras|Golpe; Combate, one step higher, is not expected. That row is also the only
    // one that is not centred. With RAIZ "1" the label has no trailing space and the action stands
    // alone.
    const Caso casos[] = {
        {"1", "", "Guia:", "Golpe", true},
        {"2", "1", "Guia: ", "Combate|Golpe", true},
        {"3", "20", "Guia: ", "Ataque|Manobras|Golpe", false},
        {"", "5", "Guia: ", "Ataque|Golpe", true},
        {"", "20", "Guia: ", "Ataque|Manobras|Golpe", true},
        {"", "40", "Guia: ", "Ataque|Manobras|Desarmar|Golpe", true},
        {"", "", "Guia: ", "|Golpe", true},
        {"x", "abc", "Guia: ", "|Golpe", true}, // a parent that is no number is a first-level one
        {"7", "12", "Guia: ", "Combate|Ataque|Golpe", true},
        {"", "31", "Guia: ", "||Combate|Golpe", true}, // missing ancestors leave empty names
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.raiz) + "/" + c.idRaiz);
        // Nodes 12 and 31 reuse the names Ataque and Combate, and No() then points those names at
        // the new ids. Planting them only just before their own rows keeps ids 5 and 1 under those
        // names for the rows above.
        if (QString(c.idRaiz) == "12")
            No(12, "Ataque", "1");
        if (QString(c.idRaiz) == "31")
            No(31, "Combate", "");
        bool centro = false;
        // The names read the same whoever opens the page.
        for (int origem : {0, 1}) {
            const QString html = Acao({{"RAIZ", c.raiz}, {"ID_ACAO_RAIZ", c.idRaiz}}, origem);
            EXPECT_EQ(Linha(html, c.rotulo, &centro), QString::fromUtf8(c.guia)) << origem;
            EXPECT_EQ(centro, c.centro);
        }
    }
    // Ancestors are read with whole numbers only.
    for (const QString &q : fonte.consultas)
        EXPECT_FALSE(q.contains("abc")) << q.toStdString();
}

TEST_F(PaginasAcaoTest, ActionLines)
{
    QString html = Acao({{"TIPO", "Especial"}, {"BUF_DEBUF", "D"}, {"TEMPO", "Padrão"}, {"OPORTUNIDADE", "1"},
                         {"DESCRICAO", "<script>alert(1)</script> & mais"}, {"AUTOMACAO", "2"}});
    EXPECT_EQ(Linha(html, "Tipo: "), "Especial");
    EXPECT_EQ(Linha(html, "Tempo de Execução: "), "Ação Padrão");
    // The automation text is fetched from TextoAutomacao and escaped as the page does it, so
    // rewording that text does not break this check.
    EXPECT_EQ(Notas(html), QStringList({"é uma Penalidade", "Gera ataque de oportunidade",
                                        Uteis::HtmlTexto(TextoAutomacao(Acoes, "2"))}));
    EXPECT_FALSE(html.contains("<script>"));
    EXPECT_TRUE(html.contains("&lt;script&gt;alert(1)&lt;/script&gt; &amp; mais"));

    // OPORTUNIDADE "0" and the automation code "9" add no note. The type and time lines stay on
    // the page with an empty value, which is why "" is expected and not "(sem linha)".
    html = Acao({{"BUF_DEBUF", "B"}, {"OPORTUNIDADE", "0"}, {"AUTOMACAO", "9"}});
    EXPECT_EQ(Linha(html, "Tipo: "), "");
    EXPECT_EQ(Linha(html, "Tempo de Execução: "), "");
    EXPECT_EQ(Notas(html), QStringList({"é um Bônus"}));
}

TEST(TextoTalento, ClassBlocks)
{
    // General text comes first, then each class block as ----Name---- followed by a braced part.
    // Braced parts are dropped, so "Geral {x}texto." reads "Geral texto.".
    const QString blocos = "Geral {x}texto.----Guerreiro----{1;2}Texto do guerreiro.----Mago----{3}Texto do mago.";
    struct Caso {
        const char *nome;
        QString descricao;
        bool somenteLeitura;
        const char *classe, *texto;
    };
    // The class counts only when somenteLeitura is true; the second row names Mago and still gets
    // the general text. In the last row the Mago block has no braces, and the search for them must
    // not run on into the {9} of Monge.
    const Caso casos[] = {
        {"no blocks, any opener", "Tudo {oculto}visível.", true, "Mago", "Tudo visível."},
        {"from the list: general text", blocos, false, "Mago", "Geral texto."},
        {"from the level form: second block", blocos, true, "Mago", "Texto do mago."},
        {"from the level form: first block", blocos, true, "Guerreiro", "Texto do guerreiro."},
        {"no class: general text", blocos, true, "", "Geral texto."},
        {"unknown class: general text", blocos, true, "Bardo", "Geral texto."},
        {"a block without a braced part stops at the next block",
         "Geral----Mago----Sem dados.----Monge----{9}Do monge.", true, "Mago", "Sem dados."},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(TextoTalento(c.descricao, c.somenteLeitura, c.classe), QString::fromUtf8(c.texto));
    }
}

TEST_F(PaginasAcaoTest, FeatLines)
{
    // ADD_MAGO carries a leading space on purpose: " 1" must count as 1 and still give the wizard
    // note.
    const TColunas talento = {{"TIPO", "Geral"},     {"TP", "Guerreiro"}, {"RESUMO", "Troca ataque por dano."},
                              {"ADD_MONGE", "6"},    {"ADD_MAGO", " 1"},  {"ADD_GUER", "1"},
                              {"TEMPO", "Livre"},    {"OPORTUNIDADE", "1"}, {"ID_ACAO", "40"},
                              {"AUTOMACAO", "0"},
                              {"DESCRICAO", "Geral.----Guerreiro----{a}Do guerreiro <b>forte</b>.----Mago----{b}Do mago."}};
    for (bool somenteLeitura : {false, true}) {
        SCOPED_TRACE(somenteLeitura);
        // The class is set in both rounds, so the round with false also shows that the feat list
        // ignores it.
        Sessao().vClasseTalento = "Mago";
        const QString html = Talento(talento, somenteLeitura);
        EXPECT_TRUE(html.contains("Tipo Geral (Guerreiro)"));
        EXPECT_TRUE(html.contains("Troca ataque por dano."));
        EXPECT_EQ(Linha(html, "Tempo: "), "Ação Livre");
        EXPECT_EQ(Notas(html),
                  QStringList({"Talento adicional do Monges Nível: 6.", "Pode se escolhido na Lista de Talentos de Magos.",
                               "Pode se escolhido na Lista de Talentos de Guerreiros.",
                               "Seu Uso em combate gera ataques de Oportunidade.",
                               "Ao ser escolhido poderá ser encontrado na guia de Ações ...|Desarmar",
                               Uteis::HtmlTexto(TextoAutomacao(Talentos, "0"))}));
        EXPECT_EQ(html.contains("Do mago."), somenteLeitura);
        // The full stop matters: the type line reads "Tipo Geral (Guerreiro)", so only the
        // description can match "Geral.".
        EXPECT_EQ(html.contains("Geral."), !somenteLeitura);
        EXPECT_FALSE(html.contains("{b}"));
    }

    // The other lines only when their columns say so.
    const QString html = Talento({{"TIPO", "Metamágico"}, {"ADD_MONGE", "0"}, {"ADD_MAGO", "0"}, {"ID_ACAO", " "},
                                  {"DESCRICAO", "Amplia <script>x</script>."}});
    // The "<" right after the type shows that no parenthesis is written when TP is absent.
    EXPECT_TRUE(html.contains("Tipo Metamágico<"));
    // Unlike the action page, a feat without TEMPO has no time line at all. The blank ID_ACAO
    // likewise gives no action note, while the automation note is expected even for an empty code.
    EXPECT_EQ(Linha(html, "Tempo: "), "(sem linha)");
    EXPECT_EQ(Notas(html), QStringList({Uteis::HtmlTexto(TextoAutomacao(Talentos, ""))}));
    EXPECT_FALSE(html.contains("<script>"));
    EXPECT_TRUE(html.contains("Amplia &lt;script&gt;x&lt;/script&gt;."));
}

TEST_F(PaginasAcaoTest, GoldenActionAndFeat)
{
    ConfereGolden("acao.htm", Acao({{"RAIZ", "3"}, {"ID_ACAO_RAIZ", "20"}, {"ID_FON", "3"}, {"PAGINA", "155"},
                                    {"TIPO", "Manobra"}, {"BUF_DEBUF", "D"}, {"TEMPO", "Padrão"},
                                    {"OPORTUNIDADE", "1"}, {"DESCRICAO", "Derruba o oponente & o deixa caído."},
                                    {"AUTOMACAO", "1"}}));
    // Must be set before Talento builds the page, because read-only mode picks the description
    // block by this class.
    Sessao().vClasseTalento = "Mago";
    ConfereGolden("talento.htm",
                  Talento({{"TIPO", "Geral"}, {"TP", "Combate"}, {"ID_FON", "3"}, {"PAGINA", "89"},
                           {"RESUMO", "Troca ataque por dano."}, {"ADD_GUER", "1"}, {"TEMPO", "Livre"},
                           {"ID_ACAO", "40"}, {"AUTOMACAO", "1"},
                           {"DESCRICAO", "Geral.----Guerreiro----{a}Do guerreiro.----Mago----{NIV;2}Do mago, "
                                         "{nota}sem dados."}},
                          true));
}
