// The fret template at full size: from a scale length, a temperament and a
// fret selection, the drawing in millimetres (nut, frets, bridge, centre line,
// fingerboard outline, labels), the per-fret table with the deviation from
// equal temperament, and how the drawing tiles over sheets of paper.
// Drawing coordinates: x along the string from the nut (x = 0) towards the
// bridge, y across the board with the centre line at y = 0 and y growing
// downwards, as on paper and in SVG.
#pragma once
#include "core/limits.h"
#include "core/temperament.h"
#include "core/units.h"

#include <string>
#include <vector>

namespace mensurio {

struct TemplateInput {
    long double scaleLengthMm = 648;
    Temperament temperament;  // a catalogue entry or one read from a file
    int fretCount = 24;       // frets 1..fretCount, at most 24
    bool diatonic = false;
    std::vector<int> addedFrets;  // fret numbers switched on beyond the diatonic pattern
    double nutWidthMm = 52;
    double lastFretWidthMm = 60;  // at fret `fretCount`
};

// Empty when the input can be drawn, else the Dutch reason.
std::string templateInputProblem(const TemplateInput& in);

// Whether fret number n (1..24) belongs to the default diatonic fretting.
bool isPatternFret(int n);

struct TemplateFret {
    int fret = 0;                  // fret number, 1..24
    long double mm = 0;            // from the nut
    long double fromPrevious = 0;  // from the previous fret in use (or the nut)
    long double cents = 0;         // interval from the open string
    long double centsVsEqual = 0;  // cents - 100 x fret
    long double mmVsEqual = 0;     // mm - the equal-tempered position
    bool added = false;            // a fret added to the diatonic pattern
};

enum class TemplateLayer { Frets, Outline, Text };
enum class LineStyle { Fret, Outline, Centre };

struct TemplateLine {
    std::string id;  // "nut", "fret-N", "bridge", "centre", "board-..."
    TemplateLayer layer = TemplateLayer::Frets;
    LineStyle style = LineStyle::Fret;
    long double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// Where (x, y) sits on the text's baseline. A vertical text reads upwards, so
// its end is its top.
enum class TextAnchor { Centre, Start, End };

struct TemplateText {
    std::string text;
    double x = 0, y = 0;    // anchor point on the baseline
    double height = 3;      // cap height in mm
    bool vertical = false;  // rotated a quarter turn anticlockwise
    TextAnchor anchor = TextAnchor::Centre;
};

struct MmRect {
    double x = 0, y = 0, w = 0, h = 0;
    double right() const { return x + w; }
    double bottom() const { return y + h; }
};

struct FretTemplate {
    TemplateInput input;
    std::vector<TemplateFret> frets;  // the frets in use, in order
    std::vector<TemplateLine> lines;
    std::vector<TemplateText> texts;
    MmRect extents;  // the drawing with its labels and a margin
};

// Computes the drawing; `sep` is the decimal separator of the labels. Throws
// std::invalid_argument with templateInputProblem's reason for bad input.
FretTemplate computeFretTemplate(const TemplateInput& in, char sep);

// The title block lines: scale length, temperament, mode, date.
std::vector<std::string> templateTitle(const TemplateInput& in, const std::string& date, char sep);

// --- Paper and tiling ---------------------------------------------------------

enum class Paper { A4, Letter, A3 };
enum class Orientation { Portrait, Landscape };

constexpr double TileOverlapMm = 10;
constexpr double CalibrationRulerMm = 100;
constexpr double CalibrationInchBarMm = 4 * MmPerInch;
extern const char* const CalibrationLine;  // "Meet deze lijn: 100 mm. ..."

// Where things go on every sheet, in mm from the paper's top left corner.
struct PageGeometry {
    double paperW = 0, paperH = 0;
    MmRect content;               // the part of the drawing this sheet shows
    MmRect ruler;                 // the 100 mm bar (its top edge is the measured line)
    MmRect inchBar;               // the 4-inch bar
    double calibrationTextY = 0;  // baseline of the calibration line
    MmRect titleBlock;
};

PageGeometry pageGeometry(Paper paper, Orientation orientation);

struct Tile {
    int page = 0;  // 1-based
    int column = 0, row = 0;
    MmRect drawing;  // the part of the drawing shown, in drawing mm
};

struct Tiling {
    PageGeometry page;
    int columns = 0, rows = 0;
    std::vector<Tile> tiles;     // row by row
    std::vector<double> alignX;  // drawing x of the vertical alignment marks (mid-overlap)
    std::vector<double> alignY;  // drawing y of the horizontal ones
};

// Tiles `extents` over sheets with TileOverlapMm between neighbours.
Tiling tileTemplate(const MmRect& extents, Paper paper, Orientation orientation);

// Dutch names for the window and the title block; ids for the command line.
const char* paperName(Paper paper);                     // "A4", "Letter", "A3"
bool paperFromId(const std::string& id, Paper& paper);  // "a4", "letter", "a3"

}  // namespace mensurio
