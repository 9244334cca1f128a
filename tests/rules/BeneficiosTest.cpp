/*
 * Checks how contributions to a statistic are stored, taken back and totalled, against the
 * database that the fixture BancoRegras provides. The tests write through SetBEN, often by way of
 * aplica, then either read the stored row back with valor and contagem or ask SumBenefits for a
 * total. SumBenefits also leaves a breakdown and the origin names in EstadoBeneficios. Both calls
 * depend on the campaign in Sessao().vID_CMP, and formulas and hit points on the character or
 * creature state, so these are set before the call. Case tables empty the rows before each case,
 * and some checks after a loop read what its last case left.
 */
#include "BancoRegras.h"
#include "Beneficios.h"

#include <QVector>
#include <algorithm>
#include <gtest/gtest.h>

using namespace Uteis;

namespace {

// gtest prints a std::string as readable text when a check fails, and comparing one with a const
// char * compares the contents rather than the pointers.
std::string sBeneficios(const QString &t)
{
    return t.toStdString();
}

// The arguments that vary between SetBEN calls. Class BF writes the fixed row and BC the
// conditional one; a trailing minus takes a contribution back. The struct holds bare pointers, so
// the text behind them must live until aplica returns.
struct Passo {
    const char *classe;
    const char *codigo;
    const char *valor;
    const char *origem;
};

// Runs the steps strictly in list order, because a take-back or a lower bonus gives a result that
// depends on what is already stored. Sub-id 1, mode P and class id 0 are the same for each step,
// so steps of one owner, type and campaign meet in the same fixed or conditional row.
void aplica(const QVector<Passo> &passos, const QString &tipo = QStringLiteral("<CA>"),
            const QString &dono = QStringLiteral("PDJ_7"))
{
    for (const Passo &p : passos)
        SetBEN(tipo, QStringLiteral("1"), QString::fromUtf8(p.classe), QString::fromUtf8(p.codigo),
               QString::fromUtf8(p.valor), QStringLiteral("P"), QString::fromUtf8(p.origem), dono, 0);
}

// Fixed and conditional contributions to one statistic live in separate rows, told apart by BFC.
// Neither condition names the sub-id or the campaign, so they pick out one row only while a test
// stores a single combination of these for PDJ_7.
const char *const condCA = "ID_PM = 'PDJ_7' and TIPO = '<CA>' and BFC = 'BC'";
const char *const fixaCA = "ID_PM = 'PDJ_7' and TIPO = '<CA>' and BFC = 'BF'";

// Records each hit point update instead of showing it, so a test can check both the arguments and
// how many updates were made.
class FichaFalsaBeneficios : public IFichaPV {
public:
    QStringList chamadas;
    void SetaPV(int tp, const QString &dan, const QString &atu) override
    {
        // The two-argument arg fills both places in one pass, so a percent sign inside dan would
        // not be taken for a placeholder. A call with 0, "0" and an empty text is recorded as
        // "0|0|".
        chamadas << QStringLiteral("%1|%2|%3").arg(tp).arg(dan, atu);
    }
};

class GradeFalsaBeneficios : public IGradeIniciativa {
public:
    QVector<QStringList> linhas;
    int RowCount() const override { return int(linhas.size()); }
    QString Cell(int c, int r) const override { return linhas[r].value(c); }
    void SetCell(int c, int r, const QString &t) override
    {
        // Indexing a QStringList past its end is not allowed, so a short row is padded with empty
        // cells until the column exists.
        while (linhas[r].size() <= c)
            linhas[r] << QString();
        linhas[r][c] = t;
    }
    void linha(const QString &tp, const QString &id, const QString &conTmp, const QString &rotulo = QString())
    {
        // Operator [] does not grow the list, so the ColunaGrade positions written below must all
        // be under 40.
        QStringList l(40);
        l[ColunaGrade::TP] = tp;
        l[ColunaGrade::ID] = id;
        l[ColunaGrade::CONTmp] = conTmp;
        l[ColunaGrade::Desconhecido] = rotulo;
        linhas << l;
    }
};

}

using Beneficios = BancoRegras;

// Expected stacking: ESQ, CUM, DEB and NAT values add up, while MOR, DEF and INÇ keep the highest
// bonus plus the lowest penalty, so MOR 2 and -1 make 1. ORG lists the origins that count, each
// followed by a comma; with MOR 2 from MAG_1 and 1 from MAG_2 it holds only "MAG_1,".
TEST_F(Beneficios, StoringStacksPerBonusType)
{
    // Needed by the formula case alone: NIV/2 at level 6 gives 3.
    PersonagemRegras().nivel = 6;
    // The column name is pasted into the query as it stands, which is why the accented one carries
    // its own SQL quotes.
    struct Caso {
        const char *nome;
        QVector<Passo> passos;
        const char *coluna;
        const char *valor;
        const char *org;
    } casos[] = {
        {"same natural bonus, same origin, twice", {{"BF", "NAT", "2", "ITM_5"}, {"BF", "NAT", "2", "ITM_5"}}, "NAT", "2",
         "ITM_5,"},
        {"two natural values from one origin add",
         {{"BF", "NAT", "2", "ITM_5"}, {"BF", "NAT", "3", "ITM_5"}},
         "NAT",
         "5",
         "ITM_5,ITM_5,"},
        {"a recomputed familiar bonus stands once",
         {{"BF", "NAT", "2", "ITM_5"}, {"BF", "NAT", "3", "Familiar"}, {"BF", "NAT", "3", "Familiar"}},
         "NAT",
         "5",
         "ITM_5,Familiar,"},
        {"morale keeps the highest", {{"BF", "MOR", "2", "MAG_1"}, {"BF", "MOR", "1", "MAG_2"}}, "MOR", "2", "MAG_1,"},
        {"a higher morale bonus replaces", {{"BF", "MOR", "1", "MAG_1"}, {"BF", "MOR", "2", "MAG_2"}}, "MOR", "2",
         "MAG_2,"},
        {"penalties keep the lowest", {{"BF", "DEF", "-2", "A"}, {"BF", "DEF", "-4", "B"}}, "DEF", "-4", "B,"},
        {"lowest penalty first", {{"BF", "DEF", "-4", "A"}, {"BF", "DEF", "-2", "B"}}, "DEF", "-4", "A,"},
        {"a bonus and a penalty of one type both count", {{"BF", "MOR", "2", "A"}, {"BF", "MOR", "-1", "B"}}, "MOR", "1",
         "A,B,"},
        {"dodge stacks", {{"BF", "ESQ", "1", "TAL_12"}, {"BF", "ESQ", "1", "ITM_5"}}, "ESQ", "2", "TAL_12,ITM_5,"},
        {"untyped stacks", {{"BF", "CUM", "1", "A"}, {"BF", "CUM", "2", "B"}}, "CUM", "3", "A,B,"},
        {"penalty type stacks", {{"BF", "DEB", "-1", "A"}, {"BF", "DEB", "-2", "B"}}, "DEB", "-3", "A,B,"},
        {"formula for the character", {{"BF", "CUM", "NIV/2", "A"}}, "CUM", "3", "A,"},
        {"origin holding a quote", {{"BF", "CUM", "1", "MST_O'Brien"}}, "CUM", "1", "MST_O'Brien,"},
        {"code in lower case", {{"BF", "mor", "2", "A"}}, "MOR", "2", "A,"},
        {"accented code", {{"BF", "INÇ", "2", "A"}, {"BF", "INÇ", "1", "B"}}, "\"INÇ\"", "2", "A,"},
    };
    for (const Caso &c : casos) {
        // Emptying this table is enough for a fresh start, since the contributions kept in
        // beneficios_org go with their rows, as DeletedRowsTakeTheirContributionsAlong checks.
        sql("delete from beneficios");
        aplica(c.passos);
        EXPECT_EQ(sBeneficios(valor("beneficios", c.coluna, fixaCA)), c.valor) << c.nome;
        EXPECT_EQ(sBeneficios(valor("beneficios", "ORG", fixaCA)), c.org) << c.nome;
        // A second contribution to the same key must update the existing row and not add another.
        EXPECT_EQ(contagem("beneficios"), 1) << c.nome;
    }
    EXPECT_TRUE(ErrorBuffer().isEmpty()) << sBeneficios(ErrorBuffer());
}

// The row must end up as the remaining contributions make it, which plain subtraction would not
// give: with MOR 2 from A and 4 from B, taking back B leaves 2, not 0. Likewise CUM 2 with 3 taken
// back from the same origin ends at 0, not -1. The origin must match in full, so ITM_51 does not
// touch ITM_5.
TEST_F(Beneficios, TakingBackAContribution)
{
    struct Caso {
        const char *nome;
        QVector<Passo> passos;
        const char *coluna;
        const char *valor; // "-": no conditional row
        const char *org;
    } casos[] = {
        {"an origin never stored creates no row", {{"BC-", "MOR", "2", "X"}}, "MOR", "-", "-"},
        {"an origin not listed changes nothing", {{"BC", "MOR", "2", "A"}, {"BC-", "MOR", "2", "X"}}, "MOR", "2", "A,"},
        {"a similar origin is another origin", {{"BC", "CUM", "1", "ITM_5"}, {"BC-", "CUM", "1", "ITM_51"}}, "CUM", "1",
         "ITM_5,"},
        {"more than the value leaves 0", {{"BC", "CUM", "2", "A"}, {"BC-", "CUM", "3", "A"}}, "CUM", "0", ""},
        {"the lower penalty goes, the other stays",
         {{"BC", "DEF", "-2", "A"}, {"BC", "DEF", "-4", "B"}, {"BC-", "DEF", "-4", "B"}},
         "DEF",
         "-2",
         "A,"},
        {"a penalty taken back leaves 0", {{"BC", "DEF", "-4", "A"}, {"BC-", "DEF", "-2", "A"}}, "DEF", "0", ""},
        {"an equal bonus of another origin survives",
         {{"BC", "MOR", "2", "A"}, {"BC", "MOR", "2", "B"}, {"BC-", "MOR", "2", "A"}},
         "MOR",
         "2",
         "B,"},
        {"an overshadowed bonus comes back",
         {{"BC", "MOR", "2", "A"}, {"BC", "MOR", "4", "B"}, {"BC-", "MOR", "4", "B"}},
         "MOR",
         "2",
         "A,"},
        {"one of two values of one origin",
         {{"BC", "CUM", "2", "A"}, {"BC", "CUM", "3", "A"}, {"BC-", "CUM", "3", "A"}},
         "CUM",
         "2",
         "A,"},
        {"another type of the same origin stays",
         {{"BC", "CUM", "2", "A"}, {"BC", "MOR", "3", "A"}, {"BC-", "MOR", "3", "A"}},
         "CUM",
         "2",
         "A,"},
        {"the fixed row is not touched", {{"BF", "MOR", "3", "A"}, {"BC", "MOR", "1", "A"}, {"BC-", "MOR", "1", "A"}},
         "MOR", "0", ""},
    };
    for (const Caso &c : casos) {
        sql("delete from beneficios");
        aplica(c.passos);
        EXPECT_EQ(sBeneficios(valor("beneficios", c.coluna, condCA)), c.valor) << c.nome;
        EXPECT_EQ(sBeneficios(valor("beneficios", "ORG", condCA)), c.org) << c.nome;
    }
    // Reads the fixed row left by the last case, so that case has to stay last in the table.
    EXPECT_EQ(sBeneficios(valor("beneficios", "MOR", fixaCA)), "3");
    EXPECT_TRUE(ErrorBuffer().isEmpty()) << sBeneficios(ErrorBuffer());
}

// A fixed contribution that changed since the last recomputation (damaged armour) is
// taken back before the new one is stored, so the larger old one does not stand.
TEST_F(Beneficios, TakingBackAFixedContribution)
{
    // The take-back passes 0 although 5 is stored: an origin's single contribution goes whatever
    // value is given. The value matters when one origin has several, as in the case with CUM 2 and
    // 3 above.
    struct Caso {
        const char *nome;
        QVector<Passo> passos;
        const char *valor;
        const char *org;
    } casos[] = {
        {"a lower value replaces a higher one", {{"BF", "ARD", "5", "ARD_1"}, {"BF-", "ARD", "0", "ARD_1"}, {"BF", "ARD", "3", "ARD_1"}},
         "3", "ARD_1,"},
        {"another origin stays", {{"BF", "ARD", "4", "A"}, {"BF", "ARD", "5", "ARD_1"}, {"BF-", "ARD", "0", "ARD_1"}}, "4",
         "A,"},
        {"the conditional row is not touched", {{"BC", "ARD", "6", "ARD_1"}, {"BF", "ARD", "2", "ARD_1"}, {"BF-", "ARD", "0", "ARD_1"}},
         "0", ""},
    };
    for (const Caso &c : casos) {
        sql("delete from beneficios");
        aplica(c.passos);
        EXPECT_EQ(sBeneficios(valor("beneficios", "ARD", fixaCA)), c.valor) << c.nome;
        EXPECT_EQ(sBeneficios(valor("beneficios", "ORG", fixaCA)), c.org) << c.nome;
    }
    // Again relies on the last case, whose conditional 6 must outlive the take-back of the fixed 2
    // from the same origin.
    EXPECT_EQ(sBeneficios(valor("beneficios", "ARD", condCA)), "6");
    EXPECT_TRUE(ErrorBuffer().isEmpty()) << sBeneficios(ErrorBuffer());
}

// Whatever the order in which origins are taken back, the row is the one the remaining
// contributions would have made alone.
TEST_F(Beneficios, TakeBackInEveryOrderRestoresTheStatistic)
{
    // Grouped by origin, with overlaps on purpose: B and D give the same MOR 4, which hides A's 2,
    // while C brings a penalty. All together MOR is 4 - 3 = 1; once B and D are gone it is 2 - 3 =
    // -1.
    const QVector<QVector<Passo>> porOrigem = {
        {{"BC", "MOR", "2", "A"}},
        {{"BC", "MOR", "4", "B"}, {"BC", "ESQ", "2", "B"}},
        {{"BC", "MOR", "-3", "C"}, {"BC", "CUM", "1", "C"}},
        {{"BC", "ESQ", "1", "D"}, {"BC", "DEF", "-1", "D"}, {"BC", "MOR", "4", "D"}},
    };
    // Joins the compared columns into one text. ifnull lets a column left NULL in one row equal a
    // column that was taken back to 0 in the other.
    const QString colunas = QStringLiteral(
        "ifnull(MOR, 0) || ';' || ifnull(ESQ, 0) || ';' || ifnull(CUM, 0) || ';' || ifnull(DEF, 0) || ';' || ORG");
    auto estado = [&](const QString &dono) {
        return valor("beneficios", colunas, QStringLiteral("ID_PM = '%1' and BFC = 'BC'").arg(dono));
    };
    // next_permutation reaches all 24 orders only when it starts from the sorted one, and the
    // do-while makes sure that first order is tested too.
    QVector<int> ordem{0, 1, 2, 3};
    int n = 0;
    do {
        sql("delete from beneficios");
        QVector<bool> resta(4, true);
        for (const auto &o : porOrigem)
            aplica(o);
        for (int i : ordem) {
            for (const Passo &p : porOrigem[i])
                aplica({{"BC-", p.codigo, p.valor, p.origem}});
            resta[i] = false;
            // The same contributions stored afresh for another owner.
            const QString ref = QStringLiteral("REF_%1").arg(++n);
            // Stored in the order of porOrigem, as was done for PDJ_7, because ORG is compared too
            // and its text can depend on the order of storing.
            for (int j = 0; j < 4; ++j)
                if (resta[j])
                    aplica(porOrigem[j], QStringLiteral("<CA>"), ref);
            // With nothing left there is no reference row to read, while the row of PDJ_7 is
            // expected to remain, with zeros and an empty ORG.
            const QString esperado = std::count(resta.begin(), resta.end(), true) ? estado(ref) : QStringLiteral("0;0;0;0;");
            EXPECT_EQ(sBeneficios(estado(QStringLiteral("PDJ_7"))), sBeneficios(esperado)) << "order " << ordem[0] << ordem[1] << ordem[2]
                                                                       << ordem[3] << " after " << i;
        }
    } while (std::next_permutation(ordem.begin(), ordem.end()));
    EXPECT_TRUE(ErrorBuffer().isEmpty()) << sBeneficios(ErrorBuffer());
}

// Shows how the arguments become the key of the row. A sub-id that is not a whole number counts as
// 1, so "12a" gives 1 and not 12, while blanks around " 14 " are dropped. Mode F turns the first
// PDJ of the owner into FRM and leaves a later one alone, mode M stores in benmon, and an empty
// campaign counts as 0.
TEST_F(Beneficios, KeyOfTheRow)
{
    struct Caso {
        const char *subId;
        const char *modo;
        const char *dono;
        const char *campanha;
        const char *tabela;
        const char *condicao;
    } casos[] = {
        {"", "P", "PDJ_7", "0", "beneficios", "ID_TP = 1 and ID_PM = 'PDJ_7' and ID_CMP = 0"},
        {"x", "A", "PDJ_7", "0", "beneficios", "ID_TP = 1"},
        {"12a", "P", "PDJ_7", "0", "beneficios", "ID_TP = 1"},
        {" 14 ", "P", "PDJ_7", "0", "beneficios", "ID_TP = 14"},
        {"1", "F", "PDJ_7", "0", "beneficios", "ID_PM = 'FRM_7'"},
        {"1", "F", "X_PDJ_7_PDJ_8", "0", "beneficios", "ID_PM = 'X_FRM_7_PDJ_8'"},
        {"1", "M", "CRI_4", "0", "benmon", "ID_PM = 'CRI_4'"},
        {"1", "P", "PDJ_7", "", "beneficios", "ID_CMP = 0"},
        {"1", "P", "PDJ_7", "12", "beneficios", "ID_CMP = 12"},
    };
    for (const Caso &c : casos) {
        sql("delete from beneficios; delete from benmon");
        Sessao().vID_CMP = QString::fromUtf8(c.campanha);
        SetBEN("<PRC>", QString::fromUtf8(c.subId), "BF", "CUM", "2", QString::fromUtf8(c.modo), "A",
               QString::fromUtf8(c.dono), 0);
        EXPECT_EQ(contagem(c.tabela, QString::fromUtf8(c.condicao) + " and CUM = 2"), 1) << c.subId << c.modo << c.dono;
        // Counts both tables, so a contribution written to the wrong one, or to both, is noticed.
        EXPECT_EQ(contagem("beneficios") + contagem("benmon"), 1);
    }
    // SetBEN must leave the session's campaign as the last case set it. SumBenefits, in contrast,
    // is expected to replace an empty campaign with "0" in the session itself.
    EXPECT_EQ(sBeneficios(Sessao().vID_CMP), "12");
    Sessao().vID_CMP.clear();
    SumBenefits("<CA>", "1", "PDJ_7", "P");
    EXPECT_EQ(sBeneficios(Sessao().vID_CMP), "0");

    // A creature's formula reads the creature.
    CriaturaRegras().dadosVida = 6;
    SetBEN("<PV>", "1", "BF", "CUM", "DV", "M", "A", "CRI_9", 0);
    EXPECT_EQ(sBeneficios(valor("benmon", "CUM", "ID_PM = 'CRI_9'")), "6");
    EXPECT_TRUE(ErrorBuffer().isEmpty()) << sBeneficios(ErrorBuffer());
}

// Quotes and pieces of SQL inside type, owner and origin must be stored and found again character
// for character.
TEST_F(Beneficios, OutsideTextStaysData)
{
    const QString dono = QStringLiteral("PDJ_7'); DELETE FROM bonus; --");
    const QString tipo = QStringLiteral("<CA>' OR '1'='1");
    const QString origem = QStringLiteral("X', ORG = 'y");
    SetBEN(tipo, "1", "BF", "CUM", "2", "P", origem, dono, 0);
    // The bonus table must still hold its five rows; had the owner's text been run as SQL, it
    // would be empty.
    EXPECT_EQ(contagem("bonus"), 5);
    EXPECT_EQ(sBeneficios(valor("beneficios", "ID_PM || '#' || TIPO || '#' || ORG", "1")), sBeneficios(dono + '#' + tipo + '#' + origem + ','));
    EXPECT_EQ(SumBenefits(tipo, "1", dono, "P"), 2);
    EXPECT_TRUE(ErrorBuffer().isEmpty()) << sBeneficios(ErrorBuffer());

    // Codes without a column, unknown classes and a campaign that is no number store nothing.
    sql("delete from beneficios");
    // The bonus code selects a column, and SQL cannot bind a column name as a value, so a code has
    // to be a known one. Text such as "MOR = 99, ORG" must be refused with an error line and leave
    // no row.
    struct Caso {
        const char *classe;
        const char *codigo;
        const char *campanha;
    } recusados[] = {
        {"BF", "MOR = 99, ORG", "0"}, {"BF", "XYZ", "0"}, {"BF", "", "0"}, {"BX", "MOR", "0"}, {"BF", "MOR", "1 or 1"},
    };
    for (const Caso &c : recusados) {
        // Cleared for each case, so that the message found below can only come from this call.
        ErrorBuffer().clear();
        ProcAtual() = QStringLiteral("TFrmTeste.Botao");
        Sessao().vID_CMP = QString::fromUtf8(c.campanha);
        SetBEN("<CA>", "1", QString::fromUtf8(c.classe), QString::fromUtf8(c.codigo), "2", "P", "A", "PDJ_7", 0);
        EXPECT_TRUE(ErrorBuffer().contains(" - SetBEN: ")) << c.classe << " " << c.codigo;
        EXPECT_EQ(contagem("beneficios"), 0) << c.codigo;
    }
    Sessao().vID_CMP = QStringLiteral("0");
}

// Without beneficios_org the contribution cannot be recorded, and the total in beneficios must
// then be absent as well. A total without its contributions could not be recomputed when one of
// them is taken back.
TEST_F(Beneficios, ARefusedWriteLeavesNothingHalfDone)
{
    sql("drop table beneficios_org");
    SetBEN("<CA>", "1", "BF", "CUM", "2", "P", "A", "PDJ_7", 0);
    EXPECT_TRUE(ErrorBuffer().contains(" - SetBEN: ")) << sBeneficios(ErrorBuffer());
    EXPECT_EQ(contagem("beneficios"), 0);
}

// A plain DELETE on beneficios must also clear beneficios_org. If A's 2 outlived its row, it could
// come back into the new row that B starts; here the later take-back from A finds nothing and
// leaves B's 1.
TEST_F(Beneficios, DeletedRowsTakeTheirContributionsAlong)
{
    SetBEN("<CA>", "1", "BC", "CUM", "2", "P", "A", "PDJ_7", 0);
    ASSERT_TRUE(Modulo()->ExecDD(QStringLiteral("Delete from beneficios Where ID_PM = 'PDJ_7'")));
    EXPECT_EQ(contagem("beneficios_org"), 0);
    SetBEN("<CA>", "1", "BC", "CUM", "1", "P", "B", "PDJ_7", 0);
    SetBEN("<CA>", "1", "BC-", "CUM", "2", "P", "A", "PDJ_7", 0);
    EXPECT_EQ(sBeneficios(valor("beneficios", "CUM || ORG", condCA)), "1B,");
}

// The stacking rules apply again across the fixed and conditional rows: MOR 2 and 3 give 3, MOR -1
// and 3 give 2, but ESQ 2 and 3 give 5.
TEST_F(Beneficios, TotalOfFixedAndConditional)
{
    struct Caso {
        const char *codigo;
        const char *fixo; // "" stores nothing
        const char *condicional;
        int total;
    } casos[] = {
        {"MOR", "2", "3", 3},   {"MOR", "-1", "3", 2}, {"MOR", "-1", "-3", -3}, {"ESQ", "2", "3", 5},
        {"CUM", "1", "1", 2},   {"DEB", "-1", "-2", -3}, {"NAT", "2", "", 2},    {"DEF", "", "4", 4},
        {"OUT", "2", "2", 0}, // stored but never totalled
    };
    for (const Caso &c : casos) {
        sql("delete from beneficios");
        if (*c.fixo)
            aplica({{"BF", c.codigo, c.fixo, "A"}});
        if (*c.condicional)
            aplica({{"BC", c.codigo, c.condicional, "B"}});
        EXPECT_EQ(SumBenefits("<CA>", "1", "PDJ_7", "P"), c.total) << c.codigo << c.fixo << c.condicional;
        if (QString::fromUtf8(c.codigo) != QLatin1String("OUT")) {
            // The bar in front keeps a code from matching in the middle of an entry. The first
            // entry, ALQ, has no bar before it and would not be found this way, but no case uses
            // it.
            EXPECT_TRUE(EstadoBeneficios().detalheBonus.contains(QStringLiteral("|%1>%2|").arg(c.codigo).arg(c.total)));
        }
    }
}

TEST_F(Beneficios, BreakdownAndOriginNames)
{
    aplica({{"BF", "ARD", "4", "ITM_5"},
            {"BF", "NAT", "2", "TAL_12"},
            {"BF", "TAM", "1", "TAM_01"},
            {"BF", "CUM", "1", "Familiar"},
            {"BF", "CUM", "0", "ATQ_1"},
            {"BC", "DEF", "2", "MAG_3"},
            {"BC", "CUM", "1", "AÇA_207"},
            {"BC", "CUM", "1", "MST_4"}});
    // ARD 4, NAT 2, TAM 1, DEF 2 and CUM 3, the latter being 1 fixed and 1 + 1 conditional, make
    // 12. The names come out in alphabetical order, not in that of storing, and ATQ_1, which adds
    // 0, is not among them.
    EXPECT_EQ(SumBenefits("<CA>", "1", "PDJ_7", "P"), 12);
    EXPECT_EQ(sBeneficios(EstadoBeneficios().detalheBonus),
              "ALQ>0|ARD>4|ATR>0|COB>0|COM>0|CUM>3|DEB>0|DEF>2|DIS>0|EQP>0|ESC>0|ESQ>0|INÇ>0|INE>0|MEL>0|MER>0|"
              "MOR>0|MOV>0|NAT>2|NCL>0|NTM>0|PER>0|POS>0|PRE>0|PRF>0|RAC>0|RES>0|SAG>0|SIN>0|SOR>0|TAM>1|VEL>0|"
              "VER>0|ESM>0|");
    EXPECT_EQ(sBeneficios(EstadoBeneficios().nomesOrigens),
              "Ação Sem Armadura,Familiar,Item Anel de Proteção,Magia Escudo da Fé,Mestre,Talento Esquiva,Tamanho");

    // Nothing stored: 0 and both texts emptied.
    EXPECT_EQ(SumBenefits("<FORT>", "1", "PDJ_7", "P"), 0);
    // Both texts describe the latest SumBenefits call alone, so a caller that needs them has to
    // read them before asking for another total.
    EXPECT_TRUE(EstadoBeneficios().detalheBonus.isEmpty());
    EXPECT_TRUE(EstadoBeneficios().nomesOrigens.isEmpty());
}

// The same owner, type and sub-id are stored three times, under campaigns 0 and 3 and in the
// creature table. Each total must find its own value, and another owner or sub-id must find
// nothing.
TEST_F(Beneficios, OwnerCampaignAndTableKeepTotalsApart)
{
    aplica({{"BF", "CUM", "2", "A"}});
    Sessao().vID_CMP = QStringLiteral("3");
    aplica({{"BF", "CUM", "5", "A"}});
    SetBEN("<CA>", "1", "BF", "CUM", "7", "M", "A", "PDJ_7", 0);
    EXPECT_EQ(SumBenefits("<CA>", "1", "PDJ_7", "P"), 5);
    EXPECT_EQ(SumBenefits("<CA>", "1", "PDJ_7", "M"), 7);
    EXPECT_EQ(SumBenefits("<CA>", "1", "PDJ_8", "P"), 0);
    Sessao().vID_CMP = QStringLiteral("0");
    EXPECT_EQ(SumBenefits("<CA>", "1", "PDJ_7", "P"), 2);
    EXPECT_EQ(SumBenefits("<CA>", "2", "PDJ_7", "P"), 0);
}

// An <AAC> total also takes in the fixed <AC> row, under the usual stacking: ALQ 1 and 2 give 2,
// CUM 1 and 2 give 3. <ADN> does the same with <DN>.
TEST_F(Beneficios, WeaponTotalsReadTheAllAttackAndAllDamageRows)
{
    struct Caso {
        const char *codigo;
        int ataque;
    } casos[] = {{"ALQ", 2}, {"CUM", 3}};
    for (const Caso &c : casos) {
        sql("delete from beneficios");
        SetBEN("<AAC>", "12", "BF", c.codigo, "1", "P", "ITM_5", "PDJ_7", 0);
        SetBEN("<AC>", "1", "BF", c.codigo, "2", "P", "MAG_3", "PDJ_7", 0);
        SetBEN("<DN>", "1", "BF", "CUM", "5", "P", "TAL_12", "PDJ_7", 0);
        SetBEN("<AC>", "1", "BC", "CUM", "9", "P", "AÇA_207", "PDJ_7", 0); // conditional: not read
        EXPECT_EQ(SumBenefits("<AAC>", "12", "PDJ_7", "P"), c.ataque) << c.codigo;
        // TAL_12 is named although its damage bonus is not part of the attack total, while the
        // origin of the conditional <AC> row is left out.
        EXPECT_EQ(sBeneficios(EstadoBeneficios().nomesOrigens), "Item Anel de Proteção,Magia Escudo da Fé,Talento Esquiva");
    }
    // Builds on the rows of the last case: 1 here plus the 5 under <DN> make 6, and <AC> by itself
    // is 2 fixed plus 9 conditional.
    SetBEN("<ADN>", "12", "BF", "CUM", "1", "P", "ITM_5", "PDJ_7", 0);
    EXPECT_EQ(SumBenefits("<ADN>", "12", "PDJ_7", "P"), 6);
    EXPECT_EQ(SumBenefits("<AC>", "1", "PDJ_7", "P"), 11); // the statistic itself: fixed and conditional
}

// Certain origins, while active, take whole bonus types out of the total. An entry must match in
// full, so AÇA_2070 does not act as AÇA_207.
TEST_F(Beneficios, ActiveEffectsDropBonusTypes)
{
    const QStringList &todos = SummedBonusTypes();
    // Each type is stored as 1, so a total is simply the number of types that still count. The
    // buffer behind constData() lives until the end of the full expression, by which time aplica
    // has converted it.
    for (const QString &t : todos)
        aplica({{"BF", t.toUtf8().constData(), "1", "A"}});
    struct Caso {
        const char *ativas;
        const char *retirados;
    } casos[] = {
        {"", ""},
        {"MAG_3,AÇA_207,", "ARD,MEL"},
        {"aça_207 , MAG_3", "ARD,MEL"}, // case and blanks ignored
        {"AÇA_2070,", ""},              // another action
        {"AÇA_208", "ESC"},
        {"AÇA_209", "EQP"},
        {"AÇA_324", "DEB,DEF,ESM,INÇ,MEL,MOR,NTM,PER,PRF,RES,SAG,SOR,VEL"},
        {"AÇA_324,AÇA_207,AÇA_208,AÇA_209", "DEB,DEF,ESM,INÇ,MEL,MOR,NTM,PER,PRF,RES,SAG,SOR,VEL,ARD,ESC,EQP"},
    };
    for (const Caso &c : casos) {
        EstadoBeneficios().origensAtivas = QString::fromUtf8(c.ativas);
        // The size of this list is subtracted from the total, so a type dropped by two origins,
        // such as MEL by AÇA_207 and AÇA_324, may be listed once only.
        const QStringList fora = QString::fromUtf8(c.retirados).split(',', Qt::SkipEmptyParts);
        EXPECT_EQ(SumBenefits("<CA>", "1", "PDJ_7", "P"), todos.size() - fora.size()) << c.ativas;
        // The added bar lets the first entry be found by the same pattern as the rest.
        const QString detalhe = '|' + EstadoBeneficios().detalheBonus;
        for (const QString &t : todos)
            EXPECT_EQ(detalhe.contains('|' + t + ">1|"), !fora.contains(t)) << c.ativas << " " << sBeneficios(t);
    }
}

TEST_F(Beneficios, ConditionalConstitutionOfTheCharacter)
{
    FichaFalsaBeneficios ficha;
    EstadoBeneficios().ficha = &ficha;
    PersonagemRegras().atributos[2] = 14;
    PersonagemRegras().dadosVida = 5;

    SetBEN("<CON>", "1", "BC", "MOR", "4", "P", "MAG_3", "PDJ_7", 0);
    EXPECT_EQ(EstadoBeneficios().conTemporaria, 4);
    // The score of 14 does not yet hold the bonus: 14 + 4 = 18 has modifier +4, times 5 hit dice
    // is 20.
    EXPECT_EQ(EstadoBeneficios().pv.PV_CON, 20); // modifier of 18 times 5
    EXPECT_EQ(ficha.chamadas, QStringList{"0|0|"});

    // A lower bonus of the same type and a fixed one change no hit points.
    SetBEN("<CON>", "1", "BC", "MOR", "2", "P", "MAG_1", "PDJ_7", 0);
    SetBEN("<CON>", "1", "BF", "MOR", "2", "P", "ITM_5", "PDJ_7", 0);
    EXPECT_EQ(EstadoBeneficios().conTemporaria, 4);
    EXPECT_EQ(ficha.chamadas.size(), 1);

    // The owners have counted the bonus into the score by the time it is taken back.
    PersonagemRegras().atributos[2] = 18;
    // The row falls from 4 to the remaining 2, so just 2 comes off the score: 18 - 2 = 16,
    // modifier +3, times 5 hit dice is 15.
    SetBEN("<CON>", "1", "BC-", "MOR", "4", "P", "MAG_3", "PDJ_7", 0);
    EXPECT_EQ(EstadoBeneficios().conTemporaria, 2); // the +2 left counts now
    EXPECT_EQ(EstadoBeneficios().pv.PV_CON, 15);    // modifier of 16 times 5
    SetBEN("<CON>", "1", "BC-", "MOR", "2", "P", "MAG_1", "PDJ_7", 0);
    EXPECT_EQ(EstadoBeneficios().conTemporaria, 0);
    EXPECT_EQ(ficha.chamadas.size(), 3);

    // Stacking bonuses and penalties move the bonus both ways alike.
    SetBEN("<CON>", "1", "BC", "CUM", "2", "P", "A", "PDJ_7", 0);
    SetBEN("<CON>", "1", "BC", "DEF", "-2", "P", "B", "PDJ_7", 0);
    EXPECT_EQ(EstadoBeneficios().conTemporaria, 2);
    SetBEN("<CON>", "1", "BC-", "DEF", "-2", "P", "B", "PDJ_7", 0);
    SetBEN("<CON>", "1", "BC-", "CUM", "2", "P", "A", "PDJ_7", 0);
    EXPECT_EQ(EstadoBeneficios().conTemporaria, 0);
    EXPECT_TRUE(ErrorBuffer().isEmpty()) << sBeneficios(ErrorBuffer());
}

TEST_F(Beneficios, ConditionalConstitutionRoundsTheModifierDown)
{
    // A score of 9 has modifier -1, not 0: the hit points lose one per hit die.
    PersonagemRegras().atributos[2] = 7;
    // 7 + 2 = 9, and (9 - 10) / 2 rounded down is -1, times 3 hit dice is -3. Integer division in
    // C++ rounds toward zero and would give 0.
    PersonagemRegras().dadosVida = 3;
    PvCon("BC", 2, "P", "PDJ_7");
    EXPECT_EQ(EstadoBeneficios().pv.PV_CON, -3);
    // When taking back, the score already holds the bonus, so 11 - 2 = 9 leads to the same -3.
    PersonagemRegras().atributos[2] = 11;
    PvCon("BC-", 2, "P", "PDJ_7");
    EXPECT_EQ(EstadoBeneficios().pv.PV_CON, -3);
}

// For a creature the hit points go into the tracker's CONTmp cell as a change to the number
// already there. Only one row may change, although two rows share the type and id of the creature.
TEST_F(Beneficios, ConditionalConstitutionOfACreatureInTheTracker)
{
    GradeFalsaBeneficios grade;
    grade.linha("TP", "ID", "CON");              // titles
    grade.linha("CRI", "4", "x", "PDM_01");      // its row's key; unreadable counts 0
    grade.linha("CRI", "4", "5", "PDM_02");      // a second one of the same creature
    grade.linha("CRI", "5", "7");                // another creature
    EstadoBeneficios().grade = &grade;
    CriaturaRegras().dadosVida = 4;

    SetBEN("<CON>", "1", "BC", "MOR", "4", "M", "AÇA_12", "CRI_4_1", 0);
    EXPECT_EQ(EstadoBeneficios().conTemporaria, 4);
    // Starts at row 1 because row 0 holds the titles, which are checked separately further down.
    auto coluna = [&] {
        QStringList c;
        for (int r = 1; r < grade.RowCount(); ++r)
            c << grade.Cell(ColunaGrade::CONTmp, r);
        return c.join(',');
    };
    EXPECT_EQ(sBeneficios(coluna()), "8,5,7"); // 4 hit dice times modifier +2

    // The score and modifier now include the bonus. Going from 14 back to 10 drops the modifier
    // from 2 to 0, so 4 hit dice times 2 come off and the cell returns from 8 to 0.
    CriaturaRegras().atributos[2] = 14;
    CriaturaRegras().modificadores[2] = 2;
    SetBEN("<CON>", "1", "BC-", "MOR", "4", "M", "AÇA_12", "CRI_4_1", 0);
    EXPECT_EQ(sBeneficios(coluna()), "0,5,7");
    EXPECT_EQ(EstadoBeneficios().conTemporaria, 0);
    EXPECT_EQ(sBeneficios(grade.Cell(ColunaGrade::CONTmp, 0)), "CON");

    // A fixed bonus must leave the tracker alone, even when PvCon is called directly.
    PvCon("BF", 4, "M", "CRI_4_1");
    EXPECT_EQ(sBeneficios(coluna()), "0,5,7");
    EXPECT_TRUE(ErrorBuffer().isEmpty()) << sBeneficios(ErrorBuffer());
}
