#include "cli/fretargs.h"

#include "core/frets.h"
#include "core/limits.h"
#include "core/numbertext.h"
#include "core/units.h"
#include "io/scalafile.h"

#include <sstream>

namespace mensurio::cli {

const std::set<std::string> FretValueOptions = {"--length", "--unit",  "--temperament",
                                                "--scl",    "--frets", "--add"};
const std::set<std::string> FretFlags = {"--diatonic"};

std::string temperamentIds()
{
    std::string ids;
    for (const Temperament& t : temperamentCatalogue())
        ids += (ids.empty() ? "" : ", ") + t.id;
    return ids;
}

namespace {

Temperament scalaTemperament(const std::string& path)
{
    ScalaFile file = loadScalaFile(path);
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
            throw BadArgument("--add: fret " + part + " hoort al bij de diatonische fretting");
        if (n > count)
            throw BadArgument("--add: fret " + part + " ligt voorbij --frets " + std::to_string(count));
        added.push_back(n);
    }
    if (added.empty())
        throw BadArgument("--add: geef fretnummers, bijvoorbeeld --add 1,3");
    return added;
}

}  // namespace

TemplateInput fretInput(const Options& options)
{
    TemplateInput in;
    if (!options.has("--length"))
        throw BadArgument("--length ontbreekt (de mensuur, bijvoorbeeld --length 648)");
    const long double length = parseArgNumber("--length", options.value("--length"));
    const std::string unit = options.value("--unit", "mm");
    const std::optional<LengthUnit> lengthUnit = unitFromName(unit);
    if (!lengthUnit)
        throw BadArgument("--unit: '" + unit + "' is geen eenheid (mm, cm of inch)");
    in.scaleLengthMm = length * millimetresPer(*lengthUnit);
    if (!(in.scaleLengthMm >= MinScaleLengthMm && in.scaleLengthMm <= MaxScaleLengthMm))
        throw BadArgument("--length: de mensuur moet tussen " + formatGeneral(MinScaleLengthMm, '.') +
                          " en " + formatGeneral(MaxScaleLengthMm, '.') + " mm liggen");

    if (options.has("--scl")) {
        if (options.has("--temperament"))
            throw BadArgument("--scl: niet samen met --temperament");
        in.temperament = scalaTemperament(options.value("--scl"));
    } else {
        const std::string id = options.value("--temperament", "equal");
        const Temperament* t = findTemperament(id);
        if (!t)
            throw BadArgument("--temperament: '" + id + "' is onbekend (kies uit " + temperamentIds() + ")");
        in.temperament = *t;
    }
    in.fretCount = options.has("--frets")
                       ? parseArgInt("--frets", options.value("--frets"), MinFretCount, MaxFretCount)
                       : MaxFretCount;
    in.diatonic = options.has("--diatonic");
    if (options.has("--add")) {
        if (!in.diatonic)
            throw BadArgument("--add: alleen samen met --diatonic");
        for (const std::string& list : options.values.at("--add")) {
            const std::vector<int> more = addedFrets(list, in.fretCount);
            in.addedFrets.insert(in.addedFrets.end(), more.begin(), more.end());
        }
    }
    return in;
}

}  // namespace mensurio::cli
