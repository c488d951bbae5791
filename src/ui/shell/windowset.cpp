#include "ui/shell/windowset.h"

#include "ui/shell/seams.h"
#include "ui/windows/aboutbox.h"
#include "ui/windows/chartwindow.h"
#include "ui/windows/fretwindow.h"
#include "ui/windows/mainwindow.h"

namespace mensurio {

template <class Window>
std::unique_ptr<Window> WindowSet::createWindow(QWidget* parent)
{
    auto window = std::make_unique<Window>(parent);
    Window* w = window.get();
    guarded([w] { w->applyLayoutAndDefaults(); });
    return window;
}

WindowSet::WindowSet()
    : m_main(createWindow<MainWindow>()),
      m_frets(createWindow<FretWindow>()),
      m_chart(createWindow<ChartWindow>()),
      m_about(createWindow<AboutBox>(m_main.get()))
{
    connect(m_main.get(), &MainWindow::fretWindowRequested, this, &WindowSet::showFretWindow);
    connect(m_main.get(), &MainWindow::chartRequested, this, &WindowSet::showChart);
    connect(m_main.get(), &MainWindow::aboutRequested, this, &WindowSet::showAbout);
    connect(m_chart.get(), &ChartWindow::tensionPicked, m_main.get(), &MainWindow::setTensionText);
    connect(m_chart.get(), &ChartWindow::lengthPicked, m_main.get(), &MainWindow::setLengthText);
}

WindowSet::~WindowSet() = default;

void WindowSet::present(QWidget* window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

void WindowSet::showFretWindow() { guarded([this] { present(m_frets.get()); }); }

void WindowSet::showChart() { guarded([this] { present(m_chart.get()); }); }

void WindowSet::showAbout() { guarded([this] { m_about->exec(); }); }

}  // namespace mensurio
