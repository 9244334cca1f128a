/*
 * Works out the figures of a character merged with a shape: ability scores, base attack, challenge
 * rating, hit points, speeds and armour class. The functions keep no state of their own; they take
 * stored texts and numbers and return new values. Speeds pass through several of them: EmVigor
 * picks the faster of two rows, ComArmadura lowers that result, and NotaArmadura and
 * TextoMovimento turn rows of the same layout into text. Texts that can't be read as numbers fall
 * back to a default instead of stopping the calculation.
 */
#include "EstatisticasForma.h"

#include "Listas.h"
#include "Numeros.h"
#include "TextosRegras.h"

#include <algorithm>
#include <cmath>

namespace Formas {

namespace {

// Blank or non-numeric text gives padrao, so each caller decides what a missing column means.
int inteiroEstat(const QString &t, int padrao)
{
    bool ok = false;
    const int n = t.trimmed().toInt(&ok);
    return ok ? n : padrao;
}

}

double LeReal(const QString &t)
{
    bool ok = false;
    const double d = QString(t.trimmed()).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok ? d : 0;
}

QString TextoDecimal(double v)
{
    QString t = QString::number(v, 'f', 2);
    // The test for a point keeps whole numbers intact: "10.00" loses its zeros and then the point,
    // and the loop stops at "10" rather than going on to "1". "10.50" ends as "10,5".
    while (t.contains(QLatin1Char('.')) && (t.endsWith(QLatin1Char('0')) || t.endsWith(QLatin1Char('.'))))
        t.chop(1);
    return t.replace(QLatin1Char('.'), QLatin1Char(','));
}

Atributos AtributosPorMetodo(const TMetodoForma &m, const Atributos &propostos, const Atributos &p)
{
    // Starts from the proposed scores, so a method that matches no branch below keeps the proposed
    // physical ones. Indices 3 to 5, the mental scores, are the character's in each case.
    Atributos r = propostos;
    for (int i = 3; i < 6; ++i)
        r[size_t(i)] = p[size_t(i)];
    if (MesmoNome(m.metodo, QStringLiteral("Alterar-se"))) {
        for (int i = 0; i < 3; ++i)
            r[size_t(i)] = p[size_t(i)];
    } else if (MesmoNome(m.metodo, QStringLiteral("Alterar Forma (Irda)"))) {
        // The creature's flag decides each physical score: "S" adds its column to the character's
        // own, "N" gives 0, and anything else keeps the character's.
        for (int i = 0; i < 3; ++i) {
            const QString f = m.flags[size_t(i)].trimmed().toUpper();
            if (f == QLatin1String("S"))
                r[size_t(i)] = inteiroEstat(m.colunas[size_t(i)], 0) + p[size_t(i)];
            else if (f == QLatin1String("N"))
                r[size_t(i)] = 0;
            else
                r[size_t(i)] = p[size_t(i)];
        }
    } else if (MesmoNome(m.metodo, QStringLiteral("Forma de Urso"))) {
        // The Strength increase depends on which creature was chosen. With another creature forca
        // stays -1 and the proposed scores are left alone; 0 or more also brings the fixed +2 and
        // +8.
        const int forca = m.idMonstro == 23 ? 20 : m.idMonstro == 548 ? 16 : m.idMonstro == 549 ? 8 : -1;
        if (forca >= 0) {
            r[0] = p[0] + forca;
            r[1] = p[1] + 2;
            r[2] = p[2] + 8;
        }
    } else if (MesmoNome(m.habilidade, QStringLiteral("Metamorfose Dracônica"))) {
        // Tested on the ability, not the method, and added on top of the proposed scores rather
        // than the character's.
        r[0] += 8;
        r[2] += 2;
    }
    // Comes last so that the cap also covers the increases made above, and it applies to the
    // mental scores too.
    if (m.teto18)
        for (int &v : r)
            v = std::min(v, 18);
    return r;
}

int BaseAtaqueTipo(const QString &bba, int dadosVida)
{
    const int progressao = inteiroEstat(bba, 15);
    // The fraction is dropped at the end only: 15 twentieths over 5 hit dice is 3.75, which gives
    // 3.
    return int(Uteis::Trunca(double(progressao) / 20.0 * dadosVida));
}

double NivelDesafio(double nd, int qtdDvCriatura, int dadosVida, const QString &idClasse, int nivelClasse,
                    const QString &ndDv)
{
    // A shape with no more hit dice than the catalogue creature keeps its rating; it is never
    // lowered here.
    if (qtdDvCriatura >= dadosVida)
        return nd;
    bool classe = false;
    idClasse.trimmed().toLongLong(&classe);
    // A numeric class id means the creature advances by class, so each extra hit die counts 1,
    // less the class levels.
    if (classe)
        return nd + dadosVida - qtdDvCriatura - nivelClasse;
    int porDv = inteiroEstat(ndDv, 1);
    // Zero or a negative step would break the divisions below, so it counts as 1.
    if (porDv <= 0)
        porDv = 1;
    // Each side is divided as a whole number before subtracting. With a step of 3, going from 4 to
    // 9 hit dice adds 9/3 - 4/3 = 3 - 1 = 2, while dividing the difference of 5 would add only 1.
    return nd + dadosVida / porDv - qtdDvCriatura / porDv;
}

TPVLicantropo PVLicantropo(int pvAtu, int pvBf, int pvDd, int pvTmp, int nivel, int deficit, int modConPersonagem,
                           int modConForma)
{
    TPVLicantropo r;
    r.pvCon = modConForma * nivel;
    r.pvMax = pvBf + pvDd + r.pvCon + pvTmp + 5 * deficit;
    // Swaps the Constitution share and leaves the wounds as they are: 30 points at level 5, with
    // the modifier going from 1 to 3, become 30 - 5 + 15 = 40.
    r.atual = pvAtu - nivel * modConPersonagem + nivel * modConForma;
    return r;
}

QString LinhaDadosVida(const QList<std::pair<int, QString>> &classes, int bonusCon, int pvMax)
{
    QStringList partes;
    // A class whose die text has no "d" is left out of the line.
    for (const auto &[nivel, dado] : classes)
        if (dado.contains(QLatin1Char('d')))
            partes << QString::number(nivel) + dado.trimmed();
    return partes.join(QStringLiteral(", ")) + QLatin1Char(' ') + Uteis::SignedText(bonusCon) + QStringLiteral(" (") +
           QString::number(pvMax) + QStringLiteral(" PV)");
}

Deslocamentos EmVigor(const Deslocamentos &criatura, const Deslocamentos &segunda)
{
    Deslocamentos r;
    // Index 4 is skipped because it holds the manoeuvrability, a name and not a number; it is
    // merged separately below.
    for (int i : {0, 1, 2, 3, 5})
        r[size_t(i)] = Uteis::FormatDecimal(QString(), QStringLiteral("V"),
                                            std::max(LeReal(criatura[size_t(i)]), LeReal(segunda[size_t(i)])));
    r[4] = Uteis::ManeuverabilityName(criatura[4], segunda[4], 0);
    return r;
}

QString TextoMovimento(const Deslocamentos &v, const Deslocamentos &c, const QString &tipoVoo)
{
    QString t;
    const auto parte = [&](int i, const QString &modo, bool primeira) {
        const double a = LeReal(v[size_t(i)]), b = LeReal(c[size_t(i)]);
        // A kind of movement is left out only when both its speeds are 0 or less.
        if (a <= 0 && b <= 0)
            return;
        if (!primeira)
            t += QStringLiteral(", ");
        t += Uteis::MovementText(TextoDecimal(a + b), modo);
    };
    parte(0, QStringLiteral("T"), true);
    parte(1, QStringLiteral("N"), false);
    parte(2, QStringLiteral("L"), false);
    parte(5, QStringLiteral("E"), false);
    parte(3, tipoVoo.trimmed(), false);
    // Without a land speed the first part written starts with ", ", so the comma is cut here and
    // the space by the final trim.
    if (t.startsWith(QLatin1Char(',')))
        t.remove(0, 1);
    return t.trimmed();
}

Deslocamentos ComArmadura(const Deslocamentos &emVigor)
{
    Deslocamentos r = emVigor;
    // Burrowing and manoeuvrability are not touched, and a blank speed stays blank instead of
    // becoming a formatted 0.
    for (int i : {0, 1, 2, 3})
        if (!r[size_t(i)].trimmed().isEmpty())
            r[size_t(i)] = Uteis::FormatDecimal(QString(), QStringLiteral("V"), Uteis::ReducedSpeed(LeReal(r[size_t(i)])));
    return r;
}

QString NotaArmadura(const Deslocamentos &emVigor)
{
    // Without trailing zeros ("9", "10,5"): cutting the first ",0" turned "9,00" into "90".
    return QStringLiteral(" (usando Armadura, deslocamento base ") + TextoDecimal(LeReal(emVigor[0])) + QStringLiteral("m)");
}

TClasseArmadura ClasseArmadura(const TEntradaCA &e)
{
    TClasseArmadura r;
    // A kept armour's limit holds for the armour class alone.
    r.modDestreza = e.armadura ? std::min(e.modDestreza, e.destrezaMaxima) : e.modDestreza;
    const int des = r.modDestreza;
    r.ca = e.acCa + des + 10;
    r.toque = r.ca;
    // Flat-footed loses a Dexterity bonus but keeps a penalty. With size -1, Dexterity 3 and
    // armour +5 limited to 2, the total is 16, touch 11 and flat-footed 14.
    r.surpresa = e.acCa + 10 + (des < 0 ? des : 0);
    QStringList partes;
    if (e.armadura) {
        r.ca += e.caArmadura;
        r.surpresa += e.caArmadura;
        partes << Uteis::SignedText(e.caArmadura) + QStringLiteral(" Armadura");
    }
    if (e.escudo) {
        r.ca += e.caEscudo;
        r.surpresa += e.caEscudo;
        partes << Uteis::SignedText(e.caEscudo) + QStringLiteral(" Escudo");
    }
    if (des != 0)
        partes << Uteis::SignedText(des) + QStringLiteral(" Destreza");
    if (e.acCa != 0)
        partes << Uteis::SignedText(e.acCa) + QStringLiteral(" Tamanho");
    for (const TBonusCA &b : e.bonus) {
        // Zero and negative values neither count nor appear in the text.
        if (b.valor <= 0)
            continue;
        partes << Uteis::SignedText(b.valor) + QLatin1Char(' ') + b.nome;
        r.ca += b.valor;
        if (b.toque)
            r.toque += b.valor;
        if (b.surpresa)
            r.surpresa += b.valor;
    }
    r.texto = QString::number(r.ca) + QStringLiteral(" (") + partes.join(QStringLiteral(", ")) + QStringLiteral("), Toque ") +
              QString::number(r.toque) + QStringLiteral(", Surpresa ") + QString::number(r.surpresa);
    return r;
}

QString AtivosComMarcas(const QString &ativos, bool armadura, bool escudo)
{
    QString r = ativos;
    const auto marca = [&r](const QString &m, bool vestido) {
        // The marker stands for a piece that is not worn, so wearing it removes the marker and not
        // wearing it inserts it.
        r = vestido ? Uteis::ListRemove(m, r) : Uteis::ListInsertSorted(m, r);
    };
    marca(QStringLiteral("AÇA_207"), armadura);
    marca(QStringLiteral("AÇA_208"), escudo);
    return r;
}

}
