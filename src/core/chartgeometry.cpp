#include "core/chartgeometry.h"

#include "core/scaling.h"
#include "core/translate.h"

#include <climits>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace mensurio {

const long double ClassSlopes[ClassCount] = {10.62L, 13.3L, 6.67L, 20.0L, 8.3L, 9.6L};

const std::uint32_t ClassColours[ClassCount] = {
    0x000000FF,  // red
    0x00FF0000,  // blue
    0x0000F200,  // green (242)
    0x00000000,  // black
    0x00FF00FF,  // fuchsia
    0x00000080,  // maroon
};

// The dulcimer point uses 9.62 while its class line uses 9.6.
const long double PointSlopes[PointCount] = {10.62L, 13.3L, 6.67L, 20.0L, 20.0L, 20.0L, 8.3L, 9.62L};
const long double PointLengths[PointCount] = {0.648L, 0.648L, 0.61L, 0.352L, 0.328L, 0.403L, 0.667L, 0.7L};
const char* const PointLabels[PointCount] = {
    MENSURIO_TRANSLATE_NOOP("Chart", "Gitaar"), MENSURIO_TRANSLATE_NOOP("Chart", "Gitaar"),
    MENSURIO_TRANSLATE_NOOP("Chart", "Luit"),   MENSURIO_TRANSLATE_NOOP("Chart", "Mandoline"),
    MENSURIO_TRANSLATE_NOOP("Chart", "Viool"),  MENSURIO_TRANSLATE_NOOP("Chart", "Mandola"),
    MENSURIO_TRANSLATE_NOOP("Chart", "Banjo"),  MENSURIO_TRANSLATE_NOOP("Chart", "Dulcimer"),
};
const char* const PointCaptions[PointCount] = {MENSURIO_TRANSLATE_NOOP("Chart", "Nylon"),
                                               MENSURIO_TRANSLATE_NOOP("Chart", "Staal"),
                                               "",
                                               "",
                                               "",
                                               "",
                                               "",
                                               ""};
const int PointClass[PointCount] = {0, 1, 2, 3, 3, 3, 4, 5};

void ChartState::showAll()
{
    classShown.fill(true);
    pointShown.fill(true);
}

void ChartState::setClassShown(int c, bool shown)
{
    classShown.at(static_cast<size_t>(c)) = shown;
    for (int p = 0; p < PointCount; ++p)
        if (PointClass[p] == c)
            pointShown[static_cast<size_t>(p)] = shown;
}

int roundPixel(long double v)
{
    const long long n = roundHalfEven(v);
    if (n > INT_MAX)
        return INT_MAX;
    if (n < INT_MIN)
        return INT_MIN;
    return static_cast<int>(n);
}

int gridStep(long double pixelsPerCm)
{
    const int s = roundPixel(pixelsPerCm);
    return s < 1 ? 1 : s;
}

int classLineEnd(int c, long double pixelsPerKg)
{
    if (c < 0 || c >= ClassCount)
        throw std::out_of_range("no instrument class " + std::to_string(c));
    return roundPixel(ClassSlopes[c] * pixelsPerKg);
}

ChartPoint pointPosition(int p, int height, long double pixelsPerCm, long double pixelsPerKg)
{
    if (p < 0 || p >= PointCount)
        throw std::out_of_range("no reference point " + std::to_string(p));
    // Each coordinate rounded on its own, in the order written.
    ChartPoint c;
    c.x = roundPixel(PointSlopes[p] * PointLengths[p] * pixelsPerKg);
    c.y = roundPixel(height - PointLengths[p] * pixelsPerCm * 100);
    return c;
}

static int pictureSide(int v) { return v < 0 ? 0 : (v > MaxChartSide ? MaxChartSide : v); }

ChartDrawing planChart(ChartState& state, int width, int height)
{
    // One grid line per step: the sizes bound the work and the memory.
    width = pictureSide(width);
    height = pictureSide(height);
    state.width = width;
    state.height = height;
    state.pixelsPerCm = static_cast<long double>(height) / 100;
    state.pixelsPerKg = static_cast<long double>(height) / 10;

    ChartDrawing d;
    const int s = gridStep(state.pixelsPerCm);
    d.gridStep = s;
    d.horizontal.reserve(static_cast<size_t>(height / s) + 1);
    d.vertical.reserve(static_cast<size_t>(width / s) + 1);

    for (int i = 0; i <= height / s; ++i) {
        GridLine line;
        const int y = height - i * s;
        line.thick = i % 10 == 0;
        if (line.thick && i / 10 < LinePositionCount)
            state.cmLinePositions[static_cast<size_t>(i / 10)] = y;
        line.from = {0, y};
        line.to = {width, y};
        d.horizontal.push_back(line);
    }
    for (int i = 0; i <= width / s; ++i) {
        GridLine line;
        const int x = i * s;
        line.thick = i % 10 == 0;
        if (line.thick && i / 10 < LinePositionCount)
            state.kgLinePositions[static_cast<size_t>(i / 10)] = x;
        line.from = {x, 0};
        line.to = {x, height};
        d.vertical.push_back(line);
    }
    for (int c = 0; c < ClassCount; ++c) {
        if (!state.classShown[static_cast<size_t>(c)])
            continue;
        d.classLines.push_back({c, {0, height}, {classLineEnd(c, state.pixelsPerKg), 0}});
    }
    for (int p = 0; p < PointCount; ++p) {
        if (!state.pointShown[static_cast<size_t>(p)])
            continue;
        d.points.push_back({p, pointPosition(p, height, state.pixelsPerCm, state.pixelsPerKg)});
    }
    return d;
}

std::vector<ChartPoint> linePixels(ChartPoint from, ChartPoint to)
{
    const long long dx = static_cast<long long>(to.x) - from.x;
    const long long dy = static_cast<long long>(to.y) - from.y;
    const long long adx = std::llabs(dx);
    const long long ady = std::llabs(dy);
    const bool xMajor = adx >= ady;
    const long long n = xMajor ? adx : ady;
    const long long minor = xMajor ? ady : adx;
    if (n > MaxLinePixels)
        throw std::length_error("a line of " + std::to_string(n) + " pixels is too long to draw");
    const int majorSign = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const int minorSign = (xMajor ? dy : dx) < 0 ? -1 : 1;

    std::vector<ChartPoint> pixels;
    pixels.reserve(static_cast<size_t>(n));
    for (long long t = 0; t < n; ++t) {
        // Nearest to the ideal line, halves away from the start.
        const long long offset = (2 * t * minor + n) / (2 * n);
        const int a = static_cast<int>(majorSign * t);
        const int b = static_cast<int>(minorSign * offset);
        if (xMajor)
            pixels.push_back({from.x + a, from.y + b});
        else
            pixels.push_back({from.x + b, from.y + a});
    }
    return pixels;
}

long double pointerTension(int x, long double pixelsPerKg)
{
    return static_cast<long double>(x) / pixelsPerKg;
}

long double pointerLength(int y, long double pixelsPerCm)
{
    return 100 - static_cast<long double>(y) / pixelsPerCm;
}

std::string pointLabel(int p)
{
    if (p < 0 || p >= PointCount)
        throw std::out_of_range("no reference point " + std::to_string(p));
    return translatedText("Chart", PointLabels[p]);
}

std::string pointCaption(int p)
{
    if (p < 0 || p >= PointCount)
        throw std::out_of_range("no reference point " + std::to_string(p));
    const char* caption = PointCaptions[p];
    return *caption ? translatedText("Chart", caption) : std::string();
}

}  // namespace mensurio
