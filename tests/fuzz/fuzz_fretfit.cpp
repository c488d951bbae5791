// Measurements as a user may type them, fitted against every temperament:
// a clear refusal or a ranking of finite numbers, never a crash or a hang.
#include "core/fretfit.h"
#include "core/temperament.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

using namespace mensurio;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2 || size > 4096)
        return 0;
    // First byte: unit and whether a scale length is given (the first line).
    const LengthUnit unit = static_cast<LengthUnit>(data[0] % 3);
    const bool withScaleLength = (data[0] & 4) != 0;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    FitInput input;
    input.accuracyMm = 0.05L + (data[0] >> 3) * 0.1L;
    size_t start = 0;
    bool first = true;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        try {
            if (first && withScaleLength) {
                first = false;
                if (const auto v = parseDecimal(line))
                    input.scaleLengthMm = *v * millimetresPer(unit);
                continue;
            }
            first = false;
            if (const auto m = parseMeasurement(line, unit))
                input.frets.push_back(*m);
        } catch (const FitError& e) {
            if (std::string(e.what()).empty())
                std::abort();
        }
    }
    try {
        const Identification r = identify(input, temperamentCatalogue());
        if (r.ranking.size() != temperamentCatalogue().size() || (r.decided && !r.tied.empty()) ||
            (!r.decided && r.tied.size() < 2))
            std::abort();
        for (const CandidateFit& f : r.ranking) {
            if (f.frets.size() != input.frets.size())
                std::abort();
            if (!std::isfinite(f.scaleLengthMm) || !std::isfinite(f.nutOffsetMm) ||
                !std::isfinite(f.rmsCents) || !std::isfinite(f.maxCents) || !std::isfinite(f.sumSquaresMm2))
                std::abort();
            for (size_t i = 1; i < f.frets.size(); ++i)
                if (f.frets[i].fret <= f.frets[i - 1].fret || f.frets[i].fret > 24 || f.frets[0].fret < 1)
                    std::abort();
        }
    } catch (const FitError& e) {
        if (std::string(e.what()).empty())
            std::abort();
    }
    return 0;
}
