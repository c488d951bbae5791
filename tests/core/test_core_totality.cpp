// The core is a library with more than one program on it, so each public
// function must answer every argument its type allows: a defined result, a
// clamped one or a clear exception, never overflow or an allocation that
// grows with a number rather than with the data.
#include "core/chartgeometry.h"
#include "core/frets.h"
#include "core/numbertext.h"
#include "core/numericfield.h"
#include "core/pitch.h"
#include "core/scaling.h"

#include <QtTest>

#include <climits>
#include <cmath>
#include <limits>
#include <stdexcept>

using namespace mensurio;

class TestCoreTotality : public QObject {
    Q_OBJECT
private slots:
    void boardPixelsPerCmForAnyWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("INT_MIN") << INT_MIN;
        QTest::newRow("INT_MIN + 14") << INT_MIN + 14;
        QTest::newRow("-1") << -1;
        QTest::newRow("0") << 0;
        QTest::newRow("15") << 15;
        QTest::newRow("502") << 502;
        QTest::newRow("INT_MAX") << INT_MAX;
    }
    void boardPixelsPerCmForAnyWidth()
    {
        QFETCH(int, width);
        // The expected value is worked in long double so that width - 15 cannot wrap: for INT_MIN
        // + 14 the int difference would overflow, while here it stays -2147483649. For 502 it is
        // 487 / 48.6, about 10.02, and the function must match it exactly after rounding to
        // double.
        const double expected = static_cast<double>((static_cast<long double>(width) - 15) / 48.6L);
        QCOMPARE(boardPixelsPerCm(width), expected);
        // Monotone in the width, also at the ends where int arithmetic wraps.
        if (width > INT_MIN)
            QVERIFY(boardPixelsPerCm(width - 1) < boardPixelsPerCm(width));
    }

    void fretListRowsNeverNegative()
    {
        // Negative counts give zero rows, not a negative size.
        QCOMPARE(fretListRows(INT_MIN), 0);
        QCOMPARE(fretListRows(-3), 0);
        // For INT_MAX this asks for ceil(INT_MAX / 2), which is 1073741824, without computing n +
        // 1 in int, which would overflow first.
        QCOMPARE(fretListRows(INT_MAX), INT_MAX / 2 + 1);
    }

    // Sizes no window makes; the drawing stays inside the picture and its
    // size bounded, whatever the numbers.
    void planChartBoundsAnySize_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("drawnWidth");
        QTest::addColumn<int>("drawnHeight");
        // The width and the height are each clamped into [0, MaxChartSide] on their own, so one
        // absurd side does not disturb the other.
        QTest::newRow("huge width, negative height") << 1000000 << -5 << MaxChartSide << 0;
        QTest::newRow("INT_MAX both") << INT_MAX << INT_MAX << MaxChartSide << MaxChartSide;
        QTest::newRow("INT_MIN both") << INT_MIN << INT_MIN << 0 << 0;
        QTest::newRow("wide and flat") << 100000 << 1 << MaxChartSide << 1;
        QTest::newRow("the window's") << 480 << 400 << 480 << 400;
    }
    void planChartBoundsAnySize()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, drawnWidth);
        QFETCH(int, drawnHeight);
        ChartState s;
        // Showing every class means classLines holds all that planChart can produce, so the loop
        // below checks each of them.
        s.showAll();
        const ChartDrawing d = planChart(s, width, height);
        QCOMPARE(s.width, drawnWidth);
        QCOMPARE(s.height, drawnHeight);
        // The scale comes from the clamped height, one hundredth of it, so a negative request
        // yields zero rather than a negative scale.
        QCOMPARE(s.pixelsPerCm, static_cast<long double>(drawnHeight) / 100);
        // The number of lines is bounded by the clamped side plus one, whatever width and height
        // were asked for, so memory follows the picture and not the argument.
        QVERIFY(d.horizontal.size() <= size_t(MaxChartSide) + 1);
        QVERIFY(d.vertical.size() <= size_t(MaxChartSide) + 1);
        for (const GridLine& g : d.horizontal)
            QVERIFY(g.from.y >= 0 && g.from.y <= drawnHeight && g.to.x == drawnWidth);
        for (const GridLine& g : d.vertical)
            QVERIFY(g.from.x >= 0 && g.from.x <= drawnWidth && g.to.y == drawnHeight);
        // Every class line can be drawn.
        for (const ClassLine& c : d.classLines)
            QVERIFY(!linePixels(c.from, c.to).empty() || drawnHeight == 0);
    }

    void linePixelsRefusesEndlessLines_data()
    {
        QTest::addColumn<int>("x0");
        QTest::addColumn<int>("y0");
        QTest::addColumn<int>("x1");
        QTest::addColumn<int>("y1");
        // Each row is longer than MaxLinePixels along its major axis, so linePixels must throw
        // instead of allocating billions of points. The last row is exactly one pixel over.
        QTest::newRow("across the int range") << INT_MIN << 0 << INT_MAX << 0;
        QTest::newRow("steep across") << 0 << INT_MAX << 5 << INT_MIN;
        QTest::newRow("diagonal") << INT_MIN << INT_MIN << INT_MAX << INT_MAX;
        QTest::newRow("one pixel over") << 0 << 0 << int(MaxLinePixels) + 1 << 3;
    }
    void linePixelsRefusesEndlessLines()
    {
        QFETCH(int, x0);
        QFETCH(int, y0);
        QFETCH(int, x1);
        QFETCH(int, y1);
        QVERIFY_THROWS_EXCEPTION(std::length_error, linePixels({x0, y0}, {x1, y1}));
    }

    void longestLineIsDrawn()
    {
        // The run is exactly MaxLinePixels along x, which is the largest length accepted, and it
        // starts at INT_MAX to show that stepping from the edge does not wrap.
        const auto line = linePixels({INT_MAX, 0}, {INT_MAX - int(MaxLinePixels), -7});
        // The returned points number the major-axis distance, so the last one stops a pixel short
        // of the end given. Back().x is INT_MAX - MaxLinePixels + 1, not INT_MAX - MaxLinePixels.
        QCOMPARE(line.size(), size_t(MaxLinePixels));
        QCOMPARE(line.front(), (ChartPoint{INT_MAX, 0}));
        QCOMPARE(line.back().x, INT_MAX - int(MaxLinePixels) + 1);
    }

    void tableIndicesOutOfRange()
    {
        // Valid indices run from 0 up to one less than the count. Both the value just below and
        // the count itself must raise out_of_range.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, classLineEnd(-1, 40));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, classLineEnd(ClassCount, 40));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, pointPosition(INT_MIN, 400, 4, 40));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, pointPosition(PointCount, 400, 4, 40));
        ChartState s;
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, s.setClassShown(ClassCount, true));
        NoteTable t;
        // setUp is called first so that the throws below come from the index check and not from an
        // empty table.
        t.setUp();
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, t.frequencyText(-1, ','));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, t.frequencyText(NoteCount, ','));
    }

    void roundingClamps_data()
    {
        QTest::addColumn<long double>("value");
        QTest::addColumn<int>("pixel");
        QTest::addColumn<long long>("rounded");
        const long double inf = std::numeric_limits<long double>::infinity();
        // NaN has no side to clamp toward and maps to zero. Infinities and values too large for
        // the type clamp to the matching end of the range.
        QTest::newRow("NaN") << std::numeric_limits<long double>::quiet_NaN() << 0 << 0LL;
        QTest::newRow("+inf") << inf << INT_MAX << LLONG_MAX;
        QTest::newRow("-inf") << -inf << INT_MIN << LLONG_MIN;
        QTest::newRow("1e30") << 1e30L << INT_MAX << LLONG_MAX;
        QTest::newRow("-1e30") << -1e30L << INT_MIN << LLONG_MIN;
        QTest::newRow("2^63 - 0.5") << 9223372036854775807.5L << INT_MAX << LLONG_MAX;
        QTest::newRow("-2^63") << -9223372036854775808.0L << INT_MIN << LLONG_MIN;
        // 3e9 fits a long long but not an int, so the two roundings part here.
        QTest::newRow("3e9") << 3e9L << INT_MAX << 3000000000LL;
        // 2.5 rounds to 2 in both, halves going to the even neighbour.
        QTest::newRow("2.5") << 2.5L << 2 << 2LL;
    }
    void roundingClamps()
    {
        QFETCH(long double, value);
        QFETCH(int, pixel);
        QFETCH(long long, rounded);
        QCOMPARE(roundPixel(value), pixel);
        QCOMPARE(roundHalfEven(value), rounded);
        // gridStep is roundPixel with a floor of one, so NaN, zero or negative input still gives a
        // step that advances.
        QCOMPARE(gridStep(value), pixel < 1 ? 1 : pixel);
    }

    void mulDivAtTheEdges_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("c");
        QTest::addColumn<int>("expected");
        // mulDiv keeps a * b wide before dividing by c and clamps only the final quotient into
        // int.
        QTest::newRow("above INT_MAX") << INT_MAX << INT_MAX << 1 << INT_MAX;
        QTest::newRow("below INT_MIN") << INT_MIN << INT_MAX << 1 << INT_MIN;
        // INT_MIN / -1 is 2^31, one above INT_MAX, so it clamps rather than trapping as plain int
        // division would.
        QTest::newRow("INT_MIN / -1") << INT_MIN << 1 << -1 << INT_MAX;
        // INT_MAX * INT_MAX overflows int, yet dividing by INT_MAX brings it back, so a product
        // clamped before the division would fail this row.
        QTest::newRow("fits again") << INT_MAX << INT_MAX << INT_MAX << INT_MAX;
        QTest::newRow("INT_MIN * INT_MIN / INT_MIN") << INT_MIN << INT_MIN << INT_MIN << INT_MIN;
    }
    void mulDivAtTheEdges()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, c);
        QFETCH(int, expected);
        QCOMPARE(mulDiv(a, b, c), expected);
    }

    void zeroDivisorsAreRefused()
    {
        // Each call passes a zero in a position the function divides by. Each must raise
        // domain_error rather than yield inf or crash.
        QVERIFY_THROWS_EXCEPTION(std::domain_error, mulDiv(1, 1, 0));
        QVERIFY_THROWS_EXCEPTION(std::domain_error, pointsFromPixels(16, 0));
        WindowGeometry w;
        w.fontPixels = 16;
        w.ppi = 96;
        QVERIFY_THROWS_EXCEPTION(std::domain_error, scaleWindow(w, 1, 0, true));
        QVERIFY_THROWS_EXCEPTION(std::domain_error, scaledForScreen(w, 96, 16, ScalingKind::Standard, 0));
        QVERIFY_THROWS_EXCEPTION(std::domain_error, scaledForScreen(w, 0, 16, ScalingKind::Chart, 96));
        QVERIFY_THROWS_EXCEPTION(std::domain_error, storedFromDesign(w, 0, 16, 10));
    }

    void edgesBeyondIntAreClamped()
    {
        WindowGeometry w;
        w.ppi = 96;
        // The far edges are the near edge plus the size. INT_MAX + INT_MAX overflows int, while
        // INT_MIN + INT_MAX is -1.
        w.controls.push_back({"far", INT_MAX, INT_MIN, INT_MAX, INT_MAX, 0, ControlSizing::Fixed});
        scaleWindow(w, 1, 1, false);
        const ControlGeometry& c = w.controls[0];
        QCOMPARE(c.left, INT_MAX);
        QCOMPARE(c.width, 0);  // the right edge is clamped to the left one
        QCOMPARE(c.top, INT_MIN);
        QCOMPARE(c.height, INT_MAX);  // bottom -1, top INT_MIN: the difference clamped
        // Scaling by three once more keeps the edge pinned at INT_MAX instead of wrapping
        // negative.
        scaleWindow(w, 3, 1, false);
        QCOMPARE(w.controls[0].left, INT_MAX);
    }

    void widthsAreBounded()
    {
        // Widths over 1000 are refused outright, so no caller can ask for a string whose length
        // follows a number.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, formatFixed(1.5L, 2, ',', INT_MAX));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, formatFixed(1.5L, 2, ',', 1001));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, formatInt(7, INT_MAX));
        // At the limit the output is padded to exactly the width asked for.
        QCOMPARE(formatFixed(1.5L, 2, ',', 1000).size(), size_t(1000));
        // A negative width is treated as no padding. The plain digits come back, with ',' as the
        // decimal sign and two places.
        QCOMPARE(formatInt(7, INT_MIN), std::string("7"));
        QCOMPARE(formatFixed(1.5L, 2, ',', -5), std::string("1,50"));
    }
};

// No application object is created, since the functions under test need none.
QTEST_APPLESS_MAIN(TestCoreTotality)
#include "test_core_totality.moc"
