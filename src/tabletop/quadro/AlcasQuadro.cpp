#include "AlcasQuadro.h"

#include "Campos.h"
#include "MarcasQuadro.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace Alcas {

namespace {

double numeroAlca(const QString &t, double padrao) { return Marcas::Decimal(t, padrao); }

}

QString Zona(const QSizeF &tamanho, const QPointF &p)
{
    const bool baixo = p.y() > tamanho.height() - 10, direita = p.x() > tamanho.width() - 10;
    if (baixo && direita)
        return QStringLiteral("BR");
    if (baixo)
        return QStringLiteral("B");
    if (direita)
        return QStringLiteral("R");
    return {};
}

QSizeF Redimensiona(const QString &lado, const QSizeF &inicio, const QPointF &pressao, const QPointF &agora)
{
    QSizeF s = inicio;
    if (lado == QLatin1String("BR") || lado == QLatin1String("R"))
        s.setWidth(inicio.width() + agora.x() - pressao.x());
    if (lado == QLatin1String("BR") || lado == QLatin1String("B"))
        s.setHeight(inicio.height() + agora.y() - pressao.y());
    // A frame turned inside out is no frame: the smallest is one pixel.
    return QSizeF(std::max(1.0, s.width()), std::max(1.0, s.height()));
}

int LadoAjuste(const QString &grade)
{
    bool ok = false;
    const int g = grade.trimmed().toInt(&ok);
    return 10 * (ok ? g : 10);
}

QPointF PosicaoEditor(const QRectF &texto, double larguraMapa)
{
    const double y = texto.y() > 60 ? texto.y() - 56 : texto.y() + texto.height();
    return {std::min(texto.x(), larguraMapa - 320), y};
}

TTexto LeTexto(const QString &linha)
{
    TTexto t;
    const Cena::Campos c(linha);
    // The leading "|" leaves an empty first field; the text is the ninth value.
    if (c.Total() < 10)
        return t;
    t.valido = true;
    t.x = numeroAlca(c[2], 0);
    t.y = numeroAlca(c[3], 0);
    t.tamanho = int(numeroAlca(c[4], 0));
    const auto canal = [&](int i) { return std::clamp(int(numeroAlca(c[i], 255)), 0, 255); };
    t.cor = QColor(canal(5), canal(6), canal(7), canal(8));
    t.rotacao = numeroAlca(c[9], 0);
    // A text holding "|" keeps it: everything up to the row's last separator.
    t.texto = c.Resto(10);
    return t;
}

}
