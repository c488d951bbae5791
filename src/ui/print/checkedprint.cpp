#include "ui/print/checkedprint.h"

#include "core/translate.h"
#include "io/atomicfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QPrinter>

namespace mensurio {

void printThroughCheckedFile(QPrinter& printer, const std::function<void()>& print)
{
    const QString target = printer.outputFileName();
    if (printer.outputFormat() != QPrinter::PdfFormat || target.isEmpty()) {
        print();
        return;
    }
    // The temporary name has no .pdf suffix, which leaves the format as it is.
    struct RestoreName {
        QPrinter& printer;
        QString name;
        ~RestoreName() { printer.setOutputFileName(name); }
    } restore{printer, target};
    try {
        produceFileAtomically(
            QFile::encodeName(target).toStdString(),
            [&](const std::string& tempPath) {
                printer.setOutputFileName(QFile::decodeName(QByteArray::fromStdString(tempPath)));
                print();
            },
            [](const std::string& tempPath) { return checkPdfComplete(tempPath); });
    } catch (const WriteError& e) {
        // What failed first, then the file and the reason.
        throw WriteError(fillText(
            QCoreApplication::translate("Printing", "Afdrukken mislukt: %1").toStdString(), {e.what()}));
    }
}

}  // namespace mensurio
