#include "core/frettemplate.h"

#include "core/frets.h"
#include "core/numbertext.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace mensurio {

const char* const CalibrationLine =
    "Meet deze lijn: 100 mm. Is hij korter of langer, druk dan af op werkelijke grootte (100 %).";

namespace {

// Label sizes and distances from the board edge, in mm.
constexpr double NumberHeight = 3.5;
constexpr double LabelHeight = 2.5;
constexpr double NumberGap = 3;     // board edge to the fret number's baseline
constexpr double LabelGap = 3;      // board edge to the start of a vertical label
constexpr double LabelLength = 30;  // room for "1234,567 (+123,456)" standing up
constexpr double SideMargin = 15;

bool contains(const std::vector<int>& v, int n) { return std::find(v.begin(), v.end(), n) != v.end(); }

// Labels show the position as the files store it, a double; formatting a
// double is also several times quicker than an extended value.
std::string mm3(long double v, char sep) { return formatFixed(static_cast<double>(v), 3, sep); }

}  // namespace

bool isPatternFret(int n) { return n >= 1 && n <= FretTotal && DiatonicPattern[(n - 1) % 12] == 1; }

// The messages below name these bounds.
static_assert(MinScaleLengthMm == 10 && MaxScaleLengthMm == 2000 && MinFretCount == 1 && MaxFretCount == 24 &&
              MinBoardWidthMm == 5 && MaxBoardWidthMm == 300);

std::string templateInputProblem(const TemplateInput& in)
{
    const long double L = in.scaleLengthMm;
    if (!std::isfinite(L) || L < MinScaleLengthMm || L > MaxScaleLengthMm)
        return "De mensuur moet tussen 10 en 2000 mm liggen.";
    if (in.fretCount < MinFretCount || in.fretCount > MaxFretCount)
        return "Het aantal frets moet tussen 1 en 24 liggen.";
    for (double w : {in.nutWidthMm, in.lastFretWidthMm})
        if (!std::isfinite(w) || w < MinBoardWidthMm || w > MaxBoardWidthMm)
            return "De breedte van de toets moet tussen 5 en 300 mm liggen.";
    for (int n : in.addedFrets) {
        if (n < 1 || n > in.fretCount)
            return "Toegevoegde fret " + std::to_string(n) + " ligt buiten 1.." +
                   std::to_string(in.fretCount) + ".";
    }
    for (long double c : in.temperament.cents)
        if (!std::isfinite(c) || c <= 0 || c > 1200)
            return "De stemming heeft een interval buiten 0..1200 cent.";
    // Every fret must lie beyond the one before it, else the board and its
    // taper have no length (intervals of a few billionths of a cent, say).
    long double previous = 0;
    for (int n = 1; n <= in.fretCount; ++n) {
        const long double x = fretDistance(L, in.temperament, n);
        if (!(x > previous))
            return "De stemming moet van fret tot fret stijgen; fret " + std::to_string(n) +
                   " ligt niet voorbij fret " + std::to_string(n - 1) + ".";
        previous = x;
    }
    return {};
}

FretTemplate computeFretTemplate(const TemplateInput& in, char sep)
{
    const std::string problem = templateInputProblem(in);
    if (!problem.empty())
        throw std::invalid_argument(problem);

    FretTemplate t;
    t.input = in;
    const long double L = in.scaleLengthMm;
    const Temperament& equal = *findTemperament("equal");

    long double previous = 0;
    t.frets.reserve(static_cast<size_t>(in.fretCount));
    for (int n = 1; n <= in.fretCount; ++n) {
        const bool pattern = isPatternFret(n);
        if (in.diatonic && !pattern && !contains(in.addedFrets, n))
            continue;
        TemplateFret f;
        f.fret = n;
        f.mm = fretDistance(L, in.temperament, n);
        f.fromPrevious = f.mm - previous;
        previous = f.mm;
        const int k = (n - 1) % 12;
        f.cents = in.temperament.cents[static_cast<size_t>(k)] + 1200.0L * ((n - 1) / 12);
        f.centsVsEqual = in.temperament.cents[static_cast<size_t>(k)] - 100.0L * (k + 1);
        f.mmVsEqual = f.mm - fretDistance(L, equal, n);
        f.added = in.diatonic && !pattern;
        t.frets.push_back(f);
    }

    // The board tapers linearly from the nut to the last fret of the count.
    const long double last = fretDistance(L, in.temperament, in.fretCount);
    const long double w0 = in.nutWidthMm;
    const long double w1 = in.lastFretWidthMm;
    auto half = [&](long double x) { return (w0 + (w1 - w0) * x / last) / 2; };
    // The bridge line spans the wider end of the board: extrapolating the
    // taper beyond the last fret could make it metres long for a few frets.
    const long double bridgeHalf = std::max(w0, w1) / 2;
    const double maxHalf = static_cast<double>(bridgeHalf);

    t.lines.reserve(t.frets.size() + 6);
    t.texts.reserve(2 * t.frets.size() + 4);
    auto addLine = [&](std::string id, TemplateLayer layer, LineStyle style, long double x1, long double y1,
                       long double x2, long double y2) {
        t.lines.push_back({std::move(id), layer, style, x1, y1, x2, y2});
    };
    auto addText = [&](std::string text, double x, double y, double height, bool vertical,
                       TextAnchor anchor) {
        t.texts.push_back({std::move(text), x, y, height, vertical, anchor});
    };

    const double numberY = -maxHalf - NumberGap;
    const double labelY = maxHalf + LabelGap;
    addLine("nut", TemplateLayer::Frets, LineStyle::Fret, 0, -half(0), 0, half(0));
    addText("0", 0, numberY, NumberHeight, false, TextAnchor::Centre);
    addText("topkam", LabelHeight / 2 - 0.2, labelY, LabelHeight, true, TextAnchor::End);
    for (const TemplateFret& f : t.frets) {
        const long double h = half(f.mm);
        addLine("fret-" + std::to_string(f.fret), TemplateLayer::Frets, LineStyle::Fret, f.mm, -h, f.mm, h);
        const double x = static_cast<double>(f.mm);
        addText(std::to_string(f.fret) + (f.added ? "*" : ""), x, numberY, NumberHeight, false,
                TextAnchor::Centre);
        // Standing up along the fret, so that close frets keep readable labels.
        addText(mm3(f.mm, sep) + " (+" + mm3(f.fromPrevious, sep) + ")", x + LabelHeight / 2 - 0.2, labelY,
                LabelHeight, true, TextAnchor::End);
    }
    addLine("bridge", TemplateLayer::Frets, LineStyle::Fret, L, -bridgeHalf, L, bridgeHalf);
    addText("kam " + mm3(L, sep), static_cast<double>(L) + LabelHeight / 2 - 0.2, labelY, LabelHeight, true,
            TextAnchor::End);

    addLine("centre", TemplateLayer::Outline, LineStyle::Centre, -5, 0, L + 5, 0);
    addLine("board-top", TemplateLayer::Outline, LineStyle::Outline, 0, -half(0), last, -half(last));
    addLine("board-bottom", TemplateLayer::Outline, LineStyle::Outline, 0, half(0), last, half(last));
    addLine("board-end", TemplateLayer::Outline, LineStyle::Outline, last, -half(last), last, half(last));

    const double top = numberY - NumberHeight - 4;
    const double bottom = labelY + LabelLength;
    t.extents = {-SideMargin, top, static_cast<double>(L) + 2 * SideMargin, bottom - top};
    return t;
}

std::vector<std::string> templateTitle(const TemplateInput& in, const std::string& date, char sep)
{
    std::string mode = in.diatonic ? "Diatonisch" : "Chromatisch";
    mode += ", " + std::to_string(in.fretCount) + " frets";
    if (in.diatonic && !in.addedFrets.empty()) {
        std::vector<int> added = in.addedFrets;
        std::sort(added.begin(), added.end());
        mode += ", toegevoegd:";
        for (size_t i = 0; i < added.size(); ++i)
            mode += (i ? ", " : " ") + std::to_string(added[i]);
    }
    return {
        "Fretmal, mensuur " + formatFixed(in.scaleLengthMm, 3, sep) + " mm",
        "Stemming: " + in.temperament.label,
        mode,
        "Datum: " + date,
    };
}

// --- Paper and tiling ---------------------------------------------------------

namespace {

constexpr double PageMargin = 10;
constexpr double FooterHeight = 34;  // rulers, title block and calibration line

}  // namespace

PageGeometry pageGeometry(Paper paper, Orientation orientation)
{
    PageGeometry g;
    switch (paper) {
    case Paper::A4:
        g.paperW = 210;
        g.paperH = 297;
        break;
    case Paper::Letter:
        g.paperW = 215.9;
        g.paperH = 279.4;
        break;
    case Paper::A3:
        g.paperW = 297;
        g.paperH = 420;
        break;
    }
    if (orientation == Orientation::Landscape)
        std::swap(g.paperW, g.paperH);
    const double footerTop = g.paperH - PageMargin - FooterHeight;
    g.content = {PageMargin, PageMargin, g.paperW - 2 * PageMargin, footerTop - 2 - PageMargin};
    g.ruler = {PageMargin, footerTop + 4, CalibrationRulerMm, 0.5};
    g.inchBar = {PageMargin, footerTop + 16, CalibrationInchBarMm, 2};
    g.calibrationTextY = g.paperH - PageMargin - 1;
    const double titleX = PageMargin + CalibrationInchBarMm + 8;
    g.titleBlock = {titleX, footerTop + 1, g.paperW - PageMargin - titleX, 26};
    return g;
}

Tiling tileTemplate(const MmRect& extents, Paper paper, Orientation orientation)
{
    Tiling t;
    t.page = pageGeometry(paper, orientation);
    const double cw = t.page.content.w;
    const double ch = t.page.content.h;
    // The fewest sheets that reach the end; counted rather than divided, so
    // that rounding can never leave a strip uncovered.
    auto count = [](double total, double size) {
        int n = 1;
        while (n < 1000 && (n - 1) * (size - TileOverlapMm) + size < total)  // bounded for absurd extents
            ++n;
        return n;
    };
    t.columns = count(extents.w, cw);
    t.rows = count(extents.h, ch);
    int page = 0;
    for (int r = 0; r < t.rows; ++r)
        for (int c = 0; c < t.columns; ++c)
            t.tiles.push_back(
                {++page,
                 c,
                 r,
                 {extents.x + c * (cw - TileOverlapMm), extents.y + r * (ch - TileOverlapMm), cw, ch}});
    for (int c = 1; c < t.columns; ++c)
        t.alignX.push_back(extents.x + c * (cw - TileOverlapMm) + TileOverlapMm / 2);
    for (int r = 1; r < t.rows; ++r)
        t.alignY.push_back(extents.y + r * (ch - TileOverlapMm) + TileOverlapMm / 2);
    return t;
}

const char* paperName(Paper paper)
{
    switch (paper) {
    case Paper::A4: return "A4";
    case Paper::Letter: return "Letter";
    case Paper::A3: return "A3";
    }
    return "A4";
}

bool paperFromId(const std::string& id, Paper& paper)
{
    if (id == "a4")
        paper = Paper::A4;
    else if (id == "letter")
        paper = Paper::Letter;
    else if (id == "a3")
        paper = Paper::A3;
    else
        return false;
    return true;
}

}  // namespace mensurio
