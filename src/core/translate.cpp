#include "core/translate.h"

#include <vector>

namespace mensurio {

namespace {
TextLookup g_lookup = nullptr;
}

void setTextLookup(TextLookup lookup) { g_lookup = lookup; }
bool textLookupInstalled() { return g_lookup != nullptr; }

std::string translatedText(const char* context, const char* source)
{
    if (g_lookup) {
        std::string text = g_lookup(context, source);
        if (!text.empty())
            return text;
    }
    return source;
}

std::string fillText(const std::string& pattern, std::initializer_list<std::string> args)
{
    const std::vector<std::string> values(args);
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const std::size_t n = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (n < values.size()) {
                out += values[n];
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

}  // namespace mensurio
