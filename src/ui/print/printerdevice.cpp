#include "ui/print/printerdevice.h"

#include "ui/print/checkedprint.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <exception>
#include <stdexcept>

namespace mensurio {

QFont printerFont(const QString& face, int points)
{
    const QString key = face.trimmed().toLower();
    QFont font;
    // Liberation Mono and Liberation Sans have the metrics of Courier New and
    // Arial, so the columns come out as on Windows.
    if (key == QLatin1String("courier new") || key == QLatin1String("courier")) {
        font.setFamilies({QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono"),
                          QStringLiteral("Courier New")});
        font.setStyleHint(QFont::TypeWriter);
    } else if (key == QLatin1String("arial")) {
        font.setFamilies(
            {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"), QStringLiteral("Arial")});
        font.setStyleHint(QFont::SansSerif);
    } else {
        font.setFamily(face);
    }
    font.setPointSize(points > 0 ? points : 1);
    return font;
}

PrinterTextDevice::PrinterTextDevice() = default;

PrinterTextDevice::~PrinterTextDevice()
{
    if (!isOpen())
        return;
    // Leaving through an exception: the report stopped half-way, so the job is
    // dropped if the platform can; otherwise (or when close() was merely
    // forgotten) it is ended normally. Nothing may escape a destructor.
    const bool unwinding = std::uncaught_exceptions() > m_uncaughtAtOpen;
    try {
        if (unwinding)
            finish(true);
        else
            close();
    } catch (...) {
        if (isOpen()) {
            try {
                finish(true);
            } catch (...) {
            }
        }
    }
}

void PrinterTextDevice::open(QPrinter& printer)
{
    if (isOpen())
        throw std::logic_error("PrinterTextDevice::open: a job is already open");
    printer.setFullPage(false);
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(&printer))
        throw std::runtime_error(
            QCoreApplication::translate("Printing", "Afdrukken mislukt: de printer kan niet worden geopend")
                .toStdString());
    m_painter = std::move(painter);
    m_printer = &printer;
    m_line.clear();
    m_y = 0;
    m_pendingPages = 0;
    m_uncaughtAtOpen = std::uncaught_exceptions();
}

void PrinterTextDevice::setFontName(const QString& face) { m_face = face; }

void PrinterTextDevice::setFontSize(int points) { m_points = points; }

QFont PrinterTextDevice::currentFont() const { return printerFont(m_face, m_points); }

int PrinterTextDevice::textHeight() const { return QFontMetrics(currentFont(), m_printer).height(); }

int PrinterTextDevice::x() const
{
    if (!isOpen() || m_line.isEmpty())
        return 0;
    return qRound(QFontMetricsF(currentFont(), m_printer).horizontalAdvance(m_line));
}

void PrinterTextDevice::write(const QString& text)
{
    if (!isOpen())
        throw std::logic_error("PrinterTextDevice::write: no job open");
    for (const QChar c : text) {
        if (c == QLatin1Char('\n'))
            lineFeed();
        else if (c != QLatin1Char('\r'))
            m_line += c;
    }
}

void PrinterTextDevice::writeLine(const QString& text)
{
    write(text);
    write(QStringLiteral("\r\n"));
}

// Number of leading characters of `text` that fit in `width`; at least one,
// so that an over-wide character cannot stall the output, and never half a
// surrogate pair.
static int fittingLength(const QString& text, const QFontMetricsF& fm, qreal width)
{
    if (fm.horizontalAdvance(text) <= width)
        return text.size();
    int lo = 0, hi = text.size();  // prefix lo fits, prefix hi does not
    while (hi - lo > 1) {
        const int mid = (lo + hi) / 2;
        if (fm.horizontalAdvance(text.left(mid)) <= width)
            lo = mid;
        else
            hi = mid;
    }
    if (lo > 0 && lo < text.size() && text.at(lo - 1).isHighSurrogate())
        --lo;
    if (lo == 0)
        lo = (text.size() > 1 && text.at(0).isHighSurrogate()) ? 2 : 1;
    return lo;
}

void PrinterTextDevice::startPendingPages()
{
    for (; m_pendingPages > 0; --m_pendingPages) {
        if (!m_printer->newPage())
            throw std::runtime_error(
                QCoreApplication::translate("Printing",
                                            "Afdrukken mislukt: de printer kan geen nieuwe pagina beginnen")
                    .toStdString());
    }
}

void PrinterTextDevice::emitLine(const QString& text)
{
    const QFont font = currentFont();
    const QFontMetrics fm(font, m_printer);
    startPendingPages();
    m_painter->setFont(font);
    m_painter->setPen(Qt::black);
    m_painter->drawText(QPointF(0, m_y + fm.ascent()), text);

    const int lineHeight = fm.height() + 2;
    m_y += lineHeight;
    if (m_y > m_printer->height() - 2 * lineHeight) {
        ++m_pendingPages;
        m_y = 0;
    }
}

void PrinterTextDevice::lineFeed()
{
    if (m_line.isEmpty()) {
        m_y += textHeight();
        if (m_y > m_printer->height()) {
            ++m_pendingPages;
            m_y = 0;
        }
        return;
    }
    const QFontMetricsF fm(currentFont(), m_printer);
    const qreal width = m_printer->width();
    QString rest = m_line;
    m_line.clear();
    while (!rest.isEmpty()) {
        const int n = fittingLength(rest, fm, width);
        emitLine(rest.left(n));
        rest.remove(0, n);
    }
}

void PrinterTextDevice::close()
{
    if (!isOpen())
        return;
    // Text after the last line end still comes out, wrapped if need be; the
    // position after it does not matter any more.
    if (!m_line.isEmpty()) {
        const QFontMetricsF fm(currentFont(), m_printer);
        const qreal width = m_printer->width();
        while (fm.horizontalAdvance(m_line) > width) {
            const int n = fittingLength(m_line, fm, width);
            emitLine(m_line.left(n));
            m_line.remove(0, n);
        }
        if (!m_line.isEmpty()) {
            startPendingPages();
            const QFont font = currentFont();
            m_painter->setFont(font);
            m_painter->setPen(Qt::black);
            m_painter->drawText(QPointF(0, m_y + QFontMetrics(font, m_printer).ascent()), m_line);
            m_line.clear();
        }
    }
    finish(false);
}

void PrinterTextDevice::finish(bool abortJob)
{
    QPrinter* printer = m_printer;
    std::unique_ptr<QPainter> painter = std::move(m_painter);
    m_printer = nullptr;
    m_line.clear();
    m_pendingPages = 0;
    if (abortJob)
        printer->abort();
    const bool ended = painter->end();
    if (!abortJob && (!ended || printer->printerState() == QPrinter::Error))
        throw std::runtime_error(
            QCoreApplication::translate("Printing",
                                        "Afdrukken mislukt: de afdruktaak kon niet worden afgesloten")
                .toStdString());
}

void printJob(QPrinter& printer, const QString& docName, const std::function<void(PrinterTextDevice&)>& job)
{
    printer.setDocName(docName);
    auto run = [&] {
        PrinterTextDevice device;
        device.open(printer);
        job(device);
        device.close();
    };
    printThroughCheckedFile(printer, run);
}

}  // namespace mensurio
