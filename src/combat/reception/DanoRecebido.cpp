/*
 * Turns an attack record and its target into the damage form's picture of the hit. LerAtaque
 * flattens the record into texts, and MontaDano weighs them against the armour class from CAAlvo,
 * cuts the damage, and composes the texts, layout and tests to ask for. When a defensive roll is
 * needed, MontaDano stops early with only that request and has to be called again with the roll's
 * result. An attack that leaves no damage may pass through FalhaAtaque, which names what stopped
 * it and which items wear. The functions keep no state, so a rebuild depends only on its
 * arguments.
 */
#include "DanoRecebido.h"

#include "Numeros.h"
#include "Tags.h"
#include "Texto.h"

namespace Recepcao {

namespace {

QString SRecebido(const char *t) { return QString::fromUtf8(t); }

// A whole-number id, or nothing: ids reach the server only as parsed numbers.
QString IdItem(const QString &t)
{
    bool ok = false;
    const qint64 v = t.trimmed().toLongLong(&ok);
    return ok && v > 0 ? QString::number(v) : QString();
}

// The position is the rule: both threshold functions give (index + 1) * 10, so reordering or
// inserting a name shifts the thresholds. The names are UTF-8 bytes and must go through SRecebido
// before being compared.
const char *const kTamanhos[] = {"Minúsculo", "Diminuto", "Miúdo", "Pequeno", "Médio",
                                 "Grande",    "Enorme",   "Imenso", "Colossal", "colossalm"};

}

TAtaqueRecebido LerAtaque(const Registro::TRegistro &r)
{
    TAtaqueRecebido a;
    const Canal::TComando &c = r.comando;
    const auto n = [](int v) { return QString::number(v); };
    a.alv = r.alvo;
    a.atc = r.atacante;
    a.nm = r.nome;
    a.tp = r.tipoDano;
    // An absent or unreadable attack stays empty: it never hits.
    a.ac = r.campoAtaque == QLatin1String("AC") && r.ataque != Registro::SemAtaque ? n(r.ataque) : QString();
    // A missing confirmation stays empty, which MontaDano later reads as -10.
    a.cr = r.temConfirmacao && r.confirmacao != Registro::SemAtaque ? n(r.confirmacao) : QString();
    a.dn = c.TemTag(SRecebido("DN")) ? n(r.dano) : QString();
    a.dc = r.danoCritico ? n(*r.danoCritico) : QString();
    a.rm = r.resistencia ? n(*r.resistencia) : QString();
    a.nid = r.imunesCritico;
    a.dele = r.elementais;
    a.qb = r.quebra;
    a.ele = r.elemento;
    a.ext = r.extra;
    a.ddn = r.dadosNormal;
    a.ddc = r.dadosCritico;
    a.eft = r.salvamento.efeito;
    a.pos = r.posicao;
    // Presence is kept apart from the value: MontaDano asks for a save whenever the tag exists,
    // with difficulty 0 if its text is no number.
    a.temFort = c.TemTag(SRecebido("FORT"));
    a.temRef = c.TemTag(SRecebido("REF"));
    a.temVon = c.TemTag(SRecebido("VON"));
    a.fort = c.Tag(SRecebido("FORT"));
    a.ref = c.Tag(SRecebido("REF"));
    a.von = c.Tag(SRecebido("VON"));
    a.toque = r.defesa == Registro::TDefesa::Toque;
    a.surpresa = r.defesa == Registro::TDefesa::Surpresa;
    // Only the first two words of the command are searched, so the same word further on does not
    // make the attack magical.
    a.magia = c.Palavras().mid(0, 2).contains(QLatin1String("MAG"));
    return a;
}

TAtaqueRecebido LerAtaque(const QString &registro) { return LerAtaque(Registro::Ler(registro)); }

int CAAlvo(const QString &caTexto, bool toque, bool surpresa)
{
    QString peca;
    if (toque) {
        // The text is cut at the first S before the touch piece is taken. In "17 T:12 S:14" the
        // four characters after "T:" would otherwise be "12 S", which is no number.
        const QString t = caTexto.left(caTexto.indexOf(u'S') < 0 ? caTexto.size() : caTexto.indexOf(u'S'));
        const qsizetype p = t.indexOf(QLatin1String("T:"));
        peca = p < 0 ? QString() : t.mid(p + 2, 4);
    } else if (surpresa) {
        const qsizetype p = caTexto.indexOf(QLatin1String("S:"));
        peca = p < 0 ? QString() : caTexto.mid(p + 2, 4);
    } else {
        // The plain value is whatever stands before the first T; a text without one is read whole.
        const qsizetype p = caTexto.indexOf(u'T');
        peca = p < 0 ? caTexto : caTexto.left(p);
    }
    return Uteis::InteiroOu(peca, 10);
}

int BonusEsquiva(bool oponenteNaLista, const QStringList &talentos, const QList<QPair<QString, int>> &classes)
{
    if (!oponenteNaLista)
        return 0;
    // Without 2371 the bonus is a flat 1, given by 184. With it, 184 no longer matters and only
    // the class levels count.
    if (!talentos.contains(QLatin1String("2371")))
        return talentos.contains(QLatin1String("184")) ? 1 : 0;
    int b = 0;
    for (const auto &[classe, nivel] : classes) {
        // Both classes add up: level 12 in 17 gives 12 / 5 + 1 = 3, and level 4 in 265 gives 2
        // more, for a total of 5.
        if (classe == QLatin1String("17"))
            b += nivel / 5 + 1;
        else if (classe == QLatin1String("265"))
            b += nivel > 3 ? 2 : 1;
    }
    return b;
}

std::optional<int> LimiarPorTamanho(const QString &tamanho)
{
    for (int i = 0; i < 10; ++i)
        if (tamanho.contains(SRecebido(kTamanhos[i])))
            return (i + 1) * 10;
    return std::nullopt;
}

std::optional<int> LimiarPorIndice(int i)
{
    // Only indexes 0 to 9 have a threshold; anything else gives none, so the caller must handle
    // the empty case.
    if (i < 0 || i > 9)
        return std::nullopt;
    return (i + 1) * 10;
}

TFalha FalhaAtaque(const TAtaqueRecebido &a, int ca, const TAlvoDano &alvo)
{
    TFalha f;
    // The field is split on bars: flag, strength, a part not read here, letter, then the weapon's
    // id. A short text yields empty parts through value(), and those switch the matching wear off.
    const QStringList qb = a.qb.split(u'|');
    const QString flag = qb.value(0).trimmed();
    // Nine digits always fit an int, so a longer run cannot overflow the conversion.
    const int w = Uteis::DigitsOnly(qb.value(1)).left(9).toInt();
    const QString letra = qb.value(3).trimmed();
    const QString idArma = IdItem(qb.mid(4).join(u'|'));
    const int ac = Uteis::InteiroOu(a.ac, -10);
    const auto desgaste = [&](int h, const QString &idVestido) {
        const QString id = IdItem(idVestido);
        // The worn item suffers when w reaches its hardness, or half of it with the letter P: w 5
        // against hardness 10 counts only with P. An item of hardness 0 is never listed.
        if (!id.isEmpty() && w > 0 && h > 0 && (w >= h || (letra == QLatin1String("P") && 2 * w >= h)))
            f.desgaste << id;
        // The weapon is judged separately, and only when the flag is 1. With w equal to the
        // hardness, both items can be listed.
        if (!idArma.isEmpty() && h >= w && flag == QLatin1String("1"))
            f.desgaste << idArma;
    };
    // The bonuses are peeled off from the top. With armour class 20, natural 3, armour 5 and
    // shield 2, an attack of 17 to 19 is stopped by the hide, 12 to 16 by the armour, 10 or 11 by
    // the shield, and anything lower is dodged. A bonus of 0 leaves its band empty for an attack
    // below the armour class.
    if (ac >= ca - alvo.natural) {
        f.texto = a.atc + SRecebido(" quase conseguiu ferir ") + a.alv + SRecebido(" mas sua espessa pele conteve o ataque.\r");
    } else if (ac >= ca - alvo.natural - alvo.armadura) {
        f.texto = a.atc + SRecebido(" desferiu seu ataque certeiro a ") + a.alv + SRecebido(", sendo parado por sua armadura.\r");
        desgaste(alvo.durezaArmadura, alvo.idArmadura);
    } else if (ac >= ca - alvo.natural - alvo.armadura - alvo.escudo) {
        f.texto = a.atc + SRecebido(" desferiu seu ataque, mas ") + a.alv + SRecebido(" o bloqueou com seu escudo.\r");
        desgaste(alvo.durezaEscudo, alvo.idEscudo);
    } else {
        f.texto = a.atc + SRecebido(" até tentou, mas ") + a.alv + SRecebido(" se esquivou de mais um ataque.\r");
    }
    return f;
}

TMontagemDano MontaDano(const TAtaqueRecebido &a, const TAlvoDano &alvo, const TRegrasDano &regras,
                        const TEstadoDano &e, const QList<TEntradaMitigacao> &grade)
{
    TMontagemDano m;
    const bool toque = a.toque || alvo.flagToque;
    // Touch wins over surprise when both apply, and a target that keeps its armour class when
    // surprised is judged by the plain value.
    m.ca = CAAlvo(alvo.caTexto, toque, !toque && a.surpresa && !alvo.mantemCASurpresa);
    m.ca += e.esquiva;
    const bool rolaDefesa = regras.ca == 2 || regras.ca == 3;
    // A typed value replaces everything computed so far, dodge included, and also spares the
    // defensive roll.
    if (e.caDigitada) {
        m.ca = *e.caDigitada;
    } else if (rolaDefesa && a.ac.trimmed() != QLatin1String("999")) {
        if (e.primeira) {
            // The roll's result will replace the whole armour class, so the fixed 10 is taken out
            // of the bonus. Armour class 18 with base attack 7 under rule 3 gives 3 + 18 - 10 =
            // 11.
            const int base = regras.ca == 3 ? static_cast<int>(Uteis::Trunca(alvo.bba / 2.0)) : 0;
            m.defesa = TPedidoDano{SRecebido("Jogada Defensiva (CA)"), 0, base + m.ca - 10, QString()};
            // Nothing beyond ca and defesa is filled in at this point; the caller must look at
            // defesa before using the rest.
            return m;
        }
        if (e.defesa)
            m.ca = *e.defesa;
    }

    // Totals.
    int reducao = Uteis::InteiroOu(e.reducao, 0);
    const int ac = Uteis::InteiroOu(a.ac, -10);
    // The confirmation is weighed against the same final armour class as the attack, so a typed or
    // rolled value affects both.
    if (Uteis::InteiroOu(a.cr, -10) >= m.ca)
        m.critico = Uteis::InteiroOu(a.dc, 0);
    m.acerto = ac >= m.ca;
    if (m.acerto) {
        if (!a.nid.isEmpty() && alvo.imuneCritico)
            m.corteNid = SomaNID(a.nid, a.ddn);
        // The result is signed: positive for damage resisted, negative for vulnerability, in which
        // case subtracting the cut raises the damage.
        if (!a.dele.isEmpty())
            m.elemental = MitigaElemental(a.dele, a.nid, m.critico > 0 && !alvo.imuneCritico, a.ddn, grade);
        const int corte = m.corteNid + m.elemental;
        const int dn = Uteis::InteiroOu(a.dn, 0);
        // A graze is an exact tie, and only under the house rule.
        m.raspao = ac == m.ca && regras.raspao;
        if (m.raspao) {
            // Halving comes before the cut: 14 damage with a cut of 3 leaves 7 - 3 = 4. Swapping
            // the steps would halve the cut as well.
            m.normal = std::max(0, static_cast<int>(Uteis::ArredondaPar(dn / 2.0)) - corte);
            reducao = std::max(0, static_cast<int>(Uteis::ArredondaPar(reducao / 2.0)) - corte);
        } else {
            m.normal = std::max(0, dn - corte);
            // The automatic cut is also taken off the typed reduction, so the same points do not
            // count twice. With 20 damage, a cut of 5 and a reduction of 8, normal is 15 and the
            // reduction 3, which together still take off 8.
            reducao = std::max(0, reducao - corte);
        }
        m.critico -= m.elemental;
    }
    m.reducao = reducao;

    // Summary.
    const QString raspao = m.raspao ? SRecebido("Acertou de Raspão e Causou apenas a metade do dano\r") : QString();
    const QString mitigar = SRecebido("Caso tenha alguma forma de mitigar o dano digite a baixo e Clique em Reduzir e Confirmar.");
    // A spell or effect without an attack roll carries 999: it reaches the target, and no
    // roll is shown.
    const bool semJogada = a.ac.trimmed() == QLatin1String("999");
    const QString linhaAcerto = semJogada ? QString() : SRecebido("Acerto: ") + a.ac + u'\r';
    m.marcaNormal = true;
    if (m.critico < 1) {
        m.total = SRecebido("## DANO ") + QString::number(m.normal) + SRecebido(" ##\r") + linhaAcerto + raspao + mitigar;
    } else {
        m.mostraCritico = true;
        // For a target immune to criticals the normal damage starts out marked, although the
        // critical total is still shown.
        m.marcaNormal = alvo.imuneCritico;
        m.total = SRecebido("## DANO CRÍTICO ") + QString::number(m.critico) + SRecebido(" ##\rAcerto: ") + a.cr + SRecebido("\r## NORMAL: ") +
                  QString::number(m.normal) + SRecebido(" ##\rAcerto: ") + a.ac + u'\r' + raspao +
                  SRecebido("Caso seja imune a Crítico, Marque \"Dano Normal\" acima.\r") + mitigar;
    }

    // The notice of what was cut on its own.
    if (m.acerto) {
        if (m.elemental > 0) {
            QString nota;
            // The search runs on a lower-cased copy but the excerpt comes from the original text,
            // ending at the first closing bracket or after 100 characters.
            const qsizetype p = a.nid.toLower().indexOf(QLatin1String("decisivo"));
            if (m.critico > 0 && p >= 0) {
                QString t = a.nid.mid(p, 100);
                const qsizetype f = t.indexOf(u')');
                nota = u' ' + (f >= 0 ? t.left(f + 1) : t);
            }
            m.aviso = a.alv + SRecebido(" possuir resistência ou imunidade a o dano elemental ") + a.dele + nota +
                      SRecebido(" o dano foi mitigado automaticamente em -") + QString::number(m.elemental) + u'\r';
        } else if (m.elemental < 0) {
            // The cut is negative here, so its sign is turned to show the amount added.
            m.aviso = a.alv + SRecebido(" possuir Vulnerabilidade ao dano elemental ") + a.dele +
                      SRecebido(" o dano foi multiplicado automaticamente em 1.5 +") + QString::number(-m.elemental) + u'\r';
        } else if (m.corteNid > 0) {
            m.aviso = a.alv + SRecebido(" é imune a decisivo e parte do ataque normal vem de Ataques Especiais que não causam "
                                "dano em criaturas imunes a Sucesso decisivo.\r") +
                      a.nid + SRecebido(" (") + QString::number(m.corteNid) + SRecebido(") já foi cortado do dano!");
        }
    }
    // The window does not know the target's reductions or negations: it asks, and never
    // tells the user the target has one.
    m.redAtq = SRecebido("Se ") + a.alv +
               SRecebido(" possuir uma redução ou mitigação de dano que se aplique a este tipo de ataque, aplique-a "
                         "antes de confirmar o dano (") +
               QString::number(m.normal - m.reducao) + SRecebido(").");
    m.nega = SRecebido("Se ") + a.alv + SRecebido(" possuir uma forma de negação total do dano, ou mesmo do acerto, use-a abaixo.");

    // Shared by every outcome that ends without damage to confirm: the miss layout, nothing
    // pending and the negation flag set.
    const auto layoutFalha = [&m] {
        m.layoutAcerto = false;
        m.pendente = false;
        m.vNega = true;
    };
    // The branch looks at the damage left and not at acerto, so a hit whose damage was cut to 0
    // goes to the lower branches too.
    if (m.normal > 0) {
        m.layoutAcerto = true;
        m.pendente = true;
        // A resistance check equal to the target's value gets through; only a lower one fails. A
        // missing check reads as 0, which still passes a target whose rm is 0.
        if (a.magia && Uteis::InteiroOu(a.rm, 0) < alvo.rm) {
            m.total = SRecebido("## ") + a.atc + SRecebido(" não superou tua RM ##");
            layoutFalha();
        } else if (regras.danoMacico) {
            // With the size rule on and the size unknown, the threshold stays at its initial
            // 999999, not at 50.
            m.limiar = regras.macicoTamanho ? alvo.limiarTamanho.value_or(m.limiar) : 50;
        }
    } else if (semJogada) {
        // Nothing to miss: an effect without damage (its save and condition follow).
        m.total = SRecebido("## SEM DANO ##\r") + a.nm + u'\r';
        layoutFalha();
    } else {
        if (regras.itensQuebram && !alvo.pdm) {
            const TFalha f = FalhaAtaque(a, m.ca, alvo);
            m.falha = f.texto;
            m.desgaste = f.desgaste;
        }
        m.total = SRecebido("## FALHA NO ATAQUE ##\rAcerto: ") + a.ac + u'\r' + m.falha +
                  (e.mestre ? SRecebido("Alvo: ") + a.alv + SRecebido(" (CA: ") + QString::number(m.ca) + SRecebido(")\r") : QString()) +
                  SRecebido("ainda assim possibilitando o contra ataque de alguns talentos.");
        layoutFalha();
    }
    // The longer count goes by the damage alone, so a spell stopped by resistance still gets 120.
    m.contagem = m.normal > 0 ? 120 : 30;

    // The save depends on the hit and not on the damage, so an effect without damage still asks
    // for it. Only one test is requested, Fortitude before Will before Reflex, and an unknown save
    // total counts as bonus 0.
    if (e.testar && m.acerto) {
        if (a.temFort)
            m.teste = TPedidoDano{SRecebido("Teste de Fortitude"), Uteis::InteiroOu(a.fort, 0), alvo.fort.value_or(0), QString()};
        else if (a.temVon)
            m.teste = TPedidoDano{SRecebido("Teste de Vontade"), Uteis::InteiroOu(a.von, 0), alvo.von.value_or(0), QString()};
        else if (a.temRef)
            m.teste = TPedidoDano{SRecebido("Teste de Reflexos"), Uteis::InteiroOu(a.ref, 0), alvo.ref.value_or(0), QString()};
    }
    return m;
}

QString Detalhe(const TAtaqueRecebido &a)
{
    QString t = SRecebido("Alvo: ") + a.alv + SRecebido("\rAtacante: ") + a.atc + SRecebido("\rAtaque: ") + a.nm + SRecebido("\rTipo: ") + a.tp + u'\r';
    if (!a.ele.isEmpty())
        t += SRecebido("Elemento: ") + a.ele + u'\r';
    // Optional lines appear only when they have content; a resistance check or confirmation that
    // is absent, unreadable or not positive is left out.
    if (Uteis::InteiroOu(a.rm, 0) > 0)
        t += SRecebido("RM (Sim) Teste: ") + a.rm + u'\r';
    t += SRecebido("Acerto Normal: ") + a.ac + SRecebido("\rDano Normal: ") + a.dn + SRecebido("\rRolagens Normais: ") + a.ddn + u'\r';
    if (Uteis::InteiroOu(a.cr, 0) > 0)
        t += SRecebido("Ataque com Margem de Critico\rConfirmação Acerto Cítico: ") + a.cr + SRecebido("\rDano Crítico: ") + a.dc +
             SRecebido("\rRolagens Críticas: ") + a.ddc + u'\r';
    if (!a.dele.isEmpty())
        t += SRecebido("Danos Elementais: ") + a.dele + u'\r';
    if (!a.nid.isEmpty())
        t += SRecebido("Danos que não somam em Imunes a Sucesso Decisivo: ") + a.nid + u'\r';
    if (!a.ext.isEmpty())
        t += SRecebido("Danos Extras: ") + a.ext + u'\r';
    return t;
}

QList<int> LinhasAlvo(const QList<TLinhaAlvo> &linhas, const QString &alv, const QString &pos)
{
    QList<int> r;
    const QString chave = pos.trimmed();
    for (int i = 0; i < linhas.size(); ++i) {
        const TLinhaAlvo &l = linhas[i];
        // Once the record carries a key, the name is never tried: an unmatched key gives an empty
        // list, even if a row has the right name.
        if (!chave.isEmpty()) {
            if (l.chave.trimmed() == chave)
                r << i + 1;
            continue;
        }
        const auto semPrefixo = [](const QString &t) {
            const qsizetype p = t.indexOf(QLatin1String(" - "));
            return p < 0 ? t : t.mid(p + 3);
        };
        // The prefix is dropped on both sides, so "2 - Orc" matches "Orc", while the other name
        // has to be equal in full. Several rows can match, and the index is raised by one because
        // tracker rows start at 1.
        if (semPrefixo(l.nome) == semPrefixo(alv) || alv == l.desconhecido)
            r << i + 1;
    }
    return r;
}

}
