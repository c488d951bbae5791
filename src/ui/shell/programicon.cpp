#include "ui/shell/programicon.h"

#include <QColor>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QSize>
#include <QTransform>
#include <QVector>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>

// The resource lives in a static library, so it must be registered by hand.
static void initProgramIconResource()
{
    Q_INIT_RESOURCE(programicon);
}

namespace mensurio {

namespace {

// ---- A small SVG renderer for the subset the icon is drawn in ------------

struct Style {
    QColor fill = Qt::black;
    QColor stroke;                 // invalid: no stroke
    qreal strokeWidth = 1;
    Qt::PenCapStyle cap = Qt::FlatCap;
    Qt::PenJoinStyle join = Qt::MiterJoin;
    Qt::FillRule fillRule = Qt::WindingFill;
    qreal fillOpacity = 1;
    qreal strokeOpacity = 1;
    qreal opacity = 1;
};

QColor parseColor(const QString& text)
{
    const QString s = text.trimmed();
    if (s.isEmpty() || s == QLatin1String("none"))
        return QColor();
    return QColor(s);
}

qreal parseLength(QString text)
{
    text = text.trimmed();
    if (text.endsWith(QLatin1String("px")))
        text.chop(2);
    bool ok = false;
    const qreal v = text.toDouble(&ok);
    return ok ? v : 0;
}

// Numbers separated by blanks and commas, as in path data and transforms.
class NumberScanner {
public:
    explicit NumberScanner(const QString& text) : m_s(text) {}

    void skipSeparators()
    {
        while (m_pos < m_s.size() && (m_s[m_pos].isSpace() || m_s[m_pos] == QLatin1Char(',')))
            ++m_pos;
    }
    bool atEnd()
    {
        skipSeparators();
        return m_pos >= m_s.size();
    }
    bool atNumber()
    {
        skipSeparators();
        if (m_pos >= m_s.size())
            return false;
        const QChar c = m_s[m_pos];
        return c.isDigit() || c == QLatin1Char('-') || c == QLatin1Char('+') || c == QLatin1Char('.');
    }
    QChar peek() { skipSeparators(); return m_pos < m_s.size() ? m_s[m_pos] : QChar(); }
    QChar take() { skipSeparators(); return m_pos < m_s.size() ? m_s[m_pos++] : QChar(); }

    // One number; a malformed one yields 0 and marks the scanner failed.
    qreal number()
    {
        skipSeparators();
        const int start = m_pos;
        auto digits = [this] {
            while (m_pos < m_s.size() && m_s[m_pos].isDigit())
                ++m_pos;
        };
        if (m_pos < m_s.size() && (m_s[m_pos] == QLatin1Char('-') || m_s[m_pos] == QLatin1Char('+')))
            ++m_pos;
        digits();
        if (m_pos < m_s.size() && m_s[m_pos] == QLatin1Char('.')) {
            ++m_pos;
            digits();
        }
        if (m_pos < m_s.size() && (m_s[m_pos] == QLatin1Char('e') || m_s[m_pos] == QLatin1Char('E'))) {
            const int mark = m_pos++;
            if (m_pos < m_s.size() && (m_s[m_pos] == QLatin1Char('-') || m_s[m_pos] == QLatin1Char('+')))
                ++m_pos;
            if (m_pos < m_s.size() && m_s[m_pos].isDigit())
                digits();
            else
                m_pos = mark;
        }
        bool ok = false;
        const qreal v = QStringView(m_s).mid(start, m_pos - start).toDouble(&ok);
        if (!ok) {
            m_failed = true;
            if (m_pos == start)
                ++m_pos;  // never stall on a stray character
        }
        return ok ? v : 0;
    }
    QVector<qreal> numbers()
    {
        QVector<qreal> out;
        while (atNumber())
            out.append(number());
        return out;
    }
    bool failed() const { return m_failed; }

private:
    QString m_s;
    int m_pos = 0;
    bool m_failed = false;
};

QPainterPath parsePathData(const QString& d)
{
    QPainterPath path;
    NumberScanner in(d);
    QPointF current, start, lastControl;
    QChar command, previous;
    while (!in.atEnd() && !in.failed()) {
        if (!in.atNumber()) {
            command = in.take();
        } else if (command.isNull()) {
            break;  // numbers before any command
        }
        const bool rel = command.isLower();
        const QPointF base = rel ? current : QPointF();
        const QChar c = command.toUpper();
        if (c == QLatin1Char('Z')) {
            path.closeSubpath();
            current = start;
            previous = c;
            continue;
        }
        if (!in.atNumber())
            break;
        if (c == QLatin1Char('M')) {
            const qreal x = in.number(), y = in.number();
            current = base + QPointF(x, y);
            start = current;
            path.moveTo(current);
            command = rel ? QLatin1Char('l') : QLatin1Char('L');  // further pairs are lines
        } else if (c == QLatin1Char('L')) {
            const qreal x = in.number(), y = in.number();
            current = base + QPointF(x, y);
            path.lineTo(current);
        } else if (c == QLatin1Char('H')) {
            const qreal x = in.number();
            current.setX(rel ? current.x() + x : x);
            path.lineTo(current);
        } else if (c == QLatin1Char('V')) {
            const qreal y = in.number();
            current.setY(rel ? current.y() + y : y);
            path.lineTo(current);
        } else if (c == QLatin1Char('C') || c == QLatin1Char('S')) {
            QPointF c1;
            if (c == QLatin1Char('C')) {
                const qreal x1 = in.number(), y1 = in.number();
                c1 = base + QPointF(x1, y1);
            } else {
                c1 = (previous == QLatin1Char('C') || previous == QLatin1Char('S'))
                         ? 2 * current - lastControl : current;
            }
            const qreal x2 = in.number(), y2 = in.number(), x = in.number(), y = in.number();
            const QPointF c2 = base + QPointF(x2, y2);
            current = base + QPointF(x, y);
            path.cubicTo(c1, c2, current);
            lastControl = c2;
        } else if (c == QLatin1Char('Q') || c == QLatin1Char('T')) {
            QPointF c1;
            if (c == QLatin1Char('Q')) {
                const qreal x1 = in.number(), y1 = in.number();
                c1 = base + QPointF(x1, y1);
            } else {
                c1 = (previous == QLatin1Char('Q') || previous == QLatin1Char('T'))
                         ? 2 * current - lastControl : current;
            }
            const qreal x = in.number(), y = in.number();
            current = base + QPointF(x, y);
            path.quadTo(c1, current);
            lastControl = c1;
        } else {
            break;  // arcs and anything else are outside the subset
        }
        previous = c;
    }
    return path;
}

QTransform parseTransform(const QString& text)
{
    QTransform result;
    int pos = 0;
    while (pos < text.size()) {
        const int open = text.indexOf(QLatin1Char('('), pos);
        if (open < 0)
            break;
        const int close = text.indexOf(QLatin1Char(')'), open);
        if (close < 0)
            break;
        const QString name = text.mid(pos, open - pos).trimmed().remove(QLatin1Char(','));
        const QVector<qreal> a = NumberScanner(text.mid(open + 1, close - open - 1)).numbers();
        QTransform t;
        if (name == QLatin1String("translate") && !a.isEmpty()) {
            t.translate(a[0], a.size() > 1 ? a[1] : 0);
        } else if (name == QLatin1String("scale") && !a.isEmpty()) {
            t.scale(a[0], a.size() > 1 ? a[1] : a[0]);
        } else if (name == QLatin1String("rotate") && !a.isEmpty()) {
            if (a.size() >= 3) {
                t.translate(a[1], a[2]);
                t.rotate(a[0]);
                t.translate(-a[1], -a[2]);
            } else {
                t.rotate(a[0]);
            }
        } else if (name == QLatin1String("matrix") && a.size() == 6) {
            t = QTransform(a[0], a[1], a[2], a[3], a[4], a[5]);
        }
        // The list applies right to left; QTransform composes row vectors.
        result = t * result;
        pos = close + 1;
    }
    return result;
}

void applyStyle(Style& style, const QXmlStreamAttributes& attrs)
{
    auto has = [&attrs](const char* name) { return attrs.hasAttribute(QLatin1String(name)); };
    auto value = [&attrs](const char* name) { return attrs.value(QLatin1String(name)).toString(); };
    if (has("fill"))
        style.fill = parseColor(value("fill"));
    if (has("stroke"))
        style.stroke = parseColor(value("stroke"));
    if (has("stroke-width"))
        style.strokeWidth = parseLength(value("stroke-width"));
    if (has("fill-opacity"))
        style.fillOpacity = parseLength(value("fill-opacity"));
    if (has("stroke-opacity"))
        style.strokeOpacity = parseLength(value("stroke-opacity"));
    if (has("opacity"))
        style.opacity *= parseLength(value("opacity"));
    if (has("fill-rule"))
        style.fillRule = value("fill-rule") == QLatin1String("evenodd") ? Qt::OddEvenFill : Qt::WindingFill;
    if (has("stroke-linecap")) {
        const QString v = value("stroke-linecap");
        style.cap = v == QLatin1String("round") ? Qt::RoundCap
                    : v == QLatin1String("square") ? Qt::SquareCap : Qt::FlatCap;
    }
    if (has("stroke-linejoin")) {
        const QString v = value("stroke-linejoin");
        style.join = v == QLatin1String("round") ? Qt::RoundJoin
                     : v == QLatin1String("bevel") ? Qt::BevelJoin : Qt::MiterJoin;
    }
}

// The outline of a shape element; empty for anything that draws nothing.
QPainterPath shapePath(const QStringView name, const QXmlStreamAttributes& attrs, bool* open)
{
    auto num = [&attrs](const char* a) { return parseLength(attrs.value(QLatin1String(a)).toString()); };
    QPainterPath path;
    *open = false;
    if (name == QLatin1String("path")) {
        path = parsePathData(attrs.value(QLatin1String("d")).toString());
    } else if (name == QLatin1String("rect")) {
        const QRectF r(num("x"), num("y"), num("width"), num("height"));
        qreal rx = num("rx"), ry = num("ry");
        if (!attrs.hasAttribute(QLatin1String("ry")))
            ry = rx;
        if (!attrs.hasAttribute(QLatin1String("rx")))
            rx = ry;
        if (rx > 0 || ry > 0)
            path.addRoundedRect(r, rx, ry);
        else
            path.addRect(r);
    } else if (name == QLatin1String("circle")) {
        const qreal r = num("r");
        path.addEllipse(QPointF(num("cx"), num("cy")), r, r);
    } else if (name == QLatin1String("ellipse")) {
        path.addEllipse(QPointF(num("cx"), num("cy")), num("rx"), num("ry"));
    } else if (name == QLatin1String("line")) {
        path.moveTo(num("x1"), num("y1"));
        path.lineTo(num("x2"), num("y2"));
        *open = true;
    } else if (name == QLatin1String("polygon") || name == QLatin1String("polyline")) {
        const QVector<qreal> p = NumberScanner(attrs.value(QLatin1String("points")).toString()).numbers();
        for (int i = 0; i + 1 < p.size(); i += 2) {
            if (i == 0)
                path.moveTo(p[i], p[i + 1]);
            else
                path.lineTo(p[i], p[i + 1]);
        }
        if (name == QLatin1String("polygon"))
            path.closeSubpath();
        else
            *open = true;
    }
    return path;
}

QColor withAlpha(QColor c, qreal factor)
{
    c.setAlphaF(qBound<qreal>(0, c.alphaF() * factor, 1));
    return c;
}

}  // namespace

QImage renderSimpleSvg(const QByteArray& svg, const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (size.isEmpty())
        return image;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    struct Level {
        Style style;
        QTransform transform;
    };
    QVector<Level> stack{Level{}};
    QXmlStreamReader xml(svg);
    bool root = true;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            if (stack.size() > 1)
                stack.removeLast();
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        Level level = stack.last();
        const QXmlStreamAttributes attrs = xml.attributes();
        if (root) {
            // Fit the view box into the image, centred, proportions kept.
            root = false;
            QVector<qreal> box = NumberScanner(attrs.value(QLatin1String("viewBox")).toString()).numbers();
            if (box.size() != 4) {
                box = {0, 0, parseLength(attrs.value(QLatin1String("width")).toString()),
                       parseLength(attrs.value(QLatin1String("height")).toString())};
            }
            if (box[2] > 0 && box[3] > 0) {
                const qreal s = std::min(size.width() / box[2], size.height() / box[3]);
                QTransform view;
                view.translate((size.width() - box[2] * s) / 2, (size.height() - box[3] * s) / 2);
                view.scale(s, s);
                view.translate(-box[0], -box[1]);
                level.transform = view;
            }
        }
        applyStyle(level.style, attrs);
        if (attrs.hasAttribute(QLatin1String("transform")))
            level.transform = parseTransform(attrs.value(QLatin1String("transform")).toString()) * level.transform;
        stack.append(level);

        bool open = false;
        const QPainterPath path = shapePath(xml.name(), attrs, &open);
        if (path.isEmpty())
            continue;
        const Style& st = level.style;
        painter.setTransform(level.transform);
        if (!open && st.fill.isValid()) {
            QPainterPath filled = path;
            filled.setFillRule(st.fillRule);
            painter.fillPath(filled, withAlpha(st.fill, st.fillOpacity * st.opacity));
        }
        if (st.stroke.isValid() && st.strokeWidth > 0) {
            QPen pen(withAlpha(st.stroke, st.strokeOpacity * st.opacity), st.strokeWidth);
            pen.setCapStyle(st.cap);
            pen.setJoinStyle(st.join);
            painter.strokePath(path, pen);
        }
    }
    return image;
}

QByteArray programIconSvg()
{
    static const QByteArray data = [] {
        initProgramIconResource();
        QFile file(QStringLiteral(":/icons/mensurio.svg"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    return data;
}

QImage programIconImage(int size)
{
    return renderSimpleSvg(programIconSvg(), QSize(size, size));
}

QPixmap programIconPixmap(int size)
{
    return QPixmap::fromImage(programIconImage(size));
}

namespace {

// Draws the icon only in the sizes that are asked for, when they are asked
// for: rendering every size up front slowed the program's start noticeably.
class ProgramIconEngine : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int side = std::max(1, std::min(size.width(), size.height()));
        auto it = m_cache.constFind(side);
        if (it == m_cache.constEnd())
            it = m_cache.insert(side, programIconPixmap(side));
        return *it;
    }
    QIconEngine* clone() const override { return new ProgramIconEngine(*this); }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        // the sizes a window frame and task bar use; the desktop takes the SVG
        return {{16, 16}, {24, 24}, {32, 32}, {48, 48}};
    }

private:
    QHash<int, QPixmap> m_cache;
};

}  // namespace

QIcon programIcon()
{
    return QIcon(new ProgramIconEngine);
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
