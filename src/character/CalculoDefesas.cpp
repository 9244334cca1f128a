/*
 * Works out the defensive numbers of the open character: armour class with its touch and
 * flat-footed variants, the three saves, and the base attack. Defesas runs the three steps over
 * one TExecucaoAtivos, which carries the inputs in and the totals out. Each step also appends
 * tagged fields to run.resumo, and the first two write printable values to the sheet. Ability
 * modifiers and class rows come from PersonagemRegras, conditions and base saves from
 * EstadoPersonagem, and active bonuses from EstadoBeneficios, so those must be filled beforehand.
 */
#include "CalculoDefesas.h"

#include "Beneficios.h"
#include "CalculoAtivos.h"
#include "Campanha.h"
#include "EstadoPersonagem.h"
#include "Ficha.h"
#include "IBancoRegras.h"
#include "LeituraRegras.h"
#include "Listas.h"
#include "Numeros.h"
#include "RecordText.h"
#include "TabelasRegras.h"
#include "Tags.h"
#include "Texto.h"

#include <algorithm>
#include <cmath>

namespace CalculoAtivos {

namespace {

// Positions in r.modificadores, so the order must match that array.
enum { DefFor, DefDes, DefCon, DefInt, DefSab, DefCar };

bool NaListaDef(const QString &item, const QString &lista)
{
    return Uteis::ListContains(item, lista, true, true, true);
}

void ImprimeDef(TExecucaoAtivos &run, const QString &chave, const QString &valor)
{
    run.ficha.SetTexto(QStringLiteral("Imprimir"), chave, valor);
}

// Takes the tag name bare, unlike SomaDef, which expects it with its angle brackets.
void CampoDef(QString &resumo, const QString &tag, const QString &valor)
{
    resumo += QLatin1Char('<') + tag + QLatin1Char('>') + valor + QStringLiteral("</") + tag + QLatin1Char('>');
}

int SomaDef(const TExecucaoAtivos &run, const char *tag)
{
    return Uteis::SumBenefits(QLatin1String(tag), QStringLiteral("1"), run.dono, QStringLiteral("P"));
}

// Types whose printed value is zeroed before each calculation. A bonus type missing here would
// still be printed when present, but its old value would stay on the sheet once the bonus ended.
const QStringList &TiposCA()
{
    static const QStringList t = {
        QStringLiteral("ARD"), QStringLiteral("COB"), QStringLiteral("COM"), QStringLiteral("CUM"),
        QStringLiteral("DEB"), QStringLiteral("DEF"), QStringLiteral("EQP"), QStringLiteral("ESC"),
        QStringLiteral("ESM"), QStringLiteral("ESQ"), QStringLiteral("INÇ"), QStringLiteral("INE"),
        QStringLiteral("INT"), QStringLiteral("MEL"), QStringLiteral("MER"), QStringLiteral("NAT"),
        QStringLiteral("NCL"), QStringLiteral("NTM"), QStringLiteral("PER"), QStringLiteral("PRF"),
        QStringLiteral("RAC"), QStringLiteral("SAB"), QStringLiteral("SAG"), QStringLiteral("SOR"),
        QStringLiteral("TAM"), QStringLiteral("VEL"), QStringLiteral("MOV")};
    return t;
}

// Builds three totals side by side. ca starts with the whole benefit sum, while toque and surpresa
// start at 10 and pick up the entries their type allows. With Dexterity +3 and a single ARD>5 that
// counts when flat-footed but not for touch, ca is 18, toque 13 and surpresa 15 before any
// Dexterity kept in surprise.
void ClasseArmadura(TExecucaoAtivos &run)
{
    TEstadoPersonagem &e = EstadoPersonagem();
    const TPersonagemRegras &r = PersonagemRegras();
    const int des = r.modificadores[DefDes];
    const int con = r.modificadores[DefCon];
    const bool semArmadura = EstadoBeneficios().classeArmadura.isEmpty();

    // Stunned, blinded, flat-footed (unless he keeps his armour class when caught unaware):
    // the Dexterity bonus leaves armour class and touch, a penalty stays; helpless sets the
    // modifier outright, for flat-footed too.
    const int desCA = run.destrezaCA.NaCA(des, e.surpresa);
    const bool perdeDes = run.destrezaCA.Perdida(e.surpresa);

    const int soma = SomaDef(run, "<CA>");
    // A copy, because the loop below eats it from the front.
    QString detalhe = EstadoBeneficios().detalheBonus;
    // Talent 2521 puts Constitution in place of a lower Dexterity, unless Dexterity is currently
    // lost. With des 2, con 4 and soma 5, ca is 19, while toque still starts from Dexterity.
    int ca = 10 + ((!perdeDes && NaListaDef(QStringLiteral("2521"), e.PerAllTal) && con > des) ? con : desCA) + soma;
    const bool chahar = NaListaDef(QStringLiteral("1796"), run.itens);
    const bool dastana = NaListaDef(QStringLiteral("1973"), run.itens);
    // Wearing both pieces still gives a single point.
    if (chahar || dastana)
        ++ca;
    for (const QString &t : TiposCA())
        ImprimeDef(run, QStringLiteral("CA_") + t, QStringLiteral("0"));
    // Dexterity is left out here; the share kept when flat-footed is added after the class loop.
    int surpresa = 10;
    int toque = 10 + desCA;
    QString desc = desCA != 0 ? Uteis::SignedText(desCA) + QStringLiteral(" Destreza, ") : QString();
    // Noted when a real bonus was lost, not when the modifier was zero or a penalty.
    if (perdeDes && des > 0 && desCA == 0)
        desc += QStringLiteral("Sem Bônus de Destreza, ");

    // Rounds toward zero: an attack of 7 gives 3, and 1 gives nothing.
    const int meiaBBA = int(std::trunc(r.bba / 2));
    if (Campanha().vCA == 1 && meiaBBA > 0) {
        ca += meiaBBA;
        toque += meiaBBA;
        surpresa += meiaBBA;
        desc += QStringLiteral("Base + ") + QString::number(meiaBBA) + QStringLiteral(", ");
    }

    run.armaduraNatural = run.bonusArmadura = run.bonusEscudo = 0;
    // Entries look like TYPE>value| and each pass removes one, so the loop ends; a tail without a
    // closing bar is ignored. Values are not added to ca, because soma already holds them.
    while (detalhe.contains(QLatin1Char('|')) && detalhe.contains(QLatin1Char('>'))) {
        const qsizetype fim = detalhe.indexOf(QLatin1Char('|'));
        const QString entrada = detalhe.left(fim);
        detalhe.remove(0, fim + 1);
        const qsizetype seta = entrada.indexOf(QLatin1Char('>'));
        if (seta < 0)
            continue;
        const QString tipo = entrada.left(seta);
        bool ok = false;
        // Reads at most four characters, sign included; text that is not a number, or zero, drops
        // the entry.
        const int valor = entrada.mid(seta + 1, 4).trimmed().toInt(&ok);
        if (!ok || valor == 0)
            continue;
        // Natural armour is replaced by a later entry, while armour and shield add up:
        // ARD>4|MEL>1|ESC>2| leaves bonusArmadura 5 and bonusEscudo 2.
        if (tipo == QLatin1String("NAT"))
            run.armaduraNatural = valor;
        else if (tipo == QLatin1String("ARD") || tipo == QLatin1String("MEL"))
            run.bonusArmadura += valor;
        else if (tipo == QLatin1String("ESC") || tipo == QLatin1String("ESM"))
            run.bonusEscudo += valor;
        ImprimeDef(run, QStringLiteral("CA_") + tipo, QString::number(valor));
        if (Uteis::BonusTypeField(QString(), tipo, QStringLiteral("SU")) == QLatin1String("1"))
            surpresa += valor;
        if (Uteis::BonusTypeField(QString(), tipo, QStringLiteral("TO")) == QLatin1String("1"))
            toque += valor;
        desc += Uteis::SignedText(valor) + QLatin1Char(' ') + Uteis::BonusTypeField(QString(), tipo, QStringLiteral("BO"))
                + QStringLiteral(", ");
    }
    // ca already has this point; touch does not get it.
    if (chahar || dastana) {
        ++run.bonusArmadura;
        ++surpresa;
    }
    e.bonusConhecimento = 0;

    const Tabela &t = r.niveisClasse;
    // Floored at zero, so a low Wisdom never reduces armour class here.
    const int sab = std::max(0, r.modificadores[DefSab]);
    bool monge = false;
    for (int n = 1; n < t.size(); ++n) {
        const QString id = t[n].value(ColResumoClasse::ID).trimmed();
        // The flag grants the bonus once however many rows match. When nivelMonge is above zero,
        // the first row read triggers it whatever its id.
        if (!monge && (id == QLatin1String("9") || id == QLatin1String("22") || run.nivelMonge > 0)) {
            monge = true;
            if (!semArmadura) {
                desc += QStringLiteral("Sem Bônus de Monge por usar Armadura, ");
            } else if (run.carga != QLatin1String("Leve")) {
                desc += QStringLiteral("Sem Bônus de Monge por carga acima da Leve, ");
            } else {
                // The monk level alone gives this bonus; the class's level rows repeat it.
                const int k = run.nivelMonge / 5;
                ca += sab + k;
                toque += sab + k;
                surpresa += sab + k;
                ImprimeDef(run, QStringLiteral("CA_SAB"), Uteis::SignedText(sab));
                desc += Uteis::SignedText(sab) + QStringLiteral(" Sabedoria, ");
                if (run.nivelMonge > 4)
                    desc += Uteis::SignedText(k) + QStringLiteral(" Bônus de Monge, ");
            }
        }
        if (id == QLatin1String("428")) {
            ca += sab;
            ImprimeDef(run, QStringLiteral("CA_SAB"), Uteis::SignedText(sab));
            desc += Uteis::SignedText(sab) + QStringLiteral(" Sabedoria, ");
        }
        // Intelligence counts for ca and touch but not when flat-footed, and requires no armour.
        if ((id == QLatin1String("192") || id == QLatin1String("285")) && semArmadura) {
            const int i = std::max(0, r.modificadores[DefInt]);
            ca += i;
            toque += i;
            ImprimeDef(run, QStringLiteral("CA_INT"), Uteis::SignedText(i));
            desc += Uteis::SignedText(i) + QStringLiteral(" Inteligência, ");
        }
    }
    surpresa += run.destrezaCA.NaSurpresa(des);
    if (chahar)
        desc += QStringLiteral(" 1 Chahar-Aina, ");
    else if (dastana)
        desc += QStringLiteral(" 1 Dastana, ");

    run.ca = ca;
    run.toque = toque;
    run.surpresa = surpresa;
    run.campoCA = QString::number(ca) + QStringLiteral(" T:") + Uteis::SignedText(toque) + QStringLiteral(" S:")
                  + Uteis::SignedText(surpresa);
    ImprimeDef(run, QStringLiteral("CA"), QString::number(ca));
    ImprimeDef(run, QStringLiteral("SURPRESA"), Uteis::SignedText(surpresa));
    ImprimeDef(run, QStringLiteral("TOQUE"), Uteis::SignedText(toque));
    // Every piece of desc ends in a comma and a space, so cutting two characters removes the last
    // separator; the floor covers an empty desc.
    ImprimeDef(run, QStringLiteral("DescCA"),
            QStringLiteral(" (") + desc.left(std::max<qsizetype>(0, desc.size() - 2)) + QStringLiteral("), Toque ")
                + Uteis::SignedText(toque) + QStringLiteral(", Surpresa ") + Uteis::SignedText(surpresa));
    CampoDef(run.resumo, QStringLiteral("CA"), run.campoCA);
}

void Salvaguardas(TExecucaoAtivos &run)
{
    const TEstadoPersonagem &e = EstadoPersonagem();
    const TPersonagemRegras &r = PersonagemRegras();
    const int con = r.modificadores[DefCon], des = r.modificadores[DefDes], in = r.modificadores[DefInt],
              sab = r.modificadores[DefSab];
    // The fraction is cut after adding: 3.5 + 2 + 1 gives 6.
    run.fort = int(std::trunc(e.baseFort + con + SomaDef(run, "<FORT>")));
    const int ref = SomaDef(run, "<REF>");
    // Kept apart from run.ref so the Dexterity-based value survives when talent 352 switches the
    // save to a higher Intelligence.
    run.refDestreza = int(std::trunc(e.baseRef + des + ref));
    run.ref = (NaListaDef(QStringLiteral("352"), e.PerAllTal) && in > des) ? int(std::trunc(e.baseRef + in + ref))
                                                                       : run.refDestreza;
    run.von = int(std::trunc(e.baseVon + sab + SomaDef(run, "<VON>")));
    ImprimeDef(run, QStringLiteral("Fort"), Uteis::SignedText(run.fort));
    ImprimeDef(run, QStringLiteral("Ref"), Uteis::SignedText(run.ref));
    ImprimeDef(run, QStringLiteral("Von"), Uteis::SignedText(run.von));
    // The summary stores the save without its ability modifier: a fort of 6 with con 2 is written
    // as 4.
    CampoDef(run.resumo, QStringLiteral("FRT"), QString::number(run.fort - con));
    CampoDef(run.resumo, QStringLiteral("REF"), QString::number(run.ref - des));
    CampoDef(run.resumo, QStringLiteral("VON"), QString::number(run.von - sab));

    if (!Uteis::DigitsOnly(e.reducaoDano).isEmpty())
        CampoDef(run.resumo, QStringLiteral("RD"), e.reducaoDano);
    if (e.regeneracao > 0)
        CampoDef(run.resumo, QStringLiteral("RCA"), QString::number(e.regeneracao));
}

// Writes the result back to the shared PersonagemRegras as well as to run, so later readers of
// r.bba see the effect.
void AtaqueBase(TExecucaoAtivos &run)
{
    TPersonagemRegras &r = PersonagemRegras();
    const QString &origens = EstadoBeneficios().origensAtivas;
    // Effects that set the base attack to the character level; whole origin keys only.
    const bool nivel = NaListaDef(QStringLiteral("MAG_450"), origens) || NaListaDef(QStringLiteral("MAG_1395"), origens)
                       || NaListaDef(QStringLiteral("MAG_580"), origens);
    // Starts from bbaClasse rather than the current r.bba, so the class value returns once the
    // effect ends.
    r.bba = nivel ? double(run.nivel) : EstadoPersonagem().bbaClasse;
    run.bba = r.bba;
    CampoDef(run.resumo, QStringLiteral("BBA"), RecordText::FormatReal(r.bba));
}

}

// The order matters: ClasseArmadura reads r.bba before AtaqueBase replaces it, and the calls also
// fix the order of the tags in run.resumo.
void Defesas(TExecucaoAtivos &run)
{
    ClasseArmadura(run);
    Salvaguardas(run);
    AtaqueBase(run);
}

}
