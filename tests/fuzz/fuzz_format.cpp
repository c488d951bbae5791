// Number texts: every format gives a well-formed text that converts back to
// the value rounded to its decimals.
#include "core/numbertext.h"
#include "core/numericfield.h"

#include "fuzzinput.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

using namespace mensurio;

static bool wellFormedFixed(const std::string& s, char sep, int decimals)
{
    size_t i = 0;
    while (i < s.size() && s[i] == ' ')
        ++i;
    if (i < s.size() && s[i] == '-')
        ++i;
    const size_t start = i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9')
        ++i;
    if (i == start)
        return false;
    if (decimals == 0)
        return i == s.size();
    if (i >= s.size() || s[i] != sep)
        return false;
    ++i;
    const size_t frac = i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9')
        ++i;
    return i == s.size() && static_cast<int>(i - frac) == decimals;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 + sizeof(double))
        return 0;
    const char sep = (data[0] & 1) ? '.' : ',';
    long double value;
    if (size >= 1 + 10) {
        value = canonicalLongDouble(data + 1);
    } else {
        double d;
        std::memcpy(&d, data + 1, sizeof d);
        value = d;
    }
    if (std::isnan(value) || std::isinf(value)) {
        (void)formatGeneral(value, sep);
        (void)formatFixed(value, 2, sep);
        return 0;
    }
    struct F {
        const char* fmt;
        int decimals;
        size_t width;
    };
    static const F formats[] = {{"%.1f", 1, 0}, {"%.2f", 2, 0},  {"%.3f", 3, 0}, {"%.03f", 3, 0},
                                {"%f", 2, 0},   {"%7.2f", 2, 7}, {"%7.3f", 3, 7}};
    const bool huge = std::fabs(value) >= 1e18L;
    for (const F& f : formats) {
        const std::string s = formatNumber(f.fmt, value, sep);
        if (huge) {
            // the general form, still right-aligned in the width
            if (s.substr(s.find_first_not_of(' ')) != formatGeneral(value, sep) || s.size() < f.width)
                std::abort();
            continue;
        }
        if (s.size() < f.width || !wellFormedFixed(s, sep, f.decimals))
            std::abort();
        long double back = 0;
        if (!tryParseNumber(s, sep, back))
            std::abort();
        // Within half a unit of the last decimal, plus the 18-digit step.
        const long double unit = std::pow(10.0L, -f.decimals);
        const long double tolerance = unit / 2 + std::fabs(value) * 1e-17L + unit * 1e-9L;
        if (std::fabs(back - value) > tolerance)
            std::abort();
    }
    const std::string g = formatGeneral(value, sep);
    long double back = 0;
    if (!tryParseNumber(g, sep, back))
        std::abort();
    if (std::fabs(back - value) > std::fabs(value) * 6e-15L)
        std::abort();
    if (g.find(sep == ',' ? '.' : ',') != std::string::npos || g.find('+') != std::string::npos)
        std::abort();
    return 0;
}
