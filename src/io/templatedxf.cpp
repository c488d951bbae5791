#include "io/templatedxf.h"

#include "core/numbertext.h"

#include <cstdint>
#include <cstdio>
#include <vector>

namespace mensurio {

namespace {

constexpr double TitleLineMm = 5;
constexpr double TitleFontMm = 3.5;

// DXF's y axis points up. Written as a subtraction so that 0 stays +0 and
// never prints as "-0.000000".
long double flip(long double y) { return 0.0L - y; }

class DxfOut {
public:
    void pair(int code, const std::string& value)
    {
        s += std::to_string(code);
        s += '\n';
        s += value;
        s += '\n';
    }
    void pair(int code, long double value) { pair(code, formatFixed(value, 6, '.')); }
    void pair(int code, int value) { pair(code, std::to_string(value)); }
    std::string s;
};

// R12 text is in the drawing's code page; anything beyond ASCII goes as the
// \U+XXXX escape every reader since R13 and most older ones understand.
std::string dxfText(const std::string& utf8)
{
    std::string out;
    for (size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        const int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : 1;
        std::uint32_t cp = c & (0x3Fu >> extra);
        size_t j = 1;
        for (; j <= static_cast<size_t>(extra) && i + j < utf8.size(); ++j)
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + j]) & 0x3Fu);
        i += j;
        char buf[16];
        std::snprintf(buf, sizeof buf, "\\U+%04X", static_cast<unsigned>(cp));
        out += buf;
    }
    return out;
}

const char* layerName(TemplateLayer layer)
{
    switch (layer) {
    case TemplateLayer::Frets: return "FRETS";
    case TemplateLayer::Outline: return "OUTLINE";
    case TemplateLayer::Text: return "TEXT";
    case TemplateLayer::Slots: return "SLOTS";
    case TemplateLayer::Strings: return "STRINGS";
    }
    return "0";
}

void layerTable(DxfOut& d, bool strings)
{
    d.pair(0, "TABLE");
    d.pair(2, "LTYPE");
    d.pair(70, 1);
    d.pair(0, "LTYPE");
    d.pair(2, "CONTINUOUS");
    d.pair(70, 0);
    d.pair(3, "Solid line");
    d.pair(72, 65);
    d.pair(73, 0);
    d.pair(40, 0.0L);
    d.pair(0, "ENDTAB");

    d.pair(0, "TABLE");
    d.pair(2, "LAYER");
    struct Layer {
        const char* name;
        int colour;
    };
    static const std::vector<Layer> board = {{"0", 7}, {"FRETS", 7}, {"OUTLINE", 8}, {"TEXT", 5}};
    static const std::vector<Layer> withStrings = {{"0", 7},       {"FRETS", 7},   {"SLOTS", 1},
                                                   {"OUTLINE", 8}, {"STRINGS", 3}, {"TEXT", 5}};
    const std::vector<Layer>& layers = strings ? withStrings : board;
    d.pair(70, static_cast<int>(layers.size()));
    for (const Layer& l : layers) {
        d.pair(0, "LAYER");
        d.pair(2, l.name);
        d.pair(70, 0);
        d.pair(62, l.colour);
        d.pair(6, "CONTINUOUS");
    }
    d.pair(0, "ENDTAB");

    d.pair(0, "TABLE");
    d.pair(2, "STYLE");
    d.pair(70, 1);
    d.pair(0, "STYLE");
    d.pair(2, "STANDARD");
    d.pair(70, 0);
    d.pair(40, 0.0L);
    d.pair(41, 1.0L);
    d.pair(50, 0.0L);
    d.pair(71, 0);
    d.pair(42, 2.5L);
    d.pair(3, "txt");
    d.pair(4, "");
    d.pair(0, "ENDTAB");
}

void text(DxfOut& d, const std::string& s, double x, double y, double height, bool vertical,
          TextAnchor anchor)
{
    d.pair(0, "TEXT");
    d.pair(8, "TEXT");
    d.pair(10, static_cast<long double>(x));
    d.pair(20, flip(y));
    d.pair(30, 0.0L);
    // Cap height: the labels' sizes are font sizes, of which capitals take about 0.7.
    d.pair(40, static_cast<long double>(height * 0.7));
    d.pair(1, dxfText(s));
    if (vertical)
        d.pair(50, 90.0L);
    if (anchor != TextAnchor::Start) {
        d.pair(72, anchor == TextAnchor::Centre ? 1 : 2);
        d.pair(11, static_cast<long double>(x));
        d.pair(21, flip(y));
        d.pair(31, 0.0L);
    }
}

}  // namespace

std::string templateDxf(const FretTemplate& t, const std::vector<std::string>& title)
{
    DxfOut d;
    d.s.reserve(32768);
    const MmRect& e = t.extents;
    const double bottom = e.bottom() + TitleLineMm * static_cast<double>(title.size() + 1);

    d.pair(0, "SECTION");
    d.pair(2, "HEADER");
    d.pair(9, "$ACADVER");
    d.pair(1, "AC1009");
    d.pair(9, "$INSBASE");
    d.pair(10, 0.0L);
    d.pair(20, 0.0L);
    d.pair(30, 0.0L);
    d.pair(9, "$EXTMIN");
    d.pair(10, static_cast<long double>(e.x));
    d.pair(20, flip(bottom));
    d.pair(30, 0.0L);
    d.pair(9, "$EXTMAX");
    d.pair(10, static_cast<long double>(e.right()));
    d.pair(20, flip(e.y));
    d.pair(30, 0.0L);
    // Millimetres, for the readers that look (R12 itself has no unit field).
    d.pair(9, "$INSUNITS");
    d.pair(70, 4);
    d.pair(9, "$MEASUREMENT");
    d.pair(70, 1);
    d.pair(0, "ENDSEC");

    d.pair(0, "SECTION");
    d.pair(2, "TABLES");
    layerTable(d, !t.strings.empty());
    d.pair(0, "ENDSEC");

    d.pair(0, "SECTION");
    d.pair(2, "ENTITIES");
    for (const TemplateLine& l : t.lines) {
        d.pair(0, "LINE");
        d.pair(8, layerName(l.layer));
        d.pair(10, l.x1);
        d.pair(20, flip(l.y1));
        d.pair(30, 0.0L);
        d.pair(11, l.x2);
        d.pair(21, flip(l.y2));
        d.pair(31, 0.0L);
    }
    for (const TemplatePolygon& p : t.polygons) {
        const char* layer = layerName(p.layer);
        d.pair(0, "POLYLINE");
        d.pair(8, layer);
        d.pair(66, 1);
        d.pair(10, 0.0L);
        d.pair(20, 0.0L);
        d.pair(30, 0.0L);
        d.pair(70, 1);  // closed
        for (const TemplatePoint& q : p.points) {
            d.pair(0, "VERTEX");
            d.pair(8, layer);
            d.pair(10, q.x);
            d.pair(20, flip(q.y));
            d.pair(30, 0.0L);
        }
        d.pair(0, "SEQEND");
        d.pair(8, layer);
    }
    for (const TemplateText& x : t.texts)
        text(d, x.text, x.x, x.y, x.height, x.vertical, x.anchor);
    double y = e.bottom() + TitleLineMm;
    for (const std::string& line : title) {
        text(d, line, e.x + 5, y, TitleFontMm, false, TextAnchor::Start);
        y += TitleLineMm;
    }
    d.pair(0, "ENDSEC");
    d.pair(0, "EOF");
    return d.s;
}

}  // namespace mensurio
