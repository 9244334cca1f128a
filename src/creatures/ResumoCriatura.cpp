#include "ResumoCriatura.h"

#include "Tags.h"

#include <QRegularExpression>
#include <QStringList>

namespace Criaturas {

namespace {

int inteiroResumo(const QString &t)
{
    static const QRegularExpression numero(QStringLiteral("^\\s*([-+]?\\d+)"));
    const QRegularExpressionMatch m = numero.match(t);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

}

int TAtaqueResumo::Quantidade() const
{
    const int n = inteiroResumo(quantidade);
    return n >= 1 ? n : 1;
}

QString TResumoCriatura::Tag(const QString &tag) const
{
    return Uteis::GetTag(texto, tag);
}

QVector<TAtaqueResumo> LeAtaquesResumo(const QString &atq)
{
    QVector<TAtaqueResumo> r;
    for (int n = 0; n <= 20; ++n) {
        const QString nome = QStringLiteral("AR") + QString::number(n);
        if (!atq.contains(QLatin1Char('<') + nome + QLatin1Char('>')))
            continue;
        // "|id||kind|ability|attack|damage|multiplier|bonus|count|"
        const QStringList f = Uteis::GetTag(atq, nome).split(QLatin1Char('|'));
        TAtaqueResumo a;
        a.numero = n;
        a.idItem = f.value(1).trimmed();
        a.tipo = f.value(3).trimmed();
        a.habilidade = f.value(4).trimmed();
        a.ataque = inteiroResumo(f.value(5));
        a.dano = inteiroResumo(f.value(6));
        a.multiplicador = f.value(7).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
        a.bonus = f.value(8);
        a.quantidade = f.value(9).trimmed();
        r << a;
    }
    return r;
}

TResumoCriatura LeResumoCriatura(const QString &resumo)
{
    TResumoCriatura r;
    r.texto = resumo;
    const auto tag = [&](const char *t) { return Uteis::GetTag(resumo, QLatin1String(t)); };
    r.pv = inteiroResumo(tag("PV"));
    r.pvMaximo = resumo.contains(QStringLiteral("<PVMAX>"));
    r.iniciativa = inteiroResumo(tag("INI"));
    r.bba = inteiroResumo(tag("BBA"));
    r.fortitude = inteiroResumo(tag("FRT"));
    r.reflexos = inteiroResumo(tag("REF"));
    r.vontade = inteiroResumo(tag("VON"));
    r.ca = tag("CA");
    r.caTotal = inteiroResumo(r.ca);
    static const QRegularExpression toque(QStringLiteral("T:\\s*([-+]?\\d+)")), surpresa(QStringLiteral("S:\\s*([-+]?\\d+)"));
    r.toque = toque.match(r.ca).captured(1).toInt();
    r.surpresa = surpresa.match(r.ca).captured(1).toInt();
    r.atq = tag("ATQ");
    r.pericias = tag("PRC");
    r.rd = tag("RD");
    r.rm = inteiroResumo(tag("RM"));
    r.regeneracao = inteiroResumo(tag("RCA"));
    r.tendencia = tag("TEN");
    r.ataques = LeAtaquesResumo(r.atq);
    return r;
}

}
