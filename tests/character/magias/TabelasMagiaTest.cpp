// The spell tables' contract on fixture rows of a scratch rules database.
#include "TabelasMagia.h"

#include "BancoMemoria.h"
#include "LeituraRegras.h"

#include <QFile>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Every test starts from a new scratch database with the schema and the same few rows, so expected
// values can be read straight from the inserts in SetUp. The readers take ids and no database,
// which is why it is kept as a member for the whole test.
class TabelasMagiaTest : public ::testing::Test {
protected:
    std::unique_ptr<BancoMemoria> banco = std::make_unique<BancoMemoria>();

    void SetUp() override
    {
        QFile schema(QStringLiteral(TAVRO_SOURCE_DIR "/data/schema.sql"));
        ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
        ASSERT_TRUE(banco->ExecDD(QString::fromUtf8(schema.readAll())));
        // The spell rows mix '1', '0', an empty text and NULL in the component columns to cover
        // each way a "no" can be stored. The class rows include one without a magic type.
        ASSERT_TRUE(banco->ExecDD(QStringLiteral(R"(
insert into magias (ID, MAGIA, FILTRO, ID_ESC, TESTE, RM, COMP_V, COMP_G, COMP_M, COMP_F, COMP_FD, COMP_XP,
                    AEA_DESC, AEA_FIXO, AEA_NUM, AEA_NIV, DUR_MAX, DISCIPAVEL, BENEFICIOS) values
  (45, 'Bola de Fogo', 'Dano', 5, 'Ref', 'Sim', '1', '1', '1', '0', NULL, NULL, 'raio de $ m', '6', '1', '2', 10, '1', '<DAN>1d6|'),
  (46, 'Desejo', 'Utilitário', NULL, '', 'Não', '1', '', NULL, NULL, NULL, 5000, NULL, NULL, NULL, NULL, NULL, '0', NULL),
  (47, 'Força Psíquica', 'Psiônico', 22, NULL, NULL, NULL, NULL, NULL, NULL, '1', NULL, NULL, NULL, NULL, NULL, NULL, NULL, '<PP>2[1][1]|');
insert into classe (ID, CLASSE, ABREV, MAG_TIPO, CONJ_LIST, MOD_MAG_CD, MOD_MAG_QTD) values
  (8, 'Mago', 'Mag', 'Arcanas', 8, 'Int', 'Int'), (3, 'Clérigo', 'Clr', 'Divinas', 3, 'Sab', 'Sab'),
  (1, 'Bárbaro', 'Bbr', NULL, NULL, NULL, NULL), (5, 'Feiticeiro', 'Fei', 'Arcanas', 5, 'Car', 'Car');
insert into invocacoes (ID, INVOCACAO, CIRCULO, ID_FON, PAGINA, DESCRICAO, BENEFICIOS) values
  (7, 'Rajada Mística', 1, 2, '8', 'Um raio.', '<DAN>1d6|');
)")));
        // Names are cleared once the rows are in and again in TearDown, so that names looked up in
        // one scratch database are not carried over into another.
        Regras::LimpaNomes();
    }
    void TearDown() override { Regras::LimpaNomes(); }
};

TEST_F(TabelasMagiaTest, SpellRecordReadsEveryValueForm)
{
    const auto m = Magias::LeMagia(45);
    // The checks below dereference the record, so the test has to stop here if the spell was not
    // found.
    ASSERT_TRUE(m);
    EXPECT_EQ(m->magia, "Bola de Fogo");
    EXPECT_EQ(m->idEscola, 5);
    EXPECT_TRUE(m->compV && m->compG && m->compM);
    EXPECT_FALSE(m->compF || m->compFD); // "0" and NULL are no
    EXPECT_EQ(m->durMax, 10);
    EXPECT_TRUE(m->dissipavel);
    EXPECT_EQ(Magias::Componentes(*m), "V,G,M");

    // An empty school reads as none; an empty text flag, NULL and "0" are no.
    const auto d = Magias::LeMagia(46);
    ASSERT_TRUE(d);
    // The NULL school comes back as 0, which EhEscola rejects, so a spell without a school needs
    // no separate flag.
    EXPECT_EQ(d->idEscola, 0);
    EXPECT_FALSE(Magias::EhEscola(d->idEscola));
    EXPECT_FALSE(d->compG || d->dissipavel);
    // The XP component is kept as the stored amount and not as a yes or no; any component list
    // then shows it as XP.
    EXPECT_EQ(d->compXP, "5000");
    EXPECT_EQ(Magias::Componentes(*d), "V,XP");
    // The description form puts a comma after each part, the last one included. The letters are
    // followed by a space as well, but XP is not, so the two texts end differently.
    EXPECT_EQ(Magias::ComponentesDescricao(*d), "V, XP,");
    EXPECT_EQ(Magias::ComponentesDescricao(*m), "V, G, M, ");

    EXPECT_FALSE(Magias::LeMagia(99));

    // The warlock's invocations read in the same shape.
    const auto i = Magias::LeInvocacao(7);
    ASSERT_TRUE(i);
    // The invocation's name arrives in the field that holds the spell's name. Ids are separate
    // from the spells': 7 exists among the invocations and 8 does not.
    EXPECT_EQ(i->magia, "Rajada Mística");
    EXPECT_EQ(i->idFonte, 2);
    EXPECT_EQ(i->beneficios, "<DAN>1d6|");
    EXPECT_FALSE(Magias::LeInvocacao(8));
    // An id of 0 finds no record, just like the unknown 99 above.
    EXPECT_FALSE(Magias::LeMagia(0));
    EXPECT_EQ(Magias::NomeMagia(47), "Força Psíquica");
}

TEST_F(TabelasMagiaTest, FlagsAreOnlyTheTextOne)
{
    // The comparison is with the exact text, so neither another number, a word nor a "1" with a
    // space before it is a yes.
    for (const char *nao : {"0", "", "2", "sim", " 1"})
        EXPECT_FALSE(Magias::Flag(QString::fromUtf8(nao))) << nao;
    EXPECT_FALSE(Magias::Flag(QString()));
    EXPECT_TRUE(Magias::Flag("1"));
}

TEST_F(TabelasMagiaTest, ComputedAmountFollowsItsPattern)
{
    using F = Magias::TFormaQuantia;
    // Without the damage flag NUM and NIV must each contain a digit, so "1d6" is accepted and "x"
    // is not. With it, any text that is not blank will do, hence "NV*(7/x)". If the part per level
    // is unusable, FIXO is left alone, and without FIXO there is no amount.
    const struct {
        const char *fixo, *num, *niv;
        bool dano;
        F forma;
        const char *formula; // at caster level 7
    } casos[] = {
        {"6", "1", "2", false, F::Completa, "6+(1*(7/2))"},
        {"6", "x", "2", false, F::SoFixo, "6"},       // NUM without a digit
        {"6", "1", "", false, F::SoFixo, "6"},
        {"", "1d6", "1", false, F::SemFixo, "1d6*(7/1)"},
        {"", "", "", false, F::Nenhuma, ""},
        {"", "x", "2", false, F::Nenhuma, ""},
        // The damage columns only need to be non-blank.
        {"", "NV", "x", true, F::SemFixo, "NV*(7/x)"},
        {"1d8", " ", "2", true, F::SoFixo, "1d8"},
        // A divisor of 0 is never divided by: FIXO alone, or nothing without it.
        {"6", "1", "0", false, F::SoFixo, "6"},
        {"", "1", "0", false, F::Nenhuma, ""},
        {"2d6", "1d6", "0", true, F::SoFixo, "2d6"},
        {"", "1d6", "", true, F::Nenhuma, ""},
    };
    for (const auto &c : casos) {
        EXPECT_EQ(Magias::FormaQuantia(c.fixo, c.num, c.niv, c.dano), c.forma) << c.fixo << "|" << c.num << "|" << c.niv;
        // The formula is a text with the caster level put in place of the dividend; nothing is
        // calculated yet, so 7/2 stays as written.
        EXPECT_EQ(Magias::FormulaQuantia(c.fixo, c.num, c.niv, 7, c.dano), c.formula);
    }
}

TEST_F(TabelasMagiaTest, PowerAugmentationParts)
{
    // The parts are separated at "[". The first value is read even with its closing bracket, while
    // the second has to be a bare number: "1]" gives 0 and "1" gives 1. Unreadable parts read 0
    // without spoiling the others, as in "x[y][3".
    const struct {
        const char *beneficios;
        int passo, primeira, segunda;
    } casos[] = {
        {"<PP>2[1][1]|", 2, 1, 0}, // the trailing "]" is no plain number
        {"<PP>2[1][1|", 2, 1, 1},
        {"<PP>4[2]|", 4, 2, 0},
        {"<PP>x[y][3|", 0, 0, 3},
        {"<PP>3|", 3, 0, 0},
    };
    for (const auto &c : casos) {
        const Magias::TAumento a = Magias::LeAumento(c.beneficios);
        // The tag alone decides whether an augmentation is present, even when its step reads 0.
        EXPECT_TRUE(a.presente);
        EXPECT_EQ(a.pontosPorPasso, c.passo) << c.beneficios;
        EXPECT_EQ(a.primeira, c.primeira) << c.beneficios;
        EXPECT_EQ(a.segunda, c.segunda) << c.beneficios;
    }
    EXPECT_FALSE(Magias::LeAumento("<DAN>1d6|").presente);
    // The stored row 47 has the same closing bracket as the first case, so its second value is 0
    // as well.
    EXPECT_EQ(Magias::LeAumento(Magias::LeMagia(47)->beneficios).segunda, 0);
}

TEST_F(TabelasMagiaTest, FixedIdsAndRanges)
{
    // The id ranges join without gap or overlap: 1 to 10 are schools, 11 to 19 martial disciplines
    // and 20 to 25 psionic ones. Both ends are checked, since an off-by-one would move an id into
    // its neighbour's group.
    EXPECT_TRUE(Magias::EhEscola(1));
    EXPECT_TRUE(Magias::EhEscola(10));
    EXPECT_FALSE(Magias::EhEscola(0));
    EXPECT_FALSE(Magias::EhEscola(11));
    for (int d = 11; d <= 19; ++d)
        EXPECT_TRUE(Magias::EhDisciplinaMarcial(d)) << d;
    EXPECT_FALSE(Magias::EhDisciplinaMarcial(20));
    EXPECT_TRUE(Magias::EhDisciplinaPsionica(20));
    EXPECT_TRUE(Magias::EhDisciplinaPsionica(25));
    EXPECT_FALSE(Magias::EhDisciplinaPsionica(26));
    EXPECT_TRUE(Magias::EhClasseManobra(427));
    EXPECT_FALSE(Magias::EhClasseManobra(3));
}

TEST_F(TabelasMagiaTest, CastingClassesAndClassColumns)
{
    // Bárbaro is left out because its magic type is NULL. The names do not come in the order of
    // the inserts, where Mago is first.
    EXPECT_EQ(Magias::ClassesConjuradoras(), (QStringList{"Clérigo", "Feiticeiro", "Mago"}));
    const auto c = Magias::LeClasse(8);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->magTipo, "Arcanas");
    // The casting list is kept as text, although the row stores a number.
    EXPECT_EQ(c->conjList, "8");
    EXPECT_EQ(c->modCD, "Int");
    EXPECT_FALSE(Magias::LeClasse(77));
}

} // namespace
