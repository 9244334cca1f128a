// Applying a race over a scratch rules database: the list's condition, the race values,
// what is drawn and what is kept, the racial hit-dice rows and their experience in and out
// of a campaign, the former race's rows, the race's feats; the total level adjustment;
// and a chosen language slot saved by the identity save and read back by the engine.
#include "../PersonagemRegras.h"

#include "AjusteNivel.h"
#include "AplicaRaca.h"
#include "Idiomas.h"
#include "SalvamentoIdentidade.h"

namespace {

// Googletest builds a new fixture object for each test, so the counters and switches below start
// from their defaults. The character, its sheet and the campaign settings are reached through
// accessors outside this object, so a test that applies a race several times assigns an empty
// TEstadoPersonagem between the runs itself.
class AplicaRaca : public PersonagemRegras_ {
protected:
    TRegrasRacaBanco regras;
    // The counters are raised by the callbacks that servicos() hands out. A die asked for with no
    // faces still counts as a roll, and a save that fails still counts as a save.
    int rolagens = 0, leituras = 0, gravacoesConf = 0;
    // The save callback reads this when it runs, so a test may switch it at any time before the
    // race is applied.
    bool falhaConf = false;
    bool maximo = true; // every die shows its greatest face, else 1

    void SetUp() override
    {
        PersonagemRegras_::SetUp();
        // Each race row points through ID_MON to its creature row, which holds the hit dice,
        // adjustment, size and movement. The rows differ on purpose: Humano has starting-age dice
        // and no hit dice, Gnoll has two d8 and class id 90, Elfo d'Água has unusable measures and
        // an apostrophe in its name, and Quimerano's least and greatest measures are equal. The
        // xppo rows put level 2 at 1000 experience, the threshold the Gnoll tests expect.
        sql(R"(
insert into monstro (ID, MONSTRO, TIPO, SUBTIPO, TAMANHO, DV, QTD_DV, AJUSTENIVEL, DESL_TERRA, DESL_NADO, DESL_VOO,
                     TIPO_VOO, TENDENCIA1, TENDENCIA2) values
  (1, 'Humano', 'Humanoide', 'Humano', 'Médio', 'd8', 0, 0, '9', '', '', '', '', ''),
  (2, 'Gnoll', 'Humanoide', 'Gnoll', 'Médio', 'd8', 2, 1, '9', '', '', '', 'Caótico', 'Mau'),
  (3, 'Sereiano', 'Humanoide', 'Aquático', 'Pequeno', 'd6', 0, 2, '1,5', '12', '', '', '', ''),
  (4, 'Quimera', 'Besta Mágica', '', 'Grande', 'd10', 0, 0, '9', '', '15', 'Ruim', '', '');
insert into raca (ID, ID_MON, RACA, ID_CLA, TP, NEP, ALTURA, ALTURAF, PESO, PESOF, ADULTO, MADURO, VELHO, VENERAVEL,
                  IDADE_INICIAL) values
  (1, 1, 'Humano', 0, 1, 1, 150, 190, 50, 90.5, 15, 35, 53, 70, '1d4|1d6|2d6'),
  (2, 2, 'Gnoll', 90, 3, 3, 200, 240, 100, 130, 14, 30, 45, 60, NULL),
  (3, 3, 'Elfo d''Água', 0, 3, 3, NULL, 'x', NULL, NULL, 110, 175, 263, 350, NULL),
  (4, 4, 'Quimerano', 0, 5, 9, 100, 100, 30, 30, 1, 2, 3, 4, NULL);
insert into classe (ID, CLASSE, TIPO, IDADE_INICIAL) values (3, 'Clérigo', 'Inicial', 3);
insert into xppo (ID, NIVEL, XP) values (1, 1, 0), (2, 2, 1000), (3, 3, 3000);
insert into talento (ID, TALENTO) values (501, 'Prontidão'), (502, 'Vitalidade');
)");
        // A creature with 25 feat rows; only the first 20 count.
        for (int i = 1; i <= 25; ++i)
            sql(QStringLiteral("insert into monstro_tal (ID, ID_MON, ID_TAL, TIPO) values (%1, 4, %2, '<A>');")
                    .arg(100 + i)
                    .arg(i == 1 ? 501 : 502)
                    .toUtf8());
        Sessao().vID_PER = "7";
        // The Regras key stands for settings that have nothing to do with the race; the campaign
        // test checks that it survives the save.
        Uteis::Store(Uteis::Doc::Conf).carrega("campanha", "CONFIGS", 3, "[Config]\r\nRegras=da casa\r\n");
    }

    // The callbacks capture this fixture and the pointers lead to its rules database and to the
    // shared stores, so the returned value must not outlive the test.
    TServicosRaca servicos(bool campanha = false)
    {
        TServicosRaca s;
        s.regras = &regras;
        s.ficha = &Uteis::Store(Uteis::Doc::Ficha);
        s.conf = &Uteis::Store(Uteis::Doc::Conf);
        s.campanha = campanha;
        s.idPer = "7";
        s.LerConf = [this] { ++leituras; };
        // The count goes up before the result is given, so a refused save is visible in the
        // counter too.
        s.GravaConf = [this] {
            ++gravacoesConf;
            return !falhaConf;
        };
        // With fixed faces every draw has one exact answer: 2d6 gives 12 when maximo is set and 2
        // when it is not. Zero or fewer faces give 0, which leaves a least value as it was.
        s.RollDie = [this](int faces) {
            ++rolagens;
            return faces <= 0 ? 0 : maximo ? faces : 1;
        };
        // A fixed day lets the tests compare the dated experience log as exact text.
        s.Hoje = [] { return QStringLiteral("14/12/2026"); };
        return s;
    }
    // Apart from the chosen name and an experience of 0, the page keeps its default values, so a
    // test sets just the fields it is about.
    static TPaginaRaca pagina(const QString &raca)
    {
        TPaginaRaca p;
        p.escolhida = raca;
        p.xp = "0";
        return p;
    }
    // Reads the settings held in memory, so what a race wrote there can be checked although the
    // save callback stores nothing.
    QString conf(const QString &secao, const QString &chave)
    {
        return Uteis::MemIniOp(Uteis::Doc::Conf, "L", secao, chave);
    }
};

}

// The sources and banned ids are spliced into SQL text, so an entry that is not a whole number is
// dropped: "3,x" leaves 3, and with no entry left the clause goes too. Without sources the
// condition falls back to ID > 0. TP 1 asks for equality, 2 and 3 give an upper bound, and 4 and 9
// add nothing; NEP adds a bound for "2" but not for "0", "-1" or text.
TEST(CondicaoRacas, WholeNumbersOnlyFromTheCampaignsSettings)
{
    const struct {
        const char *fontes;
        int tp;
        const char *nep;
        const char *banidas;
        const char *condicao;
    } casos[] = {
        {"", 4, "0", "", "ID > 0"},
        {" 1, 5 ", 1, "0", "", "ID_FON in (1,5) and TP = 1"},
        {"", 2, "", "", "ID > 0 and TP < 3"},
        {"", 3, "2", "", "ID > 0 and TP < 4 and NEP <= 2"},
        {"", 9, "x", "3,x", "ID > 0 and ID not in (3)"},
        {"1) or (1=1", 4, "2; drop", "1) or (1=1", "ID > 0"},
        {"x", 3, "-1", " 4 ,5", "ID > 0 and TP < 4 and ID not in (4,5)"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(Racas::Condicao(c.fontes, c.tp, c.nep, c.banidas), QString::fromUtf8(c.condicao)) << c.fontes;
}

TEST(AjusteNivelTotal, BodyPlusBothTemplatesAndTheLevelsThatFollow)
{
    // The sources are the race's adjustment, whether a form is in force, the form's adjustment and
    // the two templates. In the second case the form's 5 replaces the race's 2, and 5 + 1 gives 6.
    const struct {
        TFontesAjuste f;
        int total;
    } totais[] = {
        {{"2", false, "5", "", ""}, 2},       // no form: the race's
        {{"2", true, "5", "1", ""}, 6},       // a form replaces the race
        {{"2", true, "x", "1", "1"}, 2},      // a form without a number counts 0
        {{"", false, "", "x", " 3 "}, 3},     // not numbers count 0
        {{"1", false, "", "2", "-1"}, 2},
    };
    for (const auto &c : totais)
        EXPECT_EQ(AjusteNivel::Total(c.f), c.total) << c.f.raca.toStdString() << c.f.modelo2.toStdString();

    // The expected values are the adjustment, the class level and their sum. Experience 6000 is
    // worth level 4, so an adjustment of 2 leaves class level 2 and a sum of 4. An adjustment of 5
    // would leave -1, which is raised to 1, so the sum becomes 6. A negative adjustment of -1
    // lifts the class level to 5.
    const struct {
        int xp, total;
        TNiveisAjuste n;
    } niveis[] = {
        {0, 0, {0, 1, 1}},    {1000, 2, {2, 1, 3}}, {6000, 2, {2, 2, 4}},
        {6000, 5, {5, 1, 6}}, {6000, -1, {-1, 5, 4}},
    };
    for (const auto &c : niveis)
        EXPECT_EQ(AjusteNivel::Niveis(c.xp, c.total), c.n) << c.xp << " " << c.total;
}

TEST_F(AplicaRaca, TwoRacialHitDiceOutsideACampaign)
{
    TPaginaRaca p = pagina("Gnoll");
    p.ajuste.modelo2 = "1";
    const TResultadoRaca r = Racas::Aplica(p, servicos());
    ASSERT_EQ(r.estado, TResultadoRaca::Aplicada);
    const TEstadoPersonagem &e = EstadoPersonagem();
    EXPECT_EQ(e.idRaca, "2");
    EXPECT_EQ(e.nomeRaca, "Gnoll");
    EXPECT_EQ(e.idMonstroRaca, "2");
    EXPECT_EQ(e.tipoCriatura, "Humanoide");
    EXPECT_EQ(e.dadosVidaRaciais, 2);
    EXPECT_EQ(r.tamanho, "Médio");
    EXPECT_EQ(r.tendencia1, "Caótico");
    EXPECT_EQ(r.tendencia2, "Mau");
    // The saved row holds the class id from the race row, the die's number, the race name and the
    // hit points. The first die gets 8, the highest face of a d8; the second is left without hit
    // points.
    EXPECT_EQ(le("Niveis", "Nv1"), "90|1|Gnoll|8");
    EXPECT_EQ(le("Niveis", "Nv2"), "90|2|Gnoll|");
    // Two racial dice need level 2, so the page's 0 is raised to the 1000 of xppo's second row,
    // and the gain is logged with the day.
    EXPECT_EQ(le("Niveis", "XP"), "1000");
    EXPECT_EQ(le("Niveis", "XPs"), "1000<I>14/12/2026|");
    EXPECT_EQ(r.xp, QString("1000"));
    EXPECT_EQ(r.nv, "2");
    // Race 1 and template 2's 1; the class level from the raised experience.
    EXPECT_EQ(r.niveis, (TNiveisAjuste{2, 1, 3}));
    EXPECT_EQ(e.ajusteNivel, 2);
    // Row 0 is the heading, so two racial rows need at least three entries; the assertion stops
    // the test before the indexing below could run past the end.
    ASSERT_GE(e.niveis.size(), 3);
    // In memory the class column carries the creature type and the race name, while the saved row
    // above has the bare name. Code that looks for racial rows has to accept both spellings.
    EXPECT_EQ(e.niveis[1], QStringList({"90", "1", "1", "Humanoide - Gnoll", "8"}));
    EXPECT_EQ(e.niveis[2], QStringList({"90", "2", "2", "Humanoide - Gnoll", ""}));
    EXPECT_EQ(PersonagemRegras().nivel, 2);
    // The race's movement line keeps land speed at index 0, flying speed at 3 and the manner of
    // flight at 4; the empty cells keep those places fixed.
    EXPECT_EQ(PersonagemRegras().movimento[LinhaMovimento::Raca].mid(0, 5), QStringList({"9", "", "", "", ""}));
    EXPECT_EQ(gravacoesConf, 0);

    // Experience already above the threshold stays, with its log.
    EstadoPersonagem() = TEstadoPersonagem{};
    ficha("[Niveis]\r\nXP=5000\r\nXPs=5000<A>01/01/2020|\r\n");
    p.xp = "5000";
    const TResultadoRaca r2 = Racas::Aplica(p, servicos());
    EXPECT_EQ(le("Niveis", "XP"), "5000");
    EXPECT_EQ(le("Niveis", "XPs"), "5000<A>01/01/2020|");
    // An empty xp tells the page that there is nothing to update. Experience 5000 is worth level
    // 3, and less the adjustment of 2 that leaves class level 1.
    EXPECT_FALSE(r2.xp);
    EXPECT_EQ(r2.niveis, (TNiveisAjuste{2, 1, 3}));
}

TEST_F(AplicaRaca, TwoRacialHitDiceInACampaignChangeOnlyThisCharactersKeys)
{
    // In a campaign the experience is kept in the settings under the character's id. Key 8 belongs
    // to another character and must come through the save unchanged.
    Uteis::Store(Uteis::Doc::Conf).carrega("campanha", "CONFIGS", 3,
                                           "[Config]\r\nRegras=da casa\r\n[XPTotal]\r\n7=0\r\n8=40\r\n");
    const TResultadoRaca r = Racas::Aplica(pagina("Gnoll"), servicos(true));
    EXPECT_EQ(leituras, 1);
    EXPECT_EQ(gravacoesConf, 1);
    EXPECT_EQ(conf("XPTotal", "7"), "1000");
    EXPECT_EQ(conf("XPs", "7"), "1000<I>14/12/2026|");
    EXPECT_EQ(conf("XPTotal", "8"), "40");
    EXPECT_EQ(conf("Config", "Regras"), "da casa");
    // The sheet gets no experience of its own in a campaign, though the racial rows are still
    // written to it.
    EXPECT_EQ(le("Niveis", "XP"), "");
    EXPECT_EQ(le("Niveis", "Nv1"), "90|1|Gnoll|8");
    EXPECT_EQ(r.nv, "2");
    EXPECT_TRUE(r.erro.isEmpty());

    // A config that cannot be stored is said.
    EstadoPersonagem() = TEstadoPersonagem{};
    // Experience goes back to 0 so that the race has to raise it again and reaches the save that
    // now fails.
    Uteis::Store(Uteis::Doc::Conf).carrega("campanha", "CONFIGS", 3, "[XPTotal]\r\n7=0\r\n");
    falhaConf = true;
    EXPECT_FALSE(Racas::Aplica(pagina("Gnoll"), servicos(true)).erro.isEmpty());
}

TEST_F(AplicaRaca, DrawsOnlyEmptyFieldsWithinTheRacesRange)
{
    for (bool m : {true, false}) {
        maximo = m;
        EstadoPersonagem() = TEstadoPersonagem{};
        // Height is drawn in centimetres above the least value: 150 plus a die of 40 gives 1,90 or
        // 1,51. Weight is drawn in hundredths, so 50 to 90.5 is 5000 plus a die of 4050, giving
        // 90,50 or 50,01.
        const TResultadoRaca r = Racas::Aplica(pagina("Humano"), servicos());
        // A starting age, 15 + 1d4 without a class, never the middle age of 35 on.
        EXPECT_EQ(r.idade, QString(m ? "19" : "16"));
        EXPECT_EQ(r.altura, QString(m ? "1,90" : "1,51"));
        EXPECT_EQ(r.peso, QString(m ? "90,50" : "50,01"));
    }
    // A cleric's starting age: 15 + 2d6.
    maximo = true;
    EstadoPersonagem() = TEstadoPersonagem{};
    // The class row with id 3 has IDADE_INICIAL 3, which picks the third part of the race's
    // '1d4|1d6|2d6'. With the highest faces that is 15 + 12 = 27.
    EstadoPersonagem().niveis = {{"", "DV", "NV", "Classe", "PV"}, {"3", "1", "1", QString::fromUtf8("Clérigo"), "8"}};
    EXPECT_EQ(Racas::Aplica(pagina("Humano"), servicos()).idade, QString("27"));
    // A race without starting dice starts at its adult age.
    EstadoPersonagem() = TEstadoPersonagem{};
    EXPECT_EQ(Racas::Aplica(pagina("Gnoll"), servicos()).idade, QString("14"));
    // A new character's page shows 0 before any age is drawn: it is drawn like an empty one.
    EstadoPersonagem() = TEstadoPersonagem{};
    TPaginaRaca semIdade = pagina("Humano");
    semIdade.idade = "0";
    EXPECT_EQ(Racas::Aplica(semIdade, servicos()).idade, QString("19"));
    // Typed values stay; a greatest value not above the least gives the least.
    EstadoPersonagem() = TEstadoPersonagem{};
    TPaginaRaca p = pagina("Quimerano");
    p.idade = "30";
    p.tendencia1 = p.tendencia2 = true;
    rolagens = 0;
    const TResultadoRaca r = Racas::Aplica(p, servicos());
    EXPECT_FALSE(r.idade);
    EXPECT_EQ(r.altura, QString("1,00"));
    EXPECT_EQ(r.peso, QString("30,00"));
    // The two rolls are height and weight; the typed age costs none. Equal least and greatest
    // values ask for a die without faces, which still counts here.
    EXPECT_EQ(rolagens, 2);
    EXPECT_EQ(r.tamanho, "Grande");
    EXPECT_EQ(PersonagemRegras().movimento[LinhaMovimento::Raca].mid(0, 5), QStringList({"9", "", "", "15", "Ruim"}));
    // Empty or unreadable measures count 1.
    EstadoPersonagem() = TEstadoPersonagem{};
    // A missing least height and an 'x' as the greatest both count as 1 centimetre, hence 0,01.
    // The apostrophe in the name must also reach the lookup intact for id 3 to be found.
    const TResultadoRaca agua = Racas::Aplica(pagina("Elfo d'Água"), servicos());
    EXPECT_EQ(EstadoPersonagem().idRaca, "3");
    EXPECT_EQ(agua.altura, QString("0,01"));
    EXPECT_EQ(agua.niveis.ajuste, 2);
}

TEST_F(AplicaRaca, TheRaceInForceChosenAgainChangesNothing)
{
    Racas::Aplica(pagina("Gnoll"), servicos());
    // The sheet is replaced by one without racial rows and with too little experience, so a second
    // application would show up as a rewritten Nv1.
    ficha("[Niveis]\r\nXP=0\r\n");
    const TEstadoPersonagem antes = EstadoPersonagem();
    rolagens = 0;
    const TResultadoRaca r = Racas::Aplica(pagina("Gnoll"), servicos());
    EXPECT_EQ(r.estado, TResultadoRaca::Mesma);
    EXPECT_EQ(rolagens, 0);
    EXPECT_TRUE(EstadoPersonagem() == antes);
    EXPECT_EQ(le("Niveis", "Nv1"), "");
    EXPECT_EQ(Racas::Aplica(pagina(""), servicos()).estado, TResultadoRaca::SemEscolha);
}

TEST_F(AplicaRaca, AChangeOfRaceEmptiesTheFormerRacialRowsAndKeepsTheirHitPoints)
{
    // As assembled: the racial rows carry the race name alone; as just applied, the label.
    for (const QString &classe : {QString("Gnoll"), QString("Humanoide - Gnoll")}) {
        // The reference stays bound to the shared state, so it shows both the reset on the next
        // line and what applying the race changes afterwards.
        TEstadoPersonagem &e = EstadoPersonagem();
        e = TEstadoPersonagem{};
        e.nomeRaca = "Gnoll";
        e.tipoCriatura = "Humanoide";
        e.niveis = {{"", "DV", "NV", "Classe", "PV"},
                    {"90", "1", "1", classe, "8"},
                    {"90", "2", "2", classe, "5"},
                    {"6", "3", "1", "Guerreiro", "7"}};
        PersonagemRegras().nivel = 3;
        ficha("[Niveis]\r\nNv1=90|1|Gnoll|8\r\nNv2=90|2|Gnoll|5\r\nNv3=6|1|Guerreiro|7\r\n");
        Racas::Aplica(pagina("Humano"), servicos());
        // The class id and name are emptied, while the die number, level and hit points stay, so
        // the rows can be given to a class later. The Guerreiro row with id 6 is not racial and is
        // left whole.
        EXPECT_EQ(e.niveis[1], QStringList({"", "1", "1", "", "8"})) << classe.toStdString();
        EXPECT_EQ(e.niveis[2], QStringList({"", "2", "2", "", "5"})) << classe.toStdString();
        EXPECT_EQ(e.niveis[3], QStringList({"6", "3", "1", "Guerreiro", "7"})) << classe.toStdString();
        EXPECT_EQ(le("Niveis", "Nv1"), "|1||8");
        EXPECT_EQ(le("Niveis", "Nv2"), "|2||5");
        EXPECT_EQ(le("Niveis", "Nv3"), "6|1|Guerreiro|7");
        EXPECT_EQ(e.dadosVidaRaciais, 0);
    }
}

TEST_F(AplicaRaca, TheRacesFeats)
{
    Racas::Aplica(pagina("Humano"), servicos());
    // This refers to the table in the shared state, so the same name shows the new feats after the
    // second race is applied.
    const Tabela &t = EstadoPersonagem().talentos;
    ASSERT_EQ(t.size(), 2);
    EXPECT_EQ(t[0].mid(0, 4), QStringList({"ID_TAL", "Origem", "Talentos ou Habilidades", "Tipo"}));
    // Humano has no feat rows in the database; its extra feat is an open row without an id.
    EXPECT_EQ(t[1].mid(0, 4), QStringList({"", "Humano", "Talento Adicional", ""}));

    Racas::Aplica(pagina("Quimerano"), servicos());
    // The heading plus the 20 feats that count; Humano's row is gone, not added to.
    ASSERT_EQ(t.size(), 21);
    EXPECT_EQ(t[1].mid(0, 4), QStringList({"501", "Quimerano", "Prontidão", "<A>"}));
    EXPECT_EQ(t[20].mid(0, 4), QStringList({"502", "Quimerano", "Vitalidade", "<A>"}));
}

TEST_F(AplicaRaca, ANameWithoutARowEmptiesTheRaceValues)
{
    Racas::Aplica(pagina("Gnoll"), servicos());
    TPaginaRaca p = pagina("Fantasma");
    // A template adjustment that is not a number counts 0, so the expected total of 0 also shows
    // that the Gnoll's 1 was dropped.
    p.ajuste.modelo1 = "x";
    p.tendencia1 = p.tendencia2 = false;
    const TResultadoRaca r = Racas::Aplica(p, servicos());
    const TEstadoPersonagem &e = EstadoPersonagem();
    EXPECT_EQ(r.estado, TResultadoRaca::Aplicada);
    EXPECT_EQ(e.idRaca, "");
    EXPECT_EQ(e.nomeRaca, "Fantasma");
    EXPECT_EQ(e.dadosVidaRaciais, 0);
    EXPECT_EQ(r.tamanho, "");
    EXPECT_EQ(r.tendencia1, "");
    EXPECT_EQ(r.niveis.ajuste, 0);
    EXPECT_EQ(e.talentos.size(), 1);
}

TEST_F(AplicaRaca, AChosenSecondBonusLanguageIsSavedAsIDM02AndReadBackIntoItsRow)
{
    sql("insert into idiomas (ID, IDIOMA) values (11, 'Comum'), (12, 'Élfico'), (13, 'Anão');");
    TEstadoPersonagem &e = EstadoPersonagem();
    e.idRaca = "1";
    // Intelligence 14 has a modifier of +2. With the heading and one row that does not depend on
    // Intelligence, that makes the four rows asserted below.
    PersonagemRegras().atributos[3] = 14; // two bonus rows
    Idiomas::MontaIdiomas();
    ASSERT_EQ(e.idiomas.size(), 4);
    // A copy, so the choice is not in the shared state and can come back just through the saved
    // sheet.
    Tabela grade = e.idiomas;
    grade[3][ColIdioma::Id] = "13";
    grade[3][ColIdioma::Nome] = "Anão";

    TPaginaIdentidade p;
    p.idiomas = grade;
    TContextoIdentidade c;
    c.idPer = "7";
    c.idCmp = "0";
    TServicosIdentidade s;
    s.ficha = &Uteis::Store(Uteis::Doc::Ficha);
    // The server callback does nothing and the sheet's save reports success, so the outcome
    // depends on the identity save alone.
    s.ServerSave = [](const QString &, const QString &, const QStringList &) {};
    s.GravaFicha = [] { return true; };
    ASSERT_EQ(SalvamentoIdentidade::Salvar(p, c, s).estado, TResultadoIdentidade::Salvo);
    EXPECT_EQ(le("Idioma", "IDM_02"), "13|Anão|Bônus de Int");

    // The rows are rebuilt from the sheet. The number in IDM_02 puts the choice back in the second
    // bonus row, and the first stays open instead of taking it.
    Idiomas::MontaIdiomas();
    EXPECT_EQ(e.idiomas[2], QStringList({"", "* Escolher *", "Bônus de Int"}));
    EXPECT_EQ(e.idiomas[3], QStringList({"13", "Anão", "Bônus de Int"}));
    // Intelligence 9: no bonus rows.
    PersonagemRegras().atributos[3] = 9;
    Idiomas::MontaIdiomas();
    EXPECT_EQ(e.idiomas.size(), 2);
}
