#include "io/scalafile.h"

#include "core/scala.h"
#include "io/readfile.h"

namespace mensurio {

namespace {

std::string fileNameOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

ScalaFile loadScalaFile(const std::string& path, const std::string& name, ScalaNotes notes)
{
    using Kind = ScalaFileError::Kind;
    ScalaFile result;
    std::string bytes;
    bool missing = false;
    if (std::string reason = readUserFile(path, ScalaMaxBytes, bytes, missing); !reason.empty()) {
        result.error = {missing ? Kind::Missing : Kind::Unreadable, 0, std::move(reason)};
        return result;
    }
    // The parser refuses an oversized text itself, in its own words.
    const bool tooLarge = bytes.size() > ScalaMaxBytes;
    try {
        result.scale = parseScala(bytes, name, notes);
    } catch (const ScalaError& e) {
        result.error = {tooLarge ? Kind::TooLarge : Kind::Malformed, e.line(), e.what()};
    }
    return result;
}

ScalaFile loadScalaFile(const std::string& path, ScalaNotes notes)
{
    return loadScalaFile(path, fileNameOf(path), notes);
}

std::string scalaFileMessage(const ScalaFileError& error, const std::string& path, ScalaFileCaller caller)
{
    using Kind = ScalaFileError::Kind;
    const bool unread = error.kind == Kind::Missing || error.kind == Kind::Unreadable;
    switch (caller) {
    case ScalaFileCaller::TemplateWindow:
        return unread ? "Kan '" + path + "' niet openen: " + error.reason
                      : fileNameOf(path) + ": " + error.reason;
    case ScalaFileCaller::MeasureWindow:
        return fileNameOf(path) + (unread ? " kan niet gelezen worden: " : ": ") + error.reason;
    case ScalaFileCaller::FretOptions:
        if (unread)
            return "--scl: kan '" + path + "' niet lezen";
        if (error.kind == Kind::TooLarge)
            return "--scl: '" + path + "' is groter dan 1 MB";
        return "--scl: " + path + ": " + error.reason;
    case ScalaFileCaller::IdentifyCommand: break;
    }
    return unread ? "--scl: '" + path + "' kan niet gelezen worden" : "--scl " + path + ": " + error.reason;
}

}  // namespace mensurio
