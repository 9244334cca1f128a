/*
 * Replays one list of SetBEN calls inside and outside a TLoteBeneficios scope and compares what
 * reaches the benefit tables. A SumBenefits taken before the scope closes must already count the
 * batch's writes, and closing it must leave no transaction open. A set refused halfway must vanish
 * alone, and repeated batches must not pile up prepared statements.
 */
#include "BancoRegras.h"
#include "Beneficios.h"

#include <gtest/gtest.h>

using namespace Uteis;

namespace {

std::string sLote(const QString &t)
{
    return t.toStdString();
}

// A recomputation of one owner: fixed and conditional, stacking and not, a take-back.
void recalcula(const QString &dono)
{
    // The fifth step takes back the fourth, so MAG_3 alone stays on the morale bonus. Armour class
    // then totals 4 + 2 + 2 + 1 + 1 = 10, the two ESQ sets adding up.
    const struct {
        const char *tipo, *classe, *codigo, *valor, *origem;
    } passos[] = {
        {"<CA>", "BF", "ARD", "4", "ITM_5"}, {"<CA>", "BF", "NAT", "2", "TAL_12"}, {"<CA>", "BC", "MOR", "2", "MAG_3"},
        {"<CA>", "BC", "MOR", "4", "MAG_1"}, {"<CA>", "BC-", "MOR", "4", "MAG_1"}, {"<FOR>", "BF", "MEL", "4", "ITM_5"},
        {"<CA>", "BF", "ESQ", "1", "TAL_12"}, {"<CA>", "BF", "ESQ", "1", "ITM_5"},
    };
    for (const auto &p : passos)
        SetBEN(p.tipo, "1", p.classe, p.codigo, p.valor, "P", p.origem, dono, 0);
}

}

using LoteBeneficios = BancoRegras;

TEST_F(LoteBeneficios, StoresAndTotalsAsOneByOne)
{
    recalcula("PDJ_8");
    {
        TLoteBeneficios lote;
        recalcula("PDJ_7");
        EXPECT_EQ(SumBenefits("<CA>", "1", "PDJ_7", "P"), SumBenefits("<CA>", "1", "PDJ_8", "P"));
    }
    // SQLite reports autocommit only while no transaction is open.
    EXPECT_TRUE(sqlite3_get_autocommit(banco->db())) << "the batch left its transaction open";
    auto linhas = [&](const char *dono) {
        Sql::Comando q = banco->Prepara(QStringLiteral(
            "SELECT TIPO, BFC, ARD, NAT, MOR, MEL, ESQ, ORG FROM beneficios WHERE ID_PM = ? ORDER BY TIPO, BFC"));
        q.bind(1, dono);
        QStringList r;
        while (q.step()) {
            QStringList l;
            for (int i = 0; i < q.colunas(); ++i)
                l << q.texto(i);
            r << l.join('|');
        }
        return r.join(';');
    };
    EXPECT_EQ(sLote(linhas("PDJ_7")), sLote(linhas("PDJ_8")));
    // BC sorts before BF, and the empty columns keep their bars, which puts the 2 in the MOR
    // place.
    EXPECT_EQ(sLote(linhas("PDJ_7")).substr(0, 20), "<CA>|BC|||2|||MAG_3,");
    EXPECT_EQ(SumBenefits("<CA>", "1", "PDJ_7", "P"), 10);
    EXPECT_TRUE(ErrorBuffer().isEmpty()) << sLote(ErrorBuffer());
}

TEST_F(LoteBeneficios, ARefusedSetBenInsideABatchUndoesOnlyItself)
{
    // The trigger refuses the origin row, not the total, so the 5 must also be kept out of
    // beneficios: 1 + 2 = 3.
    sql("create trigger recusa before insert on beneficios_org when new.ORIGEM = 'RUIM' "
        "begin select raise(abort, 'recusado'); end;");
    {
        TLoteBeneficios lote;
        SetBEN("<CA>", "1", "BF", "CUM", "1", "P", "A", "PDJ_7", 0);
        SetBEN("<CA>", "1", "BF", "CUM", "5", "P", "RUIM", "PDJ_7", 0);
        SetBEN("<CA>", "1", "BF", "CUM", "2", "P", "B", "PDJ_7", 0);
    }
    EXPECT_TRUE(ErrorBuffer().contains(" - SetBEN: recusado")) << sLote(ErrorBuffer());
    EXPECT_EQ(sLote(valor("beneficios", "CUM || ' ' || ORG", "ID_PM = 'PDJ_7'")), "3 A,B,");
    EXPECT_EQ(contagem("beneficios_org"), 2);
    EXPECT_TRUE(sqlite3_get_autocommit(banco->db()));
}

// The statements of a recomputation are compiled on the first one and reused after.
TEST_F(LoteBeneficios, StatementsAreCompiledOnce)
{
    auto vivos = [&] {
        int n = 0;
        // Walks the connection's statements that are not yet finalized, so a leaked or recompiled
        // one raises the count.
        for (sqlite3_stmt *st = sqlite3_next_stmt(banco->db(), nullptr); st; st = sqlite3_next_stmt(banco->db(), st))
            ++n;
        return n;
    };
    auto umaVez = [&] {
        TLoteBeneficios lote;
        sql("delete from beneficios where ID_PM = 'PDJ_7'");
        recalcula("PDJ_7");
        SumBenefits("<CA>", "1", "PDJ_7", "P");
        SumBenefits("<FOR>", "1", "PDJ_7", "P");
    };
    umaVez();
    // The first run may compile statements; the five after it must add none.
    const int depoisDaPrimeira = vivos();
    for (int i = 0; i < 5; ++i)
        umaVez();
    EXPECT_EQ(vivos(), depoisDaPrimeira);
    EXPECT_EQ(SumBenefits("<CA>", "1", "PDJ_7", "P"), 10);
}
