// The drawn fingerboard as a value: the board (Image1), the strip of default
// markers above it (Image2) and the strip of added-fret dots beneath it
// (Image3), each a background colour and a list of filled shapes in picture
// pixels, drawn in order. Made from the fret calculator's state; the window
// hands it to the widgets that paint it.
#pragma once
#include "core/frets.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace mensurio {

using Rgb = std::uint32_t;  // 0xRRGGBB

constexpr Rgb RedRgb = 0xFF0000;     // octave markers and added-fret dots
constexpr Rgb MaroonRgb = 0x800000;  // the octave markers' shadow

// The system colours the board is drawn in.
struct BoardColours {
    Rgb face = 0;       // button face
    Rgb highlight = 0;  // button highlight
    Rgb shadow = 0;     // button shadow
};

// One filled shape; right and bottom are exclusive. A dot covers the pixels
// whose centres lie inside the ellipse inscribed in its box.
struct PictureShape {
    enum class Kind { Rect, Dot };
    Kind kind = Kind::Rect;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    Rgb colour = 0;

    bool operator==(const PictureShape& o) const
    {
        return kind == o.kind && left == o.left && top == o.top && right == o.right && bottom == o.bottom &&
               colour == o.colour;
    }
};

struct PictureDrawing {
    Rgb background = 0;  // fills the whole picture first
    std::vector<PictureShape> shapes;

    bool operator==(const PictureDrawing& o) const
    {
        return background == o.background && shapes == o.shapes;
    }
    bool operator!=(const PictureDrawing& o) const { return !(*this == o); }
};

// The board's frame in board pixels; right and bottom are its last column
// and row. Taken from the board's size at every activation of the window.
struct BoardFrame {
    int left = 0;
    int right = 500;
    int top = 0;
    int bottom = 50;
};
BoardFrame boardFrame(int width, int height);

// A line of the width the program's pen gives it, as the rectangle it
// covers: the start included, the end excluded, horizontal or vertical only.
// A width-2 pen adds the row above (horizontal) or the column to the left
// (vertical). Nothing for a line of no length or a slanted one.
std::optional<PictureShape> lineShape(int x1, int y1, int x2, int y2, Rgb colour, int penWidth = 1);

struct BoardDrawing {
    // The framed board with a two-pixel ridge, light then dark, for every
    // fret in use of the temperament.
    PictureDrawing board;
    // A red dot under every added diatonic fret.
    PictureDrawing addedFrets;
    // The markers of the frets in the current list, frets 12 and 24 in red
    // and maroon. Only while they are still to be drawn (the calculator's
    // defaultsDrawn is false) and there is a list; once drawn they stay.
    std::optional<PictureDrawing> defaultMarkers;
};

// The whole picture for temperament t (diatonic: the mode selected).
BoardDrawing boardDrawing(const FretCalculator& f, int t, bool diatonic, const BoardFrame& frame,
                          const BoardColours& colours);

}  // namespace mensurio
