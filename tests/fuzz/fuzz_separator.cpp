// The separator rule: no wrong separator survives, nothing else changes, the
// caret follows the last replacement and a second run changes nothing.
#include "core/numericfield.h"

#include <cstdint>
#include <cstdlib>
#include <string>

using namespace mensurio;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const char16_t sep = (data[0] & 1) ? u'.' : u',';
    const char16_t wrong = sep == u'.' ? u',' : u'.';
    std::u16string text;
    for (size_t i = 1; i + 1 < size; i += 2)
        text.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
    const SeparatorResult r = applySeparatorRule(text, sep);
    const std::u16string& out = r.changed() ? r.text : text;
    if (out.size() != text.size())
        std::abort();
    int last = -1;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == wrong) {
            last = static_cast<int>(i);
            if (out[i] != sep)
                std::abort();
        } else if (out[i] != text[i]) {
            std::abort();
        }
    }
    if (r.changed() != (last >= 0) || (r.changed() && r.caret != last + 1))
        std::abort();
    if (applySeparatorRule(out, sep).changed())
        std::abort();
    return 0;
}
