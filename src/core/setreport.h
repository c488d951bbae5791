// A computed string set as text: the printed report (in the string report's
// style, also the command line's text output) and the CSV export.
#pragma once
#include "core/reportlines.h"
#include "core/stringset.h"

#include <string>

namespace mensurio {

// The heading in Courier New 20, then the set, one line per string and the
// totals in Courier New 12. Numbers with `sep` as decimal separator.
ReportLines setReportLines(const StringSet& set, const SetResult& result, char sep);

// One header line and one line per string, decimal point, shortest digits
// that read back to the same double; empty fields where a string has no
// value (a failed string, no breaking load). Lines end in "\r\n".
std::string setCsv(const StringSet& set, const SetResult& result);

// "1 snaar", "6 snaren".
std::string stringCountText(int count);

// A string's diameter as written: "0,44 mm" or "0,041 inch".
std::string diameterText(const SetString& s, char sep);

}  // namespace mensurio
