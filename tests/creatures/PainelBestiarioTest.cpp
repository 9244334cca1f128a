// The bestiary's pane without its window: opening a creature, the hit-dice list, scores by
// class priority and by advancement, templates by type, rule stretching, a prepared
// creature restored, and the busy flag after an error.
#include "BancoMemoria.h"
#include "Beneficios.h"
#include "Dice.h"
#include "PainelBestiario.h"
#include "Sessao.h"
#include "Tags.h"
#include "TabelasRegras.h"

#include <QFile>
#include <QHash>
#include <gtest/gtest.h>

#include <stdexcept>

using namespace Bestiario;

namespace {

// Stands in for the page view and counts how often a finished build is handed over; the tests use
// the count to tell one rebuild from none or two.
class PaginaBestiario : public IPaginaCriatura {
public:
    int cargas = 0;
    void Carrega(const QString &) override { ++cargas; }
};

// The pane is declared last, so it is destroyed before the page and the ini map it reaches through
// references and a lambda.
class PainelBestiarioTest : public ::testing::Test {
protected:
    BancoMemoria banco;
    PaginaBestiario pagina;
    // Saved creatures by "section/key", such as "Criaturas/MON_2"; an absent key reads as an empty
    // string.
    QHash<QString, QString> ini;
    std::unique_ptr<TPainelBestiario> painel;

    void SetUp() override
    {
        QFile schema(QStringLiteral(TAVRO_SOURCE_DIR "/data/schema.sql"));
        ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
        banco.ExecDD(QString::fromUtf8(schema.readAll()));
        // Rows 1 and 2 share a name on purpose. Row 3 is a race, so its ability columns hold
        // adjustments (+2 Constitution, -2 Charisma) and not scores. Row 4 has half a die and no
        // Intelligence, row 5 no dice at all. TIPO_APLICA lists type ids between commas, so ",2,"
        // fits the humanoid only.
        banco.ExecDD(QStringLiteral(R"(
insert into tipo (ID, NOME, DV, BBA, FORT, REF, VON, ARM_LEV) values
  (1,'Gigante','d8',15,12,0,0,'Sim'), (2,'Humanoide','d8',15,0,12,0,'SIM'), (3,'Limo','d10',15,0,0,0,'');
insert into monstro (ID, MONSTRO, TIPO, TAMANHO, DV, QTD_DV, PROG1_A, PROG2_A, PROG_CLAS, FORCA, DESTREZA, CONSTITUICAO,
                     INTELIGENCIA, SABEDORIA, CARISMA, FOR_MOD, DES_MOD, CON_MOD, INT_MOD, SAB_MOD, CAR_MOD,
                     TENDENCIA1, TENDENCIA2, ESPACO, ALCANCE, DESL_TERRA, ND, ID_FON)
  values (1,'Ogro','Gigante','Grande','d8',4,NULL,12,'', 11,12,13,8,10,10, '','','','','','', 'Caótico','Mau',3,3,'9',3,1),
         (2,'Ogro','Gigante','Grande','d8',4,NULL,NULL,'', 21,8,15,6,10,7, '','','','','','', 'Caótico','Mau',3,3,'9',3,1),
         (3,'Anão','Humanoide','Médio','d8',1,NULL,NULL,'1', 0,0,2,0,0,-2, '','','','','','', 'Leal','Bom',1.5,1.5,'6',0.5,1),
         (4,'Gosma','Limo','Médio','d10',0.5,NULL,3,'', 10,10,10,0,1,1, '','','','N','','', 'Neutro','Neutro',1.5,1.5,'3',1,1),
         (5,'Vazio','Limo','Médio','d10',NULL,NULL,NULL,'', 10,10,10,0,1,1, '','','','N','','', 'Neutro','Neutro',1.5,1.5,'3',1,1);
insert into raca (ID, RACA, ID_MON, ID_CLAFAV1) values (1, 'Anão', 3, 7);
insert into classe (ID, CLASSE, DV, BBA, FORT, REFL, VONT, ATRIBUTOS) values
  (7,'Guerreiro','d10',20,'12','0','0','213456'), (1,'Bárbaro','d12',20,'12','0','0','111111');
insert into modelo (ID, MODELO, MONSTRO, TIPO_APLICA, TENDENCIA1, TENDENCIA2, DV) values
  (9,'Zumbi','% Zumbi',',1,2,3,','Neutro','Mau','d12'), (5,'Celestial','Celestial %',',2,','','Bom',''),
  (6,'Lodo Vivo','%',',3,','','','');
)"));
        // These states are reached through global functions and survive from one test to the next,
        // so they are put back to their defaults before the pane is made.
        Uteis::LimpaCachesRegras();
        EstadoBeneficios() = TEstadoBeneficios();
        CriaturaRegras() = TCriaturaRegras();
        EstadoCriatura() = TEstadoCriatura();
        Sessao().vMontando = false;
        Sessao().Crinado = false;
        TFontesPainel f;
        f.ini = [this](const QString &s, const QString &k) { return ini.value(s + QLatin1Char('/') + k); };
        f.campanha = [] { return qint64(3); };
        // Made after the rows are in, because the box lists are read at construction. A test that
        // adds items, weapons or skills later must fill the lists again itself.
        painel = std::make_unique<TPainelBestiario>(pagina, f);
    }
    void TearDown() override
    {
        // The pane goes first, while the state it works on is still in place.
        painel.reset();
        EstadoBeneficios() = TEstadoBeneficios();
        EstadoCriatura() = TEstadoCriatura();
        Uteis::LimpaCachesRegras();
    }
    // An armour and a shield in the rules, the second ogre listing a ring, then hide armour +1;
    // the boxes' lists are read again, as the pane reads them when it is made.
    void armadurasEscudos()
    {
        // The ring comes first in the creature's list and belongs to neither box, so the pane has
        // to look past it to find the armour. The BONUS of 1 on item 20 becomes the "+1" of the
        // enhancement box.
        banco.ExecDD(QStringLiteral(R"(
insert into item (ID, ITEM, CLASSIFICACAO, BONUS, PENALIDADE, DESLOCA) values
  (20, 'Gibão de Peles', 'Armadura Média', 3, -3, 'Reduz'), (21, 'Escudo Pesado de Aço', 'Escudo', 2, -2, ''),
  (22, 'Anel de Proteção', 'Anel Mágico', 0, 0, '');
insert into monstro_item (ID, ID_ITEM, QTD, ID_MON, BONUS) values (1, 22, 1, 2, 0), (2, 20, 1, 2, 1), (3, 21, 1, 2, 0);
)"));
        painel->CmbARD.itens = ArmadurasDoPainel();
        painel->CmbESC.itens = EscudosDoPainel();
    }
    // The six boxes as text, in the order Strength, Dexterity, Constitution, Intelligence, Wisdom,
    // Charisma; a missing ability reads "-".
    QStringList scores() const
    {
        return QStringList(std::begin(painel->atributos), std::end(painel->atributos));
    }
};

}

// No fixture: these functions work on their arguments alone and need neither database nor pane.
TEST(PainelBestiarioRegras, HitDiceListsPriorityIncreasesAndTitles)
{
    // Fractions carry a decimal comma. After the half die the list goes on in whole dice up to the
    // advancement limit of 3.
    TRegistroCriatura r{{"QTD_DV", "0,5"}, {"PROG2_A", "3"}};
    EXPECT_EQ(ListaDadosVida(r, false), (QStringList{"0,5", "1", "2", "3"}));
    r = {{"QTD_DV", "4"}, {"PROG1_A", "6"}};
    EXPECT_EQ(ListaDadosVida(r, false), (QStringList{"4", "5", "6"}));
    EXPECT_EQ(ListaDadosVida(r, true).size(), 20);
    r = {{"QTD_DV", "16"}, {"PROG2_A", "12,5"}};
    // The limit of 12,5 lies below the creature's own 16 dice, so the plain list has just the 16,
    // while the stretched one runs on to 25.
    EXPECT_EQ(ListaDadosVida(r, true).last(), "25");
    EXPECT_EQ(ListaDadosVida(r, false), QStringList{"16"});

    // Each digit is the rank of the ability at its position, and ranks 1 to 6 stand for 15, 14,
    // 13, 12, 10 and 8. "213456" gives Strength rank 2, so 14, and Dexterity rank 1, so 15;
    // Constitution becomes 13 + 2 = 15 and Charisma 8 - 2 = 6.
    EXPECT_EQ(AtributosPorPrioridade("213456", {0, 0, 2, 0, 0, -2}, true), (std::array<int, 6>{14, 15, 15, 12, 10, 6}));
    // Without a priority the six values are dealt in ability order and the adjustments are left
    // out: Constitution stays 13, not 15.
    EXPECT_EQ(AtributosPorPrioridade("", {0, 0, 2, 0, 0, -2}, true), (std::array<int, 6>{15, 14, 13, 12, 10, 8}));
    // Ranks may repeat: six times rank 1 gives 15 everywhere, plus the one point of Strength.
    EXPECT_EQ(AtributosPorPrioridade("111111", {1, 0, 0, 0, 0, 0}, true), (std::array<int, 6>{16, 15, 15, 15, 15, 15}));
    // With the flag off the first score is the bare adjustment, 1, with no base value under it.
    EXPECT_EQ(AtributosPorPrioridade("x", {1, 0, 0, 0, 0, 0}, false)[0], 1);

    // One point on 11, 12, 13, 8, 10, 10: the odd highest score first.
    EXPECT_EQ(DistribuiAumentos({11, 12, 13, 8, 10, 10}, 1), (std::array<int, 6>{11, 12, 14, 8, 10, 10}));
    // Two points: 13 to 14 (rank 6), 11 to 12 (rank 4, odd; rank 5 is even).
    EXPECT_EQ(DistribuiAumentos({11, 12, 13, 8, 10, 10}, 2), (std::array<int, 6>{12, 12, 14, 8, 10, 10}));
    // No score is odd, so the highest takes all three points, 14 to 17, and the others stay.
    EXPECT_EQ(DistribuiAumentos({14, 12, 10, 8, 10, 10}, 3), (std::array<int, 6>{17, 12, 10, 8, 10, 10}));

    // The plus sign must survive, since "Colossal" and "Colossal+" are different sizes.
    EXPECT_EQ(TamanhoDoTitulo("Ogro (Colossal+)").value_or(""), "Colossal+");
    EXPECT_EQ(TamanhoDoTitulo("Ogro (Colossal)").value_or(""), "Colossal");
    EXPECT_EQ(TamanhoDoTitulo("Gigante (Grande)").value_or(""), "Grande");
    // The size counts only in parentheses; a bare word in the title gives no value, which is not
    // the same as an empty size.
    EXPECT_FALSE(TamanhoDoTitulo("Gigante Grande").has_value());
}

TEST_F(PainelBestiarioTest, OpeningACreatureAndRaisingItsDice)
{
    // The third argument is the number of a saved creature; left empty, the creature opens
    // straight from the rules.
    ASSERT_TRUE(painel->Abre("dados", 1, "", ""));
    EXPECT_EQ(painel->CmbDV.itens.first(), "4");
    EXPECT_EQ(painel->CmbDV.Texto(), "4");
    EXPECT_TRUE(painel->cmbDvAtivo);
    EXPECT_TRUE(painel->layArd);
    // PROG_CLAS is empty for the ogre, so the class row stays hidden; the dwarf, with '1', gets
    // it.
    EXPECT_FALSE(painel->layCla);
    EXPECT_EQ(scores(), (QStringList{"11", "12", "13", "8", "10", "10"}));
    EXPECT_EQ(painel->CmbTend1.Texto(), "Caótico");
    // Opening fills many boxes but must build once, not once for each box.
    EXPECT_EQ(pagina.cargas, 1);
    // Templates offered for the giant's type only.
    EXPECT_EQ(painel->CmbMod.itens, (QStringList{"", "Zumbi"}));
    EXPECT_FALSE(Sessao().vMontando);

    // Selecting an entry only moves the box; the handler called next does the rebuild. Going from
    // 4 to 8 dice earns one ability point, which lifts Constitution from 13 to 14.
    painel->CmbDV.Seleciona("8");
    painel->CmbDVChange();
    EXPECT_EQ(scores(), (QStringList{"11", "12", "14", "8", "10", "10"}));
    EXPECT_EQ(pagina.cargas, 2);
    // Changing it again does not add the point twice.
    painel->CmbDVChange();
    EXPECT_EQ(scores(), (QStringList{"11", "12", "14", "8", "10", "10"}));

    // A first template: no increase from dice.
    ASSERT_TRUE(painel->Abre("dados", 1, "", ""));
    // The template brings its own alignment, so "Caótico" gives way to "Neutro". The same step
    // from 4 to 8 dice that earned a point above now leaves the scores alone.
    painel->CmbMod.Seleciona("Zumbi");
    painel->CmbModChange();
    EXPECT_EQ(painel->CmbTend1.Texto(), "Neutro");
    painel->CmbDV.Seleciona("8");
    painel->CmbDVChange();
    EXPECT_EQ(scores(), (QStringList{"11", "12", "13", "8", "10", "10"}));

    // Unknown ids open nothing and leave the pane as it was.
    EXPECT_FALSE(painel->Abre("dados", 99, "", ""));
    EXPECT_EQ(painel->CmbCria.Texto(), "Ogro");
}

TEST_F(PainelBestiarioTest, ThePaneBuildsTheCatalogueFeatsAndSpellLikeAbilities)
{
    // The rows belong to creature 2. The TIPO text of a feat narrows it to one weapon and must
    // reach the third field unchanged.
    banco.ExecDD(QStringLiteral(R"(
insert into talento (ID, TALENTO) values (7,'Vitalidade'), (8,'Foco em Arma');
insert into monstro_tal (ID, ID_MON, ID_TAL, TIPO) values (1,2,7,''), (2,2,8,'(clava grande)');
insert into hsm (ID, ID_MON, ID_MAG, QTD_DIA, NIV_CONJ, ATRIBUTO, TIPO) values (1,2,40,'3','4','Car','0');
)"));
    // Creature 1 is the catalogue's blank: its feats are left to the master.
    ASSERT_TRUE(painel->Abre("dados", 2, "", ""));
    const TEstadoCriatura &e = EstadoCriatura();
    // Fatal, because the next lines index into the list.
    ASSERT_GE(e.talentos.size(), 2);
    EXPECT_EQ(e.talentos[0], (QStringList{"7", "Vitalidade", "", "SIM"}));
    EXPECT_EQ(e.talentos[1], (QStringList{"8", "Foco em Arma", "(clava grande)", "SIM"}));
    EXPECT_EQ(e.listaTalentos, "7,8");
    // One number per feat, counted from 1, and not the feat ids 7 and 8.
    EXPECT_EQ(painel->CmbNTal.itens, (QStringList{"1", "2"}));
    // The row starts with its source, "Raça", followed by the spell id, uses per day, caster
    // level, ability and type from the hsm table.
    EXPECT_EQ(e.magicas, (QVector<QStringList>{{"Raça", "40", "3", "4", "Car", "0", ""}}));
}

TEST_F(PainelBestiarioTest, TemplatesThatFitTheCreatureAsConfigured)
{
    // All six apply to giants, so whatever is left out below is left out because of the creature
    // itself and not its type.
    banco.ExecDD(QStringLiteral(R"(
insert into modelo (ID, MODELO, MONSTRO, TIPO_APLICA) values
  (28,'Fantasma Mau','%',',1,'), (49,'Anárquico','%',',1,'), (44,'Arquilich','%',',1,'), (103,'Zumbi Colossal','%',',1,'),
  (50,'Sábio','%',',1,'), (64,'Licantropo','%',',1,');
)"));
    // The old pane is destroyed before the new one is constructed; a plain assignment would have
    // both alive for a moment over the same global state.
    painel.reset();
    TFontesPainel f;
    f.ini = [this](const QString &s, const QString &k) { return ini.value(s + QLatin1Char('/') + k); };
    painel = std::make_unique<TPainelBestiario>(pagina, f);
    // A chaotic evil ogre of Intelligence 8.
    ASSERT_TRUE(painel->Abre("dados", 1, "", ""));
    // A large creature may become a lycanthrope before its size box has been filled.
    EXPECT_EQ(painel->CmbMod.itens, (QStringList{"", "Anárquico", "Licantropo", "Sábio", "Zumbi"}));
    // A second template needs a first one, so until then its box holds just the blank.
    EXPECT_EQ(painel->CmbMod2.itens, (QStringList{""}));
    EXPECT_EQ(painel->CmbTamanho.Texto(), "Grande");
    // DefineModelos goes by the size shown in the box. With "Enorme" chosen the lycanthrope drops
    // out, although the creature's row still says "Grande".
    painel->CmbTamanho.Seleciona("Enorme");
    painel->CmbMod.indice = -1;
    painel->DefineModelos();
    EXPECT_FALSE(painel->CmbMod.itens.contains("Licantropo"));

    painel->CmbMod.Seleciona("Zumbi");
    painel->CmbModChange();
    // The build showed the computed size again.
    EXPECT_EQ(painel->CmbMod2.itens, (QStringList{"", "Licantropo", "Sábio", "Zumbi Colossal"}));
    painel->CmbMod2.Seleciona("Sábio");
    painel->CmbMod2Change();
    EXPECT_EQ(EstadoCriatura().idModelo2, "50");
    // A rebuild keeps a second template still offered, and drops one no longer allowed.
    painel->atributos[3] = "9";
    painel->EdtIntChange();
    EXPECT_EQ(painel->CmbMod2.Texto(), "Sábio");
    painel->atributos[3] = "-";
    painel->EdtIntChange();
    EXPECT_EQ(painel->CmbMod2.itens, (QStringList{"", "Licantropo", "Zumbi Colossal"}));
    // Dropping the template clears both the selection and the stored id; an id left behind would
    // still reach the next build while the box looked empty.
    EXPECT_EQ(painel->CmbMod2.indice, -1);
    EXPECT_EQ(EstadoCriatura().idModelo2, "");

    // "Extrapolar Regras" offers every template.
    painel->ChkRegra = true;
    painel->CmbMod.indice = -1;
    painel->DefineModelos();
    // The blank, three templates from SetUp and the six added here.
    EXPECT_EQ(painel->CmbMod.itens.size(), 10);
}

TEST_F(PainelBestiarioTest, TwoCreaturesOfOneNameOpenTheirOwnRows)
{
    // Row 2 is opened first, so a lookup by name that stops at the first "Ogro" would fail at
    // once. Strength 21 against 11 tells the two apart.
    ASSERT_TRUE(painel->Abre("dados", 2, "", ""));
    EXPECT_EQ(EstadoCriatura().registro.value("ID"), "2");
    EXPECT_EQ(scores().first(), "21");
    ASSERT_TRUE(painel->Abre("dados", 1, "", ""));
    EXPECT_EQ(EstadoCriatura().registro.value("ID"), "1");
    EXPECT_EQ(scores().first(), "11");
}

TEST_F(PainelBestiarioTest, HalfDiceEmptyDiceAndMissingAbilities)
{
    ASSERT_TRUE(painel->Abre("dados", 4, "", ""));
    EXPECT_EQ(painel->CmbDV.itens, (QStringList{"0,5", "1", "2", "3"}));
    // Intelligence 0 with the modifier 'N' is a missing ability, shown as "-" and not as a score
    // of 0.
    EXPECT_EQ(painel->atributos[3], "-");
    EXPECT_EQ(painel->CmbMod.itens, (QStringList{"", "Lodo Vivo", "Zumbi"}));
    ASSERT_TRUE(painel->Abre("dados", 5, "", ""));
    // With QTD_DV null there is nothing to advance from, so the dice box is disabled and has no
    // selection.
    EXPECT_FALSE(painel->cmbDvAtivo);
    EXPECT_FALSE(painel->CmbDV.Selecionada());
    // Under "Extrapolar Regras" every template, "1" to "20", the class row and the size box.
    painel->ChkRegra = true;
    painel->DefineModelos();
    EXPECT_EQ(painel->CmbMod.itens.size(), 4);
    // DefineModelos renews the templates alone; the dice list, the class row and the size box
    // follow here.
    painel->RegraMudou();
    EXPECT_EQ(painel->CmbDV.itens.size(), 20);
    EXPECT_TRUE(painel->layCla);
    EXPECT_TRUE(painel->layTamanho);
}

TEST_F(PainelBestiarioTest, ARaceTakesItsFavouredClassScoresAndAClassItsOwn)
{
    // The raca row ties monster 3 to class 7, which is how the scores find a priority before any
    // class has been chosen.
    ASSERT_TRUE(painel->Abre("dados", 3, "", ""));
    EXPECT_TRUE(painel->layCla);
    // Favoured class 7, priority 213456, plus the racial adjustments.
    EXPECT_EQ(scores(), (QStringList{"14", "15", "15", "12", "10", "6"}));
    // Only class names the rules database holds are offered.
    EXPECT_EQ(painel->CmbCLA.itens, (QStringList{"", "Bárbaro", "Guerreiro"}));
    // Priority 111111 puts 15 everywhere. The racial adjustments are applied to these new scores
    // and not to the previous ones: Constitution 17, Charisma 13.
    painel->CmbCLA.Seleciona("Bárbaro");
    painel->CmbCLAChange();
    EXPECT_EQ(EstadoCriatura().registroClasse.value("CLASSE"), "Bárbaro");
    EXPECT_EQ(scores(), (QStringList{"15", "15", "17", "15", "15", "13"}));
}

TEST_F(PainelBestiarioTest, APreparedCreatureComesBackAsSaved)
{
    // The number 2 in the key is that of the saved creature, unrelated to its catalogue <ID>,
    // which is 1. The title nests one parenthesis in another, and the size has to come from the
    // inner one.
    ini["Criaturas/MON_2"] = "<ID>1</ID><DV>6</DV><CLA>Guerreiro</CLA><NOME>Grum</NOME><FOR>12</FOR><DES>12</DES><CON>14</CON>"
                             "<INT>8</INT><SAB>10</SAB><CAR>10</CAR><SX>F</SX><MOD>9</MOD><NV>3</NV>"
                             "<TIT>Grum (Ogro Zumbi, Morto-Vivo (Colossal+))</TIT>";
    // <PVMAX> has no value; its presence alone ticks the box. <TEN> carries both alignments, split
    // at the slash.
    ini["Criaturas/RSM_2"] = "<PV>40</PV><PVMAX><INI>1</INI><TEN>Leal/Neutro</TEN>";
    ASSERT_TRUE(painel->Abre("dados", 1, "2", ""));
    EXPECT_EQ(painel->CmbDV.Texto(), "6");
    EXPECT_EQ(painel->CmbCLA.Texto(), "Guerreiro");
    EXPECT_EQ(EstadoCriatura().registroClasse.value("CLASSE"), "Guerreiro");
    EXPECT_EQ(painel->EdtNome, "Grum");
    EXPECT_TRUE(painel->RbNmFem);
    EXPECT_EQ(painel->CmbMod.Texto(), "Zumbi");
    EXPECT_EQ(painel->CmbNV.Texto(), "3");
    EXPECT_EQ(painel->CmbTamanho.Texto(), "Colossal+");
    EXPECT_EQ(painel->tamanhoTag, 1);
    EXPECT_TRUE(painel->ChkPV);
    // The saved alignment wins over the template's own "Neutro" and "Mau", so it has to be put
    // back after the template.
    EXPECT_EQ(painel->CmbTend1.Texto(), "Leal");
    EXPECT_EQ(painel->CmbTend2.Texto(), "Neutro");
    // The scores come back as saved, without increases for the 6 dice, since a saved score already
    // includes them.
    EXPECT_EQ(scores(), (QStringList{"12", "12", "14", "8", "10", "10"}));
}

TEST_F(PainelBestiarioTest, AnErrorInAHandlerLeavesThePaneUsable)
{
    ASSERT_TRUE(painel->Abre("dados", 1, "", ""));
    // The builder calls this hook with the number of a step, which lets the test break a build
    // halfway through.
    painel->Montador().aposPasso = [](int passo) {
        if (passo == 20)
            throw std::runtime_error("falha de teste");
    };
    painel->CmbDV.Seleciona("5");
    EXPECT_THROW(painel->CmbDVChange(), std::runtime_error);
    // The busy flag has to drop even when the build throws; left up, it would keep the pane marked
    // as building.
    EXPECT_FALSE(Sessao().vMontando);
    painel->Montador().aposPasso = nullptr;
    const int antes = pagina.cargas;
    painel->CmbDVChange();
    // One more load proves that the next change really builds again after the failure.
    EXPECT_EQ(pagina.cargas, antes + 1);
    // A handler does nothing while a form is being created.
    Sessao().Crinado = true;
    painel->CmbDVChange();
    EXPECT_EQ(pagina.cargas, antes + 1);
    // The flag belongs to the session and not to the pane, so it is lowered again by hand.
    Sessao().Crinado = false;
}

TEST_F(PainelBestiarioTest, ASavedCreatureReopensWithEveryBoxThePaneHas)
{
    // The lists must hold the armour and the shield before they can be selected below.
    armadurasEscudos();
    ASSERT_TRUE(painel->Abre("dados", 1, "", ""));
    painel->CmbARD.Seleciona("Gibão de Peles");
    painel->CmbARDB.Seleciona("OP");
    painel->CmbESC.Seleciona("Escudo Pesado de Aço");
    painel->CmbESCB.Seleciona("+2");
    painel->CmbDV.Seleciona("8");
    painel->EdtNome = "Grum";
    painel->RbNmFem = true;
    painel->ChkPV = true;
    painel->CmbMod.Seleciona("Zumbi");
    painel->CmbModChange();
    // Chosen after CmbModChange, which would otherwise replace it with the template's "Neutro".
    painel->CmbTend1.Seleciona("Leal");
    painel->EdtIntChange();
    painel->atributos[4] = "13";
    painel->CmbDVChange();
    // The skill's id is the index, and field 3 holds the ranks. Skill and feat are written
    // straight into the state after the last build, so only the saved texts can carry them across.
    painel->pericias[12] = QStringList{"12", "Ouvir", "C", "5", "SAB", "", "", "", "", ""};
    EstadoCriatura().talentosEscolhidos[2] = QStringList{"30", "Foco em Arma", "Clava Grande", "SIM"};
    const TCriaturaPreparada antes = painel->Preparada();
    // The template's pattern "% Zumbi" takes the creature's name in place of the percent sign.
    EXPECT_EQ(antes.cria, "Ogro Zumbi");
    EXPECT_EQ(antes.mod, "9");
    EXPECT_EQ(antes.modelo, "Zumbi");
    EXPECT_EQ(antes.sx, "F");
    EXPECT_TRUE(antes.tit.contains("(Grande")) << antes.tit.toStdString();
    EXPECT_EQ(antes.ard + "|" + antes.bard + "|" + antes.esc + "|" + antes.besc, "Gibão de Peles|OP|Escudo Pesado de Aço|+2");

    // A saved creature is spread over four entries with the same number: the main record, skills,
    // feats and the summary. Leaving one out would lose the part it carries.
    ini["Criaturas/MON_7"] = EscreveMON(antes);
    ini["Criaturas/PRC_7"] = painel->TextoPRC();
    ini["Criaturas/TAL_7"] = painel->TextoTAL();
    ini["Criaturas/RSM_7"] = EstadoCriatura().resumo;
    EXPECT_TRUE(ini["Criaturas/RSM_7"].contains("<PVMAX>"));

    // Opening another creature overwrites the boxes, so what is found afterwards must come from
    // the saved texts and not from leftovers.
    ASSERT_TRUE(painel->Abre("dados", 2, "", ""));  // something else in between
    ASSERT_TRUE(painel->Abre("dados", 1, "7", ""));
    EXPECT_EQ(painel->CmbDV.Texto(), "8");
    EXPECT_EQ(painel->EdtNome, "Grum");
    EXPECT_TRUE(painel->RbNmFem);
    EXPECT_TRUE(painel->ChkPV);
    EXPECT_EQ(painel->CmbMod.Texto(), "Zumbi");
    EXPECT_EQ(painel->CmbTend1.Texto(), "Leal");
    EXPECT_EQ(painel->pericias[12].value(3), "5");
    EXPECT_EQ(painel->CmbARD.Texto() + "|" + painel->CmbARDB.Texto(), "Gibão de Peles|OP");
    EXPECT_EQ(painel->CmbESC.Texto() + "|" + painel->CmbESCB.Texto(), "Escudo Pesado de Aço|+2");
    EXPECT_EQ(EstadoCriatura().talentosEscolhidos[2].mid(0, 3), (QStringList{"30", "Foco em Arma", "Clava Grande"}));
    const TCriaturaPreparada depois = painel->Preparada();
    // Comparing the written records covers the fields that have no check of their own: whatever is
    // lost or altered on reopening makes the two texts differ.
    EXPECT_EQ(EscreveMON(depois), EscreveMON(antes));
    EXPECT_EQ(painel->TextoPRC(), ini["Criaturas/PRC_7"]);
}

// The weapon slots open with the creature's own weapons (natural attacks skipped), bound to
// their attack rows; a slot emptied drops its row, and a prepared creature keeps its slots.
TEST_F(PainelBestiarioTest, TheWeaponSlotsOpenWithTheCreaturesWeapons)
{
    // The claw comes first by ORD but is natural, so it must not take a slot. 'Obra-prima' in
    // BONUS opens as "OP", and a MAGICO of 2 as "+2".
    banco.ExecDD(QStringLiteral(R"(
insert into item (ID, ITEM, QTDD, DANO, DECISIVO, MARGEM, BASE, CATEGORIA, TAMANHO, CLASSIFICACAO) values
  (10, 'Clava Grande', 1, 'd10', 2, '20', 'CC', 'Duas Mãos', 'Médio', 'Arma'),
  (11, 'Azagaia', 1, 'd6', 2, '20', 'AA', 'Leve', 'Médio', 'Arma'),
  (12, 'Garra', 1, 'd4', 2, '', 'CC', 'Leve', 'Natural', '');
insert into monstro_atq (ID, ORD, ID_MON, TIPO, QTD, ID_ARM, BONUS, BASE, QTD_DADO, DADO, XFOR, MAGICO, USA_BBA) values
  (1, 0, 1, 'Ataque:', 2, 12, '', '1', '1', 'd4', 1.0, '', '0'),
  (2, 1, 1, 'ou', 1, 10, 'Obra-prima', '1', '2', 'd8', 1.5, '', '1'),
  (3, 2, 1, 'ou', 1, 11, '', '1', '1', 'd8', 1.0, '2', '1');
)"));
    // The boxes' lists are read when the pane is made, before these rows.
    painel->CmbARM1.itens = painel->CmbARM2.itens = ArmasDoPainel();
    ASSERT_TRUE(painel->Abre("dados", 1, "", ""));
    EXPECT_EQ(painel->CmbARM1.itens, (QStringList{"Nenhuma", "Azagaia", "Clava Grande"}));
    EXPECT_EQ(painel->CmbARM1.Texto(), "Clava Grande");
    // The tag is the position of the attack among the creature's own rows, counted from 1: the
    // greatclub is second after the claw, so 2. It is not the row's ID, as the greatclub of
    // creature 2 shows further down, with ID 4 and tag 1.
    EXPECT_EQ(painel->tagArm1, 2);
    EXPECT_EQ(painel->CmbARM1B.Texto(), "OP");
    EXPECT_EQ(painel->CmbARM2.Texto(), "Azagaia");
    EXPECT_EQ(painel->tagArm2, 3);
    EXPECT_EQ(painel->CmbARM2B.Texto(), "+2");
    EXPECT_TRUE(painel->Montador().Pagina().contains("Clava Grande:")) << painel->Montador().Pagina().toStdString();
    // The builder's list is alphabetical and, unlike the slots, includes the natural claw.
    EXPECT_EQ(painel->Montador().ListaArmas(), "Azagaia,Clava Grande,Garra");

    // "Nenhuma" is a real choice, different from no selection: the slot stays bound to its attack
    // row, and that binding tells the builder which row to drop.
    painel->CmbARM1.Seleciona("Nenhuma");
    painel->CmbDVChange();
    EXPECT_FALSE(painel->Montador().Pagina().contains("Clava Grande"));
    EXPECT_TRUE(painel->Montador().Pagina().contains("Azagaia +2:"));
    const TCriaturaPreparada antes = painel->Preparada();
    // The enhancement box keeps "OP" though the weapon is gone, and is saved that way.
    EXPECT_EQ(antes.arm1 + "|" + antes.barm1 + "|" + antes.arm2 + "|" + antes.barm2, "Nenhuma|OP|Azagaia|+2");

    ini["Criaturas/MON_8"] = EscreveMON(antes);
    ASSERT_TRUE(painel->Abre("dados", 2, "", ""));
    // Creature 2 has no attacks yet, and -1 marks a slot bound to no row; the tag of the creature
    // before must not linger.
    EXPECT_EQ(painel->tagArm1, -1);
    ASSERT_TRUE(painel->Abre("dados", 1, "8", ""));
    EXPECT_EQ(painel->CmbARM1.Texto(), "Nenhuma");
    // The binding is made again on reopening. Without it the saved "Nenhuma" would have no row to
    // suppress, and the greatclub would return to the page.
    EXPECT_EQ(painel->tagArm1, 2);
    EXPECT_FALSE(painel->Montador().Pagina().contains("Clava Grande"));

    // Two greatclubs and a claw: one slot, the second stays empty.
    banco.ExecDD(QStringLiteral(R"(
insert into monstro_atq (ID, ORD, ID_MON, TIPO, QTD, ID_ARM, BONUS, BASE, QTD_DADO, DADO, XFOR, MAGICO, USA_BBA) values
  (4, 0, 2, 'Ataque:', 1, 10, '', '1', '2', 'd8', 1.5, '', '1'),
  (5, 1, 2, 'ou', 1, 10, '', '1', '2', 'd8', 1.5, '', '1'),
  (6, 2, 2, 'ou', 2, 12, '', '1', '1', 'd4', 1.0, '', '0');
)"));
    ASSERT_TRUE(painel->Abre("dados", 2, "", ""));
    EXPECT_EQ(painel->CmbARM1.Texto(), "Clava Grande");
    // Two rows with the same weapon share a slot, bound to the first of them.
    EXPECT_EQ(painel->tagArm1, 1);
    EXPECT_EQ(painel->CmbARM2.indice, -1);
    EXPECT_EQ(painel->tagArm2, -1);

    // A masterwork weapon marked in its enhancement column opens masterwork too.
    banco.ExecDD(QStringLiteral(R"(
insert into monstro_atq (ID, ORD, ID_MON, TIPO, QTD, ID_ARM, BONUS, BASE, QTD_DADO, DADO, XFOR, MAGICO, USA_BBA) values
  (7, 0, 3, 'Ataque:', 1, 11, NULL, '1', '1', 'd6', 1.0, 'OP', '1');
)"));
    ASSERT_TRUE(painel->Abre("dados", 3, "", ""));
    EXPECT_EQ(painel->CmbARM1.Texto(), "Azagaia");
    EXPECT_EQ(painel->CmbARM1B.Texto(), "OP");

    // An epic weapon's enhancement past +5 opens as it is and counts; an armour's list stops at +5.
    banco.ExecDD("update monstro_atq set MAGICO = '10' where ID = 7");
    ASSERT_TRUE(painel->Abre("dados", 3, "", ""));
    EXPECT_EQ(painel->CmbARM1B.Texto(), "+10");
    EXPECT_TRUE(painel->Montador().Pagina().contains("Azagaia +10:")) << painel->Montador().Pagina().toStdString();
    EXPECT_EQ(painel->CmbARDB.itens.last(), "+5");
}

TEST_F(PainelBestiarioTest, AGroupIsNamedAfterItsOrganisation)
{
    // The groups are parted by semicolons, and the head count in parentheses is cut off, leaving
    // "Bando" and "Gangue" after the blank.
    banco.ExecDD("update monstro set ORG = 'Bando (3-5); Gangue (6-9 mais 1 chefe)' where ID = 1");
    ASSERT_TRUE(painel->Abre("dados", 1, "", ""));
    EXPECT_EQ(painel->CmbOrg.itens, (QStringList{"", "Bando", "Gangue"}));
    painel->EdtNome = "Grum";
    EXPECT_EQ(painel->Preparada().cria, "Ogro");
    EXPECT_EQ(painel->Preparada().nome, "Grum");
    painel->CmbOrg.Seleciona("Bando");
    const TCriaturaPreparada g = painel->Preparada();
    // A group takes its name from the organisation and the creature, and its personal name is
    // saved empty although EdtNome still holds "Grum".
    EXPECT_EQ(g.cria, "Bando de Ogro");
    EXPECT_EQ(g.org, "Bando");
    EXPECT_EQ(g.nome, "");
    // Reopened, the group keeps its organisation.
    ini["Criaturas/MON_1"] = EscreveMON(g);
    ASSERT_TRUE(painel->Abre("dados", 1, "1", ""));
    EXPECT_EQ(painel->CmbOrg.Texto(), "Bando");
    // The prefix is added to the creature's plain name on each call; saving the finished text as
    // the base would double it to "Bando de Bando de Ogro".
    EXPECT_EQ(painel->Preparada().cria, "Bando de Ogro");
}

TEST_F(PainelBestiarioTest, TheNamePanelOpensThenDraws)
{
    banco.ExecDD("insert into nomes (ID, NOME, TP, RACIAL, SEXO, SIGNIFICADO) values "
                 "(1, 'Ugo', 'N', 'Orc', 'M', 'forte'), (2, 'Uga', 'N', 'Orc', 'F', 'veloz'), "
                 "(3, 'Grum', 'N', 'Orc', 'M', 'rocha')");
    banco.ExecDD("update monstro set RACIAL = 'Orc' where ID = 1");
    // The largest face picks the last matching row, which makes the draws predictable: of the two
    // male names, Ugo and Grum, it is Grum.
    Uteis::SetDiceSource([](int faces) { return faces; });
    ASSERT_TRUE(painel->Abre("dados", 1, "", ""));
    EXPECT_EQ(painel->filtroNome.raca, 5) << "the creature's race group";
    // The table has no orc surnames, and asking for one would leave a blank after the name.
    painel->filtroNome.sobrenome = false;
    painel->EdtNome = "Zed";
    // The button has two roles: with the panel closed and a name in place it just opens, so a name
    // the user typed is not lost to a stray press.
    painel->BtnNmSortClick();
    EXPECT_TRUE(painel->PNome);
    EXPECT_EQ(painel->EdtNome, "Zed") << "the first press on a named creature only opens";
    painel->BtnNmSortClick();
    EXPECT_EQ(painel->EdtNome, "Grum");
    EXPECT_EQ(painel->LbSig, "rocha");
    painel->RbNmFem = true;
    // Changing a filter while the panel is open draws at once. Uga is the only female orc, and the
    // meaning must change along with the name.
    painel->CmbNmRacChange();
    EXPECT_EQ(painel->EdtNome, "Uga");
    EXPECT_EQ(painel->LbSig, "veloz");
    // Closed and opened again on an empty name, the first press draws.
    ASSERT_TRUE(painel->Abre("dados", 1, "", ""));
    EXPECT_FALSE(painel->PNome);
    // The filter is set up again after reopening. The draw below gives a male name, so the female
    // choice made earlier has not carried over.
    painel->filtroNome.sobrenome = false;
    painel->BtnNmSortClick();
    EXPECT_EQ(painel->EdtNome, "Grum");
    Uteis::SetDiceSource({});
}

// Armour and shield boxes hold rows the builder finds; a creature opens with its first listed
// armour and its enhancement, a chosen shield counts once even when the creature lists it,
// and "Nenhum" builds without armour.
TEST_F(PainelBestiarioTest, ArmourAndShieldBoxesOpenWithTheCreaturesArmourAndChangeTheArmourClass)
{
    armadurasEscudos();
    EXPECT_EQ(painel->CmbARD.itens, (QStringList{"Nenhum", "Gibão de Peles"}));
    EXPECT_EQ(painel->CmbESC.itens, (QStringList{"Nenhum", "Escudo Pesado de Aço"}));
    ASSERT_TRUE(painel->Abre("dados", 2, "", ""));
    EXPECT_EQ(painel->CmbARD.Texto(), "Gibão de Peles");
    EXPECT_EQ(painel->CmbARDB.Texto(), "+1");
    EXPECT_EQ(painel->CmbESC.Texto(), "Escudo Pesado de Aço");
    // The shield's BONUS is 0, which leaves the enhancement box without a selection instead of
    // showing "+0".
    EXPECT_EQ(painel->CmbESCB.indice, -1);
    // Reads the total from the first word of the CA tag. The summary is looked up on each call, so
    // the value follows the latest build.
    const auto ca = [&] { return Uteis::GetTag(EstadoCriatura().resumo, QStringLiteral("CA")).section(' ', 0, 0).toInt(); };
    // Shield 2, armour 3+1, each once.
    const int comArmadura = ca();
    EXPECT_TRUE(painel->Montador().Pagina().contains("Gibão de Peles +1")) << painel->Montador().Pagina().toStdString();

    painel->CmbESCB.Seleciona("+2");
    painel->CmbDVChange();
    EXPECT_EQ(ca(), comArmadura + 2) << "the shield with its +2, still once";

    painel->CmbARD.Seleciona("Nenhum");
    painel->CmbESC.Seleciona("Nenhum");
    painel->CmbDVChange();
    // Armour 3 + 1 and shield 2 + 2 both go, which leaves the total 6 below the baseline.
    EXPECT_EQ(ca(), comArmadura + 2 - 4 - 4);
    EXPECT_FALSE(painel->Montador().Pagina().contains("Gibão"));
    EXPECT_FALSE(painel->Montador().Pagina().contains("Escudo Pesado"));

    // A creature without listed armour opens with "Nenhum".
    ASSERT_TRUE(painel->Abre("dados", 1, "", ""));
    EXPECT_EQ(painel->CmbARD.Texto(), "Nenhum");
    EXPECT_EQ(painel->CmbARDB.indice, -1);
}

// The skill box shows a skill's ranks and racial bonus; new ranks rebuild, a bad value is
// refused with the reason; a mindless creature without class advancement edits neither
// skills nor feats.
TEST_F(PainelBestiarioTest, SkillRanksAreEditedOneSkillAtATime)
{
    // The creature has ranks in "Ouvir" only: 2 of them, with a racial bonus of 4. "Escalar" has
    // no row and tests the empty case.
    banco.ExecDD(QStringLiteral(R"(
insert into pericias (ID, PERICIA, ATRIBUTO, SEM_GRAD) values (12, 'Ouvir', 'SABEDORIA', 'Sim'), (20, 'Escalar', 'FORCA', 'Sim');
insert into monstro_prc (ID, ID_MON, ID_PRC, TIPO, BONUS, GRADUACAO, MODIFICADOR) values (1, 1, 12, 'C', 4, 2, '');
)"));
    painel->CmbPRC.itens = PericiasDoPainel();
    EXPECT_EQ(painel->CmbPRC.itens, (QStringList{"Escalar", "Ouvir"}));
    QStringList alertas;
    // Collects the refusals in a list, so the test can count and read them without a dialog.
    painel->alerta = [&](const QString &t) { alertas << t; };
    ASSERT_TRUE(painel->Abre("dados", 1, "", ""));
    EXPECT_TRUE(painel->layPrc && painel->layTal);
    painel->CmbPRC.Seleciona("Ouvir");
    const int antes = pagina.cargas;
    painel->CmbPRCChange();
    EXPECT_EQ(painel->EdtGrd, "2");
    EXPECT_EQ(painel->LbPrcRac, "Racial: 4");
    EXPECT_EQ(pagina.cargas, antes) << "choosing a skill builds nothing";
    painel->EdtGrd = "6";
    painel->EdtGrdChange();
    // The new ranks must reach the skill row itself, since both the build and the saved text draw
    // on it.
    EXPECT_EQ(painel->pericias[12].value(3), "6");
    EXPECT_EQ(pagina.cargas, antes + 1);
    EXPECT_TRUE(painel->TextoPRC().contains("<PRC_12><GRAD>6</GRAD>")) << painel->TextoPRC().toStdString();
    // Not a number, below zero and too large: in each case the row keeps 6 and the box goes back
    // to it, so the screen never shows a value that was not taken.
    for (const char *ruim : {"x", "-1", "100"}) {
        painel->EdtGrd = ruim;
        painel->EdtGrdChange();
        EXPECT_EQ(painel->pericias[12].value(3), "6") << ruim;
        EXPECT_EQ(painel->EdtGrd, "6") << ruim;
    }
    EXPECT_EQ(alertas.size(), 3);
    EXPECT_TRUE(alertas.value(0).contains("Ouvir"));
    // Still the one build made for the accepted value; a refusal rebuilds nothing.
    EXPECT_EQ(pagina.cargas, antes + 1);
    painel->CmbPRC.Seleciona("Escalar");
    painel->CmbPRCChange();
    // Both fields are cleared for a skill without a row, or the 6 ranks of "Ouvir" would seem to
    // belong to "Escalar".
    EXPECT_EQ(painel->EdtGrd, "");
    EXPECT_EQ(painel->LbPrcRac, "");
    EXPECT_FALSE(Sessao().vMontando);

    // The slime: Intelligence "N" without class advancement.
    ASSERT_TRUE(painel->Abre("dados", 4, "", ""));
    EXPECT_FALSE(painel->layPrc);
    EXPECT_FALSE(painel->layTal);
    // The dwarf advances by class.
    ASSERT_TRUE(painel->Abre("dados", 3, "", ""));
    // The class advancement of PROG_CLAS is enough to open the skills.
    EXPECT_TRUE(painel->layPrc);
}
