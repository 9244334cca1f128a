// The spell grid: its statements as written and bound, and the rows they give on fixture
// rows of a scratch rules database.
#include "GradeMagias.h"

#include "BancoMemoria.h"
#include "EstadoPersonagem.h"
#include "LeituraRegras.h"

#include <QFile>
#include <gtest/gtest.h>
#include <memory>

namespace {

using Magias::ColGrade::Con;
using Magias::ColGrade::Fav;
using Magias::ColGrade::IdCla;
using Magias::ColGrade::NC;
using Magias::ColGrade::Org;
using Magias::ColGrade::Prep;

// Wraps expected bind values as qint64, so a literal such as 10 doesn't become an int QVariant.
QVariant idGrade(qint64 n) { return QVariant::fromValue(n); }

// A class summary row: id, levels, kind, caster level, highest circle, name.
QStringList classeGrade(const char *id, const char *nv, const char *tipo, const char *nc, const char *circ, const char *nome)
{
    // Every column starts as an empty string, so a column not set below reads as empty and can
    // still be indexed.
    QStringList l(ColResumoClasse::Colunas, QString());
    l[ColResumoClasse::ID] = id;
    l[ColResumoClasse::NV] = nv;
    l[ColResumoClasse::TipoConj] = tipo;
    l[ColResumoClasse::NivelConj] = nc;
    l[ColResumoClasse::Circulo] = circ;
    l[ColResumoClasse::Nome] = QString::fromUtf8(nome);
    return l;
}

// Takes column 0 of each row in grid order, so a comparison checks the sorting and any repeated
// spell as well as which spells are there.
QStringList idsGrade(const Magias::TGradeMagias &g)
{
    QStringList r;
    for (const QStringList &l : g.linhas)
        r << l[0];
    return r;
}

// googletest builds a new fixture object for each test, so every case starts from its own database
// with the same rows. The tests never pass banco on; the member's part is to keep the database
// open until the test ends.
class GradeMagiasTest : public ::testing::Test {
protected:
    std::unique_ptr<BancoMemoria> banco = std::make_unique<BancoMemoria>();

    void SetUp() override
    {
        // The schema comes from the source tree, so the inserts below must fit its real tables and
        // columns. A failed ASSERT in SetUp also keeps the test body from running.
        QFile schema(QStringLiteral(TAVRO_SOURCE_DIR "/data/schema.sql"));
        ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
        ASSERT_TRUE(banco->ExecDD(QString::fromUtf8(schema.readAll())));
        // The rows are chosen for their edges. In magias_cla a class row has ID_DOM 0 and a domain
        // row ID_CLA 0. Spells 105 and 106 differ just where unescaped % and _ would match both.
        // COMP_XP is NULL for 101, 5000 for 104, 0 for 107 and empty text for 111. School 13 of
        // spell 110 has no row in escola. Changing a row can shift the expected lists of several
        // tests.
        ASSERT_TRUE(banco->ExecDD(QStringLiteral(R"(
insert into escola (ID, ESCOLA) values (0, 'Nenhuma'), (1, 'Abjuração'), (5, 'Evocação'), (8, 'Necromancia'), (12, 'Montanha');
insert into dominio (ID, DOMINIO) values (10, 'Sol'), (11, 'Guerra'), (124, 'Corrompida');
insert into classe (ID, CLASSE, ABREV, MAG_TIPO, CONJ_LIST, MOD_MAG_CD, MOD_MAG_QTD) values
  (3, 'Clérigo', 'Clr', 'Divinas', 3, 'Sab', 'Sab'), (5, 'Feiticeiro', 'Fei', 'Arcanas', 5, 'Car', 'Car'),
  (8, 'Mago', 'Mag', 'Arcanas', 8, 'Int', 'Int'), (226, 'Teurgo', 'Teu', NULL, NULL, NULL, NULL),
  (426, 'Espadachim', 'Esp', 'Manobras', 426, 'Sab', 'Sab');
insert into magias (ID, MAGIA, FILTRO, ID_ESC, TESTE, RM, ALCANCE, COMP_V, COMP_G, COMP_XP, ID_FON, DESCRICAO) values
  (101, 'Bola de Fogo', 'Dano', 5, 'Ref', 'Sim', 'Longo', '1', '1', NULL, 1, 'explode'),
  (102, 'Curar Ferimentos', 'Cura', 1, 'Von', 'Sim', 'Toque', '1', '0', NULL, 2, ''),
  (103, 'Luz', 'Utilitário', 0, NULL, 'Não', 'Toque', '1', NULL, NULL, 1, ''),
  (104, 'Desejo', 'Utilitário', 8, '', 'Não', 'Veja texto', '1', '', 5000, 1, ''),
  (105, 'Aura 50%_x', 'Buff', 1, NULL, NULL, 'Pessoal', NULL, NULL, NULL, 1, ''),
  (106, 'Aura 500yx', 'Buff', 1, NULL, NULL, 'Pessoal', NULL, NULL, NULL, 1, ''),
  (107, 'Palavra Sagrada', 'Dano', 1, 'Von', 'Sim', 'Curto', '1', NULL, 0, 1, ''),
  (108, 'Toque Corrompido', 'Debuff', 8, 'Fort', 'Sim', 'Toque', '1', '1', NULL, 1, ''),
  (109, 'Golpe da Montanha', 'Manobra', 12, NULL, NULL, 'Toque', NULL, NULL, NULL, 1, ''),
  (110, 'Corte Sem Escola', 'Manobra', 13, NULL, NULL, 'Toque', NULL, NULL, NULL, 1, ''),
  (111, 'Míssil', 'Dano', 5, NULL, 'Sim', 'Médio', '1', '1', '', 1, ''),
  (112, 'Bênção', 'Buff', 1, NULL, 'Sim', 'Médio', '1', '1', NULL, 3, '');
insert into magias_cla (ID_MAG, ID_CLA, ID_DOM, NIVEL) values
  (101, 5, 0, 3), (101, 8, 0, 3), (102, 3, 0, 1), (103, 5, 0, 0), (103, 3, 0, 0), (104, 5, 0, 9),
  (105, 5, 0, 3), (106, 5, 0, 3), (111, 5, 0, 1), (111, 8, 0, 1), (112, 3, 0, 1),
  (107, 0, 10, 1), (102, 0, 11, 2), (104, 0, 10, 9), (108, 0, 124, 2), (109, 426, 0, 1), (110, 426, 0, 1);
insert into invocacoes (ID, INVOCACAO, CIRCULO, TIPO) values
  (1, 'Rajada', 1, 'Mínima'), (2, 'Voo', 3, 'Menor'), (3, 'Chamas', 5, 'Maior'), (4, 'Sombra', 8, 'Sombria');
)")));
        // Runs after the inserts and again in TearDown, so names remembered from one scratch
        // database don't answer for the next.
        Regras::LimpaNomes();
    }
    void TearDown() override { Regras::LimpaNomes(); }

    // A wizard-cleric with the classes and lists the cases need.
    Magias::TPedidoGrade pedido()
    {
        Magias::TPedidoGrade p;
        // The first entry is a blank row, so the cleric is at index 1, the wizard at index 2, and
        // classes appended by a test follow from index 3.
        p.classes = {QStringList(ColResumoClasse::Colunas, QString()),
                     classeGrade("3", "5", "D", "5", "3", "Clérigo"), classeGrade("8", "5", "A", "5", "3", "Mago")};
        // Both levels match the level 5 of the two class rows above; a test that appends a
        // stronger caster leaves them at 5.
        p.nivelDivino = 5;
        p.nivelArcano = 5;
        return p;
    }
};

// Compares SQL text and bound values without running a statement, so spacing, clause order and the
// order of the values are all part of what is expected.
TEST_F(GradeMagiasTest, StatementsPerModeAreWrittenAndBoundAsGiven)
{
    using Magias::TConsulta;
    // One mark is written per domain, and the values follow the marks: domains 10 and 11, then the
    // level limit 5.
    EXPECT_EQ(Magias::ConsultaDominios({10, 11}, 5),
              (TConsulta{"SELECT ID_MAG,NIVEL,ID_DOM FROM magias_cla WHERE ID_DOM in (?,?) and NIVEL <= ? order by ID_DOM, "
                         "NIVEL, ID",
                         {idGrade(10), idGrade(11), idGrade(5)}}));
    // An arcane class with 10 levels in class 226, with and without extra spells, and without.
    EXPECT_EQ(Magias::ConsultaClasse(5, "3", true, {44, 7}),
              (TConsulta{"SELECT DISTINCT ID_MAG FROM magias_cla WHERE NIVEL = ? and (ID_CLA in (?, ?) or ID_MAG in "
                         "(?,?)) order by ID_MAG",
                         {idGrade(3), idGrade(3), idGrade(5), idGrade(44), idGrade(7)}}));
    // Without extra spells the ID_MAG branch goes away together with its parentheses, so no empty
    // "in ()" is written. The two leading 3s differ in meaning: the first is the circle, the
    // second is class list 3, opened by the true flag beside the class's own list 5.
    EXPECT_EQ(Magias::ConsultaClasse(5, "3", true, {}),
              (TConsulta{"SELECT DISTINCT ID_MAG FROM magias_cla WHERE NIVEL = ? and ID_CLA in (?, ?) order by ID_MAG",
                         {idGrade(3), idGrade(3), idGrade(5)}}));
    // With the flag off the class test shrinks to a single "ID_CLA = ?", while the extra spell
    // keeps its own branch.
    EXPECT_EQ(Magias::ConsultaClasse(5, "2", false, {44}),
              (TConsulta{"SELECT DISTINCT ID_MAG FROM magias_cla WHERE NIVEL = ? and (ID_CLA = ? or ID_MAG in (?)) "
                         "order by ID_MAG",
                         {idGrade(2), idGrade(5), idGrade(44)}}));
    // Class 8 reads its spells and circles from list 5.
    EXPECT_EQ(Magias::ConsultaClasse(8, "1", false, {}).valores, (QVariantList{idGrade(1), idGrade(5)}));
    // The circle is bound first and the list second: 2, then 5 in place of class 8.
    EXPECT_EQ(Magias::ConsultaCirculoLista(8, 2, {}).valores, (QVariantList{idGrade(2), idGrade(5)}));
    EXPECT_EQ(Magias::ConsultaCirculo(8, 101, false),
              (TConsulta{"SELECT NIVEL FROM magias_cla WHERE ID_CLA = ? and ID_MAG = ? order by ID", {idGrade(5), idGrade(101)}}));
    // The flag adds list 3 here too, bound ahead of the class's own list and of the spell.
    EXPECT_EQ(Magias::ConsultaCirculo(5, 101, true).valores, (QVariantList{idGrade(3), idGrade(5), idGrade(101)}));
    // A divine class with allowed sources and banned spells; each part absent on its own.
    Magias::TCampanhaMagias c = Magias::CampanhaMagias("1, 2", "104");
    // The part common to the cases below, with one mark for each of the two spell ids; the cases
    // differ only in the conditions and the ordering after it.
    const QString campos = "SELECT ID,MAGIA,FILTRO,ID_ESC,TESTE,RM,EFEITO,FORMULACAO,COMP_V,COMP_G,COMP_M,COMP_F,COMP_FD,"
                           "COMP_XP,ALCANCE,RESUMO FROM magias WHERE ID in (?,?)";
    // Values follow the text from left to right: the spells 102 and 112, the sources 1 and 2, then
    // the banned 104. The source text "1, 2" has a blank after the comma and still gives two ids.
    EXPECT_EQ(Magias::ConsultaMagiasIds({102, 112}, &c),
              (TConsulta{campos + " and ID_FON in (?,?) and not ID in (?) order by MAGIA",
                         {idGrade(102), idGrade(112), idGrade(1), idGrade(2), idGrade(104)}}));
    // The assignment inside the argument runs first and yields c itself, so the address passed is
    // that of c with its new value. An empty source text drops the source condition altogether.
    EXPECT_EQ(Magias::ConsultaMagiasIds({102, 112}, &(c = Magias::CampanhaMagias("", "104"))).sql,
              campos + " and not ID in (?) order by MAGIA");
    EXPECT_EQ(Magias::ConsultaMagiasIds({102, 112}, &(c = Magias::CampanhaMagias("1", ""))).sql,
              campos + " and ID_FON in (?) order by MAGIA");
    EXPECT_EQ(Magias::ConsultaMagiasIds({102, 112}, &(c = Magias::CampanhaMagias("", ""))).sql, campos + " order by MAGIA");
    // Manoeuvres by discipline, without filters.
    EXPECT_EQ(Magias::ConsultaFinal({109, 110}, true, {12}, Magias::CampanhaMagias("1", "9"), " and X", {QString("y")}),
              (TConsulta{campos + " and ID_ESC in (?) order by MAGIA", {idGrade(109), idGrade(110), idGrade(12)}}));
    // Invocation grades by caster level.
    const struct {
        // 5 and 6 pin the step at which the second grade opens. 11 and 16 show only that the later
        // steps have been passed by then, not where they lie.
        int nc;
        // Holds its own leading blank, so at level 16 the empty text still leaves a well-formed
        // statement between the table name and the ordering.
        const char *onde;
        QVariantList valores;
    } graus[] = {{5, " WHERE TIPO = ?", {QString("Mínima")}},
                 {6, " WHERE (TIPO = ? or TIPO = ?)", {QString("Mínima"), QString("Menor")}},
                 {11, " WHERE Coalesce(TIPO,'') <> ?", {QString("Sombria")}},
                 {16, "", {}}};
    for (const auto &g : graus)
        EXPECT_EQ(Magias::ConsultaInvocacoes(g.nc),
                  (TConsulta{QString("SELECT ID,INVOCACAO,CIRCULO,TIPO FROM invocacoes") + g.onde +
                                 " order by CIRCULO, INVOCACAO",
                             g.valores}))
            << g.nc;
    // The domain is fixed by id, 124 being "Corrompida" in the fixture, and is bound ahead of the
    // level limit 7.
    EXPECT_EQ(Magias::ConsultaCorrompida(7).valores, (QVariantList{idGrade(124), idGrade(7)}));
    // Here the domain comes by name: a subselect turns it into the id, so the name stays a bound
    // value, and the ordering is the same as for domains given by id.
    EXPECT_EQ(Magias::ConsultaDominio("Sol", 3),
              (TConsulta{"SELECT ID_MAG,NIVEL,ID_DOM FROM magias_cla WHERE ID_DOM = (SELECT ID FROM dominio WHERE DOMINIO = "
                         "?) and NIVEL <= ? order by ID_DOM, NIVEL, ID",
                         {QString("Sol"), idGrade(3)}}));
}

// Each case sets one field and leaves the rest at their defaults. The expected text starts with "
// and ", so it can only follow a condition already written.
TEST_F(GradeMagiasTest, EachFilterAloneIsOneBoundCondition)
{
    const struct {
        // The text searched for is trimmed, its % and _ get a backslash, and % is put on both
        // ends: "  50%_x " becomes %50\%\_x%, bound once for the name and once for the
        // description. Text of blanks alone adds no condition.
        Magias::TFiltros f;
        // Some choices are not plain comparisons. "Não" for the save means NULL or empty text, and
        // "Outros" for the range means a non-empty range that matches none of the named ones. Both
        // are written out in full and bind nothing.
        const char *sql;
        // One value per question mark, in the order of the marks; empty where the condition has
        // none.
        QVariantList valores;
    } casos[] = {
        {{.contendo = "  50%_x "}, " and (MAGIA Like ? ESCAPE '\\' or DESCRICAO Like ? ESCAPE '\\')",
         {QString("%50\\%\\_x%"), QString("%50\\%\\_x%")}},
        {{.contendo = "   "}, "", {}},
        {{.escola = "Evocação"}, " and ID_ESC = (SELECT ID FROM escola WHERE ESCOLA = ?)", {QString("Evocação")}},
        {{.filtro = "Dano"}, " and FILTRO = ?", {QString("Dano")}},
        {{.teste = "Ref"}, " and TESTE = ?", {QString("Ref")}},
        {{.teste = "Não"}, " and Coalesce(TESTE,'') = ''", {}},
        {{.rm = "Sim"}, " and RM = ?", {QString("Sim")}},
        {{.alcance = "Toque"}, " and ALCANCE Like ? ESCAPE '\\'", {QString("%Toque%")}},
        {{.alcance = "Outros"},
         " and Coalesce(ALCANCE,'') <> '' and Coalesce(ALCANCE,'') <> 'Curto' and Coalesce(ALCANCE,'') <> 'Médio' and "
         "Coalesce(ALCANCE,'') <> 'Longo' and not ALCANCE Like '%Pessoal%' and not ALCANCE Like '%Ilimitado%' and not "
         "ALCANCE Like '%Toque%' and not ALCANCE Like '%Objeto%'",
         {}},
        {{.componente = "Sem Gestual"}, " and Coalesce(COMP_G,'') <> '1'", {}},
        {{.componente = "Sem XP"}, " and Coalesce(COMP_XP,0) = 0", {}},
    };
    for (const auto &c : casos) {
        // A new list for each case, since CondicaoFiltros hands the values back through it and
        // those of one case must not reach the next.
        QVariantList v;
        EXPECT_EQ(Magias::CondicaoFiltros(c.f, v), QString::fromUtf8(c.sql));
        EXPECT_EQ(v, c.valores) << c.sql;
    }
}

TEST_F(GradeMagiasTest, ClassListWithFiltersListsWhatEachFilterKeeps)
{
    Magias::TPedidoGrade p = pedido();
    // The sorcerer is added at circle 9 so that the list of circle 9 can be opened too; the
    // classes of pedido() stop at circle 3.
    p.classes << classeGrade("5", "9", "A", "9", "9", "Feiticeiro");
    p.modo = Magias::TModoGrade::Classe;
    p.classe = 5;
    p.nivelConjurador = 9;
    p.filtrosAtivos = true;
    // The lambda writes into the shared request, so the circle and filters of the last call stay
    // in p. Each call overwrites both, which keeps the cases independent of each other.
    const auto lista = [&](const char *circulo, Magias::TFiltros f) {
        p.circulo = circulo;
        p.filtros = f;
        return idsGrade(Magias::MontaGrid(p));
    };
    // Unescaped, the pattern would also match "500yx", with % taking the second 0 and _ taking the
    // y.
    EXPECT_EQ(lista("3", {.contendo = "50%_x"}), QStringList{"105"}); // not "Aura 500yx"
    // The two "Aura" names come before "Bola de Fogo", and % sorts before the digit 0, which puts
    // 105 ahead of 106.
    EXPECT_EQ(lista("3", {}), (QStringList{"105", "106", "101"}));    // by name
    EXPECT_EQ(lista("3", {.escola = "Evocação"}), QStringList{"101"});
    // 105 and 106 have a NULL save, and 101 has "Ref".
    EXPECT_EQ(lista("3", {.teste = "Não"}), (QStringList{"105", "106"}));
    // The range of 104 is "Veja texto", which is filled in but is none of the named ranges.
    EXPECT_EQ(lista("9", {.alcance = "Outros"}), QStringList{"104"});
    EXPECT_EQ(lista("1", {.componente = "Sem XP"}), QStringList{}); // COMP_XP "" is neither NULL nor 0
    // 104 costs 5000, so the only spell of circle 9 in this list drops out.
    EXPECT_EQ(lista("9", {.componente = "Sem XP"}), QStringList{});
    // COMP_V is NULL for both, which counts as having no verbal part; 101 holds '1'.
    EXPECT_EQ(lista("3", {.componente = "Sem Verbal"}), (QStringList{"105", "106"}));
    // No circle chosen: nothing.
    EXPECT_TRUE(lista("", {}).isEmpty());
    // The known column is hidden for a divine class and for the wizard at circle 0.
    p.classe = 8;
    // Set directly, not through the lambda, so the empty filters of the last call still apply.
    p.circulo = "0";
    EXPECT_FALSE(Magias::MontaGrid(p).colunaConhecida);
    p.circulo = "1";
    EXPECT_TRUE(Magias::MontaGrid(p).colunaConhecida);
}

TEST_F(GradeMagiasTest, SemXPKeepsNullAndZeroOnly)
{
    Magias::TPedidoGrade p = pedido();
    p.modo = Magias::TModoGrade::Favoritas;
    // One spell for each state of COMP_XP: NULL (101), 5000 (104), 0 (107) and empty text (111).
    // The favourites mode brings them together though no single class list holds all four.
    for (qint64 id : {101, 104, 107, 111})
        p.listas.favoritas << Magias::TFavorita{id, 5, 9};
    p.filtrosAtivos = true;
    p.filtros.componente = "Sem XP";
    // NULL is turned into 0 by Coalesce and passes, as does a stored 0. The empty text of 111 is
    // not NULL, so it stays text and doesn't equal 0.
    EXPECT_EQ(idsGrade(Magias::MontaGrid(p)), (QStringList{"101", "107"}));
}

TEST_F(GradeMagiasTest, KnownListsDomainsThenClassesWithTheirRules)
{
    // The mode isn't set, so this case runs on the request's default mode, the list of known
    // spells.
    Magias::TPedidoGrade p = pedido();
    p.dominios = {10, 11};
    p.listas.conhecidas = {101, 111};
    // Both keys get the same real school because a key left empty reads as school id 0 and would
    // take "Luz" out of the list.
    p.escolaProibida1 = p.escolaProibida2 = "Necromancia"; // school 0 allowed
    p.campanha = Magias::CampanhaMagias("1", "");
    const Magias::TGradeMagias g = Magias::MontaGrid(p);
    EXPECT_EQ(g.cabecalhoCirculo, "Circ|Cla/Dom");
    // Each row is reduced to spell, circle with origin, and class. Domain rows carry the cleric's
    // id 3 although magias_cla stores them with ID_CLA 0. Spell 102 is from source 2 and still
    // appears through domain 11, so the source limit doesn't reach the domain rows.
    QStringList org;
    for (const QStringList &l : g.linhas)
        org << l[0] + ":" + l[Org] + ":" + l[IdCla];
    // Domains up to the highest divine circle (3: Desejo at 9 left out); the cleric's
    // circles with only the allowed source (Curar Ferimentos is book 2, Bênção book 3); the
    // wizard's circle-0 rows of list 5, then its known spells by circle.
    EXPECT_EQ(org, (QStringList{"107:1 Sol:3", "102:2 Guerra:3", "103:0 Clr:3", "103:0 Mag:8", "111:1 Mag:8",
                                "101:3 Mag:8"}));
    // The grid ends on the wizard, the last class that gave rows, and registro is that class's
    // record.
    EXPECT_EQ(g.classeAtual, 8);
    // Fatal on purpose, since the next line reads through registro.
    ASSERT_TRUE(g.registro);
    EXPECT_EQ(g.registro->abrev, "Mag");
    // Banned spells are absent too.
    p.campanha = Magias::CampanhaMagias("", "102,103");
    const QStringList ids = idsGrade(Magias::MontaGrid(p));
    // The source text is empty now, so nothing limits the sources and "Bênção" from source 3 comes
    // back.
    EXPECT_TRUE(ids.contains("112"));
    EXPECT_EQ(ids.count("103"), 1); // only the wizard's circle-0 row
    EXPECT_EQ(ids.count("102"), 1); // only the domain row
}

TEST_F(GradeMagiasTest, TenLevelsInClass226OpenList3ToArcaneCasters)
{
    Magias::TPedidoGrade p = pedido();
    // With 4 levels and circle 2, the sorcerer's own list gives just 111 at circle 1, which is the
    // baseline for the steps below.
    p.classes << classeGrade("5", "4", "A", "4", "2", "Feiticeiro");
    p.modo = Magias::TModoGrade::Classe;
    p.classe = 5;
    p.circulo = "1";
    EXPECT_EQ(idsGrade(Magias::MontaGrid(p)), QStringList{"111"});
    // This row has no kind, caster level or circle, so it can't add spells as a caster; what
    // counts is its id and its 10 levels.
    p.classes << classeGrade("226", "10", "", "", "", "Teurgo");
    Magias::TGradeMagias g = Magias::MontaGrid(p);
    // 112 and 102 stand only in list 3 at circle 1. The order is by name: Bênção, Curar
    // Ferimentos, Míssil.
    EXPECT_EQ(idsGrade(g), (QStringList{"112", "102", "111"}));
    // Row 1 is spell 102. Its circle is found through list 3, yet the row is labelled with the
    // class asked for.
    EXPECT_EQ(g.linhas[1][Org], "1 Fei");
    // Extra spells join the list at their circle.
    p.extras = {108};
    p.circulo = "2";
    EXPECT_EQ(idsGrade(Magias::MontaGrid(p)), QStringList{"108"});
    // Nothing else is at circle 2: the rows with NIVEL 2 are domain rows, for 102 and 108, and
    // neither belongs to list 3 or 5. As an extra, 108 matched by its spell id, whatever class its
    // row has.
    p.extras.clear();
    EXPECT_TRUE(Magias::MontaGrid(p).linhas.isEmpty());
}

TEST_F(GradeMagiasTest, ForbiddenSchoolsAndMarks)
{
    Magias::TPedidoGrade p = pedido();
    p.classes << classeGrade("5", "9", "A", "9", "9", "Feiticeiro");
    p.modo = Magias::TModoGrade::Classe;
    p.classe = 5;
    p.circulo = "0";
    // An empty key reads as school id 0: "Luz" (ID_ESC 0) is left out.
    p.escolaProibida1 = "Evocação";
    // Only the first key is filled. The second, left empty, is the one that removes the single
    // spell of circle 0.
    EXPECT_TRUE(Magias::MontaGrid(p).linhas.isEmpty());
    p.escolaProibida2 = "Necromancia";
    EXPECT_EQ(idsGrade(Magias::MontaGrid(p)), QStringList{"103"});
    p.circulo = "3";
    // The first key is still "Evocação", so 101 drops out of circle 3 and the two "Abjuração"
    // spells stay.
    EXPECT_EQ(idsGrade(Magias::MontaGrid(p)), (QStringList{"105", "106"}));

    // Now the "Abjuração" spells 105 and 106 go and 101 stays.
    p.escolaProibida1 = p.escolaProibida2 = "Abjuração";
    p.listas.conhecidas = {105};
    p.listas.adicionais = {101};
    // The fields are spell, number prepared, class and caster level.
    p.listas.preparadas = {{106, 2, 5, 9}};
    p.listas.favoritas = {{105, 5, 9}, {101, 5, 9}};
    const Magias::TGradeMagias g = Magias::MontaGrid(p);
    // Fatal on purpose, since the next lines index row 0.
    ASSERT_EQ(idsGrade(g), QStringList{"101"});
    // 101 isn't in conhecidas, so this mark comes from adicionais: both lists fill the same
    // column.
    EXPECT_EQ(g.linhas[0][Con], "X");
    EXPECT_EQ(g.linhas[0][Fav], "X");
    // No spell of circle 3 in this list is "Necromancia", so all three rows are back. Both keys
    // are filled again, which keeps school 0 out of it.
    p.escolaProibida1 = p.escolaProibida2 = "Necromancia";
    // The loop binds a member of the returned grid, which keeps the whole temporary alive until
    // the loop ends.
    for (const QStringList &l : Magias::MontaGrid(p).linhas) {
        // The three cells are joined, so an empty one leaves no trace: "XX" is known and favourite
        // but not prepared, and "2" below is the prepared count alone. 105 stands at index 0 of
        // the favourites, a position that must count as found.
        if (l[0] == "105") // the first favourite
            EXPECT_EQ(l[Con] + l[Prep] + l[Fav], "XX");
        if (l[0] == "106")
            EXPECT_EQ(l[Con] + l[Prep] + l[Fav], "2");
    }
}

TEST_F(GradeMagiasTest, PreparedEntriesTakeTheirOwnClassAndLevel)
{
    Magias::TPedidoGrade p = pedido();
    p.modo = Magias::TModoGrade::Preparadas;
    // The entry for 101 asks for class 8 at caster level 7, though the request has that class at
    // 5. The entry for 102 asks for class 5, while its class row is in list 3.
    p.listas.preparadas = {{101, 2, 8, 7}, {102, 1, 5, 3}};
    const Magias::TGradeMagias g = Magias::MontaGrid(p);
    ASSERT_EQ(idsGrade(g), (QStringList{"101", "102"}));
    EXPECT_EQ(g.linhas[0][Org], "3 Mag"); // list 8 reads list 5's circle
    // Class 5 isn't among the character's classes here, so "Fei" comes from the rules table.
    EXPECT_EQ(g.linhas[0][Prep] + "|" + g.linhas[0][IdCla] + "|" + g.linhas[0][NC], "2|8|7");
    // No row of the sorcerer's list: only the blank and the abbreviation.
    EXPECT_EQ(g.linhas[1][Org], " Fei");
}

TEST_F(GradeMagiasTest, ListsHoldingAnythingButIdsListNothing)
{
    Magias::TPedidoGrade p = pedido();
    p.modo = Magias::TModoGrade::Favoritas;
    p.listas.favoritas = {{101, 5, 9}};
    // Text that is not a list of ids differs from empty text: an empty source list lifts the
    // limit, while this one lets no spell through.
    p.campanha = Magias::CampanhaMagias("12) or (1=1", "");
    EXPECT_TRUE(Magias::MontaGrid(p).linhas.isEmpty());
    p.campanha = Magias::CampanhaMagias("", "12) or (1=1");
    // For banned spells the same text yields no id, so nothing is banned and the favourite stays.
    EXPECT_EQ(idsGrade(Magias::MontaGrid(p)), QStringList{"101"});
    // The whole text is refused; the leading 12 isn't picked out as an id.
    EXPECT_TRUE(Magias::IdsDocumento("12) or (1=1").isEmpty());
}

TEST_F(GradeMagiasTest, CorruptDomainManoeuvresAndInvocations)
{
    Magias::TPedidoGrade p = pedido();
    p.modo = Magias::TModoGrade::Corrompida;
    // The corrupt rows take their class from here: the domain row has ID_CLA 0, but the grid shows
    // 8.
    p.classe = 8;
    Magias::TGradeMagias g = Magias::MontaGrid(p);
    ASSERT_EQ(idsGrade(g), QStringList{"108"});
    EXPECT_EQ(g.linhas[0][Org] + "|" + g.linhas[0][IdCla], "2 Corrompida|8");
    // -1 means that the grid has no current class in this mode, even though a class was asked for.
    EXPECT_EQ(g.classeAtual, -1);

    p.modo = Magias::TModoGrade::Dominio;
    p.entrada = "Sol";
    g = Magias::MontaGrid(p);
    EXPECT_EQ(g.cabecalhoCirculo, "Circ|Dom");
    // p.classe is still 8, so the domain mode doesn't take the class from it but settles on the
    // cleric.
    EXPECT_EQ(g.classeAtual, 3);
    // "Sol" also holds 104, but at circle 9, above what this character reaches.
    EXPECT_EQ(idsGrade(g), QStringList{"107"});

    p.modo = Magias::TModoGrade::Classe;
    p.classes << classeGrade("426", "3", "M", "3", "1", "Espadachim");
    p.classe = 426;
    p.circulo = "1";
    // 110 is at the same class and circle but has school 13, so the discipline list is what leaves
    // it out.
    p.disciplinas = {12};
    p.filtrosAtivos = true;
    p.filtros.teste = "Ref"; // ignored for manoeuvres
    // 109 has no save, so the "Ref" filter would have removed it had it been applied.
    EXPECT_EQ(idsGrade(Magias::MontaGrid(p)), QStringList{"109"});

    p.modo = Magias::TModoGrade::Invocacoes;
    // Class 400 has no row in the classe table; it is found by its name among the character's
    // classes.
    p.classes << classeGrade("400", "6", "A", "6", "3", "Bruxo");
    p.entrada = "Bruxo";
    p.listas.favoritas = {{2, 400, 6}};
    g = Magias::MontaGrid(p);
    EXPECT_FALSE(g.colunasDetalhe);
    EXPECT_EQ(g.classeAtual, 400);
    // Caster level 6 opens "Mínima" and "Menor", hence invocations 1 and 2. The save filter is
    // still on from the step above and doesn't touch them.
    ASSERT_EQ(idsGrade(g), (QStringList{"1", "2"}));
    EXPECT_EQ(g.linhas[1][Org] + "|" + g.linhas[1][Fav] + "|" + g.linhas[1][Magias::ColGrade::HSM], "3 Menor|X|2");
}

TEST(OrdenaGridMagias, AscendingDescendingAscendingWithEmptyCellsLast)
{
    // Resumo is derived from the name, so a sort that moved single cells instead of whole rows
    // would break the pair.
    const auto linha = [](const char *nome, const char *teste, const char *org) {
        QStringList l(Magias::ColGrade::Colunas, QString());
        l[Magias::ColGrade::Magia] = nome;
        l[Magias::ColGrade::Teste] = teste;
        l[Org] = org;
        l[Magias::ColGrade::Resumo] = QString(nome) + "!";
        return l;
    };
    QVector<QStringList> linhas = {linha("b", "", "1"), linha("a", "Ref", "2"), linha("c", "Fort", "0"),
                                   linha("d", "", "3"), linha("e", "ref", "1")};
    const auto nomes = [&] {
        QString r;
        for (const QStringList &l : linhas) {
            EXPECT_EQ(l[Magias::ColGrade::Resumo], l[Magias::ColGrade::Magia] + "!"); // rows stay whole
            r += l[Magias::ColGrade::Magia];
        }
        return r;
    };
    // The column sorted last, or -1 for none. OrdenaGrid reads and updates it, so a repeated call
    // on the same column turns the order round.
    int lembrada = -1;
    Magias::OrdenaGrid(linhas, Magias::ColGrade::Teste, lembrada);
    // Fort, Ref, ref, then the two empty cells. Case is ignored, so a and e tie.
    EXPECT_EQ(nomes(), "caebd");
    EXPECT_EQ(lembrada, Magias::ColGrade::Teste);
    Magias::OrdenaGrid(linhas, Magias::ColGrade::Teste, lembrada);
    // The filled and the empty part are each reversed, but the empty part stays last: "cae" and
    // "bd" become "eac" and "db".
    EXPECT_EQ(nomes(), "eacdb");
    EXPECT_EQ(lembrada, -1);
    Magias::OrdenaGrid(linhas, Magias::ColGrade::Teste, lembrada);
    // The rows came in as "eacdb" and the tied a and e still come out as a, e, so ties don't just
    // keep the incoming order.
    EXPECT_EQ(nomes(), "caebd");
    // The mark columns sort by circle first.
    linhas[0][Con] = "X";
    // The rows are in the order "caebd" by now, so index 0 is c and index 3 is b.
    linhas[3][Con] = "X";
    // Forgetting the last column makes the next sort ascending.
    lembrada = -1;
    Magias::OrdenaGrid(linhas, Con, lembrada);
    // Only the two marked rows are checked; the order of the unmarked rest is left open.
    EXPECT_EQ(nomes().left(2), "cb"); // circle 0 before circle 1
}

}
