/*
 * Turns a creature record and a character snapshot into the stat block of the shape the character
 * wears: the numbers, an HTML page, and two tagged summaries of the same values. MontaMON fills
 * one TFormaMontada from top to bottom, so size, scores, modifiers and base attack are settled
 * before the natural attacks, armour class, skills and page lines that read them. Rule data comes
 * through the callbacks in TFontesMON, and a callback left unset gives a fallback value or a
 * skipped part. Benefits are registered through some callbacks and summed through others, so
 * registration has to come before the sums. Page rows gather in the shared Uteis page between
 * "Iniciar" and FecharPagina, and the order of the calls is the order on the page.
 */
#include "MontaForma.h"

#include "AtaquesForma.h"
#include "Consulta.h"
#include "ImagensCampanha.h"
#include "MontaCriatura.h"
#include "Numeros.h"
#include "Pagina.h"
#include "PontosVidaForma.h"
#include "Tags.h"
#include "Texto.h"

#include <QRegularExpression>

#include <cmath>

namespace Formas {

namespace {

// Trims the value, so the tests below for an empty field or for exact words such as "1" and
// "Natural" are not upset by outer blanks in the record.
QString tagMontaForma(const QString &registro, const char *campo) { return Uteis::GetTag(registro, QLatin1String(campo)).trimmed(); }

// Tries a whole number first, then a decimal with comma or point cut to its whole part: "12" gives
// 12 and "2,5" gives 2. Text that is neither, a blank field included, gives `padrao`.
int inteiroMontaForma(const QString &t, int padrao = 0)
{
    bool ok = false;
    const int n = t.trimmed().toInt(&ok);
    if (ok)
        return n;
    const double d = QString(t.trimmed()).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok ? int(Uteis::Trunca(d)) : padrao;
}

// The value goes in exactly as given, so entreTags("PV", "12") yields <PV>12</PV> and an empty
// value still leaves an empty pair of tags.
QString entreTags(const char *tag, const QString &valor)
{
    const QString t = QLatin1String(tag);
    return QLatin1Char('<') + t + QLatin1Char('>') + valor + QStringLiteral("</") + t + QLatin1Char('>');
}


// The two texts the attacks add to the summaries: `resumo` holds one numbered <AR> record per
// attack, `aliado` a running list in words. The page lines and the attack table go straight into
// the TFormaMontada.
struct TAtaquesNaturaisForma {
    QString resumo, aliado;
};

// The creature's natural attacks: their bonus by kind, the rank's penalty, the dice by size,
// the Strength part, the page lines, the summary records and the attack table.
TAtaquesNaturaisForma ataquesNaturaisMontaForma(TFormaMontada &m, const TPedidoMON &p, const TPersonagemMON &c,
                                                const TFontesMON &f)
{
    // Reads idMonstro, tamanho, modificadores and bba from `m`, so the caller must have set them,
    // and appends to its tabelaAtaques and linhasAtaque.
    TAtaquesNaturaisForma saida;
    // Without the attack list or the item lookup both texts stay empty and `m` is left unchanged.
    if (!f.ataquesNaturais || !f.item)
        return saida;
    // Kept bonuses of the worn shape are filed under "FRM_" plus the character's id, while most
    // manoeuvre bonuses in MontaMON are read under "PDJ_".
    const QString dono = QStringLiteral("FRM_") + c.id;
    const auto somaDe = [&f](const char *tipo, const QString &id, const QString &d, const char *modo) {
        return f.somaDe ? f.somaDe(QString::fromUtf8(tipo), id, d, QLatin1String(modo)) : 0;
    };
    // Looked up by name alone: one entry of the feat switches it on for every light natural
    // attack, whatever weapon its detail names.
    const bool acuidade = std::any_of(p.talentos.begin(), p.talentos.end(), [](const TSlotTalento &t) {
        return MesmoNome(t.nome, QStringLiteral("Acuidade com Arma"));
    });
    const int tamanhoCA = f.acTamanho ? f.acTamanho(m.tamanho) : 0;
    const std::array<int, 6> &mod = m.modificadores;
    // `registro` counts the rows read and `k` the attacks kept. With rows natural, manufactured,
    // natural, the kept ones are numbered 1 and 3 while k runs 0 and 1, so an attack's number
    // stays tied to its place in the creature's list.
    int k = 0;
    int registro = 0;
    for (const QString &linha : f.ataquesNaturais(m.idMonstro)) {
        ++registro;
        const auto v = [&linha](const char *campo) { return tagMontaForma(linha, campo); };
        const QString it = f.item(v("ID_ARM"));
        const auto i = [&it](const char *campo) { return tagMontaForma(it, campo); };
        // Manufactured weapons in the creature's list are passed over here. The row has already
        // been counted, which keeps the later numbers in step.
        if (i("TAMANHO") != QLatin1String("Natural"))
            continue;
        // Two forms of the same number: row 3 is "0003" in the benefit origin and in the bonus
        // lookups, but plain "3" in the <AR3> tags. Mixing them would make the lookups miss.
        const QString n = QStringLiteral("%1").arg(registro, 4, 10, QLatin1Char('0'));
        const QString mm = QString::number(registro);
        // The attack's own benefits: its item's, and those of each feat that names it.
        if (f.beneficioAtaque) {
            // These registrations have to stay above the sums below: the "M" sums under `n` are
            // meant to find what is stored here under "ATQ_" and the same number.
            const QString origem = QStringLiteral("ATQ_") + n;
            const QString doItem = i("BENEFICIOS");
            // A lone "." counts as no benefits, just like an empty text; the feats' benefits get
            // the same test.
            if (!doItem.isEmpty() && doItem != QLatin1String("."))
                f.beneficioAtaque(doItem, origem);
            const QString nomeItem = i("ITEM");
            for (const TSlotTalento &t : p.talentos) {
                const QString d = t.detalhe.trimmed();
                // A feat needs both a detail, which names the attack, and an id, which finds its
                // benefits; otherwise it has nothing to add here.
                if (d.isEmpty() || t.id.trimmed().isEmpty() || !f.beneficiosTalento)
                    continue;
                // Bridges singular and plural by one final "s" in either direction: the detail
                // "Garra" fits the item "Garras" and the reverse. Plurals formed in another way
                // must be written alike.
                if (MesmoNome(d, nomeItem) || MesmoNome(d + QLatin1Char('s'), nomeItem) ||
                    MesmoNome(d, nomeItem + QLatin1Char('s')))
                    if (const QString b = f.beneficiosTalento(t.id.trimmed()); !b.isEmpty() && b != QLatin1String("."))
                        f.beneficioAtaque(b, origem);
            }
        }
        // An attack that uses the base attack is marked three ways: "BA" in the summary record,
        // "0" in the table's base column, and a text built by TextoAtaqueNaturalBBA.
        const bool usaBba = v("USA_BBA") == QLatin1String("1");
        // The record is pieced together across the loop body, so the order of the appends is the
        // order of its fields: item, a blank, base, ability marker, attack, damage without
        // Strength, full damage, bonus text.
        saida.resumo += QStringLiteral("<AR") + mm + QStringLiteral(">|") + v("ID_ARM") + QStringLiteral("||") +
                        (usaBba ? QStringLiteral("BA") : v("BASE")) + QLatin1Char('|');
        // The bonus by the weapon's kind; a base that fits none gets no marker and no bonus.
        const QString base = i("BASE").toUpper();
        const bool corpo = base == QLatin1String("CC") || base == QLatin1String("TQ");
        // True only with the feat and a light weapon. It opens the Dexterity choice in the
        // branches below.
        const bool fina = acuidade && i("CATEGORIA") == QLatin1String("Leve");
        // Kept bonuses of the attack (the character's, "P") and its own ("M", stored just above).
        const int comum = m.bba + tamanhoCA + somaDe("<AAC>", n, dono, "P") + somaDe("<AAC>", n, dono, "M");
        int ataque = 0;
        // Must be tested first, because the next branch also accepts `fina` and would force
        // Dexterity. Here the better modifier counts: Strength +1 and Dexterity +4 give +4,
        // Strength +5 and Dexterity +2 give +5.
        if (corpo && fina) {
            saida.resumo += QStringLiteral("DF|");
            ataque = comum + std::max(mod[0], mod[1]) + somaDe("<AC>", QStringLiteral("1"), dono, "M");
        } else if (base == QLatin1String("AA") || base == QLatin1String("AD") || base == QLatin1String("TD") || fina) {
            saida.resumo += QStringLiteral("D|");
            ataque = comum + mod[1] + somaDe("<AC>", QStringLiteral("1"), dono, "P");
        } else if (corpo) {
            saida.resumo += QStringLiteral("F|");
            ataque = comum + mod[0] + somaDe("<AC>", QStringLiteral("1"), dono, "P");
        }
        // The magic bonus, the bonus text and the count are the attack row's.
        const int magico = MagicoNatural(v("MAGICO"));
        // BASE is the attack row's own field here, compared with "2"; it is not the item's BASE
        // that chose the branch above. The feat list is passed because it can bear on the penalty.
        ataque += magico + PenalidadeNatural(v("BASE") == QLatin1String("2"), c.perAllTal);
        saida.resumo += QString::number(ataque) + QLatin1Char('|');

        // The creature row's dice count wins. When it is blank, 0 or not a number, the item's
        // count stands in.
        QString qtd = v("QTD_DADO");
        if (inteiroMontaForma(qtd) == 0)
            qtd = i("QTDD");
        QString dado = v("DADO");
        double xfor = LeReal(v("XFOR"));
        // Dice written with "dx" depend on size and are looked up by creature and current size. A
        // count of 0 or a blank die in the answer leaves the row's value in place, while the
        // Strength factor is always taken from the answer.
        if (dado.toLower().contains(QLatin1String("dx")) && f.modeloTm) {
            if (const auto t = f.modeloTm(m.idMonstro, m.tamanho)) {
                if (inteiroMontaForma(std::get<0>(*t)) != 0)
                    qtd = std::get<0>(*t);
                if (!std::get<1>(*t).trimmed().isEmpty())
                    dado = std::get<1>(*t).trimmed();
                xfor = std::get<2>(*t);
            } else {
                // With no entry for this size the factor drops to 0 and the row's own count and
                // die text stay as they are.
                xfor = 0;
            }
        }
        // Damage without the Strength part, kept apart because the summary record carries both
        // figures. With a kept bonus of 1, magic 1 and a Strength part of 3, `simples` is 2 and
        // `dano` is 5.
        const int simples = somaDe("<ADN>", QStringLiteral("1"), dono, "P") + somaDe("<AD>", QStringLiteral("1"), dono, "P") +
                            somaDe("<ADN>", n, dono, "M") + magico;
        // Hands the Strength rule a two-field record: the item's base in capitals and the attack
        // row's bonus text.
        const TRegistroCriatura regra{{QStringLiteral("BASE"), base}, {QStringLiteral("BONUS"), v("BONUS")}};
        const int dano = Criaturas::ForcaNoDano(regra, mod[0], xfor) + simples;
        // A magic bonus of 1 or more becomes part of the name, which the page text and the table
        // share.
        const QString nome = i("ITEM") + (magico >= 1 ? Uteis::SignedText(magico) : QString());

        // A negative total is written as a plain number even for an attack that uses the base
        // attack. Otherwise the choice is between the text built from the base attack and a single
        // signed number.
        QString texto = nome + QLatin1Char(' ') + (ataque < 0 ? QString::number(ataque)
                                                              : usaBba ? TextoAtaqueNaturalBBA(ataque, m.bba)
                                                                       : Uteis::SignedText(ataque));
        texto += QStringLiteral(" (Dano: ") + qtd + dado + (dano == 0 ? QString() : Uteis::SignedText(dano));
        // The row's MARGEM only decides whether the critical part is shown; the range and
        // multiplier printed are the item's.
        texto += v("MARGEM").isEmpty() ? QStringLiteral(")")
                                       : QStringLiteral(" [") + i("MARGEM") + QLatin1Char('x') + i("DECISIVO") + QStringLiteral("])");
        if (!v("BONUS").isEmpty())
            texto += QLatin1Char('(') + v("BONUS") + QLatin1Char(')');
        // Only a count above 1 is written in front, so a single attack or a blank count has no
        // number.
        if (inteiroMontaForma(v("QTD")) > 1)
            texto = v("QTD") + QLatin1Char(' ') + texto;

        // Takes the critical range from the item if the row sets MARGEM, else "20". Numbers are
        // stored as text, the damage with its Strength part included.
        m.tabelaAtaques << TLinhaAtaqueForma{v("ID_ARM"), nome, qtd, dado, i("DECISIVO"),
                                             v("MARGEM").isEmpty() ? QStringLiteral("20") : i("MARGEM"),
                                             usaBba ? QStringLiteral("0") : v("BASE"), QString::number(ataque),
                                             QString::number(dano), v("BONUS")};
        saida.resumo += QString::number(simples) + QLatin1Char('|') + Uteis::MoneyText(dano, 1) + QLatin1Char('|') +
                        v("BONUS") + QStringLiteral("|</AR") + mm + QStringLiteral(">|");
        const QString tipo = v("TIPO").isEmpty() ? QStringLiteral("e") : v("TIPO");
        // The heading "Ataque Total:" goes to the first attack kept, and only when its row has no
        // TIPO; later rows without one get "e". The ally text uses "e" even for the first.
        m.linhasAtaque << std::pair(k == 0 && v("TIPO").isEmpty() ? QStringLiteral("Ataque Total:") : tipo, texto);
        saida.aliado += tipo + QLatin1Char(' ') + texto + QStringLiteral(", ");
        ++k;
    }
    return saida;
}
}

// Scores follow the order of Atributos. A 0 is shown as "-", since it stands for a score the
// creature lacks: 18, 13, 0 begins "For 18, Des 13, Con -".
QString TextoAtributos(const Atributos &a)
{
    static const char *const nomes[] = {"For", "Des", "Con", "Int", "Sab", "Car"};
    QStringList partes;
    for (int i = 0; i < 6; ++i)
        partes << QLatin1String(nomes[i]) + QLatin1Char(' ') +
                      (a[size_t(i)] == 0 ? QStringLiteral("-") : QString::number(a[size_t(i)]));
    return partes.join(QStringLiteral(", "));
}

// Zero takes a plus sign as well: 5, 0, -1 gives "Fort +5, Ref +0, Von -1".
QString TextoResistencias(int fort, int ref, int von)
{
    const auto v = [](int n) { return n < 0 ? QString::number(n) : QStringLiteral("+") + QString::number(n); };
    return QStringLiteral("Fort ") + v(fort) + QStringLiteral(", Ref ") + v(ref) + QStringLiteral(", Von ") + v(von);
}

// Ratings of 1 or less skip the rounding, so a fractional one such as 0.5 is not turned into a
// whole number.
QString TextoNivelDesafio(double nd)
{
    return TextoDecimal(nd > 1 ? Uteis::ArredondaPar(nd) : nd);
}

// Each of the first three parts has its own wording for "Nenhum" and vanishes when blank. "Padrão"
// coins, "Nenhum" goods and blank items give "Padrão de Moedas, Nenhum Bem". The last part is
// added as written.
QString TextoTesouro(const QString &moedas, const QString &bens, const QString &itens, const QString &tesouros)
{
    QString t;
    const auto parte = [&t](const QString &valor, const QString &nenhum, const QString &de) {
        const QString v = valor.trimmed();
        if (v == QLatin1String("Nenhum"))
            t += nenhum + QStringLiteral(", ");
        else if (!v.isEmpty())
            t += v + de + QStringLiteral(", ");
    };
    parte(moedas, QStringLiteral("Nenhuma Moeda"), QStringLiteral(" de Moedas"));
    parte(bens, QStringLiteral("Nenhum Bem"), QStringLiteral(" de Bens"));
    parte(itens, QStringLiteral("Nenhum Item"), QStringLiteral(" de Itens"));
    if (!tesouros.trimmed().isEmpty())
        t += tesouros.trimmed() + QStringLiteral(", ");
    // Removes the final separator; a text with no parts stays empty.
    t.chop(std::min<qsizetype>(2, t.size()));
    return t;
}

// The start of a range decides whether it is shown. 5 to 8 "Médio", 9 to 15 "Grande" and class
// progression "1" give "5 a 8 Médio, 9 a 15 Grande ou Conforme a classe de personagem"; without
// ranges the class phrase stands alone.
QString TextoProgressao(const QString &prog1De, const QString &prog1A, const QString &tamanho, const QString &prog2De,
                        const QString &prog2A, const QString &prog2Tm, const QString &progClas)
{
    QString t;
    if (!prog1De.trimmed().isEmpty())
        t = prog1De.trimmed() + QStringLiteral(" a ") + prog1A.trimmed() + QLatin1Char(' ') + tamanho.trimmed();
    if (!prog2De.trimmed().isEmpty())
        t += (t.isEmpty() ? QString() : QStringLiteral(", ")) + prog2De.trimmed() + QStringLiteral(" a ") + prog2A.trimmed() +
             QLatin1Char(' ') + prog2Tm.trimmed();
    if (progClas.trimmed() == QLatin1String("1"))
        t += (t.isEmpty() ? QString() : QStringLiteral(" ou ")) + QStringLiteral("Conforme a classe de personagem");
    return t;
}

// The three limits are light, medium and heavy load; lifting is twice the heavy limit and pushing
// five times. Limits 10, 20 and 30 with factor 1.5 give 15, 30, 45, then 90 and 225.
QString TextoCarga(const std::array<double, 3> &c, double fator)
{
    const auto kg = [](double v) { return Uteis::FormatDecimal(QString(), QStringLiteral("V"), v) + QStringLiteral("Kg"); };
    return QStringLiteral("Leve até ") + kg(c[0] * fator) + QStringLiteral(" | Média até ") + kg(c[1] * fator) +
           QStringLiteral(" | Pesada até ") + kg(c[2] * fator) + QStringLiteral(" | Erguer até ") + kg(c[2] * fator * 2) +
           QStringLiteral(" | Empurrar até ") + kg(c[2] * fator * 5);
}

// Works in stages that lean on one another: register the body's armour, settle size and scores,
// derive saves, hit points, speeds, armour class and attacks, then write the page and the
// summaries. A new bonus must be registered before the stage that sums it.
TFormaMontada MontaMON(const TPedidoMON &p, const TPersonagemMON &c, const TFontesMON &f)
{
    TFormaMontada m;
    const QString &r = p.registroMonstro;
    m.idMonstro = tagMontaForma(r, "ID").toLongLong();
    // A blank or non-numeric ID reads as 0 and ends here, before anything is registered or the
    // page is started; `valida` is set only past this point.
    if (m.idMonstro <= 0)
        return m;
    m.valida = true;
    const auto soma = [&f](const char *tipo) { return f.soma ? f.soma(QLatin1String(tipo)) : 0; };
    m.nomeMonstro = tagMontaForma(r, "MONSTRO");
    m.tipo = tagMontaForma(r, "TIPO");
    // Keeps at least one hit die, as the challenge rating and the special abilities below are
    // worked out from this number.
    m.dadosVida = std::max(1, p.dadosVida);
    m.linhaFonte = p.linhaFonte + QStringLiteral("Criatura: ") + m.nomeMonstro + QLatin1Char(' ') +
                   (f.livro ? f.livro(tagMontaForma(r, "ID_FON")) : QString()) + QStringLiteral(" Página: ") +
                   tagMontaForma(r, "PAGINA");

    // The body's armour as the shape's typed rows, summed with the kept bonuses by type.
    if (f.armaduraForma) {
        f.armaduraForma(QStringLiteral("NAT"), tagMontaForma(r, "CA_MATURAL"));
        f.armaduraForma(QStringLiteral("DEF"), tagMontaForma(r, "CA_DEFLEXAO"));
        static const QMap<QString, QString> tipos = {{QStringLiteral("Natural"), QStringLiteral("NAT")},
                                                     {QStringLiteral("Deflexão"), QStringLiteral("DEF")},
                                                     {QStringLiteral("Intuição"), QStringLiteral("INÇ")},
                                                     {QStringLiteral("Racial"), QStringLiteral("RAC")},
                                                     {QStringLiteral("Velocidade"), QStringLiteral("VEL")}};
        // A bonus type outside the table, or a blank one, gives an empty abbreviation and
        // registers nothing. The fallback for the armour class further down accepts the same five
        // names, so a new type belongs in both places.
        const QString abrev = tipos.value(tagMontaForma(r, "CA_OUT"));
        if (!abrev.isEmpty())
            f.armaduraForma(abrev, tagMontaForma(r, "CA_BON"));
    }

    // The body at the form's own size: the hit dice a shape is taken with (the caster's or
    // the druid's level) never advance the form.
    const TCorpo corpo{p.propostos, tagMontaForma(r, "TAMANHO"), LeReal(tagMontaForma(r, "ESPACO")),
                       LeReal(tagMontaForma(r, "ALCANCE")), LeReal(tagMontaForma(r, "ND"))};
    m.tamanho = corpo.tamanho;
    m.espaco = corpo.espaco;
    m.alcance = corpo.alcance;

    // Carries the creature's three physical scores with their flags. AtributosPorMetodo weighs
    // them against the proposed scores in `corpo` and the character's own, according to the shape
    // method.
    TMetodoForma metodo{p.metodo, p.habilidade, m.idMonstro,
                        {tagMontaForma(r, "FORCA"), tagMontaForma(r, "DESTREZA"), tagMontaForma(r, "CONSTITUICAO")},
                        {tagMontaForma(r, "FOR_MOD"), tagMontaForma(r, "DES_MOD"), tagMontaForma(r, "CON_MOD")},
                        p.teto18};
    m.atributos = AtributosPorMetodo(metodo, corpo.atributos, c.atributos);
    static const char *const somas[] = {"<FOR>", "<DES>", "<CON>", "<INT>", "<SAB>", "<CAR>"};
    for (int i = 0; i < 6; ++i) {
        // Kept bonuses are added after the method has chosen the scores, so they raise the result
        // and not one of its inputs.
        m.atributos[size_t(i)] += soma(somas[i]);
        // A total of 0 means no such score, so its modifier is held at 0 instead of the heavy
        // penalty the ability table would give.
        m.modificadores[size_t(i)] = m.atributos[size_t(i)] == 0 ? 0 : Uteis::AbilityModifier(m.atributos[size_t(i)]);
    }

    // The wearer keeps the training: base attack and base saves are the character's.
    m.bba = int(Uteis::Trunca(c.bba));
    m.nd = NivelDesafio(corpo.nd, inteiroMontaForma(tagMontaForma(r, "QTD_DV")), m.dadosVida, tagMontaForma(r, "ID_CLA"),
                        inteiroMontaForma(tagMontaForma(r, "NIV_CLA")), tagMontaForma(p.registroTipo, "ND_DV"));
    // Each save is the character's base, the form's modifier and the kept bonus: base 5,
    // Constitution +3 and bonus 1 make Fortitude 9. Indexes 2, 1 and 4 are Constitution, Dexterity
    // and Wisdom.
    m.fort = int(Uteis::Trunca(c.fort)) + m.modificadores[2] + soma("<FORT>");
    m.ref = int(Uteis::Trunca(c.ref)) + m.modificadores[1] + soma("<REF>");
    m.von = int(Uteis::Trunca(c.von)) + m.modificadores[4] + soma("<VON>");

    // Lycanthropy works out its own maximum and current points from the character's separate
    // hit-point parts, and this branch alone sets pvCon.
    if (MesmoNome(p.metodo, QStringLiteral("Licantropia"))) {
        const TPVLicantropo l =
            PVLicantropo(c.pvAtu, c.pvBf, c.pvDd, c.pvTmp, c.nivel, c.deficit, c.modificadores[2], m.modificadores[2]);
        m.pvCon = l.pvCon;
        m.pvMax = l.pvMax;
        m.pvAtual = l.atual;
        m.linhaDV = LinhaDadosVida(c.classes, m.modificadores[2] * c.nivel, m.pvMax);
        // While the shape is already active, the current points come from the stored text, so
        // rebuilding the block keeps the damage taken: stored "23/40" with a new maximum of 45
        // becomes "23/45".
        m.textoPV = (c.formaAtiva ? c.pvGuardado.section(QLatin1Char('/'), 0, 0) : QString::number(m.pvAtual)) +
                    QLatin1Char('/') + QString::number(m.pvMax);
    } else {
        // The maximum the hit-point box counts with: the form's Constitution on every level.
        m.pvMax = PontosVidaForma::Maximo(c.pvMax, c.nivel, c.modificadores[2], m.modificadores[2]);
        // Other methods leave the current points and their text as the character has them; the
        // form's Constitution touches the maximum and the hit-dice line. There a modifier of +3 at
        // level 8 is passed as 24.
        m.pvAtual = c.pvAtu;
        m.linhaDV = LinhaDadosVida(c.classes, m.modificadores[2] * c.nivel, m.pvMax);
        m.textoPV = c.pvFicha;
    }
    m.iniciativa = m.modificadores[1] + soma("<INI>");

    const Deslocamentos criatura{tagMontaForma(r, "DESL_TERRA"), tagMontaForma(r, "DESL_NADO"),
                                 tagMontaForma(r, "DESL_ESCALA"), tagMontaForma(r, "DESL_VOO"),
                                 tagMontaForma(r, "TIPO_VOO"), tagMontaForma(r, "DESL_ESCAVA")};
    m.emVigor = EmVigor(criatura, Deslocamentos{});
    // The feats' fixed benefits: a speed they grant changes the speeds in force.
    Deslocamentos condicional{};
    if (f.beneficiosTalentos) {
        QStringList ids;
        // An entry counts as a real feat here only if its id holds a digit, which drops empty
        // slots.
        for (const TSlotTalento &t : p.talentos)
            if (t.id.contains(QRegularExpression(QStringLiteral("\\d"))))
                ids << t.id.trimmed();
        // Replaces both sets of speeds at once and takes the speeds in force as input, so they
        // must have been worked out from the creature first.
        std::tie(m.emVigor, condicional) = f.beneficiosTalentos(criatura, m.emVigor, ids);
    }
    // Three conditions together: armour is worn, it slows the wearer, and the creature's RACIAL is
    // not "Anão". The test comes after the feats, so a speed they grant is reduced too.
    const bool armaduraLenta = c.armadura && c.armaduraReduz && tagMontaForma(r, "RACIAL") != QStringLiteral("Anão");
    if (armaduraLenta)
        m.emVigor = ComArmadura(m.emVigor);
    // Written from the speeds after the armour has acted. Index 4 of the creature's list is its
    // TIPO_VOO, the kind of flight.
    m.movimento = TextoMovimento(m.emVigor, condicional, criatura[4]);
    if (armaduraLenta)
        m.movimento += NotaArmadura(m.emVigor);

    // Armour class: the body's natural armour and deflection, the bonus the creature row names.
    TEntradaCA ca;
    ca.acCa = f.acTamanho ? f.acTamanho(m.tamanho) : 0;
    ca.modDestreza = m.modificadores[1];
    ca.armadura = c.armadura;
    ca.escudo = c.escudo;
    ca.caArmadura = c.caArmadura;
    ca.caEscudo = c.caEscudo;
    ca.destrezaMaxima = c.destrezaMaxima;
    // Either the registered parts or the row's values, never both: natural armour and deflection
    // were already registered above and would count twice.
    if (f.partesCA) {
        ca.bonus = f.partesCA();
    } else {
        // Without the benefit rows: the creature row's values as they stand.
        ca.bonus << TBonusCA{QStringLiteral("Natural"), inteiroMontaForma(tagMontaForma(r, "CA_MATURAL")), false, true}
                 << TBonusCA{QStringLiteral("Deflexão"), inteiroMontaForma(tagMontaForma(r, "CA_DEFLEXAO")), true, true};
        // The row's named extra bonus counts only for the five known types; any other word adds
        // nothing.
        const QString outro = tagMontaForma(r, "CA_OUT");
        const int bonus = inteiroMontaForma(tagMontaForma(r, "CA_BON"));
        if (outro == QLatin1String("Natural"))
            ca.bonus << TBonusCA{outro, bonus, false, true};
        else if (outro == QStringLiteral("Deflexão") || outro == QStringLiteral("Intuição") ||
                 outro == QLatin1String("Racial") || outro == QLatin1String("Velocidade"))
            ca.bonus << TBonusCA{outro, bonus, true, true};
    }
    m.ca = ClasseArmadura(ca);

    // Manoeuvres: grapple under the shape's creature key, the others as the character's.
    {
        const std::pair<int, int> t = f.manobrasTamanho ? f.manobrasTamanho(m.tamanho) : std::pair(0, 0);
        const QString pdj = QStringLiteral("PDJ_") + c.id;
        const auto aca = [&f](const char *id, const QString &dono, const char *modo) {
            return f.somaDe ? f.somaDe(QStringLiteral("<AÇA>"), QLatin1String(id), dono, QLatin1String(modo)) : 0;
        };
        // Filled by position, so the order of these ids must match the order of the fields in
        // TSomasManobras.
        const TSomasManobras s{aca("14", QStringLiteral("FRM_") + c.id, "M"), aca("89", pdj, "P"), aca("94", pdj, "P"),
                               aca("95", pdj, "P"),  aca("48", pdj, "P"), aca("69", pdj, "P")};
        m.manobras = TextoManobras(m.bba, m.modificadores[0], t.first, t.second,
                                   Estabilidade(tagMontaForma(r, "RACIAL"), tagMontaForma(r, "BIPEDE")), s);
    }
    // Has to follow the size, scores and base attack. It adds the attack lines and table to `m`
    // and returns the two texts used in the summaries at the end.
    const TAtaquesNaturaisForma naturais = ataquesNaturaisMontaForma(m, p, c, f);

    // The character's own weapons when kept: its ability terms swapped for the form's.
    if (c.armasMantidas)
        for (const TArmaPersonagem &a : c.armas) {
            // Without an item lookup the weapon is still listed, with an empty item record behind
            // its properties.
            const QString it = f.item ? f.item(a.idArma) : QString();
            const TArmaMantida arma{tagMontaForma(it, "BASE"), tagMontaForma(it, "CATEGORIA"), tagMontaForma(it, "SIMILAR"),
                                    tagMontaForma(it, "TAMANHO")};
            const int ataque = AtaqueArmaMantida(a.acertoTotal, arma, c.perAllTal, c.modificadores, m.modificadores);
            // Both modifiers go in so that the character's Strength share can give way to the
            // form's; the last argument says whether the weapon is held in two hands.
            const int dano = DanoArmaMantida(a.bonusDano, c.modificadores[0], m.modificadores[0],
                                             a.mao.trimmed() == QLatin1String("Duas"));
            m.linhasArmas << std::pair(a.arma + QStringLiteral(": "),
                                       TextoAtaquesArmaMantida(ataque, int(Uteis::Trunca(c.bba)), arma, c.perAllTal) +
                                           QStringLiteral("(Dano: ") + a.qtdDados + a.dado + Uteis::SignedText(dano) +
                                           QLatin1Char('(') + a.margem + QStringLiteral("/20 X ") + a.multiplicador +
                                           QStringLiteral("))"));
        }

    // Spell-like abilities come with the body only under "Alterar Forma".
    if (MesmoNome(p.metodo, QStringLiteral("Alterar Forma")) && f.similares)
        for (const QStringList &l : f.similares(m.idMonstro))
            if (!l.value(1).trimmed().isEmpty())
                m.similares << l;

    // Skills: the character's ranks with the form's modifiers and size.
    std::array<QString, 3> pericias;
    // The callback returns three texts for the same skills: index 0 for the main summary, 1 for
    // the page and 2 for the ally summary. Without it all three stay empty.
    if (f.pericias) {
        QVector<QStringList> tabela;
        // The columns are positional: 5 and 7 are left blank on purpose, so that the bonus falls
        // in column 6 and `semGrad` in 8. A bonus of 0 is passed as blank text.
        for (const TSlotPericia &sp : p.pericias)
            tabela << QStringList{sp.id, sp.nome, sp.graduacao1, sp.graduacao2, sp.atributo, QString(),
                                  sp.bonus == 0 ? QString() : QString::number(sp.bonus), QString(), sp.semGrad};
        pericias = f.pericias(tabela, m.modificadores, m.tamanho);
        m.pericias = pericias[1];
        m.pericias.chop(std::min<qsizetype>(2, m.pericias.size()));
    }
    // Feats: name, and the detail in brackets.
    for (const TSlotTalento &t : p.talentos)
        if (!t.nome.trimmed().isEmpty())
            m.talentos += t.nome + (t.detalhe.trimmed().isEmpty() ? QStringLiteral(", ")
                                                                  : QStringLiteral(" (") + t.detalhe + QStringLiteral("), "));
    // Drops the ", " left after the last feat.
    m.talentos.chop(std::min<qsizetype>(2, m.talentos.size()));

    // Special abilities by shape method; the table registers what the method keeps.
    const QVector<TEspecialForma> linhasEspeciais = f.especiais ? f.especiais(m.idMonstro) : QVector<TEspecialForma>();
    m.especiais = EspeciaisForma(linhasEspeciais, p.metodo, m.modificadores, m.dadosVida);
    // EspeciaisForma receives the full list and builds the texts; this separate pass asks
    // RegistraEspecialForma, row by row, which abilities the method lets into the table.
    if (f.registraEspecial)
        for (const TEspecialForma &e : linhasEspeciais)
            if (RegistraEspecialForma(p.metodo, e.aq))
                f.registraEspecial(e, ComplementoEspecial(e, m.modificadores, m.dadosVida, e.qtdDado));
    const QString rd = tagMontaForma(r, "RD"), rdTipo = tagMontaForma(r, "RD_TIPO");
    const int rm = inteiroMontaForma(tagMontaForma(r, "RM"));
    // Damage reduction counts only if its text holds a digit, so a placeholder such as "-" is not
    // printed as a quality.
    const bool temRd = rd.contains(QRegularExpression(QStringLiteral("\\d")));
    if (temRd)
        m.qualidades += QStringLiteral("Redução de Dano ") + rd + rdTipo + QStringLiteral(", ");
    if (rm > 0)
        m.qualidades += QStringLiteral("Resistência a Magia ") + QString::number(rm) + QStringLiteral(", ");
    // The qualities text is put together for every method, and the flag below decides whether the
    // page and the summary show it. The RD and RM tags in the summary do not depend on that flag.
    m.qualidades += m.especiais.qualidades();
    const bool comQualidades = MesmoNome(p.metodo, QStringLiteral("Alterar Forma")) ||
                               MesmoNome(p.metodo, QStringLiteral("Forma de Dragão")) ||
                               MesmoNome(p.metodo, QStringLiteral("Licantropia")) ||
                               (MesmoNome(p.metodo, QStringLiteral("Forma Selvagem")) && MesmoNome(m.tipo, QStringLiteral("Elemental")));

    // The page.
    Uteis::BuildPage(QStringLiteral("Iniciar"));
    const QString subtipo = tagMontaForma(r, "SUBTIPO");
    // A named character heads the page with its own name and has the creature, type and subtype
    // beneath. Without a name the creature's name makes the title.
    if (!c.nome.trimmed().isEmpty()) {
        Uteis::BuildPage(QStringLiteral("Titulo"), c.nome);
        Uteis::BuildPage(QStringLiteral("Centro"), m.nomeMonstro + QStringLiteral(", ") + m.tipo + QStringLiteral(" (") +
                                                       m.tamanho +
                                                       (subtipo.isEmpty() ? QString() : QStringLiteral(" - ") + subtipo) +
                                                       QLatin1Char(')'));
    } else {
        Uteis::BuildPage(QStringLiteral("Titulo"), QStringLiteral("Forma de ") + m.nomeMonstro);
        // Joins both types only when they differ: "Humanoide" over "Animal" gives
        // "Humanoide/Animal", while equal types or a blank character type give the creature's
        // alone.
        const QString tipo = c.tipo == m.tipo || c.tipo.isEmpty() ? m.tipo : c.tipo + QLatin1Char('/') + m.tipo;
        Uteis::BuildPage(QStringLiteral("Centro"), tipo + QStringLiteral(" (") + m.tamanho + QLatin1Char(')'));
    }
    // The creature's picture, fetched by the page only from the web and within its limits.
    if (f.imagem) {
        const QString url = f.imagem(m.idMonstro).trimmed();
        // EnderecoRecusado returns an empty text for an address it accepts. A refused one gets
        // neither a page row nor an entry in `imagens`.
        if (!url.isEmpty() && Bestiario::EnderecoRecusado(url).isEmpty()) {
            Uteis::BuildPage(QStringLiteral("Imagem"), url);
            m.imagens << url;
        }
    }
    const auto campo = [](const char *rotulo, const QString &valor) {
        // The labels hold accented letters, so they are read as UTF-8; the Latin-1 conversion used
        // for the plain tag names would garble them.
        Uteis::BuildPage(QStringLiteral("CampoValor"), QString::fromUtf8(rotulo), valor);
    };
    campo("Dados de Vida:", m.linhaDV);
    campo("Iniciativa:", Uteis::SignedText(m.iniciativa));
    campo("Deslocamento:", m.movimento);
    campo("CA:", m.ca.texto);
    campo("Espaço/Alcance:", TextoDecimal(m.espaco) + QLatin1Char('/') + TextoDecimal(m.alcance));
    campo("Testes de Resistência:", TextoResistencias(m.fort, m.ref, m.von));
    campo("Habilidades:", TextoAtributos(m.atributos));
    Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
    campo("Ataque Base:", QString::number(m.bba));
    campo("Manobras Especiais:", m.manobras);
    Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
    // This method leaves the special attacks off the page, but the AESP tag of the summary still
    // carries them.
    if (!MesmoNome(p.metodo, QStringLiteral("Alterar-se"))) {
        campo("Ataques Especiais:", m.especiais.ataques());
        Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
    }
    if (!m.similares.isEmpty() && f.blocoMagias)
        f.blocoMagias(m.similares, m.modificadores);
    // The heading row is written only when at least one kept weapon follows it.
    if (!m.linhasArmas.isEmpty()) {
        Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Ataques do Personagem: "), QString());
        for (const auto &[rotulo, texto] : std::as_const(m.linhasArmas))
            Uteis::BuildPage(QStringLiteral("CampoValor"), rotulo, texto);
    }
    for (const auto &[rotulo, texto] : std::as_const(m.linhasAtaque))
        Uteis::BuildPage(QStringLiteral("CampoValor"), rotulo, texto);
    Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
    campo("Perícias:", m.pericias);
    Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
    if (comQualidades) {
        campo("Qualidades Especiais:", m.qualidades);
        Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
    }
    campo("Talentos:", m.talentos);
    Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
    if (f.plano)
        campo("Plano de Origem:", f.plano(tagMontaForma(r, "ID_PLN")));
    campo("Ambiente / Clima:", tagMontaForma(r, "AMBIENTE") + QLatin1Char('/') + tagMontaForma(r, "CLIMA"));
    campo("Organização:", tagMontaForma(r, "ORGANIZACAO"));
    campo("Nível de Desafio:", TextoNivelDesafio(m.nd));
    campo("Tesouros:", TextoTesouro(tagMontaForma(r, "MOEDAS"), tagMontaForma(r, "BENS"), tagMontaForma(r, "ITENS"),
                                    tagMontaForma(r, "TESOUROS")));
    // The alignment shown is the character's, not the creature's.
    campo("Tendência:", c.tendencia1 + QLatin1Char('/') + c.tendencia2);
    campo("Progressão:", TextoProgressao(tagMontaForma(r, "PROG1_DE"), tagMontaForma(r, "PROG1_A"), tagMontaForma(r, "TAMANHO"),
                                         tagMontaForma(r, "PROG2_DE"), tagMontaForma(r, "PROG2_A"),
                                         tagMontaForma(r, "PROG2_TM"), tagMontaForma(r, "PROG_CLAS")));
    campo("Ajuste de Nível:", QString::number(inteiroMontaForma(tagMontaForma(r, "AJUSTENIVEL"))));
    Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
    // Load: a quadruped's factor for a four-legged body.
    const std::pair<double, double> fatores = f.fatoresCarga ? f.fatoresCarga(m.tamanho) : std::pair(1.0, 1.0);
    const QString bipede = tagMontaForma(r, "BIPEDE");
    // The codes "Q" and "R" take the second factor of the size's pair; other values, a blank one
    // included, take the first.
    double fator = bipede == QLatin1String("Q") || bipede == QLatin1String("R") ? fatores.second : fatores.first;
    // A factor of 0 or less would print every load limit as zero or negative, so it is replaced by
    // 1.
    if (fator <= 0)
        fator = 1;
    // Uses the form's Strength with its bonuses included. Without a load table the three limits
    // are 999.
    const std::array<double, 3> carga = f.carga ? f.carga(m.atributos[0]) : std::array<double, 3>{999, 999, 999};
    campo("Carga:", TextoCarga(carga, fator));
    // The creature's own description, a line each.
    const QStringList descricao = tagMontaForma(r, "DESCRICAO").split(QRegularExpression(QStringLiteral("[\\r\\n]+")),
                                                                      Qt::SkipEmptyParts);
    if (!descricao.isEmpty()) {
        Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
        Uteis::BuildPage(QStringLiteral("LinhaNegrito"), QStringLiteral("Descrições da Criatura:"));
        for (const QString &l : descricao)
            if (!l.trimmed().isEmpty())
                Uteis::BuildPage(QStringLiteral("LinhaSimples"), l.trimmed());
    }
    // The feats' descriptions, each up to its class blocks ("----").
    bool primeiro = true;
    for (const TSlotTalento &t : p.talentos) {
        if (t.id.isEmpty() || !f.descricaoTalento)
            continue;
        QString d = f.descricaoTalento(t.id);
        // The search gives -1 when there is no marker, and the whole text is then kept. Trimming
        // comes after the cut, so a description made up of class blocks alone ends up empty and is
        // skipped.
        const qsizetype corte = d.indexOf(QLatin1String("----"));
        if (corte >= 0)
            d = d.left(corte);
        d = d.trimmed();
        if (d.isEmpty())
            continue;
        // The heading waits for the first feat that has a description, so it never stands without
        // entries under it.
        if (primeiro) {
            Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
            Uteis::BuildPage(QStringLiteral("LinhaNegrito"), QStringLiteral("Descrições dos Talentos:"));
            primeiro = false;
        }
        Uteis::BuildPage(QStringLiteral("CampoValor"), t.nome, d);
    }
    // The class the creature advances by: each of its feats once.
    const QString idClasse = tagMontaForma(r, "ID_CLA");
    // The section needs a class id with a digit in it, so a blank or placeholder value adds
    // nothing to the page.
    if (idClasse.contains(QRegularExpression(QStringLiteral("\\d"))) && f.talentosClasse) {
        Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
        Uteis::BuildPage(QStringLiteral("LinhaNegrito"), QStringLiteral("Descrições da Classe:"));
        for (const auto &[nome, descricao] : f.talentosClasse(idClasse))
            Uteis::BuildPage(QStringLiteral("CampoValor"), nome + QLatin1Char(':'), descricao);
    }
    const QString descTipo = tagMontaForma(p.registroTipo, "DESCRICAO");
    // The section depends on the type's description; if its record has no name, the heading falls
    // back to the creature's own type.
    if (!descTipo.isEmpty()) {
        Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
        const QString nomeTipo = tagMontaForma(p.registroTipo, "NOME");
        Uteis::BuildPage(QStringLiteral("LinhaNegrito"),
                         QStringLiteral("Descrições do Tipo ") + (nomeTipo.isEmpty() ? m.tipo : nomeTipo) + QLatin1Char(':'));
        for (const QString &l : descTipo.split(QRegularExpression(QStringLiteral("[\\r\\n]+")), Qt::SkipEmptyParts))
            if (!l.trimmed().isEmpty())
                Uteis::BuildPage(QStringLiteral("LinhaSimples"), l.trimmed());
    }
    if (!subtipo.isEmpty()) {
        Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
        Uteis::BuildPage(QStringLiteral("LinhaNegrito"), QStringLiteral("Descrições dos SubTipos:"));
        // The field may list several subtypes: "Fogo, Maligno" gives two rows, each looked up by
        // its trimmed name. Without a lookup the row keeps its label and has an empty text.
        for (const QString &st : subtipo.split(QLatin1Char(','), Qt::SkipEmptyParts))
            if (!st.trimmed().isEmpty())
                Uteis::BuildPage(QStringLiteral("CampoValor"), Uteis::ProperCase(st.trimmed()) + QLatin1Char(':'),
                                 f.descricaoTipo ? f.descricaoTipo(st.trimmed()) : QString());
    }
    Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
    campo("Fonte:", m.linhaFonte);
    // Closes the page and takes its HTML. Any row meant for this page has to be written before
    // this call.
    m.html = Uteis::FecharPagina();

    // The creature summary the roll, damage and actions forms read.
    static const char *const tags[] = {"FOR", "DES", "CON", "INT", "SAB", "CAR"};
    // PV holds the current points as a number and PVA the "current/maximum" text, which for an
    // active lycanthrope comes from the stored value and can differ. DV joins the hit-dice count
    // to the record's field: 5 with "d8" reads "5d8". CA reads like "16 T:12 S:14", for total,
    // touch and surprised.
    m.resumo = entreTags("ID", QString::number(m.idMonstro)) + entreTags("NM", c.nome) + entreTags("CRIA", m.nomeMonstro) +
               entreTags("PV", QString::number(m.pvAtual)) + entreTags("PVA", m.textoPV) +
               entreTags("DV", QString::number(m.dadosVida) + tagMontaForma(r, "DV")) +
               entreTags("INI", QString::number(m.iniciativa)) + entreTags("TAM", m.tamanho) +
               entreTags("CA", QStringLiteral("%1 T:%2 S:%3").arg(m.ca.ca).arg(m.ca.toque).arg(m.ca.surpresa)) +
               entreTags("FRT", QString::number(m.fort)) + entreTags("REF", QString::number(m.ref)) +
               entreTags("VON", QString::number(m.von));
    // `tags` and the scores share one order, so index 0 writes the Strength under FOR; here a
    // missing score is written as 0 and not as "-".
    for (int i = 0; i < 6; ++i)
        m.resumo += entreTags(tags[i], QString::number(m.atributos[size_t(i)]));
    m.resumo += entreTags("BBA", QString::number(m.bba)) + entreTags("AESP", m.especiais.ataques()) + QStringLiteral("<ATQ>") + naturais.resumo +
                QStringLiteral("</ATQ><PRC>]") + pericias[0] + QStringLiteral("</PRC>");
    // This tag and the conditional ones after it are left out altogether when there is nothing to
    // report, so a reader of the summary must allow for their absence.
    if (temRd)
        m.resumo += entreTags("RD", rd + rdTipo);
    if (rm > 0)
        m.resumo += entreTags("RM", QString::number(rm));
    // The wearer's own healing per round travels with the shape; the body's is curaAcelerada.
    if (c.regeneracao > 0)
        m.resumo += entreTags("RCA", QString::number(c.regeneracao));
    if (comQualidades)
        m.resumo += entreTags("QESP", m.qualidades);
    m.resumo += entreTags("ND", TextoNivelDesafio(m.nd));
    // The ally-kind summary.
    m.resumoAliado = entreTags("ID", QString::number(m.idMonstro)) +
                     (c.nome.trimmed().isEmpty() ? QString() : entreTags("NOME", c.nome)) +
                     entreTags("MONSTRO", m.nomeMonstro) + entreTags("TIPO", m.tipo) + entreTags("TAMANHO", m.tamanho) +
                     entreTags("PV", QString::number(m.pvAtual)) + entreTags("DV", QString::number(m.dadosVida)) +
                     entreTags("INICIA", QString::number(m.iniciativa)) + entreTags("DESLOCA", m.movimento) +
                     entreTags("CA", QString::number(m.ca.ca)) + entreTags("FORT", QString::number(m.fort)) +
                     entreTags("REF", QString::number(m.ref)) + entreTags("VON", QString::number(m.von)) +
                     entreTags("HAB", TextoAtributos(m.atributos)) + entreTags("ATQ", naturais.aliado) + entreTags("PRC", pericias[2]);
    return m;
}

}
