// The chart window driven as a user would: its layout, the picture it draws,
// the class buttons, the pointer read-outs and the clicks that copy them into
// the main window.
#include "guitest.h"

#include <QFontMetrics>

#include "core/chartgeometry.h"
#include "ui/widgets/widgets.h"
#include "ui/windows/chartwindow.h"
#include "ui/windows/mainwindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QtTest>

using namespace mensurio;

namespace {

const QRgb White = qRgb(255, 255, 255);
const QRgb Orange = qRgb(255, 148, 40);
const QRgb Black = qRgb(0, 0, 0);

QRgb classColour(int c)
{
    return qRgb(colourRed(ClassColours[c]), colourGreen(ClassColours[c]), colourBlue(ClassColours[c]));
}

// Grid pixels of the 480 x 400 picture: every 4th row and column, and the
// row or column before each 40th one (thick lines are two pixels wide).
bool onGrid(int x, int y)
{
    const int up = 400 - y;
    return up % 4 == 0 || (up - 1) % 40 == 0 || x % 4 == 0 || (x + 1) % 40 == 0;
}

bool dark(QRgb c) { return qRed(c) + qGreen(c) + qBlue(c) < 200; }

int darkPixels(const QImage& img, const QRect& r)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (img.rect().contains(x, y) && dark(img.pixel(x, y)))
                ++n;
    return n;
}

// Where the labels of the three points of class 3 are drawn.
QRect pointBox(int p)
{
    const ChartPoint c = pointPosition(p, 400, 4.0L, 40.0L);
    return QRect(c.x - 6, c.y - 7, 56, 17);
}

}  // namespace

class TestChartWindow : public QObject {
    Q_OBJECT

private:
    testing::SeamRecorder seams;

    static QImage picture()
    {
        return control<ChartPicture>(chartWindow(), "Image1")
            ->picture()
            .convertToFormat(QImage::Format_RGB32);
    }

    void showChart()
    {
        chartWindow()->show();
        chartWindow()->activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(chartWindow()));
        QCoreApplication::processEvents();
    }

    QToolButton* buttonOf(int c) { return testing::classButton(c); }

    // Mouse input goes in through the chart window's platform window, so Qt
    // routes it as it routes the user's: to the widget under the pointer, or
    // to the one holding it while a button is down. p is in picture pixels.
    static QWindow* chartHandle() { return chartWindow()->windowHandle(); }
    static QPoint inWindow(QPoint p)
    {
        return control<ChartPicture>(chartWindow(), "Image1")->mapTo(chartWindow(), p);
    }
    // Qt drops a move to where the pointer already is (a fresh window set in
    // the same place), so the pointer comes from one pixel to the left.
    static void moveTo(QPoint p)
    {
        QTest::mouseMove(chartHandle(), inWindow(p - QPoint(1, 0)));
        QTest::mouseMove(chartHandle(), inWindow(p));
    }
    static void press(Qt::MouseButton b, QPoint p) { QTest::mousePress(chartHandle(), b, {}, inWindow(p)); }
    static void release(Qt::MouseButton b, QPoint p)
    {
        QTest::mouseRelease(chartHandle(), b, {}, inWindow(p));
    }
    static void click(Qt::MouseButton b, QPoint p) { QTest::mouseClick(chartHandle(), b, {}, inWindow(p)); }

private slots:
    void initTestCase()
    {
        initApplication();
        seams.install();
    }
    void init()
    {
        testing::freshWindows(',');
        seams.install();
    }
    void cleanupTestCase()
    {
        testing::destroyWindows();
        seams.uninstall();
    }

    void layout()
    {
        QVERIFY(chartWindow());
        QVERIFY(!chartWindow()->isVisible());
        QCOMPARE(chartWindow()->windowTitle(), QStringLiteral("Verhouding  Snaarspanning/Snaarlengte"));
        const Qt::WindowFlags f = chartWindow()->windowFlags();
        QVERIFY(f & Qt::WindowCloseButtonHint);
        QVERIFY(!(f & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(f & Qt::WindowMaximizeButtonHint));
        QCOMPARE(chartWindow()->minimumSize(), chartWindow()->maximumSize());
        if (screenPixelsPerInch() == 96 || screenPixelsPerInch() == 120) {
            QCOMPARE(chartWindow()->size(), QSize(578, 566));
            QCOMPARE(control<ChartPicture>(chartWindow(), "Image1")->geometry(), QRect(48, 114, 480, 400));
        }
        QCOMPARE(control<ChartPicture>(chartWindow(), "Image1")->picture().size(),
                 control<ChartPicture>(chartWindow(), "Image1")->size());
        QCOMPARE(control<ChartPicture>(chartWindow(), "Image1")->cursor().shape(), Qt::CrossCursor);
        QVERIFY(control<ChartPicture>(chartWindow(), "Image1")->hasMouseTracking());
        // Labels beside their buttons, in the window's 8 or 10 point font.
        QCOMPARE(control<QLabel>(chartWindow(), "Label25")->text(),
                 QStringLiteral("Mandoline,Mandola,Viool - staal"));
        QCOMPARE(control<QLabel>(chartWindow(), "Label11")->text(), QStringLiteral("kg"));
        QVERIFY(control<QLineEdit>(chartWindow(), "Edit1")->isReadOnly());
        QVERIFY(control<QLineEdit>(chartWindow(), "Edit2")->isReadOnly());
        QVERIFY(control<QLineEdit>(chartWindow(), "Edit1")->text().isEmpty());
        QVERIFY(control<QLineEdit>(chartWindow(), "Edit2")->text().isEmpty());
        for (int c = 0; c < ClassCount; ++c)
            QVERIFY(chartWindow()->state().classShown[size_t(c)]);
        for (bool b : chartWindow()->state().pointShown)
            QVERIFY(b);
        // Nothing drawn before the first showing.
        QCOMPARE(chartWindow()->state().pixelsPerKg, 0.0L);

        // The 8 or 10 point window font, never smaller than the window's
        // 16-pixel text height (the bitmap face's smallest size), set when
        // the window is first opened.
        control<QPushButton>(mainWindow(), "GrafiekButton")->click();
        QVERIFY(chartWindow()->isVisible());
        QVERIFY(chartWindow()->font().pixelSize() >=
                pixelsFromPoints(screenPixelsPerInch() >= 100 ? 8 : 10, screenPixelsPerInch()));
        QCOMPARE(QFontMetrics(chartWindow()->font()).height(), 16);
    }

    void glyphButtons_data()
    {
        QTest::addColumn<int>("cls");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("square");
        QTest::addColumn<QString>("caption");
        QTest::newRow("red") << 0 << "redbutton" << QColor(255, 0, 0) << "Gitaar - nylon, darm";
        QTest::newRow("blue") << 1 << "bluebutton" << QColor(0, 0, 255) << "Gitaar - staal";
        QTest::newRow("green") << 2 << "greenbutton" << QColor(0, 255, 0) << "Luit - darm, nylon";
        QTest::newRow("black") << 3 << "blackbutton" << QColor(0, 0, 0) << "Mandoline,Mandola,Viool - staal";
        QTest::newRow("purple") << 4 << "purplebutton" << QColor(255, 0, 255) << "5sn Banjo - staal";
        QTest::newRow("maroon") << 5 << "maroonbutton" << QColor(128, 0, 128) << "Dulcimer - staal";
    }
    void glyphButtons()
    {
        QFETCH(int, cls);
        QFETCH(QString, name);
        QFETCH(QColor, square);
        QFETCH(QString, caption);
        QToolButton* b = buttonOf(cls);
        QCOMPARE(b->objectName(), name);
        QVERIFY(b->isCheckable());
        QVERIFY(b->isChecked());
        QVERIFY(!b->autoRaise());
        QCOMPARE(b->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(b->accessibleName(), caption);
        const QImage g = b->icon().pixmap(13, 13).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(g.size(), QSize(13, 13));
        QCOMPARE(QColor(g.pixel(0, 0)), square);
        QCOMPARE(QColor(g.pixel(10, 10)), square);
        QCOMPARE(qAlpha(g.pixel(11, 0)), 0);
        QCOMPARE(qAlpha(g.pixel(0, 12)), 0);
        QCOMPARE(qAlpha(g.pixel(12, 12)), 0);
        // The class's label stands just right of its button.
        const QLabel* label = nullptr;
        for (QLabel* l : chartWindow()->findChildren<QLabel*>())
            if (l->text() == caption)
                label = l;
        QVERIFY(label);
        QCOMPARE(label->y(), b->y());
        QVERIFY(label->x() > b->geometry().right());
        QVERIFY(label->x() - b->geometry().right() < 20);
    }

    void gridOnlyWhenAllHidden()
    {
        showChart();
        for (int c = 0; c < ClassCount; ++c)
            QTest::mouseClick(buttonOf(c), Qt::LeftButton);
        for (int c = 0; c < ClassCount; ++c)
            QVERIFY(!buttonOf(c)->isChecked());
        for (bool b : chartWindow()->state().pointShown)
            QVERIFY(!b);
        const QImage img = picture();
        QCOMPARE(img.size(), QSize(480, 400));
        for (int y = 0; y < 400; ++y)
            for (int x = 0; x < 480; ++x) {
                const QRgb expected = onGrid(x, y) ? Orange : White;
                if (img.pixel(x, y) != expected)
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
            }
        // Each button brings back its own line.
        QTest::mouseClick(buttonOf(4), Qt::LeftButton);
        const std::vector<ChartPoint> line = linePixels({0, 400}, {332, 0});
        int coloured = 0;
        for (const ChartPoint& p : line)
            if (p.y < 400)
                coloured += picture().pixel(p.x, p.y) == classColour(4);
        QVERIFY(coloured > 380);
    }

    void thickLinesEvery40Pixels()
    {
        showChart();
        const QImage img = picture();
        // Column 442 and row 398 cross no class line in the lower right.
        for (int y = 250; y < 400; ++y)
            QCOMPARE(img.pixel(442, y), onGrid(442, y) ? Orange : White);
        for (int x = 420; x < 480; ++x)
            QCOMPARE(img.pixel(x, 398), onGrid(x, 398) ? Orange : White);
        // Thick: the line's row and the one above it; thin: one row.
        QCOMPARE(img.pixel(442, 360), Orange);
        QCOMPARE(img.pixel(442, 359), Orange);
        QCOMPARE(img.pixel(442, 358), White);
        QCOMPARE(img.pixel(442, 361), White);
        QCOMPARE(img.pixel(442, 356), Orange);
        QCOMPARE(img.pixel(442, 355), White);
        // Edge lines lie half inside.
        QCOMPARE(img.pixel(470, 0), Orange);
        QCOMPARE(img.pixel(470, 1), White);
        QCOMPARE(img.pixel(470, 399), Orange);
        QCOMPARE(img.pixel(479, 390), Orange);
        QCOMPARE(img.pixel(478, 390), White);
    }

    void classLineColours_data()
    {
        QTest::addColumn<int>("cls");
        for (int c = 0; c < ClassCount; ++c)
            QTest::newRow(qPrintable(QString::number(c))) << c;
    }
    void classLineColours()
    {
        QFETCH(int, cls);
        showChart();
        // 100 pixels above the origin the six lines are far apart.
        const ChartPoint end{classLineEnd(cls, 40.0L), 0};
        int checked = 0;
        for (const ChartPoint& p : linePixels({0, 400}, end))
            if (p.y == 300) {
                QCOMPARE(picture().pixel(p.x, p.y), classColour(cls));
                ++checked;
            }
        QVERIFY(checked >= 1);
        // Hidden, its pixels show the grid or white again.
        QTest::mouseClick(buttonOf(cls), Qt::LeftButton);
        for (const ChartPoint& p : linePixels({0, 400}, end))
            if (p.y == 300)
                QCOMPARE(picture().pixel(p.x, p.y), onGrid(p.x, p.y) ? Orange : White);
    }

    void circlesAtPoints_data()
    {
        QTest::addColumn<int>("point");
        for (int p = 0; p < PointCount; ++p)
            QTest::newRow(PointLabels[p]) << p;
    }
    void circlesAtPoints()
    {
        QFETCH(int, point);
        showChart();
        const QImage img = picture();
        const ChartPoint c = pointPosition(point, 400, 4.0L, 40.0L);
        // White inside, a black ring five pixels out.
        for (int d = -3; d <= 3; ++d) {
            QCOMPARE(img.pixel(c.x + d, c.y), White);
            QCOMPARE(img.pixel(c.x, c.y + d), White);
        }
        QCOMPARE(img.pixel(c.x - 5, c.y), Black);
        QCOMPARE(img.pixel(c.x + 4, c.y), Black);
        QCOMPARE(img.pixel(c.x, c.y - 5), Black);
        QCOMPARE(img.pixel(c.x, c.y + 4), Black);
        QVERIFY(img.pixel(c.x + 6, c.y) != Black);
        // Its name right of it.
        QVERIFY(darkPixels(img, QRect(c.x + 7, c.y - 7, 40, 17)) > 20);
    }

    void guitarCaptions()
    {
        // "Nylon" and "Staal" one line under the two guitar labels.
        showChart();
        const ChartPoint g0 = pointPosition(0, 400, 4.0L, 40.0L);
        const ChartPoint g1 = pointPosition(1, 400, 4.0L, 40.0L);
        QCOMPARE(g0.y, g1.y);
        QVERIFY(darkPixels(picture(), QRect(g1.x + 7, g1.y + 6, 30, 12)) > 20);
        QTest::mouseClick(control<QToolButton>(chartWindow(), "bluebutton"), Qt::LeftButton);
        QCOMPARE(darkPixels(picture(), QRect(g1.x + 7, g1.y + 6, 30, 12)), 0);
    }

    void blackButtonHidesThreePoints()
    {
        showChart();
        const QImage before = picture();
        for (int p = 3; p <= 5; ++p)
            QVERIFY(darkPixels(before, pointBox(p)) > 20);
        QTest::mouseClick(control<QToolButton>(chartWindow(), "blackbutton"), Qt::LeftButton);
        QVERIFY(!control<QToolButton>(chartWindow(), "blackbutton")->isChecked());
        QVERIFY(!chartWindow()->state().classShown[3]);
        const QImage hidden = picture();
        for (int p = 3; p <= 5; ++p) {
            QVERIFY(!chartWindow()->state().pointShown[size_t(p)]);
            QCOMPARE(darkPixels(hidden, pointBox(p)), 0);
        }
        // The other points stay.
        for (int p : {0, 1, 2, 6, 7}) {
            QVERIFY(chartWindow()->state().pointShown[size_t(p)]);
            const ChartPoint c = pointPosition(p, 400, 4.0L, 40.0L);
            QCOMPARE(hidden.pixel(c.x - 5, c.y), Black);
        }
        QTest::mouseClick(control<QToolButton>(chartWindow(), "blackbutton"), Qt::LeftButton);
        QVERIFY(control<QToolButton>(chartWindow(), "blackbutton")->isChecked());
        QCOMPARE(picture(), before);
    }

    void redrawIsIdentical()
    {
        showChart();
        const QImage first = picture();
        chartWindow()->drawChart();
        QCOMPARE(picture(), first);
        chartWindow()->drawChart();
        QCOMPARE(picture(), first);
    }

    void everyActivationRedraws()
    {
        showChart();
        const QImage drawn = picture();
        control<ChartPicture>(chartWindow(), "Image1")->picture().fill(Qt::red);
        mainWindow()->show();
        mainWindow()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(mainWindow()));
        QCOMPARE(control<ChartPicture>(chartWindow(), "Image1")->picture().pixel(200, 200), qRgb(255, 0, 0));
        chartWindow()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(chartWindow()));
        QCOMPARE(picture(), drawn);
    }

    void axisNumbers()
    {
        showChart();
        const QImage win = chartWindow()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QFontMetrics fm(chartWindow()->font());
        const int w0 = fm.horizontalAdvance(QLatin1Char('0'));
        const int w00 = fm.horizontalAdvance(QStringLiteral("00"));
        const int h0 = fm.height();
        const QRect img = control<ChartPicture>(chartWindow(), "Image1")->geometry();
        const ChartState& s = chartWindow()->state();
        for (int k = 0; k < 10; ++k) {
            const int y = img.top() + s.cmLinePositions[size_t(k)] - h0 / 2;
            const QRect left(img.left() - 4 * w0, y, w00, h0);
            const QRect right(img.right() + 1 + w00, y, w00, h0);
            QVERIFY2(darkPixels(win, left) > 3, qPrintable(QString::number(k)));
            QVERIFY2(darkPixels(win, right) > 3, qPrintable(QString::number(k)));
        }
        const int top = control<QLabel>(chartWindow(), "Label11")->y();
        for (int k = 0; k <= 11; ++k) {
            const QRect box(img.left() + s.kgLinePositions[size_t(k)] - w0, top, w00, h0);
            QVERIFY2(darkPixels(win, box) > 3, qPrintable(QString::number(k)));
        }
        // Between the numbers the row stays empty.
        QCOMPARE(darkPixels(win, QRect(img.left() + w0 + 1, top, 40 - 2 * w0 - 2, h0)), 0);
    }

    void pointerReadouts_data()
    {
        QTest::addColumn<char>("sep");
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<QString>("kg");
        QTest::addColumn<QString>("cm");
        QTest::newRow("top-left") << ',' << QPoint(0, 0) << "0,000"
                                  << "100,00";
        QTest::newRow("bottom-right") << ',' << QPoint(479, 399) << "11,975"
                                      << "0,25";
        QTest::newRow("middle") << ',' << QPoint(241, 203) << "6,025"
                                << "49,25";
        QTest::newRow("point separator") << '.' << QPoint(479, 399) << "11.975"
                                         << "0.25";
        QTest::newRow("point separator top-left") << '.' << QPoint(0, 0) << "0.000"
                                                  << "100.00";
    }
    void pointerReadouts()
    {
        QFETCH(char, sep);
        QFETCH(QPoint, pos);
        QFETCH(QString, kg);
        QFETCH(QString, cm);
        testing::freshWindows(sep);
        showChart();
        moveTo(QPoint(100, 100));
        moveTo(pos);
        QCOMPARE(control<QLineEdit>(chartWindow(), "Edit1")->text(), kg);
        QCOMPARE(control<QLineEdit>(chartWindow(), "Edit2")->text(), cm);
    }

    void leftDragHoldsPointer()
    {
        showChart();
        moveTo(QPoint(10, 10));
        press(Qt::LeftButton, QPoint(10, 10));
        moveTo(QPoint(-20, -8));
        const QString kgOut = control<QLineEdit>(chartWindow(), "Edit1")->text();
        const QString cmOut = control<QLineEdit>(chartWindow(), "Edit2")->text();
        moveTo(QPoint(520, 410));
        const QString kgFar = control<QLineEdit>(chartWindow(), "Edit1")->text();
        const QString cmFar = control<QLineEdit>(chartWindow(), "Edit2")->text();
        release(Qt::LeftButton, QPoint(520, 410));
        QCOMPARE(kgOut, QStringLiteral("-0,500"));
        QCOMPARE(cmOut, QStringLiteral("102,00"));
        QCOMPARE(kgFar, QStringLiteral("13,000"));
        QCOMPARE(cmFar, QStringLiteral("-2,50"));
        // Released, the pointer is free again.
        moveTo(QPoint(-30, -8));
        QCOMPARE(control<QLineEdit>(chartWindow(), "Edit1")->text(), QStringLiteral("13,000"));

        // Right and middle presses do not follow the pointer out.
        for (Qt::MouseButton b : {Qt::RightButton, Qt::MiddleButton}) {
            moveTo(QPoint(10, 10));
            press(b, QPoint(10, 10));
            moveTo(QPoint(-20, -8));
            const QString kgHeld = control<QLineEdit>(chartWindow(), "Edit1")->text();
            const QString cmHeld = control<QLineEdit>(chartWindow(), "Edit2")->text();
            moveTo(QPoint(12, 10));
            const QString kgBack = control<QLineEdit>(chartWindow(), "Edit1")->text();
            release(b, QPoint(12, 10));
            QCOMPARE(kgHeld, QStringLiteral("0,250"));
            QCOMPARE(cmHeld, QStringLiteral("97,50"));
            QCOMPARE(kgBack, QStringLiteral("0,300"));
        }
    }

    void pressCopiesIntoMainWindow_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("copiesKg");
        QTest::addColumn<bool>("copiesLength");
        QTest::addColumn<char>("sep");
        QTest::newRow("left") << int(Qt::LeftButton) << true << false << ',';
        QTest::newRow("right") << int(Qt::RightButton) << false << true << ',';
        QTest::newRow("middle") << int(Qt::MiddleButton) << true << true << ',';
        QTest::newRow("middle, point") << int(Qt::MiddleButton) << true << true << '.';
    }
    void pressCopiesIntoMainWindow()
    {
        QFETCH(int, button);
        QFETCH(bool, copiesKg);
        QFETCH(bool, copiesLength);
        QFETCH(char, sep);
        testing::freshWindows(sep);
        seams.install();
        // Results from a calculation, which the copy must leave alone.
        guarded([] { mainWindow()->calculate(); });
        const QStringList results = {control<QLineEdit>(mainWindow(), "mm")->text(),
                                     control<QLineEdit>(mainWindow(), "Inch")->text(),
                                     control<QLineEdit>(mainWindow(), "breekpuntbox")->text(),
                                     control<QLineEdit>(mainWindow(), "percentage")->text()};
        const QString kgBefore = control<NumericEdit>(mainWindow(), "Kg")->text();
        const QString lengthBefore = control<NumericEdit>(mainWindow(), "lengte")->text();
        QVERIFY(!control<NumericEdit>(mainWindow(), "Kg")->isEnabled());  // tension is the computed quantity

        showChart();
        moveTo(QPoint(300, 120));
        const QString kg = sep == ',' ? QStringLiteral("7,500") : QStringLiteral("7.500");
        const QString cm = sep == ',' ? QStringLiteral("70,00") : QStringLiteral("70.00");
        QCOMPARE(control<QLineEdit>(chartWindow(), "Edit1")->text(), kg);
        QCOMPARE(control<QLineEdit>(chartWindow(), "Edit2")->text(), cm);
        click(Qt::MouseButton(button), QPoint(300, 120));

        QCOMPARE(control<NumericEdit>(mainWindow(), "Kg")->text(), copiesKg ? kg : kgBefore);
        QCOMPARE(control<NumericEdit>(mainWindow(), "lengte")->text(), copiesLength ? cm : lengthBefore);
        const QStringList after = {control<QLineEdit>(mainWindow(), "mm")->text(),
                                   control<QLineEdit>(mainWindow(), "Inch")->text(),
                                   control<QLineEdit>(mainWindow(), "breekpuntbox")->text(),
                                   control<QLineEdit>(mainWindow(), "percentage")->text()};
        QCOMPARE(after, results);
        QVERIFY(seams.dialogs.isEmpty());
        QCOMPARE(seams.beeps, 0);
    }

    // The main window writes the picked numbers as the read-outs show them,
    // on the far edges and in the point locale too.
    void pickWritesTheReadOutsText_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<char>("sep");
        QTest::addColumn<QString>("kg");
        QTest::addColumn<QString>("cm");
        QTest::newRow("top left") << QPoint(0, 0) << ',' << QStringLiteral("0,000")
                                  << QStringLiteral("100,00");
        QTest::newRow("bottom right")
            << QPoint(479, 399) << ',' << QStringLiteral("11,975") << QStringLiteral("0,25");
        QTest::newRow("between grid lines")
            << QPoint(123, 201) << ',' << QStringLiteral("3,075") << QStringLiteral("49,75");
        QTest::newRow("point locale")
            << QPoint(123, 201) << '.' << QStringLiteral("3.075") << QStringLiteral("49.75");
    }
    void pickWritesTheReadOutsText()
    {
        QFETCH(QPoint, at);
        QFETCH(char, sep);
        QFETCH(QString, kg);
        QFETCH(QString, cm);
        testing::freshWindows(sep);
        seams.install();
        showChart();
        moveTo(at);
        QCOMPARE(control<QLineEdit>(chartWindow(), "Edit1")->text(), kg);
        QCOMPARE(control<QLineEdit>(chartWindow(), "Edit2")->text(), cm);
        click(Qt::MiddleButton, at);
        QCOMPARE(control<NumericEdit>(mainWindow(), "Kg")->text(), kg);
        QCOMPARE(control<NumericEdit>(mainWindow(), "lengte")->text(), cm);

        // By the keyboard: Enter picks the tension, Shift+Enter the length.
        control<NumericEdit>(mainWindow(), "Kg")->setText(QStringLiteral("1"));
        control<NumericEdit>(mainWindow(), "lengte")->setText(QStringLiteral("1"));
        auto* picture = control<ChartPicture>(chartWindow(), "Image1");
        picture->setFocus();
        QTest::keyClick(picture, Qt::Key_Right);
        const QString keyKg = sep == ',' ? QStringLiteral("0,025") : QStringLiteral("0.025");
        QCOMPARE(control<QLineEdit>(chartWindow(), "Edit1")->text(), keyKg);
        QTest::keyClick(picture, Qt::Key_Return);
        QCOMPARE(control<NumericEdit>(mainWindow(), "Kg")->text(), keyKg);
        QCOMPARE(control<NumericEdit>(mainWindow(), "lengte")->text(), QStringLiteral("1"));
        QTest::keyClick(picture, Qt::Key_Return, Qt::ShiftModifier);
        QCOMPARE(control<NumericEdit>(mainWindow(), "lengte")->text(),
                 sep == ',' ? QStringLiteral("100,00") : QStringLiteral("100.00"));
        QVERIFY(seams.dialogs.isEmpty());
    }

    void copyIntoDisabledLength()
    {
        // Length mode: the length field is the disabled one and still takes it.
        control<RadioGroup>(mainWindow(), "Modus")->setItemIndex(3);
        guarded([] { mainWindow()->selectMode(); });
        QVERIFY(!control<NumericEdit>(mainWindow(), "lengte")->isEnabled());
        showChart();
        moveTo(QPoint(40, 200));
        click(Qt::RightButton, QPoint(40, 200));
        QCOMPARE(control<NumericEdit>(mainWindow(), "lengte")->text(), QStringLiteral("50,00"));
        QCOMPARE(control<QLineEdit>(mainWindow(), "mm")->text(), QString());
        // A double click copies twice, with the same text.
        control<NumericEdit>(mainWindow(), "lengte")->setText(QStringLiteral("64,8"));
        QTest::mouseDClick(chartHandle(), Qt::RightButton, {}, inWindow(QPoint(40, 200)));
        QCOMPARE(control<NumericEdit>(mainWindow(), "lengte")->text(), QStringLiteral("50,00"));
    }

    void pressBeforeAnyMoveCopiesEmptyText()
    {
        showChart();
        QVERIFY(control<QLineEdit>(chartWindow(), "Edit1")->text().isEmpty());
        QVERIFY(!control<NumericEdit>(mainWindow(), "Kg")->text().isEmpty());
        chartWindow()->pick(Qt::MiddleButton);
        QCOMPARE(control<NumericEdit>(mainWindow(), "Kg")->text(), QString());
        QCOMPARE(control<NumericEdit>(mainWindow(), "lengte")->text(), QString());
    }

    void hideAndShowKeepsState()
    {
        showChart();
        QTest::mouseClick(control<QToolButton>(chartWindow(), "blackbutton"), Qt::LeftButton);
        QTest::mouseClick(control<QToolButton>(chartWindow(), "redbutton"), Qt::LeftButton);
        moveTo(QPoint(80, 40));
        const QImage before = picture();
        QVERIFY(chartWindow()->close());
        QVERIFY(!chartWindow()->isVisible());
        QVERIFY(chartWindow() == qobject_cast<ChartWindow*>(chartWindow()));
        showChart();
        QVERIFY(!control<QToolButton>(chartWindow(), "blackbutton")->isChecked());
        QVERIFY(!control<QToolButton>(chartWindow(), "redbutton")->isChecked());
        QVERIFY(control<QToolButton>(chartWindow(), "bluebutton")->isChecked());
        QVERIFY(!chartWindow()->state().classShown[0]);
        QVERIFY(!chartWindow()->state().classShown[3]);
        QVERIFY(!chartWindow()->state().pointShown[4]);
        QCOMPARE(control<QLineEdit>(chartWindow(), "Edit1")->text(), QStringLiteral("2,000"));
        QCOMPARE(control<QLineEdit>(chartWindow(), "Edit2")->text(), QStringLiteral("90,00"));
        chartWindow()->drawChart();
        QCOMPARE(picture(), before);
    }

    void readoutFocusOrder()
    {
        showChart();
        control<QLineEdit>(chartWindow(), "Edit1")->setFocus();
        QTest::keyClick(control<QLineEdit>(chartWindow(), "Edit1"), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(),
                 static_cast<QWidget*>(control<QLineEdit>(chartWindow(), "Edit2")));
        QCOMPARE(control<QLineEdit>(chartWindow(), "Edit1")->accessibleName(),
                 QStringLiteral("Spanning in kg"));
        QCOMPARE(control<QLineEdit>(chartWindow(), "Edit2")->accessibleName(),
                 QStringLiteral("Lengte in cm"));
    }
};

QTEST_MAIN(TestChartWindow)
#include "test_chartwindow.moc"
