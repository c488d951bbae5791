// An SVG document drawn into an image. Shared by the program and the build
// step that draws the window icon's sizes in advance, so both give the same
// pixels.
#pragma once
#include <QImage>

class QByteArray;
class QSize;

namespace mensurio {

// Draws an SVG document into an image of `size` on a transparent background,
// the view box fitted and centred. Invalid data gives the empty image.
QImage renderSvg(const QByteArray& svg, const QSize& size);

}  // namespace mensurio
