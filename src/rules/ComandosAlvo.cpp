/*
 * Settles and words what an action aimed at a combatant does: whether an attack reaches its
 * number, which manoeuvre or test applies, how a spell's benefit texts are marked for success and
 * failure, and what a cure leaves. The functions keep no state between calls; they take texts and
 * numbers and return new ones, so storing or showing a result is left to the caller. Benefit
 * fields are handled as tagged text, with "<S>" and "<F>" as outcome marks and "A#" as the mark of
 * a value that calls for a test. Messages are in Portuguese, their lines parted by a lone '\r'.
 */
#include "ComandosAlvo.h"

#include "Tags.h"
#include "Texto.h"

#include <QRegularExpression>
#include <algorithm>

namespace Regras {

namespace {

// The literals hold accented letters in UTF-8, so they must be decoded as such.
QString S(const char *t) { return QString::fromUtf8(t); }

// On failure v becomes 0 instead of keeping its old value, so a caller sets its default after the
// call, not before.
bool Inteiro(const QString &t, int &v)
{
    bool ok = false;
    v = t.trimmed().toInt(&ok);
    return ok;
}

QString Troca(QString t, const QString &de, const QString &para)
{
    return t.replace(de, para, Qt::CaseInsensitive);
}

bool Tem(const QString &t, const QString &marca) { return t.contains(marca, Qt::CaseInsensitive); }

// A field holding just "." counts as empty; any other text comes back untouched, spaces included.
QString SemPonto(const QString &t) { return t.trimmed() == QLatin1String(".") ? QString() : t; }

}

// The order of the checks matters: an invalid sender is refused even if marked as master, and a
// valid master is accepted whatever ret holds. Anyone else must give a positive id that possui
// confirms; an empty text, "MST" or a missing callback is refused.
bool RetornoAceito(const QString &ret, const TRemetente &remetente, const std::function<bool(qint64)> &possui)
{
    if (!remetente.valido)
        return false;
    if (remetente.mestre)
        return true;
    const QString r = ret.trimmed();
    if (r.isEmpty() || r.compare(QLatin1String("MST"), Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    const qint64 id = r.toLongLong(&ok);
    return ok && id > 0 && possui && possui(id);
}

std::optional<int> CAToque(const QString &ca)
{
    // Takes the first number after a capital "T:", spaces allowed between: "18 T: 12" gives 12.
    static const QRegularExpression re(QStringLiteral("T:\\s*([+-]?\\d+)"));
    const auto m = re.match(ca);
    if (!m.hasMatch())
        return std::nullopt;
    return m.captured(1).toInt();
}

// A tie hits.
bool Acerta(int ataque, int ca) { return ataque >= ca; }

// A blank field passes outright. Otherwise its number must reach resistencia, a tie included, and
// text that is no number counts as semNumero.
bool SuperaRM(const QString &campoRM, int resistencia, int semNumero)
{
    if (campoRM.trimmed().isEmpty())
        return true;
    int rm = 0;
    if (!Inteiro(campoRM, rm))
        rm = semNumero;
    return rm >= resistencia;
}

// With several flags set the first in this order wins; with none the result is empty.
QString TipoManobra(bool aga, bool imb, bool atp, bool enc)
{
    if (aga)
        return S("Agarrar");
    if (imb)
        return S("Imobilizar");
    if (atp)
        return S("Atropelar");
    if (enc)
        return S("Encontrão");
    return QString();
}

TManobra AgarrarOuImobilizar(bool agarrar, bool acertou, bool aprimorado, const QString &alvo,
                             const QString &atacante)
{
    const QString talento = agarrar ? S("Por possuir o talento Agarrar Aprimorado ele NÂO provocou um ataque de Oportunidade")
                                    : S("Por possuir o talento Imobilização Aprimorada ele NÂO provocou um ataque de Oportunidade");
    const QString ataque = agarrar ? S(" foi alvo de um Ataque de Agarrar de ") : S(" foi alvo de um Ataque de Imobilizar de ");
    TManobra m;
    if (acertou && aprimorado) {
        // The grab's own line writes "ataque" in lower case.
        m.texto = alvo + (agarrar ? S(" foi alvo de um ataque de Agarrar de ") : ataque) + atacante + u'\r' + talento;
        return m;
    }
    m.oportunidade = true;
    if (acertou)
        m.texto = alvo + ataque + atacante + u'\r' + alvo + S(" tem direito a um Ataque de Oportunidade");
    else if (aprimorado)
        m.texto = alvo + ataque + atacante + u'\r' + S("Mas o ataque de toque falhou!") + u'\r' + talento;
    else
        m.texto = alvo + ataque + atacante + u'\r' + S("Mas o ataque de toque falhou!") + u'\r' + S("Ainda sim ") + alvo +
                  S(" tem direito a um Ataque de Oportunidade");
    return m;
}

// Takes no hit result: the improved talent alone decides, and the flag is set in the same branch
// as the sentence announcing the opportunity attack, so keep the two together.
TManobra AtropelarOuEncontrao(bool atropelar, bool aprimorado, const QString &alvo, const QString &atacante)
{
    const QString tipo = atropelar ? S("Atropelar") : S("Encontrão");
    TManobra m;
    m.texto = alvo + S(" foi alvo de um Ataque de ") + tipo + S(" de ") + atacante + u'\r';
    if (aprimorado) {
        m.texto += S("Por possuir o talento ") + tipo + S(" Aprimorado ele NÂO provocou um ataque de Oportunidade");
    } else {
        m.texto += alvo + S(" tem direito a um Ataque de Oportunidade");
        m.oportunidade = true;
    }
    return m;
}

// sep wins when both flags are set.
QString TipoDesarme(bool dsa, bool sep)
{
    if (sep)
        return S("Separar");
    return dsa ? S("Desarme") : QString();
}

QString TextoDesarme(const QString &tipo, bool aprimorado, const QString &alvo)
{
    if (aprimorado)
        return alvo + S(" foi alvo de um Ataque de ") + tipo + S(", mas não tem direito a um ataque de oportunidade,") +
               S(" pois o atacante possui ") + tipo + S(" Aprimorado!");
    return alvo + S(" foi alvo de um Ataque de ") + tipo + S(" e tem direito a um Ataque de Oportunidade!");
}

QString TextoObjetos(const QString &atacante, const QString &ac, const QString &dn, const QString &nm,
                     const QString &tp, bool critico, const QString &cr, const QString &dc)
{
    QString t = atacante + S(" fez um ataque contra Outros/Objetos.") + u'\r' + S("Acerto: ") + ac + u'\r' + S("Dano: ") + dn +
                u'\r';
    // Without a critical, cr and dc are ignored.
    if (critico)
        t += S("Confirmação do Cítico: ") + cr + u'\r' + S("Dano Crítico: ") + dc + u'\r';
    return t + S("Arma: ") + nm + S(" (") + tp + u')';
}

// Target values 1 and 2 both become 0, whatever the case of the tag; the rest of the text stays.
QString NoPortador(const QString &texto)
{
    return Troca(Troca(texto, S("<ALV>1"), S("<ALV>0")), S("<ALV>2"), S("<ALV>0"));
}

QString SemAutomatico(const QString &texto)
{
    QString t = texto;
    return t.remove(S("A#"));
}

// With no test to roll, both texts are marked as success. A benefit of "." with a failure text
// "<CA>A#2|<F>|" gives "<CA>2|<S>|" for both.
TBeneficiosMagia MagiaSemTeste(const QString &beneficio, const QString &fracasso)
{
    TBeneficiosMagia b{SemAutomatico(SemPonto(beneficio)), SemAutomatico(SemPonto(fracasso))};
    b.beneficio = Troca(b.beneficio, S("<F>"), S("<S>"));
    b.fracasso = Troca(b.fracasso, S("<F>"), S("<S>"));
    if (b.beneficio.trimmed().isEmpty())
        b.beneficio = b.fracasso;
    // Comes after the fallback, so a benefit copied from the failure text gets its mark too; two
    // empty inputs give "<S>|".
    if (!Tem(b.beneficio, S("<S>")))
        b.beneficio += S("<S>|");
    return b;
}

// The failure text decides the marking. When it is filled, it carries "<F>" and the benefit "<S>":
// "<CA>1|" with "<CA>A#2|" gives "<CA>1|<S>|" and "<CA>2|<F>|".
TBeneficiosMagia MagiaComTeste(const QString &beneficio, const QString &fracasso)
{
    TBeneficiosMagia b{SemPonto(beneficio), SemPonto(fracasso)};
    if (!b.fracasso.trimmed().isEmpty()) {
        b.fracasso = Troca(b.fracasso, S("<S>"), S("<F>"));
        b.beneficio = Troca(b.beneficio, S("<F>"), S("<S>"));
        if (!Tem(b.fracasso, S("<F>")))
            b.fracasso += S("<F>|");
        // A blank benefit stays blank here, so success then carries no entry at all.
        if (!b.beneficio.trimmed().isEmpty() && !Tem(b.beneficio, S("<S>")))
            b.beneficio += S("<S>|");
    } else {
        // With no failure text the benefit is what a failed test brings, so it takes "<F>":
        // "<CA>2|" becomes "<CA>2|<F>|".
        b.beneficio = Troca(b.beneficio, S("<S>"), S("<F>"));
        if (b.beneficio.trimmed().isEmpty())
            b.beneficio = b.fracasso;
        if (!Tem(b.beneficio, S("<F>")))
            b.beneficio += S("<F>|");
    }
    b.beneficio = SemAutomatico(b.beneficio);
    b.fracasso = SemAutomatico(b.fracasso);
    return b;
}

// The first filled text wins, in the order Fortitude, Will, Reflex. Nothing is trimmed, so a
// single space counts as filled.
TTesteAlvo TesteMagia(const QString &fort, const QString &ref, const QString &von)
{
    if (!fort.isEmpty())
        return {S("Teste de Fortitude"), fort};
    if (!von.isEmpty())
        return {S("Teste de Vontade"), von};
    if (!ref.isEmpty())
        return {S("Teste de Reflexos"), ref};
    return {};
}

namespace {

// Shared body of the two public descriptions, which differ just in aceite, the line on accepting
// the effect; the sixth parameter tells this overload from the public one. An empty ft adds no
// parentheses, and "Buff" also adds the closing note that success refuses the benefit.
QString DescricaoMagia(const QString &alvo, const QString &magia, const QString &ft, const QString &atacante,
                       const QString &eft, const QString &aceite)
{
    QString d = alvo + S(" foi alvo da Magia ") + magia;
    const bool buff = ft == QLatin1String("Buff");
    if (buff)
        d += S(" (Benéfica)");
    else if (!ft.isEmpty())
        d += S(" (") + ft + u')';
    d += S(" conjurada por ") + atacante + S(", e tem direito ao Teste ") + S("que ") + eft + S(" o Efeito.") + u'\r' +
         aceite;
    if (buff)
        d += u'\r' + S(". Entenda .") + u'\r' + S("Um Sucesso no teste significa recusar o Benefício!");
    return d;
}

}

QString DescricaoMagia(const QString &alvo, const QString &magia, const QString &ft, const QString &atacante,
                       const QString &eft)
{
    return DescricaoMagia(alvo, magia, ft, atacante, eft,
                          S("Caso Deseje aceitar o efeito Voluntariamente, digite 0 no campo ") + S("\"Manual\""));
}

QString DescricaoMagiaFicha(const QString &alvo, const QString &magia, const QString &ft, const QString &atacante,
                            const QString &eft)
{
    return DescricaoMagia(alvo, magia, ft, atacante, eft,
                          S("Caso Deseje aceitar o efeito Voluntariamente clique em Aceitar."));
}

QString NomeMagia(const QString &nm, int idAcao)
{
    return nm + (idAcao == 6666 ? S(" (Ataque Especial)") : S(" (Magia)"));
}

// A duration in the benefit's own "<ROD>" overrides rod, which serves when no digits are found
// there.
QString DuracaoMagia(const QString &beneficio, const QString &rod)
{
    const QString d = Uteis::DigitsOnly(Uteis::TagValue(S("<ROD>"), beneficio));
    return d.trimmed().isEmpty() ? rod : d;
}

// Saves are tried before skills, and count only with "A#" right after the tag, in that exact case.
QString TesteAcao(const QString &beneficio, const std::function<QString(int)> &nomePericia)
{
    if (beneficio.contains(S("<FORT>A#")))
        return S("Teste de Fortitude");
    if (beneficio.contains(S("<VON>A#")))
        return S("Teste de Vontade");
    if (beneficio.contains(S("<REF>A#")))
        return S("Teste de Reflexos");
    if (!beneficio.contains(S("<PRC>")))
        return QString();
    // The skill id sits in the two characters three places before the first "[A#"; the
    // editors also write it at the start of the value ("12[A#2]"), so the window is clipped
    // there rather than refused.
    const QString prc = Uteis::TagValue(S("<PRC>"), beneficio);
    // Refuses a missing marker and also one at position 0, which leaves no room for an id.
    const qsizetype i = prc.indexOf(S("[A#"));
    if (i < 1)
        return QString();
    // "(12)[A#2]" has its marker at 4, so the window starts at 1 and reads "12". In "7[A#2]" it is
    // at 1, and the length is cut to 1 to keep the bracket out.
    const qsizetype ini = std::max<qsizetype>(0, i - 3);
    int id = 0;
    if (!Inteiro(Uteis::DigitsOnly(prc.mid(ini, std::min<qsizetype>(2, i - ini))), id) || !nomePericia)
        return QString();
    const QString nome = nomePericia(id);
    return nome.isEmpty() ? QString() : S("Teste de ") + nome;
}

QString OrigemAcao(const QString &beneficio, const QString &idAcao)
{
    if (!beneficio.contains(S("<TAL>")))
        return S("AÇA_") + idAcao;
    // The talent value is cut at "[" if it has one, otherwise at the earlier of "(" and "-":
    // "45-2" gives "TAL_45". With none of them it is kept whole.
    QString tal = Uteis::TagValue(S("<TAL>"), beneficio);
    qsizetype corte = tal.indexOf(u'[');
    if (corte < 0) {
        // The search starts at 1 so that a leading "(" or "-" does not cut the value to nothing.
        const qsizetype p = tal.indexOf(u'(', 1), h = tal.indexOf(u'-', 1);
        corte = p < 0 ? h : h < 0 ? p : std::min(p, h);
    }
    if (corte >= 0)
        tal = tal.left(corte);
    return S("TAL_") + tal.trimmed();
}

TCura Cura(int atual, int maximo, int quantidade)
{
    TCura c;
    // A cure never lowers hit points: 12 of 10 stays 12, with dano held at 0. From -3 of 20, a
    // cure of 8 gives 5 and leaves a dano of 15.
    c.atual = std::max(atual, std::min(atual + quantidade, maximo));
    c.dano = std::max(0, maximo - c.atual);
    return c;
}

// Pairs an "A" or "D" with a condition id, by whether the hit points are above, at or below 0. The
// lists differ in length: 300 appears only above 0 and 185 is absent below it, and an id left out
// gets no entry rather than a "D".
QList<QPair<QString, QString>> CondicoesCura(int atual)
{
    const QString a = S("A"), d = S("D");
    if (atual > 0)
        return {{d, S("145")}, {d, S("146")}, {d, S("175")}, {d, S("181")}, {d, S("185")}, {d, S("300")}};
    if (atual == 0)
        return {{a, S("145")}, {d, S("146")}, {d, S("175")}, {d, S("181")}, {d, S("185")}};
    return {{d, S("145")}, {d, S("146")}, {a, S("175")}, {a, S("181")}};
}

QString TextoCura(const QString &nomes, const QString &quantidade)
{
    // The plural is chosen by finding ", " in the names, so the caller must join several names
    // with exactly that.
    return nomes + (nomes.contains(S(", ")) ? S(" receberam uma cura de ") : S(" recebeu uma cura de ")) + quantidade +
           S(" PV");
}

}
