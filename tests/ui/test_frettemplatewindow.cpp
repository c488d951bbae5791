// The "Fretmal" window driven as a user would, offscreen: it takes the fret
// window's state, its preview repaints on every change, printing lands in a
// PDF at full size, and export writes the file the dialog names.
#include "core/frettemplate.h"
#include "core/limits.h"
#include "core/numbertext.h"
#include "core/numericfield.h"
#include "ui/shell/appsettings.h"
#include "ui/shell/seams.h"
#include "ui/windows/frettemplatewindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace mensurio;

namespace {

template <typename T>
T* child(QWidget& w, const char* name)
{
    T* c = w.findChild<T*>(QString::fromLatin1(name));
    if (!c)
        qFatal("no control %s", name);
    return c;
}

FretTemplateStart start(const QString& length, int t, bool diatonic,
                        std::initializer_list<int> enabledFrets = {})
{
    FretTemplateStart s;
    // The fret window hands over its field as the core reads it.
    long double cm = 0;
    if (tryParseNumber(length.toStdString(), ',', cm))
        s.scaleLengthCm = cm;
    s.temperamentIndex = t;
    s.diatonic = diatonic;
    for (int n = 1; n <= FretTotal; ++n)
        s.enabledFrets[size_t(n - 1)] = !diatonic || isPatternFret(n);
    for (int n : enabledFrets)
        s.enabledFrets[size_t(n - 1)] = true;
    return s;
}

QString runTool(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

class TestFretTemplateWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void takesFretWindowState_data();
    void takesFretWindowState();
    void unitSwitchKeepsTheLength();
    void fieldsTakeTheSharedRanges_data();
    void fieldsTakeTheSharedRanges();
    void previewRepaintsOnEveryChange_data();
    void previewRepaintsOnEveryChange();
    void printsToPdfAtFullSize();
    void printCancelledWritesNothing();
    void printToUnwritableFileIsReported();
    void exportWritesChosenFile_data();
    void exportWritesChosenFile();
    void exportFailureIsReported();
    void everyControlHasANameAndTheKeyboard();
    void scalaFileThroughDialog();
    void handOverFromMeasuring();

private:
    std::function<int(const DialogRequest&)> m_answer;
    QStringList m_dialogs;
};

void TestFretTemplateWindow::initTestCase()
{
    initApplication();
    setDecimalSeparator(',');
}

void TestFretTemplateWindow::init()
{
    m_dialogs.clear();
    m_answer = nullptr;
    setDialogHook([this](const DialogRequest& r) {
        m_dialogs << QString::number(int(r.kind)) + QLatin1Char('|') + r.text;
        return m_answer ? m_answer(r) : 0;  // unanswered dialogs are cancelled
    });
}

void TestFretTemplateWindow::cleanup() { setDialogHook({}); }

void TestFretTemplateWindow::takesFretWindowState_data()
{
    QTest::addColumn<QString>("length");
    QTest::addColumn<int>("t");
    QTest::addColumn<bool>("diatonic");
    QTest::addColumn<QList<int>>("added");
    QTest::addColumn<double>("cm");
    QTest::addColumn<int>("rows");
    QTest::newRow("default") << "64,8" << 0 << false << QList<int>{} << 64.8 << 24;
    QTest::newRow("pythagoras diatonic") << "60" << 2 << true << QList<int>{} << 60.0 << 14;
    QTest::newRow("bermudo added frets") << "55,5" << 3 << true << QList<int>{1, 3, 15} << 55.5 << 17;
    QTest::newRow("unparsable length keeps value") << "abc" << 4 << false << QList<int>{} << 64.8 << 24;
    QTest::newRow("temperament out of range") << "64,8" << 99 << false << QList<int>{} << 64.8 << 24;
}

void TestFretTemplateWindow::takesFretWindowState()
{
    QFETCH(QString, length);
    QFETCH(int, t);
    QFETCH(bool, diatonic);
    QFETCH(QList<int>, added);
    QFETCH(double, cm);
    QFETCH(int, rows);
    FretTemplateWindow w;
    FretTemplateStart s = start(length, t, diatonic);
    for (int n : added)
        s.enabledFrets[size_t(n - 1)] = true;
    w.setInitialState(s);

    QCOMPARE(child<QDoubleSpinBox>(w, "mensuur")->value(), cm);
    QCOMPARE(child<QComboBox>(w, "eenheid")->currentText(), QStringLiteral("cm"));
    QCOMPARE(child<QComboBox>(w, "stemming")->currentIndex(), t < 5 ? t : 0);
    QCOMPARE(child<QRadioButton>(w, "diatonisch")->isChecked(), diatonic);
    QCOMPARE(child<QRadioButton>(w, "chromatisch")->isChecked(), !diatonic);
    for (int n : {1, 3, 6, 8, 11, 13, 15, 18, 20, 23}) {
        auto* box = child<QCheckBox>(w, qPrintable(QStringLiteral("fret%1").arg(n)));
        QCOMPARE(box->isChecked(), added.contains(n));
        QCOMPARE(box->isEnabled(), diatonic);
    }
    QVERIFY(w.drawing());
    QVERIFY(std::fabs(double(w.drawing()->input.scaleLengthMm) - cm * 10) < 1e-9);
    auto* table = child<QTableWidget>(w, "fretTabel");
    QCOMPARE(table->rowCount(), rows);
    QCOMPARE(int(w.drawing()->frets.size()), rows);
    // Fret 12 lies at half the scale length in every temperament.
    const QList<QTableWidgetItem*> twelve = table->findItems(QStringLiteral("12"), Qt::MatchExactly);
    QCOMPARE(twelve.size(), 1);
    QCOMPARE(table->item(twelve[0]->row(), 1)->text(), QString::fromStdString(formatFixed(cm * 5, 3, ',')));
    if (t == 2)
        QCOMPARE(table->item(0, 3)->text(), QStringLiteral("+4,00"));  // fret 2 of Pythagoras
}

void TestFretTemplateWindow::unitSwitchKeepsTheLength()
{
    FretTemplateWindow w;
    w.setInitialState(start(QStringLiteral("64,8"), 0, false));
    auto* unit = child<QComboBox>(w, "eenheid");
    auto* length = child<QDoubleSpinBox>(w, "mensuur");
    unit->setCurrentIndex(0);
    QCOMPARE(length->value(), 648.0);
    unit->setCurrentIndex(2);
    QCOMPARE(length->value(), 25.51181);
    QVERIFY(std::fabs(double(w.drawing()->input.scaleLengthMm) - 648) < 0.001);
    QCOMPARE(length->text(), QStringLiteral("25,51181"));  // the program's separator
}

void TestFretTemplateWindow::fieldsTakeTheSharedRanges_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::newRow("scale length in mm") << "mensuur" << double(MinScaleLengthMm) << double(MaxScaleLengthMm);
    QTest::newRow("fret count") << "aantalFrets" << double(MinFretCount) << double(MaxFretCount);
    QTest::newRow("width at the nut") << "breedteTopkam" << MinBoardWidthMm << MaxBoardWidthMm;
    QTest::newRow("width at the last fret") << "breedteLaatsteFret" << MinBoardWidthMm << MaxBoardWidthMm;
}

void TestFretTemplateWindow::fieldsTakeTheSharedRanges()
{
    // The same bounds as a template file and mensurio-cli template check.
    QFETCH(QString, name);
    QFETCH(double, low);
    QFETCH(double, high);
    FretTemplateWindow w;
    auto* box = child<QDoubleSpinBox>(w, name.toLatin1().constData());
    QCOMPARE(box->minimum(), low);
    QCOMPARE(box->maximum(), high);
}

void TestFretTemplateWindow::previewRepaintsOnEveryChange_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("looksDifferent");
    for (const char* c : {"mensuur", "stemming", "aantalFrets", "diatonisch", "fret3", "breedteTopkam",
                          "breedteLaatsteFret", "papier", "richting"})
        QTest::newRow(c) << QString::fromLatin1(c) << true;
    // The same length in inches draws the same template, but draws it anew.
    QTest::newRow("eenheid") << "eenheid" << false;
}

void TestFretTemplateWindow::previewRepaintsOnEveryChange()
{
    QFETCH(QString, control);
    QFETCH(bool, looksDifferent);
    FretTemplateWindow w;
    w.setInitialState(start(QStringLiteral("64,8"), 0, control == QLatin1String("fret3")));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    TemplatePreview* preview = w.preview();
    QTRY_VERIFY(preview->paintCount() > 0);
    const QImage before = preview->grab().toImage();
    const int paints = preview->paintCount();

    // The keys a user would press in that control.
    QWidget* c = w.findChild<QWidget*>(control);
    QVERIFY(c);
    c->setFocus();
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(c)) {
        QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(spin, control == QLatin1String("aantalFrets") ? "19" : "45");
        QTest::keyClick(spin, Qt::Key_Return);
    } else if (qobject_cast<QComboBox*>(c)) {
        QTest::keyClick(c, Qt::Key_Down);
    } else {
        QTest::keyClick(c, Qt::Key_Space);
    }
    QTRY_VERIFY(preview->paintCount() > paints);
    if (looksDifferent)
        QVERIFY(preview->grab().toImage() != before);
}

void TestFretTemplateWindow::printsToPdfAtFullSize()
{
    QTemporaryDir dir;
    const QString file = dir.filePath("print.pdf");
    m_answer = [&](const DialogRequest& r) {
        if (r.kind != DialogKind::Print)
            return 0;
        // What choosing "print to file" in the dialog does.
        r.printer->setOutputFormat(QPrinter::PdfFormat);
        r.printer->setOutputFileName(file);
        return 1;
    };
    FretTemplateWindow w;
    w.setInitialState(start(QStringLiteral("64,8"), 2, true, {3}));
    child<QComboBox>(w, "papier")->setCurrentIndex(0);
    child<QComboBox>(w, "richting")->setCurrentIndex(1);  // portrait: four sheets
    QTest::mouseClick(child<QPushButton>(w, "afdrukken"), Qt::LeftButton);
    QCOMPARE(m_dialogs.size(), 1);
    QVERIFY(m_dialogs[0].startsWith(QString::number(int(DialogKind::Print))));
    QVERIFY(QFile::exists(file));

    const QString info = runTool("pdfinfo", {file});
    QVERIFY2(info.contains(QRegularExpression("Pages:\\s+4\\n")), qPrintable(info));
    const QRegularExpressionMatch size =
        QRegularExpression("Page size:\\s+([0-9.]+) x ([0-9.]+) pts").match(info);
    QVERIFY(size.hasMatch());
    QVERIFY(std::fabs(size.captured(1).toDouble() - 595.28) < 1 &&
            std::fabs(size.captured(2).toDouble() - 841.89) < 1);
    const QString text = runTool("pdftotext", {"-layout", file, "-"});
    QVERIFY(text.contains(QStringLiteral("blad 4 van 4")));
    QVERIFY(text.contains(QStringLiteral("Stemming: Pythagoras")));
    QVERIFY(text.contains(QStringLiteral("toegevoegd: 3")));
    QVERIFY(text.contains(QString::fromUtf8(CalibrationLine)));

    // The ruler is 100 mm on paper: 1181 pixels at 300 dpi.
    const QString png = dir.filePath("p");
    runTool("pdftoppm", {"-r", "300", "-gray", "-png", "-singlefile", "-f", "2", "-l", "2", file, png});
    const QImage image(png + ".png");
    QVERIFY(!image.isNull());
    const PageGeometry g = pageGeometry(Paper::A4, Orientation::Portrait);
    const int y = qRound((g.ruler.y + g.ruler.h / 2) * 300 / 25.4);
    int longest = 0, run = 0;
    for (int x = 0; x < image.width(); ++x) {
        run = qGray(image.pixel(x, y)) < 128 ? run + 1 : 0;
        longest = qMax(longest, run);
    }
    QVERIFY2(std::abs(longest - 1181) <= 1, qPrintable(QString::number(longest)));
}

void TestFretTemplateWindow::printCancelledWritesNothing()
{
    QTemporaryDir dir;
    m_answer = [&](const DialogRequest& r) {
        r.printer->setOutputFormat(QPrinter::PdfFormat);
        r.printer->setOutputFileName(dir.filePath("print.pdf"));
        return 0;
    };
    FretTemplateWindow w;
    w.setInitialState(start(QStringLiteral("64,8"), 0, false));
    QTest::mouseClick(child<QPushButton>(w, "afdrukken"), Qt::LeftButton);
    QCOMPARE(m_dialogs.size(), 1);
    QVERIFY(!QFile::exists(dir.filePath("print.pdf")));
}

void TestFretTemplateWindow::printToUnwritableFileIsReported()
{
    QTemporaryDir dir;
    m_answer = [&](const DialogRequest& r) {
        if (r.kind == DialogKind::Print) {
            r.printer->setOutputFormat(QPrinter::PdfFormat);
            r.printer->setOutputFileName(dir.filePath("ontbreekt/print.pdf"));
        }
        return 1;
    };
    FretTemplateWindow w;
    w.setInitialState(start(QStringLiteral("64,8"), 0, false));
    QTest::mouseClick(child<QPushButton>(w, "afdrukken"), Qt::LeftButton);
    QCOMPARE(m_dialogs.size(), 2);
    QVERIFY2(m_dialogs[1].startsWith(QString::number(int(DialogKind::Error)) + "|Afdrukken mislukt: Kan '"),
             qPrintable(m_dialogs[1]));
    QVERIFY(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
}

void TestFretTemplateWindow::exportWritesChosenFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("start");
    QTest::newRow("pdf") << "mal.pdf" << QByteArray("%PDF-");
    QTest::newRow("svg") << "mal.svg" << QByteArray("<?xml");
    QTest::newRow("dxf") << "mal.dxf" << QByteArray("0\nSECTION\n");
    QTest::newRow("no extension gives pdf") << "mal" << QByteArray("%PDF-");
}

void TestFretTemplateWindow::exportWritesChosenFile()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, start);
    QTemporaryDir dir;
    m_answer = [&](const DialogRequest& r) {
        if (r.kind != DialogKind::SaveFile)
            return 0;
        *r.fileName = dir.filePath(name);
        return 1;
    };
    FretTemplateWindow w;
    w.setInitialState(::start(QStringLiteral("64,8"), 1, false));
    QTest::mouseClick(child<QPushButton>(w, "exporteren"), Qt::LeftButton);
    QCOMPARE(m_dialogs.size(), 1);
    QFile f(dir.filePath(name.contains('.') ? name : name + ".pdf"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll().startsWith(start));
}

void TestFretTemplateWindow::exportFailureIsReported()
{
    QTemporaryDir dir;
    m_answer = [&](const DialogRequest& r) {
        if (r.kind == DialogKind::SaveFile)
            *r.fileName = dir.filePath("ontbreekt/mal.svg");
        return 1;
    };
    FretTemplateWindow w;
    w.setInitialState(start(QStringLiteral("64,8"), 0, false));
    QTest::mouseClick(child<QPushButton>(w, "exporteren"), Qt::LeftButton);
    QCOMPARE(m_dialogs.size(), 2);
    QVERIFY2(m_dialogs[1].startsWith(QString::number(int(DialogKind::Error)) + "|Kan '"),
             qPrintable(m_dialogs[1]));
    QVERIFY(m_dialogs[1].contains(QStringLiteral("de map bestaat niet")));
    QVERIFY(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
}

void TestFretTemplateWindow::everyControlHasANameAndTheKeyboard()
{
    FretTemplateWindow w;
    w.setInitialState(start(QStringLiteral("64,8"), 0, true));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.windowTitle(), QStringLiteral("Fretmal"));
    int controls = 0;
    for (QWidget* c : w.findChildren<QWidget*>()) {
        const bool operated = qobject_cast<QAbstractButton*>(c) || qobject_cast<QComboBox*>(c) ||
                              qobject_cast<QAbstractSpinBox*>(c) || qobject_cast<QTableWidget*>(c) ||
                              qobject_cast<TemplatePreview*>(c);
        // Parts of a compound control (the table's corner button) speak through it.
        if (!operated || qobject_cast<QTableWidget*>(c->parentWidget()))
            continue;
        ++controls;
        QVERIFY2(!c->accessibleName().isEmpty(), c->metaObject()->className());
        QVERIFY2(c->focusPolicy() & Qt::TabFocus, qPrintable(c->objectName()));
    }
    QVERIFY(controls >= 22);
    // Tab walks from the length through the rest.
    auto* length = child<QDoubleSpinBox>(w, "mensuur");
    length->setFocus();
    QTRY_VERIFY(length->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), child<QComboBox>(w, "eenheid"));
}

void TestFretTemplateWindow::scalaFileThroughDialog()
{
    QTemporaryDir dir;
    const QString scl = dir.filePath("vijfde.scl");
    QFile f(scl);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(
        "! vijfde.scl\nProef\n12\n90.\n200.\n310.\n400.\n500.\n590.\n700.\n790.\n900.\n1010.\n1100.\n2/1\n");
    f.close();
    m_answer = [&](const DialogRequest& r) {
        if (r.kind == DialogKind::OpenFile)
            *r.fileName = scl;
        return 1;
    };
    FretTemplateWindow w;
    w.setInitialState(start(QStringLiteral("64,8"), 0, false));
    auto* combo = child<QComboBox>(w, "stemming");
    const int known = combo->count();
    QTest::mouseClick(child<QPushButton>(w, "scalaBestand"), Qt::LeftButton);
    QCOMPARE(combo->count(), known + 1);
    QCOMPARE(combo->currentText(), QStringLiteral("vijfde"));
    QCOMPARE(w.drawing()->frets[0].centsVsEqual, -10.0L);
    QCOMPARE(w.drawing()->frets[2].centsVsEqual, 10.0L);
    QCOMPARE(child<QTableWidget>(w, "fretTabel")->item(0, 3)->text(), QStringLiteral("-10,00"));

    // A broken file: a message naming the line, and nothing changes.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("Proef\n12\n90.\nx\n");
    f.close();
    QTest::mouseClick(child<QPushButton>(w, "scalaBestand"), Qt::LeftButton);
    QCOMPARE(combo->count(), known + 1);
    QVERIFY2(m_dialogs.last().startsWith(QString::number(int(DialogKind::Error)) + "|vijfde.scl: Regel"),
             qPrintable(m_dialogs.last()));
    QCOMPARE(w.drawing()->frets[0].centsVsEqual, -10.0L);
    // A file gone by the time it is opened: the reason, and nothing changes.
    QVERIFY(QFile::remove(scl));
    QTest::mouseClick(child<QPushButton>(w, "scalaBestand"), Qt::LeftButton);
    QCOMPARE(m_dialogs.last(), QString::number(int(DialogKind::Error)) + "|Kan '" + scl +
                                   "' niet openen: het bestand bestaat niet.");
    QCOMPARE(combo->count(), known + 1);
}

void TestFretTemplateWindow::handOverFromMeasuring()
{
    FretTemplateWindow w;
    w.setInitialState(start(QStringLiteral("64,8"), 0, false));
    w.setTemperamentRequest(QStringLiteral("pythagoras"), 650.5, {});
    QCOMPARE(child<QComboBox>(w, "stemming")->currentIndex(), 2);
    QCOMPARE(child<QComboBox>(w, "eenheid")->currentText(), QStringLiteral("mm"));
    QCOMPARE(double(w.drawing()->input.scaleLengthMm), 650.5);
    QCOMPARE(w.drawing()->frets[0].centsVsEqual, 14.0L);

    // A temperament the catalogue does not know comes with its cents.
    QVector<double> cents;
    for (int k = 1; k <= 12; ++k)
        cents << 100.0 * k + (k == 12 ? 0 : 3);
    w.setTemperamentRequest(QStringLiteral("gemeten.scl"), 600, cents);
    QCOMPARE(child<QComboBox>(w, "stemming")->currentText(), QStringLiteral("gemeten.scl"));
    QCOMPARE(double(w.drawing()->input.scaleLengthMm), 600.0);
    QCOMPARE(w.drawing()->frets[4].centsVsEqual, 3.0L);
}

QTEST_MAIN(TestFretTemplateWindow)
#include "test_frettemplatewindow.moc"
