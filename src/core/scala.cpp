#include "core/scala.h"

#include "core/translate.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <vector>

namespace mensurio {

namespace {

using Kind = ScalaError::Kind;

struct Line {
    int number;
    std::string text;
};

// Lines end at "\n", "\r\n" or a lone "\r"; the last line need not end.
std::vector<Line> splitLines(const std::string& text)
{
    std::vector<Line> lines;
    std::string current;
    int number = 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n' || c == '\r') {
            lines.push_back({number++, current});
            current.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            current += c;
        }
    }
    if (!current.empty())
        lines.push_back({number, current});
    return lines;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool blankLine(const std::string& s)
{
    for (char c : s)
        if (!isBlank(c))
            return false;
    return true;
}

// A piece of a line quoted in a message: printable ASCII only, shortened.
std::string quoted(const std::string& s)
{
    std::string q;
    for (char c : s) {
        if (q.size() >= 40) {
            q += "...";
            break;
        }
        q += (static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) < 0x7f) ? c : '?';
    }
    return "'" + q + "'";
}

std::string trimmed(const std::string& s)
{
    std::size_t a = 0, b = s.size();
    while (a < b && isBlank(s[a]))
        ++a;
    while (b > a && isBlank(s[b - 1]))
        --b;
    return s.substr(a, b - a);
}

}  // namespace

ScalaError::ScalaError(Kind kind, int line, std::string subject, int number)
    : std::runtime_error(scalaErrorText(kind, line, subject, number)), m_kind(kind), m_line(line),
      m_subject(std::move(subject)), m_number(number)
{
}

std::string scalaErrorText(ScalaError::Kind kind, int line, const std::string& subject, int number)
{
    const std::string q = quoted(subject);
    const bool first = number == 1;
    const std::string count = subject.empty() ? std::string("12") : subject;
    std::string m;
    switch (kind) {
    case Kind::TooLarge:
        m = translatedText("Scala", "het bestand is groter dan 1 MB en is geen schaalbestand");
        break;
    case Kind::NoDescription:
        m = translatedText("Scala", "het bestand eindigt voor de omschrijving van de schaal");
        break;
    case Kind::NoNoteCount: m = translatedText("Scala", "het bestand eindigt voor het aantal noten"); break;
    case Kind::BadNoteCount:
        m = fillText(translatedText("Scala", "het aantal noten moet een geheel getal zijn, niet %1"), {q});
        break;
    case Kind::NotTwelveNotes:
        m = fillText(
            translatedText(
                "Scala",
                "de schaal heeft %1 noten; een fretverdeling vraagt er 12, met het octaaf als laatste"),
            {subject});
        break;
    case Kind::TooFewPitches:
        m = fillText(translatedText("Scala", "het bestand eindigt na %1 van de %2 toonhoogten"),
                     {std::to_string(number), count});
        break;
    case Kind::EmptyPitch: m = translatedText("Scala", "toonhoogte verwacht, maar de regel is leeg"); break;
    case Kind::NotAPitch:
        m = fillText(
            translatedText(
                "Scala",
                "geen toonhoogte: %1 (verwacht: cent met een punt, een verhouding a/b of een geheel getal)"),
            {q});
        break;
    case Kind::CentsTooLarge: m = fillText(translatedText("Scala", "centwaarde te groot: %1"), {q}); break;
    case Kind::SignedRatio:
        m = fillText(translatedText("Scala", "een verhouding heeft geen teken: %1"), {q});
        break;
    case Kind::TwoSlashes:
        m = fillText(translatedText("Scala", "een verhouding heeft maar één schuine streep: %1"), {q});
        break;
    case Kind::RatioTooLong:
        m = fillText(translatedText("Scala", "getal in de verhouding te groot (hoogstens 18 cijfers): %1"),
                     {q});
        break;
    case Kind::ZeroDenominator:
        m = fillText(translatedText("Scala", "noemer 0 in de verhouding %1"), {q});
        break;
    case Kind::ZeroRatio:
        m = fillText(translatedText("Scala", "verhouding 0 is geen toonhoogte: %1"), {q});
        break;
    case Kind::LastNotOctave:
        m = fillText(
            translatedText("Scala", "de laatste toonhoogte moet het octaaf zijn (2/1 of 1200.0), niet %1"),
            {q});
        break;
    case Kind::NotRising:
        m = fillText(
            first ? translatedText(
                        "Scala", "toonhoogte %1 ligt niet boven de open snaar (0 cent); frets moeten oplopen")
                  : translatedText("Scala", "toonhoogte %1 ligt niet boven de vorige; frets moeten oplopen"),
            {q});
        break;
    case Kind::StepTooSmall:
        m = fillText(first
                         ? translatedText("Scala", "toonhoogte %1 ligt minder dan een duizendste cent boven "
                                                   "de open snaar; zo'n fret krijgt geen eigen plaats")
                         : translatedText("Scala", "toonhoogte %1 ligt minder dan een duizendste cent boven "
                                                   "de vorige; zo'n fret krijgt geen eigen plaats"),
                     {q});
        break;
    case Kind::TooManyPitches:
        m = fillText(translatedText("Scala", "meer toonhoogten dan de %1 aangekondigde"), {count});
        break;
    case Kind::NoNotes:
        m = translatedText("Scala", "de schaal heeft geen noten; een fretverdeling vraagt er minstens 1");
        break;
    }
    return line > 0 ? fillText(translatedText("Scala", "Regel %1: %2"), {std::to_string(line), m}) : m;
}

namespace {

// A positive whole number of at most 18 digits (leading zeros aside).
bool wholeNumber(const std::string& s, std::size_t& i, std::uint64_t& value, bool& tooLarge)
{
    const std::size_t start = i;
    value = 0;
    tooLarge = false;
    while (i < s.size() && isDigit(s[i])) {
        if (value > (UINT64_MAX - 9) / 10)
            tooLarge = true;
        else
            value = value * 10 + static_cast<std::uint64_t>(s[i] - '0');
        ++i;
    }
    return i > start;
}

struct Pitch {
    long double cents;
    bool octave;  // exactly 2/1 or 1200 cents
};

Pitch parsePitch(const Line& line)
{
    const std::string& s = line.text;
    const std::string subject = trimmed(s);
    const auto refuse = [&](Kind kind) { return ScalaError(kind, line.number, subject); };
    std::size_t i = 0;
    while (i < s.size() && isBlank(s[i]))
        ++i;
    if (i == s.size())
        throw refuse(Kind::EmptyPitch);
    const std::size_t start = i;
    bool sign = false;
    if (s[i] == '-' || s[i] == '+') {
        sign = true;
        ++i;
    }
    const std::size_t digits = i;
    while (i < s.size() && isDigit(s[i]))
        ++i;
    const bool intDigits = i > digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        const std::size_t frac = i;
        while (i < s.size() && isDigit(s[i]))
            ++i;
        if (!intDigits && i == frac)
            throw refuse(Kind::NotAPitch);
        if (i < s.size() && (s[i] == '.' || s[i] == '/'))
            throw refuse(Kind::NotAPitch);
        long double cents = 0;
        const char* first = s.data() + (s[start] == '+' ? start + 1 : start);
        const auto r = std::from_chars(first, s.data() + i, cents);
        if (r.ec != std::errc() || !std::isfinite(cents))
            throw refuse(Kind::CentsTooLarge);
        return {cents, cents == 1200.0L};
    }
    if (!intDigits)
        throw refuse(Kind::NotAPitch);
    if (sign)
        throw refuse(Kind::SignedRatio);
    std::size_t j = digits;
    std::uint64_t numerator = 0, denominator = 1;
    bool tooLarge = false;
    wholeNumber(s, j, numerator, tooLarge);
    if (j < s.size() && s[j] == '/') {
        ++j;
        bool denominatorTooLarge = false;
        if (!wholeNumber(s, j, denominator, denominatorTooLarge))
            throw refuse(Kind::NotAPitch);
        tooLarge = tooLarge || denominatorTooLarge;
        if (j < s.size() && s[j] == '/')
            throw refuse(Kind::TwoSlashes);
    }
    if (j < s.size() && s[j] == '.')
        throw refuse(Kind::NotAPitch);
    if (tooLarge)
        throw refuse(Kind::RatioTooLong);
    if (denominator == 0)
        throw refuse(Kind::ZeroDenominator);
    if (numerator == 0)
        throw refuse(Kind::ZeroRatio);
    const long double ratio = static_cast<long double>(numerator) / static_cast<long double>(denominator);
    const bool octave = numerator / 2 == denominator && numerator % 2 == 0;
    return {octave ? 1200.0L : 1200.0L * std::log2(ratio), octave};
}

}  // namespace

Temperament parseScala(const std::string& text, const std::string& name, ScalaNotes notes)
{
    if (text.size() > ScalaMaxBytes)
        throw ScalaError(Kind::TooLarge, 0);
    const std::vector<Line> all = splitLines(text);
    std::vector<Line> lines;  // the lines that are not comments
    for (const Line& l : all)
        if (l.text.empty() || l.text[0] != '!')
            lines.push_back(l);
    const int endLine = all.empty() ? 1 : all.back().number + 1;

    if (lines.empty())
        throw ScalaError(Kind::NoDescription, endLine);
    Temperament result;
    result.id = name;
    result.label = name;
    result.source = lines[0].text;

    if (lines.size() < 2)
        throw ScalaError(Kind::NoNoteCount, endLine);
    const Line& countLine = lines[1];
    const std::string count = trimmed(countLine.text);
    std::size_t i = 0;
    std::uint64_t declared = 0;
    bool tooLarge = false;
    if (!wholeNumber(count, i, declared, tooLarge) || i != count.size())
        throw ScalaError(Kind::BadNoteCount, countLine.number, count);
    const bool any = notes == ScalaNotes::Any;
    if (any && declared == 0 && !tooLarge)
        throw ScalaError(Kind::NoNotes, countLine.number, count);
    // More notes than the file has room for lines cannot all be there.
    if (tooLarge || (!any && declared != 12) || declared > text.size())
        throw ScalaError(Kind::NotTwelveNotes, countLine.number, tooLarge ? count : std::to_string(declared));
    const int size = static_cast<int>(declared);
    // The twelve-note messages keep their wording; other sizes name theirs.
    const std::string sizeText = size == 12 ? std::string() : std::to_string(size);

    std::vector<long double> steps;
    bool lastOctave = false;
    long double previous = 0;
    for (int k = 0; k < size; ++k) {
        const std::size_t at = static_cast<std::size_t>(k) + 2;
        if (at >= lines.size())
            throw ScalaError(Kind::TooFewPitches, endLine, sizeText, k);
        const Line& line = lines[at];
        const Pitch p = parsePitch(line);
        if (!any && k == 11 && !p.octave)
            throw ScalaError(Kind::LastNotOctave, line.number, trimmed(line.text));
        if (p.cents <= previous)
            throw ScalaError(Kind::NotRising, line.number, trimmed(line.text), k + 1);
        // Closer than this, two frets (or fret 1 and the nut) fall on one
        // place on the string.
        if (p.cents - previous < ScalaMinStepCents)
            throw ScalaError(Kind::StepTooSmall, line.number, trimmed(line.text), k + 1);
        steps.push_back(p.cents);
        lastOctave = p.octave;
        previous = p.cents;
    }
    for (std::size_t at = static_cast<std::size_t>(size) + 2; at < lines.size(); ++at)
        if (!blankLine(lines[at].text))
            throw ScalaError(Kind::TooManyPitches, lines[at].number, sizeText);
    if (size == 12 && lastOctave)
        std::copy(steps.begin(), steps.end(), result.cents.begin());
    else
        result.steps = std::move(steps);
    return result;
}

}  // namespace mensurio
