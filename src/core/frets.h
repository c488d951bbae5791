// Fret arithmetic: temperaments, fret positions, the fret list with its marks,
// the pixel table of the drawn fingerboard, the text lines of the two lists
// and the click zones and keyboard stops of the board. Plain numbers in and
// out; no widgets.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace mensurio {

constexpr int FretTotal = 24;        // frets 1..24, addressed by index 0..23
constexpr int TemperamentCount = 5;  // rows of CentsTable, items of the temperament list

// Interval in cents from the open string to fret k + 1, per temperament.
extern const std::int32_t CentsTable[TemperamentCount][12];
// 1 where fret k + 1 (and its octave) belongs to the default diatonic fretting.
extern const std::int32_t DiatonicPattern[12];
// The temperament names as the fret window lists them ("Pythagoras " ends in a
// blank), the Dutch sources (context "Temperament").
extern const char* const TemperamentNames[TemperamentCount];

// A temperament index as the window may hand it over (a list with nothing
// selected gives -1), brought into the table's range.
int temperamentIndex(int selected);

// The name of temperament `selected` (as temperamentIndex takes it) in the
// interface language.
std::string temperamentName(int selected);

// Position of fret index i in cm from the nut for scale length L, where
// `ratio` is the frequency ratio of the fret's degree. The second octave
// divides the half of the string beyond fret 12 like the first octave.
// Plain IEEE arithmetic: a zero ratio or an infinite length gives an infinite
// or NaN position, which calculate turns into a MathError.
long double fretPosition(long double L, double ratio, int i);

// The state of the fret calculator: its tables and the last fret list.
struct FretCalculator {
    double fretRatios[TemperamentCount][12] = {};
    std::int32_t fretEnabled[FretTotal] = {};
    bool diatonicMode = false;
    std::int32_t fretCount = 0;  // valid entries of the list below
    double fretCm[FretTotal] = {};
    double fretInch[FretTotal] = {};
    bool fretMarked[FretTotal] = {};                      // by list position: an added diatonic fret
    double fretPixels[TemperamentCount][FretTotal] = {};  // whole numbers
    double boardPixelsPerCm = 0;
    bool defaultsDrawn = false;  // once true the pixel table is frozen

    // Resets the fret selection for the mode and recomputes the ratios.
    void initFrets(bool diatonic);

    // Fills the fret list for scale length L (cm) and temperament t and,
    // while defaultsDrawn is false, the pixel table. Either everything is
    // updated or, on an arithmetic error (MathError: a value too large for a
    // double), nothing is.
    void calculate(long double L, int t);

    // True once a computation has filled the list (and so the pixel table).
    bool hasResults() const { return fretCount > 0; }
};

// Board pixels per cm for a board image `boardWidth` pixels wide: fret 24 of
// a 64.8 cm scale falls 15 pixels short of the right edge.
double boardPixelsPerCm(int boardWidth);

// --- The two text lists ------------------------------------------------------

// Rows of the lists for `count` entries: the first half of the list runs
// down the left side, the rest down the right side. No rows for count <= 0.
int fretListRows(int count);
// Row `row` of the centimetre list and of the inch list; a row outside the
// list throws std::out_of_range.
std::string centimetreLine(const FretCalculator& f, int row, char sep);
std::string inchLine(const FretCalculator& f, int row, char sep);

struct FretListLines {
    std::vector<std::string> centimetres;
    std::vector<std::string> inches;

    bool operator==(const FretListLines& o) const
    {
        return centimetres == o.centimetres && inches == o.inches;
    }
    bool operator!=(const FretListLines& o) const { return !(*this == o); }
};
FretListLines fretListLines(const FretCalculator& f, char sep);

// One entry of the fret list, by list position.
struct ListedFret {
    double cm = 0;
    double inch = 0;
    bool marked = false;  // an added diatonic fret

    bool operator==(const ListedFret& o) const { return cm == o.cm && inch == o.inch && marked == o.marked; }
};

// The fret list as the window shows it and the report prints it: the
// positions with their marks and the lines of the two lists made from them.
struct FretListing {
    std::vector<ListedFret> frets;
    FretListLines lines;

    bool operator==(const FretListing& o) const { return frets == o.frets && lines == o.lines; }
    bool operator!=(const FretListing& o) const { return !(*this == o); }
};
FretListing fretListing(const FretCalculator& f, char sep);

// --- The drawn board -----------------------------------------------------------

// A pixel-table value as a drawing column, clamped so that absurd scale
// lengths cannot overflow an int (the images clip anyway).
int pixelColumn(long double x);

// One marker of the default strip: its column and whether it marks the
// octave (frets 12 and 24, drawn in red and maroon).
struct DefaultMarker {
    int x;
    bool octave;
};
// The markers drawn from the fret list over the frets in use; empty until a
// computation has produced a list.
std::vector<DefaultMarker> defaultMarkers(const FretCalculator& f);

// One fret line of the board: its column and whether it is an added
// diatonic fret that gets a red dot beneath it.
struct BoardFret {
    int x;
    bool added;
};
// The fret lines of the board for temperament t (diatonic: whether the
// diatonic mode is selected). Empty while the pixel table was never filled.
std::vector<BoardFret> boardFrets(const FretCalculator& f, int t, bool diatonic);

enum class BoardButton { Left, Right, Middle, Other };

// The degree a click at column x acts on: taken from the highest fret (in use
// or not) strictly left of the click; a pattern fret hands over to the next
// degree. Left of or on fret 1 it is 0.
int clickDegree(const FretCalculator& f, int t, int x);

// A click on the board. In diatonic mode the left button switches on the
// optional fret of the click's zone (with its octave when `octave`), the
// right button switches an added fret off together with its octave.
// Returns true when a fret was switched (the board and lists need redoing).
bool boardClick(FretCalculator& f, bool diatonic, int t, BoardButton button, int x, bool octave);

// --- The board by keyboard -------------------------------------------------------

// The columns the keyboard cursor stops at on a board `width` pixels wide:
// one in every zone a click can fall in, left of the first fret line and
// just right of each line, in ascending order. Always holds column 0.
std::vector<int> boardCursorStops(const FretCalculator& f, int t, int width);

enum class CursorMove { Home, End, Left, Right };
// The stop the cursor at column `at` moves to (stops as above).
int movedCursor(const std::vector<int>& stops, int at, CursorMove move);

// The button a keyboard press at column x stands for: the right one where the
// zone's fret is on and may go, else the left one.
BoardButton cursorPressButton(const FretCalculator& f, int t, int x);

}  // namespace mensurio
