// The fret template as an AutoCAD R12 DXF drawing in mm for a CNC router or a
// CAD program: frets, nut and bridge on layer FRETS, the board outline and the
// centre line on OUTLINE, labels and the title block on TEXT. DXF's y axis
// points up, so the drawing's y is mirrored; the board is symmetric about its
// centre line, so only the labels change side.
//
// Written here rather than with Debian's dxflib, which could not be linked
// before Mensurio chose its licence (GPL-3.0-or-later; dxflib's
// GPL-2.0-or-later now fits). An R12 file needs no more than a header, the
// layer table and a few entity kinds, which is what this writes.
#pragma once
#include "core/frettemplate.h"

#include <string>
#include <vector>

namespace mensurio {

std::string templateDxf(const FretTemplate& t, const std::vector<std::string>& title);

}  // namespace mensurio
