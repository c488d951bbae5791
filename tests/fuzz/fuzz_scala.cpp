// The Scala reader on any bytes: it either gives twelve frets rising to the
// octave (or, taking any size, steps that rise), or refuses with a message
// that names a line of the text.
#include "core/scala.h"
#include "core/temperament.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

using namespace mensurio;

// A refusal names a line of the text (or none) and says more than that.
static void checkRefusal(const ScalaError& e, int lines)
{
    const std::string message = e.what();
    if (e.line() < 0 || e.line() > lines + 1)
        std::abort();
    const std::string prefix = e.line() > 0 ? "Regel " + std::to_string(e.line()) + ": " : "";
    if (message.compare(0, prefix.size(), prefix) != 0 || message.size() <= prefix.size())
        std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    int lines = 1;
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
            ++lines;
    try {
        const Temperament t = parseScala(text, "fuzz.scl");
        long double previous = 0;
        for (long double c : t.cents) {
            if (!std::isfinite(c) || c <= previous)
                std::abort();
            previous = c;
        }
        if (t.cents[11] != 1200.0L)
            std::abort();
        // Every fret of the result has a position on a real string.
        for (int n = 1; n <= 24; ++n) {
            const long double p = fretDistance(650.0L, t, n);
            if (!(p > 0 && p < 650.0L))
                std::abort();
        }
    } catch (const ScalaError& e) {
        checkRefusal(e, lines);
    }
    try {
        const Temperament t = parseScala(text, "fuzz.scl", ScalaNotes::Any);
        long double previous = 0;
        for (long double c : t.steps) {
            if (!std::isfinite(c) || c <= previous)
                std::abort();
            previous = c;
        }
    } catch (const ScalaError& e) {
        checkRefusal(e, lines);
    }
    return 0;
}
