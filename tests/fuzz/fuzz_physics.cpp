// The five numeric cores on arbitrary inputs: finite results or one of the
// three arithmetic errors, nothing else.
#include "core/stringphysics.h"

#include "fuzzinput.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

using namespace mensurio;

static bool finite(long double v) { return std::isfinite(v); }

static void checkError(const MathError& e)
{
    const std::string m = e.what();
    if (m != "Invalid floating point operation" && m != "Floating point division by zero" &&
        m != "Floating point overflow")
        std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    long double v[5] = {};
    const size_t each = size >= 50 ? 10 : 8;
    if (size < 5 * each)
        return 0;
    for (int i = 0; i < 5; ++i) {
        if (each == 10) {
            v[i] = canonicalLongDouble(data + 10 * i);
        } else {
            double d;
            std::memcpy(&d, data + 8 * i, 8);
            v[i] = d;
        }
        // Field conversion never yields these.
        if (!std::isfinite(v[i]))
            return 0;
    }
    try {
        const TensionResult r = solveTension(v[0], v[1], v[2], v[3], v[4]);
        if (!finite(r.tensionKg) || !finite(r.tensionLb) || !finite(r.breakingKg) || !finite(r.loadPercent))
            std::abort();
    } catch (const MathError& e) {
        checkError(e);
    }
    try {
        const DiameterResult r = solveDiameter(v[0], v[1], v[2], v[3]);
        if (!finite(r.mm) || !finite(r.inch))
            std::abort();
    } catch (const MathError& e) {
        checkError(e);
    }
    try {
        if (!finite(solveFrequency(v[0], v[1], v[2], v[3])))
            std::abort();
    } catch (const MathError& e) {
        checkError(e);
    }
    try {
        const LengthResult r = solveLength(v[0], v[1], v[2], v[3]);
        if (!finite(r.cm) || !finite(r.inch))
            std::abort();
    } catch (const MathError& e) {
        checkError(e);
    }
    try {
        if (!finite(solveDensity(v[0], v[1], v[2], v[3])))
            std::abort();
    } catch (const MathError& e) {
        checkError(e);
    }
    return 0;
}
