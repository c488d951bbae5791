// Chart geometry: grid, position tables, class lines, reference points,
// line pixels and pointer read-outs, without any window.
#include "core/chartgeometry.h"
#include "core/numbertext.h"

#include <QtTest>

using namespace mensurio;

class TestCoreChart : public QObject {
    Q_OBJECT

private:
    static ChartState allShown()
    {
        ChartState s;
        s.showAll();
        return s;
    }

private slots:
    void tables()
    {
        QCOMPARE(ClassCount, 6);
        QCOMPARE(PointCount, 8);
        // Point slopes follow their class except the dulcimer (9.62 against 9.6).
        for (int p = 0; p < PointCount; ++p) {
            const int c = PointClass[p];
            if (p == 7)
                QVERIFY(PointSlopes[p] != ClassSlopes[c]);
            else
                QCOMPARE(PointSlopes[p], ClassSlopes[c]);
        }
        QCOMPARE(colourGreen(ClassColours[2]), 242);
        QCOMPARE(colourRed(ClassColours[5]), 128);
        QCOMPARE(colourBlue(ClassColours[5]), 0);
        QCOMPARE(colourRed(GridColour), 255);
        QCOMPARE(colourGreen(GridColour), 148);
        QCOMPARE(colourBlue(GridColour), 40);
    }

    void gridSteps_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("step");
        QTest::newRow("400") << 400 << 4;
        QTest::newRow("325 rounds 3.25 down") << 325 << 3;
        QTest::newRow("250 half to even") << 250 << 2;
        QTest::newRow("350 half to even") << 350 << 4;
        QTest::newRow("615") << 615 << 6;
        QTest::newRow("51") << 51 << 1;
        QTest::newRow("50 kept at one pixel") << 50 << 1;
        QTest::newRow("10 kept at one pixel") << 10 << 1;
    }
    void gridSteps()
    {
        QFETCH(int, height);
        QFETCH(int, step);
        QCOMPARE(gridStep(static_cast<long double>(height) / 100), step);
    }

    void grid400()
    {
        ChartState s = allShown();
        const ChartDrawing d = planChart(s, 480, 400);
        QCOMPARE(s.width, 480);
        QCOMPARE(s.height, 400);
        QCOMPARE(s.pixelsPerCm, 4.0L);
        QCOMPARE(s.pixelsPerKg, 40.0L);
        QCOMPARE(d.gridStep, 4);
        QCOMPARE(int(d.horizontal.size()), 101);
        QCOMPARE(int(d.vertical.size()), 121);
        for (int i = 0; i < 101; ++i) {
            const GridLine& l = d.horizontal[size_t(i)];
            QCOMPARE(l.from, (ChartPoint{0, 400 - 4 * i}));
            QCOMPARE(l.to, (ChartPoint{480, 400 - 4 * i}));
            QCOMPARE(l.thick, i % 10 == 0);
        }
        for (int i = 0; i < 121; ++i) {
            const GridLine& l = d.vertical[size_t(i)];
            QCOMPARE(l.from, (ChartPoint{4 * i, 0}));
            QCOMPARE(l.to, (ChartPoint{4 * i, 400}));
            QCOMPARE(l.thick, i % 10 == 0);
        }
        for (int k = 0; k <= 10; ++k)
            QCOMPARE(s.cmLinePositions[size_t(k)], 400 - 40 * k);
        for (int k = 0; k <= 12; ++k)
            QCOMPARE(s.kgLinePositions[size_t(k)], 40 * k);
        // Beyond the lines drawn the tables keep their zeros.
        QCOMPARE(s.cmLinePositions[11], 0);
        QCOMPARE(s.kgLinePositions[13], 0);
    }

    void positionTablesZeroBeforeDrawing()
    {
        const ChartState s;
        for (int k = 0; k < LinePositionCount; ++k) {
            QCOMPARE(s.cmLinePositions[size_t(k)], 0);
            QCOMPARE(s.kgLinePositions[size_t(k)], 0);
        }
        QCOMPARE(s.pixelsPerCm, 0.0L);
    }

    void height325()
    {
        // Grid in rounded steps, everything else on the exact scale.
        ChartState s = allShown();
        const ChartDrawing d = planChart(s, 390, 325);
        QCOMPARE(d.gridStep, 3);
        QCOMPARE(int(d.horizontal.size()), 325 / 3 + 1);
        QCOMPARE(int(d.vertical.size()), 390 / 3 + 1);
        QCOMPARE(s.cmLinePositions[9], 325 - 270);
        QCOMPARE(s.kgLinePositions[10], 300);
        // The exact scale reads 83.08 cm at the line numbered 90.
        QCOMPARE(formatFixed(pointerLength(s.cmLinePositions[9], s.pixelsPerCm), 2, '.'),
                 std::string("83.08"));
        QCOMPARE(classLineEnd(0, s.pixelsPerKg), 345);  // 10.62 * 32.5 = 345.15
    }

    void classLineEnds_data()
    {
        QTest::addColumn<int>("cls");
        QTest::addColumn<int>("end");
        QTest::newRow("red") << 0 << 425;
        QTest::newRow("blue") << 1 << 532;
        QTest::newRow("green") << 2 << 267;
        QTest::newRow("black") << 3 << 800;
        QTest::newRow("fuchsia") << 4 << 332;
        QTest::newRow("maroon") << 5 << 384;
    }
    void classLineEnds()
    {
        QFETCH(int, cls);
        QFETCH(int, end);
        QCOMPARE(classLineEnd(cls, 40.0L), end);
        ChartState s = allShown();
        const ChartDrawing d = planChart(s, 480, 400);
        QCOMPARE(int(d.classLines.size()), ClassCount);
        QCOMPARE(d.classLines[size_t(cls)].cls, cls);
        QCOMPARE(d.classLines[size_t(cls)].from, (ChartPoint{0, 400}));
        QCOMPARE(d.classLines[size_t(cls)].to, (ChartPoint{end, 0}));
    }

    void pointPositions_data()
    {
        QTest::addColumn<int>("point");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<QString>("label");
        QTest::newRow("Gitaar nylon") << 0 << 275 << 141 << "Gitaar";
        QTest::newRow("Gitaar staal") << 1 << 345 << 141 << "Gitaar";
        QTest::newRow("Luit") << 2 << 163 << 156 << "Luit";
        QTest::newRow("Mandoline") << 3 << 282 << 259 << "Mandoline";
        QTest::newRow("Viool") << 4 << 262 << 269 << "Viool";
        QTest::newRow("Mandola") << 5 << 322 << 239 << "Mandola";
        QTest::newRow("Banjo") << 6 << 221 << 133 << "Banjo";
        QTest::newRow("Dulcimer") << 7 << 269 << 120 << "Dulcimer";
    }
    void pointPositions()
    {
        QFETCH(int, point);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(QString, label);
        QCOMPARE(pointPosition(point, 400, 4.0L, 40.0L), (ChartPoint{x, y}));
        QCOMPARE(QString::fromUtf8(PointLabels[point]), label);
        ChartState s = allShown();
        const ChartDrawing d = planChart(s, 480, 400);
        QCOMPARE(int(d.points.size()), PointCount);
        QCOMPARE(d.points[size_t(point)].point, point);
        QCOMPARE(d.points[size_t(point)].centre, (ChartPoint{x, y}));
    }

    void captions()
    {
        QCOMPARE(QString::fromUtf8(PointCaptions[0]), QStringLiteral("Nylon"));
        QCOMPARE(QString::fromUtf8(PointCaptions[1]), QStringLiteral("Staal"));
        for (int p = 2; p < PointCount; ++p)
            QCOMPARE(PointCaptions[p][0], '\0');
    }

    void hiddenClasses_data()
    {
        QTest::addColumn<int>("cls");
        QTest::addColumn<QList<int>>("points");
        QTest::newRow("red") << 0 << QList<int>{0};
        QTest::newRow("blue") << 1 << QList<int>{1};
        QTest::newRow("green") << 2 << QList<int>{2};
        QTest::newRow("black hides three") << 3 << QList<int>{3, 4, 5};
        QTest::newRow("fuchsia") << 4 << QList<int>{6};
        QTest::newRow("maroon") << 5 << QList<int>{7};
    }
    void hiddenClasses()
    {
        QFETCH(int, cls);
        QFETCH(QList<int>, points);
        ChartState s = allShown();
        s.setClassShown(cls, false);
        ChartDrawing d = planChart(s, 480, 400);
        QCOMPARE(int(d.classLines.size()), ClassCount - 1);
        for (const ClassLine& l : d.classLines)
            QVERIFY(l.cls != cls);
        QCOMPARE(int(d.points.size()), PointCount - points.size());
        for (const PointMark& m : d.points)
            QVERIFY(!points.contains(m.point));
        // The grid does not depend on the flags.
        QCOMPARE(int(d.horizontal.size()), 101);
        QCOMPARE(int(d.vertical.size()), 121);

        s.setClassShown(cls, true);
        d = planChart(s, 480, 400);
        QCOMPARE(int(d.classLines.size()), ClassCount);
        QCOMPARE(int(d.points.size()), PointCount);
    }

    void allHiddenLeavesGrid()
    {
        ChartState s = allShown();
        for (int c = 0; c < ClassCount; ++c)
            s.setClassShown(c, false);
        for (bool b : s.pointShown)
            QVERIFY(!b);
        const ChartDrawing d = planChart(s, 480, 400);
        QVERIFY(d.classLines.empty());
        QVERIFY(d.points.empty());
        QCOMPARE(int(d.horizontal.size()), 101);
        QCOMPARE(int(d.vertical.size()), 121);
    }

    void linePixelsRules()
    {
        // Start included, end excluded, one pixel per step of the longer axis.
        const auto h = linePixels({0, 5}, {4, 5});
        QCOMPARE(int(h.size()), 4);
        QCOMPARE(h.front(), (ChartPoint{0, 5}));
        QCOMPARE(h.back(), (ChartPoint{3, 5}));
        QVERIFY(linePixels({3, 3}, {3, 3}).empty());
        const auto up = linePixels({0, 400}, {800, 0});
        QCOMPARE(int(up.size()), 800);
        QCOMPARE(up[0], (ChartPoint{0, 400}));
        QCOMPARE(up[479], (ChartPoint{479, 160}));  // halves away from the start
        QCOMPARE(up[2], (ChartPoint{2, 399}));
        // Steep line: y is the longer axis.
        const auto steep = linePixels({0, 400}, {267, 0});
        QCOMPARE(int(steep.size()), 400);
        for (size_t i = 0; i < steep.size(); ++i)
            QCOMPARE(steep[i].y, 400 - int(i));
        QCOMPARE(steep[200].x, 134);  // 133.5 away from the start
        QCOMPARE(steep[399].x, 266);  // 266.33
        // Reversed direction gives the mirrored pixels.
        const auto back = linePixels({4, 0}, {0, 2});
        QCOMPARE(int(back.size()), 4);
        QCOMPARE(back[0], (ChartPoint{4, 0}));
        QCOMPARE(back[1], (ChartPoint{3, 1}));  // 0.5 away from the start
        QCOMPARE(back[3], (ChartPoint{1, 2}));
    }

    void blueLeavesThroughRightEdge()
    {
        const auto line = linePixels({0, 400}, {532, 0});
        QCOMPARE(line[479].x, 479);
        QVERIFY(line[479].y >= 39 && line[479].y <= 40);
    }

    void readouts_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<char>("sep");
        QTest::addColumn<QString>("kg");
        QTest::addColumn<QString>("cm");
        QTest::newRow("top-left") << 0 << 0 << ',' << "0,000"
                                  << "100,00";
        QTest::newRow("bottom-right") << 479 << 399 << ',' << "11,975"
                                      << "0,25";
        QTest::newRow("bottom-right point") << 479 << 399 << '.' << "11.975"
                                            << "0.25";
        QTest::newRow("one pixel") << 1 << 1 << ',' << "0,025"
                                   << "99,75";
        QTest::newRow("middle") << 240 << 200 << ',' << "6,000"
                                << "50,00";
        QTest::newRow("dragged left and up") << -1 << -2 << ',' << "-0,025"
                                             << "100,50";
        QTest::newRow("dragged right and down") << 520 << 410 << ',' << "13,000"
                                                << "-2,50";
        QTest::newRow("odd pixel") << 3 << 3 << '.' << "0.075"
                                   << "99.25";
    }
    void readouts()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(char, sep);
        QFETCH(QString, kg);
        QFETCH(QString, cm);
        ChartState s = allShown();
        planChart(s, 480, 400);
        QCOMPARE(QString::fromStdString(formatNumber("%.03f", pointerTension(x, s.pixelsPerKg), sep)), kg);
        QCOMPARE(QString::fromStdString(formatNumber("%.2f", pointerLength(y, s.pixelsPerCm), sep)), cm);
    }

    void readoutsExtended()
    {
        // x / pixelsPerKg in extended precision: 1/40 is not a double.
        QCOMPARE(pointerTension(1, 40.0L), 1.0L / 40.0L);
        QCOMPARE(pointerLength(399, 4.0L), 0.25L);
        // On the 325-pixel picture one pixel is 1/32.5 kg.
        QCOMPARE(formatFixed(pointerTension(13, 32.5L), 3, ','), std::string("0,400"));
    }
};

QTEST_APPLESS_MAIN(TestCoreChart)
#include "test_core_chart.moc"
