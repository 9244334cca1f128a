// libFuzzer entry: random benefit texts through the interpreter, both branches, switched
// on and off, in and out of the tracker. It must never crash, hang or read outside its
// text, and must leave the benefit tables consistent (every contribution on a row that
// exists, every row with origins holding contributions).
//
// Input: byte 0 picks the owner mode (bits 0-1: P, A, M, MA), the class (bits 2-3: BF,
// BC, BC-, BC then BC-) and the tracker (bit 4); the text up to the first line feed is
// the origin key; the rest is the benefit text.

#include "Beneficio.h"
#include "Beneficios.h"
#include "EstadoPersonagem.h"
#include "IBancoRegras.h"
#include "LeituraRegras.h"
#include "SqlComando.h"
#include "Sessao.h"
#include "TabelasRegras.h"
#include "Trace.h"

#include <QFile>
#include <QString>
#include <sqlite3.h>

#include <cstdint>
#include <cstdlib>

namespace {

// An in-memory SQLite database with the project's own schema, used both by the rule code and by
// the harness. Every SQL or set-up failure aborts, since otherwise a broken schema would look like
// inputs that find nothing.
class Banco : public IBancoRegras {
public:
    Banco()
    {
        if (sqlite3_open(":memory:", &m_db) != SQLITE_OK)
            std::abort();
        // The statement cache needs the open connection before anything is prepared through it.
        m_cache.reabre(m_db);
        QFile schema(QStringLiteral(TAVRO_SOURCE_DIR "/data/schema.sql"));
        if (!schema.open(QIODevice::ReadOnly))
            std::abort();
        exec(schema.readAll());
        // Feat 31 grants itself as well as 12, so a text that grants it drives the interpreter
        // into its nesting limit.
        exec(R"(
insert into bonus (ID, BONUS, ABREV, SURPRESA, TOQUE, ACUMULA) values
  (0,'Cumulativo','CUM','1','1','1'), (9,'Moral','MOR','1','1','0'), (20,'Esquiva','ESQ','0','1','1');
insert into pericias (ID, PERICIA, ATRIBUTO) values (1,'Acrobacia','DESTREZA'), (2,'Blefar','CARISMA'),
  (10,'Conhecimento (arcano)','INTELIGENCIA'), (17,'Conhecimento (todos)','INTELIGENCIA');
insert into tipo (ID, NOME) values (3, 'Humanoide'), (4, 'Fogo');
insert into tamanho (ID, ATUAL, ESPACO, ALCANCE) values (4, 'Pequeno', 1.5, 1.5), (5, 'Médio', 1.5, 1.5);
insert into classe (ID, CLASSE) values (2, 'Guerreiro');
insert into classe_arm (ID_ARM, ID_TAL, ID_CLA) values (101, 12, NULL), (103, NULL, 2);
insert into talento (ID, TALENTO, BENEFICIOS) values (12, 'Esquiva', '<BF>|<INI>4|'),
  (30, 'Ataque Poderoso', '<BC>|<AC>-1|'), (31, 'Eco', '<BF>|<TAL>31[]|<TAL>12[]|');
)");
        // The hook keeps a pointer to this object, so the object must stay in place for as long as
        // rules are read; the entry point holds it as a static.
        Regras::UsaBanco([this]() -> IBancoRegras * { return this; });
    }
    Sql::Comando Prepara(const QString &sql) override { return m_cache.prepara(sql); }
    void exec(const QByteArray &sql)
    {
        if (sqlite3_exec(m_db, sql.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
            std::abort();
    }
    // Returns the first column of the first row, or -1 without a row, which the caller's test
    // against 0 also treats as a failure.
    int conta(const char *sql)
    {
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v2(m_db, sql, -1, &st, nullptr) != SQLITE_OK)
            std::abort();
        const int n = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : -1;
        sqlite3_finalize(st);
        return n;
    }

private:
    sqlite3 *m_db = nullptr;
    Sql::Cache m_cache;
};

// An initiative grid of three rows by 41 columns held in memory. Reading outside it gives empty
// text, but writing outside it aborts, so a wrong index computed by the interpreter shows up as a
// crash.
class Grade : public IGradeIniciativa {
public:
    QVector<QStringList> linhas{QStringList(41), QStringList(41), QStringList(41)};
    int RowCount() const override { return int(linhas.size()); }
    QString Cell(int c, int r) const override { return linhas.value(r).value(c); }
    void SetCell(int c, int r, const QString &t) override
    {
        if (r >= 0 && r < linhas.size() && c >= 0 && c < linhas[r].size())
            linhas[r][c] = t;
        else
            std::abort();
    }
    // The current and target rows differ, and both lie inside the three rows.
    int CurrentRow() const override { return 1; }
    int TargetRow() const override { return 2; }
};

class Ficha : public IFichaPV {
public:
    void SetaPV(int, const QString &, const QString &) override {}
    void MostraPV(const QString &) override {}
};

class Niveis : public TEdicoesNiveis {
public:
    // Checks the index before the write, as an unchecked one could damage memory and fail only
    // much later.
    void SetAjustePermanente(int a, const QString &t) override
    {
        if (a < 0 || a >= permanentes.size())
            std::abort();
        permanentes[a] = t;
    }
};

}

// Called many times in one process, so everything an input can change is reset first; otherwise a
// crash would depend on earlier inputs and could not be repeated from its own bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Static because loading the schema for each input would be slow and the rule code keeps
    // pointers to these objects.
    static Banco banco;
    static Grade grade;
    static Ficha ficha;
    static Niveis niveis;
    if (size == 0)
        return 0;

    Uteis::LimpaEstadoPersonagem();
    // The owner and movement table set below must come after this assignment, which would wipe
    // them.
    EstadoInterpretador() = TEstadoInterpretador();
    EstadoInterpretador().donoCriatura = QStringLiteral("CRI_4");
    EstadoInterpretador().movimentoCriatura = QVector<QStringList>(4, QStringList(6));
    EstadoBeneficios().ficha = &ficha;
    EstadoBeneficios().grade = &grade;
    // Replaces the contents but not the object, so the pointer handed over above stays valid.
    grade = Grade();
    niveis = Niveis();
    LigacoesBeneficio().niveis = &niveis;
    // The callbacks are set to do nothing, so warnings and sheet writes have no effect outside the
    // process.
    LigacoesBeneficio().alerta = [](const QString &) {};
    LigacoesBeneficio().gravaFicha = [](const QString &, const QString &, const QString &) {};
    Sessao().vID_PER = QStringLiteral("7");
    Sessao().vID_CMP = QStringLiteral("0");
    Uteis::ErrorBuffer().clear();
    Uteis::TraceBuffer().clear();
    // Look-up answers are kept for the run; random ids would keep them growing.
    Uteis::LimpaCachesRegras();
    Regras::LimpaNomes();
    // Rows left by the previous input would otherwise be counted in the checks at the end.
    banco.exec("delete from beneficios; delete from benmon;");

    // For example 29 is binary 11101: the low bits 01 pick "A", the next two, 11, pick BC then
    // BC-, and bit 4 turns the tracker on.
    const uint8_t b = data[0];
    static const char *const modos[] = {"P", "A", "M", "MA"};
    const QString modo = QString::fromLatin1(modos[b & 3]);
    Sessao().CallingFormName = (b & 16) ? QStringLiteral("FrmINI") : QString();
    // Invalid UTF-8 becomes replacement characters, so any bytes make a usable string; a
    // single-byte input gives an empty text.
    const QString resto = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const qsizetype nl = resto.indexOf(QLatin1Char('\n'));
    // Without a line feed the whole rest is benefit text under a fixed origin. A given key is cut
    // to 64 characters, while the text still starts after the line feed.
    const QString origem = nl < 0 ? QStringLiteral("MAG_3") : resto.left(nl).left(64);
    const QString texto = nl < 0 ? resto : resto.mid(nl + 1);

    switch ((b >> 2) & 3) {
    case 0:
        Uteis::Beneficio_(texto, modo, QStringLiteral("BF"), origem, 0);
        break;
    case 1:
        Uteis::Beneficio_(texto, modo, QStringLiteral("BC"), origem, 0);
        break;
    case 2:
        Uteis::Beneficio_(texto, modo, QStringLiteral("BC-"), origem, 0);
        break;
    // Applies and then removes the same text under the same origin, so the removal has real
    // contributions to take back.
    default:
        Uteis::Beneficio_(texto, modo, QStringLiteral("BC"), origem, 0);
        Uteis::Beneficio_(texto, modo, QStringLiteral("BC-"), origem, 0);
        break;
    }

    // The first two counts find contributions whose row is gone, the last two rows that name an
    // origin but have no contribution. Each must be 0 after any input, including one that was only
    // removed and never applied.
    for (const char *sql : {"select count(*) from beneficios_org where ID_BEN not in (select ID from beneficios)",
                            "select count(*) from benmon_org where ID_BEN not in (select ID from benmon)",
                            "select count(*) from beneficios where ORG <> '' and ID not in "
                            "(select ID_BEN from beneficios_org)",
                            "select count(*) from benmon where ORG <> '' and ID not in (select ID_BEN from benmon_org)"})
        if (banco.conta(sql) != 0)
            std::abort();
    // Grants nest only so deep.
    if (EstadoInterpretador().profundidade != 0)
        std::abort();
    // libFuzzer expects 0 from an input that ran normally; failures are reported by aborting.
    return 0;
}
