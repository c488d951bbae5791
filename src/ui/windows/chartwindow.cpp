#include "ui/windows/chartwindow.h"
#include "ui/help/helpviewer.h"

#include "core/numbertext.h"
#include "ui/shell/appsettings.h"
#include "ui/shell/seams.h"
#include "ui/widgets/widgets.h"

#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>
#include <QToolButton>
#include <QtMath>
#include <qdrawutil.h>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace mensurio {

namespace {

QColor toQColor(std::uint32_t c) { return QColor(colourRed(c), colourGreen(c), colourBlue(c)); }

// Text with its top-left corner (the top of the character cell) at x, y.
void textOut(QPainter& p, int x, int y, const QString& text)
{
    p.drawText(x, y + p.fontMetrics().ascent(), text);
}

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

// Button glyph: 13 x 13, an 11 x 11 square of the colour at the top left,
// the rest transparent.
QPixmap glyph(int r, int g, int b)
{
    QPixmap pm(13, 13);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.fillRect(QRect(0, 0, 11, 11), QColor(r, g, b));
    p.end();
    return pm;
}

// A two-state glyph button with the classic bevel: raised when up, sunken
// with the glyph shifted one pixel when down, so the state reads at a glance
// whatever the widget style.
class GlyphButton : public QToolButton {
public:
    using QToolButton::QToolButton;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const bool down = isChecked() || isDown();
        const QBrush face = palette().button();
        qDrawWinButton(&p, rect(), palette(), down, &face);
        if (down)  // the dithered face of a button that stays down
            p.fillRect(rect().adjusted(2, 2, -2, -2), QBrush(palette().light().color(), Qt::Dense4Pattern));
        const QPixmap pm = icon().pixmap(iconSize());
        const int shift = down ? 1 : 0;
        p.drawPixmap((width() - pm.width()) / 2 + shift, (height() - pm.height()) / 2 + shift, pm);
    }
};

// The class buttons and their captions, in the layout's order (which is also
// their creation order).
struct ClassButtonRow {
    int cls;
    const char* buttonName;
    int r, g, b;
    int left, top, width, height;  // the button
    const char* labelName;
    int labelWidth;  // the caption: 32 to the right, same top, 16 high
    const char* caption;
};
const ClassButtonRow ClassButtonRows[ClassCount] = {
    {2, "greenbutton", 0, 255, 0, 48, 25, 18, 17, "Label14", 98, "Luit - darm, nylon"},
    {4, "purplebutton", 255, 0, 255, 48, 48, 18, 18, "Label38", 96, "5sn Banjo - staal"},
    {5, "maroonbutton", 128, 0, 128, 48, 73, 18, 17, "Label4", 89, "Dulcimer - staal"},
    {0, "redbutton", 255, 0, 0, 217, 25, 17, 17, "Label23", 112, "Gitaar - nylon, darm"},
    {1, "bluebutton", 0, 0, 255, 217, 48, 17, 18, "Label24", 72, "Gitaar - staal"},
    {3, "blackbutton", 0, 0, 0, 217, 73, 17, 17, "Label25", 184, "Mandoline,Mandola,Viool - staal"},
};

}  // namespace

// ---------------------------------------------------------------------------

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
        m_picture.fill(Qt::white);
        m_deviceImage = QImage();
    }
}

QImage ChartPicture::deviceImage(qreal ratio) const
{
    QImage image(qCeil(m_picture.width() * ratio), qCeil(m_picture.height() * ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    if (m_devicePainter) {
        QPainter p(&image);
        p.setClipRect(QRectF(0, 0, m_picture.width(), m_picture.height()));
        m_devicePainter(p);
    }
    return image;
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
    if (ratio == 1.0 || !m_devicePainter) {
        p.drawImage(0, 0, m_picture);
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

// ---------------------------------------------------------------------------

ChartWindow::ChartWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      m_layout(this, FormInfo{96, 13, QStringLiteral("MS Sans Serif"), 11, ScalingKind::Chart}, 578, 566)
{
    announceAs<ChartWindow, QAccessible::Window>();
    addHelpKey(this, QStringLiteral("grafiek.html"));
    setObjectName(QStringLiteral("GrafiekForm"));
    setWindowTitle(QStringLiteral("Verhouding  Snaarspanning/Snaarlengte"));

    createClassButtons();

    auto label = [this](const char* name, const char* caption, int left, int top, int width) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        setCaption(l, QString::fromUtf8(caption));
        m_layout.place(l, left, top, width, 16);
        return l;
    };
    auto readOut = [this](const char* name, const char* accessibleName, int top, int height) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->setReadOnly(true);
        e->setAccessibleName(QString::fromUtf8(accessibleName));
        m_layout.place(e, 473, top, 56, height);
        return e;
    };
    m_tensionEdit = readOut("Edit1", "Spanning in kg", 25, 25);
    label("Label2", "kg", 540, 30, 15);
    m_lengthEdit = readOut("Edit2", "Lengte in cm", 64, 26);
    label("Label3", "cm", 540, 66, 18);
    label("Label1", "cm", 16, 105, 17);
    label("Label35", "cm", 540, 105, 18);

    m_picture = new ChartPicture(this);
    m_picture->setObjectName(QStringLiteral("Image1"));
    m_picture->setAccessibleName(QStringLiteral("Grafiek snaarspanning tegen snaarlengte"));
    m_layout.place(m_picture, 48, 114, 480, 400);
    m_picture->setDevicePainter([this](QPainter& p) { paintDrawing(p, false); });
    m_tensionAxisUnitLabel = label("Label11", "kg", 511, 528, 15);

    // The read-outs first, then the picture; the window opens on the
    // tension read-out.
    setTabOrder(m_tensionEdit, m_lengthEdit);
    setTabOrder(m_lengthEdit, m_picture);
    m_tensionEdit->setFocus();

    connect(m_picture, &ChartPicture::pointerMoved, this,
            [this](int x, int y) { guarded([=] { readOff(x, y); }); });
    connect(m_picture, &ChartPicture::pressed, this,
            [this](Qt::MouseButton b, int, int) { guarded([=] { pick(b); }); });

    move(245, 112);
}

void ChartWindow::createClassButtons()
{
    for (const ClassButtonRow& row : ClassButtonRows) {
        auto* button = new GlyphButton(this);
        button->setObjectName(QString::fromLatin1(row.buttonName));
        button->setCheckable(true);
        button->setChecked(true);
        button->setAutoRaise(false);
        button->setFocusPolicy(Qt::StrongFocus);
        button->setCursor(Qt::PointingHandCursor);
        button->setIcon(QIcon(glyph(row.r, row.g, row.b)));
        button->setIconSize(QSize(13, 13));
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        button->setAccessibleName(QString::fromUtf8(row.caption));
        m_layout.place(button, row.left, row.top, row.width, row.height);
        m_classButtons[row.cls] = button;

        auto* label = new QLabel(this);
        label->setObjectName(QString::fromLatin1(row.labelName));
        setCaption(label, QString::fromUtf8(row.caption));
        m_layout.place(label, row.left + 32, row.top, row.labelWidth, 16);

        const int c = row.cls;
        connect(button, &QToolButton::clicked, this, [this, c] { guarded([this, c] { toggleClass(c); }); });
    }
}

void ChartWindow::applyLayoutAndDefaults()
{
    m_layout.apply(screenPixelsPerInch());
    // A hidden widget gets its resize event only when shown.
    m_picture->fitPicture();
    m_state.showAll();
    for (QToolButton* b : m_classButtons)
        b->setChecked(true);
    // The window font FormLayout set last is the final one.
}

bool ChartWindow::event(QEvent* event)
{
    const bool result = QWidget::event(event);
    if (event->type() == QEvent::WindowActivate) {
        guarded([this] { drawChart(); });
    } else if (event->type() == QEvent::Show && !m_drawn) {
        // A window shown without becoming active still needs its picture
        // and the scales the read-outs use.
        guarded([this] { drawChart(); });
    }
    return result;
}

void ChartWindow::drawChart()
{
    m_picture->fitPicture();
    QImage& picture = m_picture->picture();
    const int W = picture.width();
    const int H = picture.height();
    const ChartDrawing d = planChart(m_state, W, H);
    m_picture->setGridStep(d.gridStep);

    m_drawing = d;
    setUpdatesEnabled(false);
    QPainter p(&picture);
    p.fillRect(QRect(0, 0, W, H), Qt::white);
    paintDrawing(p, true);
    p.end();

    m_drawn = true;
    setUpdatesEnabled(true);
    m_picture->pictureChanged();
}

void ChartWindow::paintDrawing(QPainter& p, bool exact) const
{
    const QImage& picture = m_picture->picture();
    const int W = picture.width();
    const int H = picture.height();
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
        textOut(p, x + 7, y - 7, QString::fromUtf8(PointLabels[m.point]));
        const char* caption = PointCaptions[m.point];
        if (caption[0] != '\0')
            textOut(p, x + 7, y - 12 + h, QString::fromUtf8(caption));
    }
}

void ChartWindow::paintEvent(QPaintEvent*) { paintAxisNumbers(); }

void ChartWindow::paintAxisNumbers()
{
    QPainter p(this);
    p.setBackgroundMode(Qt::TransparentMode);
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics fm(font());
    const int w0 = fm.horizontalAdvance(QStringLiteral("0"));
    const int w00 = fm.horizontalAdvance(QStringLiteral("00"));
    const int h0 = fm.height();
    const int L = m_picture->x();
    const int T = m_picture->y();
    const int Wi = m_picture->width();

    for (int k = 0; k <= 9; ++k) {
        const QString text = QString::fromStdString(formatInt(10 * k, 2));
        const int y = T + m_state.CmLinePositions[static_cast<size_t>(k)] - h0 / 2;
        textOut(p, L - 4 * w0, y, text);
        textOut(p, L + Wi + w00, y, text);
    }
    for (int k = 0; k <= 11; ++k) {
        const QString text = QString::fromStdString(formatInt(k, 2));
        textOut(p, L + m_state.KgLinePositions[static_cast<size_t>(k)] - w0, m_tensionAxisUnitLabel->y(),
                text);
    }
}

void ChartWindow::toggleClass(int c)
{
    m_state.setClassShown(c, m_classButtons[c]->isChecked());
    drawChart();
}

void ChartWindow::readOff(int x, int y)
{
    // The scales come from the first drawing; without one there is nothing
    // to read off.
    if (m_state.ChartPixelsPerKg == 0 || m_state.ChartPixelsPerCm == 0)
        return;
    const char sep = decimalSeparator();
    m_tensionEdit->setText(
        QString::fromStdString(formatFixed(pointerTension(x, m_state.ChartPixelsPerKg), 3, sep)));
    m_lengthEdit->setText(
        QString::fromStdString(formatFixed(pointerLength(y, m_state.ChartPixelsPerCm), 2, sep)));
}

void ChartWindow::pick(Qt::MouseButton button)
{
    if (button == Qt::LeftButton || button == Qt::MiddleButton)
        emit tensionPicked(m_tensionEdit->text());
    if (button == Qt::RightButton || button == Qt::MiddleButton)
        emit lengthPicked(m_lengthEdit->text());
}

}  // namespace mensurio
