// Printing the two reports: the string report of the main window and the fret
// table of the fret window. The lines come from core/reportlines.h; here they
// go as one job to the printer text device.
#pragma once
#include "core/reportlines.h"

#include <QString>

class QPrinter;
class QWidget;

namespace mensurio {

// Prints `lines` as one job named `docName` on `printer` (already chosen):
// font changes between lines, each text written and followed by a line end.
// A PDF file comes out whole or not at all (see printJob).
void printReportLines(QPrinter& printer, const ReportLines& lines, const QString& docName = QString());

// The string report's print action: refuses an empty result (beep and
// message), asks for the printer, prints. Throws std::runtime_error when the
// printer fails.
void printStringReport(QWidget* parent, const StringReportInput& input);

// The fret table's print action: asks for the printer and prints the table.
void printFretReport(QWidget* parent, const FretReportInput& input);

}  // namespace mensurio
