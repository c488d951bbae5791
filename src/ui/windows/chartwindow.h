// The chart window: tension against vibrating length for six instrument
// classes and eight reference strings. Pointing reads off tension and length,
// clicking copies them into the string calculator.
#pragma once
#include "ui/shell/formlayout.h"
#include "core/chartgeometry.h"

#include <QImage>
#include <QWidget>

class QLabel;
class QLineEdit;
class QToolButton;

// The chart picture: a drawable image of the widget's own size.
class TChartImage : public QWidget {
    Q_OBJECT
public:
    explicit TChartImage(QWidget* parent = nullptr);
    QImage& picture() { return m_picture; }
    const QImage& picture() const { return m_picture; }
    // Gives the picture the widget's size (blank when it changes).
    void fitPicture();

signals:
    void pointerMoved(int x, int y);
    void pressed(Qt::MouseButton button, int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QImage m_picture;
};

class TGrafiekForm : public QWidget {
    Q_OBJECT
public:
    explicit TGrafiekForm(QWidget* parent = nullptr);

    void FormCreate();
    void FormActivate();
    void FormPaint();
    // Redraws the whole picture from the current state.
    void tekenen();

    void redbuttonClick();
    void bluebuttonClick();
    void greenbuttonClick();
    void blackbuttonClick();
    void purplebuttonClick();
    void maroonbuttonClick();

    // x, y in picture pixels.
    void Image1MouseMove(int x, int y);
    void Image1MouseDown(Qt::MouseButton button, int x, int y);

    const mensurio::ChartState& state() const { return m_state; }
    const mensurio::FormLayout& layout() const { return m_layout; }
    // The glyph button of class c.
    QToolButton* classButton(int c) const { return m_classButtons[c]; }

    QToolButton* greenbutton;
    QLabel* Label14;
    QToolButton* purplebutton;
    QLabel* Label38;
    QToolButton* maroonbutton;
    QLabel* Label4;
    QToolButton* redbutton;
    QLabel* Label23;
    QToolButton* bluebutton;
    QLabel* Label24;
    QToolButton* blackbutton;
    QLabel* Label25;
    QLineEdit* Edit1;
    QLabel* Label2;
    QLineEdit* Edit2;
    QLabel* Label3;
    QLabel* Label1;
    QLabel* Label35;
    TChartImage* Image1;
    QLabel* Label11;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QToolButton* makeClassButton(const char* name, int r, int g, int b, const QString& caption);
    void classButtonClick(int c);

    mensurio::FormLayout m_layout;
    mensurio::ChartState m_state;
    QToolButton* m_classButtons[mensurio::ClassCount] = {};
    bool m_drawn = false;
};
