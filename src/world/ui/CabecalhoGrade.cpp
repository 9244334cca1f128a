#include "CabecalhoGrade.h"

#include "RegioesMundo.h"
#include "Sessao.h"

#include <QPainter>

void TCabecalhoGrade::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (index.row() != 0)
        return QStyledItemDelegate::paint(painter, option, index);
    // The theme is read at each painting: a theme changed later repaints in its colour.
    painter->fillRect(option.rect, QColor::fromRgba(Mundo::CorCabecalho(Sessao().vTema)));
    // Both fills are light: a dark theme's light text would vanish on them.
    QStyleOptionViewItem o = option;
    o.palette.setColor(QPalette::Text, QColor(0x20, 0x20, 0x20));
    o.palette.setColor(QPalette::HighlightedText, QColor(0x20, 0x20, 0x20));
    QStyledItemDelegate::paint(painter, o, index);
}
