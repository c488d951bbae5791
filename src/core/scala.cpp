#include "core/scala.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <vector>

namespace mensurio {

ScalaError::ScalaError(int line, const std::string& message)
    : std::runtime_error(line > 0 ? "Regel " + std::to_string(line) + ": " + message : message), line_(line)
{
}

namespace {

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
    std::size_t i = 0;
    while (i < s.size() && isBlank(s[i]))
        ++i;
    if (i == s.size())
        throw ScalaError(line.number, "toonhoogte verwacht, maar de regel is leeg");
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
    const std::string bad = "geen toonhoogte: " + quoted(trimmed(s)) +
                            " (verwacht: cent met een punt, een verhouding a/b of een geheel getal)";
    if (i < s.size() && s[i] == '.') {
        ++i;
        const std::size_t frac = i;
        while (i < s.size() && isDigit(s[i]))
            ++i;
        if (!intDigits && i == frac)
            throw ScalaError(line.number, bad);
        if (i < s.size() && (s[i] == '.' || s[i] == '/'))
            throw ScalaError(line.number, bad);
        long double cents = 0;
        const char* first = s.data() + (s[start] == '+' ? start + 1 : start);
        const auto r = std::from_chars(first, s.data() + i, cents);
        if (r.ec != std::errc() || !std::isfinite(cents))
            throw ScalaError(line.number, "centwaarde te groot: " + quoted(trimmed(s)));
        return {cents, cents == 1200.0L};
    }
    if (!intDigits)
        throw ScalaError(line.number, bad);
    if (sign)
        throw ScalaError(line.number, "een verhouding heeft geen teken: " + quoted(trimmed(s)));
    std::size_t j = digits;
    std::uint64_t numerator = 0, denominator = 1;
    bool tooLarge = false;
    wholeNumber(s, j, numerator, tooLarge);
    if (j < s.size() && s[j] == '/') {
        ++j;
        bool denominatorTooLarge = false;
        if (!wholeNumber(s, j, denominator, denominatorTooLarge))
            throw ScalaError(line.number, bad);
        tooLarge = tooLarge || denominatorTooLarge;
        if (j < s.size() && s[j] == '/')
            throw ScalaError(line.number,
                             "een verhouding heeft maar één schuine streep: " + quoted(trimmed(s)));
    }
    if (j < s.size() && s[j] == '.')
        throw ScalaError(line.number, bad);
    if (tooLarge)
        throw ScalaError(line.number,
                         "getal in de verhouding te groot (hoogstens 18 cijfers): " + quoted(trimmed(s)));
    if (denominator == 0)
        throw ScalaError(line.number, "noemer 0 in de verhouding " + quoted(trimmed(s)));
    if (numerator == 0)
        throw ScalaError(line.number, "verhouding 0 is geen toonhoogte: " + quoted(trimmed(s)));
    const long double ratio = static_cast<long double>(numerator) / static_cast<long double>(denominator);
    const bool octave = numerator / 2 == denominator && numerator % 2 == 0;
    return {octave ? 1200.0L : 1200.0L * std::log2(ratio), octave};
}

}  // namespace

Temperament parseScala(const std::string& text, const std::string& name)
{
    if (text.size() > ScalaMaxBytes)
        throw ScalaError(0, "het bestand is groter dan 1 MB en is geen schaalbestand");
    const std::vector<Line> all = splitLines(text);
    std::vector<Line> lines;  // the lines that are not comments
    for (const Line& l : all)
        if (l.text.empty() || l.text[0] != '!')
            lines.push_back(l);
    const int endLine = all.empty() ? 1 : all.back().number + 1;

    if (lines.empty())
        throw ScalaError(endLine, "het bestand eindigt voor de omschrijving van de schaal");
    Temperament result;
    result.id = name;
    result.label = name;
    result.source = lines[0].text;

    if (lines.size() < 2)
        throw ScalaError(endLine, "het bestand eindigt voor het aantal noten");
    const Line& countLine = lines[1];
    const std::string count = trimmed(countLine.text);
    std::size_t i = 0;
    std::uint64_t notes = 0;
    bool tooLarge = false;
    if (!wholeNumber(count, i, notes, tooLarge) || i != count.size())
        throw ScalaError(countLine.number,
                         "het aantal noten moet een geheel getal zijn, niet " + quoted(count));
    if (tooLarge || notes != 12)
        throw ScalaError(countLine.number,
                         "de schaal heeft " + (tooLarge ? count : std::to_string(notes)) +
                             " noten; een fretverdeling vraagt er 12, met het octaaf als laatste");

    long double previous = 0;
    for (int k = 0; k < 12; ++k) {
        const std::size_t at = static_cast<std::size_t>(k) + 2;
        if (at >= lines.size())
            throw ScalaError(endLine,
                             "het bestand eindigt na " + std::to_string(k) + " van de 12 toonhoogten");
        const Line& line = lines[at];
        const Pitch p = parsePitch(line);
        if (k == 11 && !p.octave)
            throw ScalaError(line.number,
                             "de laatste toonhoogte moet het octaaf zijn (2/1 of 1200.0), niet " +
                                 quoted(trimmed(line.text)));
        if (p.cents <= previous)
            throw ScalaError(line.number, "toonhoogte " + quoted(trimmed(line.text)) +
                                              (k == 0 ? " ligt niet boven de open snaar (0 cent)"
                                                      : " ligt niet boven de vorige") +
                                              "; frets moeten oplopen");
        // Closer than this, two frets (or fret 1 and the nut) fall on one
        // place on the string.
        if (p.cents - previous < ScalaMinStepCents)
            throw ScalaError(line.number, "toonhoogte " + quoted(trimmed(line.text)) +
                                              " ligt minder dan een duizendste cent boven " +
                                              (k == 0 ? "de open snaar" : "de vorige") +
                                              "; zo'n fret krijgt geen eigen plaats");
        result.cents[static_cast<std::size_t>(k)] = p.cents;
        previous = p.cents;
    }
    for (std::size_t at = 14; at < lines.size(); ++at)
        if (!blankLine(lines[at].text))
            throw ScalaError(lines[at].number, "meer toonhoogten dan de 12 aangekondigde");
    return result;
}

}  // namespace mensurio
