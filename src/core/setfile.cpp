// The reader trusts nothing: size, UTF-8, JSON syntax, nesting, duplicate
// keys, unknown keys, types and ranges are all checked before a set is
// returned, so a hostile file can cost at most one megabyte of parsing.
#include "core/setfile.h"

#include "core/numbertext.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <set>
#include <vector>

namespace mensurio {

namespace {

using json = nlohmann::json;

constexpr int MaxDepth = 8;

std::string quoted(const std::string& s) { return "'" + s + "'"; }

std::string rowPrefix(int row) { return row < 0 ? std::string() : "Snaar " + std::to_string(row + 1) + ": "; }

[[noreturn]] void fail(const std::string& message) { throw SetFileError(message); }

// "Regel L, kolom C" of byte offset `at`, columns counted in characters.
std::string position(const std::string& bytes, std::size_t at)
{
    if (at > bytes.size())
        at = bytes.size();
    int line = 1, column = 1;
    for (std::size_t i = 0; i < at; ++i) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        if (c == '\n') {
            ++line;
            column = 1;
        } else if ((c & 0xC0) != 0x80) {
            ++column;
        }
    }
    return "Regel " + std::to_string(line) + ", kolom " + std::to_string(column);
}

// Offset of the first byte that is not well-formed UTF-8, or npos.
std::size_t firstBadUtf8(const std::string& s)
{
    const std::size_t n = s.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        int more;
        unsigned cp;
        if (c >= 0xC2 && c <= 0xDF) {
            more = 1;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            more = 2;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            more = 3;
            cp = c & 0x07;
        } else
            return i;
        for (int k = 1; k <= more; ++k) {
            if (i + k >= n)
                return i;
            const unsigned char d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80)
                return i;
            cp = (cp << 6) | (d & 0x3F);
        }
        // Overlong forms, surrogates and code points past U+10FFFF.
        if ((more == 2 && cp < 0x800) || (more == 3 && cp < 0x10000) || cp > 0x10FFFF ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return i;
        i += more + 1;
    }
    return std::string::npos;
}

double readNumber(const json& object, const char* key, int row, const SetLimit& range)
{
    const json& v = object.at(key);
    if (!v.is_number())
        fail(setFieldName(row, key) + ": moet een getal zijn.");
    const double x = v.get<double>();
    const std::string e = limitProblem(x, range, row, key);
    if (!e.empty())
        fail(e);
    return x;
}

void checkKeys(const json& object, const std::set<std::string>& allowed, int row)
{
    for (auto it = object.begin(); it != object.end(); ++it)
        if (!allowed.count(it.key()))
            fail(rowPrefix(row) + (row < 0 ? "Onbekend veld " : "onbekend veld ") + quoted(it.key()) + ".");
}

void require(const json& object, const char* key, int row)
{
    if (!object.contains(key))
        fail(setFieldName(row, key) + " ontbreekt.");
}

std::string checkName(const std::string& name)
{
    if (firstBadUtf8(name) != std::string::npos)
        return "Veld 'name': geen geldige UTF-8-tekst.";
    int characters = 0;
    for (unsigned char c : name) {
        if (c < 0x20 || c == 0x7F)
            return "Veld 'name': bevat een stuurteken.";
        if ((c & 0xC0) != 0x80)
            ++characters;
    }
    if (characters > MaxSetNameLength)
        return "Veld 'name': langer dan " + std::to_string(MaxSetNameLength) + " tekens.";
    return {};
}

std::string checkString(const SetString& s, int row)
{
    std::string e;
    if (!s.note.empty()) {
        int midi = 0;
        if (!parseNoteName(s.note, midi))
            return setFieldName(row, "note") + ": " + quoted(s.note) +
                   " is geen noot (voorbeelden: E4, F#2, Bb3).";
    } else if (!(e = limitProblem(s.frequencyHz, FrequencyLimit, row, "frequency_hz")).empty()) {
        return e;
    }
    if (s.material < -1 || s.material >= MaterialCount)
        return setFieldName(row, "material") + ": onbekend materiaal.";
    if (s.material < 0 && !s.hasDensity)
        return rowPrefix(row) + "veld 'material' of 'density_kg_m3' ontbreekt.";
    if (s.hasDensity && !(e = limitProblem(s.densityKgM3, DensityLimit, row, "density_kg_m3")).empty())
        return e;
    e = s.inch ? limitProblem(s.diameter, DiameterInchLimit, row, "diameter_inch")
               : limitProblem(s.diameter, DiameterMmLimit, row, "diameter_mm");
    if (!e.empty())
        return e;
    if (s.hasScaleLength &&
        !(e = limitProblem(s.scaleLengthCm, SetLengthLimit, row, "scale_length_cm")).empty())
        return e;
    if (s.count < 1 || s.count > MaxCourseCount)
        return setFieldName(row, "count") + ": " + std::to_string(s.count) + " ligt niet tussen 1 en " +
               std::to_string(MaxCourseCount) + ".";
    return {};
}

SetString readString(const json& object, int row)
{
    if (!object.is_object())
        fail("Snaar " + std::to_string(row + 1) + ": moet een JSON-object zijn.");
    checkKeys(object,
              {"note", "frequency_hz", "material", "density_kg_m3", "diameter_mm", "diameter_inch",
               "scale_length_cm", "count"},
              row);
    SetString s;
    const bool note = object.contains("note"), frequency = object.contains("frequency_hz");
    if (note && frequency)
        fail(rowPrefix(row) + "geef 'note' of 'frequency_hz', niet allebei.");
    if (note) {
        const json& v = object.at("note");
        if (!v.is_string())
            fail(setFieldName(row, "note") + ": moet een tekst zijn.");
        s.note = v.get<std::string>();
        if (s.note.empty())
            fail(setFieldName(row, "note") + ": is leeg.");
    } else if (frequency) {
        s.frequencyHz = readNumber(object, "frequency_hz", row, FrequencyLimit);
    } else {
        fail(rowPrefix(row) + "veld 'note' of 'frequency_hz' ontbreekt.");
    }
    if (object.contains("material")) {
        const json& v = object.at("material");
        if (!v.is_string())
            fail(setFieldName(row, "material") + ": moet een tekst zijn.");
        s.material = materialIndex(v.get<std::string>());
        if (s.material < 0)
            fail(setFieldName(row, "material") + ": " + quoted(v.get<std::string>()) +
                 " is onbekend (staal, nylon, darm, messing of carbon).");
    }
    if (object.contains("density_kg_m3")) {
        s.hasDensity = true;
        s.densityKgM3 = readNumber(object, "density_kg_m3", row, DensityLimit);
    }
    const bool mm = object.contains("diameter_mm"), inch = object.contains("diameter_inch");
    if (mm && inch)
        fail(rowPrefix(row) + "geef 'diameter_mm' of 'diameter_inch', niet allebei.");
    if (!mm && !inch)
        fail(rowPrefix(row) + "veld 'diameter_mm' of 'diameter_inch' ontbreekt.");
    s.inch = inch;
    s.diameter = inch ? readNumber(object, "diameter_inch", row, DiameterInchLimit)
                      : readNumber(object, "diameter_mm", row, DiameterMmLimit);
    if (object.contains("scale_length_cm")) {
        s.hasScaleLength = true;
        s.scaleLengthCm = readNumber(object, "scale_length_cm", row, SetLengthLimit);
    }
    if (object.contains("count")) {
        const json& v = object.at("count");
        if (!v.is_number_integer())
            fail(setFieldName(row, "count") + ": moet een geheel getal zijn.");
        long long count;
        if (v.is_number_unsigned()) {
            const unsigned long long u = v.get<unsigned long long>();
            count = u > 1000 ? 1000 : static_cast<long long>(u);
        } else {
            count = v.get<long long>();
        }
        if (count < 1 || count > MaxCourseCount)
            fail(setFieldName(row, "count") + ": " + v.dump() + " ligt niet tussen 1 en " +
                 std::to_string(MaxCourseCount) + ".");
        s.count = static_cast<int>(count);
    }
    const std::string e = checkString(s, row);
    if (!e.empty())
        fail(e);
    return s;
}

json parseJson(const std::string& bytes)
{
    // Duplicate keys would silently drop a value; nesting is bounded so that
    // no recursion can run deep.
    std::vector<std::set<std::string>> keys;
    const json::parser_callback_t check = [&](int depth, json::parse_event_t event, json& parsed) {
        switch (event) {
        case json::parse_event_t::object_start:
        case json::parse_event_t::array_start:
            if (depth >= MaxDepth)
                fail("Het bestand is te diep genest (meer dan " + std::to_string(MaxDepth) + " niveaus).");
            if (event == json::parse_event_t::object_start)
                keys.emplace_back();
            break;
        case json::parse_event_t::object_end:
            if (!keys.empty())
                keys.pop_back();
            break;
        case json::parse_event_t::key:
            if (!keys.empty() && !keys.back().insert(parsed.get<std::string>()).second)
                fail("Veld " + quoted(parsed.get<std::string>()) + " staat twee keer in hetzelfde object.");
            break;
        default: break;
        }
        return true;
    };
    try {
        return json::parse(bytes, check, true, false);
    } catch (const json::parse_error& e) {
        const std::size_t at = e.byte > 0 ? e.byte - 1 : 0;
        if (at >= bytes.size() || e.byte == 0) {
            fail(position(bytes, bytes.size()) + ": het bestand houdt onverwacht op (afgebroken?).");
        }
        // The position is the last character of the token that did not fit.
        fail(position(bytes, at) + ": ongeldige JSON.");
    } catch (const json::exception&) {
        fail("Een getal in het bestand is te groot.");
    }
}

}  // namespace

std::string openRefusal(const std::string& fileName, const std::string& reason)
{
    const std::size_t slash = fileName.find_last_of('/');
    const std::string base = slash == std::string::npos ? fileName : fileName.substr(slash + 1);
    return "Kan '" + base + "' niet openen: " + reason;
}

std::string shortestNumber(double value)
{
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

StringSet readSetFile(const std::string& bytes)
{
    if (bytes.size() > MaxSetFileBytes)
        fail("Het bestand is groter dan 1 MB.");
    std::size_t start = 0;
    if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0)
        start = 3;  // a byte-order mark some editors write
    const std::size_t bad = firstBadUtf8(bytes);
    if (bad != std::string::npos)
        fail(position(bytes, bad) + ": geen geldige UTF-8-tekst.");
    const json root = parseJson(bytes.substr(start));
    if (!root.is_object())
        fail("Het bestand is geen snarenset: verwacht een JSON-object met \"format\": \"mensurio-set\".");
    require(root, "format", -1);
    if (!root.at("format").is_string() || root.at("format").get<std::string>() != "mensurio-set")
        fail("Veld 'format': moet \"mensurio-set\" zijn; dit is geen snarenset.");
    require(root, "version", -1);
    const json& version = root.at("version");
    if (!version.is_number_integer())
        fail("Veld 'version': moet een geheel getal zijn.");
    if (version.is_number_unsigned() ? version.get<unsigned long long>() != 1 : version.get<long long>() != 1)
        fail("Veld 'version': versie " + version.dump() + " kan dit programma niet lezen (alleen versie 1).");
    checkKeys(root, {"format", "version", "name", "reference_pitch_hz", "scale_length_cm", "strings"}, -1);

    StringSet set;
    require(root, "name", -1);
    if (!root.at("name").is_string())
        fail("Veld 'name': moet een tekst zijn.");
    set.name = root.at("name").get<std::string>();
    const std::string nameError = checkName(set.name);
    if (!nameError.empty())
        fail(nameError);
    if (root.contains("reference_pitch_hz"))
        set.referencePitchHz = readNumber(root, "reference_pitch_hz", -1, ReferencePitchLimit);
    require(root, "scale_length_cm", -1);
    set.scaleLengthCm = readNumber(root, "scale_length_cm", -1, SetLengthLimit);
    require(root, "strings", -1);
    const json& strings = root.at("strings");
    if (!strings.is_array())
        fail("Veld 'strings': moet een lijst zijn.");
    if (strings.size() > static_cast<std::size_t>(MaxSetStrings))
        fail("Veld 'strings': " + std::to_string(strings.size()) + " snaren, meer dan " +
             std::to_string(MaxSetStrings) + ".");
    for (std::size_t i = 0; i < strings.size(); ++i)
        set.strings.push_back(readString(strings[i], static_cast<int>(i)));
    return set;
}

std::string validateSet(const StringSet& set)
{
    std::string e = checkName(set.name);
    if (!e.empty())
        return e;
    if (!(e = limitProblem(set.referencePitchHz, ReferencePitchLimit, -1, "reference_pitch_hz")).empty())
        return e;
    if (!(e = limitProblem(set.scaleLengthCm, SetLengthLimit, -1, "scale_length_cm")).empty())
        return e;
    if (set.strings.size() > static_cast<std::size_t>(MaxSetStrings))
        return "Veld 'strings': meer dan " + std::to_string(MaxSetStrings) + " snaren.";
    for (std::size_t i = 0; i < set.strings.size(); ++i)
        if (!(e = checkString(set.strings[i], static_cast<int>(i))).empty())
            return e;
    return {};
}

std::string writeSetFile(const StringSet& set)
{
    const auto text = [](const std::string& s) {
        return json(s).dump(-1, ' ', false, json::error_handler_t::replace);
    };
    std::string out = "{\n";
    out += "  \"format\": \"mensurio-set\",\n";
    out += "  \"version\": 1,\n";
    out += "  \"name\": " + text(set.name) + ",\n";
    out += "  \"reference_pitch_hz\": " + shortestNumber(set.referencePitchHz) + ",\n";
    out += "  \"scale_length_cm\": " + shortestNumber(set.scaleLengthCm) + ",\n";
    out += "  \"strings\": [";
    for (std::size_t i = 0; i < set.strings.size(); ++i) {
        const SetString& s = set.strings[i];
        out += i == 0 ? "\n    {" : ",\n    {";
        if (!s.note.empty())
            out += "\"note\": " + text(s.note);
        else
            out += "\"frequency_hz\": " + shortestNumber(s.frequencyHz);
        if (s.material >= 0 && s.material < MaterialCount)
            out += ", \"material\": " + text(MaterialKeys[s.material]);
        if (s.hasDensity)
            out += ", \"density_kg_m3\": " + shortestNumber(s.densityKgM3);
        out += s.inch ? ", \"diameter_inch\": " : ", \"diameter_mm\": ";
        out += shortestNumber(s.diameter);
        if (s.hasScaleLength)
            out += ", \"scale_length_cm\": " + shortestNumber(s.scaleLengthCm);
        if (s.count != 1)
            out += ", \"count\": " + std::to_string(s.count);
        out += "}";
    }
    out += set.strings.empty() ? "]\n" : "\n  ]\n";
    out += "}\n";
    return out;
}

}  // namespace mensurio
