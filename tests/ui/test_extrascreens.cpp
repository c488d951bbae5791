// The three Extra windows on small and dense screens: opened as the program
// opens them, each fits a 1366 x 768 screen at 125 % (and at 100 %) at 96 ppi
// and a 1920 x 1080 screen at 144 ppi with room for a task bar, and at its
// smallest nothing is cut: table headers whole, no table scrolling sideways,
// labels whole, the plot's captions inside the plot. The run repeats itself
// at 96, 144 and 192 ppi, each on a screen of its own.
#include "guitest.h"

#include "ui/windows/fretmeasurewindow.h"
#include "ui/windows/frettemplatewindow.h"
#include "ui/windows/stringsetmodel.h"
#include "ui/windows/stringsetwindow.h"

#include <QAbstractButton>
#include <QFile>
#include <QHeaderView>
#include <QProcess>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using namespace testing;

namespace {

int runPpi() { return qEnvironmentVariableIntValue("MENSURIO_EXTRASCREENS_PPI"); }

// Room for a window at its smallest: 1366 x 768 at 125 % leaves 1093 x 544
// logical pixels under a task bar and a title bar; at 144 ppi a 1920 x 1080
// screen must take it whole; at 192 ppi Qt doubles the pixels of a
// 3840 x 2160 screen, leaving the same logical room.
QSize room(int ppi) { return ppi >= 144 ? QSize(1900, 1000) : QSize(1000, 520); }

QList<QWidget*> extraWindows()
{
    mensurio::WindowSet* s = windowSet();
    return {s->fretTemplateWindow(), s->stringSetWindow(), s->fretMeasureWindow()};
}

QWidget* extraWindow(const QString& name)
{
    for (QWidget* w : extraWindows())
        if (w->objectName() == name)
            return w;
    qFatal("no window %s", qPrintable(name));
}

// Measurements of an equal-tempered 650 mm neck, so the ranking and the
// plot are full.
QString measurements()
{
    QStringList lines;
    for (int n = 1; n <= 17; ++n)
        lines << QStringLiteral("%1: %2").arg(n).arg(
            QString::number(650 * (1 - std::pow(2.0, -n / 12.0)), 'f', 2).replace('.', ','));
    return lines.join('\n');
}

// The width a header section needs for its text, each of its lines whole.
int headerTextWidth(const QHeaderView* header, int section)
{
    const QString text = header->model()->headerData(section, header->orientation()).toString();
    const QFontMetrics fm(header->font());
    int widest = 0;
    for (const QString& line : text.split('\n'))
        widest = std::max(widest, fm.horizontalAdvance(line));
    return widest + 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
}

}  // namespace

class TestExtraScreens : public QObject {
    Q_OBJECT

    SeamRecorder seams;

    // The window at its smallest, laid out and shown.
    QWidget* atMinimum(const QString& name)
    {
        QWidget* w = extraWindow(name);
        w->show();
        w->resize(w->minimumSizeHint());
        QTest::qWait(20);
        QCoreApplication::processEvents();
        return w;
    }

private slots:
    void initTestCase()
    {
        const QScreen* screen = QGuiApplication::primaryScreen();
        QCOMPARE(qRound(screen->logicalDotsPerInch() * screen->devicePixelRatio()), runPpi());
        seams.install();
        freshWindows();
        windowSet()->showFretTemplate();
        windowSet()->showStringSet();
        windowSet()->showFretMeasure();
        for (QWidget* w : extraWindows())
            QVERIFY(QTest::qWaitForWindowExposed(w));
        // Full tables: results in every row.
        auto* set = static_cast<mensurio::StringSetWindow*>(extraWindow("StringSetWindow"));
        for (int i = 0; i < 5; ++i)
            set->addString();
        control<QPlainTextEdit>(extraWindow("FrettenMetenForm"), "metingen")->setPlainText(measurements());
        QVERIFY(static_cast<mensurio::FretMeasureWindow*>(extraWindow("FrettenMetenForm"))->result());
    }
    void cleanupTestCase()
    {
        destroyWindows();
        seams.uninstall();
        QVERIFY(seams.dialogs.isEmpty());
    }

    void windows_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("Fretmal") << "Fretmal";
        QTest::newRow("Snarenset") << "StringSetWindow";
        QTest::newRow("Fretten meten") << "FrettenMetenForm";
    }

    // The smallest window fits the room of the screen, with its frame.
    void minimumFits_data() { windows_data(); }
    void minimumFits()
    {
        QFETCH(QString, window);
        QWidget* w = extraWindow(window);
        const QSize minimum = w->minimumSizeHint().expandedTo(w->minimumSize());
        qInfo("%s at %d ppi: smallest %dx%d, preferred %dx%d", qPrintable(window), runPpi(), minimum.width(),
              minimum.height(), w->sizeHint().width(), w->sizeHint().height());
        QVERIFY2(minimum.width() <= room(runPpi()).width() && minimum.height() <= room(runPpi()).height(),
                 qPrintable(QStringLiteral("%1x%2").arg(minimum.width()).arg(minimum.height())));
        // Nothing holds the window larger than that.
        w->show();
        w->resize(minimum);
        QCoreApplication::processEvents();
        QCOMPARE(w->size(), minimum);
    }

    // At its smallest every header shows its text whole and no table has to
    // be scrolled sideways.
    void headersWhole_data() { windows_data(); }
    void headersWhole()
    {
        QFETCH(QString, window);
        QWidget* w = atMinimum(window);
        const QList<QTableView*> tables = w->findChildren<QTableView*>();
        QVERIFY(!tables.isEmpty());
        for (QTableView* table : tables) {
            QHeaderView* header = table->horizontalHeader();
            const QFontMetrics fm(header->font());
            for (int c = 0; c < table->model()->columnCount(); ++c) {
                const QString text = table->model()->headerData(c, Qt::Horizontal).toString();
                QVERIFY2(header->sectionSize(c) >= headerTextWidth(header, c),
                         qPrintable(QStringLiteral("%1 column '%2': %3 < %4")
                                        .arg(table->objectName(), text)
                                        .arg(header->sectionSize(c))
                                        .arg(headerTextWidth(header, c))));
                QVERIFY2(header->height() >= int(text.count('\n') + 1) * fm.height(), qPrintable(text));
            }
            // Snarenset's results are wider than a small screen: its inputs
            // and the tension stay in view, the rest scrolls.
            if (table->objectName() == QLatin1String("snaren")) {
                int inputs = 0;
                for (int c = 0; c <= mensurio::StringSetColumns::ColTensionKg; ++c)
                    inputs += header->sectionSize(c);
                QVERIFY2(inputs <= table->viewport()->width(),
                         qPrintable(QStringLiteral("%1 > %2").arg(inputs).arg(table->viewport()->width())));
                continue;
            }
            QVERIFY2(table->horizontalScrollBar()->maximum() == 0,
                     qPrintable(QStringLiteral("%1 scrolls %2 px sideways")
                                    .arg(table->objectName())
                                    .arg(table->horizontalScrollBar()->maximum())));
        }
    }

    // At its smallest every label, button and field is as large as it asks
    // to be and inside the window.
    void nothingCut_data() { windows_data(); }
    void nothingCut()
    {
        QFETCH(QString, window);
        QWidget* w = atMinimum(window);
        QStringList cut;
        for (QWidget* c : w->findChildren<QWidget*>()) {
            if (!c->isVisibleTo(w) || c->isWindow())
                continue;
            const QRect inWindow(c->mapTo(w, QPoint(0, 0)), c->size());
            const QString name = c->objectName().isEmpty() ? QString::fromLatin1(c->metaObject()->className())
                                                           : c->objectName();
            if (!w->rect().contains(inWindow) && !qobject_cast<QAbstractScrollArea*>(c->parentWidget()) &&
                !c->parentWidget()->inherits("QAbstractScrollArea"))
                cut << name + QStringLiteral(" outside the window");
            if (auto* label = qobject_cast<QLabel*>(c)) {
                if (label->text().isEmpty())
                    continue;
                if (label->wordWrap() ? label->heightForWidth(label->width()) > label->height()
                                      : label->sizeHint().width() > label->width() ||
                                            label->sizeHint().height() > label->height())
                    cut << QStringLiteral("label '%1' (%2x%3 of %4x%5)")
                               .arg(label->text())
                               .arg(label->width())
                               .arg(label->height())
                               .arg(label->sizeHint().width())
                               .arg(label->sizeHint().height());
            } else if (qobject_cast<QAbstractButton*>(c) || qobject_cast<QComboBox*>(c) ||
                       qobject_cast<QAbstractSpinBox*>(c)) {
                if (c->width() < c->minimumSizeHint().width() || c->height() < c->minimumSizeHint().height())
                    cut << name;
            }
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
    }

    // The plot's fret caption lies below the fret numbers and inside the
    // plot, at the smallest window and at the preferred size.
    void plotCaptionInside()
    {
        QWidget* w = atMinimum("FrettenMetenForm");
        auto* plot = control<mensurio::DeviationPlot>(w, "afwijkingen");
        QVERIFY(!plot->series().empty());
        const int line = plot->fontMetrics().height();
        for (int pass = 0; pass < 2; ++pass) {
            const QRect caption = plot->fretCaptionRect();
            const QRect area = plot->plotArea();
            QVERIFY(area.width() >= 40 && area.height() >= 40);
            QVERIFY2(plot->rect().adjusted(0, 0, 0, -2).contains(caption),
                     qPrintable(QStringLiteral("caption bottom %1 in a plot %2 high")
                                    .arg(caption.bottom())
                                    .arg(plot->height())));
            QVERIFY(caption.top() >= area.bottom() + 4 + line);
            QVERIFY(caption.height() >= line);
            for (const QRect& entry : plot->legendRects()) {
                QVERIFY(plot->rect().contains(entry));
                QVERIFY(entry.bottom() < area.top());
            }
            w->resize(w->sizeHint());
            QCoreApplication::processEvents();
        }
    }

    // Long names in the legend go onto further lines above the grid, and
    // one longer than the plot is wide stays inside it.
    void plotLegendInside()
    {
        QWidget* w = atMinimum("FrettenMetenForm");
        auto* plot = control<mensurio::DeviationPlot>(w, "afwijkingen");
        const std::vector<mensurio::DeviationPlot::Series> before = plot->series();
        std::vector<mensurio::DeviationPlot::Series> series(3);
        series[0].label = QStringLiteral("Reine stemming (5-limiet) uit een Scala-bestand");
        series[1].label = QStringLiteral("Middentoon 1/6 komma");
        series[2].label = QString(300, QLatin1Char('x'));
        for (auto& s : series)
            s.points = {{1, 2.5}, {2, -1.0}};
        plot->setSeries(series);
        const std::vector<QRect> legend = plot->legendRects();
        QCOMPARE(legend.size(), size_t(3));
        for (const QRect& entry : legend) {
            QVERIFY2(
                plot->rect().contains(entry),
                qPrintable(
                    QStringLiteral("%1..%2 in %3").arg(entry.left()).arg(entry.right()).arg(plot->width())));
            QVERIFY(entry.bottom() < plot->plotArea().top());
        }
        QVERIFY(legend[2].top() > legend[0].top());
        QVERIFY(plot->plotArea().height() >= 40);
        QVERIFY(plot->rect().contains(plot->fretCaptionRect()));
        plot->setSeries(before);
    }
};

int main(int argc, char** argv)
{
    if (runPpi() == 0) {
        // Once per resolution, each in a process of its own.
        int failures = 0;
        QStringList args;
        for (int i = 1; i < argc; ++i)
            args << QString::fromLocal8Bit(argv[i]);
        for (const char* ppi : {"96", "144", "192"}) {
            QProcess run;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("MENSURIO_EXTRASCREENS_PPI"), QString::fromLatin1(ppi));
            run.setProcessEnvironment(env);
            run.setProcessChannelMode(QProcess::ForwardedChannels);
            run.start(QString::fromLocal8Bit(argv[0]), args);
            if (!run.waitForFinished(-1) || run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0)
                ++failures;
        }
        return failures;
    }
    QTemporaryDir dir;
    const QSize screen = runPpi() >= 192   ? QSize(3840, 2160)
                         : runPpi() >= 144 ? QSize(1920, 1080)
                                           : QSize(1366, 768);
    if (!testing::useOffscreenScreen(dir, screen, runPpi()))
        return 1;
    mensurio::configureHighDpi();
    QApplication app(argc, argv);
    TestExtraScreens test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_extrascreens.moc"
