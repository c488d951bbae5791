// The windows on a real screen of a given size and scale, as Qt reports it:
// run once per screen (see tests/CMakeLists.txt) with MENSURIO_LIVE_SCREEN
// "WIDTHxHEIGHT@DPI" for the platform's screen and QT_SCALE_FACTOR for Qt's
// own scaling. Every window opens inside the free area, no text is cut, and
// at a device pixel ratio the fingerboard and chart are drawn at device
// resolution: sharp where the reference picture is plain, never a magnified
// or blurred bitmap.
#include "guitest.h"

#include "ui/windows/fretmeasurewindow.h"
#include "ui/windows/frettemplatewindow.h"
#include "ui/windows/stringsetwindow.h"

#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using namespace testing;
using mensurio::ChartPicture;
using mensurio::BoardPicture;

namespace {

QList<QWidget*> openAll()
{
    mensurio::WindowSet* set = windowSet();
    set->showFretWindow();
    set->showChart();
    set->showFretTemplate();
    set->showStringSet();
    set->showFretMeasure();
    aboutBox()->show();  // modal in use; shown plainly here to measure it
    mainWindow()->show();
    return {mainWindow(),
            fretWindow(),
            chartWindow(),
            aboutBox(),
            set->fretTemplateWindow(),
            set->stringSetWindow(),
            set->fretMeasureWindow()};
}

// Where the reference picture is one colour within `reach` pixels of (x, y),
// every device pixel of (x, y) must have it: plain areas and straight lines
// stay sharp and in proportion (smoothed slanted lines may spread up to
// `reach`). Returns the number of such pixels checked.
int comparePlainAreas(const QImage& reference, const QImage& device, qreal ratio, int reach, QString* failure)
{
    int checked = 0;
    const QImage dev = device.convertToFormat(QImage::Format_RGB32);
    for (int y = reach; y + reach < reference.height(); ++y)
        for (int x = reach; x + reach < reference.width(); ++x) {
            const QRgb c = reference.pixel(x, y);
            bool plain = true;
            for (int dy = -reach; dy <= reach && plain; ++dy)
                for (int dx = -reach; dx <= reach && plain; ++dx)
                    plain = reference.pixel(x + dx, y + dy) == c;
            if (!plain)
                continue;
            // The device pixels whose centres lie inside the picture pixel.
            const int x0 = qCeil(x * ratio - 0.5);
            const int x1 = qCeil((x + 1) * ratio - 0.5);
            const int y0 = qCeil(y * ratio - 0.5);
            const int y1 = qCeil((y + 1) * ratio - 0.5);
            for (int v = y0; v < y1; ++v)
                for (int u = x0; u < x1; ++u)
                    if (u < dev.width() && v < dev.height() &&
                        (dev.pixel(u, v) & 0xFFFFFF) != (c & 0xFFFFFF)) {
                        *failure = QStringLiteral("picture pixel %1,%2 is %3, device pixel %4,%5 is %6")
                                       .arg(x)
                                       .arg(y)
                                       .arg(c & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                                       .arg(u)
                                       .arg(v)
                                       .arg(dev.pixel(u, v) & 0xFFFFFF, 6, 16, QLatin1Char('0'));
                        return -1;
                    }
            ++checked;
        }
    return checked;
}

// How many 2 x 2 device blocks over one picture pixel are not of a single
// colour: none in a magnified bitmap.
int mixedBlocks(const QImage& device, int ratio)
{
    int mixed = 0;
    for (int y = 0; y + ratio <= device.height(); y += ratio)
        for (int x = 0; x + ratio <= device.width(); x += ratio) {
            const QRgb c = device.pixel(x, y);
            bool one = true;
            for (int v = 0; v < ratio && one; ++v)
                for (int u = 0; u < ratio && one; ++u)
                    one = device.pixel(x + u, y + v) == c;
            mixed += one ? 0 : 1;
        }
    return mixed;
}

}  // namespace

class TestLiveScreens : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QScreen* screen = QGuiApplication::primaryScreen();
        QVERIFY(screen);
        qInfo("screen %dx%d logical, device pixel ratio %.2f, %d ppi for the layouts, free area %dx%d",
              screen->geometry().width(), screen->geometry().height(), screen->devicePixelRatio(),
              mensurio::screenPixelsPerInch(), screen->availableGeometry().width(),
              screen->availableGeometry().height());
        freshWindows();
    }
    void cleanupTestCase() { destroyWindows(); }

    // Every window, the new ones included, opens wholly inside the free area
    // (with room for a title bar above the client area).
    void everyWindowFits()
    {
        const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
        for (QWidget* w : openAll()) {
            QVERIFY(QTest::qWaitForWindowExposed(w));
            const QRect frame = w->frameGeometry();
            qInfo("%s: %dx%d at %d,%d", qPrintable(w->objectName()), frame.width(), frame.height(), frame.x(),
                  frame.y());
            QVERIFY2(free.contains(frame), qPrintable(w->objectName()));
            QVERIFY2(frame.height() + 30 <= free.height(),
                     qPrintable(w->objectName() + QStringLiteral(" title")));
        }
    }

    // No button or label of any window has its text cut; the main
    // window's fields are a line plus eight pixels high and show its widest
    // result whole.
    void noTextCut()
    {
        for (QWidget* w : openAll())
            for (QWidget* c : w->findChildren<QWidget*>())
                QVERIFY2(!textCut(c), qPrintable(w->objectName() + QLatin1Char('/') + c->objectName()));
        for (const char* name :
             {"lengte", "cminchbox", "Kg", "kgm", "mm", "Inch", "percentage", "breekpuntbox"}) {
            auto* e = control<QLineEdit>(mainWindow(), name);
            QCOMPARE(e->height(), e->fontMetrics().height() + 8);
        }
        // The fret lists show every line whole, with no scroll bar, in both
        // modes.
        FretWindow* frets = fretWindow();
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(frets, &activate);
        for (const char* mode : {"RadioGroup1_item0", "RadioGroup1_item1"}) {
            control<QRadioButton>(frets, mode)->click();
            control<QPushButton>(frets, "Berekenen")->click();
            for (const char* name : {"Memo1", "Memo2"}) {
                auto* list = control<QPlainTextEdit>(frets, name);
                QVERIFY(!list->toPlainText().isEmpty());
                QVERIFY2(
                    list->horizontalScrollBar()->maximum() == 0 && list->verticalScrollBar()->maximum() == 0,
                    qPrintable(QString::fromLatin1(mode) + QLatin1Char('/') + QString::fromLatin1(name)));
            }
        }
        for (const char* name : {"mm", "Inch", "breekpuntbox", "kgm"}) {
            auto* e = control<QLineEdit>(mainWindow(), name);
            QVERIFY2(e->fontMetrics().horizontalAdvance(QStringLiteral("7830,000")) < e->width() - 4, name);
        }
    }

    // The board after a diatonic calculation with two added frets, and the
    // chart, as the screen shows them.
    void picturesAtDeviceResolution()
    {
        openAll();
        FretWindow* frets = fretWindow();
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(frets, &activate);
        control<QRadioButton>(frets, "RadioGroup1_item1")->click();
        control<QPushButton>(frets, "Berekenen")->click();
        auto* board = control<BoardPicture>(frets, "Image1");
        for (int x : {200, 330})
            QTest::mouseClick(board, Qt::LeftButton, Qt::NoModifier, QPoint(x, board->height() / 2));
        auto* strip = control<BoardPicture>(frets, "Image3");
        auto* chart = control<ChartPicture>(chartWindow(), "Image1");
        chartWindow()->drawChart();

        const qreal ratio = board->devicePixelRatioF();
        struct Picture {
            const char* name;
            QWidget* widget;
            QImage reference;
            int reach;
        };
        const QList<Picture> pictures = {{"board", board, board->image(), 1},
                                         {"marks", strip, strip->image(), 1},
                                         {"chart", chart, chart->picture(), 2}};
        for (const Picture& p : pictures) {
            const QImage shown = p.widget->grab().toImage();
            QCOMPARE(shown.size(),
                     QSize(qCeil(p.reference.width() * ratio), qCeil(p.reference.height() * ratio)));
            if (ratio == 1.0) {
                // Without a device ratio the screen shows the reference itself.
                QCOMPARE(shown.convertToFormat(QImage::Format_RGB32),
                         p.reference.convertToFormat(QImage::Format_RGB32));
                continue;
            }
            QString failure;
            const int plain = comparePlainAreas(p.reference, shown, ratio, p.reach, &failure);
            QVERIFY2(plain > 0, qPrintable(QString::fromLatin1(p.name) + QStringLiteral(": ") + failure));
            qInfo("%s: %d plain picture pixels exact on the device", p.name, plain);
        }
        if (ratio == std::floor(ratio) && ratio > 1) {
            // Marks, lines and text drawn afresh: smooth edges inside the
            // device blocks, which a magnified bitmap cannot have.
            const int r = static_cast<int>(ratio);
            QVERIFY(mixedBlocks(strip->grab().toImage(), r) > 0);
            QVERIFY(mixedBlocks(chart->grab().toImage(), r) > 100);
        }
    }
};

int main(int argc, char** argv)
{
    // "WIDTHxHEIGHT@DPI": the offscreen platform's screen.
    QTemporaryDir dir;
    const QByteArray screen = qgetenv("MENSURIO_LIVE_SCREEN");
    int width = 1366, height = 768, dpi = 96;
    if (!screen.isEmpty() && std::sscanf(screen.constData(), "%dx%d@%d", &width, &height, &dpi) != 3)
        return 2;
    if (!testing::useOffscreenScreen(dir, QSize(width, height), dpi))
        return 1;
    mensurio::configureHighDpi();
    QApplication app(argc, argv);
    TestLiveScreens test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_livescreens.moc"
