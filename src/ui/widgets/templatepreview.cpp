#include "ui/widgets/templatepreview.h"

#include "io/templatepdf.h"
#include "ui/widgets/widgets.h"

#include <QPainter>

namespace mensurio {

TemplatePreview::TemplatePreview(QWidget* parent) : QWidget(parent)
{
    announceAs<TemplatePreview, QAccessible::Graphic>();
    setObjectName(QStringLiteral("voorbeeld"));
    setAccessibleName(tr("Voorbeeld van de fretmal en de bladen"));
    setFocusPolicy(Qt::TabFocus);
    setMinimumSize(360, 160);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void TemplatePreview::show(const FretTemplate& drawing, const Tiling& tiling)
{
    m_drawing = drawing;
    m_tiling = tiling;
    update();
}

void TemplatePreview::clear()
{
    m_drawing.reset();
    update();
}

void TemplatePreview::paintEvent(QPaintEvent*)
{
    ++m_paints;
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (hasFocus()) {
        // Reached by Tab to be read out; the frame shows where the focus is.
        p.setPen(QPen(palette().color(QPalette::Highlight), 2));
        p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
    if (!m_drawing || m_tiling.tiles.empty()) {
        p.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, tr("Geen fretmal: controleer de invoer."));
        return;
    }
    // Everything the sheets cover, fitted into the widget.
    QRectF all;
    for (const Tile& t : m_tiling.tiles)
        all |= QRectF(t.drawing.x, t.drawing.y, t.drawing.w, t.drawing.h);
    const double margin = 8;
    const double scale = qMin((width() - 2 * margin) / all.width(), (height() - 2 * margin) / all.height());
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(margin + (width() - 2 * margin - all.width() * scale) / 2 - all.left() * scale,
                margin + (height() - 2 * margin - all.height() * scale) / 2 - all.top() * scale);
    p.scale(scale, scale);

    // Sheets first, lightly, so the overlaps show darker.
    for (const Tile& t : m_tiling.tiles) {
        const QRectF r(t.drawing.x, t.drawing.y, t.drawing.w, t.drawing.h);
        p.fillRect(r, QColor(70, 120, 200, 28));
        QPen pen(QColor(70, 120, 200), 0, Qt::DashLine);
        pen.setCosmetic(true);
        p.setPen(pen);
        p.drawRect(r);
        p.save();
        p.translate(r.topLeft());
        p.scale(1 / scale, 1 / scale);
        p.drawText(QPointF(4, 14), tr("blad %1").arg(t.page));
        p.restore();
    }
    paintTemplateDrawing(p, *m_drawing, true);
}

}  // namespace mensurio
