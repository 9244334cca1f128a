#pragma once
// The palette and contrast check of a window in a theme: every colour its widgets' sheets
// name and every highlight is of the theme's palette, and every label and button text is
// written in a palette colour that reaches 4.5:1 (WCAG) on what most of the widget's
// pixels show in the window's picture.

#include "Temas.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace ContrasteTela {

// WCAG relative luminance and contrast.
inline double Luminancia(const QColor &c)
{
    auto canal = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * canal(c.redF()) + 0.7152 * canal(c.greenF()) + 0.0722 * canal(c.blueF());
}
inline double Contraste(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

// The colours a widget's own sheet names, except an outline of width 0 (not drawn).
inline QStringList CoresDaFolha(const QString &folha)
{
    QString f = folha;
    f.remove(QRegularExpression(QStringLiteral("border:\\s*0px\\s+solid\\s+[^;}]+")));
    f.remove(QRegularExpression(QStringLiteral("url\\([^)]*\\)")));
    f.remove(QRegularExpression(QStringLiteral("/\\*.*?\\*/"), QRegularExpression::DotMatchesEverythingOption));
    QStringList cores;
    auto it = QRegularExpression(QStringLiteral("#[0-9A-Fa-f]{6}\\b|\\b(black|white|blue|red)\\b|rgba?\\([^)]*\\)"))
                  .globalMatch(f);
    while (it.hasNext())
        cores << it.next().captured(0);
    return cores;
}

inline bool NaPaleta(const QColor &c, const QList<QColor> &paleta)
{
    return std::any_of(paleta.begin(), paleta.end(), [&](const QColor &p) { return p.rgb() == c.rgb(); });
}

// What fails in the window as `imagem` shows it; `pular` leaves widgets out.
inline QStringList Falhas(QWidget *janela, const QImage &imagem, const QList<QColor> &paleta,
                          const std::function<bool(const QWidget *)> &pular = {})
{
    QStringList r;
    const QList<QWidget *> todos = QList<QWidget *>{janela} + janela->findChildren<QWidget *>();
    for (QWidget *w : todos) {
        if (!w->isVisibleTo(janela) && w != janela)
            continue;
        // A dialog parented to the window is painted in its own picture, not this one.
        if (w->window() != janela || (pular && pular(w)))
            continue;
        for (const QString &cor : CoresDaFolha(w->styleSheet()))
            if (!NaPaleta(QColor::fromString(cor), paleta))
                r << w->objectName() + QStringLiteral(" usa ") + cor;
        if (!NaPaleta(w->palette().color(QPalette::Highlight), paleta))
            r << w->objectName() + QStringLiteral(" realça com ") + w->palette().color(QPalette::Highlight).name();

        QString texto;
        if (auto *l = qobject_cast<QLabel *>(w); l && l->pixmap().isNull())
            texto = l->text();
        else if (auto *b = qobject_cast<QAbstractButton *>(w))
            texto = b->text();
        if (texto.trimmed().isEmpty() || !w->isEnabled())
            continue;
        const QColor frente = w->palette().color(w->foregroundRole());
        if (!NaPaleta(frente, paleta))
            r << w->objectName() + QStringLiteral(" escreve em ") + frente.name();
        // The background is what most of the widget's pixels show (text is the minority).
        QRect q = QRect(w->mapTo(janela, QPoint(0, 0)), w->size()).adjusted(3, 3, -3, -3);
        if (qobject_cast<QCheckBox *>(w))
            q.setLeft(q.left() + 24);  // the tick box is not the background
        if (qobject_cast<QRadioButton *>(w))
            q.setLeft(q.left() + 22);
        q &= imagem.rect();
        std::vector<double> fundo;
        for (int y = q.top(); y <= q.bottom(); ++y)
            for (int x = q.left(); x <= q.right(); ++x)
                fundo.push_back(Luminancia(QColor(imagem.pixel(x, y))));
        if (fundo.empty())
            continue;
        std::nth_element(fundo.begin(), fundo.begin() + fundo.size() / 2, fundo.end());
        const double c = Contraste(Luminancia(frente), fundo[fundo.size() / 2]);
        if (c < 4.5)
            r << QStringLiteral("%1 \"%2\" %3 contraste %4").arg(w->objectName(), texto, frente.name()).arg(c);
    }
    return r;
}

}
