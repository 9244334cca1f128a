/*
 * Turns a skill test into its difficulty options and adds up the ones chosen. ListaCDs cuts the
 * skill name out of the roll kind, asks the IFonteCD source for its id and then runs four row
 * queries, each sorted into its own list. CalculaCD takes those lists with the user's positions in
 * them, so both must come from the same load. Only CDDaExecucao keeps a value between calls.
 */
#include "CalculoCD.h"

#include "Consulta.h"
#include "Tags.h"

#include <cmath>

namespace CalculoCD {

namespace {

// Text that is blank or not a whole number becomes 0, which later reads as no step.
int numero(const QString &t)
{
    bool ok = false;
    const int v = t.trimmed().toInt(&ok);
    return ok ? v : 0;
}

// `base` picks the column that fills `valor`: CD for the two kinds of base, SOMA for the
// modifiers.
QList<TOpcaoCD> linhas(IFonteCD &f, int id, const char *campos, const char *filtro, bool base)
{
    // The id reaches the condition only as a parsed whole number.
    const QString condicao = QStringLiteral("ID_PRC = 0") + QString::number(id) + QLatin1String(filtro);
    QList<TOpcaoCD> r;
    Uteis::RecordReader rr(f.Linhas(QLatin1String(campos), condicao));
    while (rr.next()) {
        TOpcaoCD o;
        o.acao = rr.value(u"ACAO");
        o.valor = numero(rr.value(base ? u"CD" : u"SOMA"));
        o.prog = numero(rr.value(u"PROG"));
        o.quantidades = Quantidades(o.prog, numero(rr.value(u"MAX")));
        r.append(o);
    }
    return r;
}

}

int TFonteCDRegras::IdPericia(const QString &nome)
{
    return Uteis::LookupID(QStringLiteral("dados"), QStringLiteral("pericias"), QStringLiteral("PERICIA"), nome);
}

QString TFonteCDRegras::Linhas(const QString &campos, const QString &condicao)
{
    return Uteis::SelectRows(QStringLiteral("dados"), QStringLiteral("per_cd"), campos, condicao, QString());
}

QString NomePericia(const QString &tipo)
{
    static const QString prefixo = QStringLiteral("Teste de ");
    return tipo.startsWith(prefixo) ? tipo.mid(prefixo.size()) : QString();
}

QList<int> Quantidades(int prog, int max)
{
    // A step of 5 with a maximum of 12 gives 0, 5, 10; the maximum itself appears only when it is
    // a multiple of the step.
    QList<int> q;
    if (prog <= 0 || max <= 0)
        return q;
    for (int v = 0; v <= max; v += prog)
        q.append(v);
    return q;
}

TListaCD ListaCDs(const QString &tipo, IFonteCD &f)
{
    TListaCD l;
    const QString nome = NomePericia(tipo);
    if (nome.isEmpty())
        return l;
    l.idPericia = f.IdPericia(nome);
    if (l.idPericia <= 0)
        return l;
    const int id = l.idPericia;
    l.basesFixas = linhas(f, id, "ID,ACAO,CD",
                          " and coalesce(CD,-99) > -99 and coalesce(PROG,-99) = -99 Order By CD", true);
    l.basesProgressivas = linhas(f, id, "ID,ACAO,CD,PROG,MAX",
                                 " and coalesce(CD,-99) > -99 and coalesce(PROG,-99) > -99 Order By CD", true);
    const QList<TOpcaoCD> mp = linhas(f, id, "ID,ACAO,CD,SOMA,PROG,MAX",
                                      " and coalesce(CD,-99) = -99 and coalesce(PROG,-99) > -99 Order By SOMA", false);
    // Rows come ordered by SOMA, so the first is the one with the lowest SOMA.
    if (!mp.isEmpty())
        l.modificadorProgressivo = mp.first();
    l.modificadoresFixos = linhas(f, id, "ID,ACAO,CD,SOMA",
                                  " and coalesce(CD,-99) = -99 and coalesce(PROG,-99) = -99 Order By SOMA", false);
    return l;
}

int CalculaCD(const TListaCD &l, const TEscolhaCD &e)
{
    int cd = 0;
    // A valid fixed base wins, and the progressive one is then ignored. Positions outside the
    // lists add nothing.
    if (e.baseFixa >= 0 && e.baseFixa < l.basesFixas.size()) {
        cd = l.basesFixas.at(e.baseFixa).valor;
    } else if (e.baseProgressiva >= 0 && e.baseProgressiva < l.basesProgressivas.size()) {
        const TOpcaoCD &b = l.basesProgressivas.at(e.baseProgressiva);
        cd = b.valor;
        // Whole division: CD 15 with a step of 3 and a quantity of 7 gives 15 + 2 = 17. The test
        // keeps a step of 0 from dividing.
        if (b.prog > 0)
            cd += e.quantidadeBase / b.prog;
    }
    for (int i : e.modificadoresFixos)
        if (i >= 0 && i < l.modificadoresFixos.size())
            cd += l.modificadoresFixos.at(i).valor;
    if (e.modificadorProgressivo && l.modificadorProgressivo && l.modificadorProgressivo->prog > 0)
        cd += e.quantidadeModificador / l.modificadorProgressivo->prog;
    return cd;
}

int &CDDaExecucao()
{
    // One value shared by all callers, who can write it through the reference.
    static int cd = 0;
    return cd;
}

QString Topo(int cd, const QString &tipo)
{
    return QStringLiteral("CD ") + QString::number(cd) + QLatin1Char(' ') + tipo;
}

int AlturaOpcao(int larguraTexto, int larguraControle, int padrao)
{
    const int util = larguraControle - 30;
    if (util <= 0 || larguraTexto <= util)
        return padrao;
    // Text 250 wide in a control of 130 leaves 100 usable: 2.5 rounds up to 3 lines, so 45.
    return 15 * int(std::ceil(double(larguraTexto) / double(util)));
}

}
