// Printing where the printer may write a PDF file: Qt's PDF writer reports
// success even when the disk is full, so the file is made through the safe
// writer like every file the program writes.
#pragma once
#include <functional>

class QPrinter;

namespace mensurio {

// Runs `print`, which paints on `printer`. When the printer writes a PDF
// file, `print` writes to a temporary file beside it that must come out
// complete (flushed, ending in %%EOF) before it replaces the file; otherwise
// a WriteError ("Afdrukken mislukt: Kan '<file>' niet opslaan: <reden>.")
// names the file and the reason, no temporary file is left and an existing
// file is untouched. The printer's output file name is the same afterwards.
void printThroughCheckedFile(QPrinter& printer, const std::function<void()>& print);

}  // namespace mensurio
