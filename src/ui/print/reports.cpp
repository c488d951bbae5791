#include "ui/print/reports.h"

#include "ui/print/printerdevice.h"
#include "ui/shell/seams.h"

#include <QCoreApplication>
#include <QPrinter>

namespace mensurio {

void printReportLines(QPrinter& printer, const ReportLines& lines, const QString& docName)
{
    printJob(printer, docName, [&](PrinterTextDevice& device) {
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
    });
}

void printStringReport(QWidget* parent, const StringReportInput& input)
{
    if (input.results.value.empty()) {
        beep();
        showMessage(QCoreApplication::translate("Reports", "Uitvoer is leeg, klik op berekenen"));
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    if (!execPrintDialog(&printer, parent))
        return;
    printReportLines(printer, stringReportLines(input),
                     QCoreApplication::translate("Reports", "Mensurio – snaarberekening"));
}

void printFretReport(QWidget* parent, const FretReportInput& input)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!execPrintDialog(&printer, parent))
        return;
    printReportLines(printer, fretReportLines(input),
                     QCoreApplication::translate("Reports", "Mensurio – fretafstanden"));
}

}  // namespace mensurio
