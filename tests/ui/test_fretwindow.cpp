// The fret window driven as a user would: activation, the two lists, the
// scale-length field with its Enter key, temperament and mode, and the drawn
// fingerboard with its clicks, checked pixel by pixel.
#include "guitest.h"

#include "core/numericfield.h"
#include "ui/shell/formlayout.h"
#include "ui/widgets/widgets.h"
#include "ui/windows/fretwindow.h"
#include "ui/windows/mainwindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBlock>
#include <QtTest>

namespace {

const int EqualColumns[24] = {36,  71,  103, 134, 163, 190, 216, 240, 263, 285, 305, 325,
                              343, 360, 376, 392, 406, 420, 433, 445, 456, 467, 477, 487};

QStringList lines(const QPlainTextEdit* memo)
{
    QStringList out;
    if (memo->document()->isEmpty())
        return out;
    for (QTextBlock b = memo->document()->begin(); b.isValid(); b = b.next())
        out << b.text();
    return out;
}

QRgb pixel(const BoardPicture* image, int x, int y) { return image->image().pixel(x, y); }

QRgb face() { return fretWindow()->palette().color(QPalette::Button).rgb(); }
QRgb shadow() { return fretWindow()->palette().color(QPalette::Dark).rgb(); }
QRgb highlight() { return fretWindow()->palette().color(QPalette::Light).rgb(); }
const QRgb red = qRgb(255, 0, 0);
const QRgb maroon = qRgb(128, 0, 0);

bool activate(QWidget* w)
{
    w->show();
    w->activateWindow();
    return QTest::qWaitForWindowActive(w);
}

// Columns of Image1 that carry a fret ridge (highlight with shadow beside it).
QList<int> ridges()
{
    QList<int> xs;
    for (int x = 1; x < control<BoardPicture>(fretWindow(), "Image1")->image().width() - 3; ++x)
        if (pixel(control<BoardPicture>(fretWindow(), "Image1"), x, 20) == highlight() &&
            pixel(control<BoardPicture>(fretWindow(), "Image1"), x + 1, 20) == shadow())
            xs << x;
    return xs;
}

QList<int> redDots()
{
    QList<int> xs;
    for (int x = 0; x < control<BoardPicture>(fretWindow(), "Image3")->image().width(); ++x)
        if (pixel(control<BoardPicture>(fretWindow(), "Image3"), x, 2) == red &&
            (xs.isEmpty() || xs.last() < x - 3))
            xs << x + 2;  // the dot spans x - 2 .. x + 1
    return xs;
}

}  // namespace

class TestFretWindow : public QObject {
    Q_OBJECT
private:
    testing::SeamRecorder seams;

    bool openFrets() { return activate(fretWindow()); }
    void chooseDiatonic()
    {
        QTest::mouseClick(control<RadioGroup>(fretWindow(), "RadioGroup1")->button(1), Qt::LeftButton);
    }
    void clickBoard(int x, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(control<BoardPicture>(fretWindow(), "Image1"), button, {}, QPoint(x, 20));
    }
    void typeLength(const QString& text)
    {
        control<NumericEdit>(fretWindow(), "Edit1")->selectAll();
        if (text.isEmpty())
            QTest::keyClick(control<NumericEdit>(fretWindow(), "Edit1"), Qt::Key_Backspace);
        else
            QTest::keyClicks(control<NumericEdit>(fretWindow(), "Edit1"), text);
    }

private slots:
    void init()
    {
        testing::freshWindows(',');
        seams.install();
    }
    void cleanup() { seams.uninstall(); }
    void cleanupTestCase() { testing::destroyWindows(); }

    void windowAndControls();
    void focusOrder();
    void chromaticLists_data();
    void chromaticLists();
    void modeSwitching();
    void boardClickAddsFret_data();
    void boardClickAddsFret();
    void clicksThatChangeNothing_data();
    void clicksThatChangeNothing();
    void rightClickRemovesFretAndOctave();
    void enterKeepsAddedFretBerekenenDropsIt();
    void refusedScaleLength();
    void emptyFieldComputesZero();
    void arithmeticErrorKeepsLists();
    void reactivationResetsSelection();
    void dialogDoesNotResetSelection();
    void boardAndDefaultMarkers();
    void temperamentMovesFretsNotMarkers();
    void newLengthKeepsBoard();
    void refusedLengthAtFirstActivation();
    void stopHidesAndKeepsState();
    void stateForOtherWindows();
    void listsShowTheListing_data();
    void listsShowTheListing();
};

void TestFretWindow::windowAndControls()
{
    QCOMPARE(fretWindow()->windowTitle(), QStringLiteral("Fretafstanden in cm en Inch"));
    QCOMPARE(fretWindow()->size(), QSize(651, 580));
    QCOMPARE(fretWindow()->minimumSize(), fretWindow()->maximumSize());
    QCOMPARE(fretWindow()->pos(), QPoint(188, 66));
    const Qt::WindowFlags flags = fretWindow()->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));

    QCOMPARE(control<BoardPicture>(fretWindow(), "Image2")->geometry(), QRect(16, 160, 502, 11));
    QCOMPARE(control<BoardPicture>(fretWindow(), "Image1")->geometry(), QRect(16, 176, 502, 52));
    QCOMPARE(control<BoardPicture>(fretWindow(), "Image3")->geometry(), QRect(16, 233, 502, 8));
    QCOMPARE(control<BoardPicture>(fretWindow(), "Image1")->image().size(), QSize(502, 52));
    QCOMPARE(control<QPlainTextEdit>(fretWindow(), "Memo1")->geometry(), QRect(16, 288, 297, 273));
    QCOMPARE(control<QPlainTextEdit>(fretWindow(), "Memo2")->geometry(), QRect(336, 288, 297, 273));
    QCOMPARE(control<QGroupBox>(fretWindow(), "GroupBox1")->geometry(), QRect(16, 16, 497, 122));
    QCOMPARE(control<RadioGroup>(fretWindow(), "RadioGroup1")->geometry(), QRect(320, 24, 161, 74));
    QCOMPARE(control<QPushButton>(fretWindow(), "Berekenen")->geometry(), QRect(528, 24, 107, 25));
    QCOMPARE(control<QPushButton>(fretWindow(), "Stop")->geometry(), QRect(528, 113, 107, 25));
    QCOMPARE(control<QCheckBox>(fretWindow(), "Oktaafcheckbox")->geometry(), QRect(533, 184, 96, 34));
    QCOMPARE(control<NumericEdit>(fretWindow(), "Edit1")->pos(), QPoint(16, 33));
    QCOMPARE(control<QLabel>(fretWindow(), "Label1")->pos(), QPoint(120, 256));
    // Own fonts as the scaling gave them, set when the window is first
    // opened; the lists in a bold fixed-pitch face.
    control<QPushButton>(mainWindow(), "Button1")->click();
    QVERIFY(fretWindow()->isVisible());
    const mensurio::WindowGeometry& g = fretWindow()->formLayout().geometry();
    for (const char* name : {"Memo1", "Label1", "Berekenen", "Edit1", "GroupBox1"}) {
        const QWidget* w = fretWindow()->findChild<QWidget*>(QString::fromLatin1(name));
        QVERIFY(w && g.find(name));
        QCOMPARE(w->font().pixelSize(), g.find(name)->fontPixels);
    }
    QVERIFY(g.find("Memo1")->fontPixels > g.find("Berekenen")->fontPixels);
    QVERIFY(control<QPlainTextEdit>(fretWindow(), "Memo1")->font().bold());
    QVERIFY(QFontInfo(control<QPlainTextEdit>(fretWindow(), "Memo1")->font()).fixedPitch());

    QCOMPARE(control<NumericEdit>(fretWindow(), "Edit1")->text(), QStringLiteral("64,8"));
    QCOMPARE(control<QLabel>(fretWindow(), "Label5")->text(), QStringLiteral("Mensuurlengte in cm"));
    QCOMPARE(control<QLabel>(fretWindow(), "Label6")->text(), QStringLiteral("Stemming "));
    QCOMPARE(control<QGroupBox>(fretWindow(), "GroupBox1")->title(), QStringLiteral("Invoer"));
    QCOMPARE(control<RadioGroup>(fretWindow(), "RadioGroup1")->title(), QStringLiteral("Modus"));
    QCOMPARE(control<RadioGroup>(fretWindow(), "RadioGroup1")->items(),
             QStringList({"Chromatisch", "Diatonisch"}));
    QCOMPARE(control<RadioGroup>(fretWindow(), "RadioGroup1")->itemIndex(), 0);
    QStringList names;
    for (int i = 0; i < control<QComboBox>(fretWindow(), "ComboBox1")->count(); ++i)
        names << control<QComboBox>(fretWindow(), "ComboBox1")->itemText(i);
    QCOMPARE(names, QStringList({"Getempereerd", "Dowland/Gerle (1610)", "Pythagoras ", "Bermudo 1 (1555)",
                                 "Bermudo 2"}));
    QCOMPARE(control<QComboBox>(fretWindow(), "ComboBox1")->currentIndex(), 0);
    QVERIFY(!control<QComboBox>(fretWindow(), "ComboBox1")->isEditable());
    QCOMPARE(control<QCheckBox>(fretWindow(), "Oktaafcheckbox")->text(), QStringLiteral(" Oktaaf"));
    QVERIFY(!control<QCheckBox>(fretWindow(), "Oktaafcheckbox")->isEnabled());
    QVERIFY(!control<QCheckBox>(fretWindow(), "Oktaafcheckbox")->isChecked());
    QCOMPARE(control<QPushButton>(fretWindow(), "Berekenen")->text(), QStringLiteral("&Berekenen"));
    QCOMPARE(control<QPushButton>(fretWindow(), "Afdrukken")->text(), QStringLiteral("&Afdrukken"));
    QCOMPARE(control<QPushButton>(fretWindow(), "Stop")->text(), QStringLiteral("&Stop"));
    QVERIFY(control<QPlainTextEdit>(fretWindow(), "Memo1")->isReadOnly());
    QCOMPARE(control<QPlainTextEdit>(fretWindow(), "Memo1")->lineWrapMode(), QPlainTextEdit::NoWrap);
    QVERIFY(lines(control<QPlainTextEdit>(fretWindow(), "Memo1")).isEmpty());
    QVERIFY(!control<NumericEdit>(fretWindow(), "Edit1")->accessibleName().isEmpty());

    // The start text follows the locale.
    testing::freshWindows('.');
    QCOMPARE(control<NumericEdit>(fretWindow(), "Edit1")->text(), QStringLiteral("64.8"));
}

void TestFretWindow::focusOrder()
{
    QVERIFY(openFrets());
    chooseDiatonic();  // enables the check box
    control<QPushButton>(fretWindow(), "Berekenen")->setFocus();
    QStringList order{QApplication::focusWidget()->objectName()};
    for (int i = 0; i < 8; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(order, QStringList({"Berekenen", "Memo1", "Memo2", "Afdrukken", "Stop", "RadioGroup1_item1",
                                 "Edit1", "ComboBox1", "Oktaafcheckbox"}));
}

void TestFretWindow::chromaticLists_data()
{
    QTest::addColumn<char>("sep");
    QTest::addColumn<QString>("cmFirst");
    QTest::addColumn<QString>("cmLast");
    QTest::addColumn<QString>("inchFirst");
    QTest::addColumn<QString>("inchLast");
    QTest::newRow("comma") << ',' << "F 1:   3,64    F13:  34,22 "
                           << "F12:  32,40    F24:  48,60 "
                           << "F 1:  1,432    F13: 13,472"
                           << "F12: 12,756    F24: 19,134";
    QTest::newRow("point") << '.' << "F 1:   3.64    F13:  34.22 "
                           << "F12:  32.40    F24:  48.60 "
                           << "F 1:  1.432    F13: 13.472"
                           << "F12: 12.756    F24: 19.134";
}

void TestFretWindow::chromaticLists()
{
    QFETCH(char, sep);
    QFETCH(QString, cmFirst);
    QFETCH(QString, cmLast);
    QFETCH(QString, inchFirst);
    QFETCH(QString, inchLast);
    testing::freshWindows(sep);
    QVERIFY(openFrets());
    const QStringList cm = lines(control<QPlainTextEdit>(fretWindow(), "Memo1"));
    const QStringList inch = lines(control<QPlainTextEdit>(fretWindow(), "Memo2"));
    QCOMPARE(cm.size(), 12);
    QCOMPARE(inch.size(), 12);
    QCOMPARE(cm.first(), cmFirst);
    QCOMPARE(cm.last(), cmLast);
    QCOMPARE(inch.first(), inchFirst);
    QCOMPARE(inch.last(), inchLast);
    QCOMPARE(control<QPlainTextEdit>(fretWindow(), "Memo1")->textCursor().position(), 0);
    QVERIFY(fretWindow()->updatesEnabled());
    QCOMPARE(seams.beeps, 0);
    QVERIFY(seams.dialogs.isEmpty());
}

void TestFretWindow::modeSwitching()
{
    QVERIFY(openFrets());
    chooseDiatonic();
    QVERIFY(control<QCheckBox>(fretWindow(), "Oktaafcheckbox")->isEnabled());
    QCOMPARE(control<RadioGroup>(fretWindow(), "RadioGroup1")->itemIndex(), 1);
    QStringList cm = lines(control<QPlainTextEdit>(fretWindow(), "Memo1"));
    QCOMPARE(cm.size(), 7);
    QCOMPARE(cm.first(), QStringLiteral("F 1:   7,07    F 8:  35,93 "));
    QVERIFY(!cm.join(QString()).contains(QLatin1Char('*')));
    QCOMPARE(ridges().size(), 14);

    // Tick, add a fret, back to chromatic: 24 entries without a star, the
    // check box disabled with its tick kept.
    control<QCheckBox>(fretWindow(), "Oktaafcheckbox")->setChecked(true);
    clickBoard(90);
    QVERIFY(lines(control<QPlainTextEdit>(fretWindow(), "Memo1")).join(QString()).contains(QLatin1Char('*')));
    QTest::mouseClick(control<RadioGroup>(fretWindow(), "RadioGroup1")->button(0), Qt::LeftButton);
    QVERIFY(!control<QCheckBox>(fretWindow(), "Oktaafcheckbox")->isEnabled());
    QVERIFY(control<QCheckBox>(fretWindow(), "Oktaafcheckbox")->isChecked());
    cm = lines(control<QPlainTextEdit>(fretWindow(), "Memo1"));
    QCOMPARE(cm.size(), 12);
    QVERIFY(!cm.join(QString()).contains(QLatin1Char('*')));
    QVERIFY(
        !lines(control<QPlainTextEdit>(fretWindow(), "Memo2")).join(QString()).contains(QLatin1Char('*')));
    QCOMPARE(ridges().size(), 24);
    QVERIFY(redDots().isEmpty());
}

void TestFretWindow::boardClickAddsFret_data()
{
    QTest::addColumn<bool>("octave");
    QTest::addColumn<QStringList>("cm");
    QTest::addColumn<QStringList>("inch");
    QTest::addColumn<QList<int>>("dots");
    QTest::newRow("fret 3") << false
                            << QStringList{"F 1:   7,07    F 9:  35,93 ", "F 2:  10,31*   F10:  39,08 ",
                                           "F 8:  32,40                "}
                            << QStringList{"F 1:  2,783    F 9: 14,148", "F 2:  4,059*   F10: 15,387",
                                           "F 8: 12,756    "}
                            << QList<int>{103};
    QTest::newRow("fret 3 and 15") << true
                                   << QStringList{"F 1:   7,07    F 9:  35,93 ",
                                                  "F 2:  10,31*   F10:  37,55*",
                                                  "F 8:  32,40    F16:  48,60 "}
                                   << QStringList{"F 1:  2,783    F 9: 14,148", "F 2:  4,059*   F10: 14,785*",
                                                  "F 8: 12,756    F16: 19,134"}
                                   << QList<int>{103, 376};
}

void TestFretWindow::boardClickAddsFret()
{
    QFETCH(bool, octave);
    QFETCH(QStringList, cm);
    QFETCH(QStringList, inch);
    QFETCH(QList<int>, dots);
    QVERIFY(openFrets());
    chooseDiatonic();
    if (octave)
        QTest::mouseClick(control<QCheckBox>(fretWindow(), "Oktaafcheckbox"), Qt::LeftButton);
    QCOMPARE(control<QCheckBox>(fretWindow(), "Oktaafcheckbox")->isChecked(), octave);
    clickBoard(90);
    const QStringList gotCm = lines(control<QPlainTextEdit>(fretWindow(), "Memo1"));
    const QStringList gotInch = lines(control<QPlainTextEdit>(fretWindow(), "Memo2"));
    QCOMPARE(gotCm.size(), 8);
    QCOMPARE((QStringList{gotCm[0], gotCm[1], gotCm[7]}), cm);
    QCOMPARE((QStringList{gotInch[0], gotInch[1], gotInch[7]}), inch);
    QCOMPARE(redDots(), dots);
    // The dot: 4 wide, 5 high, corners cut, under the fret's column.
    for (int x : dots) {
        QCOMPARE(pixel(control<BoardPicture>(fretWindow(), "Image3"), x, 0), red);
        QCOMPARE(pixel(control<BoardPicture>(fretWindow(), "Image3"), x - 2, 2), red);
        QCOMPARE(pixel(control<BoardPicture>(fretWindow(), "Image3"), x + 1, 4), face());
        QCOMPARE(pixel(control<BoardPicture>(fretWindow(), "Image3"), x + 2, 2), face());
        QCOMPARE(pixel(control<BoardPicture>(fretWindow(), "Image3"), x, 5), face());
        QVERIFY(ridges().contains(x));
    }
    QCOMPARE(ridges().size(), 14 + dots.size());
}

void TestFretWindow::clicksThatChangeNothing_data()
{
    QTest::addColumn<bool>("diatonic");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("x");
    QTest::newRow("pattern zone") << true << int(Qt::LeftButton) << 150;
    QTest::newRow("chromatic") << false << int(Qt::LeftButton) << 90;
    QTest::newRow("middle button") << true << int(Qt::MiddleButton) << 90;
    QTest::newRow("right on a fret not in use") << true << int(Qt::RightButton) << 90;
    QTest::newRow("right on a pattern zone") << true << int(Qt::RightButton) << 150;
}

void TestFretWindow::clicksThatChangeNothing()
{
    QFETCH(bool, diatonic);
    QFETCH(int, button);
    QFETCH(int, x);
    QVERIFY(openFrets());
    if (diatonic)
        chooseDiatonic();
    const QStringList cm = lines(control<QPlainTextEdit>(fretWindow(), "Memo1"));
    const QImage board = control<BoardPicture>(fretWindow(), "Image1")->image();
    clickBoard(x, Qt::MouseButton(button));
    QCOMPARE(lines(control<QPlainTextEdit>(fretWindow(), "Memo1")), cm);
    QCOMPARE(control<BoardPicture>(fretWindow(), "Image1")->image(), board);
    QVERIFY(redDots().isEmpty());
}

void TestFretWindow::rightClickRemovesFretAndOctave()
{
    QVERIFY(openFrets());
    chooseDiatonic();
    QTest::mouseClick(control<QCheckBox>(fretWindow(), "Oktaafcheckbox"), Qt::LeftButton);
    clickBoard(90);
    QCOMPARE(lines(control<QPlainTextEdit>(fretWindow(), "Memo1")).size(), 8);
    clickBoard(100, Qt::RightButton);
    QCOMPARE(lines(control<QPlainTextEdit>(fretWindow(), "Memo1")).size(), 7);
    QVERIFY(
        !lines(control<QPlainTextEdit>(fretWindow(), "Memo1")).join(QString()).contains(QLatin1Char('*')));
    QVERIFY(redDots().isEmpty());
    QVERIFY(!ridges().contains(103));
    QVERIFY(!ridges().contains(376));
    QCOMPARE(pixel(control<BoardPicture>(fretWindow(), "Image1"), 103, 20), face());
}

void TestFretWindow::enterKeepsAddedFretBerekenenDropsIt()
{
    QVERIFY(openFrets());
    chooseDiatonic();
    clickBoard(90);
    QTest::keyClick(control<NumericEdit>(fretWindow(), "Edit1"), Qt::Key_Return);
    QCOMPARE(control<NumericEdit>(fretWindow(), "Edit1")->text(), QStringLiteral("64,8"));
    QCOMPARE(lines(control<QPlainTextEdit>(fretWindow(), "Memo1")).size(), 8);
    QCOMPARE(lines(control<QPlainTextEdit>(fretWindow(), "Memo1"))[1],
             QStringLiteral("F 2:  10,31*   F10:  39,08 "));

    QTest::mouseClick(control<QPushButton>(fretWindow(), "Berekenen"), Qt::LeftButton);
    QCOMPARE(lines(control<QPlainTextEdit>(fretWindow(), "Memo1")).size(), 7);
    QVERIFY(
        !lines(control<QPlainTextEdit>(fretWindow(), "Memo1")).join(QString()).contains(QLatin1Char('*')));
    // The board is not redrawn by the button: it still shows fret 3.
    QVERIFY(ridges().contains(103));
    QCOMPARE(redDots(), QList<int>{103});
}

void TestFretWindow::refusedScaleLength()
{
    QVERIFY(openFrets());
    const QStringList cm = lines(control<QPlainTextEdit>(fretWindow(), "Memo1"));
    const QStringList inch = lines(control<QPlainTextEdit>(fretWindow(), "Memo2"));
    typeLength(QStringLiteral("abc"));
    QCOMPARE(control<NumericEdit>(fretWindow(), "Edit1")->text(), QStringLiteral("abc"));
    QTest::keyClick(control<NumericEdit>(fretWindow(), "Edit1"), Qt::Key_Enter);
    QCOMPARE(seams.beeps, 1);
    QCOMPARE(seams.dialogs, QStringList{"Message|Mensurio|Verkeerd floating-point formaat"});
    QCOMPARE(control<NumericEdit>(fretWindow(), "Edit1")->text(), QString());
    QCOMPARE(lines(control<QPlainTextEdit>(fretWindow(), "Memo1")), cm);
    QCOMPARE(lines(control<QPlainTextEdit>(fretWindow(), "Memo2")), inch);
    QVERIFY(fretWindow()->updatesEnabled());

    // Two separators are refused too.
    typeLength(QStringLiteral("64.8.1"));
    QCOMPARE(control<NumericEdit>(fretWindow(), "Edit1")->text(), QStringLiteral("64,8,1"));
    QTest::keyClick(control<NumericEdit>(fretWindow(), "Edit1"), Qt::Key_Return);
    QCOMPARE(seams.beeps, 2);
    QCOMPARE(lines(control<QPlainTextEdit>(fretWindow(), "Memo1")), cm);
}

void TestFretWindow::emptyFieldComputesZero()
{
    QVERIFY(openFrets());
    typeLength(QString());
    QCOMPARE(control<NumericEdit>(fretWindow(), "Edit1")->text(), QString());
    QTest::mouseClick(control<QPushButton>(fretWindow(), "Berekenen"), Qt::LeftButton);
    QCOMPARE(control<NumericEdit>(fretWindow(), "Edit1")->text(), QStringLiteral("0"));
    const QStringList cm = lines(control<QPlainTextEdit>(fretWindow(), "Memo1"));
    QCOMPARE(cm.size(), 12);
    for (const QString& line : cm) {
        QCOMPARE(line.mid(4, 7), QStringLiteral("   0,00"));
        QCOMPARE(line.mid(19, 7), QStringLiteral("   0,00"));
    }
    QCOMPARE(lines(control<QPlainTextEdit>(fretWindow(), "Memo2")).last(),
             QStringLiteral("F12:  0,000    F24:  0,000"));
    QCOMPARE(seams.beeps, 0);
}

void TestFretWindow::arithmeticErrorKeepsLists()
{
    QVERIFY(openFrets());
    const QStringList cm = lines(control<QPlainTextEdit>(fretWindow(), "Memo1"));
    typeLength(QStringLiteral("1e400"));
    QTest::keyClick(control<NumericEdit>(fretWindow(), "Edit1"), Qt::Key_Return);
    QCOMPARE(seams.dialogs, QStringList{"Error|Mensurio|Floating point overflow."});
    QCOMPARE(lines(control<QPlainTextEdit>(fretWindow(), "Memo1")), cm);
    QCOMPARE(control<NumericEdit>(fretWindow(), "Edit1")->text(), QStringLiteral("1e400"));
    QVERIFY(fretWindow()->updatesEnabled());
}

void TestFretWindow::reactivationResetsSelection()
{
    QVERIFY(openFrets());
    chooseDiatonic();
    QTest::mouseClick(control<QCheckBox>(fretWindow(), "Oktaafcheckbox"), Qt::LeftButton);
    clickBoard(90);
    QCOMPARE(redDots().size(), 2);
    QVERIFY(activate(mainWindow()));
    QVERIFY(activate(fretWindow()));
    const QStringList cm = lines(control<QPlainTextEdit>(fretWindow(), "Memo1"));
    QCOMPARE(cm.size(), 7);
    QVERIFY(!cm.join(QString()).contains(QLatin1Char('*')));
    QVERIFY(redDots().isEmpty());
    QCOMPARE(ridges().size(), 14);
    QCOMPARE(control<RadioGroup>(fretWindow(), "RadioGroup1")->itemIndex(), 1);
    QVERIFY(control<QCheckBox>(fretWindow(), "Oktaafcheckbox")->isChecked());
}

void TestFretWindow::dialogDoesNotResetSelection()
{
    QVERIFY(openFrets());
    chooseDiatonic();
    clickBoard(90);
    {
        QDialog box;
        QVERIFY(activate(&box));
        box.close();
    }
    QVERIFY(activate(fretWindow()));
    QCOMPARE(lines(control<QPlainTextEdit>(fretWindow(), "Memo1")).size(), 8);
    QCOMPARE(redDots(), QList<int>{103});
}

void TestFretWindow::boardAndDefaultMarkers()
{
    QVERIFY(openFrets());
    QVERIFY(fretWindow()->frets().defaultsDrawn);
    QCOMPARE(fretWindow()->boardRect().right, 501);
    QCOMPARE(fretWindow()->boardRect().bottom, 51);
    const BoardPicture* board = control<BoardPicture>(fretWindow(), "Image1");
    const BoardPicture* strip = control<BoardPicture>(fretWindow(), "Image2");
    QList<int> expected;
    for (int x : EqualColumns) {
        expected << x;
        QCOMPARE(pixel(board, x, 1), highlight());
        QCOMPARE(pixel(board, x + 1, 1), shadow());
        QCOMPARE(pixel(board, x, 48), highlight());
        QCOMPARE(pixel(board, x + 1, 48), shadow());
        QCOMPARE(pixel(board, x, 49), face());
        const bool octave = x == 325 || x == 487;
        QCOMPARE(pixel(strip, x, 0), octave ? red : highlight());
        QCOMPARE(pixel(strip, x + 1, 9), octave ? maroon : shadow());
        QCOMPARE(pixel(strip, x, 10), face());
        QCOMPARE(pixel(strip, x + 2, 5), face());
    }
    QCOMPARE(ridges(), expected);
    // Frame: highlight along top and left, a two-pixel shadow along bottom and right.
    QCOMPARE(pixel(board, 0, 0), highlight());
    QCOMPARE(pixel(board, 500, 0), shadow());
    QCOMPARE(pixel(board, 250, 0), highlight());
    QCOMPARE(pixel(board, 0, 30), highlight());
    QCOMPARE(pixel(board, 250, 51), shadow());
    QCOMPARE(pixel(board, 250, 50), shadow());
    QCOMPARE(pixel(board, 250, 49), face());
    QCOMPARE(pixel(board, 501, 30), shadow());
    QCOMPARE(pixel(board, 500, 30), shadow());
    QCOMPARE(pixel(board, 499, 30), face());
    QCOMPARE(pixel(board, 250, 30), face());
    QVERIFY(redDots().isEmpty());
}

void TestFretWindow::temperamentMovesFretsNotMarkers()
{
    QVERIFY(openFrets());
    const QImage markers = control<BoardPicture>(fretWindow(), "Image2")->image();
    control<QComboBox>(fretWindow(), "ComboBox1")->setFocus();
    QTest::keyClick(control<QComboBox>(fretWindow(), "ComboBox1"), Qt::Key_Down);
    QTest::keyClick(control<QComboBox>(fretWindow(), "ComboBox1"), Qt::Key_Down);
    QCOMPARE(control<QComboBox>(fretWindow(), "ComboBox1")->currentIndex(), 2);
    QCOMPARE(lines(control<QPlainTextEdit>(fretWindow(), "Memo1")).first(),
             QStringLiteral("F 1:   4,13    F13:  34,46 "));
    const QList<int> xs = ridges();
    QCOMPARE(xs.size(), 24);
    QCOMPARE(xs.first(), 41);
    QCOMPARE(xs[11], 325);
    QCOMPARE(pixel(control<BoardPicture>(fretWindow(), "Image1"), 36, 20), face());
    QCOMPARE(control<BoardPicture>(fretWindow(), "Image2")->image(), markers);
}

void TestFretWindow::newLengthKeepsBoard()
{
    QVERIFY(openFrets());
    typeLength(QStringLiteral("30"));
    QTest::keyClick(control<NumericEdit>(fretWindow(), "Edit1"), Qt::Key_Return);
    QCOMPARE(lines(control<QPlainTextEdit>(fretWindow(), "Memo1")).last(),
             QStringLiteral("F12:  15,00    F24:  22,50 "));
    // A redraw (new temperament and back) still shows the 64,8 board.
    control<QComboBox>(fretWindow(), "ComboBox1")->setFocus();
    QTest::keyClick(control<QComboBox>(fretWindow(), "ComboBox1"), Qt::Key_Down);
    QTest::keyClick(control<QComboBox>(fretWindow(), "ComboBox1"), Qt::Key_Up);
    QCOMPARE(control<QComboBox>(fretWindow(), "ComboBox1")->currentIndex(), 0);
    QCOMPARE(ridges(), QList<int>(std::begin(EqualColumns), std::end(EqualColumns)));
}

void TestFretWindow::refusedLengthAtFirstActivation()
{
    control<NumericEdit>(fretWindow(), "Edit1")->setText(QStringLiteral("abc"));
    QVERIFY(openFrets());
    QCOMPARE(seams.beeps, 1);
    QCOMPARE(seams.dialogs, QStringList{"Message|Mensurio|Verkeerd floating-point formaat"});
    QVERIFY(lines(control<QPlainTextEdit>(fretWindow(), "Memo1")).isEmpty());
    // Nothing to draw yet: a bare frame, no fret at the left edge, no markers,
    // and the pixel table stays open.
    QVERIFY(ridges().isEmpty());
    QCOMPARE(pixel(control<BoardPicture>(fretWindow(), "Image1"), 0, 20), highlight());
    QCOMPARE(pixel(control<BoardPicture>(fretWindow(), "Image1"), 1, 20), face());
    QVERIFY(!fretWindow()->frets().defaultsDrawn);
    for (int x = 0; x < 502; ++x)
        QCOMPARE(pixel(control<BoardPicture>(fretWindow(), "Image2"), x, 5), face());

    // A left click on the bare board: the click zones see all-zero frets.
    chooseDiatonic();
    QCOMPARE(seams.beeps, 1);  // the emptied field computes as 0
    QCOMPARE(control<NumericEdit>(fretWindow(), "Edit1")->text(), QStringLiteral("0"));
    clickBoard(200);
    QCOMPARE(lines(control<QPlainTextEdit>(fretWindow(), "Memo1")).size(),
             8);  // fret 1 added at the zero position

    typeLength(QStringLiteral("64,8"));
    QTest::mouseClick(control<RadioGroup>(fretWindow(), "RadioGroup1")->button(0), Qt::LeftButton);
    QCOMPARE(lines(control<QPlainTextEdit>(fretWindow(), "Memo1")).first(),
             QStringLiteral("F 1:   3,64    F13:  34,22 "));
    QVERIFY(activate(mainWindow()));
    QVERIFY(activate(fretWindow()));
    QVERIFY(fretWindow()->frets().defaultsDrawn);
    QCOMPARE(pixel(control<BoardPicture>(fretWindow(), "Image2"), 325, 0), red);
    QCOMPARE(pixel(control<BoardPicture>(fretWindow(), "Image2"), 326, 0), maroon);
}

void TestFretWindow::stopHidesAndKeepsState()
{
    QVERIFY(openFrets());
    chooseDiatonic();
    QTest::mouseClick(control<QPushButton>(fretWindow(), "Stop"), Qt::LeftButton);
    QVERIFY(!fretWindow()->isVisible());
    QVERIFY(fretWindow());  // hidden, not destroyed
    QCOMPARE(lines(control<QPlainTextEdit>(fretWindow(), "Memo1")).size(), 7);
    QCOMPARE(control<RadioGroup>(fretWindow(), "RadioGroup1")->itemIndex(), 1);
    QVERIFY(openFrets());
    QCOMPARE(lines(control<QPlainTextEdit>(fretWindow(), "Memo1")).size(), 7);
    QCOMPARE(control<NumericEdit>(fretWindow(), "Edit1")->text(), QStringLiteral("64,8"));
}

// What the window hands to windows that build on it: the field as it stands,
// the temperament, the mode and the selection including added frets.
void TestFretWindow::stateForOtherWindows()
{
    QVERIFY(openFrets());
    auto enabled = [](const mensurio::FretWindowState& s) {
        QList<int> frets;  // fret numbers
        for (size_t i = 0; i < s.enabledFrets.size(); ++i)
            if (s.enabledFrets[i])
                frets << int(i) + 1;
        return frets;
    };
    mensurio::FretWindowState s = fretWindow()->currentState();
    QVERIFY(s.scaleLengthCm);
    QCOMPARE(*s.scaleLengthCm, mensurio::parseNumber("64,8", ','));
    QCOMPARE(s.temperamentIndex, 0);
    QVERIFY(!s.diatonic);
    QCOMPARE(enabled(s).size(), 24);

    chooseDiatonic();
    clickBoard(90);  // adds fret 3
    control<QComboBox>(fretWindow(), "ComboBox1")->setFocus();
    QTest::keyClick(control<QComboBox>(fretWindow(), "ComboBox1"), Qt::Key_Down);
    typeLength("70");  // not yet confirmed with Enter
    s = fretWindow()->currentState();
    QVERIFY(s.scaleLengthCm);
    QCOMPARE(*s.scaleLengthCm, 70.0L);
    QCOMPARE(s.temperamentIndex, 1);
    QVERIFY(s.diatonic);
    QCOMPARE(enabled(s), (QList<int>{2, 3, 4, 5, 7, 9, 10, 12, 14, 16, 17, 19, 21, 22, 24}));
}

// The lists show the window's listing, the one the report prints, after
// every way of listing; every listing, also one with the same lines or a
// refused length, takes the lists back to their start and drops a selection.
void TestFretWindow::listsShowTheListing_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("rows");
    QTest::newRow("activation") << "" << 12;
    QTest::newRow("same length again") << "enter" << 12;
    QTest::newRow("new length") << "30" << 12;
    QTest::newRow("refused length") << "abc" << 12;
    QTest::newRow("diatonic, fret 3 added") << "fret3" << 8;
}

void TestFretWindow::listsShowTheListing()
{
    QFETCH(QString, step);
    QFETCH(int, rows);
    QVERIFY(openFrets());
    auto* memo1 = control<QPlainTextEdit>(fretWindow(), "Memo1");
    auto* memo2 = control<QPlainTextEdit>(fretWindow(), "Memo2");
    memo1->selectAll();
    memo2->moveCursor(QTextCursor::End);
    if (step == QLatin1String("fret3")) {
        chooseDiatonic();
        clickBoard(90);
    } else if (!step.isEmpty()) {
        if (step != QLatin1String("enter"))
            typeLength(step);
        QTest::keyClick(control<NumericEdit>(fretWindow(), "Edit1"), Qt::Key_Enter);
    }
    const mensurio::FretListing& listing = fretWindow()->listing();
    QCOMPARE(int(listing.lines.centimetres.size()), rows);
    QStringList cm;
    QStringList inch;
    for (size_t i = 0; i < listing.lines.centimetres.size(); ++i) {
        cm << QString::fromStdString(listing.lines.centimetres[i]);
        inch << QString::fromStdString(listing.lines.inches[i]);
    }
    QCOMPARE(lines(memo1), cm);
    QCOMPARE(lines(memo2), inch);
    QVERIFY(listing == mensurio::fretListing(fretWindow()->frets(), ','));
    if (step.isEmpty())
        return;  // listed before the selection was made
    for (const QPlainTextEdit* memo : {memo1, memo2}) {
        QVERIFY(!memo->textCursor().hasSelection());
        QCOMPARE(memo->textCursor().position(), 0);
    }
}

QTEST_MAIN(TestFretWindow)
#include "test_fretwindow.moc"
