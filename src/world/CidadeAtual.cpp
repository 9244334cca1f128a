/*
 * Writes and reads the party's current place as a line of tagged fields. Climate, hemisphere,
 * surroundings and vegetation are stored as positions in the fixed lists at the top, so reordering
 * or inserting an entry there would change what saved records mean. Escreve and Le are the general
 * pair; Estrada and Barco derive a travelling record from the last city visited.
 */
#include "CidadeAtual.h"

#include "Tags.h"

namespace CidadeAtual {

const QStringList &Zonas()
{
    // The last item keeps its trailing blank: stored city documents hold it that way.
    static const QStringList l{QStringLiteral("Clima Equatorial"), QStringLiteral("Clima Tropical"),
                               QStringLiteral("Clima Subtropical"), QStringLiteral("Clima Frio"),
                               QStringLiteral("Clima Polar ")};
    return l;
}

const QStringList &Hemisferios()
{
    static const QStringList l{QStringLiteral("Norte"), QStringLiteral("Sul")};
    return l;
}

const QStringList &Ambientes()
{
    static const QStringList l{QStringLiteral("Mar"), QStringLiteral("Litoral"), QStringLiteral("Interior"),
                               QStringLiteral("Montanha")};
    return l;
}

const QStringList &Vegetacoes()
{
    static const QStringList l{QStringLiteral("Baixa"), QStringLiteral("Deserto"), QStringLiteral("Floresta"),
                               QStringLiteral("Urbano")};
    return l;
}

// The comparison is exact, capitals and blanks included: "Clima Polar" without its trailing blank
// gives -1.
int Posicao(const QStringList &lista, const QString &texto)
{
    return int(lista.indexOf(texto));
}

namespace {

QString CidadeAtualCampo(const char *tag, const QString &valor)
{
    const QString t = QString::fromLatin1(tag);
    return u'<' + t + u'>' + valor + QStringLiteral("</") + t + u'>';
}

// Any negative position is written as -1, the one mark for "nothing chosen".
QString CidadeAtualNumero(int v) { return QString::number(v < 0 ? -1 : v); }

// " 3 " reads as 3, while "abc", an empty text and "-2" read as -1. There is no upper limit,
// because the list is not known here, so a reader checks the size before indexing.
int CidadeAtualPosicao(const QString &texto)
{
    bool ok = false;
    const int v = texto.trimmed().toInt(&ok);
    return ok && v >= 0 ? v : -1;
}

}

QString Escreve(const TRegistroCidade &r)
{
    return CidadeAtualCampo("CIT", r.cit) + CidadeAtualCampo("NEW", r.novo) + CidadeAtualCampo("ALT", r.alt) +
           CidadeAtualCampo("ZON", CidadeAtualNumero(r.zon)) + CidadeAtualCampo("HEM", CidadeAtualNumero(r.hem)) +
           CidadeAtualCampo("AMB", CidadeAtualNumero(r.amb)) + CidadeAtualCampo("VEG", CidadeAtualNumero(r.veg));
}

QString Estrada(const TRegistroCidade &ultimaCidade)
{
    // Working on a copy keeps the altitude, zone, hemisphere and surroundings of the last city.
    // Position 0 of the vegetation is "Baixa".
    TRegistroCidade r = ultimaCidade;
    r.cit = QString::fromLatin1(kEstrada);
    r.novo = QStringLiteral("S");
    r.veg = 0;
    return Escreve(r);
}

QString Barco(const TRegistroCidade &ultimaCidade)
{
    // Put together by hand because its field order differs from that of Escreve. Surroundings 0
    // means "Mar".
    return CidadeAtualCampo("CIT", QString::fromLatin1(kBarco)) + CidadeAtualCampo("NEW", QStringLiteral("S")) +
           CidadeAtualCampo("ALT", QStringLiteral("0")) + CidadeAtualCampo("AMB", QStringLiteral("0")) +
           CidadeAtualCampo("VEG", QStringLiteral("0")) + CidadeAtualCampo("ZON", CidadeAtualNumero(ultimaCidade.zon)) +
           CidadeAtualCampo("HEM", CidadeAtualNumero(ultimaCidade.hem));
}

TRegistroCidade Le(const QString &texto)
{
    TRegistroCidade r;
    r.cit = Uteis::GetTag(texto, QStringLiteral("CIT"));
    r.novo = Uteis::GetTag(texto, QStringLiteral("NEW"));
    r.alt = Uteis::GetTag(texto, QStringLiteral("ALT"));
    r.zon = CidadeAtualPosicao(Uteis::GetTag(texto, QStringLiteral("ZON")));
    r.hem = CidadeAtualPosicao(Uteis::GetTag(texto, QStringLiteral("HEM")));
    r.amb = CidadeAtualPosicao(Uteis::GetTag(texto, QStringLiteral("AMB")));
    r.veg = CidadeAtualPosicao(Uteis::GetTag(texto, QStringLiteral("VEG")));
    return r;
}

}
