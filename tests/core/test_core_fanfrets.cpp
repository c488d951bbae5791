// Strings, fan frets, slots and divisions other than twelve notes: the
// geometry against the definition (each fret at its fraction of each
// string's own length), today's board for a single scale length, and the
// positions of edo-N and Scala scales of any size against hand-worked values.
#include "core/frettemplate.h"
#include "core/limits.h"
#include "core/scala.h"
#include "core/temperament.h"

#include <QtTest>

#include <cmath>

using namespace mensurio;

namespace {

using Point = TemplatePoint;

TemplateInput fan(int strings, long double treble, long double bass, int perpendicular)
{
    TemplateInput in;
    in.scaleLengthMm = treble;
    in.temperament = *findTemperament("equal");
    in.bassScaleLengthMm = bass;
    in.stringCount = strings;
    in.perpendicularFret = perpendicular;
    in.nutSpacingMm = 48;
    in.bridgeSpacingMm = 72;
    in.nutOverhangMm = 3;
    in.lastFretOverhangMm = 5;
    return in;
}

const TemplateLine& lineById(const FretTemplate& t, const std::string& id)
{
    for (const TemplateLine& l : t.lines)
        if (l.id == id)
            return l;
    throw std::runtime_error("no line " + id);
}

long double crossOf(Point a, Point b, Point c)
{
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Where the string from nut to bridge meets the line through p and q, as a
// distance from the nut along the string.
long double meetsAt(const TemplateString& s, Point p, Point q)
{
    const long double dx = s.bridge.x - s.nut.x, dy = s.bridge.y - s.nut.y;
    const long double ex = q.x - p.x, ey = q.y - p.y;
    const long double u = ((p.x - s.nut.x) * ey - (p.y - s.nut.y) * ex) / (dx * ey - dy * ex);
    return u * std::hypot(dx, dy);
}

}  // namespace

class TestCoreFanFrets : public QObject {
    Q_OBJECT
private slots:
    void singleScaleIsTodaysBoard();
    void fretPointsAtTheirFraction_data();
    void fretPointsAtTheirFraction();
    void slotsAndOutline();
    void tightestSlotsKeepApart();
    void edo12IsEqual();
    void edoPositions();
    void scalaOfAnySize_data();
    void scalaOfAnySize();
    void badInput_data();
    void badInput();
};

void TestCoreFanFrets::singleScaleIsTodaysBoard()
{
    // Without strings the drawing is today's; with strings square to the nut
    // (one scale length, one spacing) the frets stand where today's do.
    TemplateInput board;
    board.temperament = *findTemperament("pythagoras");
    TemplateInput strings = board;
    strings.stringCount = 6;
    strings.nutSpacingMm = strings.bridgeSpacingMm = 43;
    strings.perpendicularFret = 7;
    const FretTemplate today = computeFretTemplate(board, ',');
    const FretTemplate drawn = computeFretTemplate(strings, ',');
    QVERIFY(today.polygons.empty() && today.strings.empty());
    QCOMPARE(drawn.frets.size(), today.frets.size());
    for (size_t i = 0; i < today.frets.size(); ++i) {
        const std::string id = "fret-" + std::to_string(today.frets[i].fret);
        const TemplateLine& a = lineById(today, id);
        const TemplateLine& b = lineById(drawn, id);
        QCOMPARE(drawn.frets[i].mm, today.frets[i].mm);
        QCOMPARE(b.x1, a.x1);
        QCOMPARE(b.x2, a.x1);
        for (const TemplateString& s : drawn.strings)
            QCOMPARE(s.frets[i], today.frets[i].mm);
    }
    QCOMPARE(lineById(drawn, "nut").x1, 0.0L);
    QCOMPARE(lineById(drawn, "bridge").x1, board.scaleLengthMm);
}

void TestCoreFanFrets::fretPointsAtTheirFraction_data()
{
    QTest::addColumn<int>("strings");
    QTest::addColumn<double>("treble");
    QTest::addColumn<double>("bass");
    QTest::addColumn<int>("perpendicular");
    QTest::addColumn<QString>("temperament");
    QTest::newRow("7 strings, 648-686, fret 7") << 7 << 648.0 << 686.0 << 7 << "equal";
    QTest::newRow("8 strings, 25.5-27 inch, nut") << 8 << 647.7 << 685.8 << 0 << "meantone-1/4";
    QTest::newRow("18 strings, bass shorter, fret 24") << 18 << 900.0 << 800.0 << 24 << "just";
    QTest::newRow("2 strings, equal, fret 12") << 2 << 500.0 << 500.0 << 12 << "pythagoras";
    QTest::newRow("5 strings, edo-19, fret 9") << 5 << 600.0 << 650.0 << 9 << "edo-19";
}

void TestCoreFanFrets::fretPointsAtTheirFraction()
{
    QFETCH(int, strings);
    QFETCH(double, treble);
    QFETCH(double, bass);
    QFETCH(int, perpendicular);
    QFETCH(QString, temperament);
    TemplateInput in = fan(strings, treble, bass, perpendicular);
    const std::string id = temperament.toStdString();
    in.temperament = edoSteps(id) > 0 ? edoTemperament(edoSteps(id)) : *findTemperament(id);
    const FretTemplate t = computeFretTemplate(in, '.');
    QCOMPARE(int(t.strings.size()), strings);

    // The outer strings have the two scale lengths and the given spacings.
    const TemplateString& first = t.strings.front();
    const TemplateString& last = t.strings.back();
    QVERIFY(std::fabs(first.scaleLengthMm - treble) < 1e-9L);
    QVERIFY(std::fabs(last.scaleLengthMm - bass) < 1e-9L);
    QVERIFY(std::fabs(last.nut.y - first.nut.y - 48) < 1e-9L);
    QVERIFY(std::fabs(last.bridge.y - first.bridge.y - 72) < 1e-9L);
    // The centre line y = 0 joins the middles of nut and bridge.
    QVERIFY(std::fabs(first.nut.y + last.nut.y) < 1e-12L &&
            std::fabs(first.bridge.y + last.bridge.y) < 1e-12L);

    for (size_t i = 0; i < t.frets.size(); ++i) {
        const int n = t.frets[i].fret;
        const TemplateLine& l = lineById(t, "fret-" + std::to_string(n));
        for (const TemplateString& s : t.strings) {
            const long double length = std::hypot(s.bridge.x - s.nut.x, s.bridge.y - s.nut.y);
            const long double expected = fretDistance(length, in.temperament, n);
            QVERIFY2(std::fabs(s.frets[i] - expected) < 1e-9L, qPrintable(QString::number(n)));
            const long double at = meetsAt(s, {l.x1, l.y1}, {l.x2, l.y2});
            QVERIFY2(std::fabs(at - expected) < 1e-9L,
                     qPrintable(
                         QString("fret %1, string %2: %3").arg(n).arg(s.string).arg(double(at - expected))));
        }
        // Fret lines follow each other along both board edges and never cross.
        if (i > 0) {
            const TemplateLine& p = lineById(t, "fret-" + std::to_string(t.frets[i - 1].fret));
            QVERIFY(crossOf({p.x1, p.y1}, {p.x2, p.y2}, {l.x1, l.y1}) *
                        crossOf({p.x1, p.y1}, {p.x2, p.y2}, {l.x2, l.y2}) >
                    0);
            QVERIFY(l.x1 > p.x1 && l.x2 > p.x2);
        }
    }
    // The perpendicular fret's points on the outer strings share one x.
    const long double xt =
        perpendicular ? lineById(t, "fret-" + std::to_string(perpendicular)).x1 : first.nut.x;
    const size_t k = static_cast<size_t>(perpendicular - 1);
    const auto pointOn = [&](const TemplateString& s) {
        if (perpendicular == 0)
            return s.nut;
        const long double f = s.frets[k] / s.scaleLengthMm;
        return Point{s.nut.x + (s.bridge.x - s.nut.x) * f, s.nut.y + (s.bridge.y - s.nut.y) * f};
    };
    QVERIFY(std::fabs(pointOn(first).x - pointOn(last).x) < 1e-9L);
    if (perpendicular) {
        const TemplateLine& l = lineById(t, "fret-" + std::to_string(perpendicular));
        QVERIFY(std::fabs(l.x1 - l.x2) < 1e-9L);
        QVERIFY(std::fabs(xt - pointOn(first).x) < 1e-9L);
    }
}

void TestCoreFanFrets::slotsAndOutline()
{
    TemplateInput in = fan(7, 648, 686, 8);
    in.slotWidthMm = 0.55;
    const FretTemplate t = computeFretTemplate(in, '.');
    int slotCount = 0;
    for (const TemplatePolygon& p : t.polygons) {
        if (p.id == "outline") {
            // From the nut to the bridge: two of its sides are those lines.
            QCOMPARE(p.points.size(), size_t(4));
            const TemplateLine& nut = lineById(t, "nut");
            const TemplateLine& bridge = lineById(t, "bridge");
            QCOMPARE(p.points[0].x, nut.x1);
            QCOMPARE(p.points[3].y, nut.y2);
            QCOMPARE(p.points[1].x, bridge.x1);
            QCOMPARE(p.points[2].y, bridge.y2);
            continue;
        }
        ++slotCount;
        QCOMPARE(p.points.size(), size_t(4));
        const TemplateLine& l = lineById(t, "fret-" + p.id.substr(5));
        const auto distance = [](Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); };
        // A rectangle of the slot width, centred on the fret line from edge to edge.
        QVERIFY(std::fabs(distance(p.points[0], p.points[1]) - 0.55L) < 1e-9L);
        QVERIFY(std::fabs(distance(p.points[2], p.points[3]) - 0.55L) < 1e-9L);
        QVERIFY(std::fabs(distance(p.points[1], p.points[2]) - distance({l.x1, l.y1}, {l.x2, l.y2})) < 1e-9L);
        QVERIFY(std::fabs((p.points[0].x + p.points[1].x) / 2 - l.x1) < 1e-9L);
        QVERIFY(std::fabs((p.points[2].y + p.points[3].y) / 2 - l.y2) < 1e-9L);
    }
    QCOMPARE(slotCount, 24);
    in.slotWidthMm = 0;
    QCOMPARE(computeFretTemplate(in, '.').polygons.size(), size_t(1));
}

void TestCoreFanFrets::tightestSlotsKeepApart()
{
    // A slot just narrower than the narrowest gap between two fret lines is
    // taken, and its rectangle stays clear of the next one; a wider one is refused.
    TemplateInput in = fan(7, 250, 320, 0);
    const FretTemplate lines = computeFretTemplate(in, '.');
    const auto signedDistance = [](const TemplateLine& a, Point p) {
        return crossOf({a.x1, a.y1}, {a.x2, a.y2}, p) / std::hypot(a.x2 - a.x1, a.y2 - a.y1);
    };
    long double narrowest = 1e9L;
    for (size_t i = 1; i < lines.frets.size(); ++i) {
        const TemplateLine& a = lineById(lines, "fret-" + std::to_string(lines.frets[i - 1].fret));
        const TemplateLine& b = lineById(lines, "fret-" + std::to_string(lines.frets[i].fret));
        for (Point p : {Point{b.x1, b.y1}, Point{b.x2, b.y2}})
            narrowest = std::min(narrowest, std::fabs(signedDistance(a, p)));
        for (Point p : {Point{a.x1, a.y1}, Point{a.x2, a.y2}})
            narrowest = std::min(narrowest, std::fabs(signedDistance(b, p)));
    }
    in.slotWidthMm = static_cast<double>(narrowest) - 1e-6;
    QVERIFY2(templateInputProblem(in).empty(), templateInputProblem(in).c_str());
    const FretTemplate t = computeFretTemplate(in, '.');
    const long double half = in.slotWidthMm / 2.0L;
    for (size_t i = 1; i < t.frets.size(); ++i) {
        const TemplateLine& a = lineById(t, "fret-" + std::to_string(t.frets[i - 1].fret));
        const TemplatePolygon& next = t.polygons[i];
        QCOMPARE(next.id, "slot-" + std::to_string(t.frets[i].fret));
        // Slot a lies within half a slot of its line; every corner of the next beyond that.
        for (const Point& p : next.points)
            QVERIFY(std::fabs(signedDistance(a, p)) > half &&
                    signedDistance(a, p) * signedDistance(a, next.points[0]) > 0);
    }
    in.slotWidthMm = static_cast<double>(narrowest) + 0.01;
    const TemplateProblem problem = templateInputCheck(in);
    QCOMPARE(problem.field, TemplateField::SlotWidth);
    QVERIFY2(QString::fromStdString(problem.text).contains("fret 23 en fret 24"), problem.text.c_str());
}

void TestCoreFanFrets::edo12IsEqual()
{
    const Temperament edo = edoTemperament(12);
    QCOMPARE(edo.id, std::string("edo-12"));
    for (int n = 1; n <= 24; ++n)
        QCOMPARE(fretDistance(648, edo, n), fretDistance(648, *findTemperament("equal"), n));
}

void TestCoreFanFrets::edoPositions()
{
    // 19 steps, worked by hand: 648 (1 - 2^(-k/19)).
    const Temperament edo19 = edoTemperament(19);
    const struct {
        int fret;
        long double mm;
    } cases[] = {{1, 23.2139533L}, {19, 324}, {38, 486}, {57, 567}};
    for (const auto& c : cases)
        QVERIFY2(std::fabs(fretDistance(648, edo19, c.fret) - c.mm) < 1e-6L,
                 qPrintable(QString::number(c.fret)));
    TemplateInput in;
    in.temperament = edo19;
    in.fretCount = 57;
    const FretTemplate t = computeFretTemplate(in, '.');
    QCOMPARE(t.frets.size(), size_t(57));
    QVERIFY(std::fabs(t.frets[18].cents - 1200) < 1e-9L);
    QVERIFY(std::fabs(t.frets[18].centsVsEqual + 700) < 1e-9L);
    QCOMPARE(edoSteps("edo-19"), 19);
    QCOMPARE(edoSteps("edo-"), -1);
    QCOMPARE(edoSteps("edo-1x"), -1);
    QCOMPARE(edoSteps("edo-99999999999999"), INT_MAX);
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, edoTemperament(3));
}

void TestCoreFanFrets::scalaOfAnySize_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("fret");
    QTest::addColumn<double>("mm");
    // 19 notes of 1200/19 cents: as edo-19.
    QString nineteen = "19 gelijk\n19\n";
    for (int k = 1; k <= 19; ++k)
        nineteen += QString::number(1200.0 * k / 19, 'f', 12) + "\n";
    QTest::newRow("19, fret 1") << nineteen << 1 << 23.2139533;
    QTest::newRow("19, fret 20") << nineteen << 20 << 335.6069767;
    // Bohlen-Pierce: three steps of the tritave 3/1, repeating at it.
    // Worked by hand: 900 (1 - 1/r), r = 9/7, 7/5, 3, then 27/7 ...
    const QString tritave = "! bp.scl\nBohlen-Pierce, deel\n3\n9/7\n7/5\n3/1\n";
    QTest::newRow("tritave, fret 1") << tritave << 1 << 200.0;
    QTest::newRow("tritave, fret 3") << tritave << 3 << 600.0;
    QTest::newRow("tritave, fret 4") << tritave << 4 << 666.6666667;
    QTest::newRow("tritave, fret 6") << tritave << 6 << 800.0;
}

void TestCoreFanFrets::scalaOfAnySize()
{
    QFETCH(QString, text);
    QFETCH(int, fret);
    QFETCH(double, mm);
    const Temperament t = parseScala(text.toStdString(), "x.scl", ScalaNotes::Any);
    QVERIFY(!isTwelveNote(t));
    const long double L = text.contains("Bohlen") ? 900 : 648;
    QVERIFY2(std::fabs(fretDistance(L, t, fret) - mm) < 1e-6L,
             qPrintable(QString::number(double(fretDistance(L, t, fret)), 'f', 9)));
    // The window's reader still takes twelve-note octaves only.
    QVERIFY_THROWS_EXCEPTION(ScalaError, parseScala(text.toStdString(), "x.scl"));
}

void TestCoreFanFrets::badInput_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("change");
    using F = TemplateField;
    QTest::newRow("perpendicular beyond last") << int(F::PerpendicularFret) << "perpendicular 25";
    QTest::newRow("perpendicular without strings") << int(F::PerpendicularFret) << "board perpendicular 3";
    QTest::newRow("fan without strings") << int(F::BassScaleLength) << "board bass 700";
    QTest::newRow("one string, two scales") << int(F::BassScaleLength) << "strings 1";
    QTest::newRow("19 strings") << int(F::StringCount) << "strings 19";
    QTest::newRow("nut spacing below 0") << int(F::NutSpacing) << "nut -1";
    QTest::newRow("nut spacing 0") << int(F::NutSpacing) << "nut 0";
    QTest::newRow("bridge spacing nan") << int(F::BridgeSpacing) << "bridge nan";
    QTest::newRow("spacings far apart for the scale") << int(F::BridgeSpacing) << "treble 40";
    QTest::newRow("overhang") << int(F::Overhang) << "overhang 51";
    QTest::newRow("slot width") << int(F::SlotWidth) << "slot 6";
    // Found by fuzzing: strings meeting at the bridge, whose line then runs along them.
    QTest::newRow("bridge along the strings") << int(F::BassScaleLength) << "bridge 0.001";
    // Found by fuzzing: one fret and edges spreading fast, a board metres wide at the bridge.
    QTest::newRow("edges spreading to the bridge") << int(F::Overhang) << "spreading";
    QTest::newRow("diatonic edo-19") << int(F::Diatonic) << "diatonic";
    QTest::newRow("145 frets") << int(F::FretCount) << "frets 145";
}

void TestCoreFanFrets::badInput()
{
    QFETCH(int, field);
    QFETCH(QString, change);
    TemplateInput in = fan(7, 648, 686, 7);
    in.temperament = edoTemperament(19);
    QStringList words = change.split(' ');
    if (words.front() == "board") {
        in.stringCount = 0;
        in.bassScaleLengthMm = 0;
        in.perpendicularFret = 0;
        words.removeFirst();
    }
    const double v = words.size() > 1 ? words[1].toDouble() : 0;
    const QString what = words[0];
    if (what == "perpendicular")
        in.perpendicularFret = int(v);
    else if (what == "treble")
        in.scaleLengthMm = v;
    else if (what == "bass")
        in.bassScaleLengthMm = v;
    else if (what == "strings")
        in.stringCount = int(v);
    else if (what == "nut")
        in.nutSpacingMm = v;
    else if (what == "bridge")
        in.bridgeSpacingMm = words[1] == "nan" ? NAN : v;
    else if (what == "overhang")
        in.lastFretOverhangMm = v;
    else if (what == "slot")
        in.slotWidthMm = v;
    else if (what == "spreading") {
        in.fretCount = 1;
        in.bassScaleLengthMm = 0;
        in.perpendicularFret = 0;
        in.nutOverhangMm = 0;
        in.lastFretOverhangMm = 50;
    } else if (what == "diatonic")
        in.diatonic = true;
    else if (what == "frets")
        in.fretCount = int(v);
    const TemplateProblem problem = templateInputCheck(in);
    QCOMPARE(int(problem.field), field);
    QVERIFY(!problem.text.empty() && problem.text.back() == '.');
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, computeFretTemplate(in, ','));
}

QTEST_APPLESS_MAIN(TestCoreFanFrets)
#include "test_core_fanfrets.moc"
