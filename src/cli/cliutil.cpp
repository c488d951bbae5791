#include "cli/cliutil.h"

#include "core/csvfield.h"
#include "core/numericfield.h"
#include "core/setfile.h"
#include "core/translate.h"
#include "io/atomicfile.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <dlfcn.h>
#include <limits>
#include <ostream>
#include <unistd.h>

namespace mensurio::cli {

std::string Options::value(const std::string& name, const std::string& fallback) const
{
    const auto it = values.find(name);
    return it == values.end() || it->second.empty() ? fallback : it->second.back();
}

Options parseOptions(const Args& args, const std::set<std::string>& withValue,
                     const std::set<std::string>& flags)
{
    Options result;
    bool optionsEnded = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (optionsEnded || arg.size() < 2 || arg.compare(0, 2, "--") != 0) {
            // A lone "-" or a negative number is an ordinary argument.
            result.positional.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        const auto eq = arg.find('=');
        const std::string name = arg.substr(0, eq);
        if (withValue.count(name)) {
            if (eq != std::string::npos) {
                result.values[name].push_back(arg.substr(eq + 1));
            } else if (i + 1 < args.size()) {
                result.values[name].push_back(args[++i]);
            } else {
                throw BadArgument(fillText(translatedText("cli", "%1: waarde ontbreekt"), {name}));
            }
        } else if (flags.count(name)) {
            if (eq != std::string::npos)
                throw BadArgument(fillText(translatedText("cli", "%1: neemt geen waarde"), {name}));
            result.flags.insert(name);
        } else {
            throw BadArgument(fillText(translatedText("cli", "onbekende optie '%1'"), {name}));
        }
    }
    return result;
}

long double parseArgNumber(const std::string& name, const std::string& text)
{
    // The windows' own conversion, so the same texts are accepted; a comma
    // is as good as a point here because shells and scripts use both.
    std::string normalised = text;
    for (char& c : normalised)
        if (c == ',')
            c = '.';
    long double value = 0;
    if (!tryParseNumber(normalised, '.', value) || !std::isfinite(value))
        throw BadArgument(fillText(translatedText("cli", "%1: '%2' is geen getal"), {name, text}));
    return value;
}

int parseArgInt(const std::string& name, const std::string& text, int low, int high)
{
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty())
        throw BadArgument(fillText(translatedText("cli", "%1: '%2' is geen geheel getal"), {name, text}));
    if (value < low || value > high)
        throw BadArgument(fillText(translatedText("cli", "%1: %2 ligt niet tussen %3 en %4"),
                                   {name, text, std::to_string(low), std::to_string(high)}));
    return value;
}

std::string csvNumber(double value) { return std::isfinite(value) ? shortestNumber(value) : std::string(); }

std::string csvField(const std::string& text) { return mensurio::csvField(text); }

char localeSeparator()
{
    const std::lconv* lc = std::localeconv();
    if (lc && lc->decimal_point && lc->decimal_point[0] == ',' && lc->decimal_point[1] == '\0')
        return ',';
    return '.';
}

int badInput(std::ostream& err, const std::string& command, const std::string& message)
{
    err << "mensurio-cli " << command << ": " << message << '\n';
    return ExitBadInput;
}

int writeOutputFile(const std::string& path, const std::string& bytes, std::ostream& out, std::ostream& err,
                    const std::string& command)
{
    if (path == "-") {
        out << bytes;
        out.flush();
        if (!out) {
            err << "mensurio-cli " << command << ": "
                << translatedText("cli", "schrijven naar de standaarduitvoer mislukt") << '\n';
            return ExitWriteFailed;
        }
        return ExitOk;
    }
    try {
        writeFileAtomically(path, bytes);
    } catch (const WriteError& e) {
        err << "mensurio-cli " << command << ": " << e.what() << '\n';
        return ExitWriteFailed;
    }
    return ExitOk;
}

void* openModule(const std::string& fileName, std::string& tried)
{
    char exe[4096];
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    std::string dir = n > 0 ? std::string(exe, static_cast<size_t>(n)) : std::string();
    dir = dir.substr(0, dir.find_last_of('/') + 1);
    for (const std::string& place : {dir, dir + MENSURIO_MODULE_DIR "/"}) {
        const std::string path = place + fileName;
        if (void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL))
            return module;
        tried += (tried.empty() ? "" : ", ") + path;
    }
    return nullptr;
}

}  // namespace mensurio::cli
