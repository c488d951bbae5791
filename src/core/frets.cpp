#include "core/frets.h"

#include "core/mathguard.h"
#include "core/numbertext.h"
#include "core/translate.h"
#include "core/units.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace mensurio {

const std::int32_t CentsTable[TemperamentCount][12] = {
    {100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200},  // Getempereerd
    {108, 204, 305, 399, 498, 597, 702, 810, 906, 996, 1100, 1200},   // Dowland/Gerle (1610)
    {114, 204, 294, 408, 498, 612, 702, 816, 906, 996, 1100, 1200},   // Pythagoras
    {102, 204, 306, 408, 498, 600, 702, 804, 906, 996, 1100, 1200},   // Bermudo 1 (1555)
    {100, 200, 294, 400, 498, 599, 698, 792, 899, 996, 1100, 1200},   // Bermudo 2
};

const std::int32_t DiatonicPattern[12] = {0, 1, 0, 1, 1, 0, 1, 0, 1, 1, 0, 1};

const char* const TemperamentNames[TemperamentCount] = {
    MENSURIO_TRANSLATE_NOOP("Temperament", "Getempereerd"),
    MENSURIO_TRANSLATE_NOOP("Temperament", "Dowland/Gerle (1610)"),
    MENSURIO_TRANSLATE_NOOP("Temperament", "Pythagoras "),
    MENSURIO_TRANSLATE_NOOP("Temperament", "Bermudo 1 (1555)"),
    MENSURIO_TRANSLATE_NOOP("Temperament", "Bermudo 2"),
};

std::string temperamentName(int selected)
{
    return translatedText("Temperament", TemperamentNames[temperamentIndex(selected)]);
}

int temperamentIndex(int selected)
{
    if (selected < 0)
        return 0;
    if (selected >= TemperamentCount)
        return TemperamentCount - 1;
    return selected;
}

long double fretPosition(long double L, double ratio, int i)
{
    const long double r = ratio;
    const long double firstOctave = L - L / r;
    if (i < 12)
        return firstOctave;
    return firstOctave / 2 + L / 2;
}

void FretCalculator::initFrets(bool diatonic)
{
    diatonicMode = diatonic;
    for (int k = 0; k < 12; ++k) {
        const std::int32_t on = diatonic ? DiatonicPattern[k] : 1;
        fretEnabled[k] = on;
        fretEnabled[k + 12] = on;
    }
    for (int t = 0; t < TemperamentCount; ++t)
        for (int k = 0; k < 12; ++k)
            fretRatios[t][k] = fp::toDouble(std::exp2(static_cast<long double>(CentsTable[t][k]) / 1200.0L));
}

void FretCalculator::calculate(long double L, int t)
{
    t = temperamentIndex(t);
    // Computed aside and committed at the end, so that an overflow leaves the
    // previous list and pixel table intact.
    double cm[FretTotal];
    double inch[FretTotal];
    bool marked[FretTotal];
    double pixels[TemperamentCount][FretTotal];
    std::memcpy(pixels, fretPixels, sizeof pixels);
    std::int32_t count = 0;
    for (int i = 0; i < FretTotal; ++i) {
        const int k = i % 12;
        if (!defaultsDrawn) {
            for (int u = 0; u < TemperamentCount; ++u) {
                const long double x = fretPosition(L, fretRatios[u][k], i) * boardPixelsPerCm;
                pixels[u][i] = fp::toDouble(std::nearbyint(fp::checked(x)));  // halves to even
            }
        }
        const double p = fp::toDouble(fretPosition(L, fretRatios[t][k], i));
        if (fretEnabled[i] == 1) {
            cm[count] = p;
            inch[count] = fp::toDouble(static_cast<long double>(p) / CmPerInch);
            marked[count] = diatonicMode && DiatonicPattern[k] == 0;
            ++count;
        }
    }
    // Entries past the new count keep what earlier lists left there.
    std::memcpy(fretCm, cm, sizeof(double) * static_cast<size_t>(count));
    std::memcpy(fretInch, inch, sizeof(double) * static_cast<size_t>(count));
    std::memcpy(fretMarked, marked, sizeof(bool) * static_cast<size_t>(count));
    std::memcpy(fretPixels, pixels, sizeof pixels);
    fretCount = count;
}

double boardPixelsPerCm(int boardWidth)
{
    // In extended precision: the subtraction cannot overflow for any width.
    return static_cast<double>((static_cast<long double>(boardWidth) - 15) / 48.6L);
}

// --- The two text lists ------------------------------------------------------

static int listCount(const FretCalculator& f)
{
    return f.fretCount < 0 ? 0 : (f.fretCount > FretTotal ? FretTotal : f.fretCount);
}

int fretListRows(int count)
{
    if (count <= 0)
        return 0;
    return count / 2 + count % 2;
}

namespace {

std::string entry(int number, double value, int decimals, char sep)
{
    return "F" + formatInt(number, 2) + ":" + formatFixed(value, decimals, sep, 7);
}

enum class Unit { Centimetre, Inch };

std::string listLine(const FretCalculator& f, int row, char sep, Unit unit)
{
    const int n = listCount(f);
    const int rows = fretListRows(n);
    if (row < 0 || row >= rows)
        throw std::out_of_range("fret list row out of range");
    const bool cmUnit = unit == Unit::Centimetre;
    const double* values = cmUnit ? f.fretCm : f.fretInch;
    const int decimals = cmUnit ? 2 : 3;

    std::string line = entry(row + 1, values[row], decimals, sep);
    line += f.fretMarked[row] ? "*   " : "    ";
    const int right = rows + row;
    if (right < n) {
        line += entry(right + 1, values[right], decimals, sep);
        // The inch list has no blank after an unmarked right entry.
        line += f.fretMarked[right] ? "*" : (cmUnit ? " " : "");
    } else if (cmUnit) {
        // Stands in for the missing right entry, so the centimetre column
        // keeps its width on an odd last row.
        line += std::string(12, ' ');
    }
    return line;
}

}  // namespace

std::string centimetreLine(const FretCalculator& f, int row, char sep)
{
    return listLine(f, row, sep, Unit::Centimetre);
}

std::string inchLine(const FretCalculator& f, int row, char sep) { return listLine(f, row, sep, Unit::Inch); }

FretListLines fretListLines(const FretCalculator& f, char sep)
{
    FretListLines lines;
    const int rows = fretListRows(listCount(f));
    lines.centimetres.reserve(static_cast<size_t>(rows));
    lines.inches.reserve(static_cast<size_t>(rows));
    for (int i = 0; i < rows; ++i) {
        lines.centimetres.push_back(centimetreLine(f, i, sep));
        lines.inches.push_back(inchLine(f, i, sep));
    }
    return lines;
}

FretListing fretListing(const FretCalculator& f, char sep)
{
    FretListing listing;
    const int n = listCount(f);
    listing.frets.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        listing.frets.push_back({f.fretCm[i], f.fretInch[i], f.fretMarked[i]});
    listing.lines = fretListLines(f, sep);
    return listing;
}

// --- The drawn board -----------------------------------------------------------

int pixelColumn(long double x)
{
    constexpr int low = -64;
    constexpr int high = 1 << 20;
    if (!(x >= low))
        return low;
    if (x > high)
        return high;
    return static_cast<int>(x);
}

std::vector<DefaultMarker> defaultMarkers(const FretCalculator& f)
{
    std::vector<DefaultMarker> markers;
    const int n = listCount(f);
    int k = 0;
    for (int j = 0; j < FretTotal && k < n; ++j) {
        if (f.fretEnabled[j] != 1)
            continue;
        const long double x = std::nearbyint(static_cast<long double>(f.fretCm[k]) * f.boardPixelsPerCm);
        markers.push_back({pixelColumn(x), j == 11 || j == 23});
        ++k;
    }
    return markers;
}

std::vector<BoardFret> boardFrets(const FretCalculator& f, int t, bool diatonic)
{
    std::vector<BoardFret> frets;
    // Before the first computation the pixel table holds nothing but zeros.
    if (!f.hasResults())
        return frets;
    t = temperamentIndex(t);
    for (int j = 0; j < FretTotal; ++j)
        if (f.fretEnabled[j] == 1)
            frets.push_back({pixelColumn(f.fretPixels[t][j]), diatonic && DiatonicPattern[j % 12] == 0});
    return frets;
}

int clickDegree(const FretCalculator& f, int t, int x)
{
    t = temperamentIndex(t);
    int d = 0;
    for (int j = 0; j < FretTotal; ++j)
        if (x > f.fretPixels[t][j])
            d = (j + DiatonicPattern[j % 12]) % 12;
    return d;
}

bool boardClick(FretCalculator& f, bool diatonic, int t, BoardButton button, int x, bool octave)
{
    if (!diatonic)
        return false;
    const int d = clickDegree(f, t, x);
    if (button == BoardButton::Left && f.fretEnabled[d] == 0) {
        f.fretEnabled[d] = 1;
        if (octave)
            f.fretEnabled[d + 12] = 1;
        return true;
    }
    if (button == BoardButton::Right && f.fretEnabled[d] == 1 && DiatonicPattern[d] == 0) {
        f.fretEnabled[d] = 0;
        f.fretEnabled[d + 12] = 0;
        return true;
    }
    return false;
}

// --- The board by keyboard -------------------------------------------------------

std::vector<int> boardCursorStops(const FretCalculator& f, int t, int width)
{
    std::vector<int> stops{0};
    t = temperamentIndex(t);
    for (int j = 0; j < FretTotal; ++j) {
        const int x = pixelColumn(f.fretPixels[t][j]) + 1;
        if (x > 0 && x < width)
            stops.push_back(x);
    }
    std::sort(stops.begin(), stops.end());
    stops.erase(std::unique(stops.begin(), stops.end()), stops.end());
    return stops;
}

int movedCursor(const std::vector<int>& stops, int at, CursorMove move)
{
    if (stops.empty())
        return 0;
    switch (move) {
    case CursorMove::Home: return stops.front();
    case CursorMove::End: return stops.back();
    case CursorMove::Right: {
        const auto next = std::upper_bound(stops.begin(), stops.end(), at);
        return next == stops.end() ? stops.back() : *next;
    }
    case CursorMove::Left: {
        const auto here = std::lower_bound(stops.begin(), stops.end(), at);
        return here == stops.begin() ? stops.front() : *std::prev(here);
    }
    }
    return stops.front();
}

BoardButton cursorPressButton(const FretCalculator& f, int t, int x)
{
    const int d = clickDegree(f, t, x);
    const bool removable = f.fretEnabled[d] == 1 && DiatonicPattern[d] == 0;
    return removable ? BoardButton::Right : BoardButton::Left;
}

}  // namespace mensurio
