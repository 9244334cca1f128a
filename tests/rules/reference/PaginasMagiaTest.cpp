// Spell, manoeuvre and power pages.
#include "ApoioPaginas.h"
#include "EstadoRegras.h"
#include "AberturaDescricao.h"
#include "MontaLeitura.h"
#include "PaginasMagia.h"

using namespace Descricoes;

namespace {

class PaginasMagiaTest : public PaginasTest {
protected:
    void SetUp() override
    {
        PaginasTest::SetUp();
        PersonagemRegras() = TPersonagemRegras();
        fonte.nomes["dados.escola.ESCOLA|2"] = "Evocação";
        fonte.nomes["dados.escola.ESCOLA|12"] = "Coração de Diamante";
        fonte.nomes["dados.escola.ESCOLA|21"] = "Psicocinese";
        fonte.nomes["dados.classe.CLASSE|7"] = "Clérigo";
        fonte.nomes["dados.classe.CLASSE|5"] = "Feiticeiro";
        fonte.nomes["dados.classe.CLASSE|30"] = "Espadachim";
        fonte.nomes["dados.classe.CLASSE|40"] = "Psion";
    }
    void TearDown() override
    {
        PersonagemRegras() = TPersonagemRegras();
        PaginasTest::TearDown();
    }
    void Magia(const QString &id, const TColunas &c, const QList<TColunas> &classes = {})
    {
        fonte.registros["dados.magias|ID = " + id] = FonteFalsa::Linha(c);
        fonte.registros["dados.magias_cla|coalesce(ID_CLA,0) > 0 and ID_MAG = " + id] = Linhas(classes);
    }
    // The value of a "CampoValor" line, as the page writes it.
    static QString Linha(const QString &html, const QString &rotulo)
    {
        const qsizetype i = html.indexOf(rotulo + "</span></b><span");
        if (i < 0)
            return QStringLiteral("(sem linha)");
        const qsizetype ini = html.indexOf("'> ", i) + 3;
        return html.mid(ini, html.indexOf("</span></p>", ini) - ini);
    }
};

}

TEST(PaginasMagia, FormulaExtrasAndDurationWords)
{
    EXPECT_EQ(ExtraFormula("", "1", "2"), " (1/2 Níveis)");
    EXPECT_EQ(ExtraFormula("10", "x", "2"), " (10 + )");
    EXPECT_EQ(ExtraFormula("", "x", "y"), "") << "no digits: the description alone";
    EXPECT_EQ(ExtraFormula("", "1", "1", "0"), " (1/1 Níveis)") << "a maximum of 0 adds nothing";
    EXPECT_EQ(ExtraFormula("", "1", "1", "5"), " (1/1 Níveis Máximo 5)");

    struct Caso {
        const char *desc, *max, *disc, *texto;
    } casos[] = {
        {"perm ", "", "", "Permanente"},
        {"1 MIN $", "0", "1", "1 Minutos $ (Dissipável)"},
        {"Conc e Rod ", "", "", "Concentração e Rodadas"},
        {"10 Hrs", "", "", "10 Horas"},
        {"Inst", "", " 1", "Instantânea (Dissipável)"},
        {"Rod", "10", "", "Rodadas  (1/2 Níveis Máximo 10)"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.desc);
        const bool formula = QString(c.max) == "10";
        EXPECT_EQ(TextoDuracao(c.desc, "", formula ? "1" : "", formula ? "2" : "", c.max, c.disc), QString::fromUtf8(c.texto));
    }
}

TEST(PaginasMagia, ManoeuvreValuesForTheReader)
{
    PersonagemRegras() = TPersonagemRegras();
    EXPECT_EQ(ValorManobra("", "3", "2", 0), 6);
    EXPECT_EQ(ValorManobra("4", "3", "2", 0), 10);
    PersonagemRegras().nivel = 7;
    EXPECT_EQ(ValorManobra("", "3", "2", 1), 42);
    EXPECT_EQ(ValorManobra("", "3", "2", 0), 6) << "the browser's own list uses neutral values";
    EXPECT_EQ(ValorManobra("", "3", "2", 1, "10"), 10);
    EXPECT_EQ(ValorManobra("", "1", "1", 1, "10"), 7);
    EXPECT_EQ(ValorManobra("", "1", "1", 1, "0"), 7);
    PersonagemRegras() = TPersonagemRegras();
}

TEST(PaginasMagia, DescriptionLabelsBoldEverythingElseText)
{
    const QStringList p = ParagrafosComRotulos(
        "<script>alert(1)</script> Foco: um espelho.\r\n\nComponente Material: pó & Custo de XP: 5.\nFoco Divino: x");
    ASSERT_EQ(p.size(), 4);
    EXPECT_EQ(p[0], "<p class=MsoNormal>&lt;script&gt;alert(1)&lt;/script&gt; <b>Foco:</b> um espelho.</p>");
    EXPECT_EQ(p[1], "<p class=MsoNormal>&nbsp;</p>");
    EXPECT_EQ(p[2], "<p class=MsoNormal><b>Componentes Materiais:</b> pó &amp; <b>Custo de XP:</b> 5.</p>");
    EXPECT_EQ(p[3], "<p class=MsoNormal><b>Foco Divino:</b> x</p>");
    // A first colon of its own is bold as on every page; labels after it still are.
    EXPECT_EQ(ParagrafosComRotulos("Alvo: um <i>Foco:</i>"),
              QStringList{"<p class=MsoNormal><b>Alvo:</b> um &lt;i&gt;<b>Foco:</b>&lt;/i&gt;</p>"});
}

TEST_F(PaginasMagiaTest, SpellLines)
{
    Magia("1", {{"ID_ESC", "2"}, {"COMP_V", "1"}, {"COMP_M", " 1 "}, {"COMP_G", "0"}, {"AEA_DESC", "Um alvo"},
                {"AEA_NUM", "x"}, {"AEA_NIV", "y"}, {"DUR_DESC", "perm"}, {"DUR_MAX", "0"}, {"DUR_NUM", "1"},
                {"DUR_NIV", "2"}, {"EFEITO", "anula"}, {"FORMULACAO", "1 Ação"}},
          {{{"ID_CLA", "5"}, {"NIVEL", "3"}}, {{"ID_CLA", "7"}, {"NIVEL", "4"}}});
    const QString html = MontaLeitura("1", "Bola", Magias, 0).html;
    EXPECT_EQ(Linha(html, "Nível: "), "Fet/Mag 3, Clérigo 4, ");
    EXPECT_EQ(Linha(html, "Componentes: "), "V, M, ");
    EXPECT_EQ(Linha(html, "Alvos, Área ou Efeito: "), "Um alvo");
    EXPECT_EQ(Linha(html, "Duração: "), "Permanente  (1/2 Níveis)");
    EXPECT_EQ(Linha(html, "Teste de Resistência: "), " anula");
    EXPECT_EQ(Linha(html, "Resistência à Magia: "), "(sem linha)");
    EXPECT_EQ(Linha(html, "Dano ou Cura: "), "(sem linha)");
    EXPECT_TRUE(html.contains("'> Evocação</span>")) << "no brackets without a descriptor";
    EXPECT_EQ(Linha(html, "* "), TextoAutomacao(Magias, ""));

    // A power's level list has no shared arcane list, and no components.
    Magia("2", {{"ID_ESC", "21"}}, {{{"ID_CLA", "5"}, {"NIVEL", "1"}}});
    const QString poder = MontaLeitura("2", "Empurrão", Poderes, 0).html;
    EXPECT_EQ(Linha(poder, "Nível: "), "Feiticeiro 1, ");
    EXPECT_EQ(Linha(poder, "Componentes: "), "(sem linha)");
    EXPECT_EQ(Linha(poder, "Exibição: "), "(sem linha)");
}

TEST_F(PaginasMagiaTest, GoldenSpellPowerAndManoeuvre)
{
    Magia("10", {{"ID_ESC", "2"}, {"ELEMENTO_TIPO", "Fogo"}, {"ID_FON", "3"}, {"PAGINA", "203"}, {"COMP_V", "1"},
                 {"COMP_G", "1"}, {"COMP_M", "1"}, {"COMP_F", "1"}, {"COMP_FD", "1"}, {"COMP_XP", "50"},
                 {"FORMULACAO", "1 Ação"}, {"ALCANCE", "Longo"}, {"AEA_DESC", "Esfera de 6 m"}, {"AEA_FIXO", "2"},
                 {"AEA_NUM", "1"}, {"AEA_NIV", "3"}, {"DUR_DESC", "Inst"}, {"DANO_DESC", "1d6 por nível"},
                 {"DANO_NUM", "1"}, {"DANO_NIV", "1"}, {"DANO_MAX", "10"}, {"TESTE", "Reflexos"}, {"EFEITO", "reduz à metade"},
                 {"RM", "Sim"}, {"ID_ITEM", "12"}, {"AUTOMACAO", "0"},
                 {"DESCRICAO", "Uma explosão <script>alert(1)</script>.\nComponente Material: enxofre.\nFoco: um bastão."}},
          {{{"ID_CLA", "5"}, {"NIVEL", "3"}}});
    const TPaginaLida magia = MontaLeitura("10", "Bola de Fogo", Magias, 0);
    EXPECT_FALSE(magia.html.contains("<script"));
    EXPECT_TRUE(magia.html.contains("<b>Componentes Materiais:</b> enxofre."));
    ConfereGolden("magia.htm", magia.html);

    Magia("20", {{"ID_ESC", "21"}, {"MATERIAL", "Auditiva"}, {"COMP_XP", "100"}, {"FORMULACAO", "1 Ação"},
                 {"ALCANCE", "Curto"}, {"DUR_DESC", "Rod $"}, {"DUR_NUM", "1"}, {"DUR_NIV", "1"}, {"DISCIPAVEL", "1"},
                 {"RM", "Não"}, {"AUTOMACAO", "2"}, {"DESCRICAO", "Empurra. Foco: mente."}},
          {{{"ID_CLA", "40"}, {"NIVEL", "2"}}});
    ConfereGolden("poder.htm", MontaLeitura("20", "Empurrão Mental", Poderes, 0).html);

    Magia("30", {{"ID_ESC", "12"}, {"FORMULACAO", "1 Ação Rápida"}, {"ALCANCE", "Pessoal"},
                 {"AEA_DESC", "Cubo de $ m"}, {"AEA_NUM", "3"}, {"AEA_NIV", "2"}, {"DUR_DESC", "Rod $"},
                 {"DUR_FIXO", "5"}, {"DUR_NUM", "1"}, {"DUR_NIV", "1"}, {"DUR_MAX", "10"}, {"DISCIPAVEL", "1"}, {"TESTE", "Vontade"},
                 {"RM", "Sim"}, {"DANO_DESC", "não se aplica"}, {"ID_ITEM", "3"}, {"AUTOMACAO", "1"},
                 {"DESCRICAO", "Postura firme. Foco: sem negrito aqui."}},
          {{{"ID_CLA", "30"}, {"NIVEL", "4"}}});
    const TPaginaLida neutra = MontaLeitura("30", "Postura da Montanha", Manobras, 0);
    EXPECT_EQ(Linha(neutra.html, "Alvos, Área ou Efeito: "), "Cubo de 6 m");
    EXPECT_EQ(Linha(neutra.html, "Duração: "), "Rodada(s) Completa(s) 6(Dissipável)");
    ConfereGolden("manobra_lista.htm", neutra.html);

    PersonagemRegras().nivel = 7;
    const TPaginaLida personagem = MontaLeitura("30", "Postura da Montanha", Manobras, 1);
    EXPECT_EQ(Linha(personagem.html, "Alvos, Área ou Efeito: "), "Cubo de 42 m");
    EXPECT_EQ(Linha(personagem.html, "Duração: "), "Rodada(s) Completa(s) 10(Dissipável)") << "5 + 7 = 12, capped at 10";
    ConfereGolden("manobra_personagem.htm", personagem.html);
}
