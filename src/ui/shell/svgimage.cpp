#include "ui/shell/svgimage.h"

#include <QPainter>
#include <QSize>
#include <QSvgRenderer>

namespace mensurio {

QImage renderSvg(const QByteArray& svg, const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(svg);
    if (size.isEmpty() || !renderer.isValid())
        return image;
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

}  // namespace mensurio
