// The windows on every screen: the stored layouts at 96 and 120 ppi, text
// that never shrinks as the resolution grows, single-line fields a line plus
// eight pixels high, and every window inside the screen's available area at
// the common resolutions and Qt scale factors. The run itself goes on a
// 1920 x 1080 screen at 144 ppi (a laptop at 150 %), so that the windows are
// also checked against a real screen the platform reports.
#include "guitest.h"

#include <QDir>
#include <QFontMetrics>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <cstdlib>

using namespace testing;
using mensurio::FormLayout;

namespace {

struct Windows {
    QWidget* window;
    FormLayout* layout;
    QWidget* client;
};

// The device pixel ratio Qt gives a screen of this scale under the
// program's rounding: none below 1.75, whole factors from there on.
double deviceRatio(double factor) { return factor < 1.75 ? 1.0 : std::floor(factor + 0.25); }

QList<Windows> allWindows()
{
    return {
        {mainWindow(), &mainWindow()->formLayout(), control<QWidget>(mainWindow(), "ClientArea")},
        {fretWindow(), &fretWindow()->formLayout(), fretWindow()},
        {chartWindow(), &chartWindow()->formLayout(), chartWindow()},
        {aboutBox(), &aboutBox()->formLayout(), aboutBox()},
    };
}

// The window's outer size once laid out (the main window adds its menu bar).
QSize outerSize(QWidget* w)
{
    w->adjustSize();
    return w->frameGeometry().size().expandedTo(w->size());
}

}  // namespace

class TestScreens : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(QGuiApplication::primaryScreen());
        freshWindows();
    }
    void cleanupTestCase() { destroyWindows(); }

    // The window fonts' size search tries few sizes, and finds what trying
    // every size from the nominal one up finds: the first whose line reaches
    // the text height, or the one below when that line is higher.
    void lineHeightSearch()
    {
        const auto stepwise = [](const QString& face, int pixels, bool bold, int minLineHeight) {
            QFont font = mensurio::makeFont(face, pixels, bold, 0);
            for (int size = pixels + 1; size <= minLineHeight; ++size) {
                if (QFontMetrics(font).height() >= minLineHeight)
                    break;
                QFont larger = font;
                larger.setPixelSize(size);
                if (QFontMetrics(larger).height() > minLineHeight)
                    break;
                font = larger;
            }
            return font.pixelSize();
        };
        for (const char* face : {"MS Sans Serif", "Courier New", "Arial"})
            for (bool bold : {false, true})
                for (int pixels = 1; pixels <= 22; ++pixels)
                    for (int line = 0; line <= 30; ++line) {
                        const QString f = QString::fromLatin1(face);
                        QVERIFY2(mensurio::makeFont(f, pixels, bold, line).pixelSize() ==
                                     stepwise(f, pixels, bold, line),
                                 qPrintable(QStringLiteral("%1 %2 px%3, line %4")
                                                .arg(f)
                                                .arg(pixels)
                                                .arg(bold ? QStringLiteral(" bold") : QString())
                                                .arg(line)));
                    }
    }

    // The platform's 1.5 scale stays with the windows' own rule: no device
    // pixel ratio on top, the windows at their designed pixel size, on the
    // screen.
    void realScreenAt144()
    {
        QScreen* screen = QGuiApplication::primaryScreen();
        QCOMPARE(screen->devicePixelRatio(), 1.0);
        QCOMPARE(mensurio::screenPixelsPerInch(), 144);
        freshWindows();
        for (const Windows& w : allWindows()) {
            w.window->show();
            QVERIFY(QTest::qWaitForWindowExposed(w.window));
            const QRect frame = w.window->frameGeometry();
            QVERIFY2(screen->availableGeometry().contains(frame),
                     qPrintable(w.window->objectName() + QStringLiteral(" at ") + QString::number(frame.x()) +
                                QLatin1Char(',') + QString::number(frame.y()) + QLatin1Char(' ') +
                                QString::number(frame.width()) + QLatin1Char('x') +
                                QString::number(frame.height())));
            w.window->hide();
        }
    }

    void resolutions_data()
    {
        QTest::addColumn<int>("ppi");
        for (int ppi : {96, 120, 144, 192})
            QTest::newRow(qPrintable(QString::number(ppi) + QStringLiteral(" ppi"))) << ppi;
    }

    // Fields are a line plus eight pixels at every resolution, and 24 pixels
    // at 120 ppi; the stored layouts hold there exactly.
    void resolutions()
    {
        QFETCH(int, ppi);
        for (const Windows& w : allWindows())
            w.layout->apply(ppi);
        MainWindow* m = mainWindow();
        const int mainLine = QFontMetrics(control<QWidget>(m, "ClientArea")->font()).height();
        QCOMPARE(mainLine, m->formLayout().textHeight(ppi));
        for (const char* name :
             {"lengte", "cminchbox", "Kg", "kgm", "mm", "Inch", "percentage", "breekpuntbox"}) {
            auto* e = control<QLineEdit>(m, name);
            QCOMPARE(e->height(), QFontMetrics(e->font()).height() + 8);
        }
        // "7830,000", the widest result, is not cut off.
        for (const char* name : {"mm", "Inch", "breekpuntbox", "kgm"}) {
            auto* e = control<QLineEdit>(m, name);
            QVERIFY2(QFontMetrics(e->font()).horizontalAdvance(QStringLiteral("7830,000")) < e->width() - 4,
                     name);
        }
        if (ppi == 120) {
            QCOMPARE(control<QWidget>(m, "ClientArea")->size(), QSize(677, 475));
            QCOMPARE(control<QLineEdit>(m, "lengte")->height(), 24);
            QCOMPARE(control<QLineEdit>(m, "mm")->height(), 24);
        }
        if (ppi == 96 || ppi == 120)
            QCOMPARE(control<ChartPicture>(chartWindow(), "Image1")->size(), QSize(480, 400));
        // No radio button, check box or label has its text cut (the
        // style's indicators follow the real screen, so only there).
        if (ppi == mensurio::screenPixelsPerInch())
            for (const Windows& w : allWindows())
                for (QWidget* c : w.window->findChildren<QWidget*>())
                    QVERIFY2(!textCut(c),
                             qPrintable(w.window->objectName() + QLatin1Char('/') + c->objectName()));
        // Every labelled caption fits in its window.
        for (const Windows& w : allWindows())
            for (QLabel* l : w.window->findChildren<QLabel*>())
                QVERIFY2(l->geometry().right() <= l->parentWidget()->width() + 1,
                         qPrintable(w.window->objectName() + QLatin1Char('/') + l->objectName()));
        for (const Windows& w : allWindows())
            w.layout->apply(mensurio::screenPixelsPerInch());
    }

    // Text, in device pixels, never gets smaller as the resolution grows,
    // in any window.
    void textGrowsWithResolution()
    {
        for (const Windows& w : allWindows()) {
            int previous = 0;
            for (int ppi : {96, 120, 144, 192}) {
                const double ratio = deviceRatio(ppi / 96.0);
                w.layout->apply(qRound(ppi / ratio));
                // The smallest text a user reads in the window.
                int line = QFontMetrics(w.client->font()).height();
                for (QWidget* c : w.window->findChildren<QWidget*>())
                    if (qobject_cast<QLabel*>(c) || qobject_cast<QLineEdit*>(c) ||
                        qobject_cast<QAbstractButton*>(c) || qobject_cast<QGroupBox*>(c) ||
                        qobject_cast<QPlainTextEdit*>(c))
                        line = qMin(line, QFontMetrics(c->font()).height());
                line = qRound(line * ratio);
                qInfo("%s at %d ppi: text height %d", qPrintable(w.window->objectName()), ppi, line);
                QVERIFY2(line >= previous,
                         qPrintable(w.window->objectName() + QStringLiteral(" at ") + QString::number(ppi)));
                previous = line;
            }
            w.layout->apply(mensurio::screenPixelsPerInch());
        }
    }

    // The common screens: device size and Qt scale factor. Qt keeps a
    // factor below 1.75 to itself (the windows' own rule takes the whole
    // resolution), and from 1.75 on scales by a whole factor, leaving the
    // rest to the rule.
    void screens_data()
    {
        QTest::addColumn<QSize>("device");
        QTest::addColumn<double>("factor");
        QTest::newRow("1366x768 at 100 %") << QSize(1366, 768) << 1.0;
        QTest::newRow("1366x768 at 125 %") << QSize(1366, 768) << 1.25;
        QTest::newRow("1280x1024 at 150 %") << QSize(1280, 1024) << 1.5;
        QTest::newRow("1920x1080 at 150 %") << QSize(1920, 1080) << 1.5;
        QTest::newRow("3840x2160 at 200 %") << QSize(3840, 2160) << 2.0;
    }
    void screens()
    {
        QFETCH(QSize, device);
        QFETCH(double, factor);
        const double ratio = deviceRatio(factor);
        const int ppi = qRound(96 * factor / ratio);
        const QSize logical(qFloor(device.width() / ratio), qFloor(device.height() / ratio));
        // Room for a task bar and a title bar.
        const QSize room(logical.width(), logical.height() - 40 - 30);
        for (const Windows& w : allWindows()) {
            w.layout->apply(ppi);
            const QSize size = outerSize(w.window);
            QVERIFY2(size.width() <= room.width() && size.height() <= room.height(),
                     qPrintable(w.window->objectName() + QStringLiteral(" is ") +
                                QString::number(size.width()) + QLatin1Char('x') +
                                QString::number(size.height())));
            w.layout->apply(mensurio::screenPixelsPerInch());
        }
    }
};

int main(int argc, char** argv)
{
    // A 1920 x 1080 screen at 144 ppi, unless the caller chose a platform.
    QTemporaryDir dir;
    if (qEnvironmentVariableIsEmpty("MENSURIO_SCREENS_PLATFORM") &&
        !useOffscreenScreen(dir, QSize(1920, 1080), 144))
        return 1;
    mensurio::configureHighDpi();
    QApplication app(argc, argv);
    TestScreens test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_screens.moc"
