// The owner's numbers written into action texts, over a faked owner; and the program's
// own owner reading an ability change from the local benefit rows.
#include "BancoMemoria.h"
#include "PrintQt.h"

#include "Beneficios.h"
#include "EstadoPersonagem.h"
#include "EstadoRegras.h"
#include "MudaTag.h"
#include "ServicoAcoes.h"
#include "Sessao.h"
#include "TabelasRegras.h"

#include <QFile>
#include <QMap>
#include <gtest/gtest.h>

namespace {

// Checks how Acoes::MudaTag replaces the tags in an action's text with numbers read through
// IValoresDono. The first tests feed it this in-memory owner, whose public fields each test
// overwrites before calling, so an expected total can be added up by hand. The later tests use
// TValoresPrograma, which reads the session, the initiative grid, the creature rules and the
// benefit rows. Those are global state, so such tests set them before the calls and reset them at
// the end.
struct TDonoFalso : IValoresDono {
    bool personagem = true;
    std::array<int, 6> atributos{16, 12, 9, 10, 10, 14}; // +3 +1 -1 0 0 +2
    double bba = 5.75;
    std::array<double, 3> salvas{4.5, 2, 1};
    QMap<QString, int> persona{{"LID", 1}, {"MAC", 2}, {"DEP", 3}, {"PFE", 4}, {"PDA", 5}};
    int nivel = 3, conjurador = 6, tamanho = 4;
    QString registroTamanho = "<Reg_0001><AGARRAR>0</AGARRAR><ATROPELAR>0</ATROPELAR></Reg_0001>";
    QString raca = "<Reg_0001><RACIAL>Humano</RACIAL><BIPEDE>S</BIPEDE></Reg_0001>";
    // The key is the tag, a slash and the id, as SomaBeneficios joins them; a missing key totals
    // 0, so a test lists just the bonuses it needs.
    QMap<QString, int> somas; // "tag/id" -> total
    QMap<QString, QString> cumulativos;

    bool Personagem() const override { return personagem; }
    int Atributo(int i) const override { return atributos[size_t(i)]; }
    double BaseAtaque() const override { return bba; }
    double Resistencia(int i) const override { return salvas[size_t(i)]; }
    int Persona(const QString &c) const override { return persona.value(c); }
    int Nivel() const override { return nivel; }
    int NivelConjurador() const override { return conjurador; }
    int Tamanho() const override { return tamanho; }
    QString RegistroTamanho() const override { return registroTamanho; }
    QString RegistroRaca() const override { return raca; }
    int SomaBeneficios(const QString &t, const QString &id) const override { return somas.value(t + "/" + id); }
    QString Cumulativo(const QString &t) const override { return cumulativos.value(t); }
};

TEST(MudaTag, ThePlayerCharactersTable)
{
    // With the default fields, <LID> is its stored 1 + level 3 + Charisma 2 = 6.
    TDonoFalso d;
    // The saves show how a total is built: <FORT> is 4.5 cut to 4, Constitution -1, bonus 1,
    // giving 4; <REF> is 2 + 1 + 2 = 5; <VON> is 1 + 0 - 3 = -2. A negative total is written after
    // the plus sign, as in "1d20+-2".
    d.somas = {{"<AÇA>/14", 2}, {"<AÇA>/22", 1}, {"<AÇA>/48", 1}, {"<AÇA>/218", 1}, {"<AÇA>/227", 2},
               {"<FORT>/1", 1}, {"<REF>/1", 2},  {"<VON>/1", -3}};
    // An ability change is written as the bare stored text, without a die. <SAB> has no entry
    // here, so <DTSAB> becomes empty text rather than staying in place.
    d.cumulativos = {{"<CAR>", "2"}, {"<FOR>", "-4"}};
    // One call resolves one kind of tag. Rows with two kinds, such as "<MAC>/<DEP>", pin which
    // kind goes first and that the other is left untouched.
    const struct {
        const char *texto, *esperado;
    } casos[] = {
        {"Sem tags", "Sem tags"},
        {"Expulsar <EOF>", "Expulsar 1d20+3"},
        {"Liderança <LID>", "Liderança 6"},
        {"<MAC>/<DEP>", "2/<DEP>"},
        {"<PFE> e <PDA>", "4 e <PDA>"},
        // Truncated base attack 5 + Strength 3 + size 0 + bonus 2.
        {"Agarrar <AGA>", "Agarrar 1d20+10"},
        {"<IMB>", "1d20+1"},
        {"<ENC>", "1d20+3"},
        {"<TSC>", "1d20+3"},
        {"<DIS>", "1d20+9"},
        {"<FORT>", "1d20+4"},
        {"<REF>", "1d20+5"},
        {"<VON>", "1d20+-2"},
        {"<DTCAR> e <DTFOR>", "2 e <DTFOR>"},
        {"<DTFOR>", "-4"},
        {"<DTSAB>", ""},
        // Every occurrence, any case; the later kinds wait for the next call.
        {"<AGA> e <FORT> e <aga> e <Aga>", "1d20+10 e <FORT> e 1d20+10 e 1d20+10"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(Acoes::MudaTag(c.texto, d), c.esperado) << c.texto;
    // The first call takes <AGA> although <FORT> stands earlier in the text, so the order of kinds
    // decides and not the position. The second call then finds <FORT> left over.
    EXPECT_EQ(Acoes::MudaTag(Acoes::MudaTag("<FORT> ou <AGA>", d), d), "1d20+4 ou 1d20+10");

    // Level less adjustment counts at least 1.
    d.nivel = 0;
    // Level 0 counts as 1, so the sum is 1 + 1 + 2 = 4.
    EXPECT_EQ(Acoes::MudaTag("<LID>", d), "4");
}

TEST(MudaTag, SizeAndStability)
{
    TDonoFalso d;
    // Strength 10 gives +0, so the totals below show size and stability alone.
    d.atributos[0] = 10;
    // Size index 4 is the neutral one and <DER> moves by 4 a step: index 0 gives -16 and index 5
    // gives +4. Stability adds 4 more for a dwarf, matched even inside a longer race name, or for
    // a BIPEDE other than S; the spider at index 3 therefore nets -4 + 4 = 0. <IMB> takes the
    // stability but ignores the index, as the first three rows show.
    const struct {
        int tamanho;
        const char *raca, *bipede, *der, *imb;
    } casos[] = {
        {4, "Humano", "S", "1d20+0", "1d20+0"},
        {0, "Humano", "S", "1d20+-16", "1d20+0"},
        {5, "Humano", "S", "1d20+4", "1d20+0"},
        {4, "Anão da montanha", "S", "1d20+4", "1d20+4"},
        {4, "Centauro", "Q", "1d20+4", "1d20+4"},
        {3, "Aranha", "R", "1d20+0", "1d20+4"},
    };
    for (const auto &c : casos) {
        d.tamanho = c.tamanho;
        d.raca = QStringLiteral("<Reg_0001><RACIAL>%1</RACIAL><BIPEDE>%2</BIPEDE></Reg_0001>").arg(c.raca, c.bipede);
        EXPECT_EQ(Acoes::MudaTag("<DER>", d), c.der) << c.tamanho << c.raca;
        EXPECT_EQ(Acoes::MudaTag("<IMB>", d), c.imb) << c.tamanho << c.raca;
    }
    // The size record's modifiers.
    d.registroTamanho = "<Reg_0001><AGARRAR>-4</AGARRAR><ATROPELAR>-7</ATROPELAR></Reg_0001>";
    d.raca.clear();
    EXPECT_EQ(Acoes::MudaTag("<AGA>", d), "1d20+1");
    // Three calls peel off one kind each, which fixes the order <SEP>, <ATP>, <DSA>.
    EXPECT_EQ(Acoes::MudaTag("<SEP> <ATP> <DSA>", d), "1d20+-7 <ATP> <DSA>");
    EXPECT_EQ(Acoes::MudaTag("<ATP> <DSA>", d), "1d20+-7 <DSA>");
    EXPECT_EQ(Acoes::MudaTag("<DSA>", d), "1d20+-7");
}

TEST(MudaTag, TheCreaturesTable)
{
    TDonoFalso d;
    // A creature's saves count as finished totals: 7.9 is cut to 7, and neither the Constitution
    // -1 nor the bonus of 5 set below is added. <AGA> still adds base attack and Strength, 5 + 3 =
    // 8.
    d.personagem = false;
    d.salvas = {7.9, -2, 3};
    d.somas = {{"<FORT>/1", 5}};
    d.cumulativos = {{"<CON>", "4"}};
    const struct {
        const char *texto, *esperado;
    } casos[] = {
        // No [Persona] values for a creature: the tags stay.
        {"<LID> <MAC> <AGA>", "<LID> <MAC> 1d20+8"},
        {"<EOF>", "1d20+2"},
        {"<FORT>", "1d20+7"},
        {"<REF>", "1d20+-2"},
        {"<VON>", "1d20+3"},
        {"<DTCON>", "4"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(Acoes::MudaTag(c.texto, d), c.esperado) << c.texto;
}

// A grid whose row 1 is the sole one with data; reads of other rows give empty text and writes to
// them are dropped.
struct TGradeUmaLinha : IGradeIniciativa {
    // The list is sized up front because the tests and SetCell assign by index, which needs an
    // existing element.
    QStringList linha = QStringList(44);
    int RowCount() const override { return 2; }
    QString Cell(int c, int l) const override { return l == 1 ? linha.value(c) : QString(); }
    void SetCell(int c, int l, const QString &t) override
    {
        if (l == 1)
            linha[c] = t;
    }
    int CurrentRow() const override { return 1; }
};

TEST(MudaTag, ATrackerCombatantsValuesComeFromTheRulesEngineAndItsRow)
{
    Sessao() = TSessao{};
    // This form name makes TValoresPrograma treat the owner as a creature, so the saves come from
    // the grid row.
    Sessao().CallingFormName = "FrmINI";
    TGradeUmaLinha grade;
    grade.linha[ColunaGrade::Fort] = "6";
    grade.linha[ColunaGrade::Ref] = "-1";
    grade.linha[ColunaGrade::QrMonstro] = "<Reg_0001><RACIAL>Anão</RACIAL><BIPEDE>S</BIPEDE></Reg_0001>";
    EstadoBeneficios().grade = &grade;
    // Charisma 7 must round down to -2, not toward zero to -1; the <TSC> check below depends on
    // it.
    CriaturaRegras().atributos = {18, 10, 10, 10, 10, 7};
    CriaturaRegras().bba = 3;
    EstadoPersonagem().registroTamanho = "<Reg_0001><AGARRAR>4</AGARRAR><ATROPELAR>4</ATROPELAR></Reg_0001>";
    const TValoresPrograma dono;
    EXPECT_FALSE(dono.Personagem());
    EXPECT_EQ(Acoes::MudaTag("<FORT>", dono), "1d20+6");
    EXPECT_EQ(Acoes::MudaTag("<REF>", dono), "1d20+-1");
    // Stable by its record: 4 (size) + 4.
    EXPECT_EQ(Acoes::MudaTag("<IMB>", dono), "1d20+8");
    // 3 + 4 (Strength 18) + 4 (size).
    EXPECT_EQ(Acoes::MudaTag("<AGA>", dono), "1d20+11");
    EXPECT_EQ(Acoes::MudaTag("<TSC>", dono), "1d20+-2");
    // The global holds the address of a local grid, so it has to be cleared before the grid goes
    // out of scope.
    EstadoBeneficios().grade = nullptr;
    CriaturaRegras() = TCriaturaRegras{};
    EstadoPersonagem() = TEstadoPersonagem{};
    Sessao() = TSessao{};
}

TEST(MudaTag, TheAbilityChangeIsReadWithTheOwnerKeyBound)
{
    BancoMemoria banco;
    // PDJ_8 has its own <CAR> row with a different value, so reading the wrong owner would give 3
    // instead of 2.
    banco.ExecDD("CREATE TABLE beneficios (ID INTEGER PRIMARY KEY, ID_PM TEXT, TIPO TEXT, CUM INTEGER);"
                 "INSERT INTO beneficios (ID_PM, TIPO, CUM) VALUES ('PDJ_8', '<CAR>', 3), ('PDJ_7', '<CAR>', 2), "
                 "('PDJ_7', '<FOR>', -1);");
    Sessao() = TSessao{};
    Sessao().OrgPDJ = "Ficha";
    // Built before vID_PER is set and shared by all the cases, so the owner key must be worked out
    // on each read and not kept from construction.
    TValoresPrograma dono;
    // The lower-case tag must still find the upper-case <FOR> row. In the last row the quote
    // belongs to the id: bound as one value it matches no owner, while pasted into the SQL it
    // could select PDJ_8's row.
    const struct {
        const char *per, *texto, *esperado;
    } casos[] = {
        {"7", "<DTCAR>", "2"},
        {"7", "<dtfor>", "-1"},
        {"7", "<DTSAB>", ""},
        {"9", "<DTCAR>", ""},
        {"9' or ID_PM = 'PDJ_8", "<DTCAR>", ""},
    };
    for (const auto &c : casos) {
        Sessao().vID_PER = c.per;
        EXPECT_EQ(Acoes::MudaTag(c.texto, dono), c.esperado) << c.per;
    }
    Sessao() = TSessao{};
}

TEST(MudaTag, ACharactersActionBonusesFollowTheModeHisSavesStayHisOwn)
{
    BancoMemoria banco;
    QFile schema(QStringLiteral(TAVRO_SOURCE_DIR "/data/schema.sql"));
    ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
    ASSERT_TRUE(banco.ExecDD(QString::fromUtf8(schema.readAll())));
    ASSERT_TRUE(banco.ExecDD("insert into bonus (ID, BONUS, ABREV, SURPRESA, TOQUE, ACUMULA) "
                             "values (0,'Cumulativo','CUM','1','1','1');"));
    // The rule caches outlive a test's database, so they are emptied before this one is read and
    // again at the end.
    Uteis::LimpaCachesRegras();
    EstadoBeneficios() = TEstadoBeneficios{};
    Sessao() = TSessao{};
    Sessao().OrgPDJ = "Ficha";
    Sessao().vID_PER = "7";
    Sessao().vID_CMP = "0";
    // A character in a creature's shape: his actions read the creature's rows.
    ServicoAcoes().selecionada.modoDono = "M";
    // The same owner gets one row per mode with different values. Action bonuses must give the M
    // row's 4 and saves the P row's 2; mixing the modes would give 5 and 11.
    for (const auto &[tag, id, modo, valor] :
         {std::tuple{"<AÇA>", "14", "M", "4"}, {"<AÇA>", "14", "P", "1"}, {"<FORT>", "1", "M", "9"},
          {"<FORT>", "1", "P", "2"}})
        Uteis::SetBEN(QString::fromUtf8(tag), id, "BF", "CUM", valor, modo, "A", "PDJ_7", 0);
    const TValoresPrograma dono;
    EXPECT_EQ(dono.SomaBeneficios(QStringLiteral("<AÇA>"), "14"), 4);
    EXPECT_EQ(dono.SomaBeneficios(QStringLiteral("<FORT>"), "1"), 2);
    // The selected action is global too, and a leftover mode would change which rows later tests
    // read.
    ServicoAcoes().selecionada.modoDono.clear();
    EstadoBeneficios() = TEstadoBeneficios{};
    Uteis::LimpaCachesRegras();
    Sessao() = TSessao{};
}

}
