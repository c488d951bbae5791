#include "ui/windows/chartwindow.h"
#include "ui/help/help.h"

#include "core/numbertext.h"
#include "ui/shell/appsettings.h"
#include "ui/shell/seams.h"
#include "ui/widgets/widgets.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>
#include <qdrawutil.h>

#include <algorithm>
#include <iterator>

namespace mensurio {

namespace {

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
    {2, "greenbutton", 0, 255, 0, 48, 25, 18, 17, "Label14", 98,
     QT_TRANSLATE_NOOP("mensurio::ChartWindow", "Luit - darm, nylon")},
    {4, "purplebutton", 255, 0, 255, 48, 48, 18, 18, "Label38", 96,
     QT_TRANSLATE_NOOP("mensurio::ChartWindow", "5sn Banjo - staal")},
    {5, "maroonbutton", 128, 0, 128, 48, 73, 18, 17, "Label4", 89,
     QT_TRANSLATE_NOOP("mensurio::ChartWindow", "Dulcimer - staal")},
    {0, "redbutton", 255, 0, 0, 217, 25, 17, 17, "Label23", 112,
     QT_TRANSLATE_NOOP("mensurio::ChartWindow", "Gitaar - nylon, darm")},
    {1, "bluebutton", 0, 0, 255, 217, 48, 17, 18, "Label24", 72,
     QT_TRANSLATE_NOOP("mensurio::ChartWindow", "Gitaar - staal")},
    {3, "blackbutton", 0, 0, 0, 217, 73, 17, 17, "Label25", 184,
     QT_TRANSLATE_NOOP("mensurio::ChartWindow", "Mandoline,Mandola,Viool - staal")},
};

}  // namespace

// ---------------------------------------------------------------------------

ChartWindow::ChartWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      m_layout(this, FormInfo{96, 13, QStringLiteral("MS Sans Serif"), 11, ScalingKind::Chart}, 578, 566)
{
    announceAs<ChartWindow, QAccessible::Window>();
    addHelpKey(this, QStringLiteral("grafiek.html"));
    setObjectName(QStringLiteral("GrafiekForm"));
    setWindowTitle(tr("Verhouding  Snaarspanning/Snaarlengte"));

    createClassButtons();

    auto label = [this](const char* name, const char* caption, int left, int top, int width) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        setCaption(l, QString::fromUtf8(caption));
        m_layout.place(l, left, top, width, 16);
        return l;
    };
    auto readOut = [this](const char* name, const QString& accessibleName, int top, int height) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->setReadOnly(true);
        e->setAccessibleName(accessibleName);
        m_layout.place(e, 473, top, 56, height);
        return e;
    };
    m_tensionEdit = readOut("Edit1", tr("Spanning in kg"), 25, 25);
    label("Label2", "kg", 540, 30, 15);
    m_lengthEdit = readOut("Edit2", tr("Lengte in cm"), 64, 26);
    label("Label3", "cm", 540, 66, 18);
    label("Label1", "cm", 16, 105, 17);
    label("Label35", "cm", 540, 105, 18);

    m_picture = new ChartPicture(this);
    m_picture->setObjectName(QStringLiteral("Image1"));
    m_picture->setAccessibleName(tr("Grafiek snaarspanning tegen snaarlengte"));
    m_layout.place(m_picture, 48, 114, 480, 400);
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
        const QString caption = QCoreApplication::translate("mensurio::ChartWindow", row.caption);
        button->setAccessibleName(caption);
        m_layout.place(button, row.left, row.top, row.width, row.height);
        m_classButtons[row.cls] = button;

        auto* label = new QLabel(this);
        label->setObjectName(QString::fromLatin1(row.labelName));
        setCaption(label, caption);
        m_layout.place(label, row.left + 32, row.top, row.labelWidth, 16);

        const int c = row.cls;
        connect(button, &QToolButton::clicked, this, [this, c] { guarded([this, c] { toggleClass(c); }); });
    }
}

void ChartWindow::applyLayoutAndDefaults()
{
    m_layout.apply(screenPixelsPerInch(), FormLayout::Fonts::BeforeFirstShow);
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
    const QSize size = m_picture->picture().size();
    const ChartDrawing d = planChart(m_state, size.width(), size.height());

    setUpdatesEnabled(false);
    m_picture->setDrawing(d);
    m_drawn = true;
    setUpdatesEnabled(true);
    m_picture->pictureChanged();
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
        const int y = T + m_state.cmLinePositions[static_cast<size_t>(k)] - h0 / 2;
        textOut(p, L - 4 * w0, y, text);
        textOut(p, L + Wi + w00, y, text);
    }
    for (int k = 0; k <= 11; ++k) {
        const QString text = QString::fromStdString(formatInt(k, 2));
        textOut(p, L + m_state.kgLinePositions[static_cast<size_t>(k)] - w0, m_tensionAxisUnitLabel->y(),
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
    if (m_state.pixelsPerKg == 0 || m_state.pixelsPerCm == 0)
        return;
    const char sep = decimalSeparator();
    m_readKg = pointerTension(x, m_state.pixelsPerKg);
    m_readCm = pointerLength(y, m_state.pixelsPerCm);
    m_tensionEdit->setText(QString::fromStdString(formatFixed(*m_readKg, 3, sep)));
    m_lengthEdit->setText(QString::fromStdString(formatFixed(*m_readCm, 2, sep)));
}

void ChartWindow::pick(Qt::MouseButton button)
{
    if (button == Qt::LeftButton || button == Qt::MiddleButton)
        emit tensionPicked(m_readKg);
    if (button == Qt::RightButton || button == Qt::MiddleButton)
        emit lengthPicked(m_readCm);
}

}  // namespace mensurio
