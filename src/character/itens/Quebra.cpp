/*
 * Works out how hard an item is to break and records it. Calcula builds hardness and hit points in
 * layers: the catalogue base, then the material, then a custom material, then the enhancement.
 * Aplica runs it, copies the numbers into the one shared ProtecaoUsada for a worn armour or
 * shield, and passes the record text to the writer it was given. PercentualDano later reads the
 * maximum back out of that text, so the order of its fields links the two.
 */
#include "Quebra.h"

#include "CatalogoItens.h"
#include "Consulta.h"
#include "Tags.h"

#include <algorithm>

namespace {

// A whole number at the start of the text ("+2" and "3|" read 2 and 3); fallback otherwise.
int inteiro(const QString &t, int padrao)
{
    bool ok = false;
    const int v = t.trimmed().toInt(&ok);
    if (ok)
        return v;
    // A decimal comma is accepted and the fraction dropped: "2,7" becomes 2.7 and then 2.
    const double d = t.trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok ? static_cast<int>(d) : padrao;
}

int valorTag(const QString &tag, const QString &custom)
{
    if (!custom.contains(tag))
        return 0;
    return inteiro(Uteis::TagValue(tag, custom), 0);
}

// The hardness a material gives, when it gives one.
void dureza(const QString &idMaterial, const ICatalogoItens &c, int &h)
{
    // A blank material, or one whose DUR is blank, leaves h as it was; a DUR that is filled but
    // unreadable sets 10.
    if (idMaterial.trimmed().isEmpty())
        return;
    const QString dur = c.Material(idMaterial, QStringLiteral("DUR"));
    if (!dur.trimmed().isEmpty())
        h = inteiro(dur, 10);
}

}

TProtecaoUsada &ProtecaoUsada()
{
    static TProtecaoUsada p;
    return p;
}

namespace Quebra {

TQuebra Calcula(const TQuebraEntrada &e, const ICatalogoItens &c)
{
    const auto cat = [&](const char *col) { return c.Item(e.idItem, QString::fromLatin1(col)); };
    int enc = 0;
    // The lower of the two tags counts for a weapon: <AC> 2 with <DN> 1 gives 1, and a missing tag
    // gives 0. The row's own classification picks the tags here, while the catalogue's picks the
    // hit points below.
    if (e.classificacao == QLatin1String("Arma"))
        enc = std::min(valorTag(QStringLiteral("<AC>"), e.custom), valorTag(QStringLiteral("<DN>"), e.custom));
    else if (e.classificacao.contains(QLatin1String("Armadura")) || e.classificacao == QLatin1String("Escudo"))
        enc = valorTag(QStringLiteral("<CA>"), e.custom);
    // The custom and catalogue bonuses do not add up: 1 and 2 give 2.
    const int b = std::max(enc, inteiro(cat("MAGICO"), 0));

    TQuebra q;
    int h = inteiro(cat("DUR"), 10);
    int p = 30;
    const QString classe = cat("CLASSIFICACAO");
    const QString similar = cat("SIMILAR");
    if (classe != QLatin1String("Arma")) {
        if (classe == QLatin1String("Armadura Leve"))
            p = 30;
        else if (classe == QStringLiteral("Armadura Média"))
            p = 50;
        else if (classe == QLatin1String("Armadura Pesada"))
            p = 60;
        else if (similar == QLatin1String("Broquel"))
            p = 20;
        else if (similar == QLatin1String("Escudo Grande") || similar == QLatin1String("Escudo de Corpo"))
            p = 40;
    } else {
        static const QStringList macias = {QStringLiteral("Cajado"), QStringLiteral("Clava"),
                                           QStringLiteral("Sasumata"), QStringLiteral("Tonfa")};
        // A weapon takes its base hardness from SIMILAR and ignores the DUR column read above.
        h = macias.contains(similar) ? 5 : 10;
        // The catalogue writes "Uma Mão": categories compare without case.
        const QString categoria = cat("CATEGORIA").trimmed();
        const auto eh = [&](const QString &nome) { return categoria.compare(nome, Qt::CaseInsensitive) == 0; };
        if (eh(QStringLiteral("Leve")))
            p = 20;
        else if (eh(QStringLiteral("Uma Mão")))
            p = 25;
        else if (eh(QStringLiteral("Duas Mãos")))
            p = 30;
        else if (eh(QStringLiteral("Dupla")))
            p = 40;
        else
            p = 30; // an unknown handling category gets the common maximum
    }
    // Order matters: the custom material replaces the catalogue material's hardness, and both must
    // come before the enhancement, which adds to whatever they leave.
    dureza(cat("MATERIAL"), c, h);
    if (e.custom.contains(QLatin1String("<CMAT>")))
        dureza(Uteis::TagValue(QStringLiteral("<CMAT>"), e.custom), c, h);
    // A one-handed weapon of hardness 10 with bonus 2 goes from 25 to 45 hit points and from 10 to
    // 14 hardness.
    if (b > 0) {
        p += 10 * b;
        h += 2 * b;
    }
    q.dureza = h;
    q.pv = p;
    q.registro = cat("QUEBRA") + QLatin1Char('|') + QString::number(h) + QLatin1Char('|') + QString::number(p) +
                 QLatin1Char('|') + cat("TIPO").left(1);
    return q;
}

FuncaoGravaColuna GravacaoPadrao()
{
    return [](const QString &id, const QString &coluna, const QString &valor) {
        Uteis::ServerSave(QStringLiteral("campanha"), QStringLiteral("itens"), id, coluna, QStringList{valor});
    };
}

TQuebra Aplica(const TQuebraEntrada &e, const QString &dp, const ICatalogoItens &catalogo,
               const FuncaoGravaColuna &grava)
{
    const TQuebra q = Calcula(e, catalogo);
    // Any other dp leaves the shared values untouched. They are set before the write, so they
    // already hold the new numbers if grava throws.
    if (dp == Armadura) {
        ProtecaoUsada().idArmadura = e.idLinha;
        ProtecaoUsada().durezaArmadura = q.dureza;
        ProtecaoUsada().pvArmadura = q.pv;
    } else if (dp == Escudo) {
        ProtecaoUsada().idEscudo = e.idLinha;
        ProtecaoUsada().durezaEscudo = q.dureza;
        ProtecaoUsada().pvEscudo = q.pv;
    }
    // An empty grava skips the storing, and the result is still returned.
    if (grava)
        grava(e.idLinha, QStringLiteral("QUEBRAR"), q.registro);
    return q;
}

double PercentualDano(const QString &pv, const QString &quebrar)
{
    bool ok = false;
    double maximo = quebrar.section(QLatin1Char('|'), 2, 2).trimmed().toDouble(&ok);
    if (!ok || maximo <= 0)
        maximo = 30;
    // With "S|14|45|C", a pv of "9" gives 20. An unreadable pv counts as 0, and the result is not
    // capped at 100.
    const double dano = pv.trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return (ok ? dano : 0) * 100.0 / maximo;
}

}
