// Display scaling as pure geometry. Each window is stored as a layout
// designed at a given resolution; at creation the layout is converted to the
// screen (the load-time conversion) and then the window's own scaling step
// runs. Fonts are kept as character heights in pixels, the way the stored
// layouts hold them; sizes in points are derived with the screen resolution.
#pragma once
#include <string>
#include <vector>

namespace mensurio {

constexpr int DesignPixelsPerInch = 120;

// a * b / c rounded to the nearest integer, halves away from zero; a result
// beyond int is clamped to INT_MIN or INT_MAX. c == 0 throws std::domain_error,
// and so does every function below that would divide by a zero resolution,
// text height or scale. Edges beyond int are clamped the same way.
int mulDiv(int a, int b, int c);
// Nearest integer, halves to the even neighbour; clamped to the long long
// range, NaN gives 0.
long long roundHalfEven(long double v);

int pointsFromPixels(int pixels, int ppi);
int pixelsFromPoints(int points, int ppi);

enum class ControlSizing { Fixed, EditHeight, AutoSizeLabel };

struct ControlGeometry {
    std::string name;
    int left = 0, top = 0, width = 0, height = 0;  // relative to the parent's client area
    int fontPixels = 0;                            // 0: uses the parent's font
    ControlSizing sizing = ControlSizing::Fixed;
};

struct WindowGeometry {
    int clientWidth = 0, clientHeight = 0;
    int fontPixels = 0;  // the window font's character height
    int ppi = 0;         // the resolution the geometry is in
    std::vector<ControlGeometry> controls;

    const ControlGeometry* find(const std::string& name) const;
    int fontPoints() const { return pointsFromPixels(fontPixels, ppi); }
};

// Scale a window by M/D. `scalingStep` also scales the window's own font
// (the load-time conversion leaves it as converted).
void scaleWindow(WindowGeometry& w, int M, int D, bool scalingStep);

// The form library's conversion of a layout stored at `storedPpi` with text
// height `storedTextHeight` to a screen of `screenPpi`. The height of "0" is
// taken from the stored font metrics (scaled with the resolution), so a
// substitute face cannot change the layout.
void loadTimeConversion(WindowGeometry& w, int storedPpi, int storedTextHeight, int screenPpi);

enum class ScalingKind { Standard, Chart };

// The creation handler's step: scale by 120/P (Chart: by 123/100) when P is
// not 120, then the font step; the chart finally takes 8 points at 100 ppi
// and above, 10 points below.
void creationScaling(WindowGeometry& w, ScalingKind kind);

// Everything a window goes through at creation on a screen of `screenPpi`.
WindowGeometry scaledForScreen(WindowGeometry stored, int storedPpi, int storedTextHeight, ScalingKind kind,
                               int screenPpi);

// A layout written down as at 120 ppi, brought back to the resolution it is
// stored at, edge by edge, so that converting it again gives the same edges.
// The window font is given as stored.
WindowGeometry storedFromDesign(const WindowGeometry& atDesign, int storedPpi, int storedTextHeight,
                                int storedFontPixels);

}  // namespace mensurio
