// Stores and totals the benefit rows of a level-20 character with 40 feats and 15 magic
// items, the way a full recalculation of the sheet does: the owner's rows are deleted,
// every source stores its contributions through SetBEN, then every statistic the derived
// values show is totalled with SumBenefits. Measured twice on the data module's own
// connection: with every SetBEN its own transaction (as the sheet recomputed before
// batches), and in one TLoteBeneficios.
//
//   tavro_bench_rules [runs]      (default 20; prints the median of each phase)

#include "Beneficios.h"
#include "EstadoRegras.h"
#include "FrmModulo.h"
#include "Sessao.h"
#include "Trace.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QVector>
#include <sqlite3.h>

#include <algorithm>
#include <optional>
#include <cstdio>

namespace {

// One SetBEN call's varying arguments. The value is text because some are formulas, such as
// "NIV/10".
struct Contribuicao {
    QString tipo;
    QString sub;
    QString classe;
    QString codigo;
    QString valor;
    QString origem;
};

// The Delete in main spells this owner out as a literal, so the two must change together or old
// rows would pile up from run to run.
const QString dono = QStringLiteral("PDJ_20");
const QStringList habilidades = {"<FOR>", "<DES>", "<CON>", "<INT>", "<SAB>", "<CAR>"};
const QStringList salvas = {"<FORT>", "<REF>", "<VON>"};
// personagem picks from this list with f % 9, so its length has to stay 9 or that divisor must
// follow.
const int acoes[] = {14, 22, 48, 69, 89, 94, 95, 218, 227};

// Builds the same 150 rows on every call: 12 for race, size and levels, 114 from feats, 20 from
// items and 4 from spells.
QVector<Contribuicao> personagem()
{
    QVector<Contribuicao> c;
    auto add = [&c](const QString &tipo, int sub, const char *classe, const char *codigo, const QString &valor,
                    const QString &origem) {
        // The code is decoded as UTF-8 because one of them, "INÇ", is not plain ASCII; the class
        // names are.
        c.append({tipo, QString::number(sub), QString::fromLatin1(classe), QString::fromUtf8(codigo), valor, origem});
    };
    // Race, size and level-ups.
    for (int i = 0; i < 6; ++i)
        add(habilidades[i], 1, "BF", "RAC", QString::number(i % 3 - 1), QStringLiteral("Raça"));
    add("<CA>", 1, "BF", "TAM", "0", "TAM_5");
    // Five increases, labelled levels 4, 8, 12, 16 and 20, go to the first five abilities.
    for (int i = 0; i < 5; ++i)
        add(habilidades[i % 6], 1, "BF", "CUM", "1", QStringLiteral("Nível %1").arg(4 * (i + 1)));
    // 40 feats: skills, saves, initiative, actions, attacks, some switched on.
    for (int f = 1; f <= 40; ++f) {
        const QString org = QStringLiteral("TAL_%1").arg(100 + f);
        add("<PRC>", f, "BF", "CUM", "2", org);
        // Neighbouring feats overlap: sub 2 gets a row from feat 1 and one from feat 2. Subs 2 to
        // 40 thus hold two feat rows each, while 1 and 41 hold one.
        add("<PRC>", f + 1, "BF", "CUM", "2", org);
        if (f % 4 == 0)
            add(salvas[f % 3], 1, "BF", "CUM", "2", org);
        // Eight feats qualify. f = 5 picks acoes[5], which is 94, and f = 10 picks acoes[1], which
        // is 22; only the first entry, 14, is never picked.
        if (f % 5 == 0)
            add("<AÇA>", acoes[f % 9], "BF", "CUM", "4", org);
        if (f % 6 == 0)
            add("<AAC>", 1 + f % 3, "BF", "CUM", "1", org);
        if (f % 7 == 0)
            add("<CA>", 1, "BC", "ESQ", "1", org);
        if (f == 8)
            add("<INI>", 1, "BF", "CUM", "4", org);
        if (f % 10 == 0)
            add("<AC>", 1, "BC", "MOR", "NIV/10", org);
    }
    // 15 magic items.
    const struct {
        const char *tipo;
        const char *codigo;
        const char *valor;
    } itens[] = {
        {"<CA>", "ARD", "8"},  {"<CA>", "ESC", "5"},   {"<CA>", "DEF", "4"},   {"<CA>", "NAT", "3"},
        {"<FORT>", "RES", "5"}, {"<REF>", "RES", "5"}, {"<VON>", "RES", "5"},  {"<FOR>", "MEL", "6"},
        {"<DES>", "MEL", "4"}, {"<SAB>", "MEL", "4"},  {"<CAR>", "MEL", "2"},  {"<INI>", "INÇ", "2"},
        {"<AAC>", "MEL", "5"}, {"<ADN>", "MEL", "5"},  {"<PRC>", "COM", "10"},
    };
    // The bound must match the table above. Sources run from ITM_500 to ITM_514.
    for (int i = 0; i < 15; ++i) {
        const QString org = QStringLiteral("ITM_%1").arg(500 + i);
        add(QString::fromLatin1(itens[i].tipo), 1, "BF", itens[i].codigo, QString::fromLatin1(itens[i].valor), org);
        // Items 0, 3, 6, 9 and 12 store a second row under sub 2. Of those, estatisticas asks only
        // for <AAC> 2.
        if (i % 3 == 0)
            add(QString::fromLatin1(itens[i].tipo), 2, "BF", "ALQ", "1", org);
    }
    // Active spells.
    add("<CA>", 1, "BC", "DEF", "2", "MAG_31");
    add("<AC>", 1, "BC", "MOR", "2", "MAG_32");
    // ITM_507 already gives <FOR> a MEL row of 6, so this total meets two rows with the same code
    // from different sources.
    add("<FOR>", 1, "BC", "MEL", "4", "MAG_33");
    add("<CON>", 1, "BC", "MEL", "4", "MAG_34");
    return c;
}

// What the derived values, the attack list and the sheet total.
QVector<QPair<QString, QString>> estatisticas()
{
    // The list comes to 75 totals: 15 single statistics, 9 actions, 45 <PRC> subs and 6 for <AAC>
    // and <ADN>.
    QVector<QPair<QString, QString>> e;
    // <RM>, <PEN> and <CSD> have no rows in personagem, so totals that find nothing are timed too.
    for (const QString &t : habilidades + salvas + QStringList{"<INI>", "<CA>", "<RM>", "<PEN>", "<AC>", "<CSD>"})
        e.append({t, "1"});
    for (int a : acoes)
        e.append({"<AÇA>", QString::number(a)});
    // Feats fill subs 1 to 41 only, so 42 to 45 are further look-ups without rows.
    for (int p = 1; p <= 45; ++p)
        e.append({"<PRC>", QString::number(p)});
    for (int w = 1; w <= 3; ++w) {
        e.append({"<AAC>", QString::number(w)});
        e.append({"<ADN>", QString::number(w)});
    }
    return e;
}

// Needs at least one value, which main ensures by keeping rodadas at 1 or more. It sorts its own
// copy.
double mediana(QVector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int rodadas = argc > 1 ? std::max(1, atoi(argv[1])) : 20;

    QTemporaryDir pasta;
    QFile schema(QStringLiteral(TAVRO_SOURCE_DIR "/data/schema.sql"));
    if (!pasta.isValid() || !schema.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "no scratch folder or no data/schema.sql\n");
        return 1;
    }
    {
        sqlite3 *db = nullptr;
        // A plain connection creates the tables and is closed before the data module first opens
        // the file of this name in the scratch folder.
        sqlite3_open(pasta.filePath("dd.dll").toUtf8().constData(), &db);
        if (sqlite3_exec(db, schema.readAll().constData(), nullptr, nullptr, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "schema: %s\n", sqlite3_errmsg(db));
            return 1;
        }
        sqlite3_close(db);
    }
    // The folder, campaign and level must be set before the loop, where Modulo() and SetBEN are
    // first called.
    TFrmModulo::PastaBanco() = pasta.path();
    Sessao().vID_CMP = QStringLiteral("4");
    PersonagemRegras().nivel = 20;
    PersonagemRegras().dadosVida = 20;

    // Both lists are built once, outside the clocks, so making the strings is not in the figures.
    const QVector<Contribuicao> contribuicoes = personagem();
    const QVector<QPair<QString, QString>> totais = estatisticas();
    int somas[2] = {0, 0};
    for (const bool emLote : {false, true}) {
        QVector<double> tGrava, tSoma, tTudo;
        // Slot 0 keeps the one-by-one total and slot 1 the batch total, for the comparison at the
        // end.
        int &soma = somas[emLote];
        for (int r = 0; r < rodadas; ++r) {
            QElapsedTimer t, tudo;
            tudo.start();
            t.start();
            // The optional lets one loop body serve both ways: filled, the batch spans the delete,
            // the stores and the sums; empty, each call stands alone.
            std::optional<Uteis::TLoteBeneficios> lote;
            if (emLote)
                lote.emplace();
            // Clears the previous run's rows, so each run stores the same 150 and the totals do
            // not grow. Its cost counts as storing.
            Uteis::Modulo()->ExecDD(QStringLiteral("Delete from beneficios Where ID_PM = 'PDJ_20'"));
            for (const Contribuicao &c : contribuicoes)
                Uteis::SetBEN(c.tipo, c.sub, c.classe, c.codigo, c.valor, "P", c.origem, dono, 0);
            tGrava.append(t.nsecsElapsed() / 1e6);
            t.restart();
            // Starting from zero each run leaves the total of a single run in the slot.
            soma = 0;
            for (const auto &e : totais)
                soma += Uteis::SumBenefits(e.first, e.second, dono, "P");
            // The batch ends before the clocks are read, so its closing cost falls in the sum and
            // whole figures. Without a batch this does nothing.
            lote.reset();
            tSoma.append(t.nsecsElapsed() / 1e6);
            tTudo.append(tudo.nsecsElapsed() / 1e6);
        }
        // The error buffer is looked at once per way, after its runs, and anything in it stops the
        // benchmark before that way's times are printed.
        if (!Uteis::ErrorBuffer().isEmpty()) {
            std::fprintf(stderr, "errors: %s\n", qPrintable(Uteis::ErrorBuffer()));
            return 1;
        }
        if (!emLote)
            std::printf("contributions stored: %lld, statistics totalled: %lld (sum of totals %d)\n",
                        static_cast<long long>(contribuicoes.size()), static_cast<long long>(totais.size()), soma);
        std::printf("%-32s median of %d runs: store %.2f ms, sum %.2f ms, whole recalculation %.2f ms\n",
                    emLote ? "new, one batch (TLoteBeneficios):" : "old, one transaction per SetBEN:", rodadas,
                    mediana(tGrava), mediana(tSoma), mediana(tTudo));
    }
    // Batching may change the speed but not the result, so differing totals fail the run.
    if (somas[0] != somas[1]) {
        std::fprintf(stderr, "the batch totals %d, one by one %d\n", somas[1], somas[0]);
        return 1;
    }
    // The module goes while the application object and the scratch folder still exist; both end
    // when main returns.
    delete FrmModulo;
    FrmModulo = nullptr;
    return 0;
}
