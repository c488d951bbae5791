// The chart window: tension against vibrating length for six instrument
// classes and eight reference strings. Pointing reads off tension and length,
// clicking hands them on (tensionPicked, lengthPicked).
#pragma once
#include "core/chartgeometry.h"
#include "ui/shell/formlayout.h"

#include <QImage>
#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QToolButton;

namespace mensurio {

// The chart picture: a drawable image of the widget's own size.
class ChartPicture : public QWidget {
    Q_OBJECT
public:
    explicit ChartPicture(QWidget* parent = nullptr);
    QImage& picture() { return m_picture; }
    const QImage& picture() const { return m_picture; }
    // Gives the picture the widget's size (blank when it changes).
    void fitPicture();

    // At a device pixel ratio above 1 the screen shows the drawing painted
    // afresh at device resolution (lines and text sharp), not the picture
    // magnified. The painter works in picture pixels; the picture itself
    // stays the reference.
    using DevicePainter = std::function<void(QPainter&)>;
    void setDevicePainter(DevicePainter painter) { m_devicePainter = std::move(painter); }
    QImage deviceImage(qreal ratio) const;
    // After every drawing of the picture.
    void pictureChanged();

    // The keyboard's read-out cursor: arrows move it a pixel, with Ctrl one
    // grid step; Enter presses there as the left button does,
    // Shift+Enter as the right. It shows once an arrow has moved it.
    QPoint cursorPoint() const { return m_cursor; }
    void setGridStep(int pixels) { m_gridStep = pixels > 0 ? pixels : 1; }

signals:
    void pointerMoved(int x, int y);
    void pressed(Qt::MouseButton button, int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QImage m_picture;
    DevicePainter m_devicePainter;
    mutable QImage m_deviceImage;
    QPoint m_cursor{0, 0};
    bool m_cursorShown = false;  // from the first arrow key until the focus leaves
    int m_gridStep = 1;
};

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
    void tensionPicked(const QString& kg);
    void lengthPicked(const QString& cm);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void createClassButtons();
    void toggleClass(int c);
    // The drawing in picture pixels: exactly the reference pixels, or
    // smooth for a device painter.
    void paintDrawing(QPainter& p, bool exact) const;
    void paintAxisNumbers();

    FormLayout m_layout;
    ChartState m_state;
    ChartDrawing m_drawing;
    bool m_drawn = false;

    // Controls; their object names are the layout's names.
    QToolButton* m_classButtons[ClassCount] = {};  // redbutton, bluebutton, ... by class
    QLineEdit* m_tensionEdit = nullptr;            // Edit1
    QLineEdit* m_lengthEdit = nullptr;             // Edit2
    ChartPicture* m_picture = nullptr;             // Image1
    QLabel* m_tensionAxisUnitLabel = nullptr;      // Label11: "kg" under the axis numbers
};

}  // namespace mensurio
