#include "ui/widgets/chartpicture.h"

#include "ui/shell/appsettings.h"
#include "ui/widgets/widgets.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace mensurio {

namespace {

QColor toQColor(std::uint32_t c) { return QColor(colourRed(c), colourGreen(c), colourBlue(c)); }

// Thin lines cover one pixel row or column; a thick (2-pixel) line covers
// its own row or column and the one above or left of it. So the thick lines
// on the picture's edges (y = H, y = 0, x = 0, x = W) lie half outside it,
// and the end point is excluded as for every line.
void drawGridLine(QPainter& p, const GridLine& line, const QColor& colour)
{
    const int w = line.thick ? 2 : 1;
    const int back = line.thick ? 1 : 0;
    if (line.from.y == line.to.y)
        p.fillRect(QRect(line.from.x, line.from.y - back, line.to.x - line.from.x, w), colour);
    else
        p.fillRect(QRect(line.from.x - back, line.from.y, w, line.to.y - line.from.y), colour);
}

}  // namespace

ChartPicture::ChartPicture(QWidget* parent) : QWidget(parent)
{
    announceAs<ChartPicture, QAccessible::Chart>();
    setCursor(Qt::CrossCursor);
    setMouseTracking(true);
    // Reached by Tab only: a click reads off and leaves the focus where it is.
    setFocusPolicy(Qt::TabFocus);
    showFocusAround(this);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ChartPicture::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitPicture();
}

void ChartPicture::fitPicture()
{
    if (m_picture.size() != size()) {
        m_picture = QImage(size(), QImage::Format_RGB32);
        m_unfilled = true;
        m_deviceImage = QImage();
    }
}

QImage& ChartPicture::filledPicture() const
{
    if (m_unfilled) {
        m_picture.fill(Qt::white);
        m_unfilled = false;
    }
    return m_picture;
}

QImage ChartPicture::deviceImage(qreal ratio) const
{
    QImage image(qCeil(m_picture.width() * ratio), qCeil(m_picture.height() * ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setClipRect(QRectF(0, 0, m_picture.width(), m_picture.height()));
    paintDrawing(p, false);
    p.end();
    return image;
}

void ChartPicture::setDrawing(const ChartDrawing& drawing)
{
    fitPicture();
    m_drawing = drawing;
    m_gridStep = drawing.gridStep > 0 ? drawing.gridStep : 1;
    m_unfilled = false;
    QPainter p(&m_picture);
    p.fillRect(m_picture.rect(), Qt::white);
    paintDrawing(p, true);
}

void ChartPicture::pictureChanged()
{
    m_deviceImage = QImage();
    update();
}

void ChartPicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const qreal ratio = devicePixelRatioF();
    if (ratio == 1.0) {
        p.drawImage(0, 0, filledPicture());
    } else {
        if (m_deviceImage.isNull() || m_deviceImage.devicePixelRatio() != ratio ||
            m_deviceImage.size() !=
                QSize(qCeil(m_picture.width() * ratio), qCeil(m_picture.height() * ratio)))
            m_deviceImage = deviceImage(ratio);
        p.drawImage(QPointF(0, 0), m_deviceImage);
    }
    if (!hasFocus() || !m_cursorShown)
        return;
    // The keyboard's cross, once an arrow moved it; like the mouse pointer
    // it goes over the picture, never into it.
    p.setPen(QPen(palette().color(QPalette::Highlight), 1));
    p.drawLine(m_cursor.x() - 6, m_cursor.y(), m_cursor.x() + 6, m_cursor.y());
    p.drawLine(m_cursor.x(), m_cursor.y() - 6, m_cursor.x(), m_cursor.y() + 6);
}

void ChartPicture::keyPressEvent(QKeyEvent* event)
{
    const int step = (event->modifiers() & Qt::ControlModifier) ? m_gridStep : 1;
    QPoint to = m_cursor;
    switch (event->key()) {
    case Qt::Key_Left: to.rx() -= step; break;
    case Qt::Key_Right: to.rx() += step; break;
    case Qt::Key_Up: to.ry() -= step; break;
    case Qt::Key_Down: to.ry() += step; break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter as the left button, Shift+Enter as the right one.
        emit pressed((event->modifiers() & Qt::ShiftModifier) ? Qt::RightButton : Qt::LeftButton,
                     m_cursor.x(), m_cursor.y());
        return;
    default: QWidget::keyPressEvent(event); return;
    }
    to.setX(std::clamp(to.x(), 0, qMax(0, width() - 1)));
    to.setY(std::clamp(to.y(), 0, qMax(0, height() - 1)));
    m_cursor = to;
    m_cursorShown = true;
    update();
    emit pointerMoved(m_cursor.x(), m_cursor.y());
}

void ChartPicture::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void ChartPicture::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    m_cursorShown = false;
    update();
}

static QPoint pixelOf(const QMouseEvent* event)
{
    const QPointF pos = event->position();
    return QPoint(static_cast<int>(std::floor(pos.x())), static_cast<int>(std::floor(pos.y())));
}

void ChartPicture::mouseMoveEvent(QMouseEvent* event)
{
    // Qt keeps sending moves here while any button is held; only a left
    // press holds the pointer, so other moves outside the picture are not ours.
    const QPoint pos = pixelOf(event);
    if (!rect().contains(pos) && !(event->buttons() & Qt::LeftButton))
        return;
    emit pointerMoved(pos.x(), pos.y());
}

void ChartPicture::mousePressEvent(QMouseEvent* event)
{
    // A double click arrives here as a second press (QWidget's default).
    const QPoint pos = pixelOf(event);
    emit pressed(event->button(), pos.x(), pos.y());
}

void ChartPicture::paintDrawing(QPainter& p, bool exact) const
{
    const int W = m_picture.width();
    const int H = m_picture.height();
    const ChartDrawing& d = m_drawing;
    p.setRenderHint(QPainter::Antialiasing, false);

    const QColor grid = toQColor(GridColour);
    for (const GridLine& line : d.horizontal)
        drawGridLine(p, line, grid);
    for (const GridLine& line : d.vertical)
        drawGridLine(p, line, grid);

    for (const ClassLine& line : d.classLines) {
        if (exact) {
            const std::vector<ChartPoint> pixels = linePixels(line.from, line.to);
            QPolygon points;
            points.reserve(static_cast<int>(pixels.size()));
            for (const ChartPoint& px : pixels)
                if (px.x >= 0 && px.x < W && px.y >= 0 && px.y < H)
                    points << QPoint(px.x, px.y);
            p.setPen(QPen(toQColor(ClassColours[line.cls]), 1));
            p.drawPoints(points);
        } else {
            // Through the centres of the reference line's first and last
            // pixels, a picture pixel wide.
            p.setRenderHint(QPainter::Antialiasing, true);
            p.setPen(QPen(toQColor(ClassColours[line.cls]), 1, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(QPointF(line.from.x + 0.5, line.from.y + 0.5),
                       QPointF(line.to.x + 0.5, line.to.y + 0.5));
            p.setRenderHint(QPainter::Antialiasing, false);
        }
    }

    p.setBackgroundMode(Qt::TransparentMode);
    p.setFont(makeFont(QStringLiteral("Arial"), 15, true));
    p.setBrush(Qt::white);
    const int h = p.fontMetrics().height();  // height of "^_": the cell height
    const QColor black(0, 0, 0);
    const QColor text = palette().color(QPalette::WindowText);
    for (const PointMark& m : d.points) {
        const int x = m.centre.x;
        const int y = m.centre.y;
        // The circle covers x - 5 .. x + 4 (the box's right and bottom edges
        // excluded); a one-pixel pen on a QRect draws one pixel beyond its size.
        p.setPen(QPen(black, 1));
        if (exact) {
            p.drawEllipse(QRect(x - 5, y - 5, 9, 9));
        } else {
            p.setRenderHint(QPainter::Antialiasing, true);
            p.drawEllipse(QRectF(x - 4.5, y - 4.5, 9, 9));
            p.setRenderHint(QPainter::Antialiasing, false);
        }
        p.setPen(text);
        // The core's names, in the interface language.
        textOut(p, x + 7, y - 7, QString::fromStdString(pointLabel(m.point)));
        const std::string caption = pointCaption(m.point);
        if (!caption.empty())
            textOut(p, x + 7, y - 12 + h, QString::fromStdString(caption));
    }
}

}  // namespace mensurio
