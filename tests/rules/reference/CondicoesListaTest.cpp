// The list page's conditions per kind: the text each panel state gives, and that the
// text runs on the rules database and lists the entries it should.
#include "PrintQt.h"
#include "CondicoesLista.h"
#include "ListaDescricoes.h"
#include "RegrasLista.h"

#include "Campanha.h"
#include "Consulta.h"

#include <functional>
#include <gtest/gtest.h>

using namespace Descricoes;

namespace {


// Builds a chosen combo item from its text. The index defaults to 1 because index 0 is the "Todas"
// item and adds no filter, so cases pass an index only where the position matters.
TEscolha e(const QString &t, int i = 1) { return TEscolha::De(i, t); }

// One row of a test table: how the panel is filled, the condition text it must give and the
// entries that text must list.
struct Caso {
    const char *nome;
    int tipo;
    // May be nullptr, which stands for a panel with nothing chosen.
    std::function<void(TPainelLista &)> painel;
    // Compared character by character, so the order of the terms and stray or double spaces count
    // too.
    QString condicao;
    QStringList listados; // names (F1) the condition lists from the fixture, in order
};

// Checks each condition twice: as text, and by running it on the rules database. The second check
// catches text that matches the expectation but is bad SQL or picks the wrong rows.
class CondicoesLista : public ::testing::Test {
protected:
    RegrasLista regras;
    // Campanha() is global state, and one test below sets its sources. Resetting it before and
    // after each test keeps those sources out of the other tests.
    void SetUp() override { Campanha() = TCampanha{}; }
    void TearDown() override { Campanha() = TCampanha{}; }

    // Runs the condition as the list does and returns only the names, so a case needs no ids.
    static QStringList nomes(const TConsultaLista &c)
    {
        // In the grid's order.
        QList<QStringList> linhas;
        // Conditions are either empty or start with " and ", so they need a term in front of them.
        // This one also drops rows whose source is null or 0, and it leaves a valid query when the
        // condition is empty.
        for (const TLinhaResultado &l : LeLinhas(Uteis::ListRows(c.banco, c.tabela, c.colunas,
                                                                 QStringLiteral("coalesce(ID_FON,0) > 0") + c.condicao)))
            linhas << QStringList{l.id, l.nome};
        // Sorts in place by name, so the expected lists are in name order and don't depend on the
        // order the database returns.
        OrdenaNome(linhas);
        QStringList r;
        for (const QStringList &l : linhas)
            r << l[1];
        return r;
    }
    // Takes each case through the panel, the query and the listing. The checks are EXPECT, so a
    // wrong text still shows which rows it lists, and the later cases still run.
    void confere(const std::vector<Caso> &casos)
    {
        for (const Caso &c : casos) {
            SCOPED_TRACE(c.nome);
            // A new panel for each case, so no choice carries over from the one before.
            TPainelLista p;
            // Calling an empty std::function throws, so the nullptr cases must skip this step.
            if (c.painel)
                c.painel(p);
            // The empty context has no campaign sources, which is why none of the expected texts
            // holds an ID_FON term.
            const TConsultaLista q = ConsultaDoTipo(c.tipo, p, TContextoLista{});
            EXPECT_EQ(q.condicao, c.condicao);
            EXPECT_EQ(nomes(q), c.listados);
        }
    }
};

}

// The position of the fixed part is tested too: base, class, margin and critical come before it,
// damage after it.
TEST_F(CondicoesLista, WeaponsDamageCriticalAndAttackType)
{
    // The coalesce turns a missing size into 'Natural', so weapons with no size are left out
    // together with the natural ones.
    const QString fixo = " and coalesce(TAMANHO,'Natural') <> 'Natural' and X = 1 and CLASSIFICACAO = 'Arma'";
    // Damage is split at the first d: "2d6" gives QTDD = 2 and DANO = 'd6', and "1d6/d10" gives
    // QTDD = 1 and keeps 'd6/d10' whole. The critical "x3" loses its x and is compared as the
    // number 3.
    confere({
        {"nothing chosen", 1, nullptr, fixo, {"Espada Longa", "Machado Grande"}},
        {"2d6", 1, [](TPainelLista &p) { p.ComARMDano = e("2d6"); }, fixo + " and QTDD = 2 and DANO = 'd6'", {}},
        {"1d8", 1, [](TPainelLista &p) { p.ComARMDano = e("1d8"); }, fixo + " and QTDD = 1 and DANO = 'd8'",
         {"Espada Longa"}},
        {"1d6/d10", 1, [](TPainelLista &p) { p.ComARMDano = e("1d6/d10"); }, fixo + " and QTDD = 1 and DANO = 'd6/d10'",
         {}},
        {"3 (no die)", 1, [](TPainelLista &p) { p.ComARMDano = e("3"); }, fixo + " and QTDD = 0 and DANO = '1'", {}},
        {"x3", 1, [](TPainelLista &p) { p.CmbARMDec = e("x3"); }, " and DECISIVO = 3" + fixo, {"Machado Grande"}},
        {"melee, class and margin", 1,
         [](TPainelLista &p) {
             // The base is written as the code 'CC', the class as its own text in quotes and the
             // margin as a bare number.
             p.CmbARMBase = e("Corpo a Corpo", 1);
             p.CmbARMCla = e("Comum");
             p.CmbARMMrg = e("19");
         },
         " and BASE = 'CC' and CLASSE = 'Comum' and MARGEM = 19" + fixo, {"Espada Longa"}},
        {"index 0 is no filter", 1, [](TPainelLista &p) { p.CmbARMCla = e("Todas", 0); }, fixo,
         {"Espada Longa", "Machado Grande"}},
    });
}

// A name that can't be found must give " and 0 = 1". Without that term the filter would vanish and
// the page would list every class.
TEST_F(CondicoesLista, ClassesPrestigeFeatureSavesAndDie)
{
    // Closes the class conditions. Only the search text comes after it.
    const QString fim = " and TIPO <> 'Raça'";
    // The base class is searched for without its first letter, so '%árbaro%' finds the name with a
    // capital or a small initial. Its id is matched with the sign that follows it, "<CLA>1|" or
    // "<CLA>1[", so id 1 doesn't also find 10. The Mago case calls ExtraPrestigio itself, so it
    // checks where the extra goes and not its wording.
    confere({
        {"prestige of Bárbaro", 3, [](TPainelLista &p) { p.ComCLAEX = e("Bárbaro"); },
         " and TIPO = 'Prestígio' and ((DESCRICAO Like '%árbaro%') or (PRE_REQUISITOS like '%<CLA>1|%') or "
         "(PRE_REQUISITOS like '%<CLA>1[%')  or (DESCRICAO Like '%úria%') or (DESCRICAO Like '%uria%')  or "
         "(DESCRICAO Like '%renesi%'))" + fim,
         {"Berserker Frenético"}},
        {"prestige of a base class with no extra", 3, [](TPainelLista &p) { p.ComCLAEX = e("Mago"); },
         " and TIPO = 'Prestígio' and ((DESCRICAO Like '%ago%') or (PRE_REQUISITOS like '%<CLA>2|%') or "
         "(PRE_REQUISITOS like '%<CLA>2[%') " + ExtraPrestigio("Mago") + ")" + fim,
         {}},
        {"unknown base class matches nothing", 3, [](TPainelLista &p) { p.ComCLAEX = e("Xamã"); }, " and 0 = 1" + fim, {}},
        {"a class feature's classes", 3, [](TPainelLista &p) { p.ComCLATal = e("Fúria"); }, " and ID in(0,1,3)" + fim,
         {"Bárbaro", "Berserker Frenético"}},
        {"good Fort, BBA 20 and d12", 3,
         [](TPainelLista &p) {
             // Three choices, three forms: "Boa" becomes FORT = 12, the BBA stays a bare number
             // and the die is quoted text.
             p.ComCLAFort = e("Boa", 1);
             p.ComCLABBA = e("20");
             p.ComCLADV = e("d12");
         },
         " and FORT = 12 and BBA = 20 and DV = 'd12'" + fim, {"Bárbaro", "Berserker Frenético"}},
        {"casts arcane from Int", 3,
         [](TPainelLista &p) {
             // The attribute is shortened to 'Int' and may match either column. The brackets
             // matter: without them the "or" would let in rows that fail the terms before it.
             p.ComCLAConj = e("Arcanas", 1);
             p.ComCLAAtrib = e("Inteligência", 2);
         },
         " and MAG_TIPO = 'Arcanas' and (MOD_MAG_CD = 'Int' or MOD_MAG_QTD = 'Int')" + fim, {"Mago"}},
        {"no caster", 3, [](TPainelLista &p) { p.ComCLAConj = e("Não conjura", 6); },
         " and coalesce(MAG_TIPO,'') = ''" + fim, {"Bárbaro", "Berserker Frenético"}},
        {"search groups the name with BUSCA", 3, [](TPainelLista &p) { p.EdtContendo = "Bárb"; },
         fim + " and (CLASSE like '%Bárb%' or BUSCA like '%barb%')", {"Bárbaro"}},
    });
}

// A class filter becomes a list of spell ids. A class with no spells gives 0 = 1, since an empty
// "ID in ()" isn't standard SQL.
TEST_F(CondicoesLista, SpellsAndPowers)
{
    // In SQL a null compared with <> is not true, so without the coalesce every spell with no
    // FILTRO would drop out. The space at the end is part of the expected text.
    const QString fim9 = " and coalesce(FILTRO,'') <> 'Manobra' and coalesce(FILTRO,'') <> 'Psiônico' ";
    // Ids looked up by name are written with a 0 in front, here 05 for the school and 013, 011 or
    // 01 in later tests. SQL reads them as the plain number.
    confere({
        {"spells without a filter word are spells", 9, nullptr, " and ID_ESC < 11" + fim9,
         {"Bola de Fogo", "Desejo Restrito", "Escudo Arcano"}},
        {"a class and a save test: the test is ignored", 9,
         [](TPainelLista &p) {
             // With a class chosen no TESTE term is written. Bola de Fogo shows the difference: it
             // is listed here, but not when 'Nenhum' is chosen alone.
             p.CmbMAGCla = e("Mago");
             p.CmbMAGTst = e("Nenhum");
         },
         " and ID_ESC < 11 and ID in (30,31,32)" + fim9, {"Bola de Fogo", "Desejo Restrito", "Escudo Arcano"}},
        {"class and circle", 9,
         [](TPainelLista &p) {
             // Circle 3 sits at index 4, so the filter must take the text and not the index. It
             // narrows Mago's ids from 30, 31 and 32 to 30.
             p.CmbMAGCla = e("Mago");
             p.CmbMAGNV = e("3", 4);
         },
         " and ID_ESC < 11 and ID in (30)" + fim9, {"Bola de Fogo"}},
        {"a class with no spells matches nothing", 9, [](TPainelLista &p) { p.CmbMAGCla = e("Bárbaro"); },
         " and ID_ESC < 11 and 0 = 1" + fim9, {}},
        {"the save test alone", 9, [](TPainelLista &p) { p.CmbMAGTst = e("Nenhum"); },
         " and ID_ESC < 11 and TESTE = 'Nenhum'" + fim9, {"Desejo Restrito", "Escudo Arcano"}},
        {"school by id", 9, [](TPainelLista &p) { p.CmbMAGEsc = e("Evocação"); },
         " and ID_ESC < 11 and ID_ESC = 05" + fim9, {"Bola de Fogo", "Desejo Restrito"}},
        {"components Tem", 9,
         [](TPainelLista &p) {
             // M is ticked before V, yet V comes first in the text: the order is the builder's
             // own, not that of the ticks.
             p.RbCompMagT = true;
             p.Chk_M = true;
             p.Chk_V = true;
         },
         " and ID_ESC < 11 and coalesce(COMP_V,'') = '1' and coalesce(COMP_M,'') = '1'" + fim9, {"Bola de Fogo"}},
        {"components Não Tem", 9,
         [](TPainelLista &p) {
             // "Não Tem" asks for anything but '1', and the coalesce makes a null component count
             // as absent.
             p.RbCompMagNT = true;
             p.Chk_M = true;
         },
         " and ID_ESC < 11 and coalesce(COMP_M,'') <> '1'" + fim9, {"Desejo Restrito", "Escudo Arcano"}},
        {"an XP cost of 1 counts", 9,
         [](TPainelLista &p) {
             // XP is an amount and not a '1' flag like the other components, so it is compared
             // with > 0.
             p.RbCompMagT = true;
             p.Chk_XP = true;
         },
         " and ID_ESC < 11 and coalesce(COMP_XP,0) > 0" + fim9, {"Desejo Restrito"}},
        {"kind 17's XP box under Tem", 17,
         [](TPainelLista &p) {
             p.RbCompMagT = true;
             p.Chk_XP = true;
             p.Chk_V = true; // only the XP box counts for powers
         },
         " and ID_ESC > 19 and coalesce(COMP_XP,0) > 0" + fim9, {}},
        {"kind 17's XP box under Não Tem", 17,
         [](TPainelLista &p) {
             // The opposite of the case above: a null cost is read as 0 and so counts as having no
             // XP cost.
             p.RbCompMagNT = true;
             p.Chk_XP = true;
         },
         " and ID_ESC > 19 and coalesce(COMP_XP,0) = 0" + fim9, {}},
    });
    // Powers are listed by their school range, not by the spells' filter word.
    TPainelLista p;
    EXPECT_EQ(nomes(ConsultaDoTipo(17, p, {})), QStringList{}) << "the fixed part keeps FILTRO 'Psiônico' out";
}

// Each range item has its own like pattern. The one for metres, '% m%', needs a space before the
// m, so a range that merely contains that letter inside a word doesn't match.
TEST_F(CondicoesLista, ManoeuvreRanges)
{
    // Written both before and after the panel's filters, so an empty panel gives it twice. The
    // repeat changes the text but not the rows.
    const QString a = " and FILTRO = 'Manobra'";
    confere({
        {"none", 10, nullptr, a + a, {"Golpe da Montanha", "Postura do Ferro"}},
        {"metres", 10, [](TPainelLista &p) { p.CmbMANAlcance = e("Distância (m)", 1); },
         a + " and ALCANCE like '% m%' " + a, {}},
        {"melee", 10, [](TPainelLista &p) { p.CmbMANAlcance = e("Corpo a corpo", 2); },
         a + " and ALCANCE like '%corpo a corpo%' " + a, {"Golpe da Montanha"}},
        {"personal", 10, [](TPainelLista &p) { p.CmbMANAlcance = e("Pessoal", 3); }, a + " and ALCANCE like '%Pessoal%' " + a,
         {"Postura do Ferro"}},
        {"touch", 10, [](TPainelLista &p) { p.CmbMANAlcance = e("Toque", 4); }, a + " and ALCANCE like '%Toque%' " + a, {}},
        {"discipline", 10, [](TPainelLista &p) { p.CmbMANEsc = e("Dragão de Pedra"); }, a + " and ID_ESC = 013" + a,
         {"Golpe da Montanha"}},
    });
}

// Kinds 13 and 18 share these boxes but read different columns from them. A box counts only
// together with the Tem or Não Tem radio; alone it leaves the condition empty and all the races
// are listed.
TEST_F(CondicoesLista, RaceAndTemplateBoxesFilterWhatTheirCaptionsSay)
{
    confere({
        {"template DV Tem", 13,
         [](TPainelLista &p) {
             // For templates this box tests DV, which is text, so "has one" means not empty.
             p.RbRacT = true;
             p.ChkRacRD = true;
         },
         " and coalesce(DV,'') <> ''", {"Meio-Dragão"}},
        {"template DV Não Tem", 13,
         [](TPainelLista &p) {
             // A null DV becomes '' through the coalesce, so templates that never had one are
             // listed too.
             p.RbRacNT = true;
             p.ChkRacRD = true;
         },
         " and coalesce(DV,'') = ''", {"Celestial", "Vampiro"}},
        {"template RM Tem", 13,
         [](TPainelLista &p) {
             p.RbRacT = true;
             p.ChkRacRM = true;
         },
         " and coalesce(RM,0) > 0", {"Celestial"}},
        {"race RD Tem", 18,
         [](TPainelLista &p) {
             // The same box as in the template cases, but for races it tests the number in RD.
             p.RbRacT = true;
             p.ChkRacRD = true;
         },
         " and coalesce(RD,0) > 0", {"Aasimar"}},
        {"race RM Tem", 18,
         [](TPainelLista &p) {
             p.RbRacT = true;
             p.ChkRacRM = true;
         },
         " and coalesce(RM,0) > 0", {"Drow"}},
        {"race RM Não Tem", 18,
         [](TPainelLista &p) {
             p.RbRacNT = true;
             p.ChkRacRM = true;
         },
         " and coalesce(RM,0) = 0", {"Aasimar", "Humano"}},
        {"race class box Não Tem", 18,
         [](TPainelLista &p) {
             // For races this box asks about ID_CLA; for templates, below, it asks about the two
             // armour class bonuses.
             p.RbRacNT = true;
             p.ChkRacCla = true;
         },
         " and coalesce(ID_CLA,0) = 0", {"Aasimar", "Drow", "Humano"}},
        {"template deflection box", 13,
         [](TPainelLista &p) {
             // Either bonus is enough. The outer brackets keep the "or" from loosening the terms
             // joined before it.
             p.RbRacT = true;
             p.ChkRacCla = true;
         },
         " and ((coalesce(CA_BON,0) > 0) or (coalesce(CA_DEFLEXAO,0) > 0))", {}},
        {"boxes without a radio add nothing", 18, [](TPainelLista &p) { p.ChkRacRM = true; }, "",
         {"Aasimar", "Drow", "Humano"}},
    });
}

// The same item means different things by kind: item 4 compares NEP with the value for races, but
// gives TP = 3 for templates. Item 5 gives TP = 4 for both.
TEST_F(CondicoesLista, NepItemsForRacesAndTemplates)
{
    confere({
        {"race Basicas", 18, [](TPainelLista &p) { p.CmbRACNep = e("Basicas", 1); }, " and TP = 1", {"Humano"}},
        {"race Sem NEP", 18, [](TPainelLista &p) { p.CmbRACNep = e("Sem NEP", 2); }, " and TP = 2", {"Aasimar", "Drow"}},
        {"race NEP =", 18,
         [](TPainelLista &p) {
             // Only the two NEP items use the second combo. They take the number from its text.
             p.CmbRACNep = e("Com NEP =", 3);
             p.CmbRACNepVal = e("2", 2);
         },
         " and NEP = 2", {"Drow"}},
        {"race NEP <=", 18,
         [](TPainelLista &p) {
             p.CmbRACNep = e("Com NEP <=", 4);
             p.CmbRACNepVal = e("1", 1);
         },
         " and NEP <= 1", {"Aasimar", "Humano"}},
        {"race incomplete", 18, [](TPainelLista &p) { p.CmbRACNep = e("Inf. Incompletas", 5); }, " and TP = 4", {}},
        {"template item 2", 13, [](TPainelLista &p) { p.CmbRACNep = e("Sem NEP", 2); }, " and TP = 2", {"Vampiro"}},
        {"template item 4", 13, [](TPainelLista &p) { p.CmbRACNep = e("Com NEP <=", 4); }, " and TP = 3", {"Celestial"}},
        {"template item 5", 13, [](TPainelLista &p) { p.CmbRACNep = e("Inf. Incompletas", 5); }, " and TP = 4", {}},
        {"race search without BUSCA", 18, [](TPainelLista &p) { p.EdtContendo = "Dro"; },
         " and ( RACA like '%Dro%' or DESCRICAO like '%Dro%') ", {"Drow"}},
    });
}

// Text is searched for as typed in the name and description, and in lower case without accents in
// BUSCA: "OFÍ" becomes 'ofi' there. Blank text adds no term.
TEST_F(CondicoesLista, SearchTextIsOneLiteral)
{
    // Each quote in the text is doubled, so "x') or ('1'='1" stays inside one literal and finds
    // nothing. Kinds 12 and 14 split the same lists between them: 12 takes LISTA 'Mecânica de
    // Jogo' and 14 takes the rest.
    confere({
        {"empty", 15, [](TPainelLista &p) { p.EdtContendo = ""; }, "", {"Escalar", "Ofícios"}},
        {"blank", 15, [](TPainelLista &p) { p.EdtContendo = "   "; }, "", {"Escalar", "Ofícios"}},
        {"accented text finds BUSCA without accents", 15, [](TPainelLista &p) { p.EdtContendo = "OFÍ"; },
         " and ( PERICIA like '%OFÍ%' or DESCRICAO like '%OFÍ%' or BUSCA like '%ofi%')", {"Ofícios"}},
        {"a quote is searched for as typed", 15, [](TPainelLista &p) { p.EdtContendo = "x') or ('1'='1"; },
         " and ( PERICIA like '%x'') or (''1''=''1%' or DESCRICAO like '%x'') or (''1''=''1%' or BUSCA like "
         "'%x'') or (''1''=''1%')",
         {}},
        {"kind 14 LISTA first", 14, [](TPainelLista &p) { p.EdtContendo = "Ordem"; },
         " and LISTA <> 'Mecânica de Jogo' and ( NOME like '%Ordem%' or DESCRICAO like '%Ordem%' or BUSCA like '%ordem%')",
         {"Ordem do Cajado"}},
        {"kind 12 LISTA last", 12, [](TPainelLista &p) { p.EdtContendo = "Carga"; },
         " and ( NOME like '%Carga%' or DESCRICAO like '%Carga%' or BUSCA like '%carga%') and LISTA = 'Mecânica de Jogo'",
         {"Capacidade de Carga"}},
    });
}

// Names from the combos are turned into ids first, and an unknown weapon or a race that no deity
// has gives 0 = 1 instead of no filter.
TEST_F(CondicoesLista, DeitiesItemsActionsAndTheRest)
{
    confere({
        {"unknown weapon matches nothing", 4, [](TPainelLista &p) { p.CmbDIVArm = e("Arco Inexistente"); }, " and 0 = 1",
         {}},
        {"favoured weapon", 4, [](TPainelLista &p) { p.CmbDIVArm = e("Machado Grande"); }, " and ID_ARM = 011",
         {"Pelor"}},
        {"race list", 4, [](TPainelLista &p) { p.CmbDIVRac = e("Elfo"); }, " and ID in (2)", {"Heironeous"}},
        {"domain and alignment", 4,
         [](TPainelLista &p) {
             // The alignment is tested directly in TENDENCIAS, while the domain becomes a list of
             // deity ids, which is written last.
             p.CmbDIVDom = e("Sol");
             p.CmbDIVTenC = e("NB");
         },
         " and TENDENCIAS like '%NB%' and ID in (1)", {"Pelor"}},
        {"a race no deity has", 4, [](TPainelLista &p) { p.CmbDIVRac = e("Anão"); }, " and 0 = 1", {}},
        {"item class, slot and magic", 8,
         [](TPainelLista &p) {
             // The slot is matched with like, so "Dedo" is found anywhere in ESPACO. The class
             // must match exactly.
             p.CmbItemCla = e("Anel");
             p.CmbItemEsp = e("Dedo");
             p.RdItemMAG = true;
         },
         " and CLASSIFICACAO = 'Anel' and ESPACO like ('%Dedo%') and coalesce(MAGICO,0) > 0 and X = 1",
         {"Anel de Proteção"}},
        {"armour row", 8,
         [](TPainelLista &p) {
             // Both numbers are compared through a coalesce, so a null DESTREZA or BONUS is
             // treated as 0.
             p.CmbItemCla = e("Armadura Média");
             p.CmbARDMax = e("2");
             p.CmbARDBON = e("5");
         },
         " and CLASSIFICACAO = 'Armadura Média' and coalesce(DESTREZA,0) = 2 and coalesce(BONUS,0) = 5 and X = 1",
         {"Cota de Malha"}},
        {"sub-level action", 4 - 4, [](TPainelLista &p) { p.CmbACOSub = e("Agarrar"); }, " and ID_ACAO_RAIZ = 01",
         {"Imobilizar"}},
        {"plane type and gravity", 16,
         [](TPainelLista &p) {
             p.CmbPLNTP = e("Transitivo");
             p.CmbPLNGra = e("Sem");
         },
         " and TIPO = 'Transitivo' and GRAVIDADE = 'Sem'", {"Plano Astral"}},
        {"feats never list class features", 19, [](TPainelLista &p) { p.CmbTALTp = e("Geral"); },
         " and TIPO = 'Geral' and TIPO <> 'Classe'", {"Ataque Poderoso", "Esquiva"}},
        {"weapon abilities", 7, [](TPainelLista &p) { p.CmbHABTipo = e("Arma"); }, " and TIPO = 'Arma'", {"Afiada"}},
    });
}

TEST_F(CondicoesLista, SourcesOfTheCampaignAndSettingKeepsSource999)
{
    // The space after the comma must be gone from the context, while the order 2, 1 is kept. This
    // has to be set before DaCampanha() reads it.
    Campanha().vFontes = "2, 1";
    const TContextoLista ctx = TContextoLista::DaCampanha();
    EXPECT_EQ(ctx.fontes, "2,1");
    TPainelLista p;
    // Only the campaign's sources show here, because the panel is empty.
    EXPECT_EQ(ConsultaDoTipo(5, p, ctx).condicao, " and ID_FON in (2,1)");
    // With no book chosen this is the opening term of the query, the same one nomes() uses, so it
    // has no " and " in front.
    EXPECT_EQ(ParteFonte(0, "Todas"), "coalesce(ID_FON,0) > 0");
    EXPECT_EQ(ParteFonte(1, "Guia dos Reinos"), "ID_FON = 02");
    EXPECT_EQ(ParteCenario(0, "Todos"), "");
    // The name decides, not the index: both calls pass 1. Source 999 is added to the setting's own
    // books, and it is the whole list when there are none.
    EXPECT_EQ(ParteCenario(1, "Comum"), " and ID_FON in (1,3,999)");
    EXPECT_EQ(ParteCenario(1, "Sem Livros"), " and ID_FON in (999)");

    // Listed through the whole listing: a setting keeps the books of source 999.
    const TListagem l = Listar(8, p, TContextoLista{}, 0, "Todas", 2, "Reinos Perdidos");
    QStringList nomes;
    for (const auto &r : l.linhas)
        nomes << r.nome;
    EXPECT_EQ(nomes, QStringList({"Anel de Proteção", "Corda de Seda"}));

    // The combos offer only some names: "Sem Livros", used above, isn't among the settings for
    // kind 9, and kind 20 gets no books at all.
    const TFontesTipo f = FontesDoTipo(9);
    EXPECT_EQ(f.livros, QStringList({"Livro do Jogador", "Guia dos Reinos"}));
    EXPECT_EQ(f.cenarios, QStringList({"Comum", "Reinos Perdidos"}));
    EXPECT_TRUE(FontesDoTipo(20).livros.isEmpty());
}

TEST(ResultadoLista, RowsNamesAndSorts)
{
    // Rows are separated by | and fields by #: id, name, then a second column that is shown in
    // brackets when it isn't blank.
    const auto linhas = LeLinhas("5#Zebra#b|6#Ábaco#|7#abc#  |8#Abaco#x");
    ASSERT_EQ(linhas.size(), 4);
    EXPECT_EQ(linhas[0].Mostrado(), "Zebra (b)");
    EXPECT_EQ(linhas[1].Mostrado(), "Ábaco");
    EXPECT_EQ(linhas[2].Mostrado(), "abc") << "a blank second column adds no suffix";

    QList<QStringList> g;
    for (const auto &l : linhas)
        g << QStringList{l.id, l.Mostrado(), ""};
    // Ábaco and Abaco compare as equal, so 6 stays ahead of 8 as in the input, which needs a
    // stable sort. Z is code 90 and a is 97, so Zebra comes before abc.
    OrdenaNome(g);
    QStringList ids;
    for (const auto &l : g)
        ids << l[0];
    // Accents removed, by character code (upper case first), equal names in list order.
    EXPECT_EQ(ids, QStringList({"6", "8", "5", "7"}));

    // The tag remembers the last sorted column between clicks. The first click on 3 stores 3 and
    // returns true, the second stores -1 and returns false, and the third starts again with true.
    int tag = 0;
    EXPECT_TRUE(DirecaoColuna(tag, 3));
    EXPECT_EQ(tag, 3);
    EXPECT_FALSE(DirecaoColuna(tag, 3));
    EXPECT_EQ(tag, -1);
    EXPECT_TRUE(DirecaoColuna(tag, 3));

    // Undoes the suffix that Mostrado() adds, together with the space before it. A name that is
    // only a suffix becomes empty.
    for (const auto &[mostrado, nome] : std::vector<std::pair<QString, QString>>{
             {"Bola de Fogo (Explosão)", "Bola de Fogo"}, {"Sem sufixo", "Sem sufixo"}, {"(x)", ""}})
        EXPECT_EQ(NomeParaAbrir(mostrado), nome);
}
