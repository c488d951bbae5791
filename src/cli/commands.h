// The sub-commands of mensurio-cli. Each takes the arguments after its name
// and returns the exit code: 0 done, 2 bad input (a one-line message on `err`, in
// the interface language, naming the argument), 1 a file that could not be written.
#pragma once
#include <iosfwd>
#include <string>
#include <vector>

namespace mensurio::cli {

using Args = std::vector<std::string>;

constexpr int ExitOk = 0;
constexpr int ExitWriteFailed = 1;
constexpr int ExitBadInput = 2;

int runFrets(const Args& args, std::ostream& out, std::ostream& err);
int runTemplate(const Args& args, std::ostream& out, std::ostream& err);
int runSet(const Args& args, std::ostream& out, std::ostream& err);
int runIdentify(const Args& args, std::ostream& out, std::ostream& err);

}  // namespace mensurio::cli
