#include "core/scaling.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace mensurio {

namespace {

int clampToInt(long long v)
{
    if (v > INT_MAX)
        return INT_MAX;
    if (v < INT_MIN)
        return INT_MIN;
    return static_cast<int>(v);
}

// Edges far outside any screen must not overflow on their way.
int addSaturated(int a, int b) { return clampToInt(static_cast<long long>(a) + b); }
int subSaturated(int a, int b) { return clampToInt(static_cast<long long>(a) - b); }

}  // namespace

int mulDiv(int a, int b, int c)
{
    if (c == 0)
        throw std::domain_error("mulDiv: division by zero");
    const long long num = static_cast<long long>(a) * b;
    const long long q = num / c;
    const long long r = num % c;
    long long result = q;
    // halves and above go away from zero
    if (2 * std::llabs(r) >= std::llabs(static_cast<long long>(c)))
        result += ((num < 0) != (c < 0)) ? -1 : 1;
    return clampToInt(result);
}

long long roundHalfEven(long double v)
{
    if (std::isnan(v))
        return 0;
    // 2^63: the first value a long long cannot hold.
    constexpr long double limit = 9223372036854775808.0L;
    if (v >= limit)
        return LLONG_MAX;
    if (v < -limit)
        return LLONG_MIN;
    const long double fl = std::floor(v);
    const long double diff = v - fl;
    long long n = static_cast<long long>(fl);
    if ((diff > 0.5L || (diff == 0.5L && (n % 2 != 0))) && n < LLONG_MAX)
        ++n;
    return n;
}

int pointsFromPixels(int pixels, int ppi) { return mulDiv(pixels, 72, ppi); }
int pixelsFromPoints(int points, int ppi) { return mulDiv(points, ppi, 72); }

const ControlGeometry* WindowGeometry::find(const std::string& name) const
{
    for (const auto& c : controls)
        if (c.name == name)
            return &c;
    return nullptr;
}

static int scaledFontPixels(int pixels, int ppi, int M, int D)
{
    return pixelsFromPoints(mulDiv(pointsFromPixels(pixels, ppi), M, D), ppi);
}

// Edges are scaled, sizes are the differences of the scaled edges.
static void scaleEdges(ControlGeometry& c, int M, int D)
{
    const int left = mulDiv(c.left, M, D);
    const int top = mulDiv(c.top, M, D);
    const int right = mulDiv(addSaturated(c.left, c.width), M, D);
    const int bottom = mulDiv(addSaturated(c.top, c.height), M, D);
    c.left = left;
    c.top = top;
    c.width = subSaturated(right, left);
    c.height = subSaturated(bottom, top);
}

void scaleWindow(WindowGeometry& w, int M, int D, bool scalingStep)
{
    for (auto& c : w.controls) {
        scaleEdges(c, M, D);
        if (c.fontPixels)
            c.fontPixels = scaledFontPixels(c.fontPixels, w.ppi, M, D);
    }
    w.clientWidth = mulDiv(w.clientWidth, M, D);
    w.clientHeight = mulDiv(w.clientHeight, M, D);
    if (scalingStep)
        w.fontPixels = scaledFontPixels(w.fontPixels, w.ppi, M, D);
}

void loadTimeConversion(WindowGeometry& w, int storedPpi, int storedTextHeight, int screenPpi)
{
    if (screenPpi != storedPpi)
        w.fontPixels = mulDiv(w.fontPixels, screenPpi, storedPpi);
    w.ppi = screenPpi;
    const int measured = mulDiv(storedTextHeight, screenPpi, storedPpi);
    if (measured != storedTextHeight)
        scaleWindow(w, measured, storedTextHeight, false);
}

void creationScaling(WindowGeometry& w, ScalingKind kind)
{
    const int P = w.ppi;
    if (P != DesignPixelsPerInch) {
        if (kind == ScalingKind::Chart)
            scaleWindow(w, 123, 100, true);
        else
            scaleWindow(w, DesignPixelsPerInch, P, true);
        const long long points =
            roundHalfEven(static_cast<long double>(w.fontPoints()) * DesignPixelsPerInch / P);
        w.fontPixels = pixelsFromPoints(clampToInt(points), P);
    }
    if (kind == ScalingKind::Chart)
        w.fontPixels = pixelsFromPoints(P >= 100 ? 8 : 10, P);
}

WindowGeometry scaledForScreen(WindowGeometry stored, int storedPpi, int storedTextHeight, ScalingKind kind,
                               int screenPpi)
{
    stored.ppi = storedPpi;
    loadTimeConversion(stored, storedPpi, storedTextHeight, screenPpi);
    creationScaling(stored, kind);
    return stored;
}

WindowGeometry storedFromDesign(const WindowGeometry& atDesign, int storedPpi, int storedTextHeight,
                                int storedFontPixels)
{
    WindowGeometry w = atDesign;
    w.ppi = storedPpi;
    w.fontPixels = storedFontPixels;
    // The inverse of the load-time conversion from the stored resolution to
    // 120 ppi, which scales by the ratio of the text heights.
    const int D = mulDiv(storedTextHeight, DesignPixelsPerInch, storedPpi);
    const int M = storedTextHeight;
    if (M == D)
        return w;
    for (auto& c : w.controls) {
        scaleEdges(c, M, D);
        if (c.fontPixels)
            c.fontPixels = mulDiv(c.fontPixels, M, D);
    }
    w.clientWidth = mulDiv(w.clientWidth, M, D);
    w.clientHeight = mulDiv(w.clientHeight, M, D);
    return w;
}

}  // namespace mensurio
