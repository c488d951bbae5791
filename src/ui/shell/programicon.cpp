#include "ui/shell/programicon.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QSize>
#include <QSvgRenderer>

// The resources live in a static library, so they must be registered by hand.
static void initProgramIconResource() { Q_INIT_RESOURCE(programicon); }

namespace mensurio {

namespace {

QString resourcePath(const char* file)
{
    static const bool registered = [] {
        initProgramIconResource();
        return true;
    }();
    (void)registered;
    return QStringLiteral(":/icons/") + QLatin1String(file);
}

QByteArray readResource(const char* file)
{
    QFile in(resourcePath(file));
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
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
    static const QByteArray data = readResource("mensurio.svg");
    return data;
}

QImage programIconImage(int size) { return renderSvg(programIconSvg(), QSize(size, size)); }

QPixmap programIconPixmap(int size) { return QPixmap::fromImage(programIconImage(size)); }

// Qt's SVG icon engine draws each size only when it is asked for, so the
// start-up pays for the sizes the window frame takes and nothing more.
QIcon programIcon() { return QIcon(resourcePath("mensurio.svg")); }

void installProgramIcon() { QGuiApplication::setWindowIcon(programIcon()); }

// ---- The menu's images ------------------------------------------------------

namespace {

// A 16 x 16 picture from the resources; pixel art in SVG, so every pixel
// comes out exactly one colour or transparent.
const char* const MenuImageFiles[] = {"questionmark.svg", "helpbook.svg"};

QImage menuImage(const char* file)
{
    return renderSvg(readResource(file), QSize(16, 16)).convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

QImage questionMarkImage() { return menuImage(MenuImageFiles[0]); }

QImage helpBookImage() { return menuImage(MenuImageFiles[1]); }

// Nothing is drawn here: the menu is built at start-up but shown later.
ImageList::ImageList(QObject* parent) : QObject(parent) {}

QImage ImageList::image(int index) const
{
    if (index < 0 || index >= count())
        return QImage();
    if (m_images.isEmpty())
        m_images << questionMarkImage() << helpBookImage();
    return m_images[index];
}

QIcon ImageList::icon(int index) const
{
    if (index < 0 || index >= count())
        return QIcon();
    return QIcon(resourcePath(MenuImageFiles[index]));
}

}  // namespace mensurio
