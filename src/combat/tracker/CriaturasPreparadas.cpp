/*
 * Turns a prepared creature, its skill table and its feat table into tagged text and back, and
 * keeps them in the combat document under keys that end in the creature's number. SalvaPreparada
 * writes the creature text itself through EscreveMON, while the skill, feat and summary texts
 * reach it ready made. Save and delete both change the store in memory first and then call
 * doc.grava, which decides whether the result is ok. Numbers come from a counter compared between
 * this copy and a fresh one, so that two copies open at once do not hand out the same number from
 * an old count.
 */
#include "CriaturasPreparadas.h"

#include "IniStore.h"
#include "Stores.h"
#include "Tags.h"
#include "Texto.h"

#include <cmath>

namespace Bestiario {

namespace {

// This name serves twice: it is the section, and also the key inside it that holds the counter.
const QString kSecao = QStringLiteral("Criaturas");
// The order is that of TCriaturaPreparada::atributos, because the writer and the reader use the
// same index for both.
const char *const kAtributos[6] = {"FOR", "DES", "CON", "INT", "SAB", "CAR"};

// Wraps a value in its tag: par("DV", "3") gives <DV>3</DV>.
QString par(const char *tag, const QString &valor)
{
    const QString t = QLatin1String(tag);
    return QLatin1Char('<') + t + QLatin1Char('>') + valor + QStringLiteral("</") + t + QLatin1Char('>');
}

// For tag names built at run time, such as PRC_5 or TAL_0.
QString par(const QString &t, const QString &valor)
{
    return QLatin1Char('<') + t + QLatin1Char('>') + valor + QStringLiteral("</") + t + QLatin1Char('>');
}

// Text that is not a whole number counts as not above zero, so an empty template id and "0" are
// treated alike.
bool acimaDeZero(const QString &id)
{
    bool ok = false;
    return id.trimmed().toLongLong(&ok) > 0 && ok;
}

int inteiro(const QString &t)
{
    bool ok = false;
    const int n = t.trimmed().toInt(&ok);
    return ok ? n : 0;
}

// A row past the end or a column the row lacks reads as empty, so short tables need no check by
// the caller. The row must not be negative.
QString celula(const QVector<QStringList> &t, int linha, int coluna)
{
    return linha < t.size() ? t.at(linha).value(coluna) : QString();
}

}

// Template ids and the organisation are left out when they have nothing to say; the other tags are
// written even when empty. A tag added here needs its line in LeMON too, or the value is lost on
// the next load.
QString EscreveMON(const TCriaturaPreparada &c)
{
    QString s = par("ID", c.id);
    if (acimaDeZero(c.mod))
        s += par("MOD", c.mod.trimmed());
    if (acimaDeZero(c.mod2))
        s += par("MOD2", c.mod2.trimmed());
    s += par("CRIA", c.cria);
    if (!c.org.isEmpty())
        s += par("ORG", c.org);
    s += par("DV", c.dv) + par("NOME", c.nome) + par("TIT", c.tit);
    for (int i = 0; i < 6; ++i)
        s += par(kAtributos[i], c.atributos[i]);
    s += par("MODELO", c.modelo) + par("ARD", c.ard) + par("BARD", c.bard) + par("ESC", c.esc) + par("BESC", c.besc) +
         par("ARM1", c.arm1) + par("BARM1", c.barm1) + par("ARM2", c.arm2) + par("BARM2", c.barm2) + par("CLA", c.cla) +
         par("NV", c.nv) + par("ND", c.nd) + par("SX", c.sx);
    return s;
}

// Takes the fields as plain text and checks none of them, so callers convert the ids and numbers
// themselves.
TCriaturaPreparada LeMON(const QString &texto)
{
    auto t = [&](const char *tag) { return Uteis::GetTag(texto, QLatin1String(tag)); };
    TCriaturaPreparada c;
    c.id = t("ID");
    c.mod = t("MOD");
    c.mod2 = t("MOD2");
    c.cria = t("CRIA");
    c.org = t("ORG");
    c.dv = t("DV");
    c.nome = t("NOME");
    c.tit = t("TIT");
    for (int i = 0; i < 6; ++i)
        c.atributos[i] = t(kAtributos[i]);
    c.modelo = t("MODELO");
    c.ard = t("ARD");
    c.bard = t("BARD");
    c.esc = t("ESC");
    c.besc = t("BESC");
    c.arm1 = t("ARM1");
    c.barm1 = t("BARM1");
    c.arm2 = t("ARM2");
    c.barm2 = t("BARM2");
    c.cla = t("CLA");
    c.nv = t("NV");
    c.nd = t("ND");
    c.sx = t("SX");
    return c;
}

// Examples: 2 gives "2", 1.5 gives "1,5", and 0.333 gives "1/3" because 1 / 0.333 is 3.003, within
// 0.05 of 3. A value of 0.4 is no unit fraction (2.5 is too far from 3) and stays "0,4".
QString TextoND(double nd)
{
    // Infinity equals its own floor, so without this test it would reach the cast to qint64, which
    // is undefined for it.
    if (!std::isfinite(nd))
        return QStringLiteral("0");
    if (nd == std::floor(nd))
        return QString::number(qint64(nd));
    // The catalogue keeps 1/3 as 0.333: a rating below 1 is a unit fraction on the books.
    if (nd > 0 && nd < 1) {
        const double k = std::round(1 / nd);
        // The lower limit of 2 keeps a value such as 0.97 from being written as "1/1".
        if (k >= 2 && std::abs(1 / nd - k) < 0.05)
            return QStringLiteral("1/") + QString::number(qint64(k));
    }
    return QString::number(nd, 'g', 8).replace(QLatin1Char('.'), QLatin1Char(','));
}

// Undoes TextoND: "1/3" gives 0.333..., "1,5" gives 1.5.
double LeND(const QString &texto)
{
    QString s = texto.trimmed();
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const qsizetype barra = s.indexOf(QLatin1Char('/'));
    if (barra > 0) {
        bool okB = false;
        const double a = s.left(barra).trimmed().toDouble(&ok);
        const double b = s.mid(barra + 1).trimmed().toDouble(&okB);
        // A zero or negative divisor, or a part that is not a number, makes the whole challenge 0.
        return ok && okB && b > 0 && std::isfinite(a / b) ? a / b : 0;
    }
    const double v = s.toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0;
}

// The text for LePRC. Row 0 is passed over, as is a row whose ranks hold no digit, so a skill with
// only a racial bonus is not saved.
QString EscrevePRC(const QVector<QStringList> &pericias)
{
    QString s;
    for (int i = 1; i <= 54 && i < pericias.size(); ++i) {
        if (Uteis::DigitsOnly(celula(pericias, i, 3)).isEmpty())
            continue;
        // A row with a blank id takes its row number. LePRC puts PRC_n back in row n, so the id
        // decides where the skill returns.
        const QString id = celula(pericias, i, 0).trimmed().isEmpty() ? QString::number(i) : celula(pericias, i, 0).trimmed();
        s += par(QStringLiteral("PRC_") + id, par("GRAD", celula(pericias, i, 3)) + par("TIPO", celula(pericias, i, 2)) +
                                                  par("BONUS", celula(pericias, i, 6)));
    }
    return s;
}

// Fills columns 0, 2, 3 and 6; the other columns, and the rows of skills absent from the text,
// stay as empty texts.
QVector<QStringList> LePRC(const QString &texto, int linhas)
{
    QVector<QStringList> t(linhas, QStringList(10));
    for (int i = 0; i <= 54 && i < linhas; ++i) {
        const QString p = Uteis::GetTag(texto, QStringLiteral("PRC_") + QString::number(i));
        if (p.trimmed().isEmpty())
            continue;
        t[i][0] = QString::number(i);
        t[i][2] = Uteis::GetTag(p, QStringLiteral("TIPO"));
        t[i][3] = Uteis::GetTag(p, QStringLiteral("GRAD"));
        t[i][6] = Uteis::GetTag(p, QStringLiteral("BONUS"));
    }
    return t;
}

// The tag number is the row index and not a running count, so skipped rows leave gaps and LeTAL
// returns each feat to its own row.
QString EscreveTAL(const QVector<QStringList> &talentos)
{
    QString s;
    for (int i = 0; i < talentos.size(); ++i) {
        const QStringList &l = talentos.at(i);
        if (Uteis::DigitsOnly(l.value(0)).isEmpty())
            continue;
        s += par(QStringLiteral("TAL_") + QString::number(i),
                 par("ID", l.value(0)) + par("TALENTO", l.value(1)) + par("TIPO", l.value(2)));
    }
    return s;
}

QVector<QStringList> LeTAL(const QString &texto, int linhas)
{
    QVector<QStringList> t(linhas, QStringList(4));
    for (int i = 0; i < linhas; ++i) {
        const QString p = Uteis::GetTag(texto, QStringLiteral("TAL_") + QString::number(i));
        if (p.trimmed().isEmpty())
            continue;
        t[i][0] = Uteis::GetTag(p, QStringLiteral("ID"));
        t[i][1] = Uteis::GetTag(p, QStringLiteral("TALENTO"));
        t[i][2] = Uteis::GetTag(p, QStringLiteral("TIPO"));
        t[i][3] = Uteis::GetTag(p, QStringLiteral("ORG"));
    }
    return t;
}

// A group named "Bando" of "Orc" gives "Bando de Orc". Without a group, a pattern "% Anciao" gives
// "Orc Anciao".
TNomeExibido NomeExibido(const QString &criatura, const QString &orgCatalogo, int orgIndice, const QString &orgTexto,
                         const TModeloNome &modelo1, const TModeloNome &modelo2)
{
    TNomeExibido n;
    if (!orgCatalogo.trimmed().isEmpty() && orgIndice >= 1) {
        n.grupo = true;
        n.cria = orgTexto + QStringLiteral(" de ") + criatura;
        n.org = orgTexto;
        return n;
    }
    // The second template decides when both are set. If its pattern has no "%", the creature keeps
    // its own name and the first template is not tried.
    const TModeloNome *m = acimaDeZero(modelo2.id) ? &modelo2 : acimaDeZero(modelo1.id) ? &modelo1 : nullptr;
    if (m && m->monstro.contains(QLatin1Char('%')))
        n.cria = QString(m->monstro).replace(QLatin1Char('%'), criatura);
    else
        n.cria = criatura;
    return n;
}

// A negative stored counter also reads as 0.
int ContadorCriaturas(const QString &texto)
{
    return qMax(0, inteiro(texto));
}

// With 4 here and 6 in the fresh copy the next number is 7.
int ProximoNumero(int contadorLocal, int contadorServidor)
{
    return qMax(contadorLocal, contadorServidor) + 1;
}

// With the counter at 7, deleting 7 gives 6, while deleting 3 leaves 7 because higher numbers may
// still be in use.
int ContadorAposExcluir(int numero, int contador)
{
    return numero == contador ? contador - 1 : contador;
}

// A number with digits overwrites that creature's four keys and leaves the counter alone.
// doc.store must be set.
TResultadoPreparada SalvaPreparada(TDocumentoCriaturas &doc, const QString &numero, const TCriaturaPreparada &c,
                                   const QString &prc, const QString &tal, const QString &rsm)
{
    TResultadoPreparada r;
    IniStore &s = *doc.store;
    QString n = Uteis::DigitsOnly(numero);
    if (n.isEmpty()) {
        const int local = ContadorCriaturas(Uteis::MemIniOp(s, QStringLiteral("L"), kSecao, kSecao));
        // No callback means there is no second counter to compare, so it counts as 0. A callback
        // that returns nothing means the read failed, and the save stops before the store is
        // touched, since a number chosen blindly could overwrite another copy's creature.
        std::optional<int> guardado = doc.contadorGuardado ? doc.contadorGuardado() : std::optional<int>(0);
        if (!guardado) {
            r.erro = QStringLiteral("Não foi possível ler as criaturas preparadas da campanha; nada foi gravado.");
            return r;
        }
        n = QString::number(ProximoNumero(local, *guardado));
        // The raised counter goes into the store before doc.grava, so it is written along with the
        // creature that uses it.
        Uteis::MemIniOp(s, QStringLiteral("G"), kSecao, kSecao, n);
    }
    Uteis::MemIniOp(s, QStringLiteral("G"), kSecao, QStringLiteral("MON_") + n, EscreveMON(c));
    Uteis::MemIniOp(s, QStringLiteral("G"), kSecao, QStringLiteral("PRC_") + n, prc);
    Uteis::MemIniOp(s, QStringLiteral("G"), kSecao, QStringLiteral("TAL_") + n, tal);
    Uteis::MemIniOp(s, QStringLiteral("G"), kSecao, QStringLiteral("RSM_") + n, rsm);
    // A missing writer counts as a failed save.
    if (!doc.grava || !doc.grava(s)) {
        r.erro = QStringLiteral("A criatura não foi gravada na lista de preparadas.");
        return r;
    }
    r.ok = true;
    r.numero = n;
    return r;
}

TResultadoPreparada ExcluiPreparada(TDocumentoCriaturas &doc, const QString &numero)
{
    TResultadoPreparada r;
    const QString n = Uteis::DigitsOnly(numero);
    if (n.isEmpty()) {
        r.erro = QStringLiteral("Nenhuma criatura preparada está aberta.");
        return r;
    }
    IniStore &s = *doc.store;
    // Another copy may have given out a higher number since this one loaded: the counter
    // only comes down when the deleted number is the highest in both.
    const std::optional<int> guardado = doc.contadorGuardado ? doc.contadorGuardado() : std::optional<int>(0);
    if (!guardado) {
        r.erro = QStringLiteral("Não foi possível ler as criaturas preparadas da campanha; nada foi excluído.");
        return r;
    }
    // With 5 here and 7 in the fresh copy, deleting 5 changes no counter, while deleting 7 writes
    // 6.
    const int contador = qMax(ContadorCriaturas(Uteis::MemIniOp(s, QStringLiteral("L"), kSecao, kSecao)), *guardado);
    const int novo = ContadorAposExcluir(n.toInt(), contador);
    if (novo != contador)
        Uteis::MemIniOp(s, QStringLiteral("G"), kSecao, kSecao, QString::number(novo));
    // These must be the same four prefixes that SalvaPreparada writes, or a later creature given
    // this number would find old texts.
    for (const char *k : {"MON_", "PRC_", "TAL_", "RSM_"})
        Uteis::MemIniOp(s, QStringLiteral("D"), kSecao, QLatin1String(k) + n);
    if (!doc.grava || !doc.grava(s)) {
        r.erro = QStringLiteral("A criatura não foi excluída da lista de preparadas.");
        return r;
    }
    r.ok = true;
    return r;
}

}
