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

QString s(const char *t) { return QString::fromUtf8(t); }
int inteiro(const QString &t) { return Uteis::TextToInt(t.trimmed()); }
QString campo(const QStringList &l, int i) { return l.value(i).trimmed(); }
QString tag(const QString &r, const char *t) { return Uteis::GetTag(r, QLatin1String(t)).trimmed(); }
bool temDigito(const QString &t)
{
    return std::any_of(t.begin(), t.end(), [](QChar ch) { return ch.isDigit(); });
}
bool contem(const QString &lista, const QString &item) { return Uteis::ListContains(item, lista, true, false, true); }

struct TFimMontagem {
    ~TFimMontagem() { Sessao().vMontando = false; }
};

TModificadores mods(const std::array<int, 6> &a)
{
    return {Uteis::AbilityModifier(a[Hab::FOR]), Uteis::AbilityModifier(a[Hab::DES]), Uteis::AbilityModifier(a[Hab::SAB])};
}

// Threat range and multiplier of an item; 20 and 1 when it gives none.
void margemDecisivo(const QString &item, TArmaRolagem &a, TBaseRolagem &b)
{
    b.MgMon = tag(item, "MARGEM");
    b.DcMon = std::max(1, inteiro(tag(item, "DECISIVO")));
    a.sMARGEM = temDigito(b.MgMon) ? QString::number(inteiro(b.MgMon)) : QStringLiteral("20");
    a.sDECISIVO = QString::number(b.DcMon);
}

}

TBaseRolagem &BaseRolagem()
{
    static TBaseRolagem b;
    return b;
}

QString PerguntaSomaExtra(const QString &dnExtra)
{
    QString t = dnExtra;
    return QStringLiteral("Somar ") + t.remove(QLatin1String("<NID>"));
}

QString AvisoEscudoAtaque() { return s("Ao atacar com escudo o personagem perderá seu bônus na CA"); }

void DnAddSessao(const QString &dna, TCamposTipo &c)
{
    const TSessao &se = Sessao();
    const bool somado = contem(se.vAllAtivos, QStringLiteral("TAL_18")) && contem(se.vAllAtivos, QStringLiteral("TAL_518"));
    const int modo = se.OrgPDJ == QLatin1String("Ficha") ? 1 : 2;
    DnAdd(dna, c, BaseRolagem().listas, somado,
          [modo](const QString &formula) { return Uteis::ValorVariavel(formula, modo, 0, 0); });
}

void SomaDanoExtra(TCamposTipo &c, const QString &)
{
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
    if ((minusculo.contains(QLatin1String("escudo")) || minusculo.contains(QLatin1String("broquel")))
        && !contem(se.vAllAtivos, s("AÇA_208")) && !contem(per.talentos, QStringLiteral("150"))
        && !contem(per.talentos, QStringLiteral("156")))
        m.Alerta(AvisoEscudoAtaque());

    se.vMontando = true;
    const TFimMontagem fim;
    const QString numero = NumeroTipo(tipo);
    const int indice = std::max(0, c.base);
    const bool rastreador = se.CallingFormName.contains(QLatin1String("FrmINI"));
    const QString fornecida = f.ArmaFornecida();
    const bool usaFornecida = numero == QLatin1String("000") && !fornecida.trimmed().isEmpty();
    const bool ficha = se.OrgPDJ == QLatin1String("Ficha");
    const bool forma = se.OrgPDJ == QLatin1String("Forma");
    const bool aliado = se.OrgPDJ == QLatin1String("Aliados");
    const bool toque = tipo == QLatin1String("Ataque de Toque") || tipo == s("Ataque de Toque a Distância");
    const int bba = static_cast<int>(Uteis::Trunca(per.bba));
    bool feito = false;

    const auto armaFornecida = [&](int bbaAtual, const std::array<int, 6> &at) {
        a.QrArma = f.Item(tag(fornecida, "ID_ARM"), false);
        a.duasMaos = false;
        a.CallQuebra.clear();
        c.sd[Dado::D20] = QString::number(BonusArmaFornecida(fornecida, bbaAtual, at) + PenalidadeBase(indice, false, {}, true));
        a.sQTDD = tag(fornecida, "QTD");
        a.sDADO = tag(fornecida, "DD");
        a.sDANO = tag(fornecida, "ADN");
        margemDecisivo(a.QrArma, a, b);
        const QString dec = tag(fornecida, "DEC");
        if (const int x = dec.indexOf(QLatin1Char('x')); x >= 0) {
            if (inteiro(dec.left(x)) > 0)
                a.sMARGEM = QString::number(inteiro(dec.left(x)));
            if (inteiro(dec.mid(x + 1, 3)) > 0)
                a.sDECISIVO = QString::number(inteiro(dec.mid(x + 1, 3)));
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
            const int n = temDigito(numero) ? inteiro(numero) : 1;
            const QStringList linha =
                Uteis::GetTag(f.AtaquesRastreador(), QStringLiteral("AR") + QString::number(n)).split(QLatin1Char('|'));
            const auto fld = [&](int i) { return campo(linha, i - 1); };
            const QString idItem = fld(2);
            const QString item = idItem.isEmpty() ? QString() : f.Item(idItem, false);
            // The creature keeps its own weapon record: a lost sunder reads CATEGORIA and DUR from it.
            a.QrArma = item;
            margemDecisivo(item, a, b);
            a.MultiDn = 1;
            b.sDNA = QStringLiteral("0");
            QString registro = item;
            if (tag(item, "DANO").isEmpty()) {
                const QString monstro = fb.MonstroAtaque(idItem, fb.CelulaRastreador(23), {});
                const QString modelo = fb.MonstroAtaque(idItem, {}, fb.CelulaRastreador(24));
                registro = RegistroDanoCriatura(item, monstro, modelo);
            }
            TLinhaCriatura l;
            l.tipo = fld(4);
            l.habilidade = fld(5);
            l.bonus = inteiro(fld(6));
            l.bonusDano = inteiro(fld(7));
            l.multForca = fld(8);
            l.xfor = tag(registro, "XFOR");
            const QString ultimo = linha.size() > 1 ? campo(linha, linha.size() - 1) : QString();
            b.ataques = inteiro(ultimo) > 0 ? inteiro(ultimo) : 1;
            const int beneficios = f.SomaBeneficios(QStringLiteral("<AC>"), QStringLiteral("1"), se.vTPINI, QStringLiteral("M"));
            const bool natural = tag(item, "TAMANHO") == QLatin1String("Natural") || l.tipo != QLatin1String("BZ");
            c.sd[Dado::D20] = QString::number(AtaqueLinhaCriatura(l, cri.atributos, cri.bba, beneficios)
                                              + PenalidadeBase(indice, natural, fb.TalentosCriatura(), false));
            QString qtd = tag(registro, "QTD_DADO");
            QString dado = tag(registro, "DADO");
            const QString tamanhoCri = tag(cri.registro, "TAMANHO").isEmpty() ? cri.tamanho : tag(cri.registro, "TAMANHO");
            if (dado == QLatin1String("dx")) {
                const QString mt = fb.ModeloTamanho(fb.CelulaRastreador(24), tamanhoCri);
                qtd = tag(mt, "QTD_DADO");
                dado = tag(mt, "DADO");
            } else if (!tag(registro, "DANO").isEmpty()) {
                const QString d = Uteis::DamageBySize(tag(registro, "QTDD"), tag(registro, "DANO"), tag(registro, "TAMANHO"), tamanhoCri);
                const int pd = d.indexOf(QLatin1Char('d'));
                qtd = pd > 0 ? d.left(pd) : QStringLiteral("1");
                dado = pd >= 0 ? d.mid(pd) : d;
            }
            a.sQTDD = qtd;
            a.sDADO = dado;
            a.dNorm = dado;
            const QString dano = DanoLinhaCriatura(l, cri.mod(Hab::FOR), indice);
            a.sDANO = dano;
            b.dCrit = CriticoCriatura(inteiro(qtd), b.DcMon, dado, inteiro(dano));
            feito = true;
        }
    }

    if (!feito && !numero.isEmpty() && (ficha || (forma && c.armasProprias))) {
        if (usaFornecida) {
            armaFornecida(bba, per.atributos);
        } else {
            const QStringList linha = f.LinhaAtaque(temDigito(numero) ? inteiro(numero) : 1);
            const QString idItem = campo(linha, ColAtaqueFicha::IdItem);
            a.QrArma = idItem.isEmpty() ? QString() : f.Item(idItem, false);
            int ataque = inteiro(campo(linha, ColAtaqueFicha::Total));
            int dano = inteiro(campo(linha, 11));
            if (forma) {
                const TModificadores mf = mods(f.Criatura().atributos), mp = mods(per.atributos);
                ataque = AtaqueEmForma(ataque, a.QrArma, per.talentos, mf, mp);
                dano = DanoEmForma(dano, a.duasMaos, mf.forca, mp.forca);
            }
            const bool natural = tag(a.QrArma, "TAMANHO") == QLatin1String("Natural");
            c.sd[Dado::D20] = QString::number(ataque + PenalidadeBase(indice, natural, per.talentos, false));
            a.sQTDD = campo(linha, 9);
            a.sDADO = campo(linha, 10);
            a.sDANO = QString::number(dano);
            a.sMARGEM = campo(linha, 12);
            a.sDECISIVO = campo(linha, 13);
            a.MultiDn = std::max(1, inteiro(campo(linha, 17)));
            b.sDNA = campo(linha, 18);
            b.ajuda = campo(linha, 19);
            DanoMonge(idItem, fb.NivelClasse(QStringLiteral("90")), a.sQTDD, a.sDADO);
            feito = true;
        }
    }

    if (!feito && !numero.isEmpty() && (aliado || forma)) {
        const QStringList ent = f.AtaquesCriatura().value(inteiro(numero));
        const QString idItem = campo(ent, ColAtaqueCriatura::IdItem);
        a.QrArma = idItem.isEmpty() ? QString() : f.Item(idItem, false);
        const bool natural = tag(a.QrArma, "TAMANHO") == QLatin1String("Natural") || idItem.isEmpty();
        c.sd[Dado::D20] = QString::number(inteiro(campo(ent, ColAtaqueCriatura::Bonus))
                                          + PenalidadeBase(indice, natural, fb.TalentosCriatura(), false));
        a.sQTDD = campo(ent, ColAtaqueCriatura::QtdDados);
        a.sDADO = campo(ent, ColAtaqueCriatura::Dado);
        a.sDANO = campo(ent, ColAtaqueCriatura::BonusDano);
        a.sDECISIVO = campo(ent, ColAtaqueCriatura::Decisivo);
        a.sMARGEM = campo(ent, ColAtaqueCriatura::Margem);
        a.MultiDn = 1;
        b.sDNA = QStringLiteral("0");
    }

    if (toque) {
        const bool distancia = tipo != QLatin1String("Ataque de Toque");
        const OrigemToque o = ficha ? OrigemToque::Ficha : forma ? OrigemToque::Forma : OrigemToque::Outra;
        const TValoresCriatura cri = f.Criatura();
        const int bbaAtual = o == OrigemToque::Outra && (aliado || rastreador) ? cri.bba : bba;
        c.sd[Dado::D20] = QString::number(AtaqueToque(distancia, o, inteiro(f.LerFicha(QStringLiteral("Ataques"), QStringLiteral("Toque"))),
                                                      mods(per.atributos), mods(o == OrigemToque::Ficha ? per.atributos : cri.atributos),
                                                      bbaAtual));
    }

    const QString ataqueEspecial = !e.vATQ_AE.isEmpty() ? e.vATQ_AE : se.vAguardando;
    if (e.rAuto != QLatin1String("AtaqueOP")
        && (ataqueEspecial == QLatin1String("Desarme") || ataqueEspecial == QLatin1String("Separar"))) {
        const bool desarme = ataqueEspecial == QLatin1String("Desarme");
        const QString dono = ficha ? QStringLiteral("PDJ_") + se.vID_PER : se.vTPINI;
        const int acao = f.SomaBeneficios(s("<AÇA>"), desarme ? QStringLiteral("94") : QStringLiteral("69"), dono,
                                          ficha ? QStringLiteral("P") : QStringLiteral("M"));
        const QString idCriatura = (rastreador || usaFornecida) ? tag(a.QrArma, "ID") : QString();
        const TOposto r = BonusOposto(inteiro(c.sd[Dado::D20]), acao, tag(a.QrArma, "CATEGORIA"), a.duasMaos,
                                      inteiro(tag(e.QrTAM, "AGARRAR")), desarme && se.vAguardando == QLatin1String("Desarme"),
                                      per.itens, idCriatura);
        c.sd[Dado::D22] = r.valor;
        if (!r.erro.isEmpty())
            m.Erro(r.erro);
    }

    PreencheDano(c, a.sQTDD, a.sDADO, a.sDANO, a.MultiDn, b.sDNA, SemDano(e.vATQ_AE, toque));
    if (!SemDano(e.vATQ_AE, toque)) {
        if (e.vPerguntar && a.DnExtra.contains(QLatin1Char('d'))) {
            e.vPerguntar = false;
            m.Pergunta(PerguntaSomaExtra(a.DnExtra), QStringLiteral("Sim"), QString(), s("Não"), PerguntaDanoExtra);
        }
    }
    if (!se.vDNA.trimmed().isEmpty()) {
        DnAddSessao(se.vDNA, c);
        for (const QString &item : se.vDNA.split(QLatin1Char(','))) {
            QString t = Uteis::TextBetween(QStringLiteral("DAN"), QStringLiteral("|"), item);
            t.remove(QLatin1String("DNA")).remove(QLatin1Char('(')).remove(QLatin1Char(')'));
            if (!t.isEmpty())
                a.DnExtra += (a.DnExtra.isEmpty() ? QString() : QStringLiteral(" ")) + t;
        }
    }
}

}
