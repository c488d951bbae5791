// The chart geometry on arbitrary picture sizes, shown classes and pointer
// positions: the grid lies inside the picture, evenly spaced, thick every
// tenth line and recorded in the position tables; class lines start at the
// origin; every line's pixels form an unbroken run from its start towards its
// end; the pointer read-outs are monotone and give back the pixel they came
// from.
#include "core/chartgeometry.h"

#include "fuzzinput.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

using namespace mensurio;

namespace {

void require(bool ok)
{
    if (!ok)
        std::abort();
}

long long distance(int a, int b) { return std::llabs(static_cast<long long>(a) - b); }

void checkLine(ChartPoint from, ChartPoint to)
{
    const long long n = std::max(distance(from.x, to.x), distance(from.y, to.y));
    std::vector<ChartPoint> pixels;
    try {
        pixels = linePixels(from, to);
    } catch (const std::length_error&) {
        require(n > MaxLinePixels);
        return;
    }
    require(n <= MaxLinePixels);
    require(static_cast<long long>(pixels.size()) == n);
    if (n == 0)
        return;
    require(pixels.front() == from);
    const bool xMajor = distance(from.x, to.x) >= distance(from.y, to.y);
    for (size_t i = 0; i < pixels.size(); ++i) {
        const ChartPoint p = pixels[i];
        // Inside the box of the two ends.
        require(p.x >= std::min(from.x, to.x) && p.x <= std::max(from.x, to.x));
        require(p.y >= std::min(from.y, to.y) && p.y <= std::max(from.y, to.y));
        if (i == 0)
            continue;
        const ChartPoint q = pixels[i - 1];
        // One step along the longer axis, at most one along the other, always
        // towards the end.
        const long long major = xMajor ? distance(p.x, q.x) : distance(p.y, q.y);
        const long long minor = xMajor ? distance(p.y, q.y) : distance(p.x, q.x);
        require(major == 1 && minor <= 1);
        require(distance(p.x, to.x) <= distance(q.x, to.x) && distance(p.y, to.y) <= distance(q.y, to.y));
    }
    // The excluded end is the next step.
    const ChartPoint last = pixels.back();
    require(distance(last.x, to.x) <= 1 && distance(last.y, to.y) <= 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzReader in(data, size);
    const uint8_t modes = in.byte();
    // Window-sized pictures most of the time (the work grows with the size),
    // any int now and then.
    const int width = (modes & 1) ? in.int32() : in.int16() % 2048;
    const int height = (modes & 2) ? in.int32() : in.int16() % 2048;
    const uint8_t shown = in.byte();

    ChartState state;
    state.showAll();
    for (int c = 0; c < ClassCount; ++c)
        if (!(shown & (1 << c)))
            state.setClassShown(c, false);

    const ChartDrawing d = planChart(state, width, height);
    const int W = state.width;
    const int H = state.height;
    require(W >= 0 && W <= MaxChartSide && H >= 0 && H <= MaxChartSide);
    require(W == std::min(std::max(width, 0), MaxChartSide) &&
            H == std::min(std::max(height, 0), MaxChartSide));
    require(state.pixelsPerCm == static_cast<long double>(H) / 100);
    require(state.pixelsPerKg == static_cast<long double>(H) / 10);
    const int s = d.gridStep;
    require(s >= 1 && s == gridStep(state.pixelsPerCm));

    // Horizontal lines from the bottom up, vertical ones left to right, one
    // step apart, inside the picture, thick every tenth.
    require(static_cast<int>(d.horizontal.size()) == H / s + 1);
    require(static_cast<int>(d.vertical.size()) == W / s + 1);
    for (size_t i = 0; i < d.horizontal.size(); ++i) {
        const GridLine& g = d.horizontal[i];
        require(g.from.x == 0 && g.to.x == W && g.from.y == g.to.y);
        require(g.from.y == H - static_cast<int>(i) * s && g.from.y >= 0 && g.from.y <= H);
        require(g.thick == (i % 10 == 0));
        if (g.thick && i / 10 < LinePositionCount)
            require(state.cmLinePositions[i / 10] == g.from.y);
    }
    for (size_t i = 0; i < d.vertical.size(); ++i) {
        const GridLine& g = d.vertical[i];
        require(g.from.y == 0 && g.to.y == H && g.from.x == g.to.x);
        require(g.from.x == static_cast<int>(i) * s && g.from.x <= W);
        require(g.thick == (i % 10 == 0));
        if (g.thick && i / 10 < LinePositionCount)
            require(state.kgLinePositions[i / 10] == g.from.x);
    }

    // The shown classes in order, each from the origin to the top edge, the
    // steeper tension slope further right.
    size_t k = 0;
    for (int c = 0; c < ClassCount; ++c) {
        if (!(shown & (1 << c)))
            continue;
        require(k < d.classLines.size());
        const ClassLine& l = d.classLines[k++];
        require(l.cls == c && l.from == (ChartPoint{0, H}) && l.to.y == 0 && l.to.x >= 0);
        for (const ClassLine& m : d.classLines)
            if (ClassSlopes[m.cls] > ClassSlopes[c])
                require(m.to.x >= l.to.x);
        // Pixel by pixel only on window-sized pictures: the long lines of
        // the largest ones take milliseconds each.
        if (H <= 2048)
            checkLine(l.from, l.to);
    }
    require(k == d.classLines.size());
    // Every reference string is shorter than a metre: its point lies between
    // the bottom and top edges, right of the origin.
    for (const PointMark& m : d.points) {
        require(state.pointShown[static_cast<size_t>(m.point)]);
        require(m.centre.y >= 0 && m.centre.y <= H && m.centre.x >= 0);
    }

    // Pointer read-outs over the picture and beyond it.
    const int pointers = in.byte() % 8;
    for (int i = 0; i < pointers; ++i) {
        const int x = in.int32();
        const int y = in.int32();
        if (H == 0)
            continue;  // no scale yet
        const long double kg = pointerTension(x, state.pixelsPerKg);
        const long double cm = pointerLength(y, state.pixelsPerCm);
        require(std::isfinite(kg) && std::isfinite(cm));
        // Back to the pixel it was read at.
        require(roundPixel(kg * state.pixelsPerKg) == x);
        require(roundPixel((100 - cm) * state.pixelsPerCm) == y);
        if (x < INT_MAX)
            require(pointerTension(x + 1, state.pixelsPerKg) > kg);
        if (y < INT_MAX)
            require(pointerLength(y + 1, state.pixelsPerCm) < cm);
    }

    // Lines between arbitrary points.
    const int lines = in.byte() % 4;
    for (int i = 0; i < lines; ++i) {
        const uint8_t how = in.byte();
        ChartPoint a, b;
        a.x = (how & 1) ? in.int32() : in.int16() % 2048;
        a.y = (how & 2) ? in.int32() : in.int16() % 2048;
        b.x = (how & 4) ? in.int32() : in.int16() % 2048;
        b.y = (how & 8) ? in.int32() : in.int16() % 2048;
        // Refusals are cheap; of the lines drawn, the long ones cost
        // milliseconds each, so only window-sized ones are walked.
        const long long n = std::max(distance(a.x, b.x), distance(a.y, b.y));
        if (n > MaxLinePixels || n <= (1 << 16))
            checkLine(a, b);
    }
    return 0;
}
