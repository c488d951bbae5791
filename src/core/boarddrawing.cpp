#include "core/boarddrawing.h"

namespace mensurio {

BoardFrame boardFrame(int width, int height) { return {0, width - 1, 0, height - 1}; }

std::optional<PictureShape> lineShape(int x1, int y1, int x2, int y2, Rgb colour, int penWidth)
{
    // A wide pen lies centred on the line the way the Windows graphics
    // interface draws it, which keeps the board's two-pixel shadow on its
    // bottom and right edges inside the picture.
    const int extra = penWidth >= 2 ? penWidth - 1 : 0;
    if (y1 == y2) {
        if (x1 == x2)
            return std::nullopt;  // the end point is excluded, so nothing remains
        const int from = x1 < x2 ? x1 : x2 + 1;
        const int to = x1 < x2 ? x2 : x1 + 1;
        return PictureShape{PictureShape::Kind::Rect, from, y1 - extra, to, y1 + 1, colour};
    }
    if (x1 == x2) {
        const int from = y1 < y2 ? y1 : y2 + 1;
        const int to = y1 < y2 ? y2 : y1 + 1;
        return PictureShape{PictureShape::Kind::Rect, x1 - extra, from, x1 + 1, to, colour};
    }
    return std::nullopt;
}

namespace {

void addLine(PictureDrawing& d, int x1, int y1, int x2, int y2, Rgb colour, int penWidth = 1)
{
    if (const std::optional<PictureShape> s = lineShape(x1, y1, x2, y2, colour, penWidth))
        d.shapes.push_back(*s);
}

// A two-pixel ridge from `top` to `bottom` (excluded): `first` in column x,
// `second` in column x + 1.
void addRidge(PictureDrawing& d, int x, int top, int bottom, Rgb first, Rgb second)
{
    addLine(d, x, top, x, bottom, first);
    addLine(d, x + 1, top, x + 1, bottom, second);
}

}  // namespace

BoardDrawing boardDrawing(const FretCalculator& f, int t, bool diatonic, const BoardFrame& r,
                          const BoardColours& colours)
{
    BoardDrawing d;
    d.board.background = colours.face;
    d.addedFrets.background = colours.face;
    // Lit from the top left.
    addLine(d.board, r.left, r.top, r.right, r.top, colours.highlight);
    addLine(d.board, r.left, r.top, r.left, r.bottom, colours.highlight);
    addLine(d.board, r.left, r.bottom, r.right, r.bottom, colours.shadow, 2);
    addLine(d.board, r.right, r.top, r.right, r.bottom, colours.shadow, 2);
    for (const BoardFret& fret : boardFrets(f, t, diatonic)) {
        addRidge(d.board, fret.x, r.top + 1, r.bottom - 2, colours.highlight, colours.shadow);
        if (fret.added)
            d.addedFrets.shapes.push_back({PictureShape::Kind::Dot, fret.x - 2, 0, fret.x + 2, 5, RedRgb});
    }
    // Until a scale length has converted there is nothing to place them by.
    if (!f.defaultsDrawn && f.hasResults()) {
        PictureDrawing markers;
        markers.background = colours.face;
        for (const DefaultMarker& m : defaultMarkers(f)) {
            if (m.octave)
                addRidge(markers, m.x, 0, 10, RedRgb, MaroonRgb);
            else
                addRidge(markers, m.x, 0, 10, colours.highlight, colours.shadow);
        }
        d.defaultMarkers = markers;
    }
    return d;
}

}  // namespace mensurio
