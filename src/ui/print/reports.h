// The two printed reports: the string report of the main window and the fret
// table of the fret window. Each is built as a list of lines (pure, so it can
// be checked without a printer) and printed as one job on the printer text
// device.
#pragma once
#include <QString>
#include <QStringList>
#include <QVector>

class QPrinter;
class QWidget;

namespace mensurio {

// One write followed by a line end, in the given printer font. A '\n' inside
// `text` ends a line of its own.
struct ReportLine {
    QString face;  // "courier new", "arial"
    int points = 12;
    QString text;

    bool operator==(const ReportLine& o) const
    {
        return face == o.face && points == o.points && text == o.text;
    }
};
using ReportLines = QVector<ReportLine>;

// Prints `lines` as one job named `docName` on `printer` (already chosen):
// font changes between lines, each text written and followed by a line end.
// A PDF file comes out whole or not at all (see printJob).
void printReportLines(QPrinter& printer, const ReportLines& lines, const QString& docName = QString());

// ---- String report (main window, "Afdrukken") ----

// The texts of the main window's fields, exactly as they show them.
struct StringReportFields {
    QString mm;            // computed value
    QString Inch;          // second result (inches in modes 1 and 3)
    QString breekpuntbox;  // breaking load, mode 0
    QString percentage;    // load percentage, mode 0
    QString Kg;
    QString Frequentie;
    QString lengte;
    QString kgm;
    QString cminchbox;
    int cminchgroup = 0;   // 0: diameter in mm, anything else (also -1): Inch
};

// Everything the report writes for `modus` (the Modus item index): the heading
// in Courier New 20 and the variant's rows in Courier New 12. A modus outside
// 0..4 gives the heading only.
ReportLines stringReportLines(int modus, const StringReportFields& f);

// The whole print action: refuses an empty result (beep and message), asks
// for the printer, prints. Throws std::runtime_error when the printer fails.
void printStringReport(QWidget* parent, const StringReportFields& f, int modus);

// ---- Fret table (fret window, "&Afdrukken") ----

// Heading in Arial 20, then in Courier New 12 the scale length, the mode, the
// temperament, the column header and one row per line of `memo1Lines`
// (centimetres) beside the line of `memo2Lines` with the same index (inches).
ReportLines fretReportLines(const QString& edit1Text, bool diatonicMode,
                            const QString& temperamentText, const QStringList& memo1Lines,
                            const QStringList& memo2Lines);

// The whole print action: asks for the printer and prints the table. The
// temperament text is the selected ComboBox1 item (item 0 when none is).
void printFretReport(QWidget* parent, const QString& edit1Text, bool diatonicMode,
                     const QString& temperamentText, const QStringList& memo1Lines,
                     const QStringList& memo2Lines);

// The lines of a text list's plain text as the list counts them: none for an
// empty text, and no extra empty line after a final line break.
QStringList textLines(const QString& plainText);

}  // namespace mensurio
