// Geometry of the tension/length chart: the instrument classes and reference
// strings, the grid, the class lines, the points and the pointer read-outs.
// Pure computation on plain numbers; the chart window only paints the result.
//
// Image coordinates: (0, 0) is the top-left pixel, x to the right, y down.
// A tension of t kg lies at x = t * pixelsPerKg, a length of l cm at
// y = H - l * pixelsPerCm. Both scales come from the picture's height.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace mensurio {

constexpr int ClassCount = 6;
constexpr int PointCount = 8;
// Size of the tables of thick grid-line positions.
constexpr int LinePositionCount = 76;

// Per instrument class: tension per metre of length (kg/m) and line colour
// as 0x00BBGGRR.
extern const long double ClassSlopes[ClassCount];
extern const std::uint32_t ClassColours[ClassCount];

// Per reference string: tension per metre (kg/m), vibrating length (m), label,
// and the extra caption under the label ("Nylon", "Staal", or empty).
extern const long double PointSlopes[PointCount];
extern const long double PointLengths[PointCount];
extern const char* const PointLabels[PointCount];
extern const char* const PointCaptions[PointCount];
// Point p's label and caption in the interface language (the tables hold
// the Dutch sources, context "Chart").
std::string pointLabel(int p);
std::string pointCaption(int p);
// The class whose button shows and hides the point.
extern const int PointClass[PointCount];

constexpr int colourRed(std::uint32_t c) { return static_cast<int>(c & 0xFF); }
constexpr int colourGreen(std::uint32_t c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int colourBlue(std::uint32_t c) { return static_cast<int>((c >> 16) & 0xFF); }

// Grid colour, orange (red 255, green 148, blue 40).
constexpr std::uint32_t GridColour = 0x002894FF;

using LinePositions = std::array<int, LinePositionCount>;

// The chart's state between drawings. Flags are changed by the class
// buttons; the rest is set by each drawing.
struct ChartState {
    std::array<bool, ClassCount> classShown{};
    std::array<bool, PointCount> pointShown{};
    int width = 0;
    int height = 0;
    long double pixelsPerCm = 0;      // H / 100
    long double pixelsPerKg = 0;      // H / 10
    LinePositions cmLinePositions{};  // y of the k-th thick horizontal line
    LinePositions kgLinePositions{};  // x of the k-th thick vertical line

    void showAll();
    // Sets the class and every point it governs; another c throws
    // std::out_of_range.
    void setClassShown(int c, bool shown);
};

// Nearest integer, halves to the even neighbour, clamped to the int range.
int roundPixel(long double v);

// Grid spacing in whole pixels: pixelsPerCm rounded. A picture of 50 pixels
// or less would round it to 0; it is kept at 1 so the grid stays finite.
int gridStep(long double pixelsPerCm);

struct ChartPoint {
    int x = 0;
    int y = 0;
    bool operator==(const ChartPoint& o) const { return x == o.x && y == o.y; }
};

// A grid line from `from` to `to` (end excluded); thick lines are 2 pixels.
struct GridLine {
    ChartPoint from;
    ChartPoint to;
    bool thick = false;
};

// x where class c reaches 100 cm on the top edge. A class outside
// 0..ClassCount-1 throws std::out_of_range, as does a point outside
// 0..PointCount-1 below.
int classLineEnd(int c, long double pixelsPerKg);
// Centre of reference point p.
ChartPoint pointPosition(int p, int height, long double pixelsPerCm, long double pixelsPerKg);

struct ClassLine {
    int cls = 0;
    ChartPoint from;  // the origin, (0, H)
    ChartPoint to;    // (classLineEnd, 0)
};

struct PointMark {
    int point = 0;
    ChartPoint centre;
};

// Everything one drawing puts on the picture, in drawing order: horizontal
// grid lines bottom to top, vertical ones left to right, the shown class
// lines, the shown points.
struct ChartDrawing {
    int gridStep = 0;
    std::vector<GridLine> horizontal;
    std::vector<GridLine> vertical;
    std::vector<ClassLine> classLines;
    std::vector<PointMark> points;
};

// Largest picture side planChart draws for; larger sides are taken as this,
// negative ones as 0. Every grid line then lies inside the picture.
constexpr int MaxChartSide = 32768;

// Takes the picture size into the state, sets the scales and the position
// tables of the thick lines, and returns what to draw.
ChartDrawing planChart(ChartState& state, int width, int height);

// Longest line linePixels gives; a class line of the largest picture has
// 65536 pixels.
constexpr long long MaxLinePixels = 1 << 20;

// Pixels of a one-pixel line from `from` to `to`, the start included and the
// end excluded: one pixel per step along the longer axis, the other
// coordinate the nearest to the ideal line (halves away from the start).
// A line longer than MaxLinePixels throws std::length_error.
std::vector<ChartPoint> linePixels(ChartPoint from, ChartPoint to);

// Pointer read-outs for picture pixel x or y: kilograms and centimetres.
// Plain IEEE arithmetic: a zero scale (nothing drawn yet) gives an infinite
// or NaN read-out, which the number texts write as INF or NAN.
long double pointerTension(int x, long double pixelsPerKg);
long double pointerLength(int y, long double pixelsPerCm);

}  // namespace mensurio
