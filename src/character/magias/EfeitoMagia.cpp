/*
 * Turns a spell record and its caster's numbers into finished effect texts, then picks the way
 * they go out. PreparaEfeito comes first: it fills in the amount, the power-point augmentation,
 * the formulas and the rounds. Its TEfeitoPreparado is what CaminhoEfeito, EntregaDireta and
 * PreparaRolagem read. CaminhoEfeito names the route, EntregaDireta builds the direct sends, and
 * PreparaRolagem fills the dice form with save, dice, touch, resistance and arcane failure. The
 * functions keep no state between calls, so the order matters only through that prepared record.
 */
#include "EfeitoMagia.h"

#include <cmath>

#include "Numeros.h"
#include "Tags.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace Magias {

namespace {

int numeroEfeito(const QString &t)
{
    return Uteis::InteiroOu(t, 0);
}

bool temTalentoEfeito(const QList<qint64> &lista, qint64 id)
{
    return lista.contains(id);
}

// Psionic disciplines.
bool poderEfeito(const TMagia &m)
{
    return m.idEscola >= 20 && m.idEscola <= 25;
}

// Plain substring test, so "d1" also answers for d10 and d12, and "d2" for d20. It only tells that
// dice may be present; DadosDescricao decides which sizes count.
bool temDadoEfeito(const QString &t)
{
    for (const char *d : {"d1", "d2", "d3", "d4", "d6", "d8"})
        if (t.contains(QLatin1String(d)))
            return true;
    return false;
}

// The text comes in by value, so the caller's copy stays as it was. Case is ignored, so "dval" is
// filled like "DVAL".
QString trocaEfeito(QString t, const QString &de, const QString &para)
{
    return t.replace(de, para, Qt::CaseInsensitive);
}

// The augmentation of a power: "<PP>" out of the benefit text, its two amounts by the
// points spent above the base cost.
void aumentoEfeito(TEfeitoPreparado &r, const TEntradaEfeito &e)
{
    const TAumento a = LeAumento(r.beneficios);
    if (!a.presente)
        return;
    // The tag has to go before the replacement below, which would otherwise write a number over
    // the PP inside "<PP>" itself.
    r.beneficios.remove(QStringLiteral("<PP>") + a.valor + QLatin1Char('|'));
    if (e.pontosEscolhidos <= 0)
        return;
    // Points at or below the base cost give no steps, and a started step is dropped. With a base
    // of 5 and 2 points per step, 9 points give 2 steps and 8 give 1; a first amount of 3 then
    // becomes 6 or 3. A step size of 0 gives no steps instead of a division by zero.
    const int extra = std::max(0, e.pontosEscolhidos - e.custoBasePP);
    const int passos = a.pontosPorPasso > 0 ? extra / a.pontosPorPasso : 0;
    const int pa = a.primeira > 0 ? a.primeira * passos : a.primeira;
    const int pb = a.segunda > 0 ? a.segunda * passos : a.segunda;
    // PP2 must be replaced before PP. The other way round the PP inside "PP2" would be taken
    // first, and a first amount of 6 would leave "62".
    const auto troca = [&](const QString &t) {
        return trocaEfeito(trocaEfeito(t, QStringLiteral("PP2"), QString::number(pb)), QStringLiteral("PP"),
                           QString::number(pa));
    };
    r.beneficios = troca(r.beneficios);
    r.fracasso = troca(r.fracasso);
    if (!r.descricao.contains(QLatin1String("PP")))
        return;
    // Only the first bracket pair of the description is worked out, and the number replaces the
    // brackets too. Without a complete pair the description stays as it is.
    const qsizetype abre = r.descricao.indexOf(u'[');
    const qsizetype fecha = abre < 0 ? -1 : r.descricao.indexOf(u']', abre + 1);
    if (fecha < 0)
        return;
    const QString conta = troca(r.descricao.mid(abre + 1, fecha - abre - 1));
    const int valor = int(Uteis::Trunca(Uteis::TextToFloat(conta, 2)));
    r.descricao.replace(abre, fecha - abre + 1, QString::number(valor));
}

// Adds the duration to a text that has none of its own: "<FOR>2|" with 5 rounds becomes
// "<FOR>2|<ROD>5|". A text of one character or none, such as ".", counts as no effect and gets
// nothing.
QString comRodadas(const QString &t, int rodadas)
{
    if (t.size() > 1 && !t.contains(QLatin1String("<ROD>")))
        return t + QStringLiteral("<ROD>") + QString::number(rodadas) + QLatin1Char('|');
    return t;
}

}

double FixoMagia(const QString &texto)
{
    bool ok = false;
    const double v = QString(texto.trimmed()).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0;
}

int QuantiaMagia(double fixo, int num, int niv, int max, int nivelConjurador)
{
    double por = niv;
    // The fraction is kept until after FIXO is added. NUM 3 per 2 levels at level 5 gives 7.5, cut
    // to 7, where whole steps would give 6. Taking the larger of NUM and the quotient grants one
    // full step to a caster below NIV.
    if (niv > 0)
        por = std::max<double>(num, double(num) * nivelConjurador / niv);
    int q = int(std::trunc(fixo + por));
    if (max > 0 && q > max)
        q = max;
    return q;
}

int RodadasMagia(const TMagia &m, int nivelConjurador, bool estendida)
{
    int r = QuantiaMagia(FixoMagia(m.durFixo), numeroEfeito(m.durNum), numeroEfeito(m.durNiv), m.durMax,
                         nivelConjurador);
    if (estendida)
        r = 999;
    // Words are found anywhere in the lowered text, so "perm" answers for any longer form. Days,
    // years and permanent durations are decided first because their amount does not matter.
    const QString d = m.durDesc.toLower();
    const auto tem = [&d](const char *p) { return d.contains(QLatin1String(p)); };
    if (tem("dia") || tem("hrs") || tem("ano") || tem("perm"))
        return 999;
    if (r == 999)
        return r;
    // An hour is 600 rounds; past 999 it outlasts anything the tracker counts.
    if (tem("hora"))
        return std::min(999, r * 600);
    // A minute is 10 rounds, so 7 minutes give 70. The cap of 999 keeps long durations equal to
    // the lasting value.
    if (tem("min"))
        return std::min(999, r * 10);
    if (tem("inst"))
        return 0;
    return r;
}

TEfeitoPreparado PreparaEfeito(const TMagia &m, const TEntradaEfeito &e)
{
    TEfeitoPreparado r;
    r.elemento = m.elementoTipo;
    r.beneficios = m.beneficios;
    r.fracasso = m.fracasso;

    // Feat 477 raises only a cap that exists. A cap of 0 means unlimited, and adding 10 to it
    // would create a limit.
    int max = m.danoMax;
    if (max > 0 && (temTalentoEfeito(e.metaAtiva, 477) || temTalentoEfeito(e.metaMagia, 477)))
        max += 10;
    r.quantia = QuantiaMagia(FixoMagia(m.danoFixo), numeroEfeito(m.danoNum), numeroEfeito(m.danoNiv), max,
                             e.nivelConjurador);
    // Feat 145 adds twice the circle after the cap was applied, so a third-circle cure may pass
    // its maximum by 6.
    if (m.filtro == QLatin1String("Cura") && temTalentoEfeito(e.talentos, 145))
        r.quantia += 2 * e.circulo;

    // The amount is written into the texts only now, so "$" and "DVAL" show the healing bonus as
    // well.
    const QString q = QString::number(r.quantia);
    r.descricao = m.resumo + QLatin1Char(' ') + m.danoDesc;
    r.descricao.replace(QLatin1Char('$'), q);
    r.beneficios = trocaEfeito(r.beneficios, QStringLiteral("DVAL"), q);
    r.fracasso = trocaEfeito(r.fracasso, QStringLiteral("DVAL"), q);

    // Powers get their point amounts before the formula pass, so the formulas see numbers where PP
    // stood.
    if (poderEfeito(m))
        aumentoEfeito(r, e);

    // Calling an empty std::function throws, hence the test; without a formula the texts go on
    // unchanged.
    if (e.formula) {
        r.beneficios = e.formula(r.beneficios);
        r.fracasso = e.formula(r.fracasso);
    }

    // Feat 281 counts from the caster's active metamagic or from the spell's own list. The rounds
    // are added after the formulas, so the tag appended here does not pass through them.
    const bool estendida = temTalentoEfeito(e.metaAtiva, 281) || temTalentoEfeito(e.metaMagia, 281);
    r.rodadas = RodadasMagia(m, e.nivelConjurador, estendida);
    r.beneficios = comRodadas(r.beneficios, r.rodadas);
    r.fracasso = comRodadas(r.fracasso, r.rodadas);
    return r;
}

// The order of the tests decides. A healing spell goes to the dice even with no dice in its texts,
// and a buff carrying "DNA" stops at Nenhum before its dice are looked at, unless resistance has
// to be rolled. A resistance text other than "Não", a blank one included, counts as needing that
// roll when rolaRM is set.
TCaminhoEfeito CaminhoEfeito(const TMagia &m, const TEfeitoPreparado &e, bool rolaRM)
{
    const bool rmNao = m.rm == QStringLiteral("Não");
    if (m.filtro == QLatin1String("Arma"))
        return TCaminhoEfeito::Arma;
    if (m.filtro == QLatin1String("Buff") && e.beneficios.contains(QLatin1String("DNA")) && (rmNao || !rolaRM))
        return TCaminhoEfeito::Nenhum;
    if (rolaRM && !rmNao)
        return TCaminhoEfeito::Dados;
    if (m.filtro == QLatin1String("Cura") || m.filtro == QLatin1String("Dano"))
        return TCaminhoEfeito::Dados;
    if (temDadoEfeito(e.beneficios) || temDadoEfeito(e.fracasso))
        return TCaminhoEfeito::Dados;
    return TCaminhoEfeito::Direto;
}

TEntregaDireta EntregaDireta(const TEfeitoPreparado &e, const QList<TLinhaAlvoMagia> &linhas)
{
    TEntregaDireta r;
    QString ben = e.beneficios, frc = e.fracasso;
    if (ben.size() <= 1 && frc.size() <= 1)
        return r;
    // The caster's tag is looked for in the benefit text alone and wins over "<ALV>1". A text of
    // one character counts as empty, so two such texts return Nada before this point.
    if (ben.contains(QLatin1String("<ALV>0"))) {
        for (QString *t : {&ben, &frc}) {
            t->remove(QStringLiteral("A#"));
            t->replace(QStringLiteral("<F>"), QStringLiteral("<S>"));
        }
        // When the benefit is blank or just ".", the failure text takes its place, so the caster
        // still receives something. The check below then makes sure "<S>" is in the result exactly
        // as the direct route needs it.
        if (ben.trimmed().isEmpty() || ben.trimmed() == QLatin1String("."))
            ben = frc;
        if (!ben.contains(QLatin1String("<S>")))
            ben += QStringLiteral("<S>|");
        r.tipo = TEntregaDireta::Tipo::Conjurador;
        r.beneficios = ben;
        r.fracasso = frc;
        return r;
    }
    if (!ben.contains(QLatin1String("<ALV>1")) && !frc.contains(QLatin1String("<ALV>1")))
        return r;
    r.tipo = TEntregaDireta::Tipo::Alvos;
    // Only marked rows are served, and each gets both texts. ben is shared by the loop, so a "."
    // cleared at one row stays cleared for the rows after it.
    for (const TLinhaAlvoMagia &l : linhas) {
        if (l.marca != MarcaAlvo())
            continue;
        if (ben.trimmed() == QLatin1String("."))
            ben.clear();
        // The closing row ("Outros/Objetos") has no one to receive a command.
        if (l.dono.trimmed().isEmpty())
            continue;
        r.envios << TEnvioMagia{l.dono, l.nome, l.pos, ben, frc};
    }
    return r;
}

// Walks the text from one "d" to the next and reads a small window around each. For "cura 2d8-1"
// the window is "a 2d8-1": the minus gives -1, the digits before the "d" give 2, and the size is
// 8. Each pass drops the text up to just past that "d", so the loop ends.
QList<TDadoDescricao> DadosDescricao(const QString &descricao)
{
    QList<TDadoDescricao> r;
    QString t = descricao;
    while (temDadoEfeito(t)) {
        const qsizetype d = t.indexOf(u'd');
        if (d < 0)
            break;
        // The window holds up to three characters before the "d" and five after it. Near the start
        // fewer stand before it, so the length shrinks by the same number to keep the right edge
        // in place.
        QString peca = t.mid(std::max<qsizetype>(0, d - 3), d >= 3 ? 9 : 9 - (3 - d));
        // Cuts away a tag's end before the count and its closing bar after it, so "<DNA>1d6|" is
        // read as "1d6".
        if (const qsizetype g = peca.indexOf(u'>'); g >= 0)
            peca = peca.mid(g + 1);
        if (const qsizetype b = peca.indexOf(u'|'); b >= 0)
            peca = peca.left(b);
        int mod = 0;
        // Reads only the first run of digits, so a number further along the window does not join
        // the modifier.
        const auto digitos = [](const QString &s) {
            QString n;
            for (QChar c : s) {
                if (c.isDigit())
                    n += c;
                else if (!n.isEmpty())
                    break;
            }
            return n.toInt();
        };
        if (const qsizetype mais = peca.indexOf(u'+'); mais >= 0) {
            mod = digitos(peca.mid(mais + 1));
            peca = peca.left(mais);
        } else if (const qsizetype menos = peca.indexOf(u'-'); menos >= 0) {
            mod = -digitos(peca.mid(menos + 1));
            peca = peca.left(menos);
        }
        const qsizetype dp = peca.indexOf(u'd');
        QString antes = dp < 0 ? QString() : peca.left(dp);
        QString n;
        for (QChar c : antes)
            if (c.isDigit())
                n += c;
        const int qtd = n.toInt();
        for (int lados : {12, 10, 8, 6, 4, 3}) {
            if (!peca.contains(QLatin1Char('d') + QString::number(lados)))
                continue;
            // "d12" also holds "d1"; a d10 is no d1 either: take the size only once.
            if (lados == 8 || lados == 6 || lados == 4 || lados == 3) {
                const qsizetype at = peca.indexOf(QLatin1Char('d') + QString::number(lados));
                if (at + 2 < peca.size() && peca.at(at + 2).isDigit())
                    continue;
            }
            // Dice without a count, as in a bare "d6", are left out. So are sizes missing from the
            // list above, such as d20.
            if (qtd > 0)
                r << TDadoDescricao{lados, qtd, mod};
        }
        t = t.mid(d + 2);
    }
    return r;
}

TRolagemMagia PreparaRolagem(const TMagia &m, const TEfeitoPreparado &e, const TEntradaRolagemMagia &c)
{
    TRolagemMagia r;
    if (!m.teste.isEmpty() || !m.efeito.isEmpty()) {
        r.salvamento = true;
        r.teste = m.teste.toUpper();
        static const QStringList efeitos = {QStringLiteral("Anula"), QStringLiteral("Desacredita"),
                                            QStringLiteral("Parcial"), QStringLiteral("Reduz")};
        // An effect outside the four known ones falls back by save: "REF" halves with "Reduz", any
        // other save gives "Anula".
        r.efeito = efeitos.contains(m.efeito) ? m.efeito
                   : r.teste == QLatin1String("REF") ? QStringLiteral("Reduz")
                                                     : QStringLiteral("Anula");
        r.cd = c.cd;
    }
    r.resultado = e.descricao;
    const QString textos = e.beneficios + e.fracasso;
    const bool buff = m.filtro == QLatin1String("Buff");
    if (!buff && m.filtro != QLatin1String("Debuff")) {
        // The first tag found in this order sets the damage type, counting from 1, so "<CON>"
        // gives 3 and "<NV>" 7. The position in the list is the value, so the order must not
        // change.
        int i = 0;
        for (const char *t : {"<FOR>", "<DES>", "<CON>", "<INT>", "<SAB>", "<CAR>", "<NV>"}) {
            ++i;
            if (textos.contains(QLatin1String(t))) {
                r.tipoDano = i;
                break;
            }
        }
    }
    if (buff || e.beneficios.contains(QLatin1String("DNA"))) {
        r.dados = DadosDescricao(e.descricao + textos);
    } else if (m.filtro == QLatin1String("Dano") || m.filtro == QLatin1String("Cura")) {
        // A damage or healing spell rolls the dice its damage line names, at the caster's
        // amount. What follows "(" only restates them ("2 mísseis de 1d4+1"); dice of one size
        // named twice ("3d6 de dano e 2d6 de frio") add up, as the form holds one row a size.
        QString dano = m.danoDesc;
        dano.replace(QLatin1Char('$'), QString::number(e.quantia));
        for (const TDadoDescricao &d : DadosDescricao(dano.section(QLatin1Char('('), 0, 0))) {
            auto mesmo = std::find_if(r.dados.begin(), r.dados.end(),
                                      [&d](const TDadoDescricao &x) { return x.lados == d.lados; });
            if (mesmo == r.dados.end()) {
                r.dados << d;
            } else {
                mesmo->quantidade += d.quantidade;
                mesmo->modificador += d.modificador;
            }
        }
    }

    // The ranged text is tested first because it also contains "Toque"; otherwise a ranged touch
    // would take Strength instead of Dexterity.
    if (m.resumo.contains(QStringLiteral("Toque à distância")))
        r.toque = c.baseAtaque + c.modDestreza;
    else if (m.resumo.contains(QLatin1String("Toque")) || m.alcance.contains(QLatin1String("Toque")))
        r.toque = c.baseAtaque + c.modForca;

    if (c.rolaRM && m.rm != QStringLiteral("Não")) {
        const auto tem = [&c](qint64 id) { return c.talentos.contains(id); };
        // Feats 614, 279 or 650, and 278 do not add up: the largest bonus wins. Feat 1425 adds on
        // top, so level 9 with feats 279 and 1425 gives 9 + 4 + 2 = 15.
        int v = c.nivelConjurador;
        if (tem(614))
            v += 6;
        else if (tem(279) || tem(650))
            v += 4;
        else if (tem(278))
            v += 2;
        if (tem(1425))
            v += 2;
        r.vencerRM = v;
    }

    static const QStringList arcanos = {QStringLiteral("Arcanas"), QStringLiteral("Ambas"), QStringLiteral("Add_Arc")};
    if (arcanos.contains(c.magTipo)) {
        int total = c.talentos.contains(2302) ? 0 : c.falhaArcanaTotal;
        if (total > 0) {
            // permite is the heaviest armour category whose failure the classes waive. Only the
            // armour's own share comes off: with class 2, light armour of 10 and a total of 25, 15
            // remain. Class 193 instead lowers the total by 5, 10, 15 or 20, rising at levels 4, 7
            // and 10.
            int permite = 0;
            for (const auto &[classe, nivel] : c.classes) {
                if (classe == 2)
                    permite = std::max(permite, 1);
                else if (classe == 151 && nivel > 5)
                    permite = std::max(permite, 1);
                else if (classe == 21)
                    permite = std::max(permite, nivel > 7 ? 2 : 1);
                else if (classe == 193)
                    total -= nivel > 9 ? 20 : nivel > 6 ? 15 : nivel > 3 ? 10 : 5;
            }
            if (permite > 0) {
                if (c.talentos.contains(131))
                    permite = permite == 2 ? 3 : 1;
                if (c.categoriaArmadura <= permite)
                    total -= c.falhaArmadura;
            }
        }
        if (total > 0)
            r.falhaArcana = total;
    }
    return r;
}

TCompraComponente CompraComponente(const QString &gasta, const QString &cargas, const QString &consumo,
                                   const QString &nomeMagia)
{
    TCompraComponente r;
    const int g = Uteis::InteiroOu(gasta, 1);
    // Five pieces spent of a component sold with 1 charge buy 5 entries; the same five from a
    // container of 50 buy one.
    r.quantidade = g > 1 && Uteis::InteiroOu(cargas, 1) == 1 ? g : 1;
    for (QChar c : cargas)
        if (c.isDigit())
            r.cargas += c;
    const int k = Uteis::InteiroOu(consumo, 0);
    // A consumption above 1 opens the charges field, and above 4 its label changes to the unit
    // form.
    r.campoCargas = k > 1;
    r.rotuloCargas = k > 4 ? QStringLiteral("g,ml,un") : QStringLiteral("Cargas");
    // The prefix counts towards the 30 characters, which leaves 24 for the spell's name.
    r.nota = (QStringLiteral("Comp. ") + nomeMagia).left(30);
    return r;
}

}

