// Build step: draws the program icon's SVG at the sizes a window frame takes,
// as PNG files, so that start-up reads small pictures instead of loading the
// SVG icon engine and drawing.
//
//   mensurio_drawicons ICON.svg OUTDIR SIZE...   (writes OUTDIR/mensurio-SIZE.png)
#include "ui/shell/svgimage.h"

#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QSize>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s ICON.svg OUTDIR SIZE...\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const QByteArray svg = in.readAll();
    for (int i = 3; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        const QString out = QString::fromLocal8Bit(argv[2]) + QStringLiteral("/mensurio-%1.png").arg(size);
        if (size <= 0 || !mensurio::renderSvg(svg, QSize(size, size)).save(out, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
            return 1;
        }
    }
    return 0;
}
