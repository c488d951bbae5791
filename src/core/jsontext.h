// JSON text as Mensurio writes it: set files and the JSON of mensurio-cli.
// A document is built as an nlohmann::ordered_json (keys stay in the order
// they were added) and written here, so every string is escaped by the
// library and every double is the shortest text that reads back to it.
#pragma once
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace mensurio {

using JsonValue = nlohmann::ordered_json;

// Where the text breaks lines. Everything else stays on one line, written
// with ": " after a key and ", " between items.
struct JsonLayout {
    bool rootOnLines = false;            // each member of the root on a line of its own
    std::vector<std::string> linedKeys;  // arrays under these keys: one item per line
};

// The text of `value`, without a final line end. Strings that are not valid
// UTF-8 get U+FFFD for each bad byte, so the text is always valid JSON;
// NaN and infinities, which JSON cannot hold, become null.
std::string jsonText(const JsonValue& value, const JsonLayout& layout = {});

}  // namespace mensurio
