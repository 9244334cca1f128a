/*
 * Runs requirement strings, made of tags that each end in a bar, against one fixed character and
 * checks both the verdict and the report of what is missing. The character is spread over global
 * state, the sheet's store and rows of the rules database, which the fixture fills before each
 * test and clears after it. The report works through a shared buffer: it must hold some text
 * before the check for a report to be written, and it holds the result's report afterwards. Later
 * tests change single values of the character and check again, then ask which classes and feats it
 * qualifies for.
 */
#include "BancoRegras.h"
#include "EstadoPersonagem.h"
#include "IFormNiveis.h"
#include "Prerequisitos.h"
#include "PrintQt.h"
#include "Stores.h"

using namespace Uteis;

namespace {

// A levels form whose feat grid has one selected row.
class NiveisFalsoPrerequisitos : public TEdicoesNiveis {
public:
    // -1 stands for no selected row.
    int linha = -1;
    QString nivel;
    int LinhaTalentoSelecionada() const override { return linha; }
    // Column 6 of the selected row alone has a value, so a read of another row or column gets an
    // empty cell.
    QString CelulaTalento(int coluna, int l) const override { return coluna == 6 && l == linha ? nivel : QString(); }
};

QStringList linhaTalento(const QString &id, const QString &dv)
{
    // The row has its full width so that other columns can be read as empty text.
    QStringList l(ColTalento::Colunas);
    l[ColTalento::Id] = id;
    l[ColTalento::DV] = dv;
    return l;
}

// A level-5 human fighter 3 / class-427 4 of the rules rows below: feats 1 and 12,
// Spot (ranks 5,5), Craft (weaponsmithing) 4, Common and Elven, Medium, lawful good.
class Prerequisitos : public BancoRegras {
protected:
    void SetUp() override
    {
        BancoRegras::SetUp();
        // The rows cover the edges as well: feat 4 has no source, feat 12 has no row at all, and
        // class 51 has a skill row that asks 0 ranks.
        sql(R"(
insert into talento (ID, TALENTO, ID_FON, PRE_REQUISITOS) values
  (1, 'Ataque Poderoso', 1, '<FOR>13|'), (2, 'Trespassar', 1, '<TAL>1|<FOR>13|'),
  (3, 'Separar Aprimorado', 1, '<TAL>1|<BBA>6|'), (4, 'Sem Fonte', 0, '');
insert into classe (ID, CLASSE, ID_FON, PRE_REQUISITOS) values
  (6, 'Guerreiro', 1, ''), (427, 'Espadachim', 1, ''), (430, 'Lâmina', 1, ''),
  (50, 'Mestre de Armas', 1, '<BBA>4|'), (51, 'Arquimago', 1, '<MCC>A7|'),
  (52, 'Artesão', 1, '<BBA>1|');
insert into classe_prc (ID, ID_CLA, ID_PRC, EXIGIDO, TIPO) values
  (1, 50, 8, 5, ''), (2, 50, 4, 4, 'Armoaria'), (3, 51, 8, 0, ''), (4, 52, 8, 9, '');
insert into pericias (ID, PERICIA) values (4, 'Ofícios'), (8, 'Observar');
insert into idiomas (ID, IDIOMA) values (1, 'Comum'), (2, 'Élfico'), (3, 'Anão');
insert into listas (ID, NOME) values (40, 'Ordem da Chama');
insert into divindade (ID, NOME) values (7, 'Heironeous'), (8, 'Hextor');
insert into item (ID, ITEM) values (727, 'Espada Longa');
)");
        CreateStores();
        // The store and the accessors below are shared by the whole program, so leftovers of an
        // earlier test would change the verdicts here.
        Store(Doc::Ficha).limpa();
        LimpaEstadoPersonagem();
        RelatorioPrereqs().clear();
        FormNiveisPrereqs() = nullptr;
        LigacoesRegras() = TLigacoesRegras();

        TPersonagemRegras &p = PersonagemRegras();
        p.tamanho = 4;
        p.nivel = 5;
        p.bba = 4;
        p.registroRaca = QStringLiteral("<RACIAL>Humanoide (Humano)</RACIAL>");
        p.modificadores = {2, 1, 1, 0, 0, -1};
        // The first row is a heading. These levels add up to 7 while nivel is 5, and <NV>6| must
        // fail, so the character level is not taken from this table.
        p.niveisClasse = {{"ID", "NV"}, {"6", "3"}, {"427", "4"}};
        p.movimento = Tabela(LinhaMovimento::Linhas, QStringList(LinhaMovimento::Colunas));

        TEstadoPersonagem &e = EstadoPersonagem();
        e.nivelEfetivo = 5;
        // Row 0 is a heading here too. Feat 3 sits at level 9, above nivelEfetivo 5, so it must
        // count as not taken although it is in the grid.
        e.talentos = {QStringList(ColTalento::Colunas), linhaTalento("1", "1"), linhaTalento("12", "3"),
                      linhaTalento("3", "9")};
        e.PerAllTal = QStringLiteral("1,12");
        // Cells are id, name, specialty and ranks. The ranks "5,5" use a decimal comma and mean
        // five and a half: <PRC>8[5.5]| is met and 8[5.6] is not.
        e.pericias = {QStringList(), {"8", "Observar", "", "5,5"}, {"4", "Ofícios", "Armoaria", "4"}};
        e.idiomas = {{"ID", "Idioma", "Origem"}, {"1", "Comum", ""}, {"2", "Élfico", ""}};
        e.qualidadesEspeciais = {{"33", "Q", "Visão no Escuro"}};
        e.nomeRaca = QStringLiteral("Humano");
        e.tendenciaLei = QStringLiteral("Leal");
        e.tendenciaMoral = QStringLiteral("Bom");
        e.organizacoes = QStringLiteral("12,40");
        e.divindade = QStringLiteral("Heironeous");
        e.dominios = QStringLiteral("3,9");
        e.PerAllItm = QStringLiteral("5,727");
        e.MAC = 2;
        e.nivelArcano = 5;
        e.circuloArcano = 3;
        // The feat counts are kept by kind; <NTL>Metam/CriaItem 2| is met by adding one metamagic
        // and one item creation feat.
        e.talentosGuerreiro = 2;
        e.talentosMetamagicos = 1;
        e.talentosCriacao = 1;
        e.talentosMetapsionicos = 1;
        e.nivelPsionico = 3;
        e.circuloPsionico = 2;
        // Strength comes first and Charisma last. Saves add the ability modifier to their base:
        // Fortitude 6 + 1 meets 7, while Reflex 2 + 1 misses 4.
        e.atributosBase = {14, 12, 12, 10, 10, 8};
        e.baseFort = 6;
        e.baseRef = 2;
        e.baseVon = 2;
    }
    void TearDown() override
    {
        LimpaEstadoPersonagem();
        RelatorioPrereqs().clear();
        // A test may have stored the address of its own local form here, and that form is gone by
        // the time this runs.
        FormNiveisPrereqs() = nullptr;
        LigacoesRegras() = TLigacoesRegras();
        BancoRegras::TearDown();
    }

    // Checked with the report seeded.
    TResultadoPrereqs com(const QString &s, const QString &dono = QStringLiteral("P"))
    {
        // The seed switches the report on, because an empty buffer means that none is wanted. It
        // never shows in the result, and setting it anew drops the previous check's text.
        RelatorioPrereqs() = QStringLiteral("*");
        return CheckPrereqs(s, dono);
    }
};

}

TEST_F(Prerequisitos, EachTagMetAndMissedWithItsReport)
{
    struct Caso {
        const char *texto;
        bool atende;
        const char *relatorio;
    };
    // Lists differ in how they are met: <TAL> and <IDM> need every element, while <ESP>, <RAC> and
    // <DOM> need one. A met requirement can still leave a report, as <ESP>5,33,6| does with the
    // quality tried before the match. A tag with nothing to check, such as <CLA>| or an unknown
    // <NTL> kind, passes.
    const Caso casos[] = {
        {"", true, ""},
        {"   ", true, ""},
        {"<MAC>2|", true, "Valor de Mácula: 2 Atual: 2"},
        {"<MAC>3|", false, "Valor de Mácula: 3 Atual: 2"},
        {"<TAL>1,12|", true, ""},
        // Feat 3 sits at a row above the effective level: not yet taken.
        {"<TAL>3|", false, "Talento: Separar Aprimorado"},
        {"<TAL>001|", true, ""},
        {"<ESP>33|", true, ""},
        {"<ESP>5,33,6|", true, "Especial: 5"},
        {"<ESP>5,6|", false, "Especial: 5, Especial: 6"},
        {"<PRC>8[5]|", true, ""},
        {"<PRC>8[6]|", false, "Perícia: Observar 6 Graduações"},
        {"<PRC>8[5.5]|", true, ""},
        {"<PRC>8[5.6]|", false, "Perícia: Observar 5.6 Graduações"},
        {"<PRC>4[4](ARMOARIA)|", true, ""},
        {"<PRC>4[2](Alquimia)|", false, "Perícia: Ofícios (Alquimia) 2 Graduações"},
        // No specialty matches only a row without one.
        {"<PRC>4[2]|", false, "Perícia: Ofícios 2 Graduações"},
        {"<RAC>Elfo,humano|", true, ""},
        {"<RAC>Elfo,Anão|", false, "Raça: Anão"},
        {"<RAC>humanoide|", true, ""},
        {"<IDM>Qualquer,1|", true, ""},
        {"<IDM>1,3|", false, "Idioma: 3"},
        {"<ARM>727|", true, ""},
        {"<ARM>9|", false, "Possuir a Arma "},
        {"<ORG>40|", true, ""},
        {"<ORG>41|", false, "Associar-se a  (Organização na guia de Personagem)"},
        {"<DIV>7|", true, ""},
        {"<DIV>8|", false, "Ser devoto de Hextor (Divindade Patrona na guia de Personagem)"},
        // A deity the database does not know is no match for a character without one.
        {"<DIV>99|", false, "Ser devoto de  (Divindade Patrona na guia de Personagem)"},
        {"<CLA>6[3]|", true, ""},
        {"<CLA>427|", true, ""},
        {"<CLA>430|", false, "1 níveis na classe Lâmina"},
        {"<CLA>|", true, ""},
        {"<NV>5|", true, ""},
        {"<NV>6|", false, "6º níveis de personagem"},
        {"<BBA>4|", true, ""},
        {"<BBA>5|", false, "Bônus Base de Ataque: 5"},
        {"<NCJ>A5|", true, ""},
        {"<NCJ>D1|", false, "Nível de Conjurador Divino: 1"},
        {"<NCJ>Q5|", true, ""},
        {"<NCJ>7|", true, ""},
        {"<MCC>A4|", false, "Conjurar Magias Arcanas de 4º Circulo"},
        {"<MCC>Q3|", true, ""},
        {"<NTL>Guerreiro 2|", true, ""},
        {"<NTL>Metamágico 2|", false, "2 Talentos Metamágicos"},
        {"<NTL>Metam/CriaItem 2|", true, ""},
        {"<NTL>Criação de Item 3|", false, "3 Talentos de Criação de Item"},
        {"<NTL>Outro 9|", true, ""},
        // Psionic: the manifester level and the highest power level, never a caster's.
        {"<NCJ>P3|", true, ""},
        {"<NCJ>P5|", false, "Nível de Manifestante: 5"},
        {"<MCC>P2|", true, ""},
        {"<MCC>P3|", false, "Manifestar Poderes de 3º Circulo"},
        {"<NTL>Metapsiônico1|", true, ""},
        {"<NTL>Metapsiônico2|", false, "2 Talentos Metapsiônicos"},
        {"<FOR>14|", true, ""},
        {"<CAR>9|", false, "Carisma 9 ou maior"},
        {"<FORT>7|", true, ""},
        {"<REF>4|", false, "Reflexos 4 ou maior"},
        {"<VON>2|", true, ""},
        {"<RM>|", false, "Possuir Resistência à Magia"},
        {"<RD>|", false, "Possuir Redução de Dano"},
        {"<VOO>|", false, "Possuir Deslocamento Voo"},
        {"<CAN>|", false, "Possuir CA Natural"},
        {"<PNV>|", false, "Apenas para o 1º Nível"},
        {"<DOM>1,9|", true, ""},
        {"<DOM>1,2|", false, "Domínio de Clérigo: 1,2"},
    };
    for (const Caso &c : casos) {
        const TResultadoPrereqs r = com(QString::fromUtf8(c.texto));
        EXPECT_EQ(r.atende, c.atende) << c.texto;
        EXPECT_EQ(r.relatorio, QString::fromUtf8(c.relatorio)) << c.texto;
        // The shared buffer must end up equal to the returned report, with the seed gone.
        EXPECT_EQ(RelatorioPrereqs(), r.relatorio) << c.texto;
    }
}

TEST_F(Prerequisitos, ValuesReadFromTheSheetAndTheState)
{
    TEstadoPersonagem &e = EstadoPersonagem();
    e.resistenciaMagia = 12;
    e.reducaoDano = QStringLiteral("5/mágica");
    // Column 3 of the fixed row is what <VOO> reads, and it may hold a decimal comma.
    PersonagemRegras().movimento[LinhaMovimento::Fixo][3] = QStringLiteral("12,5");
    // Natural armour and sex are read from the sheet's store, not from the state structures, so
    // they are set through MemIniOp.
    MemIniOp(Doc::Ficha, "G", "Imprimir", "CA_NAT", "2");
    MemIniOp(Doc::Ficha, "G", "Persona", "Sexo", "1");
    EXPECT_TRUE(com("<RM>|<RD>|<VOO>|<CAN>|<SEX>Feminino|").atende);
    EXPECT_FALSE(com("<SEX>Masculino|").atende);
    EXPECT_EQ(RelatorioPrereqs(), "Sexo: Masculino");
    // A Sexo number with no word is not checked.
    MemIniOp(Doc::Ficha, "G", "Persona", "Sexo", "7");
    EXPECT_TRUE(com("<SEX>Masculino|").atende);
}

TEST_F(Prerequisitos, FirstLevelOnlyFollowsTheLevelsFormsSelectedRow)
{
    NiveisFalsoPrerequisitos f;
    FormNiveisPrereqs() = &f;
    struct Caso {
        int nivelPersonagem;
        int linha;
        const char *nivelLinha;
        // A selected feat row decides by its own level: row 3 at level 1 passes for a level 5
        // character, and at level 4 it fails for a level 1 character. Row 0 is the heading and
        // counts like no selection, which leaves the character's level to decide.
        bool atende;
    } casos[] = {
        {1, -1, "", true}, {5, -1, "", false}, {5, 0, "1", false}, {5, 3, "1", true}, {1, 3, "4", false},
    };
    for (const Caso &c : casos) {
        PersonagemRegras().nivel = c.nivelPersonagem;
        f.linha = c.linha;
        f.nivel = QString::fromUtf8(c.nivelLinha);
        EXPECT_EQ(com("<PNV>|").atende, c.atende) << c.nivelPersonagem << " " << c.linha;
    }
}

TEST_F(Prerequisitos, OtherOwnersMeetEverything)
{
    // Only the owner "P" is checked, and the case matters: "p" passes with base attack 20 as "M"
    // does. The report is emptied even though nothing was tested.
    EXPECT_TRUE(com("<BBA>20|<TAL>3|", "M").atende);
    EXPECT_TRUE(com("<BBA>20|<TAL>3|", "p").atende);
    EXPECT_EQ(RelatorioPrereqs(), "");
}

TEST_F(Prerequisitos, FeatAlternatives)
{
    // Base attack 4 with either feat.
    EXPECT_TRUE(com("<TAL>1,ou,2|<BBA>4|").atende);
    // Feat 2 is not held, so the second alternative has to carry this one.
    EXPECT_TRUE(com("<TAL>2,ou,12|<BBA>4|").atende);
    EXPECT_FALSE(com("<TAL>2,ou,3|<BBA>4|").atende);
    // The tags outside the alternative apply whichever feat is chosen: base attack 4 misses 5.
    EXPECT_FALSE(com("<TAL>1,ou,2|<BBA>5|").atende);
    // The other elements stay required.
    EXPECT_TRUE(com("<TAL>12,2,ou,1|").atende);
    // The "ou" joins only its two neighbours, so this reads as 3 and (2 or 1), and the missing
    // feat 3 fails it.
    EXPECT_FALSE(com("<TAL>3,2,ou,1|").atende);
    EXPECT_TRUE(com("<TAL>2,ou,3,ou,1|").atende);
    // Skill alternatives when the feat list has none, and inside one alternative.
    EXPECT_TRUE(com("<TAL>1|<PRC>8[9],ou,4[4](Armoaria),|").atende);
    // The comma left after the last alternative must not count as an empty one that is met.
    EXPECT_FALSE(com("<TAL>1|<PRC>8[9],ou,4[9](Armoaria),|").atende);
    // Both lists have alternatives here, and the pair that works is the second feat with the
    // second skill entry.
    EXPECT_TRUE(com("<TAL>2,ou,1|<PRC>8[9],ou,8[5]|").atende);
    EXPECT_FALSE(com("<TAL>2,ou,1|<PRC>8[9],ou,4[9](Armoaria)|").atende);
}

TEST_F(Prerequisitos, SpecialQualityAlternativeKeepsTheFirstReport)
{
    const TResultadoPrereqs r = com("<BBA>9|ou<ESP>33|");
    EXPECT_TRUE(r.atende);
    // The quality rescues the verdict but not the text: the failed base attack stays in the report
    // of a met requirement.
    EXPECT_EQ(r.relatorio, "Bônus Base de Ataque: 9");
    EXPECT_FALSE(com("<BBA>9|ou<ESP>34|").atende);
    EXPECT_EQ(RelatorioPrereqs(), "Bônus Base de Ataque: 9, Especial: 34");
    // A failed alternative does no harm when the requirement before it is met.
    EXPECT_TRUE(com("<BBA>4|ou<ESP>34|").atende);
}

TEST_F(Prerequisitos, Alignment)
{
    // In a two-digit value the first digit tests law and the second morals: "13" takes lawful evil
    // and refuses both lawful good and chaotic evil. In "1ou3" either half is enough. "04" ignores
    // law and refuses only good among the cases here. An empty value is never met, unlike an empty
    // <CLA>.
    struct Caso {
        const char *lei, *moral, *valor;
        bool atende;
    } casos[] = {
        {"Leal", "Mau", "13", true},      {"Leal", "Bom", "13", false},    {"Caótico", "Mau", "13", false},
        {"Leal", "Bom", "1ou3", true},    {"Caótico", "Mau", "1ou3", true}, {"Neutro", "Neutro", "1ou3", false},
        {"Caótico", "Mau", "04", true},   {"Leal", "Bom", "04", false},    {"Neutro", "Neutro", "04", true},
        {"Neutro", "Bom", "25", true},    {"Leal", "Bom", "55", true},     {"Caótico", "Bom", "55", false},
        {"Leal", "Bom", "91", false},     {"Leal", "Bom", "", false},
    };
    for (const Caso &c : casos) {
        EstadoPersonagem().tendenciaLei = QString::fromUtf8(c.lei);
        EstadoPersonagem().tendenciaMoral = QString::fromUtf8(c.moral);
        const TResultadoPrereqs r = com(QStringLiteral("<TEN>%1|").arg(QString::fromUtf8(c.valor)));
        EXPECT_EQ(r.atende, c.atende) << c.lei << " " << c.moral << " " << c.valor;
        EXPECT_EQ(r.relatorio, c.atende ? "" : "Tendência Incompatível") << c.valor;
    }
}

TEST_F(Prerequisitos, Size)
{
    // The index is the size step, so the fixture's size 4 is medium; the names only label
    // failures.
    const char *const nomes[] = {"minúsculo", "diminuto", "miúdo",  "pequeno",  "médio",
                                 "grande",    "enorme",   "imenso", "colossal", "colossal+"};
    for (int passo = 0; passo <= 9; ++passo) {
        PersonagemRegras().tamanho = passo;
        // The range includes the size it names, here steps 0 to 4, and the case and the space
        // after the comma do not matter.
        EXPECT_EQ(com("<TAM>médio,ou Menor|").atende, passo <= 4) << nomes[passo];
        EXPECT_EQ(com("<TAM>Grande, ou maior|").atende, passo >= 5) << nomes[passo];
        EXPECT_EQ(com("<TAM>pequeno|").atende, passo == 3) << nomes[passo];
        EXPECT_EQ(com("<TAM>Colossal+|").atende, passo == 9) << nomes[passo];
        // Starting from colossal, "ou maior" reaches step 9 as well, while the bare names above
        // match one step each.
        EXPECT_EQ(com("<TAM>colossal,ou maior|").atende, passo >= 8) << nomes[passo];
    }
    PersonagemRegras().tamanho = 4;
    EXPECT_FALSE(com("<TAM>grande,ou maior|").atende);
    // The report repeats the size as the requirement wrote it.
    EXPECT_EQ(RelatorioPrereqs(), "Tamanho: grande,ou maior");
}

TEST_F(Prerequisitos, FighterLevelsCountHalfTheSwordClasses)
{
    // 3 levels in class 6 and 4 in class 427: 3 + 2.
    EXPECT_TRUE(com("<CLA>6[5]|").atende);
    EXPECT_FALSE(com("<CLA>6[6]|").atende);
    EXPECT_EQ(RelatorioPrereqs(), "6 níveis na classe Guerreiro");
    // Levels 1 and 2 in the two sword classes add 1 once halved and rounded down: 3 + 1 = 4.
    PersonagemRegras().niveisClasse = {{"ID", "NV"}, {"6", "3"}, {"427", "1"}, {"430", "2"}};
    EXPECT_TRUE(com("<CLA>6[4]|").atende);
    // Levels in the sword classes alone are no fighter levels.
    PersonagemRegras().niveisClasse = {{"ID", "NV"}, {"427", "8"}};
    EXPECT_FALSE(com("<CLA>6[1]|").atende);
    // Even zero levels are refused, because class 6 itself has to be present for the sword classes
    // to count.
    EXPECT_FALSE(com("<CLA>6[0]|").atende);
}

TEST_F(Prerequisitos, LanguagesWithAndWithoutReport)
{
    EXPECT_TRUE(com("<IDM>1,2|").atende);
    EXPECT_FALSE(com("<IDM>1,3|").atende);
    // Without the seed the verdict stays the same and the report stays empty, even for a language
    // that is missing.
    RelatorioPrereqs().clear();
    EXPECT_TRUE(CheckPrereqs("<IDM>2,1|", "P").atende);
    const TResultadoPrereqs r = CheckPrereqs("<IDM>1,3|", "P");
    EXPECT_FALSE(r.atende);
    EXPECT_EQ(r.relatorio, "");
}

TEST_F(Prerequisitos, ReportListsTheMissingFeatsAndStopsThere)
{
    // Tags are checked in a fixed order, not as written: <FOR> stands first here, yet the feats
    // are tested before it. All missing feats are listed, and feat 12 is held, so it is left out.
    const TResultadoPrereqs r = com("<FOR>20|<TAL>2,3,12|");
    EXPECT_FALSE(r.atende);
    // Strength comes later in the order and is never looked at.
    EXPECT_EQ(r.relatorio, "Talento: Trespassar, Talento: Separar Aprimorado");
    EXPECT_EQ(com("<BBA>9|<FOR>20|").relatorio, "Bônus Base de Ataque: 9");
    // The seed alone leaves nothing.
    EXPECT_EQ(com("<BBA>1|").relatorio, "");
}

TEST_F(Prerequisitos, ClassSkillRequirements)
{
    // Skill rows become one <PRC> tag with entries joined by commas, each with its ranks in
    // brackets and then the specialty, if there is one.
    EXPECT_EQ(ClassSkillPrereqs("50"), "<PRC>8[5],4[4](Armoaria)|");
    // A row that asks 0 ranks makes no requirement, so the tag is left out altogether.
    EXPECT_EQ(ClassSkillPrereqs("51"), "");
    EXPECT_EQ(ClassSkillPrereqs("6"), "");
    // An id that is not a plain number gives no requirement instead of the rows of other classes.
    EXPECT_EQ(ClassSkillPrereqs("50 or 1=1"), "");
    EXPECT_TRUE(com("<BBA>4|" + ClassSkillPrereqs("50")).atende);
    // The skill tag joins the base attack tag and fails alone: 9 ranks are asked and the character
    // has 5.5.
    EXPECT_FALSE(com("<BBA>4|" + ClassSkillPrereqs("52")).atende);
    EXPECT_EQ(RelatorioPrereqs(), "Perícia: Observar 9 Graduações");
}

TEST_F(Prerequisitos, SourceListsQualifyWhatTheCharacterMeets)
{
    // SetUp puts LigacoesRegras back to its default, so this test makes the link itself before it
    // asks for the lists.
    LigaPrereqs();
    // 50 met (base attack 4, its skills), 51 missed (no 7th circle), 52 missed (Spot 9).
    EXPECT_EQ(PrereqsBySource("classe", "P"), "6,50,427,430");
    // 1 met (Strength 14), 2 met (feat 1), 3 missed (base attack 6); 4 and 12 have no source.
    EXPECT_EQ(PrereqsBySource("talento", "P"), "1,2");
    // Strength 12 misses the 13 that feats 1 and 2 both ask, and feat 3 was already missing.
    EstadoPersonagem().atributosBase[0] = 12;
    EXPECT_EQ(PrereqsBySource("talento", "P"), "");
    // An epic feat asks the 21st level even when its row names nothing else, and a lower
    // level in its row does not undo that.
    sql("insert into talento (ID, TALENTO, ID_FON, TIPO, PRE_REQUISITOS) values "
        "(65, 'Reflexos Épicos', 1, 'Épico', NULL), (66, 'Vigor Épico', 1, 'Épico', '<NV>3|'), "
        "(67, 'Prontidão', 1, 'Geral', NULL);");
    // Feat 67 has a null requirement and is not epic, so it qualifies at level 5, while 65 and 66
    // wait for level 21.
    EXPECT_EQ(PrereqsBySource("talento", "P"), "67");
    PersonagemRegras().nivel = 21;
    EXPECT_EQ(PrereqsBySource("talento", "P"), "65,66,67");
    // A feat of another type gets its requirement back unchanged, with no level added.
    EXPECT_EQ(FeatPrereqs("Geral", "<FOR>13|"), "<FOR>13|");
    // The check wants no report: none is left behind.
    EXPECT_EQ(RelatorioPrereqs(), "");
}
