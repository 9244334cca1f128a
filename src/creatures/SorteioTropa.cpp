/*
 * Rolls a troop whose members all share one built creature but differ in name, level and scores.
 * BaseDaTropa copies what the roll needs from the pane, the shared creature state and the rules
 * database, so the creature has to be built first. FaixasTropa turns the typed boxes into ordered
 * ranges and NomesTropa fetches the name lists. TSorteioTropa::Sorteia then rolls each member
 * through Entre, the one place that calls the die, and Membro derives the remaining numbers
 * without rolling.
 */
#include "SorteioTropa.h"

#include "Beneficios.h"
#include "Dice.h"
#include "EstadoCriatura.h"
#include "MontaCriatura.h"
#include "Numeros.h"
#include "PainelBestiario.h"

#include <QHash>
#include <QVariantList>

#include <algorithm>
#include <optional>
#include <utility>

namespace Bestiario {

namespace {

// A whole number as typed (blanks around it allowed), or nothing.
std::optional<int> inteiroTropa(const QString &texto)
{
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

// A row outside the table, a missing column and text that is no whole number all read as 0, so
// callers can index by skill id without checking the table's size.
int celulaTropa(const QVector<QStringList> &t, int linha, int coluna)
{
    return linha >= 0 && linha < t.size() ? inteiroTropa(t.at(linha).value(coluna)).value_or(0) : 0;
}

bool temIdTropa(const QVector<QStringList> &t, int linha)
{
    const QString id = linha < t.size() ? t.at(linha).value(0).trimmed() : QString();
    // all_of is true for an empty range, hence the separate test for an empty id. A sign or a
    // letter also disqualifies the row.
    return !id.isEmpty() && std::all_of(id.begin(), id.end(), [](QChar c) { return c.isDigit(); });
}

int modificadorDaChave(const QString &chave, const std::array<int, 6> &mod)
{
    static const char *const chaves[6] = {"FORCA", "DESTREZA", "CONSTITUICAO", "INTELIGENCIA", "SABEDORIA", "CARISMA"};
    const QString c = chave.trimmed().toUpper();
    for (int i = 0; i < 6; ++i)
        if (c == QLatin1String(chaves[i]))
            return mod[i];
    // A skill whose key names none of the six scores simply gets no ability modifier.
    return 0;
}

// Strength, Dexterity, Constitution and Wisdom 10 to 18; Intelligence and Charisma 8 to 12.
constexpr int kFaixaPadrao[6][2] = {{10, 18}, {10, 18}, {10, 18}, {8, 12}, {10, 18}, {8, 12}};

}

const QVector<int> &PrioridadePericiasTropa()
{
    static const QVector<int> l{40, 36, 29, 32, 4, 2, 8, 34, 28, 44, 35, 27, 46, 45};
    return l;
}

int QuantidadeTropa(const QString &texto)
{
    const auto n = inteiroTropa(texto);
    // The cap bounds the loop and the reserve in Sorteia: "5000" gives 1000, while "0", "-3" and
    // "ten" give 1.
    return n && *n >= 1 ? std::min(*n, 1000) : 1;
}

TFaixasTropa FaixasTropa(const TPedidoTropa &p)
{
    TFaixasTropa f;
    f.quantidade = QuantidadeTropa(p.quantidade);
    auto ordena = [](int &a, int &b) {
        if (b < a)
            std::swap(a, b);
    };
    f.nivelMin = std::max(1, inteiroTropa(p.nivelMin).value_or(1));
    // An unreadable maximum repeats the minimum, so "4" and a blank give level 4 alone. The floor
    // of 1 comes before the ordering: "0" and "5" give 1 to 5.
    f.nivelMax = std::max(1, inteiroTropa(p.nivelMax).value_or(f.nivelMin));
    ordena(f.nivelMin, f.nivelMax);
    for (int i = 0; i < 6; ++i) {
        // Each side falls back to its own default before the pair is ordered: Strength "20" with a
        // blank maximum reads as 20 and 18, and becomes 18 to 20.
        f.atributos[i][0] = inteiroTropa(p.atributos[i][0]).value_or(kFaixaPadrao[i][0]);
        f.atributos[i][1] = inteiroTropa(p.atributos[i][1]).value_or(kFaixaPadrao[i][1]);
        ordena(f.atributos[i][0], f.atributos[i][1]);
    }
    return f;
}

QString TMembroTropa::TextoCA() const
{
    return QString::number(ca) + QStringLiteral(" T:") + QString::number(toque) + QStringLiteral(" S:") +
           QString::number(surpresa);
}

QStringList TMembroTropa::Linha() const
{
    QStringList l{nome, QString::number(nivel), QString::number(pv), TextoCA(), QString::number(iniciativa)};
    for (int a : atributos)
        l << QString::number(a);
    l << QString::number(fort) << QString::number(ref) << QString::number(von) << pericias;
    return l;
}

TNomesTropa NomesTropa(const TFiltroNome &f)
{
    auto lista = [](const TConsultaNome &c) {
        QVariantList valores;
        for (const QString &v : c.valores)
            valores << v;
        QStringList r;
        // The fixed order by ID lets the same die results pick the same names. Only the
        // condition's text is joined to the statement; the values travel apart and must keep the
        // order of its placeholders.
        for (const TRegistroCriatura &l :
             Criaturas::LinhasCriatura(QStringLiteral("SELECT NOME FROM nomes WHERE ") + c.condicao +
                                           QStringLiteral(" ORDER BY ID"),
                                       valores))
            r << l.value(QStringLiteral("NOME"));
        return r;
    };
    return {lista(ConsultaPrenome(f)), lista(ConsultaSobrenome(f))};
}

TBaseTropa BaseDaTropa(TPainelBestiario &painel)
{
    const TEstadoCriatura &e = EstadoCriatura();
    const TRegistroCriatura &c = e.registroClasse;
    TBaseTropa b;
    b.idClasse = c.value(QStringLiteral("ID")).trimmed();
    b.periciasPorNivel = c.value(QStringLiteral("PRC_NIV"));
    b.fort = c.value(QStringLiteral("FORT"));
    b.refl = c.value(QStringLiteral("REFL"));
    b.vont = c.value(QStringLiteral("VONT"));
    b.pericias = painel.pericias;
    // Without a whole class id the set stays empty, and RanksExtras then hands out nothing. An
    // unreadable skill id goes in as 0, which the priority list does not contain.
    if (const auto id = inteiroTropa(b.idClasse))
        for (const TRegistroCriatura &l :
             Criaturas::LinhasCriatura(QStringLiteral("SELECT ID_PRC FROM classe_prc WHERE DE_CLASSE = 1 AND ID_CLA = ?"),
                                       {qlonglong(*id)}))
            b.periciasDeClasse.insert(inteiroTropa(l.value(QStringLiteral("ID_PRC"))).value_or(0));
    const TValoresPagina &v = painel.Montador().Valores();
    b.ca = v.caTropa;
    b.toque = v.toqueTropa;
    b.surpresa = v.surpresaTropa;
    b.iniBeneficios = v.iniBeneficios;
    b.dadoClasse = v.dadoClasse;
    b.modSabedoria = e.regras().modificadores[4];
    b.inteligencia = painel.atributos[3];
    // The owner is copied now, but the benefits are summed only when a member is computed.
    b.beneficios = [dono = e.dono](const QString &tag, const QString &id) {
        return Uteis::SumBenefits(tag, id, dono, QStringLiteral("M"));
    };
    return b;
}

TSorteioTropa::TSorteioTropa(TBaseTropa base, TDado dado) : m_base(std::move(base)), m_dado(std::move(dado))
{
    // Calling an empty std::function throws, so a missing die is replaced here, before Entre can
    // use it.
    if (!m_dado)
        m_dado = Uteis::RollDie;
    for (QStringList &l : m_base.pericias)
        while (l.size() < 10)
            l << QString();
}

int TSorteioTropa::beneficio(const char *tag, const QString &id) const
{
    return m_base.beneficios ? m_base.beneficios(QLatin1String(tag), id) : 0;
}

// The die must answer 1 to the number of faces: for 10 to 18 it has 9, and 1 gives 10 while 9
// gives 18. Equal ends still use up one roll, of a single face.
int TSorteioTropa::Entre(int a, int b) const
{
    if (b < a)
        std::swap(a, b);
    return a + m_dado(b - a + 1) - 1;
}

int TSorteioTropa::PontosVida(int nivel, int modConstituicao) const
{
    const int d = std::max(1, m_base.dadoClasse);
    int pv = 0;
    for (int n = 1; n <= nivel; ++n) {
        // With a die of 8 and Constitution +1, level 1 gives 8 + 1 = 9, level 2 gives 5 + 1 = 6
        // and level 3 gives 4 + 1 = 5, so 20 at level 3.
        const int dado = n == 1 ? d : n % 2 == 1 ? d / 2 : d / 2 + 1;
        pv += std::max(1, dado + modConstituicao);
    }
    return pv;
}

// Uses the pane's Intelligence, not the member's rolled score, so members of one level get the
// same points. At 2 a level, Intelligence 10 and level 3 that is 2 * 6 = 12; with 5 ranks in the
// table 7 are left. The result may be negative, which RanksExtras treats as nothing to spend.
int TSorteioTropa::PontosPericia(int nivel) const
{
    const int porNivel = inteiroTropa(m_base.periciasPorNivel).value_or(2);
    const auto inteligencia = inteiroTropa(m_base.inteligencia);
    const int modInt = inteligencia ? Uteis::AbilityModifier(*inteligencia) : 0;
    int gastos = 0;
    for (int i = 0; i < m_base.pericias.size(); ++i)
        gastos += std::max(0, celulaTropa(m_base.pericias, i, 3));
    // Four times the points of a level at the first, once at each further one, at least one a level.
    return std::max(1, porNivel + modInt) * (nivel + 3) - gastos;
}

QHash<int, int> TSorteioTropa::RanksExtras(int nivel) const
{
    QHash<int, int> extras;
    int restam = PontosPericia(nivel);
    const int maximo = nivel + 3;
    for (int id : PrioridadePericiasTropa()) {
        if (restam <= 0)
            break;
        if (!m_base.periciasDeClasse.contains(id))
            continue;
        // No skill passes level + 3 ranks. At level 3 the limit is 6, so a skill with 2 ranks has
        // room for 4.
        const int folga = std::max(0, maximo - celulaTropa(m_base.pericias, id, 3));
        extras[id] = std::min(restam, folga);
        // Takes off the room, not the ranks given: with 3 points left and room for 6 the skill
        // gets 3, the rest falls to -3 and the loop ends.
        restam -= folga;
    }
    return extras;
}

QString TSorteioTropa::TextoPericias(int nivel, const std::array<int, 6> &mod) const
{
    const QHash<int, int> extras = RanksExtras(nivel);
    QString s = QStringLiteral("<PRC>]");
    for (int i = 0; i < m_base.pericias.size(); ++i) {
        if (!temIdTropa(m_base.pericias, i))
            continue;
        const int id = celulaTropa(m_base.pericias, i, 0);
        // Digits alone may still spell 0, or a number too large for an int, which celulaTropa also
        // reads as 0.
        if (id <= 0)
            continue;
        const QStringList &l = m_base.pericias.at(i);
        // Ranks 2, ability +1, racial 2, further 0, extra 4 and no benefit make 9, written for
        // skill 4 as "4:9]".
        const int total = celulaTropa(m_base.pericias, i, 3) + modificadorDaChave(l.value(4), mod) +
                          celulaTropa(m_base.pericias, i, 6) + celulaTropa(m_base.pericias, i, 7) + extras.value(id) +
                          beneficio("<PRC>", QString::number(id));
        s += QString::number(id) + QLatin1Char(':') + QString::number(total) + QLatin1Char(']');
    }
    return s + QStringLiteral("</PRC>");
}

TMembroTropa TSorteioTropa::Membro(int nivel, const std::array<int, 6> &atributos) const
{
    TMembroTropa m;
    m.nivel = nivel;
    m.atributos = atributos;
    std::array<int, 6> mod{};
    for (int i = 0; i < 6; ++i)
        mod[i] = Uteis::AbilityModifier(atributos[i]);
    m.pv = PontosVida(nivel, mod[2]);
    // A monk's Wisdom guards him as his Dexterity does.
    const int sabedoria = m_base.idClasse.trimmed() == QLatin1String("9") && m_base.modSabedoria >= 1 ? mod[4] : 0;
    // The base leaves out Dexterity, so each member adds its own: base 14 and touch 10 with
    // Dexterity 12 give 15 and 11. The built creature's Wisdom decides whether Wisdom counts at
    // all; the amount is the member's, and may be negative.
    m.ca = m_base.ca + mod[1] + sabedoria;
    m.toque = m_base.toque + mod[1] + sabedoria;
    m.surpresa = m_base.surpresa;
    m.iniciativa = mod[1] + m_base.iniBeneficios;
    auto salva = [nivel](const QString &progressao) {
        // At level 5 a good save gives 5 / 2 + 2 = 4 and any other progression, blank included, 5
        // / 3 = 1.
        return progressao.trimmed() == QLatin1String("12") ? nivel / 2 + 2 : nivel / 3;
    };
    // Each save counts its ability as every other creature's does.
    m.fort = salva(m_base.fort) + mod[2] + beneficio("<FORT>", QStringLiteral("1"));
    m.ref = salva(m_base.refl) + mod[1] + beneficio("<REF>", QStringLiteral("1"));
    m.von = salva(m_base.vont) + mod[4] + beneficio("<VON>", QStringLiteral("1"));
    m.pericias = TextoPericias(nivel, mod);
    return m;
}

QVector<TMembroTropa> TSorteioTropa::Sorteia(const TPedidoTropa &pedido, const TNomesTropa &nomes) const
{
    const TFaixasTropa f = FaixasTropa(pedido);
    auto sorteiaDe = [this](const QStringList &l) {
        // An empty list yields no name and uses up no roll.
        return l.isEmpty() ? QString() : l.value(Entre(1, int(l.size())) - 1);
    };
    QVector<TMembroTropa> r;
    r.reserve(f.quantidade);
    for (int j = 0; j < f.quantidade; ++j) {
        // Trimming removes the joining blank when one of the two lists is empty.
        const QString nome = (sorteiaDe(nomes.prenomes) + QLatin1Char(' ') + sorteiaDe(nomes.sobrenomes)).trimmed();
        const int nivel = Entre(f.nivelMin, f.nivelMax);
        std::array<int, 6> atributos{};
        // With both name lists filled a member takes nine rolls: two for the name, one for the
        // level, six for the scores. Scripted dice depend on this sequence.
        for (int i = 0; i < 6; ++i)
            atributos[i] = Entre(f.atributos[i][0], f.atributos[i][1]);
        TMembroTropa m = Membro(nivel, atributos);
        m.nome = nome;
        r << m;
    }
    return r;
}

}
