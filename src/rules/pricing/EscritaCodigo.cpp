/*
 * Writes item codes, one function for each kind of item, by joining tag items in a fixed order.
 * The helpers return empty text for a part that is not there, so the writers can join them without
 * testing first. Metamagic, for the kinds that carry it, comes last. TCodigoLido ends a value at
 * the next "|" and takes a tag's first occurrence, so both the bars and the order matter to
 * whoever reads the code back.
 */
#include "EscritaCodigo.h"

#include <QRegularExpression>
#include <cmath>

namespace Preco {

QString TUso::Texto() const
{
    // Only PorDia and Cargas use the quantity: 3 gives "3/dia" or "3", while Uma writes "1"
    // whatever the quantity holds.
    switch (tipo) {
    case PorDia:
        return QString::number(quantidade) + QStringLiteral("/dia");
    case SemLimite:
        return QStringLiteral("Sem Limite");
    case Cargas:
        return QString::number(quantidade);
    case Uma:
        return QStringLiteral("1");
    case SempreAtiva:
        return QStringLiteral("Sempre Ativa");
    case Comando:
        return QStringLiteral("Comando");
    }
    return QString();
}

namespace {

QString IdOuVazio(int id)
{
    // A missing id leaves its place empty but keeps the brackets around it, so the fields after it
    // do not shift.
    return id > 0 ? QString::number(id) : QString();
}

QString CodigoEntrada(const TEntradaMagia &e)
{
    // Spell 12, three times a day, level 5, class 2 gives "12[3/dia][5][2]", the order in which
    // EntradasMagia reads the fields back.
    return IdOuVazio(e.idMagia) + u'[' + e.uso.Texto() + QStringLiteral("][") + QString::number(e.nivel)
        + QStringLiteral("][") + IdOuVazio(e.idClasse) + u']';
}

// "<HSM>" entries each closed by "-", and its "|" when asked.
QString ItemMagias(const QList<TEntradaMagia> &magias, bool fecha = true)
{
    if (magias.isEmpty())
        return QString();
    QString r = QStringLiteral("<HSM>");
    for (const TEntradaMagia &e : magias)
        r += CodigoEntrada(e) + u'-';
    // Without fecha the caller must add the "|" itself, or the value runs on into what follows.
    return fecha ? r + u'|' : r;
}

QString ItemIds(const QString &tag, const QList<int> &ids)
{
    QString lista;
    // Ids 5, 0 and 8 give "5-8-". The dash after the last id is needed, because IdsLista ignores a
    // piece that no dash closes.
    for (int id : ids)
        if (id > 0)
            lista += QString::number(id) + u'-';
    return lista.isEmpty() ? QString() : tag + lista + u'|';
}

QString ItemMeta(const QList<TGrupoMeta> &grupos)
{
    QString r;
    for (const TGrupoMeta &g : grupos) {
        // A group counts by its first feat; without it, the second one is dropped too. Spell 12
        // with only feat 40 gives "[12;40]".
        if (g.talento1 <= 0)
            continue;
        r += u'[' + IdOuVazio(g.idMagia) + u';' + QString::number(g.talento1);
        if (g.talento2 > 0)
            r += u';' + QString::number(g.talento2);
        r += u']';
    }
    return r.isEmpty() ? QString() : QStringLiteral("<MET>") + r + u'|';
}

QString ItemMaterial(int id, const QString &itens = QString())
{
    // The extra items go in verbatim after the bar, and only along with a material.
    return id > 0 ? QStringLiteral("<CMAT>") + QString::number(id) + u'|' + itens : QString();
}

QString ItemTamanho(int tamanho)
{
    return QStringLiteral("<TAM>") + QString::number(qBound(0, tamanho, 9)) + u'|';
}

// Weapons and ammunition: "<AC>1|" alone marks masterwork.
QString ItemAtaque(int melhoria)
{
    if (melhoria == 0)
        return QStringLiteral("<AC>1|");
    // Both places of %1 take the same number: 2 gives "<AC>2|<DN>2|". A negative value writes
    // nothing, not even masterwork.
    if (melhoria > 0)
        return QStringLiteral("<AC>%1|<DN>%1|").arg(melhoria);
    return QString();
}

QString ItemDefesa(int melhoria)
{
    // Zero is written here as "<CA>0|"; only a negative value leaves the item out.
    return melhoria >= 0 ? QStringLiteral("<CA>%1|").arg(melhoria) : QString();
}

QString ItemValor(const QString &digitado, bool comBarraAntes)
{
    const std::optional<double> v = ValorDiferenciado(digitado);
    if (!v || *v == 0)
        return QString();
    // The form with the bar in front leaves its value open and relies on Fecha to close it; the
    // other form closes itself. Blank, unreadable or zero input has already returned empty text.
    return comBarraAntes ? QStringLiteral("|<VLR>") + NumeroCurto(*v) : QStringLiteral("<VLR>") + NumeroCurto(*v) + u'|';
}

// The closing "|" of the calculators that close their code, then the metamagic.
QString Fecha(QString codigo, const QList<TGrupoMeta> &meta)
{
    if (!codigo.trimmed().isEmpty())
        codigo += u'|';
    return codigo + ItemMeta(meta);
}

QString UmaEntrada(const TEntradaMagia &e)
{
    return QStringLiteral("<HSM>") + CodigoEntrada(e) + u'|';
}

}

QString Escreve(const TCodigoArma &c)
{
    QString r = QStringLiteral("<BC>|<BTP>26|") + ItemTamanho(c.tamanho);
    if (c.reforco > 0)
        r += QStringLiteral("<CREF>%1|").arg(c.reforco);
    r += ItemMaterial(c.idMaterial, c.itensMaterial) + ItemAtaque(c.melhoria);
    // An unset second enhancement drops its abilities as well, while a set -1 is still written, as
    // "<PT2>-1|".
    if (c.melhoria2) {
        r += QStringLiteral("<PT2>%1|").arg(qBound(-1, *c.melhoria2, 99));
        r += ItemIds(QStringLiteral("<HB2>"), c.habilidades2);
    }
    r += ItemIds(QStringLiteral("<CHAB>"), c.habilidades) + ItemMagias(c.magias) + ItemValor(c.valorDiferenciado, true);
    return Fecha(r, c.metamagia);
}

QString Escreve(const TCodigoMunicao &c)
{
    const QString r = QStringLiteral("<BC>|<BTP>26|") + ItemMaterial(c.idMaterial) + ItemAtaque(c.melhoria)
        + ItemIds(QStringLiteral("<CHAB>"), c.habilidades) + ItemMagias(c.magias);
    return Fecha(r, c.metamagia);
}

QString Escreve(const TCodigoArmadura &c)
{
    QString r = QStringLiteral("<BF>|<BTP>26|") + ItemTamanho(c.tamanho);
    if (c.naoHumanoide)
        r += QStringLiteral("<NHM>|");
    if (c.cravos)
        r += QStringLiteral("<CRV>|");
    if (c.manopla)
        r += QStringLiteral("<MAN>|");
    r += ItemMaterial(c.idMaterial, c.itensMaterial) + ItemDefesa(c.melhoria) + ItemIds(QStringLiteral("<CHAB>"), c.habilidades)
        + ItemMagias(c.magias) + ItemValor(c.valorDiferenciado, true);
    return Fecha(r, c.metamagia);
}

QString Escreve(const TCodigoEscudo &c)
{
    QString r = QStringLiteral("<BF>|<BTP>2|") + ItemTamanho(c.tamanho);
    if (c.cravos)
        r += QStringLiteral("<CRV>|");
    r += ItemMaterial(c.idMaterial) + ItemDefesa(c.melhoria) + ItemIds(QStringLiteral("<CHAB>"), c.habilidades)
        + ItemMagias(c.magias) + ItemValor(c.valorDiferenciado, true);
    return Fecha(r, c.metamagia);
}

QString Escreve(const TCodigoGrimorio &c)
{
    // Cover and page follow the tag as two bare digits, so the bounds must keep each to one digit:
    // cover 3 and page 2 give "<BC>32". The bar added at the end closes them when both lists are
    // empty.
    const QString r = QStringLiteral("<BC>") + QString::number(qBound(0, c.capa, 5)) + QString::number(qBound(0, c.pagina, 4))
        + ItemIds(QStringLiteral("<CHAB>"), c.habilidades) + ItemIds(QStringLiteral("<CADL>"), c.armadilhas);
    return r + u'|';
}

QString Escreve(const TCodigoMaravilhoso &c)
{
    QString r = c.continuo ? QStringLiteral("<BF>|<ALV>0|") : QStringLiteral("<BC>|<ALV>0|");
    if (c.idBonus >= 0)
        r += QStringLiteral("<BTP>%1|").arg(c.idBonus);
    static const char *const tags[6] = {"<FOR>", "<DES>", "<CON>", "<INT>", "<SAB>", "<CAR>"};
    // Being set decides, not the value: an attribute set to 0 is written, an unset one is skipped.
    for (int i = 0; i < 6; ++i)
        if (c.atributos[i])
            r += QLatin1String(tags[i]) + QString::number(*c.atributos[i]) + u'|';
    if (c.resistenciaMagia)
        r += QStringLiteral("<RM>%1|").arg(*c.resistenciaMagia);
    if (c.ca)
        r += QStringLiteral("<CA>%1|").arg(*c.ca);
    if (c.resistencia)
        r += QStringLiteral("<FORT>%1|<REF>%1|<VON>%1|").arg(*c.resistencia);
    r += ItemMagias(c.magias);
    QString pericias;
    for (const TCodigoMaravilhoso::TPericia &p : c.pericias) {
        if (p.id <= 0)
            continue;
        // The separator goes in only once something was written, so skipped entries leave no stray
        // ";": "7[5];9[2]".
        if (!pericias.isEmpty())
            pericias += u';';
        pericias += QStringLiteral("%1[%2]").arg(p.id).arg(p.bonus);
    }
    if (!pericias.isEmpty())
        r += QStringLiteral("<PRC>") + pericias + u'|';
    // The closing bar comes before the price here, so ItemValor is asked for the form that carries
    // its own bar after the number.
    r += u'|';
    return r + ItemValor(c.valorDiferenciado, false) + ItemMeta(c.metamagia);
}

QString Escreve(const TCodigoCajado &c)
{
    QString r = QStringLiteral("<BC>|<BTP>26|");
    // ItemAtaque(0) would mark the staff as masterwork, so anything not above zero takes "<CA>0|"
    // instead.
    r += c.melhoria > 0 ? ItemAtaque(c.melhoria) : QStringLiteral("<CA>0|");
    // The spells are asked for unclosed, so this one bar closes them, or ends the code when there
    // are none.
    r += ItemMagias(c.magias, false) + u'|';
    return r + ItemMeta(c.metamagia);
}

QString EscreveBastao(const TCodigoUmaMagia &c)
{
    return QStringLiteral("<BC>|") + UmaEntrada(c.magia) + ItemMeta(c.metamagia);
}

QString EscrevePocao(const TCodigoUmaMagia &c)
{
    return UmaEntrada(c.magia) + ItemMeta(c.metamagia);
}

QString EscreveVarinha(const TCodigoUmaMagia &c)
{
    return QStringLiteral("<BC>") + ItemMaterial(c.idMaterial) + UmaEntrada(c.magia) + ItemMeta(c.metamagia);
}

QString EscrevePergaminho(const TCodigoUmaMagia &c)
{
    return QStringLiteral("<BC>") + UmaEntrada(c.magia) + ItemMeta(c.metamagia);
}

QString EscreveConjuracao(const TCodigoUmaMagia &c)
{
    return EscrevePergaminho(c);
}

std::optional<double> ValorDiferenciado(const QString &texto)
{
    // One optional separator is a decimal mark, never a thousands mark: "1.500" reads as 1.5 and
    // "1.234,56" is refused.
    static const QRegularExpression numero(QStringLiteral("^[+-]?(\\d{1,12})([.,](\\d{1,6}))?$"));
    const QString t = texto.trimmed();
    const QRegularExpressionMatch m = numero.match(t);
    if (!m.hasMatch())
        return std::nullopt;
    QString n = t;
    n.replace(u',', u'.');
    return n.toDouble();
}

QString NumeroCurto(double valor)
{
    if (!std::isfinite(valor))
        return QStringLiteral("0");
    QString t = QString::number(valor, 'f', 6);
    // Zeros are stripped only behind a decimal point: 1500 goes from "1500.000000" to "1500." to
    // "1500", and 2.5 ends as "2,5".
    if (t.contains(u'.')) {
        while (t.endsWith(u'0'))
            t.chop(1);
        if (t.endsWith(u'.'))
            t.chop(1);
    }
    // A tiny negative such as -0.0000001 rounds to "-0.000000" and is stripped to "-0", so the
    // sign is dropped here.
    if (t == QStringLiteral("-0"))
        t = QStringLiteral("0");
    t.replace(u'.', u',');
    return t;
}

}
