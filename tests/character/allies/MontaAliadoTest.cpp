// The ally builder's contract and base statistics: when it builds, the ally key and what
// stays apart under it, the creature's type, hit dice, template and special abilities.
#include "AliadosFixture.h"

#include "MontaCriatura.h"
#include "PassosCriatura.h"
#include "Numeros.h"
#include "RegrasCriatura.h"

#include <stdexcept>

namespace {

// Builds allies with TMontaAliado on a scratch rules database and checks the figures its base
// layer leaves behind. A test picks the creature, kind, source and class with escolhe, then runs
// MontaMON with explicit arguments or Remonta with the form's fields. Results are read back from
// state shared by the whole process: EstadoAliado, EstadoCriatura, CriaturaRegras, Sessao and the
// benefit rows stored under the ally's key. Each build overwrites that state, so tests that
// compare two builds copy the first result before starting the second.
class MontaAliadoTest : public AliadosBase {
protected:
    // Without the later steps: the base statistics as they leave the first layer.
    IEtapasAliado nada;
    // The step object is declared before the builder, so it exists when its address is handed over
    // and is destroyed after the builder.
    TMontaAliado monta{form, &mestre, &ativos, &nada};
};

// The id alone decides: the record still names a monster, yet an empty id, a zero and a text that
// is no number each end MontaMON before the step hook runs once. No alert is raised for them
// either.
TEST_F(MontaAliadoTest, NoCreatureChosenChangesNothing)
{
    // Marker values that no build would write, so a partial write shows up as a difference.
    EstadoCriatura().dono = QStringLiteral("Mon_0");
    EstadoCriatura().resumo = QStringLiteral("<ID>4</ID>");
    EstadoAliado().resumo = QStringLiteral("antes");
    CriaturaRegras().dadosVida = 6;
    for (const QString &id : {QString(), QStringLiteral("0"), QStringLiteral("5 or 1=1")}) {
        SCOPED_TRACE(id.toStdString());
        monta.entrada.tipo = QStringLiteral("Familiar");
        monta.entrada.registro = {{QStringLiteral("ID"), id}, {QStringLiteral("MONSTRO"), QStringLiteral("Ogro")}};
        bool chamou = false;
        // The hook is assigned anew in each pass because it captures that pass's own flag by
        // reference.
        monta.aposPasso = [&](int) { chamou = true; };
        monta.MontaMON(argumentos(QStringLiteral("4")));
        EXPECT_FALSE(chamou);
        EXPECT_EQ(EstadoCriatura().dono, QStringLiteral("Mon_0"));
        EXPECT_EQ(EstadoAliado().resumo, QStringLiteral("antes"));
        EXPECT_EQ(CriaturaRegras().dadosVida, 6);
        EXPECT_FALSE(Sessao().vMontando);
        EXPECT_TRUE(form.alertas.isEmpty());
    }
}

// Default arguments carry neither dice nor scores. The build falls back to one hit die, and the
// summary holds just the tags of the first layer because the later steps are absent.
TEST_F(MontaAliadoTest, AllXWithoutHitDiceBuildsOneHitDieFromTheForm)
{
    escolhe(monta, 10, QStringLiteral("Controle"));
    form.nome = QStringLiteral("Grok");
    monta.MontaMON(TArgumentosAliado());
    const TEstadoAliado &a = EstadoAliado();
    EXPECT_EQ(a.v.textoDv, QStringLiteral("1"));
    EXPECT_EQ(CriaturaRegras().dadosVida, 1);
    EXPECT_EQ(a.v.atributos, (std::array<int, 6>{21, 8, 15, 6, 10, 7}));
    // Modifiers round down, below ten too: 21 gives 5 (from 5.5) and 7 gives -2 (from -1.5), where
    // plain integer division would give -1.
    EXPECT_EQ(CriaturaRegras().modificadores, (std::array<int, 6>{5, -1, 2, -2, 0, -2}));
    EXPECT_EQ(a.resumo, QStringLiteral("<ID>10</ID><NM>Grok</NM><CRIA>Ogro</CRIA>"));
    EXPECT_TRUE(a.fonte.startsWith(QStringLiteral("Criatura: Ogro "))) << a.fonte.toStdString();
    EXPECT_TRUE(a.fonte.endsWith(QStringLiteral(" Página: 199"))) << a.fonte.toStdString();
    EXPECT_EQ(a.chave, QStringLiteral("Con_10_7"));
    EXPECT_EQ(EstadoCriatura().dono, QStringLiteral("Con_10_7"));
    EXPECT_FALSE(Sessao().vMontando);
}

// Both allies come from creature 11, so only the kind's prefix in the key separates them. Of the
// five stored rows, 1 and 3 share an origin, 4 belongs to the mount and 5 has another campaign
// number, which leaves two origins for the familiar.
TEST_F(MontaAliadoTest, AFamiliarAndAMountOfOneCreatureKeepTheirRowsAndEffectsApart)
{
    ativos.linhas = {{1, 7, 3, QStringLiteral("Fam_11_7"), QStringLiteral("5"), {}, {}, {}, {}, QStringLiteral("AÇA_5")},
                     {2, 7, 3, QStringLiteral("Fam_11_7"), QStringLiteral("6"), {}, {}, {}, {}, QStringLiteral("MAG_3")},
                     {3, 7, 3, QStringLiteral("Fam_11_7"), QStringLiteral("7"), {}, {}, {}, {}, QStringLiteral("AÇA_5")},
                     {4, 7, 3, QStringLiteral("Mon_11_7"), QStringLiteral("8"), {}, {}, {}, {}, QStringLiteral("AÇA_9")},
                     {5, 7, 4, QStringLiteral("Fam_11_7"), QStringLiteral("9"), {}, {}, {}, {}, QStringLiteral("AÇA_1")}};
    escolhe(monta, 11, QStringLiteral("Familiar"));
    monta.MontaMON(argumentos(QStringLiteral("2")));
    EXPECT_EQ(EstadoAliado().chave, QStringLiteral("Fam_11_7"));
    // Two actions of one origin list it once; another campaign's do not count.
    EXPECT_EQ(Sessao().vAtivosAli, QStringLiteral("AÇA_5,MAG_3"));
    // Written by hand after the familiar's build, as an active effect would be, to see whether the
    // mount's build disturbs it.
    Uteis::SetBEN(QStringLiteral("<CA>"), QStringLiteral("1"), QStringLiteral("BC"), QStringLiteral("DEF"), QStringLiteral("2"),
                  QStringLiteral("M"), QStringLiteral("AÇA_5"), QStringLiteral("Fam_11_7"), 0);

    escolhe(monta, 11, QStringLiteral("Montaria"));
    monta.MontaMON(argumentos(QStringLiteral("2")));
    // The mount's prefix is the same as in the bestiary's owner key Mon_0, so cleaning up by
    // prefix alone would mix the two.
    EXPECT_EQ(EstadoAliado().chave, QStringLiteral("Mon_11_7"));
    EXPECT_EQ(Sessao().vAtivosAli, QStringLiteral("AÇA_9"));
    EXPECT_EQ(contribuicoes(QStringLiteral("Mon_11_7")), QStringList{QStringLiteral("<CA>/1/BF Raça NAT=2")});
    EXPECT_EQ(contribuicoes(QStringLiteral("Fam_11_7")),
              (QStringList{QStringLiteral("<CA>/1/BC AÇA_5 DEF=2"), QStringLiteral("<CA>/1/BF Raça NAT=2")}));
    EXPECT_EQ(Uteis::SumBenefits(QStringLiteral("<CA>"), QStringLiteral("1"), QStringLiteral("Mon_11_7"), QStringLiteral("M")), 2);
    // Race 2 plus the effect's 2; the mount above stays at 2.
    EXPECT_EQ(Uteis::SumBenefits(QStringLiteral("<CA>"), QStringLiteral("1"), QStringLiteral("Fam_11_7"), QStringLiteral("M")), 4);
}

// Prefixes are not simply the first three letters: Companheiro becomes Cmp, which keeps it apart
// from the Con of Controle.
TEST_F(MontaAliadoTest, WithoutAKindTheOwnerKeyStays)
{
    EXPECT_EQ(ChaveAliado(QStringLiteral("Invocação"), QStringLiteral("12"), QStringLiteral("7")), QStringLiteral("Inv_12_7"));
    EXPECT_EQ(ChaveAliado(QStringLiteral("Companheiro"), QStringLiteral("12"), QStringLiteral("7")), QStringLiteral("Cmp_12_7"));
    EXPECT_EQ(ChaveAliado(QStringLiteral("Animal"), QStringLiteral("12"), QStringLiteral("7")), QStringLiteral("Ani_12_7"));
    escolhe(monta, 10, QStringLiteral("Animal"));
    monta.MontaMON(argumentos(QStringLiteral("4")));
    escolhe(monta, 10, QString());
    monta.MontaMON(argumentos(QStringLiteral("4")));
    // The second build had an empty kind, so no new key could be formed and the one from the build
    // before is kept, for the ally and for the creature state alike.
    EXPECT_EQ(EstadoAliado().chave, QStringLiteral("Ani_10_7"));
    EXPECT_EQ(EstadoCriatura().dono, QStringLiteral("Ani_10_7"));
}

// The argument asks for 2 dice but the familiar gets 5, its master's level. The change of type
// must also reach the type record, since base attack, save codes and hit die all follow the new
// type.
TEST_F(MontaAliadoTest, AnAnimalFamiliarIsAMagicalBeastOfItsMastersLevel)
{
    escolhe(monta, 12, QStringLiteral("Familiar"));
    monta.MontaMON(argumentos(QStringLiteral("2"), {}, {"3", "15", "10", "2", "12", "7"}));
    const TValoresAliado &v = EstadoAliado().v;
    EXPECT_EQ(v.tipo, QStringLiteral("Besta Mágica"));
    EXPECT_EQ(v.textoDv, QStringLiteral("5"));
    EXPECT_EQ(CriaturaRegras().dadosVida, 5);
    EXPECT_EQ(CriaturaRegras().bba, 5);   // the magical beast's full progression
    // The type's saves (12, 12, 0) and hit die.
    EXPECT_EQ(v.codigos, (std::array<int, 3>{12, 12, 0}));
    EXPECT_EQ(v.dado, QStringLiteral("d10"));
    EXPECT_EQ(EstadoCriatura().registroTipo.value(QStringLiteral("NOME")), QStringLiteral("Besta Mágica"));
}

TEST_F(MontaAliadoTest, ARefusedTemplateAlertsOnceAndChangesNothingButTheSummaryTag)
{
    escolhe(monta, 13, QStringLiteral("Controle"));
    monta.MontaMON(argumentos(QStringLiteral("4")));
    // A copy, not a reference: the next build overwrites the shared values, and a reference would
    // compare them with themselves.
    const TValoresAliado sem = EstadoAliado().v;
    const QStringList rowsSem = contribuicoes(QStringLiteral("Con_13_7"));

    monta.MontaMON(argumentos(QStringLiteral("4"), QStringLiteral("Zumbi")));
    EXPECT_EQ(form.alertas, QStringList{QStringLiteral("Este Modelo não se Aplica a esta Criatura")});
    const TValoresAliado &com = EstadoAliado().v;
    EXPECT_EQ(com.tipo, sem.tipo);
    EXPECT_EQ(com.nome, sem.nome);
    EXPECT_EQ(com.atributos, sem.atributos);
    EXPECT_EQ(com.dado, sem.dado);
    EXPECT_EQ(EstadoCriatura().nd, 2);
    EXPECT_TRUE(EstadoCriatura().idModelo1.isEmpty());
    EXPECT_EQ(contribuicoes(QStringLiteral("Con_13_7")), rowsSem);
    // The tag is written even for a refused template, so its presence in a summary does not prove
    // that the template was applied.
    EXPECT_TRUE(EstadoAliado().resumo.endsWith(QStringLiteral("<MOD>20</MOD>")));
    EXPECT_FALSE(EstadoAliado().fonte.contains(QStringLiteral("Modelo")));

    // A name holding a quote finds no row: refused, nothing else read.
    form.alertas.clear();
    monta.MontaMON(argumentos(QStringLiteral("4"), QStringLiteral("Zumbi' or '1'='1")));
    EXPECT_EQ(form.alertas.size(), 1);
    EXPECT_EQ(EstadoAliado().v.tipo, QStringLiteral("Dragão"));
}

// The argument's 8 dice and the ogre's scores go through the template: Strength 21 becomes 23,
// while Constitution and Intelligence become 0, meaning absent.
TEST_F(MontaAliadoTest, TheZombieTemplateOnAnOgre)
{
    escolhe(monta, 10, QStringLiteral("Controle"));
    monta.MontaMON(argumentos(QStringLiteral("8"), QStringLiteral("Zumbi")));
    const TValoresAliado &v = EstadoAliado().v;
    EXPECT_TRUE(form.alertas.isEmpty());
    EXPECT_EQ(v.nome, QStringLiteral("Ogro Zumbi"));
    EXPECT_EQ(v.tipo, QStringLiteral("Morto-Vivo"));
    EXPECT_EQ(v.dado, QStringLiteral("d12"));
    EXPECT_EQ(CriaturaRegras().bba, 4);   // 10 / 20 × 8
    // Abilities from the argument scores: Strength + 2, no Constitution, no Intelligence.
    EXPECT_EQ(v.atributos, (std::array<int, 6>{23, 8, 0, 0, 10, 7}));
    // An absent score has modifier 0; the usual formula would turn a score of 0 into -5.
    EXPECT_EQ(CriaturaRegras().modificadores[2], 0);
    // The template's save codes after the change of type.
    EXPECT_EQ(v.codigos, (std::array<int, 3>{12, 0, 12}));
    EXPECT_TRUE(EstadoAliado().imuneCritico == false);   // the catalogue's own type counts
    EXPECT_TRUE(EstadoAliado().resumo.endsWith(QStringLiteral("<MOD>20</MOD>")));
    EXPECT_TRUE(EstadoAliado().fonte.contains(QStringLiteral("; Modelo: Zumbi ")));
    EXPECT_TRUE(contribuicoes(QStringLiteral("Con_10_7")).contains(QStringLiteral("<CA>/1/BF MOD_20 NAT=2")));
}

// The source, not the template, picks the first half of the name: with Licantropia the master's
// race is used, with another source the creature's own name stays.
TEST_F(MontaAliadoTest, ALycanthropeTakesItsMastersRaceInItsName)
{
    escolhe(monta, 11, QStringLiteral("Controle"), QStringLiteral("Licantropia"));
    monta.MontaMON(argumentos(QStringLiteral("2"), QStringLiteral("Licantropo")));
    EXPECT_EQ(EstadoAliado().v.nome, QStringLiteral("Humano Licantropo"));
    EXPECT_EQ(EstadoAliado().v.subtipos, QStringLiteral("Metamorfo"));
    escolhe(monta, 11, QStringLiteral("Controle"), QStringLiteral("Servo"));
    monta.MontaMON(argumentos(QStringLiteral("2"), QStringLiteral("Licantropo")));
    EXPECT_EQ(EstadoAliado().v.nome, QStringLiteral("Lobo Licantropo"));
}

// The ogre's d8 steps up to d10 under the template. With 5 dice, 4 of them racial, it has one
// class level, whose d4 stays as it is. Without a class the class die is empty.
TEST_F(MontaAliadoTest, PlusPlusStepsTheHitDieButNotTheClassDie)
{
    struct Caso {
        int criatura;
        int classe;
        const char *dado;
        const char *dadoClasse;
    };
    for (const Caso &c : {Caso{14, 0, "d12", ""}, Caso{13, 0, "d12", ""}, Caso{10, 30, "d10", "d4"}}) {
        SCOPED_TRACE(c.criatura);
        escolhe(monta, c.criatura, QStringLiteral("Controle"), {}, c.classe);
        monta.MontaMON(argumentos(QStringLiteral("5"), QStringLiteral("Alado")));
        EXPECT_TRUE(form.alertas.isEmpty());
        EXPECT_EQ(EstadoAliado().v.dado, QLatin1String(c.dado));
        EXPECT_EQ(EstadoAliado().v.dadoClasse, QLatin1String(c.dadoClasse));
    }
}

// Of 8 dice the ogre owns 4, so 4 are class levels. Base attack adds both parts, 3 from the racial
// dice and 4 from the levels, and the challenge is the ogre's 3 plus one per level.
TEST_F(MontaAliadoTest, ClassLevelsAreTheHitDiceBeyondTheCreaturesOwn)
{
    escolhe(monta, 10, QStringLiteral("Controle"), {}, 5);
    monta.MontaMON(argumentos(QStringLiteral("8")));
    const TValoresAliado &v = EstadoAliado().v;
    EXPECT_EQ(v.dvRaciais, 4);
    EXPECT_EQ(v.niveisClasse, 4);
    EXPECT_EQ(CriaturaRegras().bba, 3 + 4);
    EXPECT_EQ(v.dadoClasse, QStringLiteral("d12"));
    EXPECT_EQ(EstadoCriatura().nd, 3 + 4);   // no advanced-dice challenge on top
    EXPECT_TRUE(EstadoAliado().fonte.contains(QStringLiteral("; Classe: Bárbaro ")));
}

// At 4 dice the wolf grows to Grande, which changes Strength by 8, Dexterity by -2 and
// Constitution by 4. Under the template those changes vanish: Strength is 13 + 2 = 15 and
// Dexterity stays 15.
TEST_F(MontaAliadoTest, AdvancementBySizeIsLostUnderATemplate)
{
    escolhe(monta, 11, QStringLiteral("Controle"));
    monta.MontaMON(argumentos(QStringLiteral("4"), {}, {"13", "15", "15", "2", "12", "6"}));
    EXPECT_EQ(EstadoCriatura().tamanho, QStringLiteral("Grande"));
    EXPECT_EQ(EstadoAliado().v.atributos, (std::array<int, 6>{21, 13, 19, 2, 12, 6}));
    EXPECT_EQ(EstadoAliado().v.espaco, QStringLiteral("3"));

    monta.MontaMON(argumentos(QStringLiteral("4"), QStringLiteral("Zumbi"), {"13", "15", "15", "2", "12", "6"}));
    EXPECT_EQ(EstadoAliado().v.atributos, (std::array<int, 6>{15, 15, 0, 0, 12, 6}));
}

TEST_F(MontaAliadoTest, SpecialAbilityDifficultyDropsTheHalf)
{
    banco->ExecDD(QStringLiteral("insert into especiais (ID, ID_MON, AQ, NOME, COMPLEMENTO, TESTE, HAB_CD, EFEITO) values "
                                 "(1, 14, 'A', 'Canção', 'Encanta', 'VON', 'CAR', 'Anula'),"
                                 "(2, 14, 'Q', 'Regeneração', '5', '', '', '')"));
    escolhe(monta, 14, QStringLiteral("Controle"));
    for (const auto &[dv, cd] : {std::pair{"5", "14"}, std::pair{"7", "15"}}) {
        monta.MontaMON(argumentos(QLatin1String(dv), {}, {"10", "10", "10", "10", "10", "14"}));
        const QVector<QStringList> &esp = EstadoCriatura().especiais;
        // Still two entries on the second pass, so a build replaces the list instead of adding to
        // it.
        ASSERT_EQ(esp.size(), 2);
        EXPECT_EQ(esp[0].value(3), QStringLiteral("Encanta (Vontade CD ") + QLatin1String(cd) + QStringLiteral(" Anula)"));
        EXPECT_EQ(esp[0].value(3).count(QLatin1Char('(')), 1);
        EXPECT_EQ(EstadoCriatura().regeneracao, 5);
    }
}

// Flight is one and a half times the land speed, 9 x 1.5 = 13.5, and the land entry is emptied.
TEST_F(MontaAliadoTest, WingsTurnLandSpeedIntoFlight)
{
    banco->ExecDD(QStringLiteral("update monstro set DESL_TERRA = '9' where ID = 10"));
    escolhe(monta, 10, QStringLiteral("Controle"));
    monta.MontaMON(argumentos(QStringLiteral("4"), QStringLiteral("Alado")));
    const QVector<QStringList> &m = EstadoCriatura().movimento();
    ASSERT_EQ(m.size(), 4);
    EXPECT_TRUE(m[0][0].isEmpty());
    EXPECT_TRUE(m[1][0].isEmpty());
    EXPECT_TRUE(m[2][0].isEmpty() || Criaturas::Real(m[2][0]) == 0);
    EXPECT_EQ(m[1][3], QStringLiteral("13,5"));
    EXPECT_EQ(m[2][3], Uteis::FormatDecimal(QString(), QStringLiteral("V"), 13.5));
}

// The challenge adds the steps in the new dice and takes off those in the creature's own: 2 + 12/4
// - 4/4 = 4. A step of zero, null, text or a negative number counts as 1, giving 2 + 12 - 4 = 10.
TEST_F(MontaAliadoTest, AdvancedHitDiceChallengeCountsABadStepAsOne)
{
    // The dragon-like creature advances by steps of ND_DV dice: 4 to 12 is two steps of 4.
    escolhe(monta, 13, QStringLiteral("Controle"));
    monta.MontaMON(argumentos(QStringLiteral("12")));
    EXPECT_EQ(EstadoCriatura().nd, 2 + 3 - 1);
    for (const char *nd : {"0", "NULL", "'x'", "-2"}) {
        SCOPED_TRACE(nd);
        banco->ExecDD(QStringLiteral("update tipo set ND_DV = %1 where ID = 7").arg(QLatin1String(nd)));
        // Rule rows are cached, so the changed step is only sure to be read once the caches are
        // cleared.
        Uteis::LimpaCachesRegras();
        monta.MontaMON(argumentos(QStringLiteral("12")));
        EXPECT_EQ(EstadoCriatura().nd, 2 + 12 - 4);
    }
}

TEST_F(MontaAliadoTest, CriticalImmunityByTypeOrSubtype)
{
    escolhe(monta, 16, QStringLiteral("Controle"));
    monta.MontaMON(argumentos(QStringLiteral("3")));
    EXPECT_TRUE(EstadoAliado().imuneCritico);
    escolhe(monta, 10, QStringLiteral("Controle"));
    monta.MontaMON(argumentos(QStringLiteral("4")));
    EXPECT_FALSE(EstadoAliado().imuneCritico);
}

// The foreign rows reuse the origins MOD_20 and Raça on purpose: a cleanup matching the origin
// without the owner would delete them.
TEST_F(MontaAliadoTest, ABuildTakesBackWhatItsOwnEarlierBuildsWrote)
{
    // Another ally's and the bestiary's rows, and an active effect on this ally.
    Uteis::SetBEN(QStringLiteral("<CA>"), QStringLiteral("1"), QStringLiteral("BF"), QStringLiteral("NAT"), QStringLiteral("3"),
                  QStringLiteral("M"), QStringLiteral("MOD_20"), QStringLiteral("Con_11_7"), 0);
    Uteis::SetBEN(QStringLiteral("<CA>"), QStringLiteral("1"), QStringLiteral("BF"), QStringLiteral("NAT"), QStringLiteral("3"),
                  QStringLiteral("M"), QStringLiteral("Raça"), QStringLiteral("Mon_0"), 0);
    Uteis::SetBEN(QStringLiteral("<FOR>"), QStringLiteral("1"), QStringLiteral("BC"), QStringLiteral("MOR"), QStringLiteral("2"),
                  QStringLiteral("M"), QStringLiteral("AÇA_4"), QStringLiteral("Con_10_7"), 0);
    const QStringList outro = linhasBenmon(QStringLiteral("Con_11_7"));
    const QStringList bestiario = linhasBenmon(QStringLiteral("Mon_0"));

    escolhe(monta, 10, QStringLiteral("Controle"));
    monta.MontaMON(argumentos(QStringLiteral("4"), QStringLiteral("Zumbi")));
    EXPECT_TRUE(contribuicoes(QStringLiteral("Con_10_7")).contains(QStringLiteral("<CA>/1/BF MOD_20 NAT=2")));
    monta.MontaMON(argumentos(QStringLiteral("4")));
    const QStringList depois = contribuicoes(QStringLiteral("Con_10_7"));
    // The template's row is gone and the race's is written once, while the active effect stays,
    // since it is not something a build wrote.
    EXPECT_EQ(depois, (QStringList{QStringLiteral("<CA>/1/BF Raça NAT=5"), QStringLiteral("<FOR>/1/BC AÇA_4 MOR=2")}));
    EXPECT_EQ(Uteis::SumBenefits(QStringLiteral("<CA>"), QStringLiteral("1"), QStringLiteral("Con_10_7"), QStringLiteral("M")), 5);
    EXPECT_EQ(Uteis::SumBenefits(QStringLiteral("<FOR>"), QStringLiteral("1"), QStringLiteral("Con_10_7"), QStringLiteral("M")), 2);
    EXPECT_EQ(linhasBenmon(QStringLiteral("Con_11_7")), outro);
    EXPECT_EQ(linhasBenmon(QStringLiteral("Mon_0")), bestiario);

    // The same build twice leaves the same rows.
    const QStringList uma = linhasBenmon(QStringLiteral("Con_10_7"));
    monta.MontaMON(argumentos(QStringLiteral("4")));
    EXPECT_EQ(linhasBenmon(QStringLiteral("Con_10_7")), uma);
    EXPECT_EQ(contribuicoes(QStringLiteral("Con_10_7")), depois);
}

// The exception must reach the caller, yet values, summary, modifiers, benefit rows and the list
// of active origins all return to the build before.
TEST_F(MontaAliadoTest, AnErrorInTheTemplateStepLeavesTheLastGoodBuild)
{
    escolhe(monta, 10, QStringLiteral("Controle"));
    monta.MontaMON(argumentos(QStringLiteral("4")));
    const TValoresAliado antes = EstadoAliado().v;
    const QString resumo = EstadoAliado().resumo;
    const QStringList linhas = linhasBenmon(QStringLiteral("Con_10_7"));
    const std::array<int, 6> mods = CriaturaRegras().modificadores;

    // An effect switched on meanwhile: the failed build read it, the last good one did not.
    ativos.linhas = {{1, 7, 3, QStringLiteral("Con_10_7"), QStringLiteral("5"), {}, {}, {}, {}, QStringLiteral("AÇA_5")}};
    // Throwing from the hook at step 14 stops the build midway, when part of the new state may
    // already be written.
    monta.aposPasso = [](int passo) {
        if (passo == 14)
            throw std::runtime_error("falha no modelo");
    };
    EXPECT_THROW(monta.MontaMON(argumentos(QStringLiteral("8"), QStringLiteral("Zumbi"))), std::runtime_error);
    EXPECT_FALSE(Sessao().vMontando);
    EXPECT_EQ(EstadoAliado().v.atributos, antes.atributos);
    EXPECT_EQ(EstadoAliado().v.textoDv, antes.textoDv);
    EXPECT_EQ(EstadoAliado().resumo, resumo);
    EXPECT_EQ(CriaturaRegras().modificadores, mods);
    EXPECT_EQ(linhasBenmon(QStringLiteral("Con_10_7")), linhas);
    EXPECT_TRUE(Sessao().vAtivosAli.isEmpty());
}

// Remonta does nothing unless the form offers both a source list and a creature; each is switched
// off in turn. Once both are there, the dice come from the form's field.
TEST_F(MontaAliadoTest, TheRebuildNeedsASourceAndACreatureAndLowersTheBusyFlag)
{
    escolhe(monta, 10, QStringLiteral("Controle"));
    form.dv = QStringLiteral("6");
    form.lista = false;
    monta.Remonta();
    EXPECT_TRUE(EstadoAliado().chave.isEmpty());
    form.lista = true;
    form.criatura = false;
    monta.Remonta();
    EXPECT_TRUE(EstadoAliado().chave.isEmpty());
    form.criatura = true;
    bool ocupado = false;
    // The flag is down again when Remonta returns, so it can only be seen from inside the build;
    // the hook remembers whether it was ever up.
    monta.aposPasso = [&](int) { ocupado = ocupado || Sessao().vMontando; };
    monta.Remonta();
    EXPECT_TRUE(ocupado);
    EXPECT_FALSE(Sessao().vMontando);
    EXPECT_EQ(EstadoAliado().v.textoDv, QStringLiteral("6"));
}

// Templates 51 and 61 give an ally what they give the same creature in the bestiary.
TEST_F(MontaAliadoTest, Templates51And61MatchTheBestiary)
{
    for (const char *modelo : {"Modelo 51", "Modelo 61"}) {
        SCOPED_TRACE(modelo);
        PainelAliadosModelo painel;
        PaginaAliadosModelo pagina;
        Criaturas::TPassosCriatura passos(painel);
        TMontaCriatura bestiario(painel, pagina, &passos);
        EstadoCriatura().registro = linha(QStringLiteral("SELECT * FROM monstro WHERE ID = ?"), 10);
        TArgumentosCriatura c;
        c.qtdDv = QStringLiteral("4");
        c.modelo = QLatin1String(modelo);
        const QStringList at{"21", "8", "15", "6", "10", "7"};
        for (int i = 0; i < 6; ++i)
            c.atributos[i] = at[i];
        bestiario.MontaMON(c);
        // Both builders write the same rule state, so the bestiary's figures are copied before the
        // ally's build replaces them.
        const std::array<int, 6> atributos = CriaturaRegras().atributos;
        const int dvRaciais = EstadoCriatura().dvRaciais;

        escolhe(monta, 10, QStringLiteral("Controle"));
        monta.MontaMON(argumentos(QStringLiteral("4"), QLatin1String(modelo)));
        EXPECT_EQ(EstadoAliado().v.atributos, atributos);
        EXPECT_EQ(EstadoCriatura().dvRaciais, dvRaciais);
        // Template 51 leaves 2 of the 4 dice, while 61 keeps all 4.
        EXPECT_EQ(EstadoAliado().v.textoDv, QLatin1String(modelo) == QLatin1String("Modelo 51") ? QStringLiteral("2")
                                                                                                 : QStringLiteral("4"));
    }
}

}
