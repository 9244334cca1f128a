/*
 * Builds the list of defences a target can use against an attack, tells what a click on one of
 * them does to the damage, and works out dice sums from the record's dice line. Mitigar fills the
 * entries; CliqueMitigacao reads one of them, and MitigaElemental reads them all against the
 * elemental dice. SomaNID and MitigaElemental share the same readers: LerDados for the die and
 * count of an item, ResultadosDado for the rolled values. Everything works on the arguments alone,
 * with no stored state.
 */
#include "Mitigacao.h"

#include "Numeros.h"
#include "Texto.h"

#include <QRegularExpression>

namespace Recepcao {

namespace {

QString SMitigacao(const char *t) { return QString::fromUtf8(t); }

// Tried in this order, so an item that names two dice takes the larger one, wherever it stands in
// the text.
const char *const kDados[] = {"d20", "d12", "d10", "d8", "d6", "d4", "d3"};

QString SemAcento(const QString &t)
{
    QString r;
    // Decomposing splits an accented letter into its base and a combining mark, and dropping the
    // mark leaves the base: "resistência" becomes "resistencia".
    for (const QChar c : t.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            r += c;
    return r;
}

// The die type of a dice item, and how many of them; `anterior` when it names none.
struct TDados {
    QString dado;
    int quantidade = 1;
};
// "2d6" gives d6 and 2, and "d6" gives d6 and 1. An item with no known die keeps the previous
// item's die with a count of 1.
TDados LerDados(const QString &item, const QString &anterior)
{
    TDados d;
    d.dado = anterior;
    int pos = -1;
    for (const char *k : kDados) {
        pos = item.indexOf(QLatin1String(k));
        if (pos >= 0) {
            d.dado = QLatin1String(k);
            break;
        }
    }
    if (pos >= 0) {
        bool ok = false;
        const int n = Uteis::DigitsOnly(item.left(pos)).toInt(&ok);
        d.quantidade = ok ? n : 1;
    }
    return d;
}

int SomaUltimos(const QList<int> &r, int n)
{
    int s = 0;
    // Starts at 0 when fewer than n results exist, so a short list is summed whole. With 4, 6, 2
    // and n = 2 the sum is 8.
    for (int i = std::max<qsizetype>(0, r.size() - n); i < r.size(); ++i)
        s += r[i];
    return s;
}

}

void AdicionaEntrada(QList<TEntradaMitigacao> &grade, const QString &descricao, const QString &valor)
{
    // Once the grid is full, further entries are dropped silently, so the order in which callers
    // add them decides which ones survive.
    if (grade.size() < MaxEntradas)
        grade.append({descricao, valor});
}

void EscreveEntradas(QList<TEntradaMitigacao> &grade, const QString &lista)
{
    for (const QString &e : lista.split(u';', Qt::SkipEmptyParts)) {
        const qsizetype barra = e.indexOf(u'/');
        AdicionaEntrada(grade, e, barra >= 0 ? e.left(barra) : e);
    }
}

QString EntradasRD(const QString &rd)
{
    if (rd.trimmed().isEmpty())
        return {};
    QString t = SMitigacao("RD: ") + rd.trimmed();
    t.replace(QRegularExpression(QStringLiteral(" e "), QRegularExpression::CaseInsensitiveOption), SMitigacao(";RD: "));
    // The closing ";" lets Mitigar join this text with other pieces without checking for a
    // separator.
    return t + u';';
}

bool QualidadeMitiga(const QString &nome)
{
    // Accents go first because the words below are compared in their plain form.
    const QString n = SemAcento(nome.toLower());
    return n.contains(QLatin1String("vulner")) || n.contains(QLatin1String("imunidade")) ||
           n.contains(QLatin1String("resistencia"));
}

// Saves come first, then damage reduction, spell resistance and special qualities. The order
// matters because the grid has a fixed size: what comes last is what gets lost.
QList<TEntradaMitigacao> Mitigar(const TFontesMitigacao &f)
{
    QList<TEntradaMitigacao> grade;
    QString lista;
    if (f.temFort)
        lista += SMitigacao("Teste de Fortitude (") + f.eft + SMitigacao(");");
    if (f.temRef) {
        lista += SMitigacao("Teste de Reflexos (") + f.eft + SMitigacao(");");
        // Tested before feat 72, so a character with both feats gets only the improved entry.
        if (f.talentos.contains(QLatin1String("1187")))
            lista += SMitigacao("Evasão Aprimorada;");
        else if (f.talentos.contains(QLatin1String("72")))
            lista += SMitigacao("Evasão Reduzir;");
    }
    if (f.temVon)
        lista += SMitigacao("Teste de Vontade (") + f.eft + SMitigacao(");");
    const QString rm = f.rm > 0 ? SMitigacao("RM: ") + QString::number(f.rm) + u';' : QString();
    const auto qualidades = [&grade](const QList<QPair<QString, QString>> &q) {
        for (const auto &[nome, complemento] : q)
            if (QualidadeMitiga(nome))
                AdicionaEntrada(grade, nome, Uteis::DigitsOnly(complemento));
    };
    // On a player's copy the creature list is not looked at; the character's own reduction and
    // qualities are used.
    if (f.jogador) {
        lista += EntradasRD(f.rd) + rm;
        EscreveEntradas(grade, lista);
        qualidades(f.qualidades);
        return grade;
    }
    for (const TCriaturaMitigacao &c : f.criaturas) {
        lista += EntradasRD(c.rdRastreador);
        if (!c.rdMonstro.trimmed().isEmpty())
            lista += SMitigacao("RD: ") + c.rdMonstro.trimmed() + c.rdTipoMonstro + u';';
        if (!c.rdModelo.trimmed().isEmpty())
            lista += SMitigacao("RD: ") + c.rdModelo.trimmed() + c.rdTipoModelo + u';';
        lista += rm;
        EscreveEntradas(grade, lista);
        // Emptied after each creature, so the saves collected above are written once, with the
        // first creature. Later creatures add only their own reductions, the shared spell
        // resistance and their qualities.
        lista.clear();
        qualidades(c.especiais);
    }
    if (!lista.isEmpty())  // no tracker row matched: the saves are still the target's
        EscreveEntradas(grade, lista);
    return grade;
}

// The branches run from the special to the general, and each settles the click before the next is
// tried. With a total of 31, evasion after a passed Reflex save gives a reduction of 31; improved
// evasion without a pass gives 15.
TCliqueMitigacao CliqueMitigacao(const TEntradaMitigacao &e, const TEstadoClique &s)
{
    TCliqueMitigacao r;
    const auto reduz = [&r](int v) {
        r.mudaReducao = true;
        r.reducao = QString::number(v);
        r.nega = false;
    };
    const bool reduzEft = s.temRef && s.eft == QLatin1String("Reduz");
    const QString &d = e.descricao;
    // "Evasão Reduzir" is the plain evasion the list offers.
    const bool evasao = d == SMitigacao("Evasão") || d == SMitigacao("Evasão Reduzir");
    const bool aprimorada = d == SMitigacao("Evasão Aprimorada");
    if ((evasao || aprimorada) && s.ultimoTesteSucesso && reduzEft) {
        reduz(s.totalNormal);
        return r;
    }
    if (aprimorada && reduzEft) {
        reduz(s.totalNormal / 2);
        return r;
    }
    // A save entry is the save itself: it carries no amount of its own.
    if (d.contains(QLatin1String("Teste de"))) {
        // Integer division rounds down: half of 31 is 15.
        if (s.eft == QLatin1String("Reduz") || s.eft == QLatin1String("Parcial")) {
            reduz(s.totalNormal / 2);
        } else if (s.eft == QLatin1String("Anula") || s.eft == QLatin1String("Desacredita")) {
            // The reduction text stays empty here, so the field is cleared while the damage is
            // denied.
            r.mudaReducao = true;
            r.nega = true;
        }
        return r;
    }
    const QString digitos = Uteis::DigitsOnly(e.valor);
    if (digitos.isEmpty())
        return r;
    // Nine digits at most, so the number fits an int.
    if (d.contains(QLatin1String("RD:")) || d.contains(QLatin1String("Resist")))
        reduz(digitos.left(9).toInt());
    if (d.contains(QLatin1String("Imuni"))) {
        r.mudaReducao = true;
        r.reducao.clear();
        r.nega = true;
    }
    return r;
}

// MitigaElemental passes both the element and the whole entry description through here, so "Ácido"
// is found in "Resistência a Ácido". The old spellings are replaced only at the start of the text.
QString NormalizaElemento(const QString &elemento)
{
    QString e = SemAcento(elemento.trimmed().toLower());
    // Spellings of older rules rows and dice lines.
    if (e.startsWith(QLatin1String("ycido")))
        e.replace(0, 5, QStringLiteral("acido"));
    else if (e.startsWith(QLatin1String("ygua")))
        e.replace(0, 4, QStringLiteral("agua"));
    else if (e.startsWith(QLatin1String("elstricidade")))
        e.replace(0, 12, QStringLiteral("eletricidade"));
    return e;
}

QList<int> ResultadosDado(const QString &ddn, const QString &dado)
{
    qsizetype inicio = 1;
    if (!dado.isEmpty()) {
        const qsizetype p = ddn.indexOf(dado);
        if (p < 0)
            return {};
        // Two characters past the start is still before the "(" for any die. In "1d8+3(5)2d6(4,6)"
        // the d6 stands at 9, the search starts at 11 and finds that group. With no die given, the
        // first group is taken; a missing die or an unclosed group gives an empty list.
        inicio = p + 2;
    }
    const qsizetype abre = ddn.indexOf(u'(', inicio);
    const qsizetype fecha = abre < 0 ? -1 : ddn.indexOf(u')', abre);
    if (fecha < 0)
        return {};
    QList<int> r;
    for (const QString &v : ddn.mid(abre + 1, fecha - abre - 1).split(u','))
        r << v.trimmed().toInt();
    return r;
}

int SomaNID(const QString &nid, const QString &ddn)
{
    int total = 0;
    QString dado;
    for (const QString &item : nid.split(u',', Qt::SkipEmptyParts)) {
        const TDados d = LerDados(item, dado);
        dado = d.dado;
        // For "1d6" against "1d8+3(5)2d6(4,6)" the d6 group is 4 and 6, and its last result adds
        // 6.
        total += SomaUltimos(ResultadosDado(ddn, d.dado), d.quantidade);
    }
    return total;
}

int MitigaElemental(const QString &dele, const QString &nid, bool comNid, const QString &ddn,
                    const QList<TEntradaMitigacao> &grade)
{
    QStringList itens = dele.split(u',', Qt::SkipEmptyParts);
    if (comNid)
        itens += nid.split(u',', Qt::SkipEmptyParts);
    int r = 0;
    QString dado;
    for (const QString &item : itens) {
        const qsizetype abre = item.indexOf(u'('), fecha = item.indexOf(u')', abre + 1);
        const QString elemento = abre >= 0 && fecha > abre ? NormalizaElemento(item.mid(abre + 1, fecha - abre - 1)) : QString();
        const TDados d = LerDados(abre >= 0 ? item.left(abre) : item, dado);
        // Remembered before the element test, so an item without an element still hands its die to
        // the next one.
        dado = d.dado;
        // An empty element would be contained in every description and match every entry.
        if (elemento.isEmpty())
            continue;
        int a = 0;
        bool vulneravel = false;
        for (const TEntradaMitigacao &e : grade) {
            const QString desc = NormalizaElemento(e.descricao);
            if (!desc.contains(elemento))
                continue;
            if (desc.contains(QLatin1String("imunidade")))
                a = 9999;
            else if (desc.contains(QLatin1String("resistencia")))
                a += Uteis::DigitsOnly(e.valor).left(9).toInt();
            else if (desc.contains(QLatin1String("vulnera")))
                vulneravel = true;
        }
        const int soma = SomaUltimos(ResultadosDado(ddn, d.dado), d.quantidade);
        // A resistance outweighs a vulnerability to the same element. For dice summing 10,
        // resistance 5 gives 5 and immunity gives 10; a vulnerability alone gives -5.
        if (a > 0)
            r += std::min(soma, a);
        else if (vulneravel)
            r -= static_cast<int>(Uteis::ArredondaPar(soma / 2.0));
    }
    return r;
}

}
