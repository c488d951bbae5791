// The fret template without widgets: positions against the fret list, the
// deviations from equal temperament, the drawing's lines and the tiling.
#include "core/frets.h"
#include "core/frettemplate.h"
#include "core/temperament.h"

#include <QtTest>

#include <cmath>

using namespace mensurio;

namespace {

TemplateInput input(int t, bool diatonic, std::vector<int> added = {}, int count = 24, long double mm = 648)
{
    TemplateInput in;
    in.scaleLengthMm = mm;
    in.temperament = fretWindowTemperament(t);
    in.fretCount = count;
    in.diatonic = diatonic;
    in.addedFrets = std::move(added);
    return in;
}

const TemplateLine* lineById(const FretTemplate& t, const std::string& id)
{
    for (const TemplateLine& l : t.lines)
        if (l.id == id)
            return &l;
    return nullptr;
}

}  // namespace

class TestCoreFretTemplate : public QObject {
    Q_OBJECT
private slots:
    void positionsFollowFretList_data();
    void positionsFollowFretList();
    void deviationsAreExact();
    void drawingLines();
    void labelsUseSeparator();
    void tilingCoversEveryFret_data();
    void tilingCoversEveryFret();
    void badInput_data();
    void badInput();
    void titleBlock();
};

void TestCoreFretTemplate::positionsFollowFretList_data()
{
    QTest::addColumn<int>("t");
    QTest::addColumn<bool>("diatonic");
    QTest::addColumn<QList<int>>("added");  // fret numbers
    QTest::addColumn<int>("count");
    for (int t = 0; t < TemperamentCount; ++t) {
        const QByteArray n = QByteArray::number(t);
        QTest::newRow("chromatic " + n) << t << false << QList<int>{} << 24;
        QTest::newRow("diatonic " + n) << t << true << QList<int>{} << 24;
        QTest::newRow("diatonic added " + n) << t << true << QList<int>{1, 3, 13, 23} << 24;
        QTest::newRow("chromatic 19 frets " + n) << t << false << QList<int>{} << 19;
        QTest::newRow("diatonic added 12 frets " + n) << t << true << QList<int>{6, 11} << 12;
    }
}

void TestCoreFretTemplate::positionsFollowFretList()
{
    QFETCH(int, t);
    QFETCH(bool, diatonic);
    QFETCH(QList<int>, added);
    QFETCH(int, count);

    // The fret window's list for the same state, in cm.
    FretCalculator f;
    f.boardPixelsPerCm = boardPixelsPerCm(502);
    f.initFrets(diatonic);
    for (int n : added)
        f.fretEnabled[n - 1] = 1;
    f.calculate(64.8L, t);

    const FretTemplate tp = computeFretTemplate(input(t, diatonic, {added.begin(), added.end()}, count), ',');
    int k = 0;  // list position in the fret window's list
    for (int n = 1; n <= FretTotal; ++n) {
        if (f.fretEnabled[n - 1] != 1)
            continue;
        if (n <= count) {
            QVERIFY2(size_t(k) < tp.frets.size(), qPrintable(QString("fret %1 missing").arg(n)));
            const TemplateFret& r = tp.frets[size_t(k)];
            QCOMPARE(r.fret, n);
            QVERIFY(std::fabs(static_cast<double>(r.mm) - f.fretCm[k] * 10) < 1e-9);
            QCOMPARE(r.mm, fretDistance(648, fretWindowTemperament(t), n));
            QCOMPARE(r.added, f.fretMarked[k]);
        }
        ++k;
    }
    QCOMPARE(tp.frets.size(),
             size_t(std::count_if(f.fretEnabled, f.fretEnabled + count, [](int e) { return e == 1; })));
    // Distances from the previous fret add up to the positions.
    long double sum = 0;
    for (const TemplateFret& r : tp.frets) {
        QVERIFY(r.fromPrevious > 0);
        sum += r.fromPrevious;
        QVERIFY(std::fabs(static_cast<double>(sum - r.mm)) < 1e-9);
    }
}

void TestCoreFretTemplate::deviationsAreExact()
{
    const Temperament& equal = *findTemperament("equal");
    for (int t = 0; t < TemperamentCount; ++t) {
        const FretTemplate tp = computeFretTemplate(input(t, false), '.');
        QCOMPARE(tp.frets.size(), size_t(24));
        for (const TemplateFret& r : tp.frets) {
            const int k = (r.fret - 1) % 12;
            QCOMPARE(r.centsVsEqual, static_cast<long double>(CentsTable[t][k] - 100 * (k + 1)));
            QCOMPARE(r.cents, static_cast<long double>(CentsTable[t][k] + (r.fret > 12 ? 1200 : 0)));
            QCOMPARE(r.mmVsEqual, r.mm - fretDistance(648, equal, r.fret));
            if (t == 0) {
                QCOMPARE(r.centsVsEqual, 0.0L);
                QCOMPARE(r.mmVsEqual, 0.0L);
            }
        }
    }
    // Pythagoras' wide first fret sits further from the nut.
    const FretTemplate p = computeFretTemplate(input(2, false), '.');
    QCOMPARE(p.frets[0].cents, 114.0L);
    QCOMPARE(p.frets[0].centsVsEqual, 14.0L);
    QVERIFY(p.frets[0].mmVsEqual > 4.9L && p.frets[0].mmVsEqual < 5.0L);
    QCOMPARE(p.frets[11].mmVsEqual, 0.0L);  // the octave is pure in all five
}

void TestCoreFretTemplate::drawingLines()
{
    const FretTemplate tp = computeFretTemplate(input(3, true, {3}), ',');
    const TemplateLine* nut = lineById(tp, "nut");
    const TemplateLine* bridge = lineById(tp, "bridge");
    QVERIFY(nut && bridge);
    QCOMPARE(nut->x1, 0.0L);
    QCOMPARE(nut->y2 - nut->y1, 52.0L);
    QCOMPARE(bridge->x1, 648.0L);
    QCOMPARE(bridge->x2, 648.0L);
    QVERIFY(!lineById(tp, "fret-1"));  // not in the diatonic pattern, not added
    for (const TemplateFret& r : tp.frets) {
        const TemplateLine* l = lineById(tp, "fret-" + std::to_string(r.fret));
        QVERIFY(l);
        QCOMPARE(l->layer, TemplateLayer::Frets);
        QCOMPARE(l->x1, r.mm);
        QCOMPARE(l->x2, r.mm);
        QCOMPARE(l->y1, -l->y2);  // symmetric about the centre line
        QVERIFY(l->y2 > 26 && l->y2 <= 30);
    }
    QCOMPARE(lineById(tp, "fret-24")->y2 - lineById(tp, "fret-24")->y1, 60.0L);
    const TemplateLine* edge = lineById(tp, "board-top");
    QVERIFY(edge);
    QCOMPARE(edge->layer, TemplateLayer::Outline);
    QCOMPARE(edge->x2, fretDistance(648, fretWindowTemperament(3), 24));
    // Everything drawn lies inside the extents.
    for (const TemplateLine& l : tp.lines)
        for (long double x : {l.x1, l.x2})
            QVERIFY(x >= tp.extents.x && x <= tp.extents.right());
    for (const TemplateText& s : tp.texts)
        QVERIFY(s.y >= tp.extents.y && s.y <= tp.extents.bottom());
}

void TestCoreFretTemplate::labelsUseSeparator()
{
    const FretTemplate comma = computeFretTemplate(input(0, false), ',');
    const FretTemplate point = computeFretTemplate(input(0, false), '.');
    auto find = [](const FretTemplate& t, const std::string& needle) {
        return std::any_of(t.texts.begin(), t.texts.end(),
                           [&](const TemplateText& s) { return s.text == needle; });
    };
    // Fret 12 of 648 mm at 324 mm, 19.266 mm beyond fret 11.
    QVERIFY(find(comma, "324,000 (+19,266)"));
    QVERIFY(find(point, "324.000 (+19.266)"));
    QVERIFY(find(comma, "kam 648,000"));
    QVERIFY(find(comma, "12"));
    QVERIFY(find(computeFretTemplate(input(0, true, {3}), ','), "3*"));
}

void TestCoreFretTemplate::tilingCoversEveryFret_data()
{
    QTest::addColumn<int>("paper");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<double>("length");
    QTest::addColumn<int>("pages");
    QTest::newRow("A4 portrait 648") << int(Paper::A4) << int(Orientation::Portrait) << 648.0 << 4;
    QTest::newRow("A4 landscape 648") << int(Paper::A4) << int(Orientation::Landscape) << 648.0 << 3;
    QTest::newRow("A3 landscape 648") << int(Paper::A3) << int(Orientation::Landscape) << 648.0 << 2;
    QTest::newRow("Letter portrait 650") << int(Paper::Letter) << int(Orientation::Portrait) << 650.0 << 4;
    QTest::newRow("A4 landscape 150") << int(Paper::A4) << int(Orientation::Landscape) << 150.0 << 1;
    QTest::newRow("A4 portrait 1900") << int(Paper::A4) << int(Orientation::Portrait) << 1900.0 << 11;
}

void TestCoreFretTemplate::tilingCoversEveryFret()
{
    QFETCH(int, paper);
    QFETCH(int, orientation);
    QFETCH(double, length);
    QFETCH(int, pages);
    TemplateInput in = input(2, false, {}, 24, length);
    in.lastFretWidthMm = 250;  // a wide board needs rows as well on small paper
    const FretTemplate tp = computeFretTemplate(in, ',');
    const Tiling tiling = tileTemplate(tp.extents, Paper(paper), Orientation(orientation));
    QCOMPARE(int(tiling.tiles.size()), tiling.columns * tiling.rows);
    if (tiling.rows == 1)
        QCOMPARE(int(tiling.tiles.size()), pages);
    const PageGeometry& g = tiling.page;
    for (const Tile& tile : tiling.tiles) {
        QCOMPARE(tile.drawing.w, g.content.w);
        QCOMPARE(tile.drawing.h, g.content.h);
        QCOMPARE(tile.page, tile.row * tiling.columns + tile.column + 1);
    }
    // Neighbours overlap by exactly 10 mm, and the tiles reach the extents.
    for (int i = 0; i + 1 < int(tiling.tiles.size()); ++i) {
        const Tile& a = tiling.tiles[size_t(i)];
        const Tile& b = tiling.tiles[size_t(i + 1)];
        if (a.row == b.row)
            QVERIFY(std::fabs(a.drawing.right() - b.drawing.x - TileOverlapMm) < 1e-9);
    }
    QVERIFY(tiling.tiles.front().drawing.x <= tp.extents.x);
    QVERIFY(tiling.tiles.front().drawing.y <= tp.extents.y);
    QVERIFY(tiling.tiles.back().drawing.right() >= tp.extents.right());
    QVERIFY(tiling.tiles.back().drawing.bottom() >= tp.extents.bottom());
    // Every point of every fret line appears on some sheet.
    for (const TemplateLine& l : tp.lines) {
        if (l.layer != TemplateLayer::Frets)
            continue;
        const double x = static_cast<double>(l.x1);
        for (double y = double(l.y1); y <= double(l.y2); y += 0.5) {
            const bool shown = std::any_of(tiling.tiles.begin(), tiling.tiles.end(), [&](const Tile& tile) {
                const MmRect& d = tile.drawing;
                return x >= d.x && x <= d.right() && y >= d.y && y <= d.bottom();
            });
            QVERIFY2(shown, qPrintable(QString("%1 at y %2").arg(l.id.c_str()).arg(y)));
        }
    }
    QCOMPARE(int(tiling.alignX.size()), tiling.columns - 1);
    for (size_t c = 0; c < tiling.alignX.size(); ++c) {
        // Each vertical mark lies in the overlap of the two columns it joins.
        const Tile& left = tiling.tiles[c];
        const Tile& right = tiling.tiles[c + 1];
        QVERIFY(tiling.alignX[c] > right.drawing.x && tiling.alignX[c] < left.drawing.right());
    }
    // The rulers and the title block sit on the paper, below the drawing.
    QVERIFY(g.ruler.y > g.content.bottom());
    QVERIFY(g.inchBar.y > g.ruler.bottom());
    QVERIFY(g.calibrationTextY < g.paperH);
    QVERIFY(g.titleBlock.right() <= g.paperW);
    QCOMPARE(g.ruler.w, 100.0);
}

void TestCoreFretTemplate::badInput_data()
{
    QTest::addColumn<double>("length");
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("width");
    QTest::addColumn<int>("added");
    QTest::addColumn<QString>("message");
    QTest::newRow("length zero") << 0.0 << 24 << 52.0 << 0 << "mensuur";
    QTest::newRow("length nan") << double(NAN) << 24 << 52.0 << 0 << "mensuur";
    QTest::newRow("length huge") << 1e300 << 24 << 52.0 << 0 << "mensuur";
    QTest::newRow("no frets") << 648.0 << 0 << 52.0 << 0 << "aantal frets";
    QTest::newRow("25 frets") << 648.0 << 25 << 52.0 << 0 << "aantal frets";
    QTest::newRow("width zero") << 648.0 << 24 << 0.0 << 0 << "breedte";
    QTest::newRow("width infinite") << 648.0 << 24 << double(INFINITY) << 0 << "breedte";
    QTest::newRow("added beyond count") << 648.0 << 12 << 52.0 << 13 << "fret 13";
    QTest::newRow("fret at the nut") << 650.0 << 5 << 52.0 << 0 << "stijgen";
}

void TestCoreFretTemplate::badInput()
{
    QFETCH(double, length);
    QFETCH(int, count);
    QFETCH(double, width);
    QFETCH(int, added);
    QFETCH(QString, message);
    TemplateInput in = input(0, true, added ? std::vector<int>{added} : std::vector<int>{}, count, length);
    in.nutWidthMm = width;
    if (message == QLatin1String("stijgen")) {
        // Found by fuzzing: an interval too small to move the fret off the nut.
        in.temperament.cents[4] = 1e-300L;
    }
    const QString problem = QString::fromStdString(templateInputProblem(in));
    QVERIFY2(problem.contains(message, Qt::CaseInsensitive), qPrintable(problem));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, computeFretTemplate(in, ','));
}

void TestCoreFretTemplate::titleBlock()
{
    const std::vector<std::string> title = templateTitle(input(1, true, {13, 3}), "2026-12-16", ',');
    QCOMPARE(title.size(), size_t(4));
    QCOMPARE(QString::fromStdString(title[0]), QStringLiteral("Fretmal, mensuur 648,000 mm"));
    QCOMPARE(QString::fromStdString(title[1]), QStringLiteral("Stemming: Dowland/Gerle (1610)"));
    QCOMPARE(QString::fromStdString(title[2]), QStringLiteral("Diatonisch, 24 frets, toegevoegd: 3, 13"));
    QCOMPARE(QString::fromStdString(title[3]), QStringLiteral("Datum: 2026-12-16"));
}

QTEST_APPLESS_MAIN(TestCoreFretTemplate)
#include "test_core_frettemplate.moc"
