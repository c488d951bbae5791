#include "ui/widgets/boardpicture.h"

#include "ui/widgets/widgets.h"

#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

#include <algorithm>

namespace mensurio {

BoardPicture::BoardPicture(QWidget* parent) : QWidget(parent)
{
    announceAs<BoardPicture, QAccessible::Graphic>();
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BoardPicture::setDrawing(const PictureDrawing& drawing)
{
    if (m_drawn && drawing == m_drawing)
        return;
    m_drawing = drawing;
    m_drawn = true;
    m_image = QImage();
    m_deviceImage = QImage();
    update();
}

QColor BoardPicture::background() const
{
    return m_drawn ? QColor(static_cast<QRgb>(m_drawing.background)) : palette().color(QPalette::Button);
}

namespace {

void fillPixels(QImage& image, int left, int top, int right, int bottom, QRgb rgb)
{
    for (int y = top; y < bottom; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::fill(row + left, row + right, rgb);
    }
}

void paintShape(QImage& image, const PictureShape& s)
{
    const QRgb rgb = qRgb(qRed(s.colour), qGreen(s.colour), qBlue(s.colour));
    const int x0 = std::max(s.left, 0);
    const int y0 = std::max(s.top, 0);
    const int x1 = std::min(s.right, image.width());
    const int y1 = std::min(s.bottom, image.height());
    if (s.kind == PictureShape::Kind::Rect) {
        if (x0 < x1 && y0 < y1)
            fillPixels(image, x0, y0, x1, y1, rgb);
        return;
    }
    if (s.right <= s.left || s.bottom <= s.top)
        return;
    const double cx = (s.left + s.right) / 2.0;
    const double cy = (s.top + s.bottom) / 2.0;
    const double rx = (s.right - s.left) / 2.0;
    const double ry = (s.bottom - s.top) / 2.0;
    for (int y = y0; y < y1; ++y) {
        const double dy = (y + 0.5 - cy) / ry;
        for (int x = x0; x < x1; ++x) {
            const double dx = (x + 0.5 - cx) / rx;
            if (dx * dx + dy * dy <= 1.0)
                fillPixels(image, x, y, x + 1, y + 1, rgb);
        }
    }
}

}  // namespace

const QImage& BoardPicture::image() const
{
    if (m_image.size() != size()) {
        m_image = QImage(size(), QImage::Format_RGB32);
        m_image.fill(background());
        if (m_drawn)
            for (const PictureShape& s : m_drawing.shapes)
                paintShape(m_image, s);
    }
    return m_image;
}

QImage BoardPicture::deviceImage(qreal ratio) const
{
    const QSize pixels(qCeil(width() * ratio), qCeil(height() * ratio));
    QImage image(pixels, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(background());
    if (!m_drawn)
        return image;
    QPainter p(&image);
    p.setPen(Qt::NoPen);
    const QRect picture(0, 0, width(), height());
    for (const PictureShape& s : m_drawing.shapes) {
        const QColor colour(static_cast<QRgb>(s.colour));
        const QRect box(QPoint(s.left, s.top), QPoint(s.right - 1, s.bottom - 1));
        if (box.isEmpty())
            continue;
        if (s.kind == PictureShape::Kind::Rect) {
            // Whole device pixels: adjoining rectangles meet without a seam.
            const QRect inside = box.intersected(picture);
            if (inside.isEmpty())
                continue;
            p.setRenderHint(QPainter::Antialiasing, false);
            p.fillRect(QRectF(inside), colour);
        } else {
            p.setRenderHint(QPainter::Antialiasing, true);
            p.setBrush(colour);
            p.drawEllipse(QRectF(box));
        }
    }
    return image;
}

void BoardPicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const qreal ratio = devicePixelRatioF();
    if (ratio == 1.0) {
        p.drawImage(0, 0, image());
    } else {
        if (m_deviceImage.isNull() || m_deviceImage.devicePixelRatio() != ratio ||
            m_deviceImage.size() != QSize(qCeil(width() * ratio), qCeil(height() * ratio)))
            m_deviceImage = deviceImage(ratio);
        p.drawImage(QPointF(0, 0), m_deviceImage);
    }
    // The keyboard's column goes over the picture, which stays as drawn.
    if (hasFocus() && m_cursorShown && m_cursorColumn >= 0) {
        p.setPen(QPen(palette().color(QPalette::Highlight), 2));
        p.drawLine(m_cursorColumn, 0, m_cursorColumn, height());
    }
}

void BoardPicture::setCursorColumn(int x)
{
    m_cursorColumn = x;
    m_cursorShown = hasFocus();
    update();
}

void BoardPicture::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void BoardPicture::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    m_cursorShown = false;
    update();
}

void BoardPicture::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    emit mouseDown(event->button(), at.x(), at.y());
}

}  // namespace mensurio
