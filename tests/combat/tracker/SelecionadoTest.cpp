// The selected combatant as the current character, over a rules database in memory and
// the combat document in the program's store.
#include "CombatenteAtual.h"
#include "CriaturasPreparadas.h"

#include "BancoMemoria.h"
#include "BlocoCombatente.h"
#include "Campanha.h"
#include "EstadoPersonagem.h"
#include "EstadoRegras.h"
#include "Sessao.h"
#include "Stores.h"
#include "Trace.h"

#include <QFile>
#include "PrintQt.h"

#include <gtest/gtest.h>

namespace C = ColunaGrade;

namespace {

// The tests take their numbers from these rows. In classe_niv a -1 marks a circle not yet reached,
// so the level 4 bard stops at circle 1, the level 5 mage at 3 and the cleric at 2 at both levels.
// The template's quality is worth 5 for 1 to 3 hit dice and 10 for 4 to 20. Of creature 7's two
// hsm rows, the one with ID_MAG is a spell-like ability and the one without it names a casting
// class and its level.
const char *const kRegrasSelecionado = R"(
insert into monstro (ID, MONSTRO, TIPO, SUBTIPO, TAMANHO, CA_MATURAL, IDENTIFICAR) values
  (7, 'Orc', 'Humanoide', 'Orc', 'Médio', 0, ''),
  (9, 'Golem de Barro', 'Constructo', '', 'Grande', 11, ''),
  (12, 'Lobo', 'Animal', '', 'Médio', 2, '');
insert into modelo (ID, MODELO, CA_MATURAL) values (2, 'Celestial', 1);
insert into classe (ID, CLASSE, DV, MAG_TIPO) values
  (1, 'Guerreiro', '10', ''), (2, 'Bardo', '6', 'Arcanas'), (3, 'Mago', '4', 'Arcanas'), (5, 'Clérigo', '8', 'Divinas');
insert into classe_niv (ID_CLA, NIVEL, MD0, MD1, MD2, MD3, MD4) values
  (2, 4, 2, 1, -1, -1, -1), (3, 5, 4, 3, 2, 1, -1), (5, 3, 3, 2, 1, -1, -1), (5, 4, 4, 3, 2, -1, -1);
insert into dominio (ID, DOMINIO) values (3, 'Guerra'), (4, 'Sol');
insert into modelo_dv (ID_MOD, DV_I, DV_F, AQ, QUAL_ESP, COMPLEMENTO) values
  (2, 1, 3, 'Q', 'Resistência a Ácido', '5'), (2, 4, 20, 'Q', 'Resistência a Ácido', '10');
insert into hsm (ID_MON, ID_MOD, ID_MAG, ID_CLA, QTD_DIA, NIV_CONJ, ATRIBUTO, TIPO, CIRCULO) values
  (7, 0, 40, 0, '3', '4', 'Car', 'SM', 1), (7, 0, NULL, 5, '', '3', '', '', NULL);
insert into especiais (ID, ID_MON, ID_MOD, AQ, NOME, COMPLEMENTO) values
  (1, 12, 0, 'Q', 'Imunidade a Sucesso Decisivo', ''), (2, 7, 0, 'Q', 'Ferocidade', '');
insert into item (ID, ITEM, CLASSIFICACAO, SIMILAR, BONUS, DUR) values
  (60, 'Cota de Malha', 'Armadura Média', '', 5, 10), (61, 'Escudo Grande de Aço', 'Escudo', 'Escudo Grande', 2, 10);
)";

// Each test gets its own rules database and grid, but the session, the campaign, the stores and
// the two tables of sources are global: SetUp resets or replaces those, and TearDown puts the
// sources back.
class SelecionadoTest : public ::testing::Test {
protected:
    BancoMemoria banco;
    TGradeIniciativa grade;
    TFontesSelecao fontesAntes;
    TFontesBloco blocoAntes;
    QList<qint64> baixados;
    QStringList separados;

    void SetUp() override
    {
        QFile schema(QStringLiteral(TAVRO_SOURCE_DIR "/data/schema.sql"));
        ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
        // The tables must exist before the rows go in, so the schema runs ahead of the fixture's
        // inserts.
        banco.ExecDD(QString::fromUtf8(schema.readAll()));
        banco.ExecDD(QString::fromUtf8(kRegrasSelecionado));
        Sessao() = TSessao{};
        Campanha() = TCampanha{};
        Sessao().vID_CMP = QStringLiteral("12");
        Uteis::CreateStores();
        Uteis::Store(Uteis::Doc::Ini).limpa();
        Uteis::ErrorBuffer().clear();
        fontesAntes = FontesSelecao();
        FontesSelecao() = TFontesSelecao{
            [this](qint64 id) {
                baixados << id;
                // The download is replaced by an insert of the creature asked for, so a second
                // read finds it. Its type, Limo, is what later shows as critical immunity.
                banco.ExecDD(QStringLiteral("insert into monstro (ID, MONSTRO, TIPO, TAMANHO) values (%1, 'Criado', "
                                            "'Limo', 'Pequeno')")
                                 .arg(id));
                return true;
            },
            [this](const TFontesCriatura &c) { separados << c.dono + QLatin1Char('#') + c.dominios; },
        };
        blocoAntes = FontesBloco();
        FontesBloco() = TFontesBloco{[](const QString &, const QString &, const QString &, const QString &) { return QString(); },
                                     {}};
    }
    void TearDown() override
    {
        // The replaced functions capture this fixture, so leaving them in the global table would
        // let a later call reach a destroyed object.
        FontesSelecao() = fontesAntes;
        FontesBloco() = blocoAntes;
        Uteis::Store(Uteis::Doc::Ini).limpa();
    }

    // A combatant row: kind, id, title, creature id and a few more cells.
    int linha(const QString &tp, const QString &id, const QString &titulo, const QString &idMon,
              const QList<QPair<int, QString>> &mais = {})
    {
        QStringList l(C::Total);
        l[C::Nome] = QStringLiteral("Combatente");
        l[C::PV] = QStringLiteral("12/20");
        l[C::TP] = tp;
        l[C::ID] = id;
        l[C::NV] = titulo;
        l[C::IdMon] = idMon;
        for (int a = C::FOR; a <= C::CAR; ++a)
            l[a] = QStringLiteral("10");
        // Applied last, so a test's own cells win over the defaults above, hit points and
        // abilities included.
        for (const auto &[c, v] : mais)
            l[c] = v;
        return grade.Acrescenta(l);
    }
    void seleciona(int r)
    {
        Selecionado::Reinicia();
        Selecionado::Preenche(grade, r);
    }
    static const TCombatenteAtual &atual() { return CombatenteAtual(); }
};

}

TEST_F(SelecionadoTest, HitPointsHitDiceAndAbilityModifiersRoundDown)
{
    // Halves round towards the lower number: 7 gives (7 - 10) / 2 = -1.5 and so -2, where C++
    // integer division would give -1. A value of 0 means the ability is absent and gives 0, not
    // -5.
    struct {
        int valor, mod;
    } mods[] = {{0, 0}, {7, -2}, {8, -1}, {9, -1}, {10, 0}, {11, 0}, {12, 1}, {13, 1}, {1, -5}};
    for (const auto &m : mods)
        EXPECT_EQ(Selecionado::Modificador(m.valor), m.mod) << m.valor;

    // The hit dice add the title's 3 to the 2 in DVT, giving 5. Hit points without a slash cannot
    // be split into current and maximum, and fall back to 0 and 1.
    const int r = linha(QStringLiteral("CRI"), QStringLiteral("7"), QStringLiteral("Orc (DV: 3) (ND: 1)"),
                        QStringLiteral("7"),
                        {{C::PV, QStringLiteral("12")}, {C::PVO, QStringLiteral("x")}, {C::DVT, QStringLiteral("2")},
                         {C::FOR, QStringLiteral("9")}, {C::DES, QStringLiteral("13")}, {C::CON, QStringLiteral("0")},
                         {C::BBA, QStringLiteral("3")}});
    seleciona(r);
    EXPECT_EQ(atual().pvAtual, 0) << "no '/' in the hit points";
    EXPECT_EQ(atual().pvMax, 1);
    EXPECT_EQ(atual().dadosVida, 5);
    EXPECT_EQ(atual().bba, 3);
    EXPECT_EQ(atual().modificadores[0], -1);
    EXPECT_EQ(atual().modificadores[1], 1);
    EXPECT_EQ(atual().modificadores[2], 0) << "no Constitution";
    EXPECT_EQ(CriaturaRegras().modificadores[0], -1) << "the rules formulas read the same creature";
    EXPECT_EQ(CriaturaRegras().dadosVida, 5);

    grade.SetCell(C::PV, r, QStringLiteral("7/20"));
    seleciona(r);
    EXPECT_EQ(atual().pvAtual, 7);
    EXPECT_EQ(atual().pvAtualCopia, 7);
}

TEST_F(SelecionadoTest, OwnerKeysSizeWordsAndRecordsByKind)
{
    // A prepared creature's key carries its label's number as the grid and the active
    // effects write it (PDM_01 -> 1), so its effects and benefit rows are found.
    const struct {
        // A size word in the title decides the size, with Colossal+ told apart from Colossal; the
        // ally's title has none, so creature 12's Médio is used. CRI, PDJ and PDM keys join kind
        // and id, and PDM_00 adds no suffix. A troop's or an ally's id is the key as it stands.
        QString tp, id, rotulo, titulo, chave, tamanho;
    } casos[] = {
        {"CRI", "12", "PDM_01", "Lobo (DV: 2) Colossal+", "CRI_12_1", "Colossal+"},
        {"TRP", "Tropa_3", "PDM_05", "Tropa Colossal", "Tropa_3", "Colossal"},
        {"ALI", "PDJ_7_Lobo", "Lobo", "Lobo (DV: 2)", "PDJ_7_Lobo", "Médio"},
        {"PDJ", "7", "Aria", "Aria Pequeno", "PDJ_7", "Pequeno"},
        {"PDM", "4", "PDM_00", "Guarda Grande", "PDM_4", "Grande"},
    };
    for (const auto &c : casos) {
        const int r = linha(c.tp, c.id, c.titulo, QStringLiteral("12"), {{C::Desconhecido, c.rotulo}});
        seleciona(r);
        EXPECT_EQ(atual().dono, c.chave) << c.tp.toStdString();
        EXPECT_EQ(atual().tamanho, c.tamanho) << c.tp.toStdString();
        EXPECT_EQ(separados.last(), c.chave + QLatin1Char('#')) << "benefits gathered under the key";
    }
    // The record read is kept in the row for the next selection.
    EXPECT_TRUE(grade.Cell(C::QrMonstro, 1).contains(QStringLiteral("<MONSTRO>Lobo</MONSTRO>")));
    EXPECT_EQ(atual().idMonstro, QStringLiteral("12"));
}

TEST_F(SelecionadoTest, CriticalImmunityComesFromFeatsTypeOrQualityAndIsResetBetweenSelections)
{
    // The immunity has three separate sources here: the golem's type Constructo, the guard's feat
    // 2461 and the wolf's special quality. The orc has none of them.
    const int golem = linha(QStringLiteral("CRI"), QStringLiteral("9"), QStringLiteral("Golem (DV: 11)"), QStringLiteral("9"));
    const int orc = linha(QStringLiteral("CRI"), QStringLiteral("7"), QStringLiteral("Orc (DV: 1)"), QStringLiteral("7"));
    const int feito = linha(QStringLiteral("PDM"), QStringLiteral("3"), QStringLiteral("Guarda"), QString(),
                            {{C::TAL, QStringLiteral("12,2461")}});
    const int lobo = linha(QStringLiteral("CRI"), QStringLiteral("12"), QStringLiteral("Lobo (DV: 2)"), QStringLiteral("12"));
    const struct {
        int linha;
        bool imune;
    } casos[] = {{golem, true}, {orc, false}, {feito, true}, {orc, false}, {lobo, true}};
    // The orc comes after an immune combatant both times, so a flag left over from the one before
    // would show as true.
    for (const auto &c : casos) {
        seleciona(c.linha);
        EXPECT_EQ(atual().imuneCritico, c.imune) << c.linha;
    }
}

TEST_F(SelecionadoTest, DomainsFromTheDomainFeaturesIncludingALoneOne)
{
    // The TIPO that belongs to a feature comes after its ID: 508 goes with Guerra and 529 with
    // Sol. The leading Sol belongs to no ID; pairing each ID with the TIPO before it would give
    // 508 the wrong domain.
    Uteis::MemIniOp(Uteis::Doc::Ini, QStringLiteral("G"), QStringLiteral("Criaturas"), QStringLiteral("TAL_4"),
                    QStringLiteral("<TIPO>Sol</TIPO><ID>508</ID><TIPO>Guerra</TIPO><ID>529</ID><TIPO>Sol</TIPO>"));
    const int so = linha(QStringLiteral("CRI"), QStringLiteral("4"), QStringLiteral("Sacerdote"), QString(),
                         {{C::TAL, QStringLiteral("508")}});
    seleciona(so);
    EXPECT_EQ(atual().dominios, QStringLiteral("3"));
    EXPECT_EQ(separados.last(), QStringLiteral("CRI_4#3"));

    // Here 529 comes before 508, yet the result is 3,4, so the cell's order is not what orders the
    // domains. 12 and 77 have no entry in TAL_4 and add nothing.
    grade.SetCell(C::TAL, so, QStringLiteral("12,529,508,77"));
    seleciona(so);
    EXPECT_EQ(atual().dominios, QStringLiteral("3,4"));
}

TEST_F(SelecionadoTest, AMultiClassCharacterKeepsEveryClassAndTheHighestCasterValues)
{
    const int r = linha(QStringLiteral("PDM"), QStringLiteral("5"), QStringLiteral("Erudito"), QString(),
                        {{C::IdCla, QStringLiteral("[3:5][2:4][5:3][2:4]")},
                         {C::INT, QStringLiteral("14")},
                         {C::PRC, QStringLiteral("]3:2]14:6]")}});
    seleciona(r);
    ASSERT_EQ(atual().classes.size(), 4);
    // The fields are class id, level, A for arcane or D for divine, the level again, highest
    // circle, class name, an empty one and the hit die. For the mage at level 5 the circle is 3,
    // the last column of classe_niv before the -1.
    EXPECT_EQ(atual().classes[0], QStringList({"3", "5", "A", "5", "3", "Mago", "", "d4"}));
    EXPECT_EQ(atual().classes[1], QStringList({"2", "4", "A", "4", "1", "Bardo", "", "d6"}));
    EXPECT_EQ(atual().classes[2], QStringList({"5", "3", "D", "3", "2", "Clérigo", "", "d8"}));
    // The highest value of each kind is taken, not the sum: mage 5 and bard 4 give 5, not 9.
    EXPECT_EQ(atual().nivelArcano, 5);
    EXPECT_EQ(atual().circuloArcano, 3);
    EXPECT_EQ(atual().nivelDivino, 3);
    EXPECT_EQ(atual().circuloDivino, 2);
    EXPECT_EQ(atual().idClasse, QStringLiteral("2"));
    // The bard's 4 levels once, 2 for the skill's ranks, +2 for Intelligence 14.
    EXPECT_EQ(atual().conhecimentoBardo, 8);

    // One class id with the level taken from the title.
    grade.SetCell(C::IdCla, r, QStringLiteral("5"));
    // An IdCla without brackets carries no level, so the 4 in the title's DV supplies it.
    grade.SetCell(C::NV, r, QStringLiteral("Clérigo (DV:4)"));
    grade.SetCell(C::PRC, r, QString());
    seleciona(r);
    ASSERT_EQ(atual().classes.size(), 1);
    EXPECT_EQ(atual().classes[0], QStringList({"5", "4", "D", "4", "2", "Clérigo", "", "d8"}));
    EXPECT_EQ(atual().nivelArcano, 0);
    EXPECT_EQ(atual().conhecimentoBardo, 2);
}

TEST_F(SelecionadoTest, CreatureSpellLikeAbilitiesCastingClassAndTemplateQualities)
{
    // Hit dice are 5 from the title plus 0 from DVT, which falls in the template's 4 to 20 range,
    // so its resistance is 10 rather than 5.
    const int r = linha(QStringLiteral("CRI"), QStringLiteral("7"), QStringLiteral("Orc (DV: 5)"), QStringLiteral("7"),
                        {{C::IdMod, QStringLiteral("2")}, {C::DVT, QStringLiteral("0")}});
    seleciona(r);
    ASSERT_EQ(EspeciaisCriatura().habilidadesMagicas.size(), 1);
    EXPECT_EQ(EspeciaisCriatura().habilidadesMagicas[0].mid(0, 8),
              QStringList({"MON_7", "40", "3", "4", "Car", "SM", "0", "1"}));
    // This entry comes from the hsm row with no spell, which gives class 5 at level 3; the IdCla
    // cell is empty.
    ASSERT_EQ(atual().classes.size(), 1);
    EXPECT_EQ(atual().classes[0], QStringList({"5", "3", "D", "3", "2", "Clérigo", "", "d8"}));
    EXPECT_EQ(atual().nivelDivino, 0) << "a creature's casting class leaves the caster values alone";
    QStringList nomes;
    for (const QStringList &q : EstadoPersonagem().qualidadesEspeciais)
        nomes << q.value(ColQualidade::Nome) + QLatin1Char(' ') + q.value(ColQualidade::Complemento);
    // The template's qualities come ahead of the creature's own. The space after Ferocidade is the
    // separator before an empty complement.
    EXPECT_EQ(nomes, QStringList({"Resistência a Ácido 10", "Ferocidade "}));

    // The next selection starts from empty lists.
    const int outro = linha(QStringLiteral("TRP"), QStringLiteral("Tropa_1"), QStringLiteral("Guardas"), QString());
    seleciona(outro);
    EXPECT_TRUE(EspeciaisCriatura().habilidadesMagicas.isEmpty());
    EXPECT_TRUE(EstadoPersonagem().qualidadesEspeciais.isEmpty());
    EXPECT_TRUE(atual().classes.isEmpty());
}

TEST_F(SelecionadoTest, AUserMadeCreatureIsDownloadedFromId10000On)
{
    const struct {
        QString id;
        bool baixa;
    } casos[] = {{"9999", false}, {"10000", true}, {"10001", true}};
    for (const auto &c : casos) {
        baixados.clear();
        const int r = linha(QStringLiteral("CRI"), QStringLiteral("1"), QStringLiteral("Criado"), c.id);
        seleciona(r);
        EXPECT_EQ(baixados.size(), c.baixa ? 1 : 0) << c.id.toStdString();
        if (c.baixa) {
            EXPECT_EQ(atual().idMonstro, c.id);
            // The replaced download inserts a Limo, so the flag can be true only when the record
            // is read again after the insert.
            EXPECT_TRUE(atual().imuneCritico) << "read again after the download";
        }
    }
    // A creature already in the rules database is not downloaded again.
    baixados.clear();
    // The loop left 10000 in the database. A new row is used so that no record kept in the row can
    // answer for it.
    seleciona(linha(QStringLiteral("CRI"), QStringLiteral("1"), QStringLiteral("Criado"), QStringLiteral("10000")));
    EXPECT_TRUE(baixados.isEmpty());
}

TEST_F(SelecionadoTest, ArmourValuesOnlyUnderTheItemBreakageRule)
{
    // A prepared creature as the bestiary stores it; a troop's record as the troop tools do.
    Bestiario::TCriaturaPreparada preparada;
    preparada.id = QStringLiteral("9");
    preparada.cria = QStringLiteral("Orc");
    preparada.ard = QStringLiteral("Cota de Malha");
    preparada.bard = QStringLiteral("1");
    preparada.esc = QStringLiteral("Escudo Grande de Aço");
    preparada.besc = QStringLiteral("0");
    preparada.arm1 = QStringLiteral("Machado Grande");
    Uteis::MemIniOp(Uteis::Doc::Ini, QStringLiteral("G"), QStringLiteral("Criaturas"), QStringLiteral("MON_7"),
                    Bestiario::EscreveMON(preparada));
    // The row's id is Tropa_3_2 but the record sits under Tropa_3, so the final number has to be
    // dropped to find it.
    Uteis::MemIniOp(Uteis::Doc::Ini, QStringLiteral("G"), QStringLiteral("Tropa_3"), QStringLiteral("Monstro"),
                    QStringLiteral("<ID>9</ID><CRIA>Orc</CRIA><ARD>Cota de Malha</ARD><BARD>2</BARD><TEN>Ordeiro</TEN>"));
    const int orc = linha(QStringLiteral("CRI"), QStringLiteral("7"), QStringLiteral("Orc"), QStringLiteral("9"),
                          {{C::IdMod, QStringLiteral("2")}});
    const int tropa = linha(QStringLiteral("TRP"), QStringLiteral("Tropa_3_2"), QStringLiteral("Tropa"), QString());
    const int pdj = linha(QStringLiteral("PDJ"), QStringLiteral("7"), QStringLiteral("Aria"), QString());

    CombatenteAtual().bonusArmadura = 99;
    Campanha().vItensQuebram = false;
    Bloco::Seleciona(grade, orc, false);
    EXPECT_EQ(atual().bonusArmadura, 99) << "untouched with the rule off";

    Campanha().vItensQuebram = true;
    Bloco::Seleciona(grade, orc, false);
    // Creature 9 has 11 and template 2 adds 1.
    EXPECT_EQ(atual().armaduraNatural, 12);
    EXPECT_EQ(atual().armadura, QStringLiteral("Cota de Malha"));
    // The armour's base bonus 5 and hardness 10 become 6 and 12 at +1. The shield at +0 keeps its
    // 2 and 10.
    EXPECT_EQ(std::tuple(atual().bonusArmadura, atual().durezaArmadura, atual().pvArmadura), std::tuple(6, 12, 60));
    EXPECT_EQ(std::tuple(atual().bonusEscudo, atual().durezaEscudo, atual().pvEscudo), std::tuple(2, 10, 40));

    Bloco::Seleciona(grade, tropa, false);
    EXPECT_EQ(atual().armadura, QStringLiteral("Cota de Malha"));
    // At +2 the same armour gives 7, 14 and 70, so one more plus is worth 1 bonus, 2 hardness and
    // 10 hit points over the orc's. The record names no shield, and the orc's 2 must not remain.
    EXPECT_EQ(std::tuple(atual().bonusArmadura, atual().durezaArmadura, atual().pvArmadura, atual().bonusEscudo),
              std::tuple(7, 14, 70, 0));

    Bloco::Seleciona(grade, pdj, false);
    // The character shares the number 7 with the prepared creature, and must neither pick up MON_7
    // nor keep the troop's armour.
    EXPECT_EQ(std::tuple(atual().armadura, atual().bonusArmadura, atual().pvEscudo), std::tuple(QString(), 0, 0))
        << "a character has no stored record";
}
