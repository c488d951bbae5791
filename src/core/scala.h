// Scala scale files (.scl) as temperaments. The reader follows the format's
// published description strictly:
//   - a line whose first character is '!' is a comment, anywhere in the file;
//   - the first other line is the description (it may be empty);
//   - the next is the number of notes: a whole number, blanks around it allowed;
//   - then that many pitch lines: blanks, a value, and anything after the
//     value is ignored. A value with a '.' is in cents (it may carry a sign);
//     otherwise it is a ratio "a/b" or a whole number "a" (= a/1), a and b
//     positive whole numbers; a sign makes a ratio invalid;
//   - only comments and blank lines may follow the last pitch.
// The 1/1 of the open string is implicit. For a fret layout the scale must
// have 12 notes rising strictly from above 0 cents, the last one the octave
// (2/1 or 1200 cents): the twelve frets of one octave.
#pragma once
#include "core/temperament.h"

#include <cstddef>
#include <stdexcept>
#include <string>

namespace mensurio {

// A file the reader refuses. The message is Dutch and starts with the line
// it concerns ("Regel 5: ..."); line 0 is the file as a whole.
class ScalaError : public std::runtime_error {
public:
    ScalaError(int line, const std::string& message);
    int line() const { return line_; }

private:
    int line_;
};

// Longest text read; the format allows a reader to refuse larger files.
constexpr std::size_t ScalaMaxBytes = 1 << 20;
// The smallest step between two pitches that still gives each fret a place
// of its own on the string (a thousandth of a cent; real scales step by a
// cent or more).
constexpr long double ScalaMinStepCents = 0.001L;

// Reads the text of a .scl file as a temperament with id and label `name`
// (the file's name) and the description as its source. Throws ScalaError.
Temperament parseScala(const std::string& text, const std::string& name);

}  // namespace mensurio
