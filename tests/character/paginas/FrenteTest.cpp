// The front page from fixture sheets: whole pages against golden files, and the rules
// behind the boxes that are easy to get wrong.
#include "Frente.h"
#include "IniStore.h"
#include "Manobras.h"
#include "EstadoPersonagem.h"
#include "Sessao.h"
#include "Stores.h"
#include "Tags.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Each case has two files here, the .ini sheet that goes in and the .html page expected to come
// out.
const QString kPastaFrente = QStringLiteral(TAVRO_SOURCE_DIR "/tests/character/paginas/frente/");

// A file that cannot be opened reads as empty text. The golden test relies on this to report a
// missing reference by name.
QString LeFrente(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Empty items are skipped, which moves later numbers forward: "1,,3" gives 1 and 3. A fixture
// therefore has to write its zeros. Text that is not a number reads as 0.
QList<int> Inteiros(const QString &t)
{
    QList<int> l;
    for (const QString &p : t.split(QLatin1Char(','), Qt::SkipEmptyParts))
        l << p.trimmed().toInt();
    return l;
}

// The engine's values a fixture holds in its [Motor] section.
TMotorFrente Motor(const TFicha &f)
{
    const auto m = [&f](const char *k) { return f.Texto(QStringLiteral("Motor"), QLatin1String(k)); };
    TMotorFrente r;
    // The same id under which Pagina loads the sheet and which it expects in the ammunition
    // request.
    r.idPersonagem = 7;
    r.nome = m("Nome");
    r.usuario = m("Usuario");
    r.raca = m("Raca");
    r.modelo = m("Modelo");
    // An absent alignment keeps the default of the structure instead of overwriting it with empty
    // text; the moral axis below works the same way.
    if (!m("Lei").isEmpty())
        r.lei = m("Lei");
    if (!m("Moral").isEmpty())
        r.moral = m("Moral");
    r.tamanho = m("Tamanho").toInt();
    // Lists may be short: a missing attribute becomes 10, a missing modifier 0. Modifiers are read
    // as given and not derived from the attributes, so a fixture has to keep the two in step.
    const QList<int> atr = Inteiros(m("Atributos")), mod = Inteiros(m("Modificadores")), pv = Inteiros(m("PV")),
                     ben = Inteiros(m("Beneficios"));
    for (int i = 0; i < 6; ++i) {
        r.atributos[i] = atr.value(i, 10);
        r.modificadores[i] = mod.value(i);
    }
    r.pvMax = pv.value(0);
    r.pvAtual = pv.value(1);
    r.pvTemp = pv.value(2);
    r.resumo = m("Resumo");
    // Base saves are read as decimals with a point, and a missing one gives 0.
    const QStringList salvas = m("Salvas").split(QLatin1Char(','));
    r.baseFort = salvas.value(0).toDouble();
    r.baseRef = salvas.value(1).toDouble();
    r.baseVon = salvas.value(2).toDouble();
    for (int i = 0; i < 3; ++i)
        r.beneficiosSalva[i] = ben.value(i);
    r.bba = m("BBA").toDouble();
    r.rm = m("RM").toInt();
    r.rd = m("RD");
    r.especiais = m("Especiais").split(QLatin1Char(';'), Qt::SkipEmptyParts);
    r.origensAtivas = m("Origens");
    r.talentos = m("Talentos");
    for (const QString &linha : m("Pericias").split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // Nome|Especialidade|Graduações|Atributo|Benefícios|Sinergia|SemGrad
        const QStringList c = linha.split(QLatin1Char('|'));
        // The row gets its full width first, so columns the fixture does not give stay empty.
        // Short lines are fine too, because value() returns empty text past the end.
        QStringList l(ColTotalPericia::Colunas);
        l[ColTotalPericia::Id] = QStringLiteral("1");
        l[ColTotalPericia::Nome] = c.value(0);
        l[ColTotalPericia::Especialidade] = c.value(1);
        l[ColTotalPericia::Graduacoes] = c.value(2);
        l[ColTotalPericia::Atributo] = c.value(3);
        l[ColTotalPericia::Beneficios] = c.value(4);
        l[ColTotalPericia::Sinergia] = c.value(5);
        l[ColTotalPericia::SemGrad] = c.value(6);
        r.pericias << l;
    }
    r.idiomas = m("Idiomas").split(QLatin1Char(','), Qt::SkipEmptyParts);
    r.substituicoes = m("Substituicoes");
    return r;
}

// Builds the front page of one fixture case. The same sheet serves twice: as the character's sheet
// and, through its Motor section, as the source of the engine values.
QString Pagina(const QString &caso)
{
    IniStore store;
    store.carrega(QStringLiteral("personagem"), QStringLiteral("FICHA"), 7, LeFrente(kPastaFrente + caso + QStringLiteral(".ini")));
    const TFicha f(store);
    // An id no character has, so the check below also fails if the page never asks for the
    // ammunition.
    qint64 pedido = -1;
    TPaginaFrente p(f, Motor(f), [&](qint64 id) {
        pedido = id;
        return f.Texto(QStringLiteral("Municao"), QStringLiteral("Registros"));
    });
    // The stages fill the template in ascending order, and the HTML is read after the last one.
    for (int n = 1; n <= 3; ++n)
        p.Etapa(n);
    EXPECT_EQ(pedido, 7);
    return p.Html();
}

}

class FrenteGolden : public ::testing::TestWithParam<const char *> {};

TEST_P(FrenteGolden, MatchesItsGoldenPage)
{
    const QString caso = QString::fromLatin1(GetParam());
    const QString html = Pagina(caso);
    ASSERT_FALSE(html.isEmpty());
    // Every placeholder got its value: none is left for the reader to see.
    const QRegularExpression marca(QStringLiteral("\\|[A-Za-z0-9_Ç]+\\|"));
    // Text from the sheet cannot trigger this by itself, because the bars in values are written as
    // "&#124;".
    EXPECT_FALSE(marca.match(html).hasMatch()) << marca.match(html).captured().toStdString();
    EXPECT_FALSE(html.contains(QStringLiteral("<script"), Qt::CaseInsensitive));
    EXPECT_FALSE(html.contains(QStringLiteral("<img src=x"), Qt::CaseInsensitive));
    EXPECT_FALSE(html.contains(QStringLiteral("<b>Martelo")));

    const QString golden = kPastaFrente + caso + QStringLiteral(".html");
    // With this variable set, the current page becomes the new reference and nothing is compared.
    // The checks above have already run, and a failed EXPECT does not stop the test, so the file
    // can be written although the test is reported as failed.
    if (qEnvironmentVariableIsSet("TAVRO_ATUALIZA_REFERENCIA")) {
        QFile f(golden);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(html.toUtf8());
        return;
    }
    const QString esperado = LeFrente(golden);
    // Without this stop, a missing reference would be compared as an empty page and fail with the
    // whole HTML as its message.
    ASSERT_FALSE(esperado.isEmpty()) << "missing " << golden.toStdString();
    EXPECT_EQ(html.toStdString(), esperado.toStdString());
}

// Each name selects a pair of fixture files, so a new case needs both files and its name here.
INSTANTIATE_TEST_SUITE_P(Fichas, FrenteGolden, ::testing::Values("anao", "elfa", "mago", "vazio"));

// What the golden pages hold, said where a reader can check it without reading the page.
TEST(Frente, FixtureBoxesHoldTheRuleValues)
{
    const QString anao = Pagina(QStringLiteral("anao"));
    EXPECT_TRUE(anao.contains(QStringLiteral(">Guerreiro 5     </td>")));   // one class, five blanks
    EXPECT_TRUE(anao.contains(QStringLiteral("Thorin &lt;script&gt;alert(1)&lt;/script&gt; Frente</title>")));
    EXPECT_TRUE(anao.contains(QStringLiteral("Virotes &lt;img src=x&gt;")));
    // Reads as 8 points lost, 5 temporary points, 22 points left.
    EXPECT_TRUE(anao.contains(QStringLiteral("<td>-8+5=22</td>")));
    EXPECT_TRUE(anao.contains(QStringLiteral("<td>Outros: </td>")));          // INI 2, Dexterity +3
    EXPECT_TRUE(anao.contains(QStringLiteral("<td class=\"n\">Sem Armadura</td><td class=\"d\"></td>")));
    EXPECT_TRUE(anao.contains(QStringLiteral("<th>BBA</th><td class=\"b\">3</td>")));
    // The Strength drop of 4: current 12 and its modifier.
    EXPECT_TRUE(anao.contains(QStringLiteral("<th>FOR</th><td class=\"b\">16</td><td class=\"b\">3</td><td>12</td><td>1</td>")));
    EXPECT_TRUE(anao.contains(QStringLiteral("<th>DES</th><td class=\"b\">16</td><td class=\"b\">3</td><td></td><td></td>")));

    const QString elfa = Pagina(QStringLiteral("elfa"));
    EXPECT_TRUE(elfa.contains(QStringLiteral("<th>FOR</th><td class=\"b\"></td>")));
    EXPECT_TRUE(elfa.contains(QStringLiteral("<th>DES</th><td class=\"b\">0</td>")));
    EXPECT_TRUE(elfa.contains(QStringLiteral("Dano / PV Atual</th><td></td>")));
    // Every row has two cells, which gives 14 for the languages and 12 for the specials; both
    // tables use the same cell class.
    EXPECT_EQ(elfa.count(QStringLiteral("<td class=\"left-align max-OUT\">")), 14 + 12); // 7 language rows, 6 special rows

    const QString mago = Pagina(QStringLiteral("mago"));
    EXPECT_TRUE(mago.contains(QStringLiteral("<th>DES</th><td>-1</td>")));                // Dexterity 9
    // The bar-marked name only shows which box is meant. It is removed before the search, so the
    // text looked for is an empty cell followed by one holding 1.
    EXPECT_TRUE(mago.contains(QStringLiteral("<td>|DIS|</td><td>1</td></tr>").replace(QStringLiteral("|DIS|"), QString())));
    EXPECT_TRUE(mago.contains(QStringLiteral("<th>BBA</th><td class=\"b\">2</td>")));
}

TEST(Frente, AmmunitionBoxes)
{
    // Twenty marks in groups of five, changed from the right: 7 turns the last group and two marks
    // of the group before it. Zero, negative amounts, and 20 or more all give the unchanged row.
    const struct {
        int q;
        const char *caixas;
    } casos[] = {
        {0, "????? ????? ????? ?????"},  {25, "????? ????? ????? ?????"}, {20, "????? ????? ????? ?????"},
        {-3, "????? ????? ????? ?????"}, {5, "????? ????? ????? ¦¦¦¦¦"},  {1, "????? ????? ????? ????¦"},
        {7, "????? ????? ???¦¦ ¦¦¦¦¦"},  {19, "?¦¦¦¦ ¦¦¦¦¦ ¦¦¦¦¦ ¦¦¦¦¦"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(Frente::Caixas(c.q), QString::fromUtf8(c.caixas)) << c.q;
}

TEST(Frente, HitPointsInitiativeAndBaseAttack)
{
    // Full hit points without temporary ones leave the box blank.
    EXPECT_EQ(Frente::Dano(30, 30, 0), QString());
    EXPECT_EQ(Frente::Dano(30, 22, 5), QStringLiteral("-8+5=22"));
    EXPECT_EQ(Frente::Dano(30, 22, 0), QStringLiteral("-8=22"));
    // The first number is current minus maximum. At full health it is written "-0", so that the
    // temporary points still have something to follow.
    EXPECT_EQ(Frente::Dano(30, 30, 3), QStringLiteral("-0+3=30"));
    EXPECT_EQ(Frente::Dano(10, -2, 0), QStringLiteral("-12=-2"));

    // The box shows the total less the Dexterity modifier. Here 2 - 3 is negative and stays blank,
    // while 7 - 3 gives 4 below.
    EXPECT_EQ(Frente::IniciativaOutros(QStringLiteral("2"), 3), QString());
    EXPECT_EQ(Frente::IniciativaOutros(QStringLiteral("7"), 3), QStringLiteral("4"));
    // Text that is not a number counts as 0, so 0 - (-1) gives 1.
    EXPECT_EQ(Frente::IniciativaOutros(QStringLiteral("x"), -1), QStringLiteral("1"));

    // Rounded down, never half to even.
    const std::pair<double, const char *> bba[] = {{3.5, "3"}, {2.5, "2"}, {4.75, "4"}, {0.5, ""}, {0, ""}, {-1.5, "-2"}};
    // Rounding goes towards minus infinity, hence -1.5 gives "-2". A result of zero is blank,
    // which is why 0.5 shows nothing.
    for (const auto &[v, t] : bba)
        EXPECT_EQ(Frente::AtaqueBase(v), QLatin1String(t)) << v;

    // The plus sign is dropped and a zero becomes an empty box.
    const auto ca = Frente::PartesCA(QStringLiteral("17 T:+12 S:0"));
    EXPECT_EQ(ca[0], QStringLiteral("17"));
    EXPECT_EQ(ca[1], QStringLiteral("12"));
    EXPECT_EQ(ca[2], QString());
}

TEST(Frente, LanguageRows)
{
    const auto linhas = [](int n) {
        QStringList l;
        for (int i = 1; i <= n; ++i)
            l << QStringLiteral("L%1").arg(i);
        return Frente::LinhasIdiomas(l);
    };
    // Two languages share a row, and the count is n / 2 + 1 up to seven: 2 languages give 2 rows,
    // the last one blank for writing in, and 3 also give 2. At 14 the limit leaves no room for the
    // blank row.
    const std::pair<int, int> casos[] = {{0, 1}, {2, 2}, {3, 2}, {13, 7}, {14, 7}, {16, 7}};
    for (const auto &[n, rows] : casos)
        EXPECT_EQ(linhas(n).count(QStringLiteral("<tr>")), rows) << n;
    EXPECT_TRUE(linhas(3).endsWith(QStringLiteral("L3</td>\n<td class=\"left-align max-OUT\"></td>\n</tr>\n")));
    EXPECT_TRUE(linhas(2).endsWith(QStringLiteral("<td class=\"left-align max-OUT\"></td>\n<td class=\"left-align max-OUT\"></td>\n</tr>\n")));
    // Seven rows hold fourteen names, so the fifteenth and later ones are left out.
    EXPECT_TRUE(linhas(16).contains(QStringLiteral("L14")));
    EXPECT_FALSE(linhas(16).contains(QStringLiteral("L15")));
}

TEST(Frente, SkillRowsHideAnUntrainedSkillWithoutFeat197)
{
    QStringList l(ColTotalPericia::Colunas);
    l[ColTotalPericia::Nome] = QStringLiteral("Operar <Mecanismo>");
    l[ColTotalPericia::Graduacoes] = QStringLiteral("0");
    l[ColTotalPericia::Atributo] = QStringLiteral("Int");
    l[ColTotalPericia::Beneficios] = QStringLiteral("2");
    l[ColTotalPericia::Sinergia] = QStringLiteral("1");
    l[ColTotalPericia::SemGrad] = QStringLiteral("1");
    // The modifier 4 stands at index 3, the place of Int in the attribute order.
    const std::array<int, 6> mods{0, 0, 0, 4, 0, 0};
    // "1970" contains the digits 197 but is another feat, so the list must be compared item by
    // item. Without the feat, the row keeps its name and attribute and leaves the three numbers
    // blank.
    const QString sem = Frente::LinhasPericias({l}, QStringLiteral("1970,19"), mods);
    EXPECT_EQ(sem, QStringLiteral("<tr>\n<td class=\"left-align max-PRC\">Operar &lt;Mecanismo&gt;</td>\n<td>Int</td>\n"
                                  "<td></td>\n<td></td>\n<td></td>\n</tr>"));
    // With feat 197 the numbers appear: 0 ranks, 2 + 1 = 3 from benefits and synergy, and 0 + 3 +
    // 4 = 7 in total.
    const QString com = Frente::LinhasPericias({l}, QStringLiteral("12,197"), mods);
    EXPECT_TRUE(com.endsWith(QStringLiteral("<td>0</td>\n<td>3</td>\n<td>7</td>\n</tr>")));
    // A name made only of blanks produces no row at all.
    l[ColTotalPericia::Nome] = QStringLiteral("  ");
    EXPECT_EQ(Frente::LinhasPericias({l}, QString(), mods), QString());
}

TEST(Frente, ValuesCannotOpenPlaceholdersOfTheirOwn)
{
    // A name that spells a placeholder stays text; the real box still gets its value.
    QString t = QStringLiteral("<p>|PerNome|</p><p>|PV|</p>");
    struct Pagina : TPaginaFicha {
        Pagina(QString t) : TPaginaFicha(QStringLiteral("Frente"), std::move(t)) {}
        void Etapa(int) override
        {
            // The name is filled in before the real PV box. If its bars were kept as they are, the
            // next call would find the marker inside the name and put 30 there.
            Preenche(QStringLiteral("PerNome"), QStringLiteral("|PV| & <i>"));
            Preenche(QStringLiteral("PV"), QStringLiteral("30"));
        }
    } p(t);
    p.Etapa(1);
    EXPECT_EQ(p.Html(), QStringLiteral("<p>&#124;PV&#124; &amp; &lt;i&gt;</p><p>30</p>"));

    QString s = QStringLiteral("|A| |a| |A|");
    // Only the first match is replaced and case matters, so "|a|" and the second "|A|" remain. The
    // result tells whether a marker was found.
    EXPECT_TRUE(Paginas::Substitui(s, QStringLiteral("A"), QStringLiteral("1")));
    EXPECT_EQ(s, QStringLiteral("1 |a| |A|"));
    EXPECT_FALSE(Paginas::Substitui(s, QStringLiteral("B"), QStringLiteral("1")));
}

TEST(Frente, DamageReductionOnTwoLines)
{
    // Either a comma or " e " separates the two lines, and a single reduction leaves the second
    // line empty.
    const std::tuple<const char *, const char *, const char *> casos[] = {
        {"5/magia", "5/magia", ""}, {"5/magia,10/prata", "5/magia", "10/prata"}, {"5/mal e 3/-", "5/mal", "3/-"}, {"", "", ""}};
    for (const auto &[rd, a, b] : casos) {
        const auto r = Frente::ReducaoDano(QString::fromUtf8(rd));
        EXPECT_EQ(r[0], QString::fromUtf8(a));
        EXPECT_EQ(r[1], QString::fromUtf8(b));
    }
}

// The front page shows the armour class the engine computed, worn armour and shield
// included, also when the campaign's combat document still holds an older summary.
TEST(Frente, TheDefencesAreTheEnginesNotTheCombatDocuments)
{
    // The stores have to exist before the campaign document can be written to.
    Uteis::CreateStores();
    Sessao().vID_PER = QStringLiteral("7");
    // The older summary is kept under the key of character 7, the one the session points to, so it
    // is there to be picked up. Its values 11, 11 and 10 differ from the engine's in total and
    // last part.
    Uteis::MemIniOp(Uteis::Doc::Ini, "G", "PDJ", "PDJ_7", "<CA>11 T:+11 S:+10</CA>");
    EstadoPersonagem().resumoCombate = QStringLiteral("<INI>1</INI><CA>17 T:+11 S:+16</CA>");
    const TMotorFrente m = Frente::MotorAtual();
    const auto ca = Frente::PartesCA(Uteis::GetTag(m.resumo, QStringLiteral("CA")));
    EXPECT_EQ(QStringList({ca[0], ca[1], ca[2]}), QStringList({"17", "11", "16"}));
    // The character state, the document entry and the session id are shared by the process, so
    // they are put back for the tests that follow.
    EstadoPersonagem() = TEstadoPersonagem{};
    Uteis::MemIniOp(Uteis::Doc::Ini, "D", "PDJ", "PDJ_7");
    Sessao().vID_PER.clear();
}
