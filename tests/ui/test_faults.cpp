// Faults from outside, on the real windows: printing onto a full disk, into a
// place nobody may write and onto a folder; a help file that is missing,
// truncated or unreadable; a pasted megabyte. Each gives its Dutch message,
// leaves no half-written or temporary file behind and loses no value shown
// in the windows.
//
// The tests run as root, for whom a chmod'ed folder is still writable, so a
// place nobody may write is one the kernel refuses to everybody (/sys), and
// an unreadable file is one whose every read fails (/proc/self/mem).
#include "guitest.h"

#include "ui/help/helpviewer.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace mensurio;

namespace {

QWidget* window(const QString& name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name)
            return w;
    qFatal("no window named %s", qPrintable(name));
}

// What a window shows: every field, list, choice and selection.
QStringList snapshot(const QWidget* w)
{
    QStringList s;
    for (const QLineEdit* e : w->findChildren<QLineEdit*>())
        s << e->objectName() + QLatin1Char('=') + e->text();
    for (const QPlainTextEdit* m : w->findChildren<QPlainTextEdit*>())
        s << m->objectName() + QLatin1Char('=') + m->toPlainText();
    for (const QRadioButton* b : w->findChildren<QRadioButton*>())
        s << b->objectName() + QLatin1Char('=') + QString::number(b->isChecked());
    for (const QComboBox* c : w->findChildren<QComboBox*>())
        s << c->objectName() + QLatin1Char('=') + QString::number(c->currentIndex());
    return s;
}

// Temporary files of a safe save that were not cleaned up.
QStringList leftovers(const QString& dir)
{
    return QDir(dir).entryList({QStringLiteral(".mensurio-*")}, QDir::Files | QDir::Hidden);
}

QString pdfTitle(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf});
    if (!p.waitForFinished(30000))
        return QString();
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("Title:")))
            return line.mid(6).trimmed();
    return QString();
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class TestFaults : public QObject {
    Q_OBJECT

    testing::SeamRecorder m_seams;
    QTemporaryDir m_tmp;  // TMPDIR of the run: where /dev/full's copy is made
    QString m_realHelp;

    // Calculates in the window so that its result fields are filled.
    QWidget* calculated(const QString& name)
    {
        QWidget* w = window(name);
        w->show();
        QTest::mouseClick(testing::control<QPushButton>(w, "Berekenen"), Qt::LeftButton);
        return w;
    }

    void printTo(QWidget* w, const QString& target)
    {
        m_seams.printAnswer = [target](const DialogRequest& r) {
            r.printer->setOutputFormat(QPrinter::PdfFormat);
            r.printer->setOutputFileName(target);
            return 1;
        };
        const char* button = w->objectName() == QLatin1String("InvoerForm") ? "PrintButton" : "Afdrukken";
        QTest::mouseClick(testing::control<QPushButton>(w, button), Qt::LeftButton);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_tmp.isValid());
        qputenv("TMPDIR", QFile::encodeName(m_tmp.path()));
        QStandardPaths::setTestModeEnabled(true);
        initApplication();
        m_realHelp = locateHelpFile(helpFileName());
        QVERIFY2(!m_realHelp.isEmpty(), "the build did not put MENSURIO.HLP beside the tests");
    }

    void init()
    {
        m_seams.install();
        setHelpHook({});
        setHelpSearchDirs({});
        testing::freshWindows(',');
    }

    void cleanup()
    {
        setHelpSearchDirs({});
        m_seams.uninstall();
    }

    void cleanupTestCase() { testing::destroyWindows(); }

    // ---- printing ------------------------------------------------------------

    void printFailureIsReported_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("target");  // "<dir>": a folder of the test
        QTest::addColumn<QStringList>("reasons");
        const QStringList full{QStringLiteral("de schijf is vol")};
        // EACCES for everybody on sysfs; EROFS where /sys is mounted read-only.
        const QStringList refused{QStringLiteral("geen toestemming om in deze map te schrijven"),
                                  QStringLiteral("het bestandssysteem is alleen-lezen")};
        const QStringList folder{QStringLiteral("dit is een map, geen bestand")};
        for (const char* form : {"InvoerForm", "FretsForm"}) {
            const QString f = QString::fromLatin1(form);
            QTest::addRow("%s, full disk", form) << f << QStringLiteral("/dev/full") << full;
            QTest::addRow("%s, read-only place", form)
                << f << QStringLiteral("/sys/mensurio-afdruk.pdf") << refused;
            QTest::addRow("%s, folder", form) << f << QStringLiteral("<dir>") << folder;
        }
    }
    void printFailureIsReported()
    {
        QFETCH(QString, form);
        QFETCH(QString, target);
        QFETCH(QStringList, reasons);
        QTemporaryDir dir;
        if (target == QLatin1String("<dir>"))
            target = dir.path();

        QWidget* w = calculated(form);
        const QStringList before = snapshot(w);
        const QStringList mainBefore = snapshot(window(QStringLiteral("InvoerForm")));
        m_seams.dialogs.clear();
        printTo(w, target);

        QCOMPARE(m_seams.dialogs.size(), 2);
        QCOMPARE(m_seams.dialogs.at(0), QStringLiteral("Print|Mensurio|"));
        const QString prefix =
            QStringLiteral("Error|Mensurio|Afdrukken mislukt: Kan '%1' niet opslaan: ").arg(target);
        const QString error = m_seams.dialogs.at(1);
        QVERIFY2(error.startsWith(prefix), qPrintable(error));
        QVERIFY2(reasons.contains(error.mid(prefix.size()).chopped(1)), qPrintable(error));
        QVERIFY(error.endsWith(QLatin1Char('.')));

        QCOMPARE(snapshot(w), before);
        QCOMPARE(snapshot(window(QStringLiteral("InvoerForm"))), mainBefore);
        QCOMPARE(leftovers(m_tmp.path()), QStringList());
        QCOMPARE(leftovers(dir.path()), QStringList());
        QVERIFY(!QFile::exists(QStringLiteral("/sys/mensurio-afdruk.pdf")));
    }

    // A job that succeeds replaces the old file with a whole PDF that carries
    // the job's name.
    void printedFileIsWholeAndNamed_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("title");
        QTest::newRow("string report") << "InvoerForm" << QStringLiteral("Mensurio – snaarberekening");
        QTest::newRow("fret table") << "FretsForm" << QStringLiteral("Mensurio – fretafstanden");
    }
    void printedFileIsWholeAndNamed()
    {
        QFETCH(QString, form);
        QFETCH(QString, title);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("uitvoer.pdf"));
        {
            QFile old(pdf);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("an older file of the user");
        }
        QWidget* w = calculated(form);
        m_seams.dialogs.clear();
        printTo(w, pdf);
        QCOMPARE(m_seams.dialogs, QStringList{QStringLiteral("Print|Mensurio|")});
        const QByteArray bytes = readAll(pdf);
        QVERIFY(bytes.startsWith("%PDF-"));
        QVERIFY(bytes.trimmed().endsWith("%%EOF"));
        QCOMPARE(pdfTitle(pdf), title);
        QCOMPARE(leftovers(dir.path()), QStringList());
    }

    // ---- the help file ---------------------------------------------------------

    void helpFaultIsReported_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message");
        const QString notFound = QStringLiteral("Het helpbestand MENSURIO.HLP is niet gevonden.");
        const QString unreadable = QStringLiteral("Het helpbestand MENSURIO.HLP kan niet worden gelezen.");
        QTest::newRow("missing") << "missing" << notFound;
        QTest::newRow("collection truncated") << "collection truncated" << unreadable;
        QTest::newRow("pages truncated") << "pages truncated" << unreadable;
        QTest::newRow("collection unreadable") << "collection unreadable" << unreadable;
        QTest::newRow("pages unreadable") << "pages unreadable" << unreadable;
    }
    void helpFaultIsReported()
    {
        QFETCH(QString, fault);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString hlp = dir.filePath(QStringLiteral("MENSURIO.HLP"));
        const QString qch = dir.filePath(QStringLiteral("mensurio.qch"));
        const QString realPages = QFileInfo(m_realHelp).dir().filePath(QStringLiteral("mensurio.qch"));
        if (fault != QLatin1String("missing")) {
            QVERIFY(QFile::copy(m_realHelp, hlp));
            QVERIFY(QFile::copy(realPages, qch));
        }
        // Every read of /proc/self/mem at its start fails, for root as well.
        auto unreadable = [](const QString& path) {
            return QFile::remove(path) && QFile::link(QStringLiteral("/proc/self/mem"), path);
        };
        auto truncated = [](const QString& path) {
            QFile f(path);
            return f.resize(f.size() / 2);
        };
        if (fault == QLatin1String("collection truncated"))
            QVERIFY(truncated(hlp));
        else if (fault == QLatin1String("pages truncated"))
            QVERIFY(truncated(qch));
        else if (fault == QLatin1String("collection unreadable"))
            QVERIFY(unreadable(hlp));
        else if (fault == QLatin1String("pages unreadable"))
            QVERIFY(unreadable(qch));
        const QByteArray hlpBefore = readAll(hlp);
        const QByteArray qchBefore = readAll(qch);

        QWidget* main = window(QStringLiteral("InvoerForm"));
        main->show();
        const QStringList before = snapshot(main);
        setHelpSearchDirs({dir.path()});
        showHelpContents(main);
        QCOMPARE(m_seams.dialogs, QStringList{QStringLiteral("Error|Mensurio|") + message});
        QVERIFY(!main->findChild<HelpViewer*>());
        QCOMPARE(snapshot(main), before);
        // The files are left as they were.
        QCOMPARE(readAll(hlp), hlpBefore);
        QCOMPARE(readAll(qch), qchBefore);

        // The real help still opens afterwards.
        setHelpSearchDirs({});
        showHelpContents(main);
        QCOMPARE(m_seams.dialogs.size(), 1);
        QVERIFY(main->findChild<HelpViewer*>());
    }

    // ---- a pasted megabyte -----------------------------------------------------

    // Pasted whole: a megabyte of blanks before the length is still the length.
    void pastedMegabyteIsKeptWhole()
    {
        QClipboard* clipboard = QGuiApplication::clipboard();
        QWidget* main = calculated(QStringLiteral("InvoerForm"));
        auto* length = testing::control<QLineEdit>(main, "lengte");
        auto* result = testing::control<QLineEdit>(main, "mm");
        QCOMPARE(length->text(), QStringLiteral("64,8"));
        const QString expected = result->text();
        QVERIFY(!expected.isEmpty());

        const QString pasted = QString(1 << 20, QLatin1Char(' ')) + QStringLiteral("64.8");
        clipboard->setText(pasted);
        QCOMPARE(clipboard->text(), pasted);
        result->clear();
        length->setFocus();
        length->selectAll();
        QTest::keySequence(length, QKeySequence::Paste);
        // Whole, with the separator rule applied.
        QCOMPARE(length->text().size(), pasted.size());
        QVERIFY(length->text().endsWith(QStringLiteral("64,8")));

        QTest::mouseClick(testing::control<QPushButton>(main, "Berekenen"), Qt::LeftButton);
        QCOMPARE(m_seams.dialogs, QStringList());
        QCOMPARE(result->text(), expected);
    }

    // Refused whole: the message quotes the start of the text and says that
    // more follows; the field keeps every character.
    void pastedMegabyteOfJunkIsQuotedShortened()
    {
        QWidget* main = calculated(QStringLiteral("InvoerForm"));
        auto* length = testing::control<QLineEdit>(main, "lengte");
        const QString pasted = QString(1 << 20, QLatin1Char('x'));
        QGuiApplication::clipboard()->setText(pasted);
        length->setFocus();
        length->selectAll();
        QTest::keySequence(length, QKeySequence::Paste);
        QCOMPARE(length->text(), pasted);
        m_seams.dialogs.clear();
        QTest::mouseClick(testing::control<QPushButton>(main, "Berekenen"), Qt::LeftButton);
        QCOMPARE(m_seams.dialogs,
                 QStringList{QStringLiteral("Error|Mensurio|'") + QString(32767, QLatin1Char('x')) +
                             QStringLiteral("…' is geen geldige floating point waarde.")});
        QCOMPARE(length->text(), pasted);
    }
};

QTEST_MAIN(TestFaults)
#include "test_faults.moc"
