// The program's windows, created once at start-up in a fixed order and kept
// until the program ends. The set is the one place that knows them all: the
// windows only emit what they want shown or what was picked, and the set
// wires that to the window concerned.
#pragma once
#include <QObject>

#include <memory>

class QWidget;

namespace mensurio {

class AboutBox;
class ChartWindow;
class FretWindow;
class MainWindow;

class WindowSet : public QObject {
    Q_OBJECT
public:
    // Creates main, fret, chart and About window in that order; each runs
    // its creation step (an error there is reported and creation goes on).
    WindowSet();
    // Deletes them in the reverse order.
    ~WindowSet() override;

    MainWindow* mainWindow() const { return m_main.get(); }
    FretWindow* fretWindow() const { return m_frets.get(); }
    ChartWindow* chartWindow() const { return m_chart.get(); }
    AboutBox* aboutBox() const { return m_about.get(); }

    void showFretWindow();
    void showChart();
    // Modal; its result is not used.
    void showAbout();

private:
    // A new window: a member below (declaration order is creation order),
    // created with createWindow, and one connect in the constructor.
    template <class Window>
    static std::unique_ptr<Window> createWindow(QWidget* parent = nullptr);
    static void present(QWidget* window);

    std::unique_ptr<MainWindow> m_main;
    std::unique_ptr<FretWindow> m_frets;
    std::unique_ptr<ChartWindow> m_chart;
    std::unique_ptr<AboutBox> m_about;  // owned by the main window as well, deleted first
};

}  // namespace mensurio
