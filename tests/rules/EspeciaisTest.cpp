/*
 * Checks how spell-like abilities, special qualities and class feature texts are built from the
 * rules tables and the character's state. AddSpellLikeAbility and AddSpecialQuality append rows to
 * tables held in global state, one set for the character and one for the creature, and skip
 * duplicates. An always-active spell takes another path: its benefits go out through a hook, which
 * the fixture replaces so that the calls can be inspected. The remaining functions look up levels
 * and fill placeholders in texts. Database rows, hook and globals must be in place before a call
 * and are put back afterwards.
 */
#include "BancoRegras.h"
#include "Beneficio.h"
#include "Especiais.h"
#include "EstadoPersonagem.h"
#include "PrintQt.h"
#include "Stores.h"

using namespace Uteis;

namespace {

// One call caught by the benefit hook, its fields in the order of the hook's arguments.
struct Chamada {
    QString beneficio, modo, classe, origem;
    int idClasse;
};

class Especiais : public BancoRegras {
protected:
    QList<Chamada> chamadas;

    void SetUp() override
    {
        BancoRegras::SetUp();
        // The expected values below come from these rows. Spell 7 is known to class 3 at circle 2
        // and to class 5 at circle 3, spell 9 to class 4 at circle 1, and spell 99 to no class.
        // Spell 8 has "." as its benefits, which counts as having none.
        sql(R"(
insert into classe (ID, CLASSE) values (2,'Bardo'),(3,'Clérigo'),(4,'Guerreiro'),(5,'Mago');
insert into magias (ID, MAGIA, BENEFICIOS) values (7,'Força do Touro','<BF>|<FOR>4|'),(8,'Luz','.'),
  (9,'Mísseis',''),(99,'Sem Classe','');
insert into magias_cla (ID, ID_MAG, ID_CLA, NIVEL) values (1,7,3,2),(2,7,5,3),(3,8,3,0),(4,9,4,1);
insert into classe_niv (ID, ID_CLA, NIVEL, MD3) values (1,5,1,null),(2,5,3,-1),(3,5,5,1),(4,5,7,2);
insert into hsm (ID, ID_MOD, ID_MAG, QTD_DIA, NIV_CONJ, ATRIBUTO, TIPO, ID_CLA, CIRCULO) values
  (1,4,8,'3/dia','6','Car','1',3,0),(2,4,9,'1/dia','NIV','Int','1',5,1),(3,6,9,'1/dia','','','1',5,1);
insert into especiais (ID, AQ, NOME) values (40,'Q','Visão no Escuro'),(41,'A','Sopro');
insert into talento (ID, TALENTO, DESCRICAO, BENEFICIOS) values
  (50,'Fúria','Entra em fúria. ----Guerreiro---- {<DIA>Bônus de CLB e CLD|} fim','<BF>|<FOR>2|'),
  (51,'Expulsar','Nada aqui','<BF>|<VON>1|');
insert into classe_niv_tal (ID, ID_CLA, NIVEL, ID_TAL, TAL_DIA, TAL_DESC, TAL_BONUS) values
  (1,4,1,50,'1','',1),(2,4,3,50,'','',2),(3,4,4,50,'3','',null),(4,4,8,50,'5','',4),(5,4,1,51,'3','',null);
)");
        LimpaEstadoPersonagem();
        EspeciaisCriatura() = TEspeciaisCriatura();
        DonoAtuante() = QStringLiteral("Ficha");
        Store(Doc::Ficha).limpa();
        // Recording instead of applying keeps the character untouched, so a test sees just what
        // was asked for. The lambda holds this fixture's address, so it must not outlive the test.
        GanchoBeneficio() = [this](const QString &b, const QString &m, const QString &c, const QString &o, int id) {
            chamadas.append({b, m, c, o, id});
        };
    }
    void TearDown() override
    {
        // Put the real interpreter back before the fixture goes away, or a later benefit call
        // would write into a destroyed list.
        GanchoBeneficio() = &Beneficio_;
        DonoAtuante() = QStringLiteral("Ficha");
        // SetUp leaves this flag alone, so a test that turns it on relies on this line to keep it
        // from the next one.
        Sessao().vPDJ = false;
        Store(Doc::Ficha).limpa();
        LimpaEstadoPersonagem();
        EspeciaisCriatura() = TEspeciaisCriatura();
        BancoRegras::TearDown();
    }
    static const Tabela &hab() { return EstadoPersonagem().habilidadesMagicas; }
    static const Tabela &qual() { return EstadoPersonagem().qualidadesEspeciais; }
};

}

TEST_F(Especiais, SpellLikeDuplicatesBySourceSpellUsesAndKind)
{
    // The second call differs from the first in at most one of the four fields that make up a
    // row's identity. Level, attribute and benefits are the same in both calls.
    struct Caso {
        const char *nome;
        QStringList segunda; // source, spell, uses, kind of the second call
        int linhas;
    } casos[] = {
        {"the same again", {"TAL12", "9", "3/dia", "1"}, 1},
        {"another source", {"ITM5", "9", "3/dia", "1"}, 2},
        {"another spell", {"TAL12", "8", "3/dia", "1"}, 2},
        {"other uses", {"TAL12", "9", "1/dia", "1"}, 2},
        {"another kind", {"TAL12", "9", "3/dia", "2"}, 2},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        EstadoPersonagem().habilidadesMagicas.clear();
        AddSpellLikeAbility("TAL12", "9", "3/dia", "4", "Car", "1", "4", "1", "<ben>");
        AddSpellLikeAbility(c.segunda[0], c.segunda[1], c.segunda[2], "4", "Car", c.segunda[3], "4", "1", "<ben>");
        EXPECT_EQ(hab().size(), c.linhas);
    }
    // The row has one cell more than the call has arguments: the uses left, 3, taken from "3/dia"
    // and placed before the benefits.
    EXPECT_EQ(hab().first(), QStringList({"TAL12", "9", "3/dia", "4", "Car", "1", "4", "1", "3", "<ben>"}));
}

TEST_F(Especiais, HitDiceInUsesAndUsesLeftFromTheSheet)
{
    Sessao().vPDJ = true;
    // With 5 hit dice "DV/dia" is stored as "5/dia", and the uses left start at the same 5.
    PersonagemRegras().dadosVida = 5;
    AddSpellLikeAbility("TAL12", "9", "DV/dia", "", "Car", "1", "4", "1", "");
    ASSERT_EQ(hab().size(), 1);
    EXPECT_EQ(hab()[0][ColHabMagica::UsosDia], "5/dia");
    EXPECT_EQ(hab()[0][ColHabMagica::NivelConj], "5");
    EXPECT_EQ(hab()[0][ColHabMagica::Restantes], "5");

    // The sheet's count is keyed by source and spell id, and must be written before the call that
    // reads it: 2 is kept although the ability allows 5.
    MemIniOp(Doc::Ficha, "G", "Magias", "ITM5_9", "2");
    AddSpellLikeAbility("ITM5", "9", "NIV/dia", "", "Car", "1", "4", "1", "");
    EXPECT_EQ(hab()[1][ColHabMagica::UsosDia], "5/dia");
    EXPECT_EQ(hab()[1][ColHabMagica::Restantes], "2") << "the sheet's count wins";
}

TEST_F(Especiais, AlwaysActiveStoresTheSpellsBenefitsAndNoRow)
{
    AddSpellLikeAbility("RAC3", "7", "Sempre Ativa", "", "", "1", "", "", "");
    EXPECT_TRUE(hab().isEmpty());
    ASSERT_EQ(chamadas.size(), 1);
    EXPECT_EQ(chamadas[0].beneficio, "<BF>|<FOR>4|");
    EXPECT_EQ(chamadas[0].modo, "P");
    EXPECT_EQ(chamadas[0].classe, "BF");
    EXPECT_EQ(chamadas[0].origem, "MAG_7");
    EXPECT_EQ(chamadas[0].idClasse, 5) << "class 5 comes before class 3";

    // A creature's always-active spell goes to the creature; a spell without benefits is a row.
    DonoAtuante() = QStringLiteral("Aliados");
    AddSpellLikeAbility("MON2", "7", "sempre ativa", "", "", "1", "", "", "");
    ASSERT_EQ(chamadas.size(), 2);
    EXPECT_EQ(chamadas[1].modo, "M");
    // The "." of spell 8 leaves nothing to apply, so the hook stays silent and the creature gets
    // an ordinary row.
    AddSpellLikeAbility("MON2", "8", "Sempre Ativa", "", "", "1", "", "", "");
    EXPECT_EQ(chamadas.size(), 2);
    EXPECT_EQ(EspeciaisCriatura().habilidadesMagicas.size(), 1);
    EXPECT_TRUE(hab().isEmpty());
}

TEST_F(Especiais, CircleAndCasterLevelLookUps)
{
    // Empty inputs are looked up and given ones kept. For class 5 at circle 3 the answer is level
    // 5, the first of its seeded levels with a positive MD3 (null, -1, 1, 2 at levels 1, 3, 5, 7).
    struct Caso {
        const char *nome;
        const char *magia, *nivel, *classe, *circulo;
        const char *nivelFim, *classeFim, *circuloFim;
    } casos[] = {
        {"circle from class 5 before 3", "7", "", "", "", "5", "5", "3"},
        {"circle from the class given", "7", "", "3", "", "", "3", "2"},
        {"everything known", "7", "1", "3", "1", "1", "3", "1"},
        {"circle 10 looks nothing up", "7", "", "5", "10", "", "5", "10"},
        {"circle x with no class knowing the spell", "99", "", "", "x", "", "", "x"},
        {"spell id that is no number", "7 or 1=1", "", "", "", "", "", ""},
        {"class id that is no number counts as none", "7", "", "5;", "", "5", "5", "3"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // The function writes its answers into these three strings, so each case needs fresh
        // copies.
        QString nivel = c.nivel, classe = c.classe, circulo = c.circulo;
        SpellLevelForClass(c.magia, nivel, classe, circulo);
        EXPECT_EQ(nivel, c.nivelFim);
        EXPECT_EQ(classe, c.classeFim);
        EXPECT_EQ(circulo, c.circuloFim);
    }
    EXPECT_EQ(ErrorBuffer(), QString()) << "no statement was refused";
}

TEST_F(Especiais, ListedAndSourceAbilities)
{
    PersonagemRegras().nivel = 6;
    // One HSM item lists several spells, parted by "-". At level 6 "NIV/dia" becomes "6/dia", and
    // class 4 with circle 1 for spell 9 comes from magias_cla.
    AddSpellLikeAbility("HAB3", "", "", "4", "", "", "", "", "<HSM>9[NIV/dia][2]-8[1/dia]|");
    ASSERT_EQ(hab().size(), 2);
    EXPECT_EQ(hab()[0].mid(0, 8), QStringList({"HAB3", "9", "6/dia", "4", "", "1", "4", "1"}));
    EXPECT_EQ(hab()[1][ColHabMagica::IdMagia], "8");

    // The template's hsm rows, once however often they are asked for.
    for (int i = 0; i < 2; ++i)
        AddSpellLikeAbility("MOD4", "", "", "", "", "", "", "", "");
    // Two listed spells plus the two hsm rows of ID_MOD 4 make four; the second pass adds nothing,
    // and the row of ID_MOD 6 is left out.
    ASSERT_EQ(hab().size(), 4);
    EXPECT_EQ(hab()[2].mid(0, 8), QStringList({"MOD4", "8", "3/dia", "6", "Car", "1", "3", "0"}));
    EXPECT_EQ(hab()[3][ColHabMagica::NivelConj], "6") << "NIV means the character's level";
    // A source whose id is no number, or an empty source, adds no row and runs no failing
    // statement.
    AddSpellLikeAbility("MODx", "", "", "", "", "", "", "", "");
    AddSpellLikeAbility("", "", "", "", "", "", "", "", "");
    EXPECT_EQ(hab().size(), 4);
    EXPECT_EQ(ErrorBuffer(), QString());
}

TEST_F(Especiais, SpecialQualities)
{
    struct Passo {
        const char *id, *aq, *nome, *complemento;
    };
    // Complements compare as numbers: 10 replaces 5, which text order would rank the other way,
    // and 3 does not. Without an id a repeated attack is kept twice, while a repeated id is stored
    // once. An empty kind is filled from especiais, by id or else by name.
    struct Caso {
        const char *nome;
        QList<Passo> passos;
        QList<QStringList> linhas; // id, AQ, name, complement
    } casos[] = {
        {"complement raised", {{"", "Q", "Resistência a Fogo", "5"}, {"", "Q", "Resistência a Fogo", "10"}},
         {{"", "Q", "Resistência a Fogo", "10"}}},
        {"complement kept", {{"", "Q", "Resistência a Fogo", "5"}, {"", "Q", "Resistência a Fogo", "3"}},
         {{"", "Q", "Resistência a Fogo", "5"}}},
        {"attacks of one name", {{"", "A", "Sopro", "2d6"}, {"", "A", "Sopro", "2d6"}},
         {{"", "A", "Sopro", "2d6"}, {"", "A", "Sopro", "2d6"}}},
        {"one id once", {{"40", "A", "Olhar", ""}, {"40", "A", "Olhar", ""}}, {{"40", "A", "Olhar", ""}}},
        {"never the unchosen resistance", {{"", "Q", "Resistência a LST", "5"}}, {}},
        {"kind from the id", {{"40", "", "Visão", "18"}}, {{"40", "Q", "Visão", "18"}}},
        {"kind from the name, no id", {{"", "", "Sopro", ""}}, {{"", "A", "Sopro", ""}}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        EstadoPersonagem().qualidadesEspeciais.clear();
        for (const Passo &p : c.passos)
            AddSpecialQuality(p.id, p.aq, p.nome, p.complemento, "", "P", "REF", "15", "Reduz", "2", "d6", "");
        ASSERT_EQ(qual().size(), c.linhas.size());
        for (qsizetype i = 0; i < qual().size(); ++i)
            EXPECT_EQ(qual()[i].mid(0, 4), c.linhas[i]);
    }
    // Looks at the row left by the last case; the size test avoids indexing an empty table.
    EXPECT_EQ(qual().isEmpty() ? 0 : qual()[0].size(), ColQualidade::Colunas);

    AddSpecialQuality("", "Q", "Faro", "", "", "M", "", "", "", "", "", "");
    // Mode "X" must not reach the creature's table, which keeps the single row from mode "M".
    AddSpecialQuality("", "Q", "Faro", "", "", "X", "", "", "", "", "", "");
    ASSERT_EQ(EspeciaisCriatura().qualidadesEspeciais.size(), 1);
    EXPECT_EQ(EspeciaisCriatura().qualidadesEspeciais[0].size(), ColQualidade::ColunasCriatura);
}

TEST_F(Especiais, ClassFeatureTextAndClassLevelFeats)
{
    // The first row is a header. The result needs the level 5 row: at level 2 both the bonus and
    // the daily uses would be 1.
    PersonagemRegras().niveisClasse = {{"ID", "NV"}, {"4", "2"}, {"4", "5"}};
    // The block in braces after the class name in the description replaces the feat's own
    // benefits. CLB becomes 2, from level 3, and CLD becomes 3, from level 4, as the later or
    // earlier empty cells are passed over; level 8 is out of reach.
    EXPECT_EQ(ClassFeatureText("50", "", "Guerreiro_3"), "<DIA>Bônus de 2 e 3|");
    EXPECT_EQ(EstadoPersonagem().sufixoNivel, "(Bônus de 2 e 3/dia)");
    EXPECT_EQ(ClassFeatureText("50", "4", ""), "<DIA>Bônus de 2 e 3|") << "name from the class id";
    EXPECT_EQ(ClassFeatureText("50", "5", ""), "<BF>|<FOR>2|") << "no block for this class";
    EXPECT_EQ(ClassFeatureText("50", "", ""), "<BF>|<FOR>2|");

    EXPECT_EQ(ClassLevelFeats("<DIA>CLD|", "4", "51"), "<DIA>3|");
    EXPECT_EQ(EstadoPersonagem().sufixoNivel, "(3/dia)");
    // A text without DIA comes back unchanged, but the suffix left by the previous call must still
    // be cleared.
    EXPECT_EQ(ClassLevelFeats("<FOR>2|", "4", "51"), "<FOR>2|");
    EXPECT_EQ(EstadoPersonagem().sufixoNivel, "");
    EXPECT_EQ(ClassLevelFeats("<DIA>CLD|", "4", "51 or 1"), "<DIA>|") << "no number, no rows";
    EXPECT_EQ(ErrorBuffer(), QString());
}
