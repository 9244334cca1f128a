// The character's description page: which lines it writes from the identity page's
// fields, and the full stops it tidies.
#include "DescricaoPersonagem.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using Descricao::TDadosDescricao;

namespace {

// The page's words without markup, one line per paragraph.
QString DescTexto(const QString &html)
{
    // Starting at the body leaves out the head, whose text would otherwise remain once its tags
    // are stripped.
    QString t = html.mid(html.indexOf(QStringLiteral("<body")));
    // Paragraph ends become line breaks before the tags are removed; afterwards nothing would mark
    // where a line ends.
    t.replace(QRegularExpression(QStringLiteral("</p>")), QStringLiteral("\n"));
    t.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    t.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    t.remove(QStringLiteral("&nbsp;")); // the line breaks
    QStringList linhas;
    for (const QString &l : t.split('\n')) {
        // Runs of white space shrink to one blank and empty lines are dropped, so the comparisons
        // do not depend on the page's layout.
        const QString s = l.simplified();
        if (!s.isEmpty())
            linhas << s;
    }
    return linhas.join('\n');
}

// A character without template, school, deity, domains, organisations or history texts. Each test
// adds what it needs, so the lines it expects come from those fields.
TDadosDescricao DescBase()
{
    TDadosDescricao d;
    d.nome = QStringLiteral("Borin");
    d.raca = QStringLiteral("Anão");
    d.idade = QStringLiteral("52");
    d.altura = QStringLiteral("1,30");
    d.tamanho = QStringLiteral("Médio");
    d.peso = QStringLiteral("70");
    d.sexo = QStringLiteral("Masculino");
    d.lei = QStringLiteral("Leal");
    d.moral = QStringLiteral("Bom");
    d.nascimento = QStringLiteral("03/04/1120");
    d.idiomas = {QStringLiteral("Comum"), QStringLiteral("Anão")};
    return d;
}

}

TEST(DescricaoPersonagem, RaceTemplateAndBirthLines)
{
    TDadosDescricao d = DescBase();
    QString t = DescTexto(Descricao::Pagina(d));
    // Matching from the name through to Aparência in one piece also shows that the fields left
    // unset write nothing in between.
    EXPECT_TRUE(t.startsWith("Borin\nRaça: Anão\nDados Pessoais\nIdade: 52\nAltura: 1,30 (Médio)\nPeso: 70\n"
                             "Sexo: Masculino\nTendência: Leal/Bom\nData de Nascimento: 03/04/1120\nIdiomas:\nComum\nAnão\n"
                             "Aparência:"))
        << t.toStdString();
    EXPECT_FALSE(t.contains("Domínios:")) << "no domain, no heading";

    d.modelo = QStringLiteral("Meio-Dragão");
    EXPECT_TRUE(DescTexto(Descricao::Pagina(d)).contains("Raça: Anão (Meio-Dragão)"));
    // A template without a race: no race line at all.
    d.raca.reset();
    EXPECT_FALSE(DescTexto(Descricao::Pagina(d)).contains("Raça:"));

    // A home town moves the birth date into the sentence.
    d = DescBase();
    // The birth date then appears just in the sentence with the town, so it is not given twice.
    d.memos[Historico::Natal] = QStringLiteral("Forja Alta");
    t = DescTexto(Descricao::Pagina(d));
    EXPECT_FALSE(t.contains("Data de Nascimento:"));
    EXPECT_TRUE(t.contains("Nascido em 03/04/1120 na cidade de Forja Alta.")) << t.toStdString();
}

TEST(DescricaoPersonagem, FullStopsAfterCommasAndBlanksAreTidiedAndTypedTextStaysText)
{
    TDadosDescricao d = DescBase();
    d.dominios = {QStringLiteral("Terra")};
    // The page puts a full stop after each text, which can leave a doubled mark. "forja," would
    // end in ",." and "ferreiro, " in ", .", and both are reduced to one full stop; so is the ".
    // ." after "pão. ". A text ending in a full stop with no blank, like the hammer's, keeps both.
    d.memos[Historico::Objetivo] = QStringLiteral("reerguer a forja,");
    d.memos[Historico::Robe] = QStringLiteral("ferreiro, ");
    d.memos[Historico::Comida] = QStringLiteral("pão. ");
    d.memos[Historico::Itens] = QStringLiteral("um martelo.");
    d.memos[Historico::Lema] = QStringLiteral("<b>Pedra</b>");
    d.memos[Historico::Tracos] = QStringLiteral("uma cicatriz");
    const QString html = Descricao::Pagina(d);
    const QString t = DescTexto(html);
    EXPECT_TRUE(t.contains("Domínios:\nTerra"));
    EXPECT_TRUE(t.contains("E Seu Objetivo reerguer a forja.")) << t.toStdString();
    EXPECT_TRUE(t.contains("Um(a) ferreiro.")) << t.toStdString();
    EXPECT_TRUE(t.contains("Aprecia comer pão.")) << t.toStdString();
    EXPECT_TRUE(t.contains("E ainda traz consigo um martelo..")) << "a full stop alone stays";
    EXPECT_TRUE(t.contains("Traz consigo marcas externas uma cicatriz.")) << t.toStdString();
    // Checked on the raw page, because DescTexto strips tags and would hide a <b> that had been
    // let through.
    EXPECT_FALSE(html.contains("<b>Pedra</b>")) << "typed markup is shown as text";
    EXPECT_TRUE(html.trimmed().endsWith("</html>"));
}

TEST(DescricaoPersonagem, DeityDomainsSchoolsAndOrganisations)
{
    TDadosDescricao d = DescBase();
    d.escola = QStringLiteral("Evocação");
    d.proibida1 = QStringLiteral("Ilusão");
    d.proibida2 = QStringLiteral("Necromancia");
    d.divindade = QStringLiteral("Heironeous");
    d.dominios = {QStringLiteral("Bem"), QStringLiteral("Guerra")};
    d.organizacao = QStringLiteral("Harpistas");
    d.organizacao2 = QStringLiteral("Guilda da Lua");
    const QString t = DescTexto(Descricao::Pagina(d));
    // One joined text fixes the order of these lines as well as their wording. The two forbidden
    // schools share a line, while each domain gets its own.
    EXPECT_TRUE(t.contains("Especializado na Escola: Evocação\nEscolas Proibidas: Ilusão Necromancia\n"
                           "Divindade Patrona: Heironeous\nDomínios:\nBem\nGuerra\nOrganização Principal: Harpistas\n"
                           "Organização Secundária, Oculta ou Espião: Guilda da Lua\n"))
        << t.toStdString();
    // A deity chosen as nothing (the combo cleared) writes no deity line.
    d.divindade.reset();
    EXPECT_FALSE(DescTexto(Descricao::Pagina(d)).contains("Divindade Patrona:"));
}
