#include "ClassesBeneficio.h"

#include "BeneficioTexto.h"
#include "Beneficios.h"
#include "EstadoRegras.h"
#include "Tags.h"
#include "Trace.h"

namespace Uteis {

namespace {

// A field may open with "||" before its first tag; what comes before that tag goes.
QString semAbertura(const QString &campo)
{
    QString t = campo;
    if (t.startsWith(QLatin1String("||"))) {
        const qsizetype a = t.indexOf(QLatin1Char('<'));
        if (a >= 0)
            t.remove(0, a);
    }
    return t;
}

// Whether the load condition n holds for the armour class and load category.
bool condicaoCarga(int n, const QString &armadura, const QString &carga)
{
    const bool semArmadura = armadura.isEmpty();
    const bool naoPesada = armadura != QStringLiteral("Pesada");
    const bool leve = carga == QLatin1String("Leve");
    const bool media = carga == QStringLiteral("Média");
    switch (n) {
    case 0:
        return semArmadura;
    case 1:
        return semArmadura && leve;
    case 2:
        return semArmadura && (leve || media);
    case 3:
        return (semArmadura || armadura == QLatin1String("Leve")) && leve;
    case 4:
        return naoPesada && leve;
    case 5:
        return naoPesada && (leve || media);
    default:
        return false;
    }
}

// Takes the next item (text before the first "|") off the field. Without a "|" the
// rest is the last item, so the walk always ends.
QString proximoItem(QString &campo)
{
    const qsizetype p = campo.indexOf(QLatin1Char('|'));
    QString item;
    if (p < 0) {
        item = campo;
        campo.clear();
    } else {
        item = campo.left(p);
        campo.remove(0, p + 1);
    }
    return item;
}

// Removes every occurrence of the mark together with its value: the text up to the next
// "F#" or "C#" (any case) or the item's end.
QString semMarcaEValor(QString item, const QString &marca)
{
    for (qsizetype a = item.indexOf(marca); a >= 0; a = item.indexOf(marca, a)) {
        qsizetype f = item.size();
        for (const QString &m : {TagBen::MarcaFixa, TagBen::MarcaCondicional}) {
            const qsizetype p = item.indexOf(m, a + marca.size(), Qt::CaseInsensitive);
            if (p >= 0 && p < f)
                f = p;
        }
        item.remove(a, f - a);
    }
    return item;
}

// One half of a "<BFC>" item: the other half's marks go with their values, this half's
// marks alone; an item only of the other half is empty.
QString metade(const QString &item, const QString &esta, const QString &outra)
{
    if (item.contains(outra) && !item.contains(esta))
        return QString();
    QString t = semMarcaEValor(item, outra);
    t.remove(esta, Qt::CaseInsensitive);
    return t;
}

}

QString BenefitClass(const QString &campo, bool criatura)
{
    if (campo.contains(TagBen::BC))
        return QStringLiteral("BC");
    if (campo.contains(TagBen::BFC))
        return QStringLiteral("BFC");
    if (!campo.contains(TagBen::BF))
        return QString();
    if (campo.contains(TagBen::LST))
        return QStringLiteral("LST");
    if (!campo.contains(TagBen::CNT))
        return QStringLiteral("BF");
    if (criatura)
        return QStringLiteral("CNT");
    const int n = TagInteger(TagBen::CNT, campo, 99);
    return condicaoCarga(n, EstadoBeneficios().classeArmadura, PersonagemRegras().carga) ? QStringLiteral("BF")
                                                                                          : QStringLiteral("CNT");
}

QString DivideBFC(const QString &campo, const QString &parte)
{
    ProcAtual() = QStringLiteral("Uteis.DivideBFC");
    TraceProc();
    QString t = semAbertura(campo);
    if (!t.contains(TagBen::BFC))
        return QString();

    QString r;
    const bool fixa = parte == QLatin1String("F");
    // The marker is the first tag; an item may follow it with or without a "|" between.
    const qsizetype gt = t.indexOf(QLatin1Char('>'));
    t.remove(0, gt + 1);
    if (fixa) {
        if (t.startsWith(QLatin1Char('|')))
            t.remove(0, 1);
        r = QStringLiteral("<BF>|");
    } else {
        const qsizetype p = t.indexOf(QLatin1Char('|'));
        r = QStringLiteral("<BC>|") + (p < 0 ? t + QLatin1Char('|') : t.left(p + 1));
        t = p < 0 ? QString() : t.mid(p + 1);
    }
    const QString &esta = fixa ? TagBen::MarcaFixa : TagBen::MarcaCondicional;
    const QString &outra = fixa ? TagBen::MarcaCondicional : TagBen::MarcaFixa;
    while (!t.trimmed().isEmpty())
        r += metade(proximoItem(t), esta, outra) + QLatin1Char('|');
    return r;
}

QString DivideVA(const QString &campo, const QString &marca)
{
    ProcAtual() = QStringLiteral("Uteis.DivideVA");
    TraceProc();
    QString t = semAbertura(campo);
    QString r = QStringLiteral("<BC>|");
    t = t.mid(t.indexOf(QLatin1Char('|')) + 1) + QLatin1Char('|');
    t.replace(QLatin1String("||"), QLatin1String("|"));
    const QString &fora = marca == QLatin1String("V") ? TagBen::MarcaAtor : TagBen::MarcaAlvo;
    while (!t.trimmed().isEmpty()) {
        const qsizetype p = t.indexOf(QLatin1Char('|'));
        QString item = p < 0 ? t : t.left(p + 1);
        t.remove(0, item.size());
        if (item.contains(fora))
            item.clear();
        r += item;
    }
    return r;
}

QVector<QStringList> &ActivatableBenefits()
{
    static QVector<QStringList> t;
    return t;
}

void BenefitRegistry(const QString &actionId, const QString &nome, const QString &beneficios, const QString &max,
                     const QString &tempo, const QString &oportunidade, const QString &automacao,
                     const QString &origem)
{
    const QStringList linha{actionId, nome, beneficios, max, tempo, oportunidade, automacao, origem};
    for (QStringList &l : ActivatableBenefits()) {
        if (l.value(0) == actionId && l.value(1) == nome) {
            l = linha;
            return;
        }
    }
    ActivatableBenefits().append(linha);
}

}
