/*
 * Holds the grid's column table, one entry per column with its component name, title, two flags
 * and width, and derives the list of titles from it. The table is built on the first call and
 * shared by later callers. An entry's place in the list is its column number, counted from 0, so
 * inserting or moving one renumbers those after it.
 */
#include "ColunasGrade.h"

#include "Beneficios.h"

namespace Grade {

// The reference stays valid until the program's static data is destroyed, so callers can keep it
// without copying.
const QVector<TColuna> &Colunas()
{
    static const QVector<TColuna> c = [] {
        // Component names go through fromLatin1 and must stay plain ASCII; titles arrive as
        // QString because some carry accents, as in "Perícias".
        auto col = [](const char *comp, const QString &titulo, bool ro, bool vis, int larg) {
            return TColuna{QString::fromLatin1(comp), titulo, ro, vis, larg};
        };
        // The asterisk in a title does not follow the ro flag: "*PV" has it false, "*DVT" and
        // "*PVT" have it true. Near the end go by the title: entry 38 is named ScImg but titled
        // "Bando", while ScBando is entry 39, titled "RM".
        QVector<TColuna> v{
            col("ScInd", QStringLiteral("»"), true, true, 15),
            col("ScNm", QStringLiteral("Nome"), true, true, 250),
            col("ScINI", QStringLiteral("*Inicia"), false, true, 40),
            col("SCPV", QStringLiteral("*PV"), false, true, 65),
            col("ScTP1", QStringLiteral("Alvo Desconhecido"), true, true, 110),
            col("ScTST", QStringLiteral("*Teste"), false, true, 45),
            col("ScTP2", QStringLiteral("TP"), true, true, 35),
            col("ScIDs", QStringLiteral("ID"), true, false, 1),
            col("ScNV", QStringLiteral("ND"), true, true, 1),
            col("ScPVO", QStringLiteral("PV"), true, false, 0),
            col("ScCA", QStringLiteral("CA"), true, true, 95),
            col("ScINIs", QStringLiteral("INI"), true, false, 1),
            col("ScAliado", QStringLiteral("Aliados"), true, true, 65),
            col("ScARM", QStringLiteral("ARM"), true, false, 1),
            col("ScPRC", QStringLiteral("Perícias"), true, false, 1),
            col("ScFOR", QStringLiteral("*FOR"), false, true, 35),
            col("ScDES", QStringLiteral("*DES"), false, true, 35),
            col("ScCON", QStringLiteral("*CON"), false, true, 40),
            col("ScINT", QStringLiteral("*INT"), false, true, 35),
            col("ScSAB", QStringLiteral("*SAB"), false, true, 35),
            col("ScCAR", QStringLiteral("*CAR"), false, true, 35),
            col("ScCNT", QStringLiteral("*Contar"), false, true, 85),
            col("ScBBA", QStringLiteral("BBA"), true, true, 35),
            col("ScIDMO", QStringLiteral("ID_MON"), true, false, 1),
            col("ScIDMD", QStringLiteral("ID_MOD"), true, false, 1),
            col("ScROW", QStringLiteral("IniRow"), true, false, 1),
            col("ScDVT", QStringLiteral("*DVT"), true, true, 35),
            col("ScRCA", QStringLiteral("RCA"), true, false, 1),
            col("ScPVT", QStringLiteral("*PVT"), true, true, 35),
            col("ScTAL", QStringLiteral("PerAllTal"), false, false, 1),
            col("ScID_CLA", QStringLiteral("ID_CLA"), false, false, 1),
            col("ScCONTmp", QStringLiteral("ScCONTmp"), false, false, 1),
            col("ScUltimoAlvo", QStringLiteral("UltimoAlvo"), false, false, 5),
            col("ScTEND", QStringLiteral("Tendência"), true, true, 90),
            col("ScFORT", QStringLiteral("Fort"), true, false, 1),
            col("ScREF", QStringLiteral("Ref"), true, false, 1),
            col("ScVON", QStringLiteral("Von"), true, false, 1),
            col("ScLst", QStringLiteral("Listar"), false, true, 45),
            // The names of 38 to 43 lag one column behind what the columns hold.
            col("ScImg", QStringLiteral("Bando"), false, false, 1),
            col("ScBando", QStringLiteral("RM"), false, false, 5),
            col("ScRM", QStringLiteral("RD"), false, false, 5),
            col("ScRD", QStringLiteral("QrMonstro"), false, false, 5),
            col("ScQrMon", QStringLiteral("QrModelo"), false, false, -1),
            col("ScQrMod", QStringLiteral("Imagem"), false, false, 5),
        };
        // Catches an entry added or dropped without a matching change to ColunaGrade::Total, but
        // only in builds where Q_ASSERT is active; it cannot detect two swapped entries.
        Q_ASSERT(v.size() == ColunaGrade::Total);
        return v;
    }();
    return c;
}

// Hidden columns are included, so title i belongs to column i; filtering them out would shift the
// later ones. Each call builds a new list.
QStringList Titulos()
{
    QStringList t;
    for (const TColuna &c : Colunas())
        t << c.titulo;
    return t;
}

}
