// The fret window: scale length, temperament and mode in, the fret distances
// out in two lists (centimetres and inches), above them a drawn fingerboard on
// which diatonic frets are added and removed with the mouse.
#pragma once
#include "core/frets.h"

#include <QImage>
#include <QWidget>

#include <array>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace mensurio {
class FormLayout;
class NumericEdit;
class RadioGroup;

// An image control: holds a drawable bitmap of its own size, shows it, and
// reports mouse presses in bitmap coordinates. Drawing follows the program's
// conventions: a line includes its start and excludes its end point; a
// filled rectangle or ellipse (l, t, r, b) covers up to r - 1, b - 1.
class ImageControl : public QWidget {
    Q_OBJECT
public:
    explicit ImageControl(QWidget* parent = nullptr);

    // The bitmap, always of the control's current size.
    const QImage& image() const;
    // The same drawing at a device pixel ratio above 1 (what the screen
    // shows there): rectangles on device pixels, ellipses smooth, so the
    // board stays sharp instead of a magnified bitmap.
    QImage deviceImage(qreal ratio) const;

    void fillRect(int left, int top, int right, int bottom, const QColor& colour);
    // Horizontal and vertical lines only (all the board needs).
    void line(int x1, int y1, int x2, int y2, const QColor& colour, int penWidth = 1);
    // A filled ellipse, outline and inside in one colour.
    void ellipse(int left, int top, int right, int bottom, const QColor& colour);

    // The keyboard cursor's column, drawn over the bitmap (never into it)
    // once set while the control has the focus, until the focus leaves;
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
    void resizeEvent(QResizeEvent* event) override;

private:
    // Hidden widgets get their resize event only when shown; the bitmap
    // follows the size at once.
    void syncSize() const;
    void fillPixels(int left, int top, int right, int bottom, QRgb rgb);

    // Everything drawn since the bitmap was last covered whole, replayed for
    // screens with a device pixel ratio.
    struct Mark {
        enum Kind { Fill, Ellipse, Line } kind;
        QRect rect;  // Fill, Ellipse; a Line's end points are its corners
        QColor colour;
        int penWidth;
    };
    mutable std::vector<Mark> m_marks;
    mutable QImage m_image;
    mutable QImage m_deviceImage;  // cache of deviceImage for the screen
    int m_cursorColumn = -1;
    bool m_cursorShown = false;
};

// What the fret window holds at the moment, for windows that build on it.
struct FretWindowState {
    QString lengthText;        // the scale length field as it stands (cm)
    int temperamentIndex = 0;  // into the temperament catalogue
    bool diatonic = false;
    // By fret index (fret 1 at 0): part of the current selection.
    std::array<bool, FretTotal> enabledFrets{};
};

class FretWindow : public QWidget {
    Q_OBJECT
public:
    explicit FretWindow(QWidget* parent = nullptr);
    ~FretWindow() override;

    // Creation step: scaling and the first temperament.
    void applyLayoutAndDefaults();

    // Each of these may throw (the connections guard them).
    // The activation sequence: board frame, fret list, board and markers.
    void refreshOnActivation();
    // A new selection for the mode, then the list.
    void resetAndListFrets();
    // The list for the scale length in the field; a refused length leaves
    // the previous list.
    void listFrets();
    // A mouse press on the board, in board pixels.
    void boardPressed(Qt::MouseButton button, int x, int y);
    // The keyboard on the board: arrows, Home and End move the fret cursor
    // from zone to zone, Space acts as a mouse press there.
    std::vector<int> boardCursorStops() const;
    void moveBoardCursor(int key);
    void toggleFretAtCursor();
    void printReport();

    FretWindowState currentState() const;

    // The fret calculator's state (tables, last fret list, pixel table).
    const FretCalculator& frets() const { return m_frets; }
    const FormLayout& formLayout() const { return *m_layout; }
    FormLayout& formLayout() { return *m_layout; }

    // The board's frame in board pixels.
    struct Rect {
        int left, right, top, bottom;
    };
    const Rect& boardRect() const { return m_boardRect; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void calculateFrets();
    void selectTemperament();
    void selectMode();
    void drawBoard();
    void drawFret(int x);
    void drawAddedFretMarker(int x);
    void drawDefaultMarkers();
    void drawDefaultMarker(int x, const QColor& first, const QColor& second);
    QColor buttonFace() const;
    QColor buttonShadow() const;
    QColor buttonHighlight() const;
    bool diatonicSelected() const;
    int selectedTemperament() const;

    FretCalculator m_frets;
    std::unique_ptr<FormLayout> m_layout;
    Rect m_boardRect{0, 500, 0, 50};
    // The activation sequence is due when the window is shown again or
    // another of the program's windows was active in between; coming back
    // from a message box, print dialog or another program does not count.
    bool m_activationDue = true;

    // Controls; their object names are the layout's names.
    QGroupBox* m_inputGroup;             // GroupBox1
    NumericEdit* m_lengthEdit;           // Edit1
    QLabel* m_lengthLabel;               // Label5
    QComboBox* m_temperamentBox;         // ComboBox1
    QLabel* m_temperamentLabel;          // Label6
    RadioGroup* m_modeGroup;             // RadioGroup1
    QPushButton* m_calculateButton;      // Berekenen
    QPushButton* m_printButton;          // Afdrukken
    QPushButton* m_stopButton;           // Stop
    ImageControl* m_defaultMarkerStrip;  // Image2: the standard frets' markers
    ImageControl* m_board;               // Image1: the fingerboard
    QCheckBox* m_octaveCheckBox;         // Oktaafcheckbox
    ImageControl* m_addedFretStrip;      // Image3: dots under added frets
    QLabel* m_centimetreLabel;           // Label1
    QLabel* m_inchLabel;                 // Label2
    QPlainTextEdit* m_centimetreList;    // Memo1
    QPlainTextEdit* m_inchList;          // Memo2
};

}  // namespace mensurio
