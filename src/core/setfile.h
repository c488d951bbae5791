// Set files: a string set as JSON ("format": "mensurio-set", "version": 1).
// Reading is strict and every refusal is a Dutch message that names the line
// and column or the field; writing gives a text that reads back to the very
// same set, bit for bit.
#pragma once
#include "core/stringset.h"

#include <cstddef>
#include <stdexcept>
#include <string>

namespace mensurio {

constexpr std::size_t MaxSetFileBytes = 1024 * 1024;  // 1 MB
constexpr int MaxSetNameLength = 200;                 // characters

class SetFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Parses a set file's bytes. Throws SetFileError; never anything else.
StringSet readSetFile(const std::string& bytes);

// The file text of `set`, numbers as the shortest text that reads back to
// the same double. The set should pass validateSet.
std::string writeSetFile(const StringSet& set);

// Empty when every value of `set` lies within what a set file may hold, else
// the Dutch message naming the first field that does not.
std::string validateSet(const StringSet& set);

// The message for a set file that cannot be opened, the same in the window
// and on the command line: "Kan 'luit.json' niet openen: <reason>".
std::string openRefusal(const std::string& fileName, const std::string& reason);

// The shortest text with a decimal point that reads back to `value` (finite).
std::string shortestNumber(double value);

}  // namespace mensurio
