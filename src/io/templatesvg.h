// The fret template as one SVG sheet at 1:1: width, height and viewBox in mm,
// the drawing's origin at the nut, every line a plain <line> in mm with no
// transform on it or on anything around it, so other tools can read the
// positions straight from the file.
#pragma once
#include "core/frettemplate.h"

#include <string>
#include <vector>

namespace mensurio {

// The whole file; `title` is printed beneath the drawing.
std::string templateSvg(const FretTemplate& t, const std::vector<std::string>& title);

}  // namespace mensurio
