// The set-file reader on arbitrary bytes, versions 1 and 2: either a set that
// writes out and reads back as the very same set, or a SetFileError with a
// message; never another exception, a crash or a hang. A set that reads also
// computes without throwing, and each wound string's wrap inverse too.
#include "core/setfile.h"

#include <cstdint>
#include <cstdlib>
#include <string>

using namespace mensurio;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    StringSet set;
    try {
        set = readSetFile(bytes);
    } catch (const SetFileError& e) {
        if (std::string(e.what()).empty())
            std::abort();
        return 0;
    }
    if (!validateSet(set).empty())
        std::abort();
    const std::string text = writeSetFile(set);
    StringSet back;
    try {
        back = readSetFile(text);
    } catch (const SetFileError&) {
        std::abort();
    }
    if (!(back == set) || writeSetFile(back) != text)
        std::abort();
    const SetResult result = computeSet(set);
    if (result.strings.size() != set.strings.size())
        std::abort();
    for (std::size_t i = 0; i < set.strings.size(); ++i) {
        const StringResult& r = result.strings[i];
        // A known load is the given one or the core's; never one from nothing.
        if (r.ok() && set.strings[i].build == StringBuild::GivenWeight &&
            r.hasBreakingLoad != set.strings[i].hasBreakingLoad)
            std::abort();
        if (set.strings[i].build == StringBuild::Wound && r.ok())
            (void)solveWrapGauge(set.strings[i], set, r.tensionKg);
    }
    return 0;
}
