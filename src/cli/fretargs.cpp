#include "cli/fretargs.h"

#include "core/frets.h"
#include "core/limits.h"
#include "core/numbertext.h"
#include "core/translate.h"
#include "core/units.h"
#include "io/scalafile.h"

#include <sstream>

namespace mensurio::cli {

namespace {

// The options that draw strings; any of them switches the template to strings.
const std::set<std::string> StringOptions = {"--strings",      "--nut-spacing", "--bridge-spacing",
                                             "--scale-treble", "--scale-bass",  "--perpendicular-fret",
                                             "--slot-width",   "--overhang"};
// Without --strings, a template that asks for strings has six.
constexpr int DefaultStringCount = 6;

std::set<std::string> fretValueOptions()
{
    std::set<std::string> options = {"--length", "--unit", "--temperament", "--scl", "--frets", "--add"};
    options.insert(StringOptions.begin(), StringOptions.end());
    return options;
}

}  // namespace

const std::set<std::string> FretValueOptions = fretValueOptions();
const std::set<std::string> FretFlags = {"--diatonic"};

std::string temperamentIds()
{
    std::string ids;
    for (const Temperament& t : temperamentCatalogue())
        ids += (ids.empty() ? "" : ", ") + t.id;
    return ids;
}

const char* const ValueRangeMessage =
    MENSURIO_TRANSLATE_NOOP("cli", "%1: de waarde moet tussen %2 en %3 mm liggen");
const char* const WidthRangeMessage =
    MENSURIO_TRANSLATE_NOOP("cli", "%1: de breedte moet tussen %2 en %3 mm liggen");

double mmOption(const Options& options, const std::string& name, double fallback, double low, double high,
                const char* rangeMessage)
{
    if (!options.has(name))
        return fallback;
    const long double v = parseArgNumber(name, options.value(name));
    if (!(v >= low && v <= high))
        throw BadArgument(fillText(translatedText("cli", rangeMessage),
                                   {name, formatGeneral(low, '.'), formatGeneral(high, '.')}));
    return static_cast<double>(v);
}

namespace {

Temperament scalaTemperament(const std::string& path)
{
    ScalaFile file = loadScalaFile(path, ScalaNotes::Any);
    if (!file.ok())
        throw BadArgument(scalaFileMessage(file.error, path, ScalaFileCaller::FretOptions));
    return std::move(*file.scale);
}

std::vector<int> addedFrets(const std::string& text, int count)
{
    std::vector<int> added;
    std::stringstream list(text);
    std::string part;
    while (std::getline(list, part, ',')) {
        const int n = parseArgInt("--add", part, 1, FretTotal);
        if (isPatternFret(n))
            throw BadArgument(fillText(
                translatedText("cli", "--add: fret %1 hoort al bij de diatonische fretting"), {part}));
        if (n > count)
            throw BadArgument(fillText(translatedText("cli", "--add: fret %1 ligt voorbij --frets %2"),
                                       {part, std::to_string(count)}));
        added.push_back(n);
    }
    if (added.empty())
        throw BadArgument(translatedText("cli", "--add: geef fretnummers, bijvoorbeeld --add 1,3"));
    return added;
}

BadArgument scaleRangeError(const std::string& name)
{
    return BadArgument(
        fillText(translatedText("cli", "%1: de mensuur moet tussen %2 en %3 mm liggen"),
                 {name, formatGeneral(MinScaleLengthMm, '.'), formatGeneral(MaxScaleLengthMm, '.')}));
}

long double scaleOption(const Options& options, const std::string& name, LengthUnit unit)
{
    const long double mm = parseArgNumber(name, options.value(name)) * millimetresPer(unit);
    if (!(mm >= MinScaleLengthMm && mm <= MaxScaleLengthMm))
        throw scaleRangeError(name);
    return mm;
}

Temperament namedTemperament(const std::string& id)
{
    if (const Temperament* t = findTemperament(id))
        return *t;
    const int steps = edoSteps(id);
    if (steps < 0)
        throw BadArgument(
            fillText(translatedText("cli", "--temperament: '%1' is onbekend (kies uit %2 of edo-N)"),
                     {id, temperamentIds()}));
    if (steps < MinEdoSteps || steps > MaxEdoSteps)
        throw BadArgument(fillText(
            translatedText("cli",
                           "--temperament: %1: het octaaf moet in %2 tot %3 gelijke stappen verdeeld worden"),
            {id, std::to_string(MinEdoSteps), std::to_string(MaxEdoSteps)}));
    return edoTemperament(steps);
}

}  // namespace

bool wantsStrings(const Options& options)
{
    for (const std::string& name : StringOptions)
        if (options.has(name))
            return true;
    return false;
}

TemplateInput fretInput(const Options& options)
{
    TemplateInput in;
    const std::string unit = options.value("--unit", "mm");
    const std::optional<LengthUnit> lengthUnit = unitFromName(unit);
    if (!options.has("--length") && !options.has("--scale-treble"))
        throw BadArgument(
            translatedText("cli", "--length ontbreekt (de mensuur, bijvoorbeeld --length 648)"));
    if (options.has("--length") && options.has("--scale-treble"))
        throw BadArgument(translatedText(
            "cli", "--scale-treble: niet samen met --length (beide geven de mensuur van de diskantsnaar)"));
    const std::string lengthName = options.has("--length") ? "--length" : "--scale-treble";
    const long double length = parseArgNumber(lengthName, options.value(lengthName));
    if (!lengthUnit)
        throw BadArgument(
            fillText(translatedText("cli", "--unit: '%1' is geen eenheid (mm, cm of inch)"), {unit}));
    in.scaleLengthMm = length * millimetresPer(*lengthUnit);
    if (!(in.scaleLengthMm >= MinScaleLengthMm && in.scaleLengthMm <= MaxScaleLengthMm))
        throw scaleRangeError(lengthName);

    if (options.has("--scl")) {
        if (options.has("--temperament"))
            throw BadArgument(translatedText("cli", "--scl: niet samen met --temperament"));
        in.temperament = scalaTemperament(options.value("--scl"));
    } else {
        in.temperament = namedTemperament(options.value("--temperament", "equal"));
    }
    const int maxFrets = isTwelveNote(in.temperament) ? MaxFretCount : MaxDivisionFretCount;
    in.fretCount = options.has("--frets")
                       ? parseArgInt("--frets", options.value("--frets"), MinFretCount, maxFrets)
                       : MaxFretCount;
    in.diatonic = options.has("--diatonic");
    if (in.diatonic && !isTwelveNote(in.temperament))
        throw BadArgument(fillText(
            translatedText(
                "cli",
                "--diatonic: diatonische fretting bestaat alleen bij twaalf tonen per octaaf, niet bij %1"),
            {in.temperament.id}));
    if (options.has("--add")) {
        if (!in.diatonic)
            throw BadArgument(translatedText("cli", "--add: alleen samen met --diatonic"));
        for (const std::string& list : options.values.at("--add")) {
            const std::vector<int> more = addedFrets(list, in.fretCount);
            in.addedFrets.insert(in.addedFrets.end(), more.begin(), more.end());
        }
    }

    if (!wantsStrings(options))
        return in;
    in.stringCount = options.has("--strings") ? parseArgInt("--strings", options.value("--strings"),
                                                            MinStringCount, MaxStringCount)
                                              : DefaultStringCount;
    if (options.has("--scale-bass"))
        in.bassScaleLengthMm = scaleOption(options, "--scale-bass", *lengthUnit);
    if (options.has("--perpendicular-fret"))
        in.perpendicularFret =
            parseArgInt("--perpendicular-fret", options.value("--perpendicular-fret"), 0, in.fretCount);
    in.nutSpacingMm = mmOption(options, "--nut-spacing", in.nutSpacingMm, 0, MaxStringSpacingMm);
    in.bridgeSpacingMm = mmOption(options, "--bridge-spacing", in.bridgeSpacingMm, 0, MaxStringSpacingMm);
    in.nutOverhangMm = mmOption(options, "--overhang", in.nutOverhangMm, 0, MaxOverhangMm);
    in.lastFretOverhangMm = in.nutOverhangMm;
    in.slotWidthMm = mmOption(options, "--slot-width", in.slotWidthMm, 0, MaxSlotWidthMm);
    return in;
}

void checkStringInput(const TemplateInput& in)
{
    const TemplateProblem problem = templateInputCheck(in);
    const char* name = nullptr;
    switch (problem.field) {
    case TemplateField::Diatonic: name = "--diatonic"; break;
    case TemplateField::StringCount: name = "--strings"; break;
    case TemplateField::NutSpacing: name = "--nut-spacing"; break;
    case TemplateField::BridgeSpacing: name = "--bridge-spacing"; break;
    case TemplateField::Overhang: name = "--overhang"; break;
    case TemplateField::PerpendicularFret: name = "--perpendicular-fret"; break;
    case TemplateField::SlotWidth: name = "--slot-width"; break;
    case TemplateField::BassScaleLength: name = "--scale-bass"; break;
    default: return;
    }
    // The core's sentence, worded as the other option messages: lower case, no full stop.
    std::string text = problem.text;
    if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z')
        text[0] = static_cast<char>(text[0] - 'A' + 'a');
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    throw BadArgument(std::string(name) + ": " + text);
}

}  // namespace mensurio::cli
