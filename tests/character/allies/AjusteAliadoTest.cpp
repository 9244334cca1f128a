// Tuning a chosen ally: hit-dice choices, feat slots, the boxes the catalogue fills, a
// humanoid's scores by priority, the points advanced hit dice add, and the creature
// loaded from the rules database.
#include "AjusteAliado.h"
#include "BancoMemoria.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Literals are read as UTF-8, so accented values such as Humanóide survive. A column that is not
// listed is simply absent from the record, and several cases below depend on that absence.
TRegistroCriatura RegistroAjuste(std::initializer_list<std::pair<const char *, const char *>> campos)
{
    TRegistroCriatura r;
    for (const auto &[k, v] : campos)
        r.insert(QString::fromUtf8(k), QString::fromUtf8(v));
    return r;
}

// The choices start at QTD_DV and rise in whole dice to the last progression bound: 2 with bounds
// 4 and 6 gives 2 to 6 without a gap. A fractional 0,5 stays as the first choice and is followed
// by 1. Without a progression the creature's own count is the single choice.
TEST(AjusteAliado, HitDiceChoices)
{
    struct Caso {
        TRegistroCriatura r;
        QStringList esperado;
    } casos[] = {
        {RegistroAjuste({{"QTD_DV", "2"}, {"PROG1_A", "4"}, {"PROG2_A", "6"}}), {"2", "3", "4", "5", "6"}},
        {RegistroAjuste({{"QTD_DV", "0,5"}, {"PROG2_A", "3"}}), {"0,5", "1", "2", "3"}},
        {RegistroAjuste({{"QTD_DV", "3"}}), {"3"}},
        {RegistroAjuste({{"QTD_DV", "1"}, {"PROG1_A", "2"}}), {"1", "2"}},
        {RegistroAjuste({{"QTD_DV", "1"}, {"NIV_CLA", "1"}}), {"2"}},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(Aliados::OpcoesDv(c.r), c.esperado) << c.esperado.join(' ').toStdString();
    // PROG_CLAS opens twenty further steps above one die, so checking the two ends is enough to
    // fix the range.
    const QStringList classe = Aliados::OpcoesDv(RegistroAjuste({{"QTD_DV", "1"}, {"PROG_CLAS", "1"}}));
    EXPECT_EQ(classe.first(), "1");
    EXPECT_EQ(classe.last(), "21");
}

TEST(AjusteAliado, FeatSlotsFollowTheD20Rule)
{
    // The pairs fit one slot plus one for each three full dice: 9 gives 1 + 3 = 4, and half a die
    // still gives 1. The second argument adds slots on top, so 3 dice with 2 extra make 2 + 2 = 4.
    const std::pair<double, int> casos[] = {{0.5, 1}, {1, 1}, {2, 1}, {3, 2}, {5, 2}, {6, 3}, {9, 4}};
    for (const auto &[dv, vagas] : casos)
        EXPECT_EQ(Aliados::VagasTalento(dv, 0), vagas) << dv;
    EXPECT_EQ(Aliados::VagasTalento(3, 2), 4);
}

TEST(AjusteAliado, BoxesFromTheCatalogueAndAHumanoidsPriorities)
{
    // The _MOD columns change how a score is shown: a blank one keeps 12, N turns 0 into a dash,
    // and S leaves the box empty although CONSTITUICAO is 11. TIPO is left out so the same record
    // can later show that priorities do not apply.
    const TRegistroCriatura r = RegistroAjuste({{"FORCA", "12"}, {"FOR_MOD", ""}, {"DESTREZA", "0"}, {"DES_MOD", "N"},
                                                {"CONSTITUICAO", "11"}, {"CON_MOD", "S"}, {"INTELIGENCIA", "2"},
                                                {"SABEDORIA", "10"}, {"CARISMA", "6"}});
    const std::array<QString, 6> caixas = Aliados::AtributosIniciais(r);
    EXPECT_EQ(caixas[0], "12");
    EXPECT_EQ(caixas[1], "-");
    EXPECT_EQ(caixas[2], "");
    EXPECT_EQ(caixas[5], "6");

    const TRegistroCriatura anao = RegistroAjuste({{"TIPO", "Humanóide"}, {"FORCA", "0"}, {"DESTREZA", "0"},
                                                   {"CONSTITUICAO", "2"}, {"INTELIGENCIA", "0"}, {"SABEDORIA", "0"},
                                                   {"CARISMA", "-2"}});
    EXPECT_TRUE(Aliados::AtributosPorPrioridade(anao));
    // Without the record's own +2 and -2 the scores are 12, 13, 11, 10, 9, 8, which is a series
    // from 13 down to 8 dealt out by the ranks 2, 1, 3, 4, 5, 6. The adjustments then give 11 + 2
    // = 13 and 8 - 2 = 6.
    EXPECT_EQ(Aliados::AtributosHumanoide("213456", anao), (std::array<int, 6>{12, 13, 13, 10, 9, 6}));
    EXPECT_FALSE(Aliados::AtributosPorPrioridade(r));
    // The rules database's spelling, as its humanoids are read.
    TRegistroCriatura humanoide = anao;
    humanoide.insert(QStringLiteral("TIPO"), QStringLiteral("Humanoide"));
    EXPECT_TRUE(Aliados::AtributosPorPrioridade(humanoide));
}

TEST(AjusteAliado, AdvancedHitDiceAddPointsToTheOddHighestScores)
{
    const TRegistroCriatura r = RegistroAjuste({{"QTD_DV", "2"}, {"FORCA", "15"}, {"DESTREZA", "14"}, {"CONSTITUICAO", "13"},
                                                {"INTELIGENCIA", "12"}, {"SABEDORIA", "10"}, {"CARISMA", "8"}});
    const std::array<int, 6> antes{15, 14, 13, 12, 10, 8};
    // Going from 2 dice to 8 is worth two points, one each for reaching 4 and 8. They go to the
    // odd 15 and the odd 13, passing over the higher but even 14.
    const std::array<int, 6> depois = Aliados::AumentaAtributos(antes, r, "8", false);
    EXPECT_EQ(depois, (std::array<int, 6>{16, 14, 14, 12, 10, 8}));
    // Having no odd score left is not what stops a second raise, since the last case here raises
    // an even 16.
    EXPECT_EQ(Aliados::AumentaAtributos(depois, r, "8", false), depois);   // nothing twice
    EXPECT_EQ(Aliados::AumentaAtributos(antes, r, "8", true), antes);      // a template
    // Half a die is below the creature's own 2, so there is no advance to pay for.
    EXPECT_EQ(Aliados::AumentaAtributos(antes, r, "0,5", false), antes);
    // Two equal odd highest scores both gain in the first pass.
    const TRegistroCriatura dois = RegistroAjuste({{"QTD_DV", "1"}, {"FORCA", "15"}, {"DESTREZA", "15"},
                                                   {"CONSTITUICAO", "10"}, {"INTELIGENCIA", "2"}, {"SABEDORIA", "10"},
                                                   {"CARISMA", "6"}});
    EXPECT_EQ(Aliados::AumentaAtributos({15, 15, 10, 2, 10, 6}, dois, "8", false),
              (std::array<int, 6>{16, 16, 10, 2, 10, 6}));
    // More points than odd scores: the highest again and again.
    EXPECT_EQ(Aliados::AumentaAtributos({16, 14, 10, 2, 10, 6}, RegistroAjuste({{"QTD_DV", "1"}, {"FORCA", "16"},
                                         {"DESTREZA", "14"}, {"CONSTITUICAO", "10"}, {"INTELIGENCIA", "2"},
                                         {"SABEDORIA", "10"}, {"CARISMA", "6"}}), "12", false),
              (std::array<int, 6>{19, 14, 10, 2, 10, 6}));
}

TEST(AjusteAliado, LoadsTheCreatureItsTypeClassAndFeats)
{
    // The Aliados calls take no database argument, so this object has to exist before them and
    // outlive them.
    BancoMemoria banco;
    QFile schema(QStringLiteral(TAVRO_SOURCE_DIR "/data/schema.sql"));
    ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
    ASSERT_TRUE(banco.ExecDD(QString::fromUtf8(schema.readAll())));
    // The wolf reaches its type by the name Animal, but its class and feats by id, so the ids 9,
    // 7, 8 and 11 must agree across these rows.
    ASSERT_TRUE(banco.ExecDD(QStringLiteral(R"(
insert into tipo (ID, NOME, DV, BBA, FORT, REF, VON, ARM_LEV) values (2,'Animal','d8',15,12,12,0,'NAO');
insert into classe (ID, CLASSE, TIPO, ATRIBUTOS) values (9,'Guerreiro','Inicial','123456'), (50,'Arquimago','Prestígio','');
insert into talento (ID, TALENTO) values (7,'Prontidão'), (8,'Rastrear');
insert into monstro (ID, MONSTRO, TIPO, QTD_DV, ID_CLA, ID_FON) values (11,'Lobo','Animal',2,9,1);
insert into monstro_tal (ID, ID_MON, ID_TAL, TIPO) values (1,11,7,'<A>'), (2,11,8,'');
insert into raca (ID, ID_MON, RACA, ID_CLAFAV1) values (1,11,'Lobo',9);
)")));
    const Aliados::TCriaturaCarregada c = Aliados::CarregaCriatura(QStringLiteral("Lobo"));
    ASSERT_TRUE(c.encontrada);
    EXPECT_EQ(c.registro.value("ID"), "11");
    EXPECT_EQ(c.tipo.value("ARM_LEV"), "NAO");
    EXPECT_EQ(c.classe, "Guerreiro");
    EXPECT_EQ(c.prioridades, "123456");
    // Just one of the wolf's two feat rows carries the <A> mark. The feat list is padded to 50
    // entries whatever the creature has.
    EXPECT_EQ(c.linhasA, 1);
    EXPECT_EQ(c.talentos.size(), 50);
    EXPECT_EQ(c.talentos[0], (QStringList{"7", "Prontidão", "<A>"}));
    EXPECT_EQ(c.talentos[1].value(1), "Rastrear");
    // A name is matched as data: the quote and the or-clause find no creature instead of matching
    // every row.
    EXPECT_FALSE(Aliados::CarregaCriatura(QStringLiteral("Lobo' or '1'='1")).encontrada);
    // Arquimago is stored as Prestígio, so it must not appear among the starting classes.
    EXPECT_EQ(Aliados::ClassesIniciais(), QStringList{"Guerreiro"});
    EXPECT_EQ(Aliados::RegistroClasse("Guerreiro").value("ATRIBUTOS"), "123456");
    EXPECT_TRUE(Aliados::RegistroClasse("").isEmpty());
}

// The class list of the rules database the build makes is not empty.
TEST(AjusteAliadoDados, TheClassListHoldsTheStartingClasses)
{
    // The test opens a copy so the build's own database stays untouched. Locals are destroyed in
    // reverse order, so banco goes before the directory that holds its file.
    QTemporaryDir dir;
    const QString copia = QDir(dir.path()).filePath(QStringLiteral("dd.dll"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TAVRO_BINARY_DIR "/data/dd.dll"), copia));
    BancoMemoria banco(copia);
    EXPECT_TRUE(Aliados::ClassesIniciais().contains(QStringLiteral("Guerreiro")));
    // The tuning lists: plain armours and the feats a creature may take.
    EXPECT_TRUE(Aliados::Armaduras().contains(QStringLiteral("Corselete de Couro"))) << Aliados::Armaduras().join(", ").toStdString();
    EXPECT_TRUE(Aliados::TalentosLista().contains(QStringLiteral("Rastrear")));
    EXPECT_GT(Aliados::IdPericia(QStringLiteral("Esconder-se")), 0);
    EXPECT_FALSE(Aliados::OpcoesDv(Aliados::CarregaCriatura(QStringLiteral("Cavalo Leve")).registro).isEmpty());
}

}
