#include "ui/windows/chartwindow.h"

#include "ui/shell/appsettings.h"
#include "core/numbertext.h"
#include "ui/shell/seams.h"
#include "ui/widgets/widgets.h"
#include "ui/shell/windowset.h"
#include "ui/windows/mainwindow.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>
#include <QToolButton>
#include <qdrawutil.h>

#include <cmath>

using namespace mensurio;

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

const char* const ClassCaptions[ClassCount] = {
    "Gitaar - nylon, darm", "Gitaar - staal",   "Luit - darm, nylon",
    "Mandoline,Mandola,Viool - staal", "5sn Banjo - staal", "Dulcimer - staal",
};

}  // namespace

// ---------------------------------------------------------------------------

TChartImage::TChartImage(QWidget* parent) : QWidget(parent)
{
    setCursor(Qt::CrossCursor);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TChartImage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitPicture();
}

void TChartImage::fitPicture()
{
    if (m_picture.size() != size()) {
        m_picture = QImage(size(), QImage::Format_RGB32);
        m_picture.fill(Qt::white);
    }
}

void TChartImage::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, m_picture);
}

static QPoint pixelOf(const QMouseEvent* event)
{
    const QPointF pos = event->position();
    return QPoint(static_cast<int>(std::floor(pos.x())), static_cast<int>(std::floor(pos.y())));
}

void TChartImage::mouseMoveEvent(QMouseEvent* event)
{
    // Qt keeps sending moves here while any button is held; only a left
    // press holds the pointer, so other moves outside the picture are not ours.
    const QPoint pos = pixelOf(event);
    if (!rect().contains(pos) && !(event->buttons() & Qt::LeftButton))
        return;
    emit pointerMoved(pos.x(), pos.y());
}

void TChartImage::mousePressEvent(QMouseEvent* event)
{
    // A double click arrives here as a second press (QWidget's default).
    const QPoint pos = pixelOf(event);
    emit pressed(event->button(), pos.x(), pos.y());
}

// ---------------------------------------------------------------------------

TGrafiekForm::TGrafiekForm(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_layout(this, FormInfo{96, 13, QStringLiteral("MS Sans Serif"), 11, ScalingKind::Chart}, 578, 566)
{
    setObjectName(QStringLiteral("GrafiekForm"));
    setWindowTitle(QStringLiteral("Verhouding  Snaarspanning/Snaarlengte"));

    auto label = [this](const char* name, const char* caption) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        setCaption(l, QString::fromUtf8(caption));
        return l;
    };

    greenbutton = makeClassButton("greenbutton", 0, 255, 0, QString::fromUtf8(ClassCaptions[2]));
    m_layout.place(greenbutton, 48, 25, 18, 17);
    Label14 = label("Label14", ClassCaptions[2]);
    m_layout.place(Label14, 80, 25, 98, 16);
    purplebutton = makeClassButton("purplebutton", 255, 0, 255, QString::fromUtf8(ClassCaptions[4]));
    m_layout.place(purplebutton, 48, 48, 18, 18);
    Label38 = label("Label38", ClassCaptions[4]);
    m_layout.place(Label38, 80, 48, 96, 16);
    maroonbutton = makeClassButton("maroonbutton", 128, 0, 128, QString::fromUtf8(ClassCaptions[5]));
    m_layout.place(maroonbutton, 48, 73, 18, 17);
    Label4 = label("Label4", ClassCaptions[5]);
    m_layout.place(Label4, 80, 73, 89, 16);
    redbutton = makeClassButton("redbutton", 255, 0, 0, QString::fromUtf8(ClassCaptions[0]));
    m_layout.place(redbutton, 217, 25, 17, 17);
    Label23 = label("Label23", ClassCaptions[0]);
    m_layout.place(Label23, 249, 25, 112, 16);
    bluebutton = makeClassButton("bluebutton", 0, 0, 255, QString::fromUtf8(ClassCaptions[1]));
    m_layout.place(bluebutton, 217, 48, 17, 18);
    Label24 = label("Label24", ClassCaptions[1]);
    m_layout.place(Label24, 249, 48, 72, 16);
    blackbutton = makeClassButton("blackbutton", 0, 0, 0, QString::fromUtf8(ClassCaptions[3]));
    m_layout.place(blackbutton, 217, 73, 17, 17);
    Label25 = label("Label25", ClassCaptions[3]);
    m_layout.place(Label25, 249, 73, 184, 16);

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setReadOnly(true);
    Edit1->setAccessibleName(QStringLiteral("Spanning in kg"));
    m_layout.place(Edit1, 473, 25, 56, 25);
    Label2 = label("Label2", "kg");
    m_layout.place(Label2, 540, 30, 15, 16);
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setReadOnly(true);
    Edit2->setAccessibleName(QStringLiteral("Lengte in cm"));
    m_layout.place(Edit2, 473, 64, 56, 26);
    Label3 = label("Label3", "cm");
    m_layout.place(Label3, 540, 66, 18, 16);
    Label1 = label("Label1", "cm");
    m_layout.place(Label1, 16, 105, 17, 16);
    Label35 = label("Label35", "cm");
    m_layout.place(Label35, 540, 105, 18, 16);

    Image1 = new TChartImage(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAccessibleName(QStringLiteral("Grafiek snaarspanning tegen snaarlengte"));
    m_layout.place(Image1, 48, 114, 480, 400);
    Label11 = label("Label11", "kg");
    m_layout.place(Label11, 511, 528, 15, 16);

    setTabOrder(Edit1, Edit2);

    m_classButtons[0] = redbutton;
    m_classButtons[1] = bluebutton;
    m_classButtons[2] = greenbutton;
    m_classButtons[3] = blackbutton;
    m_classButtons[4] = purplebutton;
    m_classButtons[5] = maroonbutton;

    auto wire = [](QToolButton* b, TGrafiekForm* form, void (TGrafiekForm::*handler)()) {
        connect(b, &QToolButton::clicked, form, [form, handler] { guarded([=] { (form->*handler)(); }); });
    };
    wire(redbutton, this, &TGrafiekForm::redbuttonClick);
    wire(bluebutton, this, &TGrafiekForm::bluebuttonClick);
    wire(greenbutton, this, &TGrafiekForm::greenbuttonClick);
    wire(blackbutton, this, &TGrafiekForm::blackbuttonClick);
    wire(purplebutton, this, &TGrafiekForm::purplebuttonClick);
    wire(maroonbutton, this, &TGrafiekForm::maroonbuttonClick);

    connect(Image1, &TChartImage::pointerMoved, this,
            [this](int x, int y) { guarded([=] { Image1MouseMove(x, y); }); });
    connect(Image1, &TChartImage::pressed, this,
            [this](Qt::MouseButton b, int x, int y) { guarded([=] { Image1MouseDown(b, x, y); }); });

    move(245, 112);
}

QToolButton* TGrafiekForm::makeClassButton(const char* name, int r, int g, int b, const QString& caption)
{
    auto* button = new GlyphButton(this);
    button->setObjectName(QString::fromLatin1(name));
    button->setCheckable(true);
    button->setChecked(true);
    button->setAutoRaise(false);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    button->setIcon(QIcon(glyph(r, g, b)));
    button->setIconSize(QSize(13, 13));
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setAccessibleName(caption);
    return button;
}

void TGrafiekForm::FormCreate()
{
    m_layout.apply(screenPixelsPerInch());
    // A hidden widget gets its resize event only when shown.
    Image1->fitPicture();
    m_state.showAll();
    for (QToolButton* b : m_classButtons)
        b->setChecked(true);
    // The window font FormLayout set last is the final one.
}

bool TGrafiekForm::event(QEvent* event)
{
    const bool result = QWidget::event(event);
    if (event->type() == QEvent::WindowActivate) {
        guarded([this] { FormActivate(); });
    } else if (event->type() == QEvent::Show && !m_drawn) {
        // A window shown without becoming active still needs its picture
        // and the scales the read-outs use.
        guarded([this] { tekenen(); });
    }
    return result;
}

void TGrafiekForm::FormActivate() { tekenen(); }

void TGrafiekForm::tekenen()
{
    Image1->fitPicture();
    QImage& picture = Image1->picture();
    const int W = picture.width();
    const int H = picture.height();
    const ChartDrawing d = planChart(m_state, W, H);

    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRect(0, 0, W, H), Qt::white);

    setUpdatesEnabled(false);

    const QColor grid = toQColor(GridColour);
    for (const GridLine& line : d.horizontal)
        drawGridLine(p, line, grid);
    for (const GridLine& line : d.vertical)
        drawGridLine(p, line, grid);

    for (const ClassLine& line : d.classLines) {
        const std::vector<ChartPoint> pixels = linePixels(line.from, line.to);
        QPolygon points;
        points.reserve(static_cast<int>(pixels.size()));
        for (const ChartPoint& px : pixels)
            if (px.x >= 0 && px.x < W && px.y >= 0 && px.y < H)
                points << QPoint(px.x, px.y);
        p.setPen(QPen(toQColor(ClassColours[line.cls]), 1));
        p.drawPoints(points);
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
        p.drawEllipse(QRect(x - 5, y - 5, 9, 9));
        p.setPen(text);
        textOut(p, x + 7, y - 7, QString::fromUtf8(PointLabels[m.point]));
        const char* caption = PointCaptions[m.point];
        if (caption[0] != '\0')
            textOut(p, x + 7, y - 12 + h, QString::fromUtf8(caption));
    }
    p.end();

    m_drawn = true;
    setUpdatesEnabled(true);
    Image1->update();
}

void TGrafiekForm::paintEvent(QPaintEvent*) { FormPaint(); }

void TGrafiekForm::FormPaint()
{
    QPainter p(this);
    p.setBackgroundMode(Qt::TransparentMode);
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics fm(font());
    const int w0 = fm.horizontalAdvance(QStringLiteral("0"));
    const int w00 = fm.horizontalAdvance(QStringLiteral("00"));
    const int h0 = fm.height();
    const int L = Image1->x();
    const int T = Image1->y();
    const int Wi = Image1->width();

    for (int k = 0; k <= 9; ++k) {
        const QString text = QString::fromStdString(formatInt(10 * k, 2));
        const int y = T + m_state.CmLinePositions[static_cast<size_t>(k)] - h0 / 2;
        textOut(p, L - 4 * w0, y, text);
        textOut(p, L + Wi + w00, y, text);
    }
    for (int k = 0; k <= 11; ++k) {
        const QString text = QString::fromStdString(formatInt(k, 2));
        textOut(p, L + m_state.KgLinePositions[static_cast<size_t>(k)] - w0, Label11->y(), text);
    }
}

void TGrafiekForm::classButtonClick(int c)
{
    m_state.setClassShown(c, m_classButtons[c]->isChecked());
    tekenen();
}

void TGrafiekForm::redbuttonClick() { classButtonClick(0); }
void TGrafiekForm::bluebuttonClick() { classButtonClick(1); }
void TGrafiekForm::greenbuttonClick() { classButtonClick(2); }
void TGrafiekForm::blackbuttonClick() { classButtonClick(3); }
void TGrafiekForm::purplebuttonClick() { classButtonClick(4); }
void TGrafiekForm::maroonbuttonClick() { classButtonClick(5); }

void TGrafiekForm::Image1MouseMove(int x, int y)
{
    // The scales come from the first drawing; without one there is nothing
    // to read off.
    if (m_state.ChartPixelsPerKg == 0 || m_state.ChartPixelsPerCm == 0)
        return;
    const char sep = decimalSeparator();
    Edit1->setText(QString::fromStdString(formatFixed(pointerTension(x, m_state.ChartPixelsPerKg), 3, sep)));
    Edit2->setText(QString::fromStdString(formatFixed(pointerLength(y, m_state.ChartPixelsPerCm), 2, sep)));
}

void TGrafiekForm::Image1MouseDown(Qt::MouseButton button, int, int)
{
    // Copies the read-outs as they stand; the main window calculates only on
    // its own requests.
    if (!InvoerForm)
        return;
    if (button == Qt::LeftButton || button == Qt::MiddleButton)
        InvoerForm->Kg->setText(Edit1->text());
    if (button == Qt::RightButton || button == Qt::MiddleButton)
        InvoerForm->lengte->setText(Edit2->text());
}
