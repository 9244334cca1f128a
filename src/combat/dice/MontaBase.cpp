/*
 * Turns the chosen roll kind into dice fields ready to roll. MontaBase looks for the weapon in the
 * tracker's attack row, then the sheet's attack list, then the creature's attack array, and the
 * flag feito stops later sources once one has answered. Results go to the form's cells in
 * TCamposTipo and to the shared EstadoRolagem().arma and BaseRolagem(), which later steps such as
 * SomaDanoExtra read. The order is fixed: the attack bonus comes first, a touch attack may
 * overwrite it, the opposed bonus is computed from it, and damage is filled last.
 */
#include "MontaBase.h"

#include "EstadoRolagem.h"
#include "Formulas.h"
#include "Listas.h"
#include "Numeros.h"
#include "Sessao.h"
#include "TabelasRegras.h"
#include "Tags.h"

#include <algorithm>

namespace Rolagem {

namespace {

QString sMontaBase(const char *t) { return QString::fromUtf8(t); }
int inteiroMontaBase(const QString &t) { return Uteis::TextToInt(t.trimmed()); }
QString campoMontaBase(const QStringList &l, int i) { return l.value(i).trimmed(); }
QString tagMontaBase(const QString &r, const char *t) { return Uteis::GetTag(r, QLatin1String(t)).trimmed(); }
bool temDigitoMontaBase(const QString &t)
{
    return std::any_of(t.begin(), t.end(), [](QChar ch) { return ch.isDigit(); });
}
bool contemMontaBase(const QString &lista, const QString &item) { return Uteis::ListContains(item, lista, true, false, true); }

// Clears the flag in its destructor, so vMontando drops on every way out of MontaBase, an
// exception included. It sets false instead of restoring an earlier value, so a nested set-up
// would end the outer one's flag too.
struct TFimMontagem {
    ~TFimMontagem() { Sessao().vMontando = false; }
};

TModificadores mods(const std::array<int, 6> &a)
{
    // The order is strength, dexterity, wisdom and must match the members of TModificadores.
    return {Uteis::AbilityModifier(a[Hab::FOR]), Uteis::AbilityModifier(a[Hab::DES]), Uteis::AbilityModifier(a[Hab::SAB])};
}

// Threat range and multiplier of an item; 20 and 1 when it gives none.
void margemDecisivo(const QString &item, TArmaRolagem &a, TBaseRolagem &b)
{
    // b keeps the range as the item's text, while a receives a plain number. An item with neither
    // tag ends with "20" and "1", so the multiplier is at least 1.
    b.MgMon = tagMontaBase(item, "MARGEM");
    b.DcMon = std::max(1, inteiroMontaBase(tagMontaBase(item, "DECISIVO")));
    a.sMARGEM = temDigitoMontaBase(b.MgMon) ? QString::number(inteiroMontaBase(b.MgMon)) : QStringLiteral("20");
    a.sDECISIVO = QString::number(b.DcMon);
}

}

TBaseRolagem &BaseRolagem()
{
    // One instance serves the whole program: each set-up overwrites its fields, and DnAddSessao
    // hands its listas to DnAdd.
    static TBaseRolagem b;
    return b;
}

QString PerguntaSomaExtra(const QString &dnExtra)
{
    // Works on a copy because remove() changes the string in place, and the <NID> marks must stay
    // in the caller's text.
    QString t = dnExtra;
    return QStringLiteral("Somar ") + t.remove(QLatin1String("<NID>"));
}

QString AvisoEscudoAtaque() { return sMontaBase("Ao atacar com escudo o personagem perderá seu bônus na CA"); }

void DnAddSessao(const QString &dna, TCamposTipo &c)
{
    const TSessao &se = Sessao();
    // True only when both talents are active; one of them alone is not enough.
    const bool somado = contemMontaBase(se.vAllAtivos, QStringLiteral("TAL_18")) && contemMontaBase(se.vAllAtivos, QStringLiteral("TAL_518"));
    // Formula variables are resolved in mode 1 for a roll from the sheet and mode 2 for any other
    // origin.
    const int modo = se.OrgPDJ == QLatin1String("Ficha") ? 1 : 2;
    DnAdd(dna, c, BaseRolagem().listas, somado,
          [modo](const QString &formula) { return Uteis::ValorVariavel(formula, modo, 0, 0); });
}

void SomaDanoExtra(TCamposTipo &c, const QString &)
{
    // Reads DnExtra at the time of the call, so it adds what the last set-up left there. The
    // second argument is ignored.
    DnAddSessao(EstadoRolagem().arma.DnExtra, c);
}

void MontaBase(const QString &tipo, TCamposTipo &c, IFontesTipo &f, IFontesBase &fb, IPerguntasRolagem &m)
{
    TSessao &se = Sessao();
    TEstadoRolagem &e = EstadoRolagem();
    TArmaRolagem &a = e.arma;
    TBaseRolagem &b = BaseRolagem();
    const TValoresPersonagem per = f.Personagem();

    const QString minusculo = tipo.toLower();
    // The notice concerns losing the shield's bonus, so it is skipped when action 208 is active or
    // the character has feat 150 or 156.
    if ((minusculo.contains(QLatin1String("escudo")) || minusculo.contains(QLatin1String("broquel")))
        && !contemMontaBase(se.vAllAtivos, sMontaBase("AÇA_208")) && !contemMontaBase(per.talentos, QStringLiteral("150"))
        && !contemMontaBase(per.talentos, QStringLiteral("156")))
        m.Alerta(AvisoEscudoAtaque());

    se.vMontando = true;
    // Declared right after the flag is raised, so the early steps above run with vMontando
    // untouched and everything below runs with it set.
    const TFimMontagem fim;
    const QString numero = NumeroTipo(tipo);
    // A negative choice, as when nothing is selected, counts as the first entry so the penalty
    // lookups get a valid index.
    const int indice = std::max(0, c.base);
    const bool rastreador = se.CallingFormName.contains(QLatin1String("FrmINI"));
    const QString fornecida = f.ArmaFornecida();
    // A spell-supplied weapon stands in only for attack "000"; other numbers still use their own
    // row.
    const bool usaFornecida = numero == QLatin1String("000") && !fornecida.trimmed().isEmpty();
    const bool ficha = se.OrgPDJ == QLatin1String("Ficha");
    const bool forma = se.OrgPDJ == QLatin1String("Forma");
    const bool aliado = se.OrgPDJ == QLatin1String("Aliados");
    const bool toque = tipo == QLatin1String("Ataque de Toque") || tipo == sMontaBase("Ataque de Toque a Distância");
    const int bba = static_cast<int>(Uteis::Trunca(per.bba));
    bool feito = false;

    // Shared by the tracker and sheet branches, which differ only in whose base attack and scores
    // they pass. The item record supplies range and multiplier first, and the supplied weapon's
    // own values may then replace them.
    const auto armaFornecida = [&](int bbaAtual, const std::array<int, 6> &at) {
        a.QrArma = f.Item(tagMontaBase(fornecida, "ID_ARM"), false);
        a.duasMaos = false;
        a.CallQuebra.clear();
        c.sd[Dado::D20] = QString::number(BonusArmaFornecida(fornecida, bbaAtual, at) + PenalidadeBase(indice, false, {}, true));
        a.sQTDD = tagMontaBase(fornecida, "QTD");
        a.sDADO = tagMontaBase(fornecida, "DD");
        a.sDANO = tagMontaBase(fornecida, "ADN");
        margemDecisivo(a.QrArma, a, b);
        const QString dec = tagMontaBase(fornecida, "DEC");
        // Splits text such as "19x3" into range 19 and multiplier 3. A side that does not give a
        // positive number keeps the item's value, so "x3" changes only the multiplier.
        if (const int x = dec.indexOf(QLatin1Char('x')); x >= 0) {
            if (inteiroMontaBase(dec.left(x)) > 0)
                a.sMARGEM = QString::number(inteiroMontaBase(dec.left(x)));
            if (inteiroMontaBase(dec.mid(x + 1, 3)) > 0)
                a.sDECISIVO = QString::number(inteiroMontaBase(dec.mid(x + 1, 3)));
        }
        a.MultiDn = 1;
        b.sDNA = QStringLiteral("0");
        feito = true;
    };

    if (!numero.isEmpty() && rastreador) {
        const TValoresCriatura cri = f.Criatura();
        if (usaFornecida) {
            armaFornecida(cri.bba, cri.atributos);
        } else {
            // A roll kind whose number has no digits falls back to the first attack, read under
            // the tag AR1.
            const int n = temDigitoMontaBase(numero) ? inteiroMontaBase(numero) : 1;
            const QStringList linha =
                Uteis::GetTag(f.AtaquesRastreador(), QStringLiteral("AR") + QString::number(n)).split(QLatin1Char('|'));
            // Field numbers here count from 1, so fld(2) is linha[1], the item id.
            const auto fld = [&](int i) { return campoMontaBase(linha, i - 1); };
            const QString idItem = fld(2);
            const QString item = idItem.isEmpty() ? QString() : f.Item(idItem, false);
            // The creature keeps its own weapon record: a lost sunder reads CATEGORIA and DUR from it.
            a.QrArma = item;
            margemDecisivo(item, a, b);
            a.MultiDn = 1;
            b.sDNA = QStringLiteral("0");
            QString registro = item;
            // An item without a damage value cannot give the dice by itself, so the monster's and
            // the model's records for this attack are fetched, from tracker columns 23 and 24, and
            // one record is chosen among the three.
            if (tagMontaBase(item, "DANO").isEmpty()) {
                const QString monstro = fb.MonstroAtaque(idItem, fb.CelulaRastreador(23), {});
                const QString modelo = fb.MonstroAtaque(idItem, {}, fb.CelulaRastreador(24));
                registro = RegistroDanoCriatura(item, monstro, modelo);
            }
            TLinhaCriatura l;
            l.tipo = fld(4);
            l.habilidade = fld(5);
            l.bonus = inteiroMontaBase(fld(6));
            l.bonusDano = inteiroMontaBase(fld(7));
            l.multForca = fld(8);
            l.xfor = tagMontaBase(registro, "XFOR");
            // The last cell of the row carries the number of attacks. Splitting empty text still
            // yields one empty cell, hence the size test; a missing or non-positive count becomes
            // 1.
            const QString ultimo = linha.size() > 1 ? campoMontaBase(linha, linha.size() - 1) : QString();
            b.ataques = inteiroMontaBase(ultimo) > 0 ? inteiroMontaBase(ultimo) : 1;
            const int beneficios = f.SomaBeneficios(QStringLiteral("<AC>"), QStringLiteral("1"), se.vTPINI, QStringLiteral("M"));
            // An attack is natural when the item says so or when its type is neither BA nor BZ;
            // this changes the penalty looked up for the chosen base index.
            const bool natural = tagMontaBase(item, "TAMANHO") == QLatin1String("Natural") ||
                                 (l.tipo != QLatin1String("BA") && l.tipo != QLatin1String("BZ"));
            c.sd[Dado::D20] = QString::number(AtaqueLinhaCriatura(l, cri.atributos, cri.bba, beneficios)
                                              + PenalidadeBase(indice, natural, fb.TalentosCriatura(), false));
            QString qtd = tagMontaBase(registro, "QTD_DADO");
            QString dado = tagMontaBase(registro, "DADO");
            const QString tamanhoCri = tagMontaBase(cri.registro, "TAMANHO").isEmpty() ? cri.tamanho : tagMontaBase(cri.registro, "TAMANHO");
            // A die written "dx" has no fixed size, so quantity and die are taken from the model's
            // entry for the creature's size. Other records that have a DANO value are rescaled
            // from the weapon's size to the creature's.
            if (dado == QLatin1String("dx")) {
                const QString mt = fb.ModeloTamanho(fb.CelulaRastreador(24), tamanhoCri);
                qtd = tagMontaBase(mt, "QTD_DADO");
                dado = tagMontaBase(mt, "DADO");
            } else if (!tagMontaBase(registro, "DANO").isEmpty()) {
                const QString d = Uteis::DamageBySize(tagMontaBase(registro, "QTDD"), tagMontaBase(registro, "DANO"), tagMontaBase(registro, "TAMANHO"), tamanhoCri);
                // Splits the scaled damage at the "d": "2d6" gives quantity 2 and die "d6", "d8"
                // gives quantity 1 and die "d8", and a flat "1" gives quantity 1 and "1" as the
                // die.
                const int pd = d.indexOf(QLatin1Char('d'));
                qtd = pd > 0 ? d.left(pd) : QStringLiteral("1");
                dado = pd >= 0 ? d.mid(pd) : d;
            }
            a.sQTDD = qtd;
            a.sDADO = dado;
            a.dNorm = dado;
            const QString dano = DanoLinhaCriatura(l, cri.mod(Hab::FOR), indice);
            a.sDANO = dano;
            // Must follow the steps above, since the critical text is built from the final
            // quantity, die and damage bonus.
            b.dCrit = CriticoCriatura(inteiroMontaBase(qtd), b.DcMon, dado, inteiroMontaBase(dano));
            feito = true;
        }
    }

    // A changed shape uses the sheet's list only when it keeps its own weapons; otherwise it falls
    // to the creature array below.
    if (!feito && !numero.isEmpty() && (ficha || (forma && c.armasProprias))) {
        if (usaFornecida) {
            armaFornecida(bba, per.atributos);
        } else {
            const QStringList linha = f.LinhaAtaque(temDigitoMontaBase(numero) ? inteiroMontaBase(numero) : 1);
            const QString idItem = campoMontaBase(linha, ColAtaqueFicha::IdItem);
            a.QrArma = idItem.isEmpty() ? QString() : f.Item(idItem, false);
            int ataque = inteiroMontaBase(campoMontaBase(linha, ColAtaqueFicha::Total));
            int dano = inteiroMontaBase(campoMontaBase(linha, 11));
            // The list row belongs to the character, so in a shape both totals are reworked with
            // the shape's and the character's modifiers. QrArma must already be loaded, because
            // the attack adjustment reads it.
            if (forma) {
                const TModificadores mf = mods(f.Criatura().atributos), mp = mods(per.atributos);
                ataque = AtaqueEmForma(ataque, a.QrArma, per.talentos, mf, mp);
                dano = DanoEmForma(dano, a.duasMaos, mf.forca, mp.forca);
            }
            const bool natural = tagMontaBase(a.QrArma, "TAMANHO") == QLatin1String("Natural");
            c.sd[Dado::D20] = QString::number(ataque + PenalidadeBase(indice, natural, per.talentos, false));
            a.sQTDD = campoMontaBase(linha, 9);
            a.sDADO = campoMontaBase(linha, 10);
            a.sDANO = QString::number(dano);
            a.sMARGEM = campoMontaBase(linha, 12);
            a.sDECISIVO = campoMontaBase(linha, 13);
            a.MultiDn = std::max(1, inteiroMontaBase(campoMontaBase(linha, 17)));
            b.sDNA = campoMontaBase(linha, 18);
            b.ajuda = campoMontaBase(linha, 19);
            // Runs after the row's quantity and die are stored because it receives both and works
            // on them, using the level in class 90.
            DanoMonge(idItem, fb.NivelClasse(QStringLiteral("90")), a.sQTDD, a.sDADO);
            feito = true;
        }
    }

    if (!feito && !numero.isEmpty() && (aliado || forma)) {
        // value() gives an empty list for a number outside the array, which leaves the weapon
        // fields blank instead of failing.
        const QStringList ent = f.AtaquesCriatura().value(inteiroMontaBase(numero));
        const QString idItem = campoMontaBase(ent, ColAtaqueCriatura::IdItem);
        a.QrArma = idItem.isEmpty() ? QString() : f.Item(idItem, false);
        // An entry without an item id counts as a natural attack.
        const bool natural = tagMontaBase(a.QrArma, "TAMANHO") == QLatin1String("Natural") || idItem.isEmpty();
        c.sd[Dado::D20] = QString::number(inteiroMontaBase(campoMontaBase(ent, ColAtaqueCriatura::Bonus))
                                          + PenalidadeBase(indice, natural, fb.TalentosCriatura(), false));
        a.sQTDD = campoMontaBase(ent, ColAtaqueCriatura::QtdDados);
        a.sDADO = campoMontaBase(ent, ColAtaqueCriatura::Dado);
        a.sDANO = campoMontaBase(ent, ColAtaqueCriatura::BonusDano);
        a.sDECISIVO = campoMontaBase(ent, ColAtaqueCriatura::Decisivo);
        a.sMARGEM = campoMontaBase(ent, ColAtaqueCriatura::Margem);
        a.MultiDn = 1;
        b.sDNA = QStringLiteral("0");
    }

    if (toque) {
        const bool distancia = tipo != QLatin1String("Ataque de Toque");
        // The sheet and the shape use the character's base attack. Any other origin uses the
        // creature's when it is an ally or comes from the tracker.
        const OrigemToque o = ficha ? OrigemToque::Ficha : forma ? OrigemToque::Forma : OrigemToque::Outra;
        const TValoresCriatura cri = f.Criatura();
        const int bbaAtual = o == OrigemToque::Outra && (aliado || rastreador) ? cri.bba : bba;
        // Replaces any attack bonus a weapon branch has written. On the sheet both modifier sets
        // are the character's; elsewhere the second one is the creature's.
        c.sd[Dado::D20] = QString::number(AtaqueToque(distancia, o, inteiroMontaBase(f.LerFicha(QStringLiteral("Ataques"), QStringLiteral("Toque"))),
                                                      mods(per.atributos), mods(o == OrigemToque::Ficha ? per.atributos : cri.atributos),
                                                      bbaAtual));
    }

    // A special attack already chosen takes precedence over one the session is waiting for.
    const QString ataqueEspecial = !e.vATQ_AE.isEmpty() ? e.vATQ_AE : se.vAguardando;
    if (e.rAuto != QLatin1String("AtaqueOP")
        && (ataqueEspecial == QLatin1String("Desarme") || ataqueEspecial == QLatin1String("Separar"))) {
        const bool desarme = ataqueEspecial == QLatin1String("Desarme");
        const QString dono = ficha ? QStringLiteral("PDJ_") + se.vID_PER : se.vTPINI;
        const int acao = f.SomaBeneficios(sMontaBase("<AÇA>"), desarme ? QStringLiteral("94") : QStringLiteral("69"), dono,
                                          ficha ? QStringLiteral("P") : QStringLiteral("M"));
        const QString idCriatura = (rastreador || usaFornecida) ? tagMontaBase(a.QrArma, "ID") : QString();
        // Starts from the D20 cell, so it has to come after the weapon and touch steps. Benefit 94
        // is used for Desarme and 69 for Separar. The value goes to D22 even when an error is also
        // reported.
        const TOposto r = BonusOposto(inteiroMontaBase(c.sd[Dado::D20]), acao, tagMontaBase(a.QrArma, "CATEGORIA"), a.duasMaos,
                                      inteiroMontaBase(tagMontaBase(e.QrTAM, "AGARRAR")), desarme && se.vAguardando == QLatin1String("Desarme"),
                                      per.itens, idCriatura);
        c.sd[Dado::D22] = r.valor;
        if (!r.erro.isEmpty())
            m.Erro(r.erro);
    }

    // Waits until all branches are done, since it copies the final weapon fields into the form;
    // SemDano marks the attacks that deal none.
    PreencheDano(c, a.sQTDD, a.sDADO, a.sDANO, a.MultiDn, b.sDNA, SemDano(e.vATQ_AE, toque));
    if (!SemDano(e.vATQ_AE, toque)) {
        if (e.vPerguntar && a.DnExtra.contains(QLatin1Char('d'))) {
            // Cleared before the question is shown, so a set-up started while it is open does not
            // ask again. Extra damage without a "d" is not asked about.
            e.vPerguntar = false;
            m.Pergunta(PerguntaSomaExtra(a.DnExtra), QStringLiteral("Sim"), QString(), sMontaBase("Não"), PerguntaDanoExtra);
        }
    }
    if (!se.vDNA.trimmed().isEmpty()) {
        DnAddSessao(se.vDNA, c);
        // The session's extra damage has just been added to the cells; this loop also records it
        // as text. An item whose text between DAN and the bar is "(1d6)" loses its parentheses,
        // and a DnExtra of "1d4" becomes "1d4 1d6". The question above was built before this, so
        // it does not list these entries.
        for (const QString &item : se.vDNA.split(QLatin1Char(','))) {
            QString t = Uteis::TextBetween(QStringLiteral("DAN"), QStringLiteral("|"), item);
            t.remove(QLatin1String("DNA")).remove(QLatin1Char('(')).remove(QLatin1Char(')'));
            if (!t.isEmpty())
                a.DnExtra += (a.DnExtra.isEmpty() ? QString() : QStringLiteral(" ")) + t;
        }
    }
}

}
