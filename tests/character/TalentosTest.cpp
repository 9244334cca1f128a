// The feat table of a character over a scratch rules database: the rows and their order
// that the race, templates, defects, the master's grant and class levels give, and the
// stored and carried choices laid over them.
#include "PersonagemRegras.h"

#include "LeituraRegras.h"
#include "Listas.h"
#include "Texto.h"

#include <QCoreApplication>
#include <QTimer>

namespace {

// Each test puts rules rows in the database, gives the character levels, a race or sheet text,
// builds the feat table and compares its columns. SetaTalentos lays out the rows and MontaTalentos
// then fills them from the sheet's Tal slots and the pending choices. The two share the global
// character state, so a test with several cases rebuilds the table after changing its input. Row 0
// of the table holds the headings and the helpers that list texts and columns leave it out, so
// textos()[0] is row 1. A slot number is the row's index, which is why the tests pin down row
// order so closely.
class Talentos_ : public PersonagemRegras_ {
protected:
    void SetUp() override
    {
        // The base set-up has to run first, because the rows below go into the database it
        // prepares.
        PersonagemRegras_::SetUp();
        // MAG_TIPO decides which classes get caster-level rows: the Add_ types and Ambas do, while
        // Arcanas and Psiônica do not. Changing an id or a name here changes the texts that the
        // tests expect.
        sql(R"(
insert into classe (ID, CLASSE, MAG_TIPO) values
  (1, 'Guerreiro', NULL), (2, 'Clérigo', 'Divinas'), (5, 'Mago', 'Arcanas'), (9, 'Ranger', NULL),
  (40, 'Teurgo Místico', 'Ambas'), (41, 'Psiquista', 'Psiônica'), (42, 'Arquimago', 'Add_Arc'),
  (43, 'Hierofante', 'Add_Div');
insert into talento (ID, TALENTO) values
  (50, 'Ataque Poderoso'), (60, 'Esquiva Sobrenatural'), (61, 'Sentido de Armadilhas'),
  (1664, 'Talento Adicional'), (2435, 'Estilo de Combate'), (781, 'Estilo Maior'),
  (799, 'Estilo Aprimorado'), (115, 'Combater com Duas Armas'), (70, 'Domínio da Guerra');
insert into modelo (ID, MODELO) values (5, 'Meio-Celestial'), (7, 'Meio-Dragão');
)");
    }
    // The order matters: the rows must exist before stored choices can be laid over them by index.
    void monta()
    {
        Talentos::SetaTalentos();
        Talentos::MontaTalentos();
    }
};

// Builds a stored slot in the form the sheet uses. The carried-choices test compares saved text
// with this result, so the tag order and the empty ID_TB must stay equal to what is written on
// saving.
QString Slot(const QString &id, const QString &tal, const QString &tp, const QString &dv)
{
    return "<ID>" + id + "</ID><TAL>" + tal + "</TAL><TP>" + tp + "</TP><ID_TB></ID_TB><DV>" + dv + "</DV>";
}

}

TEST_F(Talentos_, Level12RowsComeInLevelOrderWithAbilityBeforeFeat)
{
    // The first row names two feats, 50 and 61 in ID_TB. That gives a single table row, but both
    // ids reach the character's list of feat ids.
    sql(R"(insert into classe_niv_tal (ID_CLA, NIVEL, ID_TAL, ID_TB) values
             (1, 1, 50, 61), (1, 2, 1664, NULL), (1, 12, 60, NULL);)");
    niveis("1", 12);
    Talentos::SetaTalentos();
    // Level feats come at 1, 3, 6, 9 and 12 and ability points at 4, 8 and 12. Level 12 has all
    // three kinds and fixes their order: class feature, ability point, then feat choice.
    EXPECT_EQ(textos(), QStringList({"Ataque Poderoso", "Escolher - Talento do Nível 01", "Escolher - Talento Adicional 02",
                                     "Escolher - Talento do Nível 03", "+1 Ponto no Atributo",
                                     "Escolher - Talento do Nível 06", "+1 Ponto no Atributo",
                                     "Escolher - Talento do Nível 09", "Esquiva Sobrenatural", "+1 Ponto no Atributo",
                                     "Escolher - Talento do Nível 12"}));
    // A feature given outright has the bare class name as its origin, while the bonus feat to be
    // chosen adds the level, as in Guerreiro_2.
    EXPECT_EQ(coluna(ColTalento::Origem),
              QStringList({"Guerreiro", "Nível 01", "Guerreiro_2", "Nível 03", "Nível 04", "Nível 06", "Nível 08",
                           "Nível 09", "Guerreiro", "Nível 12", "Nível 12"}));
    EXPECT_EQ(coluna(ColTalento::DV), QStringList({"1", "1", "2", "3", "4", "6", "8", "9", "12", "12", "12"}));
    // Only the rows where a feat is chosen are editable; the ability points are marked N although
    // their ability is still to be picked.
    EXPECT_EQ(coluna(ColTalento::Edita), QStringList({"N", "S", "S", "S", "N", "S", "N", "S", "N", "N", "S"}));
    EXPECT_EQ(coluna(ColTalento::Id).mid(0, 3), QStringList({"50", "", "1664"}));
    EXPECT_EQ(coluna(ColTalento::IdTB).mid(0, 3), QStringList({"61", "", ""}));
    // The ids are in ascending numeric order, not row order: 60 arrives at level 12 yet stands
    // before 1664, which arrives at level 2.
    EXPECT_EQ(EstadoPersonagem().PerAllTal, "50,60,61,1664");
    EXPECT_EQ(EstadoPersonagem().talentos[0][ColTalento::Texto], "Talentos ou Habilidades");
}

TEST_F(Talentos_, TheDomainChoiceOpensForAClassTakingDomainsOrADomainFeature)
{
    // The cleric's record names her domains; the feat table keeps its rows (slots are
    // stored by position), and a feature named for a domain still opens the choice.
    sql(R"(update classe set OUTROS = 'Domínios' where ID = 2;
           insert into classe (ID, CLASSE, OUTROS) values (44, 'Emissário', NULL), (45, 'Bardo', 'Não Prepara');
           insert into classe_niv_tal (ID_CLA, NIVEL, ID_TAL) values (44, 1, 70);)");
    // Class 2 opens the choice through OUTROS and class 44 through feat 70, Domínio da Guerra.
    // Class 45 has an OUTROS text that is not about domains. The false cases follow a true one, so
    // a flag left over from an earlier build would show.
    const struct {
        const char *classe;
        bool dominio;
    } casos[] = {{"2", true}, {"1", false}, {"45", false}, {"44", true}};
    for (const auto &c : casos) {
        niveis(c.classe, 1);
        Talentos::SetaTalentos();
        EXPECT_EQ(EstadoPersonagem().dominio, c.dominio) << c.classe;
        if (QLatin1String(c.classe) == QLatin1String("2"))
            EXPECT_EQ(textos(), QStringList({"Escolher - Talento do Nível 01"}));
    }
}

TEST_F(Talentos_, IlliteracyGoesWithALevelInAnyOtherClass)
{
    // The feat belongs to class 20 at its first level, so without the exception each of the cases
    // below would have it.
    sql(R"(insert into classe (ID, CLASSE) values (20, 'Bárbaro');
           insert into talento (ID, TALENTO) values (427, 'Analfabetismo');
           insert into classe_niv_tal (ID_CLA, NIVEL, ID_TAL) values (20, 1, 427);)");
    // One level or four in class 20 alone keep the feat. Levels in class 1 remove it whether they
    // come after, as in the third case, or before, as in the fourth.
    const struct {
        QVector<QPair<QString, int>> niveis;
        bool analfabeto;
    } casos[] = {
        {{{"20", 1}}, true},
        {{{"20", 1}, {"20", 2}, {"20", 3}, {"20", 4}}, true},
        {{{"20", 1}, {"20", 2}, {"20", 3}, {"20", 4}, {"1", 1}, {"1", 2}}, false},
        {{{"1", 1}, {"20", 1}}, false},
    };
    for (const auto &c : casos) {
        niveis(c.niveis);
        // Emptied so that an id left by the previous case cannot decide the check on the list
        // below.
        EstadoPersonagem().PerAllTal.clear();
        Talentos::SetaTalentos();
        EXPECT_EQ(textos().contains("Analfabetismo"), c.analfabeto) << c.niveis.size();
        // The id must go along with the row, since the list of ids is kept apart from the table.
        EXPECT_EQ(Uteis::ListContains("427", EstadoPersonagem().PerAllTal, true, true, true), c.analfabeto)
            << c.niveis.size();
    }
}

TEST_F(Talentos_, ClassFeatureTextJoinsDescriptionBonusAndUsesPerDay)
{
    // A $ in the description is replaced by the bonus, so "de $ pés" with 3 reads "de 3 pés".
    // Without a $, the bonus goes before the description, and with no description it is written as
    // +4. Uses per day are added as +3/dia.
    struct Caso {
        const char *desc;
        const char *bonus; // SQL literal
        const char *dia;
        const char *texto;
    } casos[] = {
        {"", "NULL", "", "Esquiva Sobrenatural"},
        {"de $ pés", "3", "", "Esquiva Sobrenatural de 3 pés"},
        {" contra armadilhas", "2", "", "Esquiva Sobrenatural 2 contra armadilhas"},
        {"(Ex)", "NULL", "", "Esquiva Sobrenatural (Ex)"},
        {"", "4", "", "Esquiva Sobrenatural +4"},
        {"", "NULL", "3", "Esquiva Sobrenatural +3/dia"},
    };
    for (const Caso &c : casos) {
        // The cases share one class and level, so the earlier row is deleted or the features would
        // pile up. The bonus is pasted without quotes to let NULL through, while the uses are
        // quoted and become an empty string.
        sql("delete from classe_niv_tal; insert into classe_niv_tal (ID_CLA, NIVEL, ID_TAL, TAL_DESC, TAL_BONUS, TAL_DIA) "
            "values (1, 1, 60, '" + QByteArray(c.desc) + "', " + c.bonus + ", '" + c.dia + "')");
        niveis("1", 1);
        Talentos::SetaTalentos();
        // Row 1 is the feature, because class features come before the level 1 feat choice.
        EXPECT_EQ(EstadoPersonagem().talentos[1][ColTalento::Texto], QString::fromUtf8(c.texto)) << c.texto;
        EXPECT_EQ(EstadoPersonagem().talentos[1][ColTalento::UsosDia], QString::fromUtf8(c.dia)) << c.texto;
    }
}

TEST_F(Talentos_, RaceAndTemplateFeatsOrderedByTemplateThenCreature)
{
    // A creature's row counts only with the <A> mark, so feat 50 never appears, while template 7's
    // unmarked row does. Text after <S> becomes the row's type and makes it editable, as with
    // Armadilhas.
    sql(R"(insert into monstro_tal (ID, ID_MON, ID_MOD, ID_TAL, TIPO) values
             (1, 40, NULL, 12, '<A>'), (2, 40, NULL, 50, ''), (3, NULL, 7, 60, ''),
             (4, NULL, 5, 1664, '<A>'), (5, 40, NULL, 61, '<A><S>Armadilhas'), (6, 1, NULL, 1664, '<A><S>');)");
    TEstadoPersonagem &e = EstadoPersonagem();
    e.nomeRaca = "Elfo";
    e.idMonstroRaca = "40";
    // The templates are set against their id order on purpose: 5 is the second template, yet its
    // row is expected before that of 7.
    e.idModelo = "7";
    e.idModelo2 = "5";
    Talentos::SetaTalentos();
    EXPECT_EQ(textos(), QStringList({"Esquiva", "Sentido de Armadilhas", "Escolher - Talento Adicional de Meio-Celestial",
                                     "Esquiva Sobrenatural"}));
    EXPECT_EQ(coluna(ColTalento::Origem), QStringList({"Elfo", "Elfo", "Meio-Celestial", "Meio-Dragão"}));
    EXPECT_EQ(coluna(ColTalento::Edita), QStringList({"N", "S", "S", "N"}));
    EXPECT_EQ(coluna(ColTalento::Tipo), QStringList({"", "Armadilhas", "", ""}));
    EXPECT_EQ(coluna(ColTalento::DV), QStringList({"1", "1", "1", "1"}));
    // The feat behind a choice row, 1664, is listed too, and the unmarked 50 is not.
    EXPECT_EQ(e.PerAllTal, "12,60,61,1664");

    // One template: the second's rows go; none: only the race's marked rows.
    e.idModelo2.clear();
    Talentos::SetaTalentos();
    EXPECT_EQ(textos(), QStringList({"Esquiva", "Sentido de Armadilhas", "Esquiva Sobrenatural"}));
    e.idModelo.clear();
    Talentos::SetaTalentos();
    EXPECT_EQ(textos(), QStringList({"Esquiva", "Sentido de Armadilhas"}));

    // The human's row is a choice whatever its feat; no creature id, no race rows.
    e.idMonstroRaca = "1";
    e.nomeRaca = "Humano";
    Talentos::SetaTalentos();
    ASSERT_EQ(textos(), QStringList({"Escolher - Talento Adicional de Humano"}));
    // The id is left empty here, unlike the class bonus feat, whose choice row keeps 1664.
    EXPECT_EQ(e.talentos[1][ColTalento::Id], "");
    EXPECT_EQ(e.talentos[1][ColTalento::Edita], "S");
    EXPECT_EQ(e.talentos[1][ColTalento::Origem], "Humano");
    e.idMonstroRaca.clear();
    Talentos::SetaTalentos();
    EXPECT_EQ(textos(), QStringList());
}

TEST_F(Talentos_, QualitiesOfCreatureTemplatesTypeAndSubtypes)
{
    // Rows hang on a creature, a template or, through ID_STP, a type found by its name. Both the A
    // and the Q rows are gathered.
    sql(R"(insert into tipo (ID, NOME) values (1, 'Humanoide'), (2, 'Elfo'), (3, 'Fogo');
           insert into especiais (ID, ID_MON, ID_MOD, ID_STP, AQ, NOME) values
             (1, 40, NULL, NULL, 'Q', 'Visão na Penumbra'), (2, NULL, NULL, 1, 'Q', 'Corpo humanoide'),
             (3, NULL, NULL, 2, 'Q', 'Imune a sono'), (4, NULL, NULL, 3, 'Q', 'Imune a fogo'),
             (5, NULL, 7, NULL, 'A', 'Sopro'), (6, 41, NULL, NULL, 'Q', 'De outro');)");
    TEstadoPersonagem &e = EstadoPersonagem();
    // An old row is planted to show that the build replaces the list and does not add to it.
    e.qualidadesEspeciais = {QStringList(ColQualidade::Colunas, "velha")};
    e.idMonstroRaca = "40";
    e.idModelo = "7";
    e.tipoCriatura = "Humanoide";
    // Elfo matches type 2. The <TIPO> mark and the unknown name match nothing and add no row, and
    // Fogo stays out because the creature does not have it.
    e.subtiposCriatura = "<TIPO>, Elfo, Desconhecido";
    Talentos::SetaTalentos();
    QStringList nomes;
    for (const QStringList &q : e.qualidadesEspeciais)
        nomes << q[ColQualidade::Nome];
    // Sorted because the test fixes which qualities are gathered, not their order.
    nomes.sort();
    EXPECT_EQ(nomes, QStringList({"Corpo humanoide", "Imune a sono", "Sopro", "Visão na Penumbra"}));
}

TEST_F(Talentos_, DefectRowsFollowTheCampaignsAllowance)
{
    // The allowance limits the slot number, not how many defects count: with 1 allowed, defects 02
    // and 03 give nothing. An empty slot is skipped without renumbering, so with 2 allowed a lone
    // Defeito02 still gives the row for 02.
    struct Caso {
        int defeitos;
        const char *ficha;
        QStringList linhas;
    } casos[] = {
        {0, "Defeito01=Cego\r\nDefeito02=Manco", {}},
        {2, "Defeito02=Manco", {"Escolher - Talento Adicional pelo Defeito 02"}},
        {1, "Defeito02=Manco\r\nDefeito03=Surdo", {}},
        {3, "Defeito01=Cego\r\nDefeito03=Surdo",
         {"Escolher - Talento Adicional pelo Defeito 01", "Escolher - Talento Adicional pelo Defeito 03"}},
    };
    for (const Caso &c : casos) {
        Campanha().vDefeitos = c.defeitos;
        ficha(QStringLiteral("[Persona]\r\n") + c.ficha + "\r\n");
        Talentos::SetaTalentos();
        EXPECT_EQ(textos(), c.linhas) << c.defeitos << c.ficha;
        // Starts at 1 to pass over the heading row.
        for (int n = 1; n < EstadoPersonagem().talentos.size(); ++n) {
            EXPECT_EQ(EstadoPersonagem().talentos[n][ColTalento::Edita], "S");
            EXPECT_EQ(EstadoPersonagem().talentos[n][ColTalento::DV], "1");
        }
    }
}

TEST_F(Talentos_, MastersExtraFeatsComeAtTheirLevelAndUntakenLevelsAddNothing)
{
    // The grant reads as count[level], so 2[5] gives two feats at level 5, and the tag before it
    // is passed over. A count or level that is not a number gives nothing.
    struct Caso {
        const char *bonus;
        QStringList extras;
    } casos[] = {
        {"<RM>5|<NTA>2[5]|", {"Escolher - Talento Extra 1 do Mestre", "Escolher - Talento Extra 2 do Mestre"}},
        {"<NTA>x[5]|", {}},
        {"<NTA>2[3]|", {}}, // level 3 not taken
        {"<NTA>1[x]|", {}},
    };
    // The third entry is a level not taken. It still holds its place: there is no level 3 feat,
    // the fourth entry brings the ability point, and the fifth is the level 5 that the first case
    // asks for.
    niveis({{"1", 1}, {"1", 2}, {"", 0}, {"1", 3}, {"1", 4}});
    for (const Caso &c : casos) {
        ficha(QStringLiteral("[Grupo]\r\nBonus=") + c.bonus + "\r\n");
        Talentos::SetaTalentos();
        EXPECT_EQ(textos(), QStringList({"Escolher - Talento do Nível 01", "+1 Ponto no Atributo"}) + c.extras)
            << c.bonus;
        // Rows 1 and 2 are the level 1 feat and the ability point, so the master's feats start at
        // 3. Their DV is 1 although they come at level 5.
        for (int n = 3; n < EstadoPersonagem().talentos.size(); ++n) {
            EXPECT_EQ(EstadoPersonagem().talentos[n][ColTalento::DV], "1");
            EXPECT_EQ(EstadoPersonagem().talentos[n][ColTalento::Origem], "");
        }
    }
}

TEST_F(Talentos_, CasterLevelRowsOnlyForClassesThatAddToAnother)
{
    // A row needs both a class type that adds to another class and an NCA above zero: class 42
    // with 0 gives none, and neither does class 5 with 1, since it casts on its own.
    struct Caso {
        const char *classe;
        int nca;
        const char *texto; // "" for no row
        const char *tipo;
    } casos[] = {
        {"42", 1, "+1 Nv. Classe Arcana Anterior", ""},
        {"43", 1, "+1 Nv. Classe Divina Anterior", ""},
        {"40", 1, "+1 Nv. Classe Divina e Arcana Anterior", "Ambas"},
        {"42", 0, "", ""},
        {"5", 1, "", ""},
        {"41", 1, "", ""}, // psionic: casts on its own
    };
    for (const Caso &c : casos) {
        sql("delete from classe_niv; insert into classe_niv (ID_CLA, NIVEL, NCA) values (" + QByteArray(c.classe) + ", 1, "
            + QByteArray::number(c.nca) + ")");
        niveis(c.classe, 1);
        Talentos::SetaTalentos();
        const Tabela &t = EstadoPersonagem().talentos;
        if (!*c.texto) {
            EXPECT_EQ(textos(), QStringList({"Escolher - Talento do Nível 01"})) << c.classe;
            continue;
        }
        // Three rows are the headings, the caster-level row and the level 1 feat, in that order.
        ASSERT_EQ(t.size(), 3) << c.classe;
        EXPECT_EQ(t[1][ColTalento::Texto], QString::fromUtf8(c.texto));
        EXPECT_EQ(t[1][ColTalento::Tipo], c.tipo);
        // On these rows the column holds the class's MAG_TIPO, such as Add_Arc, in place of S or
        // N, so code that reads it must expect more than those two values.
        EXPECT_EQ(t[1][ColTalento::Edita], Regras::Nome("classe", "MAG_TIPO", c.classe));
        EXPECT_EQ(t[1][ColTalento::DV], "1");
        EXPECT_EQ(t[1][ColTalento::Id], "");
    }
}

TEST_F(Talentos_, DomainFlagFromRaceOrClassRows)
{
    // Class 2 has no OUTROS text in this test, so only feat 70 can open the choice. It comes at
    // class level 2, and going back to level 1 must close the choice again.
    sql("insert into classe_niv_tal (ID_CLA, NIVEL, ID_TAL) values (2, 2, 70)");
    niveis("2", 2);
    Talentos::SetaTalentos();
    EXPECT_TRUE(EstadoPersonagem().dominio);
    niveis("2", 1);
    Talentos::SetaTalentos();
    EXPECT_FALSE(EstadoPersonagem().dominio);
}

TEST_F(Talentos_, SlotParametersOnAbilityAndCasterLevelRows)
{
    // Cleric 1, wizard 1, cleric 2, then a level that adds to a divine class: row 3 is
    // the caster-level row, row 4 the ability point, both at level 4.
    sql("insert into classe_niv (ID_CLA, NIVEL, NCA) values (43, 1, 1)");
    niveis({{"2", 1}, {"5", 1}, {"2", 2}, {"43", 1}});
    // The ability row takes ability names, even a short lower-case one, which is kept as written,
    // and blanks Voo. The caster-level row takes only a divine class the character has: Mago is
    // held but arcane, and Druida is not held.
    struct Caso {
        int linha;
        const char *tp;
        const char *esperado;
    } casos[] = {
        {4, "Sabedoria", "Sabedoria"}, {4, "Força", "Força"}, {4, "Voo", ""}, {4, "destr", "destr"},
        {3, "Clérigo", "Clérigo"},      {3, "Mago", ""},       {3, "Druida", ""},
    };
    for (const Caso &c : casos) {
        // The slot number is the row index, so Tal04 feeds row 4. The fixed zero is enough while
        // the rows stay below 10.
        ficha("[Talentos]\r\nTal0" + QString::number(c.linha) + "=" + Slot("", "", QString::fromUtf8(c.tp), "4") + "\r\n");
        monta();
        // Stops the test if the layout shifts, because the cases address rows 3 and 4 by number.
        // The texts leave out the headings, hence 2 and 3 here.
        ASSERT_EQ(textos().value(2), "+1 Nv. Classe Divina Anterior");
        ASSERT_EQ(textos().value(3), "+1 Ponto no Atributo");
        EXPECT_EQ(EstadoPersonagem().talentos[c.linha][ColTalento::Tipo], QString::fromUtf8(c.esperado)) << c.tp;
    }
}

TEST_F(Talentos_, RangerStylesFollowTheLevelTwoChoiceAndStoredChoicesFillRows)
{
    // At level 6 the rows are: 1 feat, 2 style choice, 3 feat, 4 ability point, 5 feat 781, 6 feat
    // 799, 7 feat. The slots and checks below rely on these numbers.
    sql(R"(insert into classe_niv_tal (ID_CLA, NIVEL, ID_TAL) values (9, 2, 800), (9, 6, 781), (9, 6, 799);
           insert into talento (ID, TALENTO) values (800, 'Estilo de Combate do Ranger');)");
    niveis("9", 6);
    // Choosing 115 turns the two later style rows into 120 and 116. Another choice, here 12, or
    // none at all, gives 392 and 393.
    struct Caso {
        const char *escolha; // the level-2 choice, "" for none
        QStringList ids;
        QStringList nomes;
    } casos[] = {
        {"115", {"120", "116"}, {"Combater com Múltiplas Armas Maior", "Combater com Duas Armas Aprimorado"}},
        {"12", {"392", "393"}, {"Tiro Múltiplo", "Tiro Preciso"}},
        {"", {"392", "393"}, {"Tiro Múltiplo", "Tiro Preciso"}},
    };
    for (const Caso &c : casos) {
        // With no choice the slot is left out altogether, so the style row is still open when the
        // later rows are settled.
        const QString escolha = *c.escolha ? "Tal02=" + Slot(c.escolha, "Estilo", "tp", "2") + "\r\n" : QString();
        ficha("[Talentos]\r\nTal01=" + Slot("12", "Esquiva", "x", "1") + "\r\n" + escolha +
              "Tal05=" + Slot("781", "Estilo Maior", "p", "6") + "\r\nTal06=" + Slot("799", "Estilo Aprimorado", "", "6")
              + "\r\n");
        EstadoPersonagem().PerAllTal.clear();
        monta();
        const Tabela &t = EstadoPersonagem().talentos;
        ASSERT_EQ(t[2][ColTalento::Origem], "Ranger_2");
        EXPECT_EQ(QStringList({t[5][ColTalento::Id], t[6][ColTalento::Id]}), c.ids) << c.escolha;
        EXPECT_EQ(QStringList({t[5][ColTalento::Texto], t[6][ColTalento::Texto]}), c.nomes) << c.escolha;
        // Slot 05 was stored with type p, which must not survive on a row whose feat follows from
        // the style.
        EXPECT_EQ(t[5][ColTalento::Tipo], "");
        // A stored choice fills its choice row and joins the feat ids.
        EXPECT_EQ(QStringList({t[1][ColTalento::Id], t[1][ColTalento::Texto], t[1][ColTalento::Tipo]}),
                  QStringList({"12", "Esquiva", "x"}));
        EXPECT_EQ(t[1][ColTalento::DV], "1");
        EXPECT_TRUE(Uteis::ListContains("12", EstadoPersonagem().PerAllTal, true, false, false));
    }
    // Without carried choices nothing is written back.
    EXPECT_EQ(gravacoes, 0);
    // A save writes the headings to Tal00, so an empty slot also shows that the sheet was left
    // alone.
    EXPECT_EQ(le("Talentos", "Tal00"), "");
}

TEST_F(Talentos_, RangerStyleChosenAtRangerLevelTwoOnAnyCharacterLevel)
{
    // Fighter 1, then ranger: the style row comes at character level 3.
    sql(R"(insert into classe_niv_tal (ID_CLA, NIVEL, ID_TAL) values (9, 2, 800), (9, 5, 781);
           insert into talento (ID, TALENTO) values (800, 'Estilo de Combate do Ranger');)");
    // Ranger level 2 falls on character level 3, and ranger level 5 on character level 6. The
    // number in the row's text is the character level.
    niveis({{"1", 1}, {"9", 1}, {"9", 2}, {"9", 3}, {"9", 4}, {"9", 5}});
    Talentos::SetaTalentos();
    const int estilo = linha("Escolher - Estilo de Combate do Ranger 03");
    const int maior = linha("Estilo Maior");
    ASSERT_GT(estilo, 0);
    ASSERT_GT(maior, estilo);
    // The rows are looked up first and their indexes padded to two digits, because the slots can
    // only be written once the table shows where each row stands.
    ficha("[Talentos]\r\nTal" + Uteis::PadZeros(QString::number(estilo), 2) + "=" + Slot("115", "CDA", "", "3")
          + "\r\nTal" + Uteis::PadZeros(QString::number(maior), 2) + "=" + Slot("781", "Estilo Maior", "", "6") + "\r\n");
    // Only the second step runs, laying the new slots over the rows already built above.
    Talentos::MontaTalentos();
    EXPECT_EQ(EstadoPersonagem().talentos[maior][ColTalento::Id], "120");
}

TEST_F(Talentos_, CarriedChoicesFillTheFirstFittingRowThenTheSheetIsSavedOnce)
{
    niveis("1", 8);
    // An ability choice gives the ability and then the level, while a feat gives its name and then
    // the level. The list also holds choices that cannot be placed: a second ability for level 8,
    // a second feat for level 3 and an unknown feat.
    Uteis::EscolhasPendentes() = {{"Atributo", "Força", "8"},
                                  {"Esquiva", "3", ""},
                                  {"Ataque Poderoso", "3", ""},
                                  {"Atributo", "Carisma", "8"},
                                  {"Talento Inexistente", "1", ""},
                                  {"Ataque Poderoso", "6", ""}};
    monta();
    const Tabela &t = EstadoPersonagem().talentos;
    // 1 feat 01, 2 feat 03, 3 point 04, 4 feat 06, 5 point 08.
    ASSERT_EQ(t.size(), 6);
    EXPECT_EQ(t[5][ColTalento::Tipo], "Força");
    // Carisma found the level 8 point already taken by Força, and it must not slip into the level
    // 4 row.
    EXPECT_EQ(t[3][ColTalento::Tipo], "");
    EXPECT_EQ(QStringList({t[2][ColTalento::Id], t[2][ColTalento::Texto]}), QStringList({"12", "Esquiva"}));
    EXPECT_EQ(QStringList({t[4][ColTalento::Id], t[4][ColTalento::Texto]}), QStringList({"50", "Ataque Poderoso"}));
    EXPECT_EQ(t[1][ColTalento::Texto], "Escolher - Talento do Nível 01");
    // The list is emptied even of choices that found no row, so they are not tried again on the
    // next build.
    EXPECT_TRUE(Uteis::EscolhasPendentes().isEmpty());
    EXPECT_EQ(gravacoes, 1);
    // The heading row is saved as slot 00, which keeps the slot numbers equal to the row indexes.
    EXPECT_EQ(le("Talentos", "Tal00"),
              "<ID>ID_TAL</ID><TAL>Talentos ou Habilidades</TAL><TP>Tipo</TP><ID_TB>ID_TB</ID_TB><DV>DV</DV>");
    EXPECT_EQ(le("Talentos", "Tal02"), Slot("12", "Esquiva", "", "3"));
    EXPECT_EQ(le("Talentos", "Tal05"), Slot("", "+1 Ponto no Atributo", "Força", "8"));

    // The written slots read back to the same table, with nothing saved again.
    const Tabela antes = t;
    // The comparison needs the copy taken just above, since t refers to the live table that this
    // call rebuilds.
    monta();
    EXPECT_EQ(EstadoPersonagem().talentos, antes);
    EXPECT_EQ(gravacoes, 1);
}

TEST_F(Talentos_, BuildingProcessesNoWindowEvents)
{
    sql("insert into classe_niv_tal (ID_CLA, NIVEL, ID_TAL) values (1, 1, 50)");
    niveis("1", 20);
    bool correu = false;
    // Both a timer and a queued call are left waiting, so either would set the flag if the build
    // ran the event loop.
    QTimer::singleShot(0, [&] { correu = true; });
    QMetaObject::invokeMethod(QCoreApplication::instance(), [&] { correu = true; }, Qt::QueuedConnection);
    monta();
    EXPECT_FALSE(correu);
    // Running the loop now proves that the events really were waiting; without it, the check above
    // could pass for the wrong reason.
    QCoreApplication::processEvents();
    EXPECT_TRUE(correu);
}
