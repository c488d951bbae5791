#include "core/reportlines.h"

#include "core/translate.h"

namespace mensurio {

namespace {

const char* const CourierNew = "courier new";
const char* const Arial = "arial";

// Labels are 18 characters: the value starts in column 19 (the English too).
std::string labelSpanning() { return translatedText("StringReport", "     Spanning  :  "); }
std::string labelBreekpunt() { return translatedText("StringReport", "     Breekpunt :  "); }
std::string labelBelasting() { return translatedText("StringReport", "     Belasting :  "); }
std::string labelDiameter() { return translatedText("StringReport", "     Diameter  :  "); }
std::string labelFrequentie() { return translatedText("StringReport", "     Frequentie:  "); }
std::string labelLengte() { return translatedText("StringReport", "     Lengte    :  "); }
std::string labelDichtheid() { return translatedText("StringReport", "     Dichtheid :  "); }
const std::string LabelContinued(18, ' ');

const std::string UnitKg = " kg";
const std::string UnitPercent = " %";
const std::string UnitMm = " mm";
const std::string UnitInch = " Inch";
const std::string UnitHz = " Hz";
const std::string UnitCm = " cm";
const std::string UnitDensity = " kg/m\xC2\xB3";  // superscript three

}  // namespace

ReportLines stringReportLines(const StringReportInput& in)
{
    ReportLines lines;
    auto heading = [&](const std::string& text) { lines.push_back({CourierNew, 20, text}); };
    auto row = [&](const std::string& text) { lines.push_back({CourierNew, 12, text}); };

    heading("\n\n");
    heading("   Mensurio");
    heading("\n");

    const std::string& result = in.results.value;
    const std::string diameterUnit = in.diameterUnit == DiameterUnit::Mm ? UnitMm : UnitInch;
    switch (in.mode) {
    case 0:
        row(translatedText("StringReport", "     Modus     :  Spanning\n\n"));
        row(labelSpanning() + result + UnitKg);
        row(labelBreekpunt() + in.results.breakingLoad + UnitKg);
        row(labelBelasting() + in.results.loadPercent + UnitPercent);
        row("");
        row(labelDiameter() + in.diameter + diameterUnit);
        row(labelFrequentie() + in.frequency + UnitHz);
        row(labelLengte() + in.length + UnitCm);
        row(labelDichtheid() + in.density + UnitDensity);
        break;
    case 1:
        row(translatedText("StringReport", "     Modus     :  Diameter\n\n"));
        row(labelDiameter() + result + UnitMm);
        row(LabelContinued + in.results.secondValue + UnitInch);
        row("");
        row(labelSpanning() + in.tension + UnitKg);
        row(labelFrequentie() + in.frequency + UnitHz);
        row(labelLengte() + in.length + UnitCm);
        row(labelDichtheid() + in.density + UnitDensity);
        break;
    case 2:
        row(translatedText("StringReport", "     Modus     :  Frequentie\n\n"));
        row(labelFrequentie() + result + UnitHz);
        row("");
        row(labelSpanning() + in.tension + UnitKg);
        row(labelDiameter() + in.diameter + diameterUnit);
        row(labelLengte() + in.length + UnitCm);
        row(labelDichtheid() + in.density + UnitDensity);
        break;
    case 3:
        row(translatedText("StringReport", "     Modus     :  Lengte\n\n"));
        row(labelLengte() + result + UnitCm);
        row(LabelContinued + in.results.secondValue + UnitInch);
        row("");
        row(labelSpanning() + in.tension + UnitKg);
        row(labelDiameter() + in.diameter + diameterUnit);
        row(labelFrequentie() + in.frequency + UnitHz);
        row(labelDichtheid() + in.density + UnitDensity);
        break;
    case 4:
        row(translatedText("StringReport", "     Modus     :  Dichtheid\n\n"));
        row(labelDichtheid() + result + UnitDensity);
        row("");
        row(labelSpanning() + in.tension + UnitKg);
        row(labelDiameter() + in.diameter + diameterUnit);
        row(labelFrequentie() + in.frequency + UnitHz);
        row(labelLengte() + in.length + UnitCm);
        break;
    default: break;  // an unknown mode prints the heading only
    }
    return lines;
}

ReportLines fretReportLines(const FretReportInput& in)
{
    ReportLines lines;
    auto heading = [&](const std::string& text) { lines.push_back({Arial, 20, text}); };
    auto row = [&](const std::string& text) { lines.push_back({CourierNew, 12, text}); };

    heading("");
    heading("");
    heading(translatedText("FretReport", "\n\n             Fretafstanden in cm en inch\n\n"));

    const std::string indent(10, ' ');
    row(fillText(translatedText("FretReport", "          Mensuurlengte: %1 cm"), {in.lengthText}));
    row(in.diatonic ? translatedText("FretReport", "          Diatonisch")
                    : translatedText("FretReport", "          Chromatisch"));
    row(indent + in.temperament);
    row("");
    row(translatedText("FretReport", "                    CENTIMETER                         INCH"));
    row("");
    // The rows follow the centimetre list; an inch list that is somehow
    // shorter leaves its column empty rather than reading past its end.
    for (size_t i = 0; i < in.centimetreLines.size(); ++i)
        row(indent + in.centimetreLines[i] + "       " +
            (i < in.inchLines.size() ? in.inchLines[i] : std::string()));
    return lines;
}

FretReportInput fretReportInput(const std::string& lengthText, bool diatonic, int temperament,
                                const FretListLines& lines)
{
    FretReportInput input;
    input.lengthText = lengthText;
    input.diatonic = diatonic;
    input.temperament = temperamentName(temperament);
    input.centimetreLines = lines.centimetres;
    input.inchLines = lines.inches;
    return input;
}

std::vector<std::string> textLines(const std::string& plainText)
{
    std::vector<std::string> lines;
    if (plainText.empty())
        return lines;
    std::string::size_type start = 0;
    for (;;) {
        const std::string::size_type end = plainText.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(plainText.substr(start));
            break;
        }
        lines.push_back(plainText.substr(start, end - start));
        start = end + 1;
    }
    if (lines.size() > 1 && lines.back().empty())
        lines.pop_back();
    return lines;
}

}  // namespace mensurio
