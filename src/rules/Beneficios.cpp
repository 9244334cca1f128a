/*
 * Keeps the bonuses of characters and creatures in the database and totals them by the stacking
 * rules. SetBEN adds or withdraws one contribution in a ledger table, works out the affected
 * column of the summary row again from that ledger, and hands a change of conditional Constitution
 * to PvCon. SumBenefits later reads the fixed (BF) and conditional (BC) rows of a statistic,
 * combines them type by type and leaves the breakdown in the shared EstadoBeneficios. Both depend
 * on the session's campaign id. TLoteBeneficios groups many SetBEN calls in one savepoint, and the
 * closing functions read saves and owner keys from the initiative grid.
 */
#include "Beneficios.h"

#include "BeneficioTexto.h"
#include "EstadoRegras.h"
#include "IBancoRegras.h"
#include "LeituraRegras.h"
#include "Listas.h"
#include "Numeros.h"
#include "Sessao.h"
#include "Texto.h"
#include "Trace.h"

#include <QHash>
#include <QVector>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <optional>

// One instance for the whole program, made at first use. SumBenefits overwrites its origin names
// and bonus details at each call, so a caller that needs them must read them before the next
// total.
TEstadoBeneficios &EstadoBeneficios()
{
    static TEstadoBeneficios e;
    return e;
}

namespace Uteis {

namespace {

// A call that cannot be carried out as asked.
struct ErroChamada {
    // Goes to AppendError behind the name of the routine. SetBEN throws it before its savepoint
    // opens, so there is nothing to undo.
    QString mensagem;
};

// Prepares a statement on the rules database. It is also passed to Sql::Savepoint, so the
// savepoint runs on the same connection as the statements it encloses.
Sql::Comando comando(const QString &sql)
{
    return Regras::Banco().Prepara(sql);
}

// A bonus column: NULL, empty or a non-number count 0; fractions are cut.
int valorBonus(const Sql::Comando &q, int col)
{
    switch (q.tipo(col)) {
    case SQLITE_INTEGER:
        return int(q.inteiro(col));
    case SQLITE_FLOAT:
        return int(q.real(col));
    // Text has to be a whole number: "3" counts 3, "2.5" counts 0, whereas a REAL 2.5 is cut to 2.
    case SQLITE_TEXT: {
        bool ok = false;
        const int n = q.texto(col).trimmed().toInt(&ok);
        return ok ? n : 0;
    }
    default:
        return 0;
    }
}

// The codes that enter a total. leLinha builds its column list from this list and reads the values
// back by position, so both must go through it in the same order.
const QStringList &somados()
{
    static const QStringList l = QStringLiteral("ALQ,ARD,ATR,COB,COM,CUM,DEB,DEF,DIS,EQP,ESC,ESQ,INÇ,INE,MEL,MER,"
                                                "MOR,MOV,NAT,NCL,NTM,PER,POS,PRE,PRF,RAC,RES,SAG,SIN,SOR,TAM,VEL,"
                                                "VER,ESM")
                                     .split(QLatin1Char(','));
    return l;
}

// Codes that add up within a row when stored, and when totalled.
bool acumulaAoGravar(const QString &c)
{
    static const QStringList l = {"NAT", "OUT", "MER", "ESQ", "DEB", "CUM"};
    return l.contains(c);
}
// Applies when SumBenefits joins the values of different rows: for these codes a fixed 2 and a
// conditional 3 make 5, for the others the 3 stands alone.
bool acumulaAoSomar(const QString &c)
{
    static const QStringList l = {"CUM", "DEB", "ESQ", "MER", "NAT", "OUT", "DBT", "DBP"};
    return l.contains(c);
}

// Blank or non-numeric text becomes 1, while "0" stays 0. SetBEN and SumBenefits both convert
// through here, so a row is looked up under the same sub-id it was written with.
qint64 subId(const QString &idTp)
{
    bool ok = false;
    const qint64 n = idTp.trimmed().toLongLong(&ok);
    return ok ? n : 1;
}

// The program-wide campaign id, a blank one made "0" in place.
std::optional<qint64> campanha()
{
    QString &c = Sessao().vID_CMP;
    if (c.trimmed().isEmpty())
        c = QStringLiteral("0");
    bool ok = false;
    const qint64 n = c.trimmed().toLongLong(&ok);
    // Unreadable text is not turned into 0, since 0 is the campaign a blank id stands for and the
    // bonus would be mixed with its rows. SetBEN and SumBenefits give up instead.
    if (!ok)
        return std::nullopt;
    return n;
}

// A column name cannot be a bound parameter, so it is pasted into the SQL text. Callers must pass
// codes taken from the fixed lists, as SetBEN does through BonusColumn, because a quote inside the
// name is not escaped here.
QString colunaSql(const QString &coluna)
{
    return QLatin1Char('"') + coluna + QLatin1Char('"');
}

// One row of the ledger table: its key, the origin key such as "TAL_63", the bonus column it
// belongs to and its signed value.
struct Contribuicao {
    qint64 id;
    QString origem;
    QString bonus;
    int valor;
};

// The column value a set of contributions of one code makes, and which of them count:
// stacking codes add everything; the others keep the highest bonus and the lowest
// penalty (the first of equals), which then add as at totalling.
int empilha(const QString &codigo, const QVector<Contribuicao> &todas, QList<qint64> *contam)
{
    // For RES with 2, 3, 3 and -4, the first 3 and the -4 count and the result is -1. For CUM with
    // 2, 3 and -1 everything counts and the result is 4. When contam is given, the ids of the
    // counting contributions are appended to it, not replacing what it holds.
    int soma = 0;
    // These point into todas, which must not change while they are in use.
    const Contribuicao *maior = nullptr;
    const Contribuicao *menor = nullptr;
    const bool acumula = acumulaAoGravar(codigo);
    for (const Contribuicao &c : todas) {
        if (c.bonus != codigo)
            continue;
        if (acumula) {
            soma += c.valor;
            // A stacking code lists a contribution of 0 as counting too; the other codes pass over
            // zeros.
            if (contam)
                contam->append(c.id);
        } else if (c.valor > 0 && (!maior || c.valor > maior->valor)) {
            maior = &c;
        } else if (c.valor < 0 && (!menor || c.valor < menor->valor)) {
            menor = &c;
        }
    }
    if (acumula)
        return soma;
    if (contam) {
        if (maior)
            contam->append(maior->id);
        if (menor)
            contam->append(menor->id);
    }
    return (maior ? maior->valor : 0) + (menor ? menor->valor : 0);
}

// ORG of a row: the origin of every contribution that counts, in the order stored.
QString origensDaLinha(const QVector<Contribuicao> &todas)
{
    // Each code is collected once so that empilha runs once per code. With RES 2 from "ITM_5" and
    // RES 3 from "TAL_63" the result is "TAL_63,": the weaker bonus is left out, though its ledger
    // row remains.
    QStringList codigos;
    for (const Contribuicao &c : todas)
        if (!codigos.contains(c.bonus))
            codigos << c.bonus;
    QList<qint64> contam;
    for (const QString &c : codigos)
        empilha(c, todas, &contam);
    QString org;
    // The ids were gathered code by code, so a second pass over the contributions is needed to get
    // back the stored order. Each origin ends with a comma, and SumBenefits skips the empty piece
    // this leaves.
    for (const Contribuicao &c : todas)
        if (contam.contains(c.id))
            org += c.origem + QLatin1Char(',');
    return org;
}

// The log line carries the SQL text, which the message given to AppendError leaves out.
void registraFalha(const QString &rotina, const Sql::Erro &e)
{
    WriteProgLog(rotina + QStringLiteral(": ") + e.mensagem + QStringLiteral(" SQL: ") + e.sql);
}

}

// The columns a bonus may be stored in. OUT, DBT and DBP are accepted here but are absent from
// SummedBonusTypes, so SumBenefits does not total them.
const QStringList &BonusColumns()
{
    static const QStringList l = somados() + QStringList{"OUT", "DBT", "DBP"};
    return l;
}

const QStringList &SummedBonusTypes()
{
    return somados();
}

// Case and surrounding blanks do not matter: " res" gives "RES". An unknown code gives an empty
// string, which keeps arbitrary text from reaching SQL as a column name.
QString BonusColumn(const QString &codigo)
{
    const QString c = codigo.trimmed().toUpper();
    return BonusColumns().contains(c) ? c : QString();
}

// Classes BC and BF add a contribution, BC- and BF- withdraw one. The column is worked out again
// from the whole ledger and not adjusted by the difference, so a bonus hidden by a higher one
// comes back: with RES 2 and 3 stored, withdrawing the 3 leaves 2. Failures go to AppendError and
// the caller gets no result to test.
void SetBEN(const QString &tipo, const QString &idTp, const QString &classe, const QString &codigo,
            const QString &valor, const QString &modo, const QString &origem, const QString &dono, int idClasse)
{
    Trace(QStringLiteral("Uteis.SetBEN"));
    try {
        const qint64 sub = subId(idTp);
        QString chave = dono;
        if (modo == QLatin1String("F")) {
            // In mode F the key "PDJ_7" becomes "FRM_7", so these bonuses have rows apart from the
            // character's own. A key without "PDJ_" stays as it is.
            const qsizetype p = chave.indexOf(QLatin1String("PDJ_"));
            if (p >= 0)
                chave.replace(p, 4, QStringLiteral("FRM_"));
        }
        const bool criatura = modo == QLatin1String("M");
        const QString tabela = criatura ? QStringLiteral("benmon") : QStringLiteral("beneficios");
        const QString tabelaOrg = tabela + QStringLiteral("_org");
        // The formula is evaluated now and just its number is stored, so a later change of level
        // does not reach the stored value. A withdrawal evaluates it again and may therefore get a
        // different number than the one added.
        const int v = FormulaValue(valor, criatura ? 2 : 1, idClasse);
        const std::optional<qint64> cmp = campanha();
        if (!cmp)
            throw ErroChamada{QStringLiteral("campanha inválida: ") + Sessao().vID_CMP};
        const QString coluna = BonusColumn(codigo);
        if (coluna.isEmpty())
            throw ErroChamada{QStringLiteral("tipo de bônus sem coluna: ") + codigo};
        const bool retira = classe == QLatin1String("BC-") || classe == QLatin1String("BF-");
        if (classe != QLatin1String("BF") && classe != QLatin1String("BC") && !retira)
            throw ErroChamada{QStringLiteral("classe de benefício inválida: ") + classe};
        // "BC-" maps to "BC" and "BF-" to "BF", so a withdrawal looks in the row the addition
        // used.
        const QString bfc = classe.startsWith(QLatin1String("BF")) ? QStringLiteral("BF") : QStringLiteral("BC");

        // The summary row, the ledger and the column have to change together. Every return inside
        // the savepoint calls confirma first, and a new early exit must do the same.
        Sql::Savepoint sp(comando, QStringLiteral("setben"));

        qint64 idLinha = 0;
        {
            // A row is identified by owner, statistic, sub-id, campaign and class together. The
            // block ends the life of the reading statement before the table is written.
            Sql::Comando q = comando(QStringLiteral("SELECT ID FROM %1 WHERE ID_PM = ? AND TIPO = ? AND ID_TP = ? AND "
                                                    "ID_CMP = ? AND BFC = ?")
                                         .arg(tabela));
            q.bind(1, chave).bind(2, tipo).bind(3, sub).bind(4, *cmp).bind(5, bfc);
            if (q.step())
                idLinha = q.inteiro(0);
        }
        // An id of 0 means no row was found. Withdrawing from a missing row is not an error: there
        // is nothing to take back.
        if (!idLinha) {
            if (retira) {
                sp.confirma();
                Trace(QStringLiteral("Uteis.SetBEN_End"));
                return;
            }
            Sql::Comando ins = comando(QStringLiteral("INSERT INTO %1 (ID_PM, TIPO, ID_TP, BFC, ID_CMP, ORG) "
                                                      "VALUES (?, ?, ?, ?, ?, ?)")
                                           .arg(tabela));
            // The ORG given here is provisional; the UPDATE further down rewrites it from the
            // ledger.
            ins.bind(1, chave).bind(2, tipo).bind(3, sub).bind(4, bfc).bind(5, *cmp).bind(6, origem);
            ins.run();
            idLinha = ins.ultimoId();
        }

        QVector<Contribuicao> todas;
        {
            // The order by ID is the order of storing. The choice of the first among equal bonuses
            // and the order of the origins in ORG both rest on it.
            Sql::Comando q = comando(
                QStringLiteral("SELECT ID, ORIGEM, BONUS, VALOR FROM %1 WHERE ID_BEN = ? ORDER BY ID").arg(tabelaOrg));
            q.bind(1, idLinha);
            while (q.step())
                todas.append({q.inteiro(0), q.texto(1), q.texto(2), int(q.inteiro(3))});
        }
        // The column as it was before this call, needed at the end to measure how far Constitution
        // moved. It must be read before the UPDATE.
        int antes = 0;
        {
            Sql::Comando q = comando(QStringLiteral("SELECT %1 FROM %2 WHERE ID = ?").arg(colunaSql(coluna), tabela));
            q.bind(1, idLinha);
            if (q.step())
                antes = valorBonus(q, 0);
        }

        if (retira) {
            // The origin's contribution of this value, or else its first one of this type.
            qsizetype achada = -1;
            // If "TAL_63" gave MEL 2 and then 4, withdrawing 4 finds the second entry. Withdrawing
            // 5 matches neither value and falls back to the first, which covers a formula whose
            // result has changed since it was added.
            for (qsizetype i = 0; i < todas.size(); ++i) {
                const Contribuicao &c = todas[i];
                if (c.origem != origem || c.bonus != coluna)
                    continue;
                if (achada < 0)
                    achada = i;
                if (c.valor == v) {
                    achada = i;
                    break;
                }
            }
            if (achada < 0) {
                sp.confirma();
                Trace(QStringLiteral("Uteis.SetBEN_End"));
                return;
            }
            Sql::Comando del = comando(QStringLiteral("DELETE FROM %1 WHERE ID = ?").arg(tabelaOrg));
            del.bind(1, todas[achada].id);
            del.run();
            // The list in memory must follow the table, because the new column value and ORG are
            // worked out from the list.
            todas.removeAt(achada);
        } else {
            // Origin, type and value must all agree to count as a repeat. The same origin with
            // another value is stored as a further contribution.
            for (const Contribuicao &c : todas) {
                if (c.origem == origem && c.bonus == coluna && c.valor == v) {
                    // Stored again (a recomputation): it stands once.
                    sp.confirma();
                    Trace(QStringLiteral("Uteis.SetBEN_End"));
                    return;
                }
            }
            Sql::Comando ins = comando(
                QStringLiteral("INSERT INTO %1 (ID_BEN, ORIGEM, BONUS, VALOR) VALUES (?, ?, ?, ?)").arg(tabelaOrg));
            ins.bind(1, idLinha).bind(2, origem).bind(3, coluna).bind(4, v);
            ins.run();
            todas.append({ins.ultimoId(), origem, coluna, v});
        }

        // Here just the value of the changed column is wanted, so no ids are collected. ORG covers
        // all bonus types of the row and is built separately by origensDaLinha.
        const int depois = empilha(coluna, todas, nullptr);
        {
            Sql::Comando up =
                comando(QStringLiteral("UPDATE %1 SET %2 = ?, ORG = ? WHERE ID = ?").arg(tabela, colunaSql(coluna)));
            up.bind(1, depois).bind(2, origensDaLinha(todas)).bind(3, idLinha);
            up.run();
        }
        sp.confirma();

        // Hit points follow the conditional Constitution: switched on it can only raise
        // the row, taken back only lower it, so the two always undo each other.
        if (tipo == TagBen::CON && bfc == QLatin1String("BC")) {
            // The difference in the column counts, not the value of the contribution. With MEL 4
            // in place, adding MEL 2 leaves the column at 4 and the hit points untouched; adding
            // MEL 6 raises them by a Constitution change of 2. The rows are already confirmed at
            // this point.
            if (!retira && depois > antes)
                PvCon(QStringLiteral("BC"), depois - antes, modo, chave);
            else if (retira && depois < antes)
                PvCon(QStringLiteral("BC-"), antes - depois, modo, chave);
        }
    } catch (const Sql::Erro &e) {
        registraFalha(QStringLiteral("SetBEN"), e);
        AppendError(ProcAtual() + QStringLiteral(" - SetBEN: ") + e.mensagem);
        return;
    } catch (const ErroChamada &e) {
        AppendError(ProcAtual() + QStringLiteral(" - SetBEN: ") + e.mensagem);
        return;
    }
    Trace(QStringLiteral("Uteis.SetBEN_End"));
}

namespace {

// The summed columns of one summary row. achou tells a missing row from one full of zeros; a
// missing row has no values, and looking up a code in it gives 0, so it can be added without a
// special case.
struct LinhaSoma {
    bool achou = false;
    QString org;
    QHash<QString, int> valores;
};

LinhaSoma leLinha(const QString &tabela, const QString &dono, const QString &tipo, qint64 sub,
                  qint64 cmp, const QString &bfc)
{
    // Built once, at the first call, in the order of somados().
    static const QString campos = [] {
        QStringList c;
        for (const QString &t : somados())
            c << colunaSql(t);
        return c.join(QStringLiteral(", "));
    }();
    LinhaSoma l;
    Sql::Comando q = comando(QStringLiteral("SELECT ORG, %1 FROM %2 WHERE ID_PM = ? AND BFC = ? AND TIPO = ? AND "
                                            "ID_TP = ? AND ID_CMP = ?")
                                 .arg(campos, tabela));
    q.bind(1, dono).bind(2, bfc).bind(3, tipo).bind(4, sub).bind(5, cmp);
    if (q.step()) {
        l.achou = true;
        l.org = q.texto(0);
        // Column 0 is ORG, so the code at position i is read from column i + 1.
        for (qsizetype i = 0; i < somados().size(); ++i)
            l.valores.insert(somados()[i], valorBonus(q, int(i) + 1));
    }
    return l;
}

// Turns an origin key into text for display: "ITM_5" becomes "Item " followed by the name of item
// 5. A key without digits is returned unchanged before any prefix is looked at, and so is one with
// an unknown prefix.
QString nomeOrigem(const QString &item)
{
    const QString id = DigitsOnly(item);
    if (id.isEmpty())
        return item;
    const qsizetype s = item.indexOf(QLatin1Char('_'));
    const QString prefixo = s < 0 ? item : item.left(s);
    if (prefixo == QLatin1String("TAL"))
        return QStringLiteral("Talento ") + Regras::Nome(QStringLiteral("talento"), QStringLiteral("TALENTO"), id);
    if (prefixo == QLatin1String("ITM"))
        return QStringLiteral("Item ") + Regras::Nome(QStringLiteral("item"), QStringLiteral("ITEM"), id);
    if (prefixo == QLatin1String("MAG"))
        return QStringLiteral("Magia ") + Regras::Nome(QStringLiteral("magias"), QStringLiteral("MAGIA"), id);
    // The "Ç" is not ASCII. QLatin1String would take its UTF-8 bytes as separate characters and
    // the comparison would fail.
    if (prefixo == QStringLiteral("AÇA"))
        return QStringLiteral("Ação ") + Regras::Nome(QStringLiteral("acoes"), QStringLiteral("ACAO"), id);
    if (prefixo == QLatin1String("DOM"))
        return QStringLiteral("Domínio ") + Regras::Nome(QStringLiteral("dominio"), QStringLiteral("DOMINIO"), id);
    if (prefixo == QLatin1String("HAB"))
        return QStringLiteral("Habilidade ") +
               Regras::Nome(QStringLiteral("habilidades"), QStringLiteral("HABILIDADE"), id);
    if (prefixo == QLatin1String("TAM"))
        return QStringLiteral("Tamanho");
    if (prefixo == QLatin1String("MST"))
        return QStringLiteral("Mestre");
    return item;
}

}

// Returns the total and leaves two further results in EstadoBeneficios: the value per type, as
// "RES>3|", and the names of the origins. Both are cleared first, so a call that fails or finds no
// row does not show those of the previous one. A return of 0 may mean a true zero, no row or a
// failure.
int SumBenefits(const QString &tipo, const QString &idTp, const QString &dono, const QString &modo)
{
    TEstadoBeneficios &est = EstadoBeneficios();
    est.nomesOrigens.clear();
    est.detalheBonus.clear();
    const QString tabela = modo == QLatin1String("M") ? QStringLiteral("benmon") : QStringLiteral("beneficios");
    const std::optional<qint64> cmp = campanha();
    if (!cmp) {
        AppendError(QStringLiteral("SumBenefits: campanha inválida: ") + Sessao().vID_CMP);
        return 0;
    }

    QStringList tipos = somados();
    // A removed code disappears from the total and from the details. The ORG texts are not
    // filtered, so the names of its origins are still listed. Removing a code twice, as can happen
    // with MEL, does nothing more.
    auto remove = [&tipos](std::initializer_list<const char16_t *> codigos) {
        for (const char16_t *c : codigos)
            tipos.removeAll(QString::fromUtf16(c));
    };
    const QString &ativas = est.origensAtivas;
    if (ListContains(QStringLiteral("AÇA_324"), ativas, true, true, true))
        remove({u"DEB", u"DEF", u"ESM", u"INÇ", u"MEL", u"MOR", u"NTM", u"PER", u"PRF", u"RES", u"SAG", u"SOR",
                u"VEL"});
    if (ListContains(QStringLiteral("AÇA_207"), ativas, true, true, true))
        remove({u"ARD", u"MEL"});
    if (ListContains(QStringLiteral("AÇA_208"), ativas, true, true, true))
        remove({u"ESC"});
    if (ListContains(QStringLiteral("AÇA_209"), ativas, true, true, true))
        remove({u"EQP"});

    const qint64 sub = subId(idTp);
    // An attack or damage total has its own rows and also takes in the fixed row of AC or DN under
    // sub-id 1. The conditional rows of those two are not read here.
    const bool ataque = tipo == TagBen::AAC;
    const bool dano = tipo == TagBen::ADN;
    LinhaSoma f, c, a, d;
    try {
        f = leLinha(tabela, dono, tipo, sub, *cmp, QStringLiteral("BF"));
        c = leLinha(tabela, dono, tipo, sub, *cmp, QStringLiteral("BC"));
        if (ataque || dano) {
            a = leLinha(tabela, dono, TagBen::AC, 1, *cmp, QStringLiteral("BF"));
            d = leLinha(tabela, dono, TagBen::DN, 1, *cmp, QStringLiteral("BF"));
        }
    } catch (const Sql::Erro &e) {
        registraFalha(QStringLiteral("SumBenefits"), e);
        AppendError(QStringLiteral("SumBenefits: ") + e.mensagem);
        return 0;
    }
    // With no row at all the details stay empty; with at least one row every remaining type is
    // listed, even at 0.
    if (!f.achou && !c.achou && !a.achou && !d.achou)
        return 0;

    int total = 0;
    for (const QString &t : tipos) {
        const int vf = f.valores.value(t);
        const int vc = c.valores.value(t);
        const int va = ataque ? a.valores.value(t) : 0;
        const int vd = dano ? d.valores.value(t) : 0;
        // At least one of the four is always 0, as a and d are not both in use, so the maximum is
        // never negative. A fixed 2 and a conditional 4 give 4; -2 and 3 give 1; -2 and -5 give
        // -5, so penalties of one type do not add up.
        const std::array<int, 4> q{vf, vc, va, vd};
        const int menor = *std::min_element(q.begin(), q.end());
        const int maior = *std::max_element(q.begin(), q.end());
        int parte;
        if (acumulaAoSomar(t))
            parte = vf + vc + va + vd;
        else if (menor < 0)
            parte = menor + maior;
        else
            parte = maior;
        total += parte;
        est.detalheBonus += t + QLatin1Char('>') + QString::number(parte) + QLatin1Char('|');
    }

    // Missing rows and closing commas leave empty pieces in the joined text, which the loop skips.
    const QStringList itens = QStringList{f.org, c.org, a.org, d.org}.join(QLatin1Char(',')).split(QLatin1Char(','));
    for (const QString &item : itens) {
        // These three origins add their values to the total but are not named in the list.
        if (item.isEmpty() || item == QLatin1String("ATQ_1") || item == QLatin1String("ARD_1") ||
            item == QLatin1String("ESC_1"))
            continue;
        est.nomesOrigens = ListInsertSorted(nomeOrigem(item), est.nomesOrigens);
    }
    return total;
}

// Carries a change of temporary Constitution over to hit points. valor is the size of the change
// and is passed as a positive number; the sign comes from classe, BC to switch on and BC- to take
// back. With another classe just the trace is written. Mode P works on the open character, other
// modes on the creature being computed and its grid rows.
void PvCon(const QString &classe, int valor, const QString &modo, const QString &dono)
{
    TEstadoBeneficios &est = EstadoBeneficios();
    // The state is captured by reference, so the call at the end prints the values after the
    // change and the two trace lines can be compared.
    const auto valores = [&est] {
        const TPontosVida &p = est.pv;
        return QStringLiteral(" PV_MAX=%1 PV_ATU=%2 PV_TMP=%3 PV_DD=%4 PV_BF=%5 PV_CON=%6 PV_DN=%7")
            .arg(p.PV_MAX)
            .arg(p.PV_ATU)
            .arg(p.PV_TMP)
            .arg(p.PV_DD)
            .arg(p.PV_BF)
            .arg(p.PV_CON)
            .arg(p.PV_DN);
    };
    ProcAtual() = QStringLiteral(" Uteis.PvCon") + valores();
    TraceProc();

    const bool personagem = modo == QLatin1String("P");
    int s, m, h;
    if (personagem) {
        const TPersonagemRegras &p = PersonagemRegras();
        // Index 2 is Constitution in both arrays, for the character and for the creature.
        s = p.atributos[2];
        m = p.modificadores[2];
        h = p.dadosVida;
    } else {
        const TCriaturaRegras &c = CriaturaRegras();
        s = c.atributos[2];
        m = c.modificadores[2];
        h = c.dadosVida;
    }
    // The one ability modifier (floor): a Constitution of 9 costs a hit point per die.
    const auto mod = [](int x) { return AbilityModifier(x); };
    const bool liga = classe == QLatin1String("BC");
    const bool desliga = classe == QLatin1String("BC-");
    if (liga || desliga) {
        int n;
        if (liga) {
            est.conTemporaria += valor;
            n = mod(s + est.conTemporaria);
        } else {
            // The running sum stops at 0 even when more is taken back than was added.
            est.conTemporaria = std::max(0, est.conTemporaria - valor);
            n = mod(s - valor);
        }
        if (personagem) {
            // The whole Constitution share is set anew, not adjusted: a score of 14 with 4 added
            // gives a modifier of 4, and with 5 hit dice PV_CON becomes 20. The sheet is told
            // afterwards, if one is attached, so that it sees the new value.
            est.pv.PV_CON = n * h;
            if (est.ficha)
                est.ficha->SetaPV(0, QStringLiteral("0"), QString());
        } else if (est.grade) {
            // The grid gets the change and not the full share, as its column already holds earlier
            // changes. A score of 14 raised by 4 moves the modifier from 2 to 4, so 5 hit dice
            // give +10.
            const int mudanca = h * (n - m);
            IGradeIniciativa &g = *est.grade;
            // Row 0 is passed over. The owner key must have the exact form ChaveCombatente builds,
            // or no row matches and nothing changes.
            for (int r = 1; r < g.RowCount(); ++r) {
                if (ChaveCombatente(g, r) != dono)
                    continue;
                // An empty or unreadable cell holds nothing yet.
                bool ok = false;
                int atual = g.Cell(ColunaGrade::CONTmp, r).trimmed().toInt(&ok);
                if (!ok)
                    atual = 0;
                // The change carries its sign: taking a bonus back lowers the column.
                const int novo = std::max(0, atual + mudanca);
                g.SetCell(ColunaGrade::CONTmp, r, QString::number(novo));
            }
        }
    }
    ProcAtual() = QStringLiteral(" Uteis.PvCon_END") + valores();
    TraceProc();
}

TLoteBeneficios::TLoteBeneficios()
{
    try {
        // SQLite savepoints nest: while this one is open, the release of the savepoint inside
        // SetBEN does not yet commit, so many calls share a single commit. The name must be the
        // same as in the destructor.
        comando(QStringLiteral("SAVEPOINT lote_beneficios")).run();
        m_aberto = true;
    } catch (const Sql::Erro &e) {
        // Without the batch every SetBEN is its own transaction again: slower, still right.
        registraFalha(QStringLiteral("TLoteBeneficios"), e);
    }
}

// Releases the batch however the scope is left, an exception passing through included. The class
// groups work for speed and does not undo it when a later step fails. Database errors are caught
// here, since an exception leaving a destructor ends the program.
TLoteBeneficios::~TLoteBeneficios()
{
    if (!m_aberto)
        return;
    try {
        comando(QStringLiteral("RELEASE lote_beneficios")).run();
    } catch (const Sql::Erro &e) {
        registraFalha(QStringLiteral("TLoteBeneficios"), e);
        AppendError(QStringLiteral("TLoteBeneficios: ") + e.mensagem);
        // No transaction is left open behind the caller's back.
        try {
            // ROLLBACK TO undoes the changes of the batch but leaves the savepoint itself open, so
            // a RELEASE has to follow to close it.
            comando(QStringLiteral("ROLLBACK TO lote_beneficios")).run();
            comando(QStringLiteral("RELEASE lote_beneficios")).run();
        } catch (const Sql::Erro &) {
        }
    }
}

}

// For PDJ and ALI rows the base cell is returned as it stands. Other rows add the modifier of the
// ability: base 3 with a score of 14 gives 5, with a score of 9 it gives 2. An unreadable base
// counts as 0.
int SalvaDasCelulas(const QString &tp, const QString &base, const QString &valorAtributo)
{
    const int b = base.trimmed().toInt();
    if (tp.trimmed() == QLatin1String("PDJ") || tp.trimmed() == QLatin1String("ALI"))
        return b;
    bool ok = false;
    const int valor = valorAtributo.trimmed().toInt(&ok);
    // A score of 0 (none) gives no modifier, as the tracker counts it.
    return b + (ok && valor != 0 ? Uteis::AbilityModifier(valor) : 0);
}

// Builds the owner key under which benefits are stored, or an empty string when the row names no
// one. TRP and ALI rows use the id cell itself, a PDJ row with id 7 gives "PDJ_7", and other types
// may get a number at the end as well.
QString ChaveCombatente(const IGradeIniciativa &g, int linha)
{
    const QString tp = g.Cell(ColunaGrade::TP, linha), id = g.Cell(ColunaGrade::ID, linha);
    if (id.trimmed().isEmpty())
        return {};
    if (tp == QLatin1String("TRP") || tp == QLatin1String("ALI"))
        return id;
    // A character's or creature's number; a cell that is none names no one.
    bool numero = false;
    id.toLongLong(&numero);
    if (!numero)
        return {};
    QString k = tp + QLatin1Char('_') + id;
    if (tp == QLatin1String("PDJ"))
        return k;
    // The digits of this cell tell several creatures with the same id apart: type T, id 12 and
    // digits 3 give "T_12_3". Without digits, with 0 or with a number too large for int, the key
    // stays "T_12".
    const QString digitos = Uteis::DigitsOnly(g.Cell(ColunaGrade::Desconhecido, linha));
    bool ok = false;
    const int n = digitos.toInt(&ok);
    if (ok && n >= 1)
        k += QLatin1Char('_') + QString::number(n);
    return k;
}

int SalvaDaLinha(const IGradeIniciativa &g, int linha, int r)
{
    // The two lists run in parallel, so r = 0 pairs Fort with CON, 1 pairs Ref with DES and 2
    // pairs Von with SAB. Any other r gives 0 before the lists are indexed.
    static constexpr int bases[] = {ColunaGrade::Fort, ColunaGrade::Ref, ColunaGrade::Von};
    static constexpr int atributos[] = {ColunaGrade::CON, ColunaGrade::DES, ColunaGrade::SAB};
    if (r < 0 || r > 2)
        return 0;
    return SalvaDasCelulas(g.Cell(ColunaGrade::TP, linha), g.Cell(bases[r], linha), g.Cell(atributos[r], linha));
}
