// The ally's stat block page: the creature page's lines with the ally's values and the
// ally's own differences (no sex marker, no shield, a familiar's hit points from its
// master, the manoeuvres in the allies' order, only the rules' attack rows), and the two
// summaries the other forms and the printed sheet read.
#include "MontaAliado.h"
#include "RecursosAliado.h"

#include "Acuidade.h"
#include "Beneficio.h"
#include "Beneficios.h"
#include "Campanha.h"
#include "Consulta.h"
#include "CriaturasPreparadas.h"
#include "ImagensCampanha.h"
#include "Listas.h"
#include "MontaCriatura.h"
#include "Numeros.h"
#include "Pagina.h"
#include "RegrasCriatura.h"
#include "Sessao.h"
#include "Stores.h"
#include "TabelasRegras.h"
#include "TextosRegras.h"
#include "Texto.h"
#include "Trace.h"

#include <algorithm>
#include <array>
#include <optional>

using namespace Criaturas;

namespace {

// Plain decimal text without a plus sign, for totals and summary fields. Modifiers that must show
// their sign go through Uteis::SignedText or SinalDanoAliado instead.
QString NumPagAliado(int v)
{
    return QString::number(v);
}

// Sums one benefit tag for this ally only, since the owner key picks out its rows. The tag is
// decoded as UTF-8 because "<AÇA>" holds letters outside ASCII, and a wrongly decoded tag would
// match no row.
int SomaAliado(const char *tag, const QString &id, const QString &chave)
{
    return Uteis::SumBenefits(QString::fromUtf8(tag), id, chave, QStringLiteral("M"));
}

// Familiars, companions and special mounts of a cursed land carry the curse.
bool AmaldicoadoAliado(const TEntradaAliado &en)
{
    // Familiars and companions are told by their kind, the special mount by its source. The
    // heading's suffix and the alignment line both ask here, so the two cannot disagree.
    return Campanha().vCenario.trimmed() == QLatin1String("Ravenloft") &&
           (en.tipo == QLatin1String("Familiar") || en.tipo == QLatin1String("Companheiro") ||
            en.fonte == QLatin1String("Montaria Especial"));
}

// First row of the answer, or an empty record when there is none. Callers read columns with
// value(), so an unknown id gives blank fields instead of an access past the end.
TRegistroCriatura LinhaPagAliado(const QString &sql, const QVariantList &valores)
{
    const auto r = LinhasCriatura(sql, valores);
    return r.isEmpty() ? TRegistroCriatura() : r.first();
}

// A feat row's detail names the weapon, singular or plural on either side.
bool DetalheDaArmaAliado(const QString &detalhe, const QString &item)
{
    // Without this test a feat with no detail would match an attack whose item was not found,
    // because two empty texts are equal.
    if (detalhe.isEmpty() || item.isEmpty())
        return false;
    // "Garra" matches "Garras" whichever side holds the plural. Only an added "s" counts, and the
    // comparison is case-sensitive.
    return detalhe == item || detalhe + QLatin1Char('s') == item || detalhe == item + QLatin1Char('s');
}

// What the page's steps share for one build. The references point at the program-wide states, so
// whatever a step writes through them outlives the page.
struct PaginaAliadoCtx {
    TMontaAliado &m;
    TEstadoCriatura &e;
    TEstadoAliado &ea;
    TValoresAliado &v;
    // Ability modifiers in the order Strength, Dexterity, Constitution, Intelligence, Wisdom,
    // Charisma; the steps index them by number.
    const std::array<int, 6> &mod;
    QString chave;
    // The base attack with its fraction dropped, as attacks, grapple and the page line use it.
    int bba = 0;
};

// Hit dice, hit points, the hit-point field and initiative.
void DefesasPvAliado(PaginaAliadoCtx &c)
{
    TEstadoCriatura &e = c.e;
    TValoresAliado &v = c.v;
    const QString idMod = e.idModelo1.trimmed();
    QString texto = TextoDadosVida(v.dvRaciais, v.dado, v.niveisClasse, v.dadoClasse, c.mod[2]);
    const bool arcano = idMod == QLatin1String("46");
    // The Constitution modifier counts once per racial die and once per class level: 3 dice and 2
    // levels at +2 add 10. The "<PV>" benefits come on top of that.
    int pv = SomaDadosVida(v.dvRaciais, v.dado, v.niveisClasse, v.dadoClasse, arcano || idMod == QLatin1String("45"), arcano) +
             (v.dvRaciais + v.niveisClasse) * c.mod[2] + SomaAliado("<PV>", QStringLiteral("1"), c.chave);
    // The sum above counts for a familiar only when its source is "Familiar Aprimorado", which
    // keeps the better figure. With a master of 31 points the half is 15; a familiar whose own
    // dice give 18 has 18 when improved and 15 otherwise.
    if (c.m.Entrada().tipo == QLatin1String("Familiar")) {
        // Half its master's, the fraction dropped as the game drops it.
        const int metade = v.pvMestre / 2;
        pv = c.m.Entrada().fonte == QLatin1String("Familiar Aprimorado") ? std::max(pv, metade) : metade;
    }
    c.ea.pvMaximo = pv;
    e.pv = pv;
    QString linhaDv = texto + QStringLiteral(" (") + NumPagAliado(pv) + QStringLiteral(" PV)");
    linhaDv.replace(QLatin1String("dd"), QLatin1String("d"));   // a class die stored as "d10"

    // The field keeps the record's current points; a record without its maximum gets this one.
    QString campo = c.m.Form().RegistroPV().trimmed();
    // With a maximum of 22, no record gives "22/22" and a bare "15" gives "15/22". A record that
    // already has a slash is shown as saved, even when its maximum differs from the one just
    // computed.
    if (campo.isEmpty())
        campo = NumPagAliado(pv) + QLatin1Char('/') + NumPagAliado(pv);
    if (!campo.contains(QLatin1Char('/')))
        campo += QLatin1Char('/') + NumPagAliado(pv);
    {
        TSessao &s = Sessao();
        // The earlier value is put back rather than false, so a caller that had already raised the
        // flag still finds it raised afterwards.
        const bool antes = s.vPVOcupado;
        s.vPVOcupado = true;
        c.m.Form().MostraPV(campo);
        s.vPVOcupado = antes;
    }
    const int iniciativa = c.mod[1] + SomaAliado("<INI>", QStringLiteral("1"), c.chave);
    // The print summary takes the racial dice count alone, while the ally summary below takes the
    // count followed by the die. Class levels enter neither field; they show only in the page's
    // hit-dice line.
    c.ea.resumoImpressao += QStringLiteral("<PV>") + NumPagAliado(pv) + QStringLiteral("</PV><DV>") + NumPagAliado(v.dvRaciais) +
                            QStringLiteral("</DV><INICIA>") + NumPagAliado(iniciativa) + QStringLiteral("</INICIA>");
    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Dados de Vida:"), linhaDv);
    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Iniciativa:"), NumPagAliado(iniciativa));
    c.ea.resumo += QStringLiteral("<PV>") + NumPagAliado(pv) + QStringLiteral("</PV><PVA>") + campo + QStringLiteral("</PVA><DV>") +
                   NumPagAliado(v.dvRaciais) + v.dado + QStringLiteral("</DV><INI>") + NumPagAliado(iniciativa) +
                   QStringLiteral("</INI><TAM>") + e.tamanho + QStringLiteral("</TAM>");
}

// Armour class, speeds, space and reach, saves, abilities, base attack, manoeuvres.
void DefesasAliado(PaginaAliadoCtx &c)
{
    TEstadoCriatura &e = c.e;
    TValoresAliado &v = c.v;
    const int acCa = NumeroCriatura(v.tamanho.value(QStringLiteral("AC_CA")));
    // Touch and flat-footed start without the benefits, which PartesBeneficiosCA receives them to
    // deal with. With size -1, Dexterity +3 and benefits of 2, the full value starts at 14, touch
    // at 12 and flat-footed at 9.
    int ca = acCa + c.mod[1] + SomaAliado("<CA>", QStringLiteral("1"), c.chave) + 10;
    int toque = acCa + c.mod[1] + 10;
    // Caught flat-footed, a creature loses a Dexterity bonus but keeps a penalty: +3 counts as 0,
    // -1 stays -1.
    int surpresa = acCa + 10 + (c.mod[1] < 0 ? c.mod[1] : 0);
    QString partes = PartesBeneficiosCA(EstadoBeneficios().detalheBonus, toque, surpresa) + PartesTamanhoDes(acCa, c.mod[1]);
    QString idArmadura, deslocaArmadura;
    const QString terraBase = TextoReal(Real(e.movimento().value(2).value(0)));
    // The armour has no check penalty here.
    ArmaduraVestida(v.a.armadura, v.a.bonus, v.racial, ca, surpresa, partes, idArmadura, deslocaArmadura);
    if (e.idModelo1.trimmed() == QLatin1String("46")) {
        // The arcane shield guards against touch attacks too, not when caught flat-footed.
        partes += QStringLiteral("+4 Escudo Arcano, ");
        ca += 4;
        toque += 4;
    }
    ItensCA(e.id, idArmadura, QString(), false, ca, toque, surpresa, partes);
    // Each part ends in ", ", so the last separator is cut here, once nothing more will be added.
    // Anything appended after this line would run into the part before it.
    partes.chop(2);

    QString desl = TextoDeslocamento(e.movimento());
    if (deslocaArmadura == QLatin1String("Reduz"))
        desl += QStringLiteral(" (usando ") + v.a.armadura + QStringLiteral(", deslocamento base ") + terraBase +
                QStringLiteral("m)");
    // Page lines come out in the order of the BuildPage calls, so the speed stands above the
    // armour class although it is worked out after it.
    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Deslocamento:"), desl);
    c.ea.resumoImpressao += QStringLiteral("<DESLOCA>") + desl + QStringLiteral("</DESLOCA>");

    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("CA:"),
                     NumPagAliado(ca) + QStringLiteral(" (") + partes + QStringLiteral("), Toque ") + NumPagAliado(toque) +
                         QStringLiteral(", Surpresa ") + NumPagAliado(surpresa));
    c.ea.resumoImpressao += QStringLiteral("<CA>") + NumPagAliado(ca) + QStringLiteral("</CA>");
    c.ea.resumo += QStringLiteral("<CA>") + NumPagAliado(ca) + QStringLiteral(" T:") + NumPagAliado(toque) + QStringLiteral(" S:") +
                   NumPagAliado(surpresa) + QStringLiteral("</CA>");
    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Espaço/Alcance:"),
                     TextoReal(Real(v.espaco)) + QLatin1Char('/') + TextoReal(Real(v.alcance)));

    // Both summaries hold the saves without a plus sign; the page line further down signs them.
    const QString f = NumPagAliado(v.salvas[0]), r = NumPagAliado(v.salvas[1]), w = NumPagAliado(v.salvas[2]);
    c.ea.resumoImpressao += QStringLiteral("<FORT>") + f + QStringLiteral("</FORT>");
    c.ea.resumoImpressao += QStringLiteral("<REF>") + r + QStringLiteral("</REF>");
    c.ea.resumoImpressao += QStringLiteral("<VON>") + w + QStringLiteral("</VON>");
    c.ea.resumo += QStringLiteral("<FRT>") + f + QStringLiteral("</FRT><REF>") + r + QStringLiteral("</REF><VON>") + w +
                   QStringLiteral("</VON>");
    // A save below zero shows its own sign ("Von -1").
    const auto sinal = [](int x) { return Uteis::SignedText(x); };
    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Testes de Resistência:"),
                     QStringLiteral("Fort ") + sinal(v.salvas[0]) + QStringLiteral(", Ref ") + sinal(v.salvas[1]) +
                         QStringLiteral(", Von ") + sinal(v.salvas[2]));

    const QString hab = LinhaHabilidades(v.atributos);
    static const char *const tags[6] = {"FOR", "DES", "CON", "INT", "SAB", "CAR"};
    // The first arg() fills both "%1" places and the second fills "%2", giving for instance
    // "<FOR>16</FOR>". These are the ability scores, not the modifiers.
    for (int i = 0; i < 6; ++i)
        c.ea.resumo += QStringLiteral("<%1>%2</%1>").arg(QLatin1String(tags[i])).arg(v.atributos[i]);
    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Habilidades:"), hab);
    Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
    c.ea.resumoImpressao += QStringLiteral("<HAB>") + hab + QStringLiteral("</HAB>");

    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Ataque Base:"), NumPagAliado(c.bba));
    // The summary is given the base attack before its fraction is dropped, unlike the page line
    // above, which shows the whole number.
    c.ea.resumo += QStringLiteral("<BBA>") + TextoReal(CriaturaRegras().bba) + QStringLiteral("</BBA>");

    // The manoeuvres in the allies' order: only grapple counts the base attack.
    const int forca = c.mod[0];
    const int agarrar = NumeroCriatura(v.tamanho.value(QStringLiteral("AGARRAR")));
    const int atropelar = NumeroCriatura(v.tamanho.value(QStringLiteral("ATROPELAR")));
    // Each manoeuvre has its own id under the "<AÇA>" tag, so a benefit for one leaves the others
    // alone.
    const auto acao = [&](const char *id) { return SomaAliado("<AÇA>", QLatin1String(id), c.chave); };
    const QString bipede = e.registro.value(QStringLiteral("BIPEDE")).trimmed();
    // The whole chain of "or" tests is the condition, so the bonus is 4 or nothing: a dwarf whose
    // BIPEDE is also "Q" still gets 4, not 8. It goes to being overrun, bull rush and being pinned
    // only.
    const int estavel = e.registro.value(QStringLiteral("RACIAL")).contains(QStringLiteral("Anão")) ||
                                bipede == QLatin1String("Q") || bipede == QLatin1String("R")
                            ? 4
                            : 0;
    const auto t = [](int x) { return Uteis::SignedText(x); };
    // With base attack 4, size 4, Strength +5 and no benefits, grapple reads +13. Bull rush is the
    // only other entry that counts Strength.
    const QString manobras = QStringLiteral("Agarrar/Agarrado: ") + t(c.bba + agarrar + forca + acao("14")) +
                             QStringLiteral(", Atropelado: ") + t(atropelar + acao("89") + estavel) +
                             QStringLiteral(", Desarme: ") + t(atropelar + acao("94")) + QStringLiteral(", Encontrão: ") +
                             t(atropelar + forca + acao("95") + estavel) + QStringLiteral(", Imobilizado: ") +
                             t(atropelar + acao("48") + estavel) + QStringLiteral(", Separar: ") + t(atropelar + acao("69"));
    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Manobras Especiais:"), manobras);
    Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
}

// A zero modifier prints nothing, so the damage reads "1d6", "1d6+3" or "1d6-1", never "1d6+0".
QString SinalDanoAliado(int v)
{
    return v == 0 ? QString() : v > 0 ? QLatin1Char('+') + QString::number(v) : QString::number(v);
}

// The rules' attack rows of the creature and its template: page lines, the attack table,
// the summary's entries and the print summary's attack list.
void AtaquesAliado(PaginaAliadoCtx &c)
{
    TEstadoCriatura &e = c.e;
    TEstadoAliado &ea = c.ea;
    const QString idMod = e.idModelo1.trimmed();
    QString sql = QStringLiteral("SELECT * FROM monstro_atq WHERE ID_MON = ?");
    QVariantList valores{qlonglong(NumeroCriatura(e.id))};
    // The template's attacks join the query only when its id holds a digit. Without one the
    // creature's own rows are the whole answer.
    if (!Uteis::DigitsOnly(idMod).isEmpty()) {
        sql += QStringLiteral(" or ID_MOD = ?");
        valores << qlonglong(NumeroCriatura(idMod));
    }
    // The order matters beyond the look of the page: a row's place becomes the attack's number,
    // which names its summary entry and the origin of its benefits.
    const QVector<TRegistroCriatura> linhas = LinhasCriatura(sql + QStringLiteral(" ORDER BY ORD"), valores);

    bool acuidade = false;
    // This feat is found by its exact name in the form's feat table, while the lambda below looks
    // feats up by id in the ally's sorted list.
    for (const QStringList &t : c.m.Entrada().talentos)
        acuidade = acuidade || t.value(1) == QLatin1String("Acuidade com Arma");
    const auto talento = [&](const char *id) {
        return Uteis::ListContains(QLatin1String(id), ea.listaTalentos, true, true, true);
    };
    const int tamanho = NumeroCriatura(c.v.tamanho.value(QStringLiteral("AC_CA")));
    // Bonuses common to the ally's attacks, summed once before the loop. What a single weapon
    // registers inside the loop is therefore not in them; it is read separately under "<AAC>" and
    // the attack's number.
    const int beneficiosAtaque = SomaAliado("<AC>", QStringLiteral("1"), c.chave);
    const int beneficiosDano = SomaAliado("<ADN>", QStringLiteral("1"), c.chave) + SomaAliado("<AD>", QStringLiteral("1"), c.chave);

    // The table belongs to the program-wide state, so without this the attacks of the previous
    // build would stay in front of the new ones.
    ea.ataques.clear();
    ea.resumo += QStringLiteral("<ATQ>");
    QString lista;
    for (int i = 0; i < linhas.size(); ++i) {
        // The record number: the row's place in the rules' answer.
        const int n = i + 1;
        const QString nr = QString::number(n);
        const TRegistroCriatura &l = linhas[i];
        const auto r = [&](const char *col) { return l.value(QLatin1String(col)); };
        // An item id that finds no row leaves these columns blank, and the code below carries on
        // with empty texts.
        const TRegistroCriatura item = LinhaPagAliado(
            QStringLiteral("SELECT ID, ITEM, QTDD, DANO, DECISIVO, MARGEM, BASE, BONUS, BENEFICIOS, CATEGORIA, TAMANHO, SIMILAR "
                           "FROM item WHERE ID = ?"),
            {qlonglong(NumeroCriatura(r("ID_ARM")))});
        const auto it = [&](const char *col) { return item.value(QLatin1String(col)); };
        // Created at full width with empty texts, so that the columns can be filled by index in
        // whatever order their values become known.
        QStringList linha(ColAtaqueAliado::Colunas);
        linha[ColAtaqueAliado::Bonus] = r("BONUS");
        const bool iterativo = r("USA_BBA").trimmed() == QLatin1String("1");
        // The entry is read by position between the bars: item id, an empty place, base, kind,
        // attack, damage without Strength, Strength multiplier, bonus text and number of attacks.
        // The first row with item 12 and iterative attacks starts "<AR1>|12||BA|".
        QString entrada = QStringLiteral("<AR") + nr + QStringLiteral(">|") + r("ID_ARM") + QStringLiteral("||") +
                          (iterativo ? QStringLiteral("BA") : r("BASE")) + QLatin1Char('|');

        // The weapon's benefits and those of the feats chosen for it, under the attack's number.
        const QString origem = QStringLiteral("ATQ_") + nr;
        // Blank and "." both mean that the weapon has no benefits. Registering them has to come
        // before the "<AAC>" sum below, or this attack would be computed without them.
        const QString b = it("BENEFICIOS").trimmed();
        if (!b.isEmpty() && b != QLatin1String("."))
            Uteis::Beneficio_(b, QStringLiteral("MA"), QStringLiteral("BC"), origem, 0);
        for (const QStringList &t : c.m.Entrada().talentos) {
            // Passes over feats whose id holds no digit and feats chosen for another weapon. A
            // focus on "Garra" reaches the "Garras" row and leaves the bite alone.
            if (Uteis::DigitsOnly(t.value(0)).isEmpty() || !DetalheDaArmaAliado(t.value(2), it("ITEM")))
                continue;
            const QString bt = Uteis::FeatLookup(t.value(0).trimmed(), QStringLiteral("BENEFICIOS"), QString()).trimmed();
            if (!bt.isEmpty() && bt != QLatin1String("."))
                Uteis::Beneficio_(bt, QStringLiteral("MA"), QStringLiteral("BC"), origem, 0);
        }

        const bool natural = it("TAMANHO") == QLatin1String("Natural");
        // Having the feat is not enough: the rule also has to accept the weapon by its category,
        // its similar weapon or its being natural. The result only influences which ability code
        // the attack gets.
        const bool fina = acuidade && Regras::AcuidadeSeAplica(it("CATEGORIA"), it("SIMILAR"), natural);
        const QString codigo = CodigoAtaque(it("BASE"), fina);
        // With no ability code the attack starts at 0; otherwise size, benefits, base attack and
        // ability are added. Size -1, base attack 6 and Strength +5 without benefits give +10. The
        // adjustments below apply in both cases.
        int ataque = codigo.isEmpty() ? 0
                                      : tamanho + SomaAliado("<AAC>", nr, c.chave) + c.bba + beneficiosAtaque +
                                            ModificadorAtaque(codigo, c.mod);
        entrada += codigo + QLatin1Char('|');   // an empty kind keeps its place
        int melhoriaAtaque = 0;
        // One enhancement text yields two numbers: the return value goes to damage and the second
        // argument to the attack roll. They are kept apart because they need not be equal.
        const int melhoria = MelhoriaAtaque(r("MAGICO"), melhoriaAtaque);
        ataque += melhoriaAtaque;
        if (idMod == QLatin1String("46"))
            ataque += 15;
        // Rows with BASE "2" lose 5 on the attack. For natural weapons feat 648 removes the
        // penalty and feat 81 lowers it to 2; 648 is asked first, so it wins when the ally has
        // both. Neither feat helps a manufactured weapon.
        if (r("BASE").trimmed() == QLatin1String("2"))
            ataque += natural && talento("648") ? 0 : natural && talento("81") ? -2 : -5;
        // A composite bow's Strength rating: the most Strength bonus it deals, and -2 to hit for
        // a wielder whose bonus falls short of it.
        int forcaArco = -1;
        // The rating stays -1 when the weapon is not a composite bow or no number was given,
        // because 0 is a real rating: a wielder with Strength -1 and a bow rated 0 still takes the
        // -2.
        if (ArcoComposto(item) && !Uteis::DigitsOnly(r("FOR_ARCO")).isEmpty()) {
            forcaArco = NumeroCriatura(r("FOR_ARCO"));
            if (c.mod[0] < forcaArco)
                ataque -= 2;
        }
        // The attack value is final from here on, so the dice table, the summary entry and the
        // page line carry the same number. A new adjustment belongs above this line.
        linha[ColAtaqueAliado::Ataque] = QString::number(ataque);
        entrada += QString::number(ataque) + QLatin1Char('|');

        // The attack row's own dice win over the item's. A count of zero or blank falls back to
        // the item's count, and a blank die to the item's die, each on its own.
        QString qtd = NumeroCriatura(r("QTD_DADO")) != 0 ? r("QTD_DADO").trimmed() : it("QTDD");
        QString dado = !r("DADO").trimmed().isEmpty() ? r("DADO").trimmed() : it("DANO");
        // The share of the Strength modifier that goes to damage. Only a plain 1 is raised to 1.5
        // for a lone natural attack, so Strength +5 weighs 7.5; another share in the row stands as
        // given.
        double multiplicador = Real(r("XFOR"));
        // A die holding "dx" has no fixed size; it depends on the template and the creature's
        // size. This must be settled before the multiplier and the dice are used below.
        if (dado.toLower().contains(QLatin1String("dx")))
            DadoModeloTm(idMod, e.tamanho, qtd, dado, multiplicador);
        // A lone natural attack adds one and a half times the Strength bonus (the catalogue's
        // 1 was read off a printed block whose half point rounded away).
        if (natural && linhas.size() == 1 && NumeroCriatura(r("QTD")) <= 1 && multiplicador == 1.0)
            multiplicador = 1.5;
        linha[ColAtaqueAliado::Item] = r("ID_ARM");
        linha[ColAtaqueAliado::QtdDados] = qtd;
        linha[ColAtaqueAliado::Dado] = dado;
        linha[ColAtaqueAliado::Decisivo] = it("DECISIVO");
        // The dice table gets 20 where the item has no threat range, while the page line leaves
        // the bracket out in that case.
        linha[ColAtaqueAliado::Margem] = it("MARGEM").trimmed().isEmpty() ? QStringLiteral("20") : it("MARGEM");
        linha[ColAtaqueAliado::Base] = iterativo ? QStringLiteral("0") : r("BASE");

        // Damage without Strength is kept apart because the summary entry stores it beside the
        // multiplier. With 1 from benefits, 2 from the weapon and 3 from Strength, the entry holds
        // 3 and the page shows +6.
        const int extra = beneficiosDano + melhoria;
        const int dano = extra + ForcaNoDano(item, c.mod[0], multiplicador, forcaArco);
        // A count appears only from two attacks up, as in "2 Garras"; a single attack shows the
        // bare weapon name.
        const QString qtdAtaques = NumeroCriatura(r("QTD")) >= 2 ? r("QTD").trimmed() + QLatin1Char(' ') : QString();
        const QString nome = qtdAtaques + it("ITEM") + (melhoria >= 1 ? r("MAGICO").trimmed() : QString());
        linha[ColAtaqueAliado::Nome] = nome;
        QString texto;
        if (ataque >= 0 && !iterativo) {
            texto = qtdAtaques + it("ITEM") + QStringLiteral(" +") + QString::number(ataque);
        } else if (ataque >= 0) {
            texto = nome + QStringLiteral(" +") + QString::number(ataque);
            // Further attacks come at base attack 6, 11 and 16, each 5 lower than the one before.
            // With base attack 11 and an attack of 14 the text reads "+14/9/4".
            for (int k = 1; k <= 3; ++k)
                if (c.bba >= 1 + 5 * k)
                    texto += QLatin1Char('/') + QString::number(ataque - 5 * k);
        } else {
            texto = nome + QLatin1Char(' ') + QString::number(ataque);
        }
        texto += QStringLiteral(" (Dano: ") + qtd + dado + SinalDanoAliado(dano);
        linha[ColAtaqueAliado::Dano] = QString::number(dano);
        entrada += QString::number(extra) + QLatin1Char('|') + Uteis::MoneyText(multiplicador, 1) + QLatin1Char('|') + r("BONUS") +
                   QLatin1Char('|') + r("QTD").trimmed() + QStringLiteral("|</AR") + nr + QStringLiteral(">|");
        // Both branches close the parenthesis opened before the damage, so one of them has to run
        // for each attack.
        if (!it("MARGEM").trimmed().isEmpty())
            texto += QStringLiteral(" [") + it("MARGEM").trimmed() + QLatin1Char('x') + it("DECISIVO").trimmed() + QStringLiteral("])");
        else
            texto += QLatin1Char(')');
        if (!r("BONUS").trimmed().isEmpty())
            texto += QLatin1Char('(') + r("BONUS") + QLatin1Char(')');
        // A row without a type is labelled "e" ("and"), which reads as a continuation of the
        // attack above it.
        const QString rotulo = r("TIPO").trimmed().isEmpty() ? QStringLiteral("e") : r("TIPO");
        Uteis::BuildPage(QStringLiteral("CampoValor"), rotulo, texto);
        lista += rotulo + QLatin1Char(' ') + texto + QStringLiteral(", ");
        // Entry and table row are added together, once per attack, so attack number n is row n - 1
        // of the table.
        ea.resumo += entrada;
        ea.ataques.append(linha);
    }
    ea.resumoImpressao += QStringLiteral("<ATQ>") + lista + QStringLiteral("</ATQ>");
    ea.resumo += QStringLiteral("</ATQ>");
}


// Special attacks (the critical immunity read over every special ability), spell-like
// abilities and spells.
void EspeciaisAliado(PaginaAliadoCtx &c)
{
    c.ea.especiais = c.e.especiais;
    // Column 5 holding "1" marks a spell-like ability; one such row is enough.
    c.ea.similaresMagia = std::any_of(c.e.magicas.begin(), c.e.magicas.end(),
                                      [](const QStringList &m) { return m.value(5).trimmed() == QLatin1String("1"); });
    // The flag is only raised here, never lowered, so an immunity found by an earlier step stays.
    // The feats can raise it as well, in PericiasEQualidadesAliado.
    for (const QStringList &l : c.e.especiais)
        if (l.value(2).trimmed() == QLatin1String("Imunidade a Sucesso Decisivo"))
            c.ea.imuneCritico = true;
    QString ataques = TextoEspeciais(c.e.especiais, QStringLiteral("A"));
    ataques.chop(2);
    const bool vazio = ataques.trimmed().isEmpty();
    // Without special attacks the print summary gets no tag at all, while the ally summary and the
    // page show "-".
    if (!vazio)
        c.ea.resumoImpressao += QStringLiteral("<AESP>") + ataques + QStringLiteral("</AESP>");
    c.ea.resumo += QStringLiteral("<AESP>") + (vazio ? QStringLiteral("-") : ataques) + QStringLiteral("</AESP>");
    // For this source only the page line is left out; both summaries have already been written
    // above.
    if (c.m.Entrada().fonte != QLatin1String("Metamorfose")) {
        Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Ataques Especiais:"), vazio ? QStringLiteral("-") : ataques);
        Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
    }
    // The uses text as written: "sempre ativa" is no period.
    static const QStringList periodos{QStringLiteral("Sempre Ativa"), QStringLiteral("Sem Limite"), QStringLiteral("Rod"),
                                      QStringLiteral("Hora"),         QStringLiteral("Dia"),        QStringLiteral("Semana"),
                                      QStringLiteral("Mês"),          QStringLiteral("Ano")};
    HabilidadesSimilares(c.e.magicas, periodos, false);
    MagiasPorNivel(c.e.magicas, c.mod);
}

// Skills, special qualities and feats.
void PericiasEQualidadesAliado(PaginaAliadoCtx &c)
{
    TEstadoCriatura &e = c.e;
    QVector<QStringList> *tabela = c.m.Form().Pericias();
    TLinhasPericias p;
    // Without a skill table the result stays empty. The skill line and both summary tags are still
    // written, so a reader finds them in their usual place.
    if (tabela) {
        // No armour-check penalty; each rank costs one point.
        p = LinhasPericias(*tabela, c.mod, c.chave, 0, NumeroCriatura(c.v.tamanho.value(QStringLiteral("ESCONDER"))),
                           [](int, int graduacao) { return graduacao; });
        const int disponiveis = PontosPericiaDisponiveis(e, c.v.dvRaciais, c.mod[3]);
        // A creature with Intelligence 0 has no skill points, whatever its dice would give, and
        // shows "(0/0)". Otherwise the text reads like "(12/15)", spent before available.
        c.m.Form().MostraPontosPericia(c.v.atributos[3] == 0 ? QStringLiteral("(0/0)")
                                                             : QLatin1Char('(') + QString::number(p.gastos) + QLatin1Char('/') +
                                                                   QString::number(disponiveis) + QLatin1Char(')'));
    }
    p.partes.chop(2);
    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Perícias:"), p.partes);
    Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
    c.ea.resumoImpressao += QStringLiteral("<PRC>") + p.lista + QStringLiteral("</PRC>");
    c.ea.resumo += QStringLiteral("<PRC>]") + p.resumo + QStringLiteral("</PRC>");

    QString qualidades;
    const QString rd = e.rd();
    // The reduction counts only when its text holds a digit; a blank or a dash adds nothing to the
    // page or the summary.
    if (!Uteis::DigitsOnly(rd).isEmpty()) {
        qualidades += QStringLiteral("Redução de Dano ") + rd + QStringLiteral(", ");
        c.ea.resumo += QStringLiteral("<RD>") + rd + QStringLiteral("</RD>");
    }
    if (e.rm >= 1) {
        qualidades += QStringLiteral("Resistência a Magia ") + QString::number(e.rm) + QStringLiteral(", ");
        c.ea.resumo += QStringLiteral("<RM>") + QString::number(e.rm) + QStringLiteral("</RM>");
    }
    // Regeneration goes to the summary alone here; unlike magic resistance it adds no text of its
    // own to the qualities.
    if (e.regeneracao >= 1)
        c.ea.resumo += QStringLiteral("<RCA>") + QString::number(e.regeneracao) + QStringLiteral("</RCA>");
    qualidades += TextoEspeciais(e.especiais, QStringLiteral("Q"));
    if (c.v.truques > 0)
        qualidades += QStringLiteral("Truques Adicionais (") + QString::number(c.v.truques) + QStringLiteral("), ");
    // The features of the kind's table are qualities; the rest of the table are its feats.
    QVector<QStringList> talentos;
    // Each entry goes to one of the two lines, so a feature of the kind is not repeated among the
    // feats. DescricoesAliado still describes the full table, features included.
    for (const QStringList &t : e.talentos) {
        if (QualidadeDoTipoAliado(t.value(0)))
            qualidades += t.value(1) + QStringLiteral(", ");
        else
            talentos << t;
    }
    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Qualidades Especiais:"), qualidades);
    Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
    c.ea.resumoImpressao += QStringLiteral("<QESP>") + qualidades + QStringLiteral("</QESP>");
    c.ea.resumo += QStringLiteral("<QESP>") + qualidades + QStringLiteral("</QESP>");

    // Looks through the full table and not the filtered feats, so that a kind feature with one of
    // these ids also grants the critical immunity.
    for (const QStringList &t : e.talentos) {
        const int id = NumeroCriatura(t.value(0));
        if (id == 1211 || id == 2461)
            c.ea.imuneCritico = true;
    }
    LinhaTalentos(talentos);
}

// Ecology, challenge, treasure, alignment, advancement, level adjustment and the load.
void EcologiaAliado(PaginaAliadoCtx &c)
{
    TEstadoCriatura &e = c.e;
    TValoresAliado &v = c.v;
    LinhasOrigem(e.registro, v.ambiente, v.clima, v.organizacao);
    // Ratings of 1 or less keep their fraction: 0.5 is shown as one half. The rounded value goes
    // back into the creature state, so the text below and whoever reads it later agree.
    if (e.nd > 1)
        e.nd = ArredondaPar(e.nd);
    const QString nd = Bestiario::TextoND(e.nd);
    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Nível de Desafio:"), nd);
    c.ea.resumo += QStringLiteral("<ND>") + nd + QStringLiteral("</ND>");
    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Tesouros:"), TextoTesouros(e.registro));
    const QString t1 = v.tendencias[1];
    // The curse replaces only the second half of the alignment with "Mau", and only in what is
    // written here; the build's own value is left untouched.
    const QString t2 = AmaldicoadoAliado(c.m.Entrada()) ? QStringLiteral("Mau") : v.tendencias[2];
    c.ea.resumo += QStringLiteral("<TEN>") + t1 + QLatin1Char('/') + t2 + QStringLiteral("</TEN>");
    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Tendência:"), t1 + QLatin1Char('/') + t2);
    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Progressão:"), TextoProgressao(e.registro));
    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Ajuste de Nível:"), QString::number(v.ajuste));

    // A creature without a row in the animal table yields a blank mount kind, and the footnote on
    // exotic saddles below is then left out.
    const TRegistroCriatura animal =
        LinhaPagAliado(QStringLiteral("SELECT PES, TIPO_MONT FROM animal WHERE ID = ?"), {qlonglong(NumeroCriatura(e.id))});
    const QString bipede = e.registro.value(QStringLiteral("BIPEDE")).trimmed();
    Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
    // Values "Q" and "R" of BIPEDE pass as true to the load text, the same test that gives the
    // stability bonus in the manoeuvres. The load follows the Strength score, not the modifier.
    Uteis::BuildPage(QStringLiteral("CampoValor"),
                     c.m.Entrada().tipo == QLatin1String("Montaria") ? QStringLiteral("Carga da Montaria: ") : QStringLiteral("Carga: "),
                     TextoCarga(v.tamanho, bipede == QLatin1String("Q") || bipede == QLatin1String("R"), v.atributos[0]));
    if (animal.value(QStringLiteral("TIPO_MONT")).contains(QStringLiteral("Com")))
        Uteis::BuildPage(QStringLiteral("LinhaSimples"),
                         QStringLiteral("* Se esta não é uma montaria comum, para montá-la são necessários Sela e equipamentos exóticos"));
}

// A description's lines with something on them, written as they are.
void LinhasSimplesAliado(const QString &titulo, const QString &texto)
{
    QStringList linhas;
    // Carriage returns become line feeds first, so "\r\n" gives an extra empty line, which the
    // trim test drops. Kept lines retain their indentation, because only the test is trimmed.
    for (const QString &l : QString(texto).replace(QLatin1Char('\r'), QLatin1Char('\n')).split(QLatin1Char('\n')))
        if (!l.trimmed().isEmpty())
            linhas << l;
    // With nothing to print the heading is left out too, so callers may pass a missing description
    // without checking it.
    if (linhas.isEmpty())
        return;
    Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
    Uteis::BuildPage(QStringLiteral("LinhaNegrito"), titulo);
    for (const QString &l : linhas)
        Uteis::BuildPage(QStringLiteral("LinhaSimples"), l);
}

void DescricoesAliado(PaginaAliadoCtx &c)
{
    const TEstadoCriatura &e = c.e;
    LinhasSimplesAliado(QStringLiteral("Descrições da Criatura:"), e.registro.value(QStringLiteral("DESCRICAO")));
    DescricoesTalentos(e.talentos);
    DescricoesClasse(e);
    LinhasSimplesAliado(QStringLiteral("Descrições do Modelo ") + e.registroModelo1.value(QStringLiteral("MODELO")) +
                            QLatin1Char(':'),
                        e.registroModelo1.value(QStringLiteral("DESCRICAO")));
    LinhasSimplesAliado(QStringLiteral("Descrições do Tipo ") + c.v.tipo + QLatin1Char(':'),
                        e.registroTipo.value(QStringLiteral("DESCRICAO")));
    if (c.v.subtipos.trimmed().isEmpty())
        return;
    Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
    Uteis::BuildPage(QStringLiteral("LinhaNegrito"), QStringLiteral("Descrições dos SubTipos:"));
    // The subtypes come as a comma list. Each is trimmed and looked up by its name as stored; the
    // proper-case form serves only as the label. A name without a row still prints its label, with
    // no text after it.
    for (const QString &sub : c.v.subtipos.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString nome = sub.trimmed();
        const TRegistroCriatura t = LinhaPagAliado(QStringLiteral("SELECT DESCRICAO FROM tipo WHERE NOME = ?"), {nome});
        Uteis::BuildPage(QStringLiteral("CampoValor"), Uteis::ProperCase(nome) + QLatin1Char(':'), t.value(QStringLiteral("DESCRICAO")));
    }
}
}

// The last step of a build: it needs the creature state, the modifiers and the ally's values
// already final. Every method called here appends to the same open page and to the two summaries,
// so the order of the calls is the order of the printed block. Only the print summary is started
// here; the ally summary continues from what earlier steps wrote.
void TEtapasAliado::Pagina(TMontaAliado &m)
{
    TEstadoCriatura &e = EstadoCriatura();
    TEstadoAliado &ea = EstadoAliado();
    TValoresAliado &v = ea.v;
    // The values follow the order of the struct's fields, so a field added there needs its value
    // at the same place here.
    PaginaAliadoCtx c{m, e, ea, v, CriaturaRegras().modificadores, ea.chave, int(CriaturaRegras().bba)};
    const TEntradaAliado &en = m.Entrada();

    // Heading: the print summary starts afresh.
    Uteis::BuildPage(QStringLiteral("Iniciar"));
    ea.resumoImpressao = QStringLiteral("<ID>") + e.id + QStringLiteral("</ID>");
    const QString sufixo = AmaldicoadoAliado(en) ? QStringLiteral(" - Amaldiçoado") : QString();
    const QString sub = v.subtipos.trimmed().isEmpty() ? QString() : QStringLiteral(" - ") + v.subtipos;
    const QString parenteses = QStringLiteral(" (") + e.tamanho + sub + sufixo + QLatin1Char(')');
    const QString nome = m.Form().Nome();
    // A named ally has its own name as title and the creature's name moves to the line below.
    // Without a name the creature's takes the title, and the print summary gets no "<NOME>".
    if (!nome.isEmpty()) {
        Uteis::BuildPage(QStringLiteral("Titulo"), nome);
        ea.resumoImpressao += QStringLiteral("<NOME>") + nome + QStringLiteral("</NOME>");
        Uteis::BuildPage(QStringLiteral("Centro"), v.nome + QStringLiteral(", ") + v.tipo + parenteses);
    } else {
        Uteis::BuildPage(QStringLiteral("Titulo"), v.nome);
        Uteis::BuildPage(QStringLiteral("Centro"), v.tipo + parenteses);
    }

    // The catalogue's picture only, and only a web address.
    QString imagem;
    try {
        // When the catalogue hook is set it answers in place of the server, even with a session
        // open.
        if (imagemCatalogo)
            imagem = imagemCatalogo(e.id).trimmed();
        else if (!Sessao().vToken.isEmpty())   // without a session the server has nothing to say
            imagem = Bestiario::ImagemServidor(QStringLiteral("monstro"),
                                               QStringLiteral("ID = 0") + QString::number(NumeroCriatura(e.id)))
                         .trimmed();
    } catch (const std::exception &ex) {
        // A picture that cannot be read is no reason to lose the stat block.
        Uteis::AppendError(QStringLiteral("TFrmAliados.MontaMON - imagem: ") + QString::fromUtf8(ex.what()));
    }
    // EnderecoRecusado gives a reason when it turns an address down, so a non-empty answer clears
    // the picture. This has to come before both uses: the page line and the list handed to the
    // form.
    if (!imagem.isEmpty() && !Bestiario::EnderecoRecusado(imagem).isEmpty())
        imagem.clear();
    if (!imagem.isEmpty())
        Uteis::BuildPage(QStringLiteral("Imagem"), imagem);
    ea.resumoImpressao += QStringLiteral("<MONSTRO>") + v.nome + QStringLiteral("</MONSTRO><TIPO>") + v.tipo +
                          QStringLiteral("</TIPO><TAMANHO>") + e.tamanho + QStringLiteral("</TAMANHO>");

    DefesasPvAliado(c);
    DefesasAliado(c);
    EspeciaisAliado(c);
    AtaquesAliado(c);
    PericiasEQualidadesAliado(c);
    EcologiaAliado(c);
    DescricoesAliado(c);
    Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Fonte:"), ea.fonte);
    // The source line belongs to this build only; left in place, it would turn up on the next ally
    // that sets none.
    ea.fonte.clear();

    // Closing the page returns its text, so every BuildPage call must come before this line. The
    // copy in the ally state lets the page be read after another page has been built.
    ea.pagina = Uteis::FecharPagina();
    m.Form().MostraPagina(ea.pagina, imagem.isEmpty() ? QStringList() : QStringList{imagem});

    // The end-turn item follows the campaign's turn, read now.
    QString turno;
    // The hook answers first; otherwise the server is asked, and only with a session and a valid
    // campaign id. If neither applies or the reading fails, the turn stays empty. The page is
    // already on the form by then, so a failure here costs only the end-turn item.
    try {
        if (turnoCampanha) {
            turno = turnoCampanha();
        } else if (!Sessao().vToken.isEmpty()) {
            const std::optional<qint64> cmp = Uteis::IdValido(Sessao().vID_CMP);
            if (cmp)
                turno = Uteis::LookupName(QStringLiteral("campanha"), QStringLiteral("campanha"), QStringLiteral("TURNO"),
                                          QString::number(*cmp));
        }
    } catch (const std::exception &ex) {
        Uteis::AppendError(QStringLiteral("TFrmAliados.MontaMON - turno: ") + QString::fromUtf8(ex.what()));
    }
    // Called whatever the answer, so that an item left visible by an earlier build is hidden once
    // the turn has passed to someone else.
    m.Form().MostraFimTurno(TurnoDoAliado(turno, ea.chave));
    m.Form().IniciaRedimensionamento();
}
