/*
 * Answers the dice form's questions about the creature acting in the tracker, from three places:
 * the current combatant, the character state and the text cells of the tracker row.
 * LigarListasRastreador sets the hooks, and each one tests RastreadorRola when it is called, so
 * the answer follows whoever is rolling at that moment.
 */
#include "ListasRastreador.h"

#include "CombatenteAtual.h"
#include "EstadoPersonagem.h"
#include "FontesBase.h"
#include "FontesTipo.h"
#include "IBancoRegras.h"
#include "Numeros.h"
#include "ResumoCriatura.h"
#include "Sessao.h"
#include "Texto.h"
#include "VizinhosRolagem.h"

#include <QRegularExpression>

namespace MonstrosUi {

// The tracker flag alone is not enough, since the origins are separate flags: a sheet, shape or
// ally flag set beside it makes this false.
bool RastreadorRola()
{
    const Rolagem::TOrigens o = Rolagem::Origens(Sessao().OrgPDJ, Sessao().CallingFormName);
    return o.rastreador && !o.ficha && !o.forma && !o.aliado;
}

Rolagem::TValoresCriatura CriaturaRastreador()
{
    const TCombatenteAtual &c = CombatenteAtual();
    Rolagem::TValoresCriatura v;
    v.bba = c.bba;
    v.dadosVida = c.dadosVida;
    v.atributos = c.atributos;
    v.tamanho = c.tamanho;
    v.registro = c.registroMonstro;
    return v;
}

QList<QStringList> EspeciaisRastreador()
{
    // A copy, so the padding and renaming below leave the character state as it was.
    QList<QStringList> r = EstadoPersonagem().qualidadesEspeciais;
    for (QStringList &l : r) {
        // Short rows are padded first because indexing a missing cell below would run past the end
        // of the list.
        while (l.size() < ColQualidade::Colunas)
            l << QString();
        if (l[ColQualidade::Resistencia].trimmed().toUpper() == QLatin1String("FOR"))
            l[ColQualidade::Resistencia] = QStringLiteral("FORT");
    }
    return r;
}

QList<Rolagem::TPericiaCriatura> PericiasRastreador(const QString &texto)
{
    // An entry must have its id right after the bracket and a colon after the id. The digit limits
    // keep both numbers within an int.
    static const QRegularExpression entrada(QStringLiteral("\\](\\d{1,6}):\\s*([+-]?\\d{1,4})"));
    QList<Rolagem::TPericiaCriatura> r;
    const TCombatenteAtual &c = CombatenteAtual();
    for (auto it = entrada.globalMatch(texto); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        Sql::Comando q = Regras::Banco().Prepara(QStringLiteral("SELECT PERICIA, ATRIBUTO FROM pericias WHERE ID = ?"));
        q.bind(1, m.captured(1).toLongLong());
        // An id the rules table does not hold drops that skill only; the rest are still read.
        if (!q.step())
            continue;
        Rolagem::TPericiaCriatura p;
        p.nome = q.texto(0);
        p.atributo = q.texto(1);
        const int hab = Rolagem::IndiceHabilidade(p.atributo.left(3).toUpper());
        // For "[Ouvir]12:+5" with an ability modifier of +2, v1 is 5 - 2 = 3. A negative index
        // means no known ability, and the total is then kept whole.
        p.v1 = m.captured(2).toInt() - (hab >= 0 ? c.modificadores[hab] : 0);
        r << p;
    }
    return r;
}

QString TalentosRastreador()
{
    return CombatenteAtual().talentos;
}

QString ResumoRastreador()
{
    const TRastreadorRolagem &t = VizinhosRolagem().rastreador;
    // An unset cell hook yields an empty summary, as there is no row to read.
    if (!t.celula)
        return {};
    const TCombatenteAtual &c = CombatenteAtual();
    const auto cel = [&](int coluna) { return t.celula(coluna).trimmed(); };
    const auto tag = [](const char *nome, const QString &valor) {
        return QLatin1Char('<') + QLatin1String(nome) + QLatin1Char('>') + valor + QStringLiteral("</") + QLatin1String(nome) +
               QLatin1Char('>');
    };
    QString r = tag("FRT", cel(34)) + tag("REF", cel(35)) + tag("VON", cel(36)) + tag("PV", cel(9)) + tag("INI", cel(11)) +
                tag("CA", cel(10)) + tag("BBA", QString::number(c.bba)) + tag("ATQ", t.celula(13)) + tag("PRC", t.celula(14));
    // RD, RM and RCA are left out when they have nothing to say: a reduction without a digit, or a
    // value below 1, writes no tag.
    if (!Uteis::DigitsOnly(c.rd).isEmpty())
        r += tag("RD", c.rd);
    if (c.rm >= 1)
        r += tag("RM", QString::number(c.rm));
    if (Uteis::TextToInt(cel(27)) >= 1)
        r += tag("RCA", cel(27));
    return r;
}

QList<QStringList> AtaquesRastreador()
{
    const TRastreadorRolagem &t = VizinhosRolagem().rastreador;
    if (!t.celula)
        return {};
    const TCombatenteAtual &c = CombatenteAtual();
    // Worked out from the scores here, in the same index order as c.atributos, instead of taken
    // from c.modificadores.
    std::array<int, 6> mods{};
    for (int i = 0; i < 6; ++i)
        mods[i] = Uteis::AbilityModifier(c.atributos[i]);
    return Criaturas::AtaquesParaRolagem(Criaturas::LeAtaquesResumo(t.celula(13)), c.bba, mods, c.tamanho, t.celula(23).trimmed());
}

void LigarListasRastreador()
{
    ListasTipo().criatura = [] {
        // Others read the rules' creature, as the dice form does with no list set.
        return RastreadorRola() ? CriaturaRastreador() : Rolagem::CriaturaDasRegras();
    };
    ListasTipo().especiaisCriatura = [] { return RastreadorRola() ? EspeciaisRastreador() : QList<QStringList>{}; };
    ListasTipo().periciasCriatura = [] {
        const TRastreadorRolagem &t = VizinhosRolagem().rastreador;
        // The hook is tested before cell 14 is read, because calling an empty one would fail.
        if (!RastreadorRola() || !t.celula)
            return QList<Rolagem::TPericiaCriatura>{};
        return PericiasRastreador(t.celula(14));
    };
    ListasBase().talentosCriatura = [] { return RastreadorRola() ? TalentosRastreador() : QString(); };
    // The tracker creature's summary and attacks, read from the cells the tracker keeps.
    ListasTipo().resumoCriatura = [] { return RastreadorRola() ? ResumoRastreador() : QString(); };
    ListasTipo().ataquesCriatura = [] { return RastreadorRola() ? AtaquesRastreador() : QList<QStringList>{}; };
}

}
