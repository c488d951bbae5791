#include "ui/widgets/bardelegate.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace mensurio {

namespace {

const QColor WinnerColour(46, 139, 87);
const QColor TiedColour(230, 150, 30);
const QColor OtherColour(120, 140, 170);

}  // namespace

void BarDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem o(option);
    initStyleOption(&o, index);
    const QString text = o.text;
    o.text.clear();
    o.widget->style()->drawControl(QStyle::CE_ItemViewItem, &o, p, o.widget);
    const double fraction = index.data(FractionRole).toDouble();
    const int status = index.data(StatusRole).toInt();
    const QRect r = option.rect.adjusted(4, 4, -4, -4);
    const int textWidth = option.fontMetrics.horizontalAdvance(QStringLiteral("0000,00"));
    const int barSpace = std::max(0, r.width() - textWidth - 6);
    const int bar = std::max(2, static_cast<int>(std::lround(fraction * barSpace)));
    p->save();
    p->fillRect(QRect(r.left(), r.top(), bar, r.height()), status == Winner ? WinnerColour
                                                           : status == Tied ? TiedColour
                                                                            : OtherColour);
    p->setPen(option.palette.color(QPalette::Text));
    p->drawText(QRect(r.left() + bar + 6, option.rect.top(), textWidth + 4, option.rect.height()),
                Qt::AlignVCenter | Qt::AlignLeft, text);
    p->restore();
}

}  // namespace mensurio
