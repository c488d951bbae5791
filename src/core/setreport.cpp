#include "core/setreport.h"
#include "core/csvfield.h"
#include "core/numbertext.h"
#include "core/setfile.h"

namespace mensurio {

std::string stringCountText(int count) { return std::to_string(count) + (count == 1 ? " snaar" : " snaren"); }

namespace {

const char* const CourierNew = "courier new";

// Left-padded to `width`; longer texts are kept whole.
std::string right(const std::string& s, std::size_t width)
{
    return s.size() >= width ? s : std::string(width - s.size(), ' ') + s;
}

std::string left(const std::string& s, std::size_t width)
{
    // Width in characters, not bytes: the note and material are ASCII, but
    // stay safe for anything else.
    std::size_t chars = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80)
            ++chars;
    return chars >= width ? s : s + std::string(width - chars, ' ');
}

std::string pitchName(const SetString& s) { return s.note.empty() ? std::string("-") : s.note; }

std::string materialName(const SetString& s)
{
    if (s.build == StringBuild::GivenWeight)
        return "gewicht";
    if (s.material >= 0 && s.material < StringMaterialCount)
        return StringMaterials[s.material].key;
    return "eigen";
}

}  // namespace

std::string diameterText(const SetString& s, char sep)
{
    if (s.build == StringBuild::GivenWeight && !s.hasOuterDiameter)
        return "-";
    return formatGeneral(s.diameter, sep) + (s.inch ? " inch" : " mm");
}

ReportLines setReportLines(const StringSet& set, const SetResult& result, char sep)
{
    ReportLines lines;
    const auto heading = [&](const std::string& text) { lines.push_back({CourierNew, 20, text}); };
    const auto body = [&](const std::string& text) { lines.push_back({CourierNew, 12, text}); };
    heading("\n\n");
    heading("   Mensurio");
    heading("\n");
    body("     Snarenset :  " + set.name);
    body("     Stemtoon  :  a' = " + formatGeneral(set.referencePitchHz, sep) + " Hz");
    body("     Mensuur   :  " + formatGeneral(set.scaleLengthCm, sep) + " cm\n");
    // Columns: nr, pitch, Hz, material, diameter, count, kg, N, lb, breaking
    // load kg, load %; 74 characters, within a 12-point line.
    const auto row = [&](const std::string& nr, const std::string& pitch, const std::string& hz,
                         const std::string& material, const std::string& diameter, const std::string& count,
                         const std::string& kg, const std::string& n, const std::string& lb,
                         const std::string& breaking, const std::string& load) {
        return right(nr, 3) + " " + left(pitch, 4) + " " + right(hz, 8) + " " + left(material, 6) + " " +
               left(diameter, 10) + " " + right(count, 1) + " " + right(kg, 7) + " " + right(n, 6) + " " +
               right(lb, 6) + " " + right(breaking, 7) + " " + right(load, 6);
    };
    body(row("nr", "toon", "Hz", "mater.", "diameter", "x", "kg", "N", "lb", "breuk", "%"));
    for (std::size_t i = 0; i < set.strings.size() && i < result.strings.size(); ++i) {
        const SetString& s = set.strings[i];
        const StringResult& r = result.strings[i];
        const std::string nr = std::to_string(i + 1), material = materialName(s).substr(0, 6);
        if (!r.ok()) {
            body(row(nr, pitchName(s), "", material, diameterText(s, sep), std::to_string(s.count), "", "",
                     "", "", "") +
                 "  " + r.error);
            continue;
        }
        body(row(nr, pitchName(s), formatFixed(r.frequencyHz, 2, sep), material, diameterText(s, sep),
                 std::to_string(s.count), formatFixed(r.tensionKg, 3, sep), formatFixed(r.tensionN, 2, sep),
                 formatFixed(r.tensionLb, 2, sep), r.hasBreakingLoad ? formatFixed(r.breakingKg, 3, sep) : "",
                 r.hasBreakingLoad ? formatFixed(r.loadPercent, 1, sep) : ""));
    }
    body("");
    const SetTotals& t = result.totals;
    // The totals' captions in one column, wide enough for the longest.
    const auto total = [&](const std::string& caption, const std::string& text) {
        body("     " + left(caption, 18) + " :  " + text);
    };
    if (!t.ok()) {
        total("Totaal", t.error);
        return lines;
    }
    total("Totaal", formatFixed(t.totalKg, 3, sep) + " kg  (" + formatFixed(t.totalN, 2, sep) + " N), " +
                        stringCountText(t.physicalStrings));
    // No strings, no mean and no spread.
    total("Gemiddeld", t.strings > 0 ? formatFixed(t.meanKg, 3, sep) + " kg per snaar" : "—");
    total("Spreiding",
          t.strings > 0 ? formatFixed(t.spread, 2, sep) + " (grootste / kleinste spanning)" : "—");
    // The window's words for the same figure.
    if (t.weakest >= 0)
        total("Dichtst bij breken", "snaar " + std::to_string(t.weakest + 1) + ", " +
                                        formatFixed(result.strings[t.weakest].loadPercent, 1, sep) +
                                        " % van het breekpunt");
    return lines;
}

std::string setCsv(const StringSet& set, const SetResult& result)
{
    std::string out =
        "nr,note,frequency_hz,material,density_kg_m3,diameter_mm,diameter_inch,scale_length_cm,count,"
        "tension_kg,tension_n,tension_lb,breaking_load_kg,load_percent,error\r\n";
    const auto number = [](double v) { return shortestNumber(v); };
    for (std::size_t i = 0; i < set.strings.size() && i < result.strings.size(); ++i) {
        const SetString& s = set.strings[i];
        const StringResult& r = result.strings[i];
        std::string line = std::to_string(i + 1) + "," + csvField(s.note) + ",";
        if (r.ok())
            line += number(r.frequencyHz);
        line += ",";
        if (s.material >= 0 && s.material < MaterialCount)
            line += MaterialKeys[s.material];
        line += ",";
        if (s.hasDensity)
            line += number(s.densityKgM3);
        line += "," + (s.inch ? std::string() : number(s.diameter)) + "," +
                (s.inch ? number(s.diameter) : std::string()) + ",";
        if (s.hasScaleLength)
            line += number(s.scaleLengthCm);
        line += "," + std::to_string(s.count) + ",";
        if (r.ok()) {
            line += number(r.tensionKg) + "," + number(r.tensionN) + "," +
                    number(static_cast<double>(r.tensionLb)) + ",";
            if (r.hasBreakingLoad)
                line += number(r.breakingKg) + "," + number(r.loadPercent);
            else
                line += ",";
            line += ",";
        } else {
            line += ",,,,," + csvField(r.error);
        }
        out += line + "\r\n";
    }
    return out;
}

}  // namespace mensurio
