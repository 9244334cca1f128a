/*
 * Turns one spell or psionic power record into the text lines a reader sees, along with the
 * numbers behind them: effective circle, caster level, save DC and whether targets apply. Descreve
 * drives it, settling metamagic, augment and caster level first because the range, area, duration,
 * damage and DC lines are computed from them. Amounts go through ValorQuantia and are then placed
 * in their sentence by ComValor. MontaConjurador prepares the caster record from the character's
 * tables, and a bought casting takes plainer branches that leave out feats and bonuses. The
 * remaining functions parse stored id lists, list components, set the known and spellbook marks
 * and pick a note; no state is kept between calls.
 */
#include "DescricaoMagia.h"

#include "EstadoPersonagem.h"
#include "Formulas.h"
#include "SlotsMagias.h"
#include "Numeros.h"
#include "Tags.h"
#include "TextosRegras.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace Magias {

namespace {

bool temAlgumDescricao(const TMetamagia &meta, std::initializer_list<qint64> ids)
{
    return std::any_of(ids.begin(), ids.end(), [&meta](qint64 id) { return meta.Ativo(id); });
}

bool ehPoderDescricao(const TMagia &m) { return EhDisciplinaPsionica(m.idEscola); }

// A blank parte has to be refused here: QString::contains finds an empty string in every text, so
// a bonus without a condition would otherwise apply to every spell.
bool contemSemCaixa(const QString &texto, const QString &parte)
{
    return !parte.trimmed().isEmpty() && texto.contains(parte, Qt::CaseInsensitive);
}

// The first occurrence of de (any case) replaced.
void trocaPrimeiraDescricao(QString &t, const QString &de, const QString &para)
{
    const qsizetype i = t.indexOf(de, 0, Qt::CaseInsensitive);
    if (i >= 0)
        t.replace(i, de.size(), para);
}

} // namespace

// Accepts both separators and keeps order and duplicates. Anything that is not a number above 0 is
// dropped, so "168;451, x,0" gives 168 and 451.
QList<qint64> IdsMeta(const QString &lista)
{
    QList<qint64> r;
    for (const QString &p : QString(lista).replace(u';', u',').split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 n = p.trimmed().toLongLong(&ok);
        if (ok && n > 0)
            r << n;
    }
    return r;
}

// Finds the spell's entry in a text of "[spell,feat,feat]" groups. With "[12;168;451][30;64]" and
// spell 12 the separators become commas, the key is "[12," and the result is 168 and 451.
QList<qint64> MetaDaMagia(const QString &valorMet, qint64 idMagia)
{
    const QString t = QString(valorMet).replace(u';', u',');
    // The bracket before and the comma after the id make the match exact; without them spell 12
    // would also be found inside 112 or 123.
    const QString abre = u'[' + QString::number(idMagia) + u',';
    const qsizetype i = t.indexOf(abre);
    if (i < 0)
        return {};
    const qsizetype ini = i + abre.size();
    const qsizetype fim = t.indexOf(u']', ini);
    // When the closing bracket is absent, a length of -1 makes mid take the rest of the text.
    return IdsMeta(t.mid(ini, fim < 0 ? -1 : fim - ini));
}

// The circle used for the DC and the healing bonus. Only these three feats raise it and their
// steps add up: circle 3 with 168 and 451 gives 5. The cap is applied at each step, so circle 8
// with 168 and 2590 stays at 9.
int CirculoEfetivo(int circulo, const TMetamagia &meta)
{
    int c = circulo;
    for (const auto &[id, soma] : {std::pair<qint64, int>{168, 1}, {451, 1}, {2590, 2}})
        if (meta.Ativo(id))
            c = std::min(9, c + soma);
    return c;
}

// Several of these feats together still give 2; the doubling does not stack.
int MultiplicadorAlcance(const TMetamagia &meta)
{
    return temAlgumDescricao(meta, {64, 452, 893, 1495, 1496, 1497}) ? 2 : 1;
}

bool DobraArea(const TMetamagia &meta) { return temAlgumDescricao(meta, {211, 832, 2622}); }

// Returns how many times to double, not a factor: ValorQuantia doubles once per count, so 2 means
// four times the duration. The first group counts once however many of its feats are active.
int DobrasDuracao(const TMetamagia &meta)
{
    const bool dobra = temAlgumDescricao(meta, {185, 442, 452, 1501, 1502, 1503}) ||
                       meta.ativos.contains(TalentoMeta::DuracaoSoAtivo);
    return (dobra ? 1 : 0) + (meta.Ativo(TalentoMeta::DuracaoDobro2) ? 1 : 0);
}

// Tells LinhaDuracao whether the maximum duration doubles too. The cap doubles at most once, even
// where DobrasDuracao returns 2.
bool LimiteDuracaoDobrado(const TMetamagia &meta)
{
    return temAlgumDescricao(meta, {185, 442, 452, 1501, 1502, 1503, 1864});
}

// Builds the feat, class and bonus parts of the caster. The ability modifiers, mac and loja are
// not filled here and keep their defaults until the caller sets them. The feat and class loops
// start at row 1, while the element table is read from row 0.
TConjurador MontaConjurador(const QString &listaTalentos, const QVector<QStringList> &tabelaTalentos,
                            const QVector<QStringList> &resumoClasses, const QVector<QStringList> &modificadoresElemento,
                            int nivelPersonagem)
{
    TConjurador c;
    c.talentos = IdsMeta(listaTalentos);
    c.nivelPersonagem = nivelPersonagem;
    for (int i = 1; i < tabelaTalentos.size(); ++i) {
        const QStringList &t = tabelaTalentos.at(i);
        bool ok = false;
        // value() yields an empty text for a column the row does not have, so a short row fails
        // the number test and is skipped instead of reading out of range.
        const qint64 id = t.value(ColTalento::Id).trimmed().toLongLong(&ok);
        if (ok && id > 0)
            c.selecoes << TSelecaoTalento{id, OpcaoTalento(t.value(ColTalento::Texto))};
    }
    for (int i = 1; i < resumoClasses.size(); ++i) {
        const QStringList &r = resumoClasses.at(i);
        bool ok = false;
        const qint64 id = r.value(ColResumoClasse::ID).trimmed().toLongLong(&ok);
        if (ok && id > 0)
            c.classes << TClasseConjurador{id, r.value(ColResumoClasse::Nome), r.value(ColResumoClasse::TipoConj).trimmed(),
                                           Uteis::InteiroOu(r.value(ColResumoClasse::NivelConj), 0)};
    }
    for (const QStringList &r : modificadoresElemento) {
        // The columns below are read with operator[], which needs them to exist, so shorter rows
        // must be left out first.
        if (r.size() < ColElemento::Colunas)
            continue;
        c.bonus << TBonusConjurador{Uteis::InteiroOu(r[ColElemento::NC], 0), Uteis::InteiroOu(r[ColElemento::CD], 0),
                                    r[ColElemento::Elemento].trimmed(), r[ColElemento::Classe].trimmed() == QLatin1String("BC")};
    }
    return c;
}

// Caster level for one spell: the base, possibly replaced through the NCMais4 feat, plus the
// matching bonuses. For a shop caster (loja) both steps are skipped and the base comes back
// unchanged.
int NivelConjurador(int base, qint64 idClasse, const TMagia &m, const QString &escola, const TConjurador &c)
{
    int nc = base;
    if (!c.loja && c.talentos.contains(TalentoMeta::NCMais4)) {
        for (const TSelecaoTalento &s : c.selecoes) {
            if (s.talento != TalentoMeta::NCMais4)
                continue;
            // The selection must match the class by name and also be the class being cast from.
            // The result replaces the base instead of adding to it, and the character level limits
            // it: class level 5 in a level 7 character gives min(9, 7) = 7.
            for (const TClasseConjurador &k : c.classes)
                if (QStringList{"A", "D", "P"}.contains(k.tipo) && k.nome == s.classe && k.id == idClasse)
                    nc = std::min(k.nivelConjurador + 4, c.nivelPersonagem);
        }
    }
    // Bonuses come after the character level limit and may exceed it. A bonus whose condition
    // matches both the element and the school counts once here, unlike in CDMagia.
    if (!c.loja)
        for (const TBonusConjurador &b : c.bonus)
            if (b.sempre || contemSemCaixa(m.elementoTipo, b.condicao) || contemSemCaixa(escola, b.condicao))
                nc += b.nc;
    return nc;
}

// Save DC: 10 + circle + one ability modifier + bonuses, so circle 3 with Int 4 starts at 17. The
// caller passes the circle already raised by metamagic.
int CDMagia(int circulo, qint64 idClasse, const TClasseMagia &classe, const TMagia &m, const QString &escola,
            const QString &beneficios, const TConjurador &c)
{
    int cd = 10 + circulo;
    const QString chave = classe.modCD.trimmed();
    // The order decides which modifier counts: the two special classes first, then the feat that
    // takes the best of the three mental modifiers, and only then the class's own key. A key other
    // than Int, Sab or Car adds nothing.
    if (idClasse == kClasseCDMac1 || idClasse == kClasseCDMac2)
        cd += std::max(c.modCar, c.mac);
    else if (c.talentos.contains(TalentoMeta::CDMelhorMental))
        cd += std::max({c.modInt, c.modSab, c.modCar});
    else if (chave == QLatin1String("Int"))
        cd += c.modInt;
    else if (chave == QLatin1String("Sab"))
        cd += c.modSab;
    else if (chave == QLatin1String("Car"))
        cd += c.modCar;
    for (const TBonusConjurador &b : c.bonus) {
        if (b.sempre) {
            cd += b.cd;
            continue;
        }
        // Element and school are tested separately, so a +1 bonus whose condition appears in both
        // adds 2. The unconditional case above has to skip these tests or it could be added again.
        if (contemSemCaixa(m.elementoTipo, b.condicao))
            cd += b.cd;
        if (contemSemCaixa(escola, b.condicao))
            cd += b.cd;
    }
    // Adds 1 for each selection row naming this class, so a repeated selection stacks.
    if (c.talentos.contains(TalentoMeta::CDPorSelecao))
        for (const TSelecaoTalento &s : c.selecoes)
            if (s.talento == TalentoMeta::CDPorSelecao && s.classe == classe.classe)
                ++cd;
    if (beneficios.contains(QLatin1String("<CD>")))
        cd += Uteis::TextToInt(Uteis::TagValue(QStringLiteral("<CD>"), beneficios));
    return cd;
}

// The DC of a bought casting depends on the circle alone, with half of it, rounded down, in place
// of an ability modifier: circle 3 gives 10 + 3 + 1 = 14.
int CDComprada(int circulo) { return 10 + circulo + circulo / 2; }

// Two decimals at most, without trailing zeros and with a decimal comma: 7.5 gives "7,5" and 30
// gives "30".
QString NumeroCurto(double valor)
{
    QString t = QString::number(valor, 'f', 2);
    // Testing for the point ends the loop once it has been chopped off; without that test "30"
    // would go on to lose its own zero.
    while (t.contains(u'.') && (t.endsWith(u'0') || t.endsWith(u'.')))
        t.chop(1);
    return t.replace(u'.', u',');
}

// Turns the points spent above the base cost into whole augment steps and scales both amounts.
// With base 5, 9 points and 2 points per step there are 2 steps, so a primeira of 3 becomes 6. The
// early return also keeps a step size of 0 from reaching the division.
TAumentoAplicado AplicaPontos(const TAumento &a, int pontos, int custoBase)
{
    TAumentoAplicado r;
    r.poder = a.presente;
    if (!a.presente || pontos <= 0 || a.pontosPorPasso <= 0)
        return r;
    // Spending less than the base cost counts as no steps, not as negative ones.
    const int passos = std::max(0, pontos - custoBase) / a.pontosPorPasso;
    // Only positive amounts are scaled, so with no steps they become 0; zero or negative ones pass
    // through as they are.
    r.primeira = a.primeira > 0 ? a.primeira * passos : a.primeira;
    r.segunda = a.segunda > 0 ? a.segunda * passos : a.segunda;
    return r;
}

// Power point cost of a circle plus its increase: circle 3 raised by 1 gives 2 * 4 - 1 = 7. A sum
// outside 1 to 9 gives 0, for which OpcoesPP offers no choices.
int CustoBasePP(int circulo, int aumento)
{
    const int n = circulo + aumento;
    return n >= 1 && n <= 9 ? 2 * n - 1 : 0;
}

// The base cost is listed even when it exceeds the manifester level: cost 5 at level 7 gives 5, 6,
// 7, and at level 3 just 5.
QStringList OpcoesPP(int custoBase, int nivelPsionico)
{
    QStringList r;
    if (custoBase < 1)
        return r;
    r << QString::number(custoBase);
    for (int n = custoBase + 1; n <= nivelPsionico; ++n)
        r << QString::number(n);
    return r;
}

// Replaces the first bracketed part of a power's text with its value, brackets included: with
// primeira 3, "[PP] alvos" becomes "3 alvos". Text without a PP or without a complete bracket pair
// is returned unchanged.
QString SubstituiPP(const QString &texto, const TAumentoAplicado &a)
{
    if (!a.poder || !texto.contains(QLatin1String("PP"), Qt::CaseInsensitive))
        return texto;
    const qsizetype abre = texto.indexOf(u'[');
    const qsizetype fecha = abre < 0 ? -1 : texto.indexOf(u']', abre + 1);
    if (fecha < 0)
        return texto;
    QString f = texto.mid(abre + 1, fecha - abre - 1);
    // PP2 must be replaced before PP; the other way round its first two letters would be taken as
    // PP and the 2 left stuck to the number.
    f.replace(QStringLiteral("PP2"), QString::number(a.segunda), Qt::CaseInsensitive);
    f.replace(QStringLiteral("PP"), QString::number(a.primeira), Qt::CaseInsensitive);
    const double v = Uteis::Trunca(Uteis::TextToFloat(f, 2));
    return texto.left(abre) + QString::number(qint64(v)) + texto.mid(fecha + 1);
}

// The three named bands are worked out in metres from the caster level and then multiplied. At
// level 5 they give 10,5 m, 45 m and 180 m before doubling. Any other range stays as text, and the
// multiplier does not touch it.
QString LinhaAlcance(const TMagia &m, int nc, const TMetamagia &meta, const TAumentoAplicado &a)
{
    const int x = MultiplicadorAlcance(meta);
    // The integer division adds 1.5 m per two full levels, and the separate case holds the range
    // at 7.5 m below level 2.
    if (m.alcance == QLatin1String("Curto"))
        return QStringLiteral("Alcance: Curto (") + NumeroCurto((nc < 2 ? 7.5 : 7.5 + 1.5 * (nc / 2)) * x) + QStringLiteral("m)");
    // The accented name needs QStringLiteral: QLatin1String reads one character per byte and would
    // not match a UTF-8 "é".
    if (m.alcance == QStringLiteral("Médio"))
        return QStringLiteral("Alcance: Médio (") + NumeroCurto((30.0 + 3 * nc) * x) + QStringLiteral("m)");
    if (m.alcance == QLatin1String("Longo"))
        return QStringLiteral("Alcance: Longo (") + NumeroCurto((120.0 + 12 * nc) * x) + QStringLiteral("m)");
    QString t = m.alcance;
    if (ehPoderDescricao(m) && t.contains(QLatin1String("PP"), Qt::CaseInsensitive))
        t = SubstituiPP(t, a);
    if (meta.Ativo(TalentoMeta::AlcanceToque) && t.contains(QLatin1String("Toque")))
        return QStringLiteral("Alcance: 9 m");
    return QStringLiteral("Alcance: ") + t;
}

// Computes an amount from its fixed, number and per-level parts, then doubles it dobras times: 10
// with 2 doublings gives 40. With no formula the result is empty rather than "0", which lets
// callers tell no amount from zero. Without an evaluator the formula text itself is converted to a
// number.
QString ValorQuantia(const QString &fixo, const QString &num, const QString &niv, int nc, bool dano, int dobras,
                     const TAvaliador &avalia)
{
    const QString formula = FormulaQuantia(fixo, num, niv, nc, dano);
    if (formula.isEmpty())
        return QString();
    int v = Uteis::TextToInt(avalia ? avalia(formula) : formula);
    for (int i = 0; i < dobras; ++i)
        v *= 2;
    return QString::number(v);
}

QString ComValor(const QString &desc, const QString &valor)
{
    // Every "$" is the amount: "$d4+$" is that many missiles of 1d4+1.
    QString t = desc;
    if (t.contains(u'$'))
        return t.replace(u'$', valor);
    // An empty amount still leaves the space at the end. LinhaDuracao relies on it: "Inst" becomes
    // "Inst ", which its replacement then finds.
    return t + u' ' + valor;
}

QString LinhaArea(const TMagia &m, int nc, const TMetamagia &meta, const TAvaliador &avalia)
{
    if (m.aeaDesc.trimmed().isEmpty())
        return QString();
    const QString v = ValorQuantia(m.aeaFixo, m.aeaNum, m.aeaNiv, nc, false, DobraArea(meta) ? 1 : 0, avalia);
    return QStringLiteral("Alvos, Área ou Efeito: ") + ComValor(m.aeaDesc, v);
}

// The steps depend on their order: the amount is doubled, then capped, then placed in the text,
// and only after that are the abbreviations expanded and the 24-hour feat applied. An empty
// description yields an empty line, which Descreve leaves out.
QString LinhaDuracao(const TMagia &m, int nc, const TMetamagia &meta, const TAumentoAplicado &a,
                     const TAvaliador &avalia, const std::function<QString(const QString &)> &expandeTempo)
{
    if (m.durDesc.trimmed().isEmpty())
        return QString();
    QString v = ValorQuantia(m.durFixo, m.durNum, m.durNiv, nc, false, DobrasDuracao(meta), avalia);
    // The cap is applied after the doubling. With durMax 10 and a doubled cap, 8 doubled to 16
    // stays 16, while 15 doubled to 30 is cut to 20.
    if (m.durMax > 0 && Uteis::TextToInt(v) > m.durMax) {
        const int teto = LimiteDuracaoDobrado(meta) ? 2 * m.durMax : m.durMax;
        if (Uteis::TextToInt(v) > teto)
            v = QString::number(teto);
    }
    QString t = ComValor(m.durDesc, v);
    if (ehPoderDescricao(m))
        t = SubstituiPP(t, a);
    // Each abbreviation is matched with its trailing space, which keeps "Min " from matching the
    // start of "Minutos". Only the first occurrence of each is expanded.
    trocaPrimeiraDescricao(t, QStringLiteral("Perm "), QStringLiteral("Permanente "));
    trocaPrimeiraDescricao(t, QStringLiteral("Min "), QStringLiteral("Minutos "));
    trocaPrimeiraDescricao(t, QStringLiteral("Hrs "), QStringLiteral("Horas "));
    trocaPrimeiraDescricao(t, QStringLiteral("Inst "), QStringLiteral("Instantânea "));
    trocaPrimeiraDescricao(t, QStringLiteral("Conc "), QStringLiteral("Concentração "));
    trocaPrimeiraDescricao(t, QStringLiteral("Rod "), QStringLiteral("Rodadas "));
    // Looks for the full words, so it has to run after the expansions above. It replaces the whole
    // text, amount included; a duration with none of these words, such as a permanent one, keeps
    // its own.
    if (meta.Ativo(TalentoMeta::Duracao24h) &&
        (t.contains(QLatin1String("Minutos")) || t.contains(QLatin1String("Horas")) ||
         t.contains(QLatin1String("Rodadas")) || t.contains(QStringLiteral("Concentração"))))
        t = QStringLiteral("24 Horas");
    // Added after the 24-hour replacement, which would otherwise wipe it out.
    if (m.dissipavel)
        t += QStringLiteral("(Dissipável)");
    return QStringLiteral("Duração: ") + (expandeTempo ? expandeTempo(t) : t);
}

// The amount is limited by danoMax before the healing bonus, and no metamagic doubling is applied
// to it. The circle passed in is the effective one, so raising it also raises that bonus.
QString LinhaDano(const TMagia &m, int nc, int circulo, const TConjurador &c, const TAumentoAplicado &a,
                  const TAvaliador &avalia)
{
    Q_UNUSED(nc);
    if (m.danoDesc.trimmed().isEmpty())
        return QString();
    QString v = ValorQuantia(m.danoFixo, m.danoNum, m.danoNiv, nc, true, 0, avalia);
    if (m.danoMax > 0 && Uteis::TextToInt(v) > m.danoMax)
        v = QString::number(m.danoMax);
    // Adds 2 per circle, 6 at circle 3, on top of the cap, so the total may go past danoMax. The
    // empty test keeps a cure without an amount from gaining one.
    if (!c.loja && m.filtro == QLatin1String("Cura") && c.talentos.contains(TalentoMeta::CuraMais) && !v.isEmpty())
        v = QString::number(Uteis::TextToInt(v) + 2 * circulo);
    QString t = ComValor(m.danoDesc, v);
    if (ehPoderDescricao(m))
        t = SubstituiPP(t, a);
    return QStringLiteral("Dano ou Cura: ") + t;
}

// The codes are compared as text so that an empty column, meaning not evaluated yet, stays apart
// from "0". An unlisted code gives an empty note, which Descreve omits.
QString NotaAutomacao(const QString &automacao)
{
    if (automacao == QLatin1String("0"))
        return QStringLiteral("* Esta Magia terá seus modificadores calculados Automaticamente no APP.");
    if (automacao == QLatin1String("1"))
        return QStringLiteral("* Esta Magia está apenas parcialmente calculada, verifique seus modificadores.");
    if (automacao == QLatin1String("2"))
        return QStringLiteral("* Esta Magia NÃO terá seus modificadores calculados no APP, Calcule-os de forma Manual.");
    if (automacao == QLatin1String("3"))
        return QStringLiteral("* Estes Modificadores Alteram talentos ou Ações, Ao Ativar verifique os resultados nos mesmos.");
    if (automacao.isEmpty())
        return QStringLiteral("* Esta Magia ainda NÃO foi avaliado para efeitos de calculos automáticos de seus modificadores.");
    return QString();
}

// Targets apply either by the spell's filter, unless its range is "Pessoal", or, when comAlcance
// is set, by words in its range or area. A trap needs a saving throw to count through the first
// way.
bool MostraAlvos(const TMagia &m, bool comAlcance)
{
    static const QStringList filtros = {QStringLiteral("Cura"),        QStringLiteral("Dominação"), QStringLiteral("Dano"),
                                        QStringLiteral("Metamorfose"), QStringLiteral("Buff"),      QStringLiteral("Debuff"),
                                        QStringLiteral("Morte"),       QStringLiteral("Deslocamento")};
    const QString &a = m.alcance;
    if (a != QLatin1String("Pessoal") &&
        (filtros.contains(m.filtro) || (m.filtro == QLatin1String("Armadilha") && !m.teste.isEmpty())))
        return true;
    if (!comAlcance)
        return false;
    // Fragments such as "riatura" and "nimal" lack their first letter so that these case-sensitive
    // searches match both capital and small initials. A "Pessoal" spell can still qualify here
    // through its area text.
    return a.contains(QLatin1String("Toque")) || a == QLatin1String("Ouvintes") || a.contains(QLatin1String("tocad")) ||
           a == QLatin1String("Objetos") || a.contains(QLatin1String("raio")) || m.aeaDesc.contains(QLatin1String("riatura")) ||
           a.contains(QLatin1String("human")) || m.aeaDesc.contains(QLatin1String("nimal")) || a.contains(QLatin1String("arma"));
}

bool MostraComponentes(const TMagia &m) { return m.material.contains(u'[') || m.foco.contains(u'['); }

// Lists the items of material and focus together, taking only the fields that contain a bracket.
// Without the item callback just the id and the spent quantity are filled.
QList<TComponente> LinhasComponentes(const TMagia &m, const std::function<QString(const QString &, const QString &)> &item)
{
    QStringList partes;
    if (m.material.contains(u'['))
        partes << m.material;
    if (m.foco.contains(u'['))
        partes << m.foco;
    QString lista = partes.join(u',');
    // Alternatives become ordinary entries, so "5[1] ou 9[1]" lists both items; the list does not
    // show that one is enough.
    lista.replace(QStringLiteral(" ou "), QStringLiteral(","));
    QList<TComponente> r;
    for (const QString &e : lista.split(u',', Qt::SkipEmptyParts)) {
        const QString t = e.trimmed();
        if (t.isEmpty())
            continue;
        TComponente c;
        const qsizetype abre = t.indexOf(u'[');
        // An entry without a bracket keeps its whole text as the id and leaves gasta empty.
        c.id = (abre < 0 ? t : t.left(abre)).trimmed();
        if (abre >= 0) {
            const qsizetype fecha = t.indexOf(u']', abre + 1);
            c.gasta = t.mid(abre + 1, fecha < 0 ? -1 : fecha - abre - 1);
        }
        if (item) {
            c.nome = item(c.id, QStringLiteral("ITEM"));
            c.valor = Uteis::FormatDecimal(item(c.id, QStringLiteral("VALOR")), QStringLiteral("V"), 0);
            c.peso = Uteis::FormatDecimal(item(c.id, QStringLiteral("PESO")), QStringLiteral("P"), 0);
            c.cargas = item(c.id, QStringLiteral("CARGAS"));
        }
        r << c;
    }
    return r;
}

// The known mark and the spellbook mark exclude each other: a spell on the added list does not
// count as known, and whichever mark is set disables the other control. The added mark and its
// control show only for kClasseGrimorio.
TMarcasMagia MarcasMagia(const QString &conhecida, const QString &preparadas, const QString &favorita, qint64 idMagia,
                         const QList<qint64> &adicionadas, qint64 idClasse)
{
    TMarcasMagia r;
    const bool noGrimorio = adicionadas.contains(idMagia);
    r.favorita = favorita == QLatin1String("X");
    r.preparadas = preparadas;
    r.conhecida = conhecida == QLatin1String("X") && !noGrimorio;
    r.adicional = noGrimorio && idClasse == kClasseGrimorio;
    r.legendaAdicional = noGrimorio ? QStringLiteral("Adicionada ao Grimório") : QStringLiteral("Adicionar ao Grimório");
    r.adicionalHabilitado = !r.conhecida || r.adicional;
    r.adicionalVisivel = idClasse == kClasseGrimorio;
    r.conhecidaHabilitada = r.conhecida || !r.adicional;
    return r;
}

// The order matters: PrimeiraNota takes the first condition that yields text, so the character's
// own note comes before the campaign's. An owner id of 0 or less contributes no condition, and a
// spell id below 1 gives none at all.
QStringList CondicoesNota(qint64 idPersonagem, qint64 idCampanha, qint64 idMagia)
{
    QStringList r;
    if (idMagia < 1)
        return r;
    const QString mag = QStringLiteral(" and ID_MAG = ") + QString::number(idMagia);
    if (idPersonagem > 0)
        r << QStringLiteral("ID_PER = ") + QString::number(idPersonagem) + mag;
    if (idCampanha > 0)
        r << QStringLiteral("ID_CMP = ") + QString::number(idCampanha) + mag;
    return r;
}

// Stops at the first note found, so later conditions are not queried. Without a select function
// the result is empty.
QString PrimeiraNota(const QStringList &condicoes, const std::function<QString(const QString &)> &select)
{
    for (const QString &c : condicoes) {
        const QString n = select ? select(c) : QString();
        if (!n.isEmpty())
            return n;
    }
    return QString();
}

// Lines are appended in reading order, but the values flow forward: circle and augment are set
// before caster level, and all of them before the range, duration, damage and DC that use them.
// The comprada option switches off metamagic, caster bonuses and the power-only lines.
TDescricao Descreve(const TMagia &m, const TConjurador &c, const TOpcoesDescricao &o)
{
    TDescricao d;
    const bool poder = ehPoderDescricao(m);
    // An empty set for a bought casting makes the metamagic tests below see nothing active,
    // whatever the options carry.
    const TMetamagia meta = o.comprada ? TMetamagia{} : o.meta;
    const auto expande = [&o](const QString &t) { return o.expandeTempo ? o.expandeTempo(t) : Uteis::ExpandTimeWords(t); };
    // The fallback evaluator and expande hold o by reference, which is sound because both are used
    // only during this call.
    const TAvaliador avalia = o.avalia ? o.avalia : TAvaliador([&o](const QString &f) {
        return Uteis::ValorVariavel(f, 1, int(o.idClasse), 0);
    });
    QStringList &l = d.linhas;

    if (!o.comprada && (!meta.ativos.isEmpty() || !meta.daMagia.isEmpty())) {
        QString t = QStringLiteral("Talentos Metamágicos Ativos: ") + o.nomesMeta.join(u',');
        if (meta.aumento > 0)
            t += QStringLiteral(" ocupando o lugar de uma magia ") + QString::number(meta.aumento) +
                 QStringLiteral(" níveis superiores.");
        l << t;
    }
    d.circulo = o.comprada ? o.circulo : CirculoEfetivo(o.circulo, meta);

    d.beneficios = m.beneficios;
    const TAumento aumento = LeAumento(m.beneficios);
    if (poder && aumento.presente) {
        // Takes the augment tag out of the result's copy of the benefits, which CDMagia also
        // receives; the spell record itself is not changed.
        d.beneficios.remove(QStringLiteral("<PP>") + aumento.valor + u'|', Qt::CaseInsensitive);
        d.aumento = AplicaPontos(aumento, o.pontosPP, o.custoBasePP);
    }

    if (m.idFonte > 0)
        l << QStringLiteral("Fonte: ") + o.livro + QStringLiteral("  Pag: ") + m.pagina;
    const QString elem = m.elementoTipo.trimmed().isEmpty() ? QString() : QStringLiteral(" [") + m.elementoTipo + u']';
    if (m.idEscola < 1) {
        if (!elem.isEmpty())
            l << elem;
    } else {
        l << o.escola + elem;
    }
    // A power shows its display and XP cost, read from inside the augment value, in place of
    // components. A bought power takes the components line instead.
    if (poder && !o.comprada) {
        const QString exib = Uteis::TagValue(QStringLiteral("MATERIAL"), aumento.valor);
        const QString xp = Uteis::TagValue(QStringLiteral("COMP_XP"), aumento.valor);
        if (!exib.trimmed().isEmpty())
            l << QStringLiteral("Exibição: ") + exib;
        if (!xp.trimmed().isEmpty())
            l << QStringLiteral("Custo em XP: ") + xp;
    } else {
        l << QStringLiteral("Componentes: ") + ComponentesDescricao(m);
    }
    if (!o.comprada && !m.custoPO.isEmpty())
        l << QStringLiteral("Custo em PO: ") + m.custoPO;
    // The feat sets the casting time to a standard action, except for a spell already cast as a
    // quick action, which it would slow down.
    if (!o.comprada && meta.Ativo(TalentoMeta::Formulacao) && m.formulacao != QStringLiteral("1 Ação Rápida"))
        l << QStringLiteral("Tempo de Execução: 1 Ação Padrão");
    else
        l << QStringLiteral("Tempo de Execução: ") + expande(m.formulacao);

    d.nivelConjurador = o.comprada ? o.nivelBase : NivelConjurador(o.nivelBase, o.idClasse, m, o.escola, c);
    const int nc = d.nivelConjurador;

    if (o.comprada) {
        QString a = LinhaAlcance(m, nc, TMetamagia{}, TAumentoAplicado{});
        // The computed bands get a closing bar. Other ranges are rebuilt from the raw text, which
        // drops any substitution made by LinhaAlcance.
        if (m.alcance == QLatin1String("Curto") || m.alcance == QStringLiteral("Médio") || m.alcance == QLatin1String("Longo"))
            a += u'|';
        else
            a = QStringLiteral("Alcance: ") + m.alcance;
        l << a;
    } else {
        l << LinhaAlcance(m, nc, meta, d.aumento);
    }
    const QString area = LinhaArea(m, nc, meta, avalia);
    if (!area.isEmpty())
        l << area;
    if (o.comprada) {
        if (!m.durDesc.trimmed().isEmpty()) {
            // The bought form caps at the plain durMax and skips the abbreviation, augment and
            // 24-hour steps of LinhaDuracao; only expande still changes the wording.
            QString v = ValorQuantia(m.durFixo, m.durNum, m.durNiv, nc, false, 0, avalia);
            if (m.durMax > 0 && Uteis::TextToInt(v) > m.durMax)
                v = QString::number(m.durMax);
            QString t = ComValor(m.durDesc, v);
            if (m.dissipavel)
                t += QStringLiteral("(Dissipável)");
            l << QStringLiteral("Duração: ") + expande(t);
        }
    } else {
        const QString dur = LinhaDuracao(m, nc, meta, d.aumento, avalia, expande);
        if (!dur.isEmpty())
            l << dur;
    }
    // Works on a copy marked as shop so that LinhaDano leaves out the caster's healing feat
    // without altering the caller's record.
    TConjurador quem = c;
    quem.loja = quem.loja || o.comprada;
    const QString dano = LinhaDano(m, nc, d.circulo, quem, d.aumento, avalia);
    if (!dano.isEmpty())
        l << dano;

    // The bought DC uses the original circle, the other the raised one: circle 2 with feat 168
    // counts as 3. It is stored even when the spell has no saving throw line to show it.
    d.cd = o.comprada ? CDComprada(o.circulo) : CDMagia(d.circulo, o.idClasse, o.classe, m, o.escola, d.beneficios, c);
    if (!m.teste.trimmed().isEmpty() || !m.efeito.trimmed().isEmpty())
        l << QStringLiteral("Teste de Resistência: ") + m.teste + QStringLiteral(" ( CD:") + QString::number(d.cd) +
                 QStringLiteral(") ") + m.efeito;
    if (!m.rm.trimmed().isEmpty())
        l << QStringLiteral("Resistência à Magia: ") + m.rm;
    l << QString() << QStringLiteral("Descrição") << m.descricao << QString();
    if (!m.idItem.trimmed().isEmpty())
        l << QStringLiteral("* Os Componentes podem ser encontrados e comprados na lista de itens") << QString();
    const QString nota = NotaAutomacao(m.automacao);
    if (!nota.isEmpty())
        l << nota;
    // For a bought casting only the filter test decides; the range and area words are not
    // consulted.
    d.alvos = MostraAlvos(m, !o.comprada);
    return d;
}

}
