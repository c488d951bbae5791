// Build step: draws the program icon's SVG at the sizes a window frame takes,
// as raw pixels (premultiplied ARGB32, this machine's byte order), so that
// start-up takes them as they are instead of loading the SVG icon engine and
// drawing, or decoding.
//
//   mensurio_drawicons ICON.svg OUTDIR SIZE...   (writes OUTDIR/mensurio-SIZE.argb)
#include "ui/shell/svgimage.h"

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QSaveFile>
#include <QSize>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "gebruik: drawicons <icoon.svg> <map> <grootte>...\n");
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "drawicons: %s kan niet worden gelezen\n", argv[1]);
        return 1;
    }
    const QByteArray svg = in.readAll();
    for (int i = 3; i < argc; ++i) {
        bool ok = false;
        const int size = QString::fromLatin1(argv[i]).toInt(&ok);
        if (!ok || size < 1 || size > 1024) {
            std::fprintf(stderr, "drawicons: ongeldige grootte %s\n", argv[i]);
            return 2;
        }
        const QString name = QString::fromLocal8Bit(argv[2]) + QStringLiteral("/mensurio-%1.argb").arg(size);
        const QImage image = mensurio::renderSvg(svg, QSize(size, size));
        // Through a temporary file, so an interrupted build leaves no short picture.
        QSaveFile out(name);
        const qsizetype bytes = image.sizeInBytes();
        if (image.bytesPerLine() != size * 4 || !out.open(QIODevice::WriteOnly) ||
            out.write(reinterpret_cast<const char*>(image.constBits()), bytes) != bytes || !out.commit()) {
            std::fprintf(stderr, "drawicons: %s kan niet worden geschreven\n", qPrintable(name));
            return 1;
        }
    }
    return 0;
}
