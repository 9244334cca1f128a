/*
 * Turns a troop into tagged text and back, and saves it to or deletes it from the campaign's
 * document. LeTropa and LeMembroTropa read through the same tag tables their writers use, so both
 * sides change together. SalvaTropa and ExcluiTropa edit doc.store in memory and then hand it to
 * doc.grava, reporting success once that returns true. doc.releitura supplies a fresh copy, so a
 * new number or a shortened list is worked out from what is stored now. doc.store must point to a
 * store before either is called.
 */
#include "GuardaTropa.h"

#include "IniStore.h"
#include "Listas.h"
#include "Texto.h"
#include "Stores.h"
#include "Tags.h"

#include <QSet>

namespace Bestiario {

namespace {

const QString kListaTropas = QStringLiteral("Tropas");
const QString kCriaturas = QStringLiteral("Criaturas");
// Row i names the two tags of atributos[i], index 0 first; EscreveTropa and LeTropa both walk this
// table, so reordering it moves values between scores.
const char *const kFaixasTropa[6][2] = {{"FMN", "FMX"}, {"DMN", "DMX"}, {"CMN", "CMX"},
                                        {"IMN", "IMX"}, {"SMN", "SMX"}, {"AMN", "AMX"}};
// Follows the grid's column order: cell i is stored under name i. The skills text is cell 14, just
// past this table, and is handled apart.
const char *const kColunasMembro[14] = {"NOME", "NV", "PV", "CA", "INI", "FOR", "DES",
                                        "CON", "INT", "SAB", "CAR", "FRT", "REF", "VON"};
const char *const kAtributosTropa[6] = {"FOR", "DES", "CON", "INT", "SAB", "CAR"};

// Puts the value in as given, so parTropa("QTD", "4") gives "<QTD>4</QTD>"; typed text goes
// through limpaCelula first.
QString parTropa(const char *tag, const QString &valor)
{
    const QString t = QLatin1String(tag);
    return QLatin1Char('<') + t + QLatin1Char('>') + valor + QStringLiteral("</") + t + QLatin1Char('>');
}

// A typed cell is kept as typed, but it cannot close its tag or break the document's line.
QString limpaCelula(QString texto, bool marcas)
{
    texto.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    // The skills cell passes false here because its own <PRC> tags must survive.
    if (marcas)
        texto.remove(QLatin1Char('<')).remove(QLatin1Char('>'));
    return texto;
}

// Returns the number in plain form, or "" when the section names no troop: "Tropa_07" gives "7",
// while "Tropa_0" and "Tropa_x" give "". SalvaTropa takes "" as a new troop, ExcluiTropa as
// nothing to delete.
QString numeroDaSecao(const QString &secao)
{
    if (!secao.startsWith(QLatin1String("Tropa_")))
        return QString();
    const QString n = secao.mid(6).trimmed();
    bool ok = false;
    const int v = n.toInt(&ok);
    return ok && v >= 1 ? QString::number(v) : QString();
}

QString lista(IniStore &s)
{
    return Uteis::MemIniOp(s, QStringLiteral("L"), kListaTropas, kListaTropas);
}

}

QString EscreveTropa(const TRegistroTropa &t)
{
    QString s = parTropa("NOME", limpaCelula(t.nome, true)) + parTropa("QTD", t.quantidade) +
                parTropa("DVMN", t.nivelMin) + parTropa("DVMX", t.nivelMax);
    for (int i = 0; i < 6; ++i)
        s += parTropa(kFaixasTropa[i][0], limpaCelula(t.atributos[i][0], true)) +
             parTropa(kFaixasTropa[i][1], limpaCelula(t.atributos[i][1], true));
    return s + parTropa("ATQ", t.atq);
}

TRegistroTropa LeTropa(const QString &texto)
{
    auto tag = [&](const char *t) { return Uteis::GetTag(texto, QLatin1String(t)); };
    TRegistroTropa t;
    t.nome = tag("NOME");
    t.quantidade = tag("QTD");
    t.nivelMin = tag("DVMN");
    t.nivelMax = tag("DVMX");
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 2; ++j)
            t.atributos[i][j] = tag(kFaixasTropa[i][j]);
    t.atq = tag("ATQ");
    return t;
}

QString EscreveMonstroTropa(const TCriaturaPreparada &c, const QString &tendencia)
{
    // toLongLong runs before ok is read, so the order of the two tests matters. "", "0" and "abc"
    // all fail, and the template tag is then left out instead of being written empty.
    auto acimaDeZero = [](const QString &id) {
        bool ok = false;
        return id.trimmed().toLongLong(&ok) > 0 && ok;
    };
    QString s = parTropa("ID", c.id);
    if (acimaDeZero(c.mod))
        s += parTropa("MOD", c.mod.trimmed());
    if (acimaDeZero(c.mod2))
        s += parTropa("MOD2", c.mod2.trimmed());
    s += parTropa("CRIA", c.cria) + parTropa("DV", c.dv) + parTropa("NOME", c.nome);
    for (int i = 0; i < 6; ++i)
        s += parTropa(kAtributosTropa[i], c.atributos[i]);
    return s + parTropa("MODELO", c.modelo) + parTropa("ARD", c.ard) + parTropa("BARD", c.bard) +
           parTropa("ESC", c.esc) + parTropa("BESC", c.besc) + parTropa("ARM1", c.arm1) + parTropa("BARM1", c.barm1) +
           parTropa("ARM2", c.arm2) + parTropa("BARM2", c.barm2) + parTropa("CLA", c.cla) + parTropa("NV", c.nv) +
           parTropa("ND", c.nd) + parTropa("TEN", tendencia);
}

QString EscreveMembroTropa(const QStringList &celulas, const QString &bba)
{
    QString s;
    // value(i) gives "" past the end, so a short row still writes all fourteen tags.
    for (int i = 0; i < 14; ++i)
        s += parTropa(kColunasMembro[i], limpaCelula(celulas.value(i), true));
    // Cell 14 already comes wrapped as <PRC>...</PRC>, so it is appended without a tag of its own
    // and keeps its angle brackets.
    return s + limpaCelula(celulas.value(14), false) + parTropa("BBA", bba);
}

// Returns fifteen cells in grid order. The skills text gets its <PRC> wrapper back, so the row can
// go straight into EscreveMembroTropa again; BBA is not among the cells, since the writer takes it
// as a separate argument.
QStringList LeMembroTropa(const QString &texto)
{
    QStringList l;
    for (const char *c : kColunasMembro)
        l << Uteis::GetTag(texto, QLatin1String(c));
    l << (texto.contains(QLatin1String("<PRC>"))
              ? QStringLiteral("<PRC>") + Uteis::GetTag(texto, QStringLiteral("PRC")) + QStringLiteral("</PRC>")
              : QString());
    return l;
}

// With "1,3,4" the search stops at 2. An entry that is not a number becomes 0, which blocks
// nothing because the search starts at 1.
int NumeroLivreTropa(const QString &lista)
{
    QSet<int> usados;
    for (const QString &p : lista.split(QLatin1Char(','), Qt::SkipEmptyParts))
        usados.insert(p.trimmed().toInt());
    for (int n = 1; n <= 999; ++n)
        if (!usados.contains(n))
            return n;
    return 999;
}

// Works in a fixed order: check the name, settle the two numbers, write the section's keys, drop
// surplus members, then send. The returns before the first write leave the store as it was.
TResultadoTropa SalvaTropa(TDocumentoTropas &doc, const TTropaGravada &t)
{
    TResultadoTropa r;
    if (t.tropa.nome.trimmed().isEmpty()) {
        r.erro = QStringLiteral("Defina o nome da Tropa!");
        return r;
    }
    IniStore &s = *doc.store;
    QString n = numeroDaSecao(t.secao);
    QString preparada = Uteis::DigitsOnly(t.numeroPreparada);
    // The fresh copy is read when at least one number must be given out. Saving an open troop that
    // has both numbers skips the reading, and copia then stays empty and unused.
    const bool precisaCopia = n.isEmpty() || preparada.isEmpty();
    IniStore copia;
    if (precisaCopia && (!doc.releitura || !doc.releitura(copia))) {
        r.erro = QStringLiteral("Não foi possível ler as tropas da campanha; nada foi gravado.");
        return r;
    }
    if (n.isEmpty()) {
        // Another copy may have saved a troop since this one loaded: its number is taken.
        const QString guardada = lista(copia);
        // The number must be free in both lists: with "1,3" stored and "1,2" in this session, the
        // new troop gets 4. It is then inserted into the stored list, so troops saved elsewhere
        // stay listed.
        n = QString::number(NumeroLivreTropa(guardada + QLatin1Char(',') + lista(s)));
        Uteis::MemIniOp(s, QStringLiteral("G"), kListaTropas, kListaTropas, Uteis::ListInsertSorted(n, guardada));
    }
    if (preparada.isEmpty()) {
        // Both counters go in, this session's and the stored one, because either may be ahead. The
        // result becomes the new counter as well as this troop's number.
        const int numero = ProximoNumero(ContadorCriaturas(Uteis::MemIniOp(s, QStringLiteral("L"), kCriaturas, kCriaturas)),
                                         ContadorCriaturas(Uteis::MemIniOp(copia, QStringLiteral("L"), kCriaturas, kCriaturas)));
        preparada = QString::number(numero);
        Uteis::MemIniOp(s, QStringLiteral("G"), kCriaturas, kCriaturas, preparada);
    }
    const QString secao = QStringLiteral("Tropa_") + n;
    Uteis::MemIniOp(s, QStringLiteral("G"), secao, QStringLiteral("Tropa"), EscreveTropa(t.tropa));
    Uteis::MemIniOp(s, QStringLiteral("G"), secao, QStringLiteral("Monstro"), t.monstro);
    Uteis::MemIniOp(s, QStringLiteral("G"), secao, QStringLiteral("Pericias"), t.pericias);
    Uteis::MemIniOp(s, QStringLiteral("G"), secao, QStringLiteral("Talentos"), t.talentos);
    const int q = int(t.membros.size());
    // Keys count from 1 while the vector counts from 0, hence j - 1.
    for (int j = 1; j <= q; ++j)
        Uteis::MemIniOp(s, QStringLiteral("G"), secao, QStringLiteral("TRP_") + QString::number(j),
                        EscreveMembroTropa(t.membros.at(j - 1), t.bba));
    // Members past a smaller count are no longer the troop's.
    for (const QString &chave : Uteis::MemIniOp(s, QStringLiteral("R"), secao, QString()).split(QLatin1Char(';'), Qt::SkipEmptyParts))
        if (chave.startsWith(QLatin1String("TRP_"), Qt::CaseInsensitive) && chave.mid(4).toInt() > q)
            Uteis::MemIniOp(s, QStringLiteral("D"), secao, chave);
    // An unset grava counts as a failed save. FalhaGravacao adds its reason to the message when it
    // has one.
    if (!doc.grava || !doc.grava(s)) {
        r.erro = QStringLiteral("A tropa não foi gravada.");
        const QString motivo = Uteis::FalhaGravacao();
        if (!motivo.isEmpty())
            r.erro += QLatin1Char(' ') + motivo;
        return r;
    }
    r.ok = true;
    // Handing these two back in the next TTropaGravada makes that save overwrite the same section
    // instead of taking new numbers.
    r.secao = secao;
    r.numeroPreparada = preparada;
    return r;
}

TResultadoTropa ExcluiTropa(TDocumentoTropas &doc, const QString &secao)
{
    TResultadoTropa r;
    const QString n = numeroDaSecao(secao);
    if (n.isEmpty()) {
        r.erro = QStringLiteral("Nenhuma tropa está aberta.");
        return r;
    }
    IniStore copia;
    // Unlike a save, a deletion needs the fresh copy each time, because the list is rebuilt from
    // it.
    if (!doc.releitura || !doc.releitura(copia)) {
        r.erro = QStringLiteral("Não foi possível ler as tropas da campanha; nada foi excluído.");
        return r;
    }
    IniStore &s = *doc.store;
    QStringList restantes;
    // Compares as numbers, so " 3" or "03" also matches troop 3: "1,3,4" becomes "1,4". Working
    // from the fresh list keeps troops that another session added.
    for (const QString &p : lista(copia).split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (p.trimmed().toInt() != n.toInt())
            restantes << p.trimmed();
    Uteis::MemIniOp(s, QStringLiteral("G"), kListaTropas, kListaTropas, restantes.join(QLatin1Char(',')));
    // The empty key makes this act on the whole section, so the record, creature and members go
    // together.
    Uteis::MemIniOp(s, QStringLiteral("E"), QStringLiteral("Tropa_") + n, QString());
    if (!doc.grava || !doc.grava(s)) {
        r.erro = QStringLiteral("A tropa não foi excluída.");
        const QString motivo = Uteis::FalhaGravacao();
        if (!motivo.isEmpty())
            r.erro += QLatin1Char(' ') + motivo;
        return r;
    }
    r.ok = true;
    return r;
}

}
