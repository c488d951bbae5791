#include "core/temperament.h"

#include "core/frets.h"
#include "core/limits.h"
#include "core/mathguard.h"
#include "core/translate.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <stdexcept>

namespace mensurio {

namespace {

// The catalogue is made once in Dutch and once in the interface language,
// `tr` telling which: the ids stay, labels and sources are the user's.
std::string catalogueText(bool tr, const char* text)
{
    return tr ? translatedText("Temperament", text) : text;
}

Temperament fromCentsTable(bool tr, int t, const char* id, const char* source)
{
    Temperament result;
    result.id = id;
    result.label = catalogueText(tr, TemperamentNames[t]);
    // The list shows "Pythagoras " with its trailing blank; a label does not.
    while (!result.label.empty() && result.label.back() == ' ')
        result.label.pop_back();
    for (int k = 0; k < 12; ++k)
        result.cents[k] = CentsTable[t][k];
    result.source = catalogueText(tr, source);
    return result;
}

// A twelve-note temperament built as a chain of fifths from the open
// string: `fifths[k]` is the size in cents of the fifth from note k to note
// k + 1 of the chain Eb Bb F C G D A E B F# C# G#, the open string being C.
Temperament fromFifthChain(bool tr, const char* id, const char* label,
                           const std::array<long double, 11>& fifths, const char* source)
{
    // Semitones above C of the chain's notes Eb .. G#.
    static const int semitone[12] = {3, 10, 5, 0, 7, 2, 9, 4, 11, 6, 1, 8};
    constexpr int open = 3;
    std::array<long double, 12> position{};  // cents up the chain, C = 0
    for (int k = open + 1; k < 12; ++k)
        position[k] = position[k - 1] + fifths[k - 1];
    for (int k = open - 1; k >= 0; --k)
        position[k] = position[k + 1] - fifths[k];
    Temperament result;
    result.id = id;
    result.label = catalogueText(tr, label);
    for (int k = 0; k < 12; ++k) {
        if (semitone[k] == 0)
            continue;
        long double c = std::fmod(position[k], 1200.0L);
        if (c < 0)
            c += 1200.0L;
        result.cents[semitone[k] - 1] = c;
    }
    result.cents[11] = 1200.0L;
    result.source = catalogueText(tr, source);
    return result;
}

long double centsOf(long double ratio) { return 1200.0L * std::log2(ratio); }

// A regular temperament: every fifth the same size.
std::array<long double, 11> equalFifths(long double fifth)
{
    std::array<long double, 11> f;
    f.fill(fifth);
    return f;
}

Temperament fromRatios(bool tr, const char* id, const char* label, const int (&ratio)[12][2],
                       const char* source)
{
    Temperament result;
    result.id = id;
    result.label = catalogueText(tr, label);
    for (int k = 0; k < 12; ++k)
        result.cents[k] = k == 11 ? 1200.0L : centsOf(static_cast<long double>(ratio[k][0]) / ratio[k][1]);
    result.source = catalogueText(tr, source);
    return result;
}

std::vector<Temperament> makeCatalogue(bool tr)
{
    const long double pureFifth = centsOf(1.5L);
    const long double syntonicComma = centsOf(81.0L / 80.0L);
    const long double pythagoreanComma = 12 * pureFifth - 8400.0L;
    // Fifths of the chain Eb-Bb, Bb-F, F-C, C-G, G-D, D-A, A-E, E-B, B-F#, F#-C#, C#-G#.
    std::array<long double, 11> werckmeister = equalFifths(pureFifth);
    for (int k : {3, 4, 5, 8})  // C-G, G-D, D-A, B-F#
        werckmeister[static_cast<size_t>(k)] -= pythagoreanComma / 4;
    std::array<long double, 11> vallotti = equalFifths(pureFifth);
    for (int k = 2; k <= 7; ++k)  // F-C .. E-B
        vallotti[static_cast<size_t>(k)] -= pythagoreanComma / 6;
    static const int just[12][2] = {{16, 15}, {9, 8}, {6, 5}, {5, 4}, {4, 3},  {45, 32},
                                    {3, 2},   {8, 5}, {5, 3}, {9, 5}, {15, 8}, {2, 1}};
    return {
        fromCentsTable(tr, 0, "equal",
                       MENSURIO_TRANSLATE_NOOP("Temperament", "gelijkzwevend: 100 cent per halve toon")),
        fromCentsTable(tr, 1, "dowland-gerle",
                       MENSURIO_TRANSLATE_NOOP("Temperament", "Dowland (1610) naar Gerle")),
        fromCentsTable(tr, 2, "pythagoras", MENSURIO_TRANSLATE_NOOP("Temperament", "reine kwinten 3:2")),
        fromCentsTable(tr, 3, "bermudo-1",
                       MENSURIO_TRANSLATE_NOOP(
                           "Temperament", "Bermudo, Declaración de instrumentos (1555), eerste fretting")),
        fromCentsTable(tr, 4, "bermudo-2",
                       MENSURIO_TRANSLATE_NOOP("Temperament", "Bermudo (1555), tweede fretting")),
        fromFifthChain(tr, "meantone-1/4", MENSURIO_TRANSLATE_NOOP("Temperament", "Middentoon 1/4 komma"),
                       equalFifths(pureFifth - syntonicComma / 4),
                       MENSURIO_TRANSLATE_NOOP(
                           "Temperament",
                           "Pietro Aaron, Toscanello in musica (1523): kwinten een kwart syntonisch komma "
                           "te klein, reine grote tertsen 5:4; Es tot Gis")),
        fromFifthChain(
            tr, "meantone-1/6", MENSURIO_TRANSLATE_NOOP("Temperament", "Middentoon 1/6 komma"),
            equalFifths(pureFifth - syntonicComma / 6),
            MENSURIO_TRANSLATE_NOOP("Temperament",
                                    "kwinten een zesde syntonisch komma te klein, zoals in de 18e eeuw aan "
                                    "Gottfried Silbermann toegeschreven; Es tot Gis")),
        fromRatios(tr, "just", MENSURIO_TRANSLATE_NOOP("Temperament", "Reine stemming (5-limiet)"), just,
                   MENSURIO_TRANSLATE_NOOP(
                       "Temperament",
                       "Gioseffo Zarlino, Le istitutioni harmoniche (1558), chromatisch aangevuld: "
                       "16/15, 9/8, 6/5, 5/4, 4/3, 45/32, 3/2, 8/5, 5/3, 9/5, 15/8, 2/1")),
        fromFifthChain(
            tr, "werckmeister-3", MENSURIO_TRANSLATE_NOOP("Temperament", "Werckmeister III"), werckmeister,
            MENSURIO_TRANSLATE_NOOP(
                "Temperament", "Andreas Werckmeister, Musicalische Temperatur (1691): C-G, G-D, D-A en B-Fis "
                               "een kwart Pythagorees komma te klein, de andere kwinten rein")),
        fromFifthChain(
            tr, "vallotti", MENSURIO_TRANSLATE_NOOP("Temperament", "Vallotti"), vallotti,
            MENSURIO_TRANSLATE_NOOP(
                "Temperament",
                "Francesco Antonio Vallotti, Della scienza teorica e pratica della moderna "
                "musica (1779): F-C tot E-B een zesde Pythagorees komma te klein, de andere rein")),
    };
}

}  // namespace

const std::vector<Temperament>& temperamentCatalogue()
{
    static const std::vector<Temperament> dutch = makeCatalogue(false);
    if (!textLookupInstalled())
        return dutch;
    static const std::vector<Temperament> translated = makeCatalogue(true);
    return translated;
}

const Temperament* findTemperament(const std::string& id)
{
    for (const Temperament& t : temperamentCatalogue())
        if (t.id == id)
            return &t;
    return nullptr;
}

const Temperament& fretWindowTemperament(int t)
{
    return temperamentCatalogue()[static_cast<size_t>(temperamentIndex(t))];
}

double fretRatio(const Temperament& t, int k)
{
    if (k < 0 || k > 11)
        throw std::out_of_range("fretRatio: k buiten 0..11");
    return fp::toDouble(std::exp2(t.cents[static_cast<size_t>(k)] / 1200.0L));
}

int edoSteps(const std::string& id)
{
    const std::string prefix = "edo-";
    if (id.size() <= prefix.size() || id.compare(0, prefix.size(), prefix) != 0)
        return -1;
    long long n = 0;
    for (size_t i = prefix.size(); i < id.size(); ++i) {
        if (id[i] < '0' || id[i] > '9')
            return -1;
        n = std::min<long long>(n * 10 + (id[i] - '0'), INT_MAX);
    }
    return static_cast<int>(n);
}

Temperament edoTemperament(int n)
{
    if (n < MinEdoSteps || n > MaxEdoSteps)
        throw std::out_of_range("edoTemperament: stappen buiten 5..72");
    Temperament result;
    if (n == 12)
        result = *findTemperament("equal");
    else
        for (int k = 1; k <= n; ++k)
            result.steps.push_back(1200.0L * k / n);
    result.id = "edo-" + std::to_string(n);
    result.label =
        fillText(translatedText("Temperament", "%1 gelijke stappen per octaaf"), {std::to_string(n)});
    result.source =
        fillText(translatedText("Temperament", "het octaaf in %1 gelijke stappen"), {std::to_string(n)});
    return result;
}

long double fretCents(const Temperament& t, int n)
{
    if (n < 1)
        throw std::out_of_range("fretCents: fret onder 1");
    if (isTwelveNote(t))
        return t.cents[static_cast<size_t>((n - 1) % 12)] + 1200.0L * ((n - 1) / 12);
    const int size = static_cast<int>(t.steps.size());
    return t.steps[static_cast<size_t>((n - 1) % size)] + t.steps.back() * ((n - 1) / size);
}

long double fretDistance(long double L, const Temperament& t, int n)
{
    if (!isTwelveNote(t)) {
        if (n < 1 || n > MaxDivisionFretCount)
            throw std::out_of_range("fretDistance: fret buiten het bereik");
        return L * (1 - std::exp2(-fretCents(t, n) / 1200.0L));
    }
    if (n < 1 || n > FretTotal)
        throw std::out_of_range("fretDistance: fret buiten 1..24");
    return fretPosition(L, fretRatio(t, (n - 1) % 12), n - 1);
}

}  // namespace mensurio
