// Start-up and the window set: the four windows exist hidden and scaled,
// closing the main window ends the event loop with the others open, and the
// two print buttons print their reports end to end.
#include "guitest.h"
#include "ui/windows/aboutbox.h"
#include "ui/windows/chartwindow.h"
#include "ui/windows/fretwindow.h"
#include "ui/windows/mainwindow.h"

#include <QFontMetrics>

#include "ui/widgets/widgets.h"
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

class StartupTest : public QObject {
    Q_OBJECT
private:
    testing::SeamRecorder seams;
    QTemporaryDir dir;
    QString pdf;

    QString printedText()
    {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        if (!p.waitForFinished(30000) || p.exitCode() != 0)
            return QString();
        // pdftotext does not keep runs of blanks exactly: compare with them collapsed
        QStringList lines;
        for (const QString& l : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n')))
            lines << l.simplified();
        return lines.join(QLatin1Char('\n'));
    }

private slots:
    void init()
    {
        seams.install();
        testing::freshWindows(',');
        pdf = dir.filePath(QStringLiteral("report.pdf"));
        QFile::remove(pdf);
        seams.printAnswer = [this](const mensurio::DialogRequest& r) {
            r.printer->setOutputFormat(QPrinter::PdfFormat);
            r.printer->setOutputFileName(pdf);
            return 1;
        };
    }
    void cleanup()
    {
        testing::destroyWindows();
        seams.uninstall();
    }

    void fourWindowsExistHiddenAndScaled()
    {
        QVERIFY(mainWindow() && fretWindow() && chartWindow() && aboutBox());
        QVERIFY(!mainWindow()->isVisible());
        QVERIFY(!fretWindow()->isVisible());
        QVERIFY(!chartWindow()->isVisible());
        QVERIFY(!aboutBox()->isVisible());
        QCOMPARE(mainWindow()->windowTitle(), QStringLiteral("Mensurio"));
        QCOMPARE(mensurio::applicationTitle(), QStringLiteral("Mensurio"));
        QCOMPARE(mensurio::helpFileName(), QStringLiteral("MENSURIO.HLP"));
        QVERIFY(seams.dialogs.isEmpty());
        if (mensurio::screenPixelsPerInch() != 96)
            QSKIP("the offscreen screen is expected at 96 ppi");
        // 10 points on the main window, 8 px stored at 120 ppi -> 13 px at 96,
        // held to its 16-pixel line at 120 ppi (the stand-in face at 14 px)
        QCOMPARE(QFontMetrics(control<QWidget>(mainWindow(), "ClientArea")->font()).height(), 16);
        QCOMPARE(control<QWidget>(mainWindow(), "ClientArea")->font().pixelSize(), 14);
        QCOMPARE(control<ChartPicture>(chartWindow(), "Image1")->size(), QSize(480, 400));
        QCOMPARE(control<ChartPicture>(chartWindow(), "Image1")->pos(), QPoint(48, 114));
        QCOMPARE(control<BoardPicture>(fretWindow(), "Image1")->width(), 502);
    }

    // A screen reader must be able to say what every field, list and button is.
    void everyControlAUserOperatesHasASpokenName()
    {
        const QList<QWidget*> windows{mainWindow(), fretWindow(), chartWindow(), aboutBox()};
        QStringList unnamed;
        int checked = 0;
        for (QWidget* window : windows) {
            const QList<QWidget*> all = window->findChildren<QWidget*>();
            for (QWidget* w : all) {
                const bool operated = qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractButton*>(w) ||
                                      qobject_cast<QComboBox*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
                                      qobject_cast<mensurio::RadioGroup*>(w);
                if (!operated || w->objectName().startsWith(QLatin1String("qt_")))
                    continue;
                if (w->parent() && w->parent()->inherits("QComboBox"))
                    continue;  // the combo box's own internals
                ++checked;
                QString name = w->accessibleName();
                if (auto* b = qobject_cast<QAbstractButton*>(w); b && name.isEmpty())
                    name = b->text().remove(QLatin1Char('&')).trimmed();
                if (name.trimmed().isEmpty())
                    unnamed << window->objectName() + QLatin1Char('/') + w->objectName() + QLatin1Char('(') +
                                   QLatin1String(w->metaObject()->className()) + QLatin1Char(')');
            }
        }
        QVERIFY(checked > 50);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1String(", "))));
    }

    void everyNamedControlCarriesItsLayoutName()
    {
        for (const char* name :
             {"lengte",        "cminchbox",    "Kg",           "Frequentie",  "kgm",         "mm",
              "Inch",          "percentage",   "breekpuntbox", "Modus",       "cminchgroup", "Snaartype",
              "noten",         "Spanning",     "Berekenen",    "PrintButton", "Stop",        "Button1",
              "GrafiekButton", "SpeedButton1", "SpeedButton2"})
            QVERIFY2(mainWindow()->findChild<QWidget*>(QLatin1String(name)), name);
        for (const char* name : {"Edit1", "ComboBox1", "RadioGroup1", "Memo1", "Memo2", "Image1", "Image2",
                                 "Image3", "Oktaafcheckbox", "Berekenen", "Afdrukken", "Stop"})
            QVERIFY2(fretWindow()->findChild<QWidget*>(QLatin1String(name)), name);
        for (const char* name : {"Image1", "Edit1", "Edit2", "redbutton", "bluebutton", "greenbutton",
                                 "blackbutton", "purplebutton", "maroonbutton"})
            QVERIFY2(chartWindow()->findChild<QWidget*>(QLatin1String(name)), name);
        for (const char* name : {"Panel1", "ProgramIcon", "ProductName", "Version", "Copyright", "OKButton"})
            QVERIFY2(aboutBox()->findChild<QWidget*>(QLatin1String(name)), name);
    }

    void closingTheMainWindowEndsTheProgramWithOthersOpen()
    {
        mainWindow()->show();
        control<QPushButton>(mainWindow(), "Button1")->click();
        control<QPushButton>(mainWindow(), "GrafiekButton")->click();
        QVERIFY(fretWindow()->isVisible());
        QVERIFY(chartWindow()->isVisible());
        QTimer::singleShot(
            0, [] { QTest::mouseClick(control<QPushButton>(mainWindow(), "Stop"), Qt::LeftButton); });
        QTimer::singleShot(10000, [] { QApplication::exit(99); });  // guard against a hang
        QCOMPARE(QApplication::exec(), 0);
    }

    void closeBoxEndsTheProgramToo()
    {
        mainWindow()->show();
        control<QPushButton>(mainWindow(), "Button1")->click();
        QTimer::singleShot(0, [] { mainWindow()->close(); });
        QTimer::singleShot(10000, [] { QApplication::exit(99); });
        QCOMPARE(QApplication::exec(), 0);
    }

    void printButtonPrintsTheStringReport()
    {
        mainWindow()->show();
        QTest::mouseClick(control<QPushButton>(mainWindow(), "Berekenen"), Qt::LeftButton);
        QTest::mouseClick(control<QPushButton>(mainWindow(), "PrintButton"), Qt::LeftButton);
        const QString text = printedText();
        QVERIFY2(!text.isEmpty(), "no report was printed");
        QVERIFY(text.contains(QStringLiteral("Mensurio")));
        QVERIFY(text.contains(QStringLiteral("Modus : Spanning")));
        QVERIFY(text.contains(QStringLiteral("Spanning : 8,923 kg")));
        QVERIFY(text.contains(QStringLiteral("Belasting : 63,7 %")));
        QVERIFY(text.contains(QStringLiteral("Diameter : 0,011 Inch")));
        QVERIFY(text.contains(QStringLiteral("Dichtheid : 7830,000 kg/m") + QChar(0x00B3)));
    }

    void printButtonRefusesAnEmptyResult()
    {
        mainWindow()->show();
        QTest::mouseClick(control<QPushButton>(mainWindow(), "PrintButton"), Qt::LeftButton);
        QCOMPARE(seams.beeps, 1);
        QCOMPARE(seams.dialogs,
                 QStringList{QStringLiteral("Message|Mensurio|Uitvoer is leeg, klik op berekenen")});
        QVERIFY(!QFile::exists(pdf));
    }

    void fretPrintButtonPrintsTheTableAsListed()
    {
        mainWindow()->show();
        control<QPushButton>(mainWindow(), "Button1")->click();
        QApplication::setActiveWindow(fretWindow());
        QVERIFY(QTest::qWaitForWindowActive(fretWindow()));
        const QString firstRow =
            control<QPlainTextEdit>(fretWindow(), "Memo1")->toPlainText().section(QLatin1Char('\n'), 0, 0);
        QCOMPARE(firstRow, QStringLiteral("F 1:   3,64    F13:  34,22 "));
        QTest::mouseClick(control<QPushButton>(fretWindow(), "Afdrukken"), Qt::LeftButton);
        const QString text = printedText();
        QVERIFY2(!text.isEmpty(), "no fret table was printed");
        QVERIFY(text.contains(QStringLiteral("Fretafstanden in cm en inch")));
        QVERIFY(text.contains(QStringLiteral("Mensuurlengte: 64,8 cm")));
        QVERIFY(text.contains(QStringLiteral("Chromatisch")));
        QVERIFY(text.contains(QStringLiteral("Getempereerd")));
        QVERIFY(text.contains(QStringLiteral("F 1: 3,64 F13: 34,22 F 1: 1,432 F13: 13,472")));
    }
};

QTEST_MAIN(StartupTest)
#include "test_startup.moc"
