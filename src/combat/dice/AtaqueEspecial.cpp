/*
 * Resolves the parts of a roll that lie outside the normal attack: manoeuvres, metamagic names and
 * targets inherited from the opening form. RolaManobra translates the attack's name with
 * ManobraDe, rolls up to two d20 lines, and packs text and totals into a result that the caller
 * shows and sends. LinhaMetamagia and AlvosDaOrigem work independently of it and reach names and
 * grids only through callbacks. The only shared state is the registry returned by GradesOrigem.
 */
#include "AtaqueEspecial.h"

#include "Listas.h"
#include "RolaAtaque.h"
#include "Tags.h"

namespace Rolagem {

namespace {

QString n(int v) { return QString::number(v); }

// Decides whether a count or id list is filled in. "0" has a digit and so counts as filled, while
// an empty text or "-" does not.
bool temDigito(const QString &t)
{
    for (const QChar c : t)
        if (c.isDigit())
            return true;
    return false;
}

// One d20 line of the family: "<rotulo>: D20: d1+m = t", or with a choice
// "<rotulo>: D20: d1 e d2 = kept+m = t". Returns the total.
int rolaLinha(const QString &rotulo, const QString &mod, Escolha escolha, int infAc, QString &linha)
{
    // A modifier that yields no value counts as 0. With a roll of 15 and a modifier of 3 the line
    // reads "Ataque de Toque: D20: 15+3 = 18"; with a choice between 9 and 15 that keeps 15 it
    // reads "D20: 9 e 15 = 15+3 = 18".
    const int m = Modificador(mod).value_or(0);
    const TD20 d = RolaD20(escolha, infAc, ModoNatural::Nenhum);
    const int total = d.natural + m;
    linha = rotulo + QStringLiteral(": D20: ") + n(d.d1);
    if (escolha != Escolha::Normal)
        linha += QStringLiteral(" e ") + n(d.d2) + QStringLiteral(" = ") + n(d.natural);
    linha += QLatin1Char('+') + n(m) + QStringLiteral(" = ") + n(total);
    return total;
}

} // namespace

std::optional<Registro::TManobra> ManobraDe(const QString &ataqueEspecial)
{
    if (ataqueEspecial == QLatin1String("Agarrar"))
        return Registro::TManobra::Agarrar;
    if (ataqueEspecial == QLatin1String("Imobilizar"))
        return Registro::TManobra::Imobilizar;
    if (ataqueEspecial == QLatin1String("Atropelar"))
        return Registro::TManobra::Atropelar;
    if (ataqueEspecial == QString::fromUtf8("Encontrão"))
        return Registro::TManobra::Encontrao;
    return std::nullopt;
}

// An unknown manoeuvre returns the default result, with enviar false and alerta empty, so callers
// cannot rely on the alert alone to learn that nothing goes out.
TSaidaManobra RolaManobra(const TEntradaManobra &e)
{
    TSaidaManobra s;
    const std::optional<Registro::TManobra> manobra = ManobraDe(e.ataqueEspecial);
    if (!manobra)
        return s;
    QStringList linhas;
    QString linha;
    // The count only decides whether the row is rolled; its value does not add dice. A skipped row
    // leaves its optional unset, which differs from a total of 0.
    if (temDigito(e.qtdToque)) {
        s.toque = rolaLinha(QStringLiteral("Ataque de Toque"), e.modToque, e.escolha, e.infAc, linha);
        linhas << linha;
    }
    if (temDigito(e.qtdResistido)) {
        s.resistido = rolaLinha(QStringLiteral("Ataque de ") + e.ataqueEspecial, e.modResistido, e.escolha, e.infAc,
                                linha);
        linhas << linha;
    }
    s.memo << QStringLiteral("Ataque de ") + e.ataqueEspecial + QStringLiteral(" em ") + e.alvos
           << linhas.join(QLatin1Char('\r'));

    Registro::TAtaqueManobra m;
    m.tipo = *manobra;
    m.toque = s.toque;
    m.teste = s.resistido;
    m.nome = e.titulo;
    m.tipoDano = e.tipoDano;
    // The set-up writes the breakage as "<QB>..</QB>"; the record keeps its inside.
    m.quebra = e.quebra.contains(QLatin1String("<QB>")) ? Uteis::GetTag(e.quebra, QStringLiteral("QB")) : e.quebra;
    s.parte = Registro::ParteManobra(m);

    // Tested after the rolls, so memo and parte are filled even without targets; only the sending
    // is held back.
    if (e.alvos.trimmed().isEmpty())
        s.alerta = QString::fromUtf8("Não há jogadores no grid de iniciativa para enviar os testes!");
    else
        s.enviar = true;
    return s;
}

QString LinhaMetamagia(const QString &metaAtivos, const QString &preparadas,
                       const std::function<QString(const QString &id)> &nomeItem,
                       const std::function<QString(const QString &id)> &nomeTalento)
{
    if (!temDigito(metaAtivos) && preparadas.isEmpty())
        return QString();
    QString lista;
    // Both lists are read as one. Empty pieces, words and ids below 1 are skipped, so a stray
    // comma does no harm. With "1490" active and "12" prepared, 1490 is asked of nomeItem and 12
    // of nomeTalento. An unset callback or an empty name drops that entry.
    const QStringList pedacos = (metaAtivos + QLatin1Char(',') + preparadas).split(QLatin1Char(','));
    for (const QString &p : pedacos) {
        bool ok = false;
        const int id = p.trimmed().toInt(&ok);
        if (!ok || id < 1)
            continue;
        const QString sid = n(id);
        const QString nome = id >= 1486 && id <= 1515 ? (nomeItem ? nomeItem(sid) : QString())
                                                      : (nomeTalento ? nomeTalento(sid) : QString());
        if (!nome.isEmpty())
            lista = Uteis::ListInsertSorted(nome, lista);
    }
    return lista;
}

// One instance for the whole program, created on first use. Forms write their callbacks into it
// through the reference.
TGradesOrigem &GradesOrigem()
{
    static TGradesOrigem g;
    return g;
}

QString AlvosDaOrigem(const TOrigemAlvos &o)
{
    const bool soConjurador = o.beneficios.contains(QLatin1String("<ALV>0"));
    const auto marcadas = [](const std::function<QList<TLinhaAlvo>()> &grade) {
        return grade ? AlvosMarcados(grade()).lista : QString();
    };
    // For the spells form an empty grid does not fall back to anterior: the result is the caster's
    // name for a self-only effect, else an empty list.
    if (o.callingFormName.contains(QLatin1String("FrmMagias"))) {
        const QString l = marcadas(o.gradeMagias);
        if (l.isEmpty() && soConjurador)
            return o.perNome;
        return l;
    }
    if (o.callingFormName.contains(QLatin1String("FrmAcoes")) && !soConjurador)
        return marcadas(o.gradeAcoes);
    return o.anterior;
}

}
