// The lines of the two printed reports: the string report of the main window
// and the fret table of the fret window. Building them is pure text work on
// UTF-8 strings; printing them is the interface's part. Every input is
// accepted: texts are copied as they stand, an unknown mode gives the
// heading only.
#pragma once
#include "core/frets.h"
#include "core/stringphysics.h"

#include <string>
#include <vector>

namespace mensurio {

// One write followed by a line end, in the given printer font. A '\n' inside
// `text` ends a line of its own.
struct ReportLine {
    std::string face;  // "courier new", "arial"
    int points = 12;
    std::string text;

    bool operator==(const ReportLine& o) const
    {
        return face == o.face && points == o.points && text == o.text;
    }
    bool operator!=(const ReportLine& o) const { return !(*this == o); }
};
using ReportLines = std::vector<ReportLine>;

// ---- String report (main window, "Afdrukken") ----

// The quantities of one string as the main window shows them, as text: the
// input fields and the texts of the results shown (StringCalcResult::texts).
struct StringReportInput {
    int mode = 0;          // the computed quantity: 0 tension, 1 diameter, 2 frequency, 3 length, 4 density
    std::string tension;   // kg
    std::string diameter;  // in diameterUnit
    DiameterUnit diameterUnit = DiameterUnit::Inch;
    std::string frequency;  // Hz
    std::string length;     // cm
    std::string density;    // kg/m3
    StringResults results;
};

// The heading in Courier New 20 and the mode's rows in Courier New 12. A mode
// outside 0..4 gives the heading only.
ReportLines stringReportLines(const StringReportInput& input);

// ---- Fret table (fret window, "&Afdrukken") ----

struct FretReportInput {
    std::string lengthText;  // the scale length field, cm
    bool diatonic = false;
    std::string temperament;  // the temperament's name as listed
    std::vector<std::string> centimetreLines;
    std::vector<std::string> inchLines;
};

// Heading in Arial 20, then in Courier New 12 the scale length, the mode, the
// temperament, the column header and one row per centimetre line beside the
// inch line of the same index (empty where the inch list is shorter).
ReportLines fretReportLines(const FretReportInput& input);

// The fret table of the list the fret window shows: its scale length field as
// it stands, the mode of the list, the temperament by index (a negative one,
// no selection, prints the first) and the list's lines.
FretReportInput fretReportInput(const std::string& lengthText, bool diatonic, int temperament,
                                const FretListLines& lines);

// The lines of a text list's plain text as the list counts them: none for an
// empty text, and no extra empty line after a final line break.
std::vector<std::string> textLines(const std::string& plainText);

}  // namespace mensurio
