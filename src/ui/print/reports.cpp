#include "ui/print/reports.h"

#include "ui/print/printerdevice.h"
#include "ui/shell/seams.h"

#include <QPrinter>

namespace mensurio {

void printReportLines(QPrinter& printer, const ReportLines& lines)
{
    PrinterTextDevice device;
    device.open(printer);
    std::string face;
    int points = 0;
    for (const ReportLine& line : lines) {
        if (line.face != face) {
            face = line.face;
            device.setFontName(QString::fromStdString(face));
        }
        if (line.points != points) {
            points = line.points;
            device.setFontSize(points);
        }
        device.writeLine(QString::fromStdString(line.text));
    }
    device.close();
}

void printStringReport(QWidget* parent, const StringReportInput& input)
{
    if (input.results.value.empty()) {
        beep();
        showMessage(QStringLiteral("Uitvoer is leeg, klik op berekenen"));
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    if (!execPrintDialog(&printer, parent))
        return;
    printReportLines(printer, stringReportLines(input));
}

void printFretReport(QWidget* parent, const FretReportInput& input)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!execPrintDialog(&printer, parent))
        return;
    printReportLines(printer, fretReportLines(input));
}

}  // namespace mensurio
