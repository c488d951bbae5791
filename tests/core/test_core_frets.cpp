// Fret arithmetic without widgets: positions per temperament, the fret list
// and its marks, the pixel table, the list lines and the board's click zones.
#include "core/frets.h"
#include "core/mathguard.h"
#include "core/numbertext.h"
#include "core/reportlines.h"

#include <QtTest>

#include <cstring>

using namespace mensurio;

// Checks the fret calculator's plain functions through Qt Test data-driven slots, with no widgets
// involved. The helper computed builds a FretCalculator in a fixed order: board scale first, then
// initFrets, then any added frets, then calculate. Each slot then inspects the resulting arrays,
// or hands the calculator to the list, board, click, cursor and report functions. Those functions
// read the calculator's fretCount, fretCm, fretInch, fretMarked, fretPixels and fretEnabled. The
// metatype declaration lets listLines_data put std::string expectations into QTest columns.
Q_DECLARE_METATYPE(std::string)

namespace {

// Chromatic or diatonic, optionally with first-octave frets switched on.
FretCalculator computed(bool diatonic, long double L = 64.8L, int t = 0,
                        std::initializer_list<int> added = {}, int boardWidth = 502)
{
    FretCalculator f;
    // The scale is set before calculate because the pixel table is filled from it. On the default
    // 502-pixel board it is 487/48.6 pixels per cm.
    f.boardPixelsPerCm = boardPixelsPerCm(boardWidth);
    f.initFrets(diatonic);
    for (int i : added)
        f.fretEnabled[i] = 1;
    // Added frets are switched on after initFrets and before calculate. initFrets would reset
    // them, and calculate reads them to build the diatonic list.
    f.calculate(L, t);
    return f;
}

// Comparisons are made as text at fixed decimals with '.' as the separator, so rounding is part of
// what is checked. For example, 3.637 cm becomes "3.64".
QString cm2(double v) { return QString::fromStdString(formatFixed(v, 2, '.')); }
QString in3(double v) { return QString::fromStdString(formatFixed(v, 3, '.')); }

QStringList columnsOf(const FretCalculator& f, int t)
{
    QStringList xs;
    // QString::number prints a whole double without decimals. The expected strings such as "36"
    // therefore also check that pixel columns are whole numbers.
    for (int i = 0; i < FretTotal; ++i)
        xs << QString::number(f.fretPixels[t][i]);
    return xs;
}

}  // namespace

class TestCoreFrets : public QObject {
    Q_OBJECT
private slots:
    void tables();
    void chromaticPositions_data();
    void chromaticPositions();
    void diatonicDefaultList();
    void addedFretIsMarked();
    void chromaticNeverMarks();
    void zeroAndNegativeLengths();
    void initfretsForgetsClickedFrets();
    void pixelTable();
    void pixelTableFrozenOnceDefaultsDrawn();
    void overflowLeavesStateUnchanged();
    void listLines_data();
    void listLines();
    void listRowCount();
    void clickDegree_data();
    void clickDegree();
    void boardClicks_data();
    void boardClicks();
    void boardFretsAndMarkers();
    void neverComputedBoardIsSafe();
    void hugeLengthsStayInRange();
    void listingAndReport_data();
    void listingAndReport();
    void cursorStops();
    void cursorMoves_data();
    void cursorMoves();
    void cursorPressButton();
};

void TestCoreFrets::tables()
{
    for (int t = 0; t < TemperamentCount; ++t) {
        // Index k holds fret k+1 in cents. Frets 11 and 12 (indices 10 and 11) agree in every
        // temperament, which is why those frets land at the same place for all of them later.
        QCOMPARE(CentsTable[t][10], 1100);
        QCOMPARE(CentsTable[t][11], 1200);
    }
    QCOMPARE(CentsTable[2][0], 114);
    QCOMPARE(CentsTable[4][5], 599);
    int pattern = 0;
    for (int k = 0; k < 12; ++k)
        pattern += DiatonicPattern[k];
    // The pattern switches on 7 of the 12 frets in an octave, so the default diatonic list has 14
    // entries over 24 frets.
    QCOMPARE(pattern, 7);
    QCOMPARE(QString::fromLatin1(TemperamentNames[2]), QStringLiteral("Pythagoras "));
    // Out-of-range selections are clamped: -1 goes to the first temperament and 9 to the last,
    // index 4.
    QCOMPARE(temperamentIndex(-1), 0);
    QCOMPARE(temperamentIndex(3), 3);
    QCOMPARE(temperamentIndex(9), 4);

    FretCalculator f;
    f.initFrets(false);
    for (int t = 0; t < TemperamentCount; ++t)
        QCOMPARE(f.fretRatios[t][11], 2.0);  // the octave is exact
    // Exact equality requires the ratio to be computed with long double exp2 of cents/1200 and
    // only then narrowed to double.
    QCOMPARE(f.fretRatios[0][6], static_cast<double>(std::exp2(700.0L / 1200.0L)));
}

void TestCoreFrets::chromaticPositions_data()
{
    QTest::addColumn<int>("t");
    QTest::addColumn<int>("fret");
    QTest::addColumn<QString>("cm");
    QTest::addColumn<QString>("inch");
    // Traced: 64.8 × (1 − 2^(−1/12)) ≈ 3.637 cm, shown as 3.64, and 3.637 / 2.54 ≈ 1.432 in. Fret
    // 12 is half the length, 32.40 cm.
    QTest::newRow("equal fret 1") << 0 << 1 << "3.64"
                                  << "1.432";
    QTest::newRow("equal fret 12") << 0 << 12 << "32.40"
                                   << "12.756";
    QTest::newRow("equal fret 13") << 0 << 13 << "34.22"
                                   << "13.472";
    QTest::newRow("equal fret 24") << 0 << 24 << "48.60"
                                   << "19.134";
    // Rows with an empty inch string skip the inch text check but still check the exact cm/2.54
    // relation.
    QTest::newRow("pythagoras fret 1") << 2 << 1 << "4.13"
                                       << "";
    QTest::newRow("pythagoras fret 3") << 2 << 3 << "10.12"
                                       << "";
    QTest::newRow("pythagoras fret 6") << 2 << 6 << "19.30"
                                       << "";
    QTest::newRow("pythagoras fret 13") << 2 << 13 << "34.46"
                                        << "";
    // These three frets have the same cents in every temperament. For example, fret 24 sits at
    // three quarters of 64.8, which is 48.60 cm, whatever t is.
    for (int t = 0; t < TemperamentCount; ++t) {
        const QByteArray name = QByteArray("temperament ") + QByteArray::number(t);
        QTest::newRow((name + " fret 11").constData()) << t << 11 << "30.47"
                                                       << "";
        QTest::newRow((name + " fret 12").constData()) << t << 12 << "32.40"
                                                       << "12.756";
        QTest::newRow((name + " fret 24").constData()) << t << 24 << "48.60"
                                                       << "19.134";
    }
}

void TestCoreFrets::chromaticPositions()
{
    QFETCH(int, t);
    QFETCH(int, fret);
    QFETCH(QString, cm);
    QFETCH(QString, inch);
    const FretCalculator f = computed(false, 64.8L, t);
    QCOMPARE(f.fretCount, 24);
    // Chromatic: list position and fret index coincide.
    QCOMPARE(cm2(f.fretCm[fret - 1]), cm);
    if (!inch.isEmpty())
        QCOMPARE(in3(f.fretInch[fret - 1]), inch);
    // Inches are expected to be derived from the long double centimetres divided by 2.54 and then
    // narrowed. A double-precision division could differ in the last bit and fail this exact
    // comparison.
    QCOMPARE(f.fretInch[fret - 1], static_cast<double>(f.fretCm[fret - 1] / 2.54L));
}

void TestCoreFrets::diatonicDefaultList()
{
    const FretCalculator f = computed(true);
    QVERIFY(f.diatonicMode);
    QCOMPARE(f.fretCount, 14);
    // The first entry, 7.07 cm, is fret 2, so list positions count only the enabled frets and not
    // fret numbers. The 32.40 entry at position 6 is fret 12.
    const QStringList expected = {"7.07",  "13.37", "16.25", "21.55", "26.27", "28.43", "32.40",
                                  "35.93", "39.08", "40.53", "43.18", "45.53", "46.62", "48.60"};
    QStringList got;
    for (int i = 0; i < f.fretCount; ++i) {
        got << cm2(f.fretCm[i]);
        QVERIFY(!f.fretMarked[i]);
    }
    QCOMPARE(got, expected);
}

void TestCoreFrets::addedFretIsMarked()
{
    const FretCalculator f = computed(true, 64.8L, 0, {2});
    QCOMPARE(f.fretCount, 15);
    for (int i = 0; i < f.fretCount; ++i)
        QCOMPARE(f.fretMarked[i], i == 1);
    // Added fret 3 (index 2) slots into list position 1, between fret 2 and fret 4. It is the only
    // entry marked, and it lies at 10.31 cm.
    QCOMPARE(cm2(f.fretCm[1]), QStringLiteral("10.31"));
    QCOMPARE(in3(f.fretInch[1]), QStringLiteral("4.059"));

    // Fret 3 with its octave: fret 15 follows fret 14 in the list.
    const FretCalculator g = computed(true, 64.8L, 0, {2, 14});
    QCOMPARE(g.fretCount, 16);
    for (int i = 0; i < g.fretCount; ++i)
        QCOMPARE(g.fretMarked[i], i == 1 || i == 9);
    QCOMPARE(cm2(g.fretCm[9]), QStringLiteral("37.55"));
}

void TestCoreFrets::chromaticNeverMarks()
{
    for (int t = 0; t < TemperamentCount; ++t) {
        const FretCalculator f = computed(false, 64.8L, t);
        QCOMPARE(f.fretCount, 24);
        for (int i = 0; i < 24; ++i)
            QVERIFY(!f.fretMarked[i]);
    }
}

void TestCoreFrets::zeroAndNegativeLengths()
{
    // A zero length still yields 24 entries, all zero, rather than an error.
    const FretCalculator zero = computed(false, 0.0L);
    QCOMPARE(zero.fretCount, 24);
    for (int i = 0; i < 24; ++i) {
        QCOMPARE(zero.fretCm[i], 0.0);
        QCOMPARE(zero.fretInch[i], 0.0);
        QCOMPARE(zero.fretPixels[0][i], 0.0);
    }
    const FretCalculator negative = computed(false, -64.8L);
    // A negative length is accepted and mirrors the positive positions.
    QCOMPARE(cm2(negative.fretCm[0]), QStringLiteral("-3.64"));
    QCOMPARE(cm2(negative.fretCm[23]), QStringLiteral("-48.60"));
}

void TestCoreFrets::initfretsForgetsClickedFrets()
{
    FretCalculator f = computed(true, 64.8L, 0, {2, 14});
    // Re-initialising in diatonic mode restores the bare pattern in both octaves, dropping the
    // frets added at indices 2 and 14.
    f.initFrets(true);
    for (int i = 0; i < 24; ++i)
        QCOMPARE(f.fretEnabled[i], DiatonicPattern[i % 12]);
    f.initFrets(false);
    QVERIFY(!f.diatonicMode);
    for (int i = 0; i < 24; ++i)
        QCOMPARE(f.fretEnabled[i], 1);
}

void TestCoreFrets::pixelTable()
{
    // The 48.6 cm of fret 24 on the 64.8 cm default scale maps to column 487 on a 502-pixel board.
    QCOMPARE(boardPixelsPerCm(502), static_cast<double>(487.0L / 48.6L));
    const FretCalculator f = computed(false);
    // These are rounded columns. Fret 2 at about 7.07 cm times about 10.02 pixels per cm is about
    // 70.8, stored as 71.
    const QStringList expected = {"36",  "71",  "103", "134", "163", "190", "216", "240",
                                  "263", "285", "305", "325", "343", "360", "376", "392",
                                  "406", "420", "433", "445", "456", "467", "477", "487"};
    QCOMPARE(columnsOf(f, 0), expected);
    QCOMPARE(f.fretPixels[2][0], 41.0);  // Pythagoras' wide first semitone
    // Every temperament is filled, whatever temperament was listed.
    const FretCalculator g = computed(true, 64.8L, 3);
    QCOMPARE(columnsOf(g, 0), expected);
    QCOMPARE(columnsOf(g, 2), columnsOf(f, 2));
}

void TestCoreFrets::pixelTableFrozenOnceDefaultsDrawn()
{
    FretCalculator f = computed(false);
    const QStringList before = columnsOf(f, 0);
    // Once defaultsDrawn is set, calculate still recomputes the positions (fret 12 becomes 15.00
    // for 30 cm) but leaves the pixel table alone. Clearing the flag lets the next calculate
    // refill it.
    f.defaultsDrawn = true;
    f.calculate(30.0L, 0);
    QCOMPARE(columnsOf(f, 0), before);
    QCOMPARE(cm2(f.fretCm[11]), QStringLiteral("15.00"));
    f.defaultsDrawn = false;
    f.calculate(30.0L, 0);
    QCOMPARE(f.fretPixels[0][23], 225.0);  // 22.5 cm at 487/48.6 pixels per cm
}

void TestCoreFrets::overflowLeavesStateUnchanged()
{
    FretCalculator f = computed(true, 64.8L, 0, {2});
    // The copy keeps the results of the diatonic calculation. Both objects are switched to
    // chromatic so that a committed calculation would show up as a change to 24 frets.
    FretCalculator before = f;
    f.initFrets(false);
    before.initFrets(false);
    bool raised = false;
    try {
        // The overflow must be raised before anything is written. fretCount staying at 15 after
        // initFrets(false) shows that initFrets leaves the previous results in place.
        f.calculate(1e400L, 0);
    } catch (const MathError& e) {
        raised = e.kind() == MathError::Overflow;
    }
    QVERIFY(raised);
    QCOMPARE(f.fretCount, 15);
    QVERIFY(std::memcmp(f.fretCm, before.fretCm, sizeof f.fretCm) == 0);
    QVERIFY(std::memcmp(f.fretMarked, before.fretMarked, sizeof f.fretMarked) == 0);
    QVERIFY(std::memcmp(f.fretPixels, before.fretPixels, sizeof f.fretPixels) == 0);
}

void TestCoreFrets::listLines_data()
{
    QTest::addColumn<int>("mode");  // 0 chromatic, 1 diatonic, 2 + fret 3, 3 + frets 3 and 15
    QTest::addColumn<double>("length");
    QTest::addColumn<int>("sep");
    QTest::addColumn<int>("row");
    QTest::addColumn<std::string>("cm");
    QTest::addColumn<std::string>("inch");
    // Each cm line is "F", a two-wide list position, ":", a seven-wide value, a mark slot, three
    // spaces, then the right-hand entry with its own mark slot, 27 characters in all. The
    // right-hand position is the row plus the row count, for example 1 and 13 with 12 rows.
    QTest::newRow("chromatic row 1") << 0 << 64.8 << int(',') << 0
                                     << std::string("F 1:   3,64    F13:  34,22 ")
                                     << std::string("F 1:  1,432    F13: 13,472");
    QTest::newRow("chromatic row 12")
        << 0 << 64.8 << int(',') << 11 << std::string("F12:  32,40    F24:  48,60 ")
        << std::string("F12: 12,756    F24: 19,134");
    QTest::newRow("point separator") << 0 << 64.8 << int('.') << 0
                                     << std::string("F 1:   3.64    F13:  34.22 ")
                                     << std::string("F 1:  1.432    F13: 13.472");
    QTest::newRow("diatonic row 1") << 1 << 64.8 << int(',') << 0
                                    << std::string("F 1:   7,07    F 8:  35,93 ")
                                    << std::string("F 1:  2,783    F 8: 14,148");
    QTest::newRow("added fret row 2")
        << 2 << 64.8 << int(',') << 1 << std::string("F 2:  10,31*   F10:  39,08 ")
        << std::string("F 2:  4,059*   F10: 15,387");
    // With 15 frets there are 8 rows, and the last has no right entry. The cm line is padded to 27
    // characters, while the inch line ends after the left entry's mark slot and three spaces.
    QTest::newRow("odd last row") << 2 << 64.8 << int(',') << 7
                                  << std::string("F 8:  32,40") + std::string(16, ' ')
                                  << std::string("F 8: 12,756    ");
    QTest::newRow("marked right entry")
        << 3 << 64.8 << int(',') << 1 << std::string("F 2:  10,31*   F10:  37,55*")
        << std::string("F 2:  4,059*   F10: 14,785*");
    // A zero length still prints both columns at full width, so the zero-length lines keep the
    // 27-character shape.
    QTest::newRow("zero length") << 0 << 0.0 << int(',') << 0 << std::string("F 1:   0,00    F13:   0,00 ")
                                 << std::string("F 1:  0,000    F13:  0,000");
    // Values wider than seven characters are not cut. They push the line longer, which is why the
    // 27-character check below is limited to lengths under 1000.
    QTest::newRow("wider than seven")
        << 0 << 100000.0 << int(',') << 11 << std::string("F12:50000,00    F24:75000,00 ")
        << std::string("F12:19685,039    F24:29527,559");
}

void TestCoreFrets::listLines()
{
    QFETCH(int, mode);
    QFETCH(double, length);
    QFETCH(int, sep);
    QFETCH(int, row);
    QFETCH(std::string, cm);
    QFETCH(std::string, inch);
    FretCalculator f;
    if (mode == 0)
        f = computed(false, length);
    else if (mode == 1)
        f = computed(true, length);
    else if (mode == 2)
        f = computed(true, length, 0, {2});
    else
        f = computed(true, length, 0, {2, 14});
    // The separator travels as an int column and is narrowed back to the char that the line
    // functions take.
    const char s = static_cast<char>(sep);
    QCOMPARE(centimetreLine(f, row, s), cm);
    QCOMPARE(inchLine(f, row, s), inch);
    const FretListLines all = fretListLines(f, s);
    // The bulk listing has one line per row, and the row count is half the fret count rounded up.
    QCOMPARE(all.centimetres.size(), size_t(fretListRows(f.fretCount)));
    QCOMPARE(all.centimetres[size_t(row)], cm);
    QCOMPARE(all.inches[size_t(row)], inch);
    if (length < 1000)
        for (const std::string& line : all.centimetres)
            QCOMPARE(line.size(), size_t(27));
}

void TestCoreFrets::listRowCount()
{
    // The row count is half the fret count rounded up, for example 15 frets give 8 rows, and zero
    // frets give zero rows.
    QCOMPARE(fretListRows(0), 0);
    QCOMPARE(fretListRows(14), 7);
    QCOMPARE(fretListRows(15), 8);
    QCOMPARE(fretListRows(24), 12);
    FretCalculator never;
    // A calculator that was never calculated has no frets, so its listing is empty rather than
    // failing.
    QVERIFY(fretListLines(never, ',').centimetres.empty());
    const FretCalculator f = computed(false);
    // Rows outside 0 to rows−1 throw. With 24 frets, row 12 is one past the last row.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, centimetreLine(f, 12, ','));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, inchLine(f, -1, ','));
}

void TestCoreFrets::clickDegree_data()
{
    QTest::addColumn<int>("t");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("degree");
    // Frets 1..5 at 36, 71, 103, 134, 163; fret 12 at 325, fret 24 at 487.
    QTest::newRow("left edge") << 0 << 0 << 0;
    QTest::newRow("on fret 1") << 0 << 36 << 0;
    QTest::newRow("on fret 2") << 0 << 71 << 0;
    QTest::newRow("just past fret 2") << 0 << 72 << 2;
    QTest::newRow("between 2 and 4") << 0 << 90 << 2;
    QTest::newRow("on fret 4") << 0 << 134 << 2;
    QTest::newRow("between 4 and 5") << 0 << 150 << 4;
    QTest::newRow("between 5 and 7") << 0 << 180 << 5;
    QTest::newRow("between 7 and 9") << 0 << 250 << 7;
    QTest::newRow("between 10 and 12") << 0 << 300 << 10;
    // Past fret 12 the degrees start again from 0, so the zone between frets 14 and 16 also gives
    // 2. Past fret 24 the result is 0.
    QTest::newRow("past fret 12") << 0 << 330 << 0;
    QTest::newRow("between 14 and 16") << 0 << 370 << 2;
    QTest::newRow("past fret 24") << 0 << 495 << 0;
    // Under the Pythagorean columns fret 1 sits at 41, and a click there still falls in the first
    // zone.
    QTest::newRow("pythagoras on fret 1") << 2 << 41 << 0;
}

void TestCoreFrets::clickDegree()
{
    QFETCH(int, t);
    QFETCH(int, x);
    QFETCH(int, degree);
    // The zones come from the default diatonic frets. The calculator is always built in diatonic
    // mode here, while t selects which temperament's pixel columns are used.
    const FretCalculator f = computed(true);
    QCOMPARE(mensurio::clickDegree(f, t, x), degree);
}

void TestCoreFrets::boardClicks_data()
{
    QTest::addColumn<bool>("diatonic");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("x");
    QTest::addColumn<bool>("octave");
    QTest::addColumn<QList<int>>("before");  // frets switched on beforehand (indices)
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QList<int>>("after");  // optional frets on afterwards
    const int L = int(BoardButton::Left), R = int(BoardButton::Right), M = int(BoardButton::Middle);
    QTest::newRow("left adds fret 3") << true << L << 90 << false << QList<int>{} << true << QList<int>{2};
    QTest::newRow("left adds fret 3 and 15")
        << true << L << 90 << true << QList<int>{} << true << QList<int>{2, 14};
    // x = 150 lies in the zone of fret 5, which the pattern already enables, so no button changes
    // anything.
    QTest::newRow("left on a pattern zone")
        << true << L << 150 << true << QList<int>{} << false << QList<int>{};
    // Left on a fret that is already on reports no change, and it does not add the octave either:
    // index 14 stays off.
    QTest::newRow("left on a fret in use")
        << true << L << 90 << true << QList<int>{2} << false << QList<int>{2};
    // The zone past fret 12 gives degree 0, so with the octave off only index 0 is added.
    QTest::newRow("left past fret 12 adds fret 1")
        << true << L << 330 << false << QList<int>{} << true << QList<int>{0};
    QTest::newRow("chromatic") << false << L << 90 << false << QList<int>{} << false << QList<int>{};
    QTest::newRow("middle button") << true << M << 90 << false << QList<int>{} << false << QList<int>{};
    QTest::newRow("right on a fret not in use")
        << true << R << 90 << false << QList<int>{} << false << QList<int>{};
    QTest::newRow("right on a pattern zone")
        << true << R << 150 << false << QList<int>{} << false << QList<int>{};
    // Right removes the degree and its octave together even though the octave flag is off.
    QTest::newRow("right removes 3 and 15")
        << true << R << 90 << false << QList<int>{2, 14} << true << QList<int>{};
    QTest::newRow("right removes 3 alone")
        << true << R << 372 << false << QList<int>{2} << true << QList<int>{};
}

void TestCoreFrets::boardClicks()
{
    QFETCH(bool, diatonic);
    QFETCH(int, button);
    QFETCH(int, x);
    QFETCH(bool, octave);
    QFETCH(QList<int>, before);
    QFETCH(bool, changed);
    QFETCH(QList<int>, after);
    // For chromatic rows the calculator is switched to all frets on, so no optional fret exists
    // for a click to toggle.
    FretCalculator f = computed(true);
    if (!diatonic)
        f.initFrets(false);
    for (int i : before)
        f.fretEnabled[i] = 1;
    QCOMPARE(boardClick(f, diatonic, 0, BoardButton(button), x, octave), changed);
    for (int i = 0; i < 24; ++i) {
        // Pattern frets stay on and chromatic mode keeps everything on. Only the listed optional
        // frets may differ from the default.
        const int expected = !diatonic || DiatonicPattern[i % 12] == 1 || after.contains(i) ? 1 : 0;
        QCOMPARE(f.fretEnabled[i], expected);
    }
}

void TestCoreFrets::boardFretsAndMarkers()
{
    const FretCalculator f = computed(false);
    const std::vector<DefaultMarker> markers = defaultMarkers(f);
    QCOMPARE(markers.size(), size_t(24));
    for (int j = 0; j < 24; ++j) {
        QCOMPARE(double(markers[size_t(j)].x), f.fretPixels[0][j]);
        // Markers follow the temperament-0 columns for all 24 frets. Only frets 12 and 24 carry
        // the octave flag.
        QCOMPARE(markers[size_t(j)].octave, j == 11 || j == 23);
    }
    QCOMPARE(boardFrets(f, 0, false).size(), size_t(24));

    const FretCalculator d = computed(true, 64.8L, 0, {2});
    const std::vector<BoardFret> frets = boardFrets(d, 2, true);
    QCOMPARE(frets.size(), size_t(15));
    // Board fret x values are the stored columns converted to int, which is exact because the
    // columns are whole. Entries follow list order, so entry 1 is added fret 3.
    QCOMPARE(frets[0].x, int(d.fretPixels[2][1]));
    QCOMPARE(frets[1].x, int(d.fretPixels[2][2]));
    for (size_t i = 0; i < frets.size(); ++i)
        QCOMPARE(frets[i].added, i == 1);
}

void TestCoreFrets::neverComputedBoardIsSafe()
{
    // The calculator is initialised but never calculated, so fretCount is zero and every column is
    // zero.
    FretCalculator f;
    f.boardPixelsPerCm = boardPixelsPerCm(502);
    f.initFrets(true);
    QVERIFY(boardFrets(f, 0, true).empty());
    QVERIFY(defaultMarkers(f).empty());
    QCOMPARE(mensurio::clickDegree(f, -1, 10), 0);
    // A temperament out of range and an uncomputed board still give degree 0. A left click with
    // the octave on enables indices 0 and 12 and reports a change.
    QVERIFY(boardClick(f, true, 7, BoardButton::Left, 10, true));
    QCOMPARE(f.fretEnabled[0], 1);
    QCOMPARE(f.fretEnabled[12], 1);
}

void TestCoreFrets::hugeLengthsStayInRange()
{
    // Columns are clamped to the range from −64 to 1 << 20, so huge positive positions sit at the
    // top bound and huge negative ones at −64.
    const FretCalculator f = computed(false, 1e300L);
    QCOMPARE(f.fretCount, 24);
    for (const BoardFret& b : boardFrets(f, 0, false))
        QCOMPARE(b.x, 1 << 20);
    for (const DefaultMarker& m : defaultMarkers(f))
        QCOMPARE(m.x, 1 << 20);
    const FretCalculator g = computed(false, -1e300L);
    for (const BoardFret& b : boardFrets(g, 0, false))
        QCOMPARE(b.x, -64);
    QCOMPARE(pixelColumn(12.0L), 12);
    // A NaN position falls to the lower bound, −64, instead of an undefined conversion.
    QCOMPARE(pixelColumn(std::nan("")), -64);
}

// One listing gives the positions, the marks and the lines; the report
// prints exactly those lines.
void TestCoreFrets::listingAndReport_data()
{
    QTest::addColumn<bool>("calculated");
    QTest::addColumn<bool>("diatonic");
    QTest::addColumn<int>("t");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("marked");  // list position of the one marked entry, or -1
    QTest::addColumn<QString>("temperament");
    QTest::newRow("chromatic") << true << false << 0 << 24 << -1 << "Getempereerd";
    QTest::newRow("diatonic, fret 3 added") << true << true << 2 << 15 << 1 << "Pythagoras ";
    // A selection of −1 lists and reports the first temperament, since its index is clamped.
    QTest::newRow("no selection prints the first") << true << false << -1 << 24 << -1 << "Getempereerd";
    // Without a computation the listing is empty, but the report still names temperament 4 from
    // the raw index.
    QTest::newRow("before any computation") << false << false << 4 << 0 << -1 << "Bermudo 2";
}

void TestCoreFrets::listingAndReport()
{
    QFETCH(bool, calculated);
    QFETCH(bool, diatonic);
    QFETCH(int, t);
    QFETCH(int, count);
    QFETCH(int, marked);
    QFETCH(QString, temperament);
    FretCalculator f;
    // The calculation gets the clamped index, while the report input below receives the raw t.
    if (calculated && diatonic)
        f = computed(true, 64.8L, temperamentIndex(t), {2});
    else if (calculated)
        f = computed(false, 64.8L, temperamentIndex(t));
    const FretListing listing = fretListing(f, ',');
    QCOMPARE(int(listing.frets.size()), count);
    for (int i = 0; i < count; ++i) {
        QCOMPARE(listing.frets[size_t(i)].cm, f.fretCm[i]);
        QCOMPARE(listing.frets[size_t(i)].inch, f.fretInch[i]);
        QCOMPARE(listing.frets[size_t(i)].marked, i == marked);
    }
    // The listing's lines must equal those produced by fretListLines on their own.
    QVERIFY(listing.lines == fretListLines(f, ','));

    const ReportLines report = fretReportLines(fretReportInput("64,8", diatonic, t, listing.lines));
    // The report has nine lines before the list, then one line per list row.
    QCOMPARE(report.size(), size_t(9) + listing.lines.centimetres.size());
    QCOMPARE(QString::fromStdString(report[5].text), QStringLiteral("          ") + temperament);
    for (size_t i = 0; i < listing.lines.centimetres.size(); ++i)
        QCOMPARE(report[9 + i].text,
                 std::string(10, ' ') + listing.lines.centimetres[i] + "       " + listing.lines.inches[i]);
}

void TestCoreFrets::cursorStops()
{
    const FretCalculator f = computed(true);
    // Column 0 and just right of each of the 24 fret places, those of
    // temperament 0 at 36, 71, ... 487 on a 502-pixel board.
    const std::vector<int> stops = boardCursorStops(f, 0, 502);
    // Although the calculator is diatonic, all 24 temperament-0 places give stops: column 0 plus
    // one stop per place. Each stop is one column right of its place, for example fret 1 at 36
    // gives 37.
    QCOMPARE(stops.size(), size_t(25));
    QCOMPARE(stops.front(), 0);
    QCOMPARE(stops[1], 37);
    QCOMPARE(stops[12], 326);
    QCOMPARE(stops.back(), 488);
    // A narrower board drops the stops beyond its right edge.
    QCOMPARE(boardCursorStops(f, 0, 326).size(), size_t(12));
    // Before any computation every place is 0, so its stop is column 1.
    QCOMPARE(boardCursorStops(FretCalculator{}, 0, 502), (std::vector<int>{0, 1}));
}

void TestCoreFrets::cursorMoves_data()
{
    QTest::addColumn<int>("move");
    QTest::addColumn<int>("at");
    QTest::addColumn<int>("to");
    const int home = int(CursorMove::Home), end = int(CursorMove::End), left = int(CursorMove::Left),
              right = int(CursorMove::Right);
    // Home and End go to the first and last stop. Left and Right go to the nearest stop strictly
    // below or above the current column and stay put at either end.
    QTest::newRow("home") << home << 72 << 0;
    QTest::newRow("end") << end << 0 << 488;
    QTest::newRow("right from a stop") << right << 37 << 72;
    QTest::newRow("right between stops") << right << 50 << 72;
    QTest::newRow("right at the last") << right << 488 << 488;
    QTest::newRow("left from a stop") << left << 72 << 37;
    QTest::newRow("left between stops") << left << 50 << 37;
    QTest::newRow("left at the first") << left << 0 << 0;
}

void TestCoreFrets::cursorMoves()
{
    QFETCH(int, move);
    QFETCH(int, at);
    QFETCH(int, to);
    const std::vector<int> stops = boardCursorStops(computed(false), 0, 502);
    QCOMPARE(movedCursor(stops, at, CursorMove(move)), to);
    // With no stops every move yields column 0.
    QCOMPARE(movedCursor({}, at, CursorMove(move)), 0);
}

void TestCoreFrets::cursorPressButton()
{
    // Fret 3's zone (above fret 2 at 71): left while fret 3 is off, right
    // once it is on; a pattern fret's zone never removes.
    FretCalculator f = computed(true);
    // The press maps to Left when the zone's fret is off and to Right once it is on. A pattern
    // fret's zone, like 150, gives Left, which a board click then ignores.
    QCOMPARE(mensurio::cursorPressButton(f, 0, 90), BoardButton::Left);
    QVERIFY(boardClick(f, true, 0, BoardButton::Left, 90, false));
    QCOMPARE(mensurio::cursorPressButton(f, 0, 90), BoardButton::Right);
    QCOMPARE(mensurio::cursorPressButton(f, 0, 150), BoardButton::Left);
}

// The appless main runs the tests without creating a Qt application object, because none of this
// code uses widgets.
QTEST_APPLESS_MAIN(TestCoreFrets)
#include "test_core_frets.moc"
