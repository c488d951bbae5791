// Display scaling as geometry: the load-time conversion and each window's
// scaling step, fed with the stored layouts of the four windows.
#include "core/scaling.h"

#include <QtTest>

using namespace mensurio;

namespace {

struct Stored {
    int ppi, textHeight, fontPixels;
    ScalingKind kind;
};
const Stored kMain{120, 16, 10, ScalingKind::Standard};
const Stored kFrets{96, 16, 14, ScalingKind::Standard};
const Stored kChart{96, 13, 11, ScalingKind::Chart};
const Stored kAbout{120, 16, 14, ScalingKind::Standard};

WindowGeometry onScreen(const WindowGeometry& design, const Stored& s, int ppi)
{
    return scaledForScreen(storedFromDesign(design, s.ppi, s.textHeight, s.fontPixels), s.ppi, s.textHeight,
                           s.kind, ppi);
}

WindowGeometry chartDesign()
{
    WindowGeometry d;
    d.clientWidth = 578;
    d.clientHeight = 566;
    d.controls.push_back({"Image1", 48, 114, 480, 400, 0, ControlSizing::Fixed});
    d.controls.push_back({"Edit1", 473, 25, 56, 25, 0, ControlSizing::EditHeight});
    return d;
}

}  // namespace

class ScalingTest : public QObject {
    Q_OBJECT
private slots:
    void mulDivRoundsHalvesAwayFromZero_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("m");
        QTest::addColumn<int>("d");
        QTest::addColumn<int>("expected");
        QTest::newRow("7.5 up") << 6 << 120 << 96 << 8;
        QTest::newRow("exact") << 8 << 120 << 96 << 10;
        QTest::newRow("below half") << 11 << 72 << 96 << 8;  // 8.25
        QTest::newRow("10.5 up") << 14 << 72 << 96 << 11;
        QTest::newRow("negative half") << -6 << 120 << 96 << -8;
        QTest::newRow("chart right edge") << 429 << 123 << 100 << 528;   // 527.67
        QTest::newRow("chart bottom edge") << 418 << 123 << 100 << 514;  // 514.14
    }
    void mulDivRoundsHalvesAwayFromZero()
    {
        QFETCH(int, a);
        QFETCH(int, m);
        QFETCH(int, d);
        QFETCH(int, expected);
        QCOMPARE(mulDiv(a, m, d), expected);
    }

    void roundHalfEvenGoesToEvenNeighbour()
    {
        QCOMPARE(roundHalfEven(12.5L), 12LL);
        QCOMPARE(roundHalfEven(17.5L), 18LL);
        QCOMPARE(roundHalfEven(3.25L), 3LL);
        QCOMPARE(roundHalfEven(2.5000001L), 3LL);
        QCOMPARE(roundHalfEven(-2.5L), -2LL);
    }

    // Window fonts on a 96 ppi screen, step by step as the windows go through
    // conversion, scaling and the font step.
    void windowFontsAt96_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("points");
        QTest::newRow("main") << 0 << 10;
        QTest::newRow("frets") << 1 << 18;
        QTest::newRow("chart") << 2 << 10;
        QTest::newRow("about") << 3 << 12;
    }
    void windowFontsAt96()
    {
        QFETCH(int, which);
        QFETCH(int, points);
        const Stored s[] = {kMain, kFrets, kChart, kAbout};
        WindowGeometry d;
        d.clientWidth = 100;
        d.clientHeight = 100;
        const WindowGeometry w = onScreen(d, s[which], 96);
        QCOMPARE(w.fontPoints(), points);
    }

    void mainFontIntermediateSteps()
    {
        // 10 px stored at 120 ppi: 8 px (6 pt) at 96, 8 pt after 120/96, 10 pt after the font step.
        WindowGeometry w;
        w.fontPixels = 10;
        w.ppi = 120;
        loadTimeConversion(w, 120, 16, 96);
        QCOMPARE(w.fontPixels, 8);
        QCOMPARE(w.fontPoints(), 6);
        scaleWindow(w, 120, 96, true);
        QCOMPARE(w.fontPoints(), 8);
    }

    void aboutFontIntermediateSteps()
    {
        // 14 px at 120 becomes 11 px (8 pt), then 10 pt, then 12 pt (12.5 to even).
        WindowGeometry w;
        w.fontPixels = 14;
        w.ppi = 120;
        loadTimeConversion(w, 120, 16, 96);
        QCOMPARE(w.fontPixels, 11);
        QCOMPARE(w.fontPoints(), 8);
        scaleWindow(w, 120, 96, true);
        QCOMPARE(w.fontPoints(), 10);
        WindowGeometry fresh;
        fresh.clientWidth = 1;
        fresh.clientHeight = 1;
        QCOMPARE(onScreen(fresh, kAbout, 96).fontPoints(), 12);
    }

    void chartImageOnBothScreens_data()
    {
        QTest::addColumn<int>("ppi");
        QTest::newRow("96") << 96;
        QTest::newRow("120") << 120;
    }
    void chartImageOnBothScreens()
    {
        QFETCH(int, ppi);
        const WindowGeometry stored = storedFromDesign(chartDesign(), 96, 13, 11);
        const ControlGeometry* s = stored.find("Image1");
        QCOMPARE(s->left, 39);
        QCOMPARE(s->top, 93);
        QCOMPARE(s->width, 390);
        QCOMPARE(s->height, 325);
        const WindowGeometry w = onScreen(chartDesign(), kChart, ppi);
        const ControlGeometry* img = w.find("Image1");
        QCOMPARE(img->left, 48);
        QCOMPARE(img->top, 114);
        QCOMPARE(img->width, 480);
        QCOMPARE(img->height, 400);
        QCOMPARE(img->left + img->width, 528);
        QCOMPARE(img->top + img->height, 514);
        // 8 points from 100 ppi up, 10 below; 13 pixels high either way
        QCOMPARE(w.fontPoints(), ppi >= 100 ? 8 : 10);
        QCOMPARE(w.fontPixels, 13);
    }

    void mainWindowClientAreaAt120IsTheDesign()
    {
        WindowGeometry d;
        d.clientWidth = 677;
        d.clientHeight = 475;
        d.controls.push_back({"GroupBox2", 10, 0, 501, 464, 0, ControlSizing::Fixed});
        d.controls.push_back({"noten", 9, 89, 152, 320, 15, ControlSizing::Fixed});
        const WindowGeometry w = onScreen(d, kMain, 120);
        QCOMPARE(w.clientWidth, 677);
        QCOMPARE(w.clientHeight, 475);
        QCOMPARE(w.fontPixels, 10);
        const ControlGeometry* g = w.find("GroupBox2");
        QCOMPARE(g->left, 10);
        QCOMPARE(g->width, 501);
        QCOMPARE(g->height, 464);
        QCOMPARE(w.find("noten")->fontPixels, 15);
    }

    void mainWindowAt96ScalesByTextHeightThenBack()
    {
        // Load time: "0" measures 13 instead of 16, so 13/16; then 120/96.
        WindowGeometry d;
        d.clientWidth = 677;
        d.clientHeight = 475;
        const WindowGeometry w = onScreen(d, kMain, 96);
        QCOMPARE(w.clientWidth, mulDiv(mulDiv(677, 13, 16), 120, 96));
        QCOMPARE(w.clientHeight, mulDiv(mulDiv(475, 13, 16), 120, 96));
    }

    void fretBoardIs502PixelsWideOnBothScreens()
    {
        WindowGeometry d;
        d.clientWidth = 651;
        d.clientHeight = 580;
        d.controls.push_back({"Image1", 16, 176, 502, 52, 0, ControlSizing::Fixed});
        for (int ppi : {96, 120}) {
            const WindowGeometry w = onScreen(d, kFrets, ppi);
            QCOMPARE(w.find("Image1")->width, 502);
            QCOMPARE(w.find("Image1")->left, 16);
            QCOMPARE(w.clientWidth, 651);
        }
    }

    void edgesScaleRelativeToParentAndSizesAreTheirDifference()
    {
        WindowGeometry w;
        w.ppi = 96;
        w.controls.push_back({"a", 1, 1, 1, 1, 0, ControlSizing::Fixed});
        scaleWindow(w, 3, 2, false);
        // left 1.5 -> 2, right 3 -> 3: width 1, not round(1.5)
        QCOMPARE(w.controls[0].left, 2);
        QCOMPARE(w.controls[0].width, 1);
    }
};

QTEST_APPLESS_MAIN(ScalingTest)
#include "test_core_scaling.moc"
