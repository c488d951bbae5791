// mensurio-cli set FILE: the tensions of a string set file, as a table, CSV
// or JSON, in the order of the file.
#include "cli/cliutil.h"
#include "cli/commands.h"
#include "core/setfile.h"
#include "core/setreport.h"
#include "io/readfile.h"

#include <fstream>
#include <iterator>
#include <ostream>

namespace mensurio::cli {

namespace {

const char* const Help = "Gebruik: mensurio-cli set BESTAND [--format text|csv|json]\n"
                         "\n"
                         "Berekent de spanning van elke snaar in een snarenset (JSON, \"format\":\n"
                         "\"mensurio-set\"), met het breekpunt, de belasting en de totalen.\n"
                         "  --format text  tabel, met het decimaalteken van de taalinstelling (standaard)\n"
                         "  --format csv   CSV met decimale punt\n"
                         "  --format json  JSON met decimale punt\n";

std::string jsonOptional(bool has, double value) { return has ? jsonNumber(value) : std::string("null"); }

std::string json(const StringSet& set, const SetResult& result)
{
    std::string out = "{\"name\": " + jsonString(set.name) +
                      ", \"reference_pitch_hz\": " + jsonNumber(set.referencePitchHz) +
                      ", \"scale_length_cm\": " + jsonNumber(set.scaleLengthCm) + ", \"strings\": [";
    for (std::size_t i = 0; i < set.strings.size(); ++i) {
        const SetString& s = set.strings[i];
        const StringResult& r = result.strings[i];
        out += i == 0 ? "\n  {" : ",\n  {";
        // The string's own input keys, then the results.
        if (!s.note.empty())
            out += "\"note\": " + jsonString(s.note) + ", ";
        if (s.material >= 0)
            out += "\"material\": " + jsonString(MaterialKeys[s.material]) + ", ";
        if (s.hasDensity)
            out += "\"density_kg_m3\": " + jsonNumber(s.densityKgM3) + ", ";
        out +=
            std::string(s.inch ? "\"diameter_inch\": " : "\"diameter_mm\": ") + jsonNumber(s.diameter) + ", ";
        if (s.hasScaleLength)
            out += "\"scale_length_cm\": " + jsonNumber(s.scaleLengthCm) + ", ";
        out += "\"count\": " + std::to_string(s.count) + ", ";
        out += "\"frequency_hz\": " + jsonNumber(r.frequencyHz) +
               ", \"tension_kg\": " + jsonNumber(r.tensionKg) + ", \"tension_n\": " + jsonNumber(r.tensionN) +
               ", \"tension_lb\": " + jsonNumber(static_cast<double>(r.tensionLb)) +
               ", \"breaking_load_kg\": " + jsonOptional(r.hasBreakingLoad, r.breakingKg) +
               ", \"load_percent\": " + jsonOptional(r.hasBreakingLoad, r.loadPercent) + "}";
    }
    const SetTotals& t = result.totals;
    out += set.strings.empty() ? "]" : "\n]";
    out += ", \"total_tension_kg\": " + jsonNumber(t.totalKg) +
           ", \"total_tension_n\": " + jsonNumber(t.totalN) +
           ", \"mean_tension_kg\": " + jsonOptional(t.strings > 0, t.meanKg) +
           ", \"spread\": " + jsonOptional(t.strings > 0, t.spread) + "}\n";
    return out;
}

}  // namespace

int runSet(const Args& args, std::ostream& out, std::ostream& err)
{
    const std::string command = "set";
    Options options;
    try {
        options = parseOptions(args, {"--format"}, {"--help"});
    } catch (const BadArgument& e) {
        return badInput(err, command, e.what());
    }
    if (options.has("--help")) {
        out << Help;
        return ExitOk;
    }
    const std::string format = options.value("--format", "text");
    if (format != "text" && format != "csv" && format != "json")
        return badInput(err, command, "--format: '" + format + "' is geen text, csv of json");
    if (options.positional.size() != 1)
        return badInput(err, command,
                        options.positional.empty() ? "BESTAND ontbreekt (mensurio-cli set --help)"
                                                   : "meer dan één BESTAND: '" + options.positional[1] + "'");
    const std::string path = options.positional[0];

    std::string bytes;
    if (const std::string reason = readUserFile(path, MaxSetFileBytes, bytes); !reason.empty())
        return badInput(err, command, openRefusal(path, reason + "."));
    StringSet set;
    try {
        set = readSetFile(bytes);
    } catch (const SetFileError& e) {
        return badInput(err, command, openRefusal(path, e.what()));
    }
    const SetResult result = computeSet(set);
    // A file that reads can still hold a string the arithmetic refuses.
    for (std::size_t i = 0; i < result.strings.size(); ++i)
        if (!result.strings[i].ok())
            return badInput(err, command, "Snaar " + std::to_string(i + 1) + ": " + result.strings[i].error);
    if (!result.totals.ok())
        return badInput(err, command, result.totals.error);

    std::string text;
    if (format == "json") {
        text = json(set, result);
    } else if (format == "csv") {
        text = setCsv(set, result);
    } else {
        for (const ReportLine& line : setReportLines(set, result, localeSeparator()))
            if (line.points != 20)  // the printed heading
                text += line.text + "\n";
    }
    return writeOutputFile("-", text, out, err, command);
}

}  // namespace mensurio::cli
