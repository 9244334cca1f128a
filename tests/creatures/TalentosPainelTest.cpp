// The feat slots of the bestiary's pane: the sub-option keys and their lists, and the slot,
// feat and sub-option handlers over a small rules database.
#include "BancoMemoria.h"
#include "Beneficios.h"
#include "PainelBestiario.h"
#include "Sessao.h"
#include "TabelasRegras.h"
#include "TalentosPainel.h"

#include <QFile>
#include <QHash>
#include <gtest/gtest.h>

using namespace Bestiario;

namespace {

// Checks the feat rules at two levels: the free functions that turn a benefit string into a list
// of sub-options, and the pane whose handlers use such lists. The fixture loads the schema and a
// few rows into an in-memory database, resets the process-wide state and builds a pane on stub
// sources. The handler tests set a box, call its change handler by hand, then read the slot row in
// EstadoCriatura and the text from TextoTAL. The page double ignores the HTML and counts loads, so
// a test can tell how often the builder ran. The last test feeds the saved form of that text back
// through Abre.
class PaginaTalentosTest : public IPaginaCriatura {
public:
    int cargas = 0;
    void Carrega(const QString &) override { ++cargas; }
};

class TalentosPainelTest : public ::testing::Test {
protected:
    BancoMemoria banco;
    PaginaTalentosTest pagina;
    // The pane's callbacks capture the fixture and read this map when asked, so a test may change
    // it after SetUp and the next lookup sees the change.
    QHash<QString, QString> magias;
    QString fontes;
    // Declared last, so it is destroyed before the page it was given and the members its callbacks
    // read.
    std::unique_ptr<TPainelBestiario> painel;

    void SetUp() override
    {
        // The path is joined to the source directory at compile time, so the test does not depend
        // on the working directory. A schema that does not open ends SetUp here, and the test body
        // is not run.
        QFile schema(QStringLiteral(TAVRO_SOURCE_DIR "/data/schema.sql"));
        ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
        banco.ExecDD(QString::fromUtf8(schema.readAll()));
        banco.ExecDD(QStringLiteral(R"(
insert into tipo (ID, NOME, DV, BBA, FORT, REF, VON, ARM_LEV) values (1,'Gigante','d8',15,12,0,0,'Sim');
insert into monstro (ID, MONSTRO, TIPO, TAMANHO, DV, QTD_DV, PROG2_A, PROG_CLAS, FORCA, DESTREZA, CONSTITUICAO,
                     INTELIGENCIA, SABEDORIA, CARISMA, FOR_MOD, DES_MOD, CON_MOD, INT_MOD, SAB_MOD, CAR_MOD,
                     TENDENCIA1, TENDENCIA2, ESPACO, ALCANCE, DESL_TERRA, ND, ID_FON, RACIAL)
  values (1,'Ogro','Gigante','Grande','d8',4,12,'', 21,8,15,6,10,7, '','','','','','', 'Caótico','Mau',3,3,'9',3,1,'Gigante'),
         (2,'Anão','Gigante','Médio','d8',1,NULL,'1', 10,10,12,10,10,8, '','','','','','', 'Leal','Bom',1.5,1.5,'6',1,1,'Anão');
insert into talento (ID, TALENTO, BENEFICIOS) values
  (10, 'Foco em Arma', '<BF>|<LST>ARMAS|'), (11, 'Foco em Magia', '<BF>|<CD>1|<LST>ESCOLAS|'),
  (12, 'Vitalidade', '<PV>3|'), (13, 'Escolha Dupla', '<BF>|<LST>Fogo;Frio|'), (14, 'Habilidade Focada', '<LST>ESPECIAIS|'),
  (702, 'Conhecimento Arcano Adicional', '<BF>|<LST>CLASSES|'), (715, 'Magia Adicional', '<BF>|<LST>CLASSES|'),
  (16, 'Domínio Adicional', '<LST>DOMINIOS|'), (17, 'Magia Favorita', '<LST>MAGIAS[x]|');
insert into dominio (ID, DOMINIO, ID_FON) values (1, 'Ar', 1), (2, 'Fogo', 5), (3, 'Morte', 7);
insert into classe (ID, CLASSE, MAG_TIPO, ID_FON, DV, BBA, FORT, REFL, VONT) values
  (3, 'Mago', 'Arcanas', 1, 'd4', 10, '0', '0', '12'), (4, 'Feiticeiro', 'Arcanas', 7, 'd4', 10, '0', '0', '12'),
  (5, 'Clérigo', 'Divinas', 1, 'd8', 15, '12', '0', '12');
insert into magias (ID, MAGIA) values (12, 'Bola de Fogo'), (30, 'Luz'), (31, 'Névoa');
)"));
        // The state reset from here on lives outside the fixture and would carry over from the
        // test before. It is put back after the rows are in and before the pane is built, so the
        // pane starts from this small database.
        Uteis::LimpaCachesRegras();
        EstadoBeneficios() = TEstadoBeneficios();
        CriaturaRegras() = TCriaturaRegras();
        EstadoCriatura() = TEstadoCriatura();
        // While vMontando is true the handlers return without doing their work, as the end of the
        // handler test shows, so it has to start false.
        Sessao().vMontando = false;
        Sessao().Crinado = false;
        TFontesPainel f;
        f.magiasFicha = [this](const QString &k) { return magias.value(k); };
        f.fontesCampanha = [this] { return fontes; };
        painel = std::make_unique<TPainelBestiario>(pagina, f);
    }
    void TearDown() override
    {
        // The pane goes first, while the creature state it works on is still as the test left it.
        painel.reset();
        EstadoCriatura() = TEstadoCriatura();
        Uteis::LimpaCachesRegras();
    }
    // Sources for calling OpcoesTalento without a pane. The sources text is copied when this runs,
    // while the spells are looked up in the map at each call. A test that changes fontes therefore
    // needs a new object or its own copy.
    TFontesOpcoes fontesOpcoes() const
    {
        TFontesOpcoes f;
        f.magias = [this](const QString &k) { return magias.value(k); };
        f.fontes = fontes;
        // Weapons arrive as one comma-separated text, the specials as a ready list.
        f.armas = QStringLiteral("Azagaia,Clava Grande");
        f.especiais = {"Fúria", "Visão no Escuro"};
        return f;
    }
};

}

// The key is what follows the LST or MTT tag up to the bar, with a bracketed tail cut off:
// "MAGIAS[x]" gives "MAGIAS". A list written out with semicolons is returned whole, to be split
// later by OpcoesTalento. A string without either tag, or an empty one, gives an empty key.
TEST(TalentosPainelChave, TheListABenefitStringNames)
{
    const struct {
        const char *beneficios, *chave;
    } casos[] = {{"<BF>|<CD>1|<LST>ESCOLAS|", "ESCOLAS"}, {"<LST>MAGIAS[x]|", "MAGIAS"}, {"<MTT>Postura|", "Postura"},
                 {"<LST>Fogo;Frio|", "Fogo;Frio"},       {"<PV>3|", ""},                 {"", ""}};
    for (const auto &c : casos)
        EXPECT_EQ(ChaveOpcoes(QString::fromUtf8(c.beneficios)).toStdString(), c.chave) << c.beneficios;
}

// Passes each key straight to OpcoesTalento with a feat id, which for some keys changes the
// answer. Where the order of the entries matters the whole list is compared, elsewhere its size or
// one entry.
TEST_F(TalentosPainelTest, EachKeysEntries)
{
    const TFontesOpcoes f = fontesOpcoes();
    EXPECT_EQ(OpcoesTalento("ESCOLAS", "11", f).size(), 9);
    // A key holding a semicolon is not looked up: it is itself the list.
    EXPECT_EQ(OpcoesTalento("A;B", "13", f), (QStringList{"A", "B"}));
    // The unarmed attack is not among the source's weapons. It is added, and here its alphabetical
    // place happens to be the first.
    EXPECT_EQ(OpcoesTalento("ARMAS", "10", f), (QStringList{"Ataque Desarmado", "Azagaia", "Clava Grande"}));
    TFontesOpcoes comDesarmado = f;
    // The source already has the unarmed attack, in second place. It must come out once, and in
    // order.
    comDesarmado.armas = QStringLiteral("Azagaia,Ataque Desarmado,Clava Grande");
    EXPECT_EQ(OpcoesTalento("ARMAS", "10", comDesarmado), (QStringList{"Ataque Desarmado", "Azagaia", "Clava Grande"}));
    TFontesOpcoes outraOrdem = f;
    // "Adaga" sorts before "Ataque Desarmado", which separates the two orders that the earlier
    // lists could not: by default the unarmed attack takes its alphabetical place, and with the
    // last argument true it leads the list.
    outraOrdem.armas = QStringLiteral("Adaga,Clava Grande");
    EXPECT_EQ(OpcoesTalento("ARMAS", "10", outraOrdem), (QStringList{"Adaga", "Ataque Desarmado", "Clava Grande"}));
    EXPECT_EQ(OpcoesTalento("ARMAS", "10", outraOrdem, true), (QStringList{"Ataque Desarmado", "Adaga", "Clava Grande"}));
    EXPECT_EQ(OpcoesTalento("ESPECIAIS", "14", f), (QStringList{"Fúria", "Visão no Escuro"}));
    // The giant is row 1 and the dwarf row 2, so this order comes from sorting and not from the
    // table.
    EXPECT_EQ(OpcoesTalento("RACIAL", "1", f), (QStringList{"Anão", "Gigante"}));
    // The two creatures supply four of these words between them; "Neutro" is in neither row and is
    // still offered.
    EXPECT_EQ(OpcoesTalento("TENDÊNCIA", "1", f), (QStringList{"Bom", "Caótico", "Leal", "Mau", "Neutro"}));
    // The sixth entry. value() yields an empty string when the list is shorter, so a short list
    // fails the comparison instead of stopping the program.
    EXPECT_EQ(OpcoesTalento("ATRIBUTOS", "1", f).value(5), "Carisma");
    EXPECT_TRUE(OpcoesTalento("CIRCULO", "1", f).isEmpty());

    // Arcane classes only for feat 702, and of the campaign's sources when it has some.
    EXPECT_EQ(OpcoesTalento("CLASSES", "702", f), (QStringList{"Mago", "Feiticeiro"}));
    // The feat id takes part in the answer: the same key and the same three classes give nothing
    // for 715.
    EXPECT_TRUE(OpcoesTalento("CLASSES", "715", f).isEmpty());
    TFontesOpcoes campanha = f;
    // Sources 1 and 5 keep Mago (1) and drop Feiticeiro (7). Clérigo is also of source 1 but is
    // divine, so feat 702 leaves it out. Of the domains, Ar (1) and Fogo (5) stay and Morte (7)
    // goes.
    campanha.fontes = QStringLiteral("1,5");
    EXPECT_EQ(OpcoesTalento("CLASSES", "702", campanha), QStringList{"Mago"});
    EXPECT_EQ(OpcoesTalento("DOMINIOS", "16", campanha), (QStringList{"Ar", "Fogo"}));
    EXPECT_EQ(OpcoesTalento("DOMINIOS", "16", f).size(), 3);
    // Split at the comma, the first piece is not a whole number and is dropped, while the 5 after
    // it still counts. Had the text reached the query as it stands, the condition would have
    // matched the other domains too.
    campanha.fontes = QStringLiteral("1) OR (1=1,5");
    EXPECT_EQ(OpcoesTalento("DOMINIOS", "16", campanha), QStringList{"Fogo"}) << "a forged entry adds nothing";

    // The sheet's spells by the whole number before "[": an entry without one names none.
    magias["Conhecidas"] = QStringLiteral("12[x],Luz sem número");
    // Spell 12 is in both texts and comes out once, and the space before it does no harm. "Luz"
    // exists in the table as 30, but its entry carries no number, so it is absent from the result.
    magias["Favoritas"] = QStringLiteral("31[2], 12[1]");
    EXPECT_EQ(OpcoesTalento("MAGIAS", "17", fontesOpcoes()), (QStringList{"Bola de Fogo", "Névoa"}));
    magias.clear();
    EXPECT_TRUE(OpcoesTalento("MAGIAS", "17", fontesOpcoes()).isEmpty());
}

// Slots: an open slot still "Escolha" stores "#"; a feat with a list offers it and keeps the
// slot's stored choice; a feat without a list shows the free edit with the stored sub-option;
// the builder runs once per choice.
TEST_F(TalentosPainelTest, TheSlotFeatAndSubOptionHandlers)
{
    // The feat box is filled by hand, with the unset entry "Escolha" first. The six names exist in
    // the fixture's feat table, so choosing one can be resolved to its id.
    painel->CmbTAL.itens = QStringList{"Escolha"} + QStringList{"Conhecimento Arcano Adicional", "Domínio Adicional", "Escolha Dupla",
                                                                 "Foco em Arma", "Foco em Magia", "Vitalidade"};
    ASSERT_TRUE(painel->Abre("dados", 1, "", ""));
    // The slot box must offer at least one slot, because index 0 is chosen below.
    ASSERT_GE(painel->CmbNTal.itens.size(), 1);
    // A reference to the shared state, so the expectations below see what each handler has just
    // written.
    TEstadoCriatura &e = EstadoCriatura();
    // No slot has been chosen yet, so the handler answers with the prompt.
    painel->CmbNTalChange();
    EXPECT_EQ(painel->promptTal, "< Defina a Posição do Talento");

    painel->CmbNTal.indice = 0;
    // The baseline is taken after opening, which may load the page itself, so the difference
    // belongs to the handler alone.
    int cargas = pagina.cargas;
    painel->CmbNTalChange();
    EXPECT_TRUE(painel->promptTal.isEmpty());
    EXPECT_TRUE(painel->cmbTalVisivel);
    EXPECT_EQ(painel->CmbTAL.Texto(), "Escolha");
    EXPECT_EQ(e.talentosEscolhidos[0].value(0), "#");
    EXPECT_EQ(pagina.cargas, cargas + 1);

    painel->CmbTAL.Seleciona("Foco em Magia");
    cargas = pagina.cargas;
    painel->CmbTALChange();
    EXPECT_EQ(pagina.cargas, cargas + 1);
    // A slot row holds the feat's id, its name and then the sub-option; the first two are checked
    // here because the third has not been chosen yet.
    EXPECT_EQ(e.talentosEscolhidos[0].mid(0, 2), (QStringList{"11", "Foco em Magia"}));
    EXPECT_TRUE(painel->cmbTalTpVisivel);
    EXPECT_EQ(painel->CmbTalTp.itens.size(), 9);
    // Selecting in the box does not run the handler. The count below rises by one for this pair of
    // lines, which comes from the explicit call.
    painel->CmbTalTp.Seleciona("Evocação");
    painel->CmbTalTpChange();
    EXPECT_EQ(e.talentosEscolhidos[0].value(2), "Evocação");
    EXPECT_EQ(painel->EdtTalTp, "Evocação");
    EXPECT_EQ(pagina.cargas, cargas + 2);
    // The slot number goes into the tag name and the three row entries into ID, TALENTO and TIPO.
    // The next test gives Abre text of this same shape.
    EXPECT_TRUE(painel->TextoTAL().contains("<TAL_0><ID>11</ID><TALENTO>Foco em Magia</TALENTO><TIPO>Evocação</TIPO>"))
        << painel->TextoTAL().toStdString();

    // Back to the slot: the list selects its stored choice.
    painel->CmbNTalChange();
    // Running the slot handler again refills the list. It must not put the list's first entry in
    // place of the stored "Evocação".
    EXPECT_EQ(painel->CmbTalTp.Texto(), "Evocação");
    EXPECT_EQ(e.talentosEscolhidos[0].value(2), "Evocação");

    // A feat without a list: the free edit with what is stored; a new feat starts without the
    // other feat's list choice.
    painel->CmbTAL.Seleciona("Vitalidade");
    painel->CmbTALChange();
    EXPECT_FALSE(painel->cmbTalTpVisivel);
    // The third entry is empty: "Evocação" belonged to the previous feat and must not pass to this
    // one.
    EXPECT_EQ(e.talentosEscolhidos[0].mid(0, 3), (QStringList{"12", "Vitalidade", ""}));
    // The feat stays the same this time, so the handler takes the typed text as its sub-option
    // instead of clearing it.
    painel->EdtTalTp = QStringLiteral("anotação");
    painel->CmbTALChange();
    EXPECT_EQ(e.talentosEscolhidos[0].value(2), "anotação");
    EXPECT_EQ(painel->EdtTalTp, "anotação");

    // "A;B" lists.
    painel->CmbTAL.Seleciona("Escolha Dupla");
    painel->CmbTALChange();
    EXPECT_EQ(painel->CmbTalTp.itens, (QStringList{"Fogo", "Frio"}));

    // A typed feat of the rules; a typed name outside them is "#".
    painel->EdtTal = QStringLiteral("Foco em Arma");
    // A typed name takes its own handler but ends in the same place: the name is found in the
    // rules and its weapon list replaces the previous feat's two entries.
    painel->EdtTalChange();
    EXPECT_EQ(painel->CmbTalTp.itens.value(0), "Ataque Desarmado");
    painel->EdtTal = QStringLiteral("Talento Inventado");
    painel->EdtTalChange();
    EXPECT_EQ(e.talentosEscolhidos[0].value(0), "#");
    EXPECT_FALSE(painel->TextoTAL().contains("Talento Inventado"));

    // Nothing while no slot is chosen or the pane is busy.
    painel->CmbNTal.indice = -1;
    // One baseline serves two cases. First no slot is chosen; then slot 0 is chosen again, so that
    // the busy flag is the one thing left to stop the handler. A load in either case would raise
    // the count.
    cargas = pagina.cargas;
    painel->CmbTAL.Seleciona("Vitalidade");
    painel->CmbTALChange();
    Sessao().vMontando = true;
    painel->CmbNTal.indice = 0;
    painel->CmbTALChange();
    Sessao().vMontando = false;
    EXPECT_EQ(pagina.cargas, cargas);
}

// A prepared creature's feats and ranks come back; a forged id or rank is dropped.
TEST_F(TalentosPainelTest, SavedFeatsComeBackAndForgedIdsAreDropped)
{
    // Keys are "section/key", as the callback below joins them. The suffix 3 shared by the three
    // entries is the third argument given to Abre.
    QHash<QString, QString> ini;
    ini["Criaturas/MON_3"] = QStringLiteral("<ID>1</ID><DV>4</DV>");
    // The number in the tag picks the row of pericias, so PRC_12 fills row 12; the rank ends up at
    // index 3 of that row.
    ini["Criaturas/PRC_3"] = QStringLiteral("<PRC_12><GRAD>5</GRAD><TIPO>C</TIPO><BONUS></BONUS></PRC_12>"
                                            "<PRC_20><GRAD>5 OR 1=1</GRAD><TIPO></TIPO><BONUS></BONUS></PRC_20>");
    ini["Criaturas/TAL_3"] = QStringLiteral("<TAL_0><ID>11</ID><TALENTO>Foco em Magia</TALENTO><TIPO>Evocação</TIPO></TAL_0>"
                                            "<TAL_1><ID>1 OR 1=1</ID><TALENTO>X</TALENTO><TIPO></TIPO></TAL_1>");
    TFontesPainel f;
    f.ini = [&](const QString &s, const QString &k) { return ini.value(s + '/' + k); };
    // Replaces the pane from SetUp with one that has a saved-record source. Its callback refers to
    // the local map, so the pane may read saved records only while this test runs.
    painel = std::make_unique<TPainelBestiario>(pagina, f);
    ASSERT_TRUE(painel->Abre("dados", 1, "3", ""));
    EXPECT_EQ(EstadoCriatura().talentosEscolhidos[0].mid(0, 3), (QStringList{"11", "Foco em Magia", "Evocação"}));
    // The whole saved slot is passed over, and its id stays empty instead of becoming the "#" of
    // an open slot.
    EXPECT_TRUE(EstadoCriatura().talentosEscolhidos[1].value(0).isEmpty());
    EXPECT_EQ(painel->pericias[12].value(3), "5");
    // The rank is not cut down to its leading 5: text that is not a whole number leaves the field
    // empty.
    EXPECT_EQ(painel->pericias[20].value(3), "");
}
