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
// The 1/1 of the open string is implicit. For the fret window's layout the
// scale must have 12 notes rising strictly from above 0 cents, the last one
// the octave (2/1 or 1200 cents): the twelve frets of one octave. A template
// also takes any number of rising notes, repeating at the last (its period).
#pragma once
#include "core/temperament.h"

#include <cstddef>
#include <stdexcept>
#include <string>

namespace mensurio {

// A file the reader refuses: what is wrong (kind), the line it concerns
// (line 0 is the file as a whole) and the Dutch message made from those by
// scalaErrorText, which starts with the line ("Regel 5: ...").
class ScalaError : public std::runtime_error {
public:
    enum class Kind {
        TooLarge,         // over ScalaMaxBytes
        NoDescription,    // the file ends before the description
        NoNoteCount,      // the file ends before the number of notes
        BadNoteCount,     // subject: the count line, not a whole number
        NotTwelveNotes,   // subject: the count as read
        NoNotes,          // a scale of any size with a count of 0
        TooFewPitches,    // number: the pitches read before the file ends; subject: the count
        EmptyPitch,       // a blank line where a pitch belongs
        NotAPitch,        // subject: the pitch line
        CentsTooLarge,    // subject
        SignedRatio,      // subject
        TwoSlashes,       // subject
        RatioTooLong,     // subject: a number of more than 18 digits
        ZeroDenominator,  // subject
        ZeroRatio,        // subject
        LastNotOctave,    // subject
        NotRising,        // subject; number: the pitch, 1 for the first (above the open string)
        StepTooSmall,     // subject; number as for NotRising
        TooManyPitches,   // text after the last pitch; subject: the count
    };
    ScalaError(Kind kind, int line, std::string subject = {}, int number = 0);
    Kind kind() const { return m_kind; }
    int line() const { return m_line; }
    // The piece of the line the message quotes, as it stands in the file.
    const std::string& subject() const { return m_subject; }
    int number() const { return m_number; }

private:
    Kind m_kind;
    int m_line;
    std::string m_subject;
    int m_number;
};

// The Dutch message of a ScalaError.
std::string scalaErrorText(ScalaError::Kind kind, int line, const std::string& subject, int number);

// Longest text read; the format allows a reader to refuse larger files.
constexpr std::size_t ScalaMaxBytes = 1 << 20;
// The smallest step between two pitches that still gives each fret a place
// of its own on the string (a thousandth of a cent; real scales step by a
// cent or more).
constexpr long double ScalaMinStepCents = 0.001L;

// Which scales a caller takes: twelve notes to the octave, or any size (a
// twelve-note octave scale then still gives a twelve-note temperament).
enum class ScalaNotes { Twelve, Any };

// Reads the text of a .scl file as a temperament with id and label `name`
// (the file's name) and the description as its source. Throws ScalaError.
Temperament parseScala(const std::string& text, const std::string& name,
                       ScalaNotes notes = ScalaNotes::Twelve);

}  // namespace mensurio
