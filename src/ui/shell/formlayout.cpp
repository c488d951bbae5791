#include "ui/shell/formlayout.h"

#include "ui/shell/appsettings.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QWidget>
#include <QtMath>

#include <functional>
#include <utility>

namespace mensurio {

FormLayout::FormLayout(QWidget* client, const FormInfo& info, int clientWidth, int clientHeight)
    : m_client(client), m_info(info)
{
    m_design.clientWidth = clientWidth;
    m_design.clientHeight = clientHeight;
    m_design.ppi = DesignPixelsPerInch;
}

void FormLayout::place(QWidget* control, int left, int top, int width, int height, int ownFontPixels,
                       const QString& face, bool bold)
{
    ControlGeometry g;
    g.name = control->objectName().toStdString();
    g.left = left;
    g.top = top;
    g.width = width;
    g.height = height;
    g.fontPixels = ownFontPixels;
    if (qobject_cast<QLabel*>(control))
        g.sizing = ControlSizing::AutoSizeLabel;
    else if (qobject_cast<QLineEdit*>(control))
        g.sizing = ControlSizing::EditHeight;
    m_design.controls.push_back(g);
    m_entries.append({control, face, bold});
    control->setGeometry(left, top, width, height);
}

void FormLayout::keepColumns(QPlainTextEdit* list, int columns) { m_columnLists.append({list, columns}); }

namespace {

// Runs a step once, when the window is about to be shown for the first time:
// its show event comes before it reaches the screen.
class BeforeFirstShow : public QObject {
public:
    BeforeFirstShow(QWidget* window, std::function<void()> step) : QObject(window), m_step(std::move(step))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched == parent() && m_step) {
            watched->removeEventFilter(this);
            deleteLater();
            const std::function<void()> step = std::move(m_step);
            m_step = nullptr;
            step();
        }
        return false;
    }

private:
    std::function<void()> m_step;
};

}  // namespace

FormLayout::~FormLayout() { delete m_pendingFonts.data(); }

void FormLayout::apply(int screenPpi, Fonts when)
{
    delete m_pendingFonts.data();
    const WindowGeometry stored =
        storedFromDesign(m_design, m_info.storedPpi, m_info.storedTextHeight, m_info.storedFontPixels);
    m_result = scaledForScreen(stored, m_info.storedPpi, m_info.storedTextHeight, m_info.kind, screenPpi);

    for (int i = 0; i < m_entries.size(); ++i) {
        const ControlGeometry& g = m_result.controls[static_cast<size_t>(i)];
        m_entries[i].widget->setGeometry(g.left, g.top, g.width, g.height);
    }
    useDesignIndicators(screenPpi);
    m_client->setFixedSize(m_result.clientWidth, m_result.clientHeight);

    QWidget* window = m_client->window();
    if (when == Fonts::BeforeFirstShow && !window->isVisible())
        m_pendingFonts = new BeforeFirstShow(window, [this, screenPpi] { applyFonts(screenPpi); });
    else
        applyFonts(screenPpi);
}

void FormLayout::applyFonts(int screenPpi)
{
    const QVector<QFont> fonts = fontsAt(m_result, screenPpi);
    QVector<QFont> capped = fonts;
    if (screenPpi < DesignPixelsPerInch) {
        // Below the design resolution the rounding of the font steps can make
        // a text larger than at 120 ppi; it is kept to its 120 ppi height,
        // so that text never shrinks as the resolution grows.
        const WindowGeometry stored =
            storedFromDesign(m_design, m_info.storedPpi, m_info.storedTextHeight, m_info.storedFontPixels);
        const WindowGeometry atDesign = scaledForScreen(stored, m_info.storedPpi, m_info.storedTextHeight,
                                                        m_info.kind, DesignPixelsPerInch);
        const QVector<QFont> design = fontsAt(atDesign, DesignPixelsPerInch);
        for (int i = 0; i < capped.size(); ++i) {
            const int cap = QFontMetrics(design[i]).height();
            if (QFontMetrics(capped[i]).height() <= cap)
                continue;
            // The largest size within the cap. Line heights grow with the
            // size and the design size is within it, so the search starts
            // there and goes up: each size tried loads a font, which costs
            // more at start-up than the rest of the layout.
            const int top = capped[i].pixelSize();
            int size = design[i].pixelSize() > 0 && design[i].pixelSize() < top ? design[i].pixelSize() : 1;
            QFont larger = capped[i];
            for (larger.setPixelSize(size + 1); size + 1 < top; larger.setPixelSize(size + 1)) {
                if (QFontMetrics(larger).height() > cap)
                    break;
                ++size;
            }
            capped[i].setPixelSize(size);
        }
    }
    m_client->setFont(capped[0]);
    for (int i = 0; i < m_entries.size(); ++i)
        if (m_result.controls[static_cast<size_t>(i)].fontPixels)
            m_entries[i].widget->setFont(capped[i + 1]);
    // Edits and labels size from their fonts.
    for (int i = 0; i < m_entries.size(); ++i) {
        QWidget* w = m_entries[i].widget;
        const ControlGeometry& g = m_result.controls[static_cast<size_t>(i)];
        if (g.sizing == ControlSizing::EditHeight) {
            w->setGeometry(g.left, g.top, g.width, QFontMetrics(w->font()).height() + 8);
        } else if (g.sizing == ControlSizing::AutoSizeLabel) {
            w->adjustSize();
            w->move(g.left, g.top);
        }
    }
    if (screenPpi > DesignPixelsPerInch)
        for (const auto& [list, columns] : m_columnLists) {
            const auto fits = [&, list = list, columns = columns] {
                const int room =
                    list->width() - 2 * list->frameWidth() - 2 * qCeil(list->document()->documentMargin());
                return QFontMetrics(list->font()).horizontalAdvance(QString(columns, QLatin1Char('0'))) <=
                       room;
            };
            while (!fits() && list->font().pixelSize() > 1) {
                QFont smaller = list->font();
                smaller.setPixelSize(smaller.pixelSize() - 1);
                list->setFont(smaller);
            }
        }
}

namespace {

// Above the design resolution a window keeps its design size, and so do its
// radio and check indicators: the style would otherwise grow them with the
// resolution and cut the items' texts.
class DesignIndicatorStyle : public QProxyStyle {
public:
    explicit DesignIndicatorStyle(qreal scale) : m_scale(scale) {}
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        const int value = QProxyStyle::pixelMetric(metric, option, widget);
        switch (metric) {
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_RadioButtonLabelSpacing:
        case PM_CheckBoxLabelSpacing: return qMax(1, static_cast<int>(value * m_scale));
        default: return value;
        }
    }

private:
    qreal m_scale;
};

// One style per resolution, kept by the application so that it outlives
// every window using it.
QStyle* designIndicatorStyle(int screenPpi)
{
    static QHash<int, QPointer<QStyle>> styles;
    QPointer<QStyle>& style = styles[screenPpi];
    if (!style) {
        style = new DesignIndicatorStyle(qreal(DesignPixelsPerInch) / screenPpi);
        style->setParent(QCoreApplication::instance());
    }
    return style;
}

}  // namespace

void FormLayout::useDesignIndicators(int screenPpi)
{
    QStyle* style = screenPpi > DesignPixelsPerInch ? designIndicatorStyle(screenPpi) : nullptr;
    QList<QWidget*> widgets = m_client->findChildren<QWidget*>();
    widgets.prepend(m_client);
    for (QWidget* w : widgets) {
        const bool own = w->testAttribute(Qt::WA_SetStyle);
        if ((style && w->style() != style) || (!style && own))
            w->setStyle(style);
    }
}

QVector<QFont> FormLayout::fontsAt(const WindowGeometry& g, int screenPpi) const
{
    // The window face's smallest size is as high as the window's text
    // height; nominal sizes below it come out at that height, as they did
    // with the original bitmap face. The stand-in face is sized so that its
    // line height matches, or every text and field would shrink.
    const int line = textHeight(screenPpi);
    QVector<QFont> fonts;
    fonts.append(makeFont(m_info.fontFace, g.fontPixels, false, line));
    for (int i = 0; i < m_entries.size(); ++i) {
        const Entry& e = m_entries[i];
        const ControlGeometry& c = g.controls[static_cast<size_t>(i)];
        const QString face = e.face.isEmpty() ? m_info.fontFace : e.face;
        const bool smallest = face == m_info.fontFace && c.fontPixels == g.fontPixels;
        fonts.append(c.fontPixels ? makeFont(face, c.fontPixels, e.bold, smallest ? line : 0) : QFont());
    }
    return fonts;
}

int FormLayout::textHeight(int screenPpi) const
{
    if (screenPpi <= 0)
        return m_info.storedTextHeight;
    // Measured after the load-time conversion, then taken through the
    // window's own scaling step.
    const int measured = mulDiv(m_info.storedTextHeight, screenPpi, m_info.storedPpi);
    if (screenPpi == DesignPixelsPerInch)
        return measured;
    return m_info.kind == ScalingKind::Chart ? mulDiv(measured, 123, 100)
                                             : mulDiv(measured, DesignPixelsPerInch, screenPpi);
}

}  // namespace mensurio
