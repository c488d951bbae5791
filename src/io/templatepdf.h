// The fret template on paper: every sheet of the tiling at 100 %, with crop
// and alignment marks, the title block, "blad N van M" and the calibration
// rulers. One painter routine serves the PDF file, the printer and the
// window's preview, so all three show the same drawing.
#pragma once
#include "core/frettemplate.h"

#include <QPageLayout>

#include <string>
#include <vector>

class QPainter;
class QPagedPaintDevice;

namespace mensurio {

// Paints the drawing in drawing mm with whatever transform `p` carries.
// `hairlines` draws every line one device pixel wide (for a small preview).
void paintTemplateDrawing(QPainter& p, const FretTemplate& t, bool hairlines = false);

// Paints sheet `tile`; the painter's unit must be 1 mm from the paper's top left.
void paintTemplateSheet(QPainter& p, const FretTemplate& t, const Tiling& tiling, const Tile& tile,
                        const std::vector<std::string>& title);

// The paper of the tiling, without margins: the painter's origin is the
// paper's corner and nothing is ever fitted to a printable area.
QPageLayout templatePageLayout(Paper paper, Orientation orientation);

// Paints every sheet on a device already set to templatePageLayout (a
// QPdfWriter, or a QPrinter with full-page mode), one page each, scaled from
// mm by the device's resolution. Returns false when the painter could not start.
bool paintTemplateSheets(QPagedPaintDevice& device, const FretTemplate& t, const Tiling& tiling,
                         const std::vector<std::string>& title);

// The whole PDF file. Needs a QGuiApplication for the fonts; throws
// std::runtime_error (Dutch) when the PDF cannot be made.
std::string templatePdf(const FretTemplate& t, Paper paper, Orientation orientation,
                        const std::vector<std::string>& title);

}  // namespace mensurio
