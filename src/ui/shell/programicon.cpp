#include "ui/shell/programicon.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QSize>
#include <QSvgRenderer>

// The resource lives in a static library, so it must be registered by hand.
static void initProgramIconResource()
{
    Q_INIT_RESOURCE(programicon);
}

namespace mensurio {

namespace {

const QString& iconPath()
{
    static const QString path = [] {
        initProgramIconResource();
        return QStringLiteral(":/icons/mensurio.svg");
    }();
    return path;
}

}  // namespace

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

QByteArray programIconSvg()
{
    static const QByteArray data = [] {
        QFile file(iconPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    return data;
}

QImage programIconImage(int size)
{
    return renderSvg(programIconSvg(), QSize(size, size));
}

QPixmap programIconPixmap(int size)
{
    return QPixmap::fromImage(programIconImage(size));
}

// Qt's SVG icon engine draws each size only when it is asked for, so the
// start-up pays for the sizes the window frame takes and nothing more.
QIcon programIcon()
{
    return QIcon(iconPath());
}

void installProgramIcon()
{
    QGuiApplication::setWindowIcon(programIcon());
}

// ---- The menu's images, drawn pixel by pixel -------------------------------

namespace {

QImage fromPixelRows(const char* const rows[16])
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16 && rows[y][x]; ++x) {
            QRgb colour = 0;
            switch (rows[y][x]) {
            case 'K': colour = qRgb(0, 0, 0); break;
            case 'Y': colour = qRgb(255, 255, 0); break;
            case 'P': colour = qRgb(128, 0, 128); break;
            case 'O': colour = qRgb(128, 128, 0); break;
            case 'D': colour = qRgb(128, 128, 128); break;
            case 'L': colour = qRgb(192, 192, 192); break;
            case 'W': colour = qRgb(255, 255, 255); break;
            default: continue;  // '.': transparent
            }
            image.setPixel(x, y, colour);
        }
    }
    return image;
}

}  // namespace

QImage questionMarkImage()
{
    static const char* const rows[16] = {
        ".....KKKKKK.....",
        "....KYYYYYYK....",
        "...KYYYYYYYYK...",
        "...KYYKKKKYYK...",
        "...KKKK..KYYK...",
        "........KYYYK...",
        ".......KYYYK....",
        "......KYYYK.....",
        "......KYYK......",
        "......KYYK......",
        "......KKKK......",
        "................",
        "......KKKK......",
        "......KYYK......",
        "......KYYK......",
        "......KKKK......",
    };
    return fromPixelRows(rows);
}

QImage helpBookImage()
{
    static const char* const rows[16] = {
        "................",
        "......KKKKKKKKK.",
        ".....KPPPPPPPPK.",
        ".....KPPPYYYPPK.",
        "....KPPPYPPPYPK.",
        "....KPPPPPPPYK..",
        "...KOPPPPPYYPK..",
        "...KOPPPPYPPPK..",
        "..KOPPPPPPPPK...",
        "..KOPPPPYPPPK...",
        ".KOKKKKKKKKKK...",
        ".KOWWWWWWWWWK...",
        "KOLLLLLLLLLK....",
        "KODWWWWWWWWK....",
        "KKKKKKKKKKK.....",
        "................",
    };
    return fromPixelRows(rows);
}

ImageList::ImageList(QObject* parent) : QObject(parent)
{
    m_images << questionMarkImage() << helpBookImage();
}

QIcon ImageList::icon(int index) const
{
    return QIcon(QPixmap::fromImage(image(index)));
}

}  // namespace mensurio
