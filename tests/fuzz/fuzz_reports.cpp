// The report line builders on arbitrary modes and texts: the heading and the
// fonts as promised, every row a known label with its value copied as it
// stands and its unit, one fret row per centimetre line beside the inch line
// of the same index, and the list lines that join back to the list's text.
#include "core/reportlines.h"

#include "fuzzinput.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

using namespace mensurio;

namespace {

void require(bool ok)
{
    if (!ok)
        std::abort();
}

std::string text(FuzzReader& in)
{
    std::string s;
    const int n = in.byte() % 48;
    for (int i = 0; i < n; ++i)
        s += static_cast<char>(in.byte());
    return s;
}

const std::string Courier = "courier new";

// Row `label value unit`, the value exactly as given.
bool row(const ReportLine& line, const std::string& label, const std::string& value, const std::string& unit)
{
    return line.face == Courier && line.points == 12 && line.text == label + value + unit;
}

void checkStringReport(const StringReportInput& in)
{
    const ReportLines lines = stringReportLines(in);
    require(lines.size() >= 3);
    require(lines[0] == (ReportLine{Courier, 20, "\n\n"}));
    require(lines[1] == (ReportLine{Courier, 20, "   Mensurio"}));
    require(lines[2] == (ReportLine{Courier, 20, "\n"}));
    static const char* const modes[] = {"Spanning", "Diameter", "Frequentie", "Lengte", "Dichtheid"};
    static const size_t counts[] = {12, 11, 10, 11, 10};
    if (in.mode < 0 || in.mode > 4) {
        require(lines.size() == 3);
        return;
    }
    require(lines.size() == counts[in.mode]);
    require(lines[3] ==
            (ReportLine{Courier, 12, std::string("     Modus     :  ") + modes[in.mode] + "\n\n"}));
    const std::string mmOrInch = in.diameterUnit == DiameterUnit::Mm ? " mm" : " Inch";
    const std::string density = " kg/m\xC2\xB3";
    // Each row is one of the known rows with its own value; one row is empty.
    struct Row {
        std::string label, value, unit;
    };
    const std::vector<Row> known = {
        {"     Spanning  :  ", in.mode == 0 ? in.results.value : in.tension, " kg"},
        {"     Breekpunt :  ", in.results.breakingLoad, " kg"},
        {"     Belasting :  ", in.results.loadPercent, " %"},
        {"     Diameter  :  ", in.mode == 1 ? in.results.value : in.diameter,
         in.mode == 1 ? " mm" : mmOrInch},
        {"     Frequentie:  ", in.mode == 2 ? in.results.value : in.frequency, " Hz"},
        {"     Lengte    :  ", in.mode == 3 ? in.results.value : in.length, " cm"},
        {"     Dichtheid :  ", in.mode == 4 ? in.results.value : in.density, density},
        {std::string(18, ' '), in.results.secondValue, " Inch"},
    };
    int empty = 0;
    for (size_t i = 4; i < lines.size(); ++i) {
        if (lines[i] == (ReportLine{Courier, 12, ""})) {
            ++empty;
            continue;
        }
        bool matched = false;
        for (const Row& r : known)
            matched = matched || row(lines[i], r.label, r.value, r.unit);
        require(matched);
    }
    require(empty == 1);
    // The computed value comes first, right under the mode.
    static const char* const labels[] = {"     Spanning  :  ", "     Diameter  :  ", "     Frequentie:  ",
                                         "     Lengte    :  ", "     Dichtheid :  "};
    const std::string units[] = {" kg", " mm", " Hz", " cm", density};
    require(row(lines[4], labels[in.mode], in.results.value, units[in.mode]));
}

void checkFretReport(const FretReportInput& in)
{
    const ReportLines lines = fretReportLines(in);
    require(lines.size() == 9 + in.centimetreLines.size());
    for (size_t i = 0; i < 3; ++i)
        require(lines[i].face == "arial" && lines[i].points == 20);
    require(lines[2].text == "\n\n             Fretafstanden in cm en inch\n\n");
    for (size_t i = 3; i < lines.size(); ++i)
        require(lines[i].face == Courier && lines[i].points == 12);
    require(lines[3].text == "          Mensuurlengte: " + in.lengthText + " cm");
    require(lines[4].text == (in.diatonic ? "          Diatonisch" : "          Chromatisch"));
    require(lines[5].text == "          " + in.temperament);
    const std::string indent(10, ' ');
    for (size_t i = 0; i < in.centimetreLines.size(); ++i) {
        const std::string inch = i < in.inchLines.size() ? in.inchLines[i] : std::string();
        require(lines[9 + i].text == indent + in.centimetreLines[i] + "       " + inch);
    }
}

void checkTextLines(const std::string& plain)
{
    const std::vector<std::string> lines = textLines(plain);
    if (plain.empty()) {
        require(lines.empty());
        return;
    }
    std::string joined;
    size_t breaks = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        require(lines[i].find('\n') == std::string::npos);
        if (i)
            joined += '\n';
        joined += lines[i];
    }
    for (char c : plain)
        breaks += c == '\n';
    // A final line break adds no line.
    const bool finalBreak = plain.back() == '\n';
    require(joined + (finalBreak ? "\n" : "") == plain);
    require(lines.size() == breaks + 1 - (finalBreak ? 1 : 0));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzReader in(data, size);
    const uint8_t modes = in.byte();

    StringReportInput s;
    s.mode = (modes & 1) ? in.int32() : static_cast<int>(in.byte() % 7) - 1;
    s.diameterUnit = (modes & 2) ? DiameterUnit::Mm : DiameterUnit::Inch;
    s.tension = text(in);
    s.diameter = text(in);
    s.frequency = text(in);
    s.length = text(in);
    s.density = text(in);
    s.results.value = text(in);
    s.results.secondValue = text(in);
    s.results.breakingLoad = text(in);
    s.results.loadPercent = text(in);
    checkStringReport(s);

    FretReportInput f;
    f.lengthText = text(in);
    f.diatonic = modes & 4;
    f.temperament = text(in);
    const int cm = in.byte() % 16, inch = in.byte() % 16;
    for (int i = 0; i < cm; ++i)
        f.centimetreLines.push_back(text(in));
    for (int i = 0; i < inch; ++i)
        f.inchLines.push_back(text(in));
    checkFretReport(f);

    std::string plain;
    while (!in.atEnd())
        plain += static_cast<char>(in.byte());
    checkTextLines(plain);
    return 0;
}
