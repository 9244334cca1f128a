// The creature rules between the builder's steps, on a scratch rules database: feat slots
// and the feat table, the master's choices, special abilities with their save and damage
// texts, spell-like abilities and a template's hit-dice rows.
#include "BancoMemoria.h"
#include "Beneficio.h"
#include "Beneficios.h"
#include "EstadoPersonagem.h"
#include "PassosCriatura.h"
#include "Sessao.h"
#include "TabelasRegras.h"
#include "Trace.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace Criaturas;

namespace {

// Stands in for the creature window, so the steps run without one. Most answers are fixed at
// empty, zero or false and most setters do nothing; a test steers the steps through nivel and
// nivelIndice and reads back what they sent in vagas.
class PainelPassos : public IPainelCriatura {
public:
    QString nivel;
    // Index -1 means that no class level is selected, whatever text nivel holds.
    int nivelIndice = -1;
    // Starts at -1, so a recorded count of 0 can be told from a call that never came.
    int vagas = -1;
    QString Modelo2() override { return {}; }
    int Modelo2Indice() override { return 0; }
    bool Regra() override { return false; }
    QString Nivel() override { return nivel; }
    int NivelIndice() override { return nivelIndice; }
    void SelecionaNivel(const QString &) override {}
    int TamanhoTag() override { return 0; }
    void DefineTamanhoTag(int) override {}
    void DefineTamanhoCalculado(const QString &) override {}
    QString Tamanho() override { return {}; }
    void MostraTamanho(const QString &) override {}
    QString Tendencia1() override { return {}; }
    QString Tendencia2() override { return {}; }
    void AcrescentaClasse(const QString &) override {}
    void RetiraClasse(const QString &) override {}
    void ZeraDadosVida() override {}
    QString NomeDado() override { return {}; }
    bool Feminino() override { return false; }
    bool PvMaximo() override { return false; }
    int EscudoIndice() override { return 0; }
    QString Escudo() override { return {}; }
    int EscudoBonusIndice() override { return -1; }
    QString EscudoBonus() override { return {}; }
    void HabilitaTendencias(bool) override {}
    void PreencheVagasTalento(int v) override { vagas = v; }
    void Alerta(const QString &) override {}
};

// Gives each test its own rules database, panel and creature. Members are built in the order they
// are declared, so painel must stay above passos, which is constructed on it.
class PassosCriaturaTest : public ::testing::Test {
protected:
    BancoMemoria banco;
    PainelPassos painel;
    TPassosCriatura passos{painel};
    TEstadoCriatura e;

    void SetUp() override
    {
        QFile schema(QStringLiteral(TAVRO_SOURCE_DIR "/data/schema.sql"));
        ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
        // The tables must exist before the rows below can go in.
        banco.ExecDD(QString::fromUtf8(schema.readAll()));
        // Creature 1 has two feats of empty TIPO, while creature 10 has one of empty TIPO and one
        // marked '<A>'. Template 20 brings feat 9. Class 5 gives feat 52 at level 3 and again at
        // level 4, which lets a test see whether the level limit holds.
        banco.ExecDD(QStringLiteral(R"(
insert into bonus (ID, BONUS, ABREV, SURPRESA, TOQUE, ACUMULA) values (0,'Cumulativo','CUM','1','1','1');
insert into talento (ID, TALENTO, BENEFICIOS) values
  (7,'Vitalidade','<BF>|<PV>3|'), (8,'Foco em Arma',''), (9,'Reflexos Rápidos','<BF>|<REF>2|'),
  (50,'Talento Adicional',''), (51,'Fúria',''), (52,'Sentir Armadilhas','');
insert into monstro_tal (ID, ID_MON, ID_MOD, ID_TAL, TIPO) values
  (1,1,NULL,7,''), (2,1,NULL,8,''), (3,10,NULL,7,''), (4,10,NULL,8,'<A>'), (5,NULL,20,9,'');
insert into classe_niv_tal (ID, ID_CLA, NIVEL, ID_TAL, TAL_DIA, TAL_DESC, TAL_BONUS) values
  (1,5,1,50,NULL,NULL,NULL), (2,5,1,51,'3','Fúria $',4), (3,5,3,52,NULL,'Sentir',1), (4,5,4,52,NULL,'',2);
)"));
        // The database is new for each test, but the rule caches and the state objects below
        // outlive the fixture. Without this reset a test could read rows or benefits left by the
        // one before it.
        Uteis::LimpaCachesRegras();
        EstadoBeneficios() = TEstadoBeneficios();
        CriaturaRegras() = TCriaturaRegras();
        EstadoCriatura() = TEstadoCriatura();
        EspeciaisCriatura() = TEspeciaisCriatura();
        // Must name the same creature key that soma() sums over.
        Uteis::IniciaCriatura(QStringLiteral("Mon_0"));
        // Several tests compare the error text or search it, so it has to hold only what their own
        // calls add.
        Uteis::ErrorBuffer().clear();
        Sessao().vID_CMP = QStringLiteral("0");
    }
    void TearDown() override
    {
        EstadoBeneficios() = TEstadoBeneficios();
        EstadoCriatura() = TEstadoCriatura();
        CriaturaRegras() = TCriaturaRegras();
        Uteis::LimpaCachesRegras();
    }
    // Reads back the stored benefits of one tag for the fixture's creature, which shows whether a
    // step stored a feat's benefits and not just its row.
    int soma(const char *tipo) { return Uteis::SumBenefits(QString::fromLatin1(tipo), QStringLiteral("1"), QStringLiteral("Mon_0"), QStringLiteral("M")); }
    // Takes one column of the first rows. A row too short for the column gives an empty text
    // instead of failing.
    QStringList coluna(const QVector<QStringList> &t, int c, int linhas)
    {
        QStringList r;
        for (int i = 0; i < linhas && i < t.size(); ++i)
            r << t[i].value(c);
        return r;
    }
};

// Checks the slot count and the table rows made from the catalogue. The expected counts fit one
// slot, plus one for every three of hit dice and class level together, plus one for an '<A>' row:
// creature 10 with 6 dice at level 3 gives 1 + 9/3 + 1 = 5. Creature 1 is expected one higher, 1 +
// 3/3 + 1 = 3, with no such row.
TEST_F(PassosCriaturaTest, SlotsAndTheCatalogueFeats)
{
    struct Caso {
        const char *id;
        int dv;
        const char *nivel;  // nullptr: no class level selected
        int vagas;
        // SIM marks a slot the master may fill and NAO a fixed feat. Creature 1 shows "Escolha" in
        // place of the names of its feats, while creature 10 keeps the name on its open slot.
        QStringList nomes, estados;
    } casos[] = {
        {"1", 3, nullptr, 3, {"Escolha", "Escolha"}, {"SIM", "SIM"}},
        {"10", 6, "3", 5, {"Vitalidade", "Foco em Arma"}, {"SIM", "NAO"}},
        {"10", 2, nullptr, 2, {"Vitalidade", "Foco em Arma"}, {"SIM", "NAO"}},
        {"99", 3, "x", 2, {}, {}},   // a level that is no number counts as 1
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.id) + " dv " + std::to_string(c.dv));
        e.id = QString::fromLatin1(c.id);
        CriaturaRegras().dadosVida = c.dv;
        painel.nivel = c.nivel ? QString::fromLatin1(c.nivel) : QString();
        painel.nivelIndice = c.nivel ? 2 : -1;
        int vagas = 0;
        // The same creature state goes through all the cases, so Talentos has to start the table
        // over: the last case expects no row although the one before left two.
        passos.Talentos(e, vagas);
        EXPECT_EQ(vagas, c.vagas);
        EXPECT_EQ(coluna(e.talentos, ColTalentoCriatura::Nome, 9), c.nomes);
        EXPECT_EQ(coluna(e.talentos, ColTalentoCriatura::Estado, 9), c.estados);
    }
}

TEST_F(PassosCriaturaTest, TemplateFeatsAndClassFeatures)
{
    // The bonus takes the place of $ in the text, or follows the text after a blank when there is
    // no $. The daily uses come last, and a missing part leaves no stray blank.
    EXPECT_EQ(DetalheClasse("Fúria $", "3", "4"), "Fúria 4 3/dia");
    EXPECT_EQ(DetalheClasse("", "2", ""), "2/dia");
    EXPECT_EQ(DetalheClasse("Sentir", "", "1"), "Sentir 1");
    EXPECT_EQ(DetalheClasse("", "", "5"), "5");

    int vagas = 1;
    passos.TalentosModelo(e, QStringLiteral("20"), vagas);
    // The template's feat is fixed and brings its own slot, so the count passed in goes from 1 to
    // 2.
    EXPECT_EQ(vagas, 2);
    ASSERT_EQ(e.talentos.size(), 1);
    EXPECT_EQ(e.talentos[0], (QStringList{"9", "Reflexos Rápidos", "", "NAO"}));

    e.idClasse = QStringLiteral("5");
    // At level 3 the rows of levels 1 and 3 count and the level 4 row does not. The three rows
    // raise the count from 2 to 5, and feat 52 reads "Sentir 1" rather than taking the bonus of 2.
    e.niveisClasse = 3;
    passos.TalentosClasse(e, vagas);
    EXPECT_EQ(vagas, 5);
    ASSERT_EQ(e.talentos.size(), 4);
    // Feat 50 becomes an open slot: it keeps its id, shows "Escolha" and has the state CLASIM. The
    // other class rows are fixed, with the state CLA.
    EXPECT_EQ(e.talentos[1], (QStringList{"50", "Escolha", "", "CLASIM"}));
    EXPECT_EQ(e.talentos[2], (QStringList{"51", "Fúria", "Fúria 4 3/dia", "CLA"}));
    EXPECT_EQ(e.talentos[3], (QStringList{"52", "Sentir Armadilhas", "Sentir 1", "CLA"}));

    // A class id that is no whole number reads nothing.
    e.idClasse = QStringLiteral("5 or 1=1");
    passos.TalentosClasse(e, vagas);
    EXPECT_EQ(vagas, 5);
}

// Choices are matched to slots by row index. A choice replaces id, name and complement but leaves
// the state, so the slot can be filled again later.
TEST_F(PassosCriaturaTest, ChosenFeatsFillOnlyOpenSlots)
{
    e.talentos = {{"7", "Vitalidade", "", "SIM"}, {"8", "Foco em Arma", "<A>", "NAO"}, {"50", "Escolha", "", "CLASIM"},
                  {"7", "Vitalidade", "", "SIM"}, {"", "", "", ""}};
    // Full rows up to 70 let the choices below be set by index; the untouched ones stay blank and
    // choose nothing.
    e.talentosEscolhidos = QVector<QStringList>(70, QStringList(4));
    e.talentosEscolhidos[0] = {"#", "?", "", ""};             // no number: the slot stays
    e.talentosEscolhidos[1] = {"9", "Reflexos Rápidos", "", ""}; // a fixed feat's slot: ignored
    e.talentosEscolhidos[2] = {"9", "Reflexos Rápidos", "Bônus", ""};
    e.talentosEscolhidos[3] = {"0", "", "", ""};
    e.talentosEscolhidos[4] = {"7", "Vitalidade", "extra", ""};
    passos.TalentosEscolhidos(e, 5);

    EXPECT_EQ(painel.vagas, 5);
    // The table grows well past the 5 slots. 5 slots end at 70 rows here, 71 at 72 and 121 at 122
    // in the next test, which is one row more than the slots once past 70.
    EXPECT_EQ(e.talentos.size(), 70);
    EXPECT_EQ(e.talentos[0], (QStringList{"7", "Vitalidade", "", "SIM"}));
    EXPECT_EQ(e.talentos[1], (QStringList{"8", "Foco em Arma", "<A>", "NAO"}));
    EXPECT_EQ(e.talentos[2], (QStringList{"9", "Reflexos Rápidos", "Bônus", "CLASIM"}));
    EXPECT_EQ(e.talentos[3], (QStringList{"7", "Vitalidade", "", "SIM"}));
    // A blank row takes a choice too, and its state stays empty.
    EXPECT_EQ(e.talentos[4], (QStringList{"7", "Vitalidade", "extra", ""}));
    // The filled rows hold the ids 7, 8, 9, 7 and 7, and each id is listed once.
    EXPECT_EQ(e.listaTalentos, "7,8,9");
    // The 2 comes from the benefits of feat 9, which reached the table only through the choice in
    // row 2.
    EXPECT_EQ(soma("<REF>"), 2);
    EXPECT_EQ(soma("<PV>"), 3);   // stored once though chosen twice
    // A choice of "#" or "0" is passed over without a message.
    EXPECT_EQ(Uteis::ErrorBuffer(), "");
}

TEST_F(PassosCriaturaTest, TablesGrowAndLoseNoRow)
{
    // 71 slots: both tables grow to 72 rows.
    passos.TalentosEscolhidos(e, 71);
    EXPECT_EQ(e.talentos.size(), 72);
    EXPECT_EQ(e.talentosEscolhidos.size(), 72);

    // 120 catalogue, template and class rows: every one kept, none past the end.
    QString sql;
    // These ids have no row in talento, so the test also shows that a feat without a catalogue
    // name keeps its row.
    for (int i = 0; i < 100; ++i)
        sql += QStringLiteral("insert into monstro_tal (ID_MON, ID_TAL, TIPO) values (30, %1, '<A>');").arg(1000 + i);
    for (int i = 0; i < 10; ++i)
        sql += QStringLiteral("insert into monstro_tal (ID_MOD, ID_TAL, TIPO) values (31, %1, '');").arg(2000 + i);
    for (int i = 0; i < 10; ++i)
        sql += QStringLiteral("insert into classe_niv_tal (ID_CLA, NIVEL, ID_TAL, TAL_DESC) values (6, 1, %1, 'x');").arg(3000 + i);
    banco.ExecDD(sql);
    // The call above has already grown both tables, so the count of rows needs a fresh state.
    e = TEstadoCriatura();
    e.id = QStringLiteral("30");
    e.idClasse = QStringLiteral("6");
    e.niveisClasse = 1;
    CriaturaRegras().dadosVida = 1;
    int vagas = 0;
    // Talentos goes first because it starts the table; the two steps after it append their rows
    // and add to the same count.
    passos.Talentos(e, vagas);
    passos.TalentosModelo(e, QStringLiteral("31"), vagas);
    passos.TalentosClasse(e, vagas);
    EXPECT_EQ(e.talentos.size(), 120);
    // One slot for the single hit die, which is too few for another, plus the 120 fixed rows.
    EXPECT_EQ(vagas, 121);
    passos.TalentosEscolhidos(e, vagas);
    EXPECT_EQ(e.talentos.size(), 122);
    EXPECT_EQ(e.talentos[119][ColTalentoCriatura::Id], "3009");
    // The two blank rows added by the growth give no entry in the list.
    EXPECT_EQ(e.listaTalentos.split(',').size(), 120);
}

// The save's difficulty is 10 plus half the dice, rounded down, plus the ability modifier: 5 dice
// with CON give 10 + 2 + 3 = 15. The modifiers stand in ability order, so index 0 is FOR and index
// 2 is CON.
TEST_F(PassosCriaturaTest, SaveAndDamageTexts)
{
    std::array<int, 6> mod{4, 0, 3, 0, 0, 0};
    EXPECT_EQ(TextoTeste("FORT", "CON", "", 5, mod), "(Fortitude CD 15)");
    EXPECT_EQ(TextoTeste("FORT", "CON", "Anula", 7, mod), "(Fortitude CD 16 Anula)");
    EXPECT_EQ(TextoTeste("FOR", "CON", "", 7, mod), "(Fortitude CD 16)");   // the code the data held before
    EXPECT_EQ(TextoTeste("REF", "FOR", "Reduz", 4, mod), "(Reflexos CD 16 Reduz)");
    // A number in the ability's place is the difficulty itself, and neither dice nor modifier is
    // added.
    EXPECT_EQ(TextoTeste("VON", "18", "", 4, mod), "(Vontade CD 18)");
    EXPECT_EQ(TextoTeste("", "CON", "", 4, mod), "");

    // The modifier is multiplied before it joins the dice: 4 x 1.5 = 6. With 5 the product 7.5
    // drops to 7, a result of zero adds no suffix, and an empty multiplier leaves the ability out.
    EXPECT_EQ(TextoDano("2", "d6", "1.5", 4, 0), "2d6+6");
    EXPECT_EQ(TextoDano("2", "d6", "1.5", -2, 0), "2d6-3");
    EXPECT_EQ(TextoDano("2", "d6", "1.5", 5, 0), "2d6+7");
    EXPECT_EQ(TextoDano("2", "d6", "1.5", 0, 0), "2d6");
    EXPECT_EQ(TextoDano("2", "d6", "", 4, 0), "2d6");
    EXPECT_EQ(TextoDano("2", "d6", "x", 4, 0), "2d6+4");   // a multiplier that is no number counts 1

    // Text that can't be worked out counts 0 and is named in the error buffer, so a bad catalogue
    // entry doesn't stop the creature.
    EXPECT_EQ(ValorFormula("abc", 0), 0);
    EXPECT_TRUE(Uteis::ErrorBuffer().contains("abc"));
    EXPECT_EQ(ValorFormula("2); DROP TABLE x; --", 0), 0);
    // DV in a formula is read from the shared rules state, so it must be set before the call: 6 +
    // 5 = 11.
    CriaturaRegras().dadosVida = 6;
    EXPECT_EQ(ValorFormula("DV+5", 0), 11);
}

TEST_F(PassosCriaturaTest, DamageReductionTexts)
{
    EXPECT_EQ(JuntaReducaoDano("", "5", "/cortante"), "5/cortante");
    // For the same kind the larger amount stays, whichever side it comes from.
    EXPECT_EQ(JuntaReducaoDano("5/prata", "10", "/prata"), "10/prata");
    EXPECT_EQ(JuntaReducaoDano("10/prata", "5", "/prata"), "10/prata");
    EXPECT_EQ(JuntaReducaoDano("5/prata", "10", "/mágica"), "5/prata e 10/mágica");
    // Only the part of the matching kind changes; the others keep their amount and place.
    EXPECT_EQ(JuntaReducaoDano("5/prata e 5/mágica", "10", "/mágica"), "5/prata e 10/mágica");
    EXPECT_EQ(JuntaReducaoDano("5/prata", "", ""), "5/prata");
}

TEST_F(PassosCriaturaTest, SpecialAbilitiesSpellLikeAbilitiesAndHitDiceRows)
{
    // Rows 304 and 305 belong to another template and to no one, and spell row 2 names no spell.
    // None of the three may reach the creature.
    banco.ExecDD(QStringLiteral(R"(
insert into especiais (ID, ID_MON, ID_MOD, AQ, NOME, COMPLEMENTO, TESTE, HAB_CD, EFEITO, QTD_DADO, DADO, XFOR, BENEFICIOS) values
  (300,10,NULL,'A','Sopro','Cone de 9m','FORT','CON','Reduz','2','d6',NULL,''),
  (301,10,NULL,'A','Esmagar','','REF','FOR','','2','d6',1.5,''),
  (302,10,NULL,'Q','Cura Acelerada','2',NULL,NULL,NULL,NULL,NULL,NULL,''),
  (303,NULL,20,'Q','Visão no Escuro','18m',NULL,NULL,NULL,NULL,NULL,NULL,''),
  (304,NULL,21,'Q','Outra','',NULL,NULL,NULL,NULL,NULL,NULL,''),
  (305,NULL,NULL,'Q','Sem Dono','',NULL,NULL,NULL,NULL,NULL,NULL,'');
insert into hsm (ID, ID_MON, ID_MOD, ID_MAG, QTD_DIA, NIV_CONJ, ATRIBUTO, TIPO, ID_CLA) values
  (1,10,NULL,5,'3','7','Car','0',NULL), (2,10,NULL,NULL,'1','','','',NULL), (3,NULL,20,6,'1','5','Car','0',4);
)"));
    e.id = QStringLiteral("10");
    e.idModelo1 = QStringLiteral("20");
    // Five dice drive the numbers below: Sopro's save is 10 + 2 + 3 = 15, Esmagar's is 10 + 2 + 4
    // = 16, and DV+6 gives 11.
    e.dvRaciais = 5;
    CriaturaRegras().modificadores = {4, 0, 3, 0, 0, 0};
    CriaturaRegras().dadosVida = 5;

    passos.HabilidadesMagicas(e);
    passos.MagicasModelo(e, QStringLiteral("20"));
    // A single row feeds several places at once: spell resistance, damage reduction, a spell-like
    // ability, a listed special ability and, through its NOME, the regeneration value.
    TRegistroCriatura dv{{"ID_MOD", "20"}, {"RM", "DV+6"}, {"RD", "5"}, {"RD_TIPO", "/prata"}, {"ID_HSM", "12"},
                         {"QTD_DIA", "1"}, {"AQ", "Q"}, {"QUAL_ESP", "Imunidade"}, {"COMPLEMENTO", "5"}, {"NOME", "Regeneração"}};
    passos.LinhaModeloDv(e, dv);
    // The second row has an unreadable resistance, a reduction of another kind, and no AQ or
    // ID_HSM. It must leave the resistance at 11 and add neither a spell nor a special ability,
    // yet still join its reduction to the first.
    dv[QStringLiteral("RM")] = QStringLiteral("abc");
    dv[QStringLiteral("RD")] = QStringLiteral("10");
    dv[QStringLiteral("RD_TIPO")] = QStringLiteral("/mágica");
    dv[QStringLiteral("AQ")].clear();
    dv[QStringLiteral("ID_HSM")].clear();
    passos.LinhaModeloDv(e, dv);
    passos.Especiais(e);
    passos.Especiais(e);   // an id already listed is not listed again

    // The first column tells the source, "Raça" for the creature's own and MOD_ with the id for a
    // template's.
    EXPECT_EQ(e.magicas, (QVector<QStringList>{{"Raça", "5", "3", "7", "Car", "0", ""},
                                               {"MOD_20", "6", "1", "5", "Car", "0", "4"},
                                               {"MOD_20", "12", "1", "", "", "1", ""}}));
    EXPECT_EQ(e.rm, 11);
    EXPECT_TRUE(Uteis::ErrorBuffer().contains("abc"));
    EXPECT_EQ(e.rd(), "5/prata e 10/mágica");
    EXPECT_EQ(e.regeneracao, 5);

    QStringList nomes, textos;
    for (const QStringList &l : e.especiais) {
        nomes << l.value(2);
        textos << l.value(3);
    }
    // "Imunidade" leads because the hit-dice rows were applied before Especiais ran.
    EXPECT_EQ(nomes, (QStringList{"Imunidade", "Sopro", "Esmagar", "Cura Acelerada", "Visão no Escuro"}));
    EXPECT_EQ(textos, (QStringList{"5", "Cone de 9m (Fortitude CD 15 Reduz) Dano: 2d6", "(Reflexos CD 16) Dano: 2d6+6", "2",
                                   "18m"}));
    // Beside the finished text the row keeps its parts, with the difficulty already worked out as
    // 15 in place of the ability CON.
    EXPECT_EQ(e.especiais[1], (QStringList{"300", "A", "Sopro", "Cone de 9m (Fortitude CD 15 Reduz) Dano: 2d6", "", "FORT",
                                           "15", "Reduz", "2", "d6", ""}));
    // The tracker's own table is left alone.
    EXPECT_TRUE(EspeciaisCriatura().qualidadesEspeciais.isEmpty());
}

}
