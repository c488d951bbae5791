/*
 * Owns the program's windows and routes the main window's requests to them. The main, fret, chart
 * and About windows are made at construction. The template, string-set and measuring windows are
 * made on first request and then kept. Every window is shown through present, which fits it on its
 * screen first, and every handler runs inside guarded. An event filter on the main window lets the
 * string-set window refuse the main window's closing.
 */
#include "ui/app/windowset.h"

#include "ui/app/mainmenu.h"
#include "ui/shell/seams.h"
#include "ui/windows/aboutbox.h"
#include "ui/windows/chartwindow.h"
#include "ui/windows/fretmeasurewindow.h"
#include "ui/windows/frettemplatewindow.h"
#include "ui/windows/fretwindow.h"
#include "ui/windows/mainwindow.h"
#include "ui/windows/stringsetwindow.h"

#include <QCloseEvent>
#include <QScreen>

#include <algorithm>

namespace mensurio {

// The furnish step runs before applyLayoutAndDefaults, so a menu that buildMainMenu adds already
// exists when the layout is applied.
template <class Window>
std::unique_ptr<Window> WindowSet::createWindow(QWidget* parent, void (*furnish)(Window*))
{
    auto window = std::make_unique<Window>(parent);
    Window* w = window.get();
    if (furnish)
        furnish(w);
    guarded([w] { w->applyLayoutAndDefaults(); });
    return window;
}

// m_about's initializer reads m_main, and members are initialized in declaration order, so m_main
// must be declared before m_about.
WindowSet::WindowSet()
    : m_main(createWindow<MainWindow>(nullptr, &buildMainMenu)), m_frets(createWindow<FretWindow>()),
      m_chart(createWindow<ChartWindow>()), m_about(createWindow<AboutBox>(m_main.get()))
{
    connect(m_main.get(), &MainWindow::fretWindowRequested, this, &WindowSet::showFretWindow);
    connect(m_main.get(), &MainWindow::chartRequested, this, &WindowSet::showChart);
    connect(m_main.get(), &MainWindow::aboutRequested, this, &WindowSet::showAbout);
    connect(m_chart.get(), &ChartWindow::tensionPicked, m_main.get(), &MainWindow::setPickedTension);
    connect(m_chart.get(), &ChartWindow::lengthPicked, m_main.get(), &MainWindow::setPickedLength);
    connect(m_main.get(), &MainWindow::fretTemplateRequested, this, &WindowSet::showFretTemplate);
    connect(m_main.get(), &MainWindow::stringSetRequested, this, &WindowSet::showStringSet);
    connect(m_main.get(), &MainWindow::fretMeasureRequested, this, &WindowSet::showFretMeasure);
    m_main->installEventFilter(this);
}

// The new windows go before the four, which the program's end leaves last.
WindowSet::~WindowSet()
{
    m_measure.reset();
    m_stringSet.reset();
    m_template.reset();
}

// Before the first showing the frame is unknown; room is kept for a title
// bar and borders.
static QSize frameMargins(const QWidget* window)
{
    // Before the first showing the frame geometry equals the widget's size, so the difference is
    // empty. QSize::isEmpty is also true when only one side is zero, and the 16 × 40 guess is used
    // then too.
    const QSize margins = window->frameGeometry().size() - window->size();
    return margins.isEmpty() ? QSize(16, 40) : margins;
}

void WindowSet::present(QWidget* window, bool fitSize)
{
    // A window about to open stays on its screen's free area: moved back
    // from a stored place that would reach past a small or scaled screen,
    // and a resizable one made no larger than the area (never below its
    // minimum size).
    const QScreen* screen = window->screen();
    // Only a window that is not yet visible is moved or resized; one already open is just raised
    // and activated.
    if (!window->isVisible() && screen) {
        const QRect free = screen->availableGeometry();
        const QSize margins = frameMargins(window);
        // For a free area of 1280 × 720 with margins of 16 × 40, a 1400 × 900 window becomes 1264
        // × 680. Either side then grows back if the minimum size hint or the minimum size is
        // larger.
        if (fitSize)
            window->resize(window->size()
                               .boundedTo(free.size() - margins)
                               .expandedTo(window->minimumSizeHint())
                               .expandedTo(window->minimumSize()));
        const QSize outer = window->size() + margins;
        // std::clamp needs its lower bound at or below its upper bound, which std::max guarantees.
        // With a free area from 0 to 1279 and an outer width of 1300, the upper bound is max(0,
        // −20) = 0, so a window too wide for the area goes to its left edge.
        const int x =
            std::clamp(window->x(), free.left(), std::max(free.left(), free.right() + 1 - outer.width()));
        const int y =
            std::clamp(window->y(), free.top(), std::max(free.top(), free.bottom() + 1 - outer.height()));
        if (x != window->x() || y != window->y())
            window->move(x, y);
    }
    window->show();
    window->raise();
    window->activateWindow();
}

void WindowSet::showFretWindow()
{
    guarded([this] { present(m_frets.get()); });
}

void WindowSet::showChart()
{
    guarded([this] { present(m_chart.get()); });
}

void WindowSet::showAbout()
{
    guarded([this] { m_about->exec(); });
}

void WindowSet::showFretTemplate()
{
    guarded([this] {
        // A new window, or one hidden again, starts from the fret window's scale, temperament,
        // diatonic setting and enabled frets.
        const bool fresh = !m_template;
        if (fresh)
            m_template = std::make_unique<FretTemplateWindow>();
        // A window the user is working in keeps its values.
        if (fresh || !m_template->isVisible()) {
            const FretWindowState state = m_frets->currentState();
            FretTemplateStart start;
            start.scaleLengthCm = state.scaleLengthCm;
            start.temperamentIndex = state.temperamentIndex;
            start.diatonic = state.diatonic;
            start.enabledFrets = state.enabledFrets;
            m_template->setInitialState(start);
        }
        present(m_template.get(), true);
    });
}

void WindowSet::showStringSet()
{
    guarded([this] {
        if (!m_stringSet)
            m_stringSet = std::make_unique<StringSetWindow>();
        present(m_stringSet.get(), true);
    });
}

void WindowSet::showFretMeasure()
{
    guarded([this] {
        if (!m_measure) {
            m_measure = std::make_unique<FretMeasureWindow>();
            connect(m_measure.get(), &FretMeasureWindow::templateRequested, this,
                    &WindowSet::showTemplateFor);
        }
        present(m_measure.get(), true);
    });
}

// If the template window does not exist yet, it is made through showFretTemplate, which also seeds
// and presents it. The second check covers a failure inside that call's own guarded block, which
// would leave no window. The temperament request is then applied, and the window is presented
// without refitting its size.
void WindowSet::showTemplateFor(const QString& temperamentId, double scaleLengthMm,
                                const QVector<double>& cents)
{
    guarded([&] {
        if (!m_template) {
            showFretTemplate();
            if (!m_template)
                return;
        }
        m_template->setTemperamentRequest(temperamentId, scaleLengthMm, cents);
        present(m_template.get());
    });
}

bool WindowSet::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true swallows the close event, so the main window stays open when a string-set
    // window exists and its confirmDiscard returns false.
    if (watched == m_main.get() && event->type() == QEvent::Close && m_stringSet &&
        !m_stringSet->confirmDiscard()) {
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace mensurio
