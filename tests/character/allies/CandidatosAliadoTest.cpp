// The kind buttons' source lists and the candidate creatures of each source, on a scratch
// rules database, and the mount and familiar classes on the one the build makes.
#include "BancoMemoria.h"
#include "CandidatosAliado.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

// BUSCA is a piece of SQL, hence the doubled quotes, and :DV in it is filled in later from the
// master. The or in row 5 is deliberate: pasted without parentheses it would let creatures escape
// the source filter. Rows of animal describe the monstro with the same id, so animal 5 is the
// Grifo. Lobo and Cachorro carry ids 18 and 490 because the companion bands list creatures by id.
const char *kLinhasCandidatos = R"(
insert into forma (ID, NOME, GUIA, BUSCA, ID_TAL, ID_FON) values
  (1,'Controlar Animais','Controle','TIPO = ''Animal'' and QTD_DV <= :DV',NULL,1),
  (2,'Maestria dos Animais','Controle','TIPO = ''Animal'' and QTD_DV <= :DV',NULL,2),
  (3,'Companheiro Animal','Companheiro',NULL,500,1),
  (4,'Parceiro Dragão','Companheiro','TIPO = ''Dragão'' and QTD_DV <= :DV',NULL,1),
  (5,'Invocar Criaturas I','Invocação','TIPO = ''Animal'' or ID > 0',NULL,1),
  (6,'Servo Vazio','Controle','',NULL,1),
  (7,'Companheiro Bestial','Companheiro',NULL,NULL,1),
  (8,'Maestria das Bestas','Companheiro',NULL,NULL,1),
  (9,'Maestria das Bestas Mágicas','Companheiro',NULL,NULL,1),
  (10,'Criar Morto','Controle','TIPO = ''Morto-Vivo''',NULL,1);
insert into animal (ID, TIPO_FAMILIAR, NIVEL_FAMILIAR, TIPO_MONT) values
  (1,'Comum',1,NULL), (2,'Comum',5,NULL), (3,'Aprimorado',3,NULL), (4,NULL,NULL,'Com'), (5,NULL,NULL,'Com,Ex'),
  (6,NULL,NULL,'Esp');
insert into monstro (ID, MONSTRO, TIPO, TAMANHO, QTD_DV, ID_FON, BUSCA) values
  (1,'Gato','Animal','Miúdo',1,1,'gato'), (2,'Coruja','Animal','Miúdo',5,1,'coruja'),
  (3,'Pseudodragão','Dragão','Miúdo',2,1,'pseudodragao'), (4,'Cavalo','Animal','Grande',3,1,'cavalo'),
  (5,'Grifo','Besta Mágica','Grande',7,1,'grifo'), (6,'Cão de Montaria','Animal','Médio',2,1,'cao'),
  (7,'Dragão Jovem','Dragão','Médio',9,2,'dragao jovem'), (8,'Wyrm','Dragão','Colossal',40,1,'wyrm'),
  (9,'Besta Dois','Besta Mágica','Grande',5,1,'besta dois'), (10,'Besta Dez','Besta Mágica','Enorme',10,1,'besta dez'),
  (18,'Lobo','Animal','Médio',2,1,'lobo'), (490,'Cachorro','Animal','Pequeno',1,1,'cachorro'),
  (11,'Esqueleto','Morto-Vivo','Médio',1,3,'esqueleto');
insert into modelo (ID, MODELO, TIPO, ID_FON) values
  (1,'Zumbi','Morto-Vivo',1), (2,'Esqueleto','Morto-Vivo (Aumentado)',2), (3,'Celestial','Extra-Planar',1);
)";

// Each test gets a new database and a master with default values, and sets just the fields its
// source depends on.
class CandidatosAliadoTest : public ::testing::Test {
protected:
    std::unique_ptr<BancoMemoria> banco = std::make_unique<BancoMemoria>();
    Aliados::TMestreCandidatos m;

    // The schema comes before the rows that need its tables; a missing schema file ends the test
    // here.
    void SetUp() override
    {
        QFile schema(QStringLiteral(TAVRO_SOURCE_DIR "/data/schema.sql"));
        ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
        banco->ExecDD(QString::fromUtf8(schema.readAll()));
        banco->ExecDD(QString::fromUtf8(kLinhasCandidatos));
    }
    // Keeps only the creature names of the result. The source comes before the kind here and in
    // Candidatos, while Fontes takes the kind first; both are strings, so a swap would still
    // compile.
    QStringList criaturas(const QString &fonte, const QString &tipo, bool ani = false, bool cri = false,
                          const QString &fontes = QString())
    {
        return Aliados::Candidatos(fonte, tipo, m, ani, cri, fontes).criaturas;
    }
};

TEST_F(CandidatosAliadoTest, FamiliarAndMountEntriesFollowTheMastersFeats)
{
    // The expected order is fixed, not alphabetical: Comum comes before Aprimorado. Familiar
    // Guardião needs both 192 and 194, as neither feat alone brings it. Montaria Exotica is
    // offered even without feats.
    struct Caso {
        const char *tipo, *talentos;
        QStringList esperado;
    } casos[] = {
        {"Familiar", "192", {"Familiar Comum"}},
        {"Familiar", "192,727,2447,1830",
         {"Familiar Comum", "Familiar Dragão", "Familiar Felino", "Servos Mephit"}},
        {"Familiar", "194,192", {"Familiar Comum", "Familiar Aprimorado", "Familiar Guardião"}},
        {"Familiar", "194", {"Familiar Comum", "Familiar Aprimorado"}},
        {"Montaria", "1308", {"Montaria Comum", "Montaria Exotica", "Montaria Dracônica"}},
        {"Montaria", "", {"Montaria Comum", "Montaria Exotica"}},
        {"Montaria", "1452,1204", {"Montaria Comum", "Montaria Especial", "Montaria Exotica", "Montaria Dracônica"}},
        // 1192 holds "192" but is another feat.
        {"Familiar", "1192,11940", {"Familiar Comum"}},
    };
    // The last case guards the comparison of whole feat numbers: 1192 contains 192 and 11940
    // contains 194, yet neither may count as that feat.
    for (const Caso &c : casos) {
        m.talentos = QString::fromLatin1(c.talentos);
        EXPECT_EQ(Aliados::Fontes(QString::fromUtf8(c.tipo), m, QString()), c.esperado) << c.tipo << " " << c.talentos;
    }
}

TEST_F(CandidatosAliadoTest, FormaListsByGuideFeatAndAllowedSources)
{
    // The pet comes first and is not a row of forma; the rows with guide Controle follow in
    // alphabetical order. Allowing source 1 alone drops Maestria dos Animais, which belongs to
    // source 2.
    EXPECT_EQ(Aliados::Fontes(QStringLiteral("Animal"), m, QString()),
              (QStringList{"Animal de Estimação", "Controlar Animais", "Criar Morto", "Maestria dos Animais",
                           "Servo Vazio"}));
    EXPECT_EQ(Aliados::Fontes(QStringLiteral("Animal"), m, QStringLiteral("1")),
              (QStringList{"Animal de Estimação", "Controlar Animais", "Criar Morto", "Servo Vazio"}));
    // The companion row needs feat 500.
    EXPECT_EQ(Aliados::Fontes(QStringLiteral("Companheiro"), m, QString()),
              (QStringList{"Companheiro Bestial", "Maestria das Bestas", "Maestria das Bestas Mágicas",
                           "Parceiro Dragão"}));
    m.talentos = QStringLiteral("12,500");
    EXPECT_TRUE(Aliados::Fontes(QStringLiteral("Companheiro"), m, QString()).contains("Companheiro Animal"));
    // A source entry that is not a whole number is dropped, never pasted into the query.
    EXPECT_EQ(Aliados::Fontes(QStringLiteral("Invocação"), m, QStringLiteral("1) or (1=1,2")), QStringList());
    // The text splits at the comma into "1) or (1=1" and "1". The first part is dropped and the
    // second still admits the row of source 1, whereas the call before it was left with source 2
    // and found nothing.
    EXPECT_EQ(Aliados::Fontes(QStringLiteral("Invocação"), m, QStringLiteral("1) or (1=1,1")),
              QStringList{"Invocar Criaturas I"});
}

TEST_F(CandidatosAliadoTest, CompanionAndBestialLevels)
{
    const QVector<TClasseMestre> druidaPatrulheiro{{"4", 3, "", 0}, {"11", 2, "", 0}};
    // Three levels of class 4 and two of class 11 make 4, not 5, so the second class counts for
    // half: 3 + 2 / 2.
    EXPECT_EQ(Aliados::NivelDruida(druidaPatrulheiro), 4);
    EXPECT_EQ(Aliados::NivelDruida({{"101", 1, "", 0}}), 4);
    // The nine levels of class 7 must not lift the result above 3.
    EXPECT_EQ(Aliados::NivelDruida({{"492", 2, "", 0}, {"491", 3, "", 0}, {"7", 9, "", 0}}), 3);
    EXPECT_EQ(Aliados::NivelBestial({{"492", 2, "", 0}, {"491", 3, "", 0}, {"4", 5, "", 0}}), 5);

    m.classes = druidaPatrulheiro;
    const Aliados::TCandidatos c = Aliados::Candidatos("Companheiro Animal", "Companheiro", m, false, false, "");
    // The companion row has no BUSCA, so its condition is built from the id band for level 4, the
    // level worked out from the two classes.
    EXPECT_EQ(c.condicao, QStringLiteral("ID in (") + Aliados::BandaCompanheiro(4) + ")");
    EXPECT_TRUE(c.condicao.contains("18,20,490"));
    // Id 20 is in the band but has no monstro row here, and simply yields nothing. The names come
    // back sorted, not in id order.
    EXPECT_EQ(c.criaturas, (QStringList{"Cachorro", "Lobo"}));
    EXPECT_TRUE(c.nenhum);
    // Levels 0 and 3 share the lowest band, so a master without druid levels still gets a list.
    EXPECT_EQ(Aliados::BandaCompanheiro(3), Aliados::BandaCompanheiro(0));

    // Bestial level 5: doubled only for "Maestria das Bestas".
    m.classes = {{"4", 5, "", 0}};
    // Doubling makes the limit 10 dice, which admits beasts of 5, 7 and 10. The other source keeps
    // the limit at 5 and loses Grifo with 7. One source's name is the beginning of the other's, so
    // matching by prefix would confuse them.
    EXPECT_EQ(criaturas("Maestria das Bestas", "Companheiro"), (QStringList{"Besta Dez", "Besta Dois", "Grifo"}));
    EXPECT_EQ(criaturas("Maestria das Bestas Mágicas", "Companheiro"), QStringList{"Besta Dois"});
}

TEST_F(CandidatosAliadoTest, FamiliarsByArcaneLevelAndMountsByClass)
{
    m.arcano = 4;
    EXPECT_EQ(criaturas("Familiar Comum", "Familiar"), QStringList{"Gato"});   // Coruja needs level 5
    m.arcano = 5;
    // The level limit is inclusive. Pseudodragão has a level of 3 but stays out because its class
    // is Aprimorado.
    EXPECT_EQ(criaturas("Familiar Comum", "Familiar"), (QStringList{"Coruja", "Gato"}));
    // No "Guardião" row: nothing but "Nenhum".
    const Aliados::TCandidatos g = Aliados::Candidatos("Familiar Guardião", "Familiar", m, false, false, "");
    EXPECT_TRUE(g.criaturas.isEmpty());
    EXPECT_TRUE(g.nenhum);
    // TIPO_MONT may hold several marks: Grifo has "Com,Ex" and so appears under both Comum and
    // Exotica, while Cavalo has just "Com".
    EXPECT_EQ(criaturas("Montaria Comum", "Montaria"), (QStringList{"Cavalo", "Grifo"}));
    EXPECT_EQ(criaturas("Montaria Exotica", "Montaria"), QStringList{"Grifo"});
    EXPECT_EQ(criaturas("Montaria Especial", "Montaria"), QStringList{"Cão de Montaria"});
    // Small to huge dragons only: neither the tiny pseudodragon nor the wyrm.
    EXPECT_EQ(criaturas("Montaria Dracônica", "Montaria"), QStringList{"Dragão Jovem"});
    // Dragão Jovem belongs to source 2, so allowing source 1 alone leaves no dragon of a suitable
    // size.
    EXPECT_EQ(criaturas("Montaria Dracônica", "Montaria", false, false, "1"), QStringList());
}

TEST_F(CandidatosAliadoTest, FormaConditionsPlaceholderBoxesAndSourceFilter)
{
    m.circuloDivino = 2;
    m.nivel = 4;
    m.modCar = 3;
    // The same :DV placeholder is filled by a rule chosen from the source's name, so one master
    // gives the limits 2, 8 and 7. Changing a field set above means working these out again.
    EXPECT_EQ(Aliados::Condicao("Controlar Animais", m), "TIPO = 'Animal' and QTD_DV <= 2");
    EXPECT_EQ(Aliados::Condicao("Maestria dos Animais", m), "TIPO = 'Animal' and QTD_DV <= 8");
    EXPECT_EQ(Aliados::Condicao("Parceiro Dragão", m), "TIPO = 'Dragão' and QTD_DV <= 7");
    // Of the six animals, Cavalo with 3 dice and Coruja with 5 exceed the limit of 2.
    EXPECT_EQ(criaturas("Controlar Animais", "Controle"), (QStringList{"Cachorro", "Cão de Montaria", "Gato", "Lobo"}));
    // The limit of 7 admits the pseudodragon with 2 dice and shuts out the dragons with 9 and 40.
    EXPECT_EQ(criaturas("Parceiro Dragão", "Companheiro"), QStringList{"Pseudodragão"});

    // The "or" of a source's own condition stays inside the allowed sources.
    EXPECT_EQ(criaturas("Invocar Criaturas I", "Invocação", false, false, "3"), QStringList{"Esqueleto"});
    // The boxes: any animal, then any creature (the second wins).
    EXPECT_EQ(criaturas("Controlar Animais", "Controle", true, false, "1").size(), 6);
    // Source 2 holds a single creature and it is not an animal, so finding it proves that the
    // second box overrides the first. The source filter still applies with either box ticked.
    EXPECT_EQ(criaturas("Controlar Animais", "Controle", true, true, "2"), QStringList{"Dragão Jovem"});
    // Thirteen is the number of monstro rows in the seed, so adding a creature there changes this
    // figure.
    EXPECT_EQ(criaturas("Controlar Animais", "Controle", false, true).size(), 13);

    // An empty condition: the source alone, selected.
    const Aliados::TCandidatos vazio = Aliados::Candidatos("Servo Vazio", "Controle", m, false, false, "");
    // An empty BUSCA, unlike a NULL one, means there is no creature to look for: the source's own
    // name becomes the one entry and "Nenhum" is not offered.
    EXPECT_TRUE(vazio.soFonte);
    EXPECT_EQ(vazio.criaturas, QStringList{"Servo Vazio"});
    EXPECT_FALSE(vazio.nenhum);

    // The pet: kind "Animal" and the stored source name.
    const Aliados::TCandidatos pet = Aliados::Candidatos("Animal de Estimação", "Controle", m, false, false, "");
    // The kind asked for was Controle, but the result carries its own kind and a source name with
    // underscores. Callers should go on with these two values and not with what they passed in.
    EXPECT_EQ(pet.tipo, "Animal");
    EXPECT_EQ(pet.fonte, "Animal_de_Estimação");
    EXPECT_EQ(pet.condicao, "TIPO = 'Animal'");
}

TEST_F(CandidatosAliadoTest, TemplateListBySource)
{
    // Both undead templates are found although one has the type "Morto-Vivo (Aumentado)", so the
    // type is not compared for equality. Templates obey the source filter just as creatures do.
    const Aliados::TCandidatos morto = Aliados::Candidatos("Criar Morto", "Controle", m, false, false, "");
    EXPECT_TRUE(morto.mostraModelo);
    EXPECT_EQ(morto.modelos, (QStringList{"Esqueleto", "Zumbi"}));
    EXPECT_EQ(Aliados::Candidatos("Criar Morto", "Controle", m, false, false, "1").modelos, QStringList{"Zumbi"});
    EXPECT_FALSE(Aliados::Candidatos("Familiar Comum", "Familiar", m, false, false, "").mostraModelo);
    // No modelo row is called Pseudonatural, so with this feat the name comes from the code and
    // not from the table.
    m.talentos = QStringLiteral("1201");
    EXPECT_EQ(Aliados::Candidatos("Familiar Comum", "Familiar", m, false, false, "").modelos,
              QStringList{"Pseudonatural"});
    // Abissal has no modelo row either, so a summoning source does not depend on the table for it.
    // The feat set above is still in place and does not change this list.
    EXPECT_EQ(Aliados::Candidatos("Invocar Criaturas I", "Invocação", m, false, false, "").modelos,
              (QStringList{"Abissal", "Celestial"}));
    EXPECT_FALSE(Aliados::Candidatos("Controlar Animais", "Controle", m, false, false, "").mostraModelo);
}

// The rules database the build makes offers a creature for every mount class.
TEST(CandidatosAliadoDados, EveryMountClassHasACreature)
{
    // Works on a copy so the build's database is left as it was; the directory is declared before
    // banco and therefore removed after it.
    QTemporaryDir dir;
    const QString copia = QDir(dir.path()).filePath(QStringLiteral("dd.dll"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TAVRO_BINARY_DIR "/data/dd.dll"), copia));
    BancoMemoria banco(copia);
    Aliados::TMestreCandidatos m;
    // A high arcane level keeps the familiars' minimum levels from emptying a list that does have
    // rows.
    m.arcano = 20;
    // Expectations, unlike assertions, let the loop go on, so one run names each class that came
    // back empty.
    for (const char *fonte : {"Montaria Comum", "Montaria Especial", "Montaria Exotica", "Montaria Dracônica"})
        EXPECT_FALSE(Aliados::Candidatos(QString::fromUtf8(fonte), "Montaria", m, false, false, "").criaturas.isEmpty())
            << fonte;
    for (const char *fonte : {"Familiar Comum", "Familiar Aprimorado"})
        EXPECT_FALSE(Aliados::Candidatos(QString::fromUtf8(fonte), "Familiar", m, false, false, "").criaturas.isEmpty())
            << fonte;
}

}
