// The chart picture: paints the core's ChartDrawing on a drawable image of
// the widget's own size, reads the pointer and the keyboard's cursor off it
// and reports presses.
#pragma once
#include "core/chartgeometry.h"

#include <QImage>
#include <QWidget>

namespace mensurio {

class ChartPicture : public QWidget {
    Q_OBJECT
public:
    explicit ChartPicture(QWidget* parent = nullptr);
    QImage& picture() { return filledPicture(); }
    const QImage& picture() const { return filledPicture(); }
    // Gives the picture the widget's size (blank when it changes).
    void fitPicture();

    // Paints `drawing` over a white picture, exactly the reference pixels.
    // The screen shows it after pictureChanged().
    void setDrawing(const ChartDrawing& drawing);
    // At a device pixel ratio above 1 the screen shows the drawing painted
    // afresh at device resolution (lines and text sharp), not the picture
    // magnified. The picture itself stays the reference.
    QImage deviceImage(qreal ratio) const;
    // After every drawing of the picture.
    void pictureChanged();

    // The keyboard's read-out cursor: arrows move it a pixel, with Ctrl one
    // grid step; Enter presses there as the left button does,
    // Shift+Enter as the right. It shows once an arrow has moved it.
    QPoint cursorPoint() const { return m_cursor; }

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
    // The drawing in picture pixels: exactly the reference pixels, or
    // smooth for the device resolution.
    void paintDrawing(QPainter& p, bool exact) const;
    // The picture, made white first when it was sized and not yet drawn on:
    // so the hidden chart's picture takes no memory until it is used.
    QImage& filledPicture() const;

    mutable QImage m_picture;
    mutable bool m_unfilled = false;
    ChartDrawing m_drawing;
    mutable QImage m_deviceImage;
    QPoint m_cursor{0, 0};
    bool m_cursorShown = false;  // from the first arrow key until the focus leaves
    int m_gridStep = 1;
};

}  // namespace mensurio
