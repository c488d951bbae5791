// The printed reports and the printer text device, printed for real: each job
// goes through QPrinter into a PDF file (the print dialog is answered by a
// hook that chooses PDF output), which is read back with poppler's pdftotext
// (-layout for the text, -bbox for the word positions) and pdfinfo.
#include "guitest.h"
#include "ui/print/printerdevice.h"
#include "ui/print/reports.h"
#include "ui/widgets/widgets.h"
#include "ui/windows/mainwindow.h"

#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <algorithm>
#include <stdexcept>

using namespace mensurio;

namespace {

const QString Courier = QStringLiteral("courier new");
const QString Arial = QStringLiteral("arial");
const QString Cubed = QString(QChar(0x00B3));

// A word as pdftotext places it, in device pixels from the top-left corner of
// the printable area.
struct Word {
    double x = 0;
    double y = 0;
    QString text;
};
struct PrintedLine {
    int page = 0;
    double y = 0;
    QVector<Word> words;
};

// What the printed page should hold: the lines with text, at the y the device
// contract gives them.
struct ExpectedLine {
    QString face;
    int points = 0;
    QString text;
    int y = 0;
};

struct PageGeometry {
    int resolution = 0;
    QRect printable;  // device pixels on the paper
};

PageGeometry geometryOf(const QPrinter& printer)
{
    return {printer.resolution(), printer.pageRect(QPrinter::DevicePixel).toRect()};
}

int textHeight(const QPrinter& printer, const QString& face, int points)
{
    return QFontMetrics(printerFont(face, points), &printer).height();
}

qreal advance(const QPrinter& printer, const QString& face, int points, const QString& text)
{
    return QFontMetricsF(printerFont(face, points), &printer).horizontalAdvance(text);
}

QString rtrimmed(QString s)
{
    while (!s.isEmpty() && s.back().isSpace())
        s.chop(1);
    return s;
}

// Runs a poppler tool and returns its output; `ok` is false (and the result
// holds the error) when it could not run or failed.
QString runTool(const QString& program, const QStringList& args, bool& ok)
{
    QProcess proc;
    proc.start(program, args);
    ok = proc.waitForFinished(60000) && proc.exitStatus() == QProcess::NormalExit && proc.exitCode() == 0;
    if (!ok)
        return program + QStringLiteral(": ") + QString::fromLocal8Bit(proc.readAllStandardError()) +
               proc.errorString();
    return QString::fromUtf8(proc.readAllStandardOutput());
}

// The lines a report writes, split at its line feeds, placed by the device
// contract: a text line advances by its text height + 2, an empty one by the
// text height.
QVector<ExpectedLine> placeLines(const ReportLines& lines, const QPrinter& printer)
{
    QVector<ExpectedLine> placed;
    int y = 0;
    for (const ReportLine& line : lines) {
        const QString face = QString::fromStdString(line.face);
        const int h = textHeight(printer, face, line.points);
        for (const QString& piece : QString::fromStdString(line.text).split(QLatin1Char('\n'))) {
            if (piece.isEmpty()) {
                y += h;
                continue;
            }
            placed.push_back({face, line.points, piece, y});
            y += h + 2;
        }
    }
    return placed;
}

ReportLines withFont(const QString& face, int points, const QStringList& texts)
{
    ReportLines lines;
    for (const QString& t : texts)
        lines.push_back({face.toStdString(), points, t.toStdString()});
    return lines;
}

ReportLines operator+(ReportLines a, const ReportLines& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<std::string> toStd(const QStringList& list)
{
    std::vector<std::string> out;
    for (const QString& s : list)
        out.push_back(s.toStdString());
    return out;
}

FretReportInput fretInput(const QString& edit1, bool diatonic, const QString& temperament,
                          const QStringList& memo1, const QStringList& memo2)
{
    FretReportInput in;
    in.lengthText = edit1.toStdString();
    in.diatonic = diatonic;
    in.temperament = temperament.toStdString();
    in.centimetreLines = toStd(memo1);
    in.inchLines = toStd(memo2);
    return in;
}

const QStringList StringHeading = {QStringLiteral("\n\n"), QStringLiteral("   Mensurio"),
                                   QStringLiteral("\n")};
const QStringList FretHeading = {QString(), QString(),
                                 QStringLiteral("\n\n             Fretafstanden in cm en inch\n\n")};

// Memo lines of the fret window for scale length 64,8 (comma separator).
using MemoRows = QVector<QPair<QString, QString>>;
const MemoRows ChromaticRows = {
    {"F 1:   3,64    F13:  34,22 ", "F 1:  1,432    F13: 13,472"},
    {"F 2:   7,07    F14:  35,93 ", "F 2:  2,783    F14: 14,148"},
    {"F 3:  10,31    F15:  37,55 ", "F 3:  4,059    F15: 14,785"},
    {"F 4:  13,37    F16:  39,08 ", "F 4:  5,263    F16: 15,387"},
    {"F 5:  16,25    F17:  40,53 ", "F 5:  6,400    F17: 15,956"},
    {"F 6:  18,98    F18:  41,89 ", "F 6:  7,472    F18: 16,492"},
    {"F 7:  21,55    F19:  43,18 ", "F 7:  8,485    F19: 16,998"},
    {"F 8:  23,98    F20:  44,39 ", "F 8:  9,440    F20: 17,476"},
    {"F 9:  26,27    F21:  45,53 ", "F 9: 10,342    F21: 17,927"},
    {"F10:  28,43    F22:  46,62 ", "F10: 11,194    F22: 18,353"},
    {"F11:  30,47    F23:  47,64 ", "F11: 11,997    F23: 18,755"},
    {"F12:  32,40    F24:  48,60 ", "F12: 12,756    F24: 19,134"},
};
const MemoRows DiatonicRows = {
    {"F 1:   7,07    F 8:  35,93 ", "F 1:  2,783    F 8: 14,148"},
    {"F 2:  13,37    F 9:  39,08 ", "F 2:  5,263    F 9: 15,387"},
    {"F 3:  16,25    F10:  40,53 ", "F 3:  6,400    F10: 15,956"},
    {"F 4:  21,55    F11:  43,18 ", "F 4:  8,485    F11: 16,998"},
    {"F 5:  26,27    F12:  45,53 ", "F 5: 10,342    F12: 17,927"},
    {"F 6:  28,43    F13:  46,62 ", "F 6: 11,194    F13: 18,353"},
    {"F 7:  32,40    F14:  48,60 ", "F 7: 12,756    F14: 19,134"},
};
const MemoRows PythagorasRows = {
    {"F 1:   4,13    F13:  34,46 ", "F 1:  1,626    F13: 13,569"},
    {"F 2:   7,20    F14:  36,00 ", "F 2:  2,836    F14: 14,174"},
    {"F 3:  10,12    F15:  37,46 ", "F 3:  3,985    F15: 14,748"},
    {"F 4:  13,61    F16:  39,20 ", "F 4:  5,356    F16: 15,434"},
    {"F 5:  16,20    F17:  40,50 ", "F 5:  6,377    F17: 15,945"},
    {"F 6:  19,30    F18:  42,05 ", "F 6:  7,597    F18: 16,554"},
    {"F 7:  21,60    F19:  43,20 ", "F 7:  8,504    F19: 17,008"},
    {"F 8:  24,35    F20:  44,58 ", "F 8:  9,588    F20: 17,550"},
    {"F 9:  26,40    F21:  45,60 ", "F 9: 10,395    F21: 17,953"},
    {"F10:  28,35    F22:  46,57 ", "F10: 11,161    F22: 18,336"},
    {"F11:  30,47    F23:  47,64 ", "F11: 11,997    F23: 18,755"},
    {"F12:  32,40    F24:  48,60 ", "F12: 12,756    F24: 19,134"},
};
// Diatonic with fret 3 added: 15 entries, an odd last row, one star.
const MemoRows DiatonicAddedRows = {
    {"F 1:   7,07    F 9:  35,93 ", "F 1:  2,783    F 9: 14,148"},
    {"F 2:  10,31*   F10:  39,08 ", "F 2:  4,059*   F10: 15,387"},
    {"F 3:  13,37    F11:  40,53 ", "F 3:  5,263    F11: 15,956"},
    {"F 4:  16,25    F12:  43,18 ", "F 4:  6,400    F12: 16,998"},
    {"F 5:  21,55    F13:  45,53 ", "F 5:  8,485    F13: 17,927"},
    {"F 6:  26,27    F14:  46,62 ", "F 6: 10,342    F14: 18,353"},
    {"F 7:  28,43    F15:  48,60 ", "F 7: 11,194    F15: 19,134"},
    {"F 8:  32,40                ", "F 8: 12,756    "},
};

QStringList column(const MemoRows& rows, bool first)
{
    QStringList out;
    for (const auto& r : rows)
        out << (first ? r.first : r.second);
    return out;
}

StringReportInput sampleInput(int mode = 0)
{
    StringReportInput f;
    f.mode = mode;
    f.results.value = "7,512";
    f.results.secondValue = "16,561";
    f.results.breakingLoad = "10,80";
    f.results.loadPercent = "69,6";
    f.tension = "7,5";
    f.frequency = "329,63";
    f.length = "64,8";
    f.density = "7850,000";
    f.diameter = "0,30";
    f.diameterUnit = DiameterUnit::Mm;
    return f;
}

}  // namespace

Q_DECLARE_METATYPE(mensurio::StringReportInput)

class TestPrinting : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    testing::SeamRecorder m_seams;
    PageGeometry m_job;  // of the printer the report was given
    QString m_pdf;
    QPrinter m_metrics{QPrinter::HighResolution};  // same device kind, for font metrics
    QHash<QString, double> m_topOffset;            // font -> pdftotext y of a line at y = 0
    int m_fileCounter = 0;

    QString newPdfPath() { return m_dir.filePath(QStringLiteral("job%1.pdf").arg(++m_fileCounter)); }

    // The print dialog answered with "print to this PDF file".
    void answerPrintWithPdf(const QString& path, int answer = 1)
    {
        m_seams.printAnswer = [this, path, answer](const DialogRequest& r) {
            r.printer->setOutputFormat(QPrinter::PdfFormat);
            r.printer->setOutputFileName(path);
            m_job = geometryOf(*r.printer);
            return answer;
        };
    }

    static void preparePdfPrinter(QPrinter& printer, const QString& path)
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
    }

    int pageCount(const QString& pdf)
    {
        bool ok = false;
        const QString info = runTool(QStringLiteral("pdfinfo"), {pdf}, ok);
        if (!ok) {
            QTest::qFail(qPrintable(info), __FILE__, __LINE__);
            return -1;
        }
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
                .match(info);
        return m.hasMatch() ? m.captured(1).toInt() : -1;
    }

    // Non-empty lines of `pdftotext -layout`, whitespace runs collapsed (the
    // layout mode does not keep leading blanks), per page.
    QVector<QStringList> layoutText(const QString& pdf)
    {
        bool ok = false;
        const QString out =
            runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}, ok);
        if (!ok) {
            QTest::qFail(qPrintable(out), __FILE__, __LINE__);
            return {};
        }
        QVector<QStringList> pages;
        QStringList chunks = out.split(QLatin1Char('\f'));
        if (!chunks.isEmpty() && chunks.last().trimmed().isEmpty())
            chunks.removeLast();
        for (const QString& chunk : chunks) {
            QStringList lines;
            for (const QString& l : chunk.split(QLatin1Char('\n')))
                if (!l.trimmed().isEmpty())
                    lines << l.simplified();
            pages << lines;
        }
        return pages;
    }

    // Words of `pdftotext -bbox`, converted from points on the paper to device
    // pixels from the printable origin, grouped into lines.
    QVector<PrintedLine> printedLines(const QString& pdf, const PageGeometry& g)
    {
        bool ok = false;
        const QString out =
            runTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}, ok);
        if (!ok) {
            QTest::qFail(qPrintable(out), __FILE__, __LINE__);
            return {};
        }
        const double scale = g.resolution / 72.0;
        QVector<PrintedLine> lines;
        int page = -1;
        QXmlStreamReader xml(out);
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == QLatin1String("page")) {
                ++page;
            } else if (xml.name() == QLatin1String("word")) {
                Word w;
                w.x = xml.attributes().value(QLatin1String("xMin")).toDouble() * scale - g.printable.left();
                w.y = xml.attributes().value(QLatin1String("yMin")).toDouble() * scale - g.printable.top();
                w.text = xml.readElementText();
                auto it = std::find_if(lines.begin(), lines.end(), [&](const PrintedLine& l) {
                    return l.page == page && qAbs(l.y - w.y) < 20;
                });
                if (it == lines.end())
                    lines.push_back({page, w.y, {w}});
                else
                    it->words.push_back(w);
            }
        }
        if (xml.hasError())
            QTest::qFail(qPrintable(xml.errorString()), __FILE__, __LINE__);
        std::sort(lines.begin(), lines.end(), [](const PrintedLine& a, const PrintedLine& b) {
            return a.page != b.page ? a.page < b.page : a.y < b.y;
        });
        for (PrintedLine& l : lines)
            std::sort(l.words.begin(), l.words.end(), [](const Word& a, const Word& b) { return a.x < b.x; });
        return lines;
    }

    // A line of a fixed-pitch face rebuilt character by character from the
    // word positions: leading and inner blanks come back exactly.
    static QString rebuild(const PrintedLine& line, qreal charWidth)
    {
        QString s;
        for (const Word& w : line.words) {
            const int col = qRound(w.x / charWidth);
            if (col > s.size())
                s += QString(col - s.size(), QLatin1Char(' '));
            s += w.text;
        }
        return s;
    }

    // pdftotext's y for a line the device printed at y = 0 in this font,
    // measured once with a job of its own.
    double topOffset(const QString& face, int points)
    {
        const QString key = face + QLatin1Char('/') + QString::number(points);
        if (m_topOffset.contains(key))
            return m_topOffset.value(key);
        const QString path = newPdfPath();
        QPrinter printer(QPrinter::HighResolution);
        preparePdfPrinter(printer, path);
        {
            PrinterTextDevice device;
            device.open(printer);
            device.setFontName(face);
            device.setFontSize(points);
            device.writeLine(QStringLiteral("MHgx"));
            device.close();
        }
        const QVector<PrintedLine> lines = printedLines(path, geometryOf(printer));
        if (lines.size() != 1) {
            QTest::qFail("calibration job did not print one line", __FILE__, __LINE__);
            return 0;
        }
        m_topOffset.insert(key, lines.first().y);
        return lines.first().y;
    }

    // The whole printed page against the lines the report should have
    // written: text, order, columns and the y of every line.
    void verifyPrinted(const QString& pdf, const PageGeometry& g, const ReportLines& expected)
    {
        QCOMPARE(g.resolution, m_metrics.resolution());
        QVERIFY2(QFile::exists(pdf), "no PDF written");
        QCOMPARE(pageCount(pdf), 1);

        QVector<ExpectedLine> placed = placeLines(expected, m_metrics);
        // Lines of blanks only leave no trace on paper.
        placed.erase(std::remove_if(placed.begin(), placed.end(),
                                    [](const ExpectedLine& e) { return e.text.trimmed().isEmpty(); }),
                     placed.end());

        QStringList want;
        for (const ExpectedLine& e : placed) {
            QVERIFY2(advance(m_metrics, e.face, e.points, e.text) <= g.printable.width(),
                     "expected line is wider than the page");
            want << e.text.simplified();
        }
        const QVector<QStringList> layout = layoutText(pdf);
        QCOMPARE(layout.size(), 1);
        QCOMPARE(layout.first(), want);

        const QVector<PrintedLine> lines = printedLines(pdf, g);
        QCOMPARE(lines.size(), placed.size());
        for (int i = 0; i < lines.size(); ++i) {
            const ExpectedLine& e = placed.at(i);
            const PrintedLine& l = lines.at(i);
            const double y = l.y - topOffset(e.face, e.points);
            if (qAbs(y - e.y) > 1.0)
                QFAIL(qPrintable(QStringLiteral("line %1 \"%2\" at y %3, expected %4")
                                     .arg(i)
                                     .arg(e.text)
                                     .arg(y)
                                     .arg(e.y)));
            const qreal charWidth = advance(m_metrics, e.face, e.points, QStringLiteral(" "));
            if (e.face == Courier) {
                QCOMPARE(rebuild(l, charWidth), rtrimmed(e.text));
            } else {
                QStringList words;
                for (const Word& w : l.words)
                    words << w.text;
                QCOMPARE(words.join(QLatin1Char(' ')), e.text.simplified());
                const int lead = e.text.size() - QString(e.text).remove(QRegularExpression("^ +")).size();
                const qreal leadWidth = advance(m_metrics, e.face, e.points, QString(lead, QLatin1Char(' ')));
                QVERIFY2(qAbs(l.words.first().x - leadWidth) < 2.0,
                         qPrintable(QStringLiteral("first word at x %1, expected %2")
                                        .arg(l.words.first().x)
                                        .arg(leadWidth)));
            }
        }
    }

    // The printed line whose first word is `firstWord`.
    static const PrintedLine* findLine(const QVector<PrintedLine>& lines, const QString& firstWord)
    {
        for (const PrintedLine& l : lines)
            if (!l.words.isEmpty() && l.words.first().text == firstWord)
                return &l;
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        initApplication();
        QVERIFY(m_dir.isValid());
        m_metrics.setOutputFormat(QPrinter::PdfFormat);
        bool ok = false;
        const QString v = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-v")}, ok);
        QVERIFY2(ok, "pdftotext (poppler-utils) is needed to read the printed PDF back");
        // The body columns need a fixed-pitch face.
        const QFontMetricsF fm(printerFont(Courier, 12), &m_metrics);
        QCOMPARE(fm.horizontalAdvance(QStringLiteral("i")), fm.horizontalAdvance(QStringLiteral("W")));
    }
    void init()
    {
        m_seams.install();
        m_seams.printAnswer = {};
        m_job = {};
    }
    void cleanup() { m_seams.uninstall(); }

    // ---- Faces ----

    void faces_data()
    {
        QTest::addColumn<QString>("face");
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("fixedPitch");
        QTest::newRow("courier new") << "courier new"
                                     << "Liberation Mono" << true;
        QTest::newRow("Courier New") << "Courier New"
                                     << "Liberation Mono" << true;
        QTest::newRow("arial") << "arial"
                               << "Liberation Sans" << false;
        QTest::newRow("ARIAL") << "ARIAL"
                               << "Liberation Sans" << false;
    }
    void faces()
    {
        QFETCH(QString, face);
        QFETCH(QString, family);
        QFETCH(bool, fixedPitch);
        const QFont font = printerFont(face, 12);
        QCOMPARE(QFontInfo(font).family(), family);
        QCOMPARE(QFontInfo(font).fixedPitch(), fixedPitch);
        QCOMPARE(font.pointSize(), 12);
        // 12 points at the printer's resolution.
        const QFontMetrics fm(font, &m_metrics);
        QVERIFY(qAbs(fm.ascent() + fm.descent() - 12.0 * m_metrics.resolution() / 72 * 1.13) < 12);
    }

    // ---- String report ----

    void stringReport_data()
    {
        QTest::addColumn<int>("modus");
        QTest::addColumn<StringReportInput>("fields");
        QTest::addColumn<QStringList>("body");

        StringReportInput f = sampleInput();
        QTest::newRow("0 Spanning, mm") << 0 << f
                                        << QStringList{"     Modus     :  Spanning\n\n",
                                                       "     Spanning  :  7,512 kg",
                                                       "     Breekpunt :  10,80 kg",
                                                       "     Belasting :  69,6 %",
                                                       "",
                                                       "     Diameter  :  0,30 mm",
                                                       "     Frequentie:  329,63 Hz",
                                                       "     Lengte    :  64,8 cm",
                                                       "     Dichtheid :  7850,000 kg/m" + Cubed};

        f = sampleInput();
        f.results.value = "0,300";
        f.results.secondValue = "0,0118";
        f.diameterUnit = DiameterUnit::Inch;
        QTest::newRow("1 Diameter, fixed units")
            << 1 << f
            << QStringList{"     Modus     :  Diameter\n\n", "     Diameter  :  0,300 mm",
                           "                  0,0118 Inch",  "",
                           "     Spanning  :  7,5 kg",       "     Frequentie:  329,63 Hz",
                           "     Lengte    :  64,8 cm",      "     Dichtheid :  7850,000 kg/m" + Cubed};

        f = sampleInput();
        f.results.value = "329,632";
        f.diameter = "0,0118";
        f.diameterUnit = DiameterUnit::Inch;
        QTest::newRow("2 Frequentie, Inch") << 2 << f
                                            << QStringList{"     Modus     :  Frequentie\n\n",
                                                           "     Frequentie:  329,632 Hz",
                                                           "",
                                                           "     Spanning  :  7,5 kg",
                                                           "     Diameter  :  0,0118 Inch",
                                                           "     Lengte    :  64,8 cm",
                                                           "     Dichtheid :  7850,000 kg/m" + Cubed};

        f = sampleInput();
        f.results.value = "64,80";
        f.results.secondValue = "25,512";
        f.diameterUnit = DiameterUnit::Inch;  // also what the window passes with no unit selected
        QTest::newRow("3 Lengte, no unit selected")
            << 3 << f
            << QStringList{"     Modus     :  Lengte\n\n",  "     Lengte    :  64,80 cm",
                           "                  25,512 Inch", "",
                           "     Spanning  :  7,5 kg",      "     Diameter  :  0,30 Inch",
                           "     Frequentie:  329,63 Hz",   "     Dichtheid :  7850,000 kg/m" + Cubed};

        f = sampleInput();
        f.results.value = "1140,000";
        QTest::newRow("4 Dichtheid") << 4 << f
                                     << QStringList{"     Modus     :  Dichtheid\n\n",
                                                    "     Dichtheid :  1140,000 kg/m" + Cubed,
                                                    "",
                                                    "     Spanning  :  7,5 kg",
                                                    "     Diameter  :  0,30 mm",
                                                    "     Frequentie:  329,63 Hz",
                                                    "     Lengte    :  64,8 cm"};

        // Texts print as the fields show them: no reformatting, and an empty
        // input leaves its label followed by the unit.
        f = sampleInput();
        f.results.value = "1.5e3";
        f.frequency = "";
        f.density = "abc";
        QTest::newRow("0 texts as shown, empty input") << 0 << f
                                                       << QStringList{"     Modus     :  Spanning\n\n",
                                                                      "     Spanning  :  1.5e3 kg",
                                                                      "     Breekpunt :  10,80 kg",
                                                                      "     Belasting :  69,6 %",
                                                                      "",
                                                                      "     Diameter  :  0,30 mm",
                                                                      "     Frequentie:   Hz",
                                                                      "     Lengte    :  64,8 cm",
                                                                      "     Dichtheid :  abc kg/m" + Cubed};

        f = sampleInput();
        QTest::newRow("modus -1: heading only") << -1 << f << QStringList{};
        QTest::newRow("modus 5: heading only") << 5 << f << QStringList{};
    }

    void stringReport()
    {
        QFETCH(int, modus);
        QFETCH(StringReportInput, fields);
        QFETCH(QStringList, body);
        fields.mode = modus;

        const ReportLines expected = withFont(Courier, 20, StringHeading) + withFont(Courier, 12, body);
        QCOMPARE(stringReportLines(fields), expected);

        m_pdf = newPdfPath();
        answerPrintWithPdf(m_pdf);
        printStringReport(nullptr, fields);
        QCOMPARE(m_seams.beeps, 0);
        QCOMPARE(m_seams.dialogs, QStringList{"Print|Mensurio|"});
        verifyPrinted(m_pdf, m_job, expected);
    }

    void stringReportRefusesEmptyResult()
    {
        StringReportInput f = sampleInput();
        f.results.value.clear();
        m_pdf = newPdfPath();
        answerPrintWithPdf(m_pdf);
        printStringReport(nullptr, f);
        QCOMPARE(m_seams.beeps, 1);
        QCOMPARE(m_seams.dialogs, QStringList{"Message|Mensurio|Uitvoer is leeg, klik op berekenen"});
        QVERIFY(!QFile::exists(m_pdf));
    }

    // A calculation whose load percentage fails (a diameter of 0 breaks at
    // 0 kg) leaves the fields it wrote before the failure; the report prints
    // what the window shows, the percentage of the calculation before
    // included.
    void mainWindowReportAfterFailedStep()
    {
        testing::freshWindows(',');
        MainWindow* w = testing::mainWindow();
        w->show();
        QTest::mouseClick(testing::control<QPushButton>(w, "Berekenen"), Qt::LeftButton);
        const QString percentBefore = testing::control<QLineEdit>(w, "percentage")->text();
        QVERIFY(!percentBefore.isEmpty());
        m_seams.dialogs.clear();

        auto* diameter = testing::control<NumericEdit>(w, "cminchbox");
        diameter->selectAll();
        QTest::keyClicks(diameter, QStringLiteral("0"));
        QTest::mouseClick(testing::control<QPushButton>(w, "Berekenen"), Qt::LeftButton);
        QCOMPARE(m_seams.dialogs.size(), 1);
        QVERIFY2(m_seams.dialogs.first().startsWith(QLatin1String("Error|Mensurio|")),
                 qPrintable(m_seams.dialogs.first()));
        const QString tension = testing::control<QLineEdit>(w, "mm")->text();
        const QString breaking = testing::control<QLineEdit>(w, "breekpuntbox")->text();
        QCOMPARE(testing::control<QLineEdit>(w, "percentage")->text(), percentBefore);

        m_seams.dialogs.clear();
        m_pdf = newPdfPath();
        answerPrintWithPdf(m_pdf);
        QTest::mouseClick(testing::control<QPushButton>(w, "PrintButton"), Qt::LeftButton);
        QCOMPARE(m_seams.dialogs, QStringList{"Print|Mensurio|"});
        const QVector<QStringList> pages = layoutText(m_pdf);
        QCOMPARE(pages.size(), 1);
        const QStringList& lines = pages.first();
        QVERIFY2(lines.contains(QStringLiteral("Spanning : %1 kg").arg(tension)),
                 qPrintable(lines.join('|')));
        QVERIFY2(lines.contains(QStringLiteral("Breekpunt : %1 kg").arg(breaking)),
                 qPrintable(lines.join('|')));
        QVERIFY2(lines.contains(QStringLiteral("Belasting : %1 %").arg(percentBefore)),
                 qPrintable(lines.join('|')));
        QVERIFY2(lines.contains(QStringLiteral("Diameter : 0 Inch")), qPrintable(lines.join('|')));
        testing::destroyWindows();
    }

    void cancelPrintsNothing_data()
    {
        QTest::addColumn<bool>("fretTable");
        QTest::newRow("string report") << false;
        QTest::newRow("fret table") << true;
    }
    void cancelPrintsNothing()
    {
        QFETCH(bool, fretTable);
        m_pdf = newPdfPath();
        answerPrintWithPdf(m_pdf, 0);
        if (fretTable)
            printFretReport(nullptr, fretInput("64,8", false, "Getempereerd", column(ChromaticRows, true),
                                               column(ChromaticRows, false)));
        else
            printStringReport(nullptr, sampleInput());
        QCOMPARE(m_seams.dialogs, QStringList{"Print|Mensurio|"});
        QCOMPARE(m_seams.beeps, 0);
        QVERIFY(!QFile::exists(m_pdf));
    }

    // A printer that cannot be opened ends the report with an error that
    // reaches the error dialog; nothing else happens.
    void printerThatCannotOpen()
    {
        m_pdf = m_dir.filePath(QStringLiteral("no-such-dir/job.pdf"));
        answerPrintWithPdf(m_pdf);
        // The missing folder is found before the printer opens, and named.
        guarded([] { printStringReport(nullptr, sampleInput()); });
        QCOMPARE(m_seams.dialogs.size(), 2);
        QVERIFY2(m_seams.dialogs.at(1).startsWith("Error|Mensurio|Afdrukken mislukt"),
                 qPrintable(m_seams.dialogs.at(1)));
        QVERIFY(m_seams.dialogs.at(1).contains(m_pdf));
        QVERIFY(!QFile::exists(m_pdf));
    }

    // ---- Device geometry, measured on the printed string report ----

    void textLineIsTwoPixelsTallerThanEmptyLine()
    {
        m_pdf = newPdfPath();
        answerPrintWithPdf(m_pdf);
        printStringReport(nullptr, sampleInput());
        const QVector<PrintedLine> lines = printedLines(m_pdf, m_job);
        const PrintedLine* modus = findLine(lines, "Modus");
        const PrintedLine* spanning = findLine(lines, "Spanning");
        const PrintedLine* breekpunt = findLine(lines, "Breekpunt");
        const PrintedLine* belasting = findLine(lines, "Belasting");
        const PrintedLine* diameter = findLine(lines, "Diameter");
        QVERIFY(modus && spanning && breekpunt && belasting && diameter);

        const double textAdvance = breekpunt->y - spanning->y;  // text line
        const double withEmpty = diameter->y - belasting->y;    // text line + empty line
        const double emptyAdvance = withEmpty - textAdvance;
        const int h12 = textHeight(m_metrics, Courier, 12);
        QVERIFY2(qAbs(textAdvance - emptyAdvance - 2) < 0.5,
                 qPrintable(QStringLiteral("text %1, empty %2").arg(textAdvance).arg(emptyAdvance)));
        QVERIFY(qAbs(emptyAdvance - h12) < 0.5);
        // The mode line's "\n\n": its own advance plus two empty lines.
        QVERIFY(qAbs(spanning->y - modus->y - (3 * h12 + 2)) < 0.5);
    }

    void headingEmptyLinesUseTheirOwnFont()
    {
        m_pdf = newPdfPath();
        answerPrintWithPdf(m_pdf);
        printStringReport(nullptr, sampleInput(2));
        const QVector<PrintedLine> lines = printedLines(m_pdf, m_job);
        const PrintedLine* product = findLine(lines, "Mensurio");
        const PrintedLine* modus = findLine(lines, "Modus");
        QVERIFY(product && modus);
        const int h20 = textHeight(m_metrics, Courier, 20);
        QVERIFY(h20 > textHeight(m_metrics, Courier, 12) + 100);
        // Three empty 20-point lines above the product line, two below it.
        QVERIFY(qAbs(product->y - topOffset(Courier, 20) - 3 * h20) <= 1);
        QVERIFY(qAbs(modus->y - topOffset(Courier, 12) - (6 * h20 + 2)) <= 1);
        // The product line is indented by three 20-point characters.
        QVERIFY(qAbs(product->words.first().x - advance(m_metrics, Courier, 20, "   ")) < 2);
    }

    void tooLongFieldContinuesAtLeftEdge()
    {
        StringReportInput f = sampleInput();
        f.density = QString("0123456789").repeated(10).toStdString();
        m_pdf = newPdfPath();
        answerPrintWithPdf(m_pdf);
        printStringReport(nullptr, f);

        const qreal charWidth = advance(m_metrics, Courier, 12, " ");
        const int perLine = int(m_job.printable.width() / charWidth);
        QVERIFY(perLine > 40 && perLine < 100);
        const QString label = "     Dichtheid :  ";
        const QString full = label + QString::fromStdString(f.density) + " kg/m" + Cubed;
        QVERIFY(full.size() > perLine && full.size() <= 2 * perLine);

        // Printed as if the cut part and the rest were two lines.
        const QStringList body = {"     Modus     :  Spanning\n\n",
                                  "     Spanning  :  7,512 kg",
                                  "     Breekpunt :  10,80 kg",
                                  "     Belasting :  69,6 %",
                                  "",
                                  "     Diameter  :  0,30 mm",
                                  "     Frequentie:  329,63 Hz",
                                  "     Lengte    :  64,8 cm",
                                  full.left(perLine),
                                  full.mid(perLine)};
        verifyPrinted(m_pdf, m_job, withFont(Courier, 20, StringHeading) + withFont(Courier, 12, body));
    }

    // ---- Fret table ----

    void fretReport_data()
    {
        QTest::addColumn<QString>("edit1");
        QTest::addColumn<bool>("diatonic");
        QTest::addColumn<QString>("temperament");
        QTest::addColumn<QStringList>("memo1");
        QTest::addColumn<QStringList>("memo2");
        QTest::addColumn<QString>("firstRow");

        QTest::newRow("chromatic")
            << "64,8" << false << "Getempereerd" << column(ChromaticRows, true)
            << column(ChromaticRows, false)
            << "          F 1:   3,64    F13:  34,22        F 1:  1,432    F13: 13,472";
        QTest::newRow("diatonic") << "64,8" << true << "Getempereerd" << column(DiatonicRows, true)
                                  << column(DiatonicRows, false)
                                  << "          F 1:   7,07    F 8:  35,93        F 1:  2,783    F 8: 14,148";
        QTest::newRow("pythagoras")
            << "64,8" << false << "Pythagoras " << column(PythagorasRows, true)
            << column(PythagorasRows, false)
            << "          F 1:   4,13    F13:  34,46        F 1:  1,626    F13: 13,569";
        QTest::newRow("diatonic, fret added")
            << "64,8" << true << "Bermudo 1 (1555)" << column(DiatonicAddedRows, true)
            << column(DiatonicAddedRows, false)
            << "          F 1:   7,07    F 9:  35,93        F 1:  2,783    F 9: 14,148";
        QTest::newRow("empty lists, empty field")
            << "" << false << "Dowland/Gerle (1610)" << QStringList{} << QStringList{} << QString();
    }

    void fretReport()
    {
        QFETCH(QString, edit1);
        QFETCH(bool, diatonic);
        QFETCH(QString, temperament);
        QFETCH(QStringList, memo1);
        QFETCH(QStringList, memo2);
        QFETCH(QString, firstRow);

        QStringList body = {"          Mensuurlengte: " + edit1 + " cm",
                            diatonic ? "          Diatonisch" : "          Chromatisch",
                            "          " + temperament,
                            "",
                            "                    CENTIMETER                         INCH",
                            ""};
        for (int i = 0; i < memo1.size(); ++i)
            body << "          " + memo1.at(i) + "       " + memo2.at(i);
        if (!memo1.isEmpty())
            QCOMPARE(body.at(6), firstRow);
        const ReportLines expected = withFont(Arial, 20, FretHeading) + withFont(Courier, 12, body);
        QCOMPARE(fretReportLines(fretInput(edit1, diatonic, temperament, memo1, memo2)), expected);

        m_pdf = newPdfPath();
        answerPrintWithPdf(m_pdf);
        printFretReport(nullptr, fretInput(edit1, diatonic, temperament, memo1, memo2));
        QCOMPARE(m_seams.dialogs, QStringList{"Print|Mensurio|"});
        verifyPrinted(m_pdf, m_job, expected);
        if (QTest::currentTestFailed())
            return;

        // Column header and the inch column line up on paper.
        const qreal charWidth = advance(m_metrics, Courier, 12, " ");
        const QVector<PrintedLine> lines = printedLines(m_pdf, m_job);
        const PrintedLine* header = findLine(lines, "CENTIMETER");
        QVERIFY(header);
        QCOMPARE(qRound(header->words.at(0).x / charWidth), 20);
        QCOMPARE(qRound(header->words.at(1).x / charWidth), 55);
        int rows = 0;
        for (const PrintedLine& l : lines) {
            if (l.y <= header->y)
                continue;
            ++rows;
            const QString text = rebuild(l, charWidth);
            QCOMPARE(text.mid(44, 1), QString("F"));
            QCOMPARE(text.mid(10, 1), QString("F"));
        }
        QCOMPARE(rows, memo1.size());
    }

    void fretReportHeading()
    {
        m_pdf = newPdfPath();
        answerPrintWithPdf(m_pdf);
        printFretReport(nullptr, fretInput("64,8", false, "Getempereerd", column(ChromaticRows, true),
                                           column(ChromaticRows, false)));
        const QVector<PrintedLine> lines = printedLines(m_pdf, m_job);
        const PrintedLine* title = findLine(lines, "Fretafstanden");
        const PrintedLine* length = findLine(lines, "Mensuurlengte:");
        QVERIFY(title && length);
        const int h20 = textHeight(m_metrics, Arial, 20);
        QVERIFY(qAbs(title->y - topOffset(Arial, 20) - 4 * h20) <= 1);
        QVERIFY(qAbs(length->y - topOffset(Courier, 12) - (7 * h20 + 2)) <= 1);
    }

    void fretReportToleratesShortInchList()
    {
        const ReportLines lines =
            fretReportLines(fretInput("64,8", false, "Getempereerd", {"a", "b"}, {"x"}));
        QCOMPARE(lines.size(), size_t(3 + 6 + 2));
        QCOMPARE(lines.at(9).text, std::string("          a       x"));
        QCOMPARE(lines.at(10).text, std::string("          b       "));
    }

    void textLinesOfList_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("empty") << "" << QStringList{};
        QTest::newRow("one") << "F 1" << QStringList{"F 1"};
        QTest::newRow("two") << "a \nb" << QStringList{"a ", "b"};
        QTest::newRow("final break") << "a\nb\n" << QStringList{"a", "b"};
        QTest::newRow("one empty line") << "\n" << QStringList{""};
    }
    void textLinesOfList()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QCOMPARE(textLines(text.toStdString()), toStd(lines));
    }

    // ---- Device on its own ----

    void lineFeedsAndCarriageReturns()
    {
        m_pdf = newPdfPath();
        QPrinter printer(QPrinter::HighResolution);
        preparePdfPrinter(printer, m_pdf);
        PrinterTextDevice device;
        device.open(printer);
        device.setFontName("Courier New");
        device.setFontSize(12);
        device.writeLine("ab\rcd");  // CR: nothing visible
        device.write("x\n");         // LF ends the line like a line end
        device.write("y");
        device.write("z");  // one line from two writes
        QVERIFY(device.x() > 0);
        device.writeLine("");
        QCOMPARE(device.x(), 0);
        const int h = textHeight(printer, Courier, 12);
        QCOMPARE(device.y(), 3 * (h + 2));
        device.writeLine("\r");  // nothing printed: an empty line
        QCOMPARE(device.y(), 3 * (h + 2) + h);
        device.close();
        QVERIFY(!device.isOpen());

        const QVector<PrintedLine> lines = printedLines(m_pdf, geometryOf(printer));
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines.at(0).words.first().text, QString("abcd"));
        QCOMPARE(lines.at(1).words.first().text, QString("x"));
        QCOMPARE(lines.at(2).words.first().text, QString("yz"));
        for (const PrintedLine& l : lines)
            QVERIFY(qAbs(l.words.first().x) < 2);
    }

    // The font in force when a line ends is the one it prints in.
    void fontInForceAtLineEnd()
    {
        m_pdf = newPdfPath();
        QPrinter printer(QPrinter::HighResolution);
        preparePdfPrinter(printer, m_pdf);
        PrinterTextDevice device;
        device.open(printer);
        device.setFontName("courier new");
        device.setFontSize(12);
        device.write("ab cd");
        device.setFontSize(20);
        device.writeLine("");
        QCOMPARE(device.y(), textHeight(printer, Courier, 20) + 2);
        device.close();
        const QVector<PrintedLine> lines = printedLines(m_pdf, geometryOf(printer));
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines.first().words.size(), 2);
        QVERIFY(qAbs(lines.first().words.at(1).x - advance(printer, Courier, 20, "ab ")) < 2);
    }

    // Text lines: a new page when y > page height - 2 x line height, and no
    // blank page at the end of a job that just filled its last page.
    void pageBreakAfterFullPage_data()
    {
        QTest::addColumn<int>("extraLines");
        QTest::addColumn<int>("pages");
        QTest::newRow("page exactly full") << 0 << 1;
        QTest::newRow("one more line") << 1 << 2;
        QTest::newRow("many more lines") << 12 << 2;
    }
    void pageBreakAfterFullPage()
    {
        QFETCH(int, extraLines);
        QFETCH(int, pages);
        m_pdf = newPdfPath();
        QPrinter printer(QPrinter::HighResolution);
        preparePdfPrinter(printer, m_pdf);
        const PageGeometry g = geometryOf(printer);
        const int lineHeight = textHeight(printer, Courier, 12) + 2;
        int perPage = 1;
        while (perPage * lineHeight <= g.printable.height() - 2 * lineHeight)
            ++perPage;
        QVERIFY(perPage > 30);

        PrinterTextDevice device;
        device.open(printer);
        device.setFontName("courier new");
        device.setFontSize(12);
        for (int i = 1; i <= perPage + extraLines; ++i)
            device.writeLine(QStringLiteral("Regel %1").arg(i));
        device.close();

        QCOMPARE(pageCount(m_pdf), pages);
        const QVector<QStringList> layout = layoutText(m_pdf);
        QCOMPARE(layout.size(), pages);
        QCOMPARE(layout.at(0).size(), perPage);
        QCOMPARE(layout.at(0).last(), QStringLiteral("Regel %1").arg(perPage));
        const QVector<PrintedLine> lines = printedLines(m_pdf, g);
        if (pages == 2) {
            QCOMPARE(layout.at(1).size(), extraLines);
            QCOMPARE(layout.at(1).first(), QStringLiteral("Regel %1").arg(perPage + 1));
            const PrintedLine& top = lines.at(perPage);
            QCOMPARE(top.page, 1);
            QVERIFY(qAbs(top.y - topOffset(Courier, 12)) <= 1);
        }
        QVERIFY(qAbs(lines.at(perPage - 1).y - topOffset(Courier, 12) - (perPage - 1) * lineHeight) <= 1);
    }

    // Empty lines break the page only past the page height itself.
    void pageBreakAfterEmptyLines_data()
    {
        QTest::addColumn<int>("lessThanBreak");
        QTest::addColumn<int>("page");
        QTest::newRow("last empty line still on the page") << 1 << 0;
        QTest::newRow("past the page height") << 0 << 1;
    }
    void pageBreakAfterEmptyLines()
    {
        QFETCH(int, lessThanBreak);
        QFETCH(int, page);
        m_pdf = newPdfPath();
        QPrinter printer(QPrinter::HighResolution);
        preparePdfPrinter(printer, m_pdf);
        const PageGeometry g = geometryOf(printer);
        const int h = textHeight(printer, Courier, 12);

        PrinterTextDevice device;
        device.open(printer);
        device.setFontName("courier new");
        device.setFontSize(12);
        device.writeLine("boven");
        // Empty lines until y passes the page height (not the page height
        // less two lines, as for text lines).
        int y = h + 2;
        int toBreak = 0;
        while (y <= g.printable.height()) {
            y += h;
            ++toBreak;
        }
        QVERIFY(h + 2 + (toBreak - 1) * h > g.printable.height() - 2 * h);
        for (int i = 0; i < toBreak - lessThanBreak; ++i)
            device.writeLine("");
        QCOMPARE(device.y(), page == 1 ? 0 : h + 2 + (toBreak - lessThanBreak) * h);
        if (page == 1)
            device.writeLine("x");
        device.close();

        QCOMPARE(pageCount(m_pdf), page + 1);
        if (page == 1) {
            const QVector<PrintedLine> lines = printedLines(m_pdf, g);
            QCOMPARE(lines.size(), 2);
            QCOMPARE(lines.at(1).page, 1);
            QVERIFY(qAbs(lines.at(1).y - topOffset(Courier, 12)) <= 1);
        }
    }

    // A report that stops half-way leaves no job open: the device ends it on
    // its way out and the printer can be used again.
    void jobEndsWhenReportFails()
    {
        m_pdf = newPdfPath();
        QPrinter printer(QPrinter::HighResolution);
        preparePdfPrinter(printer, m_pdf);
        bool thrown = false;
        try {
            PrinterTextDevice device;
            device.open(printer);
            device.setFontName("courier new");
            device.setFontSize(12);
            device.writeLine("half");
            throw std::runtime_error("interrupted");
        } catch (const std::runtime_error&) {
            thrown = true;
        }
        QVERIFY(thrown);
        QVERIFY(printer.printerState() != QPrinter::Active);
        if (QFile::exists(m_pdf))
            QVERIFY(pageCount(m_pdf) >= 1);  // whatever came out is a whole document

        const QString again = newPdfPath();
        printer.setOutputFileName(again);
        PrinterTextDevice device;
        device.open(printer);
        device.writeLine("opnieuw");
        device.close();
        QCOMPARE(layoutText(again), QVector<QStringList>{{"opnieuw"}});
    }

    // Written text without a final line end still comes out at close, and a
    // device destroyed without close ends its job normally.
    void closeFlushesLastLine()
    {
        m_pdf = newPdfPath();
        QPrinter printer(QPrinter::HighResolution);
        preparePdfPrinter(printer, m_pdf);
        {
            PrinterTextDevice device;
            device.open(printer);
            device.writeLine("een");
            device.write("twee");
        }
        QCOMPARE(printer.printerState(), QPrinter::Idle);
        QCOMPARE(layoutText(m_pdf), (QVector<QStringList>{{"een", "twee"}}));
    }

    void openTwiceIsRefused()
    {
        m_pdf = newPdfPath();
        QPrinter printer(QPrinter::HighResolution);
        preparePdfPrinter(printer, m_pdf);
        PrinterTextDevice device;
        device.open(printer);
        QVERIFY_THROWS_EXCEPTION(std::logic_error, device.open(printer));
        device.close();
        QVERIFY_THROWS_EXCEPTION(std::logic_error, device.write("x"));
    }
};

QTEST_MAIN(TestPrinting)
#include "test_printing.moc"
