// The chart window: tension against vibrating length for six instrument
// classes and eight reference strings. Pointing reads off tension and length,
// clicking hands them on (tensionPicked, lengthPicked).
#pragma once
#include "core/chartgeometry.h"
#include "ui/shell/formlayout.h"
#include "ui/widgets/chartpicture.h"

#include <QWidget>

#include <optional>

class QLabel;
class QLineEdit;
class QToolButton;

namespace mensurio {

class ChartWindow : public QWidget {
    Q_OBJECT
public:
    explicit ChartWindow(QWidget* parent = nullptr);

    // Creation step: scaling, every class shown.
    void applyLayoutAndDefaults();
    // Redraws the whole picture from the current state.
    void drawChart();

    // The read-outs for the pointer at x, y in picture pixels.
    void readOff(int x, int y);
    // A press on the picture: the left button picks the tension, the right
    // the length, the middle both, as the read-outs stand.
    void pick(Qt::MouseButton button);

    const ChartState& state() const { return m_state; }
    const FormLayout& formLayout() const { return m_layout; }
    FormLayout& formLayout() { return m_layout; }

signals:
    // The read-out as it stands: none before the pointer was first read off.
    void tensionPicked(std::optional<long double> kg);
    void lengthPicked(std::optional<long double> cm);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void createClassButtons();
    void toggleClass(int c);
    void paintAxisNumbers();

    FormLayout m_layout;
    ChartState m_state;
    bool m_drawn = false;
    // The values the read-outs show, as read off.
    std::optional<long double> m_readKg;
    std::optional<long double> m_readCm;

    // Controls; their object names are the layout's names.
    QToolButton* m_classButtons[ClassCount] = {};  // redbutton, bluebutton, ... by class
    QLineEdit* m_tensionEdit = nullptr;            // Edit1
    QLineEdit* m_lengthEdit = nullptr;             // Edit2
    ChartPicture* m_picture = nullptr;             // Image1
    QLabel* m_tensionAxisUnitLabel = nullptr;      // Label11: "kg" under the axis numbers
};

}  // namespace mensurio
