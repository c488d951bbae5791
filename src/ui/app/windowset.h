// The program's windows, created once at start-up in a fixed order and kept
// until the program ends. The set is the one place that knows them all: the
// windows only emit what they want shown or what was picked, and the set
// wires that to the window concerned.
#pragma once
#include <QObject>
#include <QVector>

#include <memory>

class QWidget;

namespace mensurio {

class AboutBox;
class ChartWindow;
class FretMeasureWindow;
class FretTemplateWindow;
class FretWindow;
class MainWindow;
class StringSetWindow;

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

    // The "Extra" windows are made when first asked for, so start-up does
    // not pay for them; until then these return nullptr.
    FretTemplateWindow* fretTemplateWindow() const { return m_template.get(); }
    StringSetWindow* stringSetWindow() const { return m_stringSet.get(); }
    FretMeasureWindow* fretMeasureWindow() const { return m_measure.get(); }

    void showFretWindow();
    void showChart();
    // Modal; its result is not used.
    void showAbout();
    // Opened while hidden, it starts from the fret window's current state.
    void showFretTemplate();
    void showStringSet();
    void showFretMeasure();
    // "Naar Fretmal": the measured temperament and scale length.
    void showTemplateFor(const QString& temperamentId, double scaleLengthMm, const QVector<double>& cents);

protected:
    // Ending the program (closing the main window) first asks to save an
    // edited string set.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A new window: a member below (declaration order is creation order),
    // created with createWindow or on first request, and its connects.
    // `furnish` adds what the window does not make itself (the main
    // window's menu) before its creation step.
    template <class Window>
    static std::unique_ptr<Window> createWindow(QWidget* parent = nullptr,
                                                void (*furnish)(Window*) = nullptr);
    // Shows, raises and activates; a window about to open is kept on the
    // screen's free area, and with fitSize sized to it as well.
    static void present(QWidget* window, bool fitSize = false);

    std::unique_ptr<MainWindow> m_main;
    std::unique_ptr<FretWindow> m_frets;
    std::unique_ptr<ChartWindow> m_chart;
    std::unique_ptr<AboutBox> m_about;  // owned by the main window as well, deleted first
    std::unique_ptr<FretTemplateWindow> m_template;
    std::unique_ptr<StringSetWindow> m_stringSet;
    std::unique_ptr<FretMeasureWindow> m_measure;
};

}  // namespace mensurio
