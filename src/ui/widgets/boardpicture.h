// A picture of the fingerboard or one of its strips: paints a PictureDrawing
// (core/boarddrawing.h) and reports mouse presses in picture pixels.
#pragma once
#include "core/boarddrawing.h"

#include <QImage>
#include <QWidget>

namespace mensurio {

class BoardPicture : public QWidget {
    Q_OBJECT
public:
    explicit BoardPicture(QWidget* parent = nullptr);

    // What the picture shows; until the first drawing, the button face.
    void setDrawing(const PictureDrawing& drawing);
    const PictureDrawing& drawing() const { return m_drawing; }

    // The drawing at the widget's size in picture pixels: what a screen
    // without a device pixel ratio shows, and the reference for any other.
    const QImage& image() const;
    // The drawing at a device pixel ratio above 1, painted afresh on device
    // pixels (rectangles on whole pixels, dots smooth) so the board stays
    // sharp instead of a magnified bitmap.
    QImage deviceImage(qreal ratio) const;

    // The keyboard cursor's column, drawn over the picture (never into it)
    // once set while the widget has the focus, until the focus leaves;
    // -1 draws none.
    int cursorColumn() const { return m_cursorColumn; }
    void setCursorColumn(int x);

signals:
    void mouseDown(Qt::MouseButton button, int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QColor background() const;

    PictureDrawing m_drawing;
    bool m_drawn = false;
    mutable QImage m_image;        // cache of image()
    mutable QImage m_deviceImage;  // cache of deviceImage for the screen
    int m_cursorColumn = -1;
    bool m_cursorShown = false;
};

}  // namespace mensurio
