// The scaling geometry on arbitrary layouts, resolutions and factors:
// mulDiv and the rounding agree with exact references (clamped to the
// result type), a zero divisor is the only error, and scaling by a positive
// factor keeps the order of the edges and never turns a size negative.
#include "core/scaling.h"

#include "fuzzinput.h"

#include <cfenv>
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

// a * b / c, halves away from zero, in 128-bit arithmetic, then clamped.
int referenceMulDiv(int a, int b, int c)
{
    const __int128 num = static_cast<__int128>(a) * b;
    const __int128 den = c;
    const __int128 an = num < 0 ? -num : num;
    const __int128 ad = den < 0 ? -den : den;
    __int128 q = (2 * an + ad) / (2 * ad);
    if ((num < 0) != (den < 0))
        q = -q;
    if (q > INT_MAX)
        return INT_MAX;
    if (q < INT_MIN)
        return INT_MIN;
    return static_cast<int>(q);
}

long long referenceRound(long double v)
{
    if (std::isnan(v))
        return 0;
    if (v >= 9223372036854775807.0L)
        return LLONG_MAX;
    if (v < -9223372036854775808.0L)
        return LLONG_MIN;
    return std::llrint(v);  // the default rounding: halves to even
}

int anyInt(FuzzReader& in, bool wide) { return wide ? in.int32() : in.int16(); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzReader in(data, size);
    const uint8_t modes = in.byte();

    // The two roundings against their references.
    const int a = in.int32(), b = in.int32(), c = in.int32();
    if (c == 0) {
        bool refused = false;
        try {
            (void)mulDiv(a, b, c);
        } catch (const std::domain_error&) {
            refused = true;
        }
        require(refused);
    } else {
        require(mulDiv(a, b, c) == referenceMulDiv(a, b, c));
    }
    const long double v = (modes & 1) ? in.extended() : static_cast<long double>(in.real());
    require(std::fegetround() == FE_TONEAREST);
    require(roundHalfEven(v) == referenceRound(v));

    // A layout of a few controls, small numbers mostly, any int now and then.
    const bool wide = modes & 2;
    WindowGeometry w;
    w.clientWidth = anyInt(in, wide);
    w.clientHeight = anyInt(in, wide);
    w.fontPixels = in.int16();
    w.ppi = in.int16();
    const int controls = in.byte() % 6;
    for (int i = 0; i < controls; ++i) {
        ControlGeometry g;
        g.name = "c" + std::to_string(i);
        g.left = anyInt(in, wide);
        g.top = anyInt(in, wide);
        g.width = anyInt(in, wide);
        g.height = anyInt(in, wide);
        g.fontPixels = in.int16();
        g.sizing = static_cast<ControlSizing>(in.byte() % 3);
        w.controls.push_back(g);
    }
    require(controls == 0 || w.find("c0") == &w.controls[0]);
    require(w.find("missing") == nullptr);

    // A positive factor: edge order and non-negative sizes survive.
    const int M = in.int16(), D = in.int16();
    WindowGeometry scaled = w;
    // Font sizes go through points at the window's resolution.
    bool fontScales = (modes & 4) != 0;
    for (const ControlGeometry& g : w.controls)
        fontScales = fontScales || g.fontPixels != 0;
    try {
        scaleWindow(scaled, M, D, modes & 4);
        require(D != 0 && (w.ppi != 0 || !fontScales));
    } catch (const std::domain_error&) {
        require(D == 0 || (w.ppi == 0 && fontScales));
        scaled = w;
    }
    if (M > 0 && D > 0) {
        for (size_t i = 0; i < w.controls.size(); ++i) {
            const ControlGeometry& g = w.controls[i];
            const ControlGeometry& s = scaled.controls[i];
            if (g.width >= 0)
                require(s.width >= 0);
            if (g.height >= 0)
                require(s.height >= 0);
            for (size_t j = 0; j < w.controls.size(); ++j)
                if (g.left <= w.controls[j].left)
                    require(s.left <= scaled.controls[j].left);
        }
        if (w.clientWidth >= 0)
            require(scaled.clientWidth >= 0);
    }

    // The whole creation path: only a zero divisor may stop it.
    const int storedPpi = in.int16(), storedTextHeight = in.int16(), screenPpi = in.int16();
    const ScalingKind kind = (modes & 8) ? ScalingKind::Chart : ScalingKind::Standard;
    try {
        const WindowGeometry stored = storedFromDesign(w, storedPpi, storedTextHeight, w.fontPixels);
        const WindowGeometry onScreen = scaledForScreen(stored, storedPpi, storedTextHeight, kind, screenPpi);
        require(onScreen.ppi == screenPpi);
        require(onScreen.controls.size() == w.controls.size());
        // On the resolution it was designed for, a window is its design.
        if (storedPpi == DesignPixelsPerInch && screenPpi == DesignPixelsPerInch &&
            kind == ScalingKind::Standard) {
            for (size_t i = 0; i < w.controls.size(); ++i) {
                require(onScreen.controls[i].left == w.controls[i].left);
                require(onScreen.controls[i].top == w.controls[i].top);
            }
            require(onScreen.clientWidth == w.clientWidth && onScreen.clientHeight == w.clientHeight);
        }
    } catch (const std::domain_error&) {
        require(storedPpi == 0 || screenPpi == 0 || storedTextHeight == 0 ||
                mulDiv(storedTextHeight, DesignPixelsPerInch, storedPpi) == 0);
    }
    return 0;
}
