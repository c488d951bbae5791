// The fret arithmetic on arbitrary board widths, lengths, temperaments and
// clicks: a computation either updates the whole list or leaves the state
// alone with one of the arithmetic errors; positions and board columns are
// monotone along the string; the list lines are laid out as the builders
// promise; clicks switch only optional frets and keep every value 0 or 1.
#include "core/frets.h"
#include "core/mathguard.h"
#include "core/numbertext.h"

#include "fuzzinput.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

using namespace mensurio;

namespace {

void require(bool ok)
{
    if (!ok)
        std::abort();
}

// Member by member, bytes included, so that a NaN equals itself.
template <typename T>
bool sameBytes(const T& a, const T& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

bool sameState(const FretCalculator& a, const FretCalculator& b)
{
    return sameBytes(a.fretRatios, b.fretRatios) && sameBytes(a.fretEnabled, b.fretEnabled) &&
           a.diatonicMode == b.diatonicMode && a.fretCount == b.fretCount && sameBytes(a.fretCm, b.fretCm) &&
           sameBytes(a.fretInch, b.fretInch) && sameBytes(a.fretMarked, b.fretMarked) &&
           sameBytes(a.fretPixels, b.fretPixels) && sameBytes(a.boardPixelsPerCm, b.boardPixelsPerCm) &&
           a.defaultsDrawn == b.defaultsDrawn;
}

int enabledCount(const FretCalculator& f)
{
    int n = 0;
    for (int j = 0; j < FretTotal; ++j)
        n += f.fretEnabled[j] == 1;
    return n;
}

// Non-decreasing for a non-negative direction, non-increasing otherwise.
template <typename T>
bool monotone(const T* v, int n, bool up)
{
    for (int i = 1; i < n; ++i)
        if (up ? v[i] < v[i - 1] : v[i] > v[i - 1])
            return false;
    return true;
}

std::string label(int number) { return "F" + formatInt(number, 2) + ":"; }

// A value column: seven characters, blanks, an optional minus, digits, the
// separator and exactly `decimals` digits.
bool valueColumn(const std::string& column, int decimals, char sep)
{
    if (column.size() != 7)
        return false;
    size_t i = column.find_first_not_of(' ');
    if (i == std::string::npos)
        return false;
    if (column[i] == '-')
        ++i;
    const size_t point = column.size() - static_cast<size_t>(decimals) - 1;
    if (i >= point || column[point] != sep)
        return false;
    for (size_t k = i; k < column.size(); ++k)
        if (k != point && (column[k] < '0' || column[k] > '9'))
            return false;
    return true;
}

// Each row: the left entry ("F nn:" and a 7-character value), its mark or a
// blank and three blanks, then the right entry with its mark; the centimetre
// list fills a missing right entry with blanks and ends an unmarked one with
// a blank, the inch list does neither.
void checkLines(const FretCalculator& f, char sep)
{
    const FretListLines lines = fretListLines(f, sep);
    const int n = f.fretCount;
    const int rows = fretListRows(n);
    require(rows == n / 2 + n % 2);
    require(static_cast<int>(lines.centimetres.size()) == rows);
    require(static_cast<int>(lines.inches.size()) == rows);
    for (int row = 0; row < rows; ++row) {
        const int right = rows + row;
        for (int unit = 0; unit < 2; ++unit) {
            const bool cm = unit == 0;
            const double* values = cm ? f.fretCm : f.fretInch;
            const int decimals = cm ? 2 : 3;
            const double fits = cm ? 999 : 99;  // seven characters with a minus
            const std::string& line =
                cm ? lines.centimetres[static_cast<size_t>(row)] : lines.inches[static_cast<size_t>(row)];
            require(line.compare(0, 4, label(row + 1)) == 0);
            if (!(std::fabs(values[row]) < fits) || (right < n && !(std::fabs(values[right]) < fits)))
                continue;
            require(valueColumn(line.substr(4, 7), decimals, sep));
            require(line.compare(11, 4, f.fretMarked[row] ? "*   " : "    ") == 0);
            if (right < n) {
                require(line.compare(15, 4, label(right + 1)) == 0);
                require(valueColumn(line.substr(19, 7), decimals, sep));
                const std::string end = f.fretMarked[right] ? "*" : (cm ? " " : "");
                require(line.size() == 26 + end.size() && line.compare(26, std::string::npos, end) == 0);
            } else {
                require(line.size() == (cm ? 27u : 15u));
                require(line.find_first_not_of(' ', 15) == std::string::npos);
            }
        }
    }
}

void checkBoard(const FretCalculator& f, int t, bool diatonic, bool increasing)
{
    const std::vector<BoardFret> frets = boardFrets(f, t, diatonic);
    if (!f.hasResults()) {
        require(frets.empty());
        return;
    }
    require(static_cast<int>(frets.size()) == enabledCount(f));
    int k = 0;
    for (int j = 0; j < FretTotal; ++j) {
        if (f.fretEnabled[j] != 1)
            continue;
        const BoardFret& b = frets[static_cast<size_t>(k++)];
        require(b.x >= -64 && b.x <= (1 << 20));
        require(b.added == (diatonic && DiatonicPattern[j % 12] == 0));
    }
    for (size_t i = 1; i < frets.size() && increasing; ++i)
        require(frets[i].x >= frets[i - 1].x);

    const std::vector<DefaultMarker> markers = defaultMarkers(f);
    require(static_cast<int>(markers.size()) == f.fretCount);
    for (const DefaultMarker& m : markers)
        require(m.x >= -64 && m.x <= (1 << 20));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzReader in(data, size);
    const int width = in.int32();
    const uint8_t modes = in.byte();
    const bool diatonic = modes & 1;
    const char sep = (modes & 2) ? '.' : ',';
    const bool freeze = modes & 4;
    const int t = in.int32();
    long double L = (modes & 8) ? in.extended() : static_cast<long double>(in.real());

    // Any width gives a finite scale, and a wider board never a smaller one.
    const double ppc = boardPixelsPerCm(width);
    require(std::isfinite(ppc));
    if (width < INT_MAX)
        require(boardPixelsPerCm(width + 1) >= ppc);
    require(temperamentIndex(t) >= 0 && temperamentIndex(t) < TemperamentCount);

    FretCalculator f;
    f.boardPixelsPerCm = ppc;
    f.initFrets(diatonic);
    for (int round = 0; round < 2; ++round) {
        const FretCalculator before = f;
        try {
            f.calculate(L, t);
        } catch (const MathError&) {
            require(sameState(before, f));
            if (!std::isfinite(L))
                return 0;
            L = 64.8L;
            continue;
        }
        require(std::isfinite(L));
        require(f.fretCount == enabledCount(f));
        const int u = temperamentIndex(t);
        // Positions run along the string in the direction of L; inches follow.
        require(monotone(f.fretCm, f.fretCount, L >= 0));
        for (int i = 0; i < f.fretCount; ++i) {
            require(std::isfinite(f.fretCm[i]) && std::isfinite(f.fretInch[i]));
            require(f.fretInch[i] == static_cast<double>(static_cast<long double>(f.fretCm[i]) / 2.54L));
            require(!f.fretMarked[i] || diatonic);
        }
        // Whole-number columns, monotone in each temperament while filled.
        const bool increasing = L * ppc >= 0;
        if (!before.defaultsDrawn)
            for (int v = 0; v < TemperamentCount; ++v) {
                for (int i = 0; i < FretTotal; ++i)
                    require(f.fretPixels[v][i] == std::nearbyint(f.fretPixels[v][i]));
                require(monotone(f.fretPixels[v], FretTotal, increasing));
            }
        checkLines(f, sep);
        checkBoard(f, u, diatonic, increasing && !before.defaultsDrawn);
        if (freeze)
            f.defaultsDrawn = true;

        // Clicks: only optional frets change, and only in diatonic mode.
        const int clicks = in.byte() % 8;
        for (int c = 0; c < clicks; ++c) {
            const uint8_t how = in.byte();
            const BoardButton button = static_cast<BoardButton>(how % 4);
            const bool octave = how & 4;
            const int x = (how & 8) ? in.int32() : in.int16();
            const int d = clickDegree(f, t, x);
            require(d >= 0 && d < 12);
            const FretCalculator beforeClick = f;
            const bool switched = boardClick(f, diatonic, t, button, x, octave);
            if (!diatonic || button == BoardButton::Middle || button == BoardButton::Other)
                require(!switched);
            require(switched == !sameState(beforeClick, f));
            for (int j = 0; j < FretTotal; ++j) {
                require(f.fretEnabled[j] == 0 || f.fretEnabled[j] == 1);
                // The default pattern stays whatever is clicked.
                if (diatonic && DiatonicPattern[j % 12] == 1)
                    require(f.fretEnabled[j] == 1);
                if (!diatonic)
                    require(f.fretEnabled[j] == 1);
            }
        }
        L = (modes & 16) ? in.extended() : static_cast<long double>(in.real());
    }
    return 0;
}
