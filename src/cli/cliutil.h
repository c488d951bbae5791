// What every sub-command of mensurio-cli shares: option parsing with messages in
// the interface language, number texts for CSV and the terminal, and safe output files.
#pragma once
#include "cli/commands.h"

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace mensurio::cli {

// A bad argument; the message is in the interface language and names the argument.
class BadArgument : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Options {
    std::map<std::string, std::vector<std::string>> values;  // "--length" -> {"648"}
    std::set<std::string> flags;                             // "--diatonic"
    std::vector<std::string> positional;

    bool has(const std::string& name) const { return values.count(name) > 0 || flags.count(name) > 0; }
    // The last value given for `name`, or `fallback` when it was not given.
    std::string value(const std::string& name, const std::string& fallback = {}) const;
};

// Splits `args` into options that take a value ("--length 648" or
// "--length=648"), flags and positional arguments ("--" ends the options).
// Throws BadArgument for an unknown option or a missing value.
Options parseOptions(const Args& args, const std::set<std::string>& withValue,
                     const std::set<std::string>& flags);

// A finite number; accepts a decimal point or a decimal comma. Throws
// BadArgument naming `name` ("--length: '6x' is geen getal").
long double parseArgNumber(const std::string& name, const std::string& text);
// A whole number within [low, high]. Throws BadArgument naming `name`.
int parseArgInt(const std::string& name, const std::string& text, int low, int high);

// The shortest text that reads back to the same double, with a decimal
// point; an empty field for NaN and infinities.
std::string csvNumber(double value);
// `text` as a CSV field: quoted when it holds a comma, quote or line end.
std::string csvField(const std::string& text);

// The decimal mark of the current C locale (set from the environment at
// start-up): ',' or '.'; anything else counts as '.', as in the windows.
char localeSeparator();

// Prints "mensurio-cli <command>: <message>" on one line; returns ExitBadInput.
int badInput(std::ostream& err, const std::string& command, const std::string& message);

// Writes `bytes` to `path` through a temporary file; "-" writes to standard
// output. Returns ExitOk, or ExitWriteFailed after printing the reason.
int writeOutputFile(const std::string& path, const std::string& bytes, std::ostream& out, std::ostream& err,
                    const std::string& command);

// Opens one of the program's modules (file name without folder) from beside
// the program (a build) or from its library folder (an installation); null,
// with the paths tried in `tried`, when neither has it.
void* openModule(const std::string& fileName, std::string& tried);

}  // namespace mensurio::cli
