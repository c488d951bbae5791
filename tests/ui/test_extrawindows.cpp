// The "Extra" menu: its windows open from the main window, start from the
// fret window's state, hand a measured temperament to the template, and an
// edited string set is not lost when the program ends.
#include "guitest.h"
#include "ui/windows/fretmeasurewindow.h"
#include "ui/windows/frettemplatewindow.h"
#include "ui/windows/stringsetwindow.h"

#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTableView>
#include <QtTest>

using namespace mensurio;
using testing::windowSet;

namespace {

QAction* menuAction(const char* name) { return control<QAction>(mainWindow(), name); }

}  // namespace

class TestExtraWindows : public QObject {
    Q_OBJECT
    testing::SeamRecorder seams;

private slots:
    void init()
    {
        testing::freshWindows();
        seams.install();
        mainWindow()->show();
    }
    void cleanup()
    {
        seams.uninstall();
        testing::destroyWindows();
    }

    void menuStandsBeforeHelp()
    {
        const QList<QAction*> bar = mainWindow()->menuBar()->actions();
        QCOMPARE(bar.size(), 2);
        QCOMPARE(bar[0]->objectName(), QString("Extra1Action"));
        QCOMPARE(bar[0]->text(), QString("&Extra"));
        QCOMPARE(bar[1]->objectName(), QString("Help1Action"));
        QStringList entries;
        for (QAction* a : control<QMenu>(mainWindow(), "Extra1")->actions())
            entries << a->objectName() + "=" + a->text();
        QCOMPARE(entries, (QStringList{QString::fromUtf8("Fretmal1=&Fretmal…"),
                                       QString::fromUtf8("Snarenset1=&Snarenset…"),
                                       QString::fromUtf8("Frettenmeten1=Fretten &meten…")}));
    }

    // Start-up does not pay for them: each is made when first asked for.
    void windowsAreMadeOnFirstRequest_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("window");
        QTest::newRow("Fretmal") << "Fretmal1"
                                 << "Fretmal";
        QTest::newRow("Snarenset") << "Snarenset1"
                                   << "Snarenset";
        QTest::newRow("Fretten meten") << "Frettenmeten1"
                                       << "Fretten meten";
    }
    void windowsAreMadeOnFirstRequest()
    {
        QFETCH(QString, action);
        QFETCH(QString, window);
        QVERIFY(!windowSet()->fretTemplateWindow() && !windowSet()->stringSetWindow() &&
                !windowSet()->fretMeasureWindow());
        menuAction(qPrintable(action))->trigger();
        QWidget* shown = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowTitle().startsWith(window))
                shown = w;
        QVERIFY2(shown, qPrintable(window));
        QVERIFY(!shown->isModal());
        QVERIFY(seams.dialogs.isEmpty());
    }

    void templateStartsFromTheFretWindow()
    {
        auto* length = control<NumericEdit>(fretWindow(), "Edit1");
        auto* temperament = control<QComboBox>(fretWindow(), "ComboBox1");
        length->setText("70");
        temperament->setCurrentIndex(2);
        menuAction("Fretmal1")->trigger();
        FretTemplateWindow* t = windowSet()->fretTemplateWindow();
        QVERIFY(t && t->isVisible() && t->drawing());
        QCOMPARE(double(t->drawing()->input.scaleLengthMm), 700.0);
        QCOMPARE(t->drawing()->input.temperament.id, std::string("pythagoras"));

        // Open, it keeps what the user has there; hidden, it starts afresh.
        length->setText("60");
        menuAction("Fretmal1")->trigger();
        QCOMPARE(double(t->drawing()->input.scaleLengthMm), 700.0);
        t->close();
        menuAction("Fretmal1")->trigger();
        QCOMPARE(double(t->drawing()->input.scaleLengthMm), 600.0);
    }

    void measuredTemperamentGoesToTheTemplate()
    {
        menuAction("Frettenmeten1")->trigger();
        FretMeasureWindow* m = windowSet()->fretMeasureWindow();
        QVERIFY(m);
        emit m->templateRequested("werckmeister-3", 655.5, {});
        FretTemplateWindow* t = windowSet()->fretTemplateWindow();
        QVERIFY(t && t->isVisible() && t->drawing());
        QCOMPARE(t->drawing()->input.temperament.id, std::string("werckmeister-3"));
        QCOMPARE(double(t->drawing()->input.scaleLengthMm), 655.5);
    }

    void endingTheProgramAsksToSaveAnEditedSet()
    {
        menuAction("Snarenset1")->trigger();
        StringSetWindow* s = windowSet()->stringSetWindow();
        QVERIFY(s);
        QVERIFY(!s->isModified());
        // Unchanged: the main window closes without a question.
        QVERIFY(mainWindow()->close());
        QVERIFY(seams.requests.isEmpty());
        mainWindow()->show();

        auto* table = control<QTableView>(s, "snaren");
        QVERIFY(table->model()->index(0, StringSetWindow::ColDiameter).isValid());
        QVERIFY(testing::typeIntoCell(table, 0, StringSetWindow::ColDiameter, "0,5"));
        QVERIFY(s->isModified());

        mensurio::setDialogHook([](const DialogRequest& r) {
            return r.kind == DialogKind::Question ? int(QMessageBox::Cancel) : 0;
        });
        QVERIFY(!mainWindow()->close());
        QVERIFY(mainWindow()->isVisible());
        QVERIFY(s->isModified());

        mensurio::setDialogHook([](const DialogRequest& r) {
            return r.kind == DialogKind::Question ? int(QMessageBox::Discard) : 0;
        });
        QVERIFY(mainWindow()->close());
    }
};

QTEST_MAIN(TestExtraWindows)
#include "test_extrawindows.moc"
