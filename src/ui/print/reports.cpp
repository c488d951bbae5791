#include "ui/print/reports.h"

#include "ui/print/printerdevice.h"
#include "ui/shell/seams.h"

#include <QPrinter>

namespace mensurio {

namespace {

const QString CourierNew = QStringLiteral("courier new");
const QString Arial = QStringLiteral("arial");

// Labels are 18 characters: the value starts in column 19.
const QString LabelSpanning = QStringLiteral("     Spanning  :  ");
const QString LabelBreekpunt = QStringLiteral("     Breekpunt :  ");
const QString LabelBelasting = QStringLiteral("     Belasting :  ");
const QString LabelDiameter = QStringLiteral("     Diameter  :  ");
const QString LabelFrequentie = QStringLiteral("     Frequentie:  ");
const QString LabelLengte = QStringLiteral("     Lengte    :  ");
const QString LabelDichtheid = QStringLiteral("     Dichtheid :  ");
const QString LabelContinued = QString(18, QLatin1Char(' '));

const QString UnitKg = QStringLiteral(" kg");
const QString UnitPercent = QStringLiteral(" %");
const QString UnitMm = QStringLiteral(" mm");
const QString UnitInch = QStringLiteral(" Inch");
const QString UnitHz = QStringLiteral(" Hz");
const QString UnitCm = QStringLiteral(" cm");
const QString UnitDensity = QStringLiteral(" kg/m") + QChar(0x00B3);

}  // namespace

void printReportLines(QPrinter& printer, const ReportLines& lines, const QString& docName)
{
    printJob(printer, docName, [&](PrinterTextDevice& device) {
        QString face;
        int points = 0;
        for (const ReportLine& line : lines) {
            if (line.face != face) {
                face = line.face;
                device.setFontName(face);
            }
            if (line.points != points) {
                points = line.points;
                device.setFontSize(points);
            }
            device.writeLine(line.text);
        }
    });
}

ReportLines stringReportLines(int modus, const StringReportFields& f)
{
    ReportLines lines;
    auto heading = [&](const QString& text) { lines.push_back({CourierNew, 20, text}); };
    auto row = [&](const QString& text) { lines.push_back({CourierNew, 12, text}); };

    heading(QStringLiteral("\n\n"));
    heading(QStringLiteral("   Mensurio"));
    heading(QStringLiteral("\n"));

    const QString diameterUnit = f.cminchgroup == 0 ? UnitMm : UnitInch;
    switch (modus) {
    case 0:
        row(QStringLiteral("     Modus     :  Spanning\n\n"));
        row(LabelSpanning + f.mm + UnitKg);
        row(LabelBreekpunt + f.breekpuntbox + UnitKg);
        row(LabelBelasting + f.percentage + UnitPercent);
        row(QString());
        row(LabelDiameter + f.cminchbox + diameterUnit);
        row(LabelFrequentie + f.Frequentie + UnitHz);
        row(LabelLengte + f.lengte + UnitCm);
        row(LabelDichtheid + f.kgm + UnitDensity);
        break;
    case 1:
        row(QStringLiteral("     Modus     :  Diameter\n\n"));
        row(LabelDiameter + f.mm + UnitMm);
        row(LabelContinued + f.Inch + UnitInch);
        row(QString());
        row(LabelSpanning + f.Kg + UnitKg);
        row(LabelFrequentie + f.Frequentie + UnitHz);
        row(LabelLengte + f.lengte + UnitCm);
        row(LabelDichtheid + f.kgm + UnitDensity);
        break;
    case 2:
        row(QStringLiteral("     Modus     :  Frequentie\n\n"));
        row(LabelFrequentie + f.mm + UnitHz);
        row(QString());
        row(LabelSpanning + f.Kg + UnitKg);
        row(LabelDiameter + f.cminchbox + diameterUnit);
        row(LabelLengte + f.lengte + UnitCm);
        row(LabelDichtheid + f.kgm + UnitDensity);
        break;
    case 3:
        row(QStringLiteral("     Modus     :  Lengte\n\n"));
        row(LabelLengte + f.mm + UnitCm);
        row(LabelContinued + f.Inch + UnitInch);
        row(QString());
        row(LabelSpanning + f.Kg + UnitKg);
        row(LabelDiameter + f.cminchbox + diameterUnit);
        row(LabelFrequentie + f.Frequentie + UnitHz);
        row(LabelDichtheid + f.kgm + UnitDensity);
        break;
    case 4:
        row(QStringLiteral("     Modus     :  Dichtheid\n\n"));
        row(LabelDichtheid + f.mm + UnitDensity);
        row(QString());
        row(LabelSpanning + f.Kg + UnitKg);
        row(LabelDiameter + f.cminchbox + diameterUnit);
        row(LabelFrequentie + f.Frequentie + UnitHz);
        row(LabelLengte + f.lengte + UnitCm);
        break;
    default:
        break;  // an unknown mode prints the heading only
    }
    return lines;
}

void printStringReport(QWidget* parent, const StringReportFields& f, int modus)
{
    if (f.mm.isEmpty()) {
        beep();
        showMessage(QStringLiteral("Uitvoer is leeg, klik op berekenen"));
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    if (!execPrintDialog(&printer, parent))
        return;
    printReportLines(printer, stringReportLines(modus, f), QStringLiteral("Mensurio – snaarberekening"));
}

ReportLines fretReportLines(const QString& edit1Text, bool diatonicMode,
                            const QString& temperamentText, const QStringList& memo1Lines,
                            const QStringList& memo2Lines)
{
    ReportLines lines;
    auto heading = [&](const QString& text) { lines.push_back({Arial, 20, text}); };
    auto row = [&](const QString& text) { lines.push_back({CourierNew, 12, text}); };

    heading(QString());
    heading(QString());
    heading(QStringLiteral("\n\n             Fretafstanden in cm en inch\n\n"));

    const QString indent(10, QLatin1Char(' '));
    row(QStringLiteral("          Mensuurlengte: ") + edit1Text + UnitCm);
    row(diatonicMode ? QStringLiteral("          Diatonisch") : QStringLiteral("          Chromatisch"));
    row(indent + temperamentText);
    row(QString());
    row(QStringLiteral("                    CENTIMETER                         INCH"));
    row(QString());
    // The rows follow the centimetre list; an inch list that is somehow
    // shorter leaves its column empty rather than reading past its end.
    for (int i = 0; i < memo1Lines.size(); ++i)
        row(indent + memo1Lines.at(i) + QStringLiteral("       ") + memo2Lines.value(i));
    return lines;
}

void printFretReport(QWidget* parent, const QString& edit1Text, bool diatonicMode,
                     const QString& temperamentText, const QStringList& memo1Lines,
                     const QStringList& memo2Lines)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!execPrintDialog(&printer, parent))
        return;
    printReportLines(printer,
                     fretReportLines(edit1Text, diatonicMode, temperamentText, memo1Lines, memo2Lines),
                     QStringLiteral("Mensurio – fretafstanden"));
}

QStringList textLines(const QString& plainText)
{
    if (plainText.isEmpty())
        return {};
    QStringList lines = plainText.split(QLatin1Char('\n'));
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

}  // namespace mensurio
