// Field-text conversion: every input either converts to a finite number or is
// refused with the exact message, and the decision agrees with an
// independent recogniser of the accepted texts.
#include "core/numericfield.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

using namespace mensurio;

// Spaces, sign, digits [sep digits], [E/e sign digits], spaces.
static bool recognised(const std::string& s, char sep)
{
    size_t i = 0;
    const size_t n = s.size();
    auto digits = [&] {
        size_t start = i;
        while (i < n && s[i] >= '0' && s[i] <= '9')
            ++i;
        return i - start;
    };
    while (i < n && s[i] == ' ')
        ++i;
    if (i < n && (s[i] == '+' || s[i] == '-'))
        ++i;
    const size_t intDigits = digits();
    bool sepSeen = false;
    if (i < n && s[i] == sep) {
        sepSeen = true;
        ++i;
        digits();
    }
    if (intDigits == 0 && !sepSeen)
        return false;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < n && (s[i] == '+' || s[i] == '-'))
            ++i;
        if (digits() == 0)
            return false;
    }
    while (i < n && s[i] == ' ')
        ++i;
    return i == n;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const char sep = (data[0] & 1) ? '.' : ',';
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    long double value = 0;
    bool accepted = false;
    try {
        value = parseNumber(text, sep);
        accepted = true;
    } catch (const ConversionError& e) {
        // what() is a C string: a NUL in the text ends it there
        const std::string message = "'" + text + "' is geen geldige floating point waarde";
        if (e.text() != text || e.message() != message || std::string(e.what()) != message.c_str())
            std::abort();
    }
    if (accepted && !std::isfinite(value))
        std::abort();
    long double again = 0;
    if (tryParseNumber(text, sep, again) != accepted)
        std::abort();
    // Accepted texts are exactly the recognised ones, except those too large
    // for extended precision, which are refused.
    if (accepted && !recognised(text, sep))
        std::abort();
    if (!accepted && recognised(text, sep)) {
        const size_t e = text.find_first_of("eE");
        if (e == std::string::npos && text.size() < 4000)
            std::abort();  // without an exponent only thousands of digits can overflow
    }
    return 0;
}
