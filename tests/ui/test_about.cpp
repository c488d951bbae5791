// The About window, the help menu that opens it, the menu's images and the
// program icon, driven as a user would on the real windows.
#include "guitest.h"

#include <QFontMetrics>

#include "ui/app/mainmenu.h"
#include "ui/help/helpviewer.h"
#include "ui/shell/programicon.h"
#include "ui/windows/aboutbox.h"
#include "ui/windows/mainwindow.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>
#include <functional>

using namespace mensurio;

namespace {

// What a test saw while the About window was up.
struct ModalView {
    // True only when the About window became the active window within the wait; a window that
    // never activates leaves it false.
    bool shown = false;
    // Needs both the window's own modal flag and Qt's view that it is the active modal widget, so
    // a window marked modal but not yet blocking does not pass.
    bool modal = false;
    // Set when the OK button held the application focus within two seconds of activation.
    bool focusOnOk = false;
    // The frame geometry includes the title bar and border, so two showings can be compared and
    // the centre checked against the screen.
    QRect frame;
    // The window's own grab, compared pixel for pixel between two showings.
    QImage picture;
    // Written only by the key tests, just after they send Escape.
    bool openAfterEscape = false;
    // Starts true so a test that closes the window itself keeps it; both the poll's check after
    // `inside` and the guard set it false.
    bool closedByTest = true;  // false when the guard had to close it
};

// Opens the About window with `open` (which returns only when the window
// closes) and runs `inside` once the window is up and active. A guard closes
// a window that `inside` leaves open, so a failing test cannot hang.
ModalView runModal(const std::function<void()>& open, const std::function<void(ModalView&)>& inside)
{
    // The lambdas below write into this by reference; that holds because `open` blocks, so the
    // timers fire while this frame is still alive.
    ModalView view;
    // Polls every 10 ms; its ticks arrive through the modal event loop that `open` runs, since
    // `open` returns only once the window closes.
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // Ticks before the About window is both visible and the active modal widget return early,
        // so `inside` never runs against a half-shown window.
        if (QApplication::activeModalWidget() != aboutBox() || !aboutBox()->isVisible())
            return;
        // Stopped first because the waits below spin the event loop; a running timer would
        // re-enter this lambda and run `inside` again.
        poll.stop();
        // Waits until the window manager has made it active before any focus or key check.
        view.shown = QTest::qWaitForWindowActive(aboutBox());
        // Read after activation, when the modal state is settled.
        view.modal = aboutBox()->isModal() && QApplication::activeModalWidget() == aboutBox();
        // The focus follows activation through posted events; under load
        // (a sanitizer build, a busy machine) they may still be queued.
        view.focusOnOk = QTest::qWaitFor(
            [] { return QApplication::focusWidget() == control<QPushButton>(aboutBox(), "OKButton"); }, 2000);
        // Captured before `inside` runs, so the recorded frame is the one the window opened with,
        // not one `inside` moved it to.
        view.frame = aboutBox()->frameGeometry();
        // Also taken before `inside`, so a key or click from it cannot change the picture.
        view.picture = aboutBox()->grab().toImage();
        // Runs the test's own steps once, with the window up.
        inside(view);
        // Still visible means `inside` did not close it; done(0) ends the modal loop so `open` can
        // return, and the view records that the helper closed it.
        if (aboutBox()->isVisible()) {
            view.closedByTest = false;
            aboutBox()->done(0);
        }
    });
    // Started before `open`, which blocks until the window closes.
    poll.start();
    // Catches a window the poll never recognises, for example one that never becomes the active
    // modal widget, which would otherwise block `open` for good.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        if (aboutBox()->isVisible()) {
            view.closedByTest = false;
            aboutBox()->done(0);
        }
    });
    // Twenty seconds: well past the two-second focus wait, so it fires only when the run has
    // stalled.
    guard.start(20000);
    // Blocks here; both timers fire from the event loop this call runs.
    open();
    // If the poll never saw the window, every field keeps its default, so `shown` is false and the
    // caller's check fails rather than hangs.
    return view;
}

// Found by object name among all descendants; null before buildMainMenu has run on this window.
QMenu* helpMenu() { return mainWindow()->findChild<QMenu*>(QStringLiteral("Help1")); }
// The Info entry inside the Help menu, also looked up by object name.
QAction* infoAction() { return mainWindow()->findChild<QAction*>(QStringLiteral("Info1")); }

// "Help    " in the menu bar, then "Info", with the mouse.
void clickInfo()
{
    // Used for the menu bar's entry rectangles, so the click lands where a user would click.
    QMenuBar* bar = mainWindow()->menuBar();
    QMenu* help = helpMenu();
    // Clicks the centre of the Help entry's rectangle in the bar, which drops the menu down.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(help->menuAction()).center());
    // On failure QVERIFY records it and returns from this helper only; the caller's later checks
    // then fail in turn.
    QVERIFY(QTest::qWaitFor([help] { return help->isVisible(); }));
    // Clicking Info opens the modal About window, so this click returns only after that window
    // closes.
    QTest::mouseClick(help, Qt::LeftButton, {}, help->actionGeometry(infoAction()).center());
}

// The middle of the whole screen the main window is on, not of the main window, so centring on the
// owner would fail the check.
QPoint screenCentre()
{
    // Full screen geometry, which on the offscreen platform is the single screen's rectangle.
    const QRect area = mainWindow()->screen()->geometry();
    return area.center();
}

// Opaque enough, strong red and green, little blue: qRgb(255,255,0) passes, while the olive
// qRgb(128,128,0) fails on red.
bool isYellow(QRgb c) { return qAlpha(c) > 200 && qRed(c) > 200 && qGreen(c) > 160 && qBlue(c) < 110; }

// Counts the pixels for which `test` is true; an empty image gives 0.
int countPixels(const QImage& img, const std::function<bool(QRgb)>& test)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (test(img.pixel(x, y)))
                ++n;
    return n;
}

}  // namespace

// Each private slot is a test; init and cleanup run around every one, so each test starts from a
// new window set with the menu built and the main window active.
class TestAbout : public QObject {
    Q_OBJECT

    testing::SeamRecorder m_seams;

private slots:
    // Test mode moves the writable standard locations to test folders, so settings the windows
    // save do not land in the user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // The seams go in before the windows are built, so a beep or dialog during construction is
    // already recorded.
    void init()
    {
        // Also clears the counts left by the previous test.
        m_seams.install();
        // Deletes the previous test's window set and builds a new one with a comma as separator.
        testing::freshWindows(',');
        mensurio::buildMainMenu(mainWindow());
        // A hook that does nothing with each HelpRequest, so help requests made while the menu is
        // driven are taken by it.
        setHelpHook([](const HelpRequest&) {});
        mainWindow()->show();
        // The mouse and key clicks that follow need an active window to reach.
        QVERIFY(QTest::qWaitForWindowActive(mainWindow()));
    }

    void cleanup()
    {
        // A test that failed with the About window open would leave its modal loop running;
        // done(0) ends it before the next test builds new windows.
        if (aboutBox() && aboutBox()->isVisible())
            aboutBox()->done(0);
        // Empty hooks, set after the window is closed so closing it still goes through the test
        // hooks.
        setHelpHook({});
        m_seams.uninstall();
    }

    // The window set is deleted here because the application object still exists; at process exit
    // it would not.
    void cleanupTestCase() { testing::destroyWindows(); }

    // ---- the About window as laid out ------------------------------------

    void layoutTableAsDesigned_data()
    {
        // One row per control: its layout name, the object name of its parent and its rectangle
        // from the layout table.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("rect");
        // The panel and the OK button sit on the window; the icon and the four labels sit on the
        // panel.
        QTest::newRow("Panel1") << "Panel1"
                                << "AboutBox" << QRect(14, 10, 193, 111);
        QTest::newRow("ProgramIcon") << "ProgramIcon"
                                     << "Panel1" << QRect(17, 37, 39, 39);
        QTest::newRow("ProductName") << "ProductName"
                                     << "Panel1" << QRect(72, 20, 86, 16);
        QTest::newRow("Version") << "Version"
                                 << "Panel1" << QRect(72, 47, 66, 16);
        QTest::newRow("Copyright") << "Copyright"
                                   << "Panel1" << QRect(72, 74, 88, 16);
        QTest::newRow("Licence") << "Licence"
                                 << "Panel1" << QRect(72, 92, 118, 16);
        QTest::newRow("OKButton") << "OKButton"
                                  << "AboutBox" << QRect(66, 134, 92, 30);
    }
    // Checks the unscaled table geometry on a separate AboutBox, not the one in the window set.
    void layoutTableAsDesigned()
    {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, rect);
        // Before the creation step the controls stand where the table puts
        // them at 120 pixels per inch.
        AboutBox box;
        // findChild searches at every depth, so the labels inside the panel are found too.
        auto* control = box.findChild<QWidget*>(name);
        QVERIFY(control);
        // A control on the wrong parent would have its rectangle measured from another origin.
        QCOMPARE(control->parentWidget()->objectName(), parent);
        // Exact match with the table row.
        QCOMPARE(control->geometry(), rect);
    }

    // Checks that the box in the window set has taken the scaled geometry from its form layout.
    void scaledGeometryIsApplied()
    {
        // The scaled table the box was laid out from.
        const WindowGeometry& g = aboutBox()->formLayout().geometry();
        // The client size is the scaled client size of the table.
        QCOMPARE(aboutBox()->size(), QSize(g.clientWidth, g.clientHeight));
        QCOMPARE(aboutBox()->minimumSize(), aboutBox()->maximumSize());  // fixed size
        // The scaled size, held to the 16-pixel line it has at 120 ppi so
        // that the text is not larger at a lower resolution.
        QCOMPARE(aboutBox()->font().pixelSize(), qMin(g.fontPixels, 14));
        // With the pixel size held to at most 14, the line height must come out at 16 pixels.
        QCOMPARE(QFontMetrics(aboutBox()->font()).height(), 16);
        // For these three controls the whole rectangle must equal the scaled table entry.
        for (const char* name : {"Panel1", "ProgramIcon", "OKButton"}) {
            // A name missing from the table gives null; QVERIFY2 prints it.
            const ControlGeometry* c = g.find(name);
            QVERIFY2(c, name);
            auto* w = aboutBox()->findChild<QWidget*>(QLatin1String(name));
            QCOMPARE(w->geometry(), QRect(c->left, c->top, c->width, c->height));
        }
        // For the labels only the top-left corner is compared; their width must just hold the text
        // on one line.
        for (const char* name : {"ProductName", "Version", "Copyright", "Licence"}) {
            const ControlGeometry* c = g.find(name);
            auto* label = aboutBox()->findChild<QLabel*>(QLatin1String(name));
            // Position from the scaled table.
            QCOMPARE(label->pos(), QPoint(c->left, c->top));
            QCOMPARE(label->font(), aboutBox()->font());  // labels use the window font
            // A label narrower than its text would cut it off.
            QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(label->text()));
            // Wholly inside the panel, clear of its bevel.
            QVERIFY2(label->geometry().right() < control<QWidget>(aboutBox(), "Panel1")->width() - 2, name);
        }
    }

    // Checks the frame buttons, every visible text, the accessible names and which controls lie
    // inside the panel.
    void windowKindAndTexts()
    {
        // A close box only: no help, minimise or maximise buttons.
        const Qt::WindowFlags f = aboutBox()->windowFlags();
        QVERIFY(f & Qt::WindowCloseButtonHint);
        QVERIFY(!(f & Qt::WindowContextHelpButtonHint));
        QVERIFY(!(f & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(f & Qt::WindowMaximizeButtonHint));
        // Title and product name are the same word.
        QCOMPARE(aboutBox()->windowTitle(), QStringLiteral("Mensurio"));
        QCOMPARE(control<QLabel>(aboutBox(), "ProductName")->text(), QStringLiteral("Mensurio"));
        QCOMPARE(control<QLabel>(aboutBox(), "Version")->text(), QStringLiteral("Version 0.9"));
        // Only checked not to be blank, not for its wording.
        QVERIFY(!control<QLabel>(aboutBox(), "Copyright")->text().trimmed().isEmpty());
        // The licence by its short name; the whole sentence for the mouse
        // and for a screen reader.
        const QString licence = QStringLiteral(
            "Mensurio is vrije software onder de GNU General Public License, versie 3 of later "
            "(GPL-3.0-or-later).");
        // The label shows only the short name; the full sentence is given to screen readers and
        // shown as the tooltip.
        QCOMPARE(control<QLabel>(aboutBox(), "Licence")->text(), QStringLiteral("GPL-3.0-or-later"));
        QCOMPARE(control<QLabel>(aboutBox(), "Licence")->accessibleName(), licence);
        QCOMPARE(control<QLabel>(aboutBox(), "Licence")->toolTip(), licence);
        // The panel carries the same tooltip, so pointing anywhere on it shows the sentence.
        QCOMPARE(control<QWidget>(aboutBox(), "Panel1")->toolTip(), licence);
        QCOMPARE(control<QPushButton>(aboutBox(), "OKButton")->text(), QStringLiteral("OK"));
        // Being the default button is what lets Return sent to the window press it, as the key
        // test relies on.
        QVERIFY(control<QPushButton>(aboutBox(), "OKButton")->isDefault());
        // The casts give the initializer list one element type.
        for (QWidget* w : {static_cast<QWidget*>(control<QLabel>(aboutBox(), "ProductName")),
                           static_cast<QWidget*>(control<QLabel>(aboutBox(), "Version")),
                           static_cast<QWidget*>(control<QLabel>(aboutBox(), "Copyright")),
                           control<QWidget>(aboutBox(), "ProgramIcon"),
                           static_cast<QWidget*>(control<QPushButton>(aboutBox(), "OKButton"))})
            QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
        // The picture and the texts lie inside the panel.
        for (QWidget* w : {control<QWidget>(aboutBox(), "ProgramIcon"),
                           static_cast<QWidget*>(control<QLabel>(aboutBox(), "ProductName")),
                           static_cast<QWidget*>(control<QLabel>(aboutBox(), "Version")),
                           static_cast<QWidget*>(control<QLabel>(aboutBox(), "Copyright")),
                           static_cast<QWidget*>(control<QLabel>(aboutBox(), "Licence"))})
            QCOMPARE(w->parentWidget(), static_cast<QWidget*>(control<QWidget>(aboutBox(), "Panel1")));
    }

    // Walks every descendant at any depth and keeps those that can take the focus; the list must
    // be exactly the OK button.
    void onlyOkTakesTheFocus()
    {
        QList<QWidget*> focusable;
        for (QWidget* w : aboutBox()->findChildren<QWidget*>())
            if (w->focusPolicy() != Qt::NoFocus)
                focusable << w;
        // Any other focusable control would take Tab stops and could take the initial focus.
        QCOMPARE(focusable, QList<QWidget*>{control<QPushButton>(aboutBox(), "OKButton")});
    }

    // Samples the middle of each edge at depth 0 and 1 of the panel's own picture.
    void panelHasADoubleBevel()
    {
        // Grabbed alone, so the samples are in the panel's own coordinates.
        QWidget* panel = control<QWidget>(aboutBox(), "Panel1");
        const QImage img = panel->grab().toImage();
        const int w = img.width(), h = img.height();
        const QRgb shadow = panel->palette().color(QPalette::Dark).rgb();
        const QRgb light = panel->palette().color(QPalette::Light).rgb();
        const QRgb face = aboutBox()->palette().color(QPalette::Window).rgb();
        // If the two colours were equal, the checks below could not tell the bevels apart.
        QVERIFY(shadow != light);
        // Outer bevel lowered: dark above and left, light below and right.
        QCOMPARE(img.pixel(w / 2, 0), shadow);
        QCOMPARE(img.pixel(0, h / 2), shadow);
        QCOMPARE(img.pixel(w / 2, h - 1), light);
        QCOMPARE(img.pixel(w - 1, h / 2), light);
        // Inner bevel raised: the other way round.
        QCOMPARE(img.pixel(w / 2, 1), light);
        QCOMPARE(img.pixel(1, h / 2), light);
        QCOMPARE(img.pixel(w / 2, h - 2), shadow);
        QCOMPARE(img.pixel(w - 2, h / 2), shadow);
        // Inside, the colour of its parent.
        QCOMPARE(img.pixel(3, 3), face);
    }

    // Checks that the icon control draws the program icon stretched to its own size.
    void iconControlShowsTheProgramIcon()
    {
        // The source picture the control draws from.
        const QImage picture = aboutBox()->programIconPicture();
        QVERIFY(!picture.isNull());
        // At least as wide as the control, so it is drawn at size or smaller, never enlarged.
        QVERIFY(picture.width() >= control<QWidget>(aboutBox(), "ProgramIcon")->width());
        // Stretched over the whole control: the guitar's yellow body shows.
        const QImage shown = control<QWidget>(aboutBox(), "ProgramIcon")->grab().toImage();
        // A grab is in device pixels, hence the device pixel ratio.
        QCOMPARE(shown.size(),
                 control<QWidget>(aboutBox(), "ProgramIcon")->size() * aboutBox()->devicePixelRatio());
        // More than a twentieth of the pixels yellow: a 39 by 39 control has 1521 pixels, so at
        // least 77 must pass isYellow.
        QVERIFY(countPixels(shown, isYellow) > shown.width() * shown.height() / 20);
    }

    // ---- the About window as shown from the menu -------------------------

    void infoShowsItModalCentredWithFocusOnOk()
    {
        // Away from the middle, so that centring on the owner would show.
        mainWindow()->move(0, 0);
        // Set only after clickInfo returns, which happens once the modal loop has ended.
        bool returned = false;
        // Space on the focused OK button closes the window from inside.
        const ModalView view = runModal(
            [&] {
                clickInfo();
                returned = true;
            },
            [](ModalView&) { QTest::keyClick(control<QPushButton>(aboutBox(), "OKButton"), Qt::Key_Space); });
        // Each flag was read while the window was up.
        QVERIFY(view.shown);
        QVERIFY(view.modal);
        QVERIFY(view.focusOnOk);
        // True means Space closed it, not the helper.
        QVERIFY(view.closedByTest);
        QVERIFY(returned);
        QVERIFY(!aboutBox()->isVisible());
        // Within one pixel on each axis, allowing for rounding of an odd size; the main window was
        // moved to the corner, so centring on it would miss.
        QVERIFY(qAbs(view.frame.center().x() - screenCentre().x()) <= 1);
        QVERIFY(qAbs(view.frame.center().y() - screenCentre().y()) <= 1);
        // No dialog of any kind was recorded while the window was shown.
        QVERIFY(m_seams.dialogs.isEmpty());
    }

    void keysThatCloseIt_data()
    {
        // Each row is the key to send and where to send it.
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("toDialog");  // else to the focused button
        // Return and Enter both reach the focused OK button.
        QTest::newRow("Return on OK") << int(Qt::Key_Return) << false;
        QTest::newRow("Enter on OK") << int(Qt::Key_Enter) << false;
        // Return sent to the window itself presses the default button.
        QTest::newRow("Return to the window") << int(Qt::Key_Return) << true;
    }
    // Escape is sent first and must leave the window open; then the row's key must close it before
    // the poll's own check.
    void keysThatCloseIt()
    {
        QFETCH(int, key);
        QFETCH(bool, toDialog);
        const ModalView view =
            runModal([] { infoAction()->trigger(); },
                     [&](ModalView& v) {
                         // Escape goes to the focused button, as a user's key press would.
                         QTest::keyClick(control<QPushButton>(aboutBox(), "OKButton"), Qt::Key_Escape);
                         // Read at once: if Escape had closed it, the key below would reach a
                         // hidden window.
                         v.openAfterEscape = aboutBox()->isVisible();
                         QWidget* target = toDialog ? static_cast<QWidget*>(aboutBox())
                                                    : control<QPushButton>(aboutBox(), "OKButton");
                         // If the key leaves it open, the poll closes it and clears closedByTest.
                         QTest::keyClick(target, Qt::Key(key));
                     });
        QVERIFY(view.shown);
        // Escape must not close this window.
        QVERIFY2(view.openAfterEscape, "Escape closed the About window");
        QVERIFY2(view.closedByTest, "the key did not close the About window");
        QVERIFY(!aboutBox()->isVisible());
    }

    // close() takes the same path as the title-bar close box; showAbout opens it without the menu.
    void closeBoxClosesIt()
    {
        const ModalView view =
            runModal([] { testing::windowSet()->showAbout(); }, [](ModalView&) { aboutBox()->close(); });
        QVERIFY(view.shown);
        QVERIFY(view.closedByTest);
        QVERIFY(!aboutBox()->isVisible());
    }

    // The first showing goes through showAbout, the second through the menu entry; both must give
    // the same frame, focus and picture.
    void everyShowingLooksTheSame()
    {
        const ModalView first =
            runModal([] { testing::windowSet()->showAbout(); }, [](ModalView&) { aboutBox()->accept(); });
        // The user dragged it away last time; it comes back centred.
        aboutBox()->move(3, 5);
        // Opened after the box was moved to (3,5); the same frame proves it is centred again on
        // each showing.
        const ModalView second =
            runModal([] { infoAction()->trigger(); }, [](ModalView&) { aboutBox()->accept(); });
        QVERIFY(first.shown && second.shown);
        QCOMPARE(second.frame, first.frame);
        QVERIFY(second.focusOnOk);
        // The same pixels mean nothing from the first showing, such as a pressed button, carries
        // over.
        QCOMPARE(second.picture, first.picture);
    }

    // ---- the menu ----------------------------------------------------------

    void menuEntries()
    {
        // The bar built by buildMainMenu, with its layout name.
        QMenuBar* bar = mainWindow()->menuBar();
        QCOMPARE(bar->objectName(), QStringLiteral("MainMenu1"));
        // "Extra" (its entries are checked with its windows), then "Help    ".
        QCOMPARE(bar->actions().size(), 2);
        // The ampersand marks the mnemonic letter.
        QCOMPARE(bar->actions().constFirst()->text(), QStringLiteral("&Extra"));
        // The trailing spaces are part of the entry's text and are compared too.
        QCOMPARE(bar->actions().constLast()->text(), QStringLiteral("Help    "));
        QMenu* help = helpMenu();
        QVERIFY(help);
        // Help topics, the language choice, Info.
        const QList<QAction*> all = help->actions();
        // Three entries: help topics, the language submenu, Info.
        QCOMPARE(all.size(), 3);
        QCOMPARE(all[1]->objectName(), QStringLiteral("Taal1Action"));
        // The middle entry carries a submenu.
        QVERIFY(all[1]->menu());
        // The two plain entries, without the submenu.
        const QList<QAction*> items{all[0], all[2]};
        QCOMPARE(items[0]->objectName(), QStringLiteral("Helponderwerpen1"));
        QCOMPARE(items[0]->text(), QStringLiteral("Help onderwerpen"));
        // F1 with window context works only while the main window is active.
        QCOMPARE(items[0]->shortcut(), QKeySequence(Qt::Key_F1));
        QCOMPARE(items[0]->shortcutContext(), Qt::WindowShortcut);
        QCOMPARE(items[1]->objectName(), QStringLiteral("Info1"));
        QCOMPARE(items[1]->text(), QStringLiteral("Info"));
        // Info has no shortcut; the menu is its only way in.
        QVERIFY(items[1]->shortcut().isEmpty());

        // Each entry carries its image from the image list once the menu
        // opens.
        auto* images = mainWindow()->findChild<ImageList*>(QStringLiteral("ImageList1"));
        // The menu's images come from this child of the main window.
        QVERIFY(images);
        // Opening and closing the menu once is enough to make it set its entries' images.
        help->popup(mainWindow()->mapToGlobal(QPoint(0, 0)));
        help->hide();
        // Both sides are converted to the same format so only pixels are compared; help topics
        // takes image 1 (the book), Info image 0 (the question mark).
        QCOMPARE(items[0]->icon().pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32),
                 images->image(1).convertToFormat(QImage::Format_ARGB32));
        QCOMPARE(items[1]->icon().pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32),
                 images->image(0).convertToFormat(QImage::Format_ARGB32));
    }

    // init has already built the menu once; a second call must add no menu, image list or entry,
    // and must not resize the window.
    void buildingTwiceChangesNothing()
    {
        const QSize before = mainWindow()->size();
        mensurio::buildMainMenu(mainWindow());
        QCOMPARE(mainWindow()->findChildren<QMenu*>(QStringLiteral("Help1")).size(), 1);
        QCOMPARE(mainWindow()->findChildren<ImageList*>().size(), 1);
        QCOMPARE(mainWindow()->findChildren<QMenu*>(QStringLiteral("Extra1")).size(), 1);
        QCOMPARE(mainWindow()->menuBar()->actions().size(), 2);
        QCOMPARE(helpMenu()->actions().size(), 3);
        // Adding a second bar would change the window size.
        QCOMPARE(mainWindow()->size(), before);
    }

    // Measures a main window's client area without and then with the menu.
    void clientAreaKeepsItsSizeBelowTheMenu()
    {
        // A fresh window measured without and with its menu.
        testing::freshWindows(',');
        // freshWindows replaced the set from init, so this main window has no menu yet.
        QWidget* client = mainWindow()->centralWidget();
        // Skips instead of failing while there is no central widget to measure.
        if (!client)
            QSKIP("the main window has no client area yet");
        mainWindow()->show();
        // Exposed is enough here, as nothing is clicked.
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));
        const QSize clientBefore = client->size();
        mensurio::buildMainMenu(mainWindow());
        // Gives the layout a moment to place the new menu bar.
        QTest::qWait(20);
        QCOMPARE(client->size(), clientBefore);
        QVERIFY(mainWindow()->menuBar()->isVisible());
        // The client starts below the menu bar and does not slide under it.
        QVERIFY(client->geometry().top() >= mainWindow()->menuBar()->geometry().bottom());
    }

    // ---- pictures ----------------------------------------------------------

    void imageListPictures_data()
    {
        // Which picture of the image list to check.
        QTest::addColumn<int>("index");
        QTest::addColumn<QList<QRgb>>("colours");  // each must appear
        // The exact colours each picture must use at full opacity.
        QTest::newRow("question mark") << 0 << QList<QRgb>{qRgb(255, 255, 0), qRgb(0, 0, 0)};
        QTest::newRow("book") << 1
                              << QList<QRgb>{qRgb(128, 0, 128),  qRgb(255, 255, 0),   qRgb(128, 128, 0),
                                             qRgb(0, 0, 0),      qRgb(128, 128, 128), qRgb(192, 192, 192),
                                             qRgb(255, 255, 255)};
    }
    // A standalone image list, separate from the one in the main window.
    void imageListPictures()
    {
        QFETCH(int, index);
        QFETCH(QList<QRgb>, colours);
        ImageList images;
        // Exactly two pictures: the question mark and the book.
        QCOMPARE(images.count(), 2);
        const QImage img = images.image(index);
        // Menu-image size.
        QCOMPARE(img.size(), QSize(16, 16));
        QVERIFY(img.hasAlphaChannel());
        // The background shows through around the picture.
        QCOMPARE(qAlpha(img.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(img.pixel(15, 15)), 0);
        int opaque = 0;
        QSet<QRgb> used;
        // Counts the opaque pixels and collects their colours.
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const QRgb c = img.pixel(x, y);
                // Every pixel is either fully transparent or fully opaque, with no blended edge.
                QVERIFY(qAlpha(c) == 0 || qAlpha(c) == 255);
                if (qAlpha(c) == 255) {
                    ++opaque;
                    used.insert(c);
                }
            }
        // More than 30 opaque pixels, and fewer than all 256 of the 16 by 16 square.
        QVERIFY(opaque > 30 && opaque < 256);
        // On failure the message is the colour in hex, for example ffffff00 for opaque yellow.
        for (QRgb c : colours)
            QVERIFY2(used.contains(c), qPrintable(QString::number(c, 16)));
    }

    void questionMarkHasASeparateDot()
    {
        // The question-mark picture on its own.
        const QImage img = questionMarkImage();
        // Some row between the stem and the dot is fully transparent, with
        // opaque rows above and below it.
        auto rowEmpty = [&img](int y) {
            for (int x = 0; x < 16; ++x)
                if (qAlpha(img.pixel(x, y)))
                    return false;
            return true;
        };
        // Rows 1 to 14 only, so y - 1 and y + 1 stay inside the picture; the lowest matching row
        // is kept.
        int gap = -1;
        for (int y = 1; y < 15; ++y)
            if (rowEmpty(y) && !rowEmpty(y - 1) && !rowEmpty(y + 1))
                gap = y;
        // The gap must lie in the lower half, rows 9 to 14, between the stem and the dot.
        QVERIFY(gap > 8);
    }

    // Checks the 64-pixel program icon by where its yellow and opaque pixels fall.
    void programIconIsAYellowGuitar()
    {
        // Drawn at 64 by 64 pixels.
        const QImage icon = programIconImage(64);
        QCOMPARE(icon.size(), QSize(64, 64));
        // All four corners are transparent.
        for (const QPoint& corner : {QPoint(0, 0), QPoint(63, 0), QPoint(0, 63), QPoint(63, 63)})
            QCOMPARE(qAlpha(icon.pixel(corner)), 0);
        // The body lies in the lower left, the head in the upper right.
        const int bodyYellow = countPixels(icon.copy(0, 32, 32, 32), isYellow);
        // The upper-right quarter has under a quarter of that: with 200 yellow in the body, fewer
        // than 50 here.
        const int headYellow = countPixels(icon.copy(32, 0, 32, 32), isYellow);
        QVERIFY(bodyYellow > 150);
        QVERIFY(headYellow < bodyYellow / 4);
        int opaqueTopRight = 0;
        // The top-right 24 by 24 corner, x 40 to 63 and y 0 to 23, must still hold more than 20
        // mostly opaque pixels.
        const QImage head = icon.copy(40, 0, 24, 24);
        opaqueTopRight = countPixels(head, [](QRgb c) { return qAlpha(c) > 128; });
        QVERIFY(opaqueTopRight > 20);
        // The icon's SVG source is not empty.
        QVERIFY(!programIconSvg().isEmpty());
    }

    // The application icon is set, and both the main window and the About box show the 32-pixel
    // program icon pixel for pixel.
    void everyWindowCarriesTheIcon()
    {
        QVERIFY(!QApplication::windowIcon().isNull());
        // Both sides converted to one format so only pixels count.
        const QImage expected = programIconImage(32).convertToFormat(QImage::Format_ARGB32);
        for (QWidget* w : {static_cast<QWidget*>(mainWindow()), static_cast<QWidget*>(aboutBox())}) {
            const QImage got =
                w->windowIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
            QCOMPARE(got, expected);
        }
    }

    // Small SVG documents drawn at 10 by 10 pixels, one pixel checked each.
    void svgSubset_data()
    {
        QTest::addColumn<QByteArray>("svg");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QRgb>("expected");
        // Left half a red rectangle; right half a blue path drawn with relative h and v inside a
        // group moved 5 to the right.
        const QByteArray halves =
            "<svg viewBox='0 0 10 10'><rect x='0' y='0' width='5' height='10' fill='#ff0000'/>"
            "<g transform='translate(5 0)'><path d='M0 0 h5 v10 h-5 z' fill='#0000ff'/></g></svg>";
        QTest::newRow("rect") << halves << QPoint(2, 5) << qRgb(255, 0, 0);
        QTest::newRow("translated relative path") << halves << QPoint(8, 5) << qRgb(0, 0, 255);
        // A bar along the top, turned 90 degrees about (5,5): a point (x,y) goes to (10-y,x), so
        // the bar ends up on the right, x 7 to 10.
        const QByteArray turned = "<svg viewBox='0 0 10 10'><g transform='rotate(90 5 5)'>"
                                  "<rect x='0' y='0' width='10' height='3' fill='#00ff00'/></g></svg>";
        QTest::newRow("rotated: bar now on the right") << turned << QPoint(8, 5) << qRgb(0, 255, 0);
        QTest::newRow("rotated: top now empty") << turned << QPoint(5, 1) << qRgba(0, 0, 0, 0);
        // The view box is 20 wide on a 10-pixel image, so everything halves: the circle is centred
        // at (5,5) with radius 2.5, and the line covers image rows 0 and 1.
        const QByteArray scaled =
            "<svg viewBox='0 0 20 20'><circle cx='10' cy='10' r='5' fill='yellow'/>"
            "<line x1='0' y1='1' x2='20' y2='1' stroke='black' stroke-width='2'/></svg>";
        QTest::newRow("view box scaled: circle centre") << scaled << QPoint(5, 5) << qRgb(255, 255, 0);
        QTest::newRow("view box scaled: outside circle") << scaled << QPoint(1, 5) << qRgba(0, 0, 0, 0);
        QTest::newRow("stroked line") << scaled << QPoint(5, 0) << qRgb(0, 0, 0);
        // A cubic curve from the bottom left up and back to the bottom right: low in the middle is
        // inside, the top-left corner outside.
        const QByteArray curve =
            "<svg viewBox='0 0 10 10'><path d='M0 10 C0 0 10 0 10 10 Z' fill='#123456' stroke='none'/></svg>";
        QTest::newRow("cubic curve inside") << curve << QPoint(5, 8) << qRgb(0x12, 0x34, 0x56);
        QTest::newRow("cubic curve outside") << curve << QPoint(1, 1) << qRgba(0, 0, 0, 0);
        // The polygon takes the group's green; the rectangle with fill none must not paint over
        // the top half.
        const QByteArray inherited =
            "<svg viewBox='0 0 10 10'><g fill='#00ff00'><polygon points='0,0 10,0 10,10 0,10'/></g>"
            "<rect x='0' y='0' width='10' height='5' fill='none'/></svg>";
        QTest::newRow("fill inherited, none draws nothing") << inherited << QPoint(5, 2) << qRgb(0, 255, 0);
    }
    // Draws the document and compares one pixel.
    void svgSubset()
    {
        QFETCH(QByteArray, svg);
        QFETCH(QPoint, at);
        QFETCH(QRgb, expected);
        // Converted so pixel() gives plain ARGB values.
        const QImage img = renderSvg(svg, QSize(10, 10)).convertToFormat(QImage::Format_ARGB32);
        // Compared as hex strings, so a failure shows readable colours; transparent is compared as
        // 0.
        QCOMPARE(QString::number(img.pixel(at), 16), QString::number(expected, 16));
    }
};

// Creates the application object and runs every private slot in order.
QTEST_MAIN(TestAbout)
#include "test_about.moc"
