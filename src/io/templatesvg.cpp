/*
 * Builds the whole SVG file as one string. The sheet is the drawing's extents grown downwards to
 * hold the title lines, then comes a white background, one group per layer of polygons and lines,
 * and one group of labels that holds both the template's texts and the title lines. Layers are
 * written in a fixed order, outline first and frets last, so later layers paint over earlier ones.
 * The helpers format numbers, escape text and pick stroke attributes, and keep no state between
 * calls.
 */
#include "io/templatesvg.h"

#include "core/numbertext.h"
#include "core/translate.h"

namespace mensurio {

namespace {

// One title line is both the title's line spacing and the extra room below it. With three title
// lines the sheet grows by 5 × 3 + 5 = 20 mm: the baselines fall 5, 10 and 15 mm below the
// drawing, and 5 mm is left under the last one.
constexpr double TitleLineMm = 5;
constexpr double TitleFontMm = 3.5;

// Positions carry four decimals: well inside the 0.001 mm the template promises.
std::string num(long double v) { return formatFixed(v, 4, '.'); }

// Replaces the four characters that would break element text or a double-quoted attribute.
// Apostrophes pass unchanged because every attribute written here is in double quotes.
std::string escaped(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

// Returns the complete stroke attributes as one string, ready to paste into an element. A style
// outside the four cases gives an empty string, which leaves the line without a stroke.
const char* strokeOf(LineStyle style)
{
    switch (style) {
    case LineStyle::Fret: return R"(stroke="#000" stroke-width="0.3")";
    case LineStyle::Outline: return R"(stroke="#444" stroke-width="0.25")";
    case LineStyle::Centre: return R"(stroke="#666" stroke-width="0.15" stroke-dasharray="8 2 1 2")";
    case LineStyle::String: return R"(stroke="#888" stroke-width="0.2")";
    }
    return "";
}

void appendText(std::string& s, const std::string& text, double x, double y, double size, bool vertical,
                TextAnchor anchor)
{
    // Indexed by the enum's integer value, so this order must follow the order of TextAnchor's
    // values: 0 is middle, 1 is start and 2 is end.
    static const char* anchors[] = {"middle", "start", "end"};
    // A vertical label is turned −90° about its own anchor point, so it reads from bottom to top
    // and its x and y stay the anchor's place in drawing mm.
    s += "    <text x=\"" + num(x) + "\" y=\"" + num(y) + "\" font-size=\"" + num(size) +
         "\" text-anchor=\"" + anchors[static_cast<int>(anchor)] + "\"";
    // Only labels turn; no line lies inside a transformed element.
    if (vertical)
        s += " transform=\"rotate(-90 " + num(x) + " " + num(y) + ")\"";
    s += ">" + escaped(text) + "</text>\n";
}

}  // namespace

std::string templateSvg(const FretTemplate& t, const std::vector<std::string>& title)
{
    MmRect sheet = t.extents;
    // Taken before the height grows, so this is the drawing's own bottom edge, where the title
    // begins.
    const double titleTop = sheet.bottom();
    sheet.h += TitleLineMm * static_cast<double>(title.size()) + TitleLineMm;

    std::string s;
    s.reserve(16384);
    s += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    // Width and height in mm with a viewBox of the same size make one user unit one millimetre.
    // Because the viewBox starts at the extents' corner rather than at 0,0, drawing coordinates
    // are written unchanged.
    s += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + num(sheet.w) +
         "mm\" height=\"" + num(sheet.h) + "mm\" viewBox=\"" + num(sheet.x) + " " + num(sheet.y) + " " +
         num(sheet.w) + " " + num(sheet.h) + "\">\n";
    // The document title is the first title line, or the translated default when no title is
    // given.
    s += "  <title>" + escaped(title.empty() ? translatedText("TemplateSvg", "Fretmal") : title.front()) +
         "</title>\n";
    s += "  <rect x=\"" + num(sheet.x) + "\" y=\"" + num(sheet.y) + "\" width=\"" + num(sheet.w) +
         "\" height=\"" + num(sheet.h) + "\" fill=\"#fff\"/>\n";
    // A board with strings has a polygon with the id "outline"; its layer's group is then "board".
    const bool strings = !t.strings.empty();
    for (TemplateLayer layer :
         {TemplateLayer::Outline, TemplateLayer::Strings, TemplateLayer::Slots, TemplateLayer::Frets}) {
        // The outline layer's group is named "board" when there are strings and "outline"
        // otherwise.
        const char* group = layer == TemplateLayer::Frets     ? "frets"
                            : layer == TemplateLayer::Strings ? "strings"
                            : layer == TemplateLayer::Slots   ? "slots"
                            : strings                         ? "board"
                                                              : "outline";
        // Without strings the Strings and Slots layers are left out entirely, whatever polygons or
        // lines carry those layers.
        if (!strings && (layer == TemplateLayer::Strings || layer == TemplateLayer::Slots))
            continue;
        s += std::string("  <g id=\"") + group + "\" fill=\"none\">\n";
        for (const TemplatePolygon& p : t.polygons) {
            if (p.layer != layer)
                continue;
            s += "    <polygon id=\"" + p.id + "\" points=\"";
            for (size_t i = 0; i < p.points.size(); ++i)
                s += (i ? " " : "") + num(p.points[i].x) + "," + num(p.points[i].y);
            s += "\" ";
            // Outline polygons get the outline stroke, and polygons on every other layer get a
            // thin black one.
            s += layer == TemplateLayer::Outline ? strokeOf(LineStyle::Outline)
                                                 : R"(stroke="#000" stroke-width="0.1")";
            s += "/>\n";
        }
        for (const TemplateLine& l : t.lines) {
            if (l.layer != layer)
                continue;
            s += "    <line id=\"" + l.id + "\" x1=\"" + num(l.x1) + "\" y1=\"" + num(l.y1) + "\" x2=\"" +
                 num(l.x2) + "\" y2=\"" + num(l.y2) + "\" " + strokeOf(l.style) + "/>\n";
        }
        s += "  </g>\n";
    }
    s += "  <g id=\"labels\" font-family=\"DejaVu Sans, Arial, sans-serif\" fill=\"#000\">\n";
    for (const TemplateText& x : t.texts)
        appendText(s, x.text, x.x, x.y, x.height, x.vertical, x.anchor);
    // The first title baseline lies one line below the drawing, and each line starts 5 mm in from
    // the drawing's left edge.
    double y = titleTop + TitleLineMm;
    for (const std::string& line : title) {
        appendText(s, line, t.extents.x + 5, y, TitleFontMm, false, TextAnchor::Start);
        y += TitleLineMm;
    }
    s += "  </g>\n</svg>\n";
    return s;
}

}  // namespace mensurio
