// Reading a file the user picked: the whole file up to a limit, or the
// Dutch reason it cannot be read ("het bestand bestaat niet", "dit is een
// map, geen bestand", "geen toestemming om het bestand te lezen"), the same
// words the saving side uses.
#pragma once
#include <cstddef>
#include <string>

namespace mensurio {

// Reads at most `limit` + 1 bytes of `path` into `bytes` (one byte over is
// enough to refuse a file as too large). Returns "" on success, else the
// reason, without a full stop.
std::string readUserFile(const std::string& path, std::size_t limit, std::string& bytes);
// The same; `missing` tells whether the file does not exist, for a caller
// that treats that case apart.
std::string readUserFile(const std::string& path, std::size_t limit, std::string& bytes, bool& missing);

}  // namespace mensurio
