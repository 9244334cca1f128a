#pragma once
// The header row of the places form's grids (regions, a shop's people, the search and the
// potions): filled with the theme's header colour as it is painted, its text drawn as usual.

#include <QStyledItemDelegate>

class TCabecalhoGrade : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
