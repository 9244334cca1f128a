// The creature editor without its window: a catalogue creature loaded to base a new one
// on, a shared creature reopened, missing and odd rows, the picture preview, and the four
// row lists' add, click and remove handlers.
#include "BancoMemoria.h"
#include "EditorCriatura.h"
#include "EstadoCriatura.h"
#include "SalvaCriatura.h"

#include <QFile>
#include <QJsonArray>
#include <gtest/gtest.h>

#include <stdexcept>

using EditorCriatura::TEditor;

namespace {

// Ogro is the full creature, with rows in every list and a race. Lobo has a row in animal but no
// race, and Lodo has neither. Lodo keeps numbers in FORCA, CONSTITUICAO and INTELIGENCIA while
// their mode is 'N', so a reader that ignores the mode would show 10, 11 and 0. The specials with
// ID_MON 0 belong to no creature and serve as the rules rows to choose from, while row 90 is the
// Ogro's own.
const char *const kRegrasEditor = R"(
insert into item (ID, ITEM, CLASSIFICACAO, CATEGORIA, TAMANHO, QTDD, DANO) values
  (459,'Mordida','Ataque Natural','Leve','Natural','1','d6'),
  (460,'Garra','Ataque Natural','Leve','Natural','1','d4'),
  (10,'Espada Longa','Arma','Uma Mão','Médio','1','d8'),
  (11,'Montante','Arma','Duas Mãos','Médio','2','d6'),
  (12,'Clava Grande','Arma','Dupla','Grande','','d10'),
  (465,'Anel de Proteção +1','Anel Mágico',NULL,'Médio',NULL,NULL),
  (466,'Escudo Pesado de Madeira','Escudo',NULL,'Médio',NULL,NULL);
insert into talento (ID, TALENTO) values (1,'Ataque Poderoso'), (2,'Prontidão');
insert into pericias (ID, PERICIA) values (4,'Esconder-se'), (5,'Ouvir');
insert into classe (ID, CLASSE) values (7,'Guerreiro'), (3,'Bárbaro');
insert into planos (ID, PLANO) values (2,'Abismo');
insert into idiomas (ID, IDIOMA) values (1,'Comum'), (6,'Gigante');
insert into especiais (ID, ID_MON, AQ, NOME, COMPLEMENTO, TESTE, HAB_CD, EFEITO, QTD_DADO, DADO, XFOR, TIPO) values
  (900, 0, 'A', 'Sopro', 'cone de 9 m', 'REF', 'CON', 'Reduz', '6', 'd8', 0, '12'),
  (901, 0, 'Q', 'Visão no Escuro', '18 m', NULL, NULL, NULL, NULL, NULL, NULL, '3');
insert into monstro (ID, MONSTRO, TIPO, SUBTIPO, TAMANHO, DV, QTD_DV, BIPEDE, ORGANIZACAO, FORCA, DESTREZA, CONSTITUICAO,
                     INTELIGENCIA, SABEDORIA, CARISMA, FOR_MOD, DES_MOD, CON_MOD, INT_MOD, SAB_MOD, CAR_MOD, ESPACO, ALCANCE,
                     DESL_TERRA, FORTITUDE, REFLEXOS, VONTADE, ID_CLA, NIV_CLA, PROG_CLAS, ID_PLN, ND, RACIAL, PROG1_DE,
                     PROG1_A, CA_MATURAL, TENDENCIA1, TENDENCIA2, IDENTIFICAR, DESCRICAO)
  values (1,'Ogro','Gigante','Frio','Grande','d8',4,'B','Bando (2-5)',21,8,15,6,10,7,'','','','','','',3,3,'9',12,0,4,
          7,2,'1',2,3,'Ogro',5,12,5,'Caótico','Mau','Um gigante feio','Ogros comem tudo'),
         (2,'Lobo','Animal',NULL,'Médio','d8',2,'Q','Solitário',13,15,15,2,12,6,'','','','','','',1.5,1.5,'15',12,12,0,
          NULL,NULL,NULL,NULL,1,'Lobo',NULL,NULL,2,'Neutro','Neutro',NULL,NULL),
         (3,'Lodo','Limo',NULL,'Grande','d10',4,'X','Solitário',10,1,11,0,1,1,'N','','N','N','','',3,3,'3',12,0,0,
          NULL,NULL,NULL,NULL,1,NULL,NULL,NULL,NULL,'Neutro','Neutro',NULL,NULL),
         (4,'Sumido','Limo',NULL,'Grande','d10',4,'A','Solitário',10,1,11,0,1,1,'','','','','','',3,3,'3',12,0,0,
          NULL,NULL,NULL,NULL,1,NULL,NULL,NULL,NULL,'Neutro','Neutro',NULL,NULL);
insert into monstro_atq (ID, ORD, ID_MON, QTD, ID_ARM, BONUS, BASE, QTD_DADO, DADO, XFOR, MAGICO, USA_BBA) values
  (50, 1, 1, 1, 11, NULL, '1', '2', 'd8', 1.5, NULL, '1'),
  (51, 2, 1, 1, 11, NULL, '2', '2', 'd8', 1.0, NULL, '1'),
  (52, 3, 1, 2, 460, 'veneno', '2', '1', 'd4', NULL, '1', NULL);
insert into monstro_item (ID, ID_ITEM, QTD, ID_MON, BONUS) values (59, 10, 1, 1, 0), (60, 465, 1, 1, NULL), (61, 12, 2, 1, 1);
insert into monstro_tal (ID, ID_MON, ID_TAL, TIPO) values (70, 1, 1, 'Bônus');
insert into monstro_prc (ID, ID_MON, ID_PRC, GRADUACAO, BONUS, TIPO, MODIFICADOR) values (80, 1, 5, 3, 2, 'Racial', NULL);
insert into especiais (ID, ID_MON, AQ, NOME, COMPLEMENTO, TESTE, HAB_CD, EFEITO, QTD_DADO, DADO, XFOR, TIPO) values
  (90, 1, 'Q', 'Visão no Escuro', '18 m', NULL, NULL, NULL, NULL, NULL, NULL, '3');
insert into animal (ID, TIPO_FAMILIAR, NIVEL_FAMILIAR, TIPO_MONT, PES, VALOR) values (2, 'Comum', 5, 'Especial', '4', 37.5);
insert into raca (ID, RACA, ID_MON, ID_CLAFAV1) values (30, 'Ogro', 1, 3);
insert into raca_idm (ID, ID_RAC, ID_IDM) values (31, 30, 6);
)";

// A user's shared creature: a wolf rider with an odd attack row and a race without languages.
const char *const kComunsEditor = R"(
insert into comum.monstro (ID, MONSTRO, TIPO, TAMANHO, DV, QTD_DV, BIPEDE, ORGANIZACAO, FORCA, ID_FON, PAGINA, ND)
  values (10001, 'Cavaleiro de Lobo', 'Humanóide', 'Pequeno', 'd8', 1, 'Q', 'Bando', 11, 99, '5', 1),
         (10002, 'De Outro', 'Animal', 'Médio', 'd8', 1, 'Q', 'Bando', 11, 99, '6', 1);
insert into comum.monstro_atq (ID, ORD, ID_MON, QTD, ID_ARM, BASE, QTD_DADO, DADO, XFOR, USA_BBA) values
  (20001, 1, 10001, 1, 10, '1', '1', 'd8', NULL, '1'),
  (20002, 2, 10001, 1, 'lança?', '1', '1', 'd8', NULL, NULL);
insert into comum.monstro_tal (ID, ID_MON, ID_TAL, TIPO) values (20003, 10001, 2, NULL);
insert into comum.monstro_item (ID, ID_ITEM, QTD, ID_MON, BONUS) values (20004, 10, 3, 10001, 2);
insert into comum.raca (ID, ID_MON, RACA, ID_CLAFAV1) values (30001, 10001, 'Cavaleiro', 7);
)";

// Loads creatures from two places at once: catalogue rows from the in-memory rules database, and
// shared ones from a second database attached as comum. The row reader, the picture reader and the
// list of shared creatures are replaced by functions that look at this object, so a test can
// change a picture or make the shared side fail after the editor exists.
class EditorCriaturaTest : public ::testing::Test {
protected:
    BancoMemoria banco;
    EditorCriatura::TLeituraEditor leitura;
    // Picture links by creature id. An id without an entry gives an empty link.
    QHash<qint64, QString> imagens;
    // Collects every id handed to the row reader, local or shared, in the order of the calls.
    QList<qint64> idsLidos;
    // When set, reading shared rows throws, while local reading goes on working.
    bool falhaComum = false;

    void SetUp() override
    {
        QFile schema(QStringLiteral(TAVRO_SOURCE_DIR "/data/schema.sql"));
        ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
        ASSERT_TRUE(banco.ExecDD(QString::fromUtf8(schema.readAll())));
        ASSERT_TRUE(banco.ExecDD(QString::fromUtf8(kRegrasEditor)));
        ASSERT_TRUE(banco.ExecDD(QStringLiteral("ATTACH ':memory:' AS comum")));
        // The shared tables come from the server's own migrations, run in number order. They need
        // the attached database, and the shared rows inserted afterwards need them.
        for (const char *m : {"0018_monstros_comuns.sql", "0044_monstro_atq_tam_arm.sql", "0045_monstro_atq_for_arco.sql"}) {
            QFile comum(QStringLiteral(TAVRO_SOURCE_DIR "/server/migrations/") + QLatin1String(m));
            ASSERT_TRUE(comum.open(QIODevice::ReadOnly)) << m;
            ASSERT_TRUE(banco.ExecDD(QString::fromUtf8(comum.readAll()))) << m;
        }
        ASSERT_TRUE(banco.ExecDD(QString::fromUtf8(kComunsEditor)));
        // Nothing is installed in the neighbours after this, so the tests here see what the editor
        // itself loads, without the fields that follow from others. One test puts a recorder in
        // their place.
        EditorCriatura::VizinhosEditorCriatura() = {};
        leitura = EditorCriatura::LeituraDoBanco();
        // The shared schema is the attached one; the local reading is the real one.
        auto local = leitura.linhas;
        // The original reader is captured by value in local before it is replaced, otherwise the
        // new function would end up calling itself. Requests for "dados" go on to it unchanged,
        // and those for any other source read the attached database.
        leitura.linhas = [this, local](const QString &b, const QString &t, const QStringList &cols, const QString &chave,
                                       qint64 id) {
            idsLidos << id;
            if (b == QLatin1String("dados"))
                return local(b, t, cols, chave, id);
            if (falhaComum)
                throw std::runtime_error("server down");
            // Names of columns and tables cannot be bound as parameters, so they are joined into
            // the text, and the id alone is bound. Ordering by ID keeps the rows of a list in a
            // fixed order for the comparisons.
            Sql::Comando q = banco.Prepara(QStringLiteral("SELECT ") + cols.join(',') + QStringLiteral(" FROM comum.") +
                                           t + QStringLiteral(" WHERE ") + chave + QStringLiteral(" = ? ORDER BY ID"));
            q.bind(1, id);
            QList<TRegistroCriatura> r;
            while (q.step()) {
                TRegistroCriatura l;
                // A NULL becomes an empty string under its column name, so each requested column
                // is present in the row.
                for (int c = 0; c < cols.size(); ++c)
                    l.insert(cols[c], q.nulo(c) ? QString() : q.texto(c));
                r << l;
            }
            return r;
        };
        leitura.imagem = [this](qint64 id) { return imagens.value(id); };
        // A shared creature belongs to the user whose number stands in PAGINA, with ID_FON 99
        // marking such rows. With user 5 this leaves out 'De Outro', which has '6'.
        leitura.comuns = [this](qint64 usuario) {
            QList<EditorCriatura::TEscolhaCriatura> r;
            Sql::Comando q = banco.Prepara(
                QStringLiteral("SELECT ID, MONSTRO FROM comum.monstro WHERE ID_FON = 99 AND PAGINA = ? ORDER BY MONSTRO"));
            q.bind(1, QString::number(usuario));
            while (q.step())
                r.append({q.inteiro(0), q.texto(1)});
            return r;
        };
    }
    void TearDown() override { EditorCriatura::VizinhosEditorCriatura() = {}; }

    // Lists are filled before the form is shown, and the shared creatures come last, for user 5.
    // The tests look names up in those lists, so they depend on all three calls having been made.
    std::unique_ptr<TEditor> Novo()
    {
        auto e = std::make_unique<TEditor>(leitura);
        e->CarregaListas();
        e->FormShow();
        e->TShowTimer(5);
        return e;
    }
    // Starts at row 1 because row 0 is the heading. A grid without entries gives an empty list.
    static QStringList Coluna(const EditorCriatura::TGradeEditor &g, int c)
    {
        QStringList r;
        for (int l = 1; l < g.Linhas(); ++l)
            r << g.Celula(l, c);
        return r;
    }
};

TEST_F(EditorCriaturaTest, BasedOnACatalogueCreatureEveryFieldIsFilledTheNameEmptyAndTheIdZero)
{
    imagens.insert(1, QStringLiteral("https://exemplo.org/ogro.jpg"));
    auto e = Novo();
    // A name typed earlier shows that loading a base empties the field, and does not merely leave
    // it blank.
    e->Define(QStringLiteral("EdtMONSTRO"), QStringLiteral("rascunho"));
    ASSERT_TRUE(e->CmbBasearChange(e->IndiceBasear(QStringLiteral("Ogro"))).ok);
    // The id "0" marks a creature not yet stored, and idBase remembers which catalogue row it was
    // based on. Reopening a shared creature sets the two the other way round.
    EXPECT_EQ(e->idEditado, "0");
    EXPECT_EQ(e->idBase, "1");
    // Several values pass through a translation. 'Bando (2-5)' chooses "Bando", ID_CLA 7 gives
    // "Guerreiro", ID_PLN 2 gives "Abismo", and saves of 12, 0 and 4 give "Bom", "Ruim" and
    // "Ruim". The favoured class and the language come through the race: row 30 names class 3, and
    // its language row names 6. The Ogro has no row in animal, hence the two "Não". Of its three
    // items, only the ring belongs to the armour list.
    const struct {
        const char *controle, *esperado;
    } casos[] = {
        {"EdtMONSTRO", ""},           {"CmbTIPO", "Gigante"},        {"EdtSUBTIPO", "Frio"},
        {"EdQTD_DV", "4"},            {"CmbDV", "d8"},               {"CmbTAMANHO", "Grande"},
        {"CmbCla", "Guerreiro"},      {"CmbNiv", "2"},               {"EdtPROG1_DE", "5"},
        {"CmbPROG1_A", "12"},         {"CmbESPACO", "3"},            {"CmbALCANCE", "3"},
        {"CmbDESL_TERRA", "9"},       {"CmbFORTITUDE", "Bom"},       {"CmbREFLEXOS", "Ruim"},
        {"CmbVONTADE", "Ruim"},       {"EdtFORCA", "21"},            {"EdtCARISMA", "7"},
        {"EdtCA_MATURAL", "5"},       {"CmbItem", "Anel de Proteção +1"}, {"CmbPLANO", "Abismo"},
        {"CmbORGANIZACAO", "Bando"},  {"CmbTENDENCIA1", "Caótico"}, {"CmbTENDENCIA2", "Mau"},
        {"EdtIMAGEM", "https://exemplo.org/ogro.jpg"}, {"EdtIDENTIFICAR", "Um gigante feio"},
        {"MemDESCRICAO", "Ogros comem tudo"}, {"CmbRaça", "Sim"},   {"CmbClasse", "Bárbaro"},
        {"CmbIdioma", "Gigante"},     {"CmbTIPO_FAMILIAR", "Não"},  {"CmbTIPO_MONT", "Não"},
        {"EdtND", "3"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(e->Texto(QString::fromUtf8(c.controle)), QString::fromUtf8(c.esperado)) << c.controle;
    EXPECT_TRUE(e->chkClasse);
    EXPECT_EQ(e->bipede, "RbB");
    // Every list from its rows, an attack with USA_BBA 1 as "Base de Ataque" whatever its BASE.
    EXPECT_EQ(Coluna(e->GridAtaques, 3), QStringList({"Montante", "Montante", "Garra"}));
    // The second attack has BASE '2' like the claw, but its USA_BBA of 1 wins. The claw has none,
    // so its BASE decides and gives "Secundário".
    EXPECT_EQ(Coluna(e->GridAtaques, 5), QStringList({"Base de Ataque", "Base de Ataque", "Secundário"}));
    // The factor is written without needless decimals, 1.0 as "1", and a missing one is shown as
    // "0".
    EXPECT_EQ(Coluna(e->GridAtaques, 8), QStringList({"1.5", "1", "0"}));
    // Cells in order: row id, weapon id, number of attacks, weapon name, bonus text, kind, number
    // of dice, die, Strength factor, magic bonus, then two marks that are not shown. Other tests
    // here reach the cells by these positions.
    EXPECT_EQ(e->GridAtaques.linhas[3], QStringList({"52", "460", "2", "Garra", "veneno", "Secundário", "1", "d4", "0", "1", "", ""}));
    EXPECT_EQ(e->GridTAL.linhas[1], QStringList({"70", "1", "Ataque Poderoso", "Bônus"}));
    // Cells in order: row id, skill id, name, ranks, bonus, kind and ability modifier. The feats
    // above have the shorter form of row id, feat id, name and kind.
    EXPECT_EQ(e->GridPRC.linhas[1], QStringList({"80", "5", "Ouvir", "3", "2", "Racial", ""}));
    EXPECT_EQ(Coluna(e->GridESP, 2), QStringList({"Visão no Escuro"}));
    EXPECT_EQ(e->imagensPagina, QList<QUrl>({QUrl(QStringLiteral("https://exemplo.org/ogro.jpg"))}));
}

// A copy sends every item the creature carries, weapons first or not, each with its count
// and bonus; the armour list stands for its own row alone.
TEST_F(EditorCriaturaTest, ACopyKeepsEveryCarriedItemAndTheArmourListChangesOnlyItsOwnRow)
{
    // Builds an item as it is sent to be stored: what it is, how many and its bonus. It has no row
    // id, since a copy's rows are new.
    const auto linha = [](qint64 id, const QJsonValue &qtd, const QJsonValue &bonus) {
        return QJsonObject{{"ID_ITEM", id}, {"QTD", qtd}, {"BONUS", bonus}};
    };
    // A default QJsonValue is null. The ring's bonus is NULL in the catalogue and must be sent as
    // null, which is different from the sword's 0.
    const QJsonValue nulo;
    // Assembles the creature as a save would and takes its items. The check inside is an EXPECT
    // because an ASSERT returns without a value, which a function with a result cannot do.
    const auto itens = [&](TEditor &e) {
        const SalvaCriatura::TMontagem m = SalvaCriatura::Monta(e, leitura);
        EXPECT_TRUE(m.ok) << m.erro.toStdString();
        return m.criatura.value("monstro_item").toArray();
    };
    // The Ogro carries sword 10, ring 465 and club 12 in that order. Choosing the shield puts 466
    // in the ring's place, between the two weapons, and an empty choice removes that row alone.
    // The wolf carries nothing, so the shield becomes its only item, with a count of 1 and a null
    // bonus.
    const struct {
        const char *criatura;
        const char *armadura;  // nullptr: the list as loaded
        QJsonArray esperado;
    } casos[] = {
        {"Ogro", nullptr, {linha(10, 1, 0), linha(465, 1, nulo), linha(12, 2, 1)}},
        {"Ogro", "Escudo Pesado de Madeira", {linha(10, 1, 0), linha(466, 1, nulo), linha(12, 2, 1)}},
        {"Ogro", "", {linha(10, 1, 0), linha(12, 2, 1)}},
        {"Lobo", "Escudo Pesado de Madeira", {linha(466, 1, nulo)}},
        {"Lobo", nullptr, {}},
    };
    for (const auto &c : casos) {
        auto e = Novo();
        ASSERT_TRUE(e->CmbBasearChange(e->IndiceBasear(QString::fromUtf8(c.criatura))).ok) << c.criatura;
        // A null pointer skips the choice and keeps the list as loaded, while an empty text
        // chooses "nothing" and so drops the armour item.
        if (c.armadura)
            e->Define(QStringLiteral("CmbItem"), QString::fromUtf8(c.armadura));
        EXPECT_EQ(itens(*e), c.esperado) << c.criatura << " " << (c.armadura ? c.armadura : "-");
    }

    // A shared creature carrying a weapon alone keeps it (its attack whose weapon is no number
    // would stop the save); the form shown again starts a new creature with none of them.
    ASSERT_TRUE(banco.ExecDD(QStringLiteral("DELETE FROM comum.monstro_atq WHERE ID = 20002")));
    auto e = Novo();
    ASSERT_TRUE(e->CmbReabrirChange(0).ok);
    EXPECT_EQ(itens(*e), QJsonArray({linha(10, 3, 2)}));
    // Showing the form again must forget the carried items as well, since the weapons among them
    // appear in no list where the user could notice them.
    e->FormShow();
    EXPECT_EQ(itens(*e), QJsonArray());
}

// The slime has no Strength, Constitution or Intelligence: its copy keeps no score for them,
// as the catalogue does ("Con —"), and its Dexterity as it is.
TEST_F(EditorCriaturaTest, ACopyOfACreatureWithNullAbilitiesStoresNoScoreForThem)
{
    auto e = Novo();
    ASSERT_TRUE(e->CmbBasearChange(e->IndiceBasear(QStringLiteral("Lodo"))).ok);
    const SalvaCriatura::TMontagem m = SalvaCriatura::Monta(*e, leitura);
    ASSERT_TRUE(m.ok) << m.erro.toStdString();
    const QJsonObject monstro = m.criatura.value("monstro").toObject();
    // The stored numbers 10, 11 and 0 must not come back, and the mode 'N' says why there is no
    // score. Dexterity is the counter-example: its 1 is kept, and its empty mode is sent as null.
    const struct {
        const char *coluna, *modo;
        QJsonValue valor, modoEsperado;
    } casos[] = {{"FORCA", "FOR_MOD", QJsonValue(), QStringLiteral("N")},
                 {"DESTREZA", "DES_MOD", 1, QJsonValue()},
                 {"CONSTITUICAO", "CON_MOD", QJsonValue(), QStringLiteral("N")},
                 {"INTELIGENCIA", "INT_MOD", QJsonValue(), QStringLiteral("N")}};
    for (const auto &c : casos) {
        EXPECT_EQ(monstro.value(QLatin1String(c.coluna)), c.valor) << c.coluna;
        EXPECT_EQ(monstro.value(QLatin1String(c.modo)), c.modoEsperado) << c.modo;
    }
}

TEST_F(EditorCriaturaTest, LoadsChooseTheirEntriesAsStored)
{
    // BIPEDE 'X' is none of the known letters and falls back to "RbB", while 'Q' and 'A' have
    // their own buttons. The mount and familiar fields come from the wolf's row in animal, with
    // 37.5 shown as "37,5". The slime has no such row, so its value stays blank. NULL in ID_CLA or
    // RACIAL leaves the list without a choice.
    const struct {
        const char *criatura, *controle, *esperado;
    } casos[] = {
        {"Lobo", "bipede", "RbQ"},          {"Lodo", "bipede", "RbB"},       {"Sumido", "bipede", "RbA"},
        {"Lobo", "CmbORGANIZACAO", "Solitário"},
        {"Lodo", "EdtFORCA", "Nula"},       {"Lodo", "EdtCONSTITUICAO", "Nula"}, {"Lodo", "EdtINTELIGENCIA", "Nula"},
        {"Lodo", "EdtDESTREZA", "1"},       {"Lobo", "CmbTIPO_FAMILIAR", "Comum"}, {"Lobo", "EdtNIVEL_FAMILIAR", "5"},
        {"Lobo", "CmbTIPO_MONT", "Especial"}, {"Lobo", "CmbPES", "4"},      {"Lobo", "EdtVALOR", "37,5"},
        {"Lobo", "CmbRaça", "Não"},         {"Lodo", "EdtVALOR", ""},
        {"Lobo", "CmbESPACO", "1,5"},       {"Lobo", "CmbDESL_TERRA", "15"}, {"Lodo", "CmbCla", ""},
        {"Lodo", "CmbRACIAL", ""},           {"Lobo", "CmbRACIAL", "Lobo"},
    };
    for (const auto &c : casos) {
        auto e = Novo();
        ASSERT_TRUE(e->CmbBasearChange(e->IndiceBasear(QString::fromUtf8(c.criatura))).ok) << c.criatura;
        // The leg type is a member of its own and not a named control, so the table uses "bipede"
        // as a key for it.
        const QString visto = QLatin1String(c.controle) == QLatin1String("bipede") ? e->bipede
                                                                                   : e->Texto(QString::fromUtf8(c.controle));
        EXPECT_EQ(visto, QString::fromUtf8(c.esperado)) << c.criatura << " " << c.controle;
    }
}

TEST_F(EditorCriaturaTest, ReopeningASharedCreatureShowsItsNameKeepsItsIdAndReadsTheSharedRows)
{
    auto e = Novo();
    // Only the user's own creatures are offered.
    EXPECT_EQ(e->CmbReabrir.itens, QStringList({"Cavaleiro de Lobo"}));
    // Loading the Ogro first fills every list, so rows that reopening failed to remove would be
    // seen below.
    ASSERT_TRUE(e->CmbBasearChange(e->IndiceBasear(QStringLiteral("Ogro"))).ok);
    ASSERT_TRUE(e->CmbReabrirChange(0).ok);
    EXPECT_EQ(e->Texto(QStringLiteral("EdtMONSTRO")), "Cavaleiro de Lobo");
    // The shared id is kept, so the editor knows that this is an existing creature. The base is
    // forgotten along with it: idBase is empty and its list has no choice.
    EXPECT_EQ(e->idEditado, "10001");
    EXPECT_TRUE(e->idBase.isEmpty());
    EXPECT_EQ(e->CmbBasear.indice, -1);
    EXPECT_EQ(e->bipede, "RbQ");
    // Saved under the old spelling, shown under the rules database's.
    EXPECT_EQ(e->Texto(QStringLiteral("CmbTIPO")), QStringLiteral("Humanoide"));
    // The Ogro's rows are gone: every list holds the shared creature's rows alone.
    EXPECT_EQ(Coluna(e->GridAtaques, 0), QStringList({"20001", "20002"}));
    // An attack whose weapon id is no number keeps its row, with no name and no statement.
    EXPECT_EQ(Coluna(e->GridAtaques, 3), QStringList({"Espada Longa", ""}));
    // The text is kept as it was stored and simply finds no weapon. Dropping the row would make it
    // vanish from the user's creature when it is next saved.
    EXPECT_EQ(e->GridAtaques.Celula(2, 1), QStringLiteral("lança?"));
    EXPECT_EQ(Coluna(e->GridTAL, 2), QStringList({"Prontidão"}));
    EXPECT_EQ(e->GridESP.Linhas(), 1);
    EXPECT_EQ(e->GridPRC.Linhas(), 1);
    // The sword it carries is a weapon, and weapons are not offered in this list, so nothing is
    // chosen.
    EXPECT_EQ(e->Texto(QStringLiteral("CmbItem")), QString());
    // A race without language rows: the language falls back to "Comum".
    EXPECT_EQ(e->Texto(QStringLiteral("CmbRaça")), "Sim");
    EXPECT_EQ(e->Texto(QStringLiteral("CmbClasse")), "Guerreiro");
    EXPECT_EQ(e->Texto(QStringLiteral("CmbIdioma")), "Comum");
    // The rows as read are kept beside the fields. Here they show that the race was found and its
    // languages were not, so "Comum" is a fallback and not a value that was read.
    EXPECT_FALSE(e->lida.raca.isEmpty());
    EXPECT_TRUE(e->lida.idiomas.isEmpty());
}

TEST_F(EditorCriaturaTest, ACreatureThatCannotBeReadGivesAClearErrorAndTheFormKeepsWhatItHeld)
{
    auto e = Novo();
    ASSERT_TRUE(e->CmbBasearChange(e->IndiceBasear(QStringLiteral("Ogro"))).ok);
    e->Define(QStringLiteral("EdtMONSTRO"), QStringLiteral("Meu Ogro"));
    // These copies are taken after a successful load and a typed name, so they cover loaded text,
    // the user's own text and a list's rows.
    const auto antes = e->textos;
    const auto ataques = e->GridAtaques.linhas;
    // Deleted after the list was filled, then a shared creature while the server is down.
    ASSERT_TRUE(banco.ExecDD(QStringLiteral("DELETE FROM monstro WHERE MONSTRO = 'Lobo'")));
    // The list still offers the wolf because it was filled before the row was deleted. The load
    // finds no row and reports that, with a different message from the one for a reading that
    // fails.
    const EditorCriatura::TCarga sumiu = e->CmbBasearChange(e->IndiceBasear(QStringLiteral("Lobo")));
    EXPECT_FALSE(sumiu.ok);
    EXPECT_EQ(sumiu.erro, "A criatura escolhida não foi encontrada; o formulário ficou como estava.");
    falhaComum = true;
    // The reader throws here, and the editor has to turn that into an error result. An exception
    // that got out would end the test.
    const EditorCriatura::TCarga falhou = e->CmbReabrirChange(0);
    EXPECT_FALSE(falhou.ok);
    EXPECT_EQ(falhou.erro, "Não foi possível ler a criatura escolhida; o formulário ficou como estava.");
    EXPECT_EQ(e->textos, antes);
    EXPECT_EQ(e->GridAtaques.linhas, ataques);
    // The ids have to survive a failed load too. If they changed while the fields stayed, the
    // Ogro's data could be stored under another creature.
    EXPECT_EQ(e->idEditado, "0");
    EXPECT_EQ(e->idBase, "1");
    // A blank or unknown choice does nothing.
    EXPECT_TRUE(e->CmbBasearChange(-1).ok);
    EXPECT_TRUE(e->CmbReabrirChange(99).ok);
    EXPECT_EQ(e->textos, antes);
}

TEST_F(EditorCriaturaTest, ACreatureWithoutRowsOfAKindLeavesNoneOfThePreviousOnesAndThePaneKeepsItsCreature)
{
    // The creature pane has its own state, shared by the whole program. It is given a creature
    // that the editor does not load, so a change made by the editor would be seen.
    EstadoCriatura().registro = {{QStringLiteral("ID"), QStringLiteral("77")}, {QStringLiteral("MONSTRO"), QStringLiteral("Dragão")}};
    auto e = Novo();
    ASSERT_TRUE(e->CmbBasearChange(e->IndiceBasear(QStringLiteral("Ogro"))).ok);
    // Three attacks and the heading row. This makes sure there is something to remove before the
    // slime, which has no rows in the four lists, is loaded.
    ASSERT_EQ(e->GridAtaques.Linhas(), 4);
    ASSERT_TRUE(e->CmbBasearChange(e->IndiceBasear(QStringLiteral("Lodo"))).ok);
    for (const auto *g : {&e->GridAtaques, &e->GridTAL, &e->GridESP, &e->GridPRC})
        EXPECT_EQ(g->Linhas(), 1);
    EXPECT_EQ(e->Texto(QStringLiteral("CmbItem")), QString());
    EXPECT_EQ(EstadoCriatura().registro.value(QStringLiteral("MONSTRO")), "Dragão");
    EXPECT_EQ(EstadoCriatura().registro.value(QStringLiteral("ID")), "77");
    // Ids reached the reading only as the whole numbers of the rows chosen.
    for (qint64 id : idsLidos)
        EXPECT_TRUE(id == 1 || id == 3 || id == 30) << id;
    // The state outlives the test, so it is put back to its empty form for those that follow.
    EstadoCriatura() = TEstadoCriatura();
}

TEST_F(EditorCriaturaTest, EveryLoadedFieldRunsItsOwnHandler)
{
    QStringList mudados;
    // A recorder takes the place of the derived-field handler and notes the name of each field
    // reported. It refers to a local list, which is fine because the editor ends with the test and
    // TearDown then removes the recorder.
    EditorCriatura::VizinhosEditorCriatura().Derivados = [&](TEditor &, const QString &c) { mudados << c; };
    auto e = Novo();
    ASSERT_TRUE(e->CmbBasearChange(e->IndiceBasear(QStringLiteral("Ogro"))).ok);
    // The leg type is reported as "BIPEDE", though no control has that name. Checking that every
    // name occurs also supports the order checks below: a missing name has index -1, which would
    // pass as "before" the others.
    for (const char *c : {"CmbTIPO", "EdQTD_DV", "CmbTAMANHO", "CmbPROG1_A", "CmbRaça", "CmbIdioma", "BIPEDE"})
        EXPECT_TRUE(mudados.contains(QString::fromUtf8(c))) << c;
    // The type is set before the hit dice, and the hit dice before the size.
    EXPECT_LT(mudados.indexOf(QStringLiteral("CmbTIPO")), mudados.indexOf(QStringLiteral("EdQTD_DV")));
    EXPECT_LT(mudados.indexOf(QStringLiteral("EdQTD_DV")), mudados.indexOf(QStringLiteral("CmbTAMANHO")));
}

TEST_F(EditorCriaturaTest, SubtypesAndThePicturePreview)
{
    auto e = Novo();
    // A new subtype goes in front of the ones already there, so "Fogo" added to "Frio" reads
    // "Fogo, Frio". Adding it a second time changes nothing.
    e->Define(QStringLiteral("EdtSUBTIPO"), QStringLiteral("Frio"));
    e->Define(QStringLiteral("CmbSUBTIPO"), QStringLiteral("Fogo"));
    e->BtnStAddClick();
    EXPECT_EQ(e->Texto(QStringLiteral("EdtSUBTIPO")), "Fogo, Frio");
    e->BtnStAddClick();
    EXPECT_EQ(e->Texto(QStringLiteral("EdtSUBTIPO")), "Fogo, Frio");
    e->BtnStClearClick();
    EXPECT_EQ(e->Texto(QStringLiteral("EdtSUBTIPO")), "");

    // This text belongs to the page shown when there is no usable link, so its presence or absence
    // tells which of the two pages was built.
    const QString titulo = QStringLiteral("Busque uma imagem jpg na Web");
    // A link counts as a picture when it is http or https and names a host. Blank text, other
    // schemes and a link with no host give the default page. A query after the file name does not
    // matter.
    const struct {
        const char *link;
        bool imagem;
    } casos[] = {{"", false},
                 {"   ", false},
                 {"javascript:alert(1)", false},
                 {"file:///etc/passwd", false},
                 {"http:///sem-host.jpg", false},
                 {"https://exemplo.org/lobo.jpg", true},
                 {"http://exemplo.org/a.png?x=1&y=2", true}};
    for (const auto &c : casos) {
        e->Define(QStringLiteral("EdtIMAGEM"), QString::fromUtf8(c.link));
        e->EdtIMAGEMChange();
        EXPECT_EQ(!e->imagensPagina.isEmpty(), c.imagem) << c.link;
        EXPECT_EQ(e->paginaImagem.contains(titulo), !c.imagem) << c.link;
        // A refused link must not appear in the default page either, so its text is looked for
        // there.
        EXPECT_FALSE(e->paginaImagem.contains(QStringLiteral("javascript"))) << c.link;
    }
}

TEST_F(EditorCriaturaTest, AttacksAddOverwriteAndAppendAsTheSelectedAttackSays)
{
    auto e = Novo();
    auto escolhe = [&](const char *arma) { e->Define(QStringLiteral("CmbATAQUE"), QString::fromUtf8(arma)); };
    // Without a weapon the button answers with a message and adds no row. On success the message
    // is empty, which the later steps compare with.
    EXPECT_EQ(e->BtnAddATQClick(), "Defina o Ataque!");
    EXPECT_EQ(e->GridAtaques.Linhas(), 1);

    // Defaults proposed from the item row.
    const struct {
        const char *arma, *tipo, *xfor, *dado, *qtd;
    } propostas[] = {{"Mordida", "Primário", "", "d6", "1"},
                     {"Espada Longa", "Base de Ataque", "", "d8", "1"},
                     {"Montante", "Base de Ataque", "1.5", "d6", "2"},
                     {"Clava Grande", "Base de Ataque", "1.5", "d10", ""}};
    // Two-handed and double weapons propose a factor of 1.5, and the one-handed sword proposes
    // none. A natural attack is "Primário" and a weapon is "Base de Ataque". The club has no QTDD,
    // so its number of dice stays blank. A new editor for each weapon keeps one proposal from
    // leaking into the next and leaves the list of e empty.
    for (const auto &p : propostas) {
        auto f = Novo();
        f->Define(QStringLiteral("CmbATAQUE"), QString::fromUtf8(p.arma));
        EXPECT_EQ(f->Texto(QStringLiteral("CmbBase")), QString::fromUtf8(p.tipo)) << p.arma;
        EXPECT_EQ(f->Texto(QStringLiteral("CmbXFOR")), QString::fromUtf8(p.xfor)) << p.arma;
        EXPECT_EQ(f->Texto(QStringLiteral("CmbDADO")), QString::fromUtf8(p.dado)) << p.arma;
        EXPECT_EQ(f->Texto(QStringLiteral("EdtQTD_DADO")), QString::fromUtf8(p.qtd)) << p.arma;
    }

    // A bite into an empty list fills rows 1 and 2; a claw becomes row 3, secondary.
    e->Define(QStringLiteral("EdtQTD"), QStringLiteral("1"));
    escolhe("Mordida");
    EXPECT_EQ(e->BtnAddATQClick(), "");
    EXPECT_EQ(Coluna(e->GridAtaques, 3), QStringList({"Mordida", "Mordida"}));
    // A row that has not been stored gets the id "0". The factor proposed for a bite is blank, and
    // so is its cell.
    EXPECT_EQ(e->GridAtaques.linhas[1], QStringList({"0", "459", "1", "Mordida", "", "Primário", "1", "d6", "", "", "", ""}));
    // The weapon is cleared after adding and the number of attacks is not, so the next attack can
    // be added without typing the number again.
    EXPECT_EQ(e->Texto(QStringLiteral("CmbATAQUE")), "");
    EXPECT_EQ(e->Texto(QStringLiteral("EdtQTD")), "1");
    escolhe("Garra");
    // The list already holds the bites, so a further natural attack is proposed as "Secundário".
    // The same kind of attack chosen with an empty list was "Primário".
    EXPECT_EQ(e->Texto(QStringLiteral("CmbBase")), "Secundário");
    e->BtnAddATQClick();
    EXPECT_EQ(Coluna(e->GridAtaques, 3), QStringList({"Mordida", "Mordida", "Garra"}));

    // Row 2 clicked, die changed, added: overwritten, nothing appended.
    e->GridAtaques.DefineCelula(2, 0, QStringLiteral("41"));
    // The click copies the row into the fields and remembers its id. The row was given "41"
    // beforehand, because new rows all have "0", which also stands for no selection and could not
    // tell one row from another.
    e->GridAtaquesCellClick(2);
    EXPECT_EQ(e->idAtaqueSelecionado, "41");
    EXPECT_EQ(e->Texto(QStringLiteral("CmbDADO")), "d6");
    e->Define(QStringLiteral("CmbDADO"), QStringLiteral("d8"));
    e->BtnAddATQClick();
    EXPECT_EQ(e->GridAtaques.Linhas(), 4);
    EXPECT_EQ(e->GridAtaques.Celula(2, 7), "d8");
    // The overwritten row keeps its id, so it is still the same stored attack. The selection then
    // goes back to "0", and the next attack added does not land on this row again.
    EXPECT_EQ(e->GridAtaques.Celula(2, 0), "41");
    EXPECT_EQ(e->idAtaqueSelecionado, "0");

    // Row 1 clicked and added: overwritten and a copy appended.
    e->GridAtaques.DefineCelula(1, 0, QStringLiteral("40"));
    e->GridAtaquesCellClick(1);
    e->Define(QStringLiteral("EdtMAGICO"), QStringLiteral("2"));
    e->BtnAddATQClick();
    // One row more than before: row 1 has the new magic bonus, and the appended row 4 equals it
    // cell by cell.
    EXPECT_EQ(e->GridAtaques.Linhas(), 5);
    EXPECT_EQ(e->GridAtaques.Celula(1, 9), "2");
    EXPECT_EQ(e->GridAtaques.linhas[4], e->GridAtaques.linhas[1]);

    // A weapon chosen after a click appends, and the clicked row stays.
    const QStringList linha2 = e->GridAtaques.linhas[2];
    e->GridAtaquesCellClick(2);
    // Choosing a weapon from the list gives up the clicked row. The attack is then a new one, even
    // though a row was selected a moment ago.
    escolhe("Espada Longa");
    e->BtnAddATQClick();
    EXPECT_EQ(e->GridAtaques.Linhas(), 6);
    EXPECT_EQ(e->GridAtaques.linhas[2], linha2);
    EXPECT_EQ(e->GridAtaques.Celula(5, 3), "Espada Longa");
    EXPECT_EQ(e->GridAtaques.Celula(5, 5), "Base de Ataque");

    // A cell that is no entry of its list: the kind falls back to "Base de Ataque", the die to "0".
    e->GridAtaques.DefineCelula(3, 5, QStringLiteral("??"));
    e->GridAtaques.DefineCelula(3, 7, QStringLiteral("d100"));
    e->GridAtaquesCellClick(3);
    EXPECT_EQ(e->Texto(QStringLiteral("CmbBase")), "Base de Ataque");
    EXPECT_EQ(e->Texto(QStringLiteral("CmbDADO")), "0");

    // Row 3 clicked, row 1 highlighted and removed: the attack being edited is added anew,
    // over no other row.
    e->GridAtaques.DefineCelula(3, 0, QStringLiteral("43"));
    e->GridAtaquesCellClick(3);
    ASSERT_EQ(e->idAtaqueSelecionado, "43");
    const auto antes = e->GridAtaques.linhas;
    // The highlighted row and the attack being edited are two separate things: the removal goes by
    // selecionada, and the editing goes by the remembered id.
    e->GridAtaques.selecionada = 1;
    e->BtnDelATQClick();
    ASSERT_EQ(e->GridAtaques.Linhas(), 5);
    e->Define(QStringLiteral("CmbDADO"), QStringLiteral("d12"));
    escolhe("Garra");
    e->BtnAddATQClick();
    EXPECT_EQ(e->GridAtaques.Linhas(), 6);
    // With row 1 gone, each former row l stands at l - 1. Comparing them all shows that the new
    // attack, now at the end, overwrote none of its neighbours.
    for (int l = 2; l < antes.size(); ++l)
        EXPECT_EQ(e->GridAtaques.linhas[l - 1], antes[l]) << l;
}

// The hidden marks of a row's weapon (the size it was made for, a composite bow's Strength
// rating) stay while the row is changed with the same weapon; a new row starts without them.
TEST_F(EditorCriaturaTest, AChangedRowKeepsItsWeaponsHiddenMarks)
{
    auto e = Novo();
    e->Define(QStringLiteral("EdtQTD"), QStringLiteral("1"));
    e->Define(QStringLiteral("CmbATAQUE"), QStringLiteral("Espada Longa"));
    ASSERT_EQ(e->BtnAddATQClick(), "");
    // The heading and two rows, because the first attack added to an empty list is written twice.
    ASSERT_EQ(e->GridAtaques.Linhas(), 3);
    e->GridAtaques.DefineCelula(2, 0, QStringLiteral("41"));
    // Cells 10 and 11 hold the marks. No field of the form shows them, so a row rebuilt from the
    // fields alone would lose them. The test therefore writes them straight into the grid.
    e->GridAtaques.DefineCelula(2, 10, QStringLiteral("Grande"));
    e->GridAtaques.DefineCelula(2, 11, QStringLiteral("3"));

    // The weapon comes from the click and is not chosen again, so the row is changed in place:
    // still three rows, with the new die and both marks.
    e->GridAtaquesCellClick(2);
    e->Define(QStringLiteral("CmbDADO"), QStringLiteral("d10"));
    EXPECT_EQ(e->BtnAddATQClick(), "");
    ASSERT_EQ(e->GridAtaques.Linhas(), 3);
    EXPECT_EQ(e->GridAtaques.Celula(2, 7), "d10");
    EXPECT_EQ(e->GridAtaques.Celula(2, 10), "Grande");
    EXPECT_EQ(e->GridAtaques.Celula(2, 11), "3");

    // Choosing the very same weapon from the list still means a new attack, so the row is appended
    // and its marks are empty.
    e->Define(QStringLiteral("CmbATAQUE"), QStringLiteral("Espada Longa"));
    EXPECT_EQ(e->BtnAddATQClick(), "");
    ASSERT_EQ(e->GridAtaques.Linhas(), 4);
    EXPECT_EQ(e->GridAtaques.Celula(3, 10), "");
    EXPECT_EQ(e->GridAtaques.Celula(3, 11), "");
}

TEST_F(EditorCriaturaTest, FeatsSpecialsAndSkills)
{
    auto e = Novo();
    // A feat added twice keeps one row with its new kind.
    e->Define(QStringLiteral("CmbTalento"), QStringLiteral("Prontidão"));
    e->Define(QStringLiteral("EdtTIPO"), QStringLiteral("Racial"));
    e->BtnAddTalClick();
    e->Define(QStringLiteral("EdtTIPO"), QStringLiteral("Bônus"));
    e->BtnAddTalClick();
    // The heading and one feat: the second click found the name already listed and replaced the
    // kind, "Racial" by "Bônus".
    ASSERT_EQ(e->GridTAL.Linhas(), 2);
    EXPECT_EQ(e->GridTAL.linhas[1], QStringList({"0", "2", "Prontidão", "Bônus"}));
    // With no feat chosen the button does nothing, so no empty row appears.
    e->Define(QStringLiteral("CmbTalento"), QString());
    e->BtnAddTalClick();
    EXPECT_EQ(e->GridTAL.Linhas(), 2);

    // A special attack fills its group from the rules row; a quality clears cells 4 to 9.
    e->Define(QStringLiteral("CmbAQ"), QStringLiteral("Ataque"));
    e->Define(QStringLiteral("CmbESP"), QStringLiteral("Sopro"));
    // The group for attacks opens because the rules row for "Sopro" has 'A'. The row's test, dice
    // and other values are copied into its fields.
    EXPECT_TRUE(e->layAtqEsp);
    EXPECT_EQ(e->Texto(QStringLiteral("CmbTESTE")), "REF");
    EXPECT_EQ(e->Texto(QStringLiteral("EdtEspQTD")), "6");
    e->BtnAddEspClick();
    // Cells in order: row id, the letter for attack or quality, name, complement, test, ability
    // for the difficulty, effect, number of dice, die, Strength factor and type. Cells 4 to 9 are
    // the part that has meaning for an attack alone.
    EXPECT_EQ(e->GridESP.linhas[1],
              QStringList({"0", "A", "Sopro", "cone de 9 m", "REF", "CON", "Reduz", "6", "d8", "0", "12"}));
    // Escolhe moves the lists without running their handlers, so the attack's values are still in
    // the fields. The button has to leave them out itself because the kind is now "Quaidade". The
    // name is already listed, so row 1 is replaced and the grid stays at two rows.
    e->listas[QStringLiteral("CmbAQ")].Escolhe(QStringLiteral("Quaidade"));
    e->listas[QStringLiteral("CmbESP")].Escolhe(QStringLiteral("Sopro"));
    e->BtnAddEspClick();
    ASSERT_EQ(e->GridESP.Linhas(), 2);
    for (int c = 4; c <= 9; ++c)
        EXPECT_EQ(e->GridESP.Celula(1, c), "") << c;
    EXPECT_EQ(e->GridESP.Celula(1, 1), "Q");
    // This choice goes through Define, so the rules row is read: its 'Q' closes the attack group
    // and brings in the complement and the type.
    e->Define(QStringLiteral("CmbESP"), QStringLiteral("Visão no Escuro"));
    EXPECT_FALSE(e->layAtqEsp);
    e->BtnAddEspClick();
    EXPECT_EQ(e->GridESP.linhas[2], QStringList({"0", "Q", "Visão no Escuro", "18 m", "", "", "", "", "", "", "3"}));
    // The click does the reverse, from the letter 'Q' in the row back to the list's entry
    // "Quaidade".
    e->GridESPCellClick(1);
    EXPECT_EQ(e->Texto(QStringLiteral("CmbESP")), "Sopro");
    EXPECT_EQ(e->Texto(QStringLiteral("CmbAQ")), "Quaidade");

    // Skills: Dexterity ticked writes "DESTREZA"; an unknown name gets id 0 and is kept.
    e->Define(QStringLiteral("CmbPERICIA"), QStringLiteral("Esconder-se"));
    e->Define(QStringLiteral("EdtGRADUACAO"), QStringLiteral("4"));
    e->chkMod = true;
    e->BtnAddPerClick();
    EXPECT_EQ(e->GridPRC.linhas[1], QStringList({"0", "4", "Esconder-se", "4", "", "", "DESTREZA"}));
    // The name is added to the list alone and has no row in pericias, as with a skill the rules do
    // not know.
    e->listas[QStringLiteral("CmbPERICIA")].itens << QStringLiteral("Voar Alto");
    e->Define(QStringLiteral("CmbPERICIA"), QStringLiteral("Voar Alto"));
    e->chkMod = false;
    e->BtnAddPerClick();
    // The ranks are still the 4 typed for the previous skill, since adding does not clear them.
    // With the box unticked the modifier cell stays empty.
    EXPECT_EQ(e->GridPRC.linhas[2], QStringList({"0", "0", "Voar Alto", "4", "", "", ""}));
    // The box is read back from the last cell: "DESTREZA" in row 1 ticks it again after it was
    // unticked for the other skill.
    e->GridPRCCellClick(1);
    EXPECT_TRUE(e->chkMod);
    // An unknown attack or feat gets "#".
    e->listas[QStringLiteral("CmbTalento")].itens << QStringLiteral("Talento Perdido");
    e->Define(QStringLiteral("CmbTalento"), QStringLiteral("Talento Perdido"));
    e->BtnAddTalClick();
    EXPECT_EQ(e->GridTAL.Celula(2, 1), "#");
    e->listas[QStringLiteral("CmbATAQUE")].itens << QStringLiteral("Chifrada Perdida");
    e->Define(QStringLiteral("CmbATAQUE"), QStringLiteral("Chifrada Perdida"));
    e->BtnAddATQClick();
    EXPECT_EQ(e->GridAtaques.Celula(1, 1), "#");
    // There is no item row to take a number of dice from, and the cell still gets 1.
    EXPECT_EQ(e->GridAtaques.Celula(1, 6), "1");

    // Removing: row 0 or nothing selected changes nothing; a row moves the others up.
    const auto pericias = e->GridPRC.linhas;
    // The three values are no selection, the heading row and an index past the end of a grid with
    // three rows. The heading must stay, because every count and position used here relies on it
    // being row 0.
    for (int s : {-1, 0, 7}) {
        e->GridPRC.selecionada = s;
        TEditor::RemoveSelectedRow(e->GridPRC);
        EXPECT_EQ(e->GridPRC.linhas, pericias) << s;
    }
    e->GridPRC.selecionada = 1;
    TEditor::RemoveSelectedRow(e->GridPRC);
    EXPECT_EQ(Coluna(e->GridPRC, 2), QStringList({"Voar Alto"}));
}

}
