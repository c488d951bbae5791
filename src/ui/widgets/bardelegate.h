// The "Afwijking" column of Fretten meten's ranking: a bar as long as the
// candidate's RMS deviation relative to the largest, coloured by how the
// candidate stands, its number beside it. The bar's length and colour come
// as item data.
#pragma once
#include <QStyledItemDelegate>

namespace mensurio {

class BarDelegate : public QStyledItemDelegate {
public:
    enum Role { FractionRole = Qt::UserRole, StatusRole };  // a double 0..1; a Status
    enum Status { Winner, Tied, Other };

    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace mensurio
