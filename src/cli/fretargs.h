// The options `frets` and `template` share: scale length and unit,
// temperament (by id or from a Scala file), fret count and the diatonic
// selection. Throws BadArgument naming the argument.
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

// The temperament ids, comma-separated, for messages and help.
std::string temperamentIds();

}  // namespace mensurio::cli
