// The options `frets` and `template` share: scale length and unit,
// temperament (by id, edo-N, or from a Scala file of any size), fret count,
// the diatonic selection, and the strings with fan frets and slots. Throws
// BadArgument naming the argument.
#pragma once
#include "cli/cliutil.h"
#include "core/frettemplate.h"

#include <set>
#include <string>

namespace mensurio::cli {

// Option names with a value, and flags, that fretInput() reads.
extern const std::set<std::string> FretValueOptions;
extern const std::set<std::string> FretFlags;

TemplateInput fretInput(const Options& options);

// Whether the options ask for strings (any of the string options given).
bool wantsStrings(const Options& options);

// Throws BadArgument naming the option when the core refuses `in` for one
// of the string options or the diatonic selection; other refusals are left
// to computeFretTemplate.
void checkStringInput(const TemplateInput& in);

// The range messages of mmOption(), source texts of context "cli": %1 the
// option, %2 and %3 the range in mm.
extern const char* const ValueRangeMessage;
extern const char* const WidthRangeMessage;

// A length in mm from `low` to `high`, or `fallback` when the option is not
// given; the message (one of the above) names the option and the range.
double mmOption(const Options& options, const std::string& name, double fallback, double low, double high,
                const char* rangeMessage = ValueRangeMessage);

// The temperament ids, comma-separated, for messages and help.
std::string temperamentIds();

}  // namespace mensurio::cli
