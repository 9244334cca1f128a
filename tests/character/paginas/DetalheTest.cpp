// The detailed page from fixture values and fake rows: whole pages against golden files,
// the orderings that are easy to get wrong, the detail cache, and the filter that a body
// read back from the server passes through.
#include "Campanha.h"
#include "Detalhe.h"
#include "Pagina.h"
#include "PaginasFixture.h"
#include "Sessao.h"

#include <gtest/gtest.h>

using namespace paginas;

namespace {

// Golden pages are read from the source tree through a path fixed at compile time, so the tests do
// not depend on the directory they run in.
const QString kPasta = QStringLiteral(TAVRO_SOURCE_DIR "/tests/character/paginas/detalhe/");

// Builds one magic ability row as the engine would hand it over. Only the uses column goes through
// UTF-8, because it carries accented text such as "Nível/dia"; the other three arguments have to
// stay plain ASCII.
QStringList Hab(const char *fonte, const char *idMagia, const char *usos, const char *nc)
{
    // The list starts at its full width with empty strings, so every column can be assigned by
    // index and the columns not set below read as empty.
    QStringList l(ColHabMagica::Colunas);
    l[ColHabMagica::Fonte] = QLatin1String(fonte);
    l[ColHabMagica::IdMagia] = QLatin1String(idMagia);
    l[ColHabMagica::UsosDia] = QString::fromUtf8(usos);
    l[ColHabMagica::NivelConj] = QLatin1String(nc);
    return l;
}

// Builds one feat row. The detail, such as the weapon a feat was taken for, travels in the Tipo
// column, and an empty one means the feat is printed without brackets.
QStringList Talento(const char *id, const char *nome, const char *detalhe)
{
    QStringList l(ColTalento::Colunas);
    l[ColTalento::Id] = QLatin1String(id);
    l[ColTalento::Texto] = QString::fromUtf8(nome);
    l[ColTalento::Tipo] = QString::fromUtf8(detalhe);
    return l;
}

// Builds one quality row. The first argument decides whether it is listed: in the expected pages
// the "Q" rows appear among the special qualities, while the "A" row does not.
QStringList Qualidade(const char *aq, const char *nome, const char *valor)
{
    QStringList l(ColQualidade::Colunas);
    l[ColQualidade::AQ] = QLatin1String(aq);
    l[ColQualidade::Nome] = QString::fromUtf8(nome);
    l[ColQualidade::Complemento] = QString::fromUtf8(valor);
    return l;
}

// The sheet behind the complete page. Attack numbers jump from 0 to 3, one defect carries markup,
// and DescCA starts with a blank that must not reach the page. A prepared spell reads as
// id[count][class][...], so 12[2][5][x] becomes "2 Mísseis Mágicos(Mag 1º)", while the entry with
// id "x" has to be skipped.
const char *const kFichaCompleta = R"([Persona]
Sexo=4
Carcact01=Corajoso
Defeito01=Teimoso
Defeito02=Desajeitado <x>
[Imprimir]
Classes=Clérigo 3 / Mago 2
DadosdeVida=3d8+2d4+10
NEP=5
Iniciativa=+2
Deslocamento=6m
CA=17
DescCA= (Toque 12)
Fort=5
Ref=2
Von=7
ManobrasEspeciais=Agarrar +4
AtaquesEspeciais=Expulsar Mortos-Vivos
ATQ0=<ATQ>Maça</ATQ><DSC>+4 (1d8+1)</DSC>
ATQ3=<ATQ>Besta</ATQ><DSC>+3 (1d8)</DSC>
Perícias=Concentração +9
Sinergias=Diplomacia +2
[Magias]
Preparadas=12[2][5][x],x[1][5][],7[1][5][]
)";

// Engine values for the complete page. Many rows are there to exercise a rule rather than to
// describe a plausible character, so changing one usually means changing the golden page and the
// expectations of several tests.
TMotorDetalhe MotorCompleto()
{
    TMotorDetalhe m;
    m.idPersonagem = 7;
    m.nome = QStringLiteral("Aria");
    m.raca = QStringLiteral("Humana");
    m.tipoCriatura = QStringLiteral("Humanoide");
    m.tamanho = 4;
    m.idModelo = 3;
    m.modelo = QStringLiteral("Meio-Celestial");
    // Each CRLF line tests one shape of template text: a line ending in its colon, a line with two
    // colons, an empty line, and a line with no colon but with markup that must be escaped.
    m.descricaoModelo = QStringLiteral("Ajustes de habilidade:\r\nFor: +4, Des: +2\r\n\r\nSem dois pontos <b>aqui</b>");
    m.categoriaIdade = 1;
    m.atributos = {14, 12, 13, 10, 16, 8};
    m.penalidade = QStringLiteral("Seu Bônus de Destreza está limitado a 1 pela carga Pesada.");
    // A half that a double holds exactly, so the page text "2,5" tests the decimal comma and not
    // rounding.
    m.bba = 2.5;
    m.espacoAlcance = QStringLiteral("1,5m/1,5m");
    m.carga = QStringLiteral("Leve: 12,00Kg");
    m.lei = QStringLiteral("Leal");
    m.moral = QStringLiteral("Bom");
    m.rm = 15;
    // Written without a space after the comma; the page is expected to print "5/mal, 10/frio".
    m.rd = QStringLiteral("5/mal,10/frio");
    // Only the 4 may reach the database. The "x" has to be dropped before the condition "ID in
    // (4)" is built.
    m.dominios = QStringLiteral("4,x");
    // These two counts match the sheet, which holds Carcact01 for the one characteristic and
    // Defeito01 and Defeito02 for the two defects.
    m.caracteristicas = 1;
    m.defeitos = 2;
    // Rows with a source become spell-like abilities, and the letters of the source give the
    // origin shown: TAL9 prints as Talento, ITM4 as Item. Rows without a source are spells, and
    // their uses column then holds the spell level, so "0" lands under Truques de Nv 0. The input
    // order differs from the expected one on purpose of the sort, and spell 29 appears twice to
    // show that it is listed once.
    m.habilidadesMagicas = {
        Hab("TAL9", "21", "1/dia", "5"),     Hab("ITM4", "22", "3/dia", ""),    Hab("DOM4", "23", "sempre ativa", "3"),
        Hab("MOD3", "24", "1/dia", ""),      Hab("MON1", "25", "1/dia", ""),    Hab("MST2", "26", "1/semana", ""),
        Hab("TAL9", "27", "Nível/dia", ""),    Hab("", "28", "0", "5"),           Hab("", "29", "1", "5"),
        Hab("", "29", "1", "5"),             Hab("", "30", "1", ""),
    };
    // An all-empty row, an id that is not a number and a repeated feat with a repeated detail: the
    // page must reduce these six rows to two feats.
    m.talentos = {QStringList(ColTalento::Colunas), Talento("5", "Foco em Arma", "Maça"), Talento("9", "Magia Natural", ""),
                  Talento("5", "Foco em Arma", "Besta"), Talento("x1", "Falso", ""), Talento("5", "Foco em Arma", "Maça")};
    m.qualidades = {Qualidade("Q", "Visão no Escuro", "18m"), Qualidade("A", "Destruir o Mal", ""),
                    Qualidade("Q", "Resistência ao Fogo", "")};
    m.idiomas = {QStringLiteral("Comum"), QStringLiteral("Celestial")};
    m.classes = {{2, QStringLiteral("Clérigo")}, {5, QStringLiteral("Mago")}};
    m.substituicoes = QStringLiteral("Pode escolher 10. ");
    return m;
}

// Fills the fake database. Names are keyed by table, column and id; rows are keyed by table and
// condition, in the wording the page uses for its queries. A change to a query's text therefore
// needs the same change here, or the fixture no longer describes what the page asks for.
void Rotulos(BancoFalso &b)
{
    const char *const nomes[][2] = {
        {"magias.MAGIA.21", "Luz"},       {"magias.MAGIA.22", "Escuridão"},  {"magias.MAGIA.23", "Detectar o Mal"},
        {"magias.MAGIA.24", "Bênção"},     {"magias.MAGIA.25", "Névoa"},      {"magias.MAGIA.26", "Comunhão"},
        {"magias.MAGIA.27", "Curar"},     {"magias.MAGIA.28", "Resistência"}, {"magias.MAGIA.29", "Sono"},
        {"magias.MAGIA.30", "Armadura Arcana"}, {"magias.MAGIA.12", "Mísseis Mágicos"}, {"magias.MAGIA.7", "Escudo Arcano"},
        {"magias.MAGIA.40", "Proteção contra o Mal"}, {"classe.ABREV.5", "Mag"}, {"talentos.TALENTO.9", "Magia Natural"},
        {"talentos.DESCRICAO.5", "Escolha uma arma. Você recebe +1 nas jogadas de ataque."},
        {"talentos.DESCRICAO.9", "----Clérigo----\nConjura sem gestos.\n----Druida----\nFala com animais."},
        {"dominio.DESCRICAO.4", "O domínio do bem. Poderes Concedidos: Conjura magias do bem com +1 NC. Outras."},
    };
    for (const auto &n : nomes)
        b.nomes[QString::fromUtf8(n[0])] = QString::fromUtf8(n[1]);
    // Level 1 for class 5 supplies the "1º" printed after each prepared spell; the "Mag" before it
    // comes from classe.ABREV.5.
    b.linhas[QStringLiteral("magias_cla|ID_CLA = 5 and ID_MAG = 12")] = Registros({{{QStringLiteral("NIVEL"), QStringLiteral("1")}}});
    b.linhas[QStringLiteral("magias_cla|ID_CLA = 5 and ID_MAG = 7")] = Registros({{{QStringLiteral("NIVEL"), QStringLiteral("1")}}});
    b.linhas[QStringLiteral("caracteristicas|TIPO = 0 and CARACTERISTICA = 'Corajoso'")] =
        Registros({{{QStringLiteral("DESCRICAO"), QStringLiteral("Não foge de uma luta.")}}});
    b.linhas[QStringLiteral("caracteristicas|TIPO = 1 and CARACTERISTICA = 'Teimoso'")] =
        Registros({{{QStringLiteral("DESCRICAO"), QStringLiteral("Nunca muda de ideia.")}}});
    // The condition holds the raw name, angle brackets included. Escaping belongs to the page's
    // HTML and must not leak into the value looked up.
    b.linhas[QStringLiteral("caracteristicas|TIPO = 1 and CARACTERISTICA = 'Desajeitado <x>'")] =
        Registros({{{QStringLiteral("DESCRICAO"), QStringLiteral("Derruba coisas.")}}});
    b.linhas[QStringLiteral("dominio|ID in (4)")] = Registros({{{QStringLiteral("ID"), QStringLiteral("4")},
                                                                {QStringLiteral("DOMINIO"), QStringLiteral("Bem")},
                                                                {QStringLiteral("DESCRICAO"), QStringLiteral("O domínio do bem.")}}});
    // The level in this row is the number printed before the spell, giving "1 Proteção contra o
    // Mal".
    b.linhas[QStringLiteral("magias_cla|ID_DOM = 4 order by NIVEL")] =
        Registros({{{QStringLiteral("NIVEL"), QStringLiteral("1")}, {QStringLiteral("ID_MAG"), QStringLiteral("40")}}});
}

// Holds one character's sheet and database for the length of a test. Both outlive a single build,
// so a second Monta sees the flag and the stored body that the first one left behind, which is
// what the cache tests rely on.
struct Montagem {
    IniStore store;
    BancoFalso banco;
    QString html;

    explicit Montagem(const char *ini = kFichaCompleta)
    {
        // The theme lives in the shared session, so it is set here instead of relying on whatever
        // an earlier test left in it.
        Sessao().vTema = 0;
        store.carrega(QStringLiteral("personagem"), QStringLiteral("FICHA"), 7, QString::fromUtf8(ini));
        Rotulos(banco);
    }
    // Builds a page from start to end with a new page object each time. The six stages run in
    // ascending order and Conclui follows them; only then is the HTML read.
    QString Monta(const TMotorDetalhe &m = MotorCompleto())
    {
        const TFicha f(store);
        TPaginaDetalhe p(f, m, banco.Fontes());
        for (int n = 1; n <= 6; ++n)
            p.Etapa(n);
        p.Conclui();
        html = p.Html();
        return html;
    }
    // Reads a value back from the sheet's Imprimir section, where a build leaves its results. The
    // cast is needed because TFicha takes a store it may write to; here it is only read.
    QString Imprimir(const char *chave) const { return TFicha(const_cast<IniStore &>(store)).Texto("Imprimir", chave); }
};

// What a "CampoValor" paragraph writes around a label and its value.
QString Campo(const QString &rotulo, const QString &valor)
{
    // The text is compared byte for byte, including the line break inside the span tag and the
    // blank before the value. Nothing is escaped here, so callers pass text as the page shows it,
    // such as "&lt;x&gt;". A value that itself begins with a blank therefore expects two blanks.
    return QStringLiteral("<b><span style='font-family:\"Calisto MT\",\"serif\"'>") + rotulo +
           QStringLiteral("</span></b><span\r\nstyle='font-family:\"Calisto MT\",\"serif\"'> ") + valor +
           QStringLiteral("</span></p>");
}

class DetalhePagina : public ::testing::Test {
protected:
    // The detail cache is shared by the whole process. Without a fresh one, a body built by one
    // test would be appended to the page of the next.
    void SetUp() override { Detalhe::Cache() = Detalhe::TCache(); }
    // Cleared again afterwards because the tests outside this fixture do not reset it.
    void TearDown() override { Detalhe::Cache() = Detalhe::TCache(); }
};

}

TEST_F(DetalhePagina, CompleteCharacterMatchesItsGoldenPage)
{
    Montagem m;
    const QString html = m.Monta();
    // The marker for the start of the page must be gone from the finished text.
    EXPECT_FALSE(html.contains(QStringLiteral("#Inicio#")));
    // Both strings come from the fixture, one from a defect's name and one from the template
    // description, and may appear only in escaped form.
    EXPECT_FALSE(html.contains(QStringLiteral("<x>")));
    EXPECT_FALSE(html.contains(QStringLiteral("<b>aqui")));
    Confere(html, kPasta + QStringLiteral("completo.html"));
}

TEST_F(DetalhePagina, EmptyCharacterMatchesItsGoldenPage)
{
    // The sheet has a section but no keys, and the engine values below keep their defaults except
    // id and name.
    Montagem m("[Imprimir]\n");
    TMotorDetalhe vazio;
    vazio.idPersonagem = 7;
    vazio.nome = QStringLiteral("Sem Nome");
    const QString html = m.Monta(vazio);
    // An optional block with no content must lose its heading too, not print a label with nothing
    // after it.
    EXPECT_FALSE(html.contains(QStringLiteral("Habilidades Similares")));
    EXPECT_FALSE(html.contains(QStringLiteral("Magias Preparadas:")));
    EXPECT_FALSE(html.contains(QStringLiteral("Penalidade:")));
    Confere(html, kPasta + QStringLiteral("vazio.html"));
}

TEST_F(DetalhePagina, StatisticsAndTheirColouring)
{
    Montagem m;
    const QString html = m.Monta();
    // Race, age category, creature type, size and template share one line. Age category 1 reads as
    // Maduro here and size 4 as Médio.
    EXPECT_TRUE(html.contains(QStringLiteral("Humana (M)(Maduro), Humanoide(Médio - Meio-Celestial)")));
    EXPECT_TRUE(html.contains(Campo(QStringLiteral("Base de Ataque:"), QStringLiteral("2,5"))));
    // The sheet holds a bare 17 and " (Toque 12)"; the page adds the sign and joins the two
    // without a blank.
    EXPECT_TRUE(html.contains(Campo(QStringLiteral("CA:"), QStringLiteral("+17(Toque 12)"))));
    // The penalty label and its sentence in red.
    EXPECT_TRUE(html.contains(QStringLiteral("\"serif\"; color:red;'>Penalidade:</span></b>")));
    EXPECT_TRUE(html.contains(QStringLiteral("\"serif\"; color:red;'> Seu Bônus de Destreza")));
    // The closing quote right after "serif" is the uncoloured style, so this fails if the label
    // were written a second time or without its colour.
    EXPECT_FALSE(html.contains(QStringLiteral("\"serif\"'>Penalidade:")));
}

TEST_F(DetalhePagina, SpellLikeAbilitiesByFrequencyThenSpellsByLevel)
{
    Montagem m;
    const QString html = m.Monta();
    // Expected order: always active, then uses per day from high to low, then the frequency
    // without a number, then per week. The three 1/dia entries keep the order in which
    // MotorCompleto lists them. An empty caster level leaves out the "NC:" part, as for Escuridão.
    const QStringList ordem = {
        Campo(QStringLiteral("Detectar o Mal"), QStringLiteral(" (sempre ativa NC: 3)(Org: Domínio)")),
        Campo(QStringLiteral("Escuridão"), QStringLiteral(" (3/dia)(Org: Item)")),
        Campo(QStringLiteral("Luz"), QStringLiteral(" (1/dia NC: 5)(Org: Talento)")),
        Campo(QStringLiteral("Bênção"), QStringLiteral(" (1/dia)(Org: Modelo)")),
        Campo(QStringLiteral("Névoa"), QStringLiteral(" (1/dia)(Org: Raça)")),
        // The second pass names the feat behind a frequency no count reads.
        Campo(QStringLiteral("Curar"), QStringLiteral(" (Nível/dia)(Org: Magia Natural)")),
        Campo(QStringLiteral("Comunhão"), QStringLiteral(" (1/semana)(Org: Bônus)")),
        Campo(QStringLiteral("Truques de Nv 0: "), QStringLiteral("Resistência(NC: 5)")),
        Campo(QStringLiteral("Magias de Nv 1: "), QStringLiteral("Sono(NC: 5), Armadura Arcana")),
    };
    qsizetype antes = html.indexOf(Campo(QStringLiteral("Habilidades Similares à Magias:"), QString()));
    // The search has to start from a heading that exists. From -1, the first entry would pass
    // wherever it stood.
    ASSERT_GE(antes, 0);
    for (const QString &t : ordem) {
        const qsizetype i = html.indexOf(t);
        EXPECT_GT(i, antes) << t.toStdString();
        // An entry that is missing gives -1 and fails its own check; keeping the larger position
        // means the entries after it are still compared with the last one found.
        antes = std::max(antes, i);
    }
}

TEST_F(DetalhePagina, FeatsQualitiesLanguagesAndPreparedSpells)
{
    Montagem m;
    const QString html = m.Monta();
    // Taken three times with two details: once, both details once each; a feat id that is
    // no number is left out.
    EXPECT_TRUE(html.contains(Campo(QStringLiteral("Talentos:"), QStringLiteral("Foco em Arma (Maça, Besta), Magia Natural"))));
    // The order is damage reduction, spell resistance, the "Q" qualities, then the domain's
    // granted power. That power is cut from the domain description: the text after "Poderes
    // Concedidos:" up to its first full stop, so "Outras." is dropped. The trailing comma and
    // blank are part of the expected text.
    EXPECT_TRUE(html.contains(Campo(
        QStringLiteral("Qualidades Especiais:"),
        QStringLiteral("5/mal, 10/frio, Resistência à Magia 15, Visão no Escuro(18m), Resistência ao Fogo, Conjura magias "
                       "do bem com +1 NC., "))));
    // The front page reads the qualities without the resistance and the reduction.
    EXPECT_EQ(m.Imprimir("QualidadesEspeciais"),
              QStringLiteral("Visão no Escuro(18m), Resistência ao Fogo, Conjura magias do bem com +1 NC., "));
    EXPECT_TRUE(html.contains(Campo(QStringLiteral("Idiomas:"), QStringLiteral("Comum, Celestial, "))));
    EXPECT_TRUE(html.contains(Campo(QStringLiteral("Magias Preparadas:"),
                                    QStringLiteral("2 Mísseis Mágicos(Mag 1º), 1 Escudo Arcano(Mag 1º), "))));
    // "12,x,7": 12 and 7 looked up, nothing for "x".
    QStringList preparadas;
    // The fake records a query as table, columns, condition and more, separated by bars, so
    // section 2 is the condition. Filtering on ID_CLA leaves out the domain's spell query, which
    // uses ID_DOM.
    for (const QString &c : m.banco.consultas)
        if (c.contains(QStringLiteral("ID_CLA")))
            preparadas << c.section(QLatin1Char('|'), 2, 2);
    EXPECT_EQ(preparadas, (QStringList{"ID_CLA = 5 and ID_MAG = 12", "ID_CLA = 5 and ID_MAG = 7"}));
    // The id "x" from the domain list must not appear in the condition.
    EXPECT_TRUE(m.banco.consultas.contains(QStringLiteral("dados.dominio|ID,DOMINIO,DESCRICAO|ID in (4)|")));
}

TEST_F(DetalhePagina, DetailBody)
{
    Montagem m;
    const QString html = m.Monta();
    // One characteristic and both defects, each name bound as an SQL string.
    EXPECT_TRUE(html.contains(Campo(QStringLiteral("Corajoso:"), QStringLiteral("Não foge de uma luta."))));
    EXPECT_TRUE(html.contains(Campo(QStringLiteral("Teimoso:"), QStringLiteral("Nunca muda de ideia."))));
    // The label is escaped although the row was found under the raw name.
    EXPECT_TRUE(html.contains(Campo(QStringLiteral("Desajeitado &lt;x&gt;:"), QStringLiteral("Derruba coisas."))));
    // The character's class part of a feat description.
    EXPECT_TRUE(html.contains(Campo(QStringLiteral("Magia Natural:"), QStringLiteral("Conjura sem gestos.\n"))));
    // The character has no Druida class, so that part of the description must stay out.
    EXPECT_FALSE(html.contains(QStringLiteral("Fala com animais")));
    // The domain and its spells, the template with its lines bold through ":".
    EXPECT_TRUE(html.contains(QStringLiteral(">1 Proteção contra o Mal</span>")));
    // Only the first colon splits the line: "For:" becomes the bold label and "+4, Des: +2" stays
    // whole as its value.
    EXPECT_TRUE(html.contains(Campo(QStringLiteral("For:"), QStringLiteral("+4, Des: +2"))));
    EXPECT_TRUE(html.contains(Campo(QStringLiteral("Ajustes de habilidade:"), QString())));
    // Without a colon there is no label, so the line is written as one escaped text.
    EXPECT_TRUE(html.contains(QStringLiteral(">Sem dois pontos &lt;b&gt;aqui&lt;/b&gt;</span>")));
}

TEST(DetalheFuncoes, FeatDescriptionPartsAndBaseAttack)
{
    const QString t = QStringLiteral("Geral.\n----Clérigo----\nDo clérigo.\n----Mago----\nDo mago.\n");
    // A matching part loses its heading line but keeps its final line break.
    EXPECT_EQ(Detalhe::ParteDescricao(t, {QStringLiteral("Clérigo")}), QStringLiteral("Do clérigo.\n"));
    // A later class's part replaces an earlier one.
    EXPECT_EQ(Detalhe::ParteDescricao(t, {QStringLiteral("Clérigo"), QStringLiteral("Mago")}), QStringLiteral("Do mago.\n"));
    // With no matching part, the text before the first heading is returned, here without the line
    // break that followed it.
    EXPECT_EQ(Detalhe::ParteDescricao(t, {QStringLiteral("Ladino")}), QStringLiteral("Geral."));
    EXPECT_EQ(Detalhe::ParteDescricao(QStringLiteral("Sem partes."), {}), QStringLiteral("Sem partes."));
    // Whole numbers show no decimals and zero is written as "0". The front page has a function of
    // the same name with other rules: it rounds down and leaves zero blank.
    EXPECT_EQ(Detalhe::AtaqueBase(3), QStringLiteral("3"));
    EXPECT_EQ(Detalhe::AtaqueBase(2.25), QStringLiteral("2,25"));
    EXPECT_EQ(Detalhe::AtaqueBase(0), QStringLiteral("0"));
}

// The cache: the first page stores the body, the next ones append it.
TEST_F(DetalhePagina, FirstBuildStoresTheBodyAndTheNextReusesIt)
{
    Montagem m;
    const QString primeira = m.Monta();
    ASSERT_EQ(m.banco.gravados.size(), 1);
    EXPECT_TRUE(m.banco.gravados[0].contains(QStringLiteral("Corajoso:")));
    // Only the descriptive body is stored. Statistics stay outside it, so they are built anew for
    // each page and cannot go stale in the cache.
    EXPECT_FALSE(m.banco.gravados[0].contains(QStringLiteral("Base de Ataque:")));
    // "True" tells later builds that a stored body may be reused. It sits in the sheet, so the
    // sheet itself has to be saved, which the next line counts.
    EXPECT_EQ(m.Imprimir("NotMontDet"), QStringLiteral("True"));
    EXPECT_EQ(m.banco.fichasGravadas, 1);

    // The recorded calls are cleared so that the checks below see only what the second build asked
    // for.
    m.banco.consultas.clear();
    m.banco.pedidosNome.clear();
    const QString segunda = m.Monta();
    EXPECT_EQ(m.banco.gravados.size(), 1);
    EXPECT_TRUE(m.banco.consultas.filter(QStringLiteral("caracteristicas")).isEmpty());
    EXPECT_TRUE(m.banco.consultas.filter(QStringLiteral("dominio")).isEmpty());
    EXPECT_TRUE(m.banco.pedidosNome.filter(QStringLiteral("talentos.DESCRICAO")).isEmpty());
    // A count of exactly one catches both a body that was lost and one that was built and then
    // appended as well.
    EXPECT_EQ(segunda.count(QStringLiteral("Corajoso:")), 1);
    EXPECT_EQ(segunda.count(QStringLiteral("Descrição dos Talentos:")), 1);
    EXPECT_TRUE(segunda.contains(QStringLiteral("Proteção contra o Mal")));

    // Another character opened: the memory is gone, the server's copy is read back.
    Uteis::LimpaPer();
    EXPECT_FALSE(Detalhe::Cache().ativo);
    m.banco.consultas.clear();
    const QString terceira = m.Monta();
    EXPECT_TRUE(m.banco.consultas.filter(QStringLiteral("caracteristicas")).isEmpty());
    EXPECT_EQ(terceira.count(QStringLiteral("Corajoso:")), 1);
}

TEST_F(DetalhePagina, ASavedLevelOrAnEmptyStoredBodyBuildsItAgain)
{
    // In "nivel" the memory still holds a body but the sheet's flag withdraws it. In the other two
    // the flag still says True, but memory is empty and the server's copy has no content. All
    // three must build the body again.
    for (const char *caso : {"nivel", "vazio", "branco"}) {
        SCOPED_TRACE(caso);
        // SetUp runs once for the test, not once per pass of this loop, so the cache has to be
        // reset by hand.
        Detalhe::Cache() = Detalhe::TCache();
        Montagem m;
        m.Monta();
        ASSERT_EQ(m.banco.gravados.size(), 1);
        if (QLatin1String(caso) == QLatin1String("nivel")) {
            TFicha(m.store).SetTexto(QStringLiteral("Imprimir"), QStringLiteral("NotMontDet"), QStringLiteral("False"));
        } else {
            // Dropping the memory copy forces the build to read the server's text, which the next
            // line replaces.
            Detalhe::Cache() = Detalhe::TCache();
            m.banco.detalhes = QLatin1String(caso) == QLatin1String("vazio") ? QString() : QStringLiteral(" \r\n ");
        }
        const QString html = m.Monta();
        // The first store came from the build before the change, so a second one proves that the
        // body was rebuilt and saved.
        EXPECT_EQ(m.banco.gravados.size(), 2);
        EXPECT_EQ(html.count(QStringLiteral("Corajoso:")), 1);
        EXPECT_TRUE(html.trimmed().endsWith(QStringLiteral("</html>")));
    }
}

TEST_F(DetalhePagina, AFailedStoreIsReportedAndNotTrusted)
{
    Montagem m;
    // Makes the fake refuse to store the body. The page must still show it, since building it did
    // not depend on the store.
    m.banco.gravaDetalhes = false;
    const QString html = m.Monta();
    EXPECT_TRUE(html.contains(QStringLiteral("Corajoso:")));
    ASSERT_EQ(m.banco.erros.size(), 1);
    EXPECT_TRUE(m.banco.erros[0].contains(QStringLiteral("DETALHES")) || m.banco.erros[0].contains(QStringLiteral("detalhes")));
    // With nothing on the server, a True flag would send the next build to a copy that does not
    // exist. For the same reason the memory copy stays inactive and the sheet is not saved.
    EXPECT_EQ(m.Imprimir("NotMontDet"), QStringLiteral("False"));
    EXPECT_FALSE(Detalhe::Cache().ativo);
    EXPECT_EQ(m.banco.fichasGravadas, 0);
    m.banco.consultas.clear();
    m.Monta();
    // The queries run again, which shows that the second build started from the database.
    EXPECT_FALSE(m.banco.consultas.filter(QStringLiteral("caracteristicas")).isEmpty());
}

TEST_F(DetalhePagina, AHostileStoredBodyShowsNoneOfItsMarkup)
{
    Montagem m;
    // The flag says True while the fixture has emptied the memory, so the build has to take its
    // body from the server text set below.
    TFicha(m.store).SetTexto(QStringLiteral("Imprimir"), QStringLiteral("NotMontDet"), QStringLiteral("True"));
    m.banco.detalhes = QStringLiteral(
        "</span></p><p class=MsoNormal onclick=\"roubar()\">Olá<script>alert(1)</script>"
        "<a href=\"lnk:ABRIR|x\">clique</a><img src=\"http://mal.example/x.png\"></p></div></body></html>");
    const QString html = m.Monta();
    EXPECT_FALSE(html.contains(QStringLiteral("<script"), Qt::CaseInsensitive));
    EXPECT_FALSE(html.contains(QStringLiteral("alert")));
    EXPECT_FALSE(html.contains(QStringLiteral("lnk:")));
    EXPECT_FALSE(html.contains(QStringLiteral("<img")));
    EXPECT_FALSE(html.contains(QStringLiteral("onclick")));
    // The script goes with its content, the link loses its tag but keeps its text, and the
    // paragraph keeps only its class.
    EXPECT_TRUE(html.contains(QStringLiteral("<p class=MsoNormal>Oláclique</p>")));
    // Nothing is stored, so the checks above are about the text read back and not about a body
    // built in its place.
    EXPECT_TRUE(m.banco.gravados.isEmpty());
}

TEST(DetalheSanitiza, KeepsTheBuildersMarkupAndDropsTheRest)
{
    Sessao().vTema = 0;
    // BuildPage appends to one page kept inside Uteis, from "Iniciar" until FecharPagina returns
    // it, so these calls have to stay in this order.
    Uteis::BuildPage(QStringLiteral("Iniciar"));
    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Rótulo & <cia>:"), QStringLiteral("Valor 'x' \"y\""));
    Uteis::BuildPage(QStringLiteral("LinhaNegrito"), QStringLiteral("Negrito"));
    Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
    Uteis::BuildPage(QStringLiteral("Titulo"), QStringLiteral("Título"));
    const QString pagina = Uteis::FecharPagina();
    // Only the part from the section's opening tag on is filtered; the document head before it is
    // not part of a body.
    const QString corpo = pagina.mid(pagina.indexOf(QStringLiteral("<div class=WordSection1>")));
    const QString limpo = Detalhe::Sanitiza(corpo);
    // The builder's paragraphs come through as it wrote them.
    for (const char *t : {"<p class=MsoNormal style='margin-bottom:0cm;margin-bottom:.0001pt;line-height:\r\nnormal'>",
                          "<b><span style='font-family:\"Calisto MT\",\"serif\"'>Rótulo &amp; &lt;cia&gt;:</span></b>",
                          "'> Valor &#39;x&#39; &quot;y&quot;</span></p>", "<b style='mso-bidi-font-weight:normal'>",
                          "&nbsp;</span></p>", "<o:p></o:p>", "<u>"})
        EXPECT_TRUE(limpo.contains(QString::fromUtf8(t)) || limpo.contains(QString::fromUtf8(t).remove(QStringLiteral("\r\n"))))
            << t << "\n"
            << limpo.toStdString();

    // Script, style, iframe and svg vanish with their content, and an unclosed script takes the
    // rest of the text with it. Other unknown tags, such as a link, lose the tag and keep their
    // text. A style holding url( or expression( is dropped whole. The quoted '>' in a title must
    // not end its tag. Existing entities are not escaped twice, while bare '<', '>' and '&' are.
    const struct {
        const char *entrada, *saida;
    } casos[] = {
        {"<script>alert(1)</script>ok", "ok"},
        {"<SCRIPT src=x></SCRIPT >ok", "ok"},
        {"<script>sem fim", ""},
        {"<style>p{}</style><p>a</p>", "<p>a</p>"},
        {"<a href=\"lnk:MAGIA|1\">link</a>", "link"},
        {"<img src=\"http://x.example/a.png\">", ""},
        {"<p onclick=\"x()\" class=MsoNormal>a</p>", "<p class=MsoNormal>a</p>"},
        {"<span style=\"background:url(http://x)\">a</span>", "<span>a</span>"},
        {"<span style='x:expression(alert(1))'>a</span>", "<span>a</span>"},
        {"<p class=\"a b\">a</p>", "<p>a</p>"},
        {"<p title='>'>a</p>", "<p>a</p>"},
        {"<iframe src=x>dentro</iframe>fora", "fora"},
        {"<!-- <script>x</script> -->ok", "ok"},
        {"<!DOCTYPE html><?xml x?>ok", "ok"},
        {"a < b > c & d &amp; &#39;", "a &lt; b &gt; c &amp; d &amp; &#39;"},
        {"<b>x</b><br/><br>", "<b>x</b><br><br>"},
        {"<td colspan=2 onmouseover=x width=\"50%\">a</td>", "<td colspan=\"2\" width=\"50%\">a</td>"},
        {"<svg onload=alert(1)><circle/></svg>ok", "ok"},
        {"<p", ""},
        {"texto", "texto"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(Detalhe::Sanitiza(QString::fromUtf8(c.entrada)), QString::fromUtf8(c.saida)) << c.entrada;
}
