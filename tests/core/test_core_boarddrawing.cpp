// The drawn fingerboard as a value: the board's frame and fret ridges, the
// dots under added frets and the default markers, shape by shape.
#include "core/boarddrawing.h"

#include <QtTest>

using namespace mensurio;

namespace {

const BoardColours Colours{0xD4D0C8, 0xFFFFFF, 0x808080};
const BoardFrame Frame = boardFrame(502, 52);

PictureShape rect(int left, int top, int right, int bottom, Rgb colour)
{
    return {PictureShape::Kind::Rect, left, top, right, bottom, colour};
}

// A two-pixel ridge in columns x and x + 1, rows top to bottom - 1.
void addRidge(PictureDrawing& d, int x, int top, int bottom, Rgb first, Rgb second)
{
    d.shapes.push_back(rect(x, top, x + 1, bottom, first));
    d.shapes.push_back(rect(x + 1, top, x + 2, bottom, second));
}

PictureDrawing expectedBoard(const QList<int>& frets)
{
    PictureDrawing d;
    d.background = Colours.face;
    d.shapes = {rect(0, 0, 501, 1, Colours.highlight), rect(0, 0, 1, 51, Colours.highlight),
                rect(0, 50, 501, 52, Colours.shadow), rect(500, 0, 502, 51, Colours.shadow)};
    for (int x : frets)
        addRidge(d, x, 1, 49, Colours.highlight, Colours.shadow);
    return d;
}

PictureDrawing expectedDots(const QList<int>& dots)
{
    PictureDrawing d;
    d.background = Colours.face;
    for (int x : dots)
        d.shapes.push_back({PictureShape::Kind::Dot, x - 2, 0, x + 2, 5, RedRgb});
    return d;
}

PictureDrawing expectedMarkers(const QList<int>& markers)
{
    PictureDrawing d;
    d.background = Colours.face;
    for (int x : markers) {
        const bool octave = x == 325 || x == 487;  // frets 12 and 24
        addRidge(d, x, 0, 10, octave ? RedRgb : Colours.highlight, octave ? MaroonRgb : Colours.shadow);
    }
    return d;
}

const QList<int> Chromatic = {36,  71,  103, 134, 163, 190, 216, 240, 263, 285, 305, 325,
                              343, 360, 376, 392, 406, 420, 433, 445, 456, 467, 477, 487};
const QList<int> DiatonicWithFret3 = {71,  103, 134, 163, 216, 263, 285, 325,
                                      360, 392, 406, 433, 456, 467, 487};

}  // namespace

class TestCoreBoardDrawing : public QObject {
    Q_OBJECT
private slots:
    void drawing_data();
    void drawing();
    void lines_data();
    void lines();
};

void TestCoreBoardDrawing::drawing_data()
{
    QTest::addColumn<bool>("computed");
    QTest::addColumn<bool>("diatonic");
    QTest::addColumn<QList<int>>("added");  // fret indices switched on
    QTest::addColumn<bool>("defaultsDrawn");
    QTest::addColumn<QList<int>>("frets");
    QTest::addColumn<QList<int>>("dots");
    QTest::addColumn<bool>("markersDue");
    QTest::addColumn<QList<int>>("markers");

    QTest::newRow("chromatic") << true << false << QList<int>{} << false << Chromatic << QList<int>{} << true
                               << Chromatic;
    QTest::newRow("diatonic, fret 3 added") << true << true << QList<int>{2} << false << DiatonicWithFret3
                                            << QList<int>{103} << true << DiatonicWithFret3;
    QTest::newRow("markers already drawn") << true << true << QList<int>{2} << true << DiatonicWithFret3
                                           << QList<int>{103} << false << QList<int>{};
    QTest::newRow("before any computation")
        << false << false << QList<int>{} << false << QList<int>{} << QList<int>{} << false << QList<int>{};
}

void TestCoreBoardDrawing::drawing()
{
    QFETCH(bool, computed);
    QFETCH(bool, diatonic);
    QFETCH(QList<int>, added);
    QFETCH(bool, defaultsDrawn);
    QFETCH(QList<int>, frets);
    QFETCH(QList<int>, dots);
    QFETCH(bool, markersDue);
    QFETCH(QList<int>, markers);

    FretCalculator f;
    f.boardPixelsPerCm = boardPixelsPerCm(502);
    f.initFrets(diatonic);
    for (int i : added)
        f.fretEnabled[i] = 1;
    if (computed)
        f.calculate(64.8L, 0);
    f.defaultsDrawn = defaultsDrawn;

    const BoardDrawing d = boardDrawing(f, 0, diatonic, Frame, Colours);
    QVERIFY(d.board == expectedBoard(frets));
    QVERIFY(d.addedFrets == expectedDots(dots));
    QCOMPARE(d.defaultMarkers.has_value(), markersDue);
    if (markersDue)
        QVERIFY(*d.defaultMarkers == expectedMarkers(markers));
}

// The pen's rule: start included, end excluded, either direction; a width-2
// pen adds the row above or the column to the left.
void TestCoreBoardDrawing::lines_data()
{
    QTest::addColumn<QList<int>>("line");  // x1, y1, x2, y2, pen width
    QTest::addColumn<QList<int>>("rect");  // left, top, right, bottom; empty for none

    QTest::newRow("rightwards") << QList<int>{0, 0, 501, 0, 1} << QList<int>{0, 0, 501, 1};
    QTest::newRow("leftwards") << QList<int>{10, 3, 4, 3, 1} << QList<int>{5, 3, 11, 4};
    QTest::newRow("downwards") << QList<int>{7, 1, 7, 49, 1} << QList<int>{7, 1, 8, 49};
    QTest::newRow("upwards") << QList<int>{7, 49, 7, 1, 1} << QList<int>{7, 2, 8, 50};
    QTest::newRow("wide horizontal") << QList<int>{0, 51, 501, 51, 2} << QList<int>{0, 50, 501, 52};
    QTest::newRow("wide vertical") << QList<int>{501, 0, 501, 51, 2} << QList<int>{500, 0, 502, 51};
    QTest::newRow("a point") << QList<int>{3, 3, 3, 3, 1} << QList<int>{};
    QTest::newRow("slanted") << QList<int>{0, 0, 5, 5, 1} << QList<int>{};
}

void TestCoreBoardDrawing::lines()
{
    QFETCH(QList<int>, line);
    QFETCH(QList<int>, rect);
    const std::optional<PictureShape> s = lineShape(line[0], line[1], line[2], line[3], 0x123456, line[4]);
    QCOMPARE(s.has_value(), !rect.isEmpty());
    if (s)
        QVERIFY(*s == ::rect(rect[0], rect[1], rect[2], rect[3], 0x123456));
}

QTEST_APPLESS_MAIN(TestCoreBoardDrawing)
#include "test_core_boarddrawing.moc"
