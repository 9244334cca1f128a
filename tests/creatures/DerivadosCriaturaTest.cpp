// The creature editor's fields that follow from others and its challenge estimate, as
// tables: hit dice and advancement ranges, the size table, the type, a template's steps,
// the estimate's parts, and the two records and the scores the estimate reads.
#include "BancoMemoria.h"
#include "DerivadosCriatura.h"
#include "EditorCriatura.h"
#include "EstadoCriatura.h"

#include <QFile>
#include <array>
#include <vector>
#include <gtest/gtest.h>

using EditorCriatura::TEditor;

namespace {

// Template rows carry only the values their cases need, so a change can be traced to one column.
// In the mode columns such as FOR_MOD, 'S' adds the number to the score, 'A' puts the number in
// its place, 'N' makes the score "Nula", and the 'X' of 'Forte' leaves the score alone. Save
// columns show 12 as "Bom" and 6, 4 or 0 as "Ruim". The 'Meio-Gigante' deliberately disagrees with
// its type, with d10 and saves 6, 12, 6 against the d8 and 12, 6, 6 of 'Gigante', so a test can
// tell whose values are shown.
const char *const kRegrasDerivados = R"(
insert into tipo (ID, NOME, DV, FORT, REF, VON, ND_DV) values
  (2,'Animal','d8',12,12,6,3), (3,'Besta Mágica','d10',12,12,6,3), (5,'Dragão','d12',12,12,12,2),
  (9,'Gigante','d8',12,6,6,4), (12,'Inseto','d8',12,6,6,4), (13,'Limo','d10',6,6,6,NULL),
  (14,'Morto-Vivo','d12',6,6,12,4), (15,'Planta','d8',12,6,6,0);
insert into modelo (ID, MODELO, TIPO, SUBTIPO, TAMANHO, QTD_DV, DV, DESL_TERRA, DESL_VOO, TIPO_VOO, DESL_NADO,
                    CA_MATURAL, AJUSTENIVEL, AMBIENTE, CLIMA, FORCA, FOR_MOD, CONSTITUICAO, CON_MOD, CARISMA, CAR_MOD,
                    TENDENCIAF, TENDENCIA1, TENDENCIA2, CA_DEFLEXAO, RD, RD_TIPO, CA_OUT, CA_BON, ND) values
  (1,'Veloz',NULL,NULL,NULL,NULL,NULL,'MOV*1.5',NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,
     NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
  (2,'Bestial','<Variável>',NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,'Qualquer','Frio',NULL,NULL,NULL,NULL,
     NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,2),
  (3,'Forte',NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,2,1,NULL,NULL,4,'S',0,'N',2,'X',NULL,NULL,NULL,NULL,NULL,NULL,
     5,3,NULL),
  (4,'Vazio',NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,
     NULL,NULL,NULL,NULL,NULL,NULL,NULL),
  (5,'Dracônico','Dragão','Fogo','Grande',8,'d10','15',18,'Ruim','9',NULL,3,'Montanhas',NULL,NULL,NULL,NULL,NULL,NULL,
     NULL,'Sempre','Leal','Mau',2,5,'Magia',NULL,NULL,1);
-- As the rules database keeps the skeleton: no Constitution and no Intelligence, with no score.
insert into modelo (ID, MODELO, TIPO, DV, DESTREZA, DES_MOD, CONSTITUICAO, CON_MOD, INTELIGENCIA, INT_MOD, SABEDORIA,
                    SAB_MOD, CARISMA, CAR_MOD)
  values (8,'Esqueleto','Morto-Vivo','d12',2,'S',NULL,'N',NULL,'N',10,'A',1,'A');
insert into monstro (ID, MONSTRO, TIPO, SUBTIPO, TAMANHO, DV, QTD_DV, BIPEDE, FORCA, DESTREZA, CONSTITUICAO,
                     INTELIGENCIA, SABEDORIA, CARISMA, ESPACO, ALCANCE, DESL_TERRA, FORTITUDE, REFLEXOS, VONTADE, ND,
                     PROG1_DE, PROG1_A, PROG2_DE, PROG2_A)
  values (1,'Ogro','Gigante','Frio','Grande','d8',4,'B',21,8,15,6,10,7,3,3,'9',12,0,4,3,5,12,13,20),
         (2,'Meio-Gigante','Gigante',NULL,'Médio','d10',1,'B',14,10,13,10,10,8,1.5,1.5,'9',6,12,6,1,NULL,NULL,NULL,NULL);
insert into raca (ID, RACA, ID_MON) values (30, 'Meio-Gigante', 2);
insert into especiais (ID, ID_MON, AQ, NOME, COMPLEMENTO) values (90, 1, 'Q', 'Visão no Escuro', '18 m');
)";

// Runs the editor with the real derived-field handlers installed, against a small rules database
// made anew for each test. Most tests type through Def, which runs the handlers; the table of the
// estimate's parts writes the fields directly instead, to reach the calculation alone.
class DerivadosCriaturaTest : public ::testing::Test {
protected:
    BancoMemoria banco;

    // The schema must be in place before the rows go in. Each ASSERT ends the set-up at the first
    // failure, so a missing schema file shows up as that and not as a string of wrong field
    // values.
    void SetUp() override
    {
        QFile schema(QStringLiteral(TAVRO_SOURCE_DIR "/data/schema.sql"));
        ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
        ASSERT_TRUE(banco.ExecDD(QString::fromUtf8(schema.readAll())));
        ASSERT_TRUE(banco.ExecDD(QString::fromUtf8(kRegrasDerivados)));
        // The neighbours live outside the fixture and are shared by all editors, so they are
        // emptied first and then given the one handler under test. TearDown empties them again, or
        // the next fixture would start with this handler still installed.
        EditorCriatura::VizinhosEditorCriatura() = {};
        EditorCriatura::VizinhosEditorCriatura().Derivados = EditorCriatura::Derivados;
    }
    void TearDown() override { EditorCriatura::VizinhosEditorCriatura() = {}; }

    // Template names are put in the list by hand, because this helper does not call CarregaListas.
    // "Desconhecido" is listed without having a row in modelo, which gives the tests a choice that
    // finds nothing. The names go in before FormShow, and the editor comes back with no creature
    // loaded.
    static std::unique_ptr<TEditor> Novo()
    {
        EditorCriatura::TLeituraEditor leitura = EditorCriatura::LeituraDoBanco();
        // The picture reader is replaced by one that answers with an empty link, so loading a
        // creature here needs no picture source.
        leitura.imagem = [](qint64) { return QString(); };
        auto e = std::make_unique<TEditor>(leitura);
        e->listas[QStringLiteral("CmbMODELO")].itens = QStringList{
            QStringLiteral("Veloz"), QStringLiteral("Bestial"), QStringLiteral("Forte"), QStringLiteral("Vazio"),
            QStringLiteral("Dracônico"), QStringLiteral("Desconhecido"), QStringLiteral("Esqueleto")};
        e->FormShow();
        return e;
    }
    // Goes through Define, which stores the text and runs the field's handler. That makes the
    // order of Def calls part of a test: a later call can overwrite what an earlier one derived.
    static void Def(TEditor &e, const char *controle, const char *texto)
    {
        e.Define(QString::fromUtf8(controle), QString::fromUtf8(texto));
    }
    static QString Tx(const TEditor &e, const char *controle) { return e.Texto(QString::fromUtf8(controle)); }
    static QStringList Itens(const TEditor &e, const char *lista)
    {
        return e.listas.value(QString::fromUtf8(lista)).itens;
    }
    // Both ends are included, so Faixa(5, 105) holds 101 entries, and a start above the end gives
    // an empty list.
    static QStringList Faixa(int de, int ate)
    {
        QStringList l;
        for (int i = de; i <= ate; ++i)
            l << QString::number(i);
        return l;
    }
};

TEST_F(DerivadosCriaturaTest, HitDiceOpenTheFirstRangeAndItsEndTheSecond)
{
    auto e = Novo();
    Def(*e, "CmbTAMANHO", "Grande");
    Def(*e, "EdQTD_DV", "4");
    // Four hit dice make the first range start at 4 + 1 = 5, and its list of ends runs from that
    // start to 100 above it. No end is chosen for the user.
    EXPECT_EQ(Tx(*e, "EdtPROG1_DE"), "5");
    EXPECT_EQ(Itens(*e, "CmbPROG1_A"), Faixa(5, 105));
    EXPECT_EQ(Tx(*e, "CmbPROG1_A"), "");
    EXPECT_EQ(Tx(*e, "LbProg1"), "Grande");
    EXPECT_EQ(Tx(*e, "LbProg2"), "Enorme");
    // An end of 8 opens the second range at 9. Its list begins one later than its start, at 10,
    // unlike the first list, which begins at the start itself.
    Def(*e, "CmbPROG1_A", "8");
    EXPECT_EQ(Tx(*e, "EdtPROG2_DE"), "9");
    EXPECT_EQ(Itens(*e, "CmbPROG2_A"), Faixa(10, 110));
    // The class list runs the second-range handler too.
    e->listas[QStringLiteral("CmbCla")].itens << QStringLiteral("Guerreiro");
    // 12 is an entry of the list from 10 to 110, so it is really chosen before the class is. The
    // class then empties this end but leaves the start at 9, which still follows from the 8 of the
    // first range.
    Def(*e, "CmbPROG2_A", "12");
    Def(*e, "CmbCla", "Guerreiro");
    EXPECT_EQ(Tx(*e, "CmbPROG2_A"), "");
    EXPECT_EQ(Tx(*e, "EdtPROG2_DE"), "9");
    // Without a digit nothing follows, not even the ranges.
    Def(*e, "EdQTD_DV", "");
    Def(*e, "EdQTD_DV", "muitos");
    EXPECT_EQ(Tx(*e, "EdtPROG1_DE"), "5");
    // Colossal+ has no larger size: the second label stays.
    Def(*e, "CmbTAMANHO", "Colossal+");
    // Choosing Colossal+ writes "Colossal+" into the second label too, so another text is put
    // there by hand. If it is still there after the hit dice change, the hit dice handler left the
    // label alone.
    Def(*e, "LbProg2", "Enorme");
    Def(*e, "EdQTD_DV", "20");
    EXPECT_EQ(Tx(*e, "LbProg1"), "Colossal+");
    EXPECT_EQ(Tx(*e, "LbProg2"), "Enorme");
    EXPECT_EQ(Itens(*e, "CmbPROG1_A"), Faixa(21, 121));
}

TEST_F(DerivadosCriaturaTest, TheSizeTableGivesTheLabelsSpaceAndReach)
{
    // Space and reach agree from Pequeno to Colossal. The three smallest sizes have a reach of 0,
    // and Colossal+ has a space of 12 with a reach of 9. Numbers are expected with a decimal
    // comma, as the lists show them. The last size has no larger one and names itself in the
    // second label.
    const struct {
        const char *tamanho, *lb2, *espaco, *alcance;
    } casos[] = {
        {"Minúsculo", "Diminuto", "0,1", "0"}, {"Diminuto", "Miúdo", "0,3", "0"},  {"Miúdo", "Pequeno", "0,75", "0"},
        {"Pequeno", "Médio", "1,5", "1,5"},    {"Médio", "Grande", "1,5", "1,5"},  {"Grande", "Enorme", "3", "3"},
        {"Enorme", "Imenso", "4,5", "4,5"},    {"Imenso", "Colossal", "6", "6"},   {"Colossal", "Colossal+", "9", "9"},
        {"Colossal+", "Colossal+", "12", "9"},
    };
    for (const auto &c : casos) {
        auto e = Novo();
        // No case expects 72, so a space left over from this line would fail the comparison below.
        Def(*e, "CmbESPACO", "72");
        // The blank choice comes first so that the next one changes the list whatever size the
        // form opened with.
        Def(*e, "CmbTAMANHO", "");
        Def(*e, "CmbTAMANHO", c.tamanho);
        EXPECT_EQ(Tx(*e, "LbProg1"), QString::fromUtf8(c.tamanho)) << c.tamanho;
        EXPECT_EQ(Tx(*e, "LbProg2"), QString::fromUtf8(c.lb2)) << c.tamanho;
        EXPECT_EQ(Tx(*e, "CmbESPACO"), QString::fromUtf8(c.espaco)) << c.tamanho;
        EXPECT_EQ(Tx(*e, "CmbALCANCE"), QString::fromUtf8(c.alcance)) << c.tamanho;
    }
}

TEST_F(DerivadosCriaturaTest, TheTypeGivesItsHitDieAndSavesAndTheUndeadKeepANullConstitution)
{
    auto e = Novo();
    // A Constitution typed beforehand shows which types touch it: the dragon leaves the 14, the
    // undead replaces it with "Nula", and going on to the animal does not bring the 14 back.
    Def(*e, "EdtCONSTITUICAO", "14");
    Def(*e, "CmbTIPO", "Dragão");
    EXPECT_EQ(Tx(*e, "CmbDV"), "d12");
    EXPECT_EQ(QStringList({Tx(*e, "CmbFORTITUDE"), Tx(*e, "CmbREFLEXOS"), Tx(*e, "CmbVONTADE")}),
              QStringList({"Bom", "Bom", "Bom"}));
    EXPECT_EQ(Tx(*e, "EdtCONSTITUICAO"), "14");
    Def(*e, "CmbTIPO", "Morto-Vivo");
    EXPECT_EQ(Tx(*e, "CmbDV"), "d12");
    EXPECT_EQ(QStringList({Tx(*e, "CmbFORTITUDE"), Tx(*e, "CmbREFLEXOS"), Tx(*e, "CmbVONTADE")}),
              QStringList({"Ruim", "Ruim", "Bom"}));
    EXPECT_EQ(Tx(*e, "EdtCONSTITUICAO"), "Nula");
    Def(*e, "CmbTIPO", "Animal");
    EXPECT_EQ(Tx(*e, "CmbDV"), "d8");
    EXPECT_EQ(Tx(*e, "EdtCONSTITUICAO"), "Nula");
    // The familiar, mount, feet, race, favoured class and language lists re-apply the type.
    for (const char *lista : {"CmbTIPO_FAMILIAR", "CmbTIPO_MONT", "CmbPES", "CmbRaça", "CmbClasse", "CmbIdioma"}) {
        // d4 is the die of no type in the rules rows, so finding d8 afterwards means that the
        // animal's values were written again.
        Def(*e, "CmbDV", "d4");
        const auto &itens = Itens(*e, lista);
        // Takes the entry at 1, or the entry at 0 when 1 is the current one, so the choice differs
        // from the present one in a list of two or more entries. Without a real change the test
        // would not show what a change of that list does.
        const QString outro = itens.value(itens.indexOf(Tx(*e, lista)) == 1 ? 0 : 1);
        e->Define(QString::fromUtf8(lista), outro);
        EXPECT_EQ(Tx(*e, "CmbDV"), "d8") << lista;
    }
}

TEST_F(DerivadosCriaturaTest, ATemplateMergesItsAdjustmentsStepByStep)
{
    // The fields are kept in vectors because their order matters: each one runs its handler as it
    // is set. A type chosen after the scores could overwrite the Constitution a case has just
    // typed.
    struct Caso {
        const char *nome;
        std::vector<std::pair<const char *, const char *>> antes;
        const char *modelo;
        std::vector<std::pair<const char *, const char *>> depois;
    };
    // Where both sides have a number for natural armour, level adjustment, flight, swimming or
    // damage reduction, the larger one stays: armour 2 on 5 gives 5 and on 1 gives 2, flight 18 on
    // 21 gives 21, swimming 9 on 6 gives 9. Abilities follow their mode instead, so Strength 18
    // with 4 and 'S' gives 22, and "Nula" counts as 0 and gives 4. The variable type turns an
    // insect into a "Besta Mágica" but leaves a dragon as it is. A new subtype goes in front of
    // those already there.
    const Caso casos[] = {
        {"MOV*1.5 on 12", {{"CmbDESL_TERRA", "12"}}, "Veloz", {{"CmbDESL_TERRA", "18"}}},
        {"MOV*1.5 on 9: 13,5 is no entry", {{"CmbDESL_TERRA", "9"}}, "Veloz", {{"CmbDESL_TERRA", ""}}},
        {"variable on an insect", {{"CmbTIPO", "Inseto"}}, "Bestial", {{"CmbTIPO", "Besta Mágica"}, {"CmbDV", "d10"}}},
        {"variable on a dragon", {{"CmbTIPO", "Dragão"}}, "Bestial", {{"CmbTIPO", "Dragão"}}},
        {"Qualquer keeps the environment", {{"CmbAMBIENTE", "Pântanos"}, {"CmbCLIMA", "Quente"}}, "Bestial",
         {{"CmbAMBIENTE", "Pântanos"}, {"CmbCLIMA", "Frio"}}},
        {"abilities, armour 2 on 5",
         {{"EdtFORCA", "18"}, {"EdtCONSTITUICAO", "12"}, {"EdtCARISMA", "9"}, {"EdtCA_MATURAL", "5"},
          {"EdtAJUSTENIVEL", "0"}, {"EdtCA_OUT", "1"}},
         "Forte",
         {{"EdtFORCA", "22"}, {"EdtCONSTITUICAO", "Nula"}, {"EdtCARISMA", "9"}, {"EdtCA_MATURAL", "5"},
          {"EdtAJUSTENIVEL", "1"}, {"EdtCA_OUT", "1"}}},
        {"armour 2 on 1, Nula plus 4", {{"EdtCA_MATURAL", "1"}, {"EdtFORCA", "Nula"}}, "Forte",
         {{"EdtCA_MATURAL", "2"}, {"EdtFORCA", "4"}}},
        // Str 35, Dex 15, Con —, Int —, Wis 10, Cha 1 from the cloud giant's 35, 13, 23, 12, 16, 13.
        {"a skeleton of a cloud giant",
         {{"CmbTIPO", "Gigante"}, {"EdtFORCA", "35"}, {"EdtDESTREZA", "13"}, {"EdtCONSTITUICAO", "23"},
          {"EdtINTELIGENCIA", "12"}, {"EdtSABEDORIA", "16"}, {"EdtCARISMA", "13"}},
         "Esqueleto",
         {{"CmbTIPO", "Morto-Vivo"}, {"CmbDV", "d12"}, {"EdtFORCA", "35"}, {"EdtDESTREZA", "15"},
          {"EdtCONSTITUICAO", "Nula"}, {"EdtINTELIGENCIA", "Nula"}, {"EdtSABEDORIA", "10"}, {"EdtCARISMA", "1"}}},
        // The lists chosen run their handlers first: the type's d12 gives way to the template's d10.
        {"every other step",
         {{"CmbTIPO", "Animal"}, {"EdtSUBTIPO", "Frio, Mal"}, {"CmbDESL_VOO", "21"}, {"CmbDESL_NADO", "6"},
          {"EdtAJUSTENIVEL", "5"}, {"EdtRD", "10"}, {"EdtRD_TIPO", "Prata"}},
         "Dracônico",
         {{"CmbTIPO", "Dragão"}, {"EdtSUBTIPO", "Fogo, Frio, Mal"}, {"CmbTAMANHO", "Grande"}, {"CmbESPACO", "3"},
          {"LbProg1", "Grande"}, {"EdQTD_DV", "8"}, {"EdtPROG1_DE", "9"}, {"CmbDV", "d10"}, {"CmbDESL_TERRA", "15"},
          {"CmbDESL_VOO", "21"}, {"CmbTIPO_VOO", "Ruim"}, {"CmbDESL_NADO", "9"}, {"EdtAJUSTENIVEL", "5"},
          {"CmbAMBIENTE", "Montanhas"}, {"CmbTENDENCIAF", "Sempre"}, {"CmbTENDENCIA1", "Leal"},
          {"CmbTENDENCIA2", "Mau"}, {"EdtCA_DEFLEXAO", "2"}, {"EdtRD", "10"}, {"EdtRD_TIPO", "Magia"},
          {"CmbFORTITUDE", "Bom"}}},
    };
    for (const Caso &c : casos) {
        auto e = Novo();
        for (const auto &[campo, valor] : c.antes)
            Def(*e, campo, valor);
        // The template comes last, because it merges with what the fields hold at that moment.
        // Each case has its own editor, so no earlier merge is carried along.
        Def(*e, "CmbMODELO", c.modelo);
        for (const auto &[campo, valor] : c.depois)
            EXPECT_EQ(Tx(*e, campo), QString::fromUtf8(valor)) << c.nome << ": " << campo;
    }
}

TEST_F(DerivadosCriaturaTest, ATemplateWithoutValuesOrUnknownChangesNoFieldButTheEstimate)
{
    // "Vazio" has a row whose values are all NULL and "Desconhecido" has no row, and both must end
    // the same way.
    for (const char *modelo : {"Vazio", "Desconhecido"}) {
        auto e = Novo();
        Def(*e, "CmbTIPO", "Gigante");
        Def(*e, "CmbDESL_TERRA", "9");
        Def(*e, "EdtFORCA", "18");
        // Typed after the other fields, so the 7 is what the template finds. No hit dice were
        // given and nothing else scores, so the recomputed estimate is 0.
        Def(*e, "EdtND", "7");
        auto textos = e->textos;
        auto listas = e->listas;
        Def(*e, "CmbMODELO", modelo);
        EXPECT_EQ(Tx(*e, "EdtND"), "0") << modelo;
        // The two expected differences are written into the copies: the estimate here, and the
        // template list below. What remains must match the state before the choice, field by
        // field.
        textos.insert(QStringLiteral("EdtND"), QStringLiteral("0"));
        EXPECT_EQ(e->textos, textos) << modelo;
        listas[QStringLiteral("CmbMODELO")] = e->listas.value(QStringLiteral("CmbMODELO"));
        for (auto it = listas.cbegin(); it != listas.cend(); ++it)
            EXPECT_EQ(e->listas.value(it.key()).Texto(), it->Texto()) << modelo << ": " << it.key().toStdString();
    }
}

TEST_F(DerivadosCriaturaTest, TheEstimateAddsItsParts)
{
    struct Caso {
        const char *nome;
        const char *dv;
        const char *ndDv;
        const char *tamanho;
        std::array<const char *, 6> atributos;
        const char *especiais;  // "A" or "Q" per row
        const char *rd, *rm;
        const char *modelo;  // nullptr: none chosen
        int esperado;
    };
    // Six tens add up to 60, below the 81 that earns a point, so cases using them show another
    // part of the estimate alone.
    const std::array<const char *, 6> dez = {"10", "10", "10", "10", "10", "10"};
    // Hit dice are divided by the type's step and rounded up: 7 / 3 gives 3 and 6 / 3 gives 2,
    // while a step of 0 or a blank one gives nothing. Reduction and resistance give 1 alone and
    // still 1 together. A score total of 81 adds 1 and 80 adds none. The worked example is 6 / 2 =
    // 3 for the dice, 0 for Grande, 0 for scores of 70 and 1 for the quality, which makes 4.
    const Caso casos[] = {
        {"7 hit dice, 3 a step", "7", "3", "Médio", dez, "", "", "", nullptr, 3},
        {"6 hit dice, 3 a step", "6", "3", "Médio", dez, "", "", "", nullptr, 2},
        {"no hit dice", "", "3", "Médio", dez, "", "", "", nullptr, 0},
        {"no step", "7", "0", "Médio", dez, "", "", "", nullptr, 0},
        {"missing step", "7", "", "Médio", dez, "", "", "", nullptr, 0},
        {"Colossal+", "", "3", "Colossal+", dez, "", "", "", nullptr, 4},
        {"Enorme", "", "3", "Enorme", dez, "", "", "", nullptr, 1},
        {"Grande", "", "3", "Grande", dez, "", "", "", nullptr, 0},
        {"scores 81", "", "3", "Médio", {"18", "14", "16", "10", "12", "11"}, "", "", "", nullptr, 1},
        {"scores 80", "", "3", "Médio", {"18", "14", "16", "10", "12", "10"}, "", "", "", nullptr, 0},
        {"three null", "", "3", "Médio", {"Nula", "", "Nula", "Nula", "30", "11"}, "", "", "", nullptr, 1},
        {"reduction alone", "", "3", "Médio", dez, "", "5", "", nullptr, 1},
        {"reduction and resistance", "", "3", "Médio", dez, "", "5", "12", nullptr, 1},
        {"resistance alone", "", "3", "Médio", dez, "", "", "12", nullptr, 1},
        {"two attacks and a quality", "", "3", "Médio", dez, "AQA", "5", "", nullptr, 2},
        {"template 2", "", "3", "Médio", dez, "", "", "", "2.0", 2},
        {"template without a digit", "", "3", "Médio", dez, "", "", "", "", 0},
        {"worked example", "6", "2", "Grande", {"10", "15", "15", "2", "12", "16"}, "Q", "", "", nullptr, 4},
    };
    for (const Caso &c : casos) {
        auto e = Novo();
        // With the neighbours emptied, no handler runs while the case is laid out. Otherwise
        // choosing the animal could load its own step of 3 over the ND_DV written by hand below.
        EditorCriatura::VizinhosEditorCriatura() = {};
        e->listas[QStringLiteral("CmbTIPO")].Escolhe(QStringLiteral("Animal"));
        e->registroTipo.insert(QStringLiteral("ND_DV"), QString::fromUtf8(c.ndDv));
        e->textos.insert(QStringLiteral("EdQTD_DV"), QString::fromUtf8(c.dv));
        e->listas[QStringLiteral("CmbTAMANHO")].Escolhe(QString::fromUtf8(c.tamanho));
        // This order must match the order of the scores in atributos, since the two are paired by
        // index.
        const char *campos[] = {"EdtFORCA", "EdtDESTREZA", "EdtCONSTITUICAO", "EdtINTELIGENCIA", "EdtSABEDORIA",
                                "EdtCARISMA"};
        for (int i = 0; i < 6; ++i)
            e->textos.insert(QString::fromUtf8(campos[i]), QString::fromUtf8(c.atributos[size_t(i)]));
        // Linhas counts the heading row, so writing at that index appends. "AQA" fills rows 1, 2
        // and 3 from an empty grid.
        for (const char *aq = c.especiais; *aq; ++aq)
            e->GridESP.DefineCelula(e->GridESP.Linhas(), 1, QString(QLatin1Char(*aq)));
        e->textos.insert(QStringLiteral("EdtRD"), QString::fromUtf8(c.rd));
        e->textos.insert(QStringLiteral("EdtRM"), QString::fromUtf8(c.rm));
        // A null pointer leaves no template chosen, while an empty text means a chosen template
        // whose ND has no number. Entry 0 serves only to have one chosen, because the ND counted
        // is the one put into the record here.
        if (c.modelo) {
            e->listas[QStringLiteral("CmbMODELO")].indice = 0;
            e->registroModelo.insert(QStringLiteral("ND"), QString::fromUtf8(c.modelo));
        }
        EXPECT_EQ(EditorCriatura::TDerivados(*e).ND(), c.esperado) << c.nome;
    }
}

TEST_F(DerivadosCriaturaTest, WithoutATypeTheChallengeFieldIsNeverTouched)
{
    auto e = Novo();
    // The steps below would each earn points if a type were chosen, up to the 4 of Colossal+ and
    // the 2 of the template, yet the typed 7 has to stay.
    Def(*e, "EdtND", "7");
    Def(*e, "EdQTD_DV", "12");
    Def(*e, "CmbTAMANHO", "Colossal+");
    Def(*e, "EdtRD", "5");
    Def(*e, "EdtRM", "20");
    Def(*e, "CmbMODELO", "Bestial");
    EXPECT_EQ(Tx(*e, "EdtND"), "7");
    // The worked example through the handlers: a large animal with six hit dice.
    Def(*e, "CmbMODELO", "");
    Def(*e, "EdtRD", "");
    Def(*e, "EdtRM", "");
    Def(*e, "CmbTAMANHO", "Grande");
    // Naming std::pair once fixes the element type, which lets the other entries be plain braces.
    for (auto [campo, valor] : {std::pair{"EdtFORCA", "10"}, {"EdtDESTREZA", "15"}, {"EdtCONSTITUICAO", "15"},
                                {"EdtINTELIGENCIA", "2"}, {"EdtSABEDORIA", "12"}, {"EdtCARISMA", "16"}})
        Def(*e, campo, valor);
    e->GridESP.DefineCelula(1, 1, QStringLiteral("Q"));
    e->GridESP.DefineCelula(1, 2, QStringLiteral("Faro"));
    // The type comes after the scores and the special, which was written straight into the grid,
    // so they are in place when the estimate is first allowed to write.
    Def(*e, "CmbTIPO", "Animal");
    Def(*e, "EdQTD_DV", "9");
    EXPECT_EQ(Tx(*e, "EdtND"), "4");  // 3 + 0 + 0 + 1
    // The animal's own row has a step of 3, so 6 hit dice give 2 here, not the 3 they give with
    // the step of 2 in the table of parts.
    Def(*e, "EdQTD_DV", "6");
    EXPECT_EQ(Tx(*e, "EdtND"), "3");  // 2 + 0 + 0 + 1
}

TEST_F(DerivadosCriaturaTest, TypedScoresCountAtTheNextRecomputationAndALoadKeepsItsStoredChallenge)
{
    auto e = Novo();
    e->TShowTimer(0);
    ASSERT_TRUE(e->CmbBasearChange(e->IndiceBasear(QStringLiteral("Ogro"))).ok);
    // The handlers ran on the way; the stored challenge comes last.
    EXPECT_EQ(Tx(*e, "EdtND"), "3");
    EXPECT_EQ(Tx(*e, "CmbPROG1_A"), "12");
    EXPECT_EQ(Tx(*e, "EdtPROG2_DE"), "13");
    EXPECT_EQ(Tx(*e, "CmbPROG2_A"), "20");
    // The stored ends 12 and 20 survive although the handlers empty such fields, and the second
    // list still follows from the first end: 12 makes the start 13 and the list 14 to 114.
    EXPECT_EQ(Itens(*e, "CmbPROG2_A"), Faixa(14, 114));
    // Gigante, 4 hit dice at 4 a step: 1, and 1 for the quality; scores 67.
    Def(*e, "EdtRD", "5");
    EXPECT_EQ(Tx(*e, "EdtND"), "2");
    // Strength 40 raises the total from 67 to 86, enough for a point, but typing a score does not
    // recompute. The resistance typed next does, and the result is 1 + 1 + 1 = 3.
    Def(*e, "EdtFORCA", "40");
    EXPECT_EQ(Tx(*e, "EdtND"), "2");
    Def(*e, "EdtRM", "10");
    EXPECT_EQ(Tx(*e, "EdtND"), "3");
}

TEST_F(DerivadosCriaturaTest, ALoadedCreatureKeepsItsOwnHitDieAndSavesTheUsersListChangesReapplyTheType)
{
    auto e = Novo();
    e->TShowTimer(0);
    ASSERT_TRUE(e->CmbBasearChange(e->IndiceBasear(QStringLiteral("Meio-Gigante"))).ok);
    EXPECT_EQ(Tx(*e, "CmbRaça"), "Sim");
    EXPECT_EQ(Tx(*e, "CmbDV"), "d10");
    // These are the creature's stored 6, 12, 6. The type would give "Bom", "Ruim", "Ruim", so the
    // handlers that ran during the load did not have the last word.
    EXPECT_EQ(QStringList({Tx(*e, "CmbFORTITUDE"), Tx(*e, "CmbREFLEXOS"), Tx(*e, "CmbVONTADE")}),
              QStringList({"Ruim", "Bom", "Ruim"}));
    // The load set this list to "Sim", so "Não" is a change by the user, and from then on the
    // type's d8 and saves replace the creature's own.
    Def(*e, "CmbRaça", "Não");
    EXPECT_EQ(Tx(*e, "CmbDV"), "d8");
    EXPECT_EQ(QStringList({Tx(*e, "CmbFORTITUDE"), Tx(*e, "CmbREFLEXOS"), Tx(*e, "CmbVONTADE")}),
              QStringList({"Bom", "Ruim", "Ruim"}));
}

TEST_F(DerivadosCriaturaTest, TheEditorsTypeAndTemplateRecordsAreItsOwn)
{
    // This state is shared by the whole program, and the editor must not write to it. It gets
    // values that differ from the editor's later choices, so a stray write would show.
    TEstadoCriatura &pane = EstadoCriatura();
    const TRegistroCriatura tipoAntes = {{QStringLiteral("NOME"), QStringLiteral("Limo")},
                                         {QStringLiteral("ND_DV"), QStringLiteral("4")}};
    const TRegistroCriatura modeloAntes = {{QStringLiteral("MODELO"), QStringLiteral("Celestial")}};
    pane.registroTipo = tipoAntes;
    pane.registroModelo1 = modeloAntes;
    auto e = Novo();
    Def(*e, "CmbTIPO", "Dragão");
    Def(*e, "CmbMODELO", "Dracônico");
    EXPECT_EQ(e->registroTipo.value(QStringLiteral("DV")), "d12");
    EXPECT_EQ(e->registroModelo.value(QStringLiteral("RD_TIPO")), "Magia");
    EXPECT_EQ(pane.registroTipo, tipoAntes);
    EXPECT_EQ(pane.registroModelo1, modeloAntes);
    // Emptied by hand because the shared state outlives the test. The checks above are EXPECTs,
    // which let the test run on to this point even when one fails.
    pane.registroTipo.clear();
    pane.registroModelo1.clear();
}

}
