// The fret window: scale length, temperament and mode in, the fret distances
// out in two lists (centimetres and inches), above them a drawn fingerboard on
// which diatonic frets are added and removed with the mouse.
#pragma once
#include "core/frets.h"

#include <QImage>
#include <QWidget>

#include <memory>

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

    void fillRect(int left, int top, int right, int bottom, const QColor& colour);
    // Horizontal and vertical lines only (all the board needs).
    void line(int x1, int y1, int x2, int y2, const QColor& colour, int penWidth = 1);
    // A filled ellipse, outline and inside in one colour.
    void ellipse(int left, int top, int right, int bottom, const QColor& colour);

signals:
    void mouseDown(Qt::MouseButton button, int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Hidden widgets get their resize event only when shown; the bitmap
    // follows the size at once.
    void syncSize() const;
    mutable QImage m_image;
};

}  // namespace mensurio

class TFretsForm : public QWidget {
    Q_OBJECT
public:
    explicit TFretsForm(QWidget* parent = nullptr);
    ~TFretsForm() override;

    // Handlers and operations; each may throw (the connections guard them).
    void FormCreate();
    void FormActivate();
    void Printfrets();
    void Print();
    void Calculate();
    void Edit1KeyPress(char& Key);
    void ComboBox1Change();
    void RadioGroup1Click();
    void BerekenenClick();
    void StopClick();
    void AfdrukkenClick();
    void tekentoets();
    void tekenfret(int x);
    void tekenfretmarker(int x);
    void tekendefaults();
    void tekendefaultmarker(int x, const QColor& first, const QColor& second);
    void Image1MouseDown(Qt::MouseButton Button, int X, int Y);

    // The fret calculator's state (tables, last fret list, pixel table).
    mensurio::FretCalculator& frets() { return m_frets; }
    const mensurio::FretCalculator& frets() const { return m_frets; }
    const mensurio::FormLayout& formLayout() const { return *m_layout; }

    // The board's frame: left, right, top, bottom.
    struct Rect {
        int left, right, top, bottom;
    };
    Rect BoardRect{0, 500, 0, 50};

    // Controls, named as in the window's layout.
    QGroupBox* GroupBox1;
    mensurio::NumericEdit* Edit1;
    QLabel* Label5;
    QComboBox* ComboBox1;
    QLabel* Label6;
    mensurio::RadioGroup* RadioGroup1;
    QPushButton* Berekenen;
    QPushButton* Afdrukken;
    QPushButton* Stop;
    mensurio::ImageControl* Image2;
    mensurio::ImageControl* Image1;
    QCheckBox* Oktaafcheckbox;
    mensurio::ImageControl* Image3;
    QLabel* Label1;
    QLabel* Label2;
    QPlainTextEdit* Memo1;
    QPlainTextEdit* Memo2;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QColor buttonFace() const;
    QColor buttonShadow() const;
    QColor buttonHighlight() const;
    bool diatonicSelected() const;
    int selectedTemperament() const;

    mensurio::FretCalculator m_frets;
    std::unique_ptr<mensurio::FormLayout> m_layout;
    // The activation sequence is due when the window is shown again or
    // another of the program's windows was active in between; coming back
    // from a message box, print dialog or another program does not count.
    bool m_activationDue = true;
};
